// Recipe character of a 30-line recipe on the built-in 518-row catalog: a cache
// hit, a miss (a new amount on every request, the catalog lookup kept), a
// request after the cache was emptied (lookup rebuilt too), and the lookup with
// its fingerprint alone; and the character drift of 20 optimizer suggestions for
// one recipe with the preview's drift cache cold and warm.
#include "BenchKnowledge.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterDrift.h"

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

constexpr int kSuggestions = 20;

/** 20 changed copies of `recipe`, each with one line moved by its own amount, so every fingerprint differs. */
QList<Recipe> suggestionsFor(const Recipe &recipe)
{
    QList<Recipe> out;
    for (int i = 0; i < kSuggestions; ++i) {
        Recipe changed = recipe;
        RecipeLine &line = changed.items[i % changed.items.size()];
        line.gramsPerKg = line.gramsPerKg * 1.5 + 5.0 + i;
        out << changed;
    }
    return out;
}

struct DriftWorkspace
{
    CatalogIngredientLookup lookup;
    QString catalogFingerprint;
    RecipeCharacterProfile before;
    QList<Recipe> suggestions;
};

DriftWorkspace driftWorkspace(const Recipe &recipe)
{
    DriftWorkspace w;
    w.lookup = RecipeCharacter::buildCatalogLookup(&g_catalog);
    w.catalogFingerprint = RecipeCharacter::catalogFingerprint(w.lookup);
    w.before = RecipeCharacter::computeProfile(
        recipe, w.lookup, RecipeCharacter::cacheKey(RecipeCharacter::driftRecipeKey(recipe), QString(), recipe, w.lookup));
    w.suggestions = suggestionsFor(recipe);
    return w;
}

void driftAll(const DriftWorkspace &w, RecipeCharacterDriftCache *cache)
{
    for (const Recipe &changed : w.suggestions)
        benchmark::DoNotOptimize(
            RecipeCharacter::driftOfChange(w.before, w.catalogFingerprint, changed, w.lookup, cache));
}

void BM_CharacterDriftColdCache(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    if (!recipeReady(state, recipe))
        return;
    const DriftWorkspace w = driftWorkspace(recipe);
    for (auto _ : state) {
        RecipeCharacterDriftCache cache; // a new preview: every after profile is computed
        driftAll(w, &cache);
    }
}
BENCHMARK(BM_CharacterDriftColdCache)->Unit(benchmark::kMicrosecond);

void BM_CharacterDriftWarmCache(benchmark::State &state)
{
    const Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    if (!recipeReady(state, recipe))
        return;
    const DriftWorkspace w = driftWorkspace(recipe);
    RecipeCharacterDriftCache cache;
    driftAll(w, &cache);
    for (auto _ : state)
        driftAll(w, &cache); // the preview refreshed, say after its option was toggled
}
BENCHMARK(BM_CharacterDriftWarmCache)->Unit(benchmark::kMicrosecond);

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
