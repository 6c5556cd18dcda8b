#include "app/ui/MainWindow.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "session/AppSession.h"
#include "storage/BatchHistoryFile.h"
#include "storage/ProductionLogFile.h"
#include "support/ui/JourneyWindow.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace journey_production_stores {

/** The batch and run ids of the folder's history before this start; the newest batch last. */
const QStringList kSeeded{QStringLiteral("seed-1"), QStringLiteral("seed-2"), QStringLiteral("seed-3")};

QStringList batchIds(const QList<BatchRecord> &history)
{
    QStringList ids;
    for (const BatchRecord &record : history)
        ids << record.batchId;
    return ids;
}

QStringList runBatchIds(const QList<ProductionRecord> &records)
{
    QStringList ids;
    for (const ProductionRecord &record : records)
        ids << record.batchId;
    return ids;
}

} // namespace journey_production_stores

/*
 * A bait maker with a history opens the program: the window comes without reading
 * the batches and the production log, yet the first batch they commit joins the
 * history they had, and both tabs show all of it.
 */
class TestJourneyProductionStores : public QObject
{
    Q_OBJECT
private slots:
    void aCommitJoinsTheHistoryReadAfterTheWindow();
};

void TestJourneyProductionStores::aCommitJoinsTheHistoryReadAfterTheWindow()
{
    using namespace journey_production_stores;
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(QDir().mkpath(journey.dataPath()));
    QList<BatchRecord> history;
    QList<ProductionRecord> runs;
    for (const QString &id : kSeeded) {
        BatchRecord batch;
        batch.batchId = id;
        batch.recipeName = QStringLiteral("Tiger nut ") + id;
        batch.batchKg = 3.0;
        batch.timestampUtc = QStringLiteral("2026-10-0%1T08:00:00Z").arg(history.size() + 1);
        history << batch;
        ProductionRecord run;
        run.batchId = id;
        run.productionRecordId = QStringLiteral("run-") + id;
        run.recipeName = batch.recipeName;
        runs << run;
    }
    QVERIFY(saveBatchHistoryJson(journey.dataFile(QStringLiteral("batches.json")), history).ok);
    QVERIFY(saveProductionLogFile(journey.dataFile(QStringLiteral("production_log.json")), runs).ok);
    QVERIFY(journey.start());
    AppSession *session = journey.session();

    // Commit 5 kg of the first recipe on the Batches tab; the log's tab is not opened yet.
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *recipe = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(recipe);
    QVERIFY(recipe->count() > 0);
    recipe->setCurrentIndex(0);
    auto *size = batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
    QVERIFY(size);
    size->setValue(5.0);
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit);
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), qPrintable(commit->toolTip()));
    journey.answer(QStringLiteral("Commit Batch"));
    journey.answer(QStringLiteral("Yes"));
    QTest::mouseClick(commit, Qt::LeftButton);
    QVERIFY2(JourneyWindow::waitFor([session] { return session->productionRecords().size() == 4; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QCOMPARE(batchIds(session->batchHistory()).mid(0, 3), kSeeded);
    QCOMPARE(session->batchHistory().size(), 4);
    QCOMPARE(runBatchIds(session->productionRecords()).mid(0, 3), kSeeded);

    // Both tabs show the whole history, the new batch with it.
    auto *historyTable = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(historyTable);
    QVERIFY(JourneyWindow::waitFor([historyTable] { return historyTable->model()->rowCount() == 4; }));
    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *logTable = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(logTable);
    QVERIFY(JourneyWindow::waitFor([logTable] { return logTable->model()->rowCount() == 4; }));

    // A second start reads the four back from the files.
    QVERIFY(journey.restart());
    QCOMPARE(journey.session()->batchHistory().size(), 4);
    QCOMPARE(batchIds(journey.session()->batchHistory()).mid(0, 3), kSeeded);
    QCOMPARE(journey.session()->productionRecords().size(), 4);
}

QTEST_MAIN(TestJourneyProductionStores)
#include "TestJourneyProductionStores.moc"
