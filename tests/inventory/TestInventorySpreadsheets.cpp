/*
 * Checks the exact content of the two inventory exports, the CSV text and the xlsx report.
 * Requests come from exportOf; the CSV is compared as text, while a report is written to the
 * temporary folder and opened again to look at cells, formats and colours. In the reports the
 * header is row 5 and the items start at row 6, with the summary following below them. Both
 * exports are also given the same stock in lots and must arrive at the same value.
 */
#include "core/CsvText.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventorySpreadsheets.h"
#include "support/InventoryBuilders.h"
#include "support/InventorySheetFixtures.h"
#include "support/XlsxSheetReader.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets an InventoryItem be a column of a test table. It has to stand outside any namespace and
// before the first addColumn or QFETCH with that type.
Q_DECLARE_METATYPE(InventoryItem)

using namespace InventorySheetFixtures;

class TestInventorySpreadsheets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every table row, so a missing temporary
    // folder fails at once and not as a puzzling write error.
    void init() { QVERIFY(m_dir.isValid()); }
    void csvLine_data();
    void csvLine();
    void csvKeepsFormulaTextInert();
    void reportCells();
    void reportSummaryFollowsItems();
    void bothExportsValueStockInLots();
    void reportCurrencyAndMode_data();
    void reportCurrencyAndMode();

private:
    QTemporaryDir m_dir;
};

void TestInventorySpreadsheets::csvLine_data()
{
    QTest::addColumn<InventoryItem>("stock");
    QTest::addColumn<QString>("line");
    // The value is quantity times cost, 2.5 × 0.004 = 0.01, and 2.5 is below the minimum of 3,
    // hence YES.
    QTest::addRow("low stock") << item(0, 2.5, 0.004, 3) << "\"Krill Meal\",2.50,g,0.0040,0.01,3.00,YES,\"\",\"\",\"\",\"krill_meal\"";
    // The value 3 × 0.004 = 0.012 is shown with two decimals as 0.01.
    QTest::addRow("at minimum is not low") << item(0, 3, 0.004, 3) << "\"Krill Meal\",3.00,g,0.0040,0.01,3.00,NO,\"\",\"\",\"\",\"krill_meal\"";
    QTest::addRow("minimum 0 never low") << item(0, 0, 0, 0) << "\"Krill Meal\",0.00,g,0.0000,0.00,0.00,NO,\"\",\"\",\"\",\"krill_meal\"";
    InventoryItem quoted = item(1, 1234.5, 0.01, 0, QStringLiteral("Bait \"Pro\""));
    quoted.notes = QStringLiteral("dry,\n\"cool\"");
    // The value 1234.5 × 0.01 = 12.345 is shown as 12.35. The line break stays inside the quoted
    // notes, so this one record covers two lines of text.
    QTest::addRow("quotes doubled, no group separator")
        << quoted << "\"Fish-Meal_LT\",1234.50,g,0.0100,12.35,0.00,NO,\"Bait \"\"Pro\"\"\",\"\",\"dry,\n\"\"cool\"\"\",\"fishmeal_lt\"";
    // Index 42 has no catalog entry. The item is still exported, under a substitute name and with
    // an empty catalog id, so its stock does not vanish from the file.
    QTest::addRow("unknown ingredient") << item(42, 1, 1, 0) << "\"Unknown ingredient\",1.00,g,1.0000,1.00,0.00,NO,\"\",\"\",\"\",\"\"";
}

void TestInventorySpreadsheets::csvLine()
{
    QFETCH(InventoryItem, stock);
    QFETCH(QString, line);
    // Under a comma-decimal locale the numbers must still be C-locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = InventorySpreadsheets::csvText(exportOf({stock}));
    // Put back before the first check, because a failing check returns from the function and would
    // leave the German locale set for the tests after it.
    QLocale::setDefault(previous);
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QCOMPARE(text, QStringLiteral("Ingredient,Quantity,Unit,Cost per Unit,Total Value,Min Stock,Low Stock,Supplier,"
                                  "Supplier Website,Notes,Catalog ID (for re-import)\n")
                       + line + QLatin1Char('\n'));
}

void TestInventorySpreadsheets::csvKeepsFormulaTextInert()
{
    const QString text = InventorySpreadsheets::csvText(
        exportOf({item(0, 1, 0.001, 0, QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"))}));
    // The apostrophe goes in front of the equals sign, inside the quotes, so a spreadsheet takes
    // the field as text. The quotes within the text are doubled as usual.
    QVERIFY2(text.contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://evil\"\",\"\"x\"\")\",")), qPrintable(text));
}

void TestInventorySpreadsheets::reportCells()
{
    const QString path = m_dir.filePath(QStringLiteral("report.xlsx"));
    // An ordinary item apart from its supplier, and with minimum 0, so it is not low and shows the
    // normal row style.
    InventoryItem hostile = item(1, 10, 0.002, 0, QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"));
    hostile.notes = QStringLiteral("note");
    const OperationStatus written =
        InventorySpreadsheets::writeReport(path, exportOf({item(0, 2.5, 0.004, 3), hostile, item(2, 5, 0.001, 1)}));
    QVERIFY2(written.ok, qPrintable(written.message));
    XlsxSheetReader sheet;
    QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
    QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Inventory Report"));
    QCOMPARE(sheet.cell(QStringLiteral("A2")), QStringLiteral("Generated: 2026-05-04 07:15"));
    // The title spans all ten columns, A to J.
    QVERIFY(sheet.mergedRanges().contains(QStringLiteral("A1:J1")));
    QCOMPARE(sheet.cell(QStringLiteral("J5")), QStringLiteral("Catalog ID (for re-import)"));
    QCOMPARE(sheet.rowHeight(5), 22.0);
    QCOMPARE(sheet.rowHeight(6), 26.0);
    // Low-stock row: D = cost per kg, E = value, red on pink, no quantity format.
    QCOMPARE(sheet.number(QStringLiteral("D6")), 4.0);
    // The value uses the cost per gram, 2.5 × 0.004, and not the 4.0 shown in column D.
    QCOMPARE(sheet.number(QStringLiteral("E6")), 0.01);
    QCOMPARE(sheet.style(QStringLiteral("A6")).fontColor, QStringLiteral("A00000"));
    QCOMPARE(sheet.style(QStringLiteral("A6")).fillColor, QStringLiteral("FFEBEE"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("B6")), QStringLiteral("General"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("E6")), QStringLiteral("#,##0.00"));
    // Second row alternates; its supplier stays text.
    QCOMPARE(sheet.style(QStringLiteral("A7")).fillColor, QStringLiteral("F5F7FA"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("B7")), QStringLiteral("#,##0.0"));
    QCOMPARE(sheet.cell(QStringLiteral("G7")), QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"));
    // The cell's text alone could not tell a string from a formula with the same characters, so
    // the kind of the cell is checked too. Row 7, column 7 is G7.
    QCOMPARE(sheet.sheet().cell(7, 7).kind, XlsxCell::Kind::Text);
    QVERIFY(sheet.style(QStringLiteral("I7")).wrapText);
    // The third item has 5 of a minimum of 1, so it is not low, and the shading skips it: only the
    // second of these rows is tinted.
    QCOMPARE(sheet.style(QStringLiteral("A8")).fillColor, QString());
}

void TestInventorySpreadsheets::reportSummaryFollowsItems()
{
    const QString path = m_dir.filePath(QStringLiteral("summary.xlsx"));
    QVERIFY(InventorySpreadsheets::writeReport(path, exportOf({item(0, 1, 0.01, 5), item(1, 2, 0.02, 0), item(2, 3, 0.03, 0)}))
                .ok);
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    QVERIFY(!sheet.hasCell(QStringLiteral("A9")));
    // Three items fill rows 6 to 8 and row 9 stays empty, so the summary starts at 10. With
    // another number of items it moves.
    QCOMPARE(sheet.rowOf(QStringLiteral("A"), QStringLiteral("Summary")), 10);
    QCOMPARE(sheet.cell(QStringLiteral("A11")), QStringLiteral("Items"));
    QCOMPARE(sheet.number(QStringLiteral("B11")), 3.0);
    QCOMPARE(sheet.cell(QStringLiteral("A12")), QStringLiteral("Low stock items"));
    // Only the first item is low, 1 of 5; the other two have minimum 0.
    QCOMPARE(sheet.number(QStringLiteral("B12")), 1.0);
    QCOMPARE(sheet.cell(QStringLiteral("A13")), QStringLiteral("Total value (€)"));
    // Quantity times cost for each item: 1 × 0.01, 2 × 0.02 and 3 × 0.03, together 0.14.
    QCOMPARE(sheet.number(QStringLiteral("B13")), 0.01 + 0.04 + 0.09);
    QCOMPARE(sheet.numberFormat(QStringLiteral("B13")), QStringLiteral("#,##0.00"));
}

// 7,000 g at the item's 0.012 €/g, 2,000 g of it in a lot at 0.011 €/g: both files give the
// value the inventory table shows, 60.00 + 22.00 €, not 7,000 g at the item's cost (84.00 €).
void TestInventorySpreadsheets::bothExportsValueStockInLots()
{
    InventoryExportRequest request = exportOf({item(1, 7000, 0.012, 0)});
    // The 5000 is the part of the 7000 that is in no lot and is valued at the item's own cost:
    // 5000 × 0.012 = 60, plus 2000 × 0.011 = 22 for the lot.
    request.lots.itemStates = {itemState(1, LotTrackingMode::HybridTransition, 5000)};
    InventoryLot lot = stockLot(QStringLiteral("lot-1"), 1, 2000);
    lot.hasUnitCost = true;
    lot.unitCost = 0.011;
    request.lots.lots = {lot};
    const QStringList lines = InventorySpreadsheets::csvText(request).split(QLatin1Char('\n'));
    // The size is tested first, since at(1) on a text with only a header would stop the program.
    // The cost column keeps the item's 0.0120 even though the value is not that cost times the
    // quantity.
    QVERIFY2(lines.size() > 1 && lines.at(1).startsWith(QStringLiteral("\"Fish-Meal_LT\",7000.00,g,0.0120,82.00,")),
             qPrintable(lines.join(QLatin1Char('\n'))));

    const QString path = m_dir.filePath(QStringLiteral("lots.xlsx"));
    QVERIFY(InventorySpreadsheets::writeReport(path, request).ok);
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    QCOMPARE(sheet.number(QStringLiteral("D6")), 12.0);
    QCOMPARE(sheet.number(QStringLiteral("E6")), 82.0);
    const int total = sheet.rowOf(QStringLiteral("A"), QStringLiteral("Total value (€)"));
    // The label has to be found below the item in row 6 before its row number is used to read the
    // total.
    QVERIFY(total > 6);
    QCOMPARE(sheet.number(QStringLiteral("B%1").arg(total)), 82.0);
}

void TestInventorySpreadsheets::reportCurrencyAndMode_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("perKg");
    QTest::addColumn<QString>("costHeader");
    // The costPerKg setting varies along with the currency to show that it does not change the
    // header, which says kg in every row.
    QTest::addRow("pound, per gram") << "GBP" << false << "Cost (£/kg)";
    QTest::addRow("dollar, per kg") << "USD" << true << "Cost ($/kg)";
    QTest::addRow("euro code") << "EUR" << false << "Cost (€/kg)";
    // A code other than GBP and USD gets the euro sign, as CHF does here.
    QTest::addRow("any other code") << "CHF" << true << "Cost (€/kg)";
}

void TestInventorySpreadsheets::reportCurrencyAndMode()
{
    QFETCH(QString, currency);
    QFETCH(bool, perKg);
    QFETCH(QString, costHeader);
    InventoryExportRequest request = exportOf({item(0, 1000, 0.002, 0)}, currency);
    request.costPerKg = perKg;
    // Every table row uses the same file name, so each report must fully replace the one before
    // it.
    const QString path = m_dir.filePath(QStringLiteral("currency.xlsx"));
    QVERIFY(InventorySpreadsheets::writeReport(path, request).ok);
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    QCOMPARE(sheet.cell(QStringLiteral("D5")), costHeader);
    // One unit for the cost column, said in its header only: no "per g" line above a "per kg" column.
    QVERIFY2(!sheet.hasCell(QStringLiteral("A3")), qPrintable(sheet.cell(QStringLiteral("A3"))));
    // Column D is per 1000 units in both modes.
    QCOMPARE(sheet.number(QStringLiteral("D6")), 2.0);
}

QTEST_GUILESS_MAIN(TestInventorySpreadsheets)
#include "TestInventorySpreadsheets.moc"
