#pragma once

#include "advisor/RecipeCoach.h"

/**
 * The coach's rules about evidence and order: source order, conflicts,
 * confidence, goal ranking and laying the user's session over a new build.
 * GUI thread; everything works on the records of RecipeCoach.h.
 */
namespace RecipeCoach {

/**
 * Appends the source's name to `sourceNames` unless present, appends the
 * source and re-sorts `sources` stably: by name (case-sensitive), equal names
 * by class, strongest first.
 */
void addSource(RecipeCoachOpportunity *opportunity, const RecipeCoachEvidenceSource &source);

/** The highest class among all sources; Unknown without sources. */
RecipeCoachEvidenceClass strongestEvidenceClass(const RecipeCoachOpportunity &opportunity);

/** Distinct names of the sources that support and do not contradict. */
int supportingSourceCount(const RecipeCoachOpportunity &opportunity);

/**
 * Sets `hasConflict`, `conflictSources` and `conflictNote` from scratch: a
 * conflict needs both a contradicting source and a supporting, non-contradicting
 * one. When "FunctionalSystems" is among the conflict sources every source of
 * that name becomes contradicting.
 */
void detectConflicts(RecipeCoachOpportunity *opportunity);

/** Confidence level and reason id of the evidence; the opportunity is not changed. */
RecipeCoachClassification classifyEvidence(const RecipeCoachOpportunity &opportunity);

/** Ranking points of a domain for a goal (0 for goal None and the practical domains). */
int goalRelevance(RecipeCoachDomain domain, RecipeCoachGoal goal);

/** The integer ranking score of an opportunity for a goal. */
qint32 rankScore(const RecipeCoachOpportunity &opportunity, RecipeCoachGoal goal);

/**
 * Records the goal, tags the opportunities whose domain is relevant to it
 * (tags are never removed) and sorts stably: higher score first, equal scores
 * by id.
 */
void setGoal(RecipeCoachState *state, RecipeCoachGoal goal);

/**
 * Lays the session over the state: a changed evidence fingerprint forgets all
 * but dismissals and recorded applications (and measured gains of ids that are
 * gone); then statuses are copied and measured gains become controlled
 * evidence. Updates the session's fingerprint. Nothing happens without both.
 * Neither re-ranks nor re-detects conflicts.
 */
void applyControlledEvidence(RecipeCoachState *state, RecipeCoachSession *session);

} // namespace RecipeCoach
