/*
 * Checks a `RecipeWorkbench` without a window: when a requested refresh falls due, when a kept
 * display state is handed out again, which stages carry over, and how session recipes become
 * snapshots. The fixture data is loaded and published once, then each test gets a new workbench
 * under a clock that the tests advance by hand. Most tests change one input between two `refresh`
 * calls and compare the two states, the build counters and the emitted signals. The session tests
 * bypass `refresh` and read the snapshot getters directly.
 */
#include "workbench/RecipeWorkbench.h"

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
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fixture is built at the first call and lives until the process ends, so the catalog pointer
// given to each workbench stays valid. `initTestCase()` has to load it before a test reads the
// catalog or the snapshot.
ShowcaseFixture &showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

/** The first built-in showcase as a recipe of a family whose file spells its type `storedType`. */
Recipe showcaseRecipe(const QString &storedType = QStringLiteral("boilie"), const QString &name = QString())
{
    const Recipe source = showcaseEliteBalancedFishmeal();
    RecipeVersion version;
    version.isActive = true;
    // An empty `name` keeps the built-in's own. Tests pass one to see whether words in a name sway
    // the bait kind.
    version.name = name.isEmpty() ? source.name : name;
    version.items = source.items;
    version.eggsPerKg = source.eggsPerKg;
    version.extraWaterMlPerKg = source.extraWaterMlPerKg;
    RecipeFamily family;
    family.familyName = version.name;
    family.versions = {version};
    // The type comes in as a family file spells it.
    QJsonObject file = family.toJson();
    // Overwriting the key sends a spelling such as "pop_up" through `RecipeFamily::fromJson`, the
    // same parsing a stored family gets. Setting the enum directly would leave that step untested.
    file.insert(QStringLiteral("type"), storedType);
    // Just the type is taken from the parsed family; the version is the one built above and makes
    // no trip through JSON.
    return Recipe::fromVersion(version, RecipeFamily::fromJson(file).type);
}

// The revision is passed in by the test and does not follow from the recipe, so a test can move it
// while the content stays, or change the content while it stays.
RecipeRefreshContext contextAt(quint64 revision)
{
    RecipeRefreshContext context;
    context.revision = revision;
    context.hasVersion = true;
    return context;
}

// Reduces the value rows to their tool tips, in row order, so that two row sets compare as plain
// string lists. Equal lists say nothing about the other fields of a row.
QStringList rowTips(const RecipeDiagnosisMetrics &rows)
{
    QStringList tips;
    for (const RecipeDiagnosisMetricRow &row : rows.valueRows)
        tips.append(row.toolTip);
    return tips;
}

} // namespace

// Qt Test runs `initTestCase()` once, and `init()` and `cleanup()` around every test function and
// around every row of its `_data` slot. No row therefore sees a workbench that another row has
// used.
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

    void unchangedRefreshHandsOutTheKeptState_data();
    void unchangedRefreshHandsOutTheKeptState();
    void earlierContentIsFoundAgainInTheAnalysisCache();
    void noRecipeGivesTheEmptyState();
    void stagesNotAskedForCarryOver();
    void startupBuildsNoAdvice();

    void oneBaitKindInEveryView_data();
    void oneBaitKindInEveryView();

    void snapshotsReadTheSession_data();
    void snapshotsReadTheSession();
    void snapshotsWithoutSessionAreEmpty();

private:
    // One clock serves the whole run and is not set back between tests, so tests may rely on the
    // time they advance but not on an absolute reading.
    ManualClock m_clock;
    // Rebuilt in `init()`, which lets `startupBuildsNoAdvice` compare the advice counter with
    // plain 0 and 1.
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeWorkbench::initTestCase()
{
    // `publish` runs only if `load()` succeeded, and a failure of either prints the fixture's
    // error. When this function fails, Qt Test runs none of the test functions.
    QVERIFY2(showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot),
             qPrintable(showcase().error));
}

void TestRecipeWorkbench::init()
{
    // Installed before the workbench is built, so whatever its constructor asks of the clock
    // already comes from `m_clock`.
    Clock::setInstance(&m_clock);
    m_workbench = std::make_unique<RecipeWorkbench>();
    m_workbench->setCatalog(&showcase().catalog);
    // Read after `initTestCase()` has published, so this is the generation of the fixture's
    // snapshot.
    m_workbench->setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());
}

void TestRecipeWorkbench::cleanup()
{
    // The workbench goes first, while the clock it was built under is still installed. After that
    // the global pointer is cleared, so that it does not outlast `m_clock`.
    m_workbench.reset();
    Clock::setInstance(nullptr);
}

void TestRecipeWorkbench::burstOfRequestsIsDueOnceAfterTheLast()
{
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    for (int i = 1; i <= 3; ++i) {
        m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit %1").arg(i));
        m_clock.advanceMs(100);
    }
    // The requests came at 0, 100 and 200 ms and the clock now stands at 300. A delay counted from
    // the first request would have run out at 150, inside the loop, so a count of 0 shows that
    // each request starts the wait anew.
    QCOMPARE(due.count(), 0);
    QVERIFY(m_workbench->refreshTimerActive());
    // 100 ms after the last request: 49 more to wait.
    m_clock.advanceMs(49);
    QCOMPARE(due.count(), 0);
    // 149 ms after the last request nothing is due, at 150 it is. These literals pin the delay, so
    // a change of `kRefreshDelayMs` has to be followed here.
    m_clock.advanceMs(1);
    QCOMPARE(due.count(), 1);
    QCOMPARE(due.at(0).at(0).value<RecipesRefreshFlags>(), RecipesRefreshFlags(RefreshScheduledEdit));
    // Three requests leave one signal, and it carries the reason of the last of them.
    QCOMPARE(due.at(0).at(1).toString(), QStringLiteral("edit 3"));
    QVERIFY(!m_workbench->refreshTimerActive());
    QVERIFY(!m_workbench->pendingFlags());
}

void TestRecipeWorkbench::batchOnlyRequest_data()
{
    QTest::addColumn<bool>("analysisPending");
    QTest::addRow("nothing pending: due at once") << false;
    QTest::addRow("analysis pending: joins it") << true;
}

// An immediate request on its own emits from within `scheduleRefresh`, before the clock moves.
// With an analysis already waiting it emits nothing and adds its flag to the waiting ones, so the
// listener gets both in one signal.
void TestRecipeWorkbench::batchOnlyRequest()
{
    QFETCH(bool, analysisPending);
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    if (analysisPending)
        m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    m_workbench->scheduleRefresh(RefreshImmediateEdit, QStringLiteral("totals"));
    QCOMPARE(due.count(), analysisPending ? 0 : 1);
    m_clock.advanceMs(RecipeWorkbench::kRefreshDelayMs);
    // Holds for both rows: the joined request fires once after the delay, and the one that fired
    // at once has left no timer behind to fire again.
    QCOMPARE(due.count(), 1);
    const RecipesRefreshFlags expected = analysisPending ? RecipesRefreshFlags(RefreshScheduledEdit | RefreshImmediateEdit)
                                                         : RecipesRefreshFlags(RefreshImmediateEdit);
    QCOMPARE(due.at(0).at(0).value<RecipesRefreshFlags>(), expected);
}

void TestRecipeWorkbench::flushAndDrop()
{
    QSignalSpy due(m_workbench.get(), &RecipeWorkbench::refreshDue);
    // A flush with nothing waiting emits nothing, so callers need not check first.
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 0);

    m_workbench->scheduleRefresh(RefreshScheduledEdit, QString());
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 1);
    // The second argument names the flush here, not a reason given to `scheduleRefresh`.
    QCOMPARE(due.at(0).at(1).toString(), QStringLiteral("flush"));

    m_workbench->scheduleRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    m_workbench->dropPendingRefresh();
    QVERIFY(!m_workbench->refreshTimerActive());
    // Neither ten full delays nor a later flush brings the dropped request back; the count stays
    // at the 1 from the flush above.
    m_clock.advanceMs(10 * RecipeWorkbench::kRefreshDelayMs);
    m_workbench->flushPendingRefresh();
    QCOMPARE(due.count(), 1);
}

void TestRecipeWorkbench::unchangedRefreshHandsOutTheKeptState_data()
{
    // `change` is a case number of the switch in the test function, with 0 falling to its default.
    // A new row needs a matching case there, or it silently tests "nothing changed".
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("reused");
    QTest::addRow("nothing changed") << 0 << true;
    QTest::addRow("fewer stages asked") << 1 << true;
    QTest::addRow("revision moved") << 2 << false;
    QTest::addRow("egg liquid changed") << 3 << false;
    QTest::addRow("a stage not held asked") << 4 << false;
    QTest::addRow("state forgotten") << 5 << false;
    QTest::addRow("inventory rows set") << 6 << false;
    QTest::addRow("version locked") << 7 << false;
    QTest::addRow("renamed") << 8 << false;
}

void TestRecipeWorkbench::unchangedRefreshHandsOutTheKeptState()
{
    QFETCH(int, change);
    QFETCH(bool, reused);
    Recipe recipe = showcaseRecipe();
    RecipeRefreshContext context = contextAt(1);
    const RecipeDisplayState first = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("first"), context);
    QVERIFY(first->hasRecipe);
    const int analyses = m_workbench->analysisRunCount();
    // Attached after the first refresh, so that the signal for the first state is not counted. The
    // analysis counter above is read at the same point for the same reason.
    QSignalSpy changed(m_workbench.get(), &RecipeWorkbench::displayStateChanged);

    RecipesRefreshFlags flags = RefreshScheduledEdit;
    switch (change) {
    // Two stages the kept state already holds: a state with more than was asked for still answers
    // the request.
    case 1: flags = RefreshAnalysis | RefreshScore; break;
    // The recipe is untouched, yet a new revision is enough to build a new state and to count
    // another analysis run.
    case 2: context.revision = 2; break;
    case 3: {
        AppSettings settings;
        settings.eggLiquidMl = 48.0;
        m_workbench->setSettings(settings);
        break;
    }
    // `RefreshFull` asks for stages the first refresh did not build, so the kept state cannot
    // answer it although recipe and revision are the same.
    case 4: flags = RefreshFull; break;
    case 5: m_workbench->forgetDisplayState(); break;
    // The list is empty, as no rows were set before either. The call itself ends the reuse, not a
    // difference in the rows.
    case 6: m_workbench->setInventoryRows({}); break;
    case 7: context.editingBlocked = true; break;
    // The revision stays at 1, so reuse must look at the recipe's name as well and not trust the
    // revision alone.
    case 8: recipe.name = QStringLiteral("Another name"); break;
    default: break;
    }
    const RecipeDisplayState second = m_workbench->refresh(&recipe, flags, QStringLiteral("second"), context);
    // Reuse has to agree in four places: the same shared state, the workbench's own flag, no
    // further analysis and no signal. A rebuilt state means exactly one analysis and one signal
    // more.
    QCOMPARE(second.isSameAs(first), reused);
    QCOMPARE(m_workbench->lastRefreshReused(), reused);
    QCOMPARE(m_workbench->analysisRunCount(), reused ? analyses : analyses + 1);
    QCOMPARE(changed.count(), reused ? 0 : 1);
}

void TestRecipeWorkbench::earlierContentIsFoundAgainInTheAnalysisCache()
{
    // The test can see a cache hit only as a log line, so the switch is set before the first
    // refresh and held for the whole function.
    const ScopedSwitch cacheLog("QVN_DEBUG_SCORE_CACHE", "1");
    Recipe recipe = showcaseRecipe();
    const double grams = recipe.items[0].gramsPerKg;
    const RecipeDisplayState first = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("first"), contextAt(1));
    recipe.items[0].gramsPerKg = grams + 5.0;
    const RecipeDisplayState other = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("edit"), contextAt(2));
    QVERIFY(first->analysisKey != other->analysisKey);

    // The amount typed back: a new revision, the first content.
    recipe.items[0].gramsPerKg = grams;
    // Capturing starts after the first two refreshes, so a hit found in the log belongs to the
    // third.
    const LogCapture log("qvn.analysis");
    const RecipeDisplayState back = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("back"), contextAt(3));
    // The state itself is new, because the revision moved to 3, but its key equals that of
    // revision 1. The analysis is thus found by content while the display state is kept by
    // revision.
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
    // The context still says `hasVersion`; the null recipe decides. The result is a state that can
    // be read as usual, with `hasRecipe` false, and not a null one.
    const RecipeDisplayState empty = m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(2));
    QVERIFY(!empty->hasRecipe);
    QVERIFY(!empty->advice.valid);
    QVERIFY(!empty->warnings.valid);
    QCOMPARE(changed.count(), 1);
    // Twice empty: one shared block, nothing announced.
    QVERIFY(m_workbench->refresh(nullptr, RefreshFull, QStringLiteral("none"), contextAt(3)).isSameAs(empty));
    QCOMPARE(changed.count(), 1);
}

void TestRecipeWorkbench::stagesNotAskedForCarryOver()
{
    const Recipe recipe = showcaseRecipe();
    const RecipeDisplayState full = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("full"), contextAt(1));
    QVERIFY(full->quickReport.startsWith(QStringLiteral("Recipe Quick Diagnostics\n")));
    QVERIFY(full->warnings.valid);
    QVERIFY(full->advice.valid);
    const int warnings = m_workbench->warningsBuildCount();
    const int advice = m_workbench->adviceBuildCount();

    // Without this the smaller request below would get the kept state back whole, as in the "fewer
    // stages asked" row, and would show nothing about carrying stages over.
    m_workbench->forgetDisplayState();
    const RecipeDisplayState score =
        m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("score"), contextAt(1));
    QVERIFY(!score.isSameAs(full));
    // The counters stand still while the new state has warnings and advice, so both were carried
    // over from the full refresh of the same revision and not built again.
    QCOMPARE(m_workbench->warningsBuildCount(), warnings);
    QCOMPARE(m_workbench->adviceBuildCount(), advice);
    QCOMPARE(score->quickReport, full->quickReport);
    QCOMPARE(score->warnings.summary, full->warnings.summary);
    QCOMPARE(score->advice.items.size(), full->advice.items.size());

    // Another revision keeps only the report, which is written on request.
    const RecipeDisplayState next =
        m_workbench->refresh(&recipe, RefreshAnalysis | RefreshScore, QStringLiteral("next"), contextAt(2));
    // The report still bears revision 1 inside a state made for revision 2, which lets a reader
    // tell that it is older. Warnings and advice of another revision are left out instead.
    QCOMPARE(next->quickReportRevision, quint64(1));
    QVERIFY(!next->warnings.valid);
    QVERIFY(!next->advice.valid);
}

void TestRecipeWorkbench::startupBuildsNoAdvice()
{
    const Recipe recipe = showcaseRecipe();
    RecipeRefreshContext context = contextAt(1);
    context.startupHydrationInProgress = true;
    // During startup the request leaves out what follows the score, and even `RefreshFull` then
    // yields warnings but no advice.
    QVERIFY(m_workbench->buildAnalysisRequest(context).skipPostScore);
    const RecipeDisplayState state = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("startup"), context);
    QVERIFY(state->warnings.valid);
    QVERIFY(!state->advice.valid);
    QCOMPARE(m_workbench->adviceBuildCount(), 0);

    context.startupHydrationInProgress = false;
    // After startup the main analysis still omits advice. It comes from a second request, which
    // asks for it and defers the binding and solubility-hardness parts by its two `defer` flags.
    QVERIFY(m_workbench->buildAnalysisRequest(context).omitAdvice);
    const InsightConfig advice = m_workbench->buildAdviceRequest(context);
    QVERIFY(!advice.omitAdvice && !advice.skipPostScore && advice.deferBinding && advice.deferSolHard);
    // Recipe, revision and flags are those of the startup refresh, so the state without advice
    // must not be handed out as a complete answer once startup is over.
    QVERIFY(m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("after"), context)->advice.valid);
    QCOMPARE(m_workbench->adviceBuildCount(), 1);
}

void TestRecipeWorkbench::oneBaitKindInEveryView_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");

    const struct
    {
        const char *stored;
        BaitType kind;
    } types[] = {{"boilie", BaitType::Boilie},
                 {"pop-up", BaitType::Popup},
                 {"pop_up", BaitType::Popup},
                 {"wafter", BaitType::Wafter},
                 {"", BaitType::Boilie}};
    // Two of the names speak of another kind than most of the types do. The type "boilie" with the
    // name "Trial popup" still expects `Boilie`: the stored type decides, not the name.
    const char *names[] = {"Trial mix", "Trial popup", "Trial wafter"};
    for (const auto &type : types) {
        for (const char *name : names) {
            QTest::addRow("type \"%s\", name \"%s\"", type.stored, name)
                << QString::fromLatin1(type.stored) << QString::fromLatin1(name) << int(type.kind);
        }
    }
}

void TestRecipeWorkbench::oneBaitKindInEveryView()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(int, kind);
    const BaitType expected = BaitType(kind);
    const QString word = baitTypeWord(expected);

    // About 52 % hydration, where the three kinds fall in three different bands.
    const QList<int> bands{RecipeMath::classifyHydrationBand(52.0, QStringLiteral("boilie")),
                           RecipeMath::classifyHydrationBand(52.0, QStringLiteral("wafter")),
                           RecipeMath::classifyHydrationBand(52.0, QStringLiteral("popup"))};
    // A precondition of the test: if two kinds shared a band at 52 %, the band check further down
    // could not tell a wrong kind from the right one.
    QVERIFY(bands[0] != bands[1] && bands[1] != bands[2] && bands[0] != bands[2]);
    Recipe recipe = showcaseRecipe(stored, name);
    // Without eggs the water alone sets the hydration, from dry upwards.
    recipe.eggsPerKg = 0.0;
    WorkabilityState workability;
    // Water rises in steps of 2 ml/kg and stops at the first hydration of at least 51.5 %. The
    // recipe keeps that amount, so the refresh below analyses the very mix found here.
    for (double water = 0.0; water <= 800.0; water += 2.0) {
        recipe.extraWaterMlPerKg = water;
        workability = MoistureModel::computeWorkability(recipe, AppSettings(), {}, &showcase().catalog, -1.0);
        if (workability.effectiveHydrationPct >= 51.5)
            break;
    }
    // The lower bound catches a search that ended at 800 ml/kg without getting there, the upper
    // one a step that jumped too far.
    QVERIFY2(workability.effectiveHydrationPct >= 51.5 && workability.effectiveHydrationPct <= 53.0,
             qPrintable(QString::number(workability.effectiveHydrationPct)));

    const RecipeDisplayState state = m_workbench->refresh(&recipe, RefreshFull, QStringLiteral("kind"), contextAt(1));
    QCOMPARE(state->baitKind, expected);
    QCOMPARE(state->baitWord, word);

    // The analysis: the pop-up and wafter scorers label their insight, the boilie scorer does not.
    QCOMPARE(state->insight.baitTypeLabel, expected == BaitType::Boilie ? QString() : baitTypeLabel(expected));

    // The hydration band and its label.
    const int band = RecipeMath::classifyHydrationBand(state->workability.effectiveHydrationPct, word);
    QCOMPARE(state->hydrationBand, band);
    QCOMPARE(state->hydrationLabel, MoistureModel::workabilityLabel(band, state->workability.humectantPresent));

    // The quick report's buoyancy section.
    QCOMPARE(state->quickReport.contains(QStringLiteral("Popup Lift:")), expected == BaitType::Popup);
    // A boilie expects neither heading, so for that kind both checks demand that the text is
    // absent.
    QCOMPARE(state->quickReport.contains(QStringLiteral("Wafter Balance:")), expected == BaitType::Wafter);

    // The diagnosis rows are those of this kind, and they differ from the other road's.
    RecipeDiagnosisInput input;
    // Everything but the bait type is taken from the state itself, so a difference between the two
    // row sets can come only from the kind.
    input.enabled = true;
    input.hasComposition = true;
    input.insight = &state->insight;
    input.analysisDetails = &state->analysisDetails;
    input.recipe = &state->recipe;
    input.catalog = &showcase().catalog;
    input.baitType = expected;
    QCOMPARE(rowTips(state->diagnosisRows), rowTips(buildRecipeDiagnosisMetricRows(input)));
    // Pop-up and wafter are set against the boilie rows, and a boilie against the pop-up rows.
    // Pop-up and wafter rows are not compared with each other.
    input.baitType = isHookbaitType(expected) ? BaitType::Boilie : BaitType::Popup;
    QVERIFY(rowTips(state->diagnosisRows) != rowTips(buildRecipeDiagnosisMetricRows(input)));

    // The optimizer's baseline of the recipe the state shows.
    const OptimizationBaseline baseline = BaseOptimizer::buildBaseline(state->recipe, {}, 0, showcase().catalog);
    QCOMPARE(baseline.baitType, word);
    QCOMPARE(baseline.isPopup, expected == BaitType::Popup);
    QCOMPARE(baseline.isWafter, expected == BaitType::Wafter);
}

namespace {

// The line gets an ingredient id but no catalog index, which leaves the index at -1. The session
// test uses this to see who resolves it through the inventory.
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
    line.type = QStringLiteral("dry");
    line.gramsPerKg = 1000.0;
    version.items = {line};
    return version;
}

RecipeFamily familyOf(const QString &name, RecipeType type, const QList<RecipeVersion> &versions)
{
    RecipeFamily family;
    family.familyName = name;
    // The blanks around the id are deliberate: "Carp" is stored as "  Carp-id " and its snapshot
    // must read "Carp-id".
    family.familyId = QStringLiteral("  %1-id ").arg(name);
    family.type = type;
    family.versions = versions;
    return family;
}

} // namespace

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
    // This note marks the version as a built-in showcase; otherwise it is made like the versions
    // of the other families.
    showcaseVersion.versionNote = QStringLiteral("Built-in showcase preset");
    session.myRecipeFamiliesForEditing() = {
        familyOf(QStringLiteral("Carp"), RecipeType::Popup,
                 {versionNamed(QStringLiteral("Carp v1"), 1, false), versionNamed(QStringLiteral("Carp v2"), 2, true)}),
        familyOf(QStringLiteral("Show"), RecipeType::Boilie, {showcaseVersion})};
    session.recipeLabFamiliesForEditing() = {
        familyOf(QStringLiteral(" Trial "), RecipeType::Boilie, {versionNamed(QStringLiteral("Trial"), 1, true)})};
    InventoryIngredientRow row;
    // Joined to the recipe line by the id "birdfood", so a resolved line shows 12 where a stored
    // one shows -1.
    row.ingredientIndex = 12;
    row.id = QStringLiteral("birdfood");
    row.name = QStringLiteral("Birdfood");
    row.tab = QStringLiteral("dry");

    AppSettings settings;
    settings.showPrebuiltRecipes = showcasesShown;
    settings.eggLiquidMl = 48.0;
    m_workbench->setSession(&session);
    m_workbench->setSettings(settings);
    m_workbench->setInventoryRows({row});
    m_workbench->setBatchWeight(3.0, 1.5);

    const QList<RecipeVersionSnapshot> batch = m_workbench->getBatchSnapshot();
    // Batches list the active version of a family: "Carp v2" without "Carp v1", plus the showcase
    // when it is shown, hence 2 or 1.
    QCOMPARE(batch.size(), showcasesShown ? 2 : 1);
    QCOMPARE(batch.at(0).name, QStringLiteral("Carp v2"));
    QCOMPARE(batch.at(0).familyId, QStringLiteral("Carp-id"));
    QCOMPARE(batch.at(0).baitType, QStringLiteral("popup"));
    QCOMPARE(batch.at(0).mlPerEgg, 48.0);
    QCOMPARE(batch.at(0).batchWeightKg, 3.0);
    QCOMPARE(batch.at(0).batchScaleFactor, 1.5);
    // Batches get the line resolved through the inventory; the compare tab and the session keep it as stored.
    QCOMPARE(batch.at(0).items.at(0).ingredientIndex, 12);
    const QList<RecipeVersionSnapshot> compare = m_workbench->getCompareSnapshots();
    // The compare tab lists inactive versions too, so both Carp versions count: 3 with the
    // showcase, 2 without.
    QCOMPARE(compare.size(), showcasesShown ? 3 : 2);
    QCOMPARE(compare.at(0).name, QStringLiteral("Carp v1"));
    QCOMPARE(compare.at(0).items.at(0).ingredientIndex, -1);
    QCOMPARE(session.myRecipeFamilies().at(0).versions.at(1).items.at(0).ingredientIndex, -1);

    // By index the showcase is there even while hidden; out of range gives the empty snapshot.
    QCOMPARE(m_workbench->batchSnapshotForVersion(1, 0).name, QStringLiteral("Show"));
    QCOMPARE(m_workbench->batchSnapshotForVersion(0, 0).name, QStringLiteral("Carp v1"));
    // The family has versions 0 and 1, so 2 is the first index past the end.
    QVERIFY(m_workbench->batchSnapshotForVersion(0, 2).name.isEmpty());
    QVERIFY(m_workbench->batchSnapshotForVersion(-1, 0).name.isEmpty());

    const QList<Recipe> recipes = m_workbench->getRecipes();
    QCOMPARE(recipes.size(), showcasesShown ? 2 : 1);
    QCOMPARE(recipes.at(0).name, QStringLiteral("Carp v2"));
    // The family got its runtime id in the session, and the recipe carries it.
    const QString id = session.myRecipeFamilies().at(0).recipeId;
    QVERIFY(!id.isEmpty());
    QCOMPARE(recipes.at(0).runtimeSessionId, id);
    // A second call returns the same id, so the id is given once and then read back from the
    // session.
    QCOMPARE(m_workbench->getRecipes().at(0).runtimeSessionId, id);

    const QList<Recipe> insights = m_workbench->getRecipesForInsights();
    // The lab recipe comes after those of "My Recipes" and is not affected by the showcase
    // setting: 2 + 1 or 1 + 1.
    QCOMPARE(insights.size(), recipes.size() + 1);
    QCOMPARE(insights.last().name, QStringLiteral("[Lab] Trial"));
    QVERIFY(!session.recipeLabFamilies().at(0).recipeId.isEmpty());
    // The session is a local of this function while the workbench lives until `cleanup()`, so the
    // pointer has to be taken back before the function returns.
    m_workbench->setSession(nullptr);
}

// `init()` sets no session, so a new workbench is already in the state tested here. Each getter
// answers with an empty list or snapshot, and callers need no check for a session.
void TestRecipeWorkbench::snapshotsWithoutSessionAreEmpty()
{
    QVERIFY(m_workbench->getBatchSnapshot().isEmpty());
    QVERIFY(m_workbench->getCompareSnapshots().isEmpty());
    QVERIFY(m_workbench->getRecipes().isEmpty());
    QVERIFY(m_workbench->getRecipesForInsights().isEmpty());
    QVERIFY(m_workbench->batchSnapshotForVersion(0, 0).name.isEmpty());
}

// The GUI-less main creates a `QCoreApplication`, so the test runs without a display. The moc
// include after it is needed because the `Q_OBJECT` class is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestRecipeWorkbench)
#include "TestRecipeWorkbench.moc"
