/*
 * Picks the six priority multipliers from two fixed tables, one for pop-up and wafter baits and
 * one for the rest. The rows are filled by position, so their numbers must follow the member order
 * of PriorityFamilyWeights.
 */
#include "optimizer/PriorityFamilyWeights.h"

#include "optimizer/BaitTypePredicates.h"

namespace {

// Rows of profiles 1..7: binding, solubility, digestibility, bounded solubility,
// bounded binding, buoyancy.
constexpr PriorityFamilyWeights kHookbaitRows[7] = {
    {0.2, 2.2, 5.0, 1.2, 0.2, 0.8},   {0.2, 4.8, 1.0, 4.4, 0.2, 0.8},    {5.0, 0.3, 0.3, 0.8, 1.8, 1.2},
    {2.2, 0.2, 0.2, 0.4, 5.2, 0.8},   {4.8, 0.35, 0.4, 0.45, 2.4, 1.1},  {0.9, 2.4, 2.2, 3.0, 0.55, 0.85},
    {1.4, 1.6, 4.6, 0.95, 0.85, 0.75},
};

constexpr PriorityFamilyWeights kBoilieRows[7] = {
    {0.3, 2.5, 4.5, 1.0, 1.0, 1.0},   {1.0, 4.0, 1.0, 4.0, 1.0, 1.0},    {3.5, 1.0, 1.0, 1.0, 3.0, 1.0},
    {3.0, 1.0, 1.0, 1.0, 4.0, 1.0},   {3.6, 0.45, 0.55, 0.35, 3.2, 1.0}, {1.1, 2.2, 2.4, 2.8, 0.75, 1.0},
    {1.6, 1.9, 4.2, 1.1, 1.05, 1.0},
};

} // namespace

PriorityFamilyWeights priorityFamilyWeights(int profile, BaitType baitType)
{
    // Must precede the index profile - 1: profile 0 would read row -1 and profile 8 row 7, both
    // outside the arrays.
    if (profile < 1 || profile > 7)
        return PriorityFamilyWeights();
    const bool hookbait = isPopupBaitType(baitType) || isWafterBaitType(baitType);
    return hookbait ? kHookbaitRows[profile - 1] : kBoilieRows[profile - 1];
}
