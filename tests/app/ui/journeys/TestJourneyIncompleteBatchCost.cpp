#include "app/ui/MainWindow.h"
#include "core/xlsx/XlsxReader.h"
#include "production/BatchPlanning.h"
#include "session/AppSession.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace journey_incomplete_cost {

/** The texts of the Cost column of the Batches tab's ingredient table. */
QStringList ingredientCosts(QWidget *batches)
{
    QStringList costs;
    auto *table = batches->findChild<QTableWidget *>(QStringLiteral("batchIngredientsTable"));
    for (int row = 0; table && row < table->rowCount(); ++row)
        costs << (table->item(row, 2) ? table->item(row, 2)->text() : QString());
    return costs;
}

/** The cells of the first row of `table` under its headers. */
QHash<QString, QString> firstRow(QTableView *table)
{
    QHash<QString, QString> cells;
    const QAbstractItemModel *model = table->model();
    if (model->rowCount() < 1)
        return cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells.insert(model->headerData(column, Qt::Horizontal).toString(), model->index(0, column).data().toString());
    return cells;
}

} // namespace journey_incomplete_cost

/*
 * A first start's example stock has no prices. A bait maker commits a batch
 * from it anyway; the plan said its cost is incomplete, and so do the batch's
 * history row, its detail, its label and the production log's sheet, before and
 * after a restart: none shows what the priced eggs came to as the batch's cost.
 */
class TestJourneyIncompleteBatchCost : public QObject
{
    Q_OBJECT
private slots:
    void unpricedStockKeepsTheCostIncomplete();
};

void TestJourneyIncompleteBatchCost::unpricedStockKeepsTheCostIncomplete()
{
    using namespace journey_incomplete_cost;
    using namespace JourneyStock;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    const QString word = BatchPlanning::incompleteCostText();

    QString failure;
    QVERIFY2(planBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, &failure), qPrintable(failure));
    QWidget *batches = journey.window()->batchesTab();
    QCOMPARE(totalCostBox(batches), BatchPlanning::incompleteTotalCostText());
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));

    // What the priced part came to: a figure that must not pass for the batch's cost anywhere.
    const BatchRecord committed = session->batchHistory().first();
    QVERIFY2(committed.totalCost > 0.0, "the fixture's eggs carry a price");
    const QStringList pricedPart{
        BatchPlanning::formatMoney(committed.totalCost, session->settings().currency),
        BatchPlanning::formatMoney(committed.costPerKgFinished, session->settings().currency)};

    const auto checkEveryScreen = [&](const QString &when) {
        QWidget *tab = journey.openTab(MainWindow::BatchesTab);
        auto *history = tab->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
        QVERIFY2(history, qPrintable(when));
        QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
        const QHash<QString, QString> row = firstRow(history);
        QCOMPARE(row.value(QStringLiteral("€/kg")), word);
        for (const QString &cell : row)
            for (const QString &priced : pricedPart)
                QVERIFY2(!cell.contains(priced), qPrintable(when + QStringLiteral(": ") + cell));

        history->selectRow(0);
        QVERIFY2(JourneyWindow::waitFor([tab] {
                     return totalCostBox(tab) == BatchPlanning::incompleteTotalCostText();
                 }),
                 qPrintable(when + QStringLiteral(": ") + totalCostBox(tab)));
        // The unpriced lines show no price, as the plan showed them, not a free one.
        const QStringList costs = ingredientCosts(tab);
        QVERIFY2(costs.contains(QStringLiteral("—")), qPrintable(when + QStringLiteral(": ") + costs.join(" | ")));
        QVERIFY2(!costs.contains(BatchPlanning::formatMoney(0.0, session->settings().currency)),
                 qPrintable(when + QStringLiteral(": ") + costs.join(" | ")));

        QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
        auto *table = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
        QVERIFY(JourneyWindow::waitFor([table] { return table->model()->rowCount() == 1; }));
        table->selectRow(0);
        const QString label = shownLabelText(journey, log);
        const QString shown = when + QStringLiteral(": ") + label;
        QVERIFY2(label.contains(QStringLiteral("Cost / kg: ") + word), qPrintable(shown));
        QVERIFY2(label.contains(QStringLiteral("Total cost: ") + word), qPrintable(shown));
        for (const QString &priced : pricedPart)
            QVERIFY2(!label.contains(priced), qPrintable(shown));

        const QString xlsxPath = exportProductionLogWorkbook(journey, log);
        QVERIFY2(!xlsxPath.isEmpty(), qPrintable(when));
        XlsxReader reader;
        QVERIFY(reader.open(xlsxPath).ok);
        const XlsxSheet &sheet = reader.sheet(0);
        QCOMPARE(cellUnder(sheet, QStringLiteral("Batch ID")).text, committed.batchId);
        QCOMPARE(cellUnder(sheet, QStringLiteral("Total cost")).text, word);
        QCOMPARE(cellUnder(sheet, QStringLiteral("Cost / finished kg")).text, word);

        QWidget *overview = journey.openTab(MainWindow::OverviewTab);
        QCOMPARE(cardValue(overview, QStringLiteral("Total cost")), word);
        QVERIFY2(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; }), qPrintable(when));
    };
    checkEveryScreen(QStringLiteral("after the commit"));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(journey.restart(1280, 800));
    session = journey.session();
    QVERIFY(!session->batchHistory().first().costComplete);
    checkEveryScreen(QStringLiteral("after a restart"));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
}

QTEST_MAIN(TestJourneyIncompleteBatchCost)
#include "TestJourneyIncompleteBatchCost.moc"
