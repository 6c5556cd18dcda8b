// One recipe comparison as the compare tab runs it on every refresh: two
// recipes of 25 and of 60 lines (the second with its amounts moved and one line
// swapped), aligned, totalled, analysed twice without the cache, explained,
// classified, set side by side metric by metric and as hook baits. The
// "analyses" counter reports the composition analyses per comparison. The
// intelligent report is also timed alone from one comparison's inputs, and
// the compare tab's whole refresh computation (the view it renders).
#include "BenchKnowledge.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "compare/IntelligentCompare.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "compare/RecipeCompareView.h"
#include "compare/RecipeComparison.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;

RecipeVersionSnapshot snapshotOf(const Recipe &recipe, const QString &name)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = 1;
    snapshot.items = recipe.items;
    snapshot.eggsPerKg = recipe.eggsPerKg;
    snapshot.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    snapshot.baitType = recipe.baitType;
    return snapshot;
}

void BM_RecipeComparison(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const Recipe base = showcaseRecipeWithLines(g_catalog, lines);
    if (base.items.size() != lines) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    Recipe changed = base;
    for (qsizetype i = 0; i < changed.items.size(); ++i)
        changed.items[i].gramsPerKg *= (i % 2 == 0) ? 1.05 : 0.95;
    changed.items.removeLast();
    RecipeComparisonRequest request;
    request.entryA = snapshotOf(base, QStringLiteral("A"));
    request.entryB = snapshotOf(changed, QStringLiteral("B"));
    request.catalog = &g_catalog;
    const int before = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeRecipeComparison(request));
    const int analyses = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed() - before;
    state.counters["analyses"] = benchmark::Counter(double(analyses) / double(state.iterations()));
}
BENCHMARK(BM_RecipeComparison)->ArgName("lines")->Arg(25)->Arg(60)->Unit(benchmark::kMillisecond);

/**
 * The compare tab's whole refresh computation (the view it renders): the
 * comparison above plus the table texts, data confidence, explainability
 * comparison, goal results and the character block with a warm cache.
 */
void BM_CompareRefresh(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const Recipe base = showcaseRecipeWithLines(g_catalog, lines);
    if (base.items.size() != lines) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    Recipe changed = base;
    for (qsizetype i = 0; i < changed.items.size(); ++i)
        changed.items[i].gramsPerKg *= (i % 2 == 0) ? 1.05 : 0.95;
    RecipeComparisonRequest request;
    request.entryA = snapshotOf(base, QStringLiteral("A"));
    request.entryB = snapshotOf(changed, QStringLiteral("B"));
    request.catalog = &g_catalog;
    RecipeCharacterCache cache;
    const int before = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeCompareViewBuilder::build(request, true, &cache));
    const int analyses = asyncAdviceAuditCounters().compareAnalyses.loadRelaxed() - before;
    state.counters["analyses"] = benchmark::Counter(double(analyses) / double(state.iterations()));
}
BENCHMARK(BM_CompareRefresh)->ArgName("lines")->Arg(25)->Arg(60)->Unit(benchmark::kMillisecond);

/** The intelligent report alone, from the inputs one comparison of two 25-line recipes gives. */
void BM_IntelligentCompareReport(benchmark::State &state)
{
    const Recipe base = showcaseRecipeWithLines(g_catalog, 25);
    Recipe changed = base;
    for (qsizetype i = 0; i < changed.items.size(); ++i)
        changed.items[i].gramsPerKg *= (i % 3 == 0) ? 1.1 : 1.0;
    RecipeComparisonRequest request;
    request.entryA = snapshotOf(base, QStringLiteral("A"));
    request.entryB = snapshotOf(changed, QStringLiteral("B"));
    request.catalog = &g_catalog;
    const RecipeComparison comparison = computeRecipeComparison(request);
    const IntelligentCompareInput input = intelligentCompareInput(request, comparison);
    const IntelligentCompareRecipeIdentity a = intelligentCompareIdentity(request.entryA);
    const IntelligentCompareRecipeIdentity b = intelligentCompareIdentity(request.entryB);
    for (auto _ : state)
        benchmark::DoNotOptimize(IntelligentCompare::buildReport(a, b, comparison.profileSource, input));
}
BENCHMARK(BM_IntelligentCompareReport)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
