/*
 * Drives a RecipeWorkbench through Qt Test and checks when it refreshes, when it hands out a kept
 * display state, how background advice merges into that state and what it reads from its session.
 * Each case gets a new session and workbench over a temporary folder, while the showcase catalog
 * and the published analysis snapshot are shared by the whole run. Time comes from a manual clock,
 * and background work ends through settleJobs(), so no case sleeps. Most cases call refresh() with
 * a recipe and a revision and compare the returned states by identity, with counters and signal
 * spies showing what was built or announced. Cases about merging first settle an advice-bearing
 * state, then swap in their own workers and launch jobs by hand.
 */
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/improvements/RecipeImprovements.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include "advisor/AdviceMerging.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/ShowcaseFixture.h"
#include "analysis/water/Workability.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "presentation/metricexplanations/AnalysisAttributionCapture.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/RecipeFamily.h"
#include "core/RecipeVersion.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "platform/Clock.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/BaitKindRows.h"
#include "support/InsightsWorkbenchOverSession.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/SessionStock.h"
#include "workbench/insights/cards/InsightsMetricCards.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Built on the first call and kept until the program ends, so the address of its catalog can be
// given to a workbench without any ownership. It holds data only after initTestCase() has loaded
// it; every other use comes later.
ShowcaseFixture &showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

/**
 * The first built-in showcase with its solubles raised, so that its advice
 * leaves jobs to the background, as a recipe of a family whose file spells
 * its type `storedType`.
 */
Recipe showcaseRecipe(const QString &storedType = QStringLiteral("boilie"), const QString &name = QString())
{
    const Recipe source = showcaseEliteBalancedFishmeal();
    RecipeVersion version;
    version.isActive = true;
    // An empty name keeps the showcase's own. Cases that tell recipes apart by name pass one, such
    // as "Next" or "Pending mix".
    version.name = name.isEmpty() ? source.name : name;
    version.items = source.items;
    TestSupport::raiseShowcaseSolubles(version.items);
    version.eggsPerKg = source.eggsPerKg;
    version.extraWaterMlPerKg = source.extraWaterMlPerKg;
    RecipeFamily family;
    family.familyName = version.name;
    family.versions = {version};
    // The type comes in as a family file spells it.
    QJsonObject file = family.toJson();
    // Overwrites the type toJson() wrote, so fromJson() below has to read the spelling under test,
    // for example "popup", just as it would from a stored family.
    file.insert(QStringLiteral("type"), storedType);
    // Only the type is taken from the family read back. The lines come from the version built
    // above, so a loss in the JSON round trip could not alter the recipe the cases work on.
    return Recipe::fromVersion(version, RecipeFamily::fromJson(file).type);
}

// The revision is how a case says whether the recipe was edited: the same number twice means no
// edit, a higher one means new content. Fields not set here keep their defaults; cases change them
// on their own copy.
RecipeRefreshContext contextAt(quint64 revision)
{
    RecipeRefreshContext context;
    context.revision = revision;
    context.hasVersion = true;
    return context;
}

/** A binding result that answers `request` with one item titled `title`. */
BindingAdviceAsyncResult bindingItem(const BindingAdviceRequest &request, const QString &title)
{
    BindingAdviceAsyncResult result;
    // The identity and both generations are copied from the request, because the workbench has to
    // match a result with the launch it answers. A worker that left them out would test the
    // dropping of results instead of their merging.
    result.requestId = request.requestId;
    result.runtimeSessionId = request.runtimeSessionId;
    result.recipeName = request.recipeName;
    result.generation = request.generation;
    result.snapshotGeneration = request.snapshotGeneration;
    result.status = AdviceJobStatus::Completed;
    result.hasItem = true;
    // One of the four rule keys that publishStripsTheJobRules() counts as belonging to the jobs,
    // so an item made here has to vanish when a new snapshot is published.
    result.item.ruleKey = QStringLiteral("improve.low_binding");
    result.item.title = title;
    return result;
}

/** A solubility/hardness result that answers `request` with one hardness item titled `title`. */
SolHardAdviceAsyncResult solHardItem(const SolHardAdviceRequest &request, const QString &title)
{
    SolHardAdviceAsyncResult result;
    result.runtimeSessionId = request.runtimeSessionId;
    result.recipeName = request.recipeName;
    result.generation = request.generation;
    result.snapshotGeneration = request.snapshotGeneration;
    result.status = AdviceJobStatus::Completed;
    RecipeImprovementItem item;
    // Also one of the job rule keys. The items list is replaced by this single entry, so a merge
    // brings exactly one new title to look for.
    item.ruleKey = QStringLiteral("improve.too_hard");
    item.title = title;
    result.items = {item};
    return result;
}

// Cases give their job items titles of their own and look for them here; finding one shows that
// this job's result was merged, whatever other advice the showcase produces.
bool adviceHasTitle(const RecipeDisplayState &state, const QString &title)
{
    return std::any_of(state->advice.items.cbegin(), state->advice.items.cend(),
                       [&](const RecipeImprovementItem &item) { return item.title == title; });
}

/** Lets every pool job end and delivers their reports: no timing involved. */
void settleJobs()
{
    // The order matters: the jobs must have ended before the events are processed, or a report
    // posted afterwards would stay in the queue and reach a later check. The pool is the global
    // one, so jobs of other workbenches are waited for too.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// The tool tips, in row order, serve as a fingerprint of a set of rows: two lists are equal when
// the rows were built for the same kind of bait, and differ when another kind's rows were used.
QStringList rowTips(const RecipeDiagnosisMetrics &rows)
{
    QStringList tips;
    for (const RecipeDiagnosisMetricRow &row : rows.valueRows)
        tips.append(row.toolTip);
    return tips;
}

} // namespace

// Qt Test runs init() and cleanup() around every case, and for a case with a _data function around
// each of its rows. No row can therefore see the state, stock or settings another row left behind.
// The private helpers at the end are not slots, so they are not run as cases.
class TestRecipeWorkbench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burstOfRequestsIsDueOnceAfterTheLast();
    void batchOnlyRequest_data();
    void batchOnlyRequest();
    void flushAndDrop();
    void batchTotalsFollowTheBatchWeight_data();
    void batchTotalsFollowTheBatchWeight();
    void costIsCompleteOnlyWhenEveryLineIsPriced_data();
    void costIsCompleteOnlyWhenEveryLineIsPriced();

    void unchangedRefreshHandsOutTheKeptState_data();
    void unchangedRefreshHandsOutTheKeptState();
    void earlierContentIsFoundAgainInTheAnalysisCache();
    void otherStockIsNotAnsweredFromTheAnalysisCache();
    void noRecipeGivesTheEmptyState();
    void stagesNotAskedForCarryOver();
    void startupBuildsNoAdvice();
    void currentAnalysisFollowsTheKeptState_data();
    void currentAnalysisFollowsTheKeptState();
    void metricValueForSuggestion_data();
    void metricValueForSuggestion();
    void rebuiltWarningsAreBuiltAgainByTheNextRefresh();
    void improvementUndoFollowsTheRecipe_data();
    void improvementUndoFollowsTheRecipe();

    void oneBaitKindInEveryView_data();
    void oneBaitKindInEveryView();
    void qualityHeadlineNamesScaleAndWeakCore_data();
    void qualityHeadlineNamesScaleAndWeakCore();

    void refreshStartsThePendingJobs_data();
    void refreshStartsThePendingJobs();
    void finishedJobsMergeIntoANewState();
    void onlyTheLastLaunchMerges();
    void mergesArrivingTogetherSettleOnce_data();
    void mergesArrivingTogetherSettleOnce();
    void staleResultIsDropped_data();
    void staleResultIsDropped();
    void publishStripsTheJobRules();
    void publishFromAnotherThreadIsQueued();
    void destroyingCancelsAndWaitsForRunningJobs();

    void snapshotsReadTheSession_data();
    void snapshotsReadTheSession();
    void snapshotsWithoutSessionAreEmpty();
    void shownCharacterIsTheShownVersions();

private:
    /** A refresh of the showcase with full advice at `revision`, once its own jobs have settled. */
    RecipeDisplayState shownWithAdvice(const Recipe &recipe, quint64 revision);
    /** The session's stock becomes `rows`: the workbench reads its rows from there. */
    void stock(const QList<InventoryIngredientRow> &rows);
    /** The session's settings changed by `change`, as the settings dialog hands them over. */
    void changeSettings(const std::function<void(AppSettings &)> &change);

    // Belongs to the test object and is not reset between cases, so its time keeps growing over
    // the run. Cases may rely on the time they advance, not on an absolute value.
    ManualClock m_clock;
    /** The workbench stands on a loaded session over a temporary folder, made for each case. */
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the folder it stores into and before the workbench that holds a plain pointer
    // to it. Members die in reverse order, so the workbench goes first even when cleanup() did not
    // run.
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeWorkbench::stock(const QList<InventoryIngredientRow> &rows)
{
    TestSupport::stockSession(*m_session, rows);
}

// Starts from the session's present settings, so a case changes one field and leaves the others as
// they were. The complete object is handed back, which is what the workbench sees as a settings
// change.
void TestRecipeWorkbench::changeSettings(const std::function<void(AppSettings &)> &change)
{
    AppSettings settings = m_session->settings();
    change(settings);
    m_session->setSettings(settings);
}

void TestRecipeWorkbench::initTestCase()
{
    // Publishing is tried only after a successful load, as && stops at the first failure. Should
    // either fail, Qt Test skips the cases, which could not analyse anything without the catalog
    // and the snapshot.
    QVERIFY2(showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot),
             qPrintable(showcase().error));
}

void TestRecipeWorkbench::init()
{
    // Installed before the session and the workbench exist, so neither of them can start on real
    // time. With the real clock the debounce cases would depend on how fast the machine is.
    Clock::setInstance(&m_clock);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_session = std::make_unique<AppSession>();
    // The folder has to be set before the load step, so that the session works in the temporary
    // folder and not in a user's data.
    m_session->setDataDirectory(m_dir->path());
    m_session->runLoadStep(AppSession::LoadStage::Finish);
    // The workbench follows its session's catalog: the session starts from the one it analysed with.
    m_session->setCatalog(showcase().catalog);
    m_workbench = std::make_unique<RecipeWorkbench>(m_session.get());
    // The workbench is given the address of the catalog, not a copy. The fixture outlives every
    // workbench, and setting another address later counts as a catalog change, as
    // staleResultIsDropped() shows.
    m_workbench->setCatalog(&showcase().catalog);
    // Brings the workbench level with the snapshot published in initTestCase(). Cases that publish
    // count upwards from this number.
    m_workbench->setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());
    // The real workers are the advisor's to test; here a job ends at once and merges nothing.
    m_workbench->setBindingAdviceWorker([](BindingAdviceRequest request) {
        BindingAdviceAsyncResult result = bindingItem(request, QString());
        // bindingItem() marks its result as completed, so the status is replaced afterwards. A
        // cancelled result leaves the pending marks in the advice, which lets cases launch the
        // same jobs again with workers of their own.
        result.status = AdviceJobStatus::Cancelled;
        return result;
    });
    m_workbench->setSolHardAdviceWorker([](SolHardAdviceRequest request) {
        SolHardAdviceAsyncResult result = solHardItem(request, QString());
        result.status = AdviceJobStatus::Cancelled;
        return result;
    });
}

void TestRecipeWorkbench::cleanup()
{
    // The workbench goes first, since it points into the session, and the session before the
    // folder it stores to. In the case that destroys the workbench itself, this reset finds an
    // empty pointer and does nothing.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
    // Drains what is left in the pool and in the event queue while the manual clock is still
    // installed, so that nothing from this case runs during the next one.
    settleJobs();
    Clock::setInstance(nullptr);
}

// The refresh may start jobs of its own. They are settled here with the default workers, whose
// cancelled results change no advice, so the state returned still has its pending marks and a case
// can launch against it without other jobs interfering.
RecipeDisplayState TestRecipeWorkbench::shownWithAdvice(const Recipe &recipe, quint64 revision)
{
    (void)m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("shown"), contextAt(revision));
    settleJobs();
    return m_workbench->displayState();
}

// Each new request restarts the wait. The requests come at 0, 100 and 200 ms and the loop ends at
// 300; the refresh is expected 150 ms after the last one, at 350. At 349 nothing may have been
// sent, although the first request is by then more than two delays old.
void TestRecipeWorkbench::burstOfRequestsIsDueOnceAfterTheLast()
{
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    for (int i = 1; i <= 3; ++i) {
        m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit %1").arg(i));
        m_clock.advanceMs(100);
    }
    QCOMPARE(due.count(), 0);
    QVERIFY(m_workbench->refreshTimerActive());
    // 100 ms after the last request: 49 more to wait.
    m_clock.advanceMs(49);
    QCOMPARE(due.count(), 0);
    m_clock.advanceMs(1);
    QCOMPARE(due.count(), 1);
    QCOMPARE(due.at(0).at(0).value<RecipesRefreshFlags>(), RecipesRefreshFlags(RefreshScheduledEdit));
    // One signal stands for the whole burst and carries the reason of the last request; the
    // earlier reasons are gone.
    QCOMPARE(due.at(0).at(1).toString(), QStringLiteral("edit 3"));
    QVERIFY(!m_workbench->refreshTimerActive());
    // The flags must be empty once the signal is out, or the next request would bring the old
    // stages along with its own.
    QVERIFY(!m_workbench->pendingFlags());
}

void TestRecipeWorkbench::batchOnlyRequest_data()
{
    QTest::addColumn<bool>("analysisPending");
    QTest::addRow("nothing pending: due at once") << false;
    QTest::addRow("analysis pending: joins it") << true;
}

// A request for the batch figures alone needs no analysis, so scheduleRefresh() sends it before
// returning. When an analysis is already waiting, sending at once would refresh twice, so the two
// are joined and share one signal.
void TestRecipeWorkbench::batchOnlyRequest()
{
    QFETCH(bool, analysisPending);
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    if (analysisPending)
        m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    m_workbench->scheduleRefresh(RefreshImmediateEdit, QStringLiteral("totals"));
    QCOMPARE(due.count(), analysisPending ? 0 : 1);
    // A full delay after the last request. With an analysis pending this brings the one signal;
    // without one it shows that the request already sent has left no timer behind to send it
    // again.
    m_clock.advanceMs(RecipeWorkbench::kRefreshDelayMs);
    QCOMPARE(due.count(), 1);
    // The joined request carries the union of both flag sets, so neither the analysis nor the
    // batch figures are lost.
    const RecipesRefreshFlags expected = analysisPending ? RecipesRefreshFlags(RefreshScheduledEdit | RefreshImmediateEdit)
                                                         : RecipesRefreshFlags(RefreshImmediateEdit);
    QCOMPARE(due.at(0).at(0).value<RecipesRefreshFlags>(), expected);
}

void TestRecipeWorkbench::batchTotalsFollowTheBatchWeight_data()
{
    QTest::addColumn<double>("batchKg");
    QTest::addRow("the base kilogram") << 1.0;
    QTest::addRow("2.5 kg") << 2.5;
    QTest::addRow("half a kilogram") << 0.5;
}

void TestRecipeWorkbench::batchTotalsFollowTheBatchWeight()
{
    QFETCH(double, batchKg);
    // Both ingredients are stocked with a cost above zero, which makes the cost complete and
    // leaves the batch weight as the one thing that varies between the rows.
    stock({TestSupport::pricedStockRow(QStringLiteral("semolina"), 0.001), TestSupport::pricedStockRow(QStringLiteral("fishmeal"), 0.002)});
    // 600 g and 400 g make the 1000 g of dry mix passed to batchTotals() below; the last two
    // arguments are 6 eggs and 50 ml of extra water for each kilogram.
    const Recipe recipe = TestSupport::recipeOf(
        {TestSupport::recipeLine(QStringLiteral("semolina"), 600.0, QStringLiteral("dry"), QStringLiteral("semolina")),
         TestSupport::recipeLine(QStringLiteral("fishmeal"), 400.0, QStringLiteral("dry"), QStringLiteral("fishmeal"))},
        6.0, 50.0);
    m_workbench->setBatchWeight(batchKg);

    // The figures are the workbench's batch, not the kilogram the lines are written for.
    const RecipeBatchTotals totals =
        m_workbench->batchTotals(recipe, 1000.0, 0.0, 6.0 * m_workbench->settings().effectiveEggLiquidMl());
    // For the 2.5 kg row: 1000 g becomes 2500 g, 6 eggs become 15 and 50 ml become 125 ml. Eggs
    // are scaled without rounding; half a kilogram gives exactly 3.
    QVERIFY2(std::abs(totals.dryMass_g - 1000.0 * batchKg) < 1e-9, qPrintable(QString::number(totals.dryMass_g)));
    QVERIFY2(std::abs(totals.eggs - 6.0 * batchKg) < 1e-9, qPrintable(QString::number(totals.eggs)));
    QVERIFY2(std::abs(totals.extraWater_ml - 50.0 * batchKg) < 1e-9,
             qPrintable(QString::number(totals.extraWater_ml)));
    QVERIFY(totals.costComplete);
    // Tells a view whether the total may be labelled as the price of a kilogram. That holds for a
    // batch of exactly 1.0 kg, which a double represents without error, so the comparison needs no
    // tolerance.
    QCOMPARE(totals.costPerKilogram, batchKg == 1.0);
}

void TestRecipeWorkbench::costIsCompleteOnlyWhenEveryLineIsPriced_data()
{
    QTest::addColumn<double>("fishmealCost");
    QTest::addColumn<bool>("fishmealStocked");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<double>("total");
    // 600 g semolina at 0.001 a gram, 400 g fishmeal at 0.002; the eggs come on top.
    QTest::addRow("every line priced") << 0.002 << true << true << 0.6 + 0.8;
    // A cost of zero counts as unknown, not as free. The total then holds just the semolina, 600 g
    // at 0.001 = 0.6, and is marked incomplete.
    QTest::addRow("stock without a cost") << 0.0 << true << false << 0.6;
    // Here the fishmeal price is never used, because the case adds no stock row for it. A line
    // without a stock row has to give the same result as one whose row has no price.
    QTest::addRow("no stock row") << 0.002 << false << false << 0.6;
}

void TestRecipeWorkbench::costIsCompleteOnlyWhenEveryLineIsPriced()
{
    QFETCH(double, fishmealCost);
    QFETCH(bool, fishmealStocked);
    QFETCH(bool, complete);
    QFETCH(double, total);
    // The price of the eggs is read from the settings instead of being written into the table, so
    // the expected totals stay right when the default changes. It is added for incomplete totals
    // too.
    total += 6.0 * m_workbench->settings().eggCostPerUnit;
    QList<InventoryIngredientRow> rows{TestSupport::pricedStockRow(QStringLiteral("semolina"), 0.001)};
    if (fishmealStocked)
        rows.append(TestSupport::pricedStockRow(QStringLiteral("fishmeal"), fishmealCost));
    stock(rows);
    RecipeVersion version;
    version.items = {TestSupport::recipeLine(QStringLiteral("semolina"), 600.0, QStringLiteral("dry"),
                                             QStringLiteral("semolina")),
                     TestSupport::recipeLine(QStringLiteral("fishmeal"), 400.0, QStringLiteral("dry"),
                                             QStringLiteral("fishmeal"))};
    version.eggsPerKg = 6.0;
    // The call answers whether every line was priced and also writes the flag and the total into
    // the version passed in. All three are checked, since a caller may read either the answer or
    // the stored flag.
    QCOMPARE(m_workbench->figures().recalculateVersionCosts(version), complete);
    QCOMPARE(version.costComplete, complete);
    QVERIFY2(std::abs(version.totalCost - total) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(version.totalCost).arg(total)));
}

void TestRecipeWorkbench::flushAndDrop()
{
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    // A flush with nothing waiting has to stay silent; otherwise a caller that flushes as a
    // precaution would trigger a refresh each time.
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 0);

    m_workbench->scheduleRefresh(RefreshScheduledEdit, QString());
    // Sends the waiting request without the clock having moved. The signal names the flush as its
    // reason.
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 1);
    QCOMPARE(due.at(0).at(1).toString(), QStringLiteral("flush"));

    m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    // Unlike a flush, dropping sends nothing. The timer has to stop and the flags have to go as
    // well: ten delays and another flush follow, and the count must still be the 1 from the flush
    // before.
    m_workbench->dropPendingRefresh();
    QVERIFY(!m_workbench->refreshTimerActive());
    m_clock.advanceMs(10 * RecipeWorkbench::kRefreshDelayMs);
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 1);
}

// The change numbers select a branch of the switch in the case below. A row is reused only when
// the second refresh asks for nothing the kept state lacks and none of its inputs has moved.
void TestRecipeWorkbench::unchangedRefreshHandsOutTheKeptState_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("reused");
    QTest::addRow("nothing changed") << 0 << true;
    QTest::addRow("fewer stages asked") << 1 << true;
    QTest::addRow("revision moved") << 2 << false;
    QTest::addRow("egg liquid changed") << 3 << false;
    QTest::addRow("a stage not held asked") << 4 << false;
    QTest::addRow("state forgotten") << 5 << false;
    // The rows set are the same empty list as before, yet the state is not reused: setting the
    // stock is itself the change, without comparing the contents.
    QTest::addRow("inventory rows set") << 6 << false;
    QTest::addRow("version locked") << 7 << false;
    QTest::addRow("renamed") << 8 << false;
}

void TestRecipeWorkbench::unchangedRefreshHandsOutTheKeptState()
{
    QFETCH(int, change);
    QFETCH(bool, reused);
    Recipe recipe = showcaseRecipe();
    // Not const, because some rows move the revision or block editing before the second refresh.
    RecipeRefreshContext context = contextAt(1);
    // On a session from the start: the rows it holds are what a case sets again.
    stock({});
    const RecipeDisplayState first = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("first"), context);
    QVERIFY(first->hasRecipe);
    // The counter and the spy are taken after the first refresh, so what they show belongs to the
    // second one alone.
    const int analyses = m_workbench->counters().analysisRuns;
    QSignalSpy changed(m_workbench.get(), &RecipeWorkbench::displayStateChanged);

    RecipesRefreshFlags flags = RefreshScheduledEdit;
    switch (change) {
    // The two stages are part of what the first refresh built, so the richer state answers them.
    // The default case goes the other way and asks for exactly the same flags.
    case 1: flags = RefreshAnalysis | RefreshScore; break;
    case 2: context.revision = 2; break;
    case 3: changeSettings([](AppSettings &settings) { settings.eggLiquidMl = 48.0; }); break;
    // A full refresh includes stages an edit refresh leaves out, so the kept state cannot answer
    // it although no input has changed.
    case 4: flags = RefreshFull; break;
    case 5: m_workbench->forgetDisplayState(); break;
    case 6: stock({}); break;
    case 7: context.editingBlocked = true; break;
    case 8: recipe.name = QStringLiteral("Another name"); break;
    default: break;
    }
    const RecipeDisplayState second = m_workbench->refresh(&recipe, flags, QStringLiteral("second"), context);
    // isSameAs() asks whether both handles share one block, not whether their contents are equal.
    // A rebuilt state with identical values must still answer false here.
    QCOMPARE(second.isSameAs(first), reused);
    QCOMPARE(m_workbench->counters().lastRefreshReused, reused);
    // The four checks have to agree: a reused state means no analysis and no signal, a new one
    // exactly one of each. A signal for a reused state would make the views draw again for
    // nothing.
    QCOMPARE(m_workbench->counters().analysisRuns, reused ? analyses : analyses + 1);
    QCOMPARE(changed.count(), reused ? 0 : 1);
}

void TestRecipeWorkbench::otherStockIsNotAnsweredFromTheAnalysisCache()
{
    // Turns on the cache's log lines for the length of this case. They are the evidence used
    // below; without the switch a hit and a miss would look the same here.
    const ScopedSwitch cacheLog("QVN_DEBUG_SCORE_CACHE", "1");
    const Recipe recipe = showcaseRecipe();
    InventoryIngredientRow row;
    // The same ingredient each time: only its stock changes.
    row.ingredientIndex = 0;
    row.id = recipe.items.first().ingredientId;
    row.name = recipe.items.first().name;
    row.form = RecipeLineType::Dry;
    row.quantity = 500.0;
    stock({row});
    (void)m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("first"), contextAt(1));

    // The same recipe with other stock is analysed anew; the stock set again as it was is the
    // same stock, its rows rebuilt, and found again.
    const QList<std::pair<double, bool>> quantities{{250.0, false}, {250.0, true}};
    // Rises with every refresh. With an unchanged revision the workbench might hand out the kept
    // state and never reach the analysis cache this case is about.
    quint64 revision = 1;
    // Traced through: the first refresh sees 500 g; the pass with 250 g must miss the cache; the
    // second pass with 250 g must hit it, because the stock is equal although its rows were built
    // again.
    for (const auto &[quantity, found] : quantities) {
        // Only the stock changes, as a stock change does: a catalog set again is another catalog revision.
        QList<InventoryItem> items = m_session->inventoryItems();
        items[0].quantity = quantity;
        m_session->setInventoryItems(items);
        // Made inside the loop, so each capture holds the lines of one refresh. A single capture
        // around the loop would let a hit from one pass count for another.
        const LogCapture log("qvn.analysis");
        (void)m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("stock"), contextAt(++revision));
        const bool hit = !log.linesContaining(QStringLiteral("[INSIGHT_CACHE_HIT]")).isEmpty();
        QVERIFY2(hit == found, qPrintable(log.lines().join('\n')));
    }
}

void TestRecipeWorkbench::earlierContentIsFoundAgainInTheAnalysisCache()
{
    const ScopedSwitch cacheLog("QVN_DEBUG_SCORE_CACHE", "1");
    Recipe recipe = showcaseRecipe();
    const double grams = recipe.items[0].gramsPerKg;
    const RecipeDisplayState first = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("first"), contextAt(1));
    // Five grams more is enough to give another analysis key. The old amount is kept in a variable
    // and put back unchanged, as adding and subtracting could leave a rounding difference and so a
    // third key.
    recipe.items[0].gramsPerKg = grams + 5.0;
    const RecipeDisplayState other = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("edit"), contextAt(2));
    QVERIFY(first->analysisKey != other->analysisKey);

    // The amount typed back: a new revision, the first content.
    recipe.items[0].gramsPerKg = grams;
    // Starts just before the third refresh, so a cache hit found in it can only come from the
    // amount typed back.
    const LogCapture log("qvn.analysis");
    const RecipeDisplayState back = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("back"), contextAt(3));
    // A cached analysis does not bring back the old state: the revision has moved, so a new state
    // is built around the same analysis, with the same key and the same score.
    QVERIFY(!back.isSameAs(first));
    QCOMPARE(back->analysisKey, first->analysisKey);
    QVERIFY2(!log.linesContaining(QStringLiteral("[INSIGHT_CACHE_HIT]")).isEmpty(), qPrintable(log.lines().join('\n')));
    QCOMPARE(back->insight.recipeQualityScore, first->insight.recipeQualityScore);
    // The ledgers belong to this analysis, never to the one analysed last.
    const AnalysisLedgers own = captureAnalysisAttributions(back->insight);
    QCOMPARE(back->attributions.valid, own.valid);
    QCOMPARE(back->attributions.bindingIntelligence, first->attributions.bindingIntelligence);
}

void TestRecipeWorkbench::noRecipeGivesTheEmptyState()
{
    const Recipe recipe = showcaseRecipe();
    (void)m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("shown"), contextAt(1));
    QSignalSpy changed(m_workbench.get(), &RecipeWorkbench::displayStateChanged);
    // A null recipe is a valid request and means that nothing is shown. Even with all stages
    // asked, the state must hold neither advice nor warnings, and the change from a shown recipe
    // is announced once.
    const RecipeDisplayState empty = m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(2));
    QVERIFY(!empty->hasRecipe);
    QVERIFY(!empty->advice.valid);
    QVERIFY(!empty->warnings.valid);
    QCOMPARE(changed.count(), 1);
    // Twice empty: one shared block, nothing announced.
    QVERIFY(m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(3)).isSameAs(empty));
    QCOMPARE(changed.count(), 1);
}

// A refresh asked for fewer stages must not throw away what an earlier one built for the same
// revision. The counters prove that warnings and advice were copied over, not built again with the
// same outcome.
void TestRecipeWorkbench::stagesNotAskedForCarryOver()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState full = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("full"), contextAt(1));
    QVERIFY(full->quickReport.startsWith(QStringLiteral("Recipe Quick Diagnostics\n")));
    QVERIFY(full->warnings.valid);
    QVERIFY(full->advice.valid);
    const int warnings = m_workbench->counters().warningsBuilds;
    const int advice = m_workbench->counters().adviceBuilds;

    // Without this the second refresh would hand out the kept state itself. Forgetting makes a new
    // state necessary but leaves the old one available as the source to carry over from.
    m_workbench->forgetDisplayState();
    const RecipeDisplayState score =
        m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("score"), contextAt(1));
    QVERIFY(!score.isSameAs(full));
    QCOMPARE(m_workbench->counters().warningsBuilds, warnings);
    QCOMPARE(m_workbench->counters().adviceBuilds, advice);
    QCOMPARE(score->quickReport, full->quickReport);
    QCOMPARE(score->warnings.summary, full->warnings.summary);
    QCOMPARE(score->advice.items.size(), full->advice.items.size());

    // Another revision keeps only the report, which is written on request.
    const RecipeDisplayState next =
        m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("next"), contextAt(2));
    // The report travels on with the revision it was written for, so a view can tell that it is
    // older than the state. Warnings and advice have no such mark and would pass for current, so
    // they are left out.
    QCOMPARE(next->quickReportRevision, quint64(1));
    QVERIFY(!next->warnings.valid);
    QVERIFY(!next->advice.valid);
}

void TestRecipeWorkbench::startupBuildsNoAdvice()
{
    const Recipe recipe = showcaseRecipe();
    RecipeRefreshContext context = contextAt(1);
    // While startup is loading, the analysis request asks to skip what comes after the score, and
    // the refresh builds no advice in spite of RefreshFull. Warnings are still built.
    context.startupHydrationInProgress = true;
    QVERIFY(m_workbench->buildAnalysisRequest(context).skipPostScore);
    const RecipeDisplayState state = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("startup"), context);
    QVERIFY(state->warnings.valid);
    QVERIFY(!state->advice.valid);
    QCOMPARE(m_workbench->counters().adviceBuilds, 0);

    context.startupHydrationInProgress = false;
    // Outside startup the work is split in two: the analysis request leaves the advice out, and a
    // separate advice request builds it while deferring binding and solubility/hardness to the
    // background jobs.
    QVERIFY(m_workbench->buildAnalysisRequest(context).omitAdvice);
    const InsightConfig advice = m_workbench->buildAdviceRequest(context);
    QVERIFY(!advice.omitAdvice && !advice.skipPostScore && advice.deferBinding && advice.deferSolHard);
    // The revision is the same as during startup, but the kept state has no advice. The refresh
    // must therefore build it now, which the counter confirms as the first and single build.
    QVERIFY(m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("after"), context)->advice.valid);
    QCOMPARE(m_workbench->counters().adviceBuilds, 1);
}

// Forgetting and clearing are different. After forgetting, the recipe is still shown but its
// analysis no longer counts as current; after clearing, the recipe is gone as well.
void TestRecipeWorkbench::currentAnalysisFollowsTheKeptState_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("keepsRecipe");

    QTest::addRow("refreshed") << 0 << true << true;
    QTest::addRow("forgotten: an input changed") << 1 << false << true;
    QTest::addRow("cleared: another recipe loads") << 2 << false << false;
    QTest::addRow("no recipe") << 3 << false << false;
    QTest::addRow("forgotten, then refreshed") << 4 << true << true;
}

void TestRecipeWorkbench::currentAnalysisFollowsTheKeptState()
{
    QFETCH(int, event);
    QFETCH(bool, current);
    QFETCH(bool, keepsRecipe);

    // Before any refresh there is neither an analysis nor a key, so callers have to expect a null
    // pointer from the start.
    QVERIFY(!m_workbench->currentAnalysis());
    QVERIFY(m_workbench->currentAnalysisKey().isEmpty());
    const Recipe recipe = showcaseRecipe();
    (void)m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("shown"), contextAt(1));
    switch (event) {
    case 1: m_workbench->forgetDisplayState(); break;
    case 2: m_workbench->clearDisplayState(); break;
    case 3: (void)m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(2)); break;
    case 4:
        m_workbench->forgetDisplayState();
        (void)m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("again"), contextAt(1));
        break;
    default: break;
    }
    const RecipeDisplayState state = m_workbench->displayState();
    QCOMPARE(state->hasRecipe, keepsRecipe);
    QCOMPARE(m_workbench->currentAnalysis() != nullptr, current);
    if (current) {
        // The addresses are compared: the analysis handed out is the one inside the kept state,
        // not a copy. A caller therefore holds it no longer than that state is kept.
        QCOMPARE(m_workbench->currentAnalysis(), &m_workbench->displayState()->insight);
        QCOMPARE(m_workbench->currentAnalysisKey(), m_workbench->analysisCacheKey(recipe));
    } else {
        QVERIFY(m_workbench->currentAnalysisKey().isEmpty());
    }
    // The counterpart of stagesNotAskedForCarryOver(): after a clear nothing may be carried over.
    // The next recipe is refreshed without warnings or report, so leftovers of the cleared one
    // would show in the checks, and report revision 0 means none was written.
    if (event == 2) {
        // Nothing of the cleared recipe carries over into the next one's state, not even the report.
        const Recipe next = showcaseRecipe(QStringLiteral("boilie"), QStringLiteral("Next"));
        const RecipeDisplayState after =
            m_workbench->refresh(&next, RefreshAnalysis | RefreshScore, QStringLiteral("next"), contextAt(2));
        QVERIFY(after->quickReport.isEmpty());
        QCOMPARE(after->quickReportRevision, quint64(0));
        QVERIFY(!after->warnings.valid);
    }
}

// The field column is an index into the list of scores built in the case; -1 stands for a metric
// that must not be found.
void TestRecipeWorkbench::metricValueForSuggestion_data()
{
    QTest::addColumn<QString>("metric");
    QTest::addColumn<int>("field"); // 0 binding, 1 hardness, 2 solubility, 3 leakage, 4 structure / 100, -1 none
    QTest::addColumn<bool>("analysed");

    QTest::addRow("binding") << "binding" << 0 << true;
    QTest::addRow("trimmed, any case") << " Hardness " << 1 << true;
    // The key only contains the metric's name, so the lookup has to search inside the text and not
    // compare it as a whole.
    QTest::addRow("named inside a longer key") << "solubility_release" << 2 << true;
    QTest::addRow("leakage") << "leakage" << 3 << true;
    QTest::addRow("structure on the 0..1 scale") << "structure" << 4 << true;
    QTest::addRow("a metric the analysis does not hold") << "oil" << -1 << true;
    // The kept state still holds the scores after it was forgotten. They must not be used, as they
    // belong to inputs that have changed since.
    QTest::addRow("no current analysis") << "binding" << -1 << false;
}

void TestRecipeWorkbench::metricValueForSuggestion()
{
    QFETCH(QString, metric);
    QFETCH(int, field);
    QFETCH(bool, analysed);

    const Recipe recipe = showcaseRecipe();
    (void)m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("shown"), contextAt(1));
    if (!analysed)
        m_workbench->forgetDisplayState();
    // Refers into the kept state. Nothing below refreshes, so that state stays in place until the
    // last comparison.
    const RecipeCompositionInsight &insight = m_workbench->displayState()->insight;
    // Five different values, so a metric read from the wrong field shows.
    const QList<double> fields{insight.bindingScore, insight.hardnessScore, insight.solubilityScore,
                               insight.leakageScore, insight.structureScore / 100.0};
    QCOMPARE(QSet<double>(fields.cbegin(), fields.cend()).size(), fields.size());

    RecipeImprovementItem item;
    item.targetMetric = metric;
    // Starts with the opposite of the expected answer. A lookup that forgot to write the flag
    // would leave it wrong, for a metric that is found as well as for one that is not.
    bool found = field < 0;
    const double value = m_workbench->improvements().metricValueForSuggestion(item, &found);
    QCOMPARE(found, field >= 0);
    QCOMPARE(value, field >= 0 ? fields.at(field) : 0.0);
}

void TestRecipeWorkbench::rebuiltWarningsAreBuiltAgainByTheNextRefresh()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeRefreshContext context = contextAt(1);
    const RecipeDisplayState shown = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("shown"), context);
    QVERIFY(shown->warnings.valid);

    // Warnings asked for another recipe without its analysis become the kept state's.
    Recipe other = recipe;
    // A recipe without lines, together with the default insight passed below, gives warnings that
    // differ from the showcase's, so the two summaries can be told apart.
    other.items.clear();
    const int builds = m_workbench->counters().warningsBuilds;
    const RecipeDisplayState rebuilt = m_workbench->rebuildWarnings(other, RecipeCompositionInsight(), context);
    QCOMPARE(m_workbench->counters().warningsBuilds, builds + 1);
    // The rebuilt warnings go into the kept state and leave its insight alone. The state now mixes
    // the showcase's analysis with warnings made for other input, which is why it may not be
    // reused.
    QVERIFY(rebuilt.isSameAs(m_workbench->displayState()));
    QVERIFY(rebuilt->warnings.summary != shown->warnings.summary);
    QCOMPARE(rebuilt->insight.recipeQualityScore, shown->insight.recipeQualityScore);

    // The same refresh again must not hand out those warnings as the recipe's own.
    const RecipeDisplayState again = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("again"), context);
    // Recipe, flags and revision are the same as in the first refresh, so by its inputs alone the
    // state would be reused. The rebuild has to have marked it, and the new refresh brings the
    // original summary back.
    QVERIFY(!m_workbench->counters().lastRefreshReused);
    QCOMPARE(again->warnings.summary, shown->warnings.summary);
}

// An undo holds only while the recipe is exactly what the improvement left. A changed amount or a
// missing recipe makes it stale and drops it; a lock or an inspected old version merely blocks it,
// and the record is kept.
void TestRecipeWorkbench::improvementUndoFollowsTheRecipe_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 an amount, 2 no recipe, 3 locked, 4 historical version shown
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("check");

    QTest::addRow("the improved recipe") << 0 << true << int(GuidedImprovementUndoCheck::Restore);
    QTest::addRow("an amount changed since") << 1 << false << int(GuidedImprovementUndoCheck::Stale);
    QTest::addRow("no recipe") << 2 << false << int(GuidedImprovementUndoCheck::Stale);
    QTest::addRow("locked since") << 3 << true << int(GuidedImprovementUndoCheck::NotEditable);
    QTest::addRow("another version inspected") << 4 << true << int(GuidedImprovementUndoCheck::NotEditable);
}

void TestRecipeWorkbench::improvementUndoFollowsTheRecipe()
{
    QFETCH(int, change);
    QFETCH(bool, kept);
    QFETCH(int, check);

    Recipe improved = showcaseRecipe();
    GuidedImprovementUndo record;
    record.active = true;
    record.recipeBefore = improved;
    // The analysis key of the improved recipe is the record's fingerprint. Later checks compute
    // the key of the current recipe and compare, so a change of one gram is enough to make the
    // undo stale.
    record.keyAfter = m_workbench->analysisCacheKey(improved);
    m_workbench->editor().recordImprovement(record);
    RecipeVersion active;
    active.isActive = true;
    active.isLocked = change == 3;
    // Changed after the key was recorded. Done earlier, the edit would be part of the fingerprint
    // and the undo would still count as valid.
    if (change == 1)
        improved.items[0].gramsPerKg += 1.0;
    const Recipe *current = change == 2 ? nullptr : &improved;

    // The check comes before dropStaleImprovement(), which removes a stale record and would leave
    // the check nothing to judge.
    QCOMPARE(int(m_workbench->improvements().checkImprovementUndo(&active, change == 4, current)), check);
    QCOMPARE(m_workbench->improvements().dropStaleImprovement(current), kept);
    QCOMPARE(m_workbench->editor().improvementUndo().active, kept);
    m_workbench->editor().clearImprovementUndo();
    QVERIFY(!m_workbench->editor().improvementUndo().active);
    // With no record left there is nothing to keep, so the answer is false even though the recipe
    // itself is present.
    QVERIFY(!m_workbench->improvements().dropStaleImprovement(&improved));
}

void TestRecipeWorkbench::qualityHeadlineNamesScaleAndWeakCore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("withoutBinders");
    QTest::addRow("boilie") << "boilie" << false;
    QTest::addRow("boilie without binders") << "boilie" << true;
    QTest::addRow("pop-up") << "popup" << false;
    QTest::addRow("pop-up without binders") << "popup" << true;
}

void TestRecipeWorkbench::qualityHeadlineNamesScaleAndWeakCore()
{
    QFETCH(QString, stored);
    QFETCH(bool, withoutBinders);
    Recipe recipe = showcaseRecipe(stored);
    if (withoutBinders) {
        // No eggs and none of the catalog's binders: the dry mix barely holds together.
        recipe.eggsPerKg = 0.0;
        // Each line is looked up in the catalog by its id and dropped if the ingredient is a
        // binder by category or by tag. A line whose id the catalog does not hold stays in the
        // recipe.
        recipe.items.removeIf([](const RecipeLine &line) {
            for (const Ingredient &ingredient : showcase().catalog) {
                if (ingredient.id == line.ingredientId)
                    return ingredient.category == QLatin1String("Binder")
                        || ingredient.functionalTags.contains(QLatin1String("binder"));
            }
            return false;
        });
    }
    const RecipeDisplayState state = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("headline"), contextAt(1));
    QVERIFY(state->hasComposition);
    const QString headline = MetricStatus::statusText(state->qualityStatus);
    const double binding = state->insight.bindingScore * 100.0;
    // Checks the fixture as much as the workbench: the recipes with binders must score 30 or more
    // and those without them less. Otherwise the headline checks below would not test the weak
    // case at all.
    QCOMPARE(binding < 30.0, withoutBinders);

    // A pop-up's band is on a scale of its own and says so.
    QCOMPARE(headline.contains(QStringLiteral("(hook-bait scale)")), stored == QLatin1String("popup"));
    // A weak binding is named with its score, a sound one is not mentioned.
    const QString named = QStringLiteral("Binding %1 ").arg(std::lround(binding));
    QVERIFY2(headline.contains(named) == withoutBinders, qPrintable(headline));
    // The score the bar draws is the shown one.
    QCOMPARE(state->qualityStatus.rawValue.value_or(state->qualityStatus.value.value_or(-1.0)), state->displayScore);
}

void TestRecipeWorkbench::oneBaitKindInEveryView_data()
{
    addStoredTypeAndNameRows();
}

// The kind is worked out in several places: state, scorer, hydration band, report, diagnosis rows,
// optimizer and insights cards. The case runs one stored recipe through all of them, and each has
// to arrive at the kind the row names.
void TestRecipeWorkbench::oneBaitKindInEveryView()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(int, kind);
    const BaitType expected = BaitType(kind);
    const QString word = baitTypeWord(expected);

    // About 52 % hydration, where the three kinds fall in three different bands.
    const QList<int> bands{RecipeMath::classifyHydrationBand(52.0, BaitType::Boilie),
                           RecipeMath::classifyHydrationBand(52.0, BaitType::Wafter),
                           RecipeMath::classifyHydrationBand(52.0, BaitType::Popup)};
    // The bands must differ from one another in every pair, or a view using the wrong kind could
    // give the right band and go unnoticed.
    QVERIFY(bands[0] != bands[1] && bands[1] != bands[2] && bands[0] != bands[2]);
    Recipe recipe = showcaseRecipe(stored, name);
    // Without eggs the water alone sets the hydration, from dry upwards.
    recipe.eggsPerKg = 0.0;
    WorkabilityState workability;
    // Adds water in steps of 2 ml and stops at the first amount that reaches 51.5 % hydration. The
    // check after the loop fails if 800 ml did not get there or if a step went beyond 53 %.
    for (double water = 0.0; water <= 800.0; water += 2.0) {
        recipe.extraWaterMlPerKg = water;
        workability = MoistureModel::computeWorkability(recipe, AppSettings(), {}, &showcase().catalog, -1.0);
        if (workability.effectiveHydrationPct >= 51.5)
            break;
    }
    QVERIFY2(workability.effectiveHydrationPct >= 51.5 && workability.effectiveHydrationPct <= 53.0,
             qPrintable(QString::number(workability.effectiveHydrationPct)));

    const RecipeDisplayState state = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("kind"), contextAt(1));
    QCOMPARE(state->baitKind, expected);

    // The analysis: the pop-up and wafter scorers label their insight, the boilie scorer does not.
    QCOMPARE(state->insight.baitTypeLabel, expected == BaitType::Boilie ? QString() : baitTypeLabel(expected));

    // The hydration band and its label.
    const int band = RecipeMath::classifyHydrationBand(state->workability.effectiveHydrationPct, baitTypeFromText(word));
    QCOMPARE(state->hydrationBand, band);
    QCOMPARE(state->hydrationLabel, MoistureModel::workabilityLabel(band, state->workability.humectantPresent));

    // The quick report's buoyancy section.
    QCOMPARE(state->quickReport.contains(QStringLiteral("Popup Lift:")), expected == BaitType::Popup);
    QCOMPARE(state->quickReport.contains(QStringLiteral("Wafter Balance:")), expected == BaitType::Wafter);

    // The diagnosis rows are those of this kind, and they differ from the other road's.
    RecipeDiagnosisInput input;
    // The input repeats what the state was built from, so the rows must be equal. The catalog and
    // the analysis stay the same below, and only the kind is exchanged.
    input.enabled = true;
    input.hasComposition = true;
    input.insight = &state->insight;
    input.analysisDetails = &state->analysisDetails;
    input.recipe = &state->recipe;
    input.catalog = &showcase().catalog;
    input.baitType = expected;
    QCOMPARE(rowTips(state->diagnosisRows), rowTips(buildRecipeDiagnosisMetricRows(input)));
    // Crosses over to the other group: hook baits are built as a boilie, a boilie as a pop-up. If
    // the rows stayed equal, the comparison above would prove nothing about the kind.
    input.baitType = isHookbaitType(expected) ? BaitType::Boilie : BaitType::Popup;
    QVERIFY(rowTips(state->diagnosisRows) != rowTips(buildRecipeDiagnosisMetricRows(input)));

    // The optimizer's baseline of the recipe the state shows.
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(state->recipe, {}, 0, showcase().catalog);
    QCOMPARE(baseline.baitType, baitTypeFromText(word));
    QCOMPARE(baseline.isPopup, expected == BaitType::Popup);
    QCOMPARE(baseline.isWafter, expected == BaitType::Wafter);

    // The insights cards of the same stored recipe.
    InsightsWorkbenchOverSession over;
    over.session.setCatalog(showcase().catalog);
    InsightsWorkbench &insights = over.workbench;
    insights.setBindingAdviceWorker([](const BindingAdviceRequest &) { return BindingAdviceAsyncResult(); });
    insights.setSolHardAdviceWorker([](const SolHardAdviceRequest &) { return SolHardAdviceAsyncResult(); });
    insights.setRecipes({recipe});
    insights.setViewVisible(true);
    // Taken before the jobs are settled. The handle keeps the state as it was, so the checks do
    // not depend on what the background jobs report afterwards.
    const InsightsDisplayState cards = insights.displayState();
    settleJobs();
    QVERIFY(cards->hasRecipe);
    QCOMPARE(cards->baitKind, expected);
    QCOMPARE(cards->workingCopy.baitType, baitTypeFromText(word));
    QCOMPARE(cards->insight.baitTypeLabel, state->insight.baitTypeLabel);
    QCOMPARE(cards->cards.matrixCardVisible, expected == BaitType::Boilie);
    QCOMPARE(cards->cards.dnaHeadline, recipeDnaHeadlineText(expected, cards->insight));
    // Wafters and pop-ups get the hook-bait section of their own kind; a boilie may be read as a wafter candidate.
    if (isHookbaitType(expected)) {
        QVERIFY(cards->hookbait.visible);
        QCOMPARE(cards->hookbait.sourceBaitType, int(expected));
        QVERIFY(!cards->wafterCandidateEligible);
    } else {
        // For a boilie just the absence of the hook-bait section is checked. Whether it qualifies
        // as a wafter candidate is left open, since that depends on the recipe.
        QVERIFY(!cards->hookbait.visible);
    }
}

namespace {

// One line of 1000 g that names its ingredient by id and sets no index. snapshotsReadTheSession()
// relies on this: the index has to come from the stock, and -1 shows that nothing has resolved the
// line.
RecipeVersion versionNamed(const QString &name, int number, bool active)
{
    RecipeVersion version;
    version.name = name;
    version.versionNumber = number;
    version.isActive = active;
    version.eggsPerKg = 6.0;
    RecipeLine line;
    line.name = QStringLiteral("Birdfood");
    line.ingredientId = QStringLiteral("birdfood");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 1000.0;
    version.items = {line};
    return version;
}

RecipeFamily familyOf(const QString &name, RecipeType type, const QList<RecipeVersion> &versions)
{
    RecipeFamily family;
    family.familyName = name;
    // The blanks around the id are deliberate: "Carp" gives "  Carp-id ", and the snapshot case
    // expects "Carp-id" from it, so the id has to be trimmed on the way.
    family.familyId = QStringLiteral("  %1-id ").arg(name);
    family.type = type;
    family.versions = versions;
    return family;
}

} // namespace

// Jobs belong to a refresh that builds advice. Carrying advice over, even with its pending marks,
// starts nothing, and without a catalog there is nothing to hand to a job.
void TestRecipeWorkbench::refreshStartsThePendingJobs_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<bool>("carriedOver");
    QTest::addColumn<bool>("launches");
    QTest::addRow("full refresh") << int(RefreshFull) << true << false << true;
    QTest::addRow("findings only") << int(RefreshAnalysis | RefreshFindings) << true << false << true;
    QTest::addRow("advice carried over, not rebuilt") << int(RefreshAnalysis | RefreshScore) << true << true << false;
    QTest::addRow("no catalog") << int(RefreshFull) << false << false << false;
}

void TestRecipeWorkbench::refreshStartsThePendingJobs()
{
    QFETCH(int, flags);
    QFETCH(bool, withCatalog);
    QFETCH(bool, carriedOver);
    QFETCH(bool, launches);
    const Recipe recipe = showcaseRecipe(QStringLiteral("boilie"), QStringLiteral("Pending mix"));
    if (carriedOver) {
        // The default workers merge nothing, so the pending marks stay for the next refresh to carry.
        (void)m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("first"), contextAt(1));
        settleJobs();
        m_workbench->forgetDisplayState();
    }
    // The workers run on pool threads, so the counters are atomic. The plain string beside them is
    // written by a worker and read only after settleJobs() has waited for the pool.
    std::atomic_int binding{0};
    std::atomic_int solHard{0};
    QString bindingRecipe;
    // Set after the preparing refresh has settled, so the counters see the launches of the refresh
    // under test and none from before.
    m_workbench->setBindingAdviceWorker([&](BindingAdviceRequest request) {
        ++binding;
        bindingRecipe = request.recipeName;
        return bindingItem(request, QStringLiteral("binding"));
    });
    m_workbench->setSolHardAdviceWorker([&](SolHardAdviceRequest request) {
        ++solHard;
        return solHardItem(request, QStringLiteral("hardness"));
    });
    if (!withCatalog)
        m_workbench->setCatalog(nullptr);
    const RecipeDisplayState state =
        m_workbench->refresh(&recipe, RecipesRefreshFlags(flags), QStringLiteral("refresh"), contextAt(1));
    settleJobs();

    // The fixture shows a launch, or its absence, only when the advice leaves a job to do.
    QVERIFY2(state->advice.bindingPending || state->advice.solHardPending,
             "the showcase's advice leaves no background job pending");
    // The condition groups as (launches and pending) ? 1 : 0. It reads the state returned by the
    // refresh, which a later merge does not alter, so the marks still show what was pending at
    // launch.
    QCOMPARE(binding.load(), launches && state->advice.bindingPending ? 1 : 0);
    QCOMPARE(solHard.load(), launches && state->advice.solHardPending ? 1 : 0);
    if (binding.load() > 0)
        QCOMPARE(bindingRecipe, QStringLiteral("Pending mix"));
}

void TestRecipeWorkbench::finishedJobsMergeIntoANewState()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    // The showcase leaves the solubility/hardness job to do, so a binding item is kept unranked.
    QVERIFY(shown->advice.valid && shown->advice.solHardPending);
    m_workbench->setBindingAdviceWorker(
        [](BindingAdviceRequest request) { return bindingItem(request, QStringLiteral("bind it")); });
    SolHardAdviceAsyncResult solHardResult;
    // The result is also kept outside the worker, so that the expected advice below can be made
    // from exactly what the job returned.
    m_workbench->setSolHardAdviceWorker([&solHardResult](SolHardAdviceRequest request) {
        solHardResult = solHardItem(request, QStringLiteral("soften it"));
        return solHardResult;
    });
    QSignalSpy merged(m_workbench.get(), &RecipeWorkbench::adviceMerged);
    QSignalSpy changed(m_workbench.get(), &RecipeWorkbench::displayStateChanged);
    const InsightConfig config = m_workbench->buildAdviceRequest(contextAt(1));
    // Launched by hand on the settled state, one job after the other, so each merge can be looked
    // at by itself. The config is the one a refresh at the same revision would use.
    m_workbench->launchBindingAdvice(recipe, shown->insight, config);
    settleJobs();

    QCOMPARE(merged.count(), 1);
    QCOMPARE(changed.count(), 1);
    const RecipeDisplayState bound = m_workbench->displayState();
    QVERIFY(!bound.isSameAs(shown));
    // The signal has to carry the very state that is kept. A view that draws from the signal and
    // one that asks the workbench then show the same.
    QVERIFY(merged.last().at(0).value<RecipeDisplayState>().isSameAs(bound));
    QVERIFY(adviceHasTitle(bound, QStringLiteral("bind it")));
    QVERIFY(bound->advice.solHardPending);
    // The state handed out before is a value: the merge never reaches it.
    QVERIFY(!adviceHasTitle(shown, QStringLiteral("bind it")));
    // A merge adds advice and is not an edit: revision and analysis key stay as they were, which
    // is what allows the unchanged refresh below to reuse the merged state.
    QCOMPARE(bound->revision, shown->revision);
    QCOMPARE(bound->analysisKey, shown->analysisKey);
    // A merged state is still the kept one: an unchanged refresh hands it out.
    QVERIFY(m_workbench->refresh(&recipe, RefreshAnalysis, QStringLiteral("again"), contextAt(1)).isSameAs(bound));

    // The second job merges into the first one's state, not into the state of the refresh.
    m_workbench->launchSolHardAdvice(recipe, shown->insight, config);
    settleJobs();
    QCOMPARE(merged.count(), 2);
    RecipeImprovementAdvice expected = bound->advice;
    // The expected list is made by applying the second result to a copy of the first job's advice.
    // Had the workbench merged into the older state, the binding item would be missing from its
    // titles.
    applySolHardAdviceResult(&expected, solHardResult);
    const RecipeImprovementAdvice &advice = m_workbench->displayState()->advice;
    QVERIFY(!advice.solHardPending && !advice.bindingPending);
    QStringList titles;
    QStringList expectedTitles;
    for (const RecipeImprovementItem &item : advice.items)
        titles.append(item.title);
    for (const RecipeImprovementItem &item : expected.items)
        expectedTitles.append(item.title);
    QCOMPARE(titles, expectedTitles);
}

void TestRecipeWorkbench::mergesArrivingTogetherSettleOnce_data()
{
    QTest::addColumn<bool>("refreshBetween");
    QTest::addRow("both jobs done before their reports run") << false;
    QTest::addRow("a refresh after the merges") << true;
}

void TestRecipeWorkbench::mergesArrivingTogetherSettleOnce()
{
    QFETCH(bool, refreshBetween);
    Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    m_workbench->setBindingAdviceWorker(
        [](BindingAdviceRequest request) { return bindingItem(request, QStringLiteral("bind it")); });
    m_workbench->setSolHardAdviceWorker(
        [](SolHardAdviceRequest request) { return solHardItem(request, QStringLiteral("soften it")); });
    QSignalSpy merged(m_workbench.get(), &RecipeWorkbench::adviceMerged);
    QList<RecipeDisplayState> settled;
    // Recorded at the moment of the signal, since by the end of the case the kept state may be
    // another one. A settled signal for a state already replaced would leave a false in this list.
    QList<bool> settledWasKept;
    RecipeDisplayState refreshed;
    connect(m_workbench.get(), &RecipeWorkbench::adviceMergesSettled, this,
            [this, &settled, &settledWasKept](const RecipeDisplayState &state) {
                settled << state;
                settledWasKept << state.isSameAs(m_workbench->displayState());
            });
    if (refreshBetween) {
        // The second merge's report is followed at once by a refresh of other content.
        connect(m_workbench.get(), &RecipeWorkbench::adviceMerged, this, [&, this] {
            // The spy was connected to the signal before this slot and so has counted the merge by
            // the time the slot runs. The count is 2 exactly when the second report arrives, and
            // the refresh falls between that merge and its settled signal.
            if (merged.count() == 2) {
                recipe.items.first().gramsPerKg += 1.0;
                refreshed = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("edit"), contextAt(2));
            }
        });
    }
    const InsightConfig config = m_workbench->buildAdviceRequest(contextAt(1));
    m_workbench->launchBindingAdvice(recipe, shown->insight, config);
    m_workbench->launchSolHardAdvice(recipe, shown->insight, config);
    // Only waits, without processing events. Both jobs have then finished and their reports are
    // still queued, which is the situation the case needs; the zero count confirms that nothing
    // merges off the workbench's thread.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(merged.count(), 0);
    QCoreApplication::processEvents();
    // A second pass delivers whatever the handling of the first reports has posted in turn.
    QCoreApplication::processEvents();

    QCOMPARE(merged.count(), 2);
    const RecipeDisplayState bothMerged = merged.at(1).at(0).value<RecipeDisplayState>();
    // The second merge holds both jobs' results.
    QVERIFY(!bothMerged->advice.bindingPending && !bothMerged->advice.solHardPending);
    if (refreshBetween) {
        // The refresh drew its own state: neither it nor the merged one it replaced is drawn again;
        // only a merge into the refresh's state may follow.
        QVERIFY(!refreshed.isSameAs(bothMerged));
        // The list may be empty here. The loop rules out the two states that must not be drawn
        // again and accepts a later merge into the refreshed one.
        for (const RecipeDisplayState &state : std::as_const(settled))
            QVERIFY(!state.isSameAs(bothMerged) && !state.isSameAs(refreshed));
    } else {
        QCOMPARE(settled.size(), 1);
        QVERIFY(settled.first().isSameAs(bothMerged));
    }
    QVERIFY(!settledWasKept.contains(false));
    // Lets remaining jobs report while the locals that the connected slots refer to still exist.
    settleJobs();
}

void TestRecipeWorkbench::onlyTheLastLaunchMerges()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    // Holds the first job back until both have been launched. Without it the first could finish
    // and merge before the second launch had a chance to replace it.
    QSemaphore release;
    std::atomic_bool firstSawCancel{false};
    // The jobs are told apart by the egg liquid of their request.
    m_workbench->setBindingAdviceWorker([&](BindingAdviceRequest request) {
        // The value is a marker and is compared exactly, which works because 1.0 is copied from
        // the config and never calculated.
        const bool first = request.config.eggLiquidMl == 1.0;
        if (first) {
            release.acquire();
            firstSawCancel = request.cancelFlag->load();
        }
        // The first job returns a completed result although it has seen the cancel flag. The
        // workbench therefore has to drop it by itself and cannot rely on workers that report
        // their own cancellation.
        return bindingItem(request, first ? QStringLiteral("job 1") : QStringLiteral("job 2"));
    });
    QSignalSpy merged(m_workbench.get(), &RecipeWorkbench::adviceMerged);
    InsightConfig config = m_workbench->buildAdviceRequest(contextAt(1));
    config.eggLiquidMl = 1.0;
    m_workbench->launchBindingAdvice(recipe, shown->insight, config);
    config.eggLiquidMl = 2.0;
    m_workbench->launchBindingAdvice(recipe, shown->insight, config);
    // Released only after the second launch, so the first job reads its cancel flag when the
    // replacement is already in place.
    release.release();
    settleJobs();

    QVERIFY(firstSawCancel.load());
    QCOMPARE(merged.count(), 1);
    QVERIFY(adviceHasTitle(m_workbench->displayState(), QStringLiteral("job 2")));
    QVERIFY(!adviceHasTitle(m_workbench->displayState(), QStringLiteral("job 1")));
}

// The waiting result may merge while recipe name, revision, advice, selection, settings, catalog
// and snapshot are those of its launch. A state rebuilt with the same advice does not matter, so
// the second row still merges.
void TestRecipeWorkbench::staleResultIsDropped_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("merged");
    QTest::addRow("nothing changed") << 0 << true;
    QTest::addRow("state rebuilt without advice, same revision") << 1 << true;
    QTest::addRow("recipe renamed") << 2 << false;
    QTest::addRow("another revision") << 3 << false;
    QTest::addRow("advice rebuilt") << 4 << false;
    QTest::addRow("selection changed") << 5 << false;
    QTest::addRow("settings changed") << 6 << false;
    QTest::addRow("catalog changed") << 7 << false;
    QTest::addRow("no recipe") << 8 << false;
    QTest::addRow("new shared snapshot") << 9 << false;
    QTest::addRow("job cancelled") << 10 << false;
}

void TestRecipeWorkbench::staleResultIsDropped()
{
    QFETCH(int, change);
    QFETCH(bool, merged);
    Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    QSemaphore release;
    // Read before the launch, and the launched job carries the same number, so a launch alone does
    // not move the generation. Jobs started by rebuilt advice differ from it and do not wait for
    // the semaphore.
    const quint64 launched = m_workbench->bindingAdviceGeneration();
    // Jobs a change starts anew end at once; only the job launched here waits.
    m_workbench->setBindingAdviceWorker([&release, launched](BindingAdviceRequest request) {
        const bool first = request.generation == launched && request.config.eggLiquidMl == 1.0;
        if (first)
            release.acquire();
        BindingAdviceAsyncResult result = bindingItem(request, first ? QStringLiteral("stale") : QString());
        // Behaves like a worker that honours its flag. It is what drops the result in the last
        // row, where nothing but the job has been cancelled.
        if (first && request.cancelFlag->load())
            result.status = AdviceJobStatus::Cancelled;
        return result;
    });
    InsightConfig config = m_workbench->buildAdviceRequest(contextAt(1));
    config.eggLiquidMl = 1.0;
    m_workbench->launchBindingAdvice(recipe, shown->insight, config);

    // Equal in content but another object. The workbench is given its address, and that alone has
    // to count as a catalog change.
    const QList<Ingredient> otherCatalog = showcase().catalog;
    switch (change) {
    case 1:
        // Forces a new state at the same revision, and the refresh does not ask for advice. The
        // advice is carried over with its pending mark, so the waiting result still has a place to
        // go.
        m_workbench->forgetDisplayState();
        (void)m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("score"), contextAt(1));
        break;
    case 2:
        recipe.name += QStringLiteral(" (2)");
        (void)m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("rename"), contextAt(1));
        break;
    case 3:
        (void)m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("edit"), contextAt(2));
        break;
    case 4:
        // Forgetting makes the refresh build the advice anew instead of reusing it. The waiting
        // job then answers advice that no longer exists.
        m_workbench->forgetDisplayState();
        (void)m_workbench->refresh(&recipe, RefreshAdvice, QStringLiteral("advice"), contextAt(1));
        break;
    case 5: m_workbench->invalidateAdviceJobs(); break;
    case 6: changeSettings([](AppSettings &settings) { settings.eggLiquidMl = 48.0; }); break;
    case 7: m_workbench->setCatalog(&otherCatalog); break;
    case 8: (void)m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(2)); break;
    case 9: m_workbench->handleSnapshotPublished(m_workbench->snapshotGeneration() + 1); break;
    case 10: m_workbench->cancelBindingAdviceJob(); break;
    default: break;
    }
    // The job may finish only now, after the change. Released earlier, it could merge first and
    // the row would test nothing.
    release.release();
    settleJobs();
    QCOMPARE(adviceHasTitle(m_workbench->displayState(), QStringLiteral("stale")), merged);
}

void TestRecipeWorkbench::publishStripsTheJobRules()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    m_workbench->setBindingAdviceWorker(
        [](BindingAdviceRequest request) { return bindingItem(request, QStringLiteral("bind it")); });
    m_workbench->launchBindingAdvice(recipe, shown->insight, m_workbench->buildAdviceRequest(contextAt(1)));
    settleJobs();
    const RecipeDisplayState withJob = m_workbench->displayState();
    QVERIFY(adviceHasTitle(withJob, QStringLiteral("bind it")));
    QVERIFY(withJob->advice.solHardPending);
    // The four rules the background jobs answer for. What they found rests on the old snapshot and
    // has to go; all other advice stays.
    auto isJobRule = [](const QString &key) {
        return key == QLatin1String("improve.low_binding") || key == QLatin1String("improve.too_hard")
            || key == QLatin1String("improve.low_solubility") || key == QLatin1String("improve.high_solubility");
    };
    // Taken from the state that already holds the job's item, so the later comparison shows both
    // that this item went and that the rest kept its order.
    QStringList otherRules;
    for (const RecipeImprovementItem &item : withJob->advice.items)
        if (!isJobRule(item.ruleKey))
            otherRules.append(item.ruleKey);

    QSignalSpy invalidated(m_workbench.get(), &RecipeWorkbench::sharedAnalysisInvalidated);
    // Any higher number will do. The jump of 3 shows that the workbench takes over the published
    // number and does not count up by one.
    const quint64 published = m_workbench->snapshotGeneration() + 3;
    m_workbench->handleSnapshotPublished(published);
    QCOMPARE(invalidated.count(), 1);
    QCOMPARE(invalidated.at(0).at(0).value<quint64>(), published);
    QCOMPARE(m_workbench->snapshotGeneration(), published);

    const RecipeImprovementAdvice &advice = m_workbench->displayState()->advice;
    QVERIFY(!advice.bindingPending && !advice.solHardPending);
    QStringList kept;
    for (const RecipeImprovementItem &item : advice.items) {
        QVERIFY2(!isJobRule(item.ruleKey), qPrintable(item.ruleKey));
        kept.append(item.ruleKey);
    }
    QCOMPARE(kept, otherRules);
    // The evaluation notes name rules as well. A note left behind for a removed rule would refer
    // to advice that is no longer shown.
    for (const AdviceEvaluationNote &note : advice.evaluationNotes)
        QVERIFY2(!isJobRule(note.ruleKey), qPrintable(note.ruleKey));
    // Every analysis of the old snapshot is stale: the same refresh analyses again.
    (void)m_workbench->refresh(&recipe, RefreshAnalysis, QStringLiteral("again"), contextAt(1));
    QVERIFY(!m_workbench->counters().lastRefreshReused);
}

void TestRecipeWorkbench::publishFromAnotherThreadIsQueued()
{
    const quint64 before = m_workbench->snapshotGeneration();
    const quint64 published = before + 7;
    QSignalSpy invalidated(m_workbench.get(), &RecipeWorkbench::sharedAnalysisInvalidated);
    std::thread publisher([&] { m_workbench->handleSnapshotPublished(published); });
    // After the join the call has returned on the other thread, so the unchanged generation below
    // is no matter of timing: the work has been queued for the workbench's own thread.
    publisher.join();
    // Nothing changed on the other thread; the workbench acts once its own thread runs the call.
    QCOMPARE(m_workbench->snapshotGeneration(), before);
    QCOMPARE(invalidated.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_workbench->snapshotGeneration(), published);
    QCOMPARE(invalidated.count(), 1);
}

void TestRecipeWorkbench::destroyingCancelsAndWaitsForRunningJobs()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState shown = shownWithAdvice(recipe, 1);
    std::atomic_bool returned{false};
    // The job ends only when it is cancelled: the destructor must raise the flag and then wait.
    m_workbench->setBindingAdviceWorker([&returned](BindingAdviceRequest request) {
        // Spins until the flag is raised. If the destructor did not cancel, the case would hang
        // here; if it cancelled without waiting, the check after the reset could find false.
        while (!request.cancelFlag->load())
            std::this_thread::yield();
        returned = true;
        return bindingItem(request, QStringLiteral("late"));
    });
    m_workbench->launchBindingAdvice(recipe, shown->insight, m_workbench->buildAdviceRequest(contextAt(1)));
    // Must not return before the job has ended, because the worker still writes to a local of this
    // case. cleanup() will find the pointer already empty.
    m_workbench.reset();
    QVERIFY(returned.load());
}

void TestRecipeWorkbench::snapshotsReadTheSession_data()
{
    QTest::addColumn<bool>("showcasesShown");
    QTest::addRow("showcases shown") << true;
    QTest::addRow("showcases hidden") << false;
}

void TestRecipeWorkbench::snapshotsReadTheSession()
{
    QFETCH(bool, showcasesShown);
    QTemporaryDir dir;
    AppSession session;
    session.setDataDirectory(dir.path());
    RecipeVersion showcaseVersion = versionNamed(QStringLiteral("Show"), 1, true);
    // This note is what marks the version as a showcase; with showcases switched off in the
    // settings, its family drops out of the lists below.
    showcaseVersion.versionNote = QStringLiteral("Built-in showcase preset");
    session.installMyRecipeFamilies({
        familyOf(QStringLiteral("Carp"), RecipeType::Popup,
                 {versionNamed(QStringLiteral("Carp v1"), 1, false), versionNamed(QStringLiteral("Carp v2"), 2, true)}),
        familyOf(QStringLiteral("Show"), RecipeType::Boilie, {showcaseVersion})});
    session.installRecipeLabFamilies({
        familyOf(QStringLiteral(" Trial "), RecipeType::Boilie, {versionNamed(QStringLiteral("Trial"), 1, true)})});
    InventoryIngredientRow row;
    row.ingredientIndex = 12;
    row.id = QStringLiteral("birdfood");
    row.name = QStringLiteral("Birdfood");
    row.form = RecipeLineType::Dry;

    AppSettings settings = session.settings();
    settings.showPrebuiltRecipes = showcasesShown;
    settings.eggLiquidMl = 48.0;
    session.setSettings(settings);
    // The snapshots are told with the settings of the session they read.
    m_workbench->setSession(&session);
    TestSupport::stockSession(session, {row});
    m_workbench->setBatchWeight(3.0);

    const QList<RecipeVersionSnapshot> batch = m_workbench->snapshots().batches();
    // Batches hold the active version of each family: Carp v2 and Show, or Carp v2 alone when
    // showcases are hidden.
    QCOMPARE(batch.size(), showcasesShown ? 2 : 1);
    QCOMPARE(batch.at(0).name, QStringLiteral("Carp v2"));
    QCOMPARE(batch.at(0).familyId, QStringLiteral("Carp-id"));
    QCOMPARE(batch.at(0).baitType, BaitType::Popup);
    QCOMPARE(batch.at(0).mlPerEgg, 48.0);
    QCOMPARE(batch.at(0).batchWeightKg, 3.0);
    // The factor is the batch weight over the one kilogram the lines are written for, so 3.0 kg
    // gives 3.0.
    QCOMPARE(batch.at(0).batchScaleFactor, 3.0);
    // Batches get the line resolved through the inventory; the compare tab and the session keep it as stored.
    QCOMPARE(batch.at(0).items.at(0).ingredientIndex, 12);
    const QList<RecipeVersionSnapshot> compare = m_workbench->snapshots().compares();
    // The comparison takes every version and not just the active ones: two of Carp and one of Show
    // make 3, or 2 when Show is hidden. Carp v1, which is inactive, therefore comes first.
    QCOMPARE(compare.size(), showcasesShown ? 3 : 2);
    QCOMPARE(compare.at(0).name, QStringLiteral("Carp v1"));
    QCOMPARE(compare.at(0).items.at(0).ingredientIndex, -1);
    // The stored line must still be unresolved. Writing the index back would change the user's
    // recipe merely because a snapshot was read.
    QCOMPARE(session.myRecipeFamilies().at(0).versions.at(1).items.at(0).ingredientIndex, -1);

    // By index the showcase is there even while hidden; out of range gives the empty snapshot.
    QCOMPARE(m_workbench->snapshots().batchForVersion(1, 0).name, QStringLiteral("Show"));
    QCOMPARE(m_workbench->snapshots().batchForVersion(0, 0).name, QStringLiteral("Carp v1"));
    // Carp has the versions 0 and 1, so 2 is the first index past the end; -1 covers a selection
    // with no family.
    QVERIFY(m_workbench->snapshots().batchForVersion(0, 2).name.isEmpty());
    QVERIFY(m_workbench->snapshots().batchForVersion(-1, 0).name.isEmpty());

    const QList<Recipe> recipes = m_workbench->snapshots().recipes();
    QCOMPARE(recipes.size(), showcasesShown ? 2 : 1);
    QCOMPARE(recipes.at(0).name, QStringLiteral("Carp v2"));
    // The family got its runtime id in the session, and the recipe carries it.
    const QString id = session.myRecipeFamilies().at(0).recipeId;
    QVERIFY(!id.isEmpty());
    QCOMPARE(recipes.at(0).runtimeSessionId, id);
    // Asked a second time, the id has to be the same. An id made anew on each read would break the
    // match between a running job and its recipe.
    QCOMPARE(m_workbench->snapshots().recipes().at(0).runtimeSessionId, id);

    const QList<Recipe> insights = m_workbench->snapshots().insightsRecipes();
    // The insights list is the recipe list followed by the active lab recipe, marked with a prefix
    // so that it can be told from a recipe of the same name.
    QCOMPARE(insights.size(), recipes.size() + 1);
    QCOMPARE(insights.last().name, QStringLiteral("[Lab] Trial"));
    QVERIFY(!session.recipeLabFamilies().at(0).recipeId.isEmpty());
    // The local session is destroyed when this function returns, before cleanup() destroys the
    // workbench, so the workbench has to let go of it here.
    m_workbench->setSession(nullptr);
}

// Having no session is a normal condition: lists come back empty and a lookup by index gives the
// empty snapshot, so callers need no check of their own.
void TestRecipeWorkbench::snapshotsWithoutSessionAreEmpty()
{
    m_workbench->setSession(nullptr);
    QVERIFY(m_workbench->snapshots().batches().isEmpty());
    QVERIFY(m_workbench->snapshots().compares().isEmpty());
    QVERIFY(m_workbench->snapshots().recipes().isEmpty());
    QVERIFY(m_workbench->snapshots().insightsRecipes().isEmpty());
    QVERIFY(m_workbench->snapshots().batchForVersion(0, 0).name.isEmpty());
}

void TestRecipeWorkbench::shownCharacterIsTheShownVersions()
{
    const Recipe recipe = showcaseRecipe();
    RecipeVersion first;
    first.versionNumber = 1;
    first.name = recipe.name;
    // The first version lacks the last line of the recipe, so the two versions differ and there is
    // something to compare.
    first.items = recipe.items.mid(0, recipe.items.size() - 1);
    // Copied before it is made active, so the first version stays inactive and the family has
    // exactly one active version.
    RecipeVersion second = first;
    second.versionNumber = 2;
    second.isActive = true;
    second.items = recipe.items;
    m_session->installMyRecipeFamilies({familyOf(recipe.name, RecipeType::Boilie, {first, second})});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    // Selecting a family without choosing a version shows its active one, here v2.
    selection.selectFamily(0);

    // The active version is told against the one below it, with the evidence the details window shows.
    const std::optional<RecipeCharacterDescription> active = m_workbench->describeShownCharacter(true);
    QVERIFY(active);
    QVERIFY(active->hasRecipe);
    QVERIFY(active->hasDetails);
    QVERIFY(active->hasVersionComparison);
    QCOMPARE(active->currentVersionLabel, QStringLiteral("v2"));
    QCOMPARE(active->previousVersionLabel, QStringLiteral("v1"));
    // The card, drawn on every edit, builds no evidence.
    const std::optional<RecipeCharacterDescription> card = m_workbench->describeShownCharacter(false);
    QVERIFY(card && card->hasRecipe && !card->hasDetails);

    // An inspected first version has none below it.
    selection.selectVersion(0);
    const std::optional<RecipeCharacterDescription> inspected = m_workbench->describeShownCharacter(true);
    QVERIFY(inspected && inspected->hasRecipe);
    QVERIFY(!inspected->hasVersionComparison);

    // -1 clears the selection. A description is still returned, with no recipe in it, so the
    // optional being set does not mean that a recipe is shown.
    selection.selectFamily(-1);
    const std::optional<RecipeCharacterDescription> none = m_workbench->describeShownCharacter(true);
    QVERIFY(none && !none->hasRecipe);
}

// Runs the cases under a QCoreApplication, which gives them an event queue for queued reports
// without needing a display. The moc include after it is required because the class with Q_OBJECT
// is declared in a source file.
QTEST_GUILESS_MAIN(TestRecipeWorkbench)
#include "TestRecipeWorkbench.moc"
