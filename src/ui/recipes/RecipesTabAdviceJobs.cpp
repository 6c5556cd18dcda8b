#include "ui/recipes/RecipesTab.h"

#include "advisor/AdviceMerging.h"
#include "advisor/AdviceWarningEvidence.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "ui/common/ActionAvailability.h"

#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Rules whose advice the two background jobs evaluate; a new snapshot makes their pending entries stale.
bool isBackgroundEvaluatedRule(const QString &ruleKey)
{
    return ruleKey == QLatin1String("improve.low_binding") || ruleKey == QLatin1String("improve.too_hard")
        || ruleKey == QLatin1String("improve.low_solubility") || ruleKey == QLatin1String("improve.high_solubility");
}

} // namespace

void RecipesTab::installPublishListener()
{
    QPointer<RecipesTab> self(this);
    SharedAnalysisDataSnapshot::setPublishListener([self](quint64 generation) {
        if (self)
            self->handleSnapshotPublished(generation);
    });
}

void RecipesTab::handleSnapshotPublished(quint64 generation)
{
    // The tab's state belongs to the GUI thread; a publish from elsewhere is handed over.
    if (QThread::currentThread() == thread()) {
        onSharedAnalysisInvalidated(generation);
        return;
    }
    QMetaObject::invokeMethod(this, [this, generation] { onSharedAnalysisInvalidated(generation); },
                              Qt::QueuedConnection);
}

void RecipesTab::launchBindingAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                          const InsightConfig &config)
{
    if (!catalogIngredients || !bindingAdviceWatcher)
        return;
    cancelBindingAdviceJob();
    bindingAdviceCancelFlag = std::make_shared<std::atomic_bool>(false);
    BindingAdviceAsyncService::warmSharedDependencies(*catalogIngredients, config.catalogRevision);
    // Read after the warm-up: a first publish there moves the generation on.
    BindingAdviceRequest request = BindingAdviceAsyncService::makeRequest(
        recipe, inventoryIngredients, *catalogIngredients, config, insight, recipe.runtimeSessionId,
        bindingAdviceGeneration, bindingAdviceCancelFlag);
    adviceSnapshotGeneration = request.snapshotGeneration;

    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    counters.bindingStarted.fetchAndAddRelaxed(1);
    counters.bindingActive.fetchAndAddRelaxed(1);
    counters.updatePeak();

    const BindingAdviceWorker worker = bindingAdviceWorker;
    QFuture<BindingAdviceAsyncResult> future =
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            BindingAdviceAsyncResult result = worker(std::move(request));
            asyncAdviceAuditCounters().bindingActive.fetchAndSubRelaxed(1);
            return result;
        });
    // The watcher forgets the previous future, so a superseded job is never reported.
    bindingAdviceWatcher->setFuture(future);
}

void RecipesTab::launchSolHardAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                          const InsightConfig &config)
{
    if (!catalogIngredients || !solHardAdviceWatcher)
        return;
    cancelSolHardAdviceJob();
    solHardAdviceCancelFlag = std::make_shared<std::atomic_bool>(false);
    SolHardAdviceAsyncService::warmSharedDependencies(*catalogIngredients, config.catalogRevision);
    SolHardAdviceRequest request = SolHardAdviceAsyncService::makeRequest(
        recipe, inventoryIngredients, *catalogIngredients, config, insight, recipe.runtimeSessionId,
        solHardAdviceGeneration, solHardAdviceCancelFlag);
    adviceSnapshotGeneration = request.snapshotGeneration;

    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    counters.solHardStarted.fetchAndAddRelaxed(1);
    counters.solHardActive.fetchAndAddRelaxed(1);
    counters.updatePeak();

    const SolHardAdviceWorker worker = solHardAdviceWorker;
    QFuture<SolHardAdviceAsyncResult> future =
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            SolHardAdviceAsyncResult result = worker(std::move(request));
            asyncAdviceAuditCounters().solHardActive.fetchAndSubRelaxed(1);
            return result;
        });
    solHardAdviceWatcher->setFuture(future);
}

void RecipesTab::cancelBindingAdviceJob()
{
    if (!bindingAdviceCancelFlag)
        return;
    bindingAdviceCancelFlag->store(true);
    asyncAdviceAuditCounters().bindingCancelRequested.fetchAndAddRelaxed(1);
}

void RecipesTab::cancelSolHardAdviceJob()
{
    if (!solHardAdviceCancelFlag)
        return;
    solHardAdviceCancelFlag->store(true);
    asyncAdviceAuditCounters().solHardCancelRequested.fetchAndAddRelaxed(1);
}

void RecipesTab::onBindingAdviceFinished()
{
    if (!bindingAdviceWatcher || bindingAdviceWatcher->future().resultCount() == 0)
        return;
    const BindingAdviceAsyncResult result = bindingAdviceWatcher->future().resultAt(0);
    const Recipe *recipe = currentRecipe();
    const QString key = recipe ? recipe->runtimeSessionId : QString();
    const QString name = recipe ? recipe->name : QString();
    if (!result.matchesRequest(key, name, bindingAdviceGeneration, adviceSnapshotGeneration)
        || result.status == AdviceJobStatus::Cancelled)
        return;
    applyBindingAdviceResult(&improvementAdvice, result);
    applyBindingAdviceToWarnings(recipeWarnings, improvementAdvice);
    applyHardnessAdviceToWarnings(recipeWarnings, improvementAdvice);
    applySolubilityAdviceToWarnings(recipeWarnings, improvementAdvice);
    applyRecipeFindingsPresentation();
    setImproveAvailabilityAfterJob();
}

void RecipesTab::onSolHardAdviceAsyncFinished()
{
    if (!solHardAdviceWatcher || solHardAdviceWatcher->future().resultCount() == 0)
        return;
    const SolHardAdviceAsyncResult result = solHardAdviceWatcher->future().resultAt(0);
    const Recipe *recipe = currentRecipe();
    const QString key = recipe ? recipe->runtimeSessionId : QString();
    const QString name = recipe ? recipe->name : QString();
    if (!result.matchesRequest(key, name, solHardAdviceGeneration, adviceSnapshotGeneration)
        || result.status == AdviceJobStatus::Cancelled)
        return;
    applySolHardAdviceResult(&improvementAdvice, result);
    applyHardnessAdviceToWarnings(recipeWarnings, improvementAdvice);
    applySolubilityAdviceToWarnings(recipeWarnings, improvementAdvice);
    applyRecipeFindingsPresentation();
    setImproveAvailabilityAfterJob();
}

void RecipesTab::setImproveAvailabilityAfterJob()
{
    setActionAvailability(improveButton, improvementAdvice.valid && !improvementAdvice.items.isEmpty(),
                          tr("Review suggested recipe adjustments before applying any change."),
                          tr("No improvement preview is available for the current data."));
}

void RecipesTab::onSharedAnalysisInvalidated(quint64 generation)
{
    adviceSnapshotGeneration = generation;
    // Every cached analysis was made with the old shared data.
    clearAllAnalysisCaches(QStringLiteral("shared_analysis_invalidated"));
    cancelBindingAdviceJob();
    ++bindingAdviceGeneration;
    cancelSolHardAdviceJob();
    ++solHardAdviceGeneration;

    improvementAdvice.bindingPending = false;
    improvementAdvice.solHardPending = false;
    auto &notes = improvementAdvice.evaluationNotes;
    notes.erase(std::remove_if(notes.begin(), notes.end(),
                               [](const AdviceEvaluationNote &n) { return isBackgroundEvaluatedRule(n.ruleKey); }),
                notes.end());
    auto &items = improvementAdvice.items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const RecipeImprovementItem &i) { return isBackgroundEvaluatedRule(i.ruleKey); }),
                items.end());
}
