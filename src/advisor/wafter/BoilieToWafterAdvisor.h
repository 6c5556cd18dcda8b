#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "advisor/wafter/WafterCandidateSnapshot.h"

#include <QString>

/*
 * The boilie-to-wafter advisor: which small formulation changes would move a
 * boilie, read as a wafter, toward the balanced and the HNV wafter target, each
 * proven by a dry run of the candidate analysis on a recipe copy. Runs on the
 * caller's thread (the GUI thread) and keeps nothing between calls.
 */

/**
 * The advice for `request`. Gates first (opt-in, inputs, boilie, applicable
 * candidate, matching content fingerprint, candidate availability); a refused
 * advice is not applicable with the fingerprint of its reason. Never changes
 * its inputs; at most 18 dry runs (full analyses) per path.
 */
BoilieToWafterAdvice adviseBoilieToWafter(const BoilieToWafterAdviceRequest &request);

/** SHA-1 hex of the methodology id and the nine limits the advisor applies. */
QString boilieToWafterAdvisorConfigFingerprint();

/** One development path of `targetKind` (0 balanced, 1 hnv); adds to the advice's counters. */
WafterDevelopmentPath buildWafterDevelopmentPath(WafterPathContext &context, int targetKind);

/** A failed mechanical gate, a high breakdown risk, weak retention or (balanced) a poor balance. */
bool hasMechanicalBlocker(const WafterCandidateSnapshot &snapshot, int targetKind);

/** "none", "already_aligned", "no_safe_improvement", "insufficient_evidence", "no_eligible_ingredient", "mechanical_blocker"; unknown values "none". */
QString wafterDevelopmentPathStatusName(int status);
/** "critical", "high", "medium", "low"; unknown values "medium". */
QString wafterRecommendationPriorityName(int priority);
/** "in_recipe", "in_inventory", "available_in_catalog", "not_in_inventory"; unknown values "available_in_catalog". */
QString wafterCandidateAvailabilityName(int availability);
