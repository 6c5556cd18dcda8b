/*
 * Closes an insight's performance breakdown in place once the final score is known, then logs the
 * result.
 */
#include "RecipeCompositionInsight.h"

#include "analysis/metrics/PerformanceAttribution.h"

void RecipeCompositionInsight::finalizePerformanceBreakdown(double score)
{
    // Without a valid breakdown the passed score is dropped and nothing is logged.
    if (!performanceBreakdown.valid)
        return;
    // Stored first, as the passed score reaches the next two calls only through this field.
    performanceBreakdown.finalScore = score;
    PerformanceAttribution::finalize(&performanceBreakdown);
    // The breakdown is a member of the insight passed beside it, so both arguments overlap.
    RecipePerformanceBreakdown::build(&performanceBreakdown, *this);
    performanceBreakdownDiag(QStringLiteral("finalize"),
                             QStringLiteral("bait=%1 final=%2 contribs=%3 sum=%4")
                                 .arg(performanceBreakdown.baitType,
                                      QString::number(performanceBreakdown.finalScore, 'f', 2))
                                 .arg(performanceBreakdown.contributions.size())
                                 .arg(QString::number(RecipePerformanceBreakdown::contributionSum(performanceBreakdown),
                                                      'f', 4)));
}
