#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "ui/inventory/InventoryTab.h"
#include "support/InventoryBuilders.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace JourneyStock;

/*
 * Fishmeal held partly in a lot: 7,000 g, of which 2,000 g came in a lot at
 * 11.00 €/kg and the 5,000 g bought before lots were kept stay at the item's
 * 12.00 €/kg. A batch taking all of it is charged 22.00 + 60.00 €, so the
 * table's Value is € 82.00, not 7,000 g at the item's cost; the Apply Price
 * question names the same Cost and the same Value, and so does a second start.
 */
class TestJourneyStockValue : public QObject
{
    Q_OBJECT
private slots:
    void tableAndPriceQuestionNameOneValue();
};

void TestJourneyStockValue::tableAndPriceQuestionNameOneValue()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    AppSession *session = journey.session();
    const int fishmeal = catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"));
    QVERIFY(fishmeal >= 0);

    QList<InventoryItem> items = session->inventoryItems();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [fishmeal](const InventoryItem &item) { return item.ingredientIndex == fishmeal; }),
                items.end());
    InventoryItem stocked = stockItem(fishmeal, 7000, 0.012);
    stocked.ingredientId = session->catalog().at(fishmeal).id;
    items.append(stocked);
    session->setInventoryItems(items);
    InventoryLotStore lots = session->inventoryLotStore();
    lots.itemStates.append(itemState(fishmeal, LotTrackingMode::HybridTransition, 5000));
    InventoryLot lot = expiringLot(QStringLiteral("lot-fishmeal-1"), fishmeal, 2000, QDate::currentDate().addDays(90));
    lot.canonicalIngredientId = session->catalog().at(fishmeal).id;
    lot.frozenIngredientName = session->catalog().at(fishmeal).name;
    lot.unitCost = 0.011;
    lot.hasUnitCost = true;
    lots.lots.append(lot);
    session->setLotStore(lots);

    const bool perKg = session->settings().inventoryCostPerKg;
    const QString cost = perKg ? QStringLiteral("12.00") : QStringLiteral("0.012");
    InventoryTab *inventory = window->inventoryTab();
    const auto checkRow = [&](const QString &when) {
        journey.openTab(MainWindow::InventoryTab);
        QTableWidget *table = window->inventoryTab()->table();
        const int row = rowOf(*session, fishmeal);
        QVERIFY2(row >= 0, qPrintable(when));
        QVERIFY(JourneyWindow::waitFor(
            [&] { return table->item(row, int(InventoryColumn::Value))->text() == QStringLiteral("€ 82.00"); }));
        QCOMPARE(table->item(row, int(InventoryColumn::Cost))->text(), cost);
    };
    checkRow(QStringLiteral("first start"));

    // A shop price for the next receipt, through the Price Intelligence dialog as the user types it.
    QTableWidget *table = inventory->table();
    const int row = rowOf(*session, fishmeal);
    table->setCurrentCell(row, int(InventoryColumn::Ingredient));
    journey.handleNextDialog([&](QWidget *dialog) {
        JourneyWindow::driveYourself(dialog);
        auto *price = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("packagePriceSpin"));
        auto *size = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("packageSizeSpin"));
        auto *currency = dialog->findChild<QComboBox *>(QStringLiteral("currencyCombo"));
        QVERIFY(price && size && currency);
        price->setValue(14.99);
        size->setValue(1.0);
        currency->setCurrentIndex(currency->findText(QStringLiteral("EUR")));
        journey.answer(QStringLiteral("Yes"));
        QAbstractButton *apply = JourneyWindow::button(dialog, QStringLiteral("Apply Price"));
        QVERIFY(apply && apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0; }));
        JourneyWindow::waitFor([dialog] { return !dialog->isVisible(); });
        if (dialog->isVisible())
            dialog->close();
    });
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("priceIntelligenceButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && !QApplication::activeModalWidget(); }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    const QString asked = journey.boxTexts().join(QLatin1Char('\n'));
    // The table's Cost as the Inventory cost, its Value as the value the stock keeps; no third figure.
    QVERIFY2(asked.contains(QStringLiteral("Current Inventory cost: € 12.00/kg")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("Inventory value stays € 82.00")), qPrintable(asked));
    QVERIFY2(!asked.contains(QStringLiteral("11.71")) && !asked.contains(QStringLiteral("84.00")), qPrintable(asked));
    checkRow(QStringLiteral("after the price"));

    window = journey.restart();
    QVERIFY(window);
    session = journey.session();
    checkRow(QStringLiteral("second start"));
}

QTEST_MAIN(TestJourneyStockValue)
#include "TestJourneyStockValue.moc"
