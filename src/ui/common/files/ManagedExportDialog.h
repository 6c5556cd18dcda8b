#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

/** Result of the in-program save dialog. */
struct ManagedExportTarget
{
    bool accepted = false;   ///< false when the user cancelled or the folder was unusable
    QString path;            ///< absolute, cleaned destination file
    QString folder;          ///< cleaned managed folder it lies in
    QString fileName;        ///< file-name part of `path`
};

/**
 * The in-program save dialog: the folder is fixed to one managed folder and only
 * the file name can be typed, so an export can never land anywhere else. Only
 * `confirmExportTarget` accepts it.
 */
class ManagedExportDialog : public QDialog
{
    Q_OBJECT

public:
    /**
     * Dialog titled `title` for `folder` (cleaned), prefilled with the safe form of
     * `suggestedName` ending in `requiredSuffix`.
     */
    ManagedExportDialog(QWidget *parent, const QString &title, const QString &folder,
                        const QString &suggestedName, const QString &requiredSuffix);
    ~ManagedExportDialog() override;

    /** What the "Export" button stored; not accepted until it succeeded. */
    ManagedExportTarget target() const { return m_target; }

    /**
     * The "Export" handler: makes the typed name safe and writes it back, resolves it
     * inside the folder, asks before replacing an existing file, and accepts the
     * dialog only with a destination inside the folder. Problems are shown in a
     * warning box and keep the dialog open.
     */
    void confirmExportTarget();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void warn(const QString &text);

    QString m_title;
    QString m_folder;
    QString m_requiredSuffix;
    ManagedExportTarget m_target;

    QLabel *m_folderLabel = nullptr;
    QLineEdit *m_folderEdit = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_hint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_exportButton = nullptr;
};
