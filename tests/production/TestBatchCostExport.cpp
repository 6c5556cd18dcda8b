/*
 * Exports a small fixed batch history as CSV and as an xlsx workbook and reads both back, holding
 * the two formats to the same rows, masses, costs and words. threeBatches() builds the export
 * request, oneWeighed() adds a measured mass for one batch, and some slots alter the request
 * further before it reaches the writers. CSV lines are taken apart again with splitCsvLine(),
 * workbooks with XlsxReader. The last two slots also run the production log's exports and demand
 * the same wording there. Cells are mostly addressed by position, so a moved column shifts indices
 * in several slots.
 */
#include "core/CsvText.h"
#include "core/xlsx/XlsxReader.h"
#include "production/BatchCostExport.h"
#include "production/BatchPlanning.h"
#include "production/ProductionLogExport.h"
#include "ui/common/MarkingTranslator.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The batches differ in id, recipe and note but share one timestamp, so the row order seen in the
// exports cannot come from the date. No cost per kg is set here: the exports have to derive it,
// 24.00 over 4.0 kg giving 6.00.
BatchRecord batch(const QString &id, const QString &recipe, const QString &note)
{
    BatchRecord b;
    b.batchId = id;
    b.recipeName = recipe;
    b.recipeVersion = 2;
    b.lotNote = note;
    b.lotId = QStringLiteral("L-") + id;
    b.batchKg = 2.5;
    b.finishedKg = 4.0;
    b.totalCost = 24.0;
    b.producedBy = QStringLiteral("Ann");
    b.timestampUtc = QStringLiteral("2025-03-01T10:00:00Z");
    return b;
}

BatchCostExportRequest threeBatches(const QLocale &locale)
{
    BatchCostExportRequest request;
    // B2 carries the awkward texts: a recipe name that starts like a spreadsheet formula and a
    // note with quotes inside. B3 has an empty note. csvLines() and workbook() look for exactly
    // these.
    request.history = {batch("B1", "Krill", "first"), batch("B2", "=1+1", "says \"hi\""), batch("B3", "Squid", "")};
    request.locale = locale;
    return request;
}

/** The three batches with B1 weighed at 3.2 kg in the production log (its estimate was 4.0 kg). */
BatchCostExportRequest oneWeighed(const QLocale &locale)
{
    BatchCostExportRequest request = threeBatches(locale);
    ProductionRecord weighed;
    weighed.batchId = QStringLiteral("B1");
    weighed.processObservations.setFinishedMassKg(
        makeObservationValue(3.2, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    // B2 and B3 get no production record and stay on their estimate, so one export holds both
    // kinds of finished mass side by side.
    request.production = {weighed};
    return request;
}

} // namespace

// Has no fields: each slot builds its own request and writes into its own temporary directory, so
// the slots do not depend on one another's order.
class TestBatchCostExport : public QObject
{
    Q_OBJECT
private slots:
    void csvLines_data();
    void csvLines();
    void finishedMassAsTheTabShowsIt_data();
    void finishedMassAsTheTabShowsIt();
    void workbook();
    void incompleteCostAsThePlanSaysIt();
    void eggFactsAsTheProductionLogExportsThem();
    void titlesAndWordsInTodaysLanguage();
};

void TestBatchCostExport::csvLines_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("weightField");
    QTest::addRow("point") << "en_US" << "2.50";
    // The expected field includes its quotes, because a bare 2,50 would fall apart into two fields
    // at the decimal comma.
    QTest::addRow("decimal comma") << "de_DE" << "\"2,50\"";
}

void TestBatchCostExport::csvLines()
{
    QFETCH(QString, locale);
    QFETCH(QString, weightField);
    const QString csv = QString::fromUtf8(batchHistoryCsv(threeBatches(QLocale(locale))));
    // Checked before the split, since SkipEmptyParts drops the empty tail and would hide a missing
    // final line break. Four lines are then the titles and three batches. Splitting at the line
    // break works only while no fixture text contains one.
    QVERIFY(csv.endsWith(QLatin1Char('\n')));
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith("Batch ID,Date,Recipe,Lot,Note,Batch Weight (kg),Finished (kg),Finished basis,"
                                   "Cost per kg,Total Cost,Operator,"));
    QCOMPARE(splitCsvLine(lines.at(0)).size(), 28);
    QVERIFY(lines.at(1).startsWith("B3,"));
    QVERIFY(lines.at(3).startsWith("B1,"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(splitCsvLine(lines.at(i)).size(), 28);
    const QStringList second = splitCsvLine(lines.at(2));
    // In the CSV a text starting with '=' gets an apostrophe in front, so that a spreadsheet takes
    // it as text and does not calculate it. The version label follows the name in the same field.
    QCOMPARE(second.at(2), QStringLiteral("'=1+1 (v2)"));
    QCOMPARE(second.at(4), QStringLiteral("says \"hi\""));
    // Looks at the raw line, because splitCsvLine() has already undone the quoting above. Only
    // here does it show that the inner quotes are doubled.
    QVERIFY(lines.at(2).contains(QStringLiteral(",\"says \"\"hi\"\"\",")));
    QVERIFY(lines.at(1).contains(QStringLiteral(",\"\",")));
    // Also on the raw line: the comma on either side proves that the weight is one whole field,
    // quoted under de_DE and bare under en_US.
    QVERIFY(lines.at(1).contains(QLatin1Char(',') + weightField + QLatin1Char(',')));
}

void TestBatchCostExport::finishedMassAsTheTabShowsIt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addRow("point") << "en_US";
    QTest::addRow("decimal comma") << "de_DE";
}

// The history table shows a weighed batch at its weighed mass, an unweighed one at the estimate with its
// total over that estimate; both files say the same and name which mass it is.
void TestBatchCostExport::finishedMassAsTheTabShowsIt()
{
    QFETCH(QString, locale);
    const QLocale format(locale);
    const QStringList lines =
        QString::fromUtf8(batchHistoryCsv(oneWeighed(format))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    const QStringList weighed = splitCsvLine(lines.at(3));
    const QStringList estimated = splitCsvLine(lines.at(1));
    QCOMPARE(weighed.at(0), QStringLiteral("B1"));
    // The expected text is formed with the row's own locale, 3.20 or 3,20. The split has removed
    // the quotes around the comma form, so both rows compare in the same way.
    QCOMPARE(weighed.at(6), format.toString(3.2, 'f', 2));
    QCOMPARE(weighed.at(7), QStringLiteral("Weighed"));
    // 24.00 over the weighed 3.2 kg, not over the 4.0 kg estimate.
    QCOMPARE(weighed.at(8), format.toString(7.5, 'f', 2));
    QCOMPARE(estimated.at(6), format.toString(4.0, 'f', 2));
    QCOMPARE(estimated.at(7), QStringLiteral("Estimated at commit"));
    QCOMPARE(estimated.at(8), format.toString(6.0, 'f', 2));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.xlsx"));
    // Workbook cells hold numbers and not formatted text, so the values expected below are the
    // same for both locales.
    QVERIFY(writeBatchHistoryWorkbook(path, oneWeighed(format)).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    // Positions are counted from the sheet's first used row and column, which keeps the checks
    // free of where the table starts. Row top holds the titles, top + 1 is B3 and top + 3 is B1.
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top, left + 6).text, QStringLiteral("Finished (kg)"));
    QCOMPARE(sheet.cell(top, left + 7).text, QStringLiteral("Finished basis"));
    // The same column is titled "Cost per kg" in the CSV and "€/kg" in the workbook.
    QCOMPARE(sheet.cell(top, left + 8).text, QStringLiteral("€/kg"));
    QCOMPARE(sheet.cell(top + 3, left).text, QStringLiteral("B1"));
    QCOMPARE(sheet.cell(top + 3, left + 6).number, 3.2);
    QCOMPARE(sheet.cell(top + 3, left + 7).text, QStringLiteral("Weighed"));
    // QCOMPARE allows doubles a tiny relative difference, so the rounding in 24.0 / 3.2 does not
    // matter.
    QCOMPARE(sheet.cell(top + 3, left + 8).number, 7.5);
    QCOMPARE(sheet.cell(top + 1, left + 6).number, 4.0);
    QCOMPARE(sheet.cell(top + 1, left + 7).text, QStringLiteral("Estimated at commit"));
    QCOMPARE(sheet.cell(top + 1, left + 8).number, 6.0);
}

void TestBatchCostExport::workbook()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.xlsx"));
    QVERIFY(writeBatchHistoryWorkbook(path, threeBatches(QLocale::c())).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    QCOMPARE(reader.sheetNames(), QStringList{"History"});
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.lastRow - sheet.firstRow + 1, 4);
    QCOMPARE(sheet.lastColumn - sheet.firstColumn + 1, 28);
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top, left + 8).text, QStringLiteral("€/kg"));
    QCOMPARE(sheet.cell(top + 1, left).text, QStringLiteral("B3"));
    // The cell kind already marks this as text, so the workbook keeps the name as it is, without
    // the apostrophe the CSV adds.
    QCOMPARE(sheet.cell(top + 2, left + 2).kind, XlsxCell::Kind::Text);
    QCOMPARE(sheet.cell(top + 2, left + 2).text, QStringLiteral("=1+1 (v2)"));
    // No wet mix stored: the batch size stands under "Wet (kg)".
    QCOMPARE(sheet.cell(top + 1, left + 5).number, 2.5);
    QCOMPARE(reader.cellStyle(0, top + 1, left + 9).numberFormat, QStringLiteral("#,##0.00"));
    // Masses show two decimals, never 7.952848101; the cell keeps the full value.
    QCOMPARE(reader.cellStyle(0, top + 1, left + 5).numberFormat, QStringLiteral("#,##0.00"));
    QCOMPARE(reader.cellStyle(0, top + 1, left + 6).numberFormat, QStringLiteral("#,##0.00"));
}

// B2 was committed with an unpriced line: its 24.00 is only the priced part, and neither file shows it as its cost.
void TestBatchCostExport::incompleteCostAsThePlanSaysIt()
{
    BatchCostExportRequest request = threeBatches(QLocale::c());
    request.history[1].costComplete = false;
    // The expected word is fetched from the planning code and not spelled out, so the test follows
    // a change of wording but fails if the export uses a word of its own.
    const QString word = BatchPlanning::incompleteCostText();
    const QStringList lines =
        QString::fromUtf8(batchHistoryCsv(request)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    const QStringList incomplete = splitCsvLine(lines.at(2));
    QCOMPARE(incomplete.size(), 28);
    QCOMPARE(incomplete.at(0), QStringLiteral("B2"));
    QCOMPARE(incomplete.at(8), word);
    QCOMPARE(incomplete.at(9), word);
    // B3 has the same total and a complete cost, so its amount must still be written: the word
    // replaces the cost per batch, not for the whole column.
    QCOMPARE(splitCsvLine(lines.at(1)).at(9), QStringLiteral("24.00"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.xlsx"));
    QVERIFY(writeBatchHistoryWorkbook(path, request).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.lastColumn - sheet.firstColumn + 1, 28);
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top + 2, left).text, QStringLiteral("B2"));
    // Cost per kg and total both turn into text cells. A number in either would be the partial
    // cost, 6.00 or 24.00, shown as if it were final.
    for (int column : {8, 9}) {
        QCOMPARE(sheet.cell(top + 2, left + column).kind, XlsxCell::Kind::Text);
        QCOMPARE(sheet.cell(top + 2, left + column).text, word);
    }
    QCOMPARE(sheet.cell(top + 1, left + 9).number, 24.0);
}

void TestBatchCostExport::eggFactsAsTheProductionLogExportsThem()
{
    // A batch made with 24 fresh eggs whose recipe never had its egg source chosen: the production
    // record froze the source as none.
    BatchCostExportRequest request = threeBatches(QLocale::c());
    // With one batch left, the second CSV row of either export is this batch, which the lambda
    // below relies on. The list must have its final content before the reference into it is taken.
    request.history = {request.history.first()};
    BatchRecord &made = request.history.first();
    made.hasEggs = true;
    made.eggsUsed = 24.0;
    ProductionRecord record;
    record.batchId = made.batchId;
    record.batchKg = made.batchKg;
    record.frozen.hasEggProductionSummary = true;
    record.frozen.eggPolicyVersion = 3;
    // The flag marks the mode as recorded, so None here is a stored value and not a missing one.
    record.frozen.hasEggSourceMode = true;
    record.frozen.eggSourceMode = EggSourceMode::None;
    record.frozen.totalEggs = 24.0;
    request.production = {record};

    // Maps each title to the value under it in the first data row, so the two exports can be
    // compared although their columns stand in different places. A data row shorter than the
    // titles gives empty strings.
    const auto cells = [](const QByteArray &csv) {
        const QStringList rows = splitCsvRows(QString::fromUtf8(csv));
        QHash<QString, QString> byHeader;
        const QStringList header = splitCsvLine(rows.value(0));
        const QStringList values = splitCsvLine(rows.value(1));
        for (int i = 0; i < header.size(); ++i)
            byHeader.insert(header.at(i), values.value(i));
        return byHeader;
    };
    const QHash<QString, QString> history = cells(batchHistoryCsv(request));
    const QHash<QString, QString> log = cells(productionLogCsv({record}, request.history));
    for (const char *fact : {"Egg Source Mode", "Effective Egg Source", "Fresh Eggs", "Egg Data Source",
                             "Egg Policy Version"}) {
        const QString header = QString::fromLatin1(fact);
        // Presence comes first: value() returns an empty string for a missing title, and two
        // missing columns would then count as equal.
        QVERIFY2(history.contains(header) && log.contains(header), fact);
        QVERIFY2(history.value(header) == log.value(header),
                 qPrintable(QStringLiteral("%1: history '%2', log '%3'").arg(header, history.value(header),
                                                                              log.value(header))));
    }
    // Agreement alone would also hold if both exports were wrong in the same way, so two values
    // are pinned. The 24 eggs used decide the mode's text, "Fresh eggs", although the frozen mode
    // is None.
    QCOMPARE(log.value(QStringLiteral("Egg Source Mode")), QStringLiteral("Fresh eggs"));
    QCOMPARE(log.value(QStringLiteral("Egg Policy Version")), QStringLiteral("3"));

    // The policy is a version, not an amount: both workbooks show "3", where they showed "3.00".
    QTemporaryDir dir;
    const QString historyPath = dir.filePath(QStringLiteral("history.xlsx"));
    const QString logPath = dir.filePath(QStringLiteral("log.xlsx"));
    QVERIFY(writeBatchHistoryWorkbook(historyPath, request).ok);
    QVERIFY(writeProductionLogWorkbook(logPath, {record}, request.history).ok);
    for (const QString &path : {historyPath, logPath}) {
        XlsxReader reader;
        QVERIFY(reader.open(path).ok);
        const XlsxSheet &sheet = reader.sheet(0);
        const QString title = QStringLiteral("Egg Policy Version");
        // Searches the title row, since the column's position differs by file. Without a match,
        // column ends one past lastColumn and the check after the loop fails with the file's path.
        int column = sheet.firstColumn;
        while (column <= sheet.lastColumn && sheet.cell(sheet.firstRow, column).text != title)
            ++column;
        QVERIFY2(column <= sheet.lastColumn, qPrintable(path));
        const XlsxCell policy = sheet.cell(sheet.firstRow + 1, column);
        QCOMPARE(policy.kind, XlsxCell::Kind::Number);
        QCOMPARE(policy.number, 3.0);
        QCOMPARE(reader.cellStyle(0, sheet.firstRow + 1, column).numberFormat, QStringLiteral("0"));
    }
}

// A German file had "Batch Weight (kg)" and "Weighed" beside the translated egg columns, and the
// production log's export wrote "Gewogen" for the same batch.
void TestBatchCostExport::titlesAndWordsInTodaysLanguage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.xlsx"));
    // The titles from "Batch ID" to "Operator", columns 0 to 10, are the ones checked for the
    // "BatchCostExport" marking. The remaining 17 are left out of the check.
    const int ownTitles = 11;
    {
        // The block ends this translator's lifetime before the second one is installed, so the two
        // halves each test one context.
        MarkingTranslator titles("BatchCostExport");
        titles.install();
        const QStringList header = splitCsvLine(
            QString::fromUtf8(batchHistoryCsv(oneWeighed(QLocale::c()))).section(QLatin1Char('\n'), 0, 0));
        QVERIFY(writeBatchHistoryWorkbook(path, oneWeighed(QLocale::c())).ok);
        XlsxReader reader;
        QVERIFY(reader.open(path).ok);
        const XlsxSheet &sheet = reader.sheet(0);
        for (int column = 0; column < ownTitles; ++column) {
            QVERIFY2(header.at(column).startsWith(QStringLiteral("[x] ")), qPrintable(header.at(column)));
            const QString cell = sheet.cell(sheet.firstRow, sheet.firstColumn + column).text;
            QVERIFY2(cell.startsWith(QStringLiteral("[x] ")), qPrintable(cell));
        }
    }
    MarkingTranslator words("ProductionLogExport");
    words.install();
    const QString weighedWord = finishedBasisText(FinishedBasis::Weighed);
    // Proves that the marking is in effect. Otherwise the comparisons below would also hold for
    // the plain word and say nothing about translation.
    QCOMPARE(weighedWord, QStringLiteral("[x] Weighed"));
    const QStringList lines =
        QString::fromUtf8(batchHistoryCsv(oneWeighed(QLocale::c()))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(splitCsvLine(lines.at(3)).at(7), weighedWord);
    QCOMPARE(splitCsvLine(lines.at(1)).at(7), finishedBasisText(FinishedBasis::EstimatedAtCommit));
    // Writes over the workbook of the first half, whose reader went out of scope with its block.
    QVERIFY(writeBatchHistoryWorkbook(path, oneWeighed(QLocale::c())).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.cell(sheet.firstRow + 3, sheet.firstColumn + 7).text, weighedWord);
    // The production log's own export of the weighed run writes the same word.
    ProductionRecord run = oneWeighed(QLocale::c()).production.first();
    // The fixture's record carries just the id and the weighed mass, so the batch size is filled
    // in before the outcome columns are asked for.
    run.batchKg = 2.5;
    bool found = false;
    for (const EggSystemColumn &column : productionLogOutcomeColumns(run)) {
        // Matched by key and not by title, because titles can change with the installed
        // translator. The found flag makes a missing column fail, where the loop alone would pass
        // without comparing anything.
        if (column.key == QStringLiteral("finished_basis")) {
            QCOMPARE(column.text, weighedWord);
            found = true;
        }
    }
    QVERIFY(found);
}

// Runs without a GUI application; the exports need no window.
QTEST_GUILESS_MAIN(TestBatchCostExport)
#include "TestBatchCostExport.moc"
