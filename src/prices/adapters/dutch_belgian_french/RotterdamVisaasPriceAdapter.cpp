/*
 * Combines two sources on one page: the HTML element of the active variant tells the package size,
 * and the single JSON-LD Offer tells the price. When no variant is marked active, the product name
 * supplies the size instead. Both sources must be unique, because a second active variant or a
 * second offer would leave open which size belongs to which price. As a last check the Product and
 * Offer addresses are compared, and only then is the one candidate built.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("RotterdamVisaasPriceAdapter");

// The three lookaheads all start at the same div tag and cannot pass its closing bracket, so the
// two classes and data-ga-variant may come in any order but must sit on one element. An active
// item without data-ga-variant does not match and is not counted.
const QRegularExpression &activeVariantPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?is)<div\\b(?=[^>]*\\bclass\\s*=\\s*[\"'][^\"']*\\bspo-active\\b[^\"']*[\"'])"
        "(?=[^>]*\\bclass\\s*=\\s*[\"'][^\"']*\\bsingle-spo-item\\b[^\"']*[\"'])"
        "(?=[^>]*\\bdata-ga-variant\\s*=\\s*[\"']([^\"']+)[\"'])[^>]*>")); // thread-safe one-time initialisation
    return pattern;
}

// Used for the page address in canHandle and for the JSON-LD addresses in parse. An empty
// configured host matches nothing; without that check an address with no host would pass.
bool isRotterdamVisaasHost(const QString &host)
{
    const QString shop = supplierShopHost(Shop::RotterdamVisaas);
    const QString h = host.trimmed().toLower();
    return !shop.isEmpty() && (h == shop || h == QLatin1String("www.") + shop);
}

} // namespace

QString RotterdamVisaasPriceAdapter::displayName() const
{
    return QStringLiteral("Rotterdam Visaas");
}

bool RotterdamVisaasPriceAdapter::canHandle(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    // Other schemes are refused even on the right host.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && isRotterdamVisaasHost(url.host(QUrl::FullyDecoded));
}

QStringList RotterdamVisaasPriceAdapter::policyTags() const
{
    return {QStringLiteral("lightspeed_active_variant_offer"), QStringLiteral("one_selected_package_per_url"),
            QStringLiteral("unpriced_variant_list_fail_closed"), QStringLiteral("placeholder_unit_price_ignored"),
            QStringLiteral("eur"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus RotterdamVisaasPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                            QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kName + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    bool malformed = false;
    const QList<QJsonObject> products = shopJsonLdPageProducts(page, &malformed);
    if (products.isEmpty()) {
        diagnostic = malformed ? kName + QLatin1String(": malformed Product JSON-LD")
                               : kName + QLatin1String(": no owning Product JSON-LD");
        return malformed ? S::MalformedData : S::EvidenceRequired;
    }
    if (products.size() > 1) {
        diagnostic = kName + QLatin1String(": multiple Product owners");
        return S::AmbiguousPrice;
    }
    const QJsonObject &product = products.first();
    const QList<QJsonObject> offers = shopJsonLdOfferList(product.value(QLatin1String("offers")));
    // Zero offers and several offers end alike: there is no single price to tie to the selected
    // package.
    if (offers.size() != 1 || !shopJsonLdIsItemizedOffer(offers.first())) {
        diagnostic = kName + QLatin1String(": one selected itemized Offer required");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QJsonObject &offer = offers.first();
    QRegularExpressionMatchIterator active = activeVariantPattern().globalMatch(page);
    QString packageText;
    int activeCount = 0;
    // Stops at the second match, which is enough to prove ambiguity; packageText is used only when
    // there was at most one.
    while (active.hasNext() && activeCount < 2) {
        packageText = active.next().captured(1).trimmed();
        ++activeCount;
    }
    if (activeCount > 1) {
        diagnostic = kName + QLatin1String(": multiple active variants");
        return S::AmbiguousPrice;
    }
    const QString name = product.value(QLatin1String("name")).toString().trimmed();
    // The name is a fallback for a missing active variant only. If a variant is active but its
    // text holds no size, parsing fails below and the name is not tried.
    if (activeCount == 0)
        packageText = name;
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(packageText, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": selected package has no physical size");
        return S::MissingPackSize;
    }
    double price = 0.0;
    // Has to succeed before the candidate is built, so a missing or zero price is never reported
    // as an amount.
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price)) {
        diagnostic = kName + QLatin1String(": selected Offer price missing or zero");
        return S::NoPrice;
    }
    // An absent currency becomes an empty string and is refused like a foreign one; "eur" in lower
    // case passes.
    if (offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper() != QLatin1String("EUR")) {
        diagnostic = kName + QLatin1String(": EUR currency required");
        return S::UnsupportedCurrency;
    }
    // The offer must belong to this page's product: same shop, same path.
    const QUrl productUrl(product.value(QLatin1String("url")).toString().trimmed());
    const QUrl offerUrl(offer.value(QLatin1String("url")).toString().trimmed());
    // The comparison needs both addresses, so a page that states only one of them skips it. Query
    // strings do not count: /mix.html and /mix.html?id=5 share a path and pass.
    if (productUrl.isValid() && !productUrl.isEmpty() && offerUrl.isValid() && !offerUrl.isEmpty()) {
        if (!isRotterdamVisaasHost(productUrl.host(QUrl::FullyDecoded))
            || !isRotterdamVisaasHost(offerUrl.host(QUrl::FullyDecoded))
            || productUrl.path(QUrl::FullyDecoded) != offerUrl.path(QUrl::FullyDecoded)) {
            diagnostic = kName + QLatin1String(": Product/Offer URL boundary mismatch");
            return S::AmbiguousPrice;
        }
    }
    SupplierPriceCandidate candidate;
    // The offer's address serves as id, since it can carry the selected variant in its query where
    // the product's sku cannot tell packages apart.
    candidate.id = offerUrl.toString();
    // Shows the text the size was parsed from: the active variant's, or the product name when none
    // was active.
    candidate.label = packageText;
    candidate.productName = name;
    candidate.sku = product.value(QLatin1String("sku")).toString().trimmed();
    candidate.productCode = candidate.sku;
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" active variant JSON-LD Offer");
    candidate.confidence = 0.92;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = SupplierPriceExtraction::schemaOrgAvailability(offer);
    // Any availability other than OutOfStock leaves the package available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" selected URL package Offer");
    return S::Ok;
}
