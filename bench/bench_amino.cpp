// The amino stages of one analysis: the limiting analysis plus the free-amino
// signal of a 40-line recipe, and the on-demand hybrid comparison of the same
// recipe, against the built-in 518-row catalog and against a generated
// 1,500-row catalog (the built-in rows plus generated variants).
#include "BenchKnowledge.h"
#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/amino/AminoLimitingModel.h"
#include "analysis/amino/gen31/AminoGen31CoverageDimensions.h"
#include "analysis/amino/gen31/AminoGen31HybridRun.h"
#include "analysis/amino/gen31/AminoGen31ShadowCore.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/CatalogConstruction.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_builtIn;
IngredientCatalog g_large;

/** The built-in rows followed by generated variants up to `size` rows. */
IngredientCatalog generatedCatalog(const IngredientCatalog &base, int size)
{
    IngredientCatalog catalog = base;
    for (int n = 0; catalog.size() < size; ++n) {
        Ingredient row = base.at(n % base.size());
        row.id = QStringLiteral("gen_%1_%2").arg(n).arg(row.id);
        row.name = QStringLiteral("%1 lot %2").arg(row.name).arg(n);
        row.userAdded = true;
        catalog.append(row);
    }
    return catalog;
}

/**
 * 40 lines spread over the whole catalog: by id, by name only, by a legacy alias
 * and a few liquids; the last rows of a large catalog are the slowest to find by
 * a linear search.
 */
Recipe fortyLineRecipe(const IngredientCatalog &catalog)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Forty lines");
    const int step = int(catalog.size() / 40);
    for (int n = 0; n < 40; ++n) {
        const Ingredient &row = catalog.at(qMin<qsizetype>(catalog.size() - 1, qsizetype(n) * step + step / 2));
        RecipeLine line;
        line.type = row.form == RecipeLineType::Liquid ? RecipeLineType::Liquid : RecipeLineType::Dry;
        line.gramsPerKg = 25.0;
        if (n % 4 == 1)
            line.name = row.name; // name only
        else
            line.ingredientId = row.id;
        if (n == 7)
            line.ingredientId = QStringLiteral("cpsp_90_pre_digested_fishmeal");
        recipe.items.append(line);
    }
    return recipe;
}

void runStages(benchmark::State &state, const IngredientCatalog &catalog)
{
    InsightConfig config;
    config.catalog = &catalog;
    const Recipe recipe = fortyLineRecipe(catalog);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AminoLimitingModel::analyze(recipe, {}, config));
        benchmark::DoNotOptimize(AminoLimitingModel::freeAminoSignal(recipe, {}, config));
    }
    state.SetLabel(QStringLiteral("%1 rows").arg(catalog.size()).toStdString());
}

void BM_AminoStages518(benchmark::State &state)
{
    runStages(state, g_builtIn);
}
BENCHMARK(BM_AminoStages518)->Unit(benchmark::kMicrosecond);

void BM_AminoStages1500(benchmark::State &state)
{
    runStages(state, g_large);
}
BENCHMARK(BM_AminoStages1500)->Unit(benchmark::kMicrosecond);

/**
 * The two evidence phases of the on-demand hybrid amino run on the same recipe:
 * per-line profile resolution, canonical texts, merge and order, twice.
 */
void runHybridPhases(benchmark::State &state, const IngredientCatalog &catalog)
{
    InsightConfig config;
    config.catalog = &catalog;
    const Recipe recipe = fortyLineRecipe(catalog);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AminoGen31::computeShadowCore(recipe, {}, config, nullptr));
        benchmark::DoNotOptimize(AminoGen31::computeCoverageDimensions(recipe, {}, config));
    }
    state.SetLabel(QStringLiteral("%1 rows").arg(catalog.size()).toStdString());
}

void BM_HybridEvidencePhases518(benchmark::State &state)
{
    runHybridPhases(state, g_builtIn);
}
BENCHMARK(BM_HybridEvidencePhases518)->Unit(benchmark::kMicrosecond);

void BM_HybridEvidencePhases1500(benchmark::State &state)
{
    runHybridPhases(state, g_large);
}
BENCHMARK(BM_HybridEvidencePhases1500)->Unit(benchmark::kMicrosecond);

/**
 * The whole on-demand comparison: the hybrid run (both evidence phases, protein
 * basis, unknown roles, groups, ranking, fingerprint) and the display record
 * beside the authoritative result, which is computed once outside the loop.
 */
void runHybridDiagnostic(benchmark::State &state, const IngredientCatalog &catalog)
{
    InsightConfig config;
    config.catalog = &catalog;
    const Recipe recipe = fortyLineRecipe(catalog);
    const AminoLimitingResult current = AminoLimitingModel::analyze(recipe, {}, config);
    for (auto _ : state)
        benchmark::DoNotOptimize(AminoGen31::shadowDiagnosticForRecipe(current, recipe, {}, config));
    state.SetLabel(QStringLiteral("%1 rows").arg(catalog.size()).toStdString());
}

void BM_HybridDiagnostic518(benchmark::State &state)
{
    runHybridDiagnostic(state, g_builtIn);
}
BENCHMARK(BM_HybridDiagnostic518)->Unit(benchmark::kMicrosecond);

void BM_HybridDiagnostic1500(benchmark::State &state)
{
    runHybridDiagnostic(state, g_large);
}
BENCHMARK(BM_HybridDiagnostic1500)->Unit(benchmark::kMicrosecond);

/** What a catalog change costs once: building the key index. */
void BM_KeyIndexBuild1500(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AminoCatalogIndex(g_large));
}
BENCHMARK(BM_KeyIndexBuild1500)->Unit(benchmark::kMicrosecond);

/** What every analysis pays to confirm the shared index still fits the catalog. */
void BM_KeyIndexCheck1500(benchmark::State &state)
{
    AminoCatalogIndex::forCatalog(g_large);
    for (auto _ : state)
        benchmark::DoNotOptimize(AminoCatalogIndex::forCatalog(g_large));
}
BENCHMARK(BM_KeyIndexCheck1500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalog(&g_builtIn))
        return 1;
    g_large = generatedCatalog(g_builtIn, 1500);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
