// The resident peak of a first start when its window shows: the program beside this one
// started in a fresh home (its own home, data and settings folders), its window on the X
// server of DISPLAY (`xvfb-run -a`) or else offscreen, and its VmHWM read when it says the
// window is shown
// (QVN_AUDIT_FIRST_SHOW). Start-up's goal is 80 MB (MiB) at the window; the program exits
// with 1 when the median of the starts passes it. The settings turn the update and price
// checks off, and a first start goes online only once its folder notice is answered, which
// these starts never see; run it with loopback only all the same
// (`unshare -n bash -c 'ip link set lo up; build/bin/bench_first_start_peak'`).
// Offscreen the program loads no X libraries and makes no X image: it reads about 5 MiB less
// than under an X server, where the goal is measured.
#include "BenchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Start-up's goal for the whole process at the window.
constexpr double kGoalMiB = 80.0;
// A first start shows its window after about 3 s (the splash's minimum and fade).
constexpr int kShowWaitMs = 30000;

std::vector<double> g_peaksMiB;

/** VmHWM of process `pid` in MiB, or a negative number when it cannot be read. */
double residentPeakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1.0;
}

/** One first start until its window shows; its peak in MiB, or a negative number with `error` set. */
double firstStartPeak(QString *error)
{
    QTemporaryDir scratch;
    const QString data = scratch.filePath(QStringLiteral("data/Quorvane"));
    if (!scratch.isValid() || !QDir().mkpath(data) || !QDir().mkpath(scratch.filePath(QStringLiteral("home")))
        || !QDir().mkpath(scratch.filePath(QStringLiteral("config")))) {
        *error = QStringLiteral("no scratch folder");
        return -1.0;
    }
    QFile settings(data + QStringLiteral("/settings.json"));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write(R"({"settings":{"theme":"light","language":"en","compareInfoSeen":true,)"
                          R"("automaticallyCheckForUpdates":false,"automaticallyUpdateSupplierPricesAtStartup":false}})")
               <= 0) {
        *error = QStringLiteral("settings not written");
        return -1.0;
    }
    settings.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("TMPDIR"), scratch.path());
    // The X server the benchmark was given (`xvfb-run -a`), as a user's start has one; else offscreen.
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QVN_AUDIT_FIRST_SHOW"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(QCoreApplication::applicationDirPath());
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qvn"), {});
    if (!program.waitForStarted()) {
        *error = QStringLiteral("qvn did not start: ") + program.errorString();
        return -1.0;
    }
    QByteArray said;
    double peak = -1.0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kShowWaitMs && program.state() == QProcess::Running) {
        program.waitForReadyRead(50);
        said += program.readAll();
        if (said.contains("[FIRST_SHOW_STALL] cpuMsAtShow=")) {
            peak = residentPeakMiB(program.processId());
            break;
        }
    }
    program.kill();
    program.waitForFinished();
    if (peak < 0.0)
        *error = QStringLiteral("no window shown: ") + QString::fromLocal8Bit(said.right(400));
    return peak;
}

void BM_FirstStartPeakAtTheWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QString error;
        const double peak = firstStartPeak(&error);
        if (peak < 0.0) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        g_peaksMiB.push_back(peak);
    }
    std::vector<double> sorted = g_peaksMiB;
    std::sort(sorted.begin(), sorted.end());
    state.counters["peakMiB"] = sorted.empty() ? 0.0 : sorted.at(sorted.size() / 2);
    state.counters["goalMiB"] = kGoalMiB;
}
BENCHMARK(BM_FirstStartPeakAtTheWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv, [] {
        if (g_peaksMiB.empty())
            return 0;
        std::sort(g_peaksMiB.begin(), g_peaksMiB.end());
        const double median = g_peaksMiB.at(g_peaksMiB.size() / 2);
        std::printf("first start at the window: median %.1f MiB, %.1f-%.1f MiB over %zu starts (goal %.0f MiB)\n",
                    median, g_peaksMiB.front(), g_peaksMiB.back(), g_peaksMiB.size(), kGoalMiB);
        return median > kGoalMiB ? 1 : 0;
    });
}
