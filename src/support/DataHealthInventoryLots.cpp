// The data health check of the inventory lot file: the lot store and the ledger it carries.
#include "support/DataHealthChecker.h"

#include "inventory/InventoryLotStoreJson.h"
#include "inventory/InventoryRecords.h"
#include "platform/InputLimits.h"
#include "storage/LotAndPriceFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

using Severity = DataHealthSeverity;

namespace {

// A tally for one kind of finding together with the result it turns into. The loops below only
// raise value; the result is added at the end, once per kind and not once per occurrence.
struct Count
{
    int value = 0;
    Severity severity;
    const char *id;
    const char *message;
};

} // namespace

// Missing, unreadable or malformed files end the check with one result. After that the content is
// only counted: the lots first, then the ledger in two passes that use the ids gathered before
// them.
void DataHealthChecker::checkInventoryLots(const QString &path)
{
    // Lot tracking is optional: no file is a normal state.
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Info, QStringLiteral("inventory_lots_legacy_absent"),
                  QStringLiteral("Inventory lots file is not present (valid legacy absence; lot tracking is optional)."),
                  path);
        return;
    }
    QByteArray bytes;
    // Over the lot file reader's own limits it is refused unread, as the reader refuses it.
    if (const OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes); !read) {
        addResult(Severity::Error, QStringLiteral("inventory_lots_unreadable"),
                  QStringLiteral("Inventory lots file cannot be read."), path,
                  read.code == QLatin1String("file_too_large") ? read.code : QString(),
                  readDamageOf(read));
        return;
    }
    QJsonDocument document;
    // Text that parses but is no object shares the id of broken JSON. jsonDamageOf() receives the
    // successful status in that case and answers OtherLayout.
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
    if (!parsed || !document.isObject()) {
        addResult(Severity::Error, QStringLiteral("inventory_lots_invalid_json"),
                  QStringLiteral("Inventory lots file is not valid JSON object."), path,
                  parsed ? QJsonParseError().errorString() : parsed.message, jsonDamageOf(bytes, parsed));
        return;
    }
    const QJsonObject root = document.object();
    // The lot store and the transaction ledger are both taken from this one root object.
    const InventoryLotStore store = readInventoryLotStoreJson(root);

    Count duplicateLots{0, Severity::Warn, "inventory_lots_duplicate_id", "Duplicate inventory lot IDs detected."};
    Count duplicateLotTransactions{0, Severity::Warn, "inventory_lots_duplicate_transaction_id",
                                   "Duplicate lot transaction IDs detected."};
    Count duplicateUsages{0, Severity::Warn, "inventory_lots_duplicate_usage_id", "Duplicate lot usage IDs detected."};
    Count negative{0, Severity::Warn, "inventory_lots_negative_balance", "Negative lot balances detected."};
    Count overReserved{0, Severity::Warn, "inventory_lots_reserved_exceeds_remaining",
                       "Reserved quantity exceeds remaining."};
    Count nonFinite{0, Severity::Warn, "inventory_lots_non_finite", "Non-finite lot quantities detected."};
    QSet<QString> lotIds;
    for (const InventoryLot &lot : std::as_const(store.lots)) {
        // Counts the repeats, not the ids concerned: an id that occurs three times adds 2. Empty
        // lot ids are compared like any other.
        if (lotIds.contains(lot.lotId))
            ++duplicateLots.value;
        lotIds.insert(lot.lotId);
        // A lot counts once, however many of its three quantities are not finite.
        if (!std::isfinite(lot.initialQuantity) || !std::isfinite(lot.remainingQuantity) || !std::isfinite(lot.reservedQuantity))
            ++nonFinite.value;
        // A NaN fails every comparison, so it counts only as non-finite.
        if (lot.remainingQuantity < 0.0 || lot.reservedQuantity < 0.0)
            ++negative.value;
        // The small allowance absorbs rounding in sums: 0.1 + 0.2 reserved against 0.3 remaining
        // is slightly larger in binary and must not count as over-reserved.
        if (lot.reservedQuantity > lot.remainingQuantity + 1e-9)
            ++overReserved.value;
    }
    QSet<QString> lotTransactionIds;
    for (const InventoryLotTransaction &transaction : std::as_const(store.transactions)) {
        if (lotTransactionIds.contains(transaction.transactionId))
            ++duplicateLotTransactions.value;
        lotTransactionIds.insert(transaction.transactionId);
    }
    QSet<QString> usageIds;
    for (const InventoryLotUsage &usage : std::as_const(store.consumptions)) {
        // An empty id means that none was recorded. Without this skip, two such usages would look
        // like duplicates of each other.
        if (usage.usageId.isEmpty())
            continue;
        if (usageIds.contains(usage.usageId))
            ++duplicateUsages.value;
        usageIds.insert(usage.usageId);
    }

    // A file without this key gives an empty array and so an empty ledger: no findings, and an
    // entry count of 0 at the end.
    const QList<InventoryTransaction> ledger =
        readInventoryTransactionsJson(root.value(QLatin1String("inventoryTransactions")).toArray());
    Count duplicateIds{0, Severity::Warn, "inventory_tx_duplicate_id", "Duplicate inventory transaction IDs detected."};
    Count duplicateKeys{0, Severity::Warn, "inventory_tx_duplicate_idempotency_key",
                        "Duplicate inventory transaction idempotency keys."};
    Count invalidDeltas{0, Severity::Warn, "inventory_tx_invalid_delta", "Non-finite inventory transaction deltas."};
    Count orphanLots{0, Severity::Warn, "inventory_tx_orphan_lot_ref",
                     "Transaction references lot IDs missing from store."};
    // This set has to be complete before the second pass over the ledger, which looks up the
    // originals of reversals in it.
    QSet<QString> transactionIds;
    QSet<QString> keys;
    for (const InventoryTransaction &transaction : ledger) {
        if (!transaction.transactionId.isEmpty()) {
            if (transactionIds.contains(transaction.transactionId))
                ++duplicateIds.value;
            transactionIds.insert(transaction.transactionId);
        }
        // Reversed entries are left out, so a reversed transaction and a later one that carries
        // the same key are not duplicates. Two entries that still stand with one key are.
        if (!transaction.reversed && !transaction.idempotencyKey.isEmpty()) {
            if (keys.contains(transaction.idempotencyKey))
                ++duplicateKeys.value;
            keys.insert(transaction.idempotencyKey);
        }
        // Counted per line, so one transaction with two non-finite deltas adds 2.
        for (const InventoryTransactionLine &line : transaction.lines) {
            if (!std::isfinite(line.quantityDelta))
                ++invalidDeltas.value;
        }
        // Counted per reference against the lots read above, so the lot loop has to run first.
        // Empty references are passed over.
        for (const QString &lotId : transaction.inventoryLotIds) {
            if (!lotId.isEmpty() && !lotIds.contains(lotId))
                ++orphanLots.value;
        }
    }

    Count manualCorrections{0, Severity::Info, "inventory_tx_orphan_manual_correction",
                            "ManualCorrection entries without snapshots."};
    Count imports{0, Severity::Info, "inventory_tx_orphan_import", "Import entries without snapshots/lines."};
    Count restores{0, Severity::Info, "inventory_tx_orphan_restore", "Restore entries look incomplete."};
    Count reverseChains{0, Severity::Warn, "inventory_tx_invalid_reverse_chain",
                        "Reverse transactions reference missing originals."};
    Count ordering{0, Severity::Info, "inventory_tx_ordering",
                   "Ledger timestamps are not monotonically non-decreasing."};
    // The time of the last entry that had a valid one; it starts out invalid, so the first entry
    // is compared with nothing.
    QDateTime previous;
    // A separate pass, because a reversal may stand before its original in the list and would be
    // taken for a broken chain if the ids were still being gathered.
    for (const InventoryTransaction &transaction : ledger) {
        const bool noEvidence = transaction.balanceSnapshots.isEmpty() && transaction.lines.isEmpty();
        if (transaction.transactionType == InventoryTransactionType::ManualCorrection && noEvidence)
            ++manualCorrections.value;
        if (transaction.transactionType == InventoryTransactionType::Import && noEvidence)
            ++imports.value;
        // An entry with the source "restore" is exempt. For other restores only the snapshots
        // count, so one that has lines but no snapshots is still reported.
        if (transaction.transactionType == InventoryTransactionType::Restore
            && transaction.source != QLatin1String("restore") && transaction.balanceSnapshots.isEmpty())
            ++restores.value;
        if (!transaction.reversesTransactionId.isEmpty() && !transactionIds.contains(transaction.reversesTransactionId))
            ++reverseChains.value;
        // Each valid time becomes the new reference, even an earlier one: 10:00, 09:00, 09:30
        // counts one step back, not two. Equal times are in order, and entries without a valid
        // time leave the reference as it was.
        if (transaction.createdAtUtc.isValid()) {
            if (previous.isValid() && transaction.createdAtUtc < previous)
                ++ordering.value;
            previous = transaction.createdAtUtc;
        }
    }

    // The order of this list is the order of the results. A new Count has to be added here as
    // well, or it is tallied and never reported.
    for (const Count *count : {&duplicateLots, &duplicateLotTransactions, &duplicateUsages, &negative, &overReserved,
                               &nonFinite, &duplicateIds, &duplicateKeys, &invalidDeltas, &orphanLots,
                               &manualCorrections, &imports, &restores, &reverseChains, &ordering}) {
        // Kinds that did not occur add no result. For the others the detail holds the bare number.
        if (count->value > 0)
            addResult(count->severity, QLatin1String(count->id), QLatin1String(count->message), path,
                      QString::number(count->value));
    }
    // The two closing results are added whatever the tallies found: they say that the file was
    // parsed and how much it holds, and can stand beside warnings about the same data.
    addResult(Severity::Pass, QStringLiteral("inventory_transactions_ok"),
              QStringLiteral("Inventory transaction ledger entries: %1.").arg(ledger.size()), path);
    addResult(Severity::Pass, QStringLiteral("inventory_lots_ok"),
              QStringLiteral("Inventory lots store parsed (%1 lots).").arg(store.lots.size()), path);
}
