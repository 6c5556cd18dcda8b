/*
 * Keeps one applied improvement undoable by snapshotting the earlier recipe and tying it to the
 * content key the recipe had right after the change. fromApplyResult fills the record, dropIfStale
 * discards it once the key differs, and checkUndo decides what a press of Undo may do. That
 * decision changes nothing itself: the caller follows it with restoreInto, or clears the record
 * with the reason from clearReason.
 */
#include "advisor/GuidedImprovementUndo.h"

#include "core/DisplayNumber.h"
#include "advisor/RecommendationMutationApply.h"
#include "core/RecipeVersion.h"

#include <QCoreApplication>

// The banner and its messages are the recipes tab's texts, so they share its context.

GuidedImprovementUndo GuidedImprovementUndo::fromApplyResult(const RecommendationMutationApplyResult &result,
                                                             const QString &suggestionId, const QString &keyAfter)
{
    GuidedImprovementUndo record;
    if (!result.applied)
        return record;
    record.active = true;
    record.recipeBefore = result.before;
    record.keyAfter = keyAfter;
    record.candidateName = result.mutation.candidateName;
    record.donorName = result.mutation.donorName;
    record.candidateGrams = result.candidateGrams;
    record.donorGrams = result.donorGrams;
    record.suggestionId = suggestionId;
    return record;
}

void GuidedImprovementUndo::reset()
{
    *this = GuidedImprovementUndo();
}

bool GuidedImprovementUndo::dropIfStale(const QString &currentKey)
{
    // The empty test is needed on its own: if keyAfter were empty too, the two keys would compare
    // equal and the record would survive without a current recipe.
    if (active && (currentKey.isEmpty() || currentKey != keyAfter))
        reset();
    return active;
}

QString GuidedImprovementUndo::bannerText() const
{
    if (!active)
        return QString();
    return QCoreApplication::translate("GuidedImprovementUndo", "Improvement applied") + QStringLiteral("\n+") + displayNumber(candidateGrams, 1)
        + QStringLiteral(" g ") + candidateName + QStringLiteral("\n") + QChar(0x2212)
        + displayNumber(donorGrams, 1) + QStringLiteral(" g ") + donorName;
}

GuidedImprovementUndoCheck GuidedImprovementUndo::checkUndo(const RecipeVersion *activeVersion,
                                                            bool inspectingHistorical,
                                                            const QString &currentKey) const
{
    if (!active)
        return GuidedImprovementUndoCheck::Inactive;
    // Tested before the key, so a locked version whose recipe has also changed gives NotEditable,
    // which clears silently, and not Stale, which shows a message.
    if (!activeVersion || inspectingHistorical || activeVersion->isLocked)
        return GuidedImprovementUndoCheck::NotEditable;
    if (currentKey.isEmpty() || currentKey != keyAfter)
        return GuidedImprovementUndoCheck::Stale;
    return GuidedImprovementUndoCheck::Restore;
}

// Does not look at `active`. Call it only after checkUndo returned Restore, because an inactive
// record would overwrite the version with the empty default recipe.
void GuidedImprovementUndo::restoreInto(RecipeVersion &version) const
{
    version.items = recipeBefore.items;
    version.eggsPerKg = recipeBefore.eggsPerKg;
    version.mlPerEgg = recipeBefore.mlPerEgg;
    version.extraWaterMlPerKg = recipeBefore.extraWaterMlPerKg;
}

QString GuidedImprovementUndo::clearReason(GuidedImprovementUndoCheck check)
{
    // Without a default label, compilers that warn about unhandled enumerators can point here when
    // a check value is added.
    switch (check) {
    case GuidedImprovementUndoCheck::NotEditable:
        return QStringLiteral("undo_not_editable");
    case GuidedImprovementUndoCheck::Stale:
        return QStringLiteral("undo_stale");
    case GuidedImprovementUndoCheck::Inactive:
    case GuidedImprovementUndoCheck::Restore:
        break;
    }
    return QStringLiteral("undo");
}

QString GuidedImprovementUndo::staleTitle()
{
    return QCoreApplication::translate("GuidedImprovementUndo", "Undo");
}

QString GuidedImprovementUndo::staleMessage()
{
    return QCoreApplication::translate("GuidedImprovementUndo", "This suggestion is no longer current because the recipe has changed.\n"
                 "Re-analyze to generate an updated suggestion.");
}
