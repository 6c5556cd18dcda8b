#pragma once

// Larger catalogs for the benchmarks that must show their cost does not grow with the catalog.

#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace bench {

/**
 * `copies` copies of `catalog` one after the other; every copy after the first
 * gets "_<n>" on its ids, so ids stay unique while names, categories and
 * knowledge repeat as a large user catalog would.
 */
inline IngredientCatalog repeatedCatalog(const IngredientCatalog &catalog, int copies)
{
    IngredientCatalog repeated;
    repeated.reserve(catalog.size() * std::max(copies, 0));
    for (int copy = 0; copy < copies; ++copy) {
        for (Ingredient ingredient : std::as_const(catalog)) {
            if (copy > 0)
                ingredient.id += QStringLiteral("_%1").arg(copy);
            repeated.append(ingredient);
        }
    }
    return repeated;
}

/** One stock item of `quantity` for every row of `catalog`, linked by index and id. */
inline QList<InventoryItem> stockOfEveryIngredient(const IngredientCatalog &catalog, double quantity)
{
    QList<InventoryItem> items;
    items.reserve(catalog.size());
    for (int i = 0; i < catalog.size(); ++i) {
        InventoryItem item;
        item.ingredientIndex = i;
        item.ingredientId = catalog.at(i).id;
        item.quantity = quantity;
        items.append(item);
    }
    return items;
}

} // namespace bench
