/*
 * Captures which folder a path leads to, so that two results can be compared.
 */
#include "platform/FolderIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

FolderIdentity folderIdentity(const QString &path)
{
    FolderIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status {};
    // `stat` follows symbolic links, so a link to a folder gives its target's identity. Any
    // failure returns the default, hence two absent folders compare equal.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return identity;
    identity.exists = true;
    identity.device = quint64(status.st_dev);
    identity.node = quint64(status.st_ino);
#else
    const QFileInfo info(path);
    if (!info.isDir())
        return identity;
    identity.exists = true;
    identity.born = info.birthTime();
#endif
    return identity;
}
