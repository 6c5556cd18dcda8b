#pragma once

#include "platform/OperationStatus.h"
#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"

#include <QStringList>

class AppSession;
class DataSafetyServices;

/**
 * Backup, restore, support package and data health over the session's data
 * folder. It brings the files up to date before the archive work reads them,
 * and after a restore seals the session's writes so nothing this run holds
 * lands on the restored files. Each call returns the archive work's status
 * (code and a message naming the file and the cause). Neither is owned; both
 * must outlive the service. GUI thread only.
 */
class BackupRestoreService
{
public:
    BackupRestoreService(AppSession &session, DataSafetyServices &archives);

    /**
     * Writes every pending store, the closing stores and the production log,
     * and waits until they have landed. Fails ("not_saved") with one
     * "file: cause" line per file that could not be written; the files that
     * could be written are written either way.
     */
    OperationStatus saveEverything();
    /** Writes a backup archive to `targetPath`; call `saveEverything` first. */
    OperationStatus createBackup(const QString &targetPath);
    /** Reads the archive into `preview`; writes nothing. */
    OperationStatus previewRestore(const QString &archivePath, RestorePreview &preview);
    /**
     * Replaces the data files with the archive's (call `saveEverything` first). On
     * success the session's writes are sealed for the rest of the run and the
     * restore marker ("pending_inventory_restore.flag") is written; `result`
     * says what was restored, or what was rolled back on failure.
     */
    OperationStatus restore(const QString &archivePath, RestoreResult &result);
    /** Writes a support package to `targetPath`; call `saveEverything` first. */
    OperationStatus writeSupportPackage(const QString &targetPath, const SupportPackageConsent &consent);
    /** Writes what is pending, then runs every data health check (they read the files). */
    DataHealthChecker runDataHealth();

private:
    AppSession &m_session;
    DataSafetyServices &m_archives;
};
