/*
 * Checks how a finished list of recipe changes is turned into what the user reads: suggestions
 * with goal, note and scores, the ingredients they require, and the names missing from stock. The
 * tests feed hand-built changes, suggestions and inventory rows straight into these functions, so
 * no search runs. Changes go through buildSuggestions, while buildRequiredIngredients takes
 * suggestions and missingIngredientNames takes the raw changes. The last two treat actions and
 * spellings differently, and the tests fix both behaviours.
 */
#include "analysis/preservation/ShelfState.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/Suggestions.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

// Makes the struct known to Qt's meta-type system, so that a data column can hold a list of
// changes.
Q_DECLARE_METATYPE(OptimizationChange)

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// Reductions carry negative grams here, as in -15 for a cut of 15 g.
OptimizationChange change(const QString &action, const QString &ingredient, double grams)
{
    return OptimizationChange{action, ingredient, grams};
}

// Sets just id and name, so the stock results below rest on these two fields and not on a
// quantity.
InventoryIngredientRow stock(const QString &id, const QString &name)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    return row;
}

OptimizationSuggestion suggestion(const QString &action, const QString &ingredient)
{
    OptimizationSuggestion s;
    s.action = action;
    s.ingredientName = ingredient;
    return s;
}

// Exactly one of the two bait flags is set, and the display score is fixed at 50 so that score
// differences are easy to read.
OptimizationBaseline baseline(bool boilie)
{
    OptimizationBaseline b;
    b.isBoilie = boilie;
    b.isPopup = !boilie;
    b.displayScore = 50.0;
    return b;
}

} // namespace

class TestSuggestions : public QObject
{
    Q_OBJECT
private slots:
    // Both -1 and the unknown number 9 must fall back to the general text instead of failing or
    // giving an empty goal.
    void goalTexts_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("goal");
        QTest::addRow("none") << -1 << "Optimize recipe";
        QTest::addRow("balanced") << 0 << "Improve overall balance";
        QTest::addRow("attraction") << 2 << "Improve attraction";
        QTest::addRow("freezer") << 6 << "Optimize for frozen storage";
        QTest::addRow("high protein") << 7 << "Increase finished protein quality";
        QTest::addRow("unknown") << 9 << "Optimize recipe";
    }
    void goalTexts()
    {
        QFETCH(int, profile);
        QTEST(BaseOptimizer::profileGoalText(profile), "goal");
    }

    void oneSuggestionPerChange()
    {
        const QList<OptimizationChange> changes{change("add", "Liver powder", 20), change("reduce", "Semolina", -15),
                                                change("adjust", "Fishmeal", -5)};
        const QList<OptimizationSuggestion> out =
            BaseOptimizer::buildSuggestions(changes, baseline(true), 53.5, 2, recipeOf({}), nullptr);
        QCOMPARE(out.size(), 3);
        for (qsizetype i = 0; i < out.size(); ++i) {
            QCOMPARE(out.at(i).goal, QStringLiteral("Improve attraction"));
            QCOMPARE(out.at(i).action, changes.at(i).action);
            QCOMPARE(out.at(i).ingredientName, changes.at(i).ingredient);
            QCOMPARE(out.at(i).grams, changes.at(i).grams);
            QVERIFY(out.at(i).note.isEmpty());
            QVN_COMPARE_NEAR(out.at(i).baselineScore, 50.0, 1e-12);
            // Each suggestion carries the gain of the whole list, 53.5 - 50 = 3.5. It is not
            // divided among the changes, so adding up the three would overstate the gain.
            QVN_COMPARE_NEAR(out.at(i).scoreImpact, 3.5, 1e-12);
            QVN_COMPARE_NEAR(out.at(i).predictedDelta, out.at(i).scoreImpact, 1e-12);
        }
    }

    // The shelf score replaces the display score as baseline just when the bait is a boilie and an
    // analysis is passed; each of the other rows takes one of these conditions away.
    void shelfStableKeepsOnlyPreservation_data()
    {
        QTest::addColumn<bool>("boilie");
        QTest::addColumn<bool>("withInsight");
        QTest::addColumn<bool>("shelfBaseline");
        QTest::addRow("boilie with an analysis scores against the shelf score") << true << true << true;
        QTest::addRow("boilie without an analysis keeps the display score") << true << false << false;
        QTest::addRow("pop-up keeps the display score") << false << true << false;
    }
    void shelfStableKeepsOnlyPreservation()
    {
        QFETCH(bool, boilie);
        QFETCH(bool, withInsight);
        QFETCH(bool, shelfBaseline);
        // Under profile 5 one change of three survives: the fishmeal adjustment and the
        // Polysorbate 80 addition are dropped, the glycerol addition stays.
        const QList<OptimizationChange> changes{change("add", "Glycerol", 30), change("adjust", "Fishmeal", -20),
                                                change("add", "Polysorbate 80", 2)};
        const Recipe recipe = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)}, 4.0, 60.0);
        RecipeCompositionInsight insight;
        insight.recipeQualityScore = 70.0;
        const QList<OptimizationSuggestion> out = BaseOptimizer::buildSuggestions(
            changes, baseline(boilie), 80.0, 5, recipe, withInsight ? &insight : nullptr);
        QCOMPARE(out.size(), 1);
        QCOMPARE(out.constFirst().ingredientName, QStringLiteral("Glycerol"));
        QVERIFY(out.constFirst().goal.isEmpty());
        QCOMPARE(out.constFirst().note, QStringLiteral("Add 30 g Glycerol (reduces free water)"));
        // The expected value comes from the same shelf functions the program uses, so the test
        // checks that they receive the right inputs and not the shelf formula itself.
        const double expected = shelfBaseline
            ? ShelfLife::optimizerShelfScore(70.0, ShelfLife::computeShelfState(recipe, &insight, nullptr, nullptr))
            : 50.0;
        QVN_COMPARE_NEAR(out.constFirst().baselineScore, expected, 1e-9);
    }

    void requiredIngredients()
    {
        // Three entries remain of seven. The two liver spellings merge under one key with the
        // first spelling kept, adjust and remove need no purchase, and the blank name is dropped.
        // The padded Replace counts because actions are compared trimmed and without regard to
        // case.
        const QList<OptimizationSuggestion> suggestions{
            suggestion("add", "Liver Powder"),   suggestion("add", "liver powder"),
            suggestion("Adjust", "Semolina"),    suggestion("  Replace ", "Krill meal"),
            suggestion("increase", "Fishmeal"),  suggestion("remove", "Maize"),
            suggestion("add", "  "),
        };
        // Both matches have to come from the name: fishmeal_lt94 differs from the key fishmeal,
        // and the second row has a blank id.
        const QList<InventoryIngredientRow> rows{stock("fishmeal_lt94", "Fishmeal"), stock("  ", "Krill Meal")};
        const QList<RequiredIngredient> required = buildRequiredIngredients(suggestions, rows);
        QCOMPARE(required.size(), 3);
        QCOMPARE(required.at(0).ingredient, QStringLiteral("Liver Powder"));
        QCOMPARE(required.at(0).key, QStringLiteral("liver_powder"));
        QVERIFY(!required.at(0).inStock);
        QCOMPARE(required.at(1).ingredient, QStringLiteral("Krill meal"));
        QVERIFY(required.at(1).inStock);
        QCOMPARE(required.at(2).key, QStringLiteral("fishmeal"));
        QVERIFY(required.at(2).inStock);
        // An empty inventory keeps the entry in the list and changes just its stock flag.
        QVERIFY(buildRequiredIngredients(suggestions, {}).at(2).inStock == false);
    }

    // Unlike buildRequiredIngredients, this function keeps two spellings of one key apart and
    // passes over replace and increase. The padded upper-case ADD still counts as an addition.
    void missingNames_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<QStringList>("missing");
        const QList<OptimizationChange> byId{change("add", "lt94_fishmeal", 20)};
        QTest::addRow("an id-named add is held by the row's id") << byId << QStringList{};
        QTest::addRow("same text twice is one name")
            << QList<OptimizationChange>{change("add", "Betaine", 2), change(" ADD ", "Betaine", 3)}
            << QStringList{"Betaine"};
        QTest::addRow("two texts of one key are two names")
            << QList<OptimizationChange>{change("add", "Betaine", 2), change("add", "betaine", 3)}
            << QStringList{"Betaine", "betaine"};
        QTest::addRow("replace and increase are never missing")
            << QList<OptimizationChange>{change("replace", "Betaine", 2), change("increase", "Taurine", 3)}
            << QStringList{};
    }
    void missingNames()
    {
        QFETCH(QList<OptimizationChange>, changes);
        // The row's name does not match lt94_fishmeal, so the first data row can pass through the
        // id alone.
        const QList<InventoryIngredientRow> rows{stock("lt94_fishmeal", "Premium Fishmeal")};
        QTEST(missingIngredientNames(changes, rows), "missing");
    }
};

QTEST_GUILESS_MAIN(TestSuggestions)
#include "TestSuggestions.moc"
