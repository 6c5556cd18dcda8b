// Recipe data confidence of a 40-line recipe against the built-in 518-row
// catalog and knowledge (the analysis itself is done once, outside the loop), and
// one goal objective value, which the optimizer computes for every trial.
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "analysis/metrics/GoalProfile.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "catalog/CatalogConstruction.h"
#include "platform/InstallDataPath.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

IngredientCatalog g_catalog;

/** The first showcase boilie topped up with dry catalog rows at 10 g each to `lines` lines. */
Recipe recipeWithLines(int lines)
{
    Recipe recipe = showcaseEliteBalancedFishmeal();
    while (recipe.items.size() > lines)
        recipe.items.removeLast();
    QSet<QString> used;
    for (const RecipeLine &line : std::as_const(recipe.items))
        used.insert(line.ingredientId);
    for (qsizetype row = 7; recipe.items.size() < lines && row < g_catalog.size(); row += 7) {
        const Ingredient &ingredient = g_catalog.at(row);
        if (used.contains(ingredient.id) || ingredient.unit != QLatin1String("g"))
            continue;
        RecipeLine line;
        line.ingredientId = ingredient.id;
        line.name = ingredient.name;
        line.type = QStringLiteral("dry");
        line.gramsPerKg = 10.0;
        recipe.items.append(line);
        used.insert(ingredient.id);
    }
    return recipe;
}

InsightConfig benchConfig()
{
    InsightConfig config;
    config.catalog = &g_catalog;
    // What the session hands in: a revision per store, bumped on every change.
    config.catalogRevision = 1;
    config.inventoryRevision = 1;
    config.categoryMapRevision = 1;
    return config;
}

void BM_RecipeConfidenceEvaluate(benchmark::State &state)
{
    const Recipe recipe = recipeWithLines(int(state.range(0)));
    if (recipe.items.size() != state.range(0)) {
        state.SkipWithError("the catalog gave too few lines");
        return;
    }
    const InsightConfig config = benchConfig();
    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
    RecipeConfidence::evaluate(recipe, insight, config); // loads the intelligence file once
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeConfidence::evaluate(recipe, insight, config));
}
BENCHMARK(BM_RecipeConfidenceEvaluate)->ArgName("lines")->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_GoalObjectiveScore(benchmark::State &state)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.55;
    insight.solubilityScore = 0.42;
    insight.digestibilityScore = 0.71;
    insight.hardnessScore = 0.38;
    insight.leakageScore = 0.47;
    insight.buoyancyScore = 35.0;
    insight.performanceScore = 68.0;
    const int profile = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(insight);
        benchmark::DoNotOptimize(GoalProfile::objectiveScore(insight, profile));
    }
}
BENCHMARK(BM_GoalObjectiveScore)->ArgName("profile")->Arg(0)->Arg(2)->Arg(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dataDir = QStringLiteral(QVN_BUILD_DATA_DIR);
    setInstallDataDirOverride(dataDir);
    const QString intelligence = QDir(dataDir).filePath(QStringLiteral("ingredient_intelligence.json"));
    QString error;
    if (!loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), intelligence, &g_catalog,
                                 &error)) {
        std::fprintf(stderr, "catalog: %s\n", qPrintable(error));
        return 1;
    }
    if (!SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::loadFromFile(intelligence, &error))) {
        std::fprintf(stderr, "knowledge: %s\n", qPrintable(error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
