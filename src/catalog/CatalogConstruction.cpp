/*
 * Parses the table straight into the caller's catalog and then enriches it, treating absent
 * intelligence as a failure where the start-up assembly would carry on without it.
 */
#include "CatalogConstruction.h"

#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientRecognizer.h"

OperationStatus loadConstructionCatalog(const QString &csvPath, const QString &intelligencePath,
                                        IngredientCatalog *catalog)
{
    if (!catalog)
        return OperationStatus::failure(QStringLiteral("no_target"), QStringLiteral("No catalog to fill."));
    catalog->clear();
    if (const OperationStatus table = importClassifiedCatalogCsv(csvPath, catalog); !table)
        return OperationStatus::failure(table.code,
                                        QStringLiteral("Failed to load the classified table %1: %2")
                                            .arg(csvPath, table.message));

    IngredientIntelligenceDb db;
    // A blank path is reported as a missing file without asking the database to open it.
    const OperationStatus intelligence =
        intelligencePath.trimmed().isEmpty() ? OperationStatus::failure(QStringLiteral("file_missing"), QString())
                                             : db.loadFile(intelligencePath);
    // A file that loads but has no entries fails as well, since the recognizer would have no
    // defaults to apply.
    if (!intelligence || db.size() == 0)
        return OperationStatus::failure(QStringLiteral("intelligence_unavailable"),
                                        QStringLiteral("Failed to load ingredient intelligence: ") + intelligencePath);

    IngredientRecognizerOptions options;
    // Same switches as at start-up, but without callbacks, so skipped and enriched rows leave no
    // log lines.
    options.applyLiquidDetection = true;
    options.requireIntelligence = true;
    IngredientRecognizer::runIngredientRecognizer(*catalog, db.map(), options);
    return OperationStatus::success();
}
