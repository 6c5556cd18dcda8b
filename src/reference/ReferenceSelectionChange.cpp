/*
 * Decides whether a stored profile selection may be brought up to date with its profile or moved
 * to another one, and builds the changed selection. Each change first runs its eligibility check;
 * a refusal returns only a reason name, while a success returns a new selection, a diff against
 * the old one and a new history entry. The selections passed in are not modified, so the caller
 * has to store the returned one. The history lives in the selection's metadata and is the one part
 * of the old metadata that moves along to a different profile. A separate preview reports the
 * state of an imported selection without changing it.
 */
#include "ReferenceSelectionChange.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QVariantList>
#include <QVariantMap>

namespace {

// The most history entries one selection keeps; older ones are dropped first.
constexpr int kHistoryLimit = 20;
// Appending and reassigning must use the same key, otherwise a reassigned selection would lose its
// earlier history.
const QString kHistoryKey = QStringLiteral("referenceProfileChangeHistory");

// UTC in ISO form with whole seconds and a trailing "Z". The time comes from the shared Clock, so
// each call may give a later second.
QString nowText()
{
    return Clock::instance().currentUtc().toUTC().toString(Qt::ISODate);
}

QString translated(const char *text)
{
    return QCoreApplication::translate("ReferenceProfileUpdate", text);
}

// Either sign is enough: the caller's flag, or an owner kind that stands for a frozen state.
bool isHistoricalOwner(ReferenceOwnerKind owner, bool historical)
{
    return historical || owner == ReferenceOwnerKind::FrozenRecipeVersion
        || owner == ReferenceOwnerKind::HistoricalSnapshot;
}

// Detects a number cast to the enum from outside its range. It relies on Unknown having the
// highest value, so a new kind must be placed before it. Unknown itself passes and has to be
// tested separately.
bool isKnownOwner(ReferenceOwnerKind owner)
{
    const int value = static_cast<int>(owner);
    return value >= 0 && value <= static_cast<int>(ReferenceOwnerKind::Unknown);
}

// One outcome of a check, in the form for programs and in the form for people.
struct EligibilityEntry
{
    // Never translated; it is used as the block reason and in diagnostics.
    const char *name;
    // English source text, translated only when it is asked for.
    const char *text;
};

// The row position is the numeric value of the enumerator, so rows and AcknowledgeEligibility must
// keep the same order. A new outcome needs its row at the matching place, or later outcomes show
// the wrong text.
constexpr EligibilityEntry kAcknowledge[] = {
    {"Eligible", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Profile update can be acknowledged")},
    {"SameFingerprint",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "The copied targets already match the library profile")},
    {"ProfileIdMismatch",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Canonical profile ID mismatch \u2014 use reassignment instead")},
    {"MissingProfile", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Source profile is unavailable")},
    {"InvalidCanonicalId", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Invalid canonical profile ID")},
    {"HistoricalImmutable",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Historical or frozen selections cannot be acknowledged")},
    {"OwnerReadOnly", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "This selection is read-only")},
    {"MissingSelection", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "No reference profile is selected")},
};

// Indexed by the numeric value of ReassignEligibility, under the same rule as the table above.
constexpr EligibilityEntry kReassign[] = {
    {"Eligible", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Active selection can be reassigned")},
    {"HistoricalImmutable",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Historical or frozen selections cannot be reassigned")},
    {"OwnerReadOnly", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "This selection is read-only")},
    {"MissingCurrentSelection", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "No current selection to replace")},
    {"UnsupportedSurface", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "This surface does not support reassignment")},
    {"InvalidCurrentId", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Current profile ID is invalid")},
    {"InvalidReplacementId", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Replacement profile ID is invalid")},
    {"SameProfile",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Replacement is the same profile \u2014 use acknowledge update")},
    {"ReplacementArchived",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Replacement profile is archived \u2014 restore it first")},
    {"ReplacementUnavailable", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Replacement profile is unavailable")},
    {"ScanIncomplete", QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Reference scan is incomplete")},
    {"PersistenceUnavailable",
     QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Persistence is unavailable for this owner")},
};

// Takes the table by reference so that its length N is known. With the 8 rows of kAcknowledge, 7
// is the last valid value, while 8 or -1 gives the fallback row. The fallback itself is not
// checked and must be a valid position.
template<std::size_t N>
const EligibilityEntry &entryOf(const EligibilityEntry (&table)[N], int value, int fallback)
{
    return (value >= 0 && value < static_cast<int>(N)) ? table[value] : table[fallback];
}

const EligibilityEntry &acknowledgeEntry(AcknowledgeEligibility eligibility)
{
    return entryOf(kAcknowledge, static_cast<int>(eligibility),
                   static_cast<int>(AcknowledgeEligibility::MissingSelection));
}

const EligibilityEntry &reassignEntry(ReassignEligibility eligibility)
{
    // An outcome outside the table reads as an unsupported surface, so it can never look like
    // "Eligible".
    return entryOf(kReassign, static_cast<int>(eligibility), static_cast<int>(ReassignEligibility::UnsupportedSurface));
}

// Sets nothing but the reason, so the selection in such a result is a default one and must not be
// stored.
ReferenceSelectionChangeResult blocked(const QString &name)
{
    ReferenceSelectionChangeResult result;
    result.blockReason = name;
    return result;
}

} // namespace

QString referenceOwnerKindName(ReferenceOwnerKind kind)
{
    // These names are written into history entries as "ownerKind", so renaming one would make new
    // entries differ from stored ones.
    switch (kind) {
    case ReferenceOwnerKind::ActiveRecipe:
        return QStringLiteral("ActiveRecipe");
    case ReferenceOwnerKind::ActiveRecipeLab:
        return QStringLiteral("ActiveRecipeLab");
    case ReferenceOwnerKind::ActiveInsights:
        return QStringLiteral("ActiveInsights");
    case ReferenceOwnerKind::ActiveCompareSession:
        return QStringLiteral("ActiveCompareSession");
    case ReferenceOwnerKind::FrozenRecipeVersion:
        return QStringLiteral("FrozenRecipeVersion");
    case ReferenceOwnerKind::HistoricalSnapshot:
        return QStringLiteral("HistoricalSnapshot");
    case ReferenceOwnerKind::ImportedMutableRecipe:
        return QStringLiteral("ImportedMutableRecipe");
    case ReferenceOwnerKind::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString acknowledgeEligibilityName(AcknowledgeEligibility eligibility)
{
    return QLatin1String(acknowledgeEntry(eligibility).name);
}

QString acknowledgeEligibilityText(AcknowledgeEligibility eligibility)
{
    return translated(acknowledgeEntry(eligibility).text);
}

QString reassignEligibilityName(ReassignEligibility eligibility)
{
    return QLatin1String(reassignEntry(eligibility).name);
}

QString reassignEligibilityText(ReassignEligibility eligibility)
{
    return translated(reassignEntry(eligibility).text);
}

// The first check that fails decides the result, so the order sets which reason the user sees: a
// frozen selection whose profile is gone reports HistoricalImmutable, not MissingProfile. The
// checks on the selection and its owner need no profile and come before those that do.
AcknowledgeEligibility acknowledgeEligibility(const ReferenceProfileSelection &selection,
                                              const ReferenceProfile *profile, ReferenceOwnerKind owner,
                                              bool historical)
{
    const QString id = selection.profileId.trimmed();
    if (id.isEmpty())
        return AcknowledgeEligibility::MissingSelection;
    // Validates the id as stored, not the trimmed copy used for the comparison further down.
    if (!isValidReferenceProfileId(selection.profileId))
        return AcknowledgeEligibility::InvalidCanonicalId;
    if (isHistoricalOwner(owner, historical))
        return AcknowledgeEligibility::HistoricalImmutable;
    // An owner this program does not know cannot be trusted to store the result.
    if (owner == ReferenceOwnerKind::Unknown || !isKnownOwner(owner))
        return AcknowledgeEligibility::OwnerReadOnly;
    // Must stay ahead of the two checks below, which dereference the pointer.
    if (!profile)
        return AcknowledgeEligibility::MissingProfile;
    if (profile->profileId.trimmed() != id)
        return AcknowledgeEligibility::ProfileIdMismatch;
    // A selection without a stored fingerprint cannot be shown to match, so it stays eligible, and
    // acknowledging it records a fingerprint.
    if (!selection.selectedProfileFingerprint.isEmpty()
        && selection.selectedProfileFingerprint == referenceProfileFingerprint(*profile))
        return AcknowledgeEligibility::SameFingerprint;
    return AcknowledgeEligibility::Eligible;
}

ReferenceSelectionChangeResult acknowledgeReferenceProfileUpdate(const ReferenceProfileSelection &selection,
                                                                 const ReferenceProfile *profile,
                                                                 ReferenceOwnerKind owner, bool historical)
{
    // Checked again here, so a caller cannot skip it. Eligible also guarantees that the profile is
    // not null, which the dereferences below depend on.
    const AcknowledgeEligibility eligibility = acknowledgeEligibility(selection, profile, owner, historical);
    if (eligibility != AcknowledgeEligibility::Eligible) {
        const QString name = acknowledgeEligibilityName(eligibility);
        referenceProfileDiag(QStringLiteral("acknowledge_blocked"), name + QLatin1Char('|') + selection.profileId);
        return blocked(name);
    }

    ReferenceSelectionChangeResult result;
    // Compares the profile with the selection as it was before the update.
    result.diff = buildProfileUpdateDiff(selection, *profile);
    const QString previousFingerprint = selection.selectedProfileFingerprint;
    const QString previousModifiedAt = selection.metadata.value(QStringLiteral("profileModifiedAtUtc")).toString();

    // Starts from a copy, so fields and metadata that are not set below survive. A reassignment,
    // in contrast, starts from a fresh selection.
    ReferenceProfileSelection next = selection;
    next.profileId = profile->profileId.trimmed();
    next.status = ReferenceSelectionStatus::Active;
    next.selectedProfileVersion = QString::number(profile->version);
    // Version, fingerprint and target snapshot are renewed together so that they describe the same
    // state of the profile. With the new fingerprint stored, a second acknowledgement of the
    // unchanged profile is refused as SameFingerprint.
    next.selectedProfileFingerprint = referenceProfileFingerprint(*profile);
    next.modifiedUtc = nowText();
    writeTargetSnapshotJson(next, *profile);

    QVariantMap &meta = next.metadata;
    // Uses the stored time instead of asking the clock again, so both fields hold the same second.
    meta.insert(QStringLiteral("acknowledgedAt"), next.modifiedUtc);
    meta.insert(QStringLiteral("previousFingerprint"), previousFingerprint);
    meta.insert(QStringLiteral("newFingerprint"), next.selectedProfileFingerprint);
    // An empty previous value must not wipe the trace of an earlier acknowledgement.
    if (!previousModifiedAt.isEmpty())
        meta.insert(QStringLiteral("previousProfileModifiedAt"), previousModifiedAt);
    meta.insert(QStringLiteral("newProfileModifiedAt"), profile->modifiedAt);
    // The running value that the next acknowledgement reads as its previous one. If T1 is stored
    // and the profile has T2, this call records T1 as previous and T2 as new; a later call with T3
    // records T2 as previous.
    meta.insert(QStringLiteral("profileModifiedAtUtc"), profile->modifiedAt);

    // Comes after the new id and fingerprint are set, since the entry copies them from the updated
    // selection.
    appendReferenceProfileChangeHistory(next, QStringLiteral("Acknowledge"), selection.profileId, previousFingerprint,
                                        next.profileId, next.selectedProfileFingerprint, owner,
                                        QStringLiteral("fingerprint_changed"));
    result.applied = true;
    result.selection = next;
    referenceProfileDiag(QStringLiteral("acknowledge_completed"),
                         QStringLiteral("id=%1 changed=%2").arg(next.profileId).arg(result.diff.changedCount));
    return result;
}

// Owner checks come first, then the replacement, then the current selection. An archived
// replacement is refused here, while the acknowledge check does not look at the archived flag.
ReassignEligibility reassignEligibility(const ReferenceProfileSelection &current, const ReferenceProfile *replacement,
                                        ReferenceOwnerKind owner, bool historical)
{
    if (isHistoricalOwner(owner, historical))
        return ReassignEligibility::HistoricalImmutable;
    // Unknown lies inside the range isKnownOwner accepts, so it needs its own test. Only a number
    // outside the enum reaches OwnerReadOnly.
    if (owner == ReferenceOwnerKind::Unknown)
        return ReassignEligibility::UnsupportedSurface;
    if (!isKnownOwner(owner))
        return ReassignEligibility::OwnerReadOnly;
    if (!replacement)
        return ReassignEligibility::ReplacementUnavailable;
    if (!isValidReferenceProfileId(replacement->profileId))
        return ReassignEligibility::InvalidReplacementId;
    if (replacement->archived)
        return ReassignEligibility::ReplacementArchived;
    const QString currentId = current.profileId.trimmed();
    // Having no current profile is no obstacle, so choosing a first profile takes the same path as
    // replacing one.
    if (currentId.isEmpty())
        return ReassignEligibility::Eligible;
    // A malformed current id blocks the change only while the selection has a status other than
    // None.
    if (!isValidReferenceProfileId(current.profileId) && current.status != ReferenceSelectionStatus::None)
        return ReassignEligibility::InvalidCurrentId;
    // Moving to the same profile would be an update, which is the task of the acknowledge
    // functions. Blanks around either id do not make them different.
    if (replacement->profileId.trimmed() == currentId)
        return ReassignEligibility::SameProfile;
    return ReassignEligibility::Eligible;
}

ReferenceSelectionChangeResult reassignReferenceProfile(const ReferenceProfileSelection &current,
                                                        const ReferenceProfile *replacement,
                                                        ReferenceOwnerKind owner, bool historical,
                                                        const QString &reason)
{
    const ReassignEligibility eligibility = reassignEligibility(current, replacement, owner, historical);
    if (eligibility != ReassignEligibility::Eligible) {
        const QString name = reassignEligibilityName(eligibility);
        // The replacement may be null at this point, in which case the diagnostic carries an empty
        // id.
        referenceProfileDiag(QStringLiteral("reassign_blocked"),
                             name + QLatin1Char('|') + (replacement ? replacement->profileId : QString()));
        return blocked(name);
    }

    ReferenceSelectionChangeResult result;
    result.diff = buildProfileUpdateDiff(current, *replacement);
    // Kept exactly as stored, without trimming, and empty when nothing was selected before.
    const QString previousId = current.profileId;
    const QString previousFingerprint = current.selectedProfileFingerprint;

    ReferenceProfileSelection next =
        makeReferenceProfileSelection(*replacement, ReferenceSelectionSource::UserSelected);
    // The fresh selection is marked as chosen by the user. Either an imported current selection or
    // an imported recipe as owner turns that back to Imported, so the origin is not lost with the
    // change.
    if (current.source == ReferenceSelectionSource::Imported || owner == ReferenceOwnerKind::ImportedMutableRecipe)
        next.source = ReferenceSelectionSource::Imported;
    next.metadata.insert(QStringLiteral("previousProfileId"), previousId);
    next.metadata.insert(QStringLiteral("previousFingerprint"), previousFingerprint);
    next.metadata.insert(QStringLiteral("reassignedAt"), next.modifiedUtc);
    // Only the history travels to the new profile; the old snapshot and traces belong to the old one.
    const auto history = current.metadata.constFind(kHistoryKey);
    if (history != current.metadata.constEnd())
        next.metadata.insert(kHistoryKey, *history);

    // Must follow the copying of the old history: the new entry is added to that list, and copying
    // afterwards would overwrite it.
    appendReferenceProfileChangeHistory(next, QStringLiteral("Reassign"), previousId, previousFingerprint,
                                        next.profileId, next.selectedProfileFingerprint, owner, reason);
    result.applied = true;
    result.selection = next;
    referenceProfileDiag(QStringLiteral("reassign_completed"), QStringLiteral("from=%1 to=%2 changed=%3")
                                                                   .arg(previousId, next.profileId)
                                                                   .arg(result.diff.changedCount));
    return result;
}

void appendReferenceProfileChangeHistory(ReferenceProfileSelection &selection, const QString &operation,
                                         const QString &previousProfileId, const QString &previousFingerprint,
                                         const QString &newProfileId, const QString &newFingerprint,
                                         ReferenceOwnerKind owner, const QString &reason)
{
    // A missing key gives an empty list, so the first change needs no special case.
    QVariantList history = selection.metadata.value(kHistoryKey).toList();
    QVariantMap entry;
    entry.insert(QStringLiteral("operation"), operation);
    entry.insert(QStringLiteral("changedAt"), nowText());
    entry.insert(QStringLiteral("previousProfileId"), previousProfileId);
    entry.insert(QStringLiteral("previousFingerprint"), previousFingerprint);
    entry.insert(QStringLiteral("newProfileId"), newProfileId);
    entry.insert(QStringLiteral("newFingerprint"), newFingerprint);
    entry.insert(QStringLiteral("ownerKind"), referenceOwnerKindName(owner));
    // Without a reason the key is left out, so a reader of the history must not expect it in every
    // entry.
    if (!reason.isEmpty())
        entry.insert(QStringLiteral("reason"), reason);
    history.append(entry);
    // The new entry is already in the list, so 20 stored entries become 21 and the oldest goes.
    // The loop also shortens a longer stored list: 25 entries become 26, and six are removed.
    while (history.size() > kHistoryLimit)
        history.removeFirst();
    // The list above is a copy, so the change takes effect only when it is written back.
    selection.metadata.insert(kHistoryKey, history);
}

// Describes a selection together with the profile found for it, which may be null. An empty or
// invalid id ends the preview early with an issue, before the snapshot is looked at, so the
// remaining fields keep their defaults.
ImportedProfileReferencePreview previewImportedProfileReference(const ReferenceProfileSelection &selection,
                                                                const ReferenceProfile *profile)
{
    ImportedProfileReferencePreview preview;
    if (selection.profileId.trimmed().isEmpty()) {
        preview.state = ProfileReferenceState::UnsupportedLegacyReference;
        preview.issues << QStringLiteral("empty_profile_id");
        return preview;
    }
    if (!isValidReferenceProfileId(selection.profileId)) {
        preview.invalidProfileId = true;
        preview.state = ProfileReferenceState::InvalidCanonicalId;
        preview.issues << QStringLiteral("invalid_canonical_id");
        return preview;
    }

    preview.inspection = inspectTargetSnapshot(selection.metadata, selection.profileId);
    preview.hasUsableSnapshot = selection.hasUsableTargetSnapshot();
    // Separates a damaged snapshot from a missing one: the key has to be there and the inspection
    // has to find it unusable. Without the key this stays false.
    preview.snapshotMalformed =
        selection.metadata.contains(QStringLiteral("targetSnapshot")) && !preview.inspection.usable;
    // Also called without a profile, so the state is resolved for a missing one too.
    preview.state = resolveProfileReference(selection, profile);
    if (profile) {
        preview.profileArchived = profile->archived;
        // Needs a fingerprint on the selection to compare with. Without one, or without a profile,
        // no mismatch is reported.
        preview.fingerprintMismatch = !selection.selectedProfileFingerprint.isEmpty()
            && selection.selectedProfileFingerprint != referenceProfileFingerprint(*profile);
    }
    referenceProfileDiag(QStringLiteral("import_preview"), QStringLiteral("id=%1 state=%2 snap=%3")
                                                               .arg(selection.profileId,
                                                                    profileReferenceStateName(preview.state))
                                                               .arg(preview.hasUsableSnapshot ? 1 : 0));
    return preview;
}
