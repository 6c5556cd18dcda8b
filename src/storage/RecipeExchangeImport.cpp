#include "RecipeExchangeImport.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "analysis/IngredientResolution.h"
#include "analysis/RecipeLineIdentity.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceSelectionChange.h"
#include "storage/RecipeVersionJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>

namespace {

class RecipeExchangeImport
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExchangeImport)
};

/** A string as it is, a number rounded without decimals, anything else empty. */
QString importedText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(std::round(v.toDouble()), 'f', 0);
    return QString();
}

int importedVersion(const QJsonValue &v)
{
    int version = 1;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 2147483647.0)
            version = static_cast<int>(d);
    } else if (v.isString()) {
        bool ok = false;
        const int parsed = v.toString().trimmed().toInt(&ok, 10);
        if (ok)
            version = parsed;
    }
    return version < 1 ? 1 : version;
}

QString stockKey(const InventoryIngredientRow &row)
{
    return ingredientLookupKey(row).trimmed().toLower();
}

void fillFromStock(RecipeLine &line, const InventoryIngredientRow &row, const QString &id)
{
    line.ingredientIndex = row.ingredientIndex;
    line.ingredientId = id;
    line.name = row.name;
    line.type = row.tab;
}

/** A hand-picked profile without a selection time came with the file: mark it as imported. */
ReferenceProfileSelection importedSelection(const QJsonObject &object)
{
    ReferenceProfileSelection selection = readReferenceProfileSelectionJson(object);
    if (!selection.profileId.isEmpty() && selection.source == ReferenceSelectionSource::UserSelected
        && selection.selectedUtc.isEmpty())
        selection.source = ReferenceSelectionSource::Imported;
    return selection;
}

/** What the imported profile reference means here, as import notes. */
void noteImportedReference(const ReferenceProfileSelection &selection, QStringList &warnings)
{
    ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
    library.reload();
    const ReferenceProfile *profile = library.findProfile(selection.profileId);
    const ImportedProfileReferencePreview preview = previewImportedProfileReference(selection, profile);
    warnings.append(QStringLiteral("reference_profile_state=%1").arg(profileReferenceStateName(preview.state)));
    if (preview.invalidProfileId)
        warnings.append(RecipeExchangeImport::tr("Imported reference profile ID is invalid."));
    if (preview.snapshotMalformed)
        warnings.append(
            RecipeExchangeImport::tr("Imported targetSnapshot is malformed; values were not replaced with zero."));
    if (preview.state == ProfileReferenceState::MissingWithoutSnapshot)
        warnings.append(RecipeExchangeImport::tr("Imported recipe references a missing profile without a usable "
                                                 "target snapshot; comparison may be incomplete."));
    if (preview.state == ProfileReferenceState::MissingWithUsableSnapshot)
        warnings.append(RecipeExchangeImport::tr("Imported recipe references a missing profile; copied historical "
                                                 "targets were preserved."));
    if (preview.fingerprintMismatch && preview.hasUsableSnapshot)
        warnings.append(RecipeExchangeImport::tr("Imported fingerprint differs from the library profile; snapshot "
                                                 "was not silently refreshed."));
    if (profile && profile->archived)
        warnings.append(RecipeExchangeImport::tr("Imported recipe references an archived profile."));
    for (const QString &code : preview.issues)
        warnings.append(QStringLiteral("reference_profile:") + code);
}

RecipeImportResult failed(RecipeImportResult partial, const QString &message)
{
    // Only the warnings gathered so far survive a failure.
    RecipeImportResult result;
    result.compatibilityWarning = partial.compatibilityWarning;
    result.warnings = partial.warnings;
    result.errorMessage = message;
    return result;
}

} // namespace

bool matchImportedIngredient(const QString &importedName, const QString &importedId,
                             const QList<InventoryIngredientRow> &stockRows, RecipeLine &line)
{
    const QString nameKey = canonicalIngredientKey(importedName);
    if (nameKey.isEmpty() && canonicalIngredientKey(importedId).isEmpty())
        return false;
    if (IngredientIdentity::isGenericFamilyName(importedName) || IngredientIdentity::isGenericFamilyName(importedId))
        return false;
    if (nameKey.isEmpty())
        return false;
    const InventoryIngredientRow *match = nullptr;
    for (const InventoryIngredientRow &row : stockRows) {
        if (canonicalIngredientKey(row.name) != nameKey)
            continue;
        if (match)
            return false; // two stocked ingredients share the name: no guess
        match = &row;
    }
    if (!match)
        return false;
    fillFromStock(line, *match, ingredientLookupKey(*match));
    return true;
}

void importRecipeLines(const QJsonArray &array, const QString &defaultType,
                       const QList<InventoryIngredientRow> &stockRows, const QList<Ingredient> *catalog,
                       QList<RecipeLine> &lines, int &unmatchedCount, QStringList *unmatchedLabels)
{
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject o = element.toObject();
        const QString importedId = importedText(o.value(QLatin1String("ingredientId"))).trimmed().toLower();
        const QString importedName = importedText(o.value(QLatin1String("ingredientName"))).trimmed();
        if (importedId.isEmpty() && importedName.isEmpty())
            continue;

        RecipeLine line;
        line.ingredientIndex = -1;
        line.name = importedName;
        line.type = o.value(QLatin1String("type")).toString().trimmed();
        if (line.type.isEmpty())
            line.type = defaultType;
        line.gramsPerKg = o.value(QLatin1String("grams")).toDouble(0.0);
        line.ingredientId = importedId;

        bool matched = false;
        if (!importedId.isEmpty()) {
            for (const InventoryIngredientRow &row : stockRows) {
                const QString key = stockKey(row);
                if (!key.isEmpty() && key == importedId) {
                    fillFromStock(line, row, key);
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            matched = matchImportedIngredient(importedName, importedId, stockRows, line);
        if (!matched && catalog) {
            const IngredientResolution resolution =
                IngredientIdentity::resolve(importedId, importedName, line.type, *catalog);
            if (resolution.resolved && !resolution.ingredientId.isEmpty()) {
                line.ingredientIndex = resolution.catalogIndex;
                line.ingredientId = resolution.ingredientId;
                if (!resolution.displayName.isEmpty())
                    line.name = resolution.displayName;
                matched = true;
            }
        }
        if (!matched) {
            ++unmatchedCount;
            const QString label = importedName.isEmpty() ? importedId : importedName;
            if (unmatchedLabels && !unmatchedLabels->contains(label))
                unmatchedLabels->append(label);
        }
        lines.append(line);
    }
}

RecipeImportResult readRecipeImportFile(const QString &path, const QList<InventoryIngredientRow> &stockRows,
                                        const QList<Ingredient> *catalog)
{
    RecipeImportResult r;
    const QFileInfo info(path);
    if (!info.exists())
        return failed(r, RecipeExchangeImport::tr("Selected file does not exist."));
    if (info.size() > kRecipeImportMaxBytes)
        return failed(r, RecipeExchangeImport::tr("Recipe file is too large to import (more than 10 MiB)."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(r, RecipeExchangeImport::tr("Could not open recipe file."));
    // Read at most one byte past the limit, in case the file grew after the size check.
    const QByteArray bytes = file.read(kRecipeImportMaxBytes + 1);
    if (bytes.size() > kRecipeImportMaxBytes)
        return failed(r, RecipeExchangeImport::tr("Recipe file is too large to import (more than 10 MiB)."));

    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isNull() || !doc.isObject())
        return failed(r, RecipeExchangeImport::tr("Invalid or corrupted recipe file."));
    const QJsonObject root = doc.object();

    const QJsonValue formatVersion = root.value(QLatin1String("formatVersion"));
    if (!formatVersion.isString() || formatVersion.toString().isEmpty())
        return failed(r, RecipeExchangeImport::tr("Missing required field: formatVersion."));
    if (formatVersion.toString() != QLatin1String("1.0")) {
        r.compatibilityWarning =
            RecipeExchangeImport::tr("File created with newer version \u2014 attempting compatibility import.");
    }

    const QJsonValue recipeValue = root.value(QLatin1String("recipe"));
    if (!recipeValue.isObject())
        return failed(r, RecipeExchangeImport::tr("Missing required object: recipe."));
    const QJsonObject recipe = recipeValue.toObject();

    r.name = recipe.value(QLatin1String("name")).toString().trimmed();
    if (r.name.isEmpty())
        return failed(r, RecipeExchangeImport::tr("Missing required field: recipe.name."));
    if (!recipe.value(QLatin1String("ingredients")).isArray())
        return failed(r, RecipeExchangeImport::tr("Missing required field: recipe.ingredients."));

    const QJsonValue type = recipe.value(QLatin1String("type"));
    r.type = (type.isString() ? type.toString() : QStringLiteral("boilie")).trimmed().toLower();
    r.version = importedVersion(recipe.value(QLatin1String("version")));
    r.eggsPerKg = recipe.value(QLatin1String("eggsPerKg")).toDouble(0.0);
    r.mlPerEgg = recipe.value(QLatin1String("mlPerEgg")).toDouble(0.0);
    r.extraWaterMlPerKg = recipe.value(QLatin1String("extraWaterMlPerKg")).toDouble(0.0);

    const EggSourceModeParse mode = parseEggSourceMode(recipe.value(QLatin1String("eggSourceMode")).toString());
    if (mode.recognised) {
        r.eggSourceMode = mode.mode;
        r.eggSourceExplicitlySelected = recipe.value(QLatin1String("eggSourceExplicitlySelected")).toBool(false);
        r.eggSourceReviewRequired = recipe.value(QLatin1String("eggSourceReviewRequired")).toBool(false);
        r.eggSourceModeSet = true;
    }
    if (recipe.contains(QLatin1String("massAccountingMode"))) {
        r.massAccountingModeSet = true;
        r.massAccountingMode = parseMassAccountingMode(recipe.value(QLatin1String("massAccountingMode")).toString());
    }
    r.notes = recipe.value(QLatin1String("notes")).toString();
    r.usagePurpose = storableUsagePurpose(recipe.value(QLatin1String("usagePurpose")).toString());
    r.referenceProfileSelection =
        importedSelection(recipe.value(QLatin1String("referenceProfileSelection")).toObject());
    if (!r.referenceProfileSelection.profileId.isEmpty())
        noteImportedReference(r.referenceProfileSelection, r.warnings);

    int unmatched = 0;
    QStringList labels;
    importRecipeLines(recipe.value(QLatin1String("ingredients")).toArray(), QStringLiteral("dry"), stockRows,
                      catalog, r.lines, unmatched, &labels);
    if (recipe.value(QLatin1String("liquids")).isArray()) {
        importRecipeLines(recipe.value(QLatin1String("liquids")).toArray(), QStringLiteral("liquid"), stockRows,
                          catalog, r.lines, unmatched, &labels);
    }
    if (r.lines.isEmpty())
        return failed(r, RecipeExchangeImport::tr("Recipe contains no importable ingredients."));

    if (catalog)
        RecipeMath::resolveRecipeLineIdentities(r.lines, catalog, nullptr);

    if (unmatched > 0) {
        r.warnings.append(RecipeExchangeImport::tr("%1 ingredient(s) could not be matched confidently and were "
                                                   "preserved as imported.")
                              .arg(unmatched));
        r.unmatchedIngredients = labels;
    }
    r.ok = true;
    return r;
}
