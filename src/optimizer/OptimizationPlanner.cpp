/*
 * Turns one optimization request into one result by choosing a route from two numbers, the
 * optimization profile and the preservation profile. `plan` settles the empty request itself, then
 * either builds a preservation-only result or runs one of two bait-specific planners, optionally
 * followed by the preservation pass. Results from a planner or the preservation step go through
 * `applyScoreFloor` last, so the floor judges the recipe the user would actually get. The
 * functions hold no state: the result is handed from step to step, and the prepared catalog is
 * shared through a scope object that lives as long as `plan` runs.
 */
#include "optimizer/OptimizationPlanner.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/BoilieOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupOptimizer.h"
#include "optimizer/PreservationSupport.h"

#include <optional>

namespace {

constexpr int kNoProfile = -1;
// This profile takes its own branch in `plan`: it still runs a planner, but the preservation pass
// is skipped.
constexpr int kShelfStableProfile = 5;
// Tolerance of the floor in score points, so small numeric differences do not refuse a result.
// With an original of 60, a candidate of 59.96 passes and one of 59.90 does not.
constexpr double kScoreFloor = 0.05;
// Affects only the `rawDropIgnored` flag in the log; no decision depends on it.
constexpr double kRawDropLogged = 0.01;

// `QString::number` keeps six significant digits by default, so 71.234567 is logged as 71.2346.
// Use it for log text, not for values that are read back.
QString num(double value)
{
    return QString::number(value);
}

// The label depends only on the two numbers. The shelf-stable profile without a preservation
// profile is therefore logged here as "normal_optimization_only", although its dispatch line in
// `plan` says "preservation_only". `plan` answers the empty request before the floor, so "none"
// appears only when `applyScoreFloor` is called directly.
QString routeName(int profile, int preservationProfile)
{
    if (profile == kNoProfile)
        return preservationProfile == 0 ? QStringLiteral("none") : QStringLiteral("preservation_only");
    return preservationProfile == 0 ? QStringLiteral("normal_optimization_only")
                                    : QStringLiteral("normal_optimization_plus_preservation");
}

/** Options of the planner's own analyses; the advice does not enter a score, so it is left out. */
InsightConfig planningConfig(const QList<Ingredient> &catalog, double eggLiquidMl, bool preservationCopy)
{
    InsightConfig config;
    config.eggLiquidMl = eggLiquidMl;
    if (!catalog.isEmpty()) {
        // Stores a pointer to the caller's list, not a copy, so the returned config must not
        // outlive `catalog`.
        config.catalog = &catalog;
        // Reuses the revision of the preparation that `plan` put in scope. Without a current
        // preparation the revision keeps its default.
        if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog))
            config.catalogRevision = prepared->revision();
    }
    // True leaves the preservation lines out of the performance scoring, which the score floor
    // relies on; false lets them count, as the logged raw score wants.
    config.preservationPerformanceCopy = preservationCopy;
    config.omitAdvice = true;
    return config;
}

void logLeaving(const char *route, const OptimizationResult &result, bool withSuggestions)
{
    QStringList items{QStringLiteral("route=%1").arg(QLatin1String(route)), "canApply=" + logFlag(result.canApply),
                      "changes=" + QString::number(result.changes.size())};
    if (withSuggestions)
        items << "suggestions=" + QString::number(result.suggestions.size());
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] leaving OptimizationPlanner::plan" << items.join(QLatin1Char(' '));
}

} // namespace

// The order is fixed: planner, preservation pass, score floor. Running the floor earlier would
// leave the lines added by the preservation pass unchecked.
OptimizationResult OptimizationPlanner::plan(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                             const QList<Ingredient> &catalog, int profile, int preservationProfile,
                                             const OptimizerConstraints &constraints, double eggLiquidMl,
                                             const TrialAnalyzer &analyze)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] entering OptimizationPlanner::plan"
                                   << "profile=" + QString::number(profile)
                                   << "preservationProfile=" + QString::number(preservationProfile);
    // Answers before any analysis or catalog preparation, so `baseline` stays default-constructed
    // with `valid` false.
    if (profile == kNoProfile && preservationProfile == 0) {
        OptimizationResult result;
        // Must be cleared by hand, because a fresh `OptimizationResult` starts with `canApply`
        // true.
        result.canApply = false;
        result.hasCandidate = false;
        result.scoreDelta = 0.0;
        result.message = tr("No optimization or preservation target selected.");
        return result;
    }
    // One preparation of the catalog for every analysis of the request, unless the caller holds one.
    std::optional<PreparedCatalogScope> catalogScope;
    // The optional is declared outside this condition so that the scope lasts until `plan`
    // returns; a local inside the branch would end before the first analysis. It stays empty when
    // the catalog is empty or the caller already holds a preparation.
    if (!catalog.isEmpty() && !PreparedCatalogScope::current(catalog))
        catalogScope.emplace(PreparedCatalog::of(catalog, catalogContentRevision(&catalog)));

    if (profile == kNoProfile) {
        qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_DISPATCH] profile=None"
                                       << "preservationProfile=" + QString::number(preservationProfile)
                                       << "optimizerPath=preservation_only";
        OptimizationResult result = applyScoreFloor(
            preservationOnly(recipe, inventoryRows, catalog, preservationProfile, eggLiquidMl, analyze), recipe,
            kNoProfile, preservationProfile, inventoryRows, catalog, eggLiquidMl, analyze);
        logLeaving("preservation_only", result, false);
        return result;
    }

    const BaitType baitType = recipe.baitType;
    // Pop-ups and wafters share one planner; every other bait type goes to the boilie planner.
    const bool hookbait = isPopupBaitType(baitType) || isWafterBaitType(baitType);
    const QString profileName = GoalProfile::goalIdForLegacyProfile(profile);
    // Wrapped in a lambda so that each route can write its dispatch line before the work starts.
    // It captures by reference and runs once per request, inside `plan`.
    const auto runPlanner = [&] {
        return hookbait ? PopupOptimizer::planOptimization(recipe, inventoryRows, catalog, profile, constraints,
                                                           eggLiquidMl, analyze)
                        : BoilieOptimizer::planOptimization(recipe, inventoryRows, catalog, profile, constraints,
                                                            eggLiquidMl, analyze);
    };

    if (profile == kShelfStableProfile) {
        // The shelf-stable profile is a preservation correction of its own: no post pass.
        qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_DISPATCH] profile=" + QString::number(profile)
                                       << "profileName=" + profileName << "baitType=" + baitTypeWord(baitType)
                                       << "optimizerPath=preservation_only";
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_PROFILE_ROUTED] baitType=" + baitTypeWord(baitType) << "mode=preservation_only";
        // `preservationProfile` is passed on only for the route label and the log here: as
        // `profile` is not −1, the floor takes its refusing branch, not the clamping one.
        return applyScoreFloor(runPlanner(), recipe, profile, preservationProfile, inventoryRows, catalog,
                               eggLiquidMl, analyze);
    }

    qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_DISPATCH] profile=" + QString::number(profile)
                                   << "profileName=" + profileName << "baitType=" + baitTypeWord(baitType)
                                   << (hookbait ? "optimizerPath=normal_popup_optimizer"
                                                : "optimizerPath=boilie_optimizer");
    OptimizationResult planned = runPlanner();
    if (preservationProfile != 0)
        preservationPostPass(planned, recipe, preservationProfile, inventoryRows, catalog, eggLiquidMl, analyze);
    // `planned` is moved from here, so only `result` may be read afterwards.
    OptimizationResult result = applyScoreFloor(std::move(planned), recipe, profile, preservationProfile,
                                                inventoryRows, catalog, eggLiquidMl, analyze);
    logLeaving(hookbait ? "popup" : "boilie", result, true);
    return result;
}

OptimizationResult OptimizationPlanner::preservationOnly(const Recipe &recipe,
                                                         const QList<InventoryIngredientRow> &inventoryRows,
                                                         const QList<Ingredient> &catalog, int preservationProfile,
                                                         double eggLiquidMl, const TrialAnalyzer &analyze)
{
    // `analyze` is not passed to this call, so an injected analyzer replaces the later trial
    // analyses but not the baseline score.
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(recipe, inventoryRows, 0, catalog);
    OptimizationResult result;
    result.baseline = baseline;
    result.optimizedDisplayScore = baseline.displayScore;
    result.scoreDelta = 0.0;
    result.canApply = false;
    result.hasCandidate = false;

    const PreservationSupportPlan plan =
        PreservationSupport::applyTarget(recipe, preservationProfile, catalog, inventoryRows, eggLiquidMl);
    PreservationSupport::mergeSuggestions(result, recipe, plan, inventoryRows);
    // Set again after the merge, which receives the whole result, so that the reported score and
    // gain stay neutral whatever the merge wrote.
    result.optimizedDisplayScore = baseline.displayScore;
    result.scoreDelta = 0.0;

    // Logged only: how the preservation lines themselves would score.
    const BaitType baitType = recipe.baitType;
    // Analysed with the preservation lines counted, unlike the floor's analysis. The score goes to
    // the log alone, yet the analysis runs even when debug logging is off.
    const RecipeCompositionInsight raw =
        runTrialAnalysis(analyze, plan.recipe, plan.recipe.baitType, inventoryRows,
                         planningConfig(catalog, eggLiquidMl, false), QStringLiteral("PreservationRawPostScore"));
    // The baseline score is passed twice, as baseline and as the score before preservation,
    // because no optimization ran in between.
    logScoreNeutrality(QStringLiteral("preservation_only"), baitType, preservationProfile, baseline.displayScore,
                       baseline.displayScore, BaseOptimizer::selectDisplayScore(raw, baitType),
                       result.optimizedDisplayScore, plan, result.canApply);
    return result;
}

void OptimizationPlanner::preservationPostPass(OptimizationResult &result, const Recipe &recipe,
                                               int preservationProfile,
                                               const QList<InventoryIngredientRow> &inventoryRows,
                                               const QList<Ingredient> &catalog, double eggLiquidMl,
                                               const TrialAnalyzer &analyze)
{
    // `plan` already checks this; the guard serves direct callers and leaves `result` untouched.
    if (preservationProfile == 0)
        return;
    // A copy, not a reference: `result` is handed to the merge below while `working` is still
    // needed afterwards for its bait type.
    const Recipe working = result.hasCandidate ? result.optimizedRecipe : recipe;
    // This flag and the three scores must be read before the merge, which may change them. The
    // flag records whether the planner itself found a candidate, not whether one exists after
    // preservation.
    const bool hadCandidate = result.hasCandidate;
    const double displayScore = result.optimizedDisplayScore;
    const double scoreDelta = result.scoreDelta;
    const double fishingScore = result.carpAttraction;

    const double pre = preservationDisplayScore(working, inventoryRows, catalog, eggLiquidMl, analyze);
    // The target is applied to the working recipe, but the merge below compares with the original
    // `recipe`, so the changes cover the optimization and the preservation together.
    const PreservationSupportPlan plan =
        PreservationSupport::applyTarget(working, preservationProfile, catalog, inventoryRows, eggLiquidMl);
    const double post = preservationDisplayScore(plan.recipe, inventoryRows, catalog, eggLiquidMl, analyze);
    PreservationSupport::mergeSuggestions(result, recipe, plan, inventoryRows);
    // If the planner reported 74 with a gain of 4, those numbers are put back even when
    // preservation alters the analysed score. Without an earlier candidate, the values the merge
    // left are kept.
    if (hadCandidate) {
        // Preservation never changes what the optimization itself reported.
        result.optimizedDisplayScore = displayScore;
        result.scoreDelta = scoreDelta;
        result.carpAttraction = fishingScore;
    }
    logScoreNeutrality(QStringLiteral("normal_optimization_post_pass"), working.baitType,
                       preservationProfile, result.baseline.displayScore, pre, post,
                       hadCandidate ? displayScore : result.baseline.displayScore, plan, result.canApply);
    qCDebug(lcOptimizer).noquote() << "[PRESERVATION_POST_PASS] profile=" + QString::number(preservationProfile)
                                   << "changed=" + logFlag(plan.changed) << "hasCandidate=" + logFlag(result.hasCandidate)
                                   << "canApply=" + logFlag(result.canApply)
                                   << "missing=" + QString::number(result.missingIngredients.size())
                                   << "displayScoreKept=" + num(displayScore);
}

// Takes the result by value, edits that copy and returns it. It always runs after the last change
// to the recipe, since a later change would escape the check.
OptimizationResult OptimizationPlanner::applyScoreFloor(OptimizationResult result, const Recipe &recipe, int profile,
                                                        int preservationProfile,
                                                        const QList<InventoryIngredientRow> &inventoryRows,
                                                        const QList<Ingredient> &catalog, double eggLiquidMl,
                                                        const TrialAnalyzer &analyze)
{
    const QString route = routeName(profile, preservationProfile);
    const double originalScore = result.baseline.displayScore;
    const BaitType baitType = recipe.baitType;
    // Both conditions are needed: a result that lists changes but has no candidate is still
    // scored, using the received recipe.
    if (!result.hasCandidate && result.changes.isEmpty()) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SCORE_FLOOR] baitType=" + baitTypeWord(baitType) << "route=" + route
                                       << "originalScore=" + num(originalScore) << "action=accepted"
                                       << "reason=no_changes";
        return result;
    }
    // Binds to the recipe inside `result` without copying it, so `result` must not be moved away
    // before the scoring below.
    const Recipe &candidate = result.hasCandidate ? result.optimizedRecipe : recipe;
    const double candidateScore = preservationDisplayScore(candidate, inventoryRows, catalog, eggLiquidMl, analyze);

    QString action = QStringLiteral("accepted");
    // Preservation is the user's explicit request here, so a lower score never withdraws it. With
    // an original of 72 and a candidate of 70.5 the action is "clamped", but changes and
    // `canApply` stay, and the result shows 72 with a gain of 0.
    if (profile == kNoProfile && preservationProfile != 0) {
        result.optimizedDisplayScore = originalScore;
        result.scoreDelta = 0.0;
        if (originalScore > candidateScore + kScoreFloor) {
            action = QStringLiteral("clamped");
            qCInfo(lcOptimizer).noquote() << "[OPT_SCORE_FLOOR] baitType=" + baitTypeWord(baitType) << "route=" + route
                                          << "originalScore=" + num(originalScore)
                                          << "candidateScore=" + num(candidateScore) << "scoreDelta=0"
                                          << "preservationProfile=" + QString::number(preservationProfile)
                                          << "action=clamped" << "note=display_forced_to_baseline";
        }
    } else {
        // `scoreDelta` measures the drop on the search's own scale (quality, or the
        // combined shelf score); the candidate score on the display scale. Comparing
        // the display baseline with `optimizedDisplayScore` would mix the two.
        const bool rejected = result.scoreDelta < -kScoreFloor || originalScore > candidateScore + kScoreFloor;
        // Either test alone refuses the result. A gain of 3 on the search's scale does not help
        // when the display score goes from 80 to 79.9, because 80 is above 79.95; at 79.97 the
        // candidate passes.
        if (rejected) {
            action = QStringLiteral("rejected");
            // `optimizedRecipe` is not reset, so readers must go by `canApply` and `hasCandidate`
            // before using it.
            result.canApply = false;
            result.hasCandidate = false;
            result.changes.clear();
            result.suggestions.clear();
            result.optimizedDisplayScore = originalScore;
            result.scoreDelta = 0.0;
            result.message = tr("No safe optimization found that improves this recipe.");
        // Placed first because this check decided the outcome, ahead of the reasons the search
        // collected. The text is translated in the `BaseOptimizer` context, so a plain `tr` here
        // would look it up under another context.
        result.stopReasons.prepend(BaseOptimizer::tr("The best trial would lower the displayed score, so it was "
                                                     "withdrawn (score floor)."));
        }
    }
    // Built after the decision, so the displayed score, gain and flags are the final ones, while
    // `candidateScore` still shows what was judged.
    const QStringList items{"baitType=" + baitTypeWord(baitType),
                            "route=" + route,
                            "originalScore=" + num(originalScore),
                            "candidateScore=" + num(candidateScore),
                            "displayedScore=" + num(result.optimizedDisplayScore),
                            "scoreDelta=" + num(result.scoreDelta),
                            "preservationProfile=" + QString::number(preservationProfile),
                            "action=" + action,
                            "canApply=" + logFlag(result.canApply),
                            "hasCandidate=" + logFlag(result.hasCandidate)};
    // Clamped and rejected results are logged at info level, so they can be seen with debug output
    // off.
    if (action == QLatin1String("accepted"))
        qCDebug(lcOptimizer).noquote() << "[OPT_SCORE_FLOOR]" << items.join(QLatin1Char(' '));
    else
        qCInfo(lcOptimizer).noquote() << "[OPT_SCORE_FLOOR]" << items.join(QLatin1Char(' '));
    return result;
}

// Scores with the recipe's own bait type, both for the analysis and for choosing the score:
// quality for boilies, performance for pop-ups and wafters. Compare its value only with other
// display scores of the same bait type.
double OptimizationPlanner::preservationDisplayScore(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const QList<Ingredient> &catalog, double eggLiquidMl,
                                                     const TrialAnalyzer &analyze)
{
    const RecipeCompositionInsight insight =
        runTrialAnalysis(analyze, recipe, recipe.baitType, inventoryRows, planningConfig(catalog, eggLiquidMl, true),
                         QStringLiteral("PreservationDisplayScore"));
    return BaseOptimizer::selectDisplayScore(insight, recipe.baitType);
}

// Changes nothing and only writes the log. Callers pass display scores, so for a boilie the values
// named "performance" are recipe quality.
void OptimizationPlanner::logScoreNeutrality(const QString &context, BaitType baitType, int preservationProfile,
                                             double baselinePerformanceScore, double prePreservationPerformanceScore,
                                             double postPreservationRawScore, double displayedScore,
                                             const PreservationSupportPlan &plan, bool canApply)
{
    // Signed on purpose: a fall from 70 to 69.5 logs 1, a rise logs 0. The later score counts the
    // preservation lines on the preservation-only route but leaves them out in the post pass, so
    // the flag is not comparable between the two contexts.
    const bool rawDrop = prePreservationPerformanceScore - postPreservationRawScore > kRawDropLogged;
    qCDebug(lcOptimizer).noquote() << "[PRESERVATION_SCORE_NEUTRALITY] context=" + context << "baitType=" + baitTypeWord(baitType)
                                   << "preservationProfile=" + QString::number(preservationProfile)
                                   << "baselinePerformanceScore=" + num(baselinePerformanceScore)
                                   << "prePreservationPerformanceScore=" + num(prePreservationPerformanceScore)
                                   << "postPreservationRawScore=" + num(postPreservationRawScore)
                                   << "displayedScore=" + num(displayedScore)
                                   << QStringLiteral("rawDropIgnored=%1").arg(rawDrop ? 1 : 0)
                                   << "selectedMode=display_neutral" << "canApply=" + logFlag(canApply)
                                   << "eggsReduced=" + num(plan.eggsReduced)
                                   << "extraWaterReduced=" + num(plan.extraWaterReplaced)
                                   << "netLiquidIncrease=" + num(plan.netLiquidIncrease);
}
