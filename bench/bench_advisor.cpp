// The improvement advice as the analysis runs it after every edit (binding and
// solubility/hardness left to the background jobs), and one binder dose search
// as the background binding job runs it, each trial a whole-recipe analysis;
// one launch of the background jobs as the GUI thread pays for it (warm-up and
// request copy), and each job's worker body on its own.
#include "BenchKnowledge.h"
#include "advisor/BackgroundAdviceServices.h"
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

/** The weak metrics that send every deferred rule to its background job. */
RecipeCompositionInsight weakBaseline(const Setup &s)
{
    RecipeCompositionInsight baseline = s.insight;
    baseline.bindingScore = 0.30;
    baseline.structureScore = 40.0;
    baseline.hardnessScore = 0.85;
    baseline.solubilityScore = 0.30;
    return baseline;
}

void BM_BackgroundLaunchOnGuiThread(benchmark::State &state)
{
    Setup &s = setup();
    s.recipe.runtimeSessionId = QStringLiteral("bench");
    const RecipeCompositionInsight baseline = weakBaseline(s);
    quint64 generation = 0;
    for (auto _ : state) {
        BindingAdviceAsyncService::warmSharedDependencies(g_catalog);
        benchmark::DoNotOptimize(BindingAdviceAsyncService::makeRequest(
            s.recipe, {}, g_catalog, s.options, baseline, s.recipe.runtimeSessionId, ++generation,
            std::make_shared<std::atomic_bool>(false)));
    }
    state.counters["catalogRows"] = double(g_catalog.size());
}

void BM_BindingWorker20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    const BindingAdviceRequest request = BindingAdviceAsyncService::makeRequest(
        s.recipe, {}, g_catalog, s.options, weakBaseline(s), QStringLiteral("bench"), 1,
        std::make_shared<std::atomic_bool>(false));
    bool item = false;
    for (auto _ : state) {
        const BindingAdviceAsyncResult result = runBindingAdviceWorker(request);
        item = result.hasItem;
        benchmark::DoNotOptimize(result.workerMs);
    }
    state.counters["item"] = item ? 1 : 0;
}

void BM_SolHardWorker20LineBoilie(benchmark::State &state)
{
    Setup &s = setup();
    const SolHardAdviceRequest request = SolHardAdviceAsyncService::makeRequest(
        s.recipe, {}, g_catalog, s.options, weakBaseline(s), QStringLiteral("bench"), 1,
        std::make_shared<std::atomic_bool>(false));
    int analyses = 0;
    for (auto _ : state) {
        const SolHardAdviceAsyncResult result = runSolHardAdviceWorker(request);
        analyses = result.afterAnalyses;
        benchmark::DoNotOptimize(result.workerMs);
    }
    state.counters["analyses"] = analyses;
}

} // namespace

BENCHMARK(BM_AdvisorAnalyze20LineBoilie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BindingSearchRealAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundLaunchOnGuiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingWorker20LineBoilie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolHardWorker20LineBoilie)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
