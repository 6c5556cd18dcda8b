/*
 * Runs saved and hand-built shop pages through the price adapters of eleven shops and checks what
 * each one reads or refuses. Adapters are looked up by registry position, so the registry entry,
 * its factory and its class name are exercised along with the parser. Small builders produce the
 * page shape a shop family uses, the data slots turn those pages into rows, and one shared routine
 * compares status, diagnostic and offers. Two further tests look at fields the short offer summary
 * leaves out, such as ids, currency provenance and availability.
 */
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/adapters/ShopHosts.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty body instead of an error, so a misspelt fixture name
// shows up as a wrong parse result in the row that uses it.
QByteArray fixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches for the entry whose position field matches and does not use the number as an index, so
// gaps or reordering in the registry do no harm. Each call asks the factory for an adapter, and an
// unknown position gives null.
std::unique_ptr<SupplierPriceAdapter> adapterAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return entry.factory();
    }
    return nullptr;
}

// Uses the same lookup as adapterAt, so the name belongs to the adapter under test. An unknown
// position gives an empty string.
QString classNameAt(int position)
{
    for (const SupplierPriceAdapterRegistryEntry &entry : supplierPriceAdapterRegistry()) {
        if (entry.position == position)
            return QString::fromLatin1(entry.className);
    }
    return QString();
}

QString number(double value)
{
    // Ten significant digits without trailing zeros hide binary rounding and keep the expected
    // texts short: 12.50 becomes "12.5" and 1000 stays "1000".
    return QString::number(value, 'g', 10);
}

/** "label|amount unit|price|currency" of one offer. */
QString summary(const SupplierPriceCandidate &c)
{
    // All five values are filled in by one arg call, so a percent sign inside a label is not taken
    // for a placeholder. An offer without a currency ends in a bare bar, as in "1 kg|1 kg|12.5|".
    return QStringLiteral("%1|%2 %3|%4|%5").arg(c.label, number(c.packAmount), c.packUnit, number(c.price), c.currency);
}

QByteArray html(const QString &head, const QString &body)
{
    // Head and body go in together, so a "%1" or "%2" in the head text cannot swallow the body.
    return QStringLiteral("<!DOCTYPE html><html><head><title>Winkel</title>%1</head><body>%2</body></html>")
        .arg(head, body)
        .toUtf8();
}

QString ld(const QString &json)
{
    return QStringLiteral("<script type=\"application/ld+json\">%1</script>").arg(json);
}

/** A JSON-LD product with a description, offers and optional extra members. */
QByteArray ldProduct(const QString &offers, const QString &extra = QString(),
                     const QString &description = QStringLiteral("Per 500 g"), const QString &body = QString())
{
    QString desc = description;
    // A raw line break is not allowed inside a JSON string. Written as an escape it survives the
    // JSON parser, so "Per 500 g\nPer 1 kg" reaches the adapter as two lines.
    desc.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return html(ld(QStringLiteral("{\"@type\":\"Product\",\"name\":\"Mix\",\"description\":\"%1\",\"offers\":%2%3}")
                       .arg(desc, offers, extra)),
                body);
}

// The price is pasted in without quotes, so the caller chooses its JSON type: 0 is a number,
// "\"12,95\"" a string and true a boolean. Extra members must bring their own leading comma.
QString eurOffer(const QString &price, const QString &extra = QString())
{
    return QStringLiteral("{\"@type\":\"Offer\",\"price\":%1,\"priceCurrency\":\"EUR\"%2}").arg(price, extra);
}

QString activeVariant(const QString &text)
{
    return QStringLiteral("<div class=\"single-spo-item spo-active\" data-ga-variant=\"%1\"></div>").arg(text);
}

// The heading is a parameter so that a row can pass an empty one and test a product section
// without a name.
QByteArray powerSection(const QString &priceBlock, const QString &heading = QStringLiteral("<h1>Scopex</h1>"))
{
    return html(QString(), QStringLiteral("<section class=\"product-detail\">%1<div class=\"productview_price\">%2</div>"
                                          "</section>")
                               .arg(heading, priceBlock));
}

// The flag ends up in data-is-detail-view. "1" marks a product page, and one row passes "0" to get
// the page refused.
QByteArray jouwweb(const QString &detail, const QString &flag = QStringLiteral("1"))
{
    return html(QString(), QStringLiteral("<div class=\"product-page\" data-is-detail-view=\"%1\">%2</div>").arg(flag, detail));
}

// The weight is used twice, as the data-weight attribute and as the visible text. The option value
// comes last because only the row that tests an empty value needs to change it.
QString weightOption(const QString &weight, const QString &price, const QString &value = QStringLiteral("v1"))
{
    return QStringLiteral("<option data-role=\"product-weight\" data-weight=\"%1\" value=\"%3\" data-price=\"%2\">%1</option>")
        .arg(weight, price, value);
}

QByteArray presta(const QString &combination, bool idFirst = true)
{
    QString payload = combination;
    // The payload is JSON inside a double-quoted attribute, so its quotes must be entities or the
    // attribute would stop at the first one.
    payload.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // Attribute order in HTML is free. The second form puts the payload before the id, which would
    // defeat a search that expects the id first.
    const QString tag = idFirst ? QStringLiteral("<div id=\"product-details\" data-product=\"%1\"></div>")
                                : QStringLiteral("<div data-product=\"%1\" class=\"tab\" id=\"product-details\"></div>");
    return html(QString(), tag.arg(payload));
}

// Puts the script inside the variant-selects element, because the adapter reads variants that
// belong to the product's own picker. The heading supplies the product name.
QByteArray picker(const QString &script, const QString &heading = QStringLiteral("<h1>Robin Red</h1>"))
{
    return html(QString(), QStringLiteral("%2<variant-selects><script type=\"application/json\">%1</script></variant-selects>")
                               .arg(script, heading));
}

// The marker stands in the head, near the start of a page that has no product. The Rotterdam rows
// contrast this with a marker far down a page that does have one.
QByteArray challengePage()
{
    return html(QStringLiteral("<script src=\"/cdn-cgi/challenge-platform/h/b/orchestrate\"></script>"),
                QStringLiteral("<p>Checking your browser</p>"));
}

// The rows stream their values in exactly this order, and checkParse fetches them by these names.
// Changing a name, type or position here means changing both.
void addColumns()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

// Runs the current data row against the adapter at the given position. "%1" in an expected
// diagnostic stands for the adapter's class name, so rows need not repeat it.
void checkParse(int position)
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const std::unique_ptr<SupplierPriceAdapter> adapter = adapterAt(position);
    // QVERIFY returns from this function when it fails, so a missing registry entry is reported
    // before the pointer is used.
    QVERIFY(adapter);
    const QString className = classNameAt(position);
    SupplierPriceCandidates candidates;
    QString written;
    QCOMPARE(int(adapter->parse(body, candidates, written)), status);
    // Some diagnostics, such as ACCESS_VERIFICATION_REQUIRED, carry no class name. Calling arg on
    // a text without a placeholder would make Qt print a warning, so those are compared as they
    // are.
    QCOMPARE(written, diagnostic.contains(QLatin1String("%1")) ? diagnostic.arg(className) : diagnostic);
    QStringList read;
    for (const SupplierPriceCandidate &c : std::as_const(candidates)) {
        read.append(summary(c));
        // These three checks hold for every offer in every row: the source names the adapter that
        // produced it, the pack size is known and the price is above zero.
        QVERIFY2(c.source.startsWith(className), qPrintable(c.source));
        QVERIFY(c.packSizeKnown);
        QVERIFY(c.price > 0.0);
    }
    // Compares order as well as content. Refused pages expect an empty list, so an adapter that
    // reports an error but leaves an offer behind fails here.
    QCOMPARE(read, offers);
}

} // namespace

// Each numbered slot passes its registry position to checkParse. The positions run from 29 to 40
// without 38, so a change of position in the registry must be repeated here and in the two field
// tests.
class TestNlBeFrShopPriceAdapters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the data function by its "_data" suffix and runs the matching slot once per
    // row, so the two names must stay in step.
    void qAndQ_data();
    void qAndQ() { checkParse(29); }
    void boilieDesign_data();
    void boilieDesign() { checkParse(30); }
    void rotterdamVisaas_data();
    void rotterdamVisaas() { checkParse(31); }
    void basBoilieShop_data();
    void basBoilieShop() { checkParse(32); }
    void powerFlavours_data();
    void powerFlavours() { checkParse(33); }
    void hengelsport_data();
    void hengelsport() { checkParse(34); }
    void dreambaits_data();
    void dreambaits() { checkParse(35); }
    void reniers_data();
    void reniers() { checkParse(36); }
    void rouleTesBouillettes_data();
    void rouleTesBouillettes() { checkParse(37); }
    void ingredientForBaits_data();
    void ingredientForBaits() { checkParse(39); }
    void cookCarpConcept_data();
    void cookCarpConcept() { checkParse(40); }
    void offerFields();
    void availability_data();
    void availability();
};

void TestNlBeFrShopPriceAdapters::qAndQ_data()
{
    addColumns();
    const QString fixed = QStringLiteral("%1 fixed Per-package current Offer");
    const QString lines = QStringLiteral("%1: fixed product lacks one explicit Per-package line");
    // The price is a JSON string with a decimal comma, which the adapter has to read as 12.95.
    const QString oneOffer = eurOffer(QStringLiteral("\"12,95\""));
    QTest::addRow("fixture: Per 500 g, eur in lower case") << fixture(QStringLiteral("qq_per_package.html")) << 0 << fixed
                                                           << QStringList{QStringLiteral("500 g|500 g|12.95|EUR")};
    // The size must stand on a line of its own that starts with the package word. "Prijs per 500 g
    // zak" mentions one inside a sentence and does not count.
    QTest::addRow("package word inside a sentence")
        << ldProduct(oneOffer, QString(), QStringLiteral("Prijs per 500 g zak")) << 2 << lines << QStringList{};
    // Two lines would leave it open whether the price is for 500 g or 1 kg. The diagnostic is the
    // same as for no line at all; the status, 1 instead of 2, tells the cases apart.
    QTest::addRow("two package lines") << ldProduct(oneOffer, QString(), QStringLiteral("Per 500 g\nPer 1 kg")) << 1 << lines
                                       << QStringList{};
    QTest::addRow("offer without currency")
        << ldProduct(QStringLiteral("{\"@type\":\"Offer\",\"price\":5}")) << 9 << QStringLiteral("%1: EUR currency required")
        << QStringList{};
    QTest::addRow("aggregate offer")
        << ldProduct(QStringLiteral("{\"@type\":\"AggregateOffer\",\"lowPrice\":5,\"priceCurrency\":\"EUR\"}")) << 5
        << QStringLiteral("%1: one current itemized Offer required") << QStringList{};
    // arg replaces both "%1" marks, so the list holds the same offer twice. Even identical offers
    // are refused, because exactly one is required.
    QTest::addRow("two offers") << ldProduct(QStringLiteral("[%1,%1]").arg(oneOffer)) << 5
                                << QStringLiteral("%1: one current itemized Offer required") << QStringList{};
    QTest::addRow("zero price") << ldProduct(eurOffer(QStringLiteral("0"))) << 7
                                << QStringLiteral("%1: current Offer price missing") << QStringList{};
    // The block names a Product but is cut off, which gives status 8. The next row is valid JSON
    // without a Product and gives 18, so the two failures stay distinct.
    QTest::addRow("broken product block") << html(ld(QStringLiteral("{\"@type\":\"Product\",")), QString()) << 8
                                          << QStringLiteral("%1: malformed Product JSON-LD") << QStringList{};
    QTest::addRow("organisation only") << html(ld(QStringLiteral("{\"@type\":\"Organization\"}")), QString()) << 18
                                       << QStringLiteral("%1: no owning Product JSON-LD") << QStringList{};
    // Neither product has an offer, yet the refusal is about multiple owners. Ownership is
    // therefore settled before offers are looked at.
    QTest::addRow("product and related product")
        << html(ld(QStringLiteral("{\"@type\":\"Product\"}")) + ld(QStringLiteral("{\"@type\":\"Product\"}")), QString()) << 1
        << QStringLiteral("%1: multiple Product owners") << QStringList{};
    // A page with WooCommerce variations takes a different path from the JSON-LD rows above: it
    // yields several offers, and the source named in the diagnostic is the variation attribute.
    QTest::addRow("variations go through the WooCommerce reader")
        << fixture(QStringLiteral("woocommerce_weight_variations.html")) << 4 << QStringLiteral("%1 data-product_variations")
        << QStringList{QStringLiteral("1 kg|1 kg|12.5|EUR"), QStringLiteral("500 g|500 g|7.9|EUR")};
}

void TestNlBeFrShopPriceAdapters::boilieDesign_data()
{
    addColumns();
    const QString from = QStringLiteral("%1: Vanaf/From without itemized variations");
    const QString none = QStringLiteral("%1: no owning itemized product variations");
    QTest::addRow("fixture: Vanaf € 4,95") << fixture(QStringLiteral("boiliedesign_from_price.html")) << 5 << from
                                           << QStringList{};
    // The shared WooCommerce reader knows this from-price itself; its refusal is passed on.
    QTest::addRow("From EUR 5") << html(QString(), QStringLiteral("<p>From EUR 5</p>")) << 5
                                << QStringLiteral("%1: pack options / from-price without itemized variation prices")
                                << QStringList{};
    // Lower case, an entity for the euro sign and no space before the amount still count as a
    // from-price.
    QTest::addRow("vanaf entity") << html(QString(), QStringLiteral("<p>vanaf&euro;3</p>")) << 5 << from << QStringList{};
    // An aggregate offer's lowPrice is treated like the word "Vanaf": it is the bottom of a range
    // and not the price of one package.
    QTest::addRow("aggregate offer")
        << html(ld(QStringLiteral("{\"@type\": \"AggregateOffer\", \"lowPrice\": 3}")), QString()) << 5 << from
        << QStringList{};
    // A plain offer of 5 EUR is not used as a substitute. Without itemized variations the page is
    // refused, and without a from-price mark the status is 17 instead of 5.
    QTest::addRow("no mark, plain offer")
        << html(ld(QStringLiteral("{\"@type\":\"Product\",\"offers\":%1}").arg(eurOffer(QStringLiteral("5")))), QString())
        << 17 << none << QStringList{};
    // "vanaf €" must be followed by an amount to count as a from-price. Here words follow, so the
    // general refusal applies.
    QTest::addRow("price on request") << html(QString(), QStringLiteral("<p>vanaf € prijs op aanvraag</p>")) << 17 << none
                                      << QStringList{};
    QTest::addRow("variations") << fixture(QStringLiteral("woocommerce_weight_variations.html")) << 4
                                << QStringLiteral("%1 data-product_variations")
                                << QStringList{QStringLiteral("1 kg|1 kg|12.5|EUR"), QStringLiteral("500 g|500 g|7.9|EUR")};
}

void TestNlBeFrShopPriceAdapters::rotterdamVisaas_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 selected URL package Offer");
    const QString boundary = QStringLiteral("%1: Product/Offer URL boundary mismatch");
    // Takes the host from the shop table the program itself uses, so the addresses built below
    // follow any change to it.
    const QString host = supplierShopHost(Shop::RotterdamVisaas);
    // Builds a product whose own address and offer address can differ. The currency is written
    // "eur", so each accepted row also shows that it comes out as "EUR".
    const auto page = [&](const QString &productUrl, const QString &offerUrl, const QString &body,
                          const QString &price = QStringLiteral("8.5")) {
        return html(ld(QStringLiteral("{\"@type\":\"Product\",\"name\":\"Krill\",\"url\":\"%1\",\"offers\":{\"@type\":"
                                      "\"Offer\",\"price\":%3,\"priceCurrency\":\"eur\",\"url\":\"%2\"}}")
                           .arg(productUrl, offerUrl, price)),
                    body);
    };
    const QString same = QStringLiteral("https://%1/krill.html").arg(host);
    QTest::addRow("fixture: active variant 1 kg") << fixture(QStringLiteral("rotterdam_active_variant.html")) << 0 << read
                                                  << QStringList{QStringLiteral("1 kg|1 kg|8.5|EUR")};
    // Same host but another path: the offer may belong to a different product, so its price must
    // not be used.
    QTest::addRow("other path") << page(same, QStringLiteral("https://%1/other.html").arg(host),
                                        activeVariant(QStringLiteral("1 kg")))
                                << 1 << boundary << QStringList{};
    QTest::addRow("other host") << page(same, QStringLiteral("https://shop.example/krill.html"),
                                        activeVariant(QStringLiteral("1 kg")))
                                << 1 << boundary << QStringList{};
    // A relative address is refused even though it would resolve to the same page. The adapter
    // compares addresses as given and needs a host in both.
    QTest::addRow("path without host") << page(same, QStringLiteral("/krill.html"), activeVariant(QStringLiteral("1 kg")))
                                       << 1 << boundary << QStringList{};
    QTest::addRow("scheme, www and query differ")
        << page(same, QStringLiteral("http://www.%1/krill.html?v=2").arg(host), activeVariant(QStringLiteral("2,5 kg"))) << 0
        << read << QStringList{QStringLiteral("2,5 kg|2.5 kg|8.5|EUR")};
    QTest::addRow("no offer address") << page(same, QString(), activeVariant(QStringLiteral("1 kg"))) << 0 << read
                                      << QStringList{QStringLiteral("1 kg|1 kg|8.5|EUR")};
    // With both 1 kg and 5 kg marked active, nothing says which one the single price of 8.5
    // belongs to.
    QTest::addRow("two active variants")
        << page(same, same, activeVariant(QStringLiteral("1 kg")) + activeVariant(QStringLiteral("5 kg"))) << 1
        << QStringLiteral("%1: multiple active variants") << QStringList{};
    // The product is named "Krill", so neither a variant nor the name gives a size and the price
    // has no package to go with.
    QTest::addRow("no variant, no size in name") << page(same, same, QString()) << 2
                                                 << QStringLiteral("%1: selected package has no physical size")
                                                 << QStringList{};
    QTest::addRow("zero price") << page(same, same, activeVariant(QStringLiteral("1 kg")), QStringLiteral("\"0,00\"")) << 7
                                << QStringLiteral("%1: selected Offer price missing or zero") << QStringList{};
    // The 9000 spaces push the marker deep into the page. A valid product page that merely
    // mentions the text late must still be read and not be taken for an access check.
    QTest::addRow("late challenge marker")
        << page(same, same, activeVariant(QStringLiteral("1 kg")) + QString(9000, QLatin1Char(' '))
                                + QStringLiteral("challenge-platform"))
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|8.5|EUR")};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("%1: access verification page") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::basBoilieShop_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 net commercial package");
    QTest::addRow("fixture: shipping weight line removed") << fixture(QStringLiteral("basboilie_price_per.html")) << 0 << read
                                                           << QStringList{QStringLiteral("1 kg|1 kg|6.5|EUR")};
    // The page says "per kilo" first and "per 10 kg" after the amount. The last wording decides,
    // so 45 euros buys 10 kg; taking the first would make the price ten times too high.
    QTest::addRow("later price-per line wins")
        << html(QString(), QStringLiteral("<main><h1>Mix</h1><p>Prijs per kilo</p><p>€ 45,00</p><p>Prijs per 10 kg</p></main>"))
        << 0 << read << QStringList{QStringLiteral("10 kg|10 kg|45|EUR")};
    // When a main element exists, price-per wording outside it does not count. The footer text
    // still makes a difference to the status: this gives 2, while a page with no such wording
    // gives 18.
    QTest::addRow("price-per outside main")
        << html(QString(), QStringLiteral("<main><p>€ 6,50</p></main><footer>Prijs per kilo</footer>")) << 2
        << QStringLiteral("%1: commercial Price-per package missing") << QStringList{};
    // The German wording is recognised as price-per evidence, so the page gets past that check and
    // fails only for want of an amount.
    QTest::addRow("no euro amount") << html(QString(), QStringLiteral("<p>Preis pro kg: auf Anfrage</p>")) << 7
                                    << QStringLiteral("%1: advertised EUR package price missing") << QStringList{};
    // The weight line is dropped whole before prices are searched, and its € 4,00 goes with it.
    // The line breaks matter here, since they keep that line apart from the price-per text.
    QTest::addRow("price only on the shipping line")
        << html(QString(), QStringLiteral("<p>Price per kg</p>\nWeight: 2 kg € 4,00\n")) << 7
        << QStringLiteral("%1: advertised EUR package price missing") << QStringList{};
    QTest::addRow("no price-per wording") << html(QString(), QStringLiteral("<p>€ 6,50</p>")) << 18
                                          << QStringLiteral("%1: no live commercial price-per package evidence")
                                          << QStringList{};
}

void TestNlBeFrShopPriceAdapters::powerFlavours_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 advertised VAT-exclusive 1kg basis");
    const QString missing = QStringLiteral("%1: advertised split/plain EUR missing");
    // The shop prints cents in a raised element, so "€ 24," and "95" are separate pieces that the
    // adapter must join. The first argument is the euros, the second the cents.
    const QString split = QStringLiteral("<span class=\"product-price\">€ %1,<sup>%2</sup></span>");
    QTest::addRow("fixture: split price, second product cut off")
        << fixture(QStringLiteral("powerflavours_split_price.html")) << 0 << read
        << QStringList{QStringLiteral("1 kg|1 kg|24.95|EUR")};
    // A single cent digit counts as tenths: 7 and 5 give 7.5, not 7.05.
    QTest::addRow("one cent digit") << powerSection(split.arg(QStringLiteral("7"), QStringLiteral("5"))) << 0 << read
                                    << QStringList{QStringLiteral("1 kg|1 kg|7.5|EUR")};
    // A split price that is present but zero settles the matter. The adapter must not go on to the
    // € 12,95 that follows, which may be some other amount.
    QTest::addRow("zero split price")
        << powerSection(split.arg(QStringLiteral("0"), QStringLiteral("00")) + QStringLiteral(" € 12,95")) << 7 << missing
        << QStringList{};
    QTest::addRow("plain price") << powerSection(QStringLiteral("<span>&euro; 12,95</span>")) << 0 << read
                                 << QStringList{QStringLiteral("1 kg|1 kg|12.95|EUR")};
    // A plain price needs decimals to be accepted. "€ 12" alone is refused, while the row above
    // reads "€ 12,95".
    QTest::addRow("whole euros") << powerSection(QStringLiteral("<span>€ 12</span>")) << 7 << missing << QStringList{};
    // The plain price is only looked for within a limited stretch of the price block, and 900
    // spaces put it out of reach.
    QTest::addRow("price beyond the window")
        << powerSection(QString(900, QLatin1Char(' ')) + QStringLiteral("€ 12,95")) << 7 << missing << QStringList{};
    // The split price of 9,95 is readable, but "vanaf" in the same block makes it the start of a
    // range, so the refusal takes precedence.
    QTest::addRow("from-price in the price block")
        << powerSection(QStringLiteral("<span>vanaf</span>") + split.arg(QStringLiteral("9"), QStringLiteral("95"))) << 5
        << QStringLiteral("%1: range/from price without itemized product") << QStringList{};
    QTest::addRow("no heading") << powerSection(split.arg(QStringLiteral("9"), QStringLiteral("95")), QString()) << 8
                                << QStringLiteral("%1: owning product name missing") << QStringList{};
    QTest::addRow("no product-detail section") << html(QString(), QStringLiteral("<div>€ 9,95</div>")) << 18
                                               << QStringLiteral("%1: owning product-detail price missing")
                                               << QStringList{};
    // Verification text alone does not condemn a page. The product section is complete, so its
    // price is read; the next row has the marker title and no product, and is refused.
    QTest::addRow("verification marker with a product")
        << html(QStringLiteral("<script>cf-browser-verification</script>"),
                QStringLiteral("<section class=\"product-detail\"><h1>A</h1><div class=\"productview_price\">€ 1,00</div>"
                               "</section>"))
        << 0 << read << QStringList{QStringLiteral("1 kg|1 kg|1|EUR")};
    QTest::addRow("just a moment") << QByteArray("<html><head><TITLE>Just a moment...</title></head></html>") << 19
                                   << QStringLiteral("%1: access verification page") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::hengelsport_data()
{
    addColumns();
    const QString selector = QStringLiteral("%1 selector-backed packages");
    const QString select = QStringLiteral("<h1>Aroma</h1><select class=\"product__variants-select\">%1</select>");
    QTest::addRow("fixture: kilo option, unpriced options skipped")
        << fixture(QStringLiteral("hengelsport_selector.html")) << 4 << selector
        << QStringList{QStringLiteral("2 kilo|2 kg|18.5|EUR"), QStringLiteral("500 gram|500 g|6.95|EUR")};
    // The option carries no value attribute and is still accepted. One priced option gives status
    // 0, whereas the two offers of the fixture give 4.
    QTest::addRow("one priced option")
        << jouwweb(select.arg(QStringLiteral("<option data-price-html=\"€ 3,50\">250 ml</option>"))) << 0 << selector
        << QStringList{QStringLiteral("250 ml|250 ml|3.5|EUR")};
    // "€ 3,5" has one decimal and is not accepted as an option price. The page-level price of 3.50
    // must not fill the gap, because nothing ties it to the 250 ml option.
    QTest::addRow("selector without bindings")
        << jouwweb(select.arg(QStringLiteral("<option data-price-html=\"€ 3,5\">250 ml</option>"))
                   + QStringLiteral("<meta itemprop=\"price\" content=\"3.50\">"))
        << 5 << QStringLiteral("%1: selector packages lack price binding") << QStringList{};
    // Without a selector the size comes from the heading and the price from the meta element. "1
    // kilo" is normalised to "1 kg" in the label as well, and a decimal comma is accepted.
    QTest::addRow("fixed title package")
        << jouwweb(QStringLiteral("<h1 class=\"product-page__heading\">Zoetstof 1 kilo</h1><meta itemprop=\"price\" "
                                  "content=\"9,95\">"))
        << 0 << QStringLiteral("%1 fixed title package") << QStringList{QStringLiteral("1 kg|1 kg|9.95|EUR")};
    // The heading has no size, so the bold text in the paragraph is the next place searched.
    QTest::addRow("size from the bold paragraph")
        << jouwweb(QStringLiteral("<h1>Zoetstof</h1><p><strong>500 gram</strong> per zak</p><meta itemprop=\"price\" "
                                  "content=\"4.50\">"))
        << 0 << QStringLiteral("%1 fixed title package") << QStringList{QStringLiteral("500 g|500 g|4.5|EUR")};
    QTest::addRow("no size") << jouwweb(QStringLiteral("<h1>Zoetstof</h1><meta itemprop=\"price\" content=\"4.50\">")) << 2
                             << QStringLiteral("%1: fixed title package missing") << QStringList{};
    QTest::addRow("no price") << jouwweb(QStringLiteral("<h1>Zoetstof 1 kg</h1>")) << 7
                              << QStringLiteral("%1: detail Offer price missing") << QStringList{};
    // This page also lacks a size and a price, yet the status is the one for currency, so the
    // currency check comes before both.
    QTest::addRow("dollar") << jouwweb(QStringLiteral("<meta itemprop=\"priceCurrency\" content=\"USD\">")) << 9
                            << QStringLiteral("%1: EUR currency required") << QStringList{};
    // The heading gives a size, but the flag says this is not a detail view, and that is checked
    // before any product data is used.
    QTest::addRow("gallery view") << jouwweb(QStringLiteral("<h1>Zoetstof 1 kg</h1>"), QStringLiteral("0")) << 17
                                  << QStringLiteral("%1: product detail view required") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::dreambaits_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 itemized physical package options");
    const QString weightSelect = QStringLiteral("<h1>Mix</h1><select id=\"Weight\">%1</select>");
    // The label is the text shown to the customer and the amount comes from the weight data, which
    // is why "1 kg" stands beside 1000 g. The offers end without a currency because the page
    // states none.
    QTest::addRow("fixture: two weights, diameter single choice")
        << fixture(QStringLiteral("dreambaits_product_weight.html")) << 4 << read
        << QStringList{QStringLiteral("1 kg|1000 g|12.5|"), QStringLiteral("2,5 kg (uitverkocht)|2500 g|27.5|")};
    // One cent of difference is enough. Two prices for the same weight mean that some other choice
    // decides between them, and the page does not say which.
    QTest::addRow("one weight at two prices")
        << html(QString(), weightSelect.arg(weightOption(QStringLiteral("1000 g"), QStringLiteral("12.50"))
                                            + weightOption(QStringLiteral("1000 g"), QStringLiteral("12.51"))))
        << 1 << QStringLiteral("%1: duplicate package has unbound logical prices") << QStringList{};
    // "12.50" and "12,50" parse to the same number, so there is no conflict. Both options are kept
    // and not merged, which is why the list holds the offer twice.
    QTest::addRow("one weight twice at one price")
        << html(QString(), weightSelect.arg(weightOption(QStringLiteral("1000 g"), QStringLiteral("12.50"))
                                            + weightOption(QStringLiteral("1000 g"), QStringLiteral("12,50"))))
        << 4 << read << QStringList{QStringLiteral("1000 g|1000 g|12.5|"), QStringLiteral("1000 g|1000 g|12.5|")};
    // Duplicates are detected by amount and unit as written, without conversion. 1 kg at 12 and
    // 1000 g at 13 therefore both stand.
    QTest::addRow("1 kg and 1000 g differ")
        << html(QString(), weightSelect.arg(weightOption(QStringLiteral("1 kg"), QStringLiteral("12"))
                                            + weightOption(QStringLiteral("1000 g"), QStringLiteral("13"))))
        << 4 << read << QStringList{QStringLiteral("1 kg|1 kg|12|"), QStringLiteral("1000 g|1000 g|13|")};
    // The diameter has two choices that could change the price, and no option links them to a
    // weight. The fixture has a diameter with a single choice, which is harmless.
    QTest::addRow("second real selector")
        << html(QString(), weightSelect.arg(weightOption(QStringLiteral("1 kg"), QStringLiteral("12")))
                               + QStringLiteral("<select><option value=\"16\">16 mm</option><option value=\"20\">20 mm"
                                                "</option></select>"))
        << 1 << QStringLiteral("%1: logical selector is not bound to package prices") << QStringList{};
    // An empty value leaves the option without an identity. It is refused as malformed and not
    // skipped.
    QTest::addRow("option without value")
        << html(QString(), weightSelect.arg(weightOption(QStringLiteral("1 kg"), QStringLiteral("12"), QString()))) << 8
        << QStringLiteral("%1: malformed product-weight evidence") << QStringList{};
    QTest::addRow("no product-weight option")
        << html(QString(), QStringLiteral("<select><option data-price=\"5\" value=\"1\">1 kg</option></select>")) << 18
        << QStringLiteral("%1: no itemized product-weight evidence") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::reniers_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 one physical package Product Offer");
    const QString host = supplierShopHost(Shop::ReniersFishing);
    // Keeps the offer as raw JSON so that rows can pass an object, a list or a broken price. Extra
    // members are appended to the product and need a leading comma.
    const auto product = [&](const QString &name, const QString &offer, const QString &extra = QString()) {
        return html(ld(QStringLiteral("{\"@type\":\"Product\",\"name\":\"%1\",\"offers\":%2%3}").arg(name, offer, extra)),
                    QString());
    };
    const QString offer = eurOffer(QStringLiteral("\"12,95\""));
    QTest::addRow("fixture: kilogramme, gtin13") << fixture(QStringLiteral("reniers_kilogramme.html")) << 0 << read
                                                 << QStringList{QStringLiteral("Boilies Scopex 5 kilogramme|5 kg|24.95|EUR")};
    // The Dutch plural is understood and the decimal comma gives 2.5. The label is the full
    // product name, not a normalised size.
    QTest::addRow("kilogrammen") << product(QStringLiteral("Pellets 2,5 kilogrammen"), offer) << 0 << read
                                 << QStringList{QStringLiteral("Pellets 2,5 kilogrammen|2.5 kg|12.95|EUR")};
    // The name has no size, so the description supplies 3 kg. The label stays "Pellets".
    QTest::addRow("size in the description")
        << product(QStringLiteral("Pellets"), offer, QStringLiteral(",\"description\":\"Zak van 3 kilo\""))
        << 0 << read << QStringList{QStringLiteral("Pellets|3 kg|12.95|EUR")};
    QTest::addRow("no size") << product(QStringLiteral("Pellets"), offer) << 2
                             << QStringLiteral("%1: physical package missing") << QStringList{};
    // A list is refused even when it holds just one offer; this adapter accepts only a single
    // object.
    QTest::addRow("offer in a list") << product(QStringLiteral("Pellets 1 kg"), QLatin1Char('[') + offer + QLatin1Char(']'))
                                     << 5 << QStringLiteral("%1: one itemized Offer required") << QStringList{};
    // A JSON true must not be converted to a price of 1. It counts as no price.
    QTest::addRow("boolean price") << product(QStringLiteral("Pellets 1 kg"), eurOffer(QStringLiteral("true"))) << 7
                                   << QStringLiteral("%1: Offer price missing or zero") << QStringList{};
    QTest::addRow("dollars")
        << product(QStringLiteral("Pellets 1 kg"), QStringLiteral("{\"@type\":\"Offer\",\"price\":5,\"priceCurrency\":\"USD\"}"))
        << 9 << QStringLiteral("%1: EUR currency required") << QStringList{};
    // The offer has no address of its own, yet the product's relative one is enough for a refusal,
    // because it does not name the shop's host.
    QTest::addRow("relative product address")
        << product(QStringLiteral("Pellets 1 kg"), offer, QStringLiteral(",\"url\":\"/pellets.html\"")) << 1
        << QStringLiteral("%1: Product/Offer URL boundary mismatch") << QStringList{};
    QTest::addRow("own host, other scheme and www")
        << product(QStringLiteral("Pellets 1 kg"),
                   eurOffer(QStringLiteral("5"), QStringLiteral(",\"url\":\"http://www.%1/p.html\"").arg(host)),
                   QStringLiteral(",\"url\":\"https://%1/p.html\"").arg(host))
        << 0 << read << QStringList{QStringLiteral("Pellets 1 kg|1 kg|5|EUR")};
}

void TestNlBeFrShopPriceAdapters::rouleTesBouillettes_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 selected combination");
    QTest::addRow("fixture: 1kg before Fraise") << fixture(QStringLiteral("roule_product_details.html")) << 0 << read
                                                << QStringList{QStringLiteral("1 kg|1 kg|12.5|")};
    // Covers three conversions: "500g" becomes the label "500 g", "12,50 €" becomes 12.5, and the
    // euro sign in the price text does not set a currency.
    QTest::addRow("payload before the id")
        << presta(QStringLiteral("{\"attributes\":{\"1\":{\"name\":\"500g\"}},\"price_amount\":\"12,50 €\"}"), false) << 0
        << read << QStringList{QStringLiteral("500 g|500 g|12.5|")};
    QTest::addRow("cut short") << presta(QStringLiteral("{\"attributes\":{")) << 8 << QStringLiteral("%1: malformed data-product")
                               << QStringList{};
    // The name contains "1kg", but this adapter takes the size from the combination's attributes
    // alone. The Cook Carp Concept rows use the same page shape and do accept the name.
    QTest::addRow("no weight attribute")
        << presta(QStringLiteral("{\"name\":\"Mix 1kg\",\"attributes\":{\"1\":{\"name\":\"Fraise\"}},\"price_amount\":5}")) << 2
        << QStringLiteral("%1: selected combination has no pack") << QStringList{};
    // Zero is treated as no price at all, so the diagnostic says missing.
    QTest::addRow("zero price") << presta(QStringLiteral("{\"attributes\":{\"1\":{\"name\":\"1kg\"}},\"price_amount\":0}"))
                                << 18 << QStringLiteral("%1: missing price_amount") << QStringList{};
    QTest::addRow("no payload") << html(QString(), QStringLiteral("<div id=\"product-details\"></div>")) << 2
                                << QStringLiteral("%1: no product-details payload") << QStringList{};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::ingredientForBaits_data()
{
    addColumns();
    const QString variants = QStringLiteral("%1 Shopify ProductJson variants");
    // The price is in cents, so 1299 must come out as 12.99.
    const QString one = QStringLiteral("{\"id\":1,\"title\":\"1kg\",\"option1\":\"1kg\",\"price\":1299,\"available\":true}");
    QTest::addRow("fixture: three variants passed through")
        << fixture(QStringLiteral("ingredientforbaits_variants.html")) << 4 << variants
        << QStringList{QStringLiteral("1 kg|1 kg|12.99|"), QStringLiteral("2.5 kg|2.5 kg|29.99|"),
                       QStringLiteral("5 kg|5 kg|54.99|")};
    // The script may hold a bare array or an object with a variants member. Both must lead to the
    // same offers.
    QTest::addRow("object with variants") << picker(QStringLiteral("{\"variants\":[%1]}").arg(one)) << 0 << variants
                                          << QStringList{QStringLiteral("1 kg|1 kg|12.99|")};
    // An object with no variants counts as malformed, status 8, while the bare empty array further
    // down is a valid picker with nothing in it, status 5.
    QTest::addRow("object with empty variants") << picker(QStringLiteral("{\"variants\":[]}")) << 8
                                                << QStringLiteral("%1: malformed variant JSON") << QStringList{};
    QTest::addRow("broken script") << picker(QStringLiteral("[{")) << 8 << QStringLiteral("%1: malformed variant JSON")
                                   << QStringList{};
    QTest::addRow("empty array") << picker(QStringLiteral("[]")) << 5 << QStringLiteral("%1: no product-owned variants")
                                 << QStringList{};
    // The JSON-LD offer of 5 EUR is ignored: prices must come from the product's own picker.
    QTest::addRow("no picker")
        << html(ld(QStringLiteral("{\"@type\":\"Product\",\"offers\":%1}").arg(eurOffer(QStringLiteral("5")))), QString())
        << 5 << QStringLiteral("%1: no product-owned variants") << QStringList{};
    QTest::addRow("challenge") << challengePage() << 19 << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
}

void TestNlBeFrShopPriceAdapters::cookCarpConcept_data()
{
    addColumns();
    const QString read = QStringLiteral("%1 selected combination");
    QTest::addRow("fixture: size from the name") << fixture(QStringLiteral("cookcarp_name_pack.html")) << 0 << read
                                                 << QStringList{QStringLiteral("2.5 kg|2.5 kg|18.9|")};
    // Both places give a size and they disagree. The selected combination is the more specific
    // one, so 1 kg wins over the 5 kg in the name.
    QTest::addRow("weight attribute over the name")
        << presta(QStringLiteral("{\"name\":\"Mix 5 kg\",\"attributes\":{\"2\":{\"name\":\"1 kg\"}},\"price_amount\":9}")) << 0
        << read << QStringList{QStringLiteral("1 kg|1 kg|9|")};
    // In the name only the unit "kg" is recognised, not the word "kilo", so no size is found.
    QTest::addRow("kilo word in the name") << presta(QStringLiteral("{\"name\":\"Mix 2 kilo\",\"price_amount\":9}")) << 2
                                           << QStringLiteral("%1: selected combination has no pack") << QStringList{};
    // A text that contains no number is reported like an absent price and is not read as zero.
    QTest::addRow("no price") << presta(QStringLiteral("{\"name\":\"Mix 2 kg\",\"price_amount\":\"gratuit\"}")) << 18
                              << QStringLiteral("%1: missing price_amount") << QStringList{};
}

// Checks fields that summary leaves out. The same list is passed to each parse, and reading the
// first entry afterwards works only because parse replaces the old content.
void TestNlBeFrShopPriceAdapters::offerFields()
{
    SupplierPriceCandidates c;
    QString diagnostic;
    adapterAt(29)->parse(fixture(QStringLiteral("qq_per_package.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("QQ-TNM-500"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Tijgernoten Meel"));
    // Provenance tells how the currency was found. It is explicit here because the offer itself
    // names it; further down it is derived from a euro sign, expected of the retailer, or missing.
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::ExplicitSource);
    QCOMPARE(c.at(0).source, QStringLiteral("QAndQBaitproductsPriceAdapter current Offer + Per package"));
    // Without a SKU the product's @id identifies the offer.
    adapterAt(29)->parse(ldProduct(eurOffer(QStringLiteral("5")), QStringLiteral(",\"@id\":\"#p\"")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("#p"));
    // Only the id falls back to the product's @id. The sku stays empty, so the two fields are not
    // interchangeable.
    QVERIFY(c.at(0).sku.isEmpty());

    adapterAt(31)->parse(fixture(QStringLiteral("rotterdam_active_variant.html")), c, diagnostic);
    // The id is the variant's address including its query, and the sku is kept separately. The id
    // is therefore specific to the variant.
    QCOMPARE(c.at(0).id,
             QStringLiteral("https://%1/krill-boilies.html?id=161").arg(supplierShopHost(Shop::RotterdamVisaas)));
    QCOMPARE(c.at(0).sku, QStringLiteral("RV-KR"));
    QCOMPARE(c.at(0).source, QStringLiteral("RotterdamVisaasPriceAdapter active variant JSON-LD Offer"));

    adapterAt(32)->parse(fixture(QStringLiteral("basboilie_price_per.html")), c, diagnostic);
    QCOMPARE(c.at(0).productName, QStringLiteral("Fishmeal Bulk"));
    // The page gives no product code, so the name serves as the id.
    QCOMPARE(c.at(0).id, QStringLiteral("Fishmeal Bulk"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::SymbolDerived);

    adapterAt(33)->parse(fixture(QStringLiteral("powerflavours_split_price.html")), c, diagnostic);
    QCOMPARE(c.at(0).productName, QStringLiteral("Scopex Aroma"));
    QCOMPARE(c.at(0).id, QStringLiteral("PF-1001"));
    QCOMPARE(c.at(0).sku, QStringLiteral("PF-1001"));

    adapterAt(34)->parse(fixture(QStringLiteral("hengelsport_selector.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("11"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Scopex Flavour"));
    // The option prices are read without a currency code from the page, so the euro is what is
    // expected of this shop and is marked as such.
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::RetailerExpected);

    adapterAt(35)->parse(fixture(QStringLiteral("dreambaits_product_weight.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("9f1c-1000"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Tutti Frutti Boilies"));
    // Goes with the empty currency field in the dreambaits rows: the adapter leaves it open and
    // does not assume euros.
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::Missing);

    adapterAt(36)->parse(fixture(QStringLiteral("reniers_kilogramme.html")), c, diagnostic);
    // The product's barcode number fills both the id and the sku.
    QCOMPARE(c.at(0).id, QStringLiteral("5412345678901"));
    QCOMPARE(c.at(0).sku, QStringLiteral("5412345678901"));

    adapterAt(37)->parse(fixture(QStringLiteral("roule_product_details.html")), c, diagnostic);
    // The id identifies the selected combination, the sku the article, and they come from
    // different members of the payload.
    QCOMPARE(c.at(0).id, QStringLiteral("57"));
    QCOMPARE(c.at(0).sku, QStringLiteral("RTB-SCX"));
    QCOMPARE(c.at(0).productName, QStringLiteral("Bouillettes Scopex"));
    QCOMPARE(c.at(0).currencyProvenance, CurrencyProvenance::Missing);

    adapterAt(39)->parse(fixture(QStringLiteral("ingredientforbaits_variants.html")), c, diagnostic);
    QCOMPARE(c.at(0).productName, QStringLiteral("Robin Red Original"));
    // The third variant is out of stock but still listed with its price. Unavailable offers are
    // flagged and not dropped.
    QVERIFY(!c.at(2).available);

    // A zero combination id falls back to the label.
    adapterAt(40)->parse(fixture(QStringLiteral("cookcarp_name_pack.html")), c, diagnostic);
    QCOMPARE(c.at(0).id, QStringLiteral("2.5 kg"));
    QCOMPARE(c.at(0).sku, QStringLiteral("CCC-FP"));
}

void TestNlBeFrShopPriceAdapters::availability_data()
{
    // Uses its own columns and not addColumns, because one slot serves several adapters and each
    // row must name its position.
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("availability");
    // The schema.org address is cut down to its last part, so adapters agree on the plain word
    // "OutOfStock".
    QTest::addRow("Q&Q out of stock")
        << 29 << ldProduct(eurOffer(QStringLiteral("5"), QStringLiteral(",\"availability\":\"http://schema.org/OutOfStock\"")))
        << false << QStringLiteral("OutOfStock");
    // The words stand in the menu, outside main, and still mark the offer as sold out. The stock
    // search covers more of the page than the search for price-per wording does.
    QTest::addRow("BasBoilieShop sold out in a menu")
        << 32 << html(QString(), QStringLiteral("<nav>Sold out items</nav><main><p>Prijs per kilo</p><p>€ 6,50</p></main>"))
        << false << QStringLiteral("OutOfStock");
    // The JSON block has no product type and lies outside the product section; its availability
    // member is enough.
    QTest::addRow("PowerFlavours JSON availability")
        << 33 << html(ld(QStringLiteral("{\"availability\":\"https://schema.org/OutOfStock\"}")),
                      QStringLiteral("<section class=\"product-detail\"><h1>A</h1><div class=\"productview_price\">€ 1,00"
                                     "</div></section>"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Hengelsport Uitverkocht")
        << 34 << jouwweb(QStringLiteral("<h1>A 1 kg</h1><span>Uitverkocht</span><meta itemprop=\"price\" content=\"2\">"))
        << false << QStringLiteral("OutOfStock");
    // Matching is case-sensitive, unlike the row above. With no stock information found, the offer
    // counts as available and the availability text stays empty.
    QTest::addRow("Hengelsport lower-case word does not count")
        << 34 << jouwweb(QStringLiteral("<h1>A 1 kg</h1><span>uitverkocht</span><meta itemprop=\"price\" content=\"2\">"))
        << true << QString();
    // "SoldOut" and "OutOfStock" are different schema.org values; the adapter reports both as
    // "OutOfStock".
    QTest::addRow("Hengelsport SoldOut meta")
        << 34 << jouwweb(QStringLiteral("<h1>A 1 kg</h1><meta itemprop=\"availability\" content=\"https://schema.org/SoldOut\">"
                                        "<meta itemprop=\"price\" content=\"2\">"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Reniers out of stock")
        << 36 << html(ld(QStringLiteral("{\"@type\":\"Product\",\"name\":\"A 1 kg\",\"offers\":%1}")
                             .arg(eurOffer(QStringLiteral("2"), QStringLiteral(",\"availability\":\"OutOfStock\"")))),
                      QString())
        << false << QStringLiteral("OutOfStock");
    // The shop's French message contradicts the "InStock" value and takes precedence.
    QTest::addRow("Roule Tes Bouillettes rupture de stock")
        << 37 << presta(QStringLiteral("{\"attributes\":{\"1\":{\"name\":\"1kg\"}},\"price_amount\":5,"
                                       "\"availability_message\":\"Rupture de stock\",\"availability\":\"InStock\"}"))
        << false << QStringLiteral("OutOfStock");
    // This adapter does not know the bare word "unavailable", so the offer keeps the default. The
    // next row gives the same word to the Cook Carp Concept adapter, which does read it as out of
    // stock.
    QTest::addRow("Roule Tes Bouillettes unavailable word alone")
        << 37 << presta(QStringLiteral("{\"attributes\":{\"1\":{\"name\":\"1kg\"}},\"price_amount\":5,"
                                       "\"availability\":\"unavailable\"}"))
        << true << QString();
    QTest::addRow("Cook Carp Concept unavailable")
        << 40 << presta(QStringLiteral("{\"name\":\"Mix 1 kg\",\"price_amount\":5,\"availability\":\"unavailable\"}")) << false
        << QStringLiteral("OutOfStock");
    // The message outranks the availability member. "unavailable" also contains "available", so a
    // plain search for the shorter word would wrongly give "InStock" here.
    QTest::addRow("Cook Carp Concept message wins")
        << 40 << presta(QStringLiteral("{\"name\":\"Mix 1 kg\",\"price_amount\":5,\"availability\":\"available\","
                                       "\"availability_message\":\"Product unavailable\"}"))
        << false << QStringLiteral("OutOfStock");
    QTest::addRow("Cook Carp Concept available")
        << 40 << presta(QStringLiteral("{\"name\":\"Mix 1 kg\",\"price_amount\":5,\"availability\":\"available\"}")) << true
        << QStringLiteral("InStock");
}

void TestNlBeFrShopPriceAdapters::availability()
{
    QFETCH(int, position);
    QFETCH(QByteArray, body);
    QFETCH(bool, available);
    QFETCH(QString, availability);
    SupplierPriceCandidates candidates;
    QString diagnostic;
    // Status 0 and exactly one offer are required first, so the reads at index 0 below cannot go
    // out of range: a failed QCOMPARE leaves the function.
    QCOMPARE(int(adapterAt(position)->parse(body, candidates, diagnostic)), 0);
    QCOMPARE(candidates.size(), 1);
    QCOMPARE(candidates.at(0).available, available);
    // The text is checked as well as the flag, because an available offer may be known to be in
    // stock or merely have no stock information.
    QCOMPARE(candidates.at(0).availability, availability);
}

// Parsing needs no window system, so the test runs with a core application only. The moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNlBeFrShopPriceAdapters)
#include "TestNlBeFrShopPriceAdapters.moc"
