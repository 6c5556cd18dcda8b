/*
 * Turns an inventory export request into CSV text and into a formatted xlsx report. Both walk the
 * request's items in order and take each item's value from one `LotCosting::stockValues` list,
 * matched by position. The CSV is meant for re-import, so it keeps the stored unit cost and as
 * many decimals as a value needs. The report is meant for reading: it shows the cost per kilo,
 * rounds through cell formats, colours low stock and ends with a summary. Both take names and
 * catalog ids from the same helpers.
 */
#include "inventory/InventorySpreadsheets.h"

#include "core/CsvText.h"
#include "core/xlsx/XlsxWriter.h"
#include "inventory/LotCosting.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions here a `tr` whose translation context is "InventorySpreadsheets".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InventorySpreadsheets)
};

// A NaN or infinite value is written as zero, so no "nan" or "inf" reaches a cell.
QString fixed(double value, int decimals)
{
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', decimals);
}

/**
 * At least `decimals` decimals, more where the value has them: a stored amount
 * (12.345 g, 0.00235 per g) must come back equal when the file is imported.
 */
QString fixedAtLeast(double value, int decimals)
{
    const QString written = fixed(value, decimals);
    // 12.5 is written "12.50", reads back equal and stays so; 12.345 loses its third decimal at
    // two places, reads back different and goes to `formatCsvNumber`. A non-finite value must stop
    // here, because it would never equal the zero written for it.
    if (!std::isfinite(value) || written.toDouble() == value)
        return written;
    return formatCsvNumber(value);
}

// Guards each `catalog.at` below; an item with index -1 has no catalog entry.
bool inCatalog(const IngredientCatalog &catalog, int index)
{
    return index >= 0 && index < catalog.size();
}

QString itemName(const InventoryExportRequest &request, const InventoryItem &item)
{
    if (!inCatalog(request.catalog, item.ingredientIndex))
        return Text::tr("Unknown ingredient");
    const Ingredient &ingredient = request.catalog.at(item.ingredientIndex);
    // The plain catalog name stands in when the request brings no `displayName` function.
    return request.displayName ? request.displayName(ingredient) : ingredient.name;
}

// Empty for an item outside the catalog, while `itemName` gives such an item a readable label.
QString itemId(const InventoryExportRequest &request, const InventoryItem &item)
{
    return inCatalog(request.catalog, item.ingredientIndex) ? request.catalog.at(item.ingredientIndex).id.trimmed()
                                                            : QString();
}

} // namespace

namespace InventorySpreadsheets {

QString catalogIdHeader()
{
    // Named for what it is and kept last: the user's columns come first, and a re-import finds its row by it.
    return Text::tr("Catalog ID (for re-import)");
}

QString costPerUnitHeader()
{
    return Text::tr("Cost per Unit");
}

QString perKiloCostHeader(const QString &symbol)
{
    return Text::tr("Cost (%1/%2)").arg(symbol, Text::tr("kg"));
}

QString valueHeader(const QString &symbol)
{
    return Text::tr("Value (%1)").arg(symbol);
}

// Headings of columns the exports compute rather than copy from an item: the first two stand in
// the CSV, the last in the report.
QStringList derivedHeaders(const QString &symbol)
{
    return {Text::tr("Total Value"), Text::tr("Low Stock"), valueHeader(symbol)};
}

// The comparison is exact, and any other text, an empty one included, gives the euro sign.
QString currencySymbol(const QString &currencyCode)
{
    if (currencyCode == QLatin1String("USD"))
        return QStringLiteral("$");
    if (currencyCode == QLatin1String("GBP"))
        return QStringLiteral("£");
    return QStringLiteral("€");
}

QString csvText(const InventoryExportRequest &request)
{
    // The order of these eleven headings is the order of the fields built for each item below; a
    // column added or moved here must be changed there too.
    QString text = QStringList{Text::tr("Ingredient"),    Text::tr("Quantity"),          Text::tr("Unit"),
                               costPerUnitHeader(),       Text::tr("Total Value"),       Text::tr("Min Stock"),
                               Text::tr("Low Stock"),     Text::tr("Supplier"),          Text::tr("Supplier Website"),
                               Text::tr("Notes"),         catalogIdHeader()}
                       .join(QLatin1Char(','))
                   + QLatin1Char('\n');
    // Worked out once for all items, before the loop; position k belongs to item k.
    const QList<double> values = LotCosting::stockValues(request.lots, request.items);
    for (qsizetype k = 0; k < request.items.size(); ++k) {
        const InventoryItem &item = request.items.at(k);
        // Quantity, unit cost and minimum stock keep all the decimals they need to come back
        // equal. The total value is computed, so two decimals are enough.
        const QStringList fields{csvTextField(itemName(request, item), CsvQuoting::Always),
                                 fixedAtLeast(item.quantity, 2),
                                 csvTextField(item.unit, CsvQuoting::WhenNeeded),
                                 fixedAtLeast(item.costPerUnit, 4),
                                 fixed(values.at(k), 2),
                                 fixedAtLeast(item.minStock, 2),
                                 item.isLowStock() ? Text::tr("YES") : Text::tr("NO"),
                                 csvTextField(item.supplier, CsvQuoting::Always),
                                 csvTextField(item.supplierWebsite, CsvQuoting::Always),
                                 csvTextField(item.notes, CsvQuoting::Always),
                                 csvTextField(itemId(request, item), CsvQuoting::Always)};
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

// Lays the sheet out from the top: title in row 1, date in row 2, headings in row 5, items from
// row 6 on, then the summary below a blank row. The file is written by the closing `save`, whose
// status is the only outcome the caller gets.
OperationStatus writeReport(const QString &path, const InventoryExportRequest &request)
{
    const QString symbol = currencySymbol(request.currencyCode);
    XlsxWriter writer(path);
    writer.addSheet(Text::tr("Inventory"));
    using Id = XlsxWriter::FormatId;

    // One `spec` is reused for several formats; it is reset to `{}` before each further one, or
    // the bold type or colour of the format before would carry over.
    XlsxFormat spec;
    spec.bold = true;
    spec.fontSize = 18;
    const Id title = writer.addFormat(spec);
    spec = {};
    spec.fontColor = 0x5A5A5A;
    spec.fontSize = 10;
    const Id subtitle = writer.addFormat(spec);
    spec = {};
    spec.bold = true;
    spec.fontColor = 0xFFFFFF;
    spec.fillColor = 0x2D3E50;
    spec.horizontalAlign = XlsxFormat::HorizontalAlign::Center;
    spec.verticalAlign = XlsxFormat::VerticalAlign::Center;
    spec.thinBorder = true;
    const Id header = writer.addFormat(spec);
    spec = {};
    spec.bold = true;
    const Id bold = writer.addFormat(spec);

    // One set of cell formats per row style: plain, one decimal, two decimals, notes.
    struct RowStyle
    {
        Id plain, oneDecimal, twoDecimals, notes;
    };
    // Registers the four formats of one row look. With `numbersOnQuantities` false, the quantity
    // and minimum cells get no number format of their own, while money cells have two decimals in
    // every style.
    const auto rowStyle = [&writer](int fontColor, int fillColor, bool numbersOnQuantities) {
        XlsxFormat base;
        base.fontColor = fontColor;
        base.fillColor = fillColor;
        base.verticalAlign = XlsxFormat::VerticalAlign::Center;
        base.thinBorder = true;
        RowStyle style;
        style.plain = writer.addFormat(base);
        XlsxFormat one = base;
        if (numbersOnQuantities)
            one.numberFormat = QStringLiteral("#,##0.0");
        style.oneDecimal = writer.addFormat(one);
        XlsxFormat two = base;
        two.numberFormat = QStringLiteral("#,##0.00");
        style.twoDecimals = writer.addFormat(two);
        XlsxFormat notes = base;
        notes.wrapText = true;
        notes.verticalAlign = XlsxFormat::VerticalAlign::Top;
        style.notes = writer.addFormat(notes);
        return style;
    };
    const RowStyle baseStyle = rowStyle(-1, -1, true);
    const RowStyle alternateStyle = rowStyle(-1, 0xF5F7FA, true);
    const RowStyle lowStyle = rowStyle(0xA00000, 0xFFEBEE, false);

    writer.mergeText(1, 1, 1, 10, Text::tr("Inventory Report"), title);
    writer.mergeText(2, 1, 2, 10,
                     Text::tr("Generated: %1").arg(request.generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                     subtitle);
    // The cost unit is said once, in its column's header: a "per g" line above a "per kg" column
    // gave two units for one column.

    const QStringList headers{Text::tr("Ingredient"),
                              Text::tr("Qty"),
                              Text::tr("Unit"),
                              perKiloCostHeader(symbol),
                              valueHeader(symbol),
                              Text::tr("Min"),
                              Text::tr("Supplier"),
                              Text::tr("Supplier Website"),
                              Text::tr("Notes"),
                              catalogIdHeader()};
    // Sheet columns count from 1 and the list from 0, hence the `+ 1`.
    for (int column = 0; column < headers.size(); ++column)
        writer.writeText(5, column + 1, headers.at(column), header);
    writer.setRowHeight(5, 22);

    int row = 6;
    int lowCount = 0;
    double total = 0.0;
    const QList<double> values = LotCosting::stockValues(request.lots, request.items);
    for (int k = 0; k < request.items.size(); ++k) {
        const InventoryItem &item = request.items.at(k);
        const bool low = item.isLowStock();
        // Low stock wins over the striping. Otherwise even positions take the base style and odd
        // ones the alternate; a low row still counts, so the stripes after it do not shift.
        const RowStyle &style = low ? lowStyle : (k % 2 == 0 ? baseStyle : alternateStyle);
        const double value = values.at(k);
        writer.writeText(row, 1, itemName(request, item), style.plain);
        writer.writeNumber(row, 2, item.quantity, style.oneDecimal);
        writer.writeText(row, 3, item.unit, style.plain);
        // The heading says per kg, so the stored cost per gram is multiplied: 0.00235 becomes
        // 2.35. The CSV writes the stored figure instead.
        writer.writeNumber(row, 4, item.costPerUnit * 1000.0, style.twoDecimals);
        writer.writeNumber(row, 5, value, style.twoDecimals);
        writer.writeNumber(row, 6, item.minStock, style.oneDecimal);
        writer.writeText(row, 7, item.supplier, style.plain);
        writer.writeText(row, 8, item.supplierWebsite, style.plain);
        writer.writeText(row, 9, item.notes, style.notes);
        writer.writeText(row, 10, itemId(request, item), style.plain);
        writer.setRowHeight(row, 26);
        if (low)
            ++lowCount;
        // Adds the unrounded values, so the total can differ from the sum of the displayed cells:
        // two items worth 0.004 each show 0.00, but together 0.01.
        total += value;
        ++row;
    }
    // One width for each of the ten headings, in the same order; the loop's limit must follow when
    // a column is added.
    const double widths[] = {36, 12, 8, 14, 14, 10, 22, 28, 40, 28};
    for (int column = 0; column < 10; ++column)
        writer.setColumnWidth(column + 1, column + 1, widths[column]);

    // After the loop `row` is the first free row, and one more leaves a blank line. With two items
    // in rows 6 and 7, `row` is 8, the summary title stands in row 9 and its three figures in rows
    // 10 to 12.
    const int summary = row + 1;
    writer.mergeText(summary, 1, summary, 3, Text::tr("Summary"), bold);
    writer.writeText(summary + 1, 1, Text::tr("Items"));
    writer.writeNumber(summary + 1, 2, double(request.items.size()));
    writer.writeText(summary + 2, 1, Text::tr("Low stock items"));
    writer.writeNumber(summary + 2, 2, double(lowCount));
    writer.writeText(summary + 3, 1, Text::tr("Total value (%1)").arg(symbol));
    writer.writeNumber(summary + 3, 2, total, baseStyle.twoDecimals);
    return writer.save();
}

} // namespace InventorySpreadsheets
