/*
 * Scores a trial analysis against a baseline display score, so that gains are rewarded and losses
 * punished at rates set per profile. A second, bounded score compares two analyses by the legacy
 * goal objective alone.
 */
#include "optimizer/ProfileObjective.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "optimizer/BaseOptimizer.h"

#include <algorithm>
#include <cmath>

namespace {

// Rates per point of display score lost or gained, the share of the goal objective, and the lowest
// delta that escapes the breach penalty.
struct ObjectiveWeights
{
    double lossRate;
    double gainRate;
    double goalWeight;
    double hardFloor;
};

ObjectiveWeights weightsOf(int profile)
{
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return {22.0, 18.0, 0.10, -0.8};
    case 3:
    case 5:
        return {20.0, 15.0, 0.08, -0.55};
    case 4:
        return {20.0, 15.0, 0.08, -0.35};
    default:
        return {20.0, 16.0, 0.08, -0.25};
    }
}

constexpr double kFloorBreachPenalty = 1000000.0;
// Display scores carry two decimals; a loss of exactly the floor must not breach it
// through rounding (50.0 − 50.35 is −0.3500000000000014).
constexpr double kFloorTolerance = 1e-6;

} // namespace

bool isDisplayOnlyProfile(int profile)
{
    return profile == 0 || profile == 6;
}

ProfileObjective BaseOptimizer::profileObjectiveScore(const RecipeCompositionInsight &insight, int profile,
                                                      double baselineDisplay, BaitType baitType)
{
    ProfileObjective result;
    result.display = selectDisplayScore(insight, baitType);
    result.delta = result.display - baselineDisplay;
    // No loss penalty or floor applies here, though delta is still filled in for the caller.
    if (isDisplayOnlyProfile(profile)) {
        result.objective = result.display;
        result.value = result.display;
        return result;
    }
    result.objective = GoalProfile::objectiveScore(insight, profile);
    const ObjectiveWeights w = weightsOf(profile);
    result.penalty = result.delta < 0.0 ? std::abs(result.delta) * w.lossRate : 0.0;
    // The breach comes on top of the linear loss, so breached trials still rank among themselves.
    // Under profile 4 a delta of -0.4 gives 8 + 1,000,000.
    if (result.delta < w.hardFloor - kFloorTolerance)
        result.penalty += kFloorBreachPenalty;
    // Profile 1, baseline 50, display 52, objective 60: 2 * 18 + 52 + 60 * 0.10 = 94.
    result.value = std::max(result.delta, 0.0) * w.gainRate + result.display + result.objective * w.goalWeight
        - result.penalty;
    return result;
}

double BaseOptimizer::profileNudge(const RecipeCompositionInsight &baselineInsight,
                                   const RecipeCompositionInsight &trialInsight, int profile)
{
    const double gain = GoalProfile::legacyObjectiveScore(trialInsight, profile)
        - GoalProfile::legacyObjectiveScore(baselineInsight, profile);
    // The cap is reached at a gain of 1.25, the lower bound at -0.5.
    return std::clamp(2.0 * gain, -1.0, 2.5);
}
