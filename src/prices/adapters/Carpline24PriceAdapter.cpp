#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kSource = QStringLiteral("Carpline24PriceAdapter");
constexpr int kOfferBlockLength = 20000;
constexpr int kOfferBlockMinimum = 400;

struct Patterns
{
    QRegularExpression titleHeading{
        QStringLiteral("(?is)<h1[^>]*class=[\"'][^\"']*product-title[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression nameSpan{QStringLiteral("(?is)<span[^>]*itemprop\\s*=\\s*[\"']name[\"'][^>]*>(.*?)</span>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression offerStart{
        QStringLiteral("(?is)<div[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct-offer\\b[^\"']*[\"'][^>]*>")};
    QRegularExpression offerEnd{QStringLiteral(
        "(?is)</form>|<div[^>]*class\\s*=\\s*[\"'][^\"']*\\bproductbox\\b|<div[^>]*class\\s*=\\s*[\"'][^\"']*"
        "\\bproduct-list\\b")};
    QRegularExpression specificationDiv{
        QStringLiteral("(?is)<div[^>]*itemprop\\s*=\\s*[\"']priceSpecification[\"'][\\s\\S]*?</div>")};
    QRegularExpression specificationSpan{
        QStringLiteral("(?is)<[^>]*itemprop\\s*=\\s*[\"']priceSpecification[\"'][\\s\\S]*?</span>")};
    QRegularExpression priceFirst{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']price[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression priceLast{
        QStringLiteral("(?is)content\\s*=\\s*[\"']([^\"']+)[\"'][^>]*itemprop\\s*=\\s*[\"']price[\"']")};
    QRegularExpression currencyFirst{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']priceCurrency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression currencyLast{
        QStringLiteral("(?is)content\\s*=\\s*[\"']([^\"']+)[\"'][^>]*itemprop\\s*=\\s*[\"']priceCurrency[\"']")};
    QRegularExpression availabilityFirst{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']availability[\"'][^>]*href\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression availabilityLast{
        QStringLiteral("(?is)href\\s*=\\s*[\"']([^\"']+)[\"'][^>]*itemprop\\s*=\\s*[\"']availability[\"']")};
    QRegularExpression skuElement{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']sku[\"'][^>]*>\\s*([^<]{1,64})\\s*<")};
    QRegularExpression articleNumber{
        QStringLiteral("(?is)Artikelnummer\\s*:?\\s*(?:<[^>]+>\\s*)*([^<\\s]{1,64})")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QRegularExpressionMatch firstOf(const QRegularExpression &first, const QRegularExpression &second, const QString &text)
{
    const QRegularExpressionMatch match = first.match(text);
    return match.hasMatch() ? match : second.match(text);
}

QString decodeCarpline24Entities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

QString readCarpline24ProductName(const QString &page)
{
    for (const QRegularExpression *pattern : {&patterns().titleHeading, &patterns().nameSpan, &patterns().heading}) {
        const QRegularExpressionMatch match = pattern->match(page);
        if (match.hasMatch())
            return shopStripTags(decodeCarpline24Entities(match.captured(1)));
    }
    return QString();
}

QString extractProductOfferBlock(const QString &page)
{
    const QRegularExpressionMatch start = patterns().offerStart.match(page);
    if (!start.hasMatch())
        return QString();
    QString block = page.mid(start.capturedStart(), kOfferBlockLength);
    // Markers in the first 400 characters belong to the offer's own head.
    const QRegularExpressionMatch end = patterns().offerEnd.match(block, kOfferBlockMinimum);
    if (end.hasMatch() && end.capturedStart() > kOfferBlockMinimum)
        block.truncate(end.capturedStart());
    return block;
}

bool readDirectOfferPrice(const QString &region, double *price, QString *currency)
{
    if (!price || region.isEmpty())
        return false;
    // The base price per reference quantity carries a price of its own; drop it first.
    QString copy = region;
    copy.remove(patterns().specificationDiv);
    copy.remove(patterns().specificationSpan);
    const QRegularExpressionMatch match = firstOf(patterns().priceFirst, patterns().priceLast, copy);
    if (!match.hasMatch() || !parsePlainPriceNumber(match.captured(1), price))
        return false;
    if (currency) {
        const QRegularExpressionMatch code = firstOf(patterns().currencyFirst, patterns().currencyLast, copy);
        *currency = code.hasMatch() ? code.captured(1).trimmed().toUpper() : QString();
    }
    return true;
}

QString readCarpline24Availability(const QString &region)
{
    const QRegularExpressionMatch match = firstOf(patterns().availabilityFirst, patterns().availabilityLast, region);
    // Without the offer's availability link the stock is unknown, not in stock.
    if (!match.hasMatch())
        return QString();
    return match.captured(1).contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive) ? QStringLiteral("OutOfStock")
                                                                                        : QStringLiteral("InStock");
}

QString readCarpline24Sku(const QString &page)
{
    QRegularExpressionMatch match = patterns().skuElement.match(page);
    if (match.hasMatch())
        return match.captured(1).trimmed();
    match = patterns().articleNumber.match(page);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

QString Carpline24PriceAdapter::displayName() const
{
    return QStringLiteral("Carpline24");
}

bool Carpline24PriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::Carpline24));
}

QStringList Carpline24PriceAdapter::policyTags() const
{
    return {QStringLiteral("jtl_offer_direct_package_price"), QStringLiteral("pack_in_product_name"),
            QStringLiteral("separate_sku_per_pack"), QStringLiteral("ignore_grundpreis_reference_quantity")};
}

SupplierPriceCheckStatus Carpline24PriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                       QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = kSource + QLatin1String(": access verification page");
        return S::AdapterParseFailed;
    }
    const QString name = readCarpline24ProductName(page);
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(name, &amount, &unit)) {
        diagnostic = kSource + QLatin1String(": no pack size in product name");
        return S::MissingPackSize;
    }
    const QString block = extractProductOfferBlock(page);
    const QString &region = block.isEmpty() ? page : block;
    double price = 0.0;
    QString currency;
    if (!readDirectOfferPrice(region, &price, &currency)) {
        diagnostic = kSource + QLatin1String(": no direct Offer package price");
        return S::NoPrice;
    }
    SupplierPriceCandidate candidate;
    const QString sku = readCarpline24Sku(page);
    candidate.id = sku;
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.productName = name;
    candidate.label = shopPackLabel(amount, unit);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.source = kSource;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = readCarpline24Availability(region);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    fillNormalizedUnitPrice(candidate);
    candidates.append(candidate);
    diagnostic = kSource + QLatin1String(" Offer package price + pack-in-name");
    return S::Ok;
}
