#include "platform/DataFolderFile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The folders between the data folder and the file must be the data folder's own:
// their resolved path is the data folder's resolved path followed by the same names.
bool parentIsInside(const QString &dataDirectory, const QString &path)
{
    const QString cleanRoot = QDir::cleanPath(QDir(dataDirectory).absolutePath());
    const QString cleanParent = QDir::cleanPath(QFileInfo(path).absolutePath());
    if (cleanParent != cleanRoot && !cleanParent.startsWith(cleanRoot + QLatin1Char('/')))
        return false;
    // A folder that is not there holds nothing, inside or out: the file is missing.
    const QString root = QDir(dataDirectory).canonicalPath();
    const QString parent = QDir(cleanParent).canonicalPath();
    return root.isEmpty() || parent.isEmpty() || parent == root + cleanParent.mid(cleanRoot.size());
}

DataFolderFile withKind(DataFolderFileKind kind, const QString &error = {})
{
    DataFolderFile result;
    result.kind = kind;
    result.error = error;
    return result;
}

} // namespace

DataFolderFile openDataFolderFile(const QString &dataDirectory, const QString &path)
{
    if (!parentIsInside(dataDirectory, path))
        return withKind(DataFolderFileKind::OutsideFolder);
#ifdef Q_OS_WIN
    // Windows has no FIFOs in a folder; its links and junctions are what QFileInfo names.
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        return withKind(DataFolderFileKind::SymbolicLink);
    if (!info.exists())
        return withKind(DataFolderFileKind::Missing);
    if (info.isDir())
        return withKind(DataFolderFileKind::Unreadable, QStringLiteral("Is a directory"));
    if (!info.isFile())
        return withKind(DataFolderFileKind::Special);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return withKind(DataFolderFileKind::Unreadable, file->errorString());
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat seen = {};
    if (::lstat(native.constData(), &seen) != 0)
        return errno == ENOENT ? withKind(DataFolderFileKind::Missing)
                               : withKind(DataFolderFileKind::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(seen.st_mode))
        return withKind(DataFolderFileKind::SymbolicLink);
    // A folder in a file's place is a damaged data folder, not something to pass over.
    if (S_ISDIR(seen.st_mode))
        return withKind(DataFolderFileKind::Unreadable, QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (!S_ISREG(seen.st_mode))
        return withKind(DataFolderFileKind::Special);
    // Without blocking and without following: what stands there now may not be what lstat saw.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return withKind(DataFolderFileKind::SymbolicLink);
        if (errno == ENOENT)
            return withKind(DataFolderFileKind::Missing);
        if (errno == ENXIO)
            return withKind(DataFolderFileKind::Special);
        return withKind(DataFolderFileKind::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return withKind(DataFolderFileKind::Special);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return withKind(DataFolderFileKind::Unreadable, file->errorString());
    }
#endif
    DataFolderFile result;
    result.kind = DataFolderFileKind::Regular;
    result.size = file->size();
    result.file = std::move(file);
    return result;
}

QString dataFolderFileKindText(DataFolderFileKind kind)
{
    switch (kind) {
    case DataFolderFileKind::Regular:
        return QStringLiteral("regular file");
    case DataFolderFileKind::Missing:
        return QStringLiteral("missing");
    case DataFolderFileKind::SymbolicLink:
        return QStringLiteral("symbolic link");
    case DataFolderFileKind::Special:
        return QStringLiteral("special file");
    case DataFolderFileKind::OutsideFolder:
        return QStringLiteral("outside the data folder");
    case DataFolderFileKind::Unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}
