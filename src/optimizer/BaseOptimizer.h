#pragma once

#include "optimizer/TrialAnalyzer.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

struct BaseMixCheck;
struct BestCandidates;
struct GuardContext;
struct Ingredient;
struct InventoryIngredientRow;
struct MutationSearchInputs;
struct MutationSearchState;
struct OptimizationBaseline;
struct OptimizationChange;
struct OptimizationResult;
struct OptimizationSuggestion;
struct OptimizerConstraints;
struct PopupTrialContext;
struct ProfileObjective;
struct Recipe;
struct RecipeCompositionInsight;
struct TrialContext;

/**
 * The optimizer's shared stateless rules. Texts are translated in the context
 * "BaseOptimizer". Profiles are the `OptimizationProfile` values as plain
 * integers (-1 none, 0 balanced … 7 high protein); any other value is "other".
 */
struct BaseOptimizer
{
    Q_DECLARE_TR_FUNCTIONS(BaseOptimizer)

public:
    /**
     * The score shown for a bait type: the performance score for a pop-up or
     * wafter text, the recipe quality score for every other text (an empty or
     * unknown one too). The views, the comparison and the goal result use it so
     * that they show the score the optimizer reports.
     */
    static double selectDisplayScore(const RecipeCompositionInsight &insight, BaitType baitType);

    /**
     * The first catalog entry whose id key, or else name key, equals the
     * canonical key of `query`; null for an empty key or no match. The pointer
     * refers into `catalog`.
     */
    static const Ingredient *findCatalogIngredientByKey(const QList<Ingredient> &catalog, const QString &query);

    /**
     * Analyses the unchanged recipe (cache off, caller tag
     * "Optimizer.BaseBaseline") into its baseline: style, bait type, scores,
     * validity, summary and weakness labels. `profile` is only logged, so every
     * profile gives the same baseline. Never fails: an analysis without a
     * positive score gives `valid` false.
     */
    static OptimizationBaseline buildBaseline(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                              int profile, const QList<Ingredient> &catalog);

    /**
     * A result that proposes nothing: the baseline copied in, its display score as
     * the optimized score, no gain, neither candidate nor apply, and `message`.
     * `planner` ("boilie", "popup") names the caller in the log.
     */
    static OptimizationResult noCandidateResult(const OptimizationBaseline &baseline, const QString &message,
                                                const char *planner);

    /** Logs that `planner`'s planOptimization returns `result`, with its counts. */
    static void logPlannerLeaving(const char *planner, const OptimizationResult &result);

    /** The base-mix rules of the recipe's bait type (`checkBaseMixRules`). */
    static BaseMixCheck checkConstraints(const Recipe &recipe, const OptimizationBaseline &baseline,
                                         const OptimizerConstraints &constraints, const QList<Ingredient> &catalog);

    /**
     * The pop-up and wafter candidate value of an analysis: its display score
     * against `baselineDisplay`, blended with the profile's goal objective and
     * penalised for lost display score (1,000,000 or more below the profile's
     * hard floor). Profiles 0 and 6 rank by the display score alone.
     */
    static ProfileObjective profileObjectiveScore(const RecipeCompositionInsight &insight, int profile,
                                                  double baselineDisplay, BaitType baitType);

    /**
     * Twice the gain of the legacy weighted objective from the baseline to the
     * trial analysis, clamped to [-1, 2.5]; 0 for profiles without a legacy objective.
     */
    static double profileNudge(const RecipeCompositionInsight &baselineInsight,
                               const RecipeCompositionInsight &trialInsight, int profile);

    /**
     * Decides `canApply` (a candidate with changes, suggestions, no missing
     * ingredient and `qualityDelta` above 0.01), logs the refusal reason and the
     * audits, and withdraws a candidate whose `scoreDelta` is below -0.05 (its
     * changes and suggestions are cleared, `optimizedRecipe` is kept).
     * `qualityDelta` is the final candidate's gain on the trial-score scale (0
     * after an early exit); `baitType` is only logged.
     */
    static OptimizationResult finalizeResult(OptimizationResult result, double qualityDelta, BaitType baitType);

    /**
     * The one mutation search behind both planners: from the analysed baseline to
     * a finalized result. `recipe` is never changed; `analyze` replaces the real
     * analysis when set (tests). A recipe without dry mix ends at once with "No
     * valid improvement found within constraints".
     */
    static OptimizationResult runMutationSearch(const Recipe &recipe, const OptimizationBaseline &baseline,
                                                const OptimizerConstraints &constraints, int profile,
                                                const QList<Ingredient> &catalog,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                double eggLiquidMlPerEgg, const TrialAnalyzer &analyze = {});

    /**
     * Guards, one analysis and the score of one trial: NaN when the trial is refused
     * (failed normalization, duplicate, change budget, line share, destructive or
     * drifting change, base-mix rules, dry total, or a milk/fish identity break).
     * Works on a copy of `trial`; writes `lastTrialRecipe` and `seenStates`.
     */
    static double tryScoreTrial(TrialContext &context, const Recipe &trial);

    /**
     * The profile bonus of a boilie candidate: keyword blocks for the baseline's
     * attraction, leakage, digestibility, structure and hardness goals (halved under
     * profiles 0 and 6), then fixed blocks for profiles 0/6, 3 and 4. Always 0 for
     * pop-ups and wafters. May be negative; pure.
     */
    static double candidateScore(const Ingredient &ingredient, bool popupLike, int profile,
                                 const QSet<QString> &problemGoals);

    /**
     * The one gate through which a scored trial becomes the winner: refuses an
     * identity break, a profile-incompatible addition under profiles 3 and 4, a
     * trial without additions (a boilie may pass with a gain of 0.5), a trial that
     * misses the profile's addition rule by less than 0.5, and a gain of 0.1 or
     * less over the best. On success the trial becomes `bestRecipe`/`bestChanges`
     * and the winner lock and early stop are set. A refusal changes nothing.
     */
    static bool promoteCandidate(const MutationSearchInputs &in, MutationSearchState &s, double score,
                                 const Recipe &trial, const QList<OptimizationChange> &changes);

    /**
     * One pop-up or wafter strategic trial: normalized to 1000 g, refused (NaN, with
     * the reason word "normalize", "dedup", "budget", "share", "destructive",
     * "drift" or "constraints") or analysed once; returns the recipe quality and
     * keeps the normalized recipe in `lastPopupTrialRecipe`.
     */
    static double runPopupTrial(PopupTrialContext &context, const Recipe &trial);

    /**
     * Normalizes a final pop-up pick with the context's reduce keys and re-checks
     * budget, shares, destruction and base-mix rules; writes `out` only on success.
     */
    static bool normalizePopupPick(const PopupTrialContext &context, const Recipe &candidate, Recipe &out);

    /** Records the recipe's state; false (with a log line) when it was seen before. */
    static bool skipDuplicateState(QSet<QString> &seenStates, const Recipe &recipe);

    /** More dry grams changed than the bait type and profile allow (150 g boilie, 155–180 g hook baits). */
    static bool rejectTooDestructive(const GuardContext &context, const Recipe &trial);

    /** A boilie trial brings in more new ingredients than allowed, or more than two with over 108 g changed. */
    static bool rejectIdentityDrift(const GuardContext &context, const Recipe &trial);

    /** Whether a trial's change list is rich enough to become the preview (see `previewRichnessScore`). */
    static bool previewQualityGate(const GuardContext &context, const QList<OptimizationChange> &changes);

    /** Updates the best raw and best preview trials with one scored trial (NaN is ignored). */
    static void logBestScores(const GuardContext &context, BestCandidates &best, const Recipe &trial, double score);

    /**
     * One suggestion per change with the profile's goal text and the predicted gain
     * over the baseline score (the shelf-stable combined score for a shelf-stable
     * boilie with an analysis), then the shelf-stable filter. `insight` may be null.
     */
    static QList<OptimizationSuggestion> buildSuggestions(const QList<OptimizationChange> &changes,
                                                          const OptimizationBaseline &baseline,
                                                          double predictedScore, int profile,
                                                          const Recipe &receivedRecipe,
                                                          const RecipeCompositionInsight *insight);

    /** The translated goal text of a profile ("Optimize recipe" for none or an unknown one). */
    static QString profileGoalText(int profile);
};
