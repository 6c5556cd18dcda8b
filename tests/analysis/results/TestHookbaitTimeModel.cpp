/*
 * Exercises buildHookbaitTimeModel, which turns a wafter or popup case plus release and biological
 * evidence into four soaking checkpoints, a confidence, a list of limitations and two
 * fingerprints. A test that needs a model sets up a TimeFixture, changes the fields or switches it
 * cares about and calls build(), which points a fresh input at those members. Slots ending in
 * _data supply the table rows that the slot of the same name reads back with QFETCH. Fixtures live
 * no longer than their test, but fingerprints() changes the process-wide default locale and has to
 * put the C locale back.
 */
#include "analysis/hookbait/HookbaitTimeModelBuilder.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QLocale>
#include <QtTest>

using namespace TestSupport;

namespace {

// Lists are compared element by element, so the order here is part of what the tests demand.
// Limitations specific to one run are expected after these ten, which is why tests write
// kNonClaims + QStringList{...}.
const QStringList kNonClaims{"time_prediction_uncalibrated",      "no_empirical_duration_calibration",
                             "hair_retention_not_modeled",        "mass_retention_not_modeled",
                             "exact_shape_retention_not_modeled", "water_temperature_not_modeled",
                             "water_chemistry_not_modeled",       "exact_diffusion_not_modeled",
                             "flow_not_modeled",                  "fish_response_not_predicted"};

/** The inputs of one run, with every pointer aimed at members of this object. */
struct TimeFixture
{
    // Starts as a balanced wafter, so a test that needs a boilie or a popup must change the kind
    // or replace the whole case.
    HookbaitCase hookbait = neutralWafterCase();
    HookbaitReleaseEvidence release;
    HookbaitBiologicalSnapshot snapshot;
    HookbaitDualPerformance dual;
    double recipeConfidence = 0.8;
    // These switches decide in build() whether a pointer is passed or left null. They model
    // evidence that is absent, which differs from evidence that is present but unusable, such as
    // release.evaluated == false.
    bool withPhysics = true;
    bool withRelease = true;
    bool withSnapshot = true;
    bool withDual = false;

    // The arguments are soluble release, release quality, structural retention, breakdown risk and
    // evidence confidence, in that order. Tests pass them by position: TimeFixture(0.3, 0.2, 0.9,
    // 0.7) means retention 0.9 with breakdown risk 0.7 and leaves the evidence confidence at 0.9.
    TimeFixture(double sr = 0.3, double rq = 0.2, double rt = 0.6, double br = 0.2, double ec = 0.9)
    {
        release.evaluated = true;
        release.confidenceSufficient = true;
        release.solubleReleasePotential01 = sr;
        release.releaseQuality01 = rq;
        release.structuralRetentionEvidence01 = rt;
        release.structuralBreakdownRisk01 = br;
        release.confidence01 = ec;
        // ConfidenceLimited still counts as usable biology: with this snapshot the limitations
        // stay exactly kNonClaims, without biological_evidence_limited.
        snapshot.availability = HookbaitAvailability::ConfidenceLimited;
        snapshot.solubleBiologicalSignal01 = 0.4;
        snapshot.naturalAttraction01 = 0.3;
        snapshot.releaseAvailability01 = 0.3;
        snapshot.freeAminoSignal01 = 0.5;
        snapshot.hydrolysateSignal01 = 0.3;
        snapshot.yeastNucleotideSignal01 = 0.1;
        snapshot.solubleFoodSignal01 = 0.2;
    }

    // The pointers are taken on each call and not stored, so a copied fixture feeds its own
    // members to the model and not those of the object it was copied from. It also lets a test
    // change a field and build again from the same fixture.
    HookbaitTimeModel build() const
    {
        HookbaitTimeModelInput input;
        input.baitKind = baitTypeFromInt(hookbait.baitKind);
        input.insight = &hookbait.insight;
        input.physics = withPhysics ? &hookbait.physics : nullptr;
        input.releaseEvidence = withRelease ? &release : nullptr;
        input.dualPerformance = withDual ? &dual : nullptr;
        input.biologicalSnapshot = withSnapshot ? &snapshot : nullptr;
        input.recipeConfidence = &recipeConfidence;
        return buildHookbaitTimeModel(input);
    }
};

} // namespace

class TestHookbaitTimeModel : public QObject
{
    Q_OBJECT

private slots:
    void names()
    {
        QCOMPARE(hookbaitBaitKindName(BaitType::Popup), QStringLiteral("popup"));
        // Numbers outside the known range must still give a usable name: bait kind 9 reads as
        // boilie, basis 0 as the wafter one, checkpoint 4 as initial and structural use 4 as
        // unavailable.
        QCOMPARE(hookbaitBaitKindName(baitTypeFromInt(9)), QStringLiteral("boilie"));
        QCOMPARE(hookbaitBuoyancyBasisName(1), QStringLiteral("popup_lift_suitability"));
        QCOMPARE(hookbaitBuoyancyBasisName(0), QStringLiteral("wafter_balance_suitability"));
        QCOMPARE(hookbaitTimeCheckpointName(3), QStringLiteral("hour24"));
        QCOMPARE(hookbaitTimeCheckpointName(4), QStringLiteral("initial"));
        QCOMPARE(hookbaitStructuralUseName(1), QStringLiteral("suitable_with_softening"));
        QCOMPARE(hookbaitStructuralUseName(4), QStringLiteral("unavailable"));
    }

    // A boilie is outside the model. The result still carries the non-claims and the methodology,
    // but it has no checkpoints, and both fingerprints stay empty so that nothing can be matched
    // against a run that did not happen.
    void boilieWithoutAudit()
    {
        TimeFixture f;
        f.hookbait.baitKind = 0;
        const HookbaitTimeModel model = f.build();
        QVERIFY(!model.applicable);
        QCOMPARE(int(model.availability), 3);
        QCOMPARE(model.limitations, kNonClaims);
        QVERIFY(model.checkpoints.isEmpty());
        QVERIFY(model.trajectoryFingerprint.isEmpty());
        QVERIFY(model.semanticFingerprint.isEmpty());
        QCOMPARE(model.methodology, QStringLiteral("hookbait_time_model_4.10f.1"));
    }

    // The expected confidence is the lower of the two inputs, held down to 0.55 in the first row:
    // min(0.9, 0.8) = 0.8 becomes 0.55. An evidence confidence of 0 counts as not given, so 0 /
    // 0.5 yields 0.5 and not 0. The rows at 0.4 and 0.42 lie on either side of the border between
    // insufficient and limited.
    void confidence_data()
    {
        QTest::addColumn<double>("evidence");
        QTest::addColumn<double>("recipe");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("availability");
        QTest::addRow("0.9 / 0.8") << 0.9 << 0.8 << 0.55 << "confidence_limited";
        QTest::addRow("0 / 0.5 takes the recipe") << 0.0 << 0.5 << 0.5 << "confidence_limited";
        QTest::addRow("0.9 / 0.4") << 0.9 << 0.4 << 0.4 << "insufficient_evidence";
        QTest::addRow("0.3 / 0.9 takes the lower") << 0.3 << 0.9 << 0.3 << "insufficient_evidence";
        QTest::addRow("0.42 / 0.42") << 0.42 << 0.42 << 0.42 << "confidence_limited";
    }

    void confidence()
    {
        QFETCH(double, evidence);
        QFETCH(double, recipe);
        QFETCH(double, confidence);
        QFETCH(QString, availability);
        TimeFixture f(0.3, 0.2, 0.6, 0.2, evidence);
        f.recipeConfidence = recipe;
        const HookbaitTimeModel model = f.build();
        QVERIFY(model.applicable);
        QVN_COMPARE_NEAR(model.confidence, confidence, 1e-12);
        QCOMPARE(hookbaitAvailabilityName(int(model.availability)), availability);
        QCOMPARE(model.limitations, kNonClaims);
        // Insufficient confidence still leaves the model applicable and keeps the computed number,
        // but no trajectory is produced. Otherwise there are four checkpoints, and they share the
        // model's confidence, which does not fall with soaking time.
        if (availability == QLatin1String("insufficient_evidence")) {
            QVERIFY(model.checkpoints.isEmpty());
            QVERIFY(model.trajectoryFingerprint.isEmpty());
        } else {
            QCOMPARE(model.checkpoints.size(), 4);
            for (const HookbaitTimeCheckpoint &cp : model.checkpoints)
                QCOMPARE(cp.confidence, model.confidence);
        }
    }

    void missingEvidence_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addRow("no physics") << "physics";
        QTest::addRow("no release evidence") << "release";
        QTest::addRow("release not evaluated") << "evaluated";
    }

    // Physics and evaluated release evidence are both required. Each row takes away one of them
    // and keeps the rest of the fixture, so the recipe confidence of 0.8 is still there and must
    // not leak into the result: confidence is 0.
    void missingEvidence()
    {
        QFETCH(QString, missing);
        TimeFixture f;
        f.withPhysics = missing != QLatin1String("physics");
        f.withRelease = missing != QLatin1String("release");
        f.release.evaluated = missing != QLatin1String("evaluated");
        const HookbaitTimeModel model = f.build();
        QCOMPARE(int(model.availability), int(HookbaitAvailability::InsufficientEvidence));
        QCOMPARE(model.confidence, 0.0);
        // The extra limitation has to come last, after the general ones, because the whole list is
        // compared in order.
        QCOMPARE(model.limitations, kNonClaims + QStringList{"insufficient_physical_or_release_evidence"});
        QVERIFY(model.checkpoints.isEmpty());
    }

    void initialCheckpoint_data()
    {
        QTest::addColumn<double>("retention");
        QTest::addColumn<double>("risk");
        QTest::addRow("robust") << 0.8 << 0.1;
        QTest::addRow("middling") << 0.5 << 0.4;
        QTest::addRow("fragile") << 0.1 << 0.6;
    }

    // At the first checkpoint nothing has soaked yet, so softening, core integrity and the three
    // classes must be the same for a robust and a fragile bait. Only the structural retention
    // follows the row.
    void initialCheckpoint()
    {
        QFETCH(double, retention);
        QFETCH(double, risk);
        const HookbaitTimeModel model = TimeFixture(0.3, 0.2, retention, risk).build();
        const HookbaitTimeCheckpoint &cp = model.checkpoints.first();
        QCOMPARE(cp.checkpoint, 0);
        // QCOMPARE on doubles uses a relative tolerance, which leaves no room around zero, so this
        // demands exactly 0.
        QCOMPARE(cp.surfaceSoftening01, 0.0);
        QCOMPARE(cp.coreIntegrity01, 1.0);
        QCOMPARE(cp.surfaceClass, qint32(HookbaitSurfaceClass::Firm));
        QCOMPARE(cp.coreClass, qint32(HookbaitCoreClass::Stable));
        QCOMPARE(cp.releaseClass, qint32(HookbaitReleaseClass::InitialSignal));
        // Worked for the rows: robust 0.56 + 0.27 = 0.83, middling 0.35 + 0.18 = 0.53, fragile
        // 0.07 + 0.12 = 0.19.
        QVN_COMPARE_NEAR(cp.structuralRetention01, 0.7 * retention + 0.3 * (1.0 - risk), 1e-12);
        QVERIFY(cp.relativeBuoyancyAvailable);
        // Relative buoyancy is measured against this very checkpoint, so it starts at 1 whenever
        // the baseline is not zero; wafterWithoutBalance() covers the zero baseline.
        QCOMPARE(cp.relativeBuoyancyRetention01, 1.0);
        QCOMPARE(cp.legacyAlias, cp.effectiveBuoyancySuitability01);
        QCOMPARE(model.initialBuoyancySuitability01, cp.effectiveBuoyancySuitability01);
        QCOMPARE(cp.fingerprint.size(), 16);
    }

    void trajectoryIsMonotone_data()
    {
        QTest::addColumn<int>("baitKind");
        QTest::addColumn<double>("solubleRelease");
        QTest::addColumn<double>("retention");
        QTest::addColumn<double>("risk");
        QTest::addColumn<double>("leakage");
        QTest::addRow("wafter, firm") << 1 << 0.2 << 0.8 << 0.1 << 0.2;
        QTest::addRow("wafter, leaky") << 1 << 0.8 << 0.3 << 0.6 << 0.9;
        QTest::addRow("popup, middling") << 2 << 0.4 << 0.5 << 0.3 << 0.5;
        // All inputs at their upper end contradict each other (full retention with full breakdown
        // risk), which checks that the order between checkpoints holds there too.
        QTest::addRow("popup, everything high") << 2 << 1.0 << 1.0 << 1.0 << 1.0;
    }

    void trajectoryIsMonotone()
    {
        QFETCH(int, baitKind);
        QFETCH(double, solubleRelease);
        QFETCH(double, retention);
        QFETCH(double, risk);
        QFETCH(double, leakage);
        TimeFixture f(solubleRelease, 0.3, retention, risk);
        f.hookbait = baitKind == 2 ? popupCase() : neutralWafterCase();
        // Must follow the assignment of the whole case above, which would otherwise overwrite the
        // leakage score.
        f.hookbait.insight.leakageScore = leakage;
        const HookbaitTimeModel model = f.build();
        // Also guards the loop: a failed QCOMPARE leaves the test, so at(i) is never called on a
        // shorter list.
        QCOMPARE(model.checkpoints.size(), 4);
        // Neighbours are compared with >= and <=, so a value that has reached its limit may stay
        // flat. The checks after the loop make sure that the trajectory is not flat from start to
        // end.
        for (int i = 1; i < 4; ++i) {
            const HookbaitTimeCheckpoint &a = model.checkpoints.at(i - 1);
            const HookbaitTimeCheckpoint &b = model.checkpoints.at(i);
            QCOMPARE(b.checkpoint, i);
            QVERIFY2(b.surfaceSoftening01 >= a.surfaceSoftening01, qPrintable(QString::number(i)));
            QVERIFY2(b.coreIntegrity01 <= a.coreIntegrity01, qPrintable(QString::number(i)));
            QVERIFY2(b.structuralRetention01 <= a.structuralRetention01, qPrintable(QString::number(i)));
            QVERIFY2(b.remainingRelease01 <= a.remainingRelease01, qPrintable(QString::number(i)));
            QVERIFY2(b.effectiveBuoyancySuitability01 <= a.effectiveBuoyancySuitability01,
                     qPrintable(QString::number(i)));
            QVERIFY2(b.relativeBuoyancyRetention01 <= 1.0, qPrintable(QString::number(i)));
        }
        // A day of soaking changes the bait.
        QVERIFY(model.checkpoints.last().surfaceSoftening01 > 0.0);
        QVERIFY(model.checkpoints.last().coreIntegrity01 < 1.0);
    }

    // With neither snapshot nor dual performance, the remaining release rests on the soluble
    // release potential alone: 0.25 × 0.4 = 0.1 at the start and exactly 0 at later checkpoints.
    // Intensity may not exceed 0.12, even though the release quality is raised to 0.5.
    void withoutBiology()
    {
        TimeFixture f(0.4, 0.5, 0.6, 0.2);
        f.withSnapshot = false;
        const HookbaitTimeModel model = f.build();
        QCOMPARE(model.limitations, kNonClaims + QStringList{"biological_evidence_limited"});
        QVN_COMPARE_NEAR(model.checkpoints.first().remainingRelease01, 0.25 * 0.4, 1e-12);
        for (const HookbaitTimeCheckpoint &cp : model.checkpoints) {
            QVERIFY2(cp.releaseIntensity01 <= 0.12, qPrintable(QString::number(cp.releaseIntensity01)));
            if (cp.checkpoint > 0) {
                QCOMPARE(cp.remainingRelease01, 0.0);
                QCOMPARE(cp.releaseClass, qint32(HookbaitReleaseClass::LowRemaining));
            }
            QVERIFY(cp.risks.contains("weak_biological_content"));
            QVERIFY(cp.risks.contains("biological_evidence_limited"));
        }
    }

    void strongBiologyKeepsReleasing()
    {
        TimeFixture f(0.8, 0.7, 0.7, 0.2);
        f.snapshot.solubleBiologicalSignal01 = 1.0;
        f.snapshot.releaseAvailability01 = 1.0;
        f.snapshot.freeAminoSignal01 = 1.0;
        f.snapshot.hydrolysateSignal01 = 1.0;
        f.snapshot.yeastNucleotideSignal01 = 1.0;
        f.snapshot.solubleFoodSignal01 = 1.0;
        const HookbaitTimeModel model = f.build();
        const HookbaitTimeCheckpoint &hour6 = model.checkpoints.at(1);
        // Either class is accepted, so the test does not fix the border between them; the
        // intensity is printed on failure to show which side it fell on.
        QVERIFY2(hour6.releaseClass == qint32(HookbaitReleaseClass::Strong)
                     || hour6.releaseClass == qint32(HookbaitReleaseClass::Sustained),
                 qPrintable(QString::number(hour6.releaseIntensity01)));
        QVERIFY(hour6.strengths.contains("meaningful_release_intensity"));
        // Only the remaining release has to fall steadily. Intensity may rise first, and here it
        // must be higher at the second checkpoint than at the start.
        QVERIFY(hour6.releaseIntensity01 > model.checkpoints.first().releaseIntensity01);
        QVN_COMPARE_NEAR(model.checkpoints.first().remainingRelease01, 1.0, 1e-12);
        for (const HookbaitTimeCheckpoint &cp : model.checkpoints)
            QVERIFY(!cp.risks.contains("weak_biological_content"));
    }

    // The dual performance stands in when there is no snapshot, and then no biological limitation
    // is reported. Its scores run to 100, so the 40 in front becomes 0.4, and the expected start
    // is 0.26 + 0.06 + 0.06 = 0.38.
    void biologyFromTheDualPerformance()
    {
        TimeFixture f;
        f.withSnapshot = false;
        f.withDual = true;
        f.dual.biological.availability = HookbaitAvailability::Available;
        f.dual.biological.groupScores100 = {40.0, 30.0, 90.0, 30.0};
        const HookbaitTimeModel model = f.build();
        QCOMPARE(model.limitations, kNonClaims);
        // Only the soluble signal reaches the model: B = 0.4, remaining 0.65 B + 0.2 RA + 0.15 SB.
        QVN_COMPARE_NEAR(model.checkpoints.first().remainingRelease01, 0.65 * 0.4 + 0.2 * 0.3 + 0.15 * 0.4, 1e-12);
        QVERIFY(!model.checkpoints.first().risks.contains("biological_evidence_limited"));

        // An unusable dual performance is no biology.
        f.dual.biological.availability = HookbaitAvailability::InsufficientEvidence;
        QVERIFY(f.build().limitations.contains("biological_evidence_limited"));
    }

    // A balance score of 0 does not zero the buoyancy of a wafter: 0.3 of the structural retention
    // remains, here 0.3 × 0.66 = 0.198, and relative buoyancy can still be computed.
    void wafterWithoutBalance()
    {
        TimeFixture f(0.3, 0.2, 0.6, 0.2);
        f.hookbait.physics.balanceScore = 0.0;
        const HookbaitTimeModel model = f.build();
        const HookbaitTimeCheckpoint &initial = model.checkpoints.first();
        QVN_COMPARE_NEAR(initial.effectiveBuoyancySuitability01, 0.3 * initial.structuralRetention01, 1e-12);
        QVERIFY(initial.relativeBuoyancyAvailable);

        // Retention 0 and risk 1 give a structural retention of 0.7 × 0 + 0.3 × 0 = 0. This model
        // keeps the balance of the neutral wafter and so a usable baseline; the next one also
        // loses the balance, which leaves 0 and nothing to divide by.
        const HookbaitTimeModel broken = TimeFixture(0.3, 0.2, 0.0, 1.0).build();
        const QString code = QStringLiteral("relative_buoyancy_retention_unavailable_zero_baseline");
        HookbaitTimeModel zero = [&] {
            TimeFixture z(0.3, 0.2, 0.0, 1.0);
            z.hookbait.physics.balanceScore = 0.0;
            return z.build();
        }();
        QCOMPARE(zero.initialBuoyancySuitability01, 0.0);
        QVERIFY(zero.limitations.contains(code));
        // Without a baseline the ratio is reported as unavailable and held at 0, and the code
        // appears in the risks of each checkpoint as well as in the limitations of the model.
        for (const HookbaitTimeCheckpoint &cp : zero.checkpoints) {
            QVERIFY(!cp.relativeBuoyancyAvailable);
            QCOMPARE(cp.relativeBuoyancyRetention01, 0.0);
            QVERIFY(cp.risks.contains(code));
        }
        QVERIFY(!broken.limitations.contains(code));
        QVERIFY(zero.semanticFingerprint != broken.semanticFingerprint);
    }

    void popupBuoyancyIgnoresThePhysicsBalance()
    {
        TimeFixture low;
        low.hookbait = popupCase();
        low.hookbait.physics.balanceScore = 10.0;
        // Copied after the popup case is set, so the two fixtures differ in the balance score
        // alone.
        TimeFixture high = low;
        high.hookbait.physics.balanceScore = 90.0;
        const HookbaitTimeModel a = low.build();
        const HookbaitTimeModel b = high.build();
        QCOMPARE(a.buoyancySemanticBasis, 1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(a.checkpoints.at(i).effectiveBuoyancySuitability01,
                     b.checkpoints.at(i).effectiveBuoyancySuitability01);
        QCOMPARE(a.trajectoryFingerprint, b.trajectoryFingerprint);

        // Lift and stability do move it: 0.6 × stability + 0.4 × lift at the start.
        TimeFixture weak = low;
        weak.hookbait.insight.popupBuoyancyClassScore = 40.0;
        // Stability 40 of 100 gives 0.24 and the lift part 0.28, so the start is 0.52.
        QVN_COMPARE_NEAR(weak.build().initialBuoyancySuitability01, 0.6 * 0.4 + 0.4 * 0.7, 1e-12);

        // A wafter's buoyancy does follow the balance.
        TimeFixture wafterLow;
        wafterLow.hookbait.physics.balanceScore = 10.0;
        TimeFixture wafterHigh;
        wafterHigh.hookbait.physics.balanceScore = 90.0;
        QVERIFY(wafterLow.build().initialBuoyancySuitability01 < wafterHigh.build().initialBuoyancySuitability01);
    }

    // A breakdown risk of 0.7 is a failure from the first checkpoint on, even with retention 0.9,
    // while 0.65 is still suitable at the start. The initial structural retention hardly differs
    // between the two (0.72 against 0.735), so the pair pins the border on the risk.
    void highBreakdownIsAStructuralFailureEverywhere()
    {
        const HookbaitTimeModel model = TimeFixture(0.3, 0.2, 0.9, 0.7).build();
        for (const HookbaitTimeCheckpoint &cp : model.checkpoints) {
            QCOMPARE(cp.structuralUse, qint32(HookbaitStructuralUse::StructuralFailureRisk));
            QVERIFY(cp.risks.contains("structural_failure_risk"));
            QVERIFY(!cp.strengths.contains("modeled_structural_suitability"));
        }
        const HookbaitTimeModel safe = TimeFixture(0.3, 0.2, 0.9, 0.65).build();
        QCOMPARE(safe.checkpoints.first().structuralUse, qint32(HookbaitStructuralUse::StructurallySuitable));
        QCOMPARE(safe.checkpoints.first().strengths,
                 (QStringList{"stable_core_integrity", "controlled_surface_softening", "modeled_structural_suitability"}));
    }

    void fingerprints()
    {
        const TimeFixture f;
        const HookbaitTimeModel model = f.build();
        QCOMPARE(model.trajectoryFingerprint.size(), 16);
        QCOMPARE(model.semanticFingerprint.size(), 16);
        // German writes a decimal comma. Had a number been formatted through the default locale on
        // its way into a fingerprint, the same inputs would hash differently here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const HookbaitTimeModel german = f.build();
        // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // the German locale to the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(german.trajectoryFingerprint, model.trajectoryFingerprint);
        QCOMPARE(german.semanticFingerprint, model.semanticFingerprint);
        QCOMPARE(german.checkpoints.at(2).fingerprint, model.checkpoints.at(2).fingerprint);

        TimeFixture lower = f;
        // The fixture's 0.8 ends as a confidence of 0.55 and this one as 0.5, so the trajectories
        // differ although the bait is the same.
        lower.recipeConfidence = 0.5;
        const HookbaitTimeModel other = lower.build();
        QVERIFY(other.trajectoryFingerprint != model.trajectoryFingerprint);
        // The semantic fingerprint holds only the buoyancy outputs, which the confidence does not move.
        QCOMPARE(other.semanticFingerprint, model.semanticFingerprint);
    }

    void diagnosticLines()
    {
        const TimeFixture f;
        // The switch and the capture must both exist before build(), since the lines are written
        // while the model is being built.
        ScopedSwitch debug("QVN_HOOKBAIT_TIME_MODEL_DEBUG", "1");
        LogCapture log;
        const HookbaitTimeModel model = f.build();
        const QStringList lines = log.lines();
        // One summary line, then one for each of the four checkpoints in order of time, so index 1
        // is initial and index 4 is hour24.
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.first().startsWith("[QVN_HOOKBAIT_TIME_MODEL_DEBUG] baitType=wafter "
                                          "buoyancySemanticBasis=wafter_balance_suitability "
                                          "initialBuoyancySuitability01="),
                 qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(" availability=confidence_limited confidence=0.55 checkpoints=4 "
                                        "trajectoryFingerprint="
                                        + model.trajectoryFingerprint),
                 qPrintable(lines.first()));
        QVERIFY2(lines.at(1).startsWith("  initial soft=0 core=1 "), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).contains(" relativeBuoy=1 "), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(4).startsWith("  hour24 "), qPrintable(lines.at(4)));
        QVERIFY2(lines.at(4).endsWith(" use=" + hookbaitStructuralUseName(model.checkpoints.last().structuralUse)),
                 qPrintable(lines.at(4)));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestHookbaitTimeModel)
#include "TestHookbaitTimeModel.moc"
