/*
 * Exercises the proposal code as a pipeline: ingredient roles, then the dosage window of a row,
 * then candidate lists gathered from recipe, inventory and catalog, then the proposals generated
 * from those lists and a snapshot of scores. The table-driven tests start from a neutral row or
 * recipe, apply a small change and compare the result with the expected columns. Each test builds
 * its own catalog and recipe, so no state passes between tests. Generations hold a pointer to the
 * recipe, and a candidate can point at an ingredient row, so those locals must outlive the calls
 * that use them.
 */
#include "advisor/wafter/WafterProposals.h"
#include "analysis/hookbait/RecipeIdentity.h"

#include "support/Builders.h"
#include "support/NearCompare.h"
#include "support/WafterAdvisorFixtures.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace TestSupport;

namespace {

using IngredientEdit = std::function<void(Ingredient &)>;

QStringList ids(const QList<WafterCandidateIngredient> &list)
{
    QStringList result;
    for (const WafterCandidateIngredient &c : list)
        result << c.ingredientId;
    return result;
}

// The id doubles as the name and the other fields keep their defaults. That is enough for an
// ingredient to count as stocked, since the collection tests get inInventory from a row like this.
InventoryIngredientRow stockRow(const QString &id)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = id;
    return row;
}

/** Every distinct |delta| of the proposals' operations. */
QList<double> dosesOf(const QList<WafterDevelopmentProposal> &proposals)
{
    QList<double> doses;
    // Taking the absolute value folds an addition and its matching reduction into one entry: +5
    // and -5 both count as dose 5. Equality is exact, so doses that differed by rounding would
    // show up as extra entries.
    for (const WafterDevelopmentProposal &p : proposals)
        for (const WafterFormulationOperation &op : p.operations)
            if (!doses.contains(std::abs(op.delta)))
                doses << std::abs(op.delta);
    // Sorting lets callers compare against an ascending list without depending on the order in
    // which proposals were generated.
    std::sort(doses.begin(), doses.end());
    return doses;
}

WafterCandidateSnapshot snapshotWith(double physicsBalance, double retention, double soluble)
{
    WafterCandidateSnapshot s;
    s.physicsBalance01 = physicsBalance;
    s.structuralRetentionEvidence01 = retention;
    s.solubleReleasePotential01 = soluble;
    return s;
}

} // namespace

// QtTest stores table cells by meta type, so the function type and the operation list are declared
// here, at global scope as the macro requires. QFETCH must name the same type as addColumn or the
// test aborts.
Q_DECLARE_METATYPE(IngredientEdit)
Q_DECLARE_METATYPE(QList<WafterFormulationOperation>)

class TestWafterProposals : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs private slots as tests and pairs each one with the slot of the same name plus
    // "_data". Renaming one half of a pair leaves the test without its rows.
    void roleTests_data();
    void roleTests();
    void dosageWindow_data();
    void dosageWindow();
    void dosesWithinWindowBounds();
    void operationTokenAndAvailability();
    void applyOperations_data();
    void applyOperations();
    void dryMassPreservation_data();
    void dryMassPreservation();
    void candidateCollection();
    void carrierThreshold_data();
    void carrierThreshold();
    void catalogAdmissionLimit();
    void confidenceLimitedLadder();
    void flavourNeverDosed();
    void releaseGoals();
    void blockedPathStopsAfterMechanicalGoals();
};

// The edit column holds a function that changes a neutral row, so a table line shows just the
// property under test. The four flags after it must follow the column order: binder, flavour,
// liquid food, carrier.
void TestWafterProposals::roleTests_data()
{
    QTest::addColumn<IngredientEdit>("edit");
    QTest::addColumn<bool>("binder");
    QTest::addColumn<bool>("flavour");
    QTest::addColumn<bool>("liquidFood");
    QTest::addColumn<bool>("carrier");

    // The baseline: the unedited row has no role, so a true flag further down comes from the edit
    // and not from the fixture.
    QTest::addRow("plain row") << IngredientEdit([](Ingredient &) {}) << false << false << false << false;
    QTest::addRow("binder category, any case")
        << IngredientEdit([](Ingredient &i) { i.primaryCategoryId = QStringLiteral("binder"); }) << true << false
        << false << false;
    QTest::addRow("albumin keyword") << IngredientEdit([](Ingredient &i) { i.functionalTags = QStringLiteral("albumin"); })
                                     << true << false << false << false;
    // Keywords match whole words. A plain substring search would find "albumin" in "albuminoid"
    // and turn this row into a binder.
    QTest::addRow("albumin inside a word does not match")
        << IngredientEdit([](Ingredient &i) { i.functionalTags = QStringLiteral("albuminoid"); }) << false << false
        << false << false;
    // This keyword sits in intelligenceTags, while the other tag rows use functionalTags, so both
    // fields have to be searched.
    QTest::addRow("acid keyword") << IngredientEdit([](Ingredient &i) { i.intelligenceTags = QStringLiteral("acid"); })
                                  << false << true << false << false;
    // The leading space and the capital in the unit check that it is trimmed and compared without
    // case. A maximum of 0.4 percent is 4 g/kg, which is under the line, so the row counts as a
    // flavour.
    QTest::addRow("drops with a 0.4 percent maximum") << IngredientEdit([](Ingredient &i) {
        i.unit = QStringLiteral(" Drops");
        i.usageMax.set(0.4);
    }) << false << true << false << false;
    // 0.5 percent is 5 g/kg, no longer below the 5 g/kg line.
    QTest::addRow("ml with a 0.5 percent maximum") << IngredientEdit([](Ingredient &i) {
        i.unit = QStringLiteral("ml");
        i.usageMax.set(0.5);
    }) << false << false << false << false;
    QTest::addRow("soluble yeast") << IngredientEdit([](Ingredient &i) { i.functionalTags = QStringLiteral("yeast"); })
                                   << false << false << true << false;
    // The category alone would suggest a liquid food, but the sweetener tag makes the row a
    // flavour and the flavour role wins. The two roles must not overlap here, because soluble
    // foods are dosed on the gram ladder.
    QTest::addRow("liquid food that is a flavour") << IngredientEdit([](Ingredient &i) {
        i.primaryCategoryId = QStringLiteral("LIQUID_FOOD");
        i.functionalTags = QStringLiteral("sweetener");
    }) << false << true << false << false;
    QTest::addRow("cereal carrier") << IngredientEdit([](Ingredient &i) { i.category = QStringLiteral("Cereal"); })
                                    << false << false << false << true;
    // Density alone can make a carrier, without a category or tag. The next row shows that a
    // density of 0.9 no longer does so once an explicit buoyancy value is present.
    QTest::addRow("dense without buoyancy") << IngredientEdit([](Ingredient &i) { i.density.set(0.85); })
                                            << false << false << false << true;
    QTest::addRow("dense with a buoyancy value") << IngredientEdit([](Ingredient &i) {
        i.density.set(0.9);
        i.buoyancyFactor = 0.1;
        i.buoyancyFactorExplicit = true;
    }) << false << false << false << false;
    // The flour tag would make this a carrier, but the pop_up_base tag excludes it. The binder tag
    // in the next row has the same effect, so an ingredient is not offered as both the active part
    // and the filler of a swap.
    QTest::addRow("flour that floats is no carrier") << IngredientEdit([](Ingredient &i) {
        i.functionalTags = QStringLiteral("flour pop_up_base");
    }) << false << false << false << false;
    QTest::addRow("binder flour is no carrier") << IngredientEdit([](Ingredient &i) {
        i.functionalTags = QStringLiteral("flour binder");
    }) << true << false << false << false;
}

// All four predicates run on every row, so a row also pins the roles an ingredient must not have.
// A change that widens one role shows up in the rows written for another.
void TestWafterProposals::roleTests()
{
    QFETCH(IngredientEdit, edit);
    QFETCH(bool, binder);
    QFETCH(bool, flavour);
    QFETCH(bool, liquidFood);
    QFETCH(bool, carrier);
    Ingredient ingredient = wafterRow(QStringLiteral("x"), QString());
    edit(ingredient);
    QCOMPARE(isWafterBinderIngredient(ingredient), binder);
    QCOMPARE(isWafterFlavourIngredient(ingredient), flavour);
    QCOMPARE(isWafterLiquidFoodIngredient(ingredient), liquidFood);
    QCOMPARE(isWafterCarrierIngredient(ingredient), carrier);
}

// Without usage values the maximum depends on the line type: 40 g/kg for dry and 15 for liquid. A
// flavour line is held to 2. A usage maximum can lower these ceilings but not raise them.
void TestWafterProposals::dosageWindow_data()
{
    QTest::addColumn<IngredientEdit>("edit");
    QTest::addColumn<QString>("lineKind");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("fromDefaults");
    QTest::addColumn<QString>("reason");

    QTest::addRow("dry without usage values") << IngredientEdit([](Ingredient &) {}) << QStringLiteral("dry") << true
                                              << 0.0 << 40.0 << true << QString();
    // The capital in "Liquid" also checks that the line type is parsed without regard to case.
    QTest::addRow("liquid without usage values") << IngredientEdit([](Ingredient &) {}) << QStringLiteral("Liquid")
                                                 << true << 0.0 << 15.0 << true << QString();
    // Usage limits are percent of the dry mix: 1 percent is 10 g/kg.
    QTest::addRow("1 percent maximum is 10 g/kg") << IngredientEdit([](Ingredient &i) { i.usageMax.set(1.0); })
                                                  << QStringLiteral("dry") << true << 0.0 << 10.0 << false << QString();
    QTest::addRow("0.5 to 3 percent") << IngredientEdit([](Ingredient &i) {
        i.usageMin.set(0.5);
        i.usageMax.set(3.0);
    }) << QStringLiteral("dry") << true << 5.0 << 30.0 << false << QString();
    // 30 percent is 300 g/kg, so the ceiling of 40 still holds. fromDefaults is false all the
    // same, because the row does carry a usage value, even though the resulting number equals the
    // default.
    QTest::addRow("a maximum above the default leaves it") << IngredientEdit([](Ingredient &i) { i.usageMax.set(30.0); })
                                                           << QStringLiteral("dry") << true << 0.0 << 40.0 << false
                                                           << QString();
    // An invalid window still carries its bounds, here 0 to 40, so callers have to test valid and
    // not infer it from the numbers. Other dry rows may fall back on the defaults, but a flavour
    // needs a maximum of its own.
    QTest::addRow("flavour without a maximum") << IngredientEdit([](Ingredient &i) {
        i.primaryCategoryId = QStringLiteral("FLAVOUR");
    }) << QStringLiteral("dry") << false << 0.0 << 40.0 << true << QStringLiteral("dosage_evidence_missing_flavour");
    // 0.3 percent gives 3 g/kg, which the flavour line ceiling then cuts to 2.
    QTest::addRow("flavour line with a 0.3 percent maximum") << IngredientEdit([](Ingredient &i) {
        i.usageMax.set(0.3);
    }) << QStringLiteral("flavour") << true << 0.0 << 2.0 << false << QString();
    QTest::addRow("0.4 g/kg still clears the minimum") << IngredientEdit([](Ingredient &i) { i.usageMax.set(0.04); })
                                                       << QStringLiteral("dry") << true << 0.0 << 0.4 << false
                                                       << QString();
    // Together with the row before, this brackets the smallest usable maximum: 0.4 g/kg is
    // accepted and 0.2 g/kg is rejected as invalid bounds.
    QTest::addRow("a maximum of 0.2 g/kg") << IngredientEdit([](Ingredient &i) { i.usageMax.set(0.02); })
                                           << QStringLiteral("dry") << false << 0.0 << 0.2 << false
                                              << QStringLiteral("dosage_bounds_invalid");
}

void TestWafterProposals::dosageWindow()
{
    QFETCH(IngredientEdit, edit);
    QFETCH(QString, lineKind);
    QFETCH(bool, valid);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, fromDefaults);
    QFETCH(QString, reason);
    Ingredient ingredient = wafterRow(QStringLiteral("x"), QString());
    edit(ingredient);
    const WafterDosageWindow window = wafterDosageWindow(ingredient, recipeLineTypeFromWord(lineKind));
    QCOMPARE(window.valid, valid);
    // Percent values are scaled to g/kg in floating point, so the bounds are compared with a
    // tolerance and not exactly.
    QVN_COMPARE_NEAR(window.minAmount, minimum, 1e-9);
    QVN_COMPARE_NEAR(window.maxAmount, maximum, 1e-9);
    QCOMPARE(window.boundsFromDefaults, fromDefaults);
    QCOMPARE(window.reasonId, reason);
}

void TestWafterProposals::dosesWithinWindowBounds()
{
    WafterDosageWindow window;
    window.valid = true;
    window.minAmount = 5.0;
    window.maxAmount = 15.0;
    // The values sit on both sides of each bound. Those 1e-10 outside are rounding noise and must
    // pass, while 4.9 and 15.1 must not. NaN has to be dropped explicitly or by a comparison
    // written so that it fails.
    const QList<double> doses{0.4, 4.9, 5.0 - 1e-10, 10.0, 15.0 + 1e-10, 15.1, std::nan("")};
    // Accepted doses come back unchanged and in their input order; they are not clamped to the
    // window, so 15.0 + 1e-10 stays as it is.
    QCOMPARE(dosesWithinWindow(doses, window), (QList<double>{5.0 - 1e-10, 10.0, 15.0 + 1e-10}));
    window.minAmount = 0.0;
    // With a lower bound of 0 the dose 0.4 lies inside the window but is still refused, while 0.5
    // passes. A smallest dose therefore applies on top of the window's own minimum.
    QCOMPARE(dosesWithinWindow({0.4, 0.5, 2.0}, window), (QList<double>{0.5, 2.0}));
    window.valid = false;
    // The dose 5.0 fits between 0 and 15, so only the valid flag can empty this result.
    QVERIFY(dosesWithinWindow({5.0}, window).isEmpty());
}

void TestWafterProposals::operationTokenAndAvailability()
{
    // The last three flags choose the availability: the first true one gives 0, 1 or 2, and none
    // gives 3. Here the second and third are set, so the result is 1.
    const WafterFormulationOperation op =
        makeWafterOperation(QStringLiteral("cork_dust"), QStringLiteral("Cork"), 2, 0.0, 10.0, 0, false, true, true);
    QCOMPARE(op.projectedAmount, 10.0);
    QCOMPARE(op.availability, 1);
    // The token is the SHA-1 of a fixed text in which the amount is written with four decimals.
    // Changing the separator, the field order or the number format changes the token of every
    // operation.
    QCOMPARE(op.token, sha1HexOfText(QStringLiteral("cork_dust|2|10.0000|0")));
    const WafterFormulationOperation reduce =
        makeWafterOperation(QStringLiteral("semolina"), QString(), 1, 8.0, -10.0, 0, true, false, true);
    // 8 - 10 would be -2; the projected amount stops at 0, while delta keeps the requested value.
    QCOMPARE(reduce.projectedAmount, 0.0);
    QCOMPARE(reduce.availability, 0);
    QCOMPARE(makeWafterOperation(QStringLiteral("a"), QString(), 2, 0, 5, 0, false, false, true).availability, 2);
    QCOMPARE(makeWafterOperation(QStringLiteral("a"), QString(), 2, 0, 5, 0, false, false, false).availability, 3);
}

void TestWafterProposals::applyOperations_data()
{
    QTest::addColumn<QList<WafterFormulationOperation>>("operations");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lines");

    // Names start with "New " so that the test can tell lines created by an operation from those
    // already in the recipe. Kind 0 raises an existing line, 1 reduces one and 2 adds one.
    auto op = [](const char *id, int kind, double current, double delta, int liquid = 0) {
        return makeWafterOperation(QString::fromLatin1(id), QStringLiteral("New %1").arg(QLatin1String(id)), kind,
                                   current, delta, liquid, false, false, true);
    };
    // The addition is listed first, yet the result keeps the recipe's own order and appends the
    // new line at the end. The new line is dry and has an ingredientIndex of -1.
    QTest::addRow("swap") << QList{op("cork_dust", 2, 0, 10), op("semolina", 1, 400, -10)} << true << QString()
                          << QStringLiteral("semolina=390 maize_flour=200 fishmeal=300 cork_dust=10:dry:-1");
    QTest::addRow("reduce to zero removes the line") << QList{op("maize_flour", 1, 200, -200)} << true << QString()
                                                     << QStringLiteral("semolina=400 fishmeal=300");
    QTest::addRow("liquid add") << QList{op("fish_hydrolysate", 2, 0, 5, 1)} << true << QString()
                                << QStringLiteral("semolina=400 maize_flour=200 fishmeal=300 "
                                                  "fish_hydrolysate=5:liquid:-1");
    // A default-constructed operation is a review entry: applying it succeeds and leaves the
    // recipe as it was.
    QTest::addRow("review skipped") << QList{WafterFormulationOperation{}} << true << QString()
                                    << QStringLiteral("semolina=400 maize_flour=200 fishmeal=300");
    QTest::addRow("reduce of a missing line") << QList{op("cork_dust", 1, 0, -5)} << false
                                              << QStringLiteral("reduce_missing") << QString();
    // An id made of a single space counts as empty, so the check has to trim first.
    QTest::addRow("empty id") << QList{op(" ", 0, 0, 5)} << false << QStringLiteral("empty_ingredient") << QString();
    // makeWafterOperation stops projections at zero, so the negative amount has to be written into
    // the field by hand to reach this error.
    WafterFormulationOperation negative = op("semolina", 0, 400, 5);
    negative.projectedAmount = -1.0;
    QTest::addRow("negative projection") << QList{negative} << false << QStringLiteral("negative_projected")
                                         << QString();
}

void TestWafterProposals::applyOperations()
{
    QFETCH(QList<WafterFormulationOperation>, operations);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, lines);
    // The recipe is built anew for each row because the operations edit it in place.
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 400},
                                {"maize_flour", "Maize", "dry", 200},
                                {"fishmeal", "Fishmeal", "dry", 300}});
    const OperationStatus applied = applyWafterOperations(&recipe, operations);
    QCOMPARE(applied.ok, ok);
    QCOMPARE(applied.code, error);
    // The message must be empty exactly when the status is ok, so a failure without text and a
    // success with text both fail here.
    QCOMPARE(applied.message.isEmpty(), ok);
    if (!ok)
        return;
    QStringList seen;
    for (const RecipeLine &line : recipe.items) {
        QString text = line.ingredientId + QLatin1Char('=') + QString::number(line.gramsPerKg);
        // Only created lines get their type and index appended, which keeps the expected text of
        // untouched lines short.
        if (line.name.startsWith(QLatin1String("New ")))
            text += QLatin1Char(':') + recipeLineTypeWord(line.type) + QLatin1Char(':') + QString::number(line.ingredientIndex);
        seen << text;
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), lines);
    QCOMPARE(applyWafterOperations(nullptr, operations).code, QStringLiteral("null_recipe"));
}

void TestWafterProposals::dryMassPreservation_data()
{
    QTest::addColumn<QList<WafterFormulationOperation>>("operations");
    QTest::addColumn<bool>("preserved");
    auto op = [](double delta, int liquid = 0, int kind = 0) {
        return makeWafterOperation(QStringLiteral("a"), QString(), kind, 100, delta, liquid, true, false, true);
    };
    QTest::addRow("empty") << QList<WafterFormulationOperation>{} << false;
    // The deltas +10 and -10 add up to zero, so the dry mass stays the same.
    QTest::addRow("balanced swap") << QList{op(10), op(-10, 0, 1)} << true;
    QTest::addRow("one sided") << QList{op(10)} << false;
    // The sum is -0.0000005, which is within the 1e-6 tolerance.
    QTest::addRow("within 1e-6") << QList{op(10), op(-10.0000005, 0, 1)} << true;
    // The deltas cancel here too, but a liquid operation rules out preservation whatever the sum
    // is.
    QTest::addRow("liquid operation") << QList{op(10, 1), op(-10, 0, 1)} << false;
    // The sum of nothing is zero, yet neither an empty list nor a lone review entry counts as
    // preserving dry mass: at least one real operation is needed.
    QTest::addRow("review only") << QList{WafterFormulationOperation{}} << false;
}

void TestWafterProposals::dryMassPreservation()
{
    QFETCH(QList<WafterFormulationOperation>, operations);
    QFETCH(bool, preserved);
    QCOMPARE(operationsPreserveDryMass(operations), preserved);
}

void TestWafterProposals::candidateCollection()
{
    const IngredientCatalog catalog = wafterFixtureCatalog();
    Recipe recipe = wafterFixtureBoilie();
    // An id the catalog does not know contributes nothing, not even as a carrier.
    recipe.items << recipeLine(QStringLiteral("Mystery meal"), 50.0, QStringLiteral("dry"), QStringLiteral("mystery"));
    recipe.items << recipeLine(QStringLiteral("Yeast"), 30.0, QStringLiteral("liquid"), QStringLiteral("brewers_yeast"));
    const QList<InventoryIngredientRow> rows{stockRow(QStringLiteral("popup_base"))};

    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, &rows);
    QCOMPARE(ids(lists.carriers),
             (QStringList{QStringLiteral("maize_flour"), QStringLiteral("rice_flour"), QStringLiteral("semolina")}));
    // Recipe first, then inventory, then catalog; ties by id.
    QCOMPARE(ids(lists.buoyancyAids), (QStringList{QStringLiteral("popup_base"), QStringLiteral("cork_dust"),
                                                  QStringLiteral("cork_granules")}));
    QCOMPARE(ids(lists.binders), QStringList{QStringLiteral("egg_albumin")});
    QCOMPARE(ids(lists.solubleFoods),
             (QStringList{QStringLiteral("brewers_yeast"), QStringLiteral("fish_hydrolysate")}));
    // For an ingredient in the recipe the line type comes from its recipe line, here liquid; for
    // one that is absent it comes from the catalog row.
    QCOMPARE(lists.solubleFoods.first().lineKind, RecipeLineType::Liquid);
    QVERIFY(lists.solubleFoods.first().inRecipe);
    QCOMPARE(lists.solubleFoods.last().lineKind, RecipeLineType::Dry);
    QVERIFY(!lists.solubleFoods.last().inRecipe);
    QVERIFY(lists.buoyancyAids.first().inInventory);

    // The yeast stands in the recipe as a liquid line and is never proposed; the
    // hydrolysate is absent, registered as dry, and is.
    WafterProposalGeneration generation;
    generation.targetKind = 1;
    generation.recipe = &recipe;
    // These scores ask for no balance, structure or release change, so what remains is the goal
    // tied to targetKind 1. One usable food at the four doses of the ladder gives four proposals,
    // each paired with the first carrier.
    generateWafterProposals(generation, lists, snapshotWith(0.6, 0.6, 0.5), false, &catalog, &rows);
    QCOMPARE(generation.proposals.size(), 4);
    for (const WafterDevelopmentProposal &p : std::as_const(generation.proposals)) {
        QCOMPARE(p.goalId, QStringLiteral("goal_hnv_soluble_signal"));
        QCOMPARE(p.operations.first().ingredientId, QStringLiteral("fish_hydrolysate"));
        QCOMPARE(p.operations.first().kind, 2);
        QCOMPARE(p.operations.last().ingredientId, QStringLiteral("maize_flour"));
        QCOMPARE(p.priority, 1);
    }
}

void TestWafterProposals::carrierThreshold_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("carrier");
    QTest::addRow("19.9 g/kg") << 19.9 << false;
    QTest::addRow("20 g/kg") << 20.0 << true;
}

void TestWafterProposals::carrierThreshold()
{
    QFETCH(double, grams);
    QFETCH(bool, carrier);
    const IngredientCatalog catalog = wafterFixtureCatalog();
    // The fishmeal fills the rest of the recipe. The limit is inclusive: a flour at exactly 20
    // g/kg can serve as a carrier.
    Recipe recipe = makeRecipe({{"fishmeal", "Fishmeal", "dry", 980}, {"rice_flour", "Rice", "dry", grams}});
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, nullptr);
    QCOMPARE(ids(lists.carriers).contains(QStringLiteral("rice_flour")), carrier);
}

void TestWafterProposals::catalogAdmissionLimit()
{
    IngredientCatalog catalog;
    // Two-digit padding makes the text order of the ids equal to their numeric order, which the
    // tie-break by id relies on.
    for (int i = 0; i < 50; ++i)
        catalog << wafterRow(QStringLiteral("binder_%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("binder"));
    const QList<InventoryIngredientRow> rows{stockRow(QStringLiteral("binder_49"))};
    const Recipe recipe = makeRecipe({{"binder_00", "B", "dry", 100}});

    // binder_00 comes from the recipe, then binder_01 to binder_40 enter while the list holds 40
    // or fewer, which makes 41. The stocked binder_49 is admitted past the limit and makes 42, so
    // binder_41 to binder_48 stay out.
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, &rows);
    // The recipe's own line, catalog rows while 40 or fewer are held, and the stocked one regardless.
    QCOMPARE(lists.binders.size(), 42);
    QCOMPARE(lists.binders.at(0).ingredientId, QStringLiteral("binder_00"));
    // binder_49 was admitted beyond the limit but sorts second, since stocked rows rank ahead of
    // those known from the catalog alone.
    QCOMPARE(lists.binders.at(1).ingredientId, QStringLiteral("binder_49"));
    QVERIFY(!ids(lists.binders).contains(QStringLiteral("binder_42")));
}

void TestWafterProposals::confidenceLimitedLadder()
{
    const IngredientCatalog catalog = wafterFixtureCatalog();
    const Recipe recipe = wafterFixtureBoilie();
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, nullptr);
    for (bool limited : {false, true}) {
        WafterProposalGeneration generation;
        generation.recipe = &recipe;
        generateWafterProposals(generation, lists, snapshotWith(0.40, 0.6, 0.5), limited, &catalog, nullptr);
        // All four doses must appear even though the cap cuts the list at 24. If the dose were the
        // outermost loop, the cap would fall within the third dose and 20 would be missing.
        const QList<double> expected = limited ? QList<double>{5.0, 10.0} : QList<double>{5.0, 10.0, 15.0, 20.0};
        QCOMPARE(dosesOf(generation.proposals), expected);
        // 3 aids × 3 carriers, then one binder × 2 carriers, per dose; capped at 24.
        QCOMPARE(generation.proposals.size(), limited ? 22 : 24);
        QCOMPARE(generation.proposals.first().goalId, QStringLiteral("goal_mechanical_balance"));
    }
    WafterProposalGeneration limited;
    limited.recipe = &recipe;
    WafterCandidateLists fewAids = lists;
    // With a single aid the total stays below the cap, so the structure proposals at the end of
    // the list are all kept and can be checked.
    fewAids.buoyancyAids.resize(1);
    generateWafterProposals(limited, fewAids, snapshotWith(0.40, 0.6, 0.5), true, &catalog, nullptr);
    // 1 aid × 3 carriers × 2 doses, then 1 binder × 2 carriers × 2 doses.
    QCOMPARE(limited.proposals.size(), 10);
    QCOMPARE(limited.proposals.last().goalId, QStringLiteral("goal_mechanical_structure"));
    QCOMPARE(limited.proposals.last().priority, 0);
}

void TestWafterProposals::flavourNeverDosed()
{
    IngredientCatalog catalog = wafterFixtureCatalog();
    const Recipe recipe = wafterFixtureBoilie();
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, nullptr);
    // A reference, not a copy: the candidate below points at this same row, so a usage maximum set
    // in the loop is seen by the next calls.
    Ingredient &flavour = catalog.last();
    QVERIFY(isWafterFlavourIngredient(flavour));
    const WafterCandidateIngredient candidate{flavour.id, flavour.name, RecipeLineType::Dry, &flavour, false, false};

    // -1 stands for "leave the maximum unset" and has to come first, because a value once set
    // stays in the row. The first pass has no dosage evidence; in the second, 0.3 percent allows
    // at most 3 g/kg, below the smallest dose of 5.
    for (double maximumPct : {-1.0, 0.3}) {
        if (maximumPct > 0.0)
            flavour.usageMax.set(maximumPct);
        WafterProposalGeneration generation;
        generation.recipe = &recipe;
        // The two proposal functions are called directly, so the check does not depend on
        // candidate collection having already kept flavours out of the lists.
        for (double dose : {5.0, 10.0, 15.0, 20.0}) {
            proposeReleaseAlignment(generation, lists, candidate, dose, true);
            proposeMechanicalStructure(generation, candidate, lists.carriers.first(), dose);
        }
        QVERIFY2(generation.proposals.isEmpty(), qPrintable(QString::number(maximumPct)));
    }
}

void TestWafterProposals::releaseGoals()
{
    const IngredientCatalog catalog = wafterFixtureCatalog();
    Recipe recipe = wafterFixtureBoilie();
    recipe.items << recipeLine(QStringLiteral("Hydrolysate"), 30.0, QStringLiteral("dry"),
                               QStringLiteral("fish_hydrolysate"));
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, nullptr);

    // Release far above the balanced band: the soluble food already in the recipe gives way to the carrier.
    WafterProposalGeneration above;
    above.recipe = &recipe;
    // One soluble food in the recipe at four doses gives four proposals. The absent brewers_yeast
    // adds none, as there is nothing to take away.
    generateWafterProposals(above, lists, snapshotWith(0.6, 0.6, 0.8), false, &catalog, nullptr);
    QCOMPARE(above.proposals.size(), 4);
    const WafterDevelopmentProposal &first = above.proposals.first();
    QCOMPARE(first.goalId, QStringLiteral("goal_balanced_release"));
    QCOMPARE(first.reasonIds, QStringList{QStringLiteral("reason_release_above_balanced")});
    QCOMPARE(first.priority, 2);
    QCOMPARE(first.operations.at(0).kind, 1);
    QCOMPARE(first.operations.at(0).ingredientId, QStringLiteral("fish_hydrolysate"));
    QCOMPARE(first.operations.at(0).delta, -5.0);
    QCOMPARE(first.operations.at(1).kind, 0);
    QCOMPARE(first.operations.at(1).delta, 5.0);
    // 30 g/kg of it: every dose of the ladder fits.
    QCOMPARE(dosesOf(above.proposals), (QList<double>{5.0, 10.0, 15.0, 20.0}));

    // Release far below: soluble foods are added.
    WafterProposalGeneration below;
    below.recipe = &recipe;
    below.blocked = false;
    generateWafterProposals(below, lists, snapshotWith(0.6, 0.6, 0.2), false, &catalog, nullptr);
    // Additions are not limited to foods already in the recipe: brewers_yeast and fish_hydrolysate
    // at four doses each make eight.
    QCOMPARE(below.proposals.size(), 8);
    QCOMPARE(below.proposals.first().reasonIds, QStringList{QStringLiteral("reason_release_alignment")});

    // Reductions stop once the path holds eight proposals, mechanical ones included.
    IngredientCatalog wider = catalog;
    wider << wafterRow(QStringLiteral("krill_extract"), QStringLiteral("soluble"));
    Recipe three = recipe;
    three.items << recipeLine(QStringLiteral("Yeast"), 30.0, QStringLiteral("dry"), QStringLiteral("brewers_yeast"))
                << recipeLine(QStringLiteral("Krill"), 30.0, QStringLiteral("dry"), QStringLiteral("krill_extract"));
    const WafterCandidateLists widerLists = collectWafterCandidateIngredients(three, &wider, nullptr);
    WafterProposalGeneration capped;
    capped.recipe = &three;
    generateWafterProposals(capped, widerLists, snapshotWith(0.6, 0.6, 0.8), false, &wider, nullptr);
    // Three soluble foods in the recipe at four doses would give twelve reductions; the limit
    // stops them at eight.
    QCOMPARE(capped.proposals.size(), 8);
    WafterProposalGeneration mechanicalFirst;
    mechanicalFirst.recipe = &three;
    // The low balance score makes the mechanical goals run first and fill the path past eight, so
    // no reduction is added although the release score is still too high.
    generateWafterProposals(mechanicalFirst, widerLists, snapshotWith(0.40, 0.6, 0.8), false, &wider, nullptr);
    for (const WafterDevelopmentProposal &p : std::as_const(mechanicalFirst.proposals))
        QVERIFY2(p.goalId != QLatin1String("goal_balanced_release"), qPrintable(p.goalId));

    // Within the band nothing is proposed for release.
    WafterProposalGeneration inside;
    inside.recipe = &recipe;
    generateWafterProposals(inside, lists, snapshotWith(0.6, 0.6, 0.5), false, &catalog, nullptr);
    QVERIFY(inside.proposals.isEmpty());
}

void TestWafterProposals::blockedPathStopsAfterMechanicalGoals()
{
    const IngredientCatalog catalog = wafterFixtureCatalog();
    const Recipe recipe = wafterFixtureBoilie();
    const WafterCandidateLists lists = collectWafterCandidateIngredients(recipe, &catalog, nullptr);
    WafterProposalGeneration generation;
    generation.targetKind = 1;
    // With the same scores and targetKind but no block, the collection test gets only soluble
    // signal proposals. Being blocked is what brings in the mechanical goals here, and it ends the
    // path before the release goals.
    generation.blocked = true;
    generation.recipe = &recipe;
    WafterCandidateLists fewer = lists;
    // One aid and one carrier keep the count small enough to work out by hand; the confidence
    // limit leaves two doses.
    fewer.buoyancyAids.resize(1);
    fewer.carriers.resize(1);
    generateWafterProposals(generation, fewer, snapshotWith(0.6, 0.6, 0.5), true, &catalog, nullptr);
    // 1 × 1 × 2 balance, then 1 × 1 × 2 structure; no release goal once blocked with two or more.
    QCOMPARE(generation.proposals.size(), 4);
    for (const WafterDevelopmentProposal &p : std::as_const(generation.proposals))
        QVERIFY2(p.goalId.startsWith(QLatin1String("goal_mechanical")), qPrintable(p.goalId));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWafterProposals)
#include "TestWafterProposals.moc"
