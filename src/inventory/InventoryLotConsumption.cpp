/*
 * Takes production usage out of inventory lots and books manual adjustments. consume() works in
 * two passes: the first completes and checks each usage against a running total, the second
 * changes the lots and appends the transactions and consumption records. A request that is refused
 * therefore hands the store back unchanged. Idempotency keys made of record, lot and usage id keep
 * a repeated request from taking stock twice.
 */
#include "inventory/InventoryLog.h"
#include "inventory/InventoryRecords.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>

namespace {

struct InventoryLotText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryLot)
};

// A key given by the caller wins; otherwise it is built from the ids. Used only to test whether
// the whole request has been recorded before.
QString usageKey(const InventoryLotConsumptionRequest &request, const InventoryLotUsage &usage)
{
    return usage.idempotencyKey.isEmpty()
               ? lotUsageIdempotencyKey(request.productionRecordId, usage.inventoryLotId, usage.usageId)
               : usage.idempotencyKey;
}

/** Why the usage cannot take from `lot`; empty when it can. */
QString lotUsageRefusal(const InventoryLot &lot, const InventoryLotUsage &usage)
{
    if (lot.status == InventoryLotStatus::Quarantined || lot.status == InventoryLotStatus::Archived)
        return InventoryLotText::tr("Cannot consume quarantined or archived lot.");
    // NaN has to be refused here, because it would pass the quantity comparison below.
    if (!std::isfinite(usage.quantityUsed) || usage.quantityUsed < 0.0)
        return InventoryLotText::tr("Invalid consumption quantity.");
    // Units are compared without regard to case, and a blank unit on either side is accepted.
    if (!usage.unit.isEmpty() && !lot.unit.isEmpty() && usage.unit.compare(lot.unit, Qt::CaseInsensitive) != 0)
        return InventoryLotText::tr("Unit mismatch for lot consumption.");
    if (usage.quantityUsed > lot.unreservedQuantity() + kConsumeTolerance) {
        inventoryLotDiagEnabled(QStringLiteral("consume_rollback"), QStringLiteral("insufficient"));
        return InventoryLotText::tr("Insufficient available lot quantity.");
    }
    return {};
}

} // namespace

// Record P1, lot L7 and usage U3 give "P1|L7|U3". The parts are trimmed, so outer spaces do not
// make a new key; changing the format would stop recorded usages from being recognised.
QString lotUsageIdempotencyKey(const QString &productionRecordId, const QString &lotId, const QString &usageId)
{
    return productionRecordId.trimmed() + QLatin1Char('|') + lotId.trimmed() + QLatin1Char('|') + usageId.trimmed();
}

// Works on a copy, so the caller's store stays as it was; the other overload takes the store over
// and returns it in the result.
InventoryLotConsumptionResult InventoryLotStore::consume(const InventoryLotStore &store,
                                                         const InventoryLotConsumptionRequest &request)
{
    return consume(InventoryLotStore(store), request);
}

InventoryLotConsumptionResult InventoryLotStore::consume(InventoryLotStore &&store,
                                                         const InventoryLotConsumptionRequest &request)
{
    InventoryLotConsumptionResult result;
    const QString recordId = request.productionRecordId;
    // Every exit goes through here, refusals included, because the caller gave its store away. The
    // store is moved out, so nothing may use it afterwards.
    const auto finish = [&]() -> InventoryLotConsumptionResult & {
        result.store = std::move(store);
        return result;
    };
    if (recordId.trimmed().isEmpty()) {
        result.message = InventoryLotText::tr("Production record ID is required for consumption.");
        return finish();
    }
    if (request.usages.isEmpty()) {
        result.ok = true;
        return finish();
    }
    // The early exit needs every usage to be recorded; a request recorded in part goes on and
    // drops the known usages one by one below.
    bool allRecorded = true;
    for (const InventoryLotUsage &usage : request.usages) {
        if (!store.hasUsageIdempotencyKey(usageKey(request, usage))) {
            allRecorded = false;
            break;
        }
    }
    if (allRecorded) {
        result.ok = true;
        result.idempotentSkip = true;
        inventoryLotDiagEnabled(QStringLiteral("consume_idempotent_skip"), recordId);
        return finish();
    }

    // First every usage is completed and checked against the lots as the usages
    // before it leave them, without touching the store: a refusal then needs no
    // copy to roll back, and the store is changed in place only once all pass.
    QList<InventoryLotUsage> accepted;
    // Amount already claimed from each lot by this request. With 100 in a lot, usages of 70 and 40
    // fail at the second, which sees only 30, and then the 70 is not taken either.
    QHash<QString, double> taken;
    QSet<QString> newKeys;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (InventoryLotUsage usage : request.usages) {
        if (usage.usageId.isEmpty())
            usage.usageId = newLotUsageId();
        usage.productionRecordId = recordId;
        usage.batchId = request.batchId;
        usage.consumedAtUtc = now;
        usage.idempotencyKey = lotUsageIdempotencyKey(recordId, usage.inventoryLotId, usage.usageId);
        if (usage.inventoryLotId.trimmed().isEmpty()) {
            // A historical record of use without a lot: kept as given, nothing moves.
            if (usage.usageSource.isEmpty())
                usage.usageSource = QStringLiteral("ManualHistorical");
        } else {
            const InventoryLot *lot = store.findLot(usage.inventoryLotId);
            if (!lot) {
                inventoryLotDiagEnabled(QStringLiteral("consume_rollback"), QStringLiteral("lot_missing"));
                result.message = InventoryLotText::tr("Inventory lot not found for consumption.");
                return finish();
            }
            // The reduced quantity goes into a copy, as the lot in the store must stay unchanged
            // during this pass.
            InventoryLot seen = *lot;
            seen.remainingQuantity = std::max(0.0, seen.remainingQuantity - taken.value(seen.lotId));
            if (const QString refusal = lotUsageRefusal(seen, usage); !refusal.isEmpty()) {
                result.message = refusal;
                return finish();
            }
            // Supplier details are overwritten from the lot, while ingredient id, name and unit
            // are filled only where the usage left them empty.
            usage.inventoryItemId = lot->inventoryItemId;
            usage.canonicalIngredientIndex = lot->canonicalIngredientIndex;
            usage.supplierId = lot->supplierId;
            usage.supplierName = lot->supplierName;
            usage.supplierLotNumber = lot->supplierLotNumber;
            if (usage.canonicalIngredientId.isEmpty())
                usage.canonicalIngredientId = lot->canonicalIngredientId;
            if (usage.frozenIngredientName.isEmpty())
                usage.frozenIngredientName = lot->frozenIngredientName;
            if (usage.unit.isEmpty())
                usage.unit = lot->unit;
            // The cost is frozen at the lot's present price: 20 units at 0.05 give 1.00.
            if (lot->hasUnitCost) {
                usage.unitCostSnapshot = lot->unitCost;
                usage.costSnapshot = usage.quantityUsed * lot->unitCost;
                usage.hasUnitCostSnapshot = true;
                usage.hasCostSnapshot = true;
            }
            usage.usageSource = QStringLiteral("InventoryLot");
        }
        if (newKeys.contains(usage.idempotencyKey) || store.hasUsageIdempotencyKey(usage.idempotencyKey))
            continue;
        newKeys.insert(usage.idempotencyKey);
        if (!usage.inventoryLotId.trimmed().isEmpty())
            taken[usage.inventoryLotId] += usage.quantityUsed;
        accepted.append(usage);
    }

    const QDate today = QDate::currentDate();
    // Nothing is refused in this pass, and each lot was already found in the first, hence no null
    // check. Usages without a lot skip the movement and leave only a consumption record.
    for (const InventoryLotUsage &usage : std::as_const(accepted)) {
        if (!usage.inventoryLotId.trimmed().isEmpty()) {
            InventoryLot *lot = store.findLot(usage.inventoryLotId);
            // The check tolerates a small excess, so the rest is held at 0. Status and balance are
            // taken after this step.
            lot->remainingQuantity = std::max(0.0, lot->remainingQuantity - usage.quantityUsed);
            lot->updatedAtUtc = usage.consumedAtUtc;
            refreshLotStatus(lot, today);
            InventoryLotTransaction movement;
            movement.transactionId = newLotTransactionId();
            movement.lotId = lot->lotId;
            movement.type = InventoryLotTransactionType::Consumption;
            movement.quantityDelta = -usage.quantityUsed;
            movement.unit = lot->unit;
            movement.relatedProductionRecordId = recordId;
            movement.reason = QStringLiteral("production_consumption");
            movement.createdAtUtc = usage.consumedAtUtc;
            movement.source = QStringLiteral("system");
            movement.balanceAfter = lot->remainingQuantity;
            store.transactions.append(movement);
        }
        store.consumptions.append(usage);
    }
    result.usages = std::move(accepted);
    result.ok = true;
    inventoryLotDiagEnabled(QStringLiteral("consume_ok"), QStringLiteral("usages=%1").arg(result.usages.size()));
    return finish();
}

// Changes the lot in place and returns the movement describing it; adding that movement to a store
// is up to the caller. A negative delta takes stock out.
InventoryLotTransaction applyLotAdjustment(InventoryLot *lot, InventoryLotTransactionType type, double delta,
                                           const QString &reason, const QString &source)
{
    InventoryLotTransaction movement;
    movement.transactionId = newLotTransactionId();
    // Without a lot the movement carries a transaction id but no lot id.
    if (!lot)
        return movement;
    movement.lotId = lot->lotId;
    movement.type = type;
    movement.quantityDelta = delta;
    movement.unit = lot->unit;
    movement.reason = reason;
    movement.source = source;
    movement.createdAtUtc = QDateTime::currentDateTimeUtc();
    // With 5 left, a delta of -8 leaves 0; the movement records -8 and a balance of 0.
    lot->remainingQuantity = std::max(0.0, lot->remainingQuantity + delta);
    // The initial quantity rises with the stock, so the rest does not exceed it: with 100 initial
    // and 95 left, +10 makes both 105, while +3 leaves the initial 100.
    if (delta > 0.0 && lot->remainingQuantity > lot->initialQuantity)
        lot->initialQuantity = lot->remainingQuantity;
    lot->updatedAtUtc = movement.createdAtUtc;
    refreshLotStatus(lot, QDate::currentDate());
    movement.balanceAfter = lot->remainingQuantity;
    inventoryLotDiagEnabled(QStringLiteral("adjustment"), lot->lotId + QLatin1Char('|') + inventoryDiagNumber(delta));
    return movement;
}
