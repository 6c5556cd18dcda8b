#pragma once

#include <QString>

/**
 * Largest quantity, minimum or cost per base unit an inventory item holds:
 * 1,000,000 g (a tonne) or ml is more than any bait maker's store, and it is
 * what the inventory's cell editors accept. An import refuses larger values.
 */
inline constexpr double kInventoryAmountMaximum = 1000000.0;

/**
 * An amount the inventory can hold: a number from 0 to `kInventoryAmountMaximum`.
 * A NaN, an infinity, a negative stock or 1e308 g is damage or a typing slip,
 * never something to store or round to 0; the import and the stock file's
 * reader refuse the same values.
 */
constexpr bool isInventoryAmount(double value)
{
    return value >= 0.0 && value <= kInventoryAmountMaximum;
}

/**
 * Stock of one catalog ingredient. Quantity, minimum stock and cost are kept
 * per base unit (gram or millilitre); `unit` is the catalog ingredient's unit.
 */
struct InventoryItem
{
    /** Position of the ingredient in the effective catalog; -1 before it is set. */
    int ingredientIndex = -1;
    /** Stock on hand in the base unit. */
    double quantity = 0.0;
    QString unit;
    /** Cost of one gram or one millilitre. */
    double costPerUnit = 0.0;
    /** Minimum stock in the base unit; 0 means no minimum. */
    double minStock = 0.0;
    QString supplier;
    QString supplierWebsite;
    QString notes;
    /**
     * Stable catalog id of the ingredient as last read or written. The index
     * is what the inventory works with while running; the id is what lets a
     * stored row find its ingredient again after the catalog order changed,
     * and keeps a row whose ingredient is no longer in the catalog.
     */
    QString ingredientId;
    /**
     * Stock nobody entered: put in at a first start so the showcase recipes can
     * be tried. Shown as example stock until the user removes it or makes it
     * theirs (a quantity of their own, a lot).
     */
    bool isExample = false;

    /** True when a minimum is set and the stock is below it (equal is not low). */
    bool isLowStock() const { return minStock > 0.0 && quantity < minStock; }
};
