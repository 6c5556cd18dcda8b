#include "inventory/InventoryHistoryRows.h"
#include "inventory/InventoryStockActions.h"
#include "inventory/InventoryTransactionService.h"
#include "inventory/LotCosting.h"
#include "support/InventoryBuilders.h"

#include <QtTest>

Q_DECLARE_METATYPE(InventoryTransactionContext)

using namespace InventoryTransactionService;

namespace {

constexpr int kFishmeal = 7;

InventoryLot pricedLot(const QString &lotId, double grams, double eurPerKg, int expiresInDays)
{
    InventoryLot lot = expiringLot(lotId, kFishmeal, grams, QDate::currentDate().addDays(expiresInDays));
    lot.unitCost = eurPerKg / 1000.0;
    lot.hasUnitCost = true;
    return lot;
}

/*
 * Fishmeal bought twice: 2,500 g at 11.50 €/kg expiring in five months and
 * 1,000 g at 13.00 €/kg expiring in two. The item carries the average of both
 * (41.75 € / 3,500 g), as it did when the second lot was received.
 */
InventoryTransactionContext twoLots(LotTrackingMode mode, double legacy_g)
{
    InventoryTransactionContext context;
    context.lotStore.itemStates = {itemState(kFishmeal, mode, legacy_g)};
    context.lotStore.lots = {pricedLot(QStringLiteral("F-7731"), 2500, 11.50, 150),
                             pricedLot(QStringLiteral("F-8102"), 1000, 13.00, 60)};
    context.items = {stockItem(kFishmeal, 3500 + legacy_g, 41.75 / 3500.0)};
    return context;
}

InventoryTransactionRequest batchOf(double grams)
{
    return makeBatchCommitRequest(QStringLiteral("B1"), {kFishmeal}, {grams}, {});
}

} // namespace

class TestLotCosting : public QObject
{
    Q_OBJECT
private slots:
    void batchPaysForTheLotsItTook_data();
    void batchPaysForTheLotsItTook();
    void deletingTheBatchRestoresTheShelfValue();
    void historyValuesEachLine();
    void planPricesTheLotsTheCommitWouldDraw_data();
    void planPricesTheLotsTheCommitWouldDraw();
    void stockIsWorthWhatABatchOfAllOfItCosts_data();
    void stockIsWorthWhatABatchOfAllOfItCosts();
};

void TestLotCosting::batchPaysForTheLotsItTook_data()
{
    QTest::addColumn<InventoryTransactionContext>("context");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("expectedCost");
    QTest::addColumn<double>("expectedUnitCostAfter");

    // FEFO takes the 13.00 lot first: 1,000 g cost 13.00 €, the 2,500 g left are all 11.50 €/kg.
    QTest::addRow("the dearer lot expires first") << twoLots(LotTrackingMode::LotTracked, 0) << 1000.0 << 13.00
                                                  << 0.0115;
    // 1,000 g at 13.00 and 200 g at 11.50 = 15.30 €.
    QTest::addRow("a batch over both lots") << twoLots(LotTrackingMode::LotTracked, 0) << 1200.0 << 15.30 << 0.0115;
    // 500 g of older stock not in lots at the item's cost (0.0119286 €/g = 5.964 €) before 300 g of the
    // 13.00 lot (3.90 €); left: 700 g at 13.00 and 2,500 g at 11.50 = 37.85 € for 3,200 g.
    QTest::addRow("hybrid: legacy stock first")
        << twoLots(LotTrackingMode::HybridTransition, 500) << 800.0 << 500 * 41.75 / 3500.0 + 3.90 << 37.85 / 3200.0;

    InventoryTransactionContext unpriced = twoLots(LotTrackingMode::LotTracked, 0);
    for (InventoryLot &lot : unpriced.lotStore.lots)
        lot.hasUnitCost = false;
    unpriced.items.first().costPerUnit = 0.012;
    // Lots without a price are worth the item's cost, before and after.
    QTest::addRow("lots without a price") << unpriced << 400.0 << 4.80 << 0.012;

    InventoryTransactionContext aggregate;
    aggregate.items = {stockItem(kFishmeal, 3000, 0.010)};
    QTest::addRow("an item without lots keeps its cost") << aggregate << 300.0 << 3.00 << 0.010;
}

void TestLotCosting::stockIsWorthWhatABatchOfAllOfItCosts_data()
{
    QTest::addColumn<InventoryTransactionContext>("context");
    QTest::addColumn<double>("expectedValue");

    // 2,500 g at 11.50 €/kg and 1,000 g at 13.00 €/kg: 28.75 + 13.00 €.
    QTest::addRow("lots at two prices") << twoLots(LotTrackingMode::LotTracked, 0) << 41.75;

    // 7,000 g, of which 2,000 g in a lot at 11.00 €/kg and 5,000 g not yet in lots at the item's
    // 12.00 €/kg: 22.00 + 60.00 €, not 7,000 g at the item's cost (84.00 €).
    InventoryTransactionContext hybrid;
    hybrid.lotStore.itemStates = {itemState(kFishmeal, LotTrackingMode::HybridTransition, 5000)};
    hybrid.lotStore.lots = {pricedLot(QStringLiteral("F-9001"), 2000, 11.00, 90)};
    hybrid.items = {stockItem(kFishmeal, 7000, 0.012)};
    QTest::addRow("hybrid: stock beyond the lots at the item's cost") << hybrid << 82.00;

    InventoryTransactionContext unpriced = twoLots(LotTrackingMode::LotTracked, 0);
    for (InventoryLot &lot : unpriced.lotStore.lots)
        lot.hasUnitCost = false;
    unpriced.items.first().costPerUnit = 0.012;
    QTest::addRow("lots without a price") << unpriced << 42.00;

    InventoryTransactionContext aggregate;
    aggregate.items = {stockItem(kFishmeal, 3000, 0.010)};
    QTest::addRow("an item without lots") << aggregate << 30.00;
}

void TestLotCosting::stockIsWorthWhatABatchOfAllOfItCosts()
{
    QFETCH(InventoryTransactionContext, context);
    QFETCH(double, expectedValue);

    const InventoryItem &item = context.items.first();
    const double value = LotCosting::stockValue(context.lotStore, item);
    QVERIFY2(qAbs(value - expectedValue) < 1e-9,
             qPrintable(QStringLiteral("value %1, expected %2").arg(value, 0, 'f', 6).arg(expectedValue)));
    // The figure is what the commit charges a batch that takes the whole stock.
    const InventoryTransactionResult drawn = apply(context, batchOf(item.quantity));
    QVERIFY2(drawn.committed(), qPrintable(drawn.message));
    QVERIFY2(qAbs(-drawn.lineValues.first() - value) < 1e-9,
             qPrintable(QStringLiteral("batch %1, stock value %2").arg(-drawn.lineValues.first()).arg(value)));

    // A batch of a seventh of it leaves the value less what that batch was charged, and the rest
    // is then drawn at exactly that: no cent is charged twice or lost between two batches.
    const InventoryTransactionResult first = apply(context, batchOf(item.quantity / 7.0));
    QVERIFY2(first.committed(), qPrintable(first.message));
    const InventoryItem *left = findItem(first.context, kFishmeal);
    QVERIFY(left);
    const double leftValue = LotCosting::stockValue(first.context.lotStore, *left);
    QVERIFY2(qAbs(value + first.lineValues.first() - leftValue) < 1e-9,
             qPrintable(QStringLiteral("left %1, value %2, first batch %3")
                            .arg(leftValue, 0, 'f', 6)
                            .arg(value, 0, 'f', 6)
                            .arg(-first.lineValues.first(), 0, 'f', 6)));
    const InventoryTransactionResult rest =
        apply(first.context, makeBatchCommitRequest(QStringLiteral("B2"), {kFishmeal}, {left->quantity}, {}));
    QVERIFY2(rest.committed(), qPrintable(rest.message));
    QVERIFY2(qAbs(-rest.lineValues.first() - leftValue) < 1e-9,
             qPrintable(QStringLiteral("rest %1, left %2").arg(-rest.lineValues.first()).arg(leftValue)));
}

void TestLotCosting::batchPaysForTheLotsItTook()
{
    QFETCH(InventoryTransactionContext, context);
    QFETCH(double, grams);
    QFETCH(double, expectedCost);
    QFETCH(double, expectedUnitCostAfter);

    const InventoryTransactionResult result = apply(context, batchOf(grams));
    QVERIFY2(result.committed(), qPrintable(result.message));
    QCOMPARE(result.lineValues.size(), 1);
    QVERIFY2(qAbs(-result.lineValues.first() - expectedCost) < 1e-9,
             qPrintable(QStringLiteral("cost %1, expected %2").arg(-result.lineValues.first()).arg(expectedCost)));
    const InventoryItem *item = findItem(result.context, kFishmeal);
    QVERIFY(item);
    QVERIFY2(qAbs(item->costPerUnit - expectedUnitCostAfter) < 1e-12,
             qPrintable(QStringLiteral("cost per g after %1, expected %2")
                            .arg(item->costPerUnit, 0, 'g', 12)
                            .arg(expectedUnitCostAfter, 0, 'g', 12)));
    // What the batch cost and what stays on the shelf add up to what was there before.
    const double before = context.items.first().quantity * context.items.first().costPerUnit;
    const double after = item->quantity * item->costPerUnit;
    QVERIFY2(qAbs(before - after - expectedCost) < 1e-9,
             qPrintable(QStringLiteral("%1 before, %2 after, %3 taken").arg(before).arg(after).arg(expectedCost)));
}

void TestLotCosting::deletingTheBatchRestoresTheShelfValue()
{
    const InventoryTransactionResult committed = apply(twoLots(LotTrackingMode::LotTracked, 0), batchOf(1000));
    QVERIFY(committed.committed());
    const InventoryTransactionResult reversed =
        reverse(committed.context, committed.transaction.transactionId, QStringLiteral("user"));
    QVERIFY2(reversed.committed(), qPrintable(reversed.message));
    const InventoryItem *item = findItem(reversed.context, kFishmeal);
    QVERIFY(item);
    QCOMPARE(item->quantity, 3500.0);
    QVERIFY2(qAbs(item->quantity * item->costPerUnit - 41.75) < 1e-9,
             qPrintable(QStringLiteral("shelf value %1, expected 41.75").arg(item->quantity * item->costPerUnit)));
}

void TestLotCosting::historyValuesEachLine()
{
    InventoryTransactionContext context = twoLots(LotTrackingMode::LotTracked, 0);
    context.items.append(stockItem(3, 1000, 0.004));
    const InventoryTransactionResult result =
        apply(context, makeBatchCommitRequest(QStringLiteral("B1"), {kFishmeal, 3}, {1200, 250}, {}));
    QVERIFY(result.committed());

    InventoryHistoryLabels labels;
    labels.changeValue = [&result](const InventoryBalanceSnapshot &snapshot) {
        const InventoryItem *item = findItem(result.context, snapshot.ingredientIndex);
        return LotCosting::balanceChangeValue(snapshot, result.context.lotStore, item ? item->costPerUnit : 0.0);
    };
    QHash<int, double> values;
    for (const InventoryHistoryRow &row : inventoryHistoryRows(result.context.ledger, {}, labels)) {
        QVERIFY(row.hasValue);
        values.insert(row.ingredientIndex, row.value);
    }
    // The history's value of a line is what the batch was charged for it.
    QCOMPARE(values.size(), 2);
    QVERIFY2(qAbs(values.value(kFishmeal) + 15.30) < 1e-9, qPrintable(QString::number(values.value(kFishmeal))));
    QVERIFY2(qAbs(values.value(3) + 1.00) < 1e-9, qPrintable(QString::number(values.value(3))));
    QCOMPARE(result.lineValues.size(), 2);
    QVERIFY(qAbs(result.lineValues.at(0) - values.value(kFishmeal)) < 1e-9);
}

void TestLotCosting::planPricesTheLotsTheCommitWouldDraw_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<double>>("grams");
    QTest::addColumn<QList<double>>("expectedCosts");
    QTest::addColumn<QList<QStringList>>("expectedLots");
    QTest::addColumn<bool>("committable");

    constexpr int kSemolina = 3;
    constexpr int kNotInStock = 99;
    using Lots = QList<QStringList>;
    const QString dear = QStringLiteral("F-8102");
    const QString cheap = QStringLiteral("F-7731");
    QTest::addRow("the dearer lot, not the average") << QList<int>{kFishmeal} << QList<double>{1000}
                                                     << QList<double>{13.00} << Lots{{dear}} << true;
    // The second line finds 400 g left of the 13.00 lot and takes 200 g of the 11.50 one: 5.20 + 2.30.
    QTest::addRow("two lines of one item draw in turn")
        << QList<int>{kFishmeal, kFishmeal} << QList<double>{600, 600} << QList<double>{7.80, 7.50}
        << Lots{{dear}, {dear, cheap}} << true;
    QTest::addRow("an item without lots at its cost") << QList<int>{kFishmeal, kSemolina} << QList<double>{1200, 250}
                                                      << QList<double>{15.30, 1.00} << Lots{{dear, cheap}, {}} << true;
    // 1,500 g of semolina is short by 500 g: it is priced at its cost, the fishmeal keeps its lot.
    QTest::addRow("a short line does not reprice the others")
        << QList<int>{kFishmeal, kSemolina} << QList<double>{1000, 1500} << QList<double>{13.00, 6.00}
        << Lots{{dear}, {}} << false;
    QTest::addRow("an ingredient without stock costs nothing")
        << QList<int>{kFishmeal, kNotInStock} << QList<double>{1000, 200} << QList<double>{13.00, 0.0}
        << Lots{{dear}, {}} << false;
}

void TestLotCosting::planPricesTheLotsTheCommitWouldDraw()
{
    QFETCH(QList<int>, indices);
    QFETCH(QList<double>, grams);
    QFETCH(QList<double>, expectedCosts);
    QFETCH(QList<QStringList>, expectedLots);
    QFETCH(bool, committable);

    InventoryTransactionContext context = twoLots(LotTrackingMode::LotTracked, 0);
    context.items.append(stockItem(3, 1000, 0.004));
    const PlannedBatchDraw draw = plannedBatchDraw(context, indices, grams);
    const QList<double> &planned = draw.lineCosts;
    QCOMPARE(draw.lineLotIds, expectedLots);
    QCOMPARE(planned.size(), expectedCosts.size());
    for (qsizetype i = 0; i < planned.size(); ++i)
        QVERIFY2(qAbs(planned.at(i) - expectedCosts.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("line %1: %2, expected %3").arg(i).arg(planned.at(i)).arg(expectedCosts.at(i))));
    // Planning draws nothing.
    QCOMPARE(context.lotStore.lots.at(1).remainingQuantity, 1000.0);

    // What the plan shows is what the commit then charges.
    const InventoryTransactionResult commit =
        apply(context, makeBatchCommitRequest(QStringLiteral("B1"), indices, grams, {}));
    QCOMPARE(commit.committed(), committable);
    for (qsizetype i = 0; committable && i < planned.size(); ++i)
        QVERIFY2(qAbs(-commit.lineValues.at(i) - planned.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("line %1: commit %2, plan %3").arg(i).arg(-commit.lineValues.at(i)).arg(planned.at(i))));
}

QTEST_GUILESS_MAIN(TestLotCosting)
#include "TestLotCosting.moc"
