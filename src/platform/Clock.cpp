#include "Clock.h"

#include <atomic>

namespace {

class SystemClock : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }
    QDateTime currentUtc() const override { return QDateTime::currentDateTimeUtc(); }

private:
    QElapsedTimer m_timer;
};

const Clock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

std::atomic<const Clock *> g_clock{nullptr};

} // namespace

const Clock &Clock::instance()
{
    const Clock *clock = g_clock.load(std::memory_order_acquire);
    return clock ? *clock : systemClock();
}

void Clock::setInstance(const Clock *clock)
{
    g_clock.store(clock, std::memory_order_release);
}
