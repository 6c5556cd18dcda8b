/*
 * Ties individual JTL shops to one shared page reader. Each shop class only hands its names, shop
 * key, tags and host rule to the base constructor, and the base answers the adapter calls from
 * those stored values. The values are set once at construction and parse() changes none of them,
 * so a difference between shops has to come in as a constructor argument.
 */
#include "prices/adapters/JtlShopAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/JtlShopProduct.h"

namespace {

QStringList tierTags()
{
    return {QStringLiteral("jtl_unit_price_specification"), QStringLiteral("jtl_bulk_price_tiers"),
            QStringLiteral("quantity_tier_semantics")};
}

} // namespace

JtlShopAdapter::JtlShopAdapter(const char *className, const char *displayName, Shop shop, QStringList tags,
                               bool exactHostOnly)
    : m_className(QString::fromLatin1(className))
    , m_displayName(QString::fromUtf8(displayName))
    , m_shop(shop)
    , m_tags(std::move(tags))
    , m_exactHostOnly(exactHostOnly)
{
}

bool JtlShopAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(m_shop), m_exactHostOnly);
}

SupplierPriceCheckStatus JtlShopAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                               QString &diagnostic) const
{
    ShopParseResult result = parseJtlShopProduct(body, m_className);
    // Replaces whatever the caller's list held instead of adding to it; result.candidates must not
    // be read after the move.
    candidates = std::move(result.candidates);
    diagnostic = result.diagnostic;
    return result.status;
}

// Passes true for the exact host match, where the shops below pass false, and carries a variation
// package tag in place of the quantity tier one.
SuccessfulBaitsPriceAdapter::SuccessfulBaitsPriceAdapter()
    : JtlShopAdapter("SuccessfulBaitsPriceAdapter", "Successful Baits", Shop::SuccessfulBaits,
                     {QStringLiteral("jtl_unit_price_specification"), QStringLiteral("jtl_bulk_price_tiers"),
                      QStringLiteral("jtl_variation_packages")},
                     true)
{
}

KingBaitsPriceAdapter::KingBaitsPriceAdapter()
    : JtlShopAdapter("KingBaitsPriceAdapter", "King Baits", Shop::KingBaits, tierTags(), false)
{
}

SelfmadeBaitsPriceAdapter::SelfmadeBaitsPriceAdapter()
    : JtlShopAdapter("SelfmadeBaitsPriceAdapter", "Selfmade-Baits", Shop::SelfmadeBaits, tierTags(), false)
{
}
