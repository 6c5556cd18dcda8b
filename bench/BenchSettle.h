#pragma once

// Letting a window finish what a step set off before the next is measured: the
// event loop runs until the GUI thread has been quiet for a while and the pool is
// idle, so each figure holds its own step alone. The first show's boxes are
// answered as a user who has read them.

#include "CallgrindWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>

#include <ctime>

namespace bench {

inline double cpuMs(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

/**
 * Runs the event loop for a fixed time, then lets the pool finish and the window take
 * what the pool's jobs posted. An event loop sleeps while nothing is due, so the CPU
 * counted is the window's own.
 */
inline void settleFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// A 5 ms slice in which the window's thread used more than 0.5 ms of CPU is work: a
// posted event, a timer's step, a frame. Less is the probe itself and the box closer.
constexpr int kProbeSliceMs = 5;
constexpr double kBusySliceCpuMs = 0.5;
// Longer than the gaps inside what a switch sets off (the fade's 16 ms frames, the
// zero-time fills, a short debounce): quiet this long, the switch has settled.
constexpr int kSwitchQuietMs = 250;
// Before the measured switch, the window must also be past its slowest deferred step,
// the heap release 1.5 s after a page's first build, and the first show's boxes at 0.8 s.
constexpr int kBeforeMeasuringQuietMs = 1700;
constexpr int kSettleCapMs = 6000;

/** The cap of a settle: under valgrind a first opening alone runs longer than the plain cap. */
inline int settleCapMs()
{
#ifdef QVN_BENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND)
        return kSettleCapMs * 40;
#endif
    return kSettleCapMs;
}

/**
 * Lets the window finish what a step set off: runs the event loop until the window's
 * thread has done no work for `quietMs` and the pool has no job running, or the cap
 * (`settleCapMs()`) has passed. Each figure then holds its own switch and what it set off, and nothing
 * of an earlier step spills into it, however long that step took.
 */
inline void settle(int quietMs)
{
    const int capMs = settleCapMs();
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    double lastBusyMs = 0.0;
    double previousCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    QTimer probe;
    probe.setInterval(kProbeSliceMs);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double elapsedMs = double(clock.nsecsElapsed()) / 1.0e6;
        if (now - previousCpuMs > kBusySliceCpuMs || QThreadPool::globalInstance()->activeThreadCount() > 0)
            lastBusyMs = elapsedMs;
        previousCpuMs = now;
        if (elapsedMs - lastBusyMs >= quietMs || elapsedMs >= capMs)
            loop.quit();
    });
    probe.start();
    loop.exec();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

/** Answers the first show's boxes (the documents folder, the welcome) as a user who has read them: closed. */
struct FirstShowBoxCloser
{
    QTimer timer;

    FirstShowBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            // A message box without an escape button ignores a close.
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                box->reject();
        });
        timer.start(50);
    }
};

} // namespace bench
