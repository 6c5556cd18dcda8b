#pragma once

#include "core/inventory/InventoryLotUsage.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

/*
 * What the batch roads need of the inventory: costs, lot-tracking states and
 * candidate lots, one all-or-nothing BatchCommit consumption, its reversal and
 * the lot moves of an observation save. The inventory subsystem answers it;
 * production code never touches items, lots or the ledger directly.
 */

/** Which ingredient fell short, with the amounts in the item's unit. */
struct BatchStockShortage
{
    int ingredientIndex = -1;
    double required = 0.0;
    double available = 0.0;
    /** The inventory's own explanation, shown when no line is short by quantity. */
    QString message;
};

/** The answer of a consumption or an observation move. */
struct BatchInventoryResult
{
    bool ok = false;
    /** The request repeated one already applied (same key): nothing changed. */
    bool idempotentRepeat = false;
    BatchStockShortage shortage;
    /** Accepted with warnings (for example an expired lot chosen). */
    QStringList warnings;
    /** Translated reason of a refusal. */
    QString message;
    /**
     * A consumption's cost of each batch line in line order, in money: the
     * lots it drew on at their own prices, the rest at the item's cost
     * (`LotCosting::consumedCost`). Empty when nothing was deducted.
     */
    QList<double> lineCosts;
    /** The raw-material lots each batch line drew on, as a person knows them (`lotNumberText`), in line order. */
    QList<QStringList> lineLots;
};

/** One lot the batch may draw on, in suggestion order. */
struct BatchLotCandidate
{
    QString lotId;
    QString unit;
    QString canonicalIngredientId;
    QString frozenIngredientName;
    /** Remaining minus reserved. */
    double available = 0.0;
};

/** The rotation of a lot suggestion. */
enum class LotRotation : int { Fifo = 1, Fefo = 2 };

class BatchInventory
{
public:
    virtual ~BatchInventory() = default;

    /** Cost of one gram or millilitre of the ingredient's item; 0 without an item. */
    virtual double costPerUnit(int ingredientIndex) const = 0;
    /**
     * What the (index, amount) lines would take if the batch were committed now
     * with the lots the lot choice offers first (`BatchLotSelection::suggestedUsages`,
     * FEFO), by the commit's own road (`plannedBatchDraw`): `lineCosts` (the lots
     * it would draw at their prices) and `lineLots` (those lots as a person
     * knows them), both in line order. Nothing changes; `ok` is true.
     */
    virtual BatchInventoryResult plannedConsumption(const QList<int> &ingredientIndices,
                                                    const QList<double> &amounts) const = 0;
    /** The item of the ingredient is lot-tracked or in hybrid transition. */
    virtual bool isLotTracked(int ingredientIndex) const = 0;
    /** Legacy quantity of a hybrid item not yet allocated to lots (0 otherwise). */
    virtual double unallocatedLegacyQuantity(int ingredientIndex) const = 0;
    /** Usable lots of the ingredient in rotation order on `today`. */
    virtual QList<BatchLotCandidate> lotCandidates(int ingredientIndex, LotRotation rotation,
                                                   const QDate &today) const = 0;
    /** Checks an explicit selection against the lots; a refusal names its reason. */
    virtual BatchInventoryResult checkLotSelection(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                   const QList<InventoryLotUsage> &selection) const = 0;
    /** The ledger holds a BatchCommit of this batch id that is not reversed. */
    virtual bool hasActiveBatchCommit(const QString &batchId) const = 0;
    /** The ledger holds a BatchCommit of this batch id that was reversed: its stock was given back. */
    virtual bool hasReversedBatchCommit(const QString &batchId) const = 0;
    /** Deducts the batch in one BatchCommit transaction; nothing changes on refusal. */
    virtual BatchInventoryResult commitBatchConsumption(const QList<int> &ingredientIndices,
                                                        const QList<double> &amounts, const QString &batchId,
                                                        const QList<InventoryLotUsage> &explicitSelection) = 0;
    /** Reverses the first unreversed BatchCommit of the batch; refused with "No BatchCommit transaction found for this batch.". */
    virtual BatchInventoryResult reverseBatchCommit(const QString &batchId) = 0;
    /**
     * Moves stock between lots so that the lot usages of a production record
     * go from `oldUsages` to `newUsages` (a first save consumes, an edit
     * restores and consumes the difference). `nonce` makes every save its own
     * request, so re-entered usages move stock again.
     */
    virtual BatchInventoryResult applyObservationUsages(const QString &batchId, const QString &recordId,
                                                        const QList<InventoryLotUsage> &oldUsages,
                                                        const QList<InventoryLotUsage> &newUsages,
                                                        const QString &nonce) = 0;
    /** Lots of the store as (lot id, ingredient index, canonical id, frozen name, supplier lot, internal lot, unit, received). */
    struct LotIdentity
    {
        QString lotId;
        int canonicalIngredientIndex = -1;
        QString canonicalIngredientId;
        QString frozenIngredientName;
        QString supplierLotNumber;
        QString internalLotNumber;
        QString unit;
        QDate receivedDate;
        /** Invalid when the lot has no expiry date. */
        QDate expiryDate;
    };
    virtual QList<LotIdentity> lotIdentities() const = 0;
    /**
     * The identities of the lots with these ids; an id no lot has is left out. By default picked from `lotIdentities`; a store that finds a lot by its id
     * answers without making the identity of every lot.
     */
    virtual QList<LotIdentity> lotIdentities(const QStringList &lotIds) const;
};

/** The lot rows a selection dialog proposes, and the check of a final choice. */
namespace BatchLotSelection {

/** One proposed row. */
struct Row
{
    int ingredientIndex = -1;
    QString ingredientName;
    double required = 0.0;
    InventoryLotUsage usage;
    /** What the user knows the lot by (`lotText`); the usage keeps the id. */
    QString lotText;
    /** The lot's expiry; invalid when it has none. */
    QDate expiryDate;
};

/** The lot as a person knows it (`lotNumberText`), as the lot manager shows it. */
QString lotText(const BatchInventory::LotIdentity &lot);

/**
 * The lot usages of `suggest` alone, without the lots' texts: what a commit
 * offered its first suggestion (FEFO) draws, which the plan prices.
 */
QList<InventoryLotUsage> suggestedUsages(const BatchInventory &inventory, const QList<int> &ingredientIndices,
                                         const QList<double> &amounts, LotRotation rotation, const QDate &today);

/**
 * Lots for every lot-tracked ingredient of the batch in rotation order, each
 * lot up to its available quantity, until the part of the amount that the
 * unallocated legacy quantity of a hybrid item does not cover is reached. An
 * ingredient whose lots fall short keeps the smaller total.
 */
QList<Row> suggest(const BatchInventory &inventory, const QList<int> &ingredientIndices, const QList<double> &amounts,
                   const QStringList &names, LotRotation rotation, const QDate &today);

/** The usages of rows whose quantity is above 0 and whose lot id is not blank, each with a new id. */
QList<InventoryLotUsage> usagesFromRows(const QList<Row> &rows);

/** The first index position of `ingredientIndex` in the batch, or -1. */
int firstPosition(const QList<int> &ingredientIndices, int ingredientIndex);

} // namespace BatchLotSelection
