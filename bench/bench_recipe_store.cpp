// Loading and saving a large "My Recipes" workspace: 200 families of 10 versions,
// 25 lines each, through the recipe family file and the line identity repair.
#include "catalog/IngredientKeyIndex.h"
#include "analysis/RecipeLineIdentity.h"
#include "core/Ingredient.h"
#include "storage/RecipeFamilyFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFamilies = 200;
constexpr int kVersions = 10;
constexpr int kLines = 25;
constexpr int kCatalogRows = 518;

QList<Ingredient> makeCatalog()
{
    QList<Ingredient> catalog;
    for (int i = 0; i < kCatalogRows; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ingredient_%1").arg(i);
        ingredient.name = QStringLiteral("Ingredient %1").arg(i);
        ingredient.tab = i % 3 == 0 ? QStringLiteral("liquid") : QStringLiteral("dry");
        catalog.append(ingredient);
    }
    return catalog;
}

QList<RecipeFamily> makeWorkspace()
{
    QList<RecipeFamily> families;
    for (int f = 0; f < kFamilies; ++f) {
        RecipeFamily family;
        family.familyName = QStringLiteral("Family %1").arg(f);
        family.type = static_cast<RecipeType>(f % 3);
        for (int v = 0; v < kVersions; ++v) {
            RecipeVersion version;
            version.versionNumber = v + 1;
            version.name = family.familyName;
            version.notes = QStringLiteral("Roll at 18 mm, boil 90 s.");
            version.eggsPerKg = 6;
            version.mlPerEgg = 55;
            version.createdAt = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC).addDays(v);
            version.analyticalCoverage.hasCoverage = true;
            for (int l = 0; l < kLines; ++l) {
                // Every seventh line points at a stale position, as after a catalog change.
                const int row = (f * 31 + v * 7 + l * 13) % kCatalogRows;
                version.items.append(RecipeLine{l % 7 == 0 ? (row + 1) % kCatalogRows : row,
                                                QStringLiteral("Ingredient %1").arg(row),
                                                QStringLiteral("dry"), 40.0,
                                                QStringLiteral("ingredient_%1").arg(row)});
            }
            family.versions.append(version);
        }
        family.ensureValidIds();
        family.normalizeActiveVersion();
        families.append(family);
    }
    return families;
}

void BM_SaveRecipeFamilies(benchmark::State &state)
{
    const QList<RecipeFamily> families = makeWorkspace();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    for (auto _ : state) {
        const OperationStatus status = saveRecipeFamiliesJson(path, families);
        benchmark::DoNotOptimize(status.ok);
    }
    state.SetItemsProcessed(state.iterations() * kFamilies * kVersions);
}
BENCHMARK(BM_SaveRecipeFamilies)->Unit(benchmark::kMillisecond);

void BM_SerializeRecipeFamilies(benchmark::State &state)
{
    const QList<RecipeFamily> families = makeWorkspace();
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeRecipeFamiliesJson(families).size());
    state.SetItemsProcessed(state.iterations() * kFamilies * kVersions);
}
BENCHMARK(BM_SerializeRecipeFamilies)->Unit(benchmark::kMillisecond);

void BM_LoadRecipeFamilies(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_autosave.json"));
    if (!saveRecipeFamiliesJson(path, makeWorkspace())) {
        state.SkipWithError("could not write the workspace file");
        return;
    }
    for (auto _ : state) {
        QList<RecipeFamily> families;
        const OperationStatus status = loadRecipeFamiliesJson(path, families);
        benchmark::DoNotOptimize(status.ok);
        benchmark::DoNotOptimize(families.size());
    }
    state.SetItemsProcessed(state.iterations() * kFamilies * kVersions);
}
BENCHMARK(BM_LoadRecipeFamilies)->Unit(benchmark::kMillisecond);

void BM_RepairWorkspaceLines(benchmark::State &state)
{
    const QList<Ingredient> catalog = makeCatalog();
    const QList<RecipeFamily> workspace = makeWorkspace();
    for (auto _ : state) {
        state.PauseTiming();
        QList<RecipeFamily> families = workspace;
        state.ResumeTiming();
        const IngredientKeyIndex index(catalog);
        RecipeIngredientIndexRecoveryStats stats;
        for (RecipeFamily &family : families) {
            for (RecipeVersion &version : family.versions)
                RecipeMath::resolveRecipeLineIdentities(version.items, catalog, index, &stats);
        }
        benchmark::DoNotOptimize(stats.total());
    }
    state.SetItemsProcessed(state.iterations() * kFamilies * kVersions * kLines);
}
BENCHMARK(BM_RepairWorkspaceLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
