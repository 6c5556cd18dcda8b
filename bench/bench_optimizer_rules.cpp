// The optimizer's per-run and per-trial rules on the built-in catalog: the
// baseline of a 25-line boilie (one analysis plus labels and style), the change
// list between two 25-line recipes (run for every trial), the keyword trait table
// of the whole catalog (once per search) and the dry-mix family shares (per trial).
// Argument 1 runs inside the prepared-catalog scope a search holds, 0 without it.
#include "BenchKnowledge.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogRevision.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/DryMixFamilies.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/RecipeDiff.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

IngredientCatalog g_catalog;
constexpr int kLines = 25;

/** Opens the search's scope in `scope` when the benchmark's argument is 1. */
void enterSearchScope(const benchmark::State &state, std::optional<PreparedCatalogScope> &scope)
{
    if (state.range(0) == 1)
        scope.emplace(PreparedCatalog::of(g_catalog, catalogContentRevision(&g_catalog)));
}

void BM_BuildBaseline(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    std::optional<PreparedCatalogScope> scope;
    enterSearchScope(state, scope);
    for (auto _ : state)
        benchmark::DoNotOptimize(BaseOptimizer::buildBaseline(recipe, {}, 2, g_catalog));
}
BENCHMARK(BM_BuildBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ClassifyRecipeDiff(benchmark::State &state)
{
    const Recipe before = showcaseRecipeWithLines(g_catalog, kLines);
    Recipe after = before;
    // A typical trial: one line reduced, one removed, one added.
    after.items[0].gramsPerKg -= 30.0;
    after.items.removeAt(3);
    after.items.append(g_catalog.isEmpty() ? RecipeLine{} : RecipeLine{-1, g_catalog.last().name,
                                                                       RecipeLineType::Dry, 30.0,
                                                                       g_catalog.last().id});
    for (auto _ : state)
        benchmark::DoNotOptimize(classifyRecipeDiff(before, after));
}
BENCHMARK(BM_ClassifyRecipeDiff)->Unit(benchmark::kMicrosecond);

void BM_IngredientTraitTable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildIngredientTraitTable(g_catalog));
    state.counters["rows"] = double(g_catalog.size());
}
BENCHMARK(BM_IngredientTraitTable)->Unit(benchmark::kMicrosecond);

void BM_DryMixFamilyShares(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    std::optional<PreparedCatalogScope> scope;
    enterSearchScope(state, scope);
    for (auto _ : state)
        benchmark::DoNotOptimize(classifyFlavourMarine(recipe, g_catalog));
}
BENCHMARK(BM_DryMixFamilyShares)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
