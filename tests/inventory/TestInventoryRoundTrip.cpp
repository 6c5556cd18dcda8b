// Every inventory export comes back in equal: as the program wrote it, and as
// another program saved it again (Python's csv module, a comma-decimal
// spreadsheet's ";" CSV, openpyxl). The items carry what breaks a careless
// reader: commas, quotes and line breaks in texts, a formula-like supplier, a
// millilitre unit and amounts with more decimals than the export's minimum.

#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryImport.h"
#include "inventory/InventorySpreadsheets.h"
#include "support/InventorySheetFixtures.h"
#include "support/PythonTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace InventorySheetFixtures;

namespace {

QList<InventoryItem> awkwardStock()
{
    InventoryItem krill = item(0, 12.345, 0.00235, 3, QStringLiteral("Shop, \"North\""));
    krill.supplierWebsite = QStringLiteral("https://shop.example/krill?a=1,2");
    krill.notes = QStringLiteral("bought at fair, 2 bags\nsecond line");
    // The CSV export puts an apostrophe before a text that starts like a formula, so the import
    // has to take it off again for this supplier to compare equal.
    InventoryItem fish = item(1, 1000, 0.0125, 0, QStringLiteral("=HYPERLINK(\"a\")"));
    fish.notes = QStringLiteral("-dry, \"best\"");
    InventoryItem mix = item(4, 7, 0, 0.5);
    mix.unit = QStringLiteral("ml");
    return {krill, fish, mix};
}

// Cast to int for the test table, which then needs no metatype for it.
enum class Format { Csv, Workbook };

// Python re-saves: the file as read by the module, written back in its own way.
const char *const kCsvResave = R"(import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
with open(sys.argv[2], 'w', newline='', encoding='utf-8-sig') as out:
    csv.writer(out).writerows(rows)
)";
// Only a field that is a decimal number from end to end gets a comma, so web addresses and notes
// keep their dots. The quantity 12.345 becomes 12,345, which the import must read as twelve and a
// fraction, not as twelve thousand.
const char *const kCsvCommaDecimal = R"(import csv, re, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
def local(field):
    return field.replace('.', ',') if re.fullmatch(r'-?\d+\.\d+', field) else field
with open(sys.argv[2], 'w', newline='', encoding='utf-8') as out:
    csv.writer(out, delimiter=';').writerows([[local(f) for f in row] for row in rows])
)";
const char *const kWorkbookResave = R"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
book.save(sys.argv[2])
)";

} // namespace

class TestInventoryRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void exportComesBackEqual_data();
    void exportComesBackEqual();

private:
    // Shared by all rows of the table; the row's tag in each file name keeps their files apart.
    // The folder is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestInventoryRoundTrip::exportComesBackEqual_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("resave");
    QTest::addColumn<bool>("needsOpenpyxl");
    // An empty script means that the exported file itself is imported.
    QTest::addRow("CSV as exported") << int(Format::Csv) << QString() << false;
    // This script adds a byte order mark (utf-8-sig), ends records with CR LF and quotes only the
    // fields that need it, so the import cannot count on the exporter's own form.
    QTest::addRow("CSV re-saved by Python's csv module") << int(Format::Csv) << QString::fromUtf8(kCsvResave) << false;
    QTest::addRow("CSV saved with semicolons and decimal commas")
        << int(Format::Csv) << QString::fromUtf8(kCsvCommaDecimal) << false;
    QTest::addRow("workbook as exported") << int(Format::Workbook) << QString() << false;
    QTest::addRow("workbook re-saved by openpyxl") << int(Format::Workbook) << QString::fromUtf8(kWorkbookResave)
                                                   << true;
}

// Writes the stock, lets a script save it again if the row has one, imports the result and
// compares it item by item with what went in.
void TestInventoryRoundTrip::exportComesBackEqual()
{
    QFETCH(int, format);
    QFETCH(QString, resave);
    QFETCH(bool, needsOpenpyxl);
    QVERIFY(m_dir.isValid());
    const QList<InventoryItem> items = awkwardStock();
    const QString suffix = format == int(Format::Csv) ? QStringLiteral("csv") : QStringLiteral("xlsx");
    const QString exported = m_dir.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), suffix));
    // My Mix is poured: its row in ml fits it.
    InventoryExportRequest stock = exportOf(items);
    stock.catalog = catalogWithLiquidMix();
    if (format == int(Format::Csv)) {
        // The file is closed at the end of this block, which flushes it before Python or the
        // import opens it.
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(InventorySpreadsheets::csvText(stock).toUtf8());
    } else {
        QVERIFY(InventorySpreadsheets::writeReport(exported, stock).ok);
    }
    QString imported = exported;
    if (!resave.isEmpty()) {
        const QString python = needsOpenpyxl ? TestPython::withOpenpyxl() : TestPython::plain();
        // Without a suitable Python only the current row is skipped; the rows that need no script
        // still run.
        if (python.isEmpty())
            QSKIP("python3 (with openpyxl for workbooks) is not installed here");
        imported = m_dir.filePath(QStringLiteral("resaved-%1.%2").arg(QTest::currentDataTag(), suffix));
        QString error;
        // The order matters: the scripts read from their first argument and write to their second.
        QVERIFY2(TestPython::run(python, resave, {exported, imported}, &error), qPrintable(error));
    }

    InventoryImportData data;
    OperationStatus read;
    if (format == int(Format::Csv)) {
        read = InventoryImport::readCsv(imported, requestWithLiquidMix(), &data);
    } else {
        XlsxReader reader;
        QVERIFY(reader.open(imported).ok);
        read = InventoryImport::readWorkbook(reader, requestWithLiquidMix(), &data);
    }
    QVERIFY2(read.ok, qPrintable(read.message));
    // Checked before the items, so that a row or column the import could not place is named in the
    // failure instead of showing up as a wrong count.
    QVERIFY2(InventoryImport::unmatchedReport(data).isEmpty(), qPrintable(InventoryImport::unmatchedReport(data)));
    QVERIFY2(data.unreadColumns.isEmpty(), qPrintable(data.unreadColumns.join(QLatin1Char(','))));
    QCOMPARE(data.items.size(), items.size());
    // Compared by position, so the import must also keep the order of the rows.
    for (int i = 0; i < items.size(); ++i) {
        const InventoryItem &got = data.items.at(i);
        const InventoryItem &want = items.at(i);
        QCOMPARE(got.ingredientIndex, want.ingredientIndex);
        QCOMPARE(got.quantity, want.quantity);
        QCOMPARE(got.unit, want.unit);
        // The workbook holds the cost per 1000 units, so the value is scaled on its way out and
        // back and may differ in its last digits.
        QVERIFY2(qAbs(got.costPerUnit - want.costPerUnit) < 1e-12,
                 qPrintable(QStringLiteral("%1 vs %2").arg(got.costPerUnit).arg(want.costPerUnit)));
        QCOMPARE(got.minStock, want.minStock);
        QCOMPARE(got.supplier, want.supplier);
        QCOMPARE(got.supplierWebsite, want.supplierWebsite);
        QCOMPARE(got.notes, want.notes);
    }

    // Imported over the stock it came from, nothing changes.
    InventoryTransactionContext context;
    context.items = items;
    const InventoryImport::Plan plan = InventoryImport::plan(context, data, catalog(), &plainName);
    QCOMPARE(plan.added, 0);
    QCOMPARE(plan.updated, 0);
    // All three items must be recognised as the same; a tiny difference left by the scaling of the
    // cost may not count as an update.
    QCOMPARE(plan.unchanged, items.size());
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestInventoryRoundTrip)
#include "TestInventoryRoundTrip.moc"
