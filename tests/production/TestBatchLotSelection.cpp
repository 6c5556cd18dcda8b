/*
 * Checks how lots are proposed for a batch and how the edited rows become lot usages. suggest goes
 * through ingredients and amounts as parallel lists and spreads each need over the lots of a
 * FakeBatchInventory; usagesFromRows then turns rows into the usages to be stored.
 */
#include "production/BatchInventory.h"
#include "support/FakeBatchInventory.h"

#include <QtTest>

class TestBatchLotSelection : public QObject
{
    Q_OBJECT
private slots:
    void suggestion_data();
    void suggestion();
    void rowsTakeTheFirstPositionOfTheirIngredient();
    void zeroQuantityOrBlankLotDropsTheRow();
    void rowsShowTheLotNumber_data();
    void rowsShowTheLotNumber();
};

void TestBatchLotSelection::suggestion_data()
{
    // The rotation travels as an int and is cast back to LotRotation in the test.
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("need");
    QTest::addColumn<double>("legacy");
    QTest::addColumn<QStringList>("rows");
    QTest::addRow("FEFO 60 g") << int(LotRotation::Fefo) << 60.0 << 0.0 << QStringList{"A:30", "B:30"};
    // The rotation decides which lot is emptied first: here B gives its full 50 g and A the other
    // 10 g, while FEFO starts with A.
    QTest::addRow("FIFO 60 g") << int(LotRotation::Fifo) << 60.0 << 0.0 << QStringList{"B:50", "A:10"};
    // The lots hold 80 g of the 100 g needed. The missing 20 g get no row and raise no error.
    QTest::addRow("lots fall short") << int(LotRotation::Fefo) << 100.0 << 0.0 << QStringList{"A:30", "B:50"};
    // Stock without a lot is used up first: 60 - 25 leaves 35 g, which is 30 from A and 5 from B.
    QTest::addRow("hybrid legacy covers part") << int(LotRotation::Fefo) << 60.0 << 25.0 << QStringList{"A:30", "B:5"};
    QTest::addRow("hybrid legacy covers all") << int(LotRotation::Fefo) << 60.0 << 60.0 << QStringList{};
}

void TestBatchLotSelection::suggestion()
{
    QFETCH(int, rotation);
    QFETCH(double, need);
    QFETCH(double, legacy);
    QFETCH(QStringList, rows);

    FakeBatchInventory inventory;
    // Ingredient 3 is not lot tracked, so its 200 g must bring no row. Lot Z belongs to ingredient
    // 8 and must not be drawn on.
    inventory.lotTracked = {7};
    inventory.legacy = {{7, legacy}};
    inventory.lots = {{"A", 7, 30, "S-A", "Fishmeal"}, {"B", 7, 50, "S-B", "Fishmeal"}, {"Z", 8, 99, "", "Other"}};
    const QList<BatchLotSelection::Row> suggested = BatchLotSelection::suggest(
        inventory, {3, 7}, {200.0, need}, {"Semolina", "Fishmeal"}, LotRotation(rotation), QDate(2025, 1, 1));
    QStringList got;
    for (const BatchLotSelection::Row &row : suggested) {
        got << QStringLiteral("%1:%2").arg(row.usage.inventoryLotId).arg(row.usage.quantityUsed);
        QCOMPARE(row.ingredientName, QStringLiteral("Fishmeal"));
        // The row keeps the full need, even when legacy stock covers a part of it.
        QCOMPARE(row.required, need);
        QCOMPARE(row.usage.usageSource, QStringLiteral("BatchCommitExplicitSelection"));
        QVERIFY(row.usage.usageId.startsWith(QStringLiteral("plusage.")));
    }
    QCOMPARE(got, rows);
}

void TestBatchLotSelection::rowsTakeTheFirstPositionOfTheirIngredient()
{
    FakeBatchInventory inventory;
    inventory.lotTracked = {7};
    inventory.lots = {{"A", 7, 300, "", "Fishmeal"}};
    const auto rows = BatchLotSelection::suggest(inventory, {7, 7}, {10.0, 20.0}, {"First", "Second"},
                                                 LotRotation::Fefo, QDate());
    QCOMPARE(rows.size(), 2);
    // Name and required amount are looked up by ingredient, which finds the first position, while
    // the quantity follows the row's own position. So the second row shows 10 g required but 20 g
    // used.
    QCOMPARE(rows.at(1).ingredientName, QStringLiteral("First"));
    QCOMPARE(rows.at(1).required, 10.0);
    QCOMPARE(rows.at(1).usage.quantityUsed, 20.0);
}

void TestBatchLotSelection::zeroQuantityOrBlankLotDropsTheRow()
{
    QList<BatchLotSelection::Row> rows(3);
    rows[0].ingredientIndex = 7;
    rows[0].usage.inventoryLotId = QStringLiteral(" A ");
    rows[0].usage.quantityUsed = 30;
    rows[0].usage.usageId = QStringLiteral("plusage.old");
    rows[1].ingredientIndex = 7;
    rows[1].usage.inventoryLotId = QStringLiteral("B");
    rows[1].usage.quantityUsed = 0;
    rows[2].ingredientIndex = 7;
    rows[2].usage.inventoryLotId = QStringLiteral("  ");
    rows[2].usage.quantityUsed = 5;
    // Either fault alone drops a row: B has no quantity, and the last row has 5 g but a lot id of
    // blanks.
    const QList<InventoryLotUsage> usages = BatchLotSelection::usagesFromRows(rows);
    QCOMPARE(usages.size(), 1);
    QCOMPARE(usages.at(0).inventoryLotId, QStringLiteral("A"));
    QCOMPARE(usages.at(0).canonicalIngredientIndex, 7);
    // Converting gives the usage a new id, so an id held by a row does not survive.
    QVERIFY(usages.at(0).usageId != QStringLiteral("plusage.old"));
}

void TestBatchLotSelection::rowsShowTheLotNumber_data()
{
    QTest::addColumn<QString>("supplierLot");
    QTest::addColumn<QString>("internalLot");
    QTest::addColumn<QString>("shown");
    QTest::addRow("internal number first") << "S-17" << "IN-3" << "IN-3";
    QTest::addRow("supplier number without internal") << "S-17" << "" << "S-17";
    // The generated id is no name for a person: a lot nobody numbered is named by its delivery.
    QTest::addRow("blank numbers count as none") << " " << "  " << "Fishmeal lot received 2026-11-20";
    QTest::addRow("no number: the delivery") << "" << "" << "Fishmeal lot received 2026-11-20";
}

void TestBatchLotSelection::rowsShowTheLotNumber()
{
    QFETCH(QString, supplierLot);
    QFETCH(QString, internalLot);
    QFETCH(QString, shown);

    FakeBatchInventory inventory;
    inventory.lotTracked = {7};
    inventory.lots = {{"ilot.0a1b2c3d-4e5f", 7, 30, supplierLot, "Fishmeal"}};
    // Both maps use the lot id as key, so it must be spelled exactly as in the lot above.
    inventory.receivedDates.insert(QStringLiteral("ilot.0a1b2c3d-4e5f"), QDate(2026, 11, 20));
    inventory.internalLotNumbers.insert(QStringLiteral("ilot.0a1b2c3d-4e5f"), internalLot);
    const auto rows = BatchLotSelection::suggest(inventory, {7}, {10.0}, {"Fishmeal"}, LotRotation::Fefo, QDate());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).lotText, shown);
    // The number shown is for reading only; the usage still points to the lot by its generated id.
    QCOMPARE(rows.at(0).usage.inventoryLotId, QStringLiteral("ilot.0a1b2c3d-4e5f"));
}

QTEST_GUILESS_MAIN(TestBatchLotSelection)
#include "TestBatchLotSelection.moc"
