/*
 * Reads and writes whole test files and redirects the install data folder for as long as a
 * TemporaryDataFolder asks for it.
 */
#include "FixtureFiles.h"

#include "platform/InstallDataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

TemporaryDataFolder::TemporaryDataFolder(Use use) : m_installData(use == UseAsInstallData)
{
    if (m_installData)
        setInstallDataDirOverride(m_dir.path());
}

TemporaryDataFolder::~TemporaryDataFolder()
{
    // Runs before m_dir deletes the folder. It clears the override rather than restoring an
    // earlier one, so two such objects must not overlap.
    if (m_installData)
        setInstallDataDirOverride(QString());
}

} // namespace TestSupport
