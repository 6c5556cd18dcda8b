#include "FuzzTargets.h"

#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/CategoryRegistryData.h"
#include "catalog/IngredientCatalogFile.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/IngredientUserMetaStore.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/AppSettings.h"
#include "core/BatchRecord.h"
#include "core/CsvText.h"
#include "core/Ingredient.h"
#include "core/InventoryIngredientRow.h"
#include "core/ProductionRecord.h"
#include "storage/BatchHistoryFile.h"
#include "storage/InventoryFile.h"
#include "storage/ProductionLogFile.h"
#include "storage/RecipeExchangeImport.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/SettingsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

const QString kSentinelId = QStringLiteral("fuzz_sentinel_row");

/** The one scratch folder of the process; readers that take a path read from here. */
QString scratchPath(const char *name)
{
    static QTemporaryDir dir;
    return dir.filePath(QLatin1String(name));
}

/** Writes `bytes` to the scratch file `name`; empty path when the write failed. */
QString inputFile(const char *name, const QByteArray &bytes)
{
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString refusedWithoutMessage(const OperationStatus &status)
{
    return status.message.trimmed().isEmpty()
               ? QStringLiteral("refused (code %1) without a message").arg(status.code)
               : QString();
}

Ingredient fixtureIngredient(const char *id, const char *name, const char *tab)
{
    Ingredient ingredient;
    ingredient.id = QLatin1String(id);
    ingredient.name = QLatin1String(name);
    ingredient.tab = QLatin1String(tab);
    ingredient.unit = ingredient.tab == QLatin1String("dry") ? QStringLiteral("g") : QStringLiteral("ml");
    return ingredient;
}

QList<Ingredient> fixtureCatalog()
{
    return {fixtureIngredient("semolina", "Semolina", "dry"), fixtureIngredient("krill_meal", "Krill Meal", "dry"),
            fixtureIngredient("fish_oil", "Fish Oil", "liquid"),
            fixtureIngredient("hemp_seed_meal", "Hemp Seed Meal", "dry"),
            fixtureIngredient("liquid_liver", "Liquid liver", "liquid")};
}

QStringList fixtureCatalogIds()
{
    QStringList ids;
    for (const Ingredient &ingredient : fixtureCatalog())
        ids << ingredient.id;
    return ids;
}

QString runCatalogCsv(const QByteArray &bytes)
{
    // What the writer quotes, the splitter reads back unchanged.
    const QString firstLine = QString::fromUtf8(bytes.left(4096));
    const QStringList fields = splitCsvLine(firstLine);
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvQuoteField(field);
    if (splitCsvLine(quoted.join(QLatin1Char(','))) != fields)
        return QStringLiteral("splitCsvLine does not read back the fields csvQuoteField wrote");
    const QString cell = firstLine.trimmed();
    const QString enclosed = QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                             + QLatin1Char('"');
    if (unquoteCsvCell(enclosed) != cell)
        return QStringLiteral("unquoteCsvCell does not undo quoting");

    const QString path = inputFile("catalog.csv", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientCatalog catalog{fixtureIngredient("fuzz_sentinel_row", "Sentinel", "dry")};
    ClassifiedCatalogParseLog log;
    const OperationStatus status = importClassifiedCatalogCsv(path, &catalog, &log);
    if (!status) {
        if (catalog.size() != 1 || catalog.first().id != kSentinelId)
            return QStringLiteral("a refused table changed the catalog");
        return refusedWithoutMessage(status);
    }
    if (catalog.isEmpty())
        return QStringLiteral("an accepted table gave no rows");
    QSet<QString> ids;
    for (const Ingredient &ingredient : std::as_const(catalog)) {
        if (ingredient.id.trimmed().isEmpty())
            return QStringLiteral("a row without an id was accepted");
        if (ids.contains(ingredient.id))
            return QStringLiteral("id %1 was accepted twice").arg(ingredient.id);
        ids.insert(ingredient.id);
    }
    return QString();
}

QString runIngredientsJson(const QByteArray &bytes)
{
    const QString path = inputFile("ingredients.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientCatalog catalog{fixtureIngredient("fuzz_sentinel_row", "Sentinel", "dry")};
    IngredientCatalogLoadReport report;
    const OperationStatus status = loadIngredientCatalogJson(path, &catalog, &report);
    if (!status) {
        if (catalog.size() != 1 || catalog.first().id != kSentinelId)
            return QStringLiteral("a refused file changed the catalog");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    const QString copy = scratchPath("ingredients-again.json");
    if (!saveIngredientCatalogJson(copy, catalog))
        return QStringLiteral("a catalog that was read cannot be written");
    IngredientCatalog again;
    if (!loadIngredientCatalogJson(copy, &again) || again.size() != catalog.size())
        return QStringLiteral("a written catalog does not read back with the same rows");
    return QString();
}

QString runRecipeFamilies(const QByteArray &bytes)
{
    QList<RecipeFamily> families(1);
    const OperationStatus status = parseRecipeFamiliesJson(bytes, families);
    if (!status) {
        if (families.size() != 1)
            return QStringLiteral("a refused file changed the families");
        return refusedWithoutMessage(status);
    }
    for (const RecipeFamily &family : std::as_const(families)) {
        qsizetype active = 0;
        for (const RecipeVersion &version : family.versions)
            active += version.isActive ? 1 : 0;
        if (!family.versions.isEmpty() && active != 1)
            return QStringLiteral("a family has %1 active versions").arg(active);
    }
    QList<RecipeFamily> again;
    if (!parseRecipeFamiliesJson(serializeRecipeFamiliesJson(families), again) || again.size() != families.size())
        return QStringLiteral("written families do not read back");
    return QString();
}

QString runSettings(const QByteArray &bytes)
{
    const QString path = inputFile("settings.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    const AppSettings defaults;
    AppSettings settings;
    const OperationStatus status = readSettingsJson(path, settings);
    if (!status) {
        if (settings.theme != defaults.theme || settings.precision != defaults.precision
            || settings.language != defaults.language || settings.eggLiquidMl != defaults.eggLiquidMl)
            return QStringLiteral("a refused file changed the settings");
        return refusedWithoutMessage(status);
    }
    static const QStringList themes{QStringLiteral("dark"), QStringLiteral("light"), QStringLiteral("qvn_gold")};
    if (!themes.contains(settings.theme))
        return QStringLiteral("the theme %1 was kept").arg(settings.theme);
    AppSettings loaded;
    (void)loadSettingsJson(path, loaded);
    return QString();
}

QString runInventoryCsv(const QByteArray &bytes)
{
    const QStringList ids = fixtureCatalogIds();
    const InventoryAutosaveReadResult read = parseInventoryAutosaveCsv(bytes, ids);
    const OperationStatus check = checkInventoryAutosaveCsv(bytes);
    if (read.rowsLost > 0 && check.ok)
        return QStringLiteral("%1 rows were lost from a file that passed as sound").arg(read.rowsLost);
    if (!check.ok)
        return refusedWithoutMessage(check);
    const QByteArray written = inventoryAutosaveCsv(read.items, ids);
    const OperationStatus writtenCheck = checkInventoryAutosaveCsv(written);
    if (!writtenCheck.ok)
        return QStringLiteral("a written inventory fails its own check: %1").arg(writtenCheck.message);
    const InventoryAutosaveReadResult again = parseInventoryAutosaveCsv(written, ids);
    if (again.items.size() != read.items.size() || again.rowsLost != 0)
        return QStringLiteral("a written inventory reads back with %1 items instead of %2")
            .arg(again.items.size())
            .arg(read.items.size());
    return QString();
}

QString runBatches(const QByteArray &bytes)
{
    QList<BatchRecord> records(1);
    const OperationStatus status = parseBatchHistoryJson(bytes, records);
    if (!status) {
        if (records.size() != 1)
            return QStringLiteral("a refused file changed the history");
        return refusedWithoutMessage(status);
    }
    QList<BatchRecord> again;
    if (!parseBatchHistoryJson(batchHistoryJson(records), again) || again.size() != records.size())
        return QStringLiteral("a written history does not read back");
    return QString();
}

QString runProductionLog(const QByteArray &bytes)
{
    QList<ProductionRecord> records(1);
    const OperationStatus status = parseProductionLogJson(bytes, records);
    if (!status) {
        if (records.size() != 1)
            return QStringLiteral("a refused file changed the log");
        return refusedWithoutMessage(status);
    }
    QList<ProductionRecord> again;
    if (!parseProductionLogJson(productionLogJson(records), again) || again.size() != records.size())
        return QStringLiteral("a written log does not read back");
    return QString();
}

InventoryIngredientRow stockRow(int index, const char *id, const char *name, const char *tab)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = QLatin1String(id);
    row.name = QLatin1String(name);
    row.tab = QLatin1String(tab);
    return row;
}

QString runRecipeImport(const QByteArray &bytes)
{
    const QString path = inputFile("import.qvnrecipe", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    static const QList<Ingredient> catalog = fixtureCatalog();
    static const QList<InventoryIngredientRow> stock{stockRow(0, "semolina", "Semolina", "dry"),
                                                     stockRow(2, "fish_oil", "Fish Oil", "liquid")};
    const RecipeImportResult r = readRecipeImportFile(path, stock, &catalog);
    if (!r.ok)
        return r.errorMessage.trimmed().isEmpty() ? QStringLiteral("refused without a message") : QString();
    if (r.lines.isEmpty() || r.name.isEmpty() || r.version < 1)
        return QStringLiteral("an accepted recipe has no name, no lines or a version below 1");
    if (!(r.eggsPerKg >= 0.0 && r.eggsPerKg <= kImportEggsPerKgMax))
        return QStringLiteral("eggsPerKg %1 is outside the editor's range").arg(r.eggsPerKg);
    if (!(r.extraWaterMlPerKg >= 0.0 && r.extraWaterMlPerKg <= kImportExtraWaterMlPerKgMax))
        return QStringLiteral("extraWaterMlPerKg %1 is outside the editor's range").arg(r.extraWaterMlPerKg);
    if (!(r.mlPerEgg == 0.0 || (r.mlPerEgg >= kImportMlPerEggMin && r.mlPerEgg <= kImportMlPerEggMax)))
        return QStringLiteral("mlPerEgg %1 is outside the settings' range").arg(r.mlPerEgg);
    for (const RecipeLine &line : r.lines) {
        if (!(line.gramsPerKg >= 0.0 && line.gramsPerKg <= kImportGramsPerKgMax))
            return QStringLiteral("a line has %1 g per kg").arg(line.gramsPerKg);
        if (line.ingredientIndex >= catalog.size())
            return QStringLiteral("a line points past the catalog");
    }
    return QString();
}

QString runCategoryRegistry(const QByteArray &bytes)
{
    CategoryRegistryData data;
    QStringList errors;
    if (!QvnCategoryRegistry::parseJson(bytes, data, errors) && errors.isEmpty())
        return QStringLiteral("a refused registry names no problem");
    return QString();
}

QString runTaxonomyRules(const QByteArray &bytes)
{
    const QString path = inputFile("taxonomy.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientTaxonomyClassifier &classifier = IngredientTaxonomyClassifier::instance();
    const OperationStatus status = classifier.loadRules(path);
    if (!status)
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    Ingredient ingredient = fixtureIngredient("krill_meal", "Krill Meal", "dry");
    ingredient.category = QStringLiteral("Fishmeal");
    ingredient.functionalTags = QStringLiteral("attractor|protein");
    classifier.classify(ingredient);
    return QString();
}

QString runIntelligenceDb(const QByteArray &bytes)
{
    const QString path = inputFile("intelligence.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientIntelligenceDb db;
    const OperationStatus status = db.loadFile(path);
    if (!status) {
        if (db.size() != 0)
            return QStringLiteral("a refused file filled the database");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    Ingredient ingredient = fixtureIngredient("krill_meal", "Krill Meal", "dry");
    IngredientRecognizer::enrichIngredient(ingredient, db.map());
    return QString();
}

QString runSynergyRecords(const QByteArray &bytes)
{
    const QString path = inputFile("synergies.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    SynergyRecordsLoader loader;
    const OperationStatus status = loader.load(path);
    if (!status && (status.code.isEmpty() || loader.errors().isEmpty()))
        return QStringLiteral("refused without naming why");
    return QString();
}

QString runLearningFile(const QByteArray &bytes)
{
    const QMap<QString, QString> learned = IngredientRecognizer::parseLearningFile(bytes);
    QJsonObject root;
    for (auto it = learned.constBegin(); it != learned.constEnd(); ++it)
        root.insert(it.key(), it.value());
    if (IngredientRecognizer::parseLearningFile(QJsonDocument(root).toJson()) != learned)
        return QStringLiteral("written learned categories do not read back");
    return QString();
}

QString runUserMeta(const QByteArray &bytes)
{
    const QString path = inputFile("user_meta.json", bytes);
    if (path.isEmpty())
        return QStringLiteral("the input file could not be written");
    IngredientUserMetaStore store;
    const OperationStatus status = store.load(path);
    if (!status) {
        if (store.size() != 0)
            return QStringLiteral("a refused file left entries");
        return status.code.isEmpty() ? QStringLiteral("refused without a code") : QString();
    }
    return QString();
}

} // namespace

const QList<FuzzTarget> &fuzzTargets()
{
    static const QList<FuzzTarget> targets{
        {"catalog_csv", runCatalogCsv},
        {"ingredients_json", runIngredientsJson},
        {"recipe_families", runRecipeFamilies},
        {"settings_json", runSettings},
        {"inventory_csv", runInventoryCsv},
        {"batches_json", runBatches},
        {"production_log", runProductionLog},
        {"recipe_import", runRecipeImport},
        {"category_registry", runCategoryRegistry},
        {"taxonomy_rules", runTaxonomyRules},
        {"intelligence_db", runIntelligenceDb},
        {"synergy_records", runSynergyRecords},
        {"learning_file", runLearningFile},
        {"user_meta", runUserMeta},
    };
    return targets;
}

const FuzzTarget *findFuzzTarget(const QString &name)
{
    for (const FuzzTarget &target : fuzzTargets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

void prepareFuzzProcess()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qvn.*=false\nqt.*=false"));
    (void)QvnCategoryRegistry::instance().ensureLoaded();
}
