/*
 * Resolves requested ingredient names to catalog rows and sorts out which of them need a new
 * inventory row, without touching the item list.
 */
#include "inventory/InventoryStocking.h"

#include "catalog/CatalogKeyLookup.h"

bool isStocked(int catalogIndex, const QList<InventoryItem> &items)
{
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex == catalogIndex)
            return true;
    }
    return false;
}

StockingPlan planStocking(const QStringList &keysOrNames, const IngredientCatalog &catalog,
                          const QList<InventoryItem> &items, const DisplayLanguage &language)
{
    StockingPlan plan;
    for (const QString &entry : keysOrNames) {
        const int index = findCatalogIndexByKey(entry, catalog, language);
        if (index < 0) {
            plan.unresolved.append(entry);
            continue;
        }
        // Two names of one row stock it once.
        if (!isStocked(index, items) && !plan.rowsToAdd.contains(index))
            plan.rowsToAdd.append(index);
        // Keys are collected for stocked rows as well, outside the test above. An entry whose row
        // has no key can still be in rowsToAdd, so the two lists need not match by position.
        const QString key = catalogIngredientKey(catalog.at(index));
        if (!key.isEmpty() && !plan.keys.contains(key))
            plan.keys.append(key);
    }
    return plan;
}
