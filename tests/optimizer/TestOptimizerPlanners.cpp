/*
 * Runs the boilie and pop-up planners from a recipe to a finished result, mostly against the
 * built-in catalog that is loaded once before the tests. It covers requests that are refused at
 * the start, a run that ends without a candidate, the wording of the base mix report, and
 * repeatability. Refused and fruitless runs must come back as ordinary results with a message and
 * nothing to apply. For repeatability two results are flattened to text and compared as a whole.
 */
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "catalog/CatalogConstruction.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BoilieOptimizer.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/PopupOptimizer.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/BuiltInKnowledge.h"
#include "support/FixturePaths.h"
#include "support/NearCompare.h"

#include <QHashFunctions>
#include <QTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The tags go to functionalTags, and each row gets a protein value of 20, so it is not a row
// without any nutrient data.
Ingredient row(const QString &id, const QString &name, const QString &tags, const QString &category)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = tags;
    i.category = category;
    i.protein.set(20.0);
    return i;
}

/** A pop-up on the built-in plain base mix at 80 %. */
Recipe builtInPopup()
{
    // The dry lines add up to 1000 g, so the 800 g of base mix are the 80 %.
    Recipe recipe = recipeOf({recipeLine("Popup Plain Base Mix", 800.0, "dry", "popup_plain_base_mix"),
                              recipeLine("Fishmeal", 120.0, "dry", "fishmeal"),
                              recipeLine("Krill Meal", 80.0, "dry", "krill_meal")},
                             6.0);
    recipe.name = QStringLiteral("Determinism pop-up");
    // The bait type has to be set, because the boilie planner refuses this recipe on its type
    // alone and the pop-up planner refuses boilies.
    recipe.baitType = BaitType::Popup;
    return recipe;
}

/** Everything of a result that a user or a later step can see. */
QString fingerprint(const OptimizationResult &r)
{
    // Seventeen significant digits identify a double exactly, so even a difference in the last bit
    // shows up in the text.
    QStringList parts{r.message, QString::number(r.scoreDelta, 'g', 17),
                      QString::number(r.optimizedDisplayScore, 'g', 17), QString::number(r.hasCandidate),
                      QString::number(r.canApply), r.evidenceNotes.join(QLatin1Char('|')),
                      r.missingIngredients.join(QLatin1Char('|'))};
    // Changes and recipe lines are written in their stored order, so two results that hold the
    // same entries in a different order do not compare equal.
    for (const OptimizationChange &c : r.changes)
        parts << c.action << c.ingredient << QString::number(c.grams, 'g', 17);
    for (const RecipeLine &line : r.optimizedRecipe.items)
        parts << line.name << QString::number(line.gramsPerKg, 'g', 17);
    return parts.join(QLatin1Char(';'));
}

} // namespace

class TestOptimizerPlanners : public QObject
{
    Q_OBJECT
private:
    // Filled once in initTestCase and only read by the tests after that.
    QList<Ingredient> m_catalog;

private slots:
    void initTestCase()
    {
        const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        // When a check in initTestCase fails, Qt Test runs none of the test functions, so none of
        // them sees a half-loaded catalog.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void refusedBaselines_data()
    {
        QTest::addColumn<bool>("popupPlanner");
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("message");
        Recipe empty;
        QTest::addRow("boilie planner, nothing to analyse") << false << empty << "Unable to analyze recipe baseline.";
        Recipe emptyPopup;
        // With the type set, this recipe suits the pop-up planner, and the refusal is about the
        // missing content instead of the bait type.
        emptyPopup.baitType = BaitType::Popup;
        QTest::addRow("pop-up planner, nothing to analyse") << true << emptyPopup
                                                            << "Unable to analyze recipe baseline.";
        QTest::addRow("boilie planner, pop-up recipe") << false << builtInPopup()
                                                       << "Boilie optimizer received non-boilie bait type.";
        QTest::addRow("pop-up planner, boilie recipe") << true << showcaseEliteBalancedFishmeal()
                                                       << "Popup optimizer received boilie bait type.";
    }
    void refusedBaselines()
    {
        QFETCH(bool, popupPlanner);
        QFETCH(Recipe, recipe);
        const OptimizerConstraints constraints;
        // The planners take the same arguments, and the refusal is an ordinary return value that
        // the checks below read in the same way for both.
        const OptimizationResult result =
            popupPlanner ? PopupOptimizer::planOptimization(recipe, {}, m_catalog, 2, constraints, 55.0)
                         : BoilieOptimizer::planOptimization(recipe, {}, m_catalog, 2, constraints, 55.0);
        QFETCH(QString, message);
        // Only the end of the message is compared, since planner messages can carry a report in
        // front, as in the wafter test below.
        QVERIFY2(result.message.endsWith(message), qPrintable(result.message));
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        QVERIFY(result.changes.isEmpty());
        QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        // A refused run reports the baseline score as the optimized score, so a display of before
        // and after shows no change.
        QVN_COMPARE_NEAR(result.optimizedDisplayScore, result.baseline.displayScore, 1e-12);
    }

    void wafterOutsideItsBaseRangeWithoutCandidate()
    {
        // The catalog holds just the two ingredients already in the recipe, so there is no new one
        // to bring in. The base makes up 500 of 1000 g, which is the 50.0% in the expected
        // message.
        const QList<Ingredient> catalog{row("wafter_base", "Wafter base", "base,wafter_base", "Hookbait Tech"),
                                        row("semolina", "Semolina", "cereal", "Cereal")};
        Recipe recipe = recipeOf({recipeLine("Wafter base", 500.0, "dry", "wafter_base"),
                                  recipeLine("Semolina", 500.0, "dry", "semolina")},
                                 6.0);
        // Wafters go to the pop-up planner, which accepts them beside pop-ups.
        recipe.baitType = BaitType::Wafter;
        const OptimizationResult result =
            PopupOptimizer::planOptimization(recipe, {}, catalog, 0, OptimizerConstraints(), 55.0);
        // The message has three parts: the base share, the list of violations and, after a blank
        // line, the outcome. A run without a candidate still tells the user what is wrong with the
        // mix.
        QCOMPARE(result.message, QStringLiteral("Base mix (popup/base-tagged): 50.0%\nViolations:\n"
                                                "Wafter base outside optimal range\n\n"
                                                "No improvement found - optimizer exhausted candidates"));
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        QVERIFY(result.suggestions.isEmpty());
    }

    void baseMixTextAndViolations()
    {
        BaseMixCheck check;
        // An untouched check gives two empty texts, without a bare heading or a share of 0.0%.
        QCOMPARE(PopupOptimizer::baseMixText(check), QString());
        QCOMPARE(BoilieOptimizer::violationsText(check), QString());
        check.baseSharePct = 80.0;
        QCOMPARE(PopupOptimizer::baseMixText(check), QStringLiteral("Base mix (popup/base-tagged): 80.0%"));
        check.warnings = {QStringLiteral("High cereal share")};
        // Warnings are not violations: with only a warning set, even the heading is left out.
        QCOMPARE(BoilieOptimizer::violationsText(check), QString());
        // Violations are listed under one heading in the order in which they are stored, one per
        // line.
        check.violations = {QStringLiteral("Popup base too low"), QStringLiteral("Popup dry mix must total 1000 g")};
        QCOMPARE(BoilieOptimizer::violationsText(check),
                 QStringLiteral("Violations:\nPopup base too low\nPopup dry mix must total 1000 g"));
    }

    void sameRequestGivesTheSameResult_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::addColumn<int>("profile");
        QTest::addRow("boilie, attraction") << false << 2;
        QTest::addRow("pop-up, attraction") << true << 2;
    }
    void sameRequestGivesTheSameResult()
    {
        QFETCH(bool, popup);
        QFETCH(int, profile);
        const Recipe recipe = popup ? builtInPopup() : showcaseEliteBalancedFishmeal();
        // The lambda captures by reference and calls the planner with the same recipe, catalog and
        // settings each time, so any difference between two runs arises inside the planner.
        const auto plan = [&] {
            return popup ? PopupOptimizer::planOptimization(recipe, {}, m_catalog, profile, OptimizerConstraints(), 55.0)
                         : BoilieOptimizer::planOptimization(recipe, {}, m_catalog, profile, OptimizerConstraints(),
                                                             55.0);
        };
        const OptimizationResult first = plan();
        // A new seed can change the order in which hash containers are walked. A planner that let
        // this order settle a tie could then propose another recipe for the same request.
        QHashSeed::resetRandomGlobalSeed();
        const OptimizationResult second = plan();
        QCOMPARE(fingerprint(second), fingerprint(first));
        // The list describes the proposed recipe: one suggestion per change.
        QCOMPARE(first.suggestions.size(), first.changes.size());
    }
};

// No GUI is started. The moc include has to follow the class, whose definition it uses.
QTEST_GUILESS_MAIN(TestOptimizerPlanners)
#include "TestOptimizerPlanners.moc"
