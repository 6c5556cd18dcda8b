// A bait maker imports the stock list a German spreadsheet saved as CSV: ";"
// between fields, whole thousands with a dot, a decimal comma in the costs and
// the supplier's umlauts in Windows-1252; or saved as Excel's "Unicode Text",
// UTF-16 with tabs between the fields, and renamed to .csv. The stock takes the
// numbers and the names as written, the ledger records the change once, and a
// second start reads them back.

#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/PythonTools.h"
#include "support/ui/JourneyInventory.h"
#include "support/ui/JourneyWindow.h"
#include "ui/inventory/InventoryTab.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

namespace {

const InventoryItem *stockItem(const AppSession &session, int index)
{
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientIndex == index)
            return &item;
    }
    return nullptr;
}


} // namespace

class TestJourneyForeignCsv : public QObject
{
    Q_OBJECT
private slots:
    void germanSpreadsheetCsvIsReadAsWritten_data();
    void germanSpreadsheetCsvIsReadAsWritten();
};

void TestJourneyForeignCsv::germanSpreadsheetCsvIsReadAsWritten_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addRow("CSV (Trennzeichen-getrennt): Windows-1252, semicolons") << "cp1252" << ";";
    QTest::addRow("Unicode-Text: UTF-16 with its byte-order mark, tabs") << "utf-16" << "\t";
}

void TestJourneyForeignCsv::germanSpreadsheetCsvIsReadAsWritten()
{
    QFETCH(QString, encoding);
    QFETCH(QString, delimiter);
    const QString python = TestPython::plain();
    if (python.isEmpty())
        QSKIP("python3 is not installed here");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    // The first start stocks the showcase ingredients; the first of them is not counted by lots.
    const QList<InventoryItem> stocked = session->inventoryItems();
    QVERIFY(!stocked.isEmpty());
    const InventoryItem before = stocked.first();
    QVERIFY(before.quantity != 1500.0);
    const QString name = session->catalog().at(before.ingredientIndex).name;

    // What Excel writes of a German sheet, as Python's csv module writes it.
    const QString path = journey.documentsPath() + QStringLiteral("/Bestand.csv");
    const QString script = QStringLiteral(
        "import csv, sys\n"
        "with open(sys.argv[1], 'w', newline='', encoding=sys.argv[3]) as f:\n"
        "    w = csv.writer(f, delimiter=sys.argv[4])\n"
        "    w.writerow(['Zutat', 'Menge', 'Einheit', 'Kosten', 'Min', 'Lieferant'])\n"
        "    w.writerow([sys.argv[2], '1.500', 'g', '4,50', '2.000', 'M\u00fcller, S\u00f6hne & Co'])\n");
    QString error;
    QVERIFY2(TestPython::run(python, script, {path, name, encoding, delimiter}, &error), qPrintable(error));

    const qsizetype ledgerBefore = session->inventoryLedger().size();
    journey.answer(QStringLiteral("Merge"));
    QVERIFY(JourneyInventory::importFile(journey, path));
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    // The preview names the one change with the quantity as written (this was 1.5 g).
    const QString preview = journey.boxTexts().value(0);
    const QRegularExpression fifteenHundred(QStringLiteral("(^|[^0-9.,])1,?500([^0-9]|$)"));
    QVERIFY2(preview.contains(QStringLiteral("Updated items: 1")) && preview.contains(fifteenHundred),
             qPrintable(preview));

    const auto checkStock = [&](const AppSession &read) {
        const InventoryItem *item = stockItem(read, before.ingredientIndex);
        QVERIFY(item);
        QCOMPARE(item->quantity, 1500.0);
        QCOMPARE(item->minStock, 2000.0);
        QVERIFY2(qAbs(item->costPerUnit - 0.0045) < 1e-12, qPrintable(QString::number(item->costPerUnit, 'g', 17)));
        QCOMPARE(item->supplier, QStringLiteral("M\u00fcller, S\u00f6hne & Co"));
    };
    checkStock(*session);
    const QString shown = JourneyInventory::quantityShown(journey.window()->inventoryTab()->table(), name);
    QVERIFY2(shown.contains(fifteenHundred), qPrintable(shown));
    QCOMPARE(session->inventoryLedger().size(), ledgerBefore + 1);
    QCOMPARE(session->inventoryLedger().last().lines.size(), 1);
    QCOMPARE(session->inventoryLedger().last().lines.first().quantityDelta, 1500.0 - before.quantity);

    // What a second start reads back.
    QVERIFY(journey.restart());
    checkStock(*journey.session());
}

QTEST_MAIN(TestJourneyForeignCsv)
#include "TestJourneyForeignCsv.moc"
