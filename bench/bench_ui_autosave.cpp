// What an autosave of a large "My Recipes" workspace costs the GUI thread in
// the running program: the session loaded with the shipped catalog and 1,000
// families of 10 versions × 25 lines, the main window built over it, and each
// save following an edit made the way the recipes tab makes it (in place, then
// announced). The session-only figures are in bench_session_autosave.
#include "BenchWidgets.h"
#include "BenchWorkspace.h"
#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFamilies = 1000;

double threadCpu_ms()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/** The program after start-up: a loaded session with the large workspace and its main window. */
struct RunningProgram
{
    QTemporaryDir dir;
    AppSession session;
    std::unique_ptr<MainWindow> window;
    int edits = 0;

    explicit RunningProgram(bool staleLines)
    {
        session.setDataDirectory(dir.path());
        session.loadAll();
        session.setRecipeFamilies(bench::makeWorkspace(kFamilies, staleLines));
        session.flushPending();
        window = std::make_unique<MainWindow>(&session, nullptr, nullptr);
        // Deleted without closing: a close would write every file.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Work the window defers after it is built (the picker's search texts) is done
        // before anything is measured.
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
        session.flushPending();
    }

    /** One amount changed in place in a family's active version, as the recipes tab edits. */
    void edit()
    {
        const QList<RecipeFamily> &families = session.myRecipeFamilies();
        const int familyIndex = (edits * 37) % int(families.size());
        const RecipeFamily &family = families[familyIndex];
        RecipeVersion version = family.versions[family.activeVersionIndex];
        version.items[edits % int(version.items.size())].gramsPerKg += 0.5;
        ++edits;
        session.storeRecipeVersion(AppSession::RecipeList::MyRecipes, familyIndex, family.activeVersionIndex, version,
                                   true);
    }
};

// GUI-thread CPU of one save after an edit: what the debounce's timeout runs,
// the hand-over to the writer and the completion delivered back.
void runSaveAfterEdit(benchmark::State &state, bool staleLines)
{
    RunningProgram program(staleLines);
    PersistenceManager *manager = program.session.persistenceManager();
    double guiCpu_ms = 0;
    double worst_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.edit();
        state.ResumeTiming();
        const double cpuBefore = threadCpu_ms();
        manager->saveRecipes();
        state.PauseTiming();
        const double handOver_ms = threadCpu_ms() - cpuBefore;
        // Blocks without using this thread's CPU, then runs the completion on it.
        const double waitStart = threadCpu_ms();
        manager->waitForPendingWrites();
        const double completion_ms = threadCpu_ms() - waitStart;
        guiCpu_ms += handOver_ms + completion_ms;
        worst_ms = std::max(worst_ms, std::max(handOver_ms, completion_ms));
        state.ResumeTiming();
    }
    state.counters["gui_cpu_per_save_ms"] = guiCpu_ms / double(state.iterations());
    state.counters["longest_gui_step_ms"] = worst_ms;
}

void BM_RealAutosaveGuiThread(benchmark::State &state)
{
    runSaveAfterEdit(state, false);
}
BENCHMARK(BM_RealAutosaveGuiThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// As above with a line in seven pointing at a stale catalog row, which the save
// repairs.
void BM_RealAutosaveGuiThreadStaleLines(benchmark::State &state)
{
    runSaveAfterEdit(state, true);
}
BENCHMARK(BM_RealAutosaveGuiThreadStaleLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The event loop while an edit is saved the way the program saves it: the
// debounce runs out, the writer works, the completion arrives. A 5 ms timer
// ticks throughout. Reported: the longest gap between its ticks, which on a busy
// host includes time the thread waited for a core, and the most CPU the GUI
// thread spent between two ticks, which is the stall the program itself causes.
void BM_RealAutosaveLongestStall(benchmark::State &state)
{
    RunningProgram program(false);
    PersistenceManager *manager = program.session.persistenceManager();
    manager->setAutosaveDelay(std::chrono::milliseconds(20));
    double longestGap_ms = 0;
    double longestBusy_ms = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer clock;
        qint64 last_ns = 0;
        double lastCpu_ms = threadCpu_ms();
        bool started = false;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 now_ns = clock.nsecsElapsed();
            const double cpu_ms = threadCpu_ms();
            longestGap_ms = std::max(longestGap_ms, (now_ns - last_ns) / 1e6);
            longestBusy_ms = std::max(longestBusy_ms, cpu_ms - lastCpu_ms);
            last_ns = now_ns;
            lastCpu_ms = cpu_ms;
            started = started || manager->hasWritesInFlight();
            if (started && !manager->hasWritesInFlight() && !manager->hasPendingSaves())
                loop.quit();
        });
        clock.start();
        program.edit();
        tick.start();
        loop.exec();
    }
    state.counters["longest_tick_gap_ms"] = longestGap_ms;
    state.counters["longest_gui_busy_ms"] = longestBusy_ms;
}
BENCHMARK(BM_RealAutosaveLongestStall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
