// One refresh of the reference panel for a profile with a target on every one of the
// fifteen properties: collecting the actual values from an analysis (done once,
// outside the loop), evaluating them, linking the rows to the protein, fat and cost
// contributions, and building the panel content. The insights view does this on
// every refresh of the selected recipe.
#include "BenchMain.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyContribution.h"
#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"
#include "reference/ReferenceProfileActuals.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "reference/ReferenceProfilePanelContent.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// A hand-filled analysis result: no recipe is analysed, so the figures are the same in every run.
// They stand on different scales, percentages beside fractions of one and larger scores.
RecipeCompositionInsight analysedInsight()
{
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = 22.5;
    insight.finishedFatPct = 9.1;
    insight.oilScore = 0.58;
    insight.solubilityScore = 0.44;
    insight.leakageScore = 0.41;
    insight.bindingScore = 0.57;
    insight.hardnessScore = 0.63;
    insight.digestibilityScore = 0.69;
    insight.buoyancyScore = 8.0;
    insight.attractionScore = 71.0;
    insight.aminoLimiting.valid = true;
    insight.aminoLimiting.coverage = 0.82;
    LimitingAminoGroup lysine;
    lysine.name = QStringLiteral("Lysine");
    lysine.ratio = 0.86;
    insight.aminoLimiting.limitingGroups = {lysine};
    return insight;
}

// Takes its targets from the supported ids, so a property added to that list gets a target here
// without a change.
ReferenceProfile fullProfile()
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("balanced");
    profile.displayName = QStringLiteral("Balanced");
    profile.version = 2;
    const QStringList &ids = supportedReferencePropertyIds();
    for (int i = 0; i < ids.size(); ++i) {
        ReferenceTargetProperty target;
        target.propertyId = ids.at(i);
        // Cycles through the values 0 to 3, each of which must stay a valid importance: over
        // fifteen ids, 0, 1 and 2 come four times and 3 three times.
        target.importance = static_cast<ReferenceTargetImportance>(i % 4);
        target.min = 0.3 + i;
        // The range is 0.4 + i wide and so never inverted: 0.3 to 0.7 for the first id, 14.3 to
        // 28.7 for the fifteenth.
        target.max = 0.7 + 2 * i;
        // Ids 0, 3, 6, 9 and 12 get a preferred value, 0.2 above their minimum; the others leave
        // it unset, so both kinds of target are evaluated.
        if (i % 3 == 0)
            target.preferred = 0.5 + i;
        target.unitId = QStringLiteral("score01");
        profile.targetProperties.append(target);
    }
    return profile;
}

// Splits `total` evenly over twelve rows, so that the rows add up to it: 225.0 gives 18.75 a row.
PropertyContributionResult contribution(const char *propertyId, double total)
{
    PropertyContributionResult result;
    result.propertyId = QLatin1String(propertyId);
    result.total = total;
    for (int i = 0; i < 12; ++i) {
        ContributionRow row;
        row.key = QStringLiteral("ingredient_%1").arg(i);
        row.amount = 40.0 + i;
        row.value = total / 12.0;
        result.rows.append(row);
    }
    return result;
}

void BM_ReferencePanelRefresh(benchmark::State &state)
{
    const RecipeCompositionInsight insight = analysedInsight();
    const ReferenceProfile profile = fullProfile();
    // Kept in step with the other inputs: 225.0 and 91.0 are ten times the insight's 22.5 and 9.1,
    // and 6.4 is also handed to the collector.
    const QList<PropertyContributionResult> contributions = {contribution("protein", 225.0),
                                                             contribution("oil", 91.0), contribution("cost", 6.4)};
    ReferenceProfileSelection selection = makeReferenceProfileSelection(profile, ReferenceSelectionSource::UserSelected);
    for (auto _ : state) {
        // Collected anew in each pass, so this step is part of the time measured; only the
        // insight, the profile, the contributions and the selection are made before the loop.
        const ReferenceProfileActuals actuals =
            collectReferenceProfileActuals(insight, 48.0, true, 140.0, true, 6.4, true);
        ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
        // Fills in the evaluation in place, so it has to come after the evaluation and before the
        // panel text that reads it.
        linkTargetRowsToContributions(evaluation, contributions);
        // The selection outlives the pass, but its status is worked out again from the unchanged
        // profile before the panel is built.
        selection.status = selection.fingerprintState(&profile);
        benchmark::DoNotOptimize(buildReferenceProfilePanelText(profile, evaluation, selection));
    }
}
BENCHMARK(BM_ReferencePanelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

// No catalog is handed over: the inputs are all built by the functions above.
int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv);
}
