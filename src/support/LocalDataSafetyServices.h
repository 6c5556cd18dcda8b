#pragma once

#include "support/BackupArchiveService.h"
#include "support/DataSafetyServices.h"

class PersistenceManager;

/**
 * The data-safety work on the user's own data folder: backups and restore
 * through `BackupArchiveService`, the support package and the data health run.
 * A successful restore seals `persistence` (when given; not owned, must
 * outlive this object), so no writer of data-folder files writes again in
 * this run.
 */
class LocalDataSafetyServices : public DataSafetyServices
{
public:
    LocalDataSafetyServices(BackupContext context, PersistenceManager *persistence);

    [[nodiscard]] OperationStatus createBackup(const QString &targetPath) override;
    [[nodiscard]] OperationStatus previewRestore(const QString &archivePath, RestorePreview &preview) override;
    [[nodiscard]] OperationStatus applyRestore(const QString &archivePath, RestoreResult &result) override;
    [[nodiscard]] OperationStatus writeSupportPackage(const QString &targetPath,
                                                      const SupportPackageConsent &consent) override;
    DataHealthChecker runDataHealth() override;

    const BackupContext &context() const { return m_context; }
    /** The data health run's inputs besides the data folder (which is the context's). */
    void setDataHealthInputs(const QString &classifiedCatalogPath, std::function<void()> flushPendingSaves);

    /** The folders the support package names; a path below `homeDirectory` is written with "~". */
    void setUserFolders(const QString &documentsDirectory, const QString &homeDirectory);

private:
    BackupContext m_context;
    QString m_documentsDirectory;
    QString m_homeDirectory;
    DataHealthRequest m_healthRequest;
    PersistenceManager *m_persistence = nullptr;
};
