#pragma once

#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"

#include <QString>

/** `recipe` with the first line of `ingredientId` at `gramsPerKg`, or a new dry line of it. */
Recipe recipeWithSuggestedAmount(const Recipe &recipe, const QString &ingredientId, double gramsPerKg);

/**
 * The character-impact line of one advice card: how moving `item`'s
 * candidate to its suggested amount (g/kg) shifts the character of `recipe`,
 * read with `catalog` (not owned). Empty when there is nothing to preview:
 * no catalog, no candidate id, or no positive suggested amount.
 */
QString adviceCharacterImpactText(const Recipe &recipe, const RecipeImprovementItem &item,
                                  const IngredientCatalog *catalog);
