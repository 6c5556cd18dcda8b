#include "ui/insightstab/InsightsTab.h"

#include "support/LogCapture.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "support/InsightsWorkbenchOverSession.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Two calls with the same name and session id but different grams give the same recipe before and
// after an edit. The "edit A" step relies on this: 1000 g becomes 800 g under the id "a".
Recipe makeRecipe(const QString &name, const QString &sessionId, double grams = 1000.0)
{
    Recipe recipe;
    recipe.name = name;
    recipe.runtimeSessionId = sessionId;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, grams, QStringLiteral("fm")}};
    return recipe;
}

/** A tab whose analyses are empty and whose optimizer waits until the test lets it finish. */
struct OptimizerTabFixture
{
    // Members are built in this order and destroyed in reverse. The tab holds the address of
    // over.workbench, so `over` has to come first.
    InsightsWorkbenchOverSession over;
    InsightsTab tab{&over.workbench, nullptr};
    // Starts with no permits, so the planner's acquire() blocks until finish() or the destructor
    // releases one.
    QSemaphore release;

    OptimizerTabFixture()
    {
        InsightsWorkbench *workbench = tab.workbench();
        workbench->setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
            return RecipeCompositionInsight();
        });
        workbench->setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                       const RecipeCompositionInsight &, const InsightConfig &) {
            return RecipeImprovementAdvice();
        });
        // The lambda captures `this` and runs while the test goes on, so the fixture must outlive
        // a started run; the destructor sees to that.
        workbench->setOptimizationPlanner([this](const InsightsOptimizerRequest &request) {
            release.acquire();
            OptimizationResult result;
            result.baseline.isBoilie = true;
            result.baseline.valid = true;
            result.hasCandidate = true;
            result.canApply = true;
            result.scoreDelta = 1.0;
            result.optimizedRecipe = request.recipe;
            // For the default 1000 g recipe this gives 900 g, which agrees with the -100 in the
            // change entry. first() needs at least one item, and makeRecipe() supplies one.
            result.optimizedRecipe.items.first().gramsPerKg = 900.0;
            result.changes = {OptimizationChange{QStringLiteral("reduce"), QStringLiteral("Fishmeal"), -100.0}};
            return result;
        });
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
    }

    ~OptimizerTabFixture()
    {
        // A failed check returns from the test before finish(), with the planner still blocked.
        // Without spare permits waitForDone() would then hang. Ten is more than the runs a test
        // here starts, and unused permits do no harm.
        release.release(10);
        QThreadPool::globalInstance()->waitForDone();
    }

    void chooseGoal(const QString &label)
    {
        QComboBox *goals = tab.goalProfileSelector();
        // An unknown label gives index -1, which clears the selection instead of failing here.
        goals->setCurrentIndex(goals->findText(label));
    }

    /** Starts a run toward the attraction goal on the selected recipe. */
    void start()
    {
        chooseGoal(QStringLiteral("Attraction"));
        // A failed compare returns from start() alone, so no run begins and the test itself goes
        // on to its next check.
        QCOMPARE(tab.selectedLegacyOptimizationProfile(), 2);
        tab.runRecipeOptimizer();
    }

    /** Lets the optimizer finish and delivers its result; modal windows are handled by the hooks set before. */
    void finish()
    {
        // One permit lets one planner call through. waitForDone() runs no event loop, so the
        // result is computed here but handled only once QTRY_VERIFY starts processing events.
        // Modal windows then open inside that wait, and without a hook to close them this method
        // would not return.
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(!tab.workbench()->optimizing());
        QCoreApplication::processEvents();
    }
};

/** Runs `handle` on the first visible top-level widget of type T, once, while a modal loop runs. */
template<typename T>
void whenShown(const std::function<void(T *)> &handle)
{
    // Polling is needed because the code that opens a modal window blocks until it closes, while
    // timers still fire in its nested loop. The timer belongs to qApp, not to the test, so
    // whatever `handle` refers to must live until the window has appeared.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(widget); found && found->isVisible()) {
                // Stopped before `handle` runs, because the handler may open another modal loop in
                // which this timer would fire again. deleteLater() is used because the running
                // lambda belongs to the timer's own connection.
                timer->stop();
                timer->deleteLater();
                handle(found);
                return;
            }
        }
    });
    timer->start();
}

/** Closes the next message box and keeps its text. */
void closeNextMessageBox(QString *text)
{
    // `text` is written only when a box appears, so the caller's string must still exist then.
    // done() ends the box's loop with Ok as its result, without a click.
    whenShown<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->done(QMessageBox::Ok);
    });
}

// Compared word for word, so a new wording in the tab has to be repeated here.
const QString kRecipeChanged = QStringLiteral(
    "The recipe changed while the optimizer was running. Nothing was applied; run the optimizer again.");

} // namespace

class TestInsightsTabOptimizer : public QObject
{
    Q_OBJECT

private slots:
    void resultGoesToTheRunRecipe_data();
    void resultGoesToTheRunRecipe();
    void cancelAppliesNothing();
    void noProfileShowsTheInformation();
    void longRunShowsItsProgress();
    void fillStaysFullWhileThePreviewIsOpen();
};

// An index of 0 or more is the place of recipe A in the list at the moment of applying. Moving A
// turns {a, b} into {b, a}, hence 1; selecting B leaves the list alone, hence 0.
void TestInsightsTabOptimizer::resultGoesToTheRunRecipe_data()
{
    QTest::addColumn<QString>("during"); // what happens while the optimizer runs
    QTest::addColumn<QString>("inPreview"); // what happens while the preview is open
    QTest::addColumn<int>("appliedIndex"); // -1: nothing applied, the message shown

    QTest::addRow("another recipe selected") << "select B" << "" << 0;
    QTest::addRow("recipe moved") << "move A" << "" << 1;
    QTest::addRow("recipe edited during the run") << "edit A" << "" << -1;
    QTest::addRow("recipe removed during the run") << "remove A" << "" << -1;
    QTest::addRow("recipe edited while the preview is open") << "" << "edit A" << -1;
    QTest::addRow("recipe moved while the preview is open") << "" << "move A" << 1;
}

// Checks that a result follows recipe A rather than the selection or the old position, and that an
// edited or removed A gets nothing.
void TestInsightsTabOptimizer::resultGoesToTheRunRecipe()
{
    QFETCH(QString, during);
    QFETCH(QString, inPreview);
    QFETCH(int, appliedIndex);

    OptimizerTabFixture fixture;
    const Recipe a = makeRecipe(QStringLiteral("A"), QStringLiteral("a"));
    const Recipe b = makeRecipe(QStringLiteral("B"), QStringLiteral("b"));
    fixture.tab.setRecipes({a, b});
    QCOMPARE(fixture.tab.currentRecipeIndex(), 0);
    fixture.start();
    QVERIFY(fixture.tab.workbench()->optimizing());

    // The lists the main window would push after each change.
    const auto change = [&](const QString &what) {
        // A name that matches no branch changes nothing, which lets one helper serve both the run
        // and the preview step.
        if (what == QLatin1String("select B"))
            fixture.tab.recipeSelector()->setCurrentIndex(1);
        else if (what == QLatin1String("move A"))
            fixture.tab.setRecipes({b, a});
        else if (what == QLatin1String("edit A"))
            fixture.tab.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"), 800.0), b});
        else if (what == QLatin1String("remove A"))
            fixture.tab.setRecipes({b});
    };
    change(during);

    // Nothing is missed by starting to listen only now: the planner is still blocked, so no result
    // can have arrived.
    QSignalSpy applied(&fixture.tab, &InsightsTab::recipeOptimized);
    LogCapture log("qvn.workbench.insights");
    QString previewBase;
    QString message;
    // If A was edited or removed during the run, the message comes instead of the preview, so only
    // the message hook is set.
    const bool previewExpected = during != QLatin1String("edit A") && during != QLatin1String("remove A");
    if (previewExpected) {
        whenShown<OptimizationPreviewDialog>([&](OptimizationPreviewDialog *dialog) {
            // Read before the change, so it shows which recipe the preview was opened for, even
            // with B selected.
            previewBase = dialog->baseRecipeName();
            // The change comes while the preview is open and before Apply is clicked. When a
            // refusal is expected, the message hook must be set before the click, since the click
            // may lead straight into the box's modal loop.
            change(inPreview);
            if (appliedIndex < 0)
                closeNextMessageBox(&message);
            dialog->applyButton()->click();
        });
    } else {
        closeNextMessageBox(&message);
    }
    fixture.finish();
    // Either outcome ends the wait; the checks below decide whether it was the right one.
    QTRY_VERIFY(applied.size() == 1 || !message.isEmpty());

    if (previewExpected)
        QCOMPARE(previewBase, QStringLiteral("A"));
    if (appliedIndex < 0) {
        QCOMPARE(message, kRecipeChanged);
        QCOMPARE(applied.size(), 0);
        QVERIFY(log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT]")).isEmpty());
        return;
    }
    QVERIFY(message.isEmpty());
    QCOMPARE(applied.size(), 1);
    QCOMPARE(applied.first().at(0).toInt(), appliedIndex);
    // 900 is the planner's figure; 1000 would mean the signal carried the recipe as it was before
    // the run.
    QCOMPARE(applied.first().at(1).value<Recipe>().items.first().gramsPerKg, 900.0);
    QCOMPARE(log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT] phase=pre")).size(), 1);
}

void TestInsightsTabOptimizer::cancelAppliesNothing()
{
    OptimizerTabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.start();
    QSignalSpy applied(&fixture.tab, &InsightsTab::recipeOptimized);
    QSignalSpy missing(&fixture.tab, &InsightsTab::addMissingIngredientsRequested);
    LogCapture log("qvn.workbench.insights");
    // Guards against an empty pass: if the preview never opened, the zero counts below would hold
    // as well.
    bool shown = false;
    whenShown<OptimizationPreviewDialog>([&](OptimizationPreviewDialog *dialog) {
        shown = true;
        dialog->cancelButton()->click();
    });
    fixture.finish();
    QTRY_VERIFY(shown);
    // Gives late events a chance to raise a signal before the counts are compared with zero.
    QCoreApplication::processEvents();
    QCOMPARE(applied.size(), 0);
    QCOMPARE(missing.size(), 0);
    QVERIFY(log.linesContaining(QStringLiteral("[OPT_APPLY_AUDIT]")).isEmpty());
}

void TestInsightsTabOptimizer::noProfileShowsTheInformation()
{
    OptimizerTabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.chooseGoal(QStringLiteral("None"));
    fixture.tab.preservationProfileSelector()->setCurrentIndex(0);
    QCOMPARE(fixture.tab.selectedLegacyOptimizationProfile(), -1);
    QCOMPARE(fixture.tab.selectedPreservationProfile(), 0);
    QString message;
    // Set before the call, because `message` is compared right after runRecipeOptimizer() returns,
    // with no wait between. The box must therefore open and close inside that call.
    closeNextMessageBox(&message);
    fixture.tab.runRecipeOptimizer();
    QCOMPARE(message, QStringLiteral("Select a Goal Profile, a Preservation Profile, or both before running optimization."));
    QVERIFY(!fixture.tab.workbench()->optimizing());
    QCOMPARE(fixture.tab.grid().optimizeButton->progress(), 0.0);
}

void TestInsightsTabOptimizer::longRunShowsItsProgress()
{
    // A run longer than a glance (here 400 ms) is watched on the button: disabled and filling.
    OptimizerTabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.start();
    OptimizationProgressButton *button = fixture.tab.grid().optimizeButton;
    QTest::qWait(400);
    const double seen = button->progress();
    // qWait() keeps events running, so the fill can advance. After 400 ms it must have passed 0.3
    // but stay at or below 0.97, since the run has not ended.
    QVERIFY2(seen > 0.3 && seen <= 0.97, qPrintable(QString::number(seen)));
    QVERIFY(!button->isEnabled());
    whenShown<OptimizationPreviewDialog>([](OptimizationPreviewDialog *dialog) { dialog->cancelButton()->click(); });
    fixture.finish();
}

void TestInsightsTabOptimizer::fillStaysFullWhileThePreviewIsOpen()
{
    OptimizerTabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("a"))});
    fixture.start();
    OptimizationProgressButton *button = fixture.tab.grid().optimizeButton;
    QVERIFY(fixture.tab.workbench()->optimizing());
    QVERIFY(!button->isEnabled());
    // A second click while the run lasts changes nothing.
    fixture.tab.runRecipeOptimizer();
    // The planner is still blocked here. A second planner call would need a second permit, and
    // finish() gives only one.
    QVERIFY(fixture.tab.workbench()->optimizing());
    // Lies outside the 0 to 1 range of the fill, so a value of 0 or more proves that the handler
    // ran.
    double fillInPreview = -1.0;
    whenShown<OptimizationPreviewDialog>([&](OptimizationPreviewDialog *dialog) {
        fillInPreview = button->progress();
        dialog->cancelButton()->click();
    });
    fixture.finish();
    QTRY_VERIFY(fillInPreview >= 0.0);
    // Full while the preview was open; once it is closed the button is back at 0 and enabled.
    QCOMPARE(fillInPreview, 1.0);
    QCOMPARE(button->progress(), 0.0);
    QVERIFY(button->isEnabled());
}

QTEST_MAIN(TestInsightsTabOptimizer)
#include "TestInsightsTabOptimizer.moc"
