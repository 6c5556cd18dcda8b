// The start behind the splash over a bait maker's real data folder, ×1 (the data folder
// of BenchDataFolder.h: 1,000 recipe families, 10,000 lots with 100,000 lot usages,
// 10,000 batches and production runs) and ×4, in one run: the load steps as the program
// runs them over its splash (`SessionLoader::loadData`), and the main window's
// construction over the loaded session. Each gives the GUI thread's CPU (the benchmark's
// CPU time, whose ratio between the sizes is printed after the run) and the longest wait
// of a 5 ms timer past its interval ("longestStallMs"), the median of the iterations.
// A store parsed on the window's thread holds the splash for as long as its file takes
// (hundreds of milliseconds at ×4); read on a worker while the splash's loop turns, the
// wait stays short at every size.
//
//   bench_ui_main_window_start                 ×1 and ×4
//   bench_ui_main_window_start --scales=1,2,4  the sizes to run
//
// Goal: at the largest size the load's longest stall at most 50 ms. The program exits
// with 1 when it is missed. The window's construction is given beside it: it builds
// every tab's widgets on the window's thread, and what it does for each recipe family
// grows with the folder.
#include "BenchDataFolder.h"
#include "BenchKnowledge.h"
#include "BenchRatios.h"
#include "BenchScales.h"
#include "BenchSettle.h"
#include "BenchStallProbe.h"
#include "BenchWidgets.h"
#include "BenchWindowSession.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/SplashScreen.h"

#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

IngredientCatalog g_catalog;
QList<int> g_scales{1, 4};

/** The longest stall of each benchmark at each scale (median of its iterations), for the goal. */
std::map<std::pair<std::string, int>, double> g_longestStallMs;

/** The generator's folder at `scale` on disk, written once. */
struct WrittenFolder
{
    QTemporaryDir dir;
    bool ok = false;

    explicit WrittenFolder(int scale)
    {
        const bench::DataFolderFiles files =
            bench::serializeDataFolder(bench::makeDataFolder(g_catalog, scale), g_catalog);
        ok = dir.isValid() && bench::writeDataFolder(dir.path(), files);
    }
};

WrittenFolder &folderAt(int scale)
{
    static std::map<int, std::unique_ptr<WrittenFolder>> folders;
    std::unique_ptr<WrittenFolder> &entry = folders[scale];
    if (!entry)
        entry = std::make_unique<WrittenFolder>(scale);
    return *entry;
}

/** Lets the probe's timer turn once more, so a stall that ended with the measured call is counted. */
void letTheProbeTick()
{
    bench::settleFor(2 * bench::kStallTickMs);
}

void record(benchmark::State &state, const std::string &family, int scale, const QList<double> &stalls)
{
    const double longest = bench::median(stalls);
    g_longestStallMs[{family, scale}] = longest;
    state.counters["longestStallMs"] = longest;
}

void startLoad(benchmark::State &state, const std::string &family, int scale)
{
    WrittenFolder &folder = folderAt(scale);
    if (!folder.ok) {
        state.SkipWithError("the data folder was not written");
        return;
    }
    bench::FirstShowBoxCloser boxCloser;
    bench::StallProbe probe;
    QList<double> stalls;
    qsizetype lots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<AppSession>();
        session->setDataDirectory(folder.dir.path());
        SplashScreen splash(true);
        splash.show();
        bench::settleFor(2 * bench::kStallTickMs);
        SessionLoader loader(*session, &splash);
        state.ResumeTiming();
        probe.start();
        loader.loadData();
        letTheProbeTick();
        stalls.append(probe.stop());
        state.PauseTiming();
        lots = session->inventoryLotStore().lots.size();
        loader.finish();
        splash.hide();
        session.reset();
        state.ResumeTiming();
    }
    record(state, family, scale, stalls);
    state.counters["lots"] = double(lots);
}

void windowConstruction(benchmark::State &state, const std::string &family, int scale)
{
    WrittenFolder &folder = folderAt(scale);
    if (!folder.ok) {
        state.SkipWithError("the data folder was not written");
        return;
    }
    AppSession session;
    bench::loadSessionForWindow(session, folder.dir.path());
    bench::FirstShowBoxCloser boxCloser;
    bench::StallProbe probe;
    QList<double> stalls;
    for (auto _ : state) {
        probe.start();
        auto *window = new MainWindow(&session, nullptr, nullptr);
        letTheProbeTick();
        stalls.append(probe.stop());
        state.PauseTiming();
        delete window;
        bench::settle(bench::kSwitchQuietMs);
        state.ResumeTiming();
    }
    record(state, family, scale, stalls);
    state.counters["families"] = double(session.myRecipeFamilies().size());
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::takeScalesArgument(argc, argv, g_scales))
        return 2;
    return runWidgetBenchmarks(argc, argv, [] {
        if (!loadBuiltInCatalog(&g_catalog) || g_catalog.isEmpty())
            return 1;
        const std::pair<const char *, void (*)(benchmark::State &, const std::string &, int)> families[] = {
            {"BM_StartLoad", startLoad},
            {"BM_WindowConstruction", windowConstruction},
        };
        for (const auto &[name, run] : families) {
            for (int scale : std::as_const(g_scales)) {
                benchmark::RegisterBenchmark((std::string(name) + "/scale:" + std::to_string(scale)).c_str(), run,
                                             std::string(name), scale)
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
        }
        bench::RatioReporter reporter("scale");
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios("ms");
        const auto largest = g_longestStallMs.find({"BM_StartLoad", g_scales.last()});
        if (largest == g_longestStallMs.end())
            return 0;
        const bool met = largest->second <= bench::kStallGoalMs;
        std::printf("BM_StartLoad ×%d: longest stall %.1f ms (goal ≤ %.0f): %s\n", g_scales.last(), largest->second,
                    bench::kStallGoalMs, met ? "met" : "missed");
        return met ? 0 : 1;
    });
}
