#pragma once

#include "platform/OperationStatus.h"
#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"

/**
 * The archive and health work behind the settings tab's data-safety card:
 * backups, restore, support packages and the data health run. The window
 * reaches it through `BackupRestoreService`, so the flows can run against a fake.
 * Every call is synchronous on the calling thread. A failure's status carries a
 * snake_case code and a translated message naming the file and the cause
 * (`archiveFailure` builds one from an archive error text).
 */
class DataSafetyServices
{
public:
    virtual ~DataSafetyServices() = default;
    /** Writes a backup archive of the data folder to `targetPath`; a failed write leaves no archive there. */
    [[nodiscard]] virtual OperationStatus createBackup(const QString &targetPath) = 0;
    /** Reads and checks the archive at `archivePath` into `preview`; changes nothing. */
    [[nodiscard]] virtual OperationStatus previewRestore(const QString &archivePath, RestorePreview &preview) = 0;
    /**
     * Replaces the data files with the archive's after a safety backup; `result`
     * says what was restored, or rolled back on failure.
     */
    [[nodiscard]] virtual OperationStatus applyRestore(const QString &archivePath, RestoreResult &result) = 0;
    /** Writes a support package with what `consent` allows to `targetPath`. */
    [[nodiscard]] virtual OperationStatus writeSupportPackage(const QString &targetPath,
                                                              const SupportPackageConsent &consent) = 0;
    /** Every data health check, on the default data folder; only reads. */
    virtual DataHealthChecker runDataHealth() = 0;
};
