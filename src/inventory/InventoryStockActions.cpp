/*
 * Computes stock changes from the values handed in and returns the outcome, leaving it to the
 * caller to keep it. Committing and planning a batch share one path: both build the request with
 * makeBatchCommitRequest and run it through InventoryTransactionService::apply. The commit returns
 * the resulting context, while the plan works on a reduced copy and keeps just costs and lot ids.
 * A refused batch carries a message and, through shortageFor, the line to name. The row functions
 * instead change the caller's items in place, and what removeInventoryRows returns is the input
 * restoreInventoryRows needs for undo.
 */
#include "inventory/InventoryStockActions.h"

#include "inventory/InventoryLog.h"
#include "inventory/LotCosting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Gives the free functions in this namespace and below a tr() of their own. Translations are
// looked up by the context name, so changing it would show the untranslated source texts.
struct StockText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryStockActions)
};

// A missing item counts as stock of 0.0, so shortageFor reports a line without an item as short as
// soon as its amount exceeds the tolerance.
double quantityOf(const QList<InventoryItem> &items, int ingredientIndex)
{
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex == ingredientIndex)
            return item.quantity;
    }
    return 0.0;
}

/** The first line, or the first line short by quantity; with the refusal's reason. */
InventoryBatchShortage shortageFor(const QList<InventoryItem> &items, const QList<int> &indices,
                                   const QList<double> &amounts, const QString &message)
{
    InventoryBatchShortage shortage;
    shortage.message = message;
    if (indices.isEmpty())
        return shortage;
    shortage.ingredientIndex = indices[0];
    shortage.requiredQuantity = amounts.isEmpty() ? 0.0 : amounts[0];
    shortage.availableQuantity = quantityOf(items, indices[0]);
    for (qsizetype i = 0; i < std::min(indices.size(), amounts.size()); ++i) {
        const double available = quantityOf(items, indices[i]);
        // The tolerance keeps a rounding difference from counting as a shortage. The search stops
        // at the first short line: with 100 and 50 in stock and amounts of 100 and 80, the second
        // line is reported as required 80, available 50.
        if (amounts[i] > available + kConsumeTolerance) {
            shortage.ingredientIndex = indices[i];
            shortage.requiredQuantity = amounts[i];
            shortage.availableQuantity = available;
            shortage.shortByQuantity = true;
            break;
        }
    }
    return shortage;
}

// A batch id no committed batch carries, so the dry run never meets an earlier commit's key.
const QString kPlanProbeBatchId = QStringLiteral("~plan-probe");

// The commit's own road on a copy: the same draw, the same charge, nothing kept. Empty when refused.
PlannedBatchDraw dryRun(const InventoryTransactionContext &stock, const QList<int> &ingredientIndices,
                        const QList<double> &amounts, const QList<InventoryLotUsage> &selection)
{
    const InventoryTransactionResult result =
        InventoryTransactionService::apply(stock, InventoryTransactionService::makeBatchCommitRequest(
                                                      kPlanProbeBatchId, ingredientIndices, amounts, selection));
    PlannedBatchDraw draw;
    // The result is used only with exactly one value and one lot list per line, because the lists
    // are matched to lines by position. Anything else returns the empty draw, which
    // plannedBatchDraw reads as a refusal.
    if (!result.ok || result.lineValues.size() != ingredientIndices.size()
        || result.lineLotIds.size() != ingredientIndices.size())
        return draw;
    // A draw is booked as a negative stock value, so the sign is turned: a line value of -2.5
    // becomes a cost of 2.5.
    for (double value : result.lineValues)
        draw.lineCosts.append(-value);
    draw.lineLotIds = result.lineLotIds;
    return draw;
}

/**
 * The part of the stock a draw of these ingredients reads: every item and lot state, the
 * lots of these ingredients. The commit's road changes each list it touches in a copy of
 * its own, and the plan runs at every opening and edit of a plan: copied whole, a few
 * years' history (100,000 lot usages, 10,000 lots) held the window for 0.7 s each time.
 * The ledger only answers whether a batch was committed before and the usages whether a
 * usage was recorded before; the probe's id never was. The lot movements are only added to.
 */
InventoryTransactionContext planStock(const InventoryTransactionContext &context, const QList<int> &ingredientIndices)
{
    InventoryTransactionContext stock;
    stock.items = context.items;
    stock.lotStore.schemaVersion = context.lotStore.schemaVersion;
    stock.lotStore.itemStates = context.lotStore.itemStates;
    // Which ingredients are drawn, by index: asked of every lot of the store, a search of the
    // batch's lines for each was most of the plan's pass over a long history.
    const int largest = ingredientIndices.isEmpty() ? -1 : *std::max_element(ingredientIndices.cbegin(), ingredientIndices.cend());
    // One flag per index up to the largest: lines {4, 1} give five flags, with 1 and 4 set. An
    // empty batch has largest -1 and gets no flags.
    std::vector<bool> drawn(std::size_t(std::max(0, largest + 1)), false);
    for (const int index : ingredientIndices) {
        if (index >= 0)
            drawn[std::size_t(index)] = true;
    }
    for (const InventoryLot &lot : context.lotStore.lots) {
        const int index = lot.canonicalIngredientIndex;
        // The comparison with largest has to come before the flag lookup, since a lot's index can
        // lie beyond the vector. Negative indices have no flag and are searched in the batch's
        // lines.
        if (index >= 0 ? index <= largest && drawn[std::size_t(index)] : ingredientIndices.contains(index))
            stock.lotStore.lots.append(lot);
    }
    return stock;
}

} // namespace

InventoryBatchConsumption commitBatchConsumption(const InventoryTransactionContext &context,
                                                 const QList<int> &ingredientIndices, const QList<double> &amounts,
                                                 const QString &batchId, const QList<InventoryLotUsage> &selection,
                                                 const LotIngredientName &shownName)
{
    InventoryBatchConsumption outcome;
    // Set before the checks, so a refusal below hands back the caller's context and not an empty
    // one.
    outcome.result.context = context;
    if (ingredientIndices.size() != amounts.size()) {
        outcome.shortage.message = StockText::tr("The batch lists a different number of ingredients and amounts.");
        return outcome;
    }
    if (batchId.trimmed().isEmpty()) {
        outcome.shortage = shortageFor(context.items, ingredientIndices, amounts,
                                       StockText::tr("A batch needs an id before its stock can be deducted."));
        // shortageFor may have found a short line, but the missing id is the reason for this
        // refusal. Clearing the flag makes the caller show the message and not the quantities.
        outcome.shortage.shortByQuantity = false;
        return outcome;
    }
    if (!selection.isEmpty()) {
        const ExplicitLotSelectionCheck check = InventoryTransactionService::validateExplicitLotSelection(
            context.lotStore, ingredientIndices, amounts, selection, shownName);
        if (!check.ok) {
            outcome.shortage = shortageFor(context.items, ingredientIndices, amounts, check.error);
            outcome.shortage.shortByQuantity = false;
            return outcome;
        }
        // Stored before the transaction runs, so the warnings are still reported when apply then
        // refuses the batch.
        outcome.warnings = check.warnings;
    }
    outcome.result = InventoryTransactionService::apply(
        context, InventoryTransactionService::makeBatchCommitRequest(batchId, ingredientIndices, amounts, selection));
    outcome.ok = outcome.result.ok;
    if (!outcome.ok)
        outcome.shortage = shortageFor(context.items, ingredientIndices, amounts, outcome.result.message);
    return outcome;
}

PlannedBatchDraw plannedBatchDraw(const InventoryTransactionContext &context, const QList<int> &ingredientIndices,
                                  const QList<double> &amounts, const QList<InventoryLotUsage> &selection)
{
    // Lists of unequal length are cut to the shorter one, where commitBatchConsumption refuses
    // them: three ingredients with two amounts are planned as two lines.
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    const QList<int> indices = ingredientIndices.mid(0, count);
    const QList<double> quantities = amounts.mid(0, count);
    const InventoryTransactionContext stock = planStock(context, indices);
    // The whole batch goes first because several lines may draw on the same ingredient and must
    // share its stock. Empty costs mean a refusal, except for a batch without lines, where they
    // are the right answer; the test for count == 0 tells the two apart.
    if (PlannedBatchDraw whole = dryRun(stock, indices, quantities, selection); !whole.lineCosts.isEmpty() || count == 0)
        return whole;
    PlannedBatchDraw draw;
    for (qsizetype i = 0; i < count; ++i) {
        // The request gives each line the usages of its own ingredient.
        const PlannedBatchDraw alone = dryRun(stock, {indices[i]}, {quantities[i]}, selection);
        if (!alone.lineCosts.isEmpty()) {
            draw.lineCosts.append(alone.lineCosts.first());
            draw.lineLotIds.append(alone.lineLotIds.first());
            continue;
        }
        const InventoryItem *item = InventoryTransactionService::findItem(stock, indices[i]);
        // A line refused even on its own is charged without lot usages, at the item's cost per
        // unit. A negative amount is charged as 0, and a non-finite amount or a missing item costs
        // 0.0.
        draw.lineCosts.append(item && std::isfinite(quantities[i])
                                  ? LotCosting::consumedCost({}, std::max(0.0, quantities[i]), item->costPerUnit)
                                  : 0.0);
        // The empty list keeps lineLotIds as long as lineCosts, so position i means the same line
        // in both.
        draw.lineLotIds.append(QStringList());
    }
    return draw;
}

InventoryTransactionResult reverseBatchCommit(const InventoryTransactionContext &context, const QString &batchId)
{
    for (const InventoryTransaction &entry : context.ledger) {
        // The first matching entry in ledger order is taken. Reversed entries are passed over; if
        // the batch has no other, the loop ends and the message below is returned with the context
        // as it came.
        if (entry.transactionType == InventoryTransactionType::BatchCommit && entry.batchId == batchId
            && !entry.reversed) {
            InventoryTransactionResult result =
                InventoryTransactionService::reverse(context, entry.transactionId, QStringLiteral("user"));
            if (result.ok)
                inventoryTransactionDiagEnabled(QStringLiteral("reverse"), batchId);
            return result;
        }
    }
    InventoryTransactionResult result;
    result.context = context;
    result.message = StockText::tr("No BatchCommit transaction found for this batch.");
    return result;
}

QString quantityEditRefusal(const InventoryLotStore &lotStore, int ingredientIndex)
{
    // The test is for the one mode that allows typing, so a further tracking mode would be refused
    // until it is admitted here.
    if (lotStore.trackingMode(ingredientIndex) == LotTrackingMode::AggregateOnly)
        return {};
    return StockText::tr("Quantity for lot-tracked ingredients is managed via Manage Lots.");
}

QList<RemovedInventoryItem> removeInventoryRows(QList<InventoryItem> &items, QList<int> rows)
{
    // Descending order does two jobs: it puts duplicates side by side, as std::unique needs, and
    // it lets takeAt run without shifting rows still to be removed. Rows {1, 3, 1} become {3, 1};
    // taking row 1 first would move the old row 3 to 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<RemovedInventoryItem> removed;
    for (const int row : std::as_const(rows)) {
        if (row < 0 || row >= items.size())
            continue;
        removed.append({row, items.takeAt(row)});
    }
    return removed;
}

void restoreInventoryRows(QList<InventoryItem> &items, QList<RemovedInventoryItem> removed)
{
    // Ascending order makes each old row number valid again by the time it is used. With B (1) and
    // D (3) removed from A B C D, B goes back into A C at 1, and then D fits at 3.
    std::sort(removed.begin(), removed.end(),
              [](const RemovedInventoryItem &a, const RemovedInventoryItem &b) { return a.row < b.row; });
    for (const RemovedInventoryItem &entry : std::as_const(removed))
        items.insert(std::clamp<qsizetype>(entry.row, 0, items.size()), entry.item);
}

bool ensureMinimumQuantity(QList<InventoryItem> &items, int ingredientIndex, const QString &catalogUnit,
                           double quantity)
{
    for (InventoryItem &item : items) {
        if (item.ingredientIndex != ingredientIndex)
            continue;
        // Only the first item of the ingredient is looked at. A quantity it already reaches within
        // the tolerance leaves the list unchanged.
        if (quantity <= item.quantity + kConsumeTolerance)
            return false;
        item.quantity = quantity;
        return true;
    }
    InventoryItem item;
    item.ingredientIndex = ingredientIndex;
    item.unit = catalogUnit;
    item.quantity = quantity;
    items.append(item);
    return true;
}

InventoryTransactionRequest pendingRestoreRequest(const InventoryTransactionContext &context, qint64 flagModifiedSecs)
{
    InventoryTransactionRequest request = InventoryTransactionService::makeRestoreMarkerRequest(context.items);
    // The key is built from the flag's time, so the same time gives the same key and a later
    // restore gives a new one.
    request.idempotencyKey = InventoryTransactionService::makeIdempotencyKey(
        InventoryTransactionType::Restore, QStringLiteral("backup"), QString::number(flagModifiedSecs));
    return request;
}

bool fillRowFromLots(InventoryItem &item, const InventoryLotStore &lotStore)
{
    const QList<const InventoryLot *> lots = lotStore.lotsForIngredient(item.ingredientIndex, false);
    bool filled = false;
    if (item.supplier.trimmed().isEmpty()) {
        const InventoryLot *newest = nullptr;
        for (const InventoryLot *lot : lots) {
            if (lot->status == InventoryLotStatus::Archived || lot->supplierName.trimmed().isEmpty())
                continue;
            // The strict comparison keeps the earlier lot in the list when two were received on
            // the same date.
            if (!newest || lot->receivedDate > newest->receivedDate)
                newest = lot;
        }
        if (newest) {
            item.supplier = newest->supplierName.trimmed();
            filled = true;
        }
    }
    // Written as a negated comparison so that NaN counts as no cost too, along with zero and
    // negative values.
    if (!(item.costPerUnit > 0.0)) {
        double quantity = 0.0;
        double value = 0.0;
        for (const InventoryLot *lot : lots) {
            if (lot->status == InventoryLotStatus::Archived || !lot->hasUnitCost || !(lot->remainingQuantity > 0.0)
                || !std::isfinite(lot->unitCost) || lot->unitCost < 0.0)
                continue;
            quantity += lot->remainingQuantity;
            // Weighting by remaining quantity: 100 left at 0.02 and 300 left at 0.04 give a value
            // of 14 over 400, so 0.035 per unit. A lot with a unit cost of 0 counts and lowers the
            // average, but if all are free the value is 0 and the row stays unfilled.
            value += lot->remainingQuantity * lot->unitCost;
        }
        if (quantity > 0.0 && value > 0.0) {
            item.costPerUnit = value / quantity;
            filled = true;
        }
    }
    return filled;
}
