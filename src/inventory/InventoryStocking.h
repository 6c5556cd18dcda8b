#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"

#include <QList>
#include <QStringList>

/** What a request to stock catalog ingredients comes to; working it out changes nothing. */
struct StockingPlan
{
    /** Catalog rows to add as new inventory rows (quantity 0), in request order, each once. */
    QList<int> rowsToAdd;
    /**
     * The canonical keys of every row the request named, stocked already or not,
     * each once in request order: the rows to highlight.
     */
    QStringList keys;
    /** Request entries that match no catalog row, in request order. */
    QStringList unresolved;
};

/**
 * Works out a stocking request: each entry (an id, a canonical key or a name, in
 * any of the forms `findCatalogIndexByKey` accepts) is looked up in `catalog`; a
 * row that no item of `items` stocks yet is to be added. Names are compared in `language`.
 */
StockingPlan planStocking(const QStringList &keysOrNames, const IngredientCatalog &catalog,
                          const QList<InventoryItem> &items, const DisplayLanguage &language);

/** Whether an item of `items` stocks catalog row `catalogIndex`. */
bool isStocked(int catalogIndex, const QList<InventoryItem> &items);
