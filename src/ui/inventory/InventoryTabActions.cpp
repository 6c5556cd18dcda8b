#include "ui/inventory/InventoryTab.h"

// The row actions of "My Inventory": adding, marking and flashing rows, removal
// with one undo, the batch deduction and its reversal, and the dialogs.

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientNameLocalizer.h"
#include "inventory/InventoryLog.h"
#include "inventory/InventoryTableDisplay.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/inventory/InventoryTransactionHistoryDialog.h"
#include "session/AppSession.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>

void InventoryTab::addIngredientRow(int catalogIndex)
{
    const IngredientCatalog &catalog = m_session->catalog();
    if (catalogIndex < 0 || catalogIndex >= catalog.size() || isStockedIndex(catalogIndex))
        return;
    QList<InventoryItem> items = m_session->inventoryItems();
    InventoryItem item;
    item.ingredientIndex = catalogIndex;
    item.unit = catalog[catalogIndex].unit;
    item.ingredientId = catalog[catalogIndex].id;
    items.append(item);
    storeItems(items);
    const QString id = catalog[catalogIndex].id.trimmed().toLower();
    if (!id.isEmpty())
        emit ingredientsAcquiredForOwnership({id});
}

bool InventoryTab::isStockedIndex(int catalogIndex) const
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    return std::any_of(items.cbegin(), items.cend(),
                       [catalogIndex](const InventoryItem &item) { return item.ingredientIndex == catalogIndex; });
}

void InventoryTab::highlightIngredients(const QStringList &keys)
{
    m_highlightKeys = keys;
    qCDebug(lcInventory).noquote() << "[INVENTORY_HIGHLIGHT] keys=" + keys.join(QLatin1Char(','));
    m_pendingSelectionRow = -1;
    if (!keys.isEmpty()) {
        const IngredientCatalog &catalog = m_session->catalog();
        const QList<InventoryItem> &items = m_session->inventoryItems();
        for (int row = 0; row < items.size(); ++row) {
            const int index = items[row].ingredientIndex;
            if (index < 0 || index >= catalog.size())
                continue;
            const Ingredient &ingredient = catalog[index];
            if (canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id) == keys.first()) {
                m_pendingSelectionRow = row;
                break;
            }
        }
    }
    fillTable();
}

void InventoryTab::highlightIngredientRow(int catalogIndex)
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    int row = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].ingredientIndex == catalogIndex) {
            row = i;
            break;
        }
    }
    if (row < 0 || row >= m_table->rowCount())
        return;
    m_table->scrollToItem(m_table->item(row, 0), QAbstractItemView::PositionAtCenter);
    m_table->clearSelection();
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(700);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, row](const QVariant &value) {
        m_rowFlashIntensity[row] = value.toDouble();
        applyRowFlash(row);
    });
    connect(animation, &QVariantAnimation::finished, this, [this, row, animation] {
        m_rowFlashIntensity.remove(row);
        applyRowFlash(row);
        m_table->selectRow(row);
        animation->deleteLater();
    });
    animation->start();
    m_table->setFocus(Qt::OtherFocusReason);
}

void InventoryTab::removeSelectedInventoryItem()
{
    if (!m_table->selectionModel())
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    // One row is asked about as well: a Delete key pressed by mistake took a row with its stock and lots.
    {
        UiDestructiveConfirmation confirmation;
        confirmation.title = tr("Remove from Inventory");
        const QList<InventoryItem> &current = m_session->inventoryItems();
        const IngredientCatalog &catalog = m_session->catalog();
        const int only = rows.size() == 1 ? rows.first() : -1;
        const int onlyIndex = only >= 0 && only < current.size() ? current[only].ingredientIndex : -1;
        if (onlyIndex >= 0 && onlyIndex < catalog.size())
            confirmation.question = tr("Remove %1 from Inventory?")
                                        .arg(IngredientNameLocalizer::displayName(catalog[onlyIndex],
                                                                                  m_session->displayLanguage()));
        else
            confirmation.question =
                tr("Remove %n selected ingredients from Inventory?", nullptr, static_cast<int>(rows.size()));
        confirmation.impact = tr("Only Inventory rows are removed. Catalog ingredients are not deleted.");
        confirmation.note = tr("You can undo the last removal with Ctrl+Z while this tab remains open.");
        confirmation.confirmLabel = tr("Remove from Inventory");
        confirmation.cancelLabel = tr("Cancel");
        if (!(m_confirmRemoval ? m_confirmRemoval(confirmation) : confirmDestructiveAction(this, confirmation)))
            return;
    }
    QList<InventoryItem> items = m_session->inventoryItems();
    m_removedItems = removeInventoryRows(items, rows);
    {
        const QSignalBlocker blocker(m_notes);
        m_notes->clear();
        m_notes->setEnabled(false);
    }
    m_table->clearSelection();
    storeItems(items);
    updateRemoveButtonState();
    showToast(this, tr("%n item(s) removed", nullptr, static_cast<int>(rows.size())), ToastWidget::Info);
}

void InventoryTab::removeExampleStock()
{
    const QList<InventoryItem> &items = m_session->inventoryItems();
    const QList<InventoryItem> kept = withoutExampleStock(items);
    const int removed = int(items.size() - kept.size());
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
    storeItems(kept);
    showToast(this, tr("%n example stock item(s) removed", nullptr, removed), ToastWidget::Info);
}

void InventoryTab::undoLastRemoval()
{
    if (m_removedItems.isEmpty())
        return;
    QList<InventoryItem> items = m_session->inventoryItems();
    restoreInventoryRows(items, m_removedItems);
    m_removedItems.clear();
    storeItems(items);
    updateRemoveButtonState();
}

bool InventoryTab::commitBatchConsumption(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                          InventoryBatchShortage *shortage, const QString &batchId,
                                          const QList<InventoryLotUsage> &selection)
{
    const InventoryBatchConsumption outcome =
        m_session->commitBatchConsumption(ingredientIndices, amounts, batchId, selection);
    for (const QString &warning : outcome.warnings)
        message(QMessageBox::Warning, tr("Lot selection"), warning);
    if (!outcome.ok) {
        if (shortage)
            *shortage = outcome.shortage;
        return false;
    }
    refreshView();
    return true;
}

bool InventoryTab::reverseBatchCommit(const QString &batchId, QString *error)
{
    return m_session->reverseBatchCommit(batchId, error);
}

void InventoryTab::openManageLots()
{
    const int row = m_table->currentRow();
    const QList<InventoryItem> &items = m_session->inventoryItems();
    if (row < 0 || row >= items.size()) {
        message(QMessageBox::Information, tr("Manage Lots"), tr("Select an inventory ingredient first."));
        return;
    }
    const InventoryItem item = items[row];
    const IngredientCatalog &catalog = m_session->catalog();
    const bool inCatalog = item.ingredientIndex >= 0 && item.ingredientIndex < catalog.size();
    InventoryTransactionContext context = m_session->captureTransactionContext();
    InventoryLotManagerDialog dialog(item.ingredientIndex, inCatalog ? catalog[item.ingredientIndex].name : QString(),
                                     inCatalog ? catalog[item.ingredientIndex].id : QString(), item.unit,
                                     item.supplier, &context, this);
    dialog.setMessagePresenter(m_presentMessage);
    dialog.exec();
    if (!dialog.changed())
        return;
    // The lot's supplier and cost reach a row that has none of its own, so the row's value and the
    // recipes' costs are not left at zero after a priced lot.
    for (InventoryItem &stocked : context.items) {
        if (stocked.ingredientIndex == item.ingredientIndex)
            fillRowFromLots(stocked, context.lotStore);
    }
    m_session->applyTransactionContext(context);
}

void InventoryTab::openTransactionHistory()
{
    // The dialog works on copies: it outlives nothing, but the session may change while it is open.
    const IngredientCatalog catalog = m_session->catalog();
    const InventoryLotStore lots = m_session->inventoryLotStore();
    InventoryHistoryLabels labels;
    labels.ingredientName = [catalog, language = m_session->displayLanguage()](int index) {
        return index >= 0 && index < catalog.size() ? IngredientNameLocalizer::displayName(catalog[index], language)
                                                    : QString();
    };
    labels.unit = [catalog](int index) { return index >= 0 && index < catalog.size() ? catalog[index].unit : QString(); };
    labels.lotText = [lots](const QString &lotId) {
        const InventoryLot *lot = lots.findLot(lotId);
        return lot ? lot->numberText() : QString();
    };
    InventoryTransactionHistoryDialog dialog(m_session->inventoryLedger(), this, labels);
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
