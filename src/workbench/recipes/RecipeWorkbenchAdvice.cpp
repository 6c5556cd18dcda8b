/*
 * Runs two background jobs, one for binding advice and one for solubility and hardness advice, and
 * merges their results into the recipe state on display. A launch cancels its predecessor, warms
 * shared dependencies, builds a request and runs the worker on the global thread pool; the finish
 * handler checks the result against the kept state before merging it. Each job has its own cancel
 * flag, generation and watcher, while both share the snapshot generation and the kept state. A
 * newly published snapshot outdates both jobs and strips the advice they own from that state.
 */
#include "workbench/recipes/RecipeWorkbench.h"

#include "advisor/AdviceMerging.h"
#include "advisor/AdviceWarningEvidence.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include <QFutureWatcher>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

// Rules whose advice the two background jobs evaluate; a new snapshot makes their pending entries stale.
bool isBackgroundEvaluatedRule(const QString &ruleKey)
{
    return ruleKey == QLatin1String("improve.low_binding") || ruleKey == QLatin1String("improve.too_hard")
        || ruleKey == QLatin1String("improve.low_solubility") || ruleKey == QLatin1String("improve.high_solubility");
}

} // namespace

// Takes effect from the next launch: a job already started runs its own copy of the earlier
// worker.
void RecipeWorkbench::setBindingAdviceWorker(BindingAdviceWorker worker)
{
    m_bindingWorker = std::move(worker);
}

void RecipeWorkbench::setSolHardAdviceWorker(SolHardAdviceWorker worker)
{
    m_solHardWorker = std::move(worker);
}

void RecipeWorkbench::launchBindingAdvice(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                          const InsightConfig &config)
{
    if (!m_catalog)
        return;
    followSettingsChange();
    cancelBindingAdviceJob();
    // A new flag object, not a reset of the old one: the cancelled job's flag has to stay true, or
    // a job still running would miss its cancellation.
    m_bindingCancelFlag = std::make_shared<std::atomic_bool>(false);
    warmAdviceDependencies(config.catalogRevision);
    // Read after the warm-up: a first publish there moves the generation on.
    BindingAdviceRequest request =
        BindingAdviceAsyncService::makeRequest(recipe, inventoryRows(), *m_catalog, config, insight,
                                               recipe.runtimeSessionId, m_bindingGeneration, m_bindingCancelFlag);
    // Results are later checked against this generation, so it has to be the one the request was
    // built with.
    m_snapshotGeneration = request.snapshotGeneration;

    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    // Counted before the job is queued, since a quick worker could otherwise lower the active
    // count before it was raised, and the peak would miss it.
    counters.bindingStarted.fetchAndAddRelaxed(1);
    counters.bindingActive.fetchAndAddRelaxed(1);
    counters.updatePeak();

    // The pool thread gets its own copy of the worker and the moved request, so the job never
    // reads the workbench's members.
    const BindingAdviceWorker worker = m_bindingWorker;
    QFuture<BindingAdviceAsyncResult> future =
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            BindingAdviceAsyncResult result = worker(std::move(request));
            asyncAdviceAuditCounters().bindingActive.fetchAndSubRelaxed(1);
            return result;
        });
    // The watcher forgets the previous future, so a superseded job is never reported.
    m_bindingWatcher->setFuture(future);
}

// Takes the same steps as the binding launch with its own flag, generation, counters and watcher,
// so relaunching one job leaves the other running.
void RecipeWorkbench::launchSolHardAdvice(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                          const InsightConfig &config)
{
    if (!m_catalog)
        return;
    followSettingsChange();
    cancelSolHardAdviceJob();
    m_solHardCancelFlag = std::make_shared<std::atomic_bool>(false);
    warmAdviceDependencies(config.catalogRevision);
    SolHardAdviceRequest request =
        SolHardAdviceAsyncService::makeRequest(recipe, inventoryRows(), *m_catalog, config, insight,
                                               recipe.runtimeSessionId, m_solHardGeneration, m_solHardCancelFlag);
    // Shared with the binding job: whichever launch comes last sets the generation that the
    // results of both are checked against.
    m_snapshotGeneration = request.snapshotGeneration;

    AsyncAdviceAuditCounters &counters = asyncAdviceAuditCounters();
    counters.solHardStarted.fetchAndAddRelaxed(1);
    counters.solHardActive.fetchAndAddRelaxed(1);
    counters.updatePeak();

    const SolHardAdviceWorker worker = m_solHardWorker;
    QFuture<SolHardAdviceAsyncResult> future =
        QtConcurrent::run(QThreadPool::globalInstance(), [worker, request = std::move(request)]() mutable {
            SolHardAdviceAsyncResult result = worker(std::move(request));
            asyncAdviceAuditCounters().solHardActive.fetchAndSubRelaxed(1);
            return result;
        });
    m_solHardWatcher->setFuture(future);
}

void RecipeWorkbench::warmAdviceDependencies(quint64 catalogRevision)
{
    // What the warm-up loads and prepares follows from the catalog and the shared snapshot alone; an
    // unversioned catalog may have changed under the same pointer, so it is warmed every time.
    if (catalogRevision != 0 && m_warmedCatalog == m_catalog && m_warmedCatalogRevision == catalogRevision
        && SharedAnalysisDataSnapshot::isPublished()
        && m_warmedSnapshotGeneration == SharedAnalysisDataSnapshot::currentGeneration())
        return;
    BindingAdviceAsyncService::warmSharedDependencies(*m_catalog, catalogRevision);
    m_warmedCatalog = m_catalog;
    m_warmedCatalogRevision = catalogRevision;
    // Read after the warm-up, which may itself publish; a value taken before would look outdated
    // and force another warm-up at the next launch.
    m_warmedSnapshotGeneration = SharedAnalysisDataSnapshot::currentGeneration();
}

// Only raises the flag and does not wait for the job. The counter therefore counts requests,
// including those for a job that has already finished. Before the first launch there is no flag
// and nothing to do.
void RecipeWorkbench::cancelBindingAdviceJob()
{
    if (!m_bindingCancelFlag)
        return;
    m_bindingCancelFlag->store(true);
    asyncAdviceAuditCounters().bindingCancelRequested.fetchAndAddRelaxed(1);
}

void RecipeWorkbench::cancelSolHardAdviceJob()
{
    if (!m_solHardCancelFlag)
        return;
    m_solHardCancelFlag->store(true);
    asyncAdviceAuditCounters().solHardCancelRequested.fetchAndAddRelaxed(1);
}

// The flag alone is not enough, as a job may finish before it notices it. Raising the generation
// covers that case: a job launched at generation 4 has its result checked against 5.
void RecipeWorkbench::invalidateAdviceJobs()
{
    cancelBindingAdviceJob();
    ++m_bindingGeneration;
    cancelSolHardAdviceJob();
    ++m_solHardGeneration;
}

void RecipeWorkbench::launchPendingAdvice(const RecipeRefreshContext &context)
{
    if (context.startupHydrationInProgress || !m_catalog)
        return;
    const InsightConfig config = buildAdviceRequest(context);
    // Each check reads the kept state anew: a publish during the first warm-up strips the pending marks.
    if (m_state->advice.solHardPending)
        launchSolHardAdvice(m_state->recipe, m_state->insight, config);
    if (m_state->advice.bindingPending)
        launchBindingAdvice(m_state->recipe, m_state->insight, config);
}

// Decides whether a finished job may still be merged. Recipe session, recipe name, job generation
// and snapshot generation are all compared with the present state, since the user may have moved
// on while the job ran.
template<typename Result>
bool RecipeWorkbench::resultBelongsToState(const Result &result, quint64 jobGeneration) const
{
    if (!m_state->hasRecipe || result.status == AdviceJobStatus::Cancelled)
        return false;
    return result.matchesRequest(m_state->recipe.runtimeSessionId, m_state->recipe.name, jobGeneration,
                                 m_snapshotGeneration);
}

// Changes a private copy and then swaps it in, so the data object behind the former state is not
// modified while others may still be reading it.
void RecipeWorkbench::replaceKeptState(const std::function<void(RecipeDisplayData &)> &change)
{
    auto data = std::make_shared<RecipeDisplayData>(*m_state);
    change(*data);
    m_state = RecipeDisplayState(std::move(data));
}

void RecipeWorkbench::onBindingAdviceFinished()
{
    // A future can finish without any result, for instance when it was cancelled, and there is
    // then nothing to read at index 0.
    if (m_bindingWatcher->future().resultCount() == 0)
        return;
    followSettingsChange();
    const BindingAdviceAsyncResult result = m_bindingWatcher->future().resultAt(0);
    if (!resultBelongsToState(result, m_bindingGeneration))
        return;
    // The advice is updated first because the warnings are derived from it. A binding result also
    // renews the hardness and solubility warnings, whereas the other handler leaves the binding
    // warnings alone.
    replaceKeptState([&result, language = displayLanguage()](RecipeDisplayData &d) {
        applyBindingAdviceResult(&d.advice, result);
        applyBindingAdviceToWarnings(d.warnings, d.advice, language);
        applyHardnessAdviceToWarnings(d.warnings, d.advice, language);
        applySolubilityAdviceToWarnings(d.warnings, d.advice, language);
    });
    announceMerge();
}

void RecipeWorkbench::onSolHardAdviceFinished()
{
    if (m_solHardWatcher->future().resultCount() == 0)
        return;
    followSettingsChange();
    const SolHardAdviceAsyncResult result = m_solHardWatcher->future().resultAt(0);
    if (!resultBelongsToState(result, m_solHardGeneration))
        return;
    replaceKeptState([&result, language = displayLanguage()](RecipeDisplayData &d) {
        applySolHardAdviceResult(&d.advice, result);
        applyHardnessAdviceToWarnings(d.warnings, d.advice, language);
        applySolubilityAdviceToWarnings(d.warnings, d.advice, language);
    });
    announceMerge();
}

void RecipeWorkbench::announceMerge()
{
    // Noted before the signals: a receiver may refresh, and the state it builds is no merge.
    m_lastMergedState = m_state;
    // A local copy, so both signals carry the same state even if a receiver of the first one
    // replaces the kept state.
    const RecipeDisplayState merged = m_state;
    emit displayStateChanged(merged);
    emit adviceMerged(merged);
    // At most one settling call is queued. With two merges in a row, the first queues it and the
    // second only replaces the noted state, so receivers hear once, with both results in.
    if (m_mergesSettledQueued)
        return;
    m_mergesSettledQueued = true;
    // Both jobs of a refresh mostly finish while it still runs; their results wait in the
    // event queue ahead of this call, so it comes after the second merge.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a merge set off by a receiver can queue a
            // settling call of its own.
            m_mergesSettledQueued = false;
            const RecipeDisplayState merged = std::exchange(m_lastMergedState, RecipeDisplayState());
            // A refresh since then drew its own state; its jobs merge into that one later.
            if (merged.isSameAs(m_state))
                emit adviceMergesSettled(m_state);
        },
        Qt::QueuedConnection);
}

void RecipeWorkbench::handleSnapshotPublished(quint64 generation)
{
    // The kept state belongs to the workbench's thread; a publish from elsewhere is handed over.
    if (QThread::currentThread() == thread()) {
        onSnapshotPublished(generation);
        return;
    }
    QMetaObject::invokeMethod(this, [this, generation] { onSnapshotPublished(generation); }, Qt::QueuedConnection);
}

void RecipeWorkbench::followSharedSnapshot()
{
    setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());
    QPointer<RecipeWorkbench> self(this);
    // The listener can outlive the workbench; the guarded pointer becomes null on destruction, and
    // later publishes are then ignored.
    SharedAnalysisDataSnapshot::setPublishListener([self](quint64 generation) {
        if (self)
            self->handleSnapshotPublished(generation);
    });
    m_listensForPublishes = true;
}

// Everything is marked outdated before the closing signal, so a receiver that refreshes at once
// finds the new generation and no pending marks from the old state.
void RecipeWorkbench::onSnapshotPublished(quint64 generation)
{
    m_snapshotGeneration = generation;
    // Every kept analysis was made with the old shared data.
    m_stateValid = false;
    invalidateAdviceJobs();
    if (m_state->hasRecipe) {
        replaceKeptState([](RecipeDisplayData &d) {
            // The jobs behind these marks have just been invalidated, so no result would ever
            // clear them.
            d.advice.bindingPending = false;
            d.advice.solHardPending = false;
            d.advice.evaluationNotes.removeIf(
                [](const AdviceEvaluationNote &n) { return isBackgroundEvaluatedRule(n.ruleKey); });
            d.advice.items.removeIf(
                [](const RecipeImprovementItem &i) { return isBackgroundEvaluatedRule(i.ruleKey); });
        });
    }
    emit sharedAnalysisInvalidated(generation);
}
