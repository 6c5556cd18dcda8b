#include "inventory/InventoryHistoryRows.h"
#include "inventory/InventoryStockActions.h"
#include "support/InventoryBuilders.h"

#include <QtTest>

class TestInventoryStockActions : public QObject
{
    Q_OBJECT
private slots:
    void sameBatchTwiceDeductsOnce();
    void refusedBatches_data();
    void refusedBatches();
    void reverseTwice();
    void quantityGuard();
    void removeAndUndo();
    void toppingUp();
    void pendingRestoreIsRecordedOncePerFlag();
    void historyOrderAndFilters_data();
    void historyOrderAndFilters();
};

void TestInventoryStockActions::sameBatchTwiceDeductsOnce()
{
    InventoryTransactionContext context;
    context.items = {stockItem(1, 100), stockItem(2, 50)};
    const InventoryBatchConsumption first = commitBatchConsumption(context, {1, 2}, {30, 20}, "B-17", {});
    QVERIFY(first.ok && first.result.committed());
    const InventoryBatchConsumption second =
        commitBatchConsumption(first.result.context, {1, 2}, {30, 20}, "B-17", {});
    QVERIFY(second.ok);
    QVERIFY(second.result.idempotentHit);
    QCOMPARE(second.result.context.items[0].quantity, 70.0);
    QCOMPARE(second.result.context.ledger.size(), 1);
}

void TestInventoryStockActions::refusedBatches_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("batchId");
    QTest::addColumn<int>("shortIndex");
    QTest::addColumn<bool>("shortByQuantity");
    QTest::addColumn<QString>("message");
    QTest::addRow("empty id") << QList<int>{1} << QList<double>{5} << "  " << 1 << false
                              << "A batch needs an id before its stock can be deducted.";
    QTest::addRow("second line short") << QList<int>{1, 2} << QList<double>{5, 60} << "B" << 2 << true
                                       << "Insufficient inventory quantity.";
    QTest::addRow("lot-tracked short, aggregate enough") << QList<int>{3} << QList<double>{5} << "B" << 3 << false
                                                         << "Insufficient lot-tracked stock for batch commit.";
    QTest::addRow("lengths differ") << QList<int>{1, 2} << QList<double>{5} << "B" << -1 << false
                                    << "The batch lists a different number of ingredients and amounts.";
}

void TestInventoryStockActions::refusedBatches()
{
    QFETCH(QList<int>, indices);
    QFETCH(QList<double>, amounts);
    QFETCH(QString, batchId);
    QFETCH(int, shortIndex);
    QFETCH(bool, shortByQuantity);
    QFETCH(QString, message);
    InventoryTransactionContext context;
    context.items = {stockItem(1, 100), stockItem(2, 50), stockItem(3, 40)};
    context.lotStore.itemStates = {itemState(3, LotTrackingMode::LotTracked)};
    context.lotStore.lots = {stockLot("L3", 3, 2)};
    const InventoryBatchConsumption outcome = commitBatchConsumption(context, indices, amounts, batchId, {});
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.shortage.ingredientIndex, shortIndex);
    QCOMPARE(outcome.shortage.shortByQuantity, shortByQuantity);
    QCOMPARE(outcome.shortage.message, message);
    QCOMPARE(contextJson(outcome.result.context), contextJson(context));
}

void TestInventoryStockActions::reverseTwice()
{
    InventoryTransactionContext context;
    context.items = {stockItem(1, 100)};
    const InventoryBatchConsumption commit = commitBatchConsumption(context, {1}, {30}, "B-1", {});
    const InventoryTransactionResult first = reverseBatchCommit(commit.result.context, "B-1");
    QVERIFY(first.committed());
    QCOMPARE(first.context.items[0].quantity, 100.0);
    const InventoryTransactionResult second = reverseBatchCommit(first.context, "B-1");
    QVERIFY(!second.ok);
    QCOMPARE(second.message, QStringLiteral("No BatchCommit transaction found for this batch."));
}

void TestInventoryStockActions::quantityGuard()
{
    InventoryLotStore store;
    store.itemStates = {itemState(4, LotTrackingMode::HybridTransition), itemState(5, LotTrackingMode::AggregateOnly)};
    QCOMPARE(quantityEditRefusal(store, 4), QStringLiteral("Quantity for lot-tracked ingredients is managed via Manage Lots."));
    QVERIFY(quantityEditRefusal(store, 5).isEmpty());
    QVERIFY(quantityEditRefusal(store, 6).isEmpty());
}

void TestInventoryStockActions::removeAndUndo()
{
    QList<InventoryItem> items;
    for (int i = 0; i < 7; ++i)
        items << stockItem(i * 10, i);
    const QList<InventoryItem> before = items;
    const QList<RemovedInventoryItem> removed = removeInventoryRows(items, {2, 5, 9});
    QCOMPARE(removed.size(), 2);
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[2].ingredientIndex, 30);
    restoreInventoryRows(items, removed);
    QCOMPARE(items.size(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(items[i].ingredientIndex, before[i].ingredientIndex);
}

void TestInventoryStockActions::toppingUp()
{
    QList<InventoryItem> items{stockItem(1, 500.0000000005)};
    QVERIFY(!ensureMinimumQuantity(items, 1, "g", 500));
    QVERIFY(ensureMinimumQuantity(items, 1, "g", 600));
    QCOMPARE(items[0].quantity, 600.0);
    QVERIFY(!ensureMinimumQuantity(items, 1, "g", 100));
    QVERIFY(ensureMinimumQuantity(items, 2, "ml", 500));
    QCOMPARE(items[1].unit, QStringLiteral("ml"));
}

void TestInventoryStockActions::pendingRestoreIsRecordedOncePerFlag()
{
    InventoryTransactionContext context;
    context.items = {stockItem(1, 1), stockItem(2, 2)};
    const InventoryTransactionResult first =
        InventoryTransactionService::apply(context, pendingRestoreRequest(context, 1700000000));
    QVERIFY(first.committed());
    QCOMPARE(first.transaction.idempotencyKey, QStringLiteral("Restore|backup|1700000000"));
    QCOMPARE(first.transaction.balanceSnapshots.size(), 2);
    QVERIFY(InventoryTransactionService::apply(first.context, pendingRestoreRequest(first.context, 1700000000))
                .idempotentHit);
    QVERIFY(InventoryTransactionService::apply(first.context, pendingRestoreRequest(first.context, 1700000500))
                .committed());
}

void TestInventoryStockActions::historyOrderAndFilters_data()
{
    QTest::addColumn<QString>("ingredient");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("ids");
    QTest::addRow("all, newest first") << "" << "" << QDate() << QDate()
                                       << QStringList{"itx.e", "itx.d", "itx.c", "itx.b", "itx.a"};
    QTest::addRow("ingredient 1") << "1" << "" << QDate() << QDate()
                                  << QStringList{"itx.e", "itx.c", "itx.b", "itx.a"};
    QTest::addRow("batch any case") << "" << "b-7" << QDate() << QDate() << QStringList{"itx.d"};
    QTest::addRow("inclusive dates") << "" << "" << QDate(2026, 3, 2) << QDate(2026, 3, 3)
                                     << QStringList{"itx.d", "itx.c", "itx.b"};
}

void TestInventoryStockActions::historyOrderAndFilters()
{
    QFETCH(QString, ingredient);
    QFETCH(QString, batch);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, ids);
    const auto entry = [](const char *id, int ingredientIndex, const QDate &day) {
        InventoryTransaction t;
        t.transactionId = QLatin1String(id);
        t.createdAtUtc = QDateTime(day, QTime(12, 0), Qt::UTC);
        InventoryBalanceSnapshot s;
        s.ingredientIndex = ingredientIndex;
        s.inventoryItemId = inventoryItemIdFor(ingredientIndex);
        t.balanceSnapshots = {s};
        return t;
    };
    InventoryTransaction d = entry("itx.d", 5, QDate(2026, 3, 3));
    d.batchId = QStringLiteral("B-7");
    const QList<InventoryTransaction> ledger{entry("itx.a", 1, QDate(2026, 3, 1)), entry("itx.b", 10, QDate(2026, 3, 2)),
                                             entry("itx.c", 12, QDate(2026, 3, 2)), d,
                                             entry("itx.e", 21, QDate(2026, 3, 4))};
    InventoryHistoryFilter filter;
    filter.ingredient = ingredient;
    filter.batch = batch;
    filter.from = from;
    filter.to = to;
    QStringList found;
    for (const InventoryHistoryRow &row : inventoryHistoryRows(ledger, filter))
        found << row.transactionId;
    QCOMPARE(found, ids);
}

QTEST_GUILESS_MAIN(TestInventoryStockActions)
#include "TestInventoryStockActions.moc"
