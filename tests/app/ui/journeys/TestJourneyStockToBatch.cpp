#include "app/ui/MainWindow.h"
#include "core/production/BatchRecord.h"
#include "core/inventory/InventoryItem.h"
#include "inventory/InventoryHistoryRows.h"
#include "inventory/InventoryRecords.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/production/BatchesTab.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace StockToBatchJourney {

/** Types `text` into a cell as the user does: open its editor, type, Return. */
bool typeIntoCell(QTableWidget *table, int row, InventoryColumn column, const QString &text)
{
    QTableWidgetItem *cell = table->item(row, int(column));
    if (!cell)
        return false;
    // The editor of the previous edit goes with the next event loop turn; it must not take these keys.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table->setCurrentItem(cell);
    table->editItem(cell);
    QDoubleSpinBox *spin = nullptr;
    for (QDoubleSpinBox *candidate : table->viewport()->findChildren<QDoubleSpinBox *>()) {
        if (candidate->isVisible())
            spin = candidate;
    }
    if (!spin)
        return false;
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace StockToBatchJourney

using namespace StockToBatchJourney;
using namespace JourneyStock;

class TestJourneyStockToBatch : public QObject
{
    Q_OBJECT
private slots:
    void stockLotsAndACommittedBatchAddUp();
    void lotSavedBeforeTheDialogCloses();
};

void TestJourneyStockToBatch::stockLotsAndACommittedBatchAddUp()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    AppSession *session = journey.session();
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = window->inventoryTab();
    QVERIFY(inventory);

    // A fresh install holds example stock; one action takes all of it away.
    QVERIFY(!session->inventoryItems().isEmpty());
    auto *removeExample = inventory->findChild<QPushButton *>(QStringLiteral("removeExampleStockButton"));
    QVERIFY(removeExample && removeExample->isVisible());
    journey.answer(QStringLiteral("Remove example stock"));
    QTest::mouseClick(removeExample, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([session] { return session->inventoryItems().isEmpty(); }));
    QVERIFY(!removeExample->isVisible());

    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const int fishmeal = catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"));
    const int cpsp = catalogIndexOf(*session, QStringLiteral("predigested_marine_meal"));
    const int semolina = catalogIndexOf(*session, QStringLiteral("semolina"));
    QVERIFY(fishmeal >= 0 && cpsp >= 0 && semolina >= 0);

    // Stock for every line: the catalog's "add to inventory" for each, then the quantity typed in its cell.
    // CPSP gets 300 g, less than a 5 kg batch needs; the fishmeal comes in lots; the rest is plenty.
    for (const RecipeLine &line : showcase.items) {
        const int index = catalogIndexOf(*session, line.ingredientId);
        QVERIFY2(index >= 0, qPrintable(line.ingredientId));
        inventory->addIngredientRow(index);
        if (index == fishmeal)
            continue;
        const int row = rowOf(*session, index);
        QVERIFY(row >= 0);
        const double plenty = std::max(1000.0, std::ceil(5.0 * line.gramsPerKg) + 100.0);
        QVERIFY(typeIntoCell(inventory->table(), row, InventoryColumn::Quantity,
                             index == cpsp ? QStringLiteral("300") : QString::number(plenty)));
        QVERIFY2(itemOf(*session, index)->quantity > 0.0, qPrintable(line.ingredientId));
    }
    QCOMPARE(session->inventoryItems().size(), showcase.items.size());

    // Two lots of fishmeal: 2000 g at 0.012 €/g expiring first, 1000 g at 0.014 €/g.
    inventory->table()->setCurrentCell(rowOf(*session, fishmeal), 0);
    journey.handleNextDialog([](QWidget *dialog) {
        auto *lots = qobject_cast<InventoryLotManagerDialog *>(dialog);
        if (lots) {
            lots->createLotFrom(receivedLot(lots, 2000, 0.012, QStringLiteral("BC-2412"), QStringLiteral("Mill"), 60));
            lots->createLotFrom(receivedLot(lots, 1000, 0.014, QStringLiteral("BC-2501"), QStringLiteral("Mill"), 200));
        }
        dialog->close();
    });
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return itemOf(*session, fishmeal)->quantity > 2999.0; }));
    const InventoryItem *fishmealRow = itemOf(*session, fishmeal);
    QCOMPARE(fishmealRow->quantity, 3000.0);
    // The lots' supplier and cost reach the row, which had none of its own: (2000 × 0.012 + 1000 × 0.014) / 3000.
    QCOMPARE(fishmealRow->supplier, QStringLiteral("Mill"));
    QVERIFY2(std::abs(fishmealRow->costPerUnit - 38.0 / 3000.0) < 1e-12,
             qPrintable(QString::number(fishmealRow->costPerUnit, 'g', 17)));

    // A cost typed with two display decimals is stored as typed, and shown so.
    const bool perKg = session->settings().inventoryCostPerKg;
    QCOMPARE(session->settings().precision, 2);
    QVERIFY(typeIntoCell(inventory->table(), rowOf(*session, semolina), InventoryColumn::Cost,
                         perKg ? QStringLiteral("2") : QStringLiteral("0.002")));
    QVERIFY2(std::abs(itemOf(*session, semolina)->costPerUnit - 0.002) < 1e-15,
             qPrintable(QString::number(itemOf(*session, semolina)->costPerUnit, 'g', 17)));
    QCOMPARE(inventory->table()->item(rowOf(*session, semolina), int(InventoryColumn::Cost))->text(),
             perKg ? QStringLiteral("2.00") : QStringLiteral("0.002"));

    // Plan 5 kg of the showcase: the one short line is marked before Commit, with what is missing.
    journey.openTab(MainWindow::BatchesTab);
    BatchesTab *batches = window->batchesTab();
    auto *recipeCombo = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(recipeCombo);
    const int showcaseRow = recipeCombo->findText(QStringLiteral("Elite Balanced Fishmeal"), Qt::MatchContains);
    QVERIFY(showcaseRow >= 0);
    recipeCombo->setCurrentIndex(showcaseRow);
    auto *size = batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
    QVERIFY(size);
    size->setValue(5.0);
    QCoreApplication::processEvents();
    double cpspPerKg = 0.0;
    for (const RecipeLine &line : showcase.items) {
        if (line.ingredientId == QLatin1String("predigested_marine_meal"))
            cpspPerKg += line.gramsPerKg;
    }
    QVERIFY(5.0 * cpspPerKg > 300.0);
    const QString missing = QStringLiteral("%1 g missing").arg(5.0 * cpspPerKg - 300.0, 0, 'f', 1);
    const QString notice = batches->planNoticeText();
    QVERIFY2(notice.contains(QLatin1String("CPSP")) && notice.contains(missing), qPrintable(notice));
    QVERIFY2(!notice.contains(QLatin1String("Semolina")), qPrintable(notice));
    auto *planTable = batches->findChild<QTableWidget *>(QStringLiteral("batchIngredientsTable"));
    QVERIFY(planTable);
    QStringList marked;
    for (int r = 0; r < planTable->rowCount(); ++r) {
        if (planTable->item(r, 0)->data(Qt::UserRole).toBool())
            marked << planTable->item(r, 0)->text();
    }
    QCOMPARE(marked.size(), 1);
    QVERIFY2(marked.first().contains(QLatin1String("CPSP")), qPrintable(marked.first()));
    for (int r = 0; r < planTable->rowCount(); ++r) {
        if (planTable->item(r, 0)->data(Qt::UserRole).toBool())
            QVERIFY2(planTable->item(r, 0)->toolTip().contains(missing.section(QLatin1Char(' '), 0, 0)),
                     qPrintable(planTable->item(r, 0)->toolTip()));
    }

    // Restock CPSP: the planner no longer speaks of short stock.
    journey.openTab(MainWindow::InventoryTab);
    QVERIFY(typeIntoCell(inventory->table(), rowOf(*session, cpsp), InventoryColumn::Quantity, QStringLiteral("1500")));
    QCOMPARE(itemOf(*session, cpsp)->quantity, 1500.0);
    journey.openTab(MainWindow::BatchesTab);
    QTest::qWait(300);
    // The restock did not put the plan back to the recipe's own size.
    QCOMPARE(size->value(), 5.0);
    QVERIFY2(!batches->planNoticeText().contains(QLatin1String("missing")), qPrintable(batches->planNoticeText()));
    for (int r = 0; r < planTable->rowCount(); ++r)
        QVERIFY2(!planTable->item(r, 0)->data(Qt::UserRole).toBool(), qPrintable(planTable->item(r, 0)->text()));

    // Commit: the confirmation, the lock question of an unlocked version, the lot choice (FEFO prefilled).
    QList<double> before;
    for (const InventoryItem &item : session->inventoryItems())
        before << item.quantity;
    QHash<int, double> costBefore;
    for (const InventoryItem &item : session->inventoryItems())
        costBefore.insert(item.ingredientIndex, item.costPerUnit);
    const std::optional<RecipeVersionSnapshot> entry = batches->selectedRecipeEntry();
    QVERIFY(entry);
    journey.answer(QStringLiteral("Commit Batch"));
    if (!entry->isLocked)
        journey.answer(QStringLiteral("Yes"));
    journey.answer(QStringLiteral("OK"));
    const qsizetype batchesBefore = session->batchHistory().size();
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton")), Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([&] { return session->batchHistory().size() == batchesBefore + 1; }),
             qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    QCOMPARE(journey.pendingAnswers(), 0);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));

    // Every row fell by g/kg × 5.
    for (const RecipeLine &line : showcase.items) {
        const int index = catalogIndexOf(*session, line.ingredientId);
        const int row = rowOf(*session, index);
        const double expected = before.at(row) - 5.0 * line.gramsPerKg;
        QVERIFY2(std::abs(session->inventoryItems().at(row).quantity - expected) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(line.ingredientId).arg(session->inventoryItems().at(row).quantity).arg(expected)));
    }
    double fishmealPerKg = 0.0;
    for (const RecipeLine &line : showcase.items) {
        if (line.ingredientId == QLatin1String("lt94_fishmeal"))
            fishmealPerKg += line.gramsPerKg;
    }
    const double fishmealUsed = 5.0 * fishmealPerKg;
    QVERIFY(fishmealUsed > 0.0 && fishmealUsed < 2000.0);
    // The fishmeal came from the lot that expires first.
    const InventoryLotStore &lots = session->inventoryLotStore();
    QList<const InventoryLot *> fishmealLots = lots.lotsForIngredient(fishmeal, true);
    QCOMPARE(fishmealLots.size(), 2);
    for (const InventoryLot *lot : std::as_const(fishmealLots))
        QCOMPARE(lot->remainingQuantity, lot->supplierLotNumber == QLatin1String("BC-2412") ? 2000.0 - fishmealUsed : 1000.0);

    // The ledger: each lot receipt carries its change, the batch one line per ingredient with its name.
    const QList<InventoryTransaction> &ledger = session->inventoryLedger();
    InventoryHistoryLabels labels;
    labels.ingredientName = [session](int index) { return session->catalog().value(index).name; };
    InventoryHistoryFilter receipts;
    receipts.typeKey = QStringLiteral("LotAdjustment");
    const QList<InventoryHistoryRow> receiptRows = inventoryHistoryRows(ledger, receipts, labels);
    QCOMPARE(receiptRows.size(), 2);
    // Newest first: the 1000 g lot on top of 2000, then the 2000 g lot on top of nothing.
    QCOMPARE(receiptRows[0].previous, 2000.0);
    QCOMPARE(receiptRows[0].delta, 1000.0);
    QCOMPARE(receiptRows[1].previous, 0.0);
    QCOMPARE(receiptRows[1].delta, 2000.0);
    const BatchRecord &batch = session->batchHistory().last();
    InventoryHistoryFilter ofBatch;
    ofBatch.batch = batch.batchId;
    const QList<InventoryHistoryRow> batchRows = inventoryHistoryRows(ledger, ofBatch, labels);
    QCOMPARE(batchRows.size(), showcase.items.size());
    for (const InventoryHistoryRow &row : batchRows) {
        QVERIFY2(!row.ingredient.isEmpty() && !row.ingredient.startsWith(QLatin1String("Ingredient #")),
                 qPrintable(row.ingredient));
        QVERIFY(row.delta < 0.0);
        if (row.ingredientIndex == fishmeal) {
            QCOMPARE(row.previous, 3000.0);
            QCOMPARE(row.delta, -fishmealUsed);
        }
    }

    // The batch's value is Σ grams × unit cost, to the cent: the fishmeal at the price of the lot it came
    // from (BC-2412, 0.012 €/g), not at the two lots' average.
    double expectedCost = 0.0;
    for (const BatchItem &item : batch.items)
        expectedCost += item.amount * (item.ingredientIndex == fishmeal ? 0.012 : costBefore.value(item.ingredientIndex));
    expectedCost += batch.freshEggCostAtCommit;
    QVERIFY2(std::abs(batch.totalCost - expectedCost) < 0.005,
             qPrintable(QStringLiteral("%1 vs %2").arg(batch.totalCost).arg(expectedCost)));
    // Fishmeal and semolina carry costs: the batch is not free.
    QVERIFY(expectedCost > 1.0);

    // A second start reads the same lots and the same batch from the files.
    const QString batchId = batch.batchId;
    journey.restart();
    session = journey.session();
    const QJsonObject lotFile = readJson(journey.dataFile(QStringLiteral("inventory_lots.json")));
    QVERIFY(!lotFile.isEmpty());
    QList<double> fileRemaining;
    for (const QJsonValue &lot : lotFile.value(QStringLiteral("lots")).toArray()) {
        if (lot.toObject().value(QStringLiteral("canonicalIngredientIndex")).toInt(-1) == fishmeal)
            fileRemaining << lot.toObject().value(QStringLiteral("remainingQuantity")).toDouble();
    }
    std::sort(fileRemaining.begin(), fileRemaining.end());
    QCOMPARE(fileRemaining, (QList<double>{1000.0, 2000.0 - fishmealUsed}));
    const QJsonDocument batchFile = [&] {
        QFile file(journey.dataFile(QStringLiteral("batches.json")));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    }();
    QVERIFY(batchFile.toJson().contains(batchId.toUtf8()));
    QCOMPARE(session->batchHistory().last().batchId, batchId);
    QCOMPARE(session->batchHistory().last().items.size(), showcase.items.size());
    QCOMPARE(itemOf(*session, fishmeal)->quantity, 3000.0 - fishmealUsed);
    QCOMPARE(session->inventoryLotStore().lotsForIngredient(fishmeal, true).size(), 2);
}

void TestJourneyStockToBatch::lotSavedBeforeTheDialogCloses()
{
    // A lot the dialog lists as made is in the lot file while the dialog is still open:
    // a program stopped then loses nothing.
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = window->inventoryTab();
    QVERIFY(inventory && inventory->table()->rowCount() > 0);
    inventory->table()->setCurrentCell(0, 0);
    const QString lotFile = journey.dataFile(QStringLiteral("inventory_lots.json"));
    bool inFileWhileOpen = false;
    bool listed = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        if (auto *lots = qobject_cast<InventoryLotManagerDialog *>(dialog)) {
            lots->createLotFrom(receivedLot(lots, 500, 0.01, QStringLiteral("LOT-OPEN-1"), QStringLiteral("Mill"), 30));
            listed = lots->changed();
            inFileWhileOpen = JourneyWindow::waitFor([&lotFile] {
                QFile file(lotFile);
                return file.open(QIODevice::ReadOnly) && file.readAll().contains("LOT-OPEN-1");
            }, 5000);
        }
        dialog->close();
    });
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
    QVERIFY(listed);
    QVERIFY(inFileWhileOpen);
}

QTEST_MAIN(TestJourneyStockToBatch)
#include "TestJourneyStockToBatch.moc"
