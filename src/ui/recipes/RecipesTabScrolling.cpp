/*
 * Passes scroll requests on to the navigation panel, the recipe info card and the analysis body.
 */
#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/recipes/RecipeAnalysisBodyScroll.h"
#include "ui/recipes/RecipesNavigationPanel.h"

void RecipesTab::ensureLeftSidebarWidgetVerticallyVisible(QWidget *target)
{
    navigation->ensureWidgetVisible(target);
}

// ---------------------------------------------------------------------------
// Analysis body scrolling

void RecipesTab::resetRecipeCardScrollPositions()
{
    // The card is scrolled only if it exists; the analysis body's reset is requested either way.
    if (analysisPane->recipeInfoCard())
        analysisPane->recipeInfoCard()->scrollToTop();
    analysisScroll->scheduleReset(true);
}
