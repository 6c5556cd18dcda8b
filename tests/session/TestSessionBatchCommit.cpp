#include "platform/InstallDataPath.h"
#include "production/BatchCommitService.h"
#include "production/ProductionService.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "storage/BatchHistoryFile.h"
#include "storage/PersistenceManager.h"
#include "support/SessionStartNotices.h"
#include "support/CatalogSessionFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>

using namespace CatalogSessionFixture;

class TestSessionBatchCommit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commitWritesLedgerRecordsAndFiles();
    void commitDoesNotWaitForItsWrite();
    void aPlannedDrawFollowsEveryChangeOfTheStock();
    void theLotChoiceNamesTheLotsItProposes();
    void unreadableHistoryRefusesTheCommit();
    void storeOverItsReadLimitRefusesTheCommitInTheStartsWords_data();
    void storeOverItsReadLimitRefusesTheCommitInTheStartsWords();
    void failedWriteIsCompletedAtNextStart();
    void commitNothingOfWhichLandedIsWrittenWholeLater();
    void historyOfALaterCommitWhoseWriteFailedIsWrittenAtClose();
    void deletionGivesStockBack();
    void commitAfterADeleteKeepsEveryOtherRecord();
    void batchWhoseStockWasGivenBackCanBeDeleted();
    void batchTheHistoryLostIsSaidOnceTheStoresAreRead();
    void lostRecordSaidAtStart();

private:
    BatchCommitRequest request(double fishMealGrams) const;
    double quantityOf(const QString &id) const;
    /** A lot of 1,000 g of fish meal received on 1 December 2025, known by `number`. */
    InventoryLot fishmealLot(const QString &lotId, const QString &number) const;
    /** `lot` received into the session's stock as a new lot; true when it was. */
    bool receive(const InventoryLot &lot);

    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    QString m_dataDir;
};

void TestSessionBatchCommit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestSessionBatchCommit::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_dataDir = m_root->filePath(QStringLiteral("data"));
    m_session = loadedSession(m_dataDir);
    QList<InventoryItem> items;
    for (const char *id : {"fishmeal", "whey_protein"}) {
        InventoryItem item;
        item.ingredientIndex = indexOf(*m_session, QString::fromLatin1(id));
        item.ingredientId = QString::fromLatin1(id);
        item.quantity = 1000.0;
        item.costPerUnit = 0.004;
        item.unit = QStringLiteral("g");
        items.append(item);
    }
    m_session->setInventoryItems(items);
}

void TestSessionBatchCommit::cleanup()
{
    m_session.reset();
    m_root.reset();
}

BatchCommitRequest TestSessionBatchCommit::request(double fishMealGrams) const
{
    return lockedBatchRequest(*m_session, {QStringLiteral("fishmeal"), QStringLiteral("whey_protein")},
                              {fishMealGrams, 100.0}, QDateTime(QDate(2025, 12, 15), QTime(9, 0), Qt::UTC));
}

double TestSessionBatchCommit::quantityOf(const QString &id) const
{
    for (const InventoryItem &item : m_session->inventoryItems()) {
        if (item.ingredientId == id)
            return item.quantity;
    }
    return -1.0;
}

InventoryLot TestSessionBatchCommit::fishmealLot(const QString &lotId, const QString &number) const
{
    const int fishmeal = indexOf(*m_session, QStringLiteral("fishmeal"));
    InventoryLot lot;
    lot.lotId = lotId;
    lot.internalLotNumber = number;
    lot.canonicalIngredientIndex = fishmeal;
    lot.canonicalIngredientId = QStringLiteral("fishmeal");
    lot.inventoryItemId = inventoryItemIdFor(fishmeal);
    lot.unit = QStringLiteral("g");
    lot.initialQuantity = lot.remainingQuantity = 1000.0;
    lot.receivedDate = QDate(2025, 12, 1);
    return lot;
}

bool TestSessionBatchCommit::receive(const InventoryLot &lot)
{
    return m_session
        ->applyInventoryTransaction(InventoryTransactionService::makeCreateLotRequest(
            lot, lot.canonicalIngredientIndex, 0.0, QStringLiteral("user")))
        .committed();
}

void TestSessionBatchCommit::commitWritesLedgerRecordsAndFiles()
{
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    const BatchCommitResult result = service.commit(request(500.0), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(',')));
    QVERIFY(!result.successText.isEmpty());
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 500.0);

    const QList<InventoryTransaction> &ledger = m_session->inventoryLedger();
    QCOMPARE(ledger.size(), 1);
    QCOMPARE(ledger.first().transactionType, InventoryTransactionType::BatchCommit);
    QCOMPARE(ledger.first().batchId, m_session->batchHistory().first().batchId);
    QCOMPARE(m_session->batchHistory().size(), 1);
    QCOMPARE(m_session->productionRecords().size(), 1);
    QVERIFY(m_session->productionRecords().first().hasPredictionSnapshot);
    // The nutrition coverage the batch was committed with is frozen with it, on the dry-mix basis.
    const AnalyticalCoverage &coverage = m_session->productionRecords().first().frozen.analyticalCoverage;
    QVERIFY(coverage.hasCoverage);
    QCOMPARE(coverage.basis, QStringLiteral("DryMix"));
    QCOMPARE(coverage.fallbackDensity, 0.6);
    // The change is written on the writer thread; a flush waits for it.
    m_session->flushPending();
    for (const char *file : {"batches.json", "production_log.json", "inventory_lots.json"})
        QVERIFY2(QFileInfo(QDir(m_dataDir).filePath(QString::fromLatin1(file))).isFile(), file);

    const BatchCommitResult shortage = service.commit(request(900.0), BatchCommitPrompts());
    QCOMPARE(shortage.outcome, BatchCommitOutcome::InsufficientStock);
    QVERIFY(shortage.stockMessage.contains(QStringLiteral("900.00 g but only 500.00 g")));
    QCOMPARE(m_session->batchHistory().size(), 1);
}

void TestSessionBatchCommit::aPlannedDrawFollowsEveryChangeOfTheStock()
{
    // The plan of the same lines is asked several times before a commit and answered from the
    // last one while the stock is the same: every change of the stock must give a new draw.
    SessionBatchInventory inventory(*m_session);
    const int fishmeal = indexOf(*m_session, QStringLiteral("fishmeal"));
    const QList<int> lines{fishmeal};
    const QList<double> amounts{100.0};
    const auto cost = [&] { return inventory.plannedConsumption(lines, amounts).lineCosts.value(0, -1.0); };
    // 100 g at 0.004 a gram.
    QCOMPARE(cost(), 0.4);
    QCOMPARE(cost(), 0.4);

    // The item repriced: 100 g at 0.006.
    QList<InventoryItem> items = m_session->inventoryItems();
    items.first().costPerUnit = 0.006;
    m_session->setInventoryItems(items);
    QCOMPARE(cost(), 0.6);

    // A lot received at 0.01 a gram is what the batch draws on first: 100 g of it.
    InventoryLot received = fishmealLot(QStringLiteral("ilot.fm-1"), QStringLiteral("FM-1"));
    received.unitCost = 0.01;
    received.hasUnitCost = true;
    QVERIFY(receive(received));
    const BatchInventoryResult fromTheLot = inventory.plannedConsumption(lines, amounts);
    QCOMPARE(fromTheLot.lineCosts.value(0), 1.0);
    QCOMPARE(fromTheLot.lineLots.value(0), QStringList{QStringLiteral("FM-1")});

    // A second lot, first in the draw's order (neither has an expiry date, so by id): 100 g at 0.02.
    InventoryLot earlier = received;
    earlier.lotId = QStringLiteral("ilot.fm-0");
    earlier.internalLotNumber = QStringLiteral("FM-0");
    earlier.unitCost = 0.02;
    QVERIFY(receive(earlier));
    const BatchInventoryResult fromTheEarlierLot = inventory.plannedConsumption(lines, amounts);
    QCOMPARE(fromTheEarlierLot.lineCosts.value(0), 2.0);
    QCOMPARE(fromTheEarlierLot.lineLots.value(0), QStringList{QStringLiteral("FM-0")});

    // A lot of another ingredient, first by id, is never one of fish meal's.
    InventoryLot whey = earlier;
    whey.lotId = QStringLiteral("ilot.a-whey");
    whey.internalLotNumber = QStringLiteral("WP-1");
    whey.canonicalIngredientIndex = indexOf(*m_session, QStringLiteral("whey_protein"));
    whey.canonicalIngredientId = QStringLiteral("whey_protein");
    whey.inventoryItemId = inventoryItemIdFor(whey.canonicalIngredientIndex);
    QVERIFY(receive(whey));
    QCOMPARE(inventory.plannedConsumption(lines, amounts).lineLots.value(0), QStringList{QStringLiteral("FM-0")});

    // The earlier lot archived: the draw goes back to the first one.
    QVERIFY(m_session
                ->applyInventoryTransaction(InventoryTransactionService::makeArchiveLotRequest(
                    fishmeal, earlier.lotId, QStringLiteral("user")))
                .committed());
    const BatchInventoryResult afterTheArchive = inventory.plannedConsumption(lines, amounts);
    QCOMPARE(afterTheArchive.lineCosts.value(0), 1.0);
    QCOMPARE(afterTheArchive.lineLots.value(0), QStringList{QStringLiteral("FM-1")});
}

void TestSessionBatchCommit::theLotChoiceNamesTheLotsItProposes()
{
    // The proposal names each lot as the lot manager does, read from the session's lots by id.
    SessionBatchInventory inventory(*m_session);
    const int fishmeal = indexOf(*m_session, QStringLiteral("fishmeal"));
    const auto receiveDated = [&](const QString &id, const QString &number, const QDate &expiry) {
        InventoryLot lot = fishmealLot(id, number);
        lot.hasExpiryDate = expiry.isValid();
        lot.expiryDate = expiry;
        return receive(lot);
    };
    QVERIFY(receiveDated(QStringLiteral("ilot.b"), QStringLiteral("FM-B"), QDate(2027, 6, 1)));
    QVERIFY(receiveDated(QStringLiteral("ilot.a"), QStringLiteral("FM-A"), QDate()));
    // 1,500 g: the lot expiring first whole, then 500 g of the one without a date.
    const QList<BatchLotSelection::Row> rows = BatchLotSelection::suggest(
        inventory, {fishmeal}, {1500.0}, {QStringLiteral("Fish meal")}, LotRotation::Fefo, QDate(2026, 1, 10));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).lotText, QStringLiteral("FM-B"));
    QCOMPARE(rows.at(0).expiryDate, QDate(2027, 6, 1));
    QCOMPARE(rows.at(0).usage.quantityUsed, 1000.0);
    QCOMPARE(rows.at(1).lotText, QStringLiteral("FM-A"));
    QVERIFY(!rows.at(1).expiryDate.isValid());
    QCOMPARE(rows.at(1).usage.quantityUsed, 500.0);
}

void TestSessionBatchCommit::commitDoesNotWaitForItsWrite()
{
    // The writer is held at the commit's first step: a window that waited for the write
    // would hang here, however long the history it rewrites.
    QSemaphore writerMayGoOn;
    m_session->persistenceManager()->setChangeStepHook([&writerMayGoOn](int step, const QString &) {
        if (step == 0)
            (void)writerMayGoOn.tryAcquire(1, 10000);
    });
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    QSignalSpy written(m_session->persistenceManager(), &PersistenceManager::batchChangeWritten);
    const BatchCommitResult result = service.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY(m_session->persistenceManager()->hasWritesInFlight());
    QVERIFY(written.isEmpty());

    // A stock edit while the change is being written is held, and lands after it.
    QList<InventoryItem> items = m_session->inventoryItems();
    for (InventoryItem &item : items) {
        if (item.ingredientId == QLatin1String("whey_protein"))
            item.quantity = 750.0;
    }
    m_session->setInventoryItems(items);
    writerMayGoOn.release();
    m_session->flushPending();
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().at(2).toStringList(), QStringList());
    QVERIFY(!QFileInfo::exists(QDir(m_dataDir).filePath(QStringLiteral("inventory_change.journal"))));

    m_session.reset();
    m_session = loadedSession(m_dataDir);
    QCOMPARE(m_session->batchHistory().size(), 1);
    QCOMPARE(m_session->productionRecords().size(), 1);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 800.0);
    QCOMPARE(quantityOf(QStringLiteral("whey_protein")), 750.0);
}

void TestSessionBatchCommit::unreadableHistoryRefusesTheCommit()
{
    // A folder where the file should be: the history cannot be read, so no write may replace it.
    QVERIFY(QDir(m_dataDir).mkpath(QStringLiteral("batches.json")));
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    const BatchCommitResult result = service.commit(request(200.0), BatchCommitPrompts());
    // Stock taken for a batch that cannot be recorded would be stock lost without a trace.
    QCOMPARE(result.outcome, BatchCommitOutcome::Refused);
    QVERIFY(result.refusal.contains(QStringLiteral("batch history")));
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);
    QVERIFY(m_session->inventoryLedger().isEmpty());
    QVERIFY(m_session->productionRecords().isEmpty());
}

void TestSessionBatchCommit::storeOverItsReadLimitRefusesTheCommitInTheStartsWords_data()
{
    // Each file one byte over its read limit, the limit written by its value: a sparse
    // file of that size costs no disk and is refused before it is read.
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("limit");
    // A confirmed change of the stock (Apply Price) writes the lot file with it.
    QTest::addColumn<bool>("stockChangeRefused");
    QTest::addRow("batch history") << QStringLiteral("batches.json") << qint64(256) * 1024 * 1024 + 1
                                   << QStringLiteral("256.00 MiB") << false;
    QTest::addRow("lot file") << QStringLiteral("inventory_lots.json") << qint64(1024) * 1024 * 1024 + 1
                              << QStringLiteral("1.00 GiB") << true;
    QTest::addRow("production log") << QStringLiteral("production_log.json") << qint64(512) * 1024 * 1024 + 1
                                    << QStringLiteral("512.00 MiB") << false;
}

void TestSessionBatchCommit::storeOverItsReadLimitRefusesTheCommitInTheStartsWords()
{
    // A store over its read limit is whole, only large: the commit is refused as the start
    // said it, and the way out keeps the file. Told to remove it, a user would lose years.
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(QString, limit);
    QFETCH(bool, stockChangeRefused);
    m_session.reset();
    const QString path = QDir(m_dataDir).filePath(file);
    {
        QFile large(path);
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(large.resize(size));
    }
    m_session = loadedSession(m_dataDir);
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    const BatchCommitResult result = service.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Refused);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);

    QStringList refusals{result.refusal};
    m_session->beginConfirmedChange();
    QList<InventoryItem> items = m_session->inventoryItems();
    items.first().costPerUnit = 0.005;
    m_session->setInventoryItems(items);
    const OperationStatus applied = m_session->writeConfirmedChange(QStringLiteral("Apply Price"));
    QCOMPARE(applied.ok, !stockChangeRefused);
    if (stockChangeRefused)
        refusals << applied.message;
    for (const QString &said : std::as_const(refusals)) {
        for (const QString &words : {QDir::toNativeSeparators(path) + QStringLiteral(" is larger than ") + limit,
                                     QStringLiteral("was not read"), QStringLiteral("Nothing is saved over it"),
                                     QStringLiteral("make a copy of the data folder")})
            QVERIFY2(said.contains(words), qPrintable(words + QStringLiteral(" not in: ") + said));
        for (const char *word : {"remove", "damaged", "delete", "repair"})
            QVERIFY2(!said.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(said));
    }
    m_session->flushPending();
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestSessionBatchCommit::failedWriteIsCompletedAtNextStart()
{
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    // The log becomes unwritable once the commit has begun writing: its write fails, the others land.
    const QString dataDir = m_dataDir;
    m_session->persistenceManager()->setChangeStepHook([dataDir](int step, const QString &) {
        if (step == 0) {
            QFile::remove(QDir(dataDir).filePath(QStringLiteral("production_log.json")));
            QDir(dataDir).mkpath(QStringLiteral("production_log.json"));
        }
    });
    QSignalSpy written(m_session->persistenceManager(), &PersistenceManager::batchChangeWritten);
    const BatchCommitResult result = service.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    // Handed to the writer thread: what it could not write is said when the write ends.
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(',')));
    m_session->flushPending();
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().at(0).toString(), result.batchId);
    QCOMPARE(written.first().at(2).toStringList(), QStringList{QStringLiteral("production_log.json")});
    QVERIFY(QFileInfo::exists(QDir(m_dataDir).filePath(QStringLiteral("inventory_change.journal"))));
    m_session.reset();

    // With the obstacle gone, the next start writes what the commit still owed and says so.
    QVERIFY(QDir(m_dataDir).rmdir(QStringLiteral("production_log.json")));
    m_session = loadedSession(m_dataDir);
    QCOMPARE(m_session->productionRecords().size(), 1);
    QCOMPARE(m_session->productionRecords().first().batchId, result.batchId);
    QCOMPARE(m_session->batchHistory().size(), 1);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 800.0);
    QVERIFY(!QFileInfo::exists(QDir(m_dataDir).filePath(QStringLiteral("inventory_change.journal"))));
    const auto completed = std::find_if(m_session->loadNotices().cbegin(), m_session->loadNotices().cend(),
                                        [&result](const SessionNotice &notice) {
                                            return notice.text.contains(result.batchId);
                                        });
    QVERIFY2(completed != m_session->loadNotices().cend(), "no notice names the completed batch");
}

void TestSessionBatchCommit::commitNothingOfWhichLandedIsWrittenWholeLater()
{
    // The journal cannot be written (a full disk): nothing of the commit lands.
    const QString journal = QDir(m_dataDir).filePath(QStringLiteral("inventory_change.journal"));
    bool diskFull = true;
    m_session->persistenceManager()->setChangeStepHook([&journal, &diskFull](int step, const QString &) {
        if (step == 0 && diskFull)
            QDir().mkpath(journal);
    });
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    QSignalSpy written(m_session->persistenceManager(), &PersistenceManager::batchChangeWritten);
    const BatchCommitResult result = service.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    m_session->persistenceManager()->waitForPendingWrites();
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().at(2).toStringList().size(), 4);

    // Room again: the next save of the stock writes the whole commit, not the deduction alone.
    diskFull = false;
    QVERIFY(QDir(journal).removeRecursively());
    m_session->flushPending();
    m_session.reset();
    m_session = loadedSession(m_dataDir);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 800.0);
    QCOMPARE(m_session->batchHistory().size(), 1);
    QCOMPARE(m_session->productionRecords().size(), 1);
    QCOMPARE(m_session->productionRecords().first().batchId, result.batchId);
}

void TestSessionBatchCommit::historyOfALaterCommitWhoseWriteFailedIsWrittenAtClose()
{
    // The writer is held in the first commit's write while a second commit is made; the second
    // one's history write fails, as on a full disk. The first write landing must not clear the
    // closing save's mark: the history it wrote lacks the second batch.
    const QString history = QDir(m_dataDir).filePath(QStringLiteral("batches.json"));
    QSemaphore writerMayGoOn;
    std::atomic<int> changes{0};
    m_session->persistenceManager()->setChangeStepHook([&](int step, const QString &) {
        if (step == 0 && ++changes == 1)
            (void)writerMayGoOn.tryAcquire(1, 10000);
        // Step 1: the second change's journal is written, its files are not.
        if (step == 1 && changes == 2) {
            QFile::remove(history);
            QDir().mkpath(history);
        }
    });
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    QSignalSpy written(m_session->persistenceManager(), &PersistenceManager::batchChangeWritten);
    const BatchCommitResult first = service.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(first.outcome, BatchCommitOutcome::Committed);
    const BatchCommitResult second = service.commit(request(300.0), BatchCommitPrompts());
    QCOMPARE(second.outcome, BatchCommitOutcome::Committed);
    writerMayGoOn.release();
    m_session->flushPending();
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.at(0).at(2).toStringList(), QStringList());
    QVERIFY2(written.at(1).at(2).toStringList().contains(QStringLiteral("batches.json")),
             qPrintable(written.at(1).at(2).toStringList().join(QLatin1Char(','))));
    QVERIFY(m_session->hasUnwrittenChanges(AppSession::ClosingStore::BatchHistory));

    // The obstacle gone, the window closes: its save writes the history with both batches.
    QVERIFY(QDir(history).removeRecursively());
    m_session->submitClosingSaves();
    m_session->persistenceManager()->waitForPendingWrites();
    QVERIFY2(m_session->takeClosingSaveFailures().isEmpty(), "a closing save failed");
    QList<BatchRecord> onDisk;
    QVERIFY(loadBatchHistoryJson(history, onDisk).ok);
    QStringList ids;
    for (const BatchRecord &record : std::as_const(onDisk))
        ids << record.batchId;
    QCOMPARE(ids, (QStringList{first.batchId, second.batchId}));
}

void TestSessionBatchCommit::deletionGivesStockBack()
{
    SessionBatchInventory inventory(*m_session);
    BatchCommitService commits(inventory, *m_session);
    const BatchCommitResult committed = commits.commit(request(300.0), BatchCommitPrompts());
    QCOMPARE(committed.outcome, BatchCommitOutcome::Committed);

    ProductionService service(inventory, *m_session);
    const ProductionActionResult deleted = service.deleteBatch(committed.batchId);
    QVERIFY(deleted.ok);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);
    QVERIFY(m_session->batchHistory().isEmpty());
    QCOMPARE(m_session->productionRecords().size(), 1);
    QVERIFY(!inventory.hasActiveBatchCommit(committed.batchId));

    const ProductionActionResult again = service.deleteBatch(committed.batchId);
    QVERIFY(!again.ok);
    QCOMPARE(again.message, QStringLiteral("No BatchCommit transaction found for this batch."));
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);
}

void TestSessionBatchCommit::commitAfterADeleteKeepsEveryOtherRecord()
{
    // The commit takes the history and the log over from the session to append to them: a
    // delete between commits, and the second start, must see every record the changes left.
    SessionBatchInventory inventory(*m_session);
    BatchCommitService commits(inventory, *m_session);
    const BatchCommitResult first = commits.commit(request(100.0), BatchCommitPrompts());
    const BatchCommitResult second = commits.commit(request(150.0), BatchCommitPrompts());
    QCOMPARE(first.outcome, BatchCommitOutcome::Committed);
    QCOMPARE(second.outcome, BatchCommitOutcome::Committed);
    ProductionService service(inventory, *m_session);
    QVERIFY(service.deleteBatch(first.batchId).ok);
    const BatchCommitResult third = commits.commit(request(200.0), BatchCommitPrompts());
    QCOMPARE(third.outcome, BatchCommitOutcome::Committed);
    // A shortage after it leaves both stores as they were.
    QCOMPARE(commits.commit(request(900.0), BatchCommitPrompts()).outcome, BatchCommitOutcome::InsufficientStock);
    const auto batchIds = [this] {
        QStringList ids;
        for (const BatchRecord &batch : m_session->batchHistory())
            ids << batch.batchId;
        return ids;
    };
    const auto runIds = [this] {
        QStringList ids;
        for (const ProductionRecord &run : m_session->productionRecords())
            ids << run.batchId;
        return ids;
    };
    QCOMPARE(batchIds(), (QStringList{second.batchId, third.batchId}));
    QCOMPARE(runIds(), (QStringList{first.batchId, second.batchId, third.batchId}));
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 650.0);
    m_session->flushPending();

    m_session.reset();
    m_session = loadedSession(m_dataDir);
    QCOMPARE(batchIds(), (QStringList{second.batchId, third.batchId}));
    QCOMPARE(runIds(), (QStringList{first.batchId, second.batchId, third.batchId}));
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 650.0);
}

void TestSessionBatchCommit::batchTheHistoryLostIsSaidOnceTheStoresAreRead()
{
    // A batch history put back from before the batch: its stock deduction is in the ledger.
    SessionBatchInventory inventory(*m_session);
    BatchCommitService commits(inventory, *m_session);
    const BatchCommitResult committed = commits.commit(request(300.0), BatchCommitPrompts());
    QCOMPARE(committed.outcome, BatchCommitOutcome::Committed);
    m_session->flushPending();
    m_session.reset();
    QVERIFY(saveBatchHistoryJson(m_dataDir + QStringLiteral("/batches.json"), {}).ok);

    m_session = loadedSession(m_dataDir);
    QList<SessionNotice> notices;
    connect(m_session.get(), &AppSession::noticeRaised, this, [&notices](const SessionNotice &n) { notices << n; });
    QSignalSpy read(m_session.get(), &AppSession::productionStoresRead);
    m_session->loadProductionStoresInBackground();
    QTRY_COMPARE(read.count(), 1);
    const auto said = [&notices, &committed] {
        return std::any_of(notices.cbegin(), notices.cend(), [&committed](const SessionNotice &notice) {
            return notice.title == QStringLiteral("Batches and stock disagree")
                   && notice.text.contains(committed.batchId)
                   && notice.text.contains(QStringLiteral("missing from the batch history"));
        });
    };
    QTRY_VERIFY2(said(), qPrintable(notices.isEmpty() ? QStringLiteral("no notice") : notices.last().text));
}

void TestSessionBatchCommit::batchWhoseStockWasGivenBackCanBeDeleted()
{
    // What a delete written as two saves left when it stopped between them: the stock
    // given back (a BatchDelete in the ledger), the batch still listed in batches.json.
    SessionBatchInventory inventory(*m_session);
    BatchCommitService commits(inventory, *m_session);
    const BatchCommitResult committed = commits.commit(request(300.0), BatchCommitPrompts());
    QCOMPARE(committed.outcome, BatchCommitOutcome::Committed);
    QVERIFY(m_session->reverseBatchCommit(committed.batchId).ok);
    m_session->flushPending();
    m_session.reset();
    m_session = loadedSession(m_dataDir);
    QCOMPARE(m_session->batchHistory().size(), 1);
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);

    SessionBatchInventory restarted(*m_session);
    ProductionService service(restarted, *m_session);
    const ProductionActionResult deleted = service.deleteBatch(committed.batchId);
    QVERIFY2(deleted.ok, qPrintable(deleted.message));
    QVERIFY2(deleted.successText.contains(QStringLiteral("already been given back")), qPrintable(deleted.successText));
    // Nothing is given back a second time.
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);
    QVERIFY(m_session->batchHistory().isEmpty());
    QCOMPARE(m_session->productionRecords().size(), 1);

    m_session.reset();
    m_session = loadedSession(m_dataDir);
    QVERIFY(m_session->batchHistory().isEmpty());
    QCOMPARE(quantityOf(QStringLiteral("fishmeal")), 1000.0);
    const QList<SessionNotice> notices = TestSupport::startNotices(*m_session);
    const bool disagreement = std::any_of(notices.cbegin(), notices.cend(), [&committed](const SessionNotice &notice) {
        return notice.text.contains(committed.batchId);
    });
    QVERIFY2(!disagreement, "the start still names the deleted batch");
}

void TestSessionBatchCommit::lostRecordSaidAtStart()
{
    SessionBatchInventory inventory(*m_session);
    BatchCommitService service(inventory, *m_session);
    const BatchCommitResult committed = service.commit(request(300.0), BatchCommitPrompts());
    QCOMPARE(committed.outcome, BatchCommitOutcome::Committed);
    m_session.reset();

    // The log replaced by one from before the batch (a file copied back by hand).
    QVERIFY(QFile::remove(QDir(m_dataDir).filePath(QStringLiteral("production_log.json"))));
    m_session = loadedSession(m_dataDir);
    QStringList notices;
    connect(m_session.get(), &AppSession::noticeRaised, this,
            [&notices](const SessionNotice &notice) { notices << notice.text; });
    QVERIFY(m_session->productionRecords().isEmpty());
    // Named with the batch and what it lacks.
    QTRY_VERIFY2(std::any_of(notices.cbegin(), notices.cend(),
                             [&committed](const QString &text) {
                                 return text.contains(committed.batchId) && text.contains(QStringLiteral("production record"));
                             }),
                 qPrintable(notices.join(QLatin1Char('|'))));
}

QTEST_GUILESS_MAIN(TestSessionBatchCommit)
#include "TestSessionBatchCommit.moc"
