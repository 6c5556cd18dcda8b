#pragma once

#include "core/inventory/InventoryLotUsage.h"

#include <QList>

struct InventoryLotStore;
struct InventoryBalanceSnapshot;
struct InventoryItem;

/*
 * What stock costs once it sits in lots bought at different prices. A batch
 * is charged what the lots it drew on cost, and the item left behind is worth
 * what its remaining lots cost; an average over lots already used up would
 * charge the batch one price and leave the shelf valued at another. Every
 * figure that records or shows such a cost (the commit, the ledger's history,
 * the batch records and what reads them) comes from these functions.
 * Quantities are in the item's unit (g or ml), costs per that unit.
 */
namespace LotCosting {

/**
 * The cost of taking `quantity` from an item: each usage at its lot's unit
 * cost as frozen in the usage, the rest of the quantity (a hybrid item's
 * legacy stock, a usage whose lot has no cost, an item without lots) at the
 * item's own `itemCostPerUnit`.
 */
double consumedCost(const QList<InventoryLotUsage> &usages, double quantity, double itemCostPerUnit);

/**
 * The item's cost per unit from what it holds after a change: every lot with
 * a cost weighted by its remaining quantity, lots without a cost at
 * `itemCostPerUnit`. A hybrid item that still holds stock not yet in lots
 * keeps `itemCostPerUnit`, the cost that stock is drawn at; so does an item
 * whose lots hold nothing.
 */
double remainingCostPerUnit(const InventoryLotStore &lotStore, int ingredientIndex, double itemCostPerUnit);

/**
 * What the stock of `item` is worth as the commit draws it: each lot's
 * remaining quantity at its own cost, the item's quantity beyond its lots (a
 * hybrid item's legacy stock, an item without lots) at the item's cost. Every
 * screen and export that names a stock's value takes it from here.
 */
double stockValue(const InventoryLotStore &lotStore, const InventoryItem &item);

/** `stockValue` of each of `items`, in their order, from one pass over the lots. */
QList<double> stockValues(const InventoryLotStore &lotStore, const QList<InventoryItem> &items);

/**
 * The money value of one ledger line: each lot's change of remaining quantity
 * at that lot's unit cost, the change of the item's quantity beyond its lots at
 * `itemCostPerUnit`. Negative for a consumption.
 */
double balanceChangeValue(const InventoryBalanceSnapshot &snapshot, const InventoryLotStore &lotStore,
                          double itemCostPerUnit);

} // namespace LotCosting
