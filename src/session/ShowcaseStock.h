#pragma once

#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryItem.h"

#include <QList>

/** The stock every ingredient of a showcase recipe gets on a first start, in the base unit. */
inline constexpr double kShowcaseSeedQuantity = 1000.0;

/**
 * Raises the stock of every ingredient that `recipes` use to at least
 * `minimum`: a missing item is created with it (marked as example stock), a
 * lower quantity is raised (the item stays the user's),
 * a higher one is never lowered. Lines are matched to the catalog by id,
 * ignoring case; lines without an id or whose id the catalog lacks are
 * skipped. Returns the number of items created or raised.
 */
int ensureMinimumShowcaseStock(const QList<Recipe> &recipes, const QList<Ingredient> &catalog,
                               QList<InventoryItem> &items, double minimum = kShowcaseSeedQuantity);
