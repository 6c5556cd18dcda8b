#pragma once

// Moving a recipe's profile choice: acknowledging an update of its profile, or
// reassigning it to another profile, with the change history both keep; and the
// preview of a profile reference that arrives with an imported recipe. Nothing here
// writes files or changes the library: callers store the returned selection.

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"
#include "reference/ProfileReferenceResolution.h"
#include "reference/ProfileUpdateDiff.h"

#include <QString>
#include <QStringList>

/** The surface that owns a selection; frozen and historical owners are never changed. */
enum class ReferenceOwnerKind : int {
    ActiveRecipe = 0,
    ActiveRecipeLab = 1,
    ActiveInsights = 2,
    ActiveCompareSession = 3,
    FrozenRecipeVersion = 4,
    HistoricalSnapshot = 5,
    ImportedMutableRecipe = 6,
    Unknown = 7,
};

enum class AcknowledgeEligibility : int {
    Eligible = 0,
    SameFingerprint = 1,
    ProfileIdMismatch = 2,
    MissingProfile = 3,
    InvalidCanonicalId = 4,
    HistoricalImmutable = 5,
    OwnerReadOnly = 6,
    MissingSelection = 7,
};

/** MissingCurrentSelection, ScanIncomplete and PersistenceUnavailable are for callers; the rule never gives them. */
enum class ReassignEligibility : int {
    Eligible = 0,
    HistoricalImmutable = 1,
    OwnerReadOnly = 2,
    MissingCurrentSelection = 3,
    UnsupportedSurface = 4,
    InvalidCurrentId = 5,
    InvalidReplacementId = 6,
    SameProfile = 7,
    ReplacementArchived = 8,
    ReplacementUnavailable = 9,
    ScanIncomplete = 10,
    PersistenceUnavailable = 11,
};

/** Result of an acknowledgement or a reassignment. */
struct ReferenceSelectionChangeResult
{
    bool applied = false;
    /** The eligibility name that blocked the change; empty when applied. */
    QString blockReason;
    /** The new selection when applied; a default selection otherwise. */
    ReferenceProfileSelection selection;
    /** The differences between the old selection and the profile, when applied. */
    ProfileUpdateDiff diff;
};

/** What an imported recipe's profile reference means in this library. */
struct ImportedProfileReferencePreview
{
    ProfileReferenceState state = ProfileReferenceState::MissingWithoutSnapshot;
    bool hasUsableSnapshot = false;
    /** The profile exists, a fingerprint is stored and it differs from the profile's. */
    bool fingerprintMismatch = false;
    /** "targetSnapshot" is present but the checked reader finds it unusable. */
    bool snapshotMalformed = false;
    bool profileArchived = false;
    bool invalidProfileId = false;
    /** "empty_profile_id" or "invalid_canonical_id". */
    QStringList issues;
    TargetSnapshotInspection inspection;
};

/** "ActiveRecipe" … "ImportedMutableRecipe"; any other value "Unknown". */
QString referenceOwnerKindName(ReferenceOwnerKind kind);
/** Stable name of an eligibility, for logs and `blockReason`; unknown values "MissingSelection". */
QString acknowledgeEligibilityName(AcknowledgeEligibility eligibility);
/** Translated explanation (context "ReferenceProfileUpdate"). */
QString acknowledgeEligibilityText(AcknowledgeEligibility eligibility);
/** Stable name of an eligibility; unknown values "UnsupportedSurface". */
QString reassignEligibilityName(ReassignEligibility eligibility);
/** Translated explanation (context "ReferenceProfileUpdate"). */
QString reassignEligibilityText(ReassignEligibility eligibility);

/**
 * Whether `selection` may move to the current content of `profile` (the library
 * profile under the selection's trimmed id, or null). `historical` marks a selection
 * shown from history, whatever its owner.
 */
AcknowledgeEligibility acknowledgeEligibility(const ReferenceProfileSelection &selection,
                                              const ReferenceProfile *profile, ReferenceOwnerKind owner,
                                              bool historical);

/**
 * Moves the selection to the profile's current fingerprint, version and targets,
 * keeping its id, source, selection time and other metadata; records the previous
 * state and one "Acknowledge" history entry. Blocked: not applied, `blockReason` set.
 */
ReferenceSelectionChangeResult acknowledgeReferenceProfileUpdate(const ReferenceProfileSelection &selection,
                                                                 const ReferenceProfile *profile,
                                                                 ReferenceOwnerKind owner, bool historical);

/** Whether `current` may be replaced by a selection of `replacement` (null when unavailable). */
ReassignEligibility reassignEligibility(const ReferenceProfileSelection &current, const ReferenceProfile *replacement,
                                        ReferenceOwnerKind owner, bool historical);

/**
 * A fresh selection of `replacement` that keeps only the change history of `current`,
 * plus the previous id, fingerprint and time of the change and one "Reassign" entry
 * carrying `reason`. Source imported when `current` was imported or `owner` is
 * ImportedMutableRecipe, user_selected otherwise.
 */
ReferenceSelectionChangeResult reassignReferenceProfile(const ReferenceProfileSelection &current,
                                                        const ReferenceProfile *replacement,
                                                        ReferenceOwnerKind owner, bool historical,
                                                        const QString &reason);

/**
 * Appends one entry to `selection.metadata["referenceProfileChangeHistory"]`, stamped
 * now; only the 20 newest entries are kept. `reason` is left out when empty.
 */
void appendReferenceProfileChangeHistory(ReferenceProfileSelection &selection, const QString &operation,
                                         const QString &previousProfileId, const QString &previousFingerprint,
                                         const QString &newProfileId, const QString &newFingerprint,
                                         ReferenceOwnerKind owner, const QString &reason);

/** How an imported recipe's `selection` resolves against `profile` (null when the library has none). */
ImportedProfileReferencePreview previewImportedProfileReference(const ReferenceProfileSelection &selection,
                                                                const ReferenceProfile *profile);
