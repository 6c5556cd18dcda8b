#include "FirstShowStallProbe.h"

#include "app/AppLog.h"
#include "platform/DiagnosticSwitches.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// A keystroke waiting longer than this starts to feel late; a timer of this
// interval on an idle GUI thread fires on time.
constexpr int kTickMs = 10;
constexpr int kWatchMs = 2000;

long long processCpuMs()
{
    // On Linux std::clock is the CPU time of every thread of the process.
    return static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

} // namespace

void FirstShowStallProbe::startAfterShow(QObject *context)
{
    static bool started = false;
    if (started || !diagnosticSwitchSet("QVN_AUDIT_FIRST_SHOW"))
        return;
    started = true;
    const long long cpuAtShow = processCpuMs();
    qCInfo(lcApp).noquote().nospace() << "[FIRST_SHOW_STALL] cpuMsAtShow=" << cpuAtShow;

    struct Watch
    {
        QElapsedTimer clock;
        qint64 lastNs = 0;
        qint64 longestGapNs = 0;
        /** When the longest wait ended, after the show: what ran then is what to look for. */
        qint64 longestGapEndNs = 0;
        int ticks = 0;
    };
    auto watch = std::make_shared<Watch>();
    auto *tick = new QTimer(context);
    tick->setInterval(kTickMs);
    tick->setTimerType(Qt::PreciseTimer);
    QObject::connect(tick, &QTimer::timeout, context, [watch, tick, cpuAtShow] {
        const qint64 now = watch->clock.nsecsElapsed();
        const qint64 gapNs = now - watch->lastNs - qint64(kTickMs) * 1000000;
        if (gapNs > watch->longestGapNs) {
            watch->longestGapNs = gapNs;
            watch->longestGapEndNs = now;
        }
        watch->lastNs = now;
        ++watch->ticks;
        if (now < qint64(kWatchMs) * 1000000)
            return;
        tick->stop();
        tick->deleteLater();
        qCInfo(lcApp).noquote().nospace()
            << "[FIRST_SHOW_STALL] cpuMsAtShow=" << cpuAtShow << " watchedMs=" << kWatchMs
            << " longestGapMs=" << double(std::max<qint64>(watch->longestGapNs, 0)) / 1e6
            << " longestGapEndMs=" << watch->longestGapEndNs / 1000000 << " ticks=" << watch->ticks
            << " cpuMsAfter=" << processCpuMs();
    });
    watch->clock.start();
    tick->start();
}
