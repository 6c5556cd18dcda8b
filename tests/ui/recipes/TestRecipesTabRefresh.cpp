/*
 * Checks how the recipes tab refreshes what it shows: which stages run after an edit, a load or a
 * catalog change, how often they run, and what the labels, buttons and cards say afterwards. Each
 * test starts on the first showcase recipe, drives the tab through its refresh calls, and reads
 * run counters from the tab and its workbench. An edit refreshes the batch totals at once and
 * leaves the analysis to a timer, so many tests compare the two counts. Results of background
 * advice jobs are merged through the event loop, which a test has to let run before it looks. The
 * knowledge stores and the job counters are shared by the whole process, so the order of the tests
 * and the starting values of those counters matter.
 */
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/water/Workability.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "presentation/metricexplanations/AdviceRoleTexts.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/RecipeFamily.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "session/AppSession.h"
#include "support/BaitKindRows.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeDiagnosticMetricCard.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <atomic>
#include <memory>
#include <thread>

namespace {

/** A binding result that echoes the request, so the test can tell which job's result was merged. */
BindingAdviceAsyncResult echoBinding(const BindingAdviceRequest &request, const QString &title)
{
    // The ids, the recipe name and both generations come back exactly as they were sent, which
    // marks the result as the answer to this request. The title is the test's own and is what it
    // later looks for in the shown advice.
    BindingAdviceAsyncResult result;
    result.requestId = request.requestId;
    result.runtimeSessionId = request.runtimeSessionId;
    result.recipeName = request.recipeName;
    result.generation = request.generation;
    result.snapshotGeneration = request.snapshotGeneration;
    result.status = AdviceJobStatus::Completed;
    result.hasItem = true;
    result.item.ruleKey = QStringLiteral("improve.low_binding");
    result.item.title = title;
    return result;
}

/** The tool tips the labels of a diagnosis card carry: the row's tip sits on its interpretation. */
QStringList labelToolTips(const QWidget *card)
{
    // The search goes through all descendants of the card, not just its direct children, and takes
    // the tip of each label as it is, so a label without one adds an empty string.
    QStringList tips;
    for (const QLabel *label : card->findChildren<QLabel *>())
        tips.append(label->toolTip());
    return tips;
}

// The title has to match exactly, and advice without items gives false.
bool adviceHasTitle(const RecipeImprovementAdvice &advice, const QString &title)
{
    return std::any_of(advice.items.cbegin(), advice.items.cend(),
                       [&](const RecipeImprovementItem &item) { return item.title == title; });
}

} // namespace

// QtTest runs the private slots in the order of their declaration, which the first test relies on.
// A slot ending in _data feeds the test of the same name, and init() and cleanup() surround each
// of its rows.
class TestRecipesTabRefresh : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: no test before it has read the ingredient knowledge.
    void firstAdviceCarriesExcerptsWithoutTheWholeKnowledge();
    void cacheKey_data();
    void cacheKey();
    void burstOfEditsAnalysesOnceWithTheLastReason();
    void batchOnlyRequest_data();
    void batchOnlyRequest();
    void flushWithoutReasonSaysFlush();
    void loadDropsThePendingRefresh();
    void listChangedElsewhereIsShownOnce();
    void catalogChangeForgetsBothLevels_data();
    void catalogChangeForgetsBothLevels();
    void immediateEditTouchesOnlyTheTotals();
    void fullRefreshFillsTheAnalysisViews();
    void noRecipeShowsTheEmptyState();
    void costLabel_data();
    void costLabel();
    void startupHydrationBuildsNoAdvice();
    void mergedAdviceIsShown();
    void destructorWaitsForRunningJobs();
    void oneBaitKindInEveryView_data();
    void oneBaitKindInEveryView();

private:
    // Looks the version up in the session on each call, so it gives the state after the latest
    // edit. A test that needs the earlier amounts or lines copies them first.
    const RecipeVersion &version() const { return families(RecipeWorkspace::MyRecipes).at(0).versions.at(0); }
    /** Changes the first version as a load would leave it: in the session, unannounced. */
    void changeVersion(const std::function<void(RecipeVersion &)> &change)
    {
        // No revision is bumped and no refresh is asked for here. A test that wants the change
        // shown runs a refresh itself afterwards.
        editFamilies(RecipeWorkspace::MyRecipes, [&](QList<RecipeFamily> &list) { change(list[0].versions[0]); });
    }
    /** One edit as the editor makes it: the batch totals at once, the analysis scheduled. */
    void edit(double grams, const QString &reason);
};

void TestRecipesTabRefresh::initTestCase()
{
    // The showcase is published once for the whole run, and its catalog serves every test; a
    // failure here keeps the tests from running at all.
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
}

void TestRecipesTabRefresh::init()
{
    openShowcaseTab();

    // The first built-in showcase: a real recipe against the full catalog.
    QVERIFY(listFirstShowcase());
    // The list gets its row by hand before it is selected, as there must be a row 0 to choose.
    part<QTableWidget>("recipeList")->setRowCount(1);
    m_tab->selectRecipeRow(0);
    // Tests below dereference recipe() and use the first line without asking, so a missing recipe
    // or an empty one has to stop them here.
    QVERIFY(m_tab->workbench()->selection().recipe());
    QVERIFY(!version().items.isEmpty());
}

void TestRecipesTabRefresh::cleanup()
{
    // Also runs after the test that destroys the tab and the workbench itself, so closeTab() has
    // to cope with both being gone already.
    closeTab();
}

// Changes the first line and then takes the steps in order: the stored amount, the cached
// analysis, the totals, the schedule. The totals read the stored amount, so the amount has to be
// in place before they run.
void TestRecipesTabRefresh::edit(double grams, const QString &reason)
{
    QVERIFY2(m_tab->workbench()->editor().setLineAmount(0, grams).ok, "the amount is accepted");
    m_tab->clearAnalysisCache(reason);
    m_tab->runRecipeDisplayRefresh(RefreshImmediateEdit, reason);
    m_tab->scheduleRecipeDisplayRefresh(RefreshScheduledEdit, reason);
}

// The key is the lines as type|id|grams joined by semicolons, followed by eggs, egg liquid, water,
// bait type, mass mode, snapshot generation and catalog. Grams, eggs and water have three decimals
// and the egg liquid has two, and a change of that format changes every expected text here.
void TestRecipesTabRefresh::cacheKey_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<int>("massMode");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<QString>("expected");

    // The type goes in as a word and is converted by recipeLineTypeFromWord, so " Dry " and "dry"
    // become the same type before the key is built.
    auto line = [](const QString &type, const QString &id, const QString &name, double grams) {
        RecipeLine l;
        l.type = recipeLineTypeFromWord(type);
        l.ingredientId = id;
        l.name = name;
        l.gramsPerKg = grams;
        return l;
    };
    const QString fishmeal = QStringLiteral(
        "items=dry|fishmeal|100.000|eggs=4.000|mlEgg=55.00|water=0.000|bait=boilie|mass=0|gen=1|cat=1");
    QTest::addRow("one line") << QList<RecipeLine>{line("dry", "Fishmeal", "", 100.0)} << 0 << true << fishmeal;
    // 100.0004 is printed with three decimals as 100.000 and so shares the key of 100.0, whereas
    // 100.0006 would give 100.001 and a key of its own.
    QTest::addRow("blanks, case and the fourth decimal do not count")
        << QList<RecipeLine>{line(" Dry ", " fishmeal ", "", 100.0004)} << 0 << true << fishmeal;
    // The liquid line is put in first and comes out second, so two recipes that differ just in
    // line order share one key. " Salmon Oil" has no id, so its name is used, trimmed and in lower
    // case.
    QTest::addRow("name stands in for a missing id, lines sorted")
        << QList<RecipeLine>{line("liquid", "", " Salmon Oil", 20.0), line("dry", "fishmeal", "", 100.0)} << 0
        << true
        << QStringLiteral("items=dry|fishmeal|100.000;liquid|salmon oil|20.000|eggs=4.000|mlEgg=55.00|water=0.000|"
                          "bait=boilie|mass=0|gen=1|cat=1");
    // Without lines the items part stays in the key with nothing after the equals sign, and the
    // mass mode and the missing catalog each show in a field of their own.
    QTest::addRow("no lines, mass mode 1, no catalog")
        << QList<RecipeLine>{} << 1 << false
        << QStringLiteral("items=|eggs=4.000|mlEgg=55.00|water=0.000|bait=boilie|mass=1|gen=1|cat=0");
}

void TestRecipesTabRefresh::cacheKey()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(int, massMode);
    QFETCH(bool, withCatalog);
    QFETCH(QString, expected);

    // The snapshot generation is part of the key, so it is fixed at 1 to match the gen=1 of the
    // expected texts.
    m_tab->workbench()->setSnapshotGeneration(1);
    if (!withCatalog)
        putCatalog({});
    Recipe recipe;
    recipe.items = lines;
    recipe.eggsPerKg = 4.0;
    recipe.mlPerEgg = 70.0; // the settings' egg liquid counts, not the recipe's
    // Blanks and capitals in the bait type must not reach the key, which is expected to say
    // bait=boilie.
    recipe.baitType = baitTypeFromText(QStringLiteral(" Boilie "));
    recipe.massAccountingMode = MassAccountingMode(massMode);
    QCOMPARE(m_tab->workbench()->analysisCacheKey(recipe), expected);
}

// Three edits in a row without a turn of the event loop between them: the timer cannot fire before
// the third, so the one analysis has to carry that edit's reason.
void TestRecipesTabRefresh::burstOfEditsAnalysesOnceWithTheLastReason()
{
    // Copied before the first edit, because each edit overwrites the amount it would otherwise be
    // counted from.
    const double first = version().items[0].gramsPerKg;
    edit(first + 10.0, QStringLiteral("edit 1"));
    edit(first + 20.0, QStringLiteral("edit 2"));
    edit(first + 30.0, QStringLiteral("edit 3"));
    // Every edit refreshed the totals at once; the analysis waits for the timer.
    QCOMPARE(m_tab->batchStageRunCount(), 3);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 0);
    QVERIFY(m_tab->workbench()->refreshTimerActive());

    // QTRY_COMPARE keeps the event loop running while it waits, which is what lets the refresh
    // timer fire.
    QTRY_COMPARE(m_tab->workbench()->counters().analysisRuns, 1);
    QCOMPARE(m_tab->workbench()->counters().lastAnalysisReason, QStringLiteral("edit 3"));
    QCOMPARE(m_tab->batchStageRunCount(), 4); // the scheduled set includes the totals
    QVERIFY(!m_tab->workbench()->refreshTimerActive());
    QVERIFY(!m_tab->workbench()->pendingFlags());
    // The revision the tab has shown must have caught up with the workbench's, or the views would
    // still stand for an earlier edit.
    QCOMPARE(m_tab->shownRevision(), m_tab->workbench()->revision());
}

void TestRecipesTabRefresh::batchOnlyRequest_data()
{
    QTest::addColumn<bool>("analysisPending");
    QTest::addRow("nothing pending: runs at once") << false;
    QTest::addRow("analysis pending: joins it") << true;
}

// With nothing pending the totals run at once and no timer starts, so the flush afterwards adds
// nothing: 1 before it and 1 after. With an analysis pending the request waits, and the flush runs
// both requests as one: 0 before, then one totals run and one analysis.
void TestRecipesTabRefresh::batchOnlyRequest()
{
    QFETCH(bool, analysisPending);
    if (analysisPending)
        m_tab->scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    m_tab->scheduleRecipeDisplayRefresh(RefreshImmediateEdit, QStringLiteral("batch"));
    QCOMPARE(m_tab->batchStageRunCount(), analysisPending ? 0 : 1);
    QCOMPARE(m_tab->workbench()->refreshTimerActive(), analysisPending);
    m_tab->flushPendingRecipeRefresh();
    QCOMPARE(m_tab->batchStageRunCount(), 1);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, analysisPending ? 1 : 0);
}

void TestRecipesTabRefresh::flushWithoutReasonSaysFlush()
{
    // Nothing pending: the flush runs nothing.
    m_tab->flushPendingRecipeRefresh();
    QCOMPARE(m_tab->batchStageRunCount(), 0);

    // An empty reason is allowed when scheduling. The flush then records its own word, so the last
    // analysis reason is never left blank here.
    m_tab->scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QString());
    m_tab->flushPendingRecipeRefresh();
    QCOMPARE(m_tab->workbench()->counters().lastAnalysisReason, QStringLiteral("flush"));
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 1);
}

// Covers what happens when another recipe is loaded while an edit still waits: the waiting refresh
// must vanish and not run against the new recipe.
void TestRecipesTabRefresh::loadDropsThePendingRefresh()
{
    m_tab->scheduleRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    // The revision and both advice generations are read just before the call, because the test is
    // about each moving by exactly one and not about their absolute values.
    const quint64 revision = m_tab->workbench()->revision();
    const quint64 binding = m_tab->workbench()->bindingAdviceGeneration();
    const quint64 solHard = m_tab->workbench()->solHardAdviceGeneration();
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("load"));
    QVERIFY(!m_tab->workbench()->refreshTimerActive());
    QVERIFY(!m_tab->workbench()->pendingFlags());
    QCOMPARE(m_tab->workbench()->revision(), revision + 1);
    // A job of the recipe that is leaving never merges.
    QCOMPARE(m_tab->workbench()->bindingAdviceGeneration(), binding + 1);
    QCOMPARE(m_tab->workbench()->solHardAdviceGeneration(), solHard + 1);
    // The flush finds nothing left to do, which shows that the pending work was dropped and not
    // merely stopped in its timer.
    m_tab->flushPendingRecipeRefresh();
    QCOMPARE(m_tab->batchStageRunCount(), 0);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 0);
}

// Tells a change the tab made itself from one made in the session by someone else. The first must
// cause no extra refresh, and the second must cause exactly one.
void TestRecipesTabRefresh::listChangedElsewhereIsShownOnce()
{
    m_tab->loadRecipeToEditor(false);
    const auto *table = part<QTableView>("recipeTable");
    const int lines = int(version().items.size());
    QCOMPARE(table->model()->rowCount(), lines);
    // Loading into the editor may already have refreshed the display, so the later checks count
    // from here.
    const int refreshes = m_tab->displayRefreshCount();

    // The tab's own edit is shown by the edit; nothing follows it on the next turn.
    QVERIFY(m_tab->workbench()->editor().setLineAmount(0, version().items.at(0).gramsPerKg + 1.0).ok);
    // Gives a change notice that waits in the event queue the chance to arrive. Without this turn
    // the unchanged count would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(m_tab->displayRefreshCount(), refreshes);

    // Another hand stores the version with a line less, as a save handing repaired lines back does.
    RecipeVersion changed = version();
    // The line is removed from a copy and the whole version is then stored at family 0, version 0,
    // so the session learns of it through its own call and the tab is not told directly.
    changed.items.removeLast();
    QVERIFY(m_session->storeRecipeVersion(AppSession::RecipeList::MyRecipes, 0, 0, changed, true));
    QCoreApplication::processEvents();
    QCOMPARE(table->model()->rowCount(), lines - 1);
    QCOMPARE(m_tab->displayRefreshCount(), refreshes + 1);
}

// The number picks a branch of the switch in the test; 3 has no case of its own and is taken by
// the default branch.
void TestRecipesTabRefresh::catalogChangeForgetsBothLevels_data()
{
    QTest::addColumn<int>("change");
    QTest::addRow("catalog set again") << 0;
    QTest::addRow("catalog names refreshed") << 1;
    QTest::addRow("catalog-dependent caches invalidated") << 2;
    QTest::addRow("new shared analysis snapshot") << 3;
}

// Each change must clear the current analysis and also whatever is kept for reuse. Had just the
// current one gone, the second refresh of the unchanged recipe could be served from the kept
// result, and the count would stay at 1 instead of reaching 2.
void TestRecipesTabRefresh::catalogChangeForgetsBothLevels()
{
    QFETCH(int, change);
    m_tab->updateRecipeDisplay();
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 1);
    switch (change) {
    case 0: putCatalog(showcase().catalog); break;
    case 1: m_tab->refreshCatalogNames(); break;
    case 2: m_tab->invalidateCatalogDependentCaches(); break;
    // The generation passed in is the one the workbench already has, so the notice itself, and not
    // a new number, has to make it forget the analysis.
    default: m_tab->workbench()->handleSnapshotPublished(m_tab->workbench()->snapshotGeneration()); break;
    }
    QVERIFY(!m_tab->workbench()->currentAnalysis());
    m_tab->updateRecipeDisplay();
    QVERIFY(!m_tab->workbench()->counters().lastRefreshReused);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 2);
}

void TestRecipesTabRefresh::immediateEditTouchesOnlyTheTotals()
{
    // Adds up the dry lines alone, since liquids do not belong to the dry mass that the label
    // shows.
    double dry = 0.0;
    for (const RecipeLine &line : version().items)
        if (line.type == RecipeLineType::Dry)
            dry += line.gramsPerKg;
    m_tab->runRecipeDisplayRefresh(RefreshImmediateEdit, QStringLiteral("edit"));
    // The label is an animated number, so its value is polled until it settles on the sum.
    QTRY_VERIFY2(
        qAbs(part<AnimatedNumberLabel>("recipeDryMassValue")->value() - dry) < 1e-6,
        qPrintable(QStringLiteral("%1 vs %2").arg(part<AnimatedNumberLabel>("recipeDryMassValue")->value()).arg(dry)));
    QCOMPARE(m_tab->batchStageRunCount(), 1);
    // Analysis, warnings and advice all stay at zero: an immediate edit must remain cheap enough
    // to run on each change of an amount.
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 0);
    QCOMPARE(m_tab->workbench()->counters().warningsBuilds, 0);
    QCOMPARE(m_tab->workbench()->counters().adviceBuilds, 0);
}

// A full refresh runs each stage once: one analysis, one build of the warnings and one of the
// advice. The views are then checked by their texts.
void TestRecipesTabRefresh::fullRefreshFillsTheAnalysisViews()
{
    m_tab->updateRecipeDisplay();
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 1);
    QCOMPARE(m_tab->workbench()->counters().warningsBuilds, 1);
    QCOMPARE(m_tab->workbench()->counters().adviceBuilds, 1);
    QCOMPARE(m_tab->shownRevision(), m_tab->workbench()->revision());
    QCOMPARE(part<QLabel>("recipeResidualMoistureKeyLabel")->text(),
             QStringLiteral("Residual moisture (Air Dried est.)"));
    QVERIFY2(part<QLabel>("recipeResidualMoistureValueLabel")->text().endsWith(QLatin1Char('%')),
             qPrintable(part<QLabel>("recipeResidualMoistureValueLabel")->text()));
    // Which band the showcase falls into is left open; the label must hold one of these words and
    // not a placeholder.
    const QStringList bands{QStringLiteral("Too dry"), QStringLiteral("Firm"), QStringLiteral("Firm / plasticized"),
                            QStringLiteral("Workable"), QStringLiteral("Soft"), QStringLiteral("Wet / sticky")};
    QVERIFY2(bands.contains(part<QLabel>("recipeInterpretedValueLabel")->text()),
             qPrintable(part<QLabel>("recipeInterpretedValueLabel")->text()));
    // isHidden() asks about the label's own flag. isVisible() would also need every parent to be
    // shown on screen.
    QVERIFY(!part<QLabel>("recipeInterpretedValueLabel")->isHidden());
    // The same workability where the score is read, not only in the recipe information below it.
    QVERIFY(!part<QLabel>("recipeScoreDoughLabel")->isHidden());
    // The line near the score is compared with the label further down and not with a fixed word,
    // so the two places cannot drift apart unnoticed.
    QCOMPARE(part<QLabel>("recipeScoreDoughLabel")->text(),
             QStringLiteral("Rolling dough: ") + part<QLabel>("recipeInterpretedValueLabel")->text());
    QVERIFY(m_tab->workbench()->displayState()->warnings.valid);
}

// Shows a recipe first and then takes the selection away, so that the empty state has something to
// replace.
void TestRecipesTabRefresh::noRecipeShowsTheEmptyState()
{
    // The state of a recipe shown before.
    m_tab->updateRecipeDisplay();
    QVERIFY(m_tab->workbench()->displayState()->warnings.valid);
    // A current cell of -1, -1 leaves the list without a current row, and with that the workbench
    // has no recipe.
    part<QTableWidget>("recipeList")->setCurrentCell(-1, -1);
    QVERIFY(!m_tab->workbench()->selection().recipe());
    // The refresh above has already counted, so the test compares with these values and not with
    // zero: without a recipe neither count may move.
    const int runs = m_tab->workbench()->counters().analysisRuns;
    const int batches = m_tab->batchStageRunCount();
    m_tab->updateRecipeDisplay();
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, runs);
    QCOMPARE(m_tab->batchStageRunCount(), batches);
    QCOMPARE(part<QLabel>("recipeDiagnosticsSummary")->text(),
             QStringLiteral("Select a recipe to open detailed diagnostics."));
    QVERIFY(!part<QPushButton>("recipeDiagnosticsViewButton")->isEnabled());
    QCOMPARE(part<QLabel>("recipeTotalCostKeyLabel")->text(), QStringLiteral("Cost"));
    QCOMPARE(part<AnimatedNumberLabel>("recipeTotalCostValue")->text(), QStringLiteral("—"));
    QCOMPARE(part<QLabel>("recipeQualityScoreValueLabel")->text(),
             QStringLiteral("Not applicable — add ingredients to calculate."));
    QVERIFY(!part<QPushButton>("recipeDiagnosticsImproveButton")->isEnabled());
    // The warnings were valid a moment ago for the recipe shown then. They must be invalid now, or
    // they would be read as belonging to the empty selection.
    QVERIFY(!m_tab->workbench()->displayState()->warnings.valid);
    QVERIFY(!m_tab->workbench()->displayState()->advice.valid);
}

// 600 g and 400 g at 0.004 make 2.40 + 1.60 = 4.00 a kilogram, and 2.5 kg make 10.00. The -1 in
// the last row means that no figure is expected.
void TestRecipesTabRefresh::costLabel_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("shown");

    QTest::addRow("factor 1 is the total") << 1.0 << true << "Total cost" << 4.0;
    QTest::addRow("2.5 kg is the batch") << 2.5 << true << "Batch cost" << 10.0;
    QTest::addRow("incomplete prices") << 1.0 << false << "Cost" << -1.0;
}

void TestRecipesTabRefresh::costLabel()
{
    QFETCH(double, factor);
    QFETCH(bool, complete);
    QFETCH(QString, key);
    QFETCH(double, shown);

    // 600 g and 400 g at 0.004 a gram, no eggs: 4.00 a kilogram; a line nobody priced leaves it incomplete.
    putStock({TestSupport::pricedStockRow(QStringLiteral("qvn_cost_a"), 0.004),
              TestSupport::pricedStockRow(QStringLiteral("qvn_cost_b"), complete ? 0.004 : 0.0)});
    // Replaces the showcase's lines with the two priced ones and takes out the eggs, so that
    // nothing else can add to the cost.
    changeVersion([&](RecipeVersion &v) {
        v.items = {TestSupport::catalogLine(QStringLiteral("qvn_cost_a"), QStringLiteral("qvn_cost_a"), 600.0),
                   TestSupport::catalogLine(QStringLiteral("qvn_cost_b"), QStringLiteral("qvn_cost_b"), 400.0)};
        v.eggsPerKg = 0.0;
    });
    m_tab->workbench()->setBatchWeight(factor);
    // The cost belongs to the immediate stage, so no analysis is needed for the label to change.
    m_tab->runRecipeDisplayRefresh(RefreshImmediateEdit, QStringLiteral("cost"));
    QCOMPARE(part<QLabel>("recipeTotalCostKeyLabel")->text(), key);
    // Without a full set of prices the label shows a word in place of a number, and the heading is
    // plain "Cost", claiming neither a total nor a batch.
    if (shown < 0.0) {
        QCOMPARE(part<AnimatedNumberLabel>("recipeTotalCostValue")->text(), QStringLiteral("incomplete"));
    } else {
        QTRY_VERIFY2(
            qAbs(part<AnimatedNumberLabel>("recipeTotalCostValue")->value() - shown) < 1e-9,
            qPrintable(
                QStringLiteral("%1 vs %2").arg(part<AnimatedNumberLabel>("recipeTotalCostValue")->value()).arg(shown)));
        // A draft is costed at the stock's prices now, and says so under the figure.
        const QStringList lines = part<AnimatedNumberLabel>("recipeTotalCostValue")->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // At a factor of 1 the figure is the price of a kilogram and is marked "/ kg". At 2.5 it
        // is the cost of the whole batch, and that ending would be wrong.
        QCOMPARE(lines.first().endsWith(QStringLiteral("/ kg")), factor == 1.0);
        QCOMPARE(lines.last(), QStringLiteral("at today's prices"));
        // Money carries its currency, as on the production sheet.
        QVERIFY2(part<AnimatedNumberLabel>("recipeTotalCostValue")->text().startsWith(QStringLiteral("\u20ac ")),
                 qPrintable(part<AnimatedNumberLabel>("recipeTotalCostValue")->text()));
    }
}

void TestRecipesTabRefresh::firstAdviceCarriesExcerptsWithoutTheWholeKnowledge()
{
    // The display prepared behind the splash: its advice holds the excerpts of the
    // ingredients it proposes, read without loading the knowledge stores, which a pool
    // thread reads after the show.
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("load"));
    m_tab->updateRecipeDisplay();
    const RecipeImprovementAdvice shown = m_tab->workbench()->displayState()->advice;
    QVERIFY(shown.valid);
    // Both stores have to be asked before the call to isAvailable() further down, which loads
    // them. As they live as long as the process, a test that ran earlier and loaded them would
    // make these checks fail.
    QVERIFY(!IngredientFunctionalKnowledgePlainStore::instance().isLoaded());
    QVERIFY(!IngredientFunctionalKnowledgeStore::instance().isLoaded());
    // One line per item with its candidate, role and watch-out text, so that two sets of advice
    // can be compared as lists and a difference names the ingredient it concerns.
    const auto excerpts = [](const RecipeImprovementAdvice &advice) {
        QStringList lines;
        for (const RecipeImprovementItem &item : advice.items)
            lines << item.candidateId + QLatin1String(": ") + item.roleText + QLatin1String(" | ") + item.watchOutText;
        return lines;
    };
    // At least one item must carry a role text. Otherwise the comparison at the end could hold
    // simply because both sides are empty.
    QVERIFY2(std::any_of(shown.items.cbegin(), shown.items.cend(),
                         [](const RecipeImprovementItem &item) { return item.roleTextPresent; }),
             qPrintable(excerpts(shown).join(QLatin1Char('\n'))));

    // The same excerpts as the loaded stores give.
    QVERIFY(IngredientFunctionalKnowledge::instance().isAvailable());
    // Works on a copy, so the advice as first shown stays untouched for the comparison, and
    // applies the texts again now that the stores are loaded.
    RecipeImprovementAdvice fromTheStores = shown;
    MetricExplanation::applyAdviceRoleTexts(fromTheStores, nullptr);
    QCOMPARE(excerpts(shown), excerpts(fromTheStores));
}

// While start-up hydration is on, a refresh analyses the recipe but builds no advice, starts no
// advice job and keeps the improve button disabled.
void TestRecipesTabRefresh::startupHydrationBuildsNoAdvice()
{
    // These counters belong to the process and keep what earlier tests started, so the test
    // remembers their sum and expects it unchanged.
    const int started = asyncAdviceAuditCounters().bindingStarted.loadRelaxed()
        + asyncAdviceAuditCounters().solHardStarted.loadRelaxed();
    m_tab->setStartupHydrationInProgress(true);
    m_tab->updateRecipeDisplay();
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 1);
    QCOMPARE(m_tab->workbench()->counters().adviceBuilds, 0);
    QVERIFY(!m_tab->workbench()->displayState()->advice.valid);
    QVERIFY(!part<QPushButton>("recipeDiagnosticsImproveButton")->isEnabled());
    QCOMPARE(asyncAdviceAuditCounters().bindingStarted.loadRelaxed()
                 + asyncAdviceAuditCounters().solHardStarted.loadRelaxed(),
             started);

    // After start-up the same refresh builds the advice.
    m_tab->setStartupHydrationInProgress(false);
    // Drops the state of the first refresh so that the next one does its work anew; nothing about
    // the recipe itself has changed in between.
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("load"));
    m_tab->updateRecipeDisplay();
    QCOMPARE(m_tab->workbench()->counters().adviceBuilds, 1);
    QVERIFY(m_tab->workbench()->displayState()->advice.valid);
}

void TestRecipesTabRefresh::mergedAdviceIsShown()
{
    // Solubles high enough that the advice leaves its binding search to a job.
    changeVersion([](RecipeVersion &v) { TestSupport::raiseShowcaseSolubles(v.items); });
    // Both workers are replaced before the refresh, because the refresh may start jobs itself and
    // those must already use the test's answers.
    m_tab->workbench()->setBindingAdviceWorker(
        [](BindingAdviceRequest request) { return echoBinding(request, QStringLiteral("from the job")); });
    m_tab->workbench()->setSolHardAdviceWorker([](SolHardAdviceRequest) { return SolHardAdviceAsyncResult(); });
    m_tab->updateRecipeDisplay();
    // A copy of the state before the job's result arrives. It supplies the recipe and insight for
    // the launch and is what the merged state is later compared with.
    const RecipeDisplayState shown = m_tab->workbench()->displayState();
    // The context of the shown recipe, as the refresh built it.
    RecipeRefreshContext context;
    // The fields are read from the workbench after the refresh, so the request is built for the
    // revision, the selection and the batch factor that are on show.
    context.revision = m_tab->workbench()->revision();
    context.hasVersion = m_tab->workbench()->selection().version() != nullptr;
    context.editingBlocked = m_tab->workbench()->selection().editingBlocked();
    context.batchScaleFactor = m_tab->workbench()->batchScaleFactor();
    m_tab->workbench()->launchBindingAdvice(shown->recipe, shown->insight, m_tab->workbench()->buildAdviceRequest(context));
    // Two steps are needed: the first waits until the job has finished on its pool thread, and the
    // second lets the event loop deliver the result to the workbench, which merges it then.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The tab shows the state the workbench merged the job into.
    QVERIFY(!shown.isSameAs(m_tab->workbench()->displayState()));
    QVERIFY(adviceHasTitle(m_tab->workbench()->displayState()->advice, QStringLiteral("from the job")));
    QVERIFY(part<QPushButton>("recipeDiagnosticsImproveButton")->isEnabled());
}

void TestRecipesTabRefresh::destructorWaitsForRunningJobs()
{
    // The worker uses these flags by reference, so they have to outlive the job. That holds
    // because destroying the workbench waits for it.
    std::atomic_bool returned{false};
    std::atomic_bool started{false};
    std::atomic_bool stop{false};
    // The worker spins until it is told to stop, which guarantees that the job is still running
    // when the destruction begins.
    m_tab->workbench()->setBindingAdviceWorker([&](BindingAdviceRequest request) {
        started = true;
        while (!stop.load())
            std::this_thread::yield();
        returned = true;
        return echoBinding(request, QStringLiteral("late"));
    });
    m_tab->workbench()->launchBindingAdvice(*m_tab->workbench()->selection().recipe(), RecipeCompositionInsight(), InsightConfig());
    // Waits until the job is really under way. A job still in the queue would not show whether the
    // destructor waits for a running one.
    QTRY_VERIFY(started.load());
    // Another thread has to release the worker, because this one is blocked inside the destructor
    // by then. The 20 ms pause gives the destruction time to begin first.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
    });
    // The tab goes first, as in the window; its workbench waits for the job when it goes.
    m_tab.reset();
    m_workbench.reset();
    // Checked right after the workbench is gone: had its destructor not waited, the worker could
    // still be spinning and the flag still false.
    QVERIFY(returned.load());
    releaser.join();
}

void TestRecipesTabRefresh::oneBaitKindInEveryView_data()
{
    addStoredTypeAndNameRows();
}

// Follows one bait type from its spelling in a family file through the analysis, the hydration
// label, the quick report, the diagnosis cards, the optimizer and the hook-bait card. The
// version's name may hint at another kind, and each view has to agree with the stored type.
void TestRecipesTabRefresh::oneBaitKindInEveryView()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(int, kind);
    const BaitType expected = BaitType(kind);
    const QString word = baitTypeWord(expected);

    // The type comes in as a family file spells it; the name is the version's.
    editFamilies(RecipeWorkspace::MyRecipes, [&](QList<RecipeFamily> &list) {
        // The family is written out, its type word replaced and the result read back, so the word
        // passes through the same reading as a loaded file. Just the type is taken over from that;
        // the rest of the family stays.
        QJsonObject file = list[0].toJson();
        file.insert(QStringLiteral("type"), stored);
        list[0].type = RecipeFamily::fromJson(file).type;
        list[0].versions[0].name = name;
    });

    // Water for about 52 % hydration, where the three kinds fall in three different bands.
    const QList<int> bands{RecipeMath::classifyHydrationBand(52.0, BaitType::Boilie),
                           RecipeMath::classifyHydrationBand(52.0, BaitType::Wafter),
                           RecipeMath::classifyHydrationBand(52.0, BaitType::Popup)};
    // The three bands must differ from one another, or a view that used the wrong kind would show
    // the same label and go unnoticed.
    QVERIFY(bands[0] != bands[1] && bands[1] != bands[2] && bands[0] != bands[2]);
    // Without eggs the water alone sets the hydration, from dry upwards.
    changeVersion([](RecipeVersion &v) { v.eggsPerKg = 0.0; });
    WorkabilityState workability;
    // Adds water in steps of 2 ml and stops at the first amount that gives at least 51.5 %. If 800
    // ml is not enough, the loop ends and the check below fails on its lower bound.
    for (double water = 0.0; water <= 800.0; water += 2.0) {
        changeVersion([water](RecipeVersion &v) { v.extraWaterMlPerKg = water; });
        workability = MoistureModel::computeWorkability(*m_tab->workbench()->selection().recipe(), m_settings,
                                                        m_tab->workbench()->inventoryRows(),
                                                        m_tab->workbench()->catalog(), -1.0);
        if (workability.effectiveHydrationPct >= 51.5)
            break;
    }
    // The upper bound catches a step that jumps too far: the bands were shown to differ at 52 %,
    // so the recipe has to land close to it.
    QVERIFY2(workability.effectiveHydrationPct >= 51.5 && workability.effectiveHydrationPct <= 53.0,
             qPrintable(QString::number(workability.effectiveHydrationPct)));

    // The type, the name and the water were changed without any announcement, so the revision is
    // bumped and the cached analysis cleared before the refresh. Otherwise the display could keep
    // an analysis of the earlier recipe.
    m_tab->workbench()->editor().bumpRevision();
    m_tab->clearAnalysisCache(QStringLiteral("test"));
    m_tab->updateRecipeDisplay();
    const Recipe recipe = *m_tab->workbench()->selection().recipe();
    QCOMPARE(recipe.baitType, expected);

    // The analysis: the pop-up and wafter scorers label their insight, the boilie scorer does not.
    const RecipeDisplayState state = m_tab->workbench()->displayState();
    QVERIFY(m_tab->workbench()->currentAnalysis());
    // An empty label is the expected answer for a boilie, so the same comparison covers all three
    // kinds.
    const QString scorer = expected == BaitType::Boilie ? QString() : baitTypeLabel(expected);
    QCOMPARE(state->insight.baitTypeLabel, scorer);

    // The hydration band.
    QCOMPARE(part<QLabel>("recipeInterpretedValueLabel")->text(),
             MoistureModel::workabilityLabel(
                 RecipeMath::classifyHydrationBand(workability.effectiveHydrationPct, baitTypeFromText(word)),
                 workability.humectantPresent));

    // The quick report's buoyancy section.
    QCOMPARE(state->quickReport.contains(QStringLiteral("Popup Lift:")), expected == BaitType::Popup);
    QCOMPARE(state->quickReport.contains(QStringLiteral("Wafter Balance:")), expected == BaitType::Wafter);

    // The diagnosis cards show the rows of this kind, and those differ from the rows of the other road.
    RecipeDiagnosisInput input;
    // The same input is used twice with nothing but the bait type changed, so a difference between
    // the two sets of rows comes from the type. It holds pointers into the state and the recipe,
    // which both live until the end of the test.
    input.enabled = true;
    input.hasComposition = true;
    input.insight = &state->insight;
    input.analysisDetails = &state->analysisDetails;
    input.recipe = &recipe;
    input.catalog = m_tab->workbench()->catalog();
    input.catalogRevision = m_tab->workbench()->catalogRevision();
    input.baitType = expected;
    const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(input);
    // Picks a type from the other side: a boilie is compared with a pop-up, and a hook bait with a
    // boilie.
    input.baitType = isHookbaitType(expected) ? BaitType::Boilie : BaitType::Popup;
    const RecipeDiagnosisMetrics otherRows = buildRecipeDiagnosisMetricRows(input);
    const QList<RecipeDiagnosticMetricCard *> cards = part<RecipeDiagnosisPanel>("recipeDiagnosisPanel")->cards();
    // The panel has one card more than there are value rows. It comes first, so row i belongs to
    // card i + 1.
    QCOMPARE(cards.size(), rows.valueRows.size() + 1);
    int differing = 0;
    for (qsizetype i = 0; i < rows.valueRows.size(); ++i) {
        const QString tip = rows.valueRows.at(i).toolTip;
        QVERIFY2(labelToolTips(cards.at(i + 1)).contains(tip), qPrintable(tip));
        if (otherRows.valueRows.at(i).toolTip != tip)
            ++differing;
    }
    // At least one tip must differ between the two types. If all were alike, matching cards would
    // not show which type they had been built for.
    QVERIFY(differing > 0);

    // The optimizer's baseline.
    const OptimizationBaseline baseline
        = BaseOptimizer::buildBaseline(recipe, m_tab->workbench()->inventoryRows(), 0, *m_tab->workbench()->catalog());
    QCOMPARE(baseline.baitType, baitTypeFromText(word));
    QCOMPARE(baseline.isPopup, expected == BaitType::Popup);
    QCOMPARE(baseline.isWafter, expected == BaitType::Wafter);

    // The hook-bait setup card.
    QCOMPARE(part<HookbaitSetupWidget>("recipesHookbaitSetup")->snapshot().baitKind, kind);
    QCOMPARE(part<HookbaitSetupWidget>("recipesHookbaitSetup")->snapshot().isHookbait, isHookbaitType(expected));
}

QTEST_MAIN(TestRecipesTabRefresh)
#include "TestRecipesTabRefresh.moc"
