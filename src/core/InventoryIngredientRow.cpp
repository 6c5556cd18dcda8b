/*
 * Derives a row's text key and finds rows by catalog index with a linear scan.
 */
#include "core/InventoryIngredientRow.h"

QString ingredientLookupKey(const InventoryIngredientRow &row)
{
    if (!row.id.isEmpty())
        return row.id;
    // Trimming precedes the replacements, so outer blanks never become underscores: " Fish-Meal "
    // gives "fish_meal".
    QString key = row.name.toLower().trimmed();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return key;
}

const InventoryIngredientRow *inventoryRowForIndex(const QList<InventoryIngredientRow> &rows,
                                                   int ingredientIndex)
{
    // Without this, a row left at its default index of -1 would match -1.
    if (ingredientIndex < 0)
        return nullptr;
    for (const InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == ingredientIndex)
            return &row;
    }
    return nullptr;
}
