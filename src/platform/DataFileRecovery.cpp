#include "DataFileRecovery.h"

#include "platform/AppDataPaths.h"
#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

DataFileRecoveryResult loadDataFileWithRecovery(const QString &path, const QString &tag,
                                                const std::function<OperationStatus()> &load)
{
    DataFileRecoveryResult result;
    result.status = load();
    if (result.status.ok || !QFileInfo::exists(path))
        return result;

    qCWarning(lcPlatform).noquote().nospace() << tag << " attempt path=" << path << " reason=" << result.status.code;
    if (AppDataPaths::restoreLatestBackup(path)) {
        result.status = load();
        if (result.status.ok) {
            result.outcome = DataFileRecoveryOutcome::RestoredFromBackup;
            qCWarning(lcPlatform).noquote().nospace() << tag << " restored path=" << path;
        } else {
            // The damaged original was kept aside by the restore, and the copy
            // is still in the backup folder: the next save loses nothing.
            result.outcome = DataFileRecoveryOutcome::BackupUnreadable;
            qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=backup_unreadable";
        }
        return result;
    }

    const QString target = AppDataPaths::freeQuarantinePath(path);
    if (QFile::copy(path, target)) {
        result.outcome = DataFileRecoveryOutcome::SetAsideWithoutBackup;
        result.setAsidePath = target;
        qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=no_backup kept=" << target;
    } else {
        result.outcome = DataFileRecoveryOutcome::SetAsideFailed;
        qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=set_aside_failed";
    }
    return result;
}

void fillDataFileRecoveryNotice(DataFileRecoveryResult &result, const DataFileRecoveryTexts &texts)
{
    const auto translated = [&texts](const char *source) {
        return QCoreApplication::translate(texts.context, source);
    };
    switch (result.outcome) {
    case DataFileRecoveryOutcome::Loaded:
        return;
    case DataFileRecoveryOutcome::RestoredFromBackup:
        result.title = translated(texts.restoredTitle);
        result.message = translated(texts.restoredMessage);
        return;
    case DataFileRecoveryOutcome::BackupUnreadable:
        result.title = translated(texts.notRecoveredTitle);
        result.message = translated(texts.backupUnreadableMessage);
        return;
    case DataFileRecoveryOutcome::SetAsideWithoutBackup:
        result.title = translated(texts.notRecoveredTitle);
        result.message = translated(texts.noBackupMessage);
        if (result.message.contains(QLatin1String("%1")))
            result.message = result.message.arg(result.setAsidePath);
        return;
    case DataFileRecoveryOutcome::SetAsideFailed:
        result.title = translated(texts.notRecoveredTitle);
        result.message = translated(texts.setAsideFailedMessage);
        return;
    }
}
