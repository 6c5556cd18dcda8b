#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct OperationStatus;

/**
 * The managed-file dialogs the library dialog imports and exports through, given by
 * its opener (the application's managed folder road lives above this folder). A
 * dialog without them keeps Import and Export disabled.
 */
struct ReferenceProfileFileDialogs
{
    /** (parent, title, start folder, filter) → chosen file or empty. */
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> getImportFilePath;
    /** (parent, chosen file, imports folder, suffixes) → managed copy or empty (failure already shown). */
    std::function<QString(QWidget *, const QString &, const QString &, const QStringList &)> prepareImport;
    /** (parent, title, folder, suggested name, suffix) → destination or empty when cancelled. */
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, const QString &)>
        getExportFilePath;
    /** (parent, title, written path). */
    std::function<void(QWidget *, const QString &, const QString &)> reportExportSuccess;
    /** (parent, title, destination, reason). */
    std::function<void(QWidget *, const QString &, const QString &, const QString &)> reportExportFailure;

    bool canImport() const { return getImportFilePath && prepareImport; }
    bool canExport() const { return getExportFilePath && reportExportSuccess && reportExportFailure; }
};

/**
 * Lists the profiles of the reference-profile library with a search, three filters
 * and a sort order, and creates, edits, duplicates, archives, restores, deletes,
 * imports and exports them. Every change goes through `ReferenceProfileLibrary`; the
 * dialog keeps no profile of its own and rebuilds its table from the library after
 * each change, then emits `libraryChanged`.
 */
class ReferenceProfileLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReferenceProfileLibraryDialog(const ReferenceProfileFileDialogs &files = {}, QWidget *parent = nullptr);
    ~ReferenceProfileLibraryDialog() override;

    /** The ID column of the selected row, or empty. */
    QString selectedProfileId() const;
    /** Runs the editor on a copy of the library's profile `profileId`; nothing for an unknown id. */
    void openEditor(const QString &profileId, bool readOnly);
    /**
     * Imports the profiles of `path` (a file in the managed imports folder): refused
     * unread over the import size limit, previewed, collisions asked, committed.
     */
    void importProfilesFromFile(const QString &path);
    /** The store notice shown above the table; empty when the store loaded cleanly. */
    QString storeNotice() const;

signals:
    /** After every change the dialog made to the library, once the table is rebuilt. */
    void libraryChanged();

private:
    void refreshList();
    void updateDetails();
    void onNewProfile();
    void onEditProfile();
    void onDuplicateProfile();
    void onArchiveProfile();
    void onRestoreProfile();
    void onDeleteProfile();
    void onImportProfiles();
    void onExportProfiles();
    /** Rebuilds and signals after a success; shows `title` with the failure text otherwise. */
    bool finishChange(const OperationStatus &status, const QString &title);
    void warn(const QString &title, const QString &text);

    ReferenceProfileFileDialogs m_files;
    QLineEdit *m_search = nullptr;
    QComboBox *m_origin = nullptr;
    QComboBox *m_status = nullptr;
    QComboBox *m_category = nullptr;
    QComboBox *m_sort = nullptr;
    QLabel *m_notice = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_details = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_duplicateButton = nullptr;
    QPushButton *m_archiveButton = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
