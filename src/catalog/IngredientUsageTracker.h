#pragma once

#include "core/Ingredient.h"

class IngredientUserMetaStore;

/**
 * Counts single uses of catalog ingredients. Bound by the catalog assembly to the
 * main window's catalog and user-meta store (neither owned); unbound it finds
 * nothing. GUI thread only.
 */
class IngredientUsageTracker
{
public:
    /** Points the tracker at `catalog` and `store` (either may be null). */
    void bind(IngredientCatalog *catalog, IngredientUserMetaStore *store);

    /** The first row whose trimmed, lower-cased id equals that of `id`, or nullptr. */
    Ingredient *findCatalogIngredientById(const QString &id) const;

    /**
     * Records one use of the catalog row with the id of `ingredient`: the count
     * grows by one (a negative count is reset to 0 instead, the 32-bit maximum stays),
     * the last use becomes now (UTC, from `Clock`), and the store gets the row's
     * marks. An id without a row does nothing.
     */
    void recordIngredientUsage(const Ingredient &ingredient);

private:
    IngredientCatalog *m_catalog = nullptr;
    IngredientUserMetaStore *m_store = nullptr;
};
