/*
 * Exercises the actions that change stock and the history built from the ledger. A batch is
 * committed or reversed on an InventoryTransactionContext, and the result carries a new context,
 * which the next call must be given for the change to be seen. Repeating an action must not book
 * it twice, and a refused one must leave the context as it was. The row helpers work differently:
 * they change the item list or item they are handed. The history tests turn ledger entries into
 * rows, filter them and fill in names, units and lot numbers.
 */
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
    void historyNamesEachIngredient();
    void lotsFillARowThatSaysNothing_data();
    void lotsFillARowThatSaysNothing();
};

// Committing a batch again under the same id is answered as a success without a second deduction,
// so a repeated click or retry does no harm.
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
    // 100 − 30 = 70; a second deduction would leave 40.
    QCOMPARE(second.result.context.items[0].quantity, 70.0);
    QCOMPARE(second.result.context.ledger.size(), 1);
}

void TestInventoryStockActions::refusedBatches_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QString>("batchId");
    // The ingredient the refusal is about, or -1 if it concerns the batch as a whole.
    QTest::addColumn<int>("shortIndex");
    QTest::addColumn<bool>("shortByQuantity");
    QTest::addColumn<QString>("message");
    // An id of blanks counts as empty. The refusal still names the first ingredient of the batch.
    QTest::addRow("empty id") << QList<int>{1} << QList<double>{5} << "  " << 1 << false
                              << "A batch needs an id before its stock can be deducted.";
    // The first line would fit, 5 of 100, but the second asks for 60 of 50. The whole batch is
    // refused and the first line is not deducted either.
    QTest::addRow("second line short") << QList<int>{1, 2} << QList<double>{5, 60} << "B" << 2 << true
                                       << "Insufficient inventory quantity.";
    // The item's total of 40 would cover the 5, but a lot-tracked ingredient can only be taken
    // from its lots, and those hold 2.
    QTest::addRow("lot-tracked short, aggregate enough") << QList<int>{3} << QList<double>{5} << "B" << 3 << false
                                                         << "Insufficient lot-tracked stock for batch commit.";
    // With two ingredients and one amount it is unclear which amount belongs to which, so no
    // single ingredient is named.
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
    // Comparing the whole context as JSON catches a change anywhere in it, in items, lots or
    // ledger.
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
    // The first reversal brought 70 back to 100. A second one finds no commit left to reverse;
    // booking it again would raise the stock to 130.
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
    // Ingredient 6 has no state in the store and is treated like one without lots, so its quantity
    // may be edited.
    QVERIFY(quantityEditRefusal(store, 6).isEmpty());
}

void TestInventoryStockActions::removeAndUndo()
{
    QList<InventoryItem> items;
    for (int i = 0; i < 7; ++i)
        items << stockItem(i * 10, i);
    const QList<InventoryItem> before = items;
    // The numbers are row positions. Position 9 does not exist in a list of 7 and is ignored, so
    // two rows are removed.
    const QList<RemovedInventoryItem> removed = removeInventoryRows(items, {2, 5, 9});
    QCOMPARE(removed.size(), 2);
    QCOMPARE(items.size(), 5);
    // Ingredient 20 has gone from position 2 and 30 has moved up into its place.
    QCOMPARE(items[2].ingredientIndex, 30);
    // Each removed row remembers where it stood, so 20 returns to position 2 and 50 to position 5,
    // not to the end of the list.
    restoreInventoryRows(items, removed);
    QCOMPARE(items.size(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(items[i].ingredientIndex, before[i].ingredientIndex);
}

void TestInventoryStockActions::toppingUp()
{
    QList<InventoryItem> items{stockItem(1, 500.0000000005)};
    // The return value tells whether the list was changed. The stock is a hair above 500 already,
    // so nothing is done.
    QVERIFY(!ensureMinimumQuantity(items, 1, "g", 500));
    QVERIFY(ensureMinimumQuantity(items, 1, "g", 600));
    QCOMPARE(items[0].quantity, 600.0);
    // Topping up never lowers a quantity: 600 stays when only 100 is asked for.
    QVERIFY(!ensureMinimumQuantity(items, 1, "g", 100));
    // Ingredient 2 is not in the list yet, so a row is added for it in the unit given.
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
    // The number passed to pendingRestoreRequest becomes part of the key, so the same restore is
    // recognised when it is applied again.
    QCOMPARE(first.transaction.idempotencyKey, QStringLiteral("Restore|backup|1700000000"));
    // One snapshot for each of the two items, so the entry records the balances of the whole
    // stock.
    QCOMPARE(first.transaction.balanceSnapshots.size(), 2);
    QVERIFY(InventoryTransactionService::apply(first.context, pendingRestoreRequest(first.context, 1700000000))
                .idempotentHit);
    // Another number gives another key, so a later restore is recorded as an entry of its own.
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
    // The entries b and c have the same time. The one further down the ledger, c, counts as newer
    // and comes first.
    QTest::addRow("all, newest first") << "" << "" << QDate() << QDate()
                                       << QStringList{"itx.e", "itx.d", "itx.c", "itx.b", "itx.a"};
    // The filter matches part of the ingredient's text: 1 also finds 10, 12 and 21, and only
    // ingredient 5 drops out.
    QTest::addRow("ingredient 1") << "1" << "" << QDate() << QDate()
                                  << QStringList{"itx.e", "itx.c", "itx.b", "itx.a"};
    QTest::addRow("batch any case") << "" << "b-7" << QDate() << QDate() << QStringList{"itx.d"};
    // Both end days are included in full: the entries made at noon on 2 and 3 March stay, those of
    // 1 and 4 March go. An invalid date, as in the other rows, sets no limit.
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
    // Builds a ledger entry with one balance snapshot, from which the history takes the
    // ingredient. Noon UTC keeps the entry on the same calendar day in time zones less than twelve
    // hours away.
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
    // Oldest first, the reverse of the order expected from the history.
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

void TestInventoryStockActions::historyNamesEachIngredient()
{
    // A batch of fishmeal (g) and salmon oil (ml): two rows, one per ingredient, never a sum of g and ml.
    InventoryTransaction batch;
    batch.transactionId = QStringLiteral("itx.batch");
    batch.transactionType = InventoryTransactionType::BatchCommit;
    batch.createdAtUtc = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // The lots of the whole batch. They do not say which ingredient a lot belongs to; the lot
    // balances in the snapshots below do.
    batch.inventoryLotIds = {QStringLiteral("ilot.aa"), QStringLiteral("ilot.bb")};
    InventoryBalanceSnapshot fishmeal;
    fishmeal.ingredientIndex = 3;
    fishmeal.previousAggregate = 3000;
    fishmeal.newAggregate = 2000;
    fishmeal.previousLotBalances = {{QStringLiteral("ilot.aa"), 2000}, {QStringLiteral("ilot.bb"), 1000}};
    fishmeal.newLotBalances = {{QStringLiteral("ilot.aa"), 1000}, {QStringLiteral("ilot.bb"), 1000}};
    InventoryBalanceSnapshot oil;
    oil.ingredientIndex = 7;
    oil.previousAggregate = 500;
    oil.newAggregate = 435;
    batch.balanceSnapshots = {fishmeal, oil};
    InventoryHistoryLabels labels;
    // An empty string from one of these functions means that no name or lot number is known, and
    // the history then falls back on the number or id.
    labels.ingredientName = [](int index) { return index == 3 ? QStringLiteral("Fishmeal LT94") : QString(); };
    labels.unit = [](int index) { return index == 7 ? QStringLiteral("ml") : QStringLiteral("g"); };
    labels.lotText = [](const QString &id) { return id == QLatin1String("ilot.aa") ? QStringLiteral("BC-2412") : QString(); };

    const QList<InventoryHistoryRow> rows = inventoryHistoryRows({batch}, {}, labels);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].ingredient, QStringLiteral("Fishmeal LT94"));
    QCOMPARE(rows[0].unit, QStringLiteral("g"));
    // New total minus previous one, 2000 − 3000, so stock taken out is negative.
    QCOMPARE(rows[0].delta, -1000.0);
    QCOMPARE(rows[0].previous, 3000.0);
    // The second lot has no number to show and appears under its id. It is listed although its
    // balance stayed at 1000.
    QCOMPARE(rows[0].lots, QStringLiteral("BC-2412, ilot.bb"));
    // No name known: the row still says which ingredient it is.
    QCOMPARE(rows[1].ingredient, QStringLiteral("Ingredient #7"));
    QCOMPARE(rows[1].unit, QStringLiteral("ml"));
    QCOMPARE(rows[1].delta, -65.0);
    // The oil's snapshot has no lot balances, so its row shows no lots, even though the batch
    // lists two.
    QVERIFY(rows[1].lots.isEmpty());

    InventoryHistoryFilter byName;
    byName.ingredient = QStringLiteral("lt94");
    // The ingredient filter works on single rows, ignoring case: only the fishmeal row of the
    // batch remains.
    QCOMPARE(inventoryHistoryRows({batch}, byName, labels).size(), 1);
    InventoryHistoryFilter byLotNumber;
    byLotNumber.lot = QStringLiteral("bc-24");
    // The lot filter works on the whole entry: the batch touched a lot whose number contains the
    // text, so the oil row is kept too, although it shows no lots itself.
    QCOMPARE(inventoryHistoryRows({batch}, byLotNumber, labels).size(), 2);
}

void TestInventoryStockActions::lotsFillARowThatSaysNothing_data()
{
    QTest::addColumn<QString>("rowSupplier");
    QTest::addColumn<double>("rowCost");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<double>("cost");
    // Lots: 2000 g at 0.012 from Mill (older), 1000 g at 0.015 from Dock (newer), an archived lot at 1.0.
    // Weighted: (2000 × 0.012 + 1000 × 0.015) / 3000 = 0.013.
    QTest::addRow("row says nothing") << "" << 0.0 << "Dock" << 0.013;
    QTest::addRow("own supplier kept") << "Farm" << 0.0 << "Farm" << 0.013;
    // Supplier and cost are filled independently: a cost of 0 counts as not given, while 0.02
    // stays even though the supplier comes from a lot.
    QTest::addRow("own cost kept") << "" << 0.02 << "Dock" << 0.02;
}

void TestInventoryStockActions::lotsFillARowThatSaysNothing()
{
    QFETCH(QString, rowSupplier);
    QFETCH(double, rowCost);
    QFETCH(QString, supplier);
    QFETCH(double, cost);
    InventoryLotStore store;
    // Makes a lot with a cost, a supplier and a received date counted back from a fixed day, so
    // that the order of the lots does not depend on today.
    const auto priced = [](const char *id, double remaining, double unitCost, const char *from, int daysAgo) {
        InventoryLot lot = stockLot(QLatin1String(id), 2, remaining);
        lot.hasUnitCost = true;
        lot.unitCost = unitCost;
        lot.supplierName = QLatin1String(from);
        lot.receivedDate = QDate(2026, 3, 10).addDays(-daysAgo);
        return lot;
    };
    // Received last and very dear on purpose. If archived lots were counted, the supplier would be
    // Gone and the cost (24 + 15 + 500) / 3500 = 0.154.
    InventoryLot archived = priced("C", 500, 1.0, "Gone", 0);
    archived.status = InventoryLotStatus::Archived;
    store.lots = {priced("A", 2000, 0.012, "Mill", 20), priced("B", 1000, 0.015, "Dock", 5), archived};
    InventoryItem item = stockItem(2, 3000, rowCost);
    item.supplier = rowSupplier;
    fillRowFromLots(item, store);
    QCOMPARE(item.supplier, supplier);
    // The average comes out of a division, so it is compared with a small tolerance, and a failure
    // prints all 17 digits.
    QVERIFY2(std::abs(item.costPerUnit - cost) < 1e-12, qPrintable(QString::number(item.costPerUnit, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestInventoryStockActions)
#include "TestInventoryStockActions.moc"
