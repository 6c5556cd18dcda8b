/*
 * Adapts the free functions buildRecipeImprovementAdvice and countWorkerAnalysis to the
 * AdviceStage interface, passing the arguments through unchanged.
 */
#include "advisor/ImprovementAdviceStage.h"

#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/RecommendationSimulation.h"

RecipeImprovementAdvice ImprovementAdviceStage::buildAdvice(const Recipe &recipe,
                                                            const QList<InventoryIngredientRow> &inventoryRows,
                                                            const RecipeCompositionInsight &insight,
                                                            const InsightConfig &config) const
{
    return buildRecipeImprovementAdvice(recipe, inventoryRows, insight, config);
}

void ImprovementAdviceStage::countSkippedPostScoreAnalysis(const InsightConfig &config) const
{
    countWorkerAnalysis(config);
}

const ImprovementAdviceStage &ImprovementAdviceStage::instance()
{
    // Built on the first call; C++ guarantees that this happens once even when several threads
    // arrive together. The object has no fields, so sharing it needs no lock.
    static const ImprovementAdviceStage stage;
    return stage;
}
