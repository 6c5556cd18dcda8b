#pragma once

#include <QString>

struct InsightConfig;

namespace RecipeInsightsService {

/**
 * The interface language the analysis texts are translated into: the
 * configuration's `language`, else the name localiser's current language.
 */
QString analysisLanguage(const InsightConfig &config);

} // namespace RecipeInsightsService
