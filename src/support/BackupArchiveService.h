#pragma once

#include "platform/OperationStatus.h"
#include "support/DataSafety.h"

#include <QString>
#include <QStringList>

#include <functional>

class WorkProgress;

/** Where a backup or restore works and what it records about the program. */
struct BackupContext
{
    /** The user's data folder: the files backed up and restored. */
    QString dataDirectory;
    /** The folder of the pre-restore safety backups (the managed "Backups" folder). */
    QString safetyBackupDirectory;
    /** The running program's version; empty means the compiled-in one. */
    QString appVersion;
    /** The operating system's product type, recorded in the manifest. */
    QString platform;
};

/** What a created backup holds; filled on success only. */
struct BackupCreationSummary
{
    qint32 included = 0;
    qint32 missing = 0;
    qint32 empty = 0;
    qint64 totalBytes = 0;
    QString archivePath;
    /** The data files left out, each named with why (`leftOutFileText`): recorded as missing. */
    QStringList leftOut{};
};

/**
 * Points where a test can step into a restore; production code leaves them
 * empty. `afterExtraction` runs once every file is extracted, before they are
 * checked again; a failed `beforeReplace` status stands for the failure of
 * replacing that target.
 */
struct RestoreFaultHooks
{
    std::function<void(const QString &extractionFolder)> afterExtraction;
    std::function<OperationStatus(const QString &targetPath)> beforeReplace;
    /** Told after each step of the files' journaled write (see `JournaledWriteOptions::afterStep`). */
    std::function<void(int step, const QString &what)> afterStep;
};

/**
 * Backup creation and restore of the data files the data-file table marks as
 * backed up. Failures carry fixed English texts that `backupErrorUserMessage`
 * words for the user. All calls run synchronously; the caller writes what is
 * pending before, and nothing may write the data files while they run.
 */
namespace BackupArchiveService {

/**
 * Writes every backed-up data file and "manifest.json" (last) to
 * `destinationPath`, each file read a piece at a time (its digest while it is
 * read, its bytes while the archive is written), so memory does not grow with the
 * data. A file larger than the program reads of it (`BackupSizeLimits::readLimit`)
 * fails with the code "data_file_too_large" and a message naming the file and the
 * limit, before anything is written: a restore could not give it back. Only the data
 * folder's own regular files are read (`takeDataFileForArchive`): a symbolic link, a FIFO
 * or a device in a data file's place is left out unread, recorded as missing, and named
 * in `summary->leftOut` and in the message of a success with the code "files_left_out".
 * An existing archive there is replaced only by a complete one. `progress` (may be null)
 * hears each file read; a cancel asked for before the archive is written (also between
 * two pieces of a file) fails with `cancelledByUser` and writes nothing.
 */
[[nodiscard]] OperationStatus createBackup(const BackupContext &context, const QString &destinationPath,
                                           BackupCreationSummary *summary = nullptr, WorkProgress *progress = nullptr);

/**
 * Reads and checks the whole archive into `preview`; writes nothing. `progress`
 * (may be null) hears each file checked and may cancel (`cancelledByUser`).
 */
[[nodiscard]] OperationStatus previewRestore(const BackupContext &context, const QString &archivePath,
                                             RestorePreview &preview, WorkProgress *progress = nullptr);

/**
 * Checks the archive again, writes a safety backup, extracts the verified
 * files into a temporary folder and checks their digests once more, then
 * writes them as one journaled change (`writeJournaledChange`, action
 * "restore", the archive's file name as subject, in the data folder's
 * journal): the current files go into the rollback folder first, each
 * restored file keeps rolling copies of what was written, and the first
 * failure puts back what was replaced. A restore stopped halfway is completed
 * or rolled back by the next start. No temporary folder stays behind.
 * `progress` (may be null) hears each step; once confirmed a restore is not
 * cancelled, since stopping half-way would need the rollback it avoids.
 */
[[nodiscard]] OperationStatus applyRestore(const BackupContext &context, const QString &archivePath,
                                           RestoreResult &result, const RestoreFaultHooks &hooks = {},
                                           WorkProgress *progress = nullptr);

/**
 * Removes the work folders of a restore stopped while it extracted
 * (".restore_tmp_…", and ".restore_rollback_…" of older versions): the data
 * files were not touched yet. Call at start, before any data file is read.
 */
void removeLeftoverRestoreFolders(const QString &dataDirectory);

/** "QVN_prerestore_<local time>.zip" in `context`'s safety folder (created). */
QString preRestoreSafetyBackupName(const BackupContext &context);
/** Whether `fileName` names a safety archive a restore made of the data it replaced (`preRestoreSafetyBackupName`). */
bool isPreRestoreSafetyBackup(const QString &fileName);

} // namespace BackupArchiveService
