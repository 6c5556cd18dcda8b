// The Recipe Coach of the insights view and the launch of the controlled ingredient analysis.
#include "workbench/insights/InsightsWorkbench.h"

#include "core/BaitType.h"
#include "workbench/insights/recipe/InsightsRecipeRules.h"

// The three coach setters pass the change to m_coach and then emit coachChanged without comparing
// old and new values, so setting the same goal twice emits twice.
void InsightsWorkbench::setCoachGoal(RecipeCoachGoal goal)
{
    m_coach.setGoal(goal);
    emit coachChanged();
}

void InsightsWorkbench::setCoachStatus(const QString &opportunityId, RecipeCoachStatus status)
{
    m_coach.setStatus(opportunityId, status);
    emit coachChanged();
}

void InsightsWorkbench::restoreCoachRecommendation(const QString &opportunityId)
{
    m_coach.restore(opportunityId);
    emit coachChanged();
}

// The early returns hand back a launch whose valid flag was never set; it is set last, once all
// the other fields are filled.
InsightsControlledLaunch InsightsWorkbench::prepareControlledImpact()
{
    InsightsControlledLaunch launch;
    const int index = currentRecipeIndex();
    if (index < 0 || !m_inventoryRows)
        return launch;
    const Recipe &listed = m_recipes.at(index);
    // The same effective copy every other analysis of the view reads, so the baseline matches the cards.
    launch.recipe = InsightsRecipeRules::workingCopyForAnalysis(listed);
    const int code = static_cast<int>(launch.recipe.baitType);
    launch.config = buildAnalysisRequest(launch.recipe, code);
    // Overrides whatever buildAnalysisRequest chose: binding is not deferred and advice is not
    // omitted, so the analyzer call below is asked for both.
    launch.config.deferBinding = false;
    launch.config.omitAdvice = false;
    launch.config.auditCallerTag = QStringLiteral("Insights.ControlledImpact");
    InsightsRecipeRules::applyUsagePurposeToConfig(launch.config, launch.recipe, code,
                                                   QStringLiteral("controlled_impact"));
    launch.insight = m_analyzer(launch.recipe, *m_inventoryRows, launch.config);
    launch.rows = m_inventoryRows;
    launch.labRecipe = InsightsRecipeRules::isLabRecipeName(listed.name);
    // A lab recipe gets no list index, and controlledApplyTarget refuses it as well.
    launch.recipeIndex = launch.labRecipe ? -1 : index;
    // The identity comes from the listed recipe and not from the effective copy, because
    // findRunRecipe later looks for it among the listed ones.
    launch.identity.sessionId = listed.runtimeSessionId;
    launch.identity.fingerprint = InsightsRecipeRules::recipeDisplayFingerprint(listed);
    launch.identity.recipeName = listed.name;
    launch.valid = true;
    return launch;
}

// Searches by identity instead of using the stored recipeIndex, since the list may have been
// reordered or shortened after the launch. Returns -1 for an invalid or lab launch.
int InsightsWorkbench::controlledApplyTarget(const InsightsControlledLaunch &launch) const
{
    if (!launch.valid || launch.labRecipe)
        return -1;
    return findRunRecipe(m_recipes, launch.identity);
}
