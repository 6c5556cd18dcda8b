#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QString>

struct Recipe;
struct RecipeImprovementItem;

/*
 * What a dry replacement does to the ingredient it reduces and to the
 * recipe's character: complete removal, share removed, rank among the dry
 * components and a change of ingredient family. Texts in the context
 * "RecipeCharacterMutationGuard".
 */
namespace RecipeCharacterMutationGuard {

/**
 * Writes the guard fields and notes into `item` (nothing when it is null, or
 * when both amounts are at most 1e-9). A negative `donorCurrentAmount` is
 * looked up in the recipe by the donor key: the dry line whose id equals it,
 * or whose name does when the line has no id. A complete removal turns an
 * adding or replacing action into a review-only item. Amounts in g/kg; the
 * catalog may be null. The notes name the ingredient and its family in
 * `language`; the guard fields keep the names as given.
 */
void annotate(RecipeImprovementItem *item, const Recipe &recipe, const IngredientCatalog *catalog,
              const QString &donorId, const QString &donorName, double donorCurrentAmount, double removedAmount,
              const QString &candidateId, const QString &candidateName, const DisplayLanguage &language);

/** "Marine Protein", "Fishmeal", "Milk Protein", "Plant Protein", "Birdfood", "Cereal", "Egg System" or empty. */
QString ingredientFamily(const QString &id, const QString &name, const IngredientCatalog *catalog);

} // namespace RecipeCharacterMutationGuard

/**
 * 1-based rank of `key` among the recipe's dry lines above 1e-9 g by amount,
 * largest first, equal amounts in recipe order; a line's key is its trimmed
 * id, else its trimmed name (compared ignoring case). −1 when absent.
 */
int dryComponentRank(const Recipe &recipe, const QString &key);
