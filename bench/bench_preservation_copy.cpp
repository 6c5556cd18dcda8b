// The analysis of a boilie with preservation lines (propylene glycol, sorbate,
// salt): cold with and without the performance copy, which scores the recipe
// a second time without them, and answered from the insight cache, where the
// finished-bait stage and the usage-purpose warnings run again.
#include "BenchKnowledge.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/insights/BehaviourTimeline.h"
#include "analysis/insights/FinishedBaitStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Times the analysis of one preserved recipe in three ways: computed anew, answered from the
// cache, and as single stages. The last argument of analyzeComposition separates the cold from the
// cached runs, and the range argument switches the performance copy. The stage benchmark analyses
// once before its loop, then applies one chosen stage per iteration to a copy of that insight.
IngredientCatalog g_catalog;

// Sets just these four fields; the rest of the line keeps its defaults.
RecipeLine line(const QString &name, const QString &id, const QString &type, double grams)
{
    RecipeLine l;
    l.name = name;
    l.ingredientId = id;
    l.type = recipeLineTypeFromWord(type);
    l.gramsPerKg = grams;
    return l;
}

Recipe preservedRecipe()
{
    Recipe recipe = showcaseRecipeWithLines(g_catalog, 25);
    recipe.eggsPerKg = 4.0;
    recipe.extraWaterMlPerKg = 30.0;
    // The two dry additions raise the dry mix by 10 g, and this function does not scale it back.
    // BM_Stage normalizes its own copy.
    recipe.items << line(QStringLiteral("Propylene glycol"), QStringLiteral("propylene_glycol"),
                         QStringLiteral("liquid"), 40.0)
                 << line(QStringLiteral("Potassium sorbate"), QStringLiteral("potassium_sorbate"),
                         QStringLiteral("dry"), 2.0)
                 << line(QStringLiteral("Salt"), QStringLiteral("salt"), QStringLiteral("dry"), 8.0);
    return recipe;
}

InsightConfig benchConfig(bool performanceCopy)
{
    InsightConfig config = versionedConfig(&g_catalog);
    config.preservationPerformanceCopy = performanceCopy;
    // Set for both variants, so the two runs of a benchmark differ in the performance copy alone.
    config.usagePurpose = QStringLiteral("Hookbait");
    return config;
}

void BM_AnalyzePreservedCold(benchmark::State &state)
{
    const Recipe recipe = preservedRecipe();
    const InsightConfig config = benchConfig(state.range(0) != 0);
    // Passing false keeps the cache out, so every iteration pays for the whole analysis.
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

void BM_AnalyzePreservedCached(benchmark::State &state)
{
    const Recipe recipe = preservedRecipe();
    const InsightConfig config = benchConfig(state.range(0) != 0);
    // Fills the cache before timing starts. It needs the same recipe and config as the loop;
    // without it the first iteration would be a full analysis and raise the average.
    RecipeInsightsService::analyzeComposition(recipe, {}, config, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, true));
}

// The stages this analysis added, one by one, on the analysis copy.
void BM_Stage(benchmark::State &state)
{
    Recipe recipe = RecipeMath::buildAnalysisLines(preservedRecipe());
    // Works in place on the analysis lines just built, so the insight and all stages below see the
    // same normalized recipe.
    RecipeMath::normalizeDryToKilogram(&recipe);
    const InsightConfig config = benchConfig(true);
    const RecipeCompositionInsight analysed = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
    for (auto _ : state) {
        // A new copy per iteration keeps a stage from starting on its own earlier output. The
        // copying is part of all three figures, so compare them with each other rather than
        // reading them as pure stage times.
        RecipeCompositionInsight insight = analysed;
        switch (state.range(0)) {
        case 0:
            RecipeInsightsService::buildBehaviourTimeline(insight, recipe, {}, config, QString());
            break;
        case 1:
            RecipeInsightsService::applyFinishedBaitModel(insight, recipe, {}, config);
            break;
        case 2:
            RecipeInsightsService::finishedBaitProblems(insight, recipe, {}, config);
            break;
        }
        benchmark::DoNotOptimize(insight);
    }
}

// The argument selects the case in the switch: 0 the timeline, 1 the finished-bait model, 2 its
// problems.
BENCHMARK(BM_Stage)->ArgName("stage")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyzePreservedCold)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyzePreservedCached)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
