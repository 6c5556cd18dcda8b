/*
 * Checks how an optimizer run starts, finishes and stays tied to its recipe while the recipe list
 * changes around it. The planner works on a pool thread and waits there for a semaphore permit, so
 * a test can act while a run is surely still open. The usual order is: set the recipes, start,
 * change something, attach the signal spy, then call finish(), which lets the planner go on and
 * delivers its result on the test thread. One further test checks the progress bar's step function
 * by itself.
 */
#include "workbench/InsightsWorkbench.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <stdexcept>

namespace {

// The grams can be varied so that a test can build the same recipe, with the same id, as an edited
// one.
Recipe makeRecipe(const QString &name, const QString &id, double grams = 1000.0)
{
    Recipe recipe;
    recipe.name = name;
    recipe.runtimeSessionId = id;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), QStringLiteral("dry"), grams, QStringLiteral("fm")}};
    return recipe;
}

/** A workbench whose analyses are empty and whose planner waits for the test. */
struct RunFixture
{
    std::unique_ptr<InsightsWorkbench> workbench = std::make_unique<InsightsWorkbench>();
    QList<InventoryIngredientRow> rows;
    QSemaphore release;
    QList<InsightsOptimizerRequest> requests;
    bool throwInPlanner = false;

    RunFixture()
    {
        workbench->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return RecipeCompositionInsight();
        });
        workbench->setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                       const RecipeCompositionInsight &, const InsightConfig &) {
            return RecipeImprovementAdvice();
        });
        // The lambda uses the fixture through this, so the fixture must outlive any planner call;
        // the destructor sees to that.
        workbench->setOptimizationPlanner([this](const InsightsOptimizerRequest &request) {
            // Blocks until finish() or the destructor gives a permit. The throw flag is read after
            // this point, but tests set it before they start the run.
            release.acquire();
            if (throwInPlanner)
                throw std::runtime_error("search failed");
            OptimizationResult result;
            result.hasCandidate = true;
            // Returns the input as the candidate, so the outcome does not depend on a real search.
            result.optimizedRecipe = request.recipe;
            return result;
        });
        workbench->setInventoryRows(&rows);
        workbench->setViewVisible(true);
    }

    // A failed QCOMPARE leaves the test at once, perhaps with a planner still blocked. The spare
    // permits free it, and the wait lets it end before the semaphore and the other members are
    // destroyed.
    ~RunFixture()
    {
        release.release(10);
        QThreadPool::globalInstance()->waitForDone();
    }

    // The order matters: give the permit, wait until the pool is idle, then process events. The
    // result reaches the workbench through the event loop, so without the last step the run would
    // still count as open.
    void finish()
    {
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestInsightsOptimizerRun : public QObject
{
    Q_OBJECT

private slots:
    void progressFill_data();
    void progressFill();
    void startGuards();
    void clickDuringRunDoesNothing();
    void resultBelongsToTheRunRecipe_data();
    void resultBelongsToTheRunRecipe();
    void throwingPlannerReportsFailure();
};

// The first tick moves 0.1045, which is 11 percent of the 0.95 left up to 0.97. Near the end the
// step does not fall below 0.0035, as in 0.96 to 0.9635. From 0.968 that step would give 0.9715,
// so it is cut to 0.97.
void TestInsightsOptimizerRun::progressFill_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addRow("first tick") << 0.02 << 0.1245;
    QTest::addRow("minimum step") << 0.96 << 0.9635;
    QTest::addRow("cut at the ceiling") << 0.968 << 0.97;
    QTest::addRow("at the ceiling") << 0.97 << 0.97;
}

void TestInsightsOptimizerRun::progressFill()
{
    QFETCH(double, before);
    QFETCH(double, after);
    // The values are sums of doubles, so they are compared with a tiny tolerance instead of
    // exactly.
    QVERIFY2(qAbs(nextOptimizeProgress(before) - after) < 1e-12,
             qPrintable(QStringLiteral("%1 → %2, expected %3").arg(before).arg(nextOptimizeProgress(before)).arg(after)));
}

void TestInsightsOptimizerRun::startGuards()
{
    RunFixture fixture;
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::NoRecipe);
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("Pop-Up Special"), QStringLiteral("a"))});
    // The two arguments count differently: -1 means no choice in the first, 0 means none in the
    // second. So 0, 0 is a valid start further down, while -1, 0 is refused.
    QCOMPARE(fixture.workbench->startOptimizer(-1, 0), OptimizerStartStatus::NoProfile);
    QVERIFY(!fixture.workbench->optimizing());
    // A null pointer means no inventory. The empty list set afterwards is accepted.
    fixture.workbench->setInventoryRows(nullptr);
    QCOMPARE(fixture.workbench->startOptimizer(2, 0), OptimizerStartStatus::NoInventory);
    fixture.workbench->setInventoryRows(&fixture.rows);
    // A preservation profile alone is enough.
    QCOMPARE(fixture.workbench->startOptimizer(-1, 2), OptimizerStartStatus::Started);
    QVERIFY(fixture.workbench->optimizing());
    // The run works on the view's one bait-type rule: the boilie named as a pop-up is a pop-up.
    QCOMPARE(fixture.workbench->runIdentity().workingCopy.baitType, QStringLiteral("popup"));
    // Attaching the spy after the start loses nothing, because the planner is still waiting for
    // its permit.
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!fixture.workbench->optimizing());
}

void TestInsightsOptimizerRun::clickDuringRunDoesNothing()
{
    RunFixture fixture;
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::Started);
    // The planner has no permit yet, so the first run is certainly open when the second start is
    // refused.
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::AlreadyRunning);
    fixture.finish();
    QVERIFY(!fixture.workbench->optimizing());
}

// The index is where the run's recipe stands when the run ends, or -1 when it can't be found. The
// edited recipe keeps its id a but has 999 instead of 1000 grams and also gives -1, so a matching
// id alone is not enough.
void TestInsightsOptimizerRun::resultBelongsToTheRunRecipe_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("index");
    QTest::addRow("another recipe selected") << "select" << 0;
    QTest::addRow("recipe moved") << "move" << 1;
    QTest::addRow("recipe edited") << "edit" << -1;
    QTest::addRow("recipe removed") << "remove" << -1;
}

void TestInsightsOptimizerRun::resultBelongsToTheRunRecipe()
{
    QFETCH(QString, change);
    QFETCH(int, index);
    RunFixture fixture;
    const Recipe a = makeRecipe(QStringLiteral("A"), QStringLiteral("a"));
    const Recipe b = makeRecipe(QStringLiteral("B"), QStringLiteral("b"));
    fixture.workbench->setRecipes({a, b});
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::Started);
    // The change falls between start and finish(), while the planner is held back.
    if (change == QLatin1String("select"))
        fixture.workbench->selectRecipe(1);
    else if (change == QLatin1String("move"))
        fixture.workbench->setRecipes({b, a});
    else if (change == QLatin1String("edit"))
        fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"), 999.0), b});
    else
        fixture.workbench->setRecipes({b});
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fixture.workbench->runRecipeIndex(), index);
    // The preview's base is the run's recipe, whatever is selected now.
    QCOMPARE(fixture.workbench->runIdentity().workingCopy.name, QStringLiteral("A"));
}

// An exception on the pool thread must not leave the run open: the finished signal still comes
// exactly once, with true as its second argument.
void TestInsightsOptimizerRun::throwingPlannerReportsFailure()
{
    RunFixture fixture;
    fixture.throwInPlanner = true;
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    QCOMPARE(fixture.workbench->startOptimizer(1, 0), OptimizerStartStatus::Started);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.first().at(1).toBool());
    QVERIFY(!fixture.workbench->optimizing());
}

QTEST_GUILESS_MAIN(TestInsightsOptimizerRun)
#include "TestInsightsOptimizerRun.moc"
