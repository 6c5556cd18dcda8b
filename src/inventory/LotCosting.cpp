#include "inventory/LotCosting.h"

#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryRecords.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// A lot's own price where it has one; a lot received without a price is
// worth what the item says, as it was before lots were kept.
double lotUnitCost(const InventoryLot &lot, double itemCostPerUnit)
{
    return lot.hasUnitCost && std::isfinite(lot.unitCost) && lot.unitCost >= 0.0 ? lot.unitCost : itemCostPerUnit;
}

double usageUnitCost(const InventoryLotUsage &usage, double itemCostPerUnit)
{
    if (usage.inventoryLotId.trimmed().isEmpty() || !usage.hasUnitCostSnapshot || !std::isfinite(usage.unitCostSnapshot)
        || usage.unitCostSnapshot < 0.0)
        return itemCostPerUnit;
    return usage.unitCostSnapshot;
}

} // namespace

namespace LotCosting {

double consumedCost(const QList<InventoryLotUsage> &usages, double quantity, double itemCostPerUnit)
{
    double cost = 0.0;
    double covered = 0.0;
    for (const InventoryLotUsage &usage : usages) {
        if (!std::isfinite(usage.quantityUsed) || usage.quantityUsed <= 0.0)
            continue;
        cost += usage.quantityUsed * usageUnitCost(usage, itemCostPerUnit);
        covered += usage.quantityUsed;
    }
    return cost + std::max(0.0, quantity - covered) * itemCostPerUnit;
}

double remainingCostPerUnit(const InventoryLotStore &lotStore, int ingredientIndex, double itemCostPerUnit)
{
    // Stock not yet in lots is drawn at the item's cost (`consumedCost`): while some is left, an
    // average with the lots written over that cost would draw it at another price than it cost.
    if (const InventoryItemLotState *state = lotStore.findItemState(ingredientIndex);
        state && state->mode == LotTrackingMode::HybridTransition && state->unallocatedLegacyQuantity > 0.0)
        return itemCostPerUnit;
    double quantity = 0.0;
    double value = 0.0;
    for (const InventoryLot *lot : lotStore.lotsForIngredient(ingredientIndex, false)) {
        if (lot->status == InventoryLotStatus::Archived || !(lot->remainingQuantity > 0.0))
            continue;
        quantity += lot->remainingQuantity;
        value += lot->remainingQuantity * lotUnitCost(*lot, itemCostPerUnit);
    }
    // 1e-9: below the tolerance at which a lot counts as empty, nothing is left to weigh.
    return quantity > 1e-9 ? value / quantity : itemCostPerUnit;
}

double stockValue(const InventoryLotStore &lotStore, const InventoryItem &item)
{
    return stockValues(lotStore, {item}).constFirst();
}

QList<double> stockValues(const InventoryLotStore &lotStore, const QList<InventoryItem> &items)
{
    // One pass over the lots for the whole table: a pass for each row went through every lot of
    // years of receipts once per row, twice a refresh (the rows and the total).
    struct HeldInLots
    {
        double quantity = 0.0;
        double pricedValue = 0.0;    // the lots with a cost of their own, at that cost
        double unpricedQuantity = 0.0; // the lots without one, drawn at the item's cost
    };
    QHash<int, HeldInLots> held;
    held.reserve(items.size());
    for (const InventoryItem &item : items)
        held.insert(item.ingredientIndex, {});
    for (const InventoryLot &lot : lotStore.lots) {
        if (lot.status == InventoryLotStatus::Archived || !(lot.remainingQuantity > 0.0))
            continue;
        const auto it = held.find(lot.canonicalIngredientIndex);
        if (it == held.end())
            continue;
        it->quantity += lot.remainingQuantity;
        if (const double own = lotUnitCost(lot, -1.0); own >= 0.0)
            it->pricedValue += lot.remainingQuantity * own;
        else
            it->unpricedQuantity += lot.remainingQuantity;
    }
    QList<double> values;
    values.reserve(items.size());
    for (const InventoryItem &item : items) {
        const HeldInLots &lots = held[item.ingredientIndex];
        // The stock beyond its lots is drawn at the item's own cost, as `consumedCost` charges it.
        values.append(lots.pricedValue + lots.unpricedQuantity * item.costPerUnit
                      + std::max(0.0, item.quantity - lots.quantity) * item.costPerUnit);
    }
    return values;
}

double balanceChangeValue(const InventoryBalanceSnapshot &snapshot, const InventoryLotStore &lotStore,
                          double itemCostPerUnit)
{
    QHash<QString, double> changes;
    for (const InventoryLotBalance &before : snapshot.previousLotBalances)
        changes[before.lotId] -= before.remainingQuantity;
    for (const InventoryLotBalance &after : snapshot.newLotBalances)
        changes[after.lotId] += after.remainingQuantity;
    double value = 0.0;
    double inLots = 0.0;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const InventoryLot *lot = lotStore.findLot(it.key());
        value += it.value() * (lot ? lotUnitCost(*lot, itemCostPerUnit) : itemCostPerUnit);
        inLots += it.value();
    }
    const double itemChange = snapshot.newAggregate - snapshot.previousAggregate;
    // Lots received or archived move the item's quantity with them; only what
    // changed outside them (legacy stock, an aggregate item) is priced by the item.
    return value + (itemChange - inLots) * itemCostPerUnit;
}

} // namespace LotCosting
