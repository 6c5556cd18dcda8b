/*
 * Tops up the stock of recipe ingredients in two passes: it builds an index from normalised id to
 * catalog position, then walks the recipe lines and creates or raises the matching items in place.
 */
#include "session/ShowcaseStock.h"

#include <QHash>

int ensureMinimumShowcaseStock(const QList<Recipe> &recipes, const QList<Ingredient> &catalog,
                               QList<InventoryItem> &items, double minimum)
{
    QHash<QString, int> indexOfId;
    // Walked backwards because insert overwrites: with the same id at 2 and 7, position 2 is
    // stored last and wins.
    for (int i = catalog.size() - 1; i >= 0; --i)
        indexOfId.insert(catalog.at(i).id.trimmed().toLower(), i);

    int changed = 0;
    for (const Recipe &recipe : recipes) {
        for (const RecipeLine &line : recipe.items) {
            const QString id = line.ingredientId.trimmed().toLower();
            if (id.isEmpty())
                continue;
            const int index = indexOfId.value(id, -1);
            if (index < 0)
                continue;
            // Searched afresh for each line, as append may move the items. An ingredient used by
            // two recipes is found at the minimum the second time, so it is counted once.
            auto item = std::find_if(items.begin(), items.end(),
                                     [index](const InventoryItem &it) { return it.ingredientIndex == index; });
            if (item == items.end()) {
                InventoryItem created;
                created.ingredientIndex = index;
                created.ingredientId = catalog.at(index).id;
                created.unit = catalog.at(index).unit;
                created.quantity = minimum;
                created.isExample = true;
                items.append(created);
                ++changed;
            } else if (item->quantity < minimum) {
                item->quantity = minimum;
                ++changed;
            }
        }
    }
    return changed;
}
