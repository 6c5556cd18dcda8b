/*
 * Builds InventoryTransactionRequest values and changes no stock itself. A request carries a type,
 * lines with a signed quantityDelta (negative takes stock out), lot usages whose quantity is
 * unsigned and an idempotency key. allocateFefo picks lots for a need and
 * validateExplicitLotSelection checks a given selection; both just read the store, so applying the
 * request checks the amounts again. Keys built from ids or contents repeat for the same change,
 * which is then recognised as done, while keys with a nonce or a time make a call a change of its
 * own.
 */
#include "inventory/InventoryTransactionService.h"

#include "core/DisplayDate.h"
#include "platform/Fnv1aHash.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>

// The requests `apply` takes, one maker per kind of change, and the lots a
// batch draws on. Built here, beside nothing that changes stock, so that the
// key and the lines of a change are the same wherever in the program it starts.

namespace {

// Gives the free functions here a tr() whose texts are looked up under the context
// "InventoryTransaction".
struct InventoryTransactionText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

// quantityUsed holds no sign, so the direction of a delta usage is told by its usageSource: the
// first text puts stock back into the lot, the second takes it out.
const QString kDeltaRestore = QLatin1String(InventoryTransactionService::kDeltaRestoreUsage);
const QString kDeltaConsume = QLatin1String(InventoryTransactionService::kDeltaConsumeUsage);

// A random UUID for the end of a key. Without it, a second identical adjustment would carry the
// key of the first and be taken for a repeat.
QString nonce()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

// A line that names an item and by itself moves no stock. Makers that do move stock fill in the
// delta and the usages afterwards. Without `withItemId` the item id stays empty, and the applier
// derives it from the index when it writes the balance snapshot.
InventoryTransactionLine markerLine(int ingredientIndex, bool withItemId = true)
{
    InventoryTransactionLine line;
    line.ingredientIndex = ingredientIndex;
    if (withItemId)
        line.inventoryItemId = inventoryItemIdFor(ingredientIndex);
    return line;
}

/** Per-lot net change (new minus old) over the usages with a lot; unchanged lots left out. */
QMap<QString, double> lotChanges(const QList<InventoryLotUsage> &oldUsages, const QList<InventoryLotUsage> &newUsages)
{
    // Old uses are subtracted and new ones added, so a positive total means more was drawn from
    // the lot. Several usages of one lot add up: old 5, new 3 and 4 give +2.
    QMap<QString, double> totals;
    for (const InventoryLotUsage &usage : oldUsages) {
        if (!usage.inventoryLotId.isEmpty())
            totals[usage.inventoryLotId] -= usage.quantityUsed;
    }
    for (const InventoryLotUsage &usage : newUsages) {
        if (!usage.inventoryLotId.isEmpty())
            totals[usage.inventoryLotId] += usage.quantityUsed;
    }
    // Drops the rounding remainders that sums of doubles leave: 0.3 before against 0.1 and 0.2 now
    // need not cancel to exactly 0. erase already returns the next position, so the iterator moves
    // on by itself just in the other branch.
    for (auto it = totals.begin(); it != totals.end();) {
        if (std::abs(it.value()) <= kLotEmptyTolerance)
            it = totals.erase(it);
        else
            ++it;
    }
    return totals;
}

} // namespace

namespace InventoryTransactionService {

// Goes through the suggested lots in their order and takes from each what is free until the need
// is met. A need of 700 against lots with 500 and 400 free gives usages of 500 and 200. When the
// lots hold too little, the result covers just a part and no error is raised, so the caller has to
// compare the sum with the need. A need of 0 or below gives an empty list.
QList<InventoryLotUsage> allocateFefo(const InventoryLotStore &lotStore, int ingredientIndex, double need,
                                      const QString &unit)
{
    QList<InventoryLotUsage> usages;
    if (need <= 0.0)
        return usages;
    const QList<InventoryLotSuggestion> suggestions = InventoryLotStore::suggestLots(
        lotStore, ingredientIndex, LotSuggestionPolicy::FEFO, QDate::currentDate(), kExpiryWarningDays);
    for (const InventoryLotSuggestion &suggestion : suggestions) {
        if (need <= kLotEmptyTolerance)
            break;
        const InventoryLot *lot = lotStore.findLot(suggestion.lotId);
        if (!lot)
            continue;
        // The unreserved quantity is the limit, the same measure the explicit selection and the
        // observation rules check a use against.
        const double take = std::min(need, lot->unreservedQuantity());
        if (take <= kLotEmptyTolerance)
            continue;
        InventoryLotUsage usage;
        usage.usageId = newLotUsageId();
        usage.inventoryLotId = lot->lotId;
        usage.quantityUsed = take;
        // The unit is a label here. `take` is not converted, so `need` must already be in the unit
        // the lot counts in.
        usage.unit = unit.isEmpty() ? lot->unit : unit;
        usage.canonicalIngredientIndex = ingredientIndex;
        usage.canonicalIngredientId = lot->canonicalIngredientId;
        usage.frozenIngredientName = lot->frozenIngredientName;
        usage.supplierName = lot->supplierName;
        usage.supplierLotNumber = lot->supplierLotNumber;
        usage.usageSource = QStringLiteral("BatchCommitFefoAllocation");
        usages.append(usage);
        need -= take;
    }
    return usages;
}

// Works in two passes: first each chosen lot by itself, then whether the chosen lots cover the
// amounts per ingredient. The first refusal ends the check. An expired lot adds a warning and
// leaves the selection valid.
ExplicitLotSelectionCheck validateExplicitLotSelection(const InventoryLotStore &lotStore,
                                                       const QList<int> &ingredientIndices,
                                                       const QList<double> &amounts,
                                                       const QList<InventoryLotUsage> &selection,
                                                       const LotIngredientName &shownName)
{
    ExplicitLotSelectionCheck check;
    // Returns a copy of the check so a refusal fits on one return line. Warnings are appended
    // after the last possible refusal, so a refused check carries none.
    const auto refuse = [&check](const QString &error) {
        check.ok = false;
        check.error = error;
        return check;
    };
    QSet<QString> seen;
    QHash<int, double> selected;
    // Named together in one warning: a selection drawing on many expired lots is still one answer.
    QStringList expired;
    const QDate today = QDate::currentDate();
    for (const InventoryLotUsage &usage : selection) {
        // The negated comparison also catches NaN, which `<= 0.0` would let through. A usage
        // skipped here counts neither as a duplicate nor towards the coverage.
        if (usage.inventoryLotId.isEmpty() || !(usage.quantityUsed > 0.0))
            continue;
        // The quantity check below looks at one usage at a time. Two usages of 60 from a lot with
        // 100 free would both pass it, though together they ask for 120.
        if (seen.contains(usage.inventoryLotId))
            return refuse(InventoryTransactionText::tr("Duplicate lot selection is not allowed."));
        seen.insert(usage.inventoryLotId);
        const InventoryLot *lot = lotStore.findLot(usage.inventoryLotId);
        if (!lot)
            return refuse(InventoryTransactionText::tr("Selected lot was not found."));
        if (lot->status == InventoryLotStatus::Quarantined || lot->status == InventoryLotStatus::Archived)
            return refuse(InventoryTransactionText::tr("Archived or quarantined lots cannot be selected."));
        if (usage.quantityUsed > lot->unreservedQuantity() + kConsumeTolerance)
            return refuse(InventoryTransactionText::tr("Lot allocation exceeds available quantity."));
        // A bare lot number points to nothing on the bench: the ingredient and the date say which sack.
        if (lot->hasExpiryDate && lot->expiryDate.isValid() && lot->expiryDate < today)
            expired << InventoryTransactionText::tr("%1: lot %2, expired %3")
                           .arg(shownName ? shownName(*lot) : lot->frozenIngredientName.trimmed(), lot->numberText(),
                                displayDate(lot->expiryDate));
        // The usage's own ingredient index decides where its quantity counts; the lot's index
        // stands in when the usage has none (below 0).
        selected[usage.canonicalIngredientIndex >= 0 ? usage.canonicalIngredientIndex
                                                     : lot->canonicalIngredientIndex] += usage.quantityUsed;
    }
    // The two lists are read in parallel, so surplus entries of the longer one are ignored.
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int index = ingredientIndices[i];
        const InventoryItemLotState *state = lotStore.findItemState(index);
        // An item without a chosen lot is not refused: its line goes out with no usages, and the
        // batch commit then allocates lots itself. Items without lot tracking have nothing to
        // cover from lots.
        if (!state || state->mode == LotTrackingMode::AggregateOnly || !selected.contains(index))
            continue;
        // Apply draws a hybrid item's legacy stock first; only the rest must come from the selection.
        const double legacy = state->mode == LotTrackingMode::HybridTransition
                                  ? std::max(0.0, state->unallocatedLegacyQuantity)
                                  : 0.0;
        // With 1000 needed and 300 of legacy stock, the selection has to bring 700, give or take
        // the tolerance.
        if (amounts[i] > selected.value(index) + legacy + kConsumeTolerance)
            return refuse(InventoryTransactionText::tr("Explicit lot selection does not cover required quantity."));
    }
    if (!expired.isEmpty())
        check.warnings.append(InventoryTransactionText::tr("Selected lots are expired (warning only):\n%1")
                                  .arg(expired.join(QLatin1Char('\n'))));
    return check;
}

// The key holds the batch id and no amounts, so a second commit of the same batch is taken for a
// repeat even if its amounts differ. Once the first entry is reversed its key no longer counts,
// and the batch can be committed again.
InventoryTransactionRequest makeBatchCommitRequest(const QString &batchId, const QList<int> &ingredientIndices,
                                                   const QList<double> &amounts,
                                                   const QList<InventoryLotUsage> &selection)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::BatchCommit;
    request.batchId = batchId;
    request.productionRecordId = batchId;
    request.source = QStringLiteral("system");
    request.idempotencyKey = makeIdempotencyKey(InventoryTransactionType::BatchCommit, batchId, batchId);
    const qsizetype count = std::min(ingredientIndices.size(), amounts.size());
    for (qsizetype i = 0; i < count; ++i) {
        InventoryTransactionLine line = markerLine(ingredientIndices[i]);
        // `amounts` are quantities used, given as positive numbers; the applier turns the sign
        // back to get the need.
        line.quantityDelta = -amounts[i];
        // A line that finds no usage for its ingredient keeps an empty list, which asks the
        // applier to allocate lots by itself.
        for (const InventoryLotUsage &usage : selection) {
            if (usage.canonicalIngredientIndex == line.ingredientIndex)
                line.lotUsages.append(usage);
        }
        request.lines.append(line);
    }
    return request;
}

// Names the net change per lot in a fixed order, so the order of the usages does not matter. Old
// use of 5 from lot A against new uses of 3 from A and 5 from B gives "A=-2;B=5". Equal lists give
// an empty text.
QString observationDeltaDigest(const QList<InventoryLotUsage> &oldUsages, const QList<InventoryLotUsage> &newUsages)
{
    const QMap<QString, double> changes = lotChanges(oldUsages, newUsages);
    QStringList parts;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        parts.append(it.key() + QLatin1Char('=') + keyNumber(it.value()));
    parts.sort(Qt::CaseSensitive);
    return parts.join(QLatin1Char(';'));
}

// Turns the difference between two usage lists into one line per ingredient, with one usage per
// changed lot. Old use of 500 from lot A against new uses of 300 from A and 100 from B, same
// ingredient, restores 200 to A, consumes 100 from B and gives the line a delta of +100.
InventoryTransactionRequest makeObservationDeltaRequest(const QString &batchId, const QString &productionRecordId,
                                                        const QList<InventoryLotUsage> &oldUsages,
                                                        const QList<InventoryLotUsage> &newUsages,
                                                        bool metadataOnly)
{
    InventoryTransactionRequest request;
    // It counts as a first save just when there were no usages before and there are some now.
    // Removing the last usage is an edit, and so is a call with two empty lists.
    const bool edit = !oldUsages.isEmpty() || newUsages.isEmpty();
    request.type = edit ? InventoryTransactionType::ObservationEdit : InventoryTransactionType::ObservationSave;
    request.batchId = batchId;
    request.productionRecordId = productionRecordId;
    request.source = QStringLiteral("user");
    const QMap<QString, double> changes = lotChanges(oldUsages, newUsages);
    // A save that moves no lot quantity changes no stock: it stays metadata-only
    // rather than leaving an empty ledger entry behind each time.
    request.metadataOnly = metadataOnly || changes.isEmpty();
    // Returns without lines. The applier answers a metadata-only request before it looks at the
    // key, so the "meta" key is not compared with the ledger.
    if (request.metadataOnly) {
        request.idempotencyKey = makeIdempotencyKey(request.type, batchId, productionRecordId, QStringLiteral("meta"));
        return request;
    }
    // Each save is its own action: a change undone and made again must move stock again.
    const QString digest = edit ? observationDeltaDigest(oldUsages, newUsages) : QString();
    // The digest tells what moved; the nonce is what keeps two saves with the same digest apart.
    request.idempotencyKey = makeIdempotencyKey(request.type, batchId, productionRecordId,
                                                digest.isEmpty() ? nonce() : digest + QLatin1Char('|') + nonce());
    // The new list comes second and overwrites, so a lot in both lists takes its details from the
    // new usage. A lot that was removed still has those of the old one.
    QHash<QString, InventoryLotUsage> templates;
    for (const QList<InventoryLotUsage> *list : {&oldUsages, &newUsages}) {
        for (const InventoryLotUsage &usage : *list) {
            if (!usage.inventoryLotId.isEmpty())
                templates.insert(usage.inventoryLotId, usage);
        }
    }
    QMap<int, InventoryTransactionLine> lines;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // The lookup finds an entry for each changed lot, because the changes and the templates
        // are built from the same two lists.
        const InventoryLotUsage &templ = templates.value(it.key());
        const int index = templ.canonicalIngredientIndex;
        // The first lot of an ingredient creates the line and later lots add to it. The map also
        // puts the lines in order of ingredient index.
        InventoryTransactionLine &line = lines[index];
        line.ingredientIndex = index;
        line.inventoryItemId = templ.inventoryItemId.isEmpty() ? inventoryItemIdFor(index) : templ.inventoryItemId;
        line.ingredientId = templ.canonicalIngredientId;
        line.unit = templ.unit;
        // A change counts use and the delta counts stock, hence the opposite sign: 200 less used
        // is +200 in stock.
        line.quantityDelta -= it.value();
        InventoryLotUsage usage = templ;
        // The consumption record's key is built from the usage id. With the id of the template, a
        // further draw on the same lot could match an earlier record and not be written.
        usage.usageId = newLotUsageId();
        usage.inventoryLotId = it.key();
        usage.quantityUsed = std::abs(it.value());
        usage.usageSource = it.value() < 0.0 ? kDeltaRestore : kDeltaConsume;
        line.lotUsages.append(usage);
    }
    request.lines = lines.values();
    return request;
}

// With no old usages, the whole quantity of each lot counts as newly consumed. An empty list moves
// nothing and gives a metadata-only request.
InventoryTransactionRequest makeObservationSaveRequest(const QString &batchId, const QString &productionRecordId,
                                                       const QList<InventoryLotUsage> &usages)
{
    return makeObservationDeltaRequest(batchId, productionRecordId, {}, usages, false);
}

// The received quantity travels in the lot, not in the line's delta. `legacyQuantity` is used just
// when the item has no lot state yet: it becomes the stock kept beside the new lot. The key has no
// nonce, so sending the same lot for the same ingredient twice adds it once.
InventoryTransactionRequest makeCreateLotRequest(const InventoryLot &lot, int ingredientIndex, double legacyQuantity,
                                                 const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    request.lotsToCreate = {lot};
    request.ingredientIndex = ingredientIndex;
    request.legacyQuantity = legacyQuantity;
    // The line is needed although it moves nothing: the applier writes one balance snapshot per
    // line, and a reversal works from those snapshots alone.
    request.lines = {markerLine(ingredientIndex)};
    request.idempotencyKey = makeIdempotencyKey(request.type, lot.lotId, QString::number(ingredientIndex),
                                                QStringLiteral("create"));
    return request;
}

// The line names the item whose quantity has to be recomputed after the lot is archived, because
// archiving itself does not do that.
InventoryTransactionRequest makeArchiveLotRequest(int ingredientIndex, const QString &lotId, const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    request.lotIdsToArchive = {lotId};
    request.lines = {markerLine(ingredientIndex)};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, lotId, QString::number(ingredientIndex), QStringLiteral("archive"));
    return request;
}

// `delta` is signed: -50 becomes a line delta of -50 and a consume usage of 50 on the lot. A delta
// of 0 counts as a restore of 0. `reason` goes into the key, and the nonce there lets the same
// correction be made twice.
InventoryTransactionRequest makeLotAdjustmentRequest(int ingredientIndex, const QString &lotId, double delta,
                                                     const QString &reason, const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::LotAdjustment;
    request.source = source;
    InventoryTransactionLine line = markerLine(ingredientIndex);
    line.quantityDelta = delta;
    InventoryLotUsage usage;
    usage.usageId = newLotUsageId();
    usage.inventoryLotId = lotId;
    usage.canonicalIngredientIndex = ingredientIndex;
    usage.quantityUsed = std::abs(delta);
    usage.usageSource = delta >= 0.0 ? kDeltaRestore : kDeltaConsume;
    line.lotUsages = {usage};
    request.lines = {line};
    request.idempotencyKey = makeIdempotencyKey(request.type, lotId, QString::number(ingredientIndex),
                                                keyNumber(delta) + QLatin1Char('|') + reason + QLatin1Char('|')
                                                    + nonce());
    return request;
}

// Sends the difference, not the target: 500 corrected to 450 is a delta of -50, added to whatever
// the item holds when the request is applied. `oldQuantity` therefore has to be the quantity the
// item has at that time.
InventoryTransactionRequest makeManualCorrectionRequest(int ingredientIndex, double oldQuantity, double newQuantity,
                                                        const QString &source)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::ManualCorrection;
    request.source = source;
    InventoryTransactionLine line = markerLine(ingredientIndex);
    line.quantityDelta = newQuantity - oldQuantity;
    request.lines = {line};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QStringLiteral("manual"), QString::number(ingredientIndex),
                           keyNumber(oldQuantity) + QLatin1Char('>') + keyNumber(newQuantity) + QLatin1Char('|')
                               + nonce());
    return request;
}

// Here `legacyQuantity` carries the quantity of the opening lot. The key consists of the type, the
// item's index and "opening", so the step is taken once per item unless its entry is reversed.
InventoryTransactionRequest makeMigrateWithOpeningLotRequest(int ingredientIndex, const QString &ingredientName,
                                                             const QString &canonicalIngredientId, double quantity,
                                                             const QString &unit, const QString &supplierName)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Migration;
    request.source = QStringLiteral("user");
    request.migrateWithOpeningLot = true;
    request.ingredientIndex = ingredientIndex;
    request.openingIngredientName = ingredientName;
    request.openingCanonicalIngredientId = canonicalIngredientId;
    request.legacyQuantity = quantity;
    request.openingUnit = unit;
    request.openingSupplierName = supplierName;
    request.lines = {markerLine(ingredientIndex, false)};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QString::number(ingredientIndex), QStringLiteral("opening"));
    return request;
}

// Sends no quantity, since the applier sets the stock outside lots to 0 itself. The word "zero"
// keeps its key apart from that of a migration with an opening lot.
InventoryTransactionRequest makeMigrateStartFromZeroRequest(int ingredientIndex)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Migration;
    request.source = QStringLiteral("user");
    request.migrateStartFromZero = true;
    request.ingredientIndex = ingredientIndex;
    request.lines = {markerLine(ingredientIndex, false)};
    request.idempotencyKey = makeIdempotencyKey(request.type, QString::number(ingredientIndex), QStringLiteral("zero"));
    return request;
}

// Makes a line for each item in `itemsAfter`; an item missing there gets none and keeps its stock.
// An item missing in `itemsBefore` counts as 0 before. The key comes from the imported quantities
// alone, so the same import sent again repeats it whatever the stock was before.
InventoryTransactionRequest makeImportRequest(const QList<InventoryItem> &itemsBefore,
                                              const QList<InventoryItem> &itemsAfter)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Import;
    request.source = QStringLiteral("user");
    QStringList hashed;
    hashed.reserve(itemsAfter.size());
    for (const InventoryItem &item : itemsAfter) {
        const auto before = std::find_if(itemsBefore.cbegin(), itemsBefore.cend(), [&item](const InventoryItem &old) {
            return old.ingredientIndex == item.ingredientIndex;
        });
        const double oldQuantity = before == itemsBefore.cend() ? 0.0 : before->quantity;
        InventoryTransactionLine line = markerLine(item.ingredientIndex);
        line.unit = item.unit;
        line.quantityDelta = item.quantity - oldQuantity;
        // Carries the target quantity as text, such as "abs:1250.5". The import rules set the item
        // to this value and fall back on the delta when the text gives no finite number.
        line.ingredientId = QStringLiteral("abs:") + QString::number(item.quantity, 'g', 16);
        request.lines.append(line);
        hashed.append(QString::number(item.ingredientIndex) + QLatin1Char('=') + keyNumber(item.quantity));
    }
    // Sorted, so the same items listed in another order give the same key.
    hashed.sort(Qt::CaseSensitive);
    request.idempotencyKey = makeIdempotencyKey(request.type, QStringLiteral("import"), QString(),
                                                fnv1a64Text(hashed.join(QLatin1Char(';'))));
    return request;
}

// Records that a restore took place, without moving stock: under the restore rules a line writes a
// snapshot with equal balances before and after. The items have to be in the context the request
// is applied to, or the applier refuses the line.
InventoryTransactionRequest makeRestoreMarkerRequest(const QList<InventoryItem> &items)
{
    InventoryTransactionRequest request;
    request.type = InventoryTransactionType::Restore;
    request.source = QStringLiteral("restore");
    for (const InventoryItem &item : items) {
        InventoryTransactionLine line = markerLine(item.ingredientIndex);
        line.ingredientId = QStringLiteral("restore-marker");
        request.lines.append(line);
    }
    // An empty inventory still sends one line; the applier passes over a restore line whose index
    // is below 0.
    if (request.lines.isEmpty())
        request.lines = {InventoryTransactionLine()};
    request.idempotencyKey =
        makeIdempotencyKey(request.type, QStringLiteral("backup"),
                           QString::number(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()));
    return request;
}
} // namespace InventoryTransactionService
