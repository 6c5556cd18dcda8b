/*
 * Turns one recipe's computed insight into the texts of the insight cards.
 * `buildInsightsKnowledgeCards` fills the cards in turn: profile, score and limiting-factor cards
 * come from the insight text helpers, while contribution, warnings, behaviour and attraction are
 * built here from the insight's own lists. Most bodies are cut to five lines, with the longer text
 * in `details` and a flag that shows the details button. The one piece of state that outlives a
 * call is the caller's `InsightsQualityBaseline`, which `performanceBreakdownLines` reads for the
 * score change and then overwrites.
 */
#include "workbench/InsightsKnowledgeCards.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/metrics/ScorePresentation.h"
#include "presentation/insighttexts/LimitingFactorAnalysis.h"
#include "presentation/insighttexts/RecipeProfileSummary.h"
#include "presentation/insighttexts/RecipeScoreExplanation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a static `tr()`, which they lack outside a QObject. The name in
// the macro is the translation context, so changing it would leave these strings without their
// translations.
struct InsightsCardText
{
    Q_DECLARE_TR_FUNCTIONS(InsightsTab)
};

// The same device with a second context, used for the performance breakdown strings.
struct BreakdownText
{
    Q_DECLARE_TR_FUNCTIONS(RecipePerformance)
};

/** A list card whose body shows at most five non-blank lines and whose details hold them all. */
InsightsTextCard fiveLineCard(const QStringList &lines)
{
    // An empty list returns the card in its default state, so `visible` is set only when there is
    // something to show.
    InsightsTextCard card;
    if (lines.isEmpty())
        return card;
    card.visible = true;
    card.details = lines.join(QLatin1Char('\n'));
    const QStringList shown = firstNonBlankLines(lines, 5);
    card.body = shown.join(QLatin1Char('\n'));
    // Blank lines count in `lines` but not in `shown`. Six warnings give five in the body and a
    // button; three lines of which one is blank also give a button.
    card.detailsButtonVisible = shown.size() < lines.size();
    return card;
}

/** A preview of a headline and two lists: the first list to `firstLimit` lines, the second (bulleted) to five. */
QString previewText(const QString &headline, const QStringList &first, bool bulletFirst, int firstLimit,
                    const QStringList &second)
{
    // Both limits count the lines gathered so far, headline included, not the items of one list.
    // With a headline and `firstLimit` 3, two items of `first` fit and leave room for three of
    // `second`. An empty headline or a short first list passes its room on.
    QStringList lines;
    if (!headline.isEmpty())
        lines.append(headline);
    for (const QString &item : first) {
        if (lines.size() >= firstLimit)
            break;
        lines.append(bulletFirst ? InsightsCardText::tr("• %1").arg(item) : item);
    }
    for (const QString &item : second) {
        if (lines.size() >= 5)
            break;
        lines.append(InsightsCardText::tr("• %1").arg(item));
    }
    return lines.join(QLatin1Char('\n'));
}

// Only inputs that apply are filled in; the others keep their defaults when the factors are
// aggregated. Amino limits go in only when they are valid, and buoyancy only for pop-ups.
InsightsTextCard limitingFactorsCard(BaitType kind, const RecipeCompositionInsight &insight)
{
    LimitingFactorInputs inputs;
    if (insight.aminoLimiting.valid)
        inputs.amino = insight.aminoLimiting;
    ShelfLifeSupportFlags shelf;
    shelf.evaluated = true;
    // The insight carries a single preservation flag, so it answers both questions.
    shelf.preservationInShelfState = insight.hasPreservationSupport;
    shelf.anySupport = insight.hasPreservationSupport;
    inputs.shelfLifeSupport = shelf;
    if (kind == BaitType::Popup) {
        BuoyancyLiftInput lift;
        lift.evaluated = true;
        lift.liftExpected = true;
        lift.liftScore = insight.buoyancyScore;
        lift.classification = insight.popupBuoyancyClassText;
        // The bound is strict: a score of 29.9 counts as no credible lift, 30.0 does not.
        lift.noCredibleLift = insight.buoyancyScore < 30.0;
        inputs.buoyancy = lift;
    }
    LimitingFactorPanelOptions options;
    options.showSource = true;
    options.showConfidence = false;
    options.maxRows = 5;
    InsightsTextCard card;
    card.visible = true;
    card.body = LimitingFactorAnalysis::panelHtml(LimitingFactorAnalysis::aggregate(inputs), options);
    return card;
}

} // namespace

QStringList performanceBreakdownLines(const RecipeCompositionInsight &insight, const QString &fingerprint,
                                      InsightsQualityBaseline &baseline)
{
    // The change is measured on this calibrated score, which is also what the baseline stores, so
    // both sides of the subtraction share one scale.
    const double quality = ScorePresentation::calibratedQualityScore(insight.recipeQualityScore);
    QStringList lines = {
        BreakdownText::tr("Recipe Quality") + QStringLiteral(": ") + QString::number(quality, 'f', 1),
        BreakdownText::tr("Quality band") + QStringLiteral(": ") + RecipeQualityDisplay::bandLabel(quality),
        BreakdownText::tr("Bait type") + QStringLiteral(": ") + insight.performanceBreakdown.baitType,
    };
    // A change is shown only against a score stored under the same non-empty fingerprint, so two
    // different recipes are not compared.
    if (baseline.valid && baseline.score >= 0.0 && !baseline.recipeKey.isEmpty() && baseline.recipeKey == fingerprint) {
        const double change = quality - baseline.score;
        // Changes up to 0.05 are dropped, as are those of 40 points or more. From 71.2 to 74.0 the
        // line shows 2.8; from 30.0 to 75.0 there is no line.
        if (std::abs(change) > 0.05 && std::abs(change) < 40.0) {
            lines.append(BreakdownText::tr("Recipe Quality change") + QStringLiteral(": ")
                         + OptimizerDecisionExplanation::formatSignedDelta(change, 1));
        }
    }
    // Must follow the comparison above, which needs the previous score. It is stored even when no
    // change line was added, so the next call compares with this one.
    baseline.score = quality;
    baseline.recipeKey = fingerprint;
    baseline.valid = true;
    return lines;
}

InsightsKnowledgeCards buildInsightsKnowledgeCards(const Recipe &recipe, BaitType kind,
                                                   const RecipeCompositionInsight &insight,
                                                   const IngredientCatalog *catalog, const QString &fingerprint,
                                                   InsightsQualityBaseline &baseline)
{
    InsightsKnowledgeCards cards;
    // Stands in for a null or empty catalogue, so `detectProfile` receives a valid pointer in
    // either case.
    const QList<Ingredient> empty;
    const BaitProfileSummary profile =
        RecipeProfileSummary::detectProfile(recipe, catalog && !catalog->isEmpty() ? catalog : &empty, insight);
    cards.detectedBaitProfile.visible = true;
    cards.detectedBaitProfile.details = RecipeProfileSummary::html(profile);
    cards.detectedBaitProfile.body = previewText(profile.profileName, profile.shareLines, false, 3, profile.mainSignals);
    // Unlike the list cards, this one offers details whenever the HTML is not blank, even if the
    // preview was not cut.
    cards.detectedBaitProfile.detailsButtonVisible = !cards.detectedBaitProfile.details.trimmed().isEmpty();

    cards.limitingFactors = limitingFactorsCard(kind, insight);

    const ScoreExplanation explanation = RecipeScoreExplanation::explain(insight, recipe);
    cards.whyThisScore.visible = true;
    cards.whyThisScore.details = RecipeScoreExplanation::html(explanation);
    cards.whyThisScore.body = previewText(explanation.summaryText, explanation.strengths, true, 4, explanation.watchOuts);
    cards.whyThisScore.detailsButtonVisible = !cards.whyThisScore.details.trimmed().isEmpty();

    // Ingredient Contribution: the five largest in the body; the details hold all only when there are more.
    QList<InsightShare> shares = insight.ingredientShares;
    // Works on a copy because the insight is const. The stable sort keeps equal shares in their
    // original order, so the five shown do not vary between calls.
    std::stable_sort(shares.begin(), shares.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
    QStringList contribution;
    for (const InsightShare &share : std::as_const(shares)) {
        // The share is printed as it is, without a factor of 100: 12.34 becomes "12.3%".
        contribution.append(InsightsCardText::tr("• %1 — %2%")
                                .arg(insightsIngredientDisplayText(share.first, catalog))
                                .arg(share.second, 0, 'f', 1));
    }
    if (!contribution.isEmpty()) {
        cards.ingredientContribution.visible = true;
        cards.ingredientContribution.body = contribution.mid(0, 5).join(QLatin1Char('\n'));
        cards.ingredientContribution.details =
            (contribution.size() > 5 ? contribution : contribution.mid(0, 5)).join(QLatin1Char('\n'));
        cards.ingredientContribution.detailsButtonVisible = contribution.size() > 5;
    }

    QStringList warnings;
    // General warnings come before the usage purpose ones, so the latter are the first to drop out
    // of the five-line body.
    for (const QStringList *list : {&insight.warnings, &insight.usagePurposeWarnings}) {
        for (const QString &warning : *list)
            warnings.append(InsightsCardText::tr("⚠ %1").arg(warning));
    }
    cards.warnings = fiveLineCard(warnings);
    QStringList behaviour;
    for (const QString &line : insight.behaviourInsights)
        behaviour.append(InsightsCardText::tr("• %1").arg(line));
    cards.behaviourInsights = fiveLineCard(behaviour);
    QStringList attraction;
    for (const QString &entry : insight.attractionDetails)
        attraction.append(InsightsCardText::tr("• %1").arg(insightsIngredientDisplayText(entry, catalog)));
    cards.attractionSystem = fiveLineCard(attraction);

    cards.breakdownValid = insight.breakdownValid();
    cards.performanceBreakdown.visible = true;
    // Only the chosen branch runs, so an insight without a valid breakdown leaves the baseline
    // untouched for the next valid one.
    cards.performanceBreakdown.body =
        cards.breakdownValid
            ? performanceBreakdownLines(insight, fingerprint, baseline).join(QLatin1Char('\n'))
            : BreakdownText::tr("No Recipe Performance Breakdown is available for this recipe.");
    return cards;
}
