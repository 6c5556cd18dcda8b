/*
 * Pairs the pre-selected package of a product page with one price. parse refuses a challenge page,
 * then needs a size from the selected option, and only then looks for a price, first in the
 * JSON-LD Product's offer and next in the sales-price span. The same Product supplies the name,
 * identifier and stock state, which may all be empty. A failed step returns a status with the list
 * cleared; a success appends one candidate without a currency.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/JsonLdProducts.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("NaturalBaitsPriceAdapter");

struct Patterns
{
    // The capture stops at the first closing select tag, so the options of a later list cannot run
    // into this one.
    QRegularExpression optionList{
        QStringLiteral("(?is)<select\\b[^>]*name\\s*=\\s*[\"']PDTOPTVALUEID0[\"'][^>]*>(.*?)</select>")};
    // The lookahead finds the selected attribute at any place in the tag, before or after the
    // option's value.
    QRegularExpression selectedOption{QStringLiteral("(?is)<option\\b(?=[^>]*\\bselected)[^>]*>(.*?)</option>")};
    QRegularExpression salesPrice{
        QStringLiteral("(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bPBSalesPrice\\b[^\"']*[\"'][^>]*>(.*?)</span>")};
    // Knows only the dot as decimal sign, so the caller must replace commas before matching.
    QRegularExpression number{QStringLiteral("(\\d+(?:\\.\\d+)?)")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Turns the spellings of the no-break space into plain spaces, so a size written with one reads as
// "5 kg".
QString decodeOxatisSpaceEntities(QString text)
{
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#160;"), QLatin1String(" "));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"));
    return text;
}

QString oxatisFragmentText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("(?is)<[^>]+>"));
    // Each tag leaves a space, so words from neighbouring elements stay apart; the final
    // simplified call folds the surplus.
    html.replace(tag, QStringLiteral(" "));
    return decodeOxatisSpaceEntities(html).simplified();
}

// Fails when the list is missing, when no option is marked as selected, or when the selected text
// holds no size. It does not fall back to the first option.
bool readSelectedConditionnement(const QString &page, double *amount, QString *unit)
{
    if (!amount || !unit)
        return false;
    // Only the shop's first option list is the packaging.
    const QRegularExpressionMatch list = patterns().optionList.match(page);
    if (!list.hasMatch())
        return false;
    // Searches only the captured list, so a selected flavour in another list cannot be taken for
    // the package.
    const QRegularExpressionMatch option = patterns().selectedOption.match(list.captured(1));
    return option.hasMatch()
           && SupplierPriceExtraction::parsePackSize(oxatisFragmentText(option.captured(1)), amount, unit);
}

// Returns the first script whose top-level object has a type containing Product. An empty object
// means none was found; callers may read from it freely, as its values come out empty.
QJsonObject findNaturalBaitsJsonLdProduct(const QString &page)
{
    for (const QString &script : shopJsonLdScripts(page)) {
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8());
        if (document.isObject()
            && document.object().value(QLatin1String("@type")).toString().contains(QLatin1String("Product"),
                                                                                   Qt::CaseInsensitive))
            return document.object();
    }
    return QJsonObject();
}

// Accepts one offer, as an object or as an array holding a single object. Several offers or an
// aggregate are refused, because neither ties one price to the selected package.
bool readNaturalBaitsOfferPrice(const QJsonObject &product, double *price, QString *availability)
{
    if (!price)
        return false;
    const QJsonValue offers = product.value(QLatin1String("offers"));
    QJsonObject offer = offers.toObject();
    // An array read as an object comes out empty and leads here. A missing offer leads here too
    // and fails the size test with an empty array.
    if (offer.isEmpty()) {
        const QJsonArray list = offers.toArray();
        if (list.size() != 1 || !list.at(0).isObject())
            return false;
        offer = list.at(0).toObject();
    }
    if (offer.value(QLatin1String("@type")).toString().contains(QLatin1String("AggregateOffer"), Qt::CaseInsensitive))
        return false;
    if (!readJsonLdPrice(offer.value(QLatin1String("price")), price))
        return false;
    // Reached only once the price has been read. A stock word other than these three leaves the
    // state empty, and parse may then consult the page's words.
    if (availability) {
        const QString stock = offer.value(QLatin1String("availability")).toString();
        if (stock.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
            || stock.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive))
            *availability = QStringLiteral("OutOfStock");
        else if (stock.contains(QLatin1String("InStock"), Qt::CaseInsensitive))
            *availability = QStringLiteral("InStock");
    }
    return true;
}

// Fallback for a page without a usable offer. "12,90 €" becomes "12.90 €", and the first number in
// it gives 12.9.
bool readSalesPriceSpan(const QString &page, double *price)
{
    const QRegularExpressionMatch span = patterns().salesPrice.match(page);
    if (!span.hasMatch())
        return false;
    const QRegularExpressionMatch number =
        patterns().number.match(oxatisFragmentText(span.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')));
    bool ok = false;
    const double value = number.hasMatch() ? number.captured(1).toDouble(&ok) : 0.0;
    // Covers a missing number, an unreadable one and zero alike, so "0,00 €" is not taken as a
    // price.
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

} // namespace

QString NaturalBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Natural Baits");
}

bool NaturalBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::NaturalBaits));
}

QStringList NaturalBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("oxatis_selected_conditionnement"), QStringLiteral("explicit_volume_over_logistics_mass"),
            QStringLiteral("eur"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus NaturalBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    double amount = 0.0;
    QString unit;
    // Comes before the price: without a selected package there is nothing to price, so the page is
    // refused even if its offer is readable.
    if (!readSelectedConditionnement(page, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": no selected conditionnement pack");
        return S::MissingPackSize;
    }
    // May be empty. The price can still come from the span, and the candidate then has no name or
    // sku.
    const QJsonObject product = findNaturalBaitsJsonLdProduct(page);
    double price = 0.0;
    QString availability;
    if (!readNaturalBaitsOfferPrice(product, &price, &availability) && !readSalesPriceSpan(page, &price)) {
        diagnostic = kName + QLatin1String(": missing itemized price");
        return S::EvidenceRequired;
    }
    SupplierPriceCandidate candidate;
    candidate.productName = product.value(QLatin1String("name")).toString().trimmed();
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = price;
    // The shop states no currency: the user confirms it when applying.
    candidate.setCurrency(QString(), CurrencyProvenance::Missing);
    candidate.label = shopPackLabel(amount, unit);
    candidate.sku = product.value(QLatin1String("sku")).toString().trimmed();
    candidate.productCode = candidate.sku;
    // Without a sku the package label becomes the id, while the product code stays empty.
    candidate.id = candidate.sku.isEmpty() ? candidate.label : candidate.sku;
    candidate.source = kName;
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = availability;
    // An unknown state counts as available until the page's own words say otherwise.
    candidate.available = availability != QLatin1String("OutOfStock");
    // The page's words only speak where the offer said nothing.
    if (candidate.availability.isEmpty() && page.contains(QLatin1String("EN RUPTURE"), Qt::CaseInsensitive)) {
        // Both fields must change together, since the flag above was set from the empty state.
        candidate.availability = QStringLiteral("OutOfStock");
        candidate.available = false;
    }
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" selected conditionnement");
    return S::Ok;
}
