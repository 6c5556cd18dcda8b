#include "AtomicFileCommit.h"

#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The translation context the texts have always had.
struct AtomicFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(AtomicFileWriter)
};

constexpr qint64 kCopyChunk_bytes = 256 * 1024;

OperationStatus openFailure(const QSaveFile &file)
{
    return OperationStatus::failure(QStringLiteral("file_open_failed"), file.errorString());
}

OperationStatus incompleteWrite(QSaveFile &file)
{
    // The system's reason last, as it words it: a full disk is then told as one, with its folder.
    const QString reason = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    file.cancelWriting();
    return OperationStatus::failure(QStringLiteral("file_write_incomplete"),
                                    reason.isEmpty() ? AtomicFileWriter::tr("Failed to write the complete file.")
                                                     : AtomicFileWriter::tr("Failed to write the complete file: %1")
                                                           .arg(reason));
}

OperationStatus commitOrFail(QSaveFile &file, const QString &path)
{
    if (file.commit())
        return OperationStatus::success();

    QString reason = file.errorString();
    if (reason.isEmpty())
        reason = AtomicFileWriter::tr("Failed to finalize the file.");
    qCWarning(lcPlatform).noquote().nospace() << "[ATOMIC_WRITE] commit failed path=" << path
                               << " reason=" << reason;
    return OperationStatus::failure(QStringLiteral("file_commit_failed"), reason);
}

} // namespace

OperationStatus commitFileAtomically(const QString &path, const QByteArray &bytes)
{
    return commitFileAtomically(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

OperationStatus commitFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    // Unbuffered: a buffered payload would first reach the disk inside
    // commit(), which does not notice a short write there (a full disk would
    // then replace the file with a truncated one and report success).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(file);

    if (!write(file))
        return incompleteWrite(file);

    return commitOrFail(file, path);
}

OperationStatus copyFileAtomically(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return OperationStatus::failure(QStringLiteral("source_unreadable"), source.errorString());

    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(target);

    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk_bytes);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            target.cancelWriting();
            return OperationStatus::failure(QStringLiteral("source_unreadable"),
                                            source.errorString());
        }
        if (target.write(chunk) != chunk.size())
            return incompleteWrite(target);
    }
    return commitOrFail(target, targetPath);
}

QStringList removeInterruptedWriteLeftovers(const QStringList &paths)
{
    // QSaveFile writes beside its target under the target's name and six random
    // letters or digits, renamed over the target at the commit: a program stopped in
    // between leaves that file, and nothing else of the write ever reads it.
    static const QRegularExpression kSuffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    static const QRegularExpression kWord(QStringLiteral("^\\.[a-z]{6}$"));
    QStringList removed;
    for (const QString &path : paths) {
        const QFileInfo target(path);
        const QDir folder = target.absoluteDir();
        if (!folder.exists())
            continue;
        const QString name = target.fileName();
        const QStringList candidates =
            folder.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &candidate : candidates) {
            const QString suffix = candidate.mid(name.size());
            if (!candidate.startsWith(name) || !kSuffix.match(suffix).hasMatch() || kWord.match(suffix).hasMatch())
                continue;
            const QString leftover = folder.filePath(candidate);
            if (QFile::remove(leftover)) {
                removed << leftover;
                qCInfo(lcPlatform).noquote().nospace() << "[ATOMIC_WRITE] leftover removed path=" << leftover;
            } else {
                qCWarning(lcPlatform).noquote().nospace() << "[ATOMIC_WRITE] leftover not removed path=" << leftover;
            }
        }
    }
    return removed;
}
