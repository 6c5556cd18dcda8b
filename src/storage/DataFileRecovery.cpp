/*
 * Runs the caller's load function and, when that fails on an existing file, restores a backup and
 * loads once more, or copies the file aside when no backup could be restored. Nothing on disk is
 * touched before the first load has failed. The result carries the status of the last load and,
 * once recovery was tried, an outcome.
 */
#include "DataFileRecovery.h"

#include "app/AppDataPaths.h"
#include "core/Clock.h"
#include "storage/StorageLog.h"

#include <QFile>
#include <QFileInfo>

namespace {

/** The restore's own quarantine name when it is free, else one with a time stamp. */
QString freeSetAsidePath(const QString &path)
{
    const QString plain = path + QStringLiteral(".corrupted");
    if (!QFileInfo::exists(plain))
        return plain;
    const QString stamp = Clock::instance().currentUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd_hhmmss"));
    QString candidate = QStringLiteral("%1.%2.corrupted").arg(path, stamp);
    // With the plain and the stamped name both taken, the suffix starts at _2 and counts up to a
    // free name, because QFile::copy refuses a target that exists.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QStringLiteral("%1.%2_%3.corrupted").arg(path, stamp).arg(n);
    return candidate;
}

} // namespace

DataFileRecoveryResult loadDataFileWithRecovery(const QString &path, const QString &tag,
                                                const std::function<OperationStatus()> &load)
{
    DataFileRecoveryResult result;
    result.status = load();
    // A missing file is not damage: the load's own status goes back with the default outcome, and
    // no backup is restored in its place.
    if (result.status.ok || !QFileInfo::exists(path))
        return result;

    qCWarning(lcStorage).noquote().nospace() << tag << " attempt path=" << path << " reason=" << result.status.code;
    if (AppDataPaths::restoreLatestBackup(path)) {
        // The load must be repeatable, and its second status replaces the first.
        result.status = load();
        if (result.status.ok) {
            result.outcome = DataFileRecoveryOutcome::RestoredFromBackup;
            qCWarning(lcStorage).noquote().nospace() << tag << " restored path=" << path;
        } else {
            // The damaged original was kept aside by the restore, and the copy
            // is still in the backup folder: the next save loses nothing.
            result.outcome = DataFileRecoveryOutcome::BackupUnreadable;
            qCWarning(lcStorage).noquote().nospace() << tag << " failed reason=backup_unreadable";
        }
        return result;
    }

    const QString target = freeSetAsidePath(path);
    // A copy, so the unreadable file also stays at its path; the status remains the first load's
    // failure.
    if (QFile::copy(path, target)) {
        result.outcome = DataFileRecoveryOutcome::SetAsideWithoutBackup;
        result.setAsidePath = target;
        qCWarning(lcStorage).noquote().nospace() << tag << " failed reason=no_backup kept=" << target;
    } else {
        result.outcome = DataFileRecoveryOutcome::SetAsideFailed;
        qCWarning(lcStorage).noquote().nospace() << tag << " failed reason=set_aside_failed";
    }
    return result;
}
