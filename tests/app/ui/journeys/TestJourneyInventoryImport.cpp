// A bait maker imports a stock list into a stocked inventory: the import says
// what it will do and merges unless told otherwise; a replace keeps a copy. A
// sheet another program wrote (openpyxl's formulas, a row in kg, a totals row)
// is taken as its maker meant it, and a file that changes nothing writes nothing.
// A row in pounds is stored in grams; a row whose unit does not fit its
// ingredient, and an amount Excel turned into a date, are refused by name.

#include "app/ui/MainWindow.h"
#include "ui/inventory/InventoryTab.h"
#include "inventory/InventoryTableDisplay.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "support/PythonTools.h"
#include "support/ui/JourneyInventory.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace JourneyInventoryImport {

// openpyxl writes each formula with an empty stored value; names and amounts come as arguments.
const char *const kOpenpyxlSheet = R"(import sys, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.title = 'Stock'
sheet.append(['Ingredient', 'Quantity', 'Unit', 'Cost (\u20ac/kg)'])
sheet.append([sys.argv[2], 1.5, 'kg', 4.5])
sheet.append([sys.argv[3], '=200+200', 'g', '=4+0.5'])
sheet.append(['Total', '=SUM(B2:B3)', None, None])
book.save(sys.argv[1])
)";

// A list kept in pounds, with a quantity Excel turned into a date ("1.5" typed
// in a German sheet is 1 May) and a liquid weighed in grams.
const char *const kOpenpyxlPoundsAndDates = R"(import sys, datetime, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.append(['Ingredient', 'Quantity', 'Unit', 'Cost per Unit'])
sheet.append([sys.argv[2], 2, 'lb', 2.0])
sheet.append([sys.argv[3], datetime.date(2027, 5, 1), 'g', 4.5])
sheet.append([sys.argv[4], 450, 'g', 0.01])
book.save(sys.argv[1])
)";

const char *const kCsvOneRow = R"(import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as out:
    csv.writer(out).writerows([['Ingredient', 'Quantity'], [sys.argv[2], sys.argv[3]]])
)";

/**
 * Imports `path` through the tab as a user who takes the preview's Merge and
 * closes the report after it; the boxes' texts stay in `journey.boxTexts()`.
 * Empty when every box came and was answered, else what went wrong.
 */
QString mergeAndCloseReport(JourneyWindow &journey, const QString &path)
{
    journey.answer(QStringLiteral("Merge"));
    journey.answer(QStringLiteral("OK"));
    if (!JourneyInventory::importFile(journey, path))
        return QStringLiteral("the inventory tab has no Import button");
    if (!JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }))
        return QStringLiteral("the preview or the report was not shown");
    return journey.unanswered().join(QLatin1Char('\n'));
}

} // namespace JourneyInventoryImport

class TestJourneyInventoryImport : public QObject
{
    Q_OBJECT
private slots:
    void mergeByDefaultReplaceKeepsACopy();
    void sheetFromAnotherProgramIsTakenAsWritten();
    void rowInPoundsIsStoredInGramsAndMisfitsAreRefused();
    void quantityCountedByLotsIsSaidKept();
};

void TestJourneyInventoryImport::mergeByDefaultReplaceKeepsACopy()
{
    using JourneyInventory::importFile;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    // The first start stocks the showcase ingredients.
    const QList<InventoryItem> stocked = session->inventoryItems();
    QVERIFY(stocked.size() >= 3);
    const int first = stocked.first().ingredientIndex;
    int unstocked = 0;
    while (JourneyInventory::stockQuantity(*session, unstocked) >= 0.0)
        ++unstocked;

    const QString list = journey.documentsPath() + QStringLiteral("/stock.csv");
    {
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("%1,4321,g,0,0,\n%2,250,g,0,0,\n").arg(first).arg(unstocked).toUtf8());
    }

    // Return takes the default: merge.
    journey.answer(QStringLiteral("Merge"));
    QVERIFY(importFile(journey, list));
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.boxTexts().value(0).contains(QStringLiteral("New items: 1"))
                 && journey.boxTexts().value(0).contains(QStringLiteral("Updated items: 1")),
             qPrintable(journey.boxTexts().value(0)));
    QCOMPARE(session->inventoryItems().size(), stocked.size() + 1);
    QCOMPARE(JourneyInventory::stockQuantity(*session, first), 4321.0);
    QCOMPARE(JourneyInventory::stockQuantity(*session, unstocked), 250.0);

    // What a second start reads back.
    QVERIFY(journey.restart());
    session = journey.session();
    QCOMPARE(session->inventoryItems().size(), stocked.size() + 1);
    QCOMPARE(JourneyInventory::stockQuantity(*session, first), 4321.0);

    // A replace removes what the file does not list, after keeping a copy it names.
    journey.answer(QStringLiteral("Replace"));
    journey.answer(QStringLiteral("OK"));
    QVERIFY(importFile(journey, list));
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY(journey.unanswered().isEmpty());
    QCOMPARE(session->inventoryItems().size(), 2);
    const QStringList copies =
        QDir(AppDataPaths::managedBackupsDir()).entryList({QStringLiteral("QVN_inventory_before_import_*.xlsx")});
    QCOMPARE(copies.size(), 1);
    QVERIFY2(journey.boxTexts().last().contains(copies.first()), qPrintable(journey.boxTexts().last()));
}

void TestJourneyInventoryImport::sheetFromAnotherProgramIsTakenAsWritten()
{
    using namespace JourneyInventoryImport;
    const QString python = TestPython::withOpenpyxl();
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed here");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    const QList<InventoryItem> stocked = session->inventoryItems();
    QVERIFY(stocked.size() >= 2);
    const InventoryItem weighed = stocked.at(0);
    const InventoryItem counted = stocked.at(1);
    QVERIFY(weighed.unit == QLatin1String("g") && counted.unit == QLatin1String("g"));
    QVERIFY(weighed.quantity != 1500.0);
    const QString weighedName = session->catalog().at(weighed.ingredientIndex).name;
    const QString countedName = session->catalog().at(counted.ingredientIndex).name;

    const QString sheet = journey.documentsPath() + QStringLiteral("/stock.xlsx");
    QString error;
    QVERIFY2(TestPython::run(python, QString::fromUtf8(kOpenpyxlSheet), {sheet, weighedName, countedName}, &error),
             qPrintable(error));

    const qsizetype ledgerBefore = session->inventoryLedger().size();
    const QString unanswered = mergeAndCloseReport(journey, sheet);
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));

    // The preview: 1.5 kg is 1,500 g at 4.50 per kg; the formula row is refused and named; the totals row is skipped.
    const QString preview = journey.boxTexts().value(0);
    QVERIFY2(preview.contains(QStringLiteral("%1: %2 g → %3 g; cost ")
                                  .arg(weighedName, formatTrimmedNumber(weighed.quantity, 3, 0),
                                       formatTrimmedNumber(1500.0, 3, 0)))
                 && preview.contains(QStringLiteral("→ 4.50 per kg")),
             qPrintable(preview));
    QVERIFY2(preview.contains(QStringLiteral("row 3: %1 (quantity: formula “=200+200” without a stored value)")
                                  .arg(countedName)),
             qPrintable(preview));
    QVERIFY2(preview.contains(QStringLiteral("row 4: Total")) && !preview.contains(QStringLiteral("unknown name")),
             qPrintable(preview));

    // The stock and the ledger: the weighed item in grams at its price per kg, the other left alone.
    const auto checkStock = [&](const AppSession &now) {
        const InventoryItem *got = JourneyStock::itemOf(now, weighed.ingredientIndex);
        QVERIFY(got);
        QCOMPARE(got->quantity, 1500.0);
        QCOMPARE(got->unit, QStringLiteral("g"));
        QVERIFY2(qAbs(got->quantity * got->costPerUnit - 6.75) < 1e-9,
                 qPrintable(QString::number(got->quantity * got->costPerUnit)));
        const InventoryItem *kept = JourneyStock::itemOf(now, counted.ingredientIndex);
        QVERIFY(kept);
        QCOMPARE(kept->quantity, counted.quantity);
        QCOMPARE(kept->costPerUnit, counted.costPerUnit);
        QCOMPARE(now.inventoryLedger().size(), ledgerBefore + 1);
        const InventoryTransaction &entry = now.inventoryLedger().last();
        QCOMPARE(entry.lines.size(), 1);
        QCOMPARE(entry.lines.first().ingredientIndex, weighed.ingredientIndex);
        QCOMPARE(entry.lines.first().unit, QStringLiteral("g"));
        QCOMPARE(entry.lines.first().quantityDelta, 1500.0 - weighed.quantity);
    };
    checkStock(*session);
    QVERIFY(journey.restart());
    session = journey.session();
    checkStock(*session);

    // The stock exported and imported again as it is: the merge changes nothing and writes nothing.
    InventoryTab *tab = JourneyInventory::openInventoryTab(journey);
    QVERIFY(tab);
    const QString list = journey.documentsPath() + QStringLiteral("/again.csv");
    InventoryTab::FileHooks hooks;
    hooks.chooseExportPath = [list](QWidget *, const QString &, const QString &, const QString &) { return list; };
    hooks.chooseImportFile = [list](QWidget *) { return list; };
    tab->setFileHooks(hooks);
    QAction *csv = JourneyWindow::menuAction(tab->findChild<QPushButton *>(QStringLiteral("inventoryExportButton")),
                                             QStringLiteral("CSV (.csv)"));
    QVERIFY(csv);
    const int boxes = int(journey.boxTexts().size());
    journey.answer(QStringLiteral("OK"));
    csv->trigger();
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    const QByteArray stockFile = [&] {
        QFile file(journey.dataFile(QStringLiteral("inventory_autosave.csv")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    journey.answer(QStringLiteral("Merge"));
    journey.answer(QStringLiteral("OK"));
    QAbstractButton *import = JourneyWindow::button(tab, QStringLiteral("Import"));
    QVERIFY(import);
    import->click();
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    QVERIFY2(journey.boxTexts().value(boxes + 1).contains(QStringLiteral("Updated items: 0")),
             qPrintable(journey.boxTexts().value(boxes + 1)));
    QVERIFY2(journey.boxTexts().value(boxes + 2).contains(QStringLiteral("nothing was changed")),
             qPrintable(journey.boxTexts().value(boxes + 2)));
    QCOMPARE(session->inventoryLedger().size(), ledgerBefore + 1);
    session->flushPending();
    QFile file(journey.dataFile(QStringLiteral("inventory_autosave.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stockFile);
}

void TestJourneyInventoryImport::rowInPoundsIsStoredInGramsAndMisfitsAreRefused()
{
    using namespace JourneyInventoryImport;
    const QString python = TestPython::withOpenpyxl();
    if (python.isEmpty())
        QSKIP("python3 with openpyxl is not installed here");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    // Two weighed items and one poured (the showcases stock liquids in ml).
    InventoryItem weighed, dated, poured;
    for (const InventoryItem &item : session->inventoryItems()) {
        const QString unit = session->catalog().at(item.ingredientIndex).unit;
        if (unit == QLatin1String("ml") && poured.ingredientIndex < 0)
            poured = item;
        else if (unit == QLatin1String("g") && weighed.ingredientIndex < 0)
            weighed = item;
        else if (unit == QLatin1String("g") && dated.ingredientIndex < 0)
            dated = item;
    }
    QVERIFY(weighed.ingredientIndex >= 0 && dated.ingredientIndex >= 0 && poured.ingredientIndex >= 0);
    QCOMPARE(poured.unit, QStringLiteral("ml"));
    const auto nameOf = [&](const InventoryItem &item) { return session->catalog().at(item.ingredientIndex).name; };

    const QString sheet = journey.documentsPath() + QStringLiteral("/pounds.xlsx");
    QString error;
    QVERIFY2(TestPython::run(python, QString::fromUtf8(kOpenpyxlPoundsAndDates),
                             {sheet, nameOf(weighed), nameOf(dated), nameOf(poured)}, &error),
             qPrintable(error));
    const qsizetype ledgerBefore = session->inventoryLedger().size();
    const QString unanswered = mergeAndCloseReport(journey, sheet);
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));

    // 2 lb are 907.18474 g (1 lb = 453.59237 g), at 2.00 a pound: 4.41 per kg.
    const QString preview = journey.boxTexts().value(0);
    QVERIFY2(preview.contains(QStringLiteral("%1: %2 g → 907.185 g; cost ")
                                  .arg(nameOf(weighed), formatTrimmedNumber(weighed.quantity, 3, 0)))
                 && preview.contains(QStringLiteral("→ 4.41 per kg")),
             qPrintable(preview));
    // The date as the interface language writes it, so the user finds the cell Excel shows.
    QVERIFY2(preview.contains(QStringLiteral("row 3: %1 (quantity: the cell is formatted as a date or time and shows "
                                             "%2, stored as 46508)")
                                  .arg(nameOf(dated), QLocale().toString(QDate(2027, 5, 1), QLocale::ShortFormat))),
             qPrintable(preview));
    QVERIFY2(preview.contains(QStringLiteral("row 4: %1 (unit “g” does not fit: its stock is kept in ml)")
                                  .arg(nameOf(poured))),
             qPrintable(preview));

    // The stock, the table and the ledger say the same: grams, and nothing of the refused rows.
    const auto checkStock = [&](const AppSession &now) {
        const InventoryItem *got = JourneyStock::itemOf(now, weighed.ingredientIndex);
        QVERIFY(got);
        QCOMPARE(got->unit, QStringLiteral("g"));
        QVERIFY2(qAbs(got->quantity - 907.18474) < 1e-9, qPrintable(QString::number(got->quantity, 'g', 17)));
        QVERIFY2(qAbs(got->quantity * got->costPerUnit - 4.0) < 1e-9,
                 qPrintable(QString::number(got->quantity * got->costPerUnit, 'g', 17)));
        for (const InventoryItem &left : {dated, poured}) {
            const InventoryItem *kept = JourneyStock::itemOf(now, left.ingredientIndex);
            QVERIFY(kept);
            QCOMPARE(kept->quantity, left.quantity);
            QCOMPARE(kept->unit, left.unit);
            QCOMPARE(kept->costPerUnit, left.costPerUnit);
        }
        QCOMPARE(now.inventoryLedger().size(), ledgerBefore + 1);
        const InventoryTransaction &entry = now.inventoryLedger().last();
        QCOMPARE(entry.lines.size(), 1);
        QCOMPARE(entry.lines.first().ingredientIndex, weighed.ingredientIndex);
        QCOMPARE(entry.lines.first().unit, QStringLiteral("g"));
        QVERIFY(qAbs(entry.lines.first().quantityDelta - (907.18474 - weighed.quantity)) < 1e-9);
    };
    checkStock(*session);
    const QString shown = JourneyInventory::quantityShown(journey.window()->inventoryTab()->table(), nameOf(weighed));
    QVERIFY2(shown.contains(QStringLiteral("907")), qPrintable(shown));
    QVERIFY(journey.restart());
    checkStock(*journey.session());
}

void TestJourneyInventoryImport::quantityCountedByLotsIsSaidKept()
{
    using namespace JourneyInventoryImport;
    const QString python = TestPython::plain();
    if (python.isEmpty())
        QSKIP("python3 is not installed here");
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    QVERIFY(!session->inventoryItems().isEmpty());
    const int index = session->inventoryItems().first().ingredientIndex;

    // The user receives a lot of it in its Manage Lots dialog: from then on the lots count its stock.
    InventoryTab *tab = JourneyInventory::openInventoryTab(journey);
    QVERIFY(tab);
    tab->table()->setCurrentCell(JourneyStock::rowOf(*session, index), 0);
    bool received = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        if (auto *lots = qobject_cast<InventoryLotManagerDialog *>(dialog))
            received = lots->createLotFrom(
                JourneyStock::receivedLot(lots, 800, 0.01, QStringLiteral("L-1"), QStringLiteral("Mill"), 90));
        dialog->close();
    });
    QTest::mouseClick(tab->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return received; }));
    const double counted = JourneyInventory::stockQuantity(*session, index);
    QVERIFY(counted > 0.0);
    const qsizetype ledgerBefore = session->inventoryLedger().size();
    const int boxes = int(journey.boxTexts().size());

    // A list with another quantity for it: the preview says the lots keep theirs.
    const QString list = journey.documentsPath() + QStringLiteral("/count.csv");
    const QString name = session->catalog().at(index).name;
    QString error;
    QVERIFY2(TestPython::run(python, QString::fromUtf8(kCsvOneRow), {list, name, QString::number(counted + 123.0)},
                             &error),
             qPrintable(error));
    const QString unanswered = mergeAndCloseReport(journey, list);
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered));
    const QString preview = journey.boxTexts().value(boxes);
    QVERIFY2(preview.contains(QStringLiteral("%1: %2 g in the file, %3 g kept: the item is counted by its lots")
                                  .arg(name, formatTrimmedNumber(counted + 123.0, 3, 0),
                                       formatTrimmedNumber(counted, 3, 0))),
             qPrintable(preview));
    QVERIFY2(!preview.contains(QStringLiteral("Unchanged items")), qPrintable(preview));
    // The merge keeps the stock and writes no ledger entry for a change that did not happen.
    QVERIFY2(journey.boxTexts().value(boxes + 1).contains(QStringLiteral("nothing was changed")),
             qPrintable(journey.boxTexts().value(boxes + 1)));
    QCOMPARE(JourneyInventory::stockQuantity(*session, index), counted);
    QCOMPARE(session->inventoryLedger().size(), ledgerBefore);
}

QTEST_MAIN(TestJourneyInventoryImport)
#include "TestJourneyInventoryImport.moc"
