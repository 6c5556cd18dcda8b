// The goal result of an analysed recipe. Declared with GoalProfile, defined here
// because it shares the optimizer's bait-type tests and display score.

#include "analysis/metrics/GoalProfile.h"
#include "analysis/metrics/ScorePresentation.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseOptimizer.h"

GoalResult GoalProfile::evaluateGoalResult(const RecipeCompositionInsight &insight, BaitType baitType,
                                           const QString &goalId)
{
    GoalResult result;
    result.goalId = normalizeId(goalId);
    result.legacyProfile = legacyProfileIndex(result.goalId);
    if (!isSelectableGoalId(result.goalId) || result.goalId == QLatin1String("none") || result.legacyProfile == -1)
        return result;
    const bool hookbait = isPopupBaitType(baitType) || isWafterBaitType(baitType);
    if (result.goalId == QLatin1String("balanced")) {
        // A boilie's balanced goal is its Recipe Quality Score, so it reads the calibrated number the
        // quality card and the optimizer's preview show: the raw index beside it read as a second score.
        const double shown = BaseOptimizer::selectDisplayScore(insight, baitType);
        result.value = hookbait ? shown : ScorePresentation::calibratedQualityScore(shown);
        result.kind = hookbait ? GoalResultKind::Performance : GoalResultKind::RecipeQuality;
    } else if (hookbait) {
        result.value = objectiveScore(insight, result.legacyProfile);
        result.kind = GoalResultKind::Objective;
    } else {
        result.value = legacyObjectiveScore100(insight, result.legacyProfile);
        result.kind = GoalResultKind::LegacyWeighted;
    }
    result.hasValue = true;
    return result;
}
