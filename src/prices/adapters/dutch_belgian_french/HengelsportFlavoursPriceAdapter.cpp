/*
 * Reads packages from a product detail view, using one of two routes. If the page has a variant
 * selector, each option supplies its own price and size; otherwise a single price comes from the
 * page's metadata and the size from the title or the first bold paragraph. The choice is final: a
 * selector without usable options is an error and does not fall back to the single-price route.
 * Title and availability are read once from the detail section and shared by the candidates. Text
 * passes through the normalising helpers before prices and sizes are parsed, and both routes build
 * their results with the same function.
 */
#include "prices/adapters/dutch_belgian_french/NlBeFrShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/extraction/PackSizes.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kName = QStringLiteral("HengelsportFlavoursPriceAdapter");

struct Patterns
{
    QRegularExpression tag{QStringLiteral("<[^>]+>")};
    QRegularExpression kilo{QStringLiteral("(?i)\\b(\\d+(?:[.,]\\d+)?)\\s*kilo(?:s)?\\b")};
    // Two decimals are required here, so "€ 12,50" matches while "€ 12" does not.
    QRegularExpression euro{QStringLiteral("(?:€|&euro;)\\s*(\\d+[.,]\\d{2})")};
    // The closing quote directly after price keeps this from matching a priceCurrency tag. The
    // itemprop attribute has to come before content within the tag.
    QRegularExpression metaPrice{
        QStringLiteral("(?is)<meta\\b[^>]*itemprop\\s*=\\s*[\"']price[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression titleHeading{QStringLiteral(
        "(?is)<h1\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct-page__heading\\b[^\"']*[\"'][^>]*>(.*?)</h1>")};
    QRegularExpression heading{QStringLiteral("(?is)<h1[^>]*>(.*?)</h1>")};
    QRegularExpression metaAvailability{QStringLiteral(
        "(?is)<meta\\b[^>]*itemprop\\s*=\\s*[\"']availability[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    // The two lookaheads accept the class and the detail-view attribute in either order, but both
    // must sit on the same div. The capture runs from that div to the end of the page, so text
    // before it, such as the page head, is out of reach for the later searches.
    QRegularExpression detailView{QStringLiteral(
        "(?is)<div\\b(?=[^>]*\\bclass\\s*=\\s*[\"'][^\"']*\\bproduct-page\\b[^\"']*[\"'])"
        "(?=[^>]*\\bdata-is-detail-view\\s*=\\s*[\"']1[\"'])[^>]*>(.*)$")};
    QRegularExpression metaCurrency{QStringLiteral(
        "(?is)<meta\\b[^>]*itemprop\\s*=\\s*[\"']priceCurrency[\"'][^>]*content\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression selector{QStringLiteral(
        "(?is)<select\\b[^>]*class\\s*=\\s*[\"'][^\"']*\\bproduct__variants-select\\b[^\"']*[\"'][^>]*>(.*?)</select>")};
    QRegularExpression option{QStringLiteral("(?is)<option\\b([^>]*)>(.*?)</option>")};
    // The value holds the price as encoded HTML, so it has to go through entity normalisation
    // before the euro pattern is applied.
    QRegularExpression priceHtml{QStringLiteral("(?i)data-price-html\\s*=\\s*[\"']([^\"']+)[\"']")};
    QRegularExpression value{QStringLiteral("(?i)\\bvalue\\s*=\\s*[\"']([^\"']+)[\"']")};
    // Matches a paragraph that opens with bold text; parse uses it as a second place to look for
    // the package size.
    QRegularExpression boldParagraph{QStringLiteral("(?is)<p>\\s*<strong>(.*?)</strong>")};
};

const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

// Turns the listed entities and non-breaking spaces into plain characters: "&euro;&nbsp;12,50"
// becomes "€ 12,50". Entities not listed here stay as they are.
QString hengelsportNormalizeEntities(QString text)
{
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&#x20;"), QLatin1String(" "));
    text.replace(QLatin1String("&euro;"), QStringLiteral("€"));
    text.replace(QLatin1String("&#xA0;"), QLatin1String(" "));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

QString hengelsportCleanText(QString html)
{
    html.replace(patterns().tag, QStringLiteral(" "));
    return hengelsportNormalizeEntities(html).simplified();
}

// "2,5 kilo" becomes "2,5 kg"; text without the word form comes back unchanged.
QString hengelsportNormalizeKilo(QString text)
{
    return text.replace(patterns().kilo, QStringLiteral("\\1 kg"));
}

// Accepts a comma or a point as decimal mark, so "12,50" gives 12.5. Zero, negative and
// non-numeric text is refused and leaves the output untouched.
bool positiveNumber(QString text, double *price)
{
    bool ok = false;
    const double value = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(value > 0.0))
        return false;
    *price = value;
    return true;
}

bool hengelsportEuroPrice(const QString &text, double *price)
{
    const QRegularExpressionMatch match = patterns().euro.match(hengelsportNormalizeEntities(text));
    return match.hasMatch() && positiveNumber(match.captured(1), price);
}

// Prefers the heading that carries the product class and falls back to the first h1. The result is
// empty when the section has neither.
QString hengelsportDetailTitle(const QString &detail)
{
    QRegularExpressionMatch match = patterns().titleHeading.match(detail);
    if (!match.hasMatch())
        match = patterns().heading.match(detail);
    return match.hasMatch() ? hengelsportCleanText(match.captured(1)) : QString();
}

// The metadata tag decides alone whenever it exists, and an unfamiliar value gives an empty
// string. The sold-out sticker and wording are consulted only without that tag, and they can prove
// OutOfStock but not InStock.
QString hengelsportAvailabilityFromPage(const QString &detail)
{
    const QRegularExpressionMatch match = patterns().metaAvailability.match(detail);
    if (match.hasMatch()) {
        const QString content = match.captured(1);
        if (content.contains(QLatin1String("OutOfStock"), Qt::CaseInsensitive)
            || content.contains(QLatin1String("SoldOut"), Qt::CaseInsensitive))
            return QStringLiteral("OutOfStock");
        return content.contains(QLatin1String("InStock"), Qt::CaseInsensitive) ? QStringLiteral("InStock") : QString();
    }
    return detail.contains(QLatin1String("product-sticker--sold-out")) || detail.contains(QLatin1String("Uitverkocht"))
               ? QStringLiteral("OutOfStock")
               : QString();
}

SupplierPriceCandidate hengelsportMakeCandidate(const QString &productName, const QString &label, double amount,
                                                const QString &unit, double price, const QString &availability,
                                                const QString &id)
{
    SupplierPriceCandidate candidate;
    candidate.id = id;
    candidate.label = label;
    candidate.productName = productName;
    candidate.price = price;
    // The shop sells in euros only.
    candidate.setCurrency(QStringLiteral("EUR"), CurrencyProvenance::RetailerExpected);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName + QLatin1String(" detail package");
    candidate.confidence = 0.93;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidate.availability = availability;
    // Unknown availability counts as available, because only an explicit OutOfStock clears the
    // flag.
    candidate.available = availability != QLatin1String("OutOfStock");
    return candidate;
}

} // namespace

QString HengelsportFlavoursPriceAdapter::displayName() const
{
    return QStringLiteral("Hengelsport-Flavours");
}

bool HengelsportFlavoursPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::HengelsportFlavours));
}

QStringList HengelsportFlavoursPriceAdapter::policyTags() const
{
    return {QStringLiteral("jouwweb_detail_view"), QStringLiteral("selector_data_price_html"),
            QStringLiteral("title_fixed_package"), QStringLiteral("category_gallery_rejected"),
            QStringLiteral("dosage_not_package"), QStringLiteral("eur"), QStringLiteral("availability")};
}

SupplierPriceCheckStatus HengelsportFlavoursPriceAdapter::parse(const QByteArray &body,
                                                                SupplierPriceCandidates &candidates,
                                                                QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    const QString page = QString::fromUtf8(body);
    const QString head = page.left(4000).toLower();
    if (head.contains(QLatin1String("<title>just a moment")) || head.contains(QLatin1String("cf-browser-verification"))) {
        diagnostic = kName + QLatin1String(": access verification page");
        return S::AccessVerificationRequired;
    }
    // Without a match the section is empty and the read stops below, which is how pages that are
    // not a detail view are turned away.
    const QRegularExpressionMatch view = patterns().detailView.match(page);
    const QString detail = view.hasMatch() ? view.captured(1) : QString();
    if (detail.isEmpty()) {
        diagnostic = kName + QLatin1String(": product detail view required");
        return S::AdapterParseFailed;
    }
    const QRegularExpressionMatch currency = patterns().metaCurrency.match(detail);
    // A page that states no currency is accepted and treated as euro; only a stated currency other
    // than EUR is refused.
    if (currency.hasMatch() && currency.captured(1).trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) != 0) {
        diagnostic = kName + QLatin1String(": EUR currency required");
        return S::UnsupportedCurrency;
    }
    const QString name = hengelsportDetailTitle(detail);
    const QString availability = hengelsportAvailabilityFromPage(detail);
    const QRegularExpressionMatch selector = patterns().selector.match(detail);
    // From here on each path returns, so the metadata price is not used on a page with a selector.
    if (selector.hasMatch()) {
        SupplierPriceCandidates made;
        QRegularExpressionMatchIterator options = patterns().option.globalMatch(selector.captured(1));
        while (options.hasNext()) {
            const QRegularExpressionMatch option = options.next();
            const QString attributes = option.captured(1);
            const QString label = hengelsportCleanText(option.captured(2));
            const QRegularExpressionMatch priceHtml = patterns().priceHtml.match(attributes);
            double price = 0.0;
            double amount = 0.0;
            QString unit;
            // An option needs both a price and a size. A placeholder such as "Choose a size" is
            // skipped without failing the page, while "1 kilo" priced "€ 12,50" continues with the
            // label read as "1 kg".
            if (!priceHtml.hasMatch() || !hengelsportEuroPrice(priceHtml.captured(1), &price)
                || !SupplierPriceExtraction::parsePackSize(hengelsportNormalizeKilo(label), &amount, &unit))
                continue;
            const QRegularExpressionMatch value = patterns().value.match(attributes);
            // The option's value identifies the variant; an absent or empty value falls back to
            // the visible label.
            const QString id = value.hasMatch() ? value.captured(1) : label;
            made.append(hengelsportMakeCandidate(name, label, amount, unit, price, availability, id));
        }
        if (made.isEmpty()) {
            diagnostic = kName + QLatin1String(": selector packages lack price binding");
            return S::MultipleVariantsNoItemizedOffers;
        }
        candidates = std::move(made);
        diagnostic = kName + QLatin1String(" selector-backed packages");
        return candidates.size() == 1 ? S::Ok : S::MultipleVariants;
    }
    // The metadata holds a bare number such as "12.50", so it goes straight to positiveNumber and
    // not through the pattern that demands a euro sign.
    const QRegularExpressionMatch metaPrice = patterns().metaPrice.match(detail);
    double price = 0.0;
    if (!metaPrice.hasMatch() || !positiveNumber(metaPrice.captured(1), &price)) {
        diagnostic = kName + QLatin1String(": detail Offer price missing");
        return S::NoPrice;
    }
    double amount = 0.0;
    QString unit;
    // The title takes precedence, and the bold paragraph is tried only when the title has no
    // readable size. Without either, the price has no package to belong to, so no candidate is
    // made.
    if (!SupplierPriceExtraction::parsePackSize(hengelsportNormalizeKilo(name), &amount, &unit)) {
        const QRegularExpressionMatch bold = patterns().boldParagraph.match(detail);
        if (!bold.hasMatch()
            || !SupplierPriceExtraction::parsePackSize(hengelsportNormalizeKilo(hengelsportCleanText(bold.captured(1))),
                                                       &amount, &unit)) {
            diagnostic = kName + QLatin1String(": fixed title package missing");
            return S::MissingPackSize;
        }
    }
    // A fixed package has no option value or option label, so the title serves as id and the label
    // is built from the parsed size.
    candidates.append(
        hengelsportMakeCandidate(name, shopPackLabel(amount, unit), amount, unit, price, availability, name));
    diagnostic = kName + QLatin1String(" fixed title package");
    return S::Ok;
}
