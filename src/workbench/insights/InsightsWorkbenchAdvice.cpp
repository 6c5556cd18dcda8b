// The two background advice jobs of the insights view: launched after a
// refresh whose cheap advice left an evaluation pending, merged only while
// they still belong to the recipe and the analysis on screen.
#include "workbench/insights/InsightsWorkbench.h"

#include "advisor/AdviceMerging.h"
#include "platform/GuiFreezeAuditScope.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

/**
 * Runs `worker` and turns an exception into a failed result: nothing of a job
 * may reach the event loop, and a failed job changes no advice.
 */
template<typename Result, typename Request, typename Worker>
Result runGuarded(const Worker &worker, Request request)
{
    // Filled in before the call because the request is moved into the worker, so the catch blocks
    // can no longer rely on its fields.
    Result failed;
    failed.runtimeSessionId = request.runtimeSessionId;
    failed.recipeName = request.recipeName;
    failed.generation = request.generation;
    failed.snapshotGeneration = request.snapshotGeneration;
    failed.status = AdviceJobStatus::Failed;
    failed.errorCode = QStringLiteral("WorkerException");
    try {
        return worker(std::move(request));
    } catch (const std::exception &) {
        return failed;
    } catch (...) {
        return failed;
    }
}

// Drops cancelled jobs and those whose worker threw. A result that failed with another error code
// still passes here and goes on to the identity check. The literal must stay equal to the one
// runGuarded writes, or thrown jobs would be let through.
template<typename Result>
bool usableResult(const Result &result)
{
    return result.status != AdviceJobStatus::Cancelled && result.errorCode != QLatin1String("WorkerException");
}

} // namespace

// An empty function selects the built-in worker, so the stored one can be called after this. A
// launch copies the worker, so a change here reaches later jobs and not one already running.
void InsightsWorkbench::setBindingAdviceWorker(BindingAdviceWorker worker)
{
    m_bindingWorker = worker ? std::move(worker) : BindingAdviceWorker(runBindingAdviceWorker);
}

void InsightsWorkbench::setSolHardAdviceWorker(SolHardAdviceWorker worker)
{
    m_solHardWorker = worker ? std::move(worker) : SolHardAdviceWorker(runSolHardAdviceWorker);
}

// Without a catalog the pending flags stay as they are and no job starts. When both are set, the
// sol-hard job goes first.
void InsightsWorkbench::launchPendingAdvice(const Recipe &working, const InsightConfig &config)
{
    if (!m_catalog || m_catalog->isEmpty())
        return;
    // Each flag is read from the kept state: the first launch's warm-up may publish a snapshot.
    if (m_state->advice.solHardPending) {
        // Each branch changes its own copy of the config, so the settings of the sol-hard job do
        // not leak into the binding job, which keeps the caller's deferSolHard value.
        InsightConfig jobConfig = config;
        jobConfig.deferBinding = true;
        jobConfig.deferSolHard = true;
        launchSolHardAdviceAsync(working, m_state->insight, jobConfig);
    }
    if (m_state->advice.bindingPending) {
        InsightConfig jobConfig = config;
        jobConfig.deferBinding = true;
        launchBindingAdviceAsync(working, m_state->insight, jobConfig);
    }
}

void InsightsWorkbench::launchBindingAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                 const InsightConfig &config)
{
    // Checked here as well as in the caller because the inventory rows are also dereferenced when
    // the request is made.
    if (!m_catalog || m_catalog->isEmpty() || !m_inventoryRows)
        return;
    // Obtained before m_bindingAdviceGeneration is read for the request; the finish handler later
    // compares the result with the value that field holds at that time.
    const AdviceCancelFlag flag = freshBindingAdviceCancel();
    BindingAdviceAsyncService::warmSharedDependencies(*m_catalog, config.catalogRevision);
    BindingAdviceRequest request =
        BindingAdviceAsyncService::makeRequest(recipe, *m_inventoryRows, *m_catalog, config, insight,
                                               recipe.runtimeSessionId, m_bindingAdviceGeneration, flag);
    // One field serves both jobs: each launch stores the snapshot generation of its request here,
    // and both finish handlers compare with the latest value.
    m_adviceSnapshotGeneration = request.snapshotGeneration;
    ++m_bindingJobsStarted;
    m_bindingAdviceOutstanding = true;
    // Copied so that the pool thread never reads the member, which the setter may replace while
    // the job runs.
    const BindingAdviceWorker worker = m_bindingWorker;
    // The watcher forgets the previous future: a superseded job runs out unobserved.
    m_bindingAdviceWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            // The lambda owns its worker and request and does not capture this, so the job reads
            // no member of the workbench. It is mutable so that the captured request can be moved
            // on.
            return runGuarded<BindingAdviceAsyncResult>(worker, std::move(request));
        }));
}

void InsightsWorkbench::launchSolHardAdviceAsync(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                 const InsightConfig &config)
{
    GuiFreezeAuditScope scope(QStringLiteral("InsightsTab::launchSolHardAdviceAsync"),
                              {{QStringLiteral("recipe"), recipe.name}});
    if (!m_catalog || m_catalog->isEmpty() || !m_inventoryRows)
        return;
    const AdviceCancelFlag flag = freshSolHardAdviceCancel();
    {
        // The inner scope closes at the brace, so it covers the warm-up alone, while the outer one
        // covers the whole launch.
        GuiFreezeAuditScope warm(QStringLiteral("InsightsTab::launchSolHard warmSharedDependencies"));
        SolHardAdviceAsyncService::warmSharedDependencies(*m_catalog, config.catalogRevision);
    }
    SolHardAdviceRequest request =
        SolHardAdviceAsyncService::makeRequest(recipe, *m_inventoryRows, *m_catalog, config, insight,
                                               recipe.runtimeSessionId, m_solHardAdviceGeneration, flag);
    m_adviceSnapshotGeneration = request.snapshotGeneration;
    ++m_solHardJobsStarted;
    m_solHardAdviceOutstanding = true;
    const SolHardAdviceWorker worker = m_solHardWorker;
    m_solHardAdviceWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            return runGuarded<SolHardAdviceAsyncResult>(worker, std::move(request));
        }));
}

// Reads the identity at the moment a job finishes, not at its launch, so a result for a recipe the
// user has since left can be told apart. The two outputs are written only when this returns true.
bool InsightsWorkbench::selectedRecipeIdentity(QString *sessionId, QString *name) const
{
    const int index = currentRecipeIndex();
    if (index < 0 || !m_state->hasRecipe)
        return false;
    *sessionId = m_recipes.at(index).runtimeSessionId;
    *name = m_recipes.at(index).name;
    return true;
}

// Works on a copy of the current state and then replaces m_state, so a holder of the earlier state
// does not see it change. Because the copy is taken at merge time, whichever job ends second keeps
// the advice the first one merged.
void InsightsWorkbench::mergeAdvice(const std::function<void(RecipeImprovementAdvice &)> &merge)
{
    auto data = std::make_shared<InsightsDisplayData>(*m_state);
    merge(data->advice);
    // This text is derived from the advice and has to be rebuilt with it, or the view would show
    // the old suggestions beside the new data.
    data->texts.improvementSuggestions.body = improvementSuggestionsText(data->advice, m_language);
    m_state = InsightsDisplayState(std::move(data));
    emit adviceMerged(m_state);
}

void InsightsWorkbench::onBindingAdviceFinished()
{
    // Cleared before any return, so a job without a result or with a rejected one does not stay
    // marked as outstanding.
    m_bindingAdviceOutstanding = false;
    // A future can finish without a result, for instance when it was cancelled, and resultAt(0)
    // would then have nothing to read.
    if (m_bindingAdviceWatcher->future().resultCount() == 0)
        return;
    const BindingAdviceAsyncResult result = m_bindingAdviceWatcher->future().resultAt(0);
    QString sessionId;
    QString name;
    // The order of the operands matters: the first call fills sessionId and name, which
    // matchesRequest reads last.
    if (!selectedRecipeIdentity(&sessionId, &name) || !usableResult(result)
        || !result.matchesRequest(sessionId, name, m_bindingAdviceGeneration, m_adviceSnapshotGeneration))
        return;
    mergeAdvice([&result](RecipeImprovementAdvice &advice) { applyBindingAdviceResult(&advice, result); });
}

void InsightsWorkbench::onSolHardAdviceFinished()
{
    m_solHardAdviceOutstanding = false;
    if (m_solHardAdviceWatcher->future().resultCount() == 0)
        return;
    const SolHardAdviceAsyncResult result = m_solHardAdviceWatcher->future().resultAt(0);
    QString sessionId;
    QString name;
    if (!selectedRecipeIdentity(&sessionId, &name) || !usableResult(result)
        || !result.matchesRequest(sessionId, name, m_solHardAdviceGeneration, m_adviceSnapshotGeneration))
        return;
    // The lambda may hold the local result by reference because mergeAdvice calls it before
    // returning.
    mergeAdvice([&result](RecipeImprovementAdvice &advice) { applySolHardAdviceResult(&advice, result); });
}
