/*
 * Applies a request to a copy of the context and returns either the changed copy with a new ledger
 * entry or the context as it was with a message. apply and reverse both run through
 * applyWithRules, which settles metadata-only and repeated requests, checks the deltas and hands
 * the copy to an Applier. That one changes lots first and then works the lines in order, noting
 * balances before and after. reverse builds its request from these snapshots. For a lot-tracked
 * item the quantity is recomputed from the lot store after lots change; for an aggregate-only item
 * it is the record itself.
 */
#include "inventory/InventoryTransactionService.h"

#include "inventory/InventoryLog.h"
#include "inventory/LotCosting.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Uses the same translation context as the request makers, so messages from both places are looked
// up together.
struct InventoryTransactionText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

// Taken from the same constants as the makers' texts. The direction of a usage hangs on an exact
// match with the first one.
const QString kDeltaRestore = QLatin1String(InventoryTransactionService::kDeltaRestoreUsage);
const QString kDeltaConsume = QLatin1String(InventoryTransactionService::kDeltaConsumeUsage);

// Returns a position because applyLine may append to the list: that can move the items in memory,
// which would leave a pointer dangling, while an index stays good. -1 means the item is not there.
int itemPosition(const QList<InventoryItem> &items, int ingredientIndex)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].ingredientIndex == ingredientIndex)
            return int(i);
    }
    return -1;
}

// Whatever is not marked as a restore counts as consumption, including usages with an empty source
// or one from automatic allocation.
bool isRestore(const InventoryLotUsage &usage)
{
    return usage.usageSource == kDeltaRestore;
}

/**
 * Works one request on `work`; returns the refusal message, empty on success.
 * `rules` is the type whose line rules apply (a reversal runs its BatchDelete
 * entry by the observation rules); `reversal` gives a hybrid item the legacy
 * part its lots do not cover back.
 */
class Applier
{
public:
    // Keeps references to the working copy, the entry and the request, so they have to outlive the
    // Applier.
    Applier(InventoryTransactionContext &work, InventoryTransaction &tx, const InventoryTransactionRequest &request,
            InventoryTransactionType rules, bool reversal)
        : m_work(work), m_tx(tx), m_request(request), m_rules(rules), m_reversal(reversal)
    {
    }

    // The order matters: balances are noted before lots change, and lots change before the lines,
    // so that a line can use a lot the same request created. The first refusal stops the run and
    // leaves the working copy half changed; the caller has to throw it away.
    QString run()
    {
        rememberBalancesBeforeLotChanges();
        if (QString refusal = createLots(); !refusal.isEmpty())
            return refusal;
        if (QString refusal = archiveLots(); !refusal.isEmpty())
            return refusal;
        if (QString refusal = migrate(); !refusal.isEmpty())
            return refusal;
        // One snapshot a line, kept in the ledger for the session: one block of their size.
        m_tx.balanceSnapshots.reserve(m_tx.balanceSnapshots.size() + m_request.lines.size());
        for (const InventoryTransactionLine &line : m_request.lines) {
            if (QString refusal = applyLine(line); !refusal.isEmpty())
                return refusal;
        }
        return {};
    }

    void sync(int index) { InventoryTransactionService::syncAggregateFromLots(m_work, index); }

    /*
     * Lot creations, archives and migrations change an item before its line is
     * applied. The line's snapshot has to start from the balance before them, or
     * a received lot of 2000 g reads as "3000 before, 3000 after".
     */
    void rememberBalancesBeforeLotChanges()
    {
        // Gathers the items whose lots this request is about to change. Archived lots are given by
        // id, so their item has to be looked up while the store is still untouched.
        QList<int> indices;
        for (const InventoryLot &lot : m_request.lotsToCreate)
            indices << lot.canonicalIngredientIndex;
        for (const QString &lotId : m_request.lotIdsToArchive) {
            if (const InventoryLot *lot = m_work.lotStore.findLot(lotId))
                indices << lot->canonicalIngredientIndex;
        }
        if (m_request.migrateWithOpeningLot || m_request.migrateStartFromZero)
            indices << m_request.ingredientIndex;
        // Several lots of one item give its index more than once, and one entry is enough. An item
        // not in the inventory has no balance to note.
        for (int index : std::as_const(indices)) {
            if (m_before.contains(index))
                continue;
            const InventoryItem *item = InventoryTransactionService::findItem(std::as_const(m_work), index);
            if (!item)
                continue;
            m_before.insert(index, {item->quantity, InventoryTransactionService::lotBalancesFor(m_work.lotStore, index)});
        }
    }

    QString createLots()
    {
        for (const InventoryLot &lot : m_request.lotsToCreate) {
            if (!InventoryLotStore::addLot(&m_work.lotStore, lot))
                return InventoryTransactionText::tr("Could not add lot (duplicate or invalid).");
            m_tx.inventoryLotIds.append(lot.lotId);
            const int index = lot.canonicalIngredientIndex;
            // The first lot of an item turns it into a hybrid: with a `legacyQuantity` of 1000 and
            // a lot of 2000, the 1000 stay as stock outside lots. An item that already has a state
            // keeps its mode and its legacy amount.
            if (!m_work.lotStore.findItemState(index)) {
                InventoryItemLotState state;
                state.inventoryItemId = inventoryItemIdFor(index);
                state.ingredientIndex = index;
                state.mode = LotTrackingMode::HybridTransition;
                state.unallocatedLegacyQuantity = m_request.legacyQuantity;
                m_work.lotStore.itemStates.append(state);
            }
            // Has to follow the new state, because sync leaves an item in aggregate-only mode
            // untouched.
            sync(index);
            inventoryTransactionDiagEnabled(QStringLiteral("lot_update"), QStringLiteral("create:") + lot.lotId);
        }
        return {};
    }

    // Does not recompute the item's quantity. That happens when the request's line for the item is
    // applied, so an archive request needs such a line.
    QString archiveLots()
    {
        for (const QString &lotId : m_request.lotIdsToArchive) {
            if (const OperationStatus archived = InventoryLotStore::archiveLot(&m_work.lotStore, lotId); !archived)
                return archived.message;
            m_tx.inventoryLotIds.append(lotId);
            inventoryTransactionDiagEnabled(QStringLiteral("lot_update"), QStringLiteral("archive:") + lotId);
        }
        return {};
    }

    // Does nothing unless one of the two migration flags is set. Both ways recompute the item's
    // quantity straight after its lot state changed.
    QString migrate()
    {
        const int index = m_request.ingredientIndex;
        if (m_request.migrateWithOpeningLot) {
            if (const OperationStatus migrated = InventoryLotStore::migrateWithOpeningLot(
                    &m_work.lotStore, index, inventoryItemIdFor(index), m_request.openingIngredientName,
                    m_request.openingCanonicalIngredientId, m_request.legacyQuantity, m_request.openingUnit,
                    m_request.openingSupplierName);
                !migrated)
                return migrated.message;
            sync(index);
            inventoryTransactionDiagEnabled(QStringLiteral("lot_update"), QStringLiteral("migrate_opening"));
        }
        if (m_request.migrateStartFromZero) {
            // "Start from zero" means what it says: the stock not in lots is set to zero, the item then holds
            // what its lots hold. Kept as legacy stock it went on feeding batches before the real lots.
            if (const OperationStatus migrated =
                    InventoryLotStore::migrateStartFromZero(&m_work.lotStore, index, inventoryItemIdFor(index), 0.0);
                !migrated)
                return migrated.message;
            sync(index);
            inventoryTransactionDiagEnabled(QStringLiteral("lot_update"), QStringLiteral("migrate_zero"));
        }
        return {};
    }

    /** What each line's change was worth, in line order (filled for batch commits). */
    const QList<double> &lineValues() const { return m_lineValues; }
    /** The lots each line drew on, in line order (filled for batch commits). */
    const QList<QStringList> &lineLotIds() const { return m_lineLotIds; }

private:
    // Hands the usages to the store in one call and notes the lots drawn on in the entry.
    // `consumedUsages` receives the usages as the store returns them, which the costing then works
    // with instead of those asked for.
    QString consumeLots(const QList<InventoryLotUsage> &usages, QList<InventoryLotUsage> *consumedUsages = nullptr)
    {
        // A refusal drops the whole working copy, so the store is handed over, not copied.
        InventoryLotConsumptionResult consumed = InventoryLotStore::consume(
            std::move(m_work.lotStore), {m_request.productionRecordId, m_request.batchId, usages});
        // The store was moved from in the call above, so nothing may read m_work.lotStore before
        // this line puts it back, also when the call refused.
        m_work.lotStore = std::move(consumed.store);
        if (!consumed.ok)
            return consumed.message;
        for (const InventoryLotUsage &usage : consumed.usages)
            m_tx.inventoryLotIds.append(usage.inventoryLotId);
        if (consumedUsages)
            *consumedUsages = consumed.usages;
        return {};
    }

    // The batch pays for the lots it took; what stays on the shelf is worth what its own lots cost.
    void chargeLots(int pos, double quantity, const QList<InventoryLotUsage> &consumed)
    {
        InventoryItem &item = m_work.items[pos];
        // Negative, because the value leaves the stock. `quantity` is the line's full quantity,
        // including a part taken from legacy stock that no usage names. This has to come before
        // costPerUnit is overwritten below, as the batch is charged at the cost from before it.
        m_lineValues.append(-LotCosting::consumedCost(consumed, quantity, item.costPerUnit));
        QStringList lots;
        // Names each lot once even if several usages drew on it. The list is appended also when
        // empty, which keeps it in step with the line values.
        for (const InventoryLotUsage &usage : consumed) {
            if (!usage.inventoryLotId.trimmed().isEmpty() && !lots.contains(usage.inventoryLotId))
                lots << usage.inventoryLotId;
        }
        m_lineLotIds.append(lots);
        // Values what is left, so the store must already be without the consumed quantities.
        item.costPerUnit = LotCosting::remainingCostPerUnit(m_work.lotStore, item.ingredientIndex, item.costPerUnit);
    }

    // Goes one of three ways by tracking mode. Aggregate-only stock is simply reduced. A hybrid
    // item gives its legacy stock first and then lots: a need of 1000 with 300 of legacy stock
    // takes 700 from lots. Otherwise the lots have to cover the whole need. Each way that succeeds
    // appends one line value and one list of lots.
    QString batchCommit(const InventoryTransactionLine &line, int pos, LotTrackingMode mode)
    {
        const int index = line.ingredientIndex;
        double need = -line.quantityDelta;
        // `need` is counted down while stock is found; the full amount is kept for the costing.
        const double quantity = need;
        if (mode == LotTrackingMode::AggregateOnly) {
            InventoryItem &item = m_work.items[pos];
            if (need > item.quantity + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient inventory quantity.");
            item.quantity -= need;
            // There are no lots to charge, so the cost is worked out from an empty usage list with
            // the item's own cost. The empty list of lots keeps the positions equal to those of
            // the lines.
            m_lineValues.append(-LotCosting::consumedCost({}, quantity, item.costPerUnit));
            m_lineLotIds.append(QStringList());
            return {};
        }
        const QString unit = m_work.items[pos].unit;
        QList<InventoryLotUsage> consumed;
        if (mode == LotTrackingMode::HybridTransition) {
            // Points into the store, which consumeLots later moves away, so the pointer must not
            // be used beyond this block.
            InventoryItemLotState *state = m_work.lotStore.findItemState(index);
            if (state && state->unallocatedLegacyQuantity > 0.0) {
                const double fromLegacy = std::min(need, state->unallocatedLegacyQuantity);
                state->unallocatedLegacyQuantity -= fromLegacy;
                need -= fromLegacy;
            }
            // When legacy stock covers the need, no lot is touched and the usages of the line are
            // left unused.
            if (need > kConsumeTolerance) {
                QList<InventoryLotUsage> usages = line.lotUsages.isEmpty()
                                                      ? InventoryTransactionService::allocateFefo(m_work.lotStore,
                                                                                                  index, need, unit)
                                                      : line.lotUsages;
                QList<InventoryLotUsage> drawn;
                // Cuts the usages, in their order, to what legacy stock left open: a selection of
                // 500 and 500 for a remaining need of 700 becomes 500 and 200. Without the cut,
                // lots would lose stock that the legacy part has already supplied.
                for (InventoryLotUsage &usage : usages) {
                    usage.quantityUsed = std::min(usage.quantityUsed, std::max(0.0, need));
                    need -= usage.quantityUsed;
                    // A usage cut to nothing would only record an empty use of its lot.
                    if (usage.quantityUsed > kLotEmptyTolerance)
                        drawn.append(usage);
                }
                // What is still open here was covered neither by legacy stock nor by the usages.
                // The legacy stock is already reduced at this point, and dropping the working copy
                // takes that back.
                if (need > kConsumeTolerance)
                    return InventoryTransactionText::tr("Insufficient hybrid stock (legacy + lots).");
                if (QString refusal = consumeLots(drawn, &consumed); !refusal.isEmpty())
                    return refusal;
            }
            // Covers the case without lots too: the legacy amount changed, so the item's quantity
            // has to be recomputed either way.
            sync(index);
            chargeLots(pos, quantity, consumed);
            return {};
        }
        const QList<InventoryLotUsage> usages =
            line.lotUsages.isEmpty() ? InventoryTransactionService::allocateFefo(m_work.lotStore, index, need, unit)
                                     : line.lotUsages;
        // Automatic allocation returns what it finds without an error, so a shortage shows up in
        // this sum: 500 found for a need of 700 is refused before any lot is touched.
        double covered = 0.0;
        for (const InventoryLotUsage &usage : usages)
            covered += usage.quantityUsed;
        if (need > covered + kConsumeTolerance)
            return InventoryTransactionText::tr("Insufficient lot-tracked stock for batch commit.");
        if (QString refusal = consumeLots(usages, &consumed); !refusal.isEmpty())
            return refusal;
        sync(index);
        chargeLots(pos, quantity, consumed);
        return {};
    }

    // Moves the lots usage by usage and then brings the item into line: recomputed from the store
    // if it is lot-tracked, else changed by the line's delta. Usages without a lot are passed
    // over. An unknown lot or too little stock refuses the request. Reversals run through here as
    // well, which is why both directions can occur in one line.
    QString observation(const InventoryTransactionLine &line, int pos, LotTrackingMode mode)
    {
        double restored = 0.0;
        double consumedQuantity = 0.0;
        const QDate today = QDate::currentDate();
        for (const InventoryLotUsage &usage : line.lotUsages) {
            if (usage.inventoryLotId.isEmpty())
                continue;
            InventoryLot *lot = m_work.lotStore.findLot(usage.inventoryLotId);
            if (!lot)
                return InventoryTransactionText::tr("Lot not found for observation delta.");
            // A restore raises the lot without an upper check and writes no consumption record;
            // the records are for draws.
            if (isRestore(usage)) {
                lot->remainingQuantity += usage.quantityUsed;
                lot->updatedAtUtc = QDateTime::currentDateTimeUtc();
                refreshLotStatus(lot, today);
                restored += usage.quantityUsed;
                continue;
            }
            if (usage.quantityUsed > lot->unreservedQuantity() + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient lot quantity for delta consume.");
            // The check above lets a draw exceed the free quantity by the tolerance, so the
            // remainder is held at 0 instead of falling just below it.
            lot->remainingQuantity = std::max(0.0, lot->remainingQuantity - usage.quantityUsed);
            lot->updatedAtUtc = QDateTime::currentDateTimeUtc();
            refreshLotStatus(lot, today);
            consumedQuantity += usage.quantityUsed;
            m_tx.inventoryLotIds.append(usage.inventoryLotId);
            // The stored record is a copy of the usage with the ids of this request and the
            // entry's own time, so the draws of one transaction share one time.
            InventoryLotUsage record = usage;
            record.productionRecordId = m_request.productionRecordId;
            record.batchId = m_request.batchId;
            record.consumedAtUtc = m_tx.createdAtUtc;
            record.idempotencyKey =
                lotUsageIdempotencyKey(m_request.productionRecordId, usage.inventoryLotId, usage.usageId);
            // Keeps a usage that is already on record from being listed twice.
            if (!m_work.lotStore.hasUsageIdempotencyKey(record.idempotencyKey))
                m_work.lotStore.consumptions.append(record);
        }
        if (mode != LotTrackingMode::AggregateOnly) {
            if (m_reversal && mode == LotTrackingMode::HybridTransition) {
                // Finds the part of a reversal that no lot accounts for. A batch that took 300 of
                // legacy stock and 700 from lots comes back with a delta of 1000 and 700 restored,
                // so 300 return to legacy stock. A draw on a lot counts the other way, hence the
                // added consumedQuantity.
                const double uncovered = line.quantityDelta - restored + consumedQuantity;
                InventoryItemLotState *state = m_work.lotStore.findItemState(line.ingredientIndex);
                if (state && uncovered > kConsumeTolerance)
                    state->unallocatedLegacyQuantity += uncovered;
            }
            // Has to come after the legacy amount was raised, or the item would be short of that
            // part until the next recomputation.
            sync(line.ingredientIndex);
            InventoryItem &item = m_work.items[pos];
            item.costPerUnit = LotCosting::remainingCostPerUnit(m_work.lotStore, item.ingredientIndex, item.costPerUnit);
            return {};
        }
        InventoryItem &item = m_work.items[pos];
        // The delta moves aggregate-only stock. A shortage beyond the tolerance is refused, and a
        // smaller one ends at 0.
        if (std::abs(line.quantityDelta) > kLotEmptyTolerance) {
            const double need = -line.quantityDelta;
            if (need > 0.0 && need > item.quantity + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient aggregate stock.");
            item.quantity = std::max(0.0, item.quantity + line.quantityDelta);
        }
        return {};
    }

    // Has no way to refuse: a quantity that would fall below 0 stops there. The item's quantity
    // takes the delta first; for a lot-tracked item it is then recomputed from the store, so there
    // the usages have to carry the change.
    void adjustment(const InventoryTransactionLine &line, int pos, LotTrackingMode mode)
    {
        InventoryItem &item = m_work.items[pos];
        item.quantity = std::max(0.0, item.quantity + line.quantityDelta);
        for (const InventoryLotUsage &usage : line.lotUsages) {
            InventoryLot *lot = m_work.lotStore.findLot(usage.inventoryLotId);
            // A usage whose lot is not found is passed over, where the observation rules would
            // refuse the request.
            if (!lot)
                continue;
            // Gives the quantity its sign back: a consume usage of 50 is booked as -50. The
            // returned record goes into the store's own list of lot transactions, apart from the
            // ledger entry.
            const double signedQuantity = isRestore(usage) ? usage.quantityUsed : -usage.quantityUsed;
            m_work.lotStore.transactions.append(applyLotAdjustment(lot, InventoryLotTransactionType::AdjustmentCorrection,
                                                                   signedQuantity, QStringLiteral("inventory_transaction"),
                                                                   m_request.source));
            m_tx.inventoryLotIds.append(usage.inventoryLotId);
        }
        if (mode != LotTrackingMode::AggregateOnly)
            sync(line.ingredientIndex);
    }

    // A quantity the user set, a lot received or an import makes example stock the user's own; a batch
    // drawing on it does not.
    void claimExampleStock(int pos)
    {
        // Goes by the rules, not by the request's type. A reversal runs under the observation
        // rules and therefore leaves the flag as it is.
        switch (m_rules) {
        case InventoryTransactionType::ManualCorrection:
        case InventoryTransactionType::LotAdjustment:
        case InventoryTransactionType::Import:
        case InventoryTransactionType::Migration:
            m_work.items[pos].isExample = false;
            break;
        default:
            break;
        }
    }

    // Finds or creates the item, notes its balances, applies the rules and closes with the
    // snapshot. Each way out that succeeds past the first check adds one snapshot, since a
    // reversal sees nothing of a change without one. A refusal adds none.
    QString applyLine(const InventoryTransactionLine &line)
    {
        const int index = line.ingredientIndex;
        // The line that stands for an empty inventory has no item to look up.
        if (m_rules == InventoryTransactionType::Restore && index < 0)
            return {};
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = index;
        snapshot.inventoryItemId = line.inventoryItemId.isEmpty() ? inventoryItemIdFor(index) : line.inventoryItemId;

        int pos = itemPosition(m_work.items, index);
        // An item is created by an import or by a correction that adds stock. For other changes a
        // missing item is refused, also when the request has just created a lot for it.
        if (pos < 0
            && (m_rules == InventoryTransactionType::Import
                || (m_rules == InventoryTransactionType::ManualCorrection && line.quantityDelta > 0.0))) {
            InventoryItem created;
            created.ingredientIndex = index;
            created.unit = line.unit;
            m_work.items.append(created);
            pos = int(m_work.items.size() - 1);
        }
        if (pos < 0) {
            inventoryTransactionDiagEnabled(QStringLiteral("rollback"), QStringLiteral("missing_item"));
            return InventoryTransactionText::tr("Inventory item not found.");
        }
        snapshot.previousAggregate = m_work.items[pos].quantity;
        snapshot.previousLotBalances = InventoryTransactionService::lotBalancesFor(m_work.lotStore, index);
        if (const auto before = m_before.constFind(index); before != m_before.cend()) {
            snapshot.previousAggregate = before->first;
            snapshot.previousLotBalances = before->second;
            // Only the first line of the item starts before the lot changes.
            m_before.erase(before);
        }
        // Reads the balances at the moment it is called, so it has to run after the change and
        // after any recomputation.
        const auto finish = [&] {
            snapshot.newAggregate = m_work.items[pos].quantity;
            snapshot.newLotBalances = InventoryTransactionService::lotBalancesFor(m_work.lotStore, index);
            m_tx.balanceSnapshots.append(snapshot);
        };

        // Writes equal balances before and after, so reversing this line would move nothing.
        if (m_rules == InventoryTransactionType::Restore) {
            snapshot.newAggregate = snapshot.previousAggregate;
            snapshot.newLotBalances = snapshot.previousLotBalances;
            m_tx.balanceSnapshots.append(snapshot);
            return {};
        }
        // Sets the quantity instead of adding to it, so the item ends at the imported amount even
        // if its stock changed after the request was made. mid(4) skips "abs:".
        if (m_rules == InventoryTransactionType::Import && line.ingredientId.startsWith(QLatin1String("abs:"))) {
            InventoryItem &item = m_work.items[pos];
            bool ok = false;
            double value = line.ingredientId.mid(4).toDouble(&ok);
            if (!ok || !std::isfinite(value))
                value = item.quantity + line.quantityDelta;
            item.quantity = value < 0.0 ? 0.0 : value;
            finish();
            claimExampleStock(pos);
            inventoryTransactionDiagEnabled(QStringLiteral("import"), QString::number(index));
            return {};
        }
        const LotTrackingMode mode = m_work.lotStore.trackingMode(index);
        // Such a line is a marker: the lots were changed before the lines, and what remains is to
        // recompute the item and write its snapshot. Archiving relies on this recomputation.
        if ((m_rules == InventoryTransactionType::LotAdjustment || m_rules == InventoryTransactionType::Migration)
            && std::abs(line.quantityDelta) <= kLotEmptyTolerance && line.lotUsages.isEmpty()) {
            sync(index);
            finish();
            claimExampleStock(pos);
            return {};
        }
        switch (m_rules) {
        case InventoryTransactionType::BatchCommit:
            if (QString refusal = batchCommit(line, pos, mode); !refusal.isEmpty())
                return refusal;
            break;
        case InventoryTransactionType::ObservationSave:
        case InventoryTransactionType::ObservationEdit:
            if (QString refusal = observation(line, pos, mode); !refusal.isEmpty())
                return refusal;
            break;
        case InventoryTransactionType::LotAdjustment:
        case InventoryTransactionType::ManualCorrection:
            adjustment(line, pos, mode);
            break;
        // Takes what no case above names, such as an import line without the "abs:" text. A
        // shortage is refused for aggregate-only items; otherwise the quantity stops at 0.
        default: {
            InventoryItem &item = m_work.items[pos];
            const double need = -line.quantityDelta;
            if (mode == LotTrackingMode::AggregateOnly && need > 0.0 && need > item.quantity + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient inventory quantity.");
            item.quantity = std::max(0.0, item.quantity - need);
            break;
        }
        }
        finish();
        claimExampleStock(pos);
        inventoryTransactionDiagEnabled(QStringLiteral("apply_line"),
                                        QStringLiteral("ing=%1 delta=%2")
                                            .arg(index)
                                            .arg(QString::number(line.quantityDelta, 'g', QLocale::FloatingPointShortest)));
        return {};
    }

    // Changed in place as the run goes on, and not put back on a refusal.
    InventoryTransactionContext &m_work;
    // Collects the lot ids and the snapshots; applyWithRules adds it to the ledger after a run
    // without refusal.
    InventoryTransaction &m_tx;
    const InventoryTransactionRequest &m_request;
    // Can differ from m_request.type: a reversal is a BatchDelete worked by the ObservationEdit
    // rules.
    InventoryTransactionType m_rules;
    bool m_reversal;
    // Balances from before the lot changes, by ingredient index. An entry is removed once the
    // item's first line has used it, so later lines start from the current balance.
    QHash<int, std::pair<double, QList<InventoryLotBalance>>> m_before;
    // Together with m_lineLotIds this runs parallel to the lines of a batch commit; under other
    // rules both stay empty.
    QList<double> m_lineValues;
    QList<QStringList> m_lineLotIds;
};

// The shared path of apply and reverse. `rules` decides how lines are worked, while the key, the
// ledger entry and the first check go by request.type. The caller's context is not changed: the
// work happens on the copy in the result, and a refusal sets that copy back.
InventoryTransactionResult applyWithRules(const InventoryTransactionContext &context,
                                          const InventoryTransactionRequest &request, InventoryTransactionType rules,
                                          bool reversal)
{
    using namespace InventoryTransactionService;
    InventoryTransactionResult result;
    result.context = context;
    inventoryTransactionDiagEnabled(QStringLiteral("validate"), inventoryTransactionTypeText(request.type));
    // Succeeds without a ledger entry and before the key is looked at.
    if (request.metadataOnly) {
        result.ok = true;
        result.skipped = true;
        inventoryTransactionDiagEnabled(QStringLiteral("skip_metadata_only"), QString());
        return result;
    }
    // A request without a key gets one from its type, batch and record, so two such requests for
    // the same record count as the same change.
    const QString key = request.idempotencyKey.isEmpty()
                            ? makeIdempotencyKey(request.type, request.batchId, request.productionRecordId)
                            : request.idempotencyKey;
    // A repeat is a success that changes nothing. result.transaction is not filled in, so
    // idempotentHit has to be checked before it is used.
    if (hasActiveIdempotencyKey(context, key)) {
        result.ok = true;
        result.idempotentHit = true;
        inventoryTransactionDiagEnabled(QStringLiteral("idempotency_hit"), key);
        return result;
    }
    // For these types a missing item is not refused here; applyLine decides about it later.
    const bool createsItems = request.type == InventoryTransactionType::LotAdjustment
                              || request.type == InventoryTransactionType::Import
                              || request.type == InventoryTransactionType::Restore
                              || request.type == InventoryTransactionType::Migration;
    for (const InventoryTransactionLine &line : request.lines) {
        // NaN makes comparisons false, so the shortage checks further on would let it through and
        // it could end up as the stock quantity.
        if (!std::isfinite(line.quantityDelta)) {
            result.message = InventoryTransactionText::tr("Non-finite quantity delta.");
            return result;
        }
        if (!createsItems && line.ingredientIndex >= 0 && !findItem(context, line.ingredientIndex)
            && line.quantityDelta < 0.0) {
            result.message = InventoryTransactionText::tr("Inventory item missing for consumption.");
            return result;
        }
    }

    InventoryTransaction tx;
    tx.transactionId = newInventoryTransactionId();
    tx.transactionType = request.type;
    tx.batchId = request.batchId;
    tx.productionRecordId = request.productionRecordId;
    // The ledger keeps the lines as they were asked for. Lots that were allocated automatically
    // show in inventoryLotIds and in the snapshots, not in these lines.
    tx.lines = request.lines;
    tx.source = request.source;
    tx.idempotencyKey = key;
    tx.createdAtUtc = QDateTime::currentDateTimeUtc();
    inventoryTransactionDiagEnabled(QStringLiteral("ui_action"),
                                    inventoryTransactionTypeText(request.type) + QLatin1Char('|') + request.source);

    Applier applier(result.context, tx, request, rules, reversal);
    const QString refusal = applier.run();
    if (!refusal.isEmpty()) {
        // All or nothing: the half-changed copy is replaced by the context as it came in,
        // including lots created before the refusal.
        result.context = context;
        result.message = refusal;
        return result;
    }
    result.lineValues = applier.lineValues();
    result.lineLotIds = applier.lineLotIds();
    // Appended after the run, because the entry gets its snapshots and lot ids during it.
    result.context.ledger.append(tx);
    result.transaction = tx;
    result.ok = true;
    inventoryTransactionDiagEnabled(QStringLiteral("commit"), tx.transactionId);
    return result;
}

} // namespace

namespace InventoryTransactionService {

// Twelve significant digits hide the rounding noise of doubles: 0.1 + 0.2 is written "0.3", the
// same as 0.3. The text does not depend on the user's locale, so neither does a key.
QString keyNumber(double value)
{
    return QString::number(value, 'g', 12);
}

// Joins the type's text and the trimmed parts with bars, as in "<type>|7|opening". Without a
// suffix there is no third bar. Changing this form would stop new requests from matching keys
// already in a ledger.
QString makeIdempotencyKey(InventoryTransactionType type, const QString &a, const QString &b, const QString &suffix)
{
    QString key = inventoryTransactionTypeText(type) + QLatin1Char('|') + a.trimmed() + QLatin1Char('|') + b.trimmed();
    if (!suffix.isEmpty())
        key += QLatin1Char('|') + suffix.trimmed();
    return key;
}

// Reversed entries do not count, so a change that was undone can be made again under the same key.
// A blank key matches nothing.
bool hasActiveIdempotencyKey(const InventoryTransactionContext &context, const QString &key)
{
    if (key.trimmed().isEmpty())
        return false;
    return std::any_of(context.ledger.cbegin(), context.ledger.cend(), [&key](const InventoryTransaction &entry) {
        return !entry.reversed && entry.idempotencyKey == key;
    });
}

// Points into the list, so the result is good until items are added or removed. Null when the item
// is missing.
InventoryItem *findItem(InventoryTransactionContext &context, int ingredientIndex)
{
    const int pos = itemPosition(context.items, ingredientIndex);
    return pos < 0 ? nullptr : &context.items[pos];
}

// The const form reads the list without detaching it from copies that share its data.
const InventoryItem *findItem(const InventoryTransactionContext &context, int ingredientIndex)
{
    const int pos = itemPosition(context.items, ingredientIndex);
    return pos < 0 ? nullptr : &context.items[pos];
}

// Lists the item's lots in store order, also those with nothing left. An emptied lot thus stays in
// the snapshot with 0.
QList<InventoryLotBalance> lotBalancesFor(const InventoryLotStore &lotStore, int ingredientIndex)
{
    QList<InventoryLotBalance> balances;
    for (const InventoryLot &lot : lotStore.lots) {
        if (lot.canonicalIngredientIndex == ingredientIndex)
            balances.append({lot.lotId, lot.remainingQuantity});
    }
    return balances;
}

// To be called after a change to an item's lots or legacy stock, or its quantity goes stale. Does
// nothing for a missing item or an aggregate-only one, whose quantity has no lots to follow.
void syncAggregateFromLots(InventoryTransactionContext &context, int ingredientIndex)
{
    InventoryItem *item = findItem(context, ingredientIndex);
    if (!item || context.lotStore.trackingMode(ingredientIndex) == LotTrackingMode::AggregateOnly)
        return;
    item->quantity = context.lotStore.effectiveItemQuantity(ingredientIndex, item->quantity);
    inventoryTransactionDiagEnabled(
        QStringLiteral("aggregate_sync"),
        QStringLiteral("ingredient=%1 qty=%2").arg(ingredientIndex).arg(inventoryDiagNumber(item->quantity)));
}

InventoryTransactionResult apply(const InventoryTransactionContext &context,
                                 const InventoryTransactionRequest &request)
{
    // A direct change is worked by the rules of its own type; reverse is where the two differ.
    return applyWithRules(context, request, request.type, false);
}

// Undoes what the transaction did, not what it asked for: the request is built from the balance
// snapshots, so lots that were allocated automatically get their stock back too. The result is a
// further ledger entry, and the original stays in the ledger, marked as reversed.
InventoryTransactionResult reverse(const InventoryTransactionContext &context, const QString &transactionId,
                                   const QString &source)
{
    InventoryTransactionResult result;
    result.context = context;
    // An entry already marked as reversed is not found, so it cannot be undone twice. The iterator
    // points into the caller's context, which stays unchanged while the result's own ledger grows.
    const auto original = std::find_if(context.ledger.cbegin(), context.ledger.cend(), [&](const InventoryTransaction &e) {
        return e.transactionId == transactionId && !e.reversed;
    });
    if (original == context.ledger.cend()) {
        result.message = InventoryTransactionText::tr("Original transaction not found.");
        return result;
    }
    const QString key = makeIdempotencyKey(InventoryTransactionType::BatchDelete, original->batchId,
                                           original->productionRecordId, QStringLiteral("reverse:") + transactionId);
    if (hasActiveIdempotencyKey(context, key)) {
        result.ok = true;
        result.idempotentHit = true;
        return result;
    }
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::BatchDelete;
    request.batchId = original->batchId;
    request.productionRecordId = original->productionRecordId;
    request.source = source;
    request.idempotencyKey = key;
    for (const InventoryBalanceSnapshot &snapshot : original->balanceSnapshots) {
        InventoryTransactionLine line;
        line.ingredientIndex = snapshot.ingredientIndex;
        line.inventoryItemId = snapshot.inventoryItemId;
        // The opposite of the original change: a batch that took an item from 1000 to 300 gives
        // +700.
        line.quantityDelta = snapshot.previousAggregate - snapshot.newAggregate;
        // Balance before minus balance after, per lot. A lot in just one of the lists counts as 0
        // in the other: one drawn from 700 to 0 gives +700 and is refilled, while one created with
        // 2000 gives -2000 and is emptied.
        QMap<QString, double> differences;
        for (const InventoryLotBalance &before : snapshot.previousLotBalances)
            differences[before.lotId] += before.remainingQuantity;
        for (const InventoryLotBalance &after : snapshot.newLotBalances)
            differences[after.lotId] -= after.remainingQuantity;
        for (auto it = differences.cbegin(); it != differences.cend(); ++it) {
            if (std::abs(it.value()) <= kLotEmptyTolerance)
                continue;
            InventoryLotUsage usage;
            usage.usageId = newLotUsageId();
            usage.inventoryLotId = it.key();
            usage.canonicalIngredientIndex = snapshot.ingredientIndex;
            usage.quantityUsed = std::abs(it.value());
            usage.usageSource = it.value() > 0.0 ? kDeltaRestore : kDeltaConsume;
            line.lotUsages.append(usage);
        }
        request.lines.append(line);
    }
    // Worked by the ObservationEdit rules because the lines mix restores and draws on named lots.
    // The final true lets a hybrid item get back the legacy stock that no lot accounts for.
    result = applyWithRules(context, request, InventoryTransactionType::ObservationEdit, true);
    if (!result.committed())
        return result;
    // Marking the original takes its key out of use, so the same batch can be committed anew.
    for (InventoryTransaction &entry : result.context.ledger) {
        if (entry.transactionId == transactionId && !entry.reversed) {
            entry.reversed = true;
            break;
        }
    }
    // The new entry is the last one, since applyWithRules has just appended it. result.transaction
    // is copied again below because the earlier copy lacks the link to the original.
    InventoryTransaction &reversal = result.context.ledger.last();
    reversal.transactionType = InventoryTransactionType::BatchDelete;
    reversal.reversesTransactionId = transactionId;
    reversal.idempotencyKey = key;
    result.transaction = reversal;
    inventoryTransactionDiagEnabled(QStringLiteral("reverse_ok"), transactionId);
    return result;
}

} // namespace InventoryTransactionService
