#pragma once

#include "core/OptionalNumber.h"

#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"

#include <QList>
#include <QString>

#include <optional>

/**
 * A catalog ingredient joined with its stock, built by the main window. A row
 * exists only for a catalog ingredient that is in the inventory; the physical
 * model takes a recipe line's row to be the first row with the line's catalog
 * index. Nutrition values are percent of mass.
 */
struct InventoryIngredientRow
{
    /** Position of the ingredient in the effective catalog. */
    int ingredientIndex = -1;
    QString id;
    QString name;
    /** Copy of the ingredient's `form`; none when the catalog gave none. */
    std::optional<RecipeLineType> form;
    /** Price of one gram (or millilitre) in the user's currency. */
    double costPerUnit = 0.0;
    /** Stock on hand in the inventory's base unit (gram or millilitre). */
    double quantity = 0.0;
    /** Usage limits in percent of the dry mix. */
    OptionalNumber usageMin;
    OptionalNumber usageMax;
    OptionalNumber protein;
    OptionalNumber fat;
    OptionalNumber fiber;
    /** The working binding value, 0..1. */
    OptionalNumber bindingStrength;
    OptionalNumber density;
    OptionalNumber solubility;
    OptionalNumber digestibility;
    OptionalNumber oilContent;
    /** The category default factor of the ingredient; 0 when none. */
    double categoryDefaultFactor = 0.0;
    /** Share of egg powder carried inside the ingredient, 0..100; −1 when unknown. */
    qint32 dryEggPowderPercent = -1;
};

/**
 * The rows of every catalog ingredient that is in stock, in catalog order.
 * Membership goes by name (an item whose catalog ingredient carries the same
 * name), the stock values by index (the first item with this catalog index):
 * of two same-named ingredients with one stocked, both get a row and the
 * other carries quantity and cost 0.
 */
QList<InventoryIngredientRow> buildInventoryIngredientRows(const QList<Ingredient> &catalog,
                                                           const QList<InventoryItem> &items);

/**
 * The key under which a row is looked up: its id when not empty, else its name
 * lower-cased and trimmed with every space and "-" replaced by "_".
 */
QString ingredientLookupKey(const InventoryIngredientRow &row);

/**
 * The first row whose catalog index equals `ingredientIndex`, or nullptr (always
 * for a negative index, which names no catalog entry). The pointer refers into
 * `rows`.
 */
const InventoryIngredientRow *inventoryRowForIndex(const QList<InventoryIngredientRow> &rows,
                                                   int ingredientIndex);
