#include "workbench/batches/BatchesWorkbench.h"

#include "inventory/InventoryFingerprint.h"
#include "production/BatchHistoryView.h"
#include "production/ProductionSheetContent.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/CatalogSessionFixture.h"
#include "support/FakeBatchInventory.h"
#include "workbench/production/ProductionWorkbench.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/families/RecipeSnapshots.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "QvnVersion.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace CatalogSessionFixture;

namespace {
// Stand-ins in the data rows for the fish meal's catalog row and the first row past the catalog.
constexpr int kFish = -100;
constexpr int kPastCatalog = -200;

/** "Spring mix" and the like: a family of versions written as letters (see `TestSupport::lettersFamily`). */
RecipeFamily family(const QString &name, const QString &versions, int firstNumber = 1)
{
    return TestSupport::lettersFamily(name, versions, firstNumber);
}
} // namespace

/** The batches tab's plan, history and commands without a widget. */
class TestBatchesWorkbench : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildingReadsNoStore();
    void planScalesAndChecksTheStock_data();
    void planScalesAndChecksTheStock();
    void versionsOutsideTheListAreEmpty();
    void rowsAreTheSnapshotRows_data();
    void rowsAreTheSnapshotRows();
    void versionLabels_data();
    void versionLabels();
    void activeVersionIndexNeverFails_data();
    void activeVersionIndexNeverFails();
    void aVersionIsFoundByItsNumber();
    void outdatedInventory();
    void inventoryIsJudgedByTheRecipesLink();
    void refusedCommitsChangeNothing_data();
    void refusedCommitsChangeNothing();
    void commitAndDeletionGoThroughTheHistory();
    void committedBatchNamesLinesAsThePlanDid();
    void aWeighingSavedInTheLogReachesTheHistory();
    void theNextCommitKeepsTheWeighingAndTakesTheListsUnshared();
    void theNextLotAndBatchIdFollowEveryChangeOfTheLists();
    void theSheetOfABatchNamesItsMasses_data();
    void theSheetOfABatchNamesItsMasses();
    void aBatchLocksWhatNoLockKeeps_data();
    void aBatchLocksWhatNoLockKeeps();

private:
    /** Fish meal in stock (`grams`) and a version of one fish meal line at `gramsPerKg`. */
    RecipeVersionSnapshot stockAndVersion(double grams, double gramsPerKg);
    BatchCommitRequest validForm() const;
    /** "My Recipes" of the session becomes `families`, the settings showing the showcases or not. */
    void putFamilies(const QList<RecipeFamily> &families, bool showShowcases = false);

    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    FakeBatchInventory m_inventory;
    int m_fishmeal = -1;
};

void TestBatchesWorkbench::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestBatchesWorkbench::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    m_inventory = FakeBatchInventory();
    m_fishmeal = indexOf(*m_session, QStringLiteral("fishmeal"));
    QVERIFY(m_fishmeal >= 0);
}

void TestBatchesWorkbench::cleanup()
{
    m_session.reset();
    m_root.reset();
}

RecipeVersionSnapshot TestBatchesWorkbench::stockAndVersion(double grams, double gramsPerKg)
{
    InventoryItem stock;
    stock.ingredientIndex = m_fishmeal;
    stock.quantity = grams;
    stock.unit = QStringLiteral("g");
    m_session->setInventoryItems({stock});
    m_inventory.quantity = {{m_fishmeal, grams}};
    m_inventory.cost = {{m_fishmeal, 0.002}};
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Spring mix");
    snapshot.versionNumber = 1;
    RecipeLine line;
    line.ingredientIndex = m_fishmeal;
    line.name = QStringLiteral("Fish Meal");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = gramsPerKg;
    snapshot.items = {line};
    return snapshot;
}

BatchCommitRequest TestBatchesWorkbench::validForm() const
{
    BatchCommitRequest form;
    form.recipeName = QStringLiteral("Spring mix");
    form.ingredientIndices = {m_fishmeal};
    form.amounts = {700.0};
    form.batchKg = 1.0;
    form.wetMixKg = 1.4;
    form.yieldFactor = 0.8;
    form.dryingProfile = QStringLiteral("Air dry (standard)");
    return form;
}

void TestBatchesWorkbench::putFamilies(const QList<RecipeFamily> &families, bool showShowcases)
{
    AppSettings settings = m_session->settings();
    settings.showPrebuiltRecipes = showShowcases;
    m_session->setSettings(settings);
    m_session->setRecipeFamilies(families);
}

void TestBatchesWorkbench::buildingReadsNoStore()
{
    QVERIFY(!m_session->productionStoresLoaded());
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeNames({stockAndVersion(5000, 700).name});
    QVERIFY(!m_session->productionStoresLoaded());
    // The first look at the history reads the two stores, and finds them empty in a new folder.
    QVERIFY(workbench.history().isEmpty());
    QVERIFY(m_session->productionStoresLoaded());
}

void TestBatchesWorkbench::planScalesAndChecksTheStock_data()
{
    QTest::addColumn<double>("stockGrams");
    QTest::addColumn<double>("batchKg");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("isShort");
    QTest::addRow("covered") << 5000.0 << 2.0 << "1400.0 g" << "€ 2.80" << false;
    QTest::addRow("exactly the stock") << 1400.0 << 2.0 << "1400.0 g" << "€ 2.80" << false;
    QTest::addRow("short by 400 g") << 1000.0 << 2.0 << "1400.0 g" << "€ 2.80" << true;
    QTest::addRow("half a kilo") << 1000.0 << 0.5 << "350.0 g" << "€ 0.70" << false;
}

void TestBatchesWorkbench::planScalesAndChecksTheStock()
{
    QFETCH(double, stockGrams);
    QFETCH(double, batchKg);
    QFETCH(QString, amount);
    QFETCH(QString, cost);
    QFETCH(bool, isShort);
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    const RecipeVersionSnapshot version = stockAndVersion(stockGrams, 700);

    BatchPlanning::PlanState plan;
    const BatchCommitRequest form = workbench.commitForm(version, batchKg, 0, &plan);
    QCOMPARE(plan.ingredientRows.size(), 1);
    QCOMPARE(plan.ingredientRows.first().amountText, amount);
    QCOMPARE(plan.ingredientRows.first().costText, cost);
    QCOMPARE(plan.ingredientRows.first().isShort, isShort);
    QCOMPARE(plan.shortageSummaryText.isEmpty(), !isShort);
    // What a commit sends is what the plan shows.
    QCOMPARE(form.ingredientIndices, QList<int>{m_fishmeal});
    QCOMPARE(form.amounts, QList<double>{700.0 * batchKg});
    QCOMPARE(form.batchKg, batchKg);
    QCOMPARE(form.wetMixKg, plan.wetMixKg);
    QVERIFY(workbench.checkCommit(form).ok);
}

void TestBatchesWorkbench::versionsOutsideTheListAreEmpty()
{
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    const RecipeVersionSnapshot version = stockAndVersion(5000, 700);
    RecipeFamily spring = family(QStringLiteral("Spring mix"), QStringLiteral("ia"));
    for (RecipeVersion &v : spring.versions)
        v.items = version.items;
    putFamilies({spring});
    // Without a source nothing can be planned, whatever the list holds.
    workbench.setRecipeNames({version.name});
    QCOMPARE(workbench.snapshotAt(0, 0).name, QString());
    QCOMPARE(workbench.versionCount(0), 0);
    QCOMPARE(workbench.recipeProblem(true, version), QStringLiteral("No recipe selected."));

    RecipeWorkbench recipes(m_session.get());
    workbench.setRecipeWorkbench(&recipes);
    QCOMPARE(workbench.snapshotAt(0, 1).versionNumber, 2);
    QCOMPARE(workbench.snapshotAt(0, 1).items.size(), 1);
    QCOMPARE(workbench.snapshotAt(0, 2).name, QString());
    QCOMPARE(workbench.snapshotAt(1, 0).name, QString());
    QCOMPARE(workbench.snapshotAt(-1, 0).name, QString());
    QCOMPARE(workbench.versionIndexOfNumber(0, 2, -1), 1);
    QCOMPARE(workbench.versionIndexOfNumber(0, 7, -1), -1);
    QVERIFY(workbench.recipeProblem(true, version).isEmpty());
    QCOMPARE(workbench.recipeProblem(false, version), QStringLiteral("Invalid recipe selection."));
}

void TestBatchesWorkbench::rowsAreTheSnapshotRows_data()
{
    QTest::addColumn<bool>("showShowcases");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");

    // Each letter is one family of one version (see `family`).
    QTest::addRow("first row") << true << "aia" << 0 << 0;
    QTest::addRow("inactive family has no row, the next moves up") << true << "aia" << 1 << 2;
    QTest::addRow("past the last row") << true << "aia" << 2 << -1;
    QTest::addRow("negative row") << true << "aia" << -1 << -1;
    QTest::addRow("showcase hidden when off") << false << "sa" << 0 << 1;
    QTest::addRow("showcase listed when on") << true << "sa" << 0 << 0;
    QTest::addRow("locked family keeps its row") << false << "lsa" << 1 << 2;
}

void TestBatchesWorkbench::rowsAreTheSnapshotRows()
{
    QFETCH(bool, showShowcases);
    QFETCH(QString, kinds);
    QFETCH(int, row);
    QFETCH(int, expected);

    QList<RecipeFamily> families;
    for (int i = 0; i < kinds.size(); ++i)
        families.append(family(QStringLiteral("F%1").arg(i), kinds.mid(i, 1)));
    putFamilies(families, showShowcases);
    RecipeWorkbench recipes(m_session.get());
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeWorkbench(&recipes);
    const QStringList rows = RecipeSnapshots(*m_session, {}).batchNames();
    workbench.setRecipeNames(rows);

    QCOMPARE(workbench.familyIndexForRow(row), expected);
    // A row of the list the tab shows is the family the plan reads.
    if (expected >= 0)
        QCOMPARE(rows.at(row), families.at(expected).familyName);
    else
        QVERIFY(row < 0 || row >= rows.size());
}

void TestBatchesWorkbench::versionLabels_data()
{
    QTest::addColumn<int>("familyIndex");
    QTest::addColumn<int>("versionIndex");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("locked");

    // The lock is the picture the version list puts beside a locked version, not a sign in the text.
    QTest::addRow("locked keeps both spaces") << 0 << 1 << "v2 —  Production" << true;
    QTest::addRow("draft") << 0 << 0 << "v1 —  ✏ Draft" << false;
    QTest::addRow("family out of range") << 3 << 0 << "" << false;
    QTest::addRow("version out of range") << 0 << 2 << "" << false;
}

void TestBatchesWorkbench::versionLabels()
{
    QFETCH(int, familyIndex);
    QFETCH(int, versionIndex);
    QFETCH(QString, expected);
    QFETCH(bool, locked);

    putFamilies({family(QStringLiteral("Base"), QStringLiteral("il"))});
    RecipeWorkbench recipes(m_session.get());
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeWorkbench(&recipes);
    QCOMPARE(workbench.versionLabel(familyIndex, versionIndex), expected);
    QCOMPARE(workbench.versionLocked(familyIndex, versionIndex), locked);
    QCOMPARE(workbench.versionCount(familyIndex), familyIndex == 0 ? 2 : 0);
}

void TestBatchesWorkbench::activeVersionIndexNeverFails_data()
{
    QTest::addColumn<int>("familyIndex");
    QTest::addColumn<int>("expected");

    // "iia" (active third), "ii" (none active).
    QTest::addRow("active third version") << 0 << 2;
    QTest::addRow("no active version") << 1 << 0;
    QTest::addRow("past the end") << 2 << 0;
    QTest::addRow("negative") << -1 << 0;
}

void TestBatchesWorkbench::activeVersionIndexNeverFails()
{
    QFETCH(int, familyIndex);
    QFETCH(int, expected);

    putFamilies({family(QStringLiteral("A"), QStringLiteral("iia")), family(QStringLiteral("B"), QStringLiteral("ii"))});
    m_session->setLabRecipeFamilies({family(QStringLiteral("Lab"), QStringLiteral("a"))});
    RecipeWorkbench recipes(m_session.get());
    // Whatever the recipes tab shows, the index is of "My Recipes".
    recipes.selection().setWorkspace(RecipeWorkspace::RecipeLab);
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeWorkbench(&recipes);
    QCOMPARE(workbench.activeVersionIndex(familyIndex), expected);
}

void TestBatchesWorkbench::aVersionIsFoundByItsNumber()
{
    // Numbers need not follow the places: a family whose first version is v10.
    putFamilies({family(QStringLiteral("Spring mix"), QStringLiteral("iiia"), 10)});
    RecipeWorkbench recipes(m_session.get());
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeWorkbench(&recipes);
    QCOMPARE(workbench.versionIndexOfNumber(0, 12, -1), 2);
    QCOMPARE(workbench.versionIndexOfNumber(0, 7, 3), 3);
    QCOMPARE(workbench.versionIndexOfNumber(0, -1, 1), 1);
}

void TestBatchesWorkbench::outdatedInventory()
{
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    const RecipeVersionSnapshot line = stockAndVersion(5000, 700);
    QList<InventoryItem> items = m_session->inventoryItems();
    items.first().costPerUnit = 0.002;
    m_session->setInventoryItems(items);
    // A draft priced at the stock's price, and its produced v1 at an older one.
    RecipeFamily spring = family(QStringLiteral("Spring mix"), QStringLiteral("la"));
    spring.versions[0].isActive = false;
    for (RecipeVersion &v : spring.versions) {
        v.items = line.items;
        // The line names its ingredient, as a line of the recipes tab does: the price follows its row.
        v.items.first().ingredientId = QStringLiteral("fishmeal");
        v.inventoryFingerprint = inventoryFingerprint(m_session->inventoryItems());
        v.costLines = {{m_fishmeal, v.isLocked ? 0.001 : 0.002, QStringLiteral("Fish Meal")}};
    }
    putFamilies({spring});
    // Without a source nothing can be judged or accepted.
    QVERIFY(!workbench.inventoryChangesPending(0, 1));
    QVERIFY(!workbench.canAcceptInventoryChanges());
    QVERIFY(!workbench.acceptInventoryChanges(0, 1));

    RecipeWorkbench recipes(m_session.get());
    workbench.setRecipeWorkbench(&recipes);
    QVERIFY(workbench.canAcceptInventoryChanges());
    // The prices the version was costed on decide, not the stock's quantities.
    QVERIFY(!workbench.inventoryChangesPending(0, 1));
    items.first().quantity = 4000;
    m_session->setInventoryItems(items);
    QVERIFY(!workbench.inventoryChangesPending(0, 1));
    items.first().costPerUnit = 0.003;
    m_session->setInventoryItems(items);
    QVERIFY(workbench.inventoryChangesPending(0, 1));
    const QStringList changes = workbench.inventoryChanges(0, 1);
    QCOMPARE(changes.size(), 1);
    QVERIFY2(changes.first().contains(QStringLiteral("Fish Meal")), qPrintable(changes.first()));

    // A produced version is never held back nor restamped: its batch is costed from the stock as it is.
    QVERIFY(!workbench.inventoryChangesPending(0, 0));
    QVERIFY(workbench.inventoryChanges(0, 0).isEmpty());
    QVERIFY(!workbench.acceptInventoryChanges(0, 0));
    QCOMPARE(m_session->myRecipeFamilies().constFirst().versions.at(0).costLines.constFirst().costPerUnit, 0.001);
    QVERIFY(!workbench.acceptInventoryChanges(3, 0));

    // Accepting stamps the version in the session, announced so it is saved.
    QSignalSpy announced(m_session.get(), &AppSession::recipesChanged);
    QVERIFY(workbench.acceptInventoryChanges(0, 1));
    QVERIFY(!workbench.inventoryChangesPending(0, 1));
    QCOMPARE(m_session->myRecipeFamilies().constFirst().versions.at(1).costLines.constFirst().costPerUnit, 0.003);
    QVERIFY(!announced.isEmpty());
}

void TestBatchesWorkbench::inventoryIsJudgedByTheRecipesLink()
{
    const RecipeVersionSnapshot line = stockAndVersion(5000, 700);
    RecipeFamily spring = family(QStringLiteral("Spring mix"), QStringLiteral("a"));
    spring.versions[0].items = line.items;
    spring.versions[0].items.first().ingredientId = QStringLiteral("fishmeal");
    spring.versions[0].costLines = {{m_fishmeal, 0.001, QStringLiteral("Fish Meal")}};
    putFamilies({spring});
    RecipeWorkbench recipes(m_session.get());
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    workbench.setRecipeWorkbench(&recipes);
    QList<InventoryItem> items = m_session->inventoryItems();
    items.first().costPerUnit = 0.004;
    m_session->setInventoryItems(items);
    QVERIFY(workbench.inventoryChangesPending(0, 0));

    // Accepted here, the recipes tab knows the stock the version now stands on.
    QVERIFY(workbench.acceptInventoryChanges(0, 0));
    QCOMPARE(recipes.inventoryLink().fingerprint(), inventoryFingerprint(m_session->inventoryItems()));

    // A recipes link that reads no stock stamps nothing, and neither does this tab.
    recipes.inventoryLink().setFingerprintProvider({});
    QVERIFY(!workbench.canAcceptInventoryChanges());
    QVERIFY(!workbench.acceptInventoryChanges(0, 0));
}

void TestBatchesWorkbench::refusedCommitsChangeNothing_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("batchKg");
    QTest::addColumn<QString>("code");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addRow("no lines") << QList<int>{} << QList<double>{} << 1.0 << "no_lines";
    QTest::addRow("an amount missing") << QList<int>{kFish, kFish} << QList<double>{100.0} << 1.0 << "no_lines";
    QTest::addRow("a negative amount") << QList<int>{kFish} << QList<double>{-100.0} << 1.0 << "invalid_line";
    QTest::addRow("an amount of NaN") << QList<int>{kFish} << QList<double>{nan} << 1.0 << "invalid_line";
    QTest::addRow("a line without a row") << QList<int>{-1} << QList<double>{100.0} << 1.0 << "invalid_line";
    QTest::addRow("a row past the catalog") << QList<int>{kPastCatalog} << QList<double>{100.0} << 1.0
                                            << "invalid_line";
    QTest::addRow("no size") << QList<int>{kFish} << QList<double>{100.0} << 0.0 << "batch_size";
    QTest::addRow("a size of NaN") << QList<int>{kFish} << QList<double>{100.0} << nan << "batch_size";
    QTest::addRow("over the largest batch") << QList<int>{kFish} << QList<double>{100.0} << 1000.5 << "batch_size";
}

void TestBatchesWorkbench::refusedCommitsChangeNothing()
{
    QFETCH(QList<int>, indices);
    QFETCH(QList<double>, amounts);
    QFETCH(double, batchKg);
    QFETCH(QString, code);
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    stockAndVersion(5000, 700);
    BatchCommitRequest form = validForm();
    form.ingredientIndices.clear();
    for (int index : indices)
        form.ingredientIndices << (index == kFish ? m_fishmeal
                                   : index == kPastCatalog ? int(m_session->catalog().size()) : index);
    form.amounts = amounts;
    form.batchKg = batchKg;

    const OperationStatus check = workbench.checkCommit(form);
    QVERIFY(!check.ok);
    QCOMPARE(check.code, code);
    const BatchCommitResult result = workbench.commitBatch(form, {});
    QCOMPARE(result.outcome, BatchCommitOutcome::Refused);
    QCOMPARE(result.refusal, check.message);
    QVERIFY(!result.refusal.isEmpty());
    QCOMPARE(m_inventory.commitCalls, 0);
    QCOMPARE(m_inventory.quantity.value(m_fishmeal), 5000.0);
    QVERIFY(workbench.history().isEmpty());
}

// After the commit the batch reads as its plan did: a catalog ingredient by its name in the interface language.
void TestBatchesWorkbench::committedBatchNamesLinesAsThePlanDid()
{
    const QString data = m_root->filePath(QStringLiteral("data"));
    CatalogFixtures::writeBytes(data + QStringLiteral("/settings.json"),
                                R"({"schemaVersion": 1, "settings": {"showPrebuiltRecipes": false, "language": "de"}})");
    m_session = restartedSession(data);
    QCOMPARE(m_session->displayLanguage().chosenCode(), QStringLiteral("de"));
    m_fishmeal = indexOf(*m_session, QStringLiteral("fishmeal"));
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    RecipeVersionSnapshot version = stockAndVersion(5000, 700);
    version.items.first().ingredientId = QStringLiteral("fishmeal");
    const BatchPlanning::PlanState plan = workbench.plan(version, 1.0, 0);
    QCOMPARE(plan.ingredientRows.size(), 1);
    QCOMPARE(plan.ingredientRows.first().name, QStringLiteral("Fischmehl"));

    QCOMPARE(workbench.commitBatch(validForm(), {}).outcome, BatchCommitOutcome::Committed);
    const std::optional<CommittedBatchView> shown = workbench.committedBatch(0);
    QVERIFY(shown);
    QCOMPARE(shown->ingredientRows.first().name, plan.ingredientRows.first().name);
    QCOMPARE(shown->costRows.first().first, plan.ingredientRows.first().name);
}

void TestBatchesWorkbench::commitAndDeletionGoThroughTheHistory()
{
    // A version no build carries: the records must name the one the workbench was given.
    const QString running = QStringLiteral("3.1.4-test");
    BatchesWorkbench workbench(m_session.get(), &m_inventory, running);
    stockAndVersion(5000, 700);
    QSignalSpy changed(&workbench, &BatchesWorkbench::historyChanged);
    BatchCommitRequest form = validForm();
    form.lotId = workbench.nextLotId();
    const QString csvPath = m_root->filePath(QStringLiteral("history.csv"));
    // Nothing to export yet: refused, and no empty file left behind.
    QCOMPARE(workbench.exportHistoryCsv(csvPath).code, QStringLiteral("no_history"));
    QVERIFY(!QFile::exists(csvPath));

    const BatchCommitResult result = workbench.commitBatch(form, {});
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(',')));
    QCOMPARE(m_inventory.quantity.value(m_fishmeal), 4300.0);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(workbench.history().size(), 1);
    QCOMPARE(workbench.history().first().lotId, form.lotId);
    QCOMPARE(workbench.history().first().appVersion, running);
    QCOMPARE(workbench.historyTable().rowCount(), 1);
    QCOMPARE(workbench.historyTable().batch(0).lotId, form.lotId);
    QVERIFY(workbench.exportHistoryCsv(csvPath).ok);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains(form.lotId.toUtf8()));
    // The next lot of the day counts on from the one just used.
    QVERIFY(workbench.nextLotId() != form.lotId);
    QCOMPARE(workbench.nextLotId().section(QLatin1Char('-'), 0, 0), form.lotId.section(QLatin1Char('-'), 0, 0));

    const std::optional<CommittedBatchView> shown = workbench.committedBatch(0);
    QVERIFY(shown);
    QCOMPARE(shown->ingredientRows.size(), 1);
    QCOMPARE(shown->ingredientRows.first().amountText, QStringLiteral("700.0 g"));
    QCOMPARE(shown->batchKg, 1.0);
    QCOMPARE(shown->dryingIndex, 0);
    // The dry mix the batch recorded: its one 700 g line, not the 1 kg typed as its size.
    QCOMPARE(shown->dryMixText, QStringLiteral("Dry mix\n700.0 g"));
    // Weighed in the production log: the batch is shown at that mass and its yield over the wet mix.
    QList<ProductionRecord> records = m_session->productionRecords();
    QCOMPARE(records.size(), 1);
    // A line the record keeps as a liquid is shown in ml.
    QCOMPARE(records.first().frozen.items.size(), 1);
    records.first().frozen.items.first().type = RecipeLineType::Liquid;
    records.first().frozen.wetMixKg = 1.8;
    records.first().processObservations.setFinishedMassKg(
        makeObservationValue(1.2, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    m_session->setProductionRecords(records);
    const std::optional<CommittedBatchView> weighed = workbench.committedBatch(0);
    QVERIFY(weighed);
    // 1.2 kg of 1.8 kg wet mix: 66.7 %. Under it the plan's estimate of the residual moisture:
    // a mix of one dry line without eggs or water takes no water into the drying.
    QCOMPARE(weighed->finishedBaitText,
             QStringLiteral("Finished bait: 1.20 kg\nYield: 66.7%\nResidual moisture (est.): 0.0%"));
    QCOMPARE(weighed->ingredientRows.first().amountText, QStringLiteral("700.0 ml"));
    // A liquid is no part of the dry mix.
    QCOMPARE(weighed->dryMixText, QStringLiteral("Dry mix\n—"));
    QVERIFY(!workbench.committedBatch(1));
    QVERIFY(!workbench.committedBatch(-1));

    const QString batchId = workbench.history().first().batchId;
    changed.clear();
    const ProductionActionResult deleted = workbench.deleteBatch(batchId);
    QVERIFY2(deleted.ok, qPrintable(deleted.message));
    QVERIFY(workbench.history().isEmpty());
    QVERIFY(!changed.isEmpty());
    QCOMPARE(m_inventory.quantity.value(m_fishmeal), 5000.0);
    // The run stays in the log, marked, and its lot is not issued again.
    QCOMPARE(m_session->productionRecords().size(), 1);
    QVERIFY(m_session->productionRecords().first().deleted);
    QVERIFY(workbench.nextLotId() != form.lotId);
    const ProductionActionResult again = workbench.deleteBatch(batchId);
    QVERIFY(!again.ok);
    QCOMPARE(again.message, QStringLiteral("No BatchCommit transaction found for this batch."));
}

/*
 * A weighing saved in the Production Log replaces the run in a log of the same
 * length: the history shown before it must not keep the estimate it was drawn with.
 */
void TestBatchesWorkbench::aWeighingSavedInTheLogReachesTheHistory()
{
    BatchesWorkbench batches(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    stockAndVersion(5000, 700);
    BatchCommitRequest form = validForm();
    form.lotId = batches.nextLotId();
    const BatchCommitResult committed = batches.commitBatch(form, {});
    QCOMPARE(committed.outcome, BatchCommitOutcome::Committed);
    const int finished = int(BatchHistoryView::headers().indexOf(QStringLiteral("Finished (kg)")));
    QVERIFY(finished >= 0);
    // 1.4 kg of wet mix at a yield of 0.8: 1.12 kg by the commit's estimate.
    QCOMPARE(batches.historyTable().cell(0, finished), QStringLiteral("1.12 (estimated)"));

    ProductionWorkbench log(m_session.get(), &m_inventory);
    ProductionProcessObservations observations = m_session->productionRecords().constFirst().processObservations;
    observations.setFinishedMassKg(makeObservationValue(0.95, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    const ProductionActionResult saved = log.saveObservations(committed.batchId, observations, true);
    QVERIFY2(saved.ok, qPrintable(saved.message));
    QCOMPARE(m_session->productionRecords().size(), 1);
    QCOMPARE(batches.historyTable().cell(0, finished), QStringLiteral("0.95 (weighed)"));
}

void TestBatchesWorkbench::theNextCommitKeepsTheWeighingAndTakesTheListsUnshared()
{
    BatchesWorkbench batches(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    ProductionWorkbench log(m_session.get(), &m_inventory);
    stockAndVersion(5000, 700);
    BatchCommitRequest form = validForm();
    form.lotId = batches.nextLotId();
    const BatchCommitResult first = batches.commitBatch(form, {});
    QCOMPARE(first.outcome, BatchCommitOutcome::Committed);
    ProductionProcessObservations observations = m_session->productionRecords().constFirst().processObservations;
    observations.setFinishedMassKg(makeObservationValue(0.95, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
    QVERIFY(log.saveObservations(first.batchId, observations, true).ok);
    // Both pages have read the lists, as they do when shown: their views share the session's.
    const int finished = int(BatchHistoryView::headers().indexOf(QStringLiteral("Finished (kg)")));
    QCOMPARE(batches.historyTable().cell(0, finished), QStringLiteral("0.95 (weighed)"));
    QCOMPARE(log.table().rowCount(), 1);
    // The stores' read told after the history was shown, as a read on the pool thread at the
    // start is: the masses made ahead from it share the log too.
    emit m_session->productionStoresRead();

    // Heard after the views: what still shares the lists when the commit takes them makes its
    // append copy every record.
    bool historyUnshared = false;
    bool logUnshared = false;
    connect(m_session.get(), &AppSession::productionStoresAboutToChange, this, [&] {
        historyUnshared = m_session->batchHistory().isDetached();
        logUnshared = m_session->productionRecords().isDetached();
    });
    form.lotId = batches.nextLotId();
    const BatchCommitResult second = batches.commitBatch(form, {});
    QCOMPARE(second.outcome, BatchCommitOutcome::Committed);
    QVERIFY(historyUnshared);
    QVERIFY(logUnshared);
    // Newest first: the new batch at its estimate, the weighed one as it was weighed.
    const BatchHistoryView::Table table = batches.historyTable();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.batch(0).batchId, second.batchId);
    QCOMPARE(table.cell(0, finished), QStringLiteral("1.12 (estimated)"));
    QCOMPARE(table.cell(1, finished), QStringLiteral("0.95 (weighed)"));
    QCOMPARE(log.table().rowCount(), 2);
}

void TestBatchesWorkbench::theNextLotAndBatchIdFollowEveryChangeOfTheLists()
{
    // The session keeps the largest lot and batch ids as its lists change; each answer must be
    // the one a pass over the lists as they are now gives.
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    stockAndVersion(5000, 100);
    const QDate today = QDate::currentDate();
    const QString day = today.toString(QStringLiteral("yyMMdd"));
    const auto lot = [&day](int counter) { return QStringLiteral("%1-%2").arg(day).arg(counter, 3, 10, QLatin1Char('0')); };
    const auto agreesWithAPass = [&] {
        return workbench.nextLotId()
               == BatchPlanning::nextLotId(m_session->batchHistory(), m_session->productionRecords(), today);
    };
    BatchCommitRequest form = validForm();
    form.amounts = {100.0};
    // A lot typed by hand ahead of the day's counter: the next one counts on from it.
    form.lotId = lot(41);
    QCOMPARE(workbench.commitBatch(form, {}).outcome, BatchCommitOutcome::Committed);
    QCOMPARE(workbench.nextLotId(), lot(42));
    // A lot left to the commit is the next one, and the one after counts on from it.
    form.lotId.clear();
    const BatchCommitResult second = workbench.commitBatch(form, {});
    QCOMPARE(second.outcome, BatchCommitOutcome::Committed);
    QCOMPARE(second.lotId, lot(42));
    QCOMPARE(workbench.nextLotId(), lot(43));
    QVERIFY(agreesWithAPass());

    // The log replaced: a run edited to another lot counts, and one taken out no longer does.
    QList<ProductionRecord> records = m_session->productionRecords();
    QCOMPARE(records.size(), 2);
    records.last().lotId = lot(77);
    m_session->setProductionRecords(records);
    QCOMPARE(workbench.nextLotId(), lot(78));
    m_session->setProductionRecords({records.first()});
    QCOMPARE(workbench.nextLotId(), lot(43));
    QVERIFY(agreesWithAPass());

    // Runs in the log (as a deleted batch leaves them) under the ids the next commits would take
    // by the clock: a new batch takes none of them.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringList planted;
    records = m_session->productionRecords();
    for (qint64 s = now; s <= now + 5; ++s) {
        ProductionRecord run = records.first();
        run.batchId = QStringLiteral("B%1").arg(s);
        run.lotId = lot(90);
        planted << run.batchId;
        records.append(run);
    }
    m_session->setProductionRecords(records);
    const BatchCommitResult third = workbench.commitBatch(form, {});
    QCOMPARE(third.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(!planted.contains(third.batchId), qPrintable(third.batchId));
    QCOMPARE(third.lotId, lot(91));
    QCOMPARE(workbench.nextLotId(), lot(92));

    // A batch deleted: its run stays in the log, so its lot is still not issued again.
    QVERIFY(workbench.deleteBatch(third.batchId).ok);
    QCOMPARE(workbench.nextLotId(), lot(92));
    QVERIFY(agreesWithAPass());
}

void TestBatchesWorkbench::aBatchLocksWhatNoLockKeeps_data()
{
    QTest::addColumn<int>("producedVersion");
    QTest::addColumn<double>("draftGramsPerKg");
    QTest::addColumn<bool>("locks");
    QTest::addColumn<QString>("lockText");
    // v1 is locked at 700 g/kg; v2 is the draft.
    QTest::addRow("the locked version, beside a changed draft") << 1 << 650.0 << false
                                                                 << "v1 is locked: production-approved.";
    // Locked in the commit's own change: no version is left unlocked, so a copy of v2 is current.
    QTest::addRow("the changed draft") << 2 << 650.0 << true
                                       << "v2 is now locked: production-approved. v3 is now current.";
    QTest::addRow("an unchanged copy") << 2 << 700.0 << false << "v2 stays editable: locked v1 keeps the same recipe.";
}

void TestBatchesWorkbench::aBatchLocksWhatNoLockKeeps()
{
    QFETCH(int, producedVersion);
    QFETCH(double, draftGramsPerKg);
    QFETCH(bool, locks);
    QFETCH(QString, lockText);
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    const RecipeVersionSnapshot line = stockAndVersion(5000, 700);
    RecipeFamily family;
    family.familyId = QStringLiteral("spring");
    RecipeVersion locked;
    locked.name = line.name;
    locked.versionNumber = 1;
    locked.isLocked = true;
    locked.items = line.items;
    RecipeVersion draft = locked;
    draft.versionNumber = 2;
    draft.isLocked = false;
    draft.isActive = true;
    draft.items.first().gramsPerKg = draftGramsPerKg;
    family.versions = {locked, draft};
    m_session->setRecipeFamilies({family});

    BatchCommitRequest form = validForm();
    form.lotId = workbench.nextLotId();
    RecipeVersionSnapshot entry = line;
    entry.familyId = family.familyId;
    entry.versionNumber = producedVersion;
    entry.isLocked = producedVersion == 1;
    form.entry = entry;
    BatchCommitPrompts prompts;
    prompts.confirmUnlocked = [](const QString &, int) { return true; };
    const BatchCommitResult result = workbench.commitBatch(form, prompts);
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    // The version the batch was made from decides, not the family's draft.
    QCOMPARE(result.lockProducedVersion, locks);
    QCOMPARE(workbench.producedVersionLockText(0, producedVersion - 1, locks), lockText);
    QCOMPARE(m_session->myRecipeFamilies().constFirst().versions.at(producedVersion - 1).isLocked,
             locks || producedVersion == 1);
}

void TestBatchesWorkbench::theSheetOfABatchNamesItsMasses_data()
{
    QTest::addColumn<bool>("weighed");
    QTest::addColumn<QString>("finished");
    // The commit kept 1.4 kg of wet mix and, at 0.8, 1.12 kg finished by its estimate.
    QTest::addRow("a batch not weighed: the commit's estimate") << false
                                                              << QStringLiteral("Estimated finished mass</td><td>1,120.0 g");
    QTest::addRow("a batch weighed at 0.95 kg") << true << QStringLiteral("Weighed finished mass</td><td>950.0 g");
}

/*
 * The sheet printed while the tab shows a batch already made names its masses
 * as they were: the plan's estimate read "Estimated finished mass" over the
 * wet mass for a batch weighed at a good deal less.
 */
void TestBatchesWorkbench::theSheetOfABatchNamesItsMasses()
{
    QFETCH(bool, weighed);
    QFETCH(QString, finished);
    BatchesWorkbench workbench(m_session.get(), &m_inventory, QStringLiteral(QVN_VERSION));
    const RecipeVersionSnapshot version = stockAndVersion(5000, 700);
    BatchCommitRequest form = validForm();
    form.lotId = workbench.nextLotId();
    QCOMPARE(workbench.commitBatch(form, {}).outcome, BatchCommitOutcome::Committed);
    if (weighed) {
        QList<ProductionRecord> records = m_session->productionRecords();
        QCOMPARE(records.size(), 1);
        records.first().processObservations.setFinishedMassKg(
            makeObservationValue(0.95, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
        m_session->setProductionRecords(records);
    }

    const QString sheet = ProductionSheetBuilder::buildHtml(workbench.productionSheet(version, 1.0, 0, 0));
    const QString summary = sheet.mid(sheet.indexOf(QStringLiteral("Summary")), 900);
    QVERIFY2(sheet.contains(finished), qPrintable(summary));
    QVERIFY2(sheet.contains(QStringLiteral("Estimated wet mass</td><td>1,400.0 g")), qPrintable(summary));
    QCOMPARE(sheet.contains(QStringLiteral("Estimated finished mass")), !weighed);

    // The plan's own sheet, for a batch not yet made, is the drying estimate.
    const QString planned = ProductionSheetBuilder::buildHtml(workbench.productionSheet(version, 1.0, 0));
    QVERIFY2(!planned.contains(QStringLiteral("Weighed finished mass")), qPrintable(planned));
}

QTEST_MAIN(TestBatchesWorkbench)
#include "TestBatchesWorkbench.moc"
