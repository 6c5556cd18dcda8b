/*
 * Checks how much water in a recipe is left free, meaning neither covered by dried egg nor held by
 * binders. Recipes are built from lines, eggs per kg and extra water, then passed to
 * FreeWaterModel, which works from fresh egg water to raw free water and on to effective free
 * water. The last two differ in the dry-egg example with enough water. Egg volume can come from
 * the config or the recipe, and a debug switch adds log traces.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/preservation/FreeWaterModel.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/NearCompare.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

// The dry lines in the examples mostly add up to 1000 g, so grams can be read as grams per kg, in
// step with the egg and water arguments.
Recipe recipeOf(const QList<RecipeLine> &items, double eggs = 0.0, double extraWater = 0.0)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Test");
    recipe.items = items;
    recipe.eggsPerKg = eggs;
    recipe.mlPerEgg = 55.0;
    recipe.extraWaterMlPerKg = extraWater;
    return recipe;
}

bool near(double a, double b)
{
    return qAbs(a - b) < 1e-9;
}

// No fresh eggs, 60 g whole egg powder, the water phase held by glycol, sorbate and salt.
QList<RecipeLine> dryEggSystemLines()
{
    return {recipeLine("Base Mix", 940), recipeLine("Whole Egg Powder", 60), recipeLine("Propylene Glycol", 100, "liquid"),
            recipeLine("Potassium Sorbate", 3), recipeLine("Salt", 6)};
}

} // namespace

class TestFreeWaterModel : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<QList<RecipeLine>>("items");
        QTest::addColumn<double>("eggs");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("freshEggWater");
        QTest::addColumn<double>("rawFreeWater");
        QTest::addColumn<double>("effectiveFreeWater");
        // Three quarters of the egg volume counts as water: 0.75 × 8 × 55 = 330. With no lines
        // there is nothing to bind it, so all three results agree.
        QTest::addRow("8 eggs alone") << QList<RecipeLine>{} << 8.0 << 0.0 << 330.0 << 330.0 << 330.0;
        // Fresh egg water is down to 82.5, a quarter of the 330 above. The 10 g of albumin then
        // hold 0.6 × 10 × 1.5 = 9 ml, leaving 73.5. The glycol, though a liquid line, adds no free
        // water.
        QTest::addRow("albumin under glycol covers half of each slot")
            << QList<RecipeLine>{recipeLine("Base", 990), recipeLine("Egg Albumin", 10), recipeLine("Propylene Glycol", 60, "liquid")}
            << 8.0 << 0.0 << 82.5 << 82.5 - 0.6 * 10 * 1.5 << 82.5 - 0.6 * 10 * 1.5;
        // The dried egg takes the place of all five fresh eggs, so their 0.75 × 5 × 55 = 206.25 ml
        // never enter the sum.
        QTest::addRow("whole egg powder covers the fresh eggs")
            << QList<RecipeLine>{recipeLine("Base", 900), recipeLine("Whole Egg Powder", 100)} << 5.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::addRow("corn steep liquor half free")
            << QList<RecipeLine>{recipeLine("Base", 1000), recipeLine("Csl", 100, "liquid")} << 0.0 << 0.0 << 0.0 << 50.0 << 50.0;
        // Binding capacity beyond the water present is cut off at 0; the result does not go
        // negative.
        QTest::addRow("binders hold more than the water")
            << QList<RecipeLine>{recipeLine("Semolina", 1000)} << 0.0 << 200.0 << 0.0 << 0.0 << 0.0;
        // Raw free water stays at 300, and the effective figure is a fifth of it, 60. One
        // millilitre below 250, as in the next row, the reduction does not apply and both figures
        // are equal.
        QTest::addRow("dry-egg shelf-stable system")
            << dryEggSystemLines() << 0.0 << 300.0 << 0.0 << 300.0 << 60.0;
        QTest::addRow("dry-egg system needs 250 ml water")
            << dryEggSystemLines() << 0.0 << 249.0 << 0.0 << 249.0 << 249.0;
    }

    void workedExamples()
    {
        QFETCH(QList<RecipeLine>, items);
        QFETCH(double, eggs);
        QFETCH(double, extraWater);
        QFETCH(double, freshEggWater);
        QFETCH(double, rawFreeWater);
        QFETCH(double, effectiveFreeWater);
        const InsightConfig config;
        const FreeWaterResult r = FreeWaterModel::compute(recipeOf(items, eggs, extraWater), &config, nullptr);
        QVERIFY2(near(r.freshEggWater, freshEggWater), qPrintable(QString::number(r.freshEggWater)));
        QVERIFY2(near(r.rawFreeWater, rawFreeWater), qPrintable(QString::number(r.rawFreeWater)));
        QVERIFY2(near(r.effectiveFreeWater, effectiveFreeWater), qPrintable(QString::number(r.effectiveFreeWater)));
        // Plain water is reported as it was added, before any binding or reduction.
        QCOMPARE(r.plainWater, extraWater);
    }

    void withoutConfigUsesRecipeEggVolume()
    {
        Recipe recipe = recipeOf({}, 4);
        recipe.mlPerEgg = 50;
        // Both pointers may be null. The volume then comes from the recipe, giving 0.75 × 4 × 50 =
        // 150; a config volume of 60 gives 180.
        QVN_COMPARE_NEAR(FreeWaterModel::compute(recipe, nullptr, nullptr).freshEggWater, 0.75 * 4 * 50, 1e-9);
        // A config egg volume wins; a zero one falls back to the recipe's.
        InsightConfig config;
        config.eggLiquidMl = 60;
        QVN_COMPARE_NEAR(FreeWaterModel::freshEggWater(recipe, config, {}), 0.75 * 4 * 60, 1e-9);
        // Zero means that no volume is set, not that eggs hold no water, so the result returns to
        // 150.
        config.eggLiquidMl = 0;
        QVN_COMPARE_NEAR(FreeWaterModel::freshEggWater(recipe, config, {}), 0.75 * 4 * 50, 1e-9);
    }

    void liquidEggLine()
    {
        // Liquid egg lines add 0.75 of their grams even with no fresh egg slots.
        const InsightConfig config;
        const double water
            = FreeWaterModel::freshEggWater(recipeOf({recipeLine("Base", 1000), recipeLine("Liquid Egg", 100, "liquid")}), config, {});
        QVERIFY2(near(water, 75.0), qPrintable(QString::number(water)));
    }

    void traceOnlyWithSwitch()
    {
        const InsightConfig config;
        {
            ScopedSwitch shelf("QVN_DEBUG_SHELF_LIFE");
            ScopedSwitch egg("QVN_DEBUG_EGG");
            AnalysisLogCapture log;
            FreeWaterModel::compute(recipeOf({}, 8), &config, nullptr);
            QVERIFY(log.containing("[SHELF_").isEmpty());
        }
        ScopedSwitch shelf("QVN_DEBUG_SHELF_LIFE", "1");
        AnalysisLogCapture log;
        FreeWaterModel::compute(recipeOf({}, 8), &config, nullptr);
        // One compute call writes each of these two trace lines once, the second even though this
        // recipe has no dried egg to adjust for.
        QCOMPARE(log.containing("[SHELF_EGG_WATER_MODEL]").size(), 1);
        QVERIFY(log.containing("[SHELF_EGG_WATER_MODEL]").first().contains("partial_fresh_uncovered"));
        QCOMPARE(log.containing("[SHELF_DRY_EGG_SCORE_WATER_ADJUST]").size(), 1);
    }
};

// A guiless main is enough, since the model needs no window system.
QTEST_GUILESS_MAIN(TestFreeWaterModel)
#include "TestFreeWaterModel.moc"
