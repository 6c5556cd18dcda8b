/*
 * Checks how a composition insight and a physics estimate are turned into the inputs of the
 * hookbait models, and for which bait types a full analysis carries the models' results. The first
 * tests call the conversion functions directly with hand-set insights, so each expected number can
 * be worked out from its row. The later ones run the whole analysis on a small recipe with a fixed
 * ingredient table, with QVN_HOOKBAIT_RELEASE_AUDIT set or unset for the length of a scope. The
 * last goes through the shared insight cache, which it clears first.
 */
#include "analysis/physics/BaitPhysics.h"
#include "analysis/insights/HookbaitReleaseAudit.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include "support/Builders.h"
#include "support/ScopedSwitch.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace RecipeInsightsService;

namespace {

// Sets just the two properties the physics fixture varies; the other fields keep their defaults.
IngredientIntelligence record(double density, double buoyancy)
{
    IngredientIntelligence r;
    r.density = density;
    r.buoyancyFactor = buoyancy;
    return r;
}

// An airy and a dense ingredient, so the table gives a lift that differs from 62.
SharedAnalysisDataSnapshot::Ptr physicsSnapshot()
{
    IngredientIntelligenceMap map;
    // Semolina, the third ingredient of baitRecipe, has no record here, so the table covers 150 +
    // 250 of the recipe's 1000 parts.
    map.insert(QStringLiteral("cork_dust"), record(0.3, 0.5));
    map.insert(QStringLiteral("egg_albumin"), record(0.9, -0.3));
    return SharedAnalysisDataSnapshot::create(map);
}

Recipe baitRecipe(const QString &baitType)
{
    Recipe recipe = TestSupport::makeRecipe({{"cork_dust", "Cork dust", "dry", 150.0},
                                             {"egg_albumin", "Egg albumin", "dry", 250.0},
                                             {"semolina", "Semolina", "dry", 600.0}},
                                            6.0);
    recipe.name = QStringLiteral("Hook bait");
    // The type goes through the same text conversion the tests use for their own kind, so a row's
    // text decides both.
    recipe.baitType = baitTypeFromText(baitType);
    return recipe;
}

bool near(double a, double b)
{
    // The tolerance is absolute. It absorbs the rounding of steps such as 62 / 100 yet still tells
    // 0.57 from 0.62.
    return std::abs(a - b) < 1e-9;
}

} // namespace

class TestHookbaitReleaseAudit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first, then the slot of the same name once per
    // row, so the two names must stay paired.
    void popupBuoyancyFeedsPhysics_data();
    void popupBuoyancyFeedsPhysics();
    void targetInputPopupValues_data();
    void targetInputPopupValues();
    void targetInputPhysicsBalance_data();
    void targetInputPhysicsBalance();
    void targetInputOtherValues();
    void resultsByBaitType_data();
    void resultsByBaitType();
    void cachedBoilieFollowsSwitch();
};

void TestHookbaitReleaseAudit::popupBuoyancyFeedsPhysics_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("buoyancyScore");
    QTest::addColumn<bool>("replaced");

    QTest::addRow("pop-up with buoyancy 62") << "popup" << 62.0 << true;
    // Zero is a real score and must replace the table's lift; only a negative one, as in the next
    // row, means there is none.
    QTest::addRow("pop-up with buoyancy 0") << "popup" << 0.0 << true;
    QTest::addRow("pop-up without buoyancy") << "popup" << -1.0 << false;
    QTest::addRow("wafter keeps the table lift") << "wafter" << 62.0 << false;
}

void TestHookbaitReleaseAudit::popupBuoyancyFeedsPhysics()
{
    QFETCH(QString, baitType);
    QFETCH(double, buoyancyScore);
    QFETCH(bool, replaced);
    // The pin must outlive both estimates below: pinnedPhysicsTable() reads the pinned snapshot,
    // and the two lifts are comparable only if they come from the same table.
    const SharedAnalysisDataSnapshot::ScopedPin pin(physicsSnapshot());
    const Recipe recipe = baitRecipe(baitType);
    const BaitPhysicsEstimate table = BaitPhysics::estimate(recipe, SharedAnalysisDataSnapshot::pinnedPhysicsTable());
    // If the two values were equal, a replaced lift and a kept one would look the same and the row
    // would prove nothing.
    QVERIFY2(!near(table.liftScore, buoyancyScore), "the fixture's table lift must differ from the insight's");

    RecipeCompositionInsight insight;
    insight.buoyancyScore = buoyancyScore;
    const BaitType kind = baitTypeFromText(baitType);
    const BaitPhysicsEstimate physics = hookbaitPhysicsEstimate(recipe, insight, kind);
    const double expected = replaced ? buoyancyScore : table.liftScore;
    QVERIFY2(near(physics.liftScore, expected),
             qPrintable(QStringLiteral("lift %1, expected %2").arg(physics.liftScore).arg(expected)));
    // Only the lift may be swapped; density and balance must still be the table's, also in the
    // rows that replace the lift.
    QVERIFY(near(physics.densityScore, table.densityScore));
    QVERIFY(near(physics.balanceScore, table.balanceScore));
}

void TestHookbaitReleaseAudit::targetInputPopupValues_data()
{
    QTest::addColumn<int>("baitKind");
    QTest::addColumn<double>("classScore");
    QTest::addColumn<double>("lift");
    QTest::addColumn<double>("stability");

    QTest::addRow("pop-up, class score 57") << 2 << 57.0 << 0.62 << 0.57;
    // A class score of -1 passes through as the marker for no value. Scaled like the others it
    // would become -0.01, which is why this row sits next to the plain zero.
    QTest::addRow("pop-up, class score -1") << 2 << -1.0 << 0.62 << -1.0;
    QTest::addRow("pop-up, class score 0") << 2 << 0.0 << 0.62 << 0.0;
    // The insight holds both scores here too, so -1 in both outputs shows that the bait kind, not
    // a lack of data, keeps them out.
    QTest::addRow("wafter has no pop-up values") << 1 << 57.0 << -1.0 << -1.0;
}

void TestHookbaitReleaseAudit::targetInputPopupValues()
{
    QFETCH(int, baitKind);
    QFETCH(double, classScore);
    QFETCH(double, lift);
    QFETCH(double, stability);
    RecipeCompositionInsight insight;
    // Fixed for each row: 62 / 100 gives the 0.62 expected as lift for pop-ups, whatever the class
    // score is.
    insight.buoyancyScore = 62.0;
    insight.popupBuoyancyClassScore = classScore;
    const HookbaitTargetProfileInput input =
        hookbaitTargetProfileInput(insight, baitTypeFromInt(baitKind), BaitPhysicsEstimate(), false);
    QCOMPARE(input.baitKind, baitKind);
    QVERIFY2(near(input.popupLift01, lift), qPrintable(QStringLiteral("lift %1 vs %2").arg(input.popupLift01).arg(lift)));
    QVERIFY2(near(input.popupStability01, stability),
             qPrintable(QStringLiteral("stability %1 vs %2").arg(input.popupStability01).arg(stability)));
}

void TestHookbaitReleaseAudit::targetInputPhysicsBalance_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("expected");

    // The score is divided by 100 and then held within 0 to 1: 120 gives 1.2 and is cut to 1, -5
    // is raised to 0, and 73 stays 0.73.
    QTest::addRow("agreement 120") << 120.0 << 1.0;
    QTest::addRow("agreement -5") << -5.0 << 0.0;
    QTest::addRow("agreement 73") << 73.0 << 0.73;
}

void TestHookbaitReleaseAudit::targetInputPhysicsBalance()
{
    QFETCH(double, balance);
    QFETCH(double, expected);
    BaitPhysicsEstimate physics;
    physics.balanceScore = balance;
    const HookbaitTargetProfileInput input
        = hookbaitTargetProfileInput(RecipeCompositionInsight(), BaitType::Wafter, physics, false);
    QVERIFY2(near(input.physicsBalance01, expected),
             qPrintable(QStringLiteral("%1 vs %2").arg(input.physicsBalance01).arg(expected)));
}

void TestHookbaitReleaseAudit::targetInputOtherValues()
{
    RecipeCompositionInsight insight;
    // The two scores use different scales: leakage is already a fraction and passes unchanged,
    // while attraction runs in percent, so 65 becomes 0.65.
    insight.leakageScore = 0.4;
    insight.attractionScore = 65.0;
    HookbaitReleaseEvidence evidence;
    evidence.fingerprint = QStringLiteral("release-fp");
    insight.hookbaitReleaseEvidence = evidence;

    HookbaitTargetProfileInput input =
        hookbaitTargetProfileInput(insight, BaitType::Boilie, BaitPhysicsEstimate(), true);
    QVERIFY(near(input.leakage01, 0.4));
    QVERIFY(near(input.attraction01, 0.65));
    QVERIFY(input.boilieAuditEnabled);
    QVERIFY(input.releaseEvidence.has_value());
    QCOMPARE(input.releaseEvidence->fingerprint, QStringLiteral("release-fp"));
    // The signal is optional, so a missing detection stays distinct from a detected signal of
    // zero.
    QVERIFY2(!input.freeAminoSignal.has_value(), "no free-amino signal unless one was detected");

    insight.freeAminoSignal.detected = true;
    insight.freeAminoSignal.signal = 0.35;
    // Built again from the changed insight, this time with the last argument false, so the audit
    // flag is seen to follow the argument and not the bait type.
    input = hookbaitTargetProfileInput(insight, BaitType::Boilie, BaitPhysicsEstimate(), false);
    QVERIFY(input.freeAminoSignal.has_value());
    QVERIFY(near(*input.freeAminoSignal, 0.35));
    QVERIFY(!input.boilieAuditEnabled);
}

void TestHookbaitReleaseAudit::resultsByBaitType_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QByteArray>("auditSwitch");
    // Tells an unset variable from a set one; where it is false, the auditSwitch column is not
    // read.
    QTest::addColumn<bool>("switchSet");
    QTest::addColumn<bool>("models");
    QTest::addColumn<bool>("timeModel");

    QTest::addRow("wafter") << "wafter" << QByteArray() << false << true << true;
    QTest::addRow("pop-up") << "popup" << QByteArray() << false << true << true;
    // Wafters and pop-ups get their models without the switch, and setting it must not take the
    // time model away from a wafter.
    QTest::addRow("wafter under the audit switch") << "wafter" << QByteArray("1") << true << true << true;
    QTest::addRow("boilie, switch 1") << "boilie" << QByteArray("1") << true << true << false;
    QTest::addRow("boilie, switch 0") << "boilie" << QByteArray("0") << true << false << false;
    // Text that is not a number counts as off, just like 0 and an unset variable.
    QTest::addRow("boilie, switch not a number") << "boilie" << QByteArray("yes") << true << false << false;
    QTest::addRow("boilie, switch unset") << "boilie" << QByteArray() << false << false << false;
}

void TestHookbaitReleaseAudit::resultsByBaitType()
{
    QFETCH(QString, baitType);
    QFETCH(QByteArray, auditSwitch);
    QFETCH(bool, switchSet);
    QFETCH(bool, models);
    QFETCH(bool, timeModel);
    // Held by pointer because the row picks the constructor at run time, while the object has to
    // live until the analysis below is done. The form without a value also matters: it keeps a
    // variable set in the caller's environment from deciding the unset rows.
    std::unique_ptr<ScopedSwitch> audit = switchSet
        ? std::make_unique<ScopedSwitch>("QVN_HOOKBAIT_RELEASE_AUDIT", auditSwitch)
        : std::make_unique<ScopedSwitch>("QVN_HOOKBAIT_RELEASE_AUDIT");

    const RecipeCompositionInsight insight
        = analyzeComposition(baitRecipe(baitType), {}, TestSupport::configFor(physicsSnapshot()), false);
    // Evidence, both targets and the dual performance come and go together. The time model has a
    // column of its own because an audited boilie gets the other four without it.
    QCOMPARE(insight.hookbaitReleaseEvidence.has_value(), models);
    QCOMPARE(insight.hookbaitTargetBalanced.has_value(), models);
    QCOMPARE(insight.hookbaitTargetHnv.has_value(), models);
    QCOMPARE(insight.hookbaitDualPerformance.has_value(), models);
    QCOMPARE(insight.hookbaitTimeModel.has_value(), timeModel);
}

void TestHookbaitReleaseAudit::cachedBoilieFollowsSwitch()
{
    // The switch is not part of the cache key: the audit runs again on a hit,
    // so turning it on shows on the cached road as well.
    const InsightConfig config = TestSupport::configFor(physicsSnapshot());
    const Recipe boilie = baitRecipe(QStringLiteral("boilie"));
    // The cache is shared by the whole process, so an entry left by earlier work could answer the
    // first call.
    insightCache().clear();
    {
        // This call fills the cache with a boilie analysed while the audit is off. The block ends
        // the scope of this switch before the next one is made, so the two never overlap.
        const ScopedSwitch off("QVN_HOOKBAIT_RELEASE_AUDIT");
        QVERIFY(!analyzeComposition(boilie, {}, config, true).hookbaitReleaseEvidence.has_value());
    }
    const ScopedSwitch on("QVN_HOOKBAIT_RELEASE_AUDIT", "1");
    // Same recipe and same config as before, so this request matches the stored entry; the
    // evidence can only come from the audit that runs on the hit.
    const RecipeCompositionInsight hit = analyzeComposition(boilie, {}, config, true);
    QVERIFY(hit.hookbaitReleaseEvidence.has_value());
    QVERIFY(hit.hookbaitDualPerformance.has_value());
    QVERIFY(!hit.hookbaitTimeModel.has_value());
}

QTEST_GUILESS_MAIN(TestHookbaitReleaseAudit)
#include "TestHookbaitReleaseAudit.moc"
