/*
 * Reads product pages of two złoty shops and yields at most one package candidate per page. Both
 * parse() methods first strip page parts that carry other products or prices, then rule out access
 * checks, foreign currencies and category listings, and finally look for price and package. One
 * reads the page markup and uses JSON-LD only as a second source for the price; the other starts
 * from the JSON-LD product and uses markup as the second source. Stripping must come first because
 * the later searches run on what is left. Failures inside parse() leave through fail(), which
 * empties the candidate list.
 */
#include "prices/adapters/PolishShopAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/ShopPageChecks.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using S = SupplierPriceCheckStatus;

// These names go into the candidate as well as the diagnostic texts, so changing one changes what
// callers receive.
const QString kMietus = QStringLiteral("SklepMietusPriceAdapter");
const QString kCarpCity = QStringLiteral("CarpCityPriceAdapter");

struct MietusPatterns
{
    // Matches an opening tag only. cutFrom() needs just the place where the first tile begins,
    // since everything behind it is dropped.
    QRegularExpression tiles{QStringLiteral(
        "(?is)<(?:section|div|h2)\\b[^>]*(?:class|id)\\s*=\\s*[\"'][^\"']*(?:product-miniature|js-product-miniature|"
        "featured-products)[^\"']*[\"'][^>]*>")};
    QRegularExpression sameCategory{QStringLiteral("(?i)Produkty z tej samej kategorii")};
    QRegularExpression deliveryTime{QStringLiteral(
        "(?is)<(?:div|span)\\b[^>]*class\\s*=\\s*[\"'][^\"']*showdeliverytime[^\"']*[\"'][^>]*>")};
    QRegularExpression deliveryTimeEnd{QStringLiteral("(?i)</(?:div|span)>")};
    // The words have to stand inside the opening tag, for instance in a class or a link target.
    // The same words in the visible text do not match.
    QRegularExpression paymentNotes{
        QStringLiteral("(?is)<(?:a|p|div)\\b[^>]*(?:paypo|zaplac-za-30|14 dni na zwrot)[^>]*>")};
    QRegularExpression paymentNotesEnd{QStringLiteral("(?i)</(?:a|p|div)>")};
    QRegularExpression currentPrice{QStringLiteral(
        "(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct__current-price\\b[^\"']*[\"'][^>]*>")};
    QRegularExpression jsonLd{QStringLiteral(
        "(?is)<script\\b[^>]*type\\s*=\\s*[\"']application/ld\\+json[\"'][^>]*>")};
    // Any select whose label is "Zawartość (kg)" also has a label containing the word.
    QRegularExpression contentSelect{QStringLiteral(
        "(?is)<select\\b[^>]*(?:aria-label|id)\\s*=\\s*[\"'][^\"']*Zawarto[sś][cć][^\"']*[\"'][^>]*>")};
    QRegularExpression groupSelect{
        QStringLiteral("(?is)<select\\b[^>]*name\\s*=\\s*[\"']group\\[\\d+\\][\"'][^>]*>")};
    // Group 1 holds all attributes of the option, because readSelectedContentPack() may have to
    // look for a title among them.
    QRegularExpression selectedOption{QStringLiteral("(?is)<option\\b([^>]*\\bselected\\b[^>]*)>")};
    QRegularExpression titleAttribute{QStringLiteral("(?i)\\btitle\\s*=\\s*[\"']([^\"']+)[\"']")};
    // Any g or l in the text counts as a unit: "500 g" stays as it is, while a bare "5" has none
    // and is completed to "5 kg".
    QRegularExpression unitLetters{QStringLiteral("(?i)kg|g|ml|l")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression productCode{QStringLiteral("(?is)Kod produktu:\\s*<span[^>]*>([^<]+)</span>")};
};

const MietusPatterns &mietus()
{
    static const MietusPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

struct CarpCityPatterns
{
    // A filter block ends the usable page just as a product tile does, so a Product JSON-LD is
    // found only if it stands before the first of them.
    QRegularExpression tiles{QStringLiteral(
        "(?is)<(?:section|div|article)\\b[^>]*(?:class|id)\\s*=\\s*[\"'][^\"']*(?:product-miniature|"
        "js-product-miniature|featured-products|af_filter)[^\"']*[\"'][^>]*>")};
    QRegularExpression lowestPrice{QStringLiteral(
        "(?is)<(?:span|div)\\b[^>]*class\\s*=\\s*[\"'][^\"']*(?:lowest-price|gm_omniprice)[^\"']*[\"'][^>]*>")};
    QRegularExpression lowestPriceEnd{QStringLiteral("(?i)</(?:span|div)>")};
    QRegularExpression regularPrice{QStringLiteral(
        "(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bregular-price\\b[^\"']*[\"'][^>]*>")};
    // Matches only when content follows class within the same tag. Otherwise
    // readCurrentPriceValue() turns to the text matched by the next pattern.
    QRegularExpression currentPriceContent{QStringLiteral(
        "(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bcurrent-price-value\\b[^\"']*[\"'][^>]*content\\s*=\\s*"
        "[\"']([^\"']+)[\"']")};
    QRegularExpression currentPriceText{QStringLiteral(
        "(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bcurrent-price-value\\b[^\"']*[\"'][^>]*>")};
    QRegularExpression jsonLd{QStringLiteral(
        "(?is)<script[^>]+type\\s*=\\s*[\"']application/ld\\+json[\"'][^>]*>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
};

const CarpCityPatterns &carpCity()
{
    static const CarpCityPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

/** The page up to the first match of `start`; the whole page without one. */
QString cutFrom(const QString &page, const QRegularExpression &start)
{
    const QRegularExpressionMatch match = start.match(page);
    return match.hasMatch() ? page.left(match.capturedStart(0)) : page;
}

// Clears the list so that a failed parse returns no candidate, and passes the status through so
// that the caller can leave in one statement.
SupplierPriceCheckStatus fail(SupplierPriceCandidates &candidates, QString &diagnostic, S status, const QString &text)
{
    candidates.clear();
    diagnostic = text;
    return status;
}

// The page ends at whichever comes first, a product tile or the same-category heading. Delivery
// and payment elements are then taken out of the remaining part, so their numbers cannot be
// mistaken for product data.
QString stripSklepMietusNoise(const QString &html)
{
    const MietusPatterns &p = mietus();
    const QString page = cutFrom(cutFrom(html, p.tiles), p.sameCategory);
    return removeElements(removeElements(page, p.deliveryTime, p.deliveryTimeEnd), p.paymentNotes, p.paymentNotesEnd);
}

// The visible price element is preferred; JSON-LD is read only when that element is missing or
// holds no readable number. False means that no usable price was found.
bool readSklepMietusActivePrice(const QString &html, double *price)
{
    const MietusPatterns &p = mietus();
    const PageElement current = firstElement(html, p.currentPrice, QLatin1String("</div>"));
    if (current.opening.hasMatch()
        && parsePlainPriceNumber(htmlFragmentToTextWithZloty(elementContent(html, current)), price))
        return true;
    for (const PageElement &block : findElements(html, p.jsonLd, QLatin1String("</script>"))) {
        const QJsonDocument document = QJsonDocument::fromJson(elementContent(html, block).trimmed().toUtf8());
        // A single object and an array of objects go through the same loop. A block that is not
        // valid JSON leaves the list empty and is passed over.
        QJsonArray items;
        if (document.isObject())
            items.append(document.object());
        else if (document.isArray())
            items = document.array();
        for (const QJsonValue &item : std::as_const(items)) {
            const QJsonObject product = item.toObject();
            const QJsonValue type = product.value(QLatin1String("@type"));
            // Only an entry whose type is the plain string "Product" counts, in any letter case.
            // An entry with a list of types, or an outer object that merely wraps the product, is
            // skipped.
            if (!type.isString() || type.toString().compare(QLatin1String("Product"), Qt::CaseInsensitive) != 0)
                continue;
            const QJsonValue offers = product.value(QLatin1String("offers"));
            QJsonObject offer = offers.toObject();
            // An array with exactly one offer is treated like that offer. With several, the object
            // stays empty instead of one of the prices being picked.
            if (offer.isEmpty() && offers.isArray() && offers.toArray().size() == 1)
                offer = offers.toArray().first().toObject();
            const QString currency = jsonStringTrimmed(offer.value(QLatin1String("priceCurrency"))).toUpper();
            // An offer in another currency ends the search: a later block must not lend its price.
            if (!currency.isEmpty() && currency != QLatin1String("PLN"))
                return false;
            if (parsePlainPriceNumber(jsonPriceText(offer.value(QLatin1String("price"))), price))
                return true;
        }
    }
    return false;
}

// Relies on the option marked as selected, because the page's price belongs to that package.
// Without such an option the result is false, even if the list has only one entry.
bool readSelectedContentPack(const QString &html, double *amount, QString *unit)
{
    const MietusPatterns &p = mietus();
    QString options = elementContent(html, firstElement(html, p.contentSelect, QLatin1String("</select>")));
    // When no labelled content list has options, the first select named like group[3] takes its
    // place.
    if (options.isEmpty())
        options = elementContent(html, firstElement(html, p.groupSelect, QLatin1String("</select>")));
    if (options.isEmpty())
        return false;
    const PageElement selected = firstElement(options, p.selectedOption, QLatin1String("</option>"));
    if (!selected.opening.hasMatch())
        return false;
    // The option's visible text comes first; an option without text may still name its size in the
    // title attribute.
    QString packText = htmlFragmentToTextWithZloty(elementContent(options, selected));
    if (packText.isEmpty())
        packText = p.titleAttribute.match(selected.opening.captured(1)).captured(1).trimmed();
    if (packText.isEmpty())
        return false;
    // The drop-down lists bare numbers in kilograms.
    if (!p.unitLetters.match(packText).hasMatch())
        packText += QLatin1String(" kg");
    return SupplierPriceExtraction::parsePackSize(packText, amount, unit);
}

// Lowest-price notes and struck regular prices hold amounts of their own, so they are removed
// before any price or currency is looked up. The removals run on the already shortened page.
QString stripCarpCityNoise(const QString &html)
{
    const CarpCityPatterns &p = carpCity();
    return removeElements(removeElements(cutFrom(html, p.tiles), p.lowestPrice, p.lowestPriceEnd), p.regularPrice,
                          QLatin1String("</span>"));
}

// A content attribute decides the result on its own: if it is present but unreadable, the method
// returns false and the visible text is not tried.
bool readCurrentPriceValue(const QString &html, double *price)
{
    const CarpCityPatterns &p = carpCity();
    const QRegularExpressionMatch content = p.currentPriceContent.match(html);
    if (content.hasMatch())
        return parsePlainPriceNumber(content.captured(1), price);
    const PageElement text = firstElement(html, p.currentPriceText, QLatin1String("</span>"));
    return text.opening.hasMatch() && parsePlainPriceNumber(htmlFragmentToTextWithZloty(elementContent(html, text)), price);
}

} // namespace

SklepMietusPriceAdapter::SklepMietusPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Sklep Mietus"), Shop::SklepMietus,
                         {QStringLiteral("current_product_code"), QStringLiteral("selected_zawartosc"),
                          QStringLiteral("sibling_variant_unpriced"), QStringLiteral("countdown_ignored"),
                          QStringLiteral("shipping_date_ignored"), QStringLiteral("payment_metadata_ignored"),
                          QStringLiteral("related_ignored"), QStringLiteral("supplier_not_brand"),
                          QStringLiteral("pln")})
{
}

SupplierPriceCheckStatus SklepMietusPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    candidates.clear();
    const QString page = stripSklepMietusNoise(QString::fromUtf8(body));
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    const QString currency = detectPageCurrency(page);
    // Only a detected currency other than PLN is refused. A page on which none is detected goes
    // on, and its price is reported in PLN.
    if (!currency.isEmpty() && currency != QLatin1String("PLN"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kMietus + QLatin1String(": PLN required"));
    // Looks for tiles that survived the stripping, for example in an article tag, which the tiles
    // pattern does not cover. A price block or a product code on the page is enough to treat it as
    // a product.
    if (page.contains(QLatin1String("product-miniature")) && !page.contains(QLatin1String("js-product-prices"))
        && !page.contains(QLatin1String("Kod produktu")))
        return fail(candidates, diagnostic, S::EvidenceRequired,
                    kMietus + QLatin1String(": category listing is not a product"));
    double price = 0.0;
    if (!readSklepMietusActivePrice(page, &price))
        return fail(candidates, diagnostic, S::EvidenceRequired, kMietus + QLatin1String(": missing active price"));
    double amount = 0.0;
    QString unit;
    // A price without its package is not passed on, since the amount would have nothing to refer
    // to.
    if (!readSelectedContentPack(page, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize,
                    kMietus + QLatin1String(": current package identity missing"));
    const MietusPatterns &p = mietus();
    SupplierPriceCandidate candidate = shopPackageCandidate(kMietus, amount, unit, price, QStringLiteral("PLN"));
    candidate.productName = htmlFragmentToTextWithZloty(p.heading.match(page).captured(1));
    candidate.sku = p.productCode.match(page).captured(1).trimmed();
    candidate.productCode = candidate.sku;
    // The product code is the id when the page shows one; otherwise the package label takes its
    // place. A missing heading or code does not fail the page.
    candidate.id = candidate.sku.isEmpty() ? candidate.label : candidate.sku;
    // Either marker anywhere in the stripped page makes the package unavailable. The comparison is
    // case-sensitive, and with neither present the package counts as in stock.
    const bool outOfStock = page.contains(QLatin1String("OutOfStock")) || page.contains(QLatin1String("Brak na stanie"));
    candidate.availability = outOfStock ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
    candidate.available = !outOfStock;
    candidates.append(candidate);
    diagnostic = kMietus + QLatin1String(" current product-code package");
    return S::Ok;
}

CarpCityPriceAdapter::CarpCityPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("CarpCity"), Shop::CarpCity,
                         {QStringLiteral("jsonld_product_offer"), QStringLiteral("title_package"),
                          QStringLiteral("shipping_weight_ignored"), QStringLiteral("facet_count_ignored"),
                          QStringLiteral("regular_price_ignored"), QStringLiteral("min_30_day_price_ignored"),
                          QStringLiteral("supplier_not_brand"), QStringLiteral("pln"), QStringLiteral("availability")})
{
}

SupplierPriceCheckStatus CarpCityPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                     QString &diagnostic) const
{
    candidates.clear();
    const CarpCityPatterns &p = carpCity();
    const QString page = stripCarpCityNoise(QString::fromUtf8(body));
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    const QString pageCurrency = detectPageCurrency(page);
    // The same rule as for the other shop: no detected currency is let through, a foreign one ends
    // the parse. The offer's own currency is tested separately further down.
    if (!pageCurrency.isEmpty() && pageCurrency != QLatin1String("PLN"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kCarpCity + QLatin1String(": PLN required"));
    // The two spellings cover JSON written with and without a space after the colon. A
    // "page-title" anywhere in the page keeps an item list on a product page from being taken for
    // a category.
    if ((page.contains(QLatin1String("\"@type\": \"ItemList\"")) || page.contains(QLatin1String("\"@type\":\"ItemList\"")))
        && !page.contains(QLatin1String("page-title")))
        return fail(candidates, diagnostic, S::EvidenceRequired,
                    kCarpCity + QLatin1String(": category listing is not a product"));
    QList<QJsonObject> products;
    bool malformedProduct = false;
    for (const PageElement &element : findElements(page, p.jsonLd, QLatin1String("</script>"))) {
        const QString block = elementContent(page, element).trimmed();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(block.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            // A broken block is only remembered if it mentions a product. It has no effect when
            // another block supplies a readable one.
            malformedProduct = malformedProduct || block.contains(QLatin1String("Product"), Qt::CaseInsensitive);
            continue;
        }
        collectJsonLdProductsExceptGroups(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                                          &products);
    }
    const QString heading = htmlFragmentToTextWithZloty(p.heading.match(page).captured(1));
    if (products.isEmpty()) {
        // Separates a product block that could not be parsed from a page that never had one; the
        // caller gets a different status for each.
        if (malformedProduct)
            return fail(candidates, diagnostic, S::MalformedData, kCarpCity + QLatin1String(": malformed Product JSON-LD"));
        return fail(candidates, diagnostic, S::EvidenceRequired, kCarpCity + QLatin1String(": no owning Product JSON-LD"));
    }
    // A lone product is accepted without comparing names. The first one also stands when there are
    // several but the page has no heading to compare with.
    QJsonObject owner = products.first();
    if (products.size() >= 2 && !heading.isEmpty()) {
        QList<QJsonObject> matching;
        // Names are compared in both directions because either text may be the longer one. With
        // the heading "Kulki X 1 kg", a product "Kulki X" matches and "Pellet Y" does not, so the
        // first is the owner. If a product "Kulki X 1 kg" were listed too, two would match and the
        // page would be ambiguous.
        for (const QJsonObject &product : std::as_const(products)) {
            const QString name = jsonStringTrimmed(product.value(QLatin1String("name")));
            if (!name.isEmpty()
                && (heading.contains(name, Qt::CaseInsensitive) || name.contains(heading, Qt::CaseInsensitive)))
                matching.append(product);
        }
        // No match at all is refused in the same way as several matches, so no product is chosen
        // by position once a heading exists.
        if (matching.size() != 1)
            return fail(candidates, diagnostic, S::AmbiguousPrice, kCarpCity + QLatin1String(": multiple Product owners"));
        owner = matching.first();
    }
    const QJsonObject offer = singleJsonLdOffer(owner.value(QLatin1String("offers")));
    if (offer.isEmpty())
        return fail(candidates, diagnostic, S::MultipleVariantsNoItemizedOffers,
                    kCarpCity + QLatin1String(": one itemized Offer required"));
    const QString offerCurrency = jsonStringTrimmed(offer.value(QLatin1String("priceCurrency"))).toUpper();
    if (!offerCurrency.isEmpty() && offerCurrency != QLatin1String("PLN"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kCarpCity + QLatin1String(": PLN required"));
    const QString name = jsonStringTrimmed(owner.value(QLatin1String("name")));
    double amount = 0.0;
    QString unit;
    // The product name is tried before the heading: a name "Kulki X" without a size still gets 1
    // kg from the heading "Kulki X 1 kg". An empty name means the heading is read straight away.
    if (!SupplierPriceExtraction::parsePackSize(name.isEmpty() ? heading : name, &amount, &unit)
        && !SupplierPriceExtraction::parsePackSize(heading, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize, kCarpCity + QLatin1String(": physical package missing"));
    double price = 0.0;
    // The offer's price wins. The markup is consulted only when the offer has no readable one.
    if (!parsePlainPriceNumber(jsonPriceText(offer.value(QLatin1String("price"))), &price)
        && !readCurrentPriceValue(page, &price))
        return fail(candidates, diagnostic, S::EvidenceRequired, kCarpCity + QLatin1String(": missing Offer price"));
    SupplierPriceCandidate candidate = shopPackageCandidate(kCarpCity, amount, unit, price, QStringLiteral("PLN"));
    candidate.productName = name.isEmpty() ? heading : name;
    candidate.sku = jsonStringTrimmed(owner.value(QLatin1String("sku")));
    candidate.productCode = candidate.sku;
    candidate.id = candidate.sku.isEmpty() ? candidate.label : candidate.sku;
    QString availability = jsonLdOfferAvailability(offer);
    // The stock phrase in the page counts only when the offer itself says nothing about
    // availability; without the phrase the product is taken to be in stock.
    if (availability.isEmpty())
        availability = page.contains(QLatin1String("Obecnie brak na stanie")) ? QStringLiteral("OutOfStock")
                                                                              : QStringLiteral("InStock");
    candidate.availability = availability;
    // Only the exact value "OutOfStock" makes the candidate unavailable; any other availability
    // leaves it available.
    candidate.available = availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kCarpCity + QLatin1String(" URL-owned Product Offer");
    return S::Ok;
}
