/*
 * Exports the production log as CSV bytes or as an xlsx workbook, with one row per record in the
 * order given. Both exports lay out a row the same way: seven fixed fields, then the egg columns,
 * then the outcome columns. The two column builders are shared, so a change to either reaches both
 * formats. Headings are produced separately from the values and matched by position alone, so each
 * builder must return the same columns in the same order for every record.
 */
#include "production/ProductionLogExport.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "core/AppSettings.h"
#include "core/CsvText.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/xlsx/XlsxWriter.h"
#include "production/BatchPlanning.h"
#include "production/ObservationPrefill.h"
#include "production/ProductionObservationCodes.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionLogExport)
};

// Free text passes through here because a name or lot may itself contain a comma or a quote, which
// would otherwise split the row.
QString text(const QString &value)
{
    return csvTextField(value, CsvQuoting::WhenNeeded);
}

} // namespace

// BatchSize shares the last return with any value outside the enumeration.
QString finishedBasisText(FinishedBasis basis)
{
    switch (basis) {
    case FinishedBasis::Weighed:
        return Text::tr("Weighed");
    case FinishedBasis::EstimatedAtCommit:
        return Text::tr("Estimated at commit");
    case FinishedBasis::BatchSize:
        break;
    }
    return Text::tr("Batch size");
}

// Both ways out return the same eleven columns in the same order, whatever the record lacks. The
// exports take their headings from an empty record, so leaving out a column for missing data would
// shift the later cells under wrong headings.
QList<EggSystemColumn> productionLogOutcomeColumns(const ProductionRecord &record)
{
    const auto textColumn = [](const QString &key, const QString &label, const QString &text) {
        EggSystemColumn column;
        column.key = key;
        column.label = label;
        column.text = text;
        return column;
    };
    // An unknown number sets only the key and the label, so the cell does not claim a measured 0.
    // The decimals shape the text alone; the value keeps its full precision.
    const auto numberColumn = [](const QString &key, const QString &label, bool known, double value, int decimals) {
        EggSystemColumn column;
        column.key = key;
        column.label = label;
        if (known) {
            column.isNumeric = true;
            column.value = value;
            column.text = QString::number(value, 'f', decimals);
        }
        return column;
    };
    const ProductionOutcome outcome = productionOutcome(record);
    const ProductionProcessObservations &observed = record.processObservations;
    QList<EggSystemColumn> columns;
    columns << textColumn(QStringLiteral("feedback"), Text::tr("Feedback"),
                          feedbackStatusText(int(recordFeedbackStatus(record))));
    // Last, so the columns a sheet reads by place keep their places; a deleted batch's run is
    // still exported, and says it was undone.
    const EggSystemColumn deleted = textColumn(QStringLiteral("batch_deleted"), Text::tr("Batch deleted"),
                                               record.deleted ? Text::tr("Deleted") : QString());
    columns << numberColumn(QStringLiteral("finished_kg"), Text::tr("Finished kg"), outcome.hasFinishedKg,
                            outcome.finishedKg, 2);
    columns << numberColumn(QStringLiteral("yield_percent"), Text::tr("Yield %"), outcome.hasYield,
                            outcome.yieldPercent, 1);
    // A weighed mass comes first, then one that has a yield, and the batch size is the last
    // resort. Without a finished mass the basis stays empty, as there is nothing to explain.
    QString basis;
    if (outcome.hasFinishedKg)
        basis = finishedBasisText(outcome.finishedMeasured ? FinishedBasis::Weighed
                                  : outcome.hasYield       ? FinishedBasis::EstimatedAtCommit
                                                           : FinishedBasis::BatchSize);
    columns << textColumn(QStringLiteral("finished_basis"), Text::tr("Finished kg basis"), basis);
    // A stored value can be flagged as present and still be NaN or infinite; it is then treated as
    // not known.
    const ObservationValue moisture = observed.finalMoisturePct();
    columns << numberColumn(QStringLiteral("final_moisture_pct"), Text::tr("Final moisture %"),
                            moisture.hasValue && std::isfinite(moisture.value), moisture.value, 1);
    // The code is checked before it is parsed, so an unrecorded observation leaves the cell empty
    // instead of showing whatever the parser falls back to.
    columns << textColumn(QStringLiteral("hardness_vs_prediction"), Text::tr("Hardness vs prediction"),
                          isObservationCodeRecorded(observed.hardnessVsExpectedId)
                              ? hardnessVsPredictionText(int(parseHardnessVsPrediction(observed.hardnessVsExpectedId)))
                              : QString());
    columns << textColumn(QStringLiteral("outcome_notes"), Text::tr("Outcome notes"), observed.notes.trimmed());
    QStringList amounts;
    for (const ProductionRecordItem &item : record.frozen.items) {
        // A liquid was poured in ml ("Liquid Liver: 80.0 ml"); a record that names no kind was weighed.
        if (item.totalGramsUsed > 0.0)
            amounts << Text::tr("%1: %2 %3")
                           .arg(item.name, QString::number(item.totalGramsUsed, 'f', 1),
                                recipeLineUnit(item.type.value_or(RecipeLineType::Dry)));
    }
    columns << textColumn(QStringLiteral("ingredient_amounts"), Text::tr("Ingredients used"),
                          amounts.join(QStringLiteral("; ")));
    // The total frozen with the record is preferred; the lines are summed only when it is missing
    // or practically zero. Two lines of 500 at 0.002 and 80 at 0.01 give 1.00 + 0.80 = 1.80.
    double cost = record.frozen.costTotal;
    // Written as a negated comparison so that a NaN total also takes the fallback; "cost <= 1e-9"
    // would let it through.
    if (!(cost > 1e-9)) {
        cost = 0.0;
        for (const ProductionRecordItem &item : record.frozen.items)
            cost += item.costAtProduction * item.totalGramsUsed;
    }
    // The priced part of a batch with an unpriced line is not its cost: the cells say so, as the plan does.
    if (!record.frozen.costComplete) {
        columns << textColumn(QStringLiteral("total_cost"), Text::tr("Total cost"), BatchPlanning::incompleteCostText())
                << textColumn(QStringLiteral("cost_per_finished_kg"), Text::tr("Cost / finished kg"),
                              BatchPlanning::incompleteCostText())
                << deleted;
        return columns;
    }
    EggSystemColumn total = numberColumn(QStringLiteral("total_cost"), Text::tr("Total cost"), cost > 1e-9, cost, 2);
    total.isMoney = true;
    columns << total;
    // A cost and a finished mass above zero are both required, which also guards the division
    // below. A cost of 45 for 4.5 kg gives 10.00; with no finished mass the cell has no value.
    const bool perKg = cost > 1e-9 && outcome.hasFinishedKg && outcome.finishedKg > 1e-9;
    EggSystemColumn costPerKg = numberColumn(QStringLiteral("cost_per_finished_kg"), Text::tr("Cost / finished kg"),
                                             perKg, perKg ? cost / outcome.finishedKg : 0.0, 2);
    costPerKg.isMoney = true;
    columns << costPerKg << deleted;
    return columns;
}

QList<EggSystemColumn> productionLogEggColumns(const ProductionRecord &record, const QList<BatchRecord> &batches)
{
    BatchRecord batch;
    if (const std::optional<BatchRecord> found = findBatchById(batches, record.batchId)) {
        batch = *found;
    } else {
        batch.recipeName = record.recipeName;
        batch.batchKg = record.batchKg;
        batch.batchId = record.batchId;
        batch.producedBy = record.operatorName;
        batch.recipeVersion = record.recipeVersion;
    }
    const EggPreparationSummary summary = RecipeMath::batchEggSummary(batch, &record, nullptr, AppSettings(), {}, nullptr);
    return EggSystemTexts::eggSystemColumns(summary, true);
}

// An empty record list yields the heading line alone. Lines end in a plain line feed, and toUtf8
// adds no byte order mark.
QByteArray productionLogCsv(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches)
{
    QStringList header{Text::tr("producedAtUtc"), Text::tr("lotId"),       Text::tr("batchId"),
                       Text::tr("recipeName"),    Text::tr("recipeVersion"), Text::tr("batchKg"),
                       Text::tr("operatorName")};
    header << EggSystemTexts::eggSystemExportHeadersWithPlanned();
    // An empty record is enough here, because the labels and their number do not depend on the
    // data.
    for (const EggSystemColumn &column : productionLogOutcomeColumns(ProductionRecord()))
        header << column.label;
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ProductionRecord &record : records) {
        // The time is converted to UTC before the literal Z is appended: 14:30 at two hours ahead
        // of UTC is written as 12:30:00Z. An invalid time gives an empty field.
        const QString produced = record.producedAtUtc.isValid()
                                     ? record.producedAtUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"))
                                     : QString();
        // The order must follow the seven headings above. The numbers need no quoting, since
        // QString::number writes a decimal point in every locale and no thousands separator.
        const QStringList fields{text(produced),
                                 text(record.lotId),
                                 text(record.batchId),
                                 text(record.recipeName),
                                 QString::number(record.recipeVersion),
                                 QString::number(record.batchKg, 'f', 3),
                                 text(record.operatorName)};
        csv += fields.join(QLatin1Char(',')) + QLatin1Char(',')
               + EggSystemTexts::eggSystemCsvValues(productionLogEggColumns(record, batches)) + QLatin1Char(',')
               + EggSystemTexts::eggSystemCsvValues(productionLogOutcomeColumns(record)) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

// The rows hold what the CSV holds, but as typed cells: numbers stay numbers, and the time is
// shown in local time instead of UTC. The caller learns from the returned status of save() whether
// the workbook was written.
OperationStatus writeProductionLogWorkbook(const QString &path, const QList<ProductionRecord> &records,
                                           const QList<BatchRecord> &batches)
{
    XlsxWriter writer(path);
    writer.addSheet(Text::tr("Production Log"));
    XlsxFormat headerFormat;
    headerFormat.bold = true;
    headerFormat.fontColor = 0xFFFFFF;
    headerFormat.fillColor = 0x2D3E50;
    headerFormat.horizontalAlign = XlsxFormat::HorizontalAlign::Center;
    headerFormat.thinBorder = true;
    XlsxFormat textFormat;
    textFormat.thinBorder = true;
    // The number formats start as copies of the text format, so the border has to be set before
    // this point to appear on them too.
    XlsxFormat numberFormat = textFormat;
    numberFormat.numberFormat = QStringLiteral("#,##0.00");
    XlsxFormat wholeFormat = textFormat;
    wholeFormat.numberFormat = QStringLiteral("0");
    const XlsxWriter::FormatId header = writer.addFormat(headerFormat);
    const XlsxWriter::FormatId plain = writer.addFormat(textFormat);
    const XlsxWriter::FormatId number = writer.addFormat(numberFormat);
    // A version number is no amount: "3", not "3.00".
    const XlsxWriter::FormatId whole = writer.addFormat(wholeFormat);

    QStringList titles{Text::tr("Produced At"), Text::tr("Lot"),      Text::tr("Batch ID"), Text::tr("Recipe"),
                       Text::tr("Version"),     Text::tr("Batch kg"), Text::tr("Operator")};
    titles << EggSystemTexts::eggSystemExportHeadersWithPlanned();
    // Taken before the outcome titles are added, so it is the 1-based column of the first one.
    // With 7 fixed and, say, 5 egg titles, the outcomes start at column 13.
    const int outcomeColumn = int(titles.size()) + 1;
    for (const EggSystemColumn &column : productionLogOutcomeColumns(ProductionRecord()))
        titles << column.label;
    // Rows and columns count from 1.
    for (int column = 0; column < titles.size(); ++column)
        writer.writeText(1, column + 1, titles.at(column), header);
    writer.setRowHeight(1, 22);
    // One width for each of the seven fixed columns; the array and the loop limit have to change
    // together.
    const double widths[] = {18, 18, 18, 26, 10, 12, 22};
    for (int column = 0; column < 7; ++column)
        writer.setColumnWidth(column + 1, column + 1, widths[column]);

    int row = 2;
    for (const ProductionRecord &record : records) {
        writer.writeText(row, 1,
                         record.producedAtUtc.isValid()
                             ? record.producedAtUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                             : QString(),
                         plain);
        writer.writeText(row, 2, record.lotId, plain);
        writer.writeText(row, 3, record.batchId, plain);
        writer.writeText(row, 4, record.recipeName, plain);
        // A version below 1 means no usable version here and leaves the cell empty instead of
        // showing "v0".
        writer.writeText(row, 5, record.recipeVersion >= 1 ? Text::tr("v%1").arg(record.recipeVersion) : QString(),
                         plain);
        writer.writeNumber(row, 6, record.batchKg, number);
        writer.writeText(row, 7, record.operatorName, plain);
        // Column 8 follows the seven fixed cells. The counter runs on through both loops, so an
        // egg column without a matching title would push every outcome cell to the right.
        int column = 8;
        for (const EggSystemColumn &egg : productionLogEggColumns(record, batches)) {
            // The numeric value is written, not its rounded text, so the sheet can calculate with
            // it and the cell format decides what is seen.
            if (egg.isNumeric)
                writer.writeNumber(row, column, egg.value, egg.isWholeNumber ? whole : number);
            else
                writer.writeText(row, column, egg.text, plain);
            ++column;
        }
        for (const EggSystemColumn &outcome : productionLogOutcomeColumns(record)) {
            // All outcome numbers share the two-decimal format, so a yield of 87.5 appears as
            // 87.50 here and as 87.5 in the column's own text.
            if (outcome.isNumeric)
                writer.writeNumber(row, column, outcome.value, number);
            else
                writer.writeText(row, column, outcome.text, plain);
            ++column;
        }
        ++row;
    }
    // Wide enough for a sentence of notes and a list of amounts.
    writer.setColumnWidth(outcomeColumn, outcomeColumn + 5, 16);
    // Offsets 6 and 7 are the notes and the ingredient amounts, and 8 and 9 the two costs. They
    // count positions in productionLogOutcomeColumns, so inserting a column there means moving
    // these widths as well.
    writer.setColumnWidth(outcomeColumn + 6, outcomeColumn + 7, 40);
    writer.setColumnWidth(outcomeColumn + 8, outcomeColumn + 9, 16);
    return writer.save();
}
