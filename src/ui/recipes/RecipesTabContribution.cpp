#include "ui/recipes/RecipesTab.h"

#include "workbench/recipes/RecipeWorkbench.h"

double RecipesTab::calculateDoughHardness() const
{
    const Recipe *current = std::as_const(m_selection).recipe();
    if (!current)
        return 0.0;
    // A copy: the report's reads rebuild the object `RecipeWorkspaceSelection::recipe` points to.
    const Recipe recipe = *current;
    return m_workbench->doughHardness(recipe, totalDryMass());
}
