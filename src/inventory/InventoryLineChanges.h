#pragma once

#include "core/RecipeLine.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

struct InventoryRowLookup;

/** A price of an inventory row that a recipe line stands on, then and now. */
struct InventoryPriceChange
{
    /** Catalog index of the row. */
    int ingredientIndex = -1;
    /** The row's name now. */
    QString name;
    /** Price of one gram (or millilitre) when the recipe was priced, and now. */
    double snapshotCostPerUnit = 0.0;
    double currentCostPerUnit = 0.0;
    /** "g" for a dry line, "ml" for any other: the unit the costs are per. */
    QString unit;
};

/**
 * Equal prices: they differ by at most one part in 10^12 of the smaller value,
 * so 0 equals only 0 and a price that moves from or to 0 always counts as changed.
 */
bool sameInventoryPrice(double a, double b);

/**
 * The rows that `lines` resolve to (through `resolveRecipeIngredient` over `rows`
 * and `lookup`) whose price differs from the one `snapshot` holds for the same
 * catalog index; one entry per row, in line order. A line without a row, and a
 * row the snapshot does not hold (stocked after the pricing), give none: there
 * is no earlier price to compare with. Rows no line uses never count. Pure.
 */
QList<InventoryPriceChange> linePriceChanges(const QList<RecipeLine> &lines, const QList<RecipeCostLine> &snapshot,
                                             const QList<InventoryIngredientRow> &rows, InventoryRowLookup &lookup);
