/*
 * Resolves a recipe line to a catalog entry by trying three key matches in a fixed order. A
 * prepared catalog answers from its indexes; otherwise the same order runs as separate scans over
 * the list.
 */
#include "optimizer/BaseMixCatalogIngredient.h"

#include "analysis/catalogprep/CatalogKeyCache.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

const Ingredient *baseMixCatalogIngredient(const RecipeLine &line, const QList<Ingredient> &catalog)
{
    const QString idKey = canonicalIngredientKey(line.ingredientId);
    const QString nameKey = canonicalIngredientKey(line.name);
    // Inside a search the catalog's preparation answers by hash with the same result as the scans.
    if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog)) {
        int row = prepared->firstRowOfIdKey(idKey);
        // A negative row means no match, so each weaker key is tried after the stronger one
        // failed.
        if (row < 0)
            row = prepared->firstRowOfNameKey(nameKey);
        if (row < 0)
            row = prepared->firstRowOfIdKey(nameKey);
        return row < 0 ? nullptr : &catalog.at(row);
    }
    if (!idKey.isEmpty()) {
        // Each pass covers the whole catalog before the next begins: an id match at row 9 beats a
        // name match at row 2. Merging the loops would change which entry wins.
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            if (!catalog.at(i).id.trimmed().isEmpty() && CatalogKeyCache::idKey(catalog, i) == idKey)
                return &catalog.at(i);
        }
    }
    if (nameKey.isEmpty())
        return nullptr;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (CatalogKeyCache::nameKey(catalog, i) == nameKey)
            return &catalog.at(i);
    }
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (!catalog.at(i).id.trimmed().isEmpty() && CatalogKeyCache::idKey(catalog, i) == nameKey)
            return &catalog.at(i);
    }
    return nullptr;
}
