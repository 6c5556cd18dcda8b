/*
 * Feeds hand-built WooCommerce-style variation pages to one adapter and checks the status, the
 * diagnostic and the offer labels it hands back. The data slot joins variation objects into a JSON
 * array, and the test slot wraps that array in a page and parses it. Variations that include the
 * optional hookbait must be left out, so just the plain mix is priced.
 */
#include "prices/adapters/JohnBakerBaitsPriceAdapter.h"

#include <QtTest>

namespace {

QByteArray page(const QByteArray &variations)
{
    QByteArray encoded = variations;
    // The JSON sits inside a double-quoted HTML attribute, so a bare quote would end the attribute
    // early. The parser has to decode the entities before it reads the JSON.
    encoded.replace('"', "&quot;");
    return "<form data-product_variations=\"" + encoded + "\"></form><p>&pound;</p>";
}

QByteArray variation(const char *weight, const char *hookbait, int id, double price)
{
    return QByteArray("{\"attributes\":{\"attribute_pa_weight\":\"") + weight + "\",\"attribute_pa_hookbait\":\""
           + hookbait + "\"},\"display_price\":" + QByteArray::number(price) + ",\"variation_id\":"
           + QByteArray::number(id) + "}";
}

} // namespace

class TestJohnBakerBaitsPriceAdapter : public QObject
{
    Q_OBJECT

private slots:
    void addOn_data();
    void addOn();
};

void TestJohnBakerBaitsPriceAdapter::addOn_data()
{
    QTest::addColumn<QByteArray>("variations");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QStringList>("labels");
    const QString excluded = QStringLiteral("JohnBakerBaitsPriceAdapter: optional hookbait add-on excluded");
    QTest::addRow("two declining") << "[" + variation("1kg", "yes", 1, 15) + "," + variation("1kg", "no-thanks", 2, 11)
                                          + "," + variation("5kg", "none", 3, 45) + "]"
                                   << 4 << excluded
                                   << QStringList{QStringLiteral("1 kg — base mix only"), QStringLiteral("5 kg — base mix only")};
    // Only the 2 kg offer survives: " NO-THANKS " declines despite its capitals and outer spaces,
    // while "No Thanks" with an inner space does not match.
    QTest::addRow("capital words do not decline")
        << "[" + variation("1kg", "No Thanks", 1, 15) + "," + variation("2kg", " NO-THANKS ", 2, 20) + "]" << 0
        << excluded << QStringList{QStringLiteral("2 kg — base mix only")};
    QTest::addRow("every variation with the add-on")
        << "[" + variation("1kg", "yes", 1, 15) + "," + variation("5kg", "yes", 2, 50) + "]" << 5
        << QStringLiteral("JohnBakerBaitsPriceAdapter: no itemized standalone base-mix price") << QStringList{};
    QTest::addRow("declining without an id") << "[" + variation("1kg", "no", 0, 11) + "]" << 5
                                             << QStringLiteral("JohnBakerBaitsPriceAdapter: no itemized standalone base-mix price")
                                             << QStringList{};
    QTest::addRow("no add-on attribute")
        << QByteArray(R"([{"attributes":{"attribute_pa_weight":"1kg"},"display_price":9,"variation_id":4}])") << 0
        << QStringLiteral("JohnBakerBaitsPriceAdapter data-product_variations") << QStringList{QStringLiteral("1 kg")};
}

void TestJohnBakerBaitsPriceAdapter::addOn()
{
    QFETCH(QByteArray, variations);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, labels);
    const JohnBakerBaitsPriceAdapter adapter;
    // Starts with two default entries, so the label check also proves that parse discards old
    // content. A leftover would fail even the rows that expect no labels.
    SupplierPriceCandidates candidates(2);
    QString written;
    QCOMPARE(int(adapter.parse(page(variations), candidates, written)), status);
    QCOMPARE(written, diagnostic);
    QStringList read;
    for (const SupplierPriceCandidate &c : candidates)
        read << c.label;
    QCOMPARE(read, labels);
}

QTEST_GUILESS_MAIN(TestJohnBakerBaitsPriceAdapter)
#include "TestJohnBakerBaitsPriceAdapter.moc"
