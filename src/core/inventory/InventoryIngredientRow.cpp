/*
 * Joins the catalog with the stock in two passes: the first walks the items and notes which names
 * are stocked and which item comes first for an index, the second walks the catalog and emits a
 * row for each ingredient with a stocked name. The two lookups below then work on such rows, one
 * giving a text key, the other finding a row by catalog index.
 */
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QSet>

QList<InventoryIngredientRow> buildInventoryIngredientRows(const QList<Ingredient> &catalog,
                                                           const QList<InventoryItem> &items)
{
    QSet<QString> stockedNames;
    // The pointers refer into `items`, which the call only reads, and none of them leaves this
    // function.
    QHash<int, const InventoryItem *> firstItemOfIndex;
    for (const InventoryItem &item : items) {
        // An index outside the catalog, such as the -1 of an unset item, must not reach
        // `catalog.at()`; such an item yields no row.
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            continue;
        stockedNames.insert(catalog.at(item.ingredientIndex).name);
        // `insert` replaces a value already there, so without this test the last item of an index
        // would win instead of the first.
        if (!firstItemOfIndex.contains(item.ingredientIndex))
            firstItemOfIndex.insert(item.ingredientIndex, &item);
    }

    QList<InventoryIngredientRow> rows;
    if (stockedNames.isEmpty())
        return rows;
    for (int i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        if (!stockedNames.contains(ingredient.name))
            continue;
        InventoryIngredientRow row;
        row.ingredientIndex = i;
        row.id = ingredient.id;
        row.name = ingredient.name;
        row.form = ingredient.form;
        row.usageMin = ingredient.usageMin;
        row.usageMax = ingredient.usageMax;
        row.protein = ingredient.protein;
        row.fat = ingredient.fat;
        row.fiber = ingredient.fiber;
        row.bindingStrength = ingredient.bindingRating;
        row.density = ingredient.density;
        row.solubility = ingredient.solubility;
        row.digestibility = ingredient.digestibility;
        row.oilContent = ingredient.oilContent;
        row.categoryDefaultFactor = ingredient.categoryFactor;
        row.dryEggPowderPercent = ingredient.dryEggPowderPercent;
        // Null when the row is here by name only: with two ingredients of one name at indexes 2
        // and 5 and stock on 5, row 2 keeps quantity and cost 0.
        if (const InventoryItem *item = firstItemOfIndex.value(i)) {
            row.quantity = item->quantity;
            row.costPerUnit = item->costPerUnit;
        }
        rows.append(row);
    }
    return rows;
}

QString ingredientLookupKey(const InventoryIngredientRow &row)
{
    if (!row.id.isEmpty())
        return row.id;
    // Trimming comes before the replacements, else outer spaces would turn into underscores: "
    // Whey-Protein 80 " gives "whey_protein_80".
    QString key = row.name.toLower().trimmed();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return key;
}

const InventoryIngredientRow *inventoryRowForIndex(const QList<InventoryIngredientRow> &rows,
                                                   int ingredientIndex)
{
    if (ingredientIndex < 0)
        return nullptr;
    // Iterates by reference so that the address returned is that of the list's element, not of a
    // copy.
    for (const InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == ingredientIndex)
            return &row;
    }
    return nullptr;
}
