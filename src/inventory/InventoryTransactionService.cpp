#include "inventory/InventoryTransactionService.h"

#include "inventory/InventoryLog.h"
#include "inventory/LotCosting.h"
#include "platform/Fnv1aHash.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

struct InventoryTransactionText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

const QString kDeltaRestore = QStringLiteral("DeltaRestore");
const QString kDeltaConsume = QStringLiteral("DeltaConsume");

QString nonce()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

int itemPosition(const QList<InventoryItem> &items, int ingredientIndex)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].ingredientIndex == ingredientIndex)
            return int(i);
    }
    return -1;
}

InventoryTransactionLine markerLine(int ingredientIndex, bool withItemId = true)
{
    InventoryTransactionLine line;
    line.ingredientIndex = ingredientIndex;
    if (withItemId)
        line.inventoryItemId = inventoryItemIdFor(ingredientIndex);
    return line;
}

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
    Applier(InventoryTransactionContext &work, InventoryTransaction &tx, const InventoryTransactionRequest &request,
            InventoryTransactionType rules, bool reversal)
        : m_work(work), m_tx(tx), m_request(request), m_rules(rules), m_reversal(reversal)
    {
    }

    QString run()
    {
        rememberBalancesBeforeLotChanges();
        if (QString refusal = createLots(); !refusal.isEmpty())
            return refusal;
        if (QString refusal = archiveLots(); !refusal.isEmpty())
            return refusal;
        if (QString refusal = migrate(); !refusal.isEmpty())
            return refusal;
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
        QList<int> indices;
        for (const InventoryLot &lot : m_request.lotsToCreate)
            indices << lot.canonicalIngredientIndex;
        for (const QString &lotId : m_request.lotIdsToArchive) {
            if (const InventoryLot *lot = m_work.lotStore.findLot(lotId))
                indices << lot->canonicalIngredientIndex;
        }
        if (m_request.migrateWithOpeningLot || m_request.migrateStartFromZero)
            indices << m_request.ingredientIndex;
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
            if (!m_work.lotStore.findItemState(index)) {
                InventoryItemLotState state;
                state.inventoryItemId = inventoryItemIdFor(index);
                state.ingredientIndex = index;
                state.mode = LotTrackingMode::HybridTransition;
                state.unallocatedLegacyQuantity = m_request.legacyQuantity;
                m_work.lotStore.itemStates.append(state);
            }
            sync(index);
            inventoryTransactionDiagEnabled(QStringLiteral("lot_update"), QStringLiteral("create:") + lot.lotId);
        }
        return {};
    }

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
    QString consumeLots(const QList<InventoryLotUsage> &usages, QList<InventoryLotUsage> *consumedUsages = nullptr)
    {
        // A refusal drops the whole working copy, so the store is handed over, not copied.
        InventoryLotConsumptionResult consumed = InventoryLotStore::consume(
            std::move(m_work.lotStore), {m_request.productionRecordId, m_request.batchId, usages});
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
        m_lineValues.append(-LotCosting::consumedCost(consumed, quantity, item.costPerUnit));
        QStringList lots;
        for (const InventoryLotUsage &usage : consumed) {
            if (!usage.inventoryLotId.trimmed().isEmpty() && !lots.contains(usage.inventoryLotId))
                lots << usage.inventoryLotId;
        }
        m_lineLotIds.append(lots);
        item.costPerUnit = LotCosting::remainingCostPerUnit(m_work.lotStore, item.ingredientIndex, item.costPerUnit);
    }

    QString batchCommit(const InventoryTransactionLine &line, int pos, LotTrackingMode mode)
    {
        const int index = line.ingredientIndex;
        double need = -line.quantityDelta;
        const double quantity = need;
        if (mode == LotTrackingMode::AggregateOnly) {
            InventoryItem &item = m_work.items[pos];
            if (need > item.quantity + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient inventory quantity.");
            item.quantity -= need;
            m_lineValues.append(-LotCosting::consumedCost({}, quantity, item.costPerUnit));
            m_lineLotIds.append(QStringList());
            return {};
        }
        const QString unit = m_work.items[pos].unit;
        QList<InventoryLotUsage> consumed;
        if (mode == LotTrackingMode::HybridTransition) {
            InventoryItemLotState *state = m_work.lotStore.findItemState(index);
            if (state && state->unallocatedLegacyQuantity > 0.0) {
                const double fromLegacy = std::min(need, state->unallocatedLegacyQuantity);
                state->unallocatedLegacyQuantity -= fromLegacy;
                need -= fromLegacy;
            }
            if (need > kConsumeTolerance) {
                QList<InventoryLotUsage> usages = line.lotUsages.isEmpty()
                                                      ? InventoryTransactionService::allocateFefo(m_work.lotStore,
                                                                                                  index, need, unit)
                                                      : line.lotUsages;
                QList<InventoryLotUsage> drawn;
                for (InventoryLotUsage &usage : usages) {
                    usage.quantityUsed = std::min(usage.quantityUsed, std::max(0.0, need));
                    need -= usage.quantityUsed;
                    // A usage cut to nothing would only record an empty use of its lot.
                    if (usage.quantityUsed > kLotEmptyTolerance)
                        drawn.append(usage);
                }
                if (need > kConsumeTolerance)
                    return InventoryTransactionText::tr("Insufficient hybrid stock (legacy + lots).");
                if (QString refusal = consumeLots(drawn, &consumed); !refusal.isEmpty())
                    return refusal;
            }
            sync(index);
            chargeLots(pos, quantity, consumed);
            return {};
        }
        const QList<InventoryLotUsage> usages =
            line.lotUsages.isEmpty() ? InventoryTransactionService::allocateFefo(m_work.lotStore, index, need, unit)
                                     : line.lotUsages;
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
            if (isRestore(usage)) {
                lot->remainingQuantity += usage.quantityUsed;
                lot->updatedAtUtc = QDateTime::currentDateTimeUtc();
                refreshLotStatus(lot, today);
                restored += usage.quantityUsed;
                continue;
            }
            if (usage.quantityUsed > lot->unreservedQuantity() + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient lot quantity for delta consume.");
            lot->remainingQuantity = std::max(0.0, lot->remainingQuantity - usage.quantityUsed);
            lot->updatedAtUtc = QDateTime::currentDateTimeUtc();
            refreshLotStatus(lot, today);
            consumedQuantity += usage.quantityUsed;
            m_tx.inventoryLotIds.append(usage.inventoryLotId);
            InventoryLotUsage record = usage;
            record.productionRecordId = m_request.productionRecordId;
            record.batchId = m_request.batchId;
            record.consumedAtUtc = m_tx.createdAtUtc;
            record.idempotencyKey =
                lotUsageIdempotencyKey(m_request.productionRecordId, usage.inventoryLotId, usage.usageId);
            if (!m_work.lotStore.hasUsageIdempotencyKey(record.idempotencyKey))
                m_work.lotStore.consumptions.append(record);
        }
        if (mode != LotTrackingMode::AggregateOnly) {
            if (m_reversal && mode == LotTrackingMode::HybridTransition) {
                const double uncovered = line.quantityDelta - restored + consumedQuantity;
                InventoryItemLotState *state = m_work.lotStore.findItemState(line.ingredientIndex);
                if (state && uncovered > kConsumeTolerance)
                    state->unallocatedLegacyQuantity += uncovered;
            }
            sync(line.ingredientIndex);
            InventoryItem &item = m_work.items[pos];
            item.costPerUnit = LotCosting::remainingCostPerUnit(m_work.lotStore, item.ingredientIndex, item.costPerUnit);
            return {};
        }
        InventoryItem &item = m_work.items[pos];
        if (std::abs(line.quantityDelta) > kLotEmptyTolerance) {
            const double need = -line.quantityDelta;
            if (need > 0.0 && need > item.quantity + kConsumeTolerance)
                return InventoryTransactionText::tr("Insufficient aggregate stock.");
            item.quantity = std::max(0.0, item.quantity + line.quantityDelta);
        }
        return {};
    }

    void adjustment(const InventoryTransactionLine &line, int pos, LotTrackingMode mode)
    {
        InventoryItem &item = m_work.items[pos];
        item.quantity = std::max(0.0, item.quantity + line.quantityDelta);
        for (const InventoryLotUsage &usage : line.lotUsages) {
            InventoryLot *lot = m_work.lotStore.findLot(usage.inventoryLotId);
            if (!lot)
                continue;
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

    QString applyLine(const InventoryTransactionLine &line)
    {
        const int index = line.ingredientIndex;
        if (m_rules == InventoryTransactionType::Restore && index < 0)
            return {};
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = index;
        snapshot.inventoryItemId = line.inventoryItemId.isEmpty() ? inventoryItemIdFor(index) : line.inventoryItemId;

        int pos = itemPosition(m_work.items, index);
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
        const auto finish = [&] {
            snapshot.newAggregate = m_work.items[pos].quantity;
            snapshot.newLotBalances = InventoryTransactionService::lotBalancesFor(m_work.lotStore, index);
            m_tx.balanceSnapshots.append(snapshot);
        };

        if (m_rules == InventoryTransactionType::Restore) {
            snapshot.newAggregate = snapshot.previousAggregate;
            snapshot.newLotBalances = snapshot.previousLotBalances;
            m_tx.balanceSnapshots.append(snapshot);
            return {};
        }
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

    InventoryTransactionContext &m_work;
    InventoryTransaction &m_tx;
    const InventoryTransactionRequest &m_request;
    InventoryTransactionType m_rules;
    bool m_reversal;
    QHash<int, std::pair<double, QList<InventoryLotBalance>>> m_before;
    QList<double> m_lineValues;
    QList<QStringList> m_lineLotIds;
};

InventoryTransactionResult applyWithRules(const InventoryTransactionContext &context,
                                          const InventoryTransactionRequest &request, InventoryTransactionType rules,
                                          bool reversal)
{
    using namespace InventoryTransactionService;
    InventoryTransactionResult result;
    result.context = context;
    inventoryTransactionDiagEnabled(QStringLiteral("validate"), inventoryTransactionTypeText(request.type));
    if (request.metadataOnly) {
        result.ok = true;
        result.skipped = true;
        inventoryTransactionDiagEnabled(QStringLiteral("skip_metadata_only"), QString());
        return result;
    }
    const QString key = request.idempotencyKey.isEmpty()
                            ? makeIdempotencyKey(request.type, request.batchId, request.productionRecordId)
                            : request.idempotencyKey;
    if (hasActiveIdempotencyKey(context, key)) {
        result.ok = true;
        result.idempotentHit = true;
        inventoryTransactionDiagEnabled(QStringLiteral("idempotency_hit"), key);
        return result;
    }
    const bool createsItems = request.type == InventoryTransactionType::LotAdjustment
                              || request.type == InventoryTransactionType::Import
                              || request.type == InventoryTransactionType::Restore
                              || request.type == InventoryTransactionType::Migration;
    for (const InventoryTransactionLine &line : request.lines) {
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
    tx.lines = request.lines;
    tx.source = request.source;
    tx.idempotencyKey = key;
    tx.createdAtUtc = QDateTime::currentDateTimeUtc();
    inventoryTransactionDiagEnabled(QStringLiteral("ui_action"),
                                    inventoryTransactionTypeText(request.type) + QLatin1Char('|') + request.source);

    Applier applier(result.context, tx, request, rules, reversal);
    const QString refusal = applier.run();
    if (!refusal.isEmpty()) {
        result.context = context;
        result.message = refusal;
        return result;
    }
    result.lineValues = applier.lineValues();
    result.lineLotIds = applier.lineLotIds();
    result.context.ledger.append(tx);
    result.transaction = tx;
    result.ok = true;
    inventoryTransactionDiagEnabled(QStringLiteral("commit"), tx.transactionId);
    return result;
}

/** Per-lot net change (new minus old) over the usages with a lot; unchanged lots left out. */
QMap<QString, double> lotChanges(const QList<InventoryLotUsage> &oldUsages, const QList<InventoryLotUsage> &newUsages)
{
    QMap<QString, double> totals;
    for (const InventoryLotUsage &usage : oldUsages) {
        if (!usage.inventoryLotId.isEmpty())
            totals[usage.inventoryLotId] -= usage.quantityUsed;
    }
    for (const InventoryLotUsage &usage : newUsages) {
        if (!usage.inventoryLotId.isEmpty())
            totals[usage.inventoryLotId] += usage.quantityUsed;
    }
    for (auto it = totals.begin(); it != totals.end();) {
        if (std::abs(it.value()) <= kLotEmptyTolerance)
            it = totals.erase(it);
        else
            ++it;
    }
    return totals;
}

} // namespace

namespace InventoryTransactionService {

QString keyNumber(double value)
{
    return QString::number(value, 'g', 12);
}

QString makeIdempotencyKey(InventoryTransactionType type, const QString &a, const QString &b, const QString &suffix)
{
    QString key = inventoryTransactionTypeText(type) + QLatin1Char('|') + a.trimmed() + QLatin1Char('|') + b.trimmed();
    if (!suffix.isEmpty())
        key += QLatin1Char('|') + suffix.trimmed();
    return key;
}

bool hasActiveIdempotencyKey(const InventoryTransactionContext &context, const QString &key)
{
    if (key.trimmed().isEmpty())
        return false;
    return std::any_of(context.ledger.cbegin(), context.ledger.cend(), [&key](const InventoryTransaction &entry) {
        return !entry.reversed && entry.idempotencyKey == key;
    });
}

InventoryItem *findItem(InventoryTransactionContext &context, int ingredientIndex)
{
    const int pos = itemPosition(context.items, ingredientIndex);
    return pos < 0 ? nullptr : &context.items[pos];
}

const InventoryItem *findItem(const InventoryTransactionContext &context, int ingredientIndex)
{
    const int pos = itemPosition(context.items, ingredientIndex);
    return pos < 0 ? nullptr : &context.items[pos];
}

QList<InventoryLotBalance> lotBalancesFor(const InventoryLotStore &lotStore, int ingredientIndex)
{
    QList<InventoryLotBalance> balances;
    for (const InventoryLot &lot : lotStore.lots) {
        if (lot.canonicalIngredientIndex == ingredientIndex)
            balances.append({lot.lotId, lot.remainingQuantity});
    }
    return balances;
}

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
    return applyWithRules(context, request, request.type, false);
}

InventoryTransactionResult reverse(const InventoryTransactionContext &context, const QString &transactionId,
                                   const QString &source)
{
    InventoryTransactionResult result;
    result.context = context;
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
        line.quantityDelta = snapshot.previousAggregate - snapshot.newAggregate;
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
    result = applyWithRules(context, request, InventoryTransactionType::ObservationEdit, true);
    if (!result.committed())
        return result;
    for (InventoryTransaction &entry : result.context.ledger) {
        if (entry.transactionId == transactionId && !entry.reversed) {
            entry.reversed = true;
            break;
        }
    }
    InventoryTransaction &reversal = result.context.ledger.last();
    reversal.transactionType = InventoryTransactionType::BatchDelete;
    reversal.reversesTransactionId = transactionId;
    reversal.idempotencyKey = key;
    result.transaction = reversal;
    inventoryTransactionDiagEnabled(QStringLiteral("reverse_ok"), transactionId);
    return result;
}

QList<InventoryLotUsage> allocateFefo(const InventoryLotStore &lotStore, int ingredientIndex, double need,
                                      const QString &unit)
{
    QList<InventoryLotUsage> usages;
    if (need <= 0.0)
        return usages;
    const QList<InventoryLotSuggestion> suggestions = InventoryLotStore::suggestLots(
        lotStore, ingredientIndex, LotSuggestionPolicy::FEFO, QDate::currentDate(), kExpiryWarningDays);
    for (const InventoryLotSuggestion &suggestion : suggestions) {
        if (need <= kLotEmptyTolerance)
            break;
        const InventoryLot *lot = lotStore.findLot(suggestion.lotId);
        if (!lot)
            continue;
        const double take = std::min(need, lot->unreservedQuantity());
        if (take <= kLotEmptyTolerance)
            continue;
        InventoryLotUsage usage;
        usage.usageId = newLotUsageId();
        usage.inventoryLotId = lot->lotId;
        usage.quantityUsed = take;
        usage.unit = unit.isEmpty() ? lot->unit : unit;
        usage.canonicalIngredientIndex = ingredientIndex;
        usage.canonicalIngredientId = lot->canonicalIngredientId;
        usage.frozenIngredientName = lot->frozenIngredientName;
        usage.supplierName = lot->supplierName;
        usage.supplierLotNumber = lot->supplierLotNumber;
        usage.usageSource = QStringLiteral("BatchCommitFefoAllocation");
        usages.append(usage);
        need -= take;
    }
    return usages;
}

ExplicitLotSelectionCheck validateExplicitLotSelection(const InventoryLotStore &lotStore,
                                                       const QList<int> &ingredientIndices,
                                                       const QList<double> &amounts,
                                                       const QList<InventoryLotUsage> &selection)
{
    ExplicitLotSelectionCheck check;
    const auto refuse = [&check](const QString &error) {
        check.ok = false;
        check.error = error;
        return check;
    };
    QSet<QString> seen;
    QHash<int, double> selected;
    const QDate today = QDate::currentDate();
    for (const InventoryLotUsage &usage : selection) {
        if (usage.inventoryLotId.isEmpty() || !(usage.quantityUsed > 0.0))
            continue;
        if (seen.contains(usage.inventoryLotId))
            return refuse(InventoryTransactionText::tr("Duplicate lot selection is not allowed."));
        seen.insert(usage.inventoryLotId);
        const InventoryLot *lot = lotStore.findLot(usage.inventoryLotId);
        if (!lot)
            return refuse(InventoryTransactionText::tr("Selected lot was not found."));
        if (lot->status == InventoryLotStatus::Quarantined || lot->status == InventoryLotStatus::Archived)
            return refuse(InventoryTransactionText::tr("Archived or quarantined lots cannot be selected."));
        if (usage.quantityUsed > lot->unreservedQuantity() + kConsumeTolerance)
            return refuse(InventoryTransactionText::tr("Lot allocation exceeds available quantity."));
        if (lot->hasExpiryDate && lot->expiryDate.isValid() && lot->expiryDate < today)
            check.warnings.append(InventoryTransactionText::tr("Selected lot is expired (warning only)."));
        selected[usage.canonicalIngredientIndex >= 0 ? usage.canonicalIngredientIndex
                                                     : lot->canonicalIngredientIndex] += usage.quantityUsed;
    }
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int index = ingredientIndices[i];
        const InventoryItemLotState *state = lotStore.findItemState(index);
        if (!state || state->mode == LotTrackingMode::AggregateOnly || !selected.contains(index))
            continue;
        // Apply draws a hybrid item's legacy stock first; only the rest must come from the selection.
        const double legacy = state->mode == LotTrackingMode::HybridTransition
                                  ? std::max(0.0, state->unallocatedLegacyQuantity)
                                  : 0.0;
        if (amounts[i] > selected.value(index) + legacy + kConsumeTolerance)
            return refuse(InventoryTransactionText::tr("Explicit lot selection does not cover required quantity."));
    }
    return check;
}

InventoryTransactionRequest makeBatchCommitRequest(const QString &batchId, const QList<int> &ingredientIndices,
                                                   const QList<double> &amounts,
                                                   const QList<InventoryLotUsage> &selection)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::BatchCommit;
    request.batchId = batchId;
    request.productionRecordId = batchId;
    request.source = QStringLiteral("system");
    request.idempotencyKey = makeIdempotencyKey(InventoryTransactionType::BatchCommit, batchId, batchId);
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    for (qsizetype i = 0; i < count; ++i) {
        InventoryTransactionLine line = markerLine(ingredientIndices[i]);
        line.quantityDelta = -amounts[i];
        for (const InventoryLotUsage &usage : selection) {
            if (usage.canonicalIngredientIndex == line.ingredientIndex)
                line.lotUsages.append(usage);
        }
        request.lines.append(line);
    }
    return request;
}

QString observationDeltaDigest(const QList<InventoryLotUsage> &oldUsages, const QList<InventoryLotUsage> &newUsages)
{
    const QMap<QString, double> changes = lotChanges(oldUsages, newUsages);
    QStringList parts;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        parts.append(it.key() + QLatin1Char('=') + keyNumber(it.value()));
    parts.sort(Qt::CaseSensitive);
    return parts.join(QLatin1Char(';'));
}

InventoryTransactionRequest makeObservationDeltaRequest(const QString &batchId, const QString &productionRecordId,
                                                        const QList<InventoryLotUsage> &oldUsages,
                                                        const QList<InventoryLotUsage> &newUsages,
                                                        bool metadataOnly)
{
    InventoryTransactionRequest request;
    const bool edit = !oldUsages.isEmpty() || newUsages.isEmpty();
    request.type = edit ? InventoryTransactionType::ObservationEdit : InventoryTransactionType::ObservationSave;
    request.batchId = batchId;
    request.productionRecordId = productionRecordId;
    request.source = QStringLiteral("user");
    const QMap<QString, double> changes = lotChanges(oldUsages, newUsages);
    // A save that moves no lot quantity changes no stock: it stays metadata-only
    // rather than leaving an empty ledger entry behind each time.
    request.metadataOnly = metadataOnly || changes.isEmpty();
    if (request.metadataOnly) {
        request.idempotencyKey = makeIdempotencyKey(request.type, batchId, productionRecordId, QStringLiteral("meta"));
        return request;
    }
    // Each save is its own action: a change undone and made again must move stock again.
    const QString digest = edit ? observationDeltaDigest(oldUsages, newUsages) : QString();
    request.idempotencyKey = makeIdempotencyKey(request.type, batchId, productionRecordId,
                                                digest.isEmpty() ? nonce() : digest + QLatin1Char('|') + nonce());
    QHash<QString, InventoryLotUsage> templates;
    for (const QList<InventoryLotUsage> *list : {&oldUsages, &newUsages}) {
        for (const InventoryLotUsage &usage : *list) {
            if (!usage.inventoryLotId.isEmpty())
                templates.insert(usage.inventoryLotId, usage);
        }
    }
    QMap<int, InventoryTransactionLine> lines;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const InventoryLotUsage &templ = templates.value(it.key());
        const int index = templ.canonicalIngredientIndex;
        InventoryTransactionLine &line = lines[index];
        line.ingredientIndex = index;
        line.inventoryItemId = templ.inventoryItemId.isEmpty() ? inventoryItemIdFor(index) : templ.inventoryItemId;
        line.ingredientId = templ.canonicalIngredientId;
        line.unit = templ.unit;
        line.quantityDelta -= it.value();
        InventoryLotUsage usage = templ;
        usage.usageId = newLotUsageId();
        usage.inventoryLotId = it.key();
        usage.quantityUsed = std::abs(it.value());
        usage.usageSource = it.value() < 0.0 ? kDeltaRestore : kDeltaConsume;
        line.lotUsages.append(usage);
    }
    request.lines = lines.values();
    return request;
}

InventoryTransactionRequest makeObservationSaveRequest(const QString &batchId, const QString &productionRecordId,
                                                       const QList<InventoryLotUsage> &usages)
{
    return makeObservationDeltaRequest(batchId, productionRecordId, {}, usages, false);
}

InventoryTransactionRequest makeCreateLotRequest(const InventoryLot &lot, int ingredientIndex, double legacyQuantity,
                                                 const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    request.lotsToCreate = {lot};
    request.ingredientIndex = ingredientIndex;
    request.legacyQuantity = legacyQuantity;
    request.lines = {markerLine(ingredientIndex)};
    request.idempotencyKey = makeIdempotencyKey(request.type, lot.lotId, QString::number(ingredientIndex),
                                                QStringLiteral("create"));
    return request;
}

InventoryTransactionRequest makeArchiveLotRequest(int ingredientIndex, const QString &lotId, const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    request.lotIdsToArchive = {lotId};
    request.lines = {markerLine(ingredientIndex)};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, lotId, QString::number(ingredientIndex), QStringLiteral("archive"));
    return request;
}

InventoryTransactionRequest makeLotAdjustmentRequest(int ingredientIndex, const QString &lotId, double delta,
                                                     const QString &reason, const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    InventoryTransactionLine line = markerLine(ingredientIndex);
    line.quantityDelta = delta;
    InventoryLotUsage usage;
    usage.usageId = newLotUsageId();
    usage.inventoryLotId = lotId;
    usage.canonicalIngredientIndex = ingredientIndex;
    usage.quantityUsed = std::abs(delta);
    usage.usageSource = delta >= 0.0 ? kDeltaRestore : kDeltaConsume;
    line.lotUsages = {usage};
    request.lines = {line};
    request.idempotencyKey = makeIdempotencyKey(request.type, lotId, QString::number(ingredientIndex),
                                                keyNumber(delta) + QLatin1Char('|') + reason + QLatin1Char('|')
                                                    + nonce());
    return request;
}

InventoryTransactionRequest makeManualCorrectionRequest(int ingredientIndex, double oldQuantity, double newQuantity,
                                                        const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::ManualCorrection;
    request.source = source;
    InventoryTransactionLine line = markerLine(ingredientIndex);
    line.quantityDelta = newQuantity - oldQuantity;
    request.lines = {line};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QStringLiteral("manual"), QString::number(ingredientIndex),
                           keyNumber(oldQuantity) + QLatin1Char('>') + keyNumber(newQuantity) + QLatin1Char('|')
                               + nonce());
    return request;
}

InventoryTransactionRequest makeMigrateWithOpeningLotRequest(int ingredientIndex, const QString &ingredientName,
                                                             const QString &canonicalIngredientId, double quantity,
                                                             const QString &unit, const QString &supplierName)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Migration;
    request.source = QStringLiteral("user");
    request.migrateWithOpeningLot = true;
    request.ingredientIndex = ingredientIndex;
    request.openingIngredientName = ingredientName;
    request.openingCanonicalIngredientId = canonicalIngredientId;
    request.legacyQuantity = quantity;
    request.openingUnit = unit;
    request.openingSupplierName = supplierName;
    request.lines = {markerLine(ingredientIndex, false)};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QString::number(ingredientIndex), QStringLiteral("opening"));
    return request;
}

InventoryTransactionRequest makeMigrateStartFromZeroRequest(int ingredientIndex)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Migration;
    request.source = QStringLiteral("user");
    request.migrateStartFromZero = true;
    request.ingredientIndex = ingredientIndex;
    request.lines = {markerLine(ingredientIndex, false)};
    request.idempotencyKey = makeIdempotencyKey(request.type, QString::number(ingredientIndex), QStringLiteral("zero"));
    return request;
}

InventoryTransactionRequest makeImportRequest(const QList<InventoryItem> &itemsBefore,
                                              const QList<InventoryItem> &itemsAfter)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Import;
    request.source = QStringLiteral("user");
    QStringList hashed;
    hashed.reserve(itemsAfter.size());
    for (const InventoryItem &item : itemsAfter) {
        const int before = itemPosition(itemsBefore, item.ingredientIndex);
        const double oldQuantity = before < 0 ? 0.0 : itemsBefore[before].quantity;
        InventoryTransactionLine line = markerLine(item.ingredientIndex);
        line.unit = item.unit;
        line.quantityDelta = item.quantity - oldQuantity;
        line.ingredientId = QStringLiteral("abs:") + QString::number(item.quantity, 'g', 16);
        request.lines.append(line);
        hashed.append(QString::number(item.ingredientIndex) + QLatin1Char('=') + keyNumber(item.quantity));
    }
    hashed.sort(Qt::CaseSensitive);
    request.idempotencyKey = makeIdempotencyKey(request.type, QStringLiteral("import"), QString(),
                                                fnv1a64Text(hashed.join(QLatin1Char(';'))));
    return request;
}

InventoryTransactionRequest makeRestoreMarkerRequest(const QList<InventoryItem> &items)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Restore;
    request.source = QStringLiteral("restore");
    for (const InventoryItem &item : items) {
        InventoryTransactionLine line = markerLine(item.ingredientIndex);
        line.ingredientId = QStringLiteral("restore-marker");
        request.lines.append(line);
    }
    if (request.lines.isEmpty())
        request.lines = {InventoryTransactionLine()};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QStringLiteral("backup"),
                           QString::number(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()));
    return request;
}

} // namespace InventoryTransactionService
