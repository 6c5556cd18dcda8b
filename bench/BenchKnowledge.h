#pragma once

#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "platform/InstallDataPath.h"

#include <cstdio>

// Benchmarks run from the application's folder, so the data folder they read is
// the one installed beside the application.

/** The built-in catalog as a first start builds it. */
inline bool loadBuiltInCatalog(IngredientCatalog *catalog)
{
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
