#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/cards/RecipeSideCards.h"

#include "workbench/recipes/RecipeWorkbench.h"

void RecipesTab::showChangedVersion(const RecipeVersionAddress &address)
{
    // The recipe that took a result becomes the one shown, so the user sees it take it.
    if (address.workspace != m_selection.workspace())
        setMode(address.workspace);
    const int row = familyRows.rowOf(m_selection.workspace(), address.family);
    if (row < 0) {
        // A hidden showcase has no row: the list keeps what it showed.
        refreshRecipeList();
        return;
    }
    if (m_workbench->selection().familyIndex() != address.family)
        selectRecipeRow(row);
    // Also when an older version of the family is inspected: the one that took the result is shown.
    m_workbench->selection().selectVersion(address.version);
    refreshAfterFamilyChange(row, false);
    updateLockState();
}
