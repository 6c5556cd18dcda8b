#pragma once

#include <QMutex>
#include <QString>

#include <atomic>

/**
 * How far a long job on a worker thread has come, and the window's request that
 * it stop. The worker names each step and counts its items; the GUI thread reads
 * `state()` on a timer to show it. A job that may stop looks at
 * `cancelRequested()` between items and leaves nothing half-written behind.
 * Every call is thread-safe; the object must outlive the job.
 */
class WorkProgress
{
public:
    struct State
    {
        /** The step under way (translated), e.g. "Reading data files…". */
        QString step;
        /** The item being worked on (a file name); may be empty. */
        QString item;
        qint64 done = 0;
        /** 0 while the amount of work is not known. */
        qint64 total = 0;
    };

    /** Starts a step of `total` items (0: unknown); the count starts again at 0. */
    void beginStep(const QString &step, qint64 total = 0);
    /** `item` is being worked on now; the one before it is done. */
    void beginItem(const QString &item);
    State state() const;

    /** Asks the job to stop at its next safe point. */
    void requestCancel() { m_cancelRequested.store(true); }
    bool cancelRequested() const { return m_cancelRequested.load(); }

private:
    mutable QMutex m_mutex;
    State m_state;
    bool m_itemStarted = false;
    std::atomic_bool m_cancelRequested = false;
};
