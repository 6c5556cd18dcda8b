#include "inventory/InventoryImport.h"
#include "support/InventorySheetFixtures.h"
#include "support/PythonTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace InventorySheetFixtures;

namespace {

/** One item as a CSV row should give it: the catalog row, the amounts per base unit and the supplier. */
struct Expected
{
    int index = -1;
    double quantity = 0.0;
    double costPerUnit = 0.0;
    double minimum = 0.0;
    QString supplier;
};

} // namespace

Q_DECLARE_METATYPE(QList<Expected>)

/**
 * CSV files as other programs write them, each made here by Python's csv
 * module the way that program lays it out (its separator, its number forms,
 * its title rows, its encoding), read through the import.
 */
class TestInventoryCsvImport : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void otherProgramsFiles_data();
    void otherProgramsFiles();
    void textThatIsNeitherEncodingIsRefused();
    void sizeLimitIsSixteenMebibytes();

private:
    /** Runs `script` (Python, the path as sys.argv[1]) and returns the file it wrote. */
    QString written(const QString &script);

    QTemporaryDir m_dir;
    int m_written = 0;
};

QString TestInventoryCsvImport::written(const QString &script)
{
    const QString python = TestPython::plain();
    if (python.isEmpty())
        return QString();
    const QString path = m_dir.filePath(QStringLiteral("fixture-%1.csv").arg(++m_written));
    QString error;
    if (!TestPython::run(python, QStringLiteral("import csv, sys\n") + script, {path}, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return path;
}

void TestInventoryCsvImport::otherProgramsFiles_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<Expected>>("expected");

    // A German spreadsheet's ";" file with whole thousands: the cost column's decimal commas make the dot a
    // thousands dot (this was 1.5 g and 3 g).
    QTest::addRow("; German thousands without decimals")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                          "    w = csv.writer(f, delimiter=';')\n"
                          "    w.writerow(['Zutat', 'Menge', 'Einheit', 'Kosten', 'Min'])\n"
                          "    w.writerow(['Krill Meal', '1.500', 'g', '4,50', '100'])\n"
                          "    w.writerow(['Fish-Meal_LT', '3.000', 'g', '3,20', '250'])\n")
        << QList<Expected>{{0, 1500.0, 0.0045, 100.0, {}}, {1, 3000.0, 0.0032, 250.0, {}}};
    // LibreOffice with only the separator set to ";": English numbers, a comma before the point (this was 3 g
    // and a minimum of 1).
    QTest::addRow("; English numbers")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                          "    w = csv.writer(f, delimiter=';')\n"
                          "    w.writerow(['Ingredient', 'Quantity', 'Unit', 'Cost', 'Min Stock'])\n"
                          "    w.writerow(['Krill Meal', '3,000.0', 'g', '4.50', '1,000'])\n"
                          "    w.writerow(['Fish-Meal_LT', '250.0', 'g', '3.25', '500'])\n")
        << QList<Expected>{{0, 3000.0, 0.0045, 1000.0, {}}, {1, 250.0, 0.00325, 500.0, {}}};
    // LibreOffice's CSV of the program's own report: its title rows above the header, numbers as shown,
    // the summary below (this was refused: "No inventory rows were found").
    QTest::addRow("LibreOffice CSV of the report")
        << QStringLiteral(
               "with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
               "    w = csv.writer(f)\n"
               "    blank = [''] * 10\n"
               "    w.writerow(['Inventory Report'] + [''] * 9)\n"
               "    w.writerow(['Generated: 2027-01-02 09:00'] + [''] * 9)\n"
               "    w.writerow(blank)\n"
               "    w.writerow(blank)\n"
               "    w.writerow(['Ingredient', 'Qty', 'Unit', 'Cost (\u20ac/kg)', 'Value (\u20ac)', 'Min', 'Supplier',\n"
               "                'Supplier Website', 'Notes', 'Catalog ID (for re-import)'])\n"
               "    w.writerow(['Krill Meal', '1,250.0', 'g', '4.50', '5.63', '1,000.0', 'Baits & Co', '', '',\n"
               "                'krill_meal'])\n"
               "    w.writerow(['Fish-Meal_LT', '80.0', 'g', '12.00', '0.96', '0.0', '', '', '', 'fishmeal_lt'])\n"
               "    w.writerow(blank)\n"
               "    w.writerow(['Summary'] + [''] * 9)\n"
               "    w.writerow(['Items', '2'] + [''] * 8)\n"
               "    w.writerow(['Total value (\u20ac)', '6.59'] + [''] * 8)\n")
        << QList<Expected>{{0, 1250.0, 0.0045, 1000.0, QStringLiteral("Baits & Co")}, {1, 80.0, 0.012, 0.0, {}}};
    // Excel's "sep=;" first line names the separator; the report's header follows its title rows.
    QTest::addRow("sep=; line, German report")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='utf-8-sig') as f:\n"
                          "    f.write('sep=;\\r\\n')\n"
                          "    w = csv.writer(f, delimiter=';')\n"
                          "    w.writerow(['Inventory Report', '', ''])\n"
                          "    w.writerow(['Ingredient', 'Qty', 'Cost (\u20ac/kg)', 'Min'])\n"
                          "    w.writerow(['Krill Meal', '1.250,0', '4,50', '100,0'])\n")
        << QList<Expected>{{0, 1250.0, 0.0045, 100.0, {}}};
    // Excel's "CSV (Comma delimited)": Windows-1252, not UTF-8 (this was "M\ufffdller, S\ufffdhne & Co").
    QTest::addRow("Excel CSV (Comma delimited) in Windows-1252")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='cp1252') as f:\n"
                          "    w = csv.writer(f)\n"
                          "    w.writerow(['Ingredient', 'Quantity', 'Unit', 'Cost per Unit', 'Min Stock', 'Supplier'])\n"
                          "    w.writerow(['Krill Meal', '500', 'g', '0.004', '100', 'M\u00fcller, S\u00f6hne & Co'])\n"
                          "    w.writerow(['Fish-Meal_LT', '20', 'g', '0.01', '0', '\u20ac-Shop \u201eNord\u201c'])\n")
        << QList<Expected>{{0, 500.0, 0.004, 100.0, QStringLiteral("M\u00fcller, S\u00f6hne & Co")},
                           {1, 20.0, 0.01, 0.0, QStringLiteral("\u20ac-Shop \u201eNord\u201c")}};
    // Two headers name the cost: the leftmost column is read, whichever alias it is.
    QTest::addRow("Cost left of Price per kg")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                          "    w = csv.writer(f)\n"
                          "    w.writerow(['Ingredient', 'Quantity', 'Cost', 'Price per kg'])\n"
                          "    w.writerow(['Krill Meal', '500', '4.50', '9.00'])\n")
        << QList<Expected>{{0, 500.0, 0.0045, 0.0, {}}};
    QTest::addRow("Price per kg left of Cost")
        << QStringLiteral("with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                          "    w = csv.writer(f)\n"
                          "    w.writerow(['Ingredient', 'Quantity', 'Price per kg', 'Cost'])\n"
                          "    w.writerow(['Krill Meal', '500', '9.00', '4.50'])\n")
        << QList<Expected>{{0, 500.0, 0.009, 0.0, {}}};
}

void TestInventoryCsvImport::otherProgramsFiles()
{
    QFETCH(QString, script);
    QFETCH(QList<Expected>, expected);
    if (TestPython::plain().isEmpty())
        QSKIP("python3 is not installed here");
    const QString path = written(script);
    QVERIFY(!path.isEmpty());
    InventoryImportData data;
    const OperationStatus read = InventoryImport::readCsv(path, importRequest(), &data);
    QVERIFY2(read.ok, qPrintable(read.message));
    QVERIFY2(data.refusedAmounts.isEmpty() && data.skippedLines.isEmpty() && data.unknownNames.isEmpty(),
             qPrintable(InventoryImport::unmatchedReport(data)));
    QCOMPARE(data.items.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const InventoryItem &got = data.items.at(i);
        const Expected &want = expected.at(i);
        QCOMPARE(got.ingredientIndex, want.index);
        QVERIFY2(qAbs(got.quantity - want.quantity) < 1e-9,
                 qPrintable(QStringLiteral("quantity %1, expected %2").arg(got.quantity).arg(want.quantity)));
        QVERIFY2(qAbs(got.costPerUnit - want.costPerUnit) < 1e-12,
                 qPrintable(QStringLiteral("cost %1, expected %2").arg(got.costPerUnit).arg(want.costPerUnit)));
        QVERIFY2(qAbs(got.minStock - want.minimum) < 1e-9,
                 qPrintable(QStringLiteral("minimum %1, expected %2").arg(got.minStock).arg(want.minimum)));
        QCOMPARE(got.supplier, want.supplier);
        QVERIFY(!got.supplier.contains(QChar(0xFFFD)));
    }
}

void TestInventoryCsvImport::textThatIsNeitherEncodingIsRefused()
{
    // Not UTF-8, and 0x81 is one of the five bytes Windows-1252 has no character for.
    InventoryImportData data;
    const OperationStatus read =
        InventoryImport::parseCsv("Ingredient,Quantity,Supplier\nKrill Meal,5,M\xfc\x81ller\n", importRequest(), &data);
    QVERIFY(!read.ok);
    QCOMPARE(read.code, QStringLiteral("csv_not_text"));
    QVERIFY2(read.message.contains(QStringLiteral("0x81")) && read.message.contains(QStringLiteral("UTF-8")),
             qPrintable(read.message));
    QVERIFY(data.items.isEmpty());
}

void TestInventoryCsvImport::sizeLimitIsSixteenMebibytes()
{
    // Written out, not taken from the import's constant: the limit itself is what is pinned.
    const qint64 sixteenMebibytes = 16 * 1024 * 1024;
    const QByteArray table = "Ingredient,Quantity\nKrill Meal,500\n";
    for (const qint64 size : {sixteenMebibytes, sixteenMebibytes + 1}) {
        const QString path = m_dir.filePath(QStringLiteral("sized-%1.csv").arg(size));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Blank lines fill the file up to its size: they are no rows.
        QVERIFY(file.write(table + QByteArray(size - table.size(), '\n')) == size);
        file.close();
        InventoryImportData data;
        const OperationStatus read = InventoryImport::readCsv(path, importRequest(), &data);
        if (size == sixteenMebibytes) {
            QVERIFY2(read.ok, qPrintable(read.message));
            QCOMPARE(data.items.size(), 1);
            QCOMPARE(data.items.at(0).quantity, 500.0);
        } else {
            QVERIFY(!read.ok);
            QCOMPARE(read.code, QStringLiteral("csv_too_large"));
            QVERIFY2(read.message.contains(QStringLiteral("16 MiB")), qPrintable(read.message));
        }
        QVERIFY(QFile::remove(path));
    }
}

QTEST_GUILESS_MAIN(TestInventoryCsvImport)
#include "TestInventoryCsvImport.moc"
