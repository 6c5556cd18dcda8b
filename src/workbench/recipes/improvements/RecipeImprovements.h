#pragma once

#include "advisor/GuidedImprovementUndo.h"
#include "advisor/RecommendationMutationApply.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/improvements/ShownImprovement.h"

#include <QString>

class RecipeWorkbench;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeImprovementItem;
struct RecipeVersion;

/**
 * The improvement suggestions of the analysis taken into the shown recipe: their
 * plan and preview, applying one to the active version with its stamps, the one
 * undo record the editor keeps for it and what Undo may still do, and why the
 * advice proposed one. A suggestion belongs to the content the workbench's
 * current analysis was made for: a recipe edited since makes it stale. Storing
 * or restoring ends the workbench's advice jobs of the recipe before. Holds no
 * state of its own (the record is the editor's); GUI thread only.
 */
class RecipeImprovements
{
public:
    /** The improvements of `workbench` (not owned, must outlive them: the workbench holds them). */
    explicit RecipeImprovements(RecipeWorkbench &workbench) : m_workbench(workbench) {}
    RecipeImprovements(const RecipeImprovements &) = delete;
    RecipeImprovements &operator=(const RecipeImprovements &) = delete;

    /**
     * Keeps the editor's undo record only while `current` (null: no recipe) is
     * exactly the improved recipe, by its content key; returns whether it stays.
     */
    bool dropStaleImprovement(const Recipe *current);
    /** What Undo may do now for the active version and `current` (see `GuidedImprovementUndo::checkUndo`). */
    GuidedImprovementUndoCheck checkImprovementUndo(const RecipeVersion *activeVersion, bool inspectingHistorical,
                                                    const Recipe *current) const;
    /**
     * The current analysis's value of the metric `suggestion` targets
     * (matched by containment; structure scaled to 0..1, the scale of the
     * others). `found` is false, and the value 0, without a current analysis
     * or for another metric.
     */
    double metricValueForSuggestion(const RecipeImprovementItem &suggestion, bool *found) const;
    /**
     * The change `suggestion` would make to `recipe`, checked against the
     * content the current analysis was made for (a recipe edited since makes
     * it stale) and read from that analysis's value of the metric.
     */
    RecommendationMutationPlan planImprovement(const RecipeImprovementItem &suggestion, const Recipe &recipe) const;
    /**
     * `suggestion` applied to a copy of `recipe` (`after`), refused as stale
     * when `recipe` is not the content the current analysis was made for.
     */
    RecommendationMutationApplyResult applyImprovement(const RecipeImprovementItem &suggestion,
                                                       const Recipe &recipe) const;
    /**
     * Puts `result` (`applyImprovement` of the suggestion titled `title`) into the shown
     * version, stamped; then the advice jobs of the recipe before it end and the one undo
     * record is kept for the recipe after it. Refused as the lines' edit is.
     */
    OperationStatus storeImprovement(const RecommendationMutationApplyResult &result, const QString &title);
    /** The recipe from before the kept improvement back into the active version, stamped; the advice jobs end. */
    OperationStatus restoreBeforeImprovement();
    /**
     * The change `suggestion` would make to the shown recipe (`planImprovement`).
     * Refused as read-only, without a plan, while an older version is inspected or
     * the active one is locked; as not applicable without a shown recipe; as stale or
     * not applicable when the plan is not ready.
     */
    ShownImprovementPreview previewShownImprovement(const RecipeImprovementItem &suggestion) const;
    /**
     * Applies `suggestion` to the picked family's active version, which becomes the
     * shown one, and keeps the one undo record (`applyImprovement`, `storeImprovement`).
     * Refused as read-only while an older version is inspected, without an active
     * version or while it is locked; as stale or not applicable when the suggestion does
     * not go onto the recipe as it now is.
     */
    ShownImprovementApply applyShownImprovement(const RecipeImprovementItem &suggestion);
    /**
     * Keeps the undo record only while the shown recipe is exactly the improved one
     * (`dropStaleImprovement`); returns whether a record stays.
     */
    bool followShownImprovement();
    /**
     * What Undo does now for the picked family's active version and the shown recipe
     * (`checkImprovementUndo`): on Restore the recipe from before goes back
     * (`restoreBeforeImprovement`). The record stays; the caller drops it as the check says.
     */
    ShownImprovementUndo undoShownImprovement();
    /**
     * Why the advice proposed `suggestion` for `recipe` with its analysis
     * `insight` (the shown state's, of `revision`), with the catalog and the
     * settings of the workbench. Runs the simulation on the calling thread.
     */
    OptimizerDecisionExplanationReport explainImprovement(const RecipeImprovementItem &suggestion,
                                                          const Recipe &recipe,
                                                          const RecipeCompositionInsight &insight,
                                                          quint64 revision) const;

private:
    RecipeWorkbench &m_workbench;
};
