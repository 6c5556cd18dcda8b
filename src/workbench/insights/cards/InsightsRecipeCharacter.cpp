#include "workbench/insights/cards/InsightsRecipeCharacter.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"

#include <memory>

RecipeCharacterDescription describeInsightsRecipeCharacter(const Recipe *recipe, const IngredientCatalog *catalog,
                                                           RecipeCharacterCache &store,
                                                           const DisplayLanguage &language)
{
    RecipeCharacterDescriptionRequest request;
    if (!recipe)
        return RecipeCharacter::describe(request);
    const QString key = !recipe->runtimeSessionId.isEmpty() ? recipe->runtimeSessionId : recipe->name;
    const RecipeCharacterProfileResult lookup = RecipeCharacter::profileForRecipe(store, recipe, key, catalog);
    auto names = std::make_shared<QHash<QString, QString>>();
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (!ingredient.id.isEmpty())
                names->insert(ingredient.id, IngredientNameLocalizer::displayName(ingredient, language));
        }
    }
    request.ingredientNames = names;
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
