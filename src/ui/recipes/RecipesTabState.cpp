/*
 * Keeps the recipe list's pick and the workspace selection together and loads the editor to match.
 * The selection leads: selectRecipeRow() sets it first, then points the list at the row reported
 * back, and the other methods change the pick through it. It updates the selection even when there
 * is no list widget.
 */
#include "ui/recipes/RecipesTab.h"

#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include "ui/recipes/navigation/RecipesNavigationPanel.h"

#include "core/AppSettings.h"
#include "core/RecipeUsagePurpose.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <QTableWidget>

// ---------------------------------------------------------------------------
// The list's pick

void RecipesTab::selectRecipeRow(int row)
{
    m_selection.selectFamily(familyRows.familyIndexAt(m_selection.workspace(), row));
    if (!navigation->recipeList())
        return;
    // Without the blocker, moving the current cell would emit the table's signals, and slots
    // connected to them would handle this pick a second time.
    const QSignalBlocker blocker(navigation->recipeList());
    const int shown = familyRows.pickedRow();
    if (shown >= 0) {
        navigation->recipeList()->setCurrentCell(shown, 0);
    } else {
        // Qt keeps the current cell apart from the selection, so both are reset.
        navigation->recipeList()->clearSelection();
        navigation->recipeList()->setCurrentCell(-1, -1);
    }
}

void RecipesTab::openRecipe(const QString &familyName, int versionNumber)
{
    if (m_selection.workspace() != RecipeWorkspace::MyRecipes)
        return;
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // selectByName() moves the selection before its row is known, so the former pick is kept to be
    // put back.
    const int formerFamily = selection.familyIndex();
    const int formerVersion = selection.versionIndex();
    if (!selection.selectByName(RecipeWorkspace::MyRecipes, familyName, versionNumber))
        return;
    // A hidden showcase has no row: the list keeps what it showed.
    if (familyRows.pickedRow() < 0) {
        selection.selectFamily(formerFamily);
        selection.selectVersion(formerVersion);
        return;
    }
    selectRecipeRow(familyRows.pickedRow());
    loadRecipeToEditor(true);
}

// ---------------------------------------------------------------------------
// Families of the two workspaces

void RecipesTab::showRecipeFamilies()
{
    m_workbench->takeShowcaseSetting();
    if (m_workbench->inventoryLink().hasProvider())
        m_workbench->stamps().refresh(false);

    if (m_selection.workspace() != RecipeWorkspace::MyRecipes || !navigation->recipeList())
        return;
    refreshRecipeList();
    if (!m_selection.familiesOf(RecipeWorkspace::MyRecipes).isEmpty()) {
        // A family already picked stays picked; row 0 is only the fallback.
        if (familyRows.pickedRow() < 0)
            selectRecipeRow(0);
        loadRecipeToEditor(false);
        if (!startupHydrationInProgress)
            updateRecipeDisplay();
    }
}

void RecipesTab::setStartupHydrationInProgress(bool inProgress)
{
    // While this is set, showRecipeFamilies() loads the editor but leaves out
    // updateRecipeDisplay().
    startupHydrationInProgress = inProgress;
    if (!inProgress)
        postStartupRefreshRunning = false;
}

void RecipesTab::followShowcaseSetting()
{
    if (navigation->recipeList() && !m_selection.familiesOf(RecipeWorkspace::MyRecipes).isEmpty() && familyRows.pickedRow() < 0)
        selectRecipeRow(0);
}
