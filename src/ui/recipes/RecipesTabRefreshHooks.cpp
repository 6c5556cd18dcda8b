#include "ui/recipes/RecipesTab.h"

#include <QTimer>

// The display refresh road (scheduling, analysis cache, the pipeline) replaces
// these with the full refresh; until then a refresh brings the read-outs that
// need no analysis up to date.

void RecipesTab::runRecipeDisplayRefresh(const QString &reason)
{
    ++displayRefreshCount;
    lastDisplayRefreshReason = reason;
    updateNutritionDisplay();
    updateBaseMixTotalIndicator();
    updateLiquidJarAvailability();
}

void RecipesTab::updateRecipeDisplay()
{
    runRecipeDisplayRefresh(QStringLiteral("updateRecipeDisplay"));
}

void RecipesTab::invalidatePendingRecipeRefresh(const QString &reason)
{
    Q_UNUSED(reason);
    if (refreshTimer)
        refreshTimer->stop();
    pendingRefreshReason.clear();
}

bool RecipesTab::inventoryChangesOf(const Recipe &recipe, QString *reason, bool *hasMissing) const
{
    // The inventory linkage decides this once it compares recipes with the inventory.
    Q_UNUSED(recipe);
    if (reason)
        reason->clear();
    if (hasMissing)
        *hasMissing = false;
    return false;
}
