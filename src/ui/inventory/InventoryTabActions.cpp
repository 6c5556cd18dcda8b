/*
 * Runs the inventory table's row actions: each asks the workbench for the change or the data and
 * then shows the outcome. Row numbers taken from the table's selection are used directly as
 * indexes into the workbench's rows, so both must keep the same order. The two removals share one
 * sequence: confirm, clear the selection, change the workbench, show a toast. Highlights live in
 * m_highlightKeys, which is read whenever the rows are rendered, while flashes live in
 * m_rowFlashIntensity by row number and are painted over rows already there.
 */
#include "ui/inventory/InventoryTab.h"

// The row actions of "My Inventory": adding, marking and flashing rows, removal
// with one undo, the batch deduction and its reversal, and the dialogs.

#include "inventory/InventoryLog.h"
#include "inventory/InventoryTableDisplay.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/inventory/InventoryTransactionHistoryDialog.h"
#include "workbench/inventory/InventoryWorkbench.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>

void InventoryTab::addIngredientRow(int catalogIndex)
{
    // An ingredient outside the catalog or already stocked adds nothing.
    (void)m_workbench->addIngredient(catalogIndex);
}

// Hands the workbench's status back, so telling the user about a refusal is the caller's part;
// addIngredientRow drops that answer.
OperationStatus InventoryTab::stockIngredient(int catalogIndex, double quantity)
{
    return m_workbench->stockIngredient(catalogIndex, quantity);
}

int InventoryTab::undoableRemovals() const
{
    return m_workbench->undoableRemovals();
}

// Replaces any earlier highlight, and an empty list clears it. The colour itself is set while
// fillTable renders the rows; a low-stock row keeps its warning colour instead.
void InventoryTab::highlightIngredients(const QStringList &keys)
{
    m_highlightKeys = keys;
    qCDebug(lcInventory).noquote() << "[INVENTORY_HIGHLIGHT] keys=" + keys.join(QLatin1Char(','));
    // Reset first, so that a selection still waiting from an earlier call is not carried over.
    // Only the first key chooses the row to select and scroll to: keys {a, b} mark both rows but
    // select a's.
    m_pendingSelectionRow = -1;
    if (!keys.isEmpty())
        m_pendingSelectionRow = m_workbench->rowOfCanonicalKey(keys.first());
    // While a cell editor is open, fillTable only notes the request and the rows are rebuilt after
    // the editor is released. The pending row waits in its member until then.
    fillTable();
}

// Scrolls to the ingredient's row, lets a blue tint fade over it and selects the row once the fade
// has ended.
void InventoryTab::highlightIngredientRow(int catalogIndex)
{
    const int row = m_workbench->rowOfIngredient(catalogIndex);
    // The row number is the workbench's, and the table can lag behind it while a rebuild waits for
    // an open editor. It is checked against the table's own count before its item is used.
    if (row < 0 || row >= m_table->rowCount())
        return;
    m_table->scrollToItem(m_table->item(row, 0), QAbstractItemView::PositionAtCenter);
    m_table->clearSelection();
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(700);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    // The tint falls quickly and then lingers. Halfway, at 350 ms, the eased progress is 0.875 and
    // the value 0.125, so applyRowFlash paints with alpha int(0.125 * 90) = 11, down from 90 at
    // the start.
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, row](const QVariant &value) {
        // Stored before the call, because applyRowFlash takes the intensity from the map and not
        // as an argument.
        m_rowFlashIntensity[row] = value.toDouble();
        applyRowFlash(row);
    });
    connect(animation, &QVariantAnimation::finished, this, [this, row, animation] {
        // Without an entry applyRowFlash paints an empty brush, which takes the tint off. Removing
        // it afterwards would leave the last colour in place.
        m_rowFlashIntensity.remove(row);
        applyRowFlash(row);
        m_table->selectRow(row);
        // The tab would otherwise keep every finished animation as a child until it closes.
        // Deletion is deferred because the animation is still emitting its signal here.
        animation->deleteLater();
    });
    animation->start();
    m_table->setFocus(Qt::OtherFocusReason);
}

// Works on selected rows that show; a row hidden by a filter stays, even if it is still selected.
void InventoryTab::removeSelectedInventoryItem()
{
    const QList<int> rows = visibleSelectedRows();
    if (rows.isEmpty())
        return;
    // One row is asked about as well: a Delete key pressed by mistake took a row with its stock and lots.
    {
        UiDestructiveConfirmation confirmation;
        confirmation.title = tr("Remove from Inventory");
        const QList<InventoryRowState> &current = m_workbench->state().rows;
        // The question names the ingredient only for a single row whose name is known. Rows {4}
        // ask about that ingredient by name, rows {4, 7} ask about 2 ingredients.
        const int only = rows.size() == 1 ? rows.first() : -1;
        const QString onlyName =
            only >= 0 && only < current.size() ? m_workbench->ingredientName(current[only].catalogIndex) : QString();
        if (!onlyName.isEmpty())
            confirmation.question = tr("Remove %1 from Inventory?").arg(onlyName);
        else
            confirmation.question =
                tr("Remove %n selected ingredients from Inventory?", nullptr, static_cast<int>(rows.size()));
        confirmation.impact = tr("Only Inventory rows are removed. Catalog ingredients are not deleted.");
        confirmation.note = tr("You can undo the last removal with Ctrl+Z while this tab remains open.");
        confirmation.confirmLabel = tr("Remove from Inventory");
        confirmation.cancelLabel = tr("Cancel");
        // m_confirmRemoval, when set, answers in place of the dialog. A refusal leaves the rows,
        // the notes and the selection untouched.
        if (!(m_confirmRemoval ? m_confirmRemoval(confirmation) : confirmDestructiveAction(this, confirmation)))
            return;
    }
    {
        // Blocked signals keep this clearing from being taken for the user erasing a row's notes.
        const QSignalBlocker blocker(m_notes);
        m_notes->clear();
        m_notes->setEnabled(false);
    }
    // The row numbers were already copied into rows, so dropping the selection loses nothing.
    m_table->clearSelection();
    (void)m_workbench->removeRows(rows);
    updateRemoveButtonState();
    showToast(this, tr("%n item(s) removed", nullptr, static_cast<int>(rows.size())), ToastWidget::Info);
}

void InventoryTab::removeExampleStock()
{
    // Counted before the removal, since both the question and the toast need the earlier number.
    const int removed = m_workbench->exampleStockCount();
    if (removed == 0)
        return;
    UiDestructiveConfirmation confirmation;
    confirmation.title = tr("Remove example stock");
    confirmation.question = tr("Remove the %n example stock item(s) from Inventory?", nullptr, removed);
    confirmation.impact = tr("Only the example stock put in at the first start is removed. Stock you entered, "
                             "recipes and catalog ingredients stay as they are.");
    confirmation.confirmLabel = tr("Remove example stock");
    confirmation.cancelLabel = tr("Cancel");
    if (!(m_confirmRemoval ? m_confirmRemoval(confirmation) : confirmDestructiveAction(this, confirmation)))
        return;
    m_table->clearSelection();
    if (const OperationStatus done = m_workbench->removeExampleStock(); !done.ok) {
        message(QMessageBox::Warning, confirmation.title, done.message);
        return;
    }
    showToast(this, tr("%n example stock item(s) removed", nullptr, removed), ToastWidget::Info);
}

void InventoryTab::undoLastRemoval()
{
    if (!m_workbench->undoLastRemoval())
        return;
    updateRemoveButtonState();
}

void InventoryTab::openManageLots()
{
    InventoryLotTarget target;
    // A current row that a filter hides is passed as -1, the same as no current row at all.
    if (!m_workbench->lotTarget(visibleCurrentRow(), &target)) {
        message(QMessageBox::Information, tr("Manage Lots"), tr("Select an inventory ingredient first."));
        return;
    }
    // The dialog gets this local by address, so it is declared first and thereby outlives the
    // dialog.
    InventoryTransactionContext context = m_workbench->lotContext();
    InventoryLotManagerDialog dialog(target.catalogIndex, target.ingredientName, target.ingredientId, target.unit,
                                     target.supplier, &context, this);
    dialog.setMessagePresenter(m_presentMessage);
    // Each confirmed change is written back, and so saved, while the dialog stays open.
    dialog.setChangeCommitter([this, index = target.catalogIndex](const InventoryTransactionContext &changed) {
        // The catalog index, not the row number, ties each change to its ingredient while the
        // dialog is open.
        m_workbench->applyLotChanges(index, changed);
    });
    dialog.setCostEntry(target.costEntry);
    dialog.setShownName(target.shownName);
    dialog.exec();
}

void InventoryTab::openTransactionHistory()
{
    InventoryTransactionHistoryDialog dialog(m_workbench->ledger(), this, m_workbench->historyLabels());
    dialog.exec();
}

void InventoryTab::showHelpPanel()
{
    auto *panel = new InfoPanel(this);
    panel->setTitle(tr("My Inventory"));
    panel->setIntro({tr("Track the ingredients you currently have in stock, including quantity and cost."),
                     tr("Recipes, batch production, and cost calculations rely on this data."),
                     tr("Keeping stock accurate ensures correct costs and prevents production issues.")});
    panel->addSection(tr("Managing stock"), tr("Edit the quantity column to reflect your current stock.\nUnits are "
                                               "fixed per ingredient (g or ml).\nBatch commits automatically deduct "
                                               "used amounts."));
    panel->addSection(tr("Costs & valuation"), tr("Enter cost per gram or per kilogram.\nSwitch units using the Cost "
                                                  "button.\nTotal inventory value updates automatically."));
    panel->addSection(tr("Low stock warnings"), tr("Set a minimum stock level to receive warnings.\nRows are "
                                                   "highlighted when stock is low or empty."));
    panel->addSection(tr("Suppliers & purchasing"), tr("Store supplier name and website for each ingredient.\nClick "
                                                       "the website to open the supplier page instantly."));
    panel->addSection(tr("Notes"), tr("Store supplier details, batch dates, storage info,\nor any important "
                                      "ingredient notes."));
    panel->addSection(tr("Lots and history"), tr("Manage Lots tracks lots, expiry and stock movements per "
                                                 "ingredient.\nTransaction History lists every recorded stock "
                                                 "change."));
    panel->addSection(tr("Productivity shortcuts"), tr("Ctrl+A → select all rows\nDelete → remove selected "
                                                       "items\nCtrl+Z → undo last removal"));
    panel->showNear(m_infoButton);
}
