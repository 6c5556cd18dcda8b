// The boilie-as-wafter candidate analysis and the boilie-to-wafter advisor, both run
// on the GUI thread, for a 20-line boilie on the built-in catalog. The advisor is
// timed on the candidate as the analysis gives it, and once with that candidate
// taken as available so that both paths generate proposals and spend their dry runs
// (up to 18 full analyses each), its worst case. Last, the explanation set the
// advisor card builds for one of its recommendations.
#include "BenchKnowledge.h"
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "advisor/wafter/WafterAdviceExplanations.h"
#include "core/inventory/InventoryIngredientRow.h"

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

// A 20-line boilie, its wafter-candidate analysis and an opted-in advisor request
// over them; the request points into the members, so the setup stays where it is made.
struct AdvisorSetup
{
    explicit AdvisorSetup(bool forceAvailable)
        : recipe(showcaseRecipeWithLines(g_catalog, kLines))
        , config(versionedConfig(&g_catalog))
        , candidate(analyzeBoilieAsWafterCandidate({&recipe, &rows, &config}))
    {
        if (forceAvailable)
            candidate.availability = HookbaitAvailability::Available;
        request.recipe = &recipe;
        request.candidate = &candidate;
        request.catalog = &g_catalog;
        request.ingredientRows = &rows;
        request.config = &config;
        request.optIn = true;
    }
    AdvisorSetup(const AdvisorSetup &) = delete;
    AdvisorSetup &operator=(const AdvisorSetup &) = delete;

    const Recipe recipe;
    const InsightConfig config;
    const QList<InventoryIngredientRow> rows;
    BoilieWafterCandidateAnalysis candidate;
    BoilieToWafterAdviceRequest request;
};

void BM_AdviseBoilieToWafter(benchmark::State &state)
{
    const AdvisorSetup setup(state.range(0) != 0);
    int dryRuns = 0;
    int proposals = 0;
    for (auto _ : state) {
        const BoilieToWafterAdvice advice = adviseBoilieToWafter(setup.request);
        dryRuns = advice.dryRunCount;
        proposals = advice.proposalCount;
        benchmark::DoNotOptimize(advice.advisorFingerprint);
    }
    state.counters["dryRunCount"] = dryRuns;
    state.counters["proposalCount"] = proposals;
    state.counters["candidateAvailability"] = int(setup.candidate.availability);
}

// The explanation set the advisor card builds for the first recommendation shown.
void BM_WafterRecommendationExplanations(benchmark::State &state)
{
    const AdvisorSetup setup(true);
    const BoilieToWafterAdvice advice = adviseBoilieToWafter(setup.request);
    const WafterDevelopmentPath &path =
        advice.balancedPath.recommendations.isEmpty() ? advice.hnvPath : advice.balancedPath;
    if (path.recommendations.isEmpty()) {
        // The path statuses say why: aligned already, blocked, or no eligible ingredient.
        const std::string why = QStringLiteral("the advisor gave no recommendation for the bench boilie (path status "
                                               "balanced %1, HNV %2)")
                                    .arg(advice.balancedPath.status)
                                    .arg(advice.hnvPath.status)
                                    .toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    const WafterRecommendationExplanationInput input{path.targetKind == 0
                                                         ? HookbaitExplanationContext::BalancedAdvisorRecommendation
                                                         : HookbaitExplanationContext::HnvAdvisorRecommendation,
                                                     &path.recommendations.first(), {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(buildWafterRecommendationExplanations(input).fingerprint);
}

BENCHMARK(BM_BoilieWafterCandidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WafterRecommendationExplanations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdviseBoilieToWafter)->ArgName("forceAvailable")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
