/*
 * Checks how evaluated target profiles become metric rows, text keys and fingerprints for display.
 * Small helpers make evaluations in memory, and the tests pass them to buildProfile for a single
 * profile or to build for the Balanced and HNV pair, then inspect the returned fields. A profile's
 * fingerprint covers its own content, and the combined one hashes both of those with the bait
 * type. Bait types are plain numbers here: 0 is a boilie, 1 a wafter and 2 a pop-up. One golden
 * fingerprint is used by two tests, so changing the helper data affects both.
 */
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "presentation/hookbait/HookbaitTargetPresentation.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

#include <limits>

namespace {

// The status is set by the caller and not worked out from the value, so a test may combine a value
// outside 0.4 to 0.7 with WithinTarget. The bounds are the same for every target made here.
HookbaitTargetResult target(const QString &id, HookbaitTargetStatus status, double value, bool available = true)
{
    HookbaitTargetResult t;
    t.id = id;
    t.status = status;
    t.value = value;
    t.available = available;
    t.minimum = 0.4;
    t.maximum = 0.7;
    return t;
}

/** An aligned Balanced evaluation with one mandatory row, the physics balance within 0.4–0.7 at 0.5. */
HookbaitTargetProfileResult alignedBalanced()
{
    HookbaitTargetProfileResult r;
    r.kind = HookbaitTargetProfileKind::Balanced;
    r.readiness = HookbaitReadiness::Aligned;
    r.mandatoryPassed = true;
    HookbaitTargetResult t = target(QStringLiteral("physics_balance"), HookbaitTargetStatus::WithinTarget, 0.5);
    t.mandatory = true;
    r.targets = {t};
    return r;
}

// The readiness follows the failed list: any failed gate gives DoesNotMeetMandatoryGates, an empty
// list PartiallyAligned. The failed ids are not checked against the targets.
HookbaitTargetProfileResult hnvWith(const QList<HookbaitTargetResult> &targets, QStringList failed = {})
{
    HookbaitTargetProfileResult r;
    r.kind = HookbaitTargetProfileKind::Hnv;
    r.readiness = failed.isEmpty() ? HookbaitReadiness::PartiallyAligned : HookbaitReadiness::DoesNotMeetMandatoryGates;
    r.targets = targets;
    r.failedGates = failed;
    return r;
}

} // namespace

// The tables pass enumerations as int, because the display rows hold their status, position and
// bound kind as numbers.
class TestHookbaitTargetPresentation : public QObject
{
    Q_OBJECT

private slots:
    void profileFingerprintMatchesGolden();
    void applicabilityAndPlaceholders_data();
    void applicabilityAndPlaceholders();
    void displayStatus_data();
    void displayStatus();
    void bandsFromDefinition_data();
    void bandsFromDefinition();
    void popupRowsOnlyForPopups_data();
    void popupRowsOnlyForPopups();
    void valuesClampedButFingerprintKeepsRaw();
    void fingerprintsFollowShownContent();
    void keyTables();
    void diagnosticLines();
};

// Pins the fingerprint twice. The spelled-out text documents what is hashed, and the fixed hex
// value also catches a change in hookbaitFingerprint itself, which would alter both sides of the
// first comparison alike.
void TestHookbaitTargetPresentation::profileFingerprintMatchesGolden()
{
    const HookbaitTargetProfileResult balanced = alignedBalanced();
    const HookbaitTargetProfilePresentation profile = HookbaitTargetPresentation::buildProfile(balanced, 1);
    // The numbers are the value, minimum and maximum with six decimals. Changing the bounds in
    // target() or the value in alignedBalanced() changes this text and the hex value below it.
    QCOMPARE(profile.fingerprint,
             hookbaitFingerprint(QStringLiteral("balanced|readiness_aligned|0|1|physics_balance=within_target/"
                                                "in_target/0.500000/0.400000/0.700000/1/1")));
    QCOMPARE(profile.fingerprint, QStringLiteral("4ff411b8b581ec7a"));
    QCOMPARE(profile.titleKey, QStringLiteral("profile_balanced"));
    QCOMPARE(profile.intentKey, QStringLiteral("intent_balanced"));
    QCOMPARE(profile.explanationKey, QStringLiteral("explain_balanced"));
    QCOMPARE(profile.metrics.size(), 1);
    QCOMPARE(profile.metrics.at(0).labelKey, QStringLiteral("metric_physics_balance"));
}

// The bait type alone decides whether the presentation applies. Being visible asks for more: an
// applicable bait and both profiles, so a wafter with one profile is applicable but not visible.
void TestHookbaitTargetPresentation::applicabilityAndPlaceholders_data()
{
    QTest::addColumn<int>("baitType");
    QTest::addColumn<bool>("withBalanced");
    QTest::addColumn<bool>("withHnv");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<bool>("visible");

    QTest::addRow("boilie with both") << 0 << true << true << false << false;
    QTest::addRow("wafter with both") << 1 << true << true << true << true;
    QTest::addRow("popup with both") << 2 << true << true << true << true;
    QTest::addRow("wafter balanced only") << 1 << true << false << true << false;
    QTest::addRow("wafter hnv only") << 1 << false << true << true << false;
    // A number outside the known bait types is treated like a boilie, not like a hookbait.
    QTest::addRow("unknown type") << 5 << true << true << false << false;
}

void TestHookbaitTargetPresentation::applicabilityAndPlaceholders()
{
    QFETCH(int, baitType);
    QFETCH(bool, withBalanced);
    QFETCH(bool, withHnv);
    QFETCH(bool, applicable);
    QFETCH(bool, visible);

    const HookbaitTargetProfileResult balanced = alignedBalanced();
    const HookbaitTargetProfileResult hnv =
        hnvWith({target(QStringLiteral("release_quality"), HookbaitTargetStatus::BelowTarget, 0.05)});
    // A null pointer stands for an evaluation that does not exist. The two results are locals of
    // this test and outlive the call.
    const HookbaitTargetPresentation p =
        HookbaitTargetPresentation::build(baitType, withBalanced ? &balanced : nullptr, withHnv ? &hnv : nullptr);
    QCOMPARE(p.applicable, applicable);
    QCOMPARE(p.visible, visible);
    QCOMPARE(p.methodologyId, QStringLiteral("hookbait_target_presentation_4.10h.1"));
    QCOMPARE(p.sourceMethodologyId, QStringLiteral("hookbait_target_profiles_4.10c.1"));
    // Both profiles are built in full whatever the bait type; an absent one is a placeholder.
    QCOMPARE(p.balanced.metrics.isEmpty(), !withBalanced);
    QCOMPARE(p.balanced.fingerprint.isEmpty(), !withBalanced);
    QCOMPARE(p.balanced.intentKey.isEmpty(), !withBalanced);
    // Checked outside the condition below, because a placeholder must still name its profile.
    QCOMPARE(p.hnv.profileKey, QStringLiteral("hnv"));
    QCOMPARE(p.hnv.titleKey, QStringLiteral("profile_hnv"));
    QCOMPARE(p.hnv.fingerprint.isEmpty(), !withHnv);
    if (!withHnv) {
        // Without an evaluation the readiness reads as insufficient evidence, the same key that an
        // unknown readiness number gets in keyTables.
        QCOMPARE(p.hnv.readinessKey, QStringLiteral("readiness_insufficient_evidence"));
        QVERIFY(p.hnv.explanationKey.isEmpty());
    }
    // An absent profile adds an empty string but keeps its separator. A wafter with only HNV
    // hashes "|", the HNV fingerprint and "|1", so it cannot be confused with the Balanced-only
    // case.
    QCOMPARE(p.combinedFingerprint, hookbaitFingerprint(p.balanced.fingerprint + QLatin1Char('|')
                                                        + p.hnv.fingerprint + QLatin1Char('|')
                                                        + QString::number(baitType)));
}

// The rows fix an order of precedence for the display status: missing evidence comes first, then a
// failed gate, then limited confidence or the plain result. The band position is separate and
// follows the status alone.
void TestHookbaitTargetPresentation::displayStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("confidenceLimited");
    QTest::addColumn<bool>("inFailedList");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("position");

    using D = HookbaitTargetDisplayStatus;
    using P = HookbaitTargetBandPosition;
    QTest::addRow("within") << 1 << true << false << false << int(D::InTarget) << int(P::WithinTarget);
    // Limited confidence changes what is displayed but not where the value lies.
    QTest::addRow("within, limited") << 1 << true << true << false << int(D::ConfidenceLimited) << int(P::WithinTarget);
    QTest::addRow("within, failed gate") << 1 << true << false << true << int(D::MandatoryGateFailure)
                                         << int(P::WithinTarget);
    // Below and above share one display status, so the position is what tells the two sides apart.
    QTest::addRow("below") << 0 << true << false << false << int(D::AdvisoryOutsideTarget) << int(P::OutsideLow);
    QTest::addRow("above") << 2 << true << false << false << int(D::AdvisoryOutsideTarget) << int(P::OutsideHigh);
    QTest::addRow("below, failed gate") << 0 << true << false << true << int(D::MandatoryGateFailure)
                                        << int(P::OutsideLow);
    // The flag for missing evidence hides the failed gate in the display, yet the position still
    // comes from the status, which says below.
    QTest::addRow("no evidence beats failed gate") << 0 << false << false << true << int(D::Unavailable)
                                                   << int(P::OutsideLow);
    // Here the status itself says unavailable while the evidence flag is true. The display and the
    // position follow the status.
    QTest::addRow("status unavailable") << 3 << true << false << false << int(D::Unavailable) << int(P::Unknown);
}

void TestHookbaitTargetPresentation::displayStatus()
{
    QFETCH(int, status);
    QFETCH(bool, available);
    QFETCH(bool, confidenceLimited);
    QFETCH(bool, inFailedList);
    QFETCH(int, display);
    QFETCH(int, position);

    // 0.3 lies under the minimum of 0.4 in every row, including those named "within". The expected
    // results therefore hold only if the status is taken as given and not computed again from the
    // value.
    HookbaitTargetResult t = target(QStringLiteral("release_quality"), HookbaitTargetStatus(status), 0.3, available);
    t.confidenceLimited = confidenceLimited;
    const HookbaitTargetProfileResult hnv =
        hnvWith({t}, inFailedList ? QStringList{QStringLiteral("release_quality")} : QStringList{});
    const HookbaitTargetProfilePresentation profile = HookbaitTargetPresentation::buildProfile(hnv, 1);
    QCOMPARE(profile.metrics.size(), 1);
    QCOMPARE(profile.metrics.at(0).displayStatus, display);
    QCOMPARE(profile.metrics.at(0).bandPosition, position);
    // The count follows the available flag and not the display status, so the row with status 3
    // and available evidence counts as 0.
    QCOMPARE(profile.unavailableCount, available ? 0 : 1);
    // Taken from the list of failed gates, so the gate still counts when its row is displayed as
    // unavailable.
    QCOMPARE(profile.failedMandatoryCount, inFailedList ? 1 : 0);
}

// The definition has 0.42 to 0.72 for physics balance and target() supplies 0.4 to 0.7. The
// difference is deliberate: it shows which source a field was filled from.
void TestHookbaitTargetPresentation::bandsFromDefinition_data()
{
    QTest::addColumn<QString>("metricId");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("boundKind");
    QTest::addColumn<double>("bandLow");
    QTest::addColumn<double>("bandHigh");
    QTest::addColumn<bool>("hasBand");

    using B = HookbaitTargetBoundKind;
    // The Balanced definition: physics balance band 0.42–0.72, retention at least 0.38, breakdown risk ceiling 0.35.
    QTest::addRow("range") << "physics_balance" << true << int(B::Range) << 0.42 << 0.72 << true;
    // A one-sided bound is extended to the end of the 0 to 1 scale: at least 0.38 becomes 0.38 to
    // 1.0, and a ceiling of 0.35 becomes 0.0 to 0.35.
    QTest::addRow("at least") << "structural_retention_evidence" << true << int(B::AtLeast) << 0.38 << 1.0 << true;
    QTest::addRow("risk ceiling") << "structural_breakdown_risk" << true << int(B::NoMoreThan) << 0.0 << 0.35 << true;
    // With no definition entry, or with no evidence, the band spans the whole scale. hasTargetBand
    // must then be false, since the numbers alone would look like a band that accepts everything.
    QTest::addRow("no definition entry") << "hair_grip" << true << int(B::None) << 0.0 << 1.0 << false;
    QTest::addRow("no evidence") << "physics_balance" << false << int(B::None) << 0.0 << 1.0 << false;
}

void TestHookbaitTargetPresentation::bandsFromDefinition()
{
    QFETCH(QString, metricId);
    QFETCH(bool, available);
    QFETCH(int, boundKind);
    QFETCH(double, bandLow);
    QFETCH(double, bandHigh);
    QFETCH(bool, hasBand);

    HookbaitTargetProfileResult balanced;
    balanced.targets = {target(metricId, HookbaitTargetStatus::WithinTarget, 0.5, available)};
    // value(0) returns a default row when the list is empty, so a missing row shows up as failed
    // comparisons. at(0) would stop the program with an assertion in a debug build.
    const HookbaitTargetMetricRow row = HookbaitTargetPresentation::buildProfile(balanced, 1).metrics.value(0);
    QCOMPARE(row.boundKind, boundKind);
    QCOMPARE(row.hasTargetBand, hasBand);
    // Written out with QVERIFY2 so that a failure reports both numbers.
    QVERIFY2(qAbs(row.bandLow - bandLow) < 1e-9, qPrintable(QStringLiteral("low %1 vs %2").arg(row.bandLow).arg(bandLow)));
    QVERIFY2(qAbs(row.bandHigh - bandHigh) < 1e-9,
             qPrintable(QStringLiteral("high %1 vs %2").arg(row.bandHigh).arg(bandHigh)));
    // The raw bounds are the evaluation's, not the definition's.
    QCOMPARE(row.targetMin, 0.4);
    QCOMPARE(row.targetMax, 0.7);
    // The row without evidence also has no bound, but its id is known and has a proper label, so
    // it is excluded here.
    if (boundKind == int(HookbaitTargetBoundKind::None) && available)
        QCOMPARE(row.labelKey, metricId); // an unknown id is its own label key
}

// The evaluation under test holds three targets, two of them for pop-ups. A bait of another type
// must show just the one that remains.
void TestHookbaitTargetPresentation::popupRowsOnlyForPopups_data()
{
    QTest::addColumn<int>("baitType");
    QTest::addColumn<int>("rows");
    QTest::addRow("wafter") << 1 << 1;
    QTest::addRow("popup") << 2 << 3;
    QTest::addRow("boilie") << 0 << 1;
}

void TestHookbaitTargetPresentation::popupRowsOnlyForPopups()
{
    QFETCH(int, baitType);
    QFETCH(int, rows);

    HookbaitTargetProfileResult balanced = alignedBalanced();
    // A missing pop-up row must count nowhere: not in the rows, the unavailable count or the fingerprint.
    balanced.targets << target(QStringLiteral("popup_lift"), HookbaitTargetStatus::Unavailable, 0.0, false)
                     << target(QStringLiteral("popup_stability"), HookbaitTargetStatus::WithinTarget, 0.6);
    // The same evaluation is used for every bait type, so any difference in the result comes from
    // the filter.
    const HookbaitTargetProfilePresentation profile = HookbaitTargetPresentation::buildProfile(balanced, baitType);
    QCOMPARE(profile.metrics.size(), rows);
    // popup_lift has no evidence. It counts as unavailable for a pop-up, where the row is shown,
    // and not at all for the others.
    QCOMPARE(profile.unavailableCount, baitType == 2 ? 1 : 0);
    // The golden value belongs to the profile with the physics row alone. Getting it here means
    // the pop-up rows are removed before the fingerprint is formed.
    if (baitType != 2)
        QCOMPARE(profile.fingerprint, QStringLiteral("4ff411b8b581ec7a"));
    else
        QCOMPARE(profile.metrics.at(1).labelKey, QStringLiteral("metric_popup_lift"));
}

// Each row keeps two numbers: value as evaluated, and normalizedValue limited to 0 to 1 for
// drawing. 1.4 is drawn as 1.0 and NaN as 0.0.
void TestHookbaitTargetPresentation::valuesClampedButFingerprintKeepsRaw()
{
    HookbaitTargetProfileResult a = alignedBalanced();
    a.targets[0].value = 1.4;
    HookbaitTargetProfileResult b = alignedBalanced();
    b.targets[0].value = std::numeric_limits<double>::quiet_NaN();
    HookbaitTargetProfileResult c = alignedBalanced();
    c.targets[0].value = 1.0;

    const HookbaitTargetMetricRow ra = HookbaitTargetPresentation::buildProfile(a, 1).metrics.at(0);
    const HookbaitTargetMetricRow rb = HookbaitTargetPresentation::buildProfile(b, 1).metrics.at(0);
    QCOMPARE(ra.normalizedValue, 1.0);
    QCOMPARE(ra.value, 1.4);
    QCOMPARE(rb.normalizedValue, 0.0);
    // Both profiles are drawn at 1.0, but the raw values 1.4 and 1.0 are hashed, so the
    // fingerprints differ.
    QVERIFY(HookbaitTargetPresentation::buildProfile(a, 1).fingerprint
            != HookbaitTargetPresentation::buildProfile(c, 1).fingerprint);
}

// Builds six variants of one evaluation, each differing from the base in a single field, and
// expects every one to change the fingerprint.
void TestHookbaitTargetPresentation::fingerprintsFollowShownContent()
{
    const HookbaitTargetProfileResult base = alignedBalanced();
    const HookbaitTargetProfileResult hnv =
        hnvWith({target(QStringLiteral("release_quality"), HookbaitTargetStatus::BelowTarget, 0.05)});
    const HookbaitTargetPresentation reference = HookbaitTargetPresentation::build(1, &base, &hnv);
    // Building twice from the same input must give the same result, otherwise the differences
    // checked below would prove nothing.
    QCOMPARE(HookbaitTargetPresentation::build(1, &base, &hnv).combinedFingerprint, reference.combinedFingerprint);

    QList<HookbaitTargetProfileResult> changed;
    HookbaitTargetProfileResult r = base;
    r.readiness = HookbaitReadiness::PartiallyAligned;
    changed << r;
    // Reset to the base before each change, so that every variant tests one field and the changes
    // do not add up.
    r = base;
    r.mandatoryPassed = false;
    changed << r;
    r = base;
    r.failedGates = {QStringLiteral("release_quality")};
    changed << r;
    r = base;
    // A small step is enough: with six decimals 0.700000 becomes 0.710000.
    r.targets[0].maximum = 0.71;
    changed << r;
    r = base;
    r.targets[0].mandatory = false;
    changed << r;
    r = base;
    r.targets[0].status = HookbaitTargetStatus::AboveTarget;
    changed << r;
    // Balanced is the only profile that changes, so the HNV fingerprint has to stay the same while
    // the combined one moves. The index in the message tells which variant failed.
    for (int i = 0; i < changed.size(); ++i) {
        const HookbaitTargetPresentation p = HookbaitTargetPresentation::build(1, &changed.at(i), &hnv);
        QVERIFY2(p.balanced.fingerprint != reference.balanced.fingerprint, qPrintable(QString::number(i)));
        QVERIFY2(p.combinedFingerprint != reference.combinedFingerprint, qPrintable(QString::number(i)));
        QCOMPARE(p.hnv.fingerprint, reference.hnv.fingerprint);
    }
    // The bait type is part of the combined fingerprint only.
    const HookbaitTargetPresentation popup = HookbaitTargetPresentation::build(2, &base, &hnv);
    QCOMPARE(popup.balanced.fingerprint, reference.balanced.fingerprint);
    QVERIFY(popup.combinedFingerprint != reference.combinedFingerprint);
}

// Checks the lookups directly, including numbers that no evaluation in these tests produces. An
// unknown display status reads as unavailable, and an unknown readiness as insufficient evidence.
void TestHookbaitTargetPresentation::keyTables()
{
    QCOMPARE(hookbaitTargetDisplayStatusKey(0), QStringLiteral("in_target"));
    QCOMPARE(hookbaitTargetDisplayStatusKey(3), QStringLiteral("confidence_limited"));
    QCOMPARE(hookbaitTargetDisplayStatusKey(9), QStringLiteral("unavailable"));
    QCOMPARE(hookbaitTargetReadinessKey(1), QStringLiteral("readiness_mandatory_not_met"));
    QCOMPARE(hookbaitTargetReadinessKey(3), QStringLiteral("readiness_aligned"));
    QCOMPARE(hookbaitTargetReadinessKey(-1), QStringLiteral("readiness_insufficient_evidence"));
    HookbaitTargetResult row;
    row.id = QStringLiteral("soluble_release_potential");
    QCOMPARE(hookbaitTargetMetricLabelKey(row), QStringLiteral("metric_soluble_release"));
    // The label lookup respects letter case, so the capital makes this an unknown id, which comes
    // back as its own label.
    row.id = QStringLiteral("Physics_balance");
    QCOMPARE(hookbaitTargetMetricLabelKey(row), QStringLiteral("Physics_balance"));
}

// The log lines are plain text that is searched for fixed pieces, so the wording, the order of the
// fields and the spacing are all part of what is checked.
void TestHookbaitTargetPresentation::diagnosticLines()
{
    // The switch and the capture have to be in place before build runs, because the lines are
    // written during that call.
    ScopedSwitch on("QVN_HOOKBAIT_TARGET_UI_DEBUG", "1");
    LogCapture log;
    const HookbaitTargetProfileResult balanced = alignedBalanced();
    const HookbaitTargetPresentation p = HookbaitTargetPresentation::build(1, &balanced, nullptr);
    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_HOOKBAIT_TARGET_UI_DEBUG]"));
    QCOMPARE(lines.size(), 1);
    // HNV was passed as null, yet its readiness is still reported. The log uses the names without
    // the "readiness_" prefix of the keys.
    QVERIFY2(lines.at(0).contains(QStringLiteral("balancedReadiness=aligned hnvReadiness=insufficient_evidence")),
             qPrintable(lines.at(0)));
    // The combined fingerprint is expected as the last field, so a field added after it would fail
    // here.
    QVERIFY(lines.at(0).endsWith(QStringLiteral("combinedFp=") + p.combinedFingerprint));
    // The metric line is found by its indent, profile name and metric id. One target in the
    // evaluation must give exactly one such line.
    const QStringList rows = log.linesContaining(QStringLiteral("  balanced physics_balance"));
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.at(0).contains(QStringLiteral("status=within_target display=in_target mandatory=1")),
             qPrintable(rows.at(0)));
}

// Needs no display, since the presentation is checked as data and no widget is created.
QTEST_GUILESS_MAIN(TestHookbaitTargetPresentation)
#include "TestHookbaitTargetPresentation.moc"
