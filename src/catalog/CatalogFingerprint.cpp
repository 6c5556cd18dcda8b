/*
 * Turns a catalog into a SHA-1 digest in three stages: one joined line per ingredient, those lines
 * ordered by id below a count, and the hash of the resulting bytes. Field order, decimals and
 * separators all feed the digest, so changing one of them changes the fingerprint of an unchanged
 * catalog.
 */
#include "CatalogFingerprint.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>

namespace {

QString text(const QString &value)
{
    return value.trimmed().toLower();
}

// An unset, NaN or infinite number becomes "-", so a missing value stays distinct from a stored 0,
// which becomes "0.000000".
QString optional6(const OptionalNumber &n)
{
    if (!n.isSet() || !std::isfinite(n.value))
        return QStringLiteral("-");
    return QString::number(n.value, 'f', 6);
}

QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString catalogFingerprintLine(const Ingredient &i)
{
    // Sorted so that the same tags stored in another order give the same line.
    QStringList tags(i.tagIds.cbegin(), i.tagIds.cend());
    std::sort(tags.begin(), tags.end());
    const QStringList fields{
        text(i.id),
        text(i.name),
        text(i.category),
        text(i.primaryCategoryId),
        text(i.secondaryCategoryId),
        text(i.intelligenceTags),
        text(i.functionalTags),
        tags.join(QLatin1Char(',')),
        text(recipeLineTypeWord(i.form)),
        text(i.unit),
        optional6(i.protein),
        optional6(i.fat),
        optional6(i.fiber),
        optional6(i.density),
        optional6(i.usageMin),
        optional6(i.usageMax),
        QString::number(i.buoyancyFactor, 'f', 6),
        flag(i.buoyancyFactorExplicit),
        optional6(i.binding),
        optional6(i.solubility),
        optional6(i.digestibility),
        optional6(i.oilContent),
        optional6(i.bindingRating),
        optional6(i.attraction),
        optional6(i.gluten),
        QString::number(i.spareFactor1, 'f', 4),
        QString::number(i.spareFactor2, 'f', 4),
        flag(i.isOil),
        flag(i.isHumectant),
        QString::number(i.evaporationFactor, 'f', 4),
    };
    return fields.join(QLatin1Char('|'));
}

QByteArray catalogFingerprintPayload(const IngredientCatalog &catalog)
{
    // The sort needs its own copy because the caller's catalog is const. Being stable, it keeps
    // rows with equal ids in their catalog order.
    IngredientCatalog sorted = catalog;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Ingredient &a, const Ingredient &b) {
        return a.id.trimmed().toLower() < b.id.trimmed().toLower();
    });
    QStringList lines;
    lines.reserve(sorted.size() + 1);
    // The count makes an empty catalog hash "count=0" rather than no bytes.
    lines << QStringLiteral("count=%1").arg(sorted.size());
    for (const Ingredient &i : std::as_const(sorted))
        lines << catalogFingerprintLine(i);
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QString catalogFingerprint(const IngredientCatalog &catalog)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(catalogFingerprintPayload(catalog), QCryptographicHash::Sha1).toHex());
}
