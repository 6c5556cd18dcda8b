/*
 * Carries the structural results of the composition core over to hook bait insights in two steps.
 * `structuralBasePass` runs the core and the physics estimate and gathers both in one base;
 * `seedHookbaitInsight` later unpacks that base into a fresh insight. The `engaged` flag links
 * them: without dry grams it stays false and the second step returns a plain default. Both copy
 * member by member, so a new base score has to be added to both functions or it silently keeps its
 * default.
 */
#include "analysis/insights/StructuralBasePass.h"

#include "analysis/insights/CompositionCore.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

namespace RecipeInsightsService {

HookbaitBaseAnalysis structuralBasePass(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                        const InsightConfig &config, bool useCache)
{
    HookbaitBaseAnalysis base;
    // Only dry lines count here, so a recipe made up of liquids or eggs alone does not engage the
    // base.
    double dryGrams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            dryGrams += line.gramsPerKg;
    }
    // Written as a negation so that a NaN sum also ends here, before the core and the physics
    // estimate run.
    if (!(dryGrams > 0.0))
        return base;

    const RecipeCompositionInsight core =
        analyzeCompositionCore(recipe, inventoryRows, config, useCache, false, true);
    base.engaged = true;
    // The physics estimate works from the recipe and the pinned table, not from the core's result,
    // so the table has to be available before this call.
    base.physics = BaitPhysics::estimate(recipe, SharedAnalysisDataSnapshot::pinnedPhysicsTable());
    base.roleGroupPercentages = core.roleGroupPercentages;
    base.ingredientShares = core.ingredientShares;
    base.bindingScore = core.bindingScore;
    base.solubilityScore = core.solubilityScore;
    base.digestibilityScore = core.digestibilityScore;
    base.oilScore = core.oilScore;
    base.hardnessScore = core.hardnessScore;
    base.waterAbsorptionScore = core.waterAbsorptionScore;
    base.leakageScore = core.leakageScore;
    base.structureScore = core.structureScore;
    base.hydrationDemand = core.hydrationDemand;
    base.bindingText = core.bindingText;
    base.solubilityText = core.solubilityText;
    base.digestibilityText = core.digestibilityText;
    base.oilText = core.oilText;
    base.hardnessText = core.hardnessText;
    base.leakageText = core.leakageText;
    base.doughStructure = core.doughStructure;
    return base;
}

RecipeCompositionInsight seedHookbaitInsight(const HookbaitBaseAnalysis &base)
{
    RecipeCompositionInsight insight;
    if (!base.engaged)
        return insight;
    insight.roleGroupPercentages = base.roleGroupPercentages;
    insight.ingredientShares = base.ingredientShares;
    insight.bindingScore = base.bindingScore;
    insight.solubilityScore = base.solubilityScore;
    insight.digestibilityScore = base.digestibilityScore;
    insight.oilScore = base.oilScore;
    insight.hardnessScore = base.hardnessScore;
    insight.waterAbsorptionScore = base.waterAbsorptionScore;
    insight.leakageScore = base.leakageScore;
    insight.structureScore = base.structureScore;
    insight.hydrationDemand = base.hydrationDemand;
    insight.bindingText = base.bindingText;
    insight.solubilityText = base.solubilityText;
    insight.digestibilityText = base.digestibilityText;
    insight.oilText = base.oilText;
    insight.hardnessText = base.hardnessText;
    insight.leakageText = base.leakageText;
    insight.doughStructure = base.doughStructure;
    // These two scores are not copied from the core: the base has no such members of its own, and
    // the physics estimate is their only source here.
    insight.buoyancyScore = base.physics.liftScore;
    insight.densityScore = base.physics.densityScore;
    return insight;
}

} // namespace RecipeInsightsService
