/*
 * Answers a batch's stock questions from the session's items, lot store and ledger, and hands
 * commits, reversals and observation changes to the session, reshaping what comes back into
 * BatchInventoryResult. A plan draws over a captured context, with lots suggested through this
 * same object, so the plan and the lot choice rest on one source. Two mutable caches, the last
 * plan and the lot positions per ingredient, are filled by const calls and hold only while the
 * session's lists are still shared with the copies kept beside them. Nothing has to clear them: a
 * changed list fails that test and the next call works the answer out afresh.
 */
#include "session/SessionBatchInventory.h"

#include "inventory/InventoryStockActions.h"
#include "inventory/InventoryTransactionService.h"
#include "session/AppSession.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

// Fills only the outcome flags and the message; costs, lots and warnings are left for the caller
// to add, as commitBatchConsumption does.
BatchInventoryResult fromTransaction(const InventoryTransactionResult &result)
{
    BatchInventoryResult out;
    out.ok = result.ok;
    out.idempotentRepeat = result.idempotentHit;
    out.message = result.message;
    return out;
}

// The lots each line drew on as a person knows them; an id the store no longer holds stays as it is.
QList<QStringList> lotTexts(const InventoryLotStore &lots, const QList<QStringList> &lineLotIds)
{
    // Each id found through the store's index of ids: a plan names a few dozen lots, the store of a
    // few years holds 40,000 and more, and a pass over all of them grew every plan with the history.
    QList<QStringList> lines;
    lines.reserve(lineLotIds.size());
    for (const QStringList &ids : lineLotIds) {
        QStringList texts;
        texts.reserve(ids.size());
        for (const QString &id : ids) {
            const InventoryLot *lot = lots.findLot(id);
            texts << (lot ? lot->numberText() : id);
        }
        // Appended even when the line drew on no lot, so entry i here still belongs to line i of
        // the plan or commit.
        lines.append(texts);
    }
    return lines;
}

} // namespace

SessionBatchInventory::SessionBatchInventory(AppSession &session) : m_session(session) {}

double SessionBatchInventory::costPerUnit(int ingredientIndex) const
{
    // The first item with this index decides. An index no item has costs 0.0, which a caller
    // cannot tell from an item priced at zero.
    for (const InventoryItem &item : m_session.inventoryItems()) {
        if (item.ingredientIndex == ingredientIndex)
            return item.costPerUnit;
    }
    return 0.0;
}

BatchInventoryResult SessionBatchInventory::plannedConsumption(const QList<int> &ingredientIndices,
                                                               const QList<double> &amounts) const
{
    const QList<InventoryItem> &items = m_session.inventoryItems();
    const InventoryLotStore &lots = m_session.inventoryLotStore();
    // Read once: the cache test, the lot suggestion and the stored plan must agree on the day even
    // if midnight passes during the call.
    const QDate today = QDate::currentDate();
    // The draw reads the items, the lot states and the lots (`plannedBatchDraw`); the same
    // lines over lists still shared with the ones it read give what it gave.
    if (const std::optional<PlannedDraw> &last = m_lastPlannedDraw;
        last && last->ingredientIndices == ingredientIndices && last->amounts == amounts && last->day == today
        && last->items.isSharedWith(items) && last->itemStates.isSharedWith(lots.itemStates)
        && last->lots.isSharedWith(lots.lots))
        return last->result;
    const InventoryTransactionContext stock = m_session.captureTransactionContext();
    // The lots the lot choice offers first, as the commit then takes them: the commit's FEFO of
    // its own read a lot kept in another unit than its item as a refusal, and the plan priced
    // such a line at the item's cost while the commit charged the lot's.
    const PlannedBatchDraw draw =
        plannedBatchDraw(stock, ingredientIndices, amounts,
                         BatchLotSelection::suggestedUsages(*this, ingredientIndices, amounts, LotRotation::Fefo, today));
    BatchInventoryResult result;
    // Set whatever the draw came to: a plan reports costs and lots, and a shortage is only
    // reported by the commit.
    result.ok = true;
    result.lineCosts = draw.lineCosts;
    result.lineLots = lotTexts(stock.lotStore, draw.lineLotIds);
    // The lists kept are those of the context the draw read, so the sharing test of the next call
    // compares against the plan's real input. Keeping them also keeps that storage alive, so a
    // later list cannot pass for it.
    m_lastPlannedDraw = PlannedDraw{stock.items, stock.lotStore.itemStates, stock.lotStore.lots, ingredientIndices,
                                    amounts, today, result};
    return result;
}

bool SessionBatchInventory::isLotTracked(int ingredientIndex) const
{
    // An item in HybridTransition counts as tracked too, though part of its stock may belong to no
    // lot; unallocatedLegacyQuantity gives that part.
    return m_session.inventoryLotStore().trackingMode(ingredientIndex) != LotTrackingMode::AggregateOnly;
}

double SessionBatchInventory::unallocatedLegacyQuantity(int ingredientIndex) const
{
    const InventoryItemLotState *state = m_session.inventoryLotStore().findItemState(ingredientIndex);
    // The quantity counts only in HybridTransition. With 8 in the field, an item in another mode
    // still answers 0.0, as does one without a state.
    return state && state->mode == LotTrackingMode::HybridTransition ? state->unallocatedLegacyQuantity : 0.0;
}

QList<BatchLotCandidate> SessionBatchInventory::lotCandidates(int ingredientIndex, LotRotation rotation,
                                                              const QDate &today) const
{
    const InventoryLotStore &store = m_session.inventoryLotStore();
    const LotSuggestionPolicy policy = rotation == LotRotation::Fefo ? LotSuggestionPolicy::FEFO
                                                                     : LotSuggestionPolicy::FIFO;
    QList<BatchLotCandidate> candidates;
    for (const InventoryLotSuggestion &suggestion :
         InventoryLotStore::suggestLots(unarchivedLotsOf(ingredientIndex), policy, today, kExpiryWarningDays)) {
        // A suggestion names its lot by id, so the unit, names and quantity are read from the
        // store's own entry. Candidates keep the order of the suggestions.
        const InventoryLot *lot = store.findLot(suggestion.lotId);
        // A lot with nothing unreserved is left out, so each candidate has a quantity above zero
        // to draw on.
        if (!lot || lot->unreservedQuantity() <= 0.0)
            continue;
        candidates.append({lot->lotId, lot->unit, lot->canonicalIngredientId, lot->frozenIngredientName,
                           lot->unreservedQuantity()});
    }
    return candidates;
}

// The pointers lead into the session's own lot list: use them at once and do not keep them across
// a change of the stock.
QList<const InventoryLot *> SessionBatchInventory::unarchivedLotsOf(int ingredientIndex) const
{
    const SharedChunkList<InventoryLot> &lots = m_session.inventoryLotStore().lots;
    if (!m_lotsByIngredient || !m_lotsByIngredient->lots.isSharedWith(lots)) {
        LotsByIngredient made{lots, {}};
        // Positions are gathered for archived lots as well. Lots of ingredients 4, 7 and 4 give 4
        // the positions 0 and 2, and 7 the position 1; appending in list order is what keeps the
        // result in store order.
        for (qsizetype i = 0; i < lots.size(); ++i)
            made.positions[lots.at(i).canonicalIngredientIndex].append(i);
        m_lotsByIngredient = std::move(made);
    }
    QList<const InventoryLot *> found;
    // An ingredient without lots has no entry, and value() then gives an empty list without adding
    // one to the cache.
    for (const qsizetype at : m_lotsByIngredient->positions.value(ingredientIndex)) {
        const InventoryLot &lot = lots.at(at);
        if (lot.status != InventoryLotStatus::Archived)
            found.append(&lot);
    }
    return found;
}

BatchInventoryResult SessionBatchInventory::checkLotSelection(const QList<int> &ingredientIndices,
                                                              const QList<double> &amounts,
                                                              const QList<InventoryLotUsage> &selection) const
{
    const ExplicitLotSelectionCheck check = InventoryTransactionService::validateExplicitLotSelection(
        m_session.inventoryLotStore(), ingredientIndices, amounts, selection,
        [this](const InventoryLot &lot) { return m_session.lotIngredientName(lot); });
    // Only the verdict, its message and the warnings are passed on; a check yields no costs or
    // lots.
    BatchInventoryResult result;
    result.ok = check.ok;
    result.message = check.error;
    result.warnings = check.warnings;
    return result;
}

namespace {

bool hasBatchCommit(const AppSession &session, const QString &batchId, bool reversed)
{
    const QString id = batchId.trimmed();
    // The trimmed batch id goes in twice, and the key must come out exactly as the ledger entry
    // holds it, or the commit is not found.
    const QString key = InventoryTransactionService::makeIdempotencyKey(InventoryTransactionType::BatchCommit, id, id);
    return std::any_of(session.inventoryLedger().cbegin(), session.inventoryLedger().cend(),
                       [&key, reversed](const InventoryTransaction &entry) {
                           // The two queries are independent: no entry under the key makes both
                           // false, and one reversed plus one unreversed entry makes both true.
                           return entry.reversed == reversed && entry.idempotencyKey == key;
                       });
}

} // namespace

bool SessionBatchInventory::hasActiveBatchCommit(const QString &batchId) const
{
    return hasBatchCommit(m_session, batchId, false);
}

bool SessionBatchInventory::hasReversedBatchCommit(const QString &batchId) const
{
    return hasBatchCommit(m_session, batchId, true);
}

BatchInventoryResult SessionBatchInventory::commitBatchConsumption(const QList<int> &ingredientIndices,
                                                                   const QList<double> &amounts,
                                                                   const QString &batchId,
                                                                   const QList<InventoryLotUsage> &explicitSelection)
{
    const InventoryBatchConsumption outcome =
        m_session.commitBatchConsumption(ingredientIndices, amounts, batchId, explicitSelection);
    BatchInventoryResult result = fromTransaction(outcome.result);
    // The verdict on the whole consumption replaces the one fromTransaction took from the
    // transaction alone.
    result.ok = outcome.ok;
    result.warnings = outcome.warnings;
    // Line values are turned round into costs: a line valued at -12.5 costs 12.5.
    for (double value : outcome.result.lineValues)
        result.lineCosts.append(-value);
    // Lot numbers are looked up in the store the transaction returned, the one its line lot ids
    // refer to.
    result.lineLots = lotTexts(outcome.result.context.lotStore, outcome.result.lineLotIds);
    if (!outcome.ok) {
        // For a shortage of quantity the figures speak for themselves (10 required, 6 available)
        // and its text stays empty; another kind carries its message.
        result.shortage = {outcome.shortage.ingredientIndex, outcome.shortage.requiredQuantity,
                           outcome.shortage.availableQuantity,
                           outcome.shortage.shortByQuantity ? QString() : outcome.shortage.message};
        // The transaction's own message comes first; the shortage's stands in only when there is
        // none, so a refusal for quantity still gets its text here.
        if (result.message.isEmpty())
            result.message = outcome.shortage.message;
    }
    return result;
}

BatchInventoryResult SessionBatchInventory::reverseBatchCommit(const QString &batchId)
{
    BatchInventoryResult result;
    const OperationStatus reversed = m_session.reverseBatchCommit(batchId);
    result.ok = reversed.ok;
    result.message = reversed.message;
    return result;
}

BatchInventoryResult SessionBatchInventory::applyObservationUsages(const QString &batchId, const QString &recordId,
                                                                   const QList<InventoryLotUsage> &oldUsages,
                                                                   const QList<InventoryLotUsage> &newUsages,
                                                                   const QString &nonce)
{
    // The request carries its own nonce in its key: every save is its own action.
    Q_UNUSED(nonce)
    const bool unchanged = InventoryTransactionService::observationDeltaDigest(oldUsages, newUsages).isEmpty();
    // An empty digest marks the old and new usages as equal, and the request is told so. It is
    // still submitted, and the session's answer decides the result.
    return fromTransaction(m_session.applyInventoryTransaction(
        InventoryTransactionService::makeObservationDeltaRequest(batchId, recordId, oldUsages, newUsages, unchanged)));
}

namespace {

BatchInventory::LotIdentity identityOf(const InventoryLot &lot)
{
    // Filled by position, so the order must follow LotIdentity's members: two neighbouring strings
    // swapped would still compile. A lot without expiry gets a null date, whatever its expiryDate
    // field holds.
    return {lot.lotId, lot.canonicalIngredientIndex, lot.canonicalIngredientId, lot.frozenIngredientName,
            lot.supplierLotNumber, lot.internalLotNumber, lot.unit, lot.receivedDate,
            lot.hasExpiryDate ? lot.expiryDate : QDate()};
}

} // namespace

QList<BatchInventory::LotIdentity> SessionBatchInventory::lotIdentities() const
{
    QList<LotIdentity> identities;
    // Takes in every lot of the store, archived ones included, unlike lotCandidates.
    for (const InventoryLot &lot : m_session.inventoryLotStore().lots)
        identities.append(identityOf(lot));
    return identities;
}

QList<BatchInventory::LotIdentity> SessionBatchInventory::lotIdentities(const QStringList &lotIds) const
{
    const InventoryLotStore &store = m_session.inventoryLotStore();
    QList<LotIdentity> identities;
    for (const QString &id : lotIds) {
        // Unknown ids are skipped, so three ids with one unknown give two identities: match them
        // by lot id, not by position. An id given twice is answered twice.
        if (const InventoryLot *lot = store.findLot(id))
            identities.append(identityOf(*lot));
    }
    return identities;
}
