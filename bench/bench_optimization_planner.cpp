// The optimizer's one entry on the built-in catalog: a full boilie plan (the first
// showcase recipe, attraction profile, with and without a six-month preservation
// target) and a full pop-up plan on the plain base mix. Reports the analyses a
// plan makes besides the planner's one baseline analysis, the number that decides
// its time.
#include "BenchKnowledge.h"
#include "BenchOptimizer.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationPlanner.h"
#include "optimizer/OptimizationResult.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

IngredientCatalog g_catalog;

void runPlan(benchmark::State &state, const Recipe &recipe, int profile, int preservationProfile)
{
    std::atomic<long> analyses{0};
    const TrialAnalyzer analyze = countingAnalyzer(analyses);
    OptimizationResult result;
    for (auto _ : state) {
        result = OptimizationPlanner::plan(recipe, {}, g_catalog, profile, preservationProfile,
                                           OptimizerConstraints(), 55.0, analyze);
        benchmark::DoNotOptimize(result.scoreDelta);
    }
    state.counters["analyses_per_run"] = double(analyses) / double(state.iterations());
    state.counters["candidate"] = result.hasCandidate ? 1 : 0;
    state.counters["changes"] = double(result.changes.size());
}

void BM_BoiliePlan(benchmark::State &state)
{
    runPlan(state, showcaseEliteBalancedFishmeal(), 2, int(state.range(0)));
}
BENCHMARK(BM_BoiliePlan)->ArgName("preservation")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PopupPlan(benchmark::State &state)
{
    runPlan(state, benchPopupRecipe(), 2, 0);
}
BENCHMARK(BM_PopupPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
