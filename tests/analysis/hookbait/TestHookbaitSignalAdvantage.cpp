/*
 * Compares a hookbait's biological signals with those of a feed and checks the verdict: level,
 * index, strengths, limitations and fingerprint. Most tests start from pair(), whose two snapshots
 * hold equal signal values, and move the hookbait side with shift() before calling
 * compareHookbaitSignalAdvantage(). An unshifted pair counts as the same recipe, so tests of other
 * rules have to create a difference first. Expected levels are often plain integers, from 0 for a
 * strong disadvantage over 2 for similar to 4 for a strong advantage, with 5 and 6 for refused
 * comparisons.
 */
#include "analysis/hookbait/HookbaitSignalAdvantage.h"

#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QtTest>

// Registers the input with the meta-type system, as the refusedComparisons_data() rows carry whole
// inputs in a column.
Q_DECLARE_METATYPE(HookbaitSignalComparisonInput)

namespace {

// These three ids open the limitations of refused and full results alike. Tests compare against
// kNonClaims plus their own ids as a list, so both the order here and the place at the front
// matter.
const QStringList kNonClaims{QStringLiteral("per_bait_comparison_unavailable"),
                             QStringLiteral("time_dependent_release_not_modeled"),
                             QStringLiteral("fish_response_not_predicted")};

/** An evaluated snapshot whose eight values are all 0.3 (so there is biological content). */
HookbaitBiologicalSnapshot usableSnapshot(const QString &fingerprint, double confidence = 0.8,
                                          HookbaitAvailability availability = HookbaitAvailability::Available)
{
    HookbaitBiologicalSnapshot s;
    s.solubleBiologicalSignal01 = 0.3;
    s.naturalAttraction01 = 0.3;
    s.nutritionalAminoQuality01 = 0.3;
    s.releaseAvailability01 = 0.3;
    s.freeAminoSignal01 = 0.3;
    s.hydrolysateSignal01 = 0.3;
    s.yeastNucleotideSignal01 = 0.3;
    s.solubleFoodSignal01 = 0.3;
    // Confidence, availability and fingerprint are parameters because the refusal rules look at
    // them, whereas the signal values stay fixed and are changed by the individual tests.
    s.confidence = confidence;
    s.availability = availability;
    s.fingerprint = fingerprint;
    return s;
}

HookbaitSignalComparisonInput pair()
{
    HookbaitSignalComparisonInput input;
    input.hookbait = usableSnapshot(QStringLiteral("hookbaitfp"));
    // The feed's 0.7 is below the hookbait's default 0.8, so an expected confidence of 0.7 shows
    // that the lower of the two is reported.
    input.feed = usableSnapshot(QStringLiteral("feedfp"), 0.7);
    // A sound mechanical side, so no mechanical limitation unless a test asks for one.
    input.mechanicalAvailability = HookbaitAvailability::Available;
    input.mechanicalScore100 = 70.0;
    return input;
}

void shift(HookbaitSignalComparisonInput &input, double dNatural, double dSoluble, double dNutritional,
           double dRelease)
{
    // Adds to the hookbait side alone and does not clamp. A shift of 0.8 on the natural value
    // gives 0.3 + 0.8 = 1.1, and advantageIndexAndLevel() still expects a delta of 0.8.
    input.hookbait.naturalAttraction01 += dNatural;
    input.hookbait.solubleBiologicalSignal01 += dSoluble;
    input.hookbait.nutritionalAminoQuality01 += dNutritional;
    input.hookbait.releaseAvailability01 += dRelease;
}

HookbaitMetricEvidence cappedFlavourEvidence(double points)
{
    // The evidence id is what marks a gain in natural attraction as coming from flavour, so it has
    // to match the text the comparison looks for.
    HookbaitMetricEvidence e;
    e.evidenceId = QStringLiteral("flavour_attraction_capped");
    e.contributionPoints = points;
    return e;
}

} // namespace

class TestHookbaitSignalAdvantage : public QObject
{
    Q_OBJECT

private slots:
    void refusedComparisons_data();
    void refusedComparisons();
    void refusedFingerprintText();
    void sameRecipeBaseline_data();
    void sameRecipeBaseline();
    void advantageIndexAndLevel_data();
    void advantageIndexAndLevel();
    void flavourOnlyDifference_data();
    void flavourOnlyDifference();
    void releaseWithoutBiologicalContent();
    void mechanicalLimitation_data();
    void mechanicalLimitation();
    void weakReference();
    void levelNames_data();
    void levelNames();
    void fingerprintFollowsTheComparison();
    void debugLineOnlyForFullComparisons();
};

void TestHookbaitSignalAdvantage::refusedComparisons_data()
{
    QTest::addColumn<HookbaitSignalComparisonInput>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("availability");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QStringList>("flags");

    // A default-built snapshot means no evaluation took place. The result is status 6 with
    // confidence 0.0, even though the feed alone has 0.7.
    HookbaitSignalComparisonInput neverBuilt = pair();
    neverBuilt.hookbait = HookbaitBiologicalSnapshot{};
    QTest::addRow("hook bait snapshot never built")
        << neverBuilt << 6 << 3 << 0.0 << QStringList{QStringLiteral("insufficient_hookbait_evidence")};

    // With both sides absent, both ids are expected, the hookbait's before the feed's.
    HookbaitSignalComparisonInput bothMissing = pair();
    bothMissing.hookbait = HookbaitBiologicalSnapshot{};
    bothMissing.feed = HookbaitBiologicalSnapshot{};
    QTest::addRow("both never built") << bothMissing << 6 << 3 << 0.0
                                      << QStringList{QStringLiteral("insufficient_hookbait_evidence"),
                                                     QStringLiteral("insufficient_feed_evidence")};

    // Both snapshots are usable here, so the basis alone causes the refusal, and no evidence id is
    // added for either side.
    HookbaitSignalComparisonInput unsupported = pair();
    unsupported.unsupportedBasis = 1;
    QTest::addRow("unsupported basis") << unsupported << 6 << 3 << 0.0
                                       << QStringList{QStringLiteral("unsupported_comparison_basis")};

    // These snapshots were evaluated but found too thin, which gives status 5 instead of the 6 for
    // snapshots never built. Neither has a fingerprint, and that must not make them pass as the
    // same recipe.
    HookbaitSignalComparisonInput bothInsufficient = pair();
    bothInsufficient.hookbait = usableSnapshot(QString(), 0.0, HookbaitAvailability::InsufficientEvidence);
    bothInsufficient.feed = usableSnapshot(QString(), 0.0, HookbaitAvailability::InsufficientEvidence);
    QTest::addRow("both insufficient, no fingerprints")
        << bothInsufficient << 5 << 2 << 0.0
        << QStringList{QStringLiteral("insufficient_hookbait_evidence"), QStringLiteral("insufficient_feed_evidence")};

    // The reported confidence is the lower of 0.8 and 0.35. It is kept in a refusal for thin
    // evidence, unlike the 0.0 of the status 6 rows.
    HookbaitSignalComparisonInput feedInsufficient = pair();
    feedInsufficient.feed = usableSnapshot(QString(), 0.35, HookbaitAvailability::InsufficientEvidence);
    QTest::addRow("feed insufficient") << feedInsufficient << 5 << 2 << 0.35
                                       << QStringList{QStringLiteral("insufficient_feed_evidence")};

    // Not applicable but fingerprinted: lands among the insufficient ones without an id of its own.
    HookbaitSignalComparisonInput oddFeed = pair();
    oddFeed.feed.availability = HookbaitAvailability::NotApplicable;
    // Status is 5 while availability stays 3, so the two fields do not move in step. The
    // confidence is the lower of 0.8 and 0.7, and nothing is added to the three standing
    // limitations.
    QTest::addRow("feed not applicable with a fingerprint") << oddFeed << 5 << 3 << 0.7 << QStringList{};
}

void TestHookbaitSignalAdvantage::refusedComparisons()
{
    QFETCH(HookbaitSignalComparisonInput, input);
    QFETCH(int, status);
    QFETCH(int, availability);
    QFETCH(double, confidence);
    QFETCH(QStringList, flags);

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QCOMPARE(int(result.status), status);
    QCOMPARE(int(result.availability), availability);
    QVN_COMPARE_NEAR(result.confidence, confidence, 1e-12);
    QVERIFY(result.signalComparisons.isEmpty());
    QVERIFY(result.strengths.isEmpty());
    // A comparison of whole lists, so an additional, missing or reordered id fails the row.
    QCOMPARE(result.limitations, kNonClaims + flags);
    // Refused results carry a fingerprint too, 16 characters like any other.
    QCOMPARE(result.fingerprint.size(), 16);
}

void TestHookbaitSignalAdvantage::refusedFingerprintText()
{
    HookbaitSignalComparisonInput input;
    input.unsupportedBasis = 1;
    // The expected value pins the exact text that is hashed. A change of field order, separator or
    // number of decimals alters it, even if the verdict stays the same. The 6 and the 3 near the
    // end agree with the status and availability of the unsupported basis row.
    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    // The hash of "hookbait_signal_advantage_4.10e.1|0|1||||0.00000000|6|0.000000|3".
    QCOMPARE(result.fingerprint, QStringLiteral("fc71ee939028db7a"));
}

void TestHookbaitSignalAdvantage::sameRecipeBaseline_data()
{
    QTest::addColumn<bool>("differentValues");
    QTest::addColumn<int>("context");
    // Equal signal values are enough in this row: the two snapshots of pair() still differ in
    // fingerprint and confidence.
    QTest::addRow("identical snapshots") << false << 0;
    // Here the context decides, and values that would otherwise give an advantage are overruled.
    QTest::addRow("same-recipe context with different values") << true << 1;
}

void TestHookbaitSignalAdvantage::sameRecipeBaseline()
{
    QFETCH(bool, differentValues);
    QFETCH(int, context);
    HookbaitSignalComparisonInput input = pair();
    input.context = SignalComparisonContext(context);
    // In mechanicalLimitation() this availability makes the result limited. Here it must have no
    // effect, which shows that a same-recipe result skips the mechanical check.
    input.mechanicalAvailability = HookbaitAvailability::NotApplicable;
    if (differentValues)
        shift(input, 0.4, 0.2, 0.1, 0.1);

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QCOMPARE(result.status, SignalAdvantageLevel::Similar);
    QVERIFY(result.sameRecipeBaseline);
    QCOMPARE(result.advantageIndex, 0.0);
    QCOMPARE(result.limitations, kNonClaims + QStringList{QStringLiteral("same_recipe_baseline")});
    QVERIFY(result.strengths.isEmpty());
    QVERIFY2(!result.mechanicalLimited, "no mechanical check on a same-recipe result");
    QCOMPARE(result.signalComparisons.size(), 8);
    for (const HookbaitSignalComparison &entry : result.signalComparisons) {
        // The delta is set to zero even where the values differ, so that no entry contradicts the
        // Similar verdict.
        QCOMPARE(entry.delta, 0.0);
        QCOMPARE(entry.level, SignalAdvantageLevel::Similar);
    }
    QCOMPARE(result.signalComparisons.at(1).signalId, QStringLiteral("natural_attraction"));
    // The values themselves are still reported as they are: in the second row 0.3 + 0.4 = 0.7
    // appears next to a delta of 0.
    QVN_COMPARE_NEAR(result.signalComparisons.at(1).hookbaitValue, differentValues ? 0.7 : 0.3, 1e-12);
}

void TestHookbaitSignalAdvantage::advantageIndexAndLevel_data()
{
    QTest::addColumn<double>("dNatural");
    QTest::addColumn<double>("dSoluble");
    QTest::addColumn<double>("dNutritional");
    QTest::addColumn<double>("dRelease");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("strengths");

    // The index is a weighted sum of the deltas. These rows fit 0.35 for soluble, 0.22 for
    // natural, 0.20 for nutritional and 0.23 for release: 0.5 * 0.22 + 0.2 * 0.35 = 0.18.
    QTest::addRow("natural 0.5, soluble 0.2: broad strong advantage")
        << 0.5 << 0.2 << 0.0 << 0.0 << 0.18 << 4
        << QStringList{QStringLiteral("stronger_soluble_biological_signal"),
                       QStringLiteral("stronger_natural_attraction"),
                       QStringLiteral("broad_biological_signal_advantage")};
    // 0.8 * 0.22 = 0.176. With one signal carrying the whole index the level drops from 4 to 3,
    // although the strength id for a broad advantage is still expected.
    QTest::addRow("natural 0.8 alone: lowered without broad support")
        << 0.8 << 0.0 << 0.0 << 0.0 << 0.176 << 3
        << QStringList{QStringLiteral("stronger_natural_attraction"), QStringLiteral("broad_biological_signal_advantage")};
    // 0.3 * 0.20 + 0.2 * 0.23 = 0.106, enough for level 3 without lowering. At this index the
    // broad advantage id is absent.
    QTest::addRow("nutritional and release") << 0.0 << 0.0 << 0.3 << 0.2 << 0.106 << 3
                                             << QStringList{QStringLiteral("stronger_nutritional_amino_quality"),
                                                            QStringLiteral("stronger_release_availability")};
    // The four weights add up to 1, so an equal delta of 0.04 gives an index of 0.04. That is too
    // small for level 3 and lists no strengths.
    QTest::addRow("small differences stay similar") << 0.04 << 0.04 << 0.04 << 0.04 << 0.04 << 2 << QStringList{};
    // -0.3 * 0.35 = -0.105, a plain disadvantage. Negative deltas add no strengths, and the last
    // row reaches level 0 with -0.3 on all four.
    QTest::addRow("weaker soluble signal") << 0.0 << -0.3 << 0.0 << 0.0 << -0.105 << 1 << QStringList{};
    QTest::addRow("much weaker everywhere") << -0.3 << -0.3 << -0.3 << -0.3 << -0.3 << 0 << QStringList{};
}

void TestHookbaitSignalAdvantage::advantageIndexAndLevel()
{
    QFETCH(double, dNatural);
    QFETCH(double, dSoluble);
    QFETCH(double, dNutritional);
    QFETCH(double, dRelease);
    QFETCH(double, index);
    QFETCH(int, status);
    QFETCH(QStringList, strengths);

    HookbaitSignalComparisonInput input = pair();
    shift(input, dNatural, dSoluble, dNutritional, dRelease);
    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QVN_COMPARE_NEAR(result.advantageIndex, index, 1e-9);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.strengths, strengths);
    // No further ids may appear, so these inputs must trigger neither the flavour, the content nor
    // the mechanical limitation.
    QCOMPARE(result.limitations, kNonClaims);
    QCOMPARE(int(result.availability), 0);
    QVN_COMPARE_NEAR(result.confidence, 0.7, 1e-12);
    QCOMPARE(result.signalComparisons.size(), 8);
    // Entry 1 is the natural attraction signal, as sameRecipeBaseline() confirms by its id.
    QVN_COMPARE_NEAR(result.signalComparisons.at(1).delta, dNatural, 1e-12);
}

void TestHookbaitSignalAdvantage::flavourOnlyDifference_data()
{
    QTest::addColumn<double>("dNatural");
    QTest::addColumn<int>("status");
    // Index 0.0500000006 sits in the band that flavour alone cannot hold.
    QTest::addRow("index at the very edge of advantage") << 0.22727273 << 2;
    // The delta is worked back from the wanted index through the natural weight: 0.06 / 0.22 is
    // about 0.2727. This index is past the band at the edge, so flavour alone does hold level 3.
    QTest::addRow("index 0.06") << 0.06 / 0.22 << 3;
    // 0.8 * 0.22 = 0.176, the same index and level as the unflavoured row in
    // advantageIndexAndLevel_data().
    QTest::addRow("index 0.176 is lowered to advantage") << 0.8 << 3;
}

void TestHookbaitSignalAdvantage::flavourOnlyDifference()
{
    QFETCH(double, dNatural);
    QFETCH(int, status);
    HookbaitSignalComparisonInput input = pair();
    // Both sides start at 0.1, so the largest shift ends at 0.1 + 0.8 = 0.9 and stays below 1,
    // where 0.3 would give 1.1.
    input.hookbait.naturalAttraction01 = 0.1;
    input.feed.naturalAttraction01 = 0.1;
    // The evidence goes to the hookbait alone, and natural attraction is the one value that
    // differs. Together they make the difference a flavour-only one.
    input.hookbait.evidence << cappedFlavourEvidence(20.0);
    input.hookbait.naturalAttraction01 += dNatural;
    // Confirms the premise first. If this fails, the input is at fault or the rule has moved, and
    // the checks below say nothing about the level.
    QVERIFY(isFlavourOnlyDifference(input));

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QCOMPARE(int(result.status), status);
    QVERIFY(result.limitations.contains(QStringLiteral("flavour_only_difference")));
    // A gain owed to flavour is reported as a limitation and withheld from the strengths, whatever
    // its size.
    QVERIFY(!result.strengths.contains(QStringLiteral("stronger_natural_attraction")));
}

void TestHookbaitSignalAdvantage::releaseWithoutBiologicalContent()
{
    HookbaitSignalComparisonInput input = pair();
    // The loop goes through pointers so that both snapshots are changed in place. The five values
    // set to 0.05 are what counts as content; the soluble biological and nutritional values stay
    // at 0.3 and do not prevent the finding.
    for (HookbaitBiologicalSnapshot *s : {&input.hookbait, &input.feed}) {
        s->naturalAttraction01 = 0.05;
        s->freeAminoSignal01 = 0.05;
        s->hydrolysateSignal01 = 0.05;
        s->yeastNucleotideSignal01 = 0.05;
        s->solubleFoodSignal01 = 0.05;
    }
    // Raises the hookbait's release from 0.3 to 0.6, a difference that would normally be listed as
    // a strength.
    shift(input, 0.0, 0.0, 0.0, 0.3);
    QVERIFY(lacksBiologicalContent(input));
    // Natural attraction is equal on both sides and no flavour evidence is present, so the two
    // special cases stay apart.
    QVERIFY(!isFlavourOnlyDifference(input));

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QVERIFY(result.limitations.contains(QStringLiteral("high_release_without_biological_content")));
    QVERIFY(!result.strengths.contains(QStringLiteral("stronger_release_availability")));

    // One content value on one side is enough to leave the case. 0.05 still counts as lacking and
    // 0.06 does not, so the limit lies between them or at 0.05 itself.
    input.hookbait.solubleFoodSignal01 = 0.06;
    QVERIFY(!lacksBiologicalContent(input));
}

void TestHookbaitSignalAdvantage::mechanicalLimitation_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<bool>("adjusted");
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("limited");
    // The limit of 35 is inclusive; the next row shows that the smallest step above it is no
    // longer limited.
    QTest::addRow("score 35") << 0 << false << 35.0 << true;
    QTest::addRow("score just above the edge") << 0 << false << 35.00000001 << false;
    // A score of exactly 0 is not treated as a poor score when the mechanical side is available
    // and unadjusted. Folding it into the check for 35 and below would break this row.
    QTest::addRow("score 0, available, no adjustment") << 0 << false << 0.0 << false;
    // Missing evidence limits the result by itself, even with a good score of 70.
    QTest::addRow("insufficient evidence") << 2 << false << 70.0 << true;
    QTest::addRow("no dual performance") << 3 << false << 0.0 << true;
    // An adjustment also limits the result by itself, again with a score of 70.
    QTest::addRow("adjusted") << 1 << true << 70.0 << true;
}

void TestHookbaitSignalAdvantage::mechanicalLimitation()
{
    QFETCH(int, availability);
    QFETCH(bool, adjusted);
    QFETCH(double, score);
    QFETCH(bool, limited);
    HookbaitSignalComparisonInput input = pair();
    // The shift is needed because an unshifted pair would be a same-recipe baseline, which skips
    // the mechanical check. 0.2 * 0.35 = 0.07 gives level 3.
    shift(input, 0.0, 0.2, 0.0, 0.0);
    input.mechanicalAvailability = HookbaitAvailability(availability);
    input.mechanicalAdjusted = adjusted;
    input.mechanicalScore100 = score;

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QCOMPARE(result.mechanicalLimited, limited);
    QCOMPARE(result.limitations.contains(QStringLiteral("mechanical_hookbait_limitation")), limited);
    // The biological verdict stands either way.
    QCOMPARE(result.status, SignalAdvantageLevel::Advantage);
}

void TestHookbaitSignalAdvantage::weakReference()
{
    HookbaitSignalComparisonInput input = pair();
    // ConfidenceLimited is still good enough for a full comparison with all eight entries, unlike
    // InsufficientEvidence, which is refused.
    input.hookbait.availability = HookbaitAvailability::ConfidenceLimited;
    input.feed.availability = HookbaitAvailability::ConfidenceLimited;
    shift(input, 0.0, 0.2, 0.0, 0.0);

    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    QCOMPARE(result.availability, HookbaitAvailability::ConfidenceLimited);
    QCOMPARE(result.signalComparisons.size(), 8);
    for (const HookbaitSignalComparison &entry : result.signalComparisons)
        QVERIFY(entry.weakReference);
    // The provenance id comes after the three standing limitations, so the last element is
    // checked.
    QCOMPARE(result.limitations.constLast(), QStringLiteral("weak_reference_provenance"));
}

void TestHookbaitSignalAdvantage::levelNames_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addRow("0") << 0 << QStringLiteral("strong_disadvantage");
    QTest::addRow("2") << 2 << QStringLiteral("similar");
    QTest::addRow("4") << 4 << QStringLiteral("strong_advantage");
    QTest::addRow("5") << 5 << QStringLiteral("insufficient_evidence");
    QTest::addRow("6") << 6 << QStringLiteral("not_applicable");
    // Values outside 0 to 6, above or below, share the name of level 6 and do not fail, so a
    // caller can pass an unchecked integer.
    QTest::addRow("7") << 7 << QStringLiteral("not_applicable");
    QTest::addRow("-1") << -1 << QStringLiteral("not_applicable");
}

void TestHookbaitSignalAdvantage::levelNames()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(signalAdvantageLevelName(level), name);
}

void TestHookbaitSignalAdvantage::fingerprintFollowsTheComparison()
{
    HookbaitSignalComparisonInput input = pair();
    shift(input, 0.1, 0.1, 0.0, 0.0);
    const HookbaitSignalAdvantage first = compareHookbaitSignalAdvantage(input);
    QCOMPARE(compareHookbaitSignalAdvantage(input).fingerprint, first.fingerprint);
    // first already holds its fingerprint when it is hashed again. Equality means that the stored
    // fingerprint is not part of the hashed text and that it can be recomputed from a finished
    // result.
    QCOMPARE(hookbaitSignalAdvantageFingerprint(first), first.fingerprint);

    // Changes a signal that shift() does not touch, by a small amount, to show that the
    // fingerprint covers the individual entries too.
    input.hookbait.yeastNucleotideSignal01 += 0.01;
    QVERIFY(compareHookbaitSignalAdvantage(input).fingerprint != first.fingerprint);
}

void TestHookbaitSignalAdvantage::debugLineOnlyForFullComparisons()
{
    // The switch and the capture have to exist before the first comparison, and they stay in force
    // until the end of the test.
    ScopedSwitch on("QVN_HOOKBAIT_SIGNAL_ADVANTAGE_DEBUG", "1");
    LogCapture log("qvn.analysis.hookbait.signal");
    HookbaitSignalComparisonInput input = pair();
    shift(input, 0.0, 0.2, 0.0, 0.0);
    const HookbaitSignalAdvantage result = compareHookbaitSignalAdvantage(input);
    // A copy that differs in the basis alone, so a missing second line can be put down to the
    // refusal.
    HookbaitSignalComparisonInput refused = input;
    refused.unsupportedBasis = 1;
    compareHookbaitSignalAdvantage(refused);

    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_HOOKBAIT_SIGNAL_ADVANTAGE_DEBUG]"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("context=explicit_feed_recipe")), qPrintable(lines.first()));
    // 0.2 * 0.35 gives the index 0.07, and 0.7 is the lower of the two confidences. The text match
    // also fixes the order of these fields and their short number format.
    QVERIFY2(lines.first().contains(QStringLiteral("index=0.07 status=advantage conf=0.7 mechLimited=0")), qPrintable(lines.first()));
    // The fingerprint closes the line, and it must be that of the full comparison and not of the
    // refused one.
    QVERIFY2(lines.first().endsWith(QStringLiteral("fingerprint=") + result.fingerprint), qPrintable(lines.first()));
}

QTEST_GUILESS_MAIN(TestHookbaitSignalAdvantage)
#include "TestHookbaitSignalAdvantage.moc"
