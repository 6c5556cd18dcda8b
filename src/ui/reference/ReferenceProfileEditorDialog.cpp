/*
 * Shows a reference profile in a form with a table of analytical targets and, if it is editable,
 * saves the changes to the profile library. The constructor fills the widgets from the profile. On
 * Save, collectProfile() reads them back into m_working and marks unreadable cells; the result is
 * then reviewed and passed to the library. The dialog is accepted only after the library has
 * stored the profile, and each earlier stop leaves it open with the user's input intact.
 */
#include "ui/reference/ReferenceProfileEditorDialog.h"

#include "core/ReferenceProfileValidation.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileLibraryView.h"
#include "ui/PlainMessageBox.h"
#include "ui/PlainToolTip.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the strings in this code the ReferenceProfileEditorDialog translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfileEditorDialog)
};

// The order matches the header labels. Min, max and preferred must stay adjacent, because
// collectProfile() loops over that range and converts between table columns and value columns by
// adding or subtracting MinColumn.
enum Column { PropertyColumn = 0, MinColumn = 1, MaxColumn = 2, PreferredColumn = 3, UnitColumn = 4 };

} // namespace

// A profile that is not user-editable is opened read-only whatever the caller asks for. m_original
// stays as passed in, while m_working takes the edits.
ReferenceProfileEditorDialog::ReferenceProfileEditorDialog(const ReferenceProfile &profile, bool readOnly,
                                                           QWidget *parent)
    : QDialog(parent)
    , m_original(profile)
    , m_working(profile)
    , m_readOnly(readOnly || !profile.isUserEditable())
{
    setWindowTitle(m_readOnly ? Text::tr("Edit Profile (Built-in)") : Text::tr("Edit Profile"));
    setMinimumSize(520, 480);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *idLabel = new QLabel(profile.profileId, this);
    idLabel->setTextFormat(Qt::PlainText);
    idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *originLabel = new QLabel(referenceProfileOriginName(profile.origin), this);
    m_name = new QLineEdit(profile.displayName, this);
    m_name->setReadOnly(m_readOnly);
    m_description = new QPlainTextEdit(this);
    m_description->setPlainText(profile.description);
    m_description->setMaximumHeight(80);
    m_description->setReadOnly(m_readOnly);
    m_category = new QComboBox(this);
    m_category->addItems(referenceProfileCategoryChoices());
    const int categoryIndex = referenceProfileCategoryChoices().indexOf(profile.profileCategory);
    // A category outside the offered choices has index -1, which would leave the box blank and
    // make collectProfile() store an empty category; "custom" is selected instead.
    m_category->setCurrentIndex(categoryIndex >= 0 ? categoryIndex
                                                   : referenceProfileCategoryChoices().indexOf(QStringLiteral("custom")));
    m_category->setEnabled(!m_readOnly);
    m_tags = new QLineEdit(profile.tags.join(QStringLiteral(", ")), this);
    m_tags->setReadOnly(m_readOnly);
    form->addRow(Text::tr("Canonical ID"), idLabel);
    form->addRow(Text::tr("Origin"), originLabel);
    form->addRow(Text::tr("Display name"), m_name);
    form->addRow(Text::tr("Description"), m_description);
    form->addRow(Text::tr("Profile category"), m_category);
    form->addRow(Text::tr("Tags"), m_tags);
    layout->addLayout(form);

    layout->addWidget(new QLabel(Text::tr("Analytical targets"), this));
    m_targets = new QTableWidget(0, 5, this);
    m_targets->setHorizontalHeaderLabels({Text::tr("Property"), QStringLiteral("min"), QStringLiteral("max"),
                                          QStringLiteral("preferred"), QStringLiteral("unit")});
    m_targets->horizontalHeader()->setStretchLastSection(true);
    m_targets->verticalHeader()->hide();
    m_targets->setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                                          : QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                                | QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_targets, 1);
    populateTargets();

    m_issues = new QLabel(this);
    m_issues->setWordWrap(true);
    m_issues->setTextFormat(Qt::PlainText);
    // Lets the user reach the message by Tab or click, which a QLabel does not allow by default.
    m_issues->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_issues);

    auto *buttons = new QDialogButtonBox(this);
    if (m_readOnly) {
        buttons->setStandardButtons(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    } else {
        buttons->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        // Save goes to onSave() and not straight to accept(), so a failed check can keep the
        // dialog open. The button exists only after setStandardButtons(), so the connection has to
        // follow it.
        connect(buttons->button(QDialogButtonBox::Save), &QPushButton::clicked, this,
                &ReferenceProfileEditorDialog::onSave);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    layout->addWidget(buttons);
}

ReferenceProfileEditorDialog::~ReferenceProfileEditorDialog() = default;

QString ReferenceProfileEditorDialog::issuesText() const
{
    return m_issues->text();
}

void ReferenceProfileEditorDialog::populateTargets()
{
    // Numbers are formatted with the default locale, and collectProfile() must parse with the same
    // one: where the decimal separator is a comma, 12.5 appears as "12,5" and has to be read back
    // that way.
    const QList<ReferenceTargetEditorRow> rows = referenceTargetEditorRows(m_working, QLocale());
    m_targets->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const ReferenceTargetEditorRow &row = rows.at(r);
        auto *property = new QTableWidgetItem(row.propertyId);
        // The property id ties a row to its target, so it cannot be edited even in an editable
        // profile.
        property->setFlags(property->flags() & ~Qt::ItemIsEditable);
        m_targets->setItem(r, PropertyColumn, property);
        m_targets->setItem(r, MinColumn, new QTableWidgetItem(row.min));
        m_targets->setItem(r, MaxColumn, new QTableWidgetItem(row.max));
        m_targets->setItem(r, PreferredColumn, new QTableWidgetItem(row.preferred));
        m_targets->setItem(r, UnitColumn, new QTableWidgetItem(row.unit));
    }
    m_targets->resizeColumnsToContents();
}

// Copies the form into m_working and returns false if a target cell cannot be read. In that case
// m_working is already partly updated, so the caller must not store it; the next attempt reads
// everything again.
bool ReferenceProfileEditorDialog::collectProfile(QString *refusal)
{
    m_working.displayName = m_name->text().trimmed();
    m_working.description = m_description->toPlainText().trimmed();
    m_working.profileCategory = m_category->currentText();
    m_working.tags = splitReferenceProfileTags(m_tags->text());

    QList<ReferenceTargetEditorRow> rows;
    const auto cell = [this](int r, int c) {
        // item() returns null for a cell that holds no item, which is treated as empty text.
        const QTableWidgetItem *item = m_targets->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < m_targets->rowCount(); ++r)
        rows << ReferenceTargetEditorRow{cell(r, PropertyColumn), cell(r, MinColumn), cell(r, MaxColumn),
                                         cell(r, PreferredColumn), cell(r, UnitColumn)};
    // The untouched original serves as the baseline, because m_working.targetProperties is
    // overwritten below on each attempt, including failed ones.
    const ReferenceTargetReadResult read = readReferenceTargetRows(rows, m_original.targetProperties, QLocale());

    const QBrush normal = palette().base();
    for (int r = 0; r < m_targets->rowCount(); ++r) {
        for (int c = MinColumn; c <= PreferredColumn; ++c) {
            if (QTableWidgetItem *item = m_targets->item(r, c)) {
                // invalidCells counts value columns from 0, so max (table column 2) is looked up
                // as 1. The position found also selects the reason, as the two lists run in
                // parallel.
                const qsizetype bad = read.invalidCells.indexOf(ReferenceTargetCell{r, c - MinColumn});
                // Readable cells are reset too, which removes marks left by an earlier attempt.
                item->setBackground(bad >= 0 ? palette().brush(QPalette::Highlight) : normal);
                item->setForeground(bad >= 0 ? palette().brush(QPalette::HighlightedText)
                                             : palette().brush(QPalette::Text));
                item->setToolTip(bad >= 0 ? plainToolTip(read.invalidReasons.at(bad)) : QString());
            }
        }
    }
    m_working.targetProperties = read.targets;
    if (!read.invalidCells.isEmpty()) {
        const ReferenceTargetCell first = read.invalidCells.first();
        // Converts back to a table column: value column 1 plus MinColumn gives 2, the max column.
        m_targets->setCurrentCell(first.row, first.column + MinColumn);
        if (refusal)
            *refusal = read.invalidReasons.first();
        return false;
    }
    return true;
}

// Moving the focus to the label brings the message to keyboard and screen reader users.
void ReferenceProfileEditorDialog::showIssue(const QString &text)
{
    m_issues->setText(text);
    m_issues->setFocus();
}

// Checks run from unreadable cells through errors and warnings to storing, and the first one that
// fails ends the save.
void ReferenceProfileEditorDialog::onSave()
{
    if (m_readOnly) {
        PlainMessageBox::information(this, Text::tr("Edit Profile"), Text::tr("Built-in profiles cannot be edited"));
        return;
    }
    // A bound that is not a number would silently drop the user's limit: refuse instead.
    QString refusal;
    if (!collectProfile(&refusal)) {
        showIssue(QStringLiteral("%1: %2").arg(Text::tr("Invalid target"), refusal));
        return;
    }
    const QList<ReferenceProfileIssue> issues = reviewReferenceProfileIssues(m_working);
    QStringList errors;
    QStringList warnings;
    // Anything not rated Error goes to the warnings. With one error and two warnings, only the
    // error is shown and no question is asked.
    for (const ReferenceProfileIssue &issue : issues)
        (issue.severity == ReferenceProfileIssueSeverity::Error ? errors : warnings) << issue.message;
    if (!errors.isEmpty()) {
        showIssue(errors.join(QStringLiteral("; ")));
        return;
    }
    if (!warnings.isEmpty()) {
        QMessageBox box(QMessageBox::Question, Text::tr("Validation"),
                        warnings.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + Text::tr("Save anyway?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        usePlainText(box);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    const OperationStatus stored = ReferenceProfileLibrary::instance().updateProfile(m_working);
    // A refusal by the library is shown like a validation error; m_saved stays unset and the user
    // can try again.
    if (!stored) {
        showIssue(referenceProfileFailureText(stored));
        return;
    }
    m_saved = true;
    accept();
}
