#include "session/BackupRestoreService.h"

#include "platform/GuiFreezeAuditScope.h"
#include "reference/ReferenceProfileHealthCheck.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "support/DataSafetyServices.h"

#include <QCoreApplication>

namespace {

struct BackupRestoreText
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestoreService)
};

OperationStatus notSavedStatus(const QStringList &failures)
{
    if (failures.isEmpty())
        return OperationStatus::success();
    return OperationStatus::failure(QStringLiteral("not_saved"),
                                    BackupRestoreText::tr("These files could not be written:\n%1")
                                        .arg(failures.join(QLatin1Char('\n'))));
}

} // namespace

BackupRestoreService::BackupRestoreService(AppSession &session, DataSafetyServices &archives)
    : m_session(session)
    , m_archives(archives)
{
}

BackupRestoreService::~BackupRestoreService() = default;

namespace {

void submitSaves(AppSession &session)
{
    session.submitPending();
    session.submitClosingSaves();
    // Each change of the log is written as it is made (a commit writes it in its change), so
    // its file holds it unless that write failed: only then is it written again here. A log
    // not read yet is what its file holds, and rewriting a few years of it whole would raise
    // the memory by several times its size for nothing.
    PersistenceManager *persistence = session.persistenceManager();
    if (session.productionStoresLoaded() && persistence->isUnsaved(DataFile::ProductionLog))
        persistence->saveProductionLog(session.productionRecords());
}

} // namespace

void BackupRestoreService::submitEverything()
{
    // What the window's thread spends on a flush: the hand-over, not the writing.
    GuiFreezeAuditScope scope(QStringLiteral("BackupRestoreService::submitEverything"));
    submitSaves(m_session);
    // Behind the saves: their outcomes have all been delivered when this one is.
    submitJob([] { return OperationStatus::success(); },
              [this](const OperationStatus &) {
                  const OperationStatus saved = notSavedStatus(m_session.takeClosingSaveFailures());
                  if (!saved.ok && m_notSaved)
                      m_notSaved(saved);
              });
}

OperationStatus BackupRestoreService::saveEverything()
{
    submitSaves(m_session);
    m_session.persistenceManager()->waitForPendingWrites();
    return notSavedStatus(m_session.takeClosingSaveFailures());
}

void BackupRestoreService::setNotSavedHandler(std::function<void(const OperationStatus &)> handler)
{
    m_notSaved = std::move(handler);
}

void BackupRestoreService::submitJob(std::function<OperationStatus()> job,
                                     std::function<void(const OperationStatus &)> done)
{
    GuiFreezeAuditScope scope(QStringLiteral("BackupRestoreService::submitJob"));
    m_session.persistenceManager()->writer().submit(
        std::move(job), [alive = std::weak_ptr<int>(m_alive), done = std::move(done)](const OperationStatus &status) {
            if (!alive.expired())
                done(status);
        });
}

void BackupRestoreService::startBackup(const QString &targetPath, std::shared_ptr<WorkProgress> progress,
                                       Finished done)
{
    DataSafetyServices *archives = &m_archives;
    submitJob([archives, targetPath, progress] { return archives->createBackup(targetPath, progress.get()); },
              std::move(done));
}

void BackupRestoreService::startRestorePreview(const QString &archivePath, std::shared_ptr<WorkProgress> progress,
                                               std::function<void(const OperationStatus &, const RestorePreview &)> done)
{
    auto preview = std::make_shared<RestorePreview>();
    DataSafetyServices *archives = &m_archives;
    submitJob([archives, archivePath, progress, preview] {
                  return archives->previewRestore(archivePath, *preview, progress.get());
              },
              [preview, done = std::move(done)](const OperationStatus &status) { done(status, *preview); });
}

void BackupRestoreService::startRestore(const QString &archivePath, std::shared_ptr<WorkProgress> progress,
                                        std::function<void(const OperationStatus &, const RestoreResult &)> done)
{
    auto result = std::make_shared<RestoreResult>();
    DataSafetyServices *archives = &m_archives;
    SerialFileWriter *writer = &m_session.persistenceManager()->writer();
    submitJob(
        [archives, archivePath, progress, result, writer] {
            const OperationStatus applied = archives->applyRestore(archivePath, *result, progress.get());
            // Files replaced and not all put back wait for the next start, which puts them back:
            // a save of this run would land on a mixed folder and be undone then.
            if (!applied.ok && !result->recoveryFolder.isEmpty())
                writer->seal();
            if (!applied.ok)
                return applied;
            // The files on disk are now the archive's (the restore marker among them, so the next
            // start records the restore): no write queued behind this job may land on them.
            writer->seal();
            return applied;
        },
        [this, result, done = std::move(done)](const OperationStatus &status) {
            // Nothing this run holds may be written over the restored files, the close's saves included.
            if (status.ok || !result->recoveryFolder.isEmpty())
                m_session.sealWrites();
            done(status, *result);
        });
}

void BackupRestoreService::startSupportPackage(const QString &targetPath, const SupportPackageConsent &consent,
                                               std::shared_ptr<WorkProgress> progress, Finished done)
{
    // The library lives on this thread; the package's health report reads a copy of it.
    auto profiles = std::make_shared<const ReferenceProfileLibraryView>(ReferenceProfileLibraryView::ofLibrary());
    DataSafetyServices *archives = &m_archives;
    submitJob(
        [archives, targetPath, consent, profiles, progress] {
            return archives->writeSupportPackage(targetPath, consent, profiles, progress.get());
        },
        std::move(done));
}

void BackupRestoreService::startDataHealth(std::shared_ptr<WorkProgress> progress,
                                           std::function<void(const DataHealthChecker &)> done)
{
    // The checks read the files: what is still pending in memory goes first.
    m_session.submitPending();
    auto profiles = std::make_shared<const ReferenceProfileLibraryView>(ReferenceProfileLibraryView::ofLibrary());
    auto checker = std::make_shared<DataHealthChecker>();
    DataSafetyServices *archives = &m_archives;
    submitJob(
        [archives, profiles, progress, checker] {
            *checker = archives->runDataHealth(profiles, progress.get());
            return OperationStatus::success();
        },
        [checker, done = std::move(done)](const OperationStatus &) { done(*checker); });
}
