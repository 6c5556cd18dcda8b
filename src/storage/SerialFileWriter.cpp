/*
 * Queues file jobs on a single pool thread and brings their results back to the owner. A job
 * passes the seal and the guard, runs, and leaves its status in a locked list, which
 * `deliverFinished` empties to call the callbacks.
 */
#include "storage/SerialFileWriter.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>

SerialFileWriter::SerialFileWriter(QObject *parent)
    : QObject(parent)
{
    // One thread: jobs run strictly in submission order.
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("qvn-file-writer"));
}

SerialFileWriter::~SerialFileWriter()
{
    // Queued jobs use this object's members, so they must end before those are destroyed.
    m_pool.waitForDone();
}

void SerialFileWriter::submit(Job job, Done done)
{
    enqueue(std::move(job), std::move(done), true);
}

void SerialFileWriter::submitUnguarded(Job job, Done done)
{
    enqueue(std::move(job), std::move(done), false);
}

void SerialFileWriter::enqueue(Job job, Done done, bool guarded)
{
    // The ticket counters have no lock; submit from the owner's thread.
    const qint64 ticket = ++m_submitted;
    m_pool.start([this, ticket, guarded, job = std::move(job), done = std::move(done)]() mutable {
        // Checked when the job starts, not when it was queued: a seal set meanwhile stops it.
        Job guard;
        if (guarded) {
            QMutexLocker locker(&m_mutex);
            guard = m_guard;
        }
        // The seal comes first, so a sealed writer does not ask the guard.
        OperationStatus status = m_sealed.load()
                                     ? OperationStatus::failure(QStringLiteral("writes_sealed"),
                                                                QCoreApplication::translate("SerialFileWriter", "Data files were restored from a backup; restart Quorvane to save again."))
                                     : guard ? guard() : OperationStatus::success();
        if (status.ok)
            status = job();
        {
            QMutexLocker locker(&m_mutex);
            m_finished.append({ticket, std::move(status), std::move(done)});
        }
        QMetaObject::invokeMethod(this, &SerialFileWriter::deliverFinished, Qt::QueuedConnection);
    });
}

void SerialFileWriter::waitForIdle()
{
    m_pool.waitForDone();
    // Delivers directly; queued calls still pending then find an empty list.
    deliverFinished();
}

bool SerialFileWriter::isBusy() const
{
    return m_delivered < m_submitted;
}

void SerialFileWriter::seal()
{
    m_sealed.store(true);
}

void SerialFileWriter::setGuard(Job guard)
{
    QMutexLocker locker(&m_mutex);
    m_guard = std::move(guard);
}

void SerialFileWriter::deliverFinished()
{
    QList<Finished> finished;
    {
        QMutexLocker locker(&m_mutex);
        // Swapping lets the callbacks run without the lock, so one may submit another job.
        finished.swap(m_finished);
    }
    // The one worker appends in ticket order; sorting keeps that promise explicit.
    std::sort(finished.begin(), finished.end(),
              [](const Finished &a, const Finished &b) { return a.ticket < b.ticket; });
    for (Finished &entry : finished) {
        // Counted before the callback runs, so inside the last one `isBusy` is already false.
        m_delivered = std::max(m_delivered, entry.ticket);
        if (entry.done)
            entry.done(entry.status);
    }
}
