#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipeSideCards.h"

#include "analysis/character/RecipeCharacterDescription.h"
#include "workbench/recipes/RecipeCharacterSource.h"
#include "workbench/recipes/RecipeWorkbench.h"

void RecipesTab::notifyCharacterDataChanged()
{
    if (startupHydrationInProgress)
        return;
    // Cached profiles keep their key when an ingredient changes under the same id.
    m_workbench->characterSource().invalidate();
    sideCards->refreshCharacter();
}
