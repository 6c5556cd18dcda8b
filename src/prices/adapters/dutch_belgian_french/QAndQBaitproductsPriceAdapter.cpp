/*
 * Prices a product page in two stages: the shared WooCommerce variation reader runs first, and
 * only its NoPrice result leads to the fixed-package reading. That second reading joins two parts
 * of the page's single JSON-LD Product, the package size from a line in its description and the
 * price from its one Offer. Each has to be present exactly once, so a size is never paired with a
 * price by guesswork. Refusals leave the candidate list empty on this path.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/adapters/platforms/WooCommerceVariations.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("QAndQBaitproductsPriceAdapter");

// The size must be followed by the line's end, so "Per 500 g" captures "500 g" while "Per 500 g
// zak" does not match. The closing lookahead leaves the line break unread, which lets a "Per" line
// directly below match as well.
const QRegularExpression &packageLinePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?im)(?:^|[\\r\\n])\\s*Per\\s+(\\d+(?:[.,]\\d+)?\\s*(?:kg|kilograms?|g|gr|gms|grams?|ml|millilit(?:er|re)s?|l|"
        "lit(?:er|re)s?))\\s*(?=$|[\\r\\n])")); // thread-safe one-time initialisation
    return pattern;
}

// Checks run from owner to size, offer, price and currency, and the first failure decides the
// status. The candidate is built only after all of them pass.
SupplierPriceCheckStatus parseQAndQFixedProduct(const QString &page, SupplierPriceCandidates &candidates,
                                                QString &diagnostic)
{
    using S = SupplierPriceCheckStatus;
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
    // Only a line of its own is the package: "Prijs per 500 g zak" is prose.
    QRegularExpressionMatchIterator lines =
        packageLinePattern().globalMatch(product.value(QLatin1String("description")).toString());
    QString packageText;
    int lineCount = 0;
    // Runs through all matches because the count matters; packageText ends up with the last one
    // and is used only when it is also the only one.
    while (lines.hasNext()) {
        packageText = lines.next().captured(1);
        ++lineCount;
    }
    if (lineCount != 1) {
        diagnostic = kName + QLatin1String(": fixed product lacks one explicit Per-package line");
        // No line means the size is unknown. Two lines, such as "Per 500 g" and "Per 1 kg", leave
        // open which size the single price belongs to; even the same line twice is refused.
        return lineCount == 0 ? S::MissingPackSize : S::AmbiguousPrice;
    }
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(packageText, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": invalid Per-package quantity");
        return S::MissingPackSize;
    }
    const QList<QJsonObject> offers = shopJsonLdOfferList(product.value(QLatin1String("offers")));
    // An empty offer list fails here too and gets the same status as several offers.
    if (offers.size() != 1 || !shopJsonLdIsItemizedOffer(offers.first())) {
        diagnostic = kName + QLatin1String(": one current itemized Offer required");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QJsonObject &offer = offers.first();
    double price = 0.0;
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price)) {
        diagnostic = kName + QLatin1String(": current Offer price missing");
        return S::NoPrice;
    }
    // A missing currency reads as an empty string and is refused, so EUR is never assumed; case
    // and outer spaces do not matter.
    if (offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper() != QLatin1String("EUR")) {
        diagnostic = kName + QLatin1String(": EUR currency required");
        return S::UnsupportedCurrency;
    }
    SupplierPriceCandidate candidate;
    const QString sku = product.value(QLatin1String("sku")).toString().trimmed();
    // The sku is preferred as id and the Product's @id is the fallback. The sku fields themselves
    // stay empty when the page gives none.
    candidate.id = sku.isEmpty() ? product.value(QLatin1String("@id")).toString().trimmed() : sku;
    candidate.label = shopPackLabel(amount, unit);
    candidate.productName = product.value(QLatin1String("name")).toString().trimmed();
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" current Offer + Per package");
    candidate.confidence = 0.93;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = SupplierPriceExtraction::schemaOrgAvailability(offer);
    // Only OutOfStock makes the candidate unavailable; any other availability text leaves it
    // available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" fixed Per-package current Offer");
    return S::Ok;
}

} // namespace

QString QAndQBaitproductsPriceAdapter::displayName() const
{
    return QStringLiteral("Q&Q Baitproducts");
}

bool QAndQBaitproductsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::QAndQBaitproducts));
}

QStringList QAndQBaitproductsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_data_product_variations"), QStringLiteral("fixed_per_physical_package"),
            QStringLiteral("staffelkorting_not_package"), QStringLiteral("current_sale_price"), QStringLiteral("eur"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus QAndQBaitproductsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                              QString &diagnostic) const
{
    candidates.clear();
    ShopParseResult parsed = parseWooCommerceVariations(body, kName);
    // A status other than NoPrice is final, failures included. Falling through on those would let
    // the fixed reading replace a variation result that was already refused.
    if (parsed.status != SupplierPriceCheckStatus::NoPrice) {
        candidates = std::move(parsed.candidates);
        diagnostic = parsed.diagnostic;
        return parsed.status;
    }
    // The variation reader's NoPrice diagnostic is dropped here, as the fixed reading sets its own
    // on each path.
    return parseQAndQFixedProduct(QString::fromUtf8(body), candidates, diagnostic);
}
