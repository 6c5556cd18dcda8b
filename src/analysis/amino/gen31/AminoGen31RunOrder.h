#pragma once

// The two orders of the hybrid amino run that make its results independent of
// the order of the recipe lines: the order in which line evidence is visited,
// and the order in which materially limiting groups are ranked.

#include "analysis/amino/gen31/AminoGen31Evidence.h"
#include "analysis/amino/gen31/AminoGen31HybridResult.h"

#include <QList>

namespace AminoGen31 {

/**
 * Positions 0..n-1 of `records` in visit order: ascending ordering key (canonical
 * text, grams, protein mass), equal keys by position.
 */
QList<int> lineVisitOrder(const QList<LineEvidence> &records);

/**
 * Reorders `positions` (indices into `groups`, given in ascending order) into
 * ranking order: ascending `ratioToReference`; two ratios no more than
 * `thresholds.rankingTieTolerance` apart count as tied and the smaller group id
 * (case-sensitive) comes first. Tied ratios are not transitive, so the order is
 * the one of the insertion sort below and no other sort may replace it. Every
 * position must point to a group with a ratio.
 */
void sortGroupsForRanking(QList<int> &positions, const QList<GroupResult> &groups, const Thresholds &thresholds);

} // namespace AminoGen31
