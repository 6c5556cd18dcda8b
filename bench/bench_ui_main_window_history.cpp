// The first opening of the Insights, Compare, Batches, Production Log and Overview tabs over a bait maker's
// real batch history, ×1 (10,000 batches and production runs and 1,000 recipe families,
// the data folder of BenchDataFolder.h) and ×4, in one run: the GUI thread's CPU from the click until
// the window has settled, with the stores already read (the session reads them on
// its writer thread after the first show, long before a user reaches these tabs).
// A table built row by row, or history figures made for every batch as the tab
// opens, grows with the history (ratio ≈4 for ×4); rows made when the view asks
// for them and figures made once per revision off the window's road keep it flat. The
// Compare page lists every recipe family twice: a measure taken per family as it opens
// grows the same way. The Insights page follows the one recipe shown, not the history:
// its figure is its cards, built and filled as it opens, at every size. The Overview page
// sums the production log by month: a figure made per run as it opens grows with the log.
//
//   bench_ui_main_window_history                 ×1 and ×4
//   bench_ui_main_window_history --scales=1,2,4  the sizes to run
//
// Goals: each tab's ratio from ×1 to ×4 at most kRatioGoal, and at the largest size the
// GUI thread's CPU ("guiCpuMs") at most 100 ms and its longest stall, the longest wait
// of a 5 ms timer past its interval ("longestStallMs"), at most 50 ms: beyond it a key
// press or a paint is seen to wait. Both counters are the median of the iterations, so
// one iteration the shared machine held up does not decide. The program exits with 1
// when a goal is missed.
#include "BenchDataFolder.h"
#include "CallgrindWindow.h"
#include "BenchKnowledge.h"
#include "BenchRatios.h"
#include "BenchScales.h"
#include "BenchSettle.h"
#include "BenchStallProbe.h"
#include "BenchWidgets.h"
#include "BenchWindowSession.h"
#include "app/ui/MainWindow.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// A first opening that does nothing per row costs the same at every size; 1.5 leaves
// room for the noise of a shared machine and for the work that is linear but tiny.
constexpr double kRatioGoal = 1.5;
constexpr double kGuiCpuGoalMs = 100.0;
using bench::kStallGoalMs;

IngredientCatalog g_catalog;
QList<int> g_scales{1, 4};

/** The medians of one benchmark's iterations, by family name and scale, for the goals. */
struct OpeningFigures
{
    double guiCpuMs = 0.0;
    double longestStallMs = 0.0;
};
std::map<std::pair<std::string, int>, OpeningFigures> g_figures;

/** A session over the data folder at `scale`, its stores read as they are once the window has shown. */
struct LoadedFolder
{
    QTemporaryDir dir;
    AppSession session;
    bool ok = false;

    explicit LoadedFolder(int scale)
    {
        // With the lot usages (100,000 at ×1): the Batches tab's plan once copied them all.
        const bench::DataFolderFiles files =
            bench::serializeDataFolder(bench::makeDataFolder(g_catalog, scale), g_catalog);
        if (!dir.isValid() || !bench::writeDataFolder(dir.path(), files))
            return;
        bench::loadSessionForWindow(session, dir.path());
        ok = !session.batchHistory().isEmpty() && !session.productionRecords().isEmpty();
        session.flushPending();
    }
};

LoadedFolder &folderAt(int scale)
{
    static std::map<int, std::unique_ptr<LoadedFolder>> folders;
    std::unique_ptr<LoadedFolder> &entry = folders[scale];
    if (!entry)
        entry = std::make_unique<LoadedFolder>(scale);
    return *entry;
}

void historyTabFirstOpening(benchmark::State &state, const std::string &family, int tab, int scale)
{
    LoadedFolder &folder = folderAt(scale);
    if (!folder.ok) {
        state.SkipWithError("the data folder was not read");
        return;
    }
    bench::FirstShowBoxCloser boxCloser;
    bench::StallProbe stalls;
    QList<double> guiMs;
    QList<double> stallMs;
    // Under callgrind the openings after the first of each size are counted (every one is a first opening of its window).
    CallgrindWindow instructions(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto *window = new MainWindow(&folder.session, nullptr, nullptr);
        window->prepareFirstShow();
        window->finalShow();
        window->tabs()->setCurrentIndex(MainWindow::AboutTab);
        bench::settle(bench::kBeforeMeasuringQuietMs);
        state.ResumeTiming();
        const double gui0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        stalls.start();
        // The timer's first turn is the first thing the loop does after the switch returns.
        QTimer::singleShot(0, [] {});
        instructions.measure([&] {
            window->tabs()->setCurrentIndex(tab);
            bench::settle(bench::kSwitchQuietMs);
        });
        stallMs.append(stalls.stop());
        guiMs.append(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0);
        state.PauseTiming();
        window->hide();
        delete window;
        state.ResumeTiming();
    }
    const OpeningFigures figures{bench::median(guiMs), bench::median(stallMs)};
    g_figures[{family, scale}] = figures;
    state.counters["guiCpuMs"] = figures.guiCpuMs;
    state.counters["longestStallMs"] = figures.longestStallMs;
    state.counters["batches"] = double(folder.session.batchHistory().size());
}

} // namespace

int main(int argc, char **argv)
{
    if (!bench::takeScalesArgument(argc, argv, g_scales))
        return 2;
    return runWidgetBenchmarks(argc, argv, [] {
        if (!loadBuiltInCatalog(&g_catalog) || g_catalog.isEmpty())
            return 1;
        const std::pair<const char *, int> tabs[] = {
            {"BM_InsightsFirstOpening", MainWindow::InsightsTab},
            {"BM_BatchesFirstOpening", MainWindow::BatchesTab},
            {"BM_ProductionLogFirstOpening", MainWindow::ProductionLogTab},
            {"BM_CompareFirstOpening", MainWindow::CompareTab},
            {"BM_OverviewFirstOpening", MainWindow::OverviewTab},
        };
        for (const auto &[name, tab] : tabs) {
            for (int scale : std::as_const(g_scales)) {
                benchmark::RegisterBenchmark((std::string(name) + "/scale:" + std::to_string(scale)).c_str(),
                                             historyTabFirstOpening, std::string(name), tab, scale)
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
        }
        // The first window of a process pays the style sheet and the fonts: not a figure of either tab.
        if (LoadedFolder &first = folderAt(g_scales.first()); first.ok) {
            bench::FirstShowBoxCloser boxCloser;
            auto *window = new MainWindow(&first.session, nullptr, nullptr);
            window->prepareFirstShow();
            window->finalShow();
            bench::settle(bench::kSwitchQuietMs);
            window->hide();
            delete window;
        }
        bench::RatioReporter reporter("scale");
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios("ms");
        int status = 0;
        for (const auto &[name, tab] : tabs) {
            for (int i = 1; i < g_scales.size(); ++i) {
                const double ratio = reporter.ratioAt(name, g_scales.at(i));
                // A family left out by --benchmark_filter has no ratio and no goal.
                if (ratio == 0.0)
                    continue;
                // Per doubling of the history: ×4 against ×1 is two.
                const double goal = std::pow(kRatioGoal, std::log2(double(g_scales.at(i)) / g_scales.at(i - 1)) / 2.0);
                const bool met = ratio <= goal;
                std::printf("%s ×%d: ratio %.2f, goal ≤ %.2f: %s\n", name, g_scales.at(i), ratio, goal,
                            met ? "met" : "missed");
                status = met ? status : 1;
            }
            const auto largest = g_figures.find({name, g_scales.last()});
            if (largest == g_figures.end())
                continue;
            const OpeningFigures &at = largest->second;
            const bool met = at.guiCpuMs <= kGuiCpuGoalMs && at.longestStallMs <= kStallGoalMs;
            std::printf("%s ×%d: GUI CPU %.1f ms (goal ≤ %.0f), longest stall %.1f ms (goal ≤ %.0f): %s\n", name,
                        g_scales.last(), at.guiCpuMs, kGuiCpuGoalMs, at.longestStallMs, kStallGoalMs,
                        met ? "met" : "missed");
            status = met ? status : 1;
        }
        return status;
    });
}
