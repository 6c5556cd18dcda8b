#pragma once

#include "analysis/ShelfState.h"
#include "analysis/insights/InsightConfig.h"
#include "analysis/insights/RecipeCompositionInsight.h"
#include "core/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/TrialScoring.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * The values one mutation search fixes before its first trial (the scoring model)
 * and the state its stages share. One run owns it from start to end; nothing
 * survives the call.
 */
struct MutationSearchState
{
    // Scoring model: fixed once the baseline is analysed.
    bool popupLike = false;
    int profile = -1;
    double baselineDryTotal = 0.0;
    InsightConfig searchConfig;
    RecipeCompositionInsight baselineInsight;
    QStringList baselineProblems;
    /** Middle of the shelf-life estimate in days; 0 when the estimate is not valid. */
    double baselineShelfDays = 0.0;
    ShelfState baselineShelfState;
    double baselineDisplayScore = 0.0;
    /** Goal objective of the baseline for hook baits under a goal profile, else 0. */
    double baselineObjective = 0.0;
    double baselineTrialScore = 0.0;
    double maxChangePct = 25.0;
    int maxNewIngredients = 0;
    QSet<QString> problemGoals;

    // Search state.
    double bestScore = 0.0;
    Recipe bestRecipe;
    QList<OptimizationChange> bestChanges;
    double promotedScore = 0.0;
    /** Set by a promotion; later overwrites of the winner are refused. */
    bool bestChangesLocked = false;
    /** Set by a promotion; stage loops stop. */
    bool earlyStop = false;
    BestCandidates best;
    double weakScore = 0.0;
    Recipe weakRecipe;
    QList<OptimizationChange> weakChanges;
    QSet<QString> seenStates;
    /** Names pop-up normalization cuts first. */
    QStringList popupReduceFallback;
    Recipe lastTrialRecipe;
};

/** The unchanged arguments of a run that the result assembly reads. */
struct MutationSearchInputs
{
    const Recipe &recipe;
    const OptimizationBaseline &baseline;
    const QList<InventoryIngredientRow> &inventoryRows;
    /** Empty: the real analysis. */
    const TrialAnalyzer &analyze;
};

/**
 * The end of every run that reached the search stages: analyses the proposal
 * (`bestRecipe`) once more, decides `hasCandidate` (a non-empty change list, a
 * quality gain above 0.01 and, for hook baits, a 1000 g dry mix, a substantial
 * change and the profile's objective), fills changes, suggestions, required and
 * missing ingredients, the status text and the explanation lines, and returns
 * what `BaseOptimizer::finalizeResult` makes of it. `result` carries the run's
 * initial values.
 */
OptimizationResult assembleMutationResult(const MutationSearchInputs &in, const MutationSearchState &state,
                                          OptimizationResult result);

/** Whether a change list moves enough to count for a hook bait: one change of 10 g or 18 g in all. */
bool isSubstantialDiff(const QList<OptimizationChange> &changes);

/**
 * The status text of a finished run (context "BaseOptimizer"). A result without a
 * candidate never claims an improvement: a quality gain above 0.01 that failed
 * the checks says so, else the no-candidate text of the bait type.
 */
QString mutationResultMessage(bool hasCandidate, bool popupLike, double scoreDelta, double qualityDelta,
                              double finalQuality);
