/*
 * Binds the reference-profile dialog's file callbacks to the ManagedFileDialogs functions,
 * wrapping the one whose result type differs.
 */
#include "ui/common/files/ManagedReferenceProfileFiles.h"

#include "ui/common/files/ManagedFileDialogs.h"

ReferenceProfileFileDialogs managedReferenceProfileFileDialogs()
{
    ReferenceProfileFileDialogs files;
    files.getImportFilePath = &ManagedFileDialogs::getImportFilePath;
    files.prepareImport = &ManagedFileDialogs::prepareImport;
    files.getExportFilePath = [](QWidget *parent, const QString &title, const QString &folder, const QString &name,
                                 const QString &suffix) {
        const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(parent, title, folder, name, suffix);
        // The callback can only hand back a path, so a target that was not accepted becomes a null
        // string, whatever its `path` holds.
        return target.accepted ? target.path : QString();
    };
    files.reportExportSuccess = &ManagedFileDialogs::reportExportSuccess;
    files.reportExportFailure = &ManagedFileDialogs::reportExportFailure;
    return files;
}
