/*
 * Binds recipe lines to catalog rows and knowledge, reusing earlier work where it can. A whole
 * list given in the options is taken first; otherwise each line not taken from an earlier list
 * goes through a shared memo chosen by its data scope, or is resolved directly when there is no
 * scope.
 */
#include "analysis/insights/AnalysisLineResolution.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/insights/AnalysisDataScope.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <optional>
#include <utility>

namespace {

/** The catalog row a resolved line read; a row outside the preparation may stand for any. */
CatalogRowReads resolvedLineReads(const ResolvedLine &line)
{
    CatalogRowReads reads;
    if (line.rowPosition >= 0)
        reads.rows.append(line.rowPosition);
    else if (line.row)
        reads.known = false;
    return reads;
}

} // namespace

namespace RecipeInsightsService {

ResolvedLine resolvedLineFor(const RecipeLine &line, const Recipe &recipe, const InsightConfig &config,
                             const IngredientIntelligenceMap *intelligence)
{
    const auto resolve = [&] {
        // The recipe name is passed along but is not part of the memo key, so the resolved row
        // must not depend on it.
        const Ingredient *row = resolveCatalogIdentity(config, line.ingredientId, line.name, recipe.name);
        return ResolvedLines::identityOf(line, row, config.preparedCatalog.get(), intelligence);
    };
    // Resolving writes a debug line per line, which a remembered value would skip.
    if (lcAnalysis().isDebugEnabled())
        return resolve();
    const std::optional<AnalysisDataScope> scope = analysisDataScope(config, intelligence);
    using Key = std::pair<QString, QString>;
    const Key key{line.ingredientId, line.name};
    // A scope holds a catalog only when `config.catalog` is set, which makes the dereference below
    // valid.
    if (scope && scope->catalog) {
        static CarriedRowMemo<Key, ResolvedLine> memo;
        return memo.get(*scope->catalog, *config.catalog, scope->knowledge, key, resolve, resolvedLineReads,
                        [](ResolvedLine &value, const Ingredient *from, const Ingredient *to) {
                            // The remembered row points into the old catalog array, so it is moved
                            // to the same index in the new one: the row at `from + 7` becomes `to
                            // + 7`. A line without a row stays null.
                            if (value.row)
                                value.row = to + (value.row - from);
                        });
    }
    if (scope) {
        static ScopedSharedMemo<AnalysisDataScope, Key, ResolvedLine> memo;
        return memo.get(*scope, key, resolve);
    }
    return resolve();
}

ResolvedLines::Ptr resolvedLinesFor(const Recipe &recipe, const InsightConfig &config,
                                    const IngredientIntelligenceMap *intelligence, const ResolvedLines *earlier)
{
    // The knowledge is matched by address and the lines by content; a list that fails either test
    // is ignored.
    const ResolvedLines::Ptr &given = config.resolvedLines;
    if (given && given->intelligence() == intelligence && given->describes(recipe.items))
        return given;
    return ResolvedLines::resolve(
        recipe.items, intelligence,
        [&](const RecipeLine &line) { return resolvedLineFor(line, recipe, config, intelligence); }, earlier);
}

} // namespace RecipeInsightsService
