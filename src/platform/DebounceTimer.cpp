/*
 * Keeps the deadline, not the wake-up, as the truth: `start` records it, and both a timer event
 * and a clock move lead to `checkDeadline`, which emits or sleeps again. `m_active` gates both
 * paths, so a stopped timer stays silent.
 */
#include "DebounceTimer.h"

#include "platform/Clock.h"

#include <QMetaObject>
#include <QTimerEvent>

#include <limits>

DebounceTimer::DebounceTimer(QObject *parent)
    : QObject(parent)
{
    // A manual clock that moves on another thread reaches the timer through its event queue.
    m_listenerId = Clock::addMoveListener([this] {
        QMetaObject::invokeMethod(this, [this] {
            if (m_active)
                checkDeadline();
        });
    });
}

DebounceTimer::~DebounceTimer()
{
    Clock::removeMoveListener(m_listenerId);
}

void DebounceTimer::setInterval(std::chrono::milliseconds interval)
{
    m_interval = interval < std::chrono::milliseconds::zero() ? std::chrono::milliseconds::zero() : interval;
    if (m_active)
        start();
}

void DebounceTimer::start()
{
    m_deadlineMs = Clock::instance().monotonicMs() + m_interval.count();
    m_active = true;
    m_wakeUp.start(interval(), Qt::CoarseTimer, this);
}

void DebounceTimer::stop()
{
    m_active = false;
    m_wakeUp.stop();
}

void DebounceTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_wakeUp.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped; `checkDeadline` starts it again only if time remains.
    m_wakeUp.stop();
    if (m_active)
        checkDeadline();
}

void DebounceTimer::checkDeadline()
{
    const qint64 remainingMs = m_deadlineMs - Clock::instance().monotonicMs();
    if (remainingMs > 0) {
        // Woken early (a coarse timer) or the clock is manual: wait for the rest.
        m_wakeUp.start(int(qMin<qint64>(remainingMs, std::numeric_limits<int>::max())), Qt::CoarseTimer, this);
        return;
    }
    // Cleared before the emit, so a slot may call `start` again without its new deadline being
    // undone here.
    m_active = false;
    m_wakeUp.stop();
    emit timeout();
}
