// The explanation builders: performance dimensions, release evidence, target
// profiles, signal advantage, time model and wafter candidate.
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/results/HookbaitDualPerformance.h"
#include "presentation/hookbait/HookbaitModelExplanations.h"
#include "presentation/hookbait/HookbaitPerformanceExplanations.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/hookbait/HookbaitSignalAdvantage.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/results/HookbaitTimeModel.h"
#include "support/NearCompare.h"

#include <QtTest>

// Feeds the hookbait explanation builders small hand-made inputs and checks the items they put
// into a caller-owned list. The helpers in the anonymous namespace turn plain numbers into result
// structs, and most test slots take their rows from the matching _data slot. Items are mainly
// compared by explanationId in list order, so an extra, lost or reordered item fails a row. After
// that the slots look into single items for priority, severity, evidence and limitation codes. The
// slots share no state, because each one fills its own local structs. The metatype declarations
// let these structs, and QLists of them, travel through QFETCH columns.
Q_DECLARE_METATYPE(HookbaitGroupContribution)
Q_DECLARE_METATYPE(HookbaitReleaseEvidence)
Q_DECLARE_METATYPE(HookbaitTargetResult)

using K = HookbaitExplanationKind;
using S = HookbaitExplanationSeverity;
using Items = QList<HookbaitExplanationItem>;

namespace {

// Reduces the items to their ids in list order, so one QCOMPARE against a QStringList covers
// content, order, count and duplicates at once.
QStringList ids(const Items &items)
{
    QStringList out;
    for (const HookbaitExplanationItem &item : items)
        out << item.explanationId;
    return out;
}

// Returns the first match as a pointer into the caller's list, not a copy. It is valid only while
// that list lives and stays unmodified. An unknown id gives nullptr, so callers check with QVERIFY
// before they dereference.
const HookbaitExplanationItem *find(const Items &items, const QString &id)
{
    for (const HookbaitExplanationItem &item : items) {
        if (item.explanationId == id)
            return &item;
    }
    return nullptr;
}

// The delta is derived rather than passed in, so it cannot disagree with the two scores: the
// defaults 60 and 50 give -10, and 62 to 50 gives -12.
HookbaitScoreAdjustment adjustment(const QString &id, int kind, const QString &reason, double before = 60,
                                   double after = 50)
{
    // The braces fill the struct by position. If its fields are reordered, the doubles can swap
    // places and still compile.
    return {id, kind, before, after, after - before, reason};
}

// Points are on a 0 to 100 scale while score01 is a fraction, and neither is derived from the
// other. Rows that only care about ranking leave score01 at its default.
HookbaitGroupContribution group(const QString &id, double points, double score01 = 0.5)
{
    HookbaitGroupContribution contribution;
    contribution.groupId = id;
    contribution.contributionPoints = points;
    contribution.score01 = score01;
    return contribution;
}

// Baseline with no contributions, adjustments, strengths or limiting factors, so a test sees only
// the items caused by what it adds. Score and confidence differ on purpose of checking: 0.42 is
// read back as blocker evidence and 0.7 as item confidence, so mixing them up would show.
HookbaitPerformanceDimension dimension()
{
    HookbaitPerformanceDimension d;
    d.score01 = 0.42;
    d.confidence = 0.7;
    d.availability = HookbaitAvailability::Available;
    return d;
}

// Takes each value separately from its level, so a row can pair 0.55 with Moderate or 0.5 with
// VeryHigh and show which of the two decides the pattern.
HookbaitReleaseEvidence release(double soluble, ReleaseEvidenceLevel solubleLevel, double breakdown,
                                ReleaseEvidenceLevel breakdownLevel, double retention,
                                ReleaseEvidenceLevel retentionLevel)
{
    HookbaitReleaseEvidence evidence;
    evidence.evaluated = true;
    evidence.confidence01 = 0.6;
    evidence.solubleReleasePotential01 = soluble;
    evidence.solubleReleaseLevel = solubleLevel;
    evidence.structuralBreakdownRisk01 = breakdown;
    evidence.structuralBreakdownLevel = breakdownLevel;
    evidence.structuralRetentionEvidence01 = retention;
    evidence.structuralRetentionLevel = retentionLevel;
    return evidence;
}

HookbaitTargetResult target(const QString &id, double value, HookbaitTargetStatus status, bool mandatory = false)
{
    HookbaitTargetResult result;
    result.id = id;
    result.value = value;
    result.status = status;
    result.mandatory = mandatory;
    result.available = true;
    result.minimum = 0.4;
    result.maximum = 0.6;
    return result;
}

// A failing check here returns only from this helper. The test is marked as failed, but the
// calling slot runs on, so callers must not rely on it as a guard. An empty list passes.
void verifyKeys(const Items &items)
{
    for (const HookbaitExplanationItem &item : items) {
        QVERIFY2(item.headlineKey.startsWith(QLatin1String("headline_")), qPrintable(item.headlineKey));
        QVERIFY2(item.bodyKey.startsWith(QLatin1String("body_")), qPrintable(item.bodyKey));
        // Pins only the length of the fingerprint, not its value, so changed content does not
        // break the test.
        QCOMPARE(item.fingerprint.size(), 16);
    }
}

} // namespace

// QTest runs the private slots through the meta-object and pairs x with x_data by name, so both
// must be renamed together. A helper added to this section would be run as a test of its own,
// which is why the helpers are free functions.
class TestHookbaitExplanationBuilders : public QObject
{
    Q_OBJECT

private slots:
    void mechanicalBlockers_data();
    void mechanicalBlockers();
    void mechanicalGroups_data();
    void mechanicalGroups();
    void mechanicalAdjustmentEvidence();
    void mechanicalCodes_data();
    void mechanicalCodes();
    void biologicalItems_data();
    void biologicalItems();
    void biologicalConfidenceWarning_data();
    void biologicalConfidenceWarning();
    void releasePattern_data();
    void releasePattern();
    void releaseNotEvaluated();
    void profileReadiness_data();
    void profileReadiness();
    void profileDeviation_data();
    void profileDeviation();
    void profileLimitations();
    void signalAdvantage_data();
    void signalAdvantage();
    void timeTrajectory();
    void candidateNotConversion();
};

// The expected lists put the blocker first and the limiting items after it in input order. The
// rows vary context and bait kind separately, since either one can bring in the pop-up reading.
void TestHookbaitExplanationBuilders::mechanicalBlockers_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("limiting");
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("baitKind");
    QTest::addColumn<QStringList>("expected");
    // Contexts travel as int because the column is int; the test casts them back. That spares a
    // metatype declaration for the enum.
    const int wafter = int(HookbaitExplanationContext::NativeWafterCurrent);
    const int popup = int(HookbaitExplanationContext::NativePopupCurrent);
    // The gate gives the balance reason, but the blocker is named after the pop-up code found in
    // the limiting factors. That code also gets its own limiting item, hence two ids from one
    // factor.
    QTest::addRow("pop-up balance gate reads as weak stability")
        << "unsuitable_hookbait_balance" << QStringList{"weak_popup_stability"} << popup << 2
        << QStringList{"mechanical_mandatory_blocker_weak_popup_stability", "mechanical_limiting_weak_popup_stability"};
    // Lift names the blocker although stability is listed first, while the limiting items keep the
    // input order. The context is wafter here, so bait kind 2 alone is enough for the pop-up
    // reading.
    QTest::addRow("pop-up lift wins over stability")
        << "unsuitable_hookbait_balance" << QStringList{"weak_popup_stability", "insufficient_popup_lift"} << wafter
        << 2
        << QStringList{"mechanical_mandatory_blocker_insufficient_popup_lift",
                       "mechanical_limiting_weak_popup_stability", "mechanical_limiting_insufficient_popup_lift"};
    // With no lift or stability code to name, the pop-up reading gives nothing at all, not even a
    // limiting item for the balance code. The next row has the same input in wafter context and
    // keeps both items.
    QTest::addRow("pop-up balance gate without lift or stability code")
        << "unsuitable_hookbait_balance" << QStringList{"unsuitable_hookbait_balance"} << popup << 1 << QStringList{};
    QTest::addRow("wafter keeps the balance code")
        << "unsuitable_hookbait_balance" << QStringList{"unsuitable_hookbait_balance"} << wafter << 1
        << QStringList{"mechanical_mandatory_blocker_unsuitable_hookbait_balance",
                       "mechanical_limiting_unsuitable_hookbait_balance"};
    // The gate reason passes through unchanged as the blocker name. The limiting factor gets no
    // item, which shows that not every code in that list is turned into one.
    QTest::addRow("non-blocker limiting factor")
        << "structural_viability_low" << QStringList{"low_density_spread"} << wafter << 1
        << QStringList{"mechanical_mandatory_blocker_structural_viability_low"};
}

void TestHookbaitExplanationBuilders::mechanicalBlockers()
{
    QFETCH(QString, reason);
    QFETCH(QStringList, limiting);
    QFETCH(int, context);
    QFETCH(int, baitKind);
    QFETCH(QStringList, expected);
    HookbaitPerformanceDimension mechanical = dimension();
    // Kind 0 makes the adjustment act as a gate and yields a blocker. The kind 1 adjustment in
    // mechanicalAdjustmentEvidence yields an active adjustment item instead.
    mechanical.adjustments = {adjustment(QStringLiteral("viability_gate"), 0, reason)};
    mechanical.limitingFactors = limiting;
    Items items;
    addMechanicalPerformanceExplanations(items, mechanical, HookbaitExplanationContext(context),
                                         baitTypeFromInt(baitKind));
    QCOMPARE(ids(items), expected);
    verifyKeys(items);
    // One row expects no items, and first() must not be called on an empty list.
    if (!expected.isEmpty()) {
        const HookbaitExplanationItem &blocker = items.first();
        QCOMPARE(blocker.priority, 1);
        QCOMPARE(blocker.severity, S::Critical);
        // The gate id is the id of the adjustment, while the limitation holds the interpreted
        // reason. The two must not be swapped.
        QCOMPARE(blocker.supportingGateIds, QStringList{"viability_gate"});
        QCOMPARE(blocker.limitationIds.size(), 1);
        // For pop-up rows this ties the id to the reinterpreted code, such as
        // weak_popup_stability, and not to the raw reason of the gate.
        QVERIFY(blocker.explanationId.endsWith(blocker.limitationIds.first()));
        QCOMPARE(blocker.evidence.size(), 1);
        // The evidence is the score of the whole dimension, 0.42, and not the 60 or 50 stored in
        // the adjustment.
        QVN_COMPARE_NEAR(blocker.evidence.first().current, 0.42, 1e-12);
    }
    for (const HookbaitExplanationItem &item : items) {
        if (item.explanationId.startsWith(QLatin1String("mechanical_limiting_"))) {
            QCOMPARE(item.bodyKey, QStringLiteral("body_") + item.limitationIds.first());
            // Both sides are negated, so equality means that metric ids are present exactly when
            // the limitation is a pop-up mechanical code.
            QCOMPARE(item.supportingMetricIds.isEmpty(), !isPopupMechanicalCode(item.limitationIds.first()));
        }
    }
}

// Covers how the strongest and weakest group are picked when there are none, one, or several with
// equal points.
void TestHookbaitExplanationBuilders::mechanicalGroups_data()
{
    QTest::addColumn<QList<HookbaitGroupContribution>>("groups");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("no groups") << QList<HookbaitGroupContribution>{} << QStringList{};
    // A single group is reported as strongest and weakest alike. The biological builder differs:
    // there one group gives only the strongest item.
    QTest::addRow("one group is both")
        << QList<HookbaitGroupContribution>{group("balance", 20)}
        << QStringList{"mechanical_strongest_group_balance", "mechanical_weakest_group_balance"};
    // Ties go to the earlier group in both directions: b and c share 30, so b is strongest; a and
    // d share 10, so a is weakest.
    QTest::addRow("first of equal highest and lowest")
        << QList<HookbaitGroupContribution>{group("a", 10), group("b", 30), group("c", 30), group("d", 10)}
        << QStringList{"mechanical_strongest_group_b", "mechanical_weakest_group_a"};
    // With two groups on the same points there is no weaker one to name, so only the strongest
    // item is left, again for the first group.
    QTest::addRow("all equal gives only the strongest")
        << QList<HookbaitGroupContribution>{group("a", 10), group("b", 10)}
        << QStringList{"mechanical_strongest_group_a"};
}

void TestHookbaitExplanationBuilders::mechanicalGroups()
{
    QFETCH(QList<HookbaitGroupContribution>, groups);
    QFETCH(QStringList, expected);
    HookbaitPerformanceDimension mechanical = dimension();
    mechanical.contributions = groups;
    Items items;
    addMechanicalPerformanceExplanations(items, mechanical, HookbaitExplanationContext::NativeWafterCurrent,
                                         BaitType::Wafter);
    QCOMPARE(ids(items), expected);
    if (!items.isEmpty()) {
        // The strongest item comes before the weakest, so first() is the strongest whenever the
        // list has entries.
        const HookbaitExplanationItem &strongest = items.first();
        QCOMPARE(strongest.evidence.size(), 2);
        // The order of the two evidence entries is fixed: contribution points first, then the
        // group's own value.
        QVERIFY(strongest.evidence.at(0).id.endsWith(QLatin1String("_contribution_points")));
        QVERIFY(strongest.evidence.at(1).id.endsWith(QLatin1String("_group_value01")));
        // Starts at an impossible value. If no group matches the id, the expected evidence becomes
        // -0.01 and the comparison below fails instead of passing by chance.
        double points = -1.0;
        for (const HookbaitGroupContribution &g : groups) {
            if (strongest.explanationId == QLatin1String("mechanical_strongest_group_") + g.groupId)
                points = g.contributionPoints;
        }
        // Points are shown as a fraction of 100, so the 30 points of group b must appear as 0.30.
        QVN_COMPARE_NEAR(strongest.evidence.at(0).current, points / 100.0, 1e-12);
    }
}

// Checks the numbers behind the items rather than the item list, using find() so that the position
// of each item does not matter.
void TestHookbaitExplanationBuilders::mechanicalAdjustmentEvidence()
{
    HookbaitPerformanceDimension mechanical = dimension();
    // Kind 1 is no gate, so the item is an active adjustment with severity Caution and not a
    // critical blocker.
    mechanical.adjustments = {adjustment(QStringLiteral("global_cap"), 1, QStringLiteral("cap_reason"), 62, 50)};
    mechanical.contributions = {group(QStringLiteral("balance"), 25, 0.8)};
    Items items;
    addMechanicalPerformanceExplanations(items, mechanical, HookbaitExplanationContext::NativeWafterCurrent,
                                         BaitType::Wafter);
    const HookbaitExplanationItem *strongest = find(items, QStringLiteral("mechanical_strongest_group_balance"));
    QVERIFY(strongest);
    // The two entries are scaled differently: 25 points become 0.25, while the group score of 0.8
    // is already a fraction and passes through.
    QVN_COMPARE_NEAR(strongest->evidence.at(0).current, 0.25, 1e-12);
    QVN_COMPARE_NEAR(strongest->evidence.at(1).current, 0.8, 1e-12);
    const HookbaitExplanationItem *active = find(items, QStringLiteral("mechanical_active_adjustment_global_cap"));
    QVERIFY(active);
    QCOMPARE(active->severity, S::Caution);
    QCOMPARE(active->limitationIds, QStringList{"cap_reason"});
    const HookbaitExplanationEvidence &points = active->evidence.first();
    QCOMPARE(points.id, QStringLiteral("adjustment_points"));
    // Scores are divided by 100 like the points: 62 becomes 0.62, 50 becomes 0.50, and the delta
    // of -12 becomes -0.12 with its sign kept.
    QVN_COMPARE_NEAR(points.current, 0.62, 1e-12);
    QVN_COMPARE_NEAR(points.projected, 0.50, 1e-12);
    QVN_COMPARE_NEAR(points.delta, -0.12, 1e-12);
    // The evidence carries the reason as its gate id. The id of the adjustment, global_cap,
    // appears in the explanation id instead.
    QCOMPARE(points.gateId, QStringLiteral("cap_reason"));
    QVERIFY(points.unit.isEmpty());
}

// Strengths and limiting factors are filtered by their wording, so the rows mix codes that give an
// item with codes that give none.
void TestHookbaitExplanationBuilders::mechanicalCodes_data()
{
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QStringList>("limiting");
    QTest::addColumn<int>("baitKind");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("lift strength gives no code item") << QStringList{"strong_popup_lift"} << QStringList{} << 2
                                                      << QStringList{};
    QTest::addRow("retention strength")
        << QStringList{"strong_retention_evidence"} << QStringList{} << 1
        << QStringList{"mechanical_strength_strong_retention_evidence"};
    // One code can yield two items, with the prefixes mechanical_limiting_ and mechanical_limit_,
    // and the limiting one comes first.
    QTest::addRow("breakdown limitation is blocker and code")
        << QStringList{} << QStringList{"elevated_breakdown_risk"} << 1
        << QStringList{"mechanical_limiting_elevated_breakdown_risk", "mechanical_limit_elevated_breakdown_risk"};
    // Here the same list yields only the mechanical_limit_ item, so the two prefixes are decided
    // independently of each other.
    QTest::addRow("release limitation") << QStringList{} << QStringList{"slow_release_onset"} << 1
                                        << QStringList{"mechanical_limit_slow_release_onset"};
    // The capital letters keep this code from matching, although its lower-case form has the words
    // of the retention row above. The filter for forbidden claims, in contrast, ignores case.
    QTest::addRow("case-sensitive words") << QStringList{"Strong_Retention"} << QStringList{} << 1 << QStringList{};
}

void TestHookbaitExplanationBuilders::mechanicalCodes()
{
    QFETCH(QStringList, strengths);
    QFETCH(QStringList, limiting);
    QFETCH(int, baitKind);
    QFETCH(QStringList, expected);
    HookbaitPerformanceDimension mechanical = dimension();
    mechanical.strengths = strengths;
    mechanical.limitingFactors = limiting;
    Items items;
    addMechanicalPerformanceExplanations(items, mechanical, HookbaitExplanationContext::NativeWafterCurrent,
                                         baitTypeFromInt(baitKind));
    QCOMPARE(ids(items), expected);
    verifyKeys(items);
    // Items with the prefix mechanical_limiting_ enter neither branch: after "limit" they go on
    // with "ing", so they do not start with "mechanical_limit_".
    for (const HookbaitExplanationItem &item : items) {
        if (item.explanationId.startsWith(QLatin1String("mechanical_strength_"))) {
            QCOMPARE(item.kind, K::Strength);
            QVERIFY(item.limitationIds.isEmpty());
        } else if (item.explanationId.startsWith(QLatin1String("mechanical_limit_"))) {
            QCOMPARE(item.severity, S::Material);
            // The code is listed both as limitation and as supporting metric, so the two lists
            // must stay equal.
            QCOMPARE(item.limitationIds, item.supportingMetricIds);
        }
    }
}

// Group items come from the contributions and code items from the two string lists, so the rows
// fill only the part they are about.
void TestHookbaitExplanationBuilders::biologicalItems_data()
{
    QTest::addColumn<QList<HookbaitGroupContribution>>("groups");
    QTest::addColumn<QStringList>("strengths");
    QTest::addColumn<QStringList>("limiting");
    QTest::addColumn<QStringList>("expected");
    // Unlike the mechanical builder, a lone group is not repeated as the weakest.
    QTest::addRow("one group has only the strongest")
        << QList<HookbaitGroupContribution>{group("soluble", 20)} << QStringList{} << QStringList{}
        << QStringList{"biological_strongest_group_soluble"};
    QTest::addRow("strongest and weakest")
        << QList<HookbaitGroupContribution>{group("a", 5), group("b", 25)} << QStringList{} << QStringList{}
        << QStringList{"biological_strongest_group_b", "biological_weakest_group_a"};
    // Each list holds one forbidden code and one allowed code, and only the allowed one may come
    // through. The capitals in strong_FEEDING_trigger show that the filter ignores case.
    QTest::addRow("forbidden strength and limitation are dropped")
        << QList<HookbaitGroupContribution>{} << QStringList{"strong_FEEDING_trigger", "amino_rich"}
        << QStringList{"bite_window_short", "weak_soluble_signal"}
        << QStringList{"biological_strength_amino_rich", "biological_limit_weak_soluble_signal"};
    // The id keeps the limit prefix although the item is a trade-off, so the kind cannot be read
    // from the id.
    QTest::addRow("flavour only is a trade-off")
        << QList<HookbaitGroupContribution>{} << QStringList{} << QStringList{"flavour_only_signal"}
        << QStringList{"biological_limit_flavour_only_signal"};
}

void TestHookbaitExplanationBuilders::biologicalItems()
{
    QFETCH(QList<HookbaitGroupContribution>, groups);
    QFETCH(QStringList, strengths);
    QFETCH(QStringList, limiting);
    QFETCH(QStringList, expected);
    HookbaitPerformanceDimension biological = dimension();
    biological.contributions = groups;
    biological.strengths = strengths;
    biological.limitingFactors = limiting;
    Items items;
    addBiologicalPerformanceExplanations(items, biological);
    QCOMPARE(ids(items), expected);
    verifyKeys(items);
    for (const HookbaitExplanationItem &item : items) {
        // Looks at both code lists of each item, so a forbidden code cannot slip in as a metric
        // after being dropped as a limitation.
        for (const QString &code : item.limitationIds + item.supportingMetricIds)
            QVERIFY2(!isForbiddenHookbaitClaimCode(code), qPrintable(code));
        // Every item takes over the confidence of the dimension, whatever its kind.
        QVN_COMPARE_NEAR(item.confidence01, 0.7, 1e-12);
        if (item.explanationId == QLatin1String("biological_limit_flavour_only_signal")) {
            QCOMPARE(item.kind, K::TradeOff);
            QCOMPARE(item.severity, S::Caution);
            QCOMPARE(item.priority, 4);
        } else if (item.explanationId == QLatin1String("biological_limit_weak_soluble_signal")) {
            QCOMPARE(item.kind, K::Limitation);
            QCOMPARE(item.severity, S::Material);
            QCOMPARE(item.bodyKey, QStringLiteral("body_weak_soluble_signal"));
        }
    }
}

// The availability goes in as a number and is cast in the test, so the rows also fix the enum
// order. Only 1 and 2 give a warning; 0 and 3 give none.
void TestHookbaitExplanationBuilders::biologicalConfidenceWarning_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("expected");
    QTest::addRow("available") << 0 << QString();
    QTest::addRow("confidence limited") << 1 << "biological_confidence_warning_confidence_limited";
    QTest::addRow("insufficient evidence") << 2 << "biological_confidence_warning_insufficient_evidence";
    QTest::addRow("not applicable") << 3 << QString();
}

void TestHookbaitExplanationBuilders::biologicalConfidenceWarning()
{
    QFETCH(int, availability);
    QFETCH(QString, expected);
    HookbaitPerformanceDimension biological = dimension();
    biological.availability = HookbaitAvailability(availability);
    Items items;
    addBiologicalPerformanceExplanations(items, biological);
    // An empty expectation must become an empty list, because a QStringList built from an empty
    // string would still hold one entry.
    QCOMPARE(ids(items), expected.isEmpty() ? QStringList{} : QStringList{expected});
    if (!expected.isEmpty()) {
        QCOMPARE(items.first().priority, 5);
        QCOMPARE(items.first().evidence.first().id, QStringLiteral("biological_confidence01"));
        // The limitation is the suffix of the id, for example confidence_limited.
        QVERIFY(expected.endsWith(items.first().limitationIds.first()));
    }
}

// Each row sets value and level for release, breakdown and retention, in that order. A value
// counts as high from 0.55 and as low up to 0.45; in between, the level can decide.
void TestHookbaitExplanationBuilders::releasePattern_data()
{
    using L = ReleaseEvidenceLevel;
    QTest::addColumn<HookbaitReleaseEvidence>("evidence");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("severity");
    // Breakdown at 0.50 with level Moderate is neither high nor low, so the weak retention of 0.30
    // names the pattern.
    QTest::addRow("high release, moderate breakdown, weak retention")
        << release(0.60, L::High, 0.50, L::Moderate, 0.30, L::Low) << "high_release_with_weak_retention"
        << int(S::Material);
    // Breakdown at 0.55 now counts as high, so two patterns fit the same evidence. The row fixes
    // their order: elevated breakdown is tested before weak retention.
    QTest::addRow("high release and breakdown beat weak retention")
        << release(0.60, L::High, 0.55, L::Moderate, 0.30, L::Low) << "high_release_with_elevated_breakdown"
        << int(S::Material);
    // Both levels are Moderate, so the numbers alone decide, and each sits exactly on its bound.
    QTest::addRow("bounds inclusive: 0.55 high, 0.45 low")
        << release(0.55, L::Moderate, 0.45, L::Moderate, 0.5, L::Moderate) << "high_release_with_controlled_breakdown"
        << int(S::Info);
    QTest::addRow("low release, strong retention")
        << release(0.3, L::Low, 0.5, L::Moderate, 0.7, L::High) << "low_release_with_strong_retention"
        << int(S::Caution);
    // All three values are 0.5, so only the levels can decide: VeryLow makes breakdown low and
    // VeryHigh makes retention high, while release stays undecided.
    QTest::addRow("level makes a middle value high")
        << release(0.5, L::Moderate, 0.5, L::VeryLow, 0.5, L::VeryHigh) << "strong_retention_low_breakdown"
        << int(S::Info);
    // Nothing counts as high or low, so no pattern item is expected and the severity of 0 is never
    // compared.
    QTest::addRow("middle values, moderate or unavailable levels")
        << release(0.5, L::Moderate, 0.5, L::Unavailable, 0.5, L::Moderate) << QString() << 0;
}

void TestHookbaitExplanationBuilders::releasePattern()
{
    QFETCH(HookbaitReleaseEvidence, evidence);
    QFETCH(QString, pattern);
    QFETCH(int, severity);
    Items items;
    addReleaseVsBreakdownExplanations(items, evidence);
    QVERIFY(!items.isEmpty());
    // The distinction item comes first whether or not a pattern is found, and the pattern item, if
    // there is one, follows it.
    const HookbaitExplanationItem &distinction = items.first();
    QCOMPARE(distinction.explanationId, QStringLiteral("release_vs_breakdown_distinction"));
    QCOMPARE(distinction.evidence.size(), 3);
    // Index 1 must be the breakdown risk, so the order of the three evidence entries matters.
    QVN_COMPARE_NEAR(distinction.evidence.at(1).current, evidence.structuralBreakdownRisk01, 1e-12);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE(distinction.limitationIds,
             (QStringList{"no_exact_mass_loss_claim", "no_exact_duration_claim"}));
    QCOMPARE(items.size(), pattern.isEmpty() ? 1 : 2);
    if (!pattern.isEmpty()) {
        const HookbaitExplanationItem &item = items.last();
        QCOMPARE(item.explanationId, pattern);
        QCOMPARE(int(item.severity), severity);
        QCOMPARE(item.headlineKey, QStringLiteral("headline_") + pattern);
        QCOMPARE(item.bodyKey, QStringLiteral("body_") + pattern);
        // The pattern item names a combination only. The figures stay with the distinction item
        // before it.
        QVERIFY(item.evidence.isEmpty());
    }
}

// Default evidence gives no item, but setting a single level is enough for the builder to speak,
// even though the evaluated flag is not touched.
void TestHookbaitExplanationBuilders::releaseNotEvaluated()
{
    HookbaitReleaseEvidence evidence;
    Items items;
    addReleaseVsBreakdownExplanations(items, evidence);
    QVERIFY(items.isEmpty());
    // A level alone is enough to speak about it.
    evidence.structuralBreakdownLevel = ReleaseEvidenceLevel::High;
    // The list can be reused because the check above proved that it is still empty.
    addReleaseVsBreakdownExplanations(items, evidence);
    QCOMPARE(items.first().explanationId, QStringLiteral("release_vs_breakdown_distinction"));
}

// The numeric columns also fix the enum order: kind 0 reads as balanced and 1 as hnv; readiness
// runs from 0, insufficient evidence, to 3, aligned. Priority is 2 when gates fail, 3 when aligned
// and 4 for the other two.
void TestHookbaitExplanationBuilders::profileReadiness_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("readiness");
    QTest::addColumn<QStringList>("failedGates");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("readinessPriority");
    QTest::addRow("balanced aligned") << 0 << 3 << QStringList{}
                                      << QStringList{"profile_readiness_balanced_aligned"} << 3;
    QTest::addRow("hnv blocked with gates")
        << 1 << 1 << QStringList{"physics_balance", "structural_retention"}
        << QStringList{"profile_readiness_hnv_does_not_meet_mandatory_gates", "profile_failed_mandatory_gates_hnv"}
        << 2;
    QTest::addRow("partially aligned") << 0 << 2 << QStringList{}
                                       << QStringList{"profile_readiness_balanced_partially_aligned"} << 4;
    QTest::addRow("insufficient evidence") << 1 << 0 << QStringList{}
                                           << QStringList{"profile_readiness_hnv_insufficient_evidence"} << 4;
}

void TestHookbaitExplanationBuilders::profileReadiness()
{
    QFETCH(int, kind);
    QFETCH(int, readiness);
    QFETCH(QStringList, failedGates);
    QFETCH(QStringList, expected);
    QFETCH(int, readinessPriority);
    HookbaitTargetProfileResult profile;
    profile.kind = HookbaitTargetProfileKind(kind);
    profile.readiness = HookbaitReadiness(readiness);
    profile.failedGates = failedGates;
    profile.confidence = 0.6;
    Items items;
    addProfileReadinessExplanations(items, profile);
    QCOMPARE(ids(items), expected);
    verifyKeys(items);
    // The readiness item comes first in every row, also when failed gates add a second one.
    QCOMPARE(items.first().priority, readinessPriority);
    QCOMPARE(items.first().supportingGateIds.size(), 1);
    QVERIFY(items.first().explanationId.endsWith(items.first().supportingGateIds.first()));
    QVERIFY(items.first().bodyKey.endsWith(items.first().supportingGateIds.first()));
    if (!failedGates.isEmpty()) {
        // The failed gates item is last in the list but has priority 1, while the readiness item
        // before it has 2. List order is therefore not priority order.
        QCOMPARE(items.last().priority, 1);
        // The failed gates appear unchanged and in the same order both as limitations and as gate
        // ids.
        QCOMPARE(items.last().limitationIds, failedGates);
        QCOMPARE(items.last().supportingGateIds, failedGates);
    }
}

// Covers which targets count as a deviation and how the largest is picked. The distance is
// measured from the 0.4 to 0.6 range set by target().
void TestHookbaitExplanationBuilders::profileDeviation_data()
{
    using T = HookbaitTargetStatus;
    QTest::addColumn<QList<HookbaitTargetResult>>("targets");
    QTest::addColumn<QString>("expectedTarget");
    // 0.4 - 0.396 is 0.004, which is too small to mention. The next row, with 0.605 - 0.6 = 0.005,
    // is reported, so the cut lies between the two.
    QTest::addRow("0.004 below gives nothing")
        << QList<HookbaitTargetResult>{target("density", 0.396, T::BelowTarget)} << QString();
    QTest::addRow("0.005 above gives the item")
        << QList<HookbaitTargetResult>{target("density", 0.605, T::AboveTarget)} << "density";
    // The value is 0.4 below the minimum, far more than in the other rows, but the item covers
    // advisory targets only.
    QTest::addRow("mandatory target far outside is ignored")
        << QList<HookbaitTargetResult>{target("balance", 0.0, T::BelowTarget, true)} << QString();
    // The distances are 0.05 for a and 0.1 for both b and c, so b wins as the first of the
    // largest.
    QTest::addRow("largest wins, first of equals")
        << QList<HookbaitTargetResult>{target("a", 0.35, T::BelowTarget), target("b", 0.7, T::AboveTarget),
                                       target("c", 0.7, T::AboveTarget)}
        << "b";
    // 0.9 is 0.3 above the maximum, yet the status decides and the bounds are not checked again.
    QTest::addRow("within status never deviates")
        << QList<HookbaitTargetResult>{target("a", 0.9, T::WithinTarget)} << QString();
}

void TestHookbaitExplanationBuilders::profileDeviation()
{
    QFETCH(QList<HookbaitTargetResult>, targets);
    QFETCH(QString, expectedTarget);
    HookbaitTargetProfileResult profile;
    profile.readiness = HookbaitReadiness::PartiallyAligned;
    profile.targets = targets;
    Items items;
    addProfileReadinessExplanations(items, profile);
    // Searches by prefix because the readiness item is in the list too. The pointer refers into
    // items, which is not changed afterwards.
    const HookbaitExplanationItem *deviation = nullptr;
    for (const HookbaitExplanationItem &item : items) {
        if (item.explanationId.startsWith(QLatin1String("profile_largest_advisory_deviation_")))
            deviation = &item;
    }
    // Comparing the two conditions covers both cases: an item where none is expected fails just
    // like a missing one.
    QCOMPARE(deviation != nullptr, !expectedTarget.isEmpty());
    if (deviation) {
        // The kind was left at its default, which shows up as balanced in the id.
        QCOMPARE(deviation->explanationId, QStringLiteral("profile_largest_advisory_deviation_balanced_") + expectedTarget);
        QCOMPARE(deviation->supportingMetricIds, QStringList{expectedTarget});
        const HookbaitExplanationEvidence &evidence = deviation->evidence.first();
        // The evidence carries the bounds of the target, so a reader sees the allowed range next
        // to the value.
        QVERIFY(evidence.hasRange);
        QVN_COMPARE_NEAR(evidence.lo, 0.4, 1e-12);
        QVN_COMPARE_NEAR(evidence.hi, 0.6, 1e-12);
        QCOMPARE(evidence.gateId, deviation->limitationIds.first());
        QVERIFY(evidence.gateId.endsWith(QLatin1String("_target")));
    }
}

// One harmless limitation stands among four with judging words. The words sit inside longer ones,
// as in unrecommended_flag and idealised, so matching is by substring, and BEST_choice shows that
// case is ignored.
void TestHookbaitExplanationBuilders::profileLimitations()
{
    HookbaitTargetProfileResult profile;
    profile.kind = HookbaitTargetProfileKind::Hnv;
    profile.limitations = {QStringLiteral("release_confidence_limited"), QStringLiteral("BEST_choice"),
                           QStringLiteral("unrecommended_flag"), QStringLiteral("idealised"),
                           QStringLiteral("winnerless")};
    Items items;
    addProfileReadinessExplanations(items, profile);
    // Readiness was never set, and its default gives the insufficient evidence item ahead of the
    // limitation.
    QCOMPARE(ids(items), (QStringList{"profile_readiness_hnv_insufficient_evidence",
                                      "profile_limitation_hnv_release_confidence_limited"}));
    // The body key leaves out the profile kind that the id contains, so both profiles can share
    // one text.
    QCOMPARE(items.last().bodyKey, QStringLiteral("body_release_confidence_limited"));
}

// The index from -1 to 1 is shown as a fraction, (index + 1) / 2: -1 gives 0.0, 0 gives 0.5 and 1
// gives 1.0. The kind follows the status, so index 0 appears once as a limitation and once as a
// confidence warning.
void TestHookbaitExplanationBuilders::signalAdvantage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("evidence");
    QTest::addRow("strong disadvantage at -1") << 0 << -1.0 << int(K::Limitation) << 0.0;
    QTest::addRow("similar at 0") << 2 << 0.0 << int(K::Limitation) << 0.5;
    QTest::addRow("strong advantage at 1") << 4 << 1.0 << int(K::Strength) << 1.0;
    QTest::addRow("insufficient evidence") << 5 << 0.0 << int(K::ConfidenceWarning) << 0.5;
}

void TestHookbaitExplanationBuilders::signalAdvantage()
{
    QFETCH(int, status);
    QFETCH(double, index);
    QFETCH(int, kind);
    QFETCH(double, evidence);
    HookbaitSignalAdvantage advantage;
    advantage.status = SignalAdvantageLevel(status);
    advantage.advantageIndex = index;
    advantage.confidence = 0.5;
    // The first code is expected to be left out of the item. The other two must come through in
    // the same order.
    advantage.limitations = {QStringLiteral("fish_response_not_predicted"),
                             QStringLiteral("per_bait_comparison_unavailable"),
                             QStringLiteral("time_dependent_release_not_modeled")};
    Items items;
    addSignalAdvantageExplanation(items, advantage);
    QCOMPARE(items.size(), 1);
    const HookbaitExplanationItem &item = items.first();
    // The level name comes from the same lookup by number, so the rows need not spell it out. A
    // wrong name inside that function would go unnoticed here.
    const QString level = signalAdvantageLevelName(status);
    QCOMPARE(item.explanationId, QStringLiteral("signal_advantage_") + level);
    QCOMPARE(item.bodyKey, QStringLiteral("body_signal_advantage_") + level);
    QCOMPARE(int(item.kind), kind);
    QCOMPARE(item.severity, S::Info);
    QVN_COMPARE_NEAR(item.evidence.first().current, evidence, 1e-12);
    QCOMPARE(item.limitationIds,
             (QStringList{"per_bait_comparison_unavailable", "time_dependent_release_not_modeled"}));
}

// Starts with a default model, which is not applicable and must add nothing, and then fills the
// same model step by step.
void TestHookbaitExplanationBuilders::timeTrajectory()
{
    HookbaitTimeModel model;
    Items items;
    addTimeModelTrajectoryExplanation(items, model);
    QVERIFY(items.isEmpty());

    model.applicable = true;
    // Basis 1 is what makes the item cite popup_lift_suitability as its supporting gate.
    model.buoyancySemanticBasis = 1;
    model.initialBuoyancySuitability01 = 0.8;
    // The first code is also among the fixed ones that the builder adds. It must appear once, at
    // its fixed place, and only soak_reference_only is appended.
    model.limitations = {QStringLiteral("time_model_no_exact_duration"), QStringLiteral("soak_reference_only")};
    HookbaitTimeCheckpoint initial;
    initial.checkpoint = 0;
    initial.effectiveBuoyancySuitability01 = 0.8;
    // With the flag set, this checkpoint also gets a retention entry. The later checkpoint leaves
    // it unset and gets only its effective suitability.
    initial.relativeBuoyancyAvailable = true;
    initial.relativeBuoyancyRetention01 = 1.0;
    HookbaitTimeCheckpoint hour24;
    // Checkpoint 3 appears as the hour24 prefix in the evidence ids, just as 0 appears as initial.
    hour24.checkpoint = 3;
    hour24.effectiveBuoyancySuitability01 = 0.6;
    model.checkpoints = {initial, hour24};
    addTimeModelTrajectoryExplanation(items, model);
    QCOMPARE(items.size(), 1);
    const HookbaitExplanationItem &item = items.first();
    QCOMPARE(item.limitationIds,
             (QStringList{"time_model_confidence_capped_55", "time_model_not_field_calibrated",
                          "time_model_no_exact_duration", "time_model_no_fish_response", "soak_reference_only"}));
    QCOMPARE(item.supportingGateIds, QStringList{"popup_lift_suitability"});
    QStringList evidenceIds;
    for (const HookbaitExplanationEvidence &evidence : item.evidence)
        evidenceIds << evidence.id;
    // Four entries in fixed order: one for the model's starting value, two for the first
    // checkpoint and one for the second.
    QCOMPARE(evidenceIds, (QStringList{"initial_buoyancy_suitability01", "initial_effective_buoyancy_suitability01",
                                       "initial_relative_buoyancy_retention01",
                                       "hour24_effective_buoyancy_suitability01"}));
}

// The item must say that a candidate analysis is no conversion, and must carry the non-claims of
// the candidate along.
void TestHookbaitExplanationBuilders::candidateNotConversion()
{
    BoilieWafterCandidateAnalysis candidate;
    candidate.confidence = 0.4;
    candidate.nonClaims = {QStringLiteral("no_recipe_conversion_implied"), QStringLiteral("not_a_real_wafter")};
    Items items;
    addCandidateNotConversionExplanation(items, candidate);
    QCOMPARE(items.size(), 1);
    // Two fixed codes come first, then the non-claims as given. A code present in both parts stays
    // in twice; the time model item, in contrast, drops such repeats.
    QCOMPARE(items.first().limitationIds,
             (QStringList{"candidate_analysis_not_conversion", "no_recipe_conversion_implied",
                          "no_recipe_conversion_implied", "not_a_real_wafter"}));
    // The item states a caveat and no measurement, so it has neither evidence nor metrics; only
    // the confidence is taken from the candidate.
    QVERIFY(items.first().evidence.isEmpty() && items.first().supportingMetricIds.isEmpty());
    QVN_COMPARE_NEAR(items.first().confidence01, 0.4, 1e-12);
}

// The builders need no window system, so the test runs with a core application only. Because the
// Q_OBJECT class is defined in a .cpp file, the generated .moc must be included after it.
QTEST_GUILESS_MAIN(TestHookbaitExplanationBuilders)
#include "TestHookbaitExplanationBuilders.moc"
