/*
 * Gathers what a composition analysis and a refresh context say about a recipe into one input for
 * the warning engine, and can put the resulting list into the kept display state without a whole
 * refresh.
 */
#include "workbench/recipes/RecipeWorkbench.h"

#include "presentation/diagnosis/RecipeWarningEngine.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <algorithm>

RecipeWarningList RecipeWorkbench::buildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                const RecipeRefreshContext &context)
{
    RecipeWarningInput input;
    // The input only borrows the recipe, which must stay alive until the engine has built the list
    // below.
    input.recipe = &recipe;
    input.analysis = diagnosisAnalysisOf(insight);
    input.inventoryStale = context.inventoryStale;
    input.inventoryStaleReason = context.inventoryStaleReason;
    input.hasMissingIngredients = context.hasMissingIngredients;
    // One line with a negative index is enough: indexes 4, -1 and 7 give true, while a recipe
    // without lines gives false.
    input.hasBrokenLines = std::any_of(recipe.items.cbegin(), recipe.items.cend(),
                                       [](const RecipeLine &line) { return line.ingredientIndex < 0; });
    input.costComplete = m_figures->versionCostOf(recipe).complete;
    input.versionLocked = context.editingBlocked;
    ++m_counters.warningsBuilds;
    return RecipeWarningEngine::build(input);
}

RecipeDisplayState RecipeWorkbench::rebuildWarnings(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                    const RecipeRefreshContext &context)
{
    RecipeWarningList warnings = buildWarnings(recipe, insight, context);
    // Only the list and its flags are touched here, so the state's other fields keep their values.
    replaceKeptState([&warnings](RecipeDisplayData &d) {
        d.warnings = std::move(warnings);
        // They may be another recipe's: a refresh asking for them must not take this state as it is.
        d.flags &= ~RecipesRefreshFlags(RefreshWarnings | RefreshBalance | RefreshAdvice | RefreshFindings);
    });
    return m_state;
}
