#include "prices/adapters/platforms/PrestaShopCombination.h"

#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace {

struct Patterns
{
    QRegularExpression idFirst{
        QStringLiteral("(?is)id\\s*=\\s*[\"']product-details[\"'][^>]*\\bdata-product\\s*=\\s*\"([^\"]+)\"")};
    QRegularExpression payloadFirst{
        QStringLiteral("(?is)\\bdata-product\\s*=\\s*\"([^\"]+)\"[^>]*id\\s*=\\s*[\"']product-details[\"']")};
    QRegularExpression number{QStringLiteral("(\\d+(?:\\.\\d+)?)")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

} // namespace

QString prestaShopDecodeAttributeEntities(QString text)
{
    text.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#034;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    return text;
}

QString prestaShopProductDetailsPayload(const QString &page)
{
    QRegularExpressionMatch match = patterns().idFirst.match(page);
    if (!match.hasMatch())
        match = patterns().payloadFirst.match(page);
    return match.hasMatch() ? prestaShopDecodeAttributeEntities(match.captured(1)).trimmed() : QString();
}

bool prestaShopPositiveNumber(const QJsonValue &value, double *number)
{
    if (!number)
        return false;
    double read = 0.0;
    if (value.isDouble()) {
        read = value.toDouble();
    } else if (value.isString()) {
        QString text = value.toString().trimmed();
        text.replace(QChar(0x00A0), QLatin1Char(' '));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        const QRegularExpressionMatch match = patterns().number.match(text);
        bool ok = false;
        read = match.hasMatch() ? match.captured(1).toDouble(&ok) : 0.0;
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (!std::isfinite(read) || !(read > 0.0))
        return false;
    *number = read;
    return true;
}

bool prestaShopAttributePack(const QJsonObject &combination, double *amount, QString *unit)
{
    // Attribute groups in key order; the first whose name is a size is the package.
    const QJsonObject attributes = combination.value(QLatin1String("attributes")).toObject();
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (it.value().isObject()
            && SupplierPriceExtraction::parsePackSize(it.value().toObject().value(QLatin1String("name")).toString(),
                                                      amount, unit))
            return true;
    }
    return false;
}

SupplierPriceCheckStatus parsePrestaShopSelectedCombination(
    const QByteArray &body, const QString &name,
    const std::function<bool(const QJsonObject &, double *, QString *)> &pack,
    const std::function<QString(const QJsonObject &)> &availability, SupplierPriceCandidates &candidates,
    QString &diagnostic)
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QString payload = prestaShopProductDetailsPayload(page);
    if (payload.isEmpty()) {
        diagnostic = name + QLatin1String(": no product-details payload");
        return S::MissingPackSize;
    }
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8());
    if (!document.isObject()) {
        diagnostic = name + QLatin1String(": malformed data-product");
        return S::MalformedData;
    }
    const QJsonObject combination = document.object();
    double amount = 0.0;
    QString unit;
    if (!pack(combination, &amount, &unit)) {
        diagnostic = name + QLatin1String(": selected combination has no pack");
        return S::MissingPackSize;
    }
    double price = 0.0;
    if (!prestaShopPositiveNumber(combination.value(QLatin1String("price_amount")), &price)) {
        diagnostic = name + QLatin1String(": missing price_amount");
        return S::EvidenceRequired;
    }
    SupplierPriceCandidate candidate;
    candidate.label = shopPackLabel(amount, unit);
    const QJsonValue idValue = combination.value(QLatin1String("id_product_attribute"));
    const double id = idValue.isDouble() ? std::floor(idValue.toDouble()) : 0.0;
    candidate.id = id >= 1.0 && id < 1e15 ? QString::number(qint64(id)) : candidate.label;
    candidate.productName = combination.value(QLatin1String("name")).toString().trimmed();
    candidate.sku = combination.value(QLatin1String("reference")).toString().trimmed();
    candidate.productCode = candidate.sku;
    candidate.price = price;
    // The payload states no currency: the user confirms it when applying.
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = name;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = availability(combination);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = name + QLatin1String(" selected combination");
    return S::Ok;
}

