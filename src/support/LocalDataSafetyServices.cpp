#include "support/LocalDataSafetyServices.h"

#include "storage/PersistenceManager.h"
#include "support/DataSafetyTexts.h"
#include "support/SupportPackage.h"

LocalDataSafetyServices::LocalDataSafetyServices(BackupContext context, PersistenceManager *persistence)
    : m_context(std::move(context))
    , m_persistence(persistence)
{
    m_healthRequest.dataDirectory = m_context.dataDirectory;
    m_healthRequest.backupArchiveFolder = m_context.safetyBackupDirectory;
}

void LocalDataSafetyServices::setUserFolders(const QString &documentsDirectory, const QString &homeDirectory)
{
    m_documentsDirectory = documentsDirectory;
    m_homeDirectory = homeDirectory;
}

void LocalDataSafetyServices::setDataHealthInputs(const QString &classifiedCatalogPath,
                                                  std::function<void()> flushPendingSaves)
{
    m_healthRequest.classifiedCatalogPath = classifiedCatalogPath;
    m_healthRequest.flushPendingSaves = std::move(flushPendingSaves);
}

OperationStatus LocalDataSafetyServices::createBackup(const QString &targetPath)
{
    const OperationStatus created = BackupArchiveService::createBackup(m_context, targetPath);
    return created.ok ? created : archiveFailure(targetPath, created.message);
}

OperationStatus LocalDataSafetyServices::previewRestore(const QString &archivePath, RestorePreview &preview)
{
    const OperationStatus previewed = BackupArchiveService::previewRestore(m_context, archivePath, preview);
    return previewed.ok ? previewed : archiveFailure(archivePath, previewed.message);
}

OperationStatus LocalDataSafetyServices::applyRestore(const QString &archivePath, RestoreResult &result)
{
    const OperationStatus applied = BackupArchiveService::applyRestore(m_context, archivePath, result);
    if (!applied.ok)
        return archiveFailure(archivePath, applied.message);
    // The data files are the archive's now; what this run holds in memory is older.
    if (m_persistence)
        m_persistence->sealWrites();
    return applied;
}

OperationStatus LocalDataSafetyServices::writeSupportPackage(const QString &targetPath,
                                                             const SupportPackageConsent &consent)
{
    SupportPackageRequest request;
    request.dataDirectory = m_context.dataDirectory;
    request.documentsDirectory = m_documentsDirectory;
    request.homeDirectory = m_homeDirectory;
    request.appVersion = m_context.appVersion;
    request.platform = m_context.platform;
    request.health = m_healthRequest;
    const OperationStatus written = ::writeSupportPackage(request, targetPath, consent);
    return written.ok ? written : archiveFailure(targetPath, written.message);
}

DataHealthChecker LocalDataSafetyServices::runDataHealth()
{
    return DataHealthChecker::run(m_healthRequest);
}
