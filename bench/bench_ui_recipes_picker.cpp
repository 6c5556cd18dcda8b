// The recipes tab's ingredient picker on the full built-in catalog: one keystroke
// in the Recipe Lab (the whole catalog) and in My Recipes (every ingredient in
// stock), when the list must be refilled (result cache miss, search texts built
// already), when the search texts are not built yet (first search after a catalog
// or language change), and when nothing changed (result cache hit).
#include "BenchCatalog.h"
#include "BenchKnowledge.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/inventory/InventoryItem.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

IngredientCatalog g_catalog;

} // namespace

/**
 * Reaches the tab's workspace and picker, which the benchmark drives without the header row. The tab
 * stands on a session that holds the catalog and stocks every one of its ingredients.
 */
class BenchRecipesTabPicker
{
public:
    explicit BenchRecipesTabPicker(RecipeWorkspace workspace)
    {
        m_session.setDataDirectory(m_dir.path());
        m_session.runLoadStep(AppSession::LoadStage::Finish);
        m_session.setCatalog(g_catalog);
        m_session.setInventoryItems(bench::stockOfEveryIngredient(g_catalog, 1000.0));
        m_workbench = std::make_unique<RecipeWorkbench>(&m_session);
        m_workbench->followSharedSnapshot();
        m_tab = std::make_unique<RecipesTab>(m_workbench.get(), nullptr);
        m_tab->workbench()->selection().setWorkspace(workspace);
    }

    RecipesTab &tab() { return *m_tab; }
    RecipeIngredientPicker &picker()
    {
        return *m_tab->findChild<RecipeIngredientPicker *>(QStringLiteral("recipesIngredientPicker"));
    }
    void forceRebuild() { picker().forceRebuild(); }
    /** The search a keystroke in the picker's field runs. */
    void search(const QString &query) { picker().filter(query); }
    int rows() const { return m_tab->findChild<QTableWidget *>(QStringLiteral("recipePickerTable"))->rowCount(); }

private:
    QTemporaryDir m_dir;
    AppSession m_session;
    /** Outlives the tab, as the window's does. */
    std::unique_ptr<RecipeWorkbench> m_workbench;
    std::unique_ptr<RecipesTab> m_tab;
};

namespace {

const QString kQueries[] = {QStringLiteral("kri"), QStringLiteral("krill")};

void BM_PickerMiss(benchmark::State &state)
{
    BenchRecipesTabPicker picker{RecipeWorkspace(state.range(0))};
    picker.picker().prewarmSearchTexts();
    int n = 0;
    for (auto _ : state)
        picker.search(kQueries[n++ % 2]);
    state.counters["rows"] = picker.rows();
}
BENCHMARK(BM_PickerMiss)->Arg(0)->Arg(1)->ArgName("lab")->Unit(benchmark::kMillisecond);

// No query: every ingredient is listed, so the table fill dominates.
void BM_PickerMissEmptyQuery(benchmark::State &state)
{
    BenchRecipesTabPicker picker{RecipeWorkspace(state.range(0))};
    picker.picker().prewarmSearchTexts();
    for (auto _ : state) {
        picker.forceRebuild();
        picker.search(QString());
    }
    state.counters["rows"] = picker.rows();
}
BENCHMARK(BM_PickerMissEmptyQuery)->Arg(0)->Arg(1)->ArgName("lab")->Unit(benchmark::kMillisecond);

void BM_PickerMissColdTexts(benchmark::State &state)
{
    BenchRecipesTabPicker picker{RecipeWorkspace(state.range(0))};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picker.tab().invalidateCatalogDependentCaches();
        state.ResumeTiming();
        picker.search(kQueries[n++ % 2]);
    }
    state.counters["rows"] = picker.rows();
}
BENCHMARK(BM_PickerMissColdTexts)->Arg(0)->Arg(1)->ArgName("lab")->Unit(benchmark::kMillisecond);

void BM_PickerHit(benchmark::State &state)
{
    BenchRecipesTabPicker picker{RecipeWorkspace(state.range(0))};
    picker.search(kQueries[0]);
    for (auto _ : state)
        picker.search(kQueries[0]);
    state.counters["rows"] = picker.rows();
}
BENCHMARK(BM_PickerHit)->Arg(0)->Arg(1)->ArgName("lab")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runWithBuiltInCatalog<QApplication>(argc, argv, &g_catalog);
}
