/*
 * Runs the target profile evaluator on inputs that pass everything, with a few values moved across
 * a limit, and checks target status, failed gates, limitation codes, readiness and fingerprint.
 * passingInput() supplies the baseline around the evidence from passingRelease(); a test changes
 * fields, evaluates with profile 0 (balanced) or 1 (hnv) and looks up single targets in the
 * result. Failed mandatory targets and, in the hnv profile, anti-patterns block the mandatory
 * pass, while advisory targets affect the grade alone. One test changes the process-wide default
 * locale and has to put it back before a check can return early.
 */
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QLocale>
#include <QtTest>

using namespace TestSupport;

namespace {

/** Evaluated release evidence that passes every gate of both profiles. */
HookbaitReleaseEvidence passingRelease()
{
    HookbaitReleaseEvidence release;
    release.evaluated = true;
    release.confidenceSufficient = true;
    release.confidence01 = 0.7;
    // High enough to matter: in antiPatterns() a release of 0.24 already fires when breakdown risk
    // is 0.4201 or retention 0.4199. The 0.2 and 0.6 set next keep both of those patterns quiet.
    release.solubleReleasePotential01 = 0.25;
    release.structuralBreakdownRisk01 = 0.2;
    release.structuralRetentionEvidence01 = 0.6;
    release.releaseQuality01 = 0.3;
    // Enough biological signal that no HNV anti-pattern fires.
    release.releaseSignals.append({QStringLiteral("free_amino_signal"), QString(), 0.1, 0.28, 4, QString(), {}});
    return release;
}

// Wraps the passing evidence in a complete input for one bait kind: 1 is a wafter, 2 a pop-up.
// Tests change the returned copy, so one test's edits can't reach another.
HookbaitTargetProfileInput passingInput(int baitKind = 1)
{
    HookbaitTargetProfileInput input;
    input.baitKind = baitKind;
    input.releaseEvidence = passingRelease();
    input.physicsBalance01 = 0.6;
    input.leakage01 = 0.4;
    input.attraction01 = 0.4;
    // Lift and stability are gates for pop-ups alone; for other kinds these fields keep their
    // defaults and the two targets are not listed.
    if (baitKind == 2) {
        input.popupLift01 = 0.7;
        input.popupStability01 = 0.8;
    }
    return input;
}

// Finds a target by id, or gives nullptr when the profile didn't list it. The pointer leads into
// result.targets, so the result must outlive it and must not be a temporary. Callers that
// dereference it directly rely on the id being listed for that bait kind.
const HookbaitTargetResult *target(const HookbaitTargetProfileResult &result, const QString &id)
{
    for (const HookbaitTargetResult &t : result.targets) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

// Keeps the evaluator's order, so comparing the list checks the sequence of targets as well as
// their presence.
QStringList targetIds(const HookbaitTargetProfileResult &result)
{
    QStringList ids;
    for (const HookbaitTargetResult &t : result.targets)
        ids << t.id;
    return ids;
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, and QtTest then runs that
// slot once per row.
class TestHookbaitTargetProfiles : public QObject
{
    Q_OBJECT

private slots:
    void definitions()
    {
        const HookbaitTargetProfile &balanced = balancedHookbaitTargetProfile();
        const HookbaitTargetProfile &hnv = hnvHookbaitTargetProfile();
        QCOMPARE(balanced.id, QStringLiteral("balanced"));
        QCOMPARE(hnv.id, QStringLiteral("hnv"));
        // The gates differ by profile: physics balance is mandatory here but not in hnv, which
        // requires evidence confidence instead. Soluble release potential is in neither list, so
        // it is advisory in both. The pop-up ids belong to the definition even though they are
        // evaluated just for pop-ups.
        QCOMPARE(balanced.mandatoryTargetIds,
                 (QStringList{"physics_balance", "structural_breakdown_risk", "structural_retention_evidence",
                              "release_quality", "popup_lift", "popup_stability"}));
        QCOMPARE(hnv.mandatoryTargetIds,
                 (QStringList{"release_quality", "structural_retention_evidence", "structural_breakdown_risk",
                              "evidence_confidence", "popup_lift", "popup_stability"}));
        // Comparing addresses shows that the accessor hands out the same object again, so
        // references to a profile can be kept.
        QCOMPARE(&balancedHookbaitTargetProfile(), &balanced);
        // Both checks go by position, so inserting or reordering hnv targets would point them at a
        // different target.
        QCOMPARE(hnv.targets.at(4).provenance, QStringLiteral("inherited_from_4_10b"));
        QCOMPARE(int(hnv.targets.at(3).kind), int(HookbaitTargetKind::RiskCeiling));
    }

    // Besides known codes, this pins the fallback for each table: an unknown profile reads as
    // balanced, an unknown readiness as insufficient evidence and an unknown status as
    // unavailable.
    void names()
    {
        QCOMPARE(hookbaitTargetProfileKindName(1), QStringLiteral("hnv"));
        QCOMPARE(hookbaitTargetProfileKindName(7), QStringLiteral("balanced"));
        QCOMPARE(hookbaitReadinessName(1), QStringLiteral("does_not_meet_mandatory_gates"));
        QCOMPARE(hookbaitReadinessName(3), QStringLiteral("aligned"));
        QCOMPARE(hookbaitReadinessName(9), QStringLiteral("insufficient_evidence"));
        QCOMPARE(hookbaitTargetStatusName(2), QStringLiteral("above_target"));
        QCOMPARE(hookbaitTargetStatusName(-1), QStringLiteral("unavailable"));
    }

    void targetLists_data()
    {
        QTest::addColumn<int>("baitKind");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QStringList>("ids");
        const QStringList balancedBase{"physics_balance", "soluble_release_potential", "structural_breakdown_risk",
                                       "structural_retention_evidence", "release_quality"};
        // The hnv list has its own order and adds evidence confidence. For bait kind 2 the two
        // pop-up gates are appended at the end, in both profiles.
        const QStringList hnvBase{"soluble_release_potential", "release_quality", "structural_retention_evidence",
                                  "structural_breakdown_risk", "evidence_confidence", "physics_balance"};
        const QStringList popupGates{"popup_lift", "popup_stability"};
        QTest::addRow("wafter balanced") << 1 << 0 << balancedBase;
        QTest::addRow("wafter hnv") << 1 << 1 << hnvBase;
        QTest::addRow("popup balanced") << 2 << 0 << balancedBase + popupGates;
        QTest::addRow("popup hnv") << 2 << 1 << hnvBase + popupGates;
    }

    void targetLists()
    {
        QFETCH(int, baitKind);
        QFETCH(int, profile);
        QFETCH(QStringList, ids);
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(profile, passingInput(baitKind));
        QCOMPARE(targetIds(result), ids);
        QCOMPARE(hookbaitReadinessName(int(result.readiness)), QStringLiteral("aligned"));
        QVERIFY(result.mandatoryPassed);
        QVERIFY(result.failedGates.isEmpty());
        QCOMPARE(result.releaseEvidenceMethodology, QStringLiteral("hookbait_release_evidence_4.10b.1"));
    }

    void physicsBalance_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("readiness");
        // Both ends of the range belong to it: exactly 0.42 and 0.72 pass. The next rows step just
        // outside, and 0.7200001 shows that an excess of 1e-7 is not forgiven.
        QTest::addRow("0.72 within") << 0.72 << "within_target" << "aligned";
        QTest::addRow("0.42 within") << 0.42 << "within_target" << "aligned";
        QTest::addRow("0.7200001 above") << 0.7200001 << "above_target" << "does_not_meet_mandatory_gates";
        QTest::addRow("0.4199 below") << 0.4199 << "below_target" << "does_not_meet_mandatory_gates";
    }

    void physicsBalance()
    {
        QFETCH(double, balance);
        QFETCH(QString, status);
        QFETCH(QString, readiness);
        HookbaitTargetProfileInput input = passingInput();
        input.physicsBalance01 = balance;
        const HookbaitTargetProfileResult balanced = evaluateHookbaitTargetProfiles(0, input);
        QCOMPARE(hookbaitTargetStatusName(int(target(balanced, "physics_balance")->status)), status);
        QCOMPARE(hookbaitReadinessName(int(balanced.readiness)), readiness);
        // The expected gate result is derived from the readiness column: the id must be among the
        // failed gates exactly when the row isn't aligned.
        QCOMPARE(balanced.failedGates.contains("physics_balance"), readiness != QLatin1String("aligned"));
        // Advisory in the HNV profile: it only grades, never fails.
        const HookbaitTargetProfileResult hnv = evaluateHookbaitTargetProfiles(1, input);
        QVERIFY(!hnv.failedGates.contains("physics_balance"));
        QVERIFY(hnv.mandatoryPassed);
    }

    void missingPopupValuesAreUnavailableNotFailed_data()
    {
        QTest::addColumn<double>("lift");
        QTest::addColumn<double>("stability");
        QTest::addColumn<QString>("unavailableId");
        // A value of -1.0 stands for "not measured"; the other pop-up value stays good, so just
        // one target is affected per row.
        QTest::addRow("no lift") << -1.0 << 0.8 << "popup_lift";
        QTest::addRow("no stability") << 0.7 << -1.0 << "popup_stability";
    }

    void missingPopupValuesAreUnavailableNotFailed()
    {
        QFETCH(double, lift);
        QFETCH(double, stability);
        QFETCH(QString, unavailableId);
        HookbaitTargetProfileInput input = passingInput(2);
        input.popupLift01 = lift;
        input.popupStability01 = stability;
        for (int profile : {0, 1}) {
            const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(profile, input);
            const HookbaitTargetResult *t = target(result, unavailableId);
            // QVERIFY leaves the test when the target isn't found, which protects the dereferences
            // that follow.
            QVERIFY(t);
            QVERIFY(!t->available);
            // The -1.0 that went in is not echoed; an unavailable target reports 0.0, so its value
            // means nothing unless available is set.
            QCOMPARE(t->value, 0.0);
            QCOMPARE(int(t->status), int(HookbaitTargetStatus::Unavailable));
            // A mandatory gate without a measurement counts neither as failed nor against the
            // mandatory pass. A measured but low value does, as weakPopupLiftFailsItsGate() shows
            // with 0.47.
            QVERIFY(result.failedGates.isEmpty());
            QVERIFY(result.mandatoryPassed);
        }
    }

    void weakPopupLiftFailsItsGate()
    {
        HookbaitTargetProfileInput input = passingInput(2);
        input.popupLift01 = 0.47;
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(0, input);
        QCOMPARE(result.failedGates, QStringList{"popup_lift"});
        QCOMPARE(int(result.readiness), int(HookbaitReadiness::DoesNotMeetMandatoryGates));
    }

    void unsupportedBaitType()
    {
        HookbaitTargetProfileInput input = passingInput();
        input.baitKind = 0;
        // Turning the debug output on and capturing the log before the evaluation is what gives
        // the empty-log check below its meaning.
        ScopedSwitch debug("QVN_HOOKBAIT_PROFILE_DEBUG", "1");
        LogCapture log;
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(0, input);
        QCOMPARE(int(result.readiness), int(HookbaitReadiness::InsufficientEvidence));
        QCOMPARE(result.limitations, QStringList{"unsupported_bait_type"});
        QVERIFY(result.targets.isEmpty());
        // The early result still carries a fingerprint, and it equals one recomputed from that
        // finished result.
        QCOMPARE(result.fingerprint, hookbaitTargetProfileFingerprint(result));
        // An unsupported kind produces no diagnostic line even with the switch on, unlike the
        // normal path in diagnosticLine().
        QVERIFY(log.linesContaining("[QVN_HOOKBAIT_PROFILE_DEBUG]").isEmpty());

        // With this flag set, the same kind 0 is evaluated like the others, and the otherwise
        // passing values come out aligned.
        input.boilieAuditEnabled = true;
        QCOMPARE(int(evaluateHookbaitTargetProfiles(0, input).readiness), int(HookbaitReadiness::Aligned));
    }

    void missingReleaseEvidence_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addRow("no release evidence") << false;
        QTest::addRow("release evidence not evaluated") << true;
    }

    void missingReleaseEvidence()
    {
        QFETCH(bool, present);
        // A pop-up is needed so that popup_lift is listed and can be looked up below.
        HookbaitTargetProfileInput input = passingInput(2);
        // Evidence can be missing in two ways, as an object marked not evaluated or as no object
        // at all. Both must lead to the same readiness and limitation.
        if (present)
            input.releaseEvidence->evaluated = false;
        else
            input.releaseEvidence.reset();
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(0, input);
        QCOMPARE(int(result.readiness), int(HookbaitReadiness::InsufficientEvidence));
        QCOMPARE(result.limitations, QStringList{"release_evidence_unavailable"});
        // Zero also when the object is present: its confidence of 0.7 is not taken over while it
        // is marked not evaluated.
        QCOMPARE(result.confidence, 0.0);
        QVERIFY(!result.mandatoryPassed);
        // The pop-up gates read their own values, but only next to release evidence.
        QCOMPARE(target(result, "popup_lift")->available, present);
        // Physics balance was supplied as 0.6, yet it counts as unavailable without evaluated
        // release evidence.
        QVERIFY(!target(result, "physics_balance")->available);
        // The methodology name depends on the object being there, not on its having been
        // evaluated.
        QCOMPARE(result.releaseEvidenceMethodology.isEmpty(), !present);
    }

    void lowEvidenceConfidence_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("sufficientFlag");
        // Two separate ways to be insufficient: here the number is too low although the flag says
        // sufficient, while the next row has 0.6 with the flag cleared.
        QTest::addRow("0.41") << 0.41 << true;
        QTest::addRow("release says insufficient") << 0.6 << false;
    }

    void lowEvidenceConfidence()
    {
        QFETCH(double, confidence);
        QFETCH(bool, sufficientFlag);
        HookbaitTargetProfileInput input = passingInput();
        input.releaseEvidence->confidence01 = confidence;
        input.releaseEvidence->confidenceSufficient = sufficientFlag;
        input.releaseEvidence->structuralBreakdownRisk01 = 0.5; // fails both profiles' ceilings
        for (int profile : {0, 1}) {
            const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(profile, input);
            // Insufficient evidence outranks failed gates. The breakdown gate does fail and is
            // still listed, but readiness doesn't report it as a gate failure.
            QCOMPARE(int(result.readiness), int(HookbaitReadiness::InsufficientEvidence));
            QVERIFY(result.limitations.contains("evidence_confidence_below_profile_threshold"));
            QVERIFY(result.failedGates.contains("structural_breakdown_risk"));
            QVERIFY(!result.mandatoryPassed);
            QVERIFY(!result.evidenceConfidenceSufficient);
            QVN_COMPARE_NEAR(result.confidence, confidence, 1e-12);
            // This mark follows the flag from the release evidence and not the number, so the 0.41
            // row leaves it unset.
            QCOMPARE(target(result, "structural_breakdown_risk")->confidenceLimited, !sufficientFlag);
        }
    }

    void antiPatterns_data()
    {
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("attraction");
        QTest::addColumn<double>("release");
        QTest::addColumn<double>("risk");
        QTest::addColumn<double>("retention");
        QTest::addColumn<double>("bioSignal");
        QTest::addColumn<double>("freeAmino");
        QTest::addColumn<QStringList>("antiIds");
        QTest::addColumn<QStringList>("codes");
        // A free-amino value of -1.0 means that antiPatterns() leaves that field unset. Together
        // with a biological signal of 0.0, nothing backs the leakage of 0.8.
        QTest::addRow("leakage 0.8 without biology")
            << 0.8 << 0.4 << 0.1 << 0.2 << 0.6 << 0.0 << -1.0 << QStringList{"anti_high_leakage_without_bio"}
            << QStringList{"high_leakage_without_soluble_biological_evidence"};
        // Same inputs as above except for a free-amino signal of 0.08, which is enough to hold the
        // pattern off.
        QTest::addRow("leakage 0.8 with a free-amino signal")
            << 0.8 << 0.4 << 0.1 << 0.2 << 0.6 << 0.0 << 0.08 << QStringList{} << QStringList{};
        // A biological signal of 0.0799 is present but too weak to back an attraction of 0.68.
        QTest::addRow("attraction 0.68 without biology")
            << 0.4 << 0.68 << 0.1 << 0.2 << 0.6 << 0.0799 << -1.0 << QStringList{"anti_high_attraction_without_bio"}
            << QStringList{"high_attraction_without_amino_hydrolysate_evidence"};
        // A risk of 0.4201 fails twice, first at its own ceiling and then as part of the
        // combination with release 0.24. Just the combination adds a limitation code. The
        // retention row below works the same way.
        QTest::addRow("release with breakdown")
            << 0.4 << 0.4 << 0.24 << 0.4201 << 0.6 << 0.1 << -1.0
            << QStringList{"structural_breakdown_risk", "anti_high_release_high_breakdown"}
            << QStringList{"high_soluble_release_with_excessive_breakdown_risk"};
        QTest::addRow("release with weak retention")
            << 0.4 << 0.4 << 0.24 << 0.2 << 0.4199 << 0.1 << -1.0
            << QStringList{"structural_retention_evidence", "anti_high_release_weak_retention"}
            << QStringList{"high_soluble_release_with_insufficient_retention"};
        // No single value is extreme here; a release of 0.2 with no biological signal at all is
        // what fires the pattern.
        QTest::addRow("flavour only") << 0.4 << 0.4 << 0.2 << 0.2 << 0.6 << 0.0 << -1.0
                                      << QStringList{"anti_flavour_only_or_weak_bio"}
                                      << QStringList{"insufficient_natural_biological_signal_for_hnv"};
    }

    void antiPatterns()
    {
        QFETCH(double, leakage);
        QFETCH(double, attraction);
        QFETCH(double, release);
        QFETCH(double, risk);
        QFETCH(double, retention);
        QFETCH(double, bioSignal);
        QFETCH(double, freeAmino);
        QFETCH(QStringList, antiIds);
        QFETCH(QStringList, codes);
        HookbaitTargetProfileInput input = passingInput();
        input.leakage01 = leakage;
        input.attraction01 = attraction;
        input.releaseEvidence->solubleReleasePotential01 = release;
        input.releaseEvidence->structuralBreakdownRisk01 = risk;
        input.releaseEvidence->structuralRetentionEvidence01 = retention;
        // Assigning a new list drops the free-amino signal that passingRelease() put in; left in
        // place, it would back the rows meant to have no biology.
        input.releaseEvidence->releaseSignals = {
            {QStringLiteral("yeast_nucleotide"), QString(), bioSignal, 0.14, 0, QString(), {}},
            // Transport entries are not biological evidence.
            {QStringLiteral("leakage_transport"), QString(), 0.25, 0.25, 4, QString(), {}}};
        if (freeAmino >= 0.0)
            input.freeAminoSignal = freeAmino;
        const HookbaitTargetProfileResult hnv = evaluateHookbaitTargetProfiles(1, input);
        // The whole list is compared, so the order counts: failed target gates come before
        // anti-patterns, and nothing unexpected may be added.
        QCOMPARE(hnv.failedGates, antiIds);
        QCOMPARE(hnv.limitations, codes);
        QCOMPARE(hnv.mandatoryPassed, antiIds.isEmpty());
        if (!antiIds.isEmpty())
            QCOMPARE(int(hnv.readiness), int(HookbaitReadiness::DoesNotMeetMandatoryGates));
        // The balanced profile has no anti-patterns.
        const HookbaitTargetProfileResult balanced = evaluateHookbaitTargetProfiles(0, input);
        // The balanced profile may still fail ordinary gates on these inputs, so the check looks
        // at the id prefix instead of expecting an empty list.
        for (const QString &gate : balanced.failedGates)
            QVERIFY2(!gate.startsWith("anti_"), qPrintable(gate));
    }

    void advisoryGrading_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("release");
        QTest::addColumn<double>("quality");
        QTest::addColumn<QString>("readiness");
        // Quality stays at 0.3 in each row, so soluble release alone moves the grade. In the
        // balanced profile 0.35 is too much, while even 0.05 costs nothing.
        QTest::addRow("balanced release 0.35") << 0 << 0.35 << 0.3 << "partially_aligned";
        QTest::addRow("balanced release 0.20") << 0 << 0.20 << 0.3 << "aligned";
        QTest::addRow("balanced release 0.05 below the band") << 0 << 0.05 << 0.3 << "aligned";
        // In the hnv profile release is graded on both sides: 0.18 is too low and 0.49 too high,
        // with 0.30 fitting between them.
        QTest::addRow("hnv release 0.18") << 1 << 0.18 << 0.3 << "partially_aligned";
        QTest::addRow("hnv release 0.30") << 1 << 0.30 << 0.3 << "aligned";
        QTest::addRow("hnv release 0.49") << 1 << 0.49 << 0.3 << "partially_aligned";
    }

    void advisoryGrading()
    {
        QFETCH(int, profile);
        QFETCH(double, release);
        QFETCH(double, quality);
        QFETCH(QString, readiness);
        HookbaitTargetProfileInput input = passingInput();
        input.releaseEvidence->solubleReleasePotential01 = release;
        input.releaseEvidence->releaseQuality01 = quality;
        // Strong biology and the higher retention set next keep the hnv anti-patterns quiet at
        // releases up to 0.49, so a lower grade can come from the advisory target alone. first()
        // relies on passingRelease() having added a signal.
        input.releaseEvidence->releaseSignals.first().value01 = 0.3; // strong biology
        input.releaseEvidence->structuralRetentionEvidence01 = 0.7;
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(profile, input);
        QCOMPARE(hookbaitReadinessName(int(result.readiness)), readiness);
        // A partly aligned result has still passed its gates; advisory targets lower the grade
        // without failing anything.
        QVERIFY(result.mandatoryPassed);
    }

    void fingerprint()
    {
        const HookbaitTargetProfileInput input = passingInput(2);
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(1, input);
        QCOMPARE(result.fingerprint.size(), 16);
        // French writes a decimal comma, so a fingerprint built from locale-formatted numbers
        // would change here.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString french = evaluateHookbaitTargetProfiles(1, input).fingerprint;
        // The default locale is process-wide. It is reset before the comparison, because a failing
        // QCOMPARE returns at once and would leave French active for later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(french, result.fingerprint);
        HookbaitTargetProfileInput moved = input;
        // Both 0.6 and 0.61 lie within the target range, so the fingerprint has to react to the
        // value itself and not just to a changed status. The last check shows that the profile
        // counts too.
        moved.physicsBalance01 = 0.61;
        QVERIFY(evaluateHookbaitTargetProfiles(1, moved).fingerprint != result.fingerprint);
        QVERIFY(evaluateHookbaitTargetProfiles(0, input).fingerprint != result.fingerprint);
    }

    void diagnosticLine()
    {
        HookbaitTargetProfileInput input = passingInput();
        // Above the upper limit of 0.72, so exactly one balanced gate fails and appears in the
        // line as failed=physics_balance.
        input.physicsBalance01 = 0.9;
        ScopedSwitch debug("QVN_HOOKBAIT_PROFILE_DEBUG", "1");
        LogCapture log;
        const HookbaitTargetProfileResult result = evaluateHookbaitTargetProfiles(0, input);
        // Comparing with a one-element list demands exactly one line with this exact text,
        // including field order and number format. The fingerprint is taken from the result, which
        // ties the logged value to the returned one.
        QCOMPARE(log.linesContaining("[QVN_HOOKBAIT_PROFILE_DEBUG]"),
                 QStringList{"[QVN_HOOKBAIT_PROFILE_DEBUG] profile=balanced baitType=wafter "
                             "methodology=hookbait_target_profiles_4.10c.1 "
                             "releaseEvidence=hookbait_release_evidence_4.10b.1 "
                             "readiness=does_not_meet_mandatory_gates mandatoryPassed=0 confidence=0.7 "
                             "failed=physics_balance fingerprint="
                             + result.fingerprint});
    }
};

// The moc output follows the class because its Q_OBJECT declaration lives in this source file; the
// tests run without a GUI application.
QTEST_GUILESS_MAIN(TestHookbaitTargetProfiles)
#include "TestHookbaitTargetProfiles.moc"
