/*
 * Reads one package and its zloty price from a product page. parse strips the related-product
 * sections first, so later searches see only what remains, then refuses challenge pages, foreign
 * currency markers and category listings. The price comes from the page markup or, failing that,
 * from a JSON-LD Offer; the size comes from the title, a package line or a table row, in that
 * order. A refusal leaves the result list empty, and a success appends one candidate.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/platforms/PolishShopPage.h"
#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"
#include "prices/adapters/platforms/PageText.h"
#include "prices/extraction/MarkupScan.h"
#include "prices/extraction/PackSizes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString kName = QStringLiteral("MassiveBaitsPriceAdapter");

// Elements that must close are found by scans that remember how far they
// looked (prices/extraction/MarkupScan.h): a lazy "<p…>(.*?)</p>" searched
// again from every unclosed paragraph of a hostile page.
struct Patterns
{
    // Needs price as a separate word in the class value: "price" and "sale-price" match, "prices"
    // does not.
    QRegularExpression priceClass{QStringLiteral("(?is)class\\s*=\\s*[\"'][^\"']*\\bprice\\b[^\"']*[\"']")};
    QRegularExpression titleClass{
        QStringLiteral("(?is)class\\s*=\\s*[\"'][^\"']*\\b(?:product_title|page-title)\\b[^\"']*[\"']")};
    // The dot also matches line breaks and the match is greedy, so it runs from the list's opening
    // words to the very end of the text.
    QRegularExpression packageList{QStringLiteral("(?is)Dost[eę]pne\\s+opakowania\\s*:.*$")};
    // Captures number and unit together: "Opakowanie: 2,5 kg" gives "2,5 kg". The closing word
    // boundary keeps "5 lat" from being read as 5 l.
    QRegularExpression packageLine{QStringLiteral("(?i)Opakowanie:\\s*(\\d+(?:[.,]\\d+)?\\s*(?:kg|g|ml|l))\\b")};
    // The header cell must hold only the word Waga and be followed directly by its value cell. The
    // capture may still contain tags, so it is turned into plain text before the size is parsed.
    QRegularExpression wagaRow{QStringLiteral("(?is)<th[^>]*>\\s*Waga\\s*</th>\\s*<td[^>]*>(.*?)</td>")};
};

// Compiles the expressions on the first call and hands out the same object afterwards, so they are
// not rebuilt for each page.
const Patterns &patterns()
{
    static const Patterns compiled; // thread-safe one-time initialisation
    return compiled;
}

QString massiveBaitsPageText(QString html)
{
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QLatin1String("&#160;"), QLatin1String(" "));
    html.replace(QLatin1String("&#122;&#322;"), QStringLiteral("zł"));
    // Decoded after the space entities, so an escaped ampersand followed by "nbsp;" stays as text
    // and does not become a space.
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    html.replace(QChar(0x00A0), QLatin1Char(' '));
    html = SupplierPriceExtraction::stripMarkupTags(html, u" ");
    return html.simplified();
}

// Cuts from the list's opening words to the end. "Boilies 1 kg Dostępne opakowania: 5 kg" keeps
// only "Boilies 1 kg", so 5 kg cannot be taken as the size.
QString massiveBaitsCutPackageList(QString text)
{
    // Sibling packages listed on the page are not this page's offer.
    return text.remove(patterns().packageList);
}

// Reads the first paragraph with a price class. The ins element holds the current price during a
// sale; without one, the del elements are removed so that a struck-out price is not read. With 50
// in del and 40 in ins the result is 40.
bool massiveBaitsActivePrice(const QString &page, double *price)
{
    using namespace SupplierPriceExtraction;
    MarkupElement paragraph;
    if (!firstMarkupElement(page, QLatin1StringView("p"), true, &paragraph, &patterns().priceClass))
        return false;
    MarkupElement sale;
    // Once an ins element exists its text alone decides. If that is unreadable the result is
    // false, and parse turns to the JSON-LD.
    if (firstMarkupElement(paragraph.inner, QLatin1StringView("ins"), true, &sale))
        return parsePlainPriceNumber(massiveBaitsPageText(sale.inner.toString()), price);
    return parsePlainPriceNumber(massiveBaitsPageText(removeMarkupElements(paragraph.inner.toString(),
                                                                           QLatin1StringView("del"))),
                                 price);
}

// Lets callers treat a single object and an array alike. A missing or plain value gives an empty
// list, while an array item that is not an object becomes an empty object and still counts towards
// the size.
QList<QJsonObject> objectList(const QJsonValue &value)
{
    QList<QJsonObject> list;
    if (value.isObject()) {
        list.append(value.toObject());
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &item : array)
            list.append(item.toObject());
    }
    return list;
}

// Returns the first Product that has exactly one offer with a readable price. Products with no
// offer or several are passed over, and the search goes on.
bool massiveBaitsJsonLdOffer(const QString &page, double *price, QString *currency)
{
    for (const QString &script : shopJsonLdScripts(page)) {
        // A script that fails to parse gives a null document, neither object nor array, so the
        // node list stays empty and the next script is tried.
        const QJsonDocument document = QJsonDocument::fromJson(script.toUtf8());
        QJsonArray nodes;
        if (document.isObject()) {
            const QJsonValue graph = document.object().value(QLatin1String("@graph"));
            // When a graph array exists its items are examined in place of the object around them.
            nodes = graph.isArray() ? graph.toArray() : QJsonArray{document.object()};
        } else if (document.isArray()) {
            nodes = document.array();
        }
        for (const QJsonValue &nodeValue : std::as_const(nodes)) {
            const QJsonObject node = nodeValue.toObject();
            if (node.value(QLatin1String("@type")).toString().compare(QLatin1String("Product"), Qt::CaseInsensitive) != 0)
                continue;
            const QList<QJsonObject> offers = objectList(node.value(QLatin1String("offers")));
            if (offers.size() != 1)
                continue;
            const QJsonObject &offer = offers.first();
            // A price range ends the search: no single package price exists.
            if (offer.value(QLatin1String("@type")).toString().contains(QLatin1String("Aggregate"), Qt::CaseInsensitive))
                return false;
            QString code = offer.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper();
            double value = 0.0;
            bool found = readPositivePriceValue(offer.value(QLatin1String("price")), &value);
            // The offer's own price wins; specifications are tried only without one. Those with a
            // reference quantity are skipped, because 40 zł per kg is not the price of a 5 kg
            // package.
            if (!found) {
                const QList<QJsonObject> priceSpecs = objectList(offer.value(QLatin1String("priceSpecification")));
                for (const QJsonObject &priceSpec : priceSpecs) {
                    if (priceSpec.contains(QLatin1String("referenceQuantity")))
                        continue; // a unit price
                    // A currency stated on the offer keeps precedence over the one in a
                    // specification.
                    if (code.isEmpty())
                        code = priceSpec.value(QLatin1String("priceCurrency")).toString().trimmed().toUpper();
                    if (readPositivePriceValue(priceSpec.value(QLatin1String("price")), &value)) {
                        found = true;
                        break;
                    }
                }
            }
            // Both outputs are written together and only here, so a false result leaves the
            // caller's values untouched.
            if (found && value > 0.0) {
                *price = value;
                *currency = code;
                return true;
            }
        }
    }
    return false;
}

QString massiveBaitsProductTitle(const QString &page)
{
    using namespace SupplierPriceExtraction;
    MarkupElement heading;
    // The second scan runs only if no h1 has a title class; with no h1 at all the title is empty.
    if (firstMarkupElement(page, QLatin1StringView("h1"), true, &heading, &patterns().titleClass)
        || firstMarkupElement(page, QLatin1StringView("h1"), false, &heading))
        return massiveBaitsPageText(heading.inner.toString());
    return QString();
}

} // namespace

QString MassiveBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("Massive Baits");
}

bool MassiveBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::MassiveBaits));
}

QStringList MassiveBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("woocommerce_simple_offer"),   QStringLiteral("current_url_package"),
            QStringLiteral("advertised_sibling_ignored"), QStringLiteral("active_ins_price"),
            QStringLiteral("waga_corroboration"),         QStringLiteral("identifiers_ignored"),
            QStringLiteral("supplier_not_brand"),         QStringLiteral("pln"),
            QStringLiteral("related_ignored")};
}

SupplierPriceCheckStatus MassiveBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    using S = SupplierPriceCheckStatus;
    candidates.clear();
    // Must come first: the price, title and stock searches run over the whole page and could
    // otherwise pick up a neighbouring product.
    const QString page = stripRelatedProductSections(QString::fromUtf8(body));
    if (shopPageHeadIsChallenge(page)) {
        diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
        return S::AccessVerificationRequired;
    }
    const QString marked = currencyFromPageMarkers(page);
    if (!marked.isEmpty() && marked != QLatin1String("PLN")) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    // A product page can contain a product loop as well, so the loop marker refuses the page only
    // when none of the three product signs is present.
    if (page.contains(QLatin1String("woocommerce-loop")) && !page.contains(QLatin1String("product-type-simple"))
        && !page.contains(QLatin1String("product-type-variable")) && !page.contains(QLatin1String("product_title"))) {
        diagnostic = kName + QLatin1String(": category listing is not a product");
        return S::EvidenceRequired;
    }
    double price = 0.0;
    QString ldCurrency;
    // The JSON-LD is read only when the markup gives no price. Its currency therefore stays empty
    // for a markup price, and the check below lets that pass.
    if (!massiveBaitsActivePrice(page, &price) && !massiveBaitsJsonLdOffer(page, &price, &ldCurrency)) {
        diagnostic = kName + QLatin1String(": missing active price");
        return S::EvidenceRequired;
    }
    if (!ldCurrency.isEmpty() && ldCurrency != QLatin1String("PLN")) {
        diagnostic = kName + QLatin1String(": PLN required");
        return S::UnsupportedCurrency;
    }
    const QString title = massiveBaitsProductTitle(page);
    double amount = 0.0;
    QString unit;
    // Each later source is tried only while no size is known. A title with "1 kg" settles it even
    // if the Waga row says 1,2 kg.
    bool sized = SupplierPriceExtraction::parsePackSize(massiveBaitsCutPackageList(title), &amount, &unit);
    if (!sized) {
        const QRegularExpressionMatch line = patterns().packageLine.match(massiveBaitsCutPackageList(page));
        sized = line.hasMatch() && SupplierPriceExtraction::parsePackSize(line.captured(1), &amount, &unit);
    }
    if (!sized) {
        // Searched in the uncut page, so a row standing below the list of sibling packages is
        // still found.
        const QRegularExpressionMatch waga = patterns().wagaRow.match(page);
        sized = waga.hasMatch()
                && SupplierPriceExtraction::parsePackSize(massiveBaitsPageText(waga.captured(1)), &amount, &unit);
    }
    if (!sized) {
        diagnostic = kName + QLatin1String(": physical package missing");
        return S::MissingPackSize;
    }
    SupplierPriceCandidate candidate;
    // Can be empty when the page has no h1 and the size came from the package line or the Waga
    // row.
    candidate.productName = title;
    candidate.label = shopPackLabel(amount, unit);
    candidate.price = price;
    // Set even when the page states no currency, hence the provenance of an expected currency.
    candidate.setCurrency(QStringLiteral("PLN"), CurrencyProvenance::RetailerExpected);
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    candidate.packSizeKnown = true;
    candidate.source = kName;
    candidate.confidence = 0.9;
    // Without a sold-out marker the package counts as in stock; there is no unknown state here.
    const bool soldOut =
        page.contains(QLatin1String("out-of-stock"), Qt::CaseInsensitive) || page.contains(QLatin1String("OutOfStock"));
    candidate.availability = soldOut ? QStringLiteral("OutOfStock") : QStringLiteral("InStock");
    candidate.available = !soldOut;
    candidate.priceOrigin = SupplierPriceOrigin::Stated;
    candidate.offerKind = SupplierOfferKind::DistinctPackage;
    candidates.append(candidate);
    diagnostic = kName + QLatin1String(" URL-owned current package");
    return S::Ok;
}
