#pragma once

#include "inventory/InventoryRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/** The outcome of one transaction or reversal. */
struct InventoryTransactionResult
{
    /** Accepted: committed, an idempotent repeat, or skipped. */
    bool ok = false;
    /** A non-reversed ledger entry carries the same key; nothing changed. */
    bool idempotentHit = false;
    /** Metadata only; nothing changed. */
    bool skipped = false;
    /** Why it was refused (translated). */
    QString message;
    /** The changed copy on commit; a copy of the input otherwise. */
    InventoryTransactionContext context;
    /** The committed entry; default when nothing was committed. */
    InventoryTransaction transaction;
    /**
     * A batch commit's value of each request line in line order, in money
     * (negative: what the stock taken cost, `LotCosting::consumedCost`); empty
     * for other types and when nothing was committed.
     */
    QList<double> lineValues;
    /** A batch commit's lots drawn on by each request line, in line order (lot ids); empty otherwise. */
    QList<QStringList> lineLotIds;

    /** Whether the caller writes `context` back: committed and neither a repeat nor skipped. */
    bool committed() const { return ok && !idempotentHit && !skipped; }
};

/** A check of a lot selection made by hand; warnings do not refuse it. */
/**
 * The name a lot's ingredient is shown by in a check's words; without one, the
 * name the lot was received under.
 */
using LotIngredientName = std::function<QString(const InventoryLot &)>;

struct ExplicitLotSelectionCheck
{
    bool ok = true;
    QString error;
    QStringList warnings;
};

/**
 * The one place where an inventory change is checked, carried out and
 * recorded, and the makers of the requests it takes. Every function is pure:
 * it works on copies and returns them; a refused request leaves the copy equal
 * to its input and makes no ledger entry. GUI thread (no shared state).
 */
namespace InventoryTransactionService {

/** The usage source of a lot usage that gives quantity back to its lot; the ledger keeps the word. */
inline constexpr char kDeltaRestoreUsage[] = "DeltaRestore";
/** The usage source of a lot usage an observation or a reversal takes from its lot. */
inline constexpr char kDeltaConsumeUsage[] = "DeltaConsume";

/** The stored type word, trimmed a and b joined by "|", then "|" and the trimmed suffix when it is not empty. */
QString makeIdempotencyKey(InventoryTransactionType type, const QString &a, const QString &b,
                           const QString &suffix = QString());
/** True when a non-reversed ledger entry carries exactly `key`; never for a blank key. */
bool hasActiveIdempotencyKey(const InventoryTransactionContext &context, const QString &key);
/** The first item of the context with that index, or null. */
InventoryItem *findItem(InventoryTransactionContext &context, int ingredientIndex);
const InventoryItem *findItem(const InventoryTransactionContext &context, int ingredientIndex);
/** Every lot of the ingredient, archived ones included, in store order. */
QList<InventoryLotBalance> lotBalancesFor(const InventoryLotStore &lotStore, int ingredientIndex);
/**
 * Sets the item's quantity from its lots when it is not aggregate-only
 * (`InventoryLotStore::effectiveItemQuantity`); otherwise nothing.
 */
void syncAggregateFromLots(InventoryTransactionContext &context, int ingredientIndex);

/** Applies `request` to a copy of `context`, all or nothing, and records one ledger entry on success. */
InventoryTransactionResult apply(const InventoryTransactionContext &context,
                                 const InventoryTransactionRequest &request);

/**
 * Undoes the non-reversed ledger entry `transactionId` from its balance
 * snapshots: one BatchDelete entry linked to it, which then reads `reversed`.
 * "Original transaction not found." for an unknown or reversed id.
 */
InventoryTransactionResult reverse(const InventoryTransactionContext &context, const QString &transactionId,
                                   const QString &source);

/** Usages that draw `need` from the ingredient's lots in FEFO order; may cover less than asked. */
QList<InventoryLotUsage> allocateFefo(const InventoryLotStore &lotStore, int ingredientIndex, double need,
                                      const QString &unit);
/**
 * Checks a hand-made lot selection: no lot twice, lots that exist, are usable
 * and hold the quantity; lot-tracked ingredients with a selection covered by it
 * (a hybrid item's unallocated legacy quantity counts, as apply draws it first).
 */
ExplicitLotSelectionCheck validateExplicitLotSelection(const InventoryLotStore &lotStore,
                                                       const QList<int> &ingredientIndices,
                                                       const QList<double> &amounts,
                                                       const QList<InventoryLotUsage> &selection,
                                                       const LotIngredientName &shownName = {});

/** One BatchCommit line per (index, amount) pair, with the selection's usages of that ingredient. */
InventoryTransactionRequest makeBatchCommitRequest(const QString &batchId, const QList<int> &ingredientIndices,
                                                   const QList<double> &amounts,
                                                   const QList<InventoryLotUsage> &selection);

/**
 * The difference between a production record's earlier and new lot usages as
 * an observation request: lots used more are drawn on, lots used less get
 * quantity back. Each save carries its own nonce in the key, so a change made
 * again later moves stock again; a save without a change of lot quantities is
 * metadata-only.
 */
InventoryTransactionRequest makeObservationDeltaRequest(const QString &batchId, const QString &productionRecordId,
                                                        const QList<InventoryLotUsage> &oldUsages,
                                                        const QList<InventoryLotUsage> &newUsages,
                                                        bool metadataOnly);
InventoryTransactionRequest makeObservationSaveRequest(const QString &batchId, const QString &productionRecordId,
                                                       const QList<InventoryLotUsage> &usages);
/** "lot=total" per changed lot (12 significant digits), sorted, joined by ";". */
QString observationDeltaDigest(const QList<InventoryLotUsage> &oldUsages, const QList<InventoryLotUsage> &newUsages);

/** A lot to create for `ingredientIndex`; `legacyQuantity` becomes a new hybrid state's legacy stock. */
InventoryTransactionRequest makeCreateLotRequest(const InventoryLot &lot, int ingredientIndex, double legacyQuantity,
                                                 const QString &source);
InventoryTransactionRequest makeArchiveLotRequest(int ingredientIndex, const QString &lotId, const QString &source);
/**
 * A signed change of one lot's remaining quantity. The key ends with a new
 * nonce: two equal adjustments are two actions, both recorded.
 */
InventoryTransactionRequest makeLotAdjustmentRequest(int ingredientIndex, const QString &lotId, double delta,
                                                     const QString &reason, const QString &source);
/** An edited quantity cell; its key ends with a new nonce, like a lot adjustment. */
InventoryTransactionRequest makeManualCorrectionRequest(int ingredientIndex, double oldQuantity, double newQuantity,
                                                        const QString &source);
InventoryTransactionRequest makeMigrateWithOpeningLotRequest(int ingredientIndex, const QString &ingredientName,
                                                             const QString &canonicalIngredientId, double quantity,
                                                             const QString &unit, const QString &supplierName);
InventoryTransactionRequest makeMigrateStartFromZeroRequest(int ingredientIndex);
/**
 * One line per imported item setting its absolute quantity ("abs:"); keyed by
 * the FNV-1a 64 hash of the imported "index=quantity" texts, so the same
 * import is applied once.
 */
InventoryTransactionRequest makeImportRequest(const QList<InventoryItem> &itemsBefore,
                                              const QList<InventoryItem> &itemsAfter);
/** A marker per item (no change), keyed by the current time in seconds. */
InventoryTransactionRequest makeRestoreMarkerRequest(const QList<InventoryItem> &items);

/** A number as keys and digests write it: up to 12 significant digits, shortest form. */
QString keyNumber(double value);

} // namespace InventoryTransactionService
