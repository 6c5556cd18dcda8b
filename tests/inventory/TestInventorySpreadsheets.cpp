#include "core/CsvText.h"
#include "core/XlsxReader.h"
#include "core/XlsxWriter.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"
#include "support/Builders.h"
#include "support/XlsxSheetReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(InventoryItem)

using TestSupport::identityRow;

namespace {

IngredientCatalog catalog()
{
    IngredientCatalog rows;
    rows << identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("Meals"))
         << identityRow(QStringLiteral("fishmeal_lt"), QStringLiteral("Fish-Meal_LT"), QStringLiteral("Meals"))
         << identityRow(QStringLiteral("tiger_a"), QStringLiteral("Tiger Nut"), QStringLiteral("Nuts"))
         << identityRow(QStringLiteral("tiger_b"), QStringLiteral("tiger-nut"), QStringLiteral("Nuts"))
         << identityRow(QStringLiteral("my_mix"), QStringLiteral("My Mix"), QStringLiteral("Meals"), true);
    for (Ingredient &row : rows)
        row.unit = QStringLiteral("g");
    return rows;
}

QString plainName(const Ingredient &ingredient)
{
    return ingredient.name;
}

InventoryItem item(int index, double quantity, double cost, double minimum, const QString &supplier = QString())
{
    InventoryItem made;
    made.ingredientIndex = index;
    made.quantity = quantity;
    made.unit = QStringLiteral("g");
    made.costPerUnit = cost;
    made.minStock = minimum;
    made.supplier = supplier;
    return made;
}

InventoryExportRequest exportOf(const QList<InventoryItem> &items, const QString &currency = QStringLiteral("EUR"))
{
    InventoryExportRequest request;
    request.items = items;
    request.catalog = catalog();
    request.displayName = &plainName;
    request.currencyCode = currency;
    request.generatedAt = QDateTime(QDate(2026, 5, 4), QTime(7, 15));
    return request;
}

InventoryImportRequest importRequest()
{
    InventoryImportRequest request;
    request.catalog = catalog();
    request.displayName = &plainName;
    request.aliases = [](const Ingredient &) { return QStringList(); };
    return request;
}

/** A workbook of `rows` (first row the header) on a sheet `sheetName`, after an optional empty first sheet. */
QString writeTable(const QString &path, const QList<QStringList> &rows, const QString &sheetName,
                   bool emptyFirstSheet = false)
{
    XlsxWriter writer(path);
    if (emptyFirstSheet) {
        writer.addSheet(QStringLiteral("Cover"));
        writer.writeText(1, 1, QStringLiteral("Stock list"));
    }
    writer.addSheet(sheetName);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            bool numeric = false;
            const double value = rows.at(r).at(c).toDouble(&numeric);
            if (numeric && r > 0)
                writer.writeNumber(r + 1, c + 1, value);
            else if (!rows.at(r).at(c).isEmpty())
                writer.writeText(r + 1, c + 1, rows.at(r).at(c));
        }
    }
    return writer.save().ok ? path : QString();
}

} // namespace

class TestInventorySpreadsheets : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void csvLine_data();
    void csvLine();
    void csvKeepsFormulaTextInert();
    void reportCells();
    void reportSummaryFollowsItems();
    void reportCurrencyAndMode_data();
    void reportCurrencyAndMode();
    void reportReimportsToSameItems();
    void workbookHeaders_data();
    void workbookHeaders();
    void workbookUnmatchedRows();
    void workbookAmbiguousNamesCountedAndCapped();
    void workbookWebsiteReferences();
    void workbookWithoutHeaderRefused();
    void matcher_data();
    void matcher();
    void indexCsv_data();
    void indexCsv();
    void ownCsvExportRefused();
    void oversizedCsvRefusedBeforeReading();
    void applyKeepsOldFieldsAndClampsNegatives();
    void applyKeepsLotQuantities();
    void applyCsvReplacesEverything();
    void refusedImportChangesNothing();

private:
    QTemporaryDir m_dir;
};

void TestInventorySpreadsheets::csvLine_data()
{
    QTest::addColumn<InventoryItem>("stock");
    QTest::addColumn<QString>("line");
    QTest::addRow("low stock") << item(0, 2.5, 0.004, 3) << "\"Krill Meal\",2.50,g,0.0040,0.01,3.00,YES,\"\",\"\",\"\",\"krill_meal\"";
    QTest::addRow("at minimum is not low") << item(0, 3, 0.004, 3) << "\"Krill Meal\",3.00,g,0.0040,0.01,3.00,NO,\"\",\"\",\"\",\"krill_meal\"";
    QTest::addRow("minimum 0 never low") << item(0, 0, 0, 0) << "\"Krill Meal\",0.00,g,0.0000,0.00,0.00,NO,\"\",\"\",\"\",\"krill_meal\"";
    InventoryItem quoted = item(1, 1234.5, 0.01, 0, QStringLiteral("Bait \"Pro\""));
    quoted.notes = QStringLiteral("dry,\n\"cool\"");
    QTest::addRow("quotes doubled, no group separator")
        << quoted << "\"Fish-Meal_LT\",1234.50,g,0.0100,12.35,0.00,NO,\"Bait \"\"Pro\"\"\",\"\",\"dry,\n\"\"cool\"\"\",\"fishmeal_lt\"";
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
    QLocale::setDefault(previous);
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QCOMPARE(text, QStringLiteral("Ingredient,Quantity,Unit,Cost per Unit,Total Value,Min Stock,Low Stock,Supplier,"
                                  "Supplier Website,Notes,ingredientId\n")
                       + line + QLatin1Char('\n'));
}

void TestInventorySpreadsheets::csvKeepsFormulaTextInert()
{
    const QString text = InventorySpreadsheets::csvText(
        exportOf({item(0, 1, 0.001, 0, QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"))}));
    QVERIFY2(text.contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://evil\"\",\"\"x\"\")\",")), qPrintable(text));
}

void TestInventorySpreadsheets::reportCells()
{
    const QString path = m_dir.filePath(QStringLiteral("report.xlsx"));
    InventoryItem hostile = item(1, 10, 0.002, 0, QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"));
    hostile.notes = QStringLiteral("note");
    const OperationStatus written =
        InventorySpreadsheets::writeReport(path, exportOf({item(0, 2.5, 0.004, 3), hostile, item(2, 5, 0.001, 1)}));
    QVERIFY2(written.ok, qPrintable(written.message));
    XlsxSheetReader sheet;
    QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
    QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Inventory Report"));
    QCOMPARE(sheet.cell(QStringLiteral("A2")), QStringLiteral("Generated: 2026-05-04 07:15"));
    QVERIFY(sheet.mergedRanges().contains(QStringLiteral("A1:J1")));
    QCOMPARE(sheet.cell(QStringLiteral("J5")), QStringLiteral("ingredientId"));
    QCOMPARE(sheet.rowHeight(5), 22.0);
    QCOMPARE(sheet.rowHeight(6), 26.0);
    // Low-stock row: D = cost per kg, E = value, red on pink, no quantity format.
    QCOMPARE(sheet.number(QStringLiteral("D6")), 4.0);
    QCOMPARE(sheet.number(QStringLiteral("E6")), 0.01);
    QCOMPARE(sheet.style(QStringLiteral("A6")).fontColor, QStringLiteral("A00000"));
    QCOMPARE(sheet.style(QStringLiteral("A6")).fillColor, QStringLiteral("FFEBEE"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("B6")), QStringLiteral("General"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("E6")), QStringLiteral("#,##0.00"));
    // Second row alternates; its supplier stays text.
    QCOMPARE(sheet.style(QStringLiteral("A7")).fillColor, QStringLiteral("F5F7FA"));
    QCOMPARE(sheet.numberFormat(QStringLiteral("B7")), QStringLiteral("#,##0.0"));
    QCOMPARE(sheet.cell(QStringLiteral("G7")), QStringLiteral("=HYPERLINK(\"http://evil\",\"x\")"));
    QCOMPARE(sheet.sheet().cell(7, 7).kind, XlsxCell::Kind::Text);
    QVERIFY(sheet.style(QStringLiteral("I7")).wrapText);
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
    QCOMPARE(sheet.rowOf(QStringLiteral("A"), QStringLiteral("Summary")), 10);
    QCOMPARE(sheet.cell(QStringLiteral("A11")), QStringLiteral("Items"));
    QCOMPARE(sheet.number(QStringLiteral("B11")), 3.0);
    QCOMPARE(sheet.cell(QStringLiteral("A12")), QStringLiteral("Low stock items"));
    QCOMPARE(sheet.number(QStringLiteral("B12")), 1.0);
    QCOMPARE(sheet.cell(QStringLiteral("A13")), QStringLiteral("Total value (€)"));
    QCOMPARE(sheet.number(QStringLiteral("B13")), 0.01 + 0.04 + 0.09);
    QCOMPARE(sheet.numberFormat(QStringLiteral("B13")), QStringLiteral("#,##0.00"));
}

void TestInventorySpreadsheets::reportCurrencyAndMode_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("perKg");
    QTest::addColumn<QString>("costHeader");
    QTest::addColumn<QString>("modeLine");
    QTest::addRow("pound, per gram") << "GBP" << false << "Cost (£/kg)" << "Cost input mode: £/g";
    QTest::addRow("dollar, per kg") << "USD" << true << "Cost ($/kg)" << "Cost input mode: $/kg";
    QTest::addRow("euro code") << "EUR" << false << "Cost (€/kg)" << "Cost input mode: €/g";
    QTest::addRow("any other code") << "CHF" << true << "Cost (€/kg)" << "Cost input mode: €/kg";
}

void TestInventorySpreadsheets::reportCurrencyAndMode()
{
    QFETCH(QString, currency);
    QFETCH(bool, perKg);
    QFETCH(QString, costHeader);
    QFETCH(QString, modeLine);
    InventoryExportRequest request = exportOf({item(0, 1000, 0.002, 0)}, currency);
    request.costPerKg = perKg;
    const QString path = m_dir.filePath(QStringLiteral("currency.xlsx"));
    QVERIFY(InventorySpreadsheets::writeReport(path, request).ok);
    XlsxSheetReader sheet;
    QVERIFY(sheet.open(path));
    QCOMPARE(sheet.cell(QStringLiteral("D5")), costHeader);
    QCOMPARE(sheet.cell(QStringLiteral("A3")), modeLine);
    // Column D is per 1000 units in both modes.
    QCOMPARE(sheet.number(QStringLiteral("D6")), 2.0);
}

void TestInventorySpreadsheets::reportReimportsToSameItems()
{
    QList<InventoryItem> items{item(1, 2.5, 0.004, 3, QStringLiteral("=HYPERLINK(\"a\")")), item(0, 1000, 0.0125, 0),
                               item(4, 7, 0, 0)};
    items[0].supplierWebsite = QStringLiteral("https://shop.example");
    items[0].notes = QStringLiteral("two\nlines");
    items[2].unit = QStringLiteral("ml");
    const QString path = m_dir.filePath(QStringLiteral("again.xlsx"));
    QVERIFY(InventorySpreadsheets::writeReport(path, exportOf(items)).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readWorkbook(reader, importRequest(), &data);
    QVERIFY2(read.ok, qPrintable(read.message));
    QCOMPARE(data.items.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        const InventoryItem &got = data.items.at(i);
        QCOMPARE(got.ingredientIndex, items.at(i).ingredientIndex);
        QCOMPARE(got.quantity, items.at(i).quantity);
        QCOMPARE(got.unit, items.at(i).unit);
        QVERIFY(qAbs(got.costPerUnit - items.at(i).costPerUnit) < 1e-12);
        QCOMPARE(got.minStock, items.at(i).minStock);
        QCOMPARE(got.supplier, items.at(i).supplier);
        QCOMPARE(got.supplierWebsite, items.at(i).supplierWebsite);
        QCOMPARE(got.notes, items.at(i).notes);
    }
    QVERIFY(InventoryImport::unmatchedReport(data).isEmpty());
}

void TestInventorySpreadsheets::workbookHeaders_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<bool>("coverSheet");
    QTest::addColumn<double>("cost");
    QTest::addColumn<QString>("supplier");
    QTest::addRow("German headers") << QList<QStringList>{{"Zutat", "Menge", "Einheit", "Kosten", "Lieferant", "Notizen"},
                                                          {"Krill Meal", "500", "kg", "8", "Händler", "frisch"}}
                                    << "Bestand" << false << 0.008 << "Händler";
    QTest::addRow("header on a second sheet")
        << QList<QStringList>{{"", "", "", "", ""}, {"Ingredient", "Qty", "Unit", "Cost", "Supplier"},
                              {"Krill Meal", "500", "kg", "8", "Shop"}}
        << "Lager" << true << 0.008 << "Shop";
    QTest::addRow("no cost header: column 4") << QList<QStringList>{{"Ingredient", "Quantity", "x", "y"},
                                                                    {"krill  meal", "500", "kg", "12"}}
                                              << "Inventory" << false << 0.012 << QString();
}

void TestInventorySpreadsheets::workbookHeaders()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, sheetName);
    QFETCH(bool, coverSheet);
    QFETCH(double, cost);
    QFETCH(QString, supplier);
    const QString path = writeTable(m_dir.filePath(QStringLiteral("headers.xlsx")), rows, sheetName, coverSheet);
    QVERIFY(!path.isEmpty());
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).ingredientIndex, 0);
    QCOMPARE(data.items.at(0).quantity, 500.0);
    QCOMPARE(data.items.at(0).costPerUnit, cost);
    QCOMPARE(data.items.at(0).supplier, supplier);
}

void TestInventorySpreadsheets::workbookUnmatchedRows()
{
    const QList<QStringList> rows{{"Ingredient", "Qty", "Unit", "Cost", "Supplier", "ingredientId"},
                                  {"Krill Meal", "1", "", "", "", "no_such_id"},
                                  {"Krill Meal", "2", "", "", "", "KRILL_MEAL"},
                                  {"FISH MEAL LT", "3", "", "", "", ""},
                                  {"Unobtainium", "4", "", "", "", ""},
                                  {"Unobtainium", "5", "", "", "", ""},
                                  {"fishmeal lt", "6", "", "", "", ""},
                                  {"Summary", "", "", "", "", ""},
                                  {"Total value (€)", "7", "", "", "", ""}};
    const QString path = writeTable(m_dir.filePath(QStringLiteral("unmatched.xlsx")), rows, QStringLiteral("Inventory"));
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    // The id is tried first; a wrong or differently cased id is never rescued by the name.
    QCOMPARE(data.unknownIds, QStringList{QStringLiteral("Krill Meal")});
    QCOMPARE(data.unknownNames, QStringList{QStringLiteral("Unobtainium")});
    // Two rows for the Fish-Meal_LT ingredient: one item, the later values at the first place.
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).ingredientIndex, 1);
    QCOMPARE(data.items.at(0).quantity, 6.0);
    const QString report = InventoryImport::unmatchedReport(data);
    QVERIFY(report.contains(QStringLiteral("1 inventory entries had an unknown ingredientId and were skipped:\nKrill Meal")));
    QVERIFY(report.contains(QStringLiteral("1 unknown name(s) were skipped:\nUnobtainium")));
}

void TestInventorySpreadsheets::workbookAmbiguousNamesCountedAndCapped()
{
    IngredientCatalog rows = catalog();
    QList<QStringList> table{{"Ingredient", "Qty"}};
    for (int i = 0; i < 15; ++i) {
        const QString name = QStringLiteral("Twin %1").arg(i);
        rows << identityRow(QStringLiteral("twin_%1_a").arg(i), name, QStringLiteral("Meals"))
             << identityRow(QStringLiteral("twin_%1_b").arg(i), name.toUpper(), QStringLiteral("Meals"));
        table.append({name, QStringLiteral("1")});
    }
    table.append({QStringLiteral("Twin 0"), QStringLiteral("2")});
    InventoryImportRequest request = importRequest();
    request.catalog = rows;
    const QString path = writeTable(m_dir.filePath(QStringLiteral("ambiguous.xlsx")), table, QStringLiteral("Inventory"));
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, request, &data).ok);
    QCOMPARE(data.ambiguousNames.size(), 15);
    QVERIFY(data.items.isEmpty());
    const QString report = InventoryImport::unmatchedReport(data);
    const QString listed = report.section(QLatin1Char('\n'), 1);
    QVERIFY(report.startsWith(QStringLiteral("15 inventory entries could not be matched uniquely")));
    QCOMPARE(listed.split(QLatin1Char('\n')).size(), 12);
    QVERIFY(!listed.contains(QStringLiteral("Twin 12")));
}

void TestInventorySpreadsheets::workbookWebsiteReferences()
{
    const QList<QStringList> table{{"Ingredient", "Qty", "Unit", "Cost", "Website"},
                                   {"My Mix", "1", "", "", "QVN AP Krill Meal"},
                                   {"Krill Meal", "2", "", "", "https://x"}};
    const QString path = writeTable(m_dir.filePath(QStringLiteral("refs.xlsx")), table, QStringLiteral("Inventory"));
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 2);
    QCOMPARE(data.items.at(0).supplierWebsite, QString());
    QCOMPARE(data.websiteIsReference, (QList<bool>{true, false}));
    QCOMPARE(data.items.at(1).supplierWebsite, QStringLiteral("https://x"));
    QCOMPARE(data.referenceMatches.size(), 2);
    QCOMPARE(data.referenceMatches.at(0).status, ReferenceImportStatus::ExactCanonical);
    QVERIFY(data.referenceMatches.at(0).eligible);
    QVERIFY(summarizeReferenceImport(data.referenceMatches).needsReview());

    // The item keeps the real website it had; a reference text is never stored.
    InventoryTransactionContext context;
    InventoryItem before = item(4, 0, 0, 0);
    before.supplierWebsite = QStringLiteral("https://old.example");
    context.items = {before};
    const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName);
    QVERIFY(outcome.result.committed());
    QCOMPARE(outcome.result.context.items.at(0).supplierWebsite, QStringLiteral("https://old.example"));
}

void TestInventorySpreadsheets::workbookWithoutHeaderRefused()
{
    const QString path = writeTable(m_dir.filePath(QStringLiteral("nohead.xlsx")),
                                    {{"Name", "Qty"}, {"Krill Meal", "1"}}, QStringLiteral("Inventory"));
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readWorkbook(reader, importRequest(), &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.message, QStringLiteral("Could not find header row. Expected column A = 'Ingredient'."));
}

void TestInventorySpreadsheets::matcher_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("status");
    QTest::addRow("normalized name") << "" << "FISH MEAL LT" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("spaces and dashes") << "" << "  Fish  meal-lt " << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("id as a name") << "" << "fishmeal lt" << 1 << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("by id") << "tiger_b" << "whatever" << 3 << int(InventoryImportMatchStatus::MatchedById);
    QTest::addRow("id in other case") << "TIGER_B" << "Tiger Nut" << -1 << int(InventoryImportMatchStatus::UnknownId);
    QTest::addRow("blank id uses the name") << "   " << "krill meal" << 0
                                            << int(InventoryImportMatchStatus::MatchedByName);
    QTest::addRow("shared name") << "" << "tiger nut" << -1 << int(InventoryImportMatchStatus::AmbiguousName);
    QTest::addRow("only separators") << "" << " -_ " << -1 << int(InventoryImportMatchStatus::EmptyName);
    QTest::addRow("unknown") << "" << "Hemp" << -1 << int(InventoryImportMatchStatus::UnknownName);
}

void TestInventorySpreadsheets::matcher()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, status);
    const InventoryImportMatcher matcher =
        InventoryImportMatcher::build(catalog(), &plainName, [](const Ingredient &) { return QStringList(); });
    const InventoryImportMatchResult result = matcher.match(id, text);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.index, index);
}

void TestInventorySpreadsheets::indexCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("skipped");
    QTest::addRow("one line") << QByteArray("12,500,g,0.004,100,bulk\n") << 1 << 0;
    QTest::addRow("autosave fields after the sixth ignored") << QByteArray("3,1,g,0,0,,Shop,https://x\r\n") << 1 << 0;
    QTest::addRow("five fields skipped") << QByteArray("12,500,g,0.004,100\n1,2,g,0,0,\n") << 1 << 1;
    QTest::addRow("header line skipped") << QByteArray("index,qty,unit,cost,min,notes\n1,2,g,0,0,\n") << 1 << 1;
    QTest::addRow("comma decimal skipped") << QByteArray("1,2,5,g,0,0,x\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("not a number skipped") << QByteArray("1,abc,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("negative index skipped") << QByteArray("-1,2,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("blank lines ignored") << QByteArray("\n  \n1,2,g,0,0,\n\n") << 1 << 0;
    QTest::addRow("only broken lines") << QByteArray("x,1,g,0,0,\n") << 0 << 1;
    QTest::addRow("empty file") << QByteArray() << 0 << 0;
}

void TestInventorySpreadsheets::indexCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, items);
    QFETCH(int, skipped);
    InventoryImportData data;
    data.items = {item(99, 1, 1, 1)};
    const OperationStatus read = InventoryImport::parseIndexCsv(bytes, &data);
    QCOMPARE(read.ok, items > 0);
    if (!read.ok) {
        QCOMPARE(read.message, QStringLiteral("No index-format inventory lines were found."));
        QCOMPARE(data.items.size(), 1); // untouched
        return;
    }
    QCOMPARE(data.items.size(), items);
    QCOMPARE(data.skippedLines.size(), skipped);
    if (QByteArray(QTest::currentDataTag()) == "one line") {
        const InventoryItem &got = data.items.at(0);
        QCOMPARE(got.ingredientIndex, 12);
        QCOMPARE(got.quantity, 500.0);
        QCOMPARE(got.unit, QStringLiteral("g"));
        QCOMPARE(got.costPerUnit, 0.004);
        QCOMPARE(got.minStock, 100.0);
        QCOMPARE(got.notes, QStringLiteral("bulk"));
        QVERIFY(got.supplier.isEmpty());
    }
    if (skipped > 0)
        QVERIFY(InventoryImport::unmatchedReport(data).contains(QStringLiteral("could not be read and were skipped")));
}

void TestInventorySpreadsheets::ownCsvExportRefused()
{
    const QString text = InventorySpreadsheets::csvText(exportOf({item(0, 1, 0.01, 0), item(1, 2, 0.02, 0)}));
    InventoryImportData data;
    const OperationStatus read = InventoryImport::parseIndexCsv(text.toUtf8(), &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("csv_no_lines"));
    QVERIFY(data.items.isEmpty());
}

void TestInventorySpreadsheets::oversizedCsvRefusedBeforeReading()
{
    const QString path = m_dir.filePath(QStringLiteral("big.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(InventoryImport::kMaxCsvBytes + 1));
    file.close();
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readIndexCsv(path, &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("csv_too_large"));
}

void TestInventorySpreadsheets::applyKeepsOldFieldsAndClampsNegatives()
{
    InventoryTransactionContext context;
    InventoryItem oldKrill = item(0, 10, 0.01, 5, QStringLiteral("Old shop"));
    oldKrill.notes = QStringLiteral("keep me");
    oldKrill.supplierWebsite = QStringLiteral("https://old");
    context.items = {oldKrill, item(2, 4, 0.001, 0)};
    InventoryImportData data;
    data.fromWorkbook = true;
    InventoryItem imported = item(0, -3, 0, 0);
    imported.unit.clear();
    data.items = {item(1, 7, 0.002, 0), imported};
    data.websiteIsReference = {false, false};
    const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName);
    QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
    const QList<InventoryItem> &items = outcome.result.context.items;
    QCOMPARE(items.size(), 2); // ingredient 2 is not listed and is gone
    QCOMPARE(items.at(0).ingredientIndex, 1);
    QCOMPARE(items.at(1).ingredientIndex, 0);
    QCOMPARE(items.at(1).quantity, 0.0);
    QCOMPARE(items.at(1).unit, QStringLiteral("g"));
    QCOMPARE(items.at(1).costPerUnit, 0.01);
    QCOMPARE(items.at(1).minStock, 5.0);
    QCOMPARE(items.at(1).supplier, QStringLiteral("Old shop"));
    QCOMPARE(items.at(1).notes, QStringLiteral("keep me"));
    // The ledger records the same 0 as the item.
    QCOMPARE(outcome.result.transaction.transactionType, InventoryTransactionType::Import);
    bool seen = false;
    for (const InventoryBalanceSnapshot &snapshot : outcome.result.transaction.balanceSnapshots) {
        if (snapshot.ingredientIndex == 0) {
            QCOMPARE(snapshot.newAggregate, 0.0);
            seen = true;
        }
    }
    QVERIFY(seen);
}

void TestInventorySpreadsheets::applyKeepsLotQuantities()
{
    InventoryTransactionContext context;
    context.items = {item(0, 40, 0.01, 0), item(1, 5, 0.01, 0)};
    InventoryItemLotState state;
    state.ingredientIndex = 0;
    state.inventoryItemId = inventoryItemIdFor(0);
    state.mode = LotTrackingMode::LotTracked;
    context.lotStore.itemStates.append(state);
    InventoryImportData data;
    data.fromWorkbook = true;
    data.items = {item(0, 999, 0.05, 3), item(1, 8, 0.02, 0)};
    data.websiteIsReference = {false, false};
    const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName);
    QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
    QCOMPARE(outcome.result.context.items.at(0).quantity, 40.0);
    QCOMPARE(outcome.result.context.items.at(0).costPerUnit, 0.05);
    QCOMPARE(outcome.result.context.items.at(1).quantity, 8.0);
    QCOMPARE(outcome.lotQuantitiesKept, QStringList{QStringLiteral("Krill Meal")});
}

void TestInventorySpreadsheets::applyCsvReplacesEverything()
{
    InventoryTransactionContext context;
    context.items = {item(12, 1, 0.5, 0, QStringLiteral("Shop"))};
    context.items[0].supplierWebsite = QStringLiteral("https://shop");
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("12,500,g,0.004,100,bulk\n12,600,g,0.005,0,later\n", &data).ok);
    const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName);
    QVERIFY(outcome.result.committed());
    QCOMPARE(outcome.result.context.items.size(), 1);
    const InventoryItem &got = outcome.result.context.items.at(0);
    QCOMPARE(got.quantity, 600.0);
    QCOMPARE(got.notes, QStringLiteral("later"));
    QCOMPARE(got.minStock, 0.0);
    QVERIFY(got.supplier.isEmpty());
    QVERIFY(got.supplierWebsite.isEmpty());
}

void TestInventorySpreadsheets::refusedImportChangesNothing()
{
    InventoryTransactionContext context;
    context.items = {item(0, 1, 0.01, 0)};
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("0,5,g,0,0,\n", &data).ok);
    const InventoryImport::Outcome first = InventoryImport::apply(context, data, catalog(), &plainName);
    QVERIFY(first.result.committed());
    // The same file again is a repeat of a committed import: nothing is written back.
    const InventoryImport::Outcome again = InventoryImport::apply(first.result.context, data, catalog(), &plainName);
    QVERIFY(!again.result.committed());
    QVERIFY(again.result.idempotentHit);
    QCOMPARE(again.result.context.items.size(), first.result.context.items.size());
}

QTEST_GUILESS_MAIN(TestInventorySpreadsheets)
#include "TestInventorySpreadsheets.moc"
