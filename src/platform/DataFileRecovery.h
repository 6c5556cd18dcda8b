#pragma once

#include "platform/OperationStatus.h"

#include <QString>

#include <functional>

/** What happened when a data file was read with recovery. */
enum class DataFileRecoveryOutcome {
    /** The file read at the first attempt (or was missing, which its loader accepts). */
    Loaded,
    /** The file was damaged; it was kept aside and its newest rolling copy read instead. */
    RestoredFromBackup,
    /** The file and its newest rolling copy were both unreadable; the damaged file is kept aside. */
    BackupUnreadable,
    /** The file was damaged and had no rolling copy; a copy of it was kept aside. */
    SetAsideWithoutBackup,
    /**
     * The file was damaged and could not even be copied aside. The caller must
     * not write the file, or the only copy of the user's data would be lost.
     */
    SetAsideFailed,
};

/** Result of `loadDataFileWithRecovery`. */
struct DataFileRecoveryResult
{
    DataFileRecoveryOutcome outcome = DataFileRecoveryOutcome::Loaded;
    /** Status of the last read; failed for every outcome but Loaded and RestoredFromBackup. */
    OperationStatus status;
    /** Where the damaged content was kept when this call set it aside itself. */
    QString setAsidePath;
    /** Translated title and text of the notice; filled by the file's own loader. */
    QString title;
    QString message;

    /** True when the user has to be told (every outcome but Loaded). */
    bool needsNotice() const { return outcome != DataFileRecoveryOutcome::Loaded; }
    /** True when the file must not be written until the user has dealt with it. */
    bool writesBlocked() const { return outcome == DataFileRecoveryOutcome::SetAsideFailed; }
};

/**
 * Reads a data file through `load` and, when that fails while the file exists,
 * recovers instead of letting the caller start empty and overwrite the file:
 * the newest rolling copy is put in place (the damaged file is kept as
 * ".corrupted") and read again; without a copy, the damaged file is copied
 * aside under a ".corrupted" name so that the next save cannot destroy it.
 * `load` must leave its output untouched when it fails. Log lines carry `tag`.
 */
DataFileRecoveryResult loadDataFileWithRecovery(const QString &path, const QString &tag,
                                                const std::function<OperationStatus()> &load);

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
    const char *backupUnreadableMessage;
    /** May hold "%1", which is replaced by the path the damaged file was kept under. */
    const char *noBackupMessage;
    const char *setAsideFailedMessage;
};

/** Fills `result.title` and `result.message` with the translated notice of its outcome. */
void fillDataFileRecoveryNotice(DataFileRecoveryResult &result, const DataFileRecoveryTexts &texts);
