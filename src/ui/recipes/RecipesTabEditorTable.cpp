#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStatusLines.h"

#include "ui/recipes/RecipeEffectColumn.h"

#include "ui/recipes/RecipeSideCards.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipeAmountKeys.h"
#include "models/RecipeLinesModel.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "workbench/recipes/RecipeFigures.h"
#include "workbench/recipes/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace {

/**
 * Writes the model's cell at `index` (text, tip, alignment) into the table's cell, keeping the
 * item already there: a cell whose text did not change is not drawn again, and an edit rewrites
 * one amount, not the whole table. A read-only cell's tip holds its whole text; an amount cell
 * has none, so the tip of a refused entry goes with the next rewrite, as with a new item.
 */
QTableWidgetItem *writeCell(QTableWidget *table, const QModelIndex &index)
{
    const bool readOnly = !index.flags().testFlag(Qt::ItemIsEditable);
    const QString text = index.data(Qt::DisplayRole).toString();
    QTableWidgetItem *item = table->item(index.row(), index.column());
    if (!item || item->type() != QTableWidgetItem::Type) {
        item = new QTableWidgetItem(text);
        table->setItem(index.row(), index.column(), item);
    }
    const Qt::ItemFlags flags = readOnly ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : QTableWidgetItem().flags();
    if (item->flags() != flags)
        item->setFlags(flags);
    item->setText(text);
    const QVariant tip = index.data(Qt::ToolTipRole);
    if (tip.isValid() || item->data(Qt::ToolTipRole).isValid())
        item->setData(Qt::ToolTipRole, tip);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (alignment.isValid())
        item->setData(Qt::TextAlignmentRole, alignment);
    return item;
}

} // namespace

QString RecipesTab::lineShownName(const RecipeLine &line) const
{
    return linesModel->nameText(line);
}

void RecipesTab::refreshRecipeTable(bool refreshDisplay)
{
    // Every row looks its ingredient up in the catalog.
    const auto catalogScope = m_workbench->catalogLookupScope();
    const RecipeVersion *version = m_selection.version();
    // The model follows the shown version first: the table's cells are read from it.
    linesModel->setPercentMode(editor->percentMode());
    linesModel->followShownVersion();
    const int formerRow = editor->recipeTable() ? editor->recipeTable()->currentRow() : -1;
    // The column stays too: after an amount is stored the next key must reach an amount cell again.
    const int formerColumn = editor->recipeTable() ? std::max(editor->recipeTable()->currentColumn(), 0) : 0;
    // The key comes from the row as it was drawn: when lines were removed or
    // reordered before this rebuild, the version's line at that row is another ingredient.
    QString key;
    if (const QTableWidgetItem *drawn = formerRow >= 0 ? editor->recipeTable()->item(formerRow, 0) : nullptr)
        key = drawn->data(RecipeLinesModel::IngredientKeyRole).toString();
    else if (version && formerRow >= 0 && formerRow < version->items.size())
        key = version->items.at(formerRow).ingredientId.trimmed();

    if (!editor->recipeTable()) {
        // Nothing to rebuild.
    } else if (!version) {
        const QSignalBlocker blocker(editor->recipeTable());
        editor->recipeTable()->setRowCount(0);
        m_workbench->knowledgeContext().invalidate();
        if (editor->ingredientKnowledgePanel())
            editor->ingredientKnowledgePanel()->clear();
    } else {
        {
            const QSignalBlocker blocker(editor->recipeTable());
            // As many lines as rows: the cells are rewritten in place (see writeCell).
            if (editor->recipeTable()->rowCount() != version->items.size()) {
                editor->recipeTable()->setRowCount(0);
                editor->recipeTable()->setRowCount(int(version->items.size()));
            }
            for (int row = 0; row < linesModel->rowCount(); ++row) {
                QTableWidgetItem *nameItem = writeCell(editor->recipeTable(), linesModel->index(row, RecipeLinesModel::NameColumn));
                nameItem->setData(RecipeLinesModel::IngredientKeyRole,
                                  linesModel->index(row, RecipeLinesModel::NameColumn).data(RecipeLinesModel::IngredientKeyRole));
                for (int column : {int(RecipeLinesModel::AmountColumn), int(RecipeLinesModel::UsageColumn)})
                    writeCell(editor->recipeTable(), linesModel->index(row, column));
            }
            // The effect column from the contribution map of the last analysis; it never analyses.
            effectColumn->applyShown();
            editor->recipeTable()->setEditTriggers(RecipeAmountKeys::editTriggers(!m_selection.editingBlocked()));
        }

        if (!key.isEmpty() && editor->recipeTable()->rowCount() > 0) {
            const auto holdsKey = [&](int row) {
                return row >= 0 && row < version->items.size() && version->items.at(row).ingredientId.trimmed() == key;
            };
            int target = holdsKey(formerRow) ? formerRow : -1;
            for (int row = 0; target < 0 && row < version->items.size(); ++row) {
                if (holdsKey(row))
                    target = row;
            }
            if (target >= 0) {
                editor->recipeTable()->setCurrentCell(target, formerColumn);
            } else {
                // Rows rewritten in place keep their selection; a new table had none.
                editor->recipeTable()->clearSelection();
                editor->recipeTable()->setCurrentCell(-1, -1);
            }
        } else {
            editor->recipeTable()->clearSelection();
            editor->recipeTable()->setCurrentCell(-1, -1);
        }
        // The panel builds the knowledge context when a line is selected; without one
        // nothing reads the knowledge files.
        m_workbench->knowledgeContext().invalidate();
        sideCards->refreshIngredientKnowledge();
    }

    editor->showAmountModes(m_selection.editingBlocked(), m_workbench->figures().shownBaseMixMass());
    statusLines->showBaseMix();
    editor->showRecipeEmptyState(m_selection.version(), navigation->recipeList()->rowCount() > 0);
    if (refreshDisplay)
        updateRecipeDisplay();
}
