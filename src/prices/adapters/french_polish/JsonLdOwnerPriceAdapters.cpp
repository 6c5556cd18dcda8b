/*
 * Turns a product page of either shop into at most one priced package. Each parse clears the
 * result list, refuses a challenge page, then passes its constant shop record, the page and a
 * heading to one shared parser. That parser gathers the Product objects from the JSON-LD scripts,
 * narrows them to one owner, and takes the price and currency from its offer and the package size
 * from its name. A refusal returns a status with a diagnostic; the candidate is appended only
 * after the last check.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

// Shops that give every package its own address and describe it as one
// JSON-LD Product with one itemized Offer: Carpe Concept (euros) and
// CarpTravel (zloty).

namespace {

// Holds what differs between the shops for the shared parser, which only reads it.
struct OwnerShop
{
    // Prefix of each diagnostic and the candidate's source; both shops put the adapter's class
    // name here, not the display name.
    QString name;
    // Must be an upper-case code such as EUR, because the Offer's currency is upper-cased before
    // the two are compared.
    QString currency;
    /** Identifier keys of the owner tried before the Offer's "sku". */
    QStringList ownerIdKeys;
};

// Headings are found by a scan that remembers how far it looked: a lazy
// "<h1[^>]*>(.*?)</h1>" searches again from every unclosed heading.
bool findHeading(const QString &page, const QRegularExpression *attributes, QString *text)
{
    SupplierPriceExtraction::MarkupElement heading;
    // The text is written only after a match, so the caller's empty string survives on a page
    // without a fitting h1.
    if (!SupplierPriceExtraction::firstMarkupElement(page, QLatin1StringView("h1"), false, &heading, attributes))
        return false;
    *text = shopStripTags(heading.inner.toString());
    return true;
}

// Drops the found flag: no heading and an empty heading both give an empty string, which leaves
// the parser unable to choose between several products.
QString firstHeadingText(const QString &page)
{
    QString text;
    findHeading(page, nullptr, &text);
    return text;
}

// Prefers the h1 carrying the product-name id and falls back to the first h1. The found flag
// decides, not the text, so a matching but empty heading does not fall back.
QString carpTravelHeadingText(const QString &page)
{
    static const QRegularExpression named(
        QStringLiteral("(?is)id\\s*=\\s*[\"']nazwa_produktu[\"']")); // thread-safe one-time initialisation
    QString text;
    return findHeading(page, &named, &text) ? text : firstHeadingText(page);
}

bool hasAmbiguousNetGrossPriceList(const QString &page)
{
    // Lower-casing the page lets "Cena Netto" match; the words searched for below must therefore
    // stay in lower case.
    const QString lower = page.toLower();
    const bool net = lower.contains(QLatin1String("cena netto"));
    // The gross words count only as an element's whole text or at the end of a table cell, so a
    // sentence that merely mentions them is not taken for a price column.
    const bool gross = lower.contains(QLatin1String(">cena brutto<")) || lower.contains(QLatin1String("cena brutto</th"))
                       || lower.contains(QLatin1String("cena brutto</td"));
    const bool product =
        lower.contains(QLatin1String("application/ld+json")) && lower.contains(QLatin1String("\"@type\":\"product\""));
    return net && gross && !product;
}

// The first failing check decides the status, in this order: product, owner, single offer,
// currency, package size, price. A page with a foreign currency and no package size thus reports
// the currency. The list is appended to but not cleared here, so callers must clear it first.
SupplierPriceCheckStatus parseOwnerProduct(const OwnerShop &shop, const QString &page, const QString &heading,
                                           SupplierPriceCandidates &candidates, QString &diagnostic)
{
    using S = SupplierPriceCheckStatus;
    bool malformed = false;
    QList<QJsonObject> owners;
    for (const QString &script : shopJsonLdScripts(page)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            // Only a broken script that mentions Product counts, so a damaged breadcrumb block
            // does not make the page malformed. The flag matters only when no script yields a
            // product.
            malformed = malformed || script.contains(QLatin1String("Product"), Qt::CaseInsensitive);
            continue;
        }
        if (document.isArray())
            collectJsonLdProductsExceptGroups(document.array(), &owners);
        else if (document.isObject())
            collectJsonLdProductsExceptGroups(document.object(), &owners);
    }
    if (owners.isEmpty()) {
        diagnostic = malformed ? shop.name + QLatin1String(": malformed Product JSON-LD")
                               : shop.name + QLatin1String(": no owning Product JSON-LD");
        return malformed ? S::MalformedData : S::EvidenceRequired;
    }
    // The same product described twice is one owner.
    QList<QJsonObject> distinct;
    // Keeps the first of equal fingerprints in page order. Products A, A and B leave two entries,
    // so the heading must still decide.
    QSet<QString> seen;
    for (const QJsonObject &owner : std::as_const(owners)) {
        const QString fingerprint = jsonLdProductFingerprint(owner);
        if (!seen.contains(fingerprint)) {
            seen.insert(fingerprint);
            distinct.append(owner);
        }
    }
    QJsonObject owner;
    // A single distinct product is taken without asking the heading, so a differently worded h1
    // does not reject it.
    if (distinct.size() == 1) {
        owner = distinct.first();
    } else if (!heading.isEmpty()) {
        // Counts the products whose name stands in the heading. For the heading "Boilie Fish 1
        // kg", the products "Boilie Fish 1 kg" and "Pellets 2 kg" give 1, and the first is chosen;
        // a third product named "Boilie" makes it 2, and none is.
        int named = 0;
        for (const QJsonObject &candidate : std::as_const(distinct)) {
            const QString name = candidate.value(QLatin1String("name")).toString().trimmed();
            // A heading contains the empty string, so without the first test each unnamed product
            // would count as a match.
            if (!name.isEmpty() && heading.contains(name, Qt::CaseInsensitive)) {
                owner = candidate;
                ++named;
            }
        }
        // By now the owner holds the last match, so it must be emptied again when there were
        // several.
        if (named != 1)
            owner = QJsonObject();
    }
    if (owner.isEmpty()) {
        diagnostic = shop.name + QLatin1String(": multiple Product owners");
        return S::AmbiguousPrice;
    }
    bool aggregate = false;
    const QJsonObject offer = singleJsonLdOffer(owner.value(QLatin1String("offers")), &aggregate);
    if (aggregate || offer.isEmpty()
        || jsonLdTypeContains(offer.value(QLatin1String("@type")), QStringLiteral("AggregateOffer"))) {
        diagnostic = shop.name + QLatin1String(": one itemized Offer required");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QString stated = offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper();
    // An Offer without a currency passes, and the shop's own currency is used for it further down.
    if (!stated.isEmpty() && stated != shop.currency) {
        diagnostic = shop.name + QStringLiteral(": %1 required").arg(shop.currency);
        return S::UnsupportedCurrency;
    }
    const QString name = owner.value(QLatin1String("name")).toString().trimmed();
    double amount = 0.0;
    QString unit;
    // The size is read from the JSON-LD name, not from the heading.
    if (!SupplierPriceExtraction::parsePackSize(name, &amount, &unit)) {
        diagnostic = shop.name + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    double price = 0.0;
    // An unreadable price shares its status with a missing product; only the diagnostic tells them
    // apart.
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price)) {
        diagnostic = shop.name + QLatin1String(": missing Offer price");
        return S::EvidenceRequired;
    }
    SupplierPriceCandidate candidate;
    candidate.productName = name;
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    // The shop sells in one currency; a different stated one was refused above.
    candidate.setCurrency(shop.currency, CurrencyProvenance::RetailerExpected);
    candidate.label = shopPackLabel(amount, unit);
    // The first non-empty value wins. With an empty "sku" and the "mpn" AB12, the keys "sku",
    // "mpn" give AB12.
    for (const QString &key : shop.ownerIdKeys) {
        candidate.sku = owner.value(key).toString().trimmed();
        if (!candidate.sku.isEmpty())
            break;
    }
    if (candidate.sku.isEmpty())
        candidate.sku = offer.value(QLatin1String("sku")).toString().trimmed();
    candidate.productCode = candidate.sku;
    // Without an identifier the package label serves as the id, while the sku and product code
    // stay empty.
    candidate.id = candidate.sku.isEmpty() ? candidate.label : candidate.sku;
    candidate.source = shop.name;
    candidate.confidence = 0.9;
    candidate.availability = jsonLdOfferAvailability(offer);
    // Only the exact word OutOfStock makes the package unavailable; an empty or other state leaves
    // it available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidates.append(candidate);
    // The diagnostic is filled on success too, so callers must judge by the status and not by an
    // empty text.
    diagnostic = shop.name + QLatin1String(" URL-owned Product Offer");
    return S::Ok;
}

} // namespace

QString CarpeConceptPriceAdapter::displayName() const
{
    return QStringLiteral("Carpe Concept");
}

bool CarpeConceptPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CarpeConcept));
}

QStringList CarpeConceptPriceAdapter::policyTags() const
{
    return {QStringLiteral("jsonld_product_offer"), QStringLiteral("title_package"), QStringLiteral("supplier_not_brand"),
            QStringLiteral("duplicate_offer_dedupe"), QStringLiteral("installment_ignored"), QStringLiteral("eur"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus CarpeConceptPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // Must come before the JSON-LD search, or a challenge page without a product would be reported
    // as missing evidence.
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return SupplierPriceCheckStatus::AccessVerificationRequired;
    }
    static const OwnerShop shop{QStringLiteral("CarpeConceptPriceAdapter"), QStringLiteral("EUR"),
                                {QStringLiteral("sku")}};
    return parseOwnerProduct(shop, page, firstHeadingText(page), candidates, diagnostic);
}

QString CarpTravelPriceAdapter::displayName() const
{
    return QStringLiteral("CarpTravel");
}

bool CarpTravelPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CarpTravel));
}

QStringList CarpTravelPriceAdapter::policyTags() const
{
    return {QStringLiteral("jsonld_product_offer"), QStringLiteral("title_package"),
            QStringLiteral("supplier_not_brand"),   QStringLiteral("loyalty_ignored"),
            QStringLiteral("identifiers_ignored"),  QStringLiteral("shipping_time_ignored"),
            QStringLiteral("pln"),                  QStringLiteral("availability")};
}

// Follows the Carpe Concept path with three differences: the net/gross refusal, a heading
// preferred by its id, and "mpn" as a second identifier key.
SupplierPriceCheckStatus CarpTravelPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                       QString &diagnostic) const
{
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return SupplierPriceCheckStatus::AccessVerificationRequired;
    }
    // A net price beside a gross one is never converted: without a product description it is refused.
    if (hasAmbiguousNetGrossPriceList(page)) {
        diagnostic = QStringLiteral("CarpTravelPriceAdapter: ambiguous net/gross price list");
        return SupplierPriceCheckStatus::AmbiguousPrice;
    }
    static const OwnerShop shop{QStringLiteral("CarpTravelPriceAdapter"), QStringLiteral("PLN"),
                                {QStringLiteral("sku"), QStringLiteral("mpn")}};
    return parseOwnerProduct(shop, page, carpTravelHeadingText(page), candidates, diagnostic);
}
