#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/water/RecipeLiquidJar.h"
#include "workbench/recipes/RecipeWorkbench.h"

void RecipesTab::openLiquidJarDialog()
{
    if (!liquidJar->supportsShown())
        return;
    liquidJar->open();
    // The display refresh puts the jar in the recipe's state and starts a pop-up's simulation;
    // an unchanged recipe keeps its shown state, so the jar that just opened is drawn from it.
    updateRecipeDisplay();
    const RecipeDisplayState state = shownState();
    if (m_workbench->counters().lastRefreshReused && state->hasRecipe)
        liquidJar->follow(state->baitKind, state->liquidLoad_pct, state->hasWeightingLine);
}
