#include "AtomicFileCommit.h"

#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QFile>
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
    file.cancelWriting();
    return OperationStatus::failure(QStringLiteral("file_write_incomplete"),
                                    AtomicFileWriter::tr("Failed to write the complete file."));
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
