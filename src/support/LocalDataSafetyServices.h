#pragma once

#include "support/BackupArchiveService.h"
#include "support/DataSafetyServices.h"

class DiagnosticLog;
class PersistenceManager;

/**
 * The data-safety work on the user's own data folder: backups and restore
 * through `BackupArchiveService`, the support package and the data health run.
 * A successful restore seals the writer thread of `persistence` (when given;
 * not owned, must outlive this object) at once, on whichever thread the restore
 * ran, so no write of this run reaches the restored files; the manager itself
 * learns of it from `BackupRestoreService` on the GUI thread.
 */
class LocalDataSafetyServices : public DataSafetyServices
{
public:
    LocalDataSafetyServices(BackupContext context, PersistenceManager *persistence);

    [[nodiscard]] OperationStatus createBackup(const QString &targetPath, WorkProgress *progress) override;
    [[nodiscard]] OperationStatus previewRestore(const QString &archivePath, RestorePreview &preview,
                                                 WorkProgress *progress) override;
    [[nodiscard]] OperationStatus applyRestore(const QString &archivePath, RestoreResult &result,
                                               WorkProgress *progress) override;
    [[nodiscard]] OperationStatus writeSupportPackage(const QString &targetPath, const SupportPackageConsent &consent,
                                                      std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                                      WorkProgress *progress) override;
    DataHealthChecker runDataHealth(std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                    WorkProgress *progress) override;

    const BackupContext &context() const { return m_context; }
    /**
     * The data health run's inputs besides the data folder (which is the
     * context's). `flushPendingSaves` runs only in a run without a copy of the
     * reference-profile library (then on the GUI thread); the others write first.
     */
    void setDataHealthInputs(const QString &classifiedCatalogPath, std::function<void()> flushPendingSaves);

    /** The folders the support package names; a path below `homeDirectory` is written with "~". */
    void setUserFolders(const QString &documentsDirectory, const QString &homeDirectory);
    /** The run's diagnostic log a support package carries; not owned, may be null. */
    void setDiagnosticLog(const DiagnosticLog *log) { m_diagnosticLog = log; }

private:
    DataHealthRequest healthRequest(std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                    WorkProgress *progress) const;

    BackupContext m_context;
    QString m_documentsDirectory;
    QString m_homeDirectory;
    DataHealthRequest m_healthRequest;
    PersistenceManager *m_persistence = nullptr;
    const DiagnosticLog *m_diagnosticLog = nullptr;
};
