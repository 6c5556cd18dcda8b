/*
 * Shows a ledger of inventory transactions as a table, with a row of filters above it and a note
 * below it for the empty case. The constructor builds the widgets, then connects the filters to
 * rebuildTable and calls it once for the first fill. A filter change takes the same path:
 * rebuildTable collects the filter values, inventoryHistoryRows turns ledger, filter and labels
 * into rows, and the table is refilled from nothing. Header titles, column widths and the cell
 * list share one column order, so they have to change together.
 */
#include "ui/inventory/InventoryTransactionHistoryDialog.h"

#include "core/DisplayNumber.h"
#include "ui/common/DateField.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/PlainToolTip.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

InventoryTransactionHistoryDialog::InventoryTransactionHistoryDialog(const QList<InventoryTransaction> &ledger,
                                                                     QWidget *parent,
                                                                     const InventoryHistoryLabels &labels)
    : QDialog(parent), m_ledger(ledger), m_labels(labels)
{
    setWindowTitle(tr("Inventory Transaction History"));
    // Wide enough for all nine columns without sideways scrolling; still fits a 1280 × 800 screen.
    resize(1180, 520);
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("Read-only audit trail. Aggregate and lot balances are restored only via rollback / "
                               "batch delete of the original transaction."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *filters = new QHBoxLayout();
    m_type = new QComboBox(this);
    m_type->addItem(tr("All types"), QString());
    // Offers the types by numeric value, which relies on the enum running without gaps from 0 to
    // Migration. A type added after Migration would not appear here until the bound is moved.
    for (int value = 0; value <= int(InventoryTransactionType::Migration); ++value) {
        const auto type = InventoryTransactionType(value);
        // The translated label is what the user sees; the type's text is kept as item data, and
        // that is what rebuildTable filters on.
        m_type->addItem(inventoryTransactionTypeLabel(type), inventoryTransactionTypeText(type));
    }
    // The filters stand in one row without labels: each says what it filters.
    m_type->setAccessibleName(tr("Type"));
    m_ingredient = new QLineEdit(this);
    m_ingredient->setPlaceholderText(tr("Ingredient"));
    m_batch = new QLineEdit(this);
    m_batch->setPlaceholderText(tr("Batch ID"));
    m_lot = new QLineEdit(this);
    m_lot->setPlaceholderText(tr("Lot ID"));
    m_source = new QLineEdit(this);
    m_source->setPlaceholderText(tr("Source"));
    m_from = new DateField(this);
    m_from->setCalendarPopup(true);
    // Qt shows the special value text while the date equals the minimum, so the minimum and the
    // starting date have to stay the same day for "From (any)" to appear. The filter still
    // receives 1 January 2000 in that state.
    m_from->setMinimumDate(QDate(2000, 1, 1));
    m_from->setSpecialValueText(tr("From (any)"));
    m_from->setDate(QDate(2000, 1, 1));
    // Starts at tomorrow's local date, while the Timestamp column is in UTC: at UTC−5, 20:00 on 3
    // March is already 01:00 on 4 March there.
    m_to = new DateField(QDate::currentDate().addDays(1), this);
    m_to->setCalendarPopup(true);
    // The "any" text shows only until a date is chosen, and a screen reader never reads it as the edit's name.
    m_from->setAccessibleName(tr("From"));
    // The To edit would otherwise be a bare date.
    auto *toLabel = new QLabel(tr("To"), this);
    toLabel->setBuddy(m_to);
    filters->addWidget(m_type);
    for (QLineEdit *edit : {m_ingredient, m_batch, m_lot, m_source})
        filters->addWidget(edit);
    filters->addWidget(m_from);
    filters->addWidget(toLabel);
    filters->addWidget(m_to);
    layout->addLayout(filters);

    m_table = new QTableWidget(0, 10, this);
    // Translated titles may outgrow their columns: they end in "…" and show whole on hover.
    m_table->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_table));
    m_table->setHorizontalHeaderLabels({tr("Timestamp (UTC)"), tr("Ingredient"), tr("Type"), tr("Batch"), tr("Lots"),
                                        tr("Quantity Δ"), tr("Previous"), tr("New"),
                                        // The ledger keeps quantities, not what an item cost then: a line is
                                        // valued at its lot's price or the item's cost as it is now, and says so.
                                        tr("Value at today's cost"), tr("Source")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // This and the column widths act on the header installed above; set before that replacement,
    // they would be lost with the old header.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    // Source (column 9) gets no width because the last section stretches. The nine widths add up
    // to 1030, which leaves it roughly 150 of the dialog's 1180, less margins and frame.
    for (const auto &[column, width] :
         {std::pair{0, 150}, {1, 170}, {2, 110}, {3, 115}, {4, 110}, {5, 95}, {6, 95}, {7, 95}, {8, 90}})
        m_table->setColumnWidth(column, width);
    layout->addWidget(m_table, 1);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("historyEmptyNote"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it arrives as rejected; accepted has no
    // handler here.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected only after the widgets are complete: rebuildTable uses m_table and m_empty, and
    // the initial values set above would otherwise have triggered it too early.
    connect(m_type, &QComboBox::currentIndexChanged, this, &InventoryTransactionHistoryDialog::rebuildTable);
    for (QLineEdit *edit : {m_ingredient, m_batch, m_lot, m_source})
        connect(edit, &QLineEdit::textChanged, this, &InventoryTransactionHistoryDialog::rebuildTable);
    connect(m_from, &QDateEdit::dateChanged, this, &InventoryTransactionHistoryDialog::rebuildTable);
    connect(m_to, &QDateEdit::dateChanged, this, &InventoryTransactionHistoryDialog::rebuildTable);
    rebuildTable();
}

// Refills the table from the current filter values and updates the empty note. It runs on each
// keystroke in a text filter, not just when editing ends.
void InventoryTransactionHistoryDialog::rebuildTable()
{
    InventoryHistoryFilter filter;
    filter.typeKey = m_type->currentData().toString();
    // Text filters are trimmed, so an entry of spaces alone counts as empty.
    filter.ingredient = m_ingredient->text().trimmed();
    filter.batch = m_batch->text().trimmed();
    filter.lot = m_lot->text().trimmed();
    filter.source = m_source->text().trimmed();
    filter.from = m_from->date();
    filter.to = m_to->date();
    const QList<InventoryHistoryRow> rows = inventoryHistoryRows(m_ledger, filter, m_labels);
    // Dropping to zero rows first deletes the old items, so no text, tooltip or transaction id
    // survives from the previous filter. The selection goes with them.
    m_table->setRowCount(0);
    m_table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const InventoryHistoryRow &row = rows[i];
        // One decimal, as the inventory table shows stock; the ledger keeps the exact figures.
        const auto amount = [&row](double value) {
            const QString number = displayNumber(value, 1);
            // A row without a unit gets the bare number, with no trailing space.
            return row.unit.isEmpty() ? number : number + QLatin1Char(' ') + row.unit;
        };
        // The value cell stays blank when the row has no value or no money formatter was supplied,
        // so an unknown value is not mistaken for zero.
        const QString value = row.hasValue && m_labels.money ? m_labels.money(row.value) : QString();
        // The position in this list is the column number; the alignment and id checks below depend
        // on it.
        const QStringList cells{row.timestamp,     row.ingredient,      row.type,        row.batch, row.lots,
                                amount(row.delta), amount(row.previous), amount(row.next), value,     row.source};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(plainToolTip(cells[column]));
            // Columns 5 to 8 hold the three quantities and the value; right alignment lines up
            // their digits.
            if (column >= 5 && column <= 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The transaction id sits on the first cell only, so code that looks up a selected row
            // must read Qt::UserRole from column 0.
            if (column == 0)
                item->setData(Qt::UserRole, row.transactionId);
            m_table->setItem(i, column, item);
        }
    }
    // Three cases: rows found clears the note, an empty ledger explains what will appear here, and
    // a ledger whose rows are all filtered out says so.
    if (!rows.isEmpty())
        m_empty->clear();
    else if (m_ledger.isEmpty())
        m_empty->setText(tr("No stock movements are recorded yet. Batches, lot changes, corrections and imports "
                            "appear here."));
    else
        m_empty->setText(tr("No transactions match these filters."));
    m_empty->setHidden(!rows.isEmpty());
}

QString InventoryTransactionHistoryDialog::emptyStateText() const
{
    // isHidden reports the note's own flag. isVisible would also be false while the dialog itself
    // is not shown, and the text would then be missing.
    return m_empty->isHidden() ? QString() : m_empty->text();
}
