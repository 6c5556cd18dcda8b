/*
 * Launches the installer without waiting for it, on Windows only.
 */
#include "platform/DetachedProgram.h"

#include <QProcess>

bool startDetachedInstaller(const QString &path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(path, {});
#else
    Q_UNUSED(path)
    return false;
#endif
}
