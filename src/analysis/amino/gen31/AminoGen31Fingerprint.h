#pragma once

// The fingerprint of a hybrid amino run: one digest over the result's ids,
// decisions and figures, so that two runs can be compared at a glance. Kept in
// memory only.

#include "analysis/amino/gen31/AminoGen31HybridResult.h"

#include <QString>

namespace AminoGen31 {

/**
 * The text the fingerprint digests: the result's policy ids, decisions, figures,
 * unknown-role block, reference pattern, the default thresholds (whatever set
 * the run used), the ten groups and the limiting ids, joined with "|". Numbers
 * in the canonical form. Meaningful for a result that is not rejected.
 */
QString runFingerprintText(const HybridResult &result);

/**
 * "rejected:" and the code for a rejected result; otherwise the SHA-1 of the
 * UTF-8 `runFingerprintText` as 40 lower-case hexadecimal digits.
 */
QString runFingerprint(const HybridResult &result);

} // namespace AminoGen31
