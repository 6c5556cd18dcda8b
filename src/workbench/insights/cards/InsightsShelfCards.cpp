/*
 * Builds the finished-bait text and the shelf-life card for one analysed recipe. Stock rows, when
 * given, first yield the dough as made, which then takes precedence over the analysis figures in
 * the finished-bait text. The shelf state, the drying profile and the estimate are computed once
 * and feed one explanation, from which both the short body and the HTML details are made.
 * Moistures, yields, nutrient values and coverages below zero count as not available: their lines
 * are left out or another figure takes their place.
 */
#include "workbench/insights/cards/InsightsShelfCards.h"

#include "analysis/preservation/ShelfState.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/water/LineGramSums.h"
#include "core/AnalyticalCoverage.h"
#include "core/EvidencePresentation.h"
#include "analysis/insights/FinishedBaitStage.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/ResidualMoistureName.h"
#include "core/AppSettings.h"
#include "presentation/insighttexts/ShelfLifeExplanation.h"
#include "workbench/insights/InsightsLog.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Text
{
    // The context name has to equal the one in the `QT_TRANSLATE_NOOP` entries below, or `tr`
    // would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(InsightsShelfCards)
};

// Shared by both cards, so a missing finished moisture and an invalid shelf estimate read the
// same.
QString unavailableText()
{
    return Text::tr("—\n(Estimate unavailable for this recipe.)");
}

} // namespace

int shelfDryingProfile(int legacyOptimizationProfile)
{
    // Any profile other than 5 gives air drying, including the input's default of -1.
    return legacyOptimizationProfile == 5 ? 3 : 1;
}

QString nutrientCoverageLine(double coverage01, const QString &label)
{
    // The coverage record is filled by hand here, so its state has to be derived from the number
    // to match the value that is described.
    NutrientCoverage coverage;
    coverage.hasCoverage01 = true;
    coverage.coverage01 = coverage01;
    // The cap serves only the choice of state; the record keeps the value as given. The threshold
    // just below 1 absorbs rounding: 0.9999995 is Complete, 0.85 is Partial, and 0 or less is
    // Unavailable.
    const double capped = std::min(coverage01, 1.0);
    coverage.state = capped >= 0.999999 ? CoverageState::Complete
                     : capped > 0.0     ? CoverageState::Partial
                                        : CoverageState::Unavailable;
    const EvidencePresentation described = AnalyticalCoverage::describe(coverage, label);
    // An empty value text becomes a dash, so that the line does not start with a gap.
    const QString percent = described.valueText.isEmpty() ? QStringLiteral("—") : described.valueText;
    return Text::tr("Coverage: %1 — %2").arg(percent, AnalyticalCoverage::stateLabel(coverage.state));
}

QString finishedBaitText(const RecipeCompositionInsight &insight, const std::optional<FinishedBaitDough> &dough)
{
    // This check comes before the dough is looked at: without a finished moisture from the
    // analysis, the text is the unavailable one even when a dough is given.
    if (insight.finishedMoisturePct < 0.0)
        return unavailableText();
    QStringList lines = {Text::tr("Air dried (informational only; does not affect scores)."),
                         Text::tr("Protein, fat and fibre use finished-bait mass basis.")};
    // The dough the bait is rolled from, by the recipes tab's verdict and under its names.
    if (dough) {
        // Hydration and verdict are shown for every dough passed in; `moisture.valid` decides only
        // about the moisture and yield below.
        lines.append(
            Text::tr("Rolling hydration: %1%").arg(displayNumber(dough->workability.state.effectiveHydrationPct, 1)));
        lines.append(Text::tr("Rolling dough: %1").arg(dough->workability.label));
    }
    // The dough as made gives the moisture the recipes tab and the plan show; without it the shelf
    // model's refinement, when it has one, is the better figure.
    const bool asMade = dough && dough->moisture.valid;
    // For example, without a valid dough a shelf moisture of 14.2 wins over a finished moisture of
    // 16.0, while a shelf moisture of -1 leaves 16.0.
    const double moisture = asMade                            ? dough->moisture.residualMoisturePct
                            : insight.shelfMoisturePct >= 0.0 ? insight.shelfMoisturePct
                                                              : insight.finishedMoisturePct;
    // The yield follows the dough whenever the moisture does, so the two lines describe the same
    // bait. It is a factor and is printed as a percentage: 0.82 becomes 82.0%.
    const double yield = asMade ? dough->moisture.yieldFactorEquivalent : insight.finishedYieldFactor;
    lines.append(Text::tr("%1: %2%").arg(residualMoistureName(), displayNumber(moisture, 1)));
    if (yield >= 0.0)
        lines.append(Text::tr("Yield: %1%").arg(displayNumber(yield * 100.0, 1)));
    // The texts are only marked for translation in this table and are translated in the loop,
    // since `tr` needs the plain source string. Each row keeps a value beside its own coverage.
    const struct
    {
        double value;
        double coverage;
        const char *format;
        const char *label;
    } nutrients[] = {
        {insight.finishedProteinPct, insight.finishedProteinCoverage01,
         QT_TRANSLATE_NOOP("InsightsShelfCards", "Protein: %1%"), QT_TRANSLATE_NOOP("InsightsShelfCards", "Protein")},
        {insight.finishedFatPct, insight.finishedFatCoverage01, QT_TRANSLATE_NOOP("InsightsShelfCards", "Fat: %1%"),
         QT_TRANSLATE_NOOP("InsightsShelfCards", "Fat")},
        {insight.finishedFiberPct, insight.finishedFiberCoverage01,
         QT_TRANSLATE_NOOP("InsightsShelfCards", "Fiber: %1%"), QT_TRANSLATE_NOOP("InsightsShelfCards", "Fiber")},
    };
    for (const auto &nutrient : nutrients) {
        // A negative value drops the nutrient together with its coverage line; a value of 0 is
        // still printed.
        if (nutrient.value < 0.0)
            continue;
        lines.append(Text::tr(nutrient.format).arg(displayNumber(nutrient.value, 1)));
        // A negative coverage drops only the coverage line and leaves the value standing.
        if (nutrient.coverage >= 0.0)
            lines.append(nutrientCoverageLine(nutrient.coverage, Text::tr(nutrient.label)));
    }
    return lines.join(QLatin1Char('\n'));
}

InsightsShelfCards buildInsightsShelfCards(const InsightsShelfInput &input)
{
    InsightsShelfCards cards;
    // Without a recipe or an analysis the default cards go back: an empty finished-bait text, a
    // hidden shelf-life card and drying profile 1.
    if (!input.workingCopy || !input.insight)
        return cards;
    const Recipe &recipe = *input.workingCopy;
    const RecipeCompositionInsight &insight = *input.insight;
    std::optional<FinishedBaitDough> dough;
    // The dough can be worked out only with stock rows; without them the finished-bait text uses
    // the figures of the analysis.
    if (input.inventoryRows) {
        dough.emplace();
        AppSettings settings;
        // Only the egg volume is carried over from the configuration; the other settings keep
        // their defaults.
        settings.eggLiquidMl = input.config.eggLiquidMl;
        dough->workability = RecipeMath::doughWorkability(recipe, settings, *input.inventoryRows,
                                                          input.config.catalog, recipe.baitType);
        dough->moisture = RecipeInsightsService::finishedBaitMoisture(recipe, *input.inventoryRows, input.config).result;
    }
    cards.finishedBait = finishedBaitText(insight, dough);
    cards.dryingProfile = shelfDryingProfile(input.legacyOptimizationProfile);

    // The two weights are used only in the debug output below; the estimate does not read them.
    const double dryWeight = RecipeMath::dryGramsOfRecipe(recipe);
    const double liquidWeight = RecipeMath::nonDryGramsOfLines(recipe);
    // One state serves both the combined score and the explanation, so the two cannot rest on
    // different inputs.
    const ShelfState state = ShelfLife::computeShelfState(recipe, &insight, &input.config, input.inventoryRows);
    const bool boilie = input.baitKind == BaitType::Boilie;
    // -1 stands for "no score" and stays in place for baits other than boilies.
    double combined = -1.0;
    double shelfPart = -1.0;
    bool headlineUsesCombined = false;
    if (boilie) {
        combined = ShelfLife::optimizerShelfScore(insight.recipeQualityScore, state);
        if (combined >= 0.0) {
            // Solves combined = 0.6 * quality + 0.4 * shelf for the shelf part. With a quality of
            // 80 and a combined score of 72 that is (72 - 48) / 0.4 = 60. The result goes only to
            // the log.
            shelfPart = (combined - 0.6 * insight.recipeQualityScore) / 0.4;
            // The scores are compared with a small tolerance because they are floating-point
            // numbers; the flag is only logged.
            headlineUsesCombined = std::abs(input.displayedMainQuality - combined) < 0.0001;
        }
    }
    qCDebug(lcInsights).noquote().nospace()
        << "[QUALITY_VS_SHELF_SOURCE] recipe=" << recipe.name << " recipeQualityScore=" << insight.recipeQualityScore
        << " shelfScore=" << shelfPart << " shelfCombined=" << combined
        << " displayedMainQuality=" << input.displayedMainQuality
        << " mainQualityUsesShelfCombined=" << headlineUsesCombined;
    // `shelfScore` in this entry and in the final one is the combined score, whereas the entry
    // above uses the name for the separated shelf part.
    qCDebug(lcInsights).noquote().nospace()
        << "[UI_SHELF_ESTIMATE_INPUT] recipe=" << recipe.name << " profile=" << input.legacyOptimizationProfile
        << " dryingProfile=" << cards.dryingProfile << " eggsPerKg=" << recipe.eggsPerKg
        << " extraWaterMlPerKg=" << recipe.extraWaterMlPerKg << " dryWeight=" << dryWeight
        << " liquidWeight=" << liquidWeight << " shelfScore=" << combined;

    // This has to be a named object that lives as long as `rows`, which refers either to it or to
    // the caller's list without copying.
    const QList<InventoryIngredientRow> noRows;
    const QList<InventoryIngredientRow> &rows = input.inventoryRows ? *input.inventoryRows : noRows;
    // The estimator gets the drying profile (1 or 3), not the goal profile it was derived from.
    const ShelfLifeEstimate estimate = ShelfLifeEstimator::estimate(recipe, rows, input.config, cards.dryingProfile);
    qCDebug(lcInsights).noquote().nospace()
        << "[UI_SHELF_ESTIMATE_OUTPUT] recipe=" << recipe.name << " displayRange=" << estimate.displayRange
        << " risk=" << estimate.risk << " finalDays=" << estimate.finalDays << " minDays=" << estimate.minDays
        << " maxDays=" << estimate.maxDays << " valid=" << estimate.valid;

    // Set before the validity check, so that an invalid estimate shows the unavailable text
    // instead of hiding the card. Details and button then stay unset.
    cards.shelfLife.visible = true;
    if (!estimate.valid) {
        cards.shelfLife.body = unavailableText();
        return cards;
    }
    // Takes the place of a null catalog, as the explanation is handed a list and not a pointer.
    const QList<Ingredient> noCatalog;
    const ShelfLifeExplanationSections explanation = ShelfLifeExplanation::explain(
        recipe, insight, estimate, state, cards.dryingProfile, input.catalog ? *input.catalog : noCatalog, rows,
        input.config.eggLiquidMl);
    QString summary = estimate.displayRange + QLatin1Char('\n') + estimate.risk;
    if (boilie)
        summary += QLatin1Char('\n') + Text::tr("Shelf Stable Score: %1 / 100").arg(displayNumber(combined, 1));
    summary += QStringLiteral("\n\n")
               + Text::tr("Assumes finished baits are dried for at least 36–48 hours and stored correctly. Packing "
                          "wet bait or poor storage can reduce shelf life.");
    cards.shelfLife.details = ShelfLifeExplanation::cardHtml(summary, explanation);
    cards.shelfLife.detailsButtonVisible = true;

    // The body is a plain-text digest of the explanation, with at most three drivers and two
    // watch-outs; the details receive the explanation whole.
    QStringList lines = {estimate.displayRange, estimate.risk};
    if (boilie && combined >= 0.0)
        lines.append(Text::tr("Shelf Stability Score: %1 / 100").arg(displayNumber(combined, 1)));
    if (!explanation.mainDrivers.isEmpty()) {
        // The empty string becomes a blank line above the heading once the lines are joined.
        lines << QString() << Text::tr("Main drivers:");
        for (const QString &driver : explanation.mainDrivers.mid(0, 3))
            lines.append(Text::tr("• %1").arg(driver));
    }
    if (!explanation.watchOuts.isEmpty()) {
        lines << QString() << Text::tr("Watch-outs:");
        for (const QString &watchOut : explanation.watchOuts.mid(0, 2))
            lines.append(Text::tr("• %1").arg(watchOut));
    }
    cards.shelfLife.body = lines.join(QLatin1Char('\n'));
    qCDebug(lcInsights).noquote().nospace()
        << "[UI_SHELF_RENDER] displayRange=" << estimate.displayRange << " minDays=" << estimate.minDays
        << " maxDays=" << estimate.maxDays << " finalDays=" << estimate.finalDays << " risk=" << estimate.risk;
    qCDebug(lcInsights).noquote().nospace()
        << "[UI_SHELF_CARD_FINAL] recipe=" << recipe.name << " profile=" << input.legacyOptimizationProfile
        << " displayRange=" << estimate.displayRange << " risk=" << estimate.risk << " minDays=" << estimate.minDays
        << " maxDays=" << estimate.maxDays << " finalDays=" << estimate.finalDays << " shelfScore=" << combined;
    return cards;
}
