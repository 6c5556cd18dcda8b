#include "ui/recipes/RecipesTab.h"

#include "ui/recipes/RecipesAnalysisPane.h"
#include "ui/recipes/RecipeBatchPanel.h"
#include "ui/recipes/RecipeLiquidJar.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTimer>

BaitType RecipesTab::currentFamilyBaitType() const
{
    const RecipeFamily *family = currentFamily();
    return family ? family->type : BaitType::Boilie;
}

void RecipesTab::updateLiquidJarAvailability()
{
    const bool hookbait = liquidJar->supportsShown();
    analysisPane->batchPanel()->setLiquidJarVisible(hookbait);
    if (!hookbait)
        liquidJar->close();
    // The button's row changes height; the column is laid out again once that took effect.
    QTimer::singleShot(0, this, [this] { recipeInfoLayout.syncRecipeInfoColumnLayout(); });
}
