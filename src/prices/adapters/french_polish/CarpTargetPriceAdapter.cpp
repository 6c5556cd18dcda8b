/*
 * Reads one offer from a Shoper product page, where each pack size has its own URL. The page is
 * first narrowed to the product box without delivery and loyalty text; heading, currency, price
 * and availability are then read from that part alone. The pack comes from the heading, the rest
 * mainly from microdata. A missing pack or price, or a foreign currency, ends with a status and a
 * diagnostic and adds no candidate.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("CarpTargetPriceAdapter");

struct Patterns
{
    // Captures from the box to the end of the page, because a regular expression cannot pair
    // nested div tags. The unwanted tail is cut off afterwards.
    QRegularExpression productBox{QStringLiteral("(?is)<div\\b[^>]*id\\s*=\\s*[\"']box_productfull[\"'][^>]*>(.*)$")};
    QRegularExpression deliveries{QStringLiteral("(?is)<div\\b[^>]*id\\s*=\\s*[\"']box_productdeliveries[\"'][^>]*>.*")};
    QRegularExpression loyalty{
        QStringLiteral("(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*loyalty_points[^\"']*[\"'][^>]*>.*?</span>")};
    QRegularExpression namedHeading{
        QStringLiteral("(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bname\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression currency{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']priceCurrency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression priceSpan{QStringLiteral("(?is)<span\\b[^>]*itemprop\\s*=\\s*[\"']price[\"'][^>]*>(.*?)</span>")};
    QRegularExpression mainPrice{
        QStringLiteral("(?is)<em\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bmain-price\\b[^\"']*[\"'][^>]*>(.*?)</em>")};
    // The href may be a full schema address; only the closing word is captured, and it must come
    // after the itemprop in the same tag.
    QRegularExpression availability{QStringLiteral(
        "(?is)itemprop\\s*=\\s*[\"']availability[\"'][^>]*href\\s*=\\s*[\"'][^\"']*(InStock|OutOfStock|SoldOut)[^\"']*[\"']")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Without a product box the whole page is the scope, and the same removals apply. Cutting the
// delivery box keeps its amounts and currency text out of the later searches.
QString shoperProductScope(const QString &page)
{
    const QRegularExpressionMatch box = patterns().productBox.match(page);
    QString scope = box.hasMatch() ? box.captured(1) : page;
    // The delivery box and everything after it, and loyalty notes, are not the offer.
    scope.remove(patterns().deliveries);
    scope.remove(patterns().loyalty);
    return scope;
}

// The heading with the "name" class is preferred and a plain h1 is the fallback. The choice
// depends on whether the element matches, not on whether it has text, so an empty named heading
// gives an empty result.
QString shoperProductHeading(const QString &part)
{
    QRegularExpressionMatch match = patterns().namedHeading.match(part);
    if (!match.hasMatch())
        match = patterns().heading.match(part);
    return match.hasMatch() ? htmlFragmentToText(match.captured(1)) : QString();
}

// The microdata code wins over text. Otherwise "zł" or "PLN" in the scope means PLN, and neither
// means an empty result. A foreign currency can therefore be reported only through microdata.
QString shoperPriceCurrency(const QString &part)
{
    const QRegularExpressionMatch match = patterns().currency.match(part);
    if (match.hasMatch())
        return match.captured(1).trimmed().toUpper();
    return part.contains(QStringLiteral("zł")) || part.contains(QLatin1String("PLN"), Qt::CaseInsensitive)
               ? QStringLiteral("PLN")
               : QString();
}

// The main-price element is tried when the microdata span is absent and also when its text is not
// a number, as happens if the amount is kept in an attribute.
bool shoperOfferPrice(const QString &part, double *price)
{
    for (const QRegularExpression *pattern : {&patterns().priceSpan, &patterns().mainPrice}) {
        const QRegularExpressionMatch match = pattern->match(part);
        if (match.hasMatch() && parsePlainPriceNumber(htmlFragmentToText(match.captured(1)), price))
            return true;
    }
    return false;
}

// SoldOut is folded into OutOfStock, so callers meet two words or an empty string when the page
// states nothing.
QString shoperMicrodataAvailability(const QString &part)
{
    const QRegularExpressionMatch match = patterns().availability.match(part);
    if (!match.hasMatch())
        return QString();
    return match.captured(1).compare(QLatin1String("InStock"), Qt::CaseInsensitive) == 0 ? QStringLiteral("InStock")
                                                                                         : QStringLiteral("OutOfStock");
}

} // namespace

QString CarpTargetPriceAdapter::displayName() const
{
    return QStringLiteral("Carp Target");
}

bool CarpTargetPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CarpTarget));
}

QStringList CarpTargetPriceAdapter::policyTags() const
{
    return {QStringLiteral("shoper_microdata_offer"), QStringLiteral("title_package"),
            QStringLiteral("separate_url_packages"), QStringLiteral("waga_not_package_without_unit"),
            QStringLiteral("shipping_ignored"),       QStringLiteral("loyalty_ignored"),
            QStringLiteral("pln"),                    QStringLiteral("availability")};
}

SupplierPriceCheckStatus CarpTargetPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                       QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QString part = shoperProductScope(page);
    // Tests the full page, not the scope: the captured part begins after the opening tag of the
    // box and no longer holds its id. Either marker is enough to go on.
    if (!page.contains(QLatin1String("box_productfull")) && !page.contains(QLatin1String("itemprop=\"price\""))) {
        diagnostic = kName + QLatin1String(": no owning product Offer");
        return S::EvidenceRequired;
    }
    const QString heading = shoperProductHeading(part);
    double amount = 0.0;
    QString unit;
    // The heading is the only source for the pack, so without a readable size there the page is
    // given up before its price is looked at.
    if (heading.isEmpty() || !SupplierPriceExtraction::parsePackSize(heading, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    const QString currency = shoperPriceCurrency(part);
    // An empty currency is let through and recorded below as PLN, the currency expected of this
    // retailer.
    if (!currency.isEmpty() && currency != QLatin1String("PLN")) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    double price = 0.0;
    if (!shoperOfferPrice(part, &price)) {
        diagnostic = kName + QLatin1String(": missing Offer price");
        return S::EvidenceRequired;
    }
    SupplierPriceCandidate candidate;
    candidate.productName = heading;
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("PLN"), CurrencyProvenance::RetailerExpected);
    candidate.label = shopPackLabel(amount, unit);
    candidate.source = kName;
    candidate.confidence = 0.9;
    candidate.availability = shoperMicrodataAvailability(part);
    // Only a stated OutOfStock makes the offer unavailable. With no availability on the page, the
    // text stays empty and the offer counts as available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    // Appended after the last check, so each earlier return leaves the list empty.
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" URL-owned Shoper Offer");
    return S::Ok;
}
