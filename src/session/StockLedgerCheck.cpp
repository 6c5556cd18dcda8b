/*
 * Finds stocked items whose quantity is not what the ledger ends with, and builds one correcting
 * entry for them. The comparison keeps the last recorded quantity per ingredient and lists the
 * items that stray from it; that list is then the input for the entry. Neither function changes
 * the stock or the ledger, so adding the entry is up to the caller.
 */
#include "session/StockLedgerCheck.h"

#include "inventory/InventoryTransactionService.h"

#include <QHash>
#include <QUuid>

#include <cmath>

namespace {

// A thousandth of a gram or millilitre: below what the inventory shows, above the
// rounding of a quantity written as text and read back.
constexpr double kAgreementTolerance = 1e-3;

} // namespace

QList<StockLedgerDisagreement> compareStockWithLedger(const QList<InventoryItem> &items,
                                                      const QList<InventoryTransaction> &ledger)
{
    // The newest snapshot of each ingredient: the ledger is in the order the entries were made.
    QHash<int, double> lastQuantity;
    // Both loops run from the end and the first value met is kept, so of two snapshots 500 and
    // then 450 for one ingredient, 450 counts, also within a single entry.
    for (auto entry = ledger.crbegin(); entry != ledger.crend(); ++entry) {
        for (auto snapshot = entry->balanceSnapshots.crbegin(); snapshot != entry->balanceSnapshots.crend();
             ++snapshot) {
            if (snapshot->ingredientIndex >= 0 && !lastQuantity.contains(snapshot->ingredientIndex))
                lastQuantity.insert(snapshot->ingredientIndex, snapshot->newAggregate);
        }
    }
    QList<StockLedgerDisagreement> disagreements;
    for (const InventoryItem &item : items) {
        const auto last = lastQuantity.constFind(item.ingredientIndex);
        if (item.ingredientIndex < 0 || last == lastQuantity.cend())
            continue;
        // A stored NaN or infinity can't agree with anything and is reported. 1000.0005 against
        // 1000 passes, 998 against 1000 does not.
        if (std::isfinite(*last) && std::abs(*last - item.quantity) <= kAgreementTolerance)
            continue;
        disagreements.append({item.ingredientIndex, item.quantity, *last, item.unit});
    }
    return disagreements;
}

InventoryTransaction stockLedgerMendingEntry(const QList<StockLedgerDisagreement> &disagreements,
                                             const QDateTime &nowUtc)
{
    InventoryTransaction entry;
    entry.transactionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    entry.transactionType = InventoryTransactionType::ManualCorrection;
    entry.source = QStringLiteral("startup_check");
    entry.createdAtUtc = nowUtc;
    entry.idempotencyKey = InventoryTransactionService::makeIdempotencyKey(
        InventoryTransactionType::ManualCorrection, QStringLiteral("startup_check"), entry.transactionId);
    for (const StockLedgerDisagreement &disagreement : disagreements) {
        InventoryTransactionLine line;
        line.ingredientIndex = disagreement.ingredientIndex;
        line.inventoryItemId = inventoryItemIdFor(disagreement.ingredientIndex);
        // A ledger that ended in no number is read as having ended at nothing.
        const double ledgerQuantity = std::isfinite(disagreement.ledgerQuantity) ? disagreement.ledgerQuantity : 0.0;
        // Stock 940 against ledger 1000 gives a delta of -60 and a snapshot from 1000 to 940; once
        // this entry is the last in the ledger, the same comparison finds agreement.
        line.quantityDelta = disagreement.stockQuantity - ledgerQuantity;
        line.unit = disagreement.unit;
        entry.lines.append(line);
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = disagreement.ingredientIndex;
        snapshot.inventoryItemId = line.inventoryItemId;
        snapshot.previousAggregate = ledgerQuantity;
        snapshot.newAggregate = disagreement.stockQuantity;
        entry.balanceSnapshots.append(snapshot);
    }
    return entry;
}
