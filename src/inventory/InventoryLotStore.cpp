/*
 * Finds and checks the lots of an inventory store, moves an ingredient from one aggregate figure
 * to lots, and works out totals and a picking order. An ingredient's item state holds its tracking
 * mode, and that mode decides whether the aggregate, the lots, or the lots plus a legacy remainder
 * count as its stock. The functions that change a store run their checks before the first write.
 * Totals, and suggestions asked for by ingredient, start from `lotsForIngredient` with archived
 * lots left out. They take statuses as stored, so `refreshLotStatus` has to run first for those to
 * follow stock and date.
 */
#include "inventory/InventoryLog.h"
#include "inventory/InventoryRecords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a `tr` with the context InventoryLot, as they have no class of
// their own to take it from.
struct InventoryLotText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryLot)
};

// Infinity would pass `value >= 0.0`, so finiteness is tested as well; NaN fails both tests. Zero
// is usable, so an ingredient with nothing left can still be migrated.
bool isUsableQuantity(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

OperationStatus noStore()
{
    return OperationStatus::failure(QStringLiteral("no_store"), InventoryLotText::tr("Store missing."));
}

// The statuses whose stock counts as on hand in `lotSummary`. Expired is among them: a passed date
// alone takes nothing out of stock. Depleted, Quarantined and Archived are left out.
bool isActive(InventoryLotStatus status)
{
    return status == InventoryLotStatus::Available || status == InventoryLotStatus::Opened
           || status == InventoryLotStatus::Reserved || status == InventoryLotStatus::Expired;
}

// The flag and the date are both needed: a lot flagged as expiring whose date is invalid is ranked
// and summed up like one without a date.
bool hasKnownExpiry(const InventoryLot &lot)
{
    return lot.hasExpiryDate && lot.expiryDate.isValid();
}

/** Puts `state` over the ingredient's existing state, or appends it. */
void storeItemState(InventoryLotStore *store, const InventoryItemLotState &state)
{
    // The state is replaced whole, so nothing of the old mode or legacy quantity carries over, and
    // the ingredient does not get a second state.
    if (InventoryItemLotState *existing = store->findItemState(state.ingredientIndex))
        *existing = state;
    else
        store->itemStates.append(state);
}

} // namespace

// Gives the first match, or null. The pointer goes into `itemStates` and must not be kept across
// an append to that list, which may move its elements.
InventoryItemLotState *InventoryLotStore::findItemState(int ingredientIndex)
{
    for (InventoryItemLotState &state : itemStates) {
        if (state.ingredientIndex == ingredientIndex)
            return &state;
    }
    return nullptr;
}

const InventoryItemLotState *InventoryLotStore::findItemState(int ingredientIndex) const
{
    for (const InventoryItemLotState &state : itemStates) {
        if (state.ingredientIndex == ingredientIndex)
            return &state;
    }
    return nullptr;
}

namespace {

/** Where the first lot with exactly `lotId` stands in `store`'s lots; -1 for none. */
qsizetype lotPosition(const InventoryLotStore &store, const QString &lotId)
{
    // The index's position is checked, and the list searched when it is wrong or missing (a lot
    // added or renamed since the index was made, an id no lot has): a stale index costs a pass,
    // never a wrong lot.
    const qsizetype hint = store.lotIds.positionHint(store.lots, lotId);
    if (hint >= 0 && hint < store.lots.size() && store.lots.at(hint).lotId == lotId)
        return hint;
    for (qsizetype i = 0; i < store.lots.size(); ++i) {
        if (store.lots.at(i).lotId == lotId)
            return i;
    }
    return -1;
}

} // namespace

InventoryLot *InventoryLotStore::findLot(const QString &lotId)
{
    // Found in the shared lots, then only that lot's part of the list is made this store's own.
    const qsizetype at = lotPosition(*this, lotId);
    return at < 0 ? nullptr : &lots[at];
}

// For callers that only read: `at` hands out the lot without making any part of a shared list this
// store's own.
const InventoryLot *InventoryLotStore::findLot(const QString &lotId) const
{
    const qsizetype at = lotPosition(*this, lotId);
    return at < 0 ? nullptr : &lots.at(at);
}

bool InventoryLotStore::hasUsageIdempotencyKey(const QString &key) const
{
    return consumptions.containsIdempotencyKey(key);
}

// Returns pointers to lots this store owns, so the result must not outlive a change to its lots.
// The order is the store's own. Quarantined and depleted lots are included; callers sort those out
// by status.
QList<const InventoryLot *> InventoryLotStore::lotsForIngredient(int ingredientIndex, bool includeArchived) const
{
    QList<const InventoryLot *> result;
    for (const InventoryLot &lot : lots) {
        if (lot.canonicalIngredientIndex != ingredientIndex)
            continue;
        if (!includeArchived && lot.status == InventoryLotStatus::Archived)
            continue;
        result.append(&lot);
    }
    return result;
}

// No stored state means AggregateOnly, so an ingredient need not be registered before it is asked
// about or migrated.
LotTrackingMode InventoryLotStore::trackingMode(int ingredientIndex) const
{
    const InventoryItemLotState *state = findItemState(ingredientIndex);
    return state ? state->mode : LotTrackingMode::AggregateOnly;
}

// Runs through the whole set of checks and collects the failures; an empty list means the lot is
// valid. `migrateWithOpeningLot` passes on only the first message, so the order of the checks
// decides which one is shown there.
QList<InventoryLotValidationIssue> validateInventoryLot(const InventoryLot &lot)
{
    QList<InventoryLotValidationIssue> issues;
    // The message arrives as a variable, so the calls wrap their literals in QT_TRANSLATE_NOOP:
    // that lets the translation tools find them, under the context in which `tr` looks them up.
    const auto add = [&issues](const char *field, const char *message) {
        issues.append({QLatin1String(field), InventoryLotText::tr(message), true});
    };
    if (lot.lotId.trimmed().isEmpty())
        add("lotId", QT_TRANSLATE_NOOP("InventoryLot", "Lot ID is required."));
    // One link is enough: an index of 0 or more without an id, or an id with an index of -1.
    if (lot.canonicalIngredientIndex < 0 && lot.canonicalIngredientId.trimmed().isEmpty())
        add("canonicalIngredientId", QT_TRANSLATE_NOOP("InventoryLot", "Canonical ingredient association is required."));
    if (lot.unit.trimmed().isEmpty())
        add("unit", QT_TRANSLATE_NOOP("InventoryLot", "Unit is required for an active lot."));
    if (!isUsableQuantity(lot.initialQuantity))
        add("initialQuantity", QT_TRANSLATE_NOOP("InventoryLot", "Initial quantity must be finite and ≥ 0."));
    if (!isUsableQuantity(lot.remainingQuantity))
        add("remainingQuantity", QT_TRANSLATE_NOOP("InventoryLot", "Remaining quantity must be finite and ≥ 0."));
    if (!isUsableQuantity(lot.reservedQuantity))
        add("reservedQuantity", QT_TRANSLATE_NOOP("InventoryLot", "Reserved quantity must be finite and ≥ 0."));
    // The tolerance lets a reservation of the whole lot pass when rounding has left it a hair
    // above the remainder.
    if (lot.reservedQuantity > lot.remainingQuantity + kLotEmptyTolerance)
        add("reservedQuantity", QT_TRANSLATE_NOOP("InventoryLot", "Reserved quantity cannot exceed remaining."));
    // Dates are compared only when both are valid, so a missing one raises no issue. The same day
    // for both passes.
    if (lot.hasExpiryDate && lot.receivedDate.isValid() && lot.expiryDate.isValid()
        && lot.expiryDate < lot.receivedDate)
        add("expiryDate", QT_TRANSLATE_NOOP("InventoryLot", "Expiry date must not be before received date."));
    if (lot.openedDate.isValid() && lot.receivedDate.isValid() && lot.openedDate < lot.receivedDate)
        add("openedDate", QT_TRANSLATE_NOOP("InventoryLot", "Opened date must not be before received date."));
    return issues;
}

// Works out the status from stock and `day`. Stock comes before the date, so an empty lot becomes
// Depleted even when its date has passed. Quarantined and Archived are kept, so a refresh cannot
// undo either. A null lot is ignored.
void refreshLotStatus(InventoryLot *lot, const QDate &day)
{
    if (!lot || lot->status == InventoryLotStatus::Quarantined || lot->status == InventoryLotStatus::Archived)
        return;
    // Floating-point sums rarely end at exactly 0: a lot filled with 0.1 + 0.2 and drawn down by
    // 0.3 can keep about 5.6e-17, which has to count as empty.
    if (lot->remainingQuantity <= kLotEmptyTolerance) {
        lot->status = InventoryLotStatus::Depleted;
        return;
    }
    const LotExpiryState expiry = lot->expiryState(day, kExpiryWarningDays);
    if (expiry == LotExpiryState::Expired && lot->status != InventoryLotStatus::Opened) {
        if (lot->status == InventoryLotStatus::Available)
            lot->status = InventoryLotStatus::Expired;
        return;
    }
    // Only Available, Expired and Depleted move here; Opened and Reserved are the user's.
    if (lot->status == InventoryLotStatus::Expired || lot->status == InventoryLotStatus::Depleted)
        lot->status = InventoryLotStatus::Available;
}

// Appends a copy of `lot` when its id is free and it validates; otherwise returns false, without a
// reason, and changes nothing. It writes no item state and no movement, so tracking mode and
// history are left to the caller.
bool InventoryLotStore::addLot(InventoryLotStore *store, const InventoryLot &lot)
{
    // A pass, not `findLot`: an id not there is the common case, and lots added one after another
    // would make the index anew at each.
    const auto taken = [&lot](const InventoryLot &other) { return other.lotId == lot.lotId; };
    if (!store || std::any_of(store->lots.cbegin(), store->lots.cend(), taken) || !validateInventoryLot(lot).isEmpty())
        return false;
    store->lots.append(lot);
    inventoryLotDiagEnabled(QStringLiteral("lot_created"), lot.lotId);
    return true;
}

// Builds the one lot that stands for stock held before lots were tracked. It neither validates nor
// stores the lot; `migrateWithOpeningLot` does both. It sets no expiry date.
InventoryLot makeOpeningLot(int ingredientIndex, const QString &inventoryItemId, const QString &frozenIngredientName,
                            const QString &canonicalIngredientId, double quantity, const QString &unit,
                            const QString &supplierName)
{
    InventoryLot lot;
    lot.lotId = newLotId();
    lot.inventoryItemId = inventoryItemId;
    lot.canonicalIngredientIndex = ingredientIndex;
    lot.canonicalIngredientId = canonicalIngredientId;
    lot.frozenIngredientName = frozenIngredientName;
    lot.supplierName = supplierName;
    lot.unit = unit;
    lot.initialQuantity = quantity;
    lot.remainingQuantity = quantity;
    lot.status = InventoryLotStatus::Available;
    lot.notes = QStringLiteral("LegacyOpeningBalance");
    lot.createdAtUtc = QDateTime::currentDateTimeUtc();
    lot.updatedAtUtc = lot.createdAtUtc;
    lot.receivedDate = QDate::currentDate();
    return lot;
}

// Turns an aggregate quantity into an opening lot, a LotTracked item state and a Migration
// movement. The checks all run before the first write, so a failure leaves the store as it was.
// For 12.5 units, the lot's initial and remaining quantities, the movement's delta and its balance
// afterwards are all 12.5.
OperationStatus InventoryLotStore::migrateWithOpeningLot(InventoryLotStore *store, int ingredientIndex,
                                                         const QString &inventoryItemId,
                                                         const QString &frozenIngredientName,
                                                         const QString &canonicalIngredientId, double quantity,
                                                         const QString &unit, const QString &supplierName)
{
    if (!store)
        return noStore();
    // HybridTransition is refused as well as LotTracked: a second run would book the same stock
    // twice.
    if (store->trackingMode(ingredientIndex) != LotTrackingMode::AggregateOnly)
        return OperationStatus::failure(QStringLiteral("already_lot_tracked"),
                                        InventoryLotText::tr("Item is already lot-tracked."));
    if (!isUsableQuantity(quantity))
        return OperationStatus::failure(QStringLiteral("invalid_quantity"),
                                        InventoryLotText::tr("Invalid aggregate quantity."));
    const InventoryLot lot = makeOpeningLot(ingredientIndex, inventoryItemId, frozenIngredientName,
                                            canonicalIngredientId, quantity, unit, supplierName);
    // Catches what the quantity test cannot, such as a blank unit, or a negative ingredient index
    // without an id.
    const QList<InventoryLotValidationIssue> issues = validateInventoryLot(lot);
    if (!issues.isEmpty())
        return OperationStatus::failure(QStringLiteral("invalid_lot"), issues.first().message);
    store->lots.append(lot);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    InventoryItemLotState state;
    state.inventoryItemId = inventoryItemId;
    state.ingredientIndex = ingredientIndex;
    state.mode = LotTrackingMode::LotTracked;
    state.migrationNote = QStringLiteral("OpeningLot");
    state.migratedAtUtc = now;
    storeItemState(store, state);

    InventoryLotTransaction movement;
    movement.transactionId = newLotTransactionId();
    movement.lotId = lot.lotId;
    movement.type = InventoryLotTransactionType::Migration;
    movement.quantityDelta = quantity;
    movement.unit = unit;
    movement.reason = QStringLiteral("LegacyOpeningBalance");
    movement.createdAtUtc = now;
    movement.source = QStringLiteral("migration");
    movement.balanceAfter = lot.remainingQuantity;
    store->transactions.append(movement);
    inventoryLotDiagEnabled(QStringLiteral("migration_opening_lot"),
                            QStringLiteral("ingredient=%1 qty=%2").arg(ingredientIndex).arg(inventoryDiagNumber(quantity)));
    return OperationStatus::success();
}

// Starts tracking without any lot: the old figure stays in the state as an unallocated quantity,
// which the totals add to the lots in HybridTransition mode. With 8 legacy units and a lot of 5
// added later, the effective quantity is 13. An existing state is replaced, and no movement is
// written.
OperationStatus InventoryLotStore::migrateStartFromZero(InventoryLotStore *store, int ingredientIndex,
                                                        const QString &inventoryItemId, double legacyQuantity)
{
    if (!store)
        return noStore();
    InventoryItemLotState state;
    state.inventoryItemId = inventoryItemId;
    state.ingredientIndex = ingredientIndex;
    state.mode = LotTrackingMode::HybridTransition;
    // A negative, infinite or NaN figure becomes 0 instead of failing the migration, so it cannot
    // spoil the sums it is later added to.
    state.unallocatedLegacyQuantity = isUsableQuantity(legacyQuantity) ? legacyQuantity : 0.0;
    state.migrationNote = QStringLiteral("StartFromZero");
    state.migratedAtUtc = QDateTime::currentDateTimeUtc();
    storeItemState(store, state);
    inventoryLotDiagEnabled(QStringLiteral("migration_start_zero"),
                            QStringLiteral("ingredient=%1 legacy=%2")
                                .arg(ingredientIndex)
                                .arg(inventoryDiagNumber(state.unallocatedLegacyQuantity)));
    return OperationStatus::success();
}

// Only the status and the update time change. The lot and its quantities stay in the store, but
// drop out of `lotSummary` and so out of the effective quantity. A null store gives the same
// failure as an unknown id.
OperationStatus InventoryLotStore::archiveLot(InventoryLotStore *store, const QString &lotId)
{
    InventoryLot *lot = store ? store->findLot(lotId) : nullptr;
    if (!lot)
        return OperationStatus::failure(QStringLiteral("lot_not_found"), InventoryLotText::tr("Lot not found."));
    lot->status = InventoryLotStatus::Archived;
    lot->updatedAtUtc = QDateTime::currentDateTimeUtc();
    inventoryLotDiagEnabled(QStringLiteral("lot_archived"), lotId);
    return OperationStatus::success();
}

// Adds up one ingredient's lots. Status decides which stock counts, while `day` decides what is
// reported as expired. An expired lot is therefore in the on-hand figure too: `expiredQuantity`
// overlaps it and must not be added to it.
InventoryLotSummary InventoryLotStore::lotSummary(int ingredientIndex, const QDate &day) const
{
    InventoryLotSummary summary;
    summary.ingredientIndex = ingredientIndex;
    if (const InventoryItemLotState *state = findItemState(ingredientIndex)) {
        summary.mode = state->mode;
        summary.unallocatedLegacyQuantity = state->unallocatedLegacyQuantity;
    }
    for (const InventoryLot *lot : lotsForIngredient(ingredientIndex, false)) {
        // Quarantined stock goes into its own figure and into none of the others.
        if (lot->status == InventoryLotStatus::Quarantined) {
            summary.quarantinedQuantity += lot->remainingQuantity;
            continue;
        }
        if (!isActive(lot->status))
            continue;
        ++summary.activeLotCount;
        summary.onHandQuantity += lot->remainingQuantity;
        summary.availableInLotsQuantity += lot->unreservedQuantity();
        summary.reservedQuantity += lot->reservedQuantity;
        if (lot->expiryState(day, kExpiryWarningDays) == LotExpiryState::Expired)
            summary.expiredQuantity += lot->remainingQuantity;
        // Expired lots are not skipped, so the earliest date may lie in the past. The flag, not
        // the date, tells whether one was found yet.
        if (hasKnownExpiry(*lot) && (!summary.hasEarliestExpiry || lot->expiryDate < summary.earliestExpiry)) {
            summary.earliestExpiry = lot->expiryDate;
            summary.hasEarliestExpiry = true;
        }
    }
    // Legacy stock is available only in transition; in other modes it is reported but not added.
    // With 5 unreserved in lots and 3 legacy, the figure is 8 in HybridTransition and 5 otherwise.
    summary.availableQuantity = summary.availableInLotsQuantity;
    if (summary.mode == LotTrackingMode::HybridTransition)
        summary.availableQuantity += summary.unallocatedLegacyQuantity;
    return summary;
}

// Once an ingredient has left AggregateOnly, `aggregateQuantity` is ignored and the lots decide.
// Reserved stock is included; quarantined and archived stock is not.
double InventoryLotStore::effectiveItemQuantity(int ingredientIndex, double aggregateQuantity) const
{
    const InventoryItemLotState *state = findItemState(ingredientIndex);
    if (!state || state->mode == LotTrackingMode::AggregateOnly)
        return aggregateQuantity;
    const InventoryLotSummary summary = lotSummary(ingredientIndex, QDate::currentDate());
    if (state->mode == LotTrackingMode::HybridTransition)
        return summary.onHandQuantity + state->unallocatedLegacyQuantity;
    return summary.onHandQuantity;
}

QList<InventoryLotSuggestion> InventoryLotStore::suggestLots(const InventoryLotStore &store, int ingredientIndex,
                                                             LotSuggestionPolicy policy, const QDate &day,
                                                             int warningDays)
{
    if (policy == LotSuggestionPolicy::None)
        return {};
    return suggestLots(store.lotsForIngredient(ingredientIndex, false), policy, day, warningDays);
}

// Ranks lots without reserving or changing anything. The list is taken as given: archived lots and
// lots of other ingredients are not filtered here, so the caller has to leave them out. A policy
// other than None and FIFO ranks by expiry date.
QList<InventoryLotSuggestion> InventoryLotStore::suggestLots(const QList<const InventoryLot *> &ingredientLots,
                                                             LotSuggestionPolicy policy, const QDate &day,
                                                             int warningDays)
{
    QList<InventoryLotSuggestion> suggestions;
    if (policy == LotSuggestionPolicy::None)
        return suggestions;
    QList<const InventoryLot *> candidates;
    for (const InventoryLot *lot : ingredientLots) {
        // Expired lots are let through and flagged further down; ranked by expiry, they even come
        // first, having the earliest dates.
        if (lot->status == InventoryLotStatus::Depleted || lot->status == InventoryLotStatus::Quarantined)
            continue;
        if (lot->unreservedQuantity() <= 0.0)
            continue;
        candidates.append(lot);
    }
    const bool fifo = policy == LotSuggestionPolicy::FIFO;
    // Lots with a usable date come first, earliest first, and undated ones follow. Ranked by
    // expiry, lots that expire in ten days, never and in two days come out as two days, ten days,
    // never.
    std::stable_sort(candidates.begin(), candidates.end(), [fifo](const InventoryLot *a, const InventoryLot *b) {
        const bool aHas = fifo ? a->receivedDate.isValid() : hasKnownExpiry(*a);
        const bool bHas = fifo ? b->receivedDate.isValid() : hasKnownExpiry(*b);
        // Without this step an invalid QDate would compare as earlier than a real one, and undated
        // lots would lead the list.
        if (aHas != bHas)
            return aHas;
        if (aHas) {
            const QDate aDate = fifo ? a->receivedDate : a->expiryDate;
            const QDate bDate = fifo ? b->receivedDate : b->expiryDate;
            if (aDate != bDate)
                return aDate < bDate;
        }
        // The id settles equal dates, so the ranking does not depend on the order in which the
        // lots were stored.
        return a->lotId < b->lotId;
    });
    suggestions.reserve(candidates.size());
    // Translated once, shared by every suggestion: an ingredient of a few years has a hundred lots and more.
    const QString expiredReason =
        InventoryLotText::tr("Expired lot — flagged for attention; not automatically unusable.");
    const QString rotationReason = fifo ? InventoryLotText::tr("FIFO suggestion (earliest received).")
                                        : InventoryLotText::tr("FEFO suggestion (earliest known expiry).");
    for (const InventoryLot *lot : std::as_const(candidates)) {
        const LotExpiryState expiry = lot->expiryState(day, warningDays);
        InventoryLotSuggestion suggestion;
        suggestion.lotId = lot->lotId;
        suggestion.policy = policy;
        suggestion.expired = expiry == LotExpiryState::Expired;
        suggestion.expiringSoon = expiry == LotExpiryState::ExpiringSoon;
        suggestion.reason = suggestion.expired ? expiredReason : rotationReason;
        suggestions.append(suggestion);
    }
    inventoryLotDiagEnabled(QStringLiteral("suggest"),
                            lotSuggestionPolicyText(policy) + QStringLiteral(" count=")
                                + QString::number(suggestions.size()));
    return suggestions;
}
