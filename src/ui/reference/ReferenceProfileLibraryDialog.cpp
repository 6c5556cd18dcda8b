/*
 * Builds a dialog whose table is a filtered and sorted view of the profile library, with buttons
 * that act on the selected row. Control runs in a loop: a filter or sort change calls
 * refreshList(), which queries the library and refills the table, and updateDetails() then sets
 * the details text and enables the buttons that fit the selection. Handlers identify a profile by
 * the text of its ID cell and ask the library again, because the dialog holds no profile between
 * calls. Archive, restore, delete, duplicate and import report through finishChange(), while the
 * editor stores by itself and is followed by a refresh and the signal. Import and export run
 * through the callbacks in m_files.
 */
#include "ui/reference/ReferenceProfileLibraryDialog.h"

#include "platform/AppDataPaths.h"
#include "platform/InputLimits.h"
#include "platform/ManagedFileService.h"
#include "reference/ProfileUsageScan.h"
#include "reference/ReferenceProfileImport.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileLibraryView.h"
#include "ui/reference/ReferenceProfileEditorDialog.h"
#include "ui/PlainMessageBox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the code here a tr() in the dialog's own translation context. The argument must stay equal
// to the class name, or the strings are looked up in another context and appear untranslated.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileLibraryDialog)
};

// The order is shared by three places that must change together: this enum, the header labels in
// the constructor and the cells array in refreshList(). ColumnCount stays last, so that it equals
// the number of columns, here 6.
enum Column { NameColumn = 0, CategoryColumn, OriginColumn, CompletenessColumn, StatusColumn, IdColumn, ColumnCount };

ReferenceProfileLibrary &library()
{
    return ReferenceProfileLibrary::instance();
}

} // namespace

ReferenceProfileLibraryDialog::ReferenceProfileLibraryDialog(const ReferenceProfileFileDialogs &files, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
{
    setWindowTitle(Text::tr("Reference Profile Library"));
    setMinimumSize(720, 480);
    auto *layout = new QVBoxLayout(this);

    auto *filters = new QHBoxLayout;
    // The search field and the combo boxes are filled before their signals are connected further
    // down. Adding the first item to an empty combo box moves its index from -1 to 0 and emits
    // currentIndexChanged, which would otherwise run refreshList() before the table exists.
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(Text::tr("Search"));
    m_search->setClearButtonEnabled(true);
    filters->addWidget(m_search, 1);
    m_origin = new QComboBox(this);
    m_origin->addItem(Text::tr("All origins"), QString());
    // The second argument is the key refreshList() passes to the query. It is not translated, so
    // filtering works the same in each interface language.
    m_origin->addItem(Text::tr("Built-in"), QStringLiteral("BuiltIn"));
    m_origin->addItem(Text::tr("User-created"), QStringLiteral("UserCreated"));
    m_origin->addItem(Text::tr("Imported"), QStringLiteral("Imported"));
    m_status = new QComboBox(this);
    // The first item added becomes the current one, so the dialog opens with the status filter on
    // "active".
    m_status->addItem(Text::tr("Active"), QStringLiteral("active"));
    m_status->addItem(Text::tr("Archived"), QStringLiteral("archived"));
    m_status->addItem(Text::tr("All"), QStringLiteral("all"));
    m_category = new QComboBox(this);
    m_category->addItem(Text::tr("All categories"), QString());
    for (const QString &category : referenceProfileCategoryChoices())
        m_category->addItem(category, category);
    m_sort = new QComboBox(this);
    m_sort->addItem(Text::tr("Name"), QStringLiteral("name"));
    m_sort->addItem(Text::tr("Target completeness"), QStringLiteral("completeness"));
    m_sort->addItem(Text::tr("Origin"), QStringLiteral("origin"));
    // The filters stand in one row without labels: each says what it filters, as the table's columns do.
    m_origin->setAccessibleName(Text::tr("Origin"));
    m_status->setAccessibleName(Text::tr("Status"));
    m_category->setAccessibleName(Text::tr("Profile category"));
    m_sort->setAccessibleName(Text::tr("Sort by"));
    for (QComboBox *combo : {m_origin, m_status, m_category, m_sort})
        filters->addWidget(combo);
    layout->addLayout(filters);

    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    // The notice is read once, when the dialog is built. refreshList() does not renew it, so it
    // describes the store as it was at opening.
    m_notice->setText(referenceProfileStoreNotice(library().userStoreRecoveredFromBackup(),
                                                  library().userStoreLoadError(),
                                                  library().quarantinedUserStoreFiles()));
    // An empty notice is hidden so that it leaves no gap between the filters and the table.
    m_notice->setVisible(!m_notice->text().isEmpty());
    layout->addWidget(m_notice);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setHorizontalHeaderLabels({Text::tr("Name"), Text::tr("Profile category"), Text::tr("Origin"),
                                        Text::tr("Target completeness"), Text::tr("Status"), QStringLiteral("ID")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // Whole rows are selected, one at a time, which lets selectedProfileId() take the row of the
    // first selected item as the answer.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);

    m_details = new QLabel(this);
    m_details->setWordWrap(true);
    m_details->setTextFormat(Qt::PlainText);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_details);

    auto *buttons = new QHBoxLayout;
    m_newButton = new QPushButton(Text::tr("New Profile"), this);
    m_editButton = new QPushButton(Text::tr("Edit Profile"), this);
    m_duplicateButton = new QPushButton(Text::tr("Duplicate Profile"), this);
    m_archiveButton = new QPushButton(Text::tr("Archive"), this);
    m_restoreButton = new QPushButton(Text::tr("Restore"), this);
    m_deleteButton = new QPushButton(Text::tr("Delete"), this);
    m_importButton = new QPushButton(Text::tr("Import Profiles"), this);
    m_exportButton = new QPushButton(Text::tr("Export Profiles"), this);
    m_closeButton = new QPushButton(Text::tr("Close"), this);
    for (QPushButton *button : {m_newButton, m_editButton, m_duplicateButton, m_archiveButton, m_restoreButton,
                                m_deleteButton, m_importButton, m_exportButton, m_closeButton}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so pressing Enter in
        // the search field would click one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // These two depend on the callbacks alone and not on the selection, so they are set here once
    // and updateDetails() leaves them untouched.
    m_importButton->setEnabled(m_files.canImport());
    m_exportButton->setEnabled(m_files.canExport());

    connect(m_search, &QLineEdit::textChanged, this, &ReferenceProfileLibraryDialog::refreshList);
    for (QComboBox *combo : {m_origin, m_status, m_category, m_sort})
        connect(combo, &QComboBox::currentIndexChanged, this, &ReferenceProfileLibraryDialog::refreshList);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ReferenceProfileLibraryDialog::updateDetails);
    connect(m_newButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onNewProfile);
    connect(m_editButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onEditProfile);
    connect(m_duplicateButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onDuplicateProfile);
    connect(m_archiveButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onArchiveProfile);
    connect(m_restoreButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onRestoreProfile);
    connect(m_deleteButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onDeleteProfile);
    connect(m_importButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onImportProfiles);
    connect(m_exportButton, &QPushButton::clicked, this, &ReferenceProfileLibraryDialog::onExportProfiles);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // The first fill comes last because it reads the filters and writes to the table, the details
    // label and the buttons, all of which must exist by then.
    refreshList();
}

ReferenceProfileLibraryDialog::~ReferenceProfileLibraryDialog() = default;

QString ReferenceProfileLibraryDialog::storeNotice() const
{
    return m_notice->text();
}

QString ReferenceProfileLibraryDialog::selectedProfileId() const
{
    // Selected items come in no promised column order, so just the row is taken from the first one
    // and the ID is read from its fixed column.
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return QString();
    const QTableWidgetItem *id = m_table->item(selected.first()->row(), IdColumn);
    return id ? id->text() : QString();
}

// Refills the table from the library with the current filters. It runs on each filter or sort
// change and after each successful change to the library.
void ReferenceProfileLibraryDialog::refreshList()
{
    ReferenceProfileLibraryQuery query;
    query.search = m_search->text();
    query.origin = m_origin->currentData().toString();
    query.status = m_status->currentData().toString();
    query.category = m_category->currentData().toString();
    query.sortKey = m_sort->currentData().toString();
    // The sort key is part of the query, and the rows are filled in the order of this list. The
    // table's own sorting stays off, since it would move rows while the loop below writes them.
    const QList<ReferenceProfile> kept = filterReferenceProfileLibrary(library().profiles(true), query);

    // Rows are reused: going from 5 profiles to 3 deletes the items of the last two rows and keeps
    // the first three for new text, while growing adds rows without items, which the loop then
    // creates.
    m_table->setRowCount(kept.size());
    for (int r = 0; r < kept.size(); ++r) {
        const ReferenceProfileLibraryRow row = referenceProfileLibraryRow(kept.at(r));
        // Must hold one text for each Column value in the same order, as the loop indexes it up to
        // ColumnCount.
        const QString cells[] = {row.name, row.category, row.origin, row.completeness, row.status, row.profileId};
        for (int c = 0; c < ColumnCount; ++c) {
            // An existing item just gets new text. A new one passes to the table, which owns and
            // deletes it.
            if (QTableWidgetItem *item = m_table->item(r, c))
                item->setText(cells[c]);
            else
                m_table->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    }
    m_table->resizeColumnsToContents();
    // Called directly because a selection that stays on the same row emits no
    // itemSelectionChanged, although that row may now show another profile.
    updateDetails();
}

// Matches the details text and the buttons to the selected profile. The pointer from the library
// is used within this call and not kept.
void ReferenceProfileLibraryDialog::updateDetails()
{
    const ReferenceProfile *profile = library().findProfile(selectedProfileId());
    // Disabled first, so that the early return for no profile leaves no button active from the
    // previous selection.
    for (QPushButton *button : {m_editButton, m_duplicateButton, m_archiveButton, m_restoreButton, m_deleteButton})
        button->setEnabled(false);
    if (!profile) {
        m_details->clear();
        return;
    }
    m_details->setText(referenceProfileLibraryDetails(*profile));
    const bool editable = profile->isUserEditable();
    // Edit stays available for profiles the user may not edit, because onEditProfile() then opens
    // them read-only.
    m_editButton->setEnabled(true);
    m_duplicateButton->setEnabled(true);
    // Archive and Restore exclude each other. An archived user profile gets Restore and Delete but
    // not Archive, while a built-in one gets neither of the two, whatever its archived flag.
    m_archiveButton->setEnabled(editable && !profile->archived);
    m_restoreButton->setEnabled(editable && profile->archived);
    m_deleteButton->setEnabled(editable);
}

void ReferenceProfileLibraryDialog::warn(const QString &title, const QString &text)
{
    PlainMessageBox::warning(this, title, text);
}

// The common end of a library change. The result lets a caller add a step for success alone, as
// the import does with its closing message; after a failure the table stays as it was and no
// signal is sent.
bool ReferenceProfileLibraryDialog::finishChange(const OperationStatus &status, const QString &title)
{
    if (!status) {
        warn(title, referenceProfileFailureText(status));
        return false;
    }
    refreshList();
    emit libraryChanged();
    return true;
}

void ReferenceProfileLibraryDialog::onNewProfile()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, Text::tr("New Profile"), Text::tr("Display name"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // The name is trimmed before this test, so entering nothing but spaces ends the action just as
    // Cancel does.
    if (!ok || name.isEmpty())
        return;
    ReferenceProfileEditorDialog editor(library().createProfile(name), false, this);
    // The editor has already stored the profile through the library, so there is no status left
    // for finishChange() and the refresh and signal are done here.
    if (editor.exec() == QDialog::Accepted && editor.saved()) {
        refreshList();
        emit libraryChanged();
    }
}

void ReferenceProfileLibraryDialog::openEditor(const QString &profileId, bool readOnly)
{
    const ReferenceProfile *found = library().findProfile(profileId);
    if (!found)
        return;
    // A copy: the library may change (and move its profiles) while the editor runs.
    ReferenceProfileEditorDialog editor(ReferenceProfile(*found), readOnly, this);
    // Both conditions are needed to count as a change, so closing a read-only view without a save
    // neither rebuilds the table nor signals.
    if (editor.exec() == QDialog::Accepted && editor.saved()) {
        refreshList();
        emit libraryChanged();
    }
}

void ReferenceProfileLibraryDialog::onEditProfile()
{
    const ReferenceProfile *profile = library().findProfile(selectedProfileId());
    if (!profile)
        return;
    // The ID is copied before the message box opens. The box runs its own event loop, in which the
    // library may change and leave the profile pointer invalid, so openEditor() looks the profile
    // up again by this ID.
    const QString id = profile->profileId;
    if (!profile->isUserEditable()) {
        PlainMessageBox::information(this, Text::tr("Edit Profile"), Text::tr("Built-in profiles cannot be edited"));
        openEditor(id, true);
        return;
    }
    openEditor(id, false);
}

// Works in two steps: the library first makes a copy, then updateProfile() is given that copy to
// store. A failure in either step is shown under the same title.
void ReferenceProfileLibraryDialog::onDuplicateProfile()
{
    const ReferenceProfileDuplicate copy = library().duplicateProfile(selectedProfileId());
    // An empty ID is the mark that no copy was made, and the status then holds the reason.
    if (copy.profile.profileId.isEmpty()) {
        warn(Text::tr("Duplicate Profile"), referenceProfileFailureText(copy.status));
        return;
    }
    finishChange(library().updateProfile(copy.profile), Text::tr("Duplicate Profile"));
}

void ReferenceProfileLibraryDialog::onArchiveProfile()
{
    // No check for an empty selection is made here, because updateDetails() disables the button
    // when no profile is selected. The same holds for restoring.
    finishChange(library().archiveProfile(selectedProfileId()), Text::tr("Archive"));
}

void ReferenceProfileLibraryDialog::onRestoreProfile()
{
    finishChange(library().restoreProfile(selectedProfileId()), Text::tr("Restore"));
}

void ReferenceProfileLibraryDialog::onDeleteProfile()
{
    // Kept for the whole call, so that the action after the message box applies to the profile the
    // report described.
    const QString id = selectedProfileId();
    if (id.isEmpty())
        return;
    // The impact is assessed before anything is asked, because the report built from it decides
    // which buttons the box offers.
    const ProfileDeleteImpact impact = assessProfileDeleteImpact(id, PendingSaveFlush());
    const ReferenceProfileDeleteReport report = buildReferenceProfileDeleteReport(impact, library().findProfile(id));

    QMessageBox box(this);
    usePlainText(box);
    box.setWindowTitle(Text::tr("Delete impact"));
    box.setText(report.text);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(report.informativeText);
    // A button the case does not offer stays null, and the comparison after exec() relies on that.
    QPushButton *archive = nullptr;
    QPushButton *remove = nullptr;
    switch (report.deleteCase) {
    // A blocked profile gets no delete button, so archiving is the one change that can be chosen
    // here.
    case ReferenceProfileDeleteCase::Blocked:
        box.setIcon(QMessageBox::Warning);
        archive = box.addButton(Text::tr("Archive profile"), QMessageBox::AcceptRole);
        break;
    case ReferenceProfileDeleteCase::Unreferenced:
        box.setIcon(QMessageBox::Question);
        remove = box.addButton(Text::tr("Permanently delete"), QMessageBox::DestructiveRole);
        break;
    case ReferenceProfileDeleteCase::HistoricalPreserved:
        box.setIcon(QMessageBox::Warning);
        archive = box.addButton(Text::tr("Archive profile"), QMessageBox::AcceptRole);
        remove = box.addButton(Text::tr("Permanently delete"), QMessageBox::DestructiveRole);
        break;
    }
    QPushButton *cancel = box.addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
    // Cancel is the default, so pressing Enter at once changes nothing.
    box.setDefaultButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // The test of clicked guards against two null pointers comparing equal. In the Blocked case
    // remove is null, so without the test a box closed with no clicked button would reach
    // deleteProfile().
    if (clicked && clicked == archive) {
        finishChange(library().archiveProfile(id), Text::tr("Archive"));
    } else if (clicked && clicked == remove) {
        // The flag is true just when the user confirmed deletion in the HistoricalPreserved case.
        // For an unreferenced profile it is false.
        const bool historical = report.deleteCase == ReferenceProfileDeleteCase::HistoricalPreserved;
        finishChange(library().deleteProfile(id, historical), Text::tr("Delete"));
    }
}

void ReferenceProfileLibraryDialog::onImportProfiles()
{
    // Calling an empty std::function throws std::bad_function_call, so both callbacks must be set
    // before either is used.
    if (!m_files.canImport())
        return;
    const QString picked = m_files.getImportFilePath(this, Text::tr("Import Profiles"), AppDataPaths::importsDir(),
                                                     Text::tr("JSON (*.json)"));
    if (picked.isEmpty())
        return;
    // Refused before copying: a file over the limit is never brought into the managed folder.
    if (QFileInfo(picked).size() > kReferenceProfileImportLimits.maxBytes) {
        // The read is made for its status, which supplies the text of the refusal; the bytes are
        // not used.
        QByteArray unused;
        warn(Text::tr("Import Profiles"),
             referenceProfileFailureText(readFileWithinLimit(picked, kReferenceProfileImportLimits.maxBytes, &unused)));
        return;
    }
    const QString managed = m_files.prepareImport(this, picked, AppDataPaths::importsDir(), {QStringLiteral("json")});
    if (managed.isEmpty())
        return;
    importProfilesFromFile(managed);
}

void ReferenceProfileLibraryDialog::importProfilesFromFile(const QString &path)
{
    QByteArray bytes;
    // The limit is applied here as well because this method is public and can be called without
    // passing through onImportProfiles().
    const OperationStatus read = readFileWithinLimit(path, kReferenceProfileImportLimits.maxBytes, &bytes);
    if (!read) {
        // A file over the limit keeps its own message. Any other read failure is shown with the
        // general schema text.
        warn(Text::tr("Import Profiles"),
             read.code == QLatin1String("file_too_large") ? read.message : Text::tr("Unsupported schema"));
        return;
    }
    const ReferenceProfileImportPreview preview = previewReferenceProfileImport(library(), bytes);
    if (!preview.error.isEmpty() || !preview.ok) {
        // Takes the most specific text there is: the message, then the error, then a general word,
        // so the warning is not left blank when ok is false without an error.
        const QString text = !preview.errorMessage.isEmpty() ? preview.errorMessage
                             : !preview.error.isEmpty()      ? preview.error
                                                             : Text::tr("Validation");
        warn(Text::tr("Import Profiles"), text);
        return;
    }

    // All collisions are settled before anything is committed. Cancelling at the second of three
    // questions therefore leaves the library unchanged, including for the first one already
    // answered. Without collisions the list stays empty and no question is asked.
    QList<ReferenceProfileImportDecision> decisions;
    for (const QString &id : preview.collidingIds) {
        ReferenceProfileImportDecision decision;
        decision.profileId = id;
        decision.existingProfileId = id;
        decision.reservedBuiltIn = isReservedBuiltInProfileId(id);
        // An ID reserved for a built-in profile is not open to replacement, so the profile is
        // imported as new without a question.
        if (decision.reservedBuiltIn) {
            decision.action = ReferenceProfileImportAction::ImportAsNew;
        } else {
            QMessageBox box(QMessageBox::Question, Text::tr("ID collision"),
                            Text::tr("A profile with the ID \"%1\" is already in your library.").arg(id),
                            QMessageBox::NoButton, this);
            usePlainText(box);
            box.setTextFormat(Qt::PlainText);
            box.setInformativeText(
                Text::tr("Import the file's profile as a new profile, or let it replace your profile?"));
            QPushButton *asNew = box.addButton(Text::tr("Import as new"), QMessageBox::AcceptRole);
            QPushButton *replace = box.addButton(Text::tr("Replace user profile"), QMessageBox::DestructiveRole);
            QPushButton *cancel = box.addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
            // The default adds a profile and replaces none, so pressing Enter does not overwrite
            // the user's own.
            box.setDefaultButton(asNew);
            // Escape or closing the box counts as Cancel, which ends the whole import in the last
            // branch below.
            box.setEscapeButton(cancel);
            box.exec();
            if (box.clickedButton() == asNew)
                decision.action = ReferenceProfileImportAction::ImportAsNew;
            else if (box.clickedButton() == replace)
                decision.action = ReferenceProfileImportAction::ReplaceExisting;
            else
                return;
        }
        decisions << decision;
    }

    // The preview and the decisions go to the library in a single call, and the success message
    // appears after the table has been rebuilt.
    if (finishChange(library().commitImport(preview, decisions), Text::tr("Import Profiles")))
        PlainMessageBox::information(this, Text::tr("Import Profiles"), Text::tr("Profiles imported successfully"));
}

void ReferenceProfileLibraryDialog::onExportProfiles()
{
    if (!m_files.canExport())
        return;
    const QString id = selectedProfileId();
    // A selected row exports that profile alone, and no selection exports the user profiles. The
    // filters play no part, so profiles hidden from the table are not left out on their account.
    const QByteArray content = id.isEmpty() ? library().exportUserProfiles() : library().exportProfiles({id});
    const QString title = Text::tr("Export Profiles");
    const QString path = m_files.getExportFilePath(this, title, AppDataPaths::exportsReferenceProfilesDir(),
                                                   QStringLiteral("profiles"), QStringLiteral("json"));
    if (path.isEmpty())
        return;
    const OperationStatus written = ManagedFileService::writeFileAtomically(path, content);
    // Both report callbacks are known to be set from the canExport() test above. A failure without
    // a message is reported as "write_failed", so that the reason is not empty.
    if (written)
        m_files.reportExportSuccess(this, title, path);
    else
        m_files.reportExportFailure(this, title, path,
                                    written.message.isEmpty() ? QStringLiteral("write_failed") : written.message);
}
