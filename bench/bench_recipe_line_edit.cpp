// One amount typed into a recipe line, with what makes the edit complete: the
// command, its stamps (costs and calculation time for the new lines) and the
// announcement that saves the workspace. Both workspaces hold `versions` active
// versions (one family of 25 lines each over a stocked catalog), ×1 and ×20 in
// one run. The edit changes one version: stamping every active version of both
// workspaces grows with the recipes the user has (ratio ≈20), stamping what the
// edit touched keeps it flat.
//
//   bench_recipe_line_edit
//
// Goal: the ratio from ×1 to ×20 at most kRatioGoal; the program exits with 1
// when it misses it.
#include "BenchRatios.h"
#include "BenchWorkspace.h"
#include "core/inventory/InventoryItem.h"
#include "session/AppSession.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Flat is 1; the edit's own work over one version does not grow, so 2 leaves room for
// the noise of a shared machine and the list copies that are linear but tiny.
constexpr double kRatioGoal = 2.0;
constexpr int kSizes[] = {1, 20};

/** `families` families of one active version each (the last of `makeWorkspace`'s ten). */
QList<RecipeFamily> activeVersionsOnly(int families)
{
    QList<RecipeFamily> workspace = bench::makeWorkspace(families, false);
    for (RecipeFamily &family : workspace) {
        RecipeVersion version = family.versions.constLast();
        version.isActive = true;
        family.versions = {version};
        family.activeVersionIndex = 0;
    }
    return workspace;
}

void BM_LineAmountEdit(benchmark::State &state, int versions)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    AppSession session;
    session.setDataDirectory(dir.path());
    // The workspace's lines are all dry: so is every ingredient, or a third of the lines stand on no row.
    QList<Ingredient> catalog = bench::makeCatalog();
    for (Ingredient &ingredient : catalog)
        ingredient.form = RecipeLineType::Dry;
    session.setCatalog(catalog);
    QList<InventoryItem> stock;
    for (int i = 0; i < catalog.size(); ++i) {
        InventoryItem item;
        item.ingredientIndex = i;
        item.ingredientId = catalog.at(i).id;
        item.quantity = 5000.0;
        item.costPerUnit = 0.002 + 0.00001 * i;
        item.unit = QStringLiteral("g");
        stock.append(item);
    }
    session.setInventoryItems(stock);
    session.installMyRecipeFamilies(activeVersionsOnly(versions));
    session.installRecipeLabFamilies(activeVersionsOnly(versions));

    RecipeWorkbench workbench(&session);
    RecipeWorkspaceSelection &selection = workbench.selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    selection.selectFamily(0);
    selection.selectVersion(-1);

    // Stamped only when every line stands on a row: without them the edit would skip its stamps.
    if (workbench.inventoryRows().size() != catalog.size() || !workbench.stamps().setLineAmount(3, 41.0).ok
        || session.myRecipeFamilies().at(0).versions.at(0).lastCalculatedAtUtc.isEmpty()) {
        state.SkipWithError("the edited version was not stamped");
        return;
    }

    double grams = 40.0;
    for (auto _ : state) {
        grams = grams >= 60.0 ? 40.0 : grams + 0.5;
        const OperationStatus status = workbench.stamps().setLineAmount(3, grams);
        if (!status.ok) {
            state.SkipWithError("the edit was refused");
            return;
        }
        benchmark::DoNotOptimize(status.ok);
    }
    state.counters["versions"] = 2.0 * versions;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (int size : kSizes)
        benchmark::RegisterBenchmark(("BM_LineAmountEdit/versions:" + std::to_string(size)).c_str(), BM_LineAmountEdit,
                                     size)
            ->Unit(benchmark::kMicrosecond);
    bench::RatioReporter reporter("versions");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("µs");
    benchmark::Shutdown();
    const double ratio = reporter.ratioAt("BM_LineAmountEdit", kSizes[1]);
    // Left out by --benchmark_filter: no ratio and no goal.
    if (ratio == 0.0)
        return 0;
    const bool met = ratio <= kRatioGoal;
    std::printf("BM_LineAmountEdit ×%d: ratio %.2f, goal ≤ %.2f: %s\n", kSizes[1], ratio, kRatioGoal,
                met ? "met" : "missed");
    return met ? 0 : 1;
}
