#pragma once

#include "inventory/InventoryRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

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

/**
 * What the history names things by; an unset function falls back to the
 * stored value (the ingredient index, no unit, the lot id).
 */
struct InventoryHistoryLabels
{
    /** The ingredient's name for a catalog index. */
    std::function<QString(int ingredientIndex)> ingredientName;
    /** "g" or "ml" for a catalog index. */
    std::function<QString(int ingredientIndex)> unit;
    /** The number the user knows a lot by, for a stored lot id. */
    std::function<QString(const QString &lotId)> lotText;
    /** The money value of one line's change (`LotCosting::balanceChangeValue`); unset: no value. */
    std::function<double(const InventoryBalanceSnapshot &snapshot)> changeValue;
    /** A money amount as the inventory table writes it (currency, decimals). */
    std::function<QString(double amount)> money;
};

/** One row of the history table: one ingredient of one ledger entry. */
struct InventoryHistoryRow
{
    QString transactionId;
    QString timestamp;
    QString source;
    QString type;
    /** The ingredient the row's change is of; never a sum across ingredients. */
    int ingredientIndex = -1;
    QString ingredient;
    QString unit;
    QString batch;
    QString lots;
    double delta = 0.0;
    double previous = 0.0;
    double next = 0.0;
    /** What the change was worth in money (negative for stock taken); meaningful with `hasValue`. */
    double value = 0.0;
    bool hasValue = false;
};

/**
 * The ledger's entries that pass `filter`, newest first (same instant: the
 * later in the ledger first), one row per balance snapshot, that is per
 * ingredient the entry changed: a batch of six ingredients gives six rows,
 * never one sum of grams and millilitres. An entry without snapshots gives one
 * row without an ingredient. The ingredient filter matches the index or the
 * name; the lot filter the id or the lot's own number.
 */
QList<InventoryHistoryRow> inventoryHistoryRows(const QList<InventoryTransaction> &ledger,
                                                const InventoryHistoryFilter &filter,
                                                const InventoryHistoryLabels &labels = {});
