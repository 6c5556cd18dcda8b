#pragma once

#include <QString>

struct InsightConfig;

namespace RecipeInsightsService {

/**
 * The language code the analysis texts and names are given in: the
 * configuration's `language`, else the system's language.
 */
QString analysisLanguage(const InsightConfig &config);

} // namespace RecipeInsightsService
