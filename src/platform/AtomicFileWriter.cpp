#include "AtomicFileWriter.h"

#include "platform/AppDataPaths.h"
#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {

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

OperationStatus commitOrFail(QSaveFile &file, const QString &path, int rollingCopiesToKeep)
{
    if (file.commit()) {
        // The copy is taken of what was just written, so the newest copy always
        // equals the file and a restore loses no save; a failed save takes none
        // and cannot push a good copy out of the rotation.
        if (rollingCopiesToKeep > 0)
            AppDataPaths::rotateBackup(path, rollingCopiesToKeep);
        return OperationStatus::success();
    }

    QString reason = file.errorString();
    if (reason.isEmpty())
        reason = AtomicFileWriter::tr("Failed to finalize the file.");
    qCWarning(lcPlatform).noquote().nospace() << "[ATOMIC_WRITE] commit failed path=" << path
                               << " reason=" << reason;
    return OperationStatus::failure(QStringLiteral("file_commit_failed"), reason);
}

} // namespace

OperationStatus writeFileAtomically(const QString &path, const QByteArray &bytes,
                                    int rollingCopiesToKeep)
{
    QSaveFile file(path);
    // Unbuffered: a buffered payload would first reach the disk inside
    // commit(), which does not notice a short write there (a full disk would
    // then replace the file with a truncated one and report success).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(file);

    if (file.write(bytes) != bytes.size())
        return incompleteWrite(file);

    return commitOrFail(file, path, rollingCopiesToKeep);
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
    return commitOrFail(target, targetPath, 0);
}
