/*
 * Checks the evidence built for how a hookbait releases solubles and holds together: scores from 0
 * to 1, their levels, the listed contributions, limitations, confidence and fingerprint. Most
 * tests take a ready-made case, change one or two of its members, turn it into an input with
 * releaseInput() and compare the result of buildHookbaitReleaseEvidence. Changes to the case are
 * made before releaseInput() is called. Many expected numbers are written as the sum or product
 * they come from, so a changed weight shows up as one clear mismatch.
 */
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "support/Builders.h"
#include "support/HookbaitFixtures.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QLocale>
#include <QtTest>

#include <limits>

using namespace TestSupport;

namespace {

// Returns a pointer into the caller's list, so it holds only as long as that list lives and is not
// changed. The loop must bind by reference, or the address would be that of a copy. An id that is
// not listed gives nullptr, which some tests use to show that an entry is absent; the others
// dereference at once and so rely on the entry being there.
const HookbaitEvidenceContribution *entry(const QList<HookbaitEvidenceContribution> &list, const QString &id)
{
    for (const HookbaitEvidenceContribution &item : list) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Keeps the order of the limitations, so comparing the result with a list checks their order as
// well as their presence.
QStringList limitationCodes(const HookbaitReleaseEvidence &evidence)
{
    QStringList codes;
    for (const HookbaitEvidenceLimitation &limitation : evidence.limitations)
        codes << limitation.code;
    return codes;
}

// What the model does not claim to predict. An evaluated result lists these five first and in this
// order, with case-specific codes after them; a result that was not evaluated has none of them.
// The tests below build their expected lists by appending to this one.
const QStringList kNonClaims{"hair_retention_not_modeled", "shape_retention_not_modeled",
                             "mass_retention_not_modeled", "surface_core_separation_unavailable",
                             "time_prediction_unavailable"};

} // namespace

class TestHookbaitReleaseEvidence : public QObject
{
    Q_OBJECT

private slots:
    // The steps at 0.15, 0.35, 0.55 and 0.75 belong to the higher level: 0.1499 is still level 0,
    // 0.15 is level 1. Infinity is treated like NaN and becomes 0, while a finite 1.4 is clamped
    // to the top level. With the flag off the value does not matter and the level is 5.
    void levels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addRow("just below low") << 0.1499 << true << 0 << "very_low";
        QTest::addRow("0.15 is low") << 0.15 << true << 1 << "low";
        QTest::addRow("0.35 is moderate") << 0.35 << true << 2 << "moderate";
        QTest::addRow("0.55 is high") << 0.55 << true << 3 << "high";
        QTest::addRow("0.75 is very high") << 0.75 << true << 4 << "very_high";
        QTest::addRow("1.4 clamps to very high") << 1.4 << true << 4 << "very_high";
        QTest::addRow("NaN counts as 0") << std::numeric_limits<double>::quiet_NaN() << true << 0 << "very_low";
        QTest::addRow("infinity counts as 0") << std::numeric_limits<double>::infinity() << true << 0 << "very_low";
        QTest::addRow("flag off") << 0.9 << false << 5 << "unavailable";
    }

    void levels()
    {
        QFETCH(double, value);
        QFETCH(bool, available);
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(releaseEvidenceLevel(value, available), level);
        QCOMPARE(releaseEvidenceLevelName(level), name);
    }

    // Numbers beyond the scale, on either side, get the same name as level 5.
    void levelNamesOutsideTheScale()
    {
        QCOMPARE(releaseEvidenceLevelName(7), QStringLiteral("unavailable"));
        QCOMPARE(releaseEvidenceLevelName(-1), QStringLiteral("unavailable"));
    }

    // Matching is by substring, not by word, which is why "rna" is found inside "bakery_rna_mix".
    // An empty list matches nothing, but an empty keyword matches, since every text contains the
    // empty string.
    void keywords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<bool>("contains");
        QTest::addRow("case ignored on both sides") << "Fish Liver" << QStringList{"LIVER"} << true;
        QTest::addRow("inside a longer word") << "bakery_rna_mix" << QStringList{"yeast", "rna"} << true;
        QTest::addRow("no keyword matches") << "corn flour" << QStringList{"yeast", "liver"} << false;
        QTest::addRow("empty list") << "anything" << QStringList{} << false;
        QTest::addRow("empty keyword matches") << "anything" << QStringList{""} << true;
    }

    void keywords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keywords);
        QFETCH(bool, contains);
        QCOMPARE(textContainsAnyKeyword(text, keywords), contains);
    }

    // Two kinds of refusal. A boilie without audit, an unknown bait kind or a recipe with
    // practically no mass yields no evidence and no limitation. A missing insight, physics or
    // recipe yields one limitation that says the evidence is incomplete. The last row is a boilie
    // with the audit flag on, so it gets past the bait check and is stopped by the missing recipe.
    void notEvaluated_data()
    {
        QTest::addColumn<int>("baitKind");
        QTest::addColumn<bool>("audit");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QStringList>("limitations");
        QTest::addRow("boilie without audit") << 0 << false << "" << QStringList{};
        QTest::addRow("unknown bait kind") << 3 << true << "" << QStringList{};
        QTest::addRow("lines at 1e-6 g/kg") << 1 << false << "mass" << QStringList{};
        QTest::addRow("missing insight") << 1 << false << "insight" << QStringList{"release_evidence_incomplete"};
        QTest::addRow("missing physics") << 2 << false << "physics" << QStringList{"release_evidence_incomplete"};
        QTest::addRow("missing recipe") << 0 << true << "recipe" << QStringList{"release_evidence_incomplete"};
    }

    void notEvaluated()
    {
        QFETCH(int, baitKind);
        QFETCH(bool, audit);
        QFETCH(QString, missing);
        QFETCH(QStringList, limitations);
        HookbaitCase c = neutralWafterCase();
        c.baitKind = baitKind;
        // The mass is changed in the case itself, before the input is made from it. The three
        // missing parts are instead removed from the finished input by setting its pointers to
        // null.
        if (missing == QLatin1String("mass")) {
            for (RecipeLine &line : c.recipe.items)
                line.gramsPerKg = 1e-6;
        }
        HookbaitReleaseEvidenceInput input = c.releaseInput();
        input.boilieAsHookbait = audit;
        if (missing == QLatin1String("insight"))
            input.insight = nullptr;
        if (missing == QLatin1String("physics"))
            input.physics = nullptr;
        if (missing == QLatin1String("recipe"))
            input.recipe = nullptr;

        const HookbaitReleaseEvidence evidence = buildHookbaitReleaseEvidence(input);
        QVERIFY(!evidence.evaluated);
        QCOMPARE(limitationCodes(evidence), limitations);
        // Severity 2 marks a missing input that prevented the evaluation; the additional
        // limitations of an evaluated result have severity 1, as confidence() checks.
        if (!limitations.isEmpty())
            QCOMPARE(evidence.limitations.first().severity, 2);
        QVERIFY(evidence.releaseSignals.isEmpty());
        // Level 5 means unavailable. Level 0 would read as a measured, very low result.
        for (ReleaseEvidenceLevel level : {evidence.solubleReleaseLevel, evidence.structuralBreakdownLevel,
                                           evidence.structuralRetentionLevel, evidence.releaseQualityLevel})
            QCOMPARE(int(level), 5);
        QCOMPARE(evidence.confidence01, 0.0);
        // A refused result carries a fingerprint too, computed from its zero scores, so callers
        // can compare results without asking first whether they were evaluated.
        QCOMPARE(evidence.fingerprint, releaseEvidenceFingerprint(evidence));
    }

    // Pins the exact text that is hashed: five numbers with six decimals, separated by bars, then
    // the methodology name. A change to the number format, the order, the name or the hash alters
    // this value, and with it the fingerprints of evaluated results.
    void unevaluatedFingerprintIsPinned()
    {
        HookbaitCase c = neutralWafterCase();
        c.baitKind = 0;
        const HookbaitReleaseEvidence evidence = buildHookbaitReleaseEvidence(c.releaseInput());
        // The hash of "0.000000|0.000000|0.000000|0.000000|0.000000|hookbait_release_evidence_4.10b.1".
        QCOMPARE(evidence.fingerprint, QStringLiteral("361a1c51a2200c1a"));
    }

    // The same boilie as in the test above; the audit flag alone turns the refusal into an
    // evaluation.
    void boilieUnderAuditIsEvaluated()
    {
        HookbaitCase c = neutralWafterCase();
        c.baitKind = 0;
        HookbaitReleaseEvidenceInput input = c.releaseInput();
        input.boilieAsHookbait = true;
        QVERIFY(buildHookbaitReleaseEvidence(input).evaluated);
    }

    // The baseline that later tests modify. Nothing in it adds to the biology part, so transport
    // may count for no more than 0.18 although its three parts add up to 0.445. That gives 0.28 ×
    // 0.18 = 0.0504.
    void neutralWafter()
    {
        const HookbaitCase c = neutralWafterCase();
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QVERIFY(e.evaluated);
        // Only transport: 0.28 × min(0 + 0.18, 0.225 + 0.12 + 0.1).
        QVN_COMPARE_NEAR(e.solubleReleasePotential01, 0.0504, 1e-12);
        QVN_COMPARE_NEAR(e.structuralBreakdownRisk01, 0.0, 1e-12);
        // Integrity 0.6 + 0.1 × hydration balance 1 + 0.08 × neutral balance 0.8.
        QVN_COMPARE_NEAR(e.structuralRetentionEvidence01, 0.764, 1e-12);
        // Quality is the product of retention and release, so a bait that holds together very well
        // still scores only about 0.0385 when it releases little.
        QVN_COMPARE_NEAR(e.releaseQuality01, 0.764 * 0.0504, 1e-12);
        QVN_COMPARE_NEAR(e.confidence01, 0.7, 1e-12);
        QVERIFY(e.confidenceSufficient);
        QCOMPARE(int(e.solubleReleaseLevel), 0);
        QCOMPARE(int(e.structuralBreakdownLevel), 0);
        // 0.764 is just above the step at 0.75, hence level 4.
        QCOMPARE(int(e.structuralRetentionLevel), 4);
        QCOMPARE(int(e.releaseQualityLevel), 0);
        // The extra code appears because this case has no hydrolysate line to back the estimate;
        // strongReleaseCase has one and does not get it.
        QCOMPARE(limitationCodes(e), kNonClaims + QStringList{"hydrolysate_estimate_only"});
        // The reason is what the card shows under the limitation: it says what is missing.
        QCOMPARE(e.limitations.at(kNonClaims.indexOf("time_prediction_unavailable")).reason,
                 QStringLiteral("Requires future calibrated time model."));
        QCOMPARE(e.strengths, (QStringList{"strong_structural_retention", "limited_breakdown_risk"}));

        QStringList signalIds;
        for (const HookbaitEvidenceContribution &signal : e.releaseSignals)
            signalIds << signal.id;
        // The eight signals are listed in this order even when their value is 0, so other tests
        // may look one up without checking for nullptr.
        QCOMPARE(signalIds, (QStringList{"free_amino_signal", "peptide_hydrolysate_signal", "hydrolysate_mass",
                                         "yeast_nucleotide", "soluble_food", "solubility_transport",
                                         "matrix_openness_transport", "leakage_transport"}));
        QCOMPARE(e.breakdownFactors.size(), 6);
        QCOMPARE(e.retentionFactors.size(), 3);
        QVN_COMPARE_NEAR(entry(e.releaseSignals, "solubility_transport")->value01, 0.225, 1e-12);
        QCOMPARE(entry(e.releaseSignals, "solubility_transport")->sourceKind, 4);
        QCOMPARE(entry(e.releaseSignals, "hydrolysate_mass")->sourceKind, 0);
        // The entry shows the weighted share, 0.55 × 0.6 = 0.33, while the retention sum above
        // takes the integrity in full. The listed values are therefore not meant to add up to the
        // score.
        QVN_COMPARE_NEAR(entry(e.retentionFactors, "matrix_integrity_support")->value01, 0.33, 1e-12);
    }

    void strongReleaseAndItsSignals()
    {
        const HookbaitCase c = strongReleaseCase();
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        // Biology: free 0.28 + peptide 0.24 + the three groups at share 300/1900 × (0.2 × 4 +
        // 0.14 × 3.5 + 0.14 × 3) = 0.79; transport 0.615 is capped at 0.55.
        QVN_COMPARE_NEAR(e.solubleReleasePotential01, 0.72 * 0.79 + 0.28 * 0.55, 1e-12);
        // Retention stops at its cap of 0.85 here.
        QVN_COMPARE_NEAR(e.structuralRetentionEvidence01, 0.85, 1e-12);
        // This has to lie above 0.55, because confidence() uses the same case to see quality being
        // cut down to 0.55.
        QVERIFY2(e.releaseQuality01 > 0.55, qPrintable(QString::number(e.releaseQuality01)));
        // The free amino signal names its contributors by display name, the three keyword groups
        // by ingredient key.
        QCOMPARE(entry(e.releaseSignals, "free_amino_signal")->contributors, QStringList{"Fish hydrolysate"});
        QCOMPARE(entry(e.releaseSignals, "hydrolysate_mass")->contributors, QStringList{"fish_hydrolysate"});
        QCOMPARE(entry(e.releaseSignals, "yeast_nucleotide")->contributors, QStringList{"brewers_yeast"});
        QCOMPARE(entry(e.releaseSignals, "soluble_food")->contributors, QStringList{"liver_extract"});
        QVERIFY(!limitationCodes(e).contains("hydrolysate_estimate_only"));
        QCOMPARE(e.strengths, (QStringList{"strong_soluble_release_potential", "strong_structural_retention",
                                           "limited_breakdown_risk", "meaningful_release_quality"}));
    }

    // The peptide channel takes the overall signal less 0.65 of the free score: 0.8 - 0.65 × 0.6 =
    // 0.41. In the second row 0.5 - 0.39 = 0.11 falls below the peptide signal of 0.3, so 0.3 is
    // used. In the last row the free score is 0 and the whole 0.5 remains, while the 100 g of
    // hydrolysate count as 0.25 before the weight of 0.2.
    void aminoChannels_data()
    {
        QTest::addColumn<double>("overall");
        QTest::addColumn<double>("freeScore");
        QTest::addColumn<double>("peptide");
        QTest::addColumn<double>("hydrolysateGrams");
        QTest::addColumn<double>("peptideValue");
        QTest::addColumn<double>("hydrolysateValue");
        // The peptide channel drops the share already counted as free amino, but never below the peptide signal.
        QTest::addRow("overlap removed") << 0.8 << 0.6 << 0.2 << 0.0 << 0.24 * 0.41 << 0.0;
        QTest::addRow("peptide signal is the floor") << 0.5 << 0.6 << 0.3 << 0.0 << 0.24 * 0.3 << 0.0;
        QTest::addRow("hydrolysate amount of the amino signal") << 0.5 << 0.0 << 0.0 << 100.0 << 0.24 * 0.5
                                                               << 0.2 * 0.25;
    }

    void aminoChannels()
    {
        QFETCH(double, overall);
        QFETCH(double, freeScore);
        QFETCH(double, peptide);
        QFETCH(double, hydrolysateGrams);
        QFETCH(double, peptideValue);
        QFETCH(double, hydrolysateValue);
        HookbaitCase c = neutralWafterCase();
        // A reference into the case, so the assignments below change what the next releaseInput()
        // call passes on.
        FreeAminoSignalResult &amino = c.insight.freeAminoSignal;
        amino.detected = true;
        amino.signal = overall;
        amino.freeScore = freeScore;
        amino.peptideScore = peptide;
        amino.hydrolysateGrams = hydrolysateGrams;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QVN_COMPARE_NEAR(entry(e.releaseSignals, "free_amino_signal")->value01, 0.28 * freeScore, 1e-12);
        QVN_COMPARE_NEAR(entry(e.releaseSignals, "peptide_hydrolysate_signal")->value01, peptideValue, 1e-12);
        QVN_COMPARE_NEAR(entry(e.releaseSignals, "hydrolysate_mass")->value01, hydrolysateValue, 1e-12);
        // The amount comes from the amino signal and no recipe line matches the group, so there is
        // a value but nobody to name.
        QVERIFY(entry(e.releaseSignals, "hydrolysate_mass")->contributors.isEmpty());

        // Without a detected signal its values are ignored.
        amino.detected = false;
        const HookbaitReleaseEvidence ignored = buildHookbaitReleaseEvidence(c.releaseInput());
        QCOMPARE(entry(ignored.releaseSignals, "peptide_hydrolysate_signal")->value01, 0.0);
        QCOMPARE(entry(ignored.releaseSignals, "hydrolysate_mass")->value01, 0.0);
    }

    // A line must exceed 3 g/kg; exactly 3 is left out. One line may count in two groups, as yeast
    // extract does, and its type plays no part. A line whose name yields no key joins no group,
    // however heavy it is.
    void keywordGroupThreshold_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QStringList>("hydrolysateKeys");
        QTest::addColumn<QStringList>("yeastKeys");
        QTest::addColumn<QStringList>("solubleKeys");
        QTest::addRow("3 g/kg is skipped") << "fish_hydrolysate" << "dry" << 3.0 << QStringList{} << QStringList{}
                                           << QStringList{};
        QTest::addRow("3.01 g/kg counts") << "fish_hydrolysate" << "dry" << 3.01 << QStringList{"fish_hydrolysate"}
                                          << QStringList{} << QStringList{};
        QTest::addRow("yeast extract hits two groups")
            << "yeast_extract" << "dry" << 20.0 << QStringList{} << QStringList{"yeast_extract"}
            << QStringList{"yeast_extract"};
        QTest::addRow("rna inside a word") << "bakery_rna_mix" << "dry" << 20.0 << QStringList{}
                                           << QStringList{"bakery_rna_mix"} << QStringList{};
        QTest::addRow("a liquid counts too") << "liquid_liver" << "liquid" << 50.0 << QStringList{} << QStringList{}
                                             << QStringList{"liquid_liver"};
        QTest::addRow("no key, no group") << "***" << "liquid" << 300.0 << QStringList{} << QStringList{}
                                          << QStringList{};
    }

    void keywordGroupThreshold()
    {
        QFETCH(QString, id);
        QFETCH(QString, lineType);
        QFETCH(double, grams);
        QFETCH(QStringList, hydrolysateKeys);
        QFETCH(QStringList, yeastKeys);
        QFETCH(QStringList, solubleKeys);
        HookbaitCase c = neutralWafterCase();
        // The added line also enters the total mass, so its share is grams / (1000 + grams), not
        // grams / 1000. For 3.01 g that gives 0.2 × 4 × 0.0030, about 0.0024.
        c.recipe.items << recipeLine(id, grams, lineType, id);
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QCOMPARE(entry(e.releaseSignals, "hydrolysate_mass")->contributors, hydrolysateKeys);
        QCOMPARE(entry(e.releaseSignals, "yeast_nucleotide")->contributors, yeastKeys);
        QCOMPARE(entry(e.releaseSignals, "soluble_food")->contributors, solubleKeys);
        // The group has a value above zero exactly when it names a contributor, in these rows
        // where the amino signal supplies no amount.
        QCOMPARE(entry(e.releaseSignals, "hydrolysate_mass")->value01 > 0.0, !hydrolysateKeys.isEmpty());
        if (!hydrolysateKeys.isEmpty())
            QVN_COMPARE_NEAR(entry(e.releaseSignals, "hydrolysate_mass")->value01,
                             0.2 * 4.0 * grams / (1000.0 + grams), 1e-12);
    }

    // A line without a key joins no keyword group but still weighs in as liquid. The type is
    // written with spaces and a capital letter to show that neither keeps it from being
    // recognised.
    void linesWithoutKeyStillCountInTheLiquidLoad()
    {
        HookbaitCase c = neutralWafterCase();
        // 300 g of liquid in 1300 g: fraction 0.2308, above the 0.22 threshold.
        c.recipe.items << recipeLine(QStringLiteral("***"), 300.0, QStringLiteral(" Liquid "), QString());
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        const double fraction = 300.0 / 1300.0;
        // The part above 0.22 is scaled by the remaining 0.78, so a fraction of 1 would reach the
        // full 0.4. Here it is 0.4 × 0.0108 / 0.78, about 0.0055.
        QVN_COMPARE_NEAR(entry(e.breakdownFactors, "excess_liquid_load")->value01, 0.4 * (fraction - 0.22) / 0.78,
                         1e-12);
    }

    // Two shapes of penalty. Extra water and hydration are steps: nothing up to the limit, then a
    // fixed 0.3 or 0.035. Solubility and porosity grow from their limit up to 1: solubility 0.86
    // is halfway between 0.72 and 1, so it gives half of 0.55, and porosity 1 gives the full 0.45.
    // The limits themselves are still free of penalty, at both ends of the hydration range.
    void breakdownThresholds_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("porosity");
        QTest::addColumn<double>("extraWater");
        QTest::addColumn<double>("hydration");
        QTest::addColumn<double>("value");
        QTest::addRow("extra water 120 ml/kg") << "excess_extra_water" << 0.5 << 0.4 << 120.0 << 0.55 << 0.0;
        QTest::addRow("extra water 121 ml/kg") << "excess_extra_water" << 0.5 << 0.4 << 121.0 << 0.55 << 0.3;
        QTest::addRow("solubility 0.72") << "high_solubility_washout" << 0.72 << 0.4 << 0.0 << 0.55 << 0.0;
        QTest::addRow("solubility 0.86") << "high_solubility_washout" << 0.86 << 0.4 << 0.0 << 0.55 << 0.275;
        QTest::addRow("porosity 0.55") << "high_matrix_openness" << 0.5 << 0.55 << 0.0 << 0.55 << 0.0;
        QTest::addRow("porosity 1") << "high_matrix_openness" << 0.5 << 1.0 << 0.0 << 0.55 << 0.45;
        QTest::addRow("hydration 0.35") << "hydration_imbalance" << 0.5 << 0.4 << 0.0 << 0.35 << 0.0;
        QTest::addRow("hydration 0.82") << "hydration_imbalance" << 0.5 << 0.4 << 0.0 << 0.82 << 0.0;
        QTest::addRow("hydration 0.3499") << "hydration_imbalance" << 0.5 << 0.4 << 0.0 << 0.3499 << 0.035;
        QTest::addRow("hydration 0.8201") << "hydration_imbalance" << 0.5 << 0.4 << 0.0 << 0.8201 << 0.035;
    }

    void breakdownThresholds()
    {
        QFETCH(QString, factor);
        QFETCH(double, solubility);
        QFETCH(double, porosity);
        QFETCH(double, extraWater);
        QFETCH(double, hydration);
        QFETCH(double, value);
        HookbaitCase c = neutralWafterCase();
        // The four members are set in each row, so the result does not depend on what the
        // ready-made case holds for them.
        c.insight.solubilityScore = solubility;
        c.insight.porosityScore = porosity;
        c.insight.hydrationDemand = hydration;
        c.recipe.extraWaterMlPerKg = extraWater;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        // A factor with value 0 is still listed, which the rows that expect 0 rely on.
        QVN_COMPARE_NEAR(entry(e.breakdownFactors, factor)->value01, value, 1e-9);
    }

    // Both ends, 0.4 and 0.72, belong to the band; outside it the balance keeps 0.45 of its value,
    // 0.1 × 0.45 = 0.045. This band is narrower than the one for hydration_imbalance, which
    // reaches from 0.35 to 0.82, so a hydration of 0.75 loses balance without adding a breakdown
    // factor.
    void hydrationBand_data()
    {
        QTest::addColumn<double>("hydration");
        QTest::addColumn<double>("balanceValue");
        QTest::addRow("0.4 in band") << 0.4 << 0.1;
        QTest::addRow("0.72 in band") << 0.72 << 0.1;
        QTest::addRow("0.7201 out of band") << 0.7201 << 0.045;
        QTest::addRow("0.3999 out of band") << 0.3999 << 0.045;
    }

    void hydrationBand()
    {
        QFETCH(double, hydration);
        QFETCH(double, balanceValue);
        HookbaitCase c = neutralWafterCase();
        c.insight.hydrationDemand = hydration;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QVN_COMPARE_NEAR(entry(e.retentionFactors, "hydration_balance")->value01, balanceValue, 1e-12);
    }

    // Weakness is the shortfall below 62 relative to 62: 31 gives 0.5, listed as 0.35 × 0.5 =
    // 0.175. It adds only 0.12 × 0.5 = 0.06 to the breakdown risk. From 62 upwards there is no
    // shortfall, but both entries stay in the lists; with -1, meaning not computed, they are left
    // out.
    void popupStability_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<double>("weaknessValue");
        QTest::addColumn<double>("extraRisk");
        QTest::addRow("62 is no weakness") << 62.0 << true << 0.0 << 0.0;
        QTest::addRow("90 is no weakness") << 90.0 << true << 0.0 << 0.0;
        QTest::addRow("31 is half") << 31.0 << true << 0.175 << 0.06;
        QTest::addRow("not computed") << -1.0 << false << 0.0 << 0.0;
    }

    void popupStability()
    {
        QFETCH(double, stability);
        QFETCH(bool, listed);
        QFETCH(double, weaknessValue);
        QFETCH(double, extraRisk);
        HookbaitCase c = popupCase();
        c.insight.popupBuoyancyClassScore = stability;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        const HookbaitEvidenceContribution *weakness = entry(e.breakdownFactors, "popup_stability_weakness");
        QCOMPARE(weakness != nullptr, listed);
        QCOMPARE(entry(e.retentionFactors, "popup_stability_retention") != nullptr, listed);
        // When the stability was not computed the pointer is null, so its members may be read only
        // in the listed rows.
        if (listed) {
            QVN_COMPARE_NEAR(weakness->value01, weaknessValue, 1e-12);
            QVN_COMPARE_NEAR(weakness->weight01, 0.35, 1e-12);
        }
        // The rest of this pop-up case adds no risk of its own, so the total equals the part that
        // comes from the weak stability.
        QVN_COMPARE_NEAR(e.structuralBreakdownRisk01, extraRisk, 1e-12);

        // A wafter never lists the pop-up entries, whatever the stability member holds.
        c.baitKind = 1;
        const HookbaitReleaseEvidence wafter = buildHookbaitReleaseEvidence(c.releaseInput());
        QVERIFY(!entry(wafter.breakdownFactors, "popup_stability_weakness"));
    }

    // The balance score runs to 100 and is divided by it. It adds 0.08 times the balance to the
    // 0.7 from integrity and hydration: 45 gives 0.7 + 0.036 = 0.736. It is listed only above
    // 0.45, so at exactly 0.45 it counts in the score without appearing among the factors.
    void neutralBalance_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<double>("retention");
        QTest::addRow("0 balance") << 0.0 << false << 0.7;
        QTest::addRow("0.45 adds but is not listed") << 45.0 << false << 0.736;
        QTest::addRow("0.46 is listed") << 46.0 << true << 0.7368;
    }

    void neutralBalance()
    {
        QFETCH(double, balance);
        QFETCH(bool, listed);
        QFETCH(double, retention);
        HookbaitCase c = neutralWafterCase();
        c.physics.balanceScore = balance;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QCOMPARE(entry(e.retentionFactors, "neutral_buoyancy_balance") != nullptr, listed);
        QVN_COMPARE_NEAR(e.structuralRetentionEvidence01, retention, 1e-12);
    }

    // A structure score far beyond 100 together with full pop-up stability still ends at 0.85, so
    // retention never reads as certain.
    void retentionNeverExceedsItsCap()
    {
        HookbaitCase c = popupCase();
        c.insight.structureScore = 250.0;
        c.insight.popupBuoyancyClassScore = 100.0;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        QVN_COMPARE_NEAR(e.structuralRetentionEvidence01, 0.85, 1e-12);
    }

    // Below 0.42 the confidence is insufficient, the quality is capped and a limitation is added.
    // Without a confidence object the value is 0.55, and the 0.0 in that row is not used. Fallback
    // density limits confidence to 0.55 but never raises it: 0.9 becomes 0.55, 0.3 stays 0.3.
    // Where both limitations apply, the one about incomplete evidence comes first.
    void confidence_data()
    {
        QTest::addColumn<bool>("withConfidence");
        QTest::addColumn<double>("overall");
        QTest::addColumn<bool>("fallbackDensity");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("sufficient");
        QTest::addColumn<QStringList>("codes");
        QTest::addRow("0.41 caps the quality")
            << true << 0.41 << false << 0.41 << false << QStringList{"release_evidence_incomplete"};
        QTest::addRow("0.42 is enough") << true << 0.42 << false << 0.42 << true << QStringList{};
        QTest::addRow("no confidence") << false << 0.0 << false << 0.55 << true
                                       << QStringList{"structural_evidence_incomplete"};
        QTest::addRow("fallback density lowers 0.9")
            << true << 0.9 << true << 0.55 << true << QStringList{"missing_physical_provenance"};
        QTest::addRow("fallback density keeps 0.3")
            << true << 0.3 << true << 0.3 << false
            << QStringList{"release_evidence_incomplete", "missing_physical_provenance"};
        QTest::addRow("NaN confidence counts as 0")
            << true << std::numeric_limits<double>::quiet_NaN() << false << 0.0 << false
            << QStringList{"release_evidence_incomplete"};
    }

    void confidence()
    {
        QFETCH(bool, withConfidence);
        QFETCH(double, overall);
        QFETCH(bool, fallbackDensity);
        QFETCH(double, confidence);
        QFETCH(bool, sufficient);
        QFETCH(QStringList, codes);
        // Needs a case whose uncapped quality is above 0.55; with the neutral wafter, at about
        // 0.0385, the cap would not show.
        HookbaitCase c = strongReleaseCase();
        c.confidence.overall = overall;
        c.physics.usesDefaults = fallbackDensity;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput(withConfidence));
        QVN_COMPARE_NEAR(e.confidence01, confidence, 1e-12);
        QCOMPARE(e.confidenceSufficient, sufficient);
        // Compares the complete list, so an unexpected additional limitation fails the row too.
        QCOMPARE(limitationCodes(e), kNonClaims + codes);
        for (const HookbaitEvidenceLimitation &limitation : e.limitations.mid(kNonClaims.size()))
            QCOMPARE(limitation.severity, 1);
        if (sufficient) {
            QVERIFY2(e.releaseQuality01 > 0.55, qPrintable(QString::number(e.releaseQuality01)));
        } else {
            // Capped to exactly 0.55, which still counts as meaningful.
            QCOMPARE(e.releaseQuality01, 0.55);
            QVERIFY(e.strengths.contains("meaningful_release_quality"));
        }
    }

    // Non-finite inputs must not spread into the scores. Infinity is replaced by 0, not clamped to
    // the maximum, unlike the finite but oversized structure score in the cap test above.
    void nonFiniteInsightValuesCountAsZero()
    {
        HookbaitCase c = neutralWafterCase();
        c.insight.solubilityScore = std::numeric_limits<double>::quiet_NaN();
        c.insight.structureScore = std::numeric_limits<double>::infinity();
        c.physics.balanceScore = std::numeric_limits<double>::quiet_NaN();
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        for (double v : {e.solubleReleasePotential01, e.structuralBreakdownRisk01, e.structuralRetentionEvidence01,
                         e.releaseQuality01})
            QVERIFY2(std::isfinite(v) && v >= 0.0 && v <= 1.0, qPrintable(QString::number(v)));
        QCOMPARE(entry(e.releaseSignals, "solubility_transport")->value01, 0.0);
        // The structure score was infinite, and the entry shows 0 where a clamp would have given
        // the full weight.
        QCOMPARE(entry(e.retentionFactors, "matrix_integrity_support")->value01, 0.0);
    }

    // The fingerprint hashes formatted numbers, and German formatting would write a decimal comma,
    // giving another hash for the same recipe.
    void fingerprintIgnoresTheLocale()
    {
        const HookbaitCase c = strongReleaseCase();
        const QString plain = buildHookbaitReleaseEvidence(c.releaseInput()).fingerprint;
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = buildHookbaitReleaseEvidence(c.releaseInput()).fingerprint;
        // The default locale applies to the whole process. It is restored before the comparisons
        // because a failing QCOMPARE leaves the function at once and would otherwise carry German
        // formatting into the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(german, plain);
        QCOMPARE(plain.size(), 16);
        // Guards against a fingerprint that is constant and would pass the comparison above for
        // that reason alone.
        QVERIFY(plain != buildHookbaitReleaseEvidence(neutralWafterCase().releaseInput()).fingerprint);
    }

    // The inner block ends the first capture before the switch is turned on and the second capture
    // begins, so the two line counts stay apart.
    void diagnosticLine()
    {
        const HookbaitCase c = neutralWafterCase();
        {
            LogCapture quiet;
            buildHookbaitReleaseEvidence(c.releaseInput());
            QVERIFY(quiet.linesContaining("[QVN_HOOKBAIT_RELEASE_DEBUG]").isEmpty());
        }
        ScopedSwitch debug("QVN_HOOKBAIT_RELEASE_DEBUG", "1");
        LogCapture log;
        const HookbaitReleaseEvidence e = buildHookbaitReleaseEvidence(c.releaseInput());
        HookbaitCase boilie = c;
        boilie.baitKind = 0;
        buildHookbaitReleaseEvidence(boilie.releaseInput()); // early return: no line
        const QStringList lines = log.linesContaining("[QVN_HOOKBAIT_RELEASE_DEBUG]");
        // Two builds ran under the switch, but only the wafter reached the point where the line is
        // written.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("[QVN_HOOKBAIT_RELEASE_DEBUG] recipe=Mix baitType=wafter "
                                          "methodology=hookbait_release_evidence_4.10b.1 solubleBioGroup=0 "),
                 qPrintable(lines.first()));
        // The six issues are the five non-claims plus hydrolysate_estimate_only. The strengths are
        // joined with commas in the order of the result, and the fingerprint is the one returned
        // to the caller. Only the start and end of the line are fixed here; the numbers between
        // them may change without failing this test.
        QVERIFY2(lines.first().endsWith(" fingerprint=" + e.fingerprint
                                        + " issues=6 strengths=strong_structural_retention,limited_breakdown_risk"),
                 qPrintable(lines.first()));
    }

    // A switch that is set to "0" counts as off, so its mere presence must not turn the output on.
    void switchAtZeroStaysQuiet()
    {
        ScopedSwitch debug("QVN_HOOKBAIT_RELEASE_DEBUG", "0");
        LogCapture log;
        buildHookbaitReleaseEvidence(neutralWafterCase().releaseInput());
        QVERIFY(log.linesContaining("[QVN_HOOKBAIT_RELEASE_DEBUG]").isEmpty());
    }
};

// A QCoreApplication is enough, since these tests use no widgets. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestHookbaitReleaseEvidence)
#include "TestHookbaitReleaseEvidence.moc"
