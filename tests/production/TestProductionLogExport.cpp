/*
 * Writes production records both as CSV and as an XLSX workbook, reads the output back and
 * compares cells with expected values. Both formats carry the same 36 columns but not always the
 * same cell content: the CSV holds rounded, escaped text, while the workbook keeps typed cells
 * with full numbers. record() builds a plain record, the tests add frozen amounts, costs and
 * observations to it, and sheetRowOf() turns the workbook row into a lookup by column title.
 */
#include "core/CsvText.h"
#include "core/xlsx/XlsxReader.h"
#include "production/BatchPlanning.h"
#include "production/ProductionLogExport.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets whole records travel through a test data column, which stores them as QVariant and hands
// them back in QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ProductionRecord)

namespace {

ProductionRecord record(const QString &batchId, int version, double batchKg, const QString &recipe)
{
    ProductionRecord r;
    r.batchId = batchId;
    r.recipeName = recipe;
    r.recipeVersion = version;
    r.batchKg = batchKg;
    r.lotId = QStringLiteral("L-") + batchId;
    r.operatorName = QStringLiteral("Ann");
    // A fixed UTC time keeps the exported timestamp independent of the clock and time zone of the
    // machine running the test.
    r.producedAtUtc = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    return r;
}

/** The production log's sheet of `record`: the cells of its one row by their column's title. */
QHash<QString, XlsxCell> sheetRowOf(const ProductionRecord &record)
{
    // The cells are copied into this hash, so they outlive the reader and the temporary directory,
    // which is deleted on return. If writing or opening fails, the hash stays empty and the
    // caller's comparisons have to catch it.
    QHash<QString, XlsxCell> cells;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    XlsxReader reader;
    if (!writeProductionLogWorkbook(path, {record}, {}).ok || !reader.open(path).ok)
        return cells;
    const XlsxSheet &sheet = reader.sheet(0);
    // Positions are taken from the sheet's own bounds, so no assumption is made about where the
    // table starts. Titles are in the first row and values directly below. Two columns with the
    // same title would collapse into one entry.
    for (int column = sheet.firstColumn; column <= sheet.lastColumn; ++column)
        cells.insert(sheet.cell(sheet.firstRow, column).text, sheet.cell(sheet.firstRow + 1, column));
    return cells;
}

} // namespace

class TestProductionLogExport : public QObject
{
    Q_OBJECT
private slots:
    void csvFields_data();
    void csvFields();
    void workbookCells();
    void outcomeColumns_data();
    void outcomeColumns();
    void incompleteCostCells();
};

void TestProductionLogExport::csvFields_data()
{
    QTest::addColumn<ProductionRecord>("input");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    // The CSV writes version 0 as "0"; the workbook leaves that cell empty, as workbookCells()
    // checks.
    QTest::addRow("version 0") << record("B1", 0, 2.0, "Krill") << 4 << "0";
    QTest::addRow("12.5 kg, three decimals") << record("B1", 1, 12.5, "Krill") << 5 << "12.500";
    // A spreadsheet would evaluate a CSV field beginning with "=", so the export puts an
    // apostrophe in front. The workbook needs none, because there the cell is typed as text.
    QTest::addRow("formula-like name stays text") << record("B1", 1, 2.0, "=1+1") << 3 << "'=1+1";
    // The expected value has single quotes marks again because splitCsvLine() undoes the doubling;
    // the raw line is checked separately in csvFields().
    QTest::addRow("quote doubled") << record("B1", 1, 2.0, "Krill \"XL\"") << 3 << "Krill \"XL\"";
    QTest::addRow("UTC timestamp") << record("B1", 1, 2.0, "Krill") << 0 << "2025-03-01T10:00:00Z";
    // The last column: the run of a deleted batch stays in the export and says it was undone.
    ProductionRecord undone = record("B1", 1, 2.0, "Krill");
    undone.deleted = true;
    QTest::addRow("a deleted batch's run") << undone << 35 << "Deleted";
    QTest::addRow("a standing batch's run") << record("B1", 1, 2.0, "Krill") << 35 << "";
}

void TestProductionLogExport::csvFields()
{
    QFETCH(ProductionRecord, input);
    QFETCH(int, field);
    QFETCH(QString, expected);
    const QString csv = QString::fromUtf8(productionLogCsv({input}, {}));
    QVERIFY(csv.endsWith(QLatin1Char('\n')));
    // The final newline would leave an empty last part, which is skipped, so header and one record
    // make two lines. Splitting on newlines works because no field in these rows contains one.
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList header = splitCsvLine(lines.at(0));
    const QStringList fields = splitCsvLine(lines.at(1));
    // 7 identity, 18 egg-system and 11 outcome columns.
    QCOMPARE(header.size(), 36);
    QCOMPARE(header.last(), QStringLiteral("Batch deleted"));
    QCOMPARE(fields.size(), header.size());
    QCOMPARE(header.first(), QStringLiteral("producedAtUtc"));
    QCOMPARE(fields.at(field), expected);
    // Looks at the unsplit line: a name with quotes must be enclosed in quotes and have each inner
    // one doubled, or a reader would end the field too early.
    if (input.recipeName.contains(QLatin1Char('"')))
        QVERIFY(lines.at(1).contains(QStringLiteral("\"Krill \"\"XL\"\"\"")));
}

void TestProductionLogExport::workbookCells()
{
    // The ids run backwards and the timestamps are equal, so finding B3 in the first data row and
    // v2 of B2 in the second shows that rows keep the order of the list.
    const QList<ProductionRecord> records{record("B3", 0, 12.5, "=1+1"), record("B2", 2, 2.0, "Krill"),
                                          record("B1", 1, 2.0, "Squid")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    QVERIFY(writeProductionLogWorkbook(path, records, {}).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    QCOMPARE(reader.sheetNames(), QStringList{"Production Log"});
    const XlsxSheet &sheet = reader.sheet(0);
    // One title row plus three records.
    QCOMPARE(sheet.lastRow - sheet.firstRow + 1, 4);
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top, left + 1).text, QStringLiteral("Lot"));
    QCOMPARE(sheet.cell(top + 1, left + 2).text, QStringLiteral("B3"));
    QCOMPARE(sheet.cell(top + 1, left + 3).kind, XlsxCell::Kind::Text);
    QCOMPARE(sheet.cell(top + 1, left + 3).text, QStringLiteral("=1+1"));
    // B3 has version 0, which stands for no version label here; B2 below it gets "v2".
    QCOMPARE(sheet.cell(top + 1, left + 4).kind, XlsxCell::Kind::Empty);
    QCOMPARE(sheet.cell(top + 2, left + 4).text, QStringLiteral("v2"));
    QCOMPARE(sheet.cell(top + 1, left + 5).kind, XlsxCell::Kind::Number);
    // The cell holds the real number, and the two decimals come only from its number format, so
    // formulas in the sheet work with the unrounded mass.
    QCOMPARE(sheet.cell(top + 1, left + 5).number, 12.5);
    QCOMPARE(reader.cellStyle(0, top + 1, left + 5).numberFormat, QStringLiteral("#,##0.00"));
    QCOMPARE(sheet.lastColumn - sheet.firstColumn + 1, 36);
}

void TestProductionLogExport::outcomeColumns_data()
{
    QTest::addColumn<bool>("logged");
    QTest::addColumn<double>("finishedKg");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<double>("yieldPercent");
    // 8.2 kg wet mix estimated at 97 %: 7.954 kg.
    QTest::addRow("estimate") << false << 7.954 << "Estimated at commit" << 97.0;
    // A weighed mass replaces the estimate, and the yield follows from it: 7.6 / 8.2 is about 92.7
    // %, no longer the planned 97 %.
    QTest::addRow("weighed 7.6 kg") << true << 7.6 << "Weighed" << 7.6 / 8.2 * 100.0;
}

void TestProductionLogExport::outcomeColumns()
{
    QFETCH(bool, logged);
    QFETCH(double, finishedKg);
    QFETCH(QString, basis);
    QFETCH(double, yieldPercent);
    // The batch size of 5.0 kg differs from the wet mix of 8.2 kg on purpose of the check: yield
    // is measured against the wet mix, and dividing 7.6 by 5.0 would give 152 %.
    ProductionRecord r = record("B1", 1, 5.0, "Krill");
    r.frozen.wetMixKg = 8.2;
    r.frozen.yieldFactor = 0.97;
    ProductionRecordItem meal;
    meal.name = QStringLiteral("Fishmeal");
    meal.totalGramsUsed = 3000.0;
    meal.costAtProduction = 0.004;
    ProductionRecordItem corn;
    corn.name = QStringLiteral("Corn flour");
    corn.totalGramsUsed = 2000.0;
    corn.costAtProduction = 0.001;
    // The liver and the old line get no price, and the total below stays at 14.0. The liquid type
    // changes only the unit shown: 80.0 is printed as ml without conversion.
    ProductionRecordItem liver;
    liver.name = QStringLiteral("Liquid liver");
    liver.type = RecipeLineType::Liquid;
    liver.totalGramsUsed = 80.0;
    ProductionRecordItem unknown;
    unknown.name = QStringLiteral("Old line");
    unknown.totalGramsUsed = 10.0;
    r.frozen.items = {meal, corn, liver, unknown};
    if (logged) {
        r.hasProcessObservations = true;
        r.processObservations.setFinishedMassKg(
            makeObservationValue(7.6, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
        // The comma and the equals sign inside the note must reach the workbook cell unchanged.
        r.processObservations.notes = QStringLiteral("Rolled well, =slightly soft");
        r.processObservations.hardnessVsExpectedId = QStringLiteral("softer");
    }
    const QHash<QString, XlsxCell> sheet = sheetRowOf(r);
    // value() returns a default cell for a title that is not there, so a renamed column shows up
    // as a failed comparison and not as a crash.
    const auto cellUnder = [&sheet](const QString &title) { return sheet.value(title); };
    const XlsxCell finished = cellUnder(QStringLiteral("Finished kg"));
    QCOMPARE(finished.kind, XlsxCell::Kind::Number);
    QVERIFY2(qAbs(finished.number - finishedKg) < 1e-9, qPrintable(QString::number(finished.number, 'g', 12)));
    QVERIFY2(qAbs(cellUnder(QStringLiteral("Yield %")).number - yieldPercent) < 1e-9,
             qPrintable(QString::number(cellUnder(QStringLiteral("Yield %")).number, 'g', 12)));
    QCOMPARE(cellUnder(QStringLiteral("Finished kg basis")).text, basis);
    // 3000 g at 0.004 and 2000 g at 0.001 per gram.
    QCOMPARE(cellUnder(QStringLiteral("Total cost")).number, 14.0);
    // The divisor is the finished mass in use, so the same 14.0 gives about 1.76 per kg for the
    // estimate and 1.84 once 7.6 kg is weighed.
    QVERIFY2(qAbs(cellUnder(QStringLiteral("Cost / finished kg")).number - 14.0 / finishedKg) < 1e-9,
             qPrintable(QString::number(cellUnder(QStringLiteral("Cost / finished kg")).number, 'g', 12)));
    QCOMPARE(cellUnder(QStringLiteral("Ingredients used")).text,
             QStringLiteral("Fishmeal: 3000.0 g; Corn flour: 2000.0 g; Liquid liver: 80.0 ml; Old line: 10.0 g"));
    QCOMPARE(cellUnder(QStringLiteral("Outcome notes")).text,
             logged ? QStringLiteral("Rolled well, =slightly soft") : QString());
    QCOMPARE(cellUnder(QStringLiteral("Hardness vs prediction")).text,
             logged ? QStringLiteral("Softer") : QString());
    QCOMPARE(cellUnder(QStringLiteral("Feedback")).text.isEmpty(), false);

    // The CSV carries the same figures, rounded as the screens round them.
    const QStringList lines = QString::fromUtf8(productionLogCsv({r}, {})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = splitCsvLine(lines.at(0));
    const QStringList fields = splitCsvLine(lines.at(1));
    // Finding fields by title keeps these checks valid when columns move. The estimate of 7.954 kg
    // appears as "7.95" and the weighed yield as "92.7".
    QCOMPARE(fields.at(header.indexOf(QStringLiteral("Finished kg"))), QString::number(finishedKg, 'f', 2));
    QCOMPARE(fields.at(header.indexOf(QStringLiteral("Yield %"))), QString::number(yieldPercent, 'f', 1));
    QCOMPARE(fields.at(header.indexOf(QStringLiteral("Ingredients used"))),
             QStringLiteral("Fishmeal: 3000.0 g; Corn flour: 2000.0 g; Liquid liver: 80.0 ml; Old line: 10.0 g"));
}

void TestProductionLogExport::incompleteCostCells()
{
    // The eggs were priced and the meal was not: 1.75 is only the priced part.
    ProductionRecord r = record("B1", 1, 1.0, "Krill");
    r.frozen.wetMixKg = 1.5;
    r.frozen.yieldFactor = 0.8;
    // The numbers are consistent in themselves: 1.5 kg at 0.8 gives 1.2 kg finished, and 1.75 /
    // 1.2 is about 1.46. They must still not be exported, because costComplete is false.
    r.frozen.costTotal = 1.75;
    r.frozen.costPerKg = 1.46;
    r.frozen.costComplete = false;
    ProductionRecordItem meal;
    meal.name = QStringLiteral("Fishmeal");
    meal.totalGramsUsed = 1000.0;
    r.frozen.items = {meal};
    const QString word = BatchPlanning::incompleteCostText();

    const QHash<QString, XlsxCell> sheet = sheetRowOf(r);
    // Since the hash is keyed by title, 36 entries prove both that the sheet was written and read
    // and that no two titles are equal.
    QCOMPARE(sheet.size(), 36);
    const QStringList lines = QString::fromUtf8(productionLogCsv({r}, {})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList header = splitCsvLine(lines.at(0));
    const QStringList fields = splitCsvLine(lines.at(1));
    QCOMPARE(header.size(), 36);
    for (const QString &title : {QStringLiteral("Total cost"), QStringLiteral("Cost / finished kg")}) {
        const XlsxCell cell = sheet.value(title);
        QCOMPARE(cell.kind, XlsxCell::Kind::Text);
        QCOMPARE(cell.text, word);
        // Has to come before the lookup: for a missing title indexOf() gives -1, which is not a
        // valid index for at().
        QVERIFY(header.contains(title));
        QCOMPARE(fields.at(header.indexOf(title)), word);
    }
}

QTEST_GUILESS_MAIN(TestProductionLogExport)
#include "TestProductionLogExport.moc"
