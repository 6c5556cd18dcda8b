/*
 * Carries out two changes to a logged production run that can move stock: deleting its batch and
 * saving its observations. Both work on copies of the store's lists, let BatchInventory make any
 * stock change first, and hand the lists back to the store only if that succeeded. The lot usages
 * saved with a record matter later: the next save compares them with the new ones to tell whether
 * stock has to move.
 */
#include "production/ProductionService.h"

#include "production/ProductionLog.h"
#include "storage/ProductionObservationsJson.h"
#include "production/ProductionStore.h"

#include <QCoreApplication>
#include <QMap>
#include <QUuid>

#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionService)
};

// Sums per lot, so that several usages of the same lot count as one amount. A lot used with
// quantity 0 still gets a key.
QMap<QString, double> quantitiesByLot(const QList<InventoryLotUsage> &usages)
{
    QMap<QString, double> byLot;
    for (const InventoryLotUsage &usage : usages)
        byLot[usage.inventoryLotId] += usage.quantityUsed;
    return byLot;
}

// A row without an ingredient id can be matched by name only. With an id, the lot's id, its index
// written as text or the name is enough: a row id of "12" matches a lot with index 12.
bool belongsTo(const ProductionIngredientUsage &row, const BatchInventory::LotIdentity &lot)
{
    if (row.canonicalIngredientId.isEmpty())
        return row.frozenIngredientName == lot.frozenIngredientName;
    return lot.canonicalIngredientId == row.canonicalIngredientId
           || QString::number(lot.canonicalIngredientIndex) == row.canonicalIngredientId
           || row.frozenIngredientName == lot.frozenIngredientName;
}

} // namespace

ProductionService::ProductionService(BatchInventory &inventory, ProductionStore &store)
    : m_inventory(inventory), m_store(store)
{
}

ProductionActionResult ProductionService::deleteBatch(const QString &batchIdRef)
{
    // A copy: the caller's id may live in the history this delete replaces.
    const QString batchId = batchIdRef;
    ProductionActionResult result;
    result.title = Text::tr("Delete batch");
    QList<BatchRecord> history = m_store.batchHistory();
    const auto kept = std::remove_if(history.begin(), history.end(),
                                     [&batchId](const BatchRecord &b) { return b.batchId == batchId; });
    // Has to be read before the erase, which invalidates the iterator.
    const bool listed = kept != history.end();
    history.erase(kept, history.end());
    // A batch whose stock was already given back (its delete stopped before the history was
    // written, by an older version) is only taken off the list: nothing is given back twice.
    const bool alreadyGivenBack =
        listed && !m_inventory.hasActiveBatchCommit(batchId) && m_inventory.hasReversedBatchCommit(batchId);
    // Asked before beginBatchCommit, so a refusal can return without abandoning anything.
    if (const QString refusal = m_store.batchCommitRefusal(); !refusal.isEmpty()) {
        result.message = refusal;
        return result;
    }
    // The stock, the lots, the ledger and the batch history are one change: nothing is
    // written until the reversal and the new history are both made.
    if (!alreadyGivenBack) {
        // After this a failed reversal has to pass through abandonBatchCommit before returning. A
        // successful one goes on to storeBatchDelete, which receives the history and the records
        // together.
        m_store.beginBatchCommit();
        const BatchInventoryResult reversal = m_inventory.reverseBatchCommit(batchId);
        if (!reversal.ok) {
            m_store.abandonBatchCommit();
            result.message = reversal.message;
            return result;
        }
    }
    // The run stays in the log, marked: what was undone is still traceable, and no figure of what was
    // produced counts it.
    QList<ProductionRecord> records = m_store.productionRecords();
    // Every run with this batch id is marked, not just the first; aggregateMonth then counts them
    // as deleted only.
    for (ProductionRecord &record : records) {
        if (record.batchId == batchId)
            record.deleted = true;
    }
    // Files that failed are reported in failedFiles while ok still becomes true, so a caller has
    // to look at both. The success text is set only when no file failed.
    result.failedFiles = m_store.storeBatchDelete(batchId, history, records);
    result.ok = true;
    result.title.clear();
    if (result.failedFiles.isEmpty())
        result.successText = alreadyGivenBack ? Text::tr("Batch deleted; its stock had already been given back.")
                                              : Text::tr("Batch deleted; inventory restored from ledger.");
    // givenBack=1 means that this call returned the stock, 0 that it had been returned earlier.
    qCInfo(lcProduction).noquote()
        << QStringLiteral("[BATCH_DELETE] batch=%1 givenBack=%2").arg(batchId).arg(alreadyGivenBack ? 0 : 1);
    return result;
}

// Derives usages from the ingredient rows by looking up a lot for each. Rows without a lot number
// or a matching lot are passed over without an error, so the result can be shorter than the list
// of rows.
QList<InventoryLotUsage> ProductionService::lotUsagesFromRows(const ProductionProcessObservations &observations,
                                                              const QList<BatchInventory::LotIdentity> &lots)
{
    QList<InventoryLotUsage> usages;
    for (const ProductionIngredientUsage &row : observations.ingredientUsages) {
        const QString number = row.lotNumber.trimmed();
        if (number.isEmpty())
            continue;
        // The first matching lot takes the row's whole amount and ends the search, so the order of
        // the lots decides when two of them share a number.
        for (const BatchInventory::LotIdentity &lot : lots) {
            if (lot.canonicalIngredientIndex < 0 || !belongsTo(row, lot))
                continue;
            if (lot.supplierLotNumber != row.lotNumber && lot.internalLotNumber != row.lotNumber
                && lot.lotId != row.lotNumber)
                continue;
            InventoryLotUsage usage;
            usage.usageId = QStringLiteral("plusage.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
            usage.inventoryLotId = lot.lotId;
            usage.canonicalIngredientIndex = lot.canonicalIngredientIndex;
            usage.canonicalIngredientId = lot.canonicalIngredientId;
            usage.frozenIngredientName = lot.frozenIngredientName;
            usage.unit = lot.unit;
            // A row without an amount still gives a usage, at 0, so the lot stays recorded.
            usage.quantityUsed = row.amount.hasValue ? row.amount.value : 0.0;
            usages.append(usage);
            break;
        }
    }
    return usages;
}

// Compares totals per lot rather than entries: usages of 2 and 3 from one lot equal a single usage
// of 5, in whatever order they come.
bool ProductionService::sameLotQuantities(const QList<InventoryLotUsage> &a, const QList<InventoryLotUsage> &b)
{
    const QMap<QString, double> left = quantitiesByLot(a);
    const QMap<QString, double> right = quantitiesByLot(b);
    // QMap returns its keys sorted, so the two lists can be compared directly. A lot at 0 on one
    // side and absent on the other counts as a difference.
    if (left.keys() != right.keys())
        return false;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        // The tolerance keeps rounding in the sums, such as 0.1 + 0.2 against 0.3, from being
        // taken for a change of stock.
        if (std::abs(it.value() - right.value(it.key())) > 1e-9)
            return false;
    }
    return true;
}

ProductionActionResult ProductionService::saveObservations(const QString &batchId,
                                                           const ProductionProcessObservations &observations,
                                                           bool hasObservations, const QString &nonce)
{
    ProductionActionResult result;
    QList<ProductionRecord> records = m_store.productionRecords();
    // The iterator points into the local list, which must keep its size until it is stored. If
    // several records share the batch id, the first is the one updated.
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&batchId](const ProductionRecord &r) { return r.batchId == batchId; });
    // Moving stock for a run that is not in the log would store nothing and lose the move.
    if (record == records.end()) {
        result.title = Text::tr("Production observations");
        result.message = Text::tr("No production record was found for batch %1. Nothing was changed.").arg(batchId);
        return result;
    }
    ProductionProcessObservations copy = observations;
    // Older usages and new ones are booked under this id, so a record without its own id uses the
    // batch id instead.
    const QString recordId = record->productionRecordId.isEmpty() ? record->batchId : record->productionRecordId;
    // Usages in a record whose flag is off do not count as booked; the comparison then starts from
    // an empty list.
    const QList<InventoryLotUsage> oldUsages =
        record->hasProcessObservations ? record->processObservations.lotUsages : QList<InventoryLotUsage>();
    // Usages supplied by the caller win; the rows are consulted only when there are none.
    const QList<InventoryLotUsage> newUsages =
        copy.lotUsages.isEmpty() ? lotUsagesFromRows(copy, m_inventory.lotIdentities()) : copy.lotUsages;
    // Edits that leave the lot totals alone, such as a changed note, skip the inventory
    // altogether. When stock does move, a failure returns before the record is touched.
    if (!sameLotQuantities(oldUsages, newUsages)) {
        const BatchInventoryResult move =
            m_inventory.applyObservationUsages(batchId, recordId, oldUsages, newUsages, nonce);
        if (!move.ok) {
            result.title = Text::tr("Inventory transaction");
            result.message = move.message;
            return result;
        }
    }
    // Keeps the usages just compared, including any derived from rows, because the next save reads
    // them as the old ones.
    copy.lotUsages = newUsages;
    record->processObservations = copy;
    record->hasProcessObservations = hasObservations && !copy.isEmpty();
    // Runs after both fields are set, since it is given pointers to them and works on the record's
    // final values before they are stored.
    repairProductionObservations(&record->hasProcessObservations, &record->processObservations);
    result.failedFiles = m_store.storeProductionChanges(nullptr, &records);
    result.ok = true;
    productionIntelligenceDiag(QStringLiteral("intelligence_refresh"), QStringLiteral("batch=%1").arg(batchId));
    return result;
}
