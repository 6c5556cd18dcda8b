/*
 * Reads one VAT-exclusive price per kilogram out of raw HTML with regular expressions and reports
 * it as a 1 kg package. parse first cuts the page down to the markup of its own product and
 * refuses a from-price, then takes the price, the name and the optional code from that cut alone;
 * availability comes from the whole page. A refusal leaves the candidate list empty and sets a
 * diagnostic beside its status.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("PowerFlavoursPriceAdapter");
// Keep equal to the {0,800} gap in splitPrice and plainPrice. The from-price check then covers all
// the text those patterns may skip between the first price block's tag and its amount.
constexpr int kPriceWindow = 800;

struct Patterns
{
    // The greedy tail runs to the end of the page, not to the closing section tag, so
    // powerFlavoursProductSection has to cut it.
    QRegularExpression section{QStringLiteral(
        "(?is)<section\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct-detail\\b[^\"']*[\"'][^>]*>(.*)$")};
    QRegularExpression priceBlock{
        QStringLiteral("(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproductview_price\\b[^\"']*[\"'][^>]*>")};
    // Takes a price whose cents stand in a superscript element: € 12,50 gives the captures 12 and
    // 50. The lazy gap stops at the nearest amount that fits.
    QRegularExpression splitPrice{QStringLiteral(
        "(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproductview_price\\b[^\"']*[\"'][^>]*>[\\s\\S]{0,800}?"
        "class\\s*=\\s*[\"'][^\"']*\\bproduct-price\\b[^\"']*[\"'][^>]*>\\s*(?:€|&euro;)\\s*(\\d+)\\s*,\\s*<sup>\\s*"
        "(\\d{1,2})\\s*</sup>")};
    QRegularExpression plainPrice{QStringLiteral(
        "(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproductview_price\\b[^\"']*[\"'][^>]*>[\\s\\S]{0,800}?"
        "(?:€|&euro;)\\s*(\\d+[.,]\\d{2})")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression code{
        QStringLiteral("(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproductview_code\\b[^\"']*[\"'][^>]*>(.*?)</div>")};
    QRegularExpression availability{QStringLiteral("(?is)\"availability\"\\s*:\\s*\"([^\"]+)\"")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString powerFlavoursProductSection(const QString &page)
{
    const QRegularExpressionMatch match = patterns().section.match(page);
    if (!match.hasMatch())
        return QString();
    QString section = match.captured(1);
    // The next product's markup starts with its id: it is not this product.
    const qsizetype next = section.indexOf(QLatin1String("id=\"product-"), 0, Qt::CaseInsensitive);
    // Without a further product the index is -1 and the capture stays whole, up to the end of the
    // page.
    if (next > 0)
        section.truncate(next);
    return section;
}

// The split form goes first because plainPrice cannot read digits parted by a superscript tag and
// would move on to a later euro amount in its window. The output is written only on success, and
// is then finite and above zero.
bool powerFlavoursAdvertisedPrice(const QString &section, double *price)
{
    const QRegularExpressionMatch split = patterns().splitPrice.match(section);
    if (split.hasMatch()) {
        bool euroOk = false;
        bool centOk = false;
        const double euros = split.captured(1).toDouble(&euroOk);
        // "5" in the superscript means 50 cents.
        const double cents = split.captured(2).leftJustified(2, QLatin1Char('0')).toDouble(&centOk);
        if (euroOk && centOk && std::isfinite(euros) && euros >= 0.0) {
            // Captures 12 and 5 become 12 + 50 / 100 = 12.50, while 12 and 05 become 12.05.
            const double value = euros + cents / 100.0;
            // A split price of 0,00 ends the search; the plain pattern gets no chance to find
            // another amount.
            if (!(value > 0.0))
                return false;
            *price = value;
            return true;
        }
    }
    const QRegularExpressionMatch plain = patterns().plainPrice.match(section);
    if (!plain.hasMatch())
        return false;
    bool ok = false;
    const double value = plain.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

// A missing element gives an empty string, which parse accepts for the code but not for the
// heading.
QString cleanedCapture(const QRegularExpression &pattern, const QString &section)
{
    const QRegularExpressionMatch match = pattern.match(section);
    return match.hasMatch() ? shopStripTags(match.captured(1)) : QString();
}

// Searches the raw text, so the first availability key anywhere on the page decides. A missing
// key, or a value containing neither OutOfStock nor SoldOut, counts as InStock.
QString powerFlavoursJsonAvailability(const QString &page)
{
    const QRegularExpressionMatch match = patterns().availability.match(page);
    if (!match.hasMatch())
        return QStringLiteral("InStock");
    const QString value = match.captured(1);
    return value.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
                   || value.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive)
               ? QStringLiteral("OutOfStock")
               : QStringLiteral("InStock");
}

/** The section's own price block text, up to the window the price patterns look at. */
QString priceBlockWindow(const QString &section)
{
    const QRegularExpressionMatch block = patterns().priceBlock.match(section);
    return block.hasMatch() ? section.mid(block.capturedStart(), block.capturedLength() + kPriceWindow) : QString();
}

} // namespace

QString PowerFlavoursPriceAdapter::displayName() const
{
    return QStringLiteral("PowerFlavours");
}

bool PowerFlavoursPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::PowerFlavours));
}

QStringList PowerFlavoursPriceAdapter::policyTags() const
{
    return {QStringLiteral("onetoshop_advertised_split_price"), QStringLiteral("per_kg_net_price_basis"),
            QStringLiteral("quantity_tier_not_package"), QStringLiteral("jsonld_vat_inclusive_ignored"),
            QStringLiteral("mass_priced_liquid"), QStringLiteral("eur")};
}

SupplierPriceCheckStatus PowerFlavoursPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                          QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // Only the first 2500 characters are searched for challenge marks. The cf-browser-verification
    // mark counts only when product-detail occurs nowhere on the page, so a product page that
    // carries the mark is still read.
    const QString head = page.left(2500).toLower();
    if (head.contains(QLatin1String("<title>just a moment"))
        || (head.contains(QLatin1String("cf-browser-verification")) && !page.contains(QLatin1String("product-detail")))) {
        diagnostic = kName + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    const QString section = powerFlavoursProductSection(page);
    if (section.isEmpty() || !section.contains(QLatin1String("productview_price"))) {
        diagnostic = kName + QLatin1String(": owning product-detail price missing");
        return S::EvidenceRequired;
    }
    // A from-price ("vanaf") in the section's own price block is a range, not this package's price.
    if (priceBlockWindow(section).contains(QLatin1String("vanaf"), Qt::CaseInsensitive)) {
        diagnostic = kName + QLatin1String(": range/from price without itemized product");
        return S::MultipleVariantsNoItemizedOffers;
    }
    // Has to follow the "vanaf" check, since the price patterns skip over that word and would
    // accept the amount behind it.
    double price = 0.0;
    if (!powerFlavoursAdvertisedPrice(section, &price)) {
        diagnostic = kName + QLatin1String(": advertised split/plain EUR missing");
        return S::NoPrice;
    }
    const QString name = cleanedCapture(patterns().heading, section);
    if (name.isEmpty()) {
        diagnostic = kName + QLatin1String(": owning product name missing");
        return S::MalformedData;
    }
    const QString code = cleanedCapture(patterns().code, section);
    SupplierPriceCandidate candidate;
    candidate.id = code.isEmpty() ? name : code;
    candidate.label = QStringLiteral("1 kg");
    candidate.productName = name;
    candidate.sku = code;
    candidate.productCode = code;
    candidate.price = price;
    // The currency rests on the euro sign that both price patterns require, not on a stated
    // currency code.
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::SymbolDerived);
    // The shop advertises its net price per kilogram; liquids are sold by mass too.
    candidate.packAmount = 1.0;
    // No size is read from the page: a price of 12.50 becomes 12.50 for 1 kg whatever amount the
    // product name mentions.
    candidate.packUnit = QStringLiteral("kg");
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" advertised 1kg net basis");
    candidate.confidence = 0.92;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = powerFlavoursJsonAvailability(page);
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" advertised VAT-exclusive 1kg basis");
    return S::Ok;
}
