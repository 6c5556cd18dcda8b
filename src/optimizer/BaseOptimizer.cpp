/*
 * Supplies rules shared by optimizer callers: which score represents a bait type, how a key finds
 * a catalog entry, and the base-mix check, which is passed on unchanged. None of them keeps state
 * between calls.
 */
#include "optimizer/BaseOptimizer.h"

#include "analysis/catalogprep/CatalogKeyCache.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseMixRules.h"

#include <algorithm>

double BaseOptimizer::selectDisplayScore(const RecipeCompositionInsight &insight, BaitType baitType)
{
    if (isPopupBaitType(baitType) || isWafterBaitType(baitType))
        return insight.performanceScore;
    return insight.recipeQualityScore;
}

// Id and name compete on equal terms within one pass, unlike `baseMixCatalogIngredient`, where an
// id match anywhere outranks a name match.
const Ingredient *BaseOptimizer::findCatalogIngredientByKey(const QList<Ingredient> &catalog, const QString &query)
{
    const QString key = canonicalIngredientKey(query);
    // Stops a blank query before it is compared with any entry's key.
    if (key.isEmpty())
        return nullptr;
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog)) {
        const int byId = prepared->firstRowOfIdKey(key);
        const int byName = prepared->firstRowOfNameKey(key);
        // The first entry in catalog order wins, whether it matched by id or by name.
        const int row = byId < 0 ? byName : byName < 0 ? byId : std::min(byId, byName);
        // With an id match at row 7 and a name match at row 3, row 3 is returned; the negative
        // checks come first because a plain minimum would pick the missing one.
        return row < 0 ? nullptr : &catalog.at(row);
    }
    // The per-thread key memo spares re-canonicalising the whole catalog on every look-up.
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const Ingredient &entry = catalog.at(i);
        // Entries with a blank id can still be found by name below.
        if (!entry.id.trimmed().isEmpty() && CatalogKeyCache::idKey(catalog, i) == key)
            return &entry;
        if (!entry.name.trimmed().isEmpty() && CatalogKeyCache::nameKey(catalog, i) == key)
            return &entry;
    }
    return nullptr;
}

BaseMixCheck BaseOptimizer::checkConstraints(const Recipe &recipe, const OptimizationBaseline &baseline,
                                             const OptimizerConstraints &constraints,
                                             const QList<Ingredient> &catalog)
{
    return checkBaseMixRules(recipe, baseline, constraints, catalog);
}
