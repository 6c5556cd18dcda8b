#pragma once

#include "platform/Clock.h"

#include <QAnimationDriver>
#include <QCoreApplication>

/**
 * Drives Qt animations from a ManualClock instead of wall time, so widget tests
 * step through slides and fades deterministically without sleeping.
 */
class ManualAnimationDriver : public QAnimationDriver
{
public:
    explicit ManualAnimationDriver(ManualClock &clock)
        : m_clock(clock)
    {
        install();
    }

    ~ManualAnimationDriver() override { uninstall(); }

    qint64 elapsed() const override { return m_clock.monotonicMs() - m_startMs; }

    /** Lets newly started animations register, then moves time on by `ms` and ticks. */
    void advanceMs(qint64 ms)
    {
        settle();
        m_clock.advanceMs(ms);
        advance();
        settle();
    }

    /** Delivers pending events, deferred deletions included. */
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

protected:
    void start() override
    {
        m_startMs = m_clock.monotonicMs();
        QAnimationDriver::start();
    }

private:
    ManualClock &m_clock;
    qint64 m_startMs = 0;
};
