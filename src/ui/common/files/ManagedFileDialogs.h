#pragma once

#include "ui/common/files/ManagedExportDialog.h"
#include "ui/common/files/OverwritePrompt.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

/**
 * The dialogs and reports of the managed export and import road. The file work
 * itself is `ManagedFileService`; every call here is modal and GUI-thread only.
 */
class ManagedFileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ManagedFileDialogs)

public:
    /**
     * Lets the user pick a file name inside the managed `folder` (one of the
     * `AppDataPaths` export folder getters). Creates the managed tree first; when it
     * or the folder is unusable the failure is shown and the result is not accepted.
     */
    static ManagedExportTarget getExportFilePath(QWidget *parent, const QString &title,
                                                 const QString &folder,
                                                 const QString &suggestedName,
                                                 const QString &requiredSuffix);

    /** Asks whether to replace `existingPath`, save under a new name, or cancel. */
    static OverwriteChoice promptOverwrite(QWidget *parent, const QString &existingPath);

    /** "Export completed successfully." with the written path and an "Open Folder" button. */
    static void reportExportSuccess(QWidget *parent, const QString &title, const QString &writtenPath);

    /** The standard export failure box (see `exportFailedMessage`). */
    static void reportExportFailure(QWidget *parent, const QString &title,
                                    const QString &destination, const QString &reason);

    /**
     * The platform's open-file dialog titled `title`, starting in `startFolder`
     * ("Imports" when empty). Returns the chosen path or an empty text.
     */
    static QString getImportFilePath(QWidget *parent, const QString &title,
                                     const QString &startFolder, const QString &filter);

    /**
     * Copies `sourcePath` into `importsFolder` (see
     * `ManagedFileService::importIntoManagedFolder`) and returns the managed file to
     * read, or empty when the user cancelled or the failure has been shown.
     */
    static QString prepareImport(QWidget *parent, const QString &sourcePath,
                                 const QString &importsFolder, const QStringList &allowedSuffixes);

    /**
     * The standard import failure box titled `title` ("Import Failed" when empty),
     * with `reason` and, when given, the managed copy's path in its details.
     */
    static void reportImportFailure(QWidget *parent, const QString &title, const QString &reason,
                                    const QString &managedPath);
};
