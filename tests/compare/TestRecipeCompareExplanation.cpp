/*
 * Checks the plain-language summary of how recipe B differs from recipe A: headline, major
 * changes, nutrition shifts, watch-outs and their HTML. Most tests build a Fixture from two line
 * lists, which derives recipes, totals and ingredient rows from one pair of snapshots, and then
 * call its summarize with optional stock data and costs. The role and wording tests skip the
 * Fixture and fill single rows by hand. Expected texts are compared in full in most places, so a
 * change of wording in RecipeCompareExplanation has to be matched here.
 */
#include "analysis/metrics/RecipeFigures.h"
#include "compare/RecipeCompareExplanation.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;

// Needed so that the role can be a column of the test table. It stays at global scope because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(IngredientChangeRole)

namespace {

// Extra water is kept apart from the lines, so a test can raise the liquid of a recipe without
// adding an ingredient row.
RecipeVersionSnapshot snapshotOf(const QList<RecipeLine> &lines, double extraWater = 0.0)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("R");
    snapshot.items = lines;
    snapshot.extraWaterMlPerKg = extraWater;
    snapshot.baitType = BaitType::Boilie;
    return snapshot;
}

// The three figures are wrapped as known values, so a 0.0 passed here is a real zero. A missing
// figure is a default OptionalNumber, which a test has to set afterwards.
InventoryIngredientRow stocked(int index, double protein, double fat, double fibre)
{
    InventoryIngredientRow row;
    row.ingredientIndex = index;
    row.protein = OptionalNumber(protein);
    row.fat = OptionalNumber(fat);
    row.fiber = OptionalNumber(fibre);
    return row;
}

/** Everything `summarize` reads, built from two line lists the way the comparison does. */
struct Fixture
{
    Recipe a;
    Recipe b;
    CompareTotals totals;
    QList<CompareIngredientRow> rows;

    // Side A comes first in each call below. Swapping the sides in one of them would turn rises
    // into falls for that part only, and the summary would contradict itself.
    Fixture(const QList<RecipeLine> &linesA, const QList<RecipeLine> &linesB, double waterA = 0.0,
            double waterB = 0.0)
    {
        const RecipeVersionSnapshot sa = snapshotOf(linesA, waterA);
        const RecipeVersionSnapshot sb = snapshotOf(linesB, waterB);
        a = recipeFromSnapshotEntry(sa);
        b = recipeFromSnapshotEntry(sb);
        // Default settings are used, so the totals do not depend on what a user has saved.
        totals = totalsAtOneKg(sa, sb, AppSettings());
        rows = buildCompareIngredientRows(sa, sb);
    }

    // With no arguments there is no stock data and both costs are a complete 0.0, so neither
    // nutrition nor cost adds to the summary.
    RecipeCompareSummary summarize(const QList<InventoryIngredientRow> &inventory = {}, double costA = 0.0,
                                   double costB = 0.0, bool priced = true) const
    {
        // Costs are handed in directly and not worked out from the lines. The one priced flag
        // marks both sides, so the two are either both complete or both incomplete.
        RecipeCost ca;
        ca.totalCost = costA;
        ca.complete = priced;
        RecipeCost cb;
        cb.totalCost = costB;
        cb.complete = priced;
        return RecipeCompareExplanation::summarize(a, b, totals, rows, ca, cb, inventory);
    }
};

// The dry lines add up to 1000 g, and each has its own ingredient index, which ties it to a stock
// row if one is given.
QList<RecipeLine> baseLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500, QStringLiteral("dry"), QString(), 0),
            recipeLine(QStringLiteral("Casein"), 300, QStringLiteral("dry"), QString(), 1),
            recipeLine(QStringLiteral("Birdfood"), 200, QStringLiteral("dry"), QString(), 2)};
}

// Tests compare this for equality, so it must match the produced headline to the last character,
// including the full stop.
const QString kVerySimilar = QStringLiteral("The selected recipes are very similar; only small changes were detected.");

} // namespace

class TestRecipeCompareExplanation : public QObject
{
    Q_OBJECT

private slots:
    void role_data();
    void role();
    void changeLine_data();
    void changeLine();
    void identicalRecipesAreVerySimilar();
    void emptyRecipesGiveHeadlineOnly();
    void verySimilarLimitsAreStrict_data();
    void verySimilarLimitsAreStrict();
    void majorChangesRankedAndCapped();
    void aLineHalvedLeadsManyRaisedALittle();
    void nutritionShift_data();
    void nutritionShift();
    void nutritionNeedsDataForEveryDryLine();
    void watchOutsKeepFirstTwo();
    void headlineDrivers_data();
    void headlineDrivers();
    void htmlRendering();
};

void TestRecipeCompareExplanation::role_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("binding");
    QTest::addColumn<double>("oilContent");
    QTest::addColumn<IngredientChangeRole>("role");
    // A negative number marks a cell without data, since a real binding strength or oil content of
    // 0 has to stay possible. The test leaves the stock field unset for it.
    const double none = -1.0;
    // The binding limit includes 0.55: this row is a binder, and the next one at 0.54 is not. The
    // name alone does not decide it, as the same fish meal without a figure is Other.
    QTest::addRow("fish meal with binding 0.55") << QStringLiteral("Fish meal") << QStringLiteral("dry") << 0.55 << none
                                                 << IngredientChangeRole::Binder;
    QTest::addRow("fish meal with binding 0.54") << QStringLiteral("Fish meal") << QStringLiteral("dry") << 0.54 << none
                                                 << IngredientChangeRole::Other;
    QTest::addRow("fish meal without binding") << QStringLiteral("Fish meal") << QStringLiteral("dry") << none << none
                                               << IngredientChangeRole::Other;
    // The word meal is not enough for cereal bulk. Krill meal and fish meal stay Other, while corn
    // meal and bird food meal count as cereal.
    QTest::addRow("krill meal") << QStringLiteral("Krill meal") << QStringLiteral("dry") << none << none
                                << IngredientChangeRole::Other;
    QTest::addRow("corn meal") << QStringLiteral("Corn meal") << QStringLiteral("dry") << none << none
                               << IngredientChangeRole::CerealBulk;
    QTest::addRow("birdfood meal") << QStringLiteral("Bird food meal") << QStringLiteral("dry") << none << none
                                   << IngredientChangeRole::CerealBulk;
    // The line kind goes before the name: casein entered as a flavour is a liquid line, whatever
    // its name suggests.
    QTest::addRow("flavour line") << QStringLiteral("Casein") << QStringLiteral("flavour") << none << none
                                  << IngredientChangeRole::LiquidLine;
    // The kind is dry here, so the extract role comes from the name. The headline table further
    // down shows that such a powder still does not count as a liquid change.
    QTest::addRow("dry extract") << QStringLiteral("Yeast extract") << QStringLiteral("dry") << none << none
                                 << IngredientChangeRole::LiquidExtract;
    QTest::addRow("oil by name") << QStringLiteral("Hemp oil powder") << QStringLiteral("dry") << none << none
                                 << IngredientChangeRole::Oil;
    // Nothing in this name speaks of oil, so the 35.0 in the stock row alone has to give the role.
    QTest::addRow("oil by content") << QStringLiteral("Tiger nut") << QStringLiteral("dry") << none << 35.0
                                    << IngredientChangeRole::Oil;
    QTest::addRow("preservative") << QStringLiteral("Potassium sorbate") << QStringLiteral("dry") << none << none
                                  << IngredientChangeRole::Preservative;
    QTest::addRow("other") << QStringLiteral("Garlic") << QStringLiteral("dry") << none << none
                           << IngredientChangeRole::Other;
}

void TestRecipeCompareExplanation::role()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(double, binding);
    QFETCH(double, oilContent);
    QFETCH(IngredientChangeRole, role);
    CompareIngredientRow row;
    // The row and the stock entry carry the same index, so they describe the same ingredient.
    row.ingredientIndex = 4;
    row.name = name;
    InventoryIngredientRow inventory;
    inventory.ingredientIndex = 4;
    // Skipping the assignment leaves the field empty, which is not the same as storing 0.
    if (binding >= 0.0)
        inventory.bindingStrength = OptionalNumber(binding);
    if (oilContent >= 0.0)
        inventory.oilContent = OptionalNumber(oilContent);
    QCOMPARE(RecipeCompareExplanation::ingredientRole(row, recipeLineTypeFromWord(kind), &inventory), role);
}

void TestRecipeCompareExplanation::changeLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("amountA");
    QTest::addColumn<double>("amountB");
    QTest::addColumn<bool>("presentA");
    QTest::addColumn<QString>("line");
    QTest::addRow("added oil, 25 g") << QStringLiteral("Custom oil blend") << QStringLiteral("dry") << 0.0 << 25.0
                                     << false << QStringLiteral("Custom oil blend was added at 25 g/kg.");
    // An added 10 ml prints with a decimal as 10.0, while the 25 g above print whole. The unit
    // follows the line kind, ml for the flavour and g for dry lines.
    QTest::addRow("added flavour, 10 ml") << QStringLiteral("Custom scent") << QStringLiteral("flavour") << 0.0 << 10.0
                                          << false
                                          << QStringLiteral("Custom scent was added at 10.0 ml/kg, raising liquid "
                                                            "phase and attraction potential.");
    // The rise of 10.4 loses its decimal and reads 10, so the printed amount can be up to half a
    // unit away from the real one.
    QTest::addRow("rise of 10.4 is whole") << QStringLiteral("Custom casein") << QStringLiteral("dry") << 100.0
                                           << 110.4 << true
                                           << QStringLiteral("Custom casein increased by 10 g/kg, supporting firmness "
                                                             "and protein structure.");
    // Both amounts and their difference of 2.25 are exact in binary, so this is a true tie, and it
    // must round up to 2.3. The fall is told by the verb, and the number carries no minus sign.
    QTest::addRow("fall of 2.25") << QStringLiteral("Custom semolina") << QStringLiteral("dry") << 100.0 << 97.75
                                  << true
                                  << QStringLiteral("Custom semolina decreased by 2.3 g/kg, reducing cereal bulk.");
    // A cereal match on this name would append a clause about bulk. The sentence has to end after
    // the amount.
    QTest::addRow("fishmeal rise is no cereal bulk") << QStringLiteral("Fishmeal") << QStringLiteral("dry") << 300.0
                                                     << 340.0 << true
                                                     << QStringLiteral("Fishmeal increased by 40 g/kg.");
}

void TestRecipeCompareExplanation::changeLine()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(double, amountA);
    QFETCH(double, amountB);
    QFETCH(bool, presentA);
    QFETCH(QString, line);
    CompareIngredientRow row;
    row.name = name;
    row.amountA = amountA;
    row.amountB = amountB;
    row.presentInA = presentA;
    // Side B always has the line, so the table covers added and changed lines but no removed ones.
    row.presentInB = true;
    // The difference is B minus A, so a positive value means that B has more.
    row.delta = amountB - amountA;
    const RecipeLineType lineKind = recipeLineTypeFromWord(kind);
    // No stock row is passed, so the role rests on name and line kind alone. The same role then
    // picks the closing clause of the sentence.
    const IngredientChangeRole role = RecipeCompareExplanation::ingredientRole(row, lineKind, nullptr);
    QCOMPARE(RecipeCompareExplanation::ingredientChangeLine(row, lineKind, role, !presentA, false, row.delta > 0.0),
             line);
}

void TestRecipeCompareExplanation::identicalRecipesAreVerySimilar()
{
    // Without a difference the headline stands alone, yet hasContent must be true, or the HTML
    // would ask the user to select two recipes.
    const Fixture f(baseLines(), baseLines());
    const RecipeCompareSummary summary = f.summarize();
    QCOMPARE(summary.headline, kVerySimilar);
    QVERIFY(summary.majorChanges.isEmpty());
    QVERIFY(summary.nutrition.isEmpty());
    QVERIFY(summary.watchOuts.isEmpty());
    QVERIFY(summary.hasContent);
}

void TestRecipeCompareExplanation::emptyRecipesGiveHeadlineOnly()
{
    const Fixture f({}, {});
    // Empty recipes have a dry total of zero, so this also covers shares and percentages that have
    // nothing to divide by. Equal costs of 2.0 keep the cost watch-out away.
    const RecipeCompareSummary summary = f.summarize({}, 2.0, 2.0);
    QCOMPARE(summary.headline, kVerySimilar);
    QVERIFY(summary.hasContent && summary.majorChanges.isEmpty() && summary.watchOuts.isEmpty());
}

void TestRecipeCompareExplanation::verySimilarLimitsAreStrict_data()
{
    QTest::addColumn<double>("semolinaB");
    QTest::addColumn<bool>("verySimilar");
    // A line may move by less than 5 g: 500 to 504.9 passes, and 505.0 sits on the limit and
    // already fails.
    QTest::addRow("line change 4.9") << 504.9 << true;
    QTest::addRow("line change exactly 5") << 505.0 << false;
}

void TestRecipeCompareExplanation::verySimilarLimitsAreStrict()
{
    QFETCH(double, semolinaB);
    QFETCH(bool, verySimilar);
    QList<RecipeLine> b = baseLines();
    b[0].gramsPerKg = semolinaB;
    const Fixture f(baseLines(), b);
    QCOMPARE(f.summarize().headline == kVerySimilar, verySimilar);

    // A dry total 10 g apart is not very similar either, although no line moved 5 g.
    QList<RecipeLine> spread = baseLines();
    // The rises of 4, 4 and 2 g stay under the line limit one by one, but together they take the
    // dry total from 1000 to 1010 g.
    spread[0].gramsPerKg += 4.0;
    spread[1].gramsPerKg += 4.0;
    spread[2].gramsPerKg += 2.0;
    QVERIFY(Fixture(baseLines(), spread).summarize().headline != kVerySimilar);
}

void TestRecipeCompareExplanation::majorChangesRankedAndCapped()
{
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Custom A"), 100), recipeLine(QStringLiteral("Custom B"), 100),
                                 recipeLine(QStringLiteral("Custom C"), 100), recipeLine(QStringLiteral("Custom D"), 100),
                                 recipeLine(QStringLiteral("Custom E"), 100), recipeLine(QStringLiteral("Custom F"), 100)};
    // Each line starts at 100 g, so ranking by grams and ranking by share give the same order,
    // from F at +60 down to A at +10.
    QList<RecipeLine> b = a;
    for (int i = 0; i < b.size(); ++i)
        b[i].gramsPerKg += 10.0 * (i + 1);
    const RecipeCompareSummary summary = Fixture(a, b).summarize();
    // Four lines are kept, F, E, D and C. The rises of 20 g and 10 g are left out.
    QCOMPARE(summary.majorChanges.size(), 4);
    QCOMPARE(summary.majorChanges.first(), QStringLiteral("Custom F increased by 60 g/kg."));
    QCOMPARE(summary.majorChanges.last(), QStringLiteral("Custom C increased by 30 g/kg."));

    // Two rows with the same name and amount give one line.
    const QList<RecipeLine> twinsB = {recipeLine(QStringLiteral("Custom twin"), 20, QStringLiteral("dry"), QString(), 7),
                                      recipeLine(QStringLiteral("Custom twin"), 20, QStringLiteral("dry"), QString(), 8)};
    // Side A is empty, so both rows count as added and would give the same sentence twice. Their
    // indexes 7 and 8 differ, so the repeat has to be dropped without relying on the index.
    const RecipeCompareSummary twins = Fixture({}, twinsB).summarize();
    QCOMPARE(twins.majorChanges, QStringList{QStringLiteral("Custom twin was added at 20 g/kg.")});
}

void TestRecipeCompareExplanation::aLineHalvedLeadsManyRaisedALittle()
{
    // An optimizer run: betaine halved from 20 to 10.1 g, every other line raised by 10 g (a point of the kilogram).
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Custom fishmeal"), 300), recipeLine(QStringLiteral("Custom semolina"), 250),
                                 recipeLine(QStringLiteral("Custom soya"), 150), recipeLine(QStringLiteral("Custom maize"), 100),
                                 recipeLine(QStringLiteral("Custom milk"), 100), recipeLine(QStringLiteral("Custom krill"), 80),
                                 recipeLine(QStringLiteral("Custom betaine"), 20)};
    // The loop raises betaine too, and the line after it then sets betaine to its final 10.1 g.
    // The assignment has to come second.
    QList<RecipeLine> b = a;
    for (RecipeLine &line : b)
        line.gramsPerKg += 10.0;
    b.last().gramsPerKg = 10.1;
    const RecipeCompareSummary summary = Fixture(a, b).summarize();
    // Betaine loses 9.9 g, the fewest grams of all, but that is 49.5 % of its 20 g. Fishmeal gains
    // 10 g on 300 g, about 3 %. Ranking by grams would put betaine last and, with four lines kept,
    // hide it.
    QVERIFY2(!summary.majorChanges.isEmpty()
                 && summary.majorChanges.first() == QStringLiteral("Custom betaine decreased by 9.9 g/kg."),
             qPrintable(summary.majorChanges.join(QStringLiteral(" | "))));

    // Of two cuts of one share, the one of more grams comes first.
    const QList<RecipeLine> c = {recipeLine(QStringLiteral("Custom small"), 20), recipeLine(QStringLiteral("Custom large"), 400)};
    const QList<RecipeLine> d = {recipeLine(QStringLiteral("Custom small"), 10), recipeLine(QStringLiteral("Custom large"), 200)};
    // Both lines are halved, so the shares tie at 50 %, and 200 g goes before 10 g. The small line
    // stands first in the list, so keeping list order would fail.
    const RecipeCompareSummary cuts = Fixture(c, d).summarize();
    QCOMPARE(cuts.majorChanges.value(0), QStringLiteral("Custom large decreased by 200 g/kg."));
}

void TestRecipeCompareExplanation::nutritionShift_data()
{
    QTest::addColumn<double>("proteinB");
    QTest::addColumn<QStringList>("nutrition");
    // The shift has to reach a full point: 40.0 to 40.99 is silent, and 40.0 to 41.0 is reported.
    QTest::addRow("0.99 points") << 40.99 << QStringList{};
    QTest::addRow("1.0 point") << 41.0 << QStringList{QStringLiteral("Protein increased from 40.0% to 41.0%.")};
    QTest::addRow("fall") << 30.0 << QStringList{QStringLiteral("Protein decreased from 40.0% to 30.0%.")};
}

void TestRecipeCompareExplanation::nutritionShift()
{
    QFETCH(double, proteinB);
    QFETCH(QStringList, nutrition);
    // Same lines, other ingredients (indexes): only the data of the rows moves the shift.
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Meal one"), 1000, QStringLiteral("dry"), QString(), 0)};
    const QList<RecipeLine> b = {recipeLine(QStringLiteral("Meal two"), 1000, QStringLiteral("dry"), QString(), 1)};
    // A single dry line makes up the whole mix, so the figure of the mix is the figure of its
    // stock row. Fat and fibre are equal on both sides and must add no sentence.
    const QList<InventoryIngredientRow> inventory = {stocked(0, 40.0, 10.0, 5.0), stocked(1, proteinB, 10.0, 5.0)};
    QCOMPARE(Fixture(a, b).summarize(inventory).nutrition, nutrition);
}

void TestRecipeCompareExplanation::nutritionNeedsDataForEveryDryLine()
{
    // The out-of-stock line would read as 0 % protein and fake a 30-point fall.
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Meal one"), 700, QStringLiteral("dry"), QString(), 0),
                                 recipeLine(QStringLiteral("Meal two"), 300, QStringLiteral("dry"), QString(), 1)};
    QList<RecipeLine> b = a;
    // Index 2 has no row in the inventory below, so side B lacks all three figures for 300 g of
    // its mix.
    b[1] = recipeLine(QStringLiteral("Meal three"), 300, QStringLiteral("dry"), QString(), 2);
    InventoryIngredientRow noFibre = stocked(1, 40.0, 10.0, 0.0);
    // This ingredient is in stock, but its fibre is unknown. That differs from the 0.0 passed just
    // above, which would count as a measured value.
    noFibre.fiber = OptionalNumber();
    const QList<InventoryIngredientRow> inventory = {stocked(0, 40.0, 10.0, 5.0), noFibre};
    const QStringList nutrition = Fixture(a, b).summarize(inventory).nutrition;
    // One sentence names all the figures that cannot be compared. It takes the place of the
    // shifts, so no protein change may appear beside it.
    QCOMPARE(nutrition.size(), 1);
    QVERIFY2(!nutrition.first().startsWith(QStringLiteral("Protein")), qPrintable(nutrition.first()));
    QVERIFY2(nutrition.first().contains(QStringLiteral("protein, fat, fibre")), qPrintable(nutrition.first()));

    const DryMixNutrition withGap = RecipeCompareExplanation::dryMixNutrition(Fixture(a, b).b, inventory);
    // A single dry line without a stock row is enough to make all three figures of side B
    // incomplete.
    QVERIFY(!withGap.proteinComplete && !withGap.fatComplete && !withGap.fibreComplete);
    const DryMixNutrition partial = RecipeCompareExplanation::dryMixNutrition(Fixture(a, b).a, inventory);
    // Completeness is kept per figure: the gap in fibre leaves protein and fat usable. Protein is
    // weighted by amount, (700 × 40 + 300 × 40) / 1000 = 40.
    QVERIFY(partial.proteinComplete && partial.fatComplete && !partial.fibreComplete);
    QVN_COMPARE_NEAR(partial.protein, 40.0, 1e-9);
}

void TestRecipeCompareExplanation::watchOutsKeepFirstTwo()
{
    // Liquid up 25 ml, binder removed, oil up 20 g, cost up 1.5: all four conditions hold.
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Semolina"), 600), recipeLine(QStringLiteral("Casein"), 100),
                                 recipeLine(QStringLiteral("Salmon oil"), 10, QStringLiteral("dry"))};
    // Casein is missing here, which is the loss of the binder, and the salmon oil goes from 10 to
    // 30 g. The liquid rise comes from the water passed to the Fixture.
    const QList<RecipeLine> b = {recipeLine(QStringLiteral("Semolina"), 600),
                                 recipeLine(QStringLiteral("Salmon oil"), 30, QStringLiteral("dry"))};
    const RecipeCompareSummary summary = Fixture(a, b, 0.0, 25.0).summarize({}, 2.0, 3.5, true);
    // The list stops at two, and the order is fixed by the summary: liquid first, then cost.
    // Binding and oil find no place while the costs are complete.
    QCOMPARE(summary.watchOuts, (QStringList{QStringLiteral("Higher liquid phase — check drying and leakage risk."),
                                             QStringLiteral("Cost per kg rose noticeably.")}));
    // Unpriced costs drop the cost watch-out; the binding one follows.
    const RecipeCompareSummary unpriced = Fixture(a, b, 0.0, 25.0).summarize({}, 2.0, 3.5, false);
    // The costs still differ by 1.5, but incomplete prices make that difference unreliable, so the
    // place goes to the next condition.
    QCOMPARE(unpriced.watchOuts.last(), QStringLiteral("Binding fell while liquid rose — review structure."));
}

void TestRecipeCompareExplanation::headlineDrivers_data()
{
    QTest::addColumn<QList<RecipeLine>>("added");
    QTest::addColumn<double>("waterB");
    QTest::addColumn<QString>("headline");
    // Maize at 50 g is the driver left out, although the scent adds only 20. The choice therefore
    // does not follow the amounts, and liquid changes go before cereals.
    QTest::addRow("three drivers, two named")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Krill"), 50), recipeLine(QStringLiteral("Maize flour"), 50),
                             recipeLine(QStringLiteral("Custom scent"), 20, QStringLiteral("flavour"))}
        << 0.0 << QStringLiteral("Recipe B differs mainly through marine proteins and liquid changes.");
    // Garlic belongs to no driver group, so the 5 ml of extra water alone must bring up the liquid
    // changes.
    QTest::addRow("water alone is a liquid change")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Custom garlic"), 40)} << 5.0
        << QStringLiteral("Recipe B differs mainly through liquid changes.");
    // This is the same garlic line without the water. The change is too large for the very similar
    // text, so the headline falls back to pointing at the list.
    QTest::addRow("no driver") << QList<RecipeLine>{recipeLine(QStringLiteral("Custom garlic"), 40)} << 0.0
                               << QStringLiteral("Recipe B differs mainly through the ingredient changes below.");
    // Dry powders whose sentence speaks of liquid dry matter: the table shows no liquid changed.
    QTest::addRow("a dry hydrolysate is no liquid change")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Hydrolyzed fish protein"), 25)} << 0.0
        << QStringLiteral("Recipe B differs mainly through marine proteins.");
    // By role this powder is a liquid extract, as the role table shows, so the headline cannot go
    // by role alone. It needs a real change in liquid.
    QTest::addRow("a dry yeast extract is no liquid change")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Yeast extract"), 25)} << 0.0
        << QStringLiteral("Recipe B differs mainly through the ingredient changes below.");
    // Liver and insect meal are animal proteins, and the headline does not call them marine.
    QTest::addRow("liver is no marine protein")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Liver powder"), 25)} << 0.0
        << QStringLiteral("Recipe B differs mainly through animal proteins.");
    // Both groups may be named together, marine proteins first. A mix of krill and insect meal
    // must not be put under marine as a whole.
    QTest::addRow("insect meal beside krill")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Krill meal"), 25), recipeLine(QStringLiteral("Insect meal"), 25)}
        << 0.0 << QStringLiteral("Recipe B differs mainly through marine proteins and animal proteins.");
    // "Soya meal" is a meal, not a marine protein.
    QTest::addRow("a plant meal is no marine protein")
        << QList<RecipeLine>{recipeLine(QStringLiteral("Soya meal"), 25)} << 0.0
        << QStringLiteral("Recipe B differs mainly through cereal and bulk ingredients.");
}

void TestRecipeCompareExplanation::headlineDrivers()
{
    QFETCH(QList<RecipeLine>, added);
    QFETCH(double, waterB);
    QFETCH(QString, headline);
    const QList<RecipeLine> a = {recipeLine(QStringLiteral("Custom base"), 500)};
    // The base line is equal on both sides, so what differs is exactly the added lines and the
    // water. Each case adds at least 25 g or more than one limit's worth, which keeps it clear of
    // the very similar headline.
    const QList<RecipeLine> b = a + added;
    QCOMPARE(Fixture(a, b, 0.0, waterB).summarize().headline, headline);
}

void TestRecipeCompareExplanation::htmlRendering()
{
    // A default summary has no content flag set, and that gives the prompt instead of an empty
    // page.
    QCOMPARE(RecipeCompareExplanation::html(RecipeCompareSummary()),
             QStringLiteral("<p style='margin:0;'>Select two recipes to see what changed.</p>"));
    RecipeCompareSummary summary;
    // The flag has to be set by hand here, since the summary is not produced by summarize.
    summary.hasContent = true;
    summary.headline = QStringLiteral("A & <b>B</b>");
    summary.watchOuts = {QStringLiteral("x<y")};
    // The whole string is compared, so the empty major changes and nutrition lists must leave no
    // heading or empty list behind. Headline and list entries are both escaped, because ingredient
    // names typed by a user can end up in them.
    QCOMPARE(RecipeCompareExplanation::html(summary),
             QStringLiteral("<p style='margin:0 0 2px 0;padding:0;'>A &amp; &lt;b&gt;B&lt;/b&gt;</p>"
                            "<p style='margin:0 0 2px 0;'><b>Watch-outs</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>x&lt;y</li></ul>"));
}

// Only strings and numbers are tested, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(TestRecipeCompareExplanation)
#include "TestRecipeCompareExplanation.moc"
