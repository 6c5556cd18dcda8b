// What the recipes tab's display refresh costs on the GUI thread for a
// 20-line recipe: an analysis that misses the analysis cache, a repeat of the
// same revision (the workbench hands out its kept state) and a revisit of
// earlier content after the revision moved on (the analysis cache answers). Each refresh runs the scheduled edit set:
// analysis, score, diagnosis rows, warnings, advice and findings. Beside it,
// the editor table rebuild and an amount typed into the table, which run on
// every keystroke that is committed and must never wait for the analysis.
// Under `valgrind --tool=callgrind --collect-atstart=no` the refresh after an
// amount edit is counted alone (see `CallgrindWindow`).
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "BenchWidgets.h"
#include "CallgrindWindow.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

class BenchRecipesTabRefresh
{
public:
    QTemporaryDir dir;
    AppSession session;
    /** Outlives the tab, as the window's does. */
    std::unique_ptr<RecipeWorkbench> workbench;
    std::unique_ptr<RecipesTab> tab;

    BenchRecipesTabRefresh()
    {
        session.setDataDirectory(dir.path());
        session.loadAll();
        AppSettings settings = session.settings();
        settings.showPrebuiltRecipes = false;
        session.setSettings(settings);
        workbench = std::make_unique<RecipeWorkbench>(&session);
        workbench->followSharedSnapshot();
        tab = std::make_unique<RecipesTab>(workbench.get(), nullptr);
        // The background advice would compete for the CPU; it is not what is timed here.
        tab->workbench()->setBindingAdviceWorker([](BindingAdviceRequest) { return BindingAdviceAsyncResult(); });
        tab->workbench()->setSolHardAdviceWorker([](SolHardAdviceRequest) { return SolHardAdviceAsyncResult(); });

        RecipeFamily family = tab->workbench()->guidedHost().newLabFamily(QStringLiteral("Bench boilie"), RecipeType::Boilie);
        RecipeVersion &version = family.versions.first();
        for (const Ingredient &ingredient : session.catalog()) {
            if (version.items.size() == 20)
                break;
            version.items.append(RecipeLine{-1, ingredient.name, RecipeLineType::Dry, 50.0, ingredient.id});
        }
        version.eggsPerKg = 8.0;
        // Installed without a signal: the tab is pointed at the row below.
        session.installMyRecipeFamilies({family});
        auto *list = tab->findChild<QTableWidget *>(QStringLiteral("recipeList"));
        list->setRowCount(1);
        list->setCurrentCell(0, 0);
    }

    const RecipeVersion &version() const { return session.myRecipeFamilies()[0].versions[0]; }
    /** Line `line` moved to `grams` in the stored recipe, unannounced; the caller bumps the revision. */
    void setGrams(int line, double grams)
    {
        RecipeVersion changed = version();
        changed.items[line].gramsPerKg = grams;
        session.storeRecipeVersion(AppSession::RecipeList::MyRecipes, 0, 0, changed, false);
    }
    void refresh() { tab->runRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("bench")); }
    void bumpRevision() { tab->workbench()->editor().bumpRevision(); }
    void clearAll() { tab->clearAllAnalysisCaches(QStringLiteral("bench")); }
    int analyses() const { return tab->workbench()->counters().analysisRuns; }
    void rebuildTable() { tab->refreshRecipeTable(false); }
    /** An amount committed in the table: the stored edit, the table rebuild and the batch totals. */
    void typeAmount(const QString &text)
    {
        QAbstractItemModel *lines = tab->findChild<QTableView *>(QStringLiteral("recipeTable"))->model();
        lines->setData(lines->index(0, 1), text);
    }
    /** Drops the analysis the edit scheduled, so no iteration pays for another's. */
    void dropPending() { tab->invalidatePendingRecipeRefresh(QStringLiteral("bench")); }
};

namespace {

void BM_RecipeRefreshMiss(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    double grams = 50.0;
    for (auto _ : state) {
        // New content each time, so neither the workbench nor the analysis cache has it.
        grams += 0.001;
        bench.setGrams(0, grams);
        bench.bumpRevision();
        bench.clearAll();
        bench.refresh();
    }
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeRefreshMiss)->Unit(benchmark::kMillisecond);

// What the user waits for after typing an amount: one line moved to a new
// value (so the analysis misses), the revision bumped as the edit does, and the
// scheduled refresh. The caches stay as a session leaves them.
void BM_RecipeRefreshAfterAmountEdit(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    bench.refresh();
    CallgrindWindow window;
    int step = 0;
    for (auto _ : state) {
        ++step;
        bench.setGrams(int(step % bench.version().items.size()), 50.0 + 0.001 * step);
        bench.bumpRevision();
        window.measure([&] { bench.refresh(); });
    }
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeRefreshAfterAmountEdit)->Unit(benchmark::kMillisecond);

void BM_RecipeRefreshCanonicalHit(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    bench.refresh();
    for (auto _ : state)
        bench.refresh();
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeRefreshCanonicalHit)->Unit(benchmark::kMillisecond);

void BM_RecipeRefreshContentHit(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    bench.refresh();
    for (auto _ : state) {
        // An undo or a reselection: the revision moved, the content did not.
        bench.bumpRevision();
        bench.refresh();
    }
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeRefreshContentHit)->Unit(benchmark::kMillisecond);

void BM_RecipeRefreshBatchTotals(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    for (auto _ : state)
        bench.tab->runRecipeDisplayRefresh(RefreshImmediateEdit, QStringLiteral("bench"));
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeRefreshBatchTotals)->Unit(benchmark::kMicrosecond);

void BM_RecipeTableRebuild(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    for (auto _ : state)
        bench.rebuildTable();
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeTableRebuild)->Unit(benchmark::kMicrosecond);

void BM_RecipeAmountEdit(benchmark::State &state)
{
    BenchRecipesTabRefresh bench;
    bench.rebuildTable();
    int step = 0;
    for (auto _ : state) {
        // Alternating amounts, so every edit changes the stored value.
        bench.typeAmount(QString::number(50 + (++step % 2)));
        state.PauseTiming();
        bench.dropPending();
        state.ResumeTiming();
    }
    state.counters["analyses"] = double(bench.analyses());
}
BENCHMARK(BM_RecipeAmountEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
