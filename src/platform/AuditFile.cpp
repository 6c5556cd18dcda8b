#include "AuditFile.h"

#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Appends from the GUI thread and pool workers would otherwise interleave
// partial lines when the kernel splits a write.
QMutex g_appendMutex;

#ifdef Q_OS_UNIX

int openOwnedForAppend(const QByteArray &nativePath)
{
    // O_NOFOLLOW refuses a symlink at the final component; O_EXCL makes creation
    // fail instead of reusing a file someone placed there in the meantime.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(nativePath.constData(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        return fd;
    if (errno != EEXIST)
        return -1;
    fd = ::open(nativePath.constData(), flags);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || st.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

#endif

// Moves a full file aside (one older copy is kept) so the next write starts a new one.
void rotateWhenFull(const QString &path, qsizetype incoming)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink() || info.size() + incoming <= kAuditFileByteLimit)
        return;
    const QString older = path + QStringLiteral(".1");
    QFile::remove(older);
    QFile::rename(path, older);
}

} // namespace

QString auditFilePath(const QString &fileName)
{
    return QDir::tempPath() + QLatin1Char('/') + fileName;
}

bool appendAuditLine(const QString &path, const QByteArray &text)
{
    QMutexLocker lock(&g_appendMutex);
    const QByteArray line = LineLimit::bounded(text);
    rotateWhenFull(path, line.size());
#ifdef Q_OS_UNIX
    const int fd = openOwnedForAppend(QFile::encodeName(path));
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, line);
    ::close(fd);
    return ok;
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QFileInfo info(path);
        if (!info.exists() || info.isSymLink() || !info.isFile())
            return false;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            return false;
    }
    return file.write(line) == line.size();
#endif
}

QString auditTimestampUtc()
{
    return Clock::instance().currentUtc().toUTC().toString(Qt::ISODateWithMs);
}
