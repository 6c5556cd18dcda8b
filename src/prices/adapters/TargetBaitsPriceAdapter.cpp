/*
 * Turns the spConfig JSON that a Magento page embeds into one candidate for each pack option it
 * can bind to a price. parse cuts the object out of the page text, demands a sign of pounds, then
 * walks from attributes to options to an option's first product id. That id is the key into
 * optionPrices for the price and into sku for the code. An option without a pack size, product id
 * or price is counted and skipped. Stock is read once from the page and given to each candidate.
 */
#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The match ends on the opening brace, and extractMagentoSpConfig relies on that to find where the
// object starts.
const QRegularExpression &spConfigStart()
{
    static const QRegularExpression pattern(QStringLiteral("\"spConfig\"\\s*:\\s*\\{")); // thread-safe one-time initialisation
    return pattern;
}

/**
 * The stock word of the product's Magento stock box ("stock available" or
 * "stock unavailable"), or empty when the page has none: the box speaks for
 * every pack option of the page.
 */
QString magentoStockAvailability(const QString &page)
{
    // The two words must stand next to each other as class names: "stock available" and "box stock
    // unavailable" match, "in-stock available" does not.
    static const QRegularExpression stockBox(QStringLiteral( // thread-safe one-time initialisation
        "(?i)class\\s*=\\s*[\"'](?:[^\"']*\\s)?stock\\s+(available|unavailable)(?:\\s[^\"']*)?[\"']"));
    const QRegularExpressionMatch match = stockBox.match(page);
    if (!match.hasMatch())
        return QString();
    return match.captured(1).compare(QLatin1String("unavailable"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("OutOfStock")
               : QStringLiteral("InStock");
}

// Copies out the first spConfig object by counting braces, because QJsonDocument::fromJson rejects
// text that goes on after the object. The result is empty when there is no match, the braces never
// balance or the JSON is invalid, and parse treats these cases alike.
QJsonObject extractMagentoSpConfig(const QString &page)
{
    const QRegularExpressionMatch match = spConfigStart().match(page);
    if (!match.hasMatch())
        return QJsonObject();
    // Steps back onto the matched brace, so the loop's first character raises depth to 1.
    const qsizetype open = match.capturedEnd() - 1;
    // Braces inside JSON strings (a price template) do not count.
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and an
            // escaped backslash does not hide the quote after it.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            // At depth 1 this brace closes the object itself. In {"a":{"b":1}} the inner brace
            // only lowers depth from 2 to 1, and the last one ends the copy, which includes both
            // outer braces.
            if (depth == 1) {
                const QJsonDocument document = QJsonDocument::fromJson(page.mid(open, i - open + 1).toUtf8());
                return document.isObject() ? document.object() : QJsonObject();
            }
            --depth;
        }
    }
    return QJsonObject();
}

// Looks in the config's own formats first, then anywhere on the page. The bare code GBP counts
// only in the formats; elsewhere a pound sign or its entity is needed.
bool hasGbpCurrencyMarkers(const QJsonObject &spConfig, const QString &page)
{
    const QString format =
        spConfig.value(QLatin1String("currencyFormat")).toString() + spConfig.value(QLatin1String("template")).toString();
    if (format.contains(QStringLiteral("£")) || format.contains(QLatin1String("&pound;"))
        || format.contains(QLatin1String("GBP"), Qt::CaseInsensitive))
        return true;
    return page.contains(QStringLiteral("£")) || page.contains(QLatin1String("&pound;"), Qt::CaseInsensitive);
}

// Takes the amount as a JSON number or as text: 12.5 and "12,50" both give 12.5. A missing,
// unreadable, infinite, zero or negative amount returns false and leaves `price` untouched.
bool readMagentoFinalPrice(const QJsonObject &entry, double *price)
{
    const QJsonObject finalPrice = entry.value(QLatin1String("finalPrice")).toObject();
    if (!finalPrice.contains(QLatin1String("amount")))
        return false;
    const QJsonValue amount = finalPrice.value(QLatin1String("amount"));
    double value = 0.0;
    if (amount.isDouble()) {
        value = amount.toDouble();
    } else if (amount.isString()) {
        bool ok = false;
        value = amount.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

// Seventeen significant digits keep a numeric id equal to its object key: 1234567 stays "1234567",
// where the default six digits would give "1.23457e+06". Null and other types give empty text,
// which parse counts as unbound.
QString productIdText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString().trimmed();
}

} // namespace

QString TargetBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Target Baits");
}

bool TargetBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::TargetBaits));
}

QStringList TargetBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("magento_spconfig_pack_variants"), QStringLiteral("package_variant_price"),
            QStringLiteral("gbp"), QStringLiteral("availability"), QStringLiteral("as_low_as_fail_closed")};
}

SupplierPriceCheckStatus TargetBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopAccessBlockPattern().match(page).hasMatch()) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QJsonObject spConfig = extractMagentoSpConfig(page);
    if (spConfig.isEmpty()) {
        diagnostic = QStringLiteral("TargetBaits: Magento spConfig not present");
        return S::MultipleVariantsNoItemizedOffers;
    }
    if (!hasGbpCurrencyMarkers(spConfig, page)) {
        diagnostic = QStringLiteral("TargetBaits: GBP currency markers not found");
        return S::UnsupportedCurrency;
    }
    const QJsonObject optionPrices = spConfig.value(QLatin1String("optionPrices")).toObject();
    const QJsonObject attributes = spConfig.value(QLatin1String("attributes")).toObject();
    const QJsonObject skus = spConfig.value(QLatin1String("sku")).toObject();
    if (optionPrices.isEmpty() || attributes.isEmpty()) {
        diagnostic = QStringLiteral("TargetBaits: empty optionPrices/attributes");
        return S::MultipleVariantsNoItemizedOffers;
    }
    // Keys in text order: "145" before "93".
    QStringList keys = attributes.keys();
    std::sort(keys.begin(), keys.end());
    const QString availability = magentoStockAvailability(page);
    int unbound = 0;
    for (const QString &key : std::as_const(keys)) {
        const QJsonValue attribute = attributes.value(key);
        if (!attribute.isObject())
            continue;
        // A missing or wrongly typed list becomes an empty array, so such an attribute adds no
        // candidate and does not raise `unbound`.
        const QJsonArray options = attribute.toObject().value(QLatin1String("options")).toArray();
        for (const QJsonValue &optionValue : options) {
            if (!optionValue.isObject())
                continue;
            const QJsonObject option = optionValue.toObject();
            const QString label = option.value(QLatin1String("label")).toString().trimmed();
            double amount = 0.0;
            QString unit;
            const QJsonArray products = option.value(QLatin1String("products")).toArray();
            // The first product id alone stands for the option; an empty list gives an empty id,
            // which the test below refuses.
            const QString productId = products.isEmpty() ? QString() : productIdText(products.at(0));
            double price = 0.0;
            // parsePackSize and readMagentoFinalPrice fill amount, unit and price while they test,
            // so the candidate below may use these only because every condition passed.
            if (label.isEmpty() || !SupplierPriceExtraction::parsePackSize(label, &amount, &unit)
                || productId.isEmpty() || !optionPrices.contains(productId)
                || !readMagentoFinalPrice(optionPrices.value(productId).toObject(), &price)) {
                ++unbound;
                continue;
            }
            SupplierPriceCandidate candidate;
            candidate.id = productId;
            const QString formatted = shopPackLabel(amount, unit);
            // A label that differs from shopPackLabel's form only in case takes that form; any
            // other wording stays as the page has it.
            candidate.label = label.compare(formatted, Qt::CaseInsensitive) == 0 ? formatted : label;
            candidate.productName = displayName();
            if (skus.contains(productId)) {
                candidate.sku = skus.value(productId).toString().trimmed();
                candidate.productCode = candidate.sku;
            }
            candidate.price = price;
            // Pounds only; the page's markers were checked above.
            candidate.setCurrency(QStringLiteral("GBP"), CurrencyProvenance::RetailerExpected);
            candidate.packAmount = amount;
            candidate.packUnit = unit;
            candidate.packSizeKnown = true;
            candidate.source = QStringLiteral("TargetBaitsPriceAdapter");
            candidate.confidence = 0.9;
            candidate.priceOrigin = SupplierPriceOrigin::Stated;
            candidate.offerKind = SupplierOfferKind::DistinctPackage;
            candidate.availability = availability;
            // Without a stock box `availability` is empty and the option counts as available: only
            // OutOfStock makes this false.
            candidate.available = availability != QLatin1String("OutOfStock");
            // Taken before the append, so bound options are numbered 0, 1, 2 with no gaps for
            // skipped ones.
            candidate.sourceOrder = int(candidates.size());
            candidates.append(candidate);
        }
    }
    if (candidates.isEmpty()) {
        diagnostic = QStringLiteral("TargetBaits: no pack↔price Magento bindings");
        // Options that were seen but not bound give AmbiguousPrice. Once a single option is bound,
        // the unbound count no longer affects the status.
        return unbound > 0 ? S::AmbiguousPrice : S::MultipleVariantsNoItemizedOffers;
    }
    diagnostic = QStringLiteral("TargetBaits Magento spConfig pack variants");
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
