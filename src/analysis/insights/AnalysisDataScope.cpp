/*
 * Gathers the shared data a run reads into a memo scope, or returns nothing when a piece can't be
 * tied to its shared snapshot. With neither catalog nor intelligence the scope is empty but still
 * valid.
 */
#include "analysis/insights/AnalysisDataScope.h"

#include "analysis/results/InsightConfig.h"

std::optional<AnalysisDataScope> analysisDataScope(const InsightConfig &config,
                                                   const IngredientIntelligenceMap *intelligence)
{
    AnalysisDataScope scope;
    if (config.catalog) {
        if (!config.preparedCatalog || !config.preparedCatalog->describes(*config.catalog))
            return std::nullopt;
        scope.catalog = config.preparedCatalog;
    } else if (config.preparedCatalog) {
        return std::nullopt;
    }
    if (intelligence) {
        scope.knowledge = SharedAnalysisDataSnapshot::pinned();
        // Compared by address: an equal copy of the map does not count.
        if (!scope.knowledge || &scope.knowledge->intelligence() != intelligence)
            return std::nullopt;
    }
    return scope;
}
