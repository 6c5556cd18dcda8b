#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "ui/recipes/LiquidJarDialog.h"
#include "ui/recipes/RecipesTab.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

RecipeFamily family(const QString &name, RecipeType type)
{
    RecipeFamily f;
    f.familyName = name;
    f.type = type;
    RecipeVersion v;
    v.versionNumber = 1;
    v.name = name;
    v.isActive = true;
    RecipeLine flour;
    flour.name = QStringLiteral("Flour");
    flour.type = QStringLiteral("dry");
    flour.gramsPerKg = 1000.0;
    v.items.append(flour);
    v.eggsPerKg = 8.0;
    f.versions.append(v);
    f.ensureValidIds();
    return f;
}

} // namespace

class TestRecipesTabJar : public QObject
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

private:
    void show(RecipeType type);
    /** Opens the jar for a pop-up and lets its simulation run from `start` to `soaked`. */
    void runPopup(double start, double soaked);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    AppSettings m_settings;
    std::unique_ptr<RecipesTab> m_tab;
};

void TestRecipesTabJar::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
    m_tab = std::make_unique<RecipesTab>(&m_settings, nullptr);
    m_tab->setSession(m_session.get());
}

void TestRecipesTabJar::cleanup()
{
    m_tab.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipesTabJar::show(RecipeType type)
{
    m_session->myRecipeFamiliesForEditing() = {family(QStringLiteral("Bait"), type)};
    m_tab->workspaceMode = RecipeWorkspace::MyRecipes;
    m_tab->refreshRecipeList(0);
    m_tab->selectedVersionIndex = -1;
    m_tab->loadRecipeToEditor(false);
}

void TestRecipesTabJar::runPopup(double start, double soaked)
{
    show(RecipeType::Popup);
    m_tab->openLiquidJarDialog();
    QVERIFY(m_tab->liquidJarDialog);
    m_tab->popupJarStartBuoyancy = start;
    m_tab->popupJarSoakedBuoyancy = soaked;
    m_tab->popupJarSimRunning = true;
    m_tab->popupJarSimKey = QStringLiteral("key");
    m_tab->popupJarSimTimer->start();
}

void TestRecipesTabJar::opensOnlyForHookbaits_data()
{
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
    QCOMPARE(!m_tab->liquidJarDialog.isNull(), opens);
    if (opens) {
        QVERIFY(m_tab->liquidJarDialog->isVisible());
        QCOMPARE(m_tab->liquidJarStatusLabel, m_tab->liquidJarDialog->statusLabel());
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
    m_tab->onPopupJarSimTick();
    QVERIFY(m_tab->popupJarSimElapsedSeconds > 0.0);
    QVERIFY(m_tab->popupJarSimTimer->isActive());

    if (destroy)
        delete m_tab->liquidJarDialog.data();
    else
        m_tab->liquidJarDialog->close();

    QVERIFY(!m_tab->popupJarSimTimer->isActive());
    QVERIFY(!m_tab->popupJarSimRunning);
    QVERIFY(m_tab->popupJarSimKey.isEmpty());
    QCOMPARE(m_tab->popupJarSimElapsedSeconds, 0.0);
    // A closed jar is kept for the next open; a destroyed one leaves no dangling widgets.
    QCOMPARE(m_tab->liquidJarView == nullptr, destroy);
    QCOMPARE(m_tab->liquidJarStatusLabel == nullptr, destroy);
}

void TestRecipesTabJar::tickAdvancesTheSoak_data()
{
    QTest::addColumn<double>("elapsedBefore");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("soaked");
    QTest::addColumn<double>("elapsedAfter");
    QTest::addColumn<QString>("status");

    QTest::addRow("first tick") << 0.0 << 50.0 << 20.0 << 0.033 << "Status: Strong lift (~0.4 h in water)";
    QTest::addRow("half soaked") << 1.967 << 70.0 << 30.0 << 2.0 << "Status: Strong lift (~24.0 h in water)";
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
    m_tab->popupJarSimElapsedSeconds = elapsedBefore;
    m_tab->onPopupJarSimTick();
    QVERIFY2(qAbs(m_tab->popupJarSimElapsedSeconds - elapsedAfter) < 1e-9,
             qPrintable(QStringLiteral("%1 vs %2").arg(m_tab->popupJarSimElapsedSeconds).arg(elapsedAfter)));
    QCOMPARE(m_tab->liquidJarStatusLabel->text(), status);
    QVERIFY(m_tab->popupJarSimRunning);
}

void TestRecipesTabJar::boilieStopsAndClosesTheJar()
{
    runPopup(50.0, 20.0);
    QVERIFY(m_tab->liquidJarDialog->isVisible());
    // The recipe shown becomes a boilie while the jar is open.
    m_session->myRecipeFamiliesForEditing()[0].type = RecipeType::Boilie;
    m_tab->closeLiquidJarDialogIfUnsupported();
    QVERIFY(!m_tab->popupJarSimRunning);
    QVERIFY(!m_tab->popupJarSimTimer->isActive());
    QVERIFY(!m_tab->liquidJarDialog->isVisible());
}

QTEST_MAIN(TestRecipesTabJar)
#include "TestRecipesTabJar.moc"
