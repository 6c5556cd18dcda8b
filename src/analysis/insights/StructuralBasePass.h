#pragma once

#include "analysis/physics/BaitPhysics.h"
#include "analysis/results/DoughStructureAssessment.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

struct Recipe;

/**
 * The physical base of a hook bait: the base scores and texts of the boilie
 * core's structure-only pass and the bait physics estimate. Not engaged (every
 * member at its default) when the recipe has no dry grams.
 */
struct HookbaitBaseAnalysis
{
    bool engaged = false;
    BaitPhysicsEstimate physics;
    QList<InsightShare> roleGroupPercentages;
    QList<InsightShare> ingredientShares;
    double bindingScore = 0.0;
    double solubilityScore = 0.0;
    double digestibilityScore = 0.0;
    double oilScore = 0.0;
    double hardnessScore = 0.0;
    double waterAbsorptionScore = 0.0;
    double leakageScore = 0.0;
    double structureScore = 0.0;
    double hydrationDemand = 0.55;
    QString bindingText;
    QString solubilityText;
    QString digestibilityText;
    QString oilText;
    QString hardnessText;
    QString leakageText;
    DoughStructureAssessment doughStructure;
};

namespace RecipeInsightsService {

/**
 * Runs the boilie core in its structure-only mode on `recipe` (with the bait
 * type of the recipe itself) and keeps its base scores, plus the bait physics
 * of the pinned physics table. Not engaged when the grams of the dry lines do
 * not sum above 0. Call with a snapshot pinned.
 */
HookbaitBaseAnalysis structuralBasePass(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                        const InsightConfig &config, bool useCache);

/**
 * A default insight; for an engaged base it carries the base scores and texts,
 * with `buoyancyScore` and `densityScore` from the physics estimate.
 */
RecipeCompositionInsight seedHookbaitInsight(const HookbaitBaseAnalysis &base);

} // namespace RecipeInsightsService
