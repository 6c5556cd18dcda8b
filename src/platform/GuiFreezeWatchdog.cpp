#include "GuiFreezeWatchdog.h"

#include "platform/GuiFreezeAudit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QTimer>

#include <chrono>

namespace {

// Ten turns of the heartbeat within the 50 ms limit: a loop that turns on time is never
// read as stalled, and the stall's length is known to one interval.
constexpr int kBeatMs = 5;
// The watchdog looks twice per beat; it sleeps otherwise and costs nothing measurable.
constexpr auto kLookInterval = std::chrono::milliseconds(kBeatMs / 2 + 1);

} // namespace

GuiFreezeWatchdog::GuiFreezeWatchdog(int stallMs, QObject *parent) : QObject(parent), m_stallMs(stallMs) {}

GuiFreezeWatchdog::~GuiFreezeWatchdog()
{
    if (!m_watcher.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    m_watcher.join();
}

QString GuiFreezeWatchdog::functionName()
{
    return QStringLiteral("GUI event loop stall");
}

void GuiFreezeWatchdog::start()
{
    if (m_watcher.joinable() || !GuiFreezeAudit::isEnabled())
        return;
    // The watched thread is the GUI thread: the audit marks its records so.
    GuiFreezeAudit::isGuiThread();
    m_lastBeatNs.store(GuiFreezeAudit::steadyNs());
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(kBeatMs);
    m_heartbeat->setTimerType(Qt::PreciseTimer);
    connect(m_heartbeat, &QTimer::timeout, this, &GuiFreezeWatchdog::beat);
    m_heartbeat->start();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    m_watcher = std::thread([this] { watch(); });
}

bool GuiFreezeWatchdog::eventFilter(QObject *watched, QEvent *event)
{
    const char *kind = nullptr;
    switch (event->type()) {
    case QEvent::UpdateRequest: kind = "paint "; break;
    case QEvent::Expose: kind = "expose "; break;
    case QEvent::LayoutRequest: kind = "layout "; break;
    default: return false;
    }
    if (watched)
        GuiFreezeAudit::markGuiPhase(QLatin1String(kind) + QLatin1String(watched->metaObject()->className()));
    return false;
}

void GuiFreezeWatchdog::beat()
{
    const qint64 now = GuiFreezeAudit::steadyNs();
    const qint64 last = m_lastBeatNs.exchange(now);
    // The time the loop did not turn: the gap less the interval it was asked to wait.
    const qint64 stalledMs = (now - last) / 1000000 - kBeatMs;
    // A begin the watchdog wrote always gets its end, even one a rounding put at the limit.
    const bool opened = m_stallOpen.exchange(false);
    if (stalledMs <= m_stallMs && !opened)
        return;
    GuiFreezeAudit::phaseEnd(functionName(), stalledMs,
                             {{QStringLiteral("stallMs"), m_stallMs},
                              {QStringLiteral("lastPhase"), GuiFreezeAudit::guiPhaseBeganSince(last)}});
}

void GuiFreezeWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    while (!m_stopWake.wait_for(lock, kLookInterval, [this] { return m_stop; })) {
        const qint64 last = m_lastBeatNs.load();
        const qint64 waitedMs = (GuiFreezeAudit::steadyNs() - last) / 1000000 - kBeatMs;
        if (waitedMs <= m_stallMs || m_stallOpen.exchange(true))
            continue;
        // The loop turned between the look and the mark: that stall has had its end already.
        if (m_lastBeatNs.load() != last) {
            m_stallOpen.store(false);
            continue;
        }
        GuiFreezeAudit::phase(functionName(), QStringLiteral("begin"),
                              {{QStringLiteral("stallMs"), m_stallMs},
                               {QStringLiteral("waitedMs"), waitedMs},
                               {QStringLiteral("lastPhase"), GuiFreezeAudit::guiPhaseBeganSince(last)}});
    }
}
