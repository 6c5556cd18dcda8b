#pragma once

#include "core/RecipeLine.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "production/ProductionIdMaxima.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

/** The version a batch was made of, locked by the batch's commit (its draft differed from every lock). */
struct ProducedVersionLock
{
    /** Its place in "My Recipes". */
    int familyIndex = -1;
    int versionIndex = -1;
    /** Its id: a version that no longer stands at that place is looked for by it. */
    QString versionId;
    QDateTime lockedAtUtc;
    /**
     * The prices the batch was planned at, one per inventory row, and the egg price: a
     * version that kept none takes them, so it keeps the cost it was made at.
     */
    QList<RecipeCostLine> prices;
    double eggCostPerUnit = 0.0;
};

/**
 * The owner of the batch history and the production log (the session). The
 * production roads change both through it, and it writes the files; a save
 * that fails keeps the data in memory for the next save and the exit.
 */
class ProductionStore
{
public:
    virtual ~ProductionStore() = default;

    virtual const QList<BatchRecord> &batchHistory() const = 0;
    virtual const QList<ProductionRecord> &productionRecords() const = 0;
    /**
     * The largest lot counters and batch id over both lists, which a new batch's lot
     * and id are made above. By default a pass over them; an owner that keeps them
     * running with its lists answers without one.
     */
    virtual ProductionIdMaxima productionIdMaxima() const
    {
        return ProductionIdMaxima::of(batchHistory(), productionRecords());
    }
    /**
     * Replaces what is given (a null pointer leaves that store alone), writes
     * the changed files and the inventory files now and waits for them.
     * Returns the names of the files that could not be written ("batches.json",
     * "production_log.json", "inventory_lots.json", …); empty when all landed.
     */
    virtual QStringList storeProductionChanges(const QList<BatchRecord> *history,
                                               const QList<ProductionRecord> *records) = 0;

    /**
     * Why a batch commit could not be saved whole now (a file it changes is
     * damaged and kept as it is, or writes are sealed); empty when it can.
     * Translated. Asked before any stock is taken.
     */
    virtual QString batchCommitRefusal() const { return {}; }
    /**
     * A batch commit (or delete) begins: the stock and lot changes that follow
     * are held back until `storeBatchCommit` (or `storeBatchDelete`) writes them
     * with the batch records, or `abandonBatchCommit` ends it without them.
     */
    virtual void beginBatchCommit() {}
    /** The commit or delete ended before its records were changed (no stock moved). */
    virtual void abandonBatchCommit() {}
    /**
     * The batch history and the production log handed to a commit that replaces both
     * next through `storeBatchCommit`: the store's own lists rather than copies that
     * share them, so that appending the batch and its run does not copy every record
     * (the session keeps nothing of them until then). By default copies.
     */
    virtual std::pair<QList<BatchRecord>, QList<ProductionRecord>> takeProductionStores()
    {
        return {batchHistory(), productionRecords()};
    }
    /**
     * Replaces both stores and writes them, with the held stock and lot
     * changes and, given `lock`, the produced version locked
     * (`RecipeFamily::lockAfterProduction`) in "My Recipes", as one change for
     * batch `batchId`: after a crash the next start finds all of it or none.
     * Returns the names of the files that could not be written, as
     * `storeProductionChanges` does; a store that writes off the caller's
     * thread returns those it refused at once and says the rest when the write
     * ended.
     */
    virtual QStringList storeBatchCommit(const QString &batchId, const QList<BatchRecord> &history,
                                         const QList<ProductionRecord> &records,
                                         const std::optional<ProducedVersionLock> &lock)
    {
        Q_UNUSED(batchId)
        Q_UNUSED(lock)
        return storeProductionChanges(&history, &records);
    }
    /**
     * Replaces the batch history (batch `batchId` deleted) and the production
     * log (its run kept, marked deleted) and writes them, with the stock and
     * lot changes held since `beginBatchCommit` (the reversal of its
     * deduction), as one change: after a crash the next start finds the batch
     * gone, its run marked and its stock back, or none of it. Returns the files
     * that could not be written.
     */
    virtual QStringList storeBatchDelete(const QString &batchId, const QList<BatchRecord> &history,
                                         const QList<ProductionRecord> &records)
    {
        Q_UNUSED(batchId)
        return storeProductionChanges(&history, &records);
    }
};
