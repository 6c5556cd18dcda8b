#pragma once

#include "inventory/InventoryRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

/**
 * The JSON form of the lot store in "inventory_lots.json". Readers take only
 * the keys they know, spelled exactly; a missing key or one of another type
 * reads as the record's default, a non-object array element is skipped, and
 * bad content never makes a read fail. Units are normalised on reading.
 */

/** The store `root` holds (not "inventoryTransactions"); never fails, as said above. */
InventoryLotStore readInventoryLotStoreJson(const QJsonObject &root);
/** The five store keys; the caller adds "inventoryTransactions". */
QJsonObject writeInventoryLotStoreJson(const InventoryLotStore &store);

/** A lot; a valid expiry date sets `hasExpiryDate` whatever the flag said. */
InventoryLot readInventoryLotJson(const QJsonObject &object);
/** Dates only when valid, costs only when their flag is set. */
QJsonObject writeInventoryLotJson(const InventoryLot &lot);
InventoryLotTransaction readLotTransactionJson(const QJsonObject &object);
QJsonObject writeLotTransactionJson(const InventoryLotTransaction &movement);

/** What the load repair changed: one code per repair, in order, repeats included. */
struct InventoryLotStoreRepairReport
{
    bool changed = false;
    QStringList codes;
};

/**
 * Normalises lot units, refreshes every lot's status for today, and drops
 * repeated lot ids, movement ids, usage ids and usage keys (the first stays).
 * Item states are not repaired. Null store: nothing.
 */
InventoryLotStoreRepairReport repairInventoryLotStore(InventoryLotStore *store);
/**
 * The usages' part of that repair: drops repeated usage ids and usage keys
 * (the first stays; empty ones are never repeats), a code each into `report`.
 */
void repairInventoryLotUsages(QList<InventoryLotUsage> &usages, InventoryLotStoreRepairReport &report);

/** One ledger entry; every key is always written. */
InventoryTransaction readInventoryTransactionJson(const QJsonObject &object);
QJsonObject writeInventoryTransactionJson(const InventoryTransaction &transaction);
/** The ledger in array order; non-object elements are skipped; never fails. */
QList<InventoryTransaction> readInventoryTransactionsJson(const QJsonArray &array);
QJsonArray writeInventoryTransactionsJson(const QList<InventoryTransaction> &ledger);
