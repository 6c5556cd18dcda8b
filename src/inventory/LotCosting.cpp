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
    double inLots = 0.0;
    double value = 0.0;
    for (const InventoryLot *lot : lotStore.lotsForIngredient(item.ingredientIndex, false)) {
        if (lot->status == InventoryLotStatus::Archived || !(lot->remainingQuantity > 0.0))
            continue;
        inLots += lot->remainingQuantity;
        value += lot->remainingQuantity * lotUnitCost(*lot, item.costPerUnit);
    }
    // The stock beyond its lots is drawn at the item's own cost, as `consumedCost` charges it.
    return value + std::max(0.0, item.quantity - inLots) * item.costPerUnit;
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
