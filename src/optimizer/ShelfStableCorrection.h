#pragma once

#include "analysis/eggs/EggSystemState.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/preservation/ShelfState.h"
#include "optimizer/TrialAnalyzer.h"

#include <QList>

#include <functional>

struct Ingredient;
struct InsightConfig;
struct InventoryIngredientRow;
struct OptimizationBaseline;
struct OptimizationResult;
struct Recipe;
struct RecipeCompositionInsight;

/** What the shelf-stable correction reads of the run it replaces; fixed before it starts. */
struct ShelfCorrectionInputs
{
    const Recipe &recipe;
    const OptimizationBaseline &baseline;
    const QList<Ingredient> &catalog;
    const QList<InventoryIngredientRow> &inventoryRows;
    double eggLiquidMlPerEgg = 55.0;
    const InsightConfig &searchConfig;
    const RecipeCompositionInsight &baselineInsight;
    const ShelfState &baselineShelfState;
    /** Combined shelf score of the unchanged recipe. */
    double baselineTrialScore = 0.0;
    double baselineDisplayScore = 0.0;
    /** Empty: the real analysis. */
    const TrialAnalyzer &analyze;
};

/**
 * The physical-model calls of the correction. An empty member means the real
 * model with the run's rows, options and catalog; tests set their own.
 */
struct ShelfCorrectionModel
{
    /** Shelf-life estimate at drying profile 1. */
    std::function<ShelfLifeEstimate(const Recipe &)> estimate;
    std::function<ShelfState(const Recipe &, const RecipeCompositionInsight &)> shelfState;
    std::function<EggSystemState(const Recipe &)> eggState;
    std::function<ShelfSupportDoses(const Recipe &, const RecipeCompositionInsight &)> supportDoses;
};

/**
 * The whole result of a shelf-stable run: nothing to do for a recipe that is
 * already stable or not at risk; otherwise a preservation-only correction
 * (humectant for part of the added water of a dry-egg recipe, else a humectant
 * target and removal of plain water until the free water is low), verified for
 * stability, water reduction, a longer shelf life and a combined-score gain of
 * at least 5. `result` carries the run's initial values.
 */
OptimizationResult runShelfStableCorrection(const ShelfCorrectionInputs &in, OptimizationResult result,
                                            const ShelfCorrectionModel &model = {});
