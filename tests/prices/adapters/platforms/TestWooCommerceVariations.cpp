/*
 * Tests parseWooCommerceVariations, which reads the JSON held in the data-product_variations
 * attribute of a product form. Pages are built from raw JSON pieces by variation() and formPage(),
 * parsed, and checked for status, pack label, price, id, stock and currency. The last test deals
 * with how far into a page the signs of an access check are honoured.
 */
#include "prices/adapters/platforms/WooCommerceVariations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Passed as the source name; it comes back in every candidate and as the prefix of every
// diagnostic checked in outcomes().
const QString kSource = QStringLiteral("CarptimePriceAdapter");

/** A product form whose variation attribute holds `variations` (entity-encoded). */
QByteArray formPage(const QByteArray &variations, const QByteArray &extra = {})
{
    QByteArray encoded = variations;
    // The ampersand must be replaced first. In the other order the & of each new &quot; would be
    // encoded again, and one decoding would not give the JSON back.
    encoded.replace('&', "&amp;").replace('"', "&quot;");
    return "<html><body>" + extra + "<form class=\"variations_form\" data-product_variations=\"" + encoded
           + "\"></form></body></html>";
}

// The attributes and the price are raw JSON, so a text price needs its own quotes. Further fields
// in `more` must begin with a comma. An id of 0 stands for a variation without an id.
QByteArray variation(const QByteArray &attributes, const QByteArray &price, int id = 0, const QByteArray &more = {})
{
    return "{\"attributes\":" + attributes + ",\"display_price\":" + price + ",\"variation_id\":" + QByteArray::number(id)
           + more + "}";
}

} // namespace

class TestWooCommerceVariations : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void packAttributes_data();
    void packAttributes();
    void prices_data();
    void prices();
    void idsAndStock();
    void currency();
    void accessWindow();
};

void TestWooCommerceVariations::outcomes_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<int>("count");
    // false is what WooCommerce writes when it loads variations on demand. It is not an array, so
    // it is reported as malformed, unlike the valid but empty array two rows below.
    QTest::addRow("attribute false") << formPage("false") << 8 << QStringLiteral(": malformed data-product_variations JSON") << 0;
    QTest::addRow("broken JSON") << formPage("[{") << 8 << QStringLiteral(": malformed data-product_variations JSON") << 0;
    QTest::addRow("empty array") << formPage("[]") << 5 << QStringLiteral(": empty variations") << 0;
    // Without the attribute, a size option is enough to say that packs exist whose prices are not
    // listed.
    QTest::addRow("no attribute, kilo option")
        << QByteArray("<select><option value=\"1\"> 1 kg </option></select>") << 5
        << QStringLiteral(": pack options / from-price without itemized variation prices") << 0;
    QTest::addRow("no attribute, from-price") << QByteArray("<p>ab €4,90</p>") << 5
                                              << QStringLiteral(": pack options / from-price without itemized variation prices") << 0;
    // A plain price without "ab" in front and without size options is no hint of variants, so the
    // status is 7 instead of 5.
    QTest::addRow("no attribute, no marks") << QByteArray("<p>Simple product 9,90 €</p>") << 7
                                            << QStringLiteral(": no data-product_variations") << 0;
    // A size without a price gives status 5, and in the next row a price without a size gives
    // status 1. The two must stay distinct.
    QTest::addRow("sizes without prices")
        << formPage("[" + variation("{\"attribute_size\":\"1kg\"}", "\"\"") + "]") << 5
        << QStringLiteral(": variants without itemized display_price (from-price unsafe)") << 0;
    QTest::addRow("no readable sizes") << formPage("[" + variation("{\"attribute_colour\":\"red\"}", "5") + "]") << 1
                                       << QStringLiteral(": no pack↔price associations") << 0;
    QTest::addRow("one variation") << formPage("[" + variation("{\"attribute_size\":\"1kg\"}", "5") + "]") << 0
                                   << QStringLiteral(" data-product_variations") << 1;
    // The stray 7 in the array is skipped and does not spoil the two valid variations.
    QTest::addRow("two variations")
        << formPage("[" + variation("{\"attribute_size\":\"1kg\"}", "5") + ","
                    + variation("{\"attribute_size\":\"5kg\"}", "20") + ", 7]")
        << 4 << QStringLiteral(" data-product_variations") << 2;
    // Inside single quotes the JSON needs no encoding of its double quotes, so this page does not
    // use formPage().
    QTest::addRow("single quotes")
        << QByteArray("<form data-product_variations='[{\"attributes\":{\"attribute_size\":\"2 kg\"},\"display_price\":9}]'>")
        << 0 << QStringLiteral(" data-product_variations") << 1;
}

void TestWooCommerceVariations::outcomes()
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(int, count);
    const ShopParseResult result = parseWooCommerceVariations(page, kSource);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.diagnostic, kSource + diagnostic);
    QCOMPARE(result.candidates.size(), count);
    for (int i = 0; i < result.candidates.size(); ++i) {
        QCOMPARE(result.candidates[i].source, kSource);
        // Candidates keep the order of the array, starting at 0.
        QCOMPARE(result.candidates[i].sourceOrder, i);
        QCOMPARE(result.candidates[i].priceOrigin, SupplierPriceOrigin::Stated);
        QCOMPARE(result.candidates[i].offerKind, SupplierOfferKind::DistinctPackage);
    }
}

void TestWooCommerceVariations::packAttributes_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("label");
    // Unit words and separators are normalised: "1-kilo", "500_g" and "2 Kilogramm" come out as
    // number, space and short unit.
    QTest::addRow("kilo word") << QByteArray(R"({"attribute_pa_gewicht":"1-kilo"})") << QStringLiteral("1 kg");
    QTest::addRow("underscore grams") << QByteArray(R"({"attribute_pa_gewicht":"500_g"})") << QStringLiteral("500 g");
    QTest::addRow("kilogramm") << QByteArray(R"({"attribute_menge":"2 Kilogramm"})") << QStringLiteral("2 kg");
    // "heavy" holds no size, so the search goes on to the next key instead of giving up. The
    // decimal comma of "2,5 kg" becomes a point in the label.
    QTest::addRow("listed key falls through")
        << QByteArray(R"({"attribute_pa_weight":"heavy","attribute_pa_size":"2,5 kg"})") << QStringLiteral("2.5 kg");
    // Neither key is a usual name for a size. The flavour has no size in it, so the label comes
    // from the other attribute.
    QTest::addRow("any other attribute") << QByteArray(R"({"attribute_b_flavour":"fish","attribute_a_x":"250 ml"})")
                                         << QStringLiteral("250 ml");
}

void TestWooCommerceVariations::packAttributes()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, label);
    const ShopParseResult result = parseWooCommerceVariations(formPage("[" + variation(attributes, "5") + "]"), kSource);
    // QCOMPARE leaves the test on failure, so first() is not reached with an empty list.
    QCOMPARE(result.candidates.size(), 1);
    QCOMPARE(result.candidates.first().label, label);
}

void TestWooCommerceVariations::prices_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<double>("price");
    QTest::addRow("comma text") << QByteArray(R"("display_price":"12,50")") << 12.5;
    // A zero display price counts as absent, and the regular price 14.99 takes its place.
    QTest::addRow("regular when zero") << QByteArray(R"("display_price":0,"display_regular_price":14.99)") << 14.99;
    // The regular price is read only as a number. Text is accepted for display_price, as "12,50"
    // shows, but not here, so no price remains.
    QTest::addRow("regular as text unread") << QByteArray(R"("display_price":"","display_regular_price":"14.99")") << 0.0;
}

void TestWooCommerceVariations::prices()
{
    QFETCH(QByteArray, fields);
    QFETCH(double, price);
    // The fields are spliced in directly instead of through variation(), because the rows must be
    // able to leave out or repeat price keys of their own.
    const QByteArray page = formPage("[{\"attributes\":{\"attribute_size\":\"1kg\"}," + fields + "}]");
    const ShopParseResult result = parseWooCommerceVariations(page, kSource);
    if (price > 0) {
        QCOMPARE(result.candidates.size(), 1);
        QCOMPARE(result.candidates.first().price, price);
    } else {
        // The variation still has a size, so the result is variants without prices and not an
        // unreadable page.
        QCOMPARE(result.status, SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers);
    }
}

void TestWooCommerceVariations::idsAndStock()
{
    // The first variation has no id and no sku but is out of stock; the second has both and no
    // stock flag. The JSON-LD product supplies the sku P-1 as the fallback.
    const QByteArray page =
        formPage("[" + variation(R"({"attribute_size":"1kg"})", "5", 0, R"(,"is_in_stock":false)") + ","
                 + variation(R"({"attribute_size":"5kg"})", "20", 77, R"(,"sku":" V-5 ")") + "]",
                 R"(<script type="application/ld+json">{"@type":"Product","name":"Mix","sku":"P-1"}</script>)");
    const ShopParseResult result = parseWooCommerceVariations(page, kSource);
    QCOMPARE(result.candidates.size(), 2);
    QCOMPARE(result.candidates[0].id, QStringLiteral("P-1")); // no variation id: the product sku
    QCOMPARE(result.candidates[0].sku, QStringLiteral("P-1"));
    QVERIFY(!result.candidates[0].available);
    QCOMPARE(result.candidates[0].availability, QStringLiteral("OutOfStock"));
    QCOMPARE(result.candidates[1].id, QStringLiteral("77"));
    // The variation's own sku wins over the product's and is trimmed from " V-5 ".
    QCOMPARE(result.candidates[1].sku, QStringLiteral("V-5"));
    // A missing stock flag counts as available, yet the availability text stays empty because the
    // page stated nothing.
    QVERIFY(result.candidates[1].available);
    QVERIFY(result.candidates[1].availability.isEmpty());
    // With neither a variation id nor a product sku to fall back on, the id is left empty.
    const ShopParseResult bare = parseWooCommerceVariations(formPage("[" + variation(R"({"attribute_size":"1kg"})", "5") + "]"), kSource);
    QVERIFY(bare.candidates.first().id.isEmpty());
}

void TestWooCommerceVariations::currency()
{
    // formPage() encodes the ampersand once more, so after the attribute is decoded the markup
    // again holds &pound;.
    const QByteArray pound = R"(,"price_html":"<span>&pound;5</span>")";
    // A stated code wins for every variation, in any case, over the sign of the price markup.
    QByteArray page = formPage("[" + variation(R"({"attribute_size":"1kg"})", "5", 1, pound) + "]",
                               R"(<script>{"priceCurrency":"eur"}</script>)");
    ShopParseResult result = parseWooCommerceVariations(page, kSource);
    QCOMPARE(result.candidates.first().currency, QStringLiteral("EUR"));
    QCOMPARE(result.candidates.first().currencyProvenance, CurrencyProvenance::ExplicitSource);
    // Without a stated code, the sign in the variation's own price markup wins over the euro sign
    // elsewhere on the page.
    page = formPage("[" + variation(R"({"attribute_size":"1kg"})", "5", 1, pound) + "]", "<p>Preise in €</p>");
    result = parseWooCommerceVariations(page, kSource);
    QCOMPARE(result.candidates.first().currency, QStringLiteral("GBP"));
    QCOMPARE(result.candidates.first().currencyProvenance, CurrencyProvenance::SymbolDerived);
    page = formPage("[" + variation(R"({"attribute_size":"1kg"})", "5") + "]", "<p>Preise in €</p>");
    result = parseWooCommerceVariations(page, kSource);
    QCOMPARE(result.candidates.first().currency, QStringLiteral("EUR")); // from the page text
    result = parseWooCommerceVariations(formPage("[" + variation(R"({"attribute_size":"1kg"})", "5") + "]"), kSource);
    QVERIFY(result.candidates.first().currency.isEmpty());
    // With no code and no sign the currency is marked as missing; no default is put in.
    QCOMPARE(result.candidates.first().currencyProvenance, CurrencyProvenance::Missing);
}

void TestWooCommerceVariations::accessWindow()
{
    const QByteArray variations = "[" + variation(R"({"attribute_size":"1kg"})", "5") + "]";
    // A challenge title ahead of the form makes the page count as blocked, even though the
    // variations in it are valid.
    QByteArray early = "<title>Just a moment...</title>" + formPage(variations);
    QCOMPARE(parseWooCommerceVariations(early, kSource).status, SupplierPriceCheckStatus::AccessVerificationRequired);
    // The marker follows the form after 9000 spaces. At that distance it no longer blocks the
    // page.
    QByteArray late = formPage(variations) + QByteArray(9000, ' ') + "<!-- challenge-platform -->";
    QCOMPARE(parseWooCommerceVariations(late, kSource).status, SupplierPriceCheckStatus::Ok);
    QByteArray captcha = "<p>captcha challenge</p>" + formPage(variations);
    QCOMPARE(parseWooCommerceVariations(captcha, kSource).status, SupplierPriceCheckStatus::Ok);
    // This page differs from the one before only in the 9000 spaces. The word captcha is tolerated
    // with the form close by, but with the form pushed far down it is taken as an access check.
    QByteArray captchaOnly = "<p>captcha challenge</p>" + QByteArray(9000, ' ') + formPage(variations);
    QCOMPARE(parseWooCommerceVariations(captchaOnly, kSource).status, SupplierPriceCheckStatus::AccessVerificationRequired);
}

QTEST_GUILESS_MAIN(TestWooCommerceVariations)
#include "TestWooCommerceVariations.moc"
