/*
 * Turns one shop page into at most one net package offer in euros. parse first refuses
 * access-verification pages and pages without a price-per phrase, then narrows the text to the
 * main element and strips shipping-weight lines. From that text it takes the package size and then
 * the price, and either one missing ends the read with its own status. The title and the stock
 * wording come from the whole page instead. The candidate list is cleared up front, so a refused
 * page leaves it empty.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("BasBoilieShopPriceAdapter");

struct Patterns
{
    QRegularExpression main{QStringLiteral("(?is)<main\\b[^>]*>(.*?)</main>")};
    // The multiline flag ties ^ and $ to line ends and the dot does not cross a newline, so
    // "Gewicht: 1,2 kg" is dropped as a line while the text after it stays.
    QRegularExpression shippingWeight{
        QStringLiteral("(?im)^\\s*(?:weight|gewicht)\\s*:?\\s*\\d[\\d.,]*\\s*(?:kg|kilo).*$")};
    // Group 1 is the optional amount and group 2 the unit: "Prijs per 5 kilo" yields "5" and
    // "kilo", while "Price per kg" leaves group 1 empty.
    QRegularExpression pricePer{QStringLiteral(
        "(?i)(?:price|prijs|preis)\\s+(?:per|pro)\\s+(?:(\\d+(?:[.,]\\d+)?)\\s*)?(kg|kilo(?:s)?|kilograms?|g|grams?)")};
    QRegularExpression kilo{QStringLiteral("(?i)\\b(\\d+(?:[.,]\\d+)?)\\s*kilo(?:s)?\\b")};
    QRegularExpression euro{QStringLiteral("(?:€|&euro;)\\s*(\\d+(?:[.,]\\d{1,2})?)")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Each match overwrites basis, so the last price-per phrase decides: "Price per kg" followed by
// "Price per 5 kg" gives "5 kg". Returns false when no phrase matches or the size cannot be
// parsed.
bool basBoiliePricePerBasis(const QString &content, double *amount, QString *unit)
{
    QRegularExpressionMatchIterator lines = patterns().pricePer.globalMatch(content);
    QString basis;
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        const QString number = line.captured(1).trimmed();
        // "Prijs per kilo" names no amount: one unit.
        basis = (number.isEmpty() ? QStringLiteral("1") : number) + QLatin1Char(' ') + line.captured(2);
    }
    if (basis.isEmpty())
        return false;
    // Rewrites the word form before parsing, so "5 kilo" reaches parsePackSize as "5 kg".
    basis.replace(patterns().kilo, QStringLiteral("\\1 kg"));
    return SupplierPriceExtraction::parsePackSize(basis, amount, unit);
}

// Takes the first euro amount in the text; "€ 12,50" becomes 12.5 once the comma is a point. Zero
// is refused, and the output is written only on success.
bool basBoilieEuroPrice(const QString &content, double *price)
{
    const QRegularExpressionMatch match = patterns().euro.match(content);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double value = match.captured(1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

// A sold-out phrase anywhere on the page wins. Without one the answer is InStock, so the result is
// never empty.
QString basBoilieAvailabilityFromText(const QString &page)
{
    const QString lower = page.toLower();
    return lower.contains(QLatin1String("uitverkocht")) || lower.contains(QLatin1String("sold out"))
                   || lower.contains(QLatin1String("outofstock"))
               ? QStringLiteral("OutOfStock")
               : QStringLiteral("InStock");
}

} // namespace

QString BasBoilieShopPriceAdapter::displayName() const
{
    return QStringLiteral("BasBoilieShop");
}

bool BasBoilieShopPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::BasBoilieShop));
}

QStringList BasBoilieShopPriceAdapter::policyTags() const
{
    return {QStringLiteral("price_per_net_package"), QStringLiteral("shipping_weight_ignored"),
            QStringLiteral("bulk_package"), QStringLiteral("dosage_not_package"), QStringLiteral("eur"),
            QStringLiteral("evidence_gated_live_dns")};
}

SupplierPriceCheckStatus BasBoilieShopPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                          QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // The markers below are written in lower case, so the inspected start of the page has to be
    // lower-cased too.
    const QString head = page.left(4000).toLower();
    if (head.contains(QLatin1String("<title>just a moment")) || head.contains(QLatin1String("cf-browser-verification"))) {
        diagnostic = kName + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    if (!page.contains(QLatin1String("Price per"), Qt::CaseInsensitive)
        && !page.contains(QLatin1String("Prijs per"), Qt::CaseInsensitive)
        && !page.contains(QLatin1String("Preis pro"), Qt::CaseInsensitive)) {
        diagnostic = kName + QLatin1String(": no live commercial price-per package evidence");
        return S::EvidenceRequired;
    }
    const QRegularExpressionMatch main = patterns().main.match(page);
    // A page without a main element is read whole.
    QString content = main.hasMatch() ? main.captured(1) : page;
    // The shipping weight is no package size.
    content.remove(patterns().shippingWeight);
    double amount = 0.0;
    QString unit;
    if (!basBoiliePricePerBasis(content, &amount, &unit)) {
        diagnostic = kName + QLatin1String(": commercial Price-per package missing");
        return S::MissingPackSize;
    }
    double price = 0.0;
    if (!basBoilieEuroPrice(content, &price)) {
        diagnostic = kName + QLatin1String(": advertised EUR package price missing");
        return S::NoPrice;
    }
    // Searches page rather than content, so a heading outside the main element is still found.
    const QRegularExpressionMatch heading = patterns().heading.match(page);
    const QString title = heading.hasMatch() ? shopStripTags(heading.captured(1)) : QString();
    SupplierPriceCandidate candidate;
    candidate.label = shopPackLabel(amount, unit);
    // Without a heading the package label serves as id, while productName stays empty.
    candidate.id = title.isEmpty() ? candidate.label : title;
    candidate.productName = title;
    candidate.price = price;
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::SymbolDerived);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" Price-per net package");
    candidate.confidence = 0.9;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = basBoilieAvailabilityFromText(page);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" net commercial package");
    return S::Ok;
}
