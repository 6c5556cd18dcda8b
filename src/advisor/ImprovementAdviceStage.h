#pragma once

#include "analysis/insights/AdviceStage.h"

/**
 * The improvement advisor as the analysis's advice stage: the advice is
 * `buildRecipeImprovementAdvice`, a skipped post-score stage counts for the
 * worker audit the options carry (`countWorkerAnalysis`). Stateless.
 */
class ImprovementAdviceStage final : public AdviceStage
{
public:
    RecipeImprovementAdvice buildAdvice(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                        const RecipeCompositionInsight &insight,
                                        const InsightConfig &config) const override;
    void countSkippedPostScoreAnalysis(const InsightConfig &config) const override;

    /** The one instance the application installs; lives for the whole process. */
    static const ImprovementAdviceStage &instance();
};
