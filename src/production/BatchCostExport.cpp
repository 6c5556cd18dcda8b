/*
 * Turns the batch history in a request into two exports: CSV text as UTF-8 bytes, handed back to
 * the caller, and an Excel workbook written to a given path. Both walk the history from its last
 * entry to its first and write eleven fixed columns followed by the egg-system columns. They share
 * the helpers for the date, recipe label, finished cost and egg values, so one batch reads alike
 * in both, apart from number formatting and the weight column. The request is only read and
 * nothing is kept between calls.
 */
#include "production/BatchCostExport.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "core/CsvText.h"
#include "core/xlsx/XlsxWriter.h"
#include "production/BatchPlanning.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionLogExport.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QDateTime>

#include <iterator>

namespace {

// Free functions have no `tr()` of their own; this struct lends them one under the context
// "BatchCostExport". Renaming that context detaches the titles from their existing translations.
struct CostExportText
{
    Q_DECLARE_TR_FUNCTIONS(BatchCostExport)
};

// The egg columns of one batch, built from its batch record plus the first production record with
// the same batch id. The pointer stays null when none matches, and the summary is then built
// without a record.
QList<EggSystemColumn> eggColumns(const BatchRecord &batch, const BatchCostExportRequest &request)
{
    // The batch's production record, as the production log's export reads it: without it the two
    // files told one batch's egg source, data source and policy apart ("Stored" / "Frozen snapshot").
    const ProductionRecord *record = nullptr;
    for (const ProductionRecord &candidate : request.production) {
        // A batch without an id must not match: two empty ids compare equal, so it would otherwise
        // pick up the first record that also lacks one.
        if (!batch.batchId.isEmpty() && candidate.batchId == batch.batchId) {
            record = &candidate;
            break;
        }
    }
    const EggPreparationSummary summary = RecipeMath::batchEggSummary(batch, record, nullptr, request.settings,
                                                                      request.inventoryRows, request.catalog);
    return EggSystemTexts::eggSystemColumns(summary, false);
}

QString localeNumber(const QLocale &locale, double value)
{
    // Quoted because a locale may write the decimal separator as a comma: 1.5 in a German locale
    // is "1,50", which unquoted would split into two CSV fields.
    return csvQuoteField(locale.toString(value, 'f', 2));
}

// A cost cell: the amount, or the plan's word for a batch with an unpriced line, whose amount is only
// the priced part.
QString costCell(const QLocale &locale, const BatchRecord &batch, double amount)
{
    return batch.costComplete ? localeNumber(locale, amount) : csvQuoteField(BatchPlanning::incompleteCostText());
}

QString recipeLabel(const BatchRecord &batch)
{
    return QStringLiteral("%1 (v%2)").arg(batch.recipeName).arg(batch.recipeVersion);
}

// The words of the production log's export, so both files mark an estimate alike.
QString finishedBasis(const BatchFinishedCost &outcome)
{
    return finishedBasisText(outcome.weighed ? FinishedBasis::Weighed : FinishedBasis::EstimatedAtCommit);
}

// The column titles in today's language, as the production log's export and the egg columns beside
// them are written: a German file read "Batch Weight (kg)" beside "Eiquelle".
QStringList csvTitles()
{
    // The order is a contract with the field list in `batchHistoryCsv`, which pairs with these
    // titles by position only. A column added or moved here needs the same change there.
    return {CostExportText::tr("Batch ID"),          CostExportText::tr("Date"),
            CostExportText::tr("Recipe"),            CostExportText::tr("Lot"),
            CostExportText::tr("Note"),              CostExportText::tr("Batch Weight (kg)"),
            CostExportText::tr("Finished (kg)"),     CostExportText::tr("Finished basis"),
            CostExportText::tr("Cost per kg"),       CostExportText::tr("Total Cost"),
            CostExportText::tr("Operator")};
}

} // namespace

QString batchExportDate(const BatchRecord &batch)
{
    // An empty or unparsable timestamp gives an empty cell, and the row is still written.
    if (batch.timestampUtc.isEmpty())
        return QString();
    // A stamp ending in Z is read as UTC and then shown in the machine's local time, so the day
    // can shift: 23:30Z reads 00:30 of the next day at UTC+1.
    const QDateTime stamp = QDateTime::fromString(batch.timestampUtc, Qt::ISODate);
    return stamp.isValid() ? stamp.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QByteArray batchHistoryCsv(const BatchCostExportRequest &request)
{
    // Built once before the loop and looked up for each batch, so the production list is not
    // scanned again for the finished weight of every row.
    const QHash<QString, double> weighed = weighedFinishedKgByBatch(request.production);
    QStringList headers;
    for (const QString &title : csvTitles() + EggSystemTexts::eggSystemExportHeaders())
        headers << csvQuoteField(title);
    QString csv = headers.join(QLatin1Char(','));
    csv += QLatin1Char('\n');
    // Reverse iteration puts the batch appended last on top: a history of A, B, C is written C, B,
    // A.
    for (auto it = request.history.crbegin(); it != request.history.crend(); ++it) {
        const BatchRecord &batch = *it;
        const BatchFinishedCost outcome = batchFinishedCost(batch, weighed);
        const QStringList fields{csvTextField(batch.batchId, CsvQuoting::WhenNeeded),
                                 csvQuoteField(batchExportDate(batch)),
                                 csvTextField(recipeLabel(batch), CsvQuoting::Always),
                                 csvTextField(batch.lotId, CsvQuoting::WhenNeeded),
                                 csvTextField(batch.lotNote, CsvQuoting::Always),
                                 localeNumber(request.locale, batch.batchKg),
                                 localeNumber(request.locale, outcome.finishedKg),
                                 csvQuoteField(finishedBasis(outcome)),
                                 costCell(request.locale, batch, outcome.costPerKg),
                                 costCell(request.locale, batch, batch.totalCost),
                                 csvTextField(batch.producedBy, CsvQuoting::WhenNeeded)};
        // The egg values come already joined as CSV text, so they follow the fixed fields after
        // one comma, in the place their headers have in the title row.
        csv += fields.join(QLatin1Char(',')) + QLatin1Char(',')
               + EggSystemTexts::eggSystemCsvValues(eggColumns(batch, request)) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

OperationStatus writeBatchHistoryWorkbook(const QString &path, const BatchCostExportRequest &request)
{
    XlsxWriter writer(path);
    writer.addSheet(QStringLiteral("History"));
    XlsxFormat headerFormat;
    headerFormat.bold = true;
    headerFormat.fontColor = 0xFFFFFF;
    headerFormat.fillColor = 0x2D3E50;
    headerFormat.horizontalAlign = XlsxFormat::HorizontalAlign::Center;
    headerFormat.thinBorder = true;
    XlsxFormat bodyFormat;
    bodyFormat.thinBorder = true;
    // Copied after the border is set, so number cells get the same border as text cells; a body
    // property set below this line would not reach them.
    XlsxFormat moneyFormat = bodyFormat;
    moneyFormat.numberFormat = QStringLiteral("#,##0.00");
    XlsxFormat wholeFormat = bodyFormat;
    wholeFormat.numberFormat = QStringLiteral("0");
    const XlsxWriter::FormatId header = writer.addFormat(headerFormat);
    const XlsxWriter::FormatId body = writer.addFormat(bodyFormat);
    const XlsxWriter::FormatId money = writer.addFormat(moneyFormat);
    // A version number is no amount: "3", not "3.00".
    const XlsxWriter::FormatId whole = writer.addFormat(wholeFormat);
    // Masses keep their full value in the cell and show two decimals, as the tab does.
    const XlsxWriter::FormatId mass = money;

    // Rows and columns count from 1.
    QStringList titles{CostExportText::tr("Batch ID"),      CostExportText::tr("Date"),
                       CostExportText::tr("Recipe"),        CostExportText::tr("Lot"),
                       CostExportText::tr("Note"),          CostExportText::tr("Wet (kg)"),
                       CostExportText::tr("Finished (kg)"), CostExportText::tr("Finished basis"),
                       CostExportText::tr("€/kg"),          CostExportText::tr("Total Cost"),
                       CostExportText::tr("Operator")};
    // The egg headers start at column 12, right after the eleven fixed titles.
    titles << EggSystemTexts::eggSystemExportHeaders();
    for (int column = 0; column < titles.size(); ++column)
        writer.writeText(1, column + 1, titles.at(column), header);
    writer.setRowHeight(1, 22);
    // One width for each fixed column, in title order; the egg columns get no width here.
    const double widths[] = {16, 20, 24, 12, 24, 14, 14, 14, 14, 14, 18};
    for (int column = 0; column < int(std::size(widths)); ++column)
        writer.setColumnWidth(column + 1, column + 1, widths[column]);

    const QHash<QString, double> weighed = weighedFinishedKgByBatch(request.production);
    int row = 2;
    for (auto it = request.history.crbegin(); it != request.history.crend(); ++it, ++row) {
        const BatchRecord &batch = *it;
        const BatchFinishedCost outcome = batchFinishedCost(batch, weighed);
        writer.writeText(row, 1, batch.batchId, body);
        writer.writeText(row, 2, batchExportDate(batch), body);
        writer.writeText(row, 3, recipeLabel(batch), body);
        writer.writeText(row, 4, batch.lotId, body);
        writer.writeText(row, 5, batch.lotNote, body);
        // A batch without a wet mix weight falls back to its batch weight: wet 0 and batch 5 shows
        // 5. The CSV always writes the batch weight, under its own title.
        writer.writeNumber(row, 6, batch.wetMixKg > 0.0 ? batch.wetMixKg : batch.batchKg, mass);
        writer.writeNumber(row, 7, outcome.finishedKg, mass);
        writer.writeText(row, 8, finishedBasis(outcome), body);
        // Complete costs go in as real numbers, so a spreadsheet can calculate with them. With an
        // unpriced line both cells hold words instead, so a partial amount cannot slip into a sum.
        if (batch.costComplete) {
            writer.writeNumber(row, 9, outcome.costPerKg, money);
            writer.writeNumber(row, 10, batch.totalCost, money);
        } else {
            writer.writeText(row, 9, BatchPlanning::incompleteCostText(), body);
            writer.writeText(row, 10, BatchPlanning::incompleteCostText(), body);
        }
        writer.writeText(row, 11, batch.producedBy, body);
        // Eleven fixed columns plus one; this start has to move whenever a fixed column is added
        // or removed.
        int column = 12;
        for (const EggSystemColumn &egg : eggColumns(batch, request)) {
            // Money is tested before whole number, so a value flagged as both gets the money
            // format; a number with neither flag is shown with two decimals.
            if (egg.isNumeric)
                writer.writeNumber(row, column, egg.value, egg.isMoney ? money : egg.isWholeNumber ? whole : mass);
            else
                writer.writeText(row, column, egg.text, body);
            // Advances after text and number alike, which keeps each value under its own header.
            ++column;
        }
    }
    return writer.save();
}
