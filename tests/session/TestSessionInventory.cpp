/*
 * Drives stock changes through an AppSession and checks that the item quantities, ledger, revision
 * and change signals move together, or not at all when nothing is committed. Each test seeds a
 * fresh session on its own temporary folder, so no test depends on what another left behind. Qt
 * Test runs initTestCase first and feeds the write-back test one row at a time from its _data
 * function.
 */
#include "session/AppSession.h"
#include "support/InventoryBuilders.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSessionInventory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void transactionsWriteBackOnlyWhenCommitted_data();
    void transactionsWriteBackOnlyWhenCommitted();
    void reversalGoesThroughTheSession();
    void pendingRestoreIsRecordedOnce();
};

void TestSessionInventory::initTestCase()
{
    // Test mode points the standard writable locations at separate test folders, away from the
    // user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestSessionInventory"));
    QCoreApplication::setApplicationName(QStringLiteral("TestSessionInventory"));
}

void TestSessionInventory::transactionsWriteBackOnlyWhenCommitted_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("metadataOnly");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<double>("left");
    // Every row starts from 100 in stock: taking 30 leaves 70, taking 130 is more than there is
    // and leaves 100, and a metadata-only request for 30 deducts nothing and does not count as
    // committed.
    QTest::addRow("committed") << 30.0 << false << true << 70.0;
    QTest::addRow("refused") << 130.0 << false << false << 100.0;
    QTest::addRow("metadata only") << 30.0 << true << false << 100.0;
}

void TestSessionInventory::transactionsWriteBackOnlyWhenCommitted()
{
    QFETCH(double, amount);
    QFETCH(bool, metadataOnly);
    QFETCH(bool, committed);
    QFETCH(double, left);
    // Declared before the session so that it is destroyed after it: the folder outlives its user.
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.setInventoryItems({stockItem(1, 100)});
    // The spies and the revision are taken after seeding, so only the transaction itself is
    // measured.
    QSignalSpy items(&session, &AppSession::inventoryChanged);
    QSignalSpy lots(&session, &AppSession::lotStoreChanged);
    const quint64 revision = session.inventoryRevision();
    InventoryTransactionRequest request = InventoryTransactionService::makeBatchCommitRequest("B1", {1}, {amount}, {});
    request.metadataOnly = metadataOnly;
    const InventoryTransactionResult result = session.applyInventoryTransaction(request);
    QCOMPARE(result.committed(), committed);
    QCOMPARE(session.inventoryItems()[0].quantity, left);
    QCOMPARE(session.inventoryLedger().size(), committed ? 1 : 0);
    QCOMPARE(items.count(), committed ? 1 : 0);
    QCOMPARE(lots.count(), committed ? 1 : 0);
    // Only growth is required, not a step of exactly one.
    QCOMPARE(session.inventoryRevision() > revision, committed);
    QCOMPARE(session.inventoryRows().isEmpty(), session.catalog().isEmpty());
}

void TestSessionInventory::reversalGoesThroughTheSession()
{
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.setInventoryItems({stockItem(1, 100)});
    const InventoryTransactionResult commit =
        session.applyInventoryTransaction(InventoryTransactionService::makeBatchCommitRequest("B1", {1}, {30.0}, {}));
    // A failed check returns here, so the reversal never runs on the id of a transaction that did
    // not commit.
    QVERIFY(commit.committed());
    const InventoryTransactionResult reversal =
        session.reverseInventoryTransaction(commit.transaction.transactionId, QStringLiteral("user"));
    QVERIFY2(reversal.committed(), qPrintable(reversal.message));
    QCOMPARE(session.inventoryItems()[0].quantity, 100.0);
    // The reversal adds its own entry (100 - 30 + 30 = 100 in stock, two entries); the original
    // stays first and is marked reversed.
    QCOMPARE(session.inventoryLedger().size(), 2);
    QVERIFY(session.inventoryLedger()[0].reversed);
    // A second reversal of the same id is refused, although the entry is still in the ledger.
    QCOMPARE(session.reverseInventoryTransaction(commit.transaction.transactionId, "user").message,
             QStringLiteral("Original transaction not found."));
}

void TestSessionInventory::pendingRestoreIsRecordedOnce()
{
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    session.setInventoryItems({stockItem(1, 100), stockItem(2, 5)});
    QVERIFY(session.recordPendingRestore(1700000000));
    // The flag survived a start: the same restore is not recorded again.
    QVERIFY(!session.recordPendingRestore(1700000000));
    QCOMPARE(session.inventoryLedger().size(), 1);
    QCOMPARE(session.inventoryLedger()[0].transactionType, InventoryTransactionType::Restore);
    // Recording a restore adds a ledger entry but leaves the quantities alone.
    QCOMPARE(session.inventoryItems()[0].quantity, 100.0);
    // A later restore leaves a newer flag: recorded too.
    QVERIFY(session.recordPendingRestore(1700003600));
    QCOMPARE(session.inventoryLedger().size(), 2);
}

QTEST_MAIN(TestSessionInventory)
#include "TestSessionInventory.moc"
