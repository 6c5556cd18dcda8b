/*
 * Checks the helpers that read products, offers, prices and availability from JSON-LD, using short
 * JSON texts instead of whole pages. json() turns each text into a value, the helper under test
 * reads it, and names() reduces collected products to their names for comparison. The tables
 * concentrate on input that must be refused or is ambiguous, because a wrong reading there would
 * become a wrong price.
 */
#include "prices/adapters/platforms/JsonLdProducts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that doesn't parse ends up as an empty object, without an error. A typing mistake in a test
// text therefore shows only as a failed comparison later.
QJsonValue json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// An object without a text name adds an empty string, so the list length still equals the number
// of objects found.
QStringList names(const QList<QJsonObject> &objects)
{
    QStringList out;
    for (const QJsonObject &o : objects)
        out << o.value(QLatin1String("name")).toString();
    return out;
}

} // namespace

class TestJsonLdProducts : public QObject
{
    Q_OBJECT

private slots:
    void typeContains();
    void collect_data();
    void collect();
    void singleOffer_data();
    void singleOffer();
    void prices_data();
    void prices();
    void availability_data();
    void availability();
    void fingerprint();
};

void TestJsonLdProducts::typeContains()
{
    // The type may be a list, and case is ignored: "product" matches the entry "Product". A number
    // or a null value below simply counts as no match.
    QVERIFY(jsonLdTypeContains(json(R"(["Thing","Product"])").toArray(), QStringLiteral("product")));
    QVERIFY(!jsonLdTypeContains(QJsonValue(5), QStringLiteral("Product")));
    QVERIFY(!jsonLdTypeContains(QJsonValue(), QStringLiteral("Product")));
}

// The last two columns hold the names expected with and without product groups, in document order.
void TestJsonLdProducts::collect_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("withoutGroups");
    QTest::addRow("graph") << QByteArray(R"({"@graph":[{"@type":"WebPage","name":"W"},{"@type":"Product","name":"A"},{"@type":"Product","name":"B"}]})")
                           << QStringList{"A", "B"} << QStringList{"A", "B"};
    // Only "@graph" is followed downward. A product under another key, such as mainEntity, is not
    // collected.
    QTest::addRow("other key not searched") << QByteArray(R"({"@type":"WebPage","mainEntity":{"@type":"Product","name":"X"}})")
                                            << QStringList{} << QStringList{};
    // Leaving out a group must not stop the search inside it: "G" is dropped, but "V" from its
    // graph is still found.
    QTest::addRow("group and its graph") << QByteArray(R"({"@type":"ProductGroup","name":"G","@graph":[{"@type":"Product","name":"V"}]})")
                                         << QStringList{"G", "V"} << QStringList{"V"};
}

void TestJsonLdProducts::collect()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, all);
    QFETCH(QStringList, withoutGroups);
    QList<QJsonObject> found;
    collectJsonLdProducts(json(block.constData()), &found);
    QCOMPARE(names(found), all);
    // Emptied so that the second comparison sees only what the second function collected.
    found.clear();
    collectJsonLdProductsExceptGroups(json(block.constData()), &found);
    QCOMPARE(names(found), withoutGroups);
    collectJsonLdProducts(json(block.constData()), nullptr); // no list: nothing happens
    QList<QJsonObject> groups;
    appendIfProductGroup(groups, json(block.constData()));
    // Looks for the word in the raw text, which works because only the group row contains it, and
    // there the group is the outermost object.
    QCOMPARE(groups.size(), block.contains("ProductGroup") ? 1 : 0);
}

void TestJsonLdProducts::singleOffer_data()
{
    QTest::addColumn<QByteArray>("offers");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("aggregate");
    QTest::addRow("object") << QByteArray(R"({"@type":"Offer","price":1})") << true << false;
    QTest::addRow("one in array") << QByteArray(R"([{"@type":"Offer","price":1}])") << true << false;
    // Two offers leave open which price applies, so none is returned, and the aggregate flag stays
    // false.
    QTest::addRow("two in array") << QByteArray(R"([{"price":1},{"price":2}])") << false << false;
    QTest::addRow("aggregate") << QByteArray(R"({"@type":"AggregateOffer","lowPrice":1})") << false << true;
    QTest::addRow("aggregate in array") << QByteArray(R"([{"@type":"AggregateOffer"}])") << false << true;
}

void TestJsonLdProducts::singleOffer()
{
    QFETCH(QByteArray, offers);
    QFETCH(bool, found);
    QFETCH(bool, aggregate);
    // Starts with the opposite of the expected value, so the test fails if the function doesn't
    // write the flag in both cases.
    bool flag = !aggregate;
    QCOMPARE(!singleJsonLdOffer(json(offers.constData()), &flag).isEmpty(), found);
    QCOMPARE(flag, aggregate);
    QVERIFY(singleJsonLdOffer(QJsonValue(QStringLiteral("x"))).isEmpty());
}

void TestJsonLdProducts::prices_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("price");
    QTest::addRow("comma string") << QJsonValue(QStringLiteral(" 12,50 ")) << true << 12.5;
    QTest::addRow("number") << QJsonValue(9.99) << true << 9.99;
    QTest::addRow("zero") << QJsonValue(0) << false << 0.0;
    QTest::addRow("word") << QJsonValue(QStringLiteral("free")) << false << 0.0;
    // The whole text has to be a number apart from blanks around it. " 12,50 " is read as 12.5,
    // but a currency after the number makes it fail.
    QTest::addRow("currency text") << QJsonValue(QStringLiteral("12,50 EUR")) << false << 0.0;
    // A boolean is not turned into the number 1.
    QTest::addRow("boolean") << QJsonValue(true) << false << 0.0;
}

void TestJsonLdProducts::prices()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, ok);
    QFETCH(double, price);
    // No valid price is negative, so -1 shows whether the output was touched: on failure it must
    // still be there. The call with nullptr returns false even for a readable price.
    double read = -1.0;
    QCOMPARE(readJsonLdPrice(value, &read), ok);
    QCOMPARE(read, ok ? price : -1.0);
    QVERIFY(!readJsonLdPrice(value, nullptr));
}

void TestJsonLdProducts::availability_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("withBackOrder");
    QTest::addColumn<QString>("plain");
    QTest::addRow("out") << QStringLiteral("https://schema.org/OutOfStock") << QStringLiteral("OutOfStock") << QStringLiteral("OutOfStock");
    QTest::addRow("sold out") << QStringLiteral("SoldOut") << QStringLiteral("OutOfStock") << QStringLiteral("OutOfStock");
    QTest::addRow("back order") << QStringLiteral("BackOrder") << QStringLiteral("BackOrder") << QString();
    QTest::addRow("in stock") << QStringLiteral("http://schema.org/instock") << QStringLiteral("InStock") << QStringLiteral("InStock");
    QTest::addRow("pre-order") << QStringLiteral("PreOrder") << QString() << QString();
}

void TestJsonLdProducts::availability()
{
    QFETCH(QString, value);
    QFETCH(QString, withBackOrder);
    QFETCH(QString, plain);
    const QJsonObject offer{{QStringLiteral("availability"), value}};
    QCOMPARE(SupplierPriceExtraction::schemaOrgAvailability(offer), withBackOrder);
    QCOMPARE(jsonLdOfferAvailability(offer), plain);
}

// The fingerprint joins name, sku and price with "|". Blanks around the name, a decimal comma and
// a list around a single offer make no difference: "24,9" and 24.9 both become 24.90.
void TestJsonLdProducts::fingerprint()
{
    const QJsonObject a = json(R"({"name":" Boilie Mix ","sku":"BM-5","offers":{"price":"24,9"}})").toObject();
    const QJsonObject b = json(R"({"name":"Boilie Mix","sku":"BM-5","offers":[{"price":24.9}]})").toObject();
    QCOMPARE(jsonLdProductFingerprint(a), QStringLiteral("Boilie Mix|BM-5|24.90"));
    QCOMPARE(jsonLdProductFingerprint(b), jsonLdProductFingerprint(a));
    // Parts that can't be read stay empty and the price becomes 0.00, so products lacking all
    // three share one fingerprint.
    QCOMPARE(jsonLdProductFingerprint(json(R"({"name":3,"offers":[]})").toObject()), QStringLiteral("||0.00"));
}

QTEST_GUILESS_MAIN(TestJsonLdProducts)
#include "TestJsonLdProducts.moc"
