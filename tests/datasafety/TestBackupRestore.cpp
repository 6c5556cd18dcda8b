/*
 * Runs whole backups, previews and restores against a throwaway folder and then looks at what is
 * on disk. Each test fills a RestoreFixture, gets an archive either from createBackup or, entry by
 * entry, from writeZipFixture, and passes it to previewRestore or applyRestore. Hand-made archives
 * carry a manifest whose sizes and digests manifestFor computes, so a row can make exactly one
 * thing disagree. Fault hooks stop a restore between its steps. Besides the returned status, the
 * tests compare file contents, the list of files and leftover temporary folders, because a refused
 * restore must leave the data as it was.
 */
#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "support/ArchiveContents.h"
#include "support/BackupArchiveService.h"
#include "support/BackupManifest.h"
#include "support/DataSafetyTexts.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"
#include "support/ResidentPeak.h"
#include "support/SafeZipArchive.h"
#include "support/ZipEntryModes.h"
#include "support/ZipFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using TestSupport::archiveEntryNames;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// What the manifest must record for a file that exists but holds no bytes.
const QString kEmptyDigest = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// A root folder holding the data folder and the safety-backup folder, so a test can
// see that nothing was written anywhere else.
struct RestoreFixture
{
    // Deletes itself with everything below it when the fixture goes out of scope, so archives and
    // safety backups need no cleanup.
    QTemporaryDir root;
    BackupContext context;

    // Creates the data folder only; the safety-backup folder is left for the restore to make. The
    // version equals the default of manifestFor, so an archive made with that default brings no
    // warning about another version.
    RestoreFixture()
    {
        context.dataDirectory = root.filePath(QStringLiteral("data"));
        context.safetyBackupDirectory = root.filePath(QStringLiteral("Backups"));
        context.appVersion = QStringLiteral("0.9.9.2");
        context.platform = QStringLiteral("test");
        QDir().mkpath(context.dataDirectory);
    }
    QString data(const QString &name) const { return context.dataDirectory + QLatin1Char('/') + name; }
    // Takes a name relative to the data folder, subfolders included, such as
    // reference_profiles/user_profiles.json. It replaces the file directly, without the program's
    // own atomic writer.
    bool put(const QString &name, const QByteArray &bytes) const { return writeFile(data(name), bytes); }
    QByteArray get(const QString &name) const { return readFile(data(name)); }

    /** Every file below the root except the archives, relative, sorted. */
    QStringList files() const
    {
        QStringList found;
        // Hidden is needed to see files inside the .restore_ folders, whose names start with a
        // dot. Without it a leftover would go unnoticed.
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(root.path()).relativeFilePath(it.next());
            // Archives are left out because a restore adds a safety backup of its own. Lists from
            // before and after can then be compared directly, but a stray .zip has to be checked
            // for separately.
            if (!path.endsWith(QLatin1String(".zip")))
                found << path;
        }
        // QDirIterator promises no order, and the tests compare whole lists.
        found.sort();
        return found;
    }
    /** Temporary restore folders left in the data folder. */
    QStringList leftoverFolders() const
    {
        return QDir(context.dataDirectory)
            .entryList({QStringLiteral(".restore_*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// Size and digest are taken from the bytes passed in, so the manifest vouches for exactly these.
// To test a mismatch, a row puts other bytes into the archive. The summary counts every file as
// included, the empty ones too; no test here relies on it for an empty file.
QJsonObject manifestFor(const QList<std::pair<QString, QByteArray>> &files, const QString &appVersion = "0.9.9.2")
{
    QJsonArray entries;
    for (const auto &[path, bytes] : files) {
        entries.append(QJsonObject{{"path", path},
                                   {"sourceName", path.section(QLatin1Char('/'), -1)},
                                   {"status", bytes.isEmpty() ? "empty" : "included"},
                                   {"bytes", bytes.size()},
                                   {"sha256", sha256Hex(bytes)}});
    }
    return QJsonObject{{"format", "qvn_backup"}, {"formatVersion", 1},        {"appVersion", appVersion},
                       {"createdAtUtc", "2026-01-01T12:00:00Z"},            {"files", entries},
                       {"summary", QJsonObject{{"included", int(files.size())}}}};
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// Reads the manifest back out of a finished archive. If the entry can't be read the result is a
// default BackupManifest instead of an error, so the tests go on to check what it holds.
BackupManifest archiveManifest(const QString &path)
{
    QByteArray bytes;
    if (!readArchiveEntry(path, QStringLiteral("manifest.json"), bytes).ok)
        return {};
    return BackupManifest::fromJson(bytes);
}

} // namespace

/* Backups of the data folder, the restore preview of hostile archives, and restores that fail halfway. */
class TestBackupRestore : public QObject
{
    Q_OBJECT
private slots:
    void backupOfAnEmptyFolder();
    void backupRecordsEmptyFiles();
    void backupRefusesWhatARestoreWouldRefuse_data();
    // Standing between a _data slot and its test does no harm: Qt Test pairs them by name, not by
    // position.
    void backupEntriesUnpackPrivate();
    void backupRefusesWhatARestoreWouldRefuse();
    void aFileOfYearsComesBackWhole();
    void failedBackupKeepsThePreviousOne();
    void preview_data();
    void preview();
    void restoreReplacesOnlyTheCheckedEntry();
    void restoreFromOneTopFolder();
    void restoreTakesRollingCopiesOfWhatItWrote();
    void restoreRoundTrip();
    void failedReplacementRollsBack();
    void fileChangedAfterExtraction();
    void targetOutsideTheDataFolderIsRefused();
    void safetyBackupsOfOneSecondAreKept();
    void archivesPackedByOtherTools_data();
    void archivesPackedByOtherTools();
};

// A data folder without files still makes a valid backup: 13 entries, all recorded as missing, and
// no data in the archive. The same archive then has to be turned down for a restore.
void TestBackupRestore::backupOfAnEmptyFolder()
{
    RestoreFixture fixture;
    // The folder out/ does not exist yet; createBackup has to create it.
    const QString path = fixture.root.filePath(QStringLiteral("out/b.zip"));
    BackupCreationSummary summary;
    const OperationStatus created = BackupArchiveService::createBackup(fixture.context, path, &summary);
    QVERIFY2(created.ok, qPrintable(created.message));
    // Missing files get a line in the manifest but no entry in the archive.
    QCOMPARE(archiveEntryNames(path), QStringList{"manifest.json"});
    const BackupManifest manifest = archiveManifest(path);
    QVERIFY(manifest.parsed);
    QCOMPARE(manifest.files.size(), 13);
    for (const BackupManifestFileEntry &entry : manifest.files)
        QCOMPARE(entry.status, QStringLiteral("missing"));
    QCOMPARE(manifest.summary.missing, 13);
    QCOMPARE(manifest.summary.included, 0);
    QCOMPARE(summary.missing, 13);
    QCOMPARE(summary.totalBytes, 0);
    QCOMPARE(summary.archivePath, path);
    // The fixture gives only the bare version; the display form comes from elsewhere and must
    // reach the manifest all the same.
    QCOMPARE(manifest.appVersionDisplay, QStringLiteral("0.9.9.2 beta"));
    // A valid ISO date with a Z at the end means that UTC is written, not local time without a
    // zone.
    QVERIFY(QDateTime::fromString(manifest.createdAtUtc, Qt::ISODate).isValid());
    QVERIFY(manifest.createdAtUtc.endsWith(QLatin1Char('Z')));
    // Nothing to restore from it.
    RestorePreview preview;
    QCOMPARE(BackupArchiveService::previewRestore(fixture.context, path, preview).message,
             QStringLiteral("Backup contains no restorable files."));
}

// An empty file is neither missing nor included: it has its own status and count, a digest, an
// entry in the archive, and it can be restored.
void TestBackupRestore::backupRecordsEmptyFiles()
{
    RestoreFixture fixture;
    // With no version in the context the manifest must still name one, as checked below; a
    // manifest without appVersion fails validation.
    fixture.context.appVersion.clear();
    QVERIFY(fixture.put(QStringLiteral("settings.json"), ""));
    QVERIFY(fixture.put(QStringLiteral("batches.json"), "{\"a\":2}"));
    QVERIFY(fixture.put(QStringLiteral("reference_profiles/user_profiles.json"), "{}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    BackupCreationSummary summary;
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path, &summary).ok);
    QCOMPARE(summary.included, 2);
    QCOMPARE(summary.empty, 1);
    // 7 bytes of batches.json and 2 of user_profiles.json; the empty settings.json adds nothing.
    QCOMPARE(summary.totalBytes, 9);
    // The manifest has to be the last entry, after the data it describes.
    QCOMPARE(archiveEntryNames(path).last(), QStringLiteral("manifest.json"));
    QVERIFY(archiveEntryNames(path).contains(QStringLiteral("data/reference_profiles/user_profiles.json")));

    const BackupManifest manifest = archiveManifest(path);
    QCOMPARE(manifest.appVersion, QStringLiteral("0.9.9.2"));
    QCOMPARE(manifest.summary.totalBytes, summary.totalBytes);
    // Looked up by path, so the check does not depend on the order of the entries.
    const auto settings = std::find_if(manifest.files.cbegin(), manifest.files.cend(), [](const auto &entry) {
        return entry.path == QLatin1String("data/settings.json");
    });
    QVERIFY(settings != manifest.files.cend());
    QCOMPARE(settings->status, QStringLiteral("empty"));
    QCOMPARE(settings->sha256, kEmptyDigest);
    // Filled beforehand so the test can tell an empty entry that was read from a buffer that was
    // never touched.
    QByteArray stored = "stale";
    QVERIFY(readArchiveEntry(path, QStringLiteral("data/settings.json"), stored).ok);
    QVERIFY(stored.isEmpty());

    RestorePreview preview;
    QVERIFY(BackupArchiveService::previewRestore(fixture.context, path, preview).ok);
    // Two included files and one empty one. Restoring the empty file is a real change, since it
    // would replace whatever is there by then.
    QCOMPARE(preview.restorableCount, 3);
    QVERIFY(preview.canApply);
}

void TestBackupRestore::backupRefusesWhatARestoreWouldRefuse_data()
{
    // Each file's read limit, by its value: a file the program would not read could not come back.
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    // The limit as the message prints it: counted in units of 1048576 bytes, so the 1 GiB file
    // shows 1024.
    QTest::addColumn<qint64>("limitMb");
    QTest::addRow("settings one byte over 1 MiB") << "settings.json" << qint64(1048577) << qint64(1);
    QTest::addRow("batch history one byte over 256 MiB") << "batches.json" << qint64(268435457) << qint64(256);
    QTest::addRow("production log one byte over 512 MiB") << "production_log.json" << qint64(536870913) << qint64(512);
    QTest::addRow("lot file one byte over 1 GiB") << "inventory_lots.json" << qint64(1073741825) << qint64(1024);
}

// Checks the Unix permissions stored in the archive itself, which are what an unpacking tool goes
// by.
void TestBackupRestore::backupEntriesUnpackPrivate()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("recipes_autosave.json"), "[]"));
    // One file with content and one without, so that empty entries are seen to get the private
    // mode as well.
    QVERIFY(fixture.put(QStringLiteral("settings.json"), ""));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);
    QString error;
    // No modes at all means they could not be read here, and the test is skipped with the reason
    // instead of failing.
    const QMap<QString, quint32> modes = zipEntryModes(path, &error);
    if (modes.isEmpty())
        QSKIP(qPrintable(error));
    // A regular file (0100000) each: the data files for the user alone, the manifest readable by all,
    // none writable by others whatever umask unpacks them.
    const QMap<QString, quint32> expected{{QStringLiteral("data/recipes_autosave.json"), 0100600},
                                          {QStringLiteral("data/settings.json"), 0100600},
                                          {QStringLiteral("manifest.json"), 0100644}};
    // The whole map is compared, so an entry too many or too few fails as well as a wrong mode.
    QCOMPARE(modes, expected);
}

// Each file is one byte over its limit, the smallest size that has to be refused. The backup must
// stop before it creates an archive.
void TestBackupRestore::backupRefusesWhatARestoreWouldRefuse()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(qint64, limitMb);
    RestoreFixture fixture;
    // Sparse: the size is refused from the file system alone, before a byte is read.
    QFile big(fixture.data(name));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Sets the length without writing any content. Where the file system keeps sparse files, even
    // the row over 1 GiB takes next to no space.
    QVERIFY(big.resize(size));
    big.close();
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    const OperationStatus created = BackupArchiveService::createBackup(fixture.context, path);
    QCOMPARE(created.code, QStringLiteral("data_file_too_large"));
    QCOMPARE(created.message, QStringLiteral("%1 is larger than Quorvane reads of it (%2 MB), so a restore could not "
                                             "give it back. Nothing was written.")
                                  .arg(QDir::toNativeSeparators(big.fileName()))
                                  .arg(limitMb));
    // Neither the archive nor its temporary neighbour may remain, or the message's "Nothing was
    // written" would be untrue.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
}

void TestBackupRestore::aFileOfYearsComesBackWhole()
{
    // A production log of a few years: 70 MiB, over what a backup took before (64 MiB a
    // file), well under the 512 MiB the program reads of it. Made here, not kept in the tree.
    RestoreFixture fixture;
    // Notes that differ run by run, as real ones do: the archive keeps refusing content that
    // packs more than a hundredfold, as only a bomb does.
    QRandomGenerator noise(7);
    QByteArray log("[");
    // Adds whole records until the text reaches 73400320 bytes, so it ends slightly above that and
    // never in the middle of a record.
    for (int run = 0; log.size() < 70 * 1048576; ++run) {
        if (run > 0)
            log += ',';
        // Left uninitialized because the loop right after it sets all 240 characters.
        QByteArray notes(240, Qt::Uninitialized);
        for (char &c : notes)
            c = char('a' + noise.bounded(26));
        log += R"({"id":"run-)" + QByteArray::number(run) + R"(","recipe":"Spring fishmeal boilie","batchKg":4.0,"notes":")"
               + notes + R"("})";
    }
    // Closes the array. The restore checks that a file reads as its kind, and an open array would
    // not.
    log += ']';
    QVERIFY(fixture.put(QStringLiteral("production_log.json"), log));
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"a\":1}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    const OperationStatus created = BackupArchiveService::createBackup(fixture.context, path);
    QVERIFY2(created.ok, qPrintable(created.message));

    // Both files changed since: the restore writes them as one journaled change.
    QVERIFY(fixture.put(QStringLiteral("production_log.json"), "[]"));
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"a\":2}"));
    // Checked, extracted, journaled and written a piece at a time: neither step holds the
    // file, let alone its parse. A quarter of it is room for the pieces and libzip's own.
    const double allowed = log.size() / 4.0;
    RestorePreview preview;
    // Made right before the call and read right after it, so that only the preview counts. The
    // restore gets a second one; otherwise a high peak in the preview would be charged to it.
    const TestSupport::ResidentPeak previewPeak;
    const OperationStatus previewed = BackupArchiveService::previewRestore(fixture.context, path, preview);
    // Read before the status is checked, since building the failure text allocates memory too.
    const double previewRise = previewPeak.riseBytes();
    QVERIFY2(previewed.ok, qPrintable(previewed.message));
    RestoreResult result;
    const TestSupport::ResidentPeak restorePeak;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    const double restoreRise = restorePeak.riseBytes();
    QVERIFY2(restored.ok, qPrintable(restored.message));
    QCOMPARE(result.restoredCount, 2);
#if defined(Q_OS_LINUX)
    {
        // On Linux the measurement has to work: an unavailable peak fails the test rather than
        // letting the memory limit pass unchecked.
        QVERIFY2(previewPeak.available() && restorePeak.available(), "the kernel's resident peak could not be reset");
        QVERIFY2(previewRise < allowed, qPrintable(QStringLiteral("the preview of a %1 MB file rose %2 MB")
                                                       .arg(log.size() / 1e6, 0, 'f', 1)
                                                       .arg(previewRise / 1e6, 0, 'f', 1)));
        QVERIFY2(restoreRise < allowed, qPrintable(QStringLiteral("the restore of a %1 MB file rose %2 MB")
                                                       .arg(log.size() / 1e6, 0, 'f', 1)
                                                       .arg(restoreRise / 1e6, 0, 'f', 1)));
    }
#else
    // Outside Linux the values are measured but not judged; this keeps the compiler from warning
    // about unused variables.
    Q_UNUSED(previewRise);
    Q_UNUSED(restoreRise);
    Q_UNUSED(allowed);
#endif
    QCOMPARE(fixture.get(QStringLiteral("settings.json")), QByteArray("{\"a\":1}"));
    const QByteArray back = fixture.get(QStringLiteral("production_log.json"));
    // The size comes first because its failure prints two numbers. The content check after it only
    // says yes or no.
    QCOMPARE(back.size(), log.size());
    QVERIFY(back == log);
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

// Backs up twice to the same path, the second time with a source that can't be read. The existing
// archive may only be replaced once the new one is complete.
void TestBackupRestore::failedBackupKeepsThePreviousOne()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);
    const QByteArray before = readFile(path);
    // A data file that exists but cannot be read: a folder in its place.
    QVERIFY(QDir().mkpath(fixture.data(QStringLiteral("batches.json"))));
    const OperationStatus created = BackupArchiveService::createBackup(fixture.context, path);
    QVERIFY(!created.ok);
    QVERIFY2(created.message.startsWith(QStringLiteral("Could not read backup source file: ")), qPrintable(created.message));
    // Compared byte by byte: an archive cut short or written anew would differ even if it could
    // still be opened.
    QCOMPARE(readFile(path), before);
}

void TestBackupRestore::preview_data()
{
    // Entries go into the archive in the order listed. Where error is set, preview() compares only
    // the message and the blocked list; the warnings column counts for rows that succeed.
    QTest::addColumn<QList<ZipFixtureEntry>>("entries");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("blocked");

    const QByteArray settings = "{\"theme\":\"dark\"}";
    const QByteArray manifest = json(manifestFor({{"data/settings.json", settings}}));
    // The intact data entry and its manifest, shared by most rows. The fourth field can claim
    // another unpacked size and the optional fifth sets a file mode; the rows further down use
    // both.
    const ZipFixtureEntry data{"data/settings.json", settings, true, {}};
    const ZipFixtureEntry last{"manifest.json", manifest, false, {}};
    // Puts the extra entries between the data file and the manifest of a valid backup, so whatever
    // is reported is due to them alone.
    const auto with = [&](const QList<ZipFixtureEntry> &extra) { return QList<ZipFixtureEntry>{data} + extra + QList{last}; };

    QTest::newRow("clean") << with({}) << "" << QStringList() << QStringList();
    // A harmless file the program does not know is skipped with a warning; the rest stays
    // restorable.
    QTest::newRow("extra readme") << with({{"notes/readme.txt", "hi", false, {}}}) << ""
                                  << QStringList{"Ignoring unsupported archive entry: notes/readme.txt"} << QStringList();
    // The leading slash is dropped before the name is looked up, and the warning shows the name
    // without it. What remains, etc/passwd, is not on the list of backed-up files and so is
    // ignored.
    QTest::newRow("absolute made relative") << with({{"/etc/passwd", "x", false, {}}}) << ""
                                            << QStringList{"Ignoring unsupported archive entry: etc/passwd"}
                                            << QStringList();
    // On a file system that ignores case this name would hit the real settings.json. It must count
    // as an unknown file, not as a second copy.
    QTest::newRow("case twin") << with({{"data/Settings.json", "evil", false, {}}}) << ""
                               << QStringList{"Ignoring unsupported archive entry: data/Settings.json"} << QStringList();
    // Unlike the unknown readme, a blocked file type refuses the whole archive, even though the
    // entry would never be restored.
    QTest::newRow("program") << with({{"tools/run.exe", "MZ", false, {}}})
                             << "Backup archive contains blocked or unsafe entries: tools/run.exe" << QStringList()
                             << QStringList{"tools/run.exe (Archive path has a blocked file type.)"};
    // A data/ prefix does not help: data/../../x climbs out again and ends at ../x. Both names are
    // reported as they stand in the archive, and the error joins them with commas.
    QTest::newRow("traversal") << with({{"../x", "x", false, {}}, {"data/../../x", "x", false, {}}})
                               << "Backup archive contains blocked or unsafe entries: ../x, data/../../x" << QStringList()
                               << QStringList{"../x (Archive path contains parent traversal.)",
                                              "data/../../x (Archive path contains parent traversal.)"};
    // Packed again by hand with everything under one folder: read from there; beside other files: said.
    QTest::newRow("one top folder")
        << QList<ZipFixtureEntry>{{"mybackup/", "", false, {}},
                                  {"mybackup/data/settings.json", settings, true, {}},
                                  {"mybackup/manifest.json", manifest, false, {}}}
        << "" << QStringList() << QStringList();
    QTest::newRow("top folder named backup")
        << QList<ZipFixtureEntry>{{"backup/data/settings.json", settings, true, {}},
                                  {"backup/manifest.json", manifest, false, {}}}
        << "" << QStringList() << QStringList();
    // The extra file at the top means the archive no longer has a single top folder, so it is
    // refused with a message naming the folder in which the backup was found.
    QTest::newRow("top folder beside other files")
        << QList<ZipFixtureEntry>{{"mybackup/data/settings.json", settings, true, {}},
                                  {"mybackup/manifest.json", manifest, false, {}},
                                  {"readme.txt", "hi", false, {}}}
        << "Backup files are inside the folder: mybackup/" << QStringList() << QStringList();
    QTest::newRow("no manifest") << QList<ZipFixtureEntry>{data} << "Backup archive is missing manifest.json."
                                 << QStringList() << QStringList();
    // The manifest is valid by itself, but it lists a file as included that the archive does not
    // hold.
    QTest::newRow("entry absent") << QList<ZipFixtureEntry>{last}
                                  << "Manifest entry data/settings.json is missing from the archive." << QStringList()
                                  << QStringList();
    // The settings text has 16 bytes and the manifest says so; the added blank makes the entry 17.
    QTest::newRow("size differs")
        << QList<ZipFixtureEntry>{{"data/settings.json", settings + " ", false, {}}, last}
        << "Size mismatch for data/settings.json." << QStringList() << QStringList();
    QByteArray changed = settings;
    // Turns the key theme into tXeme. The length stays at 16 bytes, so the size check passes and
    // only the digest can notice.
    changed[3] = 'X';
    QTest::newRow("content differs") << QList<ZipFixtureEntry>{{"data/settings.json", changed, false, {}}, last}
                                     << "Checksum mismatch for data/settings.json." << QStringList() << QStringList();
    // The header claims 16 bytes but the data unpacks to 516. The entry must be refused for what
    // really comes out, not accepted on the strength of its header.
    QTest::newRow("header understates the size")
        << QList<ZipFixtureEntry>{{"data/settings.json", settings + QByteArray(500, ' '), true, quint32(settings.size())},
                                  last}
        << "Archive entry is too large: data/settings.json" << QStringList() << QStringList();
    // A different version gives a warning only, so backups from other versions stay usable.
    QTest::newRow("other version")
        << QList<ZipFixtureEntry>{data, {"manifest.json", json(manifestFor({{"data/settings.json", settings}}, "0.8")),
                                         false, {}}}
        << "" << QStringList{"Backup was created with app version 0.8 (current: 0.9.9.2)."} << QStringList();
    // The format is right but the version is absent and reads as -1. The preview passes on the
    // message of the manifest validation unchanged.
    QTest::newRow("bad manifest") << QList<ZipFixtureEntry>{data, {"manifest.json", "{\"format\":\"qvn_backup\"}", false, {}}}
                                  << "Unsupported backup format version: -1" << QStringList() << QStringList();
    // The manifest vouches for these bytes, yet they are no file of their kind.
    const auto vouched = [](const QString &path, const QByteArray &bytes) {
        return QList<ZipFixtureEntry>{{path.toUtf8(), bytes, false, {}},
                                      {"manifest.json", json(manifestFor({{path, bytes}})), false, {}}};
    };
    QTest::newRow("settings of the wrong kind")
        << vouched("data/settings.json", "[]")
        << "Archive entry does not read as its kind: settings.json (not a JSON object)" << QStringList()
        << QStringList();
    QTest::newRow("recipes that are no list")
        << vouched("data/recipes_autosave.json", "22 bytes of junk here.")
        << "Archive entry does not read as its kind: recipes_autosave.json (The recipe file is damaged: illegal value)"
        << QStringList() << QStringList();
    // The first row is complete and the second stops after two fields. One unreadable row is
    // enough to refuse the file, so a stock list cut short can't replace a full one.
    QTest::newRow("inventory cut off")
        << vouched("data/inventory_autosave.csv", "0,1000,g,0,0,\n1,50")
        << "Archive entry does not read as its kind: inventory_autosave.csv (The inventory file is damaged. 1 row(s) "
           "cannot be read.)"
        << QStringList() << QStringList();
    // The mode 0120777 marks a symbolic link, whose content is the path it points to. The manifest
    // matches that text too, so the entry's type is the only thing wrong.
    QTest::newRow("a link where the recipes belong")
        << QList<ZipFixtureEntry>{{"data/recipes_autosave.json", "/etc/passwd", false, {}, 0120777},
                                  {"manifest.json", json(manifestFor({{"data/recipes_autosave.json", "/etc/passwd"}})),
                                   false, {}}}
        << "Archive entry is not a regular file: data/recipes_autosave.json" << QStringList() << QStringList();
}

// Writes the row's archive into a fresh fixture and previews it. Status, blocked entries and the
// untouched folder are checked for every row, the details of the preview only for those that
// succeed.
void TestBackupRestore::preview()
{
    QFETCH(QList<ZipFixtureEntry>, entries);
    QFETCH(QString, error);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, blocked);
    RestoreFixture fixture;
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(writeZipFixture(path, entries));
    // Taken after the archive is written, so any difference at the end is the preview's doing.
    const QStringList before = fixture.files();
    RestorePreview preview;
    const OperationStatus status = BackupArchiveService::previewRestore(fixture.context, path, preview);
    QCOMPARE(status.message, error);
    // Compared for rows without blocked entries as well, where the list must stay empty.
    QCOMPARE(preview.blockedEntries, blocked);
    if (error.isEmpty()) {
        QCOMPARE(preview.warnings, warnings);
        // Each row that succeeds carries settings.json as its only usable file, whatever else is
        // in the archive.
        QCOMPARE(preview.restorableCount, 1);
        QVERIFY(preview.canApply);
        QCOMPARE(preview.files.size(), 1);
        // Shows that the preview read and hashed the content instead of relying on the sizes in
        // the archive's directory.
        QVERIFY(preview.files.first().checksumVerified);
    }
    // The preview writes nothing.
    QCOMPARE(fixture.files(), before);
}

void TestBackupRestore::restoreReplacesOnlyTheCheckedEntry()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"current\":1}"));
    const QByteArray settings = "{\"restored\":1}";
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    // Hostile neighbours that the preview ignores: a case twin, a second copy of the
    // same name and names that point outside the data folder.
    QVERIFY(writeZipFixture(path, {{"data/settings.json", settings, true, {}},
                                   {"data/Settings.json", "twin", false, {}},
                                   {"data/settings.json", "duplicate", false, {}},
                                   {"/etc/passwd", "root", false, {}},
                                   {"manifest.json", json(manifestFor({{"data/settings.json", settings}})), false, {}}}));
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    QCOMPARE(result.restoredCount, 1);
    QCOMPARE(fixture.get(QStringLiteral("settings.json")), settings);
    // Beside the file only its rolling copy, and the marker that has the next start record the restore.
    QStringList written = fixture.files();
    // The rolling copy's full name is not known in advance, so it is recognised by its beginning
    // and taken out before the exact comparison.
    written.removeIf([](const QString &path) { return path.startsWith(QLatin1String("data/backup/settings_")); });
    // The safety backup does not show up here because files() skips archives.
    QCOMPARE(written, (QStringList{"data/pending_inventory_restore.flag", "data/settings.json"}));
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

void TestBackupRestore::restoreFromOneTopFolder()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"current\":1}"));
    const QByteArray settings = "{\"restored\":1}";
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    // Unpacked and packed again with its folder, as a file manager does.
    QVERIFY(writeZipFixture(path, {{"mybackup/", "", false, {}},
                                   {"mybackup/data/settings.json", settings, true, {}},
                                   {"mybackup/manifest.json", json(manifestFor({{"data/settings.json", settings}})),
                                    false, {}}}));
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    QCOMPARE(result.restoredCount, 1);
    QCOMPARE(fixture.get(QStringLiteral("settings.json")), settings);
    // The restored file, the rolling copy of what the restore wrote and the restore's marker, nothing else.
    const QStringList files = fixture.files();
    // The list is sorted, which fixes the places: data/backup/ first, then data/pending_, then
    // data/settings.json.
    QCOMPARE(files.size(), 3);
    // Putting the path together again from the bare file name proves that the copy lies directly
    // in data/backup, not in a folder below it.
    QCOMPARE(files.first(), QStringLiteral("data/backup/") + QFileInfo(files.first()).fileName());
    QVERIFY2(QFileInfo(files.first()).fileName().startsWith(QLatin1String("settings_")), qPrintable(files.first()));
    QCOMPARE(files.at(1), QStringLiteral("data/pending_inventory_restore.flag"));
    QCOMPARE(files.last(), QStringLiteral("data/settings.json"));
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

// The backup holds 3400 g, the file has 900 g by the time of the restore, and 3400 g has to be
// both the restored content and the newest rolling copy.
void TestBackupRestore::restoreTakesRollingCopiesOfWhatItWrote()
{
    // A later recovery of a restored file takes its newest rolling copy: that copy must
    // be the restored content, not the one from before the restore.
    RestoreFixture fixture;
    const QString stock = fixture.data(QStringLiteral("inventory_autosave.csv"));
    QVERIFY(fixture.put(QStringLiteral("inventory_autosave.csv"), "0,3400,g,0,0,\n"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);
    // Goes through the program's own writer instead of put(), because this one leaves a rolling
    // copy. The restore then starts with an older copy in place that must not stay the newest.
    QVERIFY(writeFileAtomically(stock, "0,900,g,0,0,\n", 10).ok);
    QCOMPARE(AppDataPaths::rollingCopies(stock).size(), 1);

    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    const QStringList copies = AppDataPaths::rollingCopies(stock);
    QVERIFY(!copies.isEmpty());
    // rollingCopies lists the newest copy first, so this is the one a later recovery would take.
    QCOMPARE(readFile(copies.first()), QByteArray("0,3400,g,0,0,\n"));
    // Nothing of the change is left for the next start.
    QVERIFY(!QFileInfo::exists(fixture.data(QStringLiteral("inventory_change.journal"))));
    QVERIFY(!QFileInfo::exists(fixture.data(QStringLiteral("inventory_change.journal.rollback"))));
}

// Covers each situation a restore meets: files that changed, one that was deleted, one that is
// empty in the backup, and one the backup never had.
void TestBackupRestore::restoreRoundTrip()
{
    RestoreFixture fixture;
    const QList<std::pair<QString, QByteArray>> backedUp{{"settings.json", "{\"a\":1}"},
                                                         {"recipes_autosave.json", "[]"},
                                                         {"batches.json", ""},
                                                         {"reference_profiles/user_profiles.json", "{\"p\":2}"}};
    for (const auto &[name, bytes] : backedUp)
        QVERIFY(fixture.put(name, bytes));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);

    // After the backup: files change, one is added that the backup recorded as missing.
    for (const auto &[name, bytes] : backedUp)
        QVERIFY(fixture.put(name, bytes + "changed"));
    // The restore has to create this file again, not just replace an existing one.
    QVERIFY(QFile::remove(fixture.data(QStringLiteral("recipes_autosave.json"))));
    // The manifest records this file as missing. That does not mean it gets deleted: it has to
    // survive the restore with its content.
    QVERIFY(fixture.put(QStringLiteral("production_log.json"), "[\"kept\"]"));

    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    for (const auto &[name, bytes] : backedUp)
        QCOMPARE(fixture.get(name), bytes);
    QCOMPARE(fixture.get(QStringLiteral("production_log.json")), QByteArray("[\"kept\"]"));
    // The empty batches.json counts as restored. With 13 files in the registry that leaves 9
    // missing.
    QCOMPARE(result.restoredCount, 4);
    QCOMPARE(result.missingCount, 9);
    QVERIFY(!result.rolledBack);
    QVERIFY(fixture.leftoverFolders().isEmpty());

    // The safety backup holds the data as it was just before.
    QVERIFY(result.safetyBackupPath.startsWith(fixture.context.safetyBackupDirectory + QStringLiteral("/QVN_prerestore_")));
    QByteArray saved;
    // Found here although the restored archive lacks it, so the safety backup covers the whole
    // data folder and not just the files about to be replaced.
    QVERIFY(readArchiveEntry(result.safetyBackupPath, QStringLiteral("data/production_log.json"), saved).ok);
    QCOMPARE(saved, QByteArray("[\"kept\"]"));
    QVERIFY(readArchiveEntry(result.safetyBackupPath, QStringLiteral("data/settings.json"), saved).ok);
    QCOMPARE(saved, QByteArray("{\"a\":1}changed"));
}

// Lets the third of five replacements fail and expects the folder to be exactly as before,
// including the file that did not exist.
void TestBackupRestore::failedReplacementRollsBack()
{
    RestoreFixture fixture;
    const QStringList names{"settings.json", "ingredients.json", "recipes_autosave.json", "inventory_autosave.csv",
                            "batches.json"};
    // Content of each file's own kind, told apart by `word`.
    const auto content = [](const QString &name, const QByteArray &word) -> QByteArray {
        if (name.endsWith(QLatin1String(".csv")))
            return "0," + QByteArray::number(word.size()) + ",g,0,0," + word + "\n";
        if (name == QLatin1String("recipes_autosave.json"))
            return "[{\"familyName\":\"" + word + "\"}]";
        return "{\"" + name.toUtf8() + "\":\"" + word + "\"}";
    };
    for (const QString &name : names)
        QVERIFY(fixture.put(name, content(name, "backup")));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);

    // Before the restore: one of the five does not exist, the others differ from the backup.
    for (const QString &name : names)
        QVERIFY(fixture.put(name, content(name, "current")));
    // If this file is among those already restored, rolling back means removing it again, as there
    // is no earlier content to put back.
    QVERIFY(QFile::remove(fixture.data(QStringLiteral("ingredients.json"))));
    const QStringList filesBefore = fixture.files();

    int replacements = 0;
    RestoreFaultHooks hooks;
    // Called before each replacement. Calls one and two let it go ahead; the third reports a full
    // disk, so two files have been written by then.
    hooks.beforeReplace = [&replacements](const QString &) {
        return ++replacements == 3 ? OperationStatus::failure(QStringLiteral("disk_full"), QStringLiteral("Disk full."))
                                   : OperationStatus::success();
    };
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result, hooks);
    QCOMPARE(restored.message, QStringLiteral("Disk full."));
    // Still 3 at the end: nothing was tried after the failure, and putting the old files back does
    // not go through this hook.
    QCOMPARE(replacements, 3);
    QCOMPARE(result.restoredCount, 2);
    QVERIFY(result.rolledBack);
    QCOMPARE(result.rolledBackCount, 2);
    // Both written files could be put back, so there is no folder to point the user to.
    QVERIFY(result.recoveryFolder.isEmpty());
    // The safety backup stays even after a rollback that succeeded.
    QVERIFY(QFileInfo::exists(result.safetyBackupPath));
    // The exact list also rules out the rolling copies and the pending marker that a successful
    // restore leaves.
    QCOMPARE(fixture.files(), filesBefore);
    for (const QString &name : names) {
        if (name != QLatin1String("ingredients.json"))
            QCOMPARE(fixture.get(name), content(name, "current"));
    }
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

// Changes an extracted file before it is put in place. The digest has to be checked again on the
// extracted copy; the check made while unpacking is not enough.
void TestBackupRestore::fileChangedAfterExtraction()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"s\":\"backup\"}"));
    QVERIFY(fixture.put(QStringLiteral("batches.json"), "{\"b\":\"backup\"}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"s\":\"current\"}"));
    QVERIFY(fixture.put(QStringLiteral("batches.json"), "{\"b\":\"current\"}"));

    RestoreFaultHooks hooks;
    // Same size, other content: only the digest can tell.
    hooks.afterExtraction = [](const QString &folder) {
        // A QVERIFY inside a lambda leaves only the lambda. A failed write would be recorded, but
        // the restore would still run on.
        QVERIFY(writeFile(folder + QStringLiteral("/batches.json"), "{\"b\":\"BACKUP\"}"));
    };
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result, hooks);
    QCOMPARE(restored.message, QStringLiteral("Checksum mismatch for data/batches.json."));
    QCOMPARE(restored.code, QStringLiteral("checksum_mismatch"));
    // The change is found before anything has been replaced, so there is nothing to roll back, and
    // settings.json keeps its current content although its own copy was fine.
    QCOMPARE(result.restoredCount, 0);
    QVERIFY(!result.rolledBack);
    QCOMPARE(fixture.get(QStringLiteral("settings.json")), QByteArray("{\"s\":\"current\"}"));
    QCOMPARE(fixture.get(QStringLiteral("batches.json")), QByteArray("{\"b\":\"current\"}"));
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

// The name data/reference_profiles/user_profiles.json is allowed, but the folder now leads
// elsewhere. The destination therefore has to be judged by where it really ends up, not by its
// text.
void TestBackupRestore::targetOutsideTheDataFolderIsRefused()
{
    RestoreFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("reference_profiles/user_profiles.json"), "{\"backup\":1}"));
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);

    // The profiles folder is now a link to a folder outside the data folder.
    const QString outside = fixture.root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    // The real folder has to go first, or there would be no free name for the link.
    QVERIFY(QDir(fixture.data(QStringLiteral("reference_profiles"))).removeRecursively());
    if (!QFile::link(outside, fixture.data(QStringLiteral("reference_profiles"))))
        QSKIP("symbolic links are not available here");
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"current\":1}"));

    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(fixture.context, path, result);
    QCOMPARE(restored.message,
             QStringLiteral("Could not resolve restore destination for data/reference_profiles/user_profiles.json."));
    // Nothing may have been written through the link, not even a temporary file.
    QVERIFY(QDir(outside).isEmpty());
    // One bad destination stops the whole restore: settings.json was free to be replaced and still
    // keeps its content.
    QCOMPARE(fixture.get(QStringLiteral("settings.json")), QByteArray("{\"current\":1}"));
    QVERIFY(fixture.leftoverFolders().isEmpty());
}

// Two restores at the same moment must not share one safety backup. If the second overwrote the
// first, the data from before both restores would be lost.
void TestBackupRestore::safetyBackupsOfOneSecondAreKept()
{
    RestoreFixture fixture;
    ManualClock clock;
    // The clock stands still unless it is moved, so both restores work out the same time for the
    // name of their safety backup.
    Clock::setInstance(&clock);
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"first\":1}"));
    const QString path = fixture.root.filePath(QStringLiteral("b.zip"));
    QVERIFY(BackupArchiveService::createBackup(fixture.context, path).ok);
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{\"before\":1}"));
    RestoreResult first;
    RestoreResult second;
    // The outcome is kept in a bool so that the clock is reset before it is checked. A failing
    // QVERIFY returns at once and would leave the program with a pointer to a local that is gone.
    const bool restored = BackupArchiveService::applyRestore(fixture.context, path, first).ok
                          && BackupArchiveService::applyRestore(fixture.context, path, second).ok;
    Clock::setInstance(nullptr);
    QVERIFY(restored);
    QVERIFY(first.safetyBackupPath != second.safetyBackupPath);
    // The second name is made free by a number at the end instead of waiting for the next second.
    QVERIFY(second.safetyBackupPath.endsWith(QStringLiteral("_2.zip")));
    // The first restore's safety copy still holds the data as it was before it.
    QByteArray saved;
    QVERIFY(readArchiveEntry(first.safetyBackupPath, QStringLiteral("data/settings.json"), saved).ok);
    // The second restore's safety backup would hold {"first":1}, the content just restored, so
    // this also tells the two apart.
    QCOMPARE(saved, QByteArray("{\"before\":1}"));
}

void TestBackupRestore::archivesPackedByOtherTools_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("error");
    // A piece of the text shown to the user, not the whole of it; the test only looks for it
    // inside.
    QTest::addColumn<QString>("userText");
    QTest::addRow("LZMA entries") << "lzma.zip"
                                  << "Archive entry uses an unsupported compression method: LZMA (manifest.json)"
                                  << "compressed with a method QVN does not read: LZMA.";
    QTest::addRow("password") << "encrypted.zip" << "Archive entry is encrypted: manifest.json" << "encrypted";
    // No entry is named in this message, because the archive as a whole can't be read from its
    // last part.
    QTest::addRow("last part of a split archive") << "split.zip" << "Archive is split into several parts."
                                                  << "split archive";
}

// Uses archives stored with the tests, as these forms come from other packers. The preview has to
// refuse them with an exact message, and that message has to turn into words for the user.
void TestBackupRestore::archivesPackedByOtherTools()
{
    QFETCH(QString, fixture);
    QFETCH(QString, error);
    QFETCH(QString, userText);
    RestoreFixture restore;
    const QString path = TestPaths::testDataFile(QStringLiteral("backup_archives/") + fixture);
    RestorePreview preview;
    const OperationStatus status = BackupArchiveService::previewRestore(restore.context, path, preview);
    // Whether LZMA can be read depends on how libzip was built, so both outcomes are right here.
    // Only the success is handled in this branch; a refusal goes through the checks below like the
    // others.
    if (fixture == QLatin1String("lzma.zip") && status.ok) {
        // A libzip built with LZMA reads the entries: then the backup is simply restorable.
        QVERIFY(preview.canApply);
        QCOMPARE(preview.restorableCount, 1);
        return;
    }
    QCOMPARE(status.message, error);
    QVERIFY(!preview.canApply);
    // The user's text is looked up from the internal message, so changing that message can break
    // this even while the refusal itself still works.
    const QString said = backupErrorUserMessage(status.message);
    QVERIFY2(said.contains(userText), qPrintable(said));
    QVERIFY(restore.files().isEmpty());
}

// Defines main() for this test, so it has to be built as a program of its own, apart from the
// manifest test, which has its own main().
QTEST_GUILESS_MAIN(TestBackupRestore)
#include "TestBackupRestore.moc"
