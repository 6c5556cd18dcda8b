/*
 * Carries out the data-safety calls on the local data folder by handing them to the archive
 * service, the support package writer and the health checker. The constructor and the two setters
 * store what the later calls read, without a lock, so they belong before any worker starts.
 * Failures of the archive and package work come back reworded through archiveFailure.
 */
#include "support/LocalDataSafetyServices.h"

#include "storage/PersistenceManager.h"
#include "support/DataSafetyTexts.h"
#include "support/SupportPackage.h"

LocalDataSafetyServices::LocalDataSafetyServices(BackupContext context, PersistenceManager *persistence)
    : m_context(std::move(context))
    , m_persistence(persistence)
{
    // Reads m_context, since the `context` parameter has already been moved from.
    m_healthRequest.dataDirectory = m_context.dataDirectory;
    m_healthRequest.backupArchiveFolder = m_context.safetyBackupDirectory;
}

// Both folders go into the support package request and must be set before writeSupportPackage is
// called.
void LocalDataSafetyServices::setUserFolders(const QString &documentsDirectory, const QString &homeDirectory)
{
    m_documentsDirectory = documentsDirectory;
    m_homeDirectory = homeDirectory;
}

// Stored in the request that healthRequest copies for each run. The flush is used only for runs
// without a profile view.
void LocalDataSafetyServices::setDataHealthInputs(const QString &classifiedCatalogPath,
                                                  std::function<void()> flushPendingSaves)
{
    m_healthRequest.classifiedCatalogPath = classifiedCatalogPath;
    m_healthRequest.flushPendingSaves = std::move(flushPendingSaves);
}

OperationStatus LocalDataSafetyServices::createBackup(const QString &targetPath, WorkProgress *progress)
{
    // A success is returned as it came. On failure only the message is kept, and archiveFailure
    // derives the code from it again.
    const OperationStatus created = BackupArchiveService::createBackup(m_context, targetPath, nullptr, progress);
    return created.ok ? created : archiveFailure(targetPath, created.message);
}

OperationStatus LocalDataSafetyServices::previewRestore(const QString &archivePath, RestorePreview &preview,
                                                        WorkProgress *progress)
{
    const OperationStatus previewed = BackupArchiveService::previewRestore(m_context, archivePath, preview, progress);
    return previewed.ok ? previewed : archiveFailure(archivePath, previewed.message);
}

OperationStatus LocalDataSafetyServices::applyRestore(const QString &archivePath, RestoreResult &result,
                                                      WorkProgress *progress)
{
    // A failure returns before the seal below, so the writer is sealed only once the archive's
    // files are in place.
    const OperationStatus applied = BackupArchiveService::applyRestore(m_context, archivePath, result, {}, progress);
    if (!applied.ok)
        return archiveFailure(archivePath, applied.message);
    // The data files are the archive's now; what this run holds in memory is older.
    // The writer's seal is atomic: this may be the writer thread itself.
    if (m_persistence)
        m_persistence->writer().seal();
    return applied;
}

// Works on a copy, so one run's progress and view never reach the next. Without a view the stored
// flush stays in the request.
DataHealthRequest LocalDataSafetyServices::healthRequest(std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                                         WorkProgress *progress) const
{
    DataHealthRequest request = m_healthRequest;
    request.progress = progress;
    if (referenceProfiles) {
        request.referenceProfiles = std::move(referenceProfiles);
        // The caller wrote what was pending; the flush is the session's, on its own thread.
        request.flushPendingSaves = {};
    }
    return request;
}

OperationStatus LocalDataSafetyServices::writeSupportPackage(
    const QString &targetPath, const SupportPackageConsent &consent,
    std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles, WorkProgress *progress)
{
    SupportPackageRequest request;
    request.dataDirectory = m_context.dataDirectory;
    request.documentsDirectory = m_documentsDirectory;
    request.homeDirectory = m_homeDirectory;
    request.appVersion = m_context.appVersion;
    request.platform = m_context.platform;
    // The health run gets no progress object, so it opens no step of its own and cannot stop
    // halfway, which would leave a partial report in the package. The package's own progress is
    // set separately.
    request.health = healthRequest(std::move(referenceProfiles), nullptr);
    request.progress = progress;
    request.diagnosticLog = m_diagnosticLog;
    // The leading :: is needed: inside this method the plain name finds the member function, which
    // hides the free one.
    const OperationStatus written = ::writeSupportPackage(request, targetPath, consent);
    return written.ok ? written : archiveFailure(targetPath, written.message);
}

DataHealthChecker LocalDataSafetyServices::runDataHealth(std::shared_ptr<const ReferenceProfileLibraryView> referenceProfiles,
                                                         WorkProgress *progress)
{
    // A cancel is no failure status here; it is recorded in the returned checker, next to the
    // results found so far.
    return DataHealthChecker::run(healthRequest(std::move(referenceProfiles), progress));
}
