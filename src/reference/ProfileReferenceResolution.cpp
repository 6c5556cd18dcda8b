/*
 * Checks the target snapshot stored with a profile selection and decides how the selection's
 * reference to a profile stands. The reader turns metadata entries into targets and skips bad
 * ones; the inspection runs it, adds checks on schema, owner, property ids and bounds, and gathers
 * all findings instead of stopping at the first, except when the snapshot is absent. Resolving a
 * reference is a separate path that asks the selection itself whether its snapshot is usable and
 * returns one state.
 */
#include "ProfileReferenceResolution.h"

#include "core/ReferenceProfileJson.h"
#include "core/TargetSnapshotEntries.h"

#include <QJsonObject>
#include <QSet>
#include <QVariantList>

#include <cmath>

namespace {

const QString kTargetSnapshot = QStringLiteral("targetSnapshot");

// An empty propertyId marks an issue that is not tied to a property found in the targets.
void addIssue(TargetSnapshotInspection &inspection, const QString &code, const QString &propertyId,
              const QString &message)
{
    inspection.issues.append(TargetSnapshotIssue{code, propertyId, message});
}

// An unset bound is acceptable; what is caught is a bound that is present but NaN or infinite.
bool isSetAndNotFinite(const std::optional<double> &value)
{
    return value && !std::isfinite(*value);
}

} // namespace

// A bad entry is skipped and the rest are still read, so the result can be shorter than the stored
// list. The errors pointer may be null when the caller wants just the targets.
QList<ReferenceTargetProperty> readTargetSnapshotJson(const QVariantMap &metadata, QStringList *errors)
{
    QList<ReferenceTargetProperty> targets;
    const QVariantList entries = targetSnapshotEntries(metadata);
    QSet<QString> seen;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        // An entry that is not a map also converts to an empty one, so both cases give the same
        // code.
        if (map.isEmpty()) {
            if (errors)
                errors->append(QStringLiteral("empty_snapshot_entry"));
            continue;
        }
        const ReferenceTargetRead read = readReferenceTargetJson(QJsonObject::fromVariantMap(map));
        if (!read.status) {
            if (errors)
                errors->append(read.status.code);
            continue;
        }
        const ReferenceTargetProperty &target = read.target;
        // The first entry for a property wins. With two entries for one id, the first stays in the
        // list and the second leaves a "duplicate:" code followed by that id.
        if (seen.contains(target.propertyId)) {
            if (errors)
                errors->append(QStringLiteral("duplicate:") + target.propertyId);
            continue;
        }
        seen.insert(target.propertyId);
        targets.append(target);
    }
    return targets;
}

// Checks can clear the usable flag but none sets it again, so one failure is final while later
// checks still add their findings.
TargetSnapshotInspection inspectTargetSnapshot(const QVariantMap &metadata, const QString &selectionProfileId)
{
    TargetSnapshotInspection inspection;
    // Tests for the key alone. A snapshot that is present but has no entries passes here and is
    // reported as a warning at the end.
    if (!metadata.contains(kTargetSnapshot)) {
        inspection.usable = false;
        inspection.errors << QStringLiteral("missing_target_snapshot");
        return inspection;
    }

    const auto schema = metadata.constFind(QStringLiteral("schemaVersion"));
    // A missing version is accepted. A value that does not convert to a number reads as 0 and is
    // rejected like any other version.
    if (schema != metadata.constEnd() && schema->toInt() != 1) {
        inspection.usable = false;
        inspection.errors << QStringLiteral("unsupported_schema");
        addIssue(inspection, QStringLiteral("unsupported_schema"), QString(),
                 QStringLiteral("Unsupported snapshot schema version"));
    }

    const QString ownId = selectionProfileId.trimmed();
    const auto snapshotId = metadata.constFind(QStringLiteral("snapshotProfileId"));
    // Compared when both ids are known; a blank on either side is not a mismatch. Blanks around
    // the ids are ignored, but case counts.
    if (!ownId.isEmpty() && snapshotId != metadata.constEnd()) {
        const QString stored = snapshotId->toString().trimmed();
        if (!stored.isEmpty() && stored != ownId) {
            inspection.usable = false;
            inspection.errors << QStringLiteral("snapshot_profile_id_mismatch");
            addIssue(inspection, QStringLiteral("snapshot_profile_id_mismatch"), QString(),
                     QStringLiteral("Snapshot profile ID differs from selection"));
        }
    }

    QStringList readerCodes;
    inspection.targets = readTargetSnapshotJson(metadata, &readerCodes);
    // Reader codes go to the warnings, even the two that make the snapshot unusable. A repeated
    // property thus gives usable false with no entry in errors, so callers have to read the flag
    // and not infer it from an empty error list.
    for (const QString &code : std::as_const(readerCodes)) {
        inspection.warnings << code;
        addIssue(inspection, code, QString(), code);
        // A repeated or unnamed target means the snapshot no longer says which bound
        // belongs to which property.
        if (code.startsWith(QLatin1String("duplicate:")) || code == QLatin1String("invalid_property_id"))
            inspection.usable = false;
    }

    for (const ReferenceTargetProperty &target : std::as_const(inspection.targets)) {
        const QString &id = target.propertyId;
        if (!isSupportedReferencePropertyId(id)) {
            inspection.usable = false;
            inspection.errors << QStringLiteral("unsupported_property:") + id;
            addIssue(inspection, QStringLiteral("unsupported_property"), id, QStringLiteral("Unsupported property ID"));
        }
        // The pointers refer to the current target and are used within this pass of the loop. Each
        // bad bound is reported by itself, for example "non_finite_min:" followed by the property
        // id.
        const std::pair<const std::optional<double> *, const char *> bounds[] = {
            {&target.min, "non_finite_min"},
            {&target.max, "non_finite_max"},
            {&target.preferred, "non_finite_preferred"},
        };
        for (const auto &[value, code] : bounds) {
            if (!isSetAndNotFinite(*value))
                continue;
            inspection.usable = false;
            inspection.errors << QLatin1String(code) + QLatin1Char(':') + id;
            addIssue(inspection, QLatin1String(code), id, QStringLiteral("Non-finite numeric value"));
        }
    }

    // Also reached when the reader rejected all entries, since its codes are warnings. The warning
    // leaves the usable flag as it is.
    if (inspection.targets.isEmpty() && inspection.errors.isEmpty())
        inspection.warnings << QStringLiteral("empty_target_snapshot");
    return inspection;
}

// The order of the tests is the priority of the states: a faulty id is reported before a missing
// profile, and a missing profile before archiving or a changed fingerprint.
ProfileReferenceState resolveProfileReference(const ReferenceProfileSelection &selection,
                                              const ReferenceProfile *profile)
{
    if (selection.profileId.trimmed().isEmpty())
        return ProfileReferenceState::UnsupportedLegacyReference;
    // The rule sees the id as stored: blanks around it are a fault of the reference.
    if (!isValidReferenceProfileId(selection.profileId))
        return ProfileReferenceState::InvalidCanonicalId;
    const bool usableSnapshot = selection.hasUsableTargetSnapshot();
    if (!profile)
        return usableSnapshot ? ProfileReferenceState::MissingWithUsableSnapshot
                              : ProfileReferenceState::MissingWithoutSnapshot;
    // Comes before the fingerprint test, so an archived profile whose content has also changed is
    // reported as archived.
    if (profile->archived)
        return ProfileReferenceState::ResolvedArchived;
    // A selection without a stored fingerprint has nothing to compare and counts as resolved. The
    // empty test comes first, which also spares computing the profile's fingerprint.
    if (selection.selectedProfileFingerprint.isEmpty()
        || referenceProfileFingerprint(*profile) == selection.selectedProfileFingerprint)
        return ProfileReferenceState::ResolvedActive;
    return usableSnapshot ? ProfileReferenceState::FingerprintMismatchWithSnapshot
                          : ProfileReferenceState::FingerprintMismatchWithoutSnapshot;
}

QString profileReferenceStateName(ProfileReferenceState state)
{
    switch (state) {
    case ProfileReferenceState::ResolvedActive:
        return QStringLiteral("ResolvedActive");
    case ProfileReferenceState::ResolvedArchived:
        return QStringLiteral("ResolvedArchived");
    case ProfileReferenceState::MissingWithUsableSnapshot:
        return QStringLiteral("MissingWithUsableSnapshot");
    // Shares the final return with values outside the enum, so an unknown state reads as
    // MissingWithoutSnapshot.
    case ProfileReferenceState::MissingWithoutSnapshot:
        break;
    case ProfileReferenceState::FingerprintMismatchWithSnapshot:
        return QStringLiteral("FingerprintMismatchWithSnapshot");
    case ProfileReferenceState::FingerprintMismatchWithoutSnapshot:
        return QStringLiteral("FingerprintMismatchWithoutSnapshot");
    case ProfileReferenceState::InvalidCanonicalId:
        return QStringLiteral("InvalidCanonicalId");
    case ProfileReferenceState::UnsupportedLegacyReference:
        return QStringLiteral("UnsupportedLegacyReference");
    }
    return QStringLiteral("MissingWithoutSnapshot");
}
