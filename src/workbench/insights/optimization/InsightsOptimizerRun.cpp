/*
 * Carries an optimizer run from the button's progress to the decision whether its candidate may
 * replace a recipe. The functions hold no state of their own; those that withdraw, score or
 * annotate a result change the OptimizationResult they are given. Order matters for two of them:
 * predictAppliedQuality has to set the predicted scores before addWholeRecipeSimulation runs,
 * because the simulation drops the rows those scores already cover. Once applyShelfSync has
 * cleared hasCandidate, both return without analysing anything.
 */
#include "workbench/insights/optimization/InsightsOptimizerRun.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "core/BaitType.h"
#include "optimizer/OptimizationResult.h"
#include "workbench/insights/InsightsLog.h"
#include "workbench/insights/cards/InsightsMetricCards.h"
#include "workbench/insights/recipe/InsightsRecipeRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Each step closes part of the remaining gap, so the fill slows down as it nears the ceiling. From
// 0 the step is 0.97 * 0.11 = 0.1067.
double nextOptimizeProgress(double progress)
{
    constexpr double kCeiling = 0.97;
    if (progress >= kCeiling)
        return progress;
    // The minimum step takes over above about 0.938: at 0.95 the share would be 0.0022, so 0.0035
    // is added and the result is 0.9535. The outer min stops that minimum from overshooting the
    // ceiling.
    return std::min(kCeiling, progress + std::max((kCeiling - progress) * 0.11, 0.0035));
}

OptimizationApplyStep optimizationApplyStep(int choice, const OptimizationResult &result, bool labRecipe,
                                            int runRecipeIndex)
{
    // Tested before canApply, since a result that lacks ingredients would otherwise end in Nothing
    // below.
    if (choice == 2)
        return OptimizationApplyStep::RequestMissing;
    // The result is tested as well as the choice, so a choice of 1 with ingredients still missing
    // does nothing, even for a Lab recipe.
    if (choice != 1 || !result.canApply || !result.missingIngredients.isEmpty())
        return OptimizationApplyStep::Nothing;
    if (labRecipe)
        return OptimizationApplyStep::RefuseLab;
    // A negative index, such as the -1 from findRunRecipe, must not reach the list as a position.
    return runRecipeIndex < 0 ? OptimizationApplyStep::RecipeChanged : OptimizationApplyStep::Apply;
}

int findRunRecipe(const QList<Recipe> &recipes, const InsightsOptimizerRunIdentity &identity)
{
    // Without this check an empty identity would match the first recipe that has no session id
    // either.
    if (identity.sessionId.isEmpty())
        return -1;
    for (int i = 0; i < recipes.size(); ++i) {
        if (recipes.at(i).runtimeSessionId != identity.sessionId)
            continue;
        // The first recipe with the session id decides. If its fingerprint differs, the search
        // ends with -1 and later entries are not tried.
        return InsightsRecipeRules::recipeDisplayFingerprint(recipes.at(i)) == identity.fingerprint ? i : -1;
    }
    return -1;
}

bool rejectNonPositiveShelfDelta(OptimizationResult &result, int goal, bool boilie)
{
    // A delta of exactly 0 is rejected too; other goals and other baits pass through unchanged.
    if (goal != 5 || !boilie || result.scoreDelta > 0.0)
        return false;
    qCDebug(lcInsights).noquote().nospace() << "[OPT_SHELF_REJECT_NEGATIVE_DELTA] delta=" << result.scoreDelta;
    result.canApply = false;
    result.changes.clear();
    result.suggestions.clear();
    result.requiredIngredients.clear();
    result.missingIngredients.clear();
    result.hasInventoryIssues = false;
    return true;
}

bool applyShelfSync(OptimizationResult &result, const ShelfLifeEstimate &before, const ShelfLifeEstimate &after)
{
    const double beforeDays = before.valid ? before.finalDays : 0.0;
    const double afterDays = after.valid ? after.finalDays : 0.0;
    // Two invalid estimates, or one, never count as an improvement. The 1e-9 margin keeps rounding
    // noise between equal day counts from passing as growth.
    const bool improved = before.valid && after.valid && afterDays > beforeDays + 1e-9;
    qCDebug(lcInsights).noquote().nospace() << "[SHELF_UNIFIED] minDays=" << after.minDays << " maxDays=" << after.maxDays
                                            << " finalDays=" << afterDays;
    qCDebug(lcInsights).noquote().nospace() << "[OPT_SHELF_SYNC] before=" << before.minDays << ' ' << before.maxDays
                                            << " after=" << after.minDays << ' ' << after.maxDays;
    // The ranges are stored even when the candidate is refused below, so a refused result still
    // carries both.
    if (before.valid && after.valid) {
        result.hasShelfLifeRange = true;
        result.shelfLifeBeforeMinDays = before.minDays;
        result.shelfLifeBeforeMaxDays = before.maxDays;
        result.shelfLifeAfterMinDays = after.minDays;
        result.shelfLifeAfterMaxDays = after.maxDays;
    }
    if (!improved) {
        result.canApply = false;
        result.hasCandidate = false;
        result.message = QCoreApplication::translate("InsightsOptimizerRun",
                                                     "No complete shelf-stable correction found\n\n"
                                                     "Free water remains too high for true shelf stability");
    }
    return improved;
}

void appendWholeRecipeSimulation(OptimizationResult &result, const OptimizerDecisionExplanationReport &report)
{
    // The preview's headline already carries the one quality and attraction prediction; a second
    // figure from the simulation's own analysis would only contradict it.
    const bool headlinePredicts = result.appliedQualityScore >= 0.0;
    // A negative score means no prediction, so a predicted 0 still counts as one. Each flag hides
    // only its own metric row.
    const bool headlinePredictsAttraction = result.appliedCarpAttraction >= 0;
    // Written in both cases, so a value left in the result from before cannot survive a report
    // without a simulation.
    result.hasWholeRecipeSimulation = report.applicable && report.simulated;
    if (!result.hasWholeRecipeSimulation)
        return;
    result.evidenceNotes.append(
        QCoreApplication::translate("OptimizerDecisionExplanation", "Predicted whole-recipe simulation:"));
    for (const QList<DecisionMetricDelta> *rows : {&report.effects, &report.tradeOffs}) {
        for (const DecisionMetricDelta &row : *rows) {
            // A secondary row going from 5.0 to 5.3 is dropped and one going to 5.4 is kept. The
            // primary row, and one that worsens outside its range, stay however small the change.
            if (!row.available
                || (!row.primary && !row.worsensOutsideRange && std::abs(row.after - row.before) < 0.35))
                continue;
            if (headlinePredicts && row.metricKey == QLatin1String("recipe_quality"))
                continue;
            if (headlinePredictsAttraction && row.metricKey == QLatin1String("carp_attraction"))
                continue;
            result.evidenceNotes.append(OptimizerDecisionExplanation::formatPredictedChange(
                row.metricLabel, row.before, row.after, 1, row.note));
        }
    }
}

Recipe mergedForApply(const Recipe &candidate)
{
    return RecipeMath::buildAnalysisLines(candidate);
}

void predictAppliedQuality(OptimizationResult &result, const InsightsOptimizerRequest &request)
{
    // Both scores are reset before the early return, so a result without a candidate cannot keep
    // older predictions that would hide simulation rows.
    result.appliedQualityScore = -1.0;
    result.appliedCarpAttraction = -1;
    if (!result.hasCandidate || result.optimizedRecipe.items.isEmpty())
        return;
    // The cards' own request, so that the prediction is the number the card shows after the apply.
    InsightConfig config;
    config.eggLiquidMl = request.eggLiquidMl;
    config.catalog = &request.catalog;
    config.preservationProfile = request.preservationProfile;
    config.deferBinding = true;
    config.omitAdvice = true;
    config.auditCallerTag = QStringLiteral("Insights.OptimizerAppliedPrediction");
    const Recipe &candidate = result.optimizedRecipe;
    // The usage settings follow the candidate and its own bait type, not the request's recipe.
    InsightsRecipeRules::applyUsagePurposeToConfig(config, candidate, static_cast<int>(candidate.baitType),
                                                   QStringLiteral("display_only"));
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(candidate, request.inventoryRows, config, false);
    // Both scores come from the same insight, so they describe one analysis of one candidate.
    result.appliedQualityScore = cardQualityScore(insight, candidate);
    result.appliedCarpAttraction =
        CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, candidate));
}

void addWholeRecipeSimulation(OptimizationResult &result, const InsightsOptimizerRequest &request)
{
    if (!result.hasCandidate)
        return;
    InsightConfig config;
    config.eggLiquidMl = request.eggLiquidMl;
    config.catalog = &request.catalog;
    config.language = request.language;
    config.auditCallerTag = QStringLiteral("Insights.OptimizerDecisionBaseline");
    // The baseline is the recipe as it stood when the run started; the candidate reaches the
    // explanation through the result instead.
    const RecipeCompositionInsight baseline =
        RecipeInsightsService::analyzeComposition(request.recipe, request.inventoryRows, config, false);
    // The context points at the request and at the local baseline, so it must not be kept beyond
    // this call.
    DecisionExplanationContext context;
    context.recipe = &request.recipe;
    context.insight = &baseline;
    context.catalog = &request.catalog;
    context.options = config;
    context.generation = 1;
    context.optimizationProfile = request.optimizationProfile;
    appendWholeRecipeSimulation(result, OptimizerDecisionExplanation::explainOptimizationCandidate(result, context));
}
