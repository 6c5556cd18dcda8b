/*
 * Takes over a new recipe list while carrying session ids across from the old one, then finds the
 * index to select. The ids have to be settled first, because the selection is looked up by id in
 * the new list.
 */
#include "workbench/insights/recipe/InsightsRecipeList.h"

#include <QSet>

InsightsRecipeListInstall installInsightsRecipeList(const QList<Recipe> &previous, const QList<Recipe> &incoming,
                                                    const InsightsSelectionMemory &memory)
{
    InsightsRecipeListInstall result;
    result.recipes = incoming;
    // Lets each previous id be handed on once. Two old recipes with the same name and bait type
    // give their ids to two new ones in order; without the flags both would inherit the first id.
    QList<bool> claimed(previous.size(), false);
    for (Recipe &recipe : result.recipes) {
        if (!recipe.runtimeSessionId.trimmed().isEmpty())
            continue;
        // A push without ids (a fresh snapshot) must not make every recipe look new.
        for (int i = 0; i < previous.size(); ++i) {
            const Recipe &old = previous.at(i);
            if (claimed.at(i) || old.runtimeSessionId.trimmed().isEmpty() || old.name != recipe.name
                || old.baitType != recipe.baitType)
                continue;
            recipe.runtimeSessionId = old.runtimeSessionId;
            claimed[i] = true;
            break;
        }
        // Also runs after an id was inherited, so it has to leave an existing id alone.
        ensureRecipeSessionId(&recipe);
    }

    if (result.recipes.isEmpty())
        return result;
    result.selectedIndex = 0;
    if (!memory.sessionId.isEmpty()) {
        for (int i = 0; i < result.recipes.size(); ++i) {
            if (result.recipes.at(i).runtimeSessionId == memory.sessionId) {
                result.selectedIndex = i;
                break;
            }
        }
        // Returns even when the id was not found: the remembered index may now belong to another
        // recipe, so it is not tried.
        return result;
    }
    // With three recipes, a remembered index of 3 or -1 falls through to the text search.
    if (memory.index >= 0 && memory.index < result.recipes.size()) {
        result.selectedIndex = memory.index;
        return result;
    }
    if (!memory.text.isEmpty()) {
        for (int i = 0; i < result.recipes.size(); ++i) {
            if (result.recipes.at(i).name == memory.text) {
                result.selectedIndex = i;
                break;
            }
        }
    }
    return result;
}
