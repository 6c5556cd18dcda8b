// The objective values of a goal and the presentation of a goal result.

#include "core/DisplayNumber.h"
#include "analysis/ClampUnit.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"

#include <algorithm>

double GoalProfile::legacyObjectiveScore(const RecipeCompositionInsight &insight, int profile)
{
    const double binding = insight.bindingScore;
    const double solubility = insight.solubilityScore;
    const double digestibility = insight.digestibilityScore;
    const double hardness = insight.hardnessScore;
    const double leakage = insight.leakageScore;
    switch (profile) {
    case 1:
        return 2.0 * solubility + 4.0 * digestibility;
    case 2:
        return 4.0 * solubility + 3.0 * leakage;
    case 3:
        return 4.0 * binding + 3.0 * hardness - 2.0 * solubility;
    case 4:
        return 2.0 * binding + 5.0 * hardness - 1.5 * leakage;
    case 5:
        return 1.2 * binding + 1.5 * hardness - 1.5 * solubility - 1.2 * leakage;
    case 6:
        return 2.0 * solubility + 1.8 * leakage + 1.5 * digestibility - binding - 1.2 * hardness;
    case 7:
        return 2.0 * binding + 3.0 * digestibility;
    default:
        break;
    }
    return 0.0;
}

double GoalProfile::objectiveScore(const RecipeCompositionInsight &insight, int profile)
{
    const double binding = clampUnit(insight.bindingScore);
    const double solubility = clampUnit(insight.solubilityScore);
    const double digestibility = clampUnit(insight.digestibilityScore);
    const double hardness = clampUnit(insight.hardnessScore);
    const double leakage = clampUnit(insight.leakageScore);
    const double buoyancy = clampUnit(insight.buoyancyScore / 100.0);
    double value = 0.0;
    switch (profile) {
    case 1:
    case 7:
        value = 100.0 * (0.58 * digestibility + 0.22 * solubility + 0.12 * leakage + 0.08 * buoyancy);
        break;
    case 2:
        value = 100.0
            * (0.42 * leakage + 0.44 * solubility + 0.08 * digestibility + 0.03 * binding + 0.03 * buoyancy);
        break;
    case 3:
        value = 100.0 * (0.62 * binding + 0.18 * hardness + 0.14 * buoyancy + 0.06 * leakage);
        break;
    case 4:
        value = 100.0 * (0.62 * hardness + 0.24 * binding + 0.10 * buoyancy + 0.04 * leakage);
        break;
    case 5:
        value = 100.0
            * (0.55 * binding + 0.20 * hardness + 0.12 * buoyancy + 0.10 * leakage + 0.03 * solubility);
        break;
    default:
        // Balanced, freezer and unknown profiles rank by the headline performance.
        value = insight.performanceScore;
        break;
    }
    // A non-finite performance score must not rank a candidate first.
    if (!(value >= 0.0))
        return 0.0;
    return std::min(value, 100.0);
}

QString GoalProfile::formatGoalValue(const GoalResult &result)
{
    if (!result.hasValue)
        return QString();
    switch (result.kind) {
    case GoalResultKind::RecipeQuality:
    case GoalResultKind::Performance:
    case GoalResultKind::Objective:
        // Shown in sentences and cards of the interface language: its decimal comma in German.
        return displayNumber(result.value, 1);
    case GoalResultKind::LegacyWeighted:
        return displayNumber(result.value, 2);
    case GoalResultKind::None:
        break;
    }
    return QString();
}

QString GoalProfile::goalResultLabel(GoalResultKind kind)
{
    switch (kind) {
    // The goal's own result, never called Recipe Quality: the Recipe Quality Score is the calibrated
    // number beside it, and two numbers under one name read as a contradiction.
    case GoalResultKind::RecipeQuality:
    case GoalResultKind::Performance:
        return tr("Balanced goal result");
    case GoalResultKind::LegacyWeighted:
    case GoalResultKind::Objective:
        return tr("Profile-specific goal result");
    case GoalResultKind::None:
        break;
    }
    return QString();
}
