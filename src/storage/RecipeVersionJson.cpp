// File form of one recipe version: the element of a family's "versions" array.
#include "storage/RecipeVersionJson.h"

#include "analysis/EggSourceInference.h"
#include "core/RecipeVersion.h"
#include "core/ReferenceProfileSelection.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

QDateTime readIsoDate(const QJsonValue &value)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    return parsed.isValid() ? parsed : QDateTime();
}

QString writeIsoDate(const QDateTime &value)
{
    return value.isNull() ? QString() : value.toString(Qt::ISODate);
}

QJsonObject lineToJson(const RecipeLine &line)
{
    QJsonObject object;
    object.insert(QLatin1String("ingredientIndex"), line.ingredientIndex);
    object.insert(QLatin1String("name"), line.name);
    object.insert(QLatin1String("type"), line.type);
    object.insert(QLatin1String("gramsPerKg"), line.gramsPerKg);
    object.insert(QLatin1String("ingredientId"), line.ingredientId);
    return object;
}

RecipeLine lineFromJson(const QJsonObject &object)
{
    RecipeLine line;
    // A missing index reads as 0, as the format has always read it; the line
    // identity repair re-points or clears it after loading.
    line.ingredientIndex = object.value(QLatin1String("ingredientIndex")).toInt(0);
    line.name = object.value(QLatin1String("name")).toString();
    line.type = object.value(QLatin1String("type")).toString();
    line.gramsPerKg = object.value(QLatin1String("gramsPerKg")).toDouble(0.0);
    line.ingredientId = object.value(QLatin1String("ingredientId")).toString();
    return line;
}

} // namespace

EggSourceModeParse parseEggSourceMode(const QString &text)
{
    const QString key = text.trimmed().toLower();
    EggSourceModeParse result;
    result.recognised = true;
    if (key == QLatin1String("none"))
        result.mode = EggSourceMode::None;
    else if (key == QLatin1String("fresheggs") || key == QLatin1String("fresh_eggs"))
        result.mode = EggSourceMode::FreshEggs;
    else if (key == QLatin1String("wholeeggpowder") || key == QLatin1String("whole_egg_powder"))
        result.mode = EggSourceMode::WholeEggPowder;
    else if (key == QLatin1String("mixed"))
        result.mode = EggSourceMode::Mixed;
    else
        result = {};
    return result;
}

QString eggSourceModeWord(EggSourceMode mode)
{
    switch (mode) {
    case EggSourceMode::FreshEggs:
        return QStringLiteral("freshEggs");
    case EggSourceMode::WholeEggPowder:
        return QStringLiteral("wholeEggPowder");
    case EggSourceMode::Mixed:
        return QStringLiteral("mixed");
    case EggSourceMode::None:
        break;
    }
    return QStringLiteral("none");
}

MassAccountingMode parseMassAccountingMode(const QString &text)
{
    const QString key = text.trimmed().toLower();
    // "basePlusEggSystem" is accepted in any letter case.
    if (key == QLatin1String("base_plus_egg_system") || key == QLatin1String("basepluseggsystem"))
        return MassAccountingMode::BasePlusEggSystem;
    return MassAccountingMode::LegacyUnified;
}

QString massAccountingModeWord(MassAccountingMode mode)
{
    return mode == MassAccountingMode::BasePlusEggSystem ? QStringLiteral("base_plus_egg_system")
                                                         : QStringLiteral("legacy_unified");
}

QJsonObject RecipeVersion::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("versionNumber"), versionNumber);
    const QString trimmedId = versionId.trimmed();
    if (!trimmedId.isEmpty())
        object.insert(QLatin1String("versionId"), trimmedId);
    object.insert(QLatin1String("createdAt"), writeIsoDate(createdAt));
    object.insert(QLatin1String("versionNote"), versionNote);
    object.insert(QLatin1String("isActive"), isActive);
    object.insert(QLatin1String("isLocked"), isLocked);
    object.insert(QLatin1String("lockedAt"), writeIsoDate(lockedAt));
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("notes"), notes);
    const QString purpose = storableUsagePurpose(usagePurpose);
    if (!purpose.isEmpty())
        object.insert(QLatin1String("usagePurpose"), purpose);
    const QString goal = goalProfileId.trimmed();
    if (!goal.isEmpty())
        object.insert(QLatin1String("goalProfileId"), goal);
    const QJsonObject selection = writeReferenceProfileSelectionJson(referenceProfileSelection);
    if (!selection.isEmpty())
        object.insert(QLatin1String("referenceProfileSelection"), selection);
    object.insert(QLatin1String("eggsPerKg"), eggsPerKg);
    object.insert(QLatin1String("mlPerEgg"), mlPerEgg);
    object.insert(QLatin1String("extraWaterMlPerKg"), extraWaterMlPerKg);
    object.insert(QLatin1String("eggSourceMode"), eggSourceModeWord(eggSourceMode));
    object.insert(QLatin1String("eggSourceExplicitlySelected"), eggSourceExplicitlySelected);
    object.insert(QLatin1String("eggSourceReviewRequired"), eggSourceReviewRequired);
    object.insert(QLatin1String("massAccountingMode"), massAccountingModeWord(massAccountingMode));
    object.insert(QLatin1String("inventoryFingerprint"), inventoryFingerprint);
    object.insert(QLatin1String("lastCalculatedAtUtc"), lastCalculatedAtUtc);
    QJsonArray lines;
    for (const RecipeLine &line : items)
        lines.append(lineToJson(line));
    object.insert(QLatin1String("items"), lines);
    if (analyticalCoverage.hasCoverage) {
        const QJsonObject coverage = analyticalCoverage.toJson();
        if (!coverage.isEmpty())
            object.insert(QLatin1String("analyticalCoverage"), coverage);
    }
    return object;
}

RecipeVersion RecipeVersion::fromJson(const QJsonObject &object)
{
    RecipeVersion version;
    version.versionNumber = object.value(QLatin1String("versionNumber")).toInt(0);
    version.versionId = object.value(QLatin1String("versionId")).toString().trimmed();
    version.createdAt = readIsoDate(object.value(QLatin1String("createdAt")));
    version.versionNote = object.value(QLatin1String("versionNote")).toString();
    version.isActive = object.value(QLatin1String("isActive")).toBool(false);
    version.isLocked = object.value(QLatin1String("isLocked")).toBool(false);
    version.lockedAt = readIsoDate(object.value(QLatin1String("lockedAt")));
    version.name = object.value(QLatin1String("name")).toString();
    version.notes = object.value(QLatin1String("notes")).toString();
    version.usagePurpose = storableUsagePurpose(object.value(QLatin1String("usagePurpose")).toString());
    if (object.contains(QLatin1String("goalProfileId")))
        version.goalProfileId = object.value(QLatin1String("goalProfileId")).toString().trimmed();
    version.referenceProfileSelection =
        readReferenceProfileSelectionJson(object.value(QLatin1String("referenceProfileSelection")).toObject());
    version.eggsPerKg = object.value(QLatin1String("eggsPerKg")).toDouble(0.0);
    version.mlPerEgg = object.value(QLatin1String("mlPerEgg")).toDouble(0.0);
    version.extraWaterMlPerKg = object.value(QLatin1String("extraWaterMlPerKg")).toDouble(0.0);
    version.inventoryFingerprint = object.value(QLatin1String("inventoryFingerprint")).toString();
    version.lastCalculatedAtUtc = object.value(QLatin1String("lastCalculatedAtUtc")).toString();

    version.items.clear();
    const QJsonArray lines = object.value(QLatin1String("items")).toArray();
    version.items.reserve(lines.size());
    for (const QJsonValue &line : lines)
        version.items.append(lineFromJson(line.toObject()));

    version.eggSourceMode = EggSourceMode::None;
    version.eggSourceExplicitlySelected = false;
    version.eggSourceReviewRequired = false;
    version.eggSourceModeSet = false;
    const EggSourceModeParse stored =
        parseEggSourceMode(object.value(QLatin1String("eggSourceMode")).toString());
    if (object.contains(QLatin1String("eggSourceMode")) && stored.recognised) {
        version.eggSourceMode = stored.mode;
        version.eggSourceExplicitlySelected =
            object.value(QLatin1String("eggSourceExplicitlySelected")).toBool(false);
        version.eggSourceReviewRequired =
            object.value(QLatin1String("eggSourceReviewRequired")).toBool(false);
        version.eggSourceModeSet = true;
    } else {
        // Without a readable stored mode the stored flags mean nothing; the mode
        // follows what the recipe contains.
        version.eggSourceMode = RecipeMath::inferEggSourceMode(version.eggsPerKg, version.items);
    }

    version.massAccountingMode = MassAccountingMode::LegacyUnified;
    if (object.contains(QLatin1String("massAccountingMode")))
        version.massAccountingMode =
            parseMassAccountingMode(object.value(QLatin1String("massAccountingMode")).toString());

    if (object.contains(QLatin1String("analyticalCoverage")))
        version.analyticalCoverage =
            AnalyticalCoverage::fromJson(object.value(QLatin1String("analyticalCoverage")).toObject());
    return version;
}
