#pragma once

#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventoryLotUsage.h"
#include "inventory/InventoryLotUsageList.h"
#include "inventory/LotIdIndex.h"
#include "inventory/SharedChunkList.h"
#include "platform/OperationStatus.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * The value records of the inventory's lots and ledger and their stored
 * words. Inventory items themselves are `InventoryItem` (core). Every record
 * is a plain value: a transaction works on a copy and the copy replaces the
 * session's records only when the whole transaction succeeded.
 *
 * Enumerations are stored as their UpperCamelCase words; reading compares the
 * word exactly and falls back to a fixed default for any other text.
 */

/** How an inventory item is tracked. */
enum class LotTrackingMode { AggregateOnly = 0, LotTracked = 1, HybridTransition = 2 };

enum class InventoryLotStatus { Available = 0, Opened, Reserved, Depleted, Expired, Quarantined, Archived };

/** The kind of one movement of a lot. */
enum class InventoryLotTransactionType {
    OpeningBalance = 0,
    Receipt,
    Consumption,
    AdjustmentCorrection,
    AdjustmentSpillage,
    AdjustmentDamage,
    AdjustmentSample,
    AdjustmentStockCount,
    AdjustmentReturn,
    AdjustmentOther,
    Reservation,
    ReservationRelease,
    Migration,
};

/** The kind of one ledger entry. */
enum class InventoryTransactionType {
    BatchCommit = 0,
    BatchDelete,
    ObservationSave,
    ObservationEdit,
    LotAdjustment,
    ManualCorrection,
    Import,
    Restore,
    Migration,
};

/** The order in which lots are proposed for use; never stored. */
enum class LotSuggestionPolicy { None = 0, FIFO = 1, FEFO = 2 };

enum class LotExpiryState { NoExpiryDate = 0, NotExpiring, ExpiringSoon, Expired };

/** A lot is empty at a remaining quantity of at most this. */
inline constexpr double kLotEmptyTolerance = 1e-12;
/** A consumption or allocation may exceed what is available by at most this. */
inline constexpr double kConsumeTolerance = 1e-9;
/** Every caller of the expiry rules warns this many days ahead. */
inline constexpr int kExpiryWarningDays = 30;

/** Stored word of each value; an out-of-range value gives the fallback's word. */
QString lotTrackingModeText(LotTrackingMode mode);
QString lotStatusText(InventoryLotStatus status);
QString lotTransactionTypeText(InventoryLotTransactionType type);
QString inventoryTransactionTypeText(InventoryTransactionType type);
QString lotSuggestionPolicyText(LotSuggestionPolicy policy);

/**
 * Exact, case-sensitive reading of a stored word; any other text gives
 * AggregateOnly, Available, AdjustmentOther or ManualCorrection.
 */
LotTrackingMode lotTrackingModeFromText(const QString &text);
InventoryLotStatus lotStatusFromText(const QString &text);
InventoryLotTransactionType lotTransactionTypeFromText(const QString &text);
InventoryTransactionType inventoryTransactionTypeFromText(const QString &text);

/** Translated labels (contexts "InventoryLot" and "InventoryTransaction"). */
QString lotTrackingModeLabel(LotTrackingMode mode);
/** One translated line that says what the mode means for the stock and for a batch. */
QString lotTrackingModeExplanation(LotTrackingMode mode);
QString lotStatusLabel(InventoryLotStatus status);
QString inventoryTransactionTypeLabel(InventoryTransactionType type);

/** Fresh identifiers: the prefix and a new lower-case UUID without braces. */
QString newLotId();             ///< "ilot."
QString newLotTransactionId();  ///< "iltx."
QString newLotUsageId();        ///< "plusage."
QString newInventoryTransactionId(); ///< "itx."

/** The inventory item id of an ingredient: its catalog index in decimal. */
inline QString inventoryItemIdFor(int ingredientIndex)
{
    return QString::number(ingredientIndex);
}

/** How one inventory item is tracked; an item without a state is aggregate-only. */
struct InventoryItemLotState
{
    QString inventoryItemId;
    int ingredientIndex = -1;
    LotTrackingMode mode = LotTrackingMode::AggregateOnly;
    /** Aggregate stock not yet assigned to a lot (meaningful in HybridTransition). */
    double unallocatedLegacyQuantity = 0.0;
    /** "OpeningLot" or "StartFromZero". */
    QString migrationNote;
    QDateTime migratedAtUtc;
};

/** One received lot of an ingredient. Quantities are in `unit`, money in `currency`. */
struct InventoryLot
{
    QString lotId;
    QString inventoryItemId;
    int canonicalIngredientIndex = -1;
    QString canonicalIngredientId;
    QString frozenIngredientName;
    QString supplierId;
    QString supplierName;
    QString supplierLotNumber;
    QString internalLotNumber;
    QString purchaseReference;
    QDate receivedDate;
    QDate openedDate;
    /** Meaningful only with `hasExpiryDate`. */
    QDate expiryDate;
    bool hasExpiryDate = false;
    double initialQuantity = 0.0;
    double remainingQuantity = 0.0;
    /** Part of the remaining quantity held back. */
    double reservedQuantity = 0.0;
    QString unit;
    double unitCost = 0.0;
    bool hasUnitCost = false;
    double totalCost = 0.0;
    bool hasTotalCost = false;
    QString currency = QStringLiteral("EUR");
    QString storageLocation;
    InventoryLotStatus status = InventoryLotStatus::Available;
    QString notes;
    QDateTime createdAtUtc;
    QDateTime updatedAtUtc;
    int schemaVersion = 1;

    /**
     * The lot's expiry on `day` with a warning window of `warningDays`: a lot
     * expiring on `day` itself is ExpiringSoon, not Expired.
     */
    LotExpiryState expiryState(const QDate &day, int warningDays) const;
    /** Remaining minus reserved: what a consumption may take. */
    double unreservedQuantity() const { return remainingQuantity - reservedQuantity; }
    /** The number the user knows the lot by (`lotNumberText`). */
    QString numberText() const;
};

/**
 * What a person knows a lot by: the internal lot number, else the
 * supplier's, else "<ingredient> lot received <date>"; never the generated
 * id. The lot manager, the history and the batch lot choice all name a lot so.
 */
QString lotNumberText(const QString &internalLotNumber, const QString &supplierLotNumber,
                      const QString &ingredientName, const QDate &receivedDate);

/** One movement of one lot. */
struct InventoryLotTransaction
{
    QString transactionId;
    QString lotId;
    InventoryLotTransactionType type = InventoryLotTransactionType::AdjustmentOther;
    double quantityDelta = 0.0;
    QString unit;
    QString relatedProductionRecordId;
    QString reason;
    QDateTime createdAtUtc;
    QString source;
    /** The lot's remaining quantity after the movement. */
    double balanceAfter = 0.0;
    int schemaVersion = 1;
};

/** One broken rule of a lot; every rule blocks. */
struct InventoryLotValidationIssue
{
    /** JSON key of the offending field ("lotId", "unit" …). */
    QString field;
    QString message;
    bool blocking = true;
};

/** One lot proposed for use; carries no quantity. */
struct InventoryLotSuggestion
{
    QString lotId;
    LotSuggestionPolicy policy = LotSuggestionPolicy::None;
    QString reason;
    bool expired = false;
    bool expiringSoon = false;
};

/** The totals of one ingredient's lots on a day; never stored. */
struct InventoryLotSummary
{
    int ingredientIndex = -1;
    LotTrackingMode mode = LotTrackingMode::AggregateOnly;
    /** Remaining quantity of the active lots (Available, Opened, Reserved, Expired). */
    double onHandQuantity = 0.0;
    /** Unreserved quantity of the active lots, plus the legacy quantity in HybridTransition. */
    double availableQuantity = 0.0;
    /** Unreserved quantity of the active lots alone. */
    double availableInLotsQuantity = 0.0;
    double reservedQuantity = 0.0;
    int activeLotCount = 0;
    QDate earliestExpiry;
    bool hasEarliestExpiry = false;
    double expiredQuantity = 0.0;
    double quarantinedQuantity = 0.0;
    double unallocatedLegacyQuantity = 0.0;
};

struct InventoryLotConsumptionRequest;
struct InventoryLotConsumptionResult;

/**
 * Everything lot-related that the lot file keeps. The operations are plain
 * functions of their arguments: they never save and never signal. Callers work
 * on a copy and adopt it when the whole change succeeded.
 */
struct InventoryLotStore
{
    int schemaVersion = 1;
    QList<InventoryItemLotState> itemStates;
    /**
     * All lots, archived ones included, in insertion order; a copy of the store shares them,
     * and a change of one lot copies only the few lots stored beside it (see the list's type).
     */
    SharedChunkList<InventoryLot> lots;
    /** Lot movements in the order they were made. */
    QList<InventoryLotTransaction> transactions;
    /** Lot usages by production records; read from the lot file when first asked for (see the list's type). */
    InventoryLotUsageList consumptions;
    /** Where `findLot` finds each lot id in `lots`; kept up to date by `findLot` itself. */
    LotIdIndex lotIds;

    /** The first item state of the ingredient, or null. */
    InventoryItemLotState *findItemState(int ingredientIndex);
    const InventoryItemLotState *findItemState(int ingredientIndex) const;
    /** The lot with exactly this id, or null; for change, so that lot alone becomes this store's own. */
    InventoryLot *findLot(const QString &lotId);
    const InventoryLot *findLot(const QString &lotId) const;
    /** True when a usage in `consumptions` carries exactly this key (looked up in their key set). */
    bool hasUsageIdempotencyKey(const QString &key) const;
    /** The ingredient's lots in store order; archived ones only when asked. */
    QList<const InventoryLot *> lotsForIngredient(int ingredientIndex, bool includeArchived) const;
    /** The tracking mode of the ingredient; AggregateOnly without a state. */
    LotTrackingMode trackingMode(int ingredientIndex) const;

    /**
     * Appends `lot` as given: false (no message, nothing changed) without a
     * store, for an id already present (exact comparison) or an invalid lot.
     */
    static bool addLot(InventoryLotStore *store, const InventoryLot &lot);
    /**
     * Switches an aggregate-only item to lot tracking with one opening lot
     * holding `quantity`. Fails ("Item is already lot-tracked.", "Invalid
     * aggregate quantity.", the lot's first validation message) without change.
     */
    static OperationStatus migrateWithOpeningLot(InventoryLotStore *store, int ingredientIndex,
                                                 const QString &inventoryItemId, const QString &frozenIngredientName,
                                                 const QString &canonicalIngredientId, double quantity,
                                                 const QString &unit, const QString &supplierName);
    /** Sets the item to HybridTransition keeping `legacyQuantity` (0 when not finite or negative) unallocated. */
    static OperationStatus migrateStartFromZero(InventoryLotStore *store, int ingredientIndex,
                                                const QString &inventoryItemId, double legacyQuantity);
    /** Marks the first lot with this id Archived; "Lot not found." when there is none. */
    static OperationStatus archiveLot(InventoryLotStore *store, const QString &lotId);
    /** Lots ordered by `policy` with their expiry flags; Depleted, Quarantined and fully reserved lots left out. */
    static QList<InventoryLotSuggestion> suggestLots(const InventoryLotStore &store, int ingredientIndex,
                                                     LotSuggestionPolicy policy, const QDate &day, int warningDays);
    /**
     * The same over `ingredientLots`, the ingredient's lots in store order without the archived
     * ones (`lotsForIngredient`), for a caller that keeps them found: not a pass over every lot.
     */
    static QList<InventoryLotSuggestion> suggestLots(const QList<const InventoryLot *> &ingredientLots,
                                                     LotSuggestionPolicy policy, const QDate &day, int warningDays);
    /**
     * Records that a production record used lots, all or nothing; a request
     * whose usages were all recorded before changes nothing (`idempotentSkip`).
     */
    static InventoryLotConsumptionResult consume(const InventoryLotStore &store,
                                                 const InventoryLotConsumptionRequest &request);
    /** The same on a store handed over: changed in place, without a copy, and returned in the result. */
    static InventoryLotConsumptionResult consume(InventoryLotStore &&store,
                                                 const InventoryLotConsumptionRequest &request);

    /** The totals of the ingredient's non-archived lots on `day`. */
    InventoryLotSummary lotSummary(int ingredientIndex, const QDate &day) const;
    /**
     * The quantity an item shows: `aggregateQuantity` when aggregate-only,
     * else its lots on hand (plus the legacy quantity in HybridTransition).
     */
    double effectiveItemQuantity(int ingredientIndex, double aggregateQuantity) const;
};

/** The broken rules of `lot` in rule order; empty when it is valid. */
QList<InventoryLotValidationIssue> validateInventoryLot(const InventoryLot &lot);
/** Keeps the lot's status in step with its quantity and expiry on `day`; null lot: nothing. */
void refreshLotStatus(InventoryLot *lot, const QDate &day);
/** A new Available lot holding `quantity` received today, with nothing invented about it. */
InventoryLot makeOpeningLot(int ingredientIndex, const QString &inventoryItemId, const QString &frozenIngredientName,
                            const QString &canonicalIngredientId, double quantity, const QString &unit,
                            const QString &supplierName);

/** A production record's use of lots, handled in list order. */
struct InventoryLotConsumptionRequest
{
    QString productionRecordId;
    QString batchId;
    QList<InventoryLotUsage> usages;
};

struct InventoryLotConsumptionResult
{
    bool ok = false;
    /** Every usage was recorded before; nothing changed. */
    bool idempotentSkip = false;
    QString message;
    /** The store after the call; the given store unless usages were recorded. */
    InventoryLotStore store;
    /** The usages this call recorded, as stored. */
    QList<InventoryLotUsage> usages;
};

/** The production record id, lot id and usage id, each trimmed, joined by "|". */
QString lotUsageIdempotencyKey(const QString &productionRecordId, const QString &lotId, const QString &usageId);

/**
 * Changes the lot's remaining quantity by `delta` (never below 0) and returns
 * the movement that records it; the caller appends it to the store. Without a
 * lot it returns a movement with only a new id.
 */
InventoryLotTransaction applyLotAdjustment(InventoryLot *lot, InventoryLotTransactionType type, double delta,
                                           const QString &reason, const QString &source);

/** One line of a transaction request or of a ledger entry. */
struct InventoryTransactionLine
{
    /** Catalog index of the ingredient; -1 for none. */
    int ingredientIndex = -1;
    /** The ingredient index in decimal; may be empty. */
    QString inventoryItemId;
    /** Canonical ingredient id; "abs:<quantity>" on an import line, "restore-marker" on a restore line. */
    QString ingredientId;
    /** Signed change of the item's quantity (negative = consumption). */
    double quantityDelta = 0.0;
    QString unit;
    /** "DeltaRestore" usages give back to their lot, others take from it. */
    QList<InventoryLotUsage> lotUsages;
};

struct InventoryLotBalance
{
    QString lotId;
    double remainingQuantity = 0.0;
};

/** An item and its lots before and after one line of a ledger entry. */
struct InventoryBalanceSnapshot
{
    int ingredientIndex = -1;
    QString inventoryItemId;
    double previousAggregate = 0.0;
    double newAggregate = 0.0;
    /** Every lot of the ingredient, archived ones included, in store order. */
    QList<InventoryLotBalance> previousLotBalances;
    QList<InventoryLotBalance> newLotBalances;
};

/** One ledger entry; the ledger only grows, and only `reversed` changes afterwards. */
struct InventoryTransaction
{
    QString transactionId;
    InventoryTransactionType transactionType = InventoryTransactionType::ManualCorrection;
    QString batchId;
    QString productionRecordId;
    /** Every lot touched, in the order touched. */
    QStringList inventoryLotIds;
    QList<InventoryTransactionLine> lines;
    /** One per processed line, in line order. */
    QList<InventoryBalanceSnapshot> balanceSnapshots;
    QString source;
    QDateTime createdAtUtc;
    QString idempotencyKey;
    int schemaVersion = 1;
    /** A reversal of this entry has committed. */
    bool reversed = false;
    /** On a reversal: the entry it reverses. */
    QString reversesTransactionId;
};

/** What a caller asks of the transaction service; never stored. */
struct InventoryTransactionRequest
{
    InventoryTransactionType type = InventoryTransactionType::ManualCorrection;
    QString batchId;
    QString productionRecordId;
    QList<InventoryTransactionLine> lines;
    QString source = QStringLiteral("system");
    /** Empty: the service derives (type, batch id, production record id). */
    QString idempotencyKey;
    /** Accepted at once; nothing changes and nothing is recorded. */
    bool metadataOnly = false;
    QList<InventoryLot> lotsToCreate;
    QStringList lotIdsToArchive;
    bool migrateWithOpeningLot = false;
    bool migrateStartFromZero = false;
    /** The item a migration concerns; lot creations carry the lot's index here too. */
    int ingredientIndex = -1;
    QString openingIngredientName;
    QString openingCanonicalIngredientId;
    QString openingUnit;
    QString openingSupplierName;
    /** The opening lot's quantity in a migration; the legacy quantity of a new hybrid state in a lot creation. */
    double legacyQuantity = 0.0;
};

/** The working copy one transaction runs on: the inventory's items, lot store and ledger. */
struct InventoryTransactionContext
{
    /** One item per ingredient, keyed by `ingredientIndex`. */
    QList<InventoryItem> items;
    InventoryLotStore lotStore;
    QList<InventoryTransaction> ledger;
};
