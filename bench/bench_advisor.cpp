// The improvement advice as the analysis runs it after every edit (binding and
// solubility/hardness left to the background jobs), and one binder dose search
// as the background binding job runs it, each trial a whole-recipe analysis.
#include "BenchKnowledge.h"
#include "advisor/AdviceCandidateSearch.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/RecommendationSimulation.h"
#include "analysis/insights/RecipeInsightsService.h"

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;

struct Setup
{
    Recipe recipe;
    InsightConfig options;
    RecipeCompositionInsight insight;
    QList<AdviceTarget> binders;
};

Setup &setup()
{
    static Setup s = [] {
        Setup made;
        made.recipe = showcaseRecipeWithLines(g_catalog, 20);
        made.options = versionedConfig(&g_catalog);
        made.options.deferBinding = true;
        made.options.deferSolHard = true;
        made.insight = RecipeInsightsService::analyzeComposition(made.recipe, {}, made.options, false);
        made.binders = RecipeImprovementAdvisor::findBinderCandidates(made.recipe, {}, made.options, made.insight);
        // The low-binding rule simulates its two best binders.
        while (made.binders.size() > 2)
            made.binders.removeLast();
        return made;
    }();
    return s;
}

void BM_AdvisorAnalyze20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeImprovementAdvisor::analyze(s.recipe, {}, s.insight, s.options));
    state.counters["items"] = double(s.recipe.items.size());
}

void BM_BindingSearchRealAnalysis(benchmark::State &state)
{
    Setup &s = setup();
    int trials = 0;
    for (auto _ : state) {
        const BindingCandidateSearchResult result =
            searchBindingCandidates(s.recipe, {}, s.options, s.insight, s.binders, nullptr);
        trials = result.attempts;
        benchmark::DoNotOptimize(result.bestIndex);
    }
    state.counters["trials"] = trials;
    state.counters["candidates"] = double(s.binders.size());
}

} // namespace

BENCHMARK(BM_AdvisorAnalyze20LineBoilie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BindingSearchRealAnalysis)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
