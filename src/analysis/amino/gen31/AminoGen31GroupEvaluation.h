#pragma once

// The group layer of the hybrid amino run: each essential group's amino content
// per 100 g of nutritional protein against an internal relative reference
// pattern, the evidence behind it and whether it may be ranked; then at most
// three materially limiting groups. The pattern compares amino distributions
// between recipes; it is no nutritional requirement.

#include "analysis/amino/gen31/AminoGen31HybridResult.h"
#include "analysis/amino/gen31/AminoGen31ShadowCore.h"

#include <optional>

namespace AminoGen31 {

/** Value of group `group` (0..9) in the reference pattern, g per 100 g protein; 0 outside 0..9. */
double referencePatternValue(int group);

/**
 * Band of a ratio to the reference: unknown when absent or not finite; well
 * below under `wellBelowRatio`, below under `belowRatio`, near the reference up
 * to `nearReferenceMaxRatio`, near balance up to `nearBalanceMaxRatio`, else above.
 */
RatioBand ratioBandOf(std::optional<double> ratio, const Thresholds &thresholds);

/**
 * Fills `result.groups` (ten records) and `result.unavailableGroupIds` from the
 * first phase `core`, reading `nutritionalProteinMass`, `primaryOnly` and
 * `eligibility` of `result`. Ranking states are decided only for an eligible
 * result. An invalid group amino mass sets `rejected` and its code and drops
 * that group's mass and ratio; the evaluation goes on.
 */
void evaluateGroups(HybridResult &result, const ShadowCoreResult &core, const Thresholds &thresholds);

/**
 * Ranks the groups in state ranked into `limitingGroupIds` (at most three),
 * sets their flags and ranks and `rankingAvailable`, and makes the final
 * eligibility adjustment: an eligible result without any ranked or
 * not-materially-limiting group becomes unknown_no_eligible_groups, and a
 * result that is not eligible keeps no limiting group.
 */
void rankLimitingGroups(HybridResult &result, const Thresholds &thresholds);

} // namespace AminoGen31
