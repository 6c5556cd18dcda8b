// Loading and saving a large "My Recipes" workspace: 200 families of 10 versions,
// 25 lines each, through the recipe family file and the line identity repair.
#include "BenchWorkspace.h"
#include "catalog/IngredientKeyIndex.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "core/Ingredient.h"
#include "storage/RecipeFamilyFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// With ten versions in each family, one pass covers 200 × 10 = 2,000 versions, the item count
// behind the rates of the save, serialise and load benchmarks.
constexpr int kFamilies = 200;

void BM_SaveRecipeFamilies(benchmark::State &state)
{
    const QList<RecipeFamily> families = bench::makeWorkspace(kFamilies, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    // Each pass writes to the same path, so from the second on a file from the pass before is
    // already there.
    for (auto _ : state) {
        const OperationStatus status = saveRecipeFamiliesJson(path, families);
        benchmark::DoNotOptimize(status.ok);
    }
    state.SetItemsProcessed(state.iterations() * kFamilies * bench::kVersionsPerFamily);
}
BENCHMARK(BM_SaveRecipeFamilies)->Unit(benchmark::kMillisecond);

// Builds the document from the same workspace with no path involved, a figure to hold against the
// save's.
void BM_SerializeRecipeFamilies(benchmark::State &state)
{
    const QList<RecipeFamily> families = bench::makeWorkspace(kFamilies, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeRecipeFamiliesJson(families).size());
    state.SetItemsProcessed(state.iterations() * kFamilies * bench::kVersionsPerFamily);
}
BENCHMARK(BM_SerializeRecipeFamilies)->Unit(benchmark::kMillisecond);

void BM_LoadRecipeFamilies(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    // Written once, outside the timing; a failed write skips the benchmark, as there would be
    // nothing to read.
    if (!saveRecipeFamiliesJson(path, bench::makeWorkspace(kFamilies, true))) {
        state.SkipWithError("could not write the workspace file");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop so that each read starts from an empty list; freeing the
        // families read is timed too.
        QList<RecipeFamily> families;
        const OperationStatus status = loadRecipeFamiliesJson(path, families);
        benchmark::DoNotOptimize(status.ok);
        benchmark::DoNotOptimize(families.size());
    }
    state.SetItemsProcessed(state.iterations() * kFamilies * bench::kVersionsPerFamily);
}
BENCHMARK(BM_LoadRecipeFamilies)->Unit(benchmark::kMillisecond);

void BM_RepairWorkspaceLines(benchmark::State &state)
{
    const QList<Ingredient> catalog = bench::makeCatalog();
    const QList<RecipeFamily> workspace = bench::makeWorkspace(kFamilies, true);
    for (auto _ : state) {
        state.PauseTiming();
        QList<RecipeFamily> families = workspace;
        state.ResumeTiming();
        // One index per pass, built under the clock and shared by all 2,000 repair calls.
        const IngredientKeyIndex index(catalog);
        RecipeIngredientIndexRecoveryStats stats;
        // Walking by non-const reference detaches the implicitly shared list, so what the repair
        // writes stays out of `workspace` and the next pass meets unrepaired lines again.
        for (RecipeFamily &family : families) {
            for (RecipeVersion &version : family.versions)
                RecipeMath::resolveRecipeLineIdentities(version.items, catalog, index, &stats);
        }
        benchmark::DoNotOptimize(stats.total());
    }
    // Counted in lines here, not versions: 200 × 10 × 25 = 50,000 a pass.
    state.SetItemsProcessed(state.iterations() * kFamilies * bench::kVersionsPerFamily * bench::kLinesPerVersion);
}
BENCHMARK(BM_RepairWorkspaceLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
