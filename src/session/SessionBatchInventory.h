#pragma once

#include "production/BatchInventory.h"

class AppSession;

/**
 * The batch roads' inventory over the session's items, until the lot store
 * and the transaction service answer `BatchInventory`: every item counts as
 * aggregate-only, a batch commit deducts the item quantities all-or-nothing
 * and records a BatchCommit entry in the lot file's "inventoryTransactions"
 * ledger (the ledger's JSON keys), and a reversal gives the quantities back
 * and marks the entry reversed. Observation saves move no stock: there are no
 * lots to move.
 */
class SessionBatchInventory final : public BatchInventory
{
public:
    explicit SessionBatchInventory(AppSession &session);

    double costPerUnit(int ingredientIndex) const override;
    bool isLotTracked(int ingredientIndex) const override;
    double unallocatedLegacyQuantity(int ingredientIndex) const override;
    QList<BatchLotCandidate> lotCandidates(int ingredientIndex, LotRotation rotation,
                                           const QDate &today) const override;
    BatchInventoryResult checkLotSelection(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                           const QList<InventoryLotUsage> &selection) const override;
    bool hasActiveBatchCommit(const QString &batchId) const override;
    BatchInventoryResult commitBatchConsumption(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                const QString &batchId,
                                                const QList<InventoryLotUsage> &explicitSelection) override;
    BatchInventoryResult reverseBatchCommit(const QString &batchId) override;
    BatchInventoryResult applyObservationUsages(const QString &batchId, const QString &recordId,
                                                const QList<InventoryLotUsage> &oldUsages,
                                                const QList<InventoryLotUsage> &newUsages,
                                                const QString &nonce) override;
    QList<LotIdentity> lotIdentities() const override;

private:
    AppSession &m_session;
};
