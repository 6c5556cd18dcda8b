/*
 * Turns a Rockworld product page into PLN price candidates, one for each distinct pairing of pack
 * size and price in the option rows. parse cuts the page down to the product's own part, then
 * takes a name, a pack size, a price and a stock state from each row through one shared set of
 * compiled patterns. Rows without a size or a price are skipped, and what was seen on the way
 * decides the status when no offer remains. The helpers work on markup text and keep no state
 * between calls.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("RockworldPriceAdapter");

// Class names are matched between word boundaries where a row, name or price is sought. An
// underscore counts as a word character, so options_price does not match inside options_price_org.
struct Patterns
{
    // Captures up to the end of the page, because a pattern like this cannot tell the box's own
    // closing tag from that of a nested div. The tail is cut later through related.
    QRegularExpression mainBox{QStringLiteral("(?is)<div\\b[^>]*id\\s*=\\s*[\"']produkt_one_main[\"'][^>]*>(.*)$")};
    QRegularExpression optionsList{QStringLiteral("(?is)<div\\b[^>]*id\\s*=\\s*[\"']options_list[\"'][^>]*>(.*)$")};
    // The match runs to the end of the text, so removing it drops the first such container and
    // everything after it, including option rows placed further down.
    QRegularExpression related{QStringLiteral(
        "(?is)<(?:div|ul|section)\\b[^>]*(?:id|class)\\s*=\\s*[\"'][^\"']*(?:cross_product|prod_nev|podobne|related)"
        "[^\"']*[\"'][^>]*>.*")};
    QRegularExpression titleHeading{
        QStringLiteral("(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bprodukt_one_title\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    // A row ends at the first closing link tag, so its name, price and stock words count when they
    // stand inside the link.
    QRegularExpression row{QStringLiteral("(?is)<a\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\boptions_prod\\b[^\"']*[\"'][^>]*>.*?</a>")};
    QRegularExpression optionName{
        QStringLiteral("(?is)<h3\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\boptions_name\\b[^\"']*[\"'][^>]*>(.*?)</h3>")};
    QRegularExpression priceBox{
        QStringLiteral("(?is)<div\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\boptions_price\\b[^\"']*[\"'][^>]*>(.*?)</div>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Tries the main box, then the options list, then the whole page. A main box with nothing behind
// its opening tag counts as not found.
QString rockworldProductSlice(const QString &page)
{
    QRegularExpressionMatch match = patterns().mainBox.match(page);
    QString slice = match.hasMatch() ? match.captured(1) : QString();
    if (slice.isEmpty()) {
        match = patterns().optionsList.match(page);
        slice = match.hasMatch() ? match.captured(1) : page;
    }
    // Cross-sell and related containers hold other products' rows.
    slice.remove(patterns().related);
    return slice;
}

// Searches the whole page, as the heading may stand outside the slice that holds the options.
// parse uses the title for rows that have no name of their own.
QString rockworldProductTitle(const QString &page)
{
    QRegularExpressionMatch match = patterns().titleHeading.match(page);
    if (!match.hasMatch())
        match = patterns().heading.match(page);
    return match.hasMatch() ? htmlFragmentToText(match.captured(1)) : QString();
}

// The order of the tests matters: a row that mentions both EUR and PLN counts as EUR. An empty
// result means that no known currency was seen, which parse accepts.
QString rockworldCurrencyCode(const QString &text)
{
    if (text.contains(QLatin1String("EUR"), Qt::CaseInsensitive) || text.contains(QStringLiteral("€"))
        || text.contains(QLatin1String("&euro;"), Qt::CaseInsensitive))
        return QStringLiteral("EUR");
    if (text.contains(QStringLiteral("£")) || text.contains(QLatin1String("GBP"), Qt::CaseInsensitive))
        return QStringLiteral("GBP");
    if (text.contains(QLatin1String("PLN"), Qt::CaseInsensitive) || text.contains(QStringLiteral("zł"))
        || text.contains(QLatin1String("&#122;&#322;"), Qt::CaseInsensitive))
        return QStringLiteral("PLN");
    return QString();
}

bool rockworldOptionPrice(const QString &row, double *price)
{
    QRegularExpressionMatchIterator boxes = patterns().priceBox.globalMatch(row);
    while (boxes.hasNext()) {
        const QRegularExpressionMatch box = boxes.next();
        // Catalogue price, 30-day minimum and the container of several prices are not the current price.
        const QString head = box.captured(0).left(120).toLower();
        // A box can carry several classes: "options_price options_price_org" passes the pattern
        // through its first name and has to be refused here by its second.
        if (head.contains(QLatin1String("options_price_org")) || head.contains(QLatin1String("options_price_min"))
            || head.contains(QLatin1String("options_prices")))
            continue;
        // A box whose text is not a price does not end the search; the next box in the row is
        // tried.
        if (parsePlainPriceNumber(htmlFragmentToText(box.captured(1)), price))
            return true;
    }
    return false;
}

} // namespace

QString RockworldPriceAdapter::displayName() const
{
    return QStringLiteral("Rockworld");
}

bool RockworldPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::Rockworld));
}

QStringList RockworldPriceAdapter::policyTags() const
{
    return {QStringLiteral("option_row_current_price"), QStringLiteral("catalogue_price_ignored"),
            QStringLiteral("min_30_day_price_ignored"), QStringLiteral("related_cards_ignored"),
            QStringLiteral("loyalty_ignored"),          QStringLiteral("pln"),
            QStringLiteral("availability")};
}

SupplierPriceCheckStatus RockworldPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                      QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    // Cleared before the first return, so a failing call leaves no offers from an earlier page.
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QString slice = rockworldProductSlice(page);
    const QString title = rockworldProductTitle(page);
    // Offers are gathered here and copied to candidates at the end, so a foreign currency in a
    // later row leaves the caller's list empty.
    SupplierPriceCandidates made;
    bool packageShown = false;
    QRegularExpressionMatchIterator rows = patterns().row.globalMatch(slice);
    while (rows.hasNext()) {
        const QString row = rows.next().captured(0);
        const QString currency = rockworldCurrencyCode(row);
        // One row in another currency rejects the whole page, while a row without a currency sign
        // is taken as PLN.
        if (!currency.isEmpty() && currency != QLatin1String("PLN")) {
            diagnostic = kName + QLatin1String(": PLN required");
            return S::UnsupportedCurrency;
        }
        const QRegularExpressionMatch nameMatch = patterns().optionName.match(row);
        QString name = nameMatch.hasMatch() ? htmlFragmentToText(nameMatch.captured(1)) : QString();
        if (name.isEmpty())
            name = title;
        double amount = 0.0;
        QString unit;
        if (name.isEmpty() || !SupplierPriceExtraction::parsePackSize(name, &amount, &unit))
            continue;
        // Set before the price is read, so that a page with sizes but no prices is told apart from
        // one without sizes.
        packageShown = true;
        double price = 0.0;
        if (!rockworldOptionPrice(row, &price))
            continue;
        SupplierPriceCandidate candidate;
        candidate.productName = name;
        candidate.label = shopPackLabel(amount, unit);
        candidate.price = price;
        candidate.setCurrency(QStringLiteral("PLN"), CurrencyProvenance::RetailerExpected);
        candidate.packAmount = amount;
        candidate.packUnit = unit;
        candidate.packSizeKnown = true;
        candidate.source = kName;
        candidate.confidence = 0.9;
        const QString lower = row.toLower();
        // The stem "niedost" covers inflected forms such as niedostępny and niedostępna. A row
        // with none of these phrases counts as in stock.
        const bool soldOut = lower.contains(QLatin1String("niedost")) || lower.contains(QLatin1String("brak na stanie"))
                             || lower.contains(QLatin1String("out of stock"));
        candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
        candidate.available = !soldOut;
        // Counts accepted rows, so skipped rows leave no gap; gaps arise later, when duplicates
        // are dropped.
        candidate.sourceOrder = int(made.size());
        candidate.priceOrigin = SupplierPriceOrigin::Stated;
        candidate.offerKind = SupplierOfferKind::DistinctPackage;
        made.append(candidate);
    }
    // Reached with no usable row; a foreign currency elsewhere in the slice is then reported ahead
    // of a missing size or price.
    if (made.isEmpty() && (slice.contains(QLatin1String("EUR"), Qt::CaseInsensitive) || slice.contains(QStringLiteral("£"))
                           || slice.contains(QLatin1String("GBP"), Qt::CaseInsensitive))) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    if (!made.isEmpty()) {
        // The same package at the same price twice is one offer; source orders keep their gaps.
        for (const SupplierPriceCandidate &offer : std::as_const(made)) {
            bool duplicate = false;
            // Stock is not compared, so the first of two equal offers decides it. With 250 ml at
            // 49.99, 500 ml at 89.99 and 250 ml at 49.99 again, the orders 0 and 1 remain.
            for (const SupplierPriceCandidate &kept : std::as_const(candidates)) {
                duplicate = duplicate
                            || (kept.packSizeKnown && offer.packSizeKnown
                                && std::abs(kept.packAmount - offer.packAmount) <= 1e-9 && kept.packUnit == offer.packUnit
                                && std::abs(kept.price - offer.price) <= 1e-9);
            }
            if (!duplicate)
                candidates.append(offer);
        }
        diagnostic = kName + QLatin1String(" URL-owned option-row current price");
        return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
    }
    if (!packageShown) {
        // Either marker shows that the page has the product layout, so the size is what is
        // missing; without them there is no sign of a product at all.
        if (page.contains(QLatin1String("options_prod")) || page.contains(QLatin1String("produkt_one_main"))) {
            diagnostic = kName + QLatin1String(": physical package missing");
            return S::MissingPackSize;
        }
        diagnostic = kName + QLatin1String(": no owning product option row");
        return S::EvidenceRequired;
    }
    diagnostic = kName + QLatin1String(": missing option price");
    return S::EvidenceRequired;
}
