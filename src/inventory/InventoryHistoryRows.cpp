/*
 * Turns ledger entries into table rows. Entries are sorted by time, kept or dropped whole by type,
 * batch, source, lot and day, then split into one row per balance snapshot, where the ingredient
 * filter applies. Names and lot numbers come from the caller's label functions, and the filters
 * search those shown texts as well as the stored ids. No state outlives a call: the sorted list
 * only points into the caller's ledger.
 */
#include "inventory/InventoryHistoryRows.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

struct HistoryText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryHistoryRows)
};

bool contains(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

QString ingredientNameOf(int index, const InventoryHistoryLabels &labels)
{
    // Calling an unset std::function throws, so it is tested first. A negative index is never
    // looked up and ends as an empty name.
    const QString name = labels.ingredientName && index >= 0 ? labels.ingredientName(index) : QString();
    if (!name.isEmpty())
        return name;
    return index >= 0 ? HistoryText::tr("Ingredient #%1").arg(index) : QString();
}

QString lotTextOf(const QString &lotId, const InventoryHistoryLabels &labels)
{
    const QString text = labels.lotText ? labels.lotText(lotId) : QString();
    return text.isEmpty() ? lotId : text;
}

bool snapshotMatches(const InventoryBalanceSnapshot &s, const QString &ingredient, const InventoryHistoryLabels &labels)
{
    // The index is matched as text, by any part of it: "1" finds 1, 10 and 21.
    return contains(QString::number(s.ingredientIndex), ingredient) || contains(s.inventoryItemId, ingredient)
           || contains(ingredientNameOf(s.ingredientIndex, labels), ingredient);
}

bool passes(const InventoryTransaction &entry, const InventoryHistoryFilter &filter, const InventoryHistoryLabels &labels)
{
    // The type must equal the stored word exactly, case included; the text filters below match any
    // part and ignore case.
    if (!filter.typeKey.isEmpty() && filter.typeKey != inventoryTransactionTypeText(entry.transactionType))
        return false;
    if (!filter.batch.isEmpty() && !contains(entry.batchId, filter.batch))
        return false;
    if (!filter.source.isEmpty() && !contains(entry.source, filter.source))
        return false;
    // An entry without lots fails every lot filter, as none_of is true for an empty list.
    if (!filter.lot.isEmpty()
        && std::none_of(entry.inventoryLotIds.cbegin(), entry.inventoryLotIds.cend(), [&](const QString &id) {
               return contains(id, filter.lot) || contains(lotTextOf(id, labels), filter.lot);
           }))
        return false;
    const QDate day = entry.createdAtUtc.toUTC().date();
    // Both bounds let their own day through. An entry without a valid time has no day to compare,
    // so the date filter keeps it.
    if (day.isValid() && ((filter.from.isValid() && day < filter.from) || (filter.to.isValid() && day > filter.to)))
        return false;
    return true;
}

// The lots of the entry that belong to the snapshot's ingredient, in the order touched, each once.
QString lotsOf(const InventoryTransaction &entry, const InventoryBalanceSnapshot *snapshot,
               const InventoryHistoryLabels &labels)
{
    // Balances from before and after are both gathered, so a lot listed on only one side still
    // counts as the ingredient's.
    QSet<QString> own;
    if (snapshot) {
        for (const InventoryLotBalance &b : snapshot->previousLotBalances)
            own.insert(b.lotId);
        for (const InventoryLotBalance &b : snapshot->newLotBalances)
            own.insert(b.lotId);
    }
    QStringList texts;
    QSet<QString> seen;
    for (const QString &id : entry.inventoryLotIds) {
        // Without a snapshot every lot of the entry is listed; with one that holds no lot
        // balances, none is.
        if ((snapshot && !own.contains(id)) || seen.contains(id))
            continue;
        seen.insert(id);
        texts << lotTextOf(id, labels);
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

QList<InventoryHistoryRow> inventoryHistoryRows(const QList<InventoryTransaction> &ledger,
                                                const InventoryHistoryFilter &filter,
                                                const InventoryHistoryLabels &labels)
{
    // Newest first; entries of the same instant (two lots received within a second) in reverse ledger
    // order, which is the order they were made in: a random id would shuffle them.
    QList<const InventoryTransaction *> sorted;
    sorted.reserve(ledger.size());
    for (auto it = ledger.crbegin(); it != ledger.crend(); ++it)
        sorted.append(&*it);
    // The sort must be stable: std::sort could undo the reversed order of entries with equal
    // times.
    std::stable_sort(sorted.begin(), sorted.end(), [](const InventoryTransaction *a, const InventoryTransaction *b) {
        return a->createdAtUtc > b->createdAtUtc;
    });
    QList<InventoryHistoryRow> rows;
    for (const InventoryTransaction *entry : std::as_const(sorted)) {
        if (!passes(*entry, filter, labels))
            continue;
        InventoryHistoryRow base;
        base.transactionId = entry->transactionId;
        // The column says UTC; the date and the time read apart, and fit the column uncut.
        base.timestamp = entry->createdAtUtc.isValid()
                             ? entry->createdAtUtc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             : QString();
        base.source = entry->source;
        base.type = inventoryTransactionTypeLabel(entry->transactionType);
        if (entry->reversed)
            base.type += HistoryText::tr(" (reversed)");
        base.batch = entry->batchId;
        if (entry->balanceSnapshots.isEmpty()) {
            // With no snapshot there is no ingredient to match, so an ingredient filter hides the
            // entry.
            if (filter.ingredient.isEmpty()) {
                base.lots = lotsOf(*entry, nullptr, labels);
                rows.append(base);
            }
            continue;
        }
        for (const InventoryBalanceSnapshot &snapshot : entry->balanceSnapshots) {
            // Drops single rows, not the entry: a batch of six ingredients can leave just one.
            if (!filter.ingredient.isEmpty() && !snapshotMatches(snapshot, filter.ingredient, labels))
                continue;
            InventoryHistoryRow row = base;
            row.ingredientIndex = snapshot.ingredientIndex;
            row.ingredient = ingredientNameOf(snapshot.ingredientIndex, labels);
            row.unit = labels.unit && snapshot.ingredientIndex >= 0 ? labels.unit(snapshot.ingredientIndex) : QString();
            row.lots = lotsOf(*entry, &snapshot, labels);
            row.previous = snapshot.previousAggregate;
            row.next = snapshot.newAggregate;
            // Stock going from 500 to 380 gives -120.
            row.delta = snapshot.newAggregate - snapshot.previousAggregate;
            // The flag tells a change worth 0 from one that was never valued.
            if (labels.changeValue) {
                row.value = labels.changeValue(snapshot);
                row.hasValue = true;
            }
            rows.append(row);
        }
    }
    return rows;
}
