/*
 * Reads a PrestaShop product page by handing the raw body to the shared selected-combination
 * parser. The parser also receives two callbacks: one for the pack, and one defined here that
 * turns the combination's stock fields into an availability word. Status, candidates and
 * diagnostic all come back from that shared parser unchanged.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/platforms/PrestaShopCombination.h"
#include "prices/adapters/ShopHosts.h"

#include <QJsonObject>

namespace {

// The shopper-facing message is tested first, so "Rupture de stock" gives OutOfStock even if the
// availability field says InStock. An empty result means that neither field settled the matter.
QString rouleTesBouillettesAvailability(const QJsonObject &combination)
{
    const QString message = combination.value(QLatin1String("availability_message")).toString();
    // Ignoring case does not fold accents, so the accented and plain spellings are both listed.
    for (const QString &word : {QStringLiteral("rupture"), QStringLiteral("épuisé"), QStringLiteral("epuise")}) {
        if (message.contains(word, Qt::CaseInsensitive))
            return QStringLiteral("OutOfStock");
    }
    const QString availability = combination.value(QLatin1String("availability")).toString();
    if (availability.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
        || availability.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive))
        return QStringLiteral("OutOfStock");
    return availability.contains(QLatin1String("InStock"), Qt::CaseInsensitive) ? QStringLiteral("InStock") : QString();
}

} // namespace

QString RouleTesBouillettesPriceAdapter::displayName() const
{
    return QStringLiteral("Roule Tes Bouillettes");
}

bool RouleTesBouillettesPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::RouleTesBouillettes));
}

QStringList RouleTesBouillettesPriceAdapter::policyTags() const
{
    return {QStringLiteral("prestashop_selected_combination"), QStringLiteral("decimal_package"), QStringLiteral("eur"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus RouleTesBouillettesPriceAdapter::parse(const QByteArray &body,
                                                                SupplierPriceCandidates &candidates,
                                                                QString &diagnostic) const
{
    return parsePrestaShopSelectedCombination(body, QStringLiteral("RouleTesBouillettesPriceAdapter"),
                                              prestaShopAttributePack, rouleTesBouillettesAvailability, candidates,
                                              diagnostic);
}
