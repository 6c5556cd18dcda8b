#pragma once

#include "platform/OperationStatus.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

/**
 * Runs file writes on one worker thread, one after another in the order they
 * were submitted, so two saves of the same file can never overtake each other.
 * Each job returns the write's status; its `done` callback runs afterwards on
 * the thread that owns the writer (the GUI thread), delivered by a queued call
 * or at once by `waitForIdle`.
 *
 * Jobs must touch only data they captured by value (implicitly shared Qt
 * containers make such snapshots cheap); `done` may touch the owner's state.
 */
class SerialFileWriter : public QObject
{
    Q_OBJECT
public:
    using Job = std::function<OperationStatus()>;
    using Done = std::function<void(const OperationStatus &)>;

    explicit SerialFileWriter(QObject *parent = nullptr);
    /** Waits for every submitted job; callbacks still undelivered are dropped. */
    ~SerialFileWriter() override;

    /** Queues `job` behind every earlier one; `done` (may be empty) gets its status. */
    void submit(Job job, Done done);
    /**
     * The same for a job that writes outside the folder the guard keeps (a copy
     * of unsaved files elsewhere): `setGuard`'s guard is not asked, the seal still is.
     */
    void submitUnguarded(Job job, Done done);

    /**
     * Blocks until every submitted job has run, then runs their `done`
     * callbacks in submission order on the calling thread.
     */
    void waitForIdle();

    /** True while a submitted job has not yet delivered its callback. */
    bool isBusy() const;

    /**
     * From now on every job that has not started yet, queued ones included, is
     * skipped and reports "writes_sealed"; a job already running finishes.
     * There is no way back: a sealed writer stays sealed for its lifetime.
     */
    void seal();
    bool isSealed() const { return m_sealed.load(); }
    /**
     * Asked before each job that starts from now on (on the writer's thread): a
     * failed status stands for the job's, which does not run. Set it before the
     * first job that must be guarded; an empty guard lets every job run.
     */
    void setGuard(Job guard);

private:
    struct Finished
    {
        qint64 ticket = 0;
        OperationStatus status;
        Done done;
    };

    void deliverFinished();
    void enqueue(Job job, Done done, bool guarded);

    QThreadPool m_pool;
    mutable QMutex m_mutex;
    QList<Finished> m_finished;
    qint64 m_submitted = 0;
    qint64 m_delivered = 0;
    std::atomic_bool m_sealed = false;
    /** Guarded by `m_mutex`. */
    Job m_guard;
};
