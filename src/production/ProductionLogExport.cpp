#include "production/ProductionLogExport.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "core/AppSettings.h"
#include "core/CsvText.h"
#include "core/InventoryIngredientRow.h"
#include "core/XlsxWriter.h"
#include "production/ObservationPrefill.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionLogTab)
};

QString text(const QString &value)
{
    return csvTextField(value, CsvQuoting::WhenNeeded);
}

} // namespace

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

QByteArray productionLogCsv(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches)
{
    QStringList header{Text::tr("producedAtUtc"), Text::tr("lotId"),       Text::tr("batchId"),
                       Text::tr("recipeName"),    Text::tr("recipeVersion"), Text::tr("batchKg"),
                       Text::tr("operatorName")};
    header << EggSystemTexts::eggSystemExportHeadersWithPlanned();
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ProductionRecord &record : records) {
        const QString produced = record.producedAtUtc.isValid()
                                     ? record.producedAtUtc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"))
                                     : QString();
        const QStringList fields{text(produced),
                                 text(record.lotId),
                                 text(record.batchId),
                                 text(record.recipeName),
                                 QString::number(record.recipeVersion),
                                 QString::number(record.batchKg, 'f', 3),
                                 text(record.operatorName)};
        csv += fields.join(QLatin1Char(',')) + QLatin1Char(',')
               + EggSystemTexts::eggSystemCsvValues(productionLogEggColumns(record, batches)) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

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
    XlsxFormat numberFormat = textFormat;
    numberFormat.numberFormat = QStringLiteral("#,##0.00");
    const XlsxWriter::FormatId header = writer.addFormat(headerFormat);
    const XlsxWriter::FormatId plain = writer.addFormat(textFormat);
    const XlsxWriter::FormatId number = writer.addFormat(numberFormat);

    QStringList titles{Text::tr("Produced At"), Text::tr("Lot"),      Text::tr("Batch ID"), Text::tr("Recipe"),
                       Text::tr("Version"),     Text::tr("Batch kg"), Text::tr("Operator")};
    titles << EggSystemTexts::eggSystemExportHeadersWithPlanned();
    // Rows and columns count from 1.
    for (int column = 0; column < titles.size(); ++column)
        writer.writeText(1, column + 1, titles.at(column), header);
    writer.setRowHeight(1, 22);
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
        writer.writeText(row, 5, record.recipeVersion >= 1 ? Text::tr("v%1").arg(record.recipeVersion) : QString(),
                         plain);
        writer.writeNumber(row, 6, record.batchKg, number);
        writer.writeText(row, 7, record.operatorName, plain);
        int column = 8;
        for (const EggSystemColumn &egg : productionLogEggColumns(record, batches)) {
            if (egg.isNumeric)
                writer.writeNumber(row, column, egg.value, number);
            else
                writer.writeText(row, column, egg.text, plain);
            ++column;
        }
        ++row;
    }
    return writer.save();
}
