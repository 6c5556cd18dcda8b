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
 * Plans the optimization of a boilie recipe: builds its baseline, refuses an
 * unreadable or non-boilie baseline, runs the mutation search and puts the
 * base-mix violations in front of its message. Texts use the context
 * "BoilieOptimizer". Stateless.
 */
struct BoilieOptimizer
{
    Q_DECLARE_TR_FUNCTIONS(BoilieOptimizer)

public:
    /**
     * The planned result for `recipe` under `profile` (−1..7); `eggLiquidMl` is the
     * liquid per fresh egg every analysis uses. `analyze` replaces the search's
     * trial analysis when set (tests); the baseline is always analysed for real.
     * Never fails: refusals are results that cannot be applied.
     */
    static OptimizationResult planOptimization(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                               const QList<Ingredient> &catalog, int profile,
                                               const OptimizerConstraints &constraints, double eggLiquidMl,
                                               const TrialAnalyzer &analyze = {});

    /**
     * A result that proposes nothing: the baseline copied in, its display score as
     * the optimized score, no gain, neither candidate nor apply, and `message`.
     */
    static OptimizationResult buildNoCandidateResult(const OptimizationBaseline &baseline, const QString &message);

    /** "Violations:" and one line per violation; empty without violations (warnings never count). */
    static QString violationsText(const BaseMixCheck &check);
};
