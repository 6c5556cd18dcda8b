// What building the main window costs on the GUI thread once start-up has
// loaded a large user's data: the full shipped catalog, 200 recipe families,
// 300 inventory items and 500 batches. The window is built while the splash
// waits, so this is time the user watches. Under
// `valgrind --tool=callgrind --collect-atstart=no` only the constructions after the
// first are counted (the first pays the fonts and the style sheet's first parse).
// Pages built when first shown are measured apart, and so is the show after the splash.
#include "BenchSettle.h"
#include "BenchWidgets.h"
#include "BenchWindowSession.h"
#include "CallgrindWindow.h"
#include "BenchWorkspace.h"
#include "app/ui/MainWindow.h"
#include "core/production/BatchRecord.h"
#include "core/inventory/InventoryItem.h"
#include "session/AppSession.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/settings/SettingsTab.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <ctime>

namespace {

using bench::cpuMs;
using bench::FirstShowBoxCloser;
using bench::kBeforeMeasuringQuietMs;
using bench::kSwitchQuietMs;
using bench::settle;
using bench::settleFor;

struct LoadedData
{
    QTemporaryDir dir;
    AppSession session;

    LoadedData()
    {
        bench::loadSessionForWindow(session, dir.path());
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

/** A window over `data` shown as start-up shows it: prepared behind the splash, then mapped. */
MainWindow *shownWindow(LoadedData &data)
{
    auto *window = new MainWindow(&data.session, nullptr, nullptr);
    window->prepareFirstShow();
    window->finalShow();
    return window;
}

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
// the window while the splash waits: its first display (the recipe's analysis, drawn by
// the recipes page when the last load step ends), its opening state and its layout at that
// size, off screen. "prepared" 0 is none of it, so the show does all of it before the
// window appears; 1 the first display alone, so the show still lays the window out; 2 what
// start-up does. The first start's size, as the data folder has no saved window state.
void BM_ShowAfterTheSplash(benchmark::State &state)
{
    const int prepared = int(state.range(0));
    LoadedData data;
    CallgrindWindow counted(1);
    for (auto _ : state) {
        state.PauseTiming();
        auto *window = new MainWindow(&data.session, nullptr, nullptr);
        if (prepared >= 1)
            data.session.runLoadStep(AppSession::LoadStage::Finish);
        if (prepared == 2)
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

/**
 * A tab opened in code, as keyboard navigation or another tab asking for it does: its
 * first opening (range 1 = 0) or, the tab opened once and another shown between, its
 * showing again (range 1 = 1). Every step before it settles until the window is past
 * all it set off, so the counters hold the measured switch alone: the CPU of the GUI
 * thread and of the whole process until the tab has settled (its thread idle for
 * 250 ms). The wall time of the iteration includes the settling and means nothing.
 * With range 2 = 0 the fade between the tabs is stopped as it starts (the snapshot
 * of the page left is still taken): the difference to 1 is what the fade's frames cost.
 */
void BM_TabOpened(benchmark::State &state)
{
    const int tab = int(state.range(0));
    const bool again = state.range(1) != 0;
    const bool fade = state.range(2) != 0;
    LoadedData data;
    FirstShowBoxCloser boxCloser;
    double guiMs = 0.0;
    double processMs = 0.0;
    int widgets = 0;
    int insightsRefreshes = 0;
    // Every iteration builds a new window, so none is a warm-up to skip.
    CallgrindWindow counted(0);
    for (auto _ : state) {
        state.PauseTiming();
        MainWindow *window = shownWindow(data);
        const int other = tab == MainWindow::AboutTab ? MainWindow::RecipesTab : MainWindow::AboutTab;
        window->tabs()->setCurrentIndex(other);
        settle(kBeforeMeasuringQuietMs);
        if (again) {
            window->tabs()->setCurrentIndex(tab);
            settle(kBeforeMeasuringQuietMs);
            window->tabs()->setCurrentIndex(other);
            settle(kBeforeMeasuringQuietMs);
        }
        if (!fade)
            QObject::connect(window, &MainWindow::tabFadeStarted, window, [window] { window->stopTabTransition(); });
        state.ResumeTiming();
        // Only a page already built is asked: asking builds it.
        const bool countRefreshes = again && tab == MainWindow::InsightsTab;
        const int insightsRefreshes0 = countRefreshes ? window->insightsTab()->workbench()->refreshCount() : 0;
        const double gui0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        counted.measure([&] {
            window->tabs()->setCurrentIndex(tab);
            settle(kSwitchQuietMs);
        });
        guiMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0;
        processMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0;
        widgets = int(window->tabs()->widget(tab)->findChildren<QWidget *>().size());
        if (countRefreshes)
            insightsRefreshes = window->insightsTab()->workbench()->refreshCount() - insightsRefreshes0;
        state.PauseTiming();
        window->hide();
        delete window;
        state.ResumeTiming();
    }
    state.counters["guiCpuMs"] = guiMs;
    state.counters["processCpuMs"] = processMs;
    state.counters["widgets"] = widgets;
    state.counters["insightsRefreshes"] = insightsRefreshes;
}
BENCHMARK(BM_TabOpened)
    ->ArgNames({"tab", "again", "fade"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, MainWindow::TabCount - 1, 1), {0, 1}, {1, 0}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/**
 * An amount typed into the shown recipe's first line and confirmed, as the user does
 * after the window has settled on the recipes tab: how long until the window's thread
 * is idle again ("idleMs": the edit's debounce, the analysis, the display and what
 * they set off), and the CPU of that thread and of the whole process meanwhile. A
 * 5 ms probe samples the thread's CPU; a slice in which the thread used more than
 * 1 ms is busy, and the edit is idle from the end of the last busy slice.
 */
void BM_AmountEditUntilIdle(benchmark::State &state)
{
    LoadedData data;
    FirstShowBoxCloser boxCloser;
    MainWindow *window = shownWindow(data);
    window->tabs()->setCurrentIndex(MainWindow::RecipesTab);
    settleFor(800);
    // The boxes are gone; the closer's ticks would count as the window's own work.
    boxCloser.timer.stop();
    QAbstractItemModel *lines = window->recipesTab()->findChild<QTableView *>(QStringLiteral("recipeTable"))->model();
    CallgrindWindow counted(1);
    int step = 0;
    double idleMs = 0.0;
    double guiMs = 0.0;
    double processMs = 0.0;
    for (auto _ : state) {
        ++step;
        QElapsedTimer clock;
        double lastBusyMs = 0.0;
        double previousCpuMs = 0.0;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const double now = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            if (now - previousCpuMs > 1.0)
                lastBusyMs = double(clock.nsecsElapsed()) / 1.0e6;
            previousCpuMs = now;
        });
        const double gui0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        clock.start();
        counted.measure([&] {
            // Alternating amounts, so every edit changes the stored value.
            lines->setData(lines->index(0, 1), QString::number(50 + step % 2));
            lastBusyMs = double(clock.nsecsElapsed()) / 1.0e6;
            previousCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            probe.start();
            settleFor(1000);
        });
        probe.stop();
        idleMs = lastBusyMs;
        guiMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0;
        processMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0;
    }
    state.counters["idleMs"] = idleMs;
    state.counters["guiCpuMs"] = guiMs;
    state.counters["processCpuMs"] = processMs;
    window->hide();
    delete window;
}
BENCHMARK(BM_AmountEditUntilIdle)->Iterations(4)->Unit(benchmark::kMillisecond);

/** The settings page's theme list: the one that offers the gold theme. */
QComboBox *themeList(MainWindow *window)
{
    const QList<QComboBox *> lists = window->settingsTab()->findChildren<QComboBox *>();
    for (QComboBox *list : lists) {
        if (list->findData(QStringLiteral("qvn_gold")) >= 0)
            return list;
    }
    return nullptr;
}

/**
 * A theme picked in the settings page, as the user does, with every page opened once
 * before (a working session's window): the window thread's CPU until it has settled
 * ("guiCpuMs": the new sheet and palette, what the pages do on the change, the repaint).
 * The figure moves with the machine's load, so it is also given against what no theme
 * change can avoid, measured in the same iteration over the same widgets: every widget
 * matched once against the new sheet and repainted ("onePolishMs", "perPolish" the ratio).
 * The themes are taken in turn, so every change is a real one.
 */
void BM_ThemeChange(benchmark::State &state)
{
    LoadedData data;
    FirstShowBoxCloser boxCloser;
    MainWindow *window = shownWindow(data);
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        window->tabs()->setCurrentIndex(tab);
        settleFor(300);
    }
    // The list is on the settings page: that page is the one on screen as the theme changes.
    window->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    settle(kBeforeMeasuringQuietMs);
    boxCloser.timer.stop();
    QComboBox *list = themeList(window);
    if (!list) {
        state.SkipWithError("no theme list on the settings page");
        delete window;
        return;
    }
    CallgrindWindow counted(1);
    double guiMs = 0.0;
    double onePolishMs = 0.0;
    for (auto _ : state) {
        const int next = (list->currentIndex() + 1) % list->count();
        const double gui0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        counted.measure([&] {
            list->setCurrentIndex(next);
            settle(kSwitchQuietMs);
        });
        guiMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui0;
        state.PauseTiming();
        settle(kBeforeMeasuringQuietMs);
        const double polish0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        for (QWidget *widget : QApplication::allWidgets()) {
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            widget->update();
        }
        settle(kSwitchQuietMs);
        onePolishMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - polish0;
        state.ResumeTiming();
    }
    state.counters["guiCpuMs"] = guiMs;
    state.counters["onePolishMs"] = onePolishMs;
    state.counters["perPolish"] = onePolishMs > 0.0 ? guiMs / onePolishMs : 0.0;
    state.counters["widgets"] = double(QApplication::allWidgets().size());
    window->hide();
    delete window;
}
BENCHMARK(BM_ThemeChange)->Iterations(6)->Unit(benchmark::kMillisecond);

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
