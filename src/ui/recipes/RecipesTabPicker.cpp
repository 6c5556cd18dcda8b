#include "ui/recipes/RecipesTab.h"

#include "catalog/IngredientNameLocalizer.h"
#include "ui/recipes/RecipeIngredientPicker.h"

// The picker searches and fills itself; the tab hands it the workspace shown.

void RecipesTab::filterInventory(const QString &query)
{
    ingredientPicker->filter(currentWorkspace(), query);
}

void RecipesTab::updatePickerEmptyState()
{
    ingredientPicker->updateEmptyState();
}

void RecipesTab::prewarmIngredientSearchCaches()
{
    ingredientPicker->prewarmSearchTexts();
}

void RecipesTab::schedulePrewarmIngredientSearchCaches()
{
    // Not while start-up fills the stores: the window would wait for it. The refresh
    // after start-up asks again once the window is shown; the picker drops a request
    // from the filling itself, or its timer would build the texts behind the splash.
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::invalidateCatalogDependentCaches()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_dependent"));
    IngredientNameLocalizer::resetCaches();
    ingredientPicker->dropSearchTexts();
}

void RecipesTab::savePickerFilterStateForCurrentMode()
{
    ingredientPicker->saveFilterState(currentWorkspace());
}

void RecipesTab::restorePickerFilterStateForCurrentMode()
{
    ingredientPicker->restoreFilterState(currentWorkspace());
}
