#pragma once

#include <QBasicTimer>
#include <QObject>

#include <chrono>

/**
 * Single-shot timer for debouncing: every `start` moves the deadline to one
 * interval after now, and `timeout` is emitted once when the deadline passes.
 * Time is read from `Clock::instance()`: on the system clock a real timer wakes
 * it; under a `ManualClock` it fires only when the clock is moved past the
 * deadline, during `ManualClock::advanceMs`, so a test never sleeps or races it.
 *
 * Belongs to the thread it lives in, like a QTimer.
 */
class DebounceTimer : public QObject
{
    Q_OBJECT
public:
    /** An idle timer with a zero interval. */
    explicit DebounceTimer(QObject *parent = nullptr);
    ~DebounceTimer() override;

    /** Sets the interval (negative counts as zero); a running timer starts over with it, as a QTimer does. */
    void setInterval(std::chrono::milliseconds interval);
    /** The interval in use. */
    std::chrono::milliseconds intervalAsDuration() const { return m_interval; }
    /** The interval in milliseconds. */
    int interval() const { return int(m_interval.count()); }

    /** Starts the timer, or moves its deadline to one interval from now. */
    void start();
    /** Stops the timer; no `timeout` follows until the next `start`. */
    void stop();
    /** True from `start` until `timeout` or `stop`. */
    bool isActive() const { return m_active; }

signals:
    /** The interval passed since the last `start`. */
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    /** Emits `timeout` when the deadline has passed, else waits for the rest of it. */
    void checkDeadline();

    // Not a QObject child, so scans for running QTimers do not stop it behind our back.
    QBasicTimer m_wakeUp;
    std::chrono::milliseconds m_interval{0};
    qint64 m_deadlineMs = 0;
    bool m_active = false;
    int m_listenerId = 0;
};
