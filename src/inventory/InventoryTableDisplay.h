#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryItem.h"

#include <QList>
#include <QString>
#include <QUrl>

struct InventoryLotStore;

/**
 * What the "My Inventory" table, its summary and its empty state show, made
 * without widgets: the tab renders these values and sends edits back as calls.
 */

/** The table's columns, in order. */
enum class InventoryColumn { Ingredient = 0, Quantity, Cost, Value, Min, Supplier, Website, PriceStatus, Count };

/**
 * `value` in fixed notation with at most `maxDecimals` (raised to
 * `minDecimals`, clamped to 0..6) decimals, trailing zeros dropped down to
 * `minDecimals`; written as the interface language writes numbers
 * (displayNumber), so the plain form without a language.
 */
QString formatTrimmedNumber(double value, int maxDecimals, int minDecimals);
/**
 * "<symbol> <amount>": "$", "€", "£" for exactly "USD", "EUR", "GBP", else the
 * currency as stored; at least 2 and at most max(`precision` in 0..6, 2) decimals.
 */
QString formatInventoryMoney(double value, const QString &currency, int precision);
/** "kg"/"L" per 1000 units, "g"/"ml" per base unit; "ml" and "l" (any case) are liquids. */
QString inventoryCostUnitLabel(const QString &unit, bool perThousand);
/** "Cost: €/g or ml": "$" for exactly "USD", "£" for exactly "GBP", else "€". */
QString inventoryCostModeText(const QString &currency, bool perThousand);
/** The cost the Cost cell shows for a stored per-base-unit cost. */
inline double inventoryCostForDisplay(double costPerBaseUnit, bool perThousand)
{
    return perThousand ? costPerBaseUnit * 1000.0 : costPerBaseUnit;
}
/** The per-base-unit cost stored for a typed Cost cell value. */
inline double inventoryCostFromEntry(double typed, bool perThousand)
{
    return perThousand ? typed / 1000.0 : typed;
}

/**
 * How the lot form takes a lot's cost: in the unit the inventory table shows
 * (per kg or L, or per g or ml), checked against the item's own cost.
 */
struct LotCostEntry
{
    bool perThousand = false;
    QString currency;
    /** The item's stored cost per g or ml; 0 when it has none. */
    double itemCostPerUnit = 0.0;
};
/** "€/kg", "€/L", "€/g", "€/ml" for the lot's unit. */
QString lotCostUnitText(const LotCostEntry &entry, const QString &unit);
/**
 * True when a lot cost per g or ml is about a thousand times the item's own
 * (between 300 and 3000 times): a price per kg typed where a price per g was asked.
 */
bool lotCostLooksThousandfold(double lotCostPerUnit, double itemCostPerUnit);

/** The totals under the filters: every item counts, hidden or not. */
struct InventorySummary
{
    int itemCount = 0;
    int lowStockCount = 0;
    /** Σ of the items' values (`LotCosting::stockValue`: lots at their cost, the rest at the item's). */
    double totalValue = 0.0;
};
InventorySummary summarizeInventory(const QList<InventoryItem> &items, const InventoryLotStore &lots);

/** One table row's texts and colours' reasons. */
struct InventoryRowDisplay
{
    QString cells[int(InventoryColumn::Count)];
    /** Edit values of the numeric cells. */
    double quantity = 0.0;
    double cost = 0.0;
    double minimum = 0.0;
    /** Trimmed unit, "g" when empty. */
    QString unit;
    QString quantityToolTip;
    QString costToolTip;
    bool lowStock = false;
    /** Quantity 0 or below: the stronger low-stock colour. */
    bool empty = false;
    /** Canonical key of the catalog ingredient; empty outside the catalog. */
    QString canonicalKey;
    bool inCatalog = false;
    /** Example stock: the Ingredient cell says so and `ingredientToolTip` explains it. */
    bool example = false;
    QString ingredientToolTip;
};

/**
 * The note above the table while example stock is in the inventory ("42 items
 * are example stock …"); empty when there is none.
 */
QString inventoryExampleStockNote(const QList<InventoryItem> &items);
/** The items without the example stock; the user's own stock stays as it is, in its order. */
QList<InventoryItem> withoutExampleStock(const QList<InventoryItem> &items);

/**
 * What one row of `item` shows, with `priceStatus` as the price intelligence text; the ingredient named in
 * `language`. The Cost cell is the item's own cost, the Value cell `stockValue` (`LotCosting::stockValues`).
 */
InventoryRowDisplay inventoryRowDisplay(const InventoryItem &item, double stockValue,
                                        const IngredientCatalog &catalog,
                                        bool perThousand, int precision, const QString &currency,
                                        const QString &priceStatus, const DisplayLanguage &language);

/** True when `needle` (trimmed, lower case) is empty or in the lower-cased text of some cell. */
bool inventoryRowMatchesSearch(const InventoryRowDisplay &row, const QString &needle);

/** What the empty-state widget says. */
struct InventoryEmptyState
{
    enum class Kind { Hidden, NoItems, NoMatches };
    Kind kind = Kind::Hidden;
    QString title;
    QString description;
    /** "Clear Filters" when no row matches. */
    QString primaryAction;
    /** "Import Inventory" when there are no items. */
    QString secondaryAction;
};
InventoryEmptyState inventoryEmptyState(int itemCount, int visibleRows);

/**
 * Where a supplier website cell leads. Only http and https open (a bare host
 * gets "https://"); the cell may come from an imported workbook, so any other
 * scheme opens nothing and `refusal` says why. Blank text: no URL, no refusal.
 */
struct SupplierWebsiteTarget
{
    QUrl url;
    QString refusal;
};
SupplierWebsiteTarget supplierWebsiteTarget(const QString &cellText);
