#pragma once

#include "inventory/InventoryRecords.h"
#include "production/BatchInventory.h"

#include <QHash>

#include <optional>

class AppSession;

/**
 * The batch roads' inventory over the session's items, lot store and ledger:
 * lot states and suggestions from the lot store, the selection check, the
 * BatchCommit consumption and its reversal, and an observation save's lot
 * moves, each one transaction of the inventory's transaction service run by
 * the session (which writes the files).
 */
class SessionBatchInventory final : public BatchInventory
{
public:
    explicit SessionBatchInventory(AppSession &session);

    double costPerUnit(int ingredientIndex) const override;
    BatchInventoryResult plannedConsumption(const QList<int> &ingredientIndices,
                                            const QList<double> &amounts) const override;
    bool isLotTracked(int ingredientIndex) const override;
    double unallocatedLegacyQuantity(int ingredientIndex) const override;
    QList<BatchLotCandidate> lotCandidates(int ingredientIndex, LotRotation rotation,
                                           const QDate &today) const override;
    BatchInventoryResult checkLotSelection(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                           const QList<InventoryLotUsage> &selection) const override;
    bool hasActiveBatchCommit(const QString &batchId) const override;
    bool hasReversedBatchCommit(const QString &batchId) const override;
    BatchInventoryResult commitBatchConsumption(const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                const QString &batchId,
                                                const QList<InventoryLotUsage> &explicitSelection) override;
    BatchInventoryResult reverseBatchCommit(const QString &batchId) override;
    BatchInventoryResult applyObservationUsages(const QString &batchId, const QString &recordId,
                                                const QList<InventoryLotUsage> &oldUsages,
                                                const QList<InventoryLotUsage> &newUsages,
                                                const QString &nonce) override;
    QList<LotIdentity> lotIdentities() const override;
    /** Each lot found by its id (`InventoryLotStore::findLot`), not a pass over all. */
    QList<LotIdentity> lotIdentities(const QStringList &lotIds) const override;

private:
    AppSession &m_session;
    /**
     * The last planned draw and what it was drawn from: the lists of the stock it read
     * (shared, never copied) and the lines. A commit plans the same lines over the same
     * stock several times before it draws (the plan shown, the refusal's check, the
     * confirmed form): each is answered from here while the session's lists are still
     * the ones kept, which a change of the stock makes them no longer be.
     */
    struct PlannedDraw
    {
        QList<InventoryItem> items;
        QList<InventoryItemLotState> itemStates;
        SharedChunkList<InventoryLot> lots;
        QList<int> ingredientIndices;
        QList<double> amounts;
        /** The lots' expiry is read on the day of the draw. */
        QDate day;
        BatchInventoryResult result;
    };
    mutable std::optional<PlannedDraw> m_lastPlannedDraw;
    /**
     * Where each ingredient's lots stand in the lot list `lots` (shared with the session's, never
     * copied), made in one pass: a plan asks for the lots of each of its lines, and a pass over
     * every lot of a few years for each line grew the plan with the history. Made again once the
     * session's list is no longer that one (a change of the stock).
     */
    struct LotsByIngredient
    {
        SharedChunkList<InventoryLot> lots;
        QHash<int, QList<qsizetype>> positions;
    };
    mutable std::optional<LotsByIngredient> m_lotsByIngredient;
    /** The ingredient's lots in the session's lot store, in store order, archived ones left out. */
    QList<const InventoryLot *> unarchivedLotsOf(int ingredientIndex) const;
};
