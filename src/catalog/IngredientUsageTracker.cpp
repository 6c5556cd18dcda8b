/*
 * Raises the use count and last-use time on the catalog row itself, then copies the row's marks to
 * the store if one is bound.
 */
#include "IngredientUsageTracker.h"

#include "catalog/IngredientUserMetaStore.h"
#include "platform/Clock.h"
#include "core/IngredientFieldRules.h"

#include <limits>

void IngredientUsageTracker::bind(IngredientCatalog *catalog, IngredientUserMetaStore *store)
{
    m_catalog = catalog;
    m_store = store;
}

Ingredient *IngredientUsageTracker::findCatalogIngredientById(const QString &id) const
{
    return findCatalogRowByKey(m_catalog, id);
}

void IngredientUsageTracker::recordIngredientUsage(const Ingredient &ingredient)
{
    // Looked up again by id, so the catalog row is counted even when the caller passes a copy.
    Ingredient *row = findCatalogIngredientById(ingredient.id);
    if (!row)
        return;
    // A negative count is damage, not history: it is reset rather than counted on.
    if (row->usageCount < 0)
        row->usageCount = 0;
    else if (row->usageCount < std::numeric_limits<qint32>::max())
        ++row->usageCount;
    row->lastUsedAt = Clock::instance().currentUtc();
    // Comes last so the entry holds the new count and time.
    if (m_store)
        m_store->setEntry(*row, IngredientUserMeta::fromIngredient(*row));
}
