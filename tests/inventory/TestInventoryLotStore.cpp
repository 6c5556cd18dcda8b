/*
 * Exercises the rules for inventory lots in memory: validation, look-up by id, status refresh,
 * suggestion order, totals, migration to lot tracking, archiving, consumption and quantity
 * adjustment. Qt Test runs a slot once per row of its matching _data slot, or once when there is
 * none, and every test builds its own stores, so no state passes between tests. Operations such as
 * addLot and the migrations change the store they are pointed at, while consume hands back a
 * changed store inside its result. Refusals are checked by their exact message text, so rewording
 * a message in the inventory code fails tests here.
 */
#include "inventory/InventoryRecords.h"
#include "support/InventoryBuilders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

#include <algorithm>

// The data tables pass lots and usages through Qt's meta type system, which is what addColumn and
// QFETCH use to store and fetch them.
Q_DECLARE_METATYPE(InventoryLot)
Q_DECLARE_METATYPE(InventoryLotUsage)

class TestInventoryLotStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: the table slot must be called exactly like the
    // test with _data added, or the test runs without rows and QFETCH fails.
    void validationRules_data();
    void validationRules();
    void addLot_data();
    void addLot();
    void lotFoundByIdAfterEachChange_data();
    void lotFoundByIdAfterEachChange();
    void aLotChangedInACopyLeavesTheOtherLotsShared();
    void refreshStatus_data();
    void refreshStatus();
    void suggestionOrder_data();
    void suggestionOrder();
    void suggestionFlagsAndLines();
    void summaryAndEffectiveQuantity();
    void migrations();
    void archiveTwice();
    void consumptionRefusesWholeRequest_data();
    void consumptionRefusesWholeRequest();
    void consumptionRecordsSnapshotsAndMovements();
    void repeatedConsumptionIsSkipped();
    void consumptionWithoutLot();
    void adjustment_data();
    void adjustment();
};

void TestInventoryLotStore::validationRules_data()
{
    // The expected fields are listed in the order validation reports them, as the two lists are
    // compared element by element.
    QTest::addColumn<InventoryLot>("lot");
    QTest::addColumn<QStringList>("fields");
    // An id of spaces only counts as empty. The opening date lies one day before the receipt,
    // which gives the third issue of this lot.
    InventoryLot three = stockLot(QStringLiteral("  "), 4, 10);
    three.unit.clear();
    three.receivedDate = QDate(2026, 5, 10);
    three.openedDate = QDate(2026, 5, 9);
    QTest::addRow("empty id, no unit, opened early") << three << QStringList{"lotId", "unit", "openedDate"};
    // An ingredient may be known by index or by canonical id. Index -1 alone is no error here, but
    // once the canonical id is a single space neither is left and the issue is named after the id
    // field.
    InventoryLot byId = stockLot(QStringLiteral("L"), -1, 10);
    QTest::addRow("id without index passes") << byId << QStringList{};
    byId.canonicalIngredientId = QStringLiteral(" ");
    QTest::addRow("neither index nor id") << byId << QStringList{"canonicalIngredientId"};
    // One lot breaks three quantity rules in three ways: below zero, infinite and not a number.
    // Every one is reported once, and the NaN reservation brings no second issue for exceeding
    // what remains.
    InventoryLot negative = stockLot(QStringLiteral("L"), 1, 10);
    negative.initialQuantity = -1;
    negative.remainingQuantity = qInf();
    negative.reservedQuantity = qQNaN();
    QTest::addRow("bad quantities")
        << negative << QStringList{"initialQuantity", "remainingQuantity", "reservedQuantity"};
    // 9.99 remain and 10 are reserved, so the reservation is 0.01 too high.
    QTest::addRow("reserved over remaining") << stockLot(QStringLiteral("L"), 1, 9.99, 10)
                                             << QStringList{"reservedQuantity"};
    InventoryLot expiry = expiringLot(QStringLiteral("L"), 1, 10, QDate(2026, 1, 1));
    expiry.receivedDate = QDate(2026, 1, 2);
    QTest::addRow("expiry before received") << expiry << QStringList{"expiryDate"};
    // Expiry on the day of receipt is the boundary and passes; one day earlier, as in the row
    // before, is an issue.
    expiry.expiryDate = expiry.receivedDate;
    QTest::addRow("expiry on received day") << expiry << QStringList{};
}

void TestInventoryLotStore::validationRules()
{
    QFETCH(InventoryLot, lot);
    QFETCH(QStringList, fields);
    QStringList found;
    // Every issue found must be a blocking one with a text, so adding a mere warning for one of
    // these lots would fail here as well.
    for (const InventoryLotValidationIssue &issue : validateInventoryLot(lot)) {
        QVERIFY(issue.blocking);
        QVERIFY(!issue.message.isEmpty());
        found << issue.field;
    }
    QCOMPARE(found, fields);
}

void TestInventoryLotStore::addLot_data()
{
    QTest::addColumn<InventoryLot>("lot");
    QTest::addColumn<bool>("added");
    // The store already holds L1. Ids are compared with case, so l1 is a different lot and gets
    // in.
    QTest::addRow("same id exactly") << stockLot(QStringLiteral("L1"), 1, 5) << false;
    QTest::addRow("id in other case") << stockLot(QStringLiteral("l1"), 1, 5) << true;
    // The reservation exceeds the remaining quantity by about 1e-13, which is taken as rounding
    // noise. The next row exceeds it by 0.01 and is refused.
    QTest::addRow("reservation within 1e-12") << stockLot(QStringLiteral("L2"), 1, 10 - 1e-13, 10) << true;
    QTest::addRow("reservation above remaining") << stockLot(QStringLiteral("L2"), 1, 9.99, 10) << false;
}

void TestInventoryLotStore::addLot()
{
    QFETCH(InventoryLot, lot);
    QFETCH(bool, added);
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("L1"), 1, 5)};
    QCOMPARE(InventoryLotStore::addLot(&store, lot), added);
    // A refused lot must leave the list as it was: one lot stays, against two after a success.
    QCOMPARE(store.lots.size(), added ? 2 : 1);
    // Adding a lot writes no movement to the history, even when it succeeds.
    QVERIFY(store.transactions.isEmpty());
    // A null store is answered with false instead of a crash.
    QVERIFY(!InventoryLotStore::addLot(nullptr, lot));
}

namespace {

// The ways the list can change after a look-up has been made. Renaming and reversing keep the
// number of lots, so an index that only watched the size would go stale unnoticed.
enum class LotListChange { None, Appended, RemovedInTheMiddle, RenamedInPlace, Reversed, IdGivenTwice, CopyChanged };

/** The first lot with exactly `lotId`, found by a pass over the list: what `findLot` must give. */
const InventoryLot *firstWithId(const InventoryLotStore &store, const QString &lotId)
{
    // The store is const here, so the loop reads the list without detaching it, and the returned
    // address is that of the stored lot itself. It stays valid only while the list is not changed
    // or detached.
    for (const InventoryLot &lot : store.lots) {
        if (lot.lotId == lotId)
            return &lot;
    }
    // No match gives null, so the test also covers ids that must not be found, such as ilot.100
    // after its removal.
    return nullptr;
}

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, after the enum is
// complete and before the first column of this type.
Q_DECLARE_METATYPE(LotListChange)

void TestInventoryLotStore::lotFoundByIdAfterEachChange_data()
{
    QTest::addColumn<LotListChange>("change");
    QTest::addRow("as made") << LotListChange::None;
    QTest::addRow("a lot appended") << LotListChange::Appended;
    QTest::addRow("a lot removed in the middle") << LotListChange::RemovedInTheMiddle;
    QTest::addRow("a lot renamed in place") << LotListChange::RenamedInPlace;
    QTest::addRow("the list reversed in place") << LotListChange::Reversed;
    QTest::addRow("an id given twice") << LotListChange::IdGivenTwice;
    QTest::addRow("a copy changed") << LotListChange::CopyChanged;
}

void TestInventoryLotStore::lotFoundByIdAfterEachChange()
{
    // The steps must keep their order: fill, look up once, copy, change, then compare all look-ups
    // with the plain pass.
    QFETCH(LotListChange, change);
    InventoryLotStore store;
    for (int i = 0; i < 200; ++i)
        store.lots.append(stockLot(QStringLiteral("ilot.%1").arg(i), i % 7, 10 + i));
    // Every look-up before the change made the store's index of the list as it was.
    QVERIFY(store.findLot(QStringLiteral("ilot.150")));
    // The copy is taken after the index exists, so it starts out with the same lots and whatever
    // index state copying carries over. A change on either side must not show up in the other.
    InventoryLotStore copy = store;
    switch (change) {
    case LotListChange::None:
        break;
    case LotListChange::Appended:
        store.lots.append(stockLot(QStringLiteral("ilot.new"), 2, 5));
        break;
    case LotListChange::RemovedInTheMiddle:
        // ilot.100 goes and every later lot moves down one place: ilot.101 is now at position 100.
        // Positions remembered from before would point at the wrong neighbour.
        store.lots.removeAt(100);
        break;
    case LotListChange::RenamedInPlace:
        // The position and the size stay the same and only the id changes. ilot.150 must now give
        // null and ilot.renamed must be found at position 150.
        store.lots[150].lotId = QStringLiteral("ilot.renamed");
        break;
    case LotListChange::Reversed:
        // ilot.0 ends at position 199 and ilot.199 at position 0, with no lot added or removed.
        std::reverse(store.lots.begin(), store.lots.end());
        break;
    case LotListChange::IdGivenTwice:
        // The new lot sits at position 200 while the older ilot.7 is at position 7. The first one
        // must win, so an index that lets later entries overwrite earlier ones fails.
        store.lots.append(stockLot(QStringLiteral("ilot.7"), 3, 99));
        break;
    case LotListChange::CopyChanged:
        // Lot 150 was made with 10 + 150 = 160. Writing through the pointer from the copy must
        // detach the copy first, so that the store still reads 160.
        copy.findLot(QStringLiteral("ilot.150"))->remainingQuantity = 1.0;
        QCOMPARE(store.findLot(QStringLiteral("ilot.150"))->remainingQuantity, 160.0);
        QCOMPARE(copy.findLot(QStringLiteral("ilot.150"))->remainingQuantity, 1.0);
        break;
    }
    // The store's list its own again: a look-up that may change a lot never moves it under the check.
    copy = InventoryLotStore();
    // These three ids are asked for in every row. ilot.none is absent throughout, and the other
    // two exist only after their own change, so a miss is checked as well as a hit.
    QStringList ids{QStringLiteral("ilot.none"), QStringLiteral("ilot.new"), QStringLiteral("ilot.renamed")};
    for (int i = 0; i < 200; ++i)
        ids << QStringLiteral("ilot.%1").arg(i);
    // Reading through a const reference picks the const look-up, while the store itself uses the
    // one that can hand out a lot for changing. Both must agree with the plain pass.
    const InventoryLotStore &read = store;
    for (const QString &id : std::as_const(ids)) {
        // Addresses are compared rather than contents, which proves that the very lot in the list
        // is returned and not an equal one elsewhere.
        QVERIFY2(read.findLot(id) == firstWithId(store, id), qPrintable(id));
        QVERIFY2(store.findLot(id) == firstWithId(store, id), qPrintable(id));
    }
}

void TestInventoryLotStore::aLotChangedInACopyLeavesTheOtherLotsShared()
{
    // A change of the stock works on a copy of the store: changing one lot of a thousand must
    // not make the copy hold a thousand lots of its own.
    InventoryLotStore store;
    // Quantities run from 10 to 1009, so lot 500 starts with 510, the value the store must still
    // show after the copy's lot is set to 1.
    for (int i = 0; i < 1000; ++i)
        store.lots.append(stockLot(QStringLiteral("ilot.%1").arg(i), i % 7, 10 + i));
    InventoryLotStore copy = store;
    InventoryLot *changed = copy.findLot(QStringLiteral("ilot.500"));
    QVERIFY(changed);
    changed->remainingQuantity = 1.0;
    // std::as_const keeps the checks from detaching the list: a look-up for changing on the store
    // could itself end the sharing that is counted below.
    QCOMPARE(std::as_const(store).findLot(QStringLiteral("ilot.500"))->remainingQuantity, 510.0);
    QCOMPARE(std::as_const(copy).findLot(QStringLiteral("ilot.500"))->remainingQuantity, 1.0);
    int shared = 0;
    // A lot is shared when both lists hold it at the same address. at() only reads, so counting
    // does not split the lists.
    for (qsizetype i = 0; i < store.lots.size(); ++i)
        shared += &store.lots.at(i) == &copy.lots.at(i) ? 1 : 0;
    // The changed lot itself must have its own place, otherwise the write would have reached the
    // store too.
    QVERIFY(&store.lots.at(500) != &copy.lots.at(500));
    // Only the lots stored beside the changed one are copied with it.
    QVERIFY2(shared >= 700, qPrintable(QStringLiteral("%1 of 1000 lots still shared").arg(shared)));
}

void TestInventoryLotStore::refreshStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<int>("expiryDays");
    QTest::addColumn<QString>("expected");
    // Stands for a lot without an expiry date; the test compares with the same number, so the two
    // must be changed together.
    const int none = 9999;
    QTest::addRow("opened reaching zero") << "Opened" << 0.0 << none << "Depleted";
    QTest::addRow("available past expiry") << "Available" << 5.0 << -1 << "Expired";
    // Only Available turns into Expired by date. Opened and Reserved lots keep their status
    // although the expiry was yesterday.
    QTest::addRow("opened past expiry stays") << "Opened" << 5.0 << -1 << "Opened";
    QTest::addRow("reserved past expiry stays") << "Reserved" << 5.0 << -1 << "Reserved";
    QTest::addRow("expired moved to next year") << "Expired" << 5.0 << 365 << "Available";
    // A lot is still good on its expiry day; it counts as past only from the day after.
    QTest::addRow("expiring today stays available") << "Available" << 5.0 << 0 << "Available";
    // Stock coming back revives a Depleted lot, but not when its expiry has passed: with -3 days
    // it stays Depleted and does not become Expired either.
    QTest::addRow("depleted with stock back") << "Depleted" << 5.0 << none << "Available";
    QTest::addRow("depleted with stock past expiry") << "Depleted" << 5.0 << -3 << "Depleted";
    // Quarantined and Archived override the automatic rules, so neither an empty quantity nor a
    // past date moves them.
    QTest::addRow("quarantined untouched at zero") << "Quarantined" << 0.0 << none << "Quarantined";
    QTest::addRow("archived untouched") << "Archived" << 0.0 << -1 << "Archived";
}

void TestInventoryLotStore::refreshStatus()
{
    QFETCH(QString, status);
    QFETCH(double, remaining);
    QFETCH(int, expiryDays);
    QFETCH(QString, expected);
    // The day is passed in and fixed, so the rows do not depend on the clock. An expiry of -1 days
    // is 31 May 2026 here.
    const QDate today(2026, 6, 1);
    InventoryLot lot = stockLot(QStringLiteral("L"), 1, remaining);
    lot.status = lotStatusFromText(status);
    if (expiryDays != 9999) {
        lot.hasExpiryDate = true;
        lot.expiryDate = today.addDays(expiryDays);
    }
    refreshLotStatus(&lot, today);
    QCOMPARE(lotStatusText(lot.status), expected);
    // A null lot must be tolerated; the line passes by not crashing.
    refreshLotStatus(nullptr, today);
}

void TestInventoryLotStore::suggestionOrder_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QStringList>("order");
    // m and z expire on the same day, so their ids decide, and a has no expiry date and goes last
    // although its id is the smallest. The policy travels as an int, which needs no meta type
    // declaration.
    QTest::addRow("FEFO") << int(LotSuggestionPolicy::FEFO) << QStringList{"m", "z", "a"};
    QTest::addRow("FIFO") << int(LotSuggestionPolicy::FIFO) << QStringList{"r1", "r2", "a", "m", "z"};
    QTest::addRow("None") << int(LotSuggestionPolicy::None) << QStringList{};
}

void TestInventoryLotStore::suggestionOrder()
{
    QFETCH(int, policy);
    QFETCH(QStringList, order);
    const QDate today(2026, 6, 1);
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("a"), 3, 5), expiringLot(QStringLiteral("z"), 3, 5, today.addDays(90)),
                  expiringLot(QStringLiteral("m"), 3, 5, today.addDays(90))};
    if (policy == int(LotSuggestionPolicy::FIFO)) {
        // Received the same day: their ids decide; lots without a date come last.
        InventoryLot r2 = stockLot(QStringLiteral("r2"), 3, 5);
        r2.receivedDate = today.addDays(-10);
        InventoryLot r1 = r2;
        r1.lotId = QStringLiteral("r1");
        // r2 goes in before r1, so the expected r1, r2 can only come from sorting and not from the
        // order of the list.
        store.lots << r2 << r1;
    }
    // Neither lot may be suggested: full has 5 remaining and 5 reserved, which leaves nothing to
    // take, and other belongs to ingredient 4 while 3 is asked for.
    store.lots << stockLot(QStringLiteral("full"), 3, 5, 5) << stockLot(QStringLiteral("other"), 4, 5);
    QStringList ids;
    for (const InventoryLotSuggestion &s :
         InventoryLotStore::suggestLots(store, 3, LotSuggestionPolicy(policy), today, kExpiryWarningDays))
        ids << s.lotId;
    QCOMPARE(ids, order);
}

void TestInventoryLotStore::suggestionFlagsAndLines()
{
    const QDate today(2026, 6, 1);
    InventoryLotStore store;
    InventoryLot expired = expiringLot(QStringLiteral("old"), 3, 5, today.addDays(-2));
    expired.status = InventoryLotStatus::Expired;
    store.lots = {expired, expiringLot(QStringLiteral("soon"), 3, 5, today.addDays(10))};
    LogCapture log;
    {
        // The switch holds only for this block. The capture is created outside it, so the lines
        // can still be read after the switch is restored.
        ScopedSwitch on("QVN_INVENTORY_LOT_DIAG", "1");
        const QList<InventoryLotSuggestion> s =
            InventoryLotStore::suggestLots(store, 3, LotSuggestionPolicy::FEFO, today, kExpiryWarningDays);
        QCOMPARE(s.size(), 2);
        // An expired lot is flagged, not dropped, and it comes first because its date is the
        // earliest.
        QVERIFY(s[0].expired);
        QCOMPARE(s[0].reason, QStringLiteral("Expired lot — flagged for attention; not automatically unusable."));
        QVERIFY(s[1].expiringSoon);
        QCOMPARE(s[1].reason, QStringLiteral("FEFO suggestion (earliest known expiry)."));
        QVERIFY(InventoryLotStore::suggestLots(store, 9, LotSuggestionPolicy::FIFO, today, 30).isEmpty());
        // The policy None returns before anything is logged. That is why three calls leave just
        // two lines, the empty FIFO result being logged with count=0.
        QVERIFY(InventoryLotStore::suggestLots(store, 3, LotSuggestionPolicy::None, today, 30).isEmpty());
    }
    QCOMPARE(log.linesContaining("[QVN_INVENTORY_LOT_DIAG] suggest"),
             QStringList({"[QVN_INVENTORY_LOT_DIAG] suggest FEFO count=2",
                          "[QVN_INVENTORY_LOT_DIAG] suggest FIFO count=0"}));
}

void TestInventoryLotStore::summaryAndEffectiveQuantity()
{
    InventoryLotStore store;
    // The item is halfway to lot tracking: 50 of its stock are not yet assigned to a lot and count
    // beside the lots.
    store.itemStates = {itemState(5, LotTrackingMode::HybridTransition, 50)};
    InventoryLot quarantined = stockLot(QStringLiteral("Q"), 5, 40);
    quarantined.status = InventoryLotStatus::Quarantined;
    InventoryLot depleted = stockLot(QStringLiteral("D"), 5, 0);
    depleted.status = InventoryLotStatus::Depleted;
    InventoryLot archived = stockLot(QStringLiteral("X"), 5, 70);
    archived.status = InventoryLotStatus::Archived;
    store.lots = {stockLot(QStringLiteral("L"), 5, 100, 30), quarantined, depleted, archived};
    const InventoryLotSummary summary = store.lotSummary(5, QDate::currentDate());
    QCOMPARE(summary.onHandQuantity, 100.0);
    // 100 in lot L less 30 reserved, plus the 50 not assigned to a lot, gives 120. The 40 in
    // quarantine and the 70 archived add nothing.
    QCOMPARE(summary.availableQuantity, 120.0);
    QCOMPARE(summary.reservedQuantity, 30.0);
    QCOMPARE(summary.activeLotCount, 1);
    QCOMPARE(summary.quarantinedQuantity, 40.0);
    // The effective quantity ignores reservations: 100 + 50 = 150. The 999 passed in is the item's
    // aggregate and is used only for item 6, which has no state in the store.
    QCOMPARE(store.effectiveItemQuantity(5, 999.0), 150.0);
    QCOMPARE(store.effectiveItemQuantity(6, 999.0), 999.0);
    // Once fully lot-tracked, only lots count: the state still holds 50, yet the result falls to
    // 100.
    store.itemStates[0].mode = LotTrackingMode::LotTracked;
    QCOMPARE(store.effectiveItemQuantity(5, 999.0), 100.0);
}

void TestInventoryLotStore::migrations()
{
    InventoryLotStore store;
    // An item in transition already counts as tracked, so an opening lot is refused; it would
    // count stock twice.
    store.itemStates = {itemState(2, LotTrackingMode::HybridTransition, 10)};
    OperationStatus refused = InventoryLotStore::migrateWithOpeningLot(&store, 2, "2", "Fishmeal", "fishmeal", 10, "g", "");
    QVERIFY(!refused);
    QCOMPARE(refused.message, QStringLiteral("Item is already lot-tracked."));
    QVERIFY(store.lots.isEmpty());

    refused = InventoryLotStore::migrateWithOpeningLot(&store, 3, "3", "Krill", "krill", 5, " ", "");
    QCOMPARE(refused.message, QStringLiteral("Unit is required for an active lot."));
    refused = InventoryLotStore::migrateWithOpeningLot(&store, 3, "3", "Krill", "krill", -1, "g", "");
    QCOMPARE(refused.message, QStringLiteral("Invalid aggregate quantity."));
    // Both refusals must come before any change, so no half-made lot is left behind.
    QVERIFY(store.lots.isEmpty());

    // Zero is a valid opening balance, unlike -1. The lot is made as Available and not as
    // Depleted, and one movement of type Migration records it.
    QVERIFY(InventoryLotStore::migrateWithOpeningLot(&store, 3, "3", "Krill", "krill", 0, "g", "Acme"));
    QCOMPARE(store.lots.size(), 1);
    const InventoryLot &opening = store.lots[0];
    QCOMPARE(opening.status, InventoryLotStatus::Available);
    QCOMPARE(opening.remainingQuantity, 0.0);
    QCOMPARE(opening.notes, QStringLiteral("LegacyOpeningBalance"));
    QCOMPARE(opening.receivedDate, QDate::currentDate());
    QVERIFY(!opening.hasExpiryDate);
    QCOMPARE(store.trackingMode(3), LotTrackingMode::LotTracked);
    QCOMPARE(store.transactions.size(), 1);
    QCOMPARE(store.transactions[0].type, InventoryLotTransactionType::Migration);
    QCOMPARE(store.transactions[0].source, QStringLiteral("migration"));

    LogCapture log;
    ScopedSwitch on("QVN_INVENTORY_LOT_DIAG", "1");
    // The negative legacy quantity -5 is raised to 0. Item 3 already has a state, which is
    // rewritten from LotTracked to HybridTransition, so the store still holds two states and not
    // three.
    QVERIFY(InventoryLotStore::migrateStartFromZero(&store, 3, "3", -5));
    QCOMPARE(store.findItemState(3)->mode, LotTrackingMode::HybridTransition);
    QCOMPARE(store.findItemState(3)->unallocatedLegacyQuantity, 0.0);
    QCOMPARE(store.itemStates.size(), 2);
    QCOMPARE(log.linesContaining("migration_start_zero"),
             QStringList{"[QVN_INVENTORY_LOT_DIAG] migration_start_zero ingredient=3 legacy=0"});
    QCOMPARE(InventoryLotStore::migrateStartFromZero(nullptr, 3, "3", 1).message, QStringLiteral("Store missing."));
}

void TestInventoryLotStore::archiveTwice()
{
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("L"), 1, 5)};
    QVERIFY(InventoryLotStore::archiveLot(&store, QStringLiteral("L")));
    // Archiving again is a success and changes nothing. The 5 remaining are kept, as archiving
    // does not empty a lot.
    QVERIFY(InventoryLotStore::archiveLot(&store, QStringLiteral("L")));
    QCOMPARE(store.lots[0].status, InventoryLotStatus::Archived);
    QCOMPARE(store.lots[0].remainingQuantity, 5.0);
    // The look-up is exact about case, so l does not find L.
    const OperationStatus missing = InventoryLotStore::archiveLot(&store, QStringLiteral("l"));
    QVERIFY(!missing);
    QCOMPARE(missing.message, QStringLiteral("Lot not found."));
}

void TestInventoryLotStore::consumptionRefusesWholeRequest_data()
{
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<QList<InventoryLotUsage>>("usages");
    QTest::addColumn<QString>("message");
    const QString l = QStringLiteral("L");
    // The lot has 10 - 2 = 8 available. 5 and 4 fit one by one but make 9 together, so the request
    // must be summed per lot before it is checked.
    QTest::addRow("5 + 4 of 10 with 2 reserved")
        << "PR-1" << QList<InventoryLotUsage>{lotUse("u1", l, 5), lotUse("u2", l, 4)}
        << "Insufficient available lot quantity.";
    QTest::addRow("ml of a g lot") << "PR-1" << QList<InventoryLotUsage>{lotUse("u1", l, 1, "ml")}
                                   << "Unit mismatch for lot consumption.";
    // The record id is checked even when there is nothing to consume, and spaces only do not count
    // as an id.
    QTest::addRow("blank record id") << "  " << QList<InventoryLotUsage>{}
                                     << "Production record ID is required for consumption.";
    // The first usage is valid and the second names a lot that does not exist. Nothing of the
    // first may be taken.
    QTest::addRow("unknown lot") << "PR-1" << QList<InventoryLotUsage>{lotUse("u1", l, 1), lotUse("u2", "M", 1)}
                                 << "Inventory lot not found for consumption.";
    QTest::addRow("negative") << "PR-1" << QList<InventoryLotUsage>{lotUse("u1", l, -1)}
                              << "Invalid consumption quantity.";
    QTest::addRow("quarantined") << "PR-1" << QList<InventoryLotUsage>{lotUse("u1", "Q", 1)}
                                 << "Cannot consume quarantined or archived lot.";
}

void TestInventoryLotStore::consumptionRefusesWholeRequest()
{
    QFETCH(QString, recordId);
    QFETCH(QList<InventoryLotUsage>, usages);
    QFETCH(QString, message);
    InventoryLotStore store;
    InventoryLot quarantined = stockLot(QStringLiteral("Q"), 1, 10);
    quarantined.status = InventoryLotStatus::Quarantined;
    store.lots = {stockLot(QStringLiteral("L"), 1, 10, 2), quarantined};
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(store, {recordId, "B", usages});
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    // A refused request still returns a store, and it must equal the one passed in: no quantity,
    // movement or usage may have changed.
    QCOMPARE(result.store.lots[0].remainingQuantity, 10.0);
    QVERIFY(result.store.transactions.isEmpty());
    QVERIFY(result.store.consumptions.isEmpty());
    QVERIFY(result.usages.isEmpty());
}

void TestInventoryLotStore::consumptionRecordsSnapshotsAndMovements()
{
    InventoryLotStore store;
    InventoryLot priced = stockLot(QStringLiteral("P"), 1, 4);
    priced.hasUnitCost = true;
    priced.unitCost = 2.5;
    priced.supplierName = QStringLiteral("Acme");
    store.lots = {priced, stockLot(QStringLiteral("N"), 1, 8)};
    // The unit is written as G while the lot has g, so units are matched without regard to case.
    InventoryLotUsage fromPriced = lotUse("u1", "P", 4, "G");
    fromPriced.usageSource = QStringLiteral("BatchCommitFefoAllocation");
    // This asks for 5e-10 more than the 8 in stock. It is accepted as rounding, and the balance is
    // set to exactly 0 rather than a tiny negative number.
    InventoryLotUsage edge = lotUse("u2", "N", 8.0000000005);
    // A cost given with the usage is kept when the lot has no cost of its own.
    edge.hasUnitCostSnapshot = true;
    edge.unitCostSnapshot = 9;
    const InventoryLotConsumptionResult result = InventoryLotStore::consume(store, {"PR-7", "B-1", {fromPriced, edge}});
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.usages.size(), 2);
    const InventoryLotUsage &first = result.usages[0];
    QCOMPARE(first.unitCostSnapshot, 2.5);
    // The cost is frozen at the time of use: 4 units at 2.5 make 10, so a later price change on
    // the lot does not alter this record.
    QCOMPARE(first.costSnapshot, 10.0);
    QVERIFY(first.hasCostSnapshot);
    // The source given by the caller is replaced for usages drawn from a lot.
    QCOMPARE(first.usageSource, QStringLiteral("InventoryLot"));
    QCOMPARE(first.supplierName, QStringLiteral("Acme"));
    // The key joins record, lot and usage id with bars. It is what makes a repeated usage
    // recognisable, so a changed format would let old usages be taken again.
    QCOMPARE(first.idempotencyKey, QStringLiteral("PR-7|P|u1"));
    QCOMPARE(result.usages[1].unitCostSnapshot, 9.0);
    QCOMPARE(result.store.lots[0].status, InventoryLotStatus::Depleted);
    QCOMPARE(result.store.lots[1].remainingQuantity, 0.0);
    QCOMPARE(result.store.transactions.size(), 2);
    QCOMPARE(result.store.transactions[0].type, InventoryLotTransactionType::Consumption);
    // Consumption is stored as a negative change, with the balance of the lot after it: 4 - 4 = 0.
    QCOMPARE(result.store.transactions[0].quantityDelta, -4.0);
    QCOMPARE(result.store.transactions[0].balanceAfter, 0.0);
    QCOMPARE(result.store.consumptions.size(), 2);
    // The caller's store is untouched.
    QCOMPARE(store.lots[0].remainingQuantity, 4.0);
}

void TestInventoryLotStore::repeatedConsumptionIsSkipped()
{
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("L"), 1, 10), stockLot(QStringLiteral("M"), 1, 10)};
    const InventoryLotConsumptionRequest request{"PR-1", "B", {lotUse("u1", "L", 3)}};
    const InventoryLotConsumptionResult first = InventoryLotStore::consume(store, request);
    QVERIFY(first.ok);
    // The same request runs against the store that already holds it. It succeeds as a skip and the
    // lot stays at 10 - 3 = 7 instead of falling to 4.
    const InventoryLotConsumptionResult again = InventoryLotStore::consume(first.store, request);
    QVERIFY(again.ok);
    QVERIFY(again.idempotentSkip);
    QCOMPARE(again.store.lots[0].remainingQuantity, 7.0);
    QCOMPARE(again.store.consumptions.size(), 1);

    // A recorded usage next to a new one: only the new one is recorded.
    const InventoryLotConsumptionResult mixed =
        InventoryLotStore::consume(first.store, {"PR-1", "B", {lotUse("u1", "L", 3), lotUse("u2", "M", 2)}});
    QVERIFY(mixed.ok);
    // The skip flag means that the whole request was already recorded. Here one usage is new, so
    // the flag is off and only M falls, from 10 to 8.
    QVERIFY(!mixed.idempotentSkip);
    QCOMPARE(mixed.usages.size(), 1);
    QCOMPARE(mixed.store.lots[0].remainingQuantity, 7.0);
    QCOMPARE(mixed.store.lots[1].remainingQuantity, 8.0);

    // The checks run before the key: a recorded usage of a lot archived since fails a mixed request.
    InventoryLotStore archived = first.store;
    archived.lots[0].status = InventoryLotStatus::Archived;
    const InventoryLotConsumptionResult refused =
        InventoryLotStore::consume(archived, {"PR-1", "B", {lotUse("u1", "L", 3), lotUse("u2", "M", 2)}});
    QVERIFY(!refused.ok);
    QCOMPARE(refused.message, QStringLiteral("Cannot consume quarantined or archived lot."));
}

void TestInventoryLotStore::consumptionWithoutLot()
{
    const InventoryLotConsumptionResult result =
        InventoryLotStore::consume(InventoryLotStore(), {"PR-2", "B", {lotUse(QString(), QString(), -5)}});
    QVERIFY(result.ok);
    QCOMPARE(result.store.consumptions.size(), 1);
    const InventoryLotUsage &stored = result.store.consumptions[0];
    QCOMPARE(stored.quantityUsed, -5.0);
    QCOMPARE(stored.usageSource, QStringLiteral("ManualHistorical"));
    // With no usage id given one is made up, and it ends the key. The lot part between the two
    // bars stays empty.
    QVERIFY(stored.usageId.startsWith("plusage."));
    QCOMPARE(stored.idempotencyKey, "PR-2||" + stored.usageId);
}

void TestInventoryLotStore::adjustment_data()
{
    QTest::addColumn<double>("remaining");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("newRemaining");
    QTest::addColumn<double>("newInitial");
    QTest::addColumn<QString>("status");
    // 95 + 10 = 105 exceeds the initial 100, so the initial quantity is raised to 105 and
    // remaining never stands above it.
    QTest::addRow("+10 above initial") << 95.0 << 10.0 << 105.0 << 105.0 << "Available";
    // 50 - 200 would be -150; the quantity stops at 0 and the initial 100 is left alone.
    QTest::addRow("-200 empties") << 50.0 << -200.0 << 0.0 << 100.0 << "Depleted";
}

void TestInventoryLotStore::adjustment()
{
    QFETCH(double, remaining);
    QFETCH(double, delta);
    QFETCH(double, newRemaining);
    QFETCH(double, newInitial);
    QFETCH(QString, status);
    InventoryLot lot = stockLot(QStringLiteral("L"), 1, remaining);
    lot.initialQuantity = 100;
    const InventoryLotTransaction movement = applyLotAdjustment(
        &lot, InventoryLotTransactionType::AdjustmentSpillage, delta, QStringLiteral("spill"), QStringLiteral("user"));
    QCOMPARE(lot.remainingQuantity, newRemaining);
    QCOMPARE(lot.initialQuantity, newInitial);
    QCOMPARE(lotStatusText(lot.status), status);
    // The movement keeps the change as asked for, -200 in the second row, though only 50 could be
    // removed. The balance, not the sum of changes, tells what is left.
    QCOMPARE(movement.quantityDelta, delta);
    QCOMPARE(movement.balanceAfter, newRemaining);
    QCOMPARE(movement.lotId, QStringLiteral("L"));

    // Without a lot the result is still a movement with an id, but a neutral one: the type passed
    // in is dropped for AdjustmentOther, and the 5 is recorded as 0.
    const InventoryLotTransaction none =
        applyLotAdjustment(nullptr, InventoryLotTransactionType::AdjustmentDamage, 5, "x", "y");
    QVERIFY(none.transactionId.startsWith("iltx."));
    QVERIFY(none.lotId.isEmpty());
    QCOMPARE(none.type, InventoryLotTransactionType::AdjustmentOther);
    QCOMPARE(none.quantityDelta, 0.0);
}

// Runs the tests with a core application and no display. The moc output is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestInventoryLotStore)
#include "TestInventoryLotStore.moc"
