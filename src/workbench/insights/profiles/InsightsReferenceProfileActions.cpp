/*
 * Decides what follows an accepted suggestion, an update request or a picker result, without
 * opening a dialog or changing a recipe. Apart from a request to clear, each entry point first
 * looks its profile up and returns the default action, Nothing, when the set does not have it.
 * With no profile selected yet, a new selection is applied directly. Replacing one profile by
 * another goes through reassignAction(), and taking over a changed profile goes through
 * acknowledgeReferenceUpdateAction(); both end in a confirmation or in a blocked action with its
 * explanation.
 */
#include "workbench/insights/profiles/InsightsReferenceProfileActions.h"

#include "reference/ReferenceProfileSet.h"
#include "reference/ReferenceSelectionChange.h"

namespace {

// The insights view edits the workspace recipe itself, never a frozen or historical copy.
constexpr ReferenceOwnerKind kOwner = ReferenceOwnerKind::ActiveInsights;

// Leaves profileId, message and reason empty: the selection alone says what to store, and a
// default-built one clears the choice.
InsightsReferenceAction applyAction(const ReferenceProfileSelection &selection)
{
    InsightsReferenceAction action;
    action.kind = InsightsReferenceActionKind::Apply;
    action.selection = selection;
    return action;
}

// The profile id is set before the check, so a blocked action names its target too. The reason is
// filled only when the reassignment may go ahead, the message only when it may not.
InsightsReferenceAction reassignAction(const ReferenceProfileSelection &current, const ReferenceProfile &profile,
                                       const QString &reason)
{
    InsightsReferenceAction action;
    const ReassignEligibility code = reassignEligibility(current, &profile, kOwner, false);
    action.profileId = profile.profileId;
    if (code != ReassignEligibility::Eligible) {
        action.kind = InsightsReferenceActionKind::ReassignBlocked;
        action.message = reassignEligibilityText(code);
        return action;
    }
    action.kind = InsightsReferenceActionKind::ConfirmReassign;
    action.reason = reason;
    return action;
}

} // namespace

InsightsReferenceAction acceptSuggestedReferenceAction(const ReferenceProfileSelection &current,
                                                       const QString &profileId, const ReferenceProfileSet &profiles)
{
    const ReferenceProfile *profile = profiles.findProfile(profileId);
    if (!profile)
        return {};
    // Accepting the profile that is already selected is not a reassignment: it gets a fresh
    // selection marked as accepted, without a confirmation.
    if (current.profileId.isEmpty() || current.profileId == profile->profileId)
        return applyAction(makeReferenceProfileSelection(*profile, ReferenceSelectionSource::SuggestedAccepted));
    return reassignAction(current, *profile, QStringLiteral("suggestion_accepted"));
}

InsightsReferenceAction acknowledgeReferenceUpdateAction(const ReferenceProfileSelection &current,
                                                         const ReferenceProfileSet &profiles)
{
    // Looks up the profile already selected, so this path never switches the recipe to a different
    // one.
    const ReferenceProfile *profile = profiles.findProfile(current.profileId);
    if (!profile)
        return {};
    InsightsReferenceAction action;
    action.profileId = profile->profileId;
    const AcknowledgeEligibility code = acknowledgeEligibility(current, profile, kOwner, false);
    if (code != AcknowledgeEligibility::Eligible) {
        action.kind = InsightsReferenceActionKind::AcknowledgeBlocked;
        action.message = acknowledgeEligibilityText(code);
        return action;
    }
    action.kind = InsightsReferenceActionKind::ConfirmAcknowledge;
    return action;
}

InsightsReferenceAction pickedReferenceAction(const ReferenceProfileSelection &current, bool clearRequested,
                                              const QString &chosenProfileId,
                                              const QList<ReferenceProfileSuggestion> &suggestions,
                                              const ReferenceProfileSet &profiles)
{
    // Clearing wins over chosenProfileId, which is not even looked up then.
    if (clearRequested)
        return applyAction(ReferenceProfileSelection());
    const ReferenceProfile *profile = profiles.findProfile(chosenProfileId);
    if (!profile)
        return {};
    const bool sameProfile = current.profileId == profile->profileId;
    if (!current.profileId.isEmpty() && sameProfile) {
        const AcknowledgeEligibility code = acknowledgeEligibility(current, profile, kOwner, false);
        if (code == AcknowledgeEligibility::SameFingerprint)
            return {};
        // Picking a profile whose content has changed asks for the same confirmation as the
        // panel's own update request instead of applying it directly.
        if (code == AcknowledgeEligibility::Eligible)
            return acknowledgeReferenceUpdateAction(current, profiles);
        // A stored id that is not canonical: replace it by a fresh selection below.
    }
    if (current.profileId.isEmpty() || sameProfile) {
        bool suggested = false;
        // Being in the shown list is enough to count as a suggestion; with an empty list the
        // source is UserSelected.
        for (const ReferenceProfileSuggestion &suggestion : suggestions)
            suggested = suggested || suggestion.profileId == profile->profileId;
        return applyAction(makeReferenceProfileSelection(
            *profile, suggested ? ReferenceSelectionSource::SuggestedAccepted : ReferenceSelectionSource::UserSelected));
    }
    // Reached only when another profile is already selected. The reason is "user_picker" even if
    // the chosen profile was among the suggestions.
    return reassignAction(current, *profile, QStringLiteral("user_picker"));
}
