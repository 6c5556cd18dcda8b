// File form of one recipe version: the element of a family's "versions" array.
#include "storage/RecipeVersionJson.h"

#include "analysis/eggs/EggSourceInference.h"
#include "core/RecipeLineType.h"
#include "platform/JsonFields.h"
#include "core/RecipeVersion.h"
#include "core/ReferenceProfileSelection.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

// Goes through `storedIsoDate`, so a text that is no date reads as null, just as an empty one
// does.
QDateTime readIsoDate(const QJsonObject &object, const char *key)
{
    return storedIsoDate(JsonFields::text(object, key));
}

// Null becomes an empty text, which `storedIsoDate` turns back into null. `Qt::ISODate` has no
// milliseconds: a time of 12:00:00.750 is written as 12:00:00 and reads back without the fraction.
QString writeIsoDate(const QDateTime &value)
{
    return value.isNull() ? QString() : value.toString(Qt::ISODate);
}

// Index and id are both stored, so a line can still be identified by its id when its index no
// longer fits the catalog. The type goes in as a word, which keeps files independent of the enum's
// numeric values.
QJsonObject lineToJson(const RecipeLine &line)
{
    QJsonObject object;
    object.insert(QLatin1String("ingredientIndex"), line.ingredientIndex);
    object.insert(QLatin1String("name"), line.name);
    object.insert(QLatin1String("type"), recipeLineTypeWord(line.type));
    object.insert(QLatin1String("gramsPerKg"), line.gramsPerKg);
    object.insert(QLatin1String("ingredientId"), line.ingredientId);
    return object;
}

// Does not reject anything: an array entry that is no object arrives here as an empty object and
// still becomes a line. The number of lines read therefore equals the number of entries stored,
// unlike with cost lines.
RecipeLine lineFromJson(const QJsonObject &object)
{
    RecipeLine line;
    // A missing index reads as 0, as the format has always read it; the line
    // identity repair re-points or clears it after loading.
    line.ingredientIndex = JsonFields::wholeNumber(object, "ingredientIndex");
    line.name = JsonFields::text(object, "name");
    line.type = recipeLineTypeFromWord(JsonFields::text(object, "type"));
    line.gramsPerKg = JsonFields::number(object, "gramsPerKg");
    line.ingredientId = JsonFields::text(object, "ingredientId");
    return line;
}

// The ingredient name is stored under "name", the key `costLinesFromJson` reads it from.
QJsonObject costLineToJson(const RecipeCostLine &line)
{
    QJsonObject object;
    object.insert(QLatin1String("ingredientIndex"), line.ingredientIndex);
    object.insert(QLatin1String("costPerUnit"), line.costPerUnit);
    object.insert(QLatin1String("name"), line.ingredientName);
    return object;
}

// The prices the version was calculated at, kept so that after a restart a price change can
// still be named. An entry that cannot be a price is dropped: it could only raise a false change.
QList<RecipeCostLine> costLinesFromJson(const QJsonArray &array)
{
    QList<RecipeCostLine> lines;
    lines.reserve(array.size());
    for (const QJsonValue &value : array) {
        // An entry that is no object gives an empty one here; its cost is then undefined and the
        // type check below drops it.
        const QJsonObject object = value.toObject();
        const QJsonValue cost = object.value(QLatin1String("costPerUnit"));
        const QJsonValue index = object.value(QLatin1String("ingredientIndex"));
        if (!cost.isDouble() || !index.isDouble() || !std::isfinite(cost.toDouble()) || cost.toDouble() < 0.0
            || index.toDouble() < 0.0)
            continue;
        RecipeCostLine line;
        line.ingredientIndex = JsonFields::wholeNumber(object, "ingredientIndex");
        line.costPerUnit = cost.toDouble();
        line.ingredientName = JsonFields::text(object, "name");
        lines.append(line);
    }
    return lines;
}

} // namespace

// Text that does not parse, such as "2024-02-31", gives a default-constructed value, so callers
// have a single empty form to test for.
QDateTime storedIsoDate(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    return parsed.isValid() ? parsed : QDateTime();
}

// Needs `eggsPerKg` and `items` filled beforehand: both the check of the stored mode and the
// inference look at them, and an earlier call would judge a recipe without its contents.
void settleReadVersion(RecipeVersion &version, const StoredVersionWords &words)
{
    // Cleared first so that nothing `version` held before the call survives. The fallback branch
    // below relies on this, as it sets the mode alone and leaves the flags false.
    version.eggSourceMode = EggSourceMode::None;
    version.eggSourceExplicitlySelected = false;
    version.eggSourceReviewRequired = false;
    version.eggSourceModeSet = false;
    const EggSourceModeParse stored = parseEggSourceMode(words.eggSourceMode);
    // All three conditions must hold. For example, the word "eggs" is present but not recognised,
    // so the mode is inferred and a stored `eggSourceExplicitlySelected` of true is dropped with
    // it.
    if (words.eggSourceModePresent && stored.recognised
        && RecipeMath::storedEggSourceStands(stored.mode, words.eggSourceExplicitlySelected, version.eggsPerKg,
                                             version.items)) {
        version.eggSourceMode = stored.mode;
        version.eggSourceExplicitlySelected = words.eggSourceExplicitlySelected;
        version.eggSourceReviewRequired = words.eggSourceReviewRequired;
        version.eggSourceModeSet = true;
    } else {
        // Without a readable stored mode (or with the "none" older builds wrote for one never set)
        // the stored flags mean nothing; the mode follows what the recipe contains.
        version.eggSourceMode = RecipeMath::inferEggSourceMode(version.eggsPerKg, version.items);
    }

    // An absent key and an unknown word end in the same mode, because `parseMassAccountingMode`
    // falls back to LegacyUnified as well.
    version.massAccountingMode = MassAccountingMode::LegacyUnified;
    if (words.massAccountingModePresent)
        version.massAccountingMode = parseMassAccountingMode(words.massAccountingMode);
}

EggSourceModeParse parseEggSourceMode(const QString &text)
{
    // The key is lower-cased, so the words it is compared with must be written in lower case or
    // they would not match. " FreshEggs " becomes "fresheggs" and is found.
    const QString key = text.trimmed().toLower();
    EggSourceModeParse result;
    // Assumed until no word matches; the last branch then resets the whole result. An explicit
    // "none" thus counts as recognised, while an empty text does not.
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

// Each word returned here must be one `parseEggSourceMode` accepts, or a saved mode would be lost
// on the next load. The switch has no default, which lets a compiler warn about a newly added
// mode; None and values outside the enum reach the return at the end.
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

QString storedEggSourceWord(const RecipeContent &content)
{
    return eggSourceModeWord(RecipeMath::settledEggSource(content).mode);
}

// Unlike `parseEggSourceMode`, it does not report an unknown word: the caller gets the same result
// for "legacy_unified", an empty text and a misspelling.
MassAccountingMode parseMassAccountingMode(const QString &text)
{
    const QString key = text.trimmed().toLower();
    // "basePlusEggSystem" is accepted in any letter case.
    if (key == QLatin1String("base_plus_egg_system") || key == QLatin1String("basepluseggsystem"))
        return MassAccountingMode::BasePlusEggSystem;
    return MassAccountingMode::LegacyUnified;
}

// Of the two spellings the parser accepts for BasePlusEggSystem, files are written with the
// underscored one.
QString massAccountingModeWord(MassAccountingMode mode)
{
    return mode == MassAccountingMode::BasePlusEggSystem ? QStringLiteral("base_plus_egg_system")
                                                         : QStringLiteral("legacy_unified");
}

// Keys guarded by a condition are left out when they hold nothing, and `fromJson` copes with their
// absence; the others are written even when empty or zero. A key renamed here must be renamed in
// the readers too, or the value is silently lost on load.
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
    // The same filter runs in `fromJson`, so a purpose it rejects is neither written nor taken
    // from a file.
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
    // Derived from the eggs and lines at the time of writing, so it can differ from the
    // `eggSourceMode` member. The two flags after it are the version's own fields.
    object.insert(QLatin1String("eggSourceMode"), storedEggSourceWord(*this));
    object.insert(QLatin1String("eggSourceExplicitlySelected"), eggSourceExplicitlySelected);
    object.insert(QLatin1String("eggSourceReviewRequired"), eggSourceReviewRequired);
    object.insert(QLatin1String("massAccountingMode"), massAccountingModeWord(massAccountingMode));
    object.insert(QLatin1String("inventoryFingerprint"), inventoryFingerprint);
    object.insert(QLatin1String("lastCalculatedAtUtc"), lastCalculatedAtUtc);
    // The array keeps the order of `items`, and reading appends in the same order.
    QJsonArray lines;
    for (const RecipeLine &line : items)
        lines.append(lineToJson(line));
    object.insert(QLatin1String("items"), lines);
    if (!costLines.isEmpty()) {
        QJsonArray costs;
        for (const RecipeCostLine &line : costLines)
            costs.append(costLineToJson(line));
        object.insert(QLatin1String("costLines"), costs);
    }
    // Tests whether a price is set, not its value: a price of 0 is written, and an unset one
    // leaves the key out so that it reads back as unset.
    if (pricedEggCostPerUnit)
        object.insert(QLatin1String("eggCostPerUnit"), *pricedEggCostPerUnit);
    if (analyticalCoverage.hasCoverage) {
        const QJsonObject coverage = analyticalCoverage.toJson();
        if (!coverage.isEmpty())
            object.insert(QLatin1String("analyticalCoverage"), coverage);
    }
    return object;
}

// Reads plain fields first and leaves the egg source and mass accounting to `settleReadVersion`,
// which weighs them against the eggs and lines. The order of keys in the file does not matter; the
// order of the steps here does.
RecipeVersion RecipeVersion::fromJson(const QJsonObject &object)
{
    RecipeVersion version;
    version.versionNumber = JsonFields::wholeNumber(object, "versionNumber");
    version.versionId = JsonFields::text(object, "versionId").trimmed();
    version.createdAt = readIsoDate(object, "createdAt");
    version.versionNote = JsonFields::text(object, "versionNote");
    version.isActive = JsonFields::boolean(object, "isActive");
    version.isLocked = JsonFields::boolean(object, "isLocked");
    version.lockedAt = readIsoDate(object, "lockedAt");
    version.name = JsonFields::text(object, "name");
    version.notes = JsonFields::text(object, "notes");
    version.usagePurpose = storableUsagePurpose(JsonFields::text(object, "usagePurpose"));
    if (object.contains(QLatin1String("goalProfileId")))
        version.goalProfileId = JsonFields::text(object, "goalProfileId").trimmed();
    version.referenceProfileSelection =
        readReferenceProfileSelectionJson(JsonFields::object(object, "referenceProfileSelection"));
    version.eggsPerKg = JsonFields::number(object, "eggsPerKg");
    version.mlPerEgg = JsonFields::number(object, "mlPerEgg");
    version.extraWaterMlPerKg = JsonFields::number(object, "extraWaterMlPerKg");
    version.inventoryFingerprint = JsonFields::text(object, "inventoryFingerprint");
    version.lastCalculatedAtUtc = JsonFields::text(object, "lastCalculatedAtUtc");
    version.costLines = costLinesFromJson(JsonFields::array(object, "costLines"));
    // The raw value is inspected because a missing price must stay unset instead of turning into
    // 0. The same limits hold as for cost lines: a finite number, 0 or above.
    const QJsonValue eggPrice = object.value(QLatin1String("eggCostPerUnit"));
    if (eggPrice.isDouble() && std::isfinite(eggPrice.toDouble()) && eggPrice.toDouble() >= 0.0)
        version.pricedEggCostPerUnit = eggPrice.toDouble();

    // Makes the list hold just the file's lines, whatever a newly constructed version starts with.
    version.items.clear();
    const QJsonArray lines = JsonFields::array(object, "items");
    version.items.reserve(lines.size());
    for (const QJsonValue &line : lines)
        version.items.append(lineFromJson(line.toObject()));

    // Presence is recorded apart from the text, since an absent key and one holding an empty or
    // non-text value may both give an empty text.
    StoredVersionWords words;
    words.eggSourceModePresent = object.contains(QLatin1String("eggSourceMode"));
    words.eggSourceMode = JsonFields::text(object, "eggSourceMode");
    words.eggSourceExplicitlySelected = JsonFields::boolean(object, "eggSourceExplicitlySelected");
    words.eggSourceReviewRequired = JsonFields::boolean(object, "eggSourceReviewRequired");
    words.massAccountingModePresent = object.contains(QLatin1String("massAccountingMode"));
    words.massAccountingMode = JsonFields::text(object, "massAccountingMode");
    // Must stay below the reading of `eggsPerKg` and `items`, which it uses.
    settleReadVersion(version, words);

    // Without the key the coverage keeps its default state, and `toJson` likewise writes it only
    // when there is some.
    if (object.contains(QLatin1String("analyticalCoverage")))
        version.analyticalCoverage =
            AnalyticalCoverage::fromJson(JsonFields::object(object, "analyticalCoverage"));
    return version;
}
