#include "workbench/recipes/RecipeWorkbench.h"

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
