#pragma once

#include <QString>

struct Ingredient;

/**
 * Category knowledge of the add and edit ingredient dialog: the primary
 * category it preselects for an ingredient without one, and the behaviour
 * values typical of a category that a newly added ingredient starts with.
 * Pure functions; safe on any thread.
 */
namespace IngredientCategoryGuess {

/**
 * The ingredient's trimmed category when it has one; otherwise a primary
 * category name guessed from keywords of its name, functional tags and
 * intelligence tags ("Birdfood", "Marine Protein", "Milk Protein", "Cereal",
 * "Plant Protein", "Fiber"), "Additive" when none matches. Keywords match
 * anywhere in the lower-cased text, except "clo", which must be a whole word
 * (clove and clover are no birdfood).
 */
QString guessPrimaryCategory(const Ingredient &ingredient);

/** Behaviour values typical of one category; `density` in g/ml, the rest 0 to 1. */
struct CategoryDefaults
{
    double binding = 0.0;
    double density = 0.0;
    double categoryFactor = 0.0;
    double solubility = 0.0;
    double digestibility = 0.0;
    double oilContent = 0.0;
};

/**
 * The defaults of the category whose stored text equals `category` exactly
 * (case-sensitive); any other text, "Additive" included, gets the general row.
 */
CategoryDefaults categoryDefaults(const QString &category);

/**
 * Overwrites binding, density, category factor, solubility, digestibility and
 * oil content of `ingredient` with the defaults of `category`; every optional
 * value among them counts as present afterwards, zeros included.
 */
void applyCategoryDefaults(Ingredient &ingredient, const QString &category);

} // namespace IngredientCategoryGuess
