/*
 * Runs the backup and support package jobs on data folders prepared in a temporary directory, then
 * reads the archive and its manifest back. PlantedDataFolder supplies the folder, with links and a
 * FIFO where data files belong, and runJob() starts either job by name. The main test runs the job
 * on a worker thread, because opening the FIFO for reading would block, and keeps a way to free
 * such a reader. The other two tests call the job directly and cover a file over its size limit
 * and a data folder that is itself a link.
 */
#include "platform/WorkProgress.h"
#include "support/ArchiveContents.h"
#include "support/BackupArchiveService.h"
#include "support/BackupManifest.h"
#include "support/FixtureFiles.h"
#include "support/SafeZipArchive.h"
#include "support/SupportPackage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::archiveEntryBytes;
using TestSupport::archiveEntryNames;

namespace {

// The phrase in these bytes is the marker that the packing test searches for in the archive's
// entries. Change both together, or the search finds nothing whatever was packed.
const QByteArray kOutsideBytes = QByteArrayLiteral("{\"secret\":\"from outside the data folder\"}");

/**
 * A data folder with things in its files' places that are not its own files: the Recipe
 * Lab file a link to a file outside, the recipes file a FIFO nobody writes to, the
 * reference profiles' folder a link to a folder outside. The settings are its own.
 */
struct PlantedDataFolder
{
    // The order of the members matters: data is built from root and fifo from data. Creating the
    // object makes only the temporary directory; the data folder itself does not exist until
    // plant() or a test creates it.
    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("data"));
    QString fifo = data + QStringLiteral("/recipes_autosave.json");

    bool plant()
    {
        const QString outside = root.filePath(QStringLiteral("outside"));
        // The chain stops at the first step that fails and returns false. The folders come first
        // because the files and links are placed in them.
        return QDir().mkpath(data) && QDir().mkpath(outside)
               && TestSupport::writeFile(outside + QStringLiteral("/secret.json"), kOutsideBytes)
               && TestSupport::writeFile(outside + QStringLiteral("/user_profiles.json"), kOutsideBytes)
               && QFile::link(outside + QStringLiteral("/secret.json"), data + QStringLiteral("/recipe_lab_autosave.json"))
               && QFile::link(outside, data + QStringLiteral("/reference_profiles"))
               && ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0
               && TestSupport::writeFile(data + QStringLiteral("/settings.json"), "{\"language\":\"en\"}");
    }

    /** Lets a reader that opened the FIFO go on: without it a faulty reader would hold the test for ever. */
    void releaseFifo() const
    {
        // With O_NONBLOCK, opening a FIFO for writing fails at once if nobody is reading, so this
        // call cannot hang. If a reader is waiting, the open succeeds and lets it go on, and the
        // close then gives it end of file.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
};

/** "path=status" of each data file the archive's manifest lists. */
QStringList manifestStatuses(const QString &path)
{
    // An archive without a readable manifest gives an empty list, so the tests' checks for an
    // expected status fail instead of passing unnoticed. Diagnostic entries are skipped; a data
    // file appears as, for example, "data/settings.json=included".
    const QJsonObject manifest = QJsonDocument::fromJson(archiveEntryBytes(path, QStringLiteral("manifest.json"))).object();
    QStringList statuses;
    for (const QJsonValue &value : manifest.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        if (file.value("category").toString() != QLatin1String("diagnostic"))
            statuses << file.value("path").toString() + QLatin1Char('=') + file.value("status").toString();
    }
    return statuses;
}

OperationStatus runJob(const QString &job, const PlantedDataFolder &folder, const QString &destination,
                       WorkProgress *progress)
{
    // A name other than "backup" means the support package. The folders given to the jobs lie
    // inside the temporary root.
    if (job == QLatin1String("backup")) {
        BackupContext context;
        context.dataDirectory = folder.data;
        context.safetyBackupDirectory = folder.root.filePath(QStringLiteral("Backups"));
        context.appVersion = QStringLiteral("0.9.9.2");
        context.platform = QStringLiteral("test");
        return BackupArchiveService::createBackup(context, destination, nullptr, progress);
    }
    SupportPackageRequest request;
    request.dataDirectory = folder.data;
    request.homeDirectory = folder.root.path();
    request.documentsDirectory = folder.root.filePath(QStringLiteral("Documents"));
    request.health.dataDirectory = folder.data;
    // Reports a fixed 4 GiB (1 << 32 bytes) of free space, so the result does not depend on the
    // disk of the machine running the test.
    request.health.availableBytes = [](const QString &) { return std::optional<qint64>(1LL << 32); };
    request.progress = progress;
    SupportPackageConsent consent;
    // Consent covers recipes and settings, and the support package rows expect nothing about the
    // reference profiles.
    consent.recipes = true;
    consent.settings = true;
    return writeSupportPackage(request, destination, consent);
}

} // namespace

/* A backup and a support package take the data folder's own regular files only. */
class TestArchivedDataFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyTheFoldersOwnFilesArePacked_data();
    void onlyTheFoldersOwnFilesArePacked();
    void aFileOverItsLimitStaysOutOfTheSupportPackage();
    void aDataFolderThatIsItselfALinkIsBackedUpWhole();
};

void TestArchivedDataFile::initTestCase()
{
    // Switches QStandardPaths to its test locations, which keeps code that asks for them away from
    // the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestArchivedDataFile::onlyTheFoldersOwnFilesArePacked_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("statuses");
    // Both jobs must name these two files with the reason. The manifests differ in wording: a
    // backup records them as missing, a support package as left_out.
    const QStringList recipes{"recipe_lab_autosave.json (a symbolic link)",
                              "recipes_autosave.json (not a regular file, such as a pipe)"};
    QTest::addRow("backup") << "backup" << false
                            << recipes + QStringList{"user_profiles.json (in a folder that leads out of the data folder)"}
                            << QStringList{"data/recipes_autosave.json=missing", "data/recipe_lab_autosave.json=missing",
                                           "data/reference_profiles/user_profiles.json=missing"};
    QTest::addRow("support package") << "support package" << false << recipes
                                     << QStringList{"data/recipes_autosave.json=left_out",
                                                    "data/recipe_lab_autosave.json=left_out"};
    // The cancelled rows expect no names or statuses, since the job may stop early. If it finishes
    // first, the general checks on the archive still apply.
    QTest::addRow("backup cancelled") << "backup" << true << QStringList() << QStringList();
    QTest::addRow("support package cancelled") << "support package" << true << QStringList() << QStringList();
}

// The job runs on a worker as the window runs it; a reader that opened the FIFO would wait
// there until something writes to it, and a Cancel could not end it.
void TestArchivedDataFile::onlyTheFoldersOwnFilesArePacked()
{
    QFETCH(QString, job);
    QFETCH(bool, cancel);
    QFETCH(QStringList, named);
    QFETCH(QStringList, statuses);
    PlantedDataFolder folder;
    QVERIFY(folder.plant());
    const QString destination = folder.root.filePath(QStringLiteral("out/archive.zip"));
    WorkProgress progress;
    QFuture<OperationStatus> running =
        QtConcurrent::run([&] { return runJob(job, folder, destination, &progress); });
    if (cancel) {
        // Waits until the job has reported a step, so the cancel reaches a job that has started.
        QTRY_VERIFY(!progress.state().step.isEmpty());
        progress.requestCancel();
    }
    // Remembers whether the job ended by itself within 20 seconds. The verdict is given after the
    // loop below: the worker still uses this function's locals, and a failed check returns at
    // once.
    const bool ended = QTest::qWaitFor([&] { return running.isFinished(); }, 20000);
    // Frees a reader stuck on the FIFO every 50 milliseconds until the job is over. It repeats
    // because the FIFO may be opened more than once.
    while (!running.isFinished()) {
        folder.releaseFifo();
        QTest::qWait(50);
    }
    const OperationStatus status = running.result();
    QVERIFY2(ended, "the job waited on the FIFO in a data file's place");
    if (cancel) {
        // The cancel may come after the last read: then the archive is whole, else there is none.
        QVERIFY2(status.code == QLatin1String("cancelled") || status.code == QLatin1String("files_left_out"),
                 qPrintable(status.code + QLatin1Char(' ') + status.message));
        // An archive exists exactly when the job reports success, so a cancelled job leaves no
        // partial file.
        QCOMPARE(QFileInfo::exists(destination), status.ok);
        if (!status.ok)
            return;
    }
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(status.code, QStringLiteral("files_left_out"));
    for (const QString &name : std::as_const(named))
        QVERIFY2(status.message.contains(name), qPrintable(status.message));
    const QStringList names = archiveEntryNames(destination);
    // The settings are the folder's own file. Finding them shows that the job passed over the
    // planted entries and carried on with the rest.
    QVERIFY2(names.contains(QStringLiteral("data/settings.json")), qPrintable(names.join(", ")));
    // Looks into the contents of the entries, not just their names, so bytes read through a link
    // are found under whatever name they were stored.
    for (const QString &name : names)
        QVERIFY2(!archiveEntryBytes(destination, name).contains("from outside the data folder"), qPrintable(name));
    const QStringList recorded = manifestStatuses(destination);
    for (const QString &expected : std::as_const(statuses))
        QVERIFY2(recorded.contains(expected), qPrintable(recorded.join(", ")));
    QVERIFY(recorded.contains(QStringLiteral("data/settings.json=included")));
}

void TestArchivedDataFile::aFileOverItsLimitStaysOutOfTheSupportPackage()
{
    PlantedDataFolder folder;
    // Used without plant(): the folder holds just the two files written here, so there is no FIFO
    // to block the direct call further down.
    QVERIFY(QDir().mkpath(folder.data));
    // The recipes page's layout is read up to 256 KiB.
    QVERIFY(TestSupport::writeFile(folder.data + QStringLiteral("/recipes_workspace_layout.json"),
                                   QByteArray(256 * 1024 + 1, ' ')));
    QVERIFY(TestSupport::writeFile(folder.data + QStringLiteral("/settings.json"), "{}"));
    const QString destination = folder.root.filePath(QStringLiteral("package.zip"));
    const OperationStatus written = runJob(QStringLiteral("support package"), folder, destination, nullptr);
    QVERIFY2(written.ok, qPrintable(written.message));
    QVERIFY2(written.message.contains(QStringLiteral("recipes_workspace_layout.json (larger than Quorvane reads of it)")),
             qPrintable(written.message));
    // The file is absent from the archive but still listed in the manifest, so whoever opens the
    // package can see that it was left out.
    QVERIFY(!archiveEntryNames(destination).contains(QStringLiteral("data/recipes_workspace_layout.json")));
    QVERIFY(manifestStatuses(destination).contains(QStringLiteral("data/recipes_workspace_layout.json=left_out")));
    QVERIFY(manifestStatuses(destination).contains(QStringLiteral("data/settings.json=included")));
}

// A data folder the user moved and linked back, or reached through a linked home: its
// own files are inside it, wherever the link leads.
void TestArchivedDataFile::aDataFolderThatIsItselfALinkIsBackedUpWhole()
{
    PlantedDataFolder folder;
    const QString real = folder.root.filePath(QStringLiteral("moved"));
    QVERIFY(TestSupport::writeFile(real + QStringLiteral("/settings.json"), "{}"));
    QVERIFY(TestSupport::writeFile(real + QStringLiteral("/reference_profiles/user_profiles.json"), "[]"));
    // The link can take this name because plant() was not called, so nothing exists there yet.
    QVERIFY(QFile::link(real, folder.data));
    const QString destination = folder.root.filePath(QStringLiteral("backup.zip"));
    const OperationStatus created = runJob(QStringLiteral("backup"), folder, destination, nullptr);
    QVERIFY2(created.ok, qPrintable(created.message));
    // An empty code means that nothing was left out; a backup with gaps would succeed too, but
    // with "files_left_out".
    QCOMPARE(created.code, QString());
    QVERIFY(manifestStatuses(destination).contains(QStringLiteral("data/settings.json=included")));
    // Here reference_profiles is a real folder within the linked one, so its file is included. In
    // the planted folder the same name is a link leading outside, and the file counts as missing.
    QVERIFY(manifestStatuses(destination).contains(QStringLiteral("data/reference_profiles/user_profiles.json=included")));
}

QTEST_GUILESS_MAIN(TestArchivedDataFile)
#include "TestArchivedDataFile.moc"
