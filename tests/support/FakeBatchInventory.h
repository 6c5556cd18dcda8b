/*
 * Stands in for stock keeping and production files, so tests can drive a batch commit, its
 * reversal and observation edits without touching a disk. Tests fill the public fields, and the
 * methods read and change those same fields. Item quantities and lot amounts are separate books:
 * commit and reversal move `quantity`, observation usages move `lots`, and neither updates the
 * other. A commit or an observation change is worked out on a copy that is assigned at the end, so
 * a refused one leaves the stock as it was.
 */
#pragma once

#include "production/BatchInventory.h"
#include "production/ProductionStore.h"

#include <QHash>
#include <QSet>

#include <algorithm>

/**
 * An in-memory inventory for the production road tests: item quantities and
 * costs by catalog index, lots per ingredient in suggestion order, and a
 * ledger of commit keys with their deductions.
 */
class FakeBatchInventory : public BatchInventory
{
public:
    struct Lot
    {
        QString lotId;
        int ingredientIndex = -1;
        double available = 0.0;
        QString supplierLotNumber;
        QString name;
    };

    QHash<int, double> quantity;
    QHash<int, double> cost;
    // Set independently of `lots`: listing a lot does not make its ingredient tracked.
    QSet<int> lotTracked;
    QHash<int, double> legacy;
    QList<Lot> lots;
    /** Internal lot numbers by lot id (none by default). */
    QHash<QString, QString> internalLotNumbers;
    /** Received dates by lot id (none by default). */
    QHash<QString, QDate> receivedDates;
    /** Expiry dates by lot id (none by default). */
    QHash<QString, QDate> expiryDates;
    /** Active commits: batch id -> deducted amounts by ingredient. */
    QHash<QString, QHash<int, double>> commits;
    /** Batch ids whose commit was reversed. */
    QSet<QString> reversed;
    /** The warnings a commit's check of its lot choice gives (none by default). */
    QStringList commitWarnings;
    // Counts every call, repeats and refusals included, so a test can tell a retry from a call
    // that never came.
    int commitCalls = 0;
    int observationCalls = 0;
    QStringList nonces;

    double costPerUnit(int index) const override { return cost.value(index); }
    /** Every line at its item's cost (the fake keeps no lot prices), drawing on all lots of its ingredient. */
    BatchInventoryResult plannedConsumption(const QList<int> &indices, const QList<double> &amounts) const override
    {
        BatchInventoryResult result;
        result.ok = true;
        // Stops at the end of the shorter list. Stock is not checked, and an item without a cost
        // is priced at 0; 300 units at 0.02 give 6.
        for (qsizetype i = 0; i < std::min(indices.size(), amounts.size()); ++i) {
            result.lineCosts.append(cost.value(indices[i]) * amounts[i]);
            QStringList texts;
            for (const Lot &lot : lots) {
                if (lot.ingredientIndex == indices[i])
                    texts << (lot.supplierLotNumber.isEmpty() ? lot.lotId : lot.supplierLotNumber);
            }
            result.lineLots.append(texts);
        }
        return result;
    }
    bool isLotTracked(int index) const override { return lotTracked.contains(index); }
    double unallocatedLegacyQuantity(int index) const override { return legacy.value(index); }
    QList<BatchLotCandidate> lotCandidates(int index, LotRotation rotation, const QDate &) const override
    {
        QList<BatchLotCandidate> out;
        // Lots with nothing available are offered too, and the date is ignored.
        for (const Lot &lot : lots) {
            if (lot.ingredientIndex == index)
                out.append({lot.lotId, QStringLiteral("g"), QString::number(index), lot.name, lot.available});
        }
        if (rotation == LotRotation::Fifo)
            std::reverse(out.begin(), out.end()); // the fixture lists lots by expiry; receipt is the reverse
        return out;
    }
    BatchInventoryResult checkLotSelection(const QList<int> &, const QList<double> &,
                                           const QList<InventoryLotUsage> &) const override
    {
        // Accepts any choice of lots without looking at it.
        BatchInventoryResult r;
        r.ok = true;
        return r;
    }
    bool hasActiveBatchCommit(const QString &batchId) const override { return commits.contains(batchId); }
    bool hasReversedBatchCommit(const QString &batchId) const override { return reversed.contains(batchId); }
    BatchInventoryResult commitBatchConsumption(const QList<int> &indices, const QList<double> &amounts,
                                                const QString &batchId, const QList<InventoryLotUsage> &) override
    {
        ++commitCalls;
        BatchInventoryResult r;
        // A batch id already committed counts as success but deducts nothing and carries no
        // warnings, so a retry cannot take the stock twice.
        if (commits.contains(batchId)) {
            r.ok = r.idempotentRepeat = true;
            return r;
        }
        QHash<int, double> copy = quantity;
        QHash<int, double> taken;
        for (int i = 0; i < indices.size(); ++i) {
            // Compares with what earlier lines left, so an ingredient listed twice is summed: with
            // 100 in stock, two lines of 60 fail at the second, which reports 60 wanted and 40
            // left. The 1e-9 absorbs rounding; an item with no entry counts as 0.
            if (amounts.at(i) > copy.value(indices.at(i)) + 1e-9) {
                r.shortage = {indices.at(i), amounts.at(i), copy.value(indices.at(i)), QString()};
                return r;
            }
            copy[indices.at(i)] -= amounts.at(i);
            taken[indices.at(i)] += amounts.at(i);
        }
        quantity = copy;
        commits.insert(batchId, taken);
        r.ok = true;
        r.warnings = commitWarnings;
        return r;
    }
    BatchInventoryResult reverseBatchCommit(const QString &batchId) override
    {
        BatchInventoryResult r;
        if (!commits.contains(batchId)) {
            r.message = QStringLiteral("No BatchCommit transaction found for this batch.");
            return r;
        }
        // take() also removes the commit, so a second reversal fails and the same id can be
        // committed again; the id stays in `reversed` even then.
        const QHash<int, double> taken = commits.take(batchId);
        reversed.insert(batchId);
        for (auto it = taken.cbegin(); it != taken.cend(); ++it)
            quantity[it.key()] += it.value();
        r.ok = true;
        return r;
    }
    BatchInventoryResult applyObservationUsages(const QString &, const QString &,
                                                const QList<InventoryLotUsage> &oldUsages,
                                                const QList<InventoryLotUsage> &newUsages,
                                                const QString &nonce) override
    {
        // Recorded before the stock check, so a refused change is counted too. A repeated nonce is
        // not recognised and applies again.
        ++observationCalls;
        nonces << nonce;
        BatchInventoryResult r;
        // Net change per lot, old usage given back and new usage taken: with 50 available, old 20
        // and new 30 give -10 and leave 40. A usage whose lot id is not in `lots` has no effect.
        QHash<QString, double> delta;
        for (const InventoryLotUsage &u : oldUsages)
            delta[u.inventoryLotId] += u.quantityUsed;
        for (const InventoryLotUsage &u : newUsages)
            delta[u.inventoryLotId] -= u.quantityUsed;
        QList<Lot> copy = lots;
        for (Lot &lot : copy) {
            lot.available += delta.value(lot.lotId);
            if (lot.available < -1e-9) {
                r.message = QStringLiteral("Not enough stock in lot %1.").arg(lot.lotId);
                return r;
            }
        }
        lots = copy;
        r.ok = true;
        return r;
    }
    QList<LotIdentity> lotIdentities() const override
    {
        // Lots without an entry in the side tables get an empty internal number and invalid dates.
        QList<LotIdentity> out;
        for (const Lot &lot : lots)
            out.append({lot.lotId, lot.ingredientIndex, QString::number(lot.ingredientIndex), lot.name,
                        lot.supplierLotNumber, internalLotNumbers.value(lot.lotId), QStringLiteral("g"), receivedDates.value(lot.lotId), expiryDates.value(lot.lotId)});
        return out;
    }
    double lotAvailable(const QString &lotId) const
    {
        for (const Lot &lot : lots) {
            if (lot.lotId == lotId)
                return lot.available;
        }
        return -1;
    }
};

/** A production store that keeps everything in memory and fails the files it is told to. */
class FakeProductionStore : public ProductionStore
{
public:
    QList<BatchRecord> history;
    QList<ProductionRecord> records;
    // File names to report as failed; batches.json and production_log.json are the ones looked
    // for.
    QStringList failing;
    int stores = 0;
    /** The produced version's lock the last commit carried. */
    std::optional<ProducedVersionLock> lock;

    const QList<BatchRecord> &batchHistory() const override { return history; }
    const QList<ProductionRecord> &productionRecords() const override { return records; }
    QStringList storeProductionChanges(const QList<BatchRecord> *h, const QList<ProductionRecord> *r) override
    {
        ++stores;
        QStringList failed;
        // A null list means unchanged. The new list is kept in memory even when its file is
        // reported as failed, so a test can see both the failure and the new state.
        if (h) {
            history = *h;
            if (failing.contains(QStringLiteral("batches.json")))
                failed << QStringLiteral("batches.json");
        }
        if (r) {
            records = *r;
            if (failing.contains(QStringLiteral("production_log.json")))
                failed << QStringLiteral("production_log.json");
        }
        return failed;
    }
    QStringList storeBatchCommit(const QString &, const QList<BatchRecord> &h, const QList<ProductionRecord> &r,
                                 const std::optional<ProducedVersionLock> &l) override
    {
        // Replaced on each commit, also by an empty value, while a plain storeProductionChanges
        // leaves it alone. The call below adds one to `stores`.
        lock = l;
        return storeProductionChanges(&h, &r);
    }
};
