/*
 * Checks the protein, fat and fiber percentages computed for a recipe, and how much of the dry mix
 * has data behind those percentages. A small fixed catalog and hand-built recipe lines go into
 * RecipeMath::computeDryNutrition on one of three bases: dry mix, mixed dough or finished bait.
 * Its result is then followed through the coverage rule, the coverage texts and the record that is
 * written to JSON. Further checks cover the debug trace behind an environment switch and the
 * lookup of catalog entries by id or name. The tests build their own catalog, so none depends on
 * another.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/nutrition/DryNutrition.h"
#include "analysis/nutrition/FractionCoverage.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

// Lets CoverageState serve as a column type in the test tables and be fetched from them.
Q_DECLARE_METATYPE(CoverageState)

namespace {

// NaN stands for "no data": the field is then left unset, which is not the same as a set value of
// 0. An unset nutrient lowers the coverage, a set 0 counts as known.
Ingredient food(const QString &id, const QString &name, double protein, double fat = qQNaN(), double fiber = qQNaN())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    if (!qIsNaN(protein))
        i.protein.set(protein);
    if (!qIsNaN(fat))
        i.fat.set(fat);
    if (!qIsNaN(fiber))
        i.fiber.set(fiber);
    return i;
}

// The order matters, because resolution() compares results with the addresses of entries 0, 1 and
// 6. New entries belong at the end. Fishmeal has no fat value and mystery has no values at all,
// which gives the coverage tests their gaps.
QList<Ingredient> catalog()
{
    Ingredient oil = food("salmon_oil", "Salmon oil", qQNaN(), 100);
    oil.isOil = true;
    Ingredient quarter = food("amino_blend", "Amino blend", 80, 4, 0);
    quarter.nutritionHandling.present = true;
    quarter.nutritionHandling.bulkNutritionWeight = 0.25;
    Ingredient heavy = food("heavy_blend", "Heavy blend", 40);
    heavy.nutritionHandling.present = true;
    heavy.nutritionHandling.bulkNutritionWeight = 1.4;
    return {food("fishmeal", "Fishmeal", 50, qQNaN(), 2), food("mystery", "Mystery", qQNaN()), oil, quarter, heavy,
            food("predigested_marine_meal", "Predigested marine meal", 70, 10, 0),
            food("liquid_liver", "Liquid liver", 10, 2, 0)};
}

Recipe recipeOf(const QList<RecipeLine> &lines, double eggs = 0.0)
{
    Recipe recipe;
    recipe.name = "Test";
    recipe.items = lines;
    recipe.eggsPerKg = eggs;
    return recipe;
}

// The bound is strict, so a tolerance of 0 would never pass, not even for equal values.
bool near(double a, double b, double tolerance = 1e-9)
{
    return qAbs(a - b) < tolerance;
}

} // namespace

class TestDryNutrition : public QObject
{
    Q_OBJECT

private slots:
    // Percentages are grams of nutrient per 100 g of dry mix, and coverage is the share of the dry
    // mass whose nutrient value is known. An unknown nutrient adds 0 grams, so only the coverage
    // tells "no fat" from "fat unknown".
    void dryBasis_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("fat");
        QTest::addColumn<double>("fiber");
        QTest::addColumn<double>("proteinCoverage");
        QTest::addColumn<double>("fatCoverage");
        QTest::addRow("one known meal") << QList<RecipeLine>{catalogLine("fishmeal", "fishmeal", 1000)} << 50.0 << 0.0
                                        << 2.0 << 1.0 << 0.0;
        // The unknown meal adds mass but no protein: 500 g in 1500 g is 33.33 %. Coverage is 1000
        // / 1500, two thirds. Fat stays uncovered because neither line has a value for it.
        QTest::addRow("half a kilo more without data")
            << QList<RecipeLine>{catalogLine("fishmeal", "fishmeal", 1000), catalogLine("mystery", "mystery", 500)}
            << 100.0 / 3.0 << 0.0 << 4.0 / 3.0 << 2.0 / 3.0 << 0.0;
        // The weight of 0.25 scales the nutrients, 80 to 20 and 4 to 1, but not the coverage,
        // which stays at 1.
        QTest::addRow("quarter nutrition weight")
            << QList<RecipeLine>{catalogLine("amino_blend", "amino_blend", 1000)} << 20.0 << 1.0 << 0.0 << 1.0 << 1.0;
        // Using the weight of 1.4 as it stands would give 56 % protein instead of 40 %.
        QTest::addRow("weight above 1 counts as 1")
            << QList<RecipeLine>{catalogLine("heavy_blend", "heavy_blend", 1000)} << 40.0 << 0.0 << 0.0 << 1.0 << 0.0;
        // The 20 g are left out of the mass as well as the nutrients. Counted as mass, they would
        // pull protein down to 500 / 1020, about 49.02 %, and coverage below 1.
        QTest::addRow("propylene glycol counts nowhere")
            << QList<RecipeLine>{catalogLine("fishmeal", "fishmeal", 1000), recipeLine("Propylene Glycol", 20)} << 50.0
            << 0.0 << 2.0 << 1.0 << 0.0;
        // Oil is pure fat in the catalog, yet fat and its coverage both stay at 0, since a liquid
        // line takes no part on this basis.
        QTest::addRow("oil is ignored on the dry basis")
            << QList<RecipeLine>{catalogLine("fishmeal", "fishmeal", 1000),
                                 catalogLine("salmon_oil", "salmon_oil", 40, "liquid")}
            << 50.0 << 0.0 << 2.0 << 1.0 << 0.0;
        // The line's key is not a catalog id. It must still reach predigested_marine_meal, whose
        // 70, 10 and 0 are expected here; the next row reaches the same entry by a name the
        // catalog does not hold.
        QTest::addRow("id alias") << QList<RecipeLine>{catalogLine("CPSP 90 Pre-Digested Fishmeal",
                                                                   "CPSP 90 Pre-Digested Fishmeal", 1000)}
                                  << 70.0 << 10.0 << 0.0 << 1.0 << 1.0;
        QTest::addRow("name alias") << QList<RecipeLine>{recipeLine("Predigested fishmeal", 1000)} << 70.0 << 10.0
                                    << 0.0 << 1.0 << 1.0;
    }

    void dryBasis()
    {
        QFETCH(QList<RecipeLine>, lines);
        const QList<Ingredient> cat = catalog();
        // 55.0 is the weight of one egg in grams. The last argument is the finished mass, and 0.0
        // does no harm on the dry basis.
        const DryNutritionResult r
            = RecipeMath::computeDryNutrition(recipeOf(lines), {}, &cat, 55.0, NutritionBasis::DryMix, 0.0);
        QVERIFY(r.valid);
        QVERIFY(r.hasCoverage);
        QFETCH(double, protein);
        QFETCH(double, fat);
        QFETCH(double, fiber);
        QFETCH(double, proteinCoverage);
        QFETCH(double, fatCoverage);
        QVERIFY2(near(r.proteinPct, protein), qPrintable(QString::number(r.proteinPct)));
        QVERIFY2(near(r.fatPct, fat), qPrintable(QString::number(r.fatPct)));
        QVERIFY2(near(r.fiberPct, fiber), qPrintable(QString::number(r.fiberPct)));
        QVERIFY2(near(r.proteinCoverage01, proteinCoverage), qPrintable(QString::number(r.proteinCoverage01)));
        QVERIFY2(near(r.fatCoverage01, fatCoverage), qPrintable(QString::number(r.fatCoverage01)));
    }

    // Follows one recipe from the numbers to the displayed text: a fraction of 0.6667 is Partial
    // and reads "67%". A nutrient without any data gets no percentage text instead of "0%".
    void workedCoverageExample()
    {
        const QList<Ingredient> cat = catalog();
        const DryNutritionResult r = RecipeMath::computeDryNutrition(
            recipeOf({catalogLine("fishmeal", "fishmeal", 1000), catalogLine("mystery", "mystery", 500)}), {}, &cat,
            55.0, NutritionBasis::DryMix, 0.0);
        QCOMPARE(QString::number(r.proteinPct, 'f', 2), QString("33.33"));
        QCOMPARE(r.proteinCoverage().state, CoverageState::Partial);
        QCOMPARE(coveragePercentText(r.proteinCoverage()), QString("67%"));
        QCOMPARE(r.fatCoverage().state, CoverageState::Unavailable);
        QVERIFY(coveragePercentText(r.fatCoverage()).isEmpty());
    }

    // Runs one recipe through the mixed and finished bases, which share the nutrient grams of meal
    // and oil but divide by different masses. Eggs count on both, scaled by the egg weight passed
    // in.
    void wetAndFinishedBases()
    {
        const QList<Ingredient> cat = catalog();
        const Recipe recipe = recipeOf(
            {catalogLine("fishmeal", "fishmeal", 1000), catalogLine("salmon_oil", "salmon_oil", 40, "liquid")}, 4);
        NutritionBreakdown breakdown;
        const DryNutritionResult wet
            = RecipeMath::computeDryNutrition(recipe, {}, &cat, 55.0, NutritionBasis::AsMixed, 0.0, &breakdown);
        // 1000 g of meal, 40 g of oil and 4 eggs of 55 g make 1260 g.
        QCOMPARE(breakdown.wetMass, 1000.0 + 40.0 + 220.0);
        // The oil counts with its full 40 g in the wet mass but yields only nine tenths of that as
        // fat.
        QCOMPARE(breakdown.liquidFatGrams, 36.0);
        // At 55 g an egg brings 6 g of protein and 5 g of fat, here times 4.
        QCOMPARE(breakdown.eggProteinGrams, 24.0);
        QCOMPARE(breakdown.eggFatGrams, 20.0);
        // 524 g in 1260 g is about 41.59 % protein; the 56 g of fat in the next check come to
        // about 4.44 %.
        QVN_COMPARE_NEAR(wet.proteinPct, (500.0 + 24.0) / 1260.0 * 100.0, 1e-9);
        QVN_COMPARE_NEAR(wet.fatPct, (36.0 + 20.0) / 1260.0 * 100.0, 1e-9);
        // Two recipe lines and one for the eggs, which comes last. The egg line belongs to no
        // recipe line, so it has its own label and no line type.
        QCOMPARE(breakdown.lines.size(), 3);
        QCOMPARE(breakdown.lines.at(1).lineType, std::optional(RecipeLineType::Liquid));
        QCOMPARE(breakdown.lines.at(1).fatGrams, 36.0);
        QVERIFY(breakdown.lines.at(1).hasFat && !breakdown.lines.at(1).hasProtein);
        QCOMPARE(breakdown.lines.at(2).label, QString("recipe_eggs"));
        QVERIFY(!breakdown.lines.at(2).lineType);
        QCOMPARE(breakdown.result.proteinPct, wet.proteinPct);

        const DryNutritionResult finished
            = RecipeMath::computeDryNutrition(recipe, {}, &cat, 50.0, NutritionBasis::FinishedBait, 1100.0, &breakdown);
        // The same breakdown object is passed again and must be overwritten, not added to. Egg
        // nutrients shrink with the egg weight: 24 g at 55 g per egg become about 21.82 g at 50 g.
        QVN_COMPARE_NEAR(breakdown.eggProteinGrams, 24.0 * 50.0 / 55.0, 1e-9);
        QVN_COMPARE_NEAR(breakdown.eggFatGrams, 20.0 * 50.0 / 55.0, 1e-9);
        QVN_COMPARE_NEAR(finished.proteinPct, (500.0 + 24.0 * 50.0 / 55.0) / 1100.0 * 100.0, 1e-9);
        QCOMPARE(finished.basis, NutritionBasis::FinishedBait);

        const DryNutritionResult capped
            = RecipeMath::computeDryNutrition(recipe, {}, &cat, 55.0, NutritionBasis::FinishedBait, 100.0);
        // 524 g of protein in a finished mass of 100 g would be 524 %, so the percentage is
        // capped.
        QCOMPARE(capped.proteinPct, 100.0);
    }

    // Validity and coverage are separate answers. Without a finished mass there is nothing to
    // divide by, so the percentages are invalid and 0, yet the dry mix still tells that 1000 of
    // 2000 g have data.
    void finishedMassZeroStillReportsCoverage()
    {
        const QList<Ingredient> cat = catalog();
        const DryNutritionResult r = RecipeMath::computeDryNutrition(
            recipeOf({catalogLine("fishmeal", "fishmeal", 1000), catalogLine("mystery", "mystery", 1000)}), {}, &cat,
            55.0, NutritionBasis::FinishedBait, 0.0);
        QVERIFY(!r.valid);
        QCOMPARE(r.proteinPct, 0.0);
        // The dry data covered half the mix; the missing finished mass does not make it complete.
        QVERIFY(r.hasCoverage);
        QCOMPARE(r.proteinCoverage01, 0.5);
        QCOMPARE(r.proteinCoverage().state, CoverageState::Partial);
    }

    // Three ways to end up with no dry mass: no lines, no dry line, or a dry line of 0 g. Each
    // would otherwise lead to a division by zero.
    void emptyRecipeHasNoCoverage_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addRow("empty recipe") << QList<RecipeLine>{};
        QTest::addRow("liquids only") << QList<RecipeLine>{catalogLine("liquid_liver", "liquid_liver", 100, "liquid")};
        QTest::addRow("zero dry grams") << QList<RecipeLine>{catalogLine("fishmeal", "fishmeal", 0)};
    }

    void emptyRecipeHasNoCoverage()
    {
        QFETCH(QList<RecipeLine>, lines);
        const QList<Ingredient> cat = catalog();
        const DryNutritionResult r
            = RecipeMath::computeDryNutrition(recipeOf(lines), {}, &cat, 55.0, NutritionBasis::DryMix, 0.0);
        QVERIFY(!r.valid);
        QVERIFY(!r.hasCoverage);
        QCOMPARE(r.proteinPct, 0.0);
        // Beyond the state, hasCoverage01 must be false: there is no fraction at all, which
        // differs from a known fraction of 0.
        for (const NutrientCoverage &c : {r.proteinCoverage(), r.fatCoverage(), r.fiberCoverage()}) {
            QCOMPARE(c.state, CoverageState::Unavailable);
            QVERIFY(!c.hasCoverage01);
            QVERIFY(coveragePercentText(c).isEmpty());
        }
        // The record frozen into versions and production records says "no data", never "Complete".
        const AnalyticalCoverage frozen = analyticalCoverageFromDryNutrition(r, false, 0.6);
        // The record itself exists even without data. hasCoverage says that coverage was recorded,
        // hasPercentages that the percentages may be used.
        QVERIFY(frozen.hasCoverage);
        QVERIFY(!frozen.hasPercentages);
        QCOMPARE(frozen.protein.state, CoverageState::Unavailable);
        QVERIFY(!frozen.protein.hasCoverage01);
        const QJsonObject json = frozen.toJson();
        QCOMPARE(json.value("protein").toObject().value("state").toString(), QString("Unavailable"));
        // The key is left out, not written as 0, so a reader can tell an unknown fraction from a
        // measured zero.
        QVERIFY(!json.value("protein").toObject().contains("coverage01"));
        const AnalyticalCoverage reread = AnalyticalCoverage::fromJson(json);
        // Reading back a record with a missing fraction must not fall back to a state that claims
        // full data.
        QVERIFY(reread.protein.state != CoverageState::Complete);
    }

    // The states are plain numbers here and are cast in the test, so the rows depend on the
    // numeric values of CoverageState: 0 complete, 1 partial, 2 unavailable, 3 historical.
    // Reordering the enumerators breaks them.
    void coverageLabel_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("expected");
        QTest::addRow("partial rounds") << 1 << 0.874 << true << "87% (Partial data)";
        QTest::addRow("complete") << 0 << 1.0 << true << "100% (Complete data)";
        QTest::addRow("unavailable at zero") << 2 << 0.0 << true << "Data unavailable";
        // An unavailable state still shows a share above zero, while the row before drops the
        // percentage at 0.
        QTest::addRow("unavailable with share") << 2 << 0.2 << true << "20% (Data unavailable)";
        // The historical state hides the fraction even though 0.5 is marked as known.
        QTest::addRow("historical") << 3 << 0.5 << true << "Historical coverage unavailable";
        QTest::addRow("unknown fraction") << 1 << 0.0 << false << "Partial data";
        QTest::addRow("above one clamps") << 0 << 1.7 << true << "100% (Complete data)";
    }

    void coverageLabel()
    {
        QFETCH(int, state);
        QFETCH(double, fraction);
        QFETCH(bool, known);
        QFETCH(QString, expected);
        NutrientCoverage coverage;
        coverage.state = static_cast<CoverageState>(state);
        coverage.coverage01 = fraction;
        coverage.hasCoverage01 = known;
        QCOMPARE(analyticalCoverageLabel(coverage), expected);
    }

    // Coverage looks at dry lines only. The unknown juice has no data, but protein coverage stays
    // at 1 because the one dry line is known.
    void liquidLinesNeverCover()
    {
        const QList<Ingredient> cat = catalog();
        NutritionBreakdown breakdown;
        const DryNutritionResult r
            = RecipeMath::computeDryNutrition(recipeOf({catalogLine("fishmeal", "fishmeal", 1000),
                                                        catalogLine("liquid_liver", "liquid_liver", 100, "liquid"),
                                                        recipeLine("Unknown juice", 50, "liquid")}),
                                              {}, &cat, 55.0, NutritionBasis::AsMixed, 0.0, &breakdown);
        QCOMPARE(r.proteinCoverage01, 1.0);
        // 100 g of liquid liver with 10 % protein; the juice adds nothing.
        QCOMPARE(breakdown.liquidProteinGrams, 10.0);
        // The recipe has no eggs, so no egg line follows the three recipe lines.
        QCOMPARE(breakdown.lines.size(), 3);
        // A line without an id is labelled by its ingredient index, here -1 for a line tied to no
        // ingredient.
        QCOMPARE(breakdown.lines.at(2).label, QString("idx_-1"));
        QVERIFY(!breakdown.lines.at(2).hasData);
        // A flavour line is no dry-mix line for nutrition.
        const DryNutritionResult upper = RecipeMath::computeDryNutrition(
            recipeOf({catalogLine("fishmeal", "fishmeal", 1000, "flavour")}), {}, &cat, 55.0, NutritionBasis::DryMix, 0.0);
        // 1000 g of a known meal count for nothing when the line type is flavour, which leaves no
        // dry mass and no valid result.
        QVERIFY(!upper.valid);
    }

    // Nutrition data can come from an inventory row when the catalog has no entry. The ids differ
    // on purpose, house_meal_old against house_meal, so the row has to be found through its index
    // 3 or its name.
    void rowDataWithoutCatalog()
    {
        InventoryIngredientRow row;
        row.ingredientIndex = 3;
        row.id = "house_meal";
        row.name = "House meal";
        row.protein.set(40);
        // Switch and log capture must both be in place before the calculation, since the trace is
        // written while it runs.
        ScopedSwitch on("QVN_DEBUG_NUTRITION_HANDLING", "1");
        AnalysisLogCapture capture;
        const QList<Ingredient> cat = catalog();
        const DryNutritionResult r
            = RecipeMath::computeDryNutrition(recipeOf({recipeLine("House meal", 1000, "dry", "house_meal_old", 3)}),
                                              {row}, &cat, 55.0, NutritionBasis::DryMix, 0.0);
        QCOMPARE(r.proteinPct, 40.0);
        const QStringList lines = capture.containing("[DRY_NUTRITION_LINE]");
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains("resolvedCatalogName=\"(no_catalog_row)\""), qPrintable(lines.at(0)));
        QCOMPARE(capture.containing("[DRY_NUTRITION_TOTAL]").size(), 1);
    }

    // The same capture serves both halves: it must be empty after the run without the switch, so
    // what it holds later comes from the second run alone.
    void traceOnlyWithSwitch()
    {
        ScopedSwitch off("QVN_DEBUG_NUTRITION_HANDLING");
        AnalysisLogCapture capture;
        const QList<Ingredient> cat = catalog();
        RecipeMath::computeDryNutrition(
            recipeOf({catalogLine("fishmeal", "fishmeal", 1000), catalogLine("amino_blend", "amino_blend", 10)}), {},
            &cat, 55.0, NutritionBasis::DryMix, 0.0);
        QVERIFY(capture.all().isEmpty());

        // Declared while the first switch object is still alive. Locals are destroyed in reverse
        // order, so this one ends first and the other after it.
        ScopedSwitch on("QVN_DEBUG_NUTRITION_HANDLING", "1");
        RecipeMath::computeDryNutrition(
            recipeOf({catalogLine("fishmeal", "fishmeal", 1000), catalogLine("amino_blend", "amino_blend", 10)}), {},
            &cat, 55.0, NutritionBasis::AsMixed, 0.0);
        const QStringList weighted = capture.containing("[NUTRITION_HANDLING_MACRO_WEIGHT]");
        // Only amino_blend carries a nutrition weight, so fishmeal must not produce a line of this
        // kind.
        QCOMPARE(weighted.size(), 1);
        QVERIFY2(weighted.at(0).contains("id=amino_blend") && weighted.at(0).contains("weight=0.250"),
                 qPrintable(weighted.at(0)));
        QVERIFY(capture.containing("[DRY_NUTRITION_LINE]").isEmpty()); // only on the dry basis
    }

    // The state is decided on the unrounded fraction, the text on the rounded percent. That is why
    // 0.9999 is Partial and yet reads "100%", and 0.004 is Partial and reads "0%". Values outside
    // 0 to 1 are clamped first, and NaN is the one input that leaves the fraction unknown.
    void coverageRule_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<CoverageState>("state");
        QTest::addColumn<double>("coverage01");
        QTest::addColumn<bool>("hasCoverage01");
        QTest::addColumn<QString>("text");
        QTest::addRow("nearly one") << 0.9999995 << CoverageState::Complete << 0.9999995 << true << "100%";
        QTest::addRow("0.9999") << 0.9999 << CoverageState::Partial << 0.9999 << true << "100%";
        QTest::addRow("above one") << 1.3 << CoverageState::Complete << 1.0 << true << "100%";
        QTest::addRow("negative") << -0.2 << CoverageState::Unavailable << 0.0 << true << "";
        QTest::addRow("zero") << 0.0 << CoverageState::Unavailable << 0.0 << true << "";
        QTest::addRow("nan") << qQNaN() << CoverageState::Unavailable << 0.0 << false << "";
        QTest::addRow("two thirds") << 2.0 / 3.0 << CoverageState::Partial << 2.0 / 3.0 << true << "67%";
        QTest::addRow("tiny") << 0.004 << CoverageState::Partial << 0.004 << true << "0%";
        // 0.125 has an exact binary form, so 12.5 is a true half and shows that halves go up.
        QTest::addRow("half rounds up") << 0.125 << CoverageState::Partial << 0.125 << true << "13%";
    }

    void coverageRule()
    {
        QFETCH(double, fraction);
        const NutrientCoverage c = coverageStateOf(fraction);
        // QTEST compares with the named column of the current row, which saves a fetched variable
        // per column.
        QTEST(c.state, "state");
        QTEST(c.coverage01, "coverage01");
        QTEST(c.hasCoverage01, "hasCoverage01");
        QTEST(coveragePercentText(c), "text");
        // The rule sees only a fraction, so source count and fallback flag must keep their
        // defaults.
        QCOMPARE(c.availableSourceCount, 0);
        QVERIFY(!c.usedComputationalFallback);
    }

    // Large fractions are capped at 100 %, including 1e12, which times 100 would not fit into a
    // 32-bit int. Infinity is treated as no usable number and gives "0%", not "100%".
    void percentTextOfRecordedCoverage_data()
    {
        QTest::addColumn<CoverageState>("state");
        QTest::addColumn<double>("coverage01");
        QTest::addColumn<QString>("text");
        QTest::addRow("far above one") << CoverageState::Partial << 1e12 << "100%";
        QTest::addRow("just above one") << CoverageState::Complete << 1.004 << "100%";
        QTest::addRow("infinite") << CoverageState::Partial << qInf() << "0%";
    }

    // Records built by callers, not by the coverage rule, may carry any fraction.
    void percentTextOfRecordedCoverage()
    {
        QFETCH(CoverageState, state);
        QFETCH(double, coverage01);
        NutrientCoverage coverage;
        coverage.state = state;
        coverage.coverage01 = coverage01;
        coverage.hasCoverage01 = true;
        QTEST(coveragePercentText(coverage), "text");
    }

    // The state alone decides: a known fraction of 0.5 must not turn a historical record into one
    // with a percentage.
    void legacyUnknownHasNoText()
    {
        NutrientCoverage legacy;
        legacy.state = CoverageState::LegacyUnknown;
        legacy.coverage01 = 0.5;
        legacy.hasCoverage01 = true;
        QVERIFY(coveragePercentText(legacy).isEmpty());
    }

    // Builds a result by hand so that the conversion is tested apart from the calculation. The
    // fractions 1.0, 0.5 and 0.0 cover the three states, and the two extra arguments have to
    // arrive as fallback flag and density.
    void coverageRecord()
    {
        DryNutritionResult r;
        r.basis = NutritionBasis::FinishedBait;
        r.valid = true;
        r.hasCoverage = true;
        r.proteinPct = 30;
        r.proteinCoverage01 = 1.0;
        r.fatCoverage01 = 0.5;
        r.fiberCoverage01 = 0.0;
        const AnalyticalCoverage c = analyticalCoverageFromDryNutrition(r, true, 0.7);
        QVERIFY(c.hasCoverage);
        QCOMPARE(c.basis, QString("FinishedBait"));
        QCOMPARE(c.protein.state, CoverageState::Complete);
        QCOMPARE(c.fat.state, CoverageState::Partial);
        QCOMPARE(c.fiber.state, CoverageState::Unavailable);
        QVERIFY(c.hasPercentages);
        QCOMPARE(c.proteinPct, 30.0);
        QVERIFY(c.usedDensityFallback);
        QCOMPARE(c.fallbackDensity, 0.7);
        // A value without a label gives an empty basis text instead of the name of some other
        // basis.
        r.basis = static_cast<NutritionBasis>(7);
        QVERIFY(analyticalCoverageFromDryNutrition(r, false, 0.6).basis.isEmpty());
        QCOMPARE(nutritionBasisLabel(NutritionBasis::AsMixed), QString("AsMixed"));
    }

    // Lookups return pointers into the list they are given, so the checks compare addresses. Such
    // a pointer lasts only as long as the list and its storage.
    void resolution()
    {
        const QList<Ingredient> cat = catalog();
        QCOMPARE(RecipeMath::findCatalogIngredientByKey(&cat, "fishmeal"), &cat[0]);
        QCOMPARE(RecipeMath::findCatalogIngredientByKey(&cat, ""), nullptr);
        // Name matching ignores case, and the next check shows that it ignores punctuation too:
        // "Liquid-Liver!" finds "Liquid liver".
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&cat, "", "FISHMEAL"), &cat[0]);
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&cat, "", "Liquid-Liver!"), &cat[6]);
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&cat, "unknown", ""), nullptr);
        QCOMPARE(RecipeMath::resolveNutritionIngredient(nullptr, "fishmeal", ""), nullptr);
        QList<Ingredient> renamed = cat;
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&renamed, "", "Mystery"), &renamed[1]);
        // Renames the entry in place, in the same list that was just searched. The next lookups
        // must see the new name, so an answer remembered from the earlier search would fail here.
        renamed[1].name = "Riddle";
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&renamed, "", "Mystery"), nullptr);
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&renamed, "", "riddle!"), &renamed[1]);
        const QList<Ingredient> empty;
        QCOMPARE(RecipeMath::resolveNutritionIngredient(&empty, "fishmeal", ""), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestDryNutrition)
#include "TestDryNutrition.moc"
