// The optimizer run of the insights view: started on the selected recipe with
// copies of its inputs, finished on the GUI thread; the result belongs to the
// recipe the run started on, found again by session id and content.
#include "analysis/metrics/GoalProfile.h"
#include "workbench/insights/InsightsWorkbench.h"

#include "analysis/metrics/DecisionEvidence.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "core/OptimizationProfile.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationPlanner.h"
#include "optimizer/Suggestions.h"
#include "core/BaitType.h"
#include "platform/DiagnosticSwitches.h"
#include "workbench/insights/InsightsLog.h"
#include "workbench/insights/recipe/InsightsRecipeRules.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The default planner. It runs on a pool thread and works from the request alone, so it must not
// reach for workbench members or widgets. The plan comes first because the later steps all take
// its result and work on it together with the request.
OptimizationResult planWithOptimizer(const InsightsOptimizerRequest &request)
{
    // The constraints are default-constructed, because the request carries no limits of its own to
    // pass on.
    OptimizationResult result = OptimizationPlanner::plan(request.recipe, request.inventoryRows, request.catalog,
                                                          request.optimizationProfile, request.preservationProfile,
                                                          OptimizerConstraints(), request.eggLiquidMl);
    // Which objectives of the goal the result could be judged on.
    DecisionEvidence::evaluateObjectives(result, OptimizationProfile(request.optimizationProfile), request.recipe,
                                         request.inventoryRows, &request.catalog);
    // What the preview shows, predicts and applies is one recipe: the merged candidate.
    predictAppliedQuality(result, request);
    addWholeRecipeSimulation(result, request);
    return result;
}

} // namespace

void InsightsWorkbench::setOptimizationPlanner(OptimizationPlanner planner)
{
    // An empty callable brings back planWithOptimizer, so an uncallable planner is never stored
    // from here. A run in progress is not affected, because startOptimizer hands it a copy.
    m_planner = planner ? std::move(planner) : OptimizationPlanner(planWithOptimizer);
}

// Checks the preconditions, snapshots what the run needs, records which recipe it belongs to and
// then starts the planner on the global pool. The order of the checks decides the status when
// several fail: with neither a recipe nor an inventory the answer is NoRecipe. A refused start
// leaves m_runIdentity and the watcher untouched, so a run in progress keeps its identity.
OptimizerStartStatus InsightsWorkbench::startOptimizer(int optimizationProfile, int preservationProfile)
{
    qCDebug(lcInsights).noquote() << "[OPT_CALL_CHAIN] entering InsightsTab::runRecipeOptimizer";
    // Comes ahead of the checks, so a refused start resets the baselines as well.
    resetScoreBaselines();
    const int index = currentRecipeIndex();
    if (index < 0)
        return OptimizerStartStatus::NoRecipe;
    if (!m_inventoryRows)
        return OptimizerStartStatus::NoInventory;
    // One run at a time: m_runIdentity describes a single run, and a second start would overwrite
    // the identity by which the first result is matched.
    if (m_optimizing)
        return OptimizerStartStatus::AlreadyRunning;
    // Only the pair -1 and 0 counts as nothing chosen. For example (-1, 2) and (3, 0) both pass,
    // while (-1, 0) is turned away.
    if (optimizationProfile == -1 && preservationProfile == 0)
        return OptimizerStartStatus::NoProfile;

    const Recipe &selected = m_recipes.at(index);
    InsightsOptimizerRequest request;
    request.recipe = InsightsRecipeRules::workingCopyForAnalysis(selected);
    // The worker gets its own rows and catalog, so edits on the GUI thread during the run do not
    // reach it. Without a catalog the request keeps its default-constructed one.
    request.inventoryRows = *m_inventoryRows;
    if (m_catalog)
        request.catalog = *m_catalog;
    request.optimizationProfile = optimizationProfile;
    request.preservationProfile = preservationProfile;
    request.eggLiquidMl = m_eggLiquidMl;
    request.language = m_language;
    qCDebug(lcInsights).noquote().nospace() << "[OPT PROFILE] " << optimizationProfile;
    qCDebug(lcInsights).noquote().nospace() << "[OPT PRESERVATION_PROFILE] " << preservationProfile;
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_CALL_CHAIN] entering OptimizationPlanner::plan from UI profile=" << optimizationProfile;

    // The identity is filled before the request is moved into the task, since workingCopy is taken
    // from request.recipe, which must not be read after the move.
    m_runIdentity.sessionId = selected.runtimeSessionId;
    // Taken from the list entry itself. The comparisons with m_state further down use the
    // fingerprint of the working copy instead, so do not swap one for the other unchecked.
    m_runIdentity.fingerprint = InsightsRecipeRules::recipeDisplayFingerprint(selected);
    m_runIdentity.workingCopy = request.recipe;
    m_runIdentity.recipeName = selected.name;
    m_runIdentity.optimizationProfile = optimizationProfile;
    m_runIdentity.preservationProfile = preservationProfile;
    // Set before the future is handed over, so a second start is already blocked when the run
    // begins; onOptimizationFinished clears it.
    m_optimizing = true;
    // The task captures this local copy and owns the request, and it does not capture the
    // workbench. Replacing m_planner during a run therefore cannot disturb the worker.
    const OptimizationPlanner planner = m_planner;
    m_optimizeWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [planner, request = std::move(request)]() {
        OptimizationResult result = planner(request);
        // What the preview shows and the apply writes is one recipe: one line per ingredient and kind.
        result.optimizedRecipe = mergedForApply(result.optimizedRecipe);
        return result;
    }));
    return OptimizerStartStatus::Started;
}

// Turns the finished future into one signal, for success and failure alike. On failure the
// listener gets a default-constructed result with the flag set, so it has to look at the flag
// before it reads the result.
void InsightsWorkbench::onOptimizationFinished()
{
    // Cleared before the signal goes out, so a directly connected slot can already start the next
    // run.
    m_optimizing = false;
    OptimizationResult result;
    bool failed = false;
    try {
        // An exception of the planner travels with the future and is rethrown here.
        result = m_optimizeWatcher->future().result();
    } catch (...) {
        failed = true;
    }
    emit optimizationFinished(result, failed);
}

// Completes a finished result in place for the preview and returns the shelf-life ranges before
// and after. Goal, preservation profile and recipe come from m_runIdentity, because the selection
// may have moved on while the planner ran. Both texts stay empty unless the run had goal 5 on a
// boilie and an inventory is present.
QPair<QString, QString> InsightsWorkbench::prepareOptimizationResult(OptimizationResult &result) const
{
    const int goal = m_runIdentity.optimizationProfile;
    const bool boilie = m_runIdentity.workingCopy.baitType == BaitType::Boilie;
    rejectNonPositiveShelfDelta(result, goal, boilie);
    // The version that takes the result keeps the goal it was made for, not the one it is carried on from.
    if (goal >= 0)
        result.optimizedRecipe.goalProfileId = GoalProfile::goalIdForLegacyProfile(goal);
    QPair<QString, QString> shelfTexts;
    if (m_inventoryRows && boilie && goal == 5) {
        InsightConfig config;
        config.eggLiquidMl = m_eggLiquidMl;
        config.catalog = m_catalog;
        config.preservationProfile = m_runIdentity.preservationProfile;
        const Recipe &base = m_runIdentity.workingCopy;
        // Falls back to the base recipe when there is no candidate with lines; both estimates then
        // read the same recipe.
        const Recipe &candidate =
            result.hasCandidate && !result.optimizedRecipe.items.isEmpty() ? result.optimizedRecipe : base;
        // Both estimates share the rows and the config, so a difference between them comes from
        // the recipes.
        const ShelfLifeEstimate before = ShelfLifeEstimator::estimate(base, *m_inventoryRows, config, 3);
        const ShelfLifeEstimate after = ShelfLifeEstimator::estimate(candidate, *m_inventoryRows, config, 3);
        shelfTexts = {before.displayRange, after.displayRange};
        applyShelfSync(result, before, after);
    }
    // The preview's "before" reads as the cards do, but only from an analysis of the run's own recipe.
    if (m_state->hasRecipe && m_state->sessionId == m_runIdentity.sessionId
        && m_state->fingerprint == InsightsRecipeRules::recipeDisplayFingerprint(m_runIdentity.workingCopy)) {
        // If the session or the content does not match, the baseline values that came with the
        // result stay. The factor of 100 below turns a share into percent, for example 0.62 into
        // 62.
        result.baseline.recipeQuality = m_state->insight.recipeQualityScore;
        result.baseline.carpAttractionPercent =
            100.0 * FishingPerformanceEngine::fishingScore(m_state->insight, m_runIdentity.workingCopy);
        result.shownQualityScore = m_state->cards.userFacingScore;
        result.shownCarpAttraction = m_state->cards.carpAttractionDisplayScore;
    }
    return shelfTexts;
}

// Applies the same session and content test as prepareOptimizationResult, so the limitation of
// another recipe is not attributed to this run. An empty string covers three cases: no matching
// analysis, no valid breakdown, or no notes.
QString InsightsWorkbench::runLimitationText() const
{
    if (!m_state->hasRecipe || m_state->sessionId != m_runIdentity.sessionId
        || m_state->fingerprint != InsightsRecipeRules::recipeDisplayFingerprint(m_runIdentity.workingCopy)
        || !m_state->insight.breakdownValid())
        return QString();
    const QString notes = RecipePerformanceBreakdown::objectiveNotes(m_state->insight.performanceBreakdown);
    return notes.isEmpty() ? QString() : QCoreApplication::translate("RecipePerformance", "Main limitation: %1").arg(notes);
}

// Reaches the score line on every call, but the extra analysis needs the debug switch, a valid
// index and an inventory. The return value tells whether that analysis ran, not whether anything
// was logged.
bool InsightsWorkbench::logPreApplyAudit(const OptimizationResult &result, int recipeIndex)
{
    bool analysed = false;
    if (recipeIndex >= 0 && recipeIndex < m_recipes.size() && m_inventoryRows
        && diagnosticSwitchOn("QVN_DEBUG_SCORE_AUDIT")) {
        const Recipe recipe = InsightsRecipeRules::workingCopyForAnalysis(m_recipes.at(recipeIndex));
        InsightConfig config;
        config.eggLiquidMl = m_eggLiquidMl;
        config.catalog = m_catalog;
        config.preservationProfile = m_preservationProfile;
        config.auditCallerTag = QStringLiteral("Insights.OptimizePreApplyAudit");
        InsightsRecipeRules::applyUsagePurposeToConfig(config, recipe, static_cast<int>(recipe.baitType),
                                                       QStringLiteral("pre_apply_audit"));
        qCDebug(lcInsights).noquote().nospace()
            << "[BAIT_TYPE_CALL] caller=InsightsTab::onOptimizeFinished.preApplyAudit baitType=" << baitTypeWord(recipe.baitType);
        (void)m_auditAnalyzer(recipe, *m_inventoryRows, config);
        analysed = true;
    }
    // These scores come from the optimizer's result, not from the analysis above, whose outcome is
    // dropped.
    const OptimizationBaseline &baseline = result.baseline;
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_APPLY_AUDIT] phase=pre recipeQualityBefore=" << baseline.recipeQuality
        << " displayScoreBefore(Baseline)=" << baseline.displayScore
        << " carpAttractionBefore=" << baseline.carpAttractionPercent
        << " optimizedDisplayScore=" << result.optimizedDisplayScore << " carpFromOptimizer=" << result.carpAttraction
        << " optimizerDelta=" << result.scoreDelta;
    return analysed;
}

// Counterpart of logPreApplyAudit that analyses afresh without asking the debug switch. An index
// outside the list or a lacking inventory returns false before anything is logged.
bool InsightsWorkbench::logPostApplyAudit(const OptimizationResult &result, int recipeIndex, int goal)
{
    if (recipeIndex < 0 || recipeIndex >= m_recipes.size() || !m_inventoryRows)
        return false;
    // Whatever the list holds now: the apply has been written back and pushed again.
    const Recipe recipe = InsightsRecipeRules::workingCopyForAnalysis(m_recipes.at(recipeIndex));
    const int code = static_cast<int>(recipe.baitType);
    InsightConfig config = buildAnalysisRequest(recipe, code);
    // These settings override what buildAnalysisRequest put into the config, so they have to
    // follow it.
    config.deferBinding = false;
    config.omitAdvice = false;
    config.auditCallerTag = QStringLiteral("Insights.OptimizePostApplyAudit");
    InsightsRecipeRules::applyUsagePurposeToConfig(config, recipe, code, QStringLiteral("post_apply_audit"));
    qCDebug(lcInsights).noquote().nospace()
        << "[BAIT_TYPE_CALL] caller=InsightsTab::logOptimizationApplyAuditPostRefresh baitType=" << baitTypeWord(recipe.baitType);
    const RecipeCompositionInsight analysis = m_analyzer(recipe, *m_inventoryRows, config);
    const int carp = FishingPerformanceEngine::fishingScorePercent(analysis, recipe);
    const OptimizationBaseline baseline =
        BaseOptimizer::buildBaseline(recipe, *m_inventoryRows, goal, m_catalog ? *m_catalog : IngredientCatalog());
    qCDebug(lcInsights).noquote().nospace() << "[OPT_APPLY_AUDIT_FRESH] recipeQualityAfter="
                                            << analysis.recipeQualityScore << " carpAttractionAfter=" << carp;
    // The delta is carried over from the optimizer's result, while the other figures were just
    // computed from the list entry.
    qCDebug(lcInsights).noquote().nospace()
        << "[OPT_APPLY_AUDIT] phase=post recipeQualityAfter=" << analysis.recipeQualityScore
        << " displayScoreUI(buildBaseline)/after=" << baseline.displayScore << " carpAttractionAfter=" << carp
        << " optimizerDelta=" << result.scoreDelta;
    return true;
}

// Rechecks an earlier result against the present stock, updates its inventory fields and returns
// the names no longer missing. If A and B were missing and only A has been stocked, it returns A;
// hasInventoryIssues stays true and canApply is left alone.
QStringList InsightsWorkbench::restockMissingIngredients(OptimizationResult &result) const
{
    if (!m_inventoryRows || result.missingIngredients.isEmpty())
        return {};
    // A blocked result counts as held back by stock only if it has a candidate with changes and
    // suggestions. Without them it stays blocked even when everything is in stock.
    const bool heldBackByStock = !result.canApply && result.hasCandidate && !result.changes.isEmpty()
                                 && !result.suggestions.isEmpty();
    // Copied first, because the next line overwrites the list that the comparison below needs.
    const QStringList before = result.missingIngredients;
    result.missingIngredients = missingIngredientNames(result.changes, *m_inventoryRows);
    result.hasInventoryIssues = !result.missingIngredients.isEmpty();
    result.requiredIngredients = buildRequiredIngredients(result.suggestions, *m_inventoryRows);
    // The finalizer refused the candidate for the missing ingredients alone; with them stocked it stands.
    if (heldBackByStock && !result.hasInventoryIssues)
        result.canApply = true;
    QStringList stocked;
    for (const QString &name : before) {
        if (!result.missingIngredients.contains(name))
            stocked.append(name);
    }
    return stocked;
}
