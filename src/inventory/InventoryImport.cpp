#include "inventory/InventoryImport.h"

#include "core/CsvText.h"
#include "core/DisplayDate.h"
#include "core/NumberReader.h"
#include "core/RecipeLineType.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventorySpreadsheets.h"
#include "inventory/InventoryTableDisplay.h"
#include "prices/extraction/PackSizes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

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

// Index lines are the program's old form: a point as decimal sign, whatever the language.
bool parseCNumber(const QString &text, double *value)
{
    const NumberReading read = readNumber(text, fileNumberConvention(QLatin1Char('.')));
    if (!read.ok() || !isInventoryAmount(read.value))
        return false;
    *value = read.value;
    return true;
}

void noteRepeat(InventoryImportData &data, const QString &name)
{
    ++data.repeatedRows;
    appendOnce(data.repeatedNames, name);
}

QString noCsvRowsText()
{
    return Text::tr("No inventory rows were found. A CSV file is read as QVN's own export (a header row naming "
                    "“Ingredient” and “Quantity”, in any order, separated by commas or semicolons) or as index "
                    "lines (catalog index, quantity, unit, cost per unit, minimum, notes).");
}

QString shortLine(const QString &line)
{
    return line.size() > 80 ? line.left(77) + QStringLiteral("…") : line;
}

// One row of outside input: past these it is damage, not an inventory line.
constexpr CsvRowLimits kRowLimits{256, 64 * 1024};

/**
 * The text of an outside CSV file, UTF-16 after its byte-order mark, UTF-8 or
 * Windows-1252 (`decodeCsvText`); a failure names the encoding and the byte
 * that does not read, so nothing is stored with replacement characters.
 */
OperationStatus csvText(const QByteArray &bytes, QString *text)
{
    qsizetype bad = 0;
    const CsvTextEncoding encoding = decodeCsvText(bytes, text, &bad);
    if (encoding == CsvTextEncoding::UnreadableUtf16)
        return OperationStatus::failure(
            QStringLiteral("csv_not_text"),
            Text::tr("The CSV file starts as UTF-16 text (as Excel's “Unicode Text” writes it), but at position %1 "
                     "it holds no character: it is damaged or cut off. Save it again as “CSV UTF-8”.")
                .arg(bad));
    if (encoding != CsvTextEncoding::Unreadable)
        return OperationStatus::success();
    return OperationStatus::failure(
        QStringLiteral("csv_not_text"),
        Text::tr("The CSV file is neither UTF-8 nor Windows-1252 text: byte 0x%1 at position %2 is no character in "
                 "either. Save it again as “CSV UTF-8”.")
            .arg(QString::number(static_cast<unsigned char>(bytes.at(bad)), 16).toUpper())
            .arg(bad));
}

/** Walks the rows of `text` with the number of the physical line each starts on. */
void forEachNumberedRow(QStringView text, const std::function<void(QStringView row, int line)> &visit)
{
    int line = 1;
    qsizetype counted = 0;
    forEachCsvRow(text, [&](QStringView row, bool) {
        const qsizetype offset = row.data() - text.data();
        for (; counted < offset; ++counted) {
            const QChar c = text.at(counted);
            if (c == QLatin1Char('\n')
                || (c == QLatin1Char('\r') && (counted + 1 >= text.size() || text.at(counted + 1) != QLatin1Char('\n'))))
                ++line;
        }
        visit(row, line);
        return true;
    });
}

} // namespace

namespace {

/** How a row's unit meets the unit its ingredient's stock is kept in (`rowUnit`). */
struct RowUnit
{
    /** How many of the kept unit one of the row's unit holds (453.59237 for a row in lb kept in g). */
    double factor = 1.0;
    /** The unit the item is stored in. */
    QString unit;
    /** Why the row is refused ("row N: ingredient (unit …)"); empty when its unit fits. */
    QString refusal;
};

/**
 * The one rule for the unit of a row. The inventory keeps an ingredient's
 * stock in the base unit of its catalog unit, which its form gives (g for the
 * dry mix, ml for a liquid or a flavour): a row in another unit of the same
 * kind (kg, lb or oz for g; l for ml) is converted, its amounts and its cost
 * per unit with it. A row in a unit of the other kind (ml for a dry
 * ingredient, g for a liquid; no density turns one into the other), in a word
 * that is no unit, or, for a lot-tracked ingredient, in another unit than its
 * lots count in, is refused: a word is never stored as a unit. An empty unit
 * cell is the catalog's unit. A catalog unit that is no unit of mass or volume
 * ("unit", a word of the user's own) takes only rows in that unit.
 */
RowUnit rowUnit(const QString &written, int row, const QString &name, const Ingredient &ingredient,
                const QString &lotUnit)
{
    const QString catalogUnit = ingredient.unit.trimmed().isEmpty()
                                    ? recipeLineUnit(recipeLineTypeOfForm(ingredient.form))
                                    : ingredient.unit.trimmed();
    RowUnit read;
    double catalogFactor = 1.0;
    if (!packAmountToBaseUnit(1.0, catalogUnit, &catalogFactor, &read.unit))
        read.unit = catalogUnit;
    const QString word = written.trimmed().isEmpty() ? catalogUnit : written.trimmed();
    QString base;
    if (!packAmountToBaseUnit(1.0, word, &read.factor, &base)) {
        read.factor = 1.0;
        if (word.compare(read.unit, Qt::CaseInsensitive) == 0)
            return read;
        read.refusal = Text::tr("row %1: %2 (unit “%3” is no unit the inventory knows; its stock is kept in %4)")
                           .arg(row)
                           .arg(name, word.left(40), read.unit);
        return read;
    }
    if (base != read.unit) {
        read.refusal = Text::tr("row %1: %2 (unit “%3” does not fit: its stock is kept in %4)")
                           .arg(row)
                           .arg(name, word.left(40), read.unit);
        return read;
    }
    QString lotBase = lotUnit.trimmed();
    double lotFactor = 1.0;
    packAmountToBaseUnit(1.0, lotBase, &lotFactor, &lotBase);
    if (!written.trimmed().isEmpty() && !lotBase.isEmpty() && lotBase.compare(base, Qt::CaseInsensitive) != 0) {
        read.refusal = Text::tr("row %1: %2 (unit “%3” does not fit: its lots count in %4)")
                           .arg(row)
                           .arg(name, word.left(40), lotUnit.trimmed());
    }
    return read;
}

/**
 * Index lines of `text`, the catalog's `catalogSize` rows counted; with
 * `request` (the import of a file the user picked) each line's unit goes
 * through `rowUnit` against its ingredient, as a table row's does.
 */
OperationStatus parseIndexText(const QString &text, qsizetype catalogSize, const InventoryImportRequest *request,
                               InventoryImportData *data)
{
    InventoryImportData read;
    QSet<int> seen;
    forEachNumberedRow(text, [&](QStringView row, int number) {
        const QString line = row.trimmed().toString();
        if (line.isEmpty())
            return;
        const QString listed = Text::tr("line %1: %2").arg(number).arg(shortLine(line));
        QStringList fields;
        // Quoted fields keep their commas and line breaks: a note is one field, however it is written.
        if (!splitCsvLineWithin(line, kRowLimits, true, &fields) || fields.size() < 6) {
            read.skippedLines.append(listed);
            return;
        }
        bool indexOk = false;
        const int index = fields.at(0).toInt(&indexOk);
        InventoryItem item;
        const bool numbersOk = parseCNumber(fields.at(1), &item.quantity)
                               && parseCNumber(fields.at(3), &item.costPerUnit)
                               && parseCNumber(fields.at(4), &item.minStock);
        // A negative index would read as "not set"; one past the catalog would be
        // committed as an item of no ingredient.
        if (!indexOk || index < 0 || index >= catalogSize || !numbersOk) {
            read.skippedLines.append(listed);
            return;
        }
        item.ingredientIndex = index;
        item.unit = fields.at(2);
        if (request && index < request->catalog.size()) {
            const Ingredient &ingredient = request->catalog.at(index);
            const RowUnit unit =
                rowUnit(fields.at(2), number, request->displayName ? request->displayName(ingredient) : ingredient.name,
                        ingredient, request->lotUnits.value(index));
            if (!unit.refusal.isEmpty()) {
                read.refusedUnits.append(unit.refusal);
                if (!read.heldBack.contains(index))
                    read.heldBack.append(index);
                return;
            }
            item.unit = unit.unit;
            item.quantity *= unit.factor;
            item.costPerUnit /= unit.factor;
            item.minStock *= unit.factor;
            if (!isInventoryAmount(item.quantity) || !isInventoryAmount(item.minStock)) {
                read.skippedLines.append(listed);
                return;
            }
        }
        item.notes = fields.at(5);
        if (seen.contains(index))
            noteRepeat(read, Text::tr("index %1").arg(index));
        seen.insert(index);
        read.items.append(item);
        read.websiteIsReference.append(false);
    });
    // A refused line leaves its item alone, even when another line for it was read.
    for (int i = int(read.items.size()) - 1; i >= 0; --i) {
        if (read.heldBack.contains(read.items.at(i).ingredientIndex)) {
            read.items.removeAt(i);
            read.websiteIsReference.removeAt(i);
        }
    }
    if (read.items.isEmpty() && read.refusedUnits.isEmpty())
        return OperationStatus::failure(QStringLiteral("csv_no_lines"), noCsvRowsText());
    *data = std::move(read);
    return OperationStatus::success();
}

} // namespace

OperationStatus parseIndexCsv(const QByteArray &bytes, qsizetype catalogSize, InventoryImportData *data)
{
    QString text;
    const OperationStatus decoded = csvText(bytes, &text);
    if (!decoded.ok)
        return decoded;
    return parseIndexText(text, catalogSize, nullptr, data);
}

namespace {

enum class CostBasis { PerThousandUnits, PerUnit };

struct Columns
{
    int ingredient = -1, quantity = -1, unit = -1, cost = -1, minimum = -1, supplier = -1, website = -1,
        notes = -1, id = -1;
    CostBasis costBasis = CostBasis::PerThousandUnits;
    /** Header cells no column is read from, as "column D “Bags”". */
    QStringList unread;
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

/** The first row whose column A (any column, when `anyColumn`) names the ingredient column; -1 when none does. */
int headerRowOf(const XlsxSheet &sheet, bool anyColumn)
{
    const QStringList aliases = ingredientAliases();
    for (int row = sheet.firstRow; row >= 1 && row <= sheet.lastRow; ++row) {
        const int last = anyColumn ? sheet.lastColumn : 1;
        for (int column = anyColumn ? sheet.firstColumn : 1; column >= 1 && column <= last; ++column) {
            if (aliases.contains(normalizeImportLabel(sheet.text(row, column))))
                return row;
        }
    }
    return -1;
}

/** Headers of a cost per 1000 base units: the report's own "Cost (€/kg)" and what hand-made sheets call it. */
QStringList perKiloCostAliases()
{
    QStringList aliases{Text::tr("Cost"), QStringLiteral("Cost"), QStringLiteral("Kosten"), Text::tr("Price per kg"),
                        QStringLiteral("Price per kg"), QStringLiteral("Cost per kg"), QStringLiteral("Preis pro kg")};
    for (const QString &symbol : {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£")}) {
        aliases << InventorySpreadsheets::perKiloCostHeader(symbol) << QStringLiteral("Cost (%1/kg)").arg(symbol)
                << QStringLiteral("Kosten (%1/kg)").arg(symbol) << QStringLiteral("%1/kg").arg(symbol)
                << QStringLiteral("Price (%1/kg)").arg(symbol);
    }
    return aliases;
}

/** Columns an export writes that follow from the others: known, and not read. */
QStringList derivedAliases()
{
    QStringList aliases{QStringLiteral("Total Value"), QStringLiteral("Low Stock")};
    for (const QString &symbol : {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£")})
        aliases << InventorySpreadsheets::derivedHeaders(symbol) << QStringLiteral("Value (%1)").arg(symbol);
    return aliases;
}

QString columnLetters(int column)
{
    QString reference = XlsxReader::reference(1, column);
    reference.chop(1);
    return reference;
}

/** Each column by its header only: a column no header names is not read, whatever it holds. */
Columns findColumns(const XlsxSheet &sheet, int headerRow)
{
    QHash<QString, int> columnOfKey;
    for (int column = sheet.lastColumn; column >= sheet.firstColumn && column >= 1; --column) {
        const QString key = normalizeImportLabel(sheet.text(headerRow, column));
        if (!key.isEmpty())
            columnOfKey.insert(key, column); // backwards, so the leftmost wins
    }
    QSet<int> used;
    const auto columnOf = [&](const QStringList &aliases) {
        int found = -1;
        for (const QString &key : normalizedAll(aliases)) {
            const int column = columnOfKey.value(key, -1);
            if (column > 0 && (found < 0 || column < found))
                found = column;
        }
        if (found > 0)
            used.insert(found);
        return found;
    };
    const QString english[] = {QStringLiteral("Qty"), QStringLiteral("Quantity"), QStringLiteral("Min Stock")};
    Columns c;
    c.ingredient = columnOf({Text::tr("Ingredient"), QStringLiteral("Ingredient"), QStringLiteral("Zutat")});
    c.quantity = columnOf({Text::tr("Qty"), english[0], Text::tr("Quantity"), english[1], QStringLiteral("Menge"),
                           Text::tr("Amount"), QStringLiteral("Amount")});
    c.unit = columnOf({Text::tr("Unit"), QStringLiteral("Unit"), QStringLiteral("Einheit")});
    c.cost = columnOf({InventorySpreadsheets::costPerUnitHeader(), QStringLiteral("Cost per Unit")});
    if (c.cost > 0)
        c.costBasis = CostBasis::PerUnit;
    else
        c.cost = columnOf(perKiloCostAliases());
    c.minimum = columnOf({Text::tr("Min"), QStringLiteral("Min"), Text::tr("Min Stock"), english[2]});
    c.supplier = columnOf({Text::tr("Supplier"), QStringLiteral("Supplier"), QStringLiteral("Lieferant")});
    c.website = columnOf({Text::tr("Supplier Website"), Text::tr("Website"), QStringLiteral("Website"),
                          QStringLiteral("Supplier Website")});
    c.notes = columnOf({Text::tr("Notes"), QStringLiteral("Notes"), QStringLiteral("Notizen")});
    c.id = columnOf({InventorySpreadsheets::catalogIdHeader(), QStringLiteral("Catalog ID (for re-import)"),
                     QStringLiteral("ingredientId"), QStringLiteral("IngredientId"), QStringLiteral("ingredient_id"),
                     QStringLiteral("canonicalId"), QStringLiteral("catalogId")});
    for (const QString &derived : derivedAliases())
        columnOf({derived});
    for (int column = sheet.firstColumn; column >= 1 && column <= sheet.lastColumn; ++column) {
        const QString header = sheet.text(headerRow, column).trimmed();
        if (!header.isEmpty() && !used.contains(column))
            c.unread.append(Text::tr("column %1 “%2”").arg(columnLetters(column), header.left(40)));
    }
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

    /**
     * A spreadsheet's own totals row under the items ("Total", "Summe"): no
     * ingredient, so it is skipped and named, never offered as one to add.
     */
    QStringList totals = normalizedAll({Text::tr("Total"), QStringLiteral("Total"), QStringLiteral("Totals"),
                                        QStringLiteral("Grand total"), QStringLiteral("Subtotal"),
                                        QStringLiteral("Sum"), QStringLiteral("Gesamt"), QStringLiteral("Insgesamt"),
                                        QStringLiteral("Summe"), QStringLiteral("Zwischensumme")});

    bool matches(const QString &key) const
    {
        return exact.contains(key) || key.startsWith(totalEnglish) || key.startsWith(totalTranslated);
    }
    bool isTotals(const QString &key) const
    {
        QString bare = key;
        while (bare.endsWith(QLatin1Char(':')))
            bare.chop(1);
        return totals.contains(bare.trimmed());
    }
};

/** A date serial as the sheet shows it, in the interface language's short form; "?" past the dates a sheet shows. */
QString dateCellText(const QDateTime &shown, XlsxDateKind kind)
{
    if (!shown.isValid())
        return QStringLiteral("?");
    // The serial is the sheet's own wall clock, held as UTC: written as it stands, never moved
    // into this computer's zone, in the forms every other date on screen takes.
    const QLocale locale;
    switch (kind) {
    case XlsxDateKind::Date: return displayDate(shown.date(), locale);
    case XlsxDateKind::Time: return locale.toString(shown.time(), QLocale::ShortFormat);
    default: return locale.toString(shown, displayDateTimeFormat(locale));
    }
}

/** How a table's cells are written: a spreadsheet's own cells, or CSV text. */
struct TableOptions
{
    /**
     * The decimal sign of numbers stored as text when neither their column nor
     * the table shows one: "," for a ";"-separated file (a comma-decimal
     * language's), else ".".
     */
    QChar fallbackDecimalSign = QLatin1Char('.');
};

/**
 * The convention each amount column's text cells are read by: what the
 * column's own cells show, else what the table's amount cells show, else the
 * fallback. So "1.500" in a quantity column of whole numbers is 1,500 when the
 * cost column writes "4,50", and "1,000" is a thousand beside "3,000.0".
 */
QHash<int, NumberConvention> amountConventions(const XlsxSheet &sheet, int headerRow, const QList<int> &columns,
                                               QChar fallbackDecimalSign)
{
    QHash<int, NumberColumnEvidence> own;
    NumberColumnEvidence table;
    for (const int column : columns) {
        if (column < 1 || own.contains(column))
            continue;
        NumberColumnEvidence &evidence = own[column];
        for (int row = headerRow + 1; row <= sheet.lastRow; ++row) {
            const XlsxCell cell = sheet.cell(row, column);
            if (cell.kind == XlsxCell::Kind::Text)
                evidence.add(cell.text);
        }
        table.add(evidence);
    }
    QHash<int, NumberConvention> conventions;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const NumberColumnEvidence &evidence =
            it.value().settled() || it.value().conflicting() ? it.value() : table;
        conventions.insert(it.key(), evidence.convention(fallbackDecimalSign));
    }
    return conventions;
}

OperationStatus readTable(const XlsxSheet &sheet, int headerRow, const TableOptions &options,
                          const InventoryImportRequest &request, InventoryImportData *data)
{
    const Columns columns = findColumns(sheet, headerRow);
    if (columns.quantity < 0) {
        return OperationStatus::failure(
            QStringLiteral("quantity_column_missing"),
            Text::tr("No quantity column was found: the header row needs a column named “%1” or “%2”.")
                .arg(Text::tr("Quantity"), Text::tr("Qty")));
    }
    const InventoryImportMatcher matcher =
        InventoryImportMatcher::build(request.catalog, request.displayName, request.aliases);

    const SummaryLabels summaryLabels;
    const QHash<int, NumberConvention> conventions = amountConventions(
        sheet, headerRow, {columns.quantity, columns.cost, columns.minimum}, options.fallbackDecimalSign);
    InventoryImportData read;
    read.fromWorkbook = true;
    read.unreadColumns = columns.unread;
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
            && summaryLabels.isTotals(normalizeImportLabel(name))) {
            read.totalsRows.append(Text::tr("row %1: %2").arg(row).arg(name));
            continue;
        }
        if (matched.status == InventoryImportMatchStatus::UnknownName
            || matched.status == InventoryImportMatchStatus::EmptyName || !inCatalog(request.catalog, matched.index)) {
            appendOnce(read.unknownNames, name);
            continue;
        }
        const Ingredient &ingredient = request.catalog.at(matched.index);
        const RowUnit unit = rowUnit(columns.unit > 0 ? sheet.text(row, columns.unit) : QString(), row, name,
                                     ingredient, request.lotUnits.value(matched.index));
        if (!unit.refusal.isEmpty()) {
            read.refusedUnits.append(unit.refusal);
            if (!read.heldBack.contains(matched.index))
                read.heldBack.append(matched.index);
            continue;
        }
        InventoryItem item;
        item.ingredientIndex = matched.index;
        item.ingredientId = ingredient.id;
        item.unit = unit.unit;
        // Quantities and minimums in the row's unit; a cost per kg is per kg whatever that unit is.
        const double perBase = unit.factor;
        // An empty amount cell reads as 0; anything else must be a number the
        // inventory can hold, or the row is left out, listed and its item left as it is.
        QString refusal;
        const auto amount = [&](int column, const char *label, double multiplier, double divisor) {
            const XlsxCell cell = column < 1 ? XlsxCell() : sheet.cell(row, column);
            if (cell.kind == XlsxCell::Kind::Empty)
                return 0.0;
            double value = 0.0;
            NumberReading text;
            if (cell.kind == XlsxCell::Kind::Text)
                text = readNumber(cell.text, conventions.value(column));
            // A number the sheet shows as a date or a time is a date serial, not
            // the amount the user typed ("1.5" in a German sheet becomes 1 May).
            const XlsxDateKind dateKind =
                cell.kind == XlsxCell::Kind::Number ? sheet.dateKind(row, column) : XlsxDateKind::None;
            const bool readable = cell.kind == XlsxCell::Kind::Number
                                      ? dateKind == XlsxDateKind::None && (value = cell.number, true)
                                      : text.ok() && (value = text.value, true);
            value = value * multiplier / divisor;
            if (readable && isInventoryAmount(value))
                return value;
            if (!refusal.isEmpty())
                return 0.0;
            if (dateKind != XlsxDateKind::None)
                refusal = Text::tr("row %1: %2 (%3: the cell is formatted as a date or time and shows %4, stored as %5)")
                              .arg(row)
                              .arg(name, Text::tr(label), dateCellText(sheet.dateTimeOfSerial(cell.number), dateKind),
                                   cell.text);
            else if (text.status == NumberReading::Status::Ambiguous)
                refusal = Text::tr("row %1: %2 (%3: “%4” reads as %5 or as %6)")
                              .arg(row)
                              .arg(name, Text::tr(label), cell.text.left(40), formatCsvNumber(text.decimalReading),
                                   formatCsvNumber(text.groupedReading));
            else if (cell.kind == XlsxCell::Kind::Formula)
                refusal = Text::tr("row %1: %2 (%3: formula “%4” without a stored value)")
                              .arg(row)
                              .arg(name, Text::tr(label), cell.text.left(40));
            else
                refusal = Text::tr("row %1: %2 (%3: “%4”)").arg(row).arg(name, Text::tr(label), cell.text.left(40));
            return 0.0;
        };
        item.quantity = amount(columns.quantity, QT_TRANSLATE_NOOP("InventoryImport", "quantity"), perBase, 1.0);
        item.costPerUnit = amount(columns.cost, QT_TRANSLATE_NOOP("InventoryImport", "cost"), 1.0,
                                  columns.costBasis == CostBasis::PerUnit ? perBase : 1000.0);
        item.minStock = amount(columns.minimum, QT_TRANSLATE_NOOP("InventoryImport", "minimum"), perBase, 1.0);
        if (!refusal.isEmpty()) {
            read.refusedAmounts.append(refusal);
            if (!read.heldBack.contains(matched.index))
                read.heldBack.append(matched.index);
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
    // A refused row leaves its item alone, even when a later row for it was read.
    for (int i = int(read.items.size()) - 1; i >= 0; --i) {
        if (read.heldBack.contains(read.items.at(i).ingredientIndex)) {
            read.items.removeAt(i);
            read.websiteIsReference.removeAt(i);
        }
    }
    *data = std::move(read);
    return OperationStatus::success();
}

/** A table's header row as found in a CSV text. */
struct CsvHeader
{
    /** The physical line it starts on; -1 when no row names the ingredient column. */
    int line = -1;
    QChar separator = QLatin1Char(',');
};

/**
 * Excel's first line "sep=;" (or "sep=," or a tab): the separator it names, and
 * the line is no row of the table.
 */
std::optional<QChar> namedSeparator(QStringView firstRow)
{
    if (firstRow.size() < 5 || firstRow.left(4).compare(QLatin1String("sep="), Qt::CaseInsensitive) != 0
        || !firstRow.mid(5).trimmed().isEmpty())
        return std::nullopt;
    return firstRow.at(4);
}

/**
 * The first row, below any title rows, in which a field names the ingredient
 * column, as a workbook's header is found: split at the named separator, else
 * at whichever of ",", ";" and tab gives most fields among those that find it.
 */
CsvHeader findCsvHeader(QStringView text, std::optional<QChar> named, int firstLine)
{
    const QStringList aliases = ingredientAliases();
    CsvHeader header;
    const QList<QChar> candidates = named ? QList<QChar>{*named}
                                          : QList<QChar>{QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    forEachNumberedRow(text, [&](QStringView row, int line) {
        if (header.line > 0 || line < firstLine || row.trimmed().isEmpty())
            return;
        qsizetype most = 0;
        for (const QChar separator : candidates) {
            QStringList fields;
            if (!splitCsvLineWithin(row, kRowLimits, false, &fields, separator))
                continue;
            const bool names = std::any_of(fields.cbegin(), fields.cend(), [&](const QString &field) {
                return aliases.contains(normalizeImportLabel(field));
            });
            if (names && fields.size() > most) {
                most = fields.size();
                header.line = line;
                header.separator = separator;
            }
        }
    });
    return header;
}

/**
 * A text cell of an export: the apostrophe that kept a spreadsheet from
 * evaluating "=…", "+…", "-…" or "@…" is the export's, not the user's text.
 */
QString exportedText(const QString &field)
{
    if (field.size() >= 2 && field.at(0) == QLatin1Char('\'')
        && QStringLiteral("=+-@\t\r").contains(field.at(1)))
        return field.mid(1);
    return field;
}

} // namespace

OperationStatus parseCsv(const QByteArray &bytes, const InventoryImportRequest &request, InventoryImportData *data)
{
    QString text;
    const OperationStatus decoded = csvText(bytes, &text);
    if (!decoded.ok)
        return decoded;
    std::optional<QChar> named;
    forEachCsvRow(text, [&named](QStringView row, bool) {
        named = namedSeparator(row);
        return false;
    });
    const CsvHeader header = findCsvHeader(text, named, named ? 2 : 1);
    if (header.line < 0)
        return parseIndexText(text, request.catalog.size(), &request, data);

    XlsxSheet sheet;
    sheet.firstRow = sheet.firstColumn = 1;
    QStringList refusedRows;
    forEachNumberedRow(text, [&](QStringView row, int line) {
        // Title rows above the header (a report's, as a spreadsheet saved it) are no part of the table.
        if (line < header.line || row.trimmed().isEmpty())
            return;
        QStringList fields;
        if (!splitCsvLineWithin(row, kRowLimits, false, &fields, header.separator)) {
            refusedRows.append(Text::tr("line %1: %2").arg(line).arg(shortLine(row.toString())));
            return;
        }
        // Rows are numbered by the line they start on, as the user finds them in an editor.
        for (int column = 0; column < fields.size(); ++column) {
            if (fields.at(column).trimmed().isEmpty())
                continue;
            XlsxCell cell;
            cell.kind = XlsxCell::Kind::Text;
            cell.text = exportedText(fields.at(column));
            sheet.cells.insert(XlsxSheet::key(line, column + 1), cell);
            sheet.lastColumn = qMax(sheet.lastColumn, column + 1);
        }
        sheet.lastRow = line;
    });
    TableOptions options;
    options.fallbackDecimalSign = header.separator == QLatin1Char(';') ? QLatin1Char(',') : QLatin1Char('.');
    // Read aside: a table that gives no rows is refused, and a refusal leaves `data` as it was.
    InventoryImportData table;
    const OperationStatus read = readTable(sheet, header.line, options, request, &table);
    if (!read.ok)
        return read;
    if (table.items.isEmpty() && table.refusedAmounts.isEmpty() && table.refusedUnits.isEmpty()
        && table.unknownNames.isEmpty()
        && table.unknownIds.isEmpty() && table.ambiguousNames.isEmpty())
        return OperationStatus::failure(QStringLiteral("csv_no_lines"), noCsvRowsText());
    table.skippedLines = refusedRows + table.skippedLines;
    *data = std::move(table);
    return read;
}

OperationStatus readCsv(const QString &path, const InventoryImportRequest &request, InventoryImportData *data)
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
    return parseCsv(bytes, request, data);
}

QHash<int, QString> lotUnitsOf(const InventoryLotStore &store)
{
    QHash<int, QString> units;
    for (const InventoryItemLotState &state : store.itemStates) {
        if (state.mode == LotTrackingMode::AggregateOnly || units.contains(state.ingredientIndex))
            continue;
        for (const InventoryLot *lot : store.lotsForIngredient(state.ingredientIndex, false)) {
            if (!lot->unit.trimmed().isEmpty()) {
                units.insert(state.ingredientIndex, lot->unit.trimmed());
                break;
            }
        }
    }
    return units;
}

OperationStatus readWorkbook(const XlsxReader &reader, const InventoryImportRequest &request, InventoryImportData *data)
{
    if (reader.sheetCount() == 0)
        return OperationStatus::failure(QStringLiteral("unsupported_file"), Text::tr("Unsupported file type."));
    int sheetIndex = reader.sheetIndex(Text::tr("Inventory"));
    if (sheetIndex < 0)
        sheetIndex = reader.sheetIndex(QStringLiteral("Inventory"));
    if (sheetIndex < 0)
        sheetIndex = reader.activeSheet();
    int headerRow = reader.sheet(sheetIndex).isWorksheet ? headerRowOf(reader.sheet(sheetIndex), false) : -1;
    for (int i = 0; headerRow < 0 && i < reader.sheetCount(); ++i) {
        if (!reader.sheet(i).isWorksheet)
            continue;
        headerRow = headerRowOf(reader.sheet(i), false);
        if (headerRow >= 0)
            sheetIndex = i;
    }
    if (headerRow < 0) {
        return OperationStatus::failure(
            QStringLiteral("header_not_found"),
            Text::tr("Could not find header row. Expected column A = '%1'.").arg(Text::tr("Ingredient")));
    }
    return readTable(reader.sheet(sheetIndex), headerRow, TableOptions{}, request, data);
}

} // namespace InventoryImport
