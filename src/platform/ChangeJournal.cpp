#include "platform/ChangeJournal.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PlatformLog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

const QLatin1String kSchemaKey("schemaVersion");
const QLatin1String kActionKey("action");
const QLatin1String kSubjectKey("subject");
const QLatin1String kFilesKey("files");
const QLatin1String kPathKey("path");
const QLatin1String kContentKey("content");
const QLatin1String kRollingKey("rollingCopies");
const QLatin1String kExistedKey("existed");
const QLatin1String kRollbackCopyKey("copy");
// Written last into the rollback folder: a folder without it was cut off while being filled.
const QLatin1String kRollbackListName("rollback.json");
// The journal of a change whose write failed, moved into its rollback folder before the
// files are put back: a start that finds it there puts back what is still owed, where a
// journal in its place would have it written forward. A rename: it needs no free space.
const QLatin1String kUndoName("undo.journal");
constexpr int kSchema = 2;
// A rollback list names at most the files of one change: a restore's dozen and some room.
constexpr InputLimits kRollbackListLimits{4 * kMiB, 8};

OperationStatus damaged()
{
    return OperationStatus::failure(QStringLiteral("journal_damaged"),
                                    QStringLiteral("The journal of the last change is damaged."));
}

// Pieces a content file is read in; a multiple of three, so its pieces' base64 joins up.
constexpr qint64 kContentPieceBytes = 3 * 64 * 1024;

// Hands each piece of `file`'s content to `take` (false stops); false when a piece could not be read or was refused.
template<typename Take>
bool eachContentPiece(const JournaledFile &file, Take take)
{
    if (file.contentFile.isEmpty()) {
        for (qsizetype at = 0; at < file.content.size(); at += kContentPieceBytes) {
            if (!take(QByteArrayView(file.content).sliced(at, std::min<qsizetype>(kContentPieceBytes, file.content.size() - at))))
                return false;
        }
        return true;
    }
    QFile source(file.contentFile);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray piece(kContentPieceBytes, Qt::Uninitialized);
    for (;;) {
        // A file gives short reads only at its end; the loop fills whole pieces anyway.
        qint64 filled = 0;
        while (filled < piece.size()) {
            const qint64 got = source.read(piece.data() + filled, piece.size() - filled);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            filled += got;
        }
        if (filled > 0 && !take(QByteArrayView(piece.constData(), filled)))
            return false;
        if (filled < piece.size())
            return true;
    }
}

qint64 contentSize(const JournaledFile &file)
{
    return file.contentFile.isEmpty() ? file.content.size() : QFileInfo(file.contentFile).size();
}

bool fileHolds(const QString &path, const JournaledFile &content)
{
    QFile file(path);
    if (!file.exists() || file.size() != contentSize(content) || !file.open(QIODevice::ReadOnly))
        return false;
    return eachContentPiece(content, [&file](QByteArrayView piece) { return file.read(piece.size()) == piece; })
           && file.atEnd();
}

// One JSON string, escaped as the parser reads it.
QByteArray jsonString(const QString &text)
{
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// The journal's text, each content's base64 written a piece at a time: a restore's
// journal is a third larger than every file it restores, and is never held whole. The
// members stand in the order a compact document of the same object has them.
bool writeJournalText(QIODevice &out, const JournaledChange &change)
{
    const auto put = [&out](QByteArrayView bytes) { return out.write(bytes.data(), bytes.size()) == bytes.size(); };
    // `"key":`, after a comma unless it opens its object.
    const auto key = [&put](QLatin1String name, bool first) {
        return put(first ? "\"" : ",\"") && put(QByteArrayView(name.data(), name.size())) && put("\":");
    };
    if (!put("{") || !key(kActionKey, true) || !put(jsonString(change.action)) || !key(kFilesKey, false) || !put("["))
        return false;
    for (qsizetype i = 0; i < change.files.size(); ++i) {
        const JournaledFile &file = change.files.at(i);
        if (!put(i == 0 ? "{" : ",{") || !key(kContentKey, true) || !put("\"")
            || !eachContentPiece(file, [&put](QByteArrayView piece) { return put(piece.toByteArray().toBase64()); })
            || !put("\"") || !key(kPathKey, false) || !put(jsonString(file.path)) || !key(kRollingKey, false)
            || !put(QByteArray::number(file.rollingCopies)) || !put("}"))
            return false;
    }
    return put("]") && key(kSchemaKey, false) && put(QByteArray::number(kSchema)) && key(kSubjectKey, false)
           && put(jsonString(change.subject)) && put("}");
}

OperationStatus writeJournal(const QString &journalPath, const JournaledChange &change)
{
    return commitFileAtomically(journalPath, [&change](QIODevice &out) { return writeJournalText(out, change); });
}

// A path from a journal is outside input: only plain names below the folder are written.
bool isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(path) || path.contains(QLatin1Char(':')))
        return false;
    const QString cleaned = QDir::cleanPath(path);
    return cleaned == path && cleaned != QLatin1String(".") && !cleaned.startsWith(QLatin1String("../"))
           && cleaned != QLatin1String("..");
}

QString inFolder(const QString &folder, const QString &relative)
{
    return QDir::cleanPath(folder) + QLatin1Char('/') + relative;
}

// Within a change the rolling copies wait for its end (`takeRollingCopies`): a
// change rolled back must leave no copy of content that never stood.
OperationStatus writeOne(const QString &folder, const JournaledFile &file, bool withRollingCopies)
{
    const QString target = inFolder(folder, file.path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (file.contentFile.isEmpty())
        return writeFileAtomically(target, file.content, withRollingCopies ? file.rollingCopies : 0);
    const OperationStatus copied = copyFileAtomically(file.contentFile, target);
    if (copied && withRollingCopies && file.rollingCopies > 0)
        AppDataPaths::rotateBackup(target, file.rollingCopies);
    return copied;
}

void takeRollingCopies(const QString &folder, const QList<JournaledFile> &files)
{
    for (const JournaledFile &file : files) {
        if (file.rollingCopies > 0)
            AppDataPaths::rotateBackup(inFolder(folder, file.path), file.rollingCopies);
    }
}

struct RollbackEntry
{
    QString path;
    bool existed = false;
    QString copy;
};

struct RollbackList
{
    QString action;
    QString subject;
    QList<RollbackEntry> entries;
};

// Copies every file as it is now into the rollback folder; the list goes last.
OperationStatus fillRollback(const QString &folder, const QString &rollback, const JournaledChange &change)
{
    QDir(rollback).removeRecursively();
    if (!QDir().mkpath(rollback))
        return OperationStatus::failure(QStringLiteral("rollback_not_written"),
                                        QStringLiteral("Could not create the rollback folder %1.").arg(rollback));
    QJsonArray entries;
    for (qsizetype i = 0; i < change.files.size(); ++i) {
        const QString target = inFolder(folder, change.files.at(i).path);
        const bool existed = QFileInfo::exists(target);
        const QString copy = QString::number(i);
        if (existed) {
            const QString copyPath = rollback + QLatin1Char('/') + copy;
            if (const OperationStatus copied = copyFileAtomically(target, copyPath); !copied)
                return copied;
            // Read back before any file is replaced: a copy that is not the file would put back something else.
            if (!fileHolds(copyPath, JournaledFile{QString(), QByteArray(), 0, target}))
                return OperationStatus::failure(QStringLiteral("rollback_not_written"),
                                                QStringLiteral("The rollback copy of %1 does not read back as the file.")
                                                    .arg(change.files.at(i).path));
        }
        entries.append(QJsonObject{{kPathKey, change.files.at(i).path}, {kExistedKey, existed}, {kRollbackCopyKey, copy}});
    }
    const QJsonObject list{{kSchemaKey, kSchema},
                           {kActionKey, change.action},
                           {kSubjectKey, change.subject},
                           {kFilesKey, entries}};
    const QByteArray listBytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
    const QString listPath = rollback + QLatin1Char('/') + kRollbackListName;
    if (const OperationStatus written = writeFileAtomically(listPath, listBytes); !written)
        return written;
    if (!fileHolds(listPath, JournaledFile{QString(), listBytes, 0}))
        return OperationStatus::failure(QStringLiteral("rollback_not_written"),
                                        QStringLiteral("The rollback list does not read back as written."));
    return OperationStatus::success();
}

bool readRollback(const QString &rollback, RollbackList *list)
{
    QJsonDocument document;
    if (!readJsonFileWithinLimits(rollback + QLatin1Char('/') + kRollbackListName, kRollbackListLimits, &document)
        || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    if (object.value(kSchemaKey).toInt(-1) != kSchema || !object.value(kFilesKey).isArray())
        return false;
    RollbackList read;
    read.action = object.value(kActionKey).toString();
    read.subject = object.value(kSubjectKey).toString();
    for (const QJsonValue &value : object.value(kFilesKey).toArray()) {
        const QJsonObject entry = value.toObject();
        RollbackEntry item{entry.value(kPathKey).toString(), entry.value(kExistedKey).toBool(),
                           entry.value(kRollbackCopyKey).toString()};
        if (!isSafeRelativePath(item.path) || (item.existed && !isSafeRelativePath(item.copy)))
            return false;
        read.entries.append(item);
    }
    *list = std::move(read);
    return true;
}

// Puts each file back as the list says; returns the paths that could not be. Each copy is
// moved, not copied, into its file's place: that takes no free space, so a change that
// failed on a full disk can still be put back. Done again after a stop it finishes the
// rest: a copy already moved has left the folder, and its file holds it.
QStringList putBack(const QString &folder, const QString &rollback, const RollbackList &list,
                    const std::function<void(int step, const QString &what)> &afterStep = {}, int step = 0)
{
    QStringList failed;
    for (const RollbackEntry &entry : list.entries) {
        const QString target = inFolder(folder, entry.path);
        bool ok = false;
        if (entry.existed) {
            const QString copy = rollback + QLatin1Char('/') + entry.copy;
            if (!QFileInfo::exists(copy))
                ok = QFileInfo::exists(target);
            else
                ok = (!QFileInfo::exists(target) || QFile::remove(target)) && QFile::rename(copy, target);
        } else {
            ok = !QFileInfo::exists(target) || QFile::remove(target);
        }
        if (!ok)
            failed << entry.path;
        else if (afterStep)
            afterStep(++step, entry.path);
    }
    return failed;
}

void removeRollback(const QString &rollback)
{
    if (QFileInfo::exists(rollback) && !QDir(rollback).removeRecursively())
        qCWarning(lcPlatform).noquote().nospace() << "[CHANGE_JOURNAL] rollback folder not removed path=" << rollback;
}

bool readJournal(const QString &journalPath, JournaledChange *change, OperationStatus *why)
{
    QByteArray bytes;
    OperationStatus read = readFileWithinLimit(journalPath, kChangeJournalLimits.maxBytes, &bytes);
    if (read)
        read = parseChangeJournal(bytes, change);
    if (why)
        *why = read;
    return read.ok;
}

} // namespace

QString changeRollbackFolder(const QString &journalPath)
{
    return journalPath + QStringLiteral(".rollback");
}

QString changeContentFolder(const QString &journalPath)
{
    return journalPath + QStringLiteral(".content");
}

QByteArray changeJournalBytes(const JournaledChange &change)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeJournalText(buffer, change) ? buffer.data() : QByteArray();
}

OperationStatus parseChangeJournal(const QByteArray &bytes, JournaledChange *change)
{
    if (bytes.size() > kChangeJournalLimits.maxBytes)
        return damaged();
    QJsonDocument document;
    if (!parseJsonWithinLimit(bytes, kChangeJournalLimits.maxJsonDepth, &document) || !document.isObject())
        return damaged();
    const QJsonObject object = document.object();
    if (object.value(kSchemaKey).toInt(-1) != kSchema || !object.value(kActionKey).isString()
        || !object.value(kFilesKey).isArray())
        return damaged();
    JournaledChange read;
    read.action = object.value(kActionKey).toString();
    read.subject = object.value(kSubjectKey).toString();
    QSet<QString> seen;
    for (const QJsonValue &value : object.value(kFilesKey).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(kPathKey).toString();
        const QJsonValue content = entry.value(kContentKey);
        if (!isSafeRelativePath(path) || seen.contains(path) || !content.isString())
            return damaged();
        const auto decoded = QByteArray::fromBase64Encoding(content.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return damaged();
        seen.insert(path);
        read.files.append({path, *decoded, qBound(0, entry.value(kRollingKey).toInt(0), AppDataPaths::rollingCopiesKept)});
    }
    *change = std::move(read);
    return OperationStatus::success();
}

JournaledWriteResult writeJournaledChange(const QString &folder, const QString &journalPath, JournaledChange change,
                                          const JournaledWriteOptions &options)
{
    JournaledWriteResult result;
    // A change whose write failed earlier still owes its other files: they go with this one.
    JournaledChange waiting;
    const bool journalWaits = QFileInfo::exists(journalPath) && readJournal(journalPath, &waiting, nullptr);
    if (journalWaits) {
        QSet<QString> named;
        for (const JournaledFile &file : std::as_const(change.files))
            named.insert(file.path);
        for (const JournaledFile &file : std::as_const(waiting.files)) {
            if (!named.contains(file.path))
                change.files.append(file);
        }
        // A plain save carried along names no action of its own: the notice of a
        // later start names the one whose files are owed (the batch, the restore).
        if (change.subject.isEmpty() && !waiting.subject.isEmpty()) {
            change.action = waiting.action;
            change.subject = waiting.subject;
        }
    }
    // Flushes and closes write contents that may not have changed: an identical
    // rewrite would push a real older copy out of the rolling set.
    QList<JournaledFile> pending;
    for (const JournaledFile &file : std::as_const(change.files)) {
        if (fileHolds(inFolder(folder, file.path), file))
            result.files.insert(file.path, OperationStatus::success());
        else
            pending.append(file);
    }
    change.files = pending;
    if (change.files.isEmpty()) {
        if (journalWaits)
            QFile::remove(journalPath);
        return result;
    }
    const bool journaled = change.files.size() > 1 || journalWaits;
    const QString rollback = changeRollbackFolder(journalPath);
    const bool withRollback = journaled && options.keepRollback;
    int step = 0;
    if (journaled) {
        OperationStatus prepared = withRollback ? fillRollback(folder, rollback, change) : OperationStatus::success();
        if (prepared && withRollback && options.afterStep)
            options.afterStep(0, rollback);
        if (prepared)
            prepared = writeJournal(journalPath, change);
        if (!prepared) {
            if (withRollback)
                removeRollback(rollback);
            result.status = prepared;
            for (const JournaledFile &file : std::as_const(change.files))
                result.files.insert(file.path, prepared);
            return result;
        }
        if (options.afterStep)
            options.afterStep(++step, journalPath);
    }
    for (const JournaledFile &file : std::as_const(change.files)) {
        OperationStatus written = options.beforeWrite ? options.beforeWrite(inFolder(folder, file.path))
                                                      : OperationStatus::success();
        if (written)
            written = writeOne(folder, file, !journaled);
        result.files.insert(file.path, written);
        if (!written) {
            if (result.status)
                result.status = written;
            if (options.rollBackOnFailure)
                break;
            continue;
        }
        if (options.afterStep)
            options.afterStep(++step, file.path);
    }
    if (!journaled)
        return result;
    if (!result.status && options.rollBackOnFailure && withRollback) {
        // From here the change goes backwards: a start that comes before the end puts back
        // the rest, where the journal in its place would write the change forward again.
        const QString undo = rollback + QLatin1Char('/') + kUndoName;
        RollbackList list;
        if (!QFile::rename(journalPath, undo) || !readRollback(rollback, &list)) {
            // Neither can be undone now: the journal stays, and the next start writes the change whole.
            result.notRolledBack = QStringList{QString()};
            return result;
        }
        if (options.afterStep)
            options.afterStep(++step, undo);
        result.notRolledBack = putBack(folder, rollback, list, options.afterStep, step);
        result.rolledBack = result.notRolledBack.isEmpty();
        // What could not be put back stays, with its mark, for the next start to finish.
        if (result.rolledBack)
            removeRollback(rollback);
        return result;
    }
    if (result.status)
        takeRollingCopies(folder, change.files);
    // A failed write keeps the journal, so the next start completes the change. It
    // keeps only the files still owed: the others landed, and later saves of them
    // this run must not be undone by a replay of this change's older content.
    if (!result.status) {
        JournaledChange owed{change.action, change.subject, {}};
        for (const JournaledFile &file : std::as_const(change.files)) {
            if (!result.files.value(file.path).ok)
                owed.files.append(file);
        }
        if (const OperationStatus kept = writeJournal(journalPath, owed); !kept)
            qCWarning(lcPlatform).noquote().nospace()
                << "[CHANGE_JOURNAL] owed files not narrowed path=" << journalPath << " reason=" << kept.message;
        return result;
    }
    if (!QFile::remove(journalPath))
        qCWarning(lcPlatform).noquote().nospace() << "[CHANGE_JOURNAL] not removed path=" << journalPath;
    else if (options.afterStep)
        options.afterStep(++step, QStringLiteral("journal removed"));
    if (withRollback || QFileInfo::exists(rollback))
        removeRollback(rollback);
    return result;
}

ChangeReplay replayChangeJournal(const QString &folder, const QString &journalPath)
{
    ChangeReplay replay;
    const QString rollback = changeRollbackFolder(journalPath);
    // Contents a stopped change was still writing out: its journal, if it got that far, holds them all.
    if (const QString contents = changeContentFolder(journalPath);
        QFileInfo::exists(contents) && !QDir(contents).removeRecursively())
        qCWarning(lcPlatform).noquote().nospace() << "[CHANGE_JOURNAL] content folder not removed path=" << contents;
    if (!QFileInfo::exists(journalPath)) {
        RollbackList list;
        if (QFileInfo::exists(rollback + QLatin1Char('/') + kUndoName) && readRollback(rollback, &list)) {
            // A change that failed was being put back: the rest is put back now.
            replay.action = list.action;
            replay.subject = list.subject;
            const QStringList failed = putBack(folder, rollback, list);
            if (!failed.isEmpty()) {
                replay.outcome = ChangeReplay::Outcome::NotUndone;
                replay.message = failed.join(QStringLiteral(", "));
                qCWarning(lcPlatform).noquote().nospace()
                    << "[CHANGE_JOURNAL] undo not finished action=" << list.action << " files=" << failed.join(',');
                return replay;
            }
            removeRollback(rollback);
            replay.outcome = ChangeReplay::Outcome::Undone;
            qCWarning(lcPlatform).noquote().nospace() << "[CHANGE_JOURNAL] undone action=" << list.action;
            return replay;
        }
        // Stopped while the rollback was being taken (nothing written yet), or after the
        // journal went (everything written): either way the files are whole.
        removeRollback(rollback);
        return replay;
    }
    JournaledChange change;
    OperationStatus read;
    if (!readJournal(journalPath, &change, &read)) {
        // Written atomically, a journal is whole or absent: a damaged one was
        // changed by something else. Kept for whoever wants to look, never replayed.
        replay.keptPath = AppDataPaths::freeQuarantinePath(journalPath);
        replay.message = read.message;
        if (!QFile::rename(journalPath, replay.keptPath))
            QFile::remove(journalPath);
        RollbackList list;
        if (QFileInfo::exists(rollback) && readRollback(rollback, &list)) {
            replay.action = list.action;
            replay.subject = list.subject;
            const QStringList failed = putBack(folder, rollback, list);
            if (failed.isEmpty()) {
                removeRollback(rollback);
                replay.outcome = ChangeReplay::Outcome::RolledBack;
                qCWarning(lcPlatform).noquote().nospace()
                    << "[CHANGE_JOURNAL] damaged, rolled back kept=" << replay.keptPath << " action=" << list.action;
                return replay;
            }
        }
        replay.outcome = ChangeReplay::Outcome::Damaged;
        qCWarning(lcPlatform).noquote().nospace() << "[CHANGE_JOURNAL] damaged kept=" << replay.keptPath;
        return replay;
    }
    replay.action = change.action;
    replay.subject = change.subject;
    for (const JournaledFile &file : std::as_const(change.files)) {
        if (fileHolds(inFolder(folder, file.path), file))
            continue;
        if (const OperationStatus written = writeOne(folder, file, false); !written) {
            replay.outcome = ChangeReplay::Outcome::Failed;
            replay.message = written.message;
            qCWarning(lcPlatform).noquote().nospace()
                << "[CHANGE_JOURNAL] replay failed action=" << change.action << " reason=" << written.message;
            return replay;
        }
    }
    // Copies the interrupted run took already are replaced when taken in the same second;
    // otherwise one more copy of the same content is the price of never missing one.
    takeRollingCopies(folder, change.files);
    QFile::remove(journalPath);
    removeRollback(rollback);
    replay.outcome = ChangeReplay::Outcome::Completed;
    qCWarning(lcPlatform).noquote().nospace()
        << "[CHANGE_JOURNAL] completed action=" << change.action << " path=" << journalPath;
    return replay;
}
