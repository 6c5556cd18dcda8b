/*
 * Passes single candidate recipes to BaseOptimizer::tryScoreTrial with a fake analysis engine
 * behind it, and checks which are refused, what a scored one is worth and what the call leaves
 * behind. Fixture builds the search context around one source recipe. The tests then vary a trial
 * slightly and look at the result (NaN or a number), the engine's call count, and the lastTrial
 * and seen members that the context points to. The guard rows sit just either side of a limit, so
 * a shifted threshold shows up. The last test covers recipeWithAddedIngredient, which needs no
 * context.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/TrialScoring.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

#include <cmath>
#include <memory>

// QTest keeps its data columns by meta-type, so addColumn<Recipe> and QFETCH need Recipe declared
// to Qt.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;
using TestSupport::taggedRow;

namespace {

// One search's worth of context around a source recipe, scored by the fake engine.
struct Fixture
{
    // The context holds raw pointers to members of this object, so a Fixture has to stay where it
    // was built: the context of a copy would still point into the original. The pointers also let
    // a test change reduceKeys after construction and have the next trial see it.
    explicit Fixture(const Recipe &recipe, const QString &styleId = QStringLiteral("balanced_commercial"),
                     int profile = 0)
        : source(recipe)
    {
        catalog = {taggedRow(QStringLiteral("Cork base"), QStringLiteral("popup,base")),
                   taggedRow(QStringLiteral("Fishmeal"), QStringLiteral("protein,marine")),
                   taggedRow(QStringLiteral("Milk powder"), QStringLiteral("milk"))};
        baseline.styleId = styleId;
        baseline.baitType = source.baitType;
        engine->weightPerGram = {{QStringLiteral("casein"), 0.1}, {QStringLiteral("milk powder"), 0.2}};
        // The baseline goes through the same engine that later scores the trials, so both use one
        // scale. The count is then reset, because the tests count trial analyses only.
        baselineInsight = engine->analyse(source, QStringLiteral("fixture"));
        engine->calls = 0;
        context.guard.sourceRecipe = &source;
        // Taken from the source once, here, so a pop-up test must set baitType before it builds
        // the Fixture.
        context.guard.popupLike = source.baitType == BaitType::Popup;
        context.guard.profile = profile;
        context.guard.maxNewIngredients = 3;
        context.guard.catalog = &catalog;
        context.normalizationKeys = &reduceKeys;
        context.lastTrialRecipe = &lastTrial;
        context.seenStates = &seen;
        double total = 0.0;
        // Only dry lines add to the reference total, which is 300 + 300 + 400 = 1000 g for
        // boilie().
        for (const RecipeLine &line : source.items)
            total += line.type == RecipeLineType::Dry ? line.gramsPerKg : 0.0;
        context.baselineDryTotal = total;
        context.maxChangePct = 25.0;
        context.baseline = &baseline;
        context.constraints = &constraints;
        context.inventoryRows = &rows;
        context.insightConfig = &config;
        context.baselineInsight = &baselineInsight;
        context.baselineTrialScore = baselineInsight.recipeQualityScore;
        context.analyze = TestSupport::fakeAnalyzer(engine);
    }

    Recipe source;
    QList<Ingredient> catalog;
    OptimizationBaseline baseline;
    OptimizerConstraints constraints;
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    RecipeCompositionInsight baselineInsight;
    QStringList reduceKeys;
    Recipe lastTrial;
    QSet<QString> seen;
    std::shared_ptr<TestSupport::FakeEngine> engine = std::make_shared<TestSupport::FakeEngine>();
    TrialContext context;
};

// A source of 1000 g dry weight whose largest line is 40 percent. It starts below the 45 percent
// line limit, which leaves room to test one guard at a time.
Recipe boilie()
{
    return recipeOf({recipeLine("Fishmeal", 300.0), recipeLine("Semolina", 300.0), recipeLine("Soya flour", 400.0)});
}

// Works on its own copy, so the caller's recipe stays as it was. With replaceAt at 0 or above it
// sets the grams of that line and ignores the name; otherwise it appends a new line.
Recipe withLine(Recipe recipe, const QString &name, double grams, int replaceAt = -1)
{
    if (replaceAt >= 0)
        recipe.items[replaceAt].gramsPerKg = grams;
    else
        recipe.items.append(recipeLine(name, grams));
    return recipe;
}

// Solves g / (g + 550) = p for g, where 550 g is the rest of the guard recipe: 300 g Semolina plus
// 250 g Soya flour. At 45 percent this gives 0.45 * 550 / 0.55 = 450 g. The share must stay below
// 100, where the divisor becomes zero.
double largeLineGrams(double sharePct)
{
    const double p = sharePct / 100.0;
    return p * 550.0 / (1.0 - p);
}

} // namespace

class TestTrialScoring : public QObject
{
    Q_OBJECT
private slots:
    void boilieGuards_data()
    {
        QTest::addColumn<Recipe>("source");
        QTest::addColumn<Recipe>("trial");
        QTest::addColumn<bool>("scored");
        QTest::addColumn<double>("maxChangePct");

        // Fishmeal starts at exactly 45 percent, so a tiny increase crosses the limit without
        // touching the other guards: 45.01 percent is about 450.18 g, which raises the dry total
        // by only 0.18 g.
        const Recipe share = recipeOf({recipeLine("Fishmeal", 450.0), recipeLine("Semolina", 300.0),
                                       recipeLine("Soya flour", 250.0)});
        QTest::addRow("a line at 45.000001 percent passes")
            << share << withLine(share, QString(), largeLineGrams(45.000001), 0) << true << 25.0;
        QTest::addRow("a line at 45.01 percent is refused")
            << share << withLine(share, QString(), largeLineGrams(45.01), 0) << false << 25.0;
        QTest::addRow("dry total up by 1.0 g passes") << boilie() << withLine(boilie(), "Casein", 1.0) << true << 25.0;
        QTest::addRow("dry total up by 1.01 g is refused") << boilie() << withLine(boilie(), "Casein", 1.01) << false << 25.0;
        // Moving weight between two lines counts on both sides: 50 + 50 = 100 g of 1000 g is
        // exactly 10 percent, and another 0.5 g each way makes 101 g, or 10.1 percent. The dry
        // total stays at 1000 g, so the 1 g limit on it plays no part.
        Recipe budget = boilie();
        budget.items[0].gramsPerKg -= 50.0;
        budget.items[1].gramsPerKg += 50.0;
        QTest::addRow("100 g changed is a 10 percent budget") << boilie() << budget << true << 10.0;
        budget.items[0].gramsPerKg -= 0.5;
        budget.items[1].gramsPerKg += 0.5;
        QTest::addRow("101 g changed is over a 10 percent budget") << boilie() << budget << false << 10.0;
        // Counted as dry weight, 80 g would be far over the 1 g limit. As a change it is 8
        // percent, well inside the budget of 25.
        Recipe liquids = boilie();
        liquids.items.append(recipeLine("Salmon oil", 80.0, "liquid"));
        QTest::addRow("liquids do not count toward the dry total") << boilie() << liquids << true << 25.0;
    }
    void boilieGuards()
    {
        QFETCH(Recipe, source);
        QFETCH(Recipe, trial);
        QFETCH(bool, scored);
        QFETCH(double, maxChangePct);
        Fixture f(source);
        f.context.maxChangePct = maxChangePct;
        const double score = BaseOptimizer::tryScoreTrial(f.context, trial);
        // NaN means refused. It has to be tested with isnan, since NaN compares unequal even to
        // itself.
        QCOMPARE(!std::isnan(score), scored);
        // A refused trial must be turned away before the analysis, so the engine sees no call for
        // it.
        QCOMPARE(f.engine->calls, scored ? 1 : 0);
        if (scored)
            QCOMPARE(f.engine->lastTag, QStringLiteral("runMutationSearch:tryScoreTrial"));
    }

    void repeatedTrialIsRefusedWithoutAnalysis()
    {
        Fixture f(boilie());
        const Recipe trial = withLine(boilie(), "Casein", 1.0);
        const double first = BaseOptimizer::tryScoreTrial(f.context, trial);
        QVN_COMPARE_NEAR(first, 60.0 + 0.1, 1e-9);
        // Swapping the first and last lines gives the same recipe in another order. It is still
        // refused as already seen, so the record of seen states does not depend on line order.
        Recipe reordered = trial;
        std::swap(reordered.items[0], reordered.items[3]);
        QVERIFY(std::isnan(BaseOptimizer::tryScoreTrial(f.context, reordered)));
        QCOMPARE(f.engine->calls, 1);
    }

    void refusedTrialsStillLeaveTheirTraces()
    {
        Fixture f(boilie());
        Recipe overBudget = boilie();
        // 200 g off one line and onto another is 400 g of change, 40 percent against a budget of
        // 25, and Semolina reaches half the dry weight. The refusal comes after the trial has been
        // stored as the last one and entered among the seen states.
        overBudget.items[0].gramsPerKg -= 200.0;
        overBudget.items[1].gramsPerKg += 200.0;
        QVERIFY(std::isnan(BaseOptimizer::tryScoreTrial(f.context, overBudget)));
        QCOMPARE(f.lastTrial.items.at(1).gramsPerKg, 500.0);
        QCOMPARE(f.seen.size(), 1);
        QCOMPARE(f.engine->calls, 0);
    }

    void popupTrialsAreNormalizedFirst()
    {
        Recipe popup = recipeOf({recipeLine("Cork base", 800.0), recipeLine("Fishmeal", 200.0)});
        popup.baitType = BaitType::Popup;
        Fixture f(popup);
        f.reduceKeys = {QStringLiteral("Fishmeal")};

        // The extra 50 g takes the recipe to 1050 g. Normalization takes the excess from Fishmeal,
        // the only reduce key, so 200 g becomes 150 g. The 50 g of Casein at 0.1 per gram then
        // adds 5 to the quality of 60.
        const double score = BaseOptimizer::tryScoreTrial(f.context, withLine(popup, "Casein", 50.0));
        QVERIFY(!std::isnan(score));
        QVN_COMPARE_NEAR(f.lastTrial.items.at(1).gramsPerKg, 150.0, 1e-9);
        // Pop-ups get no profile nudge: the score is the analysed quality.
        QVN_COMPARE_NEAR(score, 60.0 + 5.0, 1e-9);

        // A trial that cannot be normalized leaves the previous trial in place.
        Recipe unnamed = recipeOf({recipeLine(QString(), 500.0)});
        unnamed.baitType = BaitType::Popup;
        LogCapture log("qvn.optimizer");
        QVERIFY(std::isnan(BaseOptimizer::tryScoreTrial(f.context, unnamed)));
        QCOMPARE(log.linesContaining("[OPT][POPUP_FAIL] normalize").size(), 1);
        // Three lines are the earlier Casein trial; the failed one had a single line and must not
        // have replaced it.
        QCOMPARE(f.lastTrial.items.size(), 3);
        QCOMPARE(f.engine->calls, 1);
    }

    void identityBlocks_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("scored");
        QTest::addColumn<QString>("blockLine");
        QTest::addRow("fish style adding milk powder alone")
            << "marine_fishmeal" << QStringList{"Milk powder"} << false << "milk breaks fish-style";
        QTest::addRow("fish style adding milk powder and fishmeal")
            << "marine_fishmeal" << QStringList{"Milk powder", "Fishmeal"} << true << "";
        // The line added here is Krill meal. It has no row in the fixture's catalogue and must
        // still count as fish.
        QTest::addRow("milk style adding fishmeal alone")
            << "milk_protein" << QStringList{"Krill meal"} << false << "fish breaks milk-style";
        QTest::addRow("balanced style adds anything") << "balanced_commercial" << QStringList{"Milk powder"} << true
                                                      << "";
    }
    void identityBlocks()
    {
        QFETCH(QString, styleId);
        QFETCH(QStringList, added);
        QFETCH(QString, blockLine);
        Fixture f(boilie(), styleId);
        Recipe trial = boilie();
        // Takes 0.5 g from Soya flour for each line added below, so the dry total stays at 1000 g
        // and the weight guards leave the decision to the identity check.
        trial.items[2].gramsPerKg -= 0.5 * added.size();
        for (const QString &name : added)
            trial.items.append(recipeLine(name, 0.5));
        LogCapture log("qvn.optimizer");
        const double score = BaseOptimizer::tryScoreTrial(f.context, trial);
        QTEST(!std::isnan(score), "scored");
        if (!blockLine.isEmpty())
            QCOMPARE(log.linesContaining("[OPT_IDENTITY_BLOCK] " + blockLine).size(), 1);
    }

    void boilieScoreCarriesTheProfileNudge()
    {
        Fixture f(boilie(), QStringLiteral("balanced_commercial"), 2);
        // Set after the baseline was analysed, which does not skew it: the source contains no
        // Casein.
        f.engine->solubilityPerGram = {{QStringLiteral("casein"), 0.01}};
        // Profile 2 weighs solubility 4: +0.01 solubility is +0.04 legacy, twice that as nudge.
        const double score = BaseOptimizer::tryScoreTrial(f.context, withLine(boilie(), "Casein", 1.0));
        QVN_COMPARE_NEAR(score, 60.1 + 0.08, 1e-9);
    }

    void addedIngredientLines()
    {
        Ingredient glycerol = taggedRow(QStringLiteral("Glycerol"), QStringLiteral("humectant"));
        Ingredient unnamed = taggedRow(QString(), QStringLiteral("protein"));
        unnamed.id = QStringLiteral("lt94_fishmeal");
        const Recipe base = recipeOf({recipeLine("Glycerol", 10.0, "liquid")});
        // A negative amount becomes 0 g, and the new line is appended even though the recipe
        // already has a Glycerol line, so nothing is merged.
        const Recipe a = recipeWithAddedIngredient(base, glycerol, -5.0);
        QCOMPARE(a.items.size(), 2);
        QCOMPARE(a.items.at(1).gramsPerKg, 0.0);
        QCOMPARE(a.items.at(1).type, RecipeLineType::Liquid);
        QCOMPARE(a.items.at(1).ingredientIndex, -1);
        // With no name to show, the line takes the ingredient's id as its name. The size check at
        // the end proves that the recipe passed in was not changed by either call.
        const Recipe b = recipeWithAddedIngredient(base, unnamed, 12.0);
        QCOMPARE(b.items.at(1).name, QStringLiteral("lt94_fishmeal"));
        QCOMPARE(b.items.at(1).ingredientId, QStringLiteral("lt94_fishmeal"));
        QCOMPARE(b.items.at(1).type, RecipeLineType::Dry);
        QCOMPARE(base.items.size(), 1);
    }
};

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTrialScoring)
#include "TestTrialScoring.moc"
