/*
 * Builds a table dialog over `m_review` and sends every edit there first: a tick, a new reference,
 * a removal or the bulk selection changes `m_review`, and the affected rows are then redrawn from
 * it where their look depends on the change. The table is therefore a view, and no cell is read
 * back as data. Choosing a reference and showing the notice run through two replaceable functions,
 * to which the constructor gives modal dialogs as defaults.
 */
#include "ui/catalog/ReferenceAssignmentImportReviewDialog.h"

#include "catalog/IngredientReferenceRules.h"
#include "ui/catalog/ReferenceIngredientPickerDialog.h"
#include "ui/PlainMessageBox.h"
#include "ui/PlainToolTip.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in the constructor, because both give the column
// positions. `ColumnCount` has to stay last, since its value is the number of columns before it.
enum Column { AcceptColumn, UserColumn, WebsiteColumn, DetectedColumn, ResolvedColumn, ResultColumn, ColumnCount };

} // namespace

ReferenceAssignmentImportReviewDialog::ReferenceAssignmentImportReviewDialog(const ReferenceImportSummary &summary,
                                                                             const IngredientCatalog *catalog,
                                                                             QWidget *parent)
    : QDialog(parent), m_review(summary), m_catalog(catalog)
{
    setWindowTitle(tr("Imported Reference Assignments"));
    resize(960, 560);

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_table = new QTableWidget(this);
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("Accept"), tr("User Ingredient"), tr("Original Website"),
                                        tr("Detected reference"), tr("Resolved catalog"), tr("Result")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are copies of the texts in `m_review`, so an edit typed into one would never reach the
    // accepted matches. Only the check boxes and the buttons change the review.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    // Long results ("Not eligible (built-in ingredients keep their own data)") wrap in the stretched last column.
    m_table->setWordWrap(true);
    m_table->setTextElideMode(Qt::ElideNone);
    layout->addWidget(m_table, 1);

    auto *actions = new QHBoxLayout;
    auto *safeButton = new QPushButton(tr("Accept safe matches"), this);
    auto *changeButton = new QPushButton(tr("Change Reference"), this);
    auto *removeButton = new QPushButton(tr("Remove"), this);
    actions->addWidget(safeButton);
    actions->addWidget(changeButton);
    actions->addWidget(removeButton);
    actions->addStretch();
    layout->addLayout(actions);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Accept"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(safeButton, &QPushButton::clicked, this, &ReferenceAssignmentImportReviewDialog::selectSafeMatches);
    // `currentRow()` is -1 while no row is current, and the button then does nothing.
    connect(changeButton, &QPushButton::clicked, this, [this] {
        if (m_table->currentRow() >= 0)
            changeReference(m_table->currentRow());
    });
    connect(removeButton, &QPushButton::clicked, this, &ReferenceAssignmentImportReviewDialog::removeCurrentRow);

    // `exec()` blocks until the picker closes, and the id is copied out before the local dialog is
    // destroyed. Cancelling gives an empty text, which `changeReference` takes as "leave the row
    // alone".
    m_pickReference = [this](QWidget *owner) {
        ReferenceIngredientPickerDialog picker(m_catalog, owner);
        return picker.exec() == QDialog::Accepted ? picker.selectedReferenceId() : QString();
    };
    m_notify = [this](const QString &title, const QString &text) {
        PlainMessageBox::information(this, title, text, QMessageBox::Ok);
    };

    // Filling the rows needs the finished table, so it comes after all of the setup. The summary
    // label is set only here; later ticks, changes and removals do not rewrite it.
    populateRows();
    m_summary->setText(m_review.summaryText());
}

QString ReferenceAssignmentImportReviewDialog::summaryText() const
{
    return m_summary->text();
}

void ReferenceAssignmentImportReviewDialog::populateRows()
{
    // The rows must exist first, because `refreshRow` puts its items and widgets into existing
    // rows only.
    m_table->setRowCount(m_review.rowCount());
    for (int row = 0; row < m_review.rowCount(); ++row)
        refreshRow(row);
    m_table->resizeRowsToContents();
}

// Redraws one row from `m_review` by building a new check box and new items; the table owns them
// and disposes of those they replace. An index out of range is ignored.
void ReferenceAssignmentImportReviewDialog::refreshRow(int row)
{
    if (row < 0 || row >= m_review.rowCount())
        return;
    const ReferenceImportReviewRow shown = m_review.row(row);
    auto *container = new QWidget(m_table);
    auto *cellLayout = new QHBoxLayout(container);
    cellLayout->setContentsMargins(4, 0, 4, 0);
    auto *check = new QCheckBox(container);
    check->setEnabled(shown.checkEnabled);
    // The state is set before `toggled` is connected, so drawing a row does not report a tick back
    // to `m_review`.
    check->setChecked(shown.checked);
    check->setAccessibleName(tr("Accept"));
    cellLayout->addWidget(check);
    cellLayout->addStretch();
    m_table->setCellWidget(row, AcceptColumn, container);
    // The captured row number stays right because table rows are never sorted or taken out: a
    // removed row is only redrawn in its place.
    connect(check, &QCheckBox::toggled, this, [this, row](bool on) { m_review.setTicked(row, on); });

    const auto setText = [this, row](int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setToolTip(plainToolTip(text));
        m_table->setItem(row, column, item);
    };
    setText(UserColumn, shown.userIngredient);
    setText(WebsiteColumn, shown.originalWebsite);
    setText(DetectedColumn, shown.detectedReference);
    setText(ResolvedColumn, shown.resolvedCatalog);
    setText(ResultColumn, shown.result);
    m_table->resizeRowToContents(row);
}

void ReferenceAssignmentImportReviewDialog::selectSafeMatches()
{
    // The bulk selection can change the ticks of many rows, so all are redrawn. The returned
    // number counts only the matches that differ in capitalization, and with 0 there is no notice.
    const int caseInsensitive = m_review.selectSafeMatches();
    for (int row = 0; row < m_review.rowCount(); ++row)
        refreshRow(row);
    if (caseInsensitive > 0 && m_notify) {
        m_notify(tr("Accept safe matches"),
                 tr("Selected safe matches, including %1 capitalization-insensitive match(es). Ambiguous and unknown "
                    "rows were left unchecked.")
                     .arg(caseInsensitive));
    }
}

void ReferenceAssignmentImportReviewDialog::changeReference(int row)
{
    // An empty `std::function` throws when called, so a missing picker ends here, as does a
    // missing catalog.
    if (row < 0 || row >= m_review.rowCount() || !m_catalog || !m_pickReference)
        return;
    // Checked before the picker opens, so that the user is not asked to choose for a row that is
    // already removed.
    if (m_review.row(row).removed)
        return;
    const QString pickedId = m_pickReference(this);
    if (pickedId.isEmpty())
        return;
    // The picker returns just an id, which has to be found in the catalog again. An id the catalog
    // does not hold leaves the row unchanged.
    const Ingredient *picked = findIngredientById(m_catalog, pickedId);
    if (!picked)
        return;
    if (m_review.changeReference(row, *picked))
        refreshRow(row);
}

void ReferenceAssignmentImportReviewDialog::removeCurrentRow()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_review.rowCount())
        return;
    // The review marks the row and the table keeps it, so the row numbers of the other rows do not
    // shift.
    m_review.removeRow(row);
    refreshRow(row);
}
