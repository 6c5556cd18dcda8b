#pragma once

#include "optimizer/TrialAnalyzer.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

struct BaseMixCheck;
struct Ingredient;
struct InventoryIngredientRow;
struct OptimizationBaseline;
struct OptimizationResult;
struct OptimizerConstraints;
struct Recipe;

/**
 * Plans the optimization of a pop-up or wafter recipe: the base-mix summary
 * leads the message of every outcome, a boilie or unreadable baseline is
 * refused, and a search without candidate becomes "No improvement found -
 * optimizer exhausted candidates". Texts use the context "PopupOptimizer".
 * Stateless.
 */
struct PopupOptimizer
{
    Q_DECLARE_TR_FUNCTIONS(PopupOptimizer)

public:
    /**
     * The planned result for `recipe` under `profile` (−1..7). `analyze` replaces
     * the search's trial analysis when set (tests). Never fails: refusals are
     * results that cannot be applied.
     */
    static OptimizationResult planOptimization(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                               const QList<Ingredient> &catalog, int profile,
                                               const OptimizerConstraints &constraints, double eggLiquidMl,
                                               const TrialAnalyzer &analyze = {});

    /** As the boilie planner's: the baseline's scores, no gain, no candidate, cannot be applied. */
    static OptimizationResult buildNoCandidateResult(const OptimizationBaseline &baseline, const QString &message);

    /**
     * "Base mix (popup/base-tagged): x.x%" when the base share was measured, then
     * "Violations:" and the violations when there are any; lines joined with "\n".
     */
    static QString baseMixText(const BaseMixCheck &check);
};
