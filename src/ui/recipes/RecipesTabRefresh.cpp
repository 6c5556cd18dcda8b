#include "ui/recipes/RecipesTab.h"

#include "core/AppSettings.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/HookbaitSetupWidget.h"
#include "workbench/RecipeWorkbench.h"

void RecipesTab::scheduleRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    m_workbench->scheduleRefresh(flags, reason);
}

void RecipesTab::flushPendingRecipeRefresh()
{
    m_workbench->flushPendingRefresh();
}

void RecipesTab::invalidatePendingRecipeRefresh(const QString &reason)
{
    Q_UNUSED(reason);
    ++recipeRevision;
    cachedInsightValid = false;
    cachedInsightKey.clear();
    m_workbench->dropPendingRefresh();
    m_workbench->forgetDisplayState();

    m_workbench->invalidateAdviceJobs();

    // The colouring belonged to the recipe that is leaving.
    contributionMap = IngredientEffectMap();
    contributionMapRevision = 0;

    recipeWarnings = RecipeWarningList();
    shownState = RecipeDisplayState();
    if (findingsHost) {
        showCriticalPointsNoRecipe(findingsHost->criticalPointsPanel());
        showSuggestedImprovementsNoRecipe(findingsHost->suggestedImprovementsPanel());
    }
    if (hookbaitSetupWidget)
        hookbaitSetupWidget->clear();
    if (hookbaitPerformanceSummary)
        hookbaitPerformanceSummary->clear();
}

QString RecipesTab::buildAnalysisCacheKey(const Recipe &recipe) const
{
    syncWorkbenchInputs();
    return m_workbench->analysisCacheKey(recipe);
}

void RecipesTab::clearAnalysisCache(const QString &reason)
{
    Q_UNUSED(reason);
    cachedInsightValid = false;
    cachedInsight = RecipeCompositionInsight();
    cachedInsightKey.clear();
    analysisAttributions = AnalysisLedgers();
    analysisAttributionsRevision = 0;
    m_workbench->forgetDisplayState();
}

void RecipesTab::clearAllAnalysisCaches(const QString &reason)
{
    // The analysis cache's key names the catalog, the knowledge generation, the
    // language and the names revision, so its entries need no clearing here.
    clearAnalysisCache(reason);
}
