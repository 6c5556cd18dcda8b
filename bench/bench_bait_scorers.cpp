// One full composition analysis of a boilie, a pop-up and a wafter against the
// built-in knowledge and catalog: cold (no cache) and answered from the insight
// cache. The pop-up and wafter are the showcase boilie mix under the other bait
// types, so the three differ only in the scorer that runs.
#include "BenchKnowledge.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_catalog;

const char *const kBaitTypes[] = {"boilie", "popup", "wafter"};
const BaitType kBaitTypeValues[] = {BaitType::Boilie, BaitType::Popup, BaitType::Wafter};

Recipe recipeOfType(qint64 type)
{
    Recipe recipe = showcaseEliteBalancedFishmeal();
    recipe.baitType = kBaitTypeValues[type];
    recipe.name = QStringLiteral("Bench %1").arg(QLatin1String(kBaitTypes[type]));
    return recipe;
}

void BM_ScoreCold(benchmark::State &state)
{
    const Recipe recipe = recipeOfType(state.range(0));
    const InsightConfig config = versionedConfig(&g_catalog);
    state.SetLabel(kBaitTypes[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

void BM_ScoreCached(benchmark::State &state)
{
    const Recipe recipe = recipeOfType(state.range(0));
    const InsightConfig config = versionedConfig(&g_catalog);
    state.SetLabel(kBaitTypes[state.range(0)]);
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}

void baitTypeArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"type"});
    for (int type = 0; type < 3; ++type)
        b->Arg(type);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ScoreCold)->Apply(baitTypeArgs);
BENCHMARK(BM_ScoreCached)->Apply(baitTypeArgs);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
