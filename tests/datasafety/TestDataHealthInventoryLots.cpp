/*
 * Runs DataHealthChecker::checkInventoryLots over small inventory files and compares the complete,
 * ordered list of results with an expected one. The helpers build lots and ledger entries in
 * memory and serialize them to JSON bytes, so a data row is just file content plus expected result
 * strings. For each row the test writes those bytes to a temporary directory, runs the check, and
 * then confirms that the file is unchanged. A separate test covers a path where no file exists.
 */
#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryRecords.h"
#include "support/DataHealthChecker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The starting quantity is clamped at zero, so a lot with remaining -1 gets an initial quantity of
// 0 and only the balances passed in are negative.
InventoryLot lot(const QString &id, double remaining, double reserved = 0.0)
{
    InventoryLot out;
    out.lotId = id;
    out.canonicalIngredientIndex = 0;
    out.inventoryItemId = inventoryItemIdFor(0);
    out.frozenIngredientName = QStringLiteral("Fishmeal");
    out.initialQuantity = std::max(remaining, 0.0);
    out.remainingQuantity = remaining;
    out.reservedQuantity = reserved;
    out.unit = QStringLiteral("g");
    out.receivedDate = QDate(2026, 1, 1);
    return out;
}

// Each entry starts with one line of -1.0 and no lot references, so rows that need something else
// change it afterwards. Without a created argument the timestamp is an invalid QDateTime, which
// the ordering row relies on.
InventoryTransaction entry(const QString &id, InventoryTransactionType type, const QString &key,
                           const QDateTime &created = QDateTime())
{
    InventoryTransaction out;
    out.transactionId = id;
    out.transactionType = type;
    out.idempotencyKey = key;
    out.createdAtUtc = created;
    out.source = QStringLiteral("system");
    InventoryTransactionLine line;
    line.ingredientIndex = 0;
    line.quantityDelta = -1.0;
    out.lines = {line};
    return out;
}

// Fixed to UTC so the timestamps don't depend on the time zone of the machine running the test.
QDateTime at(int hour)
{
    return QDateTime(QDate(2026, 3, 1), QTime(hour, 0), Qt::UTC);
}

QByteArray file(const QList<InventoryLot> &lots, const QList<InventoryTransaction> &ledger)
{
    InventoryLotStore store;
    store.lots = lots;
    QJsonObject root = writeInventoryLotStoreJson(store);
    // The ledger shares the root object with the lots; insert replaces any value the store writer
    // already put under this key.
    root.insert(QStringLiteral("inventoryTransactions"), writeInventoryTransactionsJson(ledger));
    return QJsonDocument(root).toJson();
}

/** "SEVERITY id" per result, with " | detail" when there is one. */
QStringList summary(const DataHealthChecker &checker)
{
    QStringList lines;
    for (const DataHealthResult &result : checker.results()) {
        QString line = DataHealthChecker::severityName(result.severity) + QLatin1Char(' ') + result.id;
        if (!result.detail.isEmpty())
            line += QStringLiteral(" | ") + result.detail;
        lines << line;
    }
    return lines;
}

// These two results end the list for every row whose content is accepted, even after warnings, so
// a PASS here doesn't mean that nothing was found.
const QStringList kClosing{QStringLiteral("PASS inventory_transactions_ok"), QStringLiteral("PASS inventory_lots_ok")};

} // namespace

/* The lot file's health check: what it finds in stores and ledgers that break one invariant each. */
class TestDataHealthInventoryLots : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void missingFileIsANormalState();
};

void TestDataHealthInventoryLots::findings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    using T = InventoryTransactionType;

    // An array is well-formed JSON, so the detail carries the parser's "no error occurred"
    // although the root is refused for not being an object.
    QTest::newRow("array") << QByteArray("[]") << QStringList{"ERROR inventory_lots_invalid_json | no error occurred"};
    QTest::newRow("empty store") << file({}, {}) << kClosing;
    // Nested past the lot reader's depth: refused before it is parsed, like the reader refuses it.
    QTest::newRow("too deep") << QByteArray("{\"lots\":") + QByteArray(70, '[') + QByteArray(70, ']') + "}"
                              << QStringList{"ERROR inventory_lots_invalid_json | The file nests its data deeper than 64 levels."};
    // The detail counts the surplus lots, not the lots sharing the id: three with "a" give 2.
    QTest::newRow("three lots with one id")
        << file({lot("a", 1), lot("a", 1), lot("a", 1)}, {})
        << QStringList{"WARN inventory_lots_duplicate_id | 2"} + kClosing;
    // Reserved exceeds remaining by 5e-10 here and is accepted; the next row exceeds it by 1e-5
    // and is reported.
    QTest::newRow("reserved within the tolerance") << file({lot("a", 10, 10.0000000005)}, {}) << kClosing;
    QTest::newRow("reserved above the remaining")
        << file({lot("a", 10, 10.00001)}, {}) << QStringList{"WARN inventory_lots_reserved_exceeds_remaining | 1"} + kClosing;
    // Remaining and reserved are both negative, yet the lot adds 1, not 2.
    QTest::newRow("negative counts once per lot")
        << file({lot("a", -1, -1)}, {}) << QStringList{"WARN inventory_lots_negative_balance | 1"} + kClosing;

    // Both entries use key "k", but a reversed entry doesn't count towards duplicates.
    InventoryTransaction reversed = entry("t1", T::ManualCorrection, "k");
    reversed.reversed = true;
    QTest::newRow("a reversed entry keeps its key to itself")
        << file({}, {reversed, entry("t2", T::ManualCorrection, "k")})
        << QStringList{"PASS inventory_transactions_ok", "PASS inventory_lots_ok"};
    QTest::newRow("two live entries share a key")
        << file({}, {entry("t1", T::ManualCorrection, "k"), entry("t2", T::ManualCorrection, "k")})
        << QStringList{"WARN inventory_tx_duplicate_idempotency_key | 1"} + kClosing;

    InventoryTransaction twoLots = entry("t1", T::BatchCommit, "k1");
    // Only "a" exists in the store, so the count of 1 comes from the second reference.
    twoLots.inventoryLotIds = {QStringLiteral("a"), QStringLiteral("missing")};
    QTest::newRow("one of two lots missing")
        << file({lot("a", 5)}, {twoLots}) << QStringList{"WARN inventory_tx_orphan_lot_ref | 1"} + kClosing;

    InventoryTransaction restore = entry("t1", T::Restore, "k1");
    restore.source = QStringLiteral("Restore");
    QTest::newRow("restore source differs in case") << file({}, {restore})
                                                   << QStringList{"INFO inventory_tx_orphan_restore | 1"} + kClosing;
    // Changing the same object is fine because file() has already serialized the previous row.
    // Only the exact lowercase spelling is accepted as a restore source.
    restore.source = QStringLiteral("restore");
    QTest::newRow("a restore from a restore") << file({}, {restore}) << kClosing;

    InventoryTransaction bare = entry("t1", T::Import, "k1");
    // entry() always adds a line, so it has to be removed to get an import with nothing in it.
    bare.lines.clear();
    QTest::newRow("import without lines or snapshots")
        << file({}, {bare}) << QStringList{"INFO inventory_tx_orphan_import | 1"} + kClosing;

    InventoryTransaction reverse = entry("t2", T::BatchDelete, "k2");
    reverse.reversesTransactionId = QStringLiteral("gone");
    QTest::newRow("reversal of a missing entry")
        << file({}, {reverse}) << QStringList{"WARN inventory_tx_invalid_reverse_chain | 1"} + kClosing;

    // The undated entry is passed over without resetting the comparison: 10 to 9 is the one step
    // backwards, and the equal 9 and 9 don't count.
    QTest::newRow("ten, invalid, nine, nine")
        << file({}, {entry("t1", T::ManualCorrection, "k1", at(10)), entry("t2", T::ManualCorrection, "k2"),
                     entry("t3", T::ManualCorrection, "k3", at(9)), entry("t4", T::ManualCorrection, "k4", at(9))})
        << QStringList{"INFO inventory_tx_ordering | 1"} + kClosing;
}

void TestDataHealthInventoryLots::findings()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inventory_lots.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    // Closing flushes the buffered bytes before the checker opens the path, and lets the same
    // QFile be reopened for reading below.
    out.close();
    DataHealthChecker checker;
    checker.checkInventoryLots(path);
    QCOMPARE(summary(checker), expected);
    for (const DataHealthResult &result : checker.results())
        QCOMPARE(result.file, path);
    // The check only reads.
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), content);
}

// Nothing is created at the path, and the single INFO must be the whole result: the closing PASS
// lines don't follow.
void TestDataHealthInventoryLots::missingFileIsANormalState()
{
    QTemporaryDir dir;
    DataHealthChecker checker;
    checker.checkInventoryLots(dir.filePath(QStringLiteral("inventory_lots.json")));
    QCOMPARE(summary(checker), QStringList{"INFO inventory_lots_legacy_absent"});
}

QTEST_GUILESS_MAIN(TestDataHealthInventoryLots)
#include "TestDataHealthInventoryLots.moc"
