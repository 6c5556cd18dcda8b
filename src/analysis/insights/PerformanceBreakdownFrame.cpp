/*
 * Frames one scoring run: begin wipes the breakdown and marks it valid, the scorer adds its rows,
 * then finish stores the closing score and has the derived parts rebuilt. The valid flag set by
 * begin is what lets finish act.
 */
#include "analysis/insights/PerformanceBreakdownFrame.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/PerformanceAttribution.h"
#include "platform/Clock.h"

namespace RecipeInsightsService {

void beginPerformanceBreakdown(RecipePerformanceBreakdown *breakdown, BaitType baitType)
{
    if (!breakdown)
        return;
    *breakdown = RecipePerformanceBreakdown{};
    breakdown->valid = true;
    breakdown->baitType = baitType;
    breakdown->generatedAtUtc = Clock::instance().currentUtc().toString(Qt::ISODate);
    breakdown->schemaVersion = 2;
    breakdown->overallConfidence01 = 1.0;
}

void finishPerformanceBreakdown(RecipeCompositionInsight &insight, const Recipe &recipe, double score)
{
    Q_UNUSED(recipe);
    RecipePerformanceBreakdown &breakdown = insight.performanceBreakdown;
    if (!breakdown.valid)
        return;
    // The score has to be stored first, because finalize receives only the breakdown and balances
    // the rows against the score in it.
    breakdown.finalScore = score;
    PerformanceAttribution::finalize(&breakdown);
    RecipePerformanceBreakdown::build(&breakdown, insight);
    // The message and its row sum are worked out only when diagnostics are on.
    if (performanceBreakdownDiagOn())
        performanceBreakdownDiag(
            QStringLiteral("finalize"),
            QStringLiteral("bait=%1 final=%2 contribs=%3 sum=%4")
                .arg(baitTypeTitleWord(breakdown.baitType), QString::number(breakdown.finalScore, 'f', 2))
                .arg(breakdown.contributions.size())
                .arg(QString::number(RecipePerformanceBreakdown::contributionSum(breakdown), 'f', 4)));
}

} // namespace RecipeInsightsService
