#pragma once

#include "guided/GuidedCandidateEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QSet>

#include <memory>

/*
 * Runs the candidate engine for the guided builder in the thread pool. The
 * builder asks for the result of its current state; while it is not computed
 * the answer is null and one job is under way (a newer request waits for the
 * running one and then replaces it). A finished job whose context fingerprint
 * is no longer the wanted one is dropped, so a result of another catalog,
 * stock or selection never reaches the list. Lives on the GUI thread.
 */
class GuidedCandidateRunner : public QObject
{
    Q_OBJECT

public:
    explicit GuidedCandidateRunner(QObject *parent = nullptr);
    ~GuidedCandidateRunner() override;

    /**
     * The computed result when its fingerprint is the context's; else null,
     * and the computation for `context` is started or queued. The catalog is
     * copied (implicitly shared), so the caller may change its own afterwards.
     */
    std::shared_ptr<const GuidedCandidateResult> resultFor(const GuidedBuilderContext &context,
                                                           const IngredientCatalog &catalog,
                                                           const QSet<QString> &inStockIds, const QDateTime &now);
    /** A job is under way. */
    bool isRunning() const;
    /** Finished jobs whose result was stale when it arrived. */
    int droppedCount() const { return m_dropped; }
    /** Jobs started so far. */
    int startedCount() const { return m_started; }

signals:
    /** The result for the wanted state has arrived; ask again with `resultFor`. */
    void resultReady();

private:
    struct Job
    {
        GuidedBuilderContext context;
        IngredientCatalog catalog;
        QSet<QString> inStockIds;
        QDateTime now;
        QByteArray fingerprint;
    };
    void start(Job job);
    void finished();

    QFutureWatcher<GuidedCandidateResult> *m_watcher = nullptr;
    QByteArray m_wanted;
    QByteArray m_running;
    std::unique_ptr<Job> m_pending;
    std::shared_ptr<const GuidedCandidateResult> m_last;
    int m_dropped = 0;
    int m_started = 0;
};
