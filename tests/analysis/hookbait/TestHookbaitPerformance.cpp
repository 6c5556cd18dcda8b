/*
 * Checks the hookbait scoring chain with Qt Test, from the single evidence-group evaluators up to
 * the mechanical and biological dimensions, the combined dual result and the biological snapshot.
 * Small builders supply release evidence and insight records, so that an expected score can be
 * worked out by hand as a weighted sum. The group tests pin weights, thresholds and reason codes;
 * the later tests build on those numbers to check caps, availability levels, amino route selection
 * and fingerprints. The amino route switch, the default locale and the diagnostic output are
 * process-wide state, so tests that touch them have to put them back before the next one runs.
 */
#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/HookbaitEvidenceGroups.h"
#include "analysis/results/InsightConfig.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QLocale>
#include <QtTest>

#include <limits>

using namespace TestSupport;

namespace {

// Builds one release signal in which only the id and the value vary. The id decides which
// sub-signal the value feeds: in solubleSignal() the two transport ids add up in the soluble-food
// part, while the amino, hydrolysate and yeast ids go to their own parts.
HookbaitEvidenceContribution signal(const char *id, double value)
{
    return {QString::fromLatin1(id), QString(), value, 1.0, 4, QString(), {}};
}

// The four arguments are fractions from 0 to 1 and adjoining ones share a type, so a swapped pair
// compiles silently. The order is potential, breakdown risk, retention, quality.
HookbaitReleaseEvidence releaseOf(double potential, double risk, double retention, double quality)
{
    HookbaitReleaseEvidence release;
    // Both flags are set so that tests using this record exercise scoring.
    // missingInputsAreInsufficient() covers the opposite case, where a default record leads to
    // insufficient evidence.
    release.evaluated = true;
    release.confidenceSufficient = true;
    release.confidence01 = 0.7;
    release.solubleReleasePotential01 = potential;
    release.structuralBreakdownRisk01 = risk;
    release.structuralRetentionEvidence01 = retention;
    release.releaseQuality01 = quality;
    return release;
}

/** An insight with complete nutrition: protein 80 %, amino coverage and confidence 1, digestibility 1. */
RecipeCompositionInsight perfectNutritionInsight()
{
    RecipeCompositionInsight insight;
    insight.finishedProteinPct = 80.0;
    insight.finishedProteinCoverage01 = 1.0;
    insight.aminoLimiting.valid = true;
    insight.aminoLimiting.coverage = 1.0;
    insight.aminoLimiting.avgConfidence = 1.0;
    insight.digestibilityScore = 1.0;
    insight.attractionScore = 40.0;
    return insight;
}

// Keeps the order of the list, so comparing the result also pins the order in which a group
// appends its evidence.
QStringList evidenceIds(const QList<HookbaitMetricEvidence> &evidence)
{
    QStringList ids;
    for (const HookbaitMetricEvidence &e : evidence)
        ids << e.evidenceId;
    return ids;
}

} // namespace

// Qt Test runs the private slots as tests, in order of declaration. A slot whose name ends in
// _data fills the table for the slot of the same name, which then runs once per row. Table and
// test are tied by column name and type: a renamed or retyped column has to change in both places.
class TestHookbaitPerformance : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even when a failed check
    // returned early. It therefore stops an enabled amino route from leaking into later tests,
    // which expect the legacy route by default.
    void cleanup() { setHookbaitGen31AminoRouteEnabled(false); }

    void physicsSuitability_data()
    {
        // Streamed values must match the declared column type exactly, because the check happens
        // at run time. A plain 50 in a double column aborts the run, hence 50.0 and -1.0. String
        // literals are accepted for QString columns.
        QTest::addColumn<int>("baitKind");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("lift");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("air");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QStringList>("strengths");
        // For bait other than popups the score is 0.75 times balance plus 0.25 times how closely
        // lift and density agree. Balance 70 with equal scores gives 0.525 + 0.25 = 0.775, and
        // balance 68 in the next row gives 0.51 + 0.25 = 0.76. Stability is -1 here and has no
        // effect.
        QTest::addRow("wafter balance 70, equal scores")
            << 1 << 70.0 << 50.0 << 50.0 << 0.0 << -1.0 << 0.775 << "" << QStringList{"suitable_hookbait_balance"};
        QTest::addRow("wafter balance 68 still suitable")
            << 1 << 68.0 << 50.0 << 50.0 << 0.0 << -1.0 << 0.76 << "" << QStringList{"suitable_hookbait_balance"};
        // Lift 100 against density 0 halves the agreement term and does not remove it: 0.75 * 1.0
        // + 0.25 * 0.5 = 0.875. Balance alone still earns the strength.
        QTest::addRow("boilie density apart") << 0 << 100.0 << 100.0 << 0.0 << 0.0 << -1.0 << 0.875 << ""
                                              << QStringList{"suitable_hookbait_balance"};
        // The gate only names a reason; it does not lower the group score, which stays 0.75 * 0.2
        // + 0.25 = 0.4. The cap is applied later, by the mechanical dimension.
        QTest::addRow("wafter balance 20 fires the gate")
            << 1 << 20.0 << 50.0 << 50.0 << 0.0 << -1.0 << 0.4 << "unsuitable_hookbait_balance" << QStringList{};
        // Popups use a different formula: 0.65 times the air column plus 0.35 times stability,
        // with balance, lift and density left out. Here 0.65 * 0.38 + 0.35 * 0.90 = 0.247 + 0.315
        // = 0.562. The lift in the row name means the air column, not the lift column, which stays
        // at 50.
        QTest::addRow("popup lift 38, stability 90")
            << 2 << 80.0 << 50.0 << 50.0 << 38.0 << 90.0 << 0.562 << "insufficient_popup_lift" << QStringList{};
        QTest::addRow("popup stability 40")
            << 2 << 80.0 << 50.0 << 50.0 << 70.0 << 40.0 << 0.595 << "weak_popup_stability" << QStringList{};
        // At air 70 and stability 60 both popup strengths are earned: 0.455 + 0.21 = 0.665. The
        // row above differs only in stability 40, which is enough to fire the gate.
        QTest::addRow("popup strong") << 2 << 80.0 << 50.0 << 50.0 << 70.0 << 60.0 << 0.665 << ""
                                      << QStringList{"strong_popup_lift", "stable_popup_buoyancy"};
        // A stability of -1 stands for no value. It counts as 0 in the score, leaving 0.65 * 0.70
        // = 0.455, and fires the same gate as a low value, so missing data never passes as stable.
        QTest::addRow("popup stability missing")
            << 2 << 80.0 << 50.0 << 50.0 << 70.0 << -1.0 << 0.455 << "weak_popup_stability" << QStringList{};
    }

    void physicsSuitability()
    {
        QFETCH(int, baitKind);
        QFETCH(double, balance);
        QFETCH(double, lift);
        QFETCH(double, density);
        QFETCH(double, air);
        QFETCH(double, stability);
        QFETCH(double, score);
        QFETCH(QString, gate);
        QFETCH(QStringList, strengths);
        // The aggregate takes lift, density and balance in that order, which differs from the
        // column order of the table, where balance comes first.
        BaitPhysicsEstimate physics{lift, density, balance, false};
        RecipeCompositionInsight insight;
        // The air column goes into the insight, not into the physics estimate. For popups the
        // insight supplies both inputs of the score.
        insight.buoyancyScore = air;
        insight.popupBuoyancyClassScore = stability;
        QList<HookbaitMetricEvidence> evidence;
        QStringList found;
        QStringList limiting;
        // Both outputs start with wrong values on purpose. Rows without a gate pass only if the
        // evaluator resets them itself, so callers may reuse the same variables.
        bool fired = true;
        QString reason = QStringLiteral("stale");
        const double result = evaluatePhysicsSuitabilityGroup(baitTypeFromInt(baitKind), &physics, &insight, evidence,
                                                              found, limiting, &fired, &reason);
        QVN_COMPARE_NEAR(result, score, 1e-12);
        QCOMPARE(fired, !gate.isEmpty());
        QCOMPARE(reason, gate);
        QCOMPARE(found, strengths);
        // A fired gate shows up twice: as the reason output and as the one entry in the limiting
        // list. The two must carry the same code.
        QCOMPARE(limiting, gate.isEmpty() ? QStringList{} : QStringList{gate});
        QCOMPARE(evidence.size(), 2);
        QCOMPARE(evidence.first().groupId, QStringLiteral("physics_suitability"));

        // Without a physics estimate the group returns 0, adds no evidence and clears the gate
        // outputs. A missing estimate is therefore not reported as unsuitable balance. A fresh
        // evidence list is used because the first one already holds two entries.
        QList<HookbaitMetricEvidence> none;
        QCOMPARE(evaluatePhysicsSuitabilityGroup(baitTypeFromInt(baitKind), nullptr, &insight, none, found, limiting,
                                                 &fired, &reason),
                 0.0);
        QVERIFY(none.isEmpty());
        QVERIFY(!fired);
        QVERIFY(reason.isEmpty());
    }

    void retentionControl_data()
    {
        QTest::addColumn<double>("retention");
        QTest::addColumn<double>("risk");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QStringList>("strengths");
        QTest::addColumn<int>("riskEffect");
        // Retention 0.20 alone would fire the weak-retention gate, as the next row shows, but only
        // one reason is returned and breakdown risk takes precedence. Swapping the two checks in
        // the evaluator would break this row.
        QTest::addRow("risk is tested first") << 0.20 << 0.70 << "elevated_breakdown_risk" << QStringList{} << 1;
        QTest::addRow("weak retention") << 0.20 << 0.30 << "weak_retention_evidence" << QStringList{} << 2;
        QTest::addRow("strong and safe") << 0.60 << 0.10 << ""
                                         << QStringList{"strong_retention_evidence", "low_breakdown_risk"} << 2;
        // Risk 0.41 lies between the levels: it turns the effect of the risk evidence to 1, as at
        // 0.70, yet fires no gate. At 0.30 the effect is still 2.
        QTest::addRow("risk 0.41 is limiting") << 0.50 << 0.41 << "" << QStringList{} << 1;
    }

    void retentionControl()
    {
        QFETCH(double, retention);
        QFETCH(double, risk);
        QFETCH(QString, gate);
        QFETCH(QStringList, strengths);
        QFETCH(int, riskEffect);
        QList<HookbaitMetricEvidence> evidence;
        QStringList found;
        QStringList limiting;
        bool fired = false;
        QString reason;
        const double score = evaluateRetentionBreakdownControlGroup(releaseOf(0.2, risk, retention, 0.1), evidence,
                                                                    found, limiting, &fired, &reason);
        // Low risk counts 0.4 and retention 0.6. For risk 0.70 and retention 0.20 that is 0.12 +
        // 0.12 = 0.24. As in the physics group, a fired gate leaves the score alone.
        QVN_COMPARE_NEAR(score, 0.4 * (1.0 - risk) + 0.6 * retention, 1e-12);
        QCOMPARE(reason, gate);
        QCOMPARE(fired, !gate.isEmpty());
        QCOMPARE(found, strengths);
        // The second evidence entry is the one for risk. Its points are its share of 100, so risk
        // 0.41 gives 40 * 0.59 = 23.6.
        QCOMPARE(evidence.at(1).effect, riskEffect);
        QVN_COMPARE_NEAR(evidence.at(1).contributionPoints, 40.0 * (1.0 - risk), 1e-9);
    }

    void structuralMatrixAndCompatibility()
    {
        RecipeCompositionInsight insight;
        insight.structureScore = 72.0;
        // The three lists are shared by all calls in this test and the evaluators only append to
        // them. Later checks therefore see the results of earlier calls as well, which is why the
        // last ones use contains() and not an exact comparison.
        QList<HookbaitMetricEvidence> evidence;
        QStringList strengths;
        QStringList limiting;
        // The group score is the structure score divided by 100, so 72 becomes 0.72. The evidence
        // names its source as a compatibility fallback, and that key is pinned below.
        QVN_COMPARE_NEAR(evaluateStructuralMatrixGroup(&insight, evidence, strengths, limiting), 0.72, 1e-12);
        QCOMPARE(strengths, QStringList{"strong_structural_matrix"});
        QCOMPARE(evidence.first().sourceKey, QStringLiteral("structureScore.compatibilityFallback"));
        insight.structureScore = 29.0;
        evaluateStructuralMatrixGroup(&insight, evidence, strengths, limiting);
        QCOMPARE(limiting, QStringList{"weak_structure"});
        // Without an insight the result is 0 and nothing is appended: after three calls there are
        // still only two evidence entries.
        QCOMPARE(evaluateStructuralMatrixGroup(nullptr, evidence, strengths, limiting), 0.0);
        QCOMPARE(evidence.size(), 2);

        // The score is the soluble release potential itself; the other three release values are 0
        // and do not pull it down. 0.65 earns the strength, while 0.1499 is low enough to be
        // limiting.
        QCOMPARE(evaluateReleaseCompatibilityGroup(releaseOf(0.65, 0, 0, 0), evidence, strengths, limiting), 0.65);
        QVERIFY(strengths.contains("release_compatible_structure"));
        evaluateReleaseCompatibilityGroup(releaseOf(0.1499, 0, 0, 0), evidence, strengths, limiting);
        QVERIFY(limiting.contains("limited_release_availability"));
    }

    void solubleSignal()
    {
        HookbaitReleaseEvidence release = releaseOf(0.2, 0.2, 0.5, 0.2);
        // Only transport entries: they still raise the soluble-food sub-signal.
        release.releaseSignals = {signal("solubility_transport", 0.2), signal("leakage_transport", 0.1)};
        QList<HookbaitMetricEvidence> evidence;
        QStringList strengths;
        QStringList limiting;
        // The sub-signal outputs start at -1, a value outside their range, so an output the
        // evaluator forgot to write would show.
        double free = -1, hydrolysate = -1, yeast = -1, food = -1;
        const double score = evaluateSolubleBiologicalSignalGroup(release, nullptr, evidence, strengths, limiting,
                                                                  &free, &hydrolysate, &yeast, &food);
        // The two transport values add up: 0.2 + 0.1 = 0.3. Soluble food weighs 0.15 in the group,
        // so the whole score is 0.045, low enough for the weak-signal code.
        QVN_COMPARE_NEAR(food, 0.3, 1e-12);
        // An exact zero is needed here: QCOMPARE on doubles is a relative comparison, and against
        // 0.0 it accepts no rounding residue. Where rounding is expected the tests use the near
        // comparison with an absolute tolerance.
        QCOMPARE(free, 0.0);
        QVN_COMPARE_NEAR(score, 0.15 * 0.3, 1e-12);
        QCOMPARE(limiting, QStringList{"weak_soluble_signal"});
        // With no insight and no direct amino signal, the free amino entry is marked as a fallback
        // with basis 5. Once real signals are present, in the second half, the basis becomes 2.
        QCOMPARE(evidence.first().basis, 5);
        QVERIFY(evidence.first().fallbackUsed);

        release.releaseSignals = {signal("free_amino_signal", 0.28), signal("peptide_hydrolysate_signal", 0.24),
                                  signal("hydrolysate_mass", 0.2), signal("yeast_nucleotide", 0.14)};
        RecipeCompositionInsight insight;
        insight.freeAminoSignal.detected = true;
        insight.freeAminoSignal.signal = 1.0;
        // Evidence and limiting codes are cleared before the second call, but strengths is not.
        // The exact comparison further down thus also shows that the weak first call added no
        // strength.
        evidence.clear();
        limiting.clear();
        const double strong = evaluateSolubleBiologicalSignalGroup(release, &insight, evidence, strengths, limiting,
                                                                   &free, &hydrolysate, &yeast, &food);
        // A detected free amino signal of 1.0 in the insight adds 0.5 to the release signal: 0.28
        // + 0.5 = 0.78. The hydrolysate value is the sum of its two release signals, 0.24 + 0.2 =
        // 0.44.
        QVN_COMPARE_NEAR(free, 0.78, 1e-12);
        QVN_COMPARE_NEAR(hydrolysate, 0.44, 1e-12);
        // Hydrolysate weighs 0.30, free amino 0.35 and yeast 0.20: 0.132 + 0.273 + 0.028 = 0.433.
        // The remaining 0.15 belongs to soluble food, which gets nothing here because the second
        // set has no transport or food signals.
        QVN_COMPARE_NEAR(strong, 0.30 * 0.44 + 0.35 * 0.78 + 0.20 * 0.14, 1e-12);
        QCOMPARE(strengths, (QStringList{"strong_soluble_amino_signal", "strong_hydrolysate_signal"}));
        QCOMPARE(evidence.first().basis, 2);
        QCOMPARE(evidenceIds(evidence), (QStringList{"free_amino_signal_bio", "hydrolysate_signal",
                                                     "yeast_nucleotide_signal", "soluble_food_signal"}));
    }

    void naturalAttraction_data()
    {
        QTest::addColumn<double>("attraction");
        QTest::addColumn<double>("freeSignal");
        QTest::addColumn<double>("score");
        QTest::addColumn<QStringList>("limiting");
        // Attraction without a natural signal behind it counts at most 0.2, so 100 scores 0.2,
        // whereas 18 and 19 in the next rows stay below the ceiling and score 0.18 and 0.19.
        QTest::addRow("flavour only") << 100.0 << 0.0 << 0.2
                                      << QStringList{"low_natural_attractor_density", "flavour_only_signal"};
        // The flavour-only code needs an excess above 0.18, not equal to it. The division 18 / 100
        // has to land on the right side of that bound, so a change in how the excess is computed
        // can flip this row. The low-density code appears either way.
        QTest::addRow("flavour excess exactly 0.18") << 18.0 << 0.0 << 0.18
                                                     << QStringList{"low_natural_attractor_density"};
        QTest::addRow("flavour excess 0.19") << 19.0 << 0.0 << 0.19
                                             << QStringList{"low_natural_attractor_density", "flavour_only_signal"};
        // With a free amino signal neither limiting code appears although attraction is 60. The
        // score of 0.15 is lower than in the flavour-only row: the absence of limiting codes does
        // not imply a higher score.
        QTest::addRow("natural signal backs the attraction") << 60.0 << 1.0 << 0.15 << QStringList{};
    }

    void naturalAttraction()
    {
        QFETCH(double, attraction);
        QFETCH(double, freeSignal);
        QFETCH(double, score);
        QFETCH(QStringList, limiting);
        RecipeCompositionInsight insight;
        insight.attractionScore = attraction;
        // The detected flag is derived from the value, so rows with signal 0 describe an insight
        // in which nothing was found.
        insight.freeAminoSignal.detected = freeSignal > 0.0;
        insight.freeAminoSignal.signal = freeSignal;
        QList<HookbaitMetricEvidence> evidence;
        QStringList strengths;
        QStringList found;
        QVN_COMPARE_NEAR(evaluateNaturalAttractionGroup(&insight, HookbaitReleaseEvidence(), evidence, strengths, found),
                         score, 1e-12);
        QCOMPARE(found, limiting);
        QCOMPARE(evidence.size(), 2);
        QCOMPARE(evaluateNaturalAttractionGroup(nullptr, HookbaitReleaseEvidence(), evidence, strengths, found), 0.0);
    }

    void nutritionalQuality_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("useOverride");
        QTest::addColumn<double>("score");
        QTest::addColumn<QStringList>("strengths");
        QTest::addColumn<QStringList>("limiting");
        QTest::addRow("perfect inputs") << true << false << 1.0
                                        << QStringList{"strong_nutritional_quality", "strong_amino_quality"}
                                        << QStringList{};
        // With a default insight only digestibility contributes: 0.2 * 0.8 = 0.16. Both
        // incompleteness codes are raised, one for amino data and one for nutrition as a whole.
        QTest::addRow("no amino data, no protein")
            << false << false << 0.16 << QStringList{}
            << QStringList{"incomplete_amino_evidence", "incomplete_nutrition_evidence"};
        // The override adds 0.3 * 0.5 + 0.2 * 0.4 = 0.23 to the 0.16 from digestibility, giving
        // 0.39. It replaces numbers only: both incompleteness codes remain, because they describe
        // the insight and not the chosen route.
        QTest::addRow("override replaces the amino values")
            << false << true << 0.3 * 0.5 + 0.2 * 0.4 + 0.2 * 0.8 << QStringList{}
            << QStringList{"incomplete_amino_evidence", "incomplete_nutrition_evidence"};
    }

    void nutritionalQuality()
    {
        QFETCH(bool, complete);
        QFETCH(bool, useOverride);
        QFETCH(double, score);
        QFETCH(QStringList, strengths);
        QFETCH(QStringList, limiting);
        RecipeCompositionInsight insight = complete ? perfectNutritionInsight() : RecipeCompositionInsight();
        insight.digestibilityScore = complete ? 1.0 : 0.8;
        const HookbaitAminoRouteOverride aminoOverride{true, 0.5, 0.4};
        QList<HookbaitMetricEvidence> evidence;
        QStringList found;
        QStringList foundLimiting;
        bool incomplete = false;
        // The override is optional and passed by pointer; null means that the amino values come
        // from the insight. The incomplete flag starts as false, so the rows without data show
        // that the evaluator sets it.
        QVN_COMPARE_NEAR(evaluateNutritionalAminoQualityGroup(&insight, useOverride ? &aminoOverride : nullptr,
                                                              evidence, found, foundLimiting, &incomplete),
                         score, 1e-12);
        QCOMPARE(found, strengths);
        QCOMPARE(foundLimiting, limiting);
        QCOMPARE(incomplete, !complete);
        // The conditional operator binds weaker than ||, so this reads as (complete ||
        // useOverride) ? 2 : 5. An override counts as real amino evidence even where the insight
        // has none.
        QCOMPARE(evidence.at(1).basis, complete || useOverride ? 2 : 5);

        // A missing insight scores 0 and also counts as incomplete amino evidence, so a caller can
        // tell it from a recipe that was evaluated and scored badly.
        bool noInsight = false;
        QCOMPARE(evaluateNutritionalAminoQualityGroup(nullptr, nullptr, evidence, found, foundLimiting, &noInsight),
                 0.0);
        QVERIFY(noInsight);
    }

    void releaseAvailability()
    {
        QList<HookbaitMetricEvidence> evidence;
        QStringList strengths;
        QStringList limiting;
        // The soluble potential shows in the evidence only; it does not enter the score.
        const double score =
            evaluateReleaseAvailabilityGroup(releaseOf(0.02, 0.2, 0.6, 0.6), evidence, strengths, limiting);
        // The factor 0.8 is 1 minus the breakdown risk of 0.2, and the product is 0.432. One call
        // can add to both lists: the same bait is credited with meaningful availability and
        // flagged for low availability.
        QVN_COMPARE_NEAR(score, 0.9 * 0.6 * 0.8, 1e-12);
        QCOMPARE(strengths, QStringList{"meaningful_release_availability"});
        QCOMPARE(limiting, QStringList{"low_release_availability"});
        QCOMPARE(evidence.at(1).effect, 2);
    }

    void biologicalGroupsBundle()
    {
        const HookbaitCase c = strongReleaseCase();
        const HookbaitReleaseEvidence release = buildHookbaitReleaseEvidence(c.releaseInput());
        const HookbaitBiologicalGroupScores groups = computeHookbaitBiologicalGroups(release, &c.insight, nullptr);
        QVERIFY(groups.computed);
        // The evidence of the groups is joined into one list, beginning with the four
        // soluble-signal entries and ending with release availability. Natural attraction adds
        // two, as its own test shows; the nutrition and release groups add the other seven. A
        // group that gains an evidence entry changes this sum.
        QCOMPARE(groups.evidence.size(), 4 + 2 + 4 + 3);
        QCOMPARE(groups.evidence.first().groupId, QStringLiteral("soluble_biological_signal"));
        QCOMPARE(groups.evidence.last().groupId, QStringLiteral("release_availability"));
        QVERIFY(!groups.incompleteAminoEvidence);
    }

    void notApplicable()
    {
        HookbaitCase c = neutralWafterCase();
        // Kind 0 is the boilie of the physics table, 1 the wafter and 2 the popup. The dual model
        // applies to the last two only.
        c.baitKind = 0;
        // The debug switch is turned on although no line is expected. Otherwise the empty log at
        // the end would show nothing about the bait kind being skipped. Switch and capture must
        // both exist before the chain is built.
        ScopedSwitch debug("QVN_HOOKBAIT_PERFORMANCE_DEBUG", "1");
        LogCapture log;
        const HookbaitDualPerformance dual = buildHookbaitChain(c).dual;
        QVERIFY(!dual.applicable);
        QCOMPARE(int(dual.mechanical.availability), 3);
        QCOMPARE(int(dual.biological.availability), 3);
        QVERIFY(dual.fingerprint.isEmpty());
        QVERIFY(log.linesContaining("[QVN_HOOKBAIT_PERFORMANCE_DEBUG]").isEmpty());
    }

    void availability_data()
    {
        QTest::addColumn<int>("baitKind");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("nutrition");
        QTest::addColumn<QString>("mechanical");
        QTest::addColumn<QString>("biological");
        // The levels are shared by both dimensions: 0.41 is insufficient, 0.50 is limited and 0.55
        // is fully available. snapshotEvidenceGate_data() pins the lower bound more closely, at
        // 0.42.
        QTest::addRow("popup at 0.50") << 2 << 0.50 << true << "confidence_limited" << "confidence_limited";
        QTest::addRow("popup at 0.41") << 2 << 0.41 << true << "insufficient_evidence" << "insufficient_evidence";
        QTest::addRow("wafter at 0.55") << 1 << 0.55 << true << "available" << "available";
        // The two dimensions are judged separately. High confidence cannot make up for missing
        // nutrition data on the biological side, while the mechanical side does not need that
        // data.
        QTest::addRow("wafter without nutrition data")
            << 1 << 0.7 << false << "available" << "insufficient_evidence";
    }

    void availability()
    {
        QFETCH(int, baitKind);
        QFETCH(double, confidence);
        QFETCH(bool, nutrition);
        QFETCH(QString, mechanical);
        QFETCH(QString, biological);
        HookbaitCase c = nutrition ? strongReleaseCase() : neutralWafterCase();
        c.baitKind = baitKind;
        // These two values keep popup rows clear of the popup gates; 70 and 60 already pass in the
        // physics table. The kind is overwritten above, so a case built as a wafter also has to
        // carry popup inputs.
        c.insight.buoyancyScore = 70.0;
        c.insight.popupBuoyancyClassScore = 80.0;
        c.confidence.overall = confidence;
        const HookbaitDualPerformance dual = buildHookbaitChain(c).dual;
        QVERIFY(dual.applicable);
        QCOMPARE(hookbaitAvailabilityName(int(dual.mechanical.availability)), mechanical);
        QCOMPARE(hookbaitAvailabilityName(int(dual.biological.availability)), biological);
        QVN_COMPARE_NEAR(dual.mechanical.confidence, confidence, 1e-12);
        for (const HookbaitPerformanceDimension *d : {&dual.mechanical, &dual.biological}) {
            // An insufficient dimension has no partial result: score 0, no contributions and
            // exactly one issue saying why. A score of 0 is therefore only meaningful together
            // with the availability.
            if (d->availability == HookbaitAvailability::InsufficientEvidence) {
                QCOMPARE(d->issues.size(), 1);
                QCOMPARE(d->issues.first().severity, 2);
                QCOMPARE(d->score100, 0.0);
                QVERIFY(d->contributions.isEmpty());
            } else {
                QCOMPARE(d->contributions.size(), 4);
                // The residual is what contributions and adjustments leave unexplained of the
                // final score. It has to vanish, otherwise the breakdown would not add up to the
                // number it explains.
                QVN_COMPARE_NEAR(d->residual, 0.0, 1e-9);
                QVN_COMPARE_NEAR(d->score01 * 100.0, d->score100, 1e-9);
            }
        }
        // Covers both directions: an insufficient mechanical dimension starts its issues with this
        // code, and any other level has no issue code at all.
        QCOMPARE(dual.mechanical.issues.isEmpty() ? QString() : dual.mechanical.issues.first().code,
                 mechanical == QLatin1String("insufficient_evidence") ? QStringLiteral("mechanical_insufficient_evidence")
                                                                      : QString());
    }

    void missingInputsAreInsufficient()
    {
        const HookbaitCase c = neutralWafterCase();
        // Confidence is set well above the 0.55 level, so that the insufficient result can only
        // come from the missing release evidence and not from the confidence threshold.
        const double confidence = 0.9;
        HookbaitDualPerformanceInput input;
        input.baitKind = BaitType::Wafter;
        // The input holds plain pointers to the case and to the local confidence, so both have to
        // stay alive until the build call has returned.
        input.insight = &c.insight;
        input.physics = &c.physics;
        input.recipeConfidence = &confidence;
        // No release evidence: a default, unevaluated record stands in.
        const HookbaitDualPerformance dual = buildHookbaitDualPerformance(input);
        QVERIFY(dual.applicable);
        QCOMPARE(int(dual.mechanical.availability), int(HookbaitAvailability::InsufficientEvidence));
        // The bait kind is applicable, so the result is still complete enough to carry a
        // 16-character fingerprint, unlike in notApplicable(), where it is empty. Readiness and
        // the mandatory check fail closed.
        QCOMPARE(dual.balancedReadiness, 0);
        QVERIFY(!dual.hnvMandatoryPassed);
        QCOMPARE(dual.fingerprint.size(), 16);
    }

    void mechanicalGate_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("retention");
        QTest::addColumn<double>("potential");
        QTest::addColumn<double>("preScore");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("adjustments");
        // Wafter weights are 0.35 for physics, 0.35 for retention control and 0.30 for release
        // compatibility. Balance 20 gives physics 0.4 and retention 2/3 gives control 0.4 + 0.4 =
        // 0.8, so the sum is 0.14 + 0.28 + 0.06 = 0.48. The gate then cuts 48 down to 35.
        QTest::addRow("gate at 48") << 20.0 << 2.0 / 3.0 << 0.2 << 48.0 << 35.0 << 1;
        // Already below the cap: 0.35 * 0.4 + 0.35 * 0.4 + 0.30 / 15 = 0.30. The gate is an upper
        // limit and never raises a score, but the adjustment is still recorded, with a delta of 0.
        QTest::addRow("gate at 30") << 20.0 << 0.0 << 2.0 / 30.0 << 30.0 << 30.0 << 1;
        // Balance 50 gives physics 0.375 + 0.25 = 0.625, so the sum is 0.21875 + 0.28 + 0.06 =
        // 0.55875. No gate fires and the score passes through unchanged.
        QTest::addRow("no gate") << 50.0 << 2.0 / 3.0 << 0.2 << 55.875 << 55.875 << 0;
    }

    void mechanicalGate()
    {
        QFETCH(double, balance);
        QFETCH(double, retention);
        QFETCH(double, potential);
        QFETCH(double, preScore);
        QFETCH(double, score);
        QFETCH(int, adjustments);
        const BaitPhysicsEstimate physics{50.0, 50.0, balance, false};
        // Lift and density in the estimate above are both 50, so the agreement part of the physics
        // score is full and the rows differ there by balance alone.
        RecipeCompositionInsight insight;
        insight.structureScore = 100.0;
        const double confidence = 0.7;
        const HookbaitPerformanceDimension d = computeHookbaitMechanicalDimension(
            BaitType::Wafter, &physics, releaseOf(potential, 0.0, retention, 0.1), &insight, &confidence, false);
        QVN_COMPARE_NEAR(d.preAdjustmentScore, preScore, 1e-9);
        QVN_COMPARE_NEAR(d.score100, score, 1e-9);
        QCOMPARE(d.adjustments.size(), adjustments);
        if (adjustments > 0) {
            const HookbaitScoreAdjustment &a = d.adjustments.first();
            QCOMPARE(a.adjustmentId, QStringLiteral("mechanical_viability_gate"));
            QCOMPARE(a.kind, 0);
            // The reason comes from the physics group even in the row where retention is 0. One
            // adjustment is recorded, not one per failing group.
            QCOMPARE(a.reasonCode, QStringLiteral("unsuitable_hookbait_balance"));
            QVN_COMPARE_NEAR(a.delta, score - preScore, 1e-9);
        }
        QVN_COMPARE_NEAR(d.residual, 0.0, 1e-9);
        // The structural matrix is listed at weight 0: a perfect matrix adds nothing.
        QCOMPARE(d.contributions.at(1).groupId, QStringLiteral("structural_matrix"));
        QCOMPARE(d.contributions.at(1).contributionPoints, 0.0);
        QCOMPARE(d.groupScores100[1], 100.0);
        // The same bait with a default structure score must reach the same result. This catches a
        // weight on the structural matrix that the listed contribution does not show.
        RecipeCompositionInsight weak;
        const HookbaitPerformanceDimension without = computeHookbaitMechanicalDimension(
            BaitType::Wafter, &physics, releaseOf(potential, 0.0, retention, 0.1), &weak, &confidence, false);
        QCOMPARE(without.score100, d.score100);
    }

    void popupWeights()
    {
        const BaitPhysicsEstimate physics{50.0, 50.0, 80.0, false};
        RecipeCompositionInsight insight;
        // With both popup inputs at 100 the physics group reaches 1.0 although balance is only 80,
        // since balance does not count for popups. The release values are perfect too, so the
        // total is 100 only if the weights add up to 1.
        insight.buoyancyScore = 100.0;
        insight.popupBuoyancyClassScore = 100.0;
        const double confidence = 0.7;
        const HookbaitPerformanceDimension d = computeHookbaitMechanicalDimension(
            BaitType::Popup, &physics, releaseOf(1.0, 0.0, 1.0, 1.0), &insight, &confidence, false);
        // Popups shift weight towards physics: 0.45 against 0.35 for wafters. Index 1 is skipped
        // because it holds the structural matrix, which mechanicalGate() shows at weight 0.
        QCOMPARE(d.contributions.at(0).weight, 0.45);
        QCOMPARE(d.contributions.at(2).weight, 0.30);
        QCOMPARE(d.contributions.at(3).weight, 0.25);
        QVN_COMPARE_NEAR(d.score100, 100.0, 1e-9);
    }

    void biologicalReleaseGate_data()
    {
        QTest::addColumn<double>("quality");
        QTest::addColumn<bool>("capped");
        QTest::addRow("strong biology is capped") << 1.0 << true;
        QTest::addRow("under the cap nothing changes") << 0.0 << false;
    }

    void biologicalReleaseGate()
    {
        QFETCH(double, quality);
        QFETCH(bool, capped);
        RecipeCompositionInsight insight = perfectNutritionInsight();
        insight.freeAminoSignal.detected = true;
        insight.freeAminoSignal.signal = 1.0;
        // A potential of 0.02 triggers the release gate. The record is not const because the end
        // of the test raises this one field and scores the same bait again.
        HookbaitReleaseEvidence release = releaseOf(0.02, 0.0, 1.0, quality);
        release.releaseSignals = {signal("free_amino_signal", 0.28), signal("peptide_hydrolysate_signal", 0.24),
                                  signal("hydrolysate_mass", 0.2), signal("yeast_nucleotide", 0.14),
                                  signal("soluble_food", 0.14)};
        const double confidence = 0.7;
        const HookbaitPerformanceDimension d = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &insight, &confidence, false, nullptr, nullptr, nullptr);
        QCOMPARE(int(d.availability), int(HookbaitAvailability::Available));
        // Nutrition is at its maximum in both rows. The gate is meant for exactly this mix of
        // strong nutrition and almost no release, and the quality argument alone decides whether
        // the total passes 50.
        QCOMPARE(d.groupScores100[2], 100.0);
        // The adjustment exists in both rows. When the score is already at or under 50, its delta
        // is 0 and the reason code gets the suffix _no_effect, so the gate remains visible in the
        // breakdown.
        QCOMPARE(d.adjustments.size(), 1);
        const HookbaitScoreAdjustment &a = d.adjustments.first();
        QCOMPARE(a.adjustmentId, QStringLiteral("bio_release_availability_gate"));
        QCOMPARE(a.kind, 1);
        QCOMPARE(d.preAdjustmentScore > 50.0, capped);
        QCOMPARE(a.reasonCode, capped ? QStringLiteral("strong_nutrition_no_release_cap")
                                      : QStringLiteral("strong_nutrition_no_release_cap_no_effect"));
        // The cap works as a minimum: above 50 the score becomes 50, otherwise it stays as it was.
        // With the delta included, the residual must still be 0.
        QVN_COMPARE_NEAR(d.score100, capped ? 50.0 : d.preAdjustmentScore, 1e-9);
        QVN_COMPARE_NEAR(a.delta, d.score100 - d.preAdjustmentScore, 1e-9);
        QVN_COMPARE_NEAR(d.residual, 0.0, 1e-9);

        // A releasable bait is not capped.
        release.solubleReleasePotential01 = 0.03;
        QVERIFY(computeHookbaitBiologicalDimension(BaitType::Wafter, release, &insight, &confidence, false, nullptr,
                                                   nullptr, nullptr)
                    .adjustments.isEmpty());
    }

    void fingerprint()
    {
        // The hash is pinned as a literal. Any change to the field order, number format, version
        // text or hash method changes it, and fingerprints stored earlier would no longer match.
        QCOMPARE(hookbaitDualPerformanceFingerprint(QStringLiteral("dual"),
                                                    QStringLiteral("hookbait_dual_performance_4.10d.1"), 62.5, 41.25,
                                                    0, 1, BaitType::Popup),
                 QStringLiteral("35471ea951ca181a"));
        // German formatting uses a decimal comma. The hashed text must not follow the default
        // locale, or the same recipe would get different fingerprints on different machines.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = hookbaitDualPerformanceFingerprint(QStringLiteral("dual"),
                                                                  QStringLiteral("hookbait_dual_performance_4.10d.1"),
                                                                  62.5, 41.25, 0, 1, BaitType::Popup);
        // The locale is reset before the comparison, because a failing QCOMPARE returns at once
        // and would leave the German default active for the tests that follow. From here on the
        // default is the C locale.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(german, QStringLiteral("35471ea951ca181a"));
        QCOMPARE(hookbaitAvailabilityName(3), QStringLiteral("not_applicable"));
        // Numbers outside the known range also read as not_applicable, so a bad value cannot pass
        // for a usable score.
        QCOMPARE(hookbaitAvailabilityName(17), QStringLiteral("not_applicable"));
    }

    void aminoRoute_data()
    {
        QTest::addColumn<QString>("methodology");
        QTest::addColumn<bool>("inputError");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasFlagged");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<QList<double>>("flaggedValues");
        QTest::addColumn<QString>("route");
        const QString gen31 = QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The only row that is accepted. Each row below spoils a single condition of it, so a
        // failure points at the check concerned.
        QTest::addRow("valid") << gen31 << false << 0 << true << 0.7 << QList<double>{0.4, 0.6}
                               << "BIO_ROUTE_GEN31_FLAGGED_VALID";
        // An unknown methodology has its own route id, apart from the invalid ones. The text must
        // match in full: v5 in place of v6 is rejected although the data is otherwise valid.
        QTest::addRow("other methodology") << "amino_hybrid_core_gen31_4.12d_shadow_v5" << false << 0 << true << 0.7
                                           << QList<double>{0.4} << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_UNSUPPORTED";
        QTest::addRow("input error") << gen31 << true << 0 << true << 0.7 << QList<double>{0.4}
                                     << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        QTest::addRow("status not 0") << gen31 << false << 2 << true << 0.7 << QList<double>{0.4}
                                      << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        QTest::addRow("no flagged result") << gen31 << false << 0 << false << 0.7 << QList<double>{0.4}
                                           << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        QTest::addRow("coverage above 1") << gen31 << false << 0 << true << 1.2 << QList<double>{0.4}
                                          << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        // NaN needs an explicit check, since every ordered comparison with it is false and a test
        // for values under 0 or over 1 would let it through.
        QTest::addRow("coverage NaN") << gen31 << false << 0 << true << nan << QList<double>{0.4}
                                      << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        // One NaN among the flagged values rejects the whole result. The remaining 0.4 is not
        // averaged on its own.
        QTest::addRow("flagged value NaN") << gen31 << false << 0 << true << 0.7 << QList<double>{0.4, nan}
                                           << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
        // Without a flagged group there is nothing to average, so the result is invalid even
        // though hasFlaggedResult is true. This also avoids dividing by zero.
        QTest::addRow("no entry flagged") << gen31 << false << 0 << true << 0.7 << QList<double>{}
                                          << "BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID";
    }

    void aminoRoute()
    {
        QFETCH(QString, methodology);
        QFETCH(bool, inputError);
        QFETCH(int, status);
        QFETCH(bool, hasFlagged);
        QFETCH(double, coverage);
        QFETCH(QList<double>, flaggedValues);
        QFETCH(QString, route);
        HookbaitGen31RouteEvidence result;
        result.methodologyId = methodology;
        result.inputError = inputError;
        result.status = status;
        result.hasFlaggedResult = hasFlagged;
        result.coverage01 = coverage;
        // An unflagged group never enters the mean, whatever its value.
        result.essentialGroups.append({false, std::numeric_limits<double>::quiet_NaN()});
        for (double value : flaggedValues)
            result.essentialGroups.append({true, value});
        HookbaitAminoRouteOverride aminoOverride;
        QString routeId;
        const bool used = selectHookbaitAminoRoute(result, &aminoOverride, &routeId);
        QCOMPARE(routeId, route);
        QCOMPARE(used, route == QLatin1String("BIO_ROUTE_GEN31_FLAGGED_VALID"));
        QCOMPARE(aminoOverride.present, used);
        if (used) {
            QVN_COMPARE_NEAR(aminoOverride.aminoCoverage01, 0.7, 1e-12);
            // The confidence is the mean of the flagged values, (0.4 + 0.6) / 2 = 0.5, while the
            // coverage is taken over as it is.
            QVN_COMPARE_NEAR(aminoOverride.aminoConfidence01, 0.5, 1e-12);
        }
    }

    void routeEvidenceOfAHybridRun_data()
    {
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<QString>("rejectionCode");
        QTest::addColumn<int>("eligibility");
        QTest::addColumn<bool>("inputError");
        QTest::addColumn<int>("status");
        QTest::addRow("eligible") << false << QString() << 0 << false << 0;
        QTest::addRow("insufficient evidence") << false << QString() << 1 << false << 1;
        // The two rejection codes for amino values count as an input error. The protein code in
        // the last row does not, though that run is rejected as well and gets status 1.
        QTest::addRow("negative amino value") << true << QStringLiteral("negative_quantitative_amino_value") << 0
                                              << true << 1;
        QTest::addRow("non-finite amino value") << true << QStringLiteral("non_finite_amino_value") << 0 << true << 1;
        QTest::addRow("bad protein value") << true << QStringLiteral("non_finite_protein_value") << 0 << false << 1;
    }
    void routeEvidenceOfAHybridRun()
    {
        QFETCH(bool, rejected);
        QFETCH(QString, rejectionCode);
        QFETCH(int, eligibility);
        QFETCH(bool, inputError);
        QFETCH(int, status);
        AminoGen31::HybridResult run;
        run.rejected = rejected;
        run.rejectionCode = rejectionCode;
        run.eligibility = AminoGen31::Eligibility(eligibility);
        // Each group is created with its index as constructor argument, so the position in the
        // list and the group agree. The checks below rely on that order being kept in the route
        // evidence.
        for (int i = 0; i < 10; ++i)
            run.groups.append(AminoGen31::GroupResult(i));
        run.groups[0].fullCoverage01 = 0.8;
        run.groups[1].fullCoverage01 = 0.6;
        run.groups[1].limiting = true;
        run.groups[1].ratioToReference = 0.7;
        // The limiting group is described twice, by its flag and in the id list. Both are set so
        // that the run is consistent.
        run.limitingGroupIds = {run.groups[1].groupId};

        const HookbaitGen31RouteEvidence evidence = hookbaitGen31RouteEvidenceOf(run);
        QCOMPARE(evidence.methodologyId, QStringLiteral("amino_hybrid_core_gen31_4.12d_shadow_v6"));
        QCOMPARE(evidence.inputError, inputError);
        QCOMPARE(evidence.status, status);
        QVERIFY(evidence.hasFlaggedResult);
        // Coverage is the mean over all ten groups, not just those with data: (0.8 + 0.6) / 10 =
        // 0.14. Groups without coverage pull it down.
        QVERIFY2(qAbs(evidence.coverage01 - 0.14) < 1e-12, qPrintable(QString::number(evidence.coverage01)));
        QCOMPARE(evidence.essentialGroups.size(), 10);
        QVERIFY(evidence.essentialGroups.at(1).flagged);
        // A limiting group becomes a flagged one and its ratio to the reference becomes the value.
        // Other groups carry NaN, which selectHookbaitAminoRoute() never averages because they are
        // not flagged.
        QCOMPARE(evidence.essentialGroups.at(1).value, 0.7);
        QVERIFY(!evidence.essentialGroups.at(0).flagged);
        QVERIFY(std::isnan(evidence.essentialGroups.at(0).value));

        HookbaitAminoRouteOverride aminoOverride;
        QString routeId;
        const bool used = selectHookbaitAminoRoute(evidence, &aminoOverride, &routeId);
        // Feeds the converted evidence into the selector to show that the two fit together. Only
        // the eligible run is used; the rejected and ineligible ones fall back as invalid, not as
        // unsupported, because the methodology id is right.
        QCOMPARE(used, status == 0 && !inputError);
        QCOMPARE(routeId, used ? QStringLiteral("BIO_ROUTE_GEN31_FLAGGED_VALID")
                               : QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID"));
    }

    void biologicalDimensionCarriesItsRoute()
    {
        const HookbaitCase c = strongReleaseCase();
        const HookbaitReleaseEvidence release = buildHookbaitReleaseEvidence(c.releaseInput());
        const double confidence = 0.7;
        const IngredientCatalog catalog;
        const InsightConfig config;
        // The switch is off at this point, so catalog and config are supplied but the legacy route
        // is still reported. Having the inputs does not activate the newer route.
        const HookbaitPerformanceDimension byDefault = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &c.insight, &confidence, false, &c.recipe, &catalog, &config);
        QCOMPARE(byDefault.aminoRouteId, QStringLiteral("BIO_ROUTE_LEGACY_DEFAULT"));

        setHookbaitGen31AminoRouteEnabled(true);
        const HookbaitPerformanceDimension noCatalog = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &c.insight, &confidence, false, &c.recipe, nullptr, &config);
        // Missing means that the candidate could not be computed for lack of a catalog. It is kept
        // apart from invalid, where a run took place and was turned down.
        QCOMPARE(noCatalog.aminoRouteId, QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_MISSING"));
        const HookbaitPerformanceDimension withGen31 = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &c.insight, &confidence, false, &c.recipe, &catalog, &config);
        // Without catalog rows the hybrid run has no evidence: not eligible, so invalid.
        QCOMPARE(withGen31.aminoRouteId, QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID"));
        setHookbaitGen31AminoRouteEnabled(false);
        // A fallback route scores exactly like the legacy inputs.
        const HookbaitPerformanceDimension legacy = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &c.insight, &confidence, false, &c.recipe, &catalog, &config);
        // Both sides are computed with the same inputs and differ only in the switch, so an
        // attempted run that is turned down must leave no trace in the score.
        QCOMPARE(withGen31.score100, legacy.score100);

        const double low = 0.3;
        const HookbaitPerformanceDimension tooLittle = computeHookbaitBiologicalDimension(
            BaitType::Wafter, release, &c.insight, &low, false, nullptr, nullptr, nullptr);
        // Confidence 0.3 is below the evidence threshold, so scoring stops and no route is chosen.
        // The id stays empty and does not name the legacy route.
        QVERIFY(tooLittle.aminoRouteId.isEmpty());
        const HookbaitPerformanceDimension mechanical =
            computeHookbaitMechanicalDimension(BaitType::Wafter, nullptr, release, &c.insight, &confidence, false);
        QVERIFY(mechanical.aminoRouteId.isEmpty());
    }

    void diagnosticLine()
    {
        const HookbaitCase c = popupCase();
        ScopedSwitch debug("QVN_HOOKBAIT_PERFORMANCE_DEBUG", "1");
        // The capture has to exist before the chain is built, because the line is written during
        // the build.
        LogCapture log;
        const HookbaitDualPerformance dual = buildHookbaitChain(c).dual;
        const QStringList lines = log.linesContaining("[QVN_HOOKBAIT_PERFORMANCE_DEBUG]");
        // Exactly one line per build is expected. Its prefix and its last field are pinned, so
        // tools that read the log can rely on the start and on the fingerprint at the end.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("[QVN_HOOKBAIT_PERFORMANCE_DEBUG] baitType=popup mechScore100="),
                 qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(" fingerprint=" + dual.fingerprint), qPrintable(lines.first()));
    }

    void snapshotEvidenceGate_data()
    {
        QTest::addColumn<bool>("withConfidence");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("protein");
        QTest::addColumn<QString>("availability");
        // The lower bound is inclusive: 0.42 passes and 0.4199 does not. The last row shows the
        // same for the upper level at 0.55.
        QTest::addRow("0.42 passes") << true << 0.42 << true << "confidence_limited";
        QTest::addRow("0.4199 does not") << true << 0.4199 << true << "insufficient_evidence";
        QTest::addRow("no confidence") << false << 0.0 << true << "insufficient_evidence";
        // Confidence 0.60 would be enough for the available level, but without a protein value the
        // result is held at limited. Partial nutrition data lowers the level and does not block
        // the snapshot.
        QTest::addRow("amino without protein at 0.60") << true << 0.60 << false << "confidence_limited";
        QTest::addRow("complete at 0.55") << true << 0.55 << true << "available";
    }

    void snapshotEvidenceGate()
    {
        QFETCH(bool, withConfidence);
        QFETCH(double, confidence);
        QFETCH(bool, protein);
        QFETCH(QString, availability);
        HookbaitCase c = strongReleaseCase();
        if (!protein)
            c.insight.finishedProteinPct = -1.0;
        const HookbaitReleaseEvidence release = buildHookbaitReleaseEvidence(c.releaseInput());
        HookbaitBiologicalSnapshotInput input;
        input.baitKind = 1;
        input.insight = &c.insight;
        input.releaseEvidence = &release;
        input.recipeConfidence = withConfidence ? &confidence : nullptr;
        const HookbaitBiologicalSnapshot snapshot = buildHookbaitBiologicalSnapshot(input);
        QCOMPARE(hookbaitAvailabilityName(int(snapshot.availability)), availability);
        // The confidence is passed on even when it is too low, so the reader can see how far it
        // fell short. A null pointer is reported as 0.
        QCOMPARE(snapshot.confidence, withConfidence ? confidence : 0.0);
        if (availability == QLatin1String("insufficient_evidence")) {
            QCOMPARE(snapshot.issues.size(), 1);
            QCOMPARE(snapshot.issues.first().code, QStringLiteral("snapshot_insufficient_evidence"));
            // An insufficient snapshot has no fingerprint, which differs from the dual result,
            // where missing inputs still give one of 16 characters.
            QVERIFY(snapshot.fingerprint.isEmpty());
            QCOMPARE(snapshot.solubleBiologicalSignal01, 0.0);
            return;
        }
        // The snapshot must show the same group scores as a direct call without an amino override.
        // Both go through one computation, and this comparison would reveal a second set of
        // formulas drifting away from it.
        const HookbaitBiologicalGroupScores groups = computeHookbaitBiologicalGroups(release, &c.insight, nullptr);
        QCOMPARE(snapshot.solubleBiologicalSignal01, groups.solubleBiologicalSignal01);
        QCOMPARE(snapshot.nutritionalAminoQuality01, groups.nutritionalAminoQuality01);
        QCOMPARE(snapshot.solubleFoodSignal01, groups.solubleFoodSignal01);
        QCOMPARE(snapshot.evidence.size(), groups.evidence.size());
        QVERIFY(snapshot.issues.isEmpty());
        QCOMPARE(snapshot.fingerprint,
                 hookbaitBiologicalSnapshotFingerprint(groups, int(snapshot.availability), confidence));
    }

    void snapshotNotApplicable()
    {
        const HookbaitCase c = strongReleaseCase();
        const double confidence = 0.8;
        HookbaitBiologicalSnapshotInput input;
        input.baitKind = 0;
        input.insight = &c.insight;
        input.recipeConfidence = &confidence;
        const HookbaitBiologicalSnapshot snapshot = buildHookbaitBiologicalSnapshot(input);
        QCOMPARE(int(snapshot.availability), 3);
        QVERIFY(snapshot.issues.isEmpty());
        // For an unsuitable bait kind even the given confidence of 0.8 is dropped. In the
        // insufficient case above it is kept, so the two states differ in more than their
        // availability.
        QCOMPARE(snapshot.confidence, 0.0);
        QCOMPARE(snapshot.naturalAttraction01, 0.0);
    }

    void snapshotFingerprintReadsOnlyThePrintedValues()
    {
        HookbaitBiologicalGroupScores a;
        a.naturalAttraction01 = 0.25;
        // The copy is taken before the changes, so the two records differ only in what the next
        // lines alter.
        HookbaitBiologicalGroupScores b = a;
        b.naturalAttraction01 += 1e-10; // below the eight printed decimals
        // The extra evidence entry must not affect the hash: the fingerprint covers the scores,
        // the availability and the confidence, not the evidence list.
        appendHookbaitMetricEvidence(b.evidence, "x", "y", "z", 0.5, 10.0, 0, 4, false, "m");
        QCOMPARE(hookbaitBiologicalSnapshotFingerprint(a, 1, 0.6), hookbaitBiologicalSnapshotFingerprint(b, 1, 0.6));
        QVERIFY(hookbaitBiologicalSnapshotFingerprint(a, 1, 0.6) != hookbaitBiologicalSnapshotFingerprint(a, 0, 0.6));
        // The difference now lies in the seventh decimal, inside the eight that are printed, so
        // the hash has to change. Changing the availability alone, as in the line above, has the
        // same effect.
        b.naturalAttraction01 = 0.2500001;
        QVERIFY(hookbaitBiologicalSnapshotFingerprint(a, 1, 0.6) != hookbaitBiologicalSnapshotFingerprint(b, 1, 0.6));
    }

    void metricEvidenceClamps()
    {
        QList<HookbaitMetricEvidence> evidence;
        // NaN becomes 0 and 140 points are cut to 100, so one bad input cannot spread through the
        // sums built on the evidence.
        appendHookbaitMetricEvidence(evidence, "a", "g", "s", std::numeric_limits<double>::quiet_NaN(), 140.0, 0, 4,
                                     false, "m");
        // Infinite points become 0, not 100: a non-finite number is treated as no value and not as
        // a very large one. The finite 1.5 is clamped to 1.
        appendHookbaitMetricEvidence(evidence, "b", "g", "s", 1.5, std::numeric_limits<double>::infinity(), 1, 5, true,
                                     "m");
        QCOMPARE(evidence.at(0).value01, 0.0);
        QCOMPARE(evidence.at(0).contributionPoints, 100.0);
        QCOMPARE(evidence.at(1).value01, 1.0);
        QCOMPARE(evidence.at(1).contributionPoints, 0.0);
        QCOMPARE(evidence.at(1).evidenceWeight, 1.0);
    }
};

QTEST_GUILESS_MAIN(TestHookbaitPerformance)
#include "TestHookbaitPerformance.moc"
