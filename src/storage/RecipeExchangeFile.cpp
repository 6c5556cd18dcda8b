/*
 * Turns one recipe version into a JSON document and saves it as a file. The document is built from
 * the inside out: each line becomes an object, the line type sorts it into one of two arrays, and
 * the recipe and its metadata are then wrapped in a root that names the format, the program
 * version and the export time. Building is separate from writing, so a document can be made for a
 * given time without touching the disk. The writing function supplies the current time and turns a
 * failed write into a message.
 */
#include "RecipeExchangeFile.h"

#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "storage/RecipeVersionJson.h"
#include "storage/StorageLog.h"
#include "QvnVersion.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Holds no data and is not instantiated here; it gives the free functions below a translation
// context. Translations are looked up under this class name, so renaming it detaches the existing
// ones.
class RecipeExchangeFile
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExchangeFile)
};

constexpr char kAppVersion[] = QVN_VERSION;

bool isLiquidSide(RecipeLineType type)
{
    return type == RecipeLineType::Liquid || type == RecipeLineType::Flavour;
}

// Converts to UTC before formatting, so 14:00 at two hours ahead of UTC is written as 12:00 with a
// trailing Z. An invalid time gives empty text, and the callers still write the key.
QString isoText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toUTC().toString(Qt::ISODate) : QString();
}

} // namespace

// The importer compares the file's version with its own literal "1.0". Change both together, or
// freshly exported files will be announced as coming from a newer version.
QString recipeExportFormatVersion()
{
    return QStringLiteral("1.0");
}

QJsonObject recipeLineExportJson(const RecipeLine &line, const QList<Ingredient> *catalog)
{
    // The remap needs a line it can modify, so it gets a copy. All four fields are then read from
    // that copy, which keeps the written id consistent with the rest of the line.
    RecipeLine copy = line;
    RecipeMath::remapLegacyIngredientId(copy, catalog);
    QJsonObject o;
    o.insert(QStringLiteral("ingredientId"), copy.ingredientId);
    o.insert(QStringLiteral("ingredientName"), copy.name);
    o.insert(QStringLiteral("type"), recipeLineTypeWord(copy.type));
    o.insert(QStringLiteral("grams"), copy.gramsPerKg);
    return o;
}

QJsonObject recipeExportDocument(const RecipeFamily &family, const RecipeVersion &version,
                                 const QDateTime &exportedAtUtc, const QList<Ingredient> *catalog)
{
    QJsonArray ingredients;
    QJsonArray liquids;
    for (const RecipeLine &line : version.items) {
        // The array is not the sole record of the type: each line object also carries its own type
        // word. The importer falls back on the array only when that word is blank.
        if (isLiquidSide(line.type))
            liquids.append(recipeLineExportJson(line, catalog));
        else
            ingredients.append(recipeLineExportJson(line, catalog));
    }

    // Only boilies are made for a purpose; any other type word exports as a boilie.
    const bool isBoilie = family.type != RecipeType::Wafter && family.type != RecipeType::Popup;
    QJsonObject recipe;
    recipe.insert(QStringLiteral("name"), family.familyName);
    recipe.insert(QStringLiteral("type"), isBoilie ? QStringLiteral("boilie") : baitTypeWord(family.type));
    recipe.insert(QStringLiteral("version"), version.versionNumber);
    recipe.insert(QStringLiteral("ingredients"), ingredients);
    recipe.insert(QStringLiteral("liquids"), liquids);
    recipe.insert(QStringLiteral("eggsPerKg"), version.eggsPerKg);
    recipe.insert(QStringLiteral("mlPerEgg"), version.mlPerEgg);
    recipe.insert(QStringLiteral("extraWaterMlPerKg"), version.extraWaterMlPerKg);
    // The importer reads the two flags below only when it recognises this word, so the three
    // entries belong together.
    recipe.insert(QStringLiteral("eggSourceMode"), storedEggSourceWord(version));
    recipe.insert(QStringLiteral("eggSourceExplicitlySelected"), version.eggSourceExplicitlySelected);
    recipe.insert(QStringLiteral("eggSourceReviewRequired"), version.eggSourceReviewRequired);
    recipe.insert(QStringLiteral("massAccountingMode"), massAccountingModeWord(version.massAccountingMode));
    recipe.insert(QStringLiteral("notes"), version.notes);
    const QString purpose = storableUsagePurpose(version.usagePurpose);
    if (isBoilie && !purpose.isEmpty()) {
        recipe.insert(QStringLiteral("usagePurpose"), purpose);
        qCDebug(lcStorage).noquote().nospace() << "[RECIPE_USAGE_PURPOSE_SAVE] recipe=" << family.familyName
                                               << " type=boilie usagePurpose=" << purpose
                                               << " source=recipe_export";
    }
    // An empty selection leaves the key out altogether, unlike the notes and the version note,
    // which are written even when blank.
    const QJsonObject selection = writeReferenceProfileSelectionJson(version.referenceProfileSelection);
    if (!selection.isEmpty())
        recipe.insert(QStringLiteral("referenceProfileSelection"), selection);
    QJsonObject metadata;
    metadata.insert(QStringLiteral("versionNote"), version.versionNote);
    metadata.insert(QStringLiteral("createdAt"), isoText(version.createdAt));
    metadata.insert(QStringLiteral("source"), QStringLiteral("Quorvane"));
    recipe.insert(QStringLiteral("metadata"), metadata);

    QJsonObject root;
    root.insert(QStringLiteral("formatVersion"), recipeExportFormatVersion());
    root.insert(QStringLiteral("appVersion"), QLatin1String(kAppVersion));
    root.insert(QStringLiteral("exportedAt"), isoText(exportedAtUtc));
    root.insert(QStringLiteral("recipe"), recipe);
    return root;
}

RecipeExportResult writeRecipeExportFile(const QString &path, const RecipeFamily &family,
                                         const RecipeVersion &version, const QList<Ingredient> *catalog)
{
    RecipeExportResult result;
    // Trimming serves this test only; a path with blanks around it is passed on as it came.
    if (path.trimmed().isEmpty()) {
        result.errorMessage = RecipeExchangeFile::tr("Invalid export path.");
        return result;
    }
    // The whole document exists in memory before the write starts, so nothing is computed while
    // the file is being replaced.
    const QJsonObject document = recipeExportDocument(family, version, Clock::instance().currentUtc(), catalog);
    const OperationStatus status =
        writeFileAtomically(path, QJsonDocument(document).toJson(QJsonDocument::Indented));
    if (!status.ok) {
        result.errorMessage =
            status.message.isEmpty() ? RecipeExchangeFile::tr("Could not write export file.") : status.message;
        return result;
    }
    result.ok = true;
    return result;
}
