#include "inventory/InventoryImport.h"

#include "core/XlsxReader.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventorySpreadsheets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InventoryImport)
};

bool inCatalog(const IngredientCatalog &catalog, int index)
{
    return index >= 0 && index < catalog.size();
}

void appendOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

} // namespace

namespace InventoryImport {

namespace {

// An amount the inventory can hold: a NaN, an infinity, a negative stock or
// 1e308 g is damage or a typing slip, never something to store or round to 0.
bool amountInRange(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= kInventoryAmountMaximum;
}

bool parseCNumber(const QString &text, double *value)
{
    bool ok = false;
    const double parsed = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !amountInRange(parsed))
        return false;
    *value = parsed;
    return true;
}

void noteRepeat(InventoryImportData &data, const QString &name)
{
    ++data.repeatedRows;
    appendOnce(data.repeatedNames, name);
}

QString shortLine(const QString &line)
{
    return line.size() > 80 ? line.left(77) + QStringLiteral("…") : line;
}

} // namespace

OperationStatus parseIndexCsv(const QByteArray &bytes, InventoryImportData *data)
{
    InventoryImportData read;
    QSet<int> seen;
    const QString text = QString::fromUtf8(bytes);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (int number = 0; number < lines.size(); ++number) {
        const QString line = lines.at(number).trimmed();
        if (line.isEmpty())
            continue;
        const QString listed = Text::tr("line %1: %2").arg(number + 1).arg(shortLine(line));
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 6) {
            read.skippedLines.append(listed);
            continue;
        }
        bool indexOk = false;
        const int index = fields.at(0).trimmed().toInt(&indexOk);
        InventoryItem item;
        const bool numbersOk = parseCNumber(fields.at(1), &item.quantity)
                               && parseCNumber(fields.at(3), &item.costPerUnit)
                               && parseCNumber(fields.at(4), &item.minStock);
        // A negative index names no catalog row: it would read as "not set".
        if (!indexOk || index < 0 || !numbersOk) {
            read.skippedLines.append(listed);
            continue;
        }
        item.ingredientIndex = index;
        item.unit = fields.at(2);
        item.notes = fields.at(5);
        if (seen.contains(index))
            noteRepeat(read, Text::tr("index %1").arg(index));
        seen.insert(index);
        read.items.append(item);
        read.websiteIsReference.append(false);
    }
    if (read.items.isEmpty()) {
        return OperationStatus::failure(QStringLiteral("csv_no_lines"),
                                        Text::tr("No index-format inventory lines were found."));
    }
    *data = std::move(read);
    return OperationStatus::success();
}

OperationStatus readIndexCsv(const QString &path, InventoryImportData *data)
{
    const QFileInfo info(path);
    if (info.size() > kMaxCsvBytes) {
        return OperationStatus::failure(
            QStringLiteral("csv_too_large"),
            Text::tr("The CSV file is too large to import (more than %1 MiB).").arg(kMaxCsvBytes / (1024 * 1024)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OperationStatus::failure(QStringLiteral("csv_open_failed"), Text::tr("Could not open the CSV file."));
    const QByteArray bytes = file.read(kMaxCsvBytes + 1);
    if (bytes.size() > kMaxCsvBytes) {
        return OperationStatus::failure(
            QStringLiteral("csv_too_large"),
            Text::tr("The CSV file is too large to import (more than %1 MiB).").arg(kMaxCsvBytes / (1024 * 1024)));
    }
    return parseIndexCsv(bytes, data);
}

namespace {

struct Columns
{
    int ingredient = 1, quantity = 2, unit = -1, cost = 4, minimum = 6, supplier = -1, website = -1, notes = -1,
        id = -1;
};

QStringList normalizedAll(const QStringList &labels)
{
    QStringList out;
    for (const QString &label : labels)
        out.append(normalizeImportLabel(label));
    return out;
}

QStringList ingredientAliases()
{
    return normalizedAll({Text::tr("Ingredient"), QStringLiteral("Ingredient"), QStringLiteral("Zutat")});
}

int headerRowOf(const XlsxSheet &sheet)
{
    const QStringList aliases = ingredientAliases();
    for (int row = sheet.firstRow; row >= 1 && row <= sheet.lastRow; ++row) {
        if (aliases.contains(normalizeImportLabel(sheet.text(row, 1))))
            return row;
    }
    return -1;
}

int columnOf(const XlsxSheet &sheet, int headerRow, const QStringList &aliases, int fallback)
{
    const QStringList keys = normalizedAll(aliases);
    for (int column = sheet.firstColumn; column >= 1 && column <= sheet.lastColumn; ++column) {
        if (keys.contains(normalizeImportLabel(sheet.text(headerRow, column))))
            return column;
    }
    return fallback;
}

Columns findColumns(const XlsxSheet &sheet, int headerRow)
{
    Columns c;
    const QString english[] = {QStringLiteral("Qty"), QStringLiteral("Quantity"), QStringLiteral("Min Stock")};
    c.ingredient =
        columnOf(sheet, headerRow, {Text::tr("Ingredient"), QStringLiteral("Ingredient"), QStringLiteral("Zutat")}, 1);
    c.quantity = columnOf(sheet, headerRow,
                          {Text::tr("Qty"), english[0], Text::tr("Quantity"), english[1], QStringLiteral("Menge")}, 2);
    c.unit = columnOf(sheet, headerRow, {Text::tr("Unit"), QStringLiteral("Unit"), QStringLiteral("Einheit")}, -1);
    c.cost = columnOf(sheet, headerRow, {Text::tr("Cost"), QStringLiteral("Cost"), QStringLiteral("Kosten")}, 4);
    c.minimum =
        columnOf(sheet, headerRow, {Text::tr("Min"), QStringLiteral("Min"), Text::tr("Min Stock"), english[2]}, 6);
    c.supplier =
        columnOf(sheet, headerRow, {Text::tr("Supplier"), QStringLiteral("Supplier"), QStringLiteral("Lieferant")}, -1);
    c.website = columnOf(sheet, headerRow,
                         {Text::tr("Supplier Website"), Text::tr("Website"), QStringLiteral("Website"),
                          QStringLiteral("Supplier Website")},
                         -1);
    c.notes = columnOf(sheet, headerRow, {Text::tr("Notes"), QStringLiteral("Notes"), QStringLiteral("Notizen")}, -1);
    c.id = columnOf(sheet, headerRow,
                    {InventorySpreadsheets::catalogIdHeader(), QStringLiteral("Catalog ID (for re-import)"),
                     QStringLiteral("ingredientId"), QStringLiteral("IngredientId"), QStringLiteral("ingredient_id"),
                     QStringLiteral("canonicalId"), QStringLiteral("catalogId")},
                    -1);
    // A cost or minimum taken by position that another column's header claims
    // (the notes in column 6 of a sheet without a minimum, say) holds no amount:
    // it is left unread rather than refused as an unreadable number on every row.
    const QList<int> named{c.ingredient, c.quantity, c.unit, c.supplier, c.website, c.notes, c.id};
    if (named.contains(c.cost))
        c.cost = -1;
    if (named.contains(c.minimum) || c.minimum == c.cost)
        c.minimum = -1;
    return c;
}

/** The report's summary labels, normalized once per import. */
struct SummaryLabels
{
    QStringList exact =
        normalizedAll({Text::tr("Summary"), QStringLiteral("summary"), Text::tr("Items"), QStringLiteral("items"),
                       QStringLiteral("Low stock items"), Text::tr("Low stock items")});
    QString totalEnglish = normalizeImportLabel(QStringLiteral("Total value"));
    QString totalTranslated = normalizeImportLabel(Text::tr("Total value"));

    bool matches(const QString &key) const
    {
        return exact.contains(key) || key.startsWith(totalEnglish) || key.startsWith(totalTranslated);
    }
};

} // namespace

OperationStatus readWorkbook(const XlsxReader &reader, const InventoryImportRequest &request, InventoryImportData *data)
{
    if (reader.sheetCount() == 0)
        return OperationStatus::failure(QStringLiteral("unsupported_file"), Text::tr("Unsupported file type."));
    int sheetIndex = reader.sheetIndex(Text::tr("Inventory"));
    if (sheetIndex < 0)
        sheetIndex = reader.sheetIndex(QStringLiteral("Inventory"));
    if (sheetIndex < 0)
        sheetIndex = reader.activeSheet();
    int headerRow = reader.sheet(sheetIndex).isWorksheet ? headerRowOf(reader.sheet(sheetIndex)) : -1;
    for (int i = 0; headerRow < 0 && i < reader.sheetCount(); ++i) {
        if (!reader.sheet(i).isWorksheet)
            continue;
        headerRow = headerRowOf(reader.sheet(i));
        if (headerRow >= 0)
            sheetIndex = i;
    }
    if (headerRow < 0) {
        return OperationStatus::failure(
            QStringLiteral("header_not_found"),
            Text::tr("Could not find header row. Expected column A = '%1'.").arg(Text::tr("Ingredient")));
    }
    const XlsxSheet &sheet = reader.sheet(sheetIndex);
    const Columns columns = findColumns(sheet, headerRow);
    const InventoryImportMatcher matcher =
        InventoryImportMatcher::build(request.catalog, request.displayName, request.aliases);

    const SummaryLabels summaryLabels;
    InventoryImportData read;
    read.fromWorkbook = true;
    QHash<int, int> positionOfIndex;
    for (int row = headerRow + 1; row <= sheet.lastRow; ++row) {
        const QString name = sheet.text(row, columns.ingredient).trimmed();
        if (name.isEmpty() || summaryLabels.matches(normalizeImportLabel(name)))
            continue;
        const QString id = columns.id > 0 ? sheet.text(row, columns.id).trimmed() : QString();
        const InventoryImportMatchResult matched = matcher.match(id, name);
        if (matched.status == InventoryImportMatchStatus::UnknownId) {
            appendOnce(read.unknownIds, name);
            continue;
        }
        if (matched.status == InventoryImportMatchStatus::AmbiguousName) {
            appendOnce(read.ambiguousNames, name);
            continue;
        }
        if (matched.status == InventoryImportMatchStatus::UnknownName
            || matched.status == InventoryImportMatchStatus::EmptyName || !inCatalog(request.catalog, matched.index)) {
            appendOnce(read.unknownNames, name);
            continue;
        }
        const Ingredient &ingredient = request.catalog.at(matched.index);
        InventoryItem item;
        item.ingredientIndex = matched.index;
        item.ingredientId = ingredient.id;
        item.unit = ingredient.unit;
        if (columns.unit > 0 && !sheet.text(row, columns.unit).trimmed().isEmpty())
            item.unit = sheet.text(row, columns.unit).trimmed();
        // An empty amount cell reads as 0; anything else must be a number the
        // inventory can hold, or the row is left out and listed.
        QString refusal;
        const auto amount = [&](int column, const char *label, double scale) {
            if (column < 1 || sheet.cell(row, column).kind == XlsxCell::Kind::Empty)
                return 0.0;
            bool readable = false;
            const double value = sheet.number(row, column, &readable) / scale;
            if (readable && amountInRange(value))
                return value;
            if (refusal.isEmpty())
                refusal = Text::tr("row %1: %2 (%3: “%4”)")
                              .arg(row)
                              .arg(name, Text::tr(label), sheet.text(row, column).left(40));
            return 0.0;
        };
        item.quantity = amount(columns.quantity, QT_TRANSLATE_NOOP("InventoryImport", "quantity"), 1.0);
        item.costPerUnit = amount(columns.cost, QT_TRANSLATE_NOOP("InventoryImport", "cost"), 1000.0);
        item.minStock = amount(columns.minimum, QT_TRANSLATE_NOOP("InventoryImport", "minimum"), 1.0);
        if (!refusal.isEmpty()) {
            read.refusedAmounts.append(refusal);
            continue;
        }
        if (columns.supplier > 0)
            item.supplier = sheet.text(row, columns.supplier).trimmed();
        if (columns.notes > 0)
            item.notes = sheet.text(row, columns.notes);
        const QString website = columns.website > 0 ? sheet.text(row, columns.website).trimmed() : QString();
        const ReferenceImportMatch reference =
            matchImportedReference(website, matched.index, ingredient, request.catalog, request.language);
        const bool isReference = isReferenceImportCandidateStatus(reference.status);
        if (!isReference)
            item.supplierWebsite = website;
        read.referenceMatches.append(reference);
        const auto existing = positionOfIndex.constFind(matched.index);
        if (existing != positionOfIndex.cend()) {
            noteRepeat(read, name);
            read.items[existing.value()] = item;
            read.websiteIsReference[existing.value()] = isReference;
        } else {
            positionOfIndex.insert(matched.index, int(read.items.size()));
            read.items.append(item);
            read.websiteIsReference.append(isReference);
        }
    }
    *data = std::move(read);
    return OperationStatus::success();
}

namespace {

/** One item per ingredient, the later line's values at the first line's place. */
struct Deduplicated
{
    QList<InventoryItem> items;
    QList<bool> keepWebsite;
};

Deduplicated deduplicated(const InventoryImportData &data)
{
    Deduplicated out;
    QHash<int, int> position;
    for (int i = 0; i < data.items.size(); ++i) {
        InventoryItem item = data.items.at(i);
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
    return context.lotStore.trackingMode(ingredientIndex) != LotTrackingMode::AggregateOnly;
}

} // namespace

Plan plan(const InventoryTransactionContext &context, const InventoryImportData &data)
{
    Plan counted;
    const QHash<int, int> held = positionsOf(context.items);
    QSet<int> listed;
    for (const InventoryItem &item : data.items) {
        if (listed.contains(item.ingredientIndex))
            continue;
        listed.insert(item.ingredientIndex);
        if (held.contains(item.ingredientIndex))
            ++counted.updated;
        else
            ++counted.added;
    }
    QSet<int> removed;
    for (const InventoryItem &item : context.items) {
        if (!listed.contains(item.ingredientIndex) && !lotOwned(context, item.ingredientIndex))
            removed.insert(item.ingredientIndex);
    }
    counted.removedByReplace = int(removed.size());
    return counted;
}

QString planQuestion(const Plan &plan)
{
    QStringList lines{
        Text::tr("Merge adds and updates items; every other item stays as it is."),
        Text::tr("New items: %1").arg(plan.added),
        Text::tr("Updated items: %1").arg(plan.updated),
        QString(),
    };
    if (plan.removedByReplace > 0)
        lines.append(Text::tr("Replace also removes the %n item(s) the file does not list, after saving a copy of "
                              "the inventory.",
                              nullptr, plan.removedByReplace));
    else
        lines.append(Text::tr("Replace would remove nothing: the file lists every item."));
    return lines.join(QLatin1Char('\n'));
}

Outcome apply(const InventoryTransactionContext &context, const InventoryImportData &data,
              const IngredientCatalog &catalog, const std::function<QString(const Ingredient &)> &displayName,
              InventoryImportMode mode)
{
    Outcome outcome;
    const QList<InventoryItem> &before = context.items;
    const QHash<int, int> beforePosition = positionsOf(before);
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
        if (lotOwned(context, item.ingredientIndex)) {
            item.quantity = previous ? previous->quantity : 0.0;
            const QString name = inCatalog(catalog, item.ingredientIndex)
                                     ? (displayName ? displayName(catalog.at(item.ingredientIndex))
                                                    : catalog.at(item.ingredientIndex).name)
                                     : QString::number(item.ingredientIndex);
            outcome.lotQuantitiesKept.append(name);
        }
        if (inCatalog(catalog, item.ingredientIndex) && item.ingredientId.isEmpty())
            item.ingredientId = catalog.at(item.ingredientIndex).id;
        if (!keepOldFields || !previous)
            continue;
        if (item.unit.trimmed().isEmpty())
            item.unit = previous->unit;
        if (item.costPerUnit <= 0.0 && previous->costPerUnit > 0.0)
            item.costPerUnit = previous->costPerUnit;
        if (item.minStock <= 0.0 && previous->minStock > 0.0)
            item.minStock = previous->minStock;
        if (item.supplier.isEmpty())
            item.supplier = previous->supplier;
        if (item.supplierWebsite.isEmpty() || read.keepWebsite.at(i))
            item.supplierWebsite = previous->supplierWebsite;
        if (item.notes.isEmpty())
            item.notes = previous->notes;
    }

    const QHash<int, int> importedPosition = positionsOf(imported);
    QList<InventoryItem> after;
    // The ledger's lines: every imported item, and in a replace every removed
    // item going to 0, so the history shows where each one went.
    QList<InventoryItem> ledgered = imported;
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
        after = imported;
        for (const InventoryItem &item : before) {
            if (importedPosition.contains(item.ingredientIndex))
                continue;
            if (lotOwned(context, item.ingredientIndex)) {
                after.append(item);
            } else {
                InventoryItem gone = item;
                gone.quantity = 0.0;
                ledgered.append(gone);
            }
        }
    }

    InventoryTransactionContext working = context;
    for (const InventoryItem &item : std::as_const(imported)) {
        if (!previousOf(item.ingredientIndex)) {
            InventoryItem added = item;
            added.quantity = 0.0;
            working.items.append(added);
        }
    }
    const InventoryTransactionRequest request = InventoryTransactionService::makeImportRequest(working.items, ledgered);
    outcome.result = InventoryTransactionService::apply(working, request);
    if (outcome.result.committed())
        outcome.result.context.items = after;
    return outcome;
}

QString unmatchedReport(const InventoryImportData &data)
{
    const auto firstEntries = [](const QStringList &list) { return list.mid(0, 12).join(QLatin1Char('\n')); };
    QStringList paragraphs;
    if (!data.ambiguousNames.isEmpty()) {
        paragraphs.append(
            Text::tr("%n inventory entries could not be matched uniquely and were preserved for review:\n%1", nullptr,
                     static_cast<int>(data.ambiguousNames.size()))
                .arg(firstEntries(data.ambiguousNames)));
    }
    if (!data.unknownIds.isEmpty()) {
        paragraphs.append(Text::tr("%n inventory entries had an unknown ingredientId and were skipped:\n%1", nullptr,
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
    if (!data.skippedLines.isEmpty()) {
        paragraphs.append(Text::tr("%n line(s) could not be read and were skipped:\n%1", nullptr,
                                   static_cast<int>(data.skippedLines.size()))
                              .arg(firstEntries(data.skippedLines)));
    }
    if (!data.refusedAmounts.isEmpty()) {
        paragraphs.append(Text::tr("%n row(s) hold an amount that is not a number from 0 to %1 and were skipped:\n%2",
                                   nullptr, static_cast<int>(data.refusedAmounts.size()))
                              .arg(QLocale().toString(kInventoryAmountMaximum, 'f', 0),
                                   firstEntries(data.refusedAmounts)));
    }
    if (data.repeatedRows > 0) {
        paragraphs.append(Text::tr("%n row(s) repeat an ingredient named earlier in the file; the last row of each "
                                   "was imported:\n%1",
                                   nullptr, data.repeatedRows)
                              .arg(firstEntries(data.repeatedNames)));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace InventoryImport
