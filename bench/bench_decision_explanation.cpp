// One recommendation explanation as the recipes tab asks for it on the GUI
// thread: cold (its whole-recipe simulation runs) and answered from the
// explanation cache.
#include "BenchKnowledge.h"
#include "advisor/DecisionExplanationBuilders.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Times one call, explainRecipeImprovement, on a fixed item and context that setup() builds once
// and both benchmarks share. main hands the catalog to runWithBuiltInKnowledge, and setup() reads
// it only when a benchmark body first runs. The two timings differ in where clearCache stands:
// inside the loop, or once before it.
IngredientCatalog g_catalog;

struct Setup
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    RecipeImprovementItem item;
    DecisionExplanationContext context;
};

Setup &setup()
{
    // The function-local static builds everything on the first call, ahead of the timing loops, so
    // the composition analysis is in neither result.
    static Setup s = [] {
        Setup made;
        made.recipe = showcaseEliteBalancedFishmeal();
        const InsightConfig options = versionedConfig(&g_catalog);
        made.insight = RecipeInsightsService::analyzeComposition(made.recipe, {}, options, false);
        // Title, suggestion and candidate fields all name this first line, so the item's text and
        // its id agree. The recipe must have at least one line.
        const RecipeLine &reduced = made.recipe.items.first();
        made.item.title = QStringLiteral("Reduce %1").arg(reduced.name);
        made.item.suggestion = QStringLiteral("adjust %1 -30 g").arg(reduced.name);
        made.item.ruleKey = QStringLiteral("improve.bench");
        made.item.candidateId = reduced.ingredientId;
        made.item.candidateName = reduced.name;
        made.item.ingredientAction = 1;
        made.item.amountDelta = 30.0;
        made.item.targetMetric = QStringLiteral("binding");
        made.context.recipe = &made.recipe;
        made.context.insight = &made.insight;
        made.context.catalog = &g_catalog;
        // The same config drove the analysis above, so insight and explanation rest on equal
        // settings.
        made.context.options = options;
        made.context.generation = 1;
        return made;
    }();
    return s;
}

void BM_RecommendationExplanationCold(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        // Has to be inside the loop: otherwise only the first iteration would be cold. Its own
        // cost is part of the timing.
        OptimizerDecisionExplanation::clearCache();
        benchmark::DoNotOptimize(OptimizerDecisionExplanation::explainRecipeImprovement(s.item, s.context));
    }
}

void BM_RecommendationExplanationCached(benchmark::State &state)
{
    Setup &s = setup();
    OptimizerDecisionExplanation::clearCache();
    // Fills the cache untimed, so the loop's first iteration is already a hit, whichever benchmark
    // ran before.
    OptimizerDecisionExplanation::explainRecipeImprovement(s.item, s.context);
    for (auto _ : state)
        benchmark::DoNotOptimize(OptimizerDecisionExplanation::explainRecipeImprovement(s.item, s.context));
}

} // namespace

BENCHMARK(BM_RecommendationExplanationCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecommendationExplanationCached)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
