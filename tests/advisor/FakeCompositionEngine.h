#pragma once

// A stand-in for the composition analysis of the simulations: each metric is a
// base value plus, per recipe line, a per-gram effect of the line's id. It lets
// the search stages be checked with effects chosen away from the grading limits.

#include "advisor/RecommendationSimulation.h"
#include "core/Recipe.h"

#include <QHash>
#include <QString>

struct LineEffect
{
    double binding = 0.0;
    double hardness = 0.0;
    double solubility = 0.0;
    double leakage = 0.0;
    double quality = 0.0;
};

struct FakeCompositionEngine
{
    QHash<QString, LineEffect> perGram;

    RecipeCompositionInsight analyse(const Recipe &recipe) const
    {
        RecipeCompositionInsight insight;
        insight.bindingScore = 0.5;
        insight.hardnessScore = 0.6;
        insight.solubilityScore = 0.5;
        insight.leakageScore = 0.5;
        insight.structureScore = 50.0;
        insight.recipeQualityScore = 60.0;
        for (const RecipeLine &line : recipe.items) {
            const LineEffect e = perGram.value(line.ingredientId);
            insight.bindingScore += e.binding * line.gramsPerKg;
            insight.hardnessScore += e.hardness * line.gramsPerKg;
            insight.solubilityScore += e.solubility * line.gramsPerKg;
            insight.leakageScore += e.leakage * line.gramsPerKg;
            insight.recipeQualityScore += e.quality * line.gramsPerKg;
        }
        return insight;
    }

    CompositionEngine engine() const
    {
        return [this](const Recipe &recipe, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return analyse(recipe);
        };
    }
};

inline AdviceTarget candidateTarget(const QString &key, bool fromInventory = false)
{
    AdviceTarget t;
    t.key = key;
    t.displayName = key;
    t.fromInventory = fromInventory;
    t.fromCatalog = !fromInventory;
    return t;
}
