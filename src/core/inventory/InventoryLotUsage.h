#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

/**
 * The use of one lot by one production record: a consumption in the lot
 * store, an allocation in a ledger line, or a lot assignment of the process
 * observations of a production run.
 */
struct InventoryLotUsage
{
    QString usageId;
    QString productionRecordId;
    QString batchId;
    QString inventoryLotId;
    QString inventoryItemId;
    QString canonicalIngredientId;
    qint32 canonicalIngredientIndex = -1;
    QString frozenIngredientName;
    QString supplierId;
    QString supplierName;
    QString supplierLotNumber;
    double quantityUsed = 0.0;
    QString unit;
    /** Meaningful only when `hasUnitCostSnapshot` is set. */
    double unitCostSnapshot = 0.0;
    bool hasUnitCostSnapshot = false;
    /** Meaningful only when `hasCostSnapshot` is set. */
    double costSnapshot = 0.0;
    bool hasCostSnapshot = false;
    QString usageSource;
    QDateTime consumedAtUtc;
    QString idempotencyKey;
    int schemaVersion = 1;
};

// Its members (texts, a time, numbers) may be moved in memory as they are: a
// list of hundreds of thousands of usages grows by reallocation, not by moving
// each one.
Q_DECLARE_TYPEINFO(InventoryLotUsage, Q_RELOCATABLE_TYPE);
