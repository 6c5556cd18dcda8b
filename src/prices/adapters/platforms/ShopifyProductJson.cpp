#include "prices/adapters/platforms/ShopifyProductJson.h"

#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

struct ShopifyPatterns
{
    QRegularExpression access{QStringLiteral("(?i)cf-browser-verification|challenge-platform|just a moment(?:\\.\\.\\.)?"
                                             "\\s*</title>|access denied|ddos-guard|attention required")};
    // Only the opening tag is matched by pattern; its content ends at the next
    // closing script tag, found once, so unclosed tags cost no rescans.
    QRegularExpression typeFirst{QStringLiteral("(?is)type\\s*=\\s*[\"']application/json[\"'][^>]*id\\s*=\\s*[\"']ProductJson-[^\"']+[\"']")};
    QRegularExpression idFirst{QStringLiteral("(?is)id\\s*=\\s*[\"']ProductJson-[^\"']+[\"'][^>]*type\\s*=\\s*[\"']application/json[\"']")};
};

const ShopifyPatterns &patterns()
{
    static const ShopifyPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

/** A whole number of cents above 0, as a price in currency units. */
bool centsPrice(const QJsonValue &value, double *price)
{
    double cents = 0.0;
    if (value.isDouble()) {
        cents = value.toDouble();
        if (std::floor(cents) != cents)
            return false;
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return false;
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        bool ok = false;
        cents = text.toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(cents) || !(cents > 0.0))
        return false;
    *price = cents / 100.0;
    return true;
}

ShopParseResult failure(SupplierPriceCheckStatus status, const QString &diagnostic)
{
    ShopParseResult result;
    result.status = status;
    result.diagnostic = diagnostic;
    return result;
}

} // namespace

QRegularExpressionMatch matchProductJsonScript(const QString &page)
{
    // "<script[^>]*(type … id | id … type)[^>]*>(.*?)</script>", one opening tag at a time.
    const QString open = QStringLiteral("<script");
    for (const QRegularExpression *tagPattern : {&patterns().typeFirst, &patterns().idFirst}) {
        qsizetype pos = 0;
        while (true) {
            const qsizetype start = page.indexOf(open, pos, Qt::CaseInsensitive);
            if (start < 0)
                break;
            const qsizetype gt = page.indexOf(QLatin1Char('>'), start + open.size());
            if (gt < 0)
                break;
            const QStringView tag = QStringView(page).mid(start + open.size(), gt - start - open.size());
            if (tagPattern->match(tag).hasMatch()) {
                const qsizetype close = page.indexOf(QLatin1String("</script>"), gt + 1, Qt::CaseInsensitive);
                if (close < 0)
                    break;
                // Re-match on the element alone so the caller gets an ordinary match with group 1.
                static const QRegularExpression element(QStringLiteral("(?is)^<script[^>]*>(.*)</script>$"));
                return element.match(page.mid(start, close + 9 - start));
            }
            pos = gt + 1;
        }
    }
    return QRegularExpressionMatch();
}

ShopParseResult parseShopifyProductJson(const QByteArray &body, const ShopifyProductJsonOptions &options)
{
    using S = SupplierPriceCheckStatus;
    QString name = options.sourceName.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("ShopifyProductJsonParser");
    const QString page = QString::fromUtf8(body);
    if (patterns().access.match(page).hasMatch())
        return failure(S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    const QRegularExpressionMatch script = matchProductJsonScript(page);
    if (!script.hasMatch())
        return failure(S::MultipleVariantsNoItemizedOffers, name + QLatin1String(": ProductJson not present"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(script.captured(1).trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return failure(S::MalformedData, name + QLatin1String(": malformed ProductJson"));
    const QJsonObject product = document.object();
    const QString productTitle = textOf(product.value(QLatin1String("title"))).trimmed();
    const QJsonArray variants = product.value(QLatin1String("variants")).toArray();
    if (variants.isEmpty())
        return failure(S::MultipleVariantsNoItemizedOffers, name + QLatin1String(": empty variants"));
    const QString currency = options.currency.trimmed().toUpper();
    const QString placeholder = QStringLiteral("Default Title");

    ShopParseResult result;
    int unbound = 0;
    for (const QJsonValue &value : variants) {
        if (!value.isObject())
            continue;
        const QJsonObject variant = value.toObject();
        QString packText = textOf(variant.value(QLatin1String("title"))).trimmed();
        if (packText.isEmpty() || packText == placeholder)
            packText = textOf(variant.value(QLatin1String("option1"))).trimmed();
        if (packText.isEmpty() || packText == placeholder)
            packText = productTitle;
        SupplierPriceCandidate candidate;
        double price = 0.0;
        if (!SupplierPriceExtraction::parsePackSize(packText, &candidate.packAmount, &candidate.packUnit)
            || !centsPrice(variant.value(QLatin1String("price")), &price)) {
            ++unbound;
            continue;
        }
        candidate.packSizeKnown = true;
        candidate.price = price;
        candidate.label = QStringLiteral("%1 %2").arg(QString::number(candidate.packAmount, 'g', 6), candidate.packUnit);
        const QJsonValue id = variant.value(QLatin1String("id"));
        const double number = id.isDouble() ? std::trunc(id.toDouble()) : 0.0;
        candidate.id = number > 0.0 && number < 9.0e15 ? QString::number(qint64(number)) : candidate.label;
        candidate.productName = productTitle;
        candidate.sku = textOf(variant.value(QLatin1String("sku"))).trimmed();
        candidate.productCode = candidate.sku;
        if (!currency.isEmpty())
            candidate.currency = currency; // provenance stays missing: nobody stated it on the page
        candidate.source = name;
        candidate.confidence = 0.9;
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        if (variant.contains(QLatin1String("available"))) {
            const QJsonValue available = variant.value(QLatin1String("available"));
            candidate.available = available.isBool() ? available.toBool() : true;
            candidate.availability = candidate.available ? QStringLiteral("InStock") : QStringLiteral("OutOfStock");
        }
        candidate.sourceOrder = int(result.candidates.size());
        result.candidates.append(candidate);
    }
    if (result.candidates.isEmpty())
        return failure(unbound > 0 ? S::AmbiguousPrice : S::MultipleVariantsNoItemizedOffers,
                       name + QLatin1String(": no pack-to-price variant bindings"));
    result.status = result.candidates.size() == 1 ? S::Ok : S::MultipleVariants;
    result.diagnostic = name + QLatin1String(" Shopify ProductJson variants");
    return result;
}
