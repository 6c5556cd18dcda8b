// Every workbook the program writes is read by other spreadsheet software:
// openpyxl must see the same cells our reader sees (texts as texts, never as
// formulas; numbers as numbers), and LibreOffice must convert it. Each check
// skips where its tool is not installed.

#include "compare/RecipeCompareExports.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventorySpreadsheets.h"
#include "production/BatchCostExport.h"
#include "production/ProductionLogExport.h"
#include "production/ProductionSheetWorkbook.h"
#include "support/FixturePaths.h"
#include "support/PythonTools.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Begins with an equals sign, so a writer that passed it on untyped would yield a live formula.
// Each writer below puts it in exactly one field, which the count in openpyxlSeesOurCells relies
// on.
const QString kHostile = QStringLiteral("=HYPERLINK(\"http://example.invalid\",\"click\")");

using Writer = std::function<OperationStatus(const QString &path)>;

// Fills one report with awkward texts: a formula, a note that starts with a plus sign and contains
// a line break, and a supplier that starts with an at sign.
OperationStatus writeInventory(const QString &path)
{
    Ingredient krill;
    krill.id = QStringLiteral("krill_meal");
    krill.name = QStringLiteral("Krill Meal");
    InventoryExportRequest request;
    request.catalog = {krill};
    InventoryItem item;
    item.ingredientIndex = 0;
    item.quantity = 2.5;
    item.unit = QStringLiteral("g");
    item.costPerUnit = 0.004;
    item.minStock = 3;
    item.supplier = kHostile;
    item.notes = QStringLiteral("+49 line\nsecond");
    // The copy points at index 7 in a catalog of one, so the report must also cope with stock
    // whose ingredient is unknown. Its supplier is replaced, or the hostile text would occur
    // twice.
    InventoryItem unknown = item;
    unknown.ingredientIndex = 7;
    unknown.supplier = QStringLiteral("@shop");
    request.items = {item, unknown};
    request.currencyCode = QStringLiteral("GBP");
    request.generatedAt = QDateTime(QDate(2026, 2, 3), QTime(4, 5));
    return InventorySpreadsheets::writeReport(path, request);
}

// Besides the hostile name, an ingredient starts with a minus sign and the notes hold a short
// formula, and both must arrive as text.
OperationStatus writeProductionSheet(const QString &path)
{
    ProductionSheetWorkbookData data;
    data.versionName = kHostile;
    data.generatedAt = QStringLiteral("2026-02-03 04:05");
    data.batchKg = 2.5;
    data.scaleFactor = 2.5;
    data.rows = {{QStringLiteral("-Semolina"), 400.0, 0.002}, {QStringLiteral("Krill"), 100.0, 0.01}};
    data.totalCostPerKg = 1.8;
    data.currencyCode = QStringLiteral("EUR");
    data.notes = QStringLiteral("=1+1");
    return ProductionSheetWorkbook::write(path, data);
}

OperationStatus writeComparison(const QString &path)
{
    RecipeCompareExportData data;
    data.recipeAName = QStringLiteral("@A");
    data.recipeBName = QStringLiteral("B");
    CompareIngredientRow row;
    row.name = kHostile;
    row.amountA = 100;
    row.amountB = 120;
    // The figures agree with each other: 120 - 100 = 20, which is 20 percent of 100.
    row.delta = 20;
    row.deltaPercent = 20;
    row.presentInA = true;
    row.presentInB = true;
    data.rows = {row};
    data.hideIdentical = false;
    data.generatedAt = QDateTime(QDate(2026, 2, 3), QTime(4, 5));
    return RecipeCompareExports::writeWorkbook(path, data);
}

OperationStatus writeProductionLog(const QString &path)
{
    ProductionRecord record;
    record.batchId = QStringLiteral("B1");
    record.recipeName = kHostile;
    record.operatorName = QStringLiteral("@ann");
    record.recipeVersion = 2;
    record.batchKg = 12.5;
    // The time is given as UTC here, while the reports above leave theirs in local time.
    record.producedAtUtc = QDateTime(QDate(2026, 2, 3), QTime(4, 5), Qt::UTC);
    return writeProductionLogWorkbook(path, {record}, {});
}

OperationStatus writeBatchHistory(const QString &path)
{
    BatchRecord batch;
    batch.batchId = QStringLiteral("B1");
    batch.recipeName = QStringLiteral("-dry");
    batch.lotNote = kHostile;
    batch.batchKg = 2.5;
    batch.finishedKg = 2.0;
    // 6.0 per finished kilogram times 2.0 kg gives the total of 12.0. The batch weight of 2.5 kg
    // plays no part in it.
    batch.costPerKgFinished = 6.0;
    batch.totalCost = 12.0;
    BatchCostExportRequest request;
    request.history = {batch};
    return writeBatchHistoryWorkbook(path, request);
}

} // namespace

// Lets the function type be used as a test data column. The macro specializes a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)

class TestWorkbookInterop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openpyxlSeesOurCells_data();
    void openpyxlSeesOurCells();
    void libreOfficeConverts_data();
    void libreOfficeConverts();

private:
    void addWorkbooks();
    // Holds the workbooks of the openpyxl test and is deleted with its content when the test
    // object goes.
    QTemporaryDir m_dir;
};

// Qt Test runs this slot first and does not run the others if it fails, so a missing folder is
// reported once.
void TestWorkbookInterop::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Shared by both data slots, so a new workbook added here gets both checks. File names must stay
// distinct because the openpyxl test writes into one common folder.
void TestWorkbookInterop::addWorkbooks()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Writer>("writer");
    QTest::addRow("inventory report") << QStringLiteral("inventory.xlsx") << Writer(&writeInventory);
    QTest::addRow("production sheet") << QStringLiteral("production.xlsx") << Writer(&writeProductionSheet);
    QTest::addRow("comparison") << QStringLiteral("comparison.xlsx") << Writer(&writeComparison);
    QTest::addRow("production log") << QStringLiteral("production_log.xlsx") << Writer(&writeProductionLog);
    QTest::addRow("batch history") << QStringLiteral("batch_history.xlsx") << Writer(&writeBatchHistory);
}

void TestWorkbookInterop::openpyxlSeesOurCells_data()
{
    addWorkbooks();
}

void TestWorkbookInterop::openpyxlSeesOurCells()
{
    QFETCH(QString, fileName);
    QFETCH(Writer, writer);
    // Looked up before anything is written, so a machine without the tool skips the row early.
    const QString python = TestPython::withOpenpyxl();
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed here");
    const QString path = m_dir.filePath(fileName);
    const OperationStatus written = writer(path);
    QVERIFY2(written.ok, qPrintable(written.message));

    XlsxReader reader;
    // Our own reader opens the same file, and its cells are what the script's output is compared
    // with.
    QVERIFY(reader.open(path).ok);
    QProcess process;
    process.start(python, {TestPaths::sourceFile(QStringLiteral("tests/data/interop/xlsx_cells.py")), path});
    // Waits up to two minutes. A script that could not be started also ends here as a failure.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray sheets = document.object().value(QStringLiteral("sheets")).toArray();
    // Equal counts come first, since the loop below uses the same index for both sides.
    QCOMPARE(sheets.size(), reader.sheetCount());
    int hostileCells = 0;
    for (int s = 0; s < sheets.size(); ++s) {
        const QJsonObject theirs = sheets.at(s).toObject();
        const XlsxSheet &ours = reader.sheet(s);
        QCOMPARE(theirs.value(QStringLiteral("name")).toString(), ours.name);
        const QJsonObject cells = theirs.value(QStringLiteral("cells")).toObject();
        // Equal cell counts, together with looking up each of their cells in ours, leave no room
        // for a cell that one side has and the other lacks.
        QCOMPARE(cells.size(), ours.cells.size());
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            int row = 0, column = 0;
            // Keys are cell references such as B3, turned into the row and column under which our
            // sheet stores the cell.
            QVERIFY(XlsxReader::parseReference(it.key(), &row, &column));
            const XlsxCell cell = ours.cell(row, column);
            // The script reports a formula as a JSON object, so plain numbers and strings pass and
            // an object fails with its cell name.
            QVERIFY2(!it.value().isObject(), qPrintable(it.key() + QStringLiteral(" came back as a formula")));
            if (it.value().isDouble()) {
                QCOMPARE(cell.kind, XlsxCell::Kind::Number);
                // The numbers went through JSON text on the way here, so a tiny difference is
                // allowed instead of exact equality.
                QVERIFY2(std::abs(cell.number - it.value().toDouble()) < 1e-9, qPrintable(it.key()));
            } else {
                QCOMPARE(cell.kind, XlsxCell::Kind::Text);
                QCOMPARE(it.value().toString(), cell.text);
                if (cell.text == kHostile)
                    ++hostileCells;
            }
        }
    }
    // Without this count the test would still pass if the writer had dropped or altered the
    // hostile text, since both readers would then agree on the wrong content.
    QCOMPARE(hostileCells, 1);
}

void TestWorkbookInterop::libreOfficeConverts_data()
{
    addWorkbooks();
}

void TestWorkbookInterop::libreOfficeConverts()
{
    QFETCH(QString, fileName);
    QFETCH(Writer, writer);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed here");
    // A fresh folder for each row, so a csv found afterwards cannot stem from an earlier
    // conversion.
    QTemporaryDir out;
    const QString path = out.filePath(fileName);
    QVERIFY(writer(path).ok);
    QProcess process;
    process.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                            QStringLiteral("--outdir"), out.path(), path});
    // Allows three minutes, longer than for the script, as a whole office program has to start.
    QVERIFY(process.waitForFinished(180000));
    // The converter keeps the base name: production_log.xlsx becomes production_log.csv.
    QFile csv(out.filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".csv")));
    // Opening the result is what proves that a conversion took place, since a rejected workbook
    // leaves no csv.
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // An evaluated formula would show its caption, "click", in the csv. Finding the function name
    // therefore means that the cell stayed text.
    const QString text = QString::fromUtf8(csv.readAll());
    // The hostile text is shown as written, not evaluated into a link.
    QVERIFY2(text.contains(QStringLiteral("HYPERLINK")), qPrintable(text.left(400)));
}

QTEST_GUILESS_MAIN(TestWorkbookInterop)
#include "TestWorkbookInterop.moc"
