#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/RecommendationMutation.h"
#include "advisor/RecommendationSimulation.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/ShowcaseFixture.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"
#include "storage/ShowcaseRecipes.h"
#include "support/AdviceStageSupport.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include "FakeCompositionEngine.h"

#include <QtTest>

#include <limits>
#include <stdexcept>

// Qt Test carries row values as QVariant, so Recipe must be a declared metatype before
// addColumn<Recipe> and QFETCH(Recipe, ...) compile.
Q_DECLARE_METATYPE(Recipe)

namespace {

/** Semolina and fishmeal carrying the whole dry mix of `dryTotal` grams. */
Recipe baseRecipe(double dryTotal = 1000.0)
{
    // The split is 60 to 40: 1000 g gives 600 g semolina and 400 g fishmeal, 800 g gives 480 g and
    // 320 g. Several expected values below rest on these shares.
    return TestSupport::recipeOf({TestSupport::recipeLine("Semolina", dryTotal * 0.6, "dry", "semolina"),
                                  TestSupport::recipeLine("Fishmeal", dryTotal * 0.4, "dry", "fishmeal")});
}

// Returns the amount on the first line with this ingredient id. Lines are matched by id alone, so
// a line whose id was cleared is not found.
double gramsOf(const Recipe &recipe, const QString &id)
{
    for (const RecipeLine &line : recipe.items) {
        if (line.ingredientId == id)
            return line.gramsPerKg;
    }
    // A negative marker keeps a missing line apart from a line that is present at 0 g, which is a
    // valid result for a fully used donor.
    return -1.0;
}

/** An engine whose analysis returns fixed values, whatever the recipe. */
CompositionEngine fixedEngine(const RecipeCompositionInsight &insight)
{
    // The insight is captured by value, so the returned engine does not depend on the caller's
    // object staying alive.
    return [insight](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) { return insight; };
}

} // namespace

// Qt Test calls the private slots by name through the meta-object, so a new test has to be
// declared among them, and a _data slot must share its test's name exactly to be paired with it.
class TestRecommendationSimulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gradesTheTargetMetric_data();
    void gradesTheTargetMetric();
    void weighsQualityForTheOverallOutcome_data();
    void weighsQualityForTheOverallOutcome();
    void holdsTheRecipesOwnDryTotal_data();
    void holdsTheRecipesOwnDryTotal();
    void donorLimits_data();
    void donorLimits();
    void explicitDonorKeepsTheDryTotal_data();
    void explicitDonorKeepsTheDryTotal();
    void cloneAnalysisOptionsAndTag_data();
    void cloneAnalysisOptionsAndTag();
    void simulationDepthIsRestoredWhenTheAnalysisThrows();
    void adviceInsideACloneIsEmptyAndInvalid();
    void bindingSearchTakesLargestMeaningfulGain();
    void breakdownSearchPrefersTheSmallerQualifyingDose_data();
    void breakdownSearchPrefersTheSmallerQualifyingDose();
    void hardnessSearchPrefersSmallestDoseAndFirstPair();
    void solubilitySearchSkipsDosesAboveTheBest();
    void cancelledSearchesRunNoTrial();
    void workerAuditCountsOnlyWhileActive_data();
    void workerAuditCountsOnlyWhileActive();
    void realAnalysisGradesAndEmbedsAdvice();
    void structurePassGivesTheFullAnalysisScores_data();
    void structurePassGivesTheFullAnalysisScores();

private:
    // Loaded once in initTestCase and then used by the real-analysis tests for their
    // InsightConfig.
    ShowcaseFixture m_showcase;
};

void TestRecommendationSimulation::initTestCase()
{
    // Must come before any real analysis: realAnalysisGradesAndEmbedsAdvice expects valid advice
    // inside the baseline insight, and that advice is produced by this stage.
    installImprovementAdviceStage();
    // A failure here makes Qt Test skip all test functions, so none of them runs on a half-loaded
    // fixture.
    QVERIFY2(m_showcase.load(), qPrintable(m_showcase.error));
}

void TestRecommendationSimulation::gradesTheTargetMetric_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("delta");
    QTest::addColumn<QString>("targetOutcome");
    QTest::addColumn<QString>("overallOutcome");
    // Targets travel through the table as int and are cast back to MutationTarget in the test,
    // which avoids declaring the enum as a metatype.
    const int binding = int(MutationTarget::Binding);
    const int hardness = int(MutationTarget::Hardness);
    const int solubility = int(MutationTarget::Solubility);
    QTest::addRow("binding +0.015 meaningful") << binding << 0.015 << "MEANINGFUL_TARGET_IMPROVEMENT"
                                               << "OVERALL_IMPROVEMENT";
    QTest::addRow("binding +0.0149 weak") << binding << 0.0149 << "WEAK_TARGET_IMPROVEMENT"
                                          << "NO_MEANINGFUL_IMPROVEMENT";
    QTest::addRow("binding +0.0049 none") << binding << 0.0049 << "NO_TARGET_IMPROVEMENT"
                                          << "NO_MEANINGFUL_IMPROVEMENT";
    // The wrong-way limit is inclusive and far tighter than the gain limits: a loss of 0.002 is
    // reported as such, while 0.0019 in the next row is treated as no change.
    QTest::addRow("binding -0.002 wrong way") << binding << -0.002 << "WRONG_DIRECTION" << "WRONG_DIRECTION";
    QTest::addRow("binding -0.0019 none") << binding << -0.0019 << "NO_TARGET_IMPROVEMENT"
                                          << "NO_MEANINGFUL_IMPROVEMENT";
    // Hardness improves downwards, so the signs turn round: -0.02 is the gain and +0.002 the wrong
    // direction.
    QTest::addRow("hardness -0.02 meaningful") << hardness << -0.02 << "MEANINGFUL_TARGET_IMPROVEMENT"
                                               << "OVERALL_IMPROVEMENT";
    QTest::addRow("hardness -0.008 weak") << hardness << -0.008 << "WEAK_TARGET_IMPROVEMENT"
                                          << "NO_MEANINGFUL_IMPROVEMENT";
    QTest::addRow("hardness +0.002 wrong way") << hardness << 0.002 << "WRONG_DIRECTION" << "WRONG_DIRECTION";
    // Solubility has a higher bar than binding: 0.0199 is still weak here, although 0.015 is
    // enough for a meaningful binding gain.
    QTest::addRow("solubility +0.0199 weak") << solubility << 0.0199 << "WEAK_TARGET_IMPROVEMENT"
                                             << "NO_MEANINGFUL_IMPROVEMENT";
    // Each comparison with NaN is false, so the expected grade is the neutral one, neither a gain
    // nor the wrong direction.
    QTest::addRow("binding not a number") << binding << std::numeric_limits<double>::quiet_NaN()
                                          << "NO_TARGET_IMPROVEMENT" << "NO_MEANINGFUL_IMPROVEMENT";
}

void TestRecommendationSimulation::gradesTheTargetMetric()
{
    QFETCH(int, target);
    QFETCH(double, delta);
    QFETCH(QString, targetOutcome);
    QFETCH(QString, overallOutcome);
    // With baselines of zero the delta equals the row's value exactly. Subtracting from another
    // baseline could round 0.015 to just below its limit and change the grade.
    RecipeCompositionInsight baseline;
    baseline.bindingScore = 0.0;
    baseline.hardnessScore = 0.0;
    baseline.solubilityScore = 0.0;
    // The quality score is equal on both sides, so its delta is 0 and the overall outcome follows
    // from the target outcome alone.
    baseline.recipeQualityScore = 60.0;
    RecipeCompositionInsight mutated = baseline;
    // All three metrics get the same delta, and the row's target decides which of them is graded
    // and in which direction.
    mutated.bindingScore = delta;
    mutated.hardnessScore = delta;
    mutated.solubilityScore = delta;

    const MutationTrialResult trial =
        evaluateMutationTrial(baseRecipe(), {}, InsightConfig(), baseline, "wheat_gluten", "Wheat Gluten", 20.0,
                              MutationTarget(target), QString(), nullptr, fixedEngine(mutated));
    QVERIFY(trial.evaluated);
    QCOMPARE(targetOutcomeName(int(trial.targetOutcome)), targetOutcome);
    QCOMPARE(overallOutcomeName(int(trial.overallOutcome)), overallOutcome);
    // The donor argument was blank, so the trial chose the donor itself. The dry total is 1000 g,
    // hence the dose of 20 is also 20 g taken from semolina.
    QCOMPARE(trial.donorId, QStringLiteral("semolina"));
    QCOMPARE(trial.donorDose, 20.0);
}

// Quality may fall by up to 0.35, inclusive, before a meaningful target gain is downgraded to a
// trade-off. An unknown quality change is treated like a loss that is too large.
void TestRecommendationSimulation::weighsQualityForTheOverallOutcome_data()
{
    QTest::addColumn<double>("qualityDelta");
    QTest::addColumn<QString>("overallOutcome");
    QTest::addRow("quality -0.35") << -0.35 << "OVERALL_IMPROVEMENT";
    QTest::addRow("quality -0.351") << -0.351 << "TARGETED_IMPROVEMENT_WITH_TRADEOFF";
    QTest::addRow("quality not a number") << std::numeric_limits<double>::quiet_NaN()
                                          << "TARGETED_IMPROVEMENT_WITH_TRADEOFF";
}

void TestRecommendationSimulation::weighsQualityForTheOverallOutcome()
{
    QFETCH(double, qualityDelta);
    QFETCH(QString, overallOutcome);
    QCOMPARE(overallOutcomeName(int(overallOutcomeFromTarget(TargetOutcome::MeaningfulImprovement, qualityDelta))),
             overallOutcome);
    // Quality matters just for a meaningful gain: in every row a weak gain stays without
    // meaningful improvement, and a target that could not be evaluated stays not evaluable.
    QCOMPARE(overallOutcomeName(int(overallOutcomeFromTarget(TargetOutcome::WeakImprovement, qualityDelta))),
             QStringLiteral("NO_MEANINGFUL_IMPROVEMENT"));
    QCOMPARE(overallOutcomeName(int(overallOutcomeFromTarget(TargetOutcome::NotEvaluable, qualityDelta))),
             QStringLiteral("NOT_EVALUABLE"));
}

// Doses are stated per 1000 g of dry mix, so recipes with other totals show whether the dose is
// scaled instead of the recipe being normalised to 1000 g.
void TestRecommendationSimulation::holdsTheRecipesOwnDryTotal_data()
{
    QTest::addColumn<double>("dryTotal");
    QTest::addRow("1000 g") << 1000.0;
    QTest::addRow("800 g") << 800.0;
    QTest::addRow("999.9 g") << 999.9;
}

void TestRecommendationSimulation::holdsTheRecipesOwnDryTotal()
{
    QFETCH(double, dryTotal);
    const Recipe recipe = baseRecipe(dryTotal);
    Recipe seen;
    // The engine stores the recipe it is given, which makes the mutated clone visible to the
    // checks below. It returns an empty insight because grading plays no part here.
    const CompositionEngine engine = [&seen](const Recipe &r, const QList<InventoryIngredientRow> &,
                                             const InsightConfig &) {
        seen = r;
        return RecipeCompositionInsight();
    };
    const MutationTrialResult trial = evaluateMutationTrial(recipe, {}, InsightConfig(), RecipeCompositionInsight(),
                                                            "wheat_gluten", "Wheat Gluten", 20.0,
                                                            MutationTarget::Binding, QString(), nullptr, engine);
    QVERIFY(trial.evaluated);
    // Both doses are reported on the per-1000 g scale, not as the grams really moved.
    QCOMPARE(trial.dose, 20.0);
    QCOMPARE(trial.donorDose, 20.0);
    // For 800 g this is 20 * 800 / 1000 = 16 g, so semolina goes from 480 g to 464 g and the total
    // stays at 800 g. For 999.9 g it is 19.998 g.
    const double moved = 20.0 * dryTotal / 1000.0;
    QVN_COMPARE_NEAR(gramsOf(seen, "wheat_gluten"), moved, 1e-9);
    QVN_COMPARE_NEAR(gramsOf(seen, "semolina"), dryTotal * 0.6 - moved, 1e-9);
    QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(seen), dryTotal, 0.02);
    // The caller's recipe must keep its amounts, because the searches start every trial from the
    // same base recipe.
    QVN_COMPARE_NEAR(gramsOf(recipe, "semolina"), dryTotal * 0.6, 1e-12);
}

void TestRecommendationSimulation::donorLimits_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<double>("dose");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<double>("donorAfter");
    // Rice holds exactly the 20 g that the dose asks for, out of a dry total of 1000 g, so the
    // dose needs no scaling.
    const Recipe exact = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 980.0, "dry", "semolina"),
                                                TestSupport::recipeLine("Rice", 20.0, "dry", "rice")});
    // Semolina gains what rice loses, so the total stays at 1000 g and the dose at 20 g. The
    // missing 1e-6 g in the donor is then the one difference from the row that applies.
    const Recipe short1 = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 980.000001, "dry", "semolina"),
                                                 TestSupport::recipeLine("Rice", 20.0 - 1e-6, "dry", "rice")});
    QTest::addRow("donor of exactly the dose ends at 0 g")
        << exact << "wheat_gluten" << 20.0 << true << 0.0;
    QTest::addRow("donor 1e-6 g short fails") << short1 << "wheat_gluten" << 20.0 << false << 0.0;
    // With a dry total of 0 g there is no mix to relate a dose to, so even 0.0001 g is refused.
    QTest::addRow("no dry mass is not evaluable")
        << TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 0.0, "dry", "semolina")}) << "wheat_gluten"
        << 0.0001 << false << 0.0;
    // The candidate already has a liquid line. Grams moved onto it would no longer count as dry
    // mass, and the dry mix would shrink from 1000 g to 980 g.
    QTest::addRow("candidate on a liquid line leaves the dry mix")
        << TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 1000.0, "dry", "semolina"),
                                  TestSupport::recipeLine("Oil", 30.0, "liquid", "salmon_oil")})
        << "salmon_oil" << 20.0 << false << 0.0;
}

void TestRecommendationSimulation::donorLimits()
{
    QFETCH(Recipe, recipe);
    QFETCH(QString, candidate);
    QFETCH(double, dose);
    QFETCH(bool, applies);
    QFETCH(double, donorAfter);
    // The replacement edits the recipe it is given, so the test works on a copy and keeps the
    // original for comparison.
    Recipe changed = recipe;
    // Names rice as donor when the second line is dry. The recipe with one line and the one with a
    // liquid second line pass a blank donor and leave the choice to the function.
    const QString donor = recipe.items.size() > 1 && recipe.items.at(1).type == RecipeLineType::Dry
                              ? QStringLiteral("rice")
                              : QString();
    QString used;
    QCOMPARE(trialApplyDryReplacement(changed, candidate, candidate, dose, donor, &used), applies);
    if (applies) {
        QCOMPARE(used, donor);
        QVN_COMPARE_NEAR(gramsOf(changed, donor), donorAfter, 1e-9);
        // The candidate is appended as a new line while the donor's line stays, even at 0 g, so
        // the count grows by exactly one.
        QCOMPARE(changed.items.size(), recipe.items.size() + 1);
        QCOMPARE(changed.items.last().type, RecipeLineType::Dry);
        QCOMPARE(changed.items.last().ingredientIndex, -1);
    } else {
        // A refused replacement must not leave the candidate's line behind.
        QCOMPARE(changed.items.size(), recipe.items.size());
    }
}

// Here the amount is in plain grams and not per 1000 g. The base recipe is 800 g, so semolina
// holds 480 g and fishmeal 320 g, which puts 320 g on the limit and 320.001 g beyond it.
void TestRecommendationSimulation::explicitDonorKeepsTheDryTotal_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("donor");
    QTest::addColumn<double>("grams");
    QTest::addColumn<bool>("applies");
    QTest::addRow("16 g on an 800 g recipe") << "wheat_gluten" << "semolina" << 16.0 << true;
    QTest::addRow("donor by name, any case") << "wheat_gluten" << " SEMOLINA " << 16.0 << true;
    QTest::addRow("whole donor line") << "wheat_gluten" << "fishmeal" << 320.0 << true;
    QTest::addRow("more than the donor holds") << "wheat_gluten" << "fishmeal" << 320.001 << false;
    QTest::addRow("candidate is the donor") << "semolina" << "semolina" << 16.0 << false;
    QTest::addRow("blank donor") << "wheat_gluten" << "" << 16.0 << false;
    QTest::addRow("no grams") << "wheat_gluten" << "semolina" << 0.0 << false;
}

void TestRecommendationSimulation::explicitDonorKeepsTheDryTotal()
{
    QFETCH(QString, candidate);
    QFETCH(QString, donor);
    QFETCH(double, grams);
    QFETCH(bool, applies);
    Recipe recipe = baseRecipe(800.0);
    // Without an id the semolina line can be found only by its name, so the rows naming semolina
    // cover matching by name, also with other case and surrounding blanks.
    recipe.items[0].ingredientId.clear();
    const Recipe before = recipe;
    QString used;
    QCOMPARE(applyDryReplacementKeepingDryTotal(recipe, candidate, candidate, grams, donor, &used), applies);
    if (!applies) {
        QCOMPARE(recipe.items.size(), before.items.size());
        // The donor output is written on success only, so a caller can't mistake it for a donor
        // that was used.
        QVERIFY(used.isEmpty());
        return;
    }
    // The function reports the caller's own text, trimmed: \" SEMOLINA \" comes back as
    // \"SEMOLINA\", not in the spelling of the recipe line.
    QCOMPARE(used, donor.trimmed());
    // No scaling by the dry total takes place: 16 g asked for on 800 g is 16 g added, while the
    // per-1000 g path would read 16 as 12.8 g.
    QVN_COMPARE_NEAR(gramsOf(recipe, candidate), grams, 1e-12);
    QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(recipe), 800.0, 0.02);
}

// The clone marker is joined to the caller's tag with a bar. An empty tag gets no leading bar, and
// a tag that already ends in the marker is left alone, so repeated passes don't make it grow.
void TestRecommendationSimulation::cloneAnalysisOptionsAndTag_data()
{
    QTest::addColumn<QString>("callerTag");
    QTest::addColumn<QString>("expectedTag");
    QTest::addRow("empty tag") << "" << "RecommendationMutation.analyzeClone";
    QTest::addRow("caller tag") << "Insights.refresh" << "Insights.refresh|RecommendationMutation.analyzeClone";
    QTest::addRow("already tagged") << "X|RecommendationMutation.analyzeClone"
                                    << "X|RecommendationMutation.analyzeClone";
}

void TestRecommendationSimulation::cloneAnalysisOptionsAndTag()
{
    QFETCH(QString, callerTag);
    QFETCH(QString, expectedTag);
    InsightConfig options;
    options.auditCallerTag = callerTag;
    InsightConfig seen;
    bool activeInside = false;
    // The engine runs inside analyzeMutatedClone, so it can record both the options as the
    // analysis receives them and whether the simulation state is on at that moment.
    const CompositionEngine engine = [&](const Recipe &, const QList<InventoryIngredientRow> &,
                                         const InsightConfig &o) {
        seen = o;
        activeInside = recommendationSimulationActive();
        return RecipeCompositionInsight();
    };
    QVERIFY(!recommendationSimulationActive());
    analyzeMutatedClone(baseRecipe(), {}, options, engine);
    // Checked before, during and after the call: the simulation state must cover just the clone's
    // analysis, or later normal analyses would be treated as trials.
    QVERIFY(!recommendationSimulationActive());
    QVERIFY(activeInside);
    QCOMPARE(seen.auditCallerTag, expectedTag);
    // A trial needs scores alone, so the clone's options switch off the later stages and the
    // advice. These flags were not set by the caller.
    QVERIFY(seen.skipPostScore && seen.omitAdvice && seen.deferBinding && seen.deferSolHard);
}

// The exception must reach the caller and the simulation state must still be released. If it
// stayed on, advice for later recipes would come back empty.
void TestRecommendationSimulation::simulationDepthIsRestoredWhenTheAnalysisThrows()
{
    const CompositionEngine throwing = [](const Recipe &, const QList<InventoryIngredientRow> &,
                                          const InsightConfig &) -> RecipeCompositionInsight {
        throw std::runtime_error("analysis failed");
    };
    bool thrown = false;
    try {
        analyzeMutatedClone(baseRecipe(), {}, InsightConfig(), throwing);
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(!recommendationSimulationActive());
}

void TestRecommendationSimulation::adviceInsideACloneIsEmptyAndInvalid()
{
    RecipeCompositionInsight lowDigestibility;
    lowDigestibility.digestibilityScore = 0.2;
    const Recipe recipe = baseRecipe();
    // Proves that this input gives valid advice outside a simulation, so the empty result below
    // can come only from running inside a clone.
    QVERIFY(RecipeImprovementAdvisor::analyze(recipe, {}, lowDigestibility, InsightConfig()).valid);

    // Filled beforehand, so the checks fail if the engine is never called or if the advisor hands
    // back anything but an empty advice.
    RecipeImprovementAdvice inside;
    inside.valid = true;
    inside.summary = QStringLiteral("not replaced");
    const CompositionEngine engine = [&](const Recipe &r, const QList<InventoryIngredientRow> &rows,
                                         const InsightConfig &o) {
        inside = RecipeImprovementAdvisor::analyze(r, rows, lowDigestibility, o);
        return RecipeCompositionInsight();
    };
    analyzeMutatedClone(recipe, {}, InsightConfig(), engine);
    QVERIFY(!inside.valid);
    QVERIFY(inside.items.isEmpty());
    QVERIFY(inside.evaluationNotes.isEmpty());
    QVERIFY(inside.summary.isEmpty());
}

// Binding takes the largest meaningful gain and not the smallest dose. A candidate's doses rise
// until one is meaningful, so \"slow\" ends with 25 * 0.0007 = 0.0175 and \"fast\" with 15 *
// 0.0012 = 0.018, which wins.
void TestRecommendationSimulation::bindingSearchTakesLargestMeaningfulGain()
{
    FakeCompositionEngine fake;
    // The values are score changes per gram in the order binding, hardness, solubility, leakage,
    // quality. Shorter lists leave the remaining scores unchanged.
    fake.perGram.insert("slow", {0.0007});
    fake.perGram.insert("fast", {0.0012});
    fake.perGram.insert("wrong", {-0.001});
    const Recipe recipe = baseRecipe();
    const QList<AdviceTarget> candidates{candidateTarget("slow"), candidateTarget("fast"), candidateTarget("wrong")};

    const BindingCandidateSearchResult result = searchBindingCandidates(
        recipe, {}, InsightConfig(), fake.analyse(recipe), candidates, nullptr, fake.engine());
    QCOMPARE(result.bestIndex, 1);
    QCOMPARE(result.bestDose, 15.0);
    QVN_COMPARE_NEAR(result.bestTrial.targetDelta, 0.018, 1e-9);
    // slow: 10, 15, 20, 25 until meaningful; fast: 10, 15; wrong: the whole grid of seven.
    QCOMPARE(result.attempts, 13);
    QCOMPARE(result.evaluatedTrials, 13);
    QCOMPARE(result.trialsByCandidate.size(), 3);
    // The map keeps a trial for each candidate, also for those that lost or went the wrong way.
    QCOMPARE(result.trialsByCandidate.value("slow").dose, 25.0);
    QCOMPARE(result.trialsByCandidate.value("wrong").targetOutcome, TargetOutcome::WrongDirection);
}

// The exhaustive rows run all five doses for both candidates, 10 trials, and must name the same
// winner as the shortened search. Skipping settled trials may change the cost but not the result.
void TestRecommendationSimulation::breakdownSearchPrefersTheSmallerQualifyingDose_data()
{
    QTest::addColumn<bool>("exhaustive");
    QTest::addColumn<bool>("bothFall");
    QTest::addColumn<int>("bestIndex");
    QTest::addColumn<QString>("dualClass");
    QTest::addColumn<int>("attempts");
    // needs15 qualifies at 15 g only; at10 at 10 g: larger doses cannot win
    // once a smaller one qualified, so each candidate tries 15 and 10 g.
    QTest::addRow("solubility only, settled trials skipped") << false << false << 1 << "SOLUBILITY_PRIMARY" << 4;
    QTest::addRow("solubility only, every trial") << true << false << 1 << "SOLUBILITY_PRIMARY" << 10;
    // Both lower solubility and leakage at 10 g: nothing after the first
    // candidate's 10 g can beat it.
    QTest::addRow("both metrics, settled trials skipped") << false << true << 0 << "DUAL_MEANINGFUL" << 2;
    QTest::addRow("both metrics, every trial") << true << true << 0 << "DUAL_MEANINGFUL" << 10;
}

void TestRecommendationSimulation::breakdownSearchPrefersTheSmallerQualifyingDose()
{
    QFETCH(bool, exhaustive);
    QFETCH(bool, bothFall);
    QFETCH(int, bestIndex);
    QFETCH(QString, dualClass);
    QFETCH(int, attempts);
    FakeCompositionEngine fake;
    if (bothFall) {
        // \"second\" lowers both metrics further, by 0.03 against 0.025 at 10 g, yet \"first\" is
        // expected to win: once both qualify at the same dose, the deeper fall does not decide.
        fake.perGram.insert("first", {0.0, 0.0, -0.0025, -0.0025, 0.1});
        fake.perGram.insert("second", {0.0, 0.0, -0.003, -0.003});
    } else {
        // At 10 g this candidate lowers solubility by 0.015, which is too little, and at 15 g by
        // 0.0225, which qualifies. \"at10\" reaches 0.025 at 10 g and therefore wins with the
        // smaller dose.
        fake.perGram.insert("needs15", {0.0, 0.0, -0.0015});
        fake.perGram.insert("at10", {0.0, 0.0, -0.0025, 0.0, 0.1});
    }
    // As in the real analysis, the quality score comes from the preservation
    // copy: a trial analysed without it has another one.
    int withoutCopy = 0;
    const CompositionEngine engine = [&](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                         const InsightConfig &options) {
        RecipeCompositionInsight insight = fake.analyse(recipe);
        if (!options.preservationPerformanceCopy) {
            // The offset of 50 makes a mix-up obvious: a quality delta taken from a trial without
            // the copy would be 1 - 50 = -49 instead of 1.
            insight.recipeQualityScore -= 50.0;
            ++withoutCopy;
        }
        return insight;
    };
    const Recipe recipe = baseRecipe();
    const QList<AdviceTarget> candidates = bothFall
                                               ? QList<AdviceTarget>{candidateTarget("first"), candidateTarget("second")}
                                               : QList<AdviceTarget>{candidateTarget("needs15"), candidateTarget("at10")};
    // The first member is the audit to count into, none here, and the second asks for every trial
    // to be run. The options hold a pointer to this context, so it has to outlive the search.
    const AdvisorContext context{nullptr, exhaustive};
    InsightConfig options;
    options.advisorContext = &context;
    const CandidateDoseSearchResult result =
        searchBreakdownStabilizer(recipe, {}, options, fake.analyse(recipe), candidates, nullptr, engine);
    QCOMPARE(result.bestIndex, bestIndex);
    QCOMPARE(result.bestDose, 10.0);
    QCOMPARE(result.dualClass, dualClass);
    QCOMPARE(result.attempts, attempts);
    QCOMPARE(result.evaluatedTrials, attempts);
    // The winner's quality is the full analysis's one (+0.1 per gram of the
    // winner at 10 g), whichever way the trials were scored.
    QVN_COMPARE_NEAR(result.bestTrial.qualityDelta, 1.0, 1e-9);
    // The shortened search scores each counted trial without the copy and takes the winner's
    // quality from an analysis with it. The exhaustive search uses the copy throughout.
    QCOMPARE(withoutCopy, exhaustive ? 0 : attempts);
}

// At 20 g yeast_extract lowers hardness by 20 * 0.0015 = 0.03, which is meaningful for either
// donor. The two pairs tie on dose and gain, so the first one tried is kept.
void TestRecommendationSimulation::hardnessSearchPrefersSmallestDoseAndFirstPair()
{
    FakeCompositionEngine fake;
    fake.perGram.insert("yeast_extract", {0.0, -0.0015});
    // The amounts add up to 1000 g, so doses equal grams, and semolina with 30 g can give the 20 g
    // dose.
    const Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 30.0, "dry", "semolina"),
                                                 TestSupport::recipeLine("Rice Flour", 100.0, "dry", "rice_flour"),
                                                 TestSupport::recipeLine("Fishmeal", 870.0, "dry", "fishmeal")});
    HardnessDonor semolina;
    semolina.key = "semolina";
    semolina.recipeAmount = 30.0;
    HardnessDonor rice;
    rice.key = "rice_flour";
    rice.recipeAmount = 100.0;
    // Semolina is both a donor and a replacement, which brings in the pair that would swap an
    // ingredient for itself.
    const QList<AdviceTarget> replacements{candidateTarget("semolina"), candidateTarget("yeast_extract")};

    const HardnessReplacementSearchResult result = searchHardnessReplacement(
        recipe, {}, InsightConfig(), fake.analyse(recipe), {semolina, rice}, replacements, nullptr, fake.engine());
    QCOMPARE(result.donorCount, 2);
    QCOMPARE(result.replacementCount, 2);
    QCOMPARE(result.bestDonorIndex, 0);
    QCOMPARE(result.bestReplacementIndex, 1);
    QCOMPARE(result.bestDose, 20.0);
    QCOMPARE(result.bestTrial.donorId, QStringLiteral("semolina"));
    // semolina → semolina is skipped; each donor tries 20 g only, larger doses lie above the best.
    QCOMPARE(result.attempts, 3);
}

// Solubility prefers the smallest meaningful dose. \"liver\" gives 0.011, 0.0165 and then 0.022 at
// 20 g, while \"yeast\" reaches 0.025 at 10 g and takes over although it comes later.
void TestRecommendationSimulation::solubilitySearchSkipsDosesAboveTheBest()
{
    FakeCompositionEngine fake;
    fake.perGram.insert("liver", {0.0, 0.0, 0.0011});
    fake.perGram.insert("yeast", {0.0, 0.0, 0.0025});
    const Recipe recipe = baseRecipe();
    const CandidateDoseSearchResult result =
        searchSolubilityCandidates(recipe, {}, InsightConfig(), fake.analyse(recipe),
                                   {candidateTarget("liver"), candidateTarget("yeast")}, nullptr, fake.engine());
    QCOMPARE(result.bestIndex, 1);
    QCOMPARE(result.bestDose, 10.0);
    // liver: 10, 15 weak, 20 meaningful (25 skipped); yeast: 10 meaningful, then 15 and above skipped.
    QCOMPARE(result.attempts, 4);
}

// The flag is set before the searches start, so each must stop before its first trial and return
// its empty result, with index -1 and no attempts.
void TestRecommendationSimulation::cancelledSearchesRunNoTrial()
{
    FakeCompositionEngine fake;
    // These effects would qualify for all three targets, for example 0.018 binding at 15 g, -0.03
    // hardness at 20 g and 0.025 solubility at 10 g. A search that ignored the flag would
    // therefore find a winner.
    fake.perGram.insert("fast", {0.0012, -0.0015, 0.0025});
    const Recipe recipe = baseRecipe();
    const std::atomic_bool cancel{true};
    const QList<AdviceTarget> candidates{candidateTarget("fast")};
    HardnessDonor donor;
    donor.key = "semolina";
    donor.recipeAmount = 600.0;

    const BindingCandidateSearchResult binding =
        searchBindingCandidates(recipe, {}, InsightConfig(), fake.analyse(recipe), candidates, &cancel, fake.engine());
    QCOMPARE(binding.bestIndex, -1);
    QCOMPARE(binding.attempts, 0);
    QVERIFY(binding.trialsByCandidate.isEmpty());
    const HardnessReplacementSearchResult hardness = searchHardnessReplacement(
        recipe, {}, InsightConfig(), fake.analyse(recipe), {donor}, candidates, &cancel, fake.engine());
    QCOMPARE(hardness.attempts, 0);
    QCOMPARE(hardness.bestDonorIndex, -1);
    const CandidateDoseSearchResult solubility =
        searchSolubilityCandidates(recipe, {}, InsightConfig(), fake.analyse(recipe), candidates, &cancel, fake.engine());
    QCOMPARE(solubility.attempts, 0);
    QCOMPARE(solubility.bestIndex, -1);
    // The best trial keeps its initial outcome, so a caller can tell that nothing was graded from
    // a graded trial without improvement.
    QCOMPARE(solubility.bestTrial.targetOutcome, TargetOutcome::NotEvaluable);
}

// Counting needs both conditions: the counters must be reachable through the options and switched
// on. The first two rows each lack at least one and expect zeros.
void TestRecommendationSimulation::workerAuditCountsOnlyWhileActive_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("active");
    QTest::addRow("no audit in the options") << false << false;
    QTest::addRow("inactive audit") << true << false;
    QTest::addRow("active audit") << true << true;
}

void TestRecommendationSimulation::workerAuditCountsOnlyWhileActive()
{
    QFETCH(bool, attached);
    QFETCH(bool, active);
    FakeCompositionEngine fake;
    fake.perGram.insert("fast", {0.0012});
    const Recipe recipe = baseRecipe();
    const QList<AdviceTarget> candidates{candidateTarget("fast")};

    WorkerAuditCounters counters;
    setWorkerAuditActive(counters, active);
    // The context points at the counters, so the search and the analysis write into this local
    // object, and the snapshot below reads it back through the same options.
    const AdvisorContext context{&counters};
    InsightConfig options;
    if (attached)
        options.advisorContext = &context;
    searchBindingCandidates(recipe, {}, options, fake.analyse(recipe), candidates, nullptr, fake.engine());
    {
        // A real analysis inside a simulation skips its post-score stages and
        // counts that into the audit it was handed.
        const RecommendationSimulationScope simulation;
        // The searches above went through the fake engine and add nothing to the skipped count, so
        // this one call accounts for the expected 1.
        RecipeInsightsService::analyzeComposition(recipe, {}, options, false);
    }
    // Read through the options as a consumer would. With no audit attached the snapshot is an
    // inactive set of zeros.
    const WorkerAuditCounters seen = workerAuditSnapshot(options);
    const int expected = attached && active ? 1 : 0;
    QCOMPARE(seen.active, attached && active);
    QCOMPARE(seen.doseSearches, expected);
    QCOMPARE(seen.searchesWithDonor, expected);
    // The first dose of 10 g gives 0.012, which is weak, and 15 g gives 0.018, which is meaningful
    // and ends the candidate's search.
    QCOMPARE(seen.doseAttempts, 2 * expected);
    // Both doses on the target-metric options, then the winner again on the caller's.
    QCOMPARE(seen.cloneAnalyses, 3 * expected);
    QCOMPARE(seen.skippedPostScoreAnalyses, expected);
    QVERIFY(attached && active ? seen.donorSelections >= 1 : seen.donorSelections == 0);

    // Reset clears the counts and keeps the switch.
    resetWorkerAuditCounters(counters);
    // Compared with the row's own switch and not with the snapshot, so the row without an attached
    // audit is covered too.
    QCOMPARE(counters.active, active);
    QCOMPARE(counters.cloneAnalyses, 0);
}

// Runs the trial without an engine argument, so the default analysis does the work. The exact
// scores are not pinned; the checks tie the trial's fields to the two insights they derive from.
void TestRecommendationSimulation::realAnalysisGradesAndEmbedsAdvice()
{
    const Recipe recipe = TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 300.0},
                                                   {"rice_flour", "Rice Flour", "dry", 400.0},
                                                   {"soya_flour", "Soya Flour", "dry", 200.0},
                                                   {"whey_protein_concentrate", "Whey", "dry", 100.0}},
                                                  8.0);
    const InsightConfig config = m_showcase.config();
    const RecipeCompositionInsight baseline = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
    // The analysis runs the advice as its post-score stage.
    QVERIFY(baseline.improvementAdvice.valid);
    QVERIFY(!baseline.improvementAdvice.summary.isEmpty());

    const MutationTrialResult trial = evaluateMutationTrial(recipe, {}, config, baseline, "wheat_gluten",
                                                            "Wheat Gluten", 30.0, MutationTarget::Binding, QString(),
                                                            nullptr);
    QVERIFY(trial.evaluated);
    QCOMPARE(trial.donorId, QStringLiteral("rice_flour"));
    // The baseline carries advice but the mutated clone must not, since advice inside a trial
    // would start further trials.
    QVERIFY(!trial.mutated.improvementAdvice.valid);
    QVN_COMPARE_NEAR(trial.targetDelta, trial.mutated.bindingScore - baseline.bindingScore, 1e-12);
    // The points delta is the difference of the two converted scores and is not converted from the
    // raw delta, which could differ through rounding.
    QCOMPARE(trial.targetDeltaPoints, mutationTargetPoints(trial.mutated, MutationTarget::Binding)
                                          - mutationTargetPoints(baseline, MutationTarget::Binding));
    // A positive delta rules out the wrong-direction grade, so the three grades below cover every
    // remaining case. The message prints the value on failure.
    QVERIFY2(trial.targetDelta > 0.0, qPrintable(QString::number(trial.targetDelta)));
    // Repeats the binding limits from gradesTheTargetMetric, so a change to those limits must be
    // made in both places.
    const TargetOutcome expected = trial.targetDelta >= 0.015  ? TargetOutcome::MeaningfulImprovement
                                   : trial.targetDelta >= 0.005 ? TargetOutcome::WeakImprovement
                                                                : TargetOutcome::NoImprovement;
    QCOMPARE(trial.targetOutcome, expected);
}

void TestRecommendationSimulation::structurePassGivesTheFullAnalysisScores_data()
{
    QTest::addColumn<Recipe>("recipe");
    Recipe withBinder = showcaseEliteBalancedFishmeal();
    // With a blank donor the function picks one itself. If the replacement fails, the check ends
    // this data function before any row is added.
    QVERIFY(trialApplyDryReplacement(withBinder, "wheat_gluten", "Wheat Gluten", 25.0, QString(), nullptr, nullptr));
    Recipe popup = showcaseEliteBalancedFishmeal();
    // Only the bait type differs from the plain recipe, so a difference between the two passes in
    // this row would come from how that type is scored.
    popup.baitType = BaitType::Popup;
    Recipe wafter = showcaseCreamyBirdfoodNutBoilie();
    wafter.baitType = BaitType::Wafter;
    // Glycol, sorbate and salt: the full analysis scores a preservation copy.
    QTest::addRow("boilie with preservation lines") << showcaseEliteBalancedFishmeal();
    QTest::addRow("the same with a binder added") << withBinder;
    QTest::addRow("shelf-stable boilie") << showcaseShelfStableKrillEggPowderBoilie();
    QTest::addRow("birdfood boilie") << showcaseCreamyBirdfoodNutBoilie();
    QTest::addRow("pop-up") << popup;
    QTest::addRow("wafter") << wafter;
    // The empty recipe checks that both passes agree when there is nothing to score.
    QTest::addRow("no lines") << Recipe();
}

void TestRecommendationSimulation::structurePassGivesTheFullAnalysisScores()
{
    // The breakdown, solubility and structure searches compare these scores of their
    // trials from the structure pass: each must be the full analysis's.
    QFETCH(Recipe, recipe);
    // The full analysis gets the same kind of options as a trial, without later stages and advice,
    // and the scope below puts both calls inside a simulation.
    InsightConfig options = m_showcase.config();
    options.skipPostScore = true;
    options.omitAdvice = true;
    const RecommendationSimulationScope simulation;
    const RecipeCompositionInsight full = RecipeInsightsService::analyzeComposition(recipe, {}, options, false);
    const RecipeCompositionInsight pass = RecipeInsightsService::analyzeStructureScores(recipe, {}, options);
    // Seventeen significant digits are enough to tell any two doubles apart, so comparing the text
    // demands exact equality and a failure shows all five scores at once.
    const auto scores = [](const RecipeCompositionInsight &insight) {
        QStringList values;
        for (const double value : {insight.bindingScore, insight.hardnessScore, insight.solubilityScore,
                                   insight.leakageScore, insight.structureScore})
            values << QString::number(value, 'g', 17);
        return values.join(QLatin1Char(' '));
    };
    QCOMPARE(scores(pass), scores(full));
    // Two passes that both returned zeros would also compare equal, so recipes with lines must
    // have real solubility and leakage scores.
    if (!recipe.items.isEmpty())
        QVERIFY2(full.solubilityScore > 0.0 && full.leakageScore > 0.0, qPrintable(scores(full)));
}

// Creates a main with a QCoreApplication, so the tests need no display. The moc include after it
// is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecommendationSimulation)
#include "TestRecommendationSimulation.moc"
