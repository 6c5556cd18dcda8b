/*
 * Supplies the button's progress steps and finds the recipe a finished run belongs to.
 */
#include "workbench/InsightsOptimizerRun.h"

#include "workbench/InsightsRecipeRules.h"

#include <algorithm>

double nextOptimizeProgress(double progress)
{
    constexpr double kCeiling = 0.97;
    if (progress >= kCeiling)
        return progress;
    // From 0 the step is 0.1067; at 0.95 the minimum applies, giving 0.9535.
    return std::min(kCeiling, progress + std::max((kCeiling - progress) * 0.11, 0.0035));
}

int findRunRecipe(const QList<Recipe> &recipes, const InsightsOptimizerRunIdentity &identity)
{
    if (identity.sessionId.isEmpty())
        return -1;
    for (int i = 0; i < recipes.size(); ++i) {
        if (recipes.at(i).runtimeSessionId != identity.sessionId)
            continue;
        // The first session match decides; later entries are not searched.
        return InsightsRecipeRules::recipeDisplayFingerprint(recipes.at(i)) == identity.fingerprint ? i : -1;
    }
    return -1;
}
