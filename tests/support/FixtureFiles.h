#pragma once

// Reading and writing fixture files, and a temporary data folder per test.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

/** The file's bytes, or "<unreadable>" when it cannot be opened (so a compare shows why). */
QByteArray readFile(const QString &path);
/** Writes `bytes` to `path`, creating missing parent folders; true when every byte was written. */
bool writeFile(const QString &path, const QByteArray &bytes);

/** A temporary folder for one test's files, removed with the object. With
 *  `UseAsInstallData` it also stands in for the install's data folder while alive. */
class TemporaryDataFolder
{
public:
    enum Use { PlainFolder, UseAsInstallData };
    explicit TemporaryDataFolder(Use use = PlainFolder);
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder &) = delete;
    TemporaryDataFolder &operator=(const TemporaryDataFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    bool write(const QString &name, const QByteArray &bytes) const { return writeFile(filePath(name), bytes); }
    QByteArray read(const QString &name) const { return readFile(filePath(name)); }

private:
    QTemporaryDir m_dir;
    bool m_installData = false;
};

} // namespace TestSupport
