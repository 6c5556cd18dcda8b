// A bait maker imports a stock list into a stocked inventory: the import says
// what it will do and merges unless told otherwise; a replace keeps a copy.

#include "app/ui/MainWindow.h"
#include "ui/inventory/InventoryTab.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "support/ui/JourneyInventory.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace JourneyInventoryImport {

bool importFile(JourneyWindow &journey, const QString &path)
{
    // The user opens the inventory's tab first.
    InventoryTab *tab = JourneyInventory::openInventoryTab(journey);
    if (!tab)
        return false;
    InventoryTab::FileHooks hooks;
    hooks.chooseImportFile = [path](QWidget *) { return path; };
    tab->setFileHooks(hooks);
    QAbstractButton *import = JourneyWindow::button(tab, QStringLiteral("Import"));
    if (!import)
        return false;
    import->click();
    return true;
}

} // namespace JourneyInventoryImport

class TestJourneyInventoryImport : public QObject
{
    Q_OBJECT
private slots:
    void mergeByDefaultReplaceKeepsACopy();
};

void TestJourneyInventoryImport::mergeByDefaultReplaceKeepsACopy()
{
    using namespace JourneyInventoryImport;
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

QTEST_MAIN(TestJourneyInventoryImport)
#include "TestJourneyInventoryImport.moc"
