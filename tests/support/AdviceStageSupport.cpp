/*
 * Passes the shared ImprovementAdviceStage, or null for none, to installAdviceStage, and empties
 * the two RecipeInsightsService caches.
 */
#include "support/AdviceStageSupport.h"

#include "advisor/ImprovementAdviceStage.h"
#include "analysis/insights/RecipeInsightsService.h"

void installImprovementAdviceStage()
{
    installAdviceStage(&ImprovementAdviceStage::instance());
}

void uninstallAdviceStage()
{
    installAdviceStage(nullptr);
}

void clearAnalysisCaches()
{
    RecipeInsightsService::insightCache().clear();
    RecipeInsightsService::simulationInsightCache().clear();
}
