#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "catalog/IngredientUserMetaController.h"
#include "inventory/InventoryRecords.h"
#include "platform/AppDataPaths.h"
#include "reference/ReferenceProfileLibrary.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PendingRestoreMarker.h"
#include "storage/PersistenceManager.h"
#include "support/FixtureFiles.h"
#include "support/LocalDataSafetyServices.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

/** Every file of the data folder with its bytes, the restore marker and rolling copies left out. */
QMap<QString, QByteArray> dataFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("backup/")) || relative == QLatin1String("pending_inventory_restore.flag"))
            continue;
        files.insert(relative, TestSupport::readFile(path));
    }
    return files;
}

/** The files of `expected` whose bytes differ in `now` (or are gone). */
QStringList differing(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &expected)
{
    QStringList names;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (now.value(it.key(), QByteArrayLiteral("<absent>")) != it.value())
            names << it.key();
    }
    return names;
}

/** Runs the service's backup and waits for it; the job runs on the session's writer thread. */
OperationStatus backUp(BackupRestoreService &service, const QString &archive)
{
    std::optional<OperationStatus> outcome;
    service.startBackup(archive, nullptr, [&outcome](const OperationStatus &status) { outcome = status; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000))
        return OperationStatus::failure(QStringLiteral("timeout"), QStringLiteral("the backup did not end"));
    return *outcome;
}

/** Dates the file at `path` a year back: a write after this gives it the time of that write. */
bool dateBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTimeUtc().addYears(-1), QFileDevice::FileModificationTime);
}

/** Whether the file at `path` was written since `dateBack`. */
bool writtenSinceDatedBack(const QString &path)
{
    return QFileInfo(path).lastModified().toUTC() > QDateTime::currentDateTimeUtc().addDays(-1);
}

/** A session loaded over an empty data folder, and the data-safety service over it. */
struct ServiceOverNewFolder
{
    QTemporaryDir root;
    QString dataFolder = root.filePath(QStringLiteral("data"));
    AppSession session;
    std::unique_ptr<LocalDataSafetyServices> archives;
    std::unique_ptr<BackupRestoreService> service;

    ServiceOverNewFolder()
    {
        QDir().mkpath(dataFolder);
        session.setDataDirectory(dataFolder);
        session.loadAll();
        archives = std::make_unique<LocalDataSafetyServices>(
            BackupContext{dataFolder, root.filePath(QStringLiteral("Backups")), QString(), QString()},
            session.persistenceManager());
        service = std::make_unique<BackupRestoreService>(session, *archives);
    }
};

/** Runs the service's restore and waits for it. */
OperationStatus restoreFrom(BackupRestoreService &service, const QString &archive, RestoreResult &result)
{
    std::optional<OperationStatus> outcome;
    service.startRestore(archive, nullptr, [&](const OperationStatus &status, const RestoreResult &restored) {
        outcome = status;
        result = restored;
    });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000))
        return OperationStatus::failure(QStringLiteral("timeout"), QStringLiteral("the restore did not end"));
    return *outcome;
}

} // namespace

/* A restore in a running session: what the session still holds must never land on the restored files. */
class TestBackupRestoreService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void restoredFilesSurviveTheClosePath();
    void failedRestoreLeavesWritesOpen();
    void flushBeforeABackupWritesOnlyUnsavedStores();
};

void TestBackupRestoreService::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestBackupRestoreService::restoredFilesSurviveTheClosePath()
{
    QTemporaryDir root;
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(dataFolder));
    const QString archive = root.filePath(QStringLiteral("backup.zip"));
    QMap<QString, QByteArray> backedUp;
    QMap<QString, QByteArray> afterRestore;
    {
        auto session = std::make_unique<AppSession>();
        session->setDataDirectory(dataFolder);
        session->loadAll();
        AppSettings settings = session->settings();
        settings.theme = QStringLiteral("light");
        session->setSettings(settings);
        session->setBatchHistory({BatchRecord()});
        LocalDataSafetyServices archives({dataFolder, root.filePath(QStringLiteral("Backups")), QString(), QString()},
                                         session->persistenceManager());
        BackupRestoreService service(*session, archives);
        QVERIFY(service.saveEverything().ok);
        QVERIFY(backUp(service, archive).ok);
        backedUp = dataFiles(dataFolder);
        QVERIFY(backedUp.contains(QStringLiteral("settings.json")));

        // Edits after the backup, some still waiting on their autosave timers.
        settings.theme = QStringLiteral("qvn_gold");
        session->setSettings(settings);
        session->setBatchHistory({BatchRecord(), BatchRecord()});
        session->setRecipeFamilies({});
        QVERIFY(service.saveEverything().ok);
        QVERIFY(dataFiles(dataFolder) != backedUp);
        settings.theme = QStringLiteral("dark");
        session->setSettings(settings);

        RestoreResult result;
        const OperationStatus restored = restoreFrom(service, archive, result);
        QVERIFY2(restored.ok, qPrintable(restored.message));
        QVERIFY(session->writesSealed());
        // Files the backup recorded as missing stay as they are; every other file is the backup's.
        QCOMPARE(differing(dataFiles(dataFolder), backedUp).join(','), QString());
        afterRestore = dataFiles(dataFolder);
        // The marker that has the next start record the restore came with the files, naming the backup.
        const std::optional<PendingRestoreMarker> marker =
            readPendingRestoreMarker(dataFolder + QStringLiteral("/pending_inventory_restore.flag"));
        QVERIFY(marker.has_value());
        QVERIFY(!marker->announced);
        QCOMPARE(marker->archiveName, QStringLiteral("backup.zip"));

        // The close path: everything a window would still try to write.
        session->flushPending();
        session->submitClosingSaves();
        session->persistenceManager()->saveSettings();
        session->persistenceManager()->saveProductionLog(session->productionRecords());
        QCOMPARE(session->saveCatalogNow().code, QStringLiteral("writes_sealed"));
        // Changes written at once go through the same writer and are refused too.
        QVERIFY(!session->catalog().isEmpty());
        const Ingredient &first = session->catalog().constFirst();
        QCOMPARE(session->userMetaController()->setFavourite(first.id, !first.favourite).code,
                 QStringLiteral("writes_sealed"));
        ReferenceProfileLibrary &profiles = ReferenceProfileLibrary::instance();
        const QString profileStore = AppDataPaths::userReferenceProfilesFile();
        const QByteArray storeBefore = TestSupport::readFile(profileStore);
        QCOMPARE(profiles.updateProfile(profiles.createProfile(QStringLiteral("After the restore"))).code,
                 QStringLiteral("writes_sealed"));
        QCOMPARE(TestSupport::readFile(profileStore), storeBefore);
        session->persistenceManager()->waitForPendingWrites();
        QVERIFY(session->persistenceManager()->unsavedFiles().isEmpty());
    }
    // The session's destructor flushed what it held: still nothing written.
    QCOMPARE(dataFiles(dataFolder), afterRestore);
}

void TestBackupRestoreService::failedRestoreLeavesWritesOpen()
{
    ServiceOverNewFolder fixture;
    AppSession &session = fixture.session;
    const QString &dataFolder = fixture.dataFolder;
    QVERIFY(TestSupport::writeFile(fixture.root.filePath(QStringLiteral("junk.zip")), "not an archive"));
    RestoreResult result;
    const OperationStatus restored =
        restoreFrom(*fixture.service, fixture.root.filePath(QStringLiteral("junk.zip")), result);
    QVERIFY(!restored.ok);
    // A file that is no archive is said to be damaged or incomplete, not "cannot be opened".
    QCOMPARE(restored.code, QStringLiteral("archive_damaged"));
    QVERIFY(!session.writesSealed());
    QVERIFY(!QFileInfo::exists(dataFolder + QStringLiteral("/pending_inventory_restore.flag")));
}

void TestBackupRestoreService::flushBeforeABackupWritesOnlyUnsavedStores()
{
    ServiceOverNewFolder fixture;
    AppSession &session = fixture.session;
    BackupRestoreService &service = *fixture.service;
    const QString &dataFolder = fixture.dataFolder;

    // Both stores changed in this run and were written as they changed.
    InventoryLotStore lots;
    InventoryLot lot;
    lot.lotId = QStringLiteral("LOT-1");
    lot.canonicalIngredientId = QStringLiteral("fishmeal");
    lots.lots.append(lot);
    session.setLotStore(lots);
    ProductionRecord record;
    record.batchId = QStringLiteral("B-1");
    session.setProductionRecords({record});
    session.flushPending();
    const QString logPath = dataFolder + QStringLiteral("/production_log.json");
    const QString lotsPath = dataFolder + QStringLiteral("/inventory_lots.json");
    QVERIFY(dateBack(logPath));
    QVERIFY(QFileInfo::exists(lotsPath));
    // The lot file holds the store as it was written: a flush has nothing of it to serialise.
    QVERIFY(session.lotStoreUnchangedSinceStored());

    {
        // The lot file's text is made only to be written: a stock save beside it does not make it.
        LogCapture lotFileMade("qvn.inventory.lot");
        service.submitEverything();
        session.persistenceManager()->waitForPendingWrites();
        QCOMPARE(lotFileMade.linesContaining(QStringLiteral("store_saved")), QStringList());
    }
    QVERIFY2(!writtenSinceDatedBack(logPath), "the flush rewrote a production log its file already held");
    QVERIFY(session.lotStoreUnchangedSinceStored());

    // A log whose last write failed is the one store the flush writes again.
    QVERIFY(QFile::remove(logPath));
    QVERIFY(QDir().mkpath(logPath));
    ProductionRecord second;
    second.batchId = QStringLiteral("B-2");
    session.setProductionRecords({record, second});
    session.persistenceManager()->waitForPendingWrites();
    QVERIFY(session.persistenceManager()->isUnsaved(DataFile::ProductionLog));
    QVERIFY(QDir(logPath).removeRecursively());
    service.submitEverything();
    session.persistenceManager()->waitForPendingWrites();
    QVERIFY(!session.persistenceManager()->isUnsaved(DataFile::ProductionLog));
    QVERIFY(TestSupport::readFile(logPath).contains("B-2"));
}

QTEST_MAIN(TestBackupRestoreService)
#include "TestBackupRestoreService.moc"
