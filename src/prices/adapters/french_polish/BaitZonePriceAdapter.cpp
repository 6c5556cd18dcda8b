/*
 * Turns a WooCommerce product page into PLN offers, one per physical pack. The entry point strips
 * related products, turns away challenge pages and foreign currencies, then branches on the
 * embedded variations attribute. With variations, the offers come from that JSON; without them,
 * the price comes from the page's single JSON-LD offer and the pack from its text. Both branches
 * start their candidates from the same base offer. Each return sets the diagnostic, and candidates
 * are filled only once pack and price are both known.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/platforms/PolishShopPage.h"
#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("BaitZonePriceAdapter");

struct Patterns
{
    // Inside double quotes the JSON's own quotes have to be entities, so the first bare quote ends
    // the value. The single-quoted form below may hold raw double quotes, hence a separate pattern
    // for each.
    QRegularExpression variationsDouble{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*\"([^\"]*)\"")};
    QRegularExpression variationsSingle{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*'([^']*)'")};
    // Headings and the price paragraph are found by scans that remember how far
    // they looked: a lazy "<h1…>(.*?)</h1>" searched again from every unclosed one.
    QRegularExpression titleClass{
        QStringLiteral("(?is)class\\s*=\\s*[\"'][^\"']*\\bproduct_title\\b[^\"']*[\"']")};
    QRegularExpression flavourSelect{
        QStringLiteral("(?is)<select\\b[^>]*name\\s*=\\s*[\"']attribute_pa_smak[\"'][^>]*>(.*?)</select>")};
    // HTML lets "selected" stand before or after "value", so there is one alternative for each
    // order. The value lands in group 1 or group 2 accordingly, and the reader has to look at
    // both.
    QRegularExpression selectedOption{QStringLiteral(
        "(?is)<option\\b[^>]*\\bselected\\b[^>]*value\\s*=\\s*[\"']([^\"']*)[\"']|<option\\b[^>]*value\\s*=\\s*[\"']"
        "([^\"']*)[\"'][^>]*\\bselected\\b")};
    QRegularExpression priceClass{QStringLiteral("(?is)class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"']")};
    // Needs a digit, more text, a hyphen or en dash, then another digit: "12,00 zł - 45,00 zł"
    // matches, while a lone "12,00 zł" does not.
    QRegularExpression rangeText{QStringLiteral("\\d.+\\s*[-–]\\s*\\d")};
    // Starts at the attribute's name, runs to the end of that tag, then takes the text of the next
    // td, p or span as the value.
    QRegularExpression wagaRow{QStringLiteral(
        "(?is)(?:attribute_pa_waga|attribute_waga)[^>]*>.*?<(?:td|p|span)[^>]*>(.*?)</(?:td|p|span)>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// A missing attribute and a blank one both give an empty string, which the caller takes as the
// sign of a simple product. The text "false" or "[]" is not empty and so still goes to the
// variable branch.
QString baitZoneVariationsAttribute(const QString &page)
{
    QRegularExpressionMatch match = patterns().variationsDouble.match(page);
    if (!match.hasMatch())
        match = patterns().variationsSingle.match(page);
    // Entities are decoded before the JSON is parsed, because encoded quotes would make it
    // invalid.
    return match.hasMatch() ? decodeHtmlEntities(match.captured(1)).trimmed() : QString();
}

// A heading with the product_title class is preferred, since a theme may use h1 for other text
// too. Without one, the class filter is dropped; with no h1 found the title is empty.
QString baitZoneProductTitle(const QString &page)
{
    using namespace SupplierPriceExtraction;
    MarkupElement heading;
    if (firstMarkupElement(page, QLatin1StringView("h1"), true, &heading, &patterns().titleClass)
        || firstMarkupElement(page, QLatin1StringView("h1"), false, &heading))
        return htmlFragmentToTextWithZloty(heading.inner.toString());
    return QString();
}

// Finds the first Product node that has exactly one offer with a positive price. The outputs are
// written only on success. The currency may still come back empty, which the caller accepts.
bool baitZoneJsonLdOffer(const QString &page, double *price, QString *currency)
{
    for (const QString &script : shopJsonLdScripts(page)) {
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8());
        QJsonArray nodes;
        if (document.isObject()) {
            // A document with an "@graph" array is unwrapped to its nodes; another object is
            // treated as a single node. Malformed JSON is neither object nor array, so it leaves
            // the list empty and the next script is tried.
            const QJsonValue graph = document.object().value(QLatin1String("@graph"));
            nodes = graph.isArray() ? graph.toArray() : QJsonArray{document.object()};
        } else if (document.isArray()) {
            nodes = document.array();
        }
        for (const QJsonValue &nodeValue : std::as_const(nodes)) {
            const QJsonObject node = nodeValue.toObject();
            if (node.value(QLatin1String("@type")).toString().compare(QLatin1String("Product"), Qt::CaseInsensitive) != 0)
                continue;
            const QList<QJsonObject> offers = shopJsonLdOfferList(node.value(QLatin1String("offers")));
            const QJsonValue offersValue = node.value(QLatin1String("offers"));
            // Non-object entries still count towards "exactly one offer".
            const qsizetype offerCount = offersValue.isArray() ? offersValue.toArray().size() : offers.size();
            // A Product with several offers does not say which price belongs to the page, so the
            // node is passed over and the search goes on.
            if (offerCount != 1 || offers.size() != 1)
                continue;
            const QJsonObject &offer = offers.first();
            // An aggregate offer sums up several prices. It ends the whole search, so that no
            // later node can supply a price in its place.
            if (offer.value(QLatin1String("@type")).toString().contains(QLatin1String("Aggregate"), Qt::CaseInsensitive))
                return false;
            QString code = offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper();
            // The offer's own currency comes first and the nested price specification is the
            // fallback. The price itself is read only from the offer.
            if (code.isEmpty())
                code = offer.value(QLatin1String("priceSpecification"))
                           .toObject()
                           .value(QLatin1String("priceCurrency"))
                           .toString()
                           .trimmed()
                           .toUpper();
            double value = 0.0;
            if (readPositivePriceValue(offer.value(QLatin1String("price")), &value)) {
                *price = value;
                *currency = code;
                return true;
            }
        }
    }
    return false;
}

// Keys are tried in the order listed and the first value that parses as a pack wins. A key that is
// present but unreadable does not stop the search.
bool baitZoneWagaFromAttributes(const QJsonObject &attributes, double *amount, QString *unit)
{
    for (const char *key : {"attribute_pa_waga", "attribute_waga", "attribute_pa_weight", "attribute_weight"}) {
        if (!attributes.contains(QLatin1String(key)))
            continue;
        // A slug such as "1-kg" reads as "1 kg".
        QString text = attributes.value(QLatin1String(key)).toString();
        text.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
        if (SupplierPriceExtraction::parsePackSize(text, amount, unit))
            return true;
    }
    return false;
}

// Trimmed and lower-cased in the same way as the page's selected flavour, because the two are
// compared for exact equality.
QString variationFlavour(const QJsonObject &attributes)
{
    QString flavour = attributes.value(QLatin1String("attribute_pa_smak")).toString();
    if (flavour.isEmpty())
        flavour = attributes.value(QLatin1String("attribute_smak")).toString();
    return flavour.trimmed().toLower();
}

// Empty when the flavour list is absent, when no option is marked selected, or when the selected
// option has an empty value, as a "choose one" entry does. The caller treats these cases alike: no
// flavour chosen.
QString baitZoneSelectedFlavour(const QString &page)
{
    const QRegularExpressionMatch select = patterns().flavourSelect.match(page);
    if (!select.hasMatch())
        return QString();
    const QRegularExpressionMatch option = patterns().selectedOption.match(select.captured(1));
    if (!option.hasMatch())
        return QString();
    const QString value = option.captured(1).isEmpty() ? option.captured(2) : option.captured(1);
    return value.trimmed().toLower();
}

// Looks only at the paragraph with the price class, so dashes elsewhere on the page do not count.
// An en or em dash there is enough by itself, while a plain hyphen must stand between numbers. No
// such paragraph means no range.
bool baitZoneHasPriceRange(const QString &page)
{
    SupplierPriceExtraction::MarkupElement paragraph;
    if (!SupplierPriceExtraction::firstMarkupElement(page, QLatin1StringView("p"), true, &paragraph,
                                                     &patterns().priceClass))
        return false;
    const QString text = htmlFragmentToTextWithZloty(paragraph.inner.toString());
    return text.contains(QChar(0x2013)) || text.contains(QChar(0x2014)) || text.contains(QLatin1String("&ndash;"))
           || patterns().rangeText.match(text).hasMatch();
}

// Only a JSON number counts. A missing price or one written as a string becomes 0.0, which the
// callers then drop with their positive-price test.
double displayPrice(const QJsonObject &variation)
{
    const QJsonValue value = variation.value(QLatin1String("display_price"));
    return value.isDouble() ? value.toDouble() : 0.0;
}

// Fills what the simple and variable branches have in common; name and availability are left to
// the caller. PLN is recorded as expected of the retailer, not as read from the page, so a page
// naming another currency must be rejected before this is called.
SupplierPriceCandidate baseOffer(double amount, const QString &unit, double price)
{
    SupplierPriceCandidate candidate;
    candidate.label = shopPackLabel(amount, unit);
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("PLN"), CurrencyProvenance::RetailerExpected);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    return candidate;
}

SupplierPriceCheckStatus parseSimpleProduct(const QString &page, SupplierPriceCandidates &candidates,
                                            QString &diagnostic)
{
    using S = SupplierPriceCheckStatus;
    // Tested before the JSON-LD offer is read, since a single price there could not say which pack
    // in the range it belongs to.
    if (baitZoneHasPriceRange(page)) {
        diagnostic = kName + QLatin1String(": price range is not itemized");
        return S::MultipleVariantsNoItemizedOffers;
    }
    // A product page may contain loop markup as well, so that alone proves nothing. Only when both
    // product-type classes are absent is the page taken for a listing.
    if (page.contains(QLatin1String("woocommerce-loop")) && !page.contains(QLatin1String("product-type-simple"))
        && !page.contains(QLatin1String("product-type-variable"))) {
        diagnostic = kName + QLatin1String(": category listing is not a product");
        return S::EvidenceRequired;
    }
    double price = 0.0;
    QString currency;
    if (!baitZoneJsonLdOffer(page, &price, &currency)) {
        diagnostic = kName + QLatin1String(": no owning Product Offer");
        return S::EvidenceRequired;
    }
    // An empty currency passes and is later recorded as PLN; only a stated foreign code is
    // refused.
    if (!currency.isEmpty() && currency != QLatin1String("PLN")) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    const QString title = baitZoneProductTitle(page);
    // The attribute row is the better source for the pack, and the title stands in when the row is
    // missing or blank. If the row has text that does not parse, the title gets a second try: an
    // unreadable row with the title "Boilies 1 kg" still gives 1 kg.
    const QRegularExpressionMatch wagaMatch = patterns().wagaRow.match(page);
    QString waga = wagaMatch.hasMatch() ? htmlFragmentToTextWithZloty(wagaMatch.captured(1)) : QString();
    if (waga.isEmpty())
        waga = title;
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(waga, &amount, &unit)
        && !SupplierPriceExtraction::parsePackSize(title, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    SupplierPriceCandidate candidate = baseOffer(amount, unit, price);
    candidate.productName = title.isEmpty() ? waga : title;
    // The page has to say that the product is sold out; with neither marker present it counts as
    // in stock.
    const bool soldOut =
        page.contains(QLatin1String("out-of-stock"), Qt::CaseInsensitive) || page.contains(QLatin1String("OutOfStock"));
    candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
    candidate.available = !soldOut;
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" URL-owned simple Product Offer");
    return S::Ok;
}

// Works in passes over the same array: detect flavours, check that each pack has one price if no
// flavour is chosen, then build the offers. They gather in a local list, so a failure on the way
// leaves the caller's list as it was.
SupplierPriceCheckStatus parseVariableProduct(const QString &page, const QString &variationsText,
                                              SupplierPriceCandidates &candidates, QString &diagnostic)
{
    using S = SupplierPriceCheckStatus;
    // WooCommerce writes "false" when it leaves the variations to be loaded on request, so there
    // is nothing to itemize here.
    if (variationsText == QLatin1String("false") || variationsText == QLatin1String("[]")) {
        diagnostic = kName + QLatin1String(": variations not itemized");
        return S::MultipleVariantsNoItemizedOffers;
    }
    const QJsonDocument document = QJsonDocument::fromJson(variationsText.toUtf8());
    if (!document.isArray()) {
        diagnostic = kName + QLatin1String(": malformed product variations");
        return S::MalformedData;
    }
    const QJsonArray variations = document.array();
    const QString selected = baitZoneSelectedFlavour(page);
    bool hasFlavours = false;
    for (const QJsonValue &value : variations) {
        const QJsonObject attributes = value.toObject().value(QLatin1String("attributes")).toObject();
        hasFlavours = hasFlavours || attributes.contains(QLatin1String("attribute_pa_smak"))
                      || attributes.contains(QLatin1String("attribute_smak"));
    }
    // Example: 1 kg at 40 in one flavour and at 45 in another ends as AmbiguousPrice. If 1 kg
    // costs 40 in both and 5 kg costs 180 in both, the loop finishes and the packs are built
    // below.
    if (hasFlavours && selected.isEmpty()) {
        // Without a chosen flavour, a package whose price depends on the flavour has no one price.
        QHash<QString, double> priceByPackage;
        for (const QJsonValue &value : variations) {
            const QJsonObject variation = value.toObject();
            double amount = 0.0;
            QString unit;
            const double price = displayPrice(variation);
            if (!baitZoneWagaFromAttributes(variation.value(QLatin1String("attributes")).toObject(), &amount, &unit)
                || !(price > 0.0))
                continue;
            // Amounts are written with eight fixed decimals, so 1 becomes "1.00000000" and equal
            // packs share one text key. The normalized unit keeps equal numbers in different units
            // apart.
            const QString key = QStringLiteral("%1|%2").arg(QString::number(amount, 'f', 8), normalizePackUnit(unit));
            const auto known = priceByPackage.constFind(key);
            // The small tolerance absorbs floating-point noise, so only a real price difference
            // counts as a conflict.
            if (known != priceByPackage.constEnd() && std::abs(*known - price) > 1e-6) {
                diagnostic = kName + QLatin1String(": flavour selection required");
                return S::AmbiguousPrice;
            }
            priceByPackage.insert(key, price);
        }
    }
    const QString title = baitZoneProductTitle(page);
    SupplierPriceCandidates kept;
    int built = 0;
    for (const QJsonValue &value : variations) {
        const QJsonObject variation = value.toObject();
        const QJsonObject attributes = variation.value(QLatin1String("attributes")).toObject();
        // With a flavour selected, only its variations are built. With none selected they all
        // pass, since the check above has shown that flavour does not change the price of a pack.
        if (hasFlavours && !selected.isEmpty() && variationFlavour(attributes) != selected)
            continue;
        double amount = 0.0;
        QString unit;
        const double price = displayPrice(variation);
        // Written as "not greater than zero" so that NaN is rejected too; infinity needs the
        // separate test.
        if (!baitZoneWagaFromAttributes(attributes, &amount, &unit) || !(price > 0.0) || !std::isfinite(price))
            continue;
        SupplierPriceCandidate offer = baseOffer(amount, unit, price);
        const double variationId = variation.value(QLatin1String("variation_id")).toDouble();
        // A whole number in range; anything else reads as 0, as a missing id does.
        offer.id = QString::number(std::abs(variationId) < 9e15 ? qint64(variationId) : qint64(0));
        offer.productName = title;
        offer.sku = variation.value(QLatin1String("sku")).toString();
        const QJsonValue stock = variation.value(QLatin1String("is_in_stock"));
        // Only an explicit false means sold out; a missing or non-boolean value counts as in
        // stock.
        const bool soldOut = stock.isBool() && !stock.toBool();
        offer.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
        offer.available = !soldOut;
        // The counter also advances for offers dropped as duplicates. If the second of three
        // repeats the first, the kept ones carry 0 and 2: the order holds, but the numbers may
        // have gaps.
        offer.sourceOrder = built++;
        bool duplicate = false;
        for (SupplierPriceCandidate &existing : kept) {
            // Pack amount, unit and price must all agree. The same pack at another price stays as
            // an offer of its own.
            if (existing.packSizeKnown && std::abs(existing.packAmount - offer.packAmount) < 1e-9
                && normalizePackUnit(existing.packUnit) == normalizePackUnit(offer.packUnit)
                && std::abs(existing.price - offer.price) < 1e-9) {
                // Another flavour of the same package at the same price: one offer, buyable if any is.
                duplicate = true;
                existing.available = existing.available || offer.available;
                break;
            }
        }
        if (!duplicate)
            kept.append(offer);
    }
    if (kept.isEmpty()) {
        diagnostic = kName + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    candidates = std::move(kept);
    diagnostic = kName + QLatin1String(" URL-owned waga variations");
    // MultipleVariants comes with a filled list: it reports several packs to choose from, not a
    // failed read.
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}

} // namespace

QString BaitZonePriceAdapter::displayName() const
{
    return QStringLiteral("Bait Zone");
}

bool BaitZonePriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::BaitZone));
}

QStringList BaitZonePriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_waga_pack"), QStringLiteral("flavour_logical"), QStringLiteral("diameter_ignored"),
            QStringLiteral("pln"),                   QStringLiteral("no_eur_default"),  QStringLiteral("related_ignored"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus BaitZonePriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                     QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    // Cleared before anything can return, so offers from an earlier call cannot survive a failure.
    candidates.clear();
    // Has to come before the searches below, as several of them scan the whole page and could
    // otherwise pick up a neighbouring product's markers.
    const QString page = stripRelatedProductSections(QString::fromUtf8(body));
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QString marked = currencyFromPageMarkers(page);
    // A page without currency markers goes on; only a marker for another currency stops it here.
    if (!marked.isEmpty() && marked != QLatin1String("PLN")) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    const QString variations = baitZoneVariationsAttribute(page);
    return variations.isEmpty() ? parseSimpleProduct(page, candidates, diagnostic)
                                : parseVariableProduct(page, variations, candidates, diagnostic);
}
