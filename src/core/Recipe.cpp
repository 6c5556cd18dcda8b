#include "core/Recipe.h"

#include <QUuid>

Recipe Recipe::fromVersion(const RecipeVersion &version, RecipeType familyType)
{
    Recipe recipe;
    static_cast<RecipeContent &>(recipe) = version;
    recipe.baitType = baitTypeWord(familyType);
    return recipe;
}

QString ensureRecipeSessionId(Recipe *recipe)
{
    if (!recipe)
        return {};
    if (recipe->runtimeSessionId.trimmed().isEmpty())
        recipe->runtimeSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    return recipe->runtimeSessionId.trimmed();
}

// Defined beside the recipe so that the bait-type table needs no recipe header.
BaitType detectBaitType(const Recipe &recipe)
{
    bool recognised = false;
    const BaitType stated = baitTypeFromText(recipe.baitType, &recognised);
    return recognised ? stated : baitTypeFromRecipeName(recipe.name);
}
