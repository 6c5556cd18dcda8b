#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

/** What happened when a data file was read with recovery. */
enum class DataFileRecoveryOutcome {
    /** The file read at the first attempt (or was missing, which its loader accepts). */
    Loaded,
    /** The file was damaged; it was kept aside and its newest readable rolling copy put in its place. */
    RestoredFromBackup,
    /**
     * The file was damaged and none of its rolling copies could be read. The
     * damaged file is kept aside and the data file is gone, so the caller goes
     * on as without a file (the copies stay in the backup folder).
     */
    BackupUnreadable,
    /** The file was damaged and had no rolling copy; it was moved aside, so the data file is gone. */
    SetAsideWithoutBackup,
    /**
     * The file was damaged and could not be moved aside. The caller must
     * not write the file, or the only copy of the user's data would be lost.
     */
    SetAsideFailed,
    /**
     * The file is over its read limit ("file_too_large"): it was not read and
     * is left in place, neither set aside nor replaced, since its size says
     * nothing of damage. The caller starts without its data and must not write
     * the file.
     */
    LeftTooLarge,
};

/** Result of `loadDataFileWithRecovery`. */
struct DataFileRecoveryResult
{
    DataFileRecoveryOutcome outcome = DataFileRecoveryOutcome::Loaded;
    /** Status of the last read; failed for every outcome but Loaded and RestoredFromBackup. */
    OperationStatus status;
    /**
     * Status of the read that found the file damaged (success when it read). A
     * record that did not read as its kind ("record_damaged") is named in the notice.
     */
    OperationStatus damage;
    /** Where the damaged content was kept. */
    QString setAsidePath;
    /** RestoredFromBackup: the copy put in the file's place, and when it was saved (local time; invalid when unknown). */
    QString restoredFrom;
    QDateTime restoredCopySaved;
    /** Translated title and text of the notice; filled by the file's own loader. */
    QString title;
    QString message;
    /**
     * The recovery happened at an earlier start that ended before its notice was
     * shown; the outcome and kept path come from the pending-notice marker.
     */
    bool fromEarlierStart = false;
    /**
     * The file was loaded, yet its notice (title and message, set by its loader)
     * names values that did not read and were replaced by their defaults.
     */
    bool noticeAfterLoad = false;

    /** True when the user has to be told (every outcome but Loaded, or a loaded file's own notice). */
    bool needsNotice() const { return outcome != DataFileRecoveryOutcome::Loaded || noticeAfterLoad; }
    /** True when the file must not be written until the user has dealt with it. */
    bool writesBlocked() const
    {
        return outcome == DataFileRecoveryOutcome::SetAsideFailed || outcome == DataFileRecoveryOutcome::LeftTooLarge;
    }
};

/**
 * Reads a data file through `load` and, when that fails while the file exists,
 * recovers instead of letting the caller start empty and overwrite the file:
 * the damaged file is copied aside under a ".corrupted" name and replaced by
 * its newest rolling copy that `load` reads; when no copy exists (or none
 * reads), the damaged file is moved aside, so the caller goes on as without a
 * file and the next start finds nothing damaged. A kept ".corrupted" file is
 * never read, rolled or deleted.
 *
 * A file over its read limit (`load` failing with "file_too_large") is left as
 * it is, outcome LeftTooLarge: its size is no damage, and setting it aside or
 * restoring an older copy over it would lose its newest data.
 *
 * Every recovery writes a pending-notice marker beside the file before it
 * changes anything; the marker stays until `acknowledgeDataFileNotice` says the
 * notice was shown. While it stays, later calls (also for a missing file or one
 * that now reads) return its outcome with `fromEarlierStart` set.
 *
 * `load` must leave its output untouched when it fails. Log lines carry `tag`.
 * `olderCopies` are tried after the rolling copies, in their order (a file
 * that keeps a copy of its own beside it names it here).
 */
DataFileRecoveryResult loadDataFileWithRecovery(const QString &path, const QString &tag,
                                                const std::function<OperationStatus()> &load,
                                                const QStringList &olderCopies = {});

/**
 * The pending notice of `path` left by an earlier recovery (outcome Loaded when
 * there is none). For loaders that skip a missing file without reading it.
 */
DataFileRecoveryResult pendingDataFileNotice(const QString &path);

/**
 * Limits of a pending-notice marker: an outcome word and one path. A marker over
 * them, like one that is no such object, names no notice and is removed.
 */
inline constexpr InputLimits kDataFileNoticeMarkerLimits{64 * 1024, 4};

/** The marker that keeps the notice of `path` pending: `path` + ".notice-pending". */
QString pendingDataFileNoticePath(const QString &path);

/** The notice about `path` was shown: its marker is removed. */
void acknowledgeDataFileNotice(const QString &path);

/**
 * The notice texts of one data file, as untranslated source texts of the
 * translation context `context` (mark them with QT_TRANSLATE_NOOP).
 */
struct DataFileRecoveryTexts
{
    const char *context;
    const char *restoredTitle;
    const char *restoredMessage;
    /** Title of every outcome that did not recover the file. */
    const char *notRecoveredTitle;
    /** May hold "%1", which is replaced by the path the damaged file was kept under. */
    const char *backupUnreadableMessage;
    /** May hold "%1", which is replaced by the path the damaged file was kept under. */
    const char *noBackupMessage;
    const char *setAsideFailedMessage;
};

/**
 * Fills `result.title` and `result.message` with the translated notice of its
 * outcome. LeftTooLarge has one notice for every file: the read's own message
 * (the file and its limit) and that nothing is saved over it. A file damaged by
 * one of its records has that record and its field named after the text. A
 * restored file's notice ends with the date and time the copy used was saved.
 */
void fillDataFileRecoveryNotice(DataFileRecoveryResult &result, const DataFileRecoveryTexts &texts);
