#pragma once

#include <QString>

struct Ingredient;

/**
 * Name-based recognition used when no ingredient-intelligence record fits an
 * ingredient, and the physical defaults of a recognised category. Words are
 * matched on the lower-cased name through the shared keyword helper; words
 * that would misfire inside unrelated words ("oil" in "boilie", "clo" in
 * "clove", "corn" in "peppercorn", "rice" in "liquorice") match at word starts
 * or as whole words.
 */
namespace IngredientKeywordRules {

/** "DNA Recognition": sets a category and its defaults, or returns false and changes nothing. */
bool recognizeByIngredientDna(Ingredient &ingredient);

/** "Keyword Estimation": always sets a category ("Additive" as the last resort) and its defaults. */
void estimateCategoryByKeywords(Ingredient &ingredient);

/** Binding, digestibility, solubility, density, oil content and tags of `category`. */
void applyCategoryDefaults(Ingredient &ingredient, const QString &category);

/** A functional role word: protein, binder, cereal, birdfood, fiber, soluble, oil or additive. */
QString guessFunctionalRoleFromName(const Ingredient &ingredient);

/** Marks humectant and oil liquids by name and sets their evaporation factor; skips user rows. */
void detectHumectantOrOil(Ingredient &ingredient);

} // namespace IngredientKeywordRules
