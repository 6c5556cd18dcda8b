/*
 * Turns the page's single JSON-LD Product and its one Offer into one package candidate. The size
 * comes from the product's own text, after kilogram words have been rewritten to "kg" for the
 * shared size parser. Before a candidate is built, the addresses stated by Product and Offer are
 * checked with the same host rule that canHandle applies to the page address. The first failed
 * check sets status and diagnostic and leaves the candidate list empty.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("ReniersFishingPriceAdapter");

// Covers kilo, kilogram, kilograms, kilogramme, kilogrammes, kilogramm and kilogrammen behind a
// number. The closing word boundary makes the pattern take the whole word, so no ending is left
// behind after the replacement.
const QRegularExpression &kiloPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?i)\\b(\\d+(?:[.,]\\d+)?)\\s*kilo(?:gram(?:me|mes|m|men|s)?)?\\b")); // thread-safe one-time initialisation
    return pattern;
}

bool isReniersFishingHost(const QString &host)
{
    const QString shop = supplierShopHost(Shop::ReniersFishing);
    const QString h = host.trimmed().toLower();
    return !shop.isEmpty() && (h == shop || h == QLatin1String("www.") + shop);
}

// Only the unit changes: "2,5 kilogrammen" becomes "2,5 kg", with the decimal comma kept. Text
// without such a word comes back as it was.
QString reniersNormalizeKilo(QString text)
{
    return text.replace(kiloPattern(), QStringLiteral("\\1 kg"));
}

// The name wins. The description is parsed only when the name yields no size, so a different
// amount mentioned there cannot override the name.
bool reniersProductPackSize(const QJsonObject &product, double *amount, QString *unit)
{
    return SupplierPriceExtraction::parsePackSize(reniersNormalizeKilo(product.value(QLatin1String("name")).toString()),
                                                  amount, unit)
           || SupplierPriceExtraction::parsePackSize(
               reniersNormalizeKilo(product.value(QLatin1String("description")).toString()), amount, unit);
}

QString reniersProductIdentifier(const QJsonObject &product)
{
    // The order is the preference: the first non-empty value wins. Only JSON strings count,
    // because QJsonValue::toString gives an empty string for a number and the loop then tries the
    // next key.
    for (const char *key : {"sku", "gtin13", "gtin", "mpn"}) {
        const QString value = product.value(QLatin1String(key)).toString().trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

QString ReniersFishingPriceAdapter::displayName() const
{
    return QStringLiteral("Reniers Fishing");
}

bool ReniersFishingPriceAdapter::canHandle(const QUrl &url) const
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && isReniersFishingHost(url.host(QUrl::FullyDecoded));
}

QStringList ReniersFishingPriceAdapter::policyTags() const
{
    return {QStringLiteral("lightspeed_product_offer"), QStringLiteral("multilingual_kilo_package"),
            QStringLiteral("piece_discounts_ignored"), QStringLiteral("one_url_owned_product"), QStringLiteral("eur"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus ReniersFishingPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                           QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // Comes before the JSON-LD reading, so that a challenge page is reported as such and not as a
    // page without a Product.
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
    const QJsonValue offers = product.value(QLatin1String("offers"));
    // The offers value has to be a single JSON object. An array is refused even with one entry.
    if (!offers.isObject() || !shopJsonLdIsItemizedOffer(offers.toObject())) {
        diagnostic = kName + QLatin1String(": one itemized Offer required");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QJsonObject offer = offers.toObject();
    double amount = 0.0;
    QString unit;
    if (!reniersProductPackSize(product, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    double price = 0.0;
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price)) {
        diagnostic = kName + QLatin1String(": Offer price missing or zero");
        return S::NoPrice;
    }
    if (offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper() != QLatin1String("EUR")) {
        diagnostic = kName + QLatin1String(": EUR currency required");
        return S::UnsupportedCurrency;
    }
    // Every stated address must be the shop's own; both stated must share the path.
    const QUrl productUrl(product.value(QLatin1String("url")).toString().trimmed(), QUrl::TolerantMode);
    // Both addresses are optional. A relative one counts as stated but has no host, so the host
    // check below refuses it.
    const QUrl offerUrl(offer.value(QLatin1String("url")).toString().trimmed(), QUrl::TolerantMode);
    const bool productStated = productUrl.isValid() && !productUrl.isEmpty();
    const bool offerStated = offerUrl.isValid() && !offerUrl.isEmpty();
    if ((productStated && !isReniersFishingHost(productUrl.host(QUrl::FullyDecoded)))
        || (offerStated && !isReniersFishingHost(offerUrl.host(QUrl::FullyDecoded)))
        || (productStated && offerStated
            && productUrl.path(QUrl::FullyDecoded) != offerUrl.path(QUrl::FullyDecoded))) {
        diagnostic = kName + QLatin1String(": Product/Offer URL boundary mismatch");
        return S::AmbiguousPrice;
    }
    SupplierPriceCandidate candidate;
    const QString identifier = reniersProductIdentifier(product);
    // Without an identifier the stated product address becomes the id, already known to be on the
    // shop's host. With neither, the id is empty.
    candidate.id = identifier.isEmpty() && productStated ? productUrl.toString(QUrl::FullyEncoded) : identifier;
    // This may hold a GTIN or MPN, as the sku is just the first key tried.
    candidate.sku = identifier;
    candidate.productCode = identifier;
    candidate.label = product.value(QLatin1String("name")).toString().trimmed();
    candidate.productName = candidate.label;
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" URL-owned Product Offer");
    candidate.confidence = 0.93;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = SupplierPriceExtraction::schemaOrgAvailability(offer);
    // Only OutOfStock makes the package unavailable; other values leave it available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" one physical package Product Offer");
    return S::Ok;
}
