#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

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

/** Stored key of a status: "none", "active", "missing_profile", "profile_updated", "legacy". */
QString referenceSelectionStatusToString(ReferenceSelectionStatus status);
/** The status stored as `text` (trimmed); unknown texts give None and set `*ok` false. */
ReferenceSelectionStatus referenceSelectionStatusFromString(const QString &text, bool *ok = nullptr);

/**
 * Stored key of a source: "user_selected", "suggested_accepted", "imported",
 * "default_workspace", "legacy_environment".
 */
QString referenceSelectionSourceToString(ReferenceSelectionSource source);
/** The source stored as `text` (trimmed); unknown texts give UserSelected and set `*ok` false. */
ReferenceSelectionSource referenceSelectionSourceFromString(const QString &text, bool *ok = nullptr);

/** A recipe's choice of reference profile. */
struct ReferenceProfileSelection
{
    QString profileId;
    ReferenceSelectionStatus status = ReferenceSelectionStatus::None;
    ReferenceSelectionSource source = ReferenceSelectionSource::UserSelected;
    QString selectedProfileVersion;
    QString selectedProfileFingerprint;
    QString selectedUtc;
    QString modifiedUtc;
    /** Target snapshot, change history and similar, kept by the reference profiles. */
    QJsonObject metadata;

    /**
     * True when nothing is selected: the trimmed profile id is empty and the
     * status is None. An empty selection is not written to files.
     */
    bool isEmpty() const;

    /** True when a profile is chosen: the trimmed profile id is not empty and the status is not None. */
    bool hasSelection() const;
};

Q_DECLARE_METATYPE(ReferenceProfileSelection)
