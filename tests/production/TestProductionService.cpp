/*
 * Runs the production service against a fake inventory and a fake store, then reads the outcome
 * from those two objects as well as from the returned result. Each test builds its own fixture, so
 * none depends on what another left behind. Deletion works from the batch's commit; saving
 * observations leads from an ingredient row through its lot number to a stock move and then to the
 * batch's record.
 */
#include "production/ProductionService.h"
#include "support/FakeBatchInventory.h"

#include <QtTest>

namespace {

// Starts each test with 500 of ingredient 3 in stock, 250 committed to batch B1, and two lots
// holding 400 and 100. The service works on these very members, so a test can alter them before a
// call and inspect them after it.
struct Fixture
{
    FakeBatchInventory inventory;
    FakeProductionStore store;
    int saves = 0;

    Fixture()
    {
        inventory.quantity = {{3, 500}};
        inventory.commits.insert(QStringLiteral("B1"), {{3, 250.0}});
        inventory.lots = {{"ilot.a", 3, 400, "SUP-7", "Fishmeal"}, {"ilot.b", 3, 100, "SUP-8", "Fishmeal"}};
        BatchRecord batch;
        batch.batchId = QStringLiteral("B1");
        BatchRecord other;
        other.batchId = QStringLiteral("B2");
        // B1 stands in the history twice, around B2: a deletion has to take out both entries,
        // which leaves a size of 1.
        store.history = {batch, other, batch};
        ProductionRecord record;
        record.batchId = QStringLiteral("B1");
        store.records = {record};
    }

    ProductionProcessObservations rowWithLot(const QString &lot, double grams)
    {
        ProductionProcessObservations o;
        ProductionIngredientUsage row;
        row.canonicalIngredientId = QStringLiteral("3");
        row.frozenIngredientName = QStringLiteral("Fishmeal");
        row.lotNumber = lot;
        row.amount = makeObservationValue(grams, ObservationSourceType::UserEntered, QStringLiteral("g"), 1.0);
        o.ingredientUsages = {row};
        return o;
    }

    // Builds a new service for each save, so what one save knows of an earlier one comes from the
    // inventory and the store. The counter gives each call its own nonce.
    ProductionActionResult save(const ProductionProcessObservations &o)
    {
        ProductionService service(inventory, store);
        return service.saveObservations(QStringLiteral("B1"), o, true, QStringLiteral("save-%1").arg(++saves));
    }
};

} // namespace

class TestProductionService : public QObject
{
    Q_OBJECT
private slots:
    void deletionRestoresStockAndKeepsTheRecord();
    void deletionFailedSaveIsReported();
    void deletionOfABatchWhoseStockWasGivenBack();
    void observationsMoveLotStock();
    void unknownBatchIsRefused();
    void refusedMoveStoresNothing();
    void lotLookupByNumbers_data();
    void lotLookupByNumbers();
};

// The 500 in stock plus the 250 committed gives 750, and the production record outlives the
// history entries. The second deletion must be refused: crediting the 250 twice would show 1000.
void TestProductionService::deletionRestoresStockAndKeepsTheRecord()
{
    Fixture f;
    ProductionService service(f.inventory, f.store);
    const ProductionActionResult first = service.deleteBatch(QStringLiteral("B1"));
    QVERIFY(first.ok);
    QCOMPARE(first.successText, QStringLiteral("Batch deleted; inventory restored from ledger."));
    QCOMPARE(f.inventory.quantity.value(3), 750.0);
    QCOMPARE(f.store.history.size(), 1);
    QCOMPARE(f.store.history.first().batchId, QStringLiteral("B2"));
    QCOMPARE(f.store.records.size(), 1);

    const ProductionActionResult again = service.deleteBatch(QStringLiteral("B1"));
    QVERIFY(!again.ok);
    QCOMPARE(again.title, QStringLiteral("Delete batch"));
    QCOMPARE(again.message, QStringLiteral("No BatchCommit transaction found for this batch."));
    QCOMPARE(f.inventory.quantity.value(3), 750.0);
    QCOMPARE(f.store.history.size(), 1);
}

// A failed write does not make the deletion a refusal: ok stays true while the success text is
// empty, so a caller has to look at failedFiles as well.
void TestProductionService::deletionFailedSaveIsReported()
{
    Fixture f;
    f.store.failing = {QStringLiteral("batches.json")};
    ProductionService service(f.inventory, f.store);
    const ProductionActionResult result = service.deleteBatch(QStringLiteral("B1"));
    QVERIFY(result.ok);
    QCOMPARE(result.failedFiles, QStringList{"batches.json"});
    QVERIFY(result.successText.isEmpty());
}

void TestProductionService::deletionOfABatchWhoseStockWasGivenBack()
{
    Fixture f;
    // With no commit but a mark as reversed, deletion still succeeds and clears the history, yet
    // credits nothing: the stock stays at 500.
    f.inventory.commits.remove(QStringLiteral("B1"));
    f.inventory.reversed.insert(QStringLiteral("B1"));
    ProductionService service(f.inventory, f.store);
    const ProductionActionResult result = service.deleteBatch(QStringLiteral("B1"));
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.successText, QStringLiteral("Batch deleted; its stock had already been given back."));
    QCOMPARE(f.inventory.quantity.value(3), 500.0);
    QCOMPARE(f.store.history.size(), 1);
    QCOMPARE(f.store.history.first().batchId, QStringLiteral("B2"));
    QCOMPARE(f.store.records.size(), 1);
}

// Four saves in a row, each judged against what the one before left in the record: 400 - 120 =
// 280, then no change, then back to 400, then 280 again.
void TestProductionService::observationsMoveLotStock()
{
    Fixture f;
    QVERIFY(f.save(f.rowWithLot(QStringLiteral("SUP-7"), 120)).ok);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.a")), 280.0);
    const ProductionRecord &record = f.store.records.first();
    QVERIFY(record.hasProcessObservations);
    QCOMPARE(record.processObservations.lotUsages.size(), 1);
    QCOMPARE(record.processObservations.lotUsages.first().quantityUsed, 120.0);

    // The same observations again: no stock moves.
    QVERIFY(f.save(f.rowWithLot(QStringLiteral("SUP-7"), 120)).ok);
    QCOMPARE(f.inventory.observationCalls, 1);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.a")), 280.0);

    // Dropping the lot gives it back; entering it again takes it again.
    QVERIFY(f.save(f.rowWithLot(QString(), 120)).ok);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.a")), 400.0);
    QVERIFY(f.save(f.rowWithLot(QStringLiteral("SUP-7"), 120)).ok);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.a")), 280.0);
    QCOMPARE(f.inventory.observationCalls, 3);
    QCOMPARE(QSet<QString>(f.inventory.nonces.cbegin(), f.inventory.nonces.cend()).size(), 3);
}

void TestProductionService::unknownBatchIsRefused()
{
    Fixture f;
    ProductionService service(f.inventory, f.store);
    const ProductionActionResult result =
        service.saveObservations(QStringLiteral("B9"), f.rowWithLot(QStringLiteral("SUP-7"), 120), true, "n");
    QVERIFY(!result.ok);
    QVERIFY(result.message.contains(QStringLiteral("B9")));
    QCOMPARE(f.inventory.observationCalls, 0);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.a")), 400.0);
    QVERIFY(!f.store.records.first().hasProcessObservations);
}

// Lot ilot.b holds 100 and the row asks for 150. The record may take the observations only if the
// move succeeds; otherwise it would claim stock that was never taken.
void TestProductionService::refusedMoveStoresNothing()
{
    Fixture f;
    const ProductionActionResult result = f.save(f.rowWithLot(QStringLiteral("SUP-8"), 150));
    QVERIFY(!result.ok);
    QCOMPARE(result.title, QStringLiteral("Inventory transaction"));
    QCOMPARE(result.message, QStringLiteral("Not enough stock in lot ilot.b."));
    QVERIFY(!f.store.records.first().hasProcessObservations);
    QCOMPARE(f.inventory.lotAvailable(QStringLiteral("ilot.b")), 100.0);
}

// A number may be the supplier's or the lot's own id, but it counts only for the row's ingredient:
// SUP-8 belongs to 3 and finds nothing for 4. With an empty id the frozen name decides. An empty
// lot column means no match.
void TestProductionService::lotLookupByNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("canonicalId");
    QTest::addColumn<QString>("lot");
    QTest::addRow("supplier lot number") << "SUP-8" << "3" << "ilot.b";
    QTest::addRow("lot id") << "ilot.a" << "3" << "ilot.a";
    QTest::addRow("other ingredient") << "SUP-8" << "4" << "";
    QTest::addRow("no id, same frozen name") << "SUP-7" << "" << "ilot.a";
    QTest::addRow("unknown number") << "SUP-9" << "3" << "";
}

void TestProductionService::lotLookupByNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, canonicalId);
    QFETCH(QString, lot);
    Fixture f;
    ProductionProcessObservations o = f.rowWithLot(number, 10);
    o.ingredientUsages[0].canonicalIngredientId = canonicalId;
    // The fixture names its row Fishmeal, and a name can decide a match, so this case needs
    // another name as well as another id.
    if (canonicalId == QLatin1String("4"))
        o.ingredientUsages[0].frozenIngredientName = QStringLiteral("Other");
    const QList<InventoryLotUsage> usages = ProductionService::lotUsagesFromRows(o, f.inventory.lotIdentities());
    QCOMPARE(usages.isEmpty() ? QString() : usages.first().inventoryLotId, lot);
}

QTEST_GUILESS_MAIN(TestProductionService)
#include "TestProductionService.moc"
