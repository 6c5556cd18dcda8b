/*
 * Compares two target lists property by property and classifies each pair. Both lists are first
 * indexed by property id while one shared id list collects the union; the sorted union then drives
 * one row per id, which is classified once its two sides are filled in. The entry point for
 * recipes only supplies the lists, ids and check codes, then puts the snapshot reader's codes in
 * front of the warnings. The text functions at the end turn the resulting kinds into translated
 * words.
 */
#include "ProfileUpdateDiff.h"

#include "reference/ProfileReferenceResolution.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Looks the text up at run time. Callers wrap their literals in QT_TRANSLATE_NOOP with the same
// context, since the translation tools can't extract a string from a variable.
QString translated(const char *text)
{
    return QCoreApplication::translate("ReferenceProfileUpdate", text);
}

// An explicit zero counts as known: it is a stated target, unlike Unknown. Unsupported is not
// known either.
bool isKnown(ProfileUpdateValueKind kind)
{
    return kind == ProfileUpdateValueKind::ExplicitZero || kind == ProfileUpdateValueKind::KnownValue;
}

/** Fills `table` with the targets by id and `ids` with first-seen ids; a later target wins. */
void collect(const QList<ReferenceTargetProperty> &targets, const QString &warningPrefix,
             QHash<QString, ReferenceTargetProperty> &table, QStringList &ids, QStringList &warnings)
{
    for (const ReferenceTargetProperty &target : targets) {
        // The id list is shared by the calls for the old and the new targets, so an id present in
        // both is listed once and yields a single row.
        if (!ids.contains(target.propertyId))
            ids.append(target.propertyId);
        table.insert(target.propertyId, target);
        // The warning is added per target rather than per id, so an unsupported id that occurs
        // twice in a list is reported twice.
        if (!isSupportedReferencePropertyId(target.propertyId))
            warnings.append(warningPrefix + target.propertyId);
    }
}

// Picks the first matching case, so the order of the tests is the priority: unsupported ids, then
// presence, then changes of kind, then numbers. The row's kinds and values must be set beforehand.
// The two difference fields are written only when the numeric step is reached; for example, a move
// from explicit zero to a known value returns earlier and leaves them unset.
ProfileUpdateChangeKind classify(ProfileTargetDiffRow &row, bool inOld, bool inNew)
{
    using Kind = ProfileUpdateValueKind;
    using Change = ProfileUpdateChangeKind;
    if (!isSupportedReferencePropertyId(row.propertyId))
        return Change::UnsupportedProperty;
    if (!inNew)
        return Change::TargetRemoved;
    if (!inOld)
        return Change::TargetAdded;
    if (row.oldKind == Kind::Unknown && isKnown(row.newKind))
        return Change::UnknownBecameKnown;
    if (isKnown(row.oldKind) && row.newKind == Kind::Unknown)
        return Change::KnownBecameUnknown;
    if (row.oldKind == Kind::ExplicitZero && row.newKind == Kind::KnownValue)
        return Change::ExplicitZeroBecameNonZero;
    if (row.oldKind == Kind::KnownValue && row.newKind == Kind::ExplicitZero)
        return Change::NonZeroBecameExplicitZero;
    if (row.oldValue && row.newValue) {
        const double oldValue = *row.oldValue;
        const double newValue = *row.newValue;
        row.delta = newValue - oldValue;
        // Guards the division against an old value at or near zero. From 2.0 to 2.5 the delta is
        // 0.5 and the relative change 0.25; from 0 only the delta is set.
        if (std::fabs(oldValue) > 1e-12)
            row.relativeChange = *row.delta / oldValue;
        // The tolerance is absolute up to magnitude 1 and relative above it: 1e-9 for values
        // around 0.5, but 1e-6 for values around 1000. Rounding noise therefore doesn't count as a
        // change, though the delta still records it.
        const double scale = std::max({1.0, std::fabs(oldValue), std::fabs(newValue)});
        if (std::fabs(newValue - oldValue) <= 1e-9 * scale)
            return Change::Unchanged;
        return newValue > oldValue ? Change::TargetValueIncreased : Change::TargetValueDecreased;
    }
    // Reached when at least one side has no value. Only the kinds are left to compare, for example
    // Known value against Unsupported, which gives AvailabilityChanged.
    return row.oldKind == row.newKind ? Change::Unchanged : Change::AvailabilityChanged;
}

} // namespace

ProfileUpdateDiff diffTargetLists(const QList<ReferenceTargetProperty> &oldTargets,
                                  const QList<ReferenceTargetProperty> &newTargets, const QString &oldProfileId,
                                  const QString &newProfileId, const QString &oldFingerprint,
                                  const QString &newFingerprint)
{
    ProfileUpdateDiff diff;
    diff.oldProfileId = oldProfileId;
    diff.newProfileId = newProfileId;
    diff.oldFingerprint = oldFingerprint;
    diff.newFingerprint = newFingerprint;

    QHash<QString, ReferenceTargetProperty> oldTable;
    QHash<QString, ReferenceTargetProperty> newTable;
    QStringList ids;
    // The old list goes first, so its warnings precede those of the new list.
    collect(oldTargets, QStringLiteral("unsupported_old:"), oldTable, ids, diff.warnings);
    collect(newTargets, QStringLiteral("unsupported_new:"), newTable, ids, diff.warnings);
    // QString's operator< compares UTF-16 code units, independent of the locale.
    std::sort(ids.begin(), ids.end());

    diff.rows.reserve(ids.size());
    for (const QString &id : std::as_const(ids)) {
        ProfileTargetDiffRow row;
        row.propertyId = id;
        // The iterator tells an absent target apart from a present one whose value is unknown.
        // That separates "added" and "removed" from the changes between known and unknown.
        const auto oldFound = oldTable.constFind(id);
        const auto newFound = newTable.constFind(id);
        const bool inOld = oldFound != oldTable.constEnd();
        const bool inNew = newFound != newTable.constEnd();
        // A side without the target keeps the row's defaults: kind Unknown and no value.
        if (inOld) {
            row.oldKind = oldFound->updateValueKind();
            row.oldValue = oldFound->representativeValue();
        }
        if (inNew) {
            row.newKind = newFound->updateValueKind();
            row.newValue = newFound->representativeValue();
        }
        row.change = classify(row, inOld, inNew);
        // Everything but Unchanged counts as changed, including an unsupported property that is
        // identical on both sides.
        const bool unchanged = row.change == ProfileUpdateChangeKind::Unchanged;
        (unchanged ? diff.unchangedCount : diff.changedCount) += 1;
        diff.rows.append(row);
    }
    return diff;
}

ProfileUpdateDiff buildProfileUpdateDiff(const ReferenceProfileSelection &selection, const ReferenceProfile &profile)
{
    QStringList snapshotCodes;
    const QList<ReferenceTargetProperty> oldTargets = readTargetSnapshotJson(selection.metadata, &snapshotCodes);
    // The old check code is the one stored with the selection, not computed from the snapshot
    // targets just read; the new one is computed from the profile as it is now.
    ProfileUpdateDiff diff = diffTargetLists(oldTargets, profile.targetProperties, selection.profileId,
                                             profile.profileId, selection.selectedProfileFingerprint,
                                             referenceProfileFingerprint(profile));
    diff.warnings = snapshotCodes + diff.warnings;
    return diff;
}

QString profileUpdateChangeText(ProfileUpdateChangeKind change)
{
    switch (change) {
    case ProfileUpdateChangeKind::TargetAdded:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Target added"));
    case ProfileUpdateChangeKind::TargetRemoved:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Target removed"));
    case ProfileUpdateChangeKind::TargetValueIncreased:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Target value increased"));
    case ProfileUpdateChangeKind::TargetValueDecreased:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Target value decreased"));
    case ProfileUpdateChangeKind::Unchanged:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Unchanged"));
    case ProfileUpdateChangeKind::UnknownBecameKnown:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Unknown became known"));
    case ProfileUpdateChangeKind::KnownBecameUnknown:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Known became unknown"));
    case ProfileUpdateChangeKind::ExplicitZeroBecameNonZero:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Explicit zero became non-zero"));
    case ProfileUpdateChangeKind::NonZeroBecameExplicitZero:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Non-zero became explicit zero"));
    case ProfileUpdateChangeKind::AvailabilityChanged:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Availability changed"));
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration. With no default label, the compiler can warn when a new kind is not handled.
    case ProfileUpdateChangeKind::UnsupportedProperty:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Unsupported property"));
}

QString profileUpdateValueKindText(ProfileUpdateValueKind kind)
{
    switch (kind) {
    case ProfileUpdateValueKind::Unknown:
        // Unknown shares the final return with values outside the enumeration, as above.
        break;
    case ProfileUpdateValueKind::ExplicitZero:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Explicit zero"));
    case ProfileUpdateValueKind::KnownValue:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Known value"));
    case ProfileUpdateValueKind::Unsupported:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Unsupported"));
    }
    return translated(QT_TRANSLATE_NOOP("ReferenceProfileUpdate", "Unknown / unavailable"));
}
