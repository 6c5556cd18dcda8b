#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "workbench/recipes/RecipeCharacterSource.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <optional>

void RecipesTab::notifyCharacterDataChanged()
{
    if (startupHydrationInProgress)
        return;
    // Cached profiles keep their key when an ingredient changes under the same id.
    m_workbench->characterSource().invalidate();
    refreshRecipeCharacterUi();
}

void RecipesTab::refreshRecipeCharacterUi()
{
    if (!analysisPane->recipeCharacterCard())
        return;
    if (const std::optional<RecipeCharacterDescription> description = describeRecipeCharacter(false))
        analysisPane->recipeCharacterCard()->setDescription(*description);
}

std::optional<RecipeCharacterDescription> RecipesTab::describeRecipeCharacter(bool includeDetails)
{
    return m_workbench->describeShownCharacter(includeDetails);
}
