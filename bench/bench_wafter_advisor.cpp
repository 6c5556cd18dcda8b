// The boilie-as-wafter candidate analysis and the boilie-to-wafter advisor, both run
// on the GUI thread, for a 20-line boilie on the built-in catalog. The advisor is
// timed on the candidate as the analysis gives it, and once with that candidate
// taken as available so that both paths generate proposals and spend their dry runs
// (up to 18 full analyses each), its worst case.
#include "BenchKnowledge.h"
#include "analysis/hookbait/BoilieToWafterAdvisor.h"
#include "analysis/hookbait/BoilieWafterCandidate.h"
#include "core/InventoryIngredientRow.h"

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
constexpr int kLines = 20;

void BM_BoilieWafterCandidate(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    const InsightConfig config = versionedConfig(&g_catalog);
    const QList<InventoryIngredientRow> rows;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzeBoilieAsWafterCandidate({&recipe, &rows, &config}));
}

void BM_AdviseBoilieToWafter(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    const InsightConfig config = versionedConfig(&g_catalog);
    const QList<InventoryIngredientRow> rows;
    BoilieWafterCandidateAnalysis candidate = analyzeBoilieAsWafterCandidate({&recipe, &rows, &config});
    const bool forceAvailable = state.range(0) != 0;
    if (forceAvailable)
        candidate.availability = HookbaitAvailability::Available;

    BoilieToWafterAdviceRequest request;
    request.recipe = &recipe;
    request.candidate = &candidate;
    request.catalog = &g_catalog;
    request.ingredientRows = &rows;
    request.config = &config;
    request.optIn = true;
    int dryRuns = 0;
    int proposals = 0;
    for (auto _ : state) {
        const BoilieToWafterAdvice advice = adviseBoilieToWafter(request);
        dryRuns = advice.dryRunCount;
        proposals = advice.proposalCount;
        benchmark::DoNotOptimize(advice.advisorFingerprint);
    }
    state.counters["dryRunCount"] = dryRuns;
    state.counters["proposalCount"] = proposals;
    state.counters["candidateAvailability"] = int(candidate.availability);
}

BENCHMARK(BM_BoilieWafterCandidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdviseBoilieToWafter)->ArgName("forceAvailable")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
