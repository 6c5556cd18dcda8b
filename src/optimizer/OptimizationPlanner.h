#pragma once

#include "optimizer/TrialAnalyzer.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationResult;
struct OptimizerConstraints;
struct PreservationSupportPlan;
struct Recipe;

/**
 * The optimizer's one entry: routes a request by optimization profile (−1 none
 * … 7 high protein), preservation profile (0 none, 1–3 three, six, twelve+
 * months) and bait type to nothing, the preservation-only plan or a planner
 * run (with the preservation pass after it), and guards every produced result
 * with the score floor. Stateless; texts use the context "OptimizationPlanner".
 * `analyze` replaces every analysis but the planners' baselines when set (tests,
 * benchmarks).
 */
struct OptimizationPlanner
{
    Q_DECLARE_TR_FUNCTIONS(OptimizationPlanner)

public:
    static OptimizationResult plan(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                   const QList<Ingredient> &catalog, int profile, int preservationProfile,
                                   const OptimizerConstraints &constraints, double eggLiquidMl,
                                   const TrialAnalyzer &analyze = {});

    /** The preservation target alone: the plan merged into a result that keeps the baseline's score. */
    static OptimizationResult preservationOnly(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                               const QList<Ingredient> &catalog, int preservationProfile,
                                               double eggLiquidMl, const TrialAnalyzer &analyze = {});

    /**
     * Adds the preservation target to a planner's result (to its candidate, else
     * to the recipe); the changes then run from `recipe` to the preserved recipe.
     * A result that had a candidate keeps its displayed score, gain and fishing score.
     */
    static void preservationPostPass(OptimizationResult &result, const Recipe &recipe, int preservationProfile,
                                     const QList<InventoryIngredientRow> &inventoryRows,
                                     const QList<Ingredient> &catalog, double eggLiquidMl,
                                     const TrialAnalyzer &analyze = {});

    /**
     * Refuses a result whose gain on the search's own scale is below −0.05, or
     * whose candidate's display score (preservation left out) falls more than
     * 0.05 below the recipe's: no candidate, no changes or suggestions, the
     * baseline score and "No safe optimization found that improves this
     * recipe.". The preservation-only route is never refused; its displayed
     * score is held at the baseline. A result without candidate and changes passes.
     */
    static OptimizationResult applyScoreFloor(OptimizationResult result, const Recipe &recipe, int profile,
                                              int preservationProfile,
                                              const QList<InventoryIngredientRow> &inventoryRows,
                                              const QList<Ingredient> &catalog, double eggLiquidMl,
                                              const TrialAnalyzer &analyze = {});

    /** The display score of `recipe` with its preservation lines left out of the performance scoring. */
    static double preservationDisplayScore(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                           const QList<Ingredient> &catalog, double eggLiquidMl,
                                           const TrialAnalyzer &analyze = {});

    /** The "[PRESERVATION_SCORE_NEUTRALITY]" line of a preservation step. */
    static void logScoreNeutrality(const QString &context, BaitType baitType, int preservationProfile,
                                   double baselinePerformanceScore, double prePreservationPerformanceScore,
                                   double postPreservationRawScore, double displayedScore,
                                   const PreservationSupportPlan &plan, bool canApply);
};
