/*
 * Pins down the shelf-life arithmetic in steps: recipe lines give free water and preservation,
 * their difference is the water risk, and the risk becomes a score, which is blended with another
 * score for the optimizer. Separate tables cover the wording of a day range, the name rules that
 * sort ingredients into oils, liquids and binders, and the correction for a trial batch. Most
 * expected values are written as the sum that yields them, so a changed weight or band shows up in
 * the row that uses it. The slots build their own recipes and states and can run in any order.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/preservation/FreeWaterModel.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/preservation/ShelfState.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Keeps the rule that the risk is free water minus preservation: 610 and 60 give 550. The
// difference is not clamped, so 0 and 240 give -240.
ShelfState state(double freeWater, double preservation)
{
    ShelfState s;
    s.freeWater = freeWater;
    s.preservation = preservation;
    s.awRisk = freeWater - preservation;
    return s;
}

// The tolerance is absolute, so it also works where the expected value is 0.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

} // namespace

class TestShelfScore : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on the borders between days, weeks and months. The upper end picks the unit,
    // and then both ends are rounded in that unit; equal ends collapse to a single number.
    void dayRange_data()
    {
        QTest::addColumn<int>("minDays");
        QTest::addColumn<int>("maxDays");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<QString>("text");
        QTest::addRow("true stable") << 292 << 511 << 365 << QStringLiteral("12+ months");
        // The range itself is only 5 to 9 days; the third argument alone, at 365, selects the
        // long-life text.
        QTest::addRow("stable by the estimate alone") << 5 << 9 << 365 << QStringLiteral("12+ months");
        // Zero is raised to one day, so the text never reads "0 days".
        QTest::addRow("nothing") << 0 << 0 << 0 << QStringLiteral("1 day");
        QTest::addRow("air-dried floor") << 4 << 7 << 5 << QStringLiteral("4–7 days");
        QTest::addRow("13 days") << 8 << 13 << 10 << QStringLiteral("8–13 days");
        // An upper end of 14 switches to weeks, while 13 in the row above still reads as days: 8 /
        // 7 = 1.14 gives 1 and 14 / 7 gives 2.
        QTest::addRow("14 days in weeks") << 8 << 14 << 10 << QStringLiteral("1–2 weeks");
        // 10 / 7 = 1.43 gives 1 and 83 / 7 = 11.86 gives 12, so the ends are rounded to the
        // nearest week and not cut off.
        QTest::addRow("half weeks round away from zero") << 10 << 83 << 60 << QStringLiteral("1–12 weeks");
        // At 90 days the unit is a month of 30 days. The lower end, 10 / 30 = 0.33, would round to
        // 0 and is raised to 1.
        QTest::addRow("months with a raised lower end") << 10 << 90 << 60 << QStringLiteral("1–3 months");
        QTest::addRow("long lower end") << 300 << 420 << 360 << QStringLiteral("12+ months");
        // An upper end below the lower one does not give a reversed range: the result is the lower
        // end alone, 30 / 7 = 4.29, hence 4 weeks.
        QTest::addRow("upper below lower") << 30 << 20 << 25 << QStringLiteral("4 weeks");
        QTest::addRow("ends meet in days") << 3 << 3 << 3 << QStringLiteral("3 days");
        // 115 / 30 = 3.83 and 130 / 30 = 4.33 both round to 4, so one number is printed.
        QTest::addRow("ends meet in months") << 115 << 130 << 120 << QStringLiteral("4 months");
        QTest::addRow("months") << 112 << 196 << 140 << QStringLiteral("4–7 months");
    }

    void dayRange()
    {
        QFETCH(int, minDays);
        QFETCH(int, maxDays);
        QFETCH(int, rounded);
        QTEST(ShelfLifeEstimator::formatDayRange(minDays, maxDays, rounded), "text");
    }

    // A score is a base taken from the risk band, plus a bonus for preservation, minus a penalty
    // for free water, held between 0 and 100.
    void score_data()
    {
        QTest::addColumn<double>("freeWater");
        QTest::addColumn<double>("preservation");
        QTest::addColumn<double>("expected");
        QTest::addRow("nothing") << 0.0 << 0.0 << 100.0;
        // The upper border belongs to the better band: exactly 30 scores 92, and a hundredth more
        // drops to 82.
        QTest::addRow("risk 30") << 30.0 << 0.0 << 92.0;
        QTest::addRow("risk 30.01") << 30.01 << 0.0 << 82.0;
        QTest::addRow("risk 120") << 120.0 << 0.0 << 68.0;
        // The penalty grows from 0 at 250 free water to 15 at 600. At 400 it is 15 × 150 / 350 =
        // 6.43, which leaves 25 - 6.43 = 18.57.
        QTest::addRow("risk 400 with part penalty") << 400.0 << 0.0 << 25.0 - 15.0 * 150.0 / 350.0;
        // The base is 12 and the penalty 15 × 300 / 350 = 12.86; the sum of -0.86 is raised to 0.
        QTest::addRow("risk 550 penalty floors at 0") << 550.0 << 0.0 << 0.0;
        // The risk is 610 - 60 = 550, with base 12. Preservation adds 10, and the penalty stays at
        // its limit of 15 although free water is above 600, so 7 remains.
        QTest::addRow("risk 550 with preservation") << 610.0 << 60.0 << 12.0 + 10.0 - 15.0;
        QTest::addRow("free water 600 full penalty") << 600.0 << 0.0 << 0.0;
        QTest::addRow("free water 250 no penalty") << 250.0 << 0.0 << 38.0;
        // The risk is 100 - 60 = 40, which falls in the band worth 82, and the bonus of 10 comes
        // on top.
        QTest::addRow("preservation 60 half bonus") << 100.0 << 60.0 << 82.0 + 10.0;
        QTest::addRow("capped at 100") << 0.0 << 240.0 << 100.0;
    }

    void score()
    {
        QFETCH(double, freeWater);
        QFETCH(double, preservation);
        QFETCH(double, expected);
        const double actual = ShelfLife::scoreFromState(state(freeWater, preservation));
        // The expected values are sums of fractions, so they are compared within a tolerance, and
        // the message shows both numbers.
        QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)));
    }

    void optimizerBlend()
    {
        // awRisk 150 scores 52; free water 150 has no penalty: 0.4 × 52 + 0.6 × 80.
        QVN_COMPARE_NEAR(ShelfLife::optimizerShelfScore(80, state(150, 0)), 0.4 * 52 + 0.6 * 80, 1e-9);
    }

    // The trace depends on an environment switch that is read at the time of the call, so both
    // states can be tested in one process.
    void traceOnlyWithSwitch()
    {
        {
            ScopedSwitch off("QVN_DEBUG_SHELF_LIFE");
            // The inner block ends this capture and restores the switch before the second half
            // sets it again; otherwise the two halves would see each other's state.
            AnalysisLogCapture log;
            ShelfLife::optimizerShelfScore(80, state(150, 0));
            QVERIFY(log.containing("[SHELF_").isEmpty());
        }
        ScopedSwitch on("QVN_DEBUG_SHELF_LIFE", "1");
        AnalysisLogCapture log;
        ShelfLife::optimizerShelfScore(80, state(150, 0));
        // One blend writes one line for the state score and one for the blended score, so the
        // state is scored only once per call.
        QCOMPARE(log.containing("[SHELF_SCORE_FROM_STATE]").size(), 1);
        QCOMPARE(log.containing("[SHELF_OPT_SCORE]").size(), 1);
    }

    // The rows share a base of 430: 8 eggs of 55 ml count at three quarters, which is 330, and 100
    // ml of extra water is added in full. A row's own lines account for the rest.
    void waterLoad_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<double>("expected");
        QTest::addRow("eggs and water") << QList<RecipeLine>{} << 430.0;
        // A liquid counts at 0.3 per gram, so 50 g adds 15.
        QTest::addRow("liquid line") << QList<RecipeLine>{recipeLine("Liver", 50, "liquid")} << 445.0;
        QTest::addRow("salmon oil") << QList<RecipeLine>{recipeLine("Salmon Oil", 50, "liquid")} << 430.0;
        // "Oil" in the name does not make this an oil, because the fish meal wording takes
        // precedence; its liquid type then adds 15.
        QTest::addRow("fish meal typed liquid") << QList<RecipeLine>{recipeLine("Fish Meal Oil Rich", 50, "liquid")} << 445.0;
        // Three spellings of humectants, which add no water even though they are typed as liquid.
        QTest::addRow("humectants") << QList<RecipeLine>{recipeLine("Glycerine", 50, "liquid"),
                                                        recipeLine("Propylene Glycol", 50, "liquid"),
                                                        recipeLine("Propylenglykol", 50, "liquid")}
                                    << 430.0;
        // A flavour is recognised by its name and counts as a liquid although it is typed dry: 10
        // × 0.3 = 3.
        QTest::addRow("flavour by name") << QList<RecipeLine>{recipeLine("Scopex Flavor", 10, "dry")} << 433.0;
        // "Boilie" contains the letters "oil", so a plain substring search would wrongly drop the
        // 30 ml this dip adds.
        QTest::addRow("boilie dip is no oil") << QList<RecipeLine>{recipeLine("Boilie Dip", 100, "liquid")} << 460.0;
        QTest::addRow("dry line") << QList<RecipeLine>{recipeLine("Semolina", 500, "dry")} << 430.0;
    }

    void waterLoad()
    {
        QFETCH(QList<RecipeLine>, items);
        Recipe recipe = recipeOf(items);
        recipe.eggsPerKg = 8;
        recipe.mlPerEgg = 0; // counts as 55
        recipe.extraWaterMlPerKg = 100;
        QTEST(ShelfLife::estimateWaterLoad(recipe), "expected");
    }

    // The factor is coverage per gram of dry binder. Several names match more than one keyword, so
    // the rows also fix which rule wins.
    void dryBinderCoverage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("factor");
        QTest::addRow("egg albumin") << "Egg Albumin" << 0.4;
        QTest::addRow("egg white protein") << "Egg White Protein" << 0.4;
        // "Egg" alone would be enough for the whole-egg factor; the albumin and egg white rows
        // above must be matched before it to get 0.4.
        QTest::addRow("whole egg powder") << "Whole Egg Powder" << 0.45;
        QTest::addRow("dry egg") << "Dry Egg Mix" << 0.45;
        // The name contains "albumin" but must not be given the egg albumin factor of 0.4.
        QTest::addRow("lactalbumin") << "Lactalbumin" << 0.25;
        QTest::addRow("caseinate") << "Calcium Caseinate" << 0.22;
        QTest::addRow("milk powder") << "Skimmed Milk Powder" << 0.14;
        QTest::addRow("semolina") << "Semolina" << 0.05;
        QTest::addRow("soya flour") << "Soya Flour Full Fat" << 0.04;
        QTest::addRow("gluten") << "Wheat Gluten" << 0.03;
        QTest::addRow("lt94") << "LT94 Fishmeal" << 0.025;
        QTest::addRow("hydrolysate") << "Squid Hydrolysate" << 0.015;
        // "Veggie" contains the letters "egg", so egg has to be matched as more than a substring.
        QTest::addRow("veggie powder is no egg") << "Veggie Powder" << 0.0;
        QTest::addRow("unrelated") << "Robin Red" << 0.0;
    }

    void dryBinderCoverage()
    {
        QFETCH(QString, name);
        QFETCH(double, factor);
        // Only the first line may count, whatever the case of its type. Adding the liquid line
        // would double the result, and adding the negative one would halve it.
        const Recipe recipe = recipeOf({recipeLine(name, 100, "DRY"), recipeLine(name, 100, "liquid"), recipeLine(name, -50, "dry")});
        QVN_COMPARE_NEAR(FreeWaterModel::dryBinderEggCoverage(recipe), 100 * factor, 1e-9);
    }

    // An empty recipe with null for the three optional inputs is a valid call and ends in the best
    // score, because no water means no risk.
    void emptyState()
    {
        const ShelfState s = ShelfLife::computeShelfState(Recipe(), nullptr, nullptr, nullptr);
        QCOMPARE(s.freeWater, 0.0);
        QCOMPARE(s.preservation, 0.0);
        QCOMPARE(s.awRisk, 0.0);
        QVERIFY(!s.hasPreservationSupport);
        QCOMPARE(ShelfLife::scoreFromState(s), 100.0);
    }

    // With the three matrix scores at 1.0, preservation reaches 35.3. Solubility is passed as 1.4
    // to show that it is cut to 1.0 first; unclamped it would raise the sum.
    void insightMatrix()
    {
        RecipeCompositionInsight insight;
        insight.bindingScore = 1.0;
        insight.solubilityScore = 1.4; // clamped
        insight.oilScore = 1.0;
        Recipe recipe = recipeOf({recipeLine("Base", 1000)});
        recipe.extraWaterMlPerKg = 100;
        const InsightConfig config;
        const ShelfState s = ShelfLife::computeShelfState(recipe, &insight, &config, nullptr);
        QVN_COMPARE_NEAR(s.preservation, 35.3, 1e-9);
        QVN_COMPARE_NEAR(s.freeWater, 100.0, 1e-9);
        QVN_COMPARE_NEAR(s.awRisk, 100.0 - 35.3, 1e-9);
    }

    void preservationLines()
    {
        Recipe recipe = recipeOf({recipeLine("Base", 1000), recipeLine("Salt", 10), recipeLine("Potassium Sorbate", 2)});
        const ShelfState s = ShelfLife::computeShelfState(recipe, nullptr, nullptr, nullptr);
        // Salt 0.5 and sorbate 2 per gram; "Base" adds nothing to the name-based matrix.
        QVERIFY2(near(s.preservation, 5.0 + 4.0), qPrintable(QString::number(s.preservation)));
        QVERIFY(s.hasPreservationSupport);
        // One gram of salt is worth only 0.5, too little to count as preservation support.
        QVERIFY(!ShelfLife::computeShelfState(recipeOf({recipeLine("Salt", 1)}), nullptr, nullptr, nullptr)
                     .hasPreservationSupport);
    }

    // Without an insight the matrix is estimated from ingredient names and grams. Binding is a
    // weighted sum divided by 450.
    void nameMatrix_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("binding");
        QTest::addRow("oil") << QList<RecipeLine>{recipeLine("Salmon Oil", 60, "liquid")} << 0.5 << 0.0 << 0.0;
        // Meal takes precedence over "oily", so the oil share stays 0 and binding gets 0.32 × 90 /
        // 450 = 0.064.
        QTest::addRow("fish meal oil is meal") << QList<RecipeLine>{recipeLine("Oily Fish Meal", 90)} << 0.0 << 0.0 << 0.064;
        QTest::addRow("boilie dip is no oil") << QList<RecipeLine>{recipeLine("Boilie Dip", 60, "liquid")} << 0.0 << 0.0 << 0.0;
        QTest::addRow("soluble") << QList<RecipeLine>{recipeLine("Liver Liquid", 100, "liquid"), recipeLine("Molasses", 300, "liquid")}
                                 << 0.0 << 1.0 << 0.0;
        QTest::addRow("egg powder and meal")
            << QList<RecipeLine>{recipeLine("Whole Egg Powder", 100), recipeLine("Semolina", 200)} << 0.0 << 0.0
            << (1.15 * 100 + 0.32 * 200) / 450.0;
        // Both keywords match, and their weights are added: (1.15 + 0.32) × 100 / 450 = 0.327.
        QTest::addRow("albumen meal counts twice") << QList<RecipeLine>{recipeLine("Albumen Meal", 100)} << 0.0 << 0.0
                                                   << (1.15 + 0.32) * 100 / 450.0;
    }

    void nameMatrix()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(double, oil);
        QFETCH(double, solubility);
        QFETCH(double, binding);
        const MatrixPreservationInputs m = ShelfLife::matrixPreservationInputs(recipeOf(items), nullptr);
        QVERIFY2(near(m.oil, oil) && near(m.solubility, solubility) && near(m.binding, binding),
                 qPrintable(QStringLiteral("%1/%2/%3").arg(m.oil).arg(m.solubility).arg(m.binding)));
    }

    // In the row names F is free water and P is preservation power. In the two rows that need a
    // correction the water share is 0.6 of F: 180 of 300 and 60 of 100.
    void trialCorrection_data()
    {
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("saltGrams");
        QTest::addColumn<double>("water");
        QTest::addColumn<double>("excessShare");
        QTest::addColumn<double>("salt");
        QTest::addColumn<double>("sorbate");
        // Salt lines give 0.5 power per gram: 200 g make P 100.
        QTest::addRow("F 300, P 100") << 300.0 << 200.0 << 180.0 << 72.0 << 10.0 << 3.0;
        // Here 12 ml of excess asks for 3 g of salt and 0.6 g of sorbate. The row above has six
        // times the excess but gets only 10 g and 3 g, so the doses do not grow in proportion.
        QTest::addRow("small excess") << 100.0 << 100.0 << 60.0 << 12.0 << 3.0 << 0.6;
        // 160 g of salt give P 80 against F 100. The remaining gap of 20 is tolerated, and nothing
        // is corrected.
        QTest::addRow("no excess") << 100.0 << 160.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::addRow("F 24") << 24.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void trialCorrection()
    {
        QFETCH(double, extraWater);
        QFETCH(double, saltGrams);
        // A row without salt gets no line at all rather than one of 0 g.
        Recipe recipe = recipeOf(saltGrams > 0 ? QList<RecipeLine>{recipeLine("Salt", saltGrams)} : QList<RecipeLine>{});
        recipe.extraWaterMlPerKg = extraWater;
        // An insight with zero scores adds no matrix preservation, so P comes from the salt line
        // alone.
        const RecipeCompositionInsight zeroMatrix;
        const TrialShelfCorrection c = ShelfLife::computeTrialShelfCorrection(recipe, &zeroMatrix);
        QTEST(c.waterShareMl, "water");
        QTEST(c.excessShareMl, "excessShare");
        QFETCH(double, salt);
        QFETCH(double, sorbate);
        QVERIFY2(near(c.saltG, salt) && near(c.sorbateG, sorbate),
                 qPrintable(QStringLiteral("%1/%2").arg(c.saltG).arg(c.sorbateG)));
    }

    // The score passes through unchanged with factor 1.0, even at a free water of 500. The
    // recipe's lines decide only the flag, which 2 g of sorbate is enough to set.
    void adjustedScore()
    {
        const Recipe plain = recipeOf({recipeLine("Base", 1000)});
        const Recipe formulated = recipeOf({recipeLine("Base", 1000), recipeLine("Potassium Sorbate", 2)});
        const ShelfAdjustedScore a = ShelfLife::shelfAdjustedScore(71.5, state(500, 0), plain, nullptr);
        QCOMPARE(a.score, 71.5);
        QCOMPARE(a.factor, 1.0);
        QVERIFY(!a.hasFormulatedShelfStabilization);
        QVERIFY(ShelfLife::shelfAdjustedScore(71.5, state(500, 0), formulated, nullptr).hasFormulatedShelfStabilization);
    }

    // CSL is found by name in either case and in brackets: 100 + 20 = 120 ml, half of it counted
    // as free water.
    void cslAndBinding()
    {
        const Recipe recipe = recipeOf({recipeLine("CSL Liquid", 100, "liquid"), recipeLine("corn steep liquor (csl)", 20, "liquid"),
                                        recipeLine("Rennet Casein", 100), recipeLine("Egg Albumin", 10), recipeLine("Semolina", 200),
                                        recipeLine("Soy Flour", 50), recipeLine("Robin Red", 100)});
        const CslAndBindingCapacity c = FreeWaterModel::cslAndBindingCapacity(recipe);
        QCOMPARE(c.cslMl, 120.0);
        QCOMPARE(c.cslFreeWater, 60.0);
        // The terms follow the order of the binder lines, for example 200 g of semolina at 0.5
        // gives 100. Their sum of 265 is scaled by 0.6 to 159; Robin Red adds nothing.
        QVN_COMPARE_NEAR(c.bindingCapacity, 0.6 * (120.0 + 15.0 + 100.0 + 30.0), 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestShelfScore)
#include "TestShelfScore.moc"
