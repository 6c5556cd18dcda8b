/*
 * Supplies the shop-specific parts of a PrestaShop read: how a combination yields its package size
 * and how it yields its availability. parse passes both functions as callbacks to the shared
 * selected-combination reader, which receives the candidate list and the diagnostic to fill and
 * whose status is returned as is.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/platforms/PrestaShopCombination.h"
#include "prices/adapters/ShopHosts.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonObject>

namespace {

// The || stops at the first success, so the name is parsed only if the attribute gave no size.
bool cookCarpConceptCombinationPack(const QJsonObject &combination, double *amount, QString *unit)
{
    // A weight attribute wins; without one the product name states the package.
    return prestaShopAttributePack(combination, amount, unit)
           || SupplierPriceExtraction::parsePackSize(combination.value(QLatin1String("name")).toString(), amount, unit);
}

// Words are decoded as UTF-8 because the callers pass accented ones such as "épuisé". Empty text
// matches none of them.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The shop's message is checked before the structured field, so "Rupture de stock" overrides an
// InStock value. An empty string means neither field said anything recognisable.
QString cookCarpConceptAvailability(const QJsonObject &combination)
{
    if (containsAny(combination.value(QLatin1String("availability_message")).toString(),
                    {"rupture", "épuisé", "epuise", "unavailable"}))
        return QStringLiteral("OutOfStock");
    const QString availability = combination.value(QLatin1String("availability")).toString();
    // Must run before the check below: "unavailable" contains "available" and would otherwise be
    // reported as InStock.
    if (containsAny(availability, {"OutOfStock", "SoldOut", "unavailable"}))
        return QStringLiteral("OutOfStock");
    return containsAny(availability, {"InStock", "available"}) ? QStringLiteral("InStock") : QString();
}

} // namespace

QString CookCarpConceptPriceAdapter::displayName() const
{
    return QStringLiteral("Cook Carp Concept");
}

bool CookCarpConceptPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CookCarpConcept));
}

QStringList CookCarpConceptPriceAdapter::policyTags() const
{
    return {QStringLiteral("prestashop_selected_combination"), QStringLiteral("name_pack_when_no_attribute"),
            QStringLiteral("unpriced_radios_ignored"), QStringLiteral("facet_filters_ignored"),
            QStringLiteral("stock_count_ignored"), QStringLiteral("eur"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus CookCarpConceptPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                            QString &diagnostic) const
{
    return parsePrestaShopSelectedCombination(body, QStringLiteral("CookCarpConceptPriceAdapter"),
                                              cookCarpConceptCombinationPack, cookCarpConceptAvailability, candidates,
                                              diagnostic);
}
