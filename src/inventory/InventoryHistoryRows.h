#pragma once

#include "inventory/InventoryRecords.h"

#include <QDate>
#include <QList>
#include <QString>

/** The filters of the transaction history; blank texts and null dates filter nothing. */
struct InventoryHistoryFilter
{
    /** Stored type word; empty for all types. */
    QString typeKey;
    QString ingredient;
    QString batch;
    QString lot;
    QString source;
    /** Inclusive bounds on the UTC date of an entry. */
    QDate from;
    QDate to;
};

/** One row of the history table. */
struct InventoryHistoryRow
{
    QString transactionId;
    QString timestamp;
    QString source;
    QString type;
    QString batch;
    QString lots;
    double delta = 0.0;
    double previous = 0.0;
    double next = 0.0;
};

/**
 * The ledger's entries that pass `filter`, newest first (same instant: the
 * greater transaction id first), with their summed balance snapshots.
 */
QList<InventoryHistoryRow> inventoryHistoryRows(const QList<InventoryTransaction> &ledger,
                                                const InventoryHistoryFilter &filter);
