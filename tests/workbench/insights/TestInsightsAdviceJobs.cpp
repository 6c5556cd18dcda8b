/*
 * Checks how the insights workbench starts, cancels, merges and drops its background advice jobs.
 * A fixture swaps the real analysis and both workers for stubs, and the workers block on a
 * semaphore so a test can change the workbench while jobs are in flight. The usual order is to
 * show recipes, disturb something, release permits, settle the thread pool, then count merge
 * signals and inspect the displayed advice. The catalog and the published snapshot come from one
 * shared showcase, which is loaded before the first test.
 */
#include "workbench/insights/InsightsWorkbench.h"

#include "analysis/ShowcaseFixture.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include "support/InsightsWorkbenchOverSession.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

// The static is built on the first call and shared by all tests, so the load done in
// initTestCase() serves every later fixture.
ShowcaseFixture &showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

// Waits for the pool first, then runs the event loop so that finished jobs can deliver their
// answers to this thread; the second pass picks up events posted during the first. waitForDone()
// has no timeout here, so a worker still blocked on the semaphore would hang the test. Release
// enough permits before calling this.
void settleJobs()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Every recipe gets the same single line, so two recipes differ only in the name and id passed in.
Recipe makeRecipe(const QString &name, const QString &id)
{
    Recipe recipe;
    recipe.name = name;
    recipe.runtimeSessionId = id;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

// Matches the whole title, so looking for "binding 1" does not accept "binding 12".
bool hasTitle(const RecipeImprovementAdvice &advice, const QString &title)
{
    return std::any_of(advice.items.cbegin(), advice.items.cend(),
                       [&title](const RecipeImprovementItem &item) { return item.title == title; });
}

/**
 * A workbench whose analysis is empty, whose cheap advice leaves the chosen
 * evaluations pending, and whose workers wait for the test to release them
 * and then answer with an item named after their generation.
 */
struct JobFixture
{
    // The directory and session are declared before the workbench because its initializer uses
    // both, and members are built in declaration order.
    QTemporaryDir dir;
    AppSession session;
    std::unique_ptr<InsightsWorkbench> workbench =
        std::make_unique<InsightsWorkbench>(TestSupport::finishedSession(session, dir));
    IngredientCatalog emptyCatalog;
    // The advice builder reads these two switches through the fixture at each refresh, so a test
    // must set them before show().
    bool bindingPending = true;
    bool solHardPending = true;
    // Each worker run takes one permit. A refresh with both evaluations pending therefore needs
    // two permits, and two such refreshes need four.
    QSemaphore release;
    std::atomic_int bindingRuns{0};
    std::atomic_int solHardRuns{0};
    QList<AdviceCancelFlag> bindingFlags;

    JobFixture()
    {
        workbench->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return RecipeCompositionInsight();
        });
        workbench->setAdviceBuilder([this](const Recipe &, const QList<InventoryIngredientRow> &,
                                           const RecipeCompositionInsight &, const InsightConfig &) {
            RecipeImprovementAdvice advice;
            advice.valid = true;
            advice.bindingPending = bindingPending;
            advice.solHardPending = solHardPending;
            return advice;
        });
        session.setCatalog(showcase().catalog);
        workbench->setBindingAdviceWorker([this](BindingAdviceRequest request) {
            ++bindingRuns;
            // Blocks before the cancel flag is read, so a cancellation made while the job is held
            // is reflected in its status.
            release.acquire();
            BindingAdviceAsyncResult result;
            // The answer echoes the request's recipe, generation and snapshot generation, which
            // are what ties a late answer to the state it was computed for.
            result.runtimeSessionId = request.runtimeSessionId;
            result.recipeName = request.recipeName;
            result.generation = request.generation;
            result.snapshotGeneration = request.snapshotGeneration;
            result.status = request.cancelFlag && request.cancelFlag->load() ? AdviceJobStatus::Cancelled
                                                                             : AdviceJobStatus::Completed;
            // The item is attached even when the status is Cancelled, so a test that expects no
            // merge shows that the answer itself was dropped, not that it was empty.
            result.hasItem = true;
            result.item.ruleKey = QStringLiteral("improve.low_binding");
            result.item.title = QStringLiteral("binding %1").arg(request.generation);
            return result;
        });
        workbench->setSolHardAdviceWorker([this](SolHardAdviceRequest request) {
            ++solHardRuns;
            release.acquire();
            SolHardAdviceAsyncResult result;
            result.runtimeSessionId = request.runtimeSessionId;
            result.recipeName = request.recipeName;
            result.generation = request.generation;
            result.snapshotGeneration = request.snapshotGeneration;
            result.status = request.cancelFlag && request.cancelFlag->load() ? AdviceJobStatus::Cancelled
                                                                             : AdviceJobStatus::Completed;
            RecipeImprovementItem item;
            item.ruleKey = QStringLiteral("improve.too_hard");
            item.title = QStringLiteral("solhard %1").arg(request.generation);
            result.items = {item};
            return result;
        });
    }

    // The order matters: permits go out first so no worker stays blocked, then the workbench is
    // destroyed while the semaphore and the switches its lambdas use still exist. Default
    // destruction would run in reverse declaration order and take the semaphore away before the
    // workbench. The 100 permits are simply more than any test needs.
    ~JobFixture()
    {
        release.release(100);
        workbench.reset();
        settleJobs();
    }

    // The view is made visible before the recipes arrive, so that pushing them refreshes the
    // advice and launches the pending jobs.
    void show(const QList<Recipe> &recipes)
    {
        workbench->setViewVisible(true);
        workbench->setRecipes(recipes);
    }
};

} // namespace

class TestInsightsAdviceJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pendingEvaluationsLaunchJobs_data();
    void pendingEvaluationsLaunchJobs();
    void twoRefreshesApplyOnlyTheSecond();
    void hiddenThenShownDropsTheLateResult();
    void shownAgainAfterTheJobsAnsweredRedoesNothing();
    void listPushedWhileHiddenStopsTheJobs();
    void replacedSnapshotDropsSolHardOnly();
    void renamedRecipeDropsTheResult();
    void throwingWorkerChangesNothing();
    void destructionWaitsForRunningJobs();
};

void TestInsightsAdviceJobs::initTestCase()
{
    // The && keeps publish() from running on a showcase that failed to load. A failure here makes
    // Qt Test skip the remaining tests.
    QVERIFY2(showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot),
             qPrintable(showcase().error));
}

void TestInsightsAdviceJobs::pendingEvaluationsLaunchJobs_data()
{
    QTest::addColumn<bool>("binding");
    QTest::addColumn<bool>("solHard");
    QTest::addColumn<bool>("emptyCatalog");
    QTest::addColumn<int>("bindingJobs");
    QTest::addColumn<int>("solHardJobs");
    QTest::addRow("both pending") << true << true << false << 1 << 1;
    QTest::addRow("binding only") << true << false << false << 1 << 0;
    QTest::addRow("nothing pending") << false << false << false << 0 << 0;
    // Both evaluations are pending, yet no job may start without ingredients; the advice must
    // still report itself as pending.
    QTest::addRow("empty catalog") << true << true << true << 0 << 0;
}

void TestInsightsAdviceJobs::pendingEvaluationsLaunchJobs()
{
    QFETCH(bool, binding);
    QFETCH(bool, solHard);
    QFETCH(bool, emptyCatalog);
    QFETCH(int, bindingJobs);
    QFETCH(int, solHardJobs);
    JobFixture fixture;
    fixture.bindingPending = binding;
    fixture.solHardPending = solHard;
    if (emptyCatalog)
        fixture.session.setCatalog(fixture.emptyCatalog);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    // Read without settling: the workers are still held, so these counts are of jobs launched, not
    // of jobs finished.
    QCOMPARE(fixture.workbench->bindingJobsStarted(), bindingJobs);
    QCOMPARE(fixture.workbench->solHardJobsStarted(), solHardJobs);
    // Pending items stay pending until a job answers.
    QCOMPARE(fixture.workbench->displayState()->advice.bindingPending, binding);
}

void TestInsightsAdviceJobs::twoRefreshesApplyOnlyTheSecond()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    // Fetched before the second refresh, so this handle belongs to the first binding job.
    const AdviceCancelFlag firstFlag = fixture.workbench->bindingAdviceCancel();
    fixture.workbench->updateInsights();
    QVERIFY(firstFlag->load());
    const quint64 generation = fixture.workbench->bindingAdviceGeneration();
    // Four permits cover the two superseded jobs as well, which must also run out before the pool
    // is done.
    fixture.release.release(4);
    settleJobs();
    QCOMPARE(merged.size(), 2); // the second refresh's binding and solubility/hardness jobs
    const RecipeImprovementAdvice &advice = fixture.workbench->displayState()->advice;
    // The titles carry the generation: if the second refresh has generation 2, "binding 2" must be
    // shown and "binding 1" must not.
    QVERIFY(hasTitle(advice, QStringLiteral("binding %1").arg(generation)));
    QVERIFY(!hasTitle(advice, QStringLiteral("binding %1").arg(generation - 1)));
    QVERIFY(!advice.bindingPending);
    QVERIFY(!advice.solHardPending);
}

void TestInsightsAdviceJobs::hiddenThenShownDropsTheLateResult()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.workbench->setViewVisible(false);
    fixture.release.release(2);
    settleJobs();
    QCOMPARE(merged.size(), 0);
    QVERIFY(fixture.workbench->displayState()->advice.bindingPending);

    fixture.workbench->setViewVisible(true);
    // The counters are cumulative: one launch from the first show and one from this one. The
    // dropped answers left the advice pending, which is why returning to the view starts the work
    // again.
    QCOMPARE(fixture.workbench->bindingJobsStarted(), 2);
    QCOMPARE(fixture.workbench->solHardJobsStarted(), 2);
    fixture.release.release(2);
    settleJobs();
    QCOMPARE(merged.size(), 2);
}

void TestInsightsAdviceJobs::shownAgainAfterTheJobsAnsweredRedoesNothing()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.release.release(2);
    settleJobs();
    QCOMPARE(merged.size(), 2);
    // Taken after both answers are merged, so the comparison below covers only the hide and show.
    const int refreshes = fixture.workbench->refreshCount();

    // Another tab and back: the advice shown is whole, so nothing is analysed or launched again.
    fixture.workbench->setViewVisible(false);
    fixture.workbench->setViewVisible(true);
    QCOMPARE(fixture.workbench->refreshCount(), refreshes);
    QCOMPARE(fixture.workbench->bindingJobsStarted(), 1);
    QCOMPARE(fixture.workbench->solHardJobsStarted(), 1);
    QVERIFY(!fixture.workbench->displayState()->advice.bindingPending);
}

void TestInsightsAdviceJobs::listPushedWhileHiddenStopsTheJobs()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    const QList<Recipe> list = {makeRecipe(QStringLiteral("A"), QStringLiteral("a"))};
    fixture.workbench->setRecipes(list);
    // A refresh while hidden (a language change does that) starts the jobs.
    fixture.workbench->updateInsights();
    const AdviceCancelFlag flag = fixture.workbench->bindingAdviceCancel();
    const quint64 generation = fixture.workbench->bindingAdviceGeneration();
    QVERIFY(flag && !flag->load());
    // Pushing the same list to the hidden view cancels the jobs without advancing the generation.
    // The permits must come after this call, because the workers read their flag as soon as they
    // get through.
    fixture.workbench->setRecipes(list);
    QVERIFY(flag->load());
    QCOMPARE(fixture.workbench->bindingAdviceGeneration(), generation);
    fixture.release.release(2);
    settleJobs();
    // Same generation and recipe, but the jobs stopped on their flags: nothing is merged.
    QCOMPARE(merged.size(), 0);
}

void TestInsightsAdviceJobs::replacedSnapshotDropsSolHardOnly()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    const quint64 before = SharedAnalysisDataSnapshot::currentGeneration();
    // The same data is published again, yet the generation changes, so the held jobs now carry an
    // outdated snapshot generation. The binding answer is still accepted, while the
    // solubility/hardness answer is dropped and its evaluation stays pending, hence a single
    // merge.
    QVERIFY(SharedAnalysisDataSnapshot::publish(showcase().snapshot));
    QVERIFY(SharedAnalysisDataSnapshot::currentGeneration() != before);
    const quint64 generation = fixture.workbench->solHardAdviceGeneration();
    fixture.release.release(2);
    settleJobs();
    QCOMPARE(merged.size(), 1);
    const RecipeImprovementAdvice &advice = fixture.workbench->displayState()->advice;
    QVERIFY(hasTitle(advice, QStringLiteral("binding %1").arg(fixture.workbench->bindingAdviceGeneration())));
    QVERIFY(!hasTitle(advice, QStringLiteral("solhard %1").arg(generation)));
    QVERIFY(advice.solHardPending);
}

void TestInsightsAdviceJobs::renamedRecipeDropsTheResult()
{
    JobFixture fixture;
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    // The list changes under the running jobs without a refresh of the selected recipe.
    fixture.workbench->setViewVisible(false);
    // The id stays "a" and the line is unchanged; only the name differs from what the running jobs
    // were given.
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A renamed"), QStringLiteral("a"))});
    fixture.release.release(2);
    settleJobs();
    QCOMPARE(merged.size(), 0);
}

void TestInsightsAdviceJobs::throwingWorkerChangesNothing()
{
    JobFixture fixture;
    // With this off, no job waits on the semaphore, so settleJobs() can be called without
    // releasing permits.
    fixture.solHardPending = false;
    // Must be replaced before show(), which launches the job. The return type is spelled out
    // because a body that only throws would be deduced as void.
    fixture.workbench->setBindingAdviceWorker([](BindingAdviceRequest) -> BindingAdviceAsyncResult {
        throw std::runtime_error("evaluation failed");
    });
    QSignalSpy merged(fixture.workbench.get(), &InsightsWorkbench::adviceMerged);
    fixture.show({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    const InsightsDisplayState before = fixture.workbench->displayState();
    settleJobs();
    QCOMPARE(merged.size(), 0);
    QVERIFY(fixture.workbench->displayState()->advice.bindingPending);
    // An unchanged serial shows that the failed job did not lead to a new display state.
    QCOMPARE(fixture.workbench->displayState()->serial, before->serial);
}

// Builds its own workbench instead of using JobFixture, whose workers wait for permits; here the
// worker has to end through its cancel flag alone.
void TestInsightsAdviceJobs::destructionWaitsForRunningJobs()
{
    QTemporaryDir dir;
    AppSession session;
    auto workbench = std::make_unique<InsightsWorkbench>(TestSupport::finishedSession(session, dir));
    std::atomic_bool finished{false};
    std::atomic_bool sawFlag{false};
    workbench->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench->setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                   const RecipeCompositionInsight &, const InsightConfig &) {
        RecipeImprovementAdvice advice;
        advice.bindingPending = true;
        return advice;
    });
    workbench->setBindingAdviceWorker([&finished, &sawFlag](BindingAdviceRequest request) {
        // Polls for at most 200 x 5 ms, about one second, so the test still ends if the flag is
        // never set. Reading the flag again after the loop tells cancellation from running out of
        // time.
        for (int i = 0; i < 200 && !request.cancelFlag->load(); ++i)
            QThread::msleep(5);
        sawFlag = request.cancelFlag->load();
        // Keeps the job busy for 50 ms after it has seen the flag. If the destructor only
        // cancelled and did not wait, finished would most likely still be false when checked.
        QThread::msleep(50);
        finished = true;
        return BindingAdviceAsyncResult();
    });
    session.setCatalog(showcase().catalog);
    workbench->setViewVisible(true);
    workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    QCOMPARE(workbench->bindingJobsStarted(), 1);
    // The worker writes to local variables of this function, so the job has to be over before they
    // go out of scope.
    workbench.reset();
    QVERIFY(finished);
    QVERIFY(sawFlag);
}

// Creates a QCoreApplication without a GUI, which is enough for the event processing in
// settleJobs(). The moc include below is needed because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestInsightsAdviceJobs)
#include "TestInsightsAdviceJobs.moc"
