/*
 * Runs six price adapters for Hungarian shops over small HTML pages and checks what they read from
 * them. Builder functions assemble the page text, each `_data` slot pairs a page with the status,
 * diagnostic and offer lines expected of it, and the matching test slot passes one adapter to
 * `compareReading`, which reads the page and compares the result. A first table checks the forint
 * number parser by itself. The last two tests cover fields that the offer lines leave out and the
 * addresses an adapter accepts. Expected texts are compared whole, so a reworded adapter message
 * must be changed here too.
 */
#include "prices/adapters/HungarianShopAdapters.h"
#include "prices/adapters/ShopHosts.h"
#include "support/ShopAdapterChecks.h"

#include <QtTest>

namespace {

// `options` and `inputs` go inside the product form, while `after` follows the closing tag, so a
// row can place markup the adapter must not read as part of the product.
QByteArray sensationPage(const QByteArray &options, const QByteArray &inputs, const QByteArray &after = {})
{
    return "<h1>Pellet</h1><form class=\"product-form\" method=\"post\"><select>" + options + "</select>" + inputs
           + "</form>" + after;
}

// `row` is the key that ties an option to its price: `opt(2, ...)` belongs with `input(2, ...)`,
// whose field is named `property_price_2`. The order in which they appear on the page plays no
// part in the pairing.
QByteArray opt(int row, const QByteArray &text)
{
    return "<option value=\"" + QByteArray::number(row) + "\">" + text + "</option>";
}

QByteArray input(int row, const QByteArray &value)
{
    return "<input type=\"hidden\" name=\"property_price_" + QByteArray::number(row) + "\" value=\"" + value + "\">";
}

// The amount is inserted as raw markup, so rows can pass entities and nested tags such as
// `12,990&nbsp;<span>Ft</span>` to test how they are cleaned.
QByteArray ttmPage(const QByteArray &title, const QByteArray &amount, const QByteArray &extra = {})
{
    QByteArray page = "<div class=\"product\">";
    // Null and empty differ here: a default `QByteArray()` leaves the heading out, while an empty
    // but non-null title still writes an empty `h1`.
    if (!title.isNull())
        page += "<h1 class=\"product_title\">" + title + "</h1>";
    return page + "<p class=\"price\"><span class=\"woocommerce-Price-amount amount\"><bdi>" + amount + "</bdi></span></p>"
           + extra + "</div>";
}

// A null `options` drops the whole selector, which is how the row without a selector is made.
// `before` lands ahead of the real price, so it can hold a decoy that a first-match search would
// meet first.
QByteArray scarpPage(const QByteArray &options, const QByteArray &price, const QByteArray &before = {})
{
    QByteArray page = before;
    if (!options.isNull())
        page += "<select id=\"TermekKiszerelesDI\">" + options + "</select>";
    return page + "<span id=\"KiszerelesAr\">" + price + "</span>";
}

QByteArray ld(const QByteArray &json)
{
    return "<script type=\"application/ld+json\">" + json + "</script>";
}

// `price` is pasted into the JSON unquoted, so the caller picks its JSON type: `12990` becomes a
// number and `"\"12.990\""` a string. Grouped amounts have to be passed as strings, since `12.990`
// as a JSON number would be 12.99.
QByteArray hufOffer(const QByteArray &price, const QByteArray &currency = "HUF")
{
    return ld("{\"@type\":\"Product\",\"offers\":{\"price\":" + price + ",\"priceCurrency\":\"" + currency + "\"}}");
}

QByteArray parameterTable(const QByteArray &rows)
{
    return "<table class=\"data parameter-table\">" + rows + "</table>";
}

// Declares the columns shared by the six shop tables. Each row must stream its values in this
// order and with these exact types. That is why a page written as one plain literal is wrapped in
// `QByteArray(...)`: Qt Test would otherwise store it as a `QString`, which does not fit the
// column.
void addColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("offers");
}

// Can be called from a test slot because `QFETCH` looks values up by column name in the current
// data row, not in the calling function. It returns the reading so that a slot can go on to check
// fields the table has no column for.
ShopAdapterReading compareReading(const SupplierPriceAdapter &adapter)
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, offers);
    const ShopAdapterReading reading = readShopPage(adapter, page);
    // `QCOMPARE` leaves the enclosing function with a bare `return` on failure, which would not
    // compile in a function that returns a value, hence the lambda. A failure therefore ends only
    // the lambda: the reading is still returned and the caller's own checks still run.
    [&] {
        QCOMPARE(reading.status, status);
        QCOMPARE(reading.diagnostic, diagnostic);
        QCOMPARE(reading.offers, offers);
        // Candidates must be numbered 0, 1, 2 and so on without gaps in the order they are
        // returned, whatever row numbers the page used.
        for (int i = 0; i < reading.candidates.size(); ++i)
            QCOMPARE(reading.candidates.at(i).sourceOrder, i);
    }();
    return reading;
}

// Builds the expected line of an offer with no stated availability: `offerLine("1 kg", "4990")`
// gives `|1 kg|4990 HUF||in`. The empty field before `in` is the availability, so an offer without
// one still counts as available. The price is written without grouping.
QString offerLine(const char *label, const char *price)
{
    return QStringLiteral("|%1|%2 HUF||in").arg(QLatin1String(label), QLatin1String(price));
}

/** `offerLine` of a pack the page says cannot be had. */
QString soldOutLine(const char *label, const char *price)
{
    return QStringLiteral("|%1|%2 HUF|OutOfStock|out").arg(QLatin1String(label), QLatin1String(price));
}

// Diagnostics expected when a page yields at least one offer. The ExtremeFishing text can also get
// an availability suffix, which its rows append themselves.
const QString kSensationOk = QStringLiteral("SensationBaitsAdapter: direct package-price rows (HUF dot-thousands)");
const QString kTtmOk = QStringLiteral("TtmBioAdapter: title-package + WooCommerce HUF price");
const QString kScarpOk = QStringLiteral("SCarpProductAdapter: Kiszerelés selector + KiszerelesAr HUF price");
const QString kCarpmaniaOk = QStringLiteral("CarpmaniaHuAdapter: JSON-LD HUF price + title/is-base package");
const QString kHunterOk = QStringLiteral("CarpHunterHuAdapter: JSON-LD HUF price + h1 title package");
const QString kExtremeOk = QStringLiteral("ExtremeFishingHuAdapter: JSON-LD HUF price + Paraméterek Kiszerelés");

} // namespace

class TestHungarianShopAdapters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: `forintAmounts_data` fills the table and `forintAmounts` then
    // runs once for each row. Renaming one without the other breaks the link.
    void forintAmounts_data();
    void forintAmounts();
    void sensationBaits_data();
    void sensationBaits();
    void ttmBio_data();
    void ttmBio();
    void sCarp_data();
    void sCarp();
    void carpmania_data();
    void carpmania();
    void carpHunter_data();
    void carpHunter();
    void extremeFishing_data();
    void extremeFishing();
    // Has no `_data` partner, so it runs once and loops over the shops itself.
    void candidateFields();
    void claims_data();
    void claims();
};

void TestHungarianShopAdapters::forintAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("price");
    // Three digits after a point make it a thousands separator, so `1.290` is 1290. Compare `1.29`
    // further down, where two digits make it a decimal point.
    QTest::addRow("point thousands") << QStringLiteral("1.290") << true << 1290.0;
    QTest::addRow("two point groups") << QStringLiteral("1.290.000") << true << 1290000.0;
    QTest::addRow("comma thousands") << QStringLiteral("12,990") << true << 12990.0;
    QTest::addRow("space thousands") << QStringLiteral("12 990") << true << 12990.0;
    // The escape is a no-break space, which has to group digits just as an ordinary space does.
    QTest::addRow("non-breaking space") << QStringLiteral("2\u00a0490") << true << 2490.0;
    // One separator must be used throughout a number. A point followed by a space is refused and
    // not read as 1290000.
    QTest::addRow("mixed separators are no number") << QStringLiteral("1.290 000") << false << 0.0;
    QTest::addRow("currency after the number") << QStringLiteral("1.290 Ft") << true << 1290.0;
    QTest::addRow("currency before the number") << QStringLiteral("HUF 12 990") << true << 12990.0;
    // A comma can only group thousands. `12,99` has two digits after it, so the text is refused
    // instead of being read as 12.99 or 1299.
    QTest::addRow("decimal comma is no number") << QStringLiteral("12,99 Ft") << false << 0.0;
    // Text holding two separate numbers is ambiguous and is refused, so a pack size next to a
    // price cannot be mistaken for the price.
    QTest::addRow("two numbers") << QStringLiteral("1 kg 4990") << false << 0.0;
    QTest::addRow("decimal point") << QStringLiteral("12990.00") << true << 12990.0;
    QTest::addRow("short group is a decimal") << QStringLiteral("1.29") << true << 1.29;
    // Zero is refused like unreadable text, so a caller does not receive 0 as a price.
    QTest::addRow("zero") << QStringLiteral("0") << false << 0.0;
    QTest::addRow("no digits") << QStringLiteral("ingyenes") << false << 0.0;
}

void TestHungarianShopAdapters::forintAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(double, price);
    // The start value shows whether the parser wrote anything. On refusal it must still be -1, so
    // a failed read leaves the caller's variable alone, and the 0.0 in the `price` column of such
    // rows is not compared.
    double value = -1.0;
    QCOMPARE(readForintAmount(text, &value), read);
    QCOMPARE(value, read ? price : -1.0);
}

void TestHungarianShopAdapters::sensationBaits_data()
{
    addColumns();
    const QString noRows = QStringLiteral("SensationBaitsAdapter: no property_price rows found");
    // Two offers go with status 4 in this table and one offer with status 0, so the status changes
    // with the number of packages read.
    QTest::addRow("two packages") << sensationPage(opt(1, "1 kg") + opt(2, "5 kg"), input(1, "4.990") + input(2, "19.990"))
                                  << 4 << kSensationOk << QStringList{offerLine("1 kg", "4990"), offerLine("5 kg", "19990")};
    // The second option has no price input. It is left out without failing the page, and the one
    // remaining offer gives status 0.
    QTest::addRow("one priced") << sensationPage(opt(1, "1 kg") + opt(2, "5 kg"), input(1, "4.990")) << 0 << kSensationOk
                                << QStringList{offerLine("1 kg", "4990")};
    // The page lists row 7 before row 3, but the offers are expected by ascending row number: 1 kg
    // from row 3, then 5 kg from row 7.
    QTest::addRow("row-number order") << sensationPage(opt(7, "5 kg") + opt(3, "1 kg"), input(7, "19.990") + input(3, "4.990"))
                                      << 4 << kSensationOk
                                      << QStringList{offerLine("1 kg", "4990"), offerLine("5 kg", "19990")};
    // The bar and what follows it are not part of the amount: `3.990|1` must give 3990, not 39901.
    QTest::addRow("bar suffix") << sensationPage(opt(1, "800 g"), input(1, "3.990|1")) << 0 << kSensationOk
                                << QStringList{offerLine("800 g", "3990")};
    QTest::addRow("space and word") << sensationPage(opt(1, "2 kg"), input(1, "12 990 Ft")) << 0 << kSensationOk
                                    << QStringList{offerLine("2 kg", "12990")};
    QTest::addRow("zero price") << sensationPage(opt(1, "2 kg"), input(1, "0")) << 18 << noRows << QStringList{};
    QTest::addRow("price without digits") << sensationPage(opt(1, "2 kg"), input(1, "n/a")) << 18 << noRows << QStringList{};
    // Option 1 and price 2 do not share a row number, so nothing pairs up and the page counts as
    // having no price rows.
    QTest::addRow("option without price") << sensationPage(opt(1, "2 kg"), input(2, "990")) << 18 << noRows << QStringList{};
    // Row 1 has a price but its text, `Eper`, holds no pack size, so it is dropped. Row 2 also
    // shows a price per kilo in its label; the offer must carry 3990 from the input, not 1995 from
    // the label.
    QTest::addRow("flavour beside a package")
        << sensationPage(opt(1, "Eper") + opt(2, "2 kg <br />(1.995 Ft/kg)"), input(1, "990") + input(2, "3.990")) << 0
        << kSensationOk << QStringList{offerLine("2 kg", "3990")};
    // Status 2 differs from 18 here: a price row was found and paired, but no label gave a size.
    QTest::addRow("no readable package") << sensationPage(opt(1, "Eper"), input(1, "990")) << 2
                                         << QStringLiteral("SensationBaitsAdapter: property rows found but pack size not parseable")
                                         << QStringList{};
    // Equal labels are not merged. Both 1 kg offers stay, each with its own price.
    QTest::addRow("same package twice") << sensationPage(opt(1, "1 kg") + opt(2, "1 kg"), input(1, "4.990") + input(2, "5.490"))
                                        << 4 << kSensationOk
                                        << QStringList{offerLine("1 kg", "4990"), offerLine("1 kg", "5490")};
    // This page has no form at all, so rows are read without one, and the courier heading is what
    // ends the part that is read. The 5 kg row after it must not show up.
    QTest::addRow("rows after the courier section are not read")
        << QByteArray("<h1>P</h1>" + opt(1, "1 kg") + input(1, "4.990") + "<p>Futárszolgálattal</p>" + opt(2, "5 kg")
                      + input(2, "19.990"))
        << 0 << kSensationOk << QStringList{offerLine("1 kg", "4990")};
    QTest::addRow("rows outside the product form are not read")
        << sensationPage(opt(1, "1 kg"), input(1, "4.990"), opt(2, "5 kg") + input(2, "19.990")) << 0 << kSensationOk
        << QStringList{offerLine("1 kg", "4990")};
    // The title check is not case-sensitive and comes before the price rows: the page holds a good
    // 1 kg offer, yet none may be returned.
    QTest::addRow("bot check") << "<TITLE>Just a moment...</TITLE>" + sensationPage(opt(1, "1 kg"), input(1, "4.990")) << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    // The 8000 spaces push the marker past the first 8000 characters, where it must no longer
    // block the page. The same words nearer the start are outside this row's claim.
    QTest::addRow("bot words after 8000 characters")
        << sensationPage(opt(1, "1 kg"), input(1, "4.990"), QByteArray(8000, ' ') + "cf-browser-verification") << 0
        << kSensationOk << QStringList{offerLine("1 kg", "4990")};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("sensationbaits_property_rows.html")) << 4 << kSensationOk
                             << QStringList{offerLine("1 kg", "4990"), offerLine("5 kg", "19990")};
}

void TestHungarianShopAdapters::sensationBaits()
{
    const ShopAdapterReading reading = compareReading(SensationBaitsPriceAdapter());
    // Rows that expect no offers have no candidates, so this loop does nothing for them and the
    // table comparison alone decides.
    for (const SupplierPriceCandidate &c : reading.candidates) {
        QCOMPARE(c.confidence, 0.92);
        QCOMPARE(c.currencyProvenance, CurrencyProvenance::SymbolDerived);
    }
}

void TestHungarianShopAdapters::ttmBio_data()
{
    addColumns();
    QTest::addRow("comma thousands") << ttmPage("Vajsav 1 kg", "12,990&nbsp;<span>Ft</span>") << 0 << kTtmOk
                                     << QStringList{offerLine("1 kg", "12990")};
    // The entity must be decoded before the number is read. Otherwise the digits 44 would end up
    // in or beside the amount.
    QTest::addRow("comma as an entity") << ttmPage("Vajsav 1 kg", "12&#44;990 Ft") << 0 << kTtmOk
                                        << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("space thousands") << ttmPage("Vajsav 1 kg", "2 490 Ft") << 0 << kTtmOk
                                     << QStringList{offerLine("1 kg", "2490")};
    QTest::addRow("point thousands") << ttmPage("Vajsav 1 kg", "1.290 Ft") << 0 << kTtmOk
                                     << QStringList{offerLine("1 kg", "1290")};
    QTest::addRow("volume title") << ttmPage("Aroma 500 ml", "1 990 Ft") << 0 << kTtmOk
                                  << QStringList{offerLine("500 ml", "1990")};
    QTest::addRow("no pack in the title") << ttmPage("Vajsav", "1 990 Ft") << 2
                                          << QStringLiteral("TtmBioAdapter: no pack size in product title") << QStringList{};
    QTest::addRow("no heading") << ttmPage(QByteArray(), "1 990 Ft") << 18
                                << QStringLiteral("TtmBioAdapter: no h1 product title") << QStringList{};
    // The heading exists but holds only a space once its tags are removed, which counts as having
    // no heading, not as a title without a size.
    QTest::addRow("empty heading") << ttmPage("<span> </span>", "1 990 Ft") << 18
                                   << QStringLiteral("TtmBioAdapter: no h1 product title") << QStringList{};
    // A cart total of 0 Ft stands before the product. Taking the first price element on the page
    // would lose the real 3490.
    QTest::addRow("empty mini-cart first")
        << "<span class=\"woocommerce-Price-amount\"><bdi>0 Ft</bdi></span>" + ttmPage("Vajsav 1 kg", "3 490 Ft") << 0
        << kTtmOk << QStringList{offerLine("1 kg", "3490")};
    QTest::addRow("no price") << QByteArray("<h1>Vajsav 1 kg</h1><p>Hamarosan</p>") << 18
                              << QStringLiteral("TtmBioAdapter: no WooCommerce price element") << QStringList{};
    // An upper-case stock text turns the offer to `OutOfStock` and `out`, while status and
    // diagnostic stay those of a normal reading.
    QTest::addRow("sold out") << ttmPage("Vajsav 1 kg", "1 990 Ft", "<p class=\"stock\">ELFOGYOTT</p>") << 0 << kTtmOk
                              << QStringList{QStringLiteral("|1 kg|1990 HUF|OutOfStock|out")};
    // Written out in full because `offerLine` leaves the availability field empty, and here the
    // page states `InStock`.
    QTest::addRow("in stock") << ttmPage("Vajsav 1 kg", "1 990 Ft", "<p class=\"stock in-stock\">Raktáron</p>") << 0 << kTtmOk
                              << QStringList{QStringLiteral("|1 kg|1990 HUF|InStock|in")};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("ttmbio_title_package.html")) << 0 << kTtmOk
                             << QStringList{QStringLiteral("|1 kg|12990 HUF|InStock|in")};
}

void TestHungarianShopAdapters::ttmBio()
{
    compareReading(TtmBioPriceAdapter());
}

void TestHungarianShopAdapters::sCarp_data()
{
    addColumns();
    // The selected option is neither first nor last, so the test can tell a real lookup from one
    // that takes an end of the list.
    const QByteArray three = "<option>1 kg</option><option value=\"2\" selected>2,5 kg</option><option>5 kg</option>";
    QTest::addRow("one package") << scarpPage("<option>1 kg</option>", "5 990 Ft") << 0 << kScarpOk
                                 << QStringList{offerLine("1 kg", "5990")};
    // The label is normalised: `2,5 kg` on the page becomes `2.5 kg` in the offer.
    QTest::addRow("selected package") << scarpPage(three, "8 490 Ft") << 0 << kScarpOk
                                      << QStringList{offerLine("2.5 kg", "8490")};
    // `data-selected` must not be taken for the `selected` attribute. A loose text match would
    // pick 5 kg instead of falling back to the first option.
    QTest::addRow("nothing selected takes the first")
        << scarpPage("<option>1 kg</option><option>2,5 kg</option><option data-selected=\"no\">5 kg</option>", "3 990 Ft")
        << 0 << kScarpOk << QStringList{offerLine("1 kg", "3990")};
    // The review section holds an element with the same id as the real price and comes first, so
    // it has to be taken out before the price is looked up; otherwise 17990 would be read.
    QTest::addRow("review price removed first")
        << scarpPage("<option>1 kg</option>", "5 990 Ft",
                     "<section class=\"ertekeles\"><span id=\"KiszerelesAr\">17 990 Ft</span></section>")
        << 0 << kScarpOk << QStringList{offerLine("1 kg", "5990")};
    QTest::addRow("point thousands") << scarpPage("<option>1 kg</option>", "12.990 Ft") << 0 << kScarpOk
                                     << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("plain digits") << scarpPage("<option>1 kg</option>", "12990 Ft.") << 0 << kScarpOk
                                  << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("no selector") << scarpPage(QByteArray(), "5 990 Ft") << 18
                                 << QStringLiteral("SCarpProductAdapter: no Kiszerelés selector found") << QStringList{};
    // A selector whose option is blank is reported the same way as a missing one, with status 18
    // and not the status 2 of an unreadable size.
    QTest::addRow("empty option") << scarpPage("<option> </option>", "5 990 Ft") << 18
                                  << QStringLiteral("SCarpProductAdapter: no Kiszerelés selector found") << QStringList{};
    QTest::addRow("no pack size") << scarpPage("<option>Eper</option>", "5 990 Ft") << 2
                                  << QStringLiteral("SCarpProductAdapter: pack size not parseable from Kiszerelés option")
                                  << QStringList{};
    QTest::addRow("no price") << scarpPage("<option>1 kg</option>", "Ft") << 18
                              << QStringLiteral("SCarpProductAdapter: no KiszerelesAr price found") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("scarp_kiszereles.html")) << 0 << kScarpOk
                             << QStringList{offerLine("2.5 kg", "8490")};
}

void TestHungarianShopAdapters::sCarp()
{
    compareReading(SCarpProductPriceAdapter());
}

void TestHungarianShopAdapters::carpmania_data()
{
    addColumns();
    const QByteArray breadcrumb = ld("{\"@type\":\"BreadcrumbList\",\"itemListElement\":[]}");
    const QString notDeterministic = QStringLiteral("CarpmaniaHuAdapter: current package not deterministic");
    // A JSON-LD block without a price is passed over, so the breadcrumb in front does not hide the
    // product.
    QTest::addRow("breadcrumb then price") << breadcrumb + hufOffer("12990") + "<h1>Bojli 1 kg</h1>" << 0 << kCarpmaniaOk
                                           << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("point thousands") << hufOffer("\"12.990\"") + "<h1>Bojli 1 kg</h1>" << 0 << kCarpmaniaOk
                                     << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("space thousands") << hufOffer("\"12 990\"") + "<h1>Bojli 1 kg</h1>" << 0 << kCarpmaniaOk
                                     << QStringList{offerLine("1 kg", "12990")};
    QTest::addRow("decimal point") << hufOffer("12990.00") + "<h1>Bojli 1 kg</h1>" << 0 << kCarpmaniaOk
                                   << QStringList{offerLine("1 kg", "12990")};
    // A price that cannot be read as forints moves the search on to the next block, and so does a
    // zero price in the row below. A foreign currency does not: see the euro row.
    QTest::addRow("unreadable price skips the block")
        << hufOffer("\"12,99 Ft\"") + hufOffer("3990") + "<h1>Bojli 1 kg</h1>" << 0 << kCarpmaniaOk
        << QStringList{offerLine("1 kg", "3990")};
    QTest::addRow("zero price skips the block") << hufOffer("0") + hufOffer("3990") + "<h1>Bojli 1 kg</h1>" << 0
                                                << kCarpmaniaOk << QStringList{offerLine("1 kg", "3990")};
    // `lowPrice` must not match as `price`, even though the currency is HUF.
    QTest::addRow("low price key is not the price") << ld("{\"lowPrice\":100,\"priceCurrency\":\"HUF\"}") + "<h1>Bojli 1 kg</h1>"
                                                    << 18 << QStringLiteral("CarpmaniaHuAdapter: no JSON-LD price found")
                                                    << QStringList{};
    // The currency code is matched by case. `huf` leads to the result for a missing price, not to
    // the one for an unsupported currency.
    QTest::addRow("lower-case code does not qualify") << hufOffer("990", "huf") + "<h1>Bojli 1 kg</h1>" << 18
                                                      << QStringLiteral("CarpmaniaHuAdapter: no JSON-LD price found")
                                                      << QStringList{};
    // The euro block ends the reading with status 9 although a valid forint block follows it.
    QTest::addRow("first block in euro") << hufOffer("12", "EUR") + hufOffer("3990") + "<h1>Bojli 1 kg</h1>" << 9
                                         << QStringLiteral("CarpmaniaHuAdapter: unsupported currency: EUR") << QStringList{};
    // The price in the visible text is not used as a fallback; without JSON-LD there is no price.
    QTest::addRow("no JSON-LD") << QByteArray("<h1>Bojli 1 kg</h1><p>3 990 Ft</p>") << 18
                                << QStringLiteral("CarpmaniaHuAdapter: no JSON-LD price found") << QStringList{};
    QTest::addRow("litres") << hufOffer("2990") + "<h1>Halolaj 1,5 l</h1>" << 0 << kCarpmaniaOk
                            << QStringList{offerLine("1.5 l", "2990")};
    // With several sizes in the title the last one wins, and the `2 x` in front is not multiplied
    // in: the label is 500 g, not 1 kg or 1000 g.
    QTest::addRow("last size in the title") << hufOffer("2990") + "<h1>Pellet 1 kg - 2 x 500 g</h1>" << 0 << kCarpmaniaOk
                                            << QStringList{offerLine("500 g", "2990")};
    // The point groups thousands in weights too, so `2.500 g` is 2500 g and not 2.5 g.
    QTest::addRow("grouped grams") << hufOffer("2990") + "<h1>Bojli 2.500 g</h1>" << 0 << kCarpmaniaOk
                                   << QStringList{offerLine("2500 g", "2990")};
    // `20 mm` is not a pack size, so the title gives none and the link marked `data-is-base`
    // supplies 1 kg. The next row drops the link and gets status 2.
    QTest::addRow("current package link")
        << hufOffer("2990") + "<h1>Bojli 20 mm</h1><a data-is-base=\"1\" href=\"/spd/B/Bojli-1kg\">1 kg</a>" << 0
        << kCarpmaniaOk << QStringList{offerLine("1 kg", "2990")};
    QTest::addRow("no package") << hufOffer("2990") + "<h1>Bojli 20 mm</h1>" << 2 << notDeterministic << QStringList{};
    QTest::addRow("bot check") << "<title>just a MOMENT</title>" + hufOffer("2990") << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("carpmania_is_base.html")) << 0 << kCarpmaniaOk
                             << QStringList{offerLine("1 kg", "12990")};
}

void TestHungarianShopAdapters::carpmania()
{
    compareReading(CarpmaniaHuPriceAdapter());
}

void TestHungarianShopAdapters::carpHunter_data()
{
    addColumns();
    const QString noSize = QStringLiteral("CarpHunterHuAdapter: current package not deterministic from h1");
    QTest::addRow("size in the heading") << hufOffer("2490") + "<h1>Bojli 20 mm 800 g</h1>" << 0 << kHunterOk
                                         << QStringList{offerLine("800 g", "2490")};
    // A size followed by `/zsák` is not the pack on sale. The next row has nothing else to offer
    // and so ends with status 2.
    QTest::addRow("per-bag size passed over") << hufOffer("2490") + "<h1>Pellet 2 kg/zsák 800 g</h1>" << 0 << kHunterOk
                                              << QStringList{offerLine("800 g", "2490")};
    QTest::addRow("only a per-bag size") << hufOffer("2490") + "<h1>Etetőanyag 3 kg/zsák</h1>" << 2 << noSize
                                         << QStringList{};
    // The unit must stand as a whole word: `800 gram` is not read as `800 g`.
    QTest::addRow("gram word") << hufOffer("2490") + "<h1>Bojli 800 gram</h1>" << 2 << noSize << QStringList{};
    // Unlike the Carpmania adapter, this one takes the size from the heading alone, so the same
    // kind of link does not help.
    QTest::addRow("link does not count")
        << hufOffer("2490") + "<h1>Bojli</h1><a data-is-base=\"1\" href=\"/bojli-1kg\">1 kg</a>" << 2 << noSize
        << QStringList{};
    QTest::addRow("grouped price") << hufOffer("\"12.990\"") + "<h1>Bojli 1 kg</h1>" << 0 << kHunterOk
                                   << QStringList{offerLine("1 kg", "12990")};
    // The page has no heading either, so status 9 shows that the currency is judged before the
    // package.
    QTest::addRow("euro before the heading") << hufOffer("12", "EUR") << 9
                                             << QStringLiteral("CarpHunterHuAdapter: unsupported currency: EUR") << QStringList{};
    QTest::addRow("bot check") << "<title>Just a moment</title>" + hufOffer("2490") << 19
                               << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("carphunter_h1_package.html")) << 0 << kHunterOk
                             << QStringList{offerLine("800 g", "2490")};
}

void TestHungarianShopAdapters::carpHunter()
{
    compareReading(CarpHunterHuPriceAdapter());
}

void TestHungarianShopAdapters::extremeFishing_data()
{
    addColumns();
    const QString noRow = QStringLiteral("ExtremeFishingHuAdapter: no Kiszerelés in Paraméterek table");
    const QByteArray row800 = "<tr><td>Kiszerelés</td><td>800 g</td></tr>";
    QTest::addRow("packaging row") << hufOffer("1990") + parameterTable(row800) << 0 << kExtremeOk
                                   << QStringList{offerLine("800 g", "1990")};
    // The label is compared after removing tags and the colon, and without regard to case,
    // accented letters included.
    QTest::addRow("wrapped label with a colon")
        << hufOffer("1990") + parameterTable("<tr><td><b>KISZERELÉS:</b></td><td>1,5 kg</td></tr>") << 0 << kExtremeOk
        << QStringList{offerLine("1.5 kg", "1990")};
    // A size per piece is refused, and the diagnostic repeats the cell text, so the expected
    // message ends in `800g/db`.
    QTest::addRow("size per piece") << hufOffer("1990") + parameterTable("<tr><td>Kiszerelés</td><td>800g/db</td></tr>") << 2
                                    << QStringLiteral("ExtremeFishingHuAdapter: pack size not parseable from Kiszerelés: 800g/db")
                                    << QStringList{};
    // The first row with the label decides. It has no value cell, and the search does not go on to
    // the 1 kg row after it.
    QTest::addRow("label only, later row ignored")
        << hufOffer("1990") + parameterTable("<tr><td>Kiszerelés</td></tr><tr><td>Kiszerelés</td><td>1 kg</td></tr>") << 2
        << noRow << QStringList{};
    QTest::addRow("other table") << hufOffer("1990") + "<table class=\"specs\">" + row800 + "</table>" << 2 << noRow
                                 << QStringList{};
    // Only the first parameter table is read, so a packaging row in the second one is not found.
    QTest::addRow("second parameter table")
        << hufOffer("1990") + parameterTable("<tr><td>Szín</td><td>piros</td></tr>") + parameterTable(row800) << 2 << noRow
        << QStringList{};
    // The phrase is found outside the table. It adds the suffix to the diagnostic and makes the
    // offer unavailable, but status and price stay.
    QTest::addRow("not obtainable anywhere") << hufOffer("1990") + parameterTable(row800) + "<div>Nem kapható</div>" << 0
                                             << kExtremeOk + QStringLiteral(" [availability=OutOfStock]")
                                             << QStringList{soldOutLine("800 g", "1990")};
    // An inquiry notice changes the diagnostic only: the offer line keeps its empty availability
    // field and still says `in`.
    QTest::addRow("inquire") << hufOffer("1990") + parameterTable(row800) + "<p>ÉRDEKLŐDJÖN</p>" << 0
                             << kExtremeOk + QStringLiteral(" [availability=Unknown]") << QStringList{offerLine("800 g", "1990")};
    // The inquiry word is recognised without its accents, and the sold-out phrase wins even though
    // it comes second.
    QTest::addRow("inquire and not obtainable")
        << hufOffer("1990") + parameterTable(row800) + "<p>Erdeklodjon</p><p>NEM KAPHATÓ</p>" << 0
        << kExtremeOk + QStringLiteral(" [availability=OutOfStock]") << QStringList{soldOutLine("800 g", "1990")};
    QTest::addRow("euro first") << hufOffer("19", "EUR") + "<p>x</p>" << 9
                                << QStringLiteral("ExtremeFishingHuAdapter: unsupported currency: EUR") << QStringList{};
    QTest::addRow("no price") << parameterTable(row800) << 18
                              << QStringLiteral("ExtremeFishingHuAdapter: no JSON-LD price found") << QStringList{};
    QTest::addRow("fixture") << shopPageFixture(QStringLiteral("extremefishing_parameter_table.html")) << 0
                             << kExtremeOk + QStringLiteral(" [availability=Unknown]")
                             << QStringList{offerLine("150 ml", "1990")};
}

void TestHungarianShopAdapters::extremeFishing()
{
    const ShopAdapterReading reading = compareReading(ExtremeFishingHuPriceAdapter());
    // Fetched again because `QFETCH` declares a local variable, and the one in `compareReading` is
    // not visible here.
    QFETCH(QString, diagnostic);
    const bool soldOut = diagnostic.contains(QLatin1String("[availability=OutOfStock]"));
    for (const SupplierPriceCandidate &c : reading.candidates) {
        // Either availability suffix, `Unknown` or `OutOfStock`, lowers the expected confidence
        // from 0.9 to 0.75.
        QCOMPARE(c.confidence, diagnostic.contains(QLatin1String("[availability=")) ? 0.75 : 0.9);
        // A page that says the pack cannot be had offers nothing to order.
        QCOMPARE(c.available, !soldOut);
        QCOMPARE(c.availability == QLatin1String("OutOfStock"), soldOut);
    }
}

void TestHungarianShopAdapters::candidateFields()
{
    // Forint currency: read from the sign on three shops, expected of the shop on the other three.
    const std::pair<std::unique_ptr<SupplierPriceAdapter>, QString> pages[] = {
        {std::make_unique<SensationBaitsPriceAdapter>(), QStringLiteral("sensationbaits_property_rows.html")},
        {std::make_unique<TtmBioPriceAdapter>(), QStringLiteral("ttmbio_title_package.html")},
        {std::make_unique<SCarpProductPriceAdapter>(), QStringLiteral("scarp_kiszereles.html")},
        {std::make_unique<CarpmaniaHuPriceAdapter>(), QStringLiteral("carpmania_is_base.html")},
        {std::make_unique<CarpHunterHuPriceAdapter>(), QStringLiteral("carphunter_h1_package.html")},
        {std::make_unique<ExtremeFishingHuPriceAdapter>(), QStringLiteral("extremefishing_parameter_table.html")},
    };
    // The bound must match the length of `pages`, and the order there matters: the currency check
    // below splits the list at index 3.
    for (int i = 0; i < 6; ++i) {
        const ShopAdapterReading reading = readShopPage(*pages[i].first, shopPageFixture(pages[i].second));
        // Must come before `first()`, which may not be called on an empty list. It also stops a
        // fixture that yields nothing from passing unnoticed.
        QVERIFY(!reading.candidates.isEmpty());
        const SupplierPriceCandidate &c = reading.candidates.first();
        QCOMPARE(c.currencyProvenance, i < 3 ? CurrencyProvenance::SymbolDerived : CurrencyProvenance::RetailerExpected);
        QCOMPARE(c.priceOrigin, SupplierPriceOrigin::Stated);
        QCOMPARE(c.offerKind, SupplierOfferKind::DistinctPackage);
        QVERIFY(c.packSizeKnown);
        // The source ends in `PriceAdapter`, unlike the shorter adapter names that begin the
        // diagnostics.
        QVERIFY(c.source.endsWith(QLatin1String("PriceAdapter")));
    }
}

void TestHungarianShopAdapters::claims_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("claimed");
    // Each position is the numeric `Shop` value of one of the six shops, and the host comes from
    // the shared host table, so the addresses are not repeated here.
    for (int position = 58; position <= 63; ++position) {
        const QString host = supplierShopHost(static_cast<Shop>(position));
        // A failure leaves this function at once, so the rows for the remaining positions are not
        // added.
        QVERIFY(!host.isEmpty());
        QTest::addRow("%d plain", position) << position << QStringLiteral("https://%1/termek?id=1").arg(host) << true;
        QTest::addRow("%d www with port", position) << position << QStringLiteral("https://www.%1:443/t").arg(host) << true;
        QTest::addRow("%d other subdomain", position) << position << QStringLiteral("https://m.%1/t").arg(host) << false;
        QTest::addRow("%d ftp", position) << position << QStringLiteral("ftp://%1/t").arg(host) << false;
    }
}

void TestHungarianShopAdapters::claims()
{
    QFETCH(int, position);
    QFETCH(QString, url);
    QFETCH(bool, claimed);
    // Must stay in the order of the `Shop` values, because the position minus 58 is the index:
    // position 60 picks entry 2, the SCarp adapter. A shop added to the loop in `claims_data`
    // needs an entry here as well, or the index runs past the end.
    const std::unique_ptr<SupplierPriceAdapter> adapters[] = {
        std::make_unique<SensationBaitsPriceAdapter>(), std::make_unique<TtmBioPriceAdapter>(),
        std::make_unique<SCarpProductPriceAdapter>(),   std::make_unique<CarpmaniaHuPriceAdapter>(),
        std::make_unique<CarpHunterHuPriceAdapter>(),   std::make_unique<ExtremeFishingHuPriceAdapter>(),
    };
    QCOMPARE(adapters[position - 58]->canHandle(QUrl(url)), claimed);
}

// Starts the tests with a `QCoreApplication`, so no display is needed. The include below it brings
// in the generated meta-object code, which a `Q_OBJECT` class defined in a source file requires.
QTEST_GUILESS_MAIN(TestHungarianShopAdapters)
#include "TestHungarianShopAdapters.moc"
