#include "support/RestoredFileCheck.h"
#include "support/BackupArchiveService.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileCommit.h"
#include "platform/ChangeJournal.h"
#include "platform/Clock.h"
#include "platform/SaveFailure.h"
#include "platform/WorkProgress.h"
#include "storage/DataFileTable.h"
#include "storage/PendingRestoreMarker.h"
#include "support/ArchivedDataFile.h"
#include "support/BackupManifest.h"
#include "support/DataSafetyTexts.h"
#include "support/BackupSizeLimits.h"
#include "support/SafeZipArchive.h"

#include "QvnVersion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct BackupArchiveText
{
    Q_DECLARE_TR_FUNCTIONS(BackupArchiveService)
};

void beginStep(WorkProgress *progress, const QString &step, qint64 total)
{
    if (progress)
        progress->beginStep(step, total);
}

void beginItem(WorkProgress *progress, const QString &item)
{
    if (progress)
        progress->beginItem(item);
}

bool cancelled(const WorkProgress *progress)
{
    return progress && progress->cancelRequested();
}

OperationStatus restoreError(const QString &text)
{
    return OperationStatus::failure(backupErrorCode(text), text);
}

// A data file larger than the program reads: named with its limit, in the user's words.
OperationStatus dataFileTooLarge(const QString &path, qint64 limit)
{
    return OperationStatus::failure(
        QStringLiteral("data_file_too_large"),
        BackupArchiveText::tr("%1 is larger than Quorvane reads of it (%2 MB), so a restore could not give it back. "
                              "Nothing was written.")
            .arg(QDir::toNativeSeparators(path))
            .arg(limit / (1024 * 1024)));
}

// A restore that met a full disk says so, with the disk's folder: the system's words
// alone ("No space left on device") named no place, and the user had nothing to free.
OperationStatus withDiskNamed(const OperationStatus &status, const QString &folder)
{
    if (status.ok || !isOutOfSpace(status.message))
        return status;
    return OperationStatus::failure(QStringLiteral("disk_full"),
                                    BackupArchiveText::tr("%1 to restore the backup (%2).")
                                        .arg(notEnoughSpaceText(folder), status.message));
}

QDateTime localNow()
{
    return Clock::instance().currentUtc().toLocalTime();
}

/** Hands on what it reads from another device, its SHA-256 and length taken on the way. */
class DigestingReader : public QIODevice
{
public:
    explicit DigestingReader(QIODevice &source) : m_source(source) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    /** Reads what is left unread, so the digest and the length cover everything. */
    void readToEnd()
    {
        char piece[64 * 1024];
        while (read(piece, sizeof piece) > 0) {
        }
    }
    qint64 count() const { return m_count; }
    QString digestHex() const { return QString::fromLatin1(m_digest.result().toHex()); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = m_source.read(data, maxSize);
        if (got > 0) {
            m_digest.addData(QByteArrayView(data, got));
            m_count += got;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    qint64 m_count = 0;
};

/** The SHA-256 of the file at `path` as hexadecimal, read a piece at a time, with its length; empty when unreadable. */
QString fileDigestHex(const QString &path, qint64 *length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    DigestingReader digesting(file);
    digesting.readToEnd();
    if (file.error() != QFileDevice::NoError)
        return {};
    *length = digesting.count();
    return digesting.digestHex();
}

// What the preview verified, kept so the apply step extracts exactly those entries.
struct VerifiedArchive
{
    RestorePreview preview;
    /** Normalized path → the entry that passed the checks. */
    QHash<QString, ArchiveEntryInfo> entries;
    /** Normalized path → the manifest's digest. */
    QHash<QString, QString> digests;
};

/** "name/" when the archive's only manifest.json lies one folder down, else empty. */
QString topFolderOfManifest(const QList<ArchiveEntryInfo> &entries)
{
    QString found;
    for (const ArchiveEntryInfo &entry : entries) {
        const QStringList parts = entry.name.split(QLatin1Char('/'));
        if (entry.isDirectory || parts.size() != 2 || parts.last() != QLatin1String("manifest.json")
            || parts.first().isEmpty() || parts.first().startsWith(QLatin1Char('.'))
            || parts.first().contains(QLatin1Char(':')))
            continue;
        if (!found.isEmpty())
            return {};
        found = parts.first() + QLatin1Char('/');
    }
    return found;
}

bool everyEntryInside(const QList<ArchiveEntryInfo> &entries, const QString &folder)
{
    return std::all_of(entries.cbegin(), entries.cend(), [&folder](const ArchiveEntryInfo &entry) {
        return entry.name.startsWith(folder) || (entry.isDirectory && entry.name == folder.chopped(1));
    });
}

// `progress` may cancel the check: it writes nothing.
OperationStatus verifyArchive(const BackupContext &context, const QString &archivePath, VerifiedArchive &verified,
                              WorkProgress *progress, bool cancellable)
{
    RestorePreview &preview = verified.preview;
    preview = RestorePreview();
    verified.entries.clear();
    verified.digests.clear();
    preview.archivePath = archivePath;

    QList<ArchiveEntryInfo> entries;
    if (OperationStatus listed = listArchiveEntries(archivePath, entries); !listed)
        return listed;

    // A backup packed again by hand often has its files under one folder: read
    // it when every entry is there, and say so when other files lie beside it.
    QString folder;
    const ArchiveEntryInfo *manifestEntry = findArchiveEntry(entries, QStringLiteral("manifest.json"));
    if (!manifestEntry) {
        const QString top = topFolderOfManifest(entries);
        if (!top.isEmpty() && !everyEntryInside(entries, top))
            return restoreError(QStringLiteral("Backup files are inside the folder: %1").arg(top));
        folder = top;
        if (!folder.isEmpty())
            manifestEntry = findArchiveEntry(entries, folder + QStringLiteral("manifest.json"));
    }
    if (!manifestEntry || manifestEntry->isDirectory)
        return restoreError(QStringLiteral("Backup archive is missing manifest.json."));
    QByteArray manifestBytes;
    // A manifest that is there but cannot be read says why (encrypted, an unread method), not that it is missing.
    if (OperationStatus read = readArchiveEntryAt(archivePath, *manifestEntry, manifestBytes); !read)
        return read;
    const BackupManifest manifest = BackupManifest::fromJson(manifestBytes);
    if (!manifest.parsed)
        return restoreError(manifest.error.isEmpty() ? QStringLiteral("Could not parse manifest.json.") : manifest.error);
    if (OperationStatus valid = manifest.validateAll(); !valid)
        return valid;

    manifest.collectSummaryWarnings(preview.warnings);
    preview.appVersion = manifest.appVersion;
    preview.appVersionDisplay = manifest.appVersionDisplay;
    preview.createdAtUtc = manifest.createdAtUtc;
    preview.platform = manifest.platform;
    const QString running = context.appVersion.isEmpty() ? QStringLiteral(QVN_VERSION) : context.appVersion;
    if (!manifest.appVersion.isEmpty() && manifest.appVersion != running)
        preview.warnings << QStringLiteral("Backup was created with app version %1 (current: %2).")
                                .arg(manifest.appVersion, running);

    QStringList blockedNames;
    for (const ArchiveEntryInfo &entry : std::as_const(entries)) {
        const QString name = entry.name.mid(folder.size());
        if (entry.isDirectory || name == QLatin1String("manifest.json"))
            continue;
        QString reason;
        // Below the folder, the names are checked as the names they stand for.
        if (isUnsafeArchivePath(name, &reason)) {
            preview.blockedEntries << QStringLiteral("%1 (%2)").arg(entry.name, reason);
            blockedNames << entry.name;
        } else if (!isBackupAllowlistedPath(name)) {
            preview.warnings << QStringLiteral("Ignoring unsupported archive entry: %1").arg(entry.name);
        }
    }
    // The refusal names what was refused: "unsafe entries" alone leaves the user to guess which.
    if (!blockedNames.isEmpty())
        return restoreError(QStringLiteral("Backup archive contains blocked or unsafe entries: %1")
                                .arg(blockedNames.join(QStringLiteral(", "))));

    beginStep(progress, BackupArchiveText::tr("Checking the backup…"), manifest.files.size());
    for (const BackupManifestFileEntry &file : manifest.files) {
        if (cancellable && cancelled(progress))
            return cancelledByUser();
        beginItem(progress, file.sourceName);
        const QString path = normalizeArchivePath(file.path);
        RestorePreviewFile previewFile{path, file.sourceName, file.status, file.bytes, false, false};
        if (file.status == QLatin1String("missing")) {
            preview.files.append(previewFile);
            continue;
        }
        // The first entry of that exact name is the one checked here and extracted later.
        const ArchiveEntryInfo *entry = findArchiveEntry(entries, folder + path);
        if (!entry || entry->isDirectory)
            return restoreError(QStringLiteral("Manifest entry %1 is missing from the archive.").arg(file.path));
        // The size the manifest vouches for, before a byte is unpacked: an entry that claims
        // more than its file held is refused without being read.
        if (entry->uncompressedSize != file.bytes)
            return restoreError(QStringLiteral("Size mismatch for %1.").arg(path));
        // One pass over the entry, a piece at a time: its kind is checked while its digest is
        // taken, so a data file of years is never held whole. The digest covers every byte
        // even when the kind check stopped early, and speaks first: bytes that are not the
        // ones the manifest vouches for are no file of any kind.
        std::unique_ptr<ArchiveEntryReader> reader;
        if (OperationStatus opened = openArchiveEntryAt(archivePath, *entry, reader); !opened)
            return opened;
        DigestingReader digesting(*reader);
        // Before anything is replaced: bytes the manifest vouches for must still read as their file.
        const OperationStatus kind =
            checkRestoredFileKind(path.startsWith(QLatin1String("data/")) ? path.mid(5) : path, digesting);
        digesting.readToEnd();
        if (OperationStatus read = reader->status(); !read)
            return read;
        if (digesting.count() != file.bytes)
            return restoreError(QStringLiteral("Size mismatch for %1.").arg(path));
        if (digesting.digestHex() != file.sha256)
            return restoreError(QStringLiteral("Checksum mismatch for %1.").arg(path));
        if (!kind)
            return restoreError(kind.message);
        previewFile.restorable = true;
        previewFile.checksumVerified = true;
        preview.files.append(previewFile);
        ++preview.restorableCount;
        verified.entries.insert(path, *entry);
        verified.digests.insert(path, file.sha256);
    }
    if (preview.restorableCount == 0)
        return restoreError(QStringLiteral("Backup contains no restorable files."));
    preview.canApply = true;
    return OperationStatus::success();
}

bool removeFolderIfExists(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return true;
    return QDir(path).removeRecursively();
}

// True when the cleaned `path` lies below the cleaned `folder`, by name alone.
bool isBelow(const QString &folder, const QString &path)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root + QLatin1Char('/'));
}

// True when `path` lies inside `folder`, also after resolving links of the folders that exist.
bool liesInside(const QString &folder, const QString &path)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isBelow(folder, path))
        return false;
    const QString canonicalRoot = QDir(root).canonicalPath();
    const QString canonicalParent = QFileInfo(cleaned).dir().canonicalPath();
    if (canonicalRoot.isEmpty() || canonicalParent.isEmpty())
        return false;
    if (canonicalParent != canonicalRoot && !canonicalParent.startsWith(canonicalRoot + QLatin1Char('/')))
        return false;
    // A link in the target's place would send the write elsewhere.
    return !QFileInfo(cleaned).isSymLink();
}

} // namespace

namespace BackupArchiveService {

OperationStatus createBackup(const BackupContext &context, const QString &destinationPath,
                             BackupCreationSummary *summary, WorkProgress *progress)
{
    if (summary)
        *summary = BackupCreationSummary();
    const QList<BackupRegistryRow> registry = backupFileRegistry(context.dataDirectory);
    if (OperationStatus unique = checkBackupRegistry(registry); !unique)
        return unique;

    BackupManifest manifest;
    manifest.appVersion = context.appVersion.isEmpty() ? QStringLiteral(QVN_VERSION) : context.appVersion;
    manifest.appVersionDisplay = QStringLiteral(QVN_VERSION_LABEL);
    manifest.createdAtUtc = Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
    manifest.platform = context.platform;

    QList<ArchiveEntrySource> entries;
    QStringList leftOut;
    beginStep(progress, BackupArchiveText::tr("Reading the data files…"), registry.size());
    for (const BackupRegistryRow &row : registry) {
        if (cancelled(progress))
            return cancelledByUser();
        beginItem(progress, row.sourceName);
        BackupManifestFileEntry entry{row.archivePath, row.sourceName, 0, QString(), QStringLiteral("missing")};
        // A backup the restore would refuse is no backup: a file larger than the program
        // reads of it could not come back. Said with the file and the limit, before writing.
        const qint64 limit = BackupSizeLimits::readLimit(row.file);
        // Only the data folder's own regular files: a link's target or a pipe is left out,
        // recorded as missing (a restore keeps what is there) and named in the result.
        ArchivedDataFile taken =
            takeDataFileForArchive(context.dataDirectory, row.sourcePath, row.archivePath, limit, progress);
        if (taken.status.code == QLatin1String("data_file_too_large"))
            return dataFileTooLarge(row.sourcePath, limit);
        if (!taken.status)
            return taken.status.code == QLatin1String("cancelled")
                       ? taken.status
                       : restoreError(QStringLiteral("Could not read backup source file: %1 (%2)")
                                          .arg(row.sourcePath, taken.status.message));
        if (!taken.taken()) {
            if (taken.leftOut())
                leftOut << leftOutFileText(row.sourceName, taken);
            ++manifest.summary.missing;
            manifest.files.append(entry);
            continue;
        }
        entry.bytes = taken.bytes;
        entry.sha256 = taken.sha256;
        if (taken.bytes == 0) {
            entry.status = QStringLiteral("empty");
            ++manifest.summary.empty;
        } else {
            entry.status = QStringLiteral("included");
            ++manifest.summary.included;
            manifest.summary.totalBytes += taken.bytes;
        }
        entries.append(std::move(taken.entry));
        manifest.files.append(entry);
    }
    entries.append({QStringLiteral("manifest.json"), QString(), manifest.toJson()});
    // The last point where stopping leaves nothing behind.
    if (cancelled(progress))
        return cancelledByUser();
    beginStep(progress, BackupArchiveText::tr("Writing the backup file…"), 0);
    if (OperationStatus written = writeZipArchive(destinationPath, entries); !written)
        return written;
    if (summary)
        *summary = {manifest.summary.included, manifest.summary.missing, manifest.summary.empty,
                    manifest.summary.totalBytes, destinationPath, leftOut};
    if (!leftOut.isEmpty())
        return {true, QStringLiteral("files_left_out"), leftOutFilesNote(leftOut)};
    return OperationStatus::success();
}

OperationStatus previewRestore(const BackupContext &context, const QString &archivePath, RestorePreview &preview,
                               WorkProgress *progress)
{
    VerifiedArchive verified;
    const OperationStatus status = verifyArchive(context, archivePath, verified, progress, true);
    preview = verified.preview;
    return status;
}

namespace {
const QLatin1String kPreRestorePrefix("QVN_prerestore_");
} // namespace

bool isPreRestoreSafetyBackup(const QString &fileName)
{
    return fileName.startsWith(kPreRestorePrefix);
}

QString preRestoreSafetyBackupName(const BackupContext &context)
{
    QDir().mkpath(context.safetyBackupDirectory);
    const QString stem = QDir::cleanPath(context.safetyBackupDirectory) + QLatin1Char('/') + kPreRestorePrefix
                         + localNow().toString(QStringLiteral("yyyy-MM-dd_hhmmss"));
    // A second restore within the same second must not replace the first one's safety copy.
    QString path = stem + QStringLiteral(".zip");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.zip").arg(n);
    return path;
}

OperationStatus applyRestore(const BackupContext &context, const QString &archivePath, RestoreResult &result,
                             const RestoreFaultHooks &hooks, WorkProgress *progress)
{
    result = RestoreResult();
    VerifiedArchive verified;
    if (OperationStatus checked = verifyArchive(context, archivePath, verified, progress, false); !checked)
        return checked;

    const QString safetyPath = preRestoreSafetyBackupName(context);
    beginStep(progress, BackupArchiveText::tr("Creating the safety backup…"), 0);
    if (OperationStatus safety = createBackup(context, safetyPath); !safety)
        return safety.message.isEmpty() ? restoreError(QStringLiteral("Could not create pre-restore safety backup."))
                                        : withDiskNamed(safety, context.safetyBackupDirectory);
    result.safetyBackupPath = safetyPath;

    const QString dataDirectory = QDir::cleanPath(context.dataDirectory);
    const QString extractionFolder =
        dataDirectory + QStringLiteral("/.restore_tmp_") + localNow().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // With the system's reason: a disk too full for the folder is named as such.
    std::error_code notMade;
    std::filesystem::create_directories(std::filesystem::path(extractionFolder.toStdU16String()), notMade);
    if (notMade || !QFileInfo(extractionFolder).isDir())
        return withDiskNamed(restoreError(QStringLiteral("Could not create temporary restore folder: %1")
                                              .arg(QString::fromLocal8Bit(notMade.message().c_str()))),
                             dataDirectory);
    // Whatever happens next, the extraction folder goes.
    const auto finish = [&extractionFolder, &dataDirectory](const OperationStatus &status) {
        removeFolderIfExists(extractionFolder);
        return withDiskNamed(status, dataDirectory);
    };

    const QHash<QString, QString> sourcePaths = [&context] {
        QHash<QString, QString> paths;
        for (const BackupRegistryRow &row : backupFileRegistry(context.dataDirectory))
            paths.insert(row.archivePath, row.sourcePath);
        return paths;
    }();

    // Extract exactly the entries the checks passed, by their index.
    QHash<QString, QString> extracted;
    beginStep(progress, BackupArchiveText::tr("Restoring the data files…"), qint64(verified.preview.restorableCount) + 1);
    for (const RestorePreviewFile &file : std::as_const(verified.preview.files)) {
        if (!file.restorable)
            continue;
        beginItem(progress, file.sourceName);
        const QString extractedPath = extractionFolder + QLatin1Char('/') + file.sourceName;
        if (OperationStatus out = extractArchiveEntryAt(archivePath, verified.entries.value(file.path), extractedPath);
            !out)
            return finish(out);
        if (QFileInfo(extractedPath).size() != file.bytes)
            return finish(restoreError(QStringLiteral("Extracted file size mismatch for %1.").arg(file.path)));
        extracted.insert(file.path, extractedPath);
    }
    if (hooks.afterExtraction)
        hooks.afterExtraction(extractionFolder);

    // Every file of the restore is one change (the journal of the data folder): a
    // restore stopped halfway is completed, or rolled back, by the next start,
    // never left half old and half new. Each file keeps rolling copies of what the
    // restore wrote, so a later recovery of it starts from the restored data.
    JournaledChange change{QStringLiteral("restore"), QFileInfo(archivePath).fileName(), {}};
    const QDir root(dataDirectory);
    for (const RestorePreviewFile &file : std::as_const(verified.preview.files)) {
        if (file.status == QLatin1String("missing")) {
            ++result.missingCount;
            continue;
        }
        if (!file.restorable)
            continue;
        const QString targetPath = sourcePaths.value(file.path);
        // The folder is made only for a path that lies inside by its name; links are checked after.
        if (!targetPath.isEmpty() && isBelow(dataDirectory, targetPath))
            QDir().mkpath(QFileInfo(targetPath).absolutePath());
        if (targetPath.isEmpty() || !extracted.contains(file.path) || !liesInside(dataDirectory, targetPath))
            return finish(restoreError(QStringLiteral("Could not resolve restore destination for %1.").arg(file.path)));
        const QString extractedPath = extracted.value(file.path);
        if (!QFileInfo(extractedPath).isReadable())
            return finish(restoreError(QStringLiteral("Could not read extracted restore file: %1").arg(extractedPath)));
        // The extracted files are what gets written: each must still be what the manifest names.
        // They are written from there, a piece at a time, as the journal is.
        qint64 length = -1;
        if (fileDigestHex(extractedPath, &length) != verified.digests.value(file.path) || length != file.bytes)
            return finish(restoreError(QStringLiteral("Checksum mismatch for %1.").arg(file.path)));
        change.files.append({root.relativeFilePath(QFileInfo(targetPath).absoluteFilePath()), QByteArray(),
                             AppDataPaths::rollingCopiesKept, extractedPath});
    }

    const qsizetype restoredFiles = change.files.size();
    // The marker that has the next start record the restore in the stock history is part
    // of the change: a restore that landed always has it, one that did not never.
    change.files.append({DataFileTable::fileName(DataFile::PendingInventoryRestore),
                         pendingRestoreMarkerBytes(change.subject), 0});

    beginItem(progress, BackupArchiveText::tr("Replacing the data files…"));
    JournaledWriteOptions options;
    options.keepRollback = true;
    options.rollBackOnFailure = true;
    options.beforeWrite = hooks.beforeReplace;
    options.afterStep = hooks.afterStep;
    const JournaledWriteResult written = writeJournaledChange(
        dataDirectory, DataFileTable::pathIn(dataDirectory, DataFile::InventoryJournal), change, options);
    if (!written.status) {
        for (qsizetype i = 0; i < restoredFiles; ++i) {
            const auto status = written.files.constFind(change.files.at(i).path);
            if (status != written.files.constEnd() && status->ok)
                ++result.restoredCount;
        }
        result.rolledBack = written.rolledBack && result.restoredCount > 0;
        result.rolledBackCount = written.rolledBack ? result.restoredCount : 0;
        // Files replaced and not all put back: the rollback folder keeps them, and the next start puts them back.
        const QString rollback = changeRollbackFolder(DataFileTable::pathIn(dataDirectory, DataFile::InventoryJournal));
        if (!written.rolledBack && QFileInfo::exists(rollback))
            result.recoveryFolder = rollback;
        const OperationStatus &cause = written.status;
        if (cause.code == QLatin1String("file_open_failed"))
            return finish(restoreError(QStringLiteral("Could not open restore destination for writing: %1").arg(cause.message)));
        return finish(cause.message.isEmpty() ? restoreError(QStringLiteral("Could not write restore destination.")) : cause);
    }
    result.restoredCount = qint32(restoredFiles);
    return finish(OperationStatus::success());
}

void removeLeftoverRestoreFolders(const QString &dataDirectory)
{
    // A restore stopped while it extracted leaves its work folder: the data files were not touched yet.
    const QDir root(dataDirectory);
    const QStringList leftovers =
        root.entryList({QStringLiteral(".restore_tmp_*"), QStringLiteral(".restore_rollback_*")},
                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers)
        removeFolderIfExists(root.filePath(name));
}

} // namespace BackupArchiveService
