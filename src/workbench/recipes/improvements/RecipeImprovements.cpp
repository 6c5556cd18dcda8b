/*
 * Takes an improvement suggestion from the current analysis through preview, apply and undo on the
 * shown recipe. Preview and apply both compare the content key that analysis was made for with the
 * key of the recipe at hand, so advice for other content is refused. A successful apply stores the
 * lines, ends the running advice jobs, keeps the undo record and only then announces the change.
 * Undo checks that record against the active version and the shown recipe before any lines go
 * back. Selection, analysis and record are read from the workbench on each call.
 */
#include "workbench/recipes/improvements/RecipeImprovements.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <optional>
#include <utility>

namespace {

// Meant for a status that has already failed: whatever is not stale comes out as not applicable,
// and a success status would too.
ShownImprovementRefusal refusalOf(MutationApplyStatus status)
{
    return status == MutationApplyStatus::StaleRecommendation ? ShownImprovementRefusal::Stale
                                                              : ShownImprovementRefusal::NotApplicable;
}

/**
 * Another set of amounts from one click: the whole display at once, the shown analysis
 * dropped for `reason`; nothing is left to schedule.
 */
RecipeEditRefresh changedLines(const QString &reason)
{
    RecipeEditRefresh refresh;
    refresh.now = RecipeEditRefresh::Now::Everything;
    refresh.reason = reason;
    return refresh;
}

} // namespace

ShownImprovementPreview RecipeImprovements::previewShownImprovement(const RecipeImprovementItem &suggestion) const
{
    // The read-only exit hands this back untouched, so the default refusal of the struct has to
    // stay the read-only one.
    ShownImprovementPreview preview;
    const RecipeWorkspaceSelection &picked = m_workbench.selection();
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
    // `ready` alone decides whether the plan is offered; the plan's status is consulted just to
    // name the refusal. The plan is returned in both cases.
    preview.refusal = preview.plan.ready ? ShownImprovementRefusal::None : refusalOf(preview.plan.planStatus);
    return preview;
}

ShownImprovementApply RecipeImprovements::applyShownImprovement(const RecipeImprovementItem &suggestion)
{
    ShownImprovementApply outcome;
    RecipeWorkspaceSelection &picked = m_workbench.selection();
    if (picked.inspectingHistoricalVersion() || !picked.activeVersion())
        return outcome;
    // Moves the selection to the active version before the recipe is read, so the content that is
    // keyed, changed and stored is that of one version.
    if (picked.family())
        picked.selectActiveVersion();
    const Recipe *shown = std::as_const(picked).recipe();
    // Asked after the selection has moved, so the answer is about the version that will be
    // written, not the one shown before.
    if (!shown || picked.editingBlocked())
        return outcome;
    const Recipe before = *shown;
    // The advice belongs to the analysed content; a recipe edited since then makes the suggestion stale.
    const RecommendationMutationApplyResult result = applyImprovement(suggestion, before);
    // Up to here the change exists only in `result`; a refusal leaves the stored lines as they
    // were.
    if (!result.applied) {
        outcome.refusal = refusalOf(result.status);
        return outcome;
    }
    // No refusal means the suggestion fitted the recipe, not that it was saved. A failed store
    // shows only in `stored`, so a caller has to look at both.
    outcome.refusal = ShownImprovementRefusal::None;
    outcome.stored = storeImprovement(result, suggestion.title);
    return outcome;
}

bool RecipeImprovements::followShownImprovement()
{
    // Without a record there is nothing to compare, so the shown recipe is not even keyed.
    if (!m_workbench.editor().improvementUndo().active)
        return false;
    return dropStaleImprovement(std::as_const(m_workbench.selection()).recipe());
}

ShownImprovementUndo RecipeImprovements::undoShownImprovement()
{
    ShownImprovementUndo outcome;
    if (!m_workbench.editor().improvementUndo().active)
        return outcome;
    const RecipeWorkspaceSelection &picked = m_workbench.selection();
    const RecipeVersion *active = picked.activeVersion();
    const GuidedImprovementUndoCheck check =
        checkImprovementUndo(active, picked.inspectingHistoricalVersion(), picked.recipe());
    // Without an active version nothing can be restored into, whatever the record says.
    if (check == GuidedImprovementUndoCheck::Restore && !active)
        return outcome;
    // Set before the restore and whatever the check says, so the caller can also tell why nothing
    // was restored.
    outcome.check = check;
    if (check == GuidedImprovementUndoCheck::Restore)
        outcome.restored = restoreBeforeImprovement();
    return outcome;
}

RecommendationMutationPlan RecipeImprovements::planImprovement(const RecipeImprovementItem &suggestion,
                                                            const Recipe &recipe) const
{
    // Tells a real baseline of 0.0 from a missing one: a binding score of 0 arrives as 0.0 with
    // `found` true, no analysis as 0.0 with `found` false.
    bool found = false;
    const double baseline = metricValueForSuggestion(suggestion, &found);
    // The first key names the content that was analysed, the second the recipe as it is now; a
    // recipe edited in between gives two different keys.
    return planRecommendationMutation(suggestion, recipe, m_workbench.currentAnalysisKey(), m_workbench.analysisCacheKey(recipe), baseline,
                                      found);
}

RecommendationMutationApplyResult RecipeImprovements::applyImprovement(const RecipeImprovementItem &suggestion,
                                                                    const Recipe &recipe) const
{
    return applyRecommendationMutation(suggestion, recipe, m_workbench.currentAnalysisKey(), m_workbench.analysisCacheKey(recipe), true);
}

OperationStatus RecipeImprovements::storeImprovement(const RecommendationMutationApplyResult &result,
                                                  const QString &title)
{
    // The lines go in first. When that is refused, the advice jobs keep running and an earlier
    // undo record is not replaced, since both still belong to the lines that stand.
    const OperationStatus stored = m_workbench.stamps().applyLines(result.after.items);
    if (!stored.ok)
        return stored;
    // Advice computed for the recipe before the change must not land on it.
    m_workbench.cancelBindingAdviceJob();
    m_workbench.cancelSolHardAdviceJob();
    // A copy of its own: the selection's kept recipes belong to the views that asked for them.
    Recipe after;
    // Filled after the lines are stored, so the key recorded below is that of the improved recipe.
    // Taken any earlier, it would name the content before the change, and the next comparison
    // would not recognise the improved recipe.
    const bool shown = m_workbench.selection().fillRecipe(after, "shownRecipe");
    m_workbench.editor().recordImprovement(
        GuidedImprovementUndo::fromApplyResult(result, title, shown ? m_workbench.analysisCacheKey(after) : QString()));
    // Announced with its record kept, so the banner drawn with the change offers the undo.
    return m_workbench.applied(stored, changedLines(QStringLiteral("guided_improvement_apply")),
                                RecipeVersionField::Lines);
}

OperationStatus RecipeImprovements::restoreBeforeImprovement()
{
    const OperationStatus restored = m_workbench.stamps().undoImprovement();
    // The running advice still matches the lines when the restore fails, so the jobs are ended
    // only past this point.
    if (!restored.ok)
        return restored;
    m_workbench.cancelBindingAdviceJob();
    m_workbench.cancelSolHardAdviceJob();
    return m_workbench.applied(restored, changedLines(QStringLiteral("guided_improvement_undo")),
                                RecipeVersionField::Lines);
}

OptimizerDecisionExplanationReport RecipeImprovements::explainImprovement(const RecipeImprovementItem &suggestion,
                                                                       const Recipe &recipe,
                                                                       const RecipeCompositionInsight &insight,
                                                                       quint64 revision) const
{
    DecisionExplanationContext context;
    // Recipe and insight are lent by address, so both must stay alive and unchanged until the
    // explanation returns.
    context.recipe = &recipe;
    context.insight = &insight;
    context.settings = m_workbench.settings();
    context.catalog = m_workbench.catalog();
    context.options.eggLiquidMl = m_workbench.settings().effectiveEggLiquidMl();
    context.options.catalog = m_workbench.catalog();
    context.options.language = m_workbench.displayLanguage();
    context.generation = qint64(revision);
    return OptimizerDecisionExplanation::explainRecipeImprovement(suggestion, context);
}

bool RecipeImprovements::dropStaleImprovement(const Recipe *current)
{
    // A missing recipe is compared as an empty key, so the editor needs no case of its own for it.
    return m_workbench.editor().dropStaleImprovement(current ? m_workbench.analysisCacheKey(*current) : QString());
}

GuidedImprovementUndoCheck RecipeImprovements::checkImprovementUndo(const RecipeVersion *activeVersion,
                                                                 bool inspectingHistorical,
                                                                 const Recipe *current) const
{
    return m_workbench.editor().improvementUndo().checkUndo(activeVersion, inspectingHistorical,
                                                current ? m_workbench.analysisCacheKey(*current) : QString());
}

// The name is matched by substring in a fixed order and the first hit wins, so a target naming
// both binding and hardness reads the binding score. For example " Structure " is trimmed and
// lowered to "structure", and a structure score of 72 comes back as 0.72.
double RecipeImprovements::metricValueForSuggestion(const RecipeImprovementItem &suggestion, bool *found) const
{
    // Cleared first, so both early returns below report a miss without setting it again. The
    // pointer may be null when the caller does not need to know.
    if (found)
        *found = false;
    const RecipeCompositionInsight *insight = m_workbench.currentAnalysis();
    if (!insight)
        return 0.0;
    const QString metric = suggestion.targetMetric.trimmed().toLower();
    std::optional<double> value;
    if (metric.contains(QLatin1String("binding")))
        value = insight->bindingScore;
    else if (metric.contains(QLatin1String("hardness")))
        value = insight->hardnessScore;
    else if (metric.contains(QLatin1String("solubility")))
        value = insight->solubilityScore;
    else if (metric.contains(QLatin1String("leakage")))
        value = insight->leakageScore;
    else if (metric.contains(QLatin1String("structure")))
        // Structure runs 0..100; the suggestion's predicted change is on the 0..1 scale of the others.
        value = insight->structureScore / 100.0;
    // Tests whether a metric matched, not whether the score is zero: a matched score of 0.0 goes
    // on and is reported as found.
    if (!value)
        return 0.0;
    if (found)
        *found = true;
    return *value;
}
