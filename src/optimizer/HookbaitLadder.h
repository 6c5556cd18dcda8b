#pragma once

#include <QSet>
#include <QString>

struct Ingredient;

/** The outcome of the hook-bait keyword ladder for one pop-up or wafter candidate. */
struct HookbaitLadderResult
{
    /** The ladder ended the priority: the candidate's priority is `priority` (−40) and nothing else counts. */
    bool decided = false;
    double priority = 0.0;
    /** Sum of the ladder steps (0 when decided). */
    double ladderScore = 0.0;
    /** The baseline needs lift: "weak_lift", or "buoyancy" without a buoyancy-direction problem. */
    bool needsLift = false;
};

/**
 * The keyword ladder a pop-up or wafter candidate goes through before its priority
 * is summed: binders and fillers by profile, digestible and attractant words,
 * colour and flavour, the profile rows, a lift bonus and heavy-material penalties
 * when lift is needed, and the buoyancy-direction adjustment. A flavour or colour
 * candidate under profiles 3 and 4 ends with −40. `oilContent` is read as the
 * 0..1 fraction it is. Logs the two QVN_DEBUG_HOOKBAIT_D3 / QVN_DEBUG_BUOYANCY_DIRECTION
 * lines while those variables are set.
 */
HookbaitLadderResult hookbaitCandidateLadder(const Ingredient &ingredient, const QSet<QString> &goalKeys,
                                             int profile);
