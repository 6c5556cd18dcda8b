/*
 * Checks how the lot store and the transaction ledger are read from JSON, repaired and written
 * back. Literal JSON goes through parse() into the readers, and the slots look at the resulting
 * structs or at the JSON written from them. Round trips compare the written JSON, so a struct
 * needs no comparison of its own. The repair slots work on stores that were read or built with
 * duplicates in them, and the last slot sends whole lot files through InventoryService. Slots
 * share no state: each one builds its own store or service.
 */
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryService.h"
#include "support/InventoryBuilders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object here. A
// typing error in a test literal therefore shows up as missing fields, not as a parse error.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Reading alone keeps records with repeated ids; repair() depends on that to have something to
// drop.
InventoryLotStore read(const QByteArray &json)
{
    return readInventoryLotStoreJson(parse(json));
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot whose name ends in _data fills the
// table for the slot of the same name. Renaming one of a pair without the other leaves QFETCH
// without its columns.
class TestInventoryLotStoreJson : public QObject
{
    Q_OBJECT
private slots:
    void emptyObject();
    void schemaVersionKept();
    void lotFields_data();
    void lotFields();
    void unitsNormalised_data();
    void unitsNormalised();
    void badContentReadsAsDefaults();
    void roundTrip();
    void repair_data();
    void repair();
    void diagnosticSwitch_data();
    void diagnosticSwitch();
    void ledgerEntries();
    void ledgerRoundTrip();
    void serviceReadsTheLotFile_data();
    void serviceReadsTheLotFile();
};

void TestInventoryLotStoreJson::emptyObject()
{
    const InventoryLotStore store = read("{}");
    // A missing schemaVersion reads as 1, not 0.
    QCOMPARE(store.schemaVersion, 1);
    QVERIFY(store.lots.isEmpty());
    QVERIFY(store.itemStates.isEmpty() && store.transactions.isEmpty() && store.consumptions.isEmpty());
    const QJsonObject written = writeInventoryLotStoreJson(store);
    QCOMPARE(written.value("schemaVersion").toInt(), 1);
    // The key doubles as the failure message, which tells the loop's four checks apart.
    for (const char *key : {"itemStates", "lots", "transactions", "consumptions"})
        QVERIFY2(written.value(QLatin1String(key)).isArray() && written.value(QLatin1String(key)).toArray().isEmpty(),
                 key);
    // The version and the four arrays, and nothing else: the ledger is not part of what this
    // writer gives.
    QCOMPARE(written.size(), 5);
}

void TestInventoryLotStoreJson::schemaVersionKept()
{
    // A version other than the default is carried through as it stands, neither raised nor
    // lowered.
    const InventoryLotStore store = read(R"({"schemaVersion":7})");
    QCOMPARE(store.schemaVersion, 7);
    QCOMPARE(writeInventoryLotStoreJson(store).value("schemaVersion").toInt(), 7);
}

void TestInventoryLotStoreJson::lotFields_data()
{
    QTest::addColumn<QByteArray>("lot");
    QTest::addColumn<QStringList>("writtenKeys");
    QTest::addColumn<QStringList>("absentKeys");
    // The date decides, not the flag: a readable expiryDate is written back although hasExpiryDate
    // was false.
    QTest::addRow("expiry date without flag")
        << QByteArray(R"({"lotId":"A","expiryDate":"2027-01-31","hasExpiryDate":false})")
        << QStringList{"expiryDate"} << QStringList{"unitCost", "totalCost", "receivedDate"};
    // The reverse case: a true flag cannot stand in for a date that does not parse, so no
    // expiryDate is written.
    QTest::addRow("flag with bad date") << QByteArray(R"({"lotId":"A","hasExpiryDate":true,"expiryDate":"soon"})")
                                        << QStringList{} << QStringList{"expiryDate"};
    // Costs work the other way from the expiry date. Without hasUnitCost the 3.5 is not written
    // back, and an empty receivedDate leaves no key either.
    QTest::addRow("unit cost without flag") << QByteArray(R"({"lotId":"A","unitCost":3.5,"receivedDate":""})")
                                            << QStringList{} << QStringList{"unitCost", "receivedDate"};
    QTest::addRow("costs with flags")
        << QByteArray(R"({"lotId":"A","unitCost":3.5,"hasUnitCost":true,"totalCost":7,"hasTotalCost":true})")
        << QStringList{"unitCost", "totalCost"} << QStringList{};
}

void TestInventoryLotStoreJson::lotFields()
{
    QFETCH(QByteArray, lot);
    QFETCH(QStringList, writtenKeys);
    QFETCH(QStringList, absentKeys);
    // One pass through reader and writer; the rows then check only which keys are present, not
    // their values.
    const QJsonObject written = writeInventoryLotJson(readInventoryLotJson(parse(lot)));
    for (const QString &key : writtenKeys)
        QVERIFY2(written.contains(key), qPrintable(key));
    for (const QString &key : absentKeys)
        QVERIFY2(!written.contains(key), qPrintable(key));
    // The flag is written for every row, also for those that have no expiry date.
    QVERIFY(written.contains("hasExpiryDate"));
}

void TestInventoryLotStoreJson::unitsNormalised_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::addRow("kilograms in capitals") << " KILOGRAMS " << "kg";
    QTest::addRow("grams mixed case") << " Grams" << "g";
    QTest::addRow("millilitre") << "milliliter" << "ml";
    // A unit the table does not know is only trimmed: " Litre " becomes "Litre" and keeps its
    // capital.
    QTest::addRow("outside the table") << " Litre " << "Litre";
}

void TestInventoryLotStoreJson::unitsNormalised()
{
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    // The same unit goes into a lot, a transaction and a consumption, so that a reader which
    // forgets to normalise one of the three record kinds is caught.
    const QJsonObject root{
        {"lots", QJsonArray{QJsonObject{{"lotId", "A"}, {"unit", unit}}}},
        {"transactions", QJsonArray{QJsonObject{{"transactionId", "T"}, {"unit", unit}}}},
        {"consumptions", QJsonArray{QJsonObject{{"usageId", "U"}, {"unit", unit}}}},
    };
    InventoryLotStore store = readInventoryLotStoreJson(root);
    QCOMPARE(store.lots[0].unit, expected);
    QCOMPARE(store.transactions[0].unit, expected);
    QCOMPARE(store.consumptions[0].unit, expected);
    // Already normalised by the reader: the repair has nothing to say about units.
    QVERIFY(!repairInventoryLotStore(&store).codes.contains("normalize_unit"));
}

void TestInventoryLotStoreJson::badContentReadsAsDefaults()
{
    // Two kinds of wrong shape: an object where the lots array belongs reads as no lots, and the
    // bare 1 among the item states is skipped while its neighbour is kept. The mode text
    // "lottracked" is not recognised and falls back to AggregateOnly.
    const InventoryLotStore objectLots = read(R"({"lots":{"lotId":"A"},"itemStates":[1,{"mode":"lottracked"}]})");
    QVERIFY(objectLots.lots.isEmpty());
    QCOMPARE(objectLots.itemStates.size(), 1);
    QCOMPARE(objectLots.itemStates[0].mode, LotTrackingMode::AggregateOnly);
    // The 5 is skipped, but the object after it is kept with a default for each bad field. The
    // number 7 is no id, 2.5 is no index and gives -1, the text "9" is not converted and gives
    // 0.0, and the unknown status gives Available.
    const InventoryLotStore numbers =
        read(R"({"lots":[5,{"lotId":7,"canonicalIngredientIndex":2.5,"remainingQuantity":"9","status":"archived"}]})");
    QCOMPARE(numbers.lots.size(), 1);
    QVERIFY(numbers.lots[0].lotId.isEmpty());
    QCOMPARE(numbers.lots[0].canonicalIngredientIndex, -1);
    QCOMPARE(numbers.lots[0].remainingQuantity, 0.0);
    QCOMPARE(numbers.lots[0].status, InventoryLotStatus::Available);
    QCOMPARE(numbers.lots[0].currency, QStringLiteral("EUR"));
    // EUR stands in only for an absent currency. A currency that is present but empty stays empty.
    QCOMPARE(read(R"({"lots":[{"currency":""}]})").lots[0].currency, QString());
}

void TestInventoryLotStoreJson::roundTrip()
{
    InventoryLotStore store;
    store.schemaVersion = 3;
    InventoryItemLotState state = itemState(4, LotTrackingMode::HybridTransition, 12.5);
    state.migrationNote = QStringLiteral("StartFromZero");
    state.migratedAtUtc = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6), Qt::UTC);
    store.itemStates = {state};
    InventoryLot lot = expiringLot(QStringLiteral("ilot.1"), 4, 20, QDate(2027, 1, 1));
    lot.receivedDate = QDate(2026, 1, 1);
    lot.status = InventoryLotStatus::Opened;
    lot.hasUnitCost = true;
    lot.unitCost = 0.25;
    lot.createdAtUtc = state.migratedAtUtc;
    store.lots = {lot};
    InventoryLotTransaction movement;
    movement.transactionId = QStringLiteral("iltx.1");
    movement.type = InventoryLotTransactionType::AdjustmentReturn;
    movement.quantityDelta = -2;
    store.transactions = {movement};
    InventoryLotUsage usage = lotUse("plusage.1", "ilot.1", 3, "g");
    usage.hasCostSnapshot = true;
    usage.costSnapshot = 0.75;
    store.consumptions = {usage};

    const QJsonObject written = writeInventoryLotStoreJson(store);
    const InventoryLotStore back = readInventoryLotStoreJson(written);
    // Comparing the JSON covers the written fields at once, but a field lost by the writer would
    // be missing on both sides. The checks on the structs below cover some of that gap.
    QCOMPARE(writeInventoryLotStoreJson(back), written);
    QCOMPARE(back.itemStates[0].migratedAtUtc, state.migratedAtUtc);
    // Pins the text form as well: UTC with a Z and no fraction of a second.
    QCOMPARE(written.value("itemStates").toArray()[0].toObject().value("migratedAtUtc").toString(),
             QStringLiteral("2026-02-03T04:05:06Z"));
    QCOMPARE(back.lots[0].status, InventoryLotStatus::Opened);
    QCOMPARE(back.transactions[0].type, InventoryLotTransactionType::AdjustmentReturn);
}

void TestInventoryLotStoreJson::repair_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("lotIds");
    QTest::addColumn<int>("usagesLeft");
    // The third lot repeats "A" and is dropped although its unit differs; only the id counts, and
    // the first holder stays.
    QTest::addRow("ids A, B, A") << QByteArray(R"({"lots":[{"lotId":"A","unit":"g"},{"lotId":"B","unit":"g"},
        {"lotId":"A","unit":"kg"}]})") << QStringList{"drop_duplicate_lot_id"} << QStringList{"A", "B"} << 0;
    // For lots an empty id counts as an id, so the second one is a duplicate. The note "1" marks
    // the first, which repair() checks is the one kept.
    QTest::addRow("two empty ids") << QByteArray(R"({"lots":[{"unit":"g","notes":"1"},{"unit":"g"}]})")
                                   << QStringList{"drop_duplicate_lot_id"} << QStringList{""} << 0;
    QTest::addRow("movements") << QByteArray(R"({"transactions":[{"transactionId":"T"},{"transactionId":"T"}]})")
                               << QStringList{"drop_duplicate_transaction_id"} << QStringList{} << 0;
    // Unlike lots, usages with empty ids are not duplicates of each other, so here it is the
    // shared key "K" that removes the second.
    QTest::addRow("same key, empty ids")
        << QByteArray(R"({"consumptions":[{"idempotencyKey":"K"},{"idempotencyKey":"K"}]})")
        << QStringList{"drop_duplicate_idempotency"} << QStringList{} << 1;
    QTest::addRow("empty ids and keys stay") << QByteArray(R"({"consumptions":[{},{}]})") << QStringList{}
                                             << QStringList{} << 2;
    // Ids and keys count as taken only when their usage is kept. U1/K1 and U2/K2 stay; U1/K3 goes
    // for its id, U3/K2 for its key; U4/K4 stays; U3/K5 and U5/K3 stay because U3 and K3 were left
    // free; U5/K6 goes for its id. That leaves five usages and three codes in that order.
    QTest::addRow("a usage dropped for its id leaves its key free, and the other way round")
        << QByteArray(R"({"consumptions":[{"usageId":"U1","idempotencyKey":"K1"},{"usageId":"U2","idempotencyKey":"K2"},
        {"usageId":"U1","idempotencyKey":"K3"},{"usageId":"U3","idempotencyKey":"K2"},{"usageId":"U4","idempotencyKey":"K4"},
        {"usageId":"U3","idempotencyKey":"K5"},{"usageId":"U5","idempotencyKey":"K3"},{"usageId":"U5","idempotencyKey":"K6"}]})")
        << QStringList{"drop_duplicate_usage_id", "drop_duplicate_idempotency", "drop_duplicate_usage_id"} << QStringList{}
        << 5;
    // The id is looked at before the key, so a usage that repeats both is reported once, under its
    // id.
    QTest::addRow("id and key repeated")
        << QByteArray(R"({"consumptions":[{"usageId":"U","idempotencyKey":"K"},{"usageId":"U","idempotencyKey":"K"}]})")
        << QStringList{"drop_duplicate_usage_id"} << QStringList{} << 1;
}

void TestInventoryLotStoreJson::repair()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, lotIds);
    QFETCH(int, usagesLeft);
    InventoryLotStore store = read(json);
    const InventoryLotStoreRepairReport report = repairInventoryLotStore(&store);
    // The order of the codes counts, and a code appears once for each record dropped, not once for
    // each kind.
    QCOMPARE(report.codes, codes);
    QCOMPARE(report.changed, !codes.isEmpty());
    QStringList ids;
    for (const InventoryLot &lot : std::as_const(store.lots))
        ids << lot.lotId;
    QCOMPARE(ids, lotIds);
    QCOMPARE(store.consumptions.size(), usagesLeft);
    // The kept usages stay in file order, each with its own key.
    QStringList kept;
    for (const InventoryLotUsage &usage : store.consumptions)
        kept << usage.usageId + QLatin1Char('/') + usage.idempotencyKey;
    // The table has no column for these two checks, so the rows they belong to are recognised by
    // text found in their JSON.
    if (json.contains("\"U4\""))
        QCOMPARE(kept, (QStringList{"U1/K1", "U2/K2", "U4/K4", "U3/K5", "U5/K3"}));
    if (json.contains("\"notes\":\"1\""))
        QCOMPARE(store.lots[0].notes, QStringLiteral("1"));
    // A null store is accepted and gives a report without codes.
    QVERIFY(repairInventoryLotStore(nullptr).codes.isEmpty());
}

void TestInventoryLotStoreJson::diagnosticSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lines");
    // Only the exact value "1" turns the line on; "true" does not.
    QTest::addRow("1") << QByteArray("1") << 1;
    QTest::addRow("true") << QByteArray("true") << 0;
    QTest::addRow("0") << QByteArray("0") << 0;
}

void TestInventoryLotStoreJson::diagnosticSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(int, lines);
    LogCapture log;
    ScopedSwitch lotDiag("QVN_INVENTORY_LOT_DIAG", value);
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("A"), 1, 1), stockLot(QStringLiteral("A"), 1, 1)};
    // Set on the struct because the reader would have normalised the unit already. The lot is also
    // the duplicate that gets dropped, yet its unit is reported first: units are normalised before
    // duplicates are removed.
    store.lots[1].unit = QStringLiteral(" GRAMS ");
    repairInventoryLotStore(&store);
    const QStringList written = log.linesContaining("[QVN_INVENTORY_LOT_DIAG]");
    QCOMPARE(written.size(), lines);
    // The lookup must stay behind this condition, since the list is empty in the rows that expect
    // no line. Both codes share one line, joined by a bar.
    if (lines)
        QCOMPARE(written[0], QStringLiteral("[QVN_INVENTORY_LOT_DIAG] repair normalize_unit|drop_duplicate_lot_id"));
}

void TestInventoryLotStoreJson::ledgerEntries()
{
    // The entries mix good and bad content at several depths: a bare number among the entries,
    // among the lines and among the lot usages, and a number among the lot ids.
    const QJsonArray array = QJsonDocument::fromJson(R"([
        4,
        {"transactionId":"itx.1","transactionType":"batchcommit","createdAtUtc":"",
         "lines":[3,{"ingredientIndex":2.5,"quantityDelta":"x","lotUsages":[1,{"usageId":"u"}]}],
         "inventoryLotIds":["L1",7],"balanceSnapshots":[{"newLotBalances":[{"lotId":"L1","remainingQuantity":4}]}]},
        {"transactionType":"BatchDelete","reversed":true,"schemaVersion":2}
    ])").array();
    const QList<InventoryTransaction> ledger = readInventoryTransactionsJson(array);
    QCOMPARE(ledger.size(), 2);
    const InventoryTransaction &first = ledger[0];
    // "batchcommit" is not recognised, and an unknown type reads as ManualCorrection; the exact
    // "BatchDelete" of the second entry is recognised.
    QCOMPARE(first.transactionType, InventoryTransactionType::ManualCorrection);
    QVERIFY(!first.createdAtUtc.isValid());
    QCOMPARE(first.schemaVersion, 1);
    QVERIFY(!first.reversed);
    QCOMPARE(first.lines.size(), 1);
    QCOMPARE(first.lines[0].ingredientIndex, -1);
    QCOMPARE(first.lines[0].quantityDelta, 0.0);
    QCOMPARE(first.lines[0].lotUsages.size(), 1);
    // Lists of ids behave differently from lists of objects: the 7 is not skipped but becomes an
    // empty id, so the positions are kept.
    QCOMPARE(first.inventoryLotIds, QStringList({"L1", ""}));
    QCOMPARE(first.balanceSnapshots[0].newLotBalances[0].remainingQuantity, 4.0);
    QCOMPARE(writeInventoryTransactionJson(first).value("createdAtUtc").toString(), QString());
    QCOMPARE(ledger[1].transactionType, InventoryTransactionType::BatchDelete);
    QVERIFY(ledger[1].reversed);
    QCOMPARE(ledger[1].schemaVersion, 2);
}

void TestInventoryLotStoreJson::ledgerRoundTrip()
{
    InventoryTransaction entry;
    entry.transactionId = newInventoryTransactionId();
    entry.transactionType = InventoryTransactionType::ObservationEdit;
    entry.batchId = QStringLiteral("B1");
    entry.inventoryLotIds = {QStringLiteral("L1"), QStringLiteral("L1")};
    InventoryTransactionLine line;
    line.ingredientIndex = 4;
    line.inventoryItemId = QStringLiteral("4");
    line.quantityDelta = -10;
    line.lotUsages = {lotUse("u1", "L1", 50)};
    entry.lines = {line};
    InventoryBalanceSnapshot snapshot;
    snapshot.ingredientIndex = 4;
    snapshot.previousAggregate = 200;
    snapshot.newAggregate = 190;
    snapshot.previousLotBalances = {{QStringLiteral("L1"), 100}};
    entry.balanceSnapshots = {snapshot};
    entry.createdAtUtc = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    entry.reversesTransactionId = QStringLiteral("itx.0");
    const QJsonArray written = writeInventoryTransactionsJson({entry});
    // Pins the number of keys in an entry, so adding or dropping a written field fails here until
    // the number is changed.
    QCOMPARE(written[0].toObject().size(), 13);
    QCOMPARE(written[0].toObject().value("transactionType").toString(), QStringLiteral("ObservationEdit"));
    QCOMPARE(writeInventoryTransactionsJson(readInventoryTransactionsJson(written)), written);
}

void TestInventoryLotStoreJson::serviceReadsTheLotFile_data()
{
    QTest::addColumn<QByteArray>("file");
    // The expected return value of the restore, not a flag that is passed in.
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("lots");
    QTest::addColumn<QStringList>("ledger");
    QTest::addRow("lots and ledger") << QByteArray(R"({"lots":[{"lotId":"A","unit":"g"}],
        "inventoryTransactions":[{"transactionId":"itx.new"}]})") << true << QStringList{"A"} << QStringList{"itx.new"};
    // An absent ledger key and an empty lots array mean different things: the old lot goes, the
    // old ledger stays.
    QTest::addRow("no ledger key keeps the ledger") << QByteArray(R"({"lots":[]})") << true << QStringList{}
                                                    << QStringList{"itx.old"};
    QTest::addRow("lots not an array") << QByteArray(R"({"lots":"A"})") << false << QStringList{"old"}
                                       << QStringList{"itx.old"};
    // The lots here are well formed, yet they are not taken over: a refused file changes neither
    // lots nor ledger.
    QTest::addRow("ledger not an array") << QByteArray(R"({"lots":[],"inventoryTransactions":{}})") << false
                                         << QStringList{"old"} << QStringList{"itx.old"};
}

void TestInventoryLotStoreJson::serviceReadsTheLotFile()
{
    QFETCH(QByteArray, file);
    // This local hides the read() helper above, so the slot has to use parse() for the file.
    QFETCH(bool, read);
    QFETCH(QStringList, lots);
    QFETCH(QStringList, ledger);
    InventoryService service;
    InventoryLotStore old;
    old.lots = {stockLot(QStringLiteral("old"), 1, 1)};
    InventoryTransaction entry;
    entry.transactionId = QStringLiteral("itx.old");
    // The service starts with a lot and an entry of its own, so that "kept" and "replaced" can be
    // told apart in each row.
    service.adopt(old, {entry});
    QCOMPARE(service.restoreFromLotFile(parse(file)), read);
    QStringList lotIds;
    for (const InventoryLot &lot : service.lotStore().lots)
        lotIds << lot.lotId;
    QStringList entryIds;
    for (const InventoryTransaction &t : service.ledger())
        entryIds << t.transactionId;
    QCOMPARE(lotIds, lots);
    QCOMPARE(entryIds, ledger);
    // What is written reads back the same.
    InventoryService again;
    // A fresh service reads the written bytes, so nothing left over from the first one can make
    // the comparison pass. In the refused rows it is the old content that makes this trip.
    QVERIFY(again.restoreFromLotFile(QJsonDocument::fromJson(inventoryLotFileContent(service.lotStore(),
                                                                                      service.ledger())).object()));
    QCOMPARE(again.lotFileObject(), service.lotFileObject());
}

// No GUI application is needed. The moc output is included below because the class with Q_OBJECT
// is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInventoryLotStoreJson)
#include "TestInventoryLotStoreJson.moc"
