/*
 * Drives CompareWorkbench with recipe versions and checks the state it publishes, without a
 * widget. A test builds a Fixture, pushes versions with setRecipes, makes choices through the
 * choose, select and set calls, and then reads state(), exportData() or comparisonCsv(). Choices
 * are made by index into the lists the state shows, so a push has to come before them.
 * comparisonCount() and the displayStateChanged signal tell how much work a step caused, which is
 * how the tests separate a comparison made at once from one put off while the view is hidden. The
 * last test adds a stock of priced ingredients to check the costs.
 */
#include "workbench/compare/CompareWorkbench.h"

#include "compare/IntelligentCompare.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/NearCompare.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::identityRow;
using TestSupport::recipeLine;
using TestSupport::versionSnapshot;

namespace {

// The amounts add up to 1000 g per kg (500 + 300 + 200). Versions built from these lines alone
// differ in nothing, so a test that wants a difference has to change a copy.
QList<RecipeLine> baseLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy flour"), 200)};
}

/** Versions "name:number" (all of the base lines). */
QList<RecipeVersionSnapshot> versionsOf(const QStringList &entries)
{
    QList<RecipeVersionSnapshot> snapshots;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        // An entry without a colon gets version 1: "Alpha" is Alpha v1, "Tiger:10" is Tiger v10.
        // The number goes through toInt(), so a part that is no number would become version 0.
        snapshots << versionSnapshot(parts.at(0), parts.size() > 1 ? parts.at(1).toInt() : 1, baseLines());
    }
    return snapshots;
}

/** "name vN" of a side, "name" when its version list is hidden, "" without a recipe. */
QString shown(const CompareDisplayState &state, const CompareSideState &side)
{
    // A negative recipe index means no recipe on this side and must be caught before at(), which
    // does not accept it.
    if (side.recipeIndex < 0)
        return {};
    const QString name = state.recipeNames.at(side.recipeIndex);
    // The index counts places in the side's own version list, not version numbers: with versions
    // 1, 2 and 10 listed, index 2 reads "v10".
    return side.versionIndex < 0 ? name
                                 : QStringLiteral("%1 v%2").arg(name).arg(side.versions.at(side.versionIndex).number);
}

// Sets both the catalog index and the id, so that the row names the same ingredient either way.
// The two must agree with the catalog the test puts into the session.
InventoryItem priced(int ingredientIndex, const QString &id, double costPerGram)
{
    InventoryItem item;
    item.ingredientIndex = ingredientIndex;
    item.ingredientId = id;
    item.quantity = 5000.0;
    item.costPerUnit = costPerGram;
    return item;
}

// The session stands before the workbench because the workbench is given its address: members are
// built in this order and destroyed in reverse, so the session outlives its user.
struct Fixture
{
    AppSession session;
    CompareWorkbench workbench{&session};

    // Visible by default, so that a push compares at once. A test of the deferral passes false and
    // shows the view itself.
    explicit Fixture(bool visible = true) { workbench.setViewVisible(visible); }
    QString left() const { return shown(workbench.state(), workbench.state().left); }
    QString right() const { return shown(workbench.state(), workbench.state().right); }
};

} // namespace

/** The compare tab's lists, choices, deferral and comparison without a widget. */
class TestCompareWorkbench : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot with the suffix _data fills a table first,
    // and the slot of the same name then runs once for each of its rows.
    void nothingBeforeTheFirstPush();
    void sidesOfAPush_data();
    void sidesOfAPush();
    void choicesOutliveAPush_data();
    void choicesOutliveAPush();
    void aNewRecipeShowsBothNewestVersions();
    void oneSideChosen();
    void twoSidesChosen();
    void hiddenPushesDeferOneRebuild();
    void optionsCompareAgain();
    void goalFollowsRecipeAUntilChosen();
    void profileOfASide();
    void catalogChangeComparesOrDefers();
    void csvOfTheShownComparison();
    void csvRowsAreTheTablesRows();
    void costsFollowTheStockOverTheRecipesIndex();
};

void TestCompareWorkbench::nothingBeforeTheFirstPush()
{
    // The view is visible here, so it is the missing push and not a hidden view that keeps
    // refresh() and the option change from computing or signalling.
    Fixture f;
    QSignalSpy changed(&f.workbench, &CompareWorkbench::displayStateChanged);
    f.workbench.refresh();
    f.workbench.setHideIdentical(false);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.workbench.comparisonCount(), 0);
    QVERIFY(!f.workbench.state().view);
    QVERIFY(!f.workbench.exportData());
}

void TestCompareWorkbench::sidesOfAPush_data()
{
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addRow("the first two names face each other")
        << QStringList{"Beta", "Alpha", "Gamma"} << QStringList{"Alpha", "Beta", "Gamma"} << "Alpha" << "Beta";
    QTest::addRow("names sort case-sensitively")
        << QStringList{"beta", "Alpha"} << QStringList{"Alpha", "beta"} << "Alpha" << "beta";
    // Capital letters come before small ones by character code, so "Alpha" stands ahead of "alpha"
    // and takes the left side.
    QTest::addRow("alpha and Alpha are two recipes")
        << QStringList{"alpha", "Alpha"} << QStringList{"Alpha", "alpha"} << "Alpha" << "alpha";
    QTest::addRow("one recipe against itself") << QStringList{"Solo"} << QStringList{"Solo"} << "Solo" << "Solo";
    // As numbers the versions run 1, 2, 10, which puts v2 on the left and v10 on the right. Sorted
    // as text they would run 1, 10, 2 and the newest would be v2; the push order 10, 1, 2 must not
    // count either.
    QTest::addRow("its versions: second newest against newest, by number")
        << QStringList{"Tiger:10", "Tiger:1", "Tiger:2"} << QStringList{"Tiger"} << "Tiger v2" << "Tiger v10";
    // Were the repeated 2 kept as a second entry, the second newest version would be v2 again and
    // the recipe would face itself instead of v1.
    QTest::addRow("a version number listed twice is one entry")
        << QStringList{"Tiger:1", "Tiger:2", "Tiger:2"} << QStringList{"Tiger"} << "Tiger v1" << "Tiger v2";
    // Two different recipes each show their newest version; the step back to the second newest is
    // for a recipe that faces itself.
    QTest::addRow("families whose versions come mixed are listed once each")
        << QStringList{"Tiger:1", "Carp:1", "Tiger:2", "Carp:3", "Tiger:3"} << QStringList{"Carp", "Tiger"}
        << "Carp v3" << "Tiger v3";
    QTest::addRow("no recipes") << QStringList{} << QStringList{} << "" << "";
}

void TestCompareWorkbench::sidesOfAPush()
{
    QFETCH(QStringList, versions);
    QFETCH(QStringList, names);
    QFETCH(QString, left);
    QFETCH(QString, right);
    Fixture f;
    f.workbench.setRecipes(versionsOf(versions));
    QCOMPARE(f.workbench.state().recipeNames, names);
    QCOMPARE(f.left(), left);
    QCOMPARE(f.right(), right);
}

void TestCompareWorkbench::choicesOutliveAPush_data()
{
    // The columns hold the two pushes and the sides expected after the second one.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Alpha, Beta, Gamma with Gamma on the left and Beta on the right before the second push.
    QTest::addRow("both still there") << QStringList{"Alpha", "Beta", "Gamma"}
                                      << QStringList{"Gamma", "Beta", "Delta"} << "Gamma" << "Beta";
    // Only the side that lost its recipe falls back, here to Alpha; Beta on the right is kept.
    QTest::addRow("the left recipe went away") << QStringList{"Alpha", "Beta", "Gamma"}
                                               << QStringList{"Alpha", "Beta"} << "Alpha" << "Beta";
    QTest::addRow("every recipe went away and came back")
        << QStringList{"Alpha", "Beta", "Gamma"} << QStringList{} << "Gamma" << "Beta";
}

void TestCompareWorkbench::choicesOutliveAPush()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, left);
    QFETCH(QString, right);
    Fixture f;
    f.workbench.setRecipes(versionsOf(before));
    // Index 2 counts in the sorted names Alpha, Beta, Gamma. The right side keeps the Beta it got
    // from the push.
    f.workbench.chooseRecipe(CompareSide::Left, 2);
    QCOMPARE(f.left(), QStringLiteral("Gamma"));
    // Choices have to be followed by name. In the first data row the sorted names become Beta,
    // Delta, Gamma, so Beta moves from index 1 to 0, and an index carried over would show Delta.
    f.workbench.setRecipes(versionsOf(after));
    if (after.isEmpty()) {
        QCOMPARE(f.left(), QString());
        QVERIFY(!f.workbench.state().view);
        // Both sides are empty: the pane asks for two recipes, not for the second.
        QVERIFY(!f.workbench.state().exactlyOneSide);
        QVERIFY(!f.workbench.state().emptyInsightDeltaHtml.isEmpty());
        // The same recipes return after a push that emptied both sides. Gamma on the left proves
        // that the choice was remembered through the empty list, since a fresh start would put
        // Alpha there.
        f.workbench.setRecipes(versionsOf(before));
    }
    QCOMPARE(f.left(), left);
    QCOMPARE(f.right(), right);
    QVERIFY(f.workbench.state().view);
}

void TestCompareWorkbench::aNewRecipeShowsBothNewestVersions()
{
    Fixture f;
    f.workbench.setRecipes(versionsOf({"Tiger:1", "Tiger:2", "Tiger:3", "Other:1", "Other:2"}));
    // The versions are asked for by number. Without this request the sides would show v2 and v3,
    // so v1 and v2 prove that it was applied.
    f.workbench.selectRecipes(QStringLiteral("Tiger"), 1, QStringLiteral("Tiger"), 2);
    QCOMPARE(f.left(), QStringLiteral("Tiger v1"));
    QCOMPARE(f.right(), QStringLiteral("Tiger v2"));
    // Changing one side's recipe also moves the other side to its newest version: Tiger goes from
    // v1 to v3 although only the right side was touched. The index is looked up because the names
    // are sorted, with Other before Tiger.
    f.workbench.chooseRecipe(CompareSide::Right, int(f.workbench.state().recipeNames.indexOf(QStringLiteral("Other"))));
    QCOMPARE(f.left(), QStringLiteral("Tiger v3"));
    QCOMPARE(f.right(), QStringLiteral("Other v2"));
    // Index 0 is the oldest version, as the list runs upwards by number. Unlike a change of
    // recipe, a change of version leaves the other side alone.
    f.workbench.chooseVersion(CompareSide::Right, 0);
    QCOMPARE(f.right(), QStringLiteral("Other v1"));
    QCOMPARE(f.workbench.selectedSnapshot(CompareSide::Right)->versionNumber, 1);
    // A request names its versions exactly; a blank side keeps its own.
    f.workbench.selectRecipes(QStringLiteral("Tiger"), 2, QString(), 0);
    QCOMPARE(f.left(), QStringLiteral("Tiger v2"));
    QCOMPARE(f.right(), QStringLiteral("Other v1"));
}

void TestCompareWorkbench::oneSideChosen()
{
    Fixture f;
    f.workbench.setRecipes(versionsOf({"Alpha", "Beta"}));
    // Taken after the push, so that any comparison made for a single side would show as a higher
    // count further down.
    const int before = f.workbench.comparisonCount();
    // Index -1 clears the side. With one recipe left there is nothing to compare: the view, the
    // export data, the CSV and the report all have to be absent, and not left over from the
    // comparison before.
    f.workbench.chooseRecipe(CompareSide::Right, -1);
    const CompareDisplayState &state = f.workbench.state();
    QCOMPARE(f.left(), QStringLiteral("Alpha"));
    QCOMPARE(f.right(), QString());
    QVERIFY(!state.view);
    QVERIFY(state.exactlyOneSide);
    QCOMPARE(state.emptyInsightDeltaHtml, QStringLiteral("Select the second recipe to compare insight deltas."));
    QCOMPARE(f.workbench.comparisonCount(), before);
    QVERIFY(!f.workbench.selectedSnapshot(CompareSide::Right));
    QVERIFY(!f.workbench.exportData());
    QVERIFY(f.workbench.comparisonCsv().isEmpty());
    QVERIFY(!f.workbench.hasIntelligentReport());
}

void TestCompareWorkbench::twoSidesChosen()
{
    Fixture f;
    // A copy, so the Alpha version below still gets the unchanged lines.
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 470; // Semolina −30, the largest change
    changed[2].gramsPerKg = 220; // Soy flour +20
    QSignalSpy changedState(&f.workbench, &CompareWorkbench::displayStateChanged);
    f.workbench.setRecipes({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()),
                            versionSnapshot(QStringLiteral("Beta"), 4, changed)});
    // One push gives one signal, even though names, sides and the comparison change together.
    QCOMPARE(changedState.count(), 1);
    const CompareDisplayState &state = f.workbench.state();
    QVERIFY(state.view);
    QVERIFY(!state.exactlyOneSide);
    // The header names the versions although each recipe has just one and shown() would print the
    // name alone.
    QCOMPARE(state.view->header, QStringLiteral("Recipe Comparison — Alpha v1 vs Beta v4"));
    // Hidden identical rows: Fish meal is not listed.
    QStringList rows;
    for (const RecipeCompareTableRow &row : state.view->tableRows)
        rows << row.name;
    // The order of the table rows is not under test here, so the names are sorted before they are
    // compared.
    rows.sort();
    QCOMPARE(rows, (QStringList{QStringLiteral("Semolina"), QStringLiteral("Soy flour")}));
    // largestChangeRow is a place in tableRows, not in the recipe's lines. The size of a change
    // counts without its sign: 30 g less outweighs 20 g more.
    QCOMPARE(state.view->tableRows.at(state.view->largestChangeRow).name, QStringLiteral("Semolina"));
    QVERIFY(state.ingredientNames);
    QCOMPARE(f.workbench.comparisonCount(), 1);
    const std::optional<RecipeCompareExportData> data = f.workbench.exportData();
    QVERIFY(data);
    QVERIFY(data->hideIdentical);
    QVERIFY(data->insightDeltaComputed);
}

void TestCompareWorkbench::hiddenPushesDeferOneRebuild()
{
    Fixture f(false);
    const QList<RecipeVersionSnapshot> recipes = versionsOf({"Alpha", "Beta", "Gamma"});
    f.workbench.setRecipes(recipes);
    // The blank left name leaves that side to the default, Alpha. The request arrives while the
    // view is hidden and has to survive the second push of the same recipes.
    f.workbench.selectRecipes(QString(), 0, QStringLiteral("Gamma"), 1);
    f.workbench.setRecipes(recipes);
    // While hidden, the workbench just notes that it is out of date; even the recipe names stay
    // empty until it is shown.
    QVERIFY(f.workbench.dirty());
    QCOMPARE(f.workbench.comparisonCount(), 0);
    QVERIFY(f.workbench.state().recipeNames.isEmpty());
    QSignalSpy changed(&f.workbench, &CompareWorkbench::displayStateChanged);
    // Two pushes and one request are settled by a single rebuild here, hence one comparison and
    // one signal.
    f.workbench.setViewVisible(true);
    QVERIFY(!f.workbench.dirty());
    QCOMPARE(f.workbench.comparisonCount(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.left(), QStringLiteral("Alpha"));
    QCOMPARE(f.right(), QStringLiteral("Gamma"));
    // Shown again without a push: nothing is computed twice.
    f.workbench.setViewVisible(false);
    f.workbench.setViewVisible(true);
    QCOMPARE(f.workbench.comparisonCount(), 1);
}

void TestCompareWorkbench::optionsCompareAgain()
{
    Fixture f;
    f.workbench.setRecipes(versionsOf({"Alpha", "Beta"}));
    // Both versions hold the same three lines, so hiding identical rows leaves none. Showing them
    // brings back all three, and with no difference among them the largest change has no row,
    // which is -1.
    QVERIFY(f.workbench.state().view->tableRows.isEmpty());
    f.workbench.setHideIdentical(false);
    QCOMPARE(f.workbench.state().view->tableRows.size(), 3);
    QCOMPARE(f.workbench.state().view->largestChangeRow, -1);
    f.workbench.setShowPercent(false);
    // Three comparisons: the push, the change of setHideIdentical and the change of
    // setShowPercent.
    QCOMPARE(f.workbench.comparisonCount(), 3);
    QVERIFY(!f.workbench.exportData()->showPercent);
    QVERIFY(!f.workbench.exportData()->hideIdentical);
}

void TestCompareWorkbench::goalFollowsRecipeAUntilChosen()
{
    Fixture f;
    RecipeVersionSnapshot a = versionSnapshot(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = versionSnapshot(QStringLiteral("Beta"), 1, baseLines());
    a.goalProfileId = QStringLiteral("attraction");
    b.goalProfileId = QStringLiteral("digestibility");
    f.workbench.setRecipes({a, b});
    QCOMPARE(f.workbench.state().goalId, QStringLiteral("attraction"));
    QVERIFY(!f.workbench.state().view->goalResultHtml.isEmpty());
    // Recipe A with B's goal on the other side: A's goal is followed.
    f.workbench.chooseRecipe(CompareSide::Left, 1);
    QCOMPARE(f.workbench.state().goalId, QStringLiteral("digestibility"));
    // From here on the goal is the user's. Neither the new push nor Beta on the left, whose own
    // goal is digestibility, may replace it.
    f.workbench.chooseGoal(QStringLiteral("attraction"));
    f.workbench.setRecipes({a, b});
    f.workbench.chooseRecipe(CompareSide::Left, 1);
    QCOMPARE(f.workbench.state().goalId, QStringLiteral("attraction"));
}

void TestCompareWorkbench::profileOfASide()
{
    Fixture f;
    RecipeVersionSnapshot a = versionSnapshot(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = versionSnapshot(QStringLiteral("Beta"), 1, baseLines());
    a.referenceProfileSelection.profileId = QStringLiteral("p1");
    b.referenceProfileSelection.profileId = QStringLiteral("p2");
    f.workbench.setRecipes({a, b});
    // Returns a copy read from the current view, so each call sees the latest comparison and
    // nothing refers to a view that has been replaced. It needs a view, so both sides must be
    // chosen when it is called.
    const auto source = [&f] { return f.workbench.state().view->comparison.profileSource; };
    // The sides name p1 and p2, and without a choice neither wins. Taking the profile of a side or
    // choosing one directly settles it.
    QCOMPARE(source().mode, IntelligentCompareProfileSourceMode::MismatchUnresolved);
    f.workbench.useProfileOfSide(CompareSide::Right);
    QCOMPARE(source().mode, IntelligentCompareProfileSourceMode::ExplicitCompare);
    QCOMPARE(source().selectedProfileId.value_or(QString()), QStringLiteral("p2"));
    f.workbench.chooseProfile(QStringLiteral("p1"));
    QCOMPARE(source().selectedProfileId.value_or(QString()), QStringLiteral("p1"));
    // A side without a version names no profile: the choice stands.
    const int before = f.workbench.comparisonCount();
    f.workbench.chooseRecipe(CompareSide::Left, -1);
    f.workbench.useProfileOfSide(CompareSide::Left);
    QCOMPARE(f.workbench.comparisonCount(), before);
}

void TestCompareWorkbench::catalogChangeComparesOrDefers()
{
    Fixture f;
    // Before the first push a new catalog computes nothing.
    f.session.setCatalog({});
    QVERIFY(!f.workbench.dirty());
    QCOMPARE(f.workbench.comparisonCount(), 0);
    f.workbench.setRecipes(versionsOf({"Alpha", "Beta"}));
    // The session's change makes the workbench compare again by itself: one comparison for the
    // push and one for this catalog give the 2 below.
    f.session.setCatalog({});
    QCOMPARE(f.workbench.comparisonCount(), 2);
    QVERIFY(!f.workbench.dirty());
    // Hidden, the same change adds no comparison and just marks the workbench as out of date.
    f.workbench.setViewVisible(false);
    f.session.setCatalog({});
    QCOMPARE(f.workbench.comparisonCount(), 2);
    QVERIFY(f.workbench.dirty());
}

void TestCompareWorkbench::csvOfTheShownComparison()
{
    Fixture f;
    f.workbench.setRecipes(
        {versionSnapshot(QStringLiteral("A"), 1, {recipeLine(QStringLiteral("fishmeal"), 300)}),
         versionSnapshot(QStringLiteral("B"), 1,
                         {recipeLine(QStringLiteral("fishmeal"), 350), recipeLine(QStringLiteral("krill"), 50)})});
    const QString csv = f.workbench.comparisonCsv();
    // Fishmeal goes from 300 to 350, a delta of 50 and 50 / 300 = 16.7 %. Krill is not in A, so
    // its A cell is blank, its delta is the full 50 and its percentage is written as 0.0.
    QVERIFY2(csv.startsWith(QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\nfishmeal,300.0,350.0,50.0,16.7\n"
                                           "krill,,50.0,50.0,0.0\n")),
             qPrintable(csv));
    // The metric section of the computed insight delta follows.
    QVERIFY(csv.contains(QStringLiteral("\nMetric,Recipe A,Recipe B,B-A Delta,Result,Reason,Unit\n")));
}

// A version the recipes tab synced carries the line's catalog index, another only its id: the
// table shows them as one row, and the export must not split them again.
void TestCompareWorkbench::csvRowsAreTheTablesRows()
{
    Fixture f;
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    semolina.name = QStringLiteral("Semolina");
    Ingredient whey;
    whey.id = QStringLiteral("whey_protein");
    whey.name = QStringLiteral("Whey Protein");
    // Whey stands at index 1 of this catalog, which is the index that A's line carries below; B's
    // line gives the id without an index.
    f.session.setCatalog({semolina, whey});
    f.workbench.setRecipes(
        {versionSnapshot(QStringLiteral("A"), 1,
                         {recipeLine(QStringLiteral("Whey Protein"), 80, QStringLiteral("dry"),
                                     QStringLiteral("whey_protein"), 1)}),
         versionSnapshot(QStringLiteral("B"), 1,
                         {recipeLine(QStringLiteral("Whey Protein"), 130, QStringLiteral("dry"),
                                     QStringLiteral("whey_protein"))})});
    QCOMPARE(f.workbench.state().view->tableRows.size(), 1);
    QCOMPARE(f.workbench.state().ingredientNames->value(QStringLiteral("whey_protein")), QStringLiteral("Whey Protein"));
    const QString csv = f.workbench.comparisonCsv();
    // One joined row: 130 - 80 = 50 and 50 / 80 = 62.5 %. Split rows would show 80 and 130 on
    // separate lines, each with a blank cell.
    QVERIFY2(csv.startsWith(QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\n"
                                           "Whey Protein,80.0,130.0,50.0,62.5\n")),
             qPrintable(csv));
    QCOMPARE(csv.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Whey Protein,"))).size(), 1);
}

void TestCompareWorkbench::costsFollowTheStockOverTheRecipesIndex()
{
    // Declared first and so destroyed last, after the session that was given its path.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Fixture f;
    f.session.setDataDirectory(dir.path());
    f.session.runLoadStep(AppSession::LoadStage::Finish);
    // As the window wires it: the versions are costed over the recipes' index of the stock.
    RecipeWorkbench recipes(&f.session);
    // The return type is spelled out as a reference because a plain lambda would return a copy;
    // the workbench has to work on the very lookup that the recipes side keeps.
    f.workbench.useInventoryLookup([&recipes]() -> InventoryRowLookup & { return recipes.inventoryLookup(); });
    f.session.setCatalog({identityRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), QStringLiteral("dry")),
                          identityRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"))});
    f.session.setInventoryItems(
        {priced(0, QStringLiteral("semolina"), 0.002), priced(1, QStringLiteral("fishmeal"), 0.004)});
    // Each line carries an id and the catalog index that goes with it, so its price can be found
    // through the stock row for that ingredient.
    const auto version = [](const QString &name, double semolina, double fishmeal) {
        return versionSnapshot(
            name, 1,
            {recipeLine(QStringLiteral("Semolina"), semolina, QStringLiteral("dry"), QStringLiteral("semolina"), 0),
             recipeLine(QStringLiteral("Fishmeal"), fishmeal, QStringLiteral("dry"), QStringLiteral("fishmeal"), 1)});
    };
    const QList<RecipeVersionSnapshot> versions = {version(QStringLiteral("A"), 600, 400),
                                                   version(QStringLiteral("B"), 500, 500)};
    f.workbench.setRecipes(versions);
    QVERIFY(f.workbench.state().view);
    // A reference into the current view, so it is read before the next push builds another.
    const RecipeComparison &before = f.workbench.state().view->comparison;
    QVERIFY(before.costA.complete && before.costB.complete);
    // A costs 1.2 + 1.6 = 2.8 and B costs 1.0 + 2.0 = 3.0.
    QVN_COMPARE_NEAR(before.costA.totalCost, 600 * 0.002 + 400 * 0.004, 1e-9);
    QVN_COMPARE_NEAR(before.costB.totalCost, 500 * 0.002 + 500 * 0.004, 1e-9);
    // Only the fish meal is stocked now, at another price, in the first row: an index of the
    // rows before would price the semolina as the fish meal and look for the fish meal past the end.
    f.session.setInventoryItems({priced(1, QStringLiteral("fishmeal"), 0.005)});
    // The same versions are pushed again, so the totals below can differ from those above only
    // through the stock.
    f.workbench.setRecipes(versions);
    QVERIFY(f.workbench.state().view);
    const RecipeComparison &after = f.workbench.state().view->comparison;
    // Semolina has no stock row now, so neither cost is complete and the totals hold the fish meal
    // alone: 2.0 for A and 2.5 for B.
    QVERIFY(!after.costA.complete && !after.costB.complete);
    QVN_COMPARE_NEAR(after.costA.totalCost, 400 * 0.005, 1e-9);
    QVN_COMPARE_NEAR(after.costB.totalCost, 500 * 0.005, 1e-9);
}

// Makes a main() with a QCoreApplication, enough for a test without widgets. The moc include after
// it is needed because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCompareWorkbench)
#include "TestCompareWorkbench.moc"
