/*
 * Takes inventory files through reading, preview and apply, and checks what each stage hands to
 * the next. The readers fill an InventoryImportData with matched items and lists of what was
 * refused, repeated or unknown; plan and planQuestion turn it into the preview text, and apply
 * merges it into, or replaces, the items of an InventoryTransactionContext and writes the ledger.
 * Some tests build the import data by hand to reach apply or the preview directly, others write a
 * workbook, parse CSV bytes or have Python make a file. The tests share a temporary directory and
 * the process-wide locale, on which the expected preview numbers such as “3,400 g” depend.
 */
#include "core/xlsx/XlsxReader.h"
#include "core/xlsx/XlsxWriter.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventoryRecords.h"
#include "inventory/InventorySpreadsheets.h"
#include "support/FixturePaths.h"
#include "support/InventorySheetFixtures.h"
#include "support/NearCompare.h"
#include "support/PythonTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Registers the item type with Qt's meta-type system, which the QList<InventoryItem> column of
// csvFiles_data and its QFETCH go through.
Q_DECLARE_METATYPE(InventoryItem)

using namespace InventorySheetFixtures;
using TestSupport::identityRow;

// Each test builds its own context and import data, so the slots do not depend on each other's
// results. What they do share is the directory and the default locale, which initTestCase sets
// before the first slot runs.
class TestInventoryImport : public QObject
{
    Q_OBJECT
private slots:
    // The preview's numbers in a language that groups thousands, as most users see them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The default locale belongs to the process, so it is set to the C locale again once the last
    // slot is done.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs before each slot and each data row. When the temporary directory could not be made, the
    // failed check keeps the test body from running on paths that do not exist.
    void init() { QVERIFY(m_dir.isValid()); }
    void reportReimportsToSameItems();
    void workbookHeaders_data();
    void workbookHeaders();
    void workbookUnmatchedRows();
    void workbookAmbiguousNamesCountedAndCapped();
    void workbookWebsiteReferences();
    void workbookWithoutHeaderRefused();
    void indexCsv_data();
    void indexCsv();
    void oversizedCsvRefusedBeforeReading();
    void applyKeepsOldFieldsAndClampsNegatives();
    void applyKeepsLotQuantities();
    void applyCsvReplacesEverything();
    void refusedImportChangesNothing();
    void workbookAmounts_data();
    void workbookAmounts();
    void workbookRepeatsReported();
    void importModes_data();
    void importModes();
    void csvFiles_data();
    void csvFiles();
    void csvTableWithoutQuantityRefused();
    void formulaWithoutValueLeavesItem();
    void workbookFromOtherPrograms();
    void previewListsEachChange();
    void exampleStockStaysExampleUnlessItsQuantityChanges();
    void previewOfLargeFileHasDetails();
    void sheetsOtherProgramsWrote_data();
    void sheetsOtherProgramsWrote();
    void rowUnitsAgainstTheItem_data();
    void rowUnitsAgainstTheItem();
    void previewNamesEveryChangedField();
    void lotCountedQuantityIsSaidKept();
    void mergeThatChangesNothingWritesNoLedgerEntry();

private:
    // Deleted with its files when the test object goes. Data-driven slots such as workbookHeaders
    // and workbookAmounts write the same file name for each row, so one row's workbook replaces
    // the one before it.
    QTemporaryDir m_dir;
};

// A round trip: writeReport makes the workbook, readWorkbook reads it, and each field must come
// back in the same item order. Item 4 is held in ml, so the export and the read both take the
// catalog variant with the liquid mix; a unit that does not fit the ingredient is refused, as
// rowUnitsAgainstTheItem shows.
void TestInventoryImport::reportReimportsToSameItems()
{
    // The values are picked to strain the round trip: a supplier text that starts with “=” must
    // come back as text and not as a formula, the quantity 2.5 has a fraction, and the order 1, 0,
    // 4 is not the catalog's, so a reader that sorted the rows would fail.
    QList<InventoryItem> items{item(1, 2.5, 0.004, 3, QStringLiteral("=HYPERLINK(\"a\")")), item(0, 1000, 0.0125, 0),
                               item(4, 7, 0, 0)};
    items[0].supplierWebsite = QStringLiteral("https://shop.example");
    items[0].notes = QStringLiteral("two\nlines");
    items[2].unit = QStringLiteral("ml");
    const QString path = m_dir.filePath(QStringLiteral("again.xlsx"));
    InventoryExportRequest exported = exportOf(items);
    exported.catalog = catalogWithLiquidMix();
    QVERIFY(InventorySpreadsheets::writeReport(path, exported).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readWorkbook(reader, requestWithLiquidMix(), &data);
    QVERIFY2(read.ok, qPrintable(read.message));
    QCOMPARE(data.items.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        const InventoryItem &got = data.items.at(i);
        QCOMPARE(got.ingredientIndex, items.at(i).ingredientIndex);
        QCOMPARE(got.quantity, items.at(i).quantity);
        QCOMPARE(got.unit, items.at(i).unit);
        // The cost gets a tolerance where the quantity is compared exactly. A cost can pass
        // through a price per kilogram, 0.0125 a gram being 12.5 a kilogram, and multiplying and
        // dividing by 1000 may move the last bit of a double.
        QVERIFY(qAbs(got.costPerUnit - items.at(i).costPerUnit) < 1e-12);
        QCOMPARE(got.minStock, items.at(i).minStock);
        QCOMPARE(got.supplier, items.at(i).supplier);
        QCOMPARE(got.supplierWebsite, items.at(i).supplierWebsite);
        QCOMPARE(got.notes, items.at(i).notes);
    }
    // An empty report means that no row was unknown, ambiguous, repeated or refused, which the
    // item comparison alone would not show.
    QVERIFY(InventoryImport::unmatchedReport(data).isEmpty());
}

// Each row gives a sheet as text cells and the one item it must produce, with the quantity in g
// and the cost per g. A bare “Cost” or a “per kg” header is read as a price per kilogram, so 8
// becomes 8 / 1000 = 0.008; “Cost per Unit” follows the row's own unit. In the row without a cost
// header, the “kg” under “x” is ignored too, and 500 stays 500 g.
void TestInventoryImport::workbookHeaders_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<bool>("coverSheet");
    QTest::addColumn<double>("grams");
    QTest::addColumn<double>("cost");
    QTest::addColumn<QString>("supplier");
    // German header names select the same columns as the English ones: “Zutat” stands for the
    // ingredient, “Menge” for the quantity, “Kosten” for the cost per kilogram.
    QTest::addRow("German headers") << QList<QStringList>{{"Zutat", "Menge", "Einheit", "Kosten", "Lieferant", "Notizen"},
                                                          {"Krill Meal", "500", "g", "8", "Händler", "frisch"}}
                                    << "Bestand" << false << 500.0 << 0.008 << "Händler";
    // The header need not be on the first sheet or in the first row: here a cover sheet comes
    // before the table, and a blank row comes before the header.
    QTest::addRow("header on a second sheet")
        << QList<QStringList>{{"", "", "", "", ""}, {"Ingredient", "Qty", "Unit", "Cost", "Supplier"},
                              {"Krill Meal", "500", "g", "8", "Shop"}}
        << "Lager" << true << 500.0 << 0.008 << "Shop";
    // No column is read by its position: a fourth column is no cost unless its header says so.
    QTest::addRow("no cost header: no cost read") << QList<QStringList>{{"Ingredient", "Quantity", "x", "y"},
                                                                        {"krill  meal", "500", "kg", "12"}}
                                                  << "Inventory" << false << 500.0 << 0.0 << QString();
    // There is no unit column here, so the 500 is taken in the ingredient's own unit, g, and the
    // price of 8 per kg becomes 0.008 per g.
    QTest::addRow("price per kg header") << QList<QStringList>{{"Ingredient", "Quantity", "Price per kg"},
                                                               {"Krill Meal", "500", "8"}}
                                         << "Inventory" << false << 500.0 << 0.008 << QString();
    QTest::addRow("euro per kg header") << QList<QStringList>{{"Ingredient", "Quantity", "€/kg"},
                                                              {"Krill Meal", "500", "8"}}
                                        << "Inventory" << false << 500.0 << 0.008 << QString();
    // The report's own cost column is per unit of the row: 4.50 a kilogram is 0.0045 a gram.
    QTest::addRow("cost per unit of a row in kg") << QList<QStringList>{{"Ingredient", "Quantity", "Unit", "Cost per Unit"},
                                                                        {"Krill Meal", "2", "kg", "4.50"}}
                                                  << "Inventory" << false << 2000.0 << 0.0045 << QString();
}

// Writes the table with writeTable, reads it back and checks the single item. The stored unit is g
// in each data row, also where the sheet says kg, because a row is converted to the unit the item
// is kept in.
void TestInventoryImport::workbookHeaders()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, sheetName);
    QFETCH(bool, coverSheet);
    QFETCH(double, grams);
    QFETCH(double, cost);
    QFETCH(QString, supplier);
    const QString path = writeTable(m_dir.filePath(QStringLiteral("headers.xlsx")), rows, sheetName, coverSheet);
    // writeTable returns an empty path when it fails, so a fixture that could not be written is
    // told apart from a reader that could not open it.
    QVERIFY(!path.isEmpty());
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).ingredientIndex, 0);
    QCOMPARE(data.items.at(0).unit, QStringLiteral("g"));
    QCOMPARE(data.items.at(0).quantity, grams);
    // 8 / 1000 and 4.50 / 1000 have no exact binary form, so the cost is compared within 1e-12 and
    // the message gives both numbers.
    QVERIFY2(qAbs(data.items.at(0).costPerUnit - cost) < 1e-12,
             qPrintable(QStringLiteral("%1 a unit, by hand %2").arg(data.items.at(0).costPerUnit).arg(cost)));
    QCOMPARE(data.items.at(0).supplier, supplier);
}

// Follows rows that match by id, by name or not at all. Both rows with a wrong id are dropped
// although their name, “Krill Meal”, is in the catalog; “FISH MEAL LT” and “fishmeal lt” both find
// Fish-Meal_LT, since case, spaces, hyphens and underscores do not count in a name. The “Summary”
// row and the total below it must not turn up as unknown names.
void TestInventoryImport::workbookUnmatchedRows()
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
    // “Unobtainium” stands in two rows but is listed once; the list holds distinct names and not
    // rows. The same goes for the two rows that put “Krill Meal” in unknownIds.
    QCOMPARE(data.unknownNames, QStringList{QStringLiteral("Unobtainium")});
    // Two rows for the Fish-Meal_LT ingredient: one item, the later values at the first place.
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).ingredientIndex, 1);
    // Rows 4 and 7 name the same ingredient with 3 and 6. The later row wins, so the quantity is 6
    // and not the sum 9.
    QCOMPARE(data.items.at(0).quantity, 6.0);
    const QString report = InventoryImport::unmatchedReport(data);
    QVERIFY(report.contains(QStringLiteral("1 inventory entries named an ingredient that is not in the catalog and were skipped:\nKrill Meal")));
    QVERIFY(report.contains(QStringLiteral("1 unknown name(s) were skipped:\nUnobtainium")));
}

// Builds 15 pairs of catalog rows whose names differ by case alone, such as “Twin 0” and “TWIN 0”.
// The sheet spells the first of each pair exactly, yet the name still counts as ambiguous: an
// exact spelling does not settle it, and no item is made from a guess.
void TestInventoryImport::workbookAmbiguousNamesCountedAndCapped()
{
    IngredientCatalog rows = catalog();
    QList<QStringList> table{{"Ingredient", "Qty"}};
    for (int i = 0; i < 15; ++i) {
        const QString name = QStringLiteral("Twin %1").arg(i);
        rows << identityRow(QStringLiteral("twin_%1_a").arg(i), name, QStringLiteral("Meals"))
             << identityRow(QStringLiteral("twin_%1_b").arg(i), name.toUpper(), QStringLiteral("Meals"));
        table.append({name, QStringLiteral("1")});
    }
    // A second row for a name already listed as ambiguous. The sheet now has 16 data rows, but the
    // count expected below stays at 15 names.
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
    // Drops the first line, the sentence with the count, so that what is left is the list of names
    // alone.
    const QString listed = report.section(QLatin1Char('\n'), 1);
    QVERIFY(report.startsWith(QStringLiteral("15 inventory entries could not be matched uniquely")));
    // The first 12 names, then how many more there are.
    QCOMPARE(listed.split(QLatin1Char('\n')).size(), 13);
    // Names are numbered from 0, so “Twin 11” is the twelfth and last one shown and “Twin 12” is
    // the first one cut; 15 - 12 gives the “3 more” at the end.
    QVERIFY(!listed.contains(QStringLiteral("Twin 12")));
    QVERIFY2(listed.endsWith(QStringLiteral("… and 3 more")), qPrintable(listed));
}

// A website cell may hold the name of a catalog ingredient instead of an address. The reader then
// leaves the website empty, flags the item in websiteIsReference and puts the match in
// referenceMatches, while a real address goes to the item as it is.
void TestInventoryImport::workbookWebsiteReferences()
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
    // This list runs parallel to data.items: entry i says whether the website cell of item i held
    // a reference. Tests that build import data by hand fill it to the same length.
    QCOMPARE(data.websiteIsReference, (QList<bool>{true, false}));
    QCOMPARE(data.items.at(1).supplierWebsite, QStringLiteral("https://x"));
    // There is one entry for each item, also for the one with a real address, so the positions
    // line up with data.items.
    QCOMPARE(data.referenceMatches.size(), 2);
    QCOMPARE(data.referenceMatches.at(0).status, ReferenceImportStatus::ExactCanonical);
    QVERIFY(data.referenceMatches.at(0).eligible);
    // Even an exact, eligible match asks for review; it is not taken over silently.
    QVERIFY(summarizeReferenceImport(data.referenceMatches).needsReview());

    // The item keeps the real website it had; a reference text is never stored.
    InventoryTransactionContext context;
    InventoryItem before = item(4, 0, 0, 0);
    before.supplierWebsite = QStringLiteral("https://old.example");
    context.items = {before};
    // The imported item has an empty website because its cell held a reference. In a merge that
    // emptiness must not wipe the address the held item already has.
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY(outcome.result.committed());
    QCOMPARE(outcome.result.context.items.at(0).supplierWebsite, QStringLiteral("https://old.example"));
}

// “Name” is not accepted as the ingredient header, so the whole sheet is refused with a message
// that says what the first column should be called. Guessing the columns by position would read
// amounts from the wrong place.
void TestInventoryImport::workbookWithoutHeaderRefused()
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

// Index lines have no header: catalog index, quantity, unit, cost per unit, minimum and note, in
// that order. A broken line is skipped and counted by itself while the good lines beside it are
// kept, which is why most rows pair one bad line with one good one. The read as a whole fails when
// no line is usable.
void TestInventoryImport::indexCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("skipped");
    QTest::addRow("one line") << QByteArray("3,500,g,0.004,100,bulk\n") << 1 << 0;
    // Eight fields, and the last two are ignored: six is the least a line needs, not the exact
    // number.
    QTest::addRow("autosave fields after the sixth ignored") << QByteArray("3,1,g,0,0,,Shop,https://x\r\n") << 1 << 0;
    // The first line has five fields and is skipped. The second ends in a comma, which makes an
    // empty sixth field, and is taken.
    QTest::addRow("five fields skipped") << QByteArray("3,500,g,0.004,100\n1,2,g,0,0,\n") << 1 << 1;
    QTest::addRow("header line skipped") << QByteArray("index,qty,unit,cost,min,notes\n1,2,g,0,0,\n") << 1 << 1;
    // An unquoted decimal comma splits 2,5 into two fields and shifts the rest to the right, so
    // “5” lands in the unit and “g” in the cost. The cost is no number, and that is what keeps the
    // line from being read as a quantity of 2.
    QTest::addRow("comma decimal skipped") << QByteArray("1,2,5,g,0,0,x\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("not a number skipped") << QByteArray("1,abc,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("negative index skipped") << QByteArray("-1,2,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    // The catalog has five rows: 5 is the first index past its end.
    QTest::addRow("index past the catalog skipped") << QByteArray("5,2,g,0,0,\n4,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("index far past the catalog skipped") << QByteArray("2147483647,2,g,0,0,\n0,1,g,0,0,\n") << 1 << 1;
    // Negative, infinite and NaN amounts are refused for the line as a whole. Numbers that C++ can
    // parse, such as “nan”, “inf” and “1e308”, are still no valid stock amounts.
    QTest::addRow("negative quantity skipped") << QByteArray("1,-5,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("quantity past the largest stock skipped") << QByteArray("1,1e308,g,0,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("NaN cost skipped") << QByteArray("1,1,g,nan,0,\n2,1,g,0,0,\n") << 1 << 1;
    QTest::addRow("infinite minimum skipped") << QByteArray("1,1,g,0,inf,\n2,1,g,0,0,\n") << 1 << 1;
    // 1,000,000 is the upper limit and belongs to the allowed range.
    QTest::addRow("largest stock taken") << QByteArray("1,1000000,g,0,0,\n") << 1 << 0;
    // Empty lines and lines of spaces count neither as items nor as skipped lines.
    QTest::addRow("blank lines ignored") << QByteArray("\n  \n1,2,g,0,0,\n\n") << 1 << 0;
    QTest::addRow("only broken lines") << QByteArray("x,1,g,0,0,\n") << 0 << 1;
    QTest::addRow("empty file") << QByteArray() << 0 << 0;
}

// Runs the bytes through parseIndexCsv and compares the counts of items and skipped lines. The
// catalog size is passed in because an index is valid from 0 to size - 1, here 0 to 4.
void TestInventoryImport::indexCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, items);
    QFETCH(int, skipped);
    InventoryImportData data;
    // A leftover item with an index outside the catalog. A failed read must leave it in place, and
    // a successful one must replace it, or the item count below would be one too high.
    data.items = {item(99, 1, 1, 1)};
    const OperationStatus read = InventoryImport::parseIndexCsv(bytes, catalog().size(), &data);
    // The result is ok exactly when at least one line was taken, even if others were skipped.
    QCOMPARE(read.ok, items > 0);
    if (!read.ok) {
        QCOMPARE(read.code, QStringLiteral("csv_no_lines"));
        QVERIFY2(read.message.contains(QStringLiteral("index lines")), qPrintable(read.message));
        QCOMPARE(data.items.size(), 1); // untouched
        return;
    }
    QCOMPARE(data.items.size(), items);
    QCOMPARE(data.skippedLines.size(), skipped);
    // One row is enough to check which field goes where; the other rows are about which lines are
    // taken.
    if (QByteArray(QTest::currentDataTag()) == "one line") {
        const InventoryItem &got = data.items.at(0);
        QCOMPARE(got.ingredientIndex, 3);
        QCOMPARE(got.quantity, 500.0);
        QCOMPARE(got.unit, QStringLiteral("g"));
        QCOMPARE(got.costPerUnit, 0.004);
        QCOMPARE(got.minStock, 100.0);
        QCOMPARE(got.notes, QStringLiteral("bulk"));
        // The six fields have no place for a supplier, so it stays empty. The merge and replace
        // tests below rest on this.
        QVERIFY(got.supplier.isEmpty());
    }
    if (skipped > 0)
        QVERIFY(InventoryImport::unmatchedReport(data).contains(QStringLiteral("could not be read and were skipped")));
}

// The file is one byte over kMaxCsvBytes, the smallest size that must be refused. The code must
// speak of the size and not of the content, which holds no table at all.
void TestInventoryImport::oversizedCsvRefusedBeforeReading()
{
    const QString path = m_dir.filePath(QStringLiteral("big.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Setting the size gives the file its length without writing the data through the test.
    QVERIFY(file.resize(InventoryImport::kMaxCsvBytes + 1));
    file.close();
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readCsv(path, importRequest(), &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("csv_too_large"));
}

// Covers what apply does with a workbook row whose fields are empty or zero. For an ingredient
// already held, a missing unit, a cost of 0, a minimum of 0 and an empty supplier or note mean
// “not given”, and the old values stay: cost 0.01, minimum 5, “Old shop”. Replace still drops held
// ingredient 2, which the file does not list, and the items follow the file's order, 1 before 0.
void TestInventoryImport::applyKeepsOldFieldsAndClampsNegatives()
{
    InventoryTransactionContext context;
    InventoryItem oldKrill = item(0, 10, 0.01, 5, QStringLiteral("Old shop"));
    oldKrill.notes = QStringLiteral("keep me");
    oldKrill.supplierWebsite = QStringLiteral("https://old");
    context.items = {oldKrill, item(2, 4, 0.001, 0)};
    InventoryImportData data;
    // This flag selects the keep-old-values rule. Data from index lines does not have it, and
    // there a zero or an empty field replaces the old value under Replace, as
    // applyCsvReplacesEverything shows.
    data.fromWorkbook = true;
    // The readers refuse negative amounts, so -3 can reach apply here because the data is built by
    // hand. Apply clamps it to 0.
    InventoryItem imported = item(0, -3, 0, 0);
    imported.unit.clear();
    data.items = {item(1, 7, 0.002, 0), imported};
    data.websiteIsReference = {false, false};
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Replace);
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
    // Guards against a loop that finds no snapshot for ingredient 0 and would then pass without
    // having checked anything.
    bool seen = false;
    for (const InventoryBalanceSnapshot &snapshot : outcome.result.transaction.balanceSnapshots) {
        if (snapshot.ingredientIndex == 0) {
            QCOMPARE(snapshot.newAggregate, 0.0);
            seen = true;
        }
    }
    QVERIFY(seen);
}

namespace {

/** 40 g of Krill Meal counted by its lots, and 5 g of Fish-Meal_LT without lots. */
InventoryTransactionContext krillCountedByLots()
{
    InventoryTransactionContext context;
    context.items = {item(0, 40, 0.01, 0), item(1, 5, 0.01, 0)};
    // The state alone marks Krill Meal as counted by lots. No lot is added to the store, so the 40
    // g come from the item, and the tests that use this context show that the mode is enough to
    // hold the quantity.
    InventoryItemLotState state;
    state.ingredientIndex = 0;
    state.inventoryItemId = inventoryItemIdFor(0);
    state.mode = LotTrackingMode::LotTracked;
    context.lotStore.itemStates.append(state);
    return context;
}

} // namespace

// For a lot-tracked item the quantity follows from its lots, so the 999 in the file is ignored and
// 40 stays, while the cost still moves from 0.01 to 0.05. The item without lots takes its new
// quantity, 8, as usual. Outcome names the items whose quantity was held so that the user can be
// told.
void TestInventoryImport::applyKeepsLotQuantities()
{
    const InventoryTransactionContext context = krillCountedByLots();
    InventoryImportData data;
    data.fromWorkbook = true;
    data.items = {item(0, 999, 0.05, 3), item(1, 8, 0.02, 0)};
    data.websiteIsReference = {false, false};
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
    QCOMPARE(outcome.result.context.items.at(0).quantity, 40.0);
    QCOMPARE(outcome.result.context.items.at(0).costPerUnit, 0.05);
    QCOMPARE(outcome.result.context.items.at(1).quantity, 8.0);
    QCOMPARE(outcome.lotQuantitiesKept, QStringList{QStringLiteral("Krill Meal")});
}

// Two index lines name ingredient 3. The last one is taken whole: 600, “later” and a minimum of 0,
// not the 100 of the first line. Since the data does not come from a workbook, Replace clears the
// supplier and website that the lines cannot carry.
void TestInventoryImport::applyCsvReplacesEverything()
{
    InventoryTransactionContext context;
    context.items = {item(3, 1, 0.5, 0, QStringLiteral("Shop"))};
    context.items[0].supplierWebsite = QStringLiteral("https://shop");
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("3,500,g,0.004,100,bulk\n3,600,g,0.005,0,later\n", catalog().size(), &data).ok);
    // Counts the extra rows, not the names: two lines for one ingredient are one repeat.
    QCOMPARE(data.repeatedRows, 1);
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Replace);
    QVERIFY(outcome.result.committed());
    QCOMPARE(outcome.result.context.items.size(), 1);
    const InventoryItem &got = outcome.result.context.items.at(0);
    QCOMPARE(got.quantity, 600.0);
    QCOMPARE(got.notes, QStringLiteral("later"));
    QCOMPARE(got.minStock, 0.0);
    QVERIFY(got.supplier.isEmpty());
    QVERIFY(got.supplierWebsite.isEmpty());
}

// Applies the same data twice. The second call starts from the context the first one returned, so
// that context already holds the committed import, and the repeat is reported through
// idempotentHit.
void TestInventoryImport::refusedImportChangesNothing()
{
    InventoryTransactionContext context;
    context.items = {item(0, 1, 0.01, 0)};
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("0,5,g,0,0,\n", catalog().size(), &data).ok);
    const InventoryImport::Outcome first =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY(first.result.committed());
    // The same file again, after a count of the user's own, is a repeat of a committed import:
    // nothing is written back.
    InventoryTransactionContext counted = first.result.context;
    // Sets the quantity to 4 where the file says 5, so the second import does have something to
    // change. It is therefore stopped as a repeat, unlike the case in
    // mergeThatChangesNothingWritesNoLedgerEntry, where file and stock agree.
    counted.items[0].quantity = 4.0;
    const InventoryImport::Outcome again =
        InventoryImport::apply(counted, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY(!again.result.committed());
    QVERIFY(again.result.idempotentHit);
    QCOMPARE(again.result.context.items.size(), first.result.context.items.size());
}

// Each row puts one quantity and one cost into the Krill Meal row of a sheet. A valid amount is at
// least 0, so -1 can stand for “refused” without clashing with a real expectation.
void TestInventoryImport::workbookAmounts_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("cost");
    // -1: the row is refused and listed with its row number.
    QTest::addColumn<double>("expected");
    QTest::addRow("plain number") << "12.5" << "8" << 12.5;
    // An empty quantity is not an error: the row is kept and gives 0. Text that cannot be read is
    // treated differently and refuses the row.
    QTest::addRow("empty cell reads as 0") << "" << "" << 0.0;
    QTest::addRow("the largest stock") << "1000000" << "" << 1000000.0;
    QTest::addRow("letters") << "abc" << "" << -1.0;
    // A text cell is read by the one number reader: a comma before one digit can only be a decimal comma.
    QTest::addRow("comma decimal") << "12,5" << "" << 12.5;
    QTest::addRow("NaN") << "NaN" << "" << -1.0;
    QTest::addRow("negative") << "-5" << "" << -1.0;
    QTest::addRow("huge") << "1e308" << "" << -1.0;
    // A text cell that begins with “=” is neither calculated nor read as a number.
    QTest::addRow("formula text") << "=A1*2" << "" << -1.0;
    // The quantity 3 is readable here. One unreadable amount refuses the whole row, so no item is
    // stored with a new quantity and a cost that was lost.
    QTest::addRow("unreadable cost") << "3" << "cheap" << -1.0;
}

// Builds the sheet cell by cell instead of through writeTable, so that the Fish-Meal_LT row can
// hold a true number and the Krill Meal row text. The first is a control: it must be imported
// whatever happens to the second.
void TestInventoryImport::workbookAmounts()
{
    QFETCH(QString, quantity);
    QFETCH(QString, cost);
    QFETCH(double, expected);
    // Every amount as a text cell, as a hand-made sheet or a CSV opened in a spreadsheet holds it.
    const QString path = m_dir.filePath(QStringLiteral("amounts.xlsx"));
    XlsxWriter writer(path);
    writer.addSheet(QStringLiteral("Inventory"));
    const QStringList header{"Ingredient", "Qty", "Unit", "Cost"};
    // The writer counts rows and columns from 1, hence c + 1; row 1 is the header, so the tested
    // ingredient is in row 3, the number its refusal message must give.
    for (int c = 0; c < header.size(); ++c)
        writer.writeText(1, c + 1, header.at(c));
    writer.writeText(2, 1, QStringLiteral("Fish-Meal_LT"));
    writer.writeNumber(2, 2, 4);
    writer.writeText(3, 1, QStringLiteral("Krill Meal"));
    // An empty test value leaves the cell out altogether, so the sheet has a missing cell there
    // and not an empty text.
    if (!quantity.isEmpty())
        writer.writeText(3, 2, quantity);
    if (!cost.isEmpty())
        writer.writeText(3, 4, cost);
    QVERIFY(writer.save().ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    // With the tested row refused, the control row, catalog index 1, is the single item left, and
    // the refusal names the sheet row and the ingredient.
    if (expected < 0) {
        QCOMPARE(data.items.size(), 1);
        QCOMPARE(data.items.at(0).ingredientIndex, 1);
        QCOMPARE(data.refusedAmounts.size(), 1);
        QVERIFY2(data.refusedAmounts.at(0).startsWith(QStringLiteral("row 3: Krill Meal (")),
                 qPrintable(data.refusedAmounts.at(0)));
        const QString report = InventoryImport::unmatchedReport(data);
        QVERIFY2(report.contains(QStringLiteral("1 row(s) hold an amount that could not be read and were skipped "
                                                "(an amount is a number from 0 to")),
                 qPrintable(report));
    } else {
        QVERIFY(data.refusedAmounts.isEmpty());
        QCOMPARE(data.items.size(), 2);
        // Items keep the order of the sheet: Fish-Meal_LT from row 2 comes first, Krill Meal from
        // row 3 second.
        QCOMPARE(data.items.at(1).ingredientIndex, 0);
        QCOMPARE(data.items.at(1).quantity, expected);
    }
}

// Krill Meal stands in 40 rows and Fish-Meal_LT in two. Each ingredient's first row is no repeat,
// so the count is 39 + 1 = 40, while repeatedNames holds each name once. The last row wins, which
// gives Krill Meal 40.
void TestInventoryImport::workbookRepeatsReported()
{
    QList<QStringList> rows{{"Ingredient", "Qty"}};
    for (int i = 1; i <= 40; ++i)
        rows.append({QStringLiteral("Krill Meal"), QString::number(i)});
    rows.append({QStringLiteral("Fish-Meal_LT"), QStringLiteral("2")});
    rows.append({QStringLiteral("Fish-Meal_LT"), QStringLiteral("3")});
    const QString path = writeTable(m_dir.filePath(QStringLiteral("repeats.xlsx")), rows, QStringLiteral("Inventory"));
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 2);
    QCOMPARE(data.items.at(0).quantity, 40.0);
    QCOMPARE(data.repeatedRows, 40);
    QCOMPARE(data.repeatedNames, (QStringList{QStringLiteral("Krill Meal"), QStringLiteral("Fish-Meal_LT")}));
    const QString report = InventoryImport::unmatchedReport(data);
    QVERIFY2(report.contains(QStringLiteral("40 row(s) repeat an ingredient named earlier in the file; the last row "
                                            "of each was imported:\nKrill Meal\nFish-Meal_LT")),
             qPrintable(report));
}

// Besides the amounts, the rows fix the order of the result. Merge keeps the held items in their
// places, 0, 2, 4, and appends the new one, 1. Replace takes the file's order, 0, 1, and puts the
// lot-tracked item 4 after it although the file does not list it.
void TestInventoryImport::importModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<double>>("quantities");
    // Held: krill 10 g (lot-free), tiger nut 4 g, my mix 9 g (lot-tracked); the file lists krill 20 g and fish meal 7 g.
    QTest::addRow("merge adds and updates, keeps the rest")
        << int(InventoryImportMode::Merge) << QList<int>{0, 2, 4, 1} << QList<double>{20, 4, 9, 7};
    QTest::addRow("replace keeps only what the file lists and the lot-tracked item")
        << int(InventoryImportMode::Replace) << QList<int>{0, 1, 4} << QList<double>{20, 7, 9};
}

// Applies the same stock and file under both modes and checks the plan, the resulting items and
// the ledger lines against each other.
void TestInventoryImport::importModes()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, indices);
    QFETCH(QList<double>, quantities);
    InventoryTransactionContext context;
    context.items = {item(0, 10, 0.01, 0, QStringLiteral("Shop")), item(2, 4, 0.001, 0), item(4, 9, 0.002, 0)};
    InventoryItemLotState state;
    state.ingredientIndex = 4;
    state.inventoryItemId = inventoryItemIdFor(4);
    state.mode = LotTrackingMode::LotTracked;
    context.lotStore.itemStates.append(state);
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("0,20,g,0,0,\n1,7,g,0.002,0,\n", catalog().size(), &data).ok);

    // The plan is made without a mode and counts for both at once. removedByReplace is 1 because
    // of the tiger nut alone; My Mix is missing from the file as well, but its lots keep it.
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.added, 1);
    QCOMPARE(plan.updated, 1);
    QCOMPARE(plan.removedByReplace, 1);
    const QString question = InventoryImport::planQuestion(plan, data).text;
    QVERIFY2(question.contains(QStringLiteral("New items: 1")) && question.contains(QStringLiteral("Updated items: 1"))
                 && question.contains(QStringLiteral("removes the 1 item(s)")),
             qPrintable(question));

    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode(mode));
    QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
    const QList<InventoryItem> &items = outcome.result.context.items;
    QCOMPARE(items.size(), indices.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i).ingredientIndex, indices.at(i));
        QCOMPARE(items.at(i).quantity, quantities.at(i));
    }
    // A CSV file has no supplier column: a merge keeps the one the item had, a replace takes the line as it is.
    QCOMPARE(items.at(0).supplier, mode == int(InventoryImportMode::Merge) ? QStringLiteral("Shop") : QString());
    // The ledger says where each item went: a removed one goes to 0, an untouched one has no line.
    QHash<int, double> lineDelta;
    for (const InventoryTransactionLine &line : outcome.result.transaction.lines)
        lineDelta.insert(line.ingredientIndex, line.quantityDelta);
    // The ledger stores differences and not new totals: Krill Meal goes from 10 to 20, so its line
    // says 10; the new fish meal goes from nothing to 7.
    QCOMPARE(lineDelta.value(0), 10.0);
    QCOMPARE(lineDelta.value(1), 7.0);
    // Merge leaves the tiger nut alone and writes no line for it; Replace removes its 4 g and
    // writes -4.
    QCOMPARE(lineDelta.contains(2), mode == int(InventoryImportMode::Replace));
    if (mode == int(InventoryImportMode::Replace))
        QCOMPARE(lineDelta.value(2), -4.0);
}

// The expected items for two fixture files. Their notes contain the characters that structure a
// CSV file, namely a comma, a line break, double quotes and, in the semicolon table, a semicolon,
// so a reader that split on them without regard to quoting would get the wrong fields.
void TestInventoryImport::csvFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QList<InventoryItem>>("expected");
    InventoryItem krill = item(0, 500, 0.004, 100);
    krill.notes = QStringLiteral("bought at fair, 2 bags");
    InventoryItem fish = item(1, 20, 0, 0);
    fish.notes = QStringLiteral("two\nlines");
    InventoryItem mix = item(4, 7, 0, 0);
    mix.unit = QStringLiteral("ml");
    mix.notes = QStringLiteral("say \"hi\"");
    QTest::addRow("index lines with quoted fields") << "index_lines_quoted.csv" << QList<InventoryItem>{krill, fish, mix};
    // A decimal comma must come out as a fraction: 1234.5 and not 12345. The cost expected is per
    // g, as in the rest of the file.
    InventoryItem semicolonKrill = item(0, 1234.5, 0.0035, 10);
    semicolonKrill.notes = QStringLiteral("fresh; frozen");
    InventoryItem semicolonMix = item(4, 7, 0, 0);
    semicolonMix.unit = QStringLiteral("ml");
    QTest::addRow("table with semicolons, decimal commas, BOM, CR LF, columns reordered")
        << "table_semicolon.csv" << QList<InventoryItem>{semicolonKrill, semicolonMix};
}

// Reads each fixture through readCsv, which has to find out by itself whether the file holds index
// lines or a table. The report must be empty, so that a skipped line cannot hide behind items that
// happen to match.
void TestInventoryImport::csvFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QList<InventoryItem>, expected);
    InventoryImportData data;
    const OperationStatus read =
        InventoryImport::readCsv(TestPaths::testDataFile(QStringLiteral("inventory_import/") + fixture),
                                 requestWithLiquidMix(), &data);
    QVERIFY2(read.ok, qPrintable(read.message));
    QVERIFY2(InventoryImport::unmatchedReport(data).isEmpty(), qPrintable(InventoryImport::unmatchedReport(data)));
    QCOMPARE(data.items.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(data.items.at(i).ingredientIndex, expected.at(i).ingredientIndex);
        QCOMPARE(data.items.at(i).quantity, expected.at(i).quantity);
        QCOMPARE(data.items.at(i).unit, expected.at(i).unit);
        QCOMPARE(data.items.at(i).costPerUnit, expected.at(i).costPerUnit);
        QCOMPARE(data.items.at(i).minStock, expected.at(i).minStock);
        QCOMPARE(data.items.at(i).notes, expected.at(i).notes);
    }
}

// A header with “Ingredient” makes the file a table, and a table without a quantity column is
// refused as such, with nothing imported. “Bags” is not taken for the quantity. A file that is
// neither a table nor index lines gets a different message.
void TestInventoryImport::csvTableWithoutQuantityRefused()
{
    InventoryImportData data;
    const OperationStatus read =
        InventoryImport::parseCsv("Ingredient,Bags\nKrill Meal,3\n", importRequest(), &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("quantity_column_missing"));
    QVERIFY(data.items.isEmpty());
    // Neither a table nor index lines: the message names both layouts it reads.
    const OperationStatus neither = InventoryImport::parseCsv("Name;Amount\nKrill;3\n", importRequest(), &data);
    QVERIFY(!neither.ok);
    QVERIFY2(neither.message.contains(QStringLiteral("own export")) && neither.message.contains(QStringLiteral("index")),
             qPrintable(neither.message));
}

// A formula cell without a stored result has no amount to read, so the row is refused and the
// message quotes the formula. Reading it as 0 would wipe out the stock of that item.
void TestInventoryImport::formulaWithoutValueLeavesItem()
{
    XlsxReader reader;
    QVERIFY(reader.open(TestPaths::testDataFile(QStringLiteral("inventory_import/formula_without_value.xlsx"))).ok);
    InventoryImportData data;
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).ingredientIndex, 1);
    QCOMPARE(data.refusedAmounts.size(), 1);
    QVERIFY2(data.refusedAmounts.at(0).contains(QStringLiteral("row 2: Krill Meal"))
                 && data.refusedAmounts.at(0).contains(QStringLiteral("=C2*2")),
             qPrintable(data.refusedAmounts.at(0)));
    // Neither a merge nor a replace touches the item whose amount could not be read.
    InventoryTransactionContext context;
    context.items = {item(0, 990, 0.01, 0), item(1, 90, 0.01, 0)};
    // Replace is the harder case. Krill Meal gave no item, yet it is not treated as missing from
    // the file: its 990 g stay, while Fish-Meal_LT goes from 90 to the 5 in the file.
    for (const InventoryImportMode mode : {InventoryImportMode::Merge, InventoryImportMode::Replace}) {
        const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName, mode);
        QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
        QHash<int, double> quantities;
        for (const InventoryItem &got : outcome.result.context.items)
            quantities.insert(got.ingredientIndex, got.quantity);
        QCOMPARE(quantities, (QHash<int, double>{{0, 990.0}, {1, 5.0}}));
    }
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    // Both held ingredients appear in the file, one of them with a refused amount, so a replace
    // has nothing to remove.
    QCOMPARE(plan.removedByReplace, 0);
    QVERIFY2(InventoryImport::planQuestion(plan, data).text.contains(QStringLiteral("row 2: Krill Meal")),
             qPrintable(InventoryImport::planQuestion(plan, data).text));
}

// Reads three fixtures in a row with one reader and one data object. Opening or reading the next
// file must therefore not carry over items from the one before, which the item count of 1 after
// the second read confirms.
void TestInventoryImport::workbookFromOtherPrograms()
{
    XlsxReader reader;
    InventoryImportData data;
    // Columns by header only: the bags are named as not read, the price per kg is the cost.
    QVERIFY(reader.open(TestPaths::testDataFile(QStringLiteral("inventory_import/own_headers.xlsx"))).ok);
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 1);
    QCOMPARE(data.items.at(0).quantity, 500.0);
    QCOMPARE(data.items.at(0).costPerUnit, 0.008);
    QCOMPARE(data.items.at(0).minStock, 0.0);
    // A column whose header is not known is not dropped in silence: it is listed by its letter and
    // header, and the preview repeats it so that the user sees it before agreeing.
    QCOMPARE(data.unreadColumns, QStringList{QStringLiteral("column D “Bags”")});
    InventoryTransactionContext context;
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QVERIFY2(InventoryImport::planQuestion(plan, data).text.contains(QStringLiteral("column D “Bags”")),
             qPrintable(InventoryImport::planQuestion(plan, data).text));

    QVERIFY(reader.open(TestPaths::testDataFile(QStringLiteral("inventory_import/escaped_text.xlsx"))).ok);
    QVERIFY(InventoryImport::readWorkbook(reader, importRequest(), &data).ok);
    QCOMPARE(data.items.size(), 1);
    // In workbook text, _xHHHH_ is an escape for one character. Text that literally looks like
    // such an escape must come through one round of decoding unchanged; decoding it twice would
    // turn it into a letter.
    QCOMPARE(data.items.at(0).notes, QStringLiteral("first\r\nsecond\ttab a_x0041_b"));

    const OperationStatus locked =
        reader.open(TestPaths::testDataFile(QStringLiteral("inventory_import/encrypted.xlsx")));
    // An encrypted workbook is stopped in open, with a code of its own, before readWorkbook is
    // called. The user is told about the encryption and not about a damaged file.
    QVERIFY(!locked.ok);
    QCOMPARE(locked.code, QStringLiteral("xlsx_encrypted"));
    QVERIFY2(locked.message.contains(QStringLiteral("encrypted")), qPrintable(locked.message));
}

// One file with each kind of line: Krill Meal changes, Fish-Meal_LT is the same as held, My Mix is
// new and listed twice, and the fifth line is broken. Tiger Nut is held but not listed, so a
// replace would remove it.
void TestInventoryImport::previewListsEachChange()
{
    InventoryTransactionContext context;
    context.items = {item(0, 3400, 0.002, 0), item(1, 50, 0.01, 0), item(2, 4, 0.001, 0)};
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("0,1000,g,0.003,0,\n1,50,g,0.01,0,\n4,7,ml,0,0,\n4,8,ml,0,0,\nx,1,g,0,0,\n",
                                           catalog().size(), &data)
                .ok);
    // Plan takes the stock and the parsed data, and the preview text is made from it before
    // anything is applied. A cost is shown per kg or per L: 0.002 per g reads “2.00 per kg”.
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.added, 1);
    QCOMPARE(plan.updated, 1);
    QCOMPARE(plan.unchanged, 1);
    QCOMPARE(plan.removedNames, QStringList{QStringLiteral("Tiger Nut")});
    const QString text = InventoryImport::planQuestion(plan, data).text;
    // Old and new quantity, cost and unit of each change; the unchanged item is counted, not listed.
    QVERIFY2(text.contains(QStringLiteral("Krill Meal: 3,400 g → 1,000 g; cost 2.00 per kg → 3.00 per kg")), qPrintable(text));
    // My Mix has two lines, 7 ml and 8 ml. The preview shows the last, the one an import would
    // store, and prices it per L because its unit is ml.
    QVERIFY2(text.contains(QStringLiteral("new: My Mix, 8 ml, 0.00 per L")), qPrintable(text));
    // The colon belongs to the form of a change line, “name: old → new”; the check is that no such
    // line exists for the item that stays the same.
    QVERIFY2(!text.contains(QStringLiteral("Fish-Meal_LT:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Unchanged items: 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("set to the file's amounts; they are not added")), qPrintable(text));
    // A line that could not be read is quoted with its number, counted from 1, so that it can be
    // found in the file.
    QVERIFY2(text.contains(QStringLiteral("line 5: x,1,g,0,0,")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("repeat an ingredient")), qPrintable(text));
}

// Both items are marked as example stock with 1000 g. The first line repeats that amount, and the
// mark stays; the second says 250, so the item now holds a real count and loses the mark.
void TestInventoryImport::exampleStockStaysExampleUnlessItsQuantityChanges()
{
    InventoryTransactionContext context;
    context.items = {item(0, 1000, 0, 0), item(1, 1000, 0, 0)};
    context.items[0].isExample = true;
    context.items[1].isExample = true;
    // The user's own export, read back with one quantity changed.
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv("0,1000,g,0,0,\n1,250,g,0,0,\n", catalog().size(), &data).ok);
    const InventoryImport::Outcome outcome =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY2(outcome.result.committed(), qPrintable(outcome.result.message));
    QVERIFY(outcome.result.context.items.at(0).isExample);
    QVERIFY(!outcome.result.context.items.at(1).isExample);
    // The plan is made from the same starting context as apply and must agree with it: one item
    // unchanged, one updated.
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.unchanged, 1);
    QCOMPARE(plan.updated, 1);
}

// The file has 40 new items and 30 broken lines, more than the preview lists. The question text
// must stay short and say how much it leaves out, while the details hold the full lists.
void TestInventoryImport::previewOfLargeFileHasDetails()
{
    IngredientCatalog rows = catalog();
    QByteArray lines;
    for (int i = 0; i < 40; ++i) {
        rows << identityRow(QStringLiteral("extra_%1").arg(i), QStringLiteral("Extra %1").arg(i), QStringLiteral("Meals"));
        // Uses catalog().size(), which stays at 5, and not rows.size(), which grows in this loop.
        // The lines thus get the indices 5 to 44, matching “Extra 0” to “Extra 39”.
        lines += QByteArray::number(int(catalog().size()) + i) + ",10,g,0,0,\n";
    }
    // The first field, “bad line N”, is no index, so each of these lines is refused and must be
    // found again in the details.
    for (int i = 0; i < 30; ++i)
        lines += "bad line " + QByteArray::number(i) + ",1,g,0,0,\n";
    InventoryImportData data;
    QVERIFY(InventoryImport::parseIndexCsv(lines, rows.size(), &data).ok);
    // An empty context means that nothing is held yet, so each of the 40 items counts as added.
    const InventoryImport::Plan plan = InventoryImport::plan({}, data, rows, &plainName);
    QCOMPARE(plan.added, 40);
    const InventoryImport::PlanQuestion question = InventoryImport::planQuestion(plan, data);
    QVERIFY2(question.text.contains(QStringLiteral("New items: 40")), qPrintable(question.text));
    // The names start at 0, so the last item listed is number kPreviewRows - 1. With 40 new items,
    // “and 28 more” leaves twelve in the list.
    QVERIFY2(question.text.contains(QStringLiteral("new: Extra %1,").arg(InventoryImport::kPreviewRows - 1)),
             qPrintable(question.text));
    QVERIFY2(!question.text.contains(QStringLiteral("new: Extra 39,")), qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("and 28 more")), qPrintable(question.text));
    // The details hold every change and every refused line.
    QVERIFY2(question.details.contains(QStringLiteral("new: Extra 39,")), qPrintable(question.details));
    QVERIFY2(question.details.contains(QStringLiteral("bad line 29")), qPrintable(question.details));
}

namespace {

// Files as other programs write them, each made at argv[1].
const char *const kOpenpyxlFormulas = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Cost (\u20ac/kg)'])
sheet.append(['Krill Meal', '=200+200', '=4+0.5'])
sheet.append(['Fish-Meal_LT', 250, 8])
book.save(sys.argv[1])
)";
const char *const kOpenpyxlKilograms = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Unit', 'Cost (\u20ac/kg)'])
sheet.append(['Krill Meal', 1.5, 'kg', 4.5])
book.save(sys.argv[1])
)";
// The same amounts as the workbook in kg, but as text in a CSV file, so that both readers are held
// to the same result.
const char *const kCsvKilograms = R"(import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as out:
    csv.writer(out).writerows([['Ingredient', 'Quantity', 'Unit', 'Price per kg'], ['Krill Meal', '1.5', 'kg', '4.50']])
)";
// "1.5" typed into a German Excel becomes 1 May: openpyxl stores a date as Excel does, a serial formatted as one.
const char *const kOpenpyxlDateQuantity = R"(import sys, datetime, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Unit', 'Cost (\u20ac/kg)'])
sheet.append(['Krill Meal', datetime.date(2027, 5, 1), 'g', 4.5])
sheet.append(['Fish-Meal_LT', 250, 'g', 8])
book.save(sys.argv[1])
)";
// C2 holds the plain number 8 and merely has a date format. The format is what makes the import
// refuse it, since the cell shows the user a date and not a price; the Fish-Meal_LT row without
// that format stays readable.
const char *const kOpenpyxlDateCost = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Price per kg'])
sheet.append(['Krill Meal', 1500, 8])
sheet.append(['Fish-Meal_LT', 250, 8])
sheet['C2'].number_format = 'd-mmm'
book.save(sys.argv[1])
)";
// “Cost per Unit” follows the row's unit, here a pound, so both the quantity and the cost need
// converting.
const char *const kOpenpyxlPounds = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Unit', 'Cost per Unit'])
sheet.append(['Krill Meal', 2, 'lb', 2.0])
book.save(sys.argv[1])
)";
// The counterpart in ounces with a price per kg: 32 oz are 2 lb, the quantity is converted, and
// the price is already per kg.
const char *const kCsvOunces = R"(import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as out:
    csv.writer(out).writerows([['Ingredient', 'Quantity', 'Unit', 'Price per kg'], ['Krill Meal', '32', 'oz', '4.50']])
)";
// Excel's "Unicode Text" of a German sheet: UTF-16 with its byte-order mark, tabs, decimal commas.
const char *const kCsvUnicodeText = R"(import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-16') as out:
    csv.writer(out, dialect='excel-tab').writerows([['Zutat', 'Menge', 'Einheit', 'Preis pro kg'],
                                                    ['Krill Meal', '1,5', 'kg', '4,50']])
)";
// A spreadsheet program stores the SUM's result beside the formula.
const char *const kWorkbookWithTotals = R"(import sys, zipfile
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
P = 'http://schemas.openxmlformats.org/package/2006/relationships'
M = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
def text(ref, value):
    return f'<c r="{ref}" t="inlineStr"><is><t>{value}</t></is></c>'
def number(ref, value):
    return f'<c r="{ref}"><v>{value}</v></c>'
rows = [[text('A1', 'Ingredient'), text('B1', 'Quantity')],
        [text('A2', 'Krill Meal'), number('B2', 400)],
        [text('A3', 'Fish-Meal_LT'), number('B3', 250)],
        [text('A4', 'Total'), '<c r="B4"><f>SUM(B2:B3)</f><v>650</v></c>']]
body = ''.join(f'<row r="{i}">{"".join(cells)}</row>' for i, cells in enumerate(rows, 1))
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr('_rels/.rels', f'<Relationships xmlns="{P}"><Relationship Id="rId1" Type="{R}/officeDocument" '
                              'Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', f'<workbook xmlns="{M}" xmlns:r="{R}"><sheets>'
                                  '<sheet name="Stock" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', f'<Relationships xmlns="{P}"><Relationship Id="rId1" '
                                             f'Type="{R}/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr('xl/worksheets/sheet1.xml', f'<worksheet xmlns="{M}"><sheetData>{body}</sheetData></worksheet>')
)";
// The totals row adds up 400 and 250. It must be skipped as a total, not offered as an unknown
// ingredient called “Total”.
const char *const kCsvWithTotals = R"(import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as out:
    csv.writer(out).writerows([['Ingredient', 'Quantity'], ['Krill Meal', '400'], ['Fish-Meal_LT', '250'],
                               ['Total', '650']])
)";

/** The ledger line of `ingredientIndex` in the last entry of `ledger`, or null. */
const InventoryTransactionLine *lastLedgerLine(const QList<InventoryTransaction> &ledger, int ingredientIndex)
{
    // Taking the last entry of an empty list is not allowed, so an empty ledger is answered with
    // null first.
    if (ledger.isEmpty())
        return nullptr;
    // The pointer returned refers into the ledger that was passed in. It holds while that list
    // lives and is not changed, so a caller must not pass a temporary.
    for (const InventoryTransactionLine &line : ledger.last().lines) {
        if (line.ingredientIndex == ingredientIndex)
            return &line;
    }
    return nullptr;
}

} // namespace

// Each row gives a Python script, the suffix of the file it makes, whether it needs openpyxl,
// Krill Meal's state after a merge and a text the preview must contain. Where the script's Krill
// Meal row is refused, the expected values are the held ones, 1200 g at 4.00 per kg.
void TestInventoryImport::sheetsOtherProgramsWrote_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("needsOpenpyxl");
    QTest::addColumn<double>("krillGrams");
    QTest::addColumn<double>("krillCostPerKg");
    QTest::addColumn<QString>("said");
    // Held: 1,200 g of Krill Meal at 4.00 per kg.
    QTest::addRow("openpyxl formulas (an empty stored value)")
        << QString::fromUtf8(kOpenpyxlFormulas) << "xlsx" << true << 1200.0 << 4.0
        << "row 2: Krill Meal (quantity: formula “=200+200” without a stored value)";
    QTest::addRow("openpyxl row in kg") << QString::fromUtf8(kOpenpyxlKilograms) << "xlsx" << true << 1500.0 << 4.5
                                        << "Krill Meal: 1,200 g → 1,500 g; cost 4.00 per kg → 4.50 per kg";
    QTest::addRow("csv module row in kg") << QString::fromUtf8(kCsvKilograms) << "csv" << false << 1500.0 << 4.5
                                          << "Krill Meal: 1,200 g → 1,500 g; cost 4.00 per kg → 4.50 per kg";
    // 1 May 2027 is day 46508 in Excel's count of days. Read as a plain number, it would become
    // 46,508 g of stock, so the message gives both the date shown and the number stored.
    QTest::addRow("openpyxl date in the quantity")
        << QString::fromUtf8(kOpenpyxlDateQuantity) << "xlsx" << true << 1200.0 << 4.0
        << "row 2: Krill Meal (quantity: the cell is formatted as a date or time and shows 01/05/2027, stored as 46508)";
    QTest::addRow("openpyxl date serial in the cost")
        << QString::fromUtf8(kOpenpyxlDateCost) << "xlsx" << true << 1200.0 << 4.0
        << "row 2: Krill Meal (cost: the cell is formatted as a date or time and shows 08/01/1900, stored as 8)";
    // 1 lb = 453.59237 g; a cost per lb is per 453.59237 g.
    QTest::addRow("openpyxl row in lb") << QString::fromUtf8(kOpenpyxlPounds) << "xlsx" << true << 907.18474
                                        << 2000.0 / 453.59237
                                        << "Krill Meal: 1,200 g → 907.185 g; cost 4.00 per kg → 4.41 per kg";
    // 1 oz = 453.59237 g / 16; a price per kg stays per kg.
    QTest::addRow("csv module row in oz") << QString::fromUtf8(kCsvOunces) << "csv" << false << 907.18474 << 4.5
                                          << "Krill Meal: 1,200 g → 907.185 g; cost 4.00 per kg → 4.50 per kg";
    // UTF-16 text with tabs must be recognised, and 1,5 and 4,50 read with decimal commas: 1.5 kg
    // becomes 1500 g at 4.50 per kg.
    QTest::addRow("csv module Unicode Text") << QString::fromUtf8(kCsvUnicodeText) << "csv" << false << 1500.0 << 4.5
                                             << "Krill Meal: 1,200 g → 1,500 g; cost 4.00 per kg → 4.50 per kg";
    // The sheet has no cost column, so the merge sets the quantity to 400 and leaves the held cost
    // of 4.00 per kg.
    QTest::addRow("workbook with a totals row") << QString::fromUtf8(kWorkbookWithTotals) << "xlsx" << false
                                                << 400.0 << 4.0 << "totals row(s) were skipped";
    QTest::addRow("csv module with a totals row") << QString::fromUtf8(kCsvWithTotals) << "csv" << false << 400.0
                                                  << 4.0 << "totals row(s) were skipped";
}

// Follows a file through the whole import: Python writes it, the reader parses it, the plan gives
// the preview, and a merge gives the items and the ledger. Checking all of them on one file shows
// that what the preview says is what the merge then does.
void TestInventoryImport::sheetsOtherProgramsWrote()
{
    QFETCH(QString, script);
    QFETCH(QString, suffix);
    QFETCH(bool, needsOpenpyxl);
    QFETCH(double, krillGrams);
    QFETCH(double, krillCostPerKg);
    QFETCH(QString, said);
    // The interpreter is chosen by row, so the CSV rows and the workbook made with zipfile still
    // run where openpyxl is not installed; the other rows are skipped there.
    const QString python = needsOpenpyxl ? TestPython::withOpenpyxl() : TestPython::plain();
    if (python.isEmpty())
        QSKIP("python3 (with openpyxl for workbooks) is not installed here");
    // The name is made from the row's tag and suffix, so each data row has a file of its own.
    const QString path = m_dir.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), suffix));
    QString error;
    QVERIFY2(TestPython::run(python, script, {path}, &error), qPrintable(error));

    InventoryImportData data;
    const OperationStatus read = readImportFile(path, &data);
    QVERIFY2(read.ok, qPrintable(read.message));
    // Nothing is offered as an ingredient to add.
    QVERIFY2(data.unknownNames.isEmpty(), qPrintable(data.unknownNames.join(QLatin1Char(','))));

    InventoryTransactionContext context;
    context.items = {item(0, 1200, 0.004, 0), item(1, 100, 0.008, 0)};
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    const QString preview = InventoryImport::planQuestion(plan, data).text;
    QVERIFY2(preview.contains(said), qPrintable(preview));

    const InventoryImport::Outcome merged =
        InventoryImport::apply(context, data, catalog(), &plainName, InventoryImportMode::Merge);
    QVERIFY2(merged.result.committed(), qPrintable(merged.result.message));
    // Merge keeps held items in their places, so Krill Meal is still first. The index check that
    // follows makes sure of it.
    const InventoryItem &krill = merged.result.context.items.at(0);
    QCOMPARE(krill.ingredientIndex, 0);
    QCOMPARE(krill.unit, QStringLiteral("g"));
    QVERIFY2(qAbs(krill.quantity - krillGrams) < 1e-9, qPrintable(QString::number(krill.quantity)));
    QVERIFY2(qAbs(krill.costPerUnit * 1000.0 - krillCostPerKg) < 1e-9,
             qPrintable(QString::number(krill.costPerUnit * 1000.0)));
    // The ledger says the change in the item's own unit, or nothing when there is none.
    const InventoryTransactionLine *line = lastLedgerLine(merged.result.context.ledger, 0);
    // 1200 is the amount held, so these are the rows whose Krill Meal row was refused. The ledger
    // may have an entry for Fish-Meal_LT, but it must not have a line for Krill Meal.
    if (krillGrams == 1200.0) {
        QVERIFY2(!line, qPrintable(QString::number(line ? line->quantityDelta : 0.0)));
    } else {
        QVERIFY(line);
        QCOMPARE(line->unit, QStringLiteral("g"));
        // The line holds the difference in g: 1500 - 1200 = 300 for the rows in kg, and 907.18474
        // - 1200 = -292.81526 for two pounds.
        QVERIFY2(qAbs(line->quantityDelta - (krillGrams - 1200.0)) < 1e-9,
                 qPrintable(QString::number(line->quantityDelta)));
    }
}

// Each row gives one line of a file and either the item it must be stored as or the refusal it
// must cause. A unit is converted to the one the stock is kept in if both measure the same thing,
// weight or volume; otherwise the line is refused, since turning g into ml would need a density.
void TestInventoryImport::rowUnitsAgainstTheItem_data()
{
    QTest::addColumn<QString>("ingredient");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("costPerUnit");
    QTest::addColumn<QString>("lotUnit");
    QTest::addColumn<double>("storedQuantity");
    QTest::addColumn<QString>("storedUnit");
    QTest::addColumn<double>("storedCostPerUnit");
    // What the listing says after "row N: ", N the row of the table or the index line.
    QTest::addColumn<QString>("refused");
    // Fish Oil is a liquid (kept in ml), Semolina dry (in g) and counted by lots.
    QTest::addRow("a liquid in l") << "Fish Oil" << "0.5" << "l" << "8" << "" << 500.0 << "ml" << 0.008 << "";
    // Case and the plural do not matter in a unit: “LBS” is a pound. The cost of 2 per pound
    // becomes 2 / 453.59237 per g.
    QTest::addRow("a dry row in LBS") << "Krill Meal" << "1" << "LBS" << "2" << "" << 453.59237 << "g"
                                      << 2.0 / 453.59237 << "";
    QTest::addRow("no unit written: the catalog's") << "Krill Meal" << "3" << "" << "0.004" << "" << 3.0 << "g"
                                                    << 0.004 << "";
    QTest::addRow("lots in g, row in kg") << "Semolina" << "5" << "kg" << "" << "g" << 5000.0 << "g" << 0.0 << "";
    QTest::addRow("a liquid in g") << "Fish Oil" << "450" << "g" << "" << "" << 0.0 << "" << 0.0
                                   << "Fish Oil (unit “g” does not fit: its stock is kept in ml)";
    QTest::addRow("a dry ingredient in ml") << "Krill Meal" << "5000" << "ml" << "" << "" << 0.0 << "" << 0.0
                                            << "Krill Meal (unit “ml” does not fit: its stock is kept in g)";
    QTest::addRow("a word that is no unit") << "Krill Meal" << "2" << "bags" << "" << "" << 0.0 << "" << 0.0
                                            << "Krill Meal (unit “bags” is no unit the inventory knows; its "
                                               "stock is kept in g)";
    // “fl oz” must not be taken for “oz”, which is a weight; the message calls the unit unknown
    // and does not say that it fails to fit.
    QTest::addRow("fluid ounces") << "Fish Oil" << "16" << "fl oz" << "" << "" << 0.0 << "" << 0.0
                                  << "Fish Oil (unit “fl oz” is no unit the inventory knows; its stock is "
                                     "kept in ml)";
    // Semolina is kept in g in the catalog, so kg would fit, but its lots count in ml. The unit of
    // the lots takes precedence, and the line is refused.
    QTest::addRow("a row against the lots' unit") << "Semolina" << "5" << "kg" << "" << "ml" << 0.0 << "" << 0.0
                                                  << "Semolina (unit “kg” does not fit: its lots count in ml)";
}

// Adds Fish Oil and Semolina to the fixture catalog, gives Semolina a lot if the row asks for one,
// and sends the same content through parseCsv as a table and as an index line.
void TestInventoryImport::rowUnitsAgainstTheItem()
{
    QFETCH(QString, ingredient);
    QFETCH(QString, quantity);
    QFETCH(QString, unit);
    QFETCH(QString, costPerUnit);
    QFETCH(QString, lotUnit);
    QFETCH(double, storedQuantity);
    QFETCH(QString, storedUnit);
    QFETCH(double, storedCostPerUnit);
    QFETCH(QString, refused);
    InventoryImportRequest request = importRequest();
    Ingredient oil = identityRow(QStringLiteral("fish_oil"), QStringLiteral("Fish Oil"), QStringLiteral("liquid"));
    oil.unit = QStringLiteral("ml");
    Ingredient semolina = identityRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), QStringLiteral("dry"));
    semolina.unit = QStringLiteral("g");
    request.catalog << oil << semolina;
    // Semolina was appended last, so its index is the catalog's size less one. The lot state and
    // the lot below must both carry this index.
    const int semolinaIndex = int(request.catalog.size()) - 1;
    // The lots the store holds for Semolina, as the inventory's import asks for them.
    InventoryLotStore lots;
    // An empty lotUnit means that the store stays empty and the catalog's unit decides.
    if (!lotUnit.isEmpty()) {
        InventoryItemLotState state;
        state.ingredientIndex = semolinaIndex;
        state.inventoryItemId = inventoryItemIdFor(semolinaIndex);
        state.mode = LotTrackingMode::LotTracked;
        lots.itemStates.append(state);
        InventoryLot lot;
        lot.lotId = QStringLiteral("ilot.1");
        lot.canonicalIngredientIndex = semolinaIndex;
        lot.unit = lotUnit;
        lot.initialQuantity = lot.remainingQuantity = 5000.0;
        lots.lots.append(lot);
    }
    request.lotUnits = InventoryImport::lotUnitsOf(lots);
    const int index = int(std::find_if(request.catalog.cbegin(), request.catalog.cend(),
                                       [&](const Ingredient &row) { return row.name == ingredient; })
                          - request.catalog.cbegin());
    // A name that is not found leaves the index at the catalog's size, so a misspelt ingredient in
    // a data row fails here and not later as an index out of range.
    QVERIFY(index < request.catalog.size());
    // The same row as a table under its header (row 2) and as an index line (line 1): one rule for both.
    const QList<QPair<QString, int>> files{
        {QStringLiteral("Ingredient,Quantity,Unit,Cost per Unit\n%1,%2,%3,%4\n")
             .arg(ingredient, quantity, unit, costPerUnit),
         2},
        {QStringLiteral("%1,%2,%3,%4,0,\n").arg(index).arg(quantity, unit, costPerUnit.isEmpty() ? "0" : costPerUnit),
         1}};
    // An index line gets the cost “0” where the table leaves the cell empty, since its fields are
    // found by position. The row number differs as well: the table's header takes row 1.
    for (const auto &[csv, row] : files) {
        InventoryImportData data;
        const OperationStatus read = InventoryImport::parseCsv(csv.toUtf8(), request, &data);
        // The read succeeds even if its one row is refused for its unit. This differs from a file
        // of broken index lines, which fails as a whole in indexCsv.
        QVERIFY2(read.ok, qPrintable(read.message));
        if (!refused.isEmpty()) {
            const QString listed = QStringLiteral("row %1: %2").arg(row).arg(refused);
            QCOMPARE(data.refusedUnits, QStringList{listed});
            QVERIFY(data.items.isEmpty());
            // The ingredient is known although its row gave no item, so its index is kept here and
            // the row is not simply forgotten.
            QCOMPARE(data.heldBack, QList<int>{index});
            const QString report = InventoryImport::unmatchedReport(data);
            QVERIFY2(report.contains(QStringLiteral("1 row(s) give a unit their item is not kept in"))
                         && report.contains(listed),
                     qPrintable(report));
            continue;
        }
        QVERIFY2(data.refusedUnits.isEmpty(), qPrintable(data.refusedUnits.join(QLatin1Char('\n'))));
        QCOMPARE(data.items.size(), 1);
        QVN_COMPARE_NEAR(data.items.at(0).quantity, storedQuantity, 1e-9);
        QCOMPARE(data.items.at(0).unit, storedUnit);
        // The costs are fractions of a cent per g, so the tolerance is far tighter than the one
        // for quantities.
        QVN_COMPARE_NEAR(data.items.at(0).costPerUnit, storedCostPerUnit, 1e-15);
    }
}

// Changes the quantity, minimum, supplier, website and note of one item and the note alone of
// another. The preview must name the changed fields with old and new values, write “(none)” for an
// empty one and leave out what is the same, here the cost.
void TestInventoryImport::previewNamesEveryChangedField()
{
    InventoryTransactionContext context;
    context.items = {item(0, 1200, 0.004, 100, QStringLiteral("Old Shop")), item(1, 50, 0.01, 0)};
    context.items[0].notes = QStringLiteral("fresh");
    InventoryImportData data;
    data.fromWorkbook = true;
    InventoryItem krill = item(0, 900, 0.004, 200, QStringLiteral("New Shop"));
    krill.supplierWebsite = QStringLiteral("https://shop.example/krill");
    // The line break in the note must appear as a space in the preview, so that one change stays
    // on one line.
    krill.notes = QStringLiteral("frozen,\nsecond bag");
    InventoryItem fish = item(1, 50, 0.01, 0);
    fish.notes = QStringLiteral("keep dry");
    data.items = {krill, fish};
    data.websiteIsReference = {false, false};
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.updated, 2);
    const QString text = InventoryImport::planQuestion(plan, data).text;
    // With the quantity, and without it: each field by name, old → new.
    QVERIFY2(text.contains(QStringLiteral("Krill Meal: 1,200 g → 900 g; minimum 100 g → 200 g; supplier “Old Shop” → "
                                          "“New Shop”; website (none) → “https://shop.example/krill”; note “fresh” → "
                                          "“frozen, second bag”")),
             qPrintable(text));
    // Neither a quantity nor a cost is shown for Fish-Meal_LT, since both are as held.
    QVERIFY2(text.contains(QStringLiteral("Fish-Meal_LT: note (none) → “keep dry”")), qPrintable(text));
}

// The file says 999 g for an item whose lots hold the quantity at 40 g, and its cost is the same.
// It is counted in keptByLots and not as unchanged, because the file did ask for something the
// import will not do, and the preview says so with both amounts.
void TestInventoryImport::lotCountedQuantityIsSaidKept()
{
    const InventoryTransactionContext context = krillCountedByLots();
    InventoryImportData data;
    data.fromWorkbook = true;
    data.items = {item(0, 999, 0.01, 0), item(1, 5, 0.01, 0)};
    data.websiteIsReference = {false, false};
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.unchanged, 1);
    QCOMPARE(plan.keptByLots, 1);
    const QString text = InventoryImport::planQuestion(plan, data).text;
    QVERIFY2(text.contains(QStringLiteral("Krill Meal: 999 g in the file, 40 g kept: the item is counted by its lots")),
             qPrintable(text));
}

// Exports the stock as CSV text, parses it and applies it to the same stock in both modes. Each
// held item is listed with its own values, so even a replace has nothing to remove or change.
void TestInventoryImport::mergeThatChangesNothingWritesNoLedgerEntry()
{
    // The user's stock, exported and read back as it is.
    QList<InventoryItem> held{item(0, 1200, 0.004, 100, QStringLiteral("Shop")), item(1, 50, 0.01, 0)};
    InventoryImportData data;
    const QByteArray exported = InventorySpreadsheets::csvText(exportOf(held)).toUtf8();
    QVERIFY(InventoryImport::parseCsv(exported, importRequest(), &data).ok);
    InventoryTransactionContext context;
    context.items = held;
    for (const InventoryImportMode mode : {InventoryImportMode::Merge, InventoryImportMode::Replace}) {
        const InventoryImport::Outcome outcome = InventoryImport::apply(context, data, catalog(), &plainName, mode);
        // Nothing to do is a success without a commit: ok is true, committed() is false, and the
        // ledger stays empty, so repeated imports of an export do not fill the history with
        // entries that say nothing.
        QVERIFY(outcome.result.ok);
        QVERIFY(!outcome.result.committed());
        QVERIFY(outcome.result.context.ledger.isEmpty());
        QVERIFY2(outcome.result.message.contains(QStringLiteral("nothing was changed")),
                 qPrintable(outcome.result.message));
    }
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.unchanged, 2);
    QCOMPARE(plan.updated, 0);
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestInventoryImport)
#include "TestInventoryImport.moc"
