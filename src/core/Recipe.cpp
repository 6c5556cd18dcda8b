/*
 * Builds the working copy of a recipe version and gives it a session identity on demand.
 */
#include "core/Recipe.h"

#include <QUuid>

Recipe Recipe::fromVersion(const RecipeVersion &version, RecipeType familyType)
{
    Recipe recipe;
    // Assigning through the base reference copies the whole shared part, so a field added to
    // RecipeContent needs no line here.
    static_cast<RecipeContent &>(recipe) = version;
    recipe.baitType = familyType;
    recipe.versionLocked = version.isLocked;
    recipe.versionLockedAt = version.lockedAt;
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
