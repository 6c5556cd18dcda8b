// The guided engines on the built-in catalog and on one five times its size:
// an uncached candidate computation (scoring, ordering and shelves), a
// balance evaluation of a 20-ingredient selection, the builder's suggestion
// pool for one toggle and the review's scratch fill of a reference recipe.
#include "BenchCatalog.h"
#include "BenchKnowledge.h"
#include "guided/GuidedBalanceEngine.h"
#include "guided/GuidedCandidateEngine.h"
#include "guided/GuidedLabCreation.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedSuggestionGroups.h"
#include "guided/GuidedSuggestionPool.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
const IngredientCatalog &catalogFor(const benchmark::State &state)
{
    // Built on first use: `g_catalog` is loaded by main before any benchmark runs.
    static const IngredientCatalog fiveFold = bench::repeatedCatalog(g_catalog, 5);
    return state.range(0) == 5 ? fiveFold : g_catalog;
}

GuidedBuilderContext marineContext()
{
    return guidedBuilderContextFromSelections(0, QStringLiteral("boilie_marine_fishmeal_feeding"),
                                              QStringLiteral("Feeding boilie"), QStringLiteral("High attraction"),
                                              QStringLiteral("Instant action"), QStringLiteral("Economy"),
                                              QStringLiteral("High attraction winter"), 3,
                                              QStringLiteral("prefer_owned"), 0);
}

void BM_GuidedCandidatesUncached(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    const GuidedBuilderContext context = marineContext();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedCandidateEngine::computeCandidates(context, catalog, {}, now).shelves.size());
    state.counters["ingredients"] = double(catalog.size());
}
BENCHMARK(BM_GuidedCandidatesUncached)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GuidedBalance20(benchmark::State &state)
{
    QList<qint32> selection;
    for (qint32 i = 0; i < 20 && i < g_catalog.size(); ++i)
        selection << i * 7 % qint32(g_catalog.size());
    const GuidedBuilderContext context = marineContext();
    for (auto _ : state)
        benchmark::DoNotOptimize(GuidedBalanceEngine::evaluate(context, g_catalog, selection).findings.size());
}
BENCHMARK(BM_GuidedBalance20)->Unit(benchmark::kMicrosecond);

// One preview refresh after a page-2 toggle: the catalog keeps its revision, so
// the search texts are built once, not per refresh ("textBuilds" per iteration).
void BM_GuidedSuggestionPoolToggle(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    GuidedPoolRequest request;
    request.catalog = GuidedCatalog::of(&catalog, quint64(state.range(0)));
    request.type = 0;
    request.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    request.usagePurpose = QStringLiteral("Feeding boilie");
    request.primary = QStringLiteral("High attraction");
    request.secondary = QStringLiteral("Instant action");
    request.budget = QStringLiteral("Economy");
    request.plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(0, request.styleId, request.usagePurpose),
                                              request.catalog);
    const quint64 buildsBefore = GuidedCatalogTexts::buildCount();
    bool toggled = false;
    for (auto _ : state) {
        toggled = !toggled;
        request.baseCategories = toggled ? QStringList{QStringLiteral("Protein base")} : QStringList{};
        request.catalog = GuidedCatalog::of(&catalog, quint64(state.range(0)));
        benchmark::DoNotOptimize(guidedSuggestionPool(request).entries.size());
    }
    state.counters["ingredients"] = double(catalog.size());
    state.counters["textBuilds"] = benchmark::Counter(double(GuidedCatalogTexts::buildCount() - buildsBefore),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GuidedSuggestionPoolToggle)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// Blueprint mode (no reference recipe): the pool with its foundation and
// blueprint passes, then the titled groups, as one preview refresh builds them.
void BM_GuidedSuggestionGroupsBlueprint(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    GuidedPoolRequest request;
    request.catalog = GuidedCatalog::of(&catalog, quint64(state.range(0)));
    request.type = 0;
    request.styleId = QStringLiteral("boilie_balanced_commercial_feeding");
    request.usagePurpose = QStringLiteral("Feeding boilie");
    request.primary = QStringLiteral("High attraction");
    request.secondary = QStringLiteral("None");
    request.budget = QStringLiteral("Premium");
    request.baseCategories = {QStringLiteral("Base / structure"), QStringLiteral("Protein base")};
    GuidedGroupRequest groups;
    groups.catalog = request.catalog;
    groups.type = 0;
    groups.styleId = request.styleId;
    groups.usagePurpose = request.usagePurpose;
    groups.primary = request.primary;
    groups.secondary = request.secondary;
    groups.baseCategories = request.baseCategories;
    for (auto _ : state) {
        const GuidedSuggestionPoolResult pool = guidedSuggestionPool(request);
        benchmark::DoNotOptimize(guidedSuggestionGroupRows(groups, pool).size());
    }
    state.counters["ingredients"] = double(catalog.size());
}
BENCHMARK(BM_GuidedSuggestionGroupsBlueprint)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The review page's scratch fill: a marine boilie from its reference recipe with eggs.
void BM_GuidedReviewFill(benchmark::State &state)
{
    const GuidedCatalog catalog = GuidedCatalog::of(&g_catalog, 1);
    GuidedCreationRequest request;
    request.name = QStringLiteral("Bench");
    request.styleId = QStringLiteral("boilie_marine_fishmeal_feeding");
    request.usagePurpose = QStringLiteral("Feeding boilie");
    request.primaryStrategy = QStringLiteral("Balanced");
    request.eggSystem = QStringLiteral("Whole egg powder + water");
    request.budget = QStringLiteral("Economy");
    for (auto _ : state) {
        RecipeVersion scratch;
        benchmark::DoNotOptimize(guidedFillLabVersion(request, catalog, scratch, false).dryTotal);
    }
}
BENCHMARK(BM_GuidedReviewFill)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInCatalog<QCoreApplication>(argc, argv, &g_catalog);
}
