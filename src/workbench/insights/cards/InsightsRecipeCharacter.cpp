#include "workbench/insights/cards/InsightsRecipeCharacter.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"

#include <memory>

CharacterIngredientNames insightsCharacterIngredientNames(const IngredientCatalog *catalog,
                                                          const DisplayLanguage &language)
{
    auto names = std::make_shared<QHash<QString, QString>>();
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (!ingredient.id.isEmpty())
                names->insert(ingredient.id, IngredientNameLocalizer::displayName(ingredient, language));
        }
    }
    return names;
}

RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const DisplayLanguage &language)
{
    return describeInsightsRecipeCharacter(recipe, catalog, store,
                                           recipe ? insightsCharacterIngredientNames(catalog, language)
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
    const RecipeCharacterProfileResult lookup = RecipeCharacter::profileForRecipe(store, recipe, key, catalog);
    request.ingredientNames = names ? names : insightsCharacterIngredientNames(nullptr, DisplayLanguage());
    request.hasRecipe = true;
    request.hasIngredients = !recipe->items.isEmpty();
    request.maxContributionRows = 24;
    request.includeDetails = true;
    if (lookup.state == CharacterProfileState::NoAmounts)
        request.hasIngredients = false;
    else if (lookup.state == CharacterProfileState::ComputedWithoutCatalog)
        request.metadataPending = true;
    else if (lookup.profile)
        request.profile = &*lookup.profile;
    return RecipeCharacter::describe(request);
}
