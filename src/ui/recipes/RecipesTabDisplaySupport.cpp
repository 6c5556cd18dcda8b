/*
 * Hands the shown recipe or version to the shared mass calculations; the flavour total also needs
 * inventory and catalog to look its lines up.
 */
#include "ui/recipes/RecipesTab.h"

#include "models/RecipeDisplaySupport.h"

double RecipesTab::totalDryMass() const
{
    return RecipeDisplaySupport::totalDryMass(m_selection.version());
}

double RecipesTab::totalNonDryMass() const
{
    return RecipeDisplaySupport::totalNonDryMass(std::as_const(m_selection).recipe());
}

double RecipesTab::totalDryPlusFlavourMass() const
{
    return RecipeDisplaySupport::totalDryPlusFlavourMass(m_selection.version(), m_workbench->inventoryRows(), m_workbench->catalog());
}
