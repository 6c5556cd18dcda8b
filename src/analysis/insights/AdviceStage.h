#pragma once

#include "core/RecipeImprovementAdvice.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/**
 * What the composition analysis needs from the improvement advisor. The
 * analysis runs the advice as its post-score stage, and the advisor in turn
 * re-analyses changed copies of a recipe, so the analysis owns this interface
 * and the application installs the advisor's implementation at start-up
 * (`installAdviceStage`). Implementations are called from any analysis thread
 * at once and keep no state of their own between calls.
 */
class AdviceStage
{
public:
    virtual ~AdviceStage() = default;

    /**
     * The ranked improvement advice for an analysed recipe (no warning list).
     * An empty, invalid record while a recommendation simulation runs on this thread.
     */
    virtual RecipeImprovementAdvice buildAdvice(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const RecipeCompositionInsight &insight,
                                                const InsightConfig &config) const = 0;

    /**
     * Counts one analysis run with `config` that skipped its post-score stages,
     * into the advisor worker's audit the options carry.
     */
    virtual void countSkippedPostScoreAnalysis(const InsightConfig &config) const = 0;
};

/**
 * Installs the advice stage every later analysis runs; null uninstalls it. The
 * stage is not owned and must outlive every analysis. Without a stage, analyses
 * carry no advice (an empty, invalid record) and their cache keys say so.
 */
void installAdviceStage(const AdviceStage *stage);

/** The installed advice stage, or null. */
const AdviceStage *installedAdviceStage();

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
