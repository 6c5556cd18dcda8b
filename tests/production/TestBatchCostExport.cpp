#include "core/CsvText.h"
#include "core/XlsxReader.h"
#include "production/BatchCostExport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    request.history = {batch("B1", "Krill", "first"), batch("B2", "=1+1", "says \"hi\""), batch("B3", "Squid", "")};
    request.locale = locale;
    return request;
}

} // namespace

class TestBatchCostExport : public QObject
{
    Q_OBJECT
private slots:
    void csvLines_data();
    void csvLines();
    void workbook();
};

void TestBatchCostExport::csvLines_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("weightField");
    QTest::addRow("point") << "en_US" << "2.50";
    QTest::addRow("decimal comma") << "de_DE" << "\"2,50\"";
}

void TestBatchCostExport::csvLines()
{
    QFETCH(QString, locale);
    QFETCH(QString, weightField);
    const QString csv = QString::fromUtf8(batchHistoryCsv(threeBatches(QLocale(locale))));
    QVERIFY(csv.endsWith(QLatin1Char('\n')));
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith("Batch ID,Date,Recipe,Lot,Note,Batch Weight (kg),Cost per kg,Total Cost,Operator,"));
    QCOMPARE(splitCsvLine(lines.at(0)).size(), 26);
    QVERIFY(lines.at(1).startsWith("B3,"));
    QVERIFY(lines.at(3).startsWith("B1,"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(splitCsvLine(lines.at(i)).size(), 26);
    const QStringList second = splitCsvLine(lines.at(2));
    QCOMPARE(second.at(2), QStringLiteral("'=1+1 (v2)"));
    QCOMPARE(second.at(4), QStringLiteral("says \"hi\""));
    QVERIFY(lines.at(2).contains(QStringLiteral(",\"says \"\"hi\"\"\",")));
    QVERIFY(lines.at(1).contains(QStringLiteral(",\"\",")));
    QVERIFY(lines.at(1).contains(QLatin1Char(',') + weightField + QLatin1Char(',')));
    // No cost per finished kg stored: 0, whatever the total.
    QCOMPARE(splitCsvLine(lines.at(1)).at(6), locale == QLatin1String("de_DE") ? "0,00" : "0.00");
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
    QCOMPARE(sheet.lastColumn - sheet.firstColumn + 1, 27);
    const int top = sheet.firstRow;
    const int left = sheet.firstColumn;
    QCOMPARE(sheet.cell(top, left + 7).text, QStringLiteral("€/kg"));
    QCOMPARE(sheet.cell(top + 1, left).text, QStringLiteral("B3"));
    QCOMPARE(sheet.cell(top + 2, left + 2).kind, XlsxCell::Kind::Text);
    QCOMPARE(sheet.cell(top + 2, left + 2).text, QStringLiteral("=1+1 (v2)"));
    // No wet mix stored: the batch size stands under "Wet (kg)".
    QCOMPARE(sheet.cell(top + 1, left + 5).number, 2.5);
    QCOMPARE(sheet.cell(top + 1, left + 7).number, 0.0);
    QCOMPARE(reader.cellStyle(0, top + 1, left + 8).numberFormat, QStringLiteral("#,##0.00"));
    // Masses show two decimals, never 7.952848101; the cell keeps the full value.
    QCOMPARE(reader.cellStyle(0, top + 1, left + 5).numberFormat, QStringLiteral("#,##0.00"));
    QCOMPARE(reader.cellStyle(0, top + 1, left + 6).numberFormat, QStringLiteral("#,##0.00"));
}

QTEST_GUILESS_MAIN(TestBatchCostExport)
#include "TestBatchCostExport.moc"
