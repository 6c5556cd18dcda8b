#pragma once

#include "core/OptionalNumber.h"

#include <QList>
#include <QString>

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
    /** Copy of the ingredient's `tab` ("dry", "liquid", "flavour", "oil", ...). */
    QString tab;
    /** Price of one gram (or millilitre) in the user's currency. */
    double costPerUnit = 0.0;
    OptionalNumber protein;
    OptionalNumber fat;
    OptionalNumber fiber;
    /** Behaviour ratings copied from the ingredient, 0..1; the picker's search words use them. */
    OptionalNumber digestibility;
    OptionalNumber solubility;
    OptionalNumber bindingStrength;
    OptionalNumber oilContent;
    /** Share of egg powder carried inside the ingredient, 0..100; −1 when unknown. */
    qint32 dryEggPowderPercent = -1;
};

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
