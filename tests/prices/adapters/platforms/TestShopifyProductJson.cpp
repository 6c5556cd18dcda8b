/*
 * Exercises parseShopifyProductJson on pages that embed a ProductJson script. The tests cover how
 * a price in cents is read, which status and diagnostic a page leads to, and which candidate
 * fields are filled. The builders below wrap a variant in a product and a product in a page, so a
 * row states just the part that matters.
 */
#include "prices/adapters/platforms/ShopifyProductJson.h"

#include <QtTest>

namespace {

// The default attributes form a script tag the parser accepts; rows override them to test how the
// tag is recognised.
QByteArray scriptPage(const QByteArray &json, const QByteArray &attributes = "type=\"application/json\" id=\"ProductJson-main\"")
{
    return "<html><body><script " + attributes + ">" + json + "</script></body></html>";
}

// The title carries a size, so a variant without a size of its own can still be bound to 1kg.
QByteArray product(const QByteArray &variant)
{
    return R"({"title":"Fishmeal Boilies 1kg","variants":[)" + variant + "]}";
}

} // namespace

class TestShopifyProductJson : public QObject
{
    Q_OBJECT

private slots:
    void prices_data();
    void prices();
    void outcomes_data();
    void outcomes();
    void fields();
};

void TestShopifyProductJson::prices_data()
{
    QTest::addColumn<QByteArray>("price");
    QTest::addColumn<double>("expected");
    // Prices are in cents: 1299 / 100 = 12.99. An expected 0.0 marks a price that must be refused.
    QTest::addRow("cents number") << QByteArray("1299") << 12.99;
    QTest::addRow("cents text") << QByteArray("\"1299\"") << 12.99;
    // Whole cents only: a fraction or a separator cannot be scaled safely.
    QTest::addRow("comma text") << QByteArray("\"12,99\"") << 0.0;
    QTest::addRow("point text") << QByteArray("\"12.99\"") << 0.0;
    QTest::addRow("fractional number") << QByteArray("12.99") << 0.0;
    QTest::addRow("zero") << QByteArray("0") << 0.0;
    QTest::addRow("negative") << QByteArray("-100") << 0.0;
    QTest::addRow("boolean") << QByteArray("true") << 0.0;
}

void TestShopifyProductJson::prices()
{
    QFETCH(QByteArray, price);
    QFETCH(double, expected);
    // "Default Title" is the placeholder of a product without real variants, so the pack size has
    // to come from the product title.
    const ShopParseResult result = parseShopifyProductJson(
        scriptPage(product(R"({"id":1,"title":"Default Title","option1":"Default Title","price":)" + price + "}")),
        {QStringLiteral("BoiliescoutPriceAdapter"), QString()});
    if (expected > 0) {
        QCOMPARE(result.status, SupplierPriceCheckStatus::Ok);
        QCOMPARE(result.candidates.first().price, expected);
    } else {
        QCOMPARE(result.status, SupplierPriceCheckStatus::AmbiguousPrice);
        // A refused price is reported as a missing binding, with the adapter name in front.
        QCOMPARE(result.diagnostic, QStringLiteral("BoiliescoutPriceAdapter: no pack-to-price variant bindings"));
        QVERIFY(result.candidates.isEmpty());
    }
}

void TestShopifyProductJson::outcomes_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addRow("no script") << QByteArray("<html></html>") << 5 << QStringLiteral("ShopifyProductJsonParser: ProductJson not present");
    // ProductJson in the class does not count; the script is found by its id.
    QTest::addRow("id in class only")
        << scriptPage(product(R"({"price":100,"title":"1kg"})"), "type=\"application/json\" class=\"ProductJson-x\"") << 5
        << QStringLiteral("ShopifyProductJsonParser: ProductJson not present");
    // The attributes may come in either order and with single quotes. The diagnostic of a
    // successful parse has no colon after the name.
    QTest::addRow("id before type") << scriptPage(product(R"({"price":100,"title":"1kg"})"), "id='ProductJson-1' type='application/json'")
                                    << 0 << QStringLiteral("ShopifyProductJsonParser Shopify ProductJson variants");
    QTest::addRow("malformed") << scriptPage("[1,2]") << 8 << QStringLiteral("ShopifyProductJsonParser: malformed ProductJson");
    QTest::addRow("no variants") << scriptPage(R"({"title":"x"})") << 5 << QStringLiteral("ShopifyProductJsonParser: empty variants");
    // Entries that are not objects give the same diagnostic as unreadable variants, but status 5
    // instead of 1.
    QTest::addRow("only non-objects") << scriptPage(R"({"variants":[1,"a"]})") << 5
                                      << QStringLiteral("ShopifyProductJsonParser: no pack-to-price variant bindings");
    // The placeholder is matched with its exact case. "default title" is taken as a real title
    // without a size, so the 1kg of the product title is not used.
    QTest::addRow("lower-case placeholder is a title")
        << scriptPage(R"({"title":"Mix 1kg","variants":[{"title":"default title","price":100}]})") << 1
        << QStringLiteral("ShopifyProductJsonParser: no pack-to-price variant bindings");
    // The denial text comes after the script, and still the page is refused.
    QTest::addRow("access denied anywhere") << scriptPage(product(R"({"price":100})")) + "<p>Access Denied</p>" << 19
                                            << QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
}

void TestShopifyProductJson::outcomes()
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    // A blank adapter name makes the diagnostics fall back to the parser's own name.
    const ShopParseResult result = parseShopifyProductJson(page, {QStringLiteral("  "), QString()});
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.diagnostic, diagnostic);
}

// The two variants differ on purpose: one has a text id, a padded sku and no stock flag, the other
// a numeric id and a false stock flag.
void TestShopifyProductJson::fields()
{
    const ShopParseResult result = parseShopifyProductJson(
        scriptPage(R"({"title":"Pop-Ups","variants":[{"id":"77","title":"500g","price":500,"sku":" S5 "},)"
                   R"({"id":4321,"title":"1kg","price":900,"available":false}]})"),
        {QStringLiteral("QualityBaitsPriceAdapter"), QString()});
    QCOMPARE(result.status, SupplierPriceCheckStatus::MultipleVariants);
    QCOMPARE(result.candidates[0].id, QStringLiteral("500 g")); // an id given as text is not used
    QCOMPARE(result.candidates[0].sku, QStringLiteral("S5"));
    QCOMPARE(result.candidates[0].sourceOrder, 0);
    // Without an "available" key the availability stays empty instead of being assumed.
    QVERIFY(result.candidates[0].availability.isEmpty());
    QCOMPARE(result.candidates[1].id, QStringLiteral("4321"));
    QCOMPARE(result.candidates[1].availability, QStringLiteral("OutOfStock"));
    QCOMPARE(result.candidates[1].productName, QStringLiteral("Pop-Ups"));
    QVERIFY(result.candidates[1].currency.isEmpty());
    QCOMPARE(result.candidates[1].source, QStringLiteral("QualityBaitsPriceAdapter"));
}

QTEST_GUILESS_MAIN(TestShopifyProductJson)
#include "TestShopifyProductJson.moc"
