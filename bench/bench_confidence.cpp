// Recipe data confidence of a 40-line recipe against the built-in 518-row
// catalog and knowledge (the analysis itself is done once, outside the loop), and
// one goal objective value, which the optimizer computes for every trial.
#include "BenchKnowledge.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/metrics/GoalProfile.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "catalog/CatalogConstruction.h"
#include "platform/InstallDataPath.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_catalog;

void BM_RecipeConfidenceEvaluate(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, int(state.range(0)));
    if (recipe.items.size() != state.range(0)) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    const InsightConfig config = versionedConfig(&g_catalog);
    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
    RecipeConfidence::evaluate(recipe, insight, config); // loads the intelligence file once
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeConfidence::evaluate(recipe, insight, config));
}
BENCHMARK(BM_RecipeConfidenceEvaluate)->ArgName("lines")->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_GoalObjectiveScore(benchmark::State &state)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.55;
    insight.solubilityScore = 0.42;
    insight.digestibilityScore = 0.71;
    insight.hardnessScore = 0.38;
    insight.leakageScore = 0.47;
    insight.buoyancyScore = 35.0;
    insight.performanceScore = 68.0;
    const int profile = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(insight);
        benchmark::DoNotOptimize(GoalProfile::objectiveScore(insight, profile));
    }
}
BENCHMARK(BM_GoalObjectiveScore)->ArgName("profile")->Arg(0)->Arg(2)->Arg(5);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
