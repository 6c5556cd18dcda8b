#pragma once

#include "core/BatchRecord.h"
#include "core/ProductionRecord.h"

#include <QList>
#include <QStringList>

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
     * Replaces what is given (a null pointer leaves that store alone), writes
     * the changed files and the inventory files now and waits for them.
     * Returns the names of the files that could not be written ("batches.json",
     * "production_log.json", "inventory_lots.json", …); empty when all landed.
     */
    virtual QStringList storeProductionChanges(const QList<BatchRecord> *history,
                                               const QList<ProductionRecord> *records) = 0;
};
