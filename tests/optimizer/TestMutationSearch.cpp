/*
 * Checks the mutation search and the assembly of its result against a fake engine, which makes
 * analysis calls countable. Some tests run BaseOptimizer::runMutationSearch from start to finish.
 * Others fill a MutationSearchState by hand and pass it to assembleMutationResult, so that a gain
 * can sit just on either side of a threshold. The last ones check the message and the size of a
 * change list alone. The engine is shared between test and analyzer, and a new one per run keeps
 * its call count at zero to start with.
 */
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/RecipeDiff.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/OptimizerFakes.h"

#include <QTest>

#include <memory>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

// Makes the types known to QVariant for the table columns. Recipe is used as a column type
// directly, OptimizationChange as the element of a list.
Q_DECLARE_METATYPE(OptimizationChange)
Q_DECLARE_METATYPE(Recipe)

namespace {

// The flags come from the exact text: whatever is not "popup" or "wafter" becomes a boilie. Pass
// the bait type in lower case, or the flags can disagree with the parsed baitType.
OptimizationBaseline baselineOf(const QString &baitType, double display)
{
    OptimizationBaseline baseline;
    baseline.baitType = baitTypeFromText(baitType);
    baseline.isPopup = baitType == QLatin1String("popup");
    baseline.isWafter = baitType == QLatin1String("wafter");
    baseline.isBoilie = !baseline.isPopup && !baseline.isWafter;
    baseline.styleId = QStringLiteral("balanced_commercial");
    baseline.displayScore = display;
    baseline.valid = true;
    return baseline;
}

// Grams are signed, so a reduction needs a negative value; the action text does not set the sign.
OptimizationChange change(const QString &action, const QString &ingredient, double grams)
{
    return OptimizationChange{action, ingredient, grams};
}

} // namespace

class TestMutationSearch : public QObject
{
    Q_OBJECT
private slots:
    void recipeWithoutDryMixEndsAtOnce()
    {
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        // Neither line is dry, so the dry total is 0 and the search has no mix to work on.
        Recipe liquids = recipeOf({recipeLine("Salmon oil", 40.0, "liquid"), recipeLine("Tutti", 5.0, "flavour")});
        const OptimizationBaseline baseline = baselineOf(QStringLiteral("boilie"), 42.0);
        const OptimizationResult result = BaseOptimizer::runMutationSearch(
            liquids, baseline, OptimizerConstraints(), 0, {}, {}, 55.0, TestSupport::fakeAnalyzer(engine));
        QCOMPARE(result.message, QStringLiteral("No valid improvement found within constraints"));
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        // The result keeps the baseline's 42.0 as its optimized score, so the delta is 0 instead
        // of a drop from 42 to 0.
        QVN_COMPARE_NEAR(result.optimizedDisplayScore, 42.0, 1e-12);
        QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        QVERIFY(result.changes.isEmpty() && result.suggestions.isEmpty());
        // The run ends before the baseline analysis, so not even one call is made.
        QCOMPARE(engine->calls, 0);
    }

    void runWithoutCandidatesFindsNoImprovement_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("scoreModelLine");
        QTest::addColumn<int>("analyses");
        // Without catalog there is nothing to add, and every reduction breaks the
        // line-share or dry-mix rules: the baseline and the final analysis remain,
        // and for the pop-up the analysis of its final pick.
        QTest::addRow("boilie, attraction") << "boilie" << 2 << "No improvement found" << true << 2;
        QTest::addRow("boilie, balanced logs no score model") << "boilie" << 0 << "No improvement found" << false
                                                              << 2;
        QTest::addRow("pop-up, digestibility")
            << "popup" << 1 << "No popup/wafter candidate met quality and profile thresholds — see debug log."
            << false << 3;
    }
    void runWithoutCandidatesFindsNoImprovement()
    {
        QFETCH(QString, baitType);
        QFETCH(int, profile);
        QFETCH(bool, scoreModelLine);
        // A new engine per row, because the expected number of analyses counts from zero.
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        Recipe recipe = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)});
        recipe.baitType = baitTypeFromText(baitType);
        LogCapture log("qvn.optimizer");
        const OptimizationResult result =
            BaseOptimizer::runMutationSearch(recipe, baselineOf(baitType, 60.0), OptimizerConstraints(), profile, {},
                                             {}, 55.0, TestSupport::fakeAnalyzer(engine));
        QTEST(result.message, "message");
        QCOMPARE(result.evidenceNotes, QStringList{"No meaningful improvement found"});
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        QVN_COMPARE_NEAR(result.scoreDelta, 0.0, 1e-12);
        // Without a candidate the result still carries a recipe with as many lines as the one
        // passed in, not an empty one.
        QCOMPARE(result.optimizedRecipe.items.size(), recipe.items.size());
        // Every analysis goes through the injected engine.
        QTEST(engine->calls, "analyses");
        // The boilie writes its score model line with profile 2 but not with profile 0. The pop-up
        // writes a line with its own prefix, counted separately below.
        QCOMPARE(log.linesContaining("[OPT][SCORE_MODEL]").size(), scoreModelLine ? 1 : 0);
        QCOMPARE(log.linesContaining("[POPUP_SCORE_MODEL]").size(), baitType == QLatin1String("popup") ? 1 : 0);
        // The closing line of the call chain has to appear exactly once even though nothing was
        // found.
        QCOMPARE(log.linesContaining("[OPT_CALL_CHAIN] leaving").size(), 1);
    }

    void popupBuoyancyTargetLineCarriesTheLimits()
    {
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        Recipe recipe = recipeOf({recipeLine("Cork base", 800.0), recipeLine("Fishmeal", 200.0)});
        recipe.baitType = BaitType::Popup;
        OptimizationBaseline baseline = baselineOf(QStringLiteral("popup"), 50.0);
        baseline.weaknesses = {QStringLiteral("Weak popup lift")};
        OptimizerConstraints constraints;
        // Both limits are chosen so that the search has to adjust them: the logged line must show
        // 1.0 instead of 0.4, and 0 instead of -2.
        constraints.maxChangePct = 0.4;
        constraints.maxNewIngredients = -2;
        LogCapture log("qvn.optimizer");
        BaseOptimizer::runMutationSearch(recipe, baseline, constraints, 2, {}, {}, 55.0,
                                         TestSupport::fakeAnalyzer(engine));
        const QStringList lines = log.linesContaining("[POPUP_OPT_TARGET]");
        QCOMPARE(lines.size(), 1);
        // Compares the formatted text, so a change in the order or the decimals of the limits in
        // the log line breaks this test.
        QVERIFY2(lines.constFirst().contains("limits={maxNew:0,maxChangePct:1.0}"), qPrintable(lines.constFirst()));
    }

    void shelfStableBoilieKeepsItsShelfBaseline()
    {
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        Recipe recipe = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)}, 5.0, 50.0);
        OptimizationBaseline baseline = baselineOf(QStringLiteral("boilie"), 60.0);
        // A marker value: the check after the run only needs to see that it was replaced, not by
        // what.
        baseline.performanceScore = 1.0;
        QStringList tags;
        // Records the tag of each analysis and forwards the recipe and the tag to the fake engine.
        // The captures are by reference, so tags and engine have to live until the search returns.
        const TrialAnalyzer recording = [&](const Recipe &trial, BaitType, const QList<InventoryIngredientRow> &,
                                            const InsightConfig &, bool, const QString &tag) {
            tags.append(tag);
            return engine->analyse(trial, tag);
        };
        const OptimizationResult result =
            BaseOptimizer::runMutationSearch(recipe, baseline, OptimizerConstraints(), 5, {}, {}, 55.0, recording);
        QVERIFY(!result.hasCandidate);
        QVERIFY(!result.canApply);
        QVERIFY2(result.baseline.performanceScore != 1.0, "the shelf-stable combined score replaces it");
        // The profile does not search: after the baseline only the shelf correction analyses.
        QCOMPARE(tags.value(0), QStringLiteral("runMutationSearch:baseline"));
        // The tags that may follow the baseline. Their order and number are left open; only a tag
        // from outside this list fails.
        const QStringList shelfTags{"runMutationSearch:shelfWaterLoop", "runMutationSearch:dryEggRatioTry",
                                    "runMutationSearch:shelfWorking"};
        // mid(1) skips the baseline tag checked above and is simply empty if no further analysis
        // ran.
        for (const QString &tag : tags.mid(1))
            QVERIFY2(shelfTags.contains(tag), qPrintable(tag));
        // Without a humectant in the catalog, taking out the 50 ml of water does not dry the dough enough.
        QCOMPARE(result.message, QStringLiteral("No complete shelf-stable correction found (free water remains too high)"));
    }

    void assembly_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("profile");
        QTest::addColumn<Recipe>("best");
        QTest::addColumn<double>("qualityDelta");
        QTest::addColumn<double>("objectiveDelta");
        QTest::addColumn<bool>("inStock");
        QTest::addColumn<bool>("hasCandidate");
        QTest::addColumn<bool>("canApply");
        QTest::addColumn<QString>("message");

        // Moves 10 g from Semolina to Casein: 600 + 390 + 10 keeps the kilogram, so the diff holds
        // one reduction and one addition.
        const Recipe boilieBest = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 390.0),
                                            recipeLine("Casein", 10.0)});
        // The gain has to be greater than 0.01; this row and the next sit on the two sides of that
        // limit.
        QTest::addRow("boilie gain of exactly 0.01 is no candidate")
            << "boilie" << 2 << boilieBest << 0.01 << 0.0 << true << false << false << "No improvement found";
        // The points in the message are rounded to one decimal, so an accepted gain of 0.011 reads
        // "+0.0".
        QTest::addRow("boilie gain of 0.011 is a candidate")
            << "boilie" << 2 << boilieBest << 0.011 << 0.0 << true << true << true
            << "Optimization found a modest improvement (+0.0 points)";
        // Stock does not affect whether there is a candidate, only whether it can be applied. The
        // gain of 3.0 falls in the range whose message names no points.
        QTest::addRow("a candidate with a missing ingredient cannot be applied")
            << "boilie" << 7 << boilieBest << 3.0 << 0.0 << false << true << false << "Optimization successful";
        // Best and start are equal, so the diff is empty and even a gain of 2.0 makes no
        // candidate.
        const Recipe unchanged = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)});
        QTest::addRow("no change list, whatever the score")
            << "boilie" << 0 << unchanged << 2.0 << 0.0 << true << false << false
            << "Recipe quality improved but the candidate did not pass all optimizer checks.";

        // The other two lines add 210 g, so the total is the cork plus 210: 790 gives 1000 g,
        // 790.05 gives 1000.05 g and 790.2 gives 1000.2 g.
        const auto popupBest = [](double cork) {
            Recipe r = recipeOf({recipeLine("Cork base", cork), recipeLine("Fishmeal", 200.0),
                                 recipeLine("Casein", 10.0)});
            r.baitType = BaitType::Popup;
            return r;
        };
        // Differs from the next row only in the objective gain, 0.005 against 0.02. For pop-up
        // attraction the quality gain of 0.5 is not enough by itself.
        QTest::addRow("pop-up attraction without objective support")
            << "popup" << 2 << popupBest(790.0) << 0.5 << 0.005 << true << false << false
            << "Recipe quality improved but the candidate did not pass all optimizer checks.";
        QTest::addRow("pop-up attraction with objective support")
            << "popup" << 2 << popupBest(790.0) << 0.5 << 0.02 << true << true << true
            << "Popup/wafter optimization found an improvement (+0.5 points)";
        // The balanced pop-up may miss the kilogram slightly: 0.05 g too much passes, 0.2 g too
        // much in the next row does not. Neither row has an objective gain, so this profile does
        // not ask for one.
        QTest::addRow("balanced pop-up at 1000.05 g")
            << "popup" << 0 << popupBest(790.05) << 0.3 << 0.0 << true << true << true
            << "Popup/wafter optimization found an improvement (+0.3 points)";
        QTest::addRow("balanced pop-up at 1000.2 g")
            << "popup" << 0 << popupBest(790.2) << 0.3 << 0.0 << true << false << false
            << "Recipe quality improved but the candidate did not pass all optimizer checks.";
    }
    void assembly()
    {
        QFETCH(QString, baitType);
        QFETCH(int, profile);
        QFETCH(Recipe, best);
        QFETCH(double, qualityDelta);
        QFETCH(double, objectiveDelta);
        QFETCH(bool, inStock);
        QFETCH(bool, hasCandidate);

        auto engine = std::make_shared<TestSupport::FakeEngine>();
        const TrialAnalyzer analyze = TestSupport::fakeAnalyzer(engine);
        // Both start recipes weigh 1000 g and lack Casein, so each changed recipe adds Casein to
        // its start.
        Recipe start = baitType == QLatin1String("popup")
            ? recipeOf({recipeLine("Cork base", 800.0), recipeLine("Fishmeal", 200.0)})
            : recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)});
        start.baitType = baitTypeFromText(baitType);
        const OptimizationBaseline baseline = baselineOf(baitType, 60.0);
        QList<InventoryIngredientRow> rows;
        // Only Casein is ever stocked, although the recipes hold other ingredients too. The rows
        // in stock still expect an empty missing list, so lines that were merely kept or reduced
        // are not reported.
        if (inStock) {
            InventoryIngredientRow casein;
            casein.id = QStringLiteral("casein");
            casein.name = QStringLiteral("Casein");
            rows.append(casein);
        }

        // Stands for what a finished search would hand over. Trial and display baseline are both
        // 60.0, so the column's quality gain is also the expected score delta.
        MutationSearchState state;
        state.popupLike = baitType == QLatin1String("popup");
        state.profile = profile;
        state.baselineTrialScore = 60.0;
        state.baselineDisplayScore = 60.0;
        state.bestScore = 60.0 + qualityDelta;
        state.promotedScore = state.bestScore;
        state.bestRecipe = best;
        // Uses the real diff function, so the change list always fits the two recipes and is empty
        // for the unchanged one.
        state.bestChanges = classifyRecipeDiff(start, best);
        state.baselineInsight = engine->analyse(start, QStringLiteral("baseline"));
        // Works backwards from the wanted gain: the objective of the best recipe minus the
        // column's delta becomes the baseline. With 0.02 in the column, the best recipe is then
        // 0.02 ahead. This relies on the fake giving the same insight for the same recipe.
        state.baselineObjective =
            GoalProfile::objectiveScore(engine->analyse(best, QStringLiteral("probe")), profile) - objectiveDelta;

        // Carries the baseline into the assembly and starts as not applicable, so a true canApply
        // has to be set by the code under test.
        OptimizationResult initial;
        initial.baseline = baseline;
        initial.canApply = false;
        LogCapture log("qvn.optimizer");
        const OptimizationResult result =
            assembleMutationResult(MutationSearchInputs{start, baseline, rows, analyze}, state, initial);

        // Uses QCOMPARE with a fetched value because hasCandidate is needed again further down;
        // the QTEST lines read their column directly.
        QCOMPARE(result.hasCandidate, hasCandidate);
        QTEST(result.canApply, "canApply");
        QTEST(result.message, "message");
        // The delta is reported even when the candidate was rejected; a rejection must not reset
        // it to 0.
        QVN_COMPARE_NEAR(result.scoreDelta, qualityDelta, 1e-9);
        QCOMPARE(result.changes.size(), state.bestChanges.size());
        // One suggestion per change, also for rejected results, so the two lists can be walked
        // together.
        QCOMPARE(result.suggestions.size(), result.changes.size());
        // Nothing is missing when Casein is stocked or when nothing changed; otherwise the added
        // Casein has to be listed.
        QCOMPARE(result.missingIngredients.isEmpty(), inStock || result.changes.isEmpty());
        QCOMPARE(result.hasInventoryIssues, !result.missingIngredients.isEmpty());
        QVERIFY(!result.evidenceNotes.isEmpty());
        // A rejected result has exactly one evidence note. With a candidate the number is left
        // open, but there must be at least one.
        if (!hasCandidate)
            QCOMPARE(result.evidenceNotes.size(), 1);
        // A pop-up run logs one verdict, accepted or rejected, and it has to agree with
        // hasCandidate.
        if (state.popupLike)
            QCOMPARE(log.linesContaining(hasCandidate ? "reason=accepted" : "reason=rejected_thresholds").size(), 1);
    }

    // The grams column holds the expected weight of each result line in recipe order, the changes
    // column the signed difference from the start. Lines that end up unchanged have no entry in
    // the second.
    void boilieResultKeepsItsDryTotal_data()
    {
        QTest::addColumn<Recipe>("start");
        QTest::addColumn<Recipe>("best");
        QTest::addColumn<QList<double>>("grams");
        QTest::addColumn<QList<double>>("changes");
        // The dry total is 600 + 380 = 980 g; the 40 g of oil are liquid and stay out of it.
        const Recipe userTotal = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 380.0),
                                           recipeLine("Salmon oil", 40.0, "liquid")});
        // 20 g cut from a 980 g mix: 600 × 980 / 960 = 612.5, 360 × 980 / 960 = 367.5; the oil is per kilogram.
        QTest::addRow("the user's own 980 g")
            << userTotal
            << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 360.0),
                         recipeLine("Salmon oil", 40.0, "liquid")})
            << QList<double>{612.5, 367.5, 40.0} << QList<double>{12.5, -12.5};
        // 10 g cut from a kilogram: 606.06 and 393.94 to the tenth, the rounding on the heavier line.
        QTest::addRow("a kilogram") << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)})
                                    << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 390.0)})
                                    << QList<double>{606.1, 393.9} << QList<double>{6.1, -6.1};
        // Both recipes weigh 1000 g, so no scaling takes place and the weights come back as they
        // are. Fishmeal does not change and is absent from the list, which leaves -20 and 20.
        QTest::addRow("a change that kept the total")
            << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 400.0)})
            << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Semolina", 380.0), recipeLine("Casein", 20.0)})
            << QList<double>{600.0, 380.0, 20.0} << QList<double>{-20.0, 20.0};
    }
    void boilieResultKeepsItsDryTotal()
    {
        QFETCH(Recipe, start);
        QFETCH(Recipe, best);
        QFETCH(QList<double>, grams);
        QFETCH(QList<double>, changes);
        auto engine = std::make_shared<TestSupport::FakeEngine>();
        const OptimizationBaseline baseline = baselineOf(QStringLiteral("boilie"), 60.0);
        MutationSearchState state;
        state.profile = 0;
        state.baselineTrialScore = 60.0;
        state.baselineDisplayScore = 60.0;
        // A gain of 1.0 clears the candidate threshold, so the test looks at the recipe of an
        // accepted result.
        state.bestScore = 61.0;
        state.promotedScore = state.bestScore;
        // The total the result has to be scaled back to. It is taken from the start recipe,
        // because the best recipe has already lost grams in two of the rows.
        state.baselineDryTotal = RecipeMath::dryGramsOfRecipe(start);
        state.bestRecipe = best;
        // This list describes the recipe before scaling. In the 980 g row it holds only the 20 g
        // cut, yet the result must list 12.5 and -12.5, so the assembly has to build the list
        // again after scaling.
        state.bestChanges = classifyRecipeDiff(start, best);
        state.baselineInsight = engine->analyse(start, QStringLiteral("baseline"));
        OptimizationResult initial;
        initial.baseline = baseline;
        const OptimizationResult result = assembleMutationResult(
            MutationSearchInputs{start, baseline, {}, TestSupport::fakeAnalyzer(engine)}, state, initial);

        // Checked first, because at(i) in the loop must not run past the end of a shorter result.
        QCOMPARE(result.optimizedRecipe.items.size(), grams.size());
        for (qsizetype i = 0; i < grams.size(); ++i)
            QVN_COMPARE_NEAR(result.optimizedRecipe.items.at(i).gramsPerKg, grams.at(i), 1e-9);
        // The rounded lines have to add up to the old total exactly: 606.1 + 393.9 gives 1000
        // again.
        QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(result.optimizedRecipe), state.baselineDryTotal, 1e-9);
        // The change list the preview shows is what Apply does to the recipe.
        QCOMPARE(result.changes.size(), changes.size());
        for (qsizetype i = 0; i < changes.size(); ++i)
            QVN_COMPARE_NEAR(result.changes.at(i).grams, changes.at(i), 1e-9);
    }

    // Calls the message function alone, so gains can be set right at the limits between the
    // wordings without building recipes.
    void messages_data()
    {
        QTest::addColumn<bool>("hasCandidate");
        QTest::addColumn<bool>("popupLike");
        QTest::addColumn<double>("scoreDelta");
        QTest::addColumn<double>("qualityDelta");
        QTest::addColumn<QString>("message");
        // The wording is chosen from the unrounded gain: 1.99 is still modest although it is
        // printed as +2.0.
        QTest::addRow("boilie 1.99") << true << false << 1.99 << 1.99
                                     << "Optimization found a modest improvement (+2.0 points)";
        // Just below 5 the boilie message leaves the points out; from 5.0 on they are shown.
        QTest::addRow("boilie 4.99") << true << false << 4.99 << 4.99 << "Optimization successful";
        QTest::addRow("boilie 5.0") << true << false << 5.0 << 5.0 << "Optimization successful (+5.0 points)";
        QTest::addRow("pop-up 5.0") << true << true << 5.0 << 5.0
                                    << "Popup/wafter optimization successful (+5.0 points)";
        QTest::addRow("pop-up 0.3") << true << true << 0.3 << 0.3
                                    << "Popup/wafter optimization found an improvement (+0.3 points)";
        // A pop-up gain of 0.2 is too small to be called an improvement, unlike 0.3 above, so the
        // message shows the quality itself.
        QTest::addRow("pop-up 0.2 shows the quality") << true << true << 0.2 << 0.2 << "Recipe quality: 71.24";
        QTest::addRow("no candidate with a gain never claims an improvement")
            << false << true << 0.3 << 0.3
            << "Recipe quality improved but the candidate did not pass all optimizer checks.";
        // The limit is exclusive, as it is for candidates: a gain of exactly 0.01 counts as none.
        QTest::addRow("no candidate, gain of exactly 0.01") << false << false << 0.01 << 0.01 << "No improvement found";
        QTest::addRow("no candidate pop-up")
            << false << true << 0.0 << 0.0
            << "No popup/wafter candidate met quality and profile thresholds — see debug log.";
    }
    void messages()
    {
        QFETCH(bool, hasCandidate);
        QFETCH(bool, popupLike);
        QFETCH(double, scoreDelta);
        QFETCH(double, qualityDelta);
        // The last argument is the quality score, which only the "pop-up 0.2" row prints. Two
        // decimals turn 71.2449 into 71.24.
        QTEST(mutationResultMessage(hasCandidate, popupLike, scoreDelta, qualityDelta, 71.2449), "message");
    }

    // The sizes of the changes are added without their signs: 9 + 8 = 17 g is too little, 9 + 9 =
    // 18 g is enough. With signs, 9 and -9 would cancel out.
    void substantialDiff_data()
    {
        QTest::addColumn<QList<OptimizationChange>>("changes");
        QTest::addColumn<bool>("substantial");
        QTest::addRow("9 g and 8 g") << QList<OptimizationChange>{change("add", "A", 9), change("reduce", "B", -8)}
                                     << false;
        QTest::addRow("9 g and 9 g") << QList<OptimizationChange>{change("add", "A", 9), change("reduce", "B", -9)}
                                     << true;
        // A single change of 10 g is enough although it stays below the 17 g that failed above, so
        // there is a limit per change besides the one for the sum.
        QTest::addRow("one change of 10 g") << QList<OptimizationChange>{change("reduce", "B", -10)} << true;
        QTest::addRow("empty") << QList<OptimizationChange>{} << false;
    }
    void substantialDiff()
    {
        QFETCH(QList<OptimizationChange>, changes);
        QTEST(isSubstantialDiff(changes), "substantial");
    }
};

// Supplies main() with a QCoreApplication, so the test needs no display. The .moc include has to
// follow because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestMutationSearch)
#include "TestMutationSearch.moc"
