// One full composition analysis of each showcase recipe against the built-in
// catalog and knowledge: cold (no cache) and answered from the insight cache.
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_catalog;

InsightConfig benchConfig()
{
    InsightConfig config;
    config.catalog = &g_catalog;
    return config;
}

void BM_AnalyzeCold(benchmark::State &state)
{
    const Recipe recipe = ShowcaseRecipes().at(state.range(0));
    const InsightConfig config = benchConfig();
    state.SetLabel(recipe.name.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}
BENCHMARK(BM_AnalyzeCold)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_AnalyzeCached(benchmark::State &state)
{
    const Recipe recipe = ShowcaseRecipes().at(state.range(0));
    const InsightConfig config = benchConfig();
    state.SetLabel(recipe.name.toStdString());
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}
BENCHMARK(BM_AnalyzeCached)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString intelligence =
        QDir(QStringLiteral(QVN_BUILD_DATA_DIR)).filePath(QStringLiteral("ingredient_intelligence.json"));
    QString error;
    if (!loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), intelligence, &g_catalog,
                                 &error)) {
        std::fprintf(stderr, "catalog: %s\n", qPrintable(error));
        return 1;
    }
    // Published as the application does at start-up, so every analysis pins it.
    if (!SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::loadFromFile(intelligence, &error))) {
        std::fprintf(stderr, "knowledge: %s\n", qPrintable(error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
