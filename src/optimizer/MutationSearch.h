#pragma once

#include "analysis/preservation/ShelfState.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/RealismRules.h"
#include "optimizer/TrialScoring.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/** One ranked catalog ingredient the stages try to add; the pointer refers into the run's catalog. */
struct RankedCandidate
{
    const Ingredient *ingredient = nullptr;
    double rankScore = 0.0;
};

/** The best single addition of one ingredient, kept for the combined trial. */
struct SingleAddRecord
{
    /** A copy of the catalog ingredient that was added. */
    Ingredient ingredient;
    /** Its best single-add score (boilies: plus a small fixed offset of the name, so ties sort the same everywhere). */
    double rankScore = 0.0;
    /** That score minus the baseline trial score. */
    double delta = 0.0;
};

/**
 * The values one mutation search fixes before its first trial (the scoring model)
 * and the state its stages share. One run owns it from start to end; nothing
 * survives the call.
 */
struct MutationSearchState
{
    /** Written by the guards while the stages read the rest of the state. */
    mutable GuardTally guardTally;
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

    // Candidates: the trait table and pools point into the run's catalog.
    QList<IngredientTraits> traitTable;
    RealismPools pools;
    QList<RankedCandidate> rankedCandidates;
    QList<SingleAddRecord> singleAddRecords;
    /** Keyword signatures of the boilie candidates already tried alone. */
    QSet<QString> testedSignatures;

    // Boilie deep stages.
    /** Up to five dry lines the deep stages may reduce, best first. */
    QStringList reduceTargets;
    /** Valid trials of the forced two-add, the deep stages and the bridge (capped at 320). */
    int strategicEvals = 0;
};

/** The unchanged arguments of a run that the result assembly reads. */
struct MutationSearchInputs
{
    const Recipe &recipe;
    const OptimizationBaseline &baseline;
    const QList<InventoryIngredientRow> &inventoryRows;
    /** Empty: the real analysis. */
    const TrialAnalyzer &analyze;
    /** Set by the search; the stages need them (the assembly alone does not). */
    const OptimizerConstraints *constraints = nullptr;
    const QList<Ingredient> *catalog = nullptr;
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

/*
 * The stages of one mutation search between the scoring model and the result
 * assembly, and the small tests they share. Every stage reads the run's
 * unchanged inputs and works on the run's own state; nothing survives the run.
 * Lines go to the optimizer's debug category.
 */

/** The guard view of the running search (source recipe, bait class, profile, limits, catalog). */
GuardContext guardContextOf(const MutationSearchInputs &in, const MutationSearchState &s);

/** The best score is at least 8 above the baseline trial score. */
bool isGoodEnough(const MutationSearchState &s);

/** The dry grams changed from the received recipe stay within `maxChangePct` of its dry total. */
bool withinChangeBudget(const MutationSearchInputs &in, const MutationSearchState &s, const Recipe &trial);

/** Boilies: no dry line above 45 % of the mix; pop-ups and wafters: no line above its share limit. */
bool passesShareGuard(const MutationSearchInputs &in, const MutationSearchState &s, const Recipe &trial);

/** Pop-ups and wafters always; boilies when the dry total grew by at most 1 g. */
bool passesDryTotalGuard(const MutationSearchState &s, const Recipe &trial);

/** Names of the dry lines with a non-blank name, in line order. */
QStringList dryLineNames(const Recipe &recipe);

/**
 * Keeps the trial as the weak fallback when it scores above the current one
 * (a boilie trial only when its dry total grew by at most 1 g).
 */
void updateWeakFallback(MutationSearchState &s, double score, const Recipe &trial,
                        const QList<OptimizationChange> &changes);

/** Unclassified (confidence below 0.05), without keyword text and without protein above 0.01. */
bool isBlankCandidate(const Ingredient &ingredient);

/**
 * The small offset a boilie's single-add record gets from its name: FNV-1a 64 of
 * the UTF-8 bytes, modulo 100, times 0.0001. Fixed across Qt versions and
 * machines, so equal scores rank the same on every run.
 */
double singleAddRecordOffset(const QString &name);

/**
 * The boilie lines worth reducing, best first, at most `limit`, one per
 * ingredient: dry lines of 15 g or more scored by size, cereal and binder words
 * and low solubility and digestibility (equal scores keep line order).
 */
QStringList boilieReduceTargets(const QList<Ingredient> &catalog, const Recipe &recipe, int limit);

/** The deep stages stop: a promotion, 320 valid trials, or a gain of 15 over the baseline. */
bool searchShouldStop(const MutationSearchState &s);

/**
 * Boilies: pairs and then triples of ranked candidates at small fixed amounts
 * (48 trials in all), ending early on a gain of 12 over the baseline.
 */
void runLegacyCombinations(const MutationSearchInputs &in, MutationSearchState &s);

/** Resets the deep-stage count and picks the boilie reduce targets. */
void setUpDeepStages(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Boilies: one primary-pool and one support-pool ingredient added together
 * (+30 g, +20 g) while a reduce target of at least 45 g loses 50 g; at most 180
 * trials that really add two ingredients.
 */
void runForcedTwoAdd(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Boilies: add-and-reduce (24 trials), uneven, two-add, split-reduction,
 * replace (72) and structural (24) stages over the ranked candidates and reduce
 * targets, every trial offered to promotion.
 */
void runDeepStages(const MutationSearchInputs &in, MutationSearchState &s);

/** Boilies under profiles other than 0 and 6: a profile primary with a fitting support against a reduce target (28 trials). */
void runProfileBridge(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Pop-ups and wafters: additions with reductions, replacements and support or
 * bridge pairs from the best raw trial, each normalized to 1000 g by the pop-up
 * trial; stops on a promotion, its trial cap or an early large gain.
 */
void runPopupStrategicSearch(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Builds the trait table and the realism pools, ranks the primary pool by
 * priority plus profile bonus minus the compatibility penalty, back-fills to 20
 * entries at 0.5, sorts (stable, highest first) and caps the list at 25 (12 for
 * boilies).
 */
void rankCandidates(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Before any addition: up to 20 reductions of the current best recipe (15 g of
 * binder and cereal lines when the baseline is binder- or cereal-heavy, then
 * 10 g of every dry line), each offered to promotion. Skipped once the best is
 * good enough.
 */
void runReducePreStage(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Every ranked candidate alone at the profile's seed amounts (pop-ups and wafters
 * cut a reduce target and renormalize to 1000 g). Never promotes: keeps the best
 * single additions as records for the combined trial and feeds the raw, preview
 * and weak-fallback bests.
 */
void runSingleAddStage(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * The best single additions (at most four, capped per category) added together
 * with room made by a fixed reduction; the combined candidate may overwrite an
 * unlocked best. Then the weak fallback may replace a weaker or empty best.
 */
void runCombinedTrial(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Chooses between the best, raw and preview candidates (a locked winner stays),
 * renormalizes a pop-up pick and recomputes the change list of the chosen recipe.
 */
void runFinalSelection(const MutationSearchInputs &in, MutationSearchState &s);

/**
 * Strips unrealistic additions, and falls back to the received recipe on a
 * duplicate role or a fish/milk identity break unless a winner is locked.
 */
void runFinalChecks(const MutationSearchInputs &in, MutationSearchState &s);
