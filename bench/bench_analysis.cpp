// One full composition analysis against the built-in knowledge: cold (no
// cache) and answered from the insight cache, for 5, 25 and 60 lines on the
// built-in 518-row catalog and on a generated 2,000-row catalog. Every
// analysis carries the relationship evaluation, functional systems and
// explainability report; the hook-bait runs add the release evidence chain a
// wafter or pop-up gets on both roads.
#include "BenchKnowledge.h"
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_builtIn;
IngredientCatalog g_large;

/** The built-in rows followed by renamed copies up to `rows` rows. */
IngredientCatalog largeCatalog(const IngredientCatalog &builtIn, int rows)
{
    IngredientCatalog catalog = builtIn;
    catalog.reserve(rows);
    for (int i = 0; catalog.size() < rows; ++i) {
        Ingredient copy = builtIn.at(i % builtIn.size());
        copy.id = QStringLiteral("bench_row_%1").arg(i);
        copy.name = copy.name + QStringLiteral(" variant %1").arg(i);
        catalog.append(copy);
    }
    return catalog;
}


InsightConfig benchConfig(qint64 catalogRows)
{
    const bool large = catalogRows > g_builtIn.size();
    return versionedConfig(large ? &g_large : &g_builtIn, large ? 2 : 1);
}

void BM_AnalyzeCold(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    const InsightConfig config = benchConfig(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

// Every iteration sees a new catalog revision: the catalog is prepared again
// and no line identity is remembered, the cost of the first analysis after an
// edit of the catalog.
void BM_AnalyzeAfterCatalogChange(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    InsightConfig config = benchConfig(state.range(1));
    for (auto _ : state) {
        ++config.catalogRevision;
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
    }
}

void BM_AnalyzeCached(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_builtIn, int(state.range(0)));
    const InsightConfig config = benchConfig(state.range(1));
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}

/** The showcase lines analysed as a wafter (1) or pop-up (2). */
Recipe hookbaitRecipe(int lines, int baitType)
{
    Recipe recipe = showcaseRecipeWithLines(g_builtIn, lines);
    recipe.baitType = baitType == 2 ? QStringLiteral("popup") : QStringLiteral("wafter");
    return recipe;
}

void BM_AnalyzeHookbaitCold(benchmark::State &state)
{
    const Recipe recipe = hookbaitRecipe(int(state.range(0)), int(state.range(1)));
    const InsightConfig config = benchConfig(g_builtIn.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

void BM_AnalyzeHookbaitCached(benchmark::State &state)
{
    const Recipe recipe = hookbaitRecipe(int(state.range(0)), int(state.range(1)));
    const InsightConfig config = benchConfig(g_builtIn.size());
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}

void hookbaitArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "bait"});
    for (int bait : {1, 2})
        for (int lines : {5, 25})
            b->Args({lines, bait});
    b->Unit(benchmark::kMicrosecond);
}

void lineAndRowArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines", "rows"});
    for (int rows : {518, 2000})
        for (int lines : {5, 25, 60})
            b->Args({lines, rows});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_AnalyzeCold)->Apply(lineAndRowArgs);
BENCHMARK(BM_AnalyzeAfterCatalogChange)->Apply(lineAndRowArgs);
BENCHMARK(BM_AnalyzeCached)->Apply(lineAndRowArgs);
BENCHMARK(BM_AnalyzeHookbaitCold)->Apply(hookbaitArgs);
BENCHMARK(BM_AnalyzeHookbaitCached)->Apply(hookbaitArgs);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalogAndKnowledge(&g_builtIn))
        return 1;
    g_large = largeCatalog(g_builtIn, 2000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
