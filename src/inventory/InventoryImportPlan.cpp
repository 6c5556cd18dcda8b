/*
 * Works out and carries out the stock change an import asks for. plan() runs apply() in merge mode
 * and compares its outcome with the held items; planQuestion() turns that plan and
 * unmatchedReport() into the text shown before the import; apply() in the chosen mode builds the
 * new item list and sends it to InventoryTransactionService. Items are matched by ingredientIndex
 * throughout. The context comes in as const, so a change exists only in the context inside the
 * returned Outcome. The rules for which held items a replace keeps stand in both plan() and
 * apply() and have to change together.
 */
#include "inventory/InventoryImport.h"

#include "inventory/InventoryTableDisplay.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

// What an import read does to the stock: the plan of each item's change, the
// question put before it, the change itself through the ledger and the report
// of the lines that matched nothing. The reading of the files stays beside the
// readers in InventoryImport.cpp; nothing here looks at a file.

namespace {

// Gives the free functions below a tr() with the context "InventoryImport"; translations are
// looked up under that name, so changing it would lose them.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InventoryImport)
};

// Guards every catalog.at() in these functions, because an index from a file or from the held
// stock may lie outside the catalog.
bool inCatalog(const IngredientCatalog &catalog, int index)
{
    return index >= 0 && index < catalog.size();
}

} // namespace

namespace InventoryImport {

namespace {

/** One item per ingredient, the later line's values at the first line's place. */
struct Deduplicated
{
    // The two lists run in parallel: keepWebsite at i belongs to items at i, so neither may be
    // reordered or extended alone.
    QList<InventoryItem> items;
    QList<bool> keepWebsite;
};

// Walks the lines once and remembers where each ingredient was first put. Lines for ingredients 5,
// 8, 5 give two items: 5 with the third line's values, then 8. The later line replaces the whole
// item, blank fields included; nothing is combined or summed.
Deduplicated deduplicated(const InventoryImportData &data)
{
    Deduplicated out;
    QHash<int, int> position;
    for (int i = 0; i < data.items.size(); ++i) {
        InventoryItem item = data.items.at(i);
        // Written as a negated comparison so that NaN becomes 0 along with the negative amounts; a
        // test for "less than or equal to 0" would let NaN through.
        if (!(item.quantity > 0.0))
            item.quantity = 0.0;
        const auto found = position.constFind(item.ingredientIndex);
        if (found != position.cend()) {
            out.items[found.value()] = item;
            out.keepWebsite[found.value()] = data.websiteIsReference.value(i);
        } else {
            position.insert(item.ingredientIndex, int(out.items.size()));
            out.items.append(item);
            out.keepWebsite.append(data.websiteIsReference.value(i));
        }
    }
    return out;
}

// Maps an ingredient index to its place in this very list, so the result holds only until the list
// is reordered or has items removed.
QHash<int, int> positionsOf(const QList<InventoryItem> &items)
{
    QHash<int, int> positions;
    positions.reserve(items.size());
    // Backwards, so that the first item of a repeated index wins.
    for (int i = int(items.size()) - 1; i >= 0; --i)
        positions.insert(items.at(i).ingredientIndex, i);
    return positions;
}

// Lots own the stock of a tracked item: neither a file's quantity nor a replace touches it.
bool lotOwned(const InventoryTransactionContext &context, int ingredientIndex)
{
    // Every mode other than AggregateOnly counts as owned by lots.
    return context.lotStore.trackingMode(ingredientIndex) != LotTrackingMode::AggregateOnly;
}

// Relative for large values, absolute below 1: 2000 and 2000.000001 are the same (limit 0.000002),
// and so are 0 and 0.0000000001 (limit 0.000000001). The limit is scaled by the first argument.
bool sameAmount(double a, double b)
{
    return qAbs(a - b) <= 1e-9 * qMax(1.0, qAbs(a));
}

/** Every field the import writes is the same: the import leaves this item as it is. */
bool sameItem(const InventoryItem &old, const InventoryItem &next)
{
    // Amounts are compared with the tolerance, texts exactly, so a change of case in a supplier
    // counts as a change. The example flag alone is also enough to make two items differ.
    return old.ingredientIndex == next.ingredientIndex && sameAmount(old.quantity, next.quantity)
           && sameAmount(old.costPerUnit, next.costPerUnit) && old.unit == next.unit
           && sameAmount(old.minStock, next.minStock) && old.supplier == next.supplier
           && old.supplierWebsite == next.supplierWebsite && old.notes == next.notes
           && old.isExample == next.isExample;
}

} // namespace

// Lists each ingredient of the file once, in file order, as added, updated, kept by its lots or
// unchanged; the unchanged ones are only counted. The names a replace would remove are collected
// separately, since the trial run is a merge and removes nothing.
Plan plan(const InventoryTransactionContext &context, const InventoryImportData &data,
          const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName)
{
    Plan planned;
    // What a merge gives is what the transaction gives: the plan runs it on a copy.
    const Outcome merged = apply(context, data, catalog, displayName, InventoryImportMode::Merge);
    const QHash<int, int> held = positionsOf(context.items);
    // The file's quantity of each ingredient, the later row winning as in the import.
    QHash<int, double> fileQuantities;
    // Amounts that are not above 0 become 0 as in deduplicated(). They are taken from the raw
    // lines because apply() has already overwritten the quantity of lot-owned items.
    for (const InventoryItem &item : data.items)
        fileQuantities.insert(item.ingredientIndex, item.quantity > 0.0 ? item.quantity : 0.0);
    // A merge that changes nothing returns the original context, so the lookup finds the items in
    // that case too.
    const QHash<int, int> after = positionsOf(merged.result.context.items);
    const auto nameOf = [&](int index) {
        if (!inCatalog(catalog, index))
            return Text::tr("index %1").arg(index);
        return displayName ? displayName(catalog.at(index)) : catalog.at(index).name;
    };
    // Serves twice: it keeps a repeated line from being counted again, and it later tells which
    // held items the file does not mention.
    QSet<int> listed;
    for (const InventoryItem &item : data.items) {
        if (listed.contains(item.ingredientIndex))
            continue;
        listed.insert(item.ingredientIndex);
        const auto found = after.constFind(item.ingredientIndex);
        // When the trial merge fails, no change is planned, but the index is already in `listed`,
        // so the item is not reported as removed either.
        if (!merged.result.ok || found == after.cend())
            continue;
        PlannedChange change;
        change.name = nameOf(item.ingredientIndex);
        change.after = merged.result.context.items.at(found.value());
        const auto before = held.constFind(item.ingredientIndex);
        // For an added item `before` keeps its default values; readers have to test `added` first,
        // as changeLine() does.
        if (before == held.cend()) {
            change.added = true;
            ++planned.added;
            planned.changes.append(change);
            continue;
        }
        change.before = context.items.at(before.value());
        change.fileQuantity = fileQuantities.value(item.ingredientIndex);
        // A quantity the lots keep is said before the import, not passed over as no change.
        change.lotQuantityKept =
            lotOwned(context, item.ingredientIndex) && !sameAmount(change.fileQuantity, change.before.quantity);
        const bool same = sameItem(change.before, change.after);
        // An item whose file quantity was set aside still gets a line in the preview although
        // nothing about it changes.
        if (same && !change.lotQuantityKept) {
            ++planned.unchanged;
            continue;
        }
        // If the file says 300 and the lots hold 250, the item counts under keptByLots when all
        // else is equal, but under updated when its price changes too.
        ++(same ? planned.keptByLots : planned.updated);
        planned.changes.append(change);
    }
    // These exemptions mirror the replace branch of apply(): lot-owned and held-back items stay.
    // The set makes an index held twice count and be named once.
    QSet<int> removed;
    for (const InventoryItem &item : context.items) {
        if (!listed.contains(item.ingredientIndex) && !lotOwned(context, item.ingredientIndex)
            && !data.heldBack.contains(item.ingredientIndex) && !removed.contains(item.ingredientIndex)) {
            removed.insert(item.ingredientIndex);
            planned.removedNames.append(nameOf(item.ingredientIndex));
        }
    }
    planned.removedByReplace = int(removed.size());
    return planned;
}

namespace {

// Amounts and costs as the inventory's table writes them, so the preview and the table read alike.
QString amountText(double value)
{
    return formatTrimmedNumber(value, 3, 0);
}

// The stored cost is per single unit and is shown per thousand: 0.012 is written as 12. The label
// has to come from the same unit.
QString costText(double perUnit, const QString &unit)
{
    return Text::tr("%1 per %2").arg(formatTrimmedNumber(perUnit * 1000.0, 2, 2), inventoryCostUnitLabel(unit, true));
}

// A text field of the preview on one line: quoted, cut after 40 characters, "(none)" when empty.
QString fieldText(const QString &text)
{
    // simplified() also folds line breaks into spaces, which keeps the field on one line. A text
    // of 41 characters becomes 39 and the ellipsis, 40 in all; one of 40 stays whole.
    const QString line = text.simplified();
    if (line.isEmpty())
        return Text::tr("(none)");
    return Text::tr("“%1”").arg(line.size() > 40 ? line.left(39) + QStringLiteral("…") : line);
}

// Describes one change by its differing fields only, joined by semicolons. The comparisons follow
// those of sameItem(), so a field added there needs a part here, or its change would be reported
// as the example flag.
QString changeLine(const PlannedChange &change)
{
    const InventoryItem &old = change.before;
    const InventoryItem &next = change.after;
    if (change.added) {
        return Text::tr("new: %1, %2 %3, %4")
            .arg(change.name, amountText(next.quantity), next.unit, costText(next.costPerUnit, next.unit));
    }
    QStringList parts;
    // Comes before the plain comparison because apply() has put the held quantity back: old and
    // next are equal here, and the file's differing amount would go unmentioned.
    if (change.lotQuantityKept)
        parts.append(Text::tr("%1 %2 in the file, %3 %4 kept: the item is counted by its lots")
                         .arg(amountText(change.fileQuantity), next.unit, amountText(old.quantity), old.unit));
    else if (!sameAmount(old.quantity, next.quantity) || old.unit != next.unit)
        parts.append(Text::tr("%1 %2 → %3 %4")
                         .arg(amountText(old.quantity), old.unit, amountText(next.quantity), next.unit));
    if (!sameAmount(old.costPerUnit, next.costPerUnit))
        parts.append(Text::tr("cost %1 → %2")
                         .arg(costText(old.costPerUnit, old.unit), costText(next.costPerUnit, next.unit)));
    if (!sameAmount(old.minStock, next.minStock))
        parts.append(Text::tr("minimum %1 %2 → %3 %4")
                         .arg(amountText(old.minStock), old.unit, amountText(next.minStock), next.unit));
    if (old.supplier != next.supplier)
        parts.append(Text::tr("supplier %1 → %2").arg(fieldText(old.supplier), fieldText(next.supplier)));
    if (old.supplierWebsite != next.supplierWebsite)
        parts.append(
            Text::tr("website %1 → %2").arg(fieldText(old.supplierWebsite), fieldText(next.supplierWebsite)));
    if (old.notes != next.notes)
        parts.append(Text::tr("note %1 → %2").arg(fieldText(old.notes), fieldText(next.notes)));
    // Reached when no field above differs; of the fields sameItem() compares, only the example
    // flag is then left to explain the change.
    if (parts.isEmpty())
        parts.append(Text::tr("no longer example stock"));
    // Both texts go into a single arg() call, so a "%2" inside a name is not taken for a
    // placeholder.
    return Text::tr("%1: %2").arg(change.name, parts.join(QStringLiteral("; ")));
}

} // namespace

// Builds the text from the counts, the first kPreviewRows changes, the unread columns, a short
// report and what each mode does. The details are filled only if the changes or the report had to
// be cut, and then repeat them in full.
PlanQuestion planQuestion(const Plan &plan, const InventoryImportData &data)
{
    QStringList lines{
        Text::tr("New items: %1").arg(plan.added),
        Text::tr("Updated items: %1").arg(plan.updated),
    };
    if (plan.unchanged > 0)
        lines.append(Text::tr("Unchanged items: %1").arg(plan.unchanged));
    if (plan.keptByLots > 0)
        lines.append(Text::tr("Items counted by their lots, quantity kept: %1").arg(plan.keptByLots));
    lines.append(Text::tr("Quantities are set to the file's amounts; they are not added to the stock."));
    QStringList changeLines;
    for (const PlannedChange &change : plan.changes)
        changeLines.append(changeLine(change));
    if (!changeLines.isEmpty()) {
        lines.append(QString());
        lines.append(changeLines.mid(0, kPreviewRows));
        if (changeLines.size() > kPreviewRows)
            lines.append(Text::tr("… and %n more (see Show Details…)", nullptr,
                                  int(changeLines.size()) - kPreviewRows));
    }
    if (!data.unreadColumns.isEmpty()) {
        lines.append(QString());
        lines.append(Text::tr("Not read: %1.").arg(data.unreadColumns.join(QStringLiteral(", "))));
    }
    // At most five entries of each list; the text is kept to be compared with the full report
    // below.
    const QString report = unmatchedReport(data, 5);
    if (!report.isEmpty()) {
        lines.append(QString());
        lines.append(report);
    }
    lines.append(QString());
    lines.append(Text::tr("Merge adds and updates items; every other item stays as it is."));
    if (plan.removedByReplace > 0)
        lines.append(Text::tr("Replace also removes the %n item(s) the file does not list, after saving a copy of "
                              "the inventory.",
                              nullptr, plan.removedByReplace));
    else
        lines.append(Text::tr("Replace would remove nothing: the file lists every item."));

    PlanQuestion question;
    question.text = lines.join(QLatin1Char('\n'));
    // With the largest int as its limit no list is cut, so this text differs from the short one
    // exactly when some list has more than five entries.
    const QString fullReport = unmatchedReport(data, std::numeric_limits<int>::max());
    if (changeLines.size() > kPreviewRows || fullReport != report) {
        QStringList details = changeLines;
        if (!plan.removedNames.isEmpty())
            details << QString()
                    << Text::tr("A replace removes:\n%1").arg(plan.removedNames.join(QLatin1Char('\n')));
        if (!fullReport.isEmpty())
            details << QString() << fullReport;
        question.details = details.join(QLatin1Char('\n'));
    }
    return question;
}

// Completes the imported items from the held ones, builds the final list for the mode, then books
// the quantity movements through the transaction service. The service deals with the stock
// movement; the final list, with its texts, prices and order, is put in place only after a commit.
Outcome apply(const InventoryTransactionContext &context, const InventoryImportData &data,
              const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName,
              InventoryImportMode mode)
{
    Outcome outcome;
    const QList<InventoryItem> &before = context.items;
    const QHash<int, int> beforePosition = positionsOf(before);
    // Points into context.items, which stays unchanged during the call. Null means the ingredient
    // is not held yet, and the code below uses that as its test for a new item.
    const auto previousOf = [&before, &beforePosition](int index) -> const InventoryItem * {
        const auto found = beforePosition.constFind(index);
        return found == beforePosition.cend() ? nullptr : &before.at(found.value());
    };
    // A merge never empties a field the file does not carry (a CSV file has no
    // supplier or website); a replace from CSV takes its lines as they are.
    const bool keepOldFields = data.fromWorkbook || mode == InventoryImportMode::Merge;

    Deduplicated read = deduplicated(data);
    QList<InventoryItem> &imported = read.items;
    for (int i = 0; i < imported.size(); ++i) {
        InventoryItem &item = imported[i];
        const InventoryItem *previous = previousOf(item.ingredientIndex);
        // With 250 held in lots and 300 in the file the item goes on with 250, and a new one
        // starts at 0, so the import moves no lot stock. The name is noted even when the two
        // amounts agree.
        if (lotOwned(context, item.ingredientIndex)) {
            item.quantity = previous ? previous->quantity : 0.0;
            const QString name = inCatalog(catalog, item.ingredientIndex)
                                     ? (displayName ? displayName(catalog.at(item.ingredientIndex))
                                                    : catalog.at(item.ingredientIndex).name)
                                     : QString::number(item.ingredientIndex);
            outcome.lotQuantitiesKept.append(name);
        }
        // Only an empty id is filled from the catalog; one that came with the file is left alone.
        if (inCatalog(catalog, item.ingredientIndex) && item.ingredientId.isEmpty())
            item.ingredientId = catalog.at(item.ingredientIndex).id;
        // Example stock becomes the user's by a quantity of their own, not by a file that repeats it.
        if (previous)
            item.isExample = previous->isExample && qAbs(previous->quantity - item.quantity) <= 1e-12;
        // New items have nothing to fall back on, and a replace from a file that is no workbook
        // takes blanks literally.
        if (!keepOldFields || !previous)
            continue;
        if (item.unit.trimmed().isEmpty())
            item.unit = previous->unit;
        // A cost of 0 is read as "not given": with 0.02 held, a line with 0 leaves 0.02. The
        // minimum stock below follows the same rule.
        if (item.costPerUnit <= 0.0 && previous->costPerUnit > 0.0)
            item.costPerUnit = previous->costPerUnit;
        if (item.minStock <= 0.0 && previous->minStock > 0.0)
            item.minStock = previous->minStock;
        if (item.supplier.isEmpty())
            item.supplier = previous->supplier;
        // keepWebsite is read by the same i as the item, so `imported` must keep its order up to
        // the end of this loop.
        if (item.supplierWebsite.isEmpty() || read.keepWebsite.at(i))
            item.supplierWebsite = previous->supplierWebsite;
        if (item.notes.isEmpty())
            item.notes = previous->notes;
    }

    const QHash<int, int> importedPosition = positionsOf(imported);
    QList<InventoryItem> after;
    // The ledger's lines: every imported item, and in a replace every removed
    // item going to 0, so the history shows where each one went; the lines of
    // held items whose stock does not move are dropped below.
    QList<InventoryItem> ledgered = imported;
    // Held items keep their places and new ones follow in file order: A and B held, C and B in the
    // file gives A, B with the file's values, C. A repeated held index is updated at each of its
    // places.
    if (mode == InventoryImportMode::Merge) {
        after = before;
        for (InventoryItem &item : after) {
            const auto found = importedPosition.constFind(item.ingredientIndex);
            if (found != importedPosition.cend())
                item = imported.at(found.value());
        }
        for (const InventoryItem &item : std::as_const(imported)) {
            if (!previousOf(item.ingredientIndex))
                after.append(item);
        }
    } else {
        // The file's order leads here, and the held items that may not be removed follow it.
        after = imported;
        for (const InventoryItem &item : before) {
            if (importedPosition.contains(item.ingredientIndex))
                continue;
            if (lotOwned(context, item.ingredientIndex) || data.heldBack.contains(item.ingredientIndex)) {
                after.append(item);
            } else {
                // The removed item goes to the ledger as a copy with quantity 0 and is left out of
                // `after`, so its stock is booked out before it disappears.
                InventoryItem gone = item;
                gone.quantity = 0.0;
                ledgered.append(gone);
            }
        }
    }

    // An import that leaves every item as it is makes no transaction: the ledger gets no empty entry.
    if (after.size() == before.size()
        && std::equal(after.cbegin(), after.cend(), before.cbegin(), &sameItem)) {
        // The context goes back as it came, marked both ok and skipped, so a caller can tell this
        // from a commit and plan() can still read the items.
        outcome.result.context = context;
        outcome.result.ok = true;
        outcome.result.skipped = true;
        outcome.result.message =
            outcome.lotQuantitiesKept.isEmpty()
                ? Text::tr("The file lists every item as the inventory holds it; nothing was changed.")
                : Text::tr("The file lists every item as the inventory holds it, and lot-tracked items keep the "
                           "quantity their lots count; nothing was changed.");
        return outcome;
    }

    // New ingredients join a working copy with quantity 0, so that an imported 500 is booked as a
    // movement from 0 to 500. The context given by the caller is not touched.
    InventoryTransactionContext working = context;
    for (const InventoryItem &item : std::as_const(imported)) {
        if (!previousOf(item.ingredientIndex)) {
            InventoryItem added = item;
            added.quantity = 0.0;
            working.items.append(added);
        }
    }
    // Made from the full list before any line is dropped; filtering `ledgered` beforehand would
    // change what the request's key is built from.
    InventoryTransactionRequest request = InventoryTransactionService::makeImportRequest(working.items, ledgered);
    // The key covers the whole file, so importing it again is still seen as a repeat.
    request.lines.removeIf([&](const InventoryTransactionLine &line) {
        // A held item whose price alone changed loses its line, while a new item with quantity 0
        // keeps one, so its arrival is still recorded.
        return line.quantityDelta == 0.0 && previousOf(line.ingredientIndex);
    });
    // On a refusal the service's result is returned as it is and `after` is not used, so the
    // fields and removals prepared above do not take effect without their ledger entry.
    outcome.result = InventoryTransactionService::apply(working, request);
    if (outcome.result.committed())
        outcome.result.context.items = after;
    return outcome;
}

// Writes one paragraph for each kind of entry that was left out or repeated, with at most `listed`
// entries in each; without any such entry the result is empty, which planQuestion() uses to leave
// the section out.
QString unmatchedReport(const InventoryImportData &data, int listed)
{
    // With a limit of 5 and 8 entries it gives five lines and "… and 3 more". The count in each
    // heading comes from the whole list, not from the part shown.
    const auto firstEntries = [listed](const QStringList &list) {
        QString text = list.mid(0, listed).join(QLatin1Char('\n'));
        if (list.size() > listed)
            text += QLatin1Char('\n') + Text::tr("… and %n more", nullptr, int(list.size()) - listed);
        return text;
    };
    QStringList paragraphs;
    if (!data.ambiguousNames.isEmpty()) {
        paragraphs.append(
            Text::tr("%n inventory entries could not be matched uniquely and were preserved for review:\n%1", nullptr,
                     static_cast<int>(data.ambiguousNames.size()))
                .arg(firstEntries(data.ambiguousNames)));
    }
    if (!data.unknownIds.isEmpty()) {
        paragraphs.append(Text::tr("%n inventory entries named an ingredient that is not in the catalog and were skipped:\n%1", nullptr,
                                   static_cast<int>(data.unknownIds.size()))
                              .arg(firstEntries(data.unknownIds)));
    }
    if (!data.unknownNames.isEmpty()) {
        paragraphs.append(
            Text::tr(
                "%n unknown name(s) were skipped:\n%1\n\nYou can add them as custom ingredients and use “Find matching "
                "QVN ingredient or reference profile” when you want to review them. Nothing was mapped automatically.",
                nullptr, static_cast<int>(data.unknownNames.size()))
                .arg(firstEntries(data.unknownNames)));
    }
    if (!data.totalsRows.isEmpty()) {
        paragraphs.append(Text::tr("%n totals row(s) were skipped; they name no ingredient:\n%1", nullptr,
                                   static_cast<int>(data.totalsRows.size()))
                              .arg(firstEntries(data.totalsRows)));
    }
    if (!data.skippedLines.isEmpty()) {
        paragraphs.append(Text::tr("%n line(s) could not be read and were skipped:\n%1", nullptr,
                                   static_cast<int>(data.skippedLines.size()))
                              .arg(firstEntries(data.skippedLines)));
    }
    if (!data.refusedAmounts.isEmpty()) {
        // Each row says its own reason (a date cell, a formula without its value, a number out of range).
        paragraphs.append(Text::tr("%n row(s) hold an amount that could not be read and were skipped (an amount "
                                   "is a number from 0 to %1, not a date or a formula without its value):\n%2",
                                   nullptr, static_cast<int>(data.refusedAmounts.size()))
                              .arg(QLocale().toString(kInventoryAmountMaximum, 'f', 0),
                                   firstEntries(data.refusedAmounts)));
    }
    if (!data.refusedUnits.isEmpty()) {
        paragraphs.append(Text::tr("%n row(s) give a unit their item is not kept in and were skipped:\n%1", nullptr,
                                   static_cast<int>(data.refusedUnits.size()))
                              .arg(firstEntries(data.refusedUnits)));
    }
    // The heading counts rows through repeatedRows, while the entries and their "more" count come
    // from repeatedNames.
    if (data.repeatedRows > 0) {
        paragraphs.append(Text::tr("%n row(s) repeat an ingredient named earlier in the file; the last row of each "
                                   "was imported:\n%1",
                                   nullptr, data.repeatedRows)
                              .arg(firstEntries(data.repeatedNames)));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace InventoryImport
