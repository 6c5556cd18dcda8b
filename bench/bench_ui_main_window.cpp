// What building the main window costs on the GUI thread once start-up has
// loaded a large user's data: the full shipped catalog, 200 recipe families,
// 300 inventory items and 500 batches. The window is built while the splash
// waits, so this is time the user watches. Under
// `valgrind --tool=callgrind --collect-atstart=no` only the constructions after the
// first are counted (the first pays the fonts and the style sheet's first parse).
// Pages built when first shown are measured apart, and so is the show after the splash.
#include "BenchWidgets.h"
#include "CallgrindWindow.h"
#include "BenchWorkspace.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SessionLoader.h"
#include "core/BatchRecord.h"
#include "core/InventoryItem.h"
#include "session/AppSession.h"
#include "ui/recipes/RecipesTab.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

struct LoadedData
{
    QTemporaryDir dir;
    AppSession session;

    LoadedData()
    {
        session.setDataDirectory(dir.path());
        session.loadAll();
        // Language and theme as start-up installs them: the widgets meet the style sheet.
        applySessionSettings(session);
        session.setRecipeFamilies(bench::makeWorkspace(200, false));
        QList<InventoryItem> items;
        for (int i = 0; i < 300 && i < session.catalog().size(); ++i) {
            InventoryItem item;
            item.ingredientIndex = i;
            item.ingredientId = session.catalog().at(i).id;
            item.quantity = 500.0 + i;
            items.append(item);
        }
        session.setInventoryItems(items);
        QList<BatchRecord> batches;
        for (int i = 0; i < 500; ++i) {
            BatchRecord batch;
            batch.recipeName = QStringLiteral("Batch recipe %1").arg(i);
            batches.append(batch);
        }
        session.setBatchHistory(batches);
        session.flushPending();
    }
};

void BM_MainWindowConstruction(benchmark::State &state)
{
    LoadedData data;
    CallgrindWindow counted(1);
    for (auto _ : state) {
        auto *window = counted.measure([&] { return new MainWindow(&data.session, nullptr, nullptr); });
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        // Deleted without closing: a close would save every file.
        delete window;
        state.ResumeTiming();
    }
    state.counters["catalogRows"] = double(data.session.catalog().size());
}
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMillisecond);

/** Times the first opening of a page that the window builds when it is first shown. */
template<typename OpenPage>
void measurePageFirstShow(benchmark::State &state, LoadedData &data, OpenPage openPage)
{
    CallgrindWindow counted(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto *window = new MainWindow(&data.session, nullptr, nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(counted.measure([&] { return openPage(window); }));
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

// The inventory area ("My Inventory" and "Price Intelligence") is built when it is first
// shown, not with the window: what that first opening costs over the 300 items.
void BM_InventoryAreaFirstShow(benchmark::State &state)
{
    LoadedData data;
    measurePageFirstShow(state, data, [](MainWindow *window) { return window->inventoryTab(); });
    state.counters["items"] = double(data.session.inventoryItems().size());
}
BENCHMARK(BM_InventoryAreaFirstShow)->Unit(benchmark::kMillisecond);

// The show after the splash has faded, up to the window being mapped. Start-up prepares
// the window while the splash waits: its first display (the recipe's analysis), its
// opening state and its layout at that size, off screen. "prepared" 0 is none of it, so
// the show does all of it before the window appears; 1 the first display alone, so the
// show still lays the window out; 2 what start-up does. The first start's size, as the
// data folder has no saved window state.
void BM_ShowAfterTheSplash(benchmark::State &state)
{
    const int prepared = int(state.range(0));
    LoadedData data;
    CallgrindWindow counted(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto *window = new MainWindow(&data.session, nullptr, nullptr);
        if (prepared == 1)
            window->recipesTab()->refreshAfterStartupHydration();
        else if (prepared == 2)
            window->prepareFirstShow();
        state.ResumeTiming();
        counted.measure([&] { window->finalShow(); });
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowAfterTheSplash)
    ->ArgName("prepared")
    ->DenseRange(0, 2)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// The settings page is built when it is first shown as well.
void BM_SettingsPageFirstShow(benchmark::State &state)
{
    LoadedData data;
    measurePageFirstShow(state, data, [](MainWindow *window) { return window->settingsTab(); });
}
BENCHMARK(BM_SettingsPageFirstShow)->Unit(benchmark::kMillisecond);

#if defined(__GLIBC__)
/** Bytes handed out by malloc in all arenas, mapped blocks included. */
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// What the window holds on the heap when it is first shown: built, with the shown
// recipe's first display (start-up's goal for the whole process is 80 MB resident at
// the window; the heap is the part the window's own data make). The first window of a
// process pays the style sheet and the fonts, so a second is measured.
void BM_MainWindowHeapAtFirstShow(benchmark::State &state)
{
    LoadedData data;
    delete new MainWindow(&data.session, nullptr, nullptr);
    double held = 0.0;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = heapInUse();
        auto *window = new MainWindow(&data.session, nullptr, nullptr);
        window->prepareFirstShow();
        held = heapInUse() - before;
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.counters["heldMB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_MainWindowHeapAtFirstShow)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
