#pragma once

#include "core/Ingredient.h"

#include <QString>

struct Recipe;
struct RecipeCompositionInsight;

/**
 * Text helpers of the optimizer's decision explanation that the score
 * reports share. A namespace so the explanation can add its own functions
 * beside these without a second definition.
 */
namespace OptimizerDecisionExplanation {

/**
 * `value` in fixed notation with `decimals` decimals, "+" before a positive
 * value; empty when |value| < 0.05 (no meaningful change) or not finite.
 */
QString formatSignedDelta(double value, int decimals);

/**
 * True when the trimmed text looks like a stored id rather than a name: at
 * least 3 characters, lower-case letters, digits, "_", "." and "-" only,
 * starting with a letter or digit, and not just digits and points.
 */
bool isInternalIdentifier(const QString &text);

/**
 * A readable name for an ingredient reference (an id or a name): the trimmed
 * name of the first recipe line whose id (with a non-blank name) or trimmed
 * name matches it ignoring case; else of the first catalog ingredient with a
 * non-blank name whose id or name matches; else an internal identifier
 * spelled as words ("fish_meal.lt" → "Fish Meal Lt"); else the trimmed
 * reference. Recipe and catalog may be null. Empty stays empty.
 */
QString ingredientDisplayName(const QString &reference, const Recipe *recipe = nullptr,
                              const IngredientCatalog *catalog = nullptr);

/**
 * Carp attraction display value 0..100 of an analysis: the fishing score of
 * the insight and recipe on the calibrated attraction scale, truncated.
 */
int carpAttractionScore(const RecipeCompositionInsight &insight, const Recipe &recipe);

} // namespace OptimizerDecisionExplanation
