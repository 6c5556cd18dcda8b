/*
 * Runs a real main window over a real session and checks that the recipes tab works from the stock
 * the session holds. Before a test, init builds a session with two catalog rows and one stocked
 * item; the test builds the window over it, and cleanup takes both down. Changes go in through the
 * session or through a signal of the tab, and results are read back from the tab's workbench or
 * from the session. Rows are found by catalog index, so the tests depend on the order in which
 * init lists the catalog.
 */
#include "app/ui/MainWindow.h"
#include "workbench/settings/SettingsWorkbench.h"
#include "core/inventory/InventoryItem.h"
#include "core/RecipeFamily.h"
#include "inventory/InventoryFingerprint.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The index and the id must name the same catalog row: the tests look rows up by index, while
// recipe lines carry both.
InventoryItem stocked(int index, const QString &id, double cost)
{
    InventoryItem item;
    item.ingredientIndex = index;
    item.ingredientId = id;
    item.quantity = 500.0;
    item.costPerUnit = cost;
    item.unit = QStringLiteral("g");
    return item;
}

/** Stocks into the session, as the inventory tab does. */
class SessionInventory : public CatalogInventoryLink
{
public:
    explicit SessionInventory(AppSession &session) : session(session) {}
    void addIngredientRow(int catalogIndex) override
    {
        // The session's list is changed as a copy and handed back through the setter, the same
        // call the tests use to change stock.
        QList<InventoryItem> items = session.inventoryItems();
        items.append(stocked(catalogIndex, session.catalog().at(catalogIndex).id, 0.0));
        session.setInventoryItems(items);
    }
    OperationStatus stockIngredient(int catalogIndex, double quantity) override
    {
        QList<InventoryItem> items = session.inventoryItems();
        items.append(stocked(catalogIndex, session.catalog().at(catalogIndex).id, quantity));
        session.setInventoryItems(items);
        return OperationStatus::success();
    }
    void highlightIngredients(const QStringList &) override {}
    void focusPrimaryControl() override {}
    // Held by reference, so the session must outlive this link.
    AppSession &session;
};

} // namespace

/*
 * The main window hands the recipes tab its inventory rows, the catalog and the
 * inventory fingerprint, and turns the tab's request for missing Lab ingredients
 * into inventory items.
 */
class TestMainWindowRecipesInventory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowsAndFingerprintFollowTheInventory();
    void familiesArePricedAgainstTheRowsAtStart();
    void labRequestStocksTheIngredients();

private:
    QTemporaryDir m_data;
    std::unique_ptr<AppSession> m_session;
    // Declared after the session, so it is also destroyed first if cleanup has not already reset
    // it.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowRecipesInventory::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_data.isValid());
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestMainWindowRecipesInventory::init()
{
    m_session = std::make_unique<AppSession>();
    // The folder belongs to the test object and is shared by the tests, while the session over it
    // is new each time.
    m_session->setDataDirectory(m_data.path());
    QVERIFY(SettingsWorkbench(m_session.get()).setSetting(SettingKey::ShowPrebuiltRecipes, false).ok);
    // The order gives the indexes used below: fishmeal is 0 and krill is 1.
    m_session->setCatalog(IngredientCatalog{
        TestSupport::identityRow(QStringLiteral("test_fishmeal"), QStringLiteral("Test fishmeal"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("test_krill"), QStringLiteral("Test krill"), QStringLiteral("dry"))});
    // Krill stays out of stock, so a row at index 1 can later appear only through a change the
    // test makes.
    m_session->setInventoryItems({stocked(0, QStringLiteral("test_fishmeal"), 0.01)});
}

void TestMainWindowRecipesInventory::cleanup()
{
    // The window was built on a raw pointer to the session, so it has to go first.
    m_window.reset();
    m_session.reset();
}

void TestMainWindowRecipesInventory::rowsAndFingerprintFollowTheInventory()
{
    m_window = std::make_unique<MainWindow>(m_session.get(), nullptr, nullptr);
    RecipesTab *tab = m_window->recipesTab();
    QVERIFY(tab->workbench()->inventoryRowByIndex(0));
    QVERIFY(!tab->workbench()->inventoryRowByIndex(1));
    // Kept as a copy to compare with after the stock changes.
    const QString before = tab->workbench()->inventoryLink().fingerprint();
    QCOMPARE(before, inventoryFingerprint(m_session->inventoryItems()));

    // Two changes at once: fishmeal's cost goes from 0.01 to 0.02, and krill gains a row. The
    // window is already open, so the tab has to follow the session without being rebuilt.
    m_session->setInventoryItems({stocked(0, QStringLiteral("test_fishmeal"), 0.02),
                                  stocked(1, QStringLiteral("test_krill"), 0.03)});
    QVERIFY(tab->workbench()->inventoryRowByIndex(1));
    QCOMPARE(tab->workbench()->inventoryLink().fingerprint(), inventoryFingerprint(m_session->inventoryItems()));
    QVERIFY(tab->workbench()->inventoryLink().fingerprint() != before);

    // A recipe priced against the old stock is now out of date: its fish meal's price moved.
    Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine(QStringLiteral("Test fishmeal"), 400.0,
                                                                   QStringLiteral("dry"), QStringLiteral("test_fishmeal"), 0)});
    recipe.inventoryFingerprint = before;
    recipe.costLines = {{0, 0.01, QStringLiteral("Test fishmeal")}};
    // True means out of date: the recipe carries the old fingerprint and a cost line of 0.01,
    // while the row now costs 0.02.
    QVERIFY(tab->workbench()->inventoryLink().evaluate(recipe));
    recipe.inventoryFingerprint = tab->workbench()->inventoryLink().fingerprint();
    recipe.costLines = {{0, 0.02, QStringLiteral("Test fishmeal")}};
    // With the current fingerprint and the cost line at 0.02 the same recipe counts as up to date.
    QVERIFY(!tab->workbench()->inventoryLink().evaluate(recipe));
}

void TestMainWindowRecipesInventory::familiesArePricedAgainstTheRowsAtStart()
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Fishmeal mix");
    RecipeVersion version;
    version.isActive = true;
    // Starts as not priced, so the checks below can pass only if something priced the version
    // after this point.
    version.costComplete = false;
    version.items = {TestSupport::recipeLine(QStringLiteral("Test fishmeal"), 400.0, QStringLiteral("dry"),
                                             QStringLiteral("test_fishmeal"), 0)};
    family.versions = {version};
    // Set before the window exists: the test is about pricing done while the window is built, with
    // no later inventory change to set it off.
    m_session->setRecipeFamilies({family});

    m_window = std::make_unique<MainWindow>(m_session.get(), nullptr, nullptr);
    const RecipeVersion &priced = m_session->myRecipeFamilies().first().versions.first();
    QVERIFY(priced.costComplete);
    QVERIFY(!priced.lastCalculatedAtUtc.isEmpty());
    // 400 of fishmeal at 0.01 each gives 4.0; the tolerance allows for floating-point rounding.
    QVERIFY2(std::abs(priced.dryLinesCost - 4.0) <= 1e-9, qPrintable(QString::number(priced.dryLinesCost)));
}

void TestMainWindowRecipesInventory::labRequestStocksTheIngredients()
{
    m_window = std::make_unique<MainWindow>(m_session.get(), nullptr, nullptr);
    SessionInventory inventory(*m_session);
    m_window->setInventoryLink(&inventory);
    // Emitting the tab's own signal stands in for the user's request. It carries an ingredient id,
    // which has to be turned into a catalog index before the link can stock it.
    emit m_window->recipesTab()->addLabIngredientsToInventoryRequested({QStringLiteral("test_krill")});
    QCOMPARE(m_session->inventoryItems().size(), 2);
    // The id test_krill was resolved to its catalog position, 1, and appended after the fishmeal.
    QCOMPARE(m_session->inventoryItems().last().ingredientIndex, 1);
    QVERIFY(m_window->recipesTab()->workbench()->inventoryRowByIndex(1));
    // The link is a local object while the window lives until cleanup, so the window must let go
    // of it here.
    m_window->setInventoryLink(nullptr);
}

QTEST_MAIN(TestMainWindowRecipesInventory)
#include "TestMainWindowRecipesInventory.moc"
