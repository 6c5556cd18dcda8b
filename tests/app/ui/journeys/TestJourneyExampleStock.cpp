#include "app/ui/MainWindow.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryTableDisplay.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/production/BatchesTab.h"
#include "session/AppSession.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace ExampleStockJourney {

/** The checked items of the welcome checklist the next time the window opens the dialog. */
QStringList tickedChecklist(JourneyWindow &journey)
{
    QStringList ticked;
    bool seen = false;
    journey.handleNextDialog([&ticked, &seen](QWidget *dialog) {
        if (QWidget *list = dialog->findChild<QWidget *>(QStringLiteral("welcomeChecklist"))) {
            seen = true;
            for (QCheckBox *box : list->findChildren<QCheckBox *>()) {
                if (box->isChecked())
                    ticked << box->text();
            }
        }
        if (QAbstractButton *close = JourneyWindow::button(dialog, QStringLiteral("Close")))
            close->click();
        else
            dialog->close();
    });
    journey.window()->showWelcomeDialog();
    if (!seen)
        ticked << QStringLiteral("(no checklist seen)");
    return ticked;
}

} // namespace ExampleStockJourney

using namespace ExampleStockJourney;

class TestJourneyExampleStock : public QObject
{
    Q_OBJECT
private slots:
    void firstStartStockIsMarkedAndCountsForNothing();
};

void TestJourneyExampleStock::firstStartStockIsMarkedAndCountsForNothing()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    AppSession *session = journey.session();

    // Nothing was done yet: the showcase recipes and the example stock tick nothing.
    QCOMPARE(tickedChecklist(journey), QStringList());

    // The example stock says what it is, in the table and above it.
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = window->inventoryTab();
    const QList<InventoryItem> &items = session->inventoryItems();
    QVERIFY(!items.isEmpty());
    QVERIFY(std::all_of(items.cbegin(), items.cend(), [](const InventoryItem &item) { return item.isExample; }));
    QTableWidgetItem *first = inventory->table()->item(0, int(InventoryColumn::Ingredient));
    QVERIFY2(first->text().endsWith(QLatin1String("(example)")), qPrintable(first->text()));
    QVERIFY(first->toolTip().contains(QLatin1String("Example stock")));
    auto *banner = inventory->findChild<QWidget *>(QStringLiteral("exampleStockBanner"));
    QVERIFY(banner && banner->isVisible());

    // A batch on it says so, under the plan and again in the commit's confirmation.
    journey.openTab(MainWindow::BatchesTab);
    BatchesTab *batches = window->batchesTab();
    auto *recipeCombo = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    const int showcaseRow = recipeCombo->findText(QStringLiteral("Elite Balanced Fishmeal"), Qt::MatchContains);
    QVERIFY(showcaseRow >= 0);
    recipeCombo->setCurrentIndex(showcaseRow);
    batches->refreshBatchTable();
    QVERIFY2(batches->planNoticeText().contains(QLatin1String("example stock")), qPrintable(batches->planNoticeText()));
    const qsizetype answered = journey.boxTexts().size();
    journey.answer(QStringLiteral("Cancel"));
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.boxTexts().size() > answered; }));
    QVERIFY2(journey.boxTexts().last().contains(QLatin1String("example stock")), qPrintable(journey.boxTexts().last()));
    QVERIFY(session->batchHistory().isEmpty());

    // A quantity of the user's own makes a row theirs; that row counts, the rest still does not.
    journey.openTab(MainWindow::InventoryTab);
    QTableWidgetItem *quantity = inventory->table()->item(0, int(InventoryColumn::Quantity));
    quantity->setData(Qt::EditRole, 1500.0);
    QVERIFY(JourneyWindow::waitFor([session] { return !session->inventoryItems().first().isExample; }));
    QCOMPARE(tickedChecklist(journey), QStringList{QStringLiteral("Added stock to My Inventory")});

    // The mark survives a restart.
    journey.restart();
    session = journey.session();
    QVERIFY(!session->inventoryItems().first().isExample);
    QVERIFY(session->inventoryItems().last().isExample);
}

QTEST_MAIN(TestJourneyExampleStock)
#include "TestJourneyExampleStock.moc"
