#include "workbench/recipes/RecipeWorkbench.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "workbench/recipes/RecipeCalculationStamps.h"

namespace {

ShownImprovementRefusal refusalOf(MutationApplyStatus status)
{
    return status == MutationApplyStatus::StaleRecommendation ? ShownImprovementRefusal::Stale
                                                              : ShownImprovementRefusal::NotApplicable;
}

} // namespace

ShownImprovementPreview RecipeWorkbench::previewShownImprovement(const RecipeImprovementItem &suggestion) const
{
    ShownImprovementPreview preview;
    const RecipeWorkspaceSelection &picked = selection();
    // A record of what was made is not offered a change at all.
    if (picked.inspectingHistoricalVersion() || picked.activeVersionLocked())
        return preview;
    const Recipe *shown = picked.recipe();
    if (!shown) {
        preview.refusal = ShownImprovementRefusal::NotApplicable;
        return preview;
    }
    // A copy: the selection rebuilds the object it hands out at its next call.
    const Recipe recipe = *shown;
    // As when applying: the advice belongs to the analysed content.
    preview.plan = planImprovement(suggestion, recipe);
    preview.refusal = preview.plan.ready ? ShownImprovementRefusal::None : refusalOf(preview.plan.planStatus);
    return preview;
}

ShownImprovementApply RecipeWorkbench::applyShownImprovement(const RecipeImprovementItem &suggestion)
{
    ShownImprovementApply outcome;
    RecipeWorkspaceSelection &picked = selection();
    if (picked.inspectingHistoricalVersion() || !picked.activeVersion())
        return outcome;
    if (picked.family())
        picked.selectActiveVersion();
    const Recipe *shown = std::as_const(picked).recipe();
    if (!shown || picked.editingBlocked())
        return outcome;
    const Recipe before = *shown;
    // The advice belongs to the analysed content; a recipe edited since then makes the suggestion stale.
    const RecommendationMutationApplyResult result = applyImprovement(suggestion, before);
    if (!result.applied) {
        outcome.refusal = refusalOf(result.status);
        return outcome;
    }
    outcome.refusal = ShownImprovementRefusal::None;
    outcome.stored = storeImprovement(result, suggestion.title);
    return outcome;
}

bool RecipeWorkbench::followShownImprovement()
{
    if (!m_editor.improvementUndo().active)
        return false;
    return dropStaleImprovement(std::as_const(selection()).recipe());
}

ShownImprovementUndo RecipeWorkbench::undoShownImprovement()
{
    ShownImprovementUndo outcome;
    if (!m_editor.improvementUndo().active)
        return outcome;
    const RecipeWorkspaceSelection &picked = selection();
    const RecipeVersion *active = picked.activeVersion();
    const GuidedImprovementUndoCheck check =
        checkImprovementUndo(active, picked.inspectingHistoricalVersion(), picked.recipe());
    // Without an active version nothing can be restored into, whatever the record says.
    if (check == GuidedImprovementUndoCheck::Restore && !active)
        return outcome;
    outcome.check = check;
    if (check == GuidedImprovementUndoCheck::Restore)
        outcome.restored = restoreBeforeImprovement();
    return outcome;
}

RecommendationMutationPlan RecipeWorkbench::planImprovement(const RecipeImprovementItem &suggestion,
                                                            const Recipe &recipe) const
{
    bool found = false;
    const double baseline = metricValueForSuggestion(suggestion, &found);
    return planRecommendationMutation(suggestion, recipe, currentAnalysisKey(), analysisCacheKey(recipe), baseline,
                                      found);
}

RecommendationMutationApplyResult RecipeWorkbench::applyImprovement(const RecipeImprovementItem &suggestion,
                                                                    const Recipe &recipe) const
{
    return applyRecommendationMutation(suggestion, recipe, currentAnalysisKey(), analysisCacheKey(recipe), true);
}

OperationStatus RecipeWorkbench::storeImprovement(const RecommendationMutationApplyResult &result,
                                                  const QString &title)
{
    const OperationStatus stored = m_stamps->applyLines(result.after.items);
    if (!stored.ok)
        return stored;
    // Advice computed for the recipe before the change must not land on it.
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    const std::optional<Recipe> after = shownRecipe();
    m_editor.recordImprovement(
        GuidedImprovementUndo::fromApplyResult(result, title, after ? analysisCacheKey(*after) : QString()));
    return stored;
}

OperationStatus RecipeWorkbench::restoreBeforeImprovement()
{
    const OperationStatus restored = m_stamps->undoImprovement();
    if (!restored.ok)
        return restored;
    cancelBindingAdviceJob();
    cancelSolHardAdviceJob();
    return restored;
}

std::optional<Recipe> RecipeWorkbench::shownRecipe() const
{
    // A copy of its own: the selection's kept recipes belong to the views that asked for them.
    Recipe recipe;
    if (!selection().fillRecipe(recipe, "shownRecipe"))
        return std::nullopt;
    return recipe;
}

OptimizerDecisionExplanationReport RecipeWorkbench::explainImprovement(const RecipeImprovementItem &suggestion,
                                                                       const Recipe &recipe,
                                                                       const RecipeCompositionInsight &insight,
                                                                       quint64 revision) const
{
    DecisionExplanationContext context;
    context.recipe = &recipe;
    context.insight = &insight;
    context.settings = settings();
    context.catalog = m_catalog;
    context.options.eggLiquidMl = settings().effectiveEggLiquidMl();
    context.options.catalog = m_catalog;
    context.options.language = displayLanguage();
    context.generation = qint64(revision);
    return OptimizerDecisionExplanation::explainRecipeImprovement(suggestion, context);
}
