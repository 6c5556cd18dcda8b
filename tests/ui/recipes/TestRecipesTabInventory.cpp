/*
 * Checks how the recipes of the tab follow the ingredient stock: matching lines to stock rows,
 * telling whether stored prices are out of date, stamping versions anew and asking for Lab
 * ingredients the stock lacks. init() gives each case five stock rows and a clock moved by hand;
 * show() then puts families into a workspace and selects the first. Two fields of a version carry
 * the comparison: inventoryFingerprint tells that the stock moved at all, and costLines, the price
 * snapshot, tells which row did. New rows reach the tab through putStock(), and results are read
 * back from the session, its signals or the widgets.
 */
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "inventory/InventoryFingerprint.h"
#include "platform/Clock.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipeStockActions.h"
#include "ui/recipes/RecipesTab.h"
#include "support/FakeBatchInventory.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/inventory/RecipeVersionInventory.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

namespace {

// Builds one stock row. The index is the catalog index, which is independent of the row's position
// in a list, and the cost is per gram: 0.02 is shown as € 20.00/kg.
InventoryIngredientRow row(int index, const QString &id, const QString &name, const QString &tab = QStringLiteral("dry"),
                           double cost = 0.0)
{
    InventoryIngredientRow r;
    r.ingredientIndex = index;
    r.id = id;
    r.name = name;
    r.form = knownRecipeLineType(tab);
    r.costPerUnit = cost;
    r.quantity = 1000.0;
    return r;
}

// Catalog indices: 0 fishmeal, 5 krill, 7 and 8 one flavour as powder and as liquid, 9 a liquid.
QList<InventoryIngredientRow> fixtureRows()
{
    // Position and index differ after the first row: krill is at position 1 with index 5, so code
    // that mixes up the two picks a wrong row. Cases that write rows[1] change krill, and rows[2]
    // is the Scopex powder.
    return {
        row(0, QStringLiteral("fishmeal"), QStringLiteral("Fishmeal LT94"), QStringLiteral("dry"), 0.004),
        row(5, QStringLiteral("krill"), QStringLiteral("Krill Meal"), QStringLiteral("dry"), 0.02),
        row(7, QStringLiteral("scopex_powder"), QStringLiteral("Scopex"), QStringLiteral("dry"), 0.1),
        row(8, QStringLiteral("scopex_liquid"), QStringLiteral("Scopex"), QStringLiteral("flavour"), 0.2),
        row(9, QStringLiteral("salmon_oil"), QStringLiteral("Salmon Oil"), QStringLiteral("liquid"), 0.05),
    };
}

// Builds a family with one active version. It gets no fingerprint, price snapshot or calculation
// time, so it counts as never priced until a case fills these in.
RecipeFamily familyOf(const QString &name, const QList<RecipeLine> &lines, double eggsPerKg = 0.0)
{
    RecipeFamily family;
    family.familyName = name;
    RecipeVersion version;
    version.name = name;
    version.isActive = true;
    version.items = lines;
    version.eggsPerKg = eggsPerKg;
    family.versions.append(version);
    return family;
}

// Turns a missing row into -1, so that a failed comparison prints two numbers instead of following
// a null pointer.
int indexOf(const InventoryIngredientRow *found)
{
    return found ? found->ingredientIndex : -1;
}

} // namespace

class TestRecipesTabInventory : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resolvesThroughTheTab_data();
    void resolvesThroughTheTab();
    void staleIndexIsRepaired();
    void newRowsClearTheMemoAndTheLookup();

    void outOfDate_data();
    void outOfDate();
    void changedLines_data();
    void changedLines();
    void newLabRecipeStartsFromTheCurrentStock();
    void rebaseStampsCostsAndTime();
    void acceptButtonOnlyForARealChange_data();
    void acceptButtonOnlyForARealChange();
    void costTypedAfterSelectionIsOfferedAtOnce();
    void acceptStampsAndAnnouncesItsWorkspace_data();
    void acceptStampsAndAnnouncesItsWorkspace();
    void acceptOnALockedVersionMakesANewOne_data();
    void acceptOnALockedVersionMakesANewOne();
    void calculationStateOfActiveVersions();
    void newRowsRepairTheActiveVersion_data();
    void newRowsRepairTheActiveVersion();

    void missingLabIdsOncePerIngredient();
    void elevenMissingListTenAndEmitAll();
    void missingLabAnswerDecides_data();
    void missingLabAnswerDecides();
    void unmatchedIngredientsToast_data();
    void unmatchedIngredientsToast();

private:
    /** Puts `list` into `workspace`, shows it with list row 0, and installs the rows. */
    void show(RecipeWorkspace workspace, const QList<RecipeFamily> &list);
    /** The fingerprint of the session's stock as it is now, which the tab stamps versions with. */
    QString fingerprintNow() const { return inventoryFingerprint(m_session->inventoryItems()); }
    /** `written` with "fp-now" standing for the fingerprint of the stock as it is now. */
    QString fingerprintOf(const QString &written) const
    {
        // Data functions run before init(), when there is no stock to take a fingerprint from.
        // They write the placeholder, and it is replaced here while the case runs.
        return written == QLatin1String("fp-now") ? fingerprintNow() : written;
    }
    /** The link stops reading a stock, as the link of a tab on no session reads none. */
    void dropProvider() { m_tab->workbench()->inventoryLink().setFingerprintProvider({}); }
    const RecipeVersion &activeVersion(RecipeWorkspace workspace, int family = 0) const;

    // Starts at 2026-01-01T12:00:00Z, the time the expected stamps are counted from, and moves
    // only when a case advances it.
    ManualClock m_clock;
};

void TestRecipesTabInventory::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    // Settings and clock start afresh before the tab opens, because cases change the currency, the
    // precision, the egg cost and the time.
    m_settings = AppSettings();
    m_settings.showPrebuiltRecipes = false;
    m_clock = ManualClock();
    Clock::setInstance(&m_clock);
    openTab();
    putStock(fixtureRows());
}

void TestRecipesTabInventory::cleanup()
{
    // The tab is closed before the clock is taken away, so it does not live on without the clock
    // the case gave it.
    closeTab();
    Clock::setInstance(nullptr);
}

void TestRecipesTabInventory::show(RecipeWorkspace workspace, const QList<RecipeFamily> &list)
{
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    // One row is kept even for an empty list, so that row 0 can still be selected. The selection
    // then has a row but no version, a state one of the accept cases needs.
    part<QTableWidget>("recipeList")->setRowCount(qMax(1, int(list.size())));
    m_tab->selectRecipeRow(0);
}

// Follows the active flag of the family and not the selection in the tab. The result refers into
// the stored list, so fetch it again after a call that may replace or extend that list.
const RecipeVersion &TestRecipesTabInventory::activeVersion(RecipeWorkspace workspace, int family) const
{
    const QList<RecipeFamily> &list = families(workspace);
    return list.at(family).versions.at(list.at(family).activeFlagIndex());
}

// ---------------------------------------------------------------------------
// Resolution

void TestRecipesTabInventory::resolvesThroughTheTab_data()
{
    QTest::addColumn<RecipeLine>("recipeLine");
    QTest::addColumn<int>("expectedIndex");

    // Index 0 belongs to fishmeal, yet the id decides, and it is compared without regard to letter
    // case: "KRILL" finds krill at index 5.
    QTest::addRow("stale index, right id: the id wins")
        << recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("KRILL"), 0) << 5;
    // Row 0 exists, but its name is not the line's name and there is no id to confirm it, so the
    // index alone is not followed.
    QTest::addRow("index without id, another name: none")
        << recipeLine(QStringLiteral("Anything"), 100.0, QStringLiteral("dry"), QString(), 0) << -1;
    // Two rows are named Scopex, 7 as dry and 8 as flavour. No row of that name is a plain liquid,
    // so a liquid line goes to the flavour.
    QTest::addRow("liquid line prefers the flavour row")
        << recipeLine(QStringLiteral("SCOPEX"), 100.0, QStringLiteral("liquid")) << 8;
    QTest::addRow("dry line takes the dry row") << recipeLine(QStringLiteral("SCOPEX"), 100.0) << 7;
    QTest::addRow("unknown id") << catalogLine(QStringLiteral("tiger_nut"), QStringLiteral("Tiger Nut"), 100.0) << -1;
    // The hyphen and the lower case do not matter: "salmon-oil" finds "Salmon Oil", the only row
    // of that name.
    QTest::addRow("unique name, any spelling")
        << recipeLine(QStringLiteral("salmon-oil"), 100.0, QStringLiteral("liquid")) << 9;
}

void TestRecipesTabInventory::resolvesThroughTheTab()
{
    QFETCH(RecipeLine, recipeLine);
    QFETCH(int, expectedIndex);
    QCOMPARE(indexOf(m_tab->workbench()->inventoryRowForLine(recipeLine)), expectedIndex);
}

void TestRecipesTabInventory::staleIndexIsRepaired()
{
    RecipeVersion version;
    version.items = {
        recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 0),
        recipeLine(QStringLiteral("Salmon Oil"), 100.0, QStringLiteral("liquid"), QStringLiteral("salmon_oil"), 9),
        recipeLine(QStringLiteral("Tiger Nut"), 100.0, QStringLiteral("dry"), QStringLiteral("tiger_nut"), 3),
    };
    // The answer is true because one index changed: the krill line goes from 0 to 5, while the
    // salmon oil line already had its 9.
    QVERIFY(m_tab->workbench()->inventoryLink().syncLineIndexes(version));
    QCOMPARE(version.items.at(0).ingredientIndex, 5);
    QCOMPARE(version.items.at(1).ingredientIndex, 9);
    // A line without a row keeps what it had.
    QCOMPARE(version.items.at(2).ingredientIndex, 3);
    // A second pass finds nothing left to change and says so, which lets a caller tell whether
    // there is anything to save.
    QVERIFY(!m_tab->workbench()->inventoryLink().syncLineIndexes(version));
}

void TestRecipesTabInventory::newRowsClearTheMemoAndTheLookup()
{
    const RecipeLine tigerNut = recipeLine(QStringLiteral("Tiger Nut Flour"), 100.0);
    QVERIFY(!m_tab->workbench()->inventoryRowForLine(tigerNut));
    QVERIFY(!m_tab->workbench()->inventoryLookup().unresolvedMemo.isEmpty());
    // The first miss was put into the memo; asking again with the memo filled must give the same
    // answer.
    QVERIFY(!m_tab->workbench()->inventoryRowForLine(tigerNut));

    // New rows in another order: the old positions would point at the wrong rows.
    QList<InventoryIngredientRow> rows = fixtureRows();
    // Reversing moves krill from position 1 to 3 while its index stays 5, so a lookup kept from
    // the old order would show up below.
    std::reverse(rows.begin(), rows.end());
    // This row has no id, so the line remembered as unresolved can find it by name alone, and only
    // if the memo was emptied.
    rows.append(row(12, QString(), QStringLiteral("Tiger Nut Flour")));
    putStock(rows);

    QCOMPARE(indexOf(m_tab->workbench()->inventoryRowForLine(tigerNut)), 12);
    QCOMPARE(indexOf(m_tab->workbench()->inventoryRowByIndex(5)), 5);
    QCOMPARE(m_tab->workbench()->inventoryRowByIndex(5)->name, QStringLiteral("Krill Meal"));
    QCOMPARE(indexOf(m_tab->workbench()->inventoryRowByName(QStringLiteral("fishmeal lt94"))), 0);
    // A name made of blanks matches no row, not even when a row without an id is in the stock.
    QVERIFY(!m_tab->workbench()->inventoryRowByName(QStringLiteral("   ")));
}

// ---------------------------------------------------------------------------
// Out-of-date inventory data

void TestRecipesTabInventory::outOfDate_data()
{
    QTest::addColumn<bool>("withProvider");
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<QString>("recipeFingerprint");
    QTest::addColumn<double>("snapshotKrillCost");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("details");

    const QList<RecipeLine> stocked
        = {recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5)};
    // Two kinds of missing line: Tiger Nut carries an id the stock does not know, while Hemp Seed
    // has no id and is looked up by its name. The details call both by name.
    const QList<RecipeLine> withMissing
        = {recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
           catalogLine(QStringLiteral("tiger_nut"), QStringLiteral("Tiger Nut"), 100.0),
           recipeLine(QStringLiteral("Hemp Seed"), 100.0)};
    // Marks a recipe without a price snapshot. It has to be negative, because 0 is a price a
    // snapshot can hold.
    const double noSnapshot = -1.0;

    QTest::addRow("no lines: never out of date, even with another fingerprint")
        << true << QList<RecipeLine>() << "fp-old" << noSnapshot << false << "";
    QTest::addRow("same fingerprint, every line stocked") << true << stocked << "fp-now" << noSnapshot << false << "";
    // Nothing could be named: the fingerprint also moves for rows this recipe does not use.
    QTest::addRow("moved fingerprint, no snapshot: nothing to name, nothing asked")
        << true << stocked << "fp-old" << noSnapshot << false << "";
    // The snapshot's 0.01 per gram stands against 0.02 in the stock; times 1000 this reads €
    // 10.00/kg → € 20.00/kg.
    QTest::addRow("snapshot names the price change")
        << true << stocked << "fp-old" << 0.01 << true
        << "Inventory changes detected:\n• Krill Meal: price € 10.00/kg → € 20.00/kg";
    QTest::addRow("changed fingerprint, the line's row unchanged: another row moved")
        << true << stocked << "fp-old" << 0.02 << false << "";
    QTest::addRow("never priced (a showcase): nothing to be out of date against")
        << true << stocked << "" << noSnapshot << false << "";
    QTest::addRow("missing lines, same fingerprint")
        << true << withMissing << "fp-now" << noSnapshot << true << "Missing ingredients: Tiger Nut, Hemp Seed";
    // Without a snapshot there is no old price to compare with, so the missing lines are all that
    // can be named.
    QTest::addRow("missing lines and changed fingerprint")
        << true << withMissing << "fp-old" << noSnapshot << true
        << "Missing ingredients: Tiger Nut, Hemp Seed";
    // When both kinds are found, the missing ingredients come first and the price changes follow
    // on lines of their own.
    QTest::addRow("missing lines and a named price change")
        << true << withMissing << "fp-old" << 0.01 << true
        << "Missing ingredients: Tiger Nut, Hemp Seed\nInventory changes detected:\n• Krill Meal: price € 10.00/kg → € 20.00/kg";
    // With no fingerprint to read from the stock, "fp-old" has nothing to differ from, and the
    // single line is stocked.
    QTest::addRow("without provider only missing lines count")
        << false << stocked << "fp-old" << noSnapshot << false << "";
}

void TestRecipesTabInventory::outOfDate()
{
    QFETCH(bool, withProvider);
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(QString, recipeFingerprint);
    QFETCH(double, snapshotKrillCost);
    QFETCH(bool, expected);
    QFETCH(QString, details);

    if (!withProvider)
        dropProvider();
    Recipe recipe;
    recipe.items = lines;
    recipe.inventoryFingerprint = fingerprintOf(recipeFingerprint);
    if (snapshotKrillCost >= 0.0)
        recipe.costLines = {{5, snapshotKrillCost, QStringLiteral("Krill Meal")}};

    // The text starts out filled, so the rows that expect no details also show that evaluate()
    // clears what the caller passed in.
    QString text = QStringLiteral("left over from before");
    QCOMPARE(m_tab->workbench()->inventoryLink().evaluate(recipe, &text), expected);
    QCOMPARE(text, details);
    // The details are optional, and leaving them out must not change the answer.
    QCOMPARE(m_tab->workbench()->inventoryLink().evaluate(recipe), expected);
}

void TestRecipesTabInventory::newLabRecipeStartsFromTheCurrentStock()
{
    RecipeFamily family = m_tab->workbench()->guidedHost().newLabFamily(QStringLiteral("Trial"), RecipeType::Boilie);
    QCOMPARE(family.versions.size(), 1);
    RecipeVersion &version = family.versions.first();
    QCOMPARE(version.inventoryFingerprint, fingerprintNow());
    // The snapshot covers all stock rows although the recipe has no lines yet. An ingredient added
    // later thus already has a price to be compared with.
    QCOMPARE(version.costLines.size(), fixtureRows().size());

    // Its first stocked line finds nothing out of date until the stock really changes.
    version.items = {recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5)};
    // evaluate() takes a Recipe, so the three fields it compares, lines, fingerprint and snapshot,
    // are copied over from the version.
    Recipe recipe;
    recipe.items = version.items;
    recipe.inventoryFingerprint = version.inventoryFingerprint;
    recipe.costLines = version.costLines;
    QString details;
    QVERIFY2(!m_tab->workbench()->inventoryLink().evaluate(recipe, &details), qPrintable(details));

    // Stock of another ingredient changes the fingerprint, not this recipe's data.
    QList<InventoryIngredientRow> rows = fixtureRows();
    // Position 2 is the Scopex powder, which the recipe does not use. The changed price stays in
    // the list for the next step, too.
    rows[2].costPerUnit = 0.3;
    putStock(rows);
    QVERIFY2(!m_tab->workbench()->inventoryLink().evaluate(recipe, &details), qPrintable(details));

    // A new price of its own line's row does.
    rows[1].costPerUnit = 0.03;
    putStock(rows);
    QVERIFY(m_tab->workbench()->inventoryLink().evaluate(recipe, &details));
    QCOMPARE(details, QStringLiteral("Inventory changes detected:\n• Krill Meal: price € 20.00/kg → € 30.00/kg"));
}

void TestRecipesTabInventory::changedLines_data()
{
    QTest::addColumn<double>("snapshotCost");
    QTest::addColumn<double>("rowCost");
    QTest::addColumn<int>("snapshotIndex");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("lineType");
    QTest::addColumn<QStringList>("expected");

    // Prices are multiplied by 1000 before they are written with the set number of decimals:
    // 0.0125 per gram at precision 4 gives € 12.5000/kg.
    QTest::addRow("0 to non-zero is a price change")
        << 0.0 << 0.0125 << 5 << 4 << "dry" << QStringList{"Krill Meal: price € 0.0000/kg → € 12.5000/kg"};
    QTest::addRow("non-zero to 0 is a price change")
        << 0.0125 << 0.0 << 5 << 4 << "dry" << QStringList{"Krill Meal: price € 12.5000/kg → € 0.0000/kg"};
    QTest::addRow("0 to 0 is none") << 0.0 << 0.0 << 5 << 4 << "dry" << QStringList();
    // The two costs differ by 1e-14. Such a rest of floating-point arithmetic must not be
    // reported, as both prices would read the same.
    QTest::addRow("thirteenth significant digit is none")
        << 0.01234567890123 << 0.01234567890124 << 5 << 4 << "dry" << QStringList();
    QTest::addRow("a visible change")
        << 0.0125 << 0.0126 << 5 << 4 << "dry" << QStringList{"Krill Meal: price € 12.5000/kg → € 12.6000/kg"};
    // Cents of a gram's price: 0.0119 and 0.0115 both read "€ 0.01"; a kilogram's tell them apart.
    QTest::addRow("cents per kilogram")
        << 0.0119 << 0.0115 << 5 << 2 << "dry" << QStringList{"Krill Meal: price € 11.90/kg → € 11.50/kg"};
    // Index 42 belongs to no line, so the krill line is left without a snapshot price and there is
    // nothing to compare.
    QTest::addRow("a snapshot row no line uses is no change")
        << 0.0125 << 0.0125 << 42 << 4 << "dry" << QStringList();
}

void TestRecipesTabInventory::changedLines()
{
    QFETCH(double, snapshotCost);
    QFETCH(double, rowCost);
    QFETCH(int, snapshotIndex);
    QFETCH(int, precision);
    QFETCH(QString, lineType);
    QFETCH(QStringList, expected);

    m_settings.currency = QStringLiteral("EUR");
    m_settings.precision = precision;
    applySettings();
    QList<InventoryIngredientRow> rows = fixtureRows();
    rows[1].costPerUnit = rowCost;
    putStock(rows);

    Recipe recipe;
    recipe.items = {recipeLine(QStringLiteral("Krill Meal"), 100.0, lineType, QStringLiteral("krill"), 5)};
    // The fishmeal entry has no line in this recipe, so each data row also shows that unused
    // snapshot entries are passed over.
    recipe.costLines = {{0, 0.004, QStringLiteral("Fishmeal LT94")},
                        {snapshotIndex, snapshotCost, QStringLiteral("Krill Meal")}};
    // The recipe has no fingerprint here: changedLines() compares the snapshot with the stock rows
    // without needing one.
    QCOMPARE(m_tab->workbench()->inventoryLink().changedLines(recipe), expected);
}

void TestRecipesTabInventory::rebaseStampsCostsAndTime()
{
    m_settings.eggCostPerUnit = 0.25;
    applySettings();
    RecipeVersion version;
    version.eggsPerKg = 4.0;
    version.items
        = {recipeLine(QStringLiteral("Krill Meal"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
           recipeLine(QStringLiteral("Salmon Oil"), 20.0, QStringLiteral("liquid"), QStringLiteral("salmon_oil"), 9),
           recipeLine(QStringLiteral("Scopex"), 5.0, QStringLiteral("flavour"), QStringLiteral("scopex_liquid"), 8)};

    // A link that reads no stock stamps nothing.
    dropProvider();
    m_tab->workbench()->inventoryLink().rebase(version);
    QVERIFY(version.inventoryFingerprint.isEmpty());
    QVERIFY(version.lastCalculatedAtUtc.isEmpty());

    // The tab the window builds over the session reads its stock.
    openTab();
    // The clock stands at 12:00:00, so 90 seconds later the stamp has to read 12:01:30.
    m_clock.advanceMs(90 * 1000);
    m_tab->workbench()->inventoryLink().rebase(version);
    QCOMPARE(version.inventoryFingerprint, fingerprintNow());
    QCOMPARE(m_workbench->inventoryLink().fingerprint(), fingerprintNow());
    QCOMPARE(version.lastCalculatedAtUtc, QStringLiteral("2026-01-01T12:01:30Z"));
    QCOMPARE(version.costLines.size(), fixtureRows().size());
    // The snapshot keeps the order of the stock: position 3 is the liquid Scopex with index 8 and
    // its cost of 0.2.
    QCOMPARE(version.costLines.at(3).ingredientIndex, 8);
    QVN_COMPARE_NEAR(version.costLines.at(3).costPerUnit, 0.2, 1e-12);
    // Dry: 100 × 0.02. Liquid and flavour: 20 × 0.05 + 5 × 0.2. Eggs: 4 × 0.25.
    QVN_COMPARE_NEAR(version.dryLinesCost, 2.0, 1e-9);
    QVN_COMPARE_NEAR(version.otherLinesCost, 2.0, 1e-9);
    QVN_COMPARE_NEAR(version.eggCost, 1.0, 1e-9);
    QVN_COMPARE_NEAR(version.totalCost, 5.0, 1e-9);
    QVERIFY(version.costComplete);

    version.items.append(catalogLine(QStringLiteral("tiger_nut"), QStringLiteral("Tiger Nut"), 100.0));
    // The line without a stock row adds nothing, so the total stays at 5.0. costComplete turns
    // false to mark that sum as partial.
    m_tab->workbench()->inventoryLink().rebase(version);
    QVERIFY(!version.costComplete);
    QVN_COMPARE_NEAR(version.totalCost, 5.0, 1e-9);
}

void TestRecipesTabInventory::acceptButtonOnlyForARealChange_data()
{
    QTest::addColumn<QString>("recipeFingerprint");
    QTest::addColumn<double>("snapshotKrillCost");
    QTest::addColumn<bool>("enabled");

    // The -1.0 again stands for no snapshot, and the empty fingerprint for a version that was not
    // priced before.
    QTest::addRow("never priced (a showcase)") << "" << -1.0 << false;
    QTest::addRow("the line's row changed its price") << "fp-old" << 0.01 << true;
    QTest::addRow("another row moved the fingerprint") << "fp-old" << 0.02 << false;
    QTest::addRow("nothing changed") << "fp-now" << 0.02 << false;
}

// Carries the fingerprint and price pairs of outOfDate() one level up: the button has to be
// enabled exactly where a stock row used by the recipe has a new price.
void TestRecipesTabInventory::acceptButtonOnlyForARealChange()
{
    QFETCH(QString, recipeFingerprint);
    QFETCH(double, snapshotKrillCost);
    QFETCH(bool, enabled);

    RecipeFamily family = familyOf(QStringLiteral("Krill"), {recipeLine(QStringLiteral("Krill Meal"), 100.0,
                                                                        QStringLiteral("dry"), QStringLiteral("krill"), 5)});
    RecipeVersion &version = family.versions[family.activeFlagIndex()];
    version.inventoryFingerprint = fingerprintOf(recipeFingerprint);
    if (snapshotKrillCost >= 0.0)
        version.costLines = {{5, snapshotKrillCost, QStringLiteral("Krill Meal")}};
    show(RecipeWorkspace::MyRecipes, {family});
    m_tab->updateRecipeEditorForMode();
    QCOMPARE(part<QPushButton>("recipeAcceptInventoryButton")->isEnabled(), enabled);
}

void TestRecipesTabInventory::costTypedAfterSelectionIsOfferedAtOnce()
{
    RecipeFamily family = familyOf(QStringLiteral("Krill"), {recipeLine(QStringLiteral("Krill Meal"), 100.0,
                                                                        QStringLiteral("dry"), QStringLiteral("krill"), 5)});
    const int active = family.activeFlagIndex();
    // The version starts up to date: the current fingerprint, and a snapshot price of 0.02 that
    // equals the fixture's krill cost.
    family.versions[active].inventoryFingerprint = fingerprintNow();
    family.versions[active].costLines = {{5, 0.02, QStringLiteral("Krill Meal")}};
    show(RecipeWorkspace::MyRecipes, {family});
    m_tab->updateRecipeEditorForMode();
    // The batch commit asks the batches workbench, which reads the session through the recipe workbench.
    FakeBatchInventory stock;
    BatchesWorkbench batches(m_session.get(), &stock, QString());
    batches.setRecipeWorkbench(m_workbench.get());
    QVERIFY(!part<QPushButton>("recipeAcceptInventoryButton")->isEnabled());
    QVERIFY(!batches.inventoryChangesPending(0, active));

    // A cost typed in My Inventory while the recipe stays selected: the rows arrive, nothing is clicked.
    QList<InventoryIngredientRow> rows = fixtureRows();
    // Krill goes from 0.02 to 0.03. The row is found by its catalog index, so the loop does not
    // depend on the order of the fixture.
    for (InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == 5)
            row.costPerUnit = 0.03;
    }
    putStock(rows);
    // The button and the batch commit's check answer alike, without another click.
    QVERIFY(part<QPushButton>("recipeAcceptInventoryButton")->isEnabled());
    QVERIFY(batches.inventoryChangesPending(0, active));

    // Accepting from the batch commit's refusal, while the batches tab is shown, clears both: the
    // recipes tab shows it when it is shown again.
    QVERIFY(batches.acceptInventoryChanges(0, active));
    QVERIFY(!batches.inventoryChangesPending(0, active));
    m_tab->show();
    // Waits until the window is really on screen, so that the tab has handled being shown before
    // its button is read.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    QVERIFY(!part<QPushButton>("recipeAcceptInventoryButton")->isEnabled());
    // There is no family at index 3. The call refuses such an address with false.
    QVERIFY(!batches.acceptInventoryChanges(3, 0));
}

void TestRecipesTabInventory::acceptStampsAndAnnouncesItsWorkspace_data()
{
    // The workspace is passed as a number and turned back into the enum in the case: 0 is My
    // Recipes and 1 is Recipe Lab.
    QTest::addColumn<int>("workspace");
    QTest::addColumn<bool>("withProvider");
    QTest::addColumn<bool>("withFamily");
    QTest::addColumn<int>("myRecipesSignals");
    QTest::addColumn<int>("labSignals");

    QTest::addRow("My Recipes") << 0 << true << true << 1 << 0;
    // The Lab version is what changed: its own workspace is saved.
    QTest::addRow("Recipe Lab") << 1 << true << true << 0 << 1;
    QTest::addRow("without a stock to read: nothing") << 0 << false << true << 0 << 0;
    QTest::addRow("without a current version: nothing") << 0 << true << false << 0 << 0;
}

void TestRecipesTabInventory::acceptStampsAndAnnouncesItsWorkspace()
{
    QFETCH(int, workspace);
    QFETCH(bool, withProvider);
    QFETCH(bool, withFamily);
    QFETCH(int, myRecipesSignals);
    QFETCH(int, labSignals);

    // The toast is looked for among the children of a main window, so the tab has to sit in one.
    QMainWindow window;
    window.setCentralWidget(m_tab.get());
    // The tab belongs to the fixture: take it back before the window goes.
    const auto giveBack = qScopeGuard([this] { m_tab->setParent(nullptr); });
    const auto ws = RecipeWorkspace(workspace);
    QList<RecipeFamily> families;
    if (withFamily)
        families.append(
            familyOf(QStringLiteral("Krill"),
                     {recipeLine(QStringLiteral("Krill"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5)}));
    show(ws, families);
    if (!withProvider)
        dropProvider();
    // A version without a fingerprint would leave the button disabled. It is switched on by hand,
    // so that finding it still enabled later shows that accepting did nothing.
    part<QPushButton>("recipeAcceptInventoryButton")->setEnabled(true);

    QSignalSpy mine(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);
    part<RecipeStockActions>("recipeStockActions")->acceptInventoryChanges();
    QCOMPARE(mine.count(), myRecipesSignals);
    QCOMPARE(lab.count(), labSignals);
    // Any expected signal means the accept went through. From this follow the other effects, which
    // come together or not at all: a disabled button, one toast and the new fingerprint.
    const bool accepted = myRecipesSignals + labSignals > 0;
    QCOMPARE(part<QPushButton>("recipeAcceptInventoryButton")->isEnabled(), !accepted);
    QCOMPARE(window.findChildren<ToastWidget *>().size(), accepted ? 1 : 0);
    if (withFamily)
        QCOMPARE(activeVersion(ws).inventoryFingerprint, accepted ? fingerprintNow() : QString());
}

void TestRecipesTabInventory::acceptOnALockedVersionMakesANewOne_data()
{
    QTest::addColumn<bool>("answer");

    QTest::addRow("the new version is taken") << true;
    QTest::addRow("the question is declined") << false;
}

void TestRecipesTabInventory::acceptOnALockedVersionMakesANewOne()
{
    QFETCH(bool, answer);

    QMainWindow window;
    window.setCentralWidget(m_tab.get());
    const auto giveBack = qScopeGuard([this] { m_tab->setParent(nullptr); });
    QStringList questions;
    // Takes the place of the question dialog, which would otherwise block the case. It notes the
    // title, so that the number of questions can be checked, and gives the answer of the data row.
    m_tab->prompts.choose = [&](const QString &title, const QString &, const QString &) {
        questions.append(title);
        return answer;
    };
    m_tab->prompts.toast = [](const QString &, int) {};
    // Produced at a krill price the stock no longer has.
    RecipeFamily family = familyOf(QStringLiteral("Krill"), {recipeLine(QStringLiteral("Krill Meal"), 100.0,
                                                                        QStringLiteral("dry"), QStringLiteral("krill"), 5)});
    RecipeVersion &produced = family.versions[family.activeFlagIndex()];
    produced.versionNumber = 1;
    produced.isLocked = true;
    produced.inventoryFingerprint = QStringLiteral("fp-produced");
    produced.costLines = {{5, 0.01, QStringLiteral("Krill Meal")}};
    // The braces copy the family, so changes made through the reference above must be complete
    // before this call.
    show(RecipeWorkspace::MyRecipes, {family});
    m_tab->updateRecipeEditorForMode();
    QVERIFY(part<QPushButton>("recipeAcceptInventoryButton")->isEnabled());

    // The batch commit neither holds a locked version back nor restamps it.
    const RecipeVersionAddress producedAt{RecipeWorkspace::MyRecipes, 0, 0};
    // The button was enabled for this same version, but the batch check answers false: a locked
    // version is a finished record, and only the user's own accept leads on to a new one.
    QVERIFY(!inventoryChangesPendingAt(*m_workbench, m_workbench->inventoryLink(), producedAt));
    QVERIFY(!acceptInventoryChangesAt(*m_workbench, m_workbench->inventoryLink(), producedAt));

    part<RecipeStockActions>("recipeStockActions")->acceptInventoryChanges();
    // The question comes once whatever the answer is; the answer decides whether a second version
    // is added.
    QCOMPARE(questions.size(), 1);
    const QList<RecipeVersion> &versions = families(RecipeWorkspace::MyRecipes).at(0).versions;
    QCOMPARE(versions.size(), answer ? 2 : 1);
    // The locked version has to come out unchanged in both rows, with its old fingerprint and the
    // price of 0.01 it was produced at.
    const RecipeVersion &record = versions.at(0);
    QVERIFY(record.isLocked);
    QCOMPARE(record.inventoryFingerprint, QStringLiteral("fp-produced"));
    QCOMPARE(record.costLines.size(), 1);
    QCOMPARE(record.costLines.at(0).costPerUnit, 0.01);
    // The new version is appended at index 1 and takes over the active flag. It carries the
    // current fingerprint, so nothing is pending for it.
    if (answer) {
        const RecipeVersion &taken = activeVersion(RecipeWorkspace::MyRecipes);
        QVERIFY(!taken.isLocked);
        QCOMPARE(taken.inventoryFingerprint, fingerprintNow());
        QVERIFY(!inventoryChangesPendingAt(*m_workbench, m_workbench->inventoryLink(), {RecipeWorkspace::MyRecipes, 0, 1}));
    }
}

void TestRecipesTabInventory::calculationStateOfActiveVersions()
{
    m_settings.eggCostPerUnit = 0.5;
    applySettings();
    RecipeFamily complete = familyOf(
        QStringLiteral("Complete"),
        {recipeLine(QStringLiteral("Krill"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5)}, 2.0);
    // Copied before anything is changed and then put in front, so the inactive version is at index
    // 0 and the active one at index 1. Code that takes the first version instead of the active one
    // would be found out.
    RecipeVersion older = complete.versions.first();
    older.isActive = false;
    older.items = {recipeLine(QStringLiteral("Fishmeal"), 100.0, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0)};
    complete.versions.prepend(older);
    RecipeFamily unresolved
        = familyOf(QStringLiteral("Unresolved"),
                   {recipeLine(QStringLiteral("Krill"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
                    catalogLine(QStringLiteral("tiger_nut"), QStringLiteral("Tiger Nut"), 100.0)});
    // Values of an earlier calculation. This family has a line without a stock row, and the
    // refresh must not overwrite them with a partial result.
    unresolved.versions[0].lastCalculatedAtUtc = QStringLiteral("2025-06-01T00:00:00Z");
    unresolved.versions[0].totalCost = 7.0;
    RecipeFamily empty = familyOf(QStringLiteral("Empty"), {});
    // The total and the flag do not fit a recipe without lines, so the refresh has something to
    // put right.
    empty.versions[0].totalCost = 3.0;
    empty.versions[0].costComplete = false;
    m_session->installMyRecipeFamilies({complete, unresolved});
    m_session->installRecipeLabFamilies({empty});

    // The spies come after the families are installed, so that installing them is not counted.
    QSignalSpy mine(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy lab(m_session.get(), &AppSession::labRecipesChanged);
    // Without a stock to read the linkage is inactive.
    dropProvider();
    m_workbench->stamps().refresh(true);
    QVERIFY(activeVersion(RecipeWorkspace::MyRecipes).lastCalculatedAtUtc.isEmpty());
    QCOMPARE(mine.count(), 0);

    // The tab the window builds over the session reads its stock.
    openTab();
    m_workbench->stamps().refresh(true);
    QCOMPARE(activeVersion(RecipeWorkspace::MyRecipes).lastCalculatedAtUtc, QStringLiteral("2026-01-01T12:00:00Z"));
    // One second between the two calls makes the second stamp differ from the first.
    m_clock.advanceMs(1000);
    m_workbench->stamps().refresh(true);
    // Every call re-stamps and reports, even when nothing else changed.
    QCOMPARE(mine.count(), 2);
    // The Lab family is brought up to date as well, as the last checks show, but no signal is sent
    // for it.
    QCOMPARE(lab.count(), 0);

    const RecipeVersion &stamped = activeVersion(RecipeWorkspace::MyRecipes);
    QCOMPARE(stamped.lastCalculatedAtUtc, QStringLiteral("2026-01-01T12:00:01Z"));
    // 100 g of krill at 0.02 make 2.0 and two eggs at 0.5 make 1.0, so the total is 3.0.
    QVN_COMPARE_NEAR(stamped.totalCost, 100.0 * 0.02 + 2.0 * 0.5, 1e-9);
    QVERIFY(stamped.costComplete);
    // The refresh writes costs and time but neither snapshot nor fingerprint. Those come with
    // rebase(), so a refresh does not silently accept new stock prices.
    QVERIFY(stamped.costLines.isEmpty());
    QVERIFY(stamped.inventoryFingerprint.isEmpty());
    // The inactive version is left as it was.
    QVERIFY(m_session->myRecipeFamilies().at(0).versions.at(0).lastCalculatedAtUtc.isEmpty());

    const RecipeVersion &notCalculated = activeVersion(RecipeWorkspace::MyRecipes, 1);
    // The version is marked incomplete, while its time and its total of 7.0 stay as they were set.
    QVERIFY(!notCalculated.costComplete);
    QCOMPARE(notCalculated.lastCalculatedAtUtc, QStringLiteral("2025-06-01T00:00:00Z"));
    QVN_COMPARE_NEAR(notCalculated.totalCost, 7.0, 1e-12);

    const RecipeVersion &emptied = activeVersion(RecipeWorkspace::RecipeLab);
    // A recipe without lines costs 0 and counts as complete, yet it gets no calculation time.
    QVERIFY(emptied.costComplete);
    QVN_COMPARE_NEAR(emptied.totalCost, 0.0, 1e-12);
    QVERIFY(emptied.lastCalculatedAtUtc.isEmpty());
}

void TestRecipesTabInventory::newRowsRepairTheActiveVersion_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<int>("selectedVersion");
    QTest::addColumn<bool>("repaired");

    // The selected version -1 means that no version was picked and the active one is shown; 0
    // picks the older version placed in front.
    QTest::addRow("My Recipes, active version") << 0 << -1 << true;
    QTest::addRow("My Recipes, inspecting history") << 0 << 0 << false;
    QTest::addRow("Recipe Lab") << 1 << -1 << false;
}

void TestRecipesTabInventory::newRowsRepairTheActiveVersion()
{
    QFETCH(int, workspace);
    QFETCH(int, selectedVersion);
    QFETCH(bool, repaired);

    RecipeFamily family
        = familyOf(QStringLiteral("Krill"),
                   {recipeLine(QStringLiteral("Krill"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 0)});
    // Both versions carry index 0, which is fishmeal, beside the id krill, whose row has index 5.
    // Each could be repaired, so the case shows when that is done.
    RecipeVersion older = family.versions.first();
    older.isActive = false;
    family.versions.prepend(older);
    const auto ws = RecipeWorkspace(workspace);
    show(ws, {family});
    m_tab->workbench()->selection().selectVersion(selectedVersion);

    QSignalSpy mine(m_session.get(), &AppSession::recipesChanged);
    // The rows are the same as before. Their arrival is enough to start the repair; the stock does
    // not have to differ.
    putStock(fixtureRows());
    QCOMPARE(activeVersion(ws).items.at(0).ingredientIndex, repaired ? 5 : 0);
    // The repair and the signal go together: an index put right is reported as a change of the
    // recipes, and without a repair nothing is sent.
    QCOMPARE(mine.count(), repaired ? 1 : 0);
    // The status label shows the note of the version now selected, whether or not the rows led to
    // a repair.
    QCOMPARE(part<QLabel>("recipeVersionStatusLabel")->text(),
             QStringLiteral("Change summary:\n%1").arg(m_tab->workbench()->selection().version()->versionNote));

    // While start-up fills the stores nothing is repaired.
    if (repaired) {
        // The index is set back to the wrong row first; otherwise the check below could not tell a
        // skipped repair from one with nothing to do.
        editFamilies(ws, [](QList<RecipeFamily> &list) {
            list[0].versions[list[0].activeFlagIndex()].items[0].ingredientIndex = 0;
        });
        m_tab->setStartupHydrationInProgress(true);
        putStock(fixtureRows());
        QCOMPARE(activeVersion(ws).items.at(0).ingredientIndex, 0);
    }
}

// ---------------------------------------------------------------------------
// Missing Lab ingredients

void TestRecipesTabInventory::missingLabIdsOncePerIngredient()
{
    show(RecipeWorkspace::RecipeLab,
         {familyOf(QStringLiteral("Lab"),
                   {recipeLine(QStringLiteral("Krill"), 100.0, QStringLiteral("dry"), QStringLiteral("krill"), 5),
                    catalogLine(QStringLiteral(" tiger_nut "), QStringLiteral("Tiger Nut"), 100.0),
                    recipeLine(QStringLiteral("Tiger-Nut"), 100.0), recipeLine(QStringLiteral("Hemp Seed"), 100.0),
                    recipeLine(QStringLiteral("hemp seed!"), 100.0), recipeLine(QStringLiteral("   "), 100.0)})});
    QVERIFY(m_tab->workbench()->selection().version());
    // Six lines give two entries. Krill is stocked, the id is trimmed, "Tiger-Nut" falls together
    // with the tiger nut line before it, "hemp seed!" with "Hemp Seed", and the blank name is
    // dropped. An entry is the id where there is one and otherwise the name in its first spelling.
    QCOMPARE(m_tab->workbench()->inventoryLink().missingIngredientIds(*m_tab->workbench()->selection().version()),
             (QStringList{"tiger_nut", "Hemp Seed"}));
    // Without a recipe there is nothing to ask for.
    part<QTableWidget>("recipeList")->setCurrentCell(-1, 0);
    // With no current row the selection has no version, so version() has to be tested before it is
    // dereferenced.
    QVERIFY(!m_tab->workbench()->selection().version());
}

namespace {

/** Answers the next message box with `button` and keeps its text; `seen` tells whether one came. */
struct MessageBoxAnswer
{
    // The button to press. A box that does not have it gets its first button pressed instead.
    QMessageBox::StandardButton button = QMessageBox::Yes;
    QString text;
    QString title;
    bool seen = false;

    // Call it before the code that opens the box. It looks once, on the next pass of the event
    // loop, and does not try again, so seen stays false if no modal box is open by then. The
    // object has to live until that moment.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            text = box->text();
            title = box->windowTitle();
            // button() gives null when the box lacks the wanted button. Pressing the first one
            // instead still closes the box, so the case fails at a check and does not hang.
            QAbstractButton *answer = box->button(button);
            (answer ? answer : box->buttons().first())->click();
        });
    }
};

// Builds lines whose ids run from missing_a onwards and are not in the stock. They all share one
// name, so only the ids tell them apart; the letters allow up to 26 lines.
QList<RecipeLine> missingLines(int count)
{
    QList<RecipeLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append(catalogLine(QStringLiteral("missing_%1").arg(QChar(u'a' + i)), QStringLiteral("Missing"), 100.0));
    return lines;
}

} // namespace

void TestRecipesTabInventory::elevenMissingListTenAndEmitAll()
{
    show(RecipeWorkspace::RecipeLab, {familyOf(QStringLiteral("Lab"), missingLines(11))});
    QSignalSpy requested(m_tab.get(), &RecipesTab::addLabIngredientsToInventoryRequested);
    MessageBoxAnswer answer;
    // Armed before the call below, which does not return until its box has been answered. The
    // default answer is Yes.
    answer.arm();
    part<RecipeStockActions>("recipeStockActions")->addMissingLabIngredients();

    QVERIFY(answer.seen);
    QCOMPARE(answer.title, QStringLiteral("Add Missing Ingredients"));
    QString expected = QStringLiteral("The following ingredients are missing from Inventory:\n\n");
    // The box lists ten of the eleven ids, missing_a to missing_j, and sums up the rest as "…and 1
    // more."
    for (int i = 0; i < 10; ++i)
        expected += QStringLiteral("- missing_%1\n").arg(QChar(u'a' + i));
    expected += QStringLiteral("…and 1 more.\n\nAdd them to Inventory with quantity 0?");
    QCOMPARE(answer.text, expected);
    QCOMPARE(requested.count(), 1);
    // The shortened list is for display alone: the request carries all eleven ids, the last being
    // missing_k.
    QCOMPARE(requested.first().first().toStringList().size(), 11);
    QCOMPARE(requested.first().first().toStringList().last(), QStringLiteral("missing_k"));
}

void TestRecipesTabInventory::missingLabAnswerDecides_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<int>("missing");
    // The button travels through the data table as a number and is turned back into a
    // StandardButton in the case.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("textStart");

    QTest::addRow("ten are listed without a summary") << 1 << 10 << int(QMessageBox::Yes) << true << 1
                                                     << "The following ingredients are missing from Inventory:\n\n";
    QTest::addRow("No adds nothing") << 1 << 2 << int(QMessageBox::No) << true << 0
                                     << "The following ingredients are missing from Inventory:\n\n";
    // A box comes up even with nothing missing, but it only informs: closing it with Ok must not
    // send a request.
    QTest::addRow("nothing missing: information only") << 1 << 0 << int(QMessageBox::Ok) << true << 0
                                                       << "All ingredients from this lab recipe are already in your Inventory.";
    // Three ingredients are missing here as well, but the question belongs to the Lab, so in My
    // Recipes neither a box nor a request may come.
    QTest::addRow("My Recipes: nothing at all") << 0 << 3 << int(QMessageBox::Yes) << false << 0 << "";
}

void TestRecipesTabInventory::missingLabAnswerDecides()
{
    QFETCH(int, workspace);
    QFETCH(int, missing);
    QFETCH(int, answer);
    QFETCH(bool, boxShown);
    QFETCH(int, requests);
    QFETCH(QString, textStart);

    show(RecipeWorkspace(workspace), {familyOf(QStringLiteral("Lab"), missingLines(missing))});
    QSignalSpy requested(m_tab.get(), &RecipesTab::addLabIngredientsToInventoryRequested);
    MessageBoxAnswer box;
    box.button = QMessageBox::StandardButton(answer);
    box.arm();
    part<RecipeStockActions>("recipeStockActions")->addMissingLabIngredients();
    // Where no box opens, the timer has not fired yet. The wait lets it run while the answer
    // object still exists, and so makes "not seen" a real result.
    QTest::qWait(10);
    QCOMPARE(box.seen, boxShown);
    QVERIFY2(textStart.isEmpty() ? box.text.isEmpty() : box.text.startsWith(textStart), qPrintable(box.text));
    // Ten missing ids still fit the list, so the closing summary appears from the eleventh on.
    QVERIFY(!box.text.contains(QStringLiteral("more.")));
    QCOMPARE(requested.count(), requests);
}

void TestRecipesTabInventory::unmatchedIngredientsToast_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inMainWindow");
    QTest::addColumn<QString>("text");

    QTest::addRow("one") << 1 << true << "1 recipe ingredient could not be matched to the current ingredient catalog.";
    QTest::addRow("several") << 4 << true << "4 recipe ingredients could not be matched to the current ingredient catalog.";
    QTest::addRow("none") << 0 << true << "";
    // A count below zero is treated like zero and shows nothing.
    QTest::addRow("negative") << -2 << true << "";
    QTest::addRow("not in a main window") << 3 << false << "";
}

void TestRecipesTabInventory::unmatchedIngredientsToast()
{
    QFETCH(int, count);
    QFETCH(bool, inMainWindow);
    QFETCH(QString, text);

    QMainWindow window;
    // The window takes ownership of its central widget, so this one is not deleted here; the loose
    // widget lives on the stack and has no window around it.
    auto *central = new QWidget;
    window.setCentralWidget(central);
    QWidget loose;
    notifyUnmatchedRecipeIngredients(inMainWindow ? static_cast<QWidget *>(central) : &loose, count);
    // Both trees are searched, so a toast wrongly attached to the loose widget would be counted,
    // too.
    const QList<ToastWidget *> toasts = window.findChildren<ToastWidget *>() + loose.findChildren<ToastWidget *>();
    QCOMPARE(toasts.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        const QList<QLabel *> labels = toasts.first()->findChildren<QLabel *>();
        // The text may be in any label inside the toast, so the check does not depend on how the
        // toast is laid out.
        const bool shown = std::any_of(labels.cbegin(), labels.cend(), [&text](QLabel *l) { return l->text() == text; });
        QVERIFY2(shown, qPrintable(text));
    }
}

QTEST_MAIN(TestRecipesTabInventory)
#include "TestRecipesTabInventory.moc"
