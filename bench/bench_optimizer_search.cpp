// One planner run on the built-in catalog: a boilie (the first showcase recipe,
// attraction profile) and a pop-up on the plain base mix. Reports the analyses a
// run makes besides its baseline, the number that decides its time.
#include "BenchKnowledge.h"
#include "BenchOptimizer.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "optimizer/BoilieOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/PopupOptimizer.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

// Times complete planner runs, with the boilie and pop-up benchmarks built alike. Recipe, counter
// and counting analyzer are set up outside the timed loop, the loop plans with the range argument
// as profile, and report turns the total count and the final result into counters. The benchmarks
// read the shared catalog when they run, not when they are registered.
IngredientCatalog g_catalog;

void report(benchmark::State &state, long analyses, const OptimizationResult &result)
{
    // The count sums over all iterations, so 600 analyses in 3 iterations are reported as 200 per
    // run.
    state.counters["analyses_per_run"] = double(analyses) / double(state.iterations());
    // Taken from the last iteration, since each plan overwrites the result before it.
    state.counters["candidate"] = result.hasCandidate ? 1 : 0;
    state.counters["changes"] = double(result.changes.size());
}

void BM_BoiliePlan(benchmark::State &state)
{
    const Recipe recipe = showcaseEliteBalancedFishmeal();
    // Declared before the analyzer that counts into it, so it outlives it.
    std::atomic<long> analyses{0};
    const TrialAnalyzer analyze = countingAnalyzer(analyses);
    OptimizationResult result;
    for (auto _ : state) {
        result = BoilieOptimizer::planOptimization(recipe, {}, g_catalog, int(state.range(0)), OptimizerConstraints(),
                                                   55.0, analyze);
        benchmark::DoNotOptimize(result.scoreDelta);
    }
    report(state, analyses, result);
}
// A fixed count of three replaces the library's own choice of iterations, which keeps these long
// runs bounded.
BENCHMARK(BM_BoiliePlan)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PopupPlan(benchmark::State &state)
{
    const Recipe recipe = benchPopupRecipe();
    std::atomic<long> analyses{0};
    const TrialAnalyzer analyze = countingAnalyzer(analyses);
    OptimizationResult result;
    for (auto _ : state) {
        result = PopupOptimizer::planOptimization(recipe, {}, g_catalog, int(state.range(0)), OptimizerConstraints(),
                                                  55.0, analyze);
        benchmark::DoNotOptimize(result.scoreDelta);
    }
    report(state, analyses, result);
}
BENCHMARK(BM_PopupPlan)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
