#pragma once

// What a profile update would change, target by target, for a recipe that froze the
// profile's targets when it chose it.

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** How one property's target changed between the old and the new targets. */
enum class ProfileUpdateChangeKind : int {
    TargetAdded = 0,
    TargetRemoved = 1,
    TargetValueIncreased = 2,
    TargetValueDecreased = 3,
    Unchanged = 4,
    UnknownBecameKnown = 5,
    KnownBecameUnknown = 6,
    ExplicitZeroBecameNonZero = 7,
    NonZeroBecameExplicitZero = 8,
    AvailabilityChanged = 9,
    UnsupportedProperty = 10,
};

/** One property of the comparison. */
struct ProfileTargetDiffRow
{
    QString propertyId;
    ProfileUpdateValueKind oldKind = ProfileUpdateValueKind::Unknown;
    ProfileUpdateValueKind newKind = ProfileUpdateValueKind::Unknown;
    /** Representative values (`ReferenceTargetProperty::representativeValue`). */
    std::optional<double> oldValue;
    std::optional<double> newValue;
    /** New minus old; set only when both values are. */
    std::optional<double> delta;
    /** `delta` / old as a fraction; unset when old is (nearly) zero. */
    std::optional<double> relativeChange;
    ProfileUpdateChangeKind change = ProfileUpdateChangeKind::Unchanged;
};

/** The comparison of a recipe's frozen targets with a profile's current ones. */
struct ProfileUpdateDiff
{
    QString oldProfileId;
    QString newProfileId;
    QString oldFingerprint;
    QString newFingerprint;
    /** One row per property id, sorted by id (UTF-16 code units). */
    QList<ProfileTargetDiffRow> rows;
    /** Every row counts into exactly one of the two. */
    int changedCount = 0;
    int unchangedCount = 0;
    /** Snapshot reader codes first, then "unsupported_old:<id>" / "unsupported_new:<id>". */
    QStringList warnings;
};

/**
 * Compares two target lists. A later target repeating a property id replaces the
 * earlier one within its list. The four texts are copied into the header unchanged.
 */
ProfileUpdateDiff diffTargetLists(const QList<ReferenceTargetProperty> &oldTargets,
                                  const QList<ReferenceTargetProperty> &newTargets, const QString &oldProfileId,
                                  const QString &newProfileId, const QString &oldFingerprint,
                                  const QString &newFingerprint);

/**
 * The difference between the target snapshot stored in `selection` (read plainly; a
 * missing snapshot counts as no targets) and the current targets of `profile`.
 */
ProfileUpdateDiff buildProfileUpdateDiff(const ReferenceProfileSelection &selection, const ReferenceProfile &profile);

/** Translated text of a change kind (context "ReferenceProfileUpdate"). */
QString profileUpdateChangeText(ProfileUpdateChangeKind change);
/** Translated text of a value kind (context "ReferenceProfileUpdate"). */
QString profileUpdateValueKindText(ProfileUpdateValueKind kind);
