/*
 * Runs eleven shop adapters, picked from the registry by position, against fixture files and small
 * pages built in code. Each shop has a data slot that fills the same four columns, and a test slot
 * that passes the shop's position to checkParse(), which parses the body and compares status,
 * diagnostic and a one-line text for each offer. Details that this text leaves out, such as ids,
 * SKUs and currency provenance, are checked in offerFields(), and stock states in availability().
 * The page builders nest: fragments for scripts, prices or offers go into a shop-specific builder,
 * which wraps them through html().
 */
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/adapters/ShopHosts.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened. checkParse() does not test for that, so a
// missing fixture shows up as a wrong status or a missing offer.
QByteArray fixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each call asks the factory for a new adapter, which the caller owns. The result is null when no
// entry has the position; checkParse() tests for that, while the other tests use the pointer at
// once and rely on the position being registered.
std::unique_ptr<SupplierPriceAdapter> adapterAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        // Compares the stored position and not the index in the registry, so entries may be
        // reordered without disturbing the tests.
        if (entry.position == position)
            return entry.factory();
    }
    return nullptr;
}

QString number(double value)
{
    // Ten significant digits hide the rounding noise of computed prices and drop trailing zeros:
    // 32.0 becomes "32" and 12.90 becomes "12.9". Expected texts have to be written in that form.
    return QString::number(value, 'g', 10);
}

/** "label|amount unit|price|currency" of one offer. */
QString summary(const SupplierPriceCandidate &c)
{
    // All five values go in with one arg() call, so a percent sign inside a label cannot be taken
    // for a place marker. An offer without a currency ends in a bare bar, as in "1 kg|1 kg|7.5|".
    return QStringLiteral("%1|%2 %3|%4|%5").arg(c.label, number(c.packAmount), c.packUnit, number(c.price), c.currency);
}

QByteArray html(const QString &head, const QString &body)
{
    // Head and body are inserted in one pass, so text such as "£%s" or a "%1" within them stays as
    // it is. The fixed title "Shop" holds no size, which keeps it from supplying a pack by
    // accident. The bytes are UTF-8, so currency signs take more than one byte.
    return QStringLiteral("<!DOCTYPE html><html><head><title>Shop</title>%1</head><body>%2</body></html>")
        .arg(head, body)
        .toUtf8();
}

// Returns a fragment, not a page; it has to be passed to html().
QString ld(const QString &json)
{
    return QStringLiteral("<script type=\"application/ld+json\">%1</script>").arg(json);
}

QByteArray shoptet(const QString &options, const QString &prices)
{
    // Options and price elements are passed separately because the adapter has to join them by
    // value id. A row can therefore leave one side without a partner.
    return html(QString(), QStringLiteral("<meta itemprop=\"name\" content=\"Mix\"><select>%1</select>%2").arg(options, prices));
}

QString shoptetPrice(int valueId, const QString &text)
{
    // The number after "7-" is the option value the price belongs to: shoptetPrice(3, ...) writes
    // the class "7-3", which matches an option with value 3.
    return QStringLiteral("<span class=\"price-final-holder parameter-dependent noDisplay 7-%1\">%2</span>")
        .arg(valueId)
        .arg(text);
}

QByteArray staffel(const QString &rows)
{
    return html(QString(), QStringLiteral("<h4>Staffelpreise</h4><dl>%1</dl>").arg(rows));
}

// Takes the bare product object and puts it at the depth where the adapter looks for it, below two
// levels of keys and "catalog".
QByteArray wix(const QString &productJson)
{
    return html(QString(), QStringLiteral("<script type=\"application/json\" id=\"wix-warmup-data\">"
                                          "{\"appsWarmupData\":{\"app\":{\"w\":{\"catalog\":{\"product\":%1}}}}}</script>")
                               .arg(productJson));
}

QByteArray specimen(const QString &net, const QString &price, const QString &extra = QString())
{
    // The place markers follow the arguments, not the page: the price, %2, stands in the markup
    // before the net content, %1. The extra text goes after the table, which lets a row add
    // markers elsewhere on the page.
    return html(QString(), QStringLiteral("<h1 class=\"product_title\">Mix</h1><p class=\"price\"><span "
                                          "class=\"woocommerce-Price-amount amount\"><bdi>%2</bdi></span></p>"
                                          "<table><tr><th>Net content</th><td>%1</td></tr></table>%3")
                               .arg(net, price, extra));
}

QByteArray magento(const QString &spConfig, const QString &extra = QString())
{
    return html(QString(), QStringLiteral("<script type=\"text/x-magento-init\">{\"x\":{\"spConfig\": %1}}</script>%2")
                               .arg(spConfig, extra));
}

QByteArray group(const QString &variants, const QString &name = QStringLiteral("Fishmeal Mix"))
{
    // The variants are inserted as raw JSON and must include the square brackets. That lets rows
    // pass an empty list, or a list of plain texts.
    return html(ld(QStringLiteral("{\"@type\":\"ProductGroup\",\"name\":\"%1\",\"productGroupID\":\"7001\","
                                  "\"hasVariant\":%2}")
                       .arg(name, variants)),
                QString());
}

QString gbpOffer(const QString &price, const QString &extra = QString())
{
    // The price is raw JSON, so the caller decides between a number, 5, and a text, "\"12.99\"".
    // Extra members must begin with a comma.
    return QStringLiteral("{\"@type\":\"Offer\",\"price\":%1,\"priceCurrency\":\"GBP\"%2}").arg(price, extra);
}

QByteArray bacarel(const QString &sku, const QString &offers, const QString &name = QStringLiteral("Krill Boilies"))
{
    // The offers are raw JSON too: one object, a list or null, since the adapter treats these
    // three differently.
    return html(ld(QStringLiteral("{\"@type\":\"Product\",\"name\":\"%1\",\"sku\":\"%2\",\"offers\":%3}")
                       .arg(name, sku, offers)),
                QString());
}

QByteArray openGraph(const QString &amount, const QString &heading)
{
    return html(QStringLiteral("<meta property=\"product:price:amount\" content=\"%1\">").arg(amount),
                QStringLiteral("<h1>%1</h1>").arg(heading));
}

QByteArray carpline(const QString &offer)
{
    // The heading fixes the pack at 5 kg, so rows built with this helper vary the price markup
    // alone.
    return html(QString(), QStringLiteral("<h1 class=\"product-title\">Krill 5kg</h1>%1").arg(offer));
}

// One page shared by several shops on purpose: the adapters do not all answer it with the same
// status, as the rows show.
QByteArray challengePage()
{
    return html(QStringLiteral("<script src=\"/cdn-cgi/challenge-platform/h/b/orchestrate\"></script>"),
                QStringLiteral("<p>Checking your browser</p>"));
}

// Must run before the first row is added, because Qt Test needs the columns to exist. Every row
// then has to stream its values in this order: body, status, diagnostic, offers.
void addColumns()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

// A failed check returns from this function and not from the slot that called it. The slots
// therefore do nothing after the call; a step added there would still run after a failure.
void checkParse(int position)
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(position);
    QVERIFY(adapter);
    QString className;
    // The expected source of the offers is the class name in the registry entry, so the name an
    // adapter writes and the name it is registered under cannot drift apart.
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            className = QString::fromLatin1(entry.className);
    }
    SupplierPriceCandidates candidates;
    QString written;
    // Status and diagnostic are compared before the offers, so a refused page is reported with its
    // reason and not just as an empty list.
    QCOMPARE(int(adapter->parse(body, candidates, written)), status);
    QCOMPARE(written, diagnostic);
    QStringList read;
    // The const view keeps the loop from detaching the shared list.
    for (const SupplierPriceCandidate &c : std::as_const(candidates)) {
        read.append(summary(c));
        QCOMPARE(c.source, className);
        // These two hold for every shop: an offer without a known size or with a price of zero
        // must not be returned at all.
        QVERIFY(c.packSizeKnown);
        QVERIFY(c.price > 0.0);
    }
    // Compares the complete list, so an extra offer or a changed order fails as well as a wrong
    // value.
    QCOMPARE(read, offers);
    for (int i = 0; i < candidates.size(); ++i)
        QCOMPARE(candidates.at(i).sourceOrder, i);
}

} // namespace

// The number in each test slot is the shop's position in the registry. It must match the shop
// whose data slot stands above it, or the rows run against another adapter.
class TestCoreShopPriceAdapters : public QObject
{
    Q_OBJECT

private slots:
    void rolledBaits_data();
    void rolledBaits() { checkParse(6); }
    void mmBaits_data();
    void mmBaits() { checkParse(9); }
    void progressiveBaiting_data();
    void progressiveBaiting() { checkParse(11); }
    void prBaits_data();
    void prBaits() { checkParse(12); }
    void boiliemaschine_data();
    void boiliemaschine() { checkParse(14); }
    void carpline24_data();
    void carpline24() { checkParse(16); }
    void bacarelExpress_data();
    void bacarelExpress() { checkParse(19); }
    void specimenBaits_data();
    void specimenBaits() { checkParse(20); }
    void ccMoore_data();
    void ccMoore() { checkParse(21); }
    void targetBaits_data();
    void targetBaits() { checkParse(22); }
    void carpCompany_data();
    void carpCompany() { checkParse(26); }
    void offerFields();
    void availability_data();
    void availability();
    void shopSubdomain_data();
    void shopSubdomain();
};

void TestCoreShopPriceAdapters::rolledBaits_data()
{
    addColumns();
    const QString bound = QStringLiteral("Shoptet Gebinde package variants");
    const QString none = QStringLiteral("No Shoptet Gebinde↔price bindings");
    QTest::addRow("fixture: placeholder and sample skipped")
        << fixture(QStringLiteral("rolledbaits_gebinde.html")) << 4 << bound
        << QStringList{QStringLiteral("1 kg|1 kg|12.9|EUR"), QStringLiteral("5 kg|5 kg|54.9|EUR")};
    // The option has value 3 and the price belongs to 4. Both sides are readable, but nothing
    // joins them, so no offer is guessed.
    QTest::addRow("prices without matching options")
        << shoptet(QStringLiteral("<option value=\"3\">1 kg</option>"), shoptetPrice(4, QStringLiteral("9,90 €"))) << 5
        << none << QStringList{};
    // Two prices carry the same value id and the second replaces the first: 10,50 and not 9,90.
    // The row also covers the euro entity and a decimal comma in the size.
    QTest::addRow("later price element wins")
        << shoptet(QStringLiteral("<option value=\"3\">2,5 kg</option>"),
                   shoptetPrice(3, QStringLiteral("9,90 €")) + shoptetPrice(3, QStringLiteral("10,50 &euro;")))
        << 0 << bound << QStringList{QStringLiteral("2.5 kg|2.5 kg|10.5|EUR")};
    // The text contains a size and its price would match, but an option starting with "Choose" is
    // a prompt and not a pack.
    QTest::addRow("choose placeholder")
        << shoptet(QStringLiteral("<option value=\"3\">Choose 1 kg</option>"), shoptetPrice(3, QStringLiteral("9 €")))
        << 5 << none << QStringList{};
    QTest::addRow("price in another currency still euros")
        << shoptet(QStringLiteral("<option value=\"3\">1 kg</option>"), shoptetPrice(3, QStringLiteral("249 Kč"))) << 0
        << bound << QStringList{QStringLiteral("1 kg|1 kg|249|EUR")};
    // A price of zero is treated as no price, which leaves the option unbound.
    QTest::addRow("zero price") << shoptet(QStringLiteral("<option value=\"3\">1 kg</option>"),
                                           shoptetPrice(3, QStringLiteral("0,00 €")))
                                << 5 << none << QStringList{};
    QTest::addRow("access denied") << html(QString(), QStringLiteral("<h1>Access denied</h1>")) << 19
                                   << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
}

void TestCoreShopPriceAdapters::mmBaits_data()
{
    addColumns();
    const QString ranges = QStringLiteral("M+M Baits Staffelpreise quantity ranges");
    // The offer is the smallest quantity of a range, priced as that quantity times the unit price.
    // The range 5-9 kg at 17.5 thus stands for 3.5 per kg, and 10 kg+ at 32 for 3.2 per kg.
    QTest::addRow("fixture: three ranges, reversed range skipped")
        << fixture(QStringLiteral("mmbaits_staffelpreise.html")) << 4 << ranges
        << QStringList{QStringLiteral("1-4 kg|1 kg|3.9|EUR"), QStringLiteral("5-9 kg|5 kg|17.5|EUR"),
                       QStringLiteral("10 kg+|10 kg|32|EUR")};
    // The lower bound counts here as well: 25 kg times 2,90 is 72.5. The entity is decoded and the
    // blank after the sign is dropped from the label.
    QTest::addRow("greater-than range")
        << staffel(QStringLiteral("<dt>&gt; 25 kg</dt><dd>je 2,90 €</dd>")) << 0 << ranges
        << QStringList{QStringLiteral(">25 kg|25 kg|72.5|EUR")};
    // "10 kg" alone is neither a span nor open-ended, so it is no range. The row after it still
    // yields an offer, numbered 0 by the check in checkParse().
    QTest::addRow("bare quantity skipped")
        << staffel(QStringLiteral("<dt>10 kg</dt><dd>je 2,90 €</dd><dt>1-4 l</dt><dd>je 5,00 £</dd>")) << 0 << ranges
        << QStringList{QStringLiteral("1-4 l|1 l|5|EUR")};
    // A block that exists but has no readable price gets another status than a page without any
    // block, which the next row shows.
    QTest::addRow("on request only") << staffel(QStringLiteral("<dt>1-4 kg</dt><dd>auf Anfrage</dd>")) << 1
                                     << QStringLiteral("M+M Baits: Staffelpreise present but unparseable")
                                     << QStringList{};
    QTest::addRow("no range block") << html(QString(), QStringLiteral("<p>3,90 €</p>")) << 5
                                    << QStringLiteral("M+M Baits: no Staffelpreise range block") << QStringList{};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("ACCESS_VERIFICATION_REQUIRED")
                               << QStringList{};
}

void TestCoreShopPriceAdapters::progressiveBaiting_data()
{
    addColumns();
    const QString read = QStringLiteral("ProgressiveBaitingPriceAdapter wix catalog.product");
    QTest::addRow("fixture: Menge items, flavour-first item skipped")
        << fixture(QStringLiteral("progressive_wix_menge.html")) << 4 << read
        << QStringList{QStringLiteral("1 kg|1 kg|12.9|EUR"), QStringLiteral("5 kg|5 kg|49.5|EUR")};
    // When both prices are present the discounted one is the price to pay: 9.5 and not 12. The
    // size comes from the product name.
    QTest::addRow("product level: discounted price first")
        << wix(QStringLiteral("{\"name\":\"Boilies 5kg\",\"price\":12,\"discountedPrice\":9.5,\"currency\":\"EUR\"}"))
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|9.5|EUR")};
    // The selection value looks like a size, but the option is a flavour, so its item and the
    // price of 99 are ignored. Size and price then come from the product itself. No currency is
    // given, so that field stays empty.
    QTest::addRow("flavour option only: size from the name")
        << wix(QStringLiteral("{\"name\":\"Pop-Ups 1kg\",\"price\":\"7,50\",\"options\":[{\"title\":\"Flavour\","
                              "\"key\":\"Geschmack\",\"selections\":[{\"id\":1,\"value\":\"1 kg\"}]}],"
                              "\"productItems\":[{\"optionsSelections\":[1],\"price\":99}]}"))
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|7.5|")};
    // "1.234,56" is not read as a number. Since a size option exists, the adapter does not fall
    // back to the product price of 1, which would belong to no particular pack.
    QTest::addRow("thousands price is none")
        << wix(QStringLiteral("{\"name\":\"Mix\",\"price\":1,\"options\":[{\"title\":\"Menge\",\"selections\":[{\"id\":1,"
                              "\"value\":\"5 kg\"}]}],\"productItems\":[{\"optionsSelections\":[1],\"price\":\"1.234,56\"}]}"))
        << 5 << QStringLiteral("ProgressiveBaitingPriceAdapter: Menge options without pack↔price binding")
        << QStringList{};
    // 5000000000 is above 2147483647, the largest 32-bit int, and 1.5 is no whole number. Neither
    // may be cut down to an id that happens to match, so both selections are dropped and the
    // adapter turns to the name, which has no size.
    QTest::addRow("selection id beyond int is never bound")
        << wix(QStringLiteral("{\"name\":\"Mix\",\"price\":1,\"options\":[{\"title\":\"Menge\",\"selections\":[{\"id\":"
                              "5000000000,\"value\":\"1 kg\"},{\"id\":1.5,\"value\":\"5 kg\"}]}],\"productItems\":[{"
                              "\"optionsSelections\":[5000000000],\"price\":9}]}"))
        << 2 << QStringLiteral("ProgressiveBaitingPriceAdapter: no pack size in product name") << QStringList{};
    QTest::addRow("no size in name") << wix(QStringLiteral("{\"name\":\"Mix\",\"price\":5}")) << 2
                                     << QStringLiteral("ProgressiveBaitingPriceAdapter: no pack size in product name")
                                     << QStringList{};
    // A price of 0 is a product without a usable price. In the next row the price member is
    // absent, and the object is then not accepted as a product at all, which gives a different
    // status.
    QTest::addRow("no product price") << wix(QStringLiteral("{\"name\":\"Mix 1kg\",\"price\":0}")) << 7
                                      << QStringLiteral("ProgressiveBaitingPriceAdapter: no product price")
                                      << QStringList{};
    QTest::addRow("product without price member") << wix(QStringLiteral("{\"name\":\"Mix 1kg\"}")) << 17
                                                   << QStringLiteral("ProgressiveBaitingPriceAdapter: no wix catalog.product")
                                                   << QStringList{};
    // The script ends in the middle of the JSON. Unreadable data must lead to the same result as
    // no data.
    QTest::addRow("cut-off warm-up data")
        << html(QString(), QStringLiteral("<script id=\"wix-warmup-data\">{\"appsWarmupData\":{</script>")) << 17
        << QStringLiteral("ProgressiveBaitingPriceAdapter: no wix catalog.product") << QStringList{};
    // The word "captcha" alone may come from an ordinary contact form script. It takes "captcha"
    // together with "challenge", as in the next row, to count as a bot check.
    QTest::addRow("captcha without challenge is no bot check")
        << html(QStringLiteral("<script src=\"captcha.js\"></script>"), QString()) << 17
        << QStringLiteral("ProgressiveBaitingPriceAdapter: no wix catalog.product") << QStringList{};
    QTest::addRow("captcha challenge") << html(QStringLiteral("<div class=\"captcha challenge\"></div>"), QString()) << 19
                                       << QStringLiteral("ProgressiveBaitingPriceAdapter: access verification page")
                                       << QStringList{};
}

void TestCoreShopPriceAdapters::prBaits_data()
{
    addColumns();
    const QString liquid = QStringLiteral("PrBaitsPriceAdapter Inhalt ml + Offer package price");
    // Price and currency are deliberately awkward, a text with a decimal comma and a lower-case
    // code. Rows that accept this product expect 9.9 and EUR.
    const QString product =
        ld(QStringLiteral("{\"@type\":\"Product\",\"sku\":\"L1\",\"offers\":{\"price\":\"9,90\",\"priceCurrency\":\"eur\"}}"));
    QTest::addRow("fixture: first of two offers, broken script skipped")
        << fixture(QStringLiteral("prbaits_inhalt_liquid.html")) << 0 << liquid
        << QStringList{QStringLiteral("250 ml|250 ml|12.9|EUR")};
    QTest::addRow("blank before colon and decimal comma")
        << html(product, QStringLiteral("<p>Inhalt : 100,5ml</p>")) << 0 << liquid
        << QStringList{QStringLiteral("100.5 ml|100.5 ml|9.9|EUR")};
    // Millilitres are the unit read from the content line. Otherwise the adapter goes on to look
    // for variations, which is why the diagnostic speaks of those and not of the volume.
    QTest::addRow("litres are not read") << html(product, QStringLiteral("<p>Inhalt: 1 l</p>")) << 7
                                         << QStringLiteral("PrBaitsPriceAdapter: no data-product_variations")
                                         << QStringList{};
    QTest::addRow("zero volume") << html(product, QStringLiteral("<p>Inhalt: 0 ml</p>")) << 7
                                 << QStringLiteral("PrBaitsPriceAdapter: no data-product_variations") << QStringList{};
    // Without JSON-LD the price comes from the visible price element. The non-breaking space
    // between amount and sign must not spoil the number.
    QTest::addRow("price element without JSON-LD")
        << html(QString(), QStringLiteral("<p>Inhalt: 50 ml</p><span class=\"woocommerce-Price-amount amount\"><bdi>6,50"
                                          "&nbsp;€</bdi></span>"))
        << 0 << liquid << QStringList{QStringLiteral("50 ml|50 ml|6.5|")};
    // With variations on the page the offers come from them, and the source text in the diagnostic
    // changes accordingly.
    QTest::addRow("variations win over the volume")
        << fixture(QStringLiteral("woocommerce_weight_variations.html")) << 4
        << QStringLiteral("PrBaitsPriceAdapter data-product_variations")
        << QStringList{QStringLiteral("1 kg|1 kg|12.5|EUR"), QStringLiteral("500 g|500 g|7.9|EUR")};
    // The variation reader's refusal is handed on with its own reason and is not replaced by a
    // general message.
    QTest::addRow("from-price refusal passed on") << fixture(QStringLiteral("woocommerce_from_price.html")) << 5
                                                  << QStringLiteral("PrBaitsPriceAdapter: pack options / from-price "
                                                                    "without itemized variation prices")
                                                  << QStringList{};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("PrBaitsPriceAdapter: access verification page")
                               << QStringList{};
}

void TestCoreShopPriceAdapters::boiliemaschine_data()
{
    addColumns();
    const QString read = QStringLiteral("BoiliemaschineAtPriceAdapter og:price + pack-in-name");
    QTest::addRow("fixture: property-first tag wins, nested heading")
        << fixture(QStringLiteral("boiliemaschine_og.html")) << 0 << read
        << QStringList{QStringLiteral("5 kg|5 kg|40|EUR")};
    // Attributes may come in either order within a tag, so a pattern that expects property before
    // content would miss this price.
    QTest::addRow("content before property, decimal comma")
        << html(QStringLiteral("<meta content=\"12,90\" property=\"product:price:amount\">"),
                QStringLiteral("<h1>Hemp 2,5 kg</h1>"))
        << 0 << read << QStringList{QStringLiteral("2.5 kg|2.5 kg|12.9|")};
    // The whole amount is refused. Reading just its beginning would turn 1299 into 1.299.
    QTest::addRow("thousands separator") << openGraph(QStringLiteral("1.299,00"), QStringLiteral("Mix 25 kg")) << 7
                                         << QStringLiteral("BoiliemaschineAtPriceAdapter: no product:price:amount")
                                         << QStringList{};
    QTest::addRow("no size in heading") << openGraph(QStringLiteral("12.90"), QStringLiteral("Boilie Mix")) << 2
                                        << QStringLiteral("BoiliemaschineAtPriceAdapter: no pack size in product name")
                                        << QStringList{};
    // Written out in full because html() sets its own title; here the title has to hold the size,
    // as there is no heading to read it from.
    QTest::addRow("title when no heading")
        << QByteArray("<html><head><title>Squid 1 kg</title><meta property=\"product:price:amount\" content=\"8\"></head>"
                      "</html>")
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|8|")};
    // The diagnostic names the verification page, but the status is 17 where the Rolled Baits and
    // M+M Baits rows for blocked pages have 19.
    QTest::addRow("bot check is final, not access verification")
        << challengePage() << 17 << QStringLiteral("BoiliemaschineAtPriceAdapter: access verification page")
        << QStringList{};
}

void TestCoreShopPriceAdapters::carpline24_data()
{
    addColumns();
    const QString read = QStringLiteral("Carpline24PriceAdapter Offer package price + pack-in-name");
    const QString offerTag = QStringLiteral("<div class=\"product-offer\"><meta itemprop=\"price\" content=\"%1\">");
    QTest::addRow("fixture: base price dropped, long offer block")
        << fixture(QStringLiteral("carpline24_offer.html")) << 0 << read
        << QStringList{QStringLiteral("5 kg|5 kg|24.9|EUR")};
    // The price inside priceSpecification is the base price per kilogram: 4.98 times 5 kg is
    // 24.90, the package price. Taking the first itemprop price on the page would return the wrong
    // one.
    QTest::addRow("base price as span")
        << carpline(QStringLiteral("<span itemprop=\"priceSpecification\"><meta itemprop=\"price\" content=\"4.98\">"
                                   "</span><meta content=\"24,90\" itemprop=\"price\">"))
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|24.9|")};
    QTest::addRow("thousands separator") << carpline(offerTag.arg(QStringLiteral("1.299,00"))) << 7
                                         << QStringLiteral("Carpline24PriceAdapter: no direct Offer package price")
                                         << QStringList{};
    // A form end cuts off the offer block once enough text stands before it. After 1200 blanks the
    // price behind it lies outside the block; after 300, in the next row, it is still read. The
    // limit lies between the two, so these widths must stay on either side of it.
    QTest::addRow("form end after 1200 characters cuts the block")
        << carpline(QStringLiteral("<div class=\"product-offer\">") + QString(1200, QLatin1Char(' '))
                    + QStringLiteral("</form><meta itemprop=\"price\" content=\"9.99\">"))
        << 7 << QStringLiteral("Carpline24PriceAdapter: no direct Offer package price") << QStringList{};
    QTest::addRow("form end after 300 characters does not")
        << carpline(QStringLiteral("<div class=\"product-offer\">") + QString(300, QLatin1Char(' '))
                    + QStringLiteral("</form><meta itemprop=\"price\" content=\"9.99\">"))
        << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|9.99|")};
    // Built directly with html() because carpline() would supply a size through its heading.
    QTest::addRow("no size in name") << html(QString(), QStringLiteral("<h1>Krill</h1><meta itemprop=\"price\" content=\"5\">"))
                                     << 2 << QStringLiteral("Carpline24PriceAdapter: no pack size in product name")
                                     << QStringList{};
    QTest::addRow("bot check") << challengePage() << 17
                               << QStringLiteral("Carpline24PriceAdapter: access verification page") << QStringList{};
}

void TestCoreShopPriceAdapters::bacarelExpress_data()
{
    addColumns();
    const QString read = QStringLiteral("BacarelExpress JSON-LD Offer + SKU pack");
    const QString offer = gbpOffer(QStringLiteral("\"12.99\""));
    QTest::addRow("fixture") << fixture(QStringLiteral("bacarel_sku_pack.html")) << 0 << read
                             << QStringList{QStringLiteral("5 kg|5 kg|49.99|GBP")};
    // The size in the SKU may follow a hyphen or an underscore and be in capitals; the label is
    // rebuilt as number, blank and lower-case unit.
    QTest::addRow("hyphen and capitals") << bacarel(QStringLiteral("MIX-2.5KG"), offer) << 0 << read
                                         << QStringList{QStringLiteral("2.5 kg|2.5 kg|12.99|GBP")};
    QTest::addRow("decimal comma litres") << bacarel(QStringLiteral("OIL_1,5l"), offer) << 0 << read
                                          << QStringList{QStringLiteral("1.5 l|1.5 l|12.99|GBP")};
    // "gms" is taken as grams, and the offer shows the short unit.
    QTest::addRow("gms token") << bacarel(QStringLiteral("POP_500gms"), offer) << 0 << read
                               << QStringList{QStringLiteral("500 g|500 g|12.99|GBP")};
    // Without a separator it is unclear where the article code ends and the number begins, so 15
    // kg is not taken from the SKU. The name decides instead and gives 1 kg.
    QTest::addRow("glued token: size from the name") << bacarel(QStringLiteral("MIX15KG"), offer, QStringLiteral("Mix 1kg"))
                                                     << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|12.99|GBP")};
    QTest::addRow("size in the middle of the sku") << bacarel(QStringLiteral("BAC-5kg-RED"), offer) << 0 << read
                                                   << QStringList{QStringLiteral("5 kg|5 kg|12.99|GBP")};
    // A lowest and a highest price do not say which pack either belongs to, so the SKU's 5 kg is
    // not combined with one of them.
    QTest::addRow("aggregate offer")
        << bacarel(QStringLiteral("X_5kg"), QStringLiteral("{\"@type\":\"AggregateOffer\",\"lowPrice\":5,\"highPrice\":9}"))
        << 5 << QStringLiteral("BacarelExpress: AggregateOffer without itemized packs") << QStringList{};
    // Two offers cannot both belong to the one size in the SKU, so neither is used. A list with a
    // single offer, in the next row, is treated like the offer itself.
    QTest::addRow("two offers") << bacarel(QStringLiteral("X_5kg"), QLatin1Char('[') + offer + QLatin1Char(',') + offer
                                                                       + QLatin1Char(']'))
                                << 1 << QStringLiteral("BacarelExpress: multi-offer without pack binding") << QStringList{};
    QTest::addRow("one offer in a list") << bacarel(QStringLiteral("X_5kg"), QLatin1Char('[') + offer + QLatin1Char(']'))
                                         << 0 << read << QStringList{QStringLiteral("5 kg|5 kg|12.99|GBP")};
    // A product nested under "@graph" does not lead to an offer here. The visible "From" price
    // then decides which refusal is reported; a page with neither gets the status of the next row.
    QTest::addRow("product only in graph, from-price shown")
        << html(ld(QStringLiteral("{\"@graph\":[{\"@type\":\"Product\",\"offers\":%1}]}").arg(offer)),
                QStringLiteral("<p>From &pound;9.99</p>"))
        << 5 << QStringLiteral("BacarelExpress: From-price without itemized Offer") << QStringList{};
    QTest::addRow("no product") << html(QString(), QStringLiteral("<p>Krill</p>")) << 17
                                << QStringLiteral("BacarelExpress: no Product JSON-LD") << QStringList{};
    QTest::addRow("no offers") << bacarel(QStringLiteral("X_5kg"), QStringLiteral("null")) << 7
                               << QStringLiteral("BacarelExpress: missing Offer") << QStringList{};
    QTest::addRow("no size anywhere") << bacarel(QStringLiteral("KRILL"), offer) << 2
                                      << QStringLiteral("BacarelExpress: SKU/name missing deterministic pack")
                                      << QStringList{};
}

void TestCoreShopPriceAdapters::specimenBaits_data()
{
    addColumns();
    const QString read = QStringLiteral("SpecimenBaits net content + p.price");
    const QString noPrice = QStringLiteral("SpecimenBaits: main p.price missing");
    QTest::addRow("fixture: pound entity, trailing full stop")
        << fixture(QStringLiteral("specimenbaits_simple.html")) << 0 << read
        << QStringList{QStringLiteral("1 kg|1 kg|12.99|GBP")};
    // Neither "1" nor "234.56" may be picked out of an amount with a thousands separator.
    QTest::addRow("thousands amount is no price")
        << specimen(QStringLiteral("1kg"), QStringLiteral("&pound;1,234.56")) << 7 << noPrice << QStringList{};
    // Three digits after the point do not form a price. The number must not be shortened to 12.99.
    QTest::addRow("longer amount is no price") << specimen(QStringLiteral("1kg"), QStringLiteral("€12.999")) << 7
                                               << noPrice << QStringList{};
    QTest::addRow("no currency") << specimen(QStringLiteral("500 g"), QStringLiteral("7,50")) << 0 << read
                                 << QStringList{QStringLiteral("500 g|500 g|7.5|")};
    // The abbreviation's own full stop must not be joined to the amount: "kr. 89,00" is 89, and
    // the currency becomes DKK.
    QTest::addRow("kroner") << specimen(QStringLiteral("500 g"), QStringLiteral("kr. 89,00")) << 0 << read
                            << QStringList{QStringLiteral("500 g|500 g|89|DKK")};
    // Net content and price are both readable, but on a page with variations the shown price need
    // not belong to that size. The adapter refuses instead of pairing them.
    QTest::addRow("variable product")
        << specimen(QStringLiteral("1kg"), QStringLiteral("£5"), QStringLiteral("<form data-product_variations=\"[]\">"))
        << 18 << QStringLiteral("SpecimenBaits: variable product requires itemized variations") << QStringList{};
    QTest::addRow("no net content") << specimen(QStringLiteral("large"), QStringLiteral("£5")) << 2
                                    << QStringLiteral("SpecimenBaits: Net content pack missing") << QStringList{};
    // The adapter looks for challenge markers near the start of the page. After 9000 blanks the
    // marker lies beyond that stretch, and the product is read as usual.
    QTest::addRow("late challenge marker is not seen")
        << specimen(QStringLiteral("1kg"), QStringLiteral("£5"),
                    QString(9000, QLatin1Char(' ')) + QStringLiteral("cf-browser-verification"))
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|5|GBP")};
}

// Not one row expects an offer: the rows check how the adapter sorts pages into kinds of evidence,
// not prices.
void TestCoreShopPriceAdapters::ccMoore_data()
{
    addColumns();
    const QString itemized = QStringLiteral(
        "CC Moore: itemized price markers present but dedicated combination parser not implemented — EVIDENCE_REQUIRED");
    const QString weights =
        QStringLiteral("CC Moore: weight variants without public itemized pack↔price (DYNAMIC_PRICE_EVIDENCE_REQUIRED)");
    const QString none = QStringLiteral("CC Moore: no public itemized pack↔price evidence");
    QTest::addRow("fixture: variant selector") << fixture(QStringLiteral("ccmoore_weight_variants.html")) << 18 << weights
                                               << QStringList{};
    // Both kinds of marker are present, a price attribute and a weight option. The itemized price
    // is tested first and decides the diagnostic.
    QTest::addRow("data-price before weight option")
        << html(QString(), QStringLiteral("<select><option data-price=\"9.99\">1kg</option></select>")) << 18 << itemized
        << QStringList{};
    QTest::addRow("combinations object") << html(QStringLiteral("<script>var combinations = {\"1\":{}};</script>"), QString())
                                         << 18 << itemized << QStringList{};
    QTest::addRow("offer with price") << html(ld(QStringLiteral("{\"@type\": \"Offer\", \"price\": \"12.99\"}")), QString())
                                      << 18 << itemized << QStringList{};
    // The same offer as in the row before, with another object between type and price. The marker
    // search does not reach across it, so the page counts as having no evidence.
    QTest::addRow("nested object before price")
        << html(ld(QStringLiteral("{\"@type\": \"Offer\", \"seller\": {\"name\": \"x\"}, \"price\": \"12.99\"}")), QString())
        << 7 << none << QStringList{};
    QTest::addRow("weight option only") << html(QString(), QStringLiteral("<option>2.5kg</option>")) << 18 << weights
                                        << QStringList{};
    // "2 kilos" is not recognised, while "2.5kg" in the row before is: the unit has to be the
    // short form.
    QTest::addRow("kilos are no weight marker") << html(QString(), QStringLiteral("<option>2 kilos</option>")) << 7 << none
                                                << QStringList{};
    // The access check comes before the search for weight options; in the other order a blocked
    // page would be reported as a product with variants.
    QTest::addRow("attention required wins")
        << html(QStringLiteral("<title>Attention Required!</title>"), QStringLiteral("<option>1kg</option>")) << 19
        << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("no markers") << html(QString(), QStringLiteral("<p>Krill Boilies 1kg for &pound;5</p>")) << 7 << none
                                << QStringList{};
    // An empty body gets the ordinary "no evidence" answer and needs no special handling by the
    // caller.
    QTest::addRow("empty body") << QByteArray() << 7 << none << QStringList{};
}

void TestCoreShopPriceAdapters::targetBaits_data()
{
    addColumns();
    const QString read = QStringLiteral("TargetBaits Magento spConfig pack variants");
    const QString unbound = QStringLiteral("TargetBaits: no pack↔price Magento bindings");
    // Product id 11 links the option to its price. The "%s" belongs to the shop's currency format
    // and is not a place marker for arg(), which fills the amount and then the label.
    const QString oneOption = QStringLiteral(
        "{\"currencyFormat\":\"£%s\",\"optionPrices\":{\"11\":{\"finalPrice\":{\"amount\":%1}}},"
        "\"attributes\":{\"1\":{\"options\":[{\"label\":\"%2\",\"products\":[\"11\"]}]}}}");
    QTest::addRow("fixture: keys as text, first product prices")
        << fixture(QStringLiteral("targetbaits_spconfig.html")) << 4 << read
        << QStringList{QStringLiteral("1kg|1 kg|12.5|GBP"), QStringLiteral("5 kg|5 kg|49.99|GBP")};
    // The sign is replaced in a copy, so the template stays in pounds for the rows below. Without
    // any pound sign the adapter refuses, although size and price would bind.
    QTest::addRow("euro only") << magento(QString(oneOption).replace(QStringLiteral("£"), QStringLiteral("€")).arg(
                                      QStringLiteral("12.5"), QStringLiteral("1kg")))
                               << 9 << QStringLiteral("TargetBaits: GBP currency markers not found") << QStringList{};
    // The configuration is in euros again, but a pound entity elsewhere on the page is enough
    // evidence, whatever its case.
    QTest::addRow("pound entity in capitals on the page")
        << magento(QString(oneOption).replace(QStringLiteral("£"), QStringLiteral("€")).arg(QStringLiteral("12.5"),
                                                                                           QStringLiteral("1kg")),
                   QStringLiteral("<p>&POUND;</p>"))
        << 0 << read << QStringList{QStringLiteral("1kg|1 kg|12.5|GBP")};
    // Attributes are visited in the order of their keys as text. "145" comes before "93" because 1
    // sorts before 9, so the 1 kg offer is first although 93 is the smaller number and is written
    // first.
    QTest::addRow("attribute keys in text order")
        << magento(QStringLiteral("{\"currencyFormat\":\"£%s\",\"optionPrices\":{\"11\":{\"finalPrice\":{\"amount\":12.5}},"
                                  "\"12\":{\"finalPrice\":{\"amount\":40}}},\"attributes\":{"
                                  "\"93\":{\"options\":[{\"label\":\"5kg\",\"products\":[\"12\"]}]},"
                                  "\"145\":{\"options\":[{\"label\":\"1kg\",\"products\":[\"11\"]}]}}}"))
        << 4 << read << QStringList{QStringLiteral("1kg|1 kg|12.5|GBP"), QStringLiteral("5kg|5 kg|40|GBP")};
    // The option has a price but no size in its label, and gets status 1. In the next row there is
    // no option at all; the diagnostic is the same but the status is 5.
    QTest::addRow("flavour option unbound") << magento(oneOption.arg(QStringLiteral("3"), QStringLiteral("Mixed Flavours")))
                                            << 1 << unbound << QStringList{};
    QTest::addRow("no options") << magento(QStringLiteral("{\"template\":\"£\",\"optionPrices\":{\"1\":{}},"
                                                          "\"attributes\":{\"1\":{\"options\":[]}}}"))
                                << 5 << unbound << QStringList{};
    QTest::addRow("empty prices") << magento(QStringLiteral("{\"template\":\"£\",\"optionPrices\":{},\"attributes\":{}}"))
                                  << 5 << QStringLiteral("TargetBaits: empty optionPrices/attributes") << QStringList{};
    // The braces are never closed, so the end of the configuration cannot be found and it counts
    // as not present.
    QTest::addRow("unbalanced") << html(QString(), QStringLiteral("<script>\"spConfig\": {\"a\": {</script>")) << 5
                                << QStringLiteral("TargetBaits: Magento spConfig not present") << QStringList{};
    QTest::addRow("access denied") << html(QString(), QStringLiteral("Access denied")) << 19
                                   << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
}

void TestCoreShopPriceAdapters::carpCompany_data()
{
    addColumns();
    const QString read = QStringLiteral("CarpCompanyPriceAdapter ProductGroup logical variants");
    const QString variant = QStringLiteral("{\"name\":\"%1\",\"offers\":%2}");
    const QString price = gbpOffer(QStringLiteral("5"));
    QTest::addRow("fixture: mass and liquid, two sizes unbound")
        << fixture(QStringLiteral("carpcompany_productgroup.html")) << 4 << read
        << QStringList{QStringLiteral("1kg|1 kg|14.99|GBP"), QStringLiteral("500ml|500 ml|9.5|GBP")};
    // 18mm is the diameter of the bait, not a pack size, so exactly one size remains and the
    // variant is usable. The label keeps the full variant name.
    QTest::addRow("size beside a diameter")
        << group(QLatin1Char('[') + variant.arg(QStringLiteral("1kg / 18mm"), price) + QLatin1Char(']')) << 0 << read
        << QStringList{QStringLiteral("1kg / 18mm|1 kg|5|GBP")};
    QTest::addRow("size inside words")
        << group(QLatin1Char('[') + variant.arg(QStringLiteral("Bucket of 2.5kg boilies"), price) + QLatin1Char(']')) << 0
        << read << QStringList{QStringLiteral("Bucket of 2.5kg boilies|2.5 kg|5|GBP")};
    // One offer without a currency rejects the whole group. The 1kg variant before it is fine, but
    // is not returned either.
    QTest::addRow("offer without currency")
        << group(QStringLiteral("[%1,%2]").arg(variant.arg(QStringLiteral("1kg"), price),
                                               variant.arg(QStringLiteral("5kg"),
                                                           QStringLiteral("{\"@type\":\"Offer\",\"price\":9}"))))
        << 9 << QStringLiteral("CarpCompanyPriceAdapter: non-GBP itemized Offer") << QStringList{};
    // All three prices are good and all three sizes fail: pieces are no weight, "Large" has no
    // amount, and "1kg / 5kg" names two sizes. That gives missingPack=3 and missingPrice=0.
    QTest::addRow("pieces and no sizes")
        << group(QStringLiteral("[%1,%2,%3]").arg(variant.arg(QStringLiteral("10 pieces"), price),
                                                  variant.arg(QStringLiteral("Large"), price),
                                                  variant.arg(QStringLiteral("1kg / 5kg"), price)))
        << 1 << QStringLiteral("CarpCompanyPriceAdapter: no safe package-price bindings (missingPack=3 missingPrice=0)")
        << QStringList{};
    // The reverse case: each size is clear, but a list of two offers, an offer without a type and
    // an aggregate offer give no single price. All of them state GBP, so the currency refusal does
    // not come first.
    QTest::addRow("offers without a usable price")
        << group(QStringLiteral("[%1,%2,%3]")
                     .arg(variant.arg(QStringLiteral("1kg"), QStringLiteral("[%1,%1]").arg(price)),
                          variant.arg(QStringLiteral("2kg"), QStringLiteral("{\"price\":5,\"priceCurrency\":\"GBP\"}")),
                          variant.arg(QStringLiteral("3kg"), QStringLiteral("{\"@type\":\"AggregateOffer\",\"lowPrice\":"
                                                                            "4,\"priceCurrency\":\"GBP\"}"))))
        << 5 << QStringLiteral("CarpCompanyPriceAdapter: no safe package-price bindings (missingPack=0 missingPrice=3)")
        << QStringList{};
    // A variant that is a plain text is passed over without being counted, so both counters stay
    // at 0. An empty list, in the next row, has its own status.
    QTest::addRow("texts only") << group(QStringLiteral("[\"1kg\"]")) << 1
                                << QStringLiteral("CarpCompanyPriceAdapter: no safe package-price bindings "
                                                  "(missingPack=0 missingPrice=0)")
                                << QStringList{};
    QTest::addRow("no variants") << group(QStringLiteral("[]")) << 5
                                 << QStringLiteral("CarpCompanyPriceAdapter: ProductGroup has no itemized variants")
                                 << QStringList{};
    const QByteArray once = group(QLatin1Char('[') + variant.arg(QStringLiteral("1kg"), price) + QLatin1Char(']'));
    QByteArray twice = once;
    // Cuts the script element out of the first page and puts a second copy in front of the closing
    // head tag. The 9 is the length of "</script>", so that the closing tag is copied too.
    twice.replace("</head>", once.mid(once.indexOf("<script"), once.indexOf("</script>") + 9 - once.indexOf("<script"))
                                 + "</head>");
    // Even two identical groups are not merged; with more than one the adapter does not choose.
    QTest::addRow("same group twice") << twice << 1
                                      << QStringLiteral("CarpCompanyPriceAdapter: multiple owning ProductGroups")
                                      << QStringList{};
    // The script names a product group but cannot be parsed. That is reported as damaged data,
    // unlike the next row, where a valid page simply has no group.
    QTest::addRow("broken group script") << html(ld(QStringLiteral("{\"@type\":\"ProductGroup\",")), QString()) << 8
                                         << QStringLiteral("CarpCompanyPriceAdapter: malformed ProductGroup JSON-LD")
                                         << QStringList{};
    QTest::addRow("no group") << fixture(QStringLiteral("bacarel_sku_pack.html")) << 7
                              << QStringLiteral("CarpCompanyPriceAdapter: no ProductGroup") << QStringList{};
}

// The same list and text are used for every shop in turn. Each parse() has to replace the previous
// shop's offers, or at(0) would still show the old ones.
void TestCoreShopPriceAdapters::offerFields()
{
    SupplierPriceCandidates c;
    QString diagnostic;
    adapterAt(6)->parse(fixture(QStringLiteral("rolledbaits_gebinde.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("101"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Scopex & Krill Boilies 20mm"));
    QCOMPARE(c.at(0).sku, QStringLiteral("RB-SCX-20"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::SymbolDerived);

    adapterAt(9)->parse(fixture(QStringLiteral("mmbaits_staffelpreise.html")), c, diagnostic);
    // The range label serves as id here, including the plus sign.
    QCOMPARE(c.at(2).id, QStringLiteral("10 kg+"));
    QCOMPARE(c.at(2).offerKind, SupplierOfferKind::QuantityTier);
    QCOMPARE(c.at(2).priceOrigin, SupplierPriceOrigin::Computed);
    QCOMPARE(c.at(0).productName, QStringLiteral("Robin Red 1 kg"));

    adapterAt(11)->parse(fixture(QStringLiteral("progressive_wix_menge.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("item-1"));
    QCOMPARE(c.at(0).sku, QStringLiteral("PB-NF"));
    QVERIFY(c.at(0).available);
    // A sold-out item stays in the list and is marked as unavailable; it is not dropped.
    QVERIFY(!c.at(1).available);
    QCOMPARE(c.at(1).availability, QStringLiteral("OutOfStock"));

    adapterAt(12)->parse(fixture(QStringLiteral("prbaits_inhalt_liquid.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("PR-SCX-250"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Scopex Liquid"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::ExplicitSource);

    adapterAt(14)->parse(fixture(QStringLiteral("boiliemaschine_og.html")), c, diagnostic);
    QCOMPARE(c.at(0).productName, QStringLiteral("Boilie Mix 5 kg - Aquatic"));
    QVERIFY(c.at(0).normalizedUnitPriceKnown);
    // 40 for 5 kg is 40 divided by 5000 g, so 0.008 per gram.
    QVERIFY(qAbs(c.at(0).normalizedUnitPrice - 0.008) < 1e-12);

    adapterAt(16)->parse(fixture(QStringLiteral("carpline24_offer.html")), c, diagnostic);
    QCOMPARE(c.at(0).sku, QStringLiteral("CL-KR-5"));
    QCOMPARE(c.at(0).id, QStringLiteral("CL-KR-5"));
    QVERIFY(qAbs(c.at(0).normalizedUnitPrice - 24.9 / 5000.0) < 1e-12);

    adapterAt(19)->parse(fixture(QStringLiteral("bacarel_sku_pack.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("BAC-KRILL_5kg"));
    QCOMPARE(c.at(0).availability, QStringLiteral("InStock"));

    adapterAt(20)->parse(fixture(QStringLiteral("specimenbaits_simple.html")), c, diagnostic);
    QCOMPARE(c.at(0).sku, QStringLiteral("SB-TNF-1"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Tiger Nut Flour & Meal"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::SymbolDerived);

    adapterAt(22)->parse(fixture(QStringLiteral("targetbaits_spconfig.html")), c, diagnostic);
    // Id and SKU are separate here: the id is the product number from the configuration, unlike
    // Carpline24 above, where both are the SKU.
    QCOMPARE(c.at(0).id, QStringLiteral("11"));
    QCOMPARE(c.at(0).sku, QStringLiteral("TB-1"));
    QCOMPARE(c.at(1).id, QStringLiteral("12"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::RetailerExpected);
    QCOMPARE(c.at(0).productName, QStringLiteral("Target Baits"));

    adapterAt(26)->parse(fixture(QStringLiteral("carpcompany_productgroup.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("FM-1"));
    QCOMPARE(c.at(1).id, QStringLiteral("7001:1"));
    QCOMPARE(c.at(1).availability, QStringLiteral("BackOrder"));
    // Back-order still counts as available, unlike out of stock.
    QVERIFY(c.at(1).available);
    QCOMPARE(c.at(0).productName, QStringLiteral("Fishmeal Mix"));

    // Specimen Baits without a SKU: the label is the identity.
    adapterAt(20)->parse(specimen(QStringLiteral("1kg"), QStringLiteral("£5")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("1 kg"));
    // Bacarel Express with an empty SKU likewise.
    adapterAt(19)->parse(bacarel(QString(), gbpOffer(QStringLiteral("5")), QStringLiteral("Mix 5 kg")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("5 kg"));
}

void TestCoreShopPriceAdapters::availability_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("availability");
    QTest::addRow("Specimen Baits out-of-stock in related products")
        << 20 << specimen(QStringLiteral("1kg"), QStringLiteral("£5"), QStringLiteral("<li class=\"product out-of-stock\">"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Specimen Baits in stock") << 20 << specimen(QStringLiteral("1kg"), QStringLiteral("£5")) << true
                                             << QStringLiteral("InStock");
    // "SoldOut" is accepted without the schema.org address in front and is reported as OutOfStock.
    QTest::addRow("Bacarel Express sold out")
        << 19 << bacarel(QStringLiteral("X_1kg"), gbpOffer(QStringLiteral("5"), QStringLiteral(",\"availability\":\"SoldOut\"")))
        << false << QStringLiteral("OutOfStock");
    // With nothing stated, the offer counts as available but the availability text stays empty, so
    // a caller can tell an assumption from a statement.
    QTest::addRow("Bacarel Express not stated") << 19 << bacarel(QStringLiteral("X_1kg"), gbpOffer(QStringLiteral("5")))
                                                << true << QString();
    // A pre-order can be bought, so the offer is available, but it is not reported as InStock; the
    // text stays empty as if nothing had been stated.
    QTest::addRow("Bacarel Express pre-order is not in stock")
        << 19
        << bacarel(QStringLiteral("X_1kg"),
                   gbpOffer(QStringLiteral("5"), QStringLiteral(",\"availability\":\"https://schema.org/PreOrder\"")))
        << true << QString();
    // Kept as a fragment because openGraph() has no room for a second meta tag in the head.
    const QString ogPrice = QStringLiteral("<meta property=\"product:price:amount\" content=\"12.90\">");
    const QString ogHeading = QStringLiteral("<h1>Mix 1 kg</h1>");
    QTest::addRow("Boiliemaschine sold out")
        << 14
        << html(ogPrice + QStringLiteral("<meta property=\"product:availability\" content=\"out of stock\">"),
                ogHeading)
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Boiliemaschine in stock, content first")
        << 14 << html(ogPrice + QStringLiteral("<meta content=\"instock\" property=\"og:availability\">"), ogHeading)
        << true << QStringLiteral("InStock");
    QTest::addRow("Boiliemaschine not stated") << 14 << html(ogPrice, ogHeading) << true << QString();
    const QString onePack =
        QStringLiteral("{\"currencyFormat\":\"£%s\",\"optionPrices\":{\"11\":{\"finalPrice\":{\"amount\":9}}},"
                       "\"attributes\":{\"1\":{\"options\":[{\"label\":\"1kg\",\"products\":[\"11\"]}]}}}");
    // The word "unavailable" contains "available". A plain text search for the latter would report
    // this page as in stock.
    QTest::addRow("Target Baits sold out")
        << 22
        << magento(onePack,
                   QStringLiteral(
                       "<div class=\"stock unavailable\" title=\"Availability\"><span>Out of stock</span></div>"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Target Baits in stock")
        << 22
        << magento(onePack,
                   QStringLiteral(
                       "<div class=\"product-info-stock-sku\"><div class=\"stock available\">In stock</div></div>"))
        << true << QStringLiteral("InStock");
    QTest::addRow("Target Baits not stated") << 22 << magento(onePack) << true << QString();
    QTest::addRow("Carpline24 out of stock")
        << 16 << carpline(QStringLiteral("<link itemprop=\"availability\" href=\"https://schema.org/OutOfStock\">"
                                         "<meta itemprop=\"price\" content=\"5\">"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Carpline24 not stated")
        << 16 << carpline(QStringLiteral("<meta itemprop=\"price\" content=\"5\">")) << true << QString();
    // Limited availability counts as in stock. The attributes are also in the opposite order to
    // the out-of-stock row.
    QTest::addRow("Carpline24 limited")
        << 16 << carpline(QStringLiteral("<link href=\"https://schema.org/LimitedAvailability\" itemprop=\"availability\">"
                                         "<meta itemprop=\"price\" content=\"5\">"))
        << true << QStringLiteral("InStock");
    // The type is written in lower case and the offer has no type of its own; both are accepted,
    // as is the plain http form of the address.
    QTest::addRow("P.R. Baits out of stock")
        << 12 << html(ld(QStringLiteral("{\"@type\":\"product\",\"offers\":{\"price\":4,\"availability\":"
                                        "\"http://schema.org/OutOfStock\"}}")),
                      QStringLiteral("Inhalt: 10 ml"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Progressive Baiting product out of stock")
        << 11 << wix(QStringLiteral("{\"name\":\"Mix 1kg\",\"price\":5,\"isInStock\":false}")) << false
        << QStringLiteral("OutOfStock");
}

void TestCoreShopPriceAdapters::availability()
{
    QFETCH(int, position);
    QFETCH(QByteArray, body);
    QFETCH(bool, available);
    QFETCH(QString, availability);
    SupplierPriceCandidates candidates;
    QString diagnostic;
    // Being out of stock does not change the status: each row must parse with 0 and give exactly
    // one offer. The pages in the table therefore have to hold a single pack.
    QCOMPARE(int(adapterAt(position)->parse(body, candidates, diagnostic)), 0);
    QCOMPARE(candidates.size(), 1);
    QCOMPARE(candidates.at(0).available, available);
    QCOMPARE(candidates.at(0).availability, availability);
}

void TestCoreShopPriceAdapters::shopSubdomain_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    // The host comes from the shop table, so the rows follow it if the entry changes.
    const QString host = supplierShopHost(Shop::BoiliemaschineAt);
    QTest::addRow("shop host") << QStringLiteral("https://shop.%1/p/1").arg(host) << true;
    QTest::addRow("shop host in capitals") << QStringLiteral("HTTP://SHOP.%1/").arg(host.toUpper()) << true;
    QTest::addRow("www before shop") << QStringLiteral("https://www.shop.%1/").arg(host) << false;
    QTest::addRow("other sub-domain") << QStringLiteral("https://store.%1/").arg(host) << false;
    // The host is right but the scheme is not a web address, so the adapter must not claim it.
    QTest::addRow("ftp shop host") << QStringLiteral("ftp://shop.%1/").arg(host) << false;
}

void TestCoreShopPriceAdapters::shopSubdomain()
{
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(14);
    QCOMPARE(adapter->canHandle(QUrl(url)), claimed);
    // This adapter shows the shop's host as its name, so the expected value is taken from the same
    // table as the addresses.
    QCOMPARE(adapter->displayName(), supplierShopHost(Shop::BoiliemaschineAt));
}

// Runs without a display on a core application. The moc file below has to be included because the
// test class is declared in this source file.
QTEST_GUILESS_MAIN(TestCoreShopPriceAdapters)
#include "TestCoreShopPriceAdapters.moc"
