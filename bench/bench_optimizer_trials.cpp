// One optimizer trial on the built-in catalog: bringing a 20-line pop-up back to
// its 1000 g dry mix (every pop-up trial does this before anything else), and one
// boilie trial through all guards and the real analysis (hundreds per run), with
// the analysis options the search itself uses.
#include "BenchKnowledge.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/TrialScoring.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

IngredientCatalog g_catalog;
constexpr int kLines = 20;

/** The showcase recipe scaled to a 1000 g dry mix. */
Recipe scaledRecipe(BaitType baitType)
{
    Recipe recipe = showcaseRecipeWithLines(g_catalog, kLines);
    recipe.baitType = baitType;
    const double total = RecipeMath::dryGramsOfRecipe(recipe);
    for (RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && total > 0.0)
            line.gramsPerKg *= 1000.0 / total;
    }
    return recipe;
}

void BM_NormalizePopupDryMix(benchmark::State &state)
{
    const Recipe source = scaledRecipe(BaitType::Popup);
    // A typical trial: 40 g of a new dry ingredient, cut from two named lines and the rest.
    RecipeLine added;
    added.name = QStringLiteral("Trial addition");
    added.type = RecipeLineType::Dry;
    added.gramsPerKg = 40.0;
    Recipe trial = source;
    trial.items.append(added);
    const QStringList reduceKeys{source.items.at(0).name, source.items.at(1).name};
    const PreparedCatalogScope scope(PreparedCatalog::of(g_catalog, catalogContentRevision(&g_catalog)));
    int failed = 0;
    for (auto _ : state) {
        Recipe copy = trial;
        failed += normalizePopupDryMix(copy, source, g_catalog, reduceKeys, 1000.0) ? 0 : 1;
    }
    state.counters["failed"] = failed;
    state.counters["excess_g"] = RecipeMath::dryGramsOfRecipe(trial) - 1000.0;
}
BENCHMARK(BM_NormalizePopupDryMix)->Unit(benchmark::kMicrosecond);

void BM_ScoredBoilieTrial(benchmark::State &state)
{
    const Recipe source = scaledRecipe(BaitType::Boilie);
    const PreparedCatalogScope scope(PreparedCatalog::of(g_catalog, catalogContentRevision(&g_catalog)));
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(source, {}, 2, g_catalog);
    // As the mutation search sets them: no advice, which no trial score reads.
    InsightConfig config;
    config.eggLiquidMl = 55.0;
    config.profile = 2;
    config.omitAdvice = true;
    config.catalog = &g_catalog;
    config.catalogRevision = PreparedCatalogScope::current(g_catalog)->revision();
    const RecipeCompositionInsight baselineInsight =
        analyzeTrialRecipe(source, source.baitType, {}, config, false, QStringLiteral("bench"));
    const OptimizerConstraints constraints;
    const QList<InventoryIngredientRow> rows;
    const QStringList reduceKeys;
    Recipe lastTrial;
    QSet<QString> seen;

    TrialContext context;
    context.guard.sourceRecipe = &source;
    context.guard.profile = 2;
    context.guard.maxNewIngredients = 3;
    context.guard.catalog = &g_catalog;
    context.normalizationKeys = &reduceKeys;
    context.lastTrialRecipe = &lastTrial;
    context.seenStates = &seen;
    context.baselineDryTotal = RecipeMath::dryGramsOfRecipe(source);
    context.baseline = &baseline;
    context.constraints = &constraints;
    context.inventoryRows = &rows;
    context.insightConfig = &config;
    context.baselineInsight = &baselineInsight;
    context.baselineTrialScore = baselineInsight.recipeQualityScore;

    Recipe trial = source;
    trial.items[0].gramsPerKg -= 10.0;
    trial.items[1].gramsPerKg += 10.0;
    int refused = 0;
    for (auto _ : state) {
        seen.clear();
        refused += std::isnan(BaseOptimizer::tryScoreTrial(context, trial)) ? 1 : 0;
    }
    state.counters["refused"] = refused;
}
BENCHMARK(BM_ScoredBoilieTrial)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWithBuiltInKnowledge(argc, argv, &g_catalog);
}
