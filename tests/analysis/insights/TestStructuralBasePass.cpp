/*
 * Checks two building blocks of the analysis: opening and closing a performance breakdown, and the
 * structure-only pass that hook baits such as pop-ups and wafters start from. A breakdown has to
 * be begun before anything is recorded, and finishing it makes its entries add up to the final
 * score. The pass yields a base analysis, and seedHookbaitInsight() turns that into the first
 * state of an insight. Ingredient knowledge comes from a small snapshot that each pass test pins
 * for its own duration.
 */
#include "analysis/insights/PerformanceBreakdownFrame.h"
#include "analysis/insights/StructuralBasePass.h"

#include "analysis/insights/CompositionCore.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/results/PerformanceAttribution.h"
#include "core/Recipe.h"
#include "platform/Clock.h"

#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

using namespace RecipeInsightsService;

namespace {

// The keys match the ingredient ids used in mix(), which is how the lines of the test recipe find
// their knowledge. Each call builds a new snapshot, so a test that needs one shared by config and
// pin must call it once.
SharedAnalysisDataSnapshot::Ptr snapshot()
{
    IngredientIntelligenceMap map;
    map.insert(QStringLiteral("semolina"),
               TestSupport::knowledge(0.6, 0.2, 0.6, 0.02, 0.2, 0.5, 0.7, 0.4, QStringLiteral("Cereal"),
                                      QStringLiteral("cereal")));
    map.insert(QStringLiteral("whey_protein"),
               TestSupport::knowledge(0.3, 0.8, 0.85, 0.05, 0.5, -1.0, 0.5, 0.3, QStringLiteral("Milk Protein"),
                                      QStringLiteral("milk, protein")));
    return SharedAnalysisDataSnapshot::create(map);
}

// 600 + 400 g make one dry kilogram, so the pass has dry weight to work on unless a test takes it
// away.
Recipe mix(const QString &baitType)
{
    Recipe recipe = TestSupport::makeRecipe(
        {{"semolina", "Semolina", "dry", 600}, {"whey_protein", "Whey Protein", "dry", 400}});
    recipe.baitType = baitTypeFromText(baitType);
    return recipe;
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data: these fill the table for
// the slot of the same name, which then runs once per row.
class TestStructuralBasePass : public QObject
{
    Q_OBJECT

private slots:
    void beginStartsAFreshBreakdown();
    void finishClosesOnlyAStartedBreakdown();
    void passWithoutDryGramsIsNotEngaged_data();
    void passWithoutDryGramsIsNotEngaged();
    void passCopiesTheStructureOnlyScores_data();
    void passCopiesTheStructureOnlyScores();
};

void TestStructuralBasePass::beginStartsAFreshBreakdown()
{
    beginPerformanceBreakdown(nullptr, BaitType::Popup); // nothing to start: no crash

    // A fixed clock makes the time stamp predictable. It lives on the stack but is installed
    // globally, so it has to be taken out again before this function ends.
    ManualClock clock;
    clock.setUtcBase(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    Clock::setInstance(&clock);
    RecipePerformanceBreakdown b;
    // The fields are filled with stale values that differ from a fresh start, so a field that
    // begin forgets to reset shows up below: the schema version has to go from 1 to 2 and the
    // confidence from 0.3 to 1.0.
    b.finalScore = 12.0;
    b.frozen = true;
    b.schemaVersion = 1;
    b.overallConfidence01 = 0.3;
    b.contributions.append(PerformanceContribution{});
    b.recipeTypeModifierNotes << QStringLiteral("old");
    beginPerformanceBreakdown(&b, BaitType::Wafter);
    // Done before the first check, because a failing check returns at once and would leave the
    // global pointer on a dead clock.
    Clock::setInstance(nullptr);

    QVERIFY(b.valid);
    QVERIFY(!b.frozen);
    QCOMPARE(b.baitType, BaitType::Wafter);
    QCOMPARE(b.generatedAtUtc, QStringLiteral("2026-03-04T05:06:07Z"));
    QCOMPARE(b.finalScore, 0.0);
    QCOMPARE(b.schemaVersion, 2);
    QCOMPARE(b.overallConfidence01, 1.0);
    QVERIFY(b.contributions.isEmpty());
    QVERIFY(b.recipeTypeModifierNotes.isEmpty());
}

void TestStructuralBasePass::finishClosesOnlyAStartedBreakdown()
{
    RecipeCompositionInsight insight;
    insight.ingredientShares = {{QStringLiteral("semolina"), 60.0}};
    // Nothing has been started yet, so the score of 85.68 must not be written and no entry may
    // appear.
    finishPerformanceBreakdown(insight, Recipe{}, 85.68);
    QCOMPARE(insight.performanceBreakdown.finalScore, 0.0);
    QVERIFY(insight.performanceBreakdown.contributions.isEmpty());

    // Begin comes before the recorder is attached, since it empties the list of contributions.
    beginPerformanceBreakdown(&insight.performanceBreakdown, BaitType::Boilie);
    PerformanceAttribution recorder;
    recorder.startRecording(&insight.performanceBreakdown);
    recorder.addWeightedComponent(QStringLiteral("structure_weighted"), QStringLiteral("Structure"), 80.0,
                                  QString(), true);
    // One component of 80 does not explain 85.68, so finishing adds a residual entry for the gap,
    // 5.68 if the component counts in full. The list then holds two entries.
    finishPerformanceBreakdown(insight, Recipe{}, 85.68);
    finishPerformanceBreakdown(insight, Recipe{}, 85.68); // again: still one residual
    const RecipePerformanceBreakdown &b = insight.performanceBreakdown;
    QCOMPARE(b.finalScore, 85.68);
    QCOMPARE(b.contributions.size(), 2);
    QVN_COMPARE_NEAR(RecipePerformanceBreakdown::contributionSum(b), 85.68, 1e-9);
    // The recipe passed in is empty, so the impacts must stem from the ingredient shares set at
    // the top.
    QVERIFY(!b.ingredientImpacts.isEmpty());
}

// The rows remove the dry weight in different ways: by changing the type of the lines, or by
// keeping them dry at 0 g. The second shows that grams count, not the presence of a dry line.
void TestStructuralBasePass::passWithoutDryGramsIsNotEngaged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("grams");
    QTest::addRow("liquids and flavours only") << "liquid" << 100.0;
    QTest::addRow("dry lines of 0 g") << "dry" << 0.0;
    QTest::addRow("flavours only") << "flavour" << 500.0;
}

void TestStructuralBasePass::passWithoutDryGramsIsNotEngaged()
{
    QFETCH(QString, kind);
    QFETCH(double, grams);
    Recipe recipe = mix(QStringLiteral("popup"));
    // Taken by reference, as the loop rewrites the recipe's own lines.
    for (RecipeLine &line : recipe.items) {
        line.type = recipeLineTypeFromWord(kind);
        line.gramsPerKg = grams;
    }
    recipe.items << TestSupport::recipeLine(QStringLiteral("Strawberry"), 20.0, QStringLiteral("flavour"));
    const SharedAnalysisDataSnapshot::ScopedPin pin(snapshot());
    const HookbaitBaseAnalysis base = structuralBasePass(recipe, {}, InsightConfig{}, false);
    QVERIFY(!base.engaged);
    QCOMPARE(base.bindingScore, 0.0);
    // Unlike the scores, the hydration demand of an unused pass is not zero but rests at 0.55.
    // Code reading it should look at engaged first.
    QCOMPARE(base.hydrationDemand, 0.55);
    const RecipeCompositionInsight seeded = seedHookbaitInsight(base);
    QCOMPARE(seeded.bindingScore, 0.0);
    QCOMPARE(seeded.buoyancyScore, 0.0);
    QCOMPARE(seeded.densityScore, 0.0);
    QVERIFY(seeded.bindingText.isEmpty());
}

void TestStructuralBasePass::passCopiesTheStructureOnlyScores_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addRow("pop-up") << "popup";
    QTest::addRow("wafter") << "wafter";
}

void TestStructuralBasePass::passCopiesTheStructureOnlyScores()
{
    QFETCH(QString, baitType);
    const Recipe recipe = mix(baitType);
    const InsightConfig config = TestSupport::configFor(snapshot());
    // Pins the very snapshot the config carries. The physics estimate below reads its table from
    // the pin, so a different snapshot here could make the two sides disagree.
    const SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);
    const HookbaitBaseAnalysis base = structuralBasePass(recipe, {}, config, false);
    QVERIFY(base.engaged);
    // The same structure-only road for either hook bait.
    const RecipeCompositionInsight core =
        analyzeCompositionCore(recipe, {}, config, false, false, true);
    QCOMPARE(base.bindingScore, core.bindingScore);
    QCOMPARE(base.leakageScore, core.leakageScore);
    QCOMPARE(base.structureScore, core.structureScore);
    // Guards the equality above, which would also hold if both sides had stayed at zero.
    QVERIFY(base.structureScore > 0.0);
    QCOMPARE(base.doughStructure.cohesion01, core.doughStructure.cohesion01);
    const BaitPhysicsEstimate physics = BaitPhysics::estimate(recipe, SharedAnalysisDataSnapshot::pinnedPhysicsTable());
    QCOMPARE(base.physics.balanceScore, physics.balanceScore);

    const RecipeCompositionInsight seeded = seedHookbaitInsight(base);
    QCOMPARE(seeded.bindingScore, base.bindingScore);
    QCOMPARE(seeded.structureScore, base.structureScore);
    QCOMPARE(seeded.bindingText, base.bindingText);
    // The seed takes its buoyancy from the lift score of the physics estimate, not from the
    // balance score compared above.
    QCOMPARE(seeded.buoyancyScore, physics.liftScore);
    QCOMPARE(seeded.densityScore, physics.densityScore);
    // Quality is still open at this stage: the seed carries structure and physics, and its quality
    // score remains 0.
    QCOMPARE(seeded.recipeQualityScore, 0.0);
}

QTEST_GUILESS_MAIN(TestStructuralBasePass)
#include "TestStructuralBasePass.moc"
