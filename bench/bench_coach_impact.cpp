// The recipe coach built from each showcase analysis (what the insights view
// does after every analysis of the selected recipe), and the impact dialog's
// default step series (2.5, 5, 10 and 20 g/kg of the first line), which costs
// nine full analyses, next to one analysis for scale.
#include "BenchKnowledge.h"
#include "advisor/ControlledImpactRunners.h"
#include "advisor/RecipeCoachOpportunities.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times the coach, the step series and one analysis on the showcase recipes. main fills the
// globals in a fixed order before any benchmark runs: catalog and knowledge first, then the
// recipes, then one insight per recipe. Each benchmark takes range(0) as an index into these lists
// and only reads them, so setup work stays out of the timings.
IngredientCatalog g_catalog;
QList<Recipe> g_recipes;
QList<RecipeCompositionInsight> g_insights;

void BM_BuildOpportunities(benchmark::State &state)
{
    const RecipeCompositionInsight &insight = g_insights.at(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeCoach::buildOpportunities(insight, RecipeCoachGoal::MaximumAttraction));
    // Built once more after the timed loop, so counting the opportunities adds nothing to the
    // measured time.
    state.counters["opportunities"] =
        double(RecipeCoach::buildOpportunities(insight, RecipeCoachGoal::MaximumAttraction).opportunities.size());
}

void BM_DefaultStepSeries(benchmark::State &state)
{
    // The recipe needs at least one line, because first() must not be called on an empty list.
    const Recipe &recipe = g_recipes.at(int(state.range(0)));
    const QString id = recipe.items.first().ingredientId;
    const InsightConfig config = versionedConfig(&g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ControlledIngredientImpact::runDiminishingReturns(recipe, id, {2.5, 5.0, 10.0, 20.0}, {}, config));
}

void BM_OneAnalysis(benchmark::State &state)
{
    const Recipe &recipe = g_recipes.at(int(state.range(0)));
    const InsightConfig config = versionedConfig(&g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

BENCHMARK(BM_BuildOpportunities)->Apply(showcaseArgs);
BENCHMARK(BM_DefaultStepSeries)->Apply(showcaseArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneAnalysis)->Apply(showcaseArgs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalogAndKnowledge(&g_catalog))
        return 1;
    // The relationship loader takes the ids of the catalog, so the catalog has to be loaded before
    // this set is filled.
    QSet<QString> ids;
    for (const Ingredient &ingredient : g_catalog)
        ids.insert(ingredient.id);
    // A failed load here or below is only printed and the run goes on, whereas a failed catalog
    // load ends the program with 1.
    if (const OperationStatus s = IngredientRelationshipDatabase::instance().ensureLoaded(ids); !s)
        std::fprintf(stderr, "relationships: %s\n", qPrintable(s.message));
    if (const OperationStatus s = FunctionalSystemRegistry::instance().ensureLoaded(); !s)
        std::fprintf(stderr, "functional systems: %s\n", qPrintable(s.message));
    g_recipes = ShowcaseRecipes();
    const InsightConfig config = versionedConfig(&g_catalog);
    // Appended in recipe order, so index i means the same recipe in g_insights and g_recipes.
    for (const Recipe &recipe : std::as_const(g_recipes))
        g_insights.append(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
