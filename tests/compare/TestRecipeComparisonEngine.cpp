/*
 * Exercises the comparison of two recipe versions: line alignment, deltas, 1 kg totals, severity,
 * drift, advice, metric rows and the texts the user reads. Most tests build two snapshots with
 * snapshotOf, turn them into rows with buildCompareIngredientRows, and pass the rows or the totals
 * on to the next stage, so a wrong row key shows up in several tests at once. Data-driven cases
 * come in pairs, where the slot ending in _data fills a table and its partner fetches one record
 * per run. The snapshots are local to each test; the shared state is the temporary settings
 * directory, which is prepared before the first case runs.
 */
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "compare/RecipeCompareExplanation.h"
#include "compare/RecipeCompareView.h"
#include "analysis/metrics/RecipeFigures.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "support/Builders.h"
#include "support/ForceEnglishNames.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTemporaryDir>
#include <QtTest>

using TestSupport::recipeLine;

namespace {

// Fills the fields that most comparisons need and leaves the rest at the defaults of the snapshot
// type. Each snapshot starts as version 1 of a boilie without eggs or extra water, so a test that
// depends on another version number, label, bait type or egg volume has to set it afterwards.
RecipeVersionSnapshot snapshotOf(const QString &name, const QList<RecipeLine> &lines, double eggsPerKg = 0.0,
                                 double extraWater = 0.0)
{
    // Name, version number and version label are separate fields: the fingerprint test changes the
    // number, while the delta header test changes the label alone.
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = 1;
    snapshot.versionLabel = QStringLiteral("1");
    snapshot.items = lines;
    snapshot.eggsPerKg = eggsPerKg;
    snapshot.extraWaterMlPerKg = extraWater;
    snapshot.baitType = BaitType::Boilie;
    return snapshot;
}

/** 1000 g of dry lines over three ingredients. */
QList<RecipeLine> thousandGramsDry()
{
    // 400 + 350 + 250 makes 1000, so 10 ml of liquid equals exactly one point of hydration and the
    // drift cases can be worked out by hand. The severity and totals tests address these lines by
    // position, with Semolina at 0 and Fish meal at 1; reordering them would change what those
    // tests alter.
    return {recipeLine(QStringLiteral("Semolina"), 400.0, QStringLiteral("dry"), QString(), 1),
            recipeLine(QStringLiteral("Fish meal"), 350.0, QStringLiteral("dry"), QString(), 2),
            recipeLine(QStringLiteral("Soy flour"), 250.0, QStringLiteral("dry"), QString(), 3)};
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase ahead of
// them all. A slot whose name ends in _data is not a test of its own but supplies the records for
// the slot without that ending, so both names have to change together. Column names and types
// given to addColumn must match the QFETCH calls, which is checked at run time and not by the
// compiler.
class TestRecipeComparisonEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableTextsCarryUnitAndDirection_data();
    void tableTextsCarryUnitAndDirection();
    void totalsRowsCountDryAndLiquidApart();
    void rowKey_data();
    void rowKey();
    void alignment_data();
    // A member hides a free function of the same name. That is why the slot totalsAtOneKg forces
    // calls to the engine function to be written as ::totalsAtOneKg throughout the class.
    void alignment();
    void duplicateLinesAddUp();
    void linesAlignByTheirCatalogId_data();
    void linesAlignByTheirCatalogId();
    void rowsNamedInTheComparisonLanguage_data();
    void rowsNamedInTheComparisonLanguage();
    void amountsAndPercent_data();
    void amountsAndPercent();
    void blankNameIsSkippedAndLogged();
    void rowsSortedByName();
    void totalsAtOneKg();
    void summaryIgnoresAddedAndRemoved();
    void severity_data();
    void severity();
    void drift_data();
    void drift();
    void adviceDifference_data();
    void adviceDifference();
    void identicalVersionsShowNoShift();
    void metricRowsFollowRecipeAKind_data();
    void metricRowsFollowRecipeAKind();
    void fingerprint();
    void analysisConfiguration_data();
    void analysisConfiguration();
    void snapshotRecipeBaitType_data();
    void snapshotRecipeBaitType();

private:
    // Lives as long as the test object and removes its directory on destruction, so the path stays
    // valid for the whole run and nothing is left on disk.
    QTemporaryDir m_home;
};

void TestRecipeComparisonEngine::initTestCase()
{
    // A failure here makes Qt Test skip the remaining cases, so none of them runs without a usable
    // directory. The check has to come before the path is handed on, since an invalid
    // QTemporaryDir has no directory behind it.
    QVERIFY(m_home.isValid());
    TestSupport::useSettingsHome(m_home.path());
}

// The records set out the precedence of the key: a catalog index first, then a non-blank id, then
// the name. The prefixes idx:, id: and name: keep the three kinds apart, so an id can't collide
// with a name of the same spelling.
void TestRecipeComparisonEngine::rowKey_data()
{
    QTest::addColumn<RecipeLine>("line");
    QTest::addColumn<QString>("key");
    QTest::addRow("index wins") << recipeLine(QStringLiteral("Fish Meal"), 1, QStringLiteral("dry"),
                                              QStringLiteral("fm"), 12)
                                << QStringLiteral("idx:12");
    // Zero is a real index. If it were taken as "no index", this line would fall through to name:x
    // and stop matching its partner.
    QTest::addRow("index zero") << recipeLine(QStringLiteral("X"), 1, QStringLiteral("dry"), QString(), 0)
                                << QStringLiteral("idx:0");
    QTest::addRow("id trimmed lower") << recipeLine(QStringLiteral("X"), 1, QStringLiteral("dry"),
                                                    QStringLiteral("  Krill_Meal "))
                                      << QStringLiteral("id:krill_meal");
    QTest::addRow("name with blank") << recipeLine(QStringLiteral("Fish Meal"), 1) << QStringLiteral("name:fish_meal");
    // Gives the same key as the record before it: blanks and dashes both become an underscore and
    // capitals are lowered, so "Fish Meal" and "fish-meal" meet.
    QTest::addRow("name with dash") << recipeLine(QStringLiteral("fish-meal"), 1) << QStringLiteral("name:fish_meal");
    // The brackets go without leaving an underscore at the end of the key, and the blank before
    // the opening one does not produce a double underscore.
    QTest::addRow("name with brackets") << recipeLine(QStringLiteral("Krill Meal (Antarctic)"), 1)
                                        << QStringLiteral("name:krill_meal_antarctic");
    // An id made of blanks counts as no id. The name is trimmed too, otherwise the key would begin
    // and end with an underscore.
    QTest::addRow("blank id falls to name") << recipeLine(QStringLiteral(" Tiger Nut "), 1, QStringLiteral("dry"),
                                                          QStringLiteral("   "))
                                            << QStringLiteral("name:tiger_nut");
}

void TestRecipeComparisonEngine::rowKey()
{
    QFETCH(RecipeLine, line);
    QFETCH(QString, key);
    QCOMPARE(compareRowKey(line), key);
}

// Each record places one line on either side and states how many rows result: 1 when the two keys
// meet, 2 when each line stands alone.
void TestRecipeComparisonEngine::alignment_data()
{
    QTest::addColumn<RecipeLine>("lineA");
    QTest::addColumn<RecipeLine>("lineB");
    QTest::addColumn<int>("rowCount");
    QTest::addRow("names differing in case and dash")
        << recipeLine(QStringLiteral("Fish Meal"), 100) << recipeLine(QStringLiteral("fish-meal"), 120) << 1;
    // Both lines have the key idx:5, so differing names do not matter once the index agrees.
    QTest::addRow("same index, other names")
        << recipeLine(QStringLiteral("Fishmeal"), 100, QStringLiteral("dry"), QString(), 5)
        << recipeLine(QStringLiteral("Fish meal LT94"), 100, QStringLiteral("dry"), QString(), 5) << 1;
    // Name and id agree, yet the keys are idx:12 and id:fish_meal, so two rows come out. Row
    // building compares keys as they are; bringing such lines together is left to
    // snapshotWithCatalogIndexes, which has to run first.
    QTest::addRow("index on one side, id on the other")
        << recipeLine(QStringLiteral("Fish meal"), 100, QStringLiteral("dry"), QStringLiteral("fish_meal"), 12)
        << recipeLine(QStringLiteral("Fish meal"), 100, QStringLiteral("dry"), QStringLiteral("fish_meal")) << 2;
    QTest::addRow("ids differing in case")
        << recipeLine(QStringLiteral("A"), 100, QStringLiteral("dry"), QStringLiteral("Krill"))
        << recipeLine(QStringLiteral("B"), 90, QStringLiteral("dry"), QStringLiteral("krill")) << 1;
}

void TestRecipeComparisonEngine::alignment()
{
    QFETCH(RecipeLine, lineA);
    QFETCH(RecipeLine, lineB);
    QFETCH(int, rowCount);
    const QList<CompareIngredientRow> rows =
        buildCompareIngredientRows(snapshotOf(QStringLiteral("A"), {lineA}), snapshotOf(QStringLiteral("B"), {lineB}));
    QCOMPARE(rows.size(), rowCount);
    if (rowCount == 1) {
        QVERIFY(rows.first().presentInA && rows.first().presentInB);
        // B's name, A's id.
        QCOMPARE(rows.first().name, lineB.name);
        // The id falls back to B's when A has none. With "Krill" in A and "krill" in B the row
        // keeps "Krill", in A's own spelling, although the key was lowered for matching.
        QCOMPARE(rows.first().ingredientId, lineA.ingredientId.isEmpty() ? lineB.ingredientId : lineA.ingredientId);
    } else {
        // For booleans, != is an exclusive or: each of the two rows belongs to exactly one side,
        // never to both and never to neither.
        for (const CompareIngredientRow &row : rows)
            QVERIFY(row.presentInA != row.presentInB);
    }
}

// Covers the step that comes before alignment, where a line's index is brought in line with the
// place its id holds in the catalog. The catalog is built in the test itself, with semolina at 0
// and whey_protein at 1.
void TestRecipeComparisonEngine::linesAlignByTheirCatalogId_data()
{
    QTest::addColumn<RecipeLine>("lineA");
    QTest::addColumn<RecipeLine>("lineB");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<int>("rowCount");
    const RecipeLine synced = recipeLine(QStringLiteral("Whey Protein"), 80, QStringLiteral("dry"),
                                         QStringLiteral("whey_protein"), 1);
    // Has no index, and its id carries blanks and capitals, so a match also proves that the
    // catalog lookup tolerates both.
    const RecipeLine unsynced = recipeLine(QStringLiteral("Whey Protein"), 130, QStringLiteral("dry"),
                                           QStringLiteral(" Whey_Protein "));
    QTest::addRow("index on one side, id on the other") << synced << unsynced << true << 1;
    // Index 0 points at semolina while the id says whey_protein. The id wins and the index becomes
    // 1; without that the keys would be idx:0 and idx:1 and the same ingredient would show as one
    // removed and one added.
    QTest::addRow("stale index") << recipeLine(QStringLiteral("Whey Protein"), 80, QStringLiteral("dry"),
                                               QStringLiteral("whey_protein"), 0)
                                 << unsynced << true << 1;
    // With a null catalog the lines pass through unmended, so idx:1 stands against id:whey_protein
    // and two rows remain.
    QTest::addRow("no catalog") << synced << unsynced << false << 2;
    // An id the catalog does not know leaves the index as it was. A keeps idx:1 and B keeps
    // id:house_mix, hence two rows; clearing A's index would have joined them.
    QTest::addRow("id outside the catalog")
        << recipeLine(QStringLiteral("House mix"), 80, QStringLiteral("dry"), QStringLiteral("house_mix"), 1)
        << recipeLine(QStringLiteral("House mix"), 90, QStringLiteral("dry"), QStringLiteral("house_mix")) << true << 2;
    // There is no id to look up here, and the two lines still end in a single row.
    QTest::addRow("name only keeps its index")
        << recipeLine(QStringLiteral("Semolina"), 80, QStringLiteral("dry"), QString(), 0)
        << recipeLine(QStringLiteral("Semolina"), 90, QStringLiteral("dry"), QString(), 0) << true << 1;
}

void TestRecipeComparisonEngine::linesAlignByTheirCatalogId()
{
    QFETCH(RecipeLine, lineA);
    QFETCH(RecipeLine, lineB);
    QFETCH(bool, withCatalog);
    QFETCH(int, rowCount);
    Ingredient semolina;
    semolina.id = QStringLiteral("semolina");
    Ingredient whey;
    whey.id = QStringLiteral("whey_protein");
    // The order matters, because an ingredient's position in this list is the index that the
    // records refer to.
    const IngredientCatalog catalog{semolina, whey};
    const IngredientCatalog *shown = withCatalog ? &catalog : nullptr;
    // Both sides must go through the same catalog before the rows are built. Mending one side
    // alone would leave an index on one line and an outdated one, or none, on the other.
    const RecipeVersionSnapshot a = snapshotWithCatalogIndexes(snapshotOf(QStringLiteral("A"), {lineA}), shown);
    const RecipeVersionSnapshot b = snapshotWithCatalogIndexes(snapshotOf(QStringLiteral("B"), {lineB}), shown);
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(a, b);
    QCOMPARE(rows.size(), rowCount);
    if (rowCount == 1)
        QVERIFY(rows.first().presentInA && rows.first().presentInB);
    // Only the index is mended: what the lines say stays.
    QCOMPARE(a.items.first().ingredientId, lineA.ingredientId);
    QCOMPARE(b.items.first().gramsPerKg, lineB.gramsPerKg);
}

// A translated name replaces a line's name when that name is the ingredient's known English one. A
// name the user made up is kept even though the id is in the catalog, and forced English overrides
// the chosen language.
void TestRecipeComparisonEngine::rowsNamedInTheComparisonLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addRow("German") << "de" << false << "whey_protein" << "Whey Protein" << "Molkenprotein";
    QTest::addRow("Polish") << "pl" << false << "whey_protein" << "Whey Protein"
                            << QStringLiteral("Bia\u0142ko serwatkowe");
    QTest::addRow("English") << "en" << false << "whey_protein" << "Whey Protein" << "Whey Protein";
    QTest::addRow("force-English") << "de" << true << "whey_protein" << "Whey Protein" << "Whey Protein";
    // The id still says whey_protein, so the id alone must not be enough to trigger the
    // translation; the name has to be recognised as well.
    QTest::addRow("renamed by the user") << "de" << false << "whey_protein" << "My whey blend" << "My whey blend";
    // The built-in recipes spell two lines as bait makers say them, not as the catalog does.
    QTest::addRow("built-in recipe's spelling") << "de" << false << "invert_sugar" << "Invert Sugar"
                                                << "Invertzuckersirup";
    QTest::addRow("built-in recipe's short name") << "pl" << false << "milk_protein_concentrate"
                                                  << "Milk Protein Concentrate"
                                                  << QStringLiteral("Koncentrat bia\u0142ek mleka (MPC85)");
}

void TestRecipeComparisonEngine::rowsNamedInTheComparisonLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, forceEnglish);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The interface stays English with names as they are: the comparison's own language decides.
    QList<CompareIngredientRow> rows = buildCompareIngredientRows(
        snapshotOf(QStringLiteral("A"), {recipeLine(name, 60, QStringLiteral("dry"), id)}),
        snapshotOf(QStringLiteral("B"), {recipeLine(name, 80, QStringLiteral("dry"), id)}));
    // Runs after the rows are built and fills displayName, leaving name untouched. The table, the
    // explanation and the summary are checked afterwards because each of them has to pick up the
    // display name.
    nameCompareRows(rows, DisplayLanguage{language, forceEnglish});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().name, name);
    QCOMPARE(rows.first().displayName, shown);
    const QList<RecipeCompareTableRow> table = RecipeCompareViewBuilder::tableRows(rows, false, nullptr);
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.first().name, shown);
    const QString line = RecipeCompareExplanation::ingredientChangeLine(rows.first(), RecipeLineType::Dry,
                                                                        IngredientChangeRole::Other, false, false, true);
    QVERIFY2(line.startsWith(shown), qPrintable(line));
    // Relies on the amounts chosen above: 60 to 80 is a rise of 20, which makes this row the
    // biggest increase. With equal amounts there would be no increase to name.
    QCOMPARE(summarizeCompareRows(rows).biggestIncreaseName, shown);
}

// Two lines with the same key on one side are summed instead of the later one replacing the
// earlier: 100 + 40 in A meets 140 in B, so the row counts as unchanged.
void TestRecipeComparisonEngine::duplicateLinesAddUp()
{
    const RecipeVersionSnapshot a = snapshotOf(
        QStringLiteral("A"), {recipeLine(QStringLiteral("Casein"), 100, QStringLiteral("dry"), QString(), 5),
                              recipeLine(QStringLiteral("Casein"), 40, QStringLiteral("dry"), QString(), 5)});
    const RecipeVersionSnapshot b =
        snapshotOf(QStringLiteral("B"), {recipeLine(QStringLiteral("Casein"), 140, QStringLiteral("dry"), QString(), 5)});
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(a, b);
    QCOMPARE(rows.size(), 1);
    QVN_COMPARE_NEAR(rows.first().amountA, 140.0, 1e-12);
    QVERIFY(rows.first().unchanged);
    // The row agrees with the 1 kg totals.
    QVN_COMPARE_NEAR(::totalsAtOneKg(a, b, AppSettings()).dryGramsA, rows.first().amountA, 1e-12);
}

// The change is B minus A, and the percentage is taken relative to A: 200 to 250 gives 50 and 50 /
// 200 = 25 percent.
void TestRecipeComparisonEngine::amountsAndPercent_data()
{
    QTest::addColumn<double>("amountA");
    QTest::addColumn<double>("amountB");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("deltaPercent");
    QTest::addColumn<bool>("unchanged");
    QTest::addRow("rise") << 200.0 << 250.0 << 50.0 << 25.0 << false;
    QTest::addRow("fall") << 200.0 << 150.0 << -50.0 << -25.0 << false;
    // With nothing in A there is no base for a percentage, so 0 is reported instead of a division
    // by zero. The row is still a change, as the delta of 10 shows.
    QTest::addRow("zero in A") << 0.0 << 10.0 << 10.0 << 0.0 << false;
    // The amounts differ by roughly 1e-13, the kind of residue that floating-point sums leave
    // behind. The unchanged flag has to tolerate it, or rounding alone would mark a row as
    // altered.
    QTest::addRow("equal within fuzz") << 150.0 << 150.0000000000001 << 150.0000000000001 - 150.0
                                       << (150.0000000000001 - 150.0) / 150.0 * 100.0 << true;
    QTest::addRow("equal") << 80.0 << 80.0 << 0.0 << 0.0 << true;
}

void TestRecipeComparisonEngine::amountsAndPercent()
{
    QFETCH(double, amountA);
    QFETCH(double, amountB);
    QFETCH(double, delta);
    QFETCH(double, deltaPercent);
    QFETCH(bool, unchanged);
    const QList<CompareIngredientRow> rows =
        buildCompareIngredientRows(snapshotOf(QStringLiteral("A"), {recipeLine(QStringLiteral("Maize"), amountA)}),
                                   snapshotOf(QStringLiteral("B"), {recipeLine(QStringLiteral("Maize"), amountB)}));
    QCOMPARE(rows.size(), 1);
    QVN_COMPARE_NEAR(rows.first().delta, delta, 1e-12);
    QVN_COMPARE_NEAR(rows.first().deltaPercent, deltaPercent, 1e-9);
    QCOMPARE(rows.first().unchanged, unchanged);
}

// A line with a blank name, no id and no index has nothing to form a key from, so it yields no row
// but does leave a log entry with the reason. The empty line list for B shows that a side without
// ingredients is accepted.
void TestRecipeComparisonEngine::blankNameIsSkippedAndLogged()
{
    // Has to exist before the rows are built, since the entries are written during that call.
    LogCapture log("qvn.compare");
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(
        snapshotOf(QStringLiteral("Spring"), {recipeLine(QStringLiteral("  "), 50), recipeLine(QStringLiteral("Milk"), 20)}),
        snapshotOf(QStringLiteral("Autumn"), {}));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().name, QStringLiteral("Milk"));
    const QStringList lines = log.linesContaining(QStringLiteral("[COMPARE_INGREDIENT_ROW]"));
    // One entry per line handled, the skipped one included: the blank line first, then Milk.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().contains(QStringLiteral("skipped=true"))
                 && lines.first().contains(QStringLiteral("skipReason=empty_name"))
                 && lines.first().contains(QStringLiteral("recipe=Spring")),
             qPrintable(lines.first()));
    QVERIFY2(lines.last().contains(QStringLiteral("skipped=false")), qPrintable(lines.last()));
}

void TestRecipeComparisonEngine::rowsSortedByName()
{
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(
        snapshotOf(QStringLiteral("A"), {recipeLine(QStringLiteral("beta"), 1), recipeLine(QStringLiteral("Zeta"), 1)}),
        snapshotOf(QStringLiteral("B"), {recipeLine(QStringLiteral("Alpha"), 1)}));
    QStringList names;
    for (const CompareIngredientRow &row : rows)
        names << row.name;
    // Code-unit order: capitals first.
    QCOMPARE(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta"), QStringLiteral("beta")}));
}

// Hydration is all liquid, eggs included, as a percentage of the dry grams. Liquid lines, flavour
// lines and extra water count as poured liquid, here 30 + 5 + 20 = 55 ml.
void TestRecipeComparisonEngine::totalsAtOneKg()
{
    AppSettings settings;
    // Differs from the 70 ml stored in the snapshot so that the source of the egg volume shows: 4
    // x 50 + 55 = 255 ml over 950 g is about 26.8 percent, while 70 ml per egg would give about
    // 35.3.
    settings.eggLiquidMl = 50.0;
    RecipeVersionSnapshot a = snapshotOf(QStringLiteral("A"),
                                         {recipeLine(QStringLiteral("Semolina"), 950),
                                          recipeLine(QStringLiteral("Liquid liver"), 30, QStringLiteral("liquid")),
                                          recipeLine(QStringLiteral("Scent"), 5, QStringLiteral("flavour"))},
                                         4.0, 20.0);
    a.mlPerEgg = 70.0; // the version's own value is not used
    // Without lines the dry weight is 0. Hydration must then come out as exactly 0, not as NaN or
    // infinity, which the zero tolerance below enforces.
    const RecipeVersionSnapshot b = snapshotOf(QStringLiteral("B"), {}, 0.0, 0.0);
    const CompareTotals totals = ::totalsAtOneKg(a, b, settings);
    QVN_COMPARE_NEAR(totals.dryGramsA, 950.0, 1e-12);
    QVN_COMPARE_NEAR(totals.liquidMlA, 55.0, 1e-12);
    QVN_COMPARE_NEAR(totals.eggsA, 4.0, 1e-12);
    QVN_COMPARE_NEAR(totals.hydrationPercentA, (4.0 * 50.0 + 55.0) / 950.0 * 100.0, 1e-9);
    QVN_COMPARE_NEAR(totals.hydrationPercentB, 0.0, 0.0);
    // Deltas run from A to B, so emptying the recipe gives negative values.
    QVN_COMPARE_NEAR(totals.dryGramsDelta, -950.0, 1e-12);
    QVN_COMPARE_NEAR(totals.hydrationPercentDelta, -totals.hydrationPercentA, 1e-12);
}

// The added line New (+100) and the removed line Old (-30) are larger than any change to a shared
// line. If they took part, they would displace Casein (+6) and Soy (-10) as the biggest increase
// and decrease; they show in the counts instead.
void TestRecipeComparisonEngine::summaryIgnoresAddedAndRemoved()
{
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(
        snapshotOf(QStringLiteral("A"), {recipeLine(QStringLiteral("Casein"), 100), recipeLine(QStringLiteral("Milk"), 50),
                                         recipeLine(QStringLiteral("Old"), 30), recipeLine(QStringLiteral("Soy"), 100)}),
        snapshotOf(QStringLiteral("B"), {recipeLine(QStringLiteral("Casein"), 106), recipeLine(QStringLiteral("Milk"), 56),
                                         recipeLine(QStringLiteral("New"), 100), recipeLine(QStringLiteral("Soy"), 90)}));
    const CompareSummary summary = summarizeCompareRows(rows);
    QCOMPARE(summary.addedCount, 1);
    QCOMPARE(summary.removedCount, 1);
    // A tie keeps the first row in name order.
    QCOMPARE(summary.biggestIncreaseName, QStringLiteral("Casein"));
    QVN_COMPARE_NEAR(summary.biggestIncreaseDelta, 6.0, 1e-12);
    QCOMPARE(summary.biggestDecreaseName, QStringLiteral("Soy"));
    QVN_COMPARE_NEAR(summary.biggestDecreaseDelta, -10.0, 1e-12);
}

// The limits are inclusive: a line change of 5 or a cost change of 0.5 makes a comparison
// Moderate, and 20 or 2 makes it Major. Reaching one of these limits is enough, with the other
// measure at zero.
void TestRecipeComparisonEngine::severity_data()
{
    QTest::addColumn<QList<RecipeLine>>("linesB");
    QTest::addColumn<double>("costA");
    QTest::addColumn<double>("costB");
    QTest::addColumn<int>("severity");
    const QList<RecipeLine> base = thousandGramsDry();
    QTest::addRow("identical") << base << 0.0 << 0.0 << int(CompareChangeSeverity::Minor);
    QList<RecipeLine> added = base;
    added << recipeLine(QStringLiteral("Garlic"), 10.0);
    // The summary leaves added lines out of its biggest increase, so this case checks that a new
    // ingredient still lifts the result above Minor, even with no cost known for either side.
    QTest::addRow("added 10 g dry line without price") << added << 0.0 << 0.0 << int(CompareChangeSeverity::Moderate);
    QList<RecipeLine> small = base;
    // 4.9 stays just under the limit of 5, while the next case sits right on it; the pair pins
    // down where Minor ends.
    small[0].gramsPerKg += 4.9;
    QTest::addRow("line change below 5") << small << 0.0 << 0.0 << int(CompareChangeSeverity::Minor);
    QList<RecipeLine> five = base;
    five[0].gramsPerKg += 5.0;
    // Takes away what the first line gained, so the dry weight stays at 1000 g and the change of a
    // single line is what decides. The case with 20 is balanced in the same way.
    five[1].gramsPerKg -= 5.0;
    QTest::addRow("line change of exactly 5") << five << 0.0 << 0.0 << int(CompareChangeSeverity::Moderate);
    QTest::addRow("cost change of 0.5") << base << 2.0 << 2.5 << int(CompareChangeSeverity::Moderate);
    QTest::addRow("cost change of 2") << base << 2.0 << 4.0 << int(CompareChangeSeverity::Major);
    QList<RecipeLine> large = base;
    large[0].gramsPerKg += 20.0;
    large[1].gramsPerKg -= 20.0;
    QTest::addRow("line change of 20") << large << 0.0 << 0.0 << int(CompareChangeSeverity::Major);
}

void TestRecipeComparisonEngine::severity()
{
    QFETCH(QList<RecipeLine>, linesB);
    QFETCH(double, costA);
    QFETCH(double, costB);
    QFETCH(int, severity);
    const RecipeVersionSnapshot a = snapshotOf(QStringLiteral("A"), thousandGramsDry());
    const RecipeVersionSnapshot b = snapshotOf(QStringLiteral("B"), linesB);
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(a, b);
    const CompareTotals totals = ::totalsAtOneKg(a, b, AppSettings());
    // Takes the totals, the row summary and the two costs together; the costs are passed in by the
    // caller and are not worked out from the snapshots.
    QCOMPARE(int(compareChangeSeverity(totals, summarizeCompareRows(rows), costA, costB)), severity);
}

// Side A has no liquid at all, so its hydration is 0 and B's hydration is the whole shift. Two
// points do not count as drift and four do, which places the limit between them.
void TestRecipeComparisonEngine::drift_data()
{
    QTest::addColumn<double>("eggsB");
    QTest::addColumn<double>("extraWaterB");
    QTest::addColumn<bool>("drift");
    QTest::addRow("one more egg raises hydration 5.5 points") << 1.0 << 0.0 << true;
    QTest::addRow("20 ml more liquid raises hydration 2 points") << 0.0 << 20.0 << false;
    QTest::addRow("40 ml more liquid, 4 points") << 0.0 << 40.0 << true;
    QTest::addRow("unchanged") << 0.0 << 0.0 << false;
}

void TestRecipeComparisonEngine::drift()
{
    QFETCH(double, eggsB);
    QFETCH(double, extraWaterB);
    QFETCH(bool, drift);
    AppSettings settings;
    // Fixes the egg volume that the first case depends on: 55 ml over 1000 g is 5.5 points.
    // Leaving it to the settings default would tie the expected result to a value set elsewhere.
    settings.eggLiquidMl = 55.0;
    const CompareTotals totals =
        ::totalsAtOneKg(snapshotOf(QStringLiteral("A"), thousandGramsDry()),
                        snapshotOf(QStringLiteral("B"), thousandGramsDry(), eggsB, extraWaterB), settings);
    QCOMPARE(compareFunctionalDrift(totals), drift);
}

// The impact follows from the number of new lines against resolved ones: 2 new and 1 resolved is
// IncreasedRisk, 1 and 2 is ImprovedStability, and equal numbers are Unchanged. The all-clear
// sentence is counted like any other line.
void TestRecipeComparisonEngine::adviceDifference_data()
{
    QTest::addColumn<QStringList>("adviceA");
    QTest::addColumn<QStringList>("adviceB");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("resolved");
    QTest::addColumn<int>("impact");
    const QString balanced = QStringLiteral("Recipe looks well balanced.");
    const QString liquids = QStringLiteral("Reduce liquids to improve durability.");
    const QString oil = QStringLiteral("Add small amount of oil to improve rolling.");
    QTest::addRow("one against two others")
        << QStringList{balanced} << QStringList{liquids, oil} << QStringList{oil, liquids} << QStringList{balanced}
        << int(CompareOptimizationImpact::IncreasedRisk);
    QTest::addRow("all-clear against one line")
        << QStringList{balanced} << QStringList{oil} << QStringList{oil} << QStringList{balanced}
        << int(CompareOptimizationImpact::Unchanged);
    QTest::addRow("two resolved") << QStringList{liquids, oil} << QStringList{balanced} << QStringList{balanced}
                                  << QStringList{oil, liquids} << int(CompareOptimizationImpact::ImprovedStability);
    // Surrounding blanks, runs of blanks and capitals are levelled before the comparison, so both
    // sides hold the same advice and neither list gets an entry.
    QTest::addRow("white space and case do not count")
        << QStringList{QStringLiteral("  Reduce   LIQUIDS to improve durability. ")} << QStringList{liquids}
        << QStringList{} << QStringList{} << int(CompareOptimizationImpact::Unchanged);
}

void TestRecipeComparisonEngine::adviceDifference()
{
    QFETCH(QStringList, adviceA);
    QFETCH(QStringList, adviceB);
    QFETCH(QStringList, added);
    QFETCH(QStringList, resolved);
    QFETCH(int, impact);
    const CompareAdviceDifference difference = compareAdviceDifference(adviceA, adviceB);
    QCOMPARE(difference.newAdvice, added);
    QCOMPARE(difference.resolvedAdvice, resolved);
    QCOMPARE(int(difference.impact), impact);
}

// Sends two equal versions through the whole chain to show that no stage invents a difference.
// Eggs and a liquid line are included so that hydration is not trivially zero.
void TestRecipeComparisonEngine::identicalVersionsShowNoShift()
{
    QList<RecipeLine> lines = thousandGramsDry();
    lines << recipeLine(QStringLiteral("Salmon oil"), 30, QStringLiteral("liquid"));
    const RecipeVersionSnapshot a = snapshotOf(QStringLiteral("A"), lines, 4.0);
    const RecipeVersionSnapshot b = snapshotOf(QStringLiteral("B"), lines, 4.0);
    const QList<CompareIngredientRow> rows = buildCompareIngredientRows(a, b);
    QVERIFY(std::all_of(rows.cbegin(), rows.cend(), [](const CompareIngredientRow &r) { return r.unchanged; }));
    const CompareShifts shifts = compareShifts(a, b, RecipeFigureSources(), AppSettings());
    QVERIFY(!shifts.doughChanged && !shifts.shelfLifeChanged && !shifts.seasonalChanged);
    // Makes the check above meaningful: two empty dough texts would also compare as equal, so at
    // least one real text has to be there.
    QVERIFY(!shifts.doughA.isEmpty());
    const CompareTotals totals = ::totalsAtOneKg(a, b, AppSettings());
    QCOMPARE(int(compareChangeSeverity(totals, summarizeCompareRows(rows), 3.0, 3.0)),
             int(CompareChangeSeverity::Minor));
    QVERIFY(!compareFunctionalDrift(totals));
}

// The kind of recipe A decides for both columns whether the quality score is calibrated: it is for
// a boilie, while wafters and pop-ups show the raw score. The blanks and capital in the first
// record also exercise baitTypeFromText.
void TestRecipeComparisonEngine::metricRowsFollowRecipeAKind_data()
{
    QTest::addColumn<QString>("baitTypeA");
    QTest::addColumn<bool>("calibrated");
    QTest::addRow("boilie") << QStringLiteral(" Boilie ") << true;
    QTest::addRow("wafter") << QStringLiteral("wafter") << false;
    QTest::addRow("pop-up") << QStringLiteral("popup") << false;
}

void TestRecipeComparisonEngine::metricRowsFollowRecipeAKind()
{
    QFETCH(QString, baitTypeA);
    QFETCH(bool, calibrated);
    RecipeCompositionInsight a;
    a.recipeQualityScore = 60.0;
    a.performanceScore = 40.0;
    a.structureScore = 70.0;
    // Solubility and leakage are held as fractions of 1, unlike the scores above, which run on a
    // scale of 100. The leakage row has to bring 0.42 to 42.
    a.solubilityScore = 0.3;
    a.leakageScore = 0.42;
    // Copied before any release evidence is set, so both sides start without it and differ in
    // quality alone.
    RecipeCompositionInsight b = a;
    b.recipeQualityScore = 70.0;
    QList<CompareMetricRow> rows = compareMetricRows(a, b, baitTypeFromText(baitTypeA));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0).key, QStringLiteral("recipe_quality"));
    QVN_COMPARE_NEAR(rows.at(0).valueA, calibrated ? ScorePresentation::calibratedQualityScore(60.0) : 60.0, 1e-12);
    QVN_COMPARE_NEAR(rows.at(0).valueB, calibrated ? ScorePresentation::calibratedQualityScore(70.0) : 70.0, 1e-12);
    // The delta is taken between the displayed values. Subtracting the raw scores would give 10
    // for a boilie too, which need not match the two calibrated numbers beside it.
    QVN_COMPARE_NEAR(rows.at(0).delta, rows.at(0).valueB - rows.at(0).valueA, 1e-12);
    QVN_COMPARE_NEAR(rows.at(4).valueA, 42.0, 1e-9);
    QVERIFY(rows.at(4).available && !rows.at(4).informational);

    // The release rows need the evidence on both sides.
    b.hookbaitReleaseEvidence = HookbaitReleaseEvidence();
    // Evidence in B alone adds nothing, so the count stays at 5; a row with one side missing would
    // have nothing to compare. Once A has it too, three more rows follow, with release quality
    // last.
    QCOMPARE(compareMetricRows(a, b, baitTypeFromText(baitTypeA)).size(), 5);
    a.hookbaitReleaseEvidence = HookbaitReleaseEvidence();
    a.hookbaitReleaseEvidence->releaseQuality01 = 0.5;
    rows = compareMetricRows(a, b, baitTypeFromText(baitTypeA));
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.last().key, QStringLiteral("release_quality"));
    // B's evidence is left at its defaults, because its presence is what admits the rows, not its
    // content. A's fraction of 0.5 is shown as 50.
    QVN_COMPARE_NEAR(rows.last().valueA, 50.0, 1e-12);
}

// Pins the exact text, since any change to its parts, their order or the number format would make
// fingerprints of unchanged recipes differ from earlier ones.
void TestRecipeComparisonEngine::fingerprint()
{
    RecipeVersionSnapshot snapshot =
        snapshotOf(QStringLiteral("Tiger"), {recipeLine(QStringLiteral("Nut"), 1.0 / 3.0, QStringLiteral("dry"),
                                                        QStringLiteral("tiger_nut")),
                                             recipeLine(QStringLiteral("Milk"), 250.0)},
                   4.5, 0.0);
    snapshot.versionNumber = 3;
    snapshot.inventoryFingerprint = QStringLiteral("inv1");
    // The parts are name, version number, inventory fingerprint, then id and grams for each line,
    // then eggs and extra water. One third is written with 12 significant digits, and whole
    // numbers carry no decimals. Milk has no id, so its place stays empty between two bars;
    // leaving it out would shift the parts that follow.
    QCOMPARE(compareRecipeFingerprint(snapshot),
             QStringLiteral("Tiger|3|inv1|tiger_nut|0.333333333333||250|4.5|0"));
}

// An egg volume of zero or below is replaced by 55 ml; a positive one is used as it is.
void TestRecipeComparisonEngine::analysisConfiguration_data()
{
    QTest::addColumn<double>("settingsLiquid");
    QTest::addColumn<double>("expected");
    QTest::addRow("settings value") << 48.0 << 48.0;
    QTest::addRow("zero falls back") << 0.0 << 55.0;
    QTest::addRow("negative falls back") << -3.0 << 55.0;
}

void TestRecipeComparisonEngine::analysisConfiguration()
{
    QFETCH(double, settingsLiquid);
    QFETCH(double, expected);
    AppSettings settings;
    settings.eggLiquidMl = settingsLiquid;
    const IngredientCatalog catalog;
    const InsightConfig config = compareInsightConfig(settings, &catalog, displayLanguageOf(QStringLiteral("de")));
    QVN_COMPARE_NEAR(config.eggLiquidMl, expected, 0.0);
    // Compares addresses: the configuration points at the caller's catalog instead of holding a
    // copy, so the catalog has to outlive the configuration.
    QCOMPARE(config.catalog, &catalog);
    QVERIFY(config.omitAdvice);
    QCOMPARE(config.auditCallerTag, QStringLiteral("RecipeCompare.WhatChanged"));
    QCOMPARE(config.language, displayLanguageOf(QStringLiteral("de")));
}

// The stored type decides and the name is not consulted: a recipe called "Pop-up pink" stays a
// wafter, and a plain "Spring" stays a pop-up.
void TestRecipeComparisonEngine::snapshotRecipeBaitType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("baitType");
    QTest::addRow("stored type wins") << QStringLiteral("Pop-up pink") << QStringLiteral(" Wafter ")
                                      << QStringLiteral("wafter");
    QTest::addRow("stored pop-up wins over a plain name") << QStringLiteral("Spring") << QStringLiteral("popup")
                                                          << QStringLiteral("popup");
}

void TestRecipeComparisonEngine::snapshotRecipeBaitType()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, baitType);
    RecipeVersionSnapshot snapshot = snapshotOf(name, {recipeLine(QStringLiteral("Nut"), 10)}, 2.0, 15.0);
    snapshot.baitType = baitTypeFromText(stored);
    // Zero stands for no usable egg volume, so the recipe is expected to get 55 ml instead, while
    // the extra water passes through unchanged.
    snapshot.mlPerEgg = 0.0;
    snapshot.goalProfileId = QStringLiteral(" balanced ");
    const Recipe recipe = recipeFromSnapshotEntry(snapshot);
    QCOMPARE(recipe.baitType, baitTypeFromText(baitType));
    QCOMPARE(recipe.items.size(), 1);
    QVN_COMPARE_NEAR(recipe.mlPerEgg, 55.0, 0.0);
    QVN_COMPARE_NEAR(recipe.extraWaterMlPerKg, 15.0, 0.0);
    QCOMPARE(recipe.goalProfileId, QStringLiteral("balanced"));
    // Analysed as the recipes tab analyses the version: with its Base Mix and Egg System split.
    QCOMPARE(recipe.massAccountingMode, MassAccountingMode::LegacyUnified);
    // The same snapshot is converted a second time with the other mode, which shows that the mode
    // is carried over and not fixed by the conversion.
    snapshot.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    QCOMPARE(recipeFromSnapshotEntry(snapshot).massAccountingMode, MassAccountingMode::BasePlusEggSystem);
}

// Expected texts have one decimal and a unit that depends on the line type: grams for dry lines,
// millilitres for liquids and flavours.
void TestRecipeComparisonEngine::tableTextsCarryUnitAndDirection_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("amountA");
    QTest::addColumn<double>("amountB");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<QString>("textB");
    QTest::addColumn<QString>("change");

    // The change reads from A, the first-named side, to B.
    QTest::addRow("liquid up 20 ml") << "liquid" << 10.0 << 30.0 << "10.0 ml" << "30.0 ml" << "+20.0 ml";
    // The fall is written with the true minus sign U+2212, not the ASCII hyphen, so a comparison
    // against a typed "-" would fail.
    QTest::addRow("dry down 50 g") << "dry" << 200.0 << 150.0 << "200.0 g" << "150.0 g" << "\u221250.0 g";
    QTest::addRow("flavour poured in ml") << "flavour" << 5.0 << 8.0 << "5.0 ml" << "8.0 ml" << "+3.0 ml";
}

void TestRecipeComparisonEngine::tableTextsCarryUnitAndDirection()
{
    QFETCH(QString, type);
    QFETCH(double, amountA);
    QFETCH(double, amountB);
    QFETCH(QString, textA);
    QFETCH(QString, textB);
    QFETCH(QString, change);

    // The type goes to both sides, and the name and position are the same, so a single row results
    // and its unit comes from the type under test.
    const QList<CompareIngredientRow> rows =
        buildCompareIngredientRows(snapshotOf(QStringLiteral("A"), {recipeLine(QStringLiteral("Line"), amountA, type)}),
                                   snapshotOf(QStringLiteral("B"), {recipeLine(QStringLiteral("Line"), amountB, type)}));
    const QList<RecipeCompareTableRow> table = RecipeCompareViewBuilder::tableRows(rows, false, nullptr);
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.first().amountAText, textA);
    QCOMPARE(table.first().amountBText, textB);
    QCOMPARE(table.first().deltaText, change);
}

// Dry weight falls from 1000 to 380 + 350 + 250 = 980 g while 20 ml of liquid arrives. Adding both
// into one sum would give 1000 on either side and hide the change.
void TestRecipeComparisonEngine::totalsRowsCountDryAndLiquidApart()
{
    RecipeVersionSnapshot v1 = snapshotOf(QStringLiteral("Tiger"), thousandGramsDry());
    RecipeVersionSnapshot v3 = snapshotOf(QStringLiteral("Tiger"), thousandGramsDry());
    // The version number stays at 1 on both snapshots, so the "v3" expected in the header can come
    // from this label alone.
    v3.versionLabel = QStringLiteral("3");
    v3.items[0].gramsPerKg = 380.0;
    v3.items << recipeLine(QStringLiteral("Liquid liver"), 20.0, QStringLiteral("liquid"));
    QCOMPARE(RecipeCompareViewBuilder::deltaHeaderText(v1, v3), QStringLiteral("\u0394 v1 \u2192 v3"));

    const QList<RecipeCompareTableRow> totals =
        RecipeCompareViewBuilder::totalsRows(::totalsAtOneKg(v1, v3, AppSettings()));
    QCOMPARE(totals.size(), 2);
    QVERIFY(totals.at(0).total && totals.at(1).total);
    QCOMPARE(totals.at(0).amountAText, QStringLiteral("1000.0 g"));
    QCOMPARE(totals.at(0).amountBText, QStringLiteral("980.0 g"));
    QCOMPARE(totals.at(0).deltaText, QStringLiteral("\u221220.0 g"));
    // The liver is counted with the liquids, in ml, never in the dry mix.
    QCOMPARE(totals.at(1).amountAText, QStringLiteral("0.0 ml"));
    QCOMPARE(totals.at(1).amountBText, QStringLiteral("20.0 ml"));
    QCOMPARE(totals.at(1).deltaText, QStringLiteral("+20.0 ml"));
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include must follow
// the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_GUILESS_MAIN(TestRecipeComparisonEngine)
#include "TestRecipeComparisonEngine.moc"
