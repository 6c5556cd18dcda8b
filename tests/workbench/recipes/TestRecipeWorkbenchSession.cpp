#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/insights/RecipeInsightsService.h"
#include "catalog/IngredientEditDiff.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

Ingredient ingredient(const QString &id, const QString &name)
{
    Ingredient row;
    row.id = id;
    row.name = name;
    row.form = RecipeLineType::Dry;
    return row;
}

InventoryItem stocked(int ingredientIndex, const QString &id, double grams)
{
    InventoryItem item;
    item.ingredientIndex = ingredientIndex;
    item.ingredientId = id;
    item.quantity = grams;
    return item;
}

RecipeFamily ownFamily()
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp mix");
    RecipeVersion version;
    version.versionNumber = 1;
    version.name = family.familyName;
    version.isActive = true;
    family.versions.append(version);
    return family;
}

} // namespace

using SessionChange = std::function<void(AppSession &)>;
Q_DECLARE_METATYPE(SessionChange)
using ListChange = std::function<void(AppSession &, RecipeWorkbench &)>;
Q_DECLARE_METATYPE(ListChange)

/**
 * The recipe workbench hears its session itself: whatever changes the rows,
 * the catalog, an ingredient's name or the settings reaches it, and its tab,
 * without anyone passing it on.
 */
class TestRecipeWorkbenchSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheSession_data();
    void followsTheSession();
    void showcaseSwitchAddsTheShowcasesOnce();
    void anotherSessionIsHeardInstead();
    void theLastLoadStepEndsTheStartUp();
    void listsChangedElsewhereAreFollowed_data();
    void listsChangedElsewhereAreFollowed();
    void aLayoutChangeIsWrittenWithoutTheTab_data();
    void aLayoutChangeIsWrittenWithoutTheTab();
    void bothViewsKeyOneStockAlike_data();
    void bothViewsKeyOneStockAlike();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeWorkbenchSession::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
    m_session->runLoadStep(AppSession::LoadStage::Finish);
    // As the window builds it: over the session, reading the session's settings.
    m_workbench = std::make_unique<RecipeWorkbench>(m_session.get());
    m_session->setCatalog({ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina")),
                           ingredient(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"))});
}

void TestRecipeWorkbenchSession::cleanup()
{
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeWorkbenchSession::followsTheSession_data()
{
    QTest::addColumn<SessionChange>("change");
    // -1: no stockFollowed; 0: followed, same catalog; 1: followed, another catalog.
    QTest::addColumn<int>("followed");
    QTest::addColumn<bool>("renamed");

    QTest::addRow("the stock") << SessionChange([](AppSession &s) {
        s.setInventoryItems({stocked(0, QStringLiteral("semolina"), 1000.0)});
    }) << 0 << false;
    QTest::addRow("a catalog") << SessionChange([](AppSession &s) {
        s.setCatalog({ingredient(QStringLiteral("hemp"), QStringLiteral("Hemp"))});
    }) << 1 << false;
    QTest::addRow("an ingredient's figures") << SessionChange([](AppSession &s) {
        Ingredient edited = s.catalog().at(1);
        edited.protein = OptionalNumber(64.0);
        QVERIFY(s.editIngredient(1, edited, IngredientEditDiff::NutritionChanged).ok);
    }) << 1 << false;
    QTest::addRow("an ingredient's name") << SessionChange([](AppSession &s) {
        Ingredient edited = s.catalog().at(1);
        edited.name = QStringLiteral("LT94 Fishmeal");
        QVERIFY(s.editIngredient(1, edited, IngredientEditDiff::NameChanged).ok);
    }) << -1 << true;
    // The money and units the rows are shown in are the settings'.
    QTest::addRow("the settings") << SessionChange([](AppSession &s) {
        AppSettings settings = s.settings();
        settings.currency = QStringLiteral("GBP");
        s.setSettings(settings);
    }) << 0 << false;
    // The style follows a theme; the rows and the recipes are shown as they were.
    QTest::addRow("the theme alone") << SessionChange([](AppSession &s) {
        AppSettings settings = s.settings();
        settings.theme = settings.theme == QLatin1String("dark") ? QStringLiteral("light") : QStringLiteral("dark");
        s.setSettings(settings);
    }) << -1 << false;
}

void TestRecipeWorkbenchSession::followsTheSession()
{
    QFETCH(SessionChange, change);
    QFETCH(int, followed);
    QFETCH(bool, renamed);
    QSignalSpy stock(m_workbench.get(), &RecipeWorkbench::stockFollowed);
    QSignalSpy names(m_workbench.get(), &RecipeWorkbench::catalogNamesChanged);

    change(*m_session);

    QCOMPARE(stock.count(), followed < 0 ? 0 : 1);
    if (followed >= 0)
        QCOMPARE(stock.first().first().toBool(), followed == 1);
    QCOMPARE(names.count(), renamed ? 1 : 0);
    // The workbench analyses with the catalog the session holds now.
    QCOMPARE(m_workbench->catalog(), m_session->ingredientCatalog());
}

void TestRecipeWorkbenchSession::showcaseSwitchAddsTheShowcasesOnce()
{
    AppSettings settings = m_session->settings();
    settings.showPrebuiltRecipes = false;
    m_session->setSettings(settings);
    m_session->installMyRecipeFamilies({ownFamily()});
    m_workbench->takeShowcaseSetting();
    QSignalSpy followed(m_workbench.get(), &RecipeWorkbench::showcaseSettingFollowed);
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);
    const int showcases = int(ShowcaseRecipes().size());

    // The setting as the lists follow it already: nothing to do.
    m_session->setSettings(settings);
    QCOMPARE(followed.count(), 0);
    QCOMPARE(announced.count(), 0);

    settings.showPrebuiltRecipes = true;
    m_session->setSettings(settings);
    QCOMPARE(followed.count(), 1);
    QCOMPARE(m_session->myRecipeFamilies().size(), 1 + showcases);
    QCOMPARE(announced.count(), 1);

    // Off removes nothing (the lists hide them); on again adds none twice.
    settings.showPrebuiltRecipes = false;
    m_session->setSettings(settings);
    settings.showPrebuiltRecipes = true;
    m_session->setSettings(settings);
    QCOMPARE(followed.count(), 3);
    QCOMPARE(m_session->myRecipeFamilies().size(), 1 + showcases);
}

void TestRecipeWorkbenchSession::anotherSessionIsHeardInstead()
{
    AppSession other;
    other.setDataDirectory(m_dir->path());
    m_workbench->setSession(&other);
    QSignalSpy stock(m_workbench.get(), &RecipeWorkbench::stockFollowed);

    // The session left behind is no input any more.
    m_session->setCatalog({ingredient(QStringLiteral("hemp"), QStringLiteral("Hemp"))});
    QCOMPARE(stock.count(), 0);
    other.setCatalog({ingredient(QStringLiteral("hemp"), QStringLiteral("Hemp"))});
    QCOMPARE(stock.count(), 1);
    m_workbench->setSession(nullptr);
}

void TestRecipeWorkbenchSession::theLastLoadStepEndsTheStartUp()
{
    QSignalSpy loaded(m_workbench.get(), &RecipeWorkbench::sessionLoaded);
    // A step read later (the production stores) is not the end of start-up.
    m_session->runLoadStep(AppSession::LoadStage::ProductionLog);
    QCOMPARE(loaded.count(), 0);
    m_session->runLoadStep(AppSession::LoadStage::Finish);
    QCOMPARE(loaded.count(), 1);
}

void TestRecipeWorkbenchSession::listsChangedElsewhereAreFollowed_data()
{
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<int>("myRecipes");
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("locks");

    QTest::addRow("My Recipes read again") << ListChange([](AppSession &s, RecipeWorkbench &) {
        s.setRecipeFamilies({ownFamily(), ownFamily()});
    }) << 1 << 0 << 0;
    QTest::addRow("the Lab read again") << ListChange([](AppSession &s, RecipeWorkbench &) {
        s.setLabRecipeFamilies({ownFamily()});
    }) << 0 << 1 << 0;
    QTest::addRow("a version stored elsewhere") << ListChange([](AppSession &s, RecipeWorkbench &) {
        RecipeVersion version = s.myRecipeFamilies().at(0).versions.at(0);
        version.extraWaterMlPerKg = 80.0;
        QVERIFY(s.storeRecipeVersion(AppSession::RecipeList::MyRecipes, 0, 0, version, true));
    }) << 1 << 0 << 0;
    // As a catalog restore relinks both lists: each is told once.
    QTest::addRow("both lists, told twice") << ListChange([](AppSession &s, RecipeWorkbench &) {
        s.notifyRecipesChanged();
        s.notifyLabRecipesChanged();
        s.notifyRecipesChanged();
    }) << 1 << 1 << 0;
    QTest::addRow("the workbench's own edit") << ListChange([](AppSession &, RecipeWorkbench &w) {
        w.selection().selectFamily(0);
        QVERIFY(w.editor().setNotes(QStringLiteral("Rolled firmer")).ok);
    }) << 0 << 0 << 0;
    QTest::addRow("the workbench's own announcement") << ListChange([](AppSession &, RecipeWorkbench &w) {
        w.announceChanged(RecipeWorkspace::RecipeLab);
    }) << 0 << 0 << 0;
    // The lock is shown by its own signal, which comes after the list that holds it.
    QTest::addRow("a produced version's lock") << ListChange([](AppSession &s, RecipeWorkbench &) {
        ProducedVersionLock lock;
        lock.familyIndex = 0;
        lock.versionIndex = 0;
        lock.lockedAtUtc = QDateTime::currentDateTimeUtc();
        s.storeBatchCommit(QStringLiteral("batch-1"), {}, {}, lock);
        QVERIFY(s.myRecipeFamilies().at(0).versions.at(0).isLocked);
    }) << 0 << 0 << 1;
}

void TestRecipeWorkbenchSession::listsChangedElsewhereAreFollowed()
{
    QFETCH(ListChange, change);
    QFETCH(int, myRecipes);
    QFETCH(int, lab);
    QFETCH(int, locks);
    m_session->installMyRecipeFamilies({ownFamily()});
    m_session->installRecipeLabFamilies({ownFamily()});
    QSignalSpy followed(m_workbench.get(), &RecipeWorkbench::recipesFollowed);
    QSignalSpy told(m_workbench.get(), &RecipeWorkbench::versionChanged);

    change(*m_session, *m_workbench);
    QCoreApplication::processEvents();

    int mine = 0;
    int labs = 0;
    for (const QList<QVariant> &signal : std::as_const(followed))
        ++(signal.first().value<RecipeWorkspace>() == RecipeWorkspace::RecipeLab ? labs : mine);
    QCOMPARE(mine, myRecipes);
    QCOMPARE(labs, lab);
    // A batch commit's lock is told as a lock of its family; nothing else here is a command's change.
    QCOMPARE(told.count(), locks);
    for (const QList<QVariant> &signal : std::as_const(told)) {
        QCOMPARE(signal.at(0).value<RecipeVersionAddress>().family, 0);
        QVERIFY(signal.at(1).value<RecipeVersionFields>().testFlag(RecipeVersionField::Lock));
    }
}

void TestRecipeWorkbenchSession::aLayoutChangeIsWrittenWithoutTheTab_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("flushed");

    // The window closes within the wait: its flush writes the change.
    QTest::addRow("a change flushed within its wait") << true << true;
    QTest::addRow("a change left to its wait") << true << false;
    QTest::addRow("a flush without a change") << false << true;
}

void TestRecipeWorkbenchSession::aLayoutChangeIsWrittenWithoutTheTab()
{
    QFETCH(bool, changed);
    QFETCH(bool, flushed);
    // The layout file lives where the application's data files default to: a folder of this test's own.
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
    const QString path = AppDataPaths::recipesWorkspaceLayoutFile();
    QVERIFY(path.startsWith(m_dir->path()));
    QVERIFY(!QFile::exists(path));

    if (changed) {
        m_workbench->workspaceLayout().profile(RecipesWorkspaceLayoutState::MyRecipes).lastExpandedNavigationWidth = 333;
        m_workbench->noteWorkspaceLayoutChanged(RecipesWorkspaceLayoutState::MyRecipes);
        QVERIFY(!QFile::exists(path));
    }
    if (flushed) {
        m_workbench->flushPending();
        m_session->persistenceManager()->waitForPendingWrites();
        QCOMPARE(QFile::exists(path), changed);
    } else {
        QTRY_VERIFY(QFile::exists(path));
    }
    if (changed) {
        const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
        QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
        QCOMPARE(reread.myRecipes.lastExpandedNavigationWidth, 333);
    }
    qunsetenv("XDG_DATA_HOME");
}


void TestRecipeWorkbenchSession::bothViewsKeyOneStockAlike_data()
{
    QTest::addColumn<SessionChange>("change");
    // Whether the rows the analyses read are others after the change.
    QTest::addColumn<bool>("rowsChange");

    QTest::addRow("the stock") << SessionChange([](AppSession &s) {
        s.setInventoryItems({stocked(1, QStringLiteral("fishmeal"), 2500.0)});
    }) << true;
    QTest::addRow("an ingredient's name") << SessionChange([](AppSession &s) {
        Ingredient edited = s.catalog().at(0);
        edited.name = QStringLiteral("Durum semolina");
        QVERIFY(s.editIngredient(0, edited, IngredientEditDiff::NameChanged).ok);
    }) << true;
    // The session counts a change of the lots; the rows and their analyses stay.
    QTest::addRow("the lots alone") << SessionChange([](AppSession &s) { s.setLotStore(InventoryLotStore()); })
                                    << false;
}

void TestRecipeWorkbenchSession::bothViewsKeyOneStockAlike()
{
    QFETCH(SessionChange, change);
    QFETCH(bool, rowsChange);
    m_session->setInventoryItems({stocked(0, QStringLiteral("semolina"), 1000.0)});
    Recipe recipe;
    recipe.name = QStringLiteral("Carp mix");
    recipe.items = {RecipeLine{0, QStringLiteral("Semolina"), RecipeLineType::Dry, 600.0, QStringLiteral("semolina")},
                    RecipeLine{1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 400.0, QStringLiteral("fishmeal")}};

    // The insights view as the window builds it; what it would analyse is only recorded.
    InsightsWorkbench insights(m_session.get());
    QList<InsightConfig> insightsRequests;
    insights.setAnalyzer([&](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &config) {
        insightsRequests.append(config);
        return RecipeCompositionInsight();
    });
    insights.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                 const RecipeCompositionInsight &, const InsightConfig &) {
        return RecipeImprovementAdvice();
    });
    insights.setViewVisible(true);
    // The cache keys of the recipe as the recipes view, the insights view and a caller that
    // hands in no revision ask for its analysis.
    struct Keys
    {
        InsightCacheKey recipes, insights, unversioned;
    };
    const auto keys = [&] {
        insightsRequests.clear();
        insights.setRecipes({recipe});
        if (insightsRequests.isEmpty())
            return Keys();
        InsightConfig unversioned = insightsRequests.last();
        unversioned.inventoryRevision = 0;
        const QList<InventoryIngredientRow> &rows = m_session->inventoryRows();
        return Keys{RecipeInsightsService::cacheKey(recipe, m_workbench->buildAnalysisRequest({}), BaitType::Boilie, 1,
                                                    rows),
                    RecipeInsightsService::cacheKey(recipe, insightsRequests.last(), BaitType::Boilie, 1, rows),
                    RecipeInsightsService::cacheKey(recipe, unversioned, BaitType::Boilie, 1, rows)};
    };

    const Keys before = keys();
    QVERIFY(!insightsRequests.isEmpty());
    // One stock, one key: the second view's analysis of the recipe is the first's.
    QVERIFY(before.recipes == before.insights);
    QCOMPARE(before.insights.inventoryRevision, before.unversioned.inventoryRevision);

    change(*m_session);
    const Keys after = keys();
    QVERIFY(!insightsRequests.isEmpty());
    QVERIFY(after.recipes == after.insights);
    QCOMPARE(after.insights.inventoryRevision, after.unversioned.inventoryRevision);
    // Rows that read otherwise are another stock: no view is answered with the old analysis.
    QCOMPARE(after.insights.inventoryRevision != before.insights.inventoryRevision, rowsChange);
}

QTEST_GUILESS_MAIN(TestRecipeWorkbenchSession)
#include "TestRecipeWorkbenchSession.moc"
