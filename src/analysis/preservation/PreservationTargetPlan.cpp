/*
 * Measures a recipe's liquid base and turns a shelf-life profile into target amounts for it. The
 * base from `liquidBaseForPreservation` is meant as input to `preservationTargetPlan`, where only
 * the propylene glycol target scales with it; sorbate and salt are fixed per profile.
 */
#include "analysis/preservation/PreservationTargetPlan.h"

#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/Recipe.h"

#include <iterator>

bool ShelfLifeEstimator::isPropyleneGlycolText(const QString &lowerText)
{
    return isPropyleneGlycolIngredient(lowerText);
}

PreservationLiquidBase ShelfLifeEstimator::liquidBaseForPreservation(const Recipe &recipe, double eggLiquidMl)
{
    PreservationLiquidBase base;
    for (const RecipeLine &line : recipe.items) {
        const double amount = nonNegativeAmount(line.gramsPerKg);
        if (amount <= 1e-9)
            continue;
        const QString text = (line.name + QLatin1Char(' ') + line.ingredientId).toLower();
        if (isPropyleneGlycolText(text)) {
            // Kept out of the base whatever the line's type, since the glycol target is a share of
            // that base and would otherwise grow with the glycol already added.
            base.propyleneGlycolMl += amount;
            continue;
        }
        if (line.type == RecipeLineType::Liquid)
            base.liquidMl += amount;
        else if (line.type == RecipeLineType::Flavour)
            base.flavourMl += amount;
    }
    base.eggLiquidMl = nonNegativeAmount(recipe.eggsPerKg) * nonNegativeAmount(eggLiquidMl);
    base.extraWaterMl = nonNegativeAmount(recipe.extraWaterMlPerKg);
    base.directWaterMl = base.extraWaterMl;
    base.eggWaterMl = base.eggLiquidMl;
    // Egg liquid counts entirely as water; liquid and flavour lines are left out.
    base.waterPhaseMl = base.extraWaterMl + base.eggLiquidMl;
    base.liquidBaseMl = base.flavourMl + base.liquidMl + base.oilMl + base.eggLiquidMl + base.extraWaterMl;
    return base;
}

namespace {

struct ProfileTargets
{
    double propyleneGlycolFraction;
    double sorbateG;
    double saltG;
    const char *label;
};

// Profiles 1 to 3; 0 and anything else plan nothing.
constexpr ProfileTargets kProfileTargets[] = {
    {0.1, 3.0, 7.0, "3 months shelf stable"},
    {0.15, 3.0, 7.0, "6 months shelf stable"},
    {0.225, 3.0, 10.0, "12+ months shelf stable"},
};

} // namespace

PreservationTargetPlan ShelfLifeEstimator::preservationTargetPlan(int profile, double liquidBaseMl)
{
    PreservationTargetPlan plan;
    // Stored before the profile check, so an inactive plan still reports its base.
    plan.liquidBaseMl = nonNegativeAmount(liquidBaseMl);
    if (profile < 1 || profile > int(std::size(kProfileTargets)))
        return plan;
    const ProfileTargets &targets = kProfileTargets[profile - 1];
    plan.propyleneGlycolFraction = targets.propyleneGlycolFraction;
    plan.sorbateTargetG = targets.sorbateG;
    plan.saltTargetG = targets.saltG;
    plan.label = QLatin1String(targets.label);
    plan.profile = profile;
    plan.active = true;
    // Profile 2 with a base of 400 ml gives 0.15 × 400 = 60 ml.
    plan.targetPropyleneGlycolMl = plan.propyleneGlycolFraction * plan.liquidBaseMl;
    return plan;
}
