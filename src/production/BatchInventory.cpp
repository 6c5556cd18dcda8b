/*
 * Turns the lots an inventory offers into the lot rows proposed for a batch, and the final rows
 * back into usages. suggestedUsages draws each lot-tracked line from its candidate lots; suggest
 * runs it and adds the ingredient names, required amounts, lot texts and expiry dates a dialog
 * shows; usagesFromRows goes the other way. Stock does not change here: the inventory is only
 * read, and the order of its candidates decides which lot is drawn first.
 */
#include "production/BatchInventory.h"

#include "inventory/InventoryRecords.h"

#include <QHash>
#include <QUuid>

#include <algorithm>

namespace {

// Need at or below this counts as met. Subtracting doubles leaves remainders, such as about 8e-17
// for 0.8 − 0.7 − 0.1, which would otherwise become a usage of the next lot.
constexpr double kEpsilon = 1e-12;

QString newUsageId()
{
    return QStringLiteral("plusage.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// The result has the store's order, not that of `lotIds`, so callers match it by lot id, as
// suggest does.
QList<BatchInventory::LotIdentity> BatchInventory::lotIdentities(const QStringList &lotIds) const
{
    QList<LotIdentity> picked;
    for (const LotIdentity &lot : lotIdentities()) {
        if (lotIds.contains(lot.lotId))
            picked.append(lot);
    }
    return picked;
}

namespace BatchLotSelection {

QString lotText(const BatchInventory::LotIdentity &lot)
{
    return lotNumberText(lot.internalLotNumber, lot.supplierLotNumber, lot.frozenIngredientName, lot.receivedDate);
}

int firstPosition(const QList<int> &ingredientIndices, int ingredientIndex)
{
    return int(ingredientIndices.indexOf(ingredientIndex));
}

QList<InventoryLotUsage> suggestedUsages(const BatchInventory &inventory, const QList<int> &ingredientIndices,
                                         const QList<double> &amounts, LotRotation rotation, const QDate &today)
{
    QList<InventoryLotUsage> usages;
    // The shorter list sets the number of lines, so lists of unequal length lose their tail
    // instead of being read past the end.
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int index = ingredientIndices.at(i);
        if (!inventory.isLotTracked(index))
            continue;
        // The legacy quantity of a hybrid item is drawn first and needs no lot.
        double need = amounts.at(i) - std::max(0.0, inventory.unallocatedLegacyQuantity(index));
        // With 600 needed, 100 of it legacy, lots of 300 and 400 give usages of 300 and 200.
        // Legacy stock that covers the whole amount ends the loop before the first lot.
        for (const BatchLotCandidate &lot : inventory.lotCandidates(index, rotation, today)) {
            if (need <= kEpsilon)
                break;
            // Both sides are compared without conversion, so the amount must be in the lot's unit.
            const double take = std::min(need, lot.available);
            // Availability is remaining minus reserved, so a fully reserved lot is passed over and
            // the next one tried.
            if (take <= kEpsilon)
                continue;
            InventoryLotUsage usage;
            usage.usageId = newUsageId();
            usage.inventoryLotId = lot.lotId;
            usage.quantityUsed = take;
            usage.unit = lot.unit;
            usage.canonicalIngredientIndex = index;
            usage.canonicalIngredientId = lot.canonicalIngredientId;
            usage.frozenIngredientName = lot.frozenIngredientName;
            usage.usageSource = QStringLiteral("BatchCommitExplicitSelection");
            usages.append(usage);
            need -= take;
        }
    }
    return usages;
}

QList<Row> suggest(const BatchInventory &inventory, const QList<int> &ingredientIndices, const QList<double> &amounts,
                   const QStringList &names, LotRotation rotation, const QDate &today)
{
    const QList<InventoryLotUsage> usages = suggestedUsages(inventory, ingredientIndices, amounts, rotation, today);
    // Named once the usages are known: only the lots proposed, not every lot of the store.
    QStringList lotIds;
    for (const InventoryLotUsage &usage : usages) {
        if (!lotIds.contains(usage.inventoryLotId))
            lotIds << usage.inventoryLotId;
    }
    QHash<QString, QString> lotTexts;
    QHash<QString, QDate> expiries;
    for (const BatchInventory::LotIdentity &lot : inventory.lotIdentities(lotIds)) {
        lotTexts.insert(lot.lotId, lotText(lot));
        expiries.insert(lot.lotId, lot.expiryDate);
    }
    QList<Row> rows;
    for (const InventoryLotUsage &usage : usages) {
        const int first = firstPosition(ingredientIndices, usage.canonicalIngredientIndex);
        Row row;
        row.ingredientIndex = usage.canonicalIngredientIndex;
        row.ingredientName = first >= 0 && first < names.size() ? names.at(first) : QString();
        row.required = first >= 0 ? amounts.value(first) : 0.0;
        row.usage = usage;
        // A lot without an identity is shown by its id, and its expiry date stays invalid.
        row.lotText = lotTexts.value(usage.inventoryLotId, usage.inventoryLotId);
        row.expiryDate = expiries.value(usage.inventoryLotId);
        rows.append(row);
    }
    return rows;
}

QList<InventoryLotUsage> usagesFromRows(const QList<Row> &rows)
{
    QList<InventoryLotUsage> usages;
    for (const Row &row : rows) {
        // Works on a copy, so the caller's rows keep their own usage ids and untrimmed lot ids.
        InventoryLotUsage usage = row.usage;
        usage.inventoryLotId = usage.inventoryLotId.trimmed();
        // The negated comparison also drops a quantity that is not a number.
        if (!(usage.quantityUsed > 0.0) || usage.inventoryLotId.isEmpty())
            continue;
        usage.usageId = newUsageId();
        // The row's ingredient wins over the one its usage was proposed with.
        usage.canonicalIngredientIndex = row.ingredientIndex;
        usage.usageSource = QStringLiteral("BatchCommitExplicitSelection");
        usages.append(usage);
    }
    return usages;
}

} // namespace BatchLotSelection
