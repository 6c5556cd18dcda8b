/*
 * Runs the controlled ingredient impact dialog on the current recipe and takes its result back as
 * an edit of the current version. The recipe is analysed first, and the dialog gets that insight
 * with the configuration it was made from. An applied result returns through a callback, which
 * checks again that the version may be edited before anything is written.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesEditorPanel.h"
#include "analysis/results/InsightConfig.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "ui/advisor/ControlledIngredientImpactDialog.h"
#include "workbench/recipes/RecipeKnowledgeContext.h"
#include "workbench/recipes/RecipeCalculationStamps.h"
#include "workbench/recipes/RecipeInventoryLink.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTableWidget>

void RecipesTab::openControlledIngredientImpact(ControlledImpactMode mode, const QString &preselectIngredientId)
{
    const Recipe *current = currentRecipe();
    if (!current)
        return;
    // A copy, because applying a result from inside the dialog changes the recipe this pointer
    // leads to.
    const Recipe recipe = *current;

    QString preselect = preselectIngredientId;
    // An id given by the caller wins; otherwise the line at the table's current row is used. With
    // no valid row the id stays empty.
    if (preselect.isEmpty() && editor->recipeTable()) {
        const RecipeVersion *version = currentVersion();
        const int row = editor->recipeTable()->currentRow();
        if (version && row >= 0 && row < version->items.size())
            preselect = version->items.at(row).ingredientId.trimmed();
    }

    const InsightConfig config = m_workbench->buildControlledImpactRequest(recipe);
    const RecipeCompositionInsight insight = m_workbench->analyzeUncached(recipe, config);

    ControlledIngredientImpactDialog::execForRecipe(
        this, recipe, insight, m_workbench->inventoryRows(), config, m_workbench->catalog(), -1, preselect, mode,
        [this](int, const Recipe &applied) { applyControlledImpactResult(applied); });
}

bool RecipesTab::applyControlledImpactResult(const Recipe &applied)
{
    if (!currentVersion())
        return false;
    // The dialog ran on what is shown; a locked or historical version must not change under it.
    if (activeVersionEditingBlocked()) {
        // The historical case is tested first, so a version that is both historical and locked
        // gets the text about returning to the current one.
        const QString message = isViewingHistoricalVersion()
            ? tr("This is a historical version and is read-only. Return to the current version to apply changes.")
            : tr("This version is locked (production-approved) and is read-only. Unlock it to apply changes.");
        if (prompts.message)
            prompts.message(0, tr("Read-only Version"), message);
        return false;
    }

    // An edit of the current version: the inventory calculation state follows it, the table and the display show it.
    if (!editAccepted(m_workbench->stamps().setDough(applied.items, applied.eggsPerKg, applied.extraWaterMlPerKg)))
        return false;
    // The kept undo belongs to the dough before this edit, so it is dropped once the new one is
    // accepted.
    m_workbench->editor().clearImprovementUndo();
    m_workbench->knowledgeContext().invalidate();
    refreshRecipeTable(true);
    return true;
}

