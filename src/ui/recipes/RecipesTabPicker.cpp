#include "ui/recipes/RecipesTab.h"

#include "catalog/IngredientNameLocalizer.h"
#include "ui/recipes/RecipeIngredientPicker.h"

// The picker searches and fills itself; the tab hands it the workspace shown.

void RecipesTab::prewarmIngredientSearchCaches()
{
    ingredientPicker->prewarmSearchTexts();
}

void RecipesTab::invalidateCatalogDependentCaches()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_dependent"));
    IngredientNameLocalizer::resetCaches();
    ingredientPicker->dropSearchTexts();
}

