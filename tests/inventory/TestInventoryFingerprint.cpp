/*
 * Checks the fingerprint of an inventory list: first the stored text and its FNV-1a 64 hash, then
 * which edits move the hash. The text holds index, cost with six decimals and unit for each item,
 * sorted by index, so list order and quantity drop out. The data rows change one thing at a time
 * against a fixed two-item base.
 */
#include "inventory/InventoryFingerprint.h"
#include "platform/Fnv1aHash.h"

#include <QtTest>

Q_DECLARE_METATYPE(InventoryItem)

namespace {

InventoryItem item(int index, double cost, const QString &unit = QStringLiteral("g"), double quantity = 100.0)
{
    InventoryItem i;
    i.ingredientIndex = index;
    i.costPerUnit = cost;
    i.unit = unit;
    i.quantity = quantity;
    return i;
}

} // namespace

class TestInventoryFingerprint : public QObject
{
    Q_OBJECT
private slots:
    void storedForm();
    void whatCounts_data();
    void whatCounts();
};

void TestInventoryFingerprint::storedForm()
{
    // Versions keep the value in their files: the text hashed and the number form are fixed.
    const QList<InventoryItem> items{item(3, 0.0125), item(1, 0.0, QStringLiteral("ml"))};
    // Index 1 is given second yet comes first in the text, so the items are sorted before they are
    // joined; each field ends with a bar.
    QCOMPARE(inventoryFingerprintText(items), QStringLiteral("1|0.000000|ml|3|0.012500|g|"));
    QCOMPARE(inventoryFingerprintText({item(3, 0.0125)}), QStringLiteral("3|0.012500|g|"));
    // FNV-1a 64 of the text: known values, so a change of the hash shows here.
    QCOMPARE(inventoryFingerprint({}), QStringLiteral("14695981039346656037"));
    QCOMPARE(fnv1a64Text(QStringLiteral("a")), QStringLiteral("12638187200555641996"));
    QCOMPARE(inventoryFingerprint(items), fnv1a64Text(QStringLiteral("1|0.000000|ml|3|0.012500|g|")));
}

void TestInventoryFingerprint::whatCounts_data()
{
    QTest::addColumn<QList<InventoryItem>>("changed");
    QTest::addColumn<bool>("same");

    QTest::addRow("other order") << QList<InventoryItem>{item(7, 0.5), item(3, 0.0125)} << true;
    QTest::addRow("other quantity") << QList<InventoryItem>{item(3, 0.0125, QStringLiteral("g"), 1.0), item(7, 0.5)}
                                    << true;
    // 0.01250004 prints as 0.012500, the same text as 0.0125, while 0.0126 in the next row prints
    // as 0.012600.
    QTest::addRow("change below 6 decimals") << QList<InventoryItem>{item(3, 0.01250004), item(7, 0.5)} << true;
    QTest::addRow("price") << QList<InventoryItem>{item(3, 0.0126), item(7, 0.5)} << false;
    QTest::addRow("unit") << QList<InventoryItem>{item(3, 0.0125, QStringLiteral("ml")), item(7, 0.5)} << false;
    QTest::addRow("item removed") << QList<InventoryItem>{item(3, 0.0125)} << false;
}

void TestInventoryFingerprint::whatCounts()
{
    QFETCH(QList<InventoryItem>, changed);
    QFETCH(bool, same);
    // The base lists ingredient 3 at 0.0125 and 7 at 0.5, both in g.
    const QString base = inventoryFingerprint({item(3, 0.0125), item(7, 0.5)});
    QCOMPARE(inventoryFingerprint(changed) == base, same);
}

QTEST_GUILESS_MAIN(TestInventoryFingerprint)
#include "TestInventoryFingerprint.moc"
