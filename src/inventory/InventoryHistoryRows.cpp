#include "inventory/InventoryHistoryRows.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct HistoryText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransactionHistoryDialog)
};

bool contains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

bool passes(const InventoryTransaction &entry, const InventoryHistoryFilter &filter)
{
    if (!filter.typeKey.isEmpty() && filter.typeKey != inventoryTransactionTypeText(entry.transactionType))
        return false;
    if (!filter.batch.isEmpty() && !contains(entry.batchId, filter.batch))
        return false;
    if (!filter.source.isEmpty() && !contains(entry.source, filter.source))
        return false;
    if (!filter.lot.isEmpty()
        && std::none_of(entry.inventoryLotIds.cbegin(), entry.inventoryLotIds.cend(),
                        [&](const QString &id) { return contains(id, filter.lot); }))
        return false;
    if (!filter.ingredient.isEmpty()
        && std::none_of(entry.balanceSnapshots.cbegin(), entry.balanceSnapshots.cend(),
                        [&](const InventoryBalanceSnapshot &s) {
                            return contains(QString::number(s.ingredientIndex), filter.ingredient)
                                   || contains(s.inventoryItemId, filter.ingredient);
                        }))
        return false;
    const QDate day = entry.createdAtUtc.toUTC().date();
    if (day.isValid() && ((filter.from.isValid() && day < filter.from) || (filter.to.isValid() && day > filter.to)))
        return false;
    return true;
}

} // namespace

QList<InventoryHistoryRow> inventoryHistoryRows(const QList<InventoryTransaction> &ledger,
                                                const InventoryHistoryFilter &filter)
{
    QList<const InventoryTransaction *> sorted;
    sorted.reserve(ledger.size());
    for (const InventoryTransaction &entry : ledger)
        sorted.append(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const InventoryTransaction *a, const InventoryTransaction *b) {
        if (a->createdAtUtc != b->createdAtUtc)
            return a->createdAtUtc > b->createdAtUtc;
        return a->transactionId > b->transactionId;
    });
    QList<InventoryHistoryRow> rows;
    for (const InventoryTransaction *entry : std::as_const(sorted)) {
        if (!passes(*entry, filter))
            continue;
        InventoryHistoryRow row;
        row.transactionId = entry->transactionId;
        row.timestamp = entry->createdAtUtc.isValid() ? entry->createdAtUtc.toUTC().toString(Qt::ISODate) : QString();
        row.source = entry->source;
        row.type = inventoryTransactionTypeLabel(entry->transactionType);
        if (entry->reversed)
            row.type += HistoryText::tr(" (reversed)");
        row.batch = entry->batchId;
        row.lots = entry->inventoryLotIds.join(QLatin1Char(','));
        for (const InventoryBalanceSnapshot &snapshot : entry->balanceSnapshots) {
            row.delta += snapshot.newAggregate - snapshot.previousAggregate;
            row.previous += snapshot.previousAggregate;
            row.next += snapshot.newAggregate;
        }
        rows.append(row);
    }
    return rows;
}
