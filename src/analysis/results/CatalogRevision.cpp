/*
 * Turns a catalog, a category map or a list of inventory rows into a 64-bit number that follows
 * the content. Each public function answers a null pointer or an empty row list with the bare
 * marker bit; otherwise it streams a count and then the fields through `RowHasher` into a SHA-1
 * hash, which `fingerprintOf` shortens. `RowHasher` only refers to the hash, so the hash must
 * outlive it, and the digest is read after the last write.
 */
#include "analysis/results/CatalogRevision.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <type_traits>

namespace {

/**
 * Feeds raw field bytes into the hash. Serialising through QDataStream cost more
 * than the analysis it guards on a cache hit; the raw bytes carry the same content.
 */
class RowHasher
{
public:
    explicit RowHasher(QCryptographicHash &hash)
        : m_hash(hash)
    {
    }

    // The length goes in before the characters so that neighbouring texts cannot run together:
    // "ab", "c" and "a", "bc" would otherwise feed the same bytes. A null and an empty string both
    // write length 0 and hash alike.
    RowHasher &operator<<(const QString &s)
    {
        *this << qint64(s.size());
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(s.utf16()), s.size() * qsizetype(sizeof(char16_t))));
        return *this;
    }
    RowHasher &operator<<(const QStringList &list)
    {
        *this << qint64(list.size());
        for (const QString &s : list)
            *this << s;
        return *this;
    }
    RowHasher &operator<<(const OptionalNumber &n) { return *this << n.has << n.value; }
    // An absent form is written as -1, so it still fills its four bytes and stays distinct from
    // form 0.
    RowHasher &operator<<(std::optional<RecipeLineType> form) { return *this << qint32(form ? qint32(*form) : -1); }
    template<typename T>
        requires std::is_arithmetic_v<T>
    RowHasher &operator<<(T value)
    {
        // Takes the value as it lies in memory: its width and byte order count, and 0.0 and -0.0
        // hash differently.
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&value), sizeof(T)));
        return *this;
    }

private:
    QCryptographicHash &m_hash;
};

void writeRow(RowHasher &out, const Ingredient &i)
{
    out << i.id << i.name << i.category << i.primaryCategoryId << i.secondaryCategoryId;
    // Sorted so that the same tags give the same fingerprint whatever order the container yields
    // them in.
    QStringList tagIds(i.tagIds.cbegin(), i.tagIds.cend());
    tagIds.sort();
    out << tagIds << i.categoryUnresolved << i.form << i.unit;
    out << i.protein << i.fat << i.fiber << i.binding << i.density << i.buoyancyFactor
        << i.buoyancyFactorExplicit << i.densityExplicit << i.densityFromModel << i.waterAbsorptionExplicit
        << i.spareFactor1 << i.spareFactor2 << i.categoryFactor << i.solubility << i.digestibility
        << i.oilContent << i.usageMin << i.usageMax << i.functionalTags << i.bindingRating << i.attraction
        << i.gluten << i.intelligenceTags << i.functionalRole << i.seasonal;
    for (double v : i.aminoProfile)
        out << v;
    out << i.aminoProfileSource << i.aminoProfileConfidence << qint32(i.aminoProfileKind) << i.hasMeasuredAminoProfile
        << i.hasEstimatedAminoProfile << i.aminoSourceReference << i.aminoSourceNote << i.aminoSourceBasis
        << i.profileCompleteness << i.productSpecific << i.isHumectant << i.isOil << i.evaporationFactor
        << i.dryEggPowderPercent << i.matchMethod << i.matchedKey << i.matchConfidence;
    // The block is written even when `present` is false, which keeps the sequence of fields the
    // same for every row.
    const IngredientLiquidComposition &l = i.liquidComposition;
    out << l.present << l.moisturePct << l.dryMatterPct << l.ashPct << l.saltPct << l.ph << l.kcalPer100g
        << l.proteinBasis << l.sourceQuality;
    const IngredientPreservation &p = i.preservation;
    out << p.present << p.role << p.activePct << p.targetUsePctMin << p.targetUsePctMax
        << p.awReductionStrength << p.moldInhibitionStrength << p.yeastInhibitionStrength
        << p.bacteriaInhibitionStrength << p.phEffect << p.effectivePhMax << p.requiresLowPh;
    const IngredientNutritionHandling &h = i.nutritionHandling;
    out << h.present << h.mode << h.bulkNutritionWeight << h.aminoScoringMode << h.displayMacros;
    out << i.hasReferenceAssignment << i.referenceAssignment.referenceIngredientId
        << i.referenceAssignment.status << i.hasIdentityMapping << i.identityMapping.canonicalIngredientId;
}

} // namespace

namespace {

quint64 fingerprintOf(const QCryptographicHash &hash)
{
    // Packs the first 8 of the 20 digest bytes, highest first, then sets the top bit: a digest
    // starting 01 gives a value starting 81, and 63 digest bits remain.
    const QByteArray digest = hash.result();
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | quint8(digest.at(i));
    return value | kComputedRevisionBit;
}

} // namespace

quint64 catalogContentRevision(const IngredientCatalog *catalog)
{
    if (!catalog)
        return kComputedRevisionBit;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    RowHasher out(hash);
    out << qint64(catalog->size());
    // Rows are hashed in catalog order, so swapping two different rows changes the result.
    for (const Ingredient &ingredient : *catalog)
        writeRow(out, ingredient);
    return fingerprintOf(hash);
}

quint64 categoryMapContentRevision(const QHash<QString, QString> *categories)
{
    if (!categories)
        return kComputedRevisionBit;
    // QHash iterates in no fixed order; without the sort, equal maps could give different
    // fingerprints.
    QStringList keys = categories->keys();
    std::sort(keys.begin(), keys.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    RowHasher out(hash);
    out << qint64(keys.size());
    for (const QString &key : std::as_const(keys))
        out << key << categories->value(key);
    return fingerprintOf(hash);
}

quint64 inventoryContentRevision(const QList<InventoryIngredientRow> &rows)
{
    if (rows.isEmpty())
        return kComputedRevisionBit;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    RowHasher out(hash);
    out << qint64(rows.size());
    for (const InventoryIngredientRow &row : rows)
        out << row.ingredientIndex << row.id << row.name << row.form << row.costPerUnit << row.protein << row.fat
            << row.fiber << row.dryEggPowderPercent << row.quantity;
    return fingerprintOf(hash);
}
