/*
 * Covers the path from a recipe to its preservation advice: the liquids of the recipe are summed
 * into a base, a shelf-life profile turns that base into target amounts, and suggested changes are
 * worded and filtered for display. The first test runs the base into the plan with worked figures,
 * and the table tests then vary one stage at a time. The filter tests combine wording and
 * ingredient selection, and check that drops are logged only under a debug switch.
 */
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include "analysis/preservation/PreservationTargetPlan.h"
#include "analysis/preservation/ShelfChangeTexts.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"

#include <QtTest>

using TestSupport::recipeLine;

namespace {

// The goal and note are marker values. The filter tests use them to see whether a suggestion was
// left alone or rewritten.
OptimizationSuggestion suggestion(const QString &action, const QString &ingredient, double grams)
{
    OptimizationSuggestion s;
    s.action = action;
    s.ingredientName = ingredient;
    s.grams = grams;
    s.goal = QStringLiteral("binding");
    s.note = QStringLiteral("old note");
    return s;
}

} // namespace

class TestPreservationTargets : public QObject
{
    Q_OBJECT

private slots:
    void liquidBaseOfTwelveMonthRecipe()
    {
        Recipe recipe;
        recipe.eggsPerKg = 8;
        recipe.extraWaterMlPerKg = 100;
        recipe.items << recipeLine("Fishmeal", 500, "dry") << recipeLine("Scopex", 20, "flavour")
                     << recipeLine("Propylene Glycol", 30, "liquid", "propylene_glycol");
        const PreservationLiquidBase base = ShelfLifeEstimator::liquidBaseForPreservation(recipe, 55.0);
        // The sum is 8 * 55 = 440 for the eggs, 100 for the water and 20 for the flavour. The 30
        // of propylene glycol are reported separately and stay out of the base they are measured
        // against.
        QCOMPARE(base.liquidBaseMl, 560.0);
        QCOMPARE(base.propyleneGlycolMl, 30.0);
        QCOMPARE(base.eggLiquidMl, 440.0);
        // Eggs and added water only, 440 + 100; the flavour is part of the base but not of the
        // water phase.
        QCOMPARE(base.waterPhaseMl, 540.0);
        QCOMPARE(base.flavourMl, 20.0);
        // The glycol line has the type "liquid", yet it must not be counted a second time here.
        QCOMPARE(base.liquidMl, 0.0);

        const PreservationTargetPlan plan = ShelfLifeEstimator::preservationTargetPlan(3, base.liquidBaseMl);
        // This profile asks for 22.5 percent of the base: 560 * 0.225 = 126.
        QCOMPARE(plan.targetPropyleneGlycolMl, 126.0);
        QCOMPARE(plan.sorbateTargetG, 3.0);
        QCOMPARE(plan.saltTargetG, 10.0);
        QVERIFY(plan.active);
        QCOMPARE(plan.label, QString("12+ months shelf stable"));
    }

    void liquidBaseLineKinds_data()
    {
        QTest::addColumn<RecipeLine>("recipeLine");
        QTest::addColumn<double>("liquid");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("propyleneGlycol");
        // The name contains "propylene glycol", but as a polysorbate the line must not count as
        // glycol and falls back to its type.
        QTest::addRow("polysorbate counts by type") << recipeLine("Polysorbate propylene glycol", 10, "liquid") << 10.0 << 0.0 << 0.0;
        QTest::addRow("dry line not in base") << recipeLine("Semolina", 300, "dry") << 0.0 << 0.0 << 0.0;
        // The id alone identifies the glycol here: the name says nothing, and the dry type does
        // not keep it out.
        QTest::addRow("dry pg counted apart") << recipeLine("x", 5, "dry", "propylene_glycol") << 0.0 << 0.0 << 5.0;
        // A file's "oil" kind is read as a liquid line.
        QTest::addRow("oil type, any case") << recipeLine("Salmon oil", 40, "Oil") << 40.0 << 0.0 << 0.0;
        QTest::addRow("negative grams ignored") << recipeLine("Liquid liver", -40, "liquid") << 0.0 << 0.0 << 0.0;
    }

    void liquidBaseLineKinds()
    {
        // QFETCH declares a local variable with the name of the helper function and hides it, so
        // no further lines can be built with the helper in this method.
        QFETCH(RecipeLine, recipeLine);
        Recipe recipe;
        recipe.items << recipeLine;
        const PreservationLiquidBase base = ShelfLifeEstimator::liquidBaseForPreservation(recipe, 55.0);
        QTEST(base.liquidMl, "liquid");
        QTEST(base.oilMl, "oil");
        QTEST(base.propyleneGlycolMl, "propyleneGlycol");
    }

    void targetPlans_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("storedProfile");
        QTest::addColumn<double>("pg");
        QTest::addColumn<double>("salt");
        QTest::addColumn<double>("storedBase");
        QTest::addColumn<QString>("label");
        // Glycol follows the base, 10 percent for profile 1 and 15 percent for profile 2, so a
        // base of 200 gives 20 and 30. Salt is 7 in both.
        QTest::addRow("three months") << 1 << 200.0 << 1 << 20.0 << 7.0 << 200.0 << "3 months shelf stable";
        QTest::addRow("six months") << 2 << 200.0 << 2 << 30.0 << 7.0 << 200.0 << "6 months shelf stable";
        // A profile outside the known range is stored as 0, which switches the plan off and clears
        // its targets but keeps the base.
        QTest::addRow("unknown profile") << 7 << 200.0 << 0 << 0.0 << 0.0 << 200.0 << "None";
        // A negative base is stored as 0. The glycol target drops to 0 with it, while the salt
        // target stays at 7 because it does not scale with the base.
        QTest::addRow("negative base") << 1 << -50.0 << 1 << 0.0 << 7.0 << 0.0 << "3 months shelf stable";
    }

    void targetPlans()
    {
        QFETCH(int, profile);
        QFETCH(double, base);
        const PreservationTargetPlan plan = ShelfLifeEstimator::preservationTargetPlan(profile, base);
        QTEST(plan.profile, "storedProfile");
        QTEST(plan.targetPropyleneGlycolMl, "pg");
        QTEST(plan.saltTargetG, "salt");
        QTEST(plan.liquidBaseMl, "storedBase");
        QTEST(plan.label, "label");
        QCOMPARE(plan.active, plan.profile != 0);
    }

    void shelfChangeTexts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("note");
        // Grams are shown as whole numbers, so 20.4 reads as 20, and a negative amount reads as 0.
        QTest::addRow("add pg") << "add" << "Propylene Glycol" << 20.4 << "Add 20 g Propylene Glycol (reduces free water)";
        // The action is trimmed and compared without regard to case, and "increase" is worded as
        // "Add". An unknown verb, as in the last row, is trimmed and otherwise kept as written.
        QTest::addRow("increase salt") << " Increase " << "Salt" << 7.0 << "Add 7 g Salt (supports preservation)";
        QTest::addRow("negative grams") << "reduce" << "Water" << -3.0 << "Reduce 0 g Water (reduces free water)";
        // The name fits two reasons, and the one for water has to win over the one for salt.
        QTest::addRow("water before salt") << "add" << "Salt water" << 5.0 << "Add 5 g Salt water (reduces free water)";
        QTest::addRow("sorbate") << "add" << "Potassium Sorbate" << 3.0 << "Add 3 g Potassium Sorbate (prevents spoilage)";
        QTest::addRow("other verb kept") << " swap " << "Glycerin" << 10.0 << "swap 10 g Glycerin (reduces free water)";
    }

    void shelfChangeTexts()
    {
        QFETCH(QString, action);
        QFETCH(QString, ingredient);
        QFETCH(double, grams);
        QTEST(ShelfLife::shelfChangeText(suggestion(action, ingredient, grams)), "note");
    }

    void shelfChangeIngredients_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::addRow("water") << "water" << true;
        QTest::addRow("glycerine") << "glycerine" << true;
        QTest::addRow("sea salt") << "sea salt" << true;
        QTest::addRow("benzoate") << "sodium benzoate" << true;
        // Contains the separate word "sorbate" and is still refused: a polysorbate is not a
        // preservative, so it overrides the match.
        QTest::addRow("polysorbate") << "polysorbate 80 sorbate" << false;
        // "salt" must not match inside a longer word.
        QTest::addRow("unsalted") << "unsalted peanuts" << false;
        QTest::addRow("fishmeal") << "fishmeal" << false;
    }

    void shelfChangeIngredients()
    {
        QFETCH(QString, name);
        QTEST(ShelfLife::isShelfChangeIngredient(name), "kept");
    }

    void filterOnlyUnderShelfProfile()
    {
        const QList<OptimizationSuggestion> original
            = {suggestion("add", "Fishmeal", 50), suggestion("add", "Propylene Glycol", 20.4),
               suggestion("add", "Polysorbate 80", 2), suggestion("reduce", "Water", 30)};

        QList<OptimizationSuggestion> untouched = original;
        // Profile 3 is not the profile the filter acts on, although the target plan labels its own
        // profile 3 as shelf stable. The two numberings must not be mixed.
        ShelfLife::filterShelfChangesForUi(untouched, 3);
        QCOMPARE(untouched.size(), 4);
        QCOMPARE(untouched.at(1).goal, QString("binding"));
        QCOMPARE(untouched.at(1).note, QString("old note"));

        // Switched on only now, so the captured lines belong to the filtering call below.
        ScopedSwitch trace("QVN_DEBUG_SHELF_LIFE", "1");
        AnalysisLogCapture capture;
        QList<OptimizationSuggestion> filtered = original;
        ShelfLife::filterShelfChangesForUi(filtered, ShelfLife::kShelfStableProfile);
        QCOMPARE(filtered.size(), 2);
        QCOMPARE(filtered.at(0).ingredientName, QString("Propylene Glycol"));
        QCOMPARE(filtered.at(1).ingredientName, QString("Water"));
        // A suggestion that is kept is also rewritten: its goal is cleared and its note replaced
        // by the generated text.
        QVERIFY(filtered.at(0).goal.isEmpty());
        QCOMPARE(filtered.at(0).note, QString("Add 20 g Propylene Glycol (reduces free water)"));
        const QStringList dropped = capture.containing("[OPT_SHELF_UI_FILTERED_OUT]");
        QCOMPARE(dropped.size(), 2);
        // Drops are logged in list order, so Fishmeal comes first and the polysorbate second.
        QVERIFY(dropped.at(1).contains("Polysorbate 80"));
    }

    void filterLogsNothingWithoutSwitch()
    {
        ScopedSwitch off("QVN_DEBUG_SHELF_LIFE");
        AnalysisLogCapture capture;
        QList<OptimizationSuggestion> list = {suggestion("add", "Fishmeal", 50)};
        ShelfLife::filterShelfChangesForUi(list, ShelfLife::kShelfStableProfile);
        // The list is filtered all the same; the switch affects the logging and not the result.
        QVERIFY(list.isEmpty());
        QVERIFY(capture.all().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPreservationTargets)
#include "TestPreservationTargets.moc"
