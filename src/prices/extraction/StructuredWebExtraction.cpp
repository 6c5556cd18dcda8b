/*
 * Turns the bytes of a product page into a price decision. Each JSON-LD script is parsed on its
 * own and walked node by node; the product, aggregate and offer readers append priced candidates
 * to one list, and the readers for shop combinations, select options, radio labels and embedded
 * JSON add to it afterwards. Reconciliation has to run once all of them are done and before the
 * final selection, since it compares candidates by source. A range flag travels beside the list by
 * pointer and decides the status only when the list stays empty.
 */
#include "prices/extraction/StructuredWebExtraction.h"

#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/HtmlOptionPrices.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"
#include "prices/extraction/ShopSystemProductJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace SupplierPriceExtraction {

namespace {

constexpr qsizetype kMaxScriptOpenTag = 64 * 1024;
// JSON-LD of a product nests a handful of levels; the bound only keeps a
// hostile "@graph" chain from running the stack down.
constexpr int kMaxJsonLdDepth = 128;

const QRegularExpression &jsonLdType()
{
    // Compiled once and kept for the life of the process, because the scanner is handed its
    // address. Single or double quotes and spaces around the equals sign are accepted.
    static const QRegularExpression pattern(
        QStringLiteral("(?i)type\\s*=\\s*[\"']application/ld\\+json[\"']")); // thread-safe one-time initialisation
    return pattern;
}

QString textOf(const QJsonValue &value)
{
    // A value of another JSON type counts as absent, so callers can test for an empty string
    // alone.
    return value.isString() ? value.toString() : QString();
}

QString currencyText(const QJsonValue &value)
{
    return currencyCodeFromJson(value);
}

// "@type" may be one string or a list of them. Both become a list here, and a node without a type
// gives an empty one, which matches no reader.
QStringList typesOf(const QJsonObject &object)
{
    const QJsonValue type = object.value(QLatin1String("@type"));
    QStringList types;
    if (type.isString()) {
        types.append(type.toString());
    } else if (type.isArray()) {
        const QJsonArray items = type.toArray();
        for (const QJsonValue &item : items) {
            if (item.isString())
                types.append(item.toString());
        }
    }
    return types;
}

// A substring test, so "ProductGroup" and a type written out as a full schema.org address also
// count as "Product".
bool anyTypeContains(const QStringList &types, QLatin1StringView word)
{
    for (const QString &type : types) {
        if (type.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Whole-word comparison, needed for "Offer": a substring test would also take "AggregateOffer" and
// "OfferCatalog".
bool anyTypeEquals(const QStringList &types, QLatin1StringView word)
{
    for (const QString &type : types) {
        if (type.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void productAt(const QJsonObject &product, SupplierPriceCandidates &candidates, bool *rangeSeen, int depth);

// Sends a typed node to one reader at most. Product is tested first, so a node typed both
// "Product" and "Offer" is read as a product and its price is not taken twice. Nodes of other
// types are not searched, apart from their "@graph".
void walkAt(const QJsonValue &value, SupplierPriceCandidates &candidates, bool *rangeSeen, int depth)
{
    // Nodes below the bound are dropped silently; candidates found higher up stay. Arrays count as
    // levels too: in {"@graph": [product]} the object is at depth 0, the array at 1 and the
    // product at 2.
    if (depth > kMaxJsonLdDepth)
        return;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue &item : items)
            walkAt(item, candidates, rangeSeen, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QStringList types = typesOf(object);
    if (anyTypeContains(types, QLatin1StringView("Product")))
        productAt(object, candidates, rangeSeen, depth);
    else if (anyTypeContains(types, QLatin1StringView("AggregateOffer")))
        candidatesFromAggregateOffer(object, textOf(object.value(QLatin1String("name"))), QString(), candidates,
                                     rangeSeen);
    else if (anyTypeEquals(types, QLatin1StringView("Offer")))
        candidateFromJsonLdOffer(object, textOf(object.value(QLatin1String("name"))), QString(), candidates);
    // Checked whatever the type was, because the usual outer object has no "@type" and only
    // carries the graph.
    if (object.contains(QLatin1String("@graph")))
        walkAt(object.value(QLatin1String("@graph")), candidates, rangeSeen, depth + 1);
}

// Only a node that names itself an AggregateOffer gets range handling. One without a type is read
// as a single offer, since its place under "offers" already says what it is.
void offerOrAggregate(const QJsonObject &offer, const QString &name, const QString &sku,
                      SupplierPriceCandidates &candidates, bool *rangeSeen)
{
    if (textOf(offer.value(QLatin1String("@type"))).contains(QLatin1String("AggregateOffer"), Qt::CaseInsensitive))
        candidatesFromAggregateOffer(offer, name, sku, candidates, rangeSeen);
    else
        candidateFromJsonLdOffer(offer, name, sku, candidates);
}

// Collects the variants first, then the product's own offers, so both can contribute. The name and
// sku read here are handed to the offers as fallbacks; a variant uses its own and inherits nothing
// from its parent.
void productAt(const QJsonObject &product, SupplierPriceCandidates &candidates, bool *rangeSeen, int depth)
{
    if (depth > kMaxJsonLdDepth)
        return;
    const QString name = textOf(product.value(QLatin1String("name")));
    const QString sku = textOf(product.value(QLatin1String("sku")));
    // Each variant is read as a full product one level deeper, so variants within variants stay
    // under the same depth bound. A key whose value is not an array is passed over.
    for (const char *key : {"hasVariant", "model", "isVariantOf"}) {
        const QJsonValue variants = product.value(QLatin1String(key));
        if (!variants.isArray())
            continue;
        const QJsonArray items = variants.toArray();
        for (const QJsonValue &item : items) {
            if (item.isObject())
                productAt(item.toObject(), candidates, rangeSeen, depth + 1);
        }
    }
    const QJsonValue offers = product.value(QLatin1String("offers"));
    if (offers.isArray()) {
        const QJsonArray items = offers.toArray();
        for (const QJsonValue &item : items) {
            if (item.isObject())
                offerOrAggregate(item.toObject(), name, sku, candidates, rangeSeen);
        }
        // With "offers" present, the price on the product itself is not consulted, even when no
        // offer yielded one. Reading both would list the same sale price twice.
        return;
    }
    if (offers.isObject()) {
        offerOrAggregate(offers.toObject(), name, sku, candidates, rangeSeen);
        return;
    }
    // Reached only when "offers" is neither an array nor an object: the price may then stand
    // directly on the product.
    bool ok = false;
    const double price = parsePriceNumber(product.value(QLatin1String("price")), &ok);
    if (!ok)
        return;
    SupplierPriceCandidate candidate;
    candidate.price = price;
    candidate.applyCurrencyEvidence(currencyText(product.value(QLatin1String("priceCurrency"))), QString());
    candidate.label = name;
    candidate.productName = name;
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.source = QStringLiteral("JSON-LD Product");
    candidate.packSizeKnown = parsePackSize(name, &candidate.packAmount, &candidate.packUnit);
    appendPricedCandidate(candidates, std::move(candidate));
}

// Evens out a field that may hold one object or several, so callers can loop in both cases. A
// missing field gives an empty list, and entries that are not objects are skipped.
QList<QJsonObject> specificationObjects(const QJsonValue &value)
{
    QList<QJsonObject> objects;
    if (value.isObject()) {
        objects.append(value.toObject());
    } else if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue &item : items) {
            if (item.isObject())
                objects.append(item.toObject());
        }
    }
    return objects;
}

// Writes to the candidate only when the text parses, so a text without a pack size leaves an
// earlier reading in place, while a later success replaces it. With "500 g" in the label and "1
// kg" in the product name, calling this for the label and then the name ends at 1 kg.
void setPack(SupplierPriceCandidate &candidate, const QString &text)
{
    double amount = 0.0;
    QString unit;
    if (parsePackSize(text, &amount, &unit)) {
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
    }
}

} // namespace

SupplierPriceExtractionResult extractStructuredWeb(const QByteArray &body)
{
    SupplierPriceExtractionResult result;
    // Checked on the raw bytes, before the conversion to UTF-16 would roughly double the memory
    // for plain text. A body of exactly 2,097,152 bytes is still read.
    if (body.size() > kMaxPageBytes) {
        result.status = SupplierPriceCheckStatus::OversizedResponse;
        result.detail = QStringLiteral("Response exceeds size limit");
        return result;
    }
    const QString page = QString::fromUtf8(body);
    // A page can hold several blocks with different outcomes, so these flags are kept apart: one
    // broken block beside a readable one must not make the whole page malformed.
    bool blockSeen = false;
    bool blockFailed = false;
    bool blockParsed = false;
    bool rangeSeen = false;
    MarkupElementScanner scripts(page, QLatin1StringView("script"), false, kMaxScriptOpenTag,
                                 std::numeric_limits<qsizetype>::max(), &jsonLdType());
    MarkupElement script;
    while (scripts.next(&script)) {
        blockSeen = true;
        // The block's own selection is not used here. Only its candidates and its malformed or
        // range status count, because the decision has to weigh the candidates of the whole page.
        const SupplierPriceExtractionResult block = parseJsonLdBlock(script.inner.trimmed().toUtf8());
        if (block.status == SupplierPriceCheckStatus::MalformedData) {
            blockFailed = true;
            continue;
        }
        blockParsed = true;
        result.candidates.append(block.candidates);
        // A block reports this status only when it had no candidates, so a range beside itemized
        // prices in the same block does not set the flag.
        if (block.status == SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers)
            rangeSeen = true;
    }
    extractPrestaShopCombinations(page, result.candidates);
    extractSelectOptionPrices(page, result.candidates);
    extractRadioScopedPrices(page, result.candidates);
    extractEmbeddedProductJson(page, result.candidates);
    // Has to come after all the extractors and before selection, or the same pack read from two
    // sources would stand as two competing candidates.
    reconcileDataProductCandidates(result.candidates);
    if (!result.candidates.isEmpty()) {
        selectCandidate(&result, 0.0, QString());
        return result;
    }
    // Nothing was priced, so the most specific explanation is chosen first: a range was given,
    // then variants are filled in by script, then no block existed, then no block could be parsed.
    // A page with a range and a broken block therefore reports the range.
    if (rangeSeen) {
        result.status = SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers;
        result.detail = QStringLiteral("AggregateOffer range without itemized offers");
    } else if (hasClientSideVariants(page)) {
        result.status = SupplierPriceCheckStatus::ClientSideVariantsNotPresentInResponse;
        result.detail = QStringLiteral("CLIENT_SIDE_VARIANTS_NOT_PRESENT_IN_RESPONSE");
    } else if (!blockSeen) {
        result.status = SupplierPriceCheckStatus::NoPrice;
        result.detail = QStringLiteral("No structured product price data found");
    } else if (blockFailed && !blockParsed) {
        result.status = SupplierPriceCheckStatus::MalformedData;
    } else {
        // Some blocks parsed: the page had readable data without a price.
        result.status = SupplierPriceCheckStatus::NoPrice;
    }
    return result;
}

// The range flag is local to the block, so what one script held cannot colour the result of the
// next.
SupplierPriceExtractionResult parseJsonLdBlock(const QByteArray &block)
{
    SupplierPriceExtractionResult result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(block, &error);
    if (error.error != QJsonParseError::NoError) {
        result.status = SupplierPriceCheckStatus::MalformedData;
        result.detail = error.errorString();
        return result;
    }
    bool rangeSeen = false;
    if (document.isArray())
        walkJsonLd(document.array(), result.candidates, &rangeSeen);
    else if (document.isObject())
        walkJsonLd(document.object(), result.candidates, &rangeSeen);
    else {
        result.status = SupplierPriceCheckStatus::MalformedData;
        return result;
    }
    // A range matters only when nothing was itemized; one priced offer elsewhere in the block is
    // enough to go on to selection. Without candidates and without a range, selection is still
    // called, on an empty list.
    if (rangeSeen && result.candidates.isEmpty()) {
        result.status = SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers;
        result.detail = QStringLiteral("AggregateOffer range without itemized offers");
        return result;
    }
    selectCandidate(&result, 0.0, QString());
    return result;
}

void walkJsonLd(const QJsonValue &value, SupplierPriceCandidates &candidates, bool *rangeSeen)
{
    walkAt(value, candidates, rangeSeen, 0);
}

void candidatesFromJsonLdProduct(const QJsonObject &product, SupplierPriceCandidates &candidates, bool *rangeSeen)
{
    // Treats the object as a product without looking at its "@type"; the caller has to know what
    // it passes.
    productAt(product, candidates, rangeSeen, 0);
}

// Adds one candidate at most, and none when no price is found. The offer's own sku and name win
// over the product's, which fill the gaps.
void candidateFromJsonLdOffer(const QJsonObject &offer, const QString &productName, const QString &productSku,
                              SupplierPriceCandidates &candidates)
{
    bool found = false;
    double price = parsePriceNumber(offer.value(QLatin1String("price")), &found);
    QString currency = currencyText(offer.value(QLatin1String("priceCurrency")));
    // Collected even when the offer has a direct price, because the pack size may still have to
    // come from a reference quantity further down.
    const QList<QJsonObject> priceSpecs = specificationObjects(offer.value(QLatin1String("priceSpecification")));
    if (!found) {
        // The first usable specification wins. Given 12.50 with a reference quantity of 1 kg and
        // then a plain 6.25, the first is refused as a unit price and 6.25 becomes the offer's
        // price.
        for (const QJsonObject &priceSpec : priceSpecs) {
            if (priceFromPriceSpecification(priceSpec, &price, &currency, &found))
                break;
        }
    }
    if (!found)
        return;
    SupplierPriceCandidate candidate;
    candidate.price = price;
    candidate.applyCurrencyEvidence(currency, QString());
    QString sku = textOf(offer.value(QLatin1String("sku"))).trimmed();
    if (sku.isEmpty())
        sku = productSku;
    candidate.id = sku;
    candidate.productCode = sku;
    candidate.productName = productName;
    candidate.label = textOf(offer.value(QLatin1String("name"))).trimmed();
    if (candidate.label.isEmpty())
        candidate.label = productName;
    candidate.availability = schemaAvailabilityWord(offer.value(QLatin1String("availability")));
    // Only a clear "OutOfStock" makes the offer unavailable. A missing availability or another
    // word, such as "PreOrder", leaves it available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    setPack(candidate, candidate.label);
    setPack(candidate, productName); // the product name's pack size wins
    // Names come first, structured quantities only fill in. The helper returns at once when a pack
    // is known, so the first quantity that gives one is kept.
    if (!candidate.packSizeKnown) {
        for (const QJsonObject &priceSpec : priceSpecs)
            packFromReferenceQuantity(candidate, priceSpec);
    }
    // A "weight" that is not an object converts to an empty one, which the helper ignores.
    if (!candidate.packSizeKnown)
        packFromQuantitativeValue(candidate, offer.value(QLatin1String("weight")).toObject());
    candidate.source = QStringLiteral("JSON-LD Offer");
    appendPricedCandidate(candidates, std::move(candidate));
}

// Prefers the itemized offers inside the aggregate and falls back to its low and high price only
// when they gave nothing.
void candidatesFromAggregateOffer(const QJsonObject &aggregate, const QString &productName,
                                  const QString &productSku, SupplierPriceCandidates &candidates, bool *rangeSeen)
{
    // The list already holds candidates from other nodes, so growth and not emptiness shows
    // whether these offers were priced: 3 before and 5 after means two were.
    const qsizetype before = candidates.size();
    const QJsonValue offers = aggregate.value(QLatin1String("offers"));
    if (offers.isArray()) {
        const QJsonArray items = offers.toArray();
        for (const QJsonValue &item : items) {
            if (item.isObject())
                candidateFromJsonLdOffer(item.toObject(), productName, productSku, candidates);
        }
    } else if (offers.isObject()) {
        candidateFromJsonLdOffer(offers.toObject(), productName, productSku, candidates);
    }
    if ((offers.isArray() || offers.isObject()) && candidates.size() > before)
        return;
    bool lowOk = false;
    bool highOk = false;
    const double low = parsePriceNumber(aggregate.value(QLatin1String("lowPrice")), &lowOk);
    const double high = parsePriceNumber(aggregate.value(QLatin1String("highPrice")), &highOk);
    if (!lowOk)
        return;
    // Two different bounds do not say which pack costs what, so 9.90 to 24.90 only raises the
    // flag. Equal bounds, or a low price alone, give one candidate at the low price. The tolerance
    // absorbs rounding in the parsed numbers.
    if (highOk && std::abs(high - low) > 1e-9) {
        // Callers may pass null when they do not care about ranges. The flag is only raised here,
        // not cleared, so it adds up over a whole walk.
        if (rangeSeen)
            *rangeSeen = true;
        return;
    }
    SupplierPriceCandidate candidate;
    candidate.price = low;
    candidate.applyCurrencyEvidence(currencyText(aggregate.value(QLatin1String("priceCurrency"))), QString());
    candidate.label = productName;
    candidate.productName = productName;
    candidate.productCode = productSku;
    candidate.source = QStringLiteral("JSON-LD AggregateOffer");
    setPack(candidate, productName);
    appendPricedCandidate(candidates, std::move(candidate));
}

bool priceFromPriceSpecification(const QJsonObject &priceSpec, double *price, QString *currency, bool *found)
{
    // A reference quantity marks a price per unit, such as per kilogram. Taken as the sale price,
    // it would misprice every pack of another size.
    if (priceSpec.contains(QLatin1String("referenceQuantity")))
        return false;
    bool ok = false;
    const double value = parsePriceNumber(priceSpec.value(QLatin1String("price")), &ok);
    // Written as a negated comparison so that a NaN is refused as well; "value <= 0.0" would let
    // it through. The outputs are untouched on failure.
    if (!ok || !(value > 0.0))
        return false;
    if (price)
        *price = value;
    // A currency stated on the offer itself is kept; the specification only fills an empty one.
    if (currency && currency->isEmpty())
        *currency = currencyText(priceSpec.value(QLatin1String("priceCurrency")));
    if (found)
        *found = true;
    return true;
}

void packFromReferenceQuantity(SupplierPriceCandidate &candidate, const QJsonObject &priceSpec)
{
    if (candidate.packSizeKnown || !priceSpec.contains(QLatin1String("referenceQuantity")))
        return;
    packFromQuantitativeValue(candidate, priceSpec.value(QLatin1String("referenceQuantity")).toObject());
}

void packFromQuantitativeValue(SupplierPriceCandidate &candidate, const QJsonObject &quantity)
{
    if (candidate.packSizeKnown || quantity.isEmpty())
        return;
    bool ok = false;
    const double amount = parsePriceNumber(quantity.value(QLatin1String("value")), &ok);
    QString unitText = textOf(quantity.value(QLatin1String("unitText")));
    // The written unit wins over the code. A code other than these four leaves the unit empty, and
    // the quantity is then ignored instead of guessed.
    if (unitText.isEmpty()) {
        const QString code = textOf(quantity.value(QLatin1String("unitCode")));
        if (code.compare(QLatin1String("KGM"), Qt::CaseInsensitive) == 0)
            unitText = QStringLiteral("kg");
        else if (code.compare(QLatin1String("GRM"), Qt::CaseInsensitive) == 0)
            unitText = QStringLiteral("g");
        else if (code.compare(QLatin1String("LTR"), Qt::CaseInsensitive) == 0)
            unitText = QStringLiteral("l");
        else if (code.compare(QLatin1String("MLT"), Qt::CaseInsensitive) == 0)
            unitText = QStringLiteral("ml");
    }
    if (!ok || unitText.isEmpty())
        return;
    // Amount and unit are stored before the unit is judged, so with an unrecognized unit they are
    // filled while packSizeKnown stays false. Readers have to check the flag before using them.
    candidate.packAmount = amount;
    candidate.packUnit = normalizePackUnit(unitText);
    candidate.packSizeKnown = isMassPackUnit(candidate.packUnit) || isVolumePackUnit(candidate.packUnit)
                              || isCountPackUnit(candidate.packUnit);
    // An offer without a name of its own or from its product is labelled by its pack, so the
    // candidate can still be told apart.
    if (candidate.packSizeKnown && candidate.label.trimmed().isEmpty())
        candidate.label = packLabel(candidate);
}

// Matches by substring, so the bare word and the full schema.org address give the same result. Of
// an array only the first entry is read.
QString schemaAvailabilityWord(const QJsonValue &value)
{
    QString text;
    if (value.isString()) {
        text = value.toString();
    } else if (value.isArray()) {
        const QJsonArray items = value.toArray();
        if (!items.isEmpty() && items.first().isString())
            text = items.first().toString();
    }
    text = text.trimmed();
    // Unavailable words are tested first, so a text naming both states counts as out of stock.
    // "SoldOut" and "Discontinued" fold into "OutOfStock" because that is the one word the offer
    // reader compares against.
    for (const char *word : {"OutOfStock", "SoldOut", "Discontinued"}) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QStringLiteral("OutOfStock");
    }
    for (const char *word : {"InStock", "LimitedAvailability", "OnlineOnly"}) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QStringLiteral("InStock");
    }
    return text;
}

void reconcileDataProductCandidates(SupplierPriceCandidates &candidates)
{
    const QLatin1String prefix("product data-product");
    SupplierPriceCandidates shop;
    SupplierPriceCandidates others;
    // Splits the list by source and keeps the order within each part. When shop candidates exist,
    // the result has them first and the surviving others after them.
    for (const SupplierPriceCandidate &c : std::as_const(candidates))
        (c.source.startsWith(prefix) ? shop : others).append(c);
    if (shop.isEmpty())
        return;
    SupplierPriceCandidates kept = shop;
    for (const SupplierPriceCandidate &c : std::as_const(others)) {
        // Dropped whatever their pack or price, so JSON-LD cannot contradict the shop's own data.
        if (c.source.contains(QLatin1String("JSON-LD")))
            continue;
        bool repeat = false;
        // Without a known pack there is nothing to match on, so the candidate is kept.
        if (c.packSizeKnown) {
            for (const SupplierPriceCandidate &s : std::as_const(shop)) {
                // Pack, unit and price must all agree. A 500 g select option at 6.50 goes when the
                // shop data has 500 g at 6.50, but stays at 7.20. Units are not converted, so 1 kg
                // and 1000 g count as different packs.
                if (s.packSizeKnown && std::abs(s.packAmount - c.packAmount) <= 1e-6
                    && s.packUnit.compare(c.packUnit, Qt::CaseInsensitive) == 0
                    && std::abs(s.price - c.price) <= 1e-6) {
                    repeat = true;
                    break;
                }
            }
        }
        if (!repeat)
            kept.append(c);
    }
    candidates = std::move(kept);
}

} // namespace SupplierPriceExtraction
