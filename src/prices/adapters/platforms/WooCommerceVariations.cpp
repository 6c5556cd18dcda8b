#include "prices/adapters/platforms/WooCommerceVariations.h"

#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

struct WooPatterns
{
    QRegularExpression doubleQuoted{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*\"([^\"]*)\"")};
    QRegularExpression singleQuoted{QStringLiteral("(?is)\\bdata-product_variations\\s*=\\s*'([^']*)'")};
    // Matched right after each option tag's ">": a page of unclosed option tags stays linear.
    QRegularExpression kiloOptionText{QStringLiteral("(?i)\\s*\\d+(?:[.,]\\d+)?\\s*(?:kg|kilo)\\s*<")};
    QRegularExpression fromPrice{QStringLiteral("(?i)\\b(?:from|ab)\\s*(?:€|&euro;|eur|£|&pound;|gbp)\\s*\\d")};
    QRegularExpression productSku{
        QStringLiteral("(?is)\"@type\"\\s*:\\s*\"Product\"[^\\{]{0,400}?\"sku\"\\s*:\\s*\"([^\"]{1,64})\"")};
    QRegularExpression currency{QStringLiteral("(?is)\"priceCurrency\"\\s*:\\s*\"([A-Z]{3})\"")};
    QRegularExpression kilos{QStringLiteral("(?i)\\bkilos?\\b")};
    QRegularExpression kilogramm{QStringLiteral("(?i)\\bkilogramm\\b")};
};

const WooPatterns &patterns()
{
    static const WooPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

bool isWooCommerceAccessVerificationPage(const QString &page)
{
    const QString head = page.left(8000).toLower();
    for (const char *marker : {"<title>just a moment", "attention required", "verify you are human", "are you a human",
                               "cf-browser-verification", "challenge-platform"}) {
        if (head.contains(QLatin1String(marker)))
            return true;
    }
    return head.contains(QLatin1String("captcha")) && head.contains(QLatin1String("challenge"))
           && !head.contains(QLatin1String("data-product_variations"));
}

QString extractProductVariationsJson(const QString &page)
{
    QRegularExpressionMatch match = patterns().doubleQuoted.match(page);
    if (!match.hasMatch())
        match = patterns().singleQuoted.match(page);
    return match.hasMatch() ? decodeHtmlEntities(match.captured(1)).trimmed() : QString();
}

// An option whose text is a bare number and kg or kilo, as
// "<option[^>]*>\s*\d+(?:[.,]\d+)?\s*(?:kg|kilo)\s*<" would find it.
bool hasKiloPackOptions(const QString &page)
{
    const QLatin1StringView open("<option");
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = page.indexOf(open, pos, Qt::CaseInsensitive);
        if (start < 0)
            return false;
        const qsizetype gt = page.indexOf(QLatin1Char('>'), start + open.size());
        if (gt < 0)
            return false;
        // The page comes from QString::fromUtf8, which leaves no unpaired surrogate; checking the
        // whole page again for every option made a page of many options take seconds.
        if (patterns()
                .kiloOptionText.match(page, gt + 1, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption
                                          | QRegularExpression::DontCheckSubjectStringMatchOption)
                .hasMatch())
            return true;
        // Every later start inside this tag reaches the same '>'.
        pos = gt + 1;
    }
}

bool hasPackOptionsOrFromPrice(const QString &page)
{
    return hasKiloPackOptions(page) || patterns().fromPrice.match(page).hasMatch();
}

bool parseAttributePackSize(const QString &value, double *amount, QString *unit)
{
    QString text = value.trimmed().toLower();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    text.replace(patterns().kilos, QStringLiteral("kg"));
    text.replace(patterns().kilogramm, QStringLiteral("kg"));
    return SupplierPriceExtraction::parsePackSize(text, amount, unit);
}

QString variationPackSize(const QJsonObject &attributes, double *amount, QString *unit)
{
    if (!amount || !unit)
        return QString();
    const auto tryValue = [&](const QJsonValue &value) {
        const QString text = value.isString() ? value.toString() : QString();
        double readAmount = 0.0;
        QString readUnit;
        if (parseAttributePackSize(text, &readAmount, &readUnit) && readAmount > 0.0 && !readUnit.isEmpty()) {
            *amount = readAmount;
            *unit = readUnit;
            return true;
        }
        return false;
    };
    for (const char *key : {"attribute_pa_weight", "attribute_weight", "attribute_pa_gewicht", "attribute_gewicht",
                            "attribute_pa_size", "attribute_size", "attribute_pa_package", "attribute_package",
                            "attribute_pa_ve", "attribute_menge", "attribute_pa_menge"}) {
        const QLatin1String name(key);
        if (attributes.contains(name) && tryValue(attributes.value(name)))
            return attributes.value(name).toString();
    }
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (tryValue(it.value()))
            return it.value().toString();
    }
    return QString();
}

bool mentionsPoundCurrency(const QString &text)
{
    return text.contains(QStringLiteral("£")) || text.contains(QLatin1String("&pound;"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("GBP"), Qt::CaseInsensitive);
}

bool mentionsEuroCurrency(const QString &text)
{
    return text.contains(QStringLiteral("€")) || text.contains(QLatin1String("&euro;"), Qt::CaseInsensitive);
}

QString variationCurrency(const QString &page, const QString &pageCurrency, const QJsonObject &variation,
                          CurrencyProvenance *provenance)
{
    Q_UNUSED(page);
    if (!pageCurrency.isEmpty()) {
        *provenance = CurrencyProvenance::ExplicitSource;
        return pageCurrency;
    }
    const QJsonValue html = variation.value(QLatin1String("price_html"));
    const QString priceHtml = html.isString() ? html.toString() : QString();
    for (const QString *text : {&priceHtml, &page}) {
        if (mentionsPoundCurrency(*text)) {
            *provenance = CurrencyProvenance::SymbolDerived;
            return QStringLiteral("GBP");
        }
        if (mentionsEuroCurrency(*text)) {
            *provenance = CurrencyProvenance::SymbolDerived;
            return QStringLiteral("EUR");
        }
    }
    *provenance = CurrencyProvenance::Missing;
    return QString();
}

bool variationPrice(const QJsonObject &variation, double *price)
{
    const QJsonValue display = variation.value(QLatin1String("display_price"));
    if (display.isDouble() && std::isfinite(display.toDouble()) && display.toDouble() > 0.0) {
        *price = display.toDouble();
        return true;
    }
    if (display.isString()) {
        bool ok = false;
        const double value = display.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::isfinite(value) && value > 0.0) {
            *price = value;
            return true;
        }
    }
    const QJsonValue regular = variation.value(QLatin1String("display_regular_price"));
    if (regular.isDouble() && std::isfinite(regular.toDouble()) && regular.toDouble() > 0.0) {
        *price = regular.toDouble();
        return true;
    }
    return false;
}

ShopParseResult failure(SupplierPriceCheckStatus status, const QString &sourceName, const char *reason)
{
    ShopParseResult result;
    result.status = status;
    result.diagnostic = sourceName + QString::fromUtf8(reason);
    return result;
}

} // namespace

ShopParseResult parseWooCommerceVariations(const QByteArray &body, const QString &sourceName)
{
    using S = SupplierPriceCheckStatus;
    const QString page = QString::fromUtf8(body);
    if (isWooCommerceAccessVerificationPage(page))
        return failure(S::AccessVerificationRequired, sourceName, ": access verification page");
    const QString json = extractProductVariationsJson(page);
    if (json.isEmpty()) {
        if (hasPackOptionsOrFromPrice(page))
            return failure(S::MultipleVariantsNoItemizedOffers, sourceName,
                           ": pack options / from-price without itemized variation prices");
        return failure(S::NoPrice, sourceName, ": no data-product_variations");
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return failure(S::MalformedData, sourceName, ": malformed data-product_variations JSON");
    const QJsonArray variations = document.array();
    if (variations.isEmpty())
        return failure(S::MultipleVariantsNoItemizedOffers, sourceName, ": empty variations");

    const QRegularExpressionMatch skuMatch = patterns().productSku.match(page);
    const QString productSku = skuMatch.hasMatch() ? skuMatch.captured(1).trimmed() : QString();
    const QRegularExpressionMatch currencyMatch = patterns().currency.match(page);
    const QString pageCurrency = currencyMatch.hasMatch() ? currencyMatch.captured(1).toUpper() : QString();

    ShopParseResult result;
    int unpriced = 0;
    for (const QJsonValue &value : variations) {
        if (!value.isObject())
            continue;
        const QJsonObject variation = value.toObject();
        double amount = 0.0;
        QString unit;
        if (variationPackSize(variation.value(QLatin1String("attributes")).toObject(), &amount, &unit).isEmpty())
            continue;
        double price = 0.0;
        if (!variationPrice(variation, &price)) {
            ++unpriced;
            continue;
        }
        SupplierPriceCandidate candidate;
        CurrencyProvenance provenance = CurrencyProvenance::Missing;
        const QString currency = variationCurrency(page, pageCurrency, variation, &provenance);
        candidate.setCurrency(currency, provenance);
        const QJsonValue skuValue = variation.value(QLatin1String("sku"));
        candidate.sku = skuValue.isString() ? skuValue.toString().trimmed() : QString();
        if (candidate.sku.isEmpty())
            candidate.sku = productSku;
        candidate.productCode = candidate.sku;
        const QJsonValue idValue = variation.value(QLatin1String("variation_id"));
        const double id = idValue.isDouble() ? idValue.toDouble() : 0.0;
        candidate.id = (id >= 1.0 && id < 9.0e15 && std::floor(id) == id) ? QString::number(qint64(id)) : candidate.sku;
        candidate.price = price;
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        candidate.label = QStringLiteral("%1 %2").arg(QString::number(amount, 'g', 6), unit);
        candidate.source = sourceName;
        candidate.confidence = 0.9;
        if (variation.contains(QLatin1String("is_in_stock"))) {
            const QJsonValue stock = variation.value(QLatin1String("is_in_stock"));
            candidate.available = stock.isBool() ? stock.toBool() : true;
            candidate.availability = candidate.available ? QStringLiteral("InStock") : QStringLiteral("OutOfStock");
        }
        candidate.sourceOrder = int(result.candidates.size());
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        result.candidates.append(candidate);
    }
    if (!result.candidates.isEmpty()) {
        result.status = result.candidates.size() == 1 ? S::Ok : S::MultipleVariants;
        result.diagnostic = sourceName + QLatin1String(" data-product_variations");
        return result;
    }
    if (unpriced > 0 || hasPackOptionsOrFromPrice(page))
        return failure(S::MultipleVariantsNoItemizedOffers, sourceName,
                       ": variants without itemized display_price (from-price unsafe)");
    return failure(S::AmbiguousPrice, sourceName, ": no pack↔price associations");
}
