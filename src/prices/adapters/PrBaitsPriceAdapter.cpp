#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/WooCommerceVariations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString kSource = QStringLiteral("PrBaitsPriceAdapter");

struct Patterns
{
    QRegularExpression inhalt{QStringLiteral("(?i)\\bInhalt\\s*:\\s*(\\d+(?:[.,]\\d+)?)\\s*ml\\b")};
    QRegularExpression wooPrice{QStringLiteral(
        "(?is)class=[\"'][^\"']*woocommerce-Price-amount[^\"']*[\"'][^>]*>\\s*(?:<bdi>)?\\s*([0-9]+(?:[.,][0-9]+)?)")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

bool readInhaltMillilitres(const QString &page, double *volume)
{
    const QRegularExpressionMatch match = patterns().inhalt.match(page);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double value = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(value > 0.0))
        return false;
    *volume = value;
    return true;
}

QJsonObject findPrBaitsLdProduct(const QString &page)
{
    for (const QString &script : shopJsonLdScripts(page)) {
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8());
        QJsonArray elements;
        if (document.isObject()) {
            const QJsonValue graph = document.object().value(QLatin1String("@graph"));
            elements = graph.isArray() ? graph.toArray() : QJsonArray{document.object()};
        } else if (document.isArray()) {
            elements = document.array();
        }
        for (const QJsonValue &element : std::as_const(elements)) {
            // A list of types never matches here: the shop writes plain "Product".
            if (element.isObject()
                && element.toObject()
                           .value(QLatin1String("@type"))
                           .toString()
                           .compare(QLatin1String("Product"), Qt::CaseInsensitive)
                       == 0)
                return element.toObject();
        }
    }
    return QJsonObject();
}

} // namespace

QString PrBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("P.R. Baits");
}

bool PrBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::PrBaits));
}

QStringList PrBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_data_product_variations"), QStringLiteral("package_display_price"),
            QStringLiteral("liquid_inhalt_ml")};
}

SupplierPriceCheckStatus PrBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                    QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kSource + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    ShopParseResult parsed = parseWooCommerceVariations(body, kSource);
    switch (parsed.status) {
    case S::Ok:
    case S::MultipleVariants:
        candidates = std::move(parsed.candidates);
        diagnostic = parsed.diagnostic;
        return parsed.status;
    case S::AmbiguousPrice:
    case S::MultipleVariantsNoItemizedOffers:
    case S::MalformedData:
    case S::AccessVerificationRequired:
        candidates.clear();
        diagnostic = parsed.diagnostic;
        return parsed.status;
    default:
        break;
    }
    candidates.clear();
    const auto fallThrough = [&]() {
        diagnostic = parsed.diagnostic.isEmpty() ? kSource + QLatin1String(": no variations; generic fallthrough")
                                                 : parsed.diagnostic;
        return S::NoPrice;
    };
    double volume = 0.0;
    if (!readInhaltMillilitres(page, &volume))
        return fallThrough();
    const QJsonObject product = findPrBaitsLdProduct(page);
    const QJsonValue offers = product.value(QLatin1String("offers"));
    QJsonObject offer = offers.toObject();
    if (offer.isEmpty() && offers.isArray() && offers.toArray().at(0).isObject())
        offer = offers.toArray().at(0).toObject();
    double price = 0.0;
    if (!readPositivePriceValue(offer.value(QLatin1String("price")), &price)) {
        const QRegularExpressionMatch match = patterns().wooPrice.match(page);
        if (!match.hasMatch())
            return fallThrough();
        bool ok = false;
        price = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return fallThrough();
    }
    if (!(price > 0.0))
        return fallThrough();
    SupplierPriceCandidate candidate;
    const QString sku = product.value(QLatin1String("sku")).toString();
    candidate.id = sku;
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.productName = product.value(QLatin1String("name")).toString();
    candidate.label = QStringLiteral("%1 ml").arg(QString::number(volume, 'g', 6));
    candidate.packAmount = volume;
    candidate.packUnit = QStringLiteral("ml");
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(offer.value(QLatin1String("priceCurrency")).toString(), CurrencyProvenance::ExplicitSource);
    candidate.source = kSource;
    candidate.confidence = 0.85;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    const bool soldOut =
        offer.value(QLatin1String("availability")).toString().contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive);
    candidate.available = !soldOut;
    candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
    candidates.append(candidate);
    diagnostic = kSource + QLatin1String(" Inhalt ml + Offer package price");
    return S::Ok;
}
