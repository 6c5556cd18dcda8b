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
