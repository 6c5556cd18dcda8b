#include "analysis/insights/AnalysisLanguage.h"

#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"

namespace RecipeInsightsService {

QString analysisLanguage(const InsightConfig &config)
{
    const QString language = config.language.trimmed();
    return language.isEmpty() ? IngredientNameLocalizer::currentLanguage() : language;
}

} // namespace RecipeInsightsService
