#include "support/LocalDataSafetyServices.h"

#include "storage/PersistenceManager.h"
#include "support/DataSafetyTexts.h"

LocalDataSafetyServices::LocalDataSafetyServices(BackupContext context, PersistenceManager *persistence)
    : m_context(std::move(context))
    , m_persistence(persistence)
{
    m_healthRequest.dataDirectory = m_context.dataDirectory;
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
    Q_UNUSED(consent);
    return archiveFailure(targetPath, QStringLiteral("Support packages are not available in this build."));
}

DataHealthChecker LocalDataSafetyServices::runDataHealth()
{
    return DataHealthChecker::run(m_healthRequest);
}
