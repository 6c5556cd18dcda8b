#pragma once

#include "core/RecipeLineType.h"

#include <QString>

/** One ingredient line of a recipe or recipe version. */
struct RecipeLine
{
    /** Position in the effective catalog; −1 while unresolved. */
    int ingredientIndex = -1;
    QString name;
    /** Part of the dry mix, a liquid or a flavour; files keep it as a word (`recipeLineTypeWord`). */
    RecipeLineType type = RecipeLineType::Dry;
    double gramsPerKg = 0.0;
    /** Stable id; loading repairs a stale `ingredientIndex` from it. */
    QString ingredientId;
};

/** One priced inventory row captured by a recipe's cost snapshot. */
struct RecipeCostLine
{
    int ingredientIndex = -1;
    /** The inventory row's price per unit. */
    double costPerUnit = 0.0;
    QString ingredientName;
};
