/*
 * These Qt tests fill a HookbaitAnalysisInput, pass it to HookbaitAnalysisPresentation::build and
 * check the text keys, availability flags, rows and fingerprints that come back. Inputs come
 * either from the small builders below, which give exact control over single fields, or from the
 * TestSupport chains, which supply connected results for one bait case. The input refers to its
 * models by pointer, so each test keeps them as locals that outlive the build calls. Many tests
 * build twice with one thing changed, so that a difference in the output can be put down to that
 * change.
 */
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/results/HookbaitTimeModel.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

namespace {

// Builds a time model whose checkpoints differ by index, so a test can tell from a row which
// checkpoint it came from. The basis picks the wording: the tests expect balance keys for 0 and
// lift keys for 1.
HookbaitTimeModel timeModel(int checkpoints, int basis = 0)
{
    HookbaitTimeModel model;
    model.applicable = true;
    model.availability = HookbaitAvailability::ConfidenceLimited;
    model.confidence = 0.5;
    model.initialBuoyancySuitability01 = 0.825;
    model.buoyancySemanticBasis = basis;
    model.trajectoryFingerprint = QStringLiteral("traj");
    model.semanticFingerprint = QStringLiteral("sem");
    for (int i = 0; i < checkpoints; ++i) {
        HookbaitTimeCheckpoint c;
        c.checkpoint = i;
        c.surfaceClass = i;
        c.coreClass = i;
        // Kept one ahead of the other classes so that mixed-up fields would show. At index 2 the
        // surface class is 2 and the release class 3, which the wafter test expects as
        // surface_softened and release_declining.
        c.releaseClass = i + 1;
        c.structuralUse = i;
        c.structuralRetention01 = 0.9 - 0.1 * i;
        c.releaseIntensity01 = 0.2;
        c.remainingRelease01 = 1.0 - 0.2 * i;
        c.effectiveBuoyancySuitability01 = 0.8;
        // Index 2 alone has no relative value, yet the number below is still set to 0.95. A row
        // that then reports 0.0 proves that the flag decides and not the stored number.
        c.relativeBuoyancyAvailable = i != 2;
        c.relativeBuoyancyRetention01 = 0.95;
        model.checkpoints << c;
    }
    return model;
}

// Status and availability are separate arguments because a row may hold a usable status and still
// have to be ignored; the target agreement data relies on that combination.
HookbaitTargetResult evaluation(const QString &id, HookbaitTargetStatus status, bool available = true)
{
    HookbaitTargetResult t;
    t.id = id;
    t.status = status;
    t.available = available;
    return t;
}

// A complete comparison with one signal. The overall status is Advantage while the single signal
// is StrongAdvantage, so the tests can see that each level reaches its own key. The delta is
// entered by hand to match 0.6 - 0.4.
HookbaitSignalAdvantage signalResult()
{
    HookbaitSignalAdvantage s;
    s.status = SignalAdvantageLevel::Advantage;
    s.advantageIndex = 0.34;
    s.confidence = 0.5;
    s.availability = HookbaitAvailability::Available;
    s.fingerprint = QStringLiteral("abc");
    HookbaitSignalComparison c;
    c.signalId = QStringLiteral("free_amino_signal");
    c.hookbaitValue = 0.6;
    c.feedValue = 0.4;
    c.delta = 0.2;
    c.level = SignalAdvantageLevel::StrongAdvantage;
    s.signalComparisons << c;
    s.strengths << QStringLiteral("stronger_free_amino_signal");
    s.limitations << QStringLiteral("fish_response_not_predicted");
    return s;
}

// Joins the two label keys of each row and drops repeats. A result with one entry therefore means
// that all rows share the same wording; a view without rows gives an empty list.
QStringList rowKeys(const HookbaitTimeView &view)
{
    QStringList keys;
    for (const HookbaitTimeCheckpointRow &row : view.checkpoints)
        keys << row.effectiveLabelKey + QLatin1Char('/') + row.relativeLabelKey;
    keys.removeDuplicates();
    return keys;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for its namesake. There are no member fields, so no slot depends on what another left
// behind.
class TestHookbaitAnalysisPresentation : public QObject
{
    Q_OBJECT

private slots:
    void defaultPresentation();
    void nativePopupFromModels();
    void wafterWithLiftBasisUsesLiftKeys();
    void wafterCandidate();
    void dualPerformanceNotApplicable();
    void timeViewNeedsFourCheckpoints_data();
    void timeViewNeedsFourCheckpoints();
    void releaseViewNeedsEvaluatedEvidence();
    void targetAgreement_data();
    void targetAgreement();
    void signalAdvantageStates_data();
    void signalAdvantageStates();
    void performanceFingerprints();
    void popupTargetRowsOnlyForPopups();
    void diagnosticLine();
};

void TestHookbaitAnalysisPresentation::defaultPresentation()
{
    const HookbaitAnalysisPresentation p;
    // A default-constructed object already carries its method ids but has no fingerprint. That
    // sets it apart from the result of build, which has 16 characters even for an empty input.
    QCOMPARE(p.visible, false);
    QCOMPARE(p.sourceBaitType, 1);
    QCOMPARE(p.methodId, QStringLiteral("hookbait_analysis_presentation_4.10j.1"));
    QCOMPARE(p.targets.methodologyId, QStringLiteral("hookbait_target_presentation_4.10h.1"));
    QVERIFY(p.fingerprint.isEmpty());

    // Nothing at all: only the fixed keys and the no-feed signal state.
    const HookbaitAnalysisPresentation empty = HookbaitAnalysisPresentation::build(HookbaitAnalysisInput{});
    QCOMPARE(empty.visible, false);
    QCOMPARE(empty.separateDimensionsKey, QStringLiteral("explain_separate_dimensions"));
    QCOMPARE(empty.candidateSignalBlockedKey, QStringLiteral("candidate_sa_blocked_same_composition"));
    QCOMPARE(empty.bannerContextKey, QStringLiteral("banner_context_native_wafter"));
    QCOMPARE(empty.fingerprint.size(), 16);
}

// Runs a whole popup case through every view except the signal comparison. The chain has to stay
// alive until the last build, since the input points into its members.
void TestHookbaitAnalysisPresentation::nativePopupFromModels()
{
    const TestSupport::HookbaitCase popup = TestSupport::popupCase();
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(popup);
    HookbaitAnalysisInput input;
    input.sourceBaitType = 2;
    input.hookbaitType = 2;
    input.context = HookbaitPresentationContext::NativePopup;
    input.releaseEvidence = &chain.release;
    input.balancedTarget = &chain.balanced;
    input.hnvTarget = &chain.hnv;
    input.dualPerformance = &chain.dual;
    input.timeModel = &chain.time;

    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    QVERIFY(p.visible);
    QCOMPARE(p.bannerTitleKey, QStringLiteral("banner_title_hookbait_analysis"));
    QCOMPARE(p.bannerContextKey, QStringLiteral("banner_context_native_popup"));
    QCOMPARE(p.bannerExplainKey, QStringLiteral("banner_explain_native_popup"));
    QVERIFY(p.bannerDetailKeys.isEmpty());
    QVERIFY(p.mechanical.available);
    QCOMPARE(p.mechanical.contextKey, QStringLiteral("context_popup_mechanical"));
    QCOMPARE(p.mechanical.titleKey, QStringLiteral("title_mechanical_performance"));
    // Compared with the source rather than a fixed number: the view has one group per
    // contribution, whatever the fixture holds.
    QCOMPARE(p.mechanical.groups.size(), chain.dual.mechanical.contributions.size());
    QCOMPARE(p.mechanical.groups.at(0).labelKey, QStringLiteral("group_physics_suitability"));
    QCOMPARE(p.mechanical.disclaimerKeys, QStringList{QStringLiteral("disclaimer_provisional_mechanical")});
    QCOMPARE(p.biological.contextKey, QStringLiteral("context_biological"));
    QCOMPARE(p.biological.disclaimerKeys.size(), 4);
    QCOMPARE(p.biological.disclaimerKeys.first(), QStringLiteral("disclaimer_not_catch_probability"));
    QVERIFY(p.releaseStructure.available);
    QCOMPARE(p.releaseStructure.metrics.size(), 5);
    QVERIFY(p.time.available);
    QCOMPARE(p.time.basisKey, QStringLiteral("basis_popup_lift"));
    QCOMPARE(p.time.initialSuitabilityLabelKey, QStringLiteral("label_initial_lift_stability_suitability"));
    // The two adjacent literals join into one key pair. A single entry shows that no checkpoint
    // row falls back to the balance wording used for wafters.
    QCOMPARE(rowKeys(p.time), QStringList{QStringLiteral("label_effective_lift_stability_suitability/"
                                                         "label_relative_lift_stability_retention")});
    QCOMPARE(p.time.disclaimerKeys.size(), 7);
    QVERIFY(p.targets.visible);
    // With neither a result nor a block, both flags are false. This is the state without a chosen
    // feed, distinct from a blocked candidate.
    QVERIFY(!p.signalAdvantage.available);
    QVERIFY(!p.signalAdvantage.blockedCandidate);
    // The same input gives the same fingerprint.
    QCOMPARE(HookbaitAnalysisPresentation::build(input).fingerprint, p.fingerprint);
}

// The time wording follows the basis stored in the model and not the bait context. The context
// stays at its wafter default here, yet a model with basis 1 must produce lift keys, while the
// banner and mechanical keys remain those of a wafter.
void TestHookbaitAnalysisPresentation::wafterWithLiftBasisUsesLiftKeys()
{
    const HookbaitTimeModel lift = timeModel(4, 1);
    const HookbaitTimeModel balance = timeModel(4, 0);
    HookbaitDualPerformance dual;
    dual.applicable = true;
    HookbaitAnalysisInput input;
    input.dualPerformance = &dual;
    input.timeModel = &lift;

    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    QCOMPARE(p.bannerContextKey, QStringLiteral("banner_context_native_wafter"));
    QCOMPARE(p.mechanical.contextKey, QStringLiteral("context_wafter_mechanical"));
    QCOMPARE(p.time.basisKey, QStringLiteral("basis_popup_lift"));
    QCOMPARE(p.time.initialSuitabilityLabelKey, QStringLiteral("label_initial_lift_stability_suitability"));

    // Only the model pointer changes between the two builds, and p keeps its own results, so the
    // two can be compared at the end.
    input.timeModel = &balance;
    const HookbaitAnalysisPresentation w = HookbaitAnalysisPresentation::build(input);
    QCOMPARE(w.time.basisKey, QStringLiteral("basis_wafter_balance"));
    QCOMPARE(rowKeys(w.time), QStringList{QStringLiteral("label_effective_balance_suitability/"
                                                         "label_relative_balance_retention")});
    // The rows carry the checkpoint's numbers and state keys in model order.
    const HookbaitTimeCheckpointRow &third = w.time.checkpoints.at(2);
    QCOMPARE(third.checkpointId, QStringLiteral("hour12"));
    QCOMPARE(third.labelKey, QStringLiteral("checkpoint_12h"));
    QCOMPARE(third.surfaceKey, QStringLiteral("surface_softened"));
    QCOMPARE(third.releaseKey, QStringLiteral("release_declining"));
    // The model holds 0.95 at this checkpoint but marks it unavailable. The row must then give 0.0
    // together with a note, so that the zero is not read as a measured retention; the row before
    // it shows the normal case.
    QCOMPARE(third.relativeRetentionDefined, false);
    QCOMPARE(third.relativeRetention01, 0.0);
    QCOMPARE(third.relativeRetentionNoteKey, QStringLiteral("relative_retention_undefined_zero_baseline"));
    QCOMPARE(w.time.checkpoints.at(1).relativeRetention01, 0.95);
    QVERIFY(w.time.checkpoints.at(1).relativeRetentionNoteKey.isEmpty());
    // Both models carry the same trajectory and semantic fingerprints and the same checkpoints, so
    // the differing basis alone has to change the view's fingerprint.
    QVERIFY(w.time.fingerprint != p.time.fingerprint);
}

// A wafter candidate derived from a boilie must not show a signal comparison. A result and a feed
// label are supplied on purpose, and signalBlocked is left at its default, to show that the
// context alone is enough to block.
void TestHookbaitAnalysisPresentation::wafterCandidate()
{
    const HookbaitSignalAdvantage signal = signalResult();
    HookbaitAnalysisInput input;
    input.sourceBaitType = 0;
    input.hookbaitType = 1;
    input.context = HookbaitPresentationContext::BoilieWafterCandidate;
    input.signalAdvantage = &signal;
    input.feedLabel = QStringLiteral("Fishmeal feed");

    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    // Visible although no mechanical, release or time view is available; the native contexts need
    // at least some model data for that.
    QVERIFY(p.visible);
    QCOMPARE(p.bannerTitleKey, QStringLiteral("banner_title_wafter_candidate"));
    QCOMPARE(p.bannerContextKey, QStringLiteral("banner_context_boilie_candidate"));
    QCOMPARE(p.bannerExplainKey, QStringLiteral("banner_explain_boilie_candidate"));
    QCOMPARE(p.bannerDetailKeys, (QStringList{QStringLiteral("banner_detail_original_remains_boilie"),
                                              QStringLiteral("banner_detail_rq_unchanged"),
                                              QStringLiteral("banner_detail_no_convert_duplicate")}));
    QVERIFY(!p.mechanical.available && !p.releaseStructure.available && !p.time.available);
    QVERIFY(p.signalAdvantage.blockedCandidate);
    QVERIFY(!p.signalAdvantage.available);
    QVERIFY(p.signalAdvantage.components.isEmpty());
    // The supplied label must not come through. The fingerprint of the blocked state is a
    // constant, the same one that signalAdvantageStates expects, so it depends on neither the
    // label nor the result.
    QVERIFY(p.signalAdvantage.feedLabel.isEmpty());
    QCOMPARE(p.signalAdvantage.fingerprint, QStringLiteral("5ddc3895b2c42c42"));
}

void TestHookbaitAnalysisPresentation::dualPerformanceNotApplicable()
{
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(TestSupport::neutralWafterCase());
    HookbaitDualPerformance dual = chain.dual;
    // Confirms the starting state, so that the flag cleared on the next line is the only reason
    // for the views to disappear. The contributions stay filled in the copy.
    QVERIFY(dual.applicable);
    dual.applicable = false;
    HookbaitAnalysisInput input;
    input.dualPerformance = &dual;
    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    QVERIFY(!p.mechanical.available);
    QVERIFY(!p.biological.available);
    // An unavailable performance view has an empty fingerprint. The signal view behaves
    // differently and has a fixed one for its unavailable states.
    QVERIFY(p.mechanical.fingerprint.isEmpty());
    QVERIFY(p.biological.fingerprint.isEmpty());
    QVERIFY(!p.visible);
}

// The count must be exactly four, not at least four: the row with five is rejected just like the
// one with three. The last row shows that the right count does not help when the model is not
// applicable.
void TestHookbaitAnalysisPresentation::timeViewNeedsFourCheckpoints_data()
{
    QTest::addColumn<int>("checkpoints");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<bool>("available");
    QTest::addRow("three") << 3 << true << false;
    QTest::addRow("four") << 4 << true << true;
    QTest::addRow("five") << 5 << true << false;
    QTest::addRow("four, not applicable") << 4 << false << false;
}

void TestHookbaitAnalysisPresentation::timeViewNeedsFourCheckpoints()
{
    QFETCH(int, checkpoints);
    QFETCH(bool, applicable);
    QFETCH(bool, available);
    HookbaitTimeModel model = timeModel(checkpoints);
    model.applicable = applicable;
    HookbaitAnalysisInput input;
    input.timeModel = &model;
    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    QCOMPARE(p.time.available, available);
    // All or nothing: a model with three checkpoints gives no rows at all, not three.
    QCOMPARE(p.time.checkpoints.size(), available ? 4 : 0);
    // The time model is the only data in this input, so its view alone decides whether the section
    // is visible.
    QCOMPARE(p.visible, available);
    QCOMPARE(p.time.fingerprint.isEmpty(), !available);
}

void TestHookbaitAnalysisPresentation::releaseViewNeedsEvaluatedEvidence()
{
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(TestSupport::neutralWafterCase());
    // A copy, because the chain is const and the flag is cleared further down. The input points at
    // this copy, so the later build sees the change without a new assignment.
    HookbaitReleaseEvidence evidence = chain.release;
    QVERIFY(evidence.evaluated);
    HookbaitAnalysisInput input;
    input.releaseEvidence = &evidence;
    const HookbaitReleaseStructureView shown = HookbaitAnalysisPresentation::build(input).releaseStructure;
    QVERIFY(shown.available);
    QStringList ids;
    for (const HookbaitReleaseMetricRow &row : shown.metrics)
        ids << row.metricId;
    // List comparison takes order into account, so this fixes the display order as well as the
    // ids. The check on the last metric below relies on evidence_confidence coming at the end.
    QCOMPARE(ids, (QStringList{QStringLiteral("soluble_release_potential"), QStringLiteral("structural_breakdown_risk"),
                               QStringLiteral("structural_retention_evidence"), QStringLiteral("release_quality"),
                               QStringLiteral("evidence_confidence")}));
    // The confidence always has a level; issues give their reason as a limitation and their id as an issue.
    QVERIFY(shown.metrics.last().hasLevel);
    QCOMPARE(shown.semanticsKey, QStringLiteral("release_semantics_absolute_vs_target"));
    QCOMPARE(shown.issueKeys.size(), evidence.limitations.size());

    evidence.evaluated = false;
    // The metrics and limitations are still in the evidence; clearing the flag is enough to
    // withhold the view.
    QVERIFY(!HookbaitAnalysisPresentation::build(input).releaseStructure.available);
}

// The agreement codes as the rows use them: 3 when both profiles give the same status, 1 when they
// differ, 2 when only one can be evaluated and 0 when neither can. A profile id appears only with
// code 2, because only then does the status belong to a single profile. With code 1 the status
// stays empty as well, since there is no common answer.
void TestHookbaitAnalysisPresentation::targetAgreement_data()
{
    QTest::addColumn<int>("balancedStatus"); // -1: no evaluation row
    QTest::addColumn<bool>("balancedEvaluable");
    QTest::addColumn<int>("hnvStatus");
    QTest::addColumn<uint>("agreement");
    QTest::addColumn<QString>("statusKey");
    QTest::addColumn<QString>("profileId");

    QTest::addRow("both within") << 1 << true << 1 << 3u << "within_target" << "";
    QTest::addRow("disagree") << 1 << true << 0 << 1u << "" << "";
    QTest::addRow("balanced only, hnv unavailable") << 1 << true << 3 << 2u << "within_target" << "balanced";
    // Balanced has status 1 but is marked not available, so it is passed over. The status 0 of hnv
    // then stands alone and gives code 2 with below_target.
    QTest::addRow("hnv only, balanced not evaluable") << 1 << false << 0 << 2u << "below_target" << "hnv";
    QTest::addRow("neither") << -1 << true << -1 << 0u << "" << "";
}

// Calls the resolver directly with a row that has only its metric id filled in, which is what ties
// it to the evaluation rows of the two profiles.
void TestHookbaitAnalysisPresentation::targetAgreement()
{
    QFETCH(int, balancedStatus);
    QFETCH(bool, balancedEvaluable);
    QFETCH(int, hnvStatus);
    QFETCH(uint, agreement);
    QFETCH(QString, statusKey);
    QFETCH(QString, profileId);

    const QString id = QStringLiteral("release_quality");
    HookbaitTargetProfileResult balanced;
    HookbaitTargetProfileResult hnv;
    hnv.kind = HookbaitTargetProfileKind::Hnv;
    // For -1 nothing is added, so the profile has no entry for this metric at all. That differs
    // from an entry that exists but is unavailable, and both have to count as no answer.
    if (balancedStatus >= 0)
        balanced.targets << evaluation(id, HookbaitTargetStatus(balancedStatus), balancedEvaluable);
    if (hnvStatus >= 0) {
        // An unavailable first row is passed over, so the second decides.
        hnv.targets << evaluation(id, HookbaitTargetStatus::Unavailable);
        // With status 3 the unavailable row above stays the only one. With 0 or 1 there are two
        // rows of the same id, and a search that stopped at the first would miss the usable one.
        if (hnvStatus != 3)
            hnv.targets << evaluation(id, HookbaitTargetStatus(hnvStatus));
    }
    HookbaitReleaseMetricRow row;
    row.metricId = id;
    HookbaitAnalysisPresentation::resolveTargetAgreement(row, &balanced, &hnv);
    QCOMPARE(row.targetAgreement, agreement);
    QCOMPARE(row.targetStatusKey, statusKey);
    QCOMPARE(row.targetProfileId, profileId);

    // A row without a level never gets target fields.
    HookbaitReleaseStructureView view;
    // The row gets the same two profiles as the direct call but comes out without a level. Its
    // agreement must stay 0 even for the data row where the direct call gives 3.
    HookbaitAnalysisPresentation::addReleaseMetricRow(view, id, id, id, id, 0.4, 5, &balanced, &hnv);
    QCOMPARE(view.metrics.at(0).hasLevel, false);
    QCOMPARE(view.metrics.at(0).targetAgreement, 0u);
    QCOMPARE(view.metrics.at(0).levelKey, QStringLiteral("unavailable"));
}

// The states in order of precedence: a block wins even over a complete result with a label, and a
// comparison needs both the result and a non-empty label. Lacking either one leads to the same
// fingerprint, so the two cases count as one state. The last row leaves its fingerprint empty
// because the test works it out from the content.
void TestHookbaitAnalysisPresentation::signalAdvantageStates_data()
{
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("fingerprint");

    QTest::addRow("blocked ignores a result") << true << "Feed A" << true << false << "5ddc3895b2c42c42";
    QTest::addRow("no result") << false << "Feed A" << false << false << "299365334b65f015";
    QTest::addRow("empty label") << true << "" << false << false << "299365334b65f015";
    QTest::addRow("compared") << true << "Feed A" << false << true << "";
}

void TestHookbaitAnalysisPresentation::signalAdvantageStates()
{
    QFETCH(bool, withResult);
    QFETCH(QString, label);
    QFETCH(bool, blocked);
    QFETCH(bool, available);
    QFETCH(QString, fingerprint);

    // Declared outside the choice below so that the pointer stays valid during build, whether or
    // not the row uses it.
    const HookbaitSignalAdvantage signal = signalResult();
    HookbaitAnalysisInput input;
    input.signalAdvantage = withResult ? &signal : nullptr;
    input.feedLabel = label;
    input.signalBlocked = blocked;
    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    const HookbaitSignalAdvantageView &view = p.signalAdvantage;
    QCOMPARE(view.available, available);
    QCOMPARE(view.feedSelected, available);
    QCOMPARE(view.blockedCandidate, blocked);
    // The signal view never makes the section visible on its own.
    QVERIFY(!p.visible);
    if (!available) {
        QCOMPARE(view.fingerprint, fingerprint);
        QVERIFY(view.components.isEmpty());
        // Ends this data row only; the checks that follow apply to a finished comparison.
        return;
    }
    QCOMPARE(view.feedLabel, label);
    QCOMPARE(view.statusKey, QStringLiteral("sa_advantage"));
    QCOMPARE(view.index, 0.34);
    QCOMPARE(view.availabilityKey, QStringLiteral("availability_available"));
    QCOMPARE(view.components.size(), 1);
    // The group is derived from the signal id free_amino_signal. The component's status is its own
    // and may differ from the overall one, here strong advantage against advantage.
    QCOMPARE(view.components.at(0).groupKey, QStringLiteral("group_nutritional_amino_quality"));
    QCOMPARE(view.components.at(0).statusKey, QStringLiteral("sa_strong_advantage"));
    QCOMPARE(view.reasonKeys, QStringList{QStringLiteral("stronger_free_amino_signal")});
    QCOMPARE(view.limitationKeys, QStringList{QStringLiteral("fish_response_not_predicted")});
    QCOMPARE(view.disclaimerKeys.size(), 3);
    // The hashed text joins a prefix, the fingerprint of the result and the status key, which for
    // this fixture gives sa|abc|sa_advantage. Changing the format of any part changes the expected
    // value.
    QCOMPARE(view.fingerprint, hookbaitShortFingerprint(QStringLiteral("sa|abc|sa_advantage")));
}

// Shows what the performance fingerprints react to. Each variant is a fresh copy of the chain's
// result, so it differs from the reference in one respect and changes do not add up.
void TestHookbaitAnalysisPresentation::performanceFingerprints()
{
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(TestSupport::neutralWafterCase());
    HookbaitAnalysisInput input;
    input.dualPerformance = &chain.dual;
    const HookbaitAnalysisPresentation reference = HookbaitAnalysisPresentation::build(input);
    // The swap further down uses items 0 and 1. A failed QVERIFY leaves the test, so those indexes
    // are not reached with fewer than two groups.
    QVERIFY(reference.mechanical.groups.size() >= 2);

    // A difference below the sixth decimal does not show; one above it does.
    HookbaitDualPerformance tiny = chain.dual;
    // 1e-8 lies two orders of magnitude below the sixth decimal, while the 0.001 used next lies
    // three orders above it.
    tiny.mechanical.contributions[0].contributionPoints += 1e-8;
    input.dualPerformance = &tiny;
    QCOMPARE(HookbaitAnalysisPresentation::build(input).mechanical.fingerprint, reference.mechanical.fingerprint);

    HookbaitDualPerformance shown = chain.dual;
    shown.mechanical.contributions[0].contributionPoints += 0.001;
    input.dualPerformance = &shown;
    const HookbaitAnalysisPresentation changed = HookbaitAnalysisPresentation::build(input);
    QVERIFY(changed.mechanical.fingerprint != reference.mechanical.fingerprint);
    // A mechanical change must not spill over into the biological fingerprint, but it has to reach
    // the one for the whole presentation.
    QCOMPARE(changed.biological.fingerprint, reference.biological.fingerprint);
    QVERIFY(changed.fingerprint != reference.fingerprint);

    // Group order is part of the fingerprint.
    HookbaitDualPerformance reordered = chain.dual;
    // The same groups with the same values, only in another order. The view must keep the order of
    // the model, which the group id below confirms before the fingerprints are compared.
    reordered.mechanical.contributions.swapItemsAt(0, 1);
    input.dualPerformance = &reordered;
    const HookbaitAnalysisPresentation swapped = HookbaitAnalysisPresentation::build(input);
    QCOMPARE(swapped.mechanical.groups.at(0).groupId, chain.dual.mechanical.contributions.at(1).groupId);
    QVERIFY(swapped.mechanical.fingerprint != reference.mechanical.fingerprint);
}

// The same popup targets are built first as a popup and then as a wafter, so the type and context
// in the input decide whether the popup rows appear, not the target data.
void TestHookbaitAnalysisPresentation::popupTargetRowsOnlyForPopups()
{
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(TestSupport::popupCase());
    const auto popupRows = [](const HookbaitTargetProfilePresentation &profile) {
        int n = 0;
        for (const HookbaitTargetMetricRow &row : profile.metrics)
            n += row.metricId.startsWith(QLatin1String("popup_")) ? 1 : 0;
        return n;
    };
    HookbaitAnalysisInput input;
    input.balancedTarget = &chain.balanced;
    input.hnvTarget = &chain.hnv;
    input.hookbaitType = 2;
    input.context = HookbaitPresentationContext::NativePopup;
    const HookbaitAnalysisPresentation popup = HookbaitAnalysisPresentation::build(input);
    // Needed for the zeros below to mean anything: it shows that these targets do produce popup
    // rows when the context asks for them.
    QVERIFY(popupRows(popup.targets.balanced) > 0);
    input.hookbaitType = 1;
    input.context = HookbaitPresentationContext::NativeWafter;
    const HookbaitAnalysisPresentation wafter = HookbaitAnalysisPresentation::build(input);
    QCOMPARE(popupRows(wafter.targets.balanced), 0);
    QCOMPARE(popupRows(wafter.targets.hnv), 0);
    // Dropping the popup rows does not hide the targets. They remain visible and, as the only data
    // in the input, make the whole section visible too.
    QVERIFY(wafter.targets.visible);
    QVERIFY(wafter.visible);
}

// The switch and the log capture are both created before build, because the line is written during
// that call.
void TestHookbaitAnalysisPresentation::diagnosticLine()
{
    ScopedSwitch on("QVN_HOOKBAIT_ANALYSIS_UI_DEBUG", "1");
    LogCapture log;
    HookbaitAnalysisInput input;
    // A value that has no banner title. The diagnostic line still needs a context name and falls
    // back to native_wafter, so the two outputs treat the same value differently.
    input.context = HookbaitPresentationContext(7);
    const HookbaitAnalysisPresentation p = HookbaitAnalysisPresentation::build(input);
    QVERIFY(p.bannerTitleKey.isEmpty());
    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_HOOKBAIT_ANALYSIS_UI_DEBUG]"));
    // One build writes exactly one line. Searching for the tag keeps other log output from
    // affecting the count.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0), QStringLiteral("[QVN_HOOKBAIT_ANALYSIS_UI_DEBUG] event=presentation_build context="
                                         "native_wafter visible=0 mech=0 bio=0 fp=")
                              + p.fingerprint);
}

// Supplies a main function with a core application and no GUI, which is enough because the tests
// compare only data. The moc include after it is required since the Q_OBJECT class is declared in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestHookbaitAnalysisPresentation)
#include "TestHookbaitAnalysisPresentation.moc"
