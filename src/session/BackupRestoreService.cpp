#include "session/BackupRestoreService.h"

#include "platform/AtomicFileWriter.h"
#include "session/AppSession.h"
#include "storage/DataFileTable.h"
#include "storage/PersistenceManager.h"
#include "storage/StorageLog.h"
#include "support/DataSafetyServices.h"

#include <QCoreApplication>

namespace {

struct BackupRestoreText
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestoreService)
};

} // namespace

BackupRestoreService::BackupRestoreService(AppSession &session, DataSafetyServices &archives)
    : m_session(session)
    , m_archives(archives)
{
}

OperationStatus BackupRestoreService::saveEverything()
{
    PersistenceManager &persistence = *m_session.persistenceManager();
    m_session.flushPending();
    m_session.submitClosingSaves();
    persistence.saveProductionLog(m_session.productionRecords());
    persistence.waitForPendingWrites();
    const QStringList failures = m_session.takeClosingSaveFailures();
    if (failures.isEmpty())
        return OperationStatus::success();
    return OperationStatus::failure(QStringLiteral("not_saved"),
                                    BackupRestoreText::tr("These files could not be written:\n%1")
                                        .arg(failures.join(QLatin1Char('\n'))));
}

OperationStatus BackupRestoreService::createBackup(const QString &targetPath)
{
    return m_archives.createBackup(targetPath);
}

OperationStatus BackupRestoreService::previewRestore(const QString &archivePath, RestorePreview &preview)
{
    return m_archives.previewRestore(archivePath, preview);
}

OperationStatus BackupRestoreService::restore(const QString &archivePath, RestoreResult &result)
{
    const OperationStatus applied = m_archives.applyRestore(archivePath, result);
    if (!applied.ok)
        return applied;
    // The files on disk are now the archive's: nothing this run holds may be written over them.
    m_session.sealWrites();
    // The one file written after the seal: the next start-up reads it to know the data was restored.
    const QString marker = DataFileTable::pathIn(m_session.dataDirectory(), DataFile::PendingInventoryRestore);
    if (const OperationStatus marked = writeFileAtomically(marker, QByteArrayLiteral("1")); !marked.ok)
        qCWarning(lcStorage).noquote().nospace() << "[RESTORE] marker not written path=" << marker
                                                 << " reason=" << marked.message;
    return applied;
}

OperationStatus BackupRestoreService::writeSupportPackage(const QString &targetPath,
                                                          const SupportPackageConsent &consent)
{
    return m_archives.writeSupportPackage(targetPath, consent);
}

DataHealthChecker BackupRestoreService::runDataHealth()
{
    m_session.flushPending();
    return m_archives.runDataHealth();
}
