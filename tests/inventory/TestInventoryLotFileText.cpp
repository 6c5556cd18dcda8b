/*
 * Holds the lot file's direct text writer and readers to the route through QJsonDocument. A
 * fixture of awkward values is written both ways and compared byte for byte, and texts are read
 * both ways and compared through the object the service gives back. Where the text readers
 * decline, the service must stay as it was, because the caller then goes the document's way. Many
 * inputs are made by editing the written fixture, so they depend on its exact spacing and key
 * order.
 */
#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryLotStoreJson.h"
#include "storage/InventoryLotUsageJson.h"
#include "inventory/InventoryService.h"
#include "platform/InputLimits.h"
#include "support/ShortWriteDevice.h"

#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The nesting limit handed to the readers. One test below builds a text just past it.
constexpr int kDepth = 64;

/** The lot file as the document route writes it: the reference the text writer must match byte for byte. */
QByteArray documentText(const InventoryLotStore &store, const QList<InventoryTransaction> &ledger)
{
    // The ledger is not part of the store's object and is added to the same root. QJsonObject
    // keeps its keys sorted, so the order of insertion does not show in the text, and the text
    // writer has to write its keys in that sorted order.
    QJsonObject root = writeInventoryLotStoreJson(store);
    root.insert(QStringLiteral("inventoryTransactions"), writeInventoryTransactionsJson(ledger));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

/** Texts that make a writer escape, encode or pass through: quotes, controls, accents, emoji, a lone surrogate. */
QString awkwardText(int i)
{
    // The index wraps around, so callers pass i + 1, i + 2 and so on to give neighbouring fields
    // different texts; i must not be negative. The spaces after the hex escapes matter: without
    // the one before "del", its letters d and e would be read as more hex digits.
    static const QString texts[] = {
        QStringLiteral("Fishmeal LT94"),
        QStringLiteral("say \"sweet\" \\ back/slash"),
        QString::fromUtf16(u"tab\tline\nfeed\rbell\x01\x1f del\x7f"),
        QString::fromUtf16(u"Maïs geröstet – Ølkage € 🎣"),
        QString::fromUtf16(u"lone \xd800 high and \xdc00 low"),
        QString(),
        QStringLiteral("   "),
    };
    return texts[i % int(std::size(texts))];
}

double awkwardNumber(int i)
{
    // Infinity and NaN have no JSON number, so both writers must agree on what stands in their
    // place. 9007199254740993 is 2^53 + 1, which a double cannot hold. The large and tiny values
    // lie where a writer may change between plain digits and an exponent.
    static const double numbers[] = {0.0, -0.0, 1.0, 25000.0, 0.003, 2.0 / 3.0, -42.5, 1e14, 999999999999999.0, 1e15,
                                     1e16, 1e21, 1.5e-7, 123.456, 9007199254740993.0,
                                     std::numeric_limits<double>::infinity(), std::nan("")};
    return numbers[i % int(std::size(numbers))];
}

/**
 * Awkward numbers a lot's quantity can hold: a stock from 0 to 1,000,000 (a value
 * outside is damage, which the text reader leaves to the document's read).
 */
double awkwardStock(int i)
{
    static const double numbers[] = {0.0, -0.0, 1.0, 25000.0, 0.003, 2.0 / 3.0, 1.5e-7, 123.456, 999999.999, 1e6};
    return numbers[i % int(std::size(numbers))];
}

// The same i gives the same usage, which lets tests add more usages or compare against one again.
// Ids are unique by i, while three usages in a row share a production record.
InventoryLotUsage usage(int i)
{
    InventoryLotUsage u;
    u.usageId = QStringLiteral("plusage.%1").arg(i);
    u.productionRecordId = QStringLiteral("PR-%1").arg(i / 3);
    u.batchId = awkwardText(i);
    u.inventoryLotId = QStringLiteral("ilot.%1").arg(i % 5);
    u.inventoryItemId = QString::number(i % 4);
    u.canonicalIngredientId = QStringLiteral("fishmeal_lt94");
    u.canonicalIngredientIndex = i % 3 == 0 ? -1 : i;
    u.frozenIngredientName = awkwardText(i + 3);
    u.supplierId = awkwardText(i + 1);
    u.supplierName = QStringLiteral("Bait mill %1").arg(i % 2);
    u.supplierLotNumber = awkwardText(i + 2);
    u.quantityUsed = awkwardNumber(i);
    u.unit = i % 2 ? QStringLiteral("g") : QStringLiteral("kg");
    // The cost is filled in even where its flag is off, as for every odd i. A writer that looked
    // at the number instead of the flag would differ from the document.
    u.hasUnitCostSnapshot = i % 2 == 0;
    u.unitCostSnapshot = awkwardNumber(i + 4);
    u.hasCostSnapshot = i % 3 == 0;
    u.costSnapshot = awkwardNumber(i + 5);
    u.usageSource = QStringLiteral("batch_commit");
    // Usages 3, 7, 11 and so on have no time, so an invalid date-time is written too. The
    // remainder by 28 keeps the day within March however large i gets.
    if (i % 4 != 3)
        u.consumedAtUtc = QDateTime(QDate(2025, 3, 1 + i % 28), QTime(i % 24, 30, 15), Qt::UTC);
    u.idempotencyKey = QStringLiteral("LotUsage|%1").arg(i);
    u.schemaVersion = 1 + i % 2;
    return u;
}

/** A store and ledger that reach every field, optional key and kind of value the lot file has. */
InventoryLotFileContent fixture()
{
    InventoryLotFileContent content;
    InventoryLotStore &store = content.store;
    store.schemaVersion = 2;
    for (int i = 0; i < 3; ++i) {
        InventoryItemLotState state;
        state.inventoryItemId = QString::number(i);
        state.ingredientIndex = i;
        // The mode is cast from the counter, so the three states carry the values 0, 1 and 2.
        state.mode = LotTrackingMode(i);
        state.unallocatedLegacyQuantity = awkwardNumber(i + 6);
        state.migrationNote = awkwardText(i);
        if (i != 1)
            state.migratedAtUtc = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC);
        store.itemStates.append(state);
    }
    for (int i = 0; i < 9; ++i) {
        InventoryLot lot;
        lot.lotId = QStringLiteral("ilot.%1").arg(i);
        lot.inventoryItemId = QString::number(i % 4);
        // The first lot gets -1, so a negative index is written as well as 0 and up.
        lot.canonicalIngredientIndex = i - 1;
        lot.canonicalIngredientId = awkwardText(i);
        lot.frozenIngredientName = awkwardText(i + 1);
        lot.supplierId = awkwardText(i + 2);
        lot.supplierName = awkwardText(i + 3);
        lot.supplierLotNumber = awkwardText(i + 4);
        lot.internalLotNumber = awkwardText(i + 5);
        lot.purchaseReference = awkwardText(i + 6);
        if (i % 3 != 0)
            lot.receivedDate = QDate(2025, 1 + i, 2);
        if (i % 2 == 0)
            lot.openedDate = QDate(2025, 2, 1 + i);
        // Flag and date are set apart from each other to reach all four pairs: lot 0 has the flag
        // without a date, lot 1 a date without the flag, lot 2 both and lot 5 neither.
        lot.hasExpiryDate = i % 4 != 1;
        if (i % 5 != 0)
            lot.expiryDate = QDate(2026, 6, 10 + i);
        // The two stocks must stay in the range the text reader accepts, or the fixture could not
        // be read back by it. With nine lots, i and i + 1 together reach all ten entries of
        // awkwardStock.
        lot.initialQuantity = awkwardStock(i);
        lot.remainingQuantity = awkwardStock(i + 1);
        lot.reservedQuantity = awkwardNumber(i + 2);
        lot.unit = i % 2 ? QStringLiteral("g") : QStringLiteral("ml");
        lot.hasUnitCost = i % 2 == 0;
        lot.unitCost = awkwardNumber(i + 3);
        lot.hasTotalCost = i % 3 == 1;
        lot.totalCost = awkwardNumber(i + 7);
        lot.currency = i == 4 ? QString() : QStringLiteral("EUR");
        lot.storageLocation = awkwardText(i + 2);
        // Nine lots go through the status values 0 to 6 and then repeat 0 and 1.
        lot.status = InventoryLotStatus(i % 7);
        lot.notes = awkwardText(i + 4);
        lot.createdAtUtc = QDateTime(QDate(2025, 1, 1 + i), QTime(8, i), Qt::UTC);
        // 09:i at +01:00 is the same instant as the 08:i UTC in createdAtUtc. A writer that copied
        // the clock digits without converting the zone would be an hour off.
        if (i != 2)
            lot.updatedAtUtc = QDateTime(QDate(2025, 1, 1 + i), QTime(9, i), Qt::OffsetFromUTC, 3600);
        lot.schemaVersion = i;
        store.lots.append(lot);
    }
    for (int i = 0; i < 5; ++i) {
        InventoryLotTransaction movement;
        movement.transactionId = QStringLiteral("iltx.%1").arg(i);
        movement.lotId = QStringLiteral("ilot.%1").arg(i);
        // The steps of three give the types 0, 3, 6, 9 and 12, so both ends of that range are
        // written without a movement for every value.
        movement.type = InventoryLotTransactionType(i * 3 % 13);
        movement.quantityDelta = awkwardNumber(i + 1);
        movement.unit = QStringLiteral("g");
        movement.relatedProductionRecordId = awkwardText(i);
        movement.reason = awkwardText(i + 1);
        movement.createdAtUtc = QDateTime(QDate(2025, 5, 5), QTime(5, 5, i), Qt::UTC);
        movement.source = QStringLiteral("system");
        movement.balanceAfter = awkwardNumber(i + 2);
        store.transactions.append(movement);
    }
    // Years outside four digits are written (and read) by Qt's own ISO texts, not the common form's shortcut.
    store.lots[7].receivedDate = QDate(999, 5, 6);
    store.lots[8].expiryDate = QDate(10001, 1, 1);
    store.lots[6].createdAtUtc = QDateTime(QDate(812, 3, 4), QTime(1, 2, 3), Qt::UTC);
    // Here the year has four digits only in its own zone: 23:30 at -01:00 is 00:30 on 1 January
    // 10000 in UTC. The check for the common form has to look at the converted time.
    store.lots[5].updatedAtUtc = QDateTime(QDate(9999, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -3600);
    // Seventeen usages take quantityUsed once through all 17 entries of awkwardNumber. Other tests
    // start adding at 17 and expect 17 read back, so this count has to change together with
    // theirs.
    for (int i = 0; i < 17; ++i) {
        // Usage 4 was consumed on 5 March at 04:30:15 UTC, and usage 5 gets that same instant as
        // 06:30:15 at +02:00.
        InventoryLotUsage u = usage(i);
        // The instant of the usage before, in another zone: it is written as that one's UTC text.
        if (i == 5)
            u.consumedAtUtc = usage(4).consumedAtUtc.toOffsetFromUtc(7200);
        store.consumptions.append(u);
    }
    for (int i = 0; i < 4; ++i) {
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("itx.%1").arg(i);
        entry.transactionType = InventoryTransactionType(i * 2 % 9);
        entry.batchId = awkwardText(i);
        entry.productionRecordId = awkwardText(i + 1);
        // The lists grow with the entry: entry 0 has none, entry 3 has three lines. Inside, line k
        // has k usages and snapshot k has k balances on either side, so empty, single and longer
        // lists occur at these levels.
        for (int k = 0; k < i; ++k)
            entry.inventoryLotIds << QStringLiteral("ilot.%1").arg(k) << awkwardText(k);
        for (int k = 0; k < i; ++k) {
            InventoryTransactionLine line;
            line.ingredientIndex = k - 1;
            line.inventoryItemId = QString::number(k);
            line.ingredientId = awkwardText(k);
            line.quantityDelta = awkwardNumber(k + i);
            line.unit = QStringLiteral("kg");
            // The numbers used here are 20, 30 and 31, beyond the store's own 0 to 16, so no
            // ledger usage repeats the id of a stored one.
            for (int u = 0; u < k; ++u)
                line.lotUsages.append(usage(10 * i + u));
            entry.lines.append(line);
            InventoryBalanceSnapshot snapshot;
            snapshot.ingredientIndex = k;
            snapshot.inventoryItemId = QString::number(k);
            snapshot.previousAggregate = awkwardNumber(k);
            snapshot.newAggregate = awkwardNumber(k + 1);
            for (int b = 0; b < k; ++b) {
                snapshot.previousLotBalances.append({QStringLiteral("ilot.%1").arg(b), awkwardNumber(b)});
                snapshot.newLotBalances.append({awkwardText(b), awkwardNumber(b + 3)});
            }
            entry.balanceSnapshots.append(snapshot);
        }
        entry.source = QStringLiteral("batch");
        entry.createdAtUtc = QDateTime(QDate(2025, 7, 1 + i), QTime(12, 0), Qt::UTC);
        entry.idempotencyKey = awkwardText(i + 2);
        entry.schemaVersion = 1;
        entry.reversed = i % 2 == 1;
        // Entry 3 names entry 1 as the one it reverses, and entry 1 carries the reversed flag; the
        // other entries leave the reference empty.
        entry.reversesTransactionId = i == 3 ? QStringLiteral("itx.1") : QString();
        content.ledger.append(entry);
    }
    return content;
}

/** `text` with the first `from` replaced by `to` (every one with `all`); empty when `from` is not there. */
QByteArray edited(QByteArray text, const QByteArray &from, const QByteArray &to, bool all = false)
{
    // The empty result lets a test notice that the wording it wanted to change is gone. Without
    // that, an unedited text would pass as a valid case and prove nothing.
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        return {};
    // Only the match already found is replaced unless all are asked for, which keeps a damaged
    // text damaged in a single place.
    return all ? text.replace(from, to) : text.replace(at, from.size(), to);
}

/** The fixture as the session writes it: every key on a line of its own, in the order the readers expect. */
QByteArray writtenFixture()
{
    const InventoryLotFileContent content = fixture();
    return inventoryLotFileText(content.store, content.ledger);
}

/** What a service holds after reading `text` the document way, as the lot file's object. */
QJsonObject throughDocument(const QByteArray &text, bool *read = nullptr)
{
    // Text that does not parse reaches the service as an empty object, so the flag reports the
    // service's verdict on that object and not a parse error.
    InventoryService service;
    const bool ok = service.restoreFromLotFile(QJsonDocument::fromJson(text).object());
    if (read)
        *read = ok;
    return service.lotFileObject();
}

} // namespace

// Two roads into the service are tested. restoreFromLotFileText reads everything at once, while
// restoreFromLotFileBytes checks the usages during the call and reads them when they are first
// asked for. Both have to say yes or no before they return, since the caller chooses the document
// route by that answer.
class TestInventoryLotFileText : public QObject
{
    Q_OBJECT
private slots:
    void writesWhatTheDocumentWrites();
    void emptyStoreAsTheDocument();
    void writtenIntoADeviceAsTheDocument_data();
    void writtenIntoADeviceAsTheDocument();
    void aShortWriteIntoADeviceFails();
    void readsWhatTheDocumentReads_data();
    void readsWhatTheDocumentReads();
    void readsItsOwnTextBack();
    void ledgerKeptWithoutItsKey();
    void declines_data();
    void declines();
    void timesReadAsQtReadsThem_data();
    void timesReadAsQtReadsThem();
    void writtenFormDamagedRefusedOnBothRoads_data();
    void writtenFormDamagedRefusedOnBothRoads();
};

void TestInventoryLotFileText::writesWhatTheDocumentWrites()
{
    const InventoryLotFileContent content = fixture();
    const QByteArray text = inventoryLotFileText(content.store, content.ledger);
    const QByteArray expected = documentText(content.store, content.ledger);
    // A plain comparison would say little about texts this long, so the first differing byte is
    // looked up and 120 bytes from around it are shown. A difference at byte 200 prints bytes 140
    // to 259 of both. If one text is merely the start of the other, the offset is the shorter
    // one's length.
    if (text != expected) {
        qsizetype at = 0;
        while (at < text.size() && at < expected.size() && text.at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("first difference at byte %1:\nwritten  %2\nexpected %3")
                             .arg(at)
                             .arg(QString::fromUtf8(text.mid(std::max<qsizetype>(0, at - 60), 120)),
                                  QString::fromUtf8(expected.mid(std::max<qsizetype>(0, at - 60), 120)))));
    }
    // The session's writer goes this way.
    QCOMPARE(inventoryLotFileContent(content.store, content.ledger), expected);
}

void TestInventoryLotFileText::emptyStoreAsTheDocument()
{
    // With nothing stored, the empty arrays and the default values must still come out in the
    // document's own form.
    QCOMPARE(inventoryLotFileText({}, {}), documentText({}, {}));
}

void TestInventoryLotFileText::writtenIntoADeviceAsTheDocument_data()
{
    QTest::addColumn<int>("usages");
    // A lower bound, not an exact count: 4000 usages of about 850 bytes make some 3.4 MB, so
    // pieces of about a megabyte need at least three writes.
    QTest::addColumn<int>("leastWrites");
    QTest::addRow("the fixture, one piece") << 17 << 1;
    // About 850 bytes a usage: the text passes the writer's megabyte piece several times over.
    QTest::addRow("a store of several pieces") << 4000 << 3;
    QTest::addRow("an empty store") << 0 << 1;
}

void TestInventoryLotFileText::writtenIntoADeviceAsTheDocument()
{
    QFETCH(int, usages);
    QFETCH(int, leastWrites);
    // No usages means a wholly empty store and ledger here, not the fixture without its usages.
    InventoryLotFileContent content = usages == 0 ? InventoryLotFileContent() : fixture();
    // The fixture already holds usages 0 to 16, so the added ones start at 17 and their ids stay
    // unique.
    for (int i = 17; i < usages; ++i)
        content.store.consumptions.append(usage(i));
    TestSupport::ShortWriteDevice device(std::numeric_limits<qint64>::max());
    QVERIFY(writeInventoryLotFileText(device, content.store, content.ledger));
    const QByteArray expected = documentText(content.store, content.ledger);
    // The sizes are compared first because their numbers are readable in a failure. The contents
    // follow in a plain check that does not print megabytes.
    QCOMPARE(device.taken().size(), expected.size());
    QVERIFY(device.taken() == expected);
    QVERIFY2(device.writes() >= leastWrites,
             qPrintable(QStringLiteral("%1 writes for %2 bytes").arg(device.writes()).arg(expected.size())));
    // The session's snapshot writes the same, and what a start reads back is the store written.
    InventoryService service;
    // The service takes over the same content, so its snapshot can be held to the same expected
    // bytes, once written into a device and once returned as a whole.
    service.adopt(content.store, content.ledger);
    TestSupport::ShortWriteDevice snapshot(std::numeric_limits<qint64>::max());
    QVERIFY(service.lotFileSnapshot().writeTo(snapshot));
    QVERIFY(snapshot.taken() == expected);
    QVERIFY(service.lotFileSnapshot()() == expected);
    InventoryService again;
    QVERIFY(again.restoreFromLotFileText(device.taken(), kDepth));
    QCOMPARE(again.lotStore().consumptions.size(), qsizetype(usages));
    QCOMPARE(again.lotFileObject(), throughDocument(expected));
}

void TestInventoryLotFileText::aShortWriteIntoADeviceFails()
{
    // The text has to be well over 1.5 MB for the first capacity to run out inside it; the fixture
    // alone would fit and the write would succeed.
    InventoryLotFileContent content = fixture();
    for (int i = 17; i < 4000; ++i)
        content.store.consumptions.append(usage(i));
    const QByteArray whole = inventoryLotFileText(content.store, content.ledger);
    // The disk fills in the middle of the second piece, and at the very last byte.
    for (const qint64 capacity : {qint64(1536 * 1024), whole.size() - 1}) {
        // Room for all but one byte catches a writer that ignores the result of its last write and
        // reports success.
        TestSupport::ShortWriteDevice device(capacity);
        QVERIFY2(!writeInventoryLotFileText(device, content.store, content.ledger),
                 qPrintable(QStringLiteral("room for %1 of %2 bytes").arg(capacity).arg(whole.size())));
        // What the device took must be an exact beginning of the text: no piece skipped, repeated
        // or sent on after the failure.
        QCOMPARE(device.taken(), whole.left(capacity));
    }
}

void TestInventoryLotFileText::readsWhatTheDocumentReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("the fixture as written") << documentText(fixture().store, fixture().ledger);
    // Keys read a whole line at a time where the text is the writer's own; any other spacing is the general way's.
    const QByteArray written = writtenFixture();
    // A line break and twelve spaces stand before a usage's key. Keys of lots and movements are
    // indented alike, but "consumptions" sorts before them, so an edit of the first match lands in
    // a usage.
    const QByteArray usageLine = "\n            ";
    QTest::addRow("a tab for a usage key's indentation") << edited(written, usageLine + "\"usageId\"", "\n\t\"usageId\"");
    QTest::addRow("no space after the colons") << edited(written, "\"quantityUsed\": ", "\"quantityUsed\":", true);
    QTest::addRow("a space before a colon") << edited(written, "\"batchId\": ", "\"batchId\" : ");
    QTest::addRow("a key unknown to this version among a usage's")
        << edited(written, usageLine + "\"unit\"", usageLine + "\"future\": [1, {\"x\": \"y\"}]," + usageLine + "\"unit\"");
    // The comma before the key goes too. The key before it is then the last one, and the text
    // stays valid JSON.
    QTest::addRow("a usage's last key left out")
        << edited(written, "," + usageLine + "\"usageSource\": \"batch_commit\"\n", "\n");
    QTest::addRow("line breaks of two bytes") << edited(written, "\n", "\r\n", true);
    // Line breaks inside values are written as escapes, so this touches the layout only and leaves
    // the texts as they were.
    QTest::addRow("one level less indented") << edited(written, "\n    ", "\n", true);
    QTest::addRow("the fixture compact")
        << QJsonDocument::fromJson(documentText(fixture().store, fixture().ledger)).toJson(QJsonDocument::Compact);
    // Beyond order and spacing, u1 and the key k each occur twice among the usages, and lot A has
    // an expiry date with its flag off. Both routes must treat these alike, whatever they make of
    // them.
    QTest::addRow("keys in another order, unknown keys and white space") << QByteArray(R"( {
        "future": {"nested": [1, {"deep": [true, false, null]}, "x"], "n": -0.5e3},
        "lots": [ {"unit": " Grams ", "zzz": [], "lotId": "A", "expiryDate": "2026-01-02", "hasExpiryDate": false},
                  {"lotId": "B", "currency": null, "status": "Opened"} ],
        "schemaVersion": 3,
        "consumptions": [{"unit": "KILOGRAMS", "quantityUsed": 12, "consumedAtUtc": "2025-03-04T05:06:07Z",
                          "usageId": "u1", "idempotencyKey": "k"},
                         {"usageId": "u1", "idempotencyKey": "k2"}, {"usageId": "u3", "idempotencyKey": "k"}]
    } )");
    // A null is accepted where another wrong kind is declined: "transactions": null is read here,
    // while an object in its place is turned down in declines_data.
    QTest::addRow("null values read as defaults") << QByteArray(R"({
        "itemStates": [{"ingredientIndex": null, "mode": null, "unallocatedLegacyQuantity": null}],
        "lots": [{"lotId": "lot-1", "initialQuantity": null, "hasUnitCost": null, "receivedDate": null,
                  "status": null, "unit": null}],
        "transactions": null,
        "inventoryTransactions": [{"transactionId": "tx-1", "transactionType": "BatchCommit", "lines": [{"lotUsages": null}],
                                   "balanceSnapshots": null, "reversed": null}]
    })");
    QTest::addRow("escapes in values") << QByteArray(R"({"lots": [{"lotId": "a\"b\\c\/d\b\f\n\r\t\u00e9\u20AC\ud83c\udfa3",
        "notes": "plain", "supplierName": "M\u00fchle"}]})");
    // A low half followed by a high half is not a pair, so the second text has two lone surrogates
    // in a row.
    QTest::addRow("lone surrogates and NUL escaped") << QByteArray(R"({"lots": [{"lotId": "\ud800", "notes": "\udc00\ud800x",
        "supplierName": "a\u0000b"}]})");
    // The values sit on several edges: 2147483648 is one more than a 32-bit int holds,
    // 9007199254740993 is 2^53 + 1, and the twenty-digit cost does not fit in 64 bits. The -0 must
    // keep whatever sign the document keeps.
    QTest::addRow("whole numbers about the longest made without a conversion") << QByteArray(R"({"lots": [], "consumptions": [
        {"usageId": "1", "quantityUsed": -0, "canonicalIngredientIndex": 123456789012345},
        {"usageId": "2", "quantityUsed": -12345678901234, "canonicalIngredientIndex": 2147483648},
        {"usageId": "3", "quantityUsed": 1234567890123456, "costSnapshot": 98765432109876543210, "hasCostSnapshot": true},
        {"usageId": "4", "quantityUsed": 9007199254740993, "schemaVersion": 0}]})");
    // Usages 1, 2 and 5 have the same text, with an empty one and one without a zone in between. A
    // reader that reuses its last time must go by the text, or usage 5 would take over usage 4's
    // local time.
    QTest::addRow("times repeated and changed") << QByteArray(R"({"lots": [], "consumptions": [
        {"usageId": "1", "consumedAtUtc": "2025-01-01T00:00:00Z"},
        {"usageId": "2", "consumedAtUtc": "2025-01-01T00:00:00Z"},
        {"usageId": "3", "consumedAtUtc": ""},
        {"usageId": "4", "consumedAtUtc": "2025-01-01T00:00:00"},
        {"usageId": "5", "consumedAtUtc": "2025-01-01T00:00:00Z"}]})");
}

void TestInventoryLotFileText::readsWhatTheDocumentReads()
{
    QFETCH(QByteArray, text);
    QVERIFY2(!text.isEmpty(), "the edit of the written fixture found nothing to change");
    bool documentRead = false;
    const QJsonObject expected = throughDocument(text, &documentRead);
    // Each text in this table has to be readable the document's way; one that is not belongs in
    // declines_data.
    QVERIFY(documentRead);
    InventoryService service;
    QVERIFY(service.restoreFromLotFileText(text, kDepth));
    QCOMPARE(service.lotFileObject(), expected);
    // The start's road: the usages checked now and read later, to the same records.
    InventoryService later;
    QVERIFY(later.restoreFromLotFileBytes(text, kDepth));
    // Asking for the object needs the usages, so the delayed read happens here and its outcome is
    // compared.
    QCOMPARE(later.lotFileObject(), expected);
    // Fields the object leaves out behind a cleared flag are read alike too.
    InventoryLotFileContent content;
    QVERIFY(readInventoryLotFileText(text, kDepth, &content));
    const InventoryLotStore reference = readInventoryLotStoreJson(QJsonDocument::fromJson(text).object());
    // The counts are compared before the loop because a mismatch ends the test, which keeps the
    // index within both lists.
    QCOMPARE(content.store.lots.size(), reference.lots.size());
    for (qsizetype i = 0; i < reference.lots.size(); ++i) {
        QCOMPARE(content.store.lots.at(i).unitCost, reference.lots.at(i).unitCost);
        QCOMPARE(content.store.lots.at(i).totalCost, reference.lots.at(i).totalCost);
        QCOMPARE(content.store.lots.at(i).expiryDate, reference.lots.at(i).expiryDate);
    }
    QCOMPARE(content.store.consumptions.size(), reference.consumptions.size());
    for (qsizetype i = 0; i < reference.consumptions.size(); ++i) {
        QCOMPARE(content.store.consumptions.at(i).unitCostSnapshot, reference.consumptions.at(i).unitCostSnapshot);
        QCOMPARE(content.store.consumptions.at(i).costSnapshot, reference.consumptions.at(i).costSnapshot);
        QCOMPARE(content.store.consumptions.at(i).consumedAtUtc, reference.consumptions.at(i).consumedAtUtc);
    }
}

void TestInventoryLotFileText::readsItsOwnTextBack()
{
    const InventoryLotFileContent content = fixture();
    const QByteArray text = inventoryLotFileText(content.store, content.ledger);
    InventoryService service;
    QVERIFY(service.restoreFromLotFileText(text, kDepth));
    QCOMPARE(service.lotFileObject(), throughDocument(text));
    // Written again, the text is what was read: nothing drifts from one save to the next.
    InventoryService again;
    // The round starts from what the service read, not from the fixture, since infinity and NaN
    // have no JSON form and cannot survive the first save.
    QVERIFY(again.restoreFromLotFileText(inventoryLotFileText(service.lotStore(), service.ledger()), kDepth));
    QCOMPARE(inventoryLotFileText(again.lotStore(), again.ledger()),
             inventoryLotFileText(service.lotStore(), service.ledger()));
}

void TestInventoryLotFileText::ledgerKeptWithoutItsKey()
{
    InventoryService service;
    InventoryTransaction entry;
    entry.transactionId = QStringLiteral("itx.old");
    service.adopt({}, {entry});
    // The file has lots but no ledger key, so the lots are replaced and the ledger entry held
    // before stays.
    QVERIFY(service.restoreFromLotFileText(R"({"lots": [{"lotId": "new"}]})", kDepth));
    QCOMPARE(service.lotStore().lots.size(), 1);
    QCOMPARE(service.ledger().size(), 1);
    // An empty array is a statement, unlike a missing key: the file says there is no ledger, so
    // the entry is dropped.
    QVERIFY(service.restoreFromLotFileText(R"({"lots": [], "inventoryTransactions": []})", kDepth));
    QVERIFY(service.ledger().isEmpty());
}

void TestInventoryLotFileText::declines_data()
{
    QTest::addColumn<QByteArray>("text");
    // Either the document route refuses these or reads them in a way the text reader leaves to it.
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("not an object") << QByteArray("[]");
    QTest::addRow("byte-order mark") << QByteArray("\xef\xbb\xbf{}");
    QTest::addRow("trailing comma") << QByteArray(R"({"lots": [1,]})");
    QTest::addRow("text after the object") << QByteArray(R"({"lots": []} x)");
    QTest::addRow("cut off") << QByteArray(R"({"lots": [{"lotId": "A")");
    // Which of the two values counts is for the document to decide, so the text reader does not
    // choose one. The same goes for a repeated key at the root.
    QTest::addRow("a key twice") << QByteArray(R"({"lots": [{"lotId": "A", "lotId": 5}]})");
    QTest::addRow("a root key twice") << QByteArray(R"({"lots": [], "lots": [{"lotId": "A"}]})");
    // The escape stands for the letter o, so the key is "lots" once unescaped. A reader that
    // compared raw bytes would take it for an unknown key and lose the lots.
    QTest::addRow("escaped key") << QByteArray(R"({"l\u006fts": []})");
    QTest::addRow("raw control character") << QByteArray("{\"lots\": [{\"lotId\": \"a\x01\"}]}");
    // These three bytes would encode the surrogate U+D800, which UTF-8 does not allow. The row
    // below spells a slash in two bytes where one is required.
    QTest::addRow("invalid UTF-8") << QByteArray("{\"lots\": [{\"lotId\": \"\xed\xa0\x80\"}]}");
    QTest::addRow("overlong UTF-8") << QByteArray("{\"lots\": [{\"lotId\": \"\xc0\xaf\"}]}");
    // The number is well formed but far beyond the largest double, about 1.8e308.
    QTest::addRow("number out of range") << QByteArray(R"({"lots": [{"initialQuantity": 1e999}]})");
    QTest::addRow("leading zero") << QByteArray(R"({"schemaVersion": 01})");
    QTest::addRow("lots of another kind") << QByteArray(R"({"lots": {}})");
    // Another store's file in the lot file's place is read as no lot and no ledger at all.
    QTest::addRow("the supplier price file") << QByteArray(R"({"ingredients": {"krill": {"links": []}}, "schemaVersion": 1})");
    QTest::addRow("an object without lots or ledger") << QByteArray(R"({"schemaVersion": 1})");
    QTest::addRow("ledger of another kind") << QByteArray(R"({"inventoryTransactions": "none"})");
    // Read as none or passed over, these would be saved back without what they hold: the document's read names them.
    QTest::addRow("a lot that is no object") << QByteArray(R"({"lots": [{"lotId": "A"}, 7]})");
    QTest::addRow("movements of another kind") << QByteArray(R"({"lots": [], "transactions": {"not": "an array"}})");
    QTest::addRow("a ledger entry's snapshots an object")
        << QByteArray(R"({"inventoryTransactions": [{"transactionId": "t", "balanceSnapshots": {"newAggregate": 5}}]})");
    QTest::addRow("a ledger line that is no object")
        << QByteArray(R"({"inventoryTransactions": [{"transactionId": "t", "lines": [5]}]})");
    QTest::addRow("a line's usages a text")
        << QByteArray(R"({"inventoryTransactions": [{"transactionId": "t", "lines": [{"lotUsages": "none"}]}]})");
    QTest::addRow("a snapshot's balance that is no object")
        << QByteArray(R"({"inventoryTransactions": [{"balanceSnapshots": [{"newLotBalances": ["y"]}]}]})");
    QTest::addRow("a usage that is no object") << QByteArray(R"({"lots": [], "consumptions": [{"usageId": "u"}, 3]})");
    // Texts for numbers, numbers for flags and words for dates stand together, some of them deep
    // inside ledger lines and snapshots.
    QTest::addRow("values of the wrong kind") << QByteArray(R"({
        "schemaVersion": "2",
        "itemStates": [{"ingredientIndex": 2.5, "mode": 1, "unallocatedLegacyQuantity": "3", "migratedAtUtc": 4}],
        "lots": [{"lotId": 1, "canonicalIngredientIndex": 1e12, "initialQuantity": "5", "hasUnitCost": "true",
                  "unitCost": 2, "receivedDate": "yesterday", "openedDate": "", "createdAtUtc": "not a time",
                  "schemaVersion": -3, "status": "available", "unit": null}],
        "transactions": null,
        "consumptions": [{"hasCostSnapshot": 1, "costSnapshot": 4, "canonicalIngredientIndex": -7,
                          "consumedAtUtc": "  "}],
        "inventoryTransactions": [{"transactionType": "BatchCommit", "inventoryLotIds": ["a", 3, null, "b"],
                                   "lines": [{"lotUsages": null}, {"ingredientIndex": 4, "unit": "ML"}],
                                   "balanceSnapshots": [{"newLotBalances": [{"lotId": "x"}]}],
                                   "reversed": 0, "createdAtUtc": "2025-01-01T10:00:00+02:00"}]
    })");
    // 64 arrays inside the root object make 65 levels, one more than kDepth. They hang under an
    // unknown key, so the limit must hold for values that are skipped as well.
    QByteArray deep = "{\"future\": ";
    for (int i = 0; i < kDepth; ++i)
        deep += '[';
    for (int i = 0; i < kDepth; ++i)
        deep += ']';
    QTest::addRow("nested past the limit") << (deep + '}');
}

void TestInventoryLotFileText::declines()
{
    QFETCH(QByteArray, text);
    InventoryService service;
    // The service starts with a lot of its own, so a reader that cleared or partly filled the
    // store before it declined would be noticed.
    InventoryLotStore old;
    InventoryLot lot;
    lot.lotId = QStringLiteral("old");
    old.lots = {lot};
    service.adopt(old, {});
    // Both roads: the session's reads the usages when first asked for.
    QVERIFY(!service.restoreFromLotFileText(text, kDepth));
    // It runs on the same service after the first refusal, so the checks below cover what both
    // calls left behind.
    QVERIFY(!service.restoreFromLotFileBytes(text, kDepth));
    // Nothing changed: the caller reads the document next.
    QCOMPARE(service.lotStore().lots.size(), 1);
    QCOMPARE(service.lotStore().lots.constFirst().lotId, QStringLiteral("old"));
}

void TestInventoryLotFileText::timesReadAsQtReadsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("a time as written") << QStringLiteral("2025-03-01T08:05:09Z");
    QTest::addRow("a leap day") << QStringLiteral("2024-02-29T23:59:59Z");
    QTest::addRow("no such leap day") << QStringLiteral("2025-02-29T08:00:00Z");
    QTest::addRow("midnight as 24:00") << QStringLiteral("2025-03-01T24:00:00Z");
    QTest::addRow("a second too many") << QStringLiteral("2025-03-01T08:00:60Z");
    QTest::addRow("month 13") << QStringLiteral("2025-13-01T08:00:00Z");
    QTest::addRow("a three-digit year") << QStringLiteral("0999-01-01T00:00:00Z");
    QTest::addRow("an offset") << QStringLiteral("2025-03-01T08:00:00+01:00");
    QTest::addRow("no zone") << QStringLiteral("2025-03-01T08:00:00");
    // A general number parser takes "+8" for 8, so a reader that converts fields that way could
    // accept what Qt does not.
    QTest::addRow("a sign in a field") << QStringLiteral("2025-03-01T+8:00:00Z");
    QTest::addRow("a date") << QStringLiteral("2025-03-01");
    QTest::addRow("a date with a bad day") << QStringLiteral("2025-04-31");
    QTest::addRow("a date in spaces") << QStringLiteral(" 2025-03-01");
    QTest::addRow("letters") << QStringLiteral("2025-0a-01");
}

void TestInventoryLotFileText::timesReadAsQtReadsThem()
{
    // The readers take the form this program writes without Qt's parser: they must agree with it on every text.
    QFETCH(QString, text);
    // Blank text means no time. For other texts Qt's own ISO parser gives the expected answer,
    // including the invalid ones, so the table needs no expected column.
    const QDateTime expected = text.trimmed().isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
    const QDateTime read = inventoryDateTimeFromText(text);
    QCOMPARE(read.isValid(), expected.isValid());
    QCOMPARE(read, expected);
    // QDateTime compares instants, so a UTC time and an offset time can be equal. The kind of zone
    // is therefore compared on its own.
    QCOMPARE(read.timeSpec(), expected.timeSpec());
    // The same texts go to the date reader, so a time after the date and a stray space are tried
    // there too.
    QCOMPARE(inventoryDateFromText(text), QDate::fromString(text, Qt::ISODate));
}

void TestInventoryLotFileText::writtenFormDamagedRefusedOnBothRoads_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray written = writtenFixture();
    const QByteArray usageLine = "\n            ";
    // The string now runs on to the next quote, which is the one that opens the value.
    QTest::addRow("a usage key's closing quote lost") << edited(written, "\"usageSource\": ", "\"usageSource: ");
    QTest::addRow("a comma lost between a usage's keys") << edited(written, "," + usageLine + "\"unit\"", usageLine + "\"unit\"");
    QTest::addRow("a semicolon for a comma between a usage's keys")
        << edited(written, "," + usageLine + "\"unit\"", ";" + usageLine + "\"unit\"");
    // The pattern, a brace at eight spaces followed by the next opening one, is the seam between
    // two usages. A reader that skips usages by their layout has to check which character closes
    // them.
    QTest::addRow("a usage closed with a bracket") << edited(written, "\n        },\n        {\n", "\n        ],\n        {\n");
    QTest::addRow("a usage not closed") << edited(written, "\n        },\n        {\n", "\n        ,\n        {\n");
    QTest::addRow("a colon lost after a usage key") << edited(written, "\"inventoryLotId\": ", "\"inventoryLotId\" ");
    // Six characters on, the text ends right after "idemp, in the middle of the key.
    QTest::addRow("cut inside a usage key") << written.left(written.indexOf("\"idempotencyKey\"") + 6);
    // The key with its quotes, colon and space is 18 characters long, so the text ends exactly
    // where the value would begin.
    QTest::addRow("cut after a usage's key") << written.left(written.indexOf("\"idempotencyKey\": ") + 18);
    QTest::addRow("a comma after a usage's last key")
        << edited(written, "\"batch_commit\"\n", "\"batch_commit\",\n");
    // JSON has no raw NUL in a string, wherever in the string it is.
    const QByteArray nul("\0", 1);
    QTest::addRow("NUL opening a lot's text") << edited(written, "\"lotId\": \"", "\"lotId\": \"" + nul);
    // The usages near the top have an inventoryItemId as well, and edited changes the first match.
    // The search therefore begins at the first snapshots, and the part before them is put back
    // unchanged.
    const qsizetype snapshots = written.indexOf("\"balanceSnapshots\"");
    QTest::addRow("NUL inside a ledger snapshot's item id")
        << written.left(snapshots)
               + edited(written.mid(snapshots), "\"inventoryItemId\": \"", "\"inventoryItemId\": \"1" + nul);
    QTest::addRow("NUL inside a usage's text") << edited(written, "\"batch_commit\"", "\"batch" + nul + "_commit\"");
    // The text begins with a known unit and goes wrong only after it, so recognizing "kg" early
    // must not skip the check of what follows.
    QTest::addRow("NUL closing a unit") << edited(written, "\"unit\": \"kg", "\"unit\": \"kg" + nul);
    QTest::addRow("NUL inside a key") << edited(written, "\"lotId\"", "\"lot" + nul + "Id\"");
}

void TestInventoryLotFileText::writtenFormDamagedRefusedOnBothRoads()
{
    QFETCH(QByteArray, text);
    QVERIFY(!text.isEmpty());
    // The damage is real: the document road refuses it too, and the session keeps the file aside.
    QJsonDocument document;
    // Without this check a harmless edit could slip in, and a refusal by the text readers would
    // then look right for the wrong reason.
    QVERIFY(!parseJsonWithinLimit(text, kDepth, &document));
    QVERIFY(document.isNull());
    InventoryService atOnce;
    QVERIFY(!atOnce.restoreFromLotFileText(text, kDepth));
    // The start must say so at once, though it reads the usages only later.
    InventoryService later;
    // The damage may lie in a usage whose reading is put off. If it came to light only then, the
    // start would already have accepted the file.
    QVERIFY(!later.restoreFromLotFileBytes(text, kDepth));
    // The service began empty, so a lot found here would mean that part of the refused file had
    // been taken in.
    QVERIFY(later.lotStore().lots.isEmpty());
}

QTEST_GUILESS_MAIN(TestInventoryLotFileText)
#include "TestInventoryLotFileText.moc"
