#pragma once

#include "platform/OperationStatus.h"
#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"

#include <QStringList>

#include <functional>
#include <memory>

class AppSession;
class DataSafetyServices;
class WorkProgress;

/**
 * Backup, restore, support package and data health over the session's data
 * folder, off the GUI thread. Each job runs on the session's writer thread: it
 * is queued behind the saves that bring the files up to date, and every write
 * asked for while it runs waits behind it, so the archive work never reads a
 * file half-written and no save lands in the middle of a restore. After a
 * restore the session's writes are sealed, so nothing this run holds lands on
 * the restored files. Neither argument is owned; both must outlive the service.
 * The calls and their `done` callbacks run on the GUI thread; a job whose service
 * is gone when it ends reports to no one.
 */
class BackupRestoreService
{
public:
    BackupRestoreService(AppSession &session, DataSafetyServices &archives);
    ~BackupRestoreService();

    /**
     * Writes every pending store, the closing stores and the production log
     * (when it was read), and waits until they have landed. Fails ("not_saved")
     * with one "file: cause" line per file that could not be written; the files
     * that could be written are written either way.
     */
    OperationStatus saveEverything();

    /**
     * Hands every pending store, the closing stores and the production log (when
     * it was read) to the writer thread without waiting; a job started next runs
     * once they have landed. When they have, `setNotSavedHandler`'s handler hears
     * the files that could not be written (before any later job's `done`).
     */
    void submitEverything();
    /** Hears which files a `submitEverything` could not write (the "not_saved" status of `saveEverything`). */
    void setNotSavedHandler(std::function<void(const OperationStatus &notSaved)> handler);

    using Finished = std::function<void(const OperationStatus &status)>;
    /** Writes a backup archive to `targetPath`; call `submitEverything` first. */
    void startBackup(const QString &targetPath, std::shared_ptr<WorkProgress> progress, Finished done);
    /** Reads the archive into the preview `done` receives; writes nothing and saves nothing. */
    void startRestorePreview(const QString &archivePath, std::shared_ptr<WorkProgress> progress,
                             std::function<void(const OperationStatus &, const RestorePreview &)> done);
    /**
     * Replaces the data files with the archive's (call `submitEverything` first:
     * the safety backup takes what it wrote). On success the writes are sealed for the rest of
     * the run from the moment the files are replaced, the restore marker
     * ("pending_inventory_restore.flag") among them; the result says what was
     * restored, or what was rolled back on failure. A failure that left files
     * to be put back at the next start seals the writes too.
     */
    void startRestore(const QString &archivePath, std::shared_ptr<WorkProgress> progress,
                      std::function<void(const OperationStatus &, const RestoreResult &)> done);
    /** Writes a support package to `targetPath`; call `submitEverything` first. */
    void startSupportPackage(const QString &targetPath, const SupportPackageConsent &consent,
                             std::shared_ptr<WorkProgress> progress, Finished done);
    /** Writes what is pending, then runs every data health check (they read the files). */
    void startDataHealth(std::shared_ptr<WorkProgress> progress, std::function<void(const DataHealthChecker &)> done);

private:
    /** Queues `job` on the writer; `done` runs on the GUI thread unless the service is gone. */
    void submitJob(std::function<OperationStatus()> job, std::function<void(const OperationStatus &)> done);

    AppSession &m_session;
    DataSafetyServices &m_archives;
    std::function<void(const OperationStatus &)> m_notSaved;
    /** Jobs still queued when the service goes find it expired and report nothing. */
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
