/*
 * Reads product pages of three euro shops into price candidates, each shop by its own evidence:
 * WooCommerce variation data or a sized title, one JSON-LD product offer, or Shopify variant JSON.
 * Each parse clears the candidates, refuses access verification pages first, and rules out a
 * foreign currency before it accepts a price. Refusals decided here go through fail, which sets
 * list, diagnostic and status together. The Shopify branch instead ends with the status of the
 * shared reader. Compiled patterns are shared constants, and a parse keeps nothing for the next
 * call.
 */
#include "prices/adapters/EuroShopAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/ShopPageChecks.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/adapters/platforms/ShopifyProductJson.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

using S = SupplierPriceCheckStatus;

// These names open the diagnostics and are also handed to the shared candidate builder or Shopify
// reader, so a change reaches both uses.
const QString kFreedom = QStringLiteral("FreedomBaitsPriceAdapter");
const QString kCarpLab = QStringLiteral("CarpLabPriceAdapter");
const QString kCarpbait = QStringLiteral("CarpbaitPriceAdapter");

// The related pattern runs on the whole page and only marks where other products begin. The others
// run on the text before that mark, or on pieces captured from it.
struct FreedomPatterns
{
    QRegularExpression related{QStringLiteral(
        "(?is)<(?:section|div|ul)\\b[^>]*(?:class|id)\\s*=\\s*[\"'][^\"']*(?:\\brelated\\b|upsells|cross-sells|"
        "woocommerce-loop)[^\"']*[\"'][^>]*>")};
    // Each quoting style has its own pattern because the value may contain the other kind of
    // quote. In a double-quoted attribute the quotes of the JSON are written as entities, so the
    // capture runs to the real closing quote.
    QRegularExpression variationsDouble{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*\"([^\"]*)\"")};
    QRegularExpression variationsSingle{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*'([^']*)'")};
    QRegularExpression productTitle{
        QStringLiteral("(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct_title\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression priceParagraph{QStringLiteral(
        "(?is)<(?:p|div)\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\b(?:price|summary)[^\"']*[\"'][^>]*>(.*?)</(?:p|div)>")};
    QRegularExpression jsonLd{QStringLiteral(
        "(?is)<script\\b[^>]*type\\s*=\\s*[\"']application/ld\\+json[\"'][^>]*>")};
    QRegularExpression tag{QStringLiteral("<[^>]+>")};
};

const FreedomPatterns &freedom()
{
    static const FreedomPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

struct CarpLabPatterns
{
    QRegularExpression jsonLd{QStringLiteral(
        "(?is)<script[^>]+type\\s*=\\s*[\"']application/ld\\+json[\"'][^>]*>")};
};

const CarpLabPatterns &carpLab()
{
    static const CarpLabPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

struct CarpbaitPatterns
{
    // The lazy gap takes the first JSON script that follows the picker's opening tag, so scripts
    // earlier in the page are passed over. Capture 1 is the bare JSON text.
    QRegularExpression variantPicker{QStringLiteral(
        "(?is)<variant-(?:radios|selects)\\b[^>]*>.*?<script\\b[^>]*type\\s*=\\s*[\"']application/json[\"'][^>]*>(.*?)"
        "</script>")};
    QRegularExpression productTitle{
        QStringLiteral("(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct__title\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression tag{QStringLiteral("(?is)<[^>]+>")};
};

const CarpbaitPatterns &carpbait()
{
    static const CarpbaitPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Returns the status it was given, so a caller can refuse in one return statement. Emptying the
// list here keeps a refusal from carrying candidates.
SupplierPriceCheckStatus fail(SupplierPriceCandidates &candidates, QString &diagnostic, S status, const QString &text)
{
    candidates.clear();
    diagnostic = text;
    return status;
}

// Each tag becomes a space, so words on either side of it do not run together, and simplified then
// folds the gaps: "5<b>kg</b>&nbsp;bag" becomes "5 kg bag". Only the entities listed here are
// decoded; others stay as written.
QString plainTextFromHtml(QString text)
{
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#160;"), QLatin1String(" "));
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"));
    text.replace(QLatin1String("&#8211;"), QLatin1String("-"));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(freedom().tag, QStringLiteral(" "));
    return text.simplified();
}

// Prefers the heading with WooCommerce's product_title class and falls back to the first h1. The
// result is empty when the text has neither.
QString extractProductTitle(const QString &html)
{
    const FreedomPatterns &p = freedom();
    QRegularExpressionMatch match = p.productTitle.match(html);
    if (!match.hasMatch())
        match = p.heading.match(html);
    return match.hasMatch() ? plainTextFromHtml(match.captured(1)) : QString();
}

// Decoding must follow the match: decoded first, the quotes of the JSON would end a double-quoted
// capture at once. An empty result covers a missing attribute as well as an empty one, and parse
// then turns to the title.
QString extractProductVariationsJson(const QString &html)
{
    const FreedomPatterns &p = freedom();
    QRegularExpressionMatch match = p.variationsDouble.match(html);
    if (!match.hasMatch())
        match = p.variationsSingle.match(html);
    return match.hasMatch() ? decodeHtmlEntities(match.captured(1)).trimmed() : QString();
}

// JSON-LD allows one object or a list of them for the same property, and this gives both one
// shape. Text, numbers, null and missing values become an empty list.
QJsonArray asList(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    return {};
}

// Searches for the word inside the text, because the value may be a full schema.org address ending
// in it. An empty result means no known word, as for PreOrder; callers then treat the package as
// available unless another source says it is out of stock.
QString offerAvailabilityWord(const QJsonObject &offer)
{
    const QString text = jsonStringTrimmed(offer.value(QLatin1String("availability")));
    for (const char *word : {"OutOfStock", "SoldOut", "Esaurito"}) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QStringLiteral("OutOfStock");
    }
    if (text.contains(QLatin1String("InStock"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("LimitedAvailability"), Qt::CaseInsensitive))
        return QStringLiteral("InStock");
    return QString();
}

/**
 * The price, currency and stock word of the one offer of the first Product
 * item that has exactly one.
 */
bool singleOfferJsonLdPrice(const QString &html, double *price, QString *currency, QString *availability)
{
    for (const PageElement &block : findElements(html, freedom().jsonLd, QLatin1String("</script>"))) {
        const QJsonDocument document = QJsonDocument::fromJson(elementContent(html, block).trimmed().toUtf8());
        // Stays empty when the block is not valid JSON, so such a block is skipped and the search
        // goes on with the next one.
        QJsonArray items;
        if (document.isArray()) {
            items = document.array();
        } else if (document.isObject()) {
            // A block may hold a list of items, an object with an @graph list, or one bare item.
            // All three become one list for the loop below.
            const QJsonValue graph = document.object().value(QLatin1String("@graph"));
            items = graph.isArray() ? graph.toArray() : QJsonArray{document.object()};
        }
        for (const QJsonValue &item : std::as_const(items)) {
            const QJsonObject product = item.toObject();
            const QJsonValue type = product.value(QLatin1String("@type"));
            if (!type.isString() || type.toString().compare(QLatin1String("Product"), Qt::CaseInsensitive) != 0)
                continue;
            const QJsonArray offers = asList(product.value(QLatin1String("offers")));
            if (offers.size() != 1)
                continue;
            const QJsonObject offer = offers.first().toObject();
            // An aggregate offer is a range: no later item may stand in for it.
            if (jsonStringTrimmed(offer.value(QLatin1String("@type"))).contains(QLatin1String("Aggregate"), Qt::CaseInsensitive))
                return false;
            QString code = jsonStringTrimmed(offer.value(QLatin1String("priceCurrency"))).toUpper();
            double value = 0.0;
            bool found = parsePlainPriceNumber(jsonPriceText(offer.value(QLatin1String("price"))), &value);
            if (!found) {
                // Price specifications are read only when the offer has no usable price of its
                // own.
                const QJsonArray priceSpecs = asList(offer.value(QLatin1String("priceSpecification")));
                for (const QJsonValue &entry : priceSpecs) {
                    const QJsonObject priceSpec = entry.toObject();
                    // A specification with a reference quantity is a price per measure, such as
                    // per kilogram, and not the price of the pack.
                    if (priceSpec.contains(QLatin1String("referenceQuantity")))
                        continue;
                    // The currency stated on the offer itself wins; a specification only fills the
                    // gap.
                    if (code.isEmpty())
                        code = jsonStringTrimmed(priceSpec.value(QLatin1String("priceCurrency"))).toUpper();
                    if (parsePlainPriceNumber(jsonPriceText(priceSpec.value(QLatin1String("price"))), &value)) {
                        found = true;
                        break;
                    }
                }
            }
            // The outputs are written only on success, so after a false return the caller still
            // has its initial values and can fill them from another source.
            if (found) {
                *price = value;
                *currency = code;
                *availability = offerAvailabilityWord(offer);
                return true;
            }
        }
    }
    return false;
}

// Tries the Formato attributes in this order and takes the first whose text parses as a pack size.
// Other attributes of the variation are not looked at, so they cannot decide the size.
bool packSizeFromFormatoAttributes(const QJsonObject &attributes, double *amount, QString *unit)
{
    for (const char *key : {"attribute_formato", "attribute_pa_formato", "attribute_pa_formato-peso"}) {
        const QJsonValue value = attributes.value(QLatin1String(key));
        if (value.isString() && SupplierPriceExtraction::parsePackSize(value.toString(), amount, unit))
            return true;
    }
    return false;
}

// Keeps each variation that has both a size and a price, and counts those that lack one. A partial
// result is accepted: of three variations with one unpriced, two candidates come back as
// MultipleVariants. The counts matter only when nothing was kept. They then tell variations
// without a usable size or price from a list that holds no objects at all, which is reported as
// malformed.
SupplierPriceCheckStatus parseFormatoVariations(const QString &json, const QString &title,
                                                SupplierPriceCandidates &candidates, QString &diagnostic)
{
    // WooCommerce writes false in place of the list when a product has too many variations to
    // embed. Both texts are caught before parsing, since further down they would end as
    // MalformedData.
    if (json == QLatin1String("false") || json == QLatin1String("[]"))
        return fail(candidates, diagnostic, S::MultipleVariantsNoItemizedOffers, kFreedom + QLatin1String(": empty variations"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return fail(candidates, diagnostic, S::MalformedData,
                    kFreedom + QLatin1String(": malformed data-product_variations"));
    int unbound = 0;
    int unpriced = 0;
    SupplierPriceCandidates read;
    const QJsonArray variations = document.array();
    for (const QJsonValue &value : variations) {
        if (!value.isObject())
            continue;
        const QJsonObject variation = value.toObject();
        double amount = 0.0;
        QString unit;
        if (!packSizeFromFormatoAttributes(variation.value(QLatin1String("attributes")).toObject(), &amount, &unit)) {
            ++unbound;
            continue;
        }
        const QJsonValue displayPrice = variation.value(QLatin1String("display_price"));
        double price = 0.0;
        // The price may be a JSON number or a text. For a number, the comma expression stores it
        // and yields true, but only after the checks for finite and above zero have passed: 12.5
        // is stored, while 0 leaves price untouched and counts as unpriced.
        const bool priced = displayPrice.isDouble()
                                ? (std::isfinite(displayPrice.toDouble()) && displayPrice.toDouble() > 0.0
                                   && (price = displayPrice.toDouble(), true))
                                : (displayPrice.isString() && parsePlainPriceNumber(displayPrice.toString(), &price));
        if (!priced) {
            ++unpriced;
            continue;
        }
        SupplierPriceCandidate candidate = shopPackageCandidate(kFreedom, amount, unit, price, QStringLiteral("EUR"));
        candidate.productName = title;
        candidate.sku = jsonStringTrimmed(variation.value(QLatin1String("sku")));
        candidate.productCode = candidate.sku;
        const QJsonValue id = variation.value(QLatin1String("variation_id"));
        // JSON numbers arrive as doubles, so the cast drops the fraction before the id is printed.
        // A missing, non-numeric or zero id gives 0, and the package label then serves as the id.
        const qint64 variationId = id.isDouble() ? qint64(id.toDouble()) : 0;
        candidate.id = variationId >= 1 ? QString::number(variationId) : candidate.label;
        // Without this key the candidate keeps the stock values it was built with. Only an
        // explicit false marks it out of stock; a value that is not a boolean counts as in stock.
        if (variation.contains(QLatin1String("is_in_stock"))) {
            const QJsonValue stock = variation.value(QLatin1String("is_in_stock"));
            candidate.available = !stock.isBool() || stock.toBool();
            candidate.availability = candidate.available ? QStringLiteral("InStock") : QStringLiteral("OutOfStock");
        }
        // Taken before the append, so the order counts kept candidates from 0 and skipped
        // variations leave no gaps.
        candidate.sourceOrder = int(read.size());
        read.append(candidate);
    }
    if (!read.isEmpty()) {
        candidates = std::move(read);
        diagnostic = kFreedom + QLatin1String(" Formato variations");
        // The list has just been moved out of read, so the count must come from candidates.
        return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
    }
    if (unbound > 0 || unpriced > 0)
        return fail(candidates, diagnostic, S::MultipleVariantsNoItemizedOffers,
                    kFreedom + QLatin1String(": Formato/price binding required"));
    return fail(candidates, diagnostic, S::MalformedData, kFreedom + QLatin1String(": malformed variations"));
}

/** The stock word of a WooCommerce "stock" paragraph ("in-stock", "out-of-stock"), or empty when there is none. */
QString wooCommerceStockAvailability(const QString &product)
{
    static const QRegularExpression stock(QStringLiteral( // thread-safe one-time initialisation
        "(?i)<p[^>]*class\\s*=\\s*[\"'](?:[^\"']*\\s)?stock\\s+(?:[^\"']*\\s)?(in-stock|out-of-stock)\\b"));
    const QRegularExpressionMatch match = stock.match(product);
    if (!match.hasMatch())
        return QString();
    return match.captured(1).compare(QLatin1String("out-of-stock"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("OutOfStock")
               : QStringLiteral("InStock");
}

// Returns the code that rules the page out, or an empty string when nothing speaks against the
// euro. Marks on the page are tested along with the offer's code, so a pound mark found on the
// page gives GBP even if the offer says EUR. Another code, such as USD, is returned as it stands.
// An offer without a currency passes if the page has no mark.
QString nonEuroCurrency(const QString &page, const QString &offerCurrency)
{
    const QString marked = firstPageCurrencyMark(page, {{"GBP", "£", "&pound;", true}});
    if (!marked.isEmpty() || offerCurrency == QLatin1String("GBP"))
        return QStringLiteral("GBP");
    if (!firstPageCurrencyMark(page, {{"PLN", "zł", "&#122;&#322;", true}}).isEmpty()
        || offerCurrency == QLatin1String("PLN"))
        return QStringLiteral("PLN");
    if (!offerCurrency.isEmpty() && offerCurrency != QLatin1String("EUR"))
        return offerCurrency;
    return QString();
}

// Asks the shared page check first, then searches the whole page for a GBP or PLN priceCurrency
// entry, ignoring case. An empty result lets the page go on.
QString foreignPageCurrency(const QString &page)
{
    const auto pricedIn = [&page](const char *code) {
        return page.contains(QStringLiteral("\"priceCurrency\":\"%1\"").arg(QLatin1String(code)), Qt::CaseInsensitive);
    };
    if (!nonEuroPageCurrency(page).isEmpty())
        return nonEuroPageCurrency(page);
    if (pricedIn("GBP"))
        return QStringLiteral("GBP");
    if (pricedIn("PLN"))
        return QStringLiteral("PLN");
    return QString();
}

} // namespace

// The tags are words for policyTags to report. No parse reads them, so the rules they name live in
// the parsing code and must be changed there.
FreedomBaitsPriceAdapter::FreedomBaitsPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Freedom Baits"), Shop::FreedomBaits,
                         {QStringLiteral("formato_not_peso"), QStringLiteral("title_commercial_volume"),
                          QStringLiteral("logistics_weight_ignored"), QStringLiteral("no_mass_volume_conversion"),
                          QStringLiteral("eur"), QStringLiteral("related_ignored")})
{
}

// Variation data, when present, decides the result for good, even if that is a refusal. Otherwise
// the title must name the pack, and the price comes from the JSON-LD offer or, failing that, from
// the price paragraph.
SupplierPriceCheckStatus FreedomBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    candidates.clear();
    const FreedomPatterns &p = freedom();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    // Only a currency that was detected and is not the euro refuses the page; one with no detected
    // currency goes on.
    const QString pageCurrency = detectPageCurrencyPlnFirst(page);
    if (!pageCurrency.isEmpty() && pageCurrency != QLatin1String("EUR"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kFreedom + QLatin1String(": EUR required"));
    // A product page can contain a product loop too, for its related items. Only a loop with
    // neither a product title nor variation data is taken for a listing.
    if (page.contains(QLatin1String("woocommerce-loop")) && !page.contains(QLatin1String("product_title"))
        && !page.contains(QLatin1String("data-product_variations")))
        return fail(candidates, diagnostic, S::EvidenceRequired,
                    kFreedom + QLatin1String(": category listing is not a product"));
    // Everything from the first related block onward is cut off, so the title, price or stock word
    // of another product cannot be taken for this one. Later reads must use product, not page.
    const QRegularExpressionMatch relatedStart = p.related.match(page);
    const QString product = relatedStart.hasMatch() ? page.left(relatedStart.capturedStart(0)) : page;
    const QString variations = extractProductVariationsJson(product);
    const QString title = extractProductTitle(product);
    if (!variations.isEmpty())
        return parseFormatoVariations(variations, title, candidates, diagnostic);
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(title, &amount, &unit)) {
        // Without a size in the title, these texts hint at a price range, which cannot be tied to
        // one pack. That is reported as ambiguous, apart from a title that merely lacks its size.
        if (product.contains(QLatin1String("lowPrice")) || product.contains(QStringLiteral(" - €"))
            || product.contains(QStringLiteral("€7.50 -")))
            return fail(candidates, diagnostic, S::AmbiguousPrice,
                        kFreedom + QLatin1String(": range without Formato prices"));
        return fail(candidates, diagnostic, S::MissingPackSize, kFreedom + QLatin1String(": commercial package missing"));
    }
    double price = 0.0;
    QString offerCurrency;
    QString availability;
    if (!singleOfferJsonLdPrice(product, &price, &offerCurrency, &availability)) {
        // On this fallback offerCurrency stays empty, so the currency test below lets it pass and
        // the check of the whole page has to suffice.
        const QRegularExpressionMatch paragraph = p.priceParagraph.match(product);
        if (!paragraph.hasMatch() || !parsePlainPriceNumber(plainTextFromHtml(paragraph.captured(1)), &price))
            return fail(candidates, diagnostic, S::EvidenceRequired, kFreedom + QLatin1String(": missing active price"));
    }
    if (!offerCurrency.isEmpty() && offerCurrency != QLatin1String("EUR"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kFreedom + QLatin1String(": EUR required"));
    SupplierPriceCandidate candidate = shopPackageCandidate(kFreedom, amount, unit, price, QStringLiteral("EUR"));
    candidate.productName = title;
    // Without a stock word in the offer, WooCommerce's stock paragraph of the product (related products are cut off).
    if (availability.isEmpty())
        availability = wooCommerceStockAvailability(product);
    candidate.availability = availability;
    candidate.available = availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kFreedom + QLatin1String(" title commercial package");
    return S::Ok;
}

CarpLabPriceAdapter::CarpLabPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Carp Lab"), Shop::CarpLab,
                         {QStringLiteral("jsonld_product_offer"), QStringLiteral("title_package"),
                          QStringLiteral("supplier_not_brand"), QStringLiteral("gtin_ignored"),
                          QStringLiteral("shipping_banner_ignored"), QStringLiteral("eur"),
                          QStringLiteral("availability")})
{
}

// Narrows the page's JSON-LD to one product and then to one offer. Products are collected, copies
// dropped, and the heading picks among those left. If more than one still remains the page is
// refused, so a price from a collection is not taken.
SupplierPriceCheckStatus CarpLabPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                    QString &diagnostic) const
{
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    QList<QJsonObject> gathered;
    // A broken block counts only if it mentions a product and no other block yielded one. The page
    // is then reported as malformed instead of lacking evidence.
    bool malformedProduct = false;
    for (const PageElement &element : findElements(page, carpLab().jsonLd, QLatin1String("</script>"))) {
        const QString block = elementContent(page, element).trimmed();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(block.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            malformedProduct = malformedProduct || block.contains(QLatin1String("Product"), Qt::CaseInsensitive);
            continue;
        }
        collectJsonLdProductsExceptGroups(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                                          &gathered);
    }
    if (gathered.isEmpty()) {
        if (malformedProduct)
            return fail(candidates, diagnostic, S::MalformedData, kCarpLab + QLatin1String(": malformed Product JSON-LD"));
        return fail(candidates, diagnostic, S::EvidenceRequired, kCarpLab + QLatin1String(": no owning Product JSON-LD"));
    }
    QList<QJsonObject> products;
    QSet<QString> keys;
    // The same product can stand in more than one block. Keeping the first of each fingerprint
    // stops such copies from looking like a collection.
    for (const QJsonObject &product : std::as_const(gathered)) {
        const QString key = jsonLdProductFingerprint(product);
        if (!keys.contains(key)) {
            keys.insert(key);
            products.append(product);
        }
    }
    const QString heading = firstHeadingText(page);
    // The heading must contain the product's name, not the other way round: "Squid Boilies 5 kg"
    // contains "Squid Boilies". The list is replaced only when exactly one name fits. No match, or
    // two, leaves it as it was, and the count check below refuses the page. A single product is
    // not compared with the heading.
    if (products.size() >= 2 && !heading.isEmpty()) {
        QList<QJsonObject> named;
        for (const QJsonObject &product : std::as_const(products)) {
            const QString name = jsonStringTrimmed(product.value(QLatin1String("name")));
            if (!name.isEmpty() && heading.contains(name, Qt::CaseInsensitive))
                named.append(product);
        }
        if (named.size() == 1)
            products = named;
    }
    if (products.size() != 1)
        return fail(candidates, diagnostic, S::EvidenceRequired,
                    kCarpLab + QLatin1String(": collection/related is not a product"));
    const QJsonObject product = products.first();
    const QJsonObject offer = singleJsonLdOffer(product.value(QLatin1String("offers")));
    if (offer.isEmpty())
        return fail(candidates, diagnostic, S::MultipleVariantsNoItemizedOffers,
                    kCarpLab + QLatin1String(": one itemized Offer required"));
    // Upper case is needed because nonEuroCurrency compares exactly; "eur" would otherwise be
    // returned as a foreign code.
    const QString offerCurrency = jsonStringTrimmed(offer.value(QLatin1String("priceCurrency"))).toUpper();
    if (!nonEuroCurrency(page, offerCurrency).isEmpty())
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kCarpLab + QLatin1String(": EUR required"));
    const QString name = jsonStringTrimmed(product.value(QLatin1String("name")));
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(name, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize, kCarpLab + QLatin1String(": physical package missing"));
    double price = 0.0;
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), &price))
        return fail(candidates, diagnostic, S::EvidenceRequired, kCarpLab + QLatin1String(": missing Offer price"));
    SupplierPriceCandidate candidate = shopPackageCandidate(kCarpLab, amount, unit, price, QStringLiteral("EUR"));
    candidate.productName = name;
    // The product's own article number comes before the offer's. Whichever is found also becomes
    // the id, and without one the package label takes that place.
    QString code = jsonStringTrimmed(product.value(QLatin1String("sku")));
    if (code.isEmpty())
        code = jsonStringTrimmed(offer.value(QLatin1String("sku")));
    candidate.sku = code;
    candidate.productCode = code;
    candidate.id = code.isEmpty() ? candidate.label : code;
    candidate.availability = offerAvailabilityWord(offer);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kCarpLab + QLatin1String(" URL-owned Product Offer");
    return S::Ok;
}

CarpbaitPriceAdapter::CarpbaitPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Carpbait"), Shop::Carpbait,
                         {QStringLiteral("shopify_variant_json"), QStringLiteral("package_variant_price"),
                          QStringLiteral("confezione"), QStringLiteral("eur"), QStringLiteral("availability")})
{
}

// Takes the variants out of the theme's picker, rebuilds a small product document around them and
// leaves sizes and prices to the shared Shopify reader. The reader's status and diagnostic are
// passed on unchanged, refusals included.
SupplierPriceCheckStatus CarpbaitPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                     QString &diagnostic) const
{
    candidates.clear();
    const CarpbaitPatterns &p = carpbait();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    if (!foreignPageCurrency(page).isEmpty())
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kCarpbait + QLatin1String(": EUR required"));
    QJsonArray variants;
    // Tells JSON that is present but unusable from a page without a picker. An object with no
    // variants counts as malformed; an empty array does not and falls to the refusal for missing
    // variants.
    bool malformed = false;
    const QRegularExpressionMatch picker = p.variantPicker.match(page);
    if (picker.hasMatch()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(picker.captured(1).trimmed().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            malformed = true;
        } else if (document.isArray()) {
            variants = document.array();
        } else {
            variants = document.object().value(QLatin1String("variants")).toArray();
            malformed = variants.isEmpty();
        }
    }
    if (malformed)
        return fail(candidates, diagnostic, S::MalformedData, kCarpbait + QLatin1String(": malformed variant JSON"));
    if (variants.isEmpty())
        return fail(candidates, diagnostic, S::MultipleVariantsNoItemizedOffers,
                    kCarpbait + QLatin1String(": no product-owned variants"));
    QRegularExpressionMatch title = p.productTitle.match(page);
    if (!title.hasMatch())
        title = p.heading.match(page);
    // Without any h1 the capture is empty, and the product document gets an empty title instead of
    // a refusal.
    QString titleText = title.captured(1);
    titleText.replace(p.tag, QStringLiteral(" "));
    titleText = titleText.simplified();
    // The shared Shopify reader takes the theme's product document; the picker holds only its variants.
    const QByteArray productJson =
        QJsonDocument(QJsonObject{{QStringLiteral("title"), titleText}, {QStringLiteral("variants"), variants}})
            .toJson(QJsonDocument::Compact);
    ShopParseResult read = parseShopifyProductJson(
        "<script type=\"application/json\" id=\"ProductJson-carpbait\">" + productJson + "</script>", {kCarpbait, QString()});
    // The document built above names no currency, so the euro is set on each candidate afterwards.
    // The provenance records it as expected of this retailer, not as read from the page; pages
    // found to be in a foreign currency were refused earlier.
    for (SupplierPriceCandidate &candidate : read.candidates)
        candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::RetailerExpected);
    candidates = std::move(read.candidates);
    diagnostic = read.diagnostic;
    return read.status;
}
