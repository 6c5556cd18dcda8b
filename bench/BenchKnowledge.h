#pragma once

#include "analysis/insights/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "platform/InstallDataPath.h"

#include <cstdio>

// The built-in catalog as a first start builds it, and the intelligence snapshot
// published as the application publishes it at start-up. Benchmarks run from
// the application's folder, so its data folder is the one installed beside it.
inline bool loadBuiltInCatalogAndKnowledge(IngredientCatalog *catalog)
{
    const QString intelligence = installDataFilePath(QStringLiteral("ingredient_intelligence.json"));
    const OperationStatus built =
        loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), intelligence, catalog);
    if (!built) {
        std::fprintf(stderr, "catalog: %s\n", qPrintable(built.message));
        return false;
    }
    const SharedAnalysisDataSnapshot::LoadResult knowledge = SharedAnalysisDataSnapshot::loadFromFile(intelligence);
    if (!SharedAnalysisDataSnapshot::publish(knowledge.snapshot)) {
        std::fprintf(stderr, "knowledge: %s\n", qPrintable(knowledge.status.message));
        return false;
    }
    return true;
}
