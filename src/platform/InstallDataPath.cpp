/*
 * Builds data file paths from a process-wide folder override, or from the executable's folder
 * while none is set; a mutex guards the override.
 */
#include "InstallDataPath.h"

#include "platform/DiagnosticSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {

QMutex g_overrideMutex;
QString g_overrideDir;

} // namespace

QString installDataDir()
{
    {
        QMutexLocker lock(&g_overrideMutex);
        if (!g_overrideDir.isEmpty())
            return g_overrideDir;
    }
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
}

QString installDataFilePath(const QString &fileName)
{
    const QString primary = installDataDir() + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(primary) || !isDiagnosticSwitchSet("QVN_DEV_DATA_FALLBACK"))
        return primary;
    // From /w/build/bin this gives /w/data. The override plays no part here, so a file missing
    // from an overridden folder can still be found there.
    const QString fallback = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                             + QStringLiteral("/../../data/") + fileName);
    // With neither file present the caller gets the primary path, not an empty one.
    return QFileInfo::exists(fallback) ? fallback : primary;
}

void setInstallDataDirOverride(const QString &dir)
{
    QMutexLocker lock(&g_overrideMutex);
    g_overrideDir = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}
