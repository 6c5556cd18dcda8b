#pragma once

#include "advisor/GuidedImprovementUndo.h"
#include "advisor/RecommendationMutationApply.h"
#include "platform/OperationStatus.h"

/** Why the shown recipe does not take an improvement suggestion. */
enum class ShownImprovementRefusal {
    /** It takes it (or, for a preview, the change is planned). */
    None,
    /** An inspected or locked version is shown, or none: the change is not offered, nothing is said. */
    ReadOnly,
    /** The suggestion does not fit the shown recipe. */
    NotApplicable,
    /** The recipe changed since the analysis the suggestion was made from. */
    Stale,
};

/** What a preview of a suggestion on the shown recipe found (`RecipeImprovements::previewShownImprovement`). */
struct ShownImprovementPreview
{
    ShownImprovementRefusal refusal = ShownImprovementRefusal::ReadOnly;
    /** The planned change; ready exactly when `refusal` is None. */
    RecommendationMutationPlan plan;
};

/** What applying a suggestion to the active version did (`RecipeImprovements::applyShownImprovement`). */
struct ShownImprovementApply
{
    ShownImprovementRefusal refusal = ShownImprovementRefusal::ReadOnly;
    /** With no refusal: whether the lines were stored (a refused edit says why). */
    OperationStatus stored;
};

/** What Undo on the applied-improvement banner did (`RecipeImprovements::undoShownImprovement`). */
struct ShownImprovementUndo
{
    /** Inactive: nothing to do; NotEditable and Stale: the record is to be dropped; Restore: `restored` says how it went. */
    GuidedImprovementUndoCheck check = GuidedImprovementUndoCheck::Inactive;
    OperationStatus restored;
};
