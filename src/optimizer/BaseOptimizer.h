#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct BaseMixCheck;
struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationBaseline;
struct OptimizationResult;
struct OptimizerConstraints;
struct ProfileObjective;
struct Recipe;
struct RecipeCompositionInsight;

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
    static double selectDisplayScore(const RecipeCompositionInsight &insight, const QString &baitType);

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
                                                  double baselineDisplay, const QString &baitType);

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
    static OptimizationResult finalizeResult(OptimizationResult result, double qualityDelta, const QString &baitType);
};
