#pragma once

#include "core/Ingredient.h"

#include <QString>

/*
 * Starter amounts of the structured guided plan: the shelf kind of a
 * selection, the fixed starters of functional items and shelf additives, the
 * starter of a wafter or pop-up base item, an ingredient's usage range in
 * grams and the core base words. Pure; any thread.
 */

/** The kind of a selection in the structured plan; the enumerator names are also its log texts. */
enum class GuidedShelfKind : int { DryBase = 0, DryFunctional = 1, DryShelf = 2, Liquid = 3 };

/**
 * The shelf kind of an ingredient with its guided search text: liquid, shelf
 * additive, soluble attractor or binder, base bulk, wider functional list, then
 * base for a reference family and functional otherwise.
 */
GuidedShelfKind guidedStructuredKindOf(const Ingredient &ingredient, const QString &searchText);
/** "DryBase", "DryFunctional", "DryShelf" or "Liquid"; any other value "DryBase". */
QString guidedShelfKindName(int kind);
/** Starter g/kg of a dry functional item: hydrolysate and liver powders 20, betaine 5, binders 40, else 15. */
double guidedFunctionalStarterAmount(const QString &text);
/** Starter g/kg of a shelf additive: preservatives and acids 3, salt 7, antioxidants 2, else 3. */
double guidedShelfAdditiveStarterAmount(const QString &text);
/**
 * Starter g/kg of a dry item (0 to 250): pop-up and wafter base words first,
 * then humectants, salt and preservatives under the "Shelf stable" strategy,
 * then the general table; 0 for a blank name. The two further texts are not read.
 */
double guidedStarterDryAmount(const Ingredient &ingredient, const QString &searchText, const QString &primary,
                              int recipeType);
/** The stated usage minimum in g/kg: percent of the dry mix × 10; 0 when absent or not positive. */
double guidedUsageMinGrams(const Ingredient &ingredient);
/** The stated usage maximum in g/kg: percent of the dry mix × 10; 0 when absent or not positive. */
double guidedUsageMaxGrams(const Ingredient &ingredient);
/** Fishmeal, cereal flour (not a bare nut or seed flour), milk protein or birdfood words. */
bool guidedIsCoreBaseText(const QString &text);
