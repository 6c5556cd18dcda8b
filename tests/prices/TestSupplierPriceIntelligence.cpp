/*
 * Checks how the price session loads its text and gives it back. Restoring replaces the whole
 * store, whether the new content is good, blank or broken, and a failure is reported by a code.
 * Content written by one session must give an equal store in another.
 */
#include "prices/SupplierPriceIntelligence.h"

#include <QtTest>

class TestSupplierPriceIntelligence : public QObject
{
    Q_OBJECT

private slots:
    void restore_data();
    void restore();
    void contentRoundTrip();
};

void TestSupplierPriceIntelligence::restore_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("ingredients");
    // Blank content counts as an empty store, not as an error. The next two rows keep apart valid
    // JSON of the wrong kind and text that does not parse.
    QTest::addRow("blank") << QByteArray(" \n") << true << QString() << 0;
    QTest::addRow("array") << QByteArray("[]") << false << QStringLiteral("supplier_prices_not_object") << 0;
    QTest::addRow("broken") << QByteArray("{") << false << QStringLiteral("not_json") << 0;
    QTest::addRow("one ingredient")
        << QByteArray(R"({"ingredients":{"krill":{"links":[{"linkId":"L1","productUrl":"https://s/"}]}}})") << true
        << QString() << 1;
}

void TestSupplierPriceIntelligence::restore()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QString, code);
    QFETCH(int, ingredients);
    SupplierPriceIntelligence prices;
    // Fills the store with "old" first. The count of 1 for "one ingredient" then proves
    // replacement, as merging would give 2.
    QVERIFY(prices.restore(R"({"ingredients":{"old":{"links":[{"linkId":"X"}]}}})").ok);
    const OperationStatus status = prices.restore(content);
    QCOMPARE(status.ok, ok);
    QCOMPARE(status.code, code);
    QCOMPARE(prices.store().ingredientIds().size(), ingredients); // the earlier store never survives
}

void TestSupplierPriceIntelligence::contentRoundTrip()
{
    SupplierPriceIntelligence prices;
    SupplierProductLink link;
    // No link id is set here; the link is found again through its ingredient.
    link.ingredientId = QStringLiteral("krill");
    link.productUrl = QStringLiteral("https://shop.example/krill");
    QVERIFY(prices.store().upsertLink(link));
    SupplierPriceIntelligence again;
    QVERIFY(again.restore(prices.content()).ok);
    QCOMPARE(again.store().preferredLink(QStringLiteral("krill")).productUrl, link.productUrl);
    QVERIFY(again.store() == prices.store());
}

QTEST_GUILESS_MAIN(TestSupplierPriceIntelligence)
#include "TestSupplierPriceIntelligence.moc"
