#include "storage/RecipeFamilyRead.h"

#include "core/RecipeFamilyFileLimits.h"
#include "core/RecipeLineType.h"
#include "core/ReferenceProfileSelection.h"
#include "platform/CheckedNumber.h"
#include "platform/JsonArrayStream.h"
#include "platform/JsonTextScanner.h"
#include "storage/RecipeVersionJson.h"
#include "storage/StorageLog.h"

#include <array>
#include <cmath>

namespace {

/**
 * The keys one record reads, and which of them a record already had: a key
 * seen twice is left to the parser, which decides which of the two counts.
 * The writer puts keys in alphabetical order, so the tables are in that order
 * and a look-up starts after the key found last.
 */
template<std::size_t N>
class KeyTable
{
public:
    explicit constexpr KeyTable(const std::array<QByteArrayView, N> &keys) : m_keys(keys) {}

    /** The index of `key`, or -1 for a key the record does not read; -2 for one it already had. */
    int find(QByteArrayView key)
    {
        for (std::size_t step = 0; step < N; ++step) {
            const std::size_t i = (m_next + step) % N;
            if (m_keys[i] != key)
                continue;
            if (m_seen & (1u << i))
                return -2;
            m_seen |= 1u << i;
            m_next = i + 1;
            return int(i);
        }
        return -1;
    }

    bool had(int index) const { return m_seen & (1u << index); }

    /** The key the writer puts next, for the scanner to try first. */
    QByteArrayView expected() const { return m_keys[m_next % N]; }

private:
    static_assert(N <= 32, "the keys seen are one bit each");
    std::array<QByteArrayView, N> m_keys;
    std::size_t m_next = 0;
    quint32 m_seen = 0;
};

/**
 * One family's read: its text, the scanner over it, and the pool that makes
 * the texts its lines and versions repeat (names, ids, kinds) one string each.
 * The pool points into the text, so it lives no longer than this read.
 */
struct FamilyText
{
    explicit FamilyText(QByteArrayView element)
        : text(element)
        , scanner(element, kRecipeFamilyFileLimits.maxJsonDepth)
    {
    }

    QByteArrayView text;
    JsonTextScanner scanner;
    JsonTextPool pool;
};

bool readText(FamilyText &in, QString &text)
{
    return in.scanner.peek() == '"' ? in.scanner.readString(&text, &in.pool) : in.scanner.fail();
}

bool readNumber(FamilyText &in, double &value)
{
    return in.scanner.peek() == '0' ? in.scanner.readNumber(&value) : in.scanner.fail();
}

bool readFlag(FamilyText &in, bool &value)
{
    const char kind = in.scanner.peek();
    return kind == 't' || kind == 'f' ? in.scanner.readBool(&value) : in.scanner.fail();
}

/** A whole number within int range, or 0 (a fraction, out of range), as the object's reader takes one. */
bool readWholeNumber(FamilyText &in, int &value)
{
    double number = 0.0;
    if (!readNumber(in, number))
        return false;
    value = checkedWholeNumber<int>(number).value_or(0);
    return true;
}

/** The text of an object value, for the few parts read through their parsed object. */
bool readObjectText(FamilyText &in, QByteArrayView &text)
{
    if (in.scanner.peek() != '{')
        return in.scanner.fail();
    const qsizetype from = in.scanner.offset();
    if (!in.scanner.skipValue())
        return false;
    text = in.text.sliced(from, in.scanner.offset() - from);
    return true;
}

/** Runs `member(index)` for each member of the object that opens next, `keys` telling them apart. */
template<std::size_t N, typename Member>
bool readMembers(FamilyText &in, KeyTable<N> &keys, Member member)
{
    if (!in.scanner.beginObject())
        return false;
    QByteArrayView key;
    for (;;) {
        const QByteArrayView expected = keys.expected();
        if (!in.scanner.nextKey(&key, expected.data(), expected.size()))
            break;
        const int index = keys.find(key);
        if (index == -2)
            return in.scanner.fail();
        if (!(index < 0 ? in.scanner.skipValue() : member(index)))
            return in.scanner.fail();
    }
    return in.scanner.ok();
}

/** Runs `element()` for each element of the array that opens next, each an object. */
template<typename Element>
bool readObjects(FamilyText &in, Element element)
{
    if (in.scanner.peek() != '[' || !in.scanner.beginArray())
        return in.scanner.fail();
    while (in.scanner.nextElement()) {
        if (in.scanner.peek() != '{' || !element())
            return in.scanner.fail();
    }
    return in.scanner.ok();
}

bool readLine(FamilyText &in, RecipeLine &line)
{
    KeyTable<5> keys({"gramsPerKg", "ingredientId", "ingredientIndex", "name", "type"});
    // A missing index reads as 0, as the object's reader has always read it.
    line.ingredientIndex = 0;
    line.type = RecipeLineType::Dry;
    return readMembers(in, keys, [&](int index) {
        switch (index) {
        case 0:
            return readNumber(in, line.gramsPerKg);
        case 1:
            return readText(in, line.ingredientId);
        case 2:
            return readWholeNumber(in, line.ingredientIndex);
        case 3:
            return readText(in, line.name);
        default: {
            QString word;
            if (!readText(in, word))
                return false;
            line.type = recipeLineTypeFromWord(word);
            return true;
        }
        }
    });
}

/** A cost line; `kept` false for one that cannot be a price, which the object's reader drops too. */
bool readCostLine(FamilyText &in, RecipeCostLine &line, bool &kept)
{
    KeyTable<3> keys({"costPerUnit", "ingredientIndex", "name"});
    double index = 0.0;
    const bool read = readMembers(in, keys, [&](int key) {
        switch (key) {
        case 0:
            return readNumber(in, line.costPerUnit);
        case 1:
            return readNumber(in, index);
        default:
            return readText(in, line.ingredientName);
        }
    });
    kept = keys.had(0) && keys.had(1) && line.costPerUnit >= 0.0 && index >= 0.0;
    line.ingredientIndex = checkedWholeNumber<int>(index).value_or(0);
    return read;
}

enum VersionKey {
    AnalyticalCoverageKey,
    CostLinesKey,
    CreatedAtKey,
    EggCostPerUnitKey,
    EggSourceExplicitlySelectedKey,
    EggSourceModeKey,
    EggSourceReviewRequiredKey,
    EggsPerKgKey,
    ExtraWaterMlPerKgKey,
    GoalProfileIdKey,
    InventoryFingerprintKey,
    IsActiveKey,
    IsLockedKey,
    ItemsKey,
    LastCalculatedAtUtcKey,
    LockedAtKey,
    MassAccountingModeKey,
    MlPerEggKey,
    NameKey,
    NotesKey,
    ReferenceProfileSelectionKey,
    UsagePurposeKey,
    VersionIdKey,
    VersionNoteKey,
    VersionNumberKey,
    VersionKeyCount,
};

bool readVersion(FamilyText &in, RecipeVersion &version)
{
    KeyTable<VersionKeyCount> keys({"analyticalCoverage", "costLines", "createdAt", "eggCostPerUnit",
                                    "eggSourceExplicitlySelected",
                                    "eggSourceMode", "eggSourceReviewRequired", "eggsPerKg", "extraWaterMlPerKg",
                                    "goalProfileId", "inventoryFingerprint", "isActive", "isLocked", "items",
                                    "lastCalculatedAtUtc", "lockedAt", "massAccountingMode", "mlPerEgg", "name",
                                    "notes", "referenceProfileSelection", "usagePurpose", "versionId",
                                    "versionNote", "versionNumber"});
    // A missing version number reads as 0, as the object's reader reads it.
    version.versionNumber = 0;
    StoredVersionWords words;
    QString text;
    QByteArrayView selection;
    QByteArrayView coverage;
    const bool read = readMembers(in, keys, [&](int key) {
        switch (VersionKey(key)) {
        case AnalyticalCoverageKey:
            return readObjectText(in, coverage);
        case CostLinesKey:
            return readObjects(in, [&] {
                RecipeCostLine line;
                bool kept = false;
                if (!readCostLine(in, line, kept))
                    return false;
                if (kept)
                    version.costLines.append(line);
                return true;
            });
        case CreatedAtKey:
            if (!readText(in, text))
                return false;
            version.createdAt = storedIsoDate(text);
            return true;
        case EggCostPerUnitKey: {
            double price = -1.0;
            if (!readNumber(in, price))
                return false;
            // As the object's reader: a price that is not a finite amount is no price kept.
            if (std::isfinite(price) && price >= 0.0)
                version.pricedEggCostPerUnit = price;
            return true;
        }
        case EggSourceExplicitlySelectedKey:
            return readFlag(in, words.eggSourceExplicitlySelected);
        case EggSourceModeKey:
            words.eggSourceModePresent = true;
            return readText(in, words.eggSourceMode);
        case EggSourceReviewRequiredKey:
            return readFlag(in, words.eggSourceReviewRequired);
        case EggsPerKgKey:
            return readNumber(in, version.eggsPerKg);
        case ExtraWaterMlPerKgKey:
            return readNumber(in, version.extraWaterMlPerKg);
        case GoalProfileIdKey:
            if (!readText(in, text))
                return false;
            version.goalProfileId = text.trimmed();
            return true;
        case InventoryFingerprintKey:
            return readText(in, version.inventoryFingerprint);
        case IsActiveKey:
            return readFlag(in, version.isActive);
        case IsLockedKey:
            return readFlag(in, version.isLocked);
        case ItemsKey:
            return readObjects(in, [&] {
                RecipeLine line;
                if (!readLine(in, line))
                    return false;
                version.items.append(std::move(line));
                return true;
            });
        case LastCalculatedAtUtcKey:
            return readText(in, version.lastCalculatedAtUtc);
        case LockedAtKey:
            if (!readText(in, text))
                return false;
            version.lockedAt = storedIsoDate(text);
            return true;
        case MassAccountingModeKey:
            words.massAccountingModePresent = true;
            return readText(in, words.massAccountingMode);
        case MlPerEggKey:
            return readNumber(in, version.mlPerEgg);
        case NameKey:
            return readText(in, version.name);
        case NotesKey:
            return readText(in, version.notes);
        case ReferenceProfileSelectionKey:
            return readObjectText(in, selection);
        case UsagePurposeKey:
            if (!readText(in, text))
                return false;
            version.usagePurpose = storableUsagePurpose(text);
            return true;
        case VersionIdKey:
            if (!readText(in, text))
                return false;
            version.versionId = text.trimmed();
            return true;
        case VersionNoteKey:
            return readText(in, version.versionNote);
        case VersionNumberKey:
            return readWholeNumber(in, version.versionNumber);
        case VersionKeyCount:
            break;
        }
        return false;
    });
    if (!read)
        return false;
    // The two rarely set parts are small: their own readers take them parsed.
    if (!selection.isEmpty()) {
        const std::optional<QJsonObject> object = parsedJsonElement(selection);
        if (!object)
            return in.scanner.fail();
        version.referenceProfileSelection = readReferenceProfileSelectionJson(*object);
    }
    if (keys.had(AnalyticalCoverageKey)) {
        const std::optional<QJsonObject> object = parsedJsonElement(coverage);
        if (!object)
            return in.scanner.fail();
        version.analyticalCoverage = AnalyticalCoverage::fromJson(*object);
    }
    settleReadVersion(version, words);
    // Read one by one, the lists grew past their length; a workspace keeps thousands of them.
    version.items.squeeze();
    version.costLines.squeeze();
    return true;
}

} // namespace

void settleReadFamily(RecipeFamily &family)
{
    if (!family.versions.isEmpty()
        && (family.activeVersionIndex < 0 || family.activeVersionIndex >= family.versions.size()))
        family.activeVersionIndex = 0;

    for (RecipeVersion &version : family.versions) {
        if (version.usagePurpose.isEmpty())
            continue;
        if (family.type == RecipeType::Boilie) {
            version.usagePurpose = storableUsagePurpose(version.usagePurpose);
            qCDebug(lcStorage).noquote()
                << "[RECIPE_USAGE_PURPOSE_LOAD]" << "recipe=" + version.name << "type=boilie"
                << "usagePurpose=" + version.usagePurpose << "source=recipe_family_json";
        } else {
            qCDebug(lcStorage).noquote()
                << "[RECIPE_USAGE_PURPOSE_CLEARED_NON_BOILIE]" << "recipe=" + version.name
                << "type=" + baitTypeWord(family.type) << "oldUsagePurpose=" + version.usagePurpose;
            version.usagePurpose.clear();
        }
    }
}

std::optional<RecipeFamily> readRecipeFamilyFromText(QByteArrayView element, bool *isFamily)
{
    enum FamilyKey { ActiveVersionIndexKey, FamilyIdKey, FamilyNameKey, TypeKey, VersionsKey };
    KeyTable<5> keys({"activeVersionIndex", "familyId", "familyName", "type", "versions"});
    FamilyText in(element);
    RecipeFamily family;
    QString text;
    const bool read = readMembers(in, keys, [&](int key) {
        switch (FamilyKey(key)) {
        case ActiveVersionIndexKey:
            return readWholeNumber(in, family.activeVersionIndex);
        case FamilyIdKey:
            if (!readText(in, text))
                return false;
            family.familyId = text.trimmed();
            return true;
        case FamilyNameKey:
            return readText(in, family.familyName);
        case TypeKey:
            if (!readText(in, text))
                return false;
            // Older spellings of a kind ("pop-up", "Wafter") read as that kind.
            family.type = baitTypeFromText(text);
            return true;
        case VersionsKey:
            return readObjects(in, [&] {
                RecipeVersion version;
                if (!readVersion(in, version))
                    return false;
                family.versions.append(std::move(version));
                return true;
            });
        }
        return false;
    });
    if (!read || !in.scanner.atEnd())
        return std::nullopt;
    // The object's reader takes a missing type as an empty word.
    if (!keys.had(TypeKey))
        family.type = baitTypeFromText(QString());
    *isFamily = keys.had(FamilyNameKey) || keys.had(VersionsKey);
    settleReadFamily(family);
    family.versions.squeeze();
    return family;
}
