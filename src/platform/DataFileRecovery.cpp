#include "DataFileRecovery.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/JsonFields.h"
#include "platform/JsonRecordShape.h"
#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace {

struct DataFileRecoveryText
{
    Q_DECLARE_TR_FUNCTIONS(DataFileRecovery)
};

const QLatin1String kOutcomeKey("outcome");
const QLatin1String kSetAsideKey("setAside");
const QLatin1String kCopyKey("copy");
const QLatin1String kRecordKey("record");

/**
 * When the rolling copy at `copyPath` was saved: the stamp in its name (the
 * order copies are taken in), else its file time.
 */
QDateTime copySavedAt(const QString &copyPath)
{
    static const QRegularExpression stamp(QStringLiteral("_(\\d{4}-\\d{2}-\\d{2}_\\d{6})\\."));
    const QRegularExpressionMatch match = stamp.match(QFileInfo(copyPath).fileName());
    if (match.hasMatch()) {
        const QDateTime saved = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_hhmmss"));
        if (saved.isValid())
            return saved;
    }
    return QFileInfo(copyPath).lastModified();
}

struct OutcomeWord
{
    DataFileRecoveryOutcome outcome;
    const char *word;
};

constexpr OutcomeWord kOutcomeWords[] = {
    {DataFileRecoveryOutcome::RestoredFromBackup, "restored"},
    {DataFileRecoveryOutcome::BackupUnreadable, "backup_unreadable"},
    {DataFileRecoveryOutcome::SetAsideWithoutBackup, "set_aside"},
};

// The marker is written before the file is touched, so a start that ends at any
// point after the change still finds it and the next start shows the notice.
bool writeMarker(const QString &path, DataFileRecoveryOutcome outcome, const QString &setAsidePath,
                 const OperationStatus &damage, const QString &copyPath = QString())
{
    QJsonObject object;
    for (const OutcomeWord &entry : kOutcomeWords) {
        if (entry.outcome == outcome)
            object.insert(kOutcomeKey, QLatin1String(entry.word));
    }
    object.insert(kSetAsideKey, setAsidePath);
    if (!copyPath.isEmpty())
        object.insert(kCopyKey, copyPath);
    // The damaged record is named again by a start that shows the notice late.
    if (damage.code == kRecordDamagedCode)
        object.insert(kRecordKey, damage.message);
    const OperationStatus status =
        writeFileAtomically(pendingDataFileNoticePath(path), QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!status.ok)
        qCWarning(lcPlatform).noquote().nospace() << "[DATA_FILE_NOTICE] marker not written file=" << path
                                        << " reason=" << status.message;
    return status.ok;
}

void readMarker(const QString &path, DataFileRecoveryResult &result)
{
    const QString markerPath = pendingDataFileNoticePath(path);
    if (!QFileInfo::exists(markerPath))
        return;
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(markerPath, kDataFileNoticeMarkerLimits.maxBytes, &bytes);
    if (read.code == QLatin1String("file_unreadable"))
        return;
    QJsonDocument document;
    OperationStatus parsed = read;
    if (read)
        parsed = parseJsonWithinLimit(bytes, kDataFileNoticeMarkerLimits.maxJsonDepth, &document);
    if (parsed.code == QLatin1String("file_too_large") || parsed.code == QLatin1String("json_too_deep"))
        qCWarning(lcPlatform).noquote().nospace() << "[DATA_FILE_NOTICE] marker dropped file=" << markerPath
                                                  << " reason=" << parsed.message;
    const QJsonObject object = document.object();
    const QString word = JsonFields::text(object, kOutcomeKey);
    for (const OutcomeWord &entry : kOutcomeWords) {
        if (word == QLatin1String(entry.word)) {
            result.outcome = entry.outcome;
            result.setAsidePath = JsonFields::text(object, kSetAsideKey);
            result.restoredFrom = JsonFields::text(object, kCopyKey);
            if (!result.restoredFrom.isEmpty())
                result.restoredCopySaved = copySavedAt(result.restoredFrom);
            if (const QString record = JsonFields::text(object, kRecordKey); !record.isEmpty())
                result.damage = OperationStatus::failure(kRecordDamagedCode, record);
            result.fromEarlierStart = true;
            return;
        }
    }
    // Unreadable markers name no notice worth showing; they are simply dropped.
    QFile::remove(markerPath);
}

} // namespace

QString pendingDataFileNoticePath(const QString &path)
{
    return path + QStringLiteral(".notice-pending");
}

void acknowledgeDataFileNotice(const QString &path)
{
    const QString marker = pendingDataFileNoticePath(path);
    if (QFileInfo::exists(marker) && !QFile::remove(marker))
        qCWarning(lcPlatform).noquote().nospace() << "[DATA_FILE_NOTICE] marker not removed file=" << marker;
}

DataFileRecoveryResult pendingDataFileNotice(const QString &path)
{
    DataFileRecoveryResult result;
    readMarker(path, result);
    return result;
}

DataFileRecoveryResult loadDataFileWithRecovery(const QString &path, const QString &tag,
                                                const std::function<OperationStatus()> &load,
                                                const QStringList &olderCopies)
{
    DataFileRecoveryResult result;
    result.status = load();
    result.damage = result.status;
    if (result.status.ok || !QFileInfo::exists(path)) {
        readMarker(path, result);
        return result;
    }

    qCWarning(lcPlatform).noquote().nospace() << tag << " attempt path=" << path << " reason=" << result.status.code;
    if (result.status.code == QLatin1String("file_too_large")) {
        // Big is not broken: the file stays where it is, unread and unwritten.
        qCWarning(lcPlatform).noquote().nospace() << tag << " left reason=file_too_large path=" << path;
        result.outcome = DataFileRecoveryOutcome::LeftTooLarge;
        return result;
    }
    if (!QFileInfo(path).isFile()) {
        // Something else holds the name (a folder, say); it is not ours to move.
        qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=not_a_file";
        result.outcome = DataFileRecoveryOutcome::SetAsideFailed;
        return result;
    }
    const QString quarantine = AppDataPaths::freeQuarantinePath(path);
    QStringList copies = AppDataPaths::rollingCopies(path);
    for (const QString &copy : olderCopies) {
        if (QFileInfo(copy).isFile())
            copies.append(copy);
    }

    if (!copies.isEmpty()) {
        writeMarker(path, DataFileRecoveryOutcome::RestoredFromBackup, quarantine, result.damage);
        // Copied aside and then replaced atomically: at no moment is the data
        // file missing, so a start that ends here restores again next time.
        if (!QFile::copy(path, quarantine)) {
            qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=set_aside_failed";
            acknowledgeDataFileNotice(path);
            result.outcome = DataFileRecoveryOutcome::SetAsideFailed;
            return result;
        }
        result.setAsidePath = quarantine;
        for (const QString &copy : copies) {
            if (!copyFileAtomically(copy, path).ok)
                continue;
            result.status = load();
            if (result.status.ok) {
                result.outcome = DataFileRecoveryOutcome::RestoredFromBackup;
                result.restoredFrom = copy;
                result.restoredCopySaved = copySavedAt(copy);
                // A start that ends before the notice still names the copy next time.
                writeMarker(path, DataFileRecoveryOutcome::RestoredFromBackup, quarantine, result.damage, copy);
                qCWarning(lcPlatform).noquote().nospace() << tag << " restored path=" << path << " from=" << copy
                                                          << " kept=" << quarantine;
                return result;
            }
        }
        // The file now holds one of the unreadable copies, which stay in the backup
        // folder; removing it lets the caller start afresh without a damaged file.
        writeMarker(path, DataFileRecoveryOutcome::BackupUnreadable, quarantine, result.damage);
        QFile::remove(path);
        result.outcome = DataFileRecoveryOutcome::BackupUnreadable;
        qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=backup_unreadable kept=" << quarantine;
        return result;
    }

    // Moved, not copied: the damaged file is gone from its place, so the next
    // start neither reports it again nor keeps another copy of it.
    writeMarker(path, DataFileRecoveryOutcome::SetAsideWithoutBackup, quarantine, result.damage);
    if (QFile::rename(path, quarantine)) {
        result.outcome = DataFileRecoveryOutcome::SetAsideWithoutBackup;
        result.setAsidePath = quarantine;
        qCWarning(lcPlatform).noquote().nospace() << tag << " failed reason=no_backup kept=" << quarantine;
    } else {
        acknowledgeDataFileNotice(path);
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
    const auto withKeptPath = [&result](QString text) {
        if (text.contains(QLatin1String("%1")))
            text = text.arg(QDir::toNativeSeparators(result.setAsidePath));
        // "Damaged" alone would not say what to look for in the kept file.
        if (result.damage.code == kRecordDamagedCode)
            text += QStringLiteral("\n\n") + DataFileRecoveryText::tr("What does not read: %1").arg(result.damage.message);
        return text;
    };
    switch (result.outcome) {
    case DataFileRecoveryOutcome::Loaded:
        return;
    case DataFileRecoveryOutcome::RestoredFromBackup:
        result.title = translated(texts.restoredTitle);
        result.message = withKeptPath(translated(texts.restoredMessage));
        // "Latest backup" alone does not say which: the user checks the date against what they did since.
        if (result.restoredCopySaved.isValid())
            result.message += QStringLiteral("\n\n")
                              + DataFileRecoveryText::tr("The copy put in its place was saved on %1.")
                                    .arg(QLocale().toString(result.restoredCopySaved, QLocale::ShortFormat));
        return;
    case DataFileRecoveryOutcome::BackupUnreadable:
        result.title = translated(texts.notRecoveredTitle);
        result.message = withKeptPath(translated(texts.backupUnreadableMessage));
        return;
    case DataFileRecoveryOutcome::SetAsideWithoutBackup:
        result.title = translated(texts.notRecoveredTitle);
        result.message = withKeptPath(translated(texts.noBackupMessage));
        return;
    case DataFileRecoveryOutcome::SetAsideFailed:
        result.title = translated(texts.notRecoveredTitle);
        result.message = withKeptPath(translated(texts.setAsideFailedMessage));
        return;
    case DataFileRecoveryOutcome::LeftTooLarge:
        result.title = DataFileRecoveryText::tr("Data file not read");
        result.message = result.status.message + QStringLiteral("\n\n")
                         + DataFileRecoveryText::tr("It was left as it is. Its data is not shown, and nothing is "
                                                    "saved over the file in this session.");
        return;
    }
}
