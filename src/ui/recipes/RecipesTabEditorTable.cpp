#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeStatusLines.h"

#include "ui/recipes/RecipeEffectColumn.h"

#include "ui/recipes/RecipeSideCards.h"

#include "ui/PlainToolTip.h"
#include "ui/recipes/RecipesEditorPanel.h"
#include "ui/recipes/RecipeAmountKeys.h"
#include "catalog/IngredientNameLocalizer.h"
#include "models/RecipeDisplaySupport.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "workbench/recipes/RecipeAmountEntry.h"
#include "workbench/recipes/RecipeFigures.h"
#include "workbench/recipes/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "core/DisplayNumber.h"

#include <QLocale>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace {

// Column 0 keeps the line's trimmed ingredient id, so a rebuild finds the selected ingredient again.
constexpr int kLineIdRole = Qt::UserRole + 1;

/** The id column 0 names: the line's own, else that of the first inventory row with its catalog index. */
QString displayIdForLine(const RecipeLine &line, const QList<InventoryIngredientRow> &rows)
{
    if (!line.ingredientId.isEmpty())
        return line.ingredientId;
    if (line.ingredientIndex < 0)
        return {};
    for (const InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty())
            return row.id;
    }
    return {};
}

/** A read-only cell whose tool tip holds its whole text, for when the column elides it. */
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(plainToolTip(text));
    return item;
}

/**
 * Writes `text` into a cell, keeping the item already there: a cell whose text did not
 * change is not drawn again, and an edit rewrites one amount, not the whole table.
 * A read-only cell's tip holds its whole text; an amount cell has none, so the tip of
 * a refused entry goes with the next rewrite, as with a new item.
 */
QTableWidgetItem *writeCell(QTableWidget *table, int row, int column, const QString &text, bool readOnly)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item || item->type() != QTableWidgetItem::Type) {
        item = readOnly ? readOnlyItem(text) : new QTableWidgetItem(text);
        table->setItem(row, column, item);
        return item;
    }
    const Qt::ItemFlags flags = readOnly ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : QTableWidgetItem().flags();
    if (item->flags() != flags)
        item->setFlags(flags);
    item->setText(text);
    if (readOnly)
        item->setToolTip(plainToolTip(text));
    else if (item->data(Qt::ToolTipRole).isValid())
        item->setData(Qt::ToolTipRole, QVariant());
    return item;
}

} // namespace

QString RecipesTab::lineShownName(const RecipeLine &line) const
{
    return IngredientNameLocalizer::displayNameForMode(displayIdForLine(line, m_workbench->inventoryRows()), line.name,
                                                       IngredientNameMode::Automatic, m_workbench->displayLanguage());
}

QString RecipesTab::amountText(const RecipeLine &line) const
{
    if (editor->percentMode()) {
        const double value = RecipeAmountEntry::percentOfKilogram(line);
        return QLocale().toString(value, 'f', RecipeAmountEntry::amountDecimals(value)) + QStringLiteral(" %");
    }
    const double value = line.gramsPerKg * m_workbench->batchScaleFactor();
    // Flavours are poured like liquids, so only dry lines are weighed.
    return QStringLiteral("%1 %2").arg(displayNumber(value, RecipeAmountEntry::amountDecimals(value)),
                                       recipeLineUnit(line.type));
}

void RecipesTab::refreshRecipeTable(bool refreshDisplay)
{
    // Every row looks its ingredient up in the catalog.
    const auto catalogScope = m_workbench->catalogLookupScope();
    const RecipeVersion *version = m_selection.version();
    const int formerRow = editor->recipeTable() ? editor->recipeTable()->currentRow() : -1;
    // The column stays too: after an amount is stored the next key must reach an amount cell again.
    const int formerColumn = editor->recipeTable() ? std::max(editor->recipeTable()->currentColumn(), 0) : 0;
    // The key comes from the row as it was drawn: when lines were removed or
    // reordered before this rebuild, the version's line at that row is another ingredient.
    QString key;
    if (const QTableWidgetItem *drawn = formerRow >= 0 ? editor->recipeTable()->item(formerRow, 0) : nullptr)
        key = drawn->data(kLineIdRole).toString();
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
            for (int row = 0; row < version->items.size(); ++row) {
                const RecipeLine &line = version->items.at(row);
                QTableWidgetItem *nameItem = writeCell(editor->recipeTable(), row, 0, lineShownName(line), true);
                nameItem->setData(kLineIdRole, line.ingredientId.trimmed());
                writeCell(editor->recipeTable(), row, 1, amountText(line), false);
                const InventoryIngredientRow *resolved = m_workbench->inventoryRowForLine(line);
                writeCell(editor->recipeTable(), row, 2,
                          RecipeDisplaySupport::usageRangeTextForLine(line, resolved, m_workbench->catalog()), true);
                // Numbers line up on their last digit: 5.0 g under 145.0 g.
                for (int column : {1, 2})
                    editor->recipeTable()->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
