#include "optimizer/BaseOptimizer.h"

#include "analysis/insights/RecipeCompositionInsight.h"
#include "optimizer/BaitTypePredicates.h"

double BaseOptimizer::selectDisplayScore(const RecipeCompositionInsight &insight, const QString &baitType)
{
    if (isPopupBaitType(baitType) || isWafterBaitType(baitType))
        return insight.performanceScore;
    return insight.recipeQualityScore;
}
