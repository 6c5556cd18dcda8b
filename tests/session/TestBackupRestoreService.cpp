#include "core/BatchRecord.h"
#include "catalog/IngredientUserMetaController.h"
#include "platform/AppDataPaths.h"
#include "reference/ReferenceProfileLibrary.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PendingRestoreMarker.h"
#include "storage/PersistenceManager.h"
#include "support/FixtureFiles.h"
#include "support/LocalDataSafetyServices.h"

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
    QTemporaryDir root;
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(dataFolder));
    AppSession session;
    session.setDataDirectory(dataFolder);
    session.loadAll();
    LocalDataSafetyServices archives({dataFolder, root.filePath(QStringLiteral("Backups")), QString(), QString()},
                                     session.persistenceManager());
    BackupRestoreService service(session, archives);
    QVERIFY(TestSupport::writeFile(root.filePath(QStringLiteral("junk.zip")), "not an archive"));
    RestoreResult result;
    const OperationStatus restored = restoreFrom(service, root.filePath(QStringLiteral("junk.zip")), result);
    QVERIFY(!restored.ok);
    // A file that is no archive is said to be damaged or incomplete, not "cannot be opened".
    QCOMPARE(restored.code, QStringLiteral("archive_damaged"));
    QVERIFY(!session.writesSealed());
    QVERIFY(!QFileInfo::exists(dataFolder + QStringLiteral("/pending_inventory_restore.flag")));
}

QTEST_MAIN(TestBackupRestoreService)
#include "TestBackupRestoreService.moc"
