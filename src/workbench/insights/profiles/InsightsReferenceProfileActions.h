#pragma once

#include "core/ReferenceProfileSelection.h"
#include "reference/EffectiveReferenceProfile.h"

#include <QList>
#include <QString>

struct ReferenceProfileSet;
struct ReferenceProfile;

/**
 * What the insights view does after a request of its reference-profile panel. The
 * rules are decided here, without widgets; the tab opens the dialogs they name and
 * applies the selection they return.
 */
enum class InsightsReferenceActionKind : int {
    /** Nothing changes (unknown profile, already current). */
    Nothing = 0,
    /** Apply `selection` to the selected recipe. */
    Apply = 1,
    /** Warning "Reassign reference profile" with `message`. */
    ReassignBlocked = 2,
    /** Information "Acknowledge profile update" with `message`. */
    AcknowledgeBlocked = 3,
    /** Target-diff dialog in reassign mode for `profileId`; confirmed: reassign with `reason`. */
    ConfirmReassign = 4,
    /** Target-diff dialog in acknowledge mode for `profileId`. */
    ConfirmAcknowledge = 5,
};

struct InsightsReferenceAction
{
    InsightsReferenceActionKind kind = InsightsReferenceActionKind::Nothing;
    ReferenceProfileSelection selection;
    QString profileId;
    QString message;
    /** Reason recorded with a confirmed reassignment. */
    QString reason;
};

/** The panel offered `profileId` as the suggestion for a recipe whose selection is `current`. */
InsightsReferenceAction acceptSuggestedReferenceAction(const ReferenceProfileSelection &current,
                                                       const QString &profileId, const ReferenceProfileSet &profiles);

/** The panel asked to acknowledge the update of the selected profile. */
InsightsReferenceAction acknowledgeReferenceUpdateAction(const ReferenceProfileSelection &current,
                                                         const ReferenceProfileSet &profiles);

/**
 * The picker was accepted: `clearRequested` (remove the choice) or `chosenProfileId`;
 * `suggestions` are the ones the picker showed (a chosen suggestion is recorded as
 * accepted).
 */
InsightsReferenceAction pickedReferenceAction(const ReferenceProfileSelection &current, bool clearRequested,
                                              const QString &chosenProfileId,
                                              const QList<ReferenceProfileSuggestion> &suggestions,
                                              const ReferenceProfileSet &profiles);
