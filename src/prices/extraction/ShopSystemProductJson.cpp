#include "prices/extraction/ShopSystemProductJson.h"

#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <limits>

namespace SupplierPriceExtraction {

namespace {

constexpr int kMaxProductiveAttributes = 8;
constexpr qsizetype kMaxCandidatesPerAttribute = 64;
constexpr qsizetype kMaxAttributeValue = 262144;
constexpr qsizetype kMaxScriptOpenTag = 64 * 1024;
// Shop JSON nests a few levels; the walk follows only four keys, and this
// bound keeps a hostile block from running the stack down.
constexpr int kMaxEmbeddedDepth = 128;

struct EmbeddedPatterns
{
    QRegularExpression jsonType{QStringLiteral("(?i)type\\s*=\\s*[\"']application/json[\"']")};
    QRegularExpression shopifyId{QStringLiteral("(?i)\\bid\\s*=\\s*[\"']ProductJson-[^\"']+[\"']")};
};

const EmbeddedPatterns &embeddedPatterns()
{
    static const EmbeddedPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString trimmedUpperString(const QJsonValue &value)
{
    return value.isString() ? value.toString().trimmed().toUpper() : QString();
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

struct AttributeContext
{
    SupplierPriceCandidates &candidates;
    qsizetype countBefore;
    const QJsonObject &product;
    QString productName;
    QString productCurrency;
};

void addPrestaShopCombination(const QJsonObject &combination, bool defaultHint, AttributeContext &context)
{
    if (context.candidates.size() - context.countBefore >= kMaxCandidatesPerAttribute)
        return;
    // A quantity-discount row, not a combination.
    if (combination.contains(QLatin1String("from_quantity")) && !combination.contains(QLatin1String("attributes"))
        && !combination.contains(QLatin1String("id_product_attribute")))
        return;
    const QString id = jsonScalarText(combination.value(QLatin1String("id_product_attribute")));
    bool isDefault = defaultHint;
    if (!isDefault)
        isDefault = combination.value(QLatin1String("default")) == QJsonValue(true);
    if (!isDefault && !id.isEmpty())
        isDefault = id == jsonScalarText(context.product.value(QLatin1String("cache_default_attribute")));
    if (!isDefault && !id.isEmpty())
        isDefault = id == jsonScalarText(context.product.value(QLatin1String("id_product_attribute")));
    SupplierPriceCandidate candidate =
        candidateFromPrestaShopCombination(combination, context.productName, context.productCurrency, isDefault);
    if (candidate.packSizeKnown)
        appendPricedCandidate(context.candidates, std::move(candidate));
}

void readDataProductObject(const QJsonObject &product, SupplierPriceCandidates &candidates)
{
    const bool hasCombinations = product.contains(QLatin1String("combinations"));
    if (!hasCombinations && !product.contains(QLatin1String("attributes")))
        return;
    AttributeContext context{candidates, candidates.size(), product,
                             textOf(product.value(QLatin1String("name"))).trimmed(),
                             currencyFromText(textOf(product.value(QLatin1String("price"))))};
    if (hasCombinations) {
        const QJsonValue combinations = product.value(QLatin1String("combinations"));
        if (combinations.isObject()) {
            const QJsonObject members = combinations.toObject();
            const QString defaultKey = jsonScalarText(product.value(QLatin1String("cache_default_attribute")));
            if (!defaultKey.isEmpty() && members.contains(defaultKey))
                addPrestaShopCombination(members.value(defaultKey).toObject(), true, context);
            for (auto it = members.begin(); it != members.end(); ++it) {
                if (it.key() == defaultKey || !it.value().isObject())
                    continue;
                addPrestaShopCombination(it.value().toObject(), false, context);
            }
        } else if (combinations.isArray()) {
            const QJsonArray rows = combinations.toArray();
            for (const QJsonValue &row : rows) {
                if (row.isObject())
                    addPrestaShopCombination(row.toObject(), false, context);
            }
        }
    }
    if (candidates.size() == context.countBefore && product.contains(QLatin1String("attributes"))) {
        SupplierPriceCandidate own =
            candidateFromPrestaShopCombination(product, context.productName, context.productCurrency, true);
        if (own.packSizeKnown) {
            own.source = QStringLiteral("product data-product current attributes");
            appendPricedCandidate(candidates, std::move(own));
        }
    }
}

void walkEmbedded(const QJsonValue &value, SupplierPriceCandidates &candidates, int depth)
{
    if (depth > kMaxEmbeddedDepth)
        return;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (const QJsonValue &item : items)
            walkEmbedded(item, candidates, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        candidateFromEmbeddedObject(candidates, object);
        for (const char *key : {"variants", "offers", "options", "products"}) {
            const QLatin1String name(key);
            if (object.contains(name))
                walkEmbedded(object.value(name), candidates, depth + 1);
        }
    }
}

} // namespace

QString currencyFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    const auto has = [&trimmed](const char *word, Qt::CaseSensitivity cs) {
        return trimmed.contains(QString::fromUtf8(word), cs);
    };
    if (has("€", Qt::CaseSensitive) || has("EUR", Qt::CaseInsensitive))
        return QStringLiteral("EUR");
    if (has("zł", Qt::CaseSensitive) || has("PLN", Qt::CaseInsensitive))
        return QStringLiteral("PLN");
    if (has("lei", Qt::CaseInsensitive) || has("RON", Qt::CaseInsensitive))
        return QStringLiteral("RON");
    if (has("£", Qt::CaseSensitive) || has("GBP", Qt::CaseInsensitive))
        return QStringLiteral("GBP");
    if (has("$", Qt::CaseSensitive) || has("USD", Qt::CaseInsensitive))
        return QStringLiteral("USD");
    return QString();
}

SupplierPriceCandidate candidateFromPrestaShopCombination(const QJsonObject &object, const QString &productName,
                                                          const QString &productCurrency, bool isDefault)
{
    bool ok = false;
    double price = parsePriceNumber(object.value(QLatin1String("price_amount")), &ok);
    if (!ok)
        price = parsePriceNumber(object.value(QLatin1String("price")), &ok);
    if (!ok)
        return {};
    const QString explicitCode = trimmedUpperString(object.value(QLatin1String("priceCurrency")));
    QString symbolCode = trimmedUpperString(object.value(QLatin1String("currency")));
    if (symbolCode.isEmpty())
        symbolCode = currencyFromText(textOf(object.value(QLatin1String("price"))));
    if (symbolCode.isEmpty())
        symbolCode = productCurrency;
    QString label = firstNamedValue(object.value(QLatin1String("attributes")).toObject());
    if (label.isEmpty()) {
        const QJsonArray names = object.value(QLatin1String("attribute_names")).toArray();
        for (const QJsonValue &name : names) {
            if (name.isString() && !name.toString().trimmed().isEmpty()) {
                label = name.toString().trimmed();
                break;
            }
        }
    }
    SupplierPriceCandidate candidate;
    if (!parsePackSize(label, &candidate.packAmount, &candidate.packUnit))
        return {};
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.applyCurrencyEvidence(explicitCode, symbolCode);
    candidate.id = jsonScalarText(object.contains(QLatin1String("id_product_attribute"))
                                      ? object.value(QLatin1String("id_product_attribute"))
                                      : object.value(QLatin1String("id")));
    candidate.label = label;
    candidate.productName = productName;
    candidate.source = isDefault ? QStringLiteral("product data-product default combination")
                                 : QStringLiteral("product data-product combination");
    return candidate;
}

void extractPrestaShopCombinations(QStringView page, SupplierPriceCandidates &candidates)
{
    const QLatin1StringView name("data-product");
    int productive = 0;
    qsizetype pos = 0;
    // Where the next quote of each kind lies, so an unclosed value is searched once.
    qsizetype nextQuote[2] = {-2, -2};
    while (productive < kMaxProductiveAttributes) {
        const qsizetype start = page.indexOf(name, pos, Qt::CaseInsensitive);
        if (start < 0)
            return;
        pos = start + 1;
        if (start > 0 && isAsciiWordChar(page.at(start - 1)))
            continue;
        qsizetype at = start + name.size();
        while (at < page.size() && page.at(at).isSpace())
            ++at;
        if (at >= page.size() || page.at(at) != QLatin1Char('='))
            continue;
        ++at;
        while (at < page.size() && page.at(at).isSpace())
            ++at;
        if (at >= page.size() || (page.at(at) != QLatin1Char('"') && page.at(at) != QLatin1Char('\'')))
            continue;
        const QChar quote = page.at(at);
        qsizetype &cached = nextQuote[quote == QLatin1Char('"') ? 0 : 1];
        if (cached <= at && cached != -1)
            cached = page.indexOf(quote, at + 1);
        if (cached < 0)
            continue;
        const qsizetype end = cached;
        pos = end + 1;
        if (end - at - 1 > kMaxAttributeValue)
            continue;
        QString value = page.mid(at + 1, end - at - 1).toString();
        value.replace(QLatin1String("&quot;"), QLatin1String("\""));
        value.replace(QLatin1String("&#39;"), QLatin1String("'"));
        value.replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
        if (!document.isObject())
            continue;
        const qsizetype before = candidates.size();
        readDataProductObject(document.object(), candidates);
        if (candidates.size() > before)
            ++productive;
    }
}

void candidateFromEmbeddedObject(SupplierPriceCandidates &candidates, const QJsonObject &object)
{
    bool ok = false;
    const QJsonValue priceValue = object.contains(QLatin1String("price")) ? object.value(QLatin1String("price"))
                                                                          : object.value(QLatin1String("amount"));
    const double price = parsePriceNumber(priceValue, &ok);
    if (!ok)
        return;
    QString label = textOf(object.value(QLatin1String("title"))).trimmed();
    if (label.isEmpty())
        label = textOf(object.value(QLatin1String("name"))).trimmed();
    if (label.isEmpty())
        return;
    SupplierPriceCandidate candidate;
    candidate.price = price;
    candidate.label = label;
    candidate.applyCurrencyEvidence(trimmedUpperString(object.value(QLatin1String("priceCurrency"))),
                                    trimmedUpperString(object.value(QLatin1String("currency"))));
    candidate.sku = textOf(object.value(QLatin1String("sku"))).trimmed();
    candidate.id = textOf(object.value(QLatin1String("id"))).trimmed();
    if (candidate.id.isEmpty())
        candidate.id = candidate.sku;
    candidate.source = QStringLiteral("embedded application/json");
    if (!parsePackSize(label, &candidate.packAmount, &candidate.packUnit))
        return;
    candidate.packSizeKnown = true;
    appendPricedCandidate(candidates, std::move(candidate));
}

void extractEmbeddedProductJson(QStringView page, SupplierPriceCandidates &candidates)
{
    const EmbeddedPatterns &patterns = embeddedPatterns();
    MarkupElementScanner scripts(page, QLatin1StringView("script"), true, kMaxScriptOpenTag,
                                 std::numeric_limits<qsizetype>::max(), &patterns.jsonType);
    MarkupElement script;
    while (scripts.next(&script)) {
        // The attributes before and after the type, as the last type match splits them.
        QRegularExpressionMatch typeMatch;
        QRegularExpressionMatchIterator it = patterns.jsonType.globalMatch(script.attributes);
        while (it.hasNext())
            typeMatch = it.next();
        const QString around = script.attributes.left(typeMatch.capturedStart(0)).toString()
                               + script.attributes.mid(typeMatch.capturedEnd(0)).toString();
        if (patterns.shopifyId.match(around).hasMatch())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(script.inner.trimmed().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            continue;
        if (document.isArray())
            walkEmbedded(document.array(), candidates, 0);
        else if (document.isObject())
            walkEmbedded(document.object(), candidates, 0);
    }
}

} // namespace SupplierPriceExtraction
