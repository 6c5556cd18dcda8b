/*
 * Drives a ProductionWorkbench directly and compares its answers with what the AppSession beneath
 * it holds. The tests put records, batch history or stock into the session through its setters and
 * read them back through the workbench. Two go on to the other direction: one saves observations
 * through the workbench and looks for them in the session, the other exports a run and reads the
 * file from disk. Session, data folder and fake inventory are renewed for each test, while the
 * install folder serves the whole run.
 */
#include "workbench/production/ProductionWorkbench.h"

#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "support/FakeBatchInventory.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Fills just the fields the tests look at. The time is 10:00 UTC so that the day stays the one
// given in nearly every time zone: 1 March 10:00 UTC is still 1 March at UTC-10 and at UTC+13.
ProductionRecord run(const QString &id, const QString &recipe, const QDate &day)
{
    ProductionRecord record;
    record.batchId = id;
    record.recipeName = recipe;
    record.recipeVersion = 1;
    record.batchKg = 2.0;
    // The weight stands in the record and again in its frozen part; both get 2.0 so that a reader
    // of either sees the same batch.
    record.frozen.batchKg = 2.0;
    record.producedAtUtc = QDateTime(day, QTime(10, 0), Qt::UTC);
    return record;
}

} // namespace

/** The production log's and the overview's producer without a widget, over a session in a temporary folder. */
class TestProductionWorkbench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsTheLogWhenAskedAndFollowsIt();
    void findsRunsAndFilters();
    void runDetail_data();
    void runDetail();
    void supplierRowsFollowTheStock();
    void overviewMonth();
    void observationSave();
    void exportWritesTheGivenRuns();

private:
    // Lives as long as the test object, because the override set in initTestCase points into it
    // for every test.
    QTemporaryDir m_install;
    // Declared before the session, so that even without cleanup the session is destroyed first and
    // its folder after it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    // Held by value: each workbench is given its address, which stays the same when init assigns a
    // new state to it.
    FakeBatchInventory m_inventory;
};

void TestProductionWorkbench::initTestCase()
{
    // Test mode makes QStandardPaths hand out test locations in place of the user's own, so it is
    // switched on before the first session exists.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestProductionWorkbench::init()
{
    // Qt Test calls init before each test function and before each data row, so the three rows of
    // runDetail start from separate folders too.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_session = CatalogSessionFixture::loadedSession(m_root->filePath(QStringLiteral("data")));
    m_inventory = FakeBatchInventory();
}

void TestProductionWorkbench::cleanup()
{
    // The session goes before the folder it works in, since QTemporaryDir removes its folder when
    // it is destroyed.
    m_session.reset();
    m_root.reset();
}

void TestProductionWorkbench::readsTheLogWhenAskedAndFollowsIt()
{
    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    // Making the workbench must not load the stores; the first call of records() does. The check
    // has to stand before that call, which turns the answer to true even though the log is empty.
    QVERIFY(!m_session->productionStoresLoaded());
    QSignalSpy changed(&workbench, &ProductionWorkbench::recordsChanged);
    QVERIFY(workbench.records().isEmpty());
    QVERIFY(m_session->productionStoresLoaded());

    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1))});
    // Asks for at least one signal, not for an exact number.
    QVERIFY(!changed.isEmpty());
    // Read from the session at every call: no copy goes stale.
    QCOMPARE(workbench.records().size(), 1);
    // The table shows the new run without being told to refresh by the test.
    QCOMPARE(workbench.table().rowCount(), 1);
    QCOMPARE(workbench.table().record(0).batchId, QStringLiteral("B1"));
}

void TestProductionWorkbench::findsRunsAndFilters()
{
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1)),
                                     run(QStringLiteral("B2"), QStringLiteral("Beta"), QDate(2025, 3, 2))});
    // Only B2 gets a batch in the history, while the log has B1 and B2. That lets the test tell
    // the two lookups apart: B1 is found by record() but not by batch().
    BatchRecord batch;
    batch.batchId = QStringLiteral("B2");
    batch.recipeName = QStringLiteral("Beta");
    m_session->setBatchHistory({batch});
    ProductionWorkbench workbench(m_session.get(), &m_inventory);

    // Spaces around an id are ignored, so " B2 " finds "B2". An id that is not in the log gives
    // null, which callers must check before they follow the pointer.
    QVERIFY(workbench.record(QStringLiteral(" B2 ")));
    QCOMPARE(workbench.record(QStringLiteral(" B2 "))->recipeName, QStringLiteral("Beta"));
    QVERIFY(!workbench.record(QStringLiteral("B3")));
    QVERIFY(workbench.batch(QStringLiteral("B2 ")));
    QVERIFY(!workbench.batch(QStringLiteral("B1")));

    // Only the recipe is set; the other fields keep their defaults, which hold nothing back. Of
    // the two runs just B1 is an Alpha run, so one id and one record pass.
    ProductionLogView::Filter filter;
    filter.recipe = QStringLiteral("Alpha");
    QCOMPARE(workbench.passingBatchIds(filter), QSet<QString>{QStringLiteral("B1")});
    QCOMPARE(workbench.filteredRecords(filter).size(), 1);
    QCOMPARE(workbench.passingBatchIds({}).size(), 2);
}

void TestProductionWorkbench::runDetail_data()
{
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<bool>("hasRecord");
    // An empty text in this column does not mean that an empty egg text is expected: the test then
    // accepts any text but an empty one.
    QTest::addColumn<QString>("egg");
    QTest::addColumn<bool>("richFeedback");
    QTest::addRow("no row") << false << false << "Select a production run to view egg-system details." << false;
    QTest::addRow("a row without its run") << true << false << "Not recorded" << false;
    QTest::addRow("a run") << true << true << "" << true;
}

void TestProductionWorkbench::runDetail()
{
    QFETCH(bool, hasRow);
    QFETCH(bool, hasRecord);
    QFETCH(QString, egg);
    QFETCH(bool, richFeedback);
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1))});
    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    // The pointer comes from the workbench and is used before the session's records are set again.
    // Null stands for both cases without a run; hasRow is what tells them apart.
    const ProductionRecord *record = hasRecord ? workbench.record(QStringLiteral("B1")) : nullptr;
    const ProductionRunDetail detail = workbench.runDetail(record, hasRow);
    if (!egg.isEmpty())
        QCOMPARE(detail.eggText, egg);
    else
        QVERIFY(!detail.eggText.isEmpty());
    // Rich text is expected for a real run alone; both placeholder cases are plain, yet still have
    // some text to show.
    QCOMPARE(detail.feedbackIsRichText, richFeedback);
    QVERIFY(!detail.feedbackText.isEmpty());
    if (hasRow && !hasRecord)
        QCOMPARE(detail.hookbait.text, QStringLiteral("Historical hookbait data unavailable"));
    // The run froze no evidence: nothing to open, and the panes say so.
    QVERIFY(!detail.hasFrozenFunctionalSystems);
    QVERIFY(!detail.hasFrozenExplainabilityReport);
    // Compares two truths: the prompt to select a run must be there when no row is picked and must
    // be absent when one is, even if that row has no run.
    QCOMPARE(detail.functionalSystemsText.startsWith(QLatin1String("Select a production run")), !hasRow);
    QCOMPARE(detail.explainabilityText.startsWith(QLatin1String("Select a production run")), !hasRow);
}

void TestProductionWorkbench::supplierRowsFollowTheStock()
{
    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    QVERIFY(workbench.supplierRows().isEmpty());
    // Stock items name their ingredient by its index in the catalog, so the index is looked up
    // from the id and not written down as a number.
    const int fishmeal = CatalogSessionFixture::indexOf(*m_session, QStringLiteral("fishmeal"));
    InventoryItem item;
    item.ingredientIndex = fishmeal;
    item.quantity = 1000;
    item.unit = QStringLiteral("g");
    item.supplier = QStringLiteral("Bait Mill");
    m_session->setInventoryItems({item});
    const QList<InventorySupplierRow> rows = workbench.supplierRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().ingredientIndex, fishmeal);
    // The item carries no name, only the index; "Fish Meal" is resolved from the catalog.
    QCOMPARE(rows.first().ingredientName, QStringLiteral("Fish Meal"));
    QCOMPARE(rows.first().supplier, QStringLiteral("Bait Mill"));
}

void TestProductionWorkbench::overviewMonth()
{
    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    QSignalSpy stock(&workbench, &ProductionWorkbench::stockChanged);
    // Taken before any run exists, as the banner to compare March with later.
    const OverviewMonthView empty = workbench.overviewMonth(QDate(2025, 3, 1));
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1)),
                                     run(QStringLiteral("B2"), QStringLiteral("Alpha"), QDate(2025, 3, 20)),
                                     run(QStringLiteral("B3"), QStringLiteral("Beta"), QDate(2025, 4, 2))});
    const OverviewMonthView march = workbench.overviewMonth(QDate(2025, 3, 1));
    // The day passed in picks the month: B1 and B2 fall in March, which gives "2", and B3 on 2
    // April is left for the April view, which gives "1". The card holds text, not a number.
    QCOMPARE(march.cards.batches, QStringLiteral("2"));
    QVERIFY(march.cards.topRecipe.contains(QLatin1String("Alpha")));
    QVERIFY(march.banner != empty.banner);
    QVERIFY(!march.actions.isEmpty());
    QVERIFY(march.monthTitle.contains(QLatin1String("2025")));
    QCOMPARE(workbench.overviewMonth(QDate(2025, 4, 1)).cards.batches, QStringLiteral("1"));
    m_session->setInventoryItems({});
    // The spy has listened since the workbench was made, so this asks that the stock signal has
    // come at least once by now.
    QVERIFY(!stock.isEmpty());
}

void TestProductionWorkbench::observationSave()
{
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1))});
    ProductionProcessObservations observations;
    observations.breakageNote = QStringLiteral("two split");

    // Without an inventory the save is refused, and the next check makes sure the refusal left the
    // record as it was.
    ProductionWorkbench withoutStock(m_session.get(), nullptr);
    QVERIFY(!withoutStock.saveObservations(QStringLiteral("B1"), observations, true).ok);
    QVERIFY(!m_session->productionRecords().first().hasProcessObservations);

    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    // With the inventory in place the unknown id is the reason for the refusal, and the message
    // has to name it.
    const ProductionActionResult unknown = workbench.saveObservations(QStringLiteral("B9"), observations, true);
    QVERIFY(!unknown.ok);
    QVERIFY(unknown.message.contains(QLatin1String("B9")));
    const ProductionActionResult saved = workbench.saveObservations(QStringLiteral("B1"), observations, true);
    QVERIFY2(saved.ok, qPrintable(saved.message));
    // Read from the session again, not from the workbench, to show that the save reached the
    // shared store.
    QVERIFY(m_session->productionRecords().first().hasProcessObservations);
    QCOMPARE(m_session->productionRecords().first().processObservations.breakageNote, QStringLiteral("two split"));
}

void TestProductionWorkbench::exportWritesTheGivenRuns()
{
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), QDate(2025, 3, 1)),
                                     run(QStringLiteral("B2"), QStringLiteral("Beta"), QDate(2025, 3, 2))});
    ProductionWorkbench workbench(m_session.get(), &m_inventory);
    const QString path = m_root->filePath(QStringLiteral("log.csv"));
    // Hands over the second run only, B2 with recipe Beta. Finding "Beta" but no "Alpha" in the
    // file shows that the export writes the list it is given and not the whole log.
    QVERIFY(workbench.exportCsv(path, {workbench.records().at(1)}).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    QVERIFY(csv.contains("Beta"));
    QVERIFY(!csv.contains("Alpha"));
}

QTEST_MAIN(TestProductionWorkbench)
#include "TestProductionWorkbench.moc"
