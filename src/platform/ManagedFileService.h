#pragma once

#include "platform/OperationStatus.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

/** Result of taking a file into the managed "Imports" folder. */
struct ManagedImportResult
{
    bool ok = false;          ///< a readable managed copy is available
    bool cancelled = false;   ///< no source was given: the user cancelled the file dialog
    bool copied = false;      ///< false when the source already lay inside "Imports"
    QString sourcePath;       ///< the source as given
    QString managedPath;      ///< the file the caller must read; empty unless `ok`
    QString error;            ///< user message when not `ok`
};

/** Where an export may be written: `path` is empty unless `status` succeeded. */
struct ExportPathCheck
{
    OperationStatus status;
    QString path;
};

/**
 * The model side of the single road for export and import files: where an export
 * may be written, how its bytes land on disk, and how a file to import is first
 * copied into "Imports" so the user's own file is never touched. The dialogs and
 * message boxes of that road are `ManagedFileDialogs` (ui/common).
 *
 * Containment is decided on cleaned absolute paths with the platform's letter-case
 * rule, so ".." parts and look-alike sibling folders cannot escape a folder.
 */
class ManagedFileService
{
    Q_DECLARE_TR_FUNCTIONS(ManagedFileService)

public:
    /**
     * Destination `folder`/`fileName`, or a failed status for the first failing check:
     * "no_export_folder" "Export folder is not available.", "path_separator" "The file
     * name must not contain path separators." (slash, backslash or ".."), "empty_name"
     * "The file name is empty.", "folder_missing" "The export folder could not be
     * created.", "outside_folder" "The destination path is outside the managed folder.".
     */
    [[nodiscard]] static ExportPathCheck resolveExportPath(const QString &folder, const QString &fileName);

    /** True when `path` is `folder` itself or lies below it (see class comment). */
    static bool isInsideFolder(const QString &path, const QString &folder);

    /**
     * Absolute, cleaned form of `path` without trailing "/", lower case on platforms
     * whose file names ignore letter case. Links are not followed.
     */
    static QString normalizedPath(const QString &path);

    /** Writes `bytes` to `path` atomically; see `writeFileAtomically` in AtomicFileWriter.h. */
    static OperationStatus writeFileAtomically(const QString &path, const QByteArray &bytes);

    /**
     * Moves the finished temporary file `tempPath` (written by a library, usually
     * `destination` + ".tmp") over `destination`. The previous destination is
     * replaced only by a complete new file: when the move fails, it stays as it was
     * and the temporary file is removed. Failures: "temp_file_missing"
     * ("Temporary export file is missing."), "commit_failed" ("Could not save the
     * export file.").
     */
    static OperationStatus commitTempFile(const QString &destination, const QString &tempPath);

    /**
     * Copies `sourcePath` into `importsFolder` under a safe, unused name, unless it
     * already lies there. `allowedSuffixes` (with or without a leading ".", any
     * case) restricts the source's last suffix; an empty list allows all. The source
     * is never modified; a failure leaves no partial copy behind.
     */
    static ManagedImportResult importIntoManagedFolder(const QString &sourcePath,
                                                       const QString &importsFolder,
                                                       const QStringList &allowedSuffixes);

    /**
     * Asks the desktop shell to open `folder`. Failures: "folder_missing" ("The folder
     * does not exist."), "open_refused" ("The folder could not be opened automatically.").
     */
    static OperationStatus openFolder(const QString &folder);

    /** Opens a folder with the desktop shell; returns false when the shell refused. */
    using ShellOpener = bool (*)(const QString &folder);

    /**
     * Installs the desktop-shell call `openFolder` uses. The application installs it at
     * start-up; without one (tools, tests) `openFolder` fails with "open_refused".
     */
    static void setShellOpener(ShellOpener opener);
};
