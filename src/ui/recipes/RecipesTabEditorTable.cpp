#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeStatusLines.h"

#include "ui/recipes/editor/RecipeEffectColumn.h"

#include "ui/recipes/cards/RecipeSideCards.h"

#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/editor/RecipeAmountKeys.h"
#include "ui/common/theme/StyleManager.h"
#include "models/RecipeLinesModel.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/display/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableView>
#include <QTableWidget>

#include <algorithm>

QString RecipesTab::lineShownName(const RecipeLine &line) const
{
    return linesModel->nameText(line);
}

void RecipesTab::refreshRecipeTable(bool refreshDisplay)
{
    // Every row looks its ingredient up in the catalog.
    const auto catalogScope = m_workbench->catalogLookupScope();
    const RecipeVersion *version = m_selection.version();
    QTableView *table = editor->recipeTable();
    const QModelIndex former = table ? table->currentIndex() : QModelIndex();
    const int formerRow = former.row();
    // The column stays too: after an amount is stored the next key must reach an amount cell again.
    const int formerColumn = std::max(former.column(), 0);
    // The key comes from the row as the table showed it: when lines were removed or
    // reordered before this follow-up, the version's line at that row is another ingredient.
    const QString key = former.isValid() ? former.siblingAtColumn(RecipeLinesModel::NameColumn)
                                               .data(RecipeLinesModel::IngredientKeyRole)
                                               .toString()
                                         : QString();
    // The model tells the view what came, went or changed; the view keeps no cell of its own.
    linesModel->setPercentMode(editor->percentMode());
    linesModel->setWarningColour(StyleManager::warningColor());
    linesModel->followShownVersion();

    if (!table) {
        // Nothing to show.
    } else if (!version) {
        m_workbench->knowledgeContext().invalidate();
        if (editor->ingredientKnowledgePanel())
            editor->ingredientKnowledgePanel()->clear();
    } else {
        // The effect column from the contribution map of the last analysis; it never analyses.
        effectColumn->applyShown();
        table->setEditTriggers(RecipeAmountKeys::editTriggers(!m_selection.editingBlocked()));

        const auto holdsKey = [&](int row) {
            return row >= 0 && row < version->items.size() && version->items.at(row).ingredientId.trimmed() == key;
        };
        int target = -1;
        if (!key.isEmpty()) {
            target = holdsKey(formerRow) ? formerRow : -1;
            for (int row = 0; target < 0 && row < version->items.size(); ++row) {
                if (holdsKey(row))
                    target = row;
            }
        }
        if (target >= 0) {
            table->setCurrentIndex(linesModel->index(target, formerColumn));
        } else {
            table->clearSelection();
            table->setCurrentIndex(QModelIndex());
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
