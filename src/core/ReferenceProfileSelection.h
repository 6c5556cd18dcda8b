#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// Only referred to here; the widely included recipe records need not pull in profiles.
struct ReferenceProfile;

/** State of a recipe's reference-profile choice. */
enum class ReferenceSelectionStatus : int {
    None = 0,
    Active = 1,
    MissingProfile = 2,
    ProfileUpdated = 3,
    Legacy = 4,
};

/** How a recipe's reference-profile choice came about. */
enum class ReferenceSelectionSource : int {
    UserSelected = 0,
    SuggestedAccepted = 1,
    Imported = 2,
    DefaultWorkspace = 3,
    LegacyEnvironment = 4,
};

/** Stored word of a status: "none", "active", "missing_profile", "profile_updated", "legacy"; unknown gives "none". */
QString referenceSelectionStatusName(ReferenceSelectionStatus status);
/**
 * The status stored as `text` (trimmed, any letter case). Anything else, "none" and
 * the empty text included, gives None; `*ok` then says whether the word was known.
 */
ReferenceSelectionStatus parseReferenceSelectionStatus(const QString &text, bool *ok = nullptr);

/**
 * Stored word of a source: "user_selected", "suggested_accepted", "imported",
 * "default_workspace", "legacy_environment"; unknown gives "user_selected".
 */
QString referenceSelectionSourceName(ReferenceSelectionSource source);
/** The source stored as `text` (trimmed, any letter case); anything else gives UserSelected. */
ReferenceSelectionSource parseReferenceSelectionSource(const QString &text, bool *ok = nullptr);

/**
 * A recipe's choice of reference profile: which profile, how it was chosen, and the
 * version and content fingerprint it was chosen against. A default selection means
 * that nothing is selected.
 */
struct ReferenceProfileSelection
{
    /** Kept trimmed by every writer. */
    QString profileId;
    ReferenceSelectionStatus status = ReferenceSelectionStatus::None;
    ReferenceSelectionSource source = ReferenceSelectionSource::UserSelected;
    /** The profile's version as decimal text; empty when unknown. */
    QString selectedProfileVersion;
    /** 40 lower-case hex digits; empty for selections stored before fingerprints existed. */
    QString selectedProfileFingerprint;
    /** ISO-8601 UTC with seconds and "Z"; empty when unknown. */
    QString selectedUtc;
    QString modifiedUtc;
    /**
     * The frozen target snapshot, acknowledgement traces and change history; keys
     * this program does not know are carried and written back unchanged.
     */
    QVariantMap metadata;

    /**
     * True when nothing is selected: the trimmed profile id is empty and the
     * status is None. Such a selection is not written to files.
     */
    bool isEmpty() const;

    /**
     * True when a profile is chosen: the trimmed profile id is not empty and the
     * status is not None. Pure; any thread.
     */
    bool hasSelection() const;

    /**
     * How this selection stands against `profile`, the library's profile under the
     * selection's id (null when the library has none): None without a selection,
     * MissingProfile without a profile, Legacy without a stored fingerprint, Active
     * when the stored fingerprint equals the profile's exactly, else ProfileUpdated.
     */
    ReferenceSelectionStatus fingerprintState(const ReferenceProfile *profile) const;

    /** `hasUsableTargetSnapshot` of this selection's own metadata. */
    bool hasUsableTargetSnapshot() const;
};

Q_DECLARE_METATYPE(ReferenceProfileSelection)

/**
 * The content fingerprint of `profile`: SHA-1 (40 lower-case hex digits) of the UTF-8
 * canonical text, which holds the id, version, category and each target's id,
 * importance, mode, unit, tolerance and bounds (six decimals), joined by U+001F.
 * Names, notes, tags, provenance, dates and metadata do not enter it.
 */
QString referenceProfileFingerprint(const ReferenceProfile &profile);

/** The canonical text the fingerprint is taken of; exposed for diagnostics and tests. */
QString referenceProfileCanonicalText(const ReferenceProfile &profile);

/**
 * A new active selection of `profile` made now (one UTC time for both stamps), with
 * its version, fingerprint and target snapshot.
 */
ReferenceProfileSelection makeReferenceProfileSelection(const ReferenceProfile &profile,
                                                        ReferenceSelectionSource source);

/**
 * Writes the target snapshot of `profile` into `selection.metadata`: "targetSnapshot"
 * (one target object per target, in order), "targetSnapshotDisplayName",
 * "schemaVersion" 1 and "snapshotProfileId" (trimmed). Other keys stay as they are.
 */
void writeTargetSnapshotJson(ReferenceProfileSelection &selection, const ReferenceProfile &profile);

/**
 * True when `metadata` has "targetSnapshot" holding, or converting to, a list with at
 * least one element. The elements are not examined; pure, any thread.
 */
bool hasUsableTargetSnapshot(const QVariantMap &metadata);

/**
 * The selection stored in `object`. Never fails: mistyped values read as empty texts,
 * a "metadata" that is not an object is ignored, and a selection with an id but
 * status None becomes Legacy.
 */
ReferenceProfileSelection readReferenceProfileSelectionJson(const QJsonObject &object);

/**
 * The stored object of `selection`: {} when nothing is selected, otherwise
 * "profileId" (trimmed), "status" and "source" always, the four texts only when not
 * empty and "metadata" only when it has entries.
 */
QJsonObject writeReferenceProfileSelectionJson(const ReferenceProfileSelection &selection);
