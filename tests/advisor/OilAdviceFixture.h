#pragma once

// A stand-in analysis for the oil advice: the oil score is a base plus a
// per-gram effect of chosen ingredient ids, so a test can place the Oil Load
// intensity before and after a dry move on either side of a band edge.

#include "advisor/RecommendationSimulation.h"
#include "core/Recipe.h"

#include <QHash>
#include <QString>

struct FakeOilEngine
{
    double base = 0.0;
    /** Oil score per g/kg of a line with this id. */
    QHash<QString, double> perGram;

    RecipeCompositionInsight analyse(const Recipe &recipe) const
    {
        RecipeCompositionInsight insight;
        insight.oilScore = base;
        for (const RecipeLine &line : recipe.items)
            insight.oilScore += perGram.value(line.ingredientId) * line.gramsPerKg;
        return insight;
    }

    CompositionEngine engine() const
    {
        return [this](const Recipe &recipe, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return analyse(recipe);
        };
    }
};
