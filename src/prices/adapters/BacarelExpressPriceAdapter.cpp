#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

struct Patterns
{
    QRegularExpression fromPrice{QStringLiteral("(?i)\\bfrom\\s*(?:£|&pound;|gbp)\\s*\\d")};
    QRegularExpression skuToken{QStringLiteral("(?i)(?:^|[_-])(\\d+(?:[.,]\\d+)?)(kg|gms|gr|g|ml|l)\\s*$")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString decodeBacarelEntities(QString text)
{
    text.replace(QLatin1String("&pound;"), QStringLiteral("£"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    return text;
}

bool isLdProduct(const QJsonValue &value)
{
    // A list of types never matches: the shop writes one type.
    return value.isObject()
           && value.toObject().value(QLatin1String("@type")).toString().contains(QLatin1String("Product"),
                                                                                  Qt::CaseInsensitive);
}

QJsonObject findBacarelLdProduct(const QString &text)
{
    for (const QString &script : shopJsonLdScripts(text)) {
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8());
        if (document.isObject() && isLdProduct(document.object()))
            return document.object();
        if (document.isArray()) {
            const QJsonArray elements = document.array();
            for (const QJsonValue &element : elements) {
                if (isLdProduct(element))
                    return element.toObject();
            }
        }
    }
    return QJsonObject();
}

bool hasGbpFromPrice(const QString &text)
{
    return patterns().fromPrice.match(text).hasMatch();
}

bool readBacarelOffer(const QJsonObject &offer, double *price, QString *currency, QString *availability)
{
    if (!price || !readPositivePriceValue(offer.value(QLatin1String("price")), price))
        return false;
    if (currency)
        *currency = offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper();
    // A stock word other than in stock or sold out (a pre-order, a back-order) leaves it unknown.
    if (availability)
        *availability = jsonLdOfferAvailability(offer);
    return true;
}

bool parseSkuPackToken(const QString &sku, double *amount, QString *unit)
{
    if (!amount || !unit || sku.trimmed().isEmpty())
        return false;
    const QString trimmed = sku.trimmed();
    const QRegularExpressionMatch match = patterns().skuToken.match(trimmed);
    if (match.hasMatch()) {
        bool ok = false;
        const double number = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && number > 0.0) {
            *amount = number;
            *unit = normalizePackUnit(match.captured(2));
            return !unit->isEmpty();
        }
    }
    return SupplierPriceExtraction::parsePackSize(trimmed, amount, unit);
}

} // namespace

QString BacarelExpressPriceAdapter::displayName() const
{
    return QStringLiteral("Bacarel Express");
}

bool BacarelExpressPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::BacarelExpress));
}

QStringList BacarelExpressPriceAdapter::policyTags() const
{
    return {QStringLiteral("json_ld_offer"), QStringLiteral("sku_pack_token"), QStringLiteral("gbp")};
}

SupplierPriceCheckStatus BacarelExpressPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                           QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString text = decodeBacarelEntities(QString::fromUtf8(body));
    if (shopPageHeadIsChallenge(text)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QJsonObject product = findBacarelLdProduct(text);
    if (product.isEmpty()) {
        if (hasGbpFromPrice(text)) {
            diagnostic = QStringLiteral("BacarelExpress: From-price without itemized Offer");
            return S::MultipleVariantsNoItemizedOffers;
        }
        diagnostic = QStringLiteral("BacarelExpress: no Product JSON-LD");
        return S::AdapterParseFailed;
    }
    const QJsonValue offers = product.value(QLatin1String("offers"));
    QJsonObject offer;
    if (offers.isObject()) {
        offer = offers.toObject();
        if (offer.value(QLatin1String("@type")).toString().contains(QLatin1String("AggregateOffer"), Qt::CaseInsensitive)) {
            diagnostic = QStringLiteral("BacarelExpress: AggregateOffer without itemized packs");
            return S::MultipleVariantsNoItemizedOffers;
        }
    } else if (offers.isArray()) {
        const QJsonArray list = offers.toArray();
        if (list.size() != 1 || !list.at(0).isObject()) {
            diagnostic = QStringLiteral("BacarelExpress: multi-offer without pack binding");
            return S::AmbiguousPrice;
        }
        offer = list.at(0).toObject();
    } else if (hasGbpFromPrice(text)) {
        diagnostic = QStringLiteral("BacarelExpress: From-price only");
        return S::MultipleVariantsNoItemizedOffers;
    } else {
        diagnostic = QStringLiteral("BacarelExpress: missing Offer");
        return S::NoPrice;
    }
    double price = 0.0;
    QString currency;
    QString availability;
    if (!readBacarelOffer(offer, &price, &currency, &availability)) {
        diagnostic = QStringLiteral("BacarelExpress: Offer price missing");
        return S::NoPrice;
    }
    const QString sku = product.value(QLatin1String("sku")).toString().trimmed();
    const QString name = product.value(QLatin1String("name")).toString().trimmed();
    double amount = 0.0;
    QString unit;
    if (!parseSkuPackToken(sku, &amount, &unit) && !SupplierPriceExtraction::parsePackSize(name, &amount, &unit)) {
        diagnostic = QStringLiteral("BacarelExpress: SKU/name missing deterministic pack");
        return S::MissingPackSize;
    }
    SupplierPriceCandidate candidate;
    candidate.productName = name;
    candidate.label = shopPackLabel(amount, unit);
    candidate.id = sku.isEmpty() ? candidate.label : sku;
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.source = QStringLiteral("BacarelExpressPriceAdapter");
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = availability;
    candidate.available = availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = QStringLiteral("BacarelExpress JSON-LD Offer + SKU pack");
    return S::Ok;
}
