/*
 * Serialises the catalog rows into one byte array through a QDataStream and returns its SHA-1 as
 * prefixed hex text. The row count comes first, then the rows in catalog order, so reordering rows
 * changes the result as much as editing one. A field added to a row affects the fingerprint only
 * once writeRow streams it too.
 */
#include "analysis/insights/CatalogRevision.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace {

// Writes the flag beside the value, so an unset number and a number set to 0 give different bytes.
QDataStream &operator<<(QDataStream &out, const OptionalNumber &n)
{
    return out << n.has << n.value;
}

void writeRow(QDataStream &out, const Ingredient &i)
{
    out << i.id << i.name << i.category << i.primaryCategoryId << i.secondaryCategoryId;
    // Sorted on a copy, so the order in which the container yields its tags cannot change the
    // hash: tags b, a and a, b give the same bytes.
    QStringList tagIds(i.tagIds.cbegin(), i.tagIds.cend());
    tagIds.sort();
    out << tagIds << i.categoryUnresolved << i.tab << i.unit;
    out << i.protein << i.fat << i.fiber << i.binding << i.density << i.buoyancyFactor
        << i.buoyancyFactorExplicit << i.densityExplicit << i.densityFromModel << i.waterAbsorptionExplicit
        << i.spareFactor1 << i.spareFactor2 << i.categoryFactor << i.solubility << i.digestibility
        << i.oilContent << i.usageMin << i.usageMax << i.functionalTags << i.bindingRating << i.attraction
        << i.gluten << i.intelligenceTags << i.functionalRole << i.seasonal;
    for (double v : i.aminoProfile)
        out << v;
    out << i.aminoProfileSource << i.aminoProfileConfidence << i.aminoProfileKind << i.hasMeasuredAminoProfile
        << i.hasEstimatedAminoProfile << i.aminoSourceReference << i.aminoSourceNote << i.aminoSourceBasis
        << i.profileCompleteness << i.productSpecific << i.isHumectant << i.isOil << i.evaporationFactor
        << i.dryEggPowderPercent << i.matchMethod << i.matchedKey << i.matchConfidence;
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

QString catalogRevision(const IngredientCatalog *catalog)
{
    // No catalog and an empty one stay distinct: null returns "cat0", while an empty catalog
    // hashes its count of 0 and returns "cat:" plus hex.
    if (!catalog)
        return QStringLiteral("cat0");
    QByteArray bytes;
    {
        // The inner block ends the stream before the finished bytes are hashed.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(catalog->size());
        for (const Ingredient &ingredient : *catalog)
            writeRow(out, ingredient);
    }
    return QStringLiteral("cat:")
           + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}
