#pragma once

#include <QList>
#include <QString>

struct OptimizationSuggestion;

/*
 * Notes of the optimizer's suggestions under the shelf-stable profile: only
 * changes to preservation and water ingredients are shown, each with a short
 * "what and why" note. Texts use the translation context "RecipeOptimizer".
 */
namespace ShelfLife {

/** The optimizer profile code of the shelf-stable profile. */
inline constexpr int kShelfStableProfile = 5;

/**
 * Under profile 5, drops every suggestion whose ingredient is not a shelf
 * change ingredient (order kept) and gives each kept one an empty goal and
 * the note of shelfChangeText. Any other profile leaves the list untouched.
 * Dropped suggestions are logged while "QVN_DEBUG_SHELF_LIFE" is set.
 */
void filterShelfChangesForUi(QList<OptimizationSuggestion> &suggestions, int optimizationProfile);

/** "Add 20 g Propylene Glycol (reduces free water)" style note of one suggestion. */
QString shelfChangeText(const OptimizationSuggestion &suggestion);

/**
 * A lower-cased ingredient name concerns water or preservation: water,
 * glycol, glycerin, salt, sorbate or benzoate, never a polysorbate.
 */
bool isShelfChangeIngredient(const QString &lowerName);

/** Translated benefit of changing the lower-cased ingredient. */
QString shelfChangeBenefit(const QString &lowerName);

} // namespace ShelfLife
