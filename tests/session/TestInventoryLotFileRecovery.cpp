/*
 * Checks that the lot store of an AppSession survives a restart, a damaged file and a failed
 * write. start() loads a new session from the test's temporary folder, so a second call on that
 * folder acts as a restart, and flushPending must have put changes on disk before it. The damage
 * tests overwrite inventory_lots.json while no session is open, then look at the recovered lots,
 * the notices and the copy set aside. The write test blocks a save, expects saveFailed and an
 * untouched file, then removes the obstacle and flushes again.
 */
#include "inventory/InventoryLotStoreJson.h"
#include "platform/DataFileRecovery.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureFiles.h"
#include "support/InventoryBuilders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using TestSupport::readFile;
using TestSupport::TemporaryDataFolder;
using TestSupport::writeFile;

namespace {

// Filters by title prefix, so notices about other files do not disturb the counts. Both "Inventory
// lots recovered" and "Inventory lots not recovered" match.
QList<SessionNotice> lotNotices(const AppSession &session)
{
    QList<SessionNotice> notices;
    for (const SessionNotice &notice : session.loadNotices()) {
        if (notice.title.startsWith(QLatin1String("Inventory lots")))
            notices << notice;
    }
    return notices;
}

QStringList asideCopies(const QString &dataDir)
{
    return QDir(dataDir).entryList({QStringLiteral("inventory_lots.json.corrupted*")}, QDir::Files);
}

} // namespace

class TestInventoryLotFileRecovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storeAndLedgerSurviveARestart();
    void damagedFileIsReplacedByTheNewestCopy();
    void damagedFileWithoutCopyIsMovedAsideOnce();
    void failedWriteIsReportedAndKeepsTheOldFile_data();
    void failedWriteIsReportedAndKeepsTheOldFile();

private:
    std::unique_ptr<AppSession> start();
    QString lotFile() const { return m_dir->filePath(QStringLiteral("inventory_lots.json")); }
    // Made anew by init() for each test row. The sessions are locals of the test functions, so
    // they are gone before cleanup() removes the folder under them.
    std::unique_ptr<TemporaryDataFolder> m_dir;
};

void TestInventoryLotFileRecovery::initTestCase()
{
    // Sends the standard paths to Qt's test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestLotFileRecovery"));
    QCoreApplication::setApplicationName(QStringLiteral("TestInventoryLotFileRecovery"));
}

void TestInventoryLotFileRecovery::init()
{
    m_dir = std::make_unique<TemporaryDataFolder>();
    QVERIFY(m_dir->isValid());
}

void TestInventoryLotFileRecovery::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<AppSession> TestInventoryLotFileRecovery::start()
{
    auto session = std::make_unique<AppSession>();
    // Must come before loadAll(), which reads from this folder.
    session->setDataDirectory(m_dir->path());
    session->loadAll();
    return session;
}

void TestInventoryLotFileRecovery::storeAndLedgerSurviveARestart()
{
    {
        auto session = start();
        // Starts from the captured state and replaces two parts of it, so the rest is applied back
        // as it was.
        InventoryTransactionContext context = session->captureTransactionContext();
        context.lotStore.lots = {stockLot(QStringLiteral("ilot.keep"), 3, 25)};
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("itx.keep");
        context.ledger = {entry};
        session->applyTransactionContext(context);
        session->flushPending();
    }
    auto again = start();
    QCOMPARE(again->inventoryLotStore().lots.size(), 1);
    QCOMPARE(again->inventoryLotStore().lots[0].lotId, QStringLiteral("ilot.keep"));
    QCOMPARE(again->inventoryLedger().size(), 1);
    QCOMPARE(again->inventoryLedger()[0].transactionId, QStringLiteral("itx.keep"));
    QVERIFY(lotNotices(*again).isEmpty());
}

void TestInventoryLotFileRecovery::damagedFileIsReplacedByTheNewestCopy()
{
    {
        auto session = start();
        InventoryLotStore store;
        store.lots = {stockLot(QStringLiteral("ilot.first"), 3, 25)};
        session->setLotStore(store);
        session->flushPending();
        // The two flushes write different contents, one lot and then two, so recovery from the
        // older copy would show up as a single lot.
        store.lots << stockLot(QStringLiteral("ilot.second"), 3, 5);
        session->setLotStore(store);
        session->flushPending();
    }
    const QByteArray damaged = "{\"lots\":[{\"lotId\":";
    QVERIFY(writeFile(lotFile(), damaged));

    auto session = start();
    // The newest rolling copy is the last file written: both lots come back.
    QCOMPARE(session->inventoryLotStore().lots.size(), 2);
    const QList<SessionNotice> notices = lotNotices(*session);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].title, QStringLiteral("Inventory lots recovered"));
    const QStringList aside = asideCopies(m_dir->path());
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(m_dir->filePath(aside[0])), damaged);
}

void TestInventoryLotFileRecovery::damagedFileWithoutCopyIsMovedAsideOnce()
{
    // No session has saved in this folder yet, so there is no rolling copy to recover from.
    const QByteArray damaged = "[1, 2";
    QVERIFY(writeFile(lotFile(), damaged));
    {
        auto session = start();
        QVERIFY(session->inventoryLotStore().lots.isEmpty());
        const QList<SessionNotice> notices = lotNotices(*session);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Inventory lots not recovered"));
        // The window shows the notice and acknowledges it.
        acknowledgeDataFileNotice(notices[0].noticeFile);
        // Saves work afterwards.
        InventoryLotStore store;
        store.lots = {stockLot(QStringLiteral("ilot.new"), 1, 2)};
        session->setLotStore(store);
        session->flushPending();
    }
    auto second = start();
    QVERIFY(lotNotices(*second).isEmpty());
    QCOMPARE(second->inventoryLotStore().lots.size(), 1);
    const QStringList aside = asideCopies(m_dir->path());
    // Still one copy: the second start read the newly saved file and set nothing more aside.
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(m_dir->filePath(aside[0])), damaged);
}

void TestInventoryLotFileRecovery::failedWriteIsReportedAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addRow("read-only folder") << "read-only";
    QTest::addRow("full disk") << "full disk";
}

void TestInventoryLotFileRecovery::failedWriteIsReportedAndKeepsTheOldFile()
{
    QFETCH(QString, blocker);
    auto session = start();
    InventoryLotStore store;
    store.lots = {stockLot(QStringLiteral("ilot.old"), 3, 25)};
    session->setLotStore(store);
    session->flushPending();
    const QByteArray before = readFile(lotFile());
    QVERIFY(before.contains("ilot.old"));

    // Created after the first good save, so it records failures of the blocked write and later.
    QSignalSpy failures(session.get(), &AppSession::saveFailed);
    store.lots = {stockLot(QStringLiteral("ilot.new"), 3, 2500)};
    // Makes the new file far larger than the old one, which the full-disk row needs: its limit is
    // the old file's size, and a small file could still fit.
    for (int i = 0; i < 200; ++i)
        store.lots << stockLot(QStringLiteral("ilot.bulk%1").arg(i), 3, 1);
    if (blocker == QLatin1String("read-only")) {
        QFile::Permissions writable = QFile(m_dir->path()).permissions();
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        // Root can write despite the permissions, so nothing would fail and the row has to be
        // skipped.
        const bool rootIgnoresPermissions = QFileInfo(m_dir->path()).isWritable();
        if (!rootIgnoresPermissions) {
            session->setLotStore(store);
            session->flushPending();
        }
        // Restored before the skip and the checks below, since either may leave the function and
        // the folder could then not be cleaned up.
        QVERIFY(QFile::setPermissions(m_dir->path(), writable));
        if (rootIgnoresPermissions)
            QSKIP("Folder permissions do not bind this process (root); the full-disk row covers the failure.");
    } else {
        // Declared inside this block so that it ends here, before the closing flush that has to
        // succeed.
        TestSupport::FileSizeLimit limit(quint64(before.size()));
        if (!limit.active())
            QSKIP("The file size limit could not be set.");
        session->setLotStore(store);
        session->flushPending();
    }
    QVERIFY(failures.count() >= 1);
    // The signal carries the file's path first and the reason second.
    QCOMPARE(failures.constFirst().at(0).toString(), lotFile());
    QVERIFY(!failures.constFirst().at(1).toString().isEmpty());
    QCOMPARE(readFile(lotFile()), before);

    // The obstacle gone, the closing flush writes what the failed write did not.
    const int failed = int(failures.count());
    // The store is not set again, so this flush succeeds in writing the new lots only if the
    // failed save left them pending.
    session->flushPending();
    QCOMPARE(failures.count(), failed);
    const QByteArray after = readFile(lotFile());
    QVERIFY2(after.contains("ilot.new") && !after.contains("ilot.old"), after.left(200).constData());
}

QTEST_MAIN(TestInventoryLotFileRecovery)
#include "TestInventoryLotFileRecovery.moc"
