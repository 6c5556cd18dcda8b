/*
 * Checks the rules that limit shelf-stable optimization to preservation ingredients. A name test
 * decides what is forbidden, and the filter applies it to a finished result, either trimming that
 * result or emptying it. Two scoring helpers are pinned at their exact limits, and two classifiers
 * count added ingredients by family, one from a pair of recipes and one from a change list.
 * shelfResult() supplies the filter slots with a filled result, so that whatever gets cleared can
 * be seen.
 */
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/ShelfIdentityRules.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(OptimizationChange)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

OptimizationChange change(const QString &action, const QString &ingredient, double grams)
{
    return OptimizationChange{action, ingredient, grams};
}

OptimizationSuggestion suggestion(const QString &ingredient)
{
    OptimizationSuggestion s;
    s.action = QStringLiteral("add");
    s.ingredientName = ingredient;
    return s;
}

// The score, the flags, the recipe, the message and the notes all start with values that differ
// from those of a refused result. Without that, a filter that forgot to reset one of them could
// still pass.
OptimizationResult shelfResult(const QStringList &missing, const QStringList &changed, const QStringList &suggested)
{
    OptimizationResult result;
    result.optimizedRecipe = recipeOf({recipeLine("Fishmeal", 500.0)});
    result.scoreDelta = 6.0;
    result.canApply = true;
    result.hasCandidate = true;
    result.missingIngredients = missing;
    // Derived from the list so that the flag and the missing names agree before the filter runs.
    result.hasInventoryIssues = !missing.isEmpty();
    for (const QString &name : changed)
        result.changes.append(change("add", name, 10.0));
    for (const QString &name : suggested)
        result.suggestions.append(suggestion(name));
    result.requiredIngredients.append(RequiredIngredient{QStringLiteral("Salt"), QStringLiteral("salt"), true});
    result.message = QStringLiteral("Shelf-stable conversion");
    result.evidenceNotes = {QStringLiteral("a"), QStringLiteral("b")};
    return result;
}

} // namespace

class TestShelfIdentityRules : public QObject
{
    Q_OBJECT
private slots:
    void forbiddenNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("forbidden");
        QTest::addRow("fishmeal lt94") << "Fishmeal LT94" << true;
        // Being forbidden is not limited to fish: milk protein and amino blends are refused too,
        // while salt, glycol and an empty name pass.
        QTest::addRow("milk protein concentrate") << "Milk Protein Concentrate" << true;
        QTest::addRow("free amino blend") << "Amino blend" << true;
        QTest::addRow("sea salt") << "Sea Salt" << false;
        QTest::addRow("propylene glycol") << "Propylene Glycol" << false;
        QTest::addRow("empty") << "" << false;
    }
    void forbiddenNames()
    {
        QFETCH(QString, name);
        QTEST(isForbiddenShelfSupportName(name), "forbidden");
    }

    void filterKeepsPreservationOnlyResults()
    {
        OptimizationResult result =
            shelfResult({"Krill Meal", "Salt"}, {"Salt", "Glycerol"}, {"Salt", "Glycerol"});
        LogCapture log("qvn.optimizer");
        // A forbidden name in the missing list is only dropped and logged; it does not refuse the
        // result. Krill Meal goes, Salt stays, and both changes survive.
        QVERIFY(applyShelfStableSupportFilter(result));
        QCOMPARE(result.missingIngredients, QStringList{"Salt"});
        QCOMPARE(result.changes.size(), 2);
        QVERIFY(result.canApply);
        QCOMPARE(log.linesContaining("changeType=missing").size(), 1);
    }

    void filterRefusesAWholeResultWithOneForbiddenSuggestion()
    {
        // The changes are all allowed, and only one of the two suggestions is not. That is enough
        // to return false and discard everything, including the permitted Salt and Glycerol.
        OptimizationResult result = shelfResult({}, {"Salt", "Glycerol"}, {"Salt", "Milk Protein Concentrate"});
        QVERIFY(!applyShelfStableSupportFilter(result));
        QVERIFY(result.changes.isEmpty() && result.suggestions.isEmpty());
        QVERIFY(result.requiredIngredients.isEmpty() && result.missingIngredients.isEmpty());
        QVERIFY(!result.canApply && !result.hasCandidate && !result.hasInventoryIssues);
        QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        QVERIFY(result.optimizedRecipe.items.isEmpty());
        // The two original notes and the message are replaced rather than extended, so a refused
        // result explains itself without leftovers from the rejected conversion.
        QCOMPARE(result.message, QStringLiteral("No valid preservation-only improvement found."));
        QCOMPARE(result.evidenceNotes, QStringList{"No shelf-stable correction needed."});
    }

    void preservationBonus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("bonus");
        // The higher glycerol bonus needs a load strictly above 50: at 50 it is 4, at 50.01 it is
        // 8.
        QTest::addRow("glycerol at water load 50") << "Glycerol" << 50.0 << 4.0;
        QTest::addRow("glycerol at water load 50.01") << "Glycerol" << 50.01 << 8.0;
        QTest::addRow("sorbate") << "Potassium sorbate" << 10.0 << 4.0;
        QTest::addRow("salt") << "Sea salt" << 60.0 << 6.0;
        // The name matches both salt and glycerine. The expected 4 is the glycerol figure, so that
        // test has to come before the one for salt, which gives 6 in the row above.
        QTest::addRow("glycerol before salt") << "Salted glycerine" << 10.0 << 4.0;
        QTest::addRow("anything else") << "Fishmeal" << 60.0 << 0.0;
    }
    void preservationBonus()
    {
        QFETCH(QString, name);
        QFETCH(double, extraWater);
        QFETCH(double, bonus);
        // extraWater is the only water figure that varies; the argument before it stays 0.0, so
        // the row's value alone moves the load across the limit.
        const Recipe recipe = recipeOf({recipeLine("Fishmeal", 1000.0)}, 0.0, extraWater);
        QVN_COMPARE_NEAR(shelfStablePreservationBonus(name, recipe), bonus, 1e-12);
    }

    void moistureAdjustment_data()
    {
        QTest::addColumn<double>("freeWater");
        QTest::addColumn<double>("moisture");
        QTest::addColumn<double>("score");
        // Starting from 60, the wet case loses 20 in total and the dry case gains 7. The rows fix
        // only these sums, not how much comes from free water and how much from moisture.
        QTest::addRow("wet and moist") << 3.0 << 24.0 << 40.0;
        QTest::addRow("dry and low moisture") << 1.0 << 18.0 << 67.0;
        // The comparisons are strict at both ends: 2.0 and 22 are not yet penalised, 1.5 and 20
        // not yet rewarded.
        QTest::addRow("exact bounds change nothing") << 2.0 << 22.0 << 60.0;
        QTest::addRow("lower exact bounds change nothing") << 1.5 << 20.0 << 60.0;
    }
    void moistureAdjustment()
    {
        QFETCH(double, freeWater);
        QFETCH(double, moisture);
        QFETCH(double, score);
        QVN_COMPARE_NEAR(shelfMoistureAdjustedScore(60.0, freeWater, moisture), score, 1e-12);
    }

    void identityOfTrialAdds_data()
    {
        QTest::addColumn<Recipe>("trial");
        QTest::addColumn<int>("fish");
        QTest::addColumn<int>("milk");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("total");
        // Compared with 400 g in the base, a rise of 0.0005 g is taken as rounding noise, while
        // 0.002 g in the next row already counts as an add.
        QTest::addRow("a rise of 0.0005 g counts nothing")
            << recipeOf({recipeLine("Fishmeal", 400.0005), recipeLine("Semolina", 600.0)}) << 0 << 0 << 0 << 0;
        QTest::addRow("a rise of 0.002 g is a fish add")
            << recipeOf({recipeLine("Fishmeal", 400.002), recipeLine("Semolina", 600.0)}) << 1 << 0 << 0 << 1;
        // Whey replaces Fishmeal at the same 400 g. The new key counts as a milk add, and the
        // vanished fish line counts nowhere.
        QTest::addRow("a moved line counts the new key")
            << recipeOf({recipeLine("Whey", 400.0), recipeLine("Semolina", 600.0)}) << 0 << 1 << 0 << 1;
        QTest::addRow("unknown family is other")
            << recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 600.0), recipeLine("Tiger nut", 5.0)})
            << 0 << 0 << 1 << 1;
        // Milk would belong to the milk family, but its line is marked liquid, so even 50 g of it
        // is ignored.
        QTest::addRow("liquid lines never count")
            << recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 600.0),
                         recipeLine("Milk", 50.0, "liquid")})
            << 0 << 0 << 0 << 0;
    }
    void identityOfTrialAdds()
    {
        QFETCH(Recipe, trial);
        const Recipe base = recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Semolina", 600.0)});
        const IdentityAddCounts counts = classifyIdentityAdds(base, trial);
        // QTEST needs the same type as the column, so the counters are cast to int.
        QTEST(int(counts.fishAdds), "fish");
        QTEST(int(counts.milkAdds), "milk");
        QTEST(int(counts.otherAdds), "other");
        QTEST(int(counts.totalAdds), "total");
        // The total must equal the sum of the five families. Bird and soluble have no column of
        // their own, so this check also catches an add that lands there by mistake.
        QCOMPARE(counts.totalAdds,
                 counts.fishAdds + counts.birdAdds + counts.milkAdds + counts.solubleAdds + counts.otherAdds);
    }

    void identityOfChanges()
    {
        // The two Fish meal entries count once although their actions differ in case, and the Whey
        // entry is skipped because increase is not an add. That leaves fish, soluble, bird and
        // other at one each, four in total.
        const IdentityAddCounts counts = classifyIdentityAddChanges(
            {change("Add", "Fish meal", 10), change("add", "Fish meal", 10), change("increase", "Whey", 5),
             change("add", "Yeast extract", 3), change("add", "Birdfood", 3), change("add", "Tiger nut", 2)});
        QCOMPARE(counts.fishAdds, 1);
        QCOMPARE(counts.milkAdds, 0);
        QCOMPARE(counts.solubleAdds, 1);
        QCOMPARE(counts.birdAdds, 1);
        QCOMPARE(counts.otherAdds, 1);
        QCOMPARE(counts.totalAdds, 4);
        QCOMPARE(classifyIdentityAddChanges({}).totalAdds, 0);
    }
};

QTEST_GUILESS_MAIN(TestShelfIdentityRules)
#include "TestShelfIdentityRules.moc"
