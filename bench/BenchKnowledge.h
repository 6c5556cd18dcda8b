#pragma once

#include "advisor/ImprovementAdviceStage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "storage/ShowcaseRecipes.h"

#include <QCoreApplication>
#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>

// Benchmarks run from the application's folder, so the data folder they read is
// the one installed beside the application.

/**
 * The built-in catalog as a first start builds it, with the advice stage the
 * application installs at start-up, so analyses with the advice on advise.
 */
inline bool loadBuiltInCatalog(IngredientCatalog *catalog)
{
    installAdviceStage(&ImprovementAdviceStage::instance());
    const OperationStatus built =
        loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"),
                                installDataFilePath(QStringLiteral("ingredient_intelligence.json")), catalog);
    if (!built)
        std::fprintf(stderr, "catalog: %s\n", qPrintable(built.message));
    return built.ok;
}

/** The built-in catalog, and the intelligence snapshot published as the application publishes it at start-up. */
inline bool loadBuiltInCatalogAndKnowledge(IngredientCatalog *catalog)
{
    if (!loadBuiltInCatalog(catalog))
        return false;
    const SharedAnalysisDataSnapshot::LoadResult knowledge =
        SharedAnalysisDataSnapshot::loadFromFile(installDataFilePath(QStringLiteral("ingredient_intelligence.json")));
    if (!SharedAnalysisDataSnapshot::publish(knowledge.snapshot)) {
        std::fprintf(stderr, "knowledge: %s\n", qPrintable(knowledge.status.message));
        return false;
    }
    return true;
}

/**
 * Analysis options as the session hands them in: `catalog` with a revision
 * per store (bumped on every change; `catalogRevision` tells catalogs apart).
 */
inline InsightConfig versionedConfig(const IngredientCatalog *catalog, quint64 catalogRevision = 1)
{
    InsightConfig config;
    config.catalog = catalog;
    config.catalogRevision = catalogRevision;
    config.inventoryRevision = 1;
    config.categoryMapRevision = 1;
    return config;
}

/**
 * The `main` of a benchmark that needs the built-in catalog and knowledge:
 * loads them into `catalog` (failing with 1 when they cannot be read), then
 * runs the registered benchmarks.
 */
inline int runWithBuiltInKnowledge(int argc, char **argv, IngredientCatalog *catalog)
{
    QCoreApplication app(argc, argv);
    if (!loadBuiltInCatalogAndKnowledge(catalog))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/**
 * The `main` of a benchmark that searches the built-in catalog: loads the
 * installed category registry (a failure is reported, the run goes on) and the
 * catalog into `catalog` (failing with 1 when it cannot be read), then runs the
 * registered benchmarks under an application object of type `App`.
 */
template<typename App>
int runWithBuiltInCatalog(int argc, char **argv, IngredientCatalog *catalog)
{
    App app(argc, argv);
    if (const OperationStatus registry = QvnCategoryRegistry::instance().ensureLoaded(
            installDataFilePath(QStringLiteral("category_registry_v1.json")));
        !registry)
        std::fprintf(stderr, "registry: %s\n", qPrintable(registry.message));
    if (!loadBuiltInCatalog(catalog))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/** One run per built-in showcase recipe (arguments 0 to 2), timed in microseconds. */
inline void showcaseArgs(benchmark::internal::Benchmark *b)
{
    b->ArgName("showcase");
    for (int i = 0; i < 3; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMicrosecond);
}

/**
 * The first showcase boilie cut to `lines` lines, or topped up with further dry
 * rows of `catalog` at `paddingGrams` each (10 g): a realistic recipe of any length.
 */
inline Recipe showcaseRecipeWithLines(const IngredientCatalog &catalog, int lines, double paddingGrams = 10.0)
{
    Recipe recipe = showcaseEliteBalancedFishmeal();
    while (recipe.items.size() > lines)
        recipe.items.removeLast();
    QSet<QString> used;
    for (const RecipeLine &line : std::as_const(recipe.items))
        used.insert(line.ingredientId);
    for (qsizetype row = 7; recipe.items.size() < lines && row < catalog.size(); row += 7) {
        const Ingredient &ingredient = catalog.at(row);
        if (used.contains(ingredient.id) || ingredient.unit != QLatin1String("g"))
            continue;
        RecipeLine line;
        line.ingredientId = ingredient.id;
        line.name = ingredient.name;
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = paddingGrams;
        recipe.items.append(line);
        used.insert(ingredient.id);
    }
    return recipe;
}
