// A bait maker exports the stock as CSV, corrects one quantity in the file with
// a text editor and imports it again: the preview names that one change and
// nothing else, the merge shows it in the table, the ledger records it once,
// and a second start reads it back.

#include "app/ui/MainWindow.h"
#include "core/CsvText.h"
#include "session/AppSession.h"
#include "support/ui/JourneyInventory.h"
#include "support/ui/JourneyWindow.h"
#include "ui/inventory/InventoryTab.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestJourneyInventoryRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void editedExportComesBackWithOneChange();
};

void TestJourneyInventoryRoundTrip::editedExportComesBackWithOneChange()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    AppSession *session = journey.session();
    // The first start stocks the showcase ingredients.
    const QList<InventoryItem> stocked = session->inventoryItems();
    QVERIFY(stocked.size() >= 3);
    InventoryTab *tab = JourneyInventory::openInventoryTab(journey);
    QVERIFY(tab);

    const QString path = journey.documentsPath() + QStringLiteral("/stock.csv");
    InventoryTab::FileHooks hooks;
    hooks.chooseExportPath = [path](QWidget *, const QString &, const QString &, const QString &) { return path; };
    hooks.chooseImportFile = [path](QWidget *) { return path; };
    tab->setFileHooks(hooks);

    QAction *csv = JourneyWindow::menuAction(tab->findChild<QPushButton *>(QStringLiteral("inventoryExportButton")),
                                                QStringLiteral("CSV (.csv)"));
    QVERIFY(csv);
    journey.answer(QStringLiteral("OK"));
    csv->trigger();
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.boxTexts().value(0).contains(QStringLiteral("Export completed successfully")),
             qPrintable(journey.boxTexts().value(0)));

    // The user changes the first item's quantity in a text editor and saves.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    QVERIFY(lines.size() > stocked.size());
    const QString name = splitCsvLine(lines.at(1)).value(0);
    QVERIFY(!name.isEmpty());
    const QString edited = lines.at(1);
    lines[1].replace(QRegularExpression(QStringLiteral("^(\"(?:[^\"]|\"\")*\"),[^,]*,")),
                     QStringLiteral("\\1,4321.5,"));
    QVERIFY(lines.at(1) != edited);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.close();

    const int index = stocked.first().ingredientIndex;
    const double before = stocked.first().quantity;
    QVERIFY(before != 4321.5);
    const qsizetype ledgerBefore = session->inventoryLedger().size();
    journey.answer(QStringLiteral("Merge"));
    QAbstractButton *import = JourneyWindow::button(tab, QStringLiteral("Import"));
    QVERIFY(import);
    import->click();
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));

    // The preview: one updated item, the rest unchanged and not listed, and that quantities are set.
    const QString preview = journey.boxTexts().value(1);
    QVERIFY2(preview.contains(QStringLiteral("New items: 0")) && preview.contains(QStringLiteral("Updated items: 1"))
                 && preview.contains(QStringLiteral("Unchanged items: %1").arg(stocked.size() - 1))
                 && preview.contains(QStringLiteral("not added to the stock")),
             qPrintable(preview));
    QCOMPARE(preview.count(QStringLiteral("→")), 1);
    QVERIFY2(preview.contains(name + QStringLiteral(": ")), qPrintable(preview));
    // Nothing was left out, so no box after the merge.
    QCOMPARE(journey.boxTexts().size(), 2);

    QCOMPARE(JourneyInventory::stockQuantity(*session, index), 4321.5);
    QCOMPARE(session->inventoryItems().size(), stocked.size());
    for (int i = 1; i < stocked.size(); ++i)
        QCOMPARE(JourneyInventory::stockQuantity(*session, stocked.at(i).ingredientIndex), stocked.at(i).quantity);
    // The table shows the new quantity as the preview wrote it.
    const QString shown = JourneyInventory::quantityShown(tab->table(), name);
    QVERIFY2(shown.startsWith(QStringLiteral("4321.5")), qPrintable(shown));
    QVERIFY2(preview.contains(QStringLiteral("→ %1 g").arg(shown)), qPrintable(preview));
    QCOMPARE(session->inventoryLedger().size(), ledgerBefore + 1);
    const InventoryTransaction &entry = session->inventoryLedger().last();
    QCOMPARE(entry.transactionType, InventoryTransactionType::Import);
    QCOMPARE(entry.lines.size(), 1);
    QCOMPARE(entry.lines.first().ingredientIndex, index);
    QCOMPARE(entry.lines.first().quantityDelta, 4321.5 - before);

    // What a second start reads back.
    QVERIFY(journey.restart());
    QCOMPARE(JourneyInventory::stockQuantity(*journey.session(), index), 4321.5);
}

QTEST_MAIN(TestJourneyInventoryRoundTrip)
#include "TestJourneyInventoryRoundTrip.moc"
