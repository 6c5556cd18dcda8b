#include "CatalogConstruction.h"

#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/ClassifiedCatalogCsv.h"

#include <QFileInfo>

bool loadConstructionCatalog(const QString &csvPath, const QString &intelligencePath, IngredientCatalog *catalog,
                             QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!catalog)
        return fail(QStringLiteral("outCatalog is null"));
    catalog->clear();
    if (!importClassifiedCatalogCsv(csvPath, catalog))
        return fail(QStringLiteral("failed to load classified CSV: ") + csvPath);

    IngredientIntelligenceDb db;
    if (intelligencePath.trimmed().isEmpty() || !QFileInfo::exists(intelligencePath) || !db.loadFile(intelligencePath)
        || db.size() == 0)
        return fail(QStringLiteral("failed to load ingredient intelligence: ") + intelligencePath);

    IngredientRecognizerOptions options;
    options.applyLiquidDetection = true;
    options.requireIntelligence = true;
    IngredientRecognizer::runIngredientRecognizer(*catalog, db.map(), options);
    return true;
}
