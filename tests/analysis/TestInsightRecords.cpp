/*
 * Pins the values that a freshly built RecipeCompositionInsight and InsightConfig hold before an
 * analysis touches them, and checks that a copied insight can grow without changing its source.
 * The slots share no state, so they can run in any order.
 */
#include "core/BaitType.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <QtTest>

class TestInsightRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaultInsight()
    {
        const RecipeCompositionInsight insight;
        QCOMPARE(insight.recipeQualityScore, 0.0);
        QCOMPARE(insight.performanceScore, 0.0);
        // -1.0 cannot be a real percentage, so an unset moisture stays distinct from a computed 0.
        // The buoyancy score and the binder share below start from the same value.
        QCOMPARE(insight.finishedMoisturePct, -1.0);
        QCOMPARE(insight.hydrationDemand, 0.55);
        QCOMPARE(insight.popupBuoyancyClassScore, -1.0);
        QCOMPARE(insight.denseBinderShare, -1.0);
        QVERIFY(!insight.breakdownValid());
        QCOMPARE(insight.performanceBreakdown.schemaVersion, 2);
        QCOMPARE(insight.performanceBreakdown.overallConfidence01, 1.0);
        QVERIFY(!insight.hookbaitReleaseEvidence);
        QVERIFY(!insight.hookbaitTargetBalanced);
        QVERIFY(!insight.hookbaitTargetHnv);
        QVERIFY(!insight.hookbaitDualPerformance);
        QVERIFY(!insight.hookbaitTimeModel);
        QVERIFY(!insight.doughStructure.evaluated);
        QCOMPARE(insight.styleArchetypeSuitability.legacyStyleFactor, 1.0);
        QVERIFY(!insight.aminoLimiting.valid);
        QVERIFY(!insight.freeAminoSignal.detected);
        QVERIFY(!insight.improvementAdvice.valid);
        QCOMPARE(insight.explainabilityReport.primaryStrategy, RecipeExplainabilityStrategy::MixedOrUnclear);
        QCOMPARE(insight.functionalSystems.schemaVersion, 1);
    }

    void copyIsIndependent()
    {
        RecipeCompositionInsight original;
        original.warnings << QStringLiteral("first");
        // Qt lists share their data on copy and detach at the first write, so the appends below
        // must reach only the copy.
        RecipeCompositionInsight copy = original;
        copy.warnings << QStringLiteral("second");
        copy.roleGroupPercentages << InsightShare(QStringLiteral("binder"), 40.0);
        // Both cases matter: warnings already held an entry when it was copied,
        // roleGroupPercentages was empty.
        QCOMPARE(original.warnings, QStringList{QStringLiteral("first")});
        QVERIFY(original.roleGroupPercentages.isEmpty());
    }

    void defaultConfig()
    {
        const InsightConfig config;
        QVERIFY(config.preservationPerformanceCopy);
        QVERIFY(!config.skipPostScore);
        QVERIFY(!config.omitAdvice);
        QCOMPARE(config.eggLiquidMl, 55.0);
        QCOMPARE(config.solubleCorrectionMode, 2);
        QVERIFY(config.disableQualityFloor);
        QVERIFY(!config.catalog);
        QVERIFY(!config.snapshot);
        // With no tag set, the effective tag is this fixed text and not an empty string.
        QCOMPARE(config.effectiveCallerTag(), QStringLiteral("Other.Untagged"));
    }

};

QTEST_GUILESS_MAIN(TestInsightRecords)
#include "TestInsightRecords.moc"
