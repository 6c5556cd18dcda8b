// Explanation entries: the capped native/profile/candidate set, pinning, sources and
// set fingerprint, the development-path and recommendation sets, the diagnostic
// lines, and the list of text keys the cards must provide.
#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "advisor/wafter/HookbaitExplanationEntries.h"
#include "advisor/wafter/HookbaitExplanationTextKeys.h"
#include "presentation/hookbait/HookbaitPerformanceExplanations.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "advisor/wafter/WafterAdviceExplanations.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <algorithm>

#include <limits>

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;
using C = HookbaitExplanationContext;
using Items = QList<HookbaitExplanationItem>;

namespace {

// Reduces a list to its explanation ids in their present order, so one QCOMPARE against a string
// list checks membership and ranking together, and a failing test prints readable ids instead of
// item structs.
QStringList ids(const Items &items)
{
    QStringList out;
    for (const HookbaitExplanationItem &item : items)
        out << item.explanationId;
    return out;
}

// Returns the first item with the given id, or nullptr when the set has none, so tests can use it
// both to fetch an item and to assert absence. The pointer refers to storage inside the set's item
// list: it is valid only while that set lives and its items are left alone, so never call this on
// a temporary set and keep the result.
const HookbaitExplanationItem *find(const HookbaitExplanationSet &set, const QString &id)
{
    for (const HookbaitExplanationItem &item : set.items) {
        if (item.explanationId == id)
            return &item;
    }
    return nullptr;
}

// Builds a minimal item for the tests that call the pinning and finalizing functions directly.
// Only id, kind and severity vary between items; the text keys and the 0.5 are constants.
HookbaitExplanationItem made(const QString &id, K kind, S severity = S::Info)
{
    HookbaitExplanationItem item = makeHookbaitExplanationItem(id, kind, severity, QStringLiteral("headline_t"),
                                                               QStringLiteral("body_t"), 0.5);
    // The fingerprint is taken last, once the other fields are filled, because it is computed from
    // the finished item.
    item.fingerprint = hookbaitExplanationItemFingerprint(item);
    return item;
}

// Nine items from the mechanical side alone: four blocker codes, strongest/weakest,
// three structure codes. None of them is pinned.
HookbaitPerformanceDimension nineItemMechanical()
{
    HookbaitPerformanceDimension mechanical;
    mechanical.confidence = 0.6;
    mechanical.limitingFactors = {QStringLiteral("weak_retention_evidence"), QStringLiteral("elevated_breakdown_risk")};
    mechanical.strengths = {QStringLiteral("good_release_window"), QStringLiteral("steady_retention")};
    // The two groups have clearly different points, 30 against 5, so the strongest and the weakest
    // contribution are distinct and cannot tie.
    HookbaitGroupContribution a;
    a.groupId = QStringLiteral("balance");
    a.contributionPoints = 30;
    HookbaitGroupContribution b;
    b.groupId = QStringLiteral("integrity");
    b.contributionPoints = 5;
    mechanical.contributions = {a, b};
    HookbaitScoreAdjustment cap;
    cap.adjustmentId = QStringLiteral("confidence_cap");
    cap.kind = 2;
    cap.reasonCode = QStringLiteral("low_confidence");
    mechanical.adjustments = {cap};
    return mechanical;
}

// Release evidence with the three values at 0.5 and the three levels at Moderate, so no single
// reading stands out. Together with nineItemMechanical() it adds exactly one more item, the
// release and breakdown distinction. The "release_fp" fingerprint is matched literally in
// sources(), so changing it here breaks that test.
HookbaitReleaseEvidence middleRelease()
{
    HookbaitReleaseEvidence release;
    release.evaluated = true;
    release.solubleReleasePotential01 = 0.5;
    release.structuralBreakdownRisk01 = 0.5;
    release.structuralRetentionEvidence01 = 0.5;
    release.solubleReleaseLevel = ReleaseEvidenceLevel::Moderate;
    release.structuralBreakdownLevel = ReleaseEvidenceLevel::Moderate;
    release.structuralRetentionLevel = ReleaseEvidenceLevel::Moderate;
    release.fingerprint = QStringLiteral("release_fp");
    return release;
}

// Scores are on a 0 to 100 scale while the remaining metrics run from 0 to 1. Those metrics are
// constants, so two snapshots built here differ only in their scores. The trade-off rows are
// written against these exact starting values (breakdown 0.3, retention 0.6, soluble 0.4, release
// quality 0.5), so a change here shifts the expected trade-offs.
WafterCandidateSnapshot snapshot(double mechanical100, double biological100)
{
    WafterCandidateSnapshot s;
    s.mechanicalScore100 = mechanical100;
    s.biologicalScore100 = biological100;
    s.physicsBalance01 = 0.5;
    s.solubleReleasePotential01 = 0.4;
    s.structuralBreakdownRisk01 = 0.3;
    s.structuralRetentionEvidence01 = 0.6;
    s.releaseQuality01 = 0.5;
    return s;
}

// The base case that the recommendation tests start from and then alter in one or two fields. By
// itself it has one improvement, mechanical 55 to 62, an unchanged biological score of 40, one
// operation, and a confidence of 0.6 that lies above the warning limit of 0.55. No metric gets
// worse, so it yields no trade-off.
WafterDevelopmentRecommendation recommendation()
{
    WafterDevelopmentRecommendation rec;
    rec.goalId = QStringLiteral("goal_mechanical_balance");
    rec.focusMetricIds = {QStringLiteral("physics_balance")};
    WafterFormulationOperation op;
    op.ingredientId = QStringLiteral("cork_dust");
    op.kind = int(WafterOperationKind::Increase);
    op.currentAmount = 0.02;
    op.projectedAmount = 0.05;
    rec.operations = {op};
    rec.baseline = snapshot(55, 40);
    rec.projected = snapshot(62, 40);
    rec.biologicalDelta01 = 0.0;
    rec.confidence01 = 0.6;
    rec.fingerprint = QStringLiteral("rec_fp");
    // The snapshot fingerprints have to be set after the two assignments from snapshot(), since
    // those replace the whole struct and would wipe them.
    rec.baseline.fingerprint = QStringLiteral("base_fp");
    rec.projected.fingerprint = QStringLiteral("proj_fp");
    return rec;
}

} // namespace

// QtTest runs the private slots as test functions, except those ending in _data, which supply the
// rows for the slot with the same name in front of that suffix. Renaming one half of such a pair
// without the other leaves the test without its rows. The class has no fields: each test builds
// its own input, so the tests do not depend on the order in which they run.
class TestHookbaitExplanationEntries : public QObject
{
    Q_OBJECT

private slots:
    void capKeepsSixBest();
    void releaseDistinctionPinnedBack();
    void candidateItemPinnedOnlyInCandidateContext_data();
    void candidateItemPinnedOnlyInCandidateContext();
    void pinReplacesLastWhenAllPinned();
    void pinIgnoresUnknownId();
    void profileContext_data();
    void profileContext();
    void signalAdvantageContext_data();
    void signalAdvantageContext();
    void candidateFillsOnlyMissingResults();
    void emptyInput();
    void sources();
    void setFingerprint();
    void popupChainSet();
    void debugLines();
    void pathStatus_data();
    void pathStatus();
    void recommendationMainImprovement();
    void recommendationChangeItem();
    void recommendationTradeOff_data();
    void recommendationTradeOff();
    void recommendationUnchangedBiological_data();
    void recommendationUnchangedBiological();
    void recommendationConfidence_data();
    void recommendationConfidence();
    void recommendationCap();
    void recommendationWithoutRecommendation();
    void textKeysWritten();
};

void TestHookbaitExplanationEntries::capKeepsSixBest()
{
    // Kept in a named local because the input struct stores only a pointer to it; the object has
    // to live until the set has been built. The other tests follow the same pattern.
    const HookbaitPerformanceDimension mechanical = nineItemMechanical();
    Items all;
    addMechanicalPerformanceExplanations(all, mechanical, C::NativeWafterCurrent, BaitType::Wafter);
    // Guards the premise of the test: with six items or fewer the cap would never act and the
    // checks below would prove nothing.
    QCOMPARE(all.size(), 9);

    HookbaitExplanationInput input;
    input.mechanical = &mechanical;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    QVERIFY(set.applicable);
    QCOMPARE(set.items.size(), 6);
    QCOMPARE(set.suppressedNoiseCount, 3);
    // The expected result is worked out independently: sort the nine items, then take the first
    // six. Equal ids show that the builder ranks before it cuts, and the three left over are the
    // ones counted as suppressed. The direct call names its context and bait type while the input
    // relies on its defaults, so both routes must agree on them.
    sortHookbaitExplanations(all);
    QCOMPARE(ids(set.items), ids(all.mid(0, 6)));
    QCOMPARE(set.methodology, QStringLiteral("hookbait_explanations_4.10l.1"));
}

void TestHookbaitExplanationEntries::releaseDistinctionPinnedBack()
{
    // Nine mechanical items plus one from the release evidence make ten, so six are kept and four
    // are counted as suppressed. Pinning swaps an item rather than adding one, which is why the
    // size stays at six.
    const HookbaitPerformanceDimension mechanical = nineItemMechanical();
    const HookbaitReleaseEvidence release = middleRelease();
    HookbaitExplanationInput input;
    input.mechanical = &mechanical;
    input.releaseEvidence = &release;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    QCOMPARE(set.items.size(), 6);
    QCOMPARE(set.suppressedNoiseCount, 4);
    QVERIFY(find(set, QStringLiteral("release_vs_breakdown_distinction")));
    // Sorting a copy again must change nothing. This catches a pinned item that is simply left at
    // the end of the list instead of being moved to its proper rank.
    Items sorted = set.items;
    sortHookbaitExplanations(sorted);
    QCOMPARE(ids(sorted), ids(set.items));
}

// The context travels as an int column and is cast back in the test, which spares the enum a
// metatype registration.
void TestHookbaitExplanationEntries::candidateItemPinnedOnlyInCandidateContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("pinned");
    QTest::addRow("candidate context") << int(C::BoilieWafterCandidateCurrent) << true;
    QTest::addRow("native wafter context") << int(C::NativeWafterCurrent) << false;
}

void TestHookbaitExplanationEntries::candidateItemPinnedOnlyInCandidateContext()
{
    QFETCH(int, context);
    QFETCH(bool, pinned);
    const HookbaitPerformanceDimension mechanical = nineItemMechanical();
    BoilieWafterCandidateAnalysis candidate;
    candidate.fingerprint = QStringLiteral("candidate_fp");
    HookbaitExplanationInput input;
    input.context = C(context);
    input.mechanical = &mechanical;
    input.candidateAnalysis = &candidate;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    QCOMPARE(set.items.size(), 6);
    QCOMPARE(find(set, QStringLiteral("candidate_analysis_not_conversion")) != nullptr, pinned);
    // Four are suppressed in both rows, because nine mechanical items and one candidate item
    // compete for six places either way. The candidate item is therefore produced in the native
    // context too and merely loses to the cap there; what differs between the contexts is the
    // pinning, not the creation.
    QCOMPARE(set.suppressedNoiseCount, 4);
}

void TestHookbaitExplanationEntries::pinReplacesLastWhenAllPinned()
{
    // The full list is where a pinned item is fetched from once the cut has dropped it. Here p3 is
    // wanted, the limit of two is reached and both kept items are pinned themselves, so there is
    // no unpinned one to remove. The last one, p2, gives way and the result is p1, p3.
    const Items full{made("p1", K::Strength), made("p2", K::Strength), made("p3", K::Limitation)};
    Items kept{made("p1", K::Strength), made("p2", K::Strength)};
    pinHookbaitExplanations(kept, full, {"p1", "p2", "p3"}, 2);
    QCOMPARE(ids(kept), (QStringList{"p1", "p3"}));

    // Below the maximum the pinned item is added, never beyond it.
    Items room{made("a", K::Strength)};
    pinHookbaitExplanations(room, full, {"p3"}, 3);
    QCOMPARE(ids(room), (QStringList{"a", "p3"}));
    // At the maximum it pushes out the lowest unpinned item even if that ranks higher.
    Items fullKept{made("x", K::MandatoryBlocker), made("y", K::Goal), made("p1", K::Strength)};
    // Going up from the end, p1 is on the pin list and is passed over, y is the first item that is
    // not, so y leaves and p3 comes in. The top item x stays, which gives x, p1, p3.
    pinHookbaitExplanations(fullKept, full, {"p1", "p3"}, 3);
    QCOMPARE(ids(fullKept), (QStringList{"x", "p1", "p3"}));
}

void TestHookbaitExplanationEntries::pinIgnoresUnknownId()
{
    // The list serves both as the kept items and as the source, so "missing" cannot be found in
    // it. The limit of one is already reached, which makes the case sharp: removing an item before
    // looking up its replacement would lose "a" and leave the list empty.
    Items kept{made("a", K::Strength)};
    pinHookbaitExplanations(kept, kept, {"missing"}, 1);
    QCOMPARE(ids(kept), QStringList{"a"});
}

// Both profiles are supplied in every row; only the context decides which of them are explained.
// The two profile contexts narrow the set to their own profile, whereas the pop-up context shows
// both, with the hnv item ahead of the balanced one.
void TestHookbaitExplanationEntries::profileContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("hnv only") << int(C::HnvProfileCurrent) << QStringList{"profile_readiness_hnv_aligned"};
    QTest::addRow("balanced only") << int(C::BalancedProfileCurrent)
                                   << QStringList{"profile_readiness_balanced_partially_aligned"};
    QTest::addRow("both elsewhere") << int(C::NativePopupCurrent)
                                    << QStringList{"profile_readiness_hnv_aligned",
                                                   "profile_readiness_balanced_partially_aligned"};
}

void TestHookbaitExplanationEntries::profileContext()
{
    QFETCH(int, context);
    QFETCH(QStringList, expected);
    // The kind is left at its default here, and the expected ids show that this default stands for
    // the balanced profile. The other result has to set its kind explicitly, or it would be
    // explained under the wrong id.
    HookbaitTargetProfileResult balanced;
    balanced.readiness = HookbaitReadiness::PartiallyAligned;
    HookbaitTargetProfileResult hnv;
    hnv.kind = HookbaitTargetProfileKind::Hnv;
    hnv.readiness = HookbaitReadiness::Aligned;
    HookbaitExplanationInput input;
    input.context = C(context);
    input.balancedProfile = &balanced;
    input.hnvProfile = &hnv;
    QCOMPARE(ids(buildHookbaitExplanations(input).items), expected);
}

// The same availability value 3 appears in two contexts with opposite outcomes: a native set stays
// silent about a comparison that does not apply, while the comparison context has to say so. Value
// 0 is explained in the native set as well.
void TestHookbaitExplanationEntries::signalAdvantageContext_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("availability");
    QTest::addColumn<bool>("explained");
    QTest::addRow("not applicable in a native set") << int(C::NativeWafterCurrent) << 3 << false;
    QTest::addRow("not applicable in the comparison") << int(C::SignalAdvantageComparison) << 3 << true;
    QTest::addRow("available in a native set") << int(C::NativeWafterCurrent) << 0 << true;
}

void TestHookbaitExplanationEntries::signalAdvantageContext()
{
    QFETCH(int, context);
    QFETCH(int, availability);
    QFETCH(bool, explained);
    HookbaitSignalAdvantage advantage;
    advantage.availability = HookbaitAvailability(availability);
    HookbaitExplanationInput input;
    input.context = C(context);
    input.signalAdvantage = &advantage;
    // The signal advantage is the only input, so the item count is exactly one or zero, and
    // applicable has to follow it: a set without items is not applicable.
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    QCOMPARE(set.items.size(), explained ? 1 : 0);
    QCOMPARE(set.applicable, explained);
}

void TestHookbaitExplanationEntries::candidateFillsOnlyMissingResults()
{
    BoilieWafterCandidateAnalysis candidate;
    HookbaitReleaseEvidence candidateRelease = middleRelease();
    // The candidate's value is set to 0.9 while the caller's own evidence stays at 0.5, so the
    // number in the resulting item reveals which of the two was used.
    candidateRelease.solubleReleasePotential01 = 0.9;
    candidate.releaseEvidence = candidateRelease;
    HookbaitTargetProfileResult hnv;
    hnv.kind = HookbaitTargetProfileKind::Hnv;
    candidate.hnvProfile = hnv;
    const HookbaitReleaseEvidence own = middleRelease();
    HookbaitExplanationInput input;
    input.context = C::BoilieWafterCandidateCurrent;
    input.releaseEvidence = &own;
    input.candidateAnalysis = &candidate;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    const HookbaitExplanationItem *distinction = find(set, QStringLiteral("release_vs_breakdown_distinction"));
    QVERIFY(distinction);
    // 0.5 means that the directly supplied evidence wins over the copy inside the candidate
    // analysis. The hnv profile was not supplied directly, so it is taken from the candidate, and
    // its untouched readiness shows up as insufficient evidence in the item id.
    QVN_COMPARE_NEAR(distinction->evidence.first().current, 0.5, 1e-12);
    QVERIFY(find(set, QStringLiteral("profile_readiness_hnv_insufficient_evidence")));
    QVERIFY(find(set, QStringLiteral("candidate_analysis_not_conversion")));
}

void TestHookbaitExplanationEntries::emptyInput()
{
    // A default input has no results to explain, yet the set is still finalized: its fingerprint
    // has the usual 16 characters, so code that compares fingerprints needs no special case for an
    // empty set.
    const HookbaitExplanationSet set = buildHookbaitExplanations({});
    QVERIFY(!set.applicable);
    QVERIFY(set.items.isEmpty());
    QCOMPARE(set.fingerprint.size(), 16);
}

void TestHookbaitExplanationEntries::sources()
{
    // Sources keep the order in which they are first seen, with the extra sources at the front.
    // "release_fp" comes in as an extra and again from the release evidence but is listed once, at
    // its first position. The empty extra and the empty balanced profile fingerprint are dropped.
    // The time model contributes two entries, its trajectory fingerprint before its semantic one.
    const HookbaitReleaseEvidence release = middleRelease();
    HookbaitTargetProfileResult balanced;
    balanced.fingerprint = QString();
    HookbaitTimeModel time;
    time.trajectoryFingerprint = QStringLiteral("traj_fp");
    time.semanticFingerprint = QStringLiteral("sem_fp");
    HookbaitSignalAdvantage advantage;
    advantage.fingerprint = QStringLiteral("signal_fp");
    BoilieWafterCandidateAnalysis candidate;
    candidate.fingerprint = QStringLiteral("candidate_fp");
    HookbaitExplanationInput input;
    input.extraSources = {QStringLiteral("release_fp"), QString(), QStringLiteral("extra")};
    input.releaseEvidence = &release;
    input.balancedProfile = &balanced;
    input.timeModel = &time;
    input.signalAdvantage = &advantage;
    input.candidateAnalysis = &candidate;
    HookbaitExplanationSet set;
    // Calls the collector by itself on an empty set, so the outcome does not depend on which items
    // would be built or cut.
    collectHookbaitExplanationSources(set, input);
    QCOMPARE(set.sources,
             (QStringList{"release_fp", "extra", "traj_fp", "sem_fp", "signal_fp", "candidate_fp"}));
}

void TestHookbaitExplanationEntries::setFingerprint()
{
    HookbaitExplanationSet set;
    set.sources = {QStringLiteral("s1"), QStringLiteral("s2")};
    set.items = {made("a", K::Strength), made("b", K::TradeOff, S::Caution)};
    // The copy is made before finalizing, so both sets go through the full calculation. With items
    // and sources reversed the fingerprints must still match: the fingerprint identifies the
    // content and not the order in which it was gathered.
    HookbaitExplanationSet reordered = set;
    std::reverse(reordered.items.begin(), reordered.items.end());
    std::reverse(reordered.sources.begin(), reordered.sources.end());
    finalizeHookbaitExplanationSet(set);
    finalizeHookbaitExplanationSet(reordered);
    QCOMPARE(set.tradeOffCount, 1);
    QCOMPARE(reordered.fingerprint, set.fingerprint);

    HookbaitExplanationSet reprioritised = set;
    reprioritised.items[1].priority = 5;
    // Clearing the stored value makes finalizing fill it in again. The new item fingerprint must
    // differ because it covers the priority, and the set fingerprint must differ in turn because
    // it covers its items. A change in one item thus reaches the top.
    reprioritised.items[1].fingerprint.clear();
    finalizeHookbaitExplanationSet(reprioritised);
    QVERIFY(reprioritised.items[1].fingerprint != set.items[1].fingerprint);
    QVERIFY(reprioritised.fingerprint != set.fingerprint);

    // Identical items and sources under another context must not share a fingerprint, otherwise a
    // set made for one view could be mistaken for that of another.
    HookbaitExplanationSet otherContext = set;
    otherContext.context = C::NativePopupCurrent;
    finalizeHookbaitExplanationSet(otherContext);
    QVERIFY(otherContext.fingerprint != set.fingerprint);
}

void TestHookbaitExplanationEntries::popupChainSet()
{
    // The real model chain of a pop-up: every item is keyed, ordered and free of fish claims.
    const TestSupport::HookbaitCase popup = TestSupport::popupCase();
    // The input below holds pointers into this chain, so the chain has to outlive both calls to
    // the builder.
    const TestSupport::HookbaitChain chain = TestSupport::buildHookbaitChain(popup);
    HookbaitExplanationInput input;
    input.context = C::NativePopupCurrent;
    input.baitType = 2;
    input.mechanical = &chain.dual.mechanical;
    input.biological = &chain.dual.biological;
    input.releaseEvidence = &chain.release;
    input.balancedProfile = &chain.balanced;
    input.hnvProfile = &chain.hnv;
    input.timeModel = &chain.time;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    QVERIFY(set.applicable);
    // The real chain may yield fewer than six items, so only the upper limit is fixed. The
    // distinction and time model items must be present whatever else competes for a place.
    QVERIFY(set.items.size() <= 6);
    QVERIFY(find(set, QStringLiteral("release_vs_breakdown_distinction")));
    QVERIFY(find(set, QStringLiteral("time_model_checkpoint_trajectory")));
    QVERIFY(set.sources.contains(chain.release.fingerprint));
    for (const HookbaitExplanationItem &item : set.items) {
        QVERIFY2(item.headlineKey.startsWith(QLatin1String("headline_")), qPrintable(item.headlineKey));
        QVERIFY2(item.bodyKey.startsWith(QLatin1String("body_")), qPrintable(item.bodyKey));
        // Recomputes the fingerprint from the delivered item; a mismatch would mean that a field
        // was changed after the fingerprint had been taken.
        QCOMPARE(item.fingerprint, hookbaitExplanationItemFingerprint(item));
    }
    // A second build from the same input must give the same fingerprint, so nothing that varies
    // from call to call, such as a time or an address, may enter it.
    QCOMPARE(buildHookbaitExplanations(input).fingerprint, set.fingerprint);
}

void TestHookbaitExplanationEntries::debugLines()
{
    // The switch and the capture must both exist before the set is built, because the lines are
    // written during that call.
    ScopedSwitch on("QVN_HOOKBAIT_EXPLANATION_DEBUG", "1");
    LogCapture log("qvn.analysis.hookbait.explanation");
    HookbaitSignalAdvantage advantage;
    advantage.status = SignalAdvantageLevel::Similar;
    HookbaitExplanationInput input;
    input.context = C::SignalAdvantageComparison;
    input.signalAdvantage = &advantage;
    const HookbaitExplanationSet set = buildHookbaitExplanations(input);
    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_HOOKBAIT_EXPLANATION_DEBUG]"));
    // One line sums up the set and one more follows for each item, so a single item gives two
    // lines. Both are compared in full: renaming or reordering a field in the output breaks this
    // test on purpose, and the trailing fingerprints tie the lines to the returned set.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("[QVN_HOOKBAIT_EXPLANATION_DEBUG] context=signal_advantage_comparison "
                                         "applicable=true count=1 suppressed=0 tradeOffs=0 unchanged=0 fp=")
                              + set.fingerprint);
    QCOMPARE(lines.at(1), QStringLiteral("[QVN_HOOKBAIT_EXPLANATION_DEBUG] id=signal_advantage_similar "
                                         "kind=limitation severity=info priority=4 fp=")
                              + set.items.first().fingerprint);
}

void TestHookbaitExplanationEntries::pathStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("statusItem");
    QTest::addColumn<QStringList>("gates");
    QTest::addColumn<QStringList>("limitations");
    QTest::addColumn<int>("priority");
    // The order matters, since the limitation lists are compared as lists. The blocker row expects
    // the path's own limitation ahead of these entries, and the row without a safe improvement
    // expects it after them. In the rows below, + binds more tightly than <<, so each
    // concatenation fills a single cell.
    const QStringList nonClaims{"analytical_preview_only", "no_recipe_changes_applied",
                                "processing_drying_density_affect_real_wafter", "not_fish_response_prediction",
                                "not_measured_buoyancy_guarantee"};
    QTest::addRow("mechanical blocker") << 5 << "empty_path_mechanical_blocker" << QStringList{"mechanical_blocker"}
                                        << QStringList{"blocker_mechanical_viability"} + nonClaims << 1;
    QTest::addRow("already aligned") << 1 << "empty_path_already_aligned"
                                     << QStringList{"already_aligned", "aligned"} << QStringList{"no_change_required"}
                                     << 3;
    QTest::addRow("no safe improvement") << 2 << "empty_path_no_safe_improvement"
                                         << QStringList{"no_safe_improvement"}
                                         << nonClaims + QStringList{"blocker_mechanical_viability"} << 4;
    QTest::addRow("insufficient evidence") << 3 << "empty_path_insufficient_evidence"
                                           << QStringList{"insufficient_evidence"} << nonClaims << 5;
    // A status that the table does not know must fall back to the neutral "none" item, with no
    // limitations and the lowest rank of the rows, rather than be dropped.
    QTest::addRow("status outside the table") << 17 << "empty_path_none" << QStringList{"none"} << QStringList{} << 6;
}

void TestHookbaitExplanationEntries::pathStatus()
{
    QFETCH(int, status);
    QFETCH(QString, statusItem);
    QFETCH(QStringList, gates);
    QFETCH(QStringList, limitations);
    QFETCH(int, priority);
    WafterDevelopmentPath path;
    path.status = status;
    // Readiness is Aligned in every row, but only the already aligned row expects "aligned" among
    // its gates. The limitations and non-claims are also filled throughout, so the rows show which
    // of them each status picks up.
    path.currentReadiness = int(HookbaitReadiness::Aligned);
    path.limitations = {QStringLiteral("blocker_mechanical_viability")};
    path.nonClaims = {QStringLiteral("analytical_preview_only"), QStringLiteral("no_recipe_changes_applied"),
                      QStringLiteral("processing_drying_density_affect_real_wafter"),
                      QStringLiteral("not_fish_response_prediction"),
                      QStringLiteral("not_measured_buoyancy_guarantee")};
    path.fingerprint = QStringLiteral("path_fp");
    const HookbaitExplanationSet set =
        buildWafterPathExplanations(C::HnvAdvisorRecommendation, path, {QStringLiteral("x"), QString()});
    QVERIFY(set.applicable);
    QCOMPARE(set.sources, (QStringList{"x", "path_fp"}));
    // There are always two items here: the one for the status and the one saying that no need for
    // change is being invented. Nothing is cut, so the suppressed count stays at zero.
    QCOMPARE(set.items.size(), 2);
    QCOMPARE(set.suppressedNoiseCount, 0);
    const HookbaitExplanationItem *item = find(set, statusItem);
    QVERIFY(item);
    QCOMPARE(item->priority, priority);
    QCOMPARE(item->supportingGateIds, gates);
    QCOMPARE(item->limitationIds, limitations);
    QCOMPARE(item->headlineKey, QStringLiteral("headline_") + statusItem);
    QCOMPARE(item->bodyKey, QStringLiteral("body_") + statusItem);
    QVERIFY(find(set, QStringLiteral("empty_path_no_invented_need_for_change")));
    // A mechanical blocker has priority 1 and must lead the set. The position is not checked for
    // the other statuses, where only the presence of both items matters.
    if (status == 5)
        QCOMPARE(set.items.first().explanationId, statusItem);
}

void TestHookbaitExplanationEntries::recommendationMainImprovement()
{
    const WafterDevelopmentRecommendation rec = recommendation();
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    QVERIFY(set.applicable);
    QCOMPARE(set.sources, (QStringList{"rec_fp", "base_fp", "proj_fp"}));
    const HookbaitExplanationItem *main =
        find(set, QStringLiteral("recommendation_main_projected_improvement_mechanical_score01"));
    QVERIFY(main);
    // The scores are turned into fractions before they are compared: 62 - 55 = 7 points, or 0.07.
    // The metric id is part of the item id, so a different winning metric would make the lookup
    // above fail.
    QVN_COMPARE_NEAR(main->evidence.first().delta, 0.07, 1e-9);
    QVERIFY(find(set, QStringLiteral("no_material_analytical_tradeoff")));
    QVERIFY(!find(set, QStringLiteral("recommendation_analytical_tradeoff")));
    QVERIFY(!find(set, QStringLiteral("recommendation_gate_change")));
    // The doubled "goal_" is correct: the item id is a fixed prefix ending in "goal_" followed by
    // the goal id, which itself begins with "goal_". The body key is the plain goal id without any
    // "body_" prefix.
    const HookbaitExplanationItem *goal = find(set, QStringLiteral("recommendation_goal_goal_mechanical_balance"));
    QVERIFY(goal);
    QCOMPARE(goal->bodyKey, QStringLiteral("goal_mechanical_balance"));
    QCOMPARE(goal->priority, 1);
    QCOMPARE(set.unchangedAreaCount, 2);
}

void TestHookbaitExplanationEntries::recommendationChangeItem()
{
    WafterDevelopmentRecommendation rec = recommendation();
    HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    const HookbaitExplanationItem *single = find(set, QStringLiteral("recommendation_single_operation"));
    QVERIFY(single);
    QCOMPARE(single->bodyKey, QStringLiteral("recommendation_single_operation"));
    // The focus metrics come first and the ingredient of the operation after them. The evidence id
    // is the ingredient id with "_amount" added, and its delta is 0.05 - 0.02 = 0.03.
    QCOMPARE(single->supportingMetricIds, (QStringList{"physics_balance", "cork_dust"}));
    QCOMPARE(single->evidence.first().id, QStringLiteral("cork_dust_amount"));
    QVN_COMPARE_NEAR(single->evidence.first().delta, 0.03, 1e-12);

    // A second operation, with nothing set but its ingredient id, is enough to switch from the
    // single operation item to the one for several changes. It also gets its own evidence entry,
    // hence two entries below.
    WafterFormulationOperation review;
    review.ingredientId = QStringLiteral("review_data");
    rec.operations.prepend(review);
    // Assigning a new result replaces the old item list, so the pointer in single must not be used
    // from here on.
    set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    const HookbaitExplanationItem *changes = find(set, QStringLiteral("recommendation_formulation_changes"));
    QVERIFY(changes);
    QCOMPARE(changes->bodyKey, QStringLiteral("recommendation_formulation_changes"));
    QCOMPARE(changes->evidence.size(), 2);
}

// The columns give the projected values, to be read against the baseline of snapshot(). In the
// first row breakdown goes from 0.3 to 0.31, and the rise alone is a trade-off. In the second,
// retention gains 0.02 and soluble release loses 0.03, and that pair takes precedence over the
// same rise. In the third, the best change (mechanical +0.07) is set against the worst (release
// quality -0.05). In the last, breakdown falls by 0.01, which is an improvement, so no metrics are
// expected.
void TestHookbaitExplanationEntries::recommendationTradeOff_data()
{
    QTest::addColumn<double>("retentionAfter");
    QTest::addColumn<double>("solubleAfter");
    QTest::addColumn<double>("breakdownAfter");
    QTest::addColumn<double>("releaseQualityAfter");
    QTest::addColumn<QStringList>("metrics");
    QTest::addRow("breakdown rising") << 0.6 << 0.4 << 0.31 << 0.5 << QStringList{"structural_breakdown_risk"};
    QTest::addRow("retention up, soluble down beats breakdown")
        << 0.62 << 0.37 << 0.31 << 0.5
        << QStringList{"structural_retention_evidence", "soluble_release_potential"};
    QTest::addRow("best and worst material changes")
        << 0.6 << 0.4 << 0.3 << 0.45 << QStringList{"mechanical_score01", "release_quality"};
    QTest::addRow("breakdown falling is no trade-off") << 0.6 << 0.4 << 0.29 << 0.5 << QStringList{};
}

void TestHookbaitExplanationEntries::recommendationTradeOff()
{
    QFETCH(double, retentionAfter);
    QFETCH(double, solubleAfter);
    QFETCH(double, breakdownAfter);
    QFETCH(double, releaseQualityAfter);
    QFETCH(QStringList, metrics);
    WafterDevelopmentRecommendation rec = recommendation();
    rec.projected.structuralRetentionEvidence01 = retentionAfter;
    rec.projected.solubleReleasePotential01 = solubleAfter;
    rec.projected.structuralBreakdownRisk01 = breakdownAfter;
    rec.projected.releaseQuality01 = releaseQualityAfter;
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::HnvAdvisorRecommendation, &rec, {}});
    const HookbaitExplanationItem *tradeOff = find(set, QStringLiteral("recommendation_analytical_tradeoff"));
    // Together with the next check this makes the two items exclusive: a set either names a
    // trade-off or states that there is no material one, never both and never neither.
    QCOMPARE(tradeOff != nullptr, !metrics.isEmpty());
    QCOMPARE(find(set, QStringLiteral("no_material_analytical_tradeoff")) != nullptr, metrics.isEmpty());
    if (tradeOff) {
        QCOMPARE(tradeOff->supportingMetricIds, metrics);
        QCOMPARE(set.tradeOffCount, 1);
    }
}

// The limit is 0.005 in both directions, and a value exactly on it already counts as a change. NaN
// must count as unchanged; note that every ordered comparison with NaN is false, so a plain test
// for a size below 0.005 would not give that result without extra handling.
void TestHookbaitExplanationEntries::recommendationUnchangedBiological_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<bool>("unchanged");
    QTest::addRow("0.004") << 0.004 << true;
    QTest::addRow("0.005") << 0.005 << false;
    QTest::addRow("-0.005") << -0.005 << false;
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
}

void TestHookbaitExplanationEntries::recommendationUnchangedBiological()
{
    QFETCH(double, delta);
    QFETCH(bool, unchanged);
    WafterDevelopmentRecommendation rec = recommendation();
    // Both snapshots keep a biological score of 40, so the outcome follows this delta field and
    // not the scores.
    rec.biologicalDelta01 = delta;
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    QCOMPARE(find(set, QStringLiteral("recommendation_unchanged_biological")) != nullptr, unchanged);
}

// Two separate triggers are covered. By value, 0.55 is still accepted and 0.549 warns. By code, a
// confidence of 0.9 still warns when a limitation contains one of the telling words, which are
// found inside longer codes such as "withhold_dose". The first row's "dose_from_defaults" contains
// none of them and stays quiet.
void TestHookbaitExplanationEntries::recommendationConfidence_data()
{
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QStringList>("limitations");
    QTest::addColumn<bool>("warned");
    QTest::addRow("0.55 without words") << 0.55 << QStringList{"dose_from_defaults"} << false;
    QTest::addRow("0.549") << 0.549 << QStringList{} << true;
    QTest::addRow("insufficient evidence code") << 0.9 << QStringList{"reason_insufficient_evidence"} << true;
    QTest::addRow("withhold code") << 0.9 << QStringList{"withhold_dose"} << true;
    QTest::addRow("confidence code") << 0.9 << QStringList{"low_confidence_catalog"} << true;
}

void TestHookbaitExplanationEntries::recommendationConfidence()
{
    QFETCH(double, confidence);
    QFETCH(QStringList, limitations);
    QFETCH(bool, warned);
    WafterDevelopmentRecommendation rec = recommendation();
    rec.confidence01 = confidence;
    rec.limitations = limitations;
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    const HookbaitExplanationItem *warning = find(set, QStringLiteral("recommendation_confidence_warning"));
    QCOMPARE(warning != nullptr, warned);
    if (warning) {
        // The warning reports the actual confidence and the complete list of limitations, even
        // when it was the value alone or a code alone that triggered it.
        QCOMPARE(warning->evidence.first().id, QStringLiteral("confidence01"));
        QVN_COMPARE_NEAR(warning->evidence.first().current, confidence, 1e-12);
        QCOMPARE(warning->limitationIds, limitations);
    }
}

void TestHookbaitExplanationEntries::recommendationCap()
{
    WafterDevelopmentRecommendation rec = recommendation();
    rec.confidence01 = 0.4;             // confidence warning
    rec.gateImproved = true;            // gate change
    rec.gatePassed = true;
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations({C::BalancedAdvisorRecommendation, &rec, {}});
    // The limit is seven here, not six as for the native sets. Eight items compete: goal, main
    // improvement, single operation, gate change, confidence warning, no trade-off, disclaimer and
    // unchanged biological score. The last one is given up, while the disclaimer has to survive
    // the cut.
    QCOMPARE(set.items.size(), 7);
    QCOMPARE(set.suppressedNoiseCount, 1);
    QVERIFY(!find(set, QStringLiteral("recommendation_unchanged_biological")));
    QVERIFY(find(set, QStringLiteral("recommendation_preview_disclaimer")));
    QVERIFY(find(set, QStringLiteral("no_material_analytical_tradeoff")));
    const HookbaitExplanationItem *gate = find(set, QStringLiteral("recommendation_gate_change"));
    QVERIFY(gate);
    QCOMPARE(gate->evidence.first().gateId, QStringLiteral("passed"));
    // The gate result is shown as a number, 0 for not passed and 1 for passed. These values are
    // exact, hence the tolerance of zero.
    QVN_COMPARE_NEAR(gate->evidence.first().current, 0.0, 0.0);
    QVN_COMPARE_NEAR(gate->evidence.first().projected, 1.0, 0.0);
}

void TestHookbaitExplanationEntries::recommendationWithoutRecommendation()
{
    // A null recommendation is a permitted input: there are no items and the set is not
    // applicable, but the extra sources are still collected, without the duplicate and the empty
    // string, and the set still receives a fingerprint.
    const HookbaitExplanationSet set = buildWafterRecommendationExplanations(
        {C::HnvAdvisorRecommendation, nullptr, {QStringLiteral("a"), QStringLiteral("a"), QString()}});
    QVERIFY(!set.applicable);
    QVERIFY(set.items.isEmpty());
    QCOMPARE(set.sources, QStringList{"a"});
    QCOMPARE(set.fingerprint.size(), 16);
}

void TestHookbaitExplanationEntries::textKeysWritten()
{
    // The cards must have a text for each of these; the list goes to a file they check against.
    const QStringList keys = hookbaitExplanationTextKeys();
    // Samples from the different families of keys. Most carry a "headline_" or "body_" prefix, but
    // the recommendation texts use the bare id, in line with the body keys checked in
    // recommendationChangeItem().
    QVERIFY(keys.contains(QStringLiteral("headline_mechanical_mandatory_blocker")));
    QVERIFY(keys.contains(QStringLiteral("body_signal_advantage_strong_advantage")));
    QVERIFY(keys.contains(QStringLiteral("body_profile_readiness_does_not_meet_mandatory_gates")));
    QVERIFY(keys.contains(QStringLiteral("body_high_release_with_weak_retention")));
    QVERIFY(keys.contains(QStringLiteral("headline_empty_path_none")));
    QVERIFY(keys.contains(QStringLiteral("recommendation_single_operation")));
    // A set drops duplicates, so equal sizes prove that no key is listed twice.
    QCOMPARE(keys.size(), QSet<QString>(keys.begin(), keys.end()).size());
    // The file lands in the working directory of the test run, so whatever reads it depends on
    // where the test was started.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("hookbait_explanation_keys.txt"));
    QFile file(path);
    // Truncating matters when the list has become shorter: without it, keys from an earlier run
    // could remain at the end of the file.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text), qPrintable(file.errorString()));
    file.write(keys.join(QLatin1Char('\n')).toUtf8() + '\n');
    file.close();
    QVERIFY(QFile::exists(path));
}

// The guiless main creates only a core application, so the test runs on machines without a
// display. The moc include below is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestHookbaitExplanationEntries)
#include "TestHookbaitExplanationEntries.moc"
