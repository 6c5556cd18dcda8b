#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>

/**
 * Time source that tests can replace. Production code asks `Clock::instance()`;
 * a test installs a `ManualClock` and moves time by hand instead of sleeping.
 */
class Clock
{
public:
    virtual ~Clock() = default;

    /** Milliseconds on a monotonic scale; only differences are meaningful. */
    virtual qint64 monotonicMs() const = 0;
    /** Wall-clock time in UTC. */
    virtual QDateTime currentUtc() const = 0;

    /** The clock in use; the system clock unless a test installed another. */
    static const Clock &instance();
    /** Installs `clock` (not owned) or, with nullptr, the system clock again. */
    static void setInstance(const Clock *clock);

    /**
     * Registers `listener`, called on the moving thread each time a manual clock
     * is moved; returns the id `removeMoveListener` takes. Timers that read the
     * clock use it to fire as soon as a test moves time past their deadline.
     */
    static int addMoveListener(std::function<void()> listener);
    /** Forgets the listener `id`; once this returns it is not called again. */
    static void removeMoveListener(int id);

protected:
    /** Calls every move listener, those registered meanwhile included. */
    static void notifyMoved();
};

/** Clock a test moves by hand. */
class ManualClock : public Clock
{
public:
    qint64 monotonicMs() const override { return m_ms; }
    QDateTime currentUtc() const override { return m_utc.addMSecs(m_ms); }

    /** Moves time forward; timers whose deadline is now reached fire before this returns. */
    void advanceMs(qint64 ms)
    {
        m_ms += ms;
        notifyMoved();
    }
    void setUtcBase(const QDateTime &utc) { m_utc = utc; }

private:
    qint64 m_ms = 0;
    QDateTime m_utc = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
};
