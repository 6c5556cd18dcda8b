#pragma once

#include "platform/OperationStatus.h"
#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"

#include <memory>

class WorkProgress;

/**
 * The archive and health work behind the settings tab's data-safety card:
 * backups, restore, support packages and the data health run. The window
 * reaches it through `BackupRestoreService`, so the flows can run against a fake.
 * Every call is synchronous on the calling thread, which is a worker: an
 * implementation reads only files and what it was given before the call, and
 * touches no GUI-thread object. `progress` (may be null) hears each step and,
 * where the call says so, may cancel it (a failure with code "cancelled").
 * A failure's status carries a snake_case code and a translated message naming
 * the file and the cause (`archiveFailure` builds one from an archive error text).
 */
class DataSafetyServices
{
public:
    virtual ~DataSafetyServices() = default;
    /** Writes a backup archive of the data folder to `targetPath`; a failed or cancelled write leaves no archive there. */
    [[nodiscard]] virtual OperationStatus createBackup(const QString &targetPath, WorkProgress *progress) = 0;
    /** Reads and checks the archive at `archivePath` into `preview`; changes nothing; may be cancelled. */
    [[nodiscard]] virtual OperationStatus previewRestore(const QString &archivePath, RestorePreview &preview,
                                                         WorkProgress *progress) = 0;
    /**
     * Replaces the data files with the archive's after a safety backup; `result`
     * says what was restored, or rolled back on failure. Not cancelled once begun.
     */
    [[nodiscard]] virtual OperationStatus applyRestore(const QString &archivePath, RestoreResult &result,
                                                       WorkProgress *progress) = 0;
    /**
     * Writes a support package with what `consent` allows to `targetPath`; its
     * health report reads `referenceProfiles`, a copy of the library. May be cancelled.
     */
    [[nodiscard]] virtual OperationStatus
    writeSupportPackage(const QString &targetPath, const SupportPackageConsent &consent,
                        std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                        WorkProgress *progress) = 0;
    /** Every data health check on the data folder, reading `referenceProfiles`; only reads; may be cancelled. */
    virtual DataHealthChecker runDataHealth(std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                            WorkProgress *progress) = 0;
};
