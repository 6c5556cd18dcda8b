#include "inventory/LotCosting.h"

#include "inventory/InventoryRecords.h"
#include "inventory/InventoryTransactionService.h"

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

// A batch id no committed batch carries, so the dry run never meets an earlier commit's key.
const QString kPlanProbeBatchId = QStringLiteral("~plan-probe");

// The commit's own road on a copy: the same draw, the same charge, nothing kept. Empty when refused.
LotCosting::PlannedDraw dryRun(const InventoryTransactionContext &stock, const QList<int> &ingredientIndices,
                               const QList<double> &amounts)
{
    const InventoryTransactionResult result = InventoryTransactionService::apply(
        stock, InventoryTransactionService::makeBatchCommitRequest(kPlanProbeBatchId, ingredientIndices, amounts, {}));
    LotCosting::PlannedDraw draw;
    if (!result.ok || result.lineValues.size() != ingredientIndices.size()
        || result.lineLotIds.size() != ingredientIndices.size())
        return draw;
    for (double value : result.lineValues)
        draw.lineCosts.append(-value);
    draw.lineLotIds = result.lineLotIds;
    return draw;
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
    double quantity = 0.0;
    double value = 0.0;
    if (const InventoryItemLotState *state = lotStore.findItemState(ingredientIndex);
        state && state->mode == LotTrackingMode::HybridTransition && state->unallocatedLegacyQuantity > 0.0) {
        quantity += state->unallocatedLegacyQuantity;
        value += state->unallocatedLegacyQuantity * itemCostPerUnit;
    }
    for (const InventoryLot *lot : lotStore.lotsForIngredient(ingredientIndex, false)) {
        if (lot->status == InventoryLotStatus::Archived || !(lot->remainingQuantity > 0.0))
            continue;
        quantity += lot->remainingQuantity;
        value += lot->remainingQuantity * lotUnitCost(*lot, itemCostPerUnit);
    }
    // 1e-9: below the tolerance at which a lot counts as empty, nothing is left to weigh.
    return quantity > 1e-9 ? value / quantity : itemCostPerUnit;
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

PlannedDraw plannedDraw(const InventoryTransactionContext &context, const QList<int> &ingredientIndices,
                        const QList<double> &amounts)
{
    // The ledger only answers whether a batch was committed before; the probe's id never was.
    const InventoryTransactionContext stock{context.items, context.lotStore, {}};
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    const QList<int> indices = ingredientIndices.mid(0, count);
    const QList<double> quantities = amounts.mid(0, count);
    if (PlannedDraw whole = dryRun(stock, indices, quantities); !whole.lineCosts.isEmpty() || count == 0)
        return whole;
    PlannedDraw draw;
    for (qsizetype i = 0; i < count; ++i) {
        const PlannedDraw alone = dryRun(stock, {indices[i]}, {quantities[i]});
        if (!alone.lineCosts.isEmpty()) {
            draw.lineCosts.append(alone.lineCosts.first());
            draw.lineLotIds.append(alone.lineLotIds.first());
            continue;
        }
        const InventoryItem *item = InventoryTransactionService::findItem(stock, indices[i]);
        draw.lineCosts.append(item && std::isfinite(quantities[i])
                                  ? consumedCost({}, std::max(0.0, quantities[i]), item->costPerUnit)
                                  : 0.0);
        draw.lineLotIds.append(QStringList());
    }
    return draw;
}

} // namespace LotCosting
