#include "Clock.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

#include <atomic>
#include <map>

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

// Recursive and held while a listener runs: a listener may fire a timer whose
// handler creates or destroys timers, and a timer destroyed on another thread
// waits until its listener has returned.
QRecursiveMutex g_listenerMutex;
std::map<int, std::function<void()>> g_listeners;
int g_nextListenerId = 1;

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

int Clock::addMoveListener(std::function<void()> listener)
{
    QMutexLocker lock(&g_listenerMutex);
    const int id = g_nextListenerId++;
    g_listeners.emplace(id, std::move(listener));
    return id;
}

void Clock::removeMoveListener(int id)
{
    QMutexLocker lock(&g_listenerMutex);
    g_listeners.erase(id);
}

void Clock::notifyMoved()
{
    QMutexLocker lock(&g_listenerMutex);
    // Ids only grow, so walking by id survives listeners that add or remove others.
    int id = 0;
    for (auto next = g_listeners.upper_bound(id); next != g_listeners.end(); next = g_listeners.upper_bound(id)) {
        id = next->first;
        const std::function<void()> listener = next->second;
        listener();
    }
}
