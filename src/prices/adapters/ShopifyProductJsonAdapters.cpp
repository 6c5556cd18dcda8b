/*
 * Hands a Shopify product page to the shared parseShopifyProductJson reader and passes its result
 * on unchanged. The shop classes only supply the base constructor with a class name, a display
 * name, a Shop value and policy tags. canHandle turns the Shop value into a host and decides by
 * that, and parse then works on the body alone, without the URL.
 */
#include "prices/adapters/ShopifyProductJsonAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopifyProductJson.h"

namespace {

// Built afresh on each call, so both constructors that use it get a list of their own to move
// from.
QStringList poundTags()
{
    return {QStringLiteral("shopify_product_json_variants"), QStringLiteral("package_variant_price"),
            QStringLiteral("gbp"), QStringLiteral("availability")};
}

} // namespace

ShopifyProductJsonAdapter::ShopifyProductJsonAdapter(const char *className, const char *displayName, Shop shop,
                                                     QStringList tags)
    : m_className(QString::fromLatin1(className))
    , m_displayName(QString::fromUtf8(displayName))
    , m_shop(shop)
    , m_tags(std::move(tags))
{
}

bool ShopifyProductJsonAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(m_shop));
}

SupplierPriceCheckStatus ShopifyProductJsonAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                          QString &diagnostic) const
{
    ShopParseResult result = parseShopifyProductJson(body, {m_className, QString()});
    // Replaces whatever the caller's list held, on failure as well as on success.
    candidates = std::move(result.candidates);
    diagnostic = result.diagnostic;
    return result.status;
}

// The tags are spelled out here because they lack the "gbp" that poundTags() includes.
BoiliescoutPriceAdapter::BoiliescoutPriceAdapter()
    : ShopifyProductJsonAdapter("BoiliescoutPriceAdapter", "Boiliescout", Shop::Boiliescout,
                                {QStringLiteral("shopify_product_json_variants"),
                                 QStringLiteral("package_variant_price"), QStringLiteral("availability")})
{
}

QualityBaitsPriceAdapter::QualityBaitsPriceAdapter()
    : ShopifyProductJsonAdapter("QualityBaitsPriceAdapter", "Quality Baits", Shop::QualityBaits, poundTags())
{
}

PremierBaitsPriceAdapter::PremierBaitsPriceAdapter()
    : ShopifyProductJsonAdapter("PremierBaitsPriceAdapter", "Premier Baits", Shop::PremierBaits, poundTags())
{
}
