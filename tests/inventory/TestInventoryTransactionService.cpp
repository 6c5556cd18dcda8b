/*
 * Drives the stock transaction service through its whole cycle: a request is built, applied to a
 * context of items, lots and ledger, and the result hands back a new context. The context passed
 * in stays as it was, so tests chain steps by feeding one result's context into the next call. A
 * refused request must return an unchanged context, which several tests compare as JSON. The
 * idempotency key decides whether a request is a new action or a repeat of one in the ledger, and
 * reversing an entry frees its key again.
 */
#include "inventory/InventoryTransactionService.h"
#include "support/InventoryBuilders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "platform/Fnv1aHash.h"

#include <QtTest>

// Makes the type known to Qt's metatype system, since explicitSelection_data passes lists of it
// through a test column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(InventoryLotUsage)

Q_DECLARE_METATYPE(InventoryTransactionRequest)

using namespace InventoryTransactionService;

namespace {

// A negative delta takes stock and a positive one adds it. The item id is derived from the same
// index so that the two cannot disagree. The import test uses ingredientId to carry an "abs:" tag.
InventoryTransactionLine line(int ingredient, double delta, const QString &ingredientId = QString())
{
    InventoryTransactionLine l;
    l.ingredientIndex = ingredient;
    l.inventoryItemId = inventoryItemIdFor(ingredient);
    l.quantityDelta = delta;
    l.ingredientId = ingredientId;
    return l;
}

// The default key is the same for each call. Two such requests of one chain would look like the
// same action, so the tests apply them to contexts with an empty ledger.
InventoryTransactionRequest request(InventoryTransactionType type, QList<InventoryTransactionLine> lines,
                                    const QString &key = QStringLiteral("k"))
{
    InventoryTransactionRequest r;
    r.type = type;
    r.lines = std::move(lines);
    r.idempotencyKey = key;
    r.batchId = QStringLiteral("B1");
    r.productionRecordId = QStringLiteral("B1");
    return r;
}

// A missing lot gives -1, which keeps it apart from a lot that has been drawn down to 0.
double remaining(const InventoryTransactionContext &context, const QString &lotId)
{
    const InventoryLot *lot = context.lotStore.findLot(lotId);
    return lot ? lot->remainingQuantity : -1.0;
}

// Uses the same -1 convention as remaining(), here for an item that is not in the context.
double quantity(const InventoryTransactionContext &context, int ingredient)
{
    const InventoryItem *item = findItem(context, ingredient);
    return item ? item->quantity : -1.0;
}

/** Ingredient 4 in HybridTransition: 4 g legacy, lots X (3 g, expiring first) and Y (5 g). */
InventoryTransactionContext hybridContext()
{
    InventoryTransactionContext context;
    // The item's 12 g are the sum of its parts: 4 g outside lots, 3 g in X and 5 g in Y.
    context.items = {stockItem(4, 12)};
    context.lotStore.itemStates = {itemState(4, LotTrackingMode::HybridTransition, 4)};
    // Expiry dates are counted from today, so the lots stay unexpired whenever the tests run.
    const QDate today = QDate::currentDate();
    // Y is stored first although X expires first. Drawing in list order instead of expiry order
    // would therefore show up in the remaining amounts.
    context.lotStore.lots = {expiringLot(QStringLiteral("Y"), 4, 5, today.addDays(90)),
                             expiringLot(QStringLiteral("X"), 4, 3, today.addDays(60))};
    return context;
}

} // namespace

// The slots share no fields. Each one builds its own context, so a test can be run alone or moved
// without affecting the others.
class TestInventoryTransactionService : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void repeatedAndReversedKeys();
    void aggregateBatchCommit_data();
    void aggregateBatchCommit();
    void hybridCommitDrawsLegacyFirst();
    void shortSecondLineRefusesWhole();
    void lotTrackedCommitUsesFefo();
    void importSetsAbsoluteQuantity_data();
    void importSetsAbsoluteQuantity();
    void preChecksAndItemCreation();
    void metadataOnlyIsSkipped();
    void lotRequestsNeedTheItem();
    void createArchiveAndMigrate();
    void fefoAllocation_data();
    void fefoAllocation();
    void explicitSelection_data();
    void explicitSelection();
    void batchCommitRequestLines();
    void reversalRestoresLots();
    void reversalOfHybridCommit();
    void reversalOfAggregateCommit();
    void observationDeltas();
    void observationChangesMoveStockEveryTime();
    void equalAdjustmentsBothRecord();
    void manualCorrectionsOfEqualValuesBothRecord();
    void importKeyAndRestoreMarker();
    void transactionDiagnostics();
};

void TestInventoryTransactionService::keys_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("key");
    // Both ids are trimmed, and an empty suffix adds no trailing separator.
    QTest::addRow("trimmed batch id") << " B1 " << "B1" << "" << "BatchCommit|B1|B1";
    QTest::addRow("suffix trimmed") << "L1" << "7" << " create " << "BatchCommit|L1|7|create";
    // An empty middle part keeps its place between two bars, so the suffix cannot be mistaken for
    // it.
    QTest::addRow("empty b") << "import" << "" << "123" << "BatchCommit|import||123";
}

void TestInventoryTransactionService::keys()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, suffix);
    QFETCH(QString, key);
    QCOMPARE(makeIdempotencyKey(InventoryTransactionType::BatchCommit, a, b, suffix), key);
}

void TestInventoryTransactionService::repeatedAndReversedKeys()
{
    InventoryTransactionContext context;
    context.items = {stockItem(1, 100)};
    // Amounts are given as positive consumption: 10.0 here lowers the stock of item 1 from 100 to
    // 90.
    const InventoryTransactionRequest commit = makeBatchCommitRequest(QStringLiteral("B1"), {1}, {10.0}, {});
    const InventoryTransactionResult first = apply(context, commit);
    QVERIFY(first.committed());
    // The same request against the updated ledger succeeds without doing anything, and the context
    // must come back identical.
    const InventoryTransactionResult repeat = apply(first.context, commit);
    QVERIFY(repeat.ok && repeat.idempotentHit);
    QCOMPARE(contextJson(repeat.context), contextJson(first.context));

    InventoryTransactionContext reversed = first.context;
    // Only the flag is set, the 10 units are not given back. The repeated commit then takes
    // another 10 from 90, and the resulting 80 proves that it was really applied.
    reversed.ledger[0].reversed = true;
    const InventoryTransactionResult again = apply(reversed, commit);
    QVERIFY(again.committed());
    QCOMPARE(quantity(again.context, 1), 80.0);
    // A blank key never counts as active, whatever the ledger holds.
    QVERIFY(!hasActiveIdempotencyKey(reversed, QStringLiteral("  ")));
    // The service derives the key from type, batch and record when a request has none.
    InventoryTransactionRequest unkeyed = commit;
    unkeyed.idempotencyKey.clear();
    // The derived key equals the one the builder had set, so the request is still recognised as a
    // repeat.
    QVERIFY(apply(first.context, unkeyed).idempotentHit);
}

void TestInventoryTransactionService::aggregateBatchCommit_data()
{
    QTest::addColumn<double>("stock");
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("message");
    QTest::addRow("10 of 10") << 10.0 << 0.0 << "";
    // A shortfall below 1e-9 is accepted as rounding noise. The stock then ends at -5e-10 and is
    // not raised to zero.
    QTest::addRow("just under by less than 1e-9") << 10.0 - 5e-10 << -5e-10 << "";
    // A real shortfall of 0.01 is refused, and the stock keeps its 9.99.
    QTest::addRow("9.99 of 10") << 9.99 << 9.99 << "Insufficient inventory quantity.";
}

void TestInventoryTransactionService::aggregateBatchCommit()
{
    QFETCH(double, stock);
    QFETCH(double, left);
    QFETCH(QString, message);
    InventoryTransactionContext context;
    context.items = {stockItem(2, stock)};
    const InventoryTransactionResult result =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(2, -10)}));
    QCOMPARE(result.message, message);
    QCOMPARE(result.ok, message.isEmpty());
    // The bound is far tighter than 5e-10, so a result clamped to zero would fail. It still leaves
    // room for the rounding of 10 - 5e-10, which is below 9e-16.
    QVERIFY(qAbs(quantity(result.context, 2) - left) < 1e-15);
    if (!result.ok) {
        // A refusal may not leave traces in items, lots or ledger, so the whole context is
        // compared and not just the quantity.
        QCOMPARE(contextJson(result.context), contextJson(context));
        QVERIFY(result.context.ledger.isEmpty());
    } else {
        QCOMPARE(result.context.ledger.size(), 1);
        const InventoryTransaction &entry = result.context.ledger[0];
        // The id is generated for each transaction, so only its prefix can be checked.
        QVERIFY(entry.transactionId.startsWith("itx."));
        QCOMPARE(entry.balanceSnapshots.size(), 1);
        QCOMPARE(entry.balanceSnapshots[0].previousAggregate, stock);
    }
}

void TestInventoryTransactionService::hybridCommitDrawsLegacyFirst()
{
    const InventoryTransactionContext context = hybridContext();
    // The 6 g come first from the 4 g outside lots, then 2 g from X, which falls from 3 to 1. Y is
    // not touched, and the item goes from 12 to 6.
    const InventoryTransactionResult result =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(4, -6)}));
    QVERIFY2(result.committed(), qPrintable(result.message));
    QCOMPARE(result.context.lotStore.findItemState(4)->unallocatedLegacyQuantity, 0.0);
    QCOMPARE(remaining(result.context, "X"), 1.0);
    QCOMPARE(remaining(result.context, "Y"), 5.0);
    QCOMPARE(quantity(result.context, 4), 6.0);
    // Only lots that were drawn on are listed, so Y does not appear.
    QCOMPARE(result.transaction.inventoryLotIds, QStringList{"X"});
    // Lot balances keep the order of the store, Y then X, so index 1 is X.
    const InventoryBalanceSnapshot &snapshot = result.transaction.balanceSnapshots[0];
    QCOMPARE(snapshot.previousLotBalances[1].remainingQuantity, 3.0);
    QCOMPARE(snapshot.newLotBalances[1].remainingQuantity, 1.0);
    // The draw on X leaves one consumption record. The 4 g taken from outside the lots leave none.
    QCOMPARE(result.context.lotStore.consumptions.size(), 1);

    // 12.5 g is more than the 12 g of both sources together. The request starts from the original
    // context, not from the one after the first commit.
    const InventoryTransactionResult tooMuch =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(4, -12.5)}));
    QCOMPARE(tooMuch.message, QStringLiteral("Insufficient hybrid stock (legacy + lots)."));
    QCOMPARE(contextJson(tooMuch.context), contextJson(context));
}

void TestInventoryTransactionService::shortSecondLineRefusesWhole()
{
    InventoryTransactionContext context = hybridContext();
    // Item 9 holds 1, one less than its line asks for, while the line for item 4 could be served.
    context.items << stockItem(9, 1);
    const InventoryTransactionResult result =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(4, -6), line(9, -2)}));
    // One short line refuses the whole request. The 6 g of item 4 must not be gone afterwards,
    // although that line comes first.
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("Insufficient inventory quantity."));
    QCOMPARE(contextJson(result.context), contextJson(context));
}

void TestInventoryTransactionService::lotTrackedCommitUsesFefo()
{
    InventoryTransactionContext context = hybridContext();
    // The 4 g outside lots stay in the state, but in this mode only the 8 g in lots can be drawn.
    context.lotStore.itemStates[0].mode = LotTrackingMode::LotTracked;
    // X gives its 3 g and Y 4 of its 5. The item's quantity becomes 1, the sum left in the lots,
    // and not 12 less 7.
    const InventoryTransactionResult ok = apply(context, request(InventoryTransactionType::BatchCommit, {line(4, -7)}));
    QVERIFY2(ok.committed(), qPrintable(ok.message));
    QCOMPARE(remaining(ok.context, "X"), 0.0);
    QCOMPARE(remaining(ok.context, "Y"), 1.0);
    QCOMPARE(quantity(ok.context, 4), 1.0);
    // 9 g exceeds the 8 g in lots and is refused, even though the item's own quantity still reads
    // 12.
    const InventoryTransactionResult short_ =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(4, -9)}));
    QCOMPARE(short_.message, QStringLiteral("Insufficient lot-tracked stock for batch commit."));
}

void TestInventoryTransactionService::importSetsAbsoluteQuantity_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("expected");
    // The tag sets the quantity outright: 40 becomes 12.5, and the delta of 5 on the same line is
    // ignored.
    QTest::addRow("12.5") << "abs:12.5" << 12.5;
    // A negative absolute quantity ends at zero.
    QTest::addRow("negative") << "abs:-3" << 0.0;
    // When the text after "abs:" is no number, the delta applies: 40 plus 5 gives 45.
    QTest::addRow("not a number falls back to the delta") << "abs:many" << 45.0;
}

void TestInventoryTransactionService::importSetsAbsoluteQuantity()
{
    QFETCH(QString, tag);
    QFETCH(double, expected);
    InventoryTransactionContext context;
    context.items = {stockItem(3, 40)};
    // Item 8 is not in the context. The import has to create it as well as update item 3.
    const InventoryTransactionResult result =
        apply(context, request(InventoryTransactionType::Import, {line(3, 5, tag), line(8, 2, "abs:2")}));
    QVERIFY2(result.committed(), qPrintable(result.message));
    QCOMPARE(quantity(result.context, 3), expected);
    QCOMPARE(quantity(result.context, 8), 2.0);
}

void TestInventoryTransactionService::preChecksAndItemCreation()
{
    const InventoryTransactionContext empty;
    // A positive correction creates the item that is missing.
    const InventoryTransactionResult created =
        apply(empty, request(InventoryTransactionType::ManualCorrection, {line(6, 25)}));
    QVERIFY(created.committed());
    QCOMPARE(quantity(created.context, 6), 25.0);
    // Taking stock from an item that does not exist is refused. No item with a negative quantity
    // is made.
    const InventoryTransactionResult missing =
        apply(empty, request(InventoryTransactionType::ManualCorrection, {line(6, -25)}));
    QCOMPARE(missing.message, QStringLiteral("Inventory item missing for consumption."));
    // NaN has to be caught by its own check, because comparisons with it are false and would not
    // stop it. No item may be created on the way.
    const InventoryTransactionResult nonFinite =
        apply(empty, request(InventoryTransactionType::ManualCorrection, {line(6, qQNaN())}));
    QCOMPARE(nonFinite.message, QStringLiteral("Non-finite quantity delta."));
    QVERIFY(nonFinite.context.items.isEmpty());
}

void TestInventoryTransactionService::metadataOnlyIsSkipped()
{
    // Applied for real, this would fail: the context has no item 6. That it succeeds shows that
    // the stock checks are passed over.
    InventoryTransactionRequest r = request(InventoryTransactionType::BatchCommit, {line(6, -1000)});
    r.metadataOnly = true;
    const InventoryTransactionResult result = apply(InventoryTransactionContext(), r);
    QVERIFY(result.ok && result.skipped);
    // A skipped request is ok but not committed, so callers have to tell the two apart. No ledger
    // entry is written.
    QVERIFY(!result.committed());
    QVERIFY(result.context.ledger.isEmpty());
}

void TestInventoryTransactionService::lotRequestsNeedTheItem()
{
    // Unlike a positive manual correction, receiving a lot does not create its item. The lot must
    // not be left in the store without one.
    const InventoryTransactionResult result =
        apply(InventoryTransactionContext(), makeCreateLotRequest(stockLot("N", 5, 10), 5, 0, "user"));
    QCOMPARE(result.message, QStringLiteral("Inventory item not found."));
    QVERIFY(result.context.lotStore.lots.isEmpty());
}

void TestInventoryTransactionService::createArchiveAndMigrate()
{
    InventoryTransactionContext context;
    context.items = {stockItem(5, 40)};
    // The 40 stands for the stock held before the first lot. It stays outside lots, which makes
    // the item hybrid, and the new lot's 10 bring the total to 50.
    const InventoryTransactionResult created =
        apply(context, makeCreateLotRequest(stockLot("N", 5, 10), 5, 40, QStringLiteral("user")));
    QVERIFY2(created.committed(), qPrintable(created.message));
    QCOMPARE(created.context.lotStore.trackingMode(5), LotTrackingMode::HybridTransition);
    QCOMPARE(quantity(created.context, 5), 50.0);
    // The entry carries the receipt: 40 before the lot, 50 after, the new lot at 10.
    QCOMPARE(created.transaction.balanceSnapshots[0].previousAggregate, 40.0);
    QCOMPARE(created.transaction.balanceSnapshots[0].newAggregate, 50.0);
    // The lot did not exist before the receipt, so the earlier side of the snapshot lists no lots.
    QVERIFY(created.transaction.balanceSnapshots[0].previousLotBalances.isEmpty());
    QCOMPARE(created.transaction.balanceSnapshots[0].newLotBalances.size(), 1);
    // Receiving lot N a second time counts as the same action and does not add another 10.
    QCOMPARE(apply(created.context, makeCreateLotRequest(stockLot("N", 5, 10), 5, 40, "user")).idempotentHit, true);

    // Archiving takes the lot's 10 out of the item's quantity and leaves the 40 outside lots.
    const InventoryTransactionResult archived = apply(created.context, makeArchiveLotRequest(5, "N", "user"));
    QVERIFY(archived.committed());
    QCOMPARE(quantity(archived.context, 5), 40.0);
    QCOMPARE(archived.transaction.balanceSnapshots[0].previousAggregate, 50.0);
    QCOMPARE(archived.transaction.balanceSnapshots[0].newAggregate, 40.0);
    QCOMPARE(apply(created.context, makeArchiveLotRequest(5, "gone", "user")).message,
             QStringLiteral("Lot not found."));

    // This starts from the original context again. The 40 move into one opening lot, so the total
    // stays 40 while the item becomes lot-tracked.
    const InventoryTransactionResult opening =
        apply(context, makeMigrateWithOpeningLotRequest(5, "Krill", "krill", 40, "g", "Acme"));
    QVERIFY2(opening.committed(), qPrintable(opening.message));
    QCOMPARE(opening.context.lotStore.trackingMode(5), LotTrackingMode::LotTracked);
    QCOMPARE(opening.context.lotStore.lots.size(), 1);
    QCOMPARE(quantity(opening.context, 5), 40.0);
    const InventoryTransactionResult twice =
        apply(opening.context, makeMigrateStartFromZeroRequest(5));
    QVERIFY(twice.committed());
    // Starting from zero sets the stock outside lots to zero: the item holds its opening lot, not twice it.
    QCOMPARE(twice.context.lotStore.findItemState(5)->unallocatedLegacyQuantity, 0.0);
    QCOMPARE(quantity(twice.context, 5), 40.0);

    // An item without lots started from zero drops its 40 g, and the entry says so.
    const InventoryTransactionResult zero = apply(context, makeMigrateStartFromZeroRequest(5));
    QVERIFY2(zero.committed(), qPrintable(zero.message));
    QCOMPARE(quantity(zero.context, 5), 0.0);
    QCOMPARE(zero.transaction.balanceSnapshots[0].previousAggregate, 40.0);
    QCOMPARE(zero.transaction.balanceSnapshots[0].newAggregate, 0.0);
    // The ledger still holds the first opening-lot entry, so asking again is answered as a repeat
    // and creates no second lot.
    const InventoryTransactionResult refused =
        apply(twice.context, makeMigrateWithOpeningLotRequest(5, "Krill", "krill", 40, "g", "Acme"));
    QVERIFY(refused.idempotentHit);
}

void TestInventoryTransactionService::fefoAllocation_data()
{
    QTest::addColumn<double>("need");
    QTest::addColumn<QList<double>>("taken");
    // A expires first and gives all of its 30, then B gives the other 30 of its 50.
    QTest::addRow("60") << 60.0 << QList<double>{30, 30};
    // Running short is not an error here. The list adds up to 80 of the 100 asked for, so a caller
    // that needs full cover has to compare the sum.
    QTest::addRow("100") << 100.0 << QList<double>{30, 50};
    // A need of zero gives an empty list, not a usage with quantity 0.
    QTest::addRow("nothing") << 0.0 << QList<double>{};
}

void TestInventoryTransactionService::fefoAllocation()
{
    QFETCH(double, need);
    QFETCH(QList<double>, taken);
    InventoryLotStore store;
    const QDate today = QDate::currentDate();
    // B is stored before A to show that expiry decides the order. R must contribute nothing, which
    // is why a need of 100 ends at 80.
    store.lots = {expiringLot("B", 2, 50, today.addDays(50)), expiringLot("A", 2, 30, today.addDays(20)),
                  stockLot("R", 2, 10, 10)};
    const QList<InventoryLotUsage> usages = allocateFefo(store, 2, need, QString());
    QList<double> quantities;
    for (const InventoryLotUsage &usage : usages) {
        quantities << usage.quantityUsed;
        QCOMPARE(usage.usageSource, QStringLiteral("BatchCommitFefoAllocation"));
        QCOMPARE(usage.unit, QStringLiteral("g"));
        // Each usage gets a generated id, so just the prefix is fixed.
        QVERIFY(usage.usageId.startsWith("plusage."));
    }
    QCOMPARE(quantities, taken);
    if (!usages.isEmpty())
        QCOMPARE(usages[0].inventoryLotId, QStringLiteral("A"));
}

void TestInventoryTransactionService::explicitSelection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<InventoryLotUsage>>("selection");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("error");
    // The expired lots the one warning names, by number; none: no warning.
    QTest::addColumn<QStringList>("expired");
    // The ingredient index has to match the 2 that is validated below. The usage id is left empty,
    // as these cases do not depend on it.
    const auto use = [](const char *lot, double q) {
        InventoryLotUsage u = lotUse(QString(), QLatin1String(lot), q);
        u.canonicalIngredientIndex = 2;
        return u;
    };
    const int tracked = int(LotTrackingMode::LotTracked);
    // The two entries would cover the need and fit into A's 60 together, but naming a lot twice is
    // refused in itself.
    QTest::addRow("same lot twice") << tracked << QList<InventoryLotUsage>{use("A", 10), use("A", 10)} << 20.0
                                    << "Duplicate lot selection is not allowed." << QStringList();
    // In lot-tracked mode the chosen lots must cover the full amount.
    QTest::addRow("40 of 50 lot-tracked") << tracked << QList<InventoryLotUsage>{use("A", 40)} << 50.0
                                          << "Explicit lot selection does not cover required quantity." << QStringList();
    // The same 40 of 50 is accepted when the item is not tracked by lots.
    QTest::addRow("40 of 50 aggregate") << int(LotTrackingMode::AggregateOnly) << QList<InventoryLotUsage>{use("A", 40)}
                                        << 50.0 << "" << QStringList();
    // In hybrid mode the 50 outside lots count as well: 50 plus 20 covers 60, while 50 plus 5 in
    // the next case does not.
    QTest::addRow("hybrid legacy 50 + lot 20 for 60")
        << int(LotTrackingMode::HybridTransition) << QList<InventoryLotUsage>{use("A", 20)} << 60.0 << "" << QStringList();
    QTest::addRow("hybrid legacy 50 + lot 5 for 60")
        << int(LotTrackingMode::HybridTransition) << QList<InventoryLotUsage>{use("A", 5)} << 60.0
        << "Explicit lot selection does not cover required quantity." << QStringList();
    // An entry with quantity 0 is passed over before its lot is looked up, so the unknown Z raises
    // no error.
    QTest::addRow("unknown lot with 0 passed over") << tracked << QList<InventoryLotUsage>{use("Z", 0), use("A", 50)}
                                                    << 50.0 << "" << QStringList();
    QTest::addRow("unknown lot") << tracked << QList<InventoryLotUsage>{use("Z", 1)} << 1.0
                                 << "Selected lot was not found." << QStringList();
    QTest::addRow("archived lot") << tracked << QList<InventoryLotUsage>{use("G", 1)} << 1.0
                                  << "Archived or quarantined lots cannot be selected." << QStringList();
    // A holds 60, so 60.1 is refused.
    QTest::addRow("above available") << tracked << QList<InventoryLotUsage>{use("A", 60.1)} << 60.0
                                     << "Lot allocation exceeds available quantity." << QStringList();
    // An expired lot can still be chosen. It causes a warning and not an error.
    QTest::addRow("expired lot warns") << tracked << QList<InventoryLotUsage>{use("E", 5)} << 5.0 << ""
                                       << QStringList{QStringLiteral("E-1")};
    // The fresh lot A stands between the two expired ones, so the warning has to pick its lots out
    // instead of naming the whole selection.
    QTest::addRow("expired lots warn once, each named")
        << tracked << QList<InventoryLotUsage>{use("E", 5), use("A", 5), use("F", 5)} << 15.0 << ""
        << QStringList{QStringLiteral("E-1"), QStringLiteral("F-2")};
}

void TestInventoryTransactionService::explicitSelection()
{
    QFETCH(int, mode);
    QFETCH(QList<InventoryLotUsage>, selection);
    QFETCH(double, amount);
    QFETCH(QString, error);
    QFETCH(QStringList, expired);
    InventoryLotStore store;
    // The state carries 50 outside lots in each case, but the expected results let it count in
    // hybrid mode only.
    store.itemStates = {itemState(2, LotTrackingMode(mode), 50)};
    InventoryLot archived = stockLot("G", 2, 10);
    archived.status = InventoryLotStatus::Archived;
    InventoryLot first = expiringLot("E", 2, 10, QDate::currentDate().addDays(-1));
    first.supplierLotNumber = QStringLiteral("E-1");
    InventoryLot second = expiringLot("F", 2, 10, QDate::currentDate().addDays(-30));
    second.supplierLotNumber = QStringLiteral("F-2");
    store.lots = {stockLot("A", 2, 60), archived, first, second};
    // Ingredients and amounts are parallel lists: the amount at position 0 belongs to ingredient
    // 2.
    const ExplicitLotSelectionCheck check = validateExplicitLotSelection(store, {2}, {amount}, selection);
    QCOMPARE(check.ok, error.isEmpty());
    QCOMPARE(check.error, error);
    // However many expired lots the selection draws on, it is one warning that names each of them.
    QCOMPARE(check.warnings.size(), expired.isEmpty() ? 0 : 1);
    for (const QString &number : std::as_const(expired))
        QVERIFY2(check.warnings.constFirst().contains(number), qPrintable(check.warnings.constFirst()));
    // A line a lot: the fresh lot of the selection is not among them.
    if (!expired.isEmpty())
        QCOMPARE(check.warnings.constFirst().count(QLatin1Char('\n')), expired.size());
}

void TestInventoryTransactionService::batchCommitRequestLines()
{
    InventoryLotUsage three = lotUse("u3", "L3", 5);
    three.canonicalIngredientIndex = 3;
    InventoryLotUsage nine = lotUse("u9", "L9", 5);
    nine.canonicalIngredientIndex = 9;
    // The lists differ in length on purpose. Ingredient 7 has no amount and gets no line, and the
    // usage for ingredient 9 matches no requested ingredient and is dropped. The batch id is
    // trimmed before it goes into the key.
    const InventoryTransactionRequest r = makeBatchCommitRequest(" B7 ", {3, 7}, {100.0}, {three, nine});
    QCOMPARE(r.idempotencyKey, QStringLiteral("BatchCommit|B7|B7"));
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].ingredientIndex, 3);
    // The line takes the full amount of 100, although the lot usage attached to it covers just 5.
    QCOMPARE(r.lines[0].quantityDelta, -100.0);
    QCOMPARE(r.lines[0].lotUsages.size(), 1);
    QCOMPARE(r.lines[0].lotUsages[0].inventoryLotId, QStringLiteral("L3"));
}

void TestInventoryTransactionService::reversalRestoresLots()
{
    InventoryTransactionContext context;
    // 150 is the sum of lots A and B, 120 and 30.
    context.items = {stockItem(2, 150)};
    context.lotStore.itemStates = {itemState(2, LotTrackingMode::LotTracked)};
    const QDate today = QDate::currentDate();
    context.lotStore.lots = {expiringLot("A", 2, 120, today.addDays(10)), expiringLot("B", 2, 30, today.addDays(20))};
    InventoryLotUsage a = lotUse("ua", "A", 50);
    a.canonicalIngredientIndex = 2;
    InventoryLotUsage b = lotUse("ub", "B", 30);
    b.canonicalIngredientIndex = 2;
    // The chosen lots, 50 from A and 30 from B, cover the 80 exactly. B is emptied, which sets up
    // the status check after the reversal.
    const InventoryTransactionResult commit =
        apply(context, makeBatchCommitRequest(QStringLiteral("B1"), {2}, {80.0}, {a, b}));
    QVERIFY2(commit.committed(), qPrintable(commit.message));
    QCOMPARE(remaining(commit.context, "A"), 70.0);
    QCOMPARE(remaining(commit.context, "B"), 0.0);

    // A reversal adds an opposite entry and marks the original. It does not remove the original
    // from the ledger.
    const InventoryTransactionResult reversal = reverse(commit.context, commit.transaction.transactionId, "user");
    QVERIFY2(reversal.committed(), qPrintable(reversal.message));
    const InventoryTransaction &entry = reversal.transaction;
    QCOMPARE(entry.transactionType, InventoryTransactionType::BatchDelete);
    QCOMPARE(entry.reversesTransactionId, commit.transaction.transactionId);
    // The original's id is part of the key, so reversing a later commit of the same batch gets a
    // different key.
    QCOMPARE(entry.idempotencyKey, "BatchDelete|B1|B1|reverse:" + commit.transaction.transactionId);
    QCOMPARE(entry.lines.size(), 1);
    QCOMPARE(entry.lines[0].quantityDelta, 80.0);
    // Collecting the restores in a map keeps the check independent of the order in which they are
    // listed.
    QMap<QString, double> restores;
    for (const InventoryLotUsage &usage : entry.lines[0].lotUsages) {
        QCOMPARE(usage.usageSource, QStringLiteral("DeltaRestore"));
        restores.insert(usage.inventoryLotId, usage.quantityUsed);
    }
    QCOMPARE(restores, (QMap<QString, double>{{"A", 50.0}, {"B", 30.0}}));
    QCOMPARE(remaining(reversal.context, "A"), 120.0);
    QCOMPARE(remaining(reversal.context, "B"), 30.0);
    // B had been used up. Getting stock back must also leave it open for use again.
    QCOMPARE(reversal.context.lotStore.findLot("B")->status, InventoryLotStatus::Available);
    QCOMPARE(quantity(reversal.context, 2), 150.0);
    QCOMPARE(reversal.context.ledger.size(), 2);
    QVERIFY(reversal.context.ledger[0].reversed);

    // An entry that is already reversed can no longer be found for reversal, so stock is not given
    // back twice.
    const InventoryTransactionResult second = reverse(reversal.context, commit.transaction.transactionId, "user");
    QVERIFY(!second.ok);
    QCOMPARE(second.message, QStringLiteral("Original transaction not found."));
    // The reversed commit frees its key: the batch can be committed again.
    QVERIFY(apply(reversal.context, makeBatchCommitRequest("B1", {2}, {80.0}, {a, b})).committed());
}

void TestInventoryTransactionService::reversalOfHybridCommit()
{
    // This draws 4 g from outside the lots and 2 g from X, two sources that the reversal has to
    // fill separately.
    const InventoryTransactionResult commit =
        apply(hybridContext(), request(InventoryTransactionType::BatchCommit, {line(4, -6)}));
    QVERIFY(commit.committed());
    const InventoryTransactionResult reversal = reverse(commit.context, commit.transaction.transactionId, "user");
    QVERIFY2(reversal.committed(), qPrintable(reversal.message));
    // The 4 g go back outside the lots and are not added to X, which returns to its 3 g.
    QCOMPARE(reversal.context.lotStore.findItemState(4)->unallocatedLegacyQuantity, 4.0);
    QCOMPARE(remaining(reversal.context, "X"), 3.0);
    QCOMPARE(quantity(reversal.context, 4), 12.0);

    // With X removed there is nowhere to put its 2 g back.
    InventoryTransactionContext lotGone = commit.context;
    lotGone.lotStore.lots.removeIf([](const InventoryLot &lot) { return lot.lotId == QLatin1String("X"); });
    const InventoryTransactionResult refused = reverse(lotGone, commit.transaction.transactionId, "user");
    QCOMPARE(refused.message, QStringLiteral("Lot not found for observation delta."));
    // The original must not be marked as reversed when its stock could not be restored, otherwise
    // its key would be freed as well.
    QVERIFY(!refused.context.ledger[0].reversed);
}

void TestInventoryTransactionService::reversalOfAggregateCommit()
{
    InventoryTransactionContext context;
    context.items = {stockItem(1, 40)};
    const InventoryTransactionResult commit = apply(context, makeBatchCommitRequest("B2", {1}, {40.0}, {}));
    QCOMPARE(quantity(commit.context, 1), 0.0);
    // No lots are involved, so the quantity comes back to the item itself: 0 plus 40.
    const InventoryTransactionResult reversal = reverse(commit.context, commit.transaction.transactionId, "user");
    QVERIFY(reversal.committed());
    QCOMPARE(quantity(reversal.context, 1), 40.0);
}

void TestInventoryTransactionService::observationDeltas()
{
    const auto use = [](const char *lot, double q) {
        InventoryLotUsage u = lotUse(QString(), QLatin1String(lot), q, QStringLiteral("g"));
        u.canonicalIngredientIndex = 4;
        return u;
    };
    // The first list is the earlier usage and the second the new one. L1 falls from 200 to 150,
    // which gives back 50, and L2 is new and takes 60. The net change of the stock is 50 less 60,
    // or -10.
    const InventoryTransactionRequest edit =
        makeObservationDeltaRequest("B", "PR", {use("L1", 200)}, {use("L1", 150), use("L2", 60)}, false);
    QCOMPARE(edit.type, InventoryTransactionType::ObservationEdit);
    QVERIFY(!edit.metadataOnly);
    QCOMPARE(edit.lines.size(), 1);
    QCOMPARE(edit.lines[0].ingredientIndex, 4);
    QCOMPARE(edit.lines[0].quantityDelta, -10.0);
    QCOMPARE(edit.lines[0].lotUsages.size(), 2);
    QCOMPARE(edit.lines[0].lotUsages[0].inventoryLotId, QStringLiteral("L1"));
    QCOMPARE(edit.lines[0].lotUsages[0].usageSource, QStringLiteral("DeltaRestore"));
    // Usage quantities are positive in both directions, and usageSource tells whether the amount
    // is given back or taken.
    QCOMPARE(edit.lines[0].lotUsages[0].quantityUsed, 50.0);
    QCOMPARE(edit.lines[0].lotUsages[1].usageSource, QStringLiteral("DeltaConsume"));
    QCOMPARE(edit.lines[0].lotUsages[1].quantityUsed, 60.0);
    // In the key a positive number means more usage, the opposite sign of the stock delta. Only
    // the beginning is compared, since a further part follows the last bar.
    QVERIFY2(edit.idempotencyKey.startsWith("ObservationEdit|B|PR|L1=-50;L2=60|"), qPrintable(edit.idempotencyKey));

    // A first save acts like an edit from no usage at all: the full 200 are taken.
    const InventoryTransactionRequest save = makeObservationSaveRequest("B", "PR", {use("L1", 200)});
    QCOMPARE(save.type, InventoryTransactionType::ObservationSave);
    QCOMPARE(save.lines[0].quantityDelta, -200.0);
    QCOMPARE(save.lines[0].lotUsages[0].usageSource, QStringLiteral("DeltaConsume"));

    // Equal usage before and after moves no stock. The request has no lines and is marked as
    // metadata only, with a fixed ending to its key.
    const InventoryTransactionRequest same = makeObservationDeltaRequest("B", "PR", {use("L1", 5)}, {use("L1", 5)}, false);
    QVERIFY(same.metadataOnly);
    QVERIFY(same.lines.isEmpty());
    QCOMPARE(same.idempotencyKey, QStringLiteral("ObservationEdit|B|PR|meta"));
    // A usage without a lot id cannot be charged to a lot, so on its own it leaves nothing to
    // move.
    InventoryLotUsage noLot = use("", 7);
    QVERIFY(makeObservationSaveRequest("B", "PR", {noLot}).metadataOnly);
    // The digest is sorted by lot and leaves out the usage without one. L1 therefore comes first,
    // although L2 is in the first list.
    QCOMPARE(observationDeltaDigest({use("L2", 1)}, {use("L1", 2), noLot}), QStringLiteral("L1=2;L2=-1"));
}

void TestInventoryTransactionService::observationChangesMoveStockEveryTime()
{
    InventoryTransactionContext context;
    context.items = {stockItem(4, 500)};
    context.lotStore.itemStates = {itemState(4, LotTrackingMode::LotTracked)};
    context.lotStore.lots = {stockLot("L1", 4, 500)};
    InventoryLotUsage used = lotUse(QString(), "L1", 200, "g");
    used.canonicalIngredientIndex = 4;

    // Saving takes 200 from the lot: 500 becomes 300.
    const InventoryTransactionResult saved = apply(context, makeObservationSaveRequest("B", "PR", {used}));
    QVERIFY2(saved.committed(), qPrintable(saved.message));
    QCOMPARE(remaining(saved.context, "L1"), 300.0);
    // Emptying the usage gives the 200 back.
    const InventoryTransactionResult cleared =
        apply(saved.context, makeObservationDeltaRequest("B", "PR", {used}, {}, false));
    QVERIFY2(cleared.committed(), qPrintable(cleared.message));
    QCOMPARE(remaining(cleared.context, "L1"), 500.0);
    // The same 200 entered once more must be taken once more. Treating it as a repeat would leave
    // the lot at 500 while the observation says otherwise.
    const InventoryTransactionResult reentered =
        apply(cleared.context, makeObservationDeltaRequest("B", "PR", {}, {used}, false));
    QVERIFY2(reentered.committed(), qPrintable(reentered.message));
    QCOMPARE(remaining(reentered.context, "L1"), 300.0);
    QCOMPARE(quantity(reentered.context, 4), 300.0);
    QCOMPARE(reentered.context.ledger.size(), 3);
}

void TestInventoryTransactionService::equalAdjustmentsBothRecord()
{
    InventoryTransactionContext context;
    context.items = {stockItem(7, 100)};
    context.lotStore.itemStates = {itemState(7, LotTrackingMode::LotTracked)};
    context.lotStore.lots = {stockLot("L", 7, 100)};
    // The sign selects the direction: -5 consumes, and the +2.5 below restores.
    const InventoryTransactionRequest spill = makeLotAdjustmentRequest(7, "L", -5, "spillage", "user");
    QCOMPARE(spill.lines[0].lotUsages[0].usageSource, QStringLiteral("DeltaConsume"));
    QCOMPARE(makeLotAdjustmentRequest(7, "L", 2.5, "found", "user").lines[0].lotUsages[0].usageSource,
             QStringLiteral("DeltaRestore"));
    const InventoryTransactionResult first = apply(context, spill);
    // The values are the same, but the request is built anew and so counts as a second spill: 100
    // less 5 less 5 leaves 90.
    const InventoryTransactionResult second =
        apply(first.context, makeLotAdjustmentRequest(7, "L", -5, "spillage", "user"));
    QVERIFY(first.committed() && second.committed());
    QCOMPARE(second.context.ledger.size(), 2);
    QCOMPARE(remaining(second.context, "L"), 90.0);
    QCOMPARE(quantity(second.context, 7), 90.0);
    // The lot store keeps a history of its own next to the ledger, and it too has to show both
    // adjustments.
    QCOMPARE(second.context.lotStore.transactions.size(), 2);
    QCOMPARE(second.context.lotStore.transactions[1].type, InventoryLotTransactionType::AdjustmentCorrection);
    // The same request handed in twice is still one action.
    QVERIFY(apply(first.context, spill).idempotentHit);
}

void TestInventoryTransactionService::manualCorrectionsOfEqualValuesBothRecord()
{
    InventoryTransactionContext context;
    context.items = {stockItem(3, 100)};
    // The request takes the old and new quantity and turns them into a delta, 80 less 100.
    const InventoryTransactionRequest down = makeManualCorrectionRequest(3, 100, 80, "user");
    QCOMPARE(down.lines[0].quantityDelta, -20.0);
    // The key names the step from 100 to 80 and goes on after the last bar, so only its start is
    // compared.
    QVERIFY2(down.idempotencyKey.startsWith("ManualCorrection|manual|3|100>80|"), qPrintable(down.idempotencyKey));
    const InventoryTransactionResult a = apply(context, down);
    const InventoryTransactionResult b = apply(a.context, makeManualCorrectionRequest(3, 80, 100, "user"));
    // The first step with the same numbers is still in the ledger. This correction has to be
    // recorded all the same, leaving three entries and a quantity of 80.
    const InventoryTransactionResult c = apply(b.context, makeManualCorrectionRequest(3, 100, 80, "user"));
    QVERIFY(a.committed() && b.committed() && c.committed());
    QCOMPARE(c.context.ledger.size(), 3);
    QCOMPARE(quantity(c.context, 3), 80.0);
}

void TestInventoryTransactionService::importKeyAndRestoreMarker()
{
    const QList<InventoryItem> before{stockItem(1, 10)};
    const QList<InventoryItem> after{stockItem(2, 5), stockItem(1, 12.5)};
    // Lines follow the order of the new list. Item 2 is new and gains 5, and item 1 goes from 10
    // to 12.5. Each line's delta is the difference from the old list, where a missing item counts
    // as 0.
    const InventoryTransactionRequest import = makeImportRequest(before, after);
    QCOMPARE(import.lines.size(), 2);
    QCOMPARE(import.lines[0].quantityDelta, 5.0);
    QCOMPARE(import.lines[1].quantityDelta, 2.5);
    QCOMPARE(import.lines[1].ingredientId, QStringLiteral("abs:12.5"));
    // FNV-1a 64 of "1=12.5;2=5": a fixed number, not one that changes with the Qt version.
    QCOMPARE(import.idempotencyKey, QStringLiteral("Import|import||") + fnv1a64Text(QStringLiteral("1=12.5;2=5")));
    // Neither the order of the new list nor the old quantities affect the key: it rests on the
    // imported result alone.
    QCOMPARE(makeImportRequest({}, {after[1], after[0]}).idempotencyKey, import.idempotencyKey);
    // A single changed quantity, 12.6 for 12.5, is enough for a different key.
    QVERIFY(makeImportRequest(before, {stockItem(2, 5), stockItem(1, 12.6)}).idempotencyKey != import.idempotencyKey);

    InventoryTransactionContext context;
    context.items = before;
    const InventoryTransactionResult first = apply(context, import);
    QVERIFY(first.committed());
    // Importing the same list again is a repeat, even though the request is now built against
    // stock that already matches it.
    QVERIFY(apply(first.context, makeImportRequest(first.context.items, after)).idempotentHit);

    // A restore marker has one line per item, each carrying the marker text where an import would
    // carry its quantity.
    const InventoryTransactionRequest marker = makeRestoreMarkerRequest({stockItem(1, 1), stockItem(2, 2), stockItem(3, 3)});
    QCOMPARE(marker.lines.size(), 3);
    QCOMPARE(marker.lines[2].ingredientId, QStringLiteral("restore-marker"));
    QVERIFY(marker.idempotencyKey.startsWith("Restore|backup|"));
    // An empty backup still yields one line, with an index that points to no item, so that the
    // restore can be recorded.
    const InventoryTransactionRequest emptyMarker = makeRestoreMarkerRequest({});
    QCOMPARE(emptyMarker.lines.size(), 1);
    QCOMPARE(emptyMarker.lines[0].ingredientIndex, -1);
    const InventoryTransactionResult restored = apply(InventoryTransactionContext(), emptyMarker);
    QVERIFY(restored.committed());
    // The placeholder line belongs to no item, so there is no balance to record before or after.
    QVERIFY(restored.transaction.balanceSnapshots.isEmpty());
}

void TestInventoryTransactionService::transactionDiagnostics()
{
    // The capture and the switch both have to be in place before apply runs, or its messages are
    // not written or not collected.
    LogCapture log;
    ScopedSwitch on("QVN_INVENTORY_TRANSACTION_DIAG", "1");
    InventoryTransactionContext context;
    context.items = {stockItem(2, 10)};
    const InventoryTransactionResult result =
        apply(context, request(InventoryTransactionType::BatchCommit, {line(2, -2.5)}, "key-1"));
    QVERIFY(result.committed());
    const QStringList lines = log.linesContaining("[QVN_INVENTORY_TRANSACTION_DIAG]");
    // The messages must come in this order: validation, the action, each line, then the commit. No
    // actor was set by request(), and "system" is shown for it. The last message ends with the
    // generated id, which is why it is taken from the result.
    QCOMPARE(lines, QStringList({"[QVN_INVENTORY_TRANSACTION_DIAG] validate BatchCommit",
                                 "[QVN_INVENTORY_TRANSACTION_DIAG] ui_action BatchCommit|system",
                                 "[QVN_INVENTORY_TRANSACTION_DIAG] apply_line ing=2 delta=-2.5",
                                 "[QVN_INVENTORY_TRANSACTION_DIAG] commit " + result.transaction.transactionId}));
}

QTEST_GUILESS_MAIN(TestInventoryTransactionService)
#include "TestInventoryTransactionService.moc"
