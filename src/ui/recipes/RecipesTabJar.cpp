#include "ui/recipes/RecipesTab.h"

#include "analysis/water/LiquidComposition.h"
#include "ui/recipes/LiquidContributionDialog.h"
#include "ui/recipes/RecipeLiquidJar.h"
#include "workbench/recipes/RecipeWorkbench.h"

void RecipesTab::openLiquidJarDialog()
{
    if (!currentRecipeIsHookbait())
        return;
    liquidJar->open();
    // The display refresh puts the jar in the recipe's state and starts a pop-up's simulation;
    // an unchanged recipe keeps its shown state, so the jar that just opened is drawn from it.
    updateRecipeDisplay();
    const RecipeDisplayState state = shownState();
    if (m_workbench->lastRefreshReused() && state->hasRecipe)
        updateLiquidJarVisual(state->baitKind, state->liquidLoad_pct, state->hasLiftBooster,
                              state->hasWeightingLine);
}

void RecipesTab::closeLiquidJarDialogIfUnsupported()
{
    if (!currentRecipeIsHookbait())
        liquidJar->close();
}

void RecipesTab::updateLiquidJarVisual(BaitType baitType, double hydrationPercent, bool hasLiftBooster,
                                       bool hasDenseIngredient)
{
    Q_UNUSED(hasLiftBooster);
    if (baitType != BaitType::Popup && baitType != BaitType::Wafter)
        liquidJar->stopSimulation();
    closeLiquidJarDialogIfUnsupported();
    const RecipeLiquidJar::LiftSource lift = [this](const Recipe &recipe) {
        const PopupLiftPreview preview = m_workbench->popupLift(recipe);
        return RecipeLiquidJar::Seeds{preview.finalInitialBuoyancy, preview.soakedBuoyancyFinal, preview.decayRate};
    };
    liquidJar->show(baitType, baitType == BaitType::Popup ? currentRecipe() : nullptr, hydrationPercent,
                    hasDenseIngredient, lift);
}

void RecipesTab::openLiquidContributionDialog()
{
    const Recipe *recipe = currentRecipe();
    if (!recipe)
        return;
    const QList<LiquidCompositionRow> rows = m_workbench->liquidCompositionRows(*recipe);
    if (rows.isEmpty())
        return;
    if (!liquidContributionDialog)
        liquidContributionDialog = new LiquidContributionDialog(this);
    liquidContributionDialog->setRows(rows, m_workbench->batchWeightKg());
    liquidContributionDialog->show();
    liquidContributionDialog->raise();
    liquidContributionDialog->activateWindow();
}
