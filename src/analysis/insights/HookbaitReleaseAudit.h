#pragma once

#include "analysis/physics/BaitPhysics.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"

struct Recipe;
struct RecipeConfidence;

/*
 * The hook-bait evidence chain of a finished analysis: release evidence, the
 * balanced and HNV target profiles, the dual performance and, for wafters and
 * pop-ups, the time model. Wafters and pop-ups always get it; a boilie only
 * while "QVN_HOOKBAIT_RELEASE_AUDIT" holds a non-zero integer (an audit that
 * scores it as a hook bait). Runs on the analysing thread with the snapshot of
 * the analysis pinned.
 */
namespace RecipeInsightsService {

/** Whether `baitType` (0 boilie, 1 wafter, 2 pop-up) is a boilie under the release audit switch. */
bool hookbaitReleaseAuditEnabled(BaitType baitType);

/**
 * The physics of `recipe` over the pinned physics table; for a pop-up whose
 * buoyancy score is known (≥ 0) that score stands for the lift.
 */
BaitPhysicsEstimate hookbaitPhysicsEstimate(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                            BaitType baitType);

/**
 * The target-profile input of `insight`: the release evidence, the physics
 * balance clamped to 0..100 as a fraction, leakage, attraction as a fraction,
 * the free-amino signal when one was detected and, for a pop-up, its lift and
 * (when known) its buoyancy class as fractions.
 */
HookbaitTargetProfileInput hookbaitTargetProfileInput(const RecipeCompositionInsight &insight, BaitType baitType,
                                                      const BaitPhysicsEstimate &physics, bool audit);

/**
 * Builds the release evidence of `insight` (replacing an earlier one) and runs
 * the model chain, when the chain applies to `baitType`; otherwise leaves the
 * insight as it is.
 */
void auditHookbaitRelease(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config,
                          BaitType baitType);

/**
 * The chain after the release evidence: both target profiles and the dual
 * performance, and for a wafter or pop-up the time model. Does nothing unless
 * the chain applies and the release evidence is present.
 */
void evaluateHookbaitModels(RecipeCompositionInsight &insight, BaitType baitType, const BaitPhysicsEstimate &physics,
                            const RecipeConfidence &confidence, const Recipe &recipe, const InsightConfig &config);

} // namespace RecipeInsightsService
