/*
 * Keeps step, item and count under one mutex, so a reader gets values that belong together.
 */
#include "platform/WorkProgress.h"

#include <QMutexLocker>

void WorkProgress::beginStep(const QString &step, qint64 total)
{
    QMutexLocker locker(&m_mutex);
    m_state = State{step, QString(), 0, total};
    m_itemStarted = false;
}

void WorkProgress::beginItem(const QString &item)
{
    QMutexLocker locker(&m_mutex);
    // The first item of a step completes nothing: over three items `done` reads 0, 1, 2.
    if (m_itemStarted)
        ++m_state.done;
    m_itemStarted = true;
    m_state.item = item;
}

WorkProgress::State WorkProgress::state() const
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}
