#pragma once

// The longest time the window's thread kept a 5 ms timer waiting past its interval:
// beyond 50 ms a key press or a paint is seen to wait.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace bench {

constexpr int kStallTickMs = 5;
constexpr double kStallGoalMs = 50.0;

/** The longest time a timer of `kStallTickMs` on the GUI thread waited past its interval while it ran. */
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setInterval(kStallTickMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1.0e6;
            m_longestMs = std::max(m_longestMs, now - m_lastMs - kStallTickMs);
            m_lastMs = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_lastMs = 0.0;
        m_longestMs = 0.0;
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_longestMs;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_lastMs = 0.0;
    double m_longestMs = 0.0;
};

} // namespace bench
