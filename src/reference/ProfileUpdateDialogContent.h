#pragma once

// What the profile update dialog shows before a recipe's profile choice is
// acknowledged or reassigned: a summary and the changed targets.

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"
#include "reference/ProfileUpdateDiff.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

/** Why the dialog is shown. */
enum class ProfileUpdateDialogMode : int {
    /** The profile changed since the recipe copied its targets. */
    Acknowledge = 0,
    /** The selection moves to another profile. */
    Reassign = 1,
};

/** What the user decided; the caller acts only on Apply. */
enum class ProfileUpdateDecision : int {
    Cancelled = 0,
    KeepStoredSnapshot = 1,
    Apply = 2,
};

/** One table row of the dialog, as texts. */
struct ProfileUpdateTableRow
{
    QString property;
    QString change;
    /** The old value with four decimals, or "n/a". */
    QString oldText;
    QString newText;
    /** "<old kind> → <new kind>". */
    QString state;
};

/**
 * The rows to show: the changed ones when the difference counts any change, else
 * every row; every row again when that leaves none.
 */
QList<ProfileUpdateTableRow> profileUpdateTableRows(const ProfileUpdateDiff &diff);

/** The rich-text summary; every value escaped, so names show literally. */
QString profileUpdateSummaryText(ProfileUpdateDialogMode mode, const ReferenceProfileSelection &selection,
                                 const ReferenceProfile &profile, const ProfileUpdateDiff &diff,
                                 const QString &ownerText);
