// Recipe character of a 30-line recipe on the built-in 518-row catalog: a cache
// hit, a miss (a new amount on every request, the catalog lookup kept), a
// request after the cache was emptied (lookup rebuilt too), and the lookup with
// its fingerprint alone.
#include "BenchKnowledge.h"
#include "analysis/character/RecipeCharacterCache.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
constexpr int kLines = 30;

bool recipeReady(benchmark::State &state, const Recipe &recipe)
{
    if (recipe.items.size() == kLines)
        return true;
    state.SkipWithError("the catalog gave too few lines");
    return false;
}

void BM_CharacterProfileHit(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    if (!recipeReady(state, recipe))
        return;
    RecipeCharacterCache cache;
    const QString key = QStringLiteral("bench");
    (void)RecipeCharacter::profileForRecipe(cache, &recipe, key, &g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeCharacter::profileForRecipe(cache, &recipe, key, &g_catalog));
}
BENCHMARK(BM_CharacterProfileHit)->Unit(benchmark::kMicrosecond);

void BM_CharacterProfileMiss(benchmark::State &state)
{
    Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    if (!recipeReady(state, recipe))
        return;
    RecipeCharacterCache cache;
    const QString key = QStringLiteral("bench");
    (void)RecipeCharacter::profileForRecipe(cache, &recipe, key, &g_catalog);
    for (auto _ : state) {
        recipe.items.last().gramsPerKg += 0.01; // another fingerprint: never a hit
        benchmark::DoNotOptimize(RecipeCharacter::profileForRecipe(cache, &recipe, key, &g_catalog));
    }
}
BENCHMARK(BM_CharacterProfileMiss)->Unit(benchmark::kMicrosecond);

void BM_CharacterProfileAfterInvalidate(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    if (!recipeReady(state, recipe))
        return;
    RecipeCharacterCache cache;
    const QString key = QStringLiteral("bench");
    for (auto _ : state) {
        RecipeCharacter::invalidateCache(cache);
        benchmark::DoNotOptimize(RecipeCharacter::profileForRecipe(cache, &recipe, key, &g_catalog));
    }
}
BENCHMARK(BM_CharacterProfileAfterInvalidate)->Unit(benchmark::kMicrosecond);

void BM_CharacterCatalogLookup(benchmark::State &state)
{
    for (auto _ : state) {
        const CatalogIngredientLookup lookup = RecipeCharacter::buildCatalogLookup(&g_catalog);
        benchmark::DoNotOptimize(RecipeCharacter::catalogFingerprint(lookup));
    }
}
BENCHMARK(BM_CharacterCatalogLookup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalog(&g_catalog))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
