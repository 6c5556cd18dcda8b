/*
 * Checks that the stock needed by the showcase recipes is raised to 1000 and never lowered, first
 * on the bare function and then through whole session starts. The early tests hand
 * ensureMinimumShowcaseStock small catalogs and stock lists built by the helpers below. The later
 * ones load an AppSession over a temporary data folder. Sessions in one test share their state
 * through the files in that folder, so the earlier one has to flush before the next one loads.
 */
#include "core/inventory/InventoryIngredientRow.h"
#include "session/AppSession.h"
#include "session/ShowcaseStock.h"
#include "storage/InventoryFile.h"
#include "storage/PersistenceManager.h"
#include "storage/SettingsFile.h"
#include "storage/ShowcaseRecipes.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Ingredient ingredient(const QString &id)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.unit = QStringLiteral("g");
    return i;
}

// Each id becomes one line of 100 g per kg, empty ids included, so the tests vary nothing but the
// ids.
Recipe recipeUsing(const QStringList &ids)
{
    Recipe recipe;
    for (const QString &id : ids) {
        RecipeLine line;
        line.ingredientId = id;
        line.gramsPerKg = 100.0;
        recipe.items.append(line);
    }
    return recipe;
}

// Returns the first match; -1.0 means that no item has this index, which keeps a missing item
// apart from one with a stock of zero.
double quantityOf(const QList<InventoryItem> &items, int index)
{
    for (const InventoryItem &item : items) {
        if (item.ingredientIndex == index)
            return item.quantity;
    }
    return -1.0;
}

} // namespace

/*
 * The showcase recipes come with enough stock to be made on a first start;
 * stock the user has used since must not come back on later starts.
 */
class TestShowcaseStock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void raisesButNeverLowers_data();
    void raisesButNeverLowers();
    void linesWithoutACatalogIdAreSkipped();
    void seedingOnlyAtAFirstStart_data();
    void seedingOnlyAtAFirstStart();
    void usedUpStockIsNotSeededAgain();
    void rowsHoldTheStockBeforeTheLastStep_data();
    void rowsHoldTheStockBeforeTheLastStep();
};

void TestShowcaseStock::initTestCase()
{
    // Test mode points QStandardPaths at separate test directories, so it has to be on before the
    // first session asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTestShowcaseStock"));
}

// A negative "before" means that the item is absent. "changed" is the expected return value: 1 for
// an item created or raised, 0 for one left alone.
void TestShowcaseStock::raisesButNeverLowers_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<int>("changed");
    QTest::newRow("missing item is created") << -1.0 << 1000.0 << 1;
    QTest::newRow("250 is raised") << 250.0 << 1000.0 << 1;
    QTest::newRow("1000 stays") << 1000.0 << 1000.0 << 0;
    QTest::newRow("1500 is never lowered") << 1500.0 << 1500.0 << 0;
}

void TestShowcaseStock::raisesButNeverLowers()
{
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(int, changed);
    // krill_meal stands at index 1, behind another entry, so a result that took index 0 would
    // fail.
    const QList<Ingredient> catalog{ingredient("other"), ingredient("krill_meal")};
    QList<InventoryItem> items;
    // The item carries an index but no ingredientId, so it can be matched only through its place
    // in the catalog.
    if (before >= 0.0) {
        InventoryItem item;
        item.ingredientIndex = 1;
        item.quantity = before;
        items.append(item);
    }
    // The id is matched ignoring case and surrounding blanks.
    QCOMPARE(ensureMinimumShowcaseStock({recipeUsing({" Krill_Meal "})}, catalog, items), changed);
    QCOMPARE(quantityOf(items, 1), after);
    // Holds in each row: a raise changes the existing entry and adds no second one for the same
    // ingredient.
    QCOMPARE(items.size(), 1);
    if (before < 0.0)
        QCOMPARE(items.first().ingredientId, QStringLiteral("krill_meal"));
    // Only the item nobody entered is example stock; a raised item stays the user's.
    QCOMPARE(items.first().isExample, before < 0.0);
}

void TestShowcaseStock::linesWithoutACatalogIdAreSkipped()
{
    QList<InventoryItem> items;
    QCOMPARE(ensureMinimumShowcaseStock({recipeUsing({"", "not_in_catalog"})}, {ingredient("a")}, items), 0);
    QVERIFY(items.isEmpty());
}

void TestShowcaseStock::seedingOnlyAtAFirstStart_data()
{
    QTest::addColumn<bool>("showcasesShown");
    QTest::addColumn<bool>("seeded");
    QTest::newRow("shown") << true << true;
    QTest::newRow("hidden") << false << false;
}

void TestShowcaseStock::seedingOnlyAtAFirstStart()
{
    QFETCH(bool, showcasesShown);
    QFETCH(bool, seeded);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AppSettings settings;
    settings.showPrebuiltRecipes = showcasesShown;
    // This has to be in the folder before loadAll, because the shown and hidden rows differ in
    // nothing but this file.
    QVERIFY(saveSettingsJson(dir.filePath("settings.json"), settings).ok);
    AppSession session;
    session.setDataDirectory(dir.path());
    session.loadAll();
    session.flushPending();

    QStringList showcaseIds;
    for (const Recipe &recipe : ShowcaseRecipes()) {
        for (const RecipeLine &line : recipe.items)
            showcaseIds.append(line.ingredientId.toLower());
    }
    // Counts stocked items that some showcase recipe uses; items of other ingredients are left
    // out.
    int stocked = 0;
    for (const InventoryItem &item : session.inventoryItems()) {
        if (showcaseIds.contains(item.ingredientId.toLower()) && item.quantity >= 1000.0)
            ++stocked;
    }
    if (!seeded) {
        QCOMPARE(stocked, 0);
        return;
    }
    QVERIFY2(stocked >= 20, qPrintable(QString::number(stocked)));
    // Written at once, so a crash before the first edit does not seed again.
    QFile written(dir.filePath("inventory_autosave.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The parser needs the ids in catalog order. Equal sizes show that no item in memory is absent
    // from the file.
    QCOMPARE(parseInventoryAutosaveCsv(written.readAll(), [&] {
                 QStringList ids;
                 for (const Ingredient &i : session.catalog())
                     ids.append(i.id);
                 return ids;
             }()).items.size(),
             session.inventoryItems().size());
}

// The first session lowers one item to 250 and saves it; the second must load 250, not 1000.
void TestShowcaseStock::usedUpStockIsNotSeededAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int index = -1;
    {
        AppSession first;
        first.setDataDirectory(dir.path());
        first.loadAll();
        QList<InventoryItem> items = first.inventoryItems();
        QVERIFY(!items.isEmpty());
        items.first().quantity = 250.0;
        // The catalog index finds the item again in the second session, whatever its position in
        // that list.
        index = items.first().ingredientIndex;
        first.setInventoryItems(items);
        first.flushPending();
    }
    AppSession second;
    second.setDataDirectory(dir.path());
    second.loadAll();
    QCOMPARE(quantityOf(second.inventoryItems(), index), 250.0);
}

void TestShowcaseStock::rowsHoldTheStockBeforeTheLastStep_data()
{
    QTest::addColumn<bool>("startedBefore");
    QTest::newRow("first start") << false;
    QTest::newRow("second start") << true;
}

void TestShowcaseStock::rowsHoldTheStockBeforeTheLastStep()
{
    QFETCH(bool, startedBefore);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (startedBefore) {
        AppSession earlier;
        earlier.setDataDirectory(dir.path());
        earlier.loadAll();
        earlier.flushPending();
    }

    // The window is built, and takes the session's rows, before the last step runs.
    AppSession session;
    session.setDataDirectory(dir.path());
    for (const AppSession::LoadStep &step : AppSession::loadSteps()) {
        // Leaving out Finish stops the load at the point where the window would take the rows.
        if (step.stage != AppSession::LoadStage::Finish)
            session.runLoadStep(step.stage);
    }

    QHash<int, double> rowQuantity;
    for (const InventoryIngredientRow &row : session.inventoryRows())
        rowQuantity.insert(row.ingredientIndex, row.quantity);
    int stocked = 0;
    for (const InventoryItem &item : session.inventoryItems()) {
        ++stocked;
        // Checked before the comparison because value() returns 0.0 for an unknown index, which
        // would let an item with zero stock pass without a row.
        QVERIFY2(rowQuantity.contains(item.ingredientIndex), qPrintable(item.ingredientId));
        QCOMPARE(rowQuantity.value(item.ingredientIndex), item.quantity);
    }
    // Without this the loop above would also pass on an empty inventory.
    QVERIFY2(stocked >= 20, qPrintable(QString::number(stocked)));
}

QTEST_GUILESS_MAIN(TestShowcaseStock)
#include "TestShowcaseStock.moc"
