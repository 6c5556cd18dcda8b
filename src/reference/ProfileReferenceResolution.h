#pragma once

// Reading the frozen target snapshot a recipe keeps with its profile choice, and
// resolving a stored profile reference against the library.

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/**
 * How a stored profile reference stands against the library. The order matters:
 * the values below MissingWithUsableSnapshot are the resolved ones.
 */
enum class ProfileReferenceState : int {
    ResolvedActive = 0,
    ResolvedArchived = 1,
    MissingWithUsableSnapshot = 2,
    MissingWithoutSnapshot = 3,
    FingerprintMismatchWithSnapshot = 4,
    FingerprintMismatchWithoutSnapshot = 5,
    InvalidCanonicalId = 6,
    UnsupportedLegacyReference = 7,
};

/** One finding of `inspectTargetSnapshot` that carries a message. */
struct TargetSnapshotIssue
{
    QString code;
    /** Empty when the issue concerns the whole snapshot. */
    QString propertyId;
    /** Fixed English text; not translated. */
    QString message;
};

/** Result of the checked snapshot reader. */
struct TargetSnapshotInspection
{
    /** False when the snapshot must not be used as targets. */
    bool usable = true;
    /** Codes that made the snapshot unusable, in the order found. */
    QStringList errors;
    /** Codes that alone did not, plus every code of the plain reader. */
    QStringList warnings;
    QList<TargetSnapshotIssue> issues;
    /** The targets the plain reader accepted. */
    QList<ReferenceTargetProperty> targets;
};

/**
 * The targets held in `metadata["targetSnapshot"]`, in element order. Entries that
 * are empty, unreadable or repeat a property id are skipped and their codes appended
 * to `errors` ("empty_snapshot_entry", a target reader code, "duplicate:<id>");
 * a missing key or a value that is no list gives nothing and no code.
 */
QList<ReferenceTargetProperty> readTargetSnapshotJson(const QVariantMap &metadata, QStringList *errors = nullptr);

/**
 * The checked reading of a snapshot. `selectionProfileId` is the id of the selection
 * owning `metadata` (may be empty, which skips the id comparison). Never fails.
 */
TargetSnapshotInspection inspectTargetSnapshot(const QVariantMap &metadata, const QString &selectionProfileId);

/**
 * The state of `selection` against `profile`, the library profile the caller found
 * under the selection's trimmed id (null when there is none).
 */
ProfileReferenceState resolveProfileReference(const ReferenceProfileSelection &selection,
                                              const ReferenceProfile *profile);

/** "ResolvedActive" … "UnsupportedLegacyReference"; any other value "MissingWithoutSnapshot". */
QString profileReferenceStateName(ProfileReferenceState state);
