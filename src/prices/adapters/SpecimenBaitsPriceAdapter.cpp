/*
 * Reads one package offer from a WooCommerce page for a simple product: the pack from the "Net
 * content" table row and the price from the paragraph of class "price". parse checks in a fixed
 * order for a bot challenge, a variable product, the pack and the price; the first failure sets
 * status and diagnostic and leaves the candidate list empty. The helpers report through a bool and
 * out-parameters, which count only when the result is true. SKU and title are optional and never
 * stop an offer.
 */
#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Built once and shared through patterns(). All but trailingStops ignore case and let a dot match
// line breaks, as their (?is) prefix asks.
struct Patterns
{
    // Takes the text of the cell after the caption, up to the next tag: "<td>Net
    // content</td><td><p>1 kg.</p>" gives "1 kg.".
    QRegularExpression netContent{QStringLiteral(
        "(?is)Net\\s*content\\s*</(?:td|th)>\\s*<(?:td|th)[^>]*>\\s*(?:<p[^>]*>)?\\s*([^<]+)")};
    QRegularExpression priceParagraph{QStringLiteral("(?is)<p\\s+class=[\"']price[\"'][^>]*>(.*?)</p>")};
    // Group 1, the sign, is optional. In markup such as "currencySymbol">€</span>12.50" a closing
    // tag stands between sign and digits, so group 1 stays empty and group 2 is "12.50". That is
    // why extractMainProductPrice looks for the currency in the whole paragraph too.
    QRegularExpression amount{QStringLiteral(
        "(?is)woocommerce-Price-amount[^>]*>.*?(?:currencySymbol[^>]*>)?\\s*([€£]|kr\\.?|&euro;|&pound;)?\\s*"
        "([0-9]+(?:[.,][0-9]{2})?)")};
    // "sku" as a class of its own: the "sku_wrapper" around it holds the "SKU:" caption.
    QRegularExpression sku{
        QStringLiteral("(?is)<span[^>]*class=[\"'](?:[^\"']*\\s)?sku(?:\\s[^\"']*)?[\"'][^>]*>([^<]+)")};
    QRegularExpression titleHeading{
        QStringLiteral("(?is)<h1[^>]*class=[\"'][^\"']*product_title[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression trailingStops{QStringLiteral("[.]+$")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString decodeCurrencyEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&pound;"), QStringLiteral("£"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    // Must stay last: "&amp;euro;" then ends as the text "&euro;" and is not decoded a second time
    // into a sign.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

bool extractNetContentPack(const QString &page, double *amount, QString *unit)
{
    const QRegularExpressionMatch match = patterns().netContent.match(page);
    if (!match.hasMatch())
        return false;
    QString text = decodeCurrencyEntities(match.captured(1)).simplified();
    // Turns "1 kg." into "1 kg" before the size is parsed.
    text.remove(patterns().trailingStops);
    return SupplierPriceExtraction::parsePackSize(text, amount, unit);
}

// Tells whether a number goes on past `end`. A separator counts only with a digit behind it, so
// "12.50." is complete, while "12.5", of which the pattern matches just "12", is not.
bool continuesAfter(const QString &text, qsizetype end)
{
    if (end >= text.size())
        return false;
    const QChar next = text.at(end);
    if (next.isDigit())
        return true;
    return (next == QLatin1Char('.') || next == QLatin1Char(',')) && end + 1 < text.size() && text.at(end + 1).isDigit();
}

bool extractMainProductPrice(const QString &page, double *price, QString *currency)
{
    const QRegularExpressionMatch paragraph = patterns().priceParagraph.match(page);
    if (!paragraph.hasMatch())
        return false;
    const QString block = decodeCurrencyEntities(paragraph.captured(1));
    const QRegularExpressionMatch match = patterns().amount.match(block);
    if (!match.hasMatch())
        return false;
    // "1,234.56" would match as "1,23": an amount that goes on past the match is no price.
    if (continuesAfter(block, match.capturedEnd(2)))
        return false;
    bool ok = false;
    const double value = match.captured(2).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    // The order decides when several marks occur: pounds win over "kr", and "kr" wins over the
    // euro. A paragraph with none of them still yields its price, with `currency` empty.
    const QString evidence = (match.captured(1) + block).toLower();
    if (evidence.contains(QStringLiteral("£")) || evidence.contains(QLatin1String("pound"))
        || evidence.contains(QLatin1String("gbp")))
        *currency = QStringLiteral("GBP");
    else if (evidence.contains(QLatin1String("kr")))
        *currency = QStringLiteral("DKK");
    else if (evidence.contains(QStringLiteral("€")) || evidence.contains(QLatin1String("euro"))
             || evidence.contains(QLatin1String("eur")))
        *currency = QStringLiteral("EUR");
    else
        currency->clear();
    return true;
}

// Prefers the h1 whose class holds product_title and falls back to the first h1; empty without
// either.
QString extractProductTitle(const QString &page)
{
    QRegularExpressionMatch match = patterns().titleHeading.match(page);
    if (!match.hasMatch())
        match = patterns().heading.match(page);
    return match.hasMatch() ? shopStripTags(decodeCurrencyEntities(match.captured(1))) : QString();
}

} // namespace

QString SpecimenBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Specimen Baits");
}

bool SpecimenBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::SpecimenBaits));
}

QStringList SpecimenBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_simple_net_content"), QStringLiteral("main_product_price"),
            QStringLiteral("displayed_currency")};
}

SupplierPriceCheckStatus SpecimenBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                          QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    // One pack row and one price cannot be tied to a particular variation, so such a page is
    // refused before either is read.
    if (page.contains(QLatin1String("data-product_variations"), Qt::CaseInsensitive)) {
        diagnostic = QStringLiteral("SpecimenBaits: variable product requires itemized variations");
        return S::EvidenceRequired;
    }
    double amount = 0.0;
    QString unit;
    if (!extractNetContentPack(page, &amount, &unit)) {
        diagnostic = QStringLiteral("SpecimenBaits: Net content pack missing");
        return S::MissingPackSize;
    }
    double price = 0.0;
    QString currency;
    if (!extractMainProductPrice(page, &price, &currency)) {
        diagnostic = QStringLiteral("SpecimenBaits: main p.price missing");
        return S::NoPrice;
    }
    const QRegularExpressionMatch skuMatch = patterns().sku.match(page);
    const QString sku = skuMatch.hasMatch() ? skuMatch.captured(1).trimmed() : QString();
    SupplierPriceCandidate candidate;
    candidate.label = shopPackLabel(amount, unit);
    // Without a SKU the pack label serves as id, while sku and productCode stay empty.
    candidate.id = sku.isEmpty() ? candidate.label : sku;
    candidate.productName = extractProductTitle(page);
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.price = price;
    // `currency` may be empty here, as a price without a known mark is accepted.
    candidate.setCurrency(currency, CurrencyProvenance::SymbolDerived);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = QStringLiteral("SpecimenBaitsPriceAdapter");
    candidate.confidence = 0.85;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    // Any out-of-stock mark on the page counts, a related product's included: it only stops Apply.
    const bool soldOut = page.contains(QLatin1String("out-of-stock"), Qt::CaseInsensitive)
                         || page.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive);
    candidate.available = !soldOut;
    candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
    candidates.append(candidate);
    diagnostic = QStringLiteral("SpecimenBaits net content + p.price");
    return S::Ok;
}
