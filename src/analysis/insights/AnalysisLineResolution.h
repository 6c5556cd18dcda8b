#pragma once

#include "analysis/catalogprep/ResolvedLines.h"
#include "catalog/IngredientIntelligence.h"

struct InsightConfig;
struct Recipe;

namespace RecipeInsightsService {

/**
 * The lines of `recipe` bound to their catalog rows (`resolveCatalogIdentity`
 * under `config`) and to the knowledge `intelligence`: the list the analysis
 * entry put in the options when it describes these very lines under that
 * knowledge, else one resolved now. Lines that `earlier` resolved are taken
 * from it. What a line resolves to follows from its id and name, the
 * catalog's preparation and the pinned knowledge: remembered for those, for
 * every thread, and kept across an edit of another row; with the analysis
 * log on (resolving writes a debug line) every line is resolved. Never null.
 */
ResolvedLines::Ptr resolvedLinesFor(const Recipe &recipe, const InsightConfig &config,
                                    const IngredientIntelligenceMap *intelligence,
                                    const ResolvedLines *earlier = nullptr);

/**
 * The resolved line of `line` of `recipe`: as remembered for the scope of
 * `config` and `intelligence` (see `resolvedLinesFor`), else found now.
 */
ResolvedLine resolvedLineFor(const RecipeLine &line, const Recipe &recipe, const InsightConfig &config,
                             const IngredientIntelligenceMap *intelligence);

} // namespace RecipeInsightsService
