/*
 * Builds a modal dialog with a read-only folder and an editable file name, and turns the typed
 * name into a checked destination path. The constructor creates the labels and the export button
 * without texts; `retranslateUi` fills them in, then and on each language change. A click on the
 * export button runs `confirmExportTarget`, which fills `m_target` just before `accept()`. After a
 * cancel `m_target` still holds its defaults, so the caller reads `accepted` as false.
 */
#include "ManagedExportDialog.h"

#include "platform/ManagedFileName.h"
#include "platform/ManagedFileService.h"
#include "ui/common/files/OverwritePrompt.h"
#include "ui/PlainMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Handed to `normalize` both for the prefilled name and for the typed one, so the two follow the
// same rule.
const QString kDefaultBase = QStringLiteral("export");
constexpr int kMinimumWidth_px = 480;
}

ManagedExportDialog::ManagedExportDialog(QWidget *parent, const QString &title,
                                         const QString &folder, const QString &suggestedName,
                                         const QString &requiredSuffix)
    : QDialog(parent)
    , m_title(title)
    , m_folder(QDir::cleanPath(folder))
    , m_requiredSuffix(requiredSuffix)
{
    setObjectName(QStringLiteral("managedExportDialog"));
    setModal(true);
    setMinimumWidth(kMinimumWidth_px);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_folderLabel = new QLabel(this);
    m_folderEdit = new QLineEdit(m_folder, this);
    m_folderEdit->setObjectName(QStringLiteral("managedExportFolder"));
    m_folderEdit->setReadOnly(true);
    // Tab passes this field by, while a click still lets the user select and copy the path.
    m_folderEdit->setFocusPolicy(Qt::ClickFocus);
    form->addRow(m_folderLabel, m_folderEdit);
    // A label handed to the form is no buddy by itself: without one a reader named neither field.
    m_folderLabel->setBuddy(m_folderEdit);

    m_nameLabel = new QLabel(this);
    m_nameEdit = new QLineEdit(ManagedFileName::normalize(suggestedName, requiredSuffix, kDefaultBase), this);
    m_nameEdit->setObjectName(QStringLiteral("managedExportFileName"));
    form->addRow(m_nameLabel, m_nameEdit);
    m_nameLabel->setBuddy(m_nameEdit);
    layout->addLayout(form);

    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    m_hint->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_hint);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_exportButton = m_buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_exportButton->setObjectName(QStringLiteral("managedExportButton"));
    layout->addWidget(m_buttons);

    // The button box's accepted() would close the dialog; only the name check may.
    connect(m_exportButton, &QPushButton::clicked, this, &ManagedExportDialog::confirmExportTarget);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Must follow the creation of the widgets, since it sets texts through their pointers.
    retranslateUi();
    m_nameEdit->selectAll();
    m_nameEdit->setFocus();
}

ManagedExportDialog::~ManagedExportDialog() = default;

void ManagedExportDialog::retranslateUi()
{
    // The caller's text, kept as given: a language change does not translate it again.
    setWindowTitle(m_title);
    m_folderLabel->setText(tr("Folder:"));
    m_nameLabel->setText(tr("File name:"));
    m_hint->setText(tr("Files are saved only inside the Quorvane folder."));
    m_exportButton->setText(tr("Export"));
}

void ManagedExportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void ManagedExportDialog::warn(const QString &text)
{
    PlainMessageBox::warning(this, m_title, text);
}

void ManagedExportDialog::confirmExportTarget()
{
    QString name = ManagedFileName::normalize(m_nameEdit->text().trimmed(), m_requiredSuffix, kDefaultBase);
    // Written back before the checks, so that a warning or the overwrite question finds the final
    // name in the field.
    m_nameEdit->setText(name);

    ExportPathCheck target = ManagedFileService::resolveExportPath(m_folder, name);
    if (!target.status) {
        warn(target.status.message);
        return;
    }
    QString destination = target.path;

    if (QFileInfo::exists(destination)) {
        switch (OverwritePrompt::ask(this, destination)) {
        case OverwriteChoice::Cancel:
            // Leaves only this handler: the dialog stays open with the name still in its field.
            return;
        case OverwriteChoice::Replace:
            break;
        case OverwriteChoice::SaveWithNewName:
            // Only the file name of the unique path is kept; the path itself is resolved again
            // below, as for a typed name.
            name = QFileInfo(ManagedFileName::uniquePath(m_folder, name)).fileName();
            m_nameEdit->setText(name);
            target = ManagedFileService::resolveExportPath(m_folder, name);
            if (!target.status) {
                warn(target.status.message);
                return;
            }
            destination = target.path;
            break;
        }
    }

    // Reached by a free name, a replacement and a new name alike, so no branch above gets round
    // it.
    if (!ManagedFileService::isInsideFolder(destination, m_folder)) {
        warn(tr("The destination path is outside the managed folder."));
        return;
    }
    // Set only after the last check. For a destination ending in "/report.csv", `fileName` becomes
    // "report.csv".
    m_target.accepted = true;
    m_target.path = destination;
    m_target.folder = m_folder;
    m_target.fileName = QFileInfo(destination).fileName();
    accept();
}
