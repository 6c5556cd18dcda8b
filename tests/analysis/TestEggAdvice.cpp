/*
 * Checks how the egg advice turns a recipe's composition, its dry egg powder and the bait type
 * into an egg count, a liquid amount and a text. Small builders create the inputs, so a row names
 * just the values it varies, and the results come from EggRecommendation::compute. Several
 * expected numbers lean on one reference: a boilie at binding 0.5 and demand 0.55 needs 7.06 eggs.
 * The last tests cover the overuse warning, the trace lines behind a debug switch, and an egg
 * volume of zero.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/insights/CategoryShares.h"
#include "analysis/insights/EggRecommendation.h"
#include "analysis/eggs/EggSystemState.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

// The defaults matter: demand 0.55 without oil is the input behind the 7.06 egg figure, so
// changing them shifts expectations in several tests.
RecipeCompositionInsight analysis(double binding, double demand = 0.55, double oil = 0.0)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.hydrationDemand = demand;
    insight.oilScore = oil;
    return insight;
}

// Keeps grams and egg equivalent in step at 12.5 g per egg, so 50 g becomes 4 eggs and 80 g
// becomes 6.4.
EggSystemState wholeEggPowder(double grams)
{
    EggSystemState egg;
    egg.wholeEggPowderG = grams;
    egg.totalDryEggEquivalentEggs = grams / 12.5;
    return egg;
}

// The tolerance is absolute, so it also works for an expected 0, where a relative comparison would
// reject a tiny rounding error.
bool near(double a, double b, double tolerance = 1e-9)
{
    return qAbs(a - b) < tolerance;
}

} // namespace

class TestEggAdvice : public QObject
{
    Q_OBJECT

private slots:
    void categoryShares()
    {
        RecipeCompositionInsight insight;
        // Group names match in any case and percentages become fractions, so Protein 35.0 yields
        // 0.35. BINDER and binder meet in one share, 0.22 rather than the sum 0.42.
        insight.roleGroupPercentages = {{"Protein", 35.0}, {"Dietary fiber", 4.0}, {"birdfood", 12.0},
                                        {"BINDER", 20.0}, {"soluble", 9.0}, {"binder", 22.0}};
        const CategoryShares shares = CategoryShares::fromInsight(insight);
        QVN_COMPARE_NEAR(shares.protein, 0.35, 1e-9);
        QVN_COMPARE_NEAR(shares.fiber, 0.04, 1e-9);
        QVN_COMPARE_NEAR(shares.birdfood, 0.12, 1e-9);
        QVN_COMPARE_NEAR(shares.binder, 0.22, 1e-9); // the later entry wins
        QCOMPARE(shares.cereal, 0.0);
    }

    void recommendation_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("powderGrams");
        QTest::addColumn<int>("shelfMode");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("liquidMl");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<QString>("text");
        // A popup gets water even with 100 g of powder, which equals 8 eggs: covered stays false
        // and the liquid is 350 ml. The spaces around the name have to be ignored.
        QTest::addRow("popup with spaces") << " Popup " << 0.5 << 100.0 << 0 << 0.0 << 350.0 << false << 0.0
                                           << "Popup mixes normally use water instead of eggs. Suggested liquid: ~350 "
                                              "ml water.";
        // 7.06 eggs at 55 ml give 388.3 ml. The numeric columns hold unrounded values, while the
        // text shows 7.1 eggs and ~388 ml.
        QTest::addRow("boilie baseline") << "boilie" << 0.5 << 0.0 << 0 << 7.06 << 7.06 * 55 << false << 0.0
                                         << "Boilie recommendation: structural baseline (~7 eggs) with small hydration "
                                            "adjustment and dry-mix load (binder/cereal, protein, birdfood, fiber); light "
                                            "binding/oil trim → 7.1 eggs (~388 ml liquid phase).";
        // 50 g of powder replaces 4 eggs, so 7.06 falls to 3.06. The powder needs water of its
        // own, 42.5 ml per replaced egg, here 170 ml.
        QTest::addRow("boilie with 4 powder eggs") << "boilie" << 0.5 << 50.0 << 0 << 3.06 << 3.06 * 55 << false
                                                   << 4 * 42.5
                                                   << "Boilie recommendation: structural baseline (~7 eggs) with small "
                                                      "hydration adjustment and dry-mix load (binder/cereal, protein, "
                                                      "birdfood, fiber); light binding/oil trim → 3.1 eggs (~168 ml "
                                                      "liquid phase).";
        // Six powder eggs already count as covering the need, so the fresh eggs drop to 0 and not
        // to 1.06. Water for the powder is still due: 6 * 42.5 = 255 ml.
        QTest::addRow("boilie covered by powder") << "boilie" << 0.5 << 75.0 << 0 << 0.0 << 0.0 << true << 255.0 << "";
        // The same powder with shelf mode 5 is still covered, but the extra water goes from 255 ml
        // to 0.
        QTest::addRow("shelf-stable covered") << "boilie" << 0.5 << 75.0 << 5 << 0.0 << 0.0 << true << 0.0 << "";
        QTest::addRow("wafter clamped up") << "wafter" << 0.5 << 0.0 << 0 << 5.5 << 5.5 * 55 << false << 0.0
                                           << "Recommended eggs: 5.5 (~303 ml liquid phase)";
        // With an empty bait type, powder worth 6.4 eggs also covers the need and calls for 272 ml
        // of water.
        QTest::addRow("legacy covered") << "" << 0.5 << 80.0 << 0 << 0.0 << 0.0 << true << 6.4 * 42.5 << "";
    }

    void recommendation()
    {
        QFETCH(QString, baitType);
        QFETCH(double, binding);
        QFETCH(double, powderGrams);
        QFETCH(int, shelfMode);
        QFETCH(double, eggs);
        QFETCH(double, liquidMl);
        QFETCH(double, extraWater);
        const EggRecommendation r
            = EggRecommendation::compute(analysis(binding), baitTypeFromText(baitType), wholeEggPowder(powderGrams), 55.0, shelfMode);
        QVERIFY2(near(r.eggs, eggs) && near(r.liquidMl, liquidMl),
                 qPrintable(QStringLiteral("%1 eggs, %2 ml").arg(r.eggs).arg(r.liquidMl)));
        // QTEST looks up the expected value in the named column itself, which is why covered and
        // text have no QFETCH.
        QTEST(r.coveredByPowder, "covered");
        QVERIFY2(near(r.extraWaterMl, extraWater), qPrintable(QString::number(r.extraWaterMl)));
        QTEST(r.text, "text");
        QVERIFY(r.warning.isEmpty());
    }

    void boilieAdjustments_data()
    {
        QTest::addColumn<double>("demand");
        QTest::addColumn<double>("binding");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("binder");
        QTest::addColumn<double>("eggs");
        QTest::addRow("low demand") << 0.47 << 0.5 << 0.0 << 0.0 << 0.0 << 6.55;
        QTest::addRow("demand 0.5") << 0.5 << 0.5 << 0.0 << 0.0 << 0.0 << 6.65;
        QTest::addRow("demand 0.58") << 0.58 << 0.5 << 0.0 << 0.0 << 0.0 << 7.3;
        QTest::addRow("demand 0.65") << 0.65 << 0.5 << 0.0 << 0.0 << 0.0 << 7.55;
        QTest::addRow("weak binding") << 0.55 << 0.3 << 0.0 << 0.0 << 0.0 << 7.31;
        // Strong binding and oil each take off 0.12 eggs, so 7.06 becomes 6.82.
        QTest::addRow("strong binding and oil") << 0.55 << 0.75 << 0.15 << 0.0 << 0.0 << 7.06 - 0.12 - 0.12;
        QTest::addRow("protein and binder load") << 0.65 << 0.6 << 0.0 << 30.0 << 40.0 << 8.5;
        // Demand 0.47 alone already gives 6.55, so a lower demand plus both trims would land below
        // 6.5, where the result stops.
        QTest::addRow("floor") << 0.4 << 0.75 << 0.2 << 0.0 << 0.0 << 6.5;
    }

    void boilieAdjustments()
    {
        QFETCH(double, demand);
        QFETCH(double, binding);
        QFETCH(double, oil);
        QFETCH(double, protein);
        QFETCH(double, binder);
        QFETCH(double, eggs);
        RecipeCompositionInsight insight = analysis(binding, demand, oil);
        insight.roleGroupPercentages = {{"protein", protein}, {"binder", binder}};
        const EggRecommendation r = EggRecommendation::compute(insight, BaitType::Boilie, EggSystemState(), 55.0, 0);
        QVERIFY2(near(r.eggs, eggs), qPrintable(QString::number(r.eggs)));
    }

    void overuseWarningAndTrace()
    {
        // The switch has to stay alive until compute has run, and the capture has to exist before
        // that call, or the trace lines checked below would be missed.
        ScopedSwitch trace("QVN_DEBUG_EGG", "1");
        AnalysisLogCapture log;
        const EggRecommendation r = EggRecommendation::compute(analysis(0.5), BaitType::Boilie, wholeEggPowder(130), 55.0, 5);
        QCOMPARE(r.warning, QStringLiteral("Too much egg powder (structure too hard / rubbery)"));
        QVERIFY(r.coveredByPowder);
        QCOMPARE(r.extraWaterMl, 0.0);
        QCOMPARE(log.containing("[EGG_SHELF_FINAL_GUARD]").size(), 1);
        QCOMPARE(log.containing("[SHELF_STABLE] disable liquid completion").size(), 1);
        QVERIFY(log.containing("[EGG_VOLUME_RECOMMENDATION]").first().contains("path=boilie_covered"));
    }

    void quietWithoutSwitch()
    {
        ScopedSwitch trace("QVN_DEBUG_EGG");
        AnalysisLogCapture log;
        EggRecommendation::compute(analysis(0.5), BaitType::Boilie, wholeEggPowder(130), 55.0, 5);
        // The prefix matches both EGG tags of the traced run above, which used the same inputs.
        QVERIFY(log.containing("[EGG").isEmpty());
    }

    void eggLiquidFallback()
    {
        // An egg volume of 0 ml is replaced by 55 ml, so the liquid is 388.3 ml and not 0.
        const EggRecommendation r = EggRecommendation::compute(analysis(0.5), BaitType::Boilie, EggSystemState(), 0.0, 0);
        QVN_COMPARE_NEAR(r.liquidMl, 7.06 * 55, 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestEggAdvice)
#include "TestEggAdvice.moc"
