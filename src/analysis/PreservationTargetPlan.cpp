/*
 * Works out how much liquid a recipe holds by kind, and what preservatives a chosen storage
 * profile asks for. liquidBaseForPreservation sums the recipe lines, eggs and extra water;
 * preservationTargetPlan takes a liquid volume such as the resulting liquidBaseMl and scales its
 * glycol target by it. Both pass amounts through nonNegativeAmount, so negative or non-finite
 * input counts as 0.
 */
#include "analysis/PreservationTargetPlan.h"

#include "analysis/PhysicalAmount.h"
#include "analysis/PreservationWords.h"
#include "core/Recipe.h"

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
        // Glycol is recognised before the type is read, so a glycol line of type "liquid" stays
        // out of liquidBaseMl and can't raise the target computed from that base.
        if (isPropyleneGlycolText(text)) {
            base.propyleneGlycolMl += amount;
            continue;
        }
        // A line enters at most one total, and other types enter none. Its gramsPerKg is added to
        // the millilitres unchanged, which counts 1 g as 1 ml.
        const QString type = line.type.toLower();
        if (type == QLatin1String("liquid"))
            base.liquidMl += amount;
        else if (type == QLatin1String("flavour"))
            base.flavourMl += amount;
        else if (type == QLatin1String("oil"))
            base.oilMl += amount;
    }
    // Each factor is limited before multiplying, because two negative values would otherwise give
    // a positive volume.
    base.eggLiquidMl = nonNegativeAmount(recipe.eggsPerKg) * nonNegativeAmount(eggLiquidMl);
    base.extraWaterMl = nonNegativeAmount(recipe.extraWaterMlPerKg);
    base.directWaterMl = base.extraWaterMl;
    base.eggWaterMl = base.eggLiquidMl;
    base.waterPhaseMl = base.extraWaterMl + base.eggLiquidMl;
    // With 30 flavour, 100 liquid, 20 oil, 275 egg and 75 extra water the base is 500 ml, while
    // waterPhaseMl is 350.
    base.liquidBaseMl = base.flavourMl + base.liquidMl + base.oilMl + base.eggLiquidMl + base.extraWaterMl;
    return base;
}

PreservationTargetPlan ShelfLifeEstimator::preservationTargetPlan(int profile, double liquidBaseMl)
{
    PreservationTargetPlan plan;
    plan.liquidBaseMl = nonNegativeAmount(liquidBaseMl);
    switch (profile) {
    case 1:
        plan.propyleneGlycolFraction = 0.1;
        plan.sorbateTargetG = 3.0;
        plan.saltTargetG = 7.0;
        plan.label = QStringLiteral("3 months shelf stable");
        break;
    case 2:
        plan.propyleneGlycolFraction = 0.15;
        plan.sorbateTargetG = 3.0;
        plan.saltTargetG = 7.0;
        plan.label = QStringLiteral("6 months shelf stable");
        break;
    case 3:
        plan.propyleneGlycolFraction = 0.225;
        plan.sorbateTargetG = 3.0;
        plan.saltTargetG = 10.0;
        plan.label = QStringLiteral("12+ months shelf stable");
        break;
    default:
        // An unknown profile leaves with just liquidBaseMl set; `profile` and `active` keep their
        // defaults.
        return plan;
    }
    plan.profile = profile;
    plan.active = true;
    // Profile 2 with 500 ml gives 0.15 × 500 = 75 ml. The sorbate and salt targets are fixed per
    // profile and don't scale with the liquid.
    plan.targetPropyleneGlycolMl = plan.propyleneGlycolFraction * plan.liquidBaseMl;
    return plan;
}
