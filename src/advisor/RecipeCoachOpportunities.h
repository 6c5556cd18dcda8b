#pragma once

#include "advisor/RecipeCoach.h"

#include <QHash>
#include <QStringList>

struct OptimizationResult;
struct RecipeCompositionInsight;

/** Proposals of one build by merge key, with the keys in first-insertion order. */
struct RecipeCoachAccumulator
{
    QHash<QString, RecipeCoachOpportunity> byKey;
    QStringList keyOrder;
};

/**
 * Turning one composition analysis into ranked coach opportunities. GUI thread;
 * the analysis, preview and session are only read.
 */
namespace RecipeCoach {

/**
 * The coach state of `insight` ranked for `goal`: advice items, breakdown
 * families, functional systems, the structure conflict, limiting amino groups,
 * explainability recommendations and, when given, the optimizer `preview`
 * become opportunities merged by area, finished and ranked. A copy of
 * `session`, when given, is laid over the result. Cannot fail: an analysis
 * with nothing to report gives a valid, empty state.
 */
RecipeCoachState buildOpportunities(const RecipeCompositionInsight &insight, RecipeCoachGoal goal,
                                    const OptimizationResult *preview = nullptr,
                                    const RecipeCoachSession *session = nullptr);

/**
 * SHA-1 (40 lower-case hex digits) of the analysis values the build reads:
 * scores with four decimals, breakdown rows, system states, the advice count
 * and the amino flag.
 */
QString evidenceFingerprint(const RecipeCompositionInsight &insight);

/** Adds a proposal under its merge key, merging it into an earlier one of that key. */
void insertOrMerge(RecipeCoachAccumulator *accumulator, const RecipeCoachOpportunity &opportunity);

/**
 * Merges `other` into `target` (same merge key): sources (the strongest
 * stored source of the same name gives way to a stronger class, else takes
 * over the support and contradiction flags), names, tags, blockers, actions, gain,
 * the informational flag and an empty why-now text. Id, title, summary,
 * domain, key and base priority stay the target's.
 */
void mergeOpportunity(RecipeCoachOpportunity *target, const RecipeCoachOpportunity &other);

/** Appends `action` unless one of the same kind, ingredient id and mode is present. */
void addAction(RecipeCoachOpportunity *opportunity, const RecipeCoachAction &action);

} // namespace RecipeCoach
