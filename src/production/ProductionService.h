#pragma once

#include "core/inventory/InventoryLotUsage.h"
#include "core/production/ProductionProcessObservations.h"
#include "production/BatchInventory.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProductionStore;

/** What a deletion or an observation save did, for the window to show. */
struct ProductionActionResult
{
    bool ok = false;
    /** Title and text of the box of a refusal. */
    QString title;
    QString message;
    /** Files that could not be written; the change is kept in memory. */
    QStringList failedFiles;
    /** Shown as a toast when everything landed. */
    QString successText;
};

/**
 * Later changes of a committed run: deleting a batch gives its stock back
 * from the ledger and removes it from the history (its production record
 * stays), and saving a run's observations moves stock between lots before it
 * stores them in the production record.
 */
class ProductionService
{
public:
    ProductionService(BatchInventory &inventory, ProductionStore &store);

    /**
     * Gives batch `batchId`'s stock back (its BatchCommit reversed) and takes
     * it off the history, its run in the log marked deleted, written as one
     * change (`storeBatchDelete`); a listed
     * batch whose deduction was already reversed only leaves the history.
     * Refused (nothing changes) while the store cannot write the change whole
     * and when the ledger holds no commit of the batch.
     */
    ProductionActionResult deleteBatch(const QString &batchId);

    /**
     * Stores `observations` in the production record of `batchId`; the stock
     * follows the lot usages first (derived from the ingredient rows' lot
     * numbers when the observations carry none). Refused without a production
     * record for the batch, and when the inventory refuses the move; then
     * nothing changes. `nonce` makes this save its own inventory request.
     */
    ProductionActionResult saveObservations(const QString &batchId, const ProductionProcessObservations &observations,
                                            bool hasObservations, const QString &nonce);

    /**
     * The lot usages the ingredient rows name: for each row with a lot number,
     * the first lot of the ingredient whose supplier lot number, internal lot
     * number or id equals it, with the row's amount (0 without one).
     */
    static QList<InventoryLotUsage> lotUsagesFromRows(const ProductionProcessObservations &observations,
                                                      const QList<BatchInventory::LotIdentity> &lots);

    /** True when both lists take the same quantities from the same lots. */
    static bool sameLotQuantities(const QList<InventoryLotUsage> &a, const QList<InventoryLotUsage> &b);

private:
    BatchInventory &m_inventory;
    ProductionStore &m_store;
};
