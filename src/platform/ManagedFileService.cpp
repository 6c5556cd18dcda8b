/*
 * Decides where exports may be written, moves finished exports into place and copies imports into
 * a managed folder. Path checks rest on normalizedPath, whose result is compared, while the paths
 * handed back to callers keep their letter case. Imports pass from the source checks through
 * ManagedFileName for a free name to an atomic copy; exports are checked by resolveExportPath and
 * finished by commitTempFile. The one piece of shared state is the shell opener, which must be set
 * before openFolder can succeed.
 */
#include "ManagedFileService.h"

#include "platform/PlatformLog.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ManagedFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

// Windows takes the wide text, so names do not pass through a narrow code page. Elsewhere
// encodeName gives the bytes Qt itself uses for file names.
std::filesystem::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// rename(2) replaces an existing target in one step; QFile::rename refuses to.
bool replaceByRename(const QString &from, const QString &to)
{
    // With an error_code, rename reports failure instead of throwing. On POSIX systems a move
    // between file systems fails here, and commitTempFile then falls back to copying.
    std::error_code error;
    std::filesystem::rename(toFsPath(from), toFsPath(to), error);
    return !error;
}

// Relative paths are resolved against the current working directory. The work is done on the
// path's text: links are not resolved, and the file need not exist.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ExportPathCheck ManagedFileService::resolveExportPath(const QString &folder, const QString &fileName)
{
    const auto fail = [](const char *code, const QString &message) {
        return ExportPathCheck{OperationStatus::failure(QString::fromLatin1(code), message), QString()};
    };

    if (folder.trimmed().isEmpty())
        return fail("no_export_folder", tr("Export folder is not available."));

    // Any ".." is refused, not just a whole path part, so "a..b.csv" fails too.
    const QString name = fileName.trimmed();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral("..")))
        return fail("path_separator", tr("The file name must not contain path separators."));
    if (QFileInfo(name).fileName().isEmpty())
        return fail("empty_name", tr("The file name is empty."));

    const QString absoluteFolder = cleanAbsolute(folder.trimmed());
    if (!QFileInfo(absoluteFolder).isDir())
        return fail("folder_missing", tr("The export folder could not be created."));

    // isInsideFolder also accepts the folder itself, so the second test is needed: the name "."
    // passes the checks above, but the joined path cleans to the folder and is refused here.
    const QString destination = QDir::cleanPath(absoluteFolder + QLatin1Char('/') + name);
    if (!isInsideFolder(destination, absoluteFolder) || normalizedPath(destination) == normalizedPath(absoluteFolder))
        return fail("outside_folder", tr("The destination path is outside the managed folder."));
    return ExportPathCheck{OperationStatus::success(), destination};
}

QString ManagedFileService::normalizedPath(const QString &path)
{
    // Empty stays empty; isInsideFolder relies on this to answer false.
    if (path.isEmpty())
        return QString();
    QString normalized = cleanAbsolute(path);
    // The size test keeps the root "/" from being chopped to nothing.
    while (normalized.size() > 1 && normalized.endsWith(QLatin1Char('/')))
        normalized.chop(1);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    normalized = normalized.toLower();
#endif
    return normalized;
}

bool ManagedFileService::isInsideFolder(const QString &path, const QString &folder)
{
    const QString p = normalizedPath(path);
    const QString f = normalizedPath(folder);
    if (p.isEmpty() || f.isEmpty())
        return false;
    if (p == f)
        return true;
    // The closing slash stops sibling folders from matching: "/data/Imports2/a" does not start
    // with "/data/Imports/". The root already ends in a slash and must not get a second one.
    const QString prefix = f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    return p.startsWith(prefix);
}

OperationStatus ManagedFileService::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The leading "::" selects the free function; without it this method would call itself.
    return ::writeFileAtomically(path, bytes);
}

OperationStatus ManagedFileService::commitTempFile(const QString &destination, const QString &tempPath)
{
    if (!QFileInfo::exists(tempPath))
        return OperationStatus::failure(QStringLiteral("temp_file_missing"),
                                        tr("Temporary export file is missing."));

    // The old destination is never removed first: it is either replaced in one
    // step by the finished file or left untouched.
    if (replaceByRename(tempPath, destination))
        return OperationStatus::success();

    // The temporary file is removed whether the copy worked or not, just as a successful rename
    // would have used it up. After "commit_failed" a caller has to write it again before retrying.
    const OperationStatus copied = copyFileAtomically(tempPath, destination);
    QFile::remove(tempPath);
    if (copied.ok)
        return OperationStatus::success();

    qCWarning(lcPlatform).noquote().nospace() << "[MANAGED_EXPORT] commit failed destination=" << destination
                               << " reason=" << copied.message;
    return OperationStatus::failure(QStringLiteral("commit_failed"),
                                    tr("Could not save the export file."));
}

ManagedImportResult ManagedFileService::importIntoManagedFolder(const QString &sourcePath,
                                                                const QString &importsFolder,
                                                                const QStringList &allowedSuffixes)
{
    ManagedImportResult result;
    result.sourcePath = sourcePath;
    // Returns a copy of result as filled so far, with ok still false and managedPath still empty.
    const auto fail = [&result](const QString &message) {
        result.error = message;
        return result;
    };

    if (sourcePath.trimmed().isEmpty()) {
        // A cancelled import has ok false and no error text, so callers need to look at cancelled
        // before they show an error.
        result.cancelled = true;
        return result;
    }

    const QFileInfo source(sourcePath);
    if (!source.exists() || !source.isFile())
        return fail(tr("The selected file does not exist or is not a regular file."));
    if (!source.isReadable())
        return fail(tr("The selected file is not readable."));

    const QString suffix = source.suffix();
    if (!allowedSuffixes.isEmpty()) {
        bool allowed = false;
        // Each entry is taken by value, so its dot can be removed without touching the caller's
        // list. A source without a suffix matches only an entry that is empty or just ".".
        for (QString entry : allowedSuffixes) {
            if (entry.startsWith(QLatin1Char('.')))
                entry.remove(0, 1);
            allowed = allowed || entry.compare(suffix, Qt::CaseInsensitive) == 0;
        }
        if (!allowed)
            return fail(tr("The selected file type is not supported."));
    }

    const QString folder = importsFolder.trimmed().isEmpty() ? QString() : cleanAbsolute(importsFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fail(tr("The Quorvane import folder could not be created."));

    // A file already inside is used where it lies, so importing it again makes no second copy;
    // copied stays false.
    if (isInsideFolder(sourcePath, folder)) {
        result.ok = true;
        result.managedPath = cleanAbsolute(sourcePath);
        return result;
    }

    // The base and suffix are passed separately: "Report 1.CSV" becomes "Report 1.csv", and
    // "notes" becomes "notes.dat". If that name is taken, uniquePath moves on to "notes (2).dat".
    const QString name = ManagedFileName::normalize(
        source.completeBaseName(), suffix.isEmpty() ? QStringLiteral("dat") : suffix,
        QStringLiteral("import"));
    const QString target = ManagedFileName::uniquePath(folder, name);
    if (!isInsideFolder(target, folder))
        return fail(tr("The managed import destination is outside the Imports folder."));

    const OperationStatus copied = copyFileAtomically(sourcePath, target);
    if (!copied.ok) {
        qCWarning(lcPlatform).noquote().nospace() << "[MANAGED_IMPORT] copy failed source=" << sourcePath
                                   << " reason=" << copied.message;
        return fail(tr("The selected file could not be copied into the Quorvane Imports folder."));
    }

    // The copy is checked on disk before success is reported, because callers go on to read
    // managedPath rather than the source.
    const QFileInfo copy(target);
    if (!copy.isFile() || !copy.isReadable())
        return fail(tr("The managed import copy is not readable."));

    result.ok = true;
    result.copied = true;
    result.managedPath = target;
    qCInfo(lcPlatform).noquote().nospace() << "[MANAGED_IMPORT] copied source=" << sourcePath << " managed=" << target;
    return result;
}

namespace {
// Atomic, so the opener can be set on one thread while openFolder runs on another. Null means no
// opener.
std::atomic<ManagedFileService::ShellOpener> g_shellOpener{nullptr};
}

void ManagedFileService::setShellOpener(ShellOpener opener)
{
    g_shellOpener.store(opener);
}

OperationStatus ManagedFileService::openFolder(const QString &folder)
{
    // An empty folder is tested in its own right, and the opener receives the cleaned path that
    // was checked.
    const QString clean = QDir::cleanPath(folder);
    if (folder.isEmpty() || clean.isEmpty() || !QFileInfo(clean).isDir())
        return OperationStatus::failure(QStringLiteral("folder_missing"), tr("The folder does not exist."));

    // The desktop shell is reached through the GUI platform, which the application
    // installs; a tool without a GUI has none to ask.
    const ShellOpener opener = g_shellOpener.load();
    if (!opener || !opener(clean))
        return OperationStatus::failure(QStringLiteral("open_refused"),
                                        tr("The folder could not be opened automatically."));
    return OperationStatus::success();
}
