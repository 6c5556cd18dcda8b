#pragma once

#include "inventory/InventoryTransactionService.h"

#include <QList>
#include <QString>
#include <QStringList>

/**
 * The inventory's stock actions as pure functions of a working context: the
 * batch consumption and its reversal, row removal with its undo, topping up,
 * the quantity-edit guard and the record of a backup restore. Callers (the
 * session, the inventory tab) capture a context, run one of these and write
 * the context back when the result says so.
 */

/** What a refused batch consumption reports to its caller. */
struct InventoryBatchShortage
{
    int ingredientIndex = -1;
    /** The line's batch amount, in the base unit. */
    double requiredQuantity = 0.0;
    /** `quantity` of the first item with that index; 0 without one. */
    double availableQuantity = 0.0;
    /**
     * The reason given by the service or the selection check. Shown instead of
     * "requires X but only Y" when no line is short by quantity (`shortByQuantity`).
     */
    QString message;
    bool shortByQuantity = false;
};

struct InventoryBatchConsumption
{
    bool ok = false;
    /** The transaction result; its context is written back when `result.committed()`. */
    InventoryTransactionResult result;
    InventoryBatchShortage shortage;
    /** Warnings of an accepted explicit lot selection (expired lots), in order. */
    QStringList warnings;
};

/**
 * Deducts a committed batch: checks an explicit selection, then applies one
 * BatchCommit keyed by the batch id. Refused for lists of different length and
 * for an empty batch id (which would key every such batch alike); a repeated
 * batch id is accepted and deducts nothing.
 */
InventoryBatchConsumption commitBatchConsumption(const InventoryTransactionContext &context,
                                                 const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                 const QString &batchId, const QList<InventoryLotUsage> &selection,
                                                 const LotIngredientName &shownName = {});

/** What a batch would take if it were committed now, line by line. */
struct PlannedBatchDraw
{
    /** Each line's cost in money, in line order. */
    QList<double> lineCosts;
    /** The lots each line would draw on (lot ids), in line order; empty for a line without lots. */
    QList<QStringList> lineLotIds;
};

/**
 * The draw of a batch committed now with the lot choice `selection` (the one the
 * commit offers first; empty: the commit's own FEFO, a hybrid item's legacy stock
 * first), each line charged as `LotCosting::consumedCost` charges it, by the
 * commit's own transaction on a copy. A batch the stock does not cover is planned line
 * by line, so a line the stock covers keeps its lots and their price while a
 * short one is priced at its item's cost and names no lots. A line whose
 * ingredient has no item costs 0. Nothing in `context` changes.
 */
PlannedBatchDraw plannedBatchDraw(const InventoryTransactionContext &context, const QList<int> &ingredientIndices,
                                  const QList<double> &amounts, const QList<InventoryLotUsage> &selection = {});

/** Reverses the batch's non-reversed BatchCommit entry; "No BatchCommit transaction found for this batch." without one. */
InventoryTransactionResult reverseBatchCommit(const InventoryTransactionContext &context, const QString &batchId);

/**
 * Why a quantity typed for the ingredient is not taken: lot-tracked and hybrid
 * items take their quantity from their lots. Empty when it may be edited.
 */
QString quantityEditRefusal(const InventoryLotStore &lotStore, int ingredientIndex);

/** One removed row, kept for undo. */
struct RemovedInventoryItem
{
    int row = -1;
    InventoryItem item;
};

/** Removes `rows` (bottom up; out-of-range rows skipped) and returns what undo needs. */
QList<RemovedInventoryItem> removeInventoryRows(QList<InventoryItem> &items, QList<int> rows);
/** Puts removed rows back at their old positions (ascending, clamped to the list). */
void restoreInventoryRows(QList<InventoryItem> &items, QList<RemovedInventoryItem> removed);

/**
 * Raises the ingredient's quantity to `quantity` (creating the item with the
 * catalog unit when there is none); never lowers it. True when something changed.
 */
bool ensureMinimumQuantity(QList<InventoryItem> &items, int ingredientIndex, const QString &catalogUnit,
                           double quantity);

/**
 * What a received lot tells its row where the row says nothing itself: a row
 * without a supplier takes the supplier of its newest open lot that names one,
 * and a row without a cost of its own (0) takes the cost of its open lots with
 * a unit cost, weighted by their remaining quantity. A row's own supplier or
 * cost is never replaced. True when a field was filled.
 */
bool fillRowFromLots(InventoryItem &item, const InventoryLotStore &lotStore);

/**
 * The Restore record of a backup restore. Its key's reference is the restore
 * flag's modification time in UTC seconds: every new restore is recorded once,
 * and a flag that survived a start is a repeat.
 */
InventoryTransactionRequest pendingRestoreRequest(const InventoryTransactionContext &context, qint64 flagModifiedSecs);
