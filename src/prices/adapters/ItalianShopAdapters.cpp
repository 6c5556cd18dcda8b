/*
 * Reads product pages of three Italian shops and turns their package rows into price candidates,
 * using regular expressions on the HTML text. Each parse refuses access-check pages and foreign
 * currencies, finds the shop's own table or list, and takes pack size and price from the same row,
 * so a price is not paired with another row's package. Rows that lack either are skipped, and one
 * good row is enough for success. Candidates gather in a local list and reach the caller only
 * through succeed, while fail empties the output. The patterns are compiled once per shop and only
 * read afterwards.
 */
#include "prices/adapters/ItalianShopAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/ShopPageChecks.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>


namespace {

using S = SupplierPriceCheckStatus;

// Each name is the source passed to shopPackageCandidate and also begins the shop's diagnostics,
// except the one for access checks.
const QString kPagliarini = QStringLiteral("PagliariniFishingPriceAdapter");
const QString kPreZoo = QStringLiteral("PreZooPriceAdapter");
const QString kLaMincio = QStringLiteral("LaMincioPriceAdapter");

struct PagliariniPatterns
{
    // A block counts as related when its class or id contains one of these words anywhere, so
    // "related" also catches "related-products".
    QRegularExpression related{QStringLiteral(
        "(?is)<(?:section|div|article)\\b[^>]*(?:class|id)\\s*=\\s*[\"'][^\"']*(?:product-miniature|"
        "js-product-miniature|featured-products|related|accessories)[^\"']*[\"'][^>]*>")};
    // A related block ends at the first closing tag of any of the three kinds, not at its own.
    QRegularExpression relatedEnd{QStringLiteral("(?i)</(?:section|div|article)>")};
    // The cell is recognised by its class or by its data-label. Group 1 is the inner HTML, so it
    // has to be converted to text before it is used.
    QRegularExpression referenceCell{QStringLiteral(
        "(?is)<td\\b[^>]*(?:class|data-label)\\s*=\\s*[\"'][^\"']*(?:ctd_reference|Codice SKU)[^\"']*[\"'][^>]*>(.*?)</td>")};
    QRegularExpression variantCell{QStringLiteral(
        "(?is)<td\\b[^>]*(?:class|data-label)\\s*=\\s*[\"'][^\"']*(?:ctd_cname|Variante)[^\"']*[\"'][^>]*>(.*?)</td>")};
    QRegularExpression priceCell{
        QStringLiteral("(?is)<td\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bctd_price\\b[^\"']*[\"'][^>]*>(.*?)</td>")};
    // Finds data-text only when it follows class inside the same tag. The value is read as it
    // stands, without HTML conversion.
    QRegularExpression priceDataText{QStringLiteral(
        "(?is)<td\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bctd_price\\b[^\"']*[\"'][^>]*data-text\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    // No closing brace may stand between the start of the brand object and its name, so the name
    // of a later object is not taken. A brand written as a bare string does not match.
    QRegularExpression brand{QStringLiteral("(?is)\"brand\"\\s*:\\s*\\{[^}]{0,200}\"name\"\\s*:\\s*\"([^\"]{1,80})\"")};
    QRegularExpression row{QStringLiteral("(?is)<tr\\b[^>]*>.*?</tr>")};
    // The lookbehind keeps "10 pezzi" from matching as "0 pezzi", which would mark a stocked row
    // as sold out.
    QRegularExpression zeroPieces{QStringLiteral("(?i)(?<![0-9])0 pezzi")};
};

const PagliariniPatterns &pagliarini()
{
    static const PagliariniPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

struct PreZooPatterns
{
    // Group 1 is the HTML of the title, group 2 that of the price list. The h3 must come directly
    // after the opening title div, and the list ends at the first closing div.
    QRegularExpression block{QStringLiteral(
        "(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct-title\\b[^\"']*[\"'][^>]*>\\s*<h3[^>]*>(.*?)</h3>.*?"
        "<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct-price\\b[^\"']*[\"'][^>]*>(.*?)</div>")};
    QRegularExpression perKilo{QStringLiteral("(?i)\\bal\\s+kg\\b")};
    QRegularExpression confPackage{QStringLiteral("(?i)\\bCONF\\.?\\s*(\\d+(?:[.,]\\d+)?)\\s*(KG|GR|G|ML|L)\\b")};
    QRegularExpression kgPackage{QStringLiteral("(?i)\\bKG\\s+(\\d+(?:[.,]\\d+)?)\\b")};
    // Group 1 is filled when the euro sign stands before the number, group 2 when it stands after;
    // one match fills only one of them.
    QRegularExpression euroPrice{QStringLiteral("(?i)(?:€|&euro;)\\s*(\\d+(?:[.,]\\d+)?)|(\\d+(?:[.,]\\d+)?)\\s*(?:€|&euro;)")};
    QRegularExpression entry{QStringLiteral("(?is)<li\\b[^>]*>(.*?)</li>")};
};

const PreZooPatterns &preZoo()
{
    static const PreZooPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

struct LaMincioPatterns
{
    // The table has to open within 400 characters of its caption, so a table much further down the
    // page is not taken for the model list.
    QRegularExpression table{QStringLiteral("(?is)Lista dei modelli.{0,400}<table\\b[^>]*>(.*?)</table>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression row{QStringLiteral("(?is)<tr\\b[^>]*>(.*?)</tr>")};
    QRegularExpression cell{QStringLiteral("(?is)<td\\b[^>]*data-label\\s*=\\s*[\"']([^\"']+)[\"'][^>]*>(.*?)</td>")};
};

const LaMincioPatterns &laMincio()
{
    static const LaMincioPatterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Returns the status it was given, so a parse can set the diagnostic, drop the candidates and
// leave in one statement.
SupplierPriceCheckStatus fail(SupplierPriceCandidates &candidates, QString &diagnostic, S status, const QString &text)
{
    candidates.clear();
    diagnostic = text;
    return status;
}

// Callers must pass at least one candidate: the status only tells one from any other count, so an
// empty list would come back as MultipleVariants.
SupplierPriceCheckStatus succeed(SupplierPriceCandidates &candidates, QString &diagnostic, SupplierPriceCandidates read,
                                 const QString &text)
{
    candidates = std::move(read);
    diagnostic = text;
    return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
}

/** A price number as these shops print it: a comma is the decimal mark; "1.250,00" reads as nothing. */
bool readCommaPrice(QString text, double *price)
{
    // Trimming handles the ends; the replacement then turns no-break spaces inside the text into
    // plain ones before the number is parsed.
    text = text.trimmed();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return parsePlainPriceNumber(text, price);
}

// Succeeds only when the variant cell gives a pack size and the row gives a price; a missing
// reference just leaves the SKU empty. The amount and unit are read before the price, so the
// outputs count only when the result is true.
bool readCombinationRow(const QString &row, QString *sku, double *amount, QString *unit, double *price)
{
    const PagliariniPatterns &p = pagliarini();
    const QRegularExpressionMatch reference = p.referenceCell.match(row);
    const QRegularExpressionMatch variant = p.variantCell.match(row);
    if (!variant.hasMatch()
        || !SupplierPriceExtraction::parsePackSize(htmlFragmentToTextEuro(variant.captured(1)), amount, unit))
        return false;
    const QRegularExpressionMatch priceCell = p.priceCell.match(row);
    // The visible text of the price cell comes first. Its data-text attribute is the fallback when
    // the cell is missing or its text does not parse.
    if (!(priceCell.hasMatch() && parsePlainPriceNumber(htmlFragmentToTextEuro(priceCell.captured(1)), price))) {
        const QRegularExpressionMatch dataText = p.priceDataText.match(row);
        if (!dataText.hasMatch() || !parsePlainPriceNumber(dataText.captured(1), price))
            return false;
    }
    *sku = reference.hasMatch() ? htmlFragmentToTextEuro(reference.captured(1)) : QString();
    return true;
}

// The title is already plain text, but the price list stays raw HTML because parse still has to
// split it into its li entries.
struct ProductBlock
{
    QString title;
    QString priceList;
};

QList<ProductBlock> readProductBlocks(const QString &html)
{
    QList<ProductBlock> blocks;
    QRegularExpressionMatchIterator matches = preZoo().block.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString title = htmlFragmentToTextEuro(match.captured(1));
        // Blocks with an empty title are left out here, so they do not count when parse checks
        // that the page holds exactly one product.
        if (!title.isEmpty())
            blocks.append({title, match.captured(2)});
    }
    return blocks;
}

// Reads one list entry as a fixed package with its price. Wording for loose, on-request or ranged
// goods rules the entry out even if a size and a price can be found in it. "CONF. 5 KG € 18,00"
// gives the package text "5 KG" and the price text "18,00".
bool readCommercialTier(const QString &text, double *amount, QString *unit, double *price)
{
    const PreZooPatterns &p = preZoo();
    const QString lower = text.toLower();
    if (p.perKilo.match(lower).hasMatch() || lower.contains(QLatin1String("da consultare"))
        || lower.contains(QLatin1String("non disponibile")) || lower.contains(QLatin1String("a partire da"))
        || lower.contains(QLatin1String("fino a")))
        return false;
    QString packageText;
    // CONF has to be tried before the form with the unit in front. In "CONF. 5 KG 18,00 €" the
    // second pattern would match "KG 18,00" and take the price for a weight of 18 kg.
    const QRegularExpressionMatch conf = p.confPackage.match(text);
    if (conf.hasMatch()) {
        packageText = conf.captured(1) + QLatin1Char(' ') + conf.captured(2);
    } else {
        const QRegularExpressionMatch kg = p.kgPackage.match(text);
        if (!kg.hasMatch())
            return false;
        // The unit stands before the number in this form, so "KG 5" is turned round to "5 kg" for
        // parsePackSize.
        packageText = kg.captured(1) + QLatin1String(" kg");
    }
    if (!SupplierPriceExtraction::parsePackSize(packageText, amount, unit))
        return false;
    const QRegularExpressionMatch euro = p.euroPrice.match(text);
    if (!euro.hasMatch())
        return false;
    return readCommaPrice(euro.captured(1).isEmpty() ? euro.captured(2) : euro.captured(1), price);
}

// Returns the text of the first cell whose whole data-label equals the label, ignoring case. An
// empty result means either no such cell or a cell without text; callers treat both alike.
QString modelTableCell(const QString &row, const QString &label)
{
    QRegularExpressionMatchIterator cells = laMincio().cell.globalMatch(row);
    while (cells.hasNext()) {
        const QRegularExpressionMatch cell = cells.next();
        if (cell.captured(1).compare(label, Qt::CaseInsensitive) == 0)
            return htmlFragmentToTextEuro(cell.captured(2));
    }
    return QString();
}

/** The package cell of a row; the content columns name their unit in the heading, not in the cell. */
QString modelTablePackText(const QString &row, QString *unitHint)
{
    // The order is the order of preference: the first column with text wins. Both spellings of the
    // quantity label are needed because the comparison ignores case but not accents.
    static const QList<QPair<QString, QString>> columns{
        {QStringLiteral("CONFEZIONE"), QString()},
        {QStringLiteral("QUANTITÀ"), QString()},
        {QStringLiteral("QUANTITA"), QString()},
        {QStringLiteral("CONTENUTO (ML)"), QStringLiteral("ml")},
        {QStringLiteral("CONTENUTO (G)"), QStringLiteral("g")},
    };
    for (const auto &[label, hint] : columns) {
        const QString text = modelTableCell(row, label);
        if (!text.isEmpty()) {
            *unitHint = hint;
            return text;
        }
    }
    // Clearing the hint keeps a unit from an earlier call from being applied to a row that has no
    // package column.
    unitHint->clear();
    return QString();
}

// The sold-out word is tested first, so a row that also shows "acquista" still reads as out of
// stock. An empty result means that the row says neither.
QString rowAvailability(const QString &row)
{
    const QString text = htmlFragmentToTextEuro(row).toLower();
    if (text.contains(QLatin1String("esaurito")))
        return QStringLiteral("OutOfStock");
    if (text.contains(QLatin1String("acquista")))
        return QStringLiteral("InStock");
    return QString();
}

} // namespace

PagliariniFishingPriceAdapter::PagliariniFishingPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Pagliarini Fishing"), Shop::PagliariniFishing,
                         {QStringLiteral("combinationstab_variant_table"), QStringLiteral("headline_price_isolated"),
                          QStringLiteral("sku_identity"), QStringLiteral("stock_ignored_as_pack"),
                          QStringLiteral("supplier_not_brand"), QStringLiteral("eur"),
                          QStringLiteral("related_ignored")})
{
}

SupplierPriceCheckStatus PagliariniFishingPriceAdapter::parse(const QByteArray &body,
                                                              SupplierPriceCandidates &candidates,
                                                              QString &diagnostic) const
{
    candidates.clear();
    const PagliariniPatterns &p = pagliarini();
    // Related blocks are cut before anything else is read, so the currency, heading, brand and
    // rows all come from what is left of the page.
    const QString page = removeElements(QString::fromUtf8(body), p.related, p.relatedEnd);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    const QString currency = detectPageCurrencyPlnFirst(page);
    // Only a detected foreign currency is refused. A page on which none is found goes on, and its
    // prices are recorded as EUR.
    if (!currency.isEmpty() && currency != QLatin1String("EUR"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kPagliarini + QLatin1String(": EUR required"));
    QString productName = htmlFragmentToTextEuro(p.heading.match(page).captured(1));
    const QString brand = p.brand.match(page).captured(1).trimmed();
    // The brand is added only if the heading does not already contain it, in any case, so it is
    // not repeated. Without a heading, the brand alone becomes the name.
    if (!brand.isEmpty() && !productName.contains(brand, Qt::CaseInsensitive))
        productName = productName.isEmpty() ? brand : productName + QLatin1Char(' ') + brand;
    SupplierPriceCandidates read;
    bool tableRowSeen = false;
    QRegularExpressionMatchIterator rows = p.row.globalMatch(page);
    while (rows.hasNext()) {
        const QString row = rows.next().captured(0);
        // Rows without either cell marker belong to other tables. They are skipped before
        // tableRowSeen is set, so they cannot turn a missing variant table into a malformed one.
        if (!row.contains(QLatin1String("ctd_cname")) && !row.contains(QLatin1String("ctd_reference")))
            continue;
        tableRowSeen = true;
        QString sku;
        double amount = 0.0;
        QString unit;
        double price = 0.0;
        if (!readCombinationRow(row, &sku, &amount, &unit, &price))
            continue;
        SupplierPriceCandidate candidate = shopPackageCandidate(kPagliarini, amount, unit, price, QStringLiteral("EUR"));
        candidate.productName = productName;
        candidate.sku = sku;
        candidate.productCode = sku;
        // The SKU identifies the variant; a row without one falls back to the label, so the id
        // does not depend on the reference cell.
        candidate.id = sku.isEmpty() ? candidate.label : sku;
        // Stock is read from the row's raw HTML. A row with neither sign counts as in stock, so
        // "10 pezzi" and no stock text at all give the same result.
        const bool soldOut = p.zeroPieces.match(row).hasMatch()
                             || row.contains(QLatin1String("non disponibile"), Qt::CaseInsensitive);
        candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
        candidate.available = !soldOut;
        // Taken before the append, so kept rows are numbered 0, 1, 2 without gaps, even when
        // unreadable rows lie between them.
        candidate.sourceOrder = int(read.size());
        read.append(candidate);
    }
    if (!read.isEmpty())
        return succeed(candidates, diagnostic, std::move(read), kPagliarini + QLatin1String(" combinationstab"));
    // Separates a variant table whose rows could not be read from a page that has no such table.
    if (tableRowSeen)
        return fail(candidates, diagnostic, S::MalformedData, kPagliarini + QLatin1String(": malformed variant table"));
    return fail(candidates, diagnostic, S::MissingPackSize, kPagliarini + QLatin1String(": variant table required"));
}

PreZooPriceAdapter::PreZooPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("Pre-Zoo"), Shop::PreZoo,
                         {QStringLiteral("commercial_tier_labels"), QStringLiteral("explicit_conf_package"),
                          QStringLiteral("loose_al_kg_not_package"), QStringLiteral("minimum_order_ignored"),
                          QStringLiteral("cod_surcharge_ignored"), QStringLiteral("eur"),
                          QStringLiteral("product_boundary")})
{
}

SupplierPriceCheckStatus PreZooPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                   QString &diagnostic) const
{
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    const QString currency = detectPageCurrencyEuroBare(page);
    if (!currency.isEmpty() && currency != QLatin1String("EUR"))
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kPreZoo + QLatin1String(": EUR required"));
    const QList<ProductBlock> blocks = readProductBlocks(page);
    // Exactly one titled block is required. With two or more, the page is a catalogue, and taking
    // the first block would give the prices of an arbitrary product.
    if (blocks.size() >= 2)
        return fail(candidates, diagnostic, S::AmbiguousPrice,
                    kPreZoo + QLatin1String(": multi-product catalogue is not a product"));
    if (blocks.isEmpty())
        return fail(candidates, diagnostic, S::EvidenceRequired, kPreZoo + QLatin1String(": no product block"));
    const ProductBlock &block = blocks.first();
    const QString lowerTitle = block.title.toLower();
    // A substring of the title is enough, and it refuses the whole page before any tier is read,
    // whatever sizes the list names.
    for (const char *container : {"secchio", "bidone", "bucket", "sessola"}) {
        if (lowerTitle.contains(QLatin1String(container)))
            return fail(candidates, diagnostic, S::EvidenceRequired,
                        kPreZoo + QLatin1String(": container/capacity product ignored"));
    }
    // These counters record why entries gave no candidate. They affect the result only when no
    // entry was read, where they choose the failure status.
    int unavailable = 0;
    int openRanges = 0;
    int perKilo = 0;
    int rejected = 0;
    SupplierPriceCandidates read;
    QRegularExpressionMatchIterator entries = preZoo().entry.globalMatch(block.priceList);
    while (entries.hasNext()) {
        const QString text = htmlFragmentToTextEuro(entries.next().captured(1));
        if (text.isEmpty())
            continue;
        const QString lower = text.toLower();
        // An entry is counted under the first wording that fits. "non disponibile" must be caught
        // here because it contains "disponibile", which the stock check further down takes as in
        // stock.
        if (lower.contains(QLatin1String("da consultare")) || lower.contains(QLatin1String("non disponibile"))) {
            ++unavailable;
        } else if (lower.contains(QLatin1String("a partire da")) || lower.contains(QLatin1String("fino a"))) {
            ++openRanges;
        } else if (lower.contains(QLatin1String("al kg"))) {
            ++perKilo;
        } else {
            double amount = 0.0;
            QString unit;
            double price = 0.0;
            // A flour sold by the litre is a measuring error, not a package.
            if (!readCommercialTier(text, &amount, &unit, &price)
                || (isVolumePackUnit(unit) && block.title.contains(QLatin1String("farine"), Qt::CaseInsensitive))) {
                ++rejected;
                continue;
            }
            SupplierPriceCandidate candidate = shopPackageCandidate(kPreZoo, amount, unit, price, QStringLiteral("EUR"));
            candidate.id = candidate.label;
            candidate.productName = block.title;
            // A package row says its stock only in words; a row without one leaves it unknown.
            if (lower.contains(QLatin1String("esaurito")))
                candidate.availability = QStringLiteral("OutOfStock");
            else if (lower.contains(QLatin1String("disponibile")))
                candidate.availability = QStringLiteral("InStock");
            // Unknown stock counts as available; only an explicit sold-out word makes this false.
            candidate.available = candidate.availability != QLatin1String("OutOfStock");
            candidate.sourceOrder = int(read.size());
            read.append(candidate);
        }
    }
    if (!read.isEmpty())
        return succeed(candidates, diagnostic, std::move(read), kPreZoo + QLatin1String(" commercial tiers"));
    // Ranges are reported before malformed entries, so one range and one rejected entry give
    // AmbiguousPrice. A single per-kilo or unavailable entry rules out both statuses: one rejected
    // and one per-kilo entry end as MissingPackSize, as does an empty list.
    if (openRanges > 0 && perKilo == 0 && unavailable == 0)
        return fail(candidates, diagnostic, S::AmbiguousPrice, kPreZoo + QLatin1String(": unbound range"));
    if (rejected > 0 && perKilo == 0 && unavailable == 0)
        return fail(candidates, diagnostic, S::MalformedData, kPreZoo + QLatin1String(": malformed tier structure"));
    return fail(candidates, diagnostic, S::MissingPackSize,
                kPreZoo + QLatin1String(": no deterministic commercial package"));
}

LaMincioPriceAdapter::LaMincioPriceAdapter()
    : ClaimedShopAdapter(QStringLiteral("La Mincio"), Shop::LaMincio,
                         {QStringLiteral("lista_dei_modelli"), QStringLiteral("model_row_price"),
                          QStringLiteral("logical_flavour"), QStringLiteral("row_availability"), QStringLiteral("eur"),
                          QStringLiteral("supplier_not_brand")})
{
}

SupplierPriceCheckStatus LaMincioPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                     QString &diagnostic) const
{
    candidates.clear();
    const LaMincioPatterns &p = laMincio();
    const QString page = QString::fromUtf8(body);
    if (isAccessVerificationPage(page))
        return fail(candidates, diagnostic, S::AccessVerificationRequired, QStringLiteral("ACCESS_VERIFICATION_REQUIRED"));
    // nonEuroPageCurrency returns text only when it finds a foreign currency, so a page without
    // any currency sign passes and is priced in EUR.
    if (!nonEuroPageCurrency(page).isEmpty())
        return fail(candidates, diagnostic, S::UnsupportedCurrency, kLaMincio + QLatin1String(": EUR required"));
    const QRegularExpressionMatch table = p.table.match(page);
    if (!table.hasMatch())
        return fail(candidates, diagnostic, S::EvidenceRequired, kLaMincio + QLatin1String(": Lista dei modelli missing"));
    const QString heading = htmlFragmentToTextEuro(p.heading.match(page).captured(1));
    SupplierPriceCandidates read;
    QRegularExpressionMatchIterator rows = p.row.globalMatch(table.captured(0));
    while (rows.hasNext()) {
        const QString row = rows.next().captured(0);
        // Header rows built only from th cells have no data to read and are passed over.
        if (!row.contains(QLatin1String("<td"), Qt::CaseInsensitive))
            continue;
        double price = 0.0;
        const bool priced = readCommaPrice(modelTableCell(row, QStringLiteral("PREZZO")), &price);
        QString unitHint;
        const QString packText = modelTablePackText(row, &unitHint);
        if (packText.isEmpty())
            continue;
        double amount = 0.0;
        QString unit;
        // The cell text is tried alone first, so a unit written in the cell wins over the one from
        // the column heading. If "250" under "CONTENUTO (ML)" does not parse alone, it is tried
        // again as "250 ml".
        if (!SupplierPriceExtraction::parsePackSize(packText, &amount, &unit)
            && (unitHint.isEmpty()
                || !SupplierPriceExtraction::parsePackSize(packText + QLatin1Char(' ') + unitHint, &amount, &unit)))
            continue;
        if (!priced)
            continue;
        const QString code = modelTableCell(row, QStringLiteral("Codice"));
        const QString model = modelTableCell(row, QStringLiteral("Modello"));
        const QString flavour = modelTableCell(row, QStringLiteral("GUSTO"));
        SupplierPriceCandidate candidate = shopPackageCandidate(kLaMincio, amount, unit, price, QStringLiteral("EUR"));
        // Six significant digits without trailing zeros: 5.0 becomes "5" and 2.5 stays "2.5". The
        // fallback id for 2.5 and kg is then "2.5-kg".
        const QString amountText = QString::number(amount, 'g', 6);
        candidate.id = code.isEmpty() ? QStringLiteral("%1-%2").arg(amountText, unit) : code;
        // The flavour is preferred to the model because it tells rows of the same size apart. With
        // neither, the candidate keeps the label it was created with.
        if (!flavour.isEmpty())
            candidate.label = QStringLiteral("%1 %2 %3").arg(flavour, amountText, unit);
        else if (!model.isEmpty())
            candidate.label = QStringLiteral("%1 %2 %3").arg(model, amountText, unit);
        // The page heading names every row alike; the row's model is used only when the page has
        // no heading text.
        candidate.productName = heading.isEmpty() ? model : heading;
        candidate.sku = code;
        candidate.productCode = code;
        candidate.sourceOrder = int(read.size());
        candidate.availability = rowAvailability(row);
        // A row that states no stock has an empty availability and still counts as available.
        candidate.available = candidate.availability != QLatin1String("OutOfStock");
        read.append(candidate);
    }
    if (!read.isEmpty())
        return succeed(candidates, diagnostic, std::move(read), kLaMincio + QLatin1String(" Lista dei modelli rows"));
    // Reached both when the table has no data rows and when no row gave a pack size together with
    // a price.
    return fail(candidates, diagnostic, S::AmbiguousPrice, kLaMincio + QLatin1String(": no row pack-to-price bindings"));
}
