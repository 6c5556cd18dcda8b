/*
 * Profiles a recipe before a change, then derives the changed recipe's profile and the drift from
 * it, using one catalog lookup for both.
 */
#include "CharacterDriftPreviewBuilder.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "core/Recipe.h"

CharacterDriftComparison buildCharacterDriftPreview(const Recipe &before, const Recipe &after,
                                                    const IngredientCatalog *catalog, RecipeCharacterDriftCache *cache)
{
    CharacterDriftComparison comparison;
    const CatalogIngredientLookup lookup = RecipeCharacter::buildCatalogLookup(catalog);
    const QString fingerprint = RecipeCharacter::catalogFingerprint(lookup);
    // The key carries the catalog fingerprint that the drift call also receives.
    const RecipeCharacterCacheKey key{RecipeCharacter::driftRecipeKey(before), QString(),
                                      RecipeCharacter::recipeFingerprint(before), fingerprint};
    comparison.before = RecipeCharacter::computeProfile(before, lookup, key);
    // The before profile must be complete here because it is an input; the after profile is filled
    // through the pointer.
    comparison.drift =
        RecipeCharacter::driftOfChange(comparison.before, fingerprint, after, lookup, cache, &comparison.after);
    return comparison;
}
