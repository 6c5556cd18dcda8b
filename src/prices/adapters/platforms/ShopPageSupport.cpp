#include "prices/adapters/platforms/ShopPageSupport.h"

#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

QString shopPackLabel(double amount, const QString &unit)
{
    return QStringLiteral("%1 %2").arg(QString::number(amount, 'g', 6), unit);
}

bool shopPageHeadIsChallenge(const QString &page, int window)
{
    const QString head = page.left(window).toLower();
    return head.contains(QLatin1String("<title>just a moment")) || head.contains(QLatin1String("cf-browser-verification"))
           || head.contains(QLatin1String("challenge-platform"));
}

const QRegularExpression &shopAccessBlockPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?i)cf-browser-verification|challenge-platform|just a moment(?:\\.\\.\\.)?\\s*</title>|access denied|ddos-guard"
        "|attention required")); // thread-safe one-time initialisation
    return pattern;
}

QStringList shopJsonLdScripts(const QString &page)
{
    // As "<script[^>]+type=…ld+json…[^>]*>(.*?)</script>" finds them, in one
    // pass: that pattern looks for its closing tag again from every opening
    // tag, so a page of unclosed scripts took quadratic time.
    static const QRegularExpression type(
        QStringLiteral("(?is).type\\s*=\\s*[\"']application/ld\\+json[\"']")); // thread-safe one-time initialisation
    constexpr qsizetype kNoCap = std::numeric_limits<qsizetype>::max();
    SupplierPriceExtraction::MarkupElementScanner scanner(page, QLatin1StringView("script"), false, kNoCap, kNoCap,
                                                          &type);
    QStringList scripts;
    SupplierPriceExtraction::MarkupElement element;
    while (scanner.next(&element))
        scripts.append(element.inner.trimmed().toString());
    return scripts;
}

bool readPositivePriceValue(const QJsonValue &value, double *price)
{
    if (!price)
        return false;
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number) || !(number > 0.0))
            return false;
        *price = number;
        return true;
    }
    return value.isString() && parsePlainPriceNumber(value.toString(), price);
}

QString shopStripTags(const QString &html)
{
    // The tags "<[^>]+>" would match, without its search to the page's end from
    // every '<' that no '>' follows.
    return SupplierPriceExtraction::stripMarkupTags(html).simplified();
}

void fillNormalizedUnitPrice(SupplierPriceCandidate &candidate)
{
    double perBase = 0.0;
    QString baseUnit;
    if (normalizePackagePrice(candidate.price, candidate.packAmount, candidate.packUnit, &perBase, &baseUnit)) {
        candidate.normalizedUnitPrice = perBase;
        candidate.normalizedUnitPriceKnown = true;
    }
}

QList<QJsonObject> shopJsonLdPageProducts(const QString &page, bool *malformedProduct)
{
    QList<QJsonObject> products;
    for (const QString &script : shopJsonLdScripts(page)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            if (malformedProduct && script.contains(QLatin1String("Product"), Qt::CaseInsensitive))
                *malformedProduct = true;
            continue;
        }
        if (document.isArray())
            collectJsonLdProducts(document.array(), &products);
        else if (document.isObject())
            collectJsonLdProducts(document.object(), &products);
    }
    return products;
}

QList<QJsonObject> shopJsonLdOfferList(const QJsonValue &offers)
{
    QList<QJsonObject> list;
    if (offers.isObject()) {
        list.append(offers.toObject());
    } else if (offers.isArray()) {
        const QJsonArray array = offers.toArray();
        for (const QJsonValue &offer : array) {
            if (offer.isObject())
                list.append(offer.toObject());
        }
    }
    return list;
}

bool shopJsonLdIsItemizedOffer(const QJsonObject &offer)
{
    const QJsonValue type = offer.value(QLatin1String("@type"));
    return jsonLdTypeContains(type, QStringLiteral("Offer")) && !jsonLdTypeContains(type, QStringLiteral("AggregateOffer"));
}
