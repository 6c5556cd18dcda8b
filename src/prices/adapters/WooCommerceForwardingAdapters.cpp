/*
 * Passes a page's bytes to the shared parseWooCommerceVariations parser and hands the result back
 * through the adapter interface. The shop constructors differ only in the data they give the base:
 * names, Shop value, policy tags and the noPriceIsFinal flag. That flag is the one member that can
 * change the status parse returns, and it touches NoPrice alone. Candidates and diagnostic come
 * through as the parser left them.
 */
#include "prices/adapters/WooCommerceForwardingAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/WooCommerceVariations.h"

namespace {

// The first tag of each shop below. It is initialised at program start, so a global in another
// source file should not construct one of these adapters: it might run before this string exists.
const QString kVariations = QStringLiteral("woocommerce_data_product_variations");

} // namespace

// className is read as Latin-1 and displayName as UTF-8, so only the display name may hold
// characters beyond Latin-1.
WooCommerceForwardingAdapter::WooCommerceForwardingAdapter(const char *className, const char *displayName, Shop shop,
                                                           QStringList tags, bool noPriceIsFinal)
    : m_className(QString::fromLatin1(className))
    , m_displayName(QString::fromUtf8(displayName))
    , m_shop(shop)
    , m_tags(std::move(tags))
    , m_noPriceIsFinal(noPriceIsFinal)
{
}

bool WooCommerceForwardingAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(m_shop));
}

SupplierPriceCheckStatus WooCommerceForwardingAdapter::parse(const QByteArray &body,
                                                             SupplierPriceCandidates &candidates,
                                                             QString &diagnostic) const
{
    ShopParseResult result = parseWooCommerceVariations(body, m_className);
    // Overwrites the caller's list whatever the status, so nothing from an earlier call survives.
    candidates = std::move(result.candidates);
    diagnostic = result.diagnostic;
    // Only the status is swapped; the diagnostic remains the one the parser gave with NoPrice.
    if (m_noPriceIsFinal && result.status == SupplierPriceCheckStatus::NoPrice)
        return SupplierPriceCheckStatus::AdapterParseFailed;
    return result.status;
}

// The closing `true` makes a NoPrice page end as AdapterParseFailed.
FeedStimulantsPriceAdapter::FeedStimulantsPriceAdapter()
    : WooCommerceForwardingAdapter(
          "FeedStimulantsPriceAdapter", "FeedStimulants", Shop::FeedStimulants,
          {kVariations, QStringLiteral("package_display_price"), QStringLiteral("supplier_sku")}, true)
{
}

CarptimePriceAdapter::CarptimePriceAdapter()
    : WooCommerceForwardingAdapter("CarptimePriceAdapter", "Carptime Baits", Shop::Carptime,
                                   {kVariations, QStringLiteral("package_display_price")}, false)
{
}

CarpForcePriceAdapter::CarpForcePriceAdapter()
    : WooCommerceForwardingAdapter(
          "CarpForcePriceAdapter", "CarpForce", Shop::CarpForce,
          {kVariations, QStringLiteral("package_display_price"), QStringLiteral("kilo_pack_labels")}, false)
{
}

MmBaitserviceAtPriceAdapter::MmBaitserviceAtPriceAdapter()
    : WooCommerceForwardingAdapter(
          "MmBaitserviceAtPriceAdapter", "MM Baitservice", Shop::MmBaitserviceAt,
          {kVariations, QStringLiteral("attribute_menge_pack"), QStringLiteral("liquid_liter_packs")}, false)
{
}

CarpsKitchenAtPriceAdapter::CarpsKitchenAtPriceAdapter()
    : WooCommerceForwardingAdapter("CarpsKitchenAtPriceAdapter", "Carp's Kitchen", Shop::CarpsKitchenAt,
                                   {kVariations, QStringLiteral("attribute_gewicht_pack")}, false)
{
}

AaBaitsPriceAdapter::AaBaitsPriceAdapter()
    : WooCommerceForwardingAdapter("AaBaitsPriceAdapter", "AA Baits", Shop::AaBaits,
                                   {kVariations, QStringLiteral("attribute_weights"), QStringLiteral("gbp")}, true)
{
}

DnaBaitsPriceAdapter::DnaBaitsPriceAdapter()
    : WooCommerceForwardingAdapter(
          "DnaBaitsPriceAdapter", "DNA Baits", Shop::DnaBaits,
          {kVariations, QStringLiteral("package_variant_price"), QStringLiteral("gbp"), QStringLiteral("availability")},
          true)
{
}

// The flag has to stay false here: the fallback tag announces a generic reading of simple
// products, and that is tried only if NoPrice gets through parse unchanged.
BlakesBaitsPriceAdapter::BlakesBaitsPriceAdapter()
    : WooCommerceForwardingAdapter("BlakesBaitsPriceAdapter", "Blakes Baits", Shop::BlakesBaits,
                                   {kVariations, QStringLiteral("package_variant_price"),
                                    QStringLiteral("generic_jsonld_simple_product_fallback"), QStringLiteral("gbp"),
                                    QStringLiteral("availability")},
                                   false)
{
}

// Carries the same fallback tag, so NoPrice must pass through here as well.
RollinBaitsPriceAdapter::RollinBaitsPriceAdapter()
    : WooCommerceForwardingAdapter("RollinBaitsPriceAdapter", "Rollin Baits", Shop::RollinBaits,
                                   {kVariations, QStringLiteral("mass_and_volume_variants"),
                                    QStringLiteral("generic_jsonld_simple_product_fallback"), QStringLiteral("gbp"),
                                    QStringLiteral("availability")},
                                   false)
{
}
