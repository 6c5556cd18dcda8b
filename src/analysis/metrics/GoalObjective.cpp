// The objective values of a goal and the presentation of a goal result.

#include "core/DisplayNumber.h"
#include "analysis/ClampUnit.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"

#include <algorithm>
#include <cmath>

namespace {

struct LegacyWeights
{
    double binding = 0.0;
    double solubility = 0.0;
    double digestibility = 0.0;
    double hardness = 0.0;
    double leakage = 0.0;
};

LegacyWeights legacyWeights(int profile)
{
    switch (profile) {
    case 1:
        return {0.0, 2.0, 4.0, 0.0, 0.0};
    case 2:
        return {0.0, 4.0, 0.0, 0.0, 3.0};
    case 3:
        return {4.0, -2.0, 0.0, 3.0, 0.0};
    case 4:
        return {2.0, 0.0, 0.0, 5.0, -1.5};
    case 5:
        return {1.2, -1.5, 0.0, 1.5, -1.2};
    case 6:
        return {-1.0, 2.0, 1.5, -1.2, 1.8};
    case 7:
        return {2.0, 0.0, 3.0, 0.0, 0.0};
    default:
        break;
    }
    return {};
}

} // namespace

double GoalProfile::legacyObjectiveScore(const RecipeCompositionInsight &insight, int profile)
{
    const LegacyWeights w = legacyWeights(profile);
    return w.binding * insight.bindingScore + w.solubility * insight.solubilityScore
           + w.digestibility * insight.digestibilityScore + w.hardness * insight.hardnessScore
           + w.leakage * insight.leakageScore;
}

double GoalProfile::legacyObjectiveScore100(const RecipeCompositionInsight &insight, int profile)
{
    // The weighted sum has a range of its own per profile (0 to 6, −2.7 to 2.7 …), so a bare 3.77
    // said nothing. Its place between the lowest and highest sum the weights allow reads on 0–100.
    const LegacyWeights w = legacyWeights(profile);
    double low = 0.0;
    double high = 0.0;
    for (const double weight : {w.binding, w.solubility, w.digestibility, w.hardness, w.leakage})
        (weight < 0.0 ? low : high) += weight;
    if (!(high > low))
        return 0.0;
    const double value = 100.0 * (legacyObjectiveScore(insight, profile) - low) / (high - low);
    return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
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
        // Not the Recipe Quality beside it: the scale is said, so the number cannot pass for a grade of its own kind.
        return tr("%1 / 100").arg(displayNumber(result.value, 1));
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
