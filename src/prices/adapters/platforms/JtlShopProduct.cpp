/*
 * Reads a JTL shop product page and returns its pack offers with a status and a diagnostic.
 * parseJtlShopProduct first rules out empty and access-check pages, then looks for option elements
 * that state a pack size and a price. If it finds any, those are the result; otherwise it takes
 * the microdata unit price as the base offer and adds one computed offer for each bulk price row.
 * The steps pass plain value structs along and share nothing but the compiled patterns.
 */
#include "prices/adapters/platforms/JtlShopProduct.h"

#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr qsizetype kMaxOpenTag = 64 * 1024;
constexpr qsizetype kMaxOptionContent = 64 * 1024;

// One option with its stated price. An entry reaches the list when both a pack size and a price
// above zero were read, so later code need not check them again.
struct JtlVariationPackage
{
    QString label;
    QString value;
    double packAmount = 0.0;
    QString packUnit;
    double price = 0.0;
};

// The price applies to referenceQuantity units, for example 5.00 for 100 ml. Fields may be partly
// filled while valid is still false, so test valid before using them.
struct JtlUnitPriceSpecification
{
    double price = 0.0;
    double referenceQuantity = 0.0;
    QString unit;
    QString currency;
    bool valid = false;
};

// quantity counts reference packs and price is what one such pack costs at that quantity;
// parseJtlShopProduct relies on this when it multiplies.
struct JtlBulkPriceTier
{
    double quantity = 0.0;
    double price = 0.0;
};

struct JtlPatterns
{
    QRegularExpression access{QStringLiteral("(?i)cf-browser-verification|challenge-platform|just a moment(?:\\.\\.\\.)?"
                                             "\\s*</title>|access denied|ddos-guard|attention required")};
    // Skips tags nested at the start of the heading and takes the first run of text, up to 160
    // characters.
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>\\s*(?:<[^>]+>\\s*)*([^<]{1,160})\\s*<")};
    QRegularExpression itempropSku{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']sku[\"'][^>]*>\\s*([^<]{1,64})\\s*<")};
    QRegularExpression articleNumber{QStringLiteral("(?is)Artikelnummer\\s*:\\s*(?:<[^>]+>\\s*)*([^<\\s]{1,64})")};
    QRegularExpression value{QStringLiteral("(?i)\\bvalue\\s*=\\s*[\"']([^\"']+)[\"']")};
    // Each quote style has its own pattern, so a double-quoted value may contain apostrophes and a
    // single-quoted one may contain double quotes.
    QRegularExpression contentDouble{QStringLiteral("(?is)\\bdata-content\\s*=\\s*\"([^\"]*)\"")};
    QRegularExpression contentSingle{QStringLiteral("(?is)\\bdata-content\\s*=\\s*'([^']*)'")};
    // Two decimals are required, which keeps a pack size such as 250 from being taken for a price.
    QRegularExpression badge{QStringLiteral("(?is)variation-badge[^>]*>\\s*(\\d+[.,]\\d{2})\\s*(?:€|&euro;|eur)?")};
    QRegularExpression euroAmount{QStringLiteral("(?i)(\\d+[.,]\\d{2})\\s*(?:€|&euro;|eur)\\b")};
    // The gaps are bounded so that the price and the reference quantity come from the same stretch
    // of markup. When they lie further apart, the block does not match and no unit price is read.
    QRegularExpression priceSpec{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']priceSpecification[\"'][^>]*>.{0,900}?"
                                                    "itemprop\\s*=\\s*[\"']referenceQuantity[\"'].{0,400}?</span>")};
    QRegularExpression price{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']price[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression currency{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']priceCurrency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression quantity{QStringLiteral("(?is)itemprop\\s*=\\s*[\"']value[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression unitText{
        QStringLiteral("(?is)itemprop\\s*=\\s*[\"']unitText[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    // Group 2 is the text of the first cell and group 3 the price in the second. The number in the
    // class name is captured too, but the quantity is taken from the cell.
    QRegularExpression bulkRow{QStringLiteral(
        "(?is)<tr\\b[^>]*class\\s*=\\s*[\"'][^\"']*bulk-price-(\\d+)[^\"']*[\"'][^>]*>\\s*<td[^>]*>\\s*([^<]+)\\s*</td>\\s*"
        "<td[^>]*>\\s*<span[^>]*class\\s*=\\s*[\"'][^\"']*bulk-price[^\"']*[\"'][^>]*>\\s*([^<]+)\\s*</span>")};
};

const JtlPatterns &patterns()
{
    static const JtlPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// The ampersand is decoded before the brackets and quotes, so brackets and quotes that were
// encoded twice also come out as plain characters.
QString decodeJtlEntities(QString text)
{
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"), Qt::CaseInsensitive);
    text.replace(QLatin1String("&#8364;"), QStringLiteral("€"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#039;"), QLatin1String("'"));
    return text;
}

// Gives a finite number above zero, or 0.0 with ok set to false; ok must not be null. "12,50 €" is
// reduced to "12.50" and read as 12.5, while "1.234,50" leaves two points and is refused.
double parseJtlPriceNumber(const QString &text, bool *ok)
{
    QString kept;
    // Decoding has to come first: the numeric euro entity contains the digits 8364, which would
    // otherwise be kept and turn 12,50 into 12.508364.
    for (QChar c : decodeJtlEntities(text).trimmed()) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            kept.append(c);
    }
    bool converted = false;
    const double number = kept.toDouble(&converted);
    *ok = converted && std::isfinite(number) && number > 0.0;
    return *ok ? number : 0.0;
}

/**
 * The first match of `pattern`, tried only at the opening tags `<tagName`
 * (no name boundary, as the pattern has none). A failed start skips the rest
 * of its opening tag: later starts inside it see only a tail of what failed,
 * so the result is the pattern's own while a page of unclosed tags stays
 * linear.
 */
QRegularExpressionMatch firstMatchAtTags(const QString &page, QLatin1StringView tagName, const QRegularExpression &pattern,
                                         qsizetype from = 0, qsizetype *next = nullptr)
{
    const QString open = QLatin1Char('<') + tagName;
    qsizetype pos = from;
    while (true) {
        const qsizetype start = page.indexOf(open, pos, Qt::CaseInsensitive);
        if (start < 0)
            break;
        // Without a closing bracket in the rest of the page no later tag can be complete either,
        // so the search ends.
        const qsizetype gt = page.indexOf(QLatin1Char('>'), start + open.size());
        if (gt < 0)
            break;
        // Anchoring stops the pattern from scanning ahead on its own; moving from tag to tag is
        // left to this loop.
        QRegularExpressionMatch match =
            pattern.match(page, start, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch()) {
            if (next)
                *next = match.capturedEnd(0);
            return match;
        }
        pos = gt + 1;
    }
    // The value -1 tells a caller that loops over matches that there are no more.
    if (next)
        *next = -1;
    return QRegularExpressionMatch();
}

// Prefers the microdata sku and falls back to the text after "Artikelnummer:". The fallback stops
// at the first space or tag, and the result is empty when neither is found.
QString jtlProductSku(const QString &page)
{
    QRegularExpressionMatch match = patterns().itempropSku.match(page);
    if (!match.hasMatch())
        match = patterns().articleNumber.match(page);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QList<JtlVariationPackage> parseJtlVariationPackages(const QString &page)
{
    QList<JtlVariationPackage> packages;
    SupplierPriceExtraction::MarkupElementScanner options(page, QLatin1StringView("option"), true, kMaxOpenTag,
                                                          kMaxOptionContent);
    SupplierPriceExtraction::MarkupElement option;
    while (options.next(&option)) {
        const QString attributes = option.attributes.toString();
        // Options of other select boxes, such as a sort order, are passed over unless their
        // attributes carry both marks. The word "variation" may also come from inside the
        // data-content value.
        if (!attributes.contains(QLatin1String("data-content"), Qt::CaseInsensitive)
            || (!attributes.contains(QLatin1String("variation"), Qt::CaseInsensitive)
                && !attributes.contains(QLatin1String("eigenschaft"), Qt::CaseInsensitive)))
            continue;
        JtlVariationPackage package;
        const QRegularExpressionMatch value = patterns().value.match(attributes);
        package.value = value.hasMatch() ? value.captured(1).trimmed() : QString();
        QRegularExpressionMatch content = patterns().contentDouble.match(attributes);
        if (!content.hasMatch())
            content = patterns().contentSingle.match(attributes);
        // data-content can hold entity-encoded markup, and the badge pattern needs real tag
        // brackets, so decoding comes before matching. The option's inner text stands in when no
        // quoted data-content value is found.
        const QString text =
            decodeJtlEntities(content.hasMatch() ? content.captured(1) : option.inner.toString()).simplified();
        if (!SupplierPriceExtraction::parsePackSize(text, &package.packAmount, &package.packUnit))
            continue;
        // The marked badge is the surer source of the price; any amount followed by a euro sign or
        // word is the second choice.
        QRegularExpressionMatch price = patterns().badge.match(text);
        if (!price.hasMatch())
            price = patterns().euroAmount.match(text);
        if (!price.hasMatch())
            continue;
        // An amount such as 0,00 fits the pattern but is refused here, so a free placeholder
        // option does not become an offer.
        bool ok = false;
        package.price = parseJtlPriceNumber(price.captured(1), &ok);
        if (!ok)
            continue;
        package.label = QStringLiteral("%1 %2").arg(QString::number(package.packAmount, 'g', 6), package.packUnit);
        packages.append(package);
    }
    return packages;
}

// Reads the price, currency, quantity and unit from one matched block, so values from different
// parts of the page are not mixed. Each early return leaves valid at false.
JtlUnitPriceSpecification parseJtlUnitPriceSpecification(const QString &page)
{
    JtlUnitPriceSpecification priceSpec;
    const QRegularExpressionMatch block = patterns().priceSpec.match(page);
    if (!block.hasMatch())
        return priceSpec;
    const QString text = block.captured(0);
    const QRegularExpressionMatch price = patterns().price.match(text);
    if (!price.hasMatch())
        return priceSpec;
    bool ok = false;
    priceSpec.price = parseJtlPriceNumber(price.captured(1), &ok);
    if (!ok)
        return priceSpec;
    const QRegularExpressionMatch currency = patterns().currency.match(text);
    priceSpec.currency = currency.hasMatch() ? currency.captured(1).trimmed().toUpper() : QString();
    const QRegularExpressionMatch quantity = patterns().quantity.match(text);
    const QRegularExpressionMatch unit = patterns().unitText.match(text);
    if (!quantity.hasMatch() || !unit.hasMatch())
        return priceSpec;
    bool quantityOk = false;
    priceSpec.referenceQuantity =
        quantity.captured(1).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&quantityOk);
    priceSpec.unit = normalizePackUnit(unit.captured(1).trimmed());
    // A quantity above zero is required because the caller divides by it. Units that are neither
    // mass nor volume, such as pieces, do not give a valid unit price.
    priceSpec.valid = quantityOk && priceSpec.referenceQuantity > 0.0 && !priceSpec.unit.isEmpty()
                          && (isMassPackUnit(priceSpec.unit) || isVolumePackUnit(priceSpec.unit));
    return priceSpec;
}

QList<JtlBulkPriceTier> parseJtlBulkPriceTiers(const QString &page)
{
    QList<JtlBulkPriceTier> tiers;
    qsizetype from = 0;
    while (from >= 0) {
        // from is passed by value and also receives the end of the match, so each round starts
        // behind the previous row and the loop moves forward.
        const QRegularExpressionMatch row = firstMatchAtTags(page, QLatin1StringView("tr"), patterns().bulkRow, from, &from);
        if (!row.hasMatch())
            break;
        bool quantityOk = false;
        // The cell must hold a bare number: "3" is read, while a cell with words around the number
        // is skipped and the loop goes on to the next row.
        const double quantity = row.captured(2).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&quantityOk);
        bool priceOk = false;
        const double price = parseJtlPriceNumber(row.captured(3), &priceOk);
        if (quantityOk && quantity > 0.0 && priceOk)
            tiers.append({quantity, price});
    }
    return tiers;
}

// Builds the base offer and the bulk tiers alike. unitPrice is the price of a single unit, so the
// total is amount times unitPrice, and the origin is marked as computed because the page does not
// state that total.
SupplierPriceCandidate makeJtlUnitPriceCandidate(double amount, const QString &unit, double unitPrice,
                                                 const QString &currency, const QString &sku, const QString &name,
                                                 const QString &source, int order, bool isBase)
{
    SupplierPriceCandidate candidate;
    candidate.sourceOrder = order;
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.price = amount * unitPrice;
    // Without a currency in the microdata the candidate keeps its default, so a missing currency
    // is not presented as one the page named.
    if (!currency.isEmpty())
        candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.sku = sku;
    candidate.productCode = sku;
    candidate.productName = name;
    candidate.source = source;
    candidate.confidence = isBase ? 0.9 : 0.85;
    candidate.priceOrigin = SupplierPriceOrigin::Computed;
    candidate.offerKind = SupplierOfferKind::QuantityTier;
    // The tiers share the product's sku; an id of their own keeps candidate
    // selection from taking them for one offer and dropping all but the first.
    const QString amountText = QString::number(amount, 'g', 6);
    // With sku W1, 300 ml gives "W1-300ml"; without a sku it gives "300-ml".
    candidate.id = sku.isEmpty() ? QStringLiteral("%1-%2").arg(amountText, unit)
                                 : QStringLiteral("%1-%2%3").arg(sku, amountText, unit);
    // A base amount of one is labelled "1 kg"; other amounts get a plus sign, as in "300 ml+",
    // since the price holds from that quantity upwards.
    candidate.label = isBase && std::abs(amount - 1.0) < 1e-9
                          ? QStringLiteral("1 %1").arg(unit)
                          : QStringLiteral("%1 %2+").arg(QString::number(amount, 'g', 6), unit);
    return candidate;
}

} // namespace

ShopParseResult parseJtlShopProduct(const QByteArray &body, const QString &sourceName)
{
    using S = SupplierPriceCheckStatus;
    ShopParseResult result;
    const QString page = QString::fromUtf8(body);
    if (page.isEmpty()) {
        result.diagnostic = QStringLiteral("Empty body");
        return result;
    }
    // Checked before any parsing, so that a block page is reported as such and not as a product
    // without prices.
    if (patterns().access.match(page).hasMatch()) {
        result.status = S::AccessVerificationRequired;
        result.diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return result;
    }
    // A heading that does not fit the pattern is passed over and the next one is tried. With none,
    // the name stays empty and the offers are still built.
    const QRegularExpressionMatch heading = firstMatchAtTags(page, QLatin1StringView("h1"), patterns().heading);
    const QString name = heading.hasMatch() ? decodeJtlEntities(heading.captured(1)).simplified() : QString();
    const QString sku = jtlProductSku(page);

    const QList<JtlVariationPackage> packages = parseJtlVariationPackages(page);
    // Stated package prices win: once one is found, the unit price and the bulk rows are not read.
    if (!packages.isEmpty()) {
        for (const JtlVariationPackage &package : packages) {
            SupplierPriceCandidate candidate;
            candidate.id = package.value;
            candidate.label = package.label;
            candidate.productName = name;
            candidate.sku = sku;
            candidate.productCode = sku;
            candidate.price = package.price;
            candidate.packAmount = package.packAmount;
            candidate.packUnit = package.packUnit;
            candidate.packSizeKnown = true;
            candidate.source = sourceName;
            candidate.confidence = 0.9;
            candidate.sourceOrder = int(result.candidates.size());
            candidate.priceOrigin = SupplierPriceOrigin::Stated;
            candidate.offerKind = SupplierOfferKind::DistinctPackage;
            result.candidates.append(candidate);
        }
        result.status = result.candidates.size() == 1 ? S::Ok : S::MultipleVariants;
        result.diagnostic = QStringLiteral("JTL variation packages");
        return result;
    }
    const JtlUnitPriceSpecification priceSpec = parseJtlUnitPriceSpecification(page);
    if (!priceSpec.valid) {
        result.diagnostic = QStringLiteral("No JTL UnitPriceSpecification pack↔price binding");
        return result;
    }
    // The division is covered by the valid check above. A price of 5.00 for 100 ml gives 0.05 per
    // ml, and the factory multiplies back to 5.00.
    result.candidates.append(makeJtlUnitPriceCandidate(
        priceSpec.referenceQuantity, priceSpec.unit, priceSpec.price / priceSpec.referenceQuantity,
        priceSpec.currency, sku, name, sourceName, 0, true));
    const QList<JtlBulkPriceTier> tiers = parseJtlBulkPriceTiers(page);
    // A tier of 3 at 4.50 on a 100 ml reference becomes 300 ml at 0.045 per ml, 13.50 in total.
    // Orders start at 1 because the base offer holds 0.
    for (qsizetype i = 0; i < tiers.size(); ++i)
        result.candidates.append(makeJtlUnitPriceCandidate(
            priceSpec.referenceQuantity * tiers.at(i).quantity, priceSpec.unit,
            tiers.at(i).price / priceSpec.referenceQuantity, priceSpec.currency, sku, name, sourceName,
            int(i + 1), false));
    result.status = result.candidates.size() == 1 ? S::Ok : S::MultipleVariants;
    result.diagnostic = QStringLiteral("JTL microdata unit price (+ bulk tiers if present)");
    return result;
}
