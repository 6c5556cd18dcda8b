/*
 * Loads the catalog and the snapshot from the same intelligence file and hands both out as one
 * config. load() has to succeed before config() is of use.
 */
#pragma once

// The built-in catalog and knowledge snapshot the showcase analyses run
// against, loaded once per test program.

#include "analysis/results/InsightConfig.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "core/Ingredient.h"
#include "support/FixturePaths.h"

#include <QDir>
#include <QString>

struct ShowcaseFixture
{
    // config() hands out a pointer to this member, so the fixture must outlive its configs and
    // stay where it is.
    IngredientCatalog catalog;
    SharedAnalysisDataSnapshot::Ptr snapshot;
    QString error;

    bool load()
    {
        const QString intelligence = TestPaths::buildDataFile(QStringLiteral("ingredient_intelligence.json"));
        if (const OperationStatus built = loadConstructionCatalog(
                QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), intelligence, &catalog);
            !built) {
            // An early return here leaves the snapshot unset.
            error = built.message;
            return false;
        }
        const SharedAnalysisDataSnapshot::LoadResult loaded = SharedAnalysisDataSnapshot::loadFromFile(intelligence);
        error = loaded.status.message;
        snapshot = loaded.snapshot;
        // The snapshot pointer decides success; the error text is copied from the status in either
        // case.
        return snapshot != nullptr;
    }

    InsightConfig config() const
    {
        InsightConfig c;
        c.catalog = &catalog;
        c.snapshot = snapshot;
        return c;
    }
};
