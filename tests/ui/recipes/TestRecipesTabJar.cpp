/*
 * Tests the recipes tab's water jar from end to end: a recipe is installed in the session, picked
 * through the workbench and loaded into the editor, then the jar is opened and read back through
 * its dialog, status label, seeds and clock. A pop-up runs a looping soak simulation, a wafter
 * shows one still balance, and a boilie gets no jar. The tests move time on by calling tick()
 * themselves instead of waiting for the timer. A fresh session and tab are opened before each data
 * row, and the recipe must be loaded before the jar is opened.
 */
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/water/CleanRigWidget.h"
#include "ui/recipes/water/LiquidJarDialog.h"
#include "ui/recipes/water/PopupJarSimulation.h"
#include "ui/recipes/water/RecipeLiquidJar.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The single line weighs 1000 g, so amounts per kilo are also the totals: eight eggs per kg are
// eight eggs. Callers that need another load overwrite eggsPerKg on versions[0], the only version
// the family has.
RecipeFamily family(const QString &name, RecipeType type, const QString &lineId = QString(),
                    const QString &lineName = QStringLiteral("Flour"))
{
    RecipeFamily f = TestSupport::oneVersionFamily(name, type, {TestSupport::catalogLine(lineId, lineName, 1000.0)});
    f.versions[0].eggsPerKg = 8.0;
    return f;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the rows for its namesake,
// and init() and cleanup() run around every row. Helpers stay outside the slots section, or they
// would be run as tests.
class TestRecipesTabJar : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnlyForHookbaits_data();
    void opensOnlyForHookbaits();
    void closingStopsTheSimulation_data();
    void closingStopsTheSimulation();
    void tickAdvancesTheSoak_data();
    void tickAdvancesTheSoak();
    void boilieStopsAndClosesTheJar();
    void openingAPopupSeedsTheJar_data();
    void openingAPopupSeedsTheJar();
    void sameRecipeKeepsTheClockAChangeRestartsIt();
    void reopeningRestartsTheSimulation();
    void wafterShowsItsBalanceWithoutAClock_data();
    void wafterShowsItsBalanceWithoutAClock();
    void noRecipeClosesTheJar();

private:
    /** The tab's jar, found by its object name. */
    RecipeLiquidJar *jar() const;
    void show(RecipeType type);
    /** Opens the jar for a pop-up and lets its simulation run from `start` to `soaked`. */
    void runPopup(double start, double soaked);
};

void TestRecipesTabJar::init()
{
    // The session comes first: the folder checked next and the tab opened last both build on it.
    openSession();
    QVERIFY(m_dir->isValid());
    openTab();
}

void TestRecipesTabJar::cleanup()
{
    closeTab();
}

RecipeLiquidJar *TestRecipesTabJar::jar() const
{
    auto *found = m_tab->findChild<RecipeLiquidJar *>(QStringLiteral("recipesLiquidJar"));
    Q_ASSERT(found);
    return found;
}

// Makes one family the whole of My Recipes and brings it into the editor, so that only the bait
// type differs between callers. The order matters: the list is refreshed after the data and
// workspace are set, and the editor loads what is selected by then.
void TestRecipesTabJar::show(RecipeType type)
{
    m_session->installMyRecipeFamilies({family(QStringLiteral("Bait"), type)});
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(-1);
    m_tab->loadRecipeToEditor(false);
}

void TestRecipesTabJar::runPopup(double start, double soaked)
{
    show(RecipeType::Popup);
    m_tab->openLiquidJarDialog();
    QVERIFY(jar()->dialog());
    // Opening the jar has already started a simulation with the recipe's own seeds. This second
    // start replaces them with the caller's numbers, so expected values don't depend on the lift
    // model; it has to come after the opening.
    jar()->startSimulation(QStringLiteral("key"), {start, soaked, 0.0});
    QVERIFY(jar()->clockActive());
}

void TestRecipesTabJar::opensOnlyForHookbaits_data()
{
    // The type travels as an int and is cast back in the test, so the column needs no metatype for
    // the enum.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("opens");

    QTest::addRow("boilie") << int(RecipeType::Boilie) << false;
    QTest::addRow("wafter") << int(RecipeType::Wafter) << true;
    QTest::addRow("pop-up") << int(RecipeType::Popup) << true;
}

void TestRecipesTabJar::opensOnlyForHookbaits()
{
    QFETCH(int, type);
    QFETCH(bool, opens);

    show(RecipeType(type));
    m_tab->openLiquidJarDialog();
    QCOMPARE(jar()->dialog() != nullptr, opens);
    // Searching the tab as well shows that a boilie creates no dialog at all, not merely a hidden
    // one that the jar doesn't report.
    QCOMPARE(m_tab->findChild<LiquidJarDialog *>() != nullptr, opens);
    if (opens) {
        QVERIFY(jar()->dialog()->isVisible());
        QCOMPARE(jar()->statusLabel(), jar()->dialog()->statusLabel());
    }
}

void TestRecipesTabJar::closingStopsTheSimulation_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::addRow("closed") << false;
    QTest::addRow("destroyed") << true;
}

void TestRecipesTabJar::closingStopsTheSimulation()
{
    QFETCH(bool, destroy);

    runPopup(50.0, 20.0);
    // Moves the clock off zero first; otherwise the later check that closing resets the elapsed
    // time would pass without any reset.
    jar()->tick();
    QVERIFY(jar()->elapsedSeconds() > 0.0);
    QVERIFY(jar()->clockActive());

    if (destroy)
        delete jar()->dialog();
    else
        jar()->dialog()->close();

    // Both ways of losing the dialog must end in the same state: clock stopped, key cleared, time
    // back to zero. Only the dialog and label pointers differ between the two rows.
    QVERIFY(!jar()->clockActive());
    QVERIFY(!jar()->simulationRunning());
    QVERIFY(jar()->simulationKey().isEmpty());
    QCOMPARE(jar()->elapsedSeconds(), 0.0);
    // A closed jar is kept for the next open; a destroyed one leaves no dangling widgets.
    QCOMPARE(jar()->dialog() == nullptr, destroy);
    QCOMPARE(jar()->statusLabel() == nullptr, destroy);
    // A tick after the jar went neither draws nor restarts anything.
    jar()->tick();
    QVERIFY(!jar()->simulationRunning());
}

void TestRecipesTabJar::tickAdvancesTheSoak_data()
{
    QTest::addColumn<double>("elapsedBefore");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("soaked");
    QTest::addColumn<double>("elapsedAfter");
    QTest::addColumn<QString>("status");

    // Four seconds of animation stand for 48 hours of soaking, so one second is 12 hours. A tick
    // adds 0.033 s, and 0.033 x 12 = 0.396, shown as 0.4 h.
    QTest::addRow("first tick") << 0.0 << 50.0 << 20.0 << 0.033 << "Status: Strong lift (~0.4 h in water)";
    // 1.967 + 0.033 = 2.0 s, half of the loop, which reads as 24 h.
    QTest::addRow("half soaked") << 1.967 << 70.0 << 30.0 << 2.0 << "Status: Strong lift (~24.0 h in water)";
    // 3.98 + 0.033 = 4.013 s passes the four-second end. The clock goes back to exactly zero and
    // the 0.013 s left over is dropped, so the label shows the fresh lift again.
    QTest::addRow("loops at 48 hours") << 3.98 << 60.0 << 20.0 << 0.0 << "Status: High lift (~0.0 h in water)";
}

void TestRecipesTabJar::tickAdvancesTheSoak()
{
    QFETCH(double, elapsedBefore);
    QFETCH(double, start);
    QFETCH(double, soaked);
    QFETCH(double, elapsedAfter);
    QFETCH(QString, status);

    runPopup(start, soaked);
    jar()->setElapsedSeconds(elapsedBefore);
    jar()->tick();
    // Compared with a small absolute tolerance, because sums such as 1.967 + 0.033 need not equal
    // 2.0 to the last bit.
    QVERIFY2(qAbs(jar()->elapsedSeconds() - elapsedAfter) < 1e-9,
             qPrintable(QStringLiteral("%1 vs %2").arg(jar()->elapsedSeconds()).arg(elapsedAfter)));
    QCOMPARE(jar()->statusLabel()->text(), status);
    QVERIFY(jar()->simulationRunning());
}

void TestRecipesTabJar::boilieStopsAndClosesTheJar()
{
    runPopup(50.0, 20.0);
    QVERIFY(jar()->dialog()->isVisible());
    // The recipe shown becomes a boilie while the jar is open.
    editFamilies(RecipeWorkspace::MyRecipes, [](QList<RecipeFamily> &list) { list[0].type = RecipeType::Boilie; });
    // The type was changed in the stored family, not through a fresh load, so the jar is told
    // directly to check whether the recipe it shows still belongs in it.
    part<RecipeLiquidJar>("recipesLiquidJar")->closeIfUnsupported();
    QVERIFY(!jar()->simulationRunning());
    QVERIFY(!jar()->clockActive());
    QVERIFY(!jar()->dialog()->isVisible());
}

// The soaked lift is the fresh lift after 24 hours of decay: 0.01 per hour gives exp(-0.24), about
// 0.787, so 77.3 falls to about 60.8. At the floor rate of 0.002 the exponent is 0.048 and about
// 95 % is left. A start of -1.0 is no lift but a mark that the row expects no exact value.
void TestRecipesTabJar::openingAPopupSeedsTheJar_data()
{
    QTest::addColumn<bool>("knowledge");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("decayRate");
    QTest::addColumn<double>("soakedShare");

    // Without knowledge the lift model's neutral mix: 77.3 fresh, 1 % per hour, exp(-0.24) left after a day.
    QTest::addRow("line without knowledge") << false << 77.3 << 0.01 << std::exp(-0.24);
    // A light, buoyant line decays at the floor rate; its fresh lift is the model's, not the neutral one.
    QTest::addRow("airy line with knowledge") << true << -1.0 << 0.002 << std::exp(-0.048);
}

void TestRecipesTabJar::openingAPopupSeedsTheJar()
{
    QFETCH(bool, knowledge);
    QFETCH(double, start);
    QFETCH(double, decayRate);
    QFETCH(double, soakedShare);

    const QString id = knowledge ? QStringLiteral("jar_test_airball") : QString();
    // The knowledge is published under the same id the recipe line carries, and before the recipe
    // is loaded and the jar opened, because the seeds are worked out from it at opening.
    if (knowledge) {
        IngredientIntelligence airy;
        airy.density = 0.2;
        airy.hasDensity = true;
        airy.buoyancyFactor = 0.9;
        airy.hasBuoyancyFactor = true;
        QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::create({{id, airy}})));
    }
    m_session->installMyRecipeFamilies({
        family(QStringLiteral("Pink"), RecipeType::Popup, id, QStringLiteral("Jar test base"))});
    // The same steps as in show(), written out because this family needs its own line id and line
    // name.
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(-1);
    m_tab->loadRecipeToEditor(false);
    // Loading a pop-up must not start the soak; that is left to opening the jar.
    QVERIFY(!jar()->simulationRunning());

    m_tab->openLiquidJarDialog();
    QVERIFY(jar()->dialog() && jar()->dialog()->isVisible());
    QVERIFY(jar()->simulationRunning());
    QVERIFY(jar()->clockActive());
    QCOMPARE(jar()->clockIntervalMs(), 33);
    QCOMPARE(jar()->simulationKey(), RecipeLiquidJar::visualKey(*m_tab->workbench()->selection().recipe()));
    QCOMPARE(jar()->elapsedSeconds(), 0.0);

    // With the -1.0 mark the test only asks that the lift lies more than 0.5 away from the neutral
    // 77.3, which shows that the published knowledge was used.
    if (start >= 0.0)
        QVN_COMPARE_NEAR(jar()->seeds().startBuoyancy, start, 1e-9);
    else
        QVERIFY2(std::abs(jar()->seeds().startBuoyancy - 77.3) > 0.5,
                 qPrintable(QString::number(jar()->seeds().startBuoyancy)));
    QVN_COMPARE_NEAR(jar()->seeds().decayRate, decayRate, 1e-12);
    QVN_COMPARE_NEAR(jar()->seeds().soakedBuoyancy / jar()->seeds().startBuoyancy, soakedShare, 1e-9);

    // Frame 0 is drawn at once: the fresh lift sets the jar's fill and the status line.
    const PopupJarSimulation::Frame frame =
        PopupJarSimulation::frameAt(jar()->seeds().startBuoyancy, jar()->seeds().soakedBuoyancy, 0.0);
    CleanRigWidget *view = jar()->dialog()->waterView();
    QVN_COMPARE_NEAR(view->targetBuoyancy(), frame.jarFill, 1e-12);
    QCOMPARE(view->baitVisualMode(), int(CleanRigWidget::PopupSurfaceFloat));
    QVN_COMPARE_NEAR(view->surfaceY(), 0.82, 1e-6);
    QVERIFY(jar()->statusLabel()->text().startsWith(QStringLiteral("Status: ")));
    QVERIFY(jar()->statusLabel()->text().endsWith(QStringLiteral("(~0.0 h in water)")));
    // Only the row with the known lift of 77.3 gets here. The -1.0 row has no fixed wording to
    // expect, so for it just the start and end of the label are checked.
    if (start >= 58.0)
        QCOMPARE(jar()->statusLabel()->text(), QStringLiteral("Status: High lift (~0.0 h in water)"));
}

void TestRecipesTabJar::sameRecipeKeepsTheClockAChangeRestartsIt()
{
    show(RecipeType::Popup);
    m_tab->openLiquidJarDialog();
    // Ticks are made by hand, so the time is known: 5 x 0.033 = 0.165 s.
    for (int i = 0; i < 5; ++i)
        jar()->tick();
    const double elapsed = jar()->elapsedSeconds();
    QVN_COMPARE_NEAR(elapsed, 0.165, 1e-9);
    const QString key = jar()->simulationKey();

    // A refresh of the same recipe lets the soak go on.
    m_tab->updateRecipeDisplay();
    QCOMPARE(jar()->elapsedSeconds(), elapsed);
    QCOMPARE(jar()->simulationKey(), key);

    // More eggs make another bait: the soak starts again from fresh.
    QVERIFY(m_tab->workbench()->editor().setEggsPerKg(10.0).ok);
    m_tab->updateRecipeDisplay();
    QCOMPARE(jar()->elapsedSeconds(), 0.0);
    // The key stands for what makes the bait look and float as it does. An edit that left it
    // unchanged would let the old soak run on under the new recipe.
    QVERIFY(jar()->simulationKey() != key);
    QVERIFY(jar()->clockActive());
    QVERIFY(jar()->statusLabel()->text().endsWith(QStringLiteral("(~0.0 h in water)")));
}

void TestRecipesTabJar::reopeningRestartsTheSimulation()
{
    show(RecipeType::Popup);
    m_tab->openLiquidJarDialog();
    jar()->tick();
    jar()->dialog()->close();
    QVERIFY(!jar()->clockActive());

    // Closing only hid the dialog, so this opens the kept one again. The soak must still begin at
    // zero, not at the one tick made before.
    m_tab->openLiquidJarDialog();
    QVERIFY(jar()->simulationRunning());
    QVERIFY(jar()->clockActive());
    QCOMPARE(jar()->elapsedSeconds(), 0.0);
    QCOMPARE(jar()->simulationKey(), RecipeLiquidJar::visualKey(*m_tab->workbench()->selection().recipe()));
}

void TestRecipesTabJar::wafterShowsItsBalanceWithoutAClock_data()
{
    QTest::addColumn<QString>("lineName");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("fill");

    // 1000 g dry; eight eggs of 55 ml are a liquid load of 44 %.
    QTest::addRow("44 percent rises") << QStringLiteral("Flour") << 8.0 << QStringLiteral("Status: Slow Rise") << 0.55;
    // Nine eggs: 49.5 %, inside the balanced band.
    QTest::addRow("49.5 percent balances") << QStringLiteral("Flour") << 9.0 << QStringLiteral("Status: Critically Balanced")
                                     << 0.25;
    // The same nine eggs as in the balanced row, so the lower fill and the sinking status come
    // from the line's name alone.
    QTest::addRow("a fishmeal line sinks it")
        << QStringLiteral("Fishmeal") << 9.0 << QStringLiteral("Status: Slow Sink") << 0.05;
}

void TestRecipesTabJar::wafterShowsItsBalanceWithoutAClock()
{
    QFETCH(QString, lineName);
    QFETCH(double, eggs);
    QFETCH(QString, status);
    QFETCH(double, fill);

    // Fixes the liquid of one egg, on which the expected loads rest: 8 x 55 = 440 ml and 9 x 55 =
    // 495 ml on 1000 g. It is applied before the recipe is installed and the jar opened.
    m_settings.eggLiquidMl = 55.0;
    applySettings();
    RecipeFamily wafter = family(QStringLiteral("Wafer"), RecipeType::Wafter, QString(), lineName);
    wafter.versions[0].eggsPerKg = eggs;
    m_session->installMyRecipeFamilies({wafter});
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(-1);
    m_tab->loadRecipeToEditor(false);

    m_tab->openLiquidJarDialog();
    QVERIFY(jar()->dialog() && jar()->dialog()->isVisible());
    QCOMPARE(jar()->statusLabel()->text(), status);
    CleanRigWidget *view = jar()->dialog()->waterView();
    QCOMPARE(view->baitVisualMode(), int(CleanRigWidget::WafterLowHover));
    QVN_COMPARE_NEAR(view->targetBuoyancy(), fill, 1e-12);
    // A wafter's balance doesn't change with time here, so an open jar must leave both simulation
    // and clock off.
    QVERIFY(!jar()->simulationRunning());
    QVERIFY(!jar()->clockActive());
}

void TestRecipesTabJar::noRecipeClosesTheJar()
{
    show(RecipeType::Popup);
    m_tab->openLiquidJarDialog();
    QVERIFY(jar()->clockActive());

    // Emptying the workspace and going through the usual loading steps leaves no recipe selected.
    // The dialog is hidden but still exists, which is why it can be asked for its visibility
    // below.
    setFamilies(RecipeWorkspace::MyRecipes, {});
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(-1);
    m_tab->loadRecipeToEditor(false);
    QVERIFY(!m_tab->workbench()->selection().recipe());
    QVERIFY(!jar()->dialog()->isVisible());
    QVERIFY(!jar()->simulationRunning());
    QVERIFY(!jar()->clockActive());
}

// The class is declared in this source file and not in a header, so its generated moc code has to
// be included after it; without that the slots have no metaobject to be found through.
QTEST_MAIN(TestRecipesTabJar)
#include "TestRecipesTabJar.moc"
