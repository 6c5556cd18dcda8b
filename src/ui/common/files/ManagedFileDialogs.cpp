#include "ManagedFileDialogs.h"

#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/common/combos/FullTextToolTip.h"
#include "ui/common/files/OverwritePrompt.h"
#include "ui/common/StandardMessages.h"
#include "ui/UiLog.h"
#include "ui/PlainMessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

/**
 * Gives a file list's names whole in their tool tip: the list elides a long name in the
 * middle, where "QVN_backup_2026-03-01_…_before_spring.zip" keeps its date and its end.
 */
class FullFileNameTips : public QObject
{
public:
    explicit FullFileNameTips(QTreeView *files)
        : QObject(files)
        , m_files(files)
    {
        files->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_files->viewport() || event->type() != QEvent::ToolTip)
            return false;
        const QModelIndex cell = m_files->indexAt(static_cast<QHelpEvent *>(event)->pos());
        if (!cell.isValid() || cell.column() != 0)
            return false;
        return showFullToolTip(m_files->viewport(), event, cell.data(Qt::DisplayRole).toString());
    }

private:
    QTreeView *m_files;
};

} // namespace

ManagedExportTarget ManagedFileDialogs::getExportFilePath(QWidget *parent, const QString &title,
                                                          const QString &folder,
                                                          const QString &suggestedName,
                                                          const QString &requiredSuffix)
{
    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree.ok) {
        reportExportFailure(parent, title, folder, tree.message);
        return {};
    }

    const QString cleanFolder = QDir::cleanPath(folder);
    if (cleanFolder.isEmpty() || folder.isEmpty() || !QFileInfo(cleanFolder).isDir()) {
        reportExportFailure(parent, title, folder, tr("The export folder could not be created."));
        return {};
    }

    ManagedExportDialog dialog(parent, title, cleanFolder, suggestedName, requiredSuffix);
    dialog.exec();
    return dialog.target();
}

OverwriteChoice ManagedFileDialogs::promptOverwrite(QWidget *parent, const QString &existingPath)
{
    return OverwritePrompt::ask(parent, existingPath);
}

void ManagedFileDialogs::reportExportSuccess(QWidget *parent, const QString &title,
                                             const QString &writtenPath)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(title);
    box.setText(tr("Export completed successfully."));
    box.setInformativeText(tr("Saved to:\n%1").arg(writtenPath));
    QPushButton *openButton = box.addButton(tr("Open Folder"), QMessageBox::ActionRole);
    // With a second button beside OK the box has no escape button of its own: Escape is OK.
    box.setEscapeButton(box.addButton(QMessageBox::Ok));
    box.exec();
    if (box.clickedButton() != openButton)
        return;

    const QString folder = QFileInfo(writtenPath).absolutePath();
    const OperationStatus opened = ManagedFileService::openFolder(folder);
    if (!opened.ok) {
        PlainMessageBox::warning(parent, title,
                             tr("The folder could not be opened automatically.\n\nPath:\n%1\n\n%2")
                                 .arg(folder, opened.message));
    }
}

void ManagedFileDialogs::reportExportFailure(QWidget *parent, const QString &title,
                                             const QString &destination, const QString &reason)
{
    qCWarning(lcUi).noquote().nospace() << "[MANAGED_EXPORT] failed destination=" << destination
                              << " reason=" << reason;
    showOperationFailedMessage(parent, exportFailedMessage(title, destination, reason));
}

QString ManagedFileDialogs::getImportFilePath(QWidget *parent, const QString &title,
                                              const QString &startFolder, const QString &filter)
{
    // Without the folder tree the dialog still opens; the log says why it starts elsewhere.
    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree)
        qCWarning(lcUi).noquote().nospace() << "[MANAGED_FOLDER_TREE] code=" << tree.code << " reason=" << tree.message;
    const QString start = startFolder.isEmpty() ? AppDataPaths::importsDir() : startFolder;
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog (where the system has none) gives its size, type and date columns a
    // fixed width: "17…iB" and "Zi…ve" for a backup archive. They take their contents'
    // width each time a folder is read; a system dialog has no such view and is left alone.
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (files && model) {
        // A long archive name was cut at its end ("QVN_backup_2026-03-01_0900…"), where the
        // names in a backup folder differ. The name column takes the room the other columns
        // leave, a name still too long loses its middle, and its tip holds it whole; a
        // screen reader reads the item's whole text either way.
        files->setTextElideMode(Qt::ElideMiddle);
        new FullFileNameTips(files);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
            QHeaderView *header = files->header();
            int others = 0;
            for (int column = 1; column < header->count(); ++column) {
                files->resizeColumnToContents(column);
                if (!files->isColumnHidden(column))
                    others += header->sectionSize(column);
            }
            const int before = header->sectionSize(0);
            files->resizeColumnToContents(0);
            const int room = files->viewport()->width() - others;
            if (header->sectionSize(0) > room)
                header->resizeSection(0, std::max(before, room));
        });
    }
    // Its folder list stands beside the words "Look in:" without being theirs, so a screen
    // reader read only the path it shows.
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    if (auto *folders = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo")); lookIn && folders)
        lookIn->setBuddy(folders);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString ManagedFileDialogs::prepareImport(QWidget *parent, const QString &sourcePath,
                                          const QString &importsFolder,
                                          const QStringList &allowedSuffixes)
{
    if (sourcePath.isEmpty())
        return QString();

    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree.ok) {
        reportImportFailure(parent, tr("Import Failed"), tree.message, QString());
        return QString();
    }

    const ManagedImportResult result =
        ManagedFileService::importIntoManagedFolder(sourcePath, importsFolder, allowedSuffixes);
    if (result.cancelled)
        return QString();
    if (result.ok)
        return result.managedPath;
    reportImportFailure(parent, tr("Import Failed"), result.error, result.managedPath);
    return QString();
}

void ManagedFileDialogs::reportImportFailure(QWidget *parent, const QString &title,
                                             const QString &reason, const QString &managedPath)
{
    // The reason is what the user acts on, so it stands in the box itself; only
    // without one does the general advice stand in its place.
    const QString impact = tr("Existing data was not changed.");
    UiFailureMessage failure(title.isEmpty() ? tr("Import Failed") : title,
                             tr("The selected file could not be imported."),
                             reason.isEmpty() ? impact : reason + QStringLiteral("\n\n") + impact,
                             reason.isEmpty() ? tr("Verify that the file is a supported format and try again.")
                                              : QString(),
                             managedPath.isEmpty() ? QString() : tr("Managed file:\n%1").arg(managedPath));
    showOperationFailedMessage(parent, failure);
}
