#pragma once

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"

#include <QStringList>

/**
 * What an imported recipe's reference-profile selection means in this
 * library, as import notes for the user: "reference_profile_state=<state>"
 * first, then one sentence per finding (an invalid id, a malformed or kept
 * target snapshot, a missing or archived profile, a changed fingerprint) and
 * "reference_profile:<code>" per issue. `profile` is the library's profile of
 * the selection's id (null when it has none). Nothing for a selection
 * without a profile id.
 */
QStringList importedReferenceNotes(const ReferenceProfileSelection &selection, const ReferenceProfile *profile);
