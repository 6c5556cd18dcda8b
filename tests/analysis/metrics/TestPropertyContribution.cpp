/*
 * Checks how a recipe's cost, protein and fat are split into one row per line, plus residuals for
 * what the rows cannot explain, and how that result is ordered, folded and turned into text.
 * Fixture owns the recipe, stock and catalogue, and its input() hands out pointers to them for the
 * decompose calls. Tests of ordering and display can skip that stage by building rows with term()
 * and passing them through finalized(). Expected numbers are small enough to work out by hand from
 * grams, prices and percentages.
 */
#include "analysis/metrics/PropertyContribution.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "platform/DiagnosticSwitches.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

using TestSupport::recipeLine;

// An absent optional leaves the nutrient unset, which is different from setting 0: unset means no
// data and affects the coverage figures.
Ingredient food(const QString &id, std::optional<double> protein, std::optional<double> fat)
{
    Ingredient i = TestSupport::identityRow(id, id, QStringLiteral("dry"));
    if (protein)
        i.protein.set(*protein);
    if (fat)
        i.fat.set(*fat);
    return i;
}

/** 0 fish_meal 60/10, 1 wheat_flour 12/2, 2 mystery_meal (fat 5, no protein), 3 salmon_oil, 4 bad_fat (fat 150). */
QList<Ingredient> catalog()
{
    // The oil has no protein value on purpose; the isOil mark is set so that the gap can be told
    // apart from missing data.
    Ingredient oil = food(QStringLiteral("salmon_oil"), std::nullopt, 100.0);
    oil.form = RecipeLineType::Liquid;
    oil.isOil = true;
    return {food(QStringLiteral("fish_meal"), 60.0, 10.0), food(QStringLiteral("wheat_flour"), 12.0, 2.0),
            food(QStringLiteral("mystery_meal"), std::nullopt, 5.0), oil, food(QStringLiteral("bad_fat"), 10.0, 150.0)};
}

// The index links the stock row to a recipe line. It need not exist in the catalogue:
// foldEightRows uses indexes from 10 up for costs.
InventoryIngredientRow stock(int index, double costPerUnit)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.id = QStringLiteral("row_%1").arg(index);
    row.costPerUnit = costPerUnit;
    return row;
}

// The ids must stay in the order of catalog(), because the same index is used for both. An index
// outside the list gives an empty id and name.
RecipeLine line(int index, double grams, const QString &type = QStringLiteral("dry"))
{
    static const QStringList ids = {"fish_meal", "wheat_flour", "mystery_meal", "salmon_oil", "bad_fat"};
    return recipeLine(ids.value(index), grams, type, ids.value(index), index);
}

/** The fixture a decomposition reads; holds the data the input points to. */
struct Fixture
{
    Recipe recipe;
    QList<InventoryIngredientRow> rows;
    QList<Ingredient> ingredients = catalog();

    // The result points into this fixture, so it must not outlive it. Later changes to the recipe
    // or rows are seen through an input made earlier; the basis is copied.
    PropertyContributionInput input(qint32 basis = 0)
    {
        PropertyContributionInput in;
        in.recipe = &recipe;
        in.inventoryRows = &rows;
        in.catalog = &ingredients;
        in.nutritionBasis = basis;
        return in;
    }
};

// Direction and shares are left unset here; finalized() passes the rows on to finalizeRows for
// that.
ContributionRow term(const QString &key, double value)
{
    ContributionRow r;
    r.key = key;
    r.value = value;
    r.amount = 10.0;
    return r;
}

// Folded rows have an empty key, so they are shown as "Other" to be visible in a comparison.
QStringList keysOf(const QList<ContributionRow> &rows)
{
    QStringList keys;
    for (const ContributionRow &r : rows)
        keys << (r.attributes.value(QStringLiteral("is_other")).toBool() ? QStringLiteral("Other") : r.key);
    return keys;
}

PropertyContributionResult finalized(const QList<ContributionRow> &rows)
{
    PropertyContributionResult r;
    r.propertyId = QStringLiteral("cost");
    r.decompositionClass = DecompositionClass::Exact;
    r.rows = rows;
    // The sum is taken before finalizeRows runs, and total is set equal to it, so these results
    // have nothing left over for a residual.
    for (const ContributionRow &row : rows)
        r.termSum += row.value;
    r.total = r.termSum;
    r.coverage01 = 1.0;
    PropertyContribution::finalizeRows(r);
    return r;
}

} // namespace

// Declaration order is the running order, except that initTestCase runs before the other slots,
// which lets it prepare the logging switches for the whole class.
class TestPropertyContribution : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void costOfEmptyRecipe();
    void costMissingInputs();
    void costUnpricedAndIndexKeys();
    void costWithEggs();
    void rowOrder_data();
    void rowOrder();
    void canonicalText();
    void nutrientBasis();
    void cappedFatLeavesClampingResidual();
    void missingProtein();
    void invalidNutrition();
    void oilIsNotMissingProtein();
    void coverageDiagnosticLine();
    void folding_data();
    void folding();
    void foldEightRows();
    void presentation();
    void presentationOfNotAvailable();
    void coverageLineFromSummary();
};

// The variable has to be set before the switches are applied; coverageDiagnosticLine depends on
// the logging turned on here.
void TestPropertyContribution::initTestCase()
{
    // Start-up reads the switches into logging rules; the test does the same.
    qputenv("QVN_ANALYTICAL_COVERAGE_DIAG", "1");
    applyDiagnosticSwitches();
}

// An empty recipe with inputs present is a complete answer of zero with full coverage, not a
// missing one.
void TestPropertyContribution::costOfEmptyRecipe()
{
    Fixture f;
    const PropertyContributionResult r = PropertyContribution::decomposeCost(f.input());
    QCOMPARE(r.decompositionClass, DecompositionClass::Exact);
    QCOMPARE(r.total, 0.0);
    QVERIFY(r.rows.isEmpty());
    QVERIFY(r.residuals.isEmpty());
    QCOMPARE(r.coverage01, 1.0);
    QCOMPARE(r.completeness, 2);
    QVERIFY(!r.coverageSummary.computed);
}

// Null pointers, unlike an empty recipe, give NotAvailable. Cost and protein name the reason in a
// note; fat reports the same class with no note.
void TestPropertyContribution::costMissingInputs()
{
    Fixture f;
    PropertyContributionInput noRows = f.input();
    noRows.inventoryRows = nullptr;
    PropertyContributionInput noRecipe = f.input();
    noRecipe.recipe = nullptr;
    // Both inputs still point into f, so just the pointer set to null differs between them and a
    // usable input.
    for (const PropertyContributionInput &in : {noRows, noRecipe}) {
        const PropertyContributionResult r = PropertyContribution::decomposeCost(in);
        QCOMPARE(r.decompositionClass, DecompositionClass::NotAvailable);
        QCOMPARE(r.notes, QStringList{"missing_recipe_or_inventory"});
        QCOMPARE(PropertyContribution::decomposeFat(in).decompositionClass, DecompositionClass::NotAvailable);
        QVERIFY(PropertyContribution::decomposeFat(in).notes.isEmpty());
        QCOMPARE(PropertyContribution::decomposeProtein(in).notes, QStringList{"missing_recipe_or_inventory"});
    }
}

// Priced lines: 500 g and 100 g at 0.004 give 2.0 and 0.4, and 50 g at 0.002 gives 0.1, together
// 2.5. The lines of 300 g and 150 g have no usable price and stay as zero rows. A line without an
// id gets a key built from its index. The two fish_meal lines are not merged.
void TestPropertyContribution::costUnpricedAndIndexKeys()
{
    Fixture f;
    f.recipe.items = {line(0, 500), recipeLine(QStringLiteral("Pellet dust"), 300, QStringLiteral("dry"), QString(), 7),
                      recipeLine(QStringLiteral("Unknown"), 150, QStringLiteral("dry"), QString(), -1),
                      line(1, 50, QStringLiteral("liquid")), line(0, 100)};
    // Prices per gram; a second row for the same index is never used, a zero price counts as none.
    f.rows = {stock(0, 0.004), stock(0, 99.0), stock(1, 0.002), stock(7, 0.0)};
    const PropertyContributionResult r = PropertyContribution::decomposeCost(f.input());

    // Missing prices do not change the class. They show in the row status, the residual, the note
    // and the completeness of 1 instead.
    QCOMPARE(r.decompositionClass, DecompositionClass::Exact);
    // Zero rows of equal value order by key: "-" sorts before "7".
    QCOMPARE(keysOf(r.rows), (QStringList{"fish_meal", "fish_meal", "wheat_flour", "idx_-1", "idx_7"}));
    QVN_COMPARE_NEAR(r.rows[0].value, 2.0, 1e-12);
    QVN_COMPARE_NEAR(r.rows[1].value, 0.4, 1e-12);
    QVN_COMPARE_NEAR(r.rows[2].value, 0.1, 1e-12);
    QCOMPARE(r.rows[0].valueSource, QStringLiteral("inventory_cost"));
    // These are the two unpriced lines, which sort last because their value is zero.
    for (int i : {3, 4}) {
        QCOMPARE(r.rows[i].value, 0.0);
        QCOMPARE(r.rows[i].status, 1);
        QCOMPARE(r.rows[i].missingReason, QStringLiteral("missing_cost"));
        QVERIFY(r.rows[i].attributes.value(QStringLiteral("missing_cost")).toBool());
        QCOMPARE(r.rows[i].direction, ContributionDirection::Neutral);
    }
    QVN_COMPARE_NEAR(r.total, 2.5, 1e-12);
    QVN_COMPARE_NEAR(r.termSum, 2.5, 1e-12);
    QCOMPARE(r.residuals.size(), 1);
    QCOMPARE(r.residuals[0].id, QStringLiteral("contribution.residual.missing_metadata"));
    // The residual marks a gap but carries no money, as the missing cost is unknown; the mass
    // without a price, 300 + 150 g, is kept in its attributes.
    QCOMPARE(r.residuals[0].value, 0.0);
    QVN_COMPARE_NEAR(r.residuals[0].attributes.value(QStringLiteral("missing_mass_g")).toDouble(), 450.0, 1e-9);
    QCOMPARE(r.notes, QStringList{"missing_cost_metadata"});
    // Without an egg cost, coverage goes by mass: 1100 g in all less 450 g unpriced leaves 650 g,
    // about 0.59.
    QVN_COMPARE_NEAR(r.coverage01, 650.0 / 1100.0, 1e-12);
    QCOMPARE(r.completeness, 1);
    // An absent share becomes -1, so it fails the comparison instead of being read as a real
    // value. The expected share is 2.0 / 2.5.
    QVN_COMPARE_NEAR(r.rows[0].magnitudeShare.value_or(-1), 0.8, 1e-12);
    QVN_COMPARE_NEAR(r.rows[0].signedShare.value_or(-1), 0.8, 1e-12);
}

// The priced line costs 500 × 0.006 = 3.0. The dry lines weigh 1 kg, so 4 eggs at 0.25 add 1.0.
// Eggs belong to no line, so their cost is a residual: termSum stays 3.0 while total is 4.0.
void TestPropertyContribution::costWithEggs()
{
    Fixture f;
    f.recipe.items = {line(0, 500), recipeLine(QStringLiteral("Unpriced"), 500, QStringLiteral("dry"), QString(), 9)};
    f.recipe.eggsPerKg = 4.0;
    f.rows = {stock(0, 0.006)};
    PropertyContributionInput in = f.input();
    in.eggCostPerUnit = 0.25;
    const PropertyContributionResult r = PropertyContribution::decomposeCost(in);
    QCOMPARE(r.residuals.size(), 2);
    // The egg residual comes first; the second entry is for the unpriced line.
    QCOMPARE(r.residuals[0].id, QStringLiteral("contribution.residual.recipe_constant"));
    QVN_COMPARE_NEAR(r.residuals[0].value, 1.0, 1e-12);
    QCOMPARE(r.residuals[0].attributes.value(QStringLiteral("label")).toString(), QStringLiteral("eggs"));
    QVN_COMPARE_NEAR(r.total, 4.0, 1e-12);
    QVN_COMPARE_NEAR(r.termSum, 3.0, 1e-12);
    // With an egg cost the coverage is the lines' share of the money, whatever is unpriced.
    QVN_COMPARE_NEAR(r.coverage01, 0.75, 1e-12);
    // The unpriced 500 g does not lower the 0.75 above, but it still keeps the result from being
    // complete.
    QCOMPARE(r.completeness, 1);
}

// Rows are ordered by magnitude, then by sign, then by key. Values and keys are parallel lists, so
// they must have the same length.
void TestPropertyContribution::rowOrder_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("ordered");

    QTest::addRow("larger magnitude first") << QList<double>{1.0, -3.0, 2.0} << QStringList{"a", "b", "c"}
                                            << QStringList{"b", "c", "a"};
    // The two zeros have neither size nor sign to separate them, so the key decides: also_zero
    // comes before zero.
    QTest::addRow("equal magnitude: positive, neutral, negative")
        << QList<double>{-2.0, 0.0, 2.0, 0.0} << QStringList{"neg", "zero", "pos", "also_zero"}
        << QStringList{"pos", "neg", "also_zero", "zero"};
    // Capital letters have lower code points than small ones, so B comes before a; a locale-aware
    // comparison could order them differently.
    QTest::addRow("equal value by key, case-sensitive") << QList<double>{1.5, 1.5, 1.5} << QStringList{"b", "B", "a"}
                                                        << QStringList{"B", "a", "b"};
    QTest::addRow("differences below 1e-12 count as equal") << QList<double>{1.0, 1.0 + 1e-13} << QStringList{"z", "y"}
                                                            << QStringList{"y", "z"};
}

void TestPropertyContribution::rowOrder()
{
    QFETCH(QList<double>, values);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ordered);
    QList<ContributionRow> rows;
    for (int i = 0; i < values.size(); ++i)
        rows << term(keys[i], values[i]);
    QCOMPARE(keysOf(finalized(rows).rows), ordered);
}

// The text has six fields: property id, quantity, source, total, rows and residuals. Empty lists
// still leave their fields in place, so positions stay fixed.
void TestPropertyContribution::canonicalText()
{
    PropertyContributionResult r;
    r.propertyId = QStringLiteral("cost");
    r.quantity = QStringLiteral("recipe.total_cost_per_kg");
    r.source = QStringLiteral("recipe_cost_breakdown");
    r.total = 3.5;
    const QChar sep(0x1F);
    QCOMPARE(PropertyContribution::canonicalText(r),
             QStringList({"cost", "recipe.total_cost_per_kg", "recipe_cost_breakdown", "3.5", "", ""}).join(sep));

    // Rows and residuals are listed out of order here, yet the text must have them sorted by key
    // and id, with a whole value written without decimals.
    r.rows = {term(QStringLiteral("b"), 1.23456789012), term(QStringLiteral("a"), 2.0)};
    r.residuals = {{0.5, QString(), QStringLiteral("r2"), {}}, {0.25, QString(), QStringLiteral("r1"), {}}};
    const QString text = PropertyContribution::canonicalText(r);
    QCOMPARE(text.split(sep).value(4), QStringLiteral("a=2|b=1.23456789012"));
    QCOMPARE(text.split(sep).value(5), QStringLiteral("r1=0.25|r2=0.5"));

    PropertyContributionResult reordered = r;
    std::reverse(reordered.rows.begin(), reordered.rows.end());
    std::reverse(reordered.residuals.begin(), reordered.residuals.end());
    // The text must not depend on list order, so equal content gives equal text.
    QCOMPARE(PropertyContribution::canonicalText(reordered), text);

    reordered.rows[0].value = 1.23456789013; // the twelfth significant digit
    QVERIFY(PropertyContribution::canonicalText(reordered) != text);
}

// Basis 0 counts the dry lines alone; basis 1 adds the liquid line and the eggs.
void TestPropertyContribution::nutrientBasis()
{
    Fixture f;
    f.recipe.items = {line(0, 600), line(1, 400), line(1, 50, QStringLiteral("liquid"))};
    f.recipe.eggsPerKg = 2.0;
    // The stock list is empty but its pointer is not null, which is enough here: the nutrients
    // come from the catalogue, not from stock.
    f.rows = {};

    const PropertyContributionResult dry = PropertyContribution::decomposeProtein(f.input(0));
    QCOMPARE(keysOf(dry.rows), (QStringList{"fish_meal", "wheat_flour"}));
    // 600 g at 60 % and 400 g at 12 % make 408 g of protein in 1000 g of dry mix, which is the
    // 40.8 % checked below.
    QVN_COMPARE_NEAR(dry.total, 360.0 + 48.0, 1e-9);
    QCOMPARE(dry.decompositionClass, DecompositionClass::Exact);
    QCOMPARE(dry.coverage01, 1.0);
    QCOMPARE(dry.completeness, 2);
    QVERIFY(dry.residuals.isEmpty());
    QCOMPARE(dry.coverageSummary.eligible, 2);
    QCOMPARE(dry.coverageSummary.unavailable, 0);
    QCOMPARE(dry.coverageSummary.coverage01, 1.0);
    QCOMPARE(dry.metadata.value(QStringLiteral("nutrition_basis")).toInt(), 0);
    QVN_COMPARE_NEAR(dry.metadata.value(QStringLiteral("protein_pct")).toDouble(), 40.8, 1e-9);
    QCOMPARE(dry.rows[0].method, QStringLiteral("protein.line"));
    QCOMPARE(dry.rows[0].status, 2);

    const PropertyContributionResult wet = PropertyContribution::decomposeFat(f.input(1));
    // Ordered by grams of fat: 60 from fish meal, 10 from eggs, 8 from the dry flour and 1 from
    // the liquid line. Eggs get a row of their own here, while in the cost result they are a
    // residual.
    QCOMPARE(keysOf(wet.rows), (QStringList{"fish_meal", "recipe_eggs", "wheat_flour", "wheat_flour"}));
    // Two eggs for the 1 kg of dry mix with 5 g of fat each give 10 g; the 55 cancels out.
    const double eggFat = 5.0 * (2.0 * 55.0) / 55.0;
    QVN_COMPARE_NEAR(wet.total, 60.0 + 8.0 + 1.0 + eggFat, 1e-9);
    // The fat decomposition reports itself under the property id "oil", which presentation turns
    // into "Oil / fat".
    QCOMPARE(wet.propertyId, QStringLiteral("oil"));
    QCOMPARE(wet.metadata.value(QStringLiteral("note")).toString(),
             QStringLiteral("Decomposes FinalBaitNutrition fat, not Insights oilScore"));
    QCOMPARE(wet.decompositionClass, DecompositionClass::Exact);
    // The egg row counts as an eligible entry besides the three recipe lines.
    QCOMPARE(wet.coverageSummary.eligible, 4);
}

// The fat percentage is capped at 100, which allows 1000 g in this mix, while the lines add up to
// 1204 g. The difference, 1000 - 1204 = -204, becomes the residual so that rows and residual
// together still give the capped amount.
void TestPropertyContribution::cappedFatLeavesClampingResidual()
{
    Fixture f;
    f.recipe.items = {line(4, 800), line(1, 200)}; // 1200 g + 4 g of fat in 1000 g of dry mix
    const PropertyContributionResult r = PropertyContribution::decomposeFat(f.input(0));
    QVN_COMPARE_NEAR(r.metadata.value(QStringLiteral("fat_pct")).toDouble(), 100.0, 1e-9);
    QCOMPARE(r.residuals.size(), 1);
    QCOMPARE(r.residuals[0].id, QStringLiteral("contribution.residual.clamping"));
    QVN_COMPARE_NEAR(r.residuals[0].value, -204.0, 1e-9);
    QCOMPARE(r.decompositionClass, DecompositionClass::Partial);
    QCOMPARE(r.completeness, 1);
    // Coverage weighs the explained amount against the size of the residual whatever its sign:
    // 1204 / 1408, about 0.855.
    QVN_COMPARE_NEAR(r.coverage01, 1204.0 / (1204.0 + 204.0), 1e-12);
}

// mystery_meal has no protein value, so its 300 g give a zero row and a zero residual, and the
// class drops to Partial. A cost result with unpriced lines stays Exact in the same situation.
void TestPropertyContribution::missingProtein()
{
    Fixture f;
    f.recipe.items = {line(0, 700), line(2, 300)};
    const PropertyContributionResult r = PropertyContribution::decomposeProtein(f.input(0));
    QCOMPARE(keysOf(r.rows), (QStringList{"fish_meal", "mystery_meal"}));
    QCOMPARE(r.rows[1].value, 0.0);
    QCOMPARE(r.rows[1].status, 1);
    QCOMPARE(r.residuals.size(), 1);
    QCOMPARE(r.residuals[0].id, QStringLiteral("contribution.residual.missing_metadata"));
    QCOMPARE(r.residuals[0].value, 0.0);
    QVN_COMPARE_NEAR(r.residuals[0].attributes.value(QStringLiteral("unknown_mass_g")).toDouble(), 300.0, 1e-9);
    QCOMPARE(r.notes, QStringList{"missing_nutrition_metadata"});
    QCOMPARE(r.decompositionClass, DecompositionClass::Partial);
    QCOMPARE(r.completeness, 1);
    QCOMPARE(r.coverage01, 1.0); // a zero residual explains nothing away
    QCOMPARE(r.coverageSummary.unavailable, 1);
    // The two coverages measure different things: this one is the share of mass with data, 700 of
    // 1000 g, while the result's own figure compares amounts and stays 1.0.
    QVN_COMPARE_NEAR(r.coverageSummary.coverage01, 0.7, 1e-12);

    // Fat data is present on the same lines: the fat side is exact.
    const PropertyContributionResult fat = PropertyContribution::decomposeFat(f.input(0));
    QCOMPARE(fat.decompositionClass, DecompositionClass::Exact);
    QVERIFY(fat.notes.isEmpty());
}

// With no dry mass there is nothing to divide by at basis 0, so no percentage is stored and no
// summary is computed. The class is Partial, not NotAvailable, because the inputs were there.
// Protein adds a note; fat does not.
void TestPropertyContribution::invalidNutrition()
{
    Fixture f;
    f.recipe.items = {line(3, 100, QStringLiteral("liquid"))}; // no dry mass at the dry-mix basis
    const PropertyContributionResult protein = PropertyContribution::decomposeProtein(f.input(0));
    QCOMPARE(protein.decompositionClass, DecompositionClass::Partial);
    QCOMPARE(protein.notes, QStringList{"nutrition_invalid"});
    QVERIFY(protein.rows.isEmpty());
    QVERIFY(!protein.metadata.contains(QStringLiteral("protein_pct")));
    QVERIFY(!protein.coverageSummary.computed);
    const PropertyContributionResult fat = PropertyContribution::decomposeFat(f.input(0));
    QCOMPARE(fat.decompositionClass, DecompositionClass::Partial);
    QVERIFY(fat.notes.isEmpty());
    QCOMPARE(fat.completeness, 0);
}

// The oil line has no protein value, yet it is left out of the protein count instead of being
// reported as a gap. For fat it counts like any other line. Basis 1 is used so that the liquid
// line is included.
void TestPropertyContribution::oilIsNotMissingProtein()
{
    Fixture f;
    f.recipe.items = {line(0, 900), line(3, 60, QStringLiteral("liquid"))};
    const PropertyContributionResult protein = PropertyContribution::decomposeProtein(f.input(1));
    QCOMPARE(protein.coverageSummary.eligible, 1);
    QCOMPARE(protein.coverageSummary.unavailable, 0);
    const PropertyContributionResult fat = PropertyContribution::decomposeFat(f.input(1));
    QCOMPARE(fat.coverageSummary.eligible, 2);
    QCOMPARE(fat.coverageSummary.available, 2);
}

void TestPropertyContribution::coverageDiagnosticLine()
{
    Fixture f;
    // 5 protein-eligible lines of 950 g, one of 50 g without protein data.
    f.recipe.items = {line(0, 300), line(1, 300), line(0, 200), line(1, 100), line(2, 50)};
    // The capture has to exist before the decomposition runs, since the line is logged during that
    // call.
    AnalysisLogCapture log;
    const PropertyContributionResult r = PropertyContribution::decomposeProtein(f.input(0));
    QCOMPARE(r.coverageSummary.eligible, 5);
    QCOMPARE(r.coverageSummary.available, 4);
    QVN_COMPARE_NEAR(r.coverageSummary.eligibleW, 950.0, 1e-9);
    const QStringList lines = log.containing(QStringLiteral("[QVN_ANALYTICAL_COVERAGE_DIAG]"));
    // One decomposition writes exactly one line.
    QCOMPARE(lines.size(), 1);
    // The available mass is 300 + 300 + 200 + 100 = 900 g, and 900 / 950 is printed with six
    // decimals. The wording and field order are fixed by this comparison.
    QCOMPARE(lines.first(), QStringLiteral("[QVN_ANALYTICAL_COVERAGE_DIAG] property=protein eligible=5 available=4 "
                                           "unavailable=1 eligibleW=950 availableW=900 unavailableW=50 "
                                           "coverage01=0.947368"));
}

// Finalized order is -10, 5, 1. When folding happens, positive rows take the places first, so at
// limit 2 the largest row by magnitude is the one folded. A limit of 0 means no folding, not an
// empty list.
void TestPropertyContribution::folding_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("limit 2 keeps positives first") << 2 << QStringList{"plus5", "plus1", "Other"};
    QTest::addRow("limit 5 leaves the order") << 5 << QStringList{"minus10", "plus5", "plus1"};
    QTest::addRow("limit 0 leaves the order") << 0 << QStringList{"minus10", "plus5", "plus1"};
}

void TestPropertyContribution::folding()
{
    QFETCH(int, limit);
    QFETCH(QStringList, shown);
    const PropertyContributionResult r = finalized(
        {term(QStringLiteral("plus5"), 5.0), term(QStringLiteral("minus10"), -10.0), term(QStringLiteral("plus1"), 1.0)});
    const QList<ContributionRow> folded = PropertyContribution::foldRows(r.rows, limit);
    QCOMPARE(keysOf(folded), shown);
    // The checks below apply to the case that really folds, where -10 is the sole row left over.
    if (shown.last() == QLatin1String("Other")) {
        const ContributionRow &other = folded.last();
        QCOMPARE(other.direction, ContributionDirection::Negative);
        QCOMPARE(other.value, -10.0);
        // The key is empty, so a folded row is recognised by its attributes and gets its name from
        // display_label.
        QVERIFY(other.key.isEmpty());
        QCOMPARE(other.attributes.value(QStringLiteral("display_label")).toString(), QStringLiteral("Other"));
    }
}

// Eight priced lines of 100 to 170 g at 0.01 cost 1.0 to 1.7, 10.8 in all, and two lines have no
// price. Folding to 5 rows leaves two remainders, which are kept apart by direction, so the result
// may be longer than the limit.
void TestPropertyContribution::foldEightRows()
{
    Fixture f;
    for (int i = 0; i < 8; ++i) {
        f.recipe.items << recipeLine(QStringLiteral("L%1").arg(i), 100.0 + 10 * i, QStringLiteral("dry"),
                                     QStringLiteral("l%1").arg(i), 10 + i);
        f.rows << stock(10 + i, 0.01);
    }
    f.recipe.items << recipeLine(QStringLiteral("U1"), 40, QStringLiteral("dry"), QStringLiteral("u1"), 30)
                   << recipeLine(QStringLiteral("U2"), 60, QStringLiteral("dry"), QStringLiteral("u2"), 31);
    const PropertyContributionResult r = PropertyContribution::decomposeCost(f.input());
    const QList<ContributionRow> folded = PropertyContribution::foldRows(r.rows, 5);
    QCOMPARE(keysOf(folded), (QStringList{"l7", "l6", "l5", "l4", "l3", "Other", "Other"}));
    const ContributionRow &priced = folded[5];
    QCOMPARE(priced.direction, ContributionDirection::Positive);
    // The remainder is made of l0, l1 and l2: 330 g, worth 3.3, with a share of 3.3 / 10.8, about
    // 0.31. The shares are relative to all rows, not to the folded ones.
    QVN_COMPARE_NEAR(priced.amount, 100.0 + 110.0 + 120.0, 1e-9);
    QVN_COMPARE_NEAR(priced.value, 3.3, 1e-9);
    QVN_COMPARE_NEAR(priced.magnitudeShare.value_or(-1), 3.3 / r.termSum, 1e-12);
    QVN_COMPARE_NEAR(priced.signedShare.value_or(-1), 3.3 / r.termSum, 1e-12);
    const ContributionRow &unpriced = folded[6];
    QCOMPARE(unpriced.direction, ContributionDirection::Neutral);
    // The unpriced lines of 40 g and 60 g form a separate remainder, so their mass is not mistaken
    // for priced mass.
    QVN_COMPARE_NEAR(unpriced.amount, 100.0, 1e-9);
    QCOMPARE(unpriced.status, 0);
    // A list exactly as long as the limit is not folded.
    QVERIFY(PropertyContribution::foldRows(r.rows.mid(0, 5), 5).size() == 5);
}

// One priced line of 600 g at 0.005 costs 3.00, and 400 g have no price, so coverage is 60 %. The
// display name contains markup characters to show where escaping happens.
void TestPropertyContribution::presentation()
{
    Fixture f;
    f.recipe.items = {line(0, 600), recipeLine(QStringLiteral("Odd"), 400, QStringLiteral("dry"), QStringLiteral("odd"), 8)};
    f.rows = {stock(0, 0.005)};
    const PropertyContributionResult r = PropertyContribution::decomposeCost(f.input());
    const QMap<QString, QString> names{{QStringLiteral("fish_meal"), QStringLiteral("Fish <Meal> & Co")}};

    const PropertyContributionPresentation p = PropertyContribution::present(r, names, 5);
    QCOMPARE(p.label, QStringLiteral("Cost"));
    QCOMPARE(p.classText, QStringLiteral("Exact decomposition"));
    QCOMPARE(p.totalText, QStringLiteral("3.00"));
    QCOMPARE(p.coverageText, QStringLiteral("Coverage: 60%"));
    // A cost result has no coverage summary, so no ingredient-count notes.
    QCOMPARE(p.notes, (QStringList{"Incomplete data", "missing_cost_metadata"}));
    QCOMPARE(p.rows.size(), 2);
    // The label stays as plain text in the presentation; summaryHtml escapes it when it builds the
    // page, so callers of present() must escape it themselves before using it in HTML.
    QCOMPARE(p.rows[0].label, QStringLiteral("Fish <Meal> & Co"));
    QCOMPARE(p.rows[0].amountText, QStringLiteral("600.0"));
    QCOMPARE(p.rows[0].valueText, QStringLiteral("3.00"));
    QCOMPARE(p.rows[0].shareText, QStringLiteral("100.0%"));
    // The name map has no entry for this key, so the key itself is shown.
    QCOMPARE(p.rows[1].label, QStringLiteral("odd"));
    QCOMPARE(p.residualLines, QStringList{"Residual: contribution.residual.missing_metadata = 0.00"});

    QCOMPARE(PropertyContribution::summaryHtml(r, names, 5),
             QStringLiteral("<p><b>Contribution</b> — Cost</p><p>Top contributors: 3.00</p><p>Coverage: 60%</p><ul>"
                            "<li>Fish &lt;Meal&gt; &amp; Co — 3.00 (Share 100.0%)</li><li>odd — 0.00 (Share 0.0%)</li>"
                            "</ul><p style=\"color:#666;\">Residual: contribution.residual.missing_metadata = 0.00</p>"));
    // An unknown property id is returned unchanged as its own label.
    QCOMPARE(PropertyContribution::propertyLabel(QStringLiteral("fibre")), QStringLiteral("fibre"));
    QCOMPARE(PropertyContribution::propertyLabel(QStringLiteral("oil")), QStringLiteral("Oil / fat"));
}

// A default result already has the class NotAvailable. The texts and lists stay empty, so a reader
// sees the class and not a misleading zero total.
void TestPropertyContribution::presentationOfNotAvailable()
{
    const PropertyContributionResult r;
    const PropertyContributionPresentation p = PropertyContribution::present(r, {}, 5);
    QCOMPARE(p.classText, QStringLiteral("Not available"));
    QCOMPARE(p.notes, QStringList{"Not available"});
    QVERIFY(p.totalText.isEmpty() && p.coverageText.isEmpty() && p.rows.isEmpty() && p.residualLines.isEmpty());
    QCOMPARE(PropertyContribution::summaryHtml(r, {}, 5), QStringLiteral("<p><i>Not available</i></p>"));

    // InfluenceOnly is shortened in the same way: the summary is one sentence without figures.
    PropertyContributionResult influence;
    influence.decompositionClass = DecompositionClass::InfluenceOnly;
    QCOMPARE(PropertyContribution::summaryHtml(influence, {}, 5), QStringLiteral("<p><i>Influence only</i></p>"));
}

// finalized() sets the result's own coverage to 1.0, so the 80 % can come only from the summary:
// once computed, the summary takes precedence in the text.
void TestPropertyContribution::coverageLineFromSummary()
{
    PropertyContributionResult r = finalized({term(QStringLiteral("a"), 4.0)});
    r.propertyId = QStringLiteral("oil");
    r.coverageSummary.computed = true;
    r.coverageSummary.eligible = 3;
    r.coverageSummary.available = 2;
    r.coverageSummary.unavailable = 1;
    r.coverageSummary.coverage01 = 0.8;
    const PropertyContributionPresentation p = PropertyContribution::present(r, {}, 5);
    QCOMPARE(p.coverageText, QStringLiteral("Coverage: 80%"));
    QCOMPARE(p.notes, (QStringList{"Incomplete data", "Oil / fat: 2 of 3 ingredients provide data.",
                                   "Oil / fat: no data for 1 ingredients."}));

    // With no ingredient lacking data the coverage text, the "Incomplete data" note and the
    // missing-data note disappear, and the ingredient count remains.
    r.coverageSummary.unavailable = 0;
    r.coverageSummary.available = 3;
    r.coverageSummary.coverage01 = 1.0;
    const PropertyContributionPresentation complete = PropertyContribution::present(r, {}, 5);
    QVERIFY(complete.coverageText.isEmpty());
    QCOMPARE(complete.notes, QStringList{"Oil / fat: 3 of 3 ingredients provide data."});
}

QTEST_GUILESS_MAIN(TestPropertyContribution)
#include "TestPropertyContribution.moc"
