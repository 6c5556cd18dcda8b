#include "ui/recipes/RecipesTab.h"

#include "catalog/IngredientNameLocalizer.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"

// The picker searches and fills itself; the tab hands it the workspace shown.

void RecipesTab::askSearchTextsOnScreen()
{
    // Built behind the splash they were start-up work the first window does not need: a
    // show inside the window's off-screen layout is no show to the user. Once asked, the
    // picker keeps them current as the rows and the catalog change.
    if (searchTextsAsked || startupHydrationInProgress || !isVisible()
        || window()->testAttribute(Qt::WA_DontShowOnScreen))
        return;
    searchTextsAsked = true;
    ingredientPicker->schedulePrewarm();
}

void RecipesTab::invalidateCatalogDependentCaches()
{
    clearAllAnalysisCaches(QStringLiteral("catalog_dependent"));
    IngredientNameLocalizer::resetCaches();
    ingredientPicker->dropSearchTexts();
}

