#include "core/CsvText.h"
#include "core/XlsxReader.h"
#include "production/ProductionLogExport.h"

#include <QTemporaryDir>
#include <QtTest>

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
    r.producedAtUtc = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    return r;
}

} // namespace

class TestProductionLogExport : public QObject
{
    Q_OBJECT
private slots:
    void csvFields_data();
    void csvFields();
    void workbookCells();
};

void TestProductionLogExport::csvFields_data()
{
    QTest::addColumn<ProductionRecord>("input");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    QTest::addRow("version 0") << record("B1", 0, 2.0, "Krill") << 4 << "0";
    QTest::addRow("12.5 kg, three decimals") << record("B1", 1, 12.5, "Krill") << 5 << "12.500";
    QTest::addRow("formula-like name stays text") << record("B1", 1, 2.0, "=1+1") << 3 << "'=1+1";
    QTest::addRow("quote doubled") << record("B1", 1, 2.0, "Krill \"XL\"") << 3 << "Krill \"XL\"";
    QTest::addRow("UTC timestamp") << record("B1", 1, 2.0, "Krill") << 0 << "2025-03-01T10:00:00Z";
}

void TestProductionLogExport::csvFields()
{
    QFETCH(ProductionRecord, input);
    QFETCH(int, field);
    QFETCH(QString, expected);
    const QString csv = QString::fromUtf8(productionLogCsv({input}, {}));
    QVERIFY(csv.endsWith(QLatin1Char('\n')));
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList header = splitCsvLine(lines.at(0));
    const QStringList fields = splitCsvLine(lines.at(1));
    QCOMPARE(header.size(), 25);
    QCOMPARE(fields.size(), header.size());
    QCOMPARE(header.first(), QStringLiteral("producedAtUtc"));
    QCOMPARE(fields.at(field), expected);
    if (input.recipeName.contains(QLatin1Char('"')))
        QVERIFY(lines.at(1).contains(QStringLiteral("\"Krill \"\"XL\"\"\"")));
}

void TestProductionLogExport::workbookCells()
{
    const QList<ProductionRecord> records{record("B3", 0, 12.5, "=1+1"), record("B2", 2, 2.0, "Krill"),
                                          record("B1", 1, 2.0, "Squid")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    QVERIFY(writeProductionLogWorkbook(path, records, {}).ok);
    XlsxReader reader;
    QVERIFY(reader.open(path).ok);
    QCOMPARE(reader.sheetNames(), QStringList{"Production Log"});
    const XlsxSheet &sheet = reader.sheet(0);
    QCOMPARE(sheet.lastRow - sheet.firstRow + 1, 4);
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top, left + 1).text, QStringLiteral("Lot"));
    QCOMPARE(sheet.cell(top + 1, left + 2).text, QStringLiteral("B3"));
    QCOMPARE(sheet.cell(top + 1, left + 3).kind, XlsxCell::Kind::Text);
    QCOMPARE(sheet.cell(top + 1, left + 3).text, QStringLiteral("=1+1"));
    QCOMPARE(sheet.cell(top + 1, left + 4).kind, XlsxCell::Kind::Empty);
    QCOMPARE(sheet.cell(top + 2, left + 4).text, QStringLiteral("v2"));
    QCOMPARE(sheet.cell(top + 1, left + 5).kind, XlsxCell::Kind::Number);
    QCOMPARE(sheet.cell(top + 1, left + 5).number, 12.5);
    QCOMPARE(reader.cellStyle(0, top + 1, left + 5).numberFormat, QStringLiteral("#,##0.00"));
    QCOMPARE(sheet.lastColumn - sheet.firstColumn + 1, 25);
}

QTEST_GUILESS_MAIN(TestProductionLogExport)
#include "TestProductionLogExport.moc"
