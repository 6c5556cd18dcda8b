#pragma once

#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

/**
 * The start's comparison of the stock ("inventory_autosave.csv") with its
 * ledger (in "inventory_lots.json"). Every change of an item's quantity ends
 * in a ledger entry whose balance snapshot holds the new quantity, so the
 * newest snapshot of an ingredient and its stocked quantity agree. They
 * disagree after a change of which only one file landed (written by a version
 * without the stock journal, a kill or a full disk between the two saves, or
 * one file put back from an older copy).
 */

/** One stocked item whose quantity is not the one its ledger ends with. */
struct StockLedgerDisagreement
{
    int ingredientIndex = -1;
    /** The item's quantity in the stock file, in `unit`. */
    double stockQuantity = 0.0;
    /** The quantity the item's newest ledger snapshot ends with, in `unit`. */
    double ledgerQuantity = 0.0;
    QString unit;
};

/**
 * The stocked items whose quantity differs from the newest balance snapshot of
 * their ingredient in `ledger` (by more than a thousandth of the unit), in
 * stock order. Items the ledger never saw are not compared: stock typed in
 * before the ledger existed, or put in as example stock, has no entry.
 */
QList<StockLedgerDisagreement> compareStockWithLedger(const QList<InventoryItem> &items,
                                                      const QList<InventoryTransaction> &ledger);

/**
 * The ledger entry that mends `disagreements` (not empty): a manual correction
 * made by the start-up check at `nowUtc`, one line per item from the ledger's
 * quantity to the stock's, so the history shows the jump and ends where the
 * stock is. The stock itself is not changed: it is what the inventory shows.
 */
InventoryTransaction stockLedgerMendingEntry(const QList<StockLedgerDisagreement> &disagreements,
                                             const QDateTime &nowUtc);
