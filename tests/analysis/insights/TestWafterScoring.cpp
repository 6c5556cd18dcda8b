/*
 * Tests the wafter scoring path, from the two curves that rate structure and leakage, through
 * wafterBlend, to the score and breakdown that applyWafterScore or a whole analyzeComposition run
 * leaves in the insight. The curves are checked at hand-computed points. The whole runs use a
 * snapshot that knows none of the recipe's ingredients, which pins buoyancy at 100 and makes the
 * rest predictable. Throughout, the breakdown's rows must add up to the score. The audit log line
 * is tested with its switch set and unset.
 */
#include "analysis/insights/HookbaitScorers.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "core/Recipe.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace RecipeInsightsService;

namespace {

// Knowledge that does not know the wafter's lines: the physics estimate then
// falls back to its neutral 50/50 with full agreement.
SharedAnalysisDataSnapshot::Ptr unrelatedSnapshot()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("cork_dust"), IngredientIntelligence{});
    return SharedAnalysisDataSnapshot::create(map);
}

Recipe wafterRecipe(std::initializer_list<TestSupport::TestLine> lines)
{
    Recipe recipe = TestSupport::makeRecipe(lines);
    recipe.name = QStringLiteral("Test wafter");
    recipe.baitType = BaitType::Wafter;
    return recipe;
}

Recipe semolinaWafter()
{
    return wafterRecipe({{"semolina", "Semolina", "dry", 600}, {"maize", "Maize", "dry", 400}});
}

// Counts the rows that stand for weighted parts of the score, of which a wafter has three:
// buoyancy, leakage and structure.
int weightedRows(const RecipePerformanceBreakdown &b)
{
    int n = 0;
    for (const PerformanceContribution &row : b.contributions)
        n += row.attributionKind == AttributionKind::ExactWeightedComponent ? 1 : 0;
    return n;
}

} // namespace

class TestWafterScoring : public QObject
{
    Q_OBJECT

private slots:
    void structureModeration_data();
    void structureModeration();
    void leakageBalance_data();
    void leakageBalance();
    void perfectWafter();
    void wafterRecipeScore();
    void auditLine_data();
    void auditLine();
    void liquidsOnlyGiveTheDefault();
    void roundingStage_data();
    void roundingStage();
};

void TestWafterScoring::structureModeration_data()
{
    // The rows fit a peak of 100 at 52 that falls by 1.12 per point either way: 0 gives 100 - 52 ×
    // 1.12 = 41.76, and 100 gives 100 - 48 × 1.12 = 46.24. At 200 the formula goes negative, so
    // the result is floored at 0. The input is not first cut to 100, which would give 46.24.
    QTest::addColumn<double>("structure");
    QTest::addColumn<double>("expected");
    QTest::addRow("52") << 52.0 << 100.0;
    QTest::addRow("0") << 0.0 << 41.76;
    QTest::addRow("100") << 100.0 << 46.24;
    QTest::addRow("far beyond the scale") << 200.0 << 0.0;
}

void TestWafterScoring::structureModeration()
{
    QFETCH(double, structure);
    QFETCH(double, expected);
    QVN_COMPARE_NEAR(wafterStructureModeration(structure), expected, 1e-9);
}

void TestWafterScoring::leakageBalance_data()
{
    // Peaks at 0.44 and reaches 0 at a distance of 0.38 on both sides, so 0.25, which is 0.19
    // away, gives 50. A leakage of 1 is 0.56 away and already at the floor.
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("expected");
    QTest::addRow("0.44") << 0.44 << 100.0;
    QTest::addRow("0.25") << 0.25 << 50.0;
    QTest::addRow("0.06") << 0.06 << 0.0;
    QTest::addRow("0.82") << 0.82 << 0.0;
    QTest::addRow("1.3 read as 1") << 1.3 << 0.0;
}

void TestWafterScoring::leakageBalance()
{
    QFETCH(double, leakage);
    QFETCH(double, expected);
    QVN_COMPARE_NEAR(wafterLeakageBalance(leakage), expected, 1e-9);
}

void TestWafterScoring::perfectWafter()
{
    // Each input sits at its best value, so the weighted parts are 55 + 28 + 17 = 100.
    const WafterBlend b = wafterBlend(100.0, 0.44, 52.0);
    QVN_COMPARE_NEAR(b.final, 100.0, 1e-9);
    RecipeCompositionInsight insight;
    insight.leakageScore = 0.44;
    applyWafterScore(insight, Recipe{}, b);
    // No tail compression on the wafter road.
    QCOMPARE(insight.recipeQualityScore, 100.0);
    QCOMPARE(insight.qualityLabel, QStringLiteral("Elite"));
    QCOMPARE(weightedRows(insight.performanceBreakdown), 3);
}

void TestWafterScoring::wafterRecipeScore()
{
    const RecipeCompositionInsight insight =
        analyzeComposition(semolinaWafter(), {}, TestSupport::configFor(unrelatedSnapshot()), false);
    const RecipePerformanceBreakdown &b = insight.performanceBreakdown;
    QVERIFY(b.valid);
    QCOMPARE(b.baitType, BaitType::Wafter);
    QCOMPARE(insight.baitTypeLabel, QStringLiteral("Wafter"));
    QCOMPARE(weightedRows(b), 3);
    // The score has to be explained without a catch-all: a residual or clamp row could make the
    // sum below match even if a weighted part were wrong.
    for (const PerformanceContribution &row : b.contributions)
        QVERIFY2(row.contributionId != QLatin1String("final_residual") && row.contributionId != QLatin1String("clamp_adjustment"),
                 qPrintable(row.contributionId));
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(b), insight.recipeQualityScore, 1e-6);
    // Lines the physics table does not know: neutral buoyancy 100.
    const WafterBlend expected = wafterBlend(100.0, insight.leakageScore, insight.structureScore);
    // The stored score is the blend rounded to two decimals, so the expected value gets the same
    // rounding before it is compared.
    QVN_COMPARE_NEAR(insight.recipeQualityScore, std::round(expected.final * 100.0) / 100.0, 1e-9);
    QVERIFY(insight.behaviourInsights.contains(
        QStringLiteral("Neutral buoyancy signal: strong — density and lift are well matched")));
    QCOMPARE(insight.attractionDetails.size(), 1);
    QCOMPARE(b.recipeTypeModifierNotes,
             QStringList{QStringLiteral(
                 "Wafter weights: neutral buoyancy 0.55, balanced leakage 0.28, moderate structure 0.17.")});
}

void TestWafterScoring::auditLine_data()
{
    // Kept apart from the value because presence alone decides: 0 turns the audit line on just as
    // 1 does.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addRow("unset") << false << QByteArray();
    QTest::addRow("set to 1") << true << QByteArray("1");
    QTest::addRow("set to 0 still counts") << true << QByteArray("0");
}

void TestWafterScoring::auditLine()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    // Held by pointer because the two cases need different constructors, yet the object must
    // outlive the choice and still exist when the analysis runs.
    std::unique_ptr<ScopedSwitch> audit = set ? std::make_unique<ScopedSwitch>("QVN_BOILIE_WAFTER_AUDIT", value)
                                              : std::make_unique<ScopedSwitch>("QVN_BOILIE_WAFTER_AUDIT");
    Recipe recipe = semolinaWafter();
    recipe.referenceProfileSelection.profileId = QStringLiteral("classic_wafter");
    recipe.referenceProfileSelection.status = ReferenceSelectionStatus::Active;
    LogCapture capture;
    const RecipeCompositionInsight insight =
        analyzeComposition(recipe, {}, TestSupport::configFor(unrelatedSnapshot()), false);
    const QStringList lines = capture.containing(QStringLiteral("[QVN_BOILIE_WAFTER_AUDIT] recipe=Test wafter type=wafter"));
    QCOMPARE(lines.size(), set ? 1 : 0);
    // The size check above ends the test on a mismatch, so first() is reached only with one line
    // present.
    if (set) {
        const QString &line = lines.first();
        // The spaces on both sides are part of the match, so items=2 is not found inside items=20.
        QVERIFY2(line.contains(QStringLiteral(" items=2 ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(" refProfile=classic_wafter refActive=1 ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(" neutralBuoyancy=100 ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(" weights=0.55/0.28/0.17 ")), qPrintable(line));
        // Every item, the last one too, is followed by one space.
        QVERIFY2(line.contains(QStringLiteral(" final=")) && line.endsWith(QLatin1Char(' ')), qPrintable(line));
        QVERIFY(insight.recipeQualityScore > 0.0);
    }
}

void TestWafterScoring::liquidsOnlyGiveTheDefault()
{
    // The audit is switched on so that the missing line below shows that no wafter was scored, not
    // just that logging was off.
    const ScopedSwitch audit("QVN_BOILIE_WAFTER_AUDIT", "1");
    LogCapture capture;
    const RecipeCompositionInsight insight = analyzeComposition(
        wafterRecipe({{"water", "Water", "liquid", 300}}), {}, TestSupport::configFor(unrelatedSnapshot()), false);
    QCOMPARE(insight.recipeQualityScore, 0.0);
    QVERIFY(!insight.breakdownValid());
    QVERIFY(insight.behaviourInsights.isEmpty());
    QVERIFY(insight.baitTypeLabel.isEmpty());
    QVERIFY(capture.containing(QStringLiteral("type=wafter")).isEmpty());
}

void TestWafterScoring::roundingStage_data()
{
    QTest::addColumn<double>("structure");
    QTest::addColumn<bool>("rounded");
    // 0.17 × structMod: 52 lands on whole points, 51.9 leaves a remainder.
    QTest::addRow("already two decimals") << 52.0 << false;
    // 51.9 is 0.1 off the peak: structure rates 99.888, its share is 16.98096, the total 99.98096
    // and the score 99.98, which leaves an adjustment of -0.00096.
    QTest::addRow("rounding moves the score") << 51.9 << true;
}

void TestWafterScoring::roundingStage()
{
    QFETCH(double, structure);
    QFETCH(bool, rounded);
    RecipeCompositionInsight insight;
    insight.leakageScore = 0.44;
    applyWafterScore(insight, Recipe{}, wafterBlend(100.0, 0.44, structure));
    bool found = false;
    for (const PerformanceContribution &row : insight.performanceBreakdown.contributions)
        found = found || row.contributionId == QLatin1String("final_rounding_adjustment");
    QCOMPARE(found, rounded);
    // The tolerance is far finer than that 0.00096, so the sum matches only if the rounding row
    // carries the difference.
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(insight.performanceBreakdown),
                     insight.recipeQualityScore, 1e-9);
}

QTEST_GUILESS_MAIN(TestWafterScoring)
#include "TestWafterScoring.moc"
