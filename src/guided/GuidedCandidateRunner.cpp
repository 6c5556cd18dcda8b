/*
 * Computes candidates on a thread pool while the caller keeps asking through resultFor, which
 * returns a finished result or null. At most one job runs and one waits; resultReady() announces a
 * result that still matches the latest request, and an outdated one is dropped.
 */
#include "guided/GuidedCandidateRunner.h"

#include "guided/GuidedLog.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

GuidedCandidateRunner::GuidedCandidateRunner(QObject *parent)
    : QObject(parent)
    , m_watcher(new QFutureWatcher<GuidedCandidateResult>(this))
{
    connect(m_watcher, &QFutureWatcherBase::finished, this, &GuidedCandidateRunner::finished);
}

GuidedCandidateRunner::~GuidedCandidateRunner()
{
    // The job owns copies of its inputs, so it may finish after the runner is gone;
    // the watcher is disconnected with it and nobody reads the result.
    m_watcher->disconnect(this);
}

std::shared_ptr<const GuidedCandidateResult> GuidedCandidateRunner::resultFor(const GuidedBuilderContext &context,
                                                                              const IngredientCatalog &catalog,
                                                                              const QSet<QString> &inStockIds,
                                                                              const QDateTime &now)
{
    const QByteArray fingerprint = context.fingerprint();
    // Recorded even when the answer is at hand, so that a job still running for another context is
    // recognised as stale when it ends.
    m_wanted = fingerprint;
    if (m_last && m_last->contextFingerprint == fingerprint)
        return m_last;
    if (isRunning()) {
        // The single waiting slot keeps the newest request: with A running, C replaces B.
        // Returning to A empties the slot.
        if (m_running != fingerprint)
            m_pending = std::make_unique<Job>(Job{context, catalog, inStockIds, now, fingerprint});
        else
            m_pending.reset();
        return nullptr;
    }
    start({context, catalog, inStockIds, now, fingerprint});
    return nullptr;
}

bool GuidedCandidateRunner::isRunning() const
{
    return !m_running.isEmpty();
}

void GuidedCandidateRunner::start(Job job)
{
    m_running = job.fingerprint;
    ++m_started;
    m_watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [job = std::move(job)] {
        GuidedCandidateResult result =
            GuidedCandidateEngine::computeCandidates(job.context, job.catalog, job.inStockIds, job.now);
        result.contextFingerprint = job.fingerprint;
        return result;
    }));
}

void GuidedCandidateRunner::finished()
{
    const QByteArray done = m_running;
    // Cleared before the signal, so a slot that calls resultFor can start a new job at once.
    m_running.clear();
    GuidedCandidateResult result = m_watcher->result();
    if (done == m_wanted) {
        m_last = std::make_shared<const GuidedCandidateResult>(std::move(result));
        m_pending.reset();
        emit resultReady();
        return;
    }
    ++m_dropped;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_CANDIDATES_STALE_DROPPED]"
                                << "candidates=" + QString::number(result.candidates.size());
    if (m_pending) {
        Job next = std::move(*m_pending);
        m_pending.reset();
        // The waiting job may be outdated too, if a later request was answered from m_last.
        if (next.fingerprint == m_wanted)
            start(std::move(next));
    }
}
