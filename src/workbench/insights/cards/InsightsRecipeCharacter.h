#pragma once

#include "analysis/character/RecipeCharacterDescription.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

class RecipeCharacterCache;
struct Recipe;

/**
 * What the insights view's Recipe Character card and its details dialog show
 * for `recipe` (null: nothing selected). The recipe is looked up in `store`
 * under its session id, or under its name when it has none; the description
 * carries the evidence details and names ingredients as the catalog does, in `language`.
 */
RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const DisplayLanguage &language);
/** The same with the catalog's names given (`characterIngredientNames` of that catalog and language). */
RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const CharacterIngredientNames &names);
