/*
 * Checks that a session which has not yet read batches.json and production_log.json leaves them
 * intact, and that records committed early are added to what they hold. Each data row starts from
 * files with batches b1 and b2 and one run for each. Calling batchHistory or productionRecords is
 * enough to have the files read, whereas productionStoresLoaded only reports whether that has
 * happened. Checks on the unread state therefore have to come before the first call of either
 * getter.
 */
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/BatchHistoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/ProductionLogFile.h"
#include "support/FixtureFiles.h"
#include "support/LocalDataSafetyServices.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The id is the one value that varies and the one the tests compare.
BatchRecord batch(const QString &id)
{
    BatchRecord record;
    record.batchId = id;
    record.recipeName = QStringLiteral("Krill ") + id;
    record.batchKg = 2.5;
    return record;
}

// The run gets an id of its own made from the batch, such as run-b1 for b1.
ProductionRecord production(const QString &batchId)
{
    ProductionRecord record;
    record.batchId = batchId;
    record.productionRecordId = QStringLiteral("run-") + batchId;
    return record;
}

// Reducing the records to their ids lets one comparison cover count, order and duplicates.
QStringList batchIds(const QList<BatchRecord> &history)
{
    QStringList ids;
    for (const BatchRecord &record : history)
        ids << record.batchId;
    return ids;
}

// Takes the batch id and not the run's own id, so the result can be held against the same list as
// the batch history.
QStringList runBatchIds(const QList<ProductionRecord> &records)
{
    QStringList ids;
    for (const ProductionRecord &record : records)
        ids << record.batchId;
    return ids;
}

} // namespace

/*
 * The batch history and the production log are not read at start-up: whatever
 * happens before they are read must neither show them empty nor write them so.
 */
class TestAppSessionProductionStores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startUpLeavesBothFilesUnreadAndUnwritten();
    void changesWhileTheReadRunsKeepWhatTheFilesHeld_data();
    void changesWhileTheReadRunsKeepWhatTheFilesHeld();

private:
    // Valid only after init has made the folder.
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    std::unique_ptr<AppSession> loadedSession() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAppSessionProductionStores::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestAppSessionProductionStores::init()
{
    // A new folder for each data row: the b3 committed by one row must not be found by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(saveBatchHistoryJson(path("batches.json"), {batch(QStringLiteral("b1")), batch(QStringLiteral("b2"))}).ok);
    QVERIFY(saveProductionLogFile(path("production_log.json"),
                                  {production(QStringLiteral("b1")), production(QStringLiteral("b2"))})
                .ok);
}

// Each call makes a separate session from the files on disk, which is how a second start is played
// through.
std::unique_ptr<AppSession> TestAppSessionProductionStores::loadedSession() const
{
    auto session = std::make_unique<AppSession>();
    session->setDataDirectory(m_dir->path());
    session->loadAll();
    return session;
}

void TestAppSessionProductionStores::startUpLeavesBothFilesUnreadAndUnwritten()
{
    // The bytes are taken before a session exists, so they cannot already include something it
    // wrote.
    const QByteArray historyBytes = TestSupport::readFile(path("batches.json"));
    const QByteArray logBytes = TestSupport::readFile(path("production_log.json"));
    auto session = loadedSession();
    QVERIFY(!session->productionStoresLoaded());

    // Everything a flush before a backup and a close write: neither file is written empty.
    LocalDataSafetyServices archives({m_dir->path(), m_dir->filePath(QStringLiteral("Backups")), QString(), QString()},
                                     session->persistenceManager());
    BackupRestoreService service(*session, archives);
    // The three ways of saving run one after another on the unread stores, and the check after
    // them shows that none of them caused a read either.
    QVERIFY(service.saveEverything().ok);
    session->submitClosingSaves();
    session->flushPending();
    QVERIFY(!session->productionStoresLoaded());
    QCOMPARE(TestSupport::readFile(path("batches.json")), historyBytes);
    QCOMPARE(TestSupport::readFile(path("production_log.json")), logBytes);

    // The first reader gets what the files hold.
    QCOMPARE(batchIds(session->batchHistory()), (QStringList{"b1", "b2"}));
    QCOMPARE(runBatchIds(session->productionRecords()), (QStringList{"b1", "b2"}));
    // The getters above did the reading; no explicit load was called.
    QVERIFY(session->productionStoresLoaded());
}

void TestAppSessionProductionStores::changesWhileTheReadRunsKeepWhatTheFilesHeld_data()
{
    QTest::addColumn<bool>("readStarted");
    QTest::newRow("read under way on the writer") << true;
    QTest::newRow("no read started yet") << false;
}

void TestAppSessionProductionStores::changesWhileTheReadRunsKeepWhatTheFilesHeld()
{
    QFETCH(bool, readStarted);
    {
        // The session lives in its own block, so it is closed and has let go of the files before
        // the second one opens them.
        auto session = loadedSession();
        // The spy comes before the read can begin, so an early signal is counted too.
        QSignalSpy read(session.get(), &AppSession::productionStoresRead);
        if (readStarted)
            session->loadProductionStoresInBackground();
        // A commit as the batch service makes it: the stores as they are, one batch and run more.
        QList<BatchRecord> history = session->batchHistory();
        // The copy must already hold b1 and b2 here, even if the background read has not finished;
        // otherwise the commit would store b3 alone.
        history.append(batch(QStringLiteral("b3")));
        QList<ProductionRecord> records = session->productionRecords();
        records.append(production(QStringLiteral("b3")));
        // Both lists are handed over in one call, and an empty list is expected in return.
        QCOMPARE(session->storeProductionChanges(&history, &records), QStringList());
        // The read is announced once, and what it delivered does not replace the commit.
        QTRY_COMPARE(read.count(), 1);
        // Checked only after the signal, when a late result of the read would have had its chance
        // to push b3 out.
        QCOMPARE(batchIds(session->batchHistory()), (QStringList{"b1", "b2", "b3"}));
        QCOMPARE(runBatchIds(session->productionRecords()), (QStringList{"b1", "b2", "b3"}));
    }
    // A second start reads all three back.
    auto again = loadedSession();
    QCOMPARE(batchIds(again->batchHistory()), (QStringList{"b1", "b2", "b3"}));
    QCOMPARE(runBatchIds(again->productionRecords()), (QStringList{"b1", "b2", "b3"}));
}

QTEST_GUILESS_MAIN(TestAppSessionProductionStores)
#include "TestAppSessionProductionStores.moc"
