/*
 * Finds the catalog ingredient of a recipe line, either with a fallback to the line's index or
 * strictly by id. The free functions scan the catalog on each call; RunCatalog indexes it once and
 * stores both answers per line. Both routes must keep the same rules.
 */
#include "analysis/amino/gen31/AminoGen31HybridResult.h"

#include "core/Recipe.h"

namespace AminoGen31 {

namespace {

const Ingredient *atIndex(const IngredientCatalog &catalog, int index)
{
    return (index >= 0 && index < catalog.size()) ? &catalog.at(index) : nullptr;
}

// Returns a pointer into the catalog, valid only while the catalog is left unmodified.
const Ingredient *firstExact(const IngredientCatalog &catalog, const QString &id)
{
    for (const Ingredient &ingredient : catalog) {
        if (ingredient.id == id)
            return &ingredient;
    }
    return nullptr;
}

} // namespace

const Thresholds &defaultThresholds()
{
    static const Thresholds thresholds;
    return thresholds;
}

GroupResult::GroupResult(int index) : groupIndex(index), groupId(essentialGroupIds(index)) {}

const Ingredient *lineCatalogIngredient(const IngredientCatalog *catalog, const RecipeLine &line)
{
    if (!catalog)
        return nullptr;
    if (!line.ingredientId.isEmpty()) {
        if (const Ingredient *found = firstExact(*catalog, line.ingredientId))
            return found;
    }
    return atIndex(*catalog, line.ingredientIndex);
}

const Ingredient *lineIngredientById(const IngredientCatalog *catalog, const RecipeLine &line)
{
    if (!catalog)
        return nullptr;
    // A non-empty id without a match ends as null, so a stale index can't bring in another
    // ingredient.
    if (!line.ingredientId.isEmpty())
        return firstExact(*catalog, line.ingredientId);
    return atIndex(*catalog, line.ingredientIndex);
}

RunCatalog::RunCatalog(const IngredientCatalog *catalog, const Recipe &recipe) : m_catalog(catalog)
{
    m_byIdThenIndex.reserve(recipe.items.size());
    m_byIdOnly.reserve(recipe.items.size());
    if (m_catalog) {
        m_firstById.reserve(m_catalog->size());
        for (qsizetype i = 0; i < m_catalog->size(); ++i) {
            const QString &id = m_catalog->at(i).id;
            // QHash::insert replaces an existing value, so without this test the last duplicate
            // would win.
            if (!m_firstById.contains(id))
                m_firstById.insert(id, i); // the first row of an id wins
        }
    }
    // One entry per line in both lists, null included, so that list positions equal recipe
    // positions.
    for (const RecipeLine &line : recipe.items) {
        const Ingredient *byId = firstWithId(line.ingredientId);
        const Ingredient *byIndex = m_catalog ? atIndex(*m_catalog, line.ingredientIndex) : nullptr;
        // For an unmatched non-empty id the first list holds the index's ingredient and the second
        // null.
        m_byIdThenIndex.append(byId ? byId : byIndex);
        m_byIdOnly.append(line.ingredientId.isEmpty() ? byIndex : byId);
    }
}

const Ingredient *RunCatalog::firstWithId(const QString &id) const
{
    if (!m_catalog || id.isEmpty())
        return nullptr;
    const auto it = m_firstById.constFind(id);
    return it == m_firstById.cend() ? nullptr : &m_catalog->at(it.value());
}

} // namespace AminoGen31
