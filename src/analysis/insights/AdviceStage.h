#pragma once

#include "core/InventoryIngredientRow.h"
#include "core/RecipeImprovementAdvice.h"

#include <QList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/*
 * What the composition analysis needs from the improvement advisor. The
 * analysis runs the advice as its post-score stage, and the advisor in turn
 * re-analyses changed copies of a recipe; declaring the advice calls here keeps
 * the analysis free of advisor headers. The advice and the worker count are
 * defined by the advisor; the simulation flag belongs to the analysis, which
 * every stage reads and the advisor's dose searches set.
 */

/**
 * The ranked improvement advice for an analysed recipe (no warning list). An
 * empty, invalid record while a recommendation simulation runs on this thread.
 */
RecipeImprovementAdvice buildRecipeImprovementAdvice(const Recipe &recipe,
                                                     const QList<InventoryIngredientRow> &inventoryRows,
                                                     const RecipeCompositionInsight &insight,
                                                     const InsightConfig &config);

/** True while the advisor simulates a changed copy of a recipe on this thread. */
bool recommendationSimulationActive();

/**
 * Marks a recommendation simulation on this thread for its lifetime (nested
 * scopes count). Analyses inside it skip the post-score stages unless forced,
 * so a dose search does not advise, explain or audit every trial.
 */
class RecommendationSimulationScope
{
public:
    RecommendationSimulationScope();
    ~RecommendationSimulationScope();
    RecommendationSimulationScope(const RecommendationSimulationScope &) = delete;
    RecommendationSimulationScope &operator=(const RecommendationSimulationScope &) = delete;
};

/** Counts one analysis that skipped its post-score stages, while a worker audit is active on this thread. */
void countWorkerAnalysis();
