// What an autosave of a large "My Recipes" workspace costs the GUI thread: 1,000
// families of 10 versions with 25 lines each, on a 518-row catalog. The session's
// save takes a snapshot and hands it to the writer thread; the old synchronous
// save repaired, serialised and wrote on the calling thread.
#include "BenchMain.h"
#include "BenchWorkspace.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipeFamilyFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFamilies = 1000;

/** A session holding the large workspace, watched by its persistence manager. */
struct LargeSession
{
    QTemporaryDir dir;
    AppSession session;

    LargeSession()
    {
        session.setDataDirectory(dir.path());
        session.runLoadStep(AppSession::LoadStage::ConnectStores);
        session.runLoadStep(AppSession::LoadStage::Finish);
        session.setCatalog(bench::makeCatalog());
        session.setRecipeFamilies(bench::makeWorkspace(kFamilies, false));
        // Write the change now, so no debounce timer fires inside a measurement.
        session.flushPending();
    }
};

double threadCpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// GUI-thread time of one autosave through the session: the snapshot and the hand-over.
void BM_AutosaveGuiThreadSnapshot(benchmark::State &state)
{
    LargeSession large;
    PersistenceManager *manager = large.session.persistenceManager();
    double guiCpu_ms = 0;
    for (auto _ : state) {
        const double cpuBefore = threadCpu_ms();
        manager->saveRecipes();
        state.PauseTiming();
        // Blocks without using this thread's CPU, then runs the completion on it.
        manager->waitForPendingWrites();
        guiCpu_ms += threadCpu_ms() - cpuBefore;
        state.ResumeTiming();
    }
    // Everything the GUI thread spends on one save: the hand-over and the completion.
    state.counters["gui_cpu_per_save_ms"] = guiCpu_ms / double(state.iterations());
}
// Fixed iterations: the paused wait for the write would otherwise repeat thousands of times.
BENCHMARK(BM_AutosaveGuiThreadSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The GUI thread's event loop during a save: a 5 ms timer ticks while the writer
// works. Reported: the longest gap between ticks, which includes the machine's
// own scheduling delays on a busy host.
void BM_GuiEventLoopDuringAutosave(benchmark::State &state)
{
    LargeSession large;
    PersistenceManager *manager = large.session.persistenceManager();
    double longestGap_ms = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer clock;
        qint64 last_ns = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 now_ns = clock.nsecsElapsed();
            longestGap_ms = std::max(longestGap_ms, (now_ns - last_ns) / 1e6);
            last_ns = now_ns;
            if (!manager->hasWritesInFlight())
                loop.quit();
        });
        clock.start();
        manager->saveRecipes();
        tick.start();
        loop.exec();
    }
    state.counters["longest_tick_gap_ms"] = longestGap_ms;
}
BENCHMARK(BM_GuiEventLoopDuringAutosave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The synchronous save as it ran before: repair, serialise and write on the calling thread.
void BM_AutosaveGuiThreadSynchronous(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    const QList<Ingredient> catalog = bench::makeCatalog();
    const QList<RecipeFamily> workspace = bench::makeWorkspace(kFamilies, false);
    for (auto _ : state) {
        QList<RecipeFamily> families = workspace;
        const IngredientKeyIndex index(catalog);
        for (RecipeFamily &family : families) {
            for (RecipeVersion &version : family.versions)
                RecipeMath::resolveRecipeLineIdentities(version.items, catalog, index, nullptr);
        }
        const OperationStatus status = saveRecipeFamiliesJson(path, families, AppDataPaths::rollingCopiesKept);
        benchmark::DoNotOptimize(status.ok);
    }
}
BENCHMARK(BM_AutosaveGuiThreadSynchronous)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runCoreBenchmarks(argc, argv);
}
