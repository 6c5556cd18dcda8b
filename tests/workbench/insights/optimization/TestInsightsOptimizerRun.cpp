/*
 * Checks how the workbench runs the optimizer and what happens to its result up to the apply.
 * RunFixture gives the workbench a planner that waits on a semaphore, so a test can start a run,
 * change recipes or click again while it is in progress, and then call finish() to let the result
 * arrive. The remaining tests call the steps around a run directly: rejecting or confirming shelf
 * results, adding simulation notes, writing the audit lines and choosing what an apply click does.
 * Those steps change the OptimizationResult they are given, so the tests check its fields as well
 * as the return value.
 */
#include "workbench/insights/InsightsWorkbench.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include "support/InsightsWorkbenchOverSession.h"

#include <QtTest>

#include <optional>
#include <stdexcept>

// The tables carry these types through QTest::addColumn and QFETCH, which store values by meta
// type. Without the declarations the columns, including the lists of metric rows, would not
// compile.
Q_DECLARE_METATYPE(DecisionMetricDelta)
Q_DECLARE_METATYPE(OptimizationApplyStep)

namespace {

// Makes the smallest recipe that can be optimized: a single dry line. The id tells recipes apart
// between calls, and the grams let a test make an edited version with the same name and id.
Recipe makeRecipe(const QString &name, const QString &id, double grams = 1000.0)
{
    Recipe recipe;
    recipe.name = name;
    recipe.runtimeSessionId = id;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, grams, QStringLiteral("fm")}};
    return recipe;
}

/** A workbench whose analyses are empty and whose planner waits for the test. */
struct RunFixture
{
    // The order of these members matters. The workbench is built from the session and the
    // directory, so both have to be declared before it, and as members are destroyed in reverse,
    // they also outlive it.
    QTemporaryDir dir;
    AppSession session;
    std::unique_ptr<InsightsWorkbench> workbench =
        std::make_unique<InsightsWorkbench>(TestSupport::finishedSession(session, dir));
    QList<InventoryIngredientRow> rows;
    // Starts with no permits, so a planner that has been started stops at acquire() until the test
    // releases it.
    QSemaphore release;
    QList<InsightsOptimizerRequest> requests;
    // Read by the planner after it has passed the semaphore, so a test has to set it before it
    // calls finish().
    bool throwInPlanner = false;
    /** Lines the planner's candidate holds instead of the request's. */
    QList<RecipeLine> candidateLines;

    RunFixture()
    {
        // The analysis and the advice return default values, so no real analysis adds to or slows
        // down the runs tested here.
        workbench->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return RecipeCompositionInsight();
        });
        workbench->setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                       const RecipeCompositionInsight &, const InsightConfig &) {
            return RecipeImprovementAdvice();
        });
        // Stands in for the search and runs on a pool thread. It takes its permit before it reads
        // anything else, which keeps the run open for as long as the test needs. It captures the
        // fixture, so the fixture must not go away while a planner is still running.
        workbench->setOptimizationPlanner([this](const InsightsOptimizerRequest &request) {
            release.acquire();
            if (throwInPlanner)
                throw std::runtime_error("search failed");
            OptimizationResult result;
            result.hasCandidate = true;
            // The candidate is the requested recipe itself unless the test supplied lines, and no
            // score is set, as the tests that use the fixture look at the run and not at the
            // quality of its result.
            result.optimizedRecipe = request.recipe;
            if (!candidateLines.isEmpty())
                result.optimizedRecipe.items = candidateLines;
            return result;
        });
        // The list is empty but the pointer is not null, and that is what counts: an empty
        // inventory lets a run start, whereas startGuards() shows that nullptr refuses it.
        workbench->setInventoryRows(&rows);
        workbench->setViewVisible(true);
    }

    // Runs before the members are destroyed, so a planner that is still working can use the
    // semaphore and the other fields until it is done.
    ~RunFixture()
    {
        // A test that fails early returns without calling finish() and leaves its planner waiting.
        // The spare permits free it, and without them waitForDone() would block forever.
        release.release(10);
        QThreadPool::globalInstance()->waitForDone();
    }

    // Lets one planner through and brings its result home. The three steps need this order: the
    // permit frees the worker, the wait makes sure it has ended, and processing events then
    // delivers what it queued for this thread. Without the last step the test would look at the
    // workbench before it had handled the result.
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
    void candidateHoldsOneLinePerIngredient();
    void shelfDeltaRejection_data();
    void shelfDeltaRejection();
    void shelfSync_data();
    void shelfSync();
    void postApplyAudit_data();
    void postApplyAudit();
    void preApplyAudit_data();
    void preApplyAudit();
    void wholeRecipeSimulationNotes_data();
    void wholeRecipeSimulationNotes();
    void applyStep_data();
    void applyStep();
    void simulationRunsOnlyForACandidate_data();
    void simulationRunsOnlyForACandidate();
};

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
    // The expected values are decimal fractions that a double cannot hold exactly, so the
    // comparison allows a tiny difference, far below the smallest step.
    QVERIFY2(qAbs(nextOptimizeProgress(before) - after) < 1e-12,
             qPrintable(QStringLiteral("%1 → %2, expected %3").arg(before).arg(nextOptimizeProgress(before)).arg(after)));
}

// Goes through the reasons for refusing a start, clearing one obstacle at a time: no recipe, no
// profile, no inventory. Each refusal has its own status, so the caller can tell the user what is
// missing.
void TestInsightsOptimizerRun::startGuards()
{
    RunFixture fixture;
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::NoRecipe);
    Recipe popup = makeRecipe(QStringLiteral("Pop-Up Special"), QStringLiteral("a"));
    popup.baitType = BaitType::Popup;
    fixture.workbench->setRecipes({popup});
    // Goal -1 and preservation 0 both mean "none". With neither chosen the run has nothing to aim
    // at, and the refused start must leave the workbench idle.
    QCOMPARE(fixture.workbench->startOptimizer(-1, 0), OptimizerStartStatus::NoProfile);
    QVERIFY(!fixture.workbench->optimizing());
    fixture.workbench->setInventoryRows(nullptr);
    QCOMPARE(fixture.workbench->startOptimizer(2, 0), OptimizerStartStatus::NoInventory);
    fixture.workbench->setInventoryRows(&fixture.rows);
    // A preservation profile alone is enough.
    QCOMPARE(fixture.workbench->startOptimizer(-1, 2), OptimizerStartStatus::Started);
    QVERIFY(fixture.workbench->optimizing());
    // The run works on the recipe's own kind.
    QCOMPARE(fixture.workbench->runIdentity().workingCopy.baitType, BaitType::Popup);
    // The spy can be attached after the start because the planner is still held at the semaphore,
    // so the signal cannot have been sent yet.
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!fixture.workbench->optimizing());
}

// A second start while the first is still open has to be refused and must not queue another
// search. A single finish() is then enough to end the optimizing state, although startOptimizer()
// was called twice.
void TestInsightsOptimizerRun::clickDuringRunDoesNothing()
{
    RunFixture fixture;
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::Started);
    QCOMPARE(fixture.workbench->startOptimizer(0, 0), OptimizerStartStatus::AlreadyRunning);
    fixture.finish();
    QVERIFY(!fixture.workbench->optimizing());
}

// The index column says where the run's recipe is when the result arrives. Selecting another
// recipe leaves it at 0, and swapping the list moves it to 1. -1 means that the recipe the result
// was made for no longer exists in that form.
void TestInsightsOptimizerRun::resultBelongsToTheRunRecipe_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("index");
    QTest::addRow("another recipe selected") << "select" << 0;
    QTest::addRow("recipe moved") << "move" << 1;
    // The edited recipe keeps its name and id and changes from 1000 to 999 grams, so finding the
    // id again is not enough: the content has to match too, or a result would be applied to a
    // recipe it was not worked out for.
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
    if (change == QLatin1String("select"))
        fixture.workbench->selectRecipe(1);
    else if (change == QLatin1String("move"))
        fixture.workbench->setRecipes({b, a});
    else if (change == QLatin1String("edit"))
        fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"), 999.0), b});
    else
        fixture.workbench->setRecipes({b});
    // Everything above happened while the planner was waiting, so the list is already changed when
    // the result comes in. The signal must still arrive, even for a recipe that is gone.
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fixture.workbench->runRecipeIndex(), index);
    // The preview's base is the run's recipe, whatever is selected now.
    QCOMPARE(fixture.workbench->runIdentity().workingCopy.name, QStringLiteral("A"));
}

// An exception in the planner happens on a pool thread and must not get out of it. It has to
// arrive as an ordinary end of the run, with the signal's second argument set to mark the failure
// and the workbench ready for another start.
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

void TestInsightsOptimizerRun::candidateHoldsOneLinePerIngredient()
{
    // The search adds grams of an ingredient the recipe holds as a line of its own (seen with
    // 40 + 15 ml of fish protein hydrolysate); applied as it came, the recipe kept both lines.
    RunFixture fixture;
    const QString fph = QStringLiteral("fish_protein_hydrolysate");
    // The five lines cover what may and may not be merged. The first and third share id and type
    // and become one. The fourth has a similar name but another id, and the fifth has the same id
    // but is dry instead of liquid, so both stay separate and four lines remain.
    fixture.candidateLines = {
        RecipeLine{104, QStringLiteral("Fish Protein Hydrolysate"), RecipeLineType::Liquid, 40.0, fph},
        RecipeLine{-1, QStringLiteral("Semolina"), RecipeLineType::Dry, 1000.0, QStringLiteral("semolina")},
        RecipeLine{-1, QStringLiteral("Fish Protein Hydrolysate"), RecipeLineType::Liquid, 15.0, fph},
        RecipeLine{-1, QStringLiteral("Fish Hydrolysate"), RecipeLineType::Liquid, 15.0,
                   QStringLiteral("fish_hydrolysate")},
        RecipeLine{-1, QStringLiteral("Fish Protein Hydrolysate"), RecipeLineType::Dry, 5.0, fph},
    };
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    QSignalSpy finished(fixture.workbench.get(), &InsightsWorkbench::optimizationFinished);
    QCOMPARE(fixture.workbench->startOptimizer(2, 0), OptimizerStartStatus::Started);
    fixture.finish();
    QCOMPARE(finished.size(), 1);
    // The planner returned the lines exactly as listed, so the merging seen here was done by the
    // workbench before it sent the signal.
    const QList<RecipeLine> lines = finished.first().at(0).value<OptimizationResult>().optimizedRecipe.items;
    QCOMPARE(lines.size(), 4);
    // Merged into the first line of the ingredient, where it stood; another kind stays apart.
    QCOMPARE(lines.at(0).ingredientId, fph);
    // 40 + 15 = 55. The merged line also keeps the first line's ingredient index of 104 and not
    // the -1 of the line that was added to it.
    QCOMPARE(lines.at(0).gramsPerKg, 55.0);
    QCOMPARE(lines.at(0).ingredientIndex, 104);
    QCOMPARE(lines.at(1).name, QStringLiteral("Semolina"));
    QCOMPARE(lines.at(2).ingredientId, QStringLiteral("fish_hydrolysate"));
    QCOMPARE(lines.at(3).type, RecipeLineType::Dry);
    QCOMPARE(lines.at(3).gramsPerKg, 5.0);
}

// The rule applies when the goal is 5 and the bait is a boilie, and it rejects a delta of zero or
// less. A gain as small as 0.001 passes, and so does a zero delta with another bait or another
// goal.
void TestInsightsOptimizerRun::shelfDeltaRejection_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<bool>("boilie");
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("rejected");
    QTest::addRow("shelf boilie, delta 0") << 5 << true << 0.0 << true;
    QTest::addRow("shelf boilie, delta -1") << 5 << true << -1.0 << true;
    QTest::addRow("shelf boilie, delta 0.001") << 5 << true << 0.001 << false;
    QTest::addRow("shelf pop-up, delta 0") << 5 << false << 0.0 << false;
    QTest::addRow("attraction boilie, delta 0") << 2 << true << 0.0 << false;
}

void TestInsightsOptimizerRun::shelfDeltaRejection()
{
    QFETCH(int, goal);
    QFETCH(bool, boilie);
    QFETCH(double, delta);
    QFETCH(bool, rejected);
    OptimizationResult result;
    result.hasCandidate = true;
    result.scoreDelta = delta;
    // The change, the missing ingredient and the inventory flag are filled in beforehand so that
    // the test can see them cleared. A rejected result that kept them could still ask the user to
    // buy something for it.
    result.changes = {OptimizationChange{QStringLiteral("add"), QStringLiteral("Salt"), 7.0}};
    result.missingIngredients = {QStringLiteral("Salt")};
    result.hasInventoryIssues = true;
    QCOMPARE(rejectNonPositiveShelfDelta(result, goal, boilie), rejected);
    QCOMPARE(result.canApply, !rejected);
    QCOMPARE(result.changes.isEmpty(), rejected);
    QCOMPARE(result.missingIngredients.isEmpty(), rejected);
    QCOMPARE(result.hasInventoryIssues, !rejected);
    QVERIFY(result.hasCandidate); // the candidate stays for the preview
}

void TestInsightsOptimizerRun::shelfSync_data()
{
    QTest::addColumn<bool>("beforeValid");
    QTest::addColumn<double>("beforeDays");
    QTest::addColumn<bool>("afterValid");
    QTest::addColumn<double>("afterDays");
    QTest::addColumn<bool>("improved");
    QTest::addRow("longer shelf life") << true << 30.0 << true << 120.0 << true;
    // The shelf life has to become longer: an equal number of days is no improvement and withdraws
    // the candidate.
    QTest::addRow("equal final days") << true << 30.0 << true << 30.0 << false;
    // The 120 days would be a clear gain, but an invalid estimate must not count, whatever number
    // it holds.
    QTest::addRow("after invalid") << true << 30.0 << false << 120.0 << false;
}

// Compares the estimates by finalDays and writes the verdict into the result. A failed comparison
// takes away both the candidate and the permission to apply, and puts the explanation into the
// message.
void TestInsightsOptimizerRun::shelfSync()
{
    QFETCH(bool, beforeValid);
    QFETCH(double, beforeDays);
    QFETCH(bool, afterValid);
    QFETCH(double, afterDays);
    QFETCH(bool, improved);
    ShelfLifeEstimate before;
    before.valid = beforeValid;
    before.finalDays = beforeDays;
    // The four limits are all different and do not match the final days, so a range field filled
    // from the wrong estimate or the wrong end would show up.
    before.minDays = 20;
    before.maxDays = 40;
    ShelfLifeEstimate after;
    after.valid = afterValid;
    after.finalDays = afterDays;
    after.minDays = 90;
    after.maxDays = 150;
    OptimizationResult result;
    result.hasCandidate = true;
    QCOMPARE(applyShelfSync(result, before, after), improved);
    QCOMPARE(result.hasCandidate, improved);
    QCOMPARE(result.canApply, improved);
    QCOMPARE(result.message.startsWith(QLatin1String("No complete shelf-stable correction found")), !improved);
    // The range depends on both estimates being valid and not on an improvement. In the row with
    // equal days the candidate is withdrawn, yet the range is still there for the preview.
    QCOMPARE(result.hasShelfLifeRange, beforeValid && afterValid);
    if (result.hasShelfLifeRange) {
        QCOMPARE(result.shelfLifeBeforeMinDays, 20);
        QCOMPARE(result.shelfLifeAfterMaxDays, 150);
    }
}

// The list holds two recipes, so index 2 is the first one past its end. In that case, with -1, or
// without an inventory, the audit has to return false and write no line.
void TestInsightsOptimizerRun::postApplyAudit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inventory");
    QTest::addColumn<bool>("audited");
    QTest::addRow("applied recipe") << 1 << true << true;
    QTest::addRow("no index") << -1 << true << false;
    QTest::addRow("index past the list") << 2 << true << false;
    QTest::addRow("no inventory") << 0 << false << false;
}

void TestInsightsOptimizerRun::postApplyAudit()
{
    QFETCH(int, index);
    QFETCH(bool, inventory);
    QFETCH(bool, audited);
    RunFixture fixture;
    QStringList tags;
    QStringList names;
    // Replaces the fixture's silent analysis with one that records who asked for it and for which
    // recipe, so the test can tell the audit's call from others.
    fixture.workbench->setAnalyzer([&](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                       const InsightConfig &config) {
        tags.append(config.auditCallerTag);
        names.append(recipe.name);
        return RecipeCompositionInsight();
    });
    Recipe popup = makeRecipe(QStringLiteral("B (popup)"), QStringLiteral("b"));
    popup.baitType = BaitType::Popup;
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a")), popup});
    if (!inventory)
        fixture.workbench->setInventoryRows(nullptr);
    // Setting the recipes can already have run the analysis. Clearing the lists here leaves just
    // the calls made by the audit.
    tags.clear();
    names.clear();
    LogCapture log("qvn.workbench.insights");
    OptimizationResult result;
    result.scoreDelta = 2.5;
    QCOMPARE(fixture.workbench->logPostApplyAudit(result, index, 1), audited);
    QCOMPARE(tags.count(QStringLiteral("Insights.OptimizePostApplyAudit")), audited ? 1 : 0);
    const QStringList post = log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT] phase=post"));
    QCOMPARE(post.size(), audited ? 1 : 0);
    if (audited) {
        // The recipe at the index now, its missing bait type settled from the name.
        QCOMPARE(names.first(), QStringLiteral("B (popup)"));
        QVERIFY(post.first().contains(QStringLiteral("optimizerDelta=2.5")));
        QCOMPARE(log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT_FRESH] recipeQualityAfter=")).size(), 1);
        QVERIFY(log.linesContaining(QStringLiteral("baitType=popup")).size() == 1);
    }
}

// Unlike the audit after the apply, this analysis also depends on a debug switch. The rows turn
// off one condition at a time, and the analysis runs when the switch is on, the index is in the
// list and there is an inventory.
void TestInsightsOptimizerRun::preApplyAudit_data()
{
    QTest::addColumn<bool>("scoreAudit");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inventory");
    QTest::addColumn<bool>("analysed");
    QTest::addRow("score audit on") << true << 1 << true << true;
    QTest::addRow("score audit off") << false << 1 << true << false;
    QTest::addRow("on, index past the list") << true << 2 << true << false;
    QTest::addRow("on, no inventory") << true << 1 << false << false;
}

void TestInsightsOptimizerRun::preApplyAudit()
{
    QFETCH(bool, scoreAudit);
    QFETCH(int, index);
    QFETCH(bool, inventory);
    QFETCH(bool, analysed);
    // The two branches need different constructors, one with a value and one without. The optional
    // lets either of them live to the end of the test, where a plain local would end with its
    // branch and restore the variable too early.
    std::optional<ScopedSwitch> scoped;
    if (scoreAudit)
        scoped.emplace("QVN_DEBUG_SCORE_AUDIT", QByteArray("1"));
    else
        scoped.emplace("QVN_DEBUG_SCORE_AUDIT");
    RunFixture fixture;
    QStringList tags;
    QStringList names;
    fixture.workbench->setAnalyzer([&](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                       const InsightConfig &config) {
        tags.append(config.auditCallerTag);
        names.append(recipe.name);
        return RecipeCompositionInsight();
    });
    Recipe popup = makeRecipe(QStringLiteral("B (popup)"), QStringLiteral("b"));
    popup.baitType = BaitType::Popup;
    fixture.workbench->setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a")), popup});
    if (!inventory)
        fixture.workbench->setInventoryRows(nullptr);
    tags.clear();
    names.clear();
    LogCapture log("qvn.workbench.insights");
    OptimizationResult result;
    result.scoreDelta = 1.5;
    result.baseline.recipeQuality = 61.0;
    QCOMPARE(fixture.workbench->logPreApplyAudit(result, index), analysed);
    // The whole list is compared, so the audit has to make exactly one analysis under its own tag,
    // or none.
    QCOMPARE(tags, analysed ? QStringList{QStringLiteral("Insights.OptimizePreApplyAudit")} : QStringList());
    QCOMPARE(log.linesContaining(QStringLiteral("caller=InsightsTab::onOptimizeFinished.preApplyAudit")).size(),
             analysed ? 1 : 0);
    if (analysed)
        QCOMPARE(names, QStringList{QStringLiteral("B (popup)")});
    // The before-and-after line is written whether or not the recipe was analysed.
    const QStringList pre = log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT] phase=pre"));
    QCOMPARE(pre.size(), 1);
    QVERIFY(pre.first().contains(QStringLiteral("recipeQualityBefore=61")));
    QVERIFY(pre.first().contains(QStringLiteral("optimizerDelta=1.5")));
    if (analysed)
        QVERIFY(log.linesContaining(QStringLiteral("baitType=popup")).size() == 1);
}

namespace {

// Builds one row of the simulation's table and works out delta from the two values, so the three
// cannot disagree. The key and the out-of-range flag keep their defaults, and the tests that need
// them set them on the returned row.
DecisionMetricDelta metricRow(const QString &label, double before, double after, bool primary = false,
                              bool available = true, const QString &note = QString())
{
    DecisionMetricDelta row;
    row.metricLabel = label;
    row.before = before;
    row.after = after;
    row.delta = after - before;
    row.primary = primary;
    row.available = available;
    row.note = note;
    return row;
}

} // namespace

// The labels column lists the rows that have to be written, in order. An empty list means that
// nothing at all is added, not even the heading.
void TestInsightsOptimizerRun::wholeRecipeSimulationNotes_data()
{
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<bool>("simulated");
    QTest::addColumn<QList<DecisionMetricDelta>>("effects");
    QTest::addColumn<QList<DecisionMetricDelta>>("tradeOffs");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("headlinePredicts");

    const QList<DecisionMetricDelta> none;
    QTest::addRow("no candidate") << false << true << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60, 64, true)}
                                  << none << QStringList() << false;
    QTest::addRow("simulation aborted") << true << false
                                        << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60, 64, true)}
                                        << none << QStringList() << false;
    QTest::addRow("primary row kept however small")
        << true << true << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60.0, 60.1, true)} << none
        << QStringList{"Recipe Quality"} << false;
    // The limit for a row that is not primary is a change of 0.35: 50.0 to 50.34 is left out as
    // too small, and 40.0 to 40.35 is just enough. The row above shows that a primary row is kept
    // with a change of 0.1.
    QTest::addRow("0.34 left out, 0.35 kept")
        << true << true
        << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60, 62, true), metricRow("Binding", 50.0, 50.34),
                                      metricRow("Hardness", 40.0, 40.35)}
        << none << QStringList{"Recipe Quality", "Hardness"} << false;
    QTest::addRow("unavailable row left out, trade-offs after effects")
        << true << true
        << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60, 62, true), metricRow("Leakage", 0, 0, false, false)}
        << QList<DecisionMetricDelta>{metricRow("Solubility", 30, 25)} << QStringList{"Recipe Quality", "Solubility"} << false;
    // The change of -0.2 is below the limit of 0.35 and would normally be dropped. The flag
    // overrides that, so the user hears of a value that was already out of range and gets worse.
    DecisionMetricDelta worse = metricRow("Binding", 40.0, 39.8);
    worse.worsensOutsideRange = true;
    QTest::addRow("a small step further out of range is kept")
        << true << true << QList<DecisionMetricDelta>{metricRow("Recipe Quality", 60, 62, true)}
        << QList<DecisionMetricDelta>{worse} << QStringList{"Recipe Quality", "Binding"} << false;
    // The headline already shows the predicted quality. A second figure in the notes could differ
    // from it, so the row is dropped when the headline has a prediction, and it is recognized by
    // its key and not by its label.
    DecisionMetricDelta quality = metricRow("Recipe Quality", 60, 62, true);
    quality.metricKey = QStringLiteral("recipe_quality");
    QTest::addRow("the headline's quality is not repeated")
        << true << true << QList<DecisionMetricDelta>{quality, metricRow("Hardness", 40.0, 41.0)} << none
        << QStringList{"Hardness"} << true;
    // The simulation's attraction came from another analysis (68.0 → 69.0 beside a headline of 68 → 68).
    DecisionMetricDelta attraction = metricRow("Carp Attraction", 68.0, 69.0, true);
    attraction.metricKey = QStringLiteral("carp_attraction");
    QTest::addRow("the headline's attraction is not repeated")
        << true << true << QList<DecisionMetricDelta>{attraction, metricRow("Hardness", 40.0, 41.0)} << none
        << QStringList{"Hardness"} << true;
    // The same attraction row as above, this time without a prediction in the headline. It has to
    // stay, as the notes are then the one place where the user sees it.
    QTest::addRow("attraction kept without a headline prediction")
        << true << true << QList<DecisionMetricDelta>{attraction} << none << QStringList{"Carp Attraction"} << false;
}

void TestInsightsOptimizerRun::wholeRecipeSimulationNotes()
{
    QFETCH(bool, applicable);
    QFETCH(bool, simulated);
    QFETCH(QList<DecisionMetricDelta>, effects);
    QFETCH(QList<DecisionMetricDelta>, tradeOffs);
    QFETCH(QStringList, labels);
    QFETCH(bool, headlinePredicts);

    OptimizerDecisionExplanationReport report;
    report.applicable = applicable;
    report.simulated = simulated;
    report.effects = effects;
    report.tradeOffs = tradeOffs;
    OptimizationResult result;
    result.evidenceNotes = {QStringLiteral("Fishmeal share raised for protein.")};
    // These two values are what makes the headline predict. When they are not set, the quality and
    // attraction rows must not be taken out.
    if (headlinePredicts) {
        result.appliedQualityScore = 62.0;
        result.appliedCarpAttraction = 69;
    }
    appendWholeRecipeSimulation(result, report);

    QCOMPARE(result.hasWholeRecipeSimulation, !labels.isEmpty());
    // The simulation adds to the notes and must not replace or move what the search wrote, so the
    // first note is checked in each row of the table.
    QCOMPARE(result.evidenceNotes.first(), QStringLiteral("Fishmeal share raised for protein."));
    if (labels.isEmpty()) {
        QCOMPARE(result.evidenceNotes.size(), 1);
        return;
    }
    QCOMPARE(result.evidenceNotes.at(1), QStringLiteral("Predicted whole-recipe simulation:"));
    // Note 0 is the search's own and note 1 is the heading, so the metric rows begin at 2. The
    // label is the first line of each note, and the lines after it are not checked here.
    QStringList written;
    for (qsizetype i = 2; i < result.evidenceNotes.size(); ++i)
        written << result.evidenceNotes.at(i).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(written, labels);
}

// The choice is the button pressed: 0 to cancel, 1 to apply and 2 to add the missing ingredients.
// runIndex is the recipe's present position, or -1 when it has been removed or edited since the
// run.
void TestInsightsOptimizerRun::applyStep_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("canApply");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<int>("runIndex");
    QTest::addColumn<OptimizationApplyStep>("step");

    QTest::addRow("apply") << 1 << true << false << false << 3 << OptimizationApplyStep::Apply;
    // Index 0 is a valid position. A check for a value above zero would refuse to apply to the
    // first recipe.
    QTest::addRow("apply at index 0") << 1 << true << false << false << 0 << OptimizationApplyStep::Apply;
    QTest::addRow("cancel") << 0 << true << false << false << 0 << OptimizationApplyStep::Nothing;
    QTest::addRow("apply, cannot apply") << 1 << false << false << false << 0 << OptimizationApplyStep::Nothing;
    // The result claims that it can be applied, but an ingredient is still missing. The missing
    // list has to win, so the flag alone does not decide.
    QTest::addRow("apply, ingredients missing") << 1 << true << true << false << 0 << OptimizationApplyStep::Nothing;
    QTest::addRow("add missing") << 2 << false << true << false << 0 << OptimizationApplyStep::RequestMissing;
    QTest::addRow("lab recipe") << 1 << true << false << true << 0 << OptimizationApplyStep::RefuseLab;
    QTest::addRow("recipe gone or edited") << 1 << true << false << false << -1 << OptimizationApplyStep::RecipeChanged;
    // Cancelling comes before the check for a changed recipe, so a user who backs out is not shown
    // a message about it.
    QTest::addRow("cancel, recipe gone") << 0 << true << false << false << -1 << OptimizationApplyStep::Nothing;
}

void TestInsightsOptimizerRun::applyStep()
{
    QFETCH(int, choice);
    QFETCH(bool, canApply);
    QFETCH(bool, missing);
    QFETCH(bool, lab);
    QFETCH(int, runIndex);
    QFETCH(OptimizationApplyStep, step);
    OptimizationResult result;
    result.hasCandidate = true;
    result.canApply = canApply;
    if (missing)
        result.missingIngredients = {QStringLiteral("Krill meal")};
    QCOMPARE(optimizationApplyStep(choice, result, lab, runIndex), step);
}

void TestInsightsOptimizerRun::simulationRunsOnlyForACandidate_data()
{
    QTest::addColumn<bool>("hasCandidate");
    QTest::addRow("candidate") << true;
    QTest::addRow("no candidate") << false;
}

// Calls the real simulation directly, without the fixture and its empty analyses. No exact scores
// are expected here, just which notes are written, so the test does not depend on how the metrics
// are calculated.
void TestInsightsOptimizerRun::simulationRunsOnlyForACandidate()
{
    QFETCH(bool, hasCandidate);
    InsightsOptimizerRequest request;
    request.recipe = makeRecipe(QStringLiteral("A"), QStringLiteral("a"));
    request.optimizationProfile = 0;
    OptimizationResult result;
    result.hasCandidate = hasCandidate;
    result.optimizedRecipe = request.recipe;
    // Takes 100 g of fishmeal out and puts 100 g of semolina in below, so the dry lines still add
    // up to 1000 g and the simulation compares two recipes of the same size.
    result.optimizedRecipe.items.first().gramsPerKg = 900.0;
    result.optimizedRecipe.items.append(
        RecipeLine{-1, QStringLiteral("Semolina"), RecipeLineType::Dry, 100.0, QStringLiteral("semolina")});
    result.evidenceNotes = {QStringLiteral("Semolina added for binding.")};
    addWholeRecipeSimulation(result, request);

    QCOMPARE(result.hasWholeRecipeSimulation, hasCandidate);
    QCOMPARE(result.evidenceNotes.first(), QStringLiteral("Semolina added for binding."));
    if (!hasCandidate) {
        QCOMPARE(result.evidenceNotes.size(), 1);
        return;
    }
    // The heading, then the metric rows; the Recipe Quality row is always among them.
    QVERIFY2(result.evidenceNotes.size() >= 3, qPrintable(result.evidenceNotes.join(QStringLiteral(" | "))));
    QCOMPARE(result.evidenceNotes.at(1), QStringLiteral("Predicted whole-recipe simulation:"));
    QStringList labels;
    for (qsizetype i = 2; i < result.evidenceNotes.size(); ++i)
        labels << result.evidenceNotes.at(i).section(QLatin1Char('\n'), 0, 0);
    // The label is looked up by its key instead of being written out, so rewording it does not
    // break the test.
    QVERIFY2(labels.contains(OptimizerDecisionExplanation::metricLabel(QStringLiteral("recipe_quality"))),
             qPrintable(labels.join(QStringLiteral(" | "))));
}

// A QCoreApplication is enough here and is needed as well, because finish() processes its events
// to deliver the results. The moc file follows since the test class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestInsightsOptimizerRun)
#include "TestInsightsOptimizerRun.moc"
