#pragma once

#include "analysis/character/RecipeCharacterDrift.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "core/Ingredient.h"

struct Recipe;

/** The character of a recipe before and after one change, and the drift between them. */
struct CharacterDriftComparison
{
    RecipeCharacterProfile before;
    RecipeCharacterProfile after;
    RecipeCharacterDrift drift;
};

/**
 * Computes both character profiles with `catalog` (may be null: every line
 * then stays unresolved) and the drift from `before` to `after`, with the
 * drift cache when one is given. Pure apart from the cache; never fails.
 */
CharacterDriftComparison buildCharacterDriftPreview(const Recipe &before, const Recipe &after,
                                                    const IngredientCatalog *catalog,
                                                    RecipeCharacterDriftCache *cache = nullptr);
