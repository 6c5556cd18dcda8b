#pragma once

// Larger catalogs for the benchmarks that must show their cost does not grow with the catalog.

#include "core/Ingredient.h"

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

} // namespace bench
