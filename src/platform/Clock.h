#pragma once

#include <QDateTime>
#include <QElapsedTimer>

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
};

/** Clock a test moves by hand. */
class ManualClock : public Clock
{
public:
    qint64 monotonicMs() const override { return m_ms; }
    QDateTime currentUtc() const override { return m_utc.addMSecs(m_ms); }

    void advanceMs(qint64 ms) { m_ms += ms; }
    void setUtcBase(const QDateTime &utc) { m_utc = utc; }

private:
    qint64 m_ms = 0;
    QDateTime m_utc = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
};
