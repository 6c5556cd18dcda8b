#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kSource = QStringLiteral("BoiliemaschineAtPriceAdapter");

struct Patterns
{
    QRegularExpression amountFirst{QStringLiteral(
        "(?is)<meta[^>]+property\\s*=\\s*[\"']product:price:amount[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression amountLast{QStringLiteral(
        "(?is)<meta[^>]+content\\s*=\\s*[\"']([^\"']+)[\"'][^>]*property\\s*=\\s*[\"']product:price:amount[\"']")};
    QRegularExpression currencyFirst{QStringLiteral(
        "(?is)<meta[^>]+property\\s*=\\s*[\"']product:price:currency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression currencyLast{QStringLiteral(
        "(?is)<meta[^>]+content\\s*=\\s*[\"']([^\"']+)[\"'][^>]*property\\s*=\\s*[\"']product:price:currency[\"']")};
    QRegularExpression availabilityFirst{QStringLiteral("(?is)<meta[^>]+property\\s*=\\s*[\"'](?:product|og):"
                                                        "availability[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression availabilityLast{QStringLiteral("(?is)<meta[^>]+content\\s*=\\s*[\"']([^\"']+)[\"'][^>]*"
                                                       "property\\s*=\\s*[\"'](?:product|og):availability[\"']")};
    QRegularExpression productTitle{
        QStringLiteral("(?is)<h1[^>]*class=[\"'][^\"']*product_title[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression title{QStringLiteral("(?is)<title[^>]*>(.*?)</title>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString firstCapture(const QRegularExpression &first, const QRegularExpression &second, const QString &page,
                     bool *found)
{
    QRegularExpressionMatch match = first.match(page);
    if (!match.hasMatch())
        match = second.match(page);
    *found = match.hasMatch();
    return *found ? match.captured(1) : QString();
}

bool readOpenGraphPrice(const QString &page, double *price, QString *currency)
{
    if (!price)
        return false;
    bool found = false;
    const QString amount = firstCapture(patterns().amountFirst, patterns().amountLast, page, &found);
    if (!found || !parsePlainPriceNumber(amount, price))
        return false;
    if (currency)
        *currency = firstCapture(patterns().currencyFirst, patterns().currencyLast, page, &found).trimmed().toUpper();
    return true;
}

/**
 * The stock word of the page's Open Graph availability tag, or empty when the
 * page has none or words it in a way not known here: a pack is only called
 * orderable when the shop says so.
 */
QString readOpenGraphAvailability(const QString &page)
{
    bool found = false;
    const QString word = firstCapture(patterns().availabilityFirst, patterns().availabilityLast, page, &found)
                             .toLower()
                             .remove(QLatin1Char(' '));
    if (word == QLatin1String("oos") || word == QLatin1String("outofstock"))
        return QStringLiteral("OutOfStock");
    if (word == QLatin1String("instock"))
        return QStringLiteral("InStock");
    return QString();
}

QString decodeBoiliemaschineEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#8211;"), QLatin1String("-"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    return text;
}

QString readBoiliemaschineProductName(const QString &page)
{
    for (const QRegularExpression *pattern : {&patterns().productTitle, &patterns().heading, &patterns().title}) {
        const QRegularExpressionMatch match = pattern->match(page);
        if (match.hasMatch())
            return shopStripTags(decodeBoiliemaschineEntities(match.captured(1)));
    }
    return QString();
}

} // namespace

QString BoiliemaschineAtPriceAdapter::displayName() const
{
    return supplierShopHost(Shop::BoiliemaschineAt);
}

bool BoiliemaschineAtPriceAdapter::canHandle(const QUrl &url) const
{
    // The shop also serves its pages under a "shop." host.
    const QString host = supplierShopHost(Shop::BoiliemaschineAt);
    return urlIsOnShopHost(url, host) || urlIsOnShopHost(url, QLatin1String("shop.") + host, true);
}

QStringList BoiliemaschineAtPriceAdapter::policyTags() const
{
    return {QStringLiteral("og_product_price"), QStringLiteral("pack_in_product_name"),
            QStringLiteral("aquatic_baits_brand_on_retailer")};
}

SupplierPriceCheckStatus BoiliemaschineAtPriceAdapter::parse(const QByteArray &body,
                                                             SupplierPriceCandidates &candidates,
                                                             QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kSource + QLatin1String(": access verification page");
        return S::AdapterParseFailed;
    }
    double price = 0.0;
    QString currency;
    if (!readOpenGraphPrice(page, &price, &currency)) {
        diagnostic = kSource + QLatin1String(": no product:price:amount");
        return S::NoPrice;
    }
    const QString name = readBoiliemaschineProductName(page);
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(name, &amount, &unit)) {
        diagnostic = kSource + QLatin1String(": no pack size in product name");
        return S::MissingPackSize;
    }
    SupplierPriceCandidate candidate;
    candidate.productName = name;
    candidate.label = shopPackLabel(amount, unit);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.source = kSource;
    candidate.confidence = 0.8;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = readOpenGraphAvailability(page);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    fillNormalizedUnitPrice(candidate);
    candidates.append(candidate);
    diagnostic = kSource + QLatin1String(" og:price + pack-in-name");
    return S::Ok;
}
