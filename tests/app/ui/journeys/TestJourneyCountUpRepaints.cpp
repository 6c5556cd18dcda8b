#include "app/ui/MainWindow.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryTableDisplay.h"
#include "session/AppSession.h"
#include "ui/inventory/InventoryTab.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/PaintCounter.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <numeric>

/**
 * The inventory's totals count up to their new values after each change, a text a step
 * for about a third of a second. Each new text asks the page for a new layout; the tab
 * widget around the inventory must not answer that by repainting the whole page, the
 * stock table included, for every step.
 */
class TestJourneyCountUpRepaints : public QObject
{
    Q_OBJECT
private slots:
    void inventoryTableIsNotRepaintedByTheCount_data();
    void inventoryTableIsNotRepaintedByTheCount();
};

void TestJourneyCountUpRepaints::inventoryTableIsNotRepaintedByTheCount_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addRow("first opening, the totals count from zero") << false;
    QTest::addRow("a quantity typed, the value counts to the new total") << true;
}

void TestJourneyCountUpRepaints::inventoryTableIsNotRepaintedByTheCount()
{
    QFETCH(bool, edit);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    // A handful of the user's own stock, priced, so the total value has cents to count through.
    QList<InventoryItem> items;
    for (int i = 0; i < 5; ++i) {
        InventoryItem item;
        item.ingredientIndex = i;
        item.ingredientId = journey.session()->catalog().at(i).id;
        item.unit = QStringLiteral("g");
        item.quantity = 2500.0 + 137.0 * i;
        item.costPerUnit = 0.0123 + 0.001 * i;
        items.append(item);
    }
    journey.session()->setInventoryItems(items);

    InventoryTab *inventory = window->inventoryTab();
    QTableWidget *table = inventory->table();
    auto *valueLabel = inventory->findChild<QLabel *>(QStringLiteral("inventoryTotalValue"));
    QVERIFY(valueLabel);
    PaintCounter tablePaints;
    PaintCounter valuePaints;
    if (edit) {
        journey.openTab(MainWindow::InventoryTab);
        // Past the first opening's own count.
        QVERIFY(!JourneyWindow::steadyText([valueLabel] { return valueLabel->text(); }, 500).isEmpty());
        table->viewport()->installEventFilter(&tablePaints);
        valueLabel->installEventFilter(&valuePaints);
        QVERIFY(JourneyWindow::typeIntoCell(table, 0, int(InventoryColumn::Quantity), QStringLiteral("9000")));
    } else {
        table->viewport()->installEventFilter(&tablePaints);
        valueLabel->installEventFilter(&valuePaints);
        journey.openTab(MainWindow::InventoryTab);
    }
    const QString settled = JourneyWindow::steadyText([valueLabel] { return valueLabel->text(); }, 500);
    const double total = std::accumulate(journey.session()->inventoryItems().cbegin(),
                                         journey.session()->inventoryItems().cend(), 0.0,
                                         [](double sum, const InventoryItem &item) {
                                             return sum + item.quantity * item.costPerUnit;
                                         });
    QCOMPARE(settled, formatInventoryMoney(total, journey.session()->settings().currency,
                                          journey.session()->settings().precision));
    table->viewport()->removeEventFilter(&tablePaints);
    valueLabel->removeEventFilter(&valuePaints);
    // The count ran its steps: the value was drawn again and again on its way.
    QVERIFY2(valuePaints.paints >= 8, qPrintable(QString::number(valuePaints.paints)));
    // The table is drawn when it shows or its row changes, not once a step of the count.
    QVERIFY2(tablePaints.paints <= 4, qPrintable(QString::number(tablePaints.paints)));
}

QTEST_MAIN(TestJourneyCountUpRepaints)
#include "TestJourneyCountUpRepaints.moc"
