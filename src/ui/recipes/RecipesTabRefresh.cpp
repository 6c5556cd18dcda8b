#include "ui/recipes/RecipesTab.h"

#include "core/AppSettings.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/HookbaitSetupWidget.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

void RecipesTab::scheduleRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    if (!flags)
        return;
    pendingRefreshFlags |= flags;
    pendingRefreshReason = reason;
    if ((pendingRefreshFlags & RefreshDeferredMask) && refreshTimer) {
        // Restarting moves the deadline: a burst of edits analyses once, after the last.
        refreshTimer->start();
        return;
    }
    flushPendingRecipeRefresh();
}

void RecipesTab::flushPendingRecipeRefresh()
{
    if (refreshTimer && refreshTimer->isActive())
        refreshTimer->stop();
    if (!pendingRefreshFlags)
        return;
    const RecipesRefreshFlags flags = pendingRefreshFlags;
    const QString reason = pendingRefreshReason.isEmpty() ? QStringLiteral("flush") : pendingRefreshReason;
    // Cleared before running, so a request made by the refresh itself waits for the next flush.
    pendingRefreshFlags = {};
    pendingRefreshReason.clear();
    runRecipeDisplayRefresh(flags, reason);
}

void RecipesTab::invalidatePendingRecipeRefresh(const QString &reason)
{
    Q_UNUSED(reason);
    ++recipeRevision;
    cachedInsightValid = false;
    cachedInsightKey.clear();

    pendingRefreshFlags = {};
    pendingRefreshReason.clear();
    if (refreshTimer && refreshTimer->isActive())
        refreshTimer->stop();

    cancelBindingAdviceJob();
    ++bindingAdviceGeneration;
    cancelSolHardAdviceJob();
    ++solHardAdviceGeneration;

    // The colouring belonged to the recipe that is leaving.
    contributionMap = IngredientEffectMap();
    contributionMapRevision = 0;

    recipeWarnings = RecipeWarningList();
    improvementAdvice = RecipeImprovementAdvice();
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
    QStringList parts;
    parts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed();
        const QString identity = (id.isEmpty() ? line.name.trimmed() : id).toLower();
        parts.append(QStringLiteral("%1|%2|%3")
                         .arg(line.type.trimmed().toLower(), identity, QString::number(line.gramsPerKg, 'f', 3)));
    }
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::sort(parts.begin(), parts.end());
    const double mlPerEgg = settings ? settings->effectiveEggLiquidMl() : AppSettings().effectiveEggLiquidMl();
    return QStringLiteral("items=%1|eggs=%2|mlEgg=%3|water=%4|bait=%5|mass=%6|gen=%7|cat=%8")
        .arg(parts.join(QLatin1Char(';')), QString::number(recipe.eggsPerKg, 'f', 3),
             QString::number(mlPerEgg, 'f', 2), QString::number(recipe.extraWaterMlPerKg, 'f', 3),
             recipe.baitType.trimmed().toLower(), QString::number(int(recipe.massAccountingMode)),
             QString::number(adviceSnapshotGeneration), catalogIngredients ? QStringLiteral("1") : QStringLiteral("0"));
}

void RecipesTab::clearAnalysisCache(const QString &reason)
{
    Q_UNUSED(reason);
    cachedInsightValid = false;
    cachedInsight = RecipeCompositionInsight();
    cachedInsightKey.clear();
    analysisAttributions = AnalysisLedgers();
    analysisDetails = LastAnalysisDetails();
    analysisAttributionsRevision = 0;
}

void RecipesTab::clearAllAnalysisCaches(const QString &reason)
{
    clearAnalysisCache(reason);
    // Released, not cleared in place: another holder of the shared hash keeps its copy.
    insightContentCache = AnalysisContentCache();
}
