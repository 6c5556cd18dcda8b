/*
 * Turns the quantity price list of a shop page into one candidate per price range. parse() cuts
 * the list out of the page, reads each dt/dd pair as a range with its unit price, and then offers
 * the smallest quantity of the range at that price. Rows that cannot be read are dropped; the page
 * as a whole fails when the list is missing or leaves no readable row. The compiled patterns are
 * the only state shared between calls.
 */
#include "prices/adapters/CoreShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QList>
#include <QRegularExpression>

namespace {

// One row of the price list. maxAmount means something only while hasMax is true, as an open range
// leaves it at 0. unitPrice is the price of one unit, not of the whole quantity.
struct MmBaitsRange
{
    double minAmount = 0.0;
    double maxAmount = 0.0;
    bool hasMax = false;
    double unitPrice = 0.0;
    QString unit;
    QString label;
};

struct Patterns
{
    // The lazy group ends at the first closing dl, so only the list that directly follows the
    // Staffelpreise heading is read.
    QRegularExpression block{QStringLiteral("(?is)Staffelpreise\\s*</[^>]+>\\s*<dl>(.*?)</dl>")};
    // A leading "je" is left out of the price. Neither cell may contain a tag, so a pair with
    // nested markup gives no row.
    QRegularExpression row{QStringLiteral(
        "(?is)<dt[^>]*>\\s*([^<]+?)\\s*</dt>\\s*<dd[^>]*>\\s*(?:je\\s*)?([^<]+?)\\s*</dd>")};
    // No opening brace may stand between the type and the name; this keeps the name of an object
    // nested in between, such as a brand, from being taken.
    QRegularExpression productName{
        QStringLiteral("(?is)\"@type\"\\s*:\\s*\"Product\"[^\\{]{0,200}?\"name\"\\s*:\\s*\"([^\"]{1,160})\"")};
    QRegularExpression openRange{QStringLiteral("(?i)^(?:>|ab)\\s*(\\d+(?:[.,]\\d+)?)\\s*(kg|g|ml|l)\\s*$")};
    QRegularExpression closedRange{
        QStringLiteral("(?i)^(\\d+(?:[.,]\\d+)?)\\s*[-]\\s*(\\d+(?:[.,]\\d+)?)\\s*(kg|g|ml|l)\\s*$")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString decodeMmBaitsEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#8364;"), QStringLiteral("€"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    // Has to run before the angle brackets: a doubly escaped "&amp;gt;5 kg" first becomes "&gt;5
    // kg" and then ">5 kg".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    return text;
}

bool readAmount(QString text, double *amount)
{
    bool ok = false;
    *amount = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

// Fills amounts and unit only; unitPrice and label are left to the caller. On false the range may
// already be partly filled and must not be used.
bool parseMmBaitsRange(const QString &rangeText, MmBaitsRange *range)
{
    if (!range)
        return false;
    QString text = decodeMmBaitsEntities(rangeText).trimmed().toLower();
    // The en dash and the em dash become the hyphen that closedRange expects, so "5–10 kg" is read
    // as 5 to 10.
    text.replace(QChar(0x2013), QLatin1Char('-'));
    text.replace(QChar(0x2014), QLatin1Char('-'));
    const QRegularExpressionMatch open = patterns().openRange.match(text);
    if (open.hasMatch()) {
        double min = 0.0;
        // The minimum later becomes the pack amount and a factor of the price, so ">0 kg" is
        // refused.
        if (!readAmount(open.captured(1), &min) || !(min > 0.0))
            return false;
        range->minAmount = min;
        range->maxAmount = 0.0;
        range->hasMax = false;
        range->unit = normalizePackUnit(open.captured(2));
        return !range->unit.isEmpty();
    }
    const QRegularExpressionMatch closed = patterns().closedRange.match(text);
    if (!closed.hasMatch())
        return false;
    double min = 0.0;
    double max = 0.0;
    // Equal ends are accepted, so "5-5 kg" is a range, while "10-5 kg" is refused.
    if (!readAmount(closed.captured(1), &min) || !readAmount(closed.captured(2), &max) || !(min > 0.0) || max < min)
        return false;
    range->minAmount = min;
    range->maxAmount = max;
    range->hasMax = true;
    range->unit = normalizePackUnit(closed.captured(3));
    return !range->unit.isEmpty();
}

QString number(double value)
{
    // Six significant digits without trailing zeros: 2.50 gives "2.5", and 1234567 would give
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString mmBaitsRangeLabel(const MmBaitsRange &range)
{
    if (range.hasMax)
        return QStringLiteral("%1-%2 %3").arg(number(range.minAmount), number(range.maxAmount), range.unit);
    // ">5 kg" and "ab 5 kg" both have minimum 5 and no maximum. Keeping the ">" form gives them
    // different ids, ">5 kg" and "5 kg+".
    if (range.label.startsWith(QLatin1Char('>')))
        return range.label;
    return QStringLiteral("%1 %2+").arg(number(range.minAmount), range.unit);
}

} // namespace

QString MmBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("M+M Baits");
}

bool MmBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::MmBaits));
}

QStringList MmBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("gambio_staffel_range_tiers"), QStringLiteral("quantity_range_semantics"),
            QStringLiteral("direct_unit_price")};
}

SupplierPriceCheckStatus MmBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                    QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // Tested before the list is searched, or an access check page would be reported as a product
    // without ranges.
    if (shopAccessBlockPattern().match(page).hasMatch()) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QRegularExpressionMatch block = patterns().block.match(page);
    if (!block.hasMatch()) {
        diagnostic = QStringLiteral("M+M Baits: no Staffelpreise range block");
        return S::MultipleVariantsNoItemizedOffers;
    }
    QList<MmBaitsRange> ranges;
    QRegularExpressionMatchIterator rows = patterns().row.globalMatch(block.captured(1));
    while (rows.hasNext()) {
        const QRegularExpressionMatch row = rows.next();
        MmBaitsRange range;
        if (!parseMmBaitsRange(row.captured(1).trimmed(), &range))
            continue;
        // "auf Anfrage" and other texts without a number skip the row.
        if (!parsePlainPriceNumber(decodeMmBaitsEntities(row.captured(2)), &range.unitPrice))
            continue;
        // The cell is decoded a second time because parseMmBaitsRange() does not hand back its
        // decoded text, and a ">" written as "&gt;" must be recognised here.
        const QString shown = decodeMmBaitsEntities(row.captured(1)).trimmed();
        if (shown.startsWith(QLatin1Char('>')))
            range.label = QStringLiteral(">%1 %2").arg(number(range.minAmount), range.unit);
        else if (range.hasMax)
            range.label =
                QStringLiteral("%1-%2 %3").arg(number(range.minAmount), number(range.maxAmount), range.unit);
        else
            range.label = QStringLiteral("%1 %2+").arg(number(range.minAmount), range.unit);
        ranges.append(range);
    }
    if (ranges.isEmpty()) {
        diagnostic = QStringLiteral("M+M Baits: Staffelpreise present but unparseable");
        return S::AmbiguousPrice;
    }
    const QRegularExpressionMatch nameMatch = patterns().productName.match(page);
    const QString productName =
        nameMatch.hasMatch() ? decodeMmBaitsEntities(nameMatch.captured(1)).simplified() : QString();
    for (int i = 0; i < ranges.size(); ++i) {
        const MmBaitsRange &range = ranges.at(i);
        SupplierPriceCandidate candidate;
        candidate.id = mmBaitsRangeLabel(range);
        candidate.label = candidate.id;
        candidate.productName = productName;
        candidate.packAmount = range.minAmount;
        candidate.packUnit = range.unit;
        candidate.packSizeKnown = true;
        // The smallest quantity of the range at the range's unit price.
        candidate.price = range.unitPrice * range.minAmount;
        candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
        candidate.source = QStringLiteral("MmBaitsPriceAdapter");
        candidate.confidence = 0.88;
        // Counts the rows that were kept: if the second of three rows is dropped, the third gets
        // order 1.
        candidate.sourceOrder = i;
        // The price is calculated, not read from the page: "5-10 kg" at 8.50 per kg becomes a 5 kg
        // pack for 42.50.
        candidate.priceOrigin = SupplierPriceOrigin::Computed;
        candidate.offerKind = SupplierOfferKind::QuantityTier;
        candidates.append(candidate);
    }
    diagnostic = QStringLiteral("M+M Baits Staffelpreise quantity ranges");
    // A single range leaves no choice of quantity and is a plain result; with two or more the
    // caller gets them as variants.
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}
