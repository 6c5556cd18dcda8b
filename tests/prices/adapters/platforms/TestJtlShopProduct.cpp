/*
 * Feeds small hand-built shop pages to parseJtlShopProduct and compares status, labels and prices
 * with a table. Qt Test runs outcomes() once for each row of outcomes_data(), so a new case needs
 * a row and no new code. Statuses are written as the integer values of the enum, so renumbering
 * the enum breaks the rows.
 */
#include "prices/adapters/platforms/JtlShopProduct.h"

#include <QtTest>

namespace {

// The arguments go into quoted attributes unescaped, so they must not hold a double quote.
QByteArray priceSpec(const QByteArray &price, const QByteArray &quantity, const QByteArray &unit)
{
    return "<span itemprop=\"priceSpecification\"><meta itemprop=\"price\" content=\"" + price
           + "\"><span itemprop=\"referenceQuantity\"><meta itemprop=\"value\" content=\"" + quantity
           + "\"><meta itemprop=\"unitText\" content=\"" + unit + "\"></span></span>";
}

QByteArray bulkRow(const QByteArray &quantity, const QByteArray &price)
{
    return "<tr class=\"bulk-price-1\"><td>" + quantity + "</td><td><span class=\"bulk-price\">" + price
           + "</span></td></tr>";
}

} // namespace

class TestJtlShopProduct : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
};

void TestJtlShopProduct::outcomes_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("prices");
    // The badge markup is entity-encoded because it sits inside a quoted attribute. The expected
    // 12.9 is the badge price, not the 9,98 of the microdata that follows.
    const QByteArray option = "<option value=\"45\" class=\"variation\" data-content=\"1 kg &lt;span class=&quot;"
                              "variation-badge&quot;&gt;12,90 &euro;&lt;/span&gt;\">1 kg</option>";
    QTest::addRow("variation beats microdata") << option + priceSpec("9,98", "1", "kg") << 0
                                               << QStringList{"1 kg"} << QList<double>{12.9};
    // Without the class word the option is passed over, although its text holds a size and a
    // price.
    QTest::addRow("option without variation word")
        << QByteArray("<option data-content=\"1 kg 12,90 €\">x</option>") + priceSpec("9,98", "1", "kg") << 0
        << QStringList{"1 kg"} << QList<double>{9.98};
    QTest::addRow("option without a two-decimal price")
        << QByteArray("<option class=\"variation\" data-content=\"1 kg 12 €\">x</option>") << 7 << QStringList{}
        << QList<double>{};
    // Tier prices are per base unit while a candidate carries the total: 5 x 8,99 = 44.95 and 10 x
    // 7.99 = 79.9. The cell "ab 25" yields no candidate.
    QTest::addRow("bulk tiers") << priceSpec("9.98", "1", "kg") + bulkRow("5", "8,99") + bulkRow("10", "7.99 €")
                                       + bulkRow("ab 25", "6,99")
                                << 4 << QStringList{"1 kg", "5 kg+", "10 kg+"} << QList<double>{9.98, 44.95, 79.9};
    QTest::addRow("base of 500 g") << priceSpec("4,50", "500", "g") << 0 << QStringList{"500 g+"}
                                   << QList<double>{4.5};
    QTest::addRow("pieces are no binding") << priceSpec("9,98", "10", "Stück") << 7 << QStringList{}
                                           << QList<double>{};
    QTest::addRow("grouped price refused") << priceSpec("1.234,50", "1", "kg") << 7 << QStringList{}
                                           << QList<double>{};
    // The challenge title outranks microdata that would otherwise give a price.
    QTest::addRow("bot check") << QByteArray("<title>Just a moment...</title>") + priceSpec("9,98", "1", "kg")
                               << 19 << QStringList{} << QList<double>{};
    QTest::addRow("empty body") << QByteArray() << 7 << QStringList{} << QList<double>{};
}

void TestJtlShopProduct::outcomes()
{
    QFETCH(QByteArray, page);
    QFETCH(int, status);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, prices);
    const ShopParseResult result = parseJtlShopProduct(page, QStringLiteral("KingBaitsPriceAdapter"));
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.candidates.size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(result.candidates[i].label, labels[i]);
        // Tier totals are products of doubles, so they are compared with a tolerance.
        QVERIFY2(qAbs(result.candidates[i].price - prices[i]) < 1e-9, qPrintable(QString::number(result.candidates[i].price)));
        QCOMPARE(result.candidates[i].source, QStringLiteral("KingBaitsPriceAdapter"));
    }
    if (page.isEmpty())
        QCOMPARE(result.diagnostic, QStringLiteral("Empty body"));
}

QTEST_GUILESS_MAIN(TestJtlShopProduct)
#include "TestJtlShopProduct.moc"
