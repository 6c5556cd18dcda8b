/*
 * Writes production sheets to real Excel files in a temporary folder, reads them back and compares
 * single cells, number formats, merged ranges and row heights. The sheet has two blocks: an
 * ingredient table in columns A to E, whose totals move down with the number of rows, and a recipe
 * summary in columns G to J, whose tail moves with the number of data gaps. The tests address
 * cells by fixed positions, so a row added to either block in the writer shifts the expected
 * addresses below it.
 */
#include "production/ProductionSheetWorkbook.h"
#include "support/XlsxSheetReader.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A base recipe of 1000 g whose figures agree with each other: 400 × 0.002 = 0.8 and 600 × 0.001 =
// 0.6 make the 1.4 per kg. The total is set by hand, so a test that changes the costs has to
// change it as well. The figures not set here are relied on to read as missing.
ProductionSheetWorkbookData sampleSheet()
{
    ProductionSheetWorkbookData data;
    data.versionName = QStringLiteral("Fish Mix");
    data.versionNumber = 3;
    data.generatedAt = QStringLiteral("2026-05-01 08:30");
    data.rows = {{QStringLiteral("Fishmeal"), 400.0, 0.002}, {QStringLiteral("Semolina"), 600.0, 0.001}};
    data.totalCostPerKg = 1.4;
    data.currencyCode = QStringLiteral("EUR");
    data.precision = 2;
    data.figures.baitType = BaitType::Boilie;
    data.figures.eggsPerKg = 4.0;
    data.figures.hydrationPercent = 50.0;
    data.figures.scoreLabel = QStringLiteral("Recipe Quality Score");
    data.figures.dataGaps = {QStringLiteral("gap one"), QStringLiteral("gap two"), QStringLiteral("gap three")};
    return data;
}

} // namespace

class TestProductionSheetWorkbook : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of this object and is removed with it, so each call to
    // writeAndRead needs a name of its own.
    QTemporaryDir dir;

    // A failed write or read only logs a warning and still returns the reader, so the test goes on
    // and fails at its first cell check; the warning tells the cause. Several tests pass their
    // data tag as the name, so those tags must be valid file names and must not repeat a name used
    // elsewhere.
    XlsxSheetReader writeAndRead(const ProductionSheetWorkbookData &data, const QString &name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".xlsx"));
        const OperationStatus written = ProductionSheetWorkbook::write(path, data);
        XlsxSheetReader reader;
        if (!written)
            qWarning("write failed: %s", qPrintable(written.message));
        else if (!reader.open(path))
            qWarning("read failed: %s", qPrintable(reader.errorText()));
        return reader;
    }

    // Figures such as 400 × 0.002 are not exact in binary, so number cells are compared within a
    // margin instead of for equality.
    static bool near(double a, double b) { return std::abs(a - b) < 1e-9; }

private slots:
    // Scaling by 2.5 changes the scaled column (400 to 1000, 600 to 1500) but not the share, 400
    // of 1000 = 40%, nor the cost column, which stays at the 0.8 of the base amount. Only the
    // batch cost grows: 1.4 × 2.5 = 3.5.
    void scaledBatchFillsTheTable()
    {
        ProductionSheetWorkbookData data = sampleSheet();
        data.batchKg = 2.5;
        data.scaleFactor = 2.5;
        const XlsxSheetReader sheet = writeAndRead(data, QStringLiteral("scaled"));

        QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Fish Mix"));
        QCOMPARE(sheet.cell(QStringLiteral("A2")), QStringLiteral("Version 3  •  Draft"));
        QCOMPARE(sheet.cell(QStringLiteral("B4")), QStringLiteral("2026-05-01 08:30"));
        QVERIFY2(near(sheet.number(QStringLiteral("B5")), 2.5), qPrintable(sheet.cell(QStringLiteral("B5"))));
        QVERIFY2(near(sheet.number(QStringLiteral("B6")), 2.5), qPrintable(sheet.cell(QStringLiteral("B6"))));
        const QStringList headers{QStringLiteral("Ingredient"), QStringLiteral("Base (g)"),
                                  QStringLiteral("Scaled (g)"), QStringLiteral("%"), QStringLiteral("Cost")};
        const QStringList columns{QStringLiteral("A8"), QStringLiteral("B8"), QStringLiteral("C8"),
                                  QStringLiteral("D8"), QStringLiteral("E8")};
        for (int i = 0; i < headers.size(); ++i)
            QCOMPARE(sheet.cell(columns.at(i)), headers.at(i));

        QCOMPARE(sheet.cell(QStringLiteral("A9")), QStringLiteral("Fishmeal"));
        QVERIFY2(near(sheet.number(QStringLiteral("C9")), 1000.0), qPrintable(sheet.cell(QStringLiteral("C9"))));
        QVERIFY2(near(sheet.number(QStringLiteral("D9")), 40.0), qPrintable(sheet.cell(QStringLiteral("D9"))));
        QVERIFY2(near(sheet.number(QStringLiteral("E9")), 0.8), qPrintable(sheet.cell(QStringLiteral("E9"))));
        QVERIFY2(near(sheet.number(QStringLiteral("C10")), 1500.0), qPrintable(sheet.cell(QStringLiteral("C10"))));
        // Two ingredient rows: the totals sit on rows 12 and 13, hydration on 15.
        QCOMPARE(sheet.cell(QStringLiteral("D12")), QStringLiteral("Total Cost/kg:"));
        QVERIFY2(near(sheet.number(QStringLiteral("E12")), 1.4), qPrintable(sheet.cell(QStringLiteral("E12"))));
        QCOMPARE(sheet.cell(QStringLiteral("D13")), QStringLiteral("Batch Cost:"));
        QVERIFY2(near(sheet.number(QStringLiteral("E13")), 3.5), qPrintable(sheet.cell(QStringLiteral("E13"))));
        QCOMPARE(sheet.cell(QStringLiteral("A15")), QStringLiteral("Liquid to dry mix %:"));
        QVERIFY2(near(sheet.number(QStringLiteral("B15")), 50.0), qPrintable(sheet.cell(QStringLiteral("B15"))));
        // Row 11 is the blank one between the ingredients and the totals. Eggs per kg are set in
        // the sample, but without an egg cost they get no row in the table.
        QVERIFY(!sheet.hasCell(QStringLiteral("A11")));

        QCOMPARE(sheet.cell(QStringLiteral("G4")), QStringLiteral("Recipe Summary"));
        QCOMPARE(sheet.cell(QStringLiteral("G9")), QStringLiteral("Eggs total (batch)"));
        // 4 eggs per kg × 2.5 kg. The summary holds its figures as formatted text, so they are
        // compared as strings, decimals and currency sign included, and not through number().
        QCOMPARE(sheet.cell(QStringLiteral("H9")), QStringLiteral("10.00"));
        QCOMPARE(sheet.cell(QStringLiteral("H18")), QStringLiteral("€ 3.50"));
        QVERIFY(sheet.mergedRanges().contains(QStringLiteral("G4:J4")));
        QVERIFY(sheet.mergedRanges().contains(QStringLiteral("H5:J5")));
    }

    void lockedVersionReadsApproved()
    {
        ProductionSheetWorkbookData data = sampleSheet();
        data.locked = true;
        const XlsxSheetReader sheet = writeAndRead(data, QStringLiteral("locked"));
        QCOMPARE(sheet.cell(QStringLiteral("A2")), QStringLiteral("Version 3  •  Production Approved"));
    }

    // The table's lower part hangs on the row count n: the totals sit on rows 10 + n and 11 + n
    // and hydration on 13 + n, here 10, 11 and 13. Zero totals are still written as numbers, since
    // the cost counts as complete.
    void noResolvedLinesKeepsTheTotals()
    {
        ProductionSheetWorkbookData data = sampleSheet();
        data.rows.clear();
        data.totalCostPerKg = 0.0;
        const XlsxSheetReader sheet = writeAndRead(data, QStringLiteral("empty"));
        QCOMPARE(sheet.cell(QStringLiteral("A8")), QStringLiteral("Ingredient"));
        QVERIFY(!sheet.hasCell(QStringLiteral("A9")));
        QCOMPARE(sheet.cell(QStringLiteral("D10")), QStringLiteral("Total Cost/kg:"));
        QVERIFY2(near(sheet.number(QStringLiteral("E10")), 0.0), qPrintable(sheet.cell(QStringLiteral("E10"))));
        QCOMPARE(sheet.cell(QStringLiteral("D11")), QStringLiteral("Batch Cost:"));
        QVERIFY2(near(sheet.number(QStringLiteral("E11")), 0.0), qPrintable(sheet.cell(QStringLiteral("E11"))));
        QCOMPARE(sheet.cell(QStringLiteral("A13")), QStringLiteral("Liquid to dry mix %:"));
    }

    // The writer must copy the verdict and not work one out from the percentage. The pairs are
    // picked so that a common band would get them wrong: 50 reads too dry while 35 reads workable.
    void hydrationVerdictIsTheGivenOne_data()
    {
        QTest::addColumn<double>("hydration");
        QTest::addColumn<QString>("verdict");
        // A fixed 40-60 band called 50 "within range" whatever the bait; the verdict is the tab's.
        QTest::addRow("dry at 50") << 50.0 << QStringLiteral("Too dry");
        QTest::addRow("workable at 35") << 35.0 << QStringLiteral("Workable");
        QTest::addRow("sticky at 55") << 55.0 << QStringLiteral("Wet / sticky");
    }

    void hydrationVerdictIsTheGivenOne()
    {
        QFETCH(double, hydration);
        QFETCH(QString, verdict);
        ProductionSheetWorkbookData data = sampleSheet();
        data.figures.hydrationPercent = hydration;
        data.figures.hydrationVerdict = verdict;
        const XlsxSheetReader sheet = writeAndRead(data, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(sheet.cell(QStringLiteral("G16")), QStringLiteral("Hydration interpretation"));
        QCOMPARE(sheet.cell(QStringLiteral("H16")), verdict);
        // The same verdict appears a second time further down; both cells have to change together.
        QCOMPARE(sheet.cell(QStringLiteral("G44")), QStringLiteral("Rolling behaviour"));
        QCOMPARE(sheet.cell(QStringLiteral("H44")), verdict);
    }

    // The total handed over already includes the eggs: 1.4 + 1.0 = 2.4. A writer that added the
    // egg cost once more would show 3.4 here. The egg row counts like an ingredient row, so n is 3
    // and the totals start on row 13.
    void eggCostCountsInTheTotal()
    {
        ProductionSheetWorkbookData data = sampleSheet();
        data.eggCostPerKg = 1.0;
        data.totalCostPerKg = 2.4;
        const XlsxSheetReader sheet = writeAndRead(data, QStringLiteral("eggs"));
        // The eggs take row 11, so the totals move down by one.
        QCOMPARE(sheet.cell(QStringLiteral("A11")), QStringLiteral("Eggs (4.0 per kg)"));
        QVERIFY2(near(sheet.number(QStringLiteral("E11")), 1.0), qPrintable(sheet.cell(QStringLiteral("E11"))));
        QCOMPARE(sheet.cell(QStringLiteral("D13")), QStringLiteral("Total Cost/kg:"));
        QVERIFY2(near(sheet.number(QStringLiteral("E13")), 2.4), qPrintable(sheet.cell(QStringLiteral("E13"))));
        QCOMPARE(sheet.cell(QStringLiteral("H17")), QStringLiteral("€ 2.40"));
    }

    // The flag decides, not the amount: the total still holds 1.4, yet both totals must read as
    // incomplete in the table and in the summary. The line with a price keeps its 0.8, and the one
    // without gets an empty cell, as a 0 would read as free of charge.
    void incompleteCostIsNoNumber()
    {
        ProductionSheetWorkbookData data = sampleSheet();
        data.costComplete = false;
        // Semolina's stock has no price: its line costs nothing known, not nothing.
        data.rows[1].costPerUnit = 0.0;
        const XlsxSheetReader sheet = writeAndRead(data, QStringLiteral("incomplete"));
        QVERIFY2(near(sheet.number(QStringLiteral("E9")), 0.8), qPrintable(sheet.cell(QStringLiteral("E9"))));
        QCOMPARE(sheet.cell(QStringLiteral("E10")), QString());
        QCOMPARE(sheet.cell(QStringLiteral("E12")), QStringLiteral("Incomplete"));
        QCOMPARE(sheet.cell(QStringLiteral("E13")), QStringLiteral("Incomplete"));
        QVERIFY2(sheet.cell(QStringLiteral("H17")).startsWith(QStringLiteral("Incomplete")),
                 qPrintable(sheet.cell(QStringLiteral("H17"))));
        QVERIFY2(sheet.cell(QStringLiteral("H18")).startsWith(QStringLiteral("Incomplete")),
                 qPrintable(sheet.cell(QStringLiteral("H18"))));
    }

    // The height has a floor of 60 and a ceiling of 220 and grows with the length in between. The
    // pair 339 and 340 marks the first step above the floor, to 72; at 1105 characters the ceiling
    // is already reached, and 3000 adds nothing.
    void notesRowHeight_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("height");
        QTest::addRow("no notes") << 0 << 60.0;
        QTest::addRow("339 chars") << 339 << 60.0;
        QTest::addRow("340 chars") << 340 << 72.0;
        QTest::addRow("1105 chars") << 1105 << 220.0;
        QTest::addRow("3000 chars") << 3000 << 220.0;
    }

    void notesRowHeight()
    {
        QFETCH(int, length);
        QFETCH(double, height);
        ProductionSheetWorkbookData data = sampleSheet();
        data.notes = QString(length, QLatin1Char('n'));
        const XlsxSheetReader sheet = writeAndRead(data, QString::fromLatin1(QTest::currentDataTag()));
        // The title is looked up by its text, because the number of data gaps moves this part of
        // the sheet. The notes stand in the row right below it.
        const int titleRow = sheet.rowOf(QStringLiteral("G"), QStringLiteral("Recipe Notes"));
        QVERIFY(titleRow > 0);
        const QString notesCell = QStringLiteral("G%1").arg(titleRow + 1);
        QCOMPARE(sheet.cell(notesCell), length == 0 ? QStringLiteral("No notes.") : data.notes);
        QVERIFY2(std::abs(sheet.rowHeight(titleRow + 1) - height) < 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(sheet.rowHeight(titleRow + 1)).arg(height)));
        // One arg() call replaces both %1 marks, so the range starts and ends on the same row.
        QVERIFY(sheet.mergedRanges().contains(QStringLiteral("G%1:J%1").arg(titleRow + 1)));
    }

    // The code is matched without regard to case, so usd gives the dollar sign, and a code without
    // a sign of its own, such as CHF, is printed as it is. The precision sets the decimals in the
    // text and in the cell format alike: with 0, 1.40 becomes \"£ 1\" and the format ends at
    // #,##0.
    void moneyFollowsTheCurrencySetting_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("costText");
        QTest::addColumn<QString>("cellFormat");
        QTest::addRow("euro") << QStringLiteral("EUR") << 2 << QStringLiteral("€ 1.40")
                              << QStringLiteral("\"€ \"#,##0.00");
        QTest::addRow("dollar") << QStringLiteral("usd") << 2 << QStringLiteral("$ 1.40")
                                << QStringLiteral("\"$ \"#,##0.00");
        QTest::addRow("pound no decimals") << QStringLiteral("GBP") << 0 << QStringLiteral("£ 1")
                                           << QStringLiteral("\"£ \"#,##0");
        QTest::addRow("other code") << QStringLiteral("CHF") << 3 << QStringLiteral("CHF 1.400")
                                    << QStringLiteral("\"CHF \"#,##0.000");
    }

    void moneyFollowsTheCurrencySetting()
    {
        QFETCH(QString, currency);
        QFETCH(int, precision);
        QFETCH(QString, costText);
        QFETCH(QString, cellFormat);
        ProductionSheetWorkbookData data = sampleSheet();
        data.currencyCode = currency;
        data.precision = precision;
        const XlsxSheetReader sheet = writeAndRead(data, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(sheet.cell(QStringLiteral("G17")), QStringLiteral("Total cost per kg"));
        QCOMPARE(sheet.cell(QStringLiteral("H17")), costText);
        // Table cells keep the plain number and get the currency from their format, unlike the
        // text in H17, so the two are checked separately.
        QCOMPARE(sheet.numberFormat(QStringLiteral("E9")), cellFormat);
        QCOMPARE(sheet.numberFormat(QStringLiteral("E12")), cellFormat);
        QVERIFY(!sheet.cell(QStringLiteral("H18")).contains(QStringLiteral("EUR")));
    }

    // Each gap takes one row after the Methodology title, three at the most: the attraction row is
    // 54 + min(gaps, 3), so 1 gives 55, and 3 and 5 both give 57.
    void dataGapsMoveTheTail_data()
    {
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("attractionRow");
        QTest::addRow("none") << 0 << 54;
        QTest::addRow("one") << 1 << 55;
        QTest::addRow("three") << 3 << 57;
        QTest::addRow("five, three kept") << 5 << 57;
    }

    void dataGapsMoveTheTail()
    {
        QFETCH(int, gaps);
        QFETCH(int, attractionRow);
        ProductionSheetWorkbookData data = sampleSheet();
        // The sample brings three gaps of its own, which would otherwise be added to the number
        // under test.
        data.figures.dataGaps.clear();
        for (int i = 0; i < gaps; ++i)
            data.figures.dataGaps << QStringLiteral("gap %1").arg(i + 1);
        const XlsxSheetReader sheet = writeAndRead(data, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(sheet.cell(QStringLiteral("G53")), QStringLiteral("Methodology"));
        QCOMPARE(sheet.cell(QStringLiteral("G%1").arg(attractionRow)), QStringLiteral("Carp Attraction score"));
        QCOMPARE(sheet.cell(QStringLiteral("G%1").arg(attractionRow + 1)),
                 QStringLiteral("Bait style / DNA classification"));
        QCOMPARE(sheet.cell(QStringLiteral("H%1").arg(attractionRow + 1)), QStringLiteral("Not available"));
    }

    // The listed rows are those of figures the sample leaves unset. Rows 16 and 44 belong here
    // although the hydration percentage is set, because they show the verdict, and that is
    // missing. All of them lie above row 53, so the data gaps do not move them.
    void missingFiguresReadNotAvailable()
    {
        const XlsxSheetReader sheet = writeAndRead(sampleSheet(), QStringLiteral("missing"));
        const QStringList rows{QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("23"),
                               QStringLiteral("27"), QStringLiteral("33"), QStringLiteral("34"),
                               QStringLiteral("35"), QStringLiteral("36"), QStringLiteral("39"),
                               QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("44")};
        for (const QString &row : rows)
            QVERIFY2(sheet.cell(QStringLiteral("H") + row) == QStringLiteral("Not available"),
                     qPrintable(row + QStringLiteral(": ") + sheet.cell(QStringLiteral("H") + row)));
    }

    // The folder missing/dir is never created, and write must not create it either: it reports the
    // failure through its status and leaves no file. The code is compared exactly, but of the
    // cause in the message only its presence, since that wording comes from the library.
    void unwritablePathFails()
    {
        const QString path = dir.filePath(QStringLiteral("missing/dir/sheet.xlsx"));
        const OperationStatus written = ProductionSheetWorkbook::write(path, sampleSheet());
        QVERIFY(!written);
        QCOMPARE(written.code, QStringLiteral("workbook_save_failed"));
        // The message names the file, then the library's own cause after the colon.
        const QString prefix = QStringLiteral("Could not save Excel file %1: ").arg(path);
        QVERIFY2(written.message.startsWith(prefix) && written.message.size() > prefix.size(),
                 qPrintable(written.message));
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestProductionSheetWorkbook)
#include "TestProductionSheetWorkbook.moc"
