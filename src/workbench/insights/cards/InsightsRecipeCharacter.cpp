/*
 * Turns the selected recipe, or no recipe, into the description shown on its character card. The
 * language overload only prepares the ingredient names and passes on to the names overload, which
 * gets a profile through the cache and translates the result's state into a describe request.
 */
#include "workbench/insights/cards/InsightsRecipeCharacter.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "core/Recipe.h"

#include <memory>

RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const DisplayLanguage &language)
{
    // The names are built only for a recipe, because the other overload returns before reading
    // them when there is none.
    return describeInsightsRecipeCharacter(recipe, catalog, store,
                                           recipe ? characterIngredientNames(catalog, language)
                                                  : CharacterIngredientNames());
}

RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const CharacterIngredientNames &names)
{
    RecipeCharacterDescriptionRequest request;
    if (!recipe)
        return RecipeCharacter::describe(request);
    const QString key = !recipe->runtimeSessionId.isEmpty() ? recipe->runtimeSessionId : recipe->name;
    // `request.profile` points into this result further down, so it has to stay alive until
    // `describe` has returned.
    const RecipeCharacterProfileResult lookup = RecipeCharacter::profileForRecipe(store, recipe, key, catalog);
    // An empty `names` is replaced by names built without a catalog and with a default language.
    request.ingredientNames = names ? names : characterIngredientNames(nullptr, DisplayLanguage());
    request.hasRecipe = true;
    request.hasIngredients = !recipe->items.isEmpty();
    request.maxContributionRows = 24;
    request.includeDetails = true;
    // This overrides the flag set from the lines: a recipe with lines but no amounts is described
    // as having no ingredients.
    if (lookup.state == CharacterProfileState::NoAmounts)
        request.hasIngredients = false;
    else if (lookup.state == CharacterProfileState::ComputedWithoutCatalog)
        request.metadataPending = true;
    else if (lookup.profile)
        request.profile = &*lookup.profile;
    return RecipeCharacter::describe(request);
}
