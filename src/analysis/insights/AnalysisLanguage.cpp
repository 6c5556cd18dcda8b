/*
 * Passes the configured language through the name localizer, so texts and ingredient names follow
 * one rule.
 */
#include "analysis/insights/AnalysisLanguage.h"

#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"

namespace RecipeInsightsService {

QString analysisLanguage(const InsightConfig &config)
{
    return IngredientNameLocalizer::namesLanguage(config.language);
}

} // namespace RecipeInsightsService
