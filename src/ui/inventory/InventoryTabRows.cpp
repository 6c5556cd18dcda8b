#include "ui/inventory/InventoryTab.h"

#include "core/DisplayNumber.h"
#include "core/NumberReader.h"
#include "inventory/InventoryTableDisplay.h"
#include "ui/PlainToolTip.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/inventory/InventoryCellDelegate.h"
#include "ui/inventory/NumericDelegate.h"
#include "workbench/inventory/InventoryWorkbench.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <optional>

// The stock table's rows: each row rendered from the workbench's state, the
// summary and the selection it drives, and the cell edits sent back to the
// workbench. Building the tab and its texts is InventoryTab.cpp's part.

namespace {

QTableWidgetItem *cell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

QTableWidgetItem *numberCell(double value, const QString &text)
{
    auto *item = cell(QString(), true);
    // A table item keeps one value for display and edit: the number, which the
    // editors read and write. The delegate paints the formatted text instead.
    item->setData(Qt::EditRole, value);
    item->setData(NumericDelegate::kDisplayTextRole, text);
    return item;
}

std::optional<double> editValue(const QTableWidgetItem *item)
{
    // The numeric editors write a number; a text put into the cell is read as a typed one, or not at all.
    const QVariant value = item->data(Qt::EditRole);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
        return value.toDouble();
    const NumberReading read = readNumber(value.toString(), typedNumberConvention(QLocale()));
    return read.ok() ? std::optional<double>(read.value) : std::nullopt;
}

} // namespace

void InventoryTab::renderRow(int row)
{
    const InventoryRowState &state = m_workbench->state().rows[row];
    const InventoryRowDisplay &display = state.display;
    QTableWidgetItem *name = cell(display.cells[0], false);
    if (display.example) {
        name->setToolTip(plainToolTip(display.ingredientToolTip));
        QFont italic = name->font();
        italic.setItalic(true);
        name->setFont(italic);
    }
    m_table->setItem(row, int(InventoryColumn::Ingredient), name);
    QTableWidgetItem *quantity = numberCell(display.quantity, display.cells[int(InventoryColumn::Quantity)]);
    quantity->setData(Qt::UserRole, display.unit);
    quantity->setToolTip(plainToolTip(display.quantityToolTip));
    m_table->setItem(row, int(InventoryColumn::Quantity), quantity);
    QTableWidgetItem *cost = numberCell(display.cost, display.cells[int(InventoryColumn::Cost)]);
    cost->setToolTip(plainToolTip(display.costToolTip));
    m_table->setItem(row, int(InventoryColumn::Cost), cost);
    QTableWidgetItem *value = cell(display.cells[int(InventoryColumn::Value)], false);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->setItem(row, int(InventoryColumn::Value), value);
    m_table->setItem(row, int(InventoryColumn::Min),
                     numberCell(display.minimum, display.cells[int(InventoryColumn::Min)]));
    m_table->setItem(row, int(InventoryColumn::Supplier), cell(display.cells[int(InventoryColumn::Supplier)], true));
    QTableWidgetItem *website = cell(display.cells[int(InventoryColumn::Website)], true);
    website->setForeground(QColor(42, 130, 218));
    website->setToolTip(tr("Open supplier website"));
    m_table->setItem(row, int(InventoryColumn::Website), website);
    QTableWidgetItem *price = cell(display.cells[int(InventoryColumn::PriceStatus)], false);
    price->setToolTip(plainToolTip(state.priceDetails));
    m_table->setItem(row, int(InventoryColumn::PriceStatus), price);
    applyRowColours(row, display);
}

void InventoryTab::applyRowColours(int row, const InventoryRowDisplay &display)
{
    if (display.lowStock) {
        const bool light = palette().color(QPalette::Base).lightness() >= 128;
        QColor background;
        QColor text;
        if (light) {
            background = display.empty ? QColor(255, 180, 180) : QColor(255, 220, 220);
            text = QColor(60, 20, 20);
        } else {
            background = display.empty ? QColor(90, 30, 30) : QColor(70, 35, 35);
            text = QColor(255, 230, 230);
        }
        if (QTableWidgetItem *item = m_table->item(row, 0)) {
            item->setBackground(background);
            item->setForeground(text);
        }
        return;
    }
    if (!m_highlightKeys.isEmpty() && !display.canonicalKey.isEmpty()
        && m_highlightKeys.contains(display.canonicalKey)) {
        for (int column = 0; column < int(InventoryColumn::Count); ++column) {
            if (QTableWidgetItem *item = m_table->item(row, column))
                item->setBackground(QColor(255, 215, 0, 64));
        }
    }
}

void InventoryTab::applyRowFlash(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    const auto it = m_rowFlashIntensity.constFind(row);
    const QBrush brush = it == m_rowFlashIntensity.cend() ? QBrush()
                                                          : QBrush(QColor(100, 149, 237, int(it.value() * 90)));
    // Painting a cell is no edit of it.
    const QSignalBlocker blocker(m_table);
    for (int column = 0; column < int(InventoryColumn::Count); ++column) {
        if (QTableWidgetItem *item = m_table->item(row, column))
            item->setBackground(brush);
    }
}

bool InventoryTab::cellEditorOpen() const
{
    if (m_cellDelegate && m_cellDelegate->editing())
        return true;
    for (const QPointer<NumericDelegate> &delegate : m_delegates) {
        if (delegate && delegate->editing())
            return true;
    }
    return false;
}

void InventoryTab::watchEditorRelease(InventoryCellDelegate *delegate)
{
    // Queued: the view finishes closing the editor (commit, close, its hint) before the table is rebuilt.
    connect(
        delegate, &InventoryCellDelegate::editorReleased, this,
        [this] {
            if (m_fillAfterEdit && !cellEditorOpen())
                fillTable();
        },
        Qt::QueuedConnection);
}

void InventoryTab::fillTable()
{
    // A stored edit announces itself while the view is still committing the cell's editor. Replacing
    // the rows then takes the editor from the view, which is left closing one it no longer owns.
    if (cellEditorOpen()) {
        m_fillAfterEdit = true;
        return;
    }
    m_fillAfterEdit = false;
    if (m_table->currentItem())
        m_table->closePersistentEditor(m_table->currentItem());
    const int remembered = m_table->currentRow();
    const int rememberedColumn = m_table->currentColumn();
    m_rebuilding = true;
    {
        const QSignalBlocker blocker(m_table);
        const int rows = int(m_workbench->state().rows.size());
        m_table->setRowCount(0);
        m_table->setRowCount(rows);
        for (int row = 0; row < rows; ++row)
            renderRow(row);
        if (m_pendingSelectionRow >= 0 && m_pendingSelectionRow < m_table->rowCount()) {
            m_table->clearSelection();
            m_table->selectRow(m_pendingSelectionRow);
            m_table->scrollToItem(m_table->item(m_pendingSelectionRow, 0), QAbstractItemView::PositionAtCenter);
            m_pendingSelectionRow = -1;
        } else if (remembered >= 0 && remembered < m_table->rowCount()) {
            m_table->selectRow(remembered);
            // Selecting the row makes its first cell current: after Enter in a Cost cell the frame
            // and the arrow keys went on from the ingredient's name. The edited cell stays current.
            if (rememberedColumn >= 0)
                m_table->selectionModel()->setCurrentIndex(m_table->model()->index(remembered, rememberedColumn),
                                                           QItemSelectionModel::NoUpdate);
        }
    }
    m_rebuilding = false;
    onSelectionChanged();
    applyFilters();
}

void InventoryTab::updateInventorySummary()
{
    const InventoryDisplayState &state = m_workbench->state();
    const InventorySummary &summary = state.summary;
    const auto whole = [](double value) { return displayNumber(value, 0); };
    const QString currency = state.currency;
    const int precision = state.precision;
    const auto money = [currency, precision](double value) { return formatInventoryMoney(value, currency, precision); };
    // A count that does not move never ticks: show its text at once.
    const auto show = [](AnimatedNumberLabel *label, double target, int duration,
                         const AnimatedNumberLabel::Formatter &format) {
        if (label->value() == target)
            label->setText(format(target));
        label->animateTo(target, duration, format);
    };
    m_exampleNote->setText(state.exampleStockNote);
    m_exampleBanner->setVisible(!state.exampleStockNote.isEmpty());
    show(m_itemsNumber, summary.itemCount, 300, whole);
    show(m_lowNumber, summary.lowStockCount, 300, whole);
    show(m_valueNumber, summary.totalValue, 350, money);
}

QList<int> InventoryTab::visibleSelectedRows() const
{
    QList<int> rows;
    if (!m_table->selectionModel())
        return rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        if (!m_table->isRowHidden(index.row()))
            rows << index.row();
    return rows;
}

int InventoryTab::visibleCurrentRow() const
{
    const int row = m_table ? m_table->currentRow() : -1;
    return row >= 0 && !m_table->isRowHidden(row) ? row : -1;
}

void InventoryTab::updateRemoveButtonState()
{
    const bool selected = !visibleSelectedRows().isEmpty();
    setActionAvailability(m_removeButton, selected, tr("Remove the selected inventory item(s)."),
                          tr("Select an inventory row to remove."));
}

void InventoryTab::onSelectionChanged()
{
    if (m_rebuilding)
        return;
    const int row = m_table->currentRow();
    const QList<InventoryRowState> &rows = m_workbench->state().rows;
    {
        const QSignalBlocker blocker(m_notes);
        if (row >= 0 && row < rows.size() && m_table->selectionModel()->hasSelection()) {
            m_notes->setEnabled(true);
            if (m_notes->toPlainText() != rows[row].notes)
                m_notes->setPlainText(rows[row].notes);
        } else {
            m_notes->clear();
            m_notes->setEnabled(false);
        }
    }
    updateRemoveButtonState();
}

void InventoryTab::onNotesEdited()
{
    // The workbench's change rebuilds the table; a refusal (the row went meanwhile) is said.
    const OperationStatus set = m_workbench->setNotes(m_table->currentRow(), m_notes->toPlainText());
    if (!set.ok)
        message(QMessageBox::Warning, m_notesBox->title(), set.message);
}

void InventoryTab::onCellClicked(int row, int column)
{
    if (column != int(InventoryColumn::Website))
        return;
    const SupplierWebsiteTarget target = m_workbench->websiteTarget(row);
    if (!target.refusal.isEmpty()) {
        message(QMessageBox::Warning, tr("Supplier Website"), target.refusal);
        return;
    }
    if (target.url.isValid() && m_openUrl)
        m_openUrl(target.url);
}

void InventoryTab::restoreRow(int row)
{
    const QSignalBlocker blocker(m_table);
    renderRow(row);
}

void InventoryTab::onCellEdited(int row, int column)
{
    if (m_rebuilding || row < 0 || row >= m_workbench->state().rows.size()
        || column == int(InventoryColumn::PriceStatus))
        return;
    QTableWidgetItem *edited = m_table->item(row, column);
    if (!edited)
        return;
    const std::optional<double> number = editValue(edited);
    const bool numeric = column == int(InventoryColumn::Quantity) || column == int(InventoryColumn::Cost)
                         || column == int(InventoryColumn::Min);
    if (numeric && !number) {
        restoreRow(row);
        return;
    }
    if (column == int(InventoryColumn::Quantity)) {
        const OperationStatus set = m_workbench->setQuantity(row, *number);
        if (!set.ok || set.code == QLatin1String("unchanged"))
            restoreRow(row);
        if (set.code == QLatin1String("lot_tracked"))
            message(QMessageBox::Information, tr("Lot-tracked ingredient"), set.message);
        else if (!set.ok)
            message(QMessageBox::Warning, tr("Manual correction"), set.message);
        else if (set.code.isEmpty())
            m_highlightKeys.clear();
        // A recorded correction rebuilt the table and the summary through the workbench's change.
        return;
    }
    // Read before a rebuild below takes the edited cell away.
    const QString text = edited->text();
    if (!m_highlightKeys.isEmpty()) {
        m_highlightKeys.clear();
        fillTable();
    }
    // Each edit is stored at once; the workbench announces it and the table is rendered again.
    OperationStatus set = OperationStatus::success();
    switch (InventoryColumn(column)) {
    case InventoryColumn::Cost:
        set = m_workbench->setCost(row, *number);
        break;
    case InventoryColumn::Min:
        set = m_workbench->setMinimum(row, *number);
        break;
    case InventoryColumn::Supplier:
        set = m_workbench->setSupplier(row, text);
        break;
    case InventoryColumn::Website:
        set = m_workbench->setSupplierWebsite(row, text);
        break;
    default:
        break;
    }
    if (set.ok)
        return;
    // Nothing was stored, so nothing rebuilds the row: the cell still shows what was typed.
    if (row < m_workbench->state().rows.size())
        restoreRow(row);
    const QTableWidgetItem *header = m_table->horizontalHeaderItem(column);
    message(QMessageBox::Warning, header ? header->text() : QString(), set.message);
}
