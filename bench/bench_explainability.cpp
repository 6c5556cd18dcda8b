// The explainability report composed for each showcase recipe, next to one
// full composition analysis of the same recipe, so the report's share of an
// analysis can be read off. The showcase analyses get their functional
// systems and relationship evidence from the built-in knowledge files first,
// so composition has real statements to build.
#include "BenchKnowledge.h"
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/RelationshipRecipeInput.h"
#include "platform/DiagnosticSwitches.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_catalog;
QList<Recipe> g_recipes;
QList<RecipeCompositionInsight> g_insights;

/** The functional systems and relationship evidence that a finished analysis carries. */
void attachEvidence(const Recipe &recipe, RecipeCompositionInsight &insight)
{
    const RelationshipRecipeInput relationshipInput = RelationshipRecipeInput::fromRecipe(recipe);
    insight.interactionEvidence = IngredientRelationshipEvaluator::evaluateRecipe(
        relationshipInput, IngredientRelationshipDatabase::instance().activeRelationships());
    FunctionalSystemAnalysisInput in;
    in.bindingScore = insight.bindingScore;
    in.solubilityScore = insight.solubilityScore;
    in.digestibilityScore = insight.digestibilityScore;
    in.oilScore = insight.oilScore;
    in.leakageScore = insight.leakageScore;
    in.porosityScore = insight.porosityScore;
    in.structureScore = insight.structureScore;
    in.attractionScore = insight.attractionScore;
    in.finishedProteinCoverage01 = insight.finishedProteinCoverage01;
    in.finishedFatCoverage01 = insight.finishedFatCoverage01;
    in.baitType = recipe.baitType;
    in.hasBaitType = true;
    in.relationships = insight.interactionEvidence;
    const FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    insight.functionalSystems =
        FunctionalSystemAnalyzer::analyze(in, registry.activeSystems(), registry.activeRules());
}

RecipeExplainabilityInput inputFor(int index)
{
    RecipeExplainabilityInput input;
    input.recipeName = g_recipes.at(index).name;
    input.baitType = g_recipes.at(index).baitType;
    input.insight = &g_insights.at(index);
    return input;
}

void BM_Compose(benchmark::State &state)
{
    const RecipeExplainabilityInput input = inputFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeExplainability::compose(input));
    state.counters["statements"] = double(RecipeExplainability::compose(input).statements.size());
}

// The closing diagnostic line with its two hashes, as with the switch on; the
// difference to BM_Compose is what the switch saves every analysis.
void BM_ComposeWithDiagnosticHashes(benchmark::State &state)
{
    const RecipeExplainabilityInput input = inputFor(int(state.range(0)));
    qputenv("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
    applyDiagnosticSwitches();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeExplainability::compose(input));
    qInstallMessageHandler(previous);
    qunsetenv("QVN_RECIPE_EXPLAINABILITY_DIAG");
    applyDiagnosticSwitches();
}

// One full analysis without the cache, the unit the report's share is read against.
void BM_FullAnalysis(benchmark::State &state)
{
    const Recipe &recipe = g_recipes.at(int(state.range(0)));
    const InsightConfig config = versionedConfig(&g_catalog);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeInsightsService::analyzeComposition(recipe, {}, config, false));
}

BENCHMARK(BM_Compose)->Apply(showcaseArgs);
BENCHMARK(BM_ComposeWithDiagnosticHashes)->Apply(showcaseArgs);
BENCHMARK(BM_FullAnalysis)->Apply(showcaseArgs);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalogAndKnowledge(&g_catalog))
        return 1;
    QSet<QString> ids;
    for (const Ingredient &ingredient : g_catalog)
        ids.insert(ingredient.id);
    if (const OperationStatus s = IngredientRelationshipDatabase::instance().ensureLoaded(ids); !s)
        std::fprintf(stderr, "relationships: %s\n", qPrintable(s.message));
    if (const OperationStatus s = FunctionalSystemRegistry::instance().ensureLoaded(); !s)
        std::fprintf(stderr, "functional systems: %s\n", qPrintable(s.message));
    g_recipes = ShowcaseRecipes();
    const InsightConfig config = versionedConfig(&g_catalog);
    for (const Recipe &recipe : std::as_const(g_recipes)) {
        RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
        attachEvidence(recipe, insight);
        g_insights.append(insight);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
