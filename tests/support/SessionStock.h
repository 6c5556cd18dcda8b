#pragma once

#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/inventory/InventoryItem.h"
#include "session/AppSession.h"

#include <QList>
#include <QString>

namespace TestSupport {

/**
 * Puts `rows` into `session` the way a user's data gets there: the catalog
 * ingredient at each row's index (a row without one: a new last ingredient)
 * takes the row's id, name, kind and figures (a catalog too short grows by
 * hidden placeholder ingredients), and
 * the inventory holds one item per row with its quantity and cost. The
 * session then derives exactly these rows (in catalog order). Every other
 * catalog ingredient stays as it was; the stock before is replaced.
 */
inline void stockSession(AppSession &session, const QList<InventoryIngredientRow> &rows)
{
    IngredientCatalog catalog = session.catalog();
    const qsizetype catalogSize = catalog.size();
    QList<InventoryItem> items;
    for (InventoryIngredientRow row : rows) {
        // A row that names no place takes the next one, as an ingredient added to the catalog does.
        if (row.ingredientIndex < 0)
            row.ingredientIndex = int(catalog.size());
        while (catalog.size() <= row.ingredientIndex) {
            Ingredient placeholder;
            placeholder.id = QStringLiteral("unstocked_%1").arg(catalog.size());
            placeholder.name = QStringLiteral("Unstocked %1").arg(catalog.size());
            placeholder.form = RecipeLineType::Dry;
            placeholder.hidden = true;
            catalog.append(placeholder);
        }
        Ingredient &ingredient = catalog[row.ingredientIndex];
        // A placeholder that gets stock is an ingredient like any other.
        ingredient.hidden = ingredient.hidden && row.ingredientIndex < catalogSize;
        ingredient.id = row.id;
        ingredient.name = row.name;
        ingredient.form = row.form;
        ingredient.usageMin = row.usageMin;
        ingredient.usageMax = row.usageMax;
        ingredient.protein = row.protein;
        ingredient.fat = row.fat;
        ingredient.fiber = row.fiber;
        ingredient.bindingRating = row.bindingStrength;
        ingredient.density = row.density;
        ingredient.solubility = row.solubility;
        ingredient.digestibility = row.digestibility;
        ingredient.oilContent = row.oilContent;
        ingredient.categoryFactor = row.categoryDefaultFactor;
        ingredient.dryEggPowderPercent = row.dryEggPowderPercent;

        InventoryItem item;
        item.ingredientIndex = row.ingredientIndex;
        item.ingredientId = row.id;
        item.quantity = row.quantity;
        item.costPerUnit = row.costPerUnit;
        item.unit = row.form == RecipeLineType::Dry ? QStringLiteral("g") : QStringLiteral("ml");
        items.append(item);
    }
    // Set again even when the ingredients were there already, as an ingredient edit does.
    if (!rows.isEmpty())
        session.setCatalog(catalog);
    session.setInventoryItems(items);
}

} // namespace TestSupport
