#include "app/ui/MainWindow.h"
#include "core/DisplayDate.h"
#include "core/production/BatchRecord.h"
#include "core/xlsx/XlsxReader.h"
#include "platform/AppDataPaths.h"
#include "production/ProductionOutcome.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/production/BatchesTab.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractItemView>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace JourneyStock;

namespace {

QString euros(double amount)
{
    return QStringLiteral("€ %1").arg(amount, 0, 'f', 2);
}

/** The column of `table` whose header reads `title`, or -1. */
int columnTitled(const QTableWidget *table, const QString &title)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        if (table->horizontalHeaderItem(column) && table->horizontalHeaderItem(column)->text() == title)
            return column;
    }
    return -1;
}

/**
 * The cells of the Batch commit row of `ingredientName` in the stock's transaction history, by their
 * column titles, as its dialog (opened from My Inventory and closed again) shows them; empty without one.
 */
QHash<QString, QString> batchCommitHistoryRow(JourneyWindow &journey, const QString &ingredientName)
{
    QHash<QString, QString> cells;
    bool opened = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        opened = true;
        auto *table = dialog->findChild<QTableWidget *>();
        const int ingredient = columnTitled(table, QStringLiteral("Ingredient"));
        const int type = columnTitled(table, QStringLiteral("Type"));
        for (int row = 0; table && ingredient >= 0 && type >= 0 && row < table->rowCount(); ++row) {
            if (table->item(row, ingredient)->text() != ingredientName
                || table->item(row, type)->text() != QStringLiteral("Batch commit"))
                continue;
            for (int column = 0; column < table->columnCount(); ++column) {
                if (table->horizontalHeaderItem(column) && table->item(row, column))
                    cells.insert(table->horizontalHeaderItem(column)->text(), table->item(row, column)->text());
            }
        }
        dialog->close();
    });
    journey.openTab(MainWindow::InventoryTab);
    QTest::mouseClick(journey.window()->inventoryTab()->findChild<QPushButton *>(QStringLiteral("transactionHistoryButton")),
                      Qt::LeftButton);
    JourneyWindow::waitFor([&opened] { return opened; });
    return cells;
}

/**
 * The elite showcase's stock for 4 kg, its fishmeal in lots: one delivery of two fifths of the
 * batch's fishmeal for each of `expired`, received half a year ago and past its date (the first
 * 40 days ago, each next one 15 days later), and a fresh one of 2.5 kg (F-1290).
 */
bool stockFishmealPastItsDates(JourneyWindow &journey, const QStringList &expired, QString *failure)
{
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const double fishmealUsed = 4.0 * gramsPerKgOf(showcase, QStringLiteral("lt94_fishmeal"));
    return stockForRecipe(journey, showcase, 4.0, QStringLiteral("lt94_fishmeal"),
                          [&](InventoryLotManagerDialog *lots) {
                              for (int i = 0; i < expired.size(); ++i) {
                                  InventoryLot lot = receivedLot(lots, 0.4 * fishmealUsed, 0.012, expired.at(i),
                                                                 QStringLiteral("Mill"), -40 + 15 * i);
                                  lot.receivedDate = QDate::currentDate().addDays(-180);
                                  QVERIFY(lots->createLotFrom(lot));
                              }
                              lots->createLotFrom(
                                  receivedLot(lots, 2500, 0.0115, QStringLiteral("F-1290"), QStringLiteral("Mill"), 150));
                          },
                          failure);
}

} // namespace

/*
 * A bait maker buys fishmeal twice at two prices, the dearer lot expiring
 * first, and makes a 4 kg batch that uses exactly that lot. Every record of
 * money afterwards (the batch, the stock's value, the ledger's history, the
 * dashboard, the label and the history export) charges the batch the dearer
 * lot and values what is left at the cheaper one.
 */
class TestJourneyLotCosts : public QObject
{
    Q_OBJECT
private slots:
    void everyRecordChargesTheLotsUsed();
    void thePlanChargesALotKeptInAnotherUnit();
    void theLotChoiceShowsIngredientNamesWhole();
    void expiredLotsAreNamedInOneWarning();
    void theLotChoiceNamesItsLinesAsThePlan();
    void lotActionsWaitForAChosenLot();
};

void TestJourneyLotCosts::everyRecordChargesTheLotsUsed()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    AppSession *session = journey.session();
    InventoryTab *inventory = window->inventoryTab();
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const int fishmeal = catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"));
    QVERIFY(fishmeal >= 0);
    const double fishmealUsed = 4.0 * gramsPerKgOf(showcase, QStringLiteral("lt94_fishmeal"));
    QVERIFY(fishmealUsed > 100.0);

    // 2,500 g at 11.50 €/kg expiring in five months, and just what the batch needs at 13.00 €/kg,
    // expiring in two: FEFO takes the dearer lot.
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcase, 4.0, QStringLiteral("lt94_fishmeal"),
                            [fishmealUsed](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(receivedLot(lots, 2500, 0.0115, QStringLiteral("F-7731"),
                                                                QStringLiteral("Mill"), 150));
                                lots->createLotFrom(receivedLot(lots, fishmealUsed, 0.013, QStringLiteral("F-8102"),
                                                                QStringLiteral("Mill"), 60));
                            },
                            &failure),
             qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([&] { return itemOf(*session, fishmeal)->quantity > 2500.0 + fishmealUsed - 1e-6; }));

    // The other lines at prices of their own: a line whose price nobody entered leaves the cost incomplete.
    QList<InventoryItem> priced = session->inventoryItems();
    for (InventoryItem &item : priced) {
        if (item.ingredientIndex != fishmeal)
            item.costPerUnit = 0.004;
    }
    session->setInventoryItems(priced);

    QHash<int, double> costBefore;
    for (const InventoryItem &item : session->inventoryItems())
        costBefore.insert(item.ingredientIndex, item.costPerUnit);

    // The plan prices the batch before it is made, so it must already charge the lot the commit will draw.
    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 4.0, &failure), qPrintable(failure));
    BatchesTab *batches = window->batchesTab();
    QString plannedTotal;
    for (const QLabel *label : batches->findChildren<QLabel *>()) {
        if (label->property("role").toString() == QStringLiteral("total-cost"))
            plannedTotal = label->text();
    }
    QVERIFY2(commitBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 4.0, &failure), qPrintable(failure));

    // The batch: the fishmeal line at 13.00 €/kg, the rest at the items' own costs.
    const BatchRecord batch = session->batchHistory().last();
    double expectedTotal = batch.freshEggCostAtCommit;
    double fishmealLine = -1.0;
    for (const BatchItem &item : batch.items) {
        if (item.ingredientIndex == fishmeal) {
            fishmealLine = item.cost;
            expectedTotal += fishmealUsed * 0.013;
        } else {
            expectedTotal += item.amount * costBefore.value(item.ingredientIndex);
        }
    }
    QVERIFY2(std::abs(fishmealLine - fishmealUsed * 0.013) < 0.005,
             qPrintable(QStringLiteral("fishmeal line %1, lot price %2").arg(fishmealLine).arg(fishmealUsed * 0.013)));
    QVERIFY2(std::abs(batch.totalCost - expectedTotal) < 0.005,
             qPrintable(QStringLiteral("batch %1, expected %2").arg(batch.totalCost).arg(expectedTotal)));
    QCOMPARE(plannedTotal, QStringLiteral("Total cost at today's stock\n") + euros(expectedTotal));
    // The lot file records the same consumption at the same money.
    {
        QFile lotsFile(journey.dataFile(QStringLiteral("inventory_lots.json")));
        QVERIFY(JourneyWindow::waitFor([&] { return lotsFile.exists(); }));
        QVERIFY(JourneyWindow::waitFor([&] {
            if (!lotsFile.open(QIODevice::ReadOnly))
                return false;
            const QJsonObject root = QJsonDocument::fromJson(lotsFile.readAll()).object();
            lotsFile.close();
            double snapshot = 0.0;
            for (const QJsonValue &usage : root.value(QStringLiteral("consumptions")).toArray()) {
                if (usage.toObject().value(QStringLiteral("batchId")).toString() == batch.batchId)
                    snapshot += usage.toObject().value(QStringLiteral("costSnapshot")).toDouble();
            }
            return std::abs(snapshot - fishmealLine) < 0.005;
        }));
    }

    // What is left on the shelf is all F-7731 at 11.50 €/kg: 28.75 €.
    const InventoryItem *left = itemOf(*session, fishmeal);
    QCOMPARE(left->quantity, 2500.0);
    QVERIFY2(std::abs(left->costPerUnit - 0.0115) < 1e-12, qPrintable(QString::number(left->costPerUnit, 'g', 12)));
    journey.openTab(MainWindow::InventoryTab);
    QCOMPARE(inventory->table()->item(rowOf(*session, fishmeal), int(InventoryColumn::Value))->text(), euros(28.75));

    // The history gives the batch's fishmeal line its money: the lot it took.
    const QHash<QString, QString> history = batchCommitHistoryRow(journey, session->catalog().at(fishmeal).name);
    QCOMPARE(history.value(QStringLiteral("Value at today's cost")), euros(-fishmealUsed * 0.013));
    // Grams as the table shows stock: one decimal.
    QCOMPARE(history.value(QStringLiteral("Quantity Δ")), QStringLiteral("%1 g").arg(-fishmealUsed, 0, 'f', 1));

    // The dashboard's cost and cost per kilogram.
    const ProductionOutcome outcome = productionOutcome(session->productionRecords().last());
    QVERIFY(outcome.finishedKg > 0.0);
    QWidget *overview = journey.openTab(MainWindow::OverviewTab);
    QCOMPARE(cardValue(overview, QStringLiteral("Total cost")), euros(expectedTotal));
    QVERIFY2(cardValue(overview, QStringLiteral("Avg cost / kg")).startsWith(euros(expectedTotal / outcome.finishedKg)),
             qPrintable(cardValue(overview, QStringLiteral("Avg cost / kg"))));

    // The label's text.
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *logTable = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(JourneyWindow::waitFor([logTable] { return logTable->model()->rowCount() == 1; }));
    logTable->selectRow(0);
    const QString labelText = shownLabelText(journey, log);
    QVERIFY2(labelText.contains(QStringLiteral("Total cost: ") + euros(expectedTotal)), qPrintable(labelText));

    // The batch-history workbook, read as any spreadsheet program would.
    journey.openTab(MainWindow::BatchesTab);
    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("batchHistoryExportExcel")), Qt::LeftButton);
    const QString xlsxPath = waitForExport(AppDataPaths::exportsProductionDir(), QStringLiteral("xlsx"));
    QVERIFY(!xlsxPath.isEmpty());
    XlsxReader reader;
    QVERIFY(reader.open(xlsxPath).ok);
    const XlsxSheet &sheet = reader.sheet(0);
    QVERIFY2(std::abs(cellUnder(sheet, QStringLiteral("Total Cost")).number - expectedTotal) < 0.005,
             qPrintable(QString::number(cellUnder(sheet, QStringLiteral("Total Cost")).number)));
    const double perKg = cellUnder(sheet, QStringLiteral("€/kg")).number;
    QVERIFY2(std::abs(perKg * cellUnder(sheet, QStringLiteral("Finished (kg)")).number - expectedTotal) < 0.01,
             qPrintable(QStringLiteral("%1 €/kg").arg(perKg)));

    // A second start reads the shelf at the remaining lot's price.
    journey.restart(1280, 800);
    session = journey.session();
    QVERIFY2(std::abs(itemOf(*session, fishmeal)->costPerUnit - 0.0115) < 1e-12,
             qPrintable(QString::number(itemOf(*session, fishmeal)->costPerUnit, 'g', 12)));
    QVERIFY2(std::abs(session->batchHistory().last().totalCost - expectedTotal) < 0.005,
             qPrintable(QString::number(session->batchHistory().last().totalCost)));
}

/*
 * The propylene glycol of a data folder whose lots are kept in grams, as the stock
 * of a big folder is, beside an item in millilitres whose own cost (0.005 €/ml) is
 * not its lot's (0.003). The plan's total is what the commit charges with the lots
 * the lot choice offers first, the lot's price for that line, and the ledger's
 * history gives the line the same money; a second start reads the batch so.
 */
void TestJourneyLotCosts::thePlanChargesALotKeptInAnotherUnit()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    AppSession *session = journey.session();
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString glycolId = QStringLiteral("propylene_glycol");
    const int glycol = catalogIndexOf(*session, glycolId);
    QVERIFY(glycol >= 0);
    const double glycolUsed = gramsPerKgOf(showcase, glycolId);
    QVERIFY(glycolUsed > 10.0);
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcase, 1.0, glycolId,
                            [](InventoryLotManagerDialog *lots) {
                                InventoryLot lot =
                                    receivedLot(lots, 500, 0.003, QStringLiteral("PG-0412"), QStringLiteral("Mill"), 200);
                                lot.unit = QStringLiteral("g");
                                QVERIFY(lots->createLotFrom(lot));
                            },
                            &failure),
             qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([&] { return itemOf(*session, glycol)->quantity > 499.0; }));
    QCOMPARE(itemOf(*session, glycol)->unit, QStringLiteral("ml"));
    QList<InventoryItem> priced = session->inventoryItems();
    for (InventoryItem &item : priced)
        item.costPerUnit = item.ingredientIndex == glycol ? 0.005 : 0.004;
    session->setInventoryItems(priced);

    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, &failure), qPrintable(failure));
    const QString plannedTotal = totalCostBox(window->batchesTab());
    QVERIFY2(commitPlannedBatch(journey, true, &failure), qPrintable(failure));

    // By hand: the glycol at its lot's 0.003 €, every other line at 0.004 € a gram, and the eggs.
    const BatchRecord batch = session->batchHistory().last();
    double expectedTotal = batch.freshEggCostAtCommit + glycolUsed * 0.003;
    double glycolLine = -1.0;
    for (const BatchItem &item : batch.items) {
        if (item.ingredientIndex == glycol)
            glycolLine = item.cost;
        else
            expectedTotal += item.amount * 0.004;
    }
    QVERIFY2(std::abs(glycolLine - glycolUsed * 0.003) < 0.005,
             qPrintable(QStringLiteral("glycol line %1, lot price %2").arg(glycolLine).arg(glycolUsed * 0.003)));
    QVERIFY2(std::abs(batch.totalCost - expectedTotal) < 0.005,
             qPrintable(QStringLiteral("batch %1, expected %2").arg(batch.totalCost).arg(expectedTotal)));
    QCOMPARE(plannedTotal, QStringLiteral("Total cost at today's stock\n") + euros(batch.totalCost));

    QCOMPARE(batchCommitHistoryRow(journey, session->catalog().at(glycol).name).value(QStringLiteral("Value at today's cost")),
             euros(-glycolUsed * 0.003));

    journey.restart(1280, 800);
    QVERIFY2(std::abs(journey.session()->batchHistory().last().totalCost - expectedTotal) < 0.005,
             qPrintable(QString::number(journey.session()->batchHistory().last().totalCost)));
}

/*
 * On a large screen the lot choice shows the ingredient a lot is of by its whole
 * name: a stretched name column cut a long name beside a wide lot column.
 */
void TestJourneyLotCosts::theLotChoiceShowsIngredientNamesWhole()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1920, 1080));
    const QString mealId = QStringLiteral("predigested_marine_meal");
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcaseEliteBalancedFishmeal(), 1.0, mealId,
                            [](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(receivedLot(lots, 2000, 0.011, QStringLiteral("CP-2207"),
                                                                QStringLiteral("Mill"), 150));
                            },
                            &failure),
             qPrintable(failure));
    const std::optional<RecipeVersionSnapshot> entry =
        planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, &failure);
    QVERIFY2(entry, qPrintable(failure));
    QStringList cut;
    int rows = 0;
    journey.answer(QStringLiteral("Commit Batch"));
    if (!entry->isLocked)
        journey.answer(QStringLiteral("Yes"));
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("lotSelectionTable"));
        // The text margin Qt's item view draws on either side of a cell's text.
        const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row = 0; table && row < table->rowCount(); ++row, ++rows) {
            const QString name = table->item(row, 0)->text();
            if (table->columnWidth(0) < QFontMetrics(table->font()).horizontalAdvance(name) + margin)
                cut << QStringLiteral("%1 in %2 px").arg(name).arg(table->columnWidth(0));
        }
        dialog->close();
    });
    QTest::mouseClick(journey.window()->batchesTab()->findChild<QPushButton *>(QStringLiteral("commitBatchButton")),
                      Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return rows > 0; }));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QVERIFY(journey.session()->batchHistory().isEmpty());
}

/*
 * The fishmeal on the shelf is three deliveries past their dates and one fresh
 * one. The batch draws on all three old ones (the earliest expiry first): the lot
 * choice warns in one box naming every expired lot it drew on, each with its
 * ingredient and its expiry date as the screens write dates, and none it did
 * not; the commit does not say it again, and the batch is made.
 */
void TestJourneyLotCosts::expiredLotsAreNamedInOneWarning()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    AppSession *session = journey.session();
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const double fishmealUsed = 4.0 * gramsPerKgOf(showcase, QStringLiteral("lt94_fishmeal"));
    QVERIFY(fishmealUsed > 100.0);
    const QStringList expired{QStringLiteral("F-0907"), QStringLiteral("F-0921"), QStringLiteral("F-1005")};
    QString failure;
    // Two fifths of the batch's fishmeal each: the third old lot is drawn on too.
    QVERIFY2(stockFishmealPastItsDates(journey, expired, &failure), qPrintable(failure));
    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 4.0, &failure), qPrintable(failure));
    // The lot choice's warning, answered by its button; a second box of the commit would stay unanswered.
    QVERIFY2(commitPlannedBatch(journey, true, &failure, {QStringLiteral("OK")}), qPrintable(failure));
    QCOMPARE(journey.pendingAnswers(), 0);
    QStringList warnings;
    for (const QString &text : journey.boxTexts()) {
        if (text.contains(QStringLiteral("expired")))
            warnings << text;
    }
    QVERIFY2(warnings.size() == 1, qPrintable(warnings.join(QStringLiteral("\n----\n"))));
    const QStringList lines = warnings.constFirst().split(QLatin1Char('\n'));
    const QString fishmealName = session->catalog().at(catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"))).name;
    for (int i = 0; i < expired.size(); ++i) {
        const auto named = std::find_if(lines.cbegin(), lines.cend(),
                                        [&](const QString &line) { return line.contains(expired.at(i)); });
        QVERIFY2(named != lines.cend(), qPrintable(warnings.constFirst()));
        QVERIFY2(named->contains(fishmealName), qPrintable(*named));
        QVERIFY2(named->contains(displayDate(QDate::currentDate().addDays(-40 + 15 * i))), qPrintable(*named));
    }
    QVERIFY2(!warnings.constFirst().contains(QStringLiteral("F-1290")), qPrintable(warnings.constFirst()));
    QCOMPARE(session->batchHistory().size(), 1);
}

/**
 * A batch of lots committed in German: the lot choice and its expiry warning name each line as the
 * plan above them does ("LT94-Fischmehl"), not by the catalog's English names, which stood there
 * between the plan's German lines.
 */
void TestJourneyLotCosts::theLotChoiceNamesItsLinesAsThePlan()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    QString failure;
    QVERIFY2(stockFishmealPastItsDates(journey, {QStringLiteral("F-0907")}, &failure), qPrintable(failure));
    QVERIFY(journey.switchLanguage(QStringLiteral("de"), 1280, 800));
    AppSession *session = journey.session();
    const std::optional<RecipeVersionSnapshot> planned = planBatch(journey, QStringLiteral("Elite-Fischmehl"), 4.0, &failure);
    QVERIFY2(planned, qPrintable(failure));
    BatchesTab *batches = journey.window()->batchesTab();
    const auto *planTable = batches->findChild<QAbstractItemView *>(QStringLiteral("batchIngredientsTable"));
    QVERIFY(planTable);
    const QAbstractItemModel *plan = planTable->model();
    QStringList planNames;
    for (int row = 0; row < plan->rowCount(); ++row)
        planNames << plan->index(row, 0).data().toString();
    const QString fishmeal = QStringLiteral("LT94-Fischmehl");
    QVERIFY2(std::any_of(planNames.cbegin(), planNames.cend(), [&](const QString &n) { return n.startsWith(fishmeal); }),
             qPrintable(planNames.join(QStringLiteral(", "))));

    QStringList choiceNames;
    journey.answer(QStringLiteral("Charge buchen"));
    if (!planned->isLocked)
        journey.answer(QStringLiteral("Ja"));
    journey.handleNextDialog([&choiceNames](QWidget *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("lotSelectionTable"));
        for (int row = 0; table && row < table->rowCount(); ++row) {
            if (const QTableWidgetItem *item = table->item(row, 0))
                choiceNames << item->text();
        }
        QAbstractButton *ok = JourneyWindow::button(dialog, QStringLiteral("OK"));
        QVERIFY(ok);
        ok->click();
    });
    journey.answer(QStringLiteral("OK"));
    const qsizetype before = session->batchHistory().size();
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return session->batchHistory().size() == before + 1; }));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QVERIFY(!choiceNames.isEmpty());
    for (const QString &name : std::as_const(choiceNames))
        QVERIFY2(planNames.contains(name), qPrintable(name + QStringLiteral(" not in ") + planNames.join(QStringLiteral(", "))));
    const QStringList texts = journey.boxTexts();
    const auto warning = std::find_if(texts.cbegin(), texts.cend(), [](const QString &t) { return t.contains(QStringLiteral("F-0907")); });
    QVERIFY2(warning != texts.cend(), qPrintable(texts.join(QStringLiteral("\n----\n"))));
    QVERIFY2(warning->contains(fishmeal + QStringLiteral(": ")), qPrintable(*warning));
}

/**
 * Edit lot, Archive lot and Adjust… act on the chosen lot: offered with no lot, or none chosen,
 * a click or Enter on them went nowhere. They wait for a lot, and then edit the one chosen.
 */
void TestJourneyLotCosts::lotActionsWaitForAChosenLot()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const QStringList lotActions{QStringLiteral("Edit lot"), QStringLiteral("Archive lot"), QStringLiteral("Adjust…")};
    QStringList offeredWithoutLots;
    QStringList offeredWithNoneChosen;
    QStringList withheldWhenChosen;
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcaseEliteBalancedFishmeal(), 1.0, QStringLiteral("lt94_fishmeal"),
                            [&](InventoryLotManagerDialog *lots) {
                                const auto offered = [lots](const QString &text) {
                                    QAbstractButton *button = JourneyWindow::button(lots, text);
                                    return button && button->isEnabled();
                                };
                                for (const QString &action : lotActions) {
                                    if (offered(action))
                                        offeredWithoutLots << action;
                                }
                                lots->createLotFrom(receivedLot(lots, 2000, 0.011, QStringLiteral("F-7731"),
                                                                QStringLiteral("Mill"), 150));
                                for (const QString &action : lotActions) {
                                    if (offered(action))
                                        offeredWithNoneChosen << action;
                                }
                                lots->lotTable()->setCurrentCell(0, 0);
                                for (const QString &action : lotActions) {
                                    if (!offered(action))
                                        withheldWhenChosen << action;
                                }
                            },
                            &failure),
             qPrintable(failure));
    QVERIFY2(offeredWithoutLots.isEmpty(), qPrintable(offeredWithoutLots.join(QStringLiteral(", "))));
    QVERIFY2(offeredWithNoneChosen.isEmpty(), qPrintable(offeredWithNoneChosen.join(QStringLiteral(", "))));
    QVERIFY2(withheldWhenChosen.isEmpty(), qPrintable(withheldWhenChosen.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestJourneyLotCosts)
#include "TestJourneyLotCosts.moc"
