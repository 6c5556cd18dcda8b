/*
 * Turns the HTML of six Hungarian shops into forint price candidates, each pairing a pack size
 * with a price. Every parse decodes the body as UTF-8, stops at an access-check page, picks
 * package text and price text out with regular expressions, and leaves the package text to
 * parsePackSize. Three shops carry their price in JSON-LD and share readJsonLdForintOffer, handing
 * it their own rule for finding the package; the other three read shop-specific markup themselves.
 * Sensation Baits can yield several candidates, the others yield one at most. Failures leave
 * through one helper that empties the candidates and sets the diagnostic. Nothing read from one
 * page is kept for the next; what persists between calls is constant.
 */
#include "prices/adapters/HungarianShopAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/ShopPageChecks.h"
#include "prices/extraction/PackSizes.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

using S = SupplierPriceCheckStatus;

// Capture group numbers are part of the contract here: the parsers fetch group 1, 2 and so on by
// number, so adding a capturing group to a pattern means checking its users. New grouping that is
// not read should be written (?:...), as the existing patterns do.
struct HungarianPatterns
{
    QRegularExpression tag{QStringLiteral("<[^>]+>")};
    QRegularExpression selfClosingTag{QStringLiteral("<[^>]+ />")};
    // The back-reference makes every group use the same separator: "1.234.567" matches,
    // "1.234,567" does not. At least one separated group is required, so "990" is left to
    // plainNumber.
    QRegularExpression groupedThousands{QStringLiteral("^\\d{1,3}(?:([., ])\\d{3})(?:\\1\\d{3})*$")};
    // A point is the only decimal mark accepted. "4.990" fits this pattern as well as
    // groupedThousands, so whoever tries both must try the grouped one first to get 4990 and not
    // 4.99.
    QRegularExpression plainNumber{QStringLiteral("^\\d+(?:\\.\\d+)?$")};
    // Matches the opening tag alone; findElements pairs it with the closing tag.
    QRegularExpression jsonLd{QStringLiteral("(?is)<script[^>]+application/ld\\+json[^>]*>")};
    // Group 1 holds a quoted value, group 2 a bare number, and only one of them is set. The quote
    // directly before the key keeps "lowPrice" out, and the one directly after it keeps
    // "priceCurrency" out.
    QRegularExpression jsonLdPrice{QStringLiteral("\"price\"\\s*:\\s*(?:\"([^\"]{0,40})\"|(\\d[\\d. ]{0,30}))")};
    QRegularExpression jsonLdCurrency{QStringLiteral("\"priceCurrency\"\\s*:\\s*\"([A-Z]{3})\"")};
    QRegularExpression heading{QStringLiteral("(?is)<h1\\b[^>]*>(.*?)</h1>")};
    // Sensation Baits
    QRegularExpression productForm{QStringLiteral(
        "(?is)<form\\b[^>]*(?:class\\s*=\\s*[\"'][^\"']*(?:product|order|cart)[^\"']*[\"']|id\\s*=\\s*[\"'][^\"']*"
        "(?:product|order)[^\"']*[\"'])[^>]*>")};
    // Group 1 is the row number that pairs an option with the input matched by propertyPrice. The
    // value has to be the first attribute of the tag.
    QRegularExpression propertyOption{QStringLiteral("(?is)<option\\s+value\\s*=\\s*[\"'](\\d+)[\"'][^>]*>")};
    // Group 1 is the row number, group 2 the raw price text. The name attribute has to stand
    // before the value attribute within the same tag.
    QRegularExpression propertyPrice{QStringLiteral(
        "(?is)<input[^>]*name\\s*=\\s*[\"']property_price_(\\d+)[\"'][^>]*value\\s*=\\s*[\"']([^\"']+)[\"']")};
    // TTM-Bio
    QRegularExpression wooAmount{QStringLiteral(
        "(?is)<span\\b[^>]*class\\s*=\\s*[\"'][^\"']*woocommerce-Price-amount[^\"']*[\"'][^>]*>.*?<bdi>(.*?)</bdi>")};
    QRegularExpression priceParagraph{
        QStringLiteral("(?is)<p\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"'][^>]*>(.*?)</p>")};
    QRegularExpression forintWord{QStringLiteral("[Ff][Tt]")};
    QRegularExpression currencySigns{QStringLiteral("[€$£]")};
    // S-Carp Product
    QRegularExpression reviewSection{
        QStringLiteral("(?is)<section\\b[^>]*class\\s*=\\s*[\"'][^\"']*ertekeles[^\"']*[\"'][^>]*>")};
    QRegularExpression reviewContent{
        QStringLiteral("(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*ertekeles-tartalom[^\"']*[\"'][^>]*>")};
    // Starts at the id inside the opening tag, so the capture begins after that tag's closing
    // bracket and holds the options up to the end of the select.
    QRegularExpression packageSelector{QStringLiteral("(?is)id\\s*=\\s*[\"']TermekKiszerelesDI[\"'][^>]*>(.*?)</select>")};
    QRegularExpression option{QStringLiteral("(?is)<option\\b([^>]*)>(.*?)</option>")};
    // Demands the start of the attribute text or white space in front, so that an attribute such
    // as data-selected does not mark an option as chosen.
    QRegularExpression selectedAttribute{QStringLiteral("(?i)(?:^|\\s)selected\\b")};
    QRegularExpression packagePrice{QStringLiteral("(?is)id\\s*=\\s*[\"']KiszerelesAr[\"'][^>]*>(.*?)</span>")};
    QRegularExpression forintAbbreviation{QStringLiteral("[Ff][Tt]\\.?")};
    // Carpmania, CarpHunter, ExtremeFishing
    QRegularExpression titlePack{QStringLiteral("(?i)(\\d+(?:[.,]\\d+)?)\\s*(kg|g|gr|gms|gram|ml|l)\\b")};
    // Group 1 is the link target. The href has to follow the attribute that contains is-base, with
    // at most an onclick between them.
    QRegularExpression isBaseLink{QStringLiteral(
        "(?i)is-base[^\"']*[\"'][^\"']*[\"']\\s+(?:onclick[^>]*)?\\s*href\\s*=\\s*[\"']([^\"']+)[\"']")};
    // Sizes in a link have no space before the unit. The underscore and the digit are listed after
    // the unit because both are word characters, so a word boundary alone would miss "1kg_" and
    // "1kg2".
    QRegularExpression linkPack{QStringLiteral("(?i)(\\d+(?:[.,]\\d+)?)(kg|g|gr|ml|l)(?:[-_]|\\d|\\b)")};
    // Takes the same units as titlePack except the full word "gram": the closing word boundary
    // stops "500 gram" from matching as "500 g" or "500 gr".
    QRegularExpression headingPack{QStringLiteral("(?i)(\\d+(?:[.,]\\d+)?)\\s*(kg|g|gr|gms|ml|l)\\b")};
    QRegularExpression parameterTable{
        QStringLiteral("(?is)<table[^>]*class\\s*=\\s*[\"'][^\"']*parameter-table[^\"']*[\"'][^>]*>(.*?)</table>")};
    QRegularExpression row{QStringLiteral("(?is)<tr[^>]*>(.*?)</tr>")};
    QRegularExpression cell{QStringLiteral("(?is)<td[^>]*>(.*?)</td>")};
};

// Gives all parsers one compiled set, so the expressions are not built again for each page. The
// set is const, and matching does not alter it.
const HungarianPatterns &patterns()
{
    static const HungarianPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// The common way out for a failed reading. Clearing here means a status returned through it comes
// with no candidates, whatever had been collected before, and returning the status lets callers
// write it as a single return statement.
SupplierPriceCheckStatus fail(SupplierPriceCandidates &candidates, QString &diagnostic, S status, const QString &text)
{
    candidates.clear();
    diagnostic = text;
    return status;
}

SupplierPriceCheckStatus accessRefused(SupplierPriceCandidates &candidates, QString &diagnostic)
{
    return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
}

/** Tags removed (not spaced), non-breaking spaces made plain, white space simplified. */
QString htmlToPlainText(QString text)
{
    // Entities become spaces before simplified() runs, so that they collapse with their
    // neighbours: "1&nbsp;&nbsp;kg" ends as "1 kg". Since tags leave no space behind, "1<b>kg</b>"
    // ends as "1kg".
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#160;"), QLatin1String(" "));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.remove(patterns().tag);
    return text.simplified();
}

// Writes the price only when it is accepted, so a caller's variable keeps its old value on
// failure. Zero, negative values, infinities and NaN are refused.
bool positive(double value, double *price)
{
    // Written as a negated "greater than" rather than "less than or equal", a form that is true
    // for NaN as well.
    if (!std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

// Adds the currency and its provenance to a shop package. The provenance tells how the forint was
// established: the markup readers pass SymbolDerived, the JSON-LD road passes RetailerExpected.
SupplierPriceCandidate forintCandidate(const QString &source, double amount, const QString &unit, double price,
                                       CurrencyProvenance provenance)
{
    SupplierPriceCandidate candidate = shopPackageCandidate(source, amount, unit, price, QStringLiteral("HUF"));
    candidate.currencyProvenance = provenance;
    return candidate;
}

/** Sensation Baits' property price: "4.990", "3.990|1" (the part before the bar), "12 990 Ft". */
bool readPropertyPrice(QString text, double *price)
{
    text = text.trimmed();
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    // What follows the bar has to go before the digits are gathered, or "3.990|1" would become
    // 39901.
    if (bar >= 0)
        text = text.left(bar).trimmed();
    QString digits;
    // Keeps the digits and drops everything else, so "4.990" gives 4990 and "12 990 Ft" gives
    // 12990. The limit of 128 is there because isDigit() also accepts digits of other scripts.
    for (const QChar c : std::as_const(text)) {
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && positive(value, price);
}

// Returns the whole text of the last match, trimmed, or an empty string when there is none. Taking
// the last one means "Mix 500 g 1 kg" gives "1 kg".
QString lastMatch(const QRegularExpression &pattern, const QString &text, bool skipBeforeSlash = false)
{
    QString last;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // With the flag set, a size directly followed by a slash is passed over, because it is
        // half of a rate: in "Pellet 5 kg 20 g/kg" the "20 g" is skipped and "5 kg" remains. At
        // the end of the text mid() gives an empty string, so a size standing last is kept.
        if (skipBeforeSlash && text.mid(match.capturedEnd(0), 1) == QLatin1String("/"))
            continue;
        last = match.captured(0).trimmed();
    }
    return last;
}

// Looks through the first parameter table for the row whose first cell names the package and
// returns the plain text of its second cell. An empty result covers a page without the table, a
// table without such a row and a row with no value; the caller reports them alike.
QString kiszerelesFromParameterTable(const QString &page)
{
    const HungarianPatterns &p = patterns();
    const QRegularExpressionMatch table = p.parameterTable.match(page);
    if (!table.hasMatch())
        return QString();
    QRegularExpressionMatchIterator rows = p.row.globalMatch(table.captured(1));
    while (rows.hasNext()) {
        QRegularExpressionMatchIterator cells = p.cell.globalMatch(rows.next().captured(1));
        // Label and value come from the same iterator, so these two lines must stay in this order.
        // A row with fewer than two td cells gives empty strings, not a failure.
        const QString label = cells.hasNext() ? htmlToPlainText(cells.next().captured(1)) : QString();
        const QString value = cells.hasNext() ? htmlToPlainText(cells.next().captured(1)) : QString();
        // The prefix stops before the accented letter, so "Kiszerelés" and "Kiszereles" both
        // match. The first such row decides, even when its value is empty.
        if (label.toLower().startsWith(QLatin1String("kiszere")))
            return value;
    }
    return QString();
}

/** How one of the shops that price in JSON-LD and name the package elsewhere words its reading. */
struct JsonLdForintShop
{
    /** The start of every diagnostic. */
    QString name;
    /** The offer's source. */
    QString source;
    /** After `name` when the shop's own rule finds no package. */
    QString packageMissing;
    /** After `name`, before the package text, when that text holds no pack size. */
    QString packageUnreadable;
    /** After `name` on success. */
    QString read;
};

/**
 * The road the UNAS and ShopRenter shops share: the JSON-LD price in forint,
 * the package that the shop's own rule reads from the page, one offer.
 */
SupplierPriceCheckStatus readJsonLdForintOffer(const QByteArray &body, const JsonLdForintShop &shop,
                                               const std::function<QString(const QString &page)> &packageText,
                                               SupplierPriceCandidates &candidates, QString &diagnostic)
{
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    // Checked before any extraction, so that a page asking for verification is reported as such
    // and not as a page without a price.
    if (isAccessVerificationPage(page))
        return accessRefused(candidates, diagnostic);
    double price = 0.0;
    QString currency;
    if (!extractJsonLdPrice(page, &price, &currency))
        return fail(candidates, diagnostic, S::EvidenceRequired, shop.name + QLatin1String(": no JSON-LD price found"));
    // The currency is judged before the package is looked for: a page priced in EUR reports
    // UnsupportedCurrency even if its package could not be found either.
    if (currency != QLatin1String("HUF"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency,
                    shop.name + QLatin1String(": unsupported currency: ") + currency);
    // The shop's own rule runs here, on the undecorated page text. It signals "not found" with an
    // empty string; text that is found but holds no size gets the other diagnostic, which quotes
    // that text.
    const QString packText = packageText(page);
    if (packText.isEmpty())
        return fail(candidates, diagnostic, S::MissingPackSize, shop.name + shop.packageMissing);
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(packText, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize, shop.name + shop.packageUnreadable + packText);
    candidates.append(forintCandidate(shop.source, amount, unit, price, CurrencyProvenance::RetailerExpected));
    diagnostic = shop.name + shop.read;
    return S::Ok;
}

} // namespace

// Reads one forint amount out of a text that may have words or signs around it. "Ft 12 990,-" is
// cut to "12 990" and gives 12990, while "3 990 - 5 990 Ft" is cut to "3 990 - 5 990", which is no
// single number, and is refused. The price is written on success only.
bool readForintAmount(const QString &text, double *price)
{
    if (!price)
        return false;
    const HungarianPatterns &p = patterns();
    QString value = text.trimmed();
    value.replace(QChar(0x00A0), QLatin1Char(' '));
    // Currency words and signs around the number are not part of it; what lies between the
    // first and the last digit must read as one whole number, or it is no price.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i).isDigit() && value.at(i).unicode() < 128) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;
    // Cuts from the first ASCII digit to the last, both included. Everything between them stays,
    // so a second number or a stray word inside makes the patterns below fail.
    const QString number = value.mid(first, last - first + 1);
    // Has to come before the plain-number test, since "4.990" satisfies both and means 4990 here.
    // Once the pattern has matched, only digits and one kind of separator are present, so the
    // conversion needs no check of its own.
    if (p.groupedThousands.match(number).hasMatch()) {
        QString digits = number;
        digits.remove(QLatin1Char('.')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        return positive(digits.toDouble(), price);
    }
    // Reached by ungrouped numbers such as "990" or "4990.5". A decimal comma is not accepted:
    // "1,5" fits neither pattern and is refused.
    if (!p.plainNumber.match(number).hasMatch())
        return false;
    bool ok = false;
    const double read = number.toDouble(&ok);
    return ok && positive(read, price);
}

// Returns the first price found in a JSON-LD block that also names a currency, together with that
// currency. Any three-letter code is passed back, so judging it is the caller's task. Both outputs
// are written together on success and stay untouched on failure, and neither pointer is tested for
// null.
bool extractJsonLdPrice(const QString &page, double *price, QString *currency)
{
    const HungarianPatterns &p = patterns();
    for (const PageElement &element : findElements(page, p.jsonLd, QLatin1String("</script>"))) {
        const QString block = elementContent(page, element).trimmed();
        // Price and currency must come from the same block, and the first of each is used. A block
        // lacking either one is passed over and the search goes on with the next.
        const QRegularExpressionMatch priceMatch = p.jsonLdPrice.match(block);
        const QRegularExpressionMatch currencyMatch = p.jsonLdCurrency.match(block);
        if (!priceMatch.hasMatch() || !currencyMatch.hasMatch())
            continue;
        // The value is read whole: a grouped forint amount, or one plain number.
        const QString value = (priceMatch.hasCaptured(1) ? priceMatch.captured(1) : priceMatch.captured(2)).trimmed();
        double read = 0.0;
        // This test is stricter than readForintAmount, which ignores words around the number:
        // "from 4990" would pass there but is refused here. A value refused here does not end the
        // search.
        if (p.groupedThousands.match(value).hasMatch() || p.plainNumber.match(value).hasMatch()) {
            if (readForintAmount(value, &read)) {
                *price = read;
                *currency = currencyMatch.captured(1).toUpper();
                return true;
            }
        }
    }
    return false;
}

// The strings in the list go to the base class along with the shop's name and identifier; parse()
// does not consult them.
SensationBaitsPriceAdapter::SensationBaitsPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Sensation Baits"), Shop::SensationBaits,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("dot_thousands_huf"),
                          QStringLiteral("multi_package_property_rows"),
                          QStringLiteral("headline_price_not_propagated"),
                          QStringLiteral("inconsistent_unit_price_ignored"), QStringLiteral("shipping_table_ignored"),
                          QStringLiteral("dosage_ignored"), QStringLiteral("supplier_brand_own")})
{
}

// Joins two sets of elements by row number: option 3 with the text "1 kg" and the input
// property_price_3 with the value "4.990" make one candidate of 1 kg at 4990 forint. An option
// without a readable price, or a price without an option, yields nothing.
SupplierPriceCheckStatus SensationBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                           QString &diagnostic) const
{
    candidates.clear();
    const HungarianPatterns &p = patterns();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return accessRefused(candidates, diagnostic);
    QString scope = page;
    // Narrows the search to the first product form, so that numbered options and inputs elsewhere
    // on the page cannot enter the join.
    const PageElement form = firstElement(page, p.productForm, QLatin1String("</form>"));
    if (form.opening.hasMatch()) {
        scope = page.mid(form.opening.capturedStart(0), form.end - form.opening.capturedStart(0));
    } else {
        // The courier section lists delivery options, not packages.
        const qsizetype courier = page.indexOf(QStringLiteral("Futárszolgálattal"));
        if (courier > 0)
            scope = page.left(courier);
    }
    // The map is keyed by row number, so the later walk goes in ascending number and not in page
    // order. When a number occurs twice, the later option replaces the earlier one.
    QMap<int, QString> optionTexts;
    for (const PageElement &option : findElements(scope, p.propertyOption, QLatin1String("</option>"))) {
        bool ok = false;
        const int row = option.opening.captured(1).toInt(&ok);
        // The pattern guarantees digits, but a number too large for an int still fails to convert;
        // such a row is left out.
        if (!ok)
            continue;
        QString text = scope.mid(option.opening.capturedEnd(0), option.contentEnd - option.opening.capturedEnd(0));
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        text.replace(QLatin1String("&#160;"), QLatin1String(" "));
        text.replace(QChar(0x00A0), QLatin1Char(' '));
        text.remove(p.selfClosingTag);
        text.remove(p.tag);
        optionTexts.insert(row, text.simplified());
    }
    QMap<int, double> prices;
    QRegularExpressionMatchIterator inputs = p.propertyPrice.globalMatch(scope);
    while (inputs.hasNext()) {
        const QRegularExpressionMatch match = inputs.next();
        bool ok = false;
        const int row = match.captured(1).toInt(&ok);
        double price = 0.0;
        if (ok && readPropertyPrice(match.captured(2), &price))
            prices.insert(row, price);
    }
    const QString name = QStringLiteral("SensationBaitsAdapter");
    // Tells two failures apart: no option met a price at all, or some did but none of their texts
    // held a pack size.
    bool anyRow = false;
    // Candidates are gathered here and handed over only after both failure checks.
    SupplierPriceCandidates read;
    for (auto it = optionTexts.cbegin(); it != optionTexts.cend(); ++it) {
        if (!prices.contains(it.key()))
            continue;
        anyRow = true;
        double amount = 0.0;
        QString unit;
        if (!SupplierPriceExtraction::parsePackSize(it.value(), &amount, &unit))
            continue;
        SupplierPriceCandidate candidate = forintCandidate(QStringLiteral("SensationBaitsPriceAdapter"), amount, unit,
                                                           prices.value(it.key()), CurrencyProvenance::SymbolDerived);
        candidate.confidence = 0.92;
        // Taken before the append, so the values run 0, 1, 2 without gaps even when rows in
        // between were skipped for lack of a pack size.
        candidate.sourceOrder = int(read.size());
        read.append(candidate);
    }
    if (!anyRow)
        return fail(candidates, diagnostic, S::EvidenceRequired, name + QLatin1String(": no property_price rows found"));
    if (read.isEmpty())
        return fail(candidates, diagnostic, S::MissingPackSize,
                    name + QLatin1String(": property rows found but pack size not parseable"));
    candidates = std::move(read);
    diagnostic = name + QLatin1String(": direct package-price rows (HUF dot-thousands)");
    // Several packages are a successful reading too, but get a status of their own; a single one
    // gives Ok.
    return candidates.size() > 1 ? S::MultipleVariants : S::Ok;
}

TtmBioPriceAdapter::TtmBioPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("TTM-Bio"), Shop::TtmBio,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("comma_thousands_huf"),
                          QStringLiteral("woocommerce"), QStringLiteral("title_package"),
                          QStringLiteral("unit_price_ignored_for_package"),
                          QStringLiteral("liquid_volume_package_preserved"),
                          QStringLiteral("inconsistent_ft_per_kg_ignored"), QStringLiteral("sku_ignored"),
                          QStringLiteral("availability"), QStringLiteral("dosage_ignored")})
{
}

// The package comes from the h1 title and the price from a separate element, so the result rests
// on the page showing one product with one package. The title is read first, which means a page
// lacking both title and price is reported for its title.
SupplierPriceCheckStatus TtmBioPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                   QString &diagnostic) const
{
    candidates.clear();
    const HungarianPatterns &p = patterns();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return accessRefused(candidates, diagnostic);
    // The comma may arrive as an entity: "12&#44;990&nbsp;Ft" becomes "12,990 Ft", which
    // readForintAmount can then take as grouped thousands.
    const auto clean = [](QString text) {
        text.replace(QLatin1String("&#44;"), QLatin1String(","));
        return htmlToPlainText(text);
    };
    const auto readPrice = [&](const QRegularExpressionMatch &match, double *price) {
        if (!match.hasMatch())
            return false;
        QString text = clean(match.captured(1));
        text.remove(p.forintWord);
        text.remove(p.currencySigns);
        return readForintAmount(text, price);
    };
    const QString name = QStringLiteral("TtmBioAdapter");
    // Without a match captured(1) is an empty string, so a missing heading and an empty one end in
    // the same failure below.
    const QString title = clean(p.heading.match(page).captured(1));
    if (title.isEmpty())
        return fail(candidates, diagnostic, S::EvidenceRequired, name + QLatin1String(": no h1 product title"));
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(title, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize, name + QLatin1String(": no pack size in product title"));
    double price = 0.0;
    // The price paragraph is tried when the first amount element is absent or cannot be read. If
    // that paragraph shows two prices, as in "5,990 Ft 4,990 Ft", the text is no single number and
    // the page fails instead of one being picked.
    if (!readPrice(p.wooAmount.match(page), &price) && !readPrice(p.priceParagraph.match(page), &price))
        return fail(candidates, diagnostic, S::EvidenceRequired, name + QLatin1String(": no WooCommerce price element"));
    SupplierPriceCandidate candidate =
        forintCandidate(QStringLiteral("TtmBioPriceAdapter"), amount, unit, price, CurrencyProvenance::SymbolDerived);
    // The out-of-stock words are looked for first, so a page containing both kinds counts as sold
    // out. With neither, the availability set by shopPackageCandidate stays.
    if (page.contains(QLatin1String("out-of-stock"), Qt::CaseInsensitive)
        || page.contains(QLatin1String("Elfogyott"), Qt::CaseInsensitive))
        candidate.availability = QStringLiteral("OutOfStock");
    else if (page.contains(QLatin1String("in-stock"), Qt::CaseInsensitive))
        candidate.availability = QStringLiteral("InStock");
    // Follows from the availability text, so it must come after the tests above. Any value other
    // than OutOfStock, including none, leaves the pack available.
    candidate.available = candidate.availability != QLatin1String("OutOfStock");
    candidates.append(candidate);
    diagnostic = name + QLatin1String(": title-package + WooCommerce HUF price");
    return S::Ok;
}

SCarpProductPriceAdapter::SCarpProductPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("S-Carp Product"), Shop::SCarpProduct,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("space_thousands_huf"),
                          QStringLiteral("kiszereles_package_selector"), QStringLiteral("cart_quantity_ignored"),
                          QStringLiteral("review_content_excluded"), QStringLiteral("dosage_ignored"),
                          QStringLiteral("supplier_not_brand")})
{
}

// Yields one candidate even when the selector lists several packages, because the page carries a
// single price and that price belongs to the chosen option.
SupplierPriceCheckStatus SCarpProductPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    candidates.clear();
    const HungarianPatterns &p = patterns();
    QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return accessRefused(candidates, diagnostic);
    // Reviews mention other packages and prices.
    page = removeElements(removeElements(page, p.reviewSection, QLatin1String("</section>")), p.reviewContent,
                          QLatin1String("</div>"));
    const QString name = QStringLiteral("SCarpProductAdapter");
    const QRegularExpressionMatch selector = p.packageSelector.match(page);
    QString packageText;
    if (selector.hasMatch()) {
        // The shown price is the selected package's; the first option only when none is marked.
        QRegularExpressionMatchIterator options = p.option.globalMatch(selector.captured(1));
        // A default-built match reports no match, which is how the loop recognises that no option
        // has been taken yet.
        QRegularExpressionMatch chosen;
        while (options.hasNext()) {
            const QRegularExpressionMatch option = options.next();
            if (!chosen.hasMatch())
                chosen = option;
            // A marked option replaces the provisional first one and ends the search: with "1 kg"
            // followed by a selected "5 kg", the result is "5 kg".
            if (p.selectedAttribute.match(option.captured(1)).hasMatch()) {
                chosen = option;
                break;
            }
        }
        if (chosen.hasMatch())
            packageText = htmlToPlainText(chosen.captured(2));
    }
    // Covers a missing selector, a selector without options and a chosen option without text. The
    // message uses QStringLiteral because the accented letter would be garbled if its UTF-8 bytes
    // were read as Latin-1.
    if (packageText.isEmpty())
        return fail(candidates, diagnostic, S::EvidenceRequired, name + QStringLiteral(": no Kiszerelés selector found"));
    double amount = 0.0;
    QString unit;
    if (!SupplierPriceExtraction::parsePackSize(packageText, &amount, &unit))
        return fail(candidates, diagnostic, S::MissingPackSize,
                    name + QStringLiteral(": pack size not parseable from Kiszerelés option"));
    const QRegularExpressionMatch priceMatch = p.packagePrice.match(page);
    double price = 0.0;
    bool priced = false;
    if (priceMatch.hasMatch()) {
        QString text = htmlToPlainText(priceMatch.captured(1));
        text.remove(p.forintAbbreviation);
        QString digits;
        // Joins the digits across any thousands separator, so "12 990 Ft" gives 12990. With no
        // digits the conversion below fails and the page is reported as having no price.
        for (const QChar c : text.trimmed()) {
            if (c.isDigit() && c.unicode() < 128)
                digits.append(c);
        }
        bool ok = false;
        const double value = digits.toDouble(&ok);
        priced = ok && positive(value, &price);
    }
    if (!priced)
        return fail(candidates, diagnostic, S::EvidenceRequired, name + QLatin1String(": no KiszerelesAr price found"));
    candidates.append(forintCandidate(QStringLiteral("SCarpProductPriceAdapter"), amount, unit, price,
                                      CurrencyProvenance::SymbolDerived));
    diagnostic = name + QStringLiteral(": Kiszerelés selector + KiszerelesAr HUF price");
    return S::Ok;
}

CarpmaniaHuPriceAdapter::CarpmaniaHuPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Carpmania Sport"), Shop::CarpmaniaHu,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("dot_thousands_huf"),
                          QStringLiteral("comma_thousands_huf"), QStringLiteral("space_thousands_huf"),
                          QStringLiteral("unas_platform"), QStringLiteral("jsonld_price"),
                          QStringLiteral("is_base_current_package"), QStringLiteral("title_package_extraction"),
                          QStringLiteral("shipping_fee_excluded"), QStringLiteral("unit_price_helper_excluded"),
                          QStringLiteral("installment_metadata_excluded"), QStringLiteral("warehouse_states_excluded"),
                          QStringLiteral("delivery_days_excluded"), QStringLiteral("dosage_excluded"),
                          QStringLiteral("supplier_not_brand")})
{
}

SupplierPriceCheckStatus CarpmaniaHuPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                        QString &diagnostic) const
{
    // The strings fill the fields of JsonLdForintShop by position: name, source, package missing,
    // package unreadable, read. All five have the same type, so a swapped pair would compile and
    // only show up in the diagnostics.
    static const JsonLdForintShop shop{QStringLiteral("CarpmaniaHuAdapter"), QStringLiteral("CarpmaniaHuPriceAdapter"),
                                       QStringLiteral(": current package not deterministic"),
                                       QStringLiteral(": pack size not parseable from: "),
                                       QStringLiteral(": JSON-LD HUF price + title/is-base package")};
    // The heading's package first, else the last size in the current-package link.
    const auto packageText = [](const QString &page) {
        const HungarianPatterns &p = patterns();
        QString packText;
        const QRegularExpressionMatch heading = p.heading.match(page);
        if (heading.hasMatch())
            packText = lastMatch(p.titlePack, htmlToPlainText(heading.captured(1)));
        // The link is a fallback for a heading that is absent or names no size; a size in the
        // heading wins even if the link says otherwise.
        if (packText.isEmpty()) {
            const QRegularExpressionMatch link = p.isBaseLink.match(page);
            if (link.hasMatch()) {
                // Each size overwrites the one before, so a link ending in "500g-1kg" gives "1kg".
                // The text is rebuilt from the two groups because the whole match may include the
                // dash, underscore or digit after the unit.
                QRegularExpressionMatchIterator sizes = p.linkPack.globalMatch(link.captured(1).toLower());
                while (sizes.hasNext()) {
                    const QRegularExpressionMatch size = sizes.next();
                    packText = size.captured(1) + size.captured(2);
                }
            }
        }
        return packText;
    };
    return readJsonLdForintOffer(body, shop, packageText, candidates, diagnostic);
}

CarpHunterHuPriceAdapter::CarpHunterHuPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("CarpHunter"), Shop::CarpHunterHu,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("dot_thousands_huf"),
                          QStringLiteral("comma_thousands_huf"), QStringLiteral("space_thousands_huf"),
                          QStringLiteral("unas_platform"), QStringLiteral("jsonld_price"),
                          QStringLiteral("h1_title_current_package"), QStringLiteral("url_slug_not_authoritative"),
                          QStringLiteral("unit_price_helper_excluded"), QStringLiteral("loyalty_points_excluded"),
                          QStringLiteral("product_code_excluded"), QStringLiteral("sibling_weight_selector_excluded"),
                          QStringLiteral("dosage_excluded"), QStringLiteral("supplier_not_brand")})
{
}

// The heading is the only source for the package here: if it names no size, the result is
// MissingPackSize and no link is tried.
SupplierPriceCheckStatus CarpHunterHuPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    static const JsonLdForintShop shop{
        QStringLiteral("CarpHunterHuAdapter"), QStringLiteral("CarpHunterHuPriceAdapter"),
        QStringLiteral(": current package not deterministic from h1"),
        QStringLiteral(": pack size not parseable from: "), QStringLiteral(": JSON-LD HUF price + h1 title package")};
    const auto packageText = [](const QString &page) {
        const HungarianPatterns &p = patterns();
        const QRegularExpressionMatch heading = p.heading.match(page);
        // Passing true skips sizes that belong to a rate such as "20 g/kg", so a dosage in the
        // heading is not taken for the package.
        return heading.hasMatch() ? lastMatch(p.headingPack, htmlToPlainText(heading.captured(1)), true) : QString();
    };
    return readJsonLdForintOffer(body, shop, packageText, candidates, diagnostic);
}

ExtremeFishingHuPriceAdapter::ExtremeFishingHuPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("ExtremeFishing"), Shop::ExtremeFishingHu,
                         {QStringLiteral("huf"), QStringLiteral("ft_symbol"), QStringLiteral("dot_thousands_huf"),
                          QStringLiteral("shoprenter_platform"), QStringLiteral("jsonld_price"),
                          QStringLiteral("parameter_table_kiszereles"), QStringLiteral("izvilag_excluded"),
                          QStringLiteral("shipping_fee_excluded"), QStringLiteral("free_shipping_threshold_excluded"),
                          QStringLiteral("sku_cikkszam_excluded"), QStringLiteral("erdeklodjon_availability_unknown"),
                          QStringLiteral("nem_kaphato_out_of_stock"), QStringLiteral("kifutas_date_excluded"),
                          QStringLiteral("delivery_days_excluded"), QStringLiteral("dosage_excluded"),
                          QStringLiteral("supplier_not_brand")})
{
}

SupplierPriceCheckStatus ExtremeFishingHuPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                             QString &diagnostic) const
{
    static const JsonLdForintShop shop{QStringLiteral("ExtremeFishingHuAdapter"),
                                       QStringLiteral("ExtremeFishingHuPriceAdapter"),
                                       QStringLiteral(": no Kiszerelés in Paraméterek table"),
                                       QStringLiteral(": pack size not parseable from Kiszerelés: "),
                                       QStringLiteral(": JSON-LD HUF price + Paraméterek Kiszerelés")};
    // Gives exactly one candidate when the status is Ok, which is what allows the calls to first()
    // further down. On any other status the list is empty, so the early return must stay ahead of
    // them.
    const S status = readJsonLdForintOffer(body, shop, kiszerelesFromParameterTable, candidates, diagnostic);
    if (status != S::Ok)
        return status;
    const QString page = QString::fromUtf8(body);
    QString stock;
    // The search text stops before the accented last letter, so it finds "Nem kapható" in either
    // spelling. It is tested first and therefore wins when the page also contains the inquiry
    // wording.
    if (page.contains(QLatin1String("NEM KAPHAT"), Qt::CaseInsensitive))
        stock = QStringLiteral("OutOfStock");
    else if (page.contains(QStringLiteral("Érdeklődjön"), Qt::CaseInsensitive)
             || page.contains(QLatin1String("Erdeklodjon"), Qt::CaseInsensitive))
        stock = QStringLiteral("Unknown");
    // The stock words lower how sure the reading is; "not obtainable" is a pack nobody can order.
    if (!stock.isEmpty()) {
        // Both stock wordings lower the confidence and are noted in the diagnostic, but the status
        // remains Ok because price and package were still read.
        candidates.first().confidence = 0.75;
        diagnostic += QStringLiteral(" [availability=%1]").arg(stock);
    }
    // Only the firm "not obtainable" changes the candidate's availability fields. The "Unknown"
    // case leaves them as they were built and shows in the confidence and the diagnostic alone.
    if (stock == QLatin1String("OutOfStock")) {
        candidates.first().availability = stock;
        candidates.first().available = false;
    }
    return S::Ok;
}
