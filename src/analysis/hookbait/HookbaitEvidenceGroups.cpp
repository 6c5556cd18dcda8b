/*
 * Turns physics, recipe composition and release evidence into 0..1 scores for the groups behind a
 * hook bait's mechanical and biological ratings. Each evaluator clamps its inputs, appends
 * evidence entries to the caller's list, adds strength or limiting codes when thresholds are
 * crossed, and returns a weighted score. The evaluators hold no state between calls; what they
 * share is the lists passed in, so call order fixes entry order. Two of them also report a gate
 * with a reason, which leaves their own score unchanged. The four biological groups are run
 * together by the last function, while the others are called one at a time.
 */
#include "HookbaitEvidenceGroups.h"

#include "analysis/physics/BaitPhysics.h"
#include "analysis/ClampUnit.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <cmath>

namespace {

// Evidence effect and basis values.
constexpr qint32 kSupporting = 0;
// Given here only to the breakdown risk entry, when the risk exceeds 0.4.
constexpr qint32 kLimiting = 1;
constexpr qint32 kNeutral = 2;
// The basis values start here. This one shares the number 2 with kNeutral, but effect and basis go
// to separate fields. Both are plain qint32 arguments, so swapping them in a call still compiles.
constexpr qint32 kSourcePresent = 2;
constexpr qint32 kDerived = 4;
constexpr qint32 kSourceMissing = 5;

// Keeps the order of first insertion and drops repeats, since several groups may write to one
// list.
void appendCode(QStringList &codes, const QString &code)
{
    if (!codes.contains(code))
        codes.append(code);
}

// Matters for the protein percentage: NaN compares false with `<= 0.0`, so without this step a NaN
// would not be reported as missing nutrition evidence.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

/** Sum of the `value01` of the release signals whose id is one of `ids`. */
double releaseSignalSum(const HookbaitReleaseEvidence &release, std::initializer_list<QLatin1String> ids)
{
    double sum = 0.0;
    // Entries that repeat an id all count, and an id that is absent adds nothing. The sum may
    // exceed 1, so the caller clamps after weighting.
    for (const HookbaitEvidenceContribution &signal : release.releaseSignals) {
        if (std::find(ids.begin(), ids.end(), signal.id) != ids.end())
            sum += signal.value01;
    }
    return sum;
}

// Gives 0 both for a null insight and for a signal that was not detected. The value is not clamped
// here; the weighted sum that uses it is.
double insightFreeAmino(const RecipeCompositionInsight *insight)
{
    return insight && insight->freeAminoSignal.detected ? insight->freeAminoSignal.signal : 0.0;
}

} // namespace

// The points are a record for the reader and do not feed the score, which each group computes with
// its own formula. A group's weights therefore appear twice, as in 65.0 here and 0.65 in the
// return value for popup lift, and must be changed together.
void appendHookbaitMetricEvidence(QList<HookbaitMetricEvidence> &evidence, const QString &evidenceId,
                                  const QString &groupId, const QString &sourceKey, double value01,
                                  double contributionPoints, qint32 effect, qint32 basis, bool fallbackUsed,
                                  const QString &metricId)
{
    HookbaitMetricEvidence entry;
    entry.evidenceId = evidenceId;
    entry.groupId = groupId;
    entry.sourceKey = sourceKey;
    entry.value01 = clampUnit(value01);
    // The finite check comes first because std::clamp would pass a NaN through.
    entry.contributionPoints = std::isfinite(contributionPoints) ? std::clamp(contributionPoints, 0.0, 100.0) : 0.0;
    entry.effect = effect;
    entry.basis = basis;
    entry.fallbackUsed = fallbackUsed;
    entry.metricId = metricId;
    evidence.append(entry);
}

// Popups are scored from the insight's lift and stability, every other bait kind from the physics
// balance. Both gate pointers are written unconditionally, so they must not be null. A null
// `physics` ends the call for popups too, with score 0, no evidence and no gate.
double evaluatePhysicsSuitabilityGroup(BaitType baitKind, const BaitPhysicsEstimate *physics,
                                       const RecipeCompositionInsight *insight, QList<HookbaitMetricEvidence> &evidence,
                                       QStringList &strengths, QStringList &limitingFactors, bool *gateFired,
                                       QString *gateReason)
{
    *gateFired = false;
    gateReason->clear();
    if (!physics)
        return 0.0;
    const QString group = QStringLiteral("physics_suitability");
    if (baitKind == BaitType::Popup) {
        // A null insight is marked with -1, and any negative score becomes 0 below. Unknown lift
        // thus counts as no lift and fires the lift gate.
        const double liftScore = insight ? hookbaitPopupLiftScore(*insight, baitKind) : -1.0;
        const double stabilityScore = insight ? hookbaitPopupStabilityScore(*insight) : -1.0;
        const double lift = liftScore >= 0.0 ? clampUnit(liftScore / 100.0) : 0.0;
        const double stability = stabilityScore >= 0.0 ? clampUnit(stabilityScore / 100.0) : 0.0;
        appendHookbaitMetricEvidence(evidence, QStringLiteral("popup_lift"), group, QStringLiteral("airContentScore"),
                                     lift, 65.0 * lift, kSupporting, kDerived, false,
                                     QStringLiteral("popup_lift_primary"));
        appendHookbaitMetricEvidence(evidence, QStringLiteral("popup_stability"), group,
                                     QStringLiteral("popupBuoyancyStabilityScore"), stability, 35.0 * stability,
                                     kSupporting, kDerived, false, QStringLiteral("popup_stability_supporting"));
        // Lift is tested before stability, so one reason at most is reported. With lift 0.35 and
        // stability 0.2 the reason is insufficient_popup_lift, while the score is still 0.65 ×
        // 0.35 + 0.35 × 0.2 = 0.2975.
        if (lift < 0.4) {
            *gateFired = true;
            *gateReason = QStringLiteral("insufficient_popup_lift");
            appendCode(limitingFactors, *gateReason);
        } else if (stability < 0.45) {
            *gateFired = true;
            *gateReason = QStringLiteral("weak_popup_stability");
            appendCode(limitingFactors, *gateReason);
        } else {
            // Strengths are named only when no gate fired. Lift from 0.4 up to 0.65 passes without
            // being called strong.
            if (lift >= 0.65)
                appendCode(strengths, QStringLiteral("strong_popup_lift"));
            if (stability >= 0.6)
                appendCode(strengths, QStringLiteral("stable_popup_buoyancy"));
        }
        return clampUnit(0.65 * lift + 0.35 * stability);
    }
    // The physics scores are on a 0..100 scale and are brought to 0..1 before weighting.
    const double balance = clampUnit(physics->balanceScore / 100.0);
    const double a = clampUnit(physics->liftScore / 100.0);
    const double b = clampUnit(physics->densityScore / 100.0);
    // Rewards lift and density scores that lie close together, whatever their level. Scores of 80
    // and 20 give 1 − 0.5 × 0.6 = 0.7, and the widest possible gap still leaves 0.5.
    const double relation = clampUnit(1.0 - 0.5 * std::abs(a - b));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("wafter_balance"), group, QStringLiteral("physics.balance"),
                                 balance, 75.0 * balance, kSupporting, kDerived, false,
                                 QStringLiteral("wafter_neutral_balance"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("wafter_density_relation"), group,
                                 QStringLiteral("physics.density"), relation, 25.0 * relation, kNeutral, kDerived,
                                 false, QStringLiteral("wafter_density_balance_relation"));
    // Balance alone decides the gate. A balance of 24 with equal lift and density scores returns
    // 0.75 × 0.24 + 0.25 = 0.43 and still fires it. From 0.25 up to 0.68 neither a gate nor a
    // strength is reported.
    if (balance < 0.25) {
        *gateFired = true;
        *gateReason = QStringLiteral("unsuitable_hookbait_balance");
        appendCode(limitingFactors, *gateReason);
    } else if (balance >= 0.68) {
        appendCode(strengths, QStringLiteral("suitable_hookbait_balance"));
    }
    return clampUnit(0.75 * balance + 0.25 * relation);
}

double evaluateStructuralMatrixGroup(const RecipeCompositionInsight *insight, QList<HookbaitMetricEvidence> &evidence,
                                     QStringList &strengths, QStringList &limitingFactors)
{
    // Without an insight the zero comes with no evidence entry and no weak_structure code, so it
    // can be told apart from a matrix that was measured as weak.
    if (!insight)
        return 0.0;
    // This value is returned as it is; only the copy stored in the evidence entry is clamped here.
    const double v = hookbaitMatrixIntegrity01(*insight);
    // The insight carries no separate matrix integrity, so the source is always the structure fallback.
    appendHookbaitMetricEvidence(evidence, QStringLiteral("structure_primary"), QStringLiteral("structural_matrix"),
                                 QStringLiteral("structureScore.compatibilityFallback"), v, 100.0 * v, kSupporting,
                                 kDerived, false, QStringLiteral("processed_matrix_integrity"));
    // From 0.3 up to 0.72 the matrix gets neither code.
    if (v >= 0.72)
        appendCode(strengths, QStringLiteral("strong_structural_matrix"));
    if (v < 0.3)
        appendCode(limitingFactors, QStringLiteral("weak_structure"));
    return v;
}

// Combines how well the structure holds with how unlikely it is to break down. Both gate pointers
// are written unconditionally and must not be null; they are reset first so that a reused variable
// carries no earlier result.
double evaluateRetentionBreakdownControlGroup(const HookbaitReleaseEvidence &release,
                                              QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                              QStringList &limitingFactors, bool *gateFired, QString *gateReason)
{
    *gateFired = false;
    gateReason->clear();
    const QString group = QStringLiteral("retention_breakdown_control");
    const double retention = clampUnit(release.structuralRetentionEvidence01);
    const double risk = clampUnit(release.structuralBreakdownRisk01);
    appendHookbaitMetricEvidence(evidence, QStringLiteral("retention_evidence"), group,
                                 QStringLiteral("structuralRetentionEvidence01"), retention, 60.0 * retention,
                                 kSupporting, kDerived, false, QStringLiteral("structural_retention_support"));
    // The entry stores the risk itself, but its points reward the absence of risk: a risk of 0.3
    // is stored as 0.3 with 40 × 0.7 = 28 points. The limiting mark starts above 0.4, below the
    // gate, so a risk of 0.5 marks the entry without adding a limiting code for risk.
    appendHookbaitMetricEvidence(evidence, QStringLiteral("breakdown_risk"), group,
                                 QStringLiteral("structuralBreakdownRisk01"), risk, 40.0 * (1.0 - risk),
                                 risk > 0.4 ? kLimiting : kNeutral, kDerived, false,
                                 QStringLiteral("structural_breakdown_risk"));
    // Risk is tested before retention. When both are poor, only elevated_breakdown_risk is
    // reported.
    if (risk > 0.6) {
        *gateFired = true;
        *gateReason = QStringLiteral("elevated_breakdown_risk");
        appendCode(limitingFactors, *gateReason);
    } else if (retention < 0.25) {
        *gateFired = true;
        *gateReason = QStringLiteral("weak_retention_evidence");
        appendCode(limitingFactors, *gateReason);
    } else {
        if (retention >= 0.55)
            appendCode(strengths, QStringLiteral("strong_retention_evidence"));
        if (risk < 0.2)
            appendCode(strengths, QStringLiteral("low_breakdown_risk"));
    }
    // A risk of 0.3 with retention 0.5 gives 0.4 × 0.7 + 0.6 × 0.5 = 0.58.
    return clampUnit(0.4 * (1.0 - risk) + 0.6 * retention);
}

double evaluateReleaseCompatibilityGroup(const HookbaitReleaseEvidence &release,
                                         QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                         QStringList &limitingFactors)
{
    // The clamped potential is the whole score. The biological availability group reads the same
    // field but calls it low only under 0.03, against 0.15 here.
    const double potential = clampUnit(release.solubleReleasePotential01);
    appendHookbaitMetricEvidence(evidence, QStringLiteral("release_quality_mech"),
                                 QStringLiteral("release_compatibility"), QStringLiteral("solubleReleasePotential01"),
                                 potential, 100.0 * potential, kSupporting, kDerived, false,
                                 QStringLiteral("release_quality_mechanical_compatibility"));
    if (potential >= 0.65)
        appendCode(strengths, QStringLiteral("release_compatible_structure"));
    if (potential < 0.15)
        appendCode(limitingFactors, QStringLiteral("limited_release_availability"));
    return potential;
}

// Sorts the release signals into four sums, clamps each and weights them. The four sums are also
// handed back through the pointers, which are written unconditionally and must not be null.
double evaluateSolubleBiologicalSignalGroup(const HookbaitReleaseEvidence &release,
                                            const RecipeCompositionInsight *insight,
                                            QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                            QStringList &limitingFactors, double *freeAmino, double *hydrolysate,
                                            double *yeastNucleotide, double *solubleFood)
{
    double freeSum = 0.0;
    double hydrolysateSum = 0.0;
    double yeastSum = 0.0;
    double solubleSum = 0.0;
    // The last branch catches every id not named before it, so a new kind of release signal counts
    // as soluble food until it gets a branch of its own. Clamping waits until all entries are
    // added.
    for (const HookbaitEvidenceContribution &signal : release.releaseSignals) {
        if (signal.id == QLatin1String("free_amino_signal"))
            freeSum += signal.value01;
        else if (signal.id == QLatin1String("peptide_hydrolysate_signal")
                 || signal.id == QLatin1String("hydrolysate_mass"))
            hydrolysateSum += signal.value01;
        else if (signal.id == QLatin1String("yeast_nucleotide"))
            yeastSum += signal.value01;
        else
            solubleSum += signal.value01; // the soluble food entry and the transport entries alike
    }
    // Decides the basis and the fallback flag of the free amino entry. Release signals alone can
    // still give a value above 0, which is then recorded as source missing with the fallback flag
    // set.
    const bool carriesSignal = insight && insight->freeAminoSignal.detected;
    const double insightFree = carriesSignal ? clampUnit(insight->freeAminoSignal.signal) : 0.0;
    // The insight's signal counts half and the release signals in full: 0.6 from the insight and
    // 0.2 from the release give 0.5.
    const double free = clampUnit(0.5 * insightFree + freeSum);
    const double hydro = clampUnit(hydrolysateSum);
    const double yeast = clampUnit(yeastSum);
    const double food = clampUnit(solubleSum);
    *freeAmino = free;
    *hydrolysate = hydro;
    *yeastNucleotide = yeast;
    *solubleFood = food;

    const QString group = QStringLiteral("soluble_biological_signal");
    appendHookbaitMetricEvidence(evidence, QStringLiteral("free_amino_signal_bio"), group,
                                 QStringLiteral("freeAminoSignal"), free, 35.0 * free, kSupporting,
                                 carriesSignal ? kSourcePresent : kSourceMissing, !carriesSignal,
                                 QStringLiteral("free_amino_soluble_signal"));
    // A weak signal is still recorded and scored; the threshold only changes the entry's effect
    // from supporting to neutral. The yeast entry works the same way with 0.08.
    appendHookbaitMetricEvidence(evidence, QStringLiteral("hydrolysate_signal"), group,
                                 QStringLiteral("peptide_hydrolysate"), hydro, 30.0 * hydro,
                                 hydro > 0.12 ? kSupporting : kNeutral, kSourcePresent, false,
                                 QStringLiteral("hydrolysate_peptide_signal"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("yeast_nucleotide_signal"), group,
                                 QStringLiteral("yeast_nucleotide"), yeast, 20.0 * yeast,
                                 yeast > 0.08 ? kSupporting : kNeutral, kSourcePresent, false,
                                 QStringLiteral("yeast_nucleotide_signal"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("soluble_food_signal"), group,
                                 QStringLiteral("soluble_food"), food, 15.0 * food, kNeutral, kDerived, false,
                                 QStringLiteral("soluble_food_evidence"));

    const double q = 0.30 * hydro + 0.35 * free + 0.20 * yeast + 0.15 * food;
    // Single strengths are named only when the whole group reaches 40 points. A free amino signal
    // of 1.0 alone gives 35 and names none, while hydrolysate 0.5, free amino 0.6, yeast 0.2 and
    // food 0.2 give 43 and name both.
    if (100.0 * q >= 40.0) {
        if (free > 0.15)
            appendCode(strengths, QStringLiteral("strong_soluble_amino_signal"));
        if (hydro > 0.12)
            appendCode(strengths, QStringLiteral("strong_hydrolysate_signal"));
    }
    if (100.0 * q < 10.0)
        appendCode(limitingFactors, QStringLiteral("weak_soluble_signal"));
    return clampUnit(q);
}

// Separates attraction backed by natural signals from the part of the attraction score they do not
// explain, and limits the latter. A null insight returns 0 without evidence or codes, even if the
// release carries natural signals.
double evaluateNaturalAttractionGroup(const RecipeCompositionInsight *insight, const HookbaitReleaseEvidence &release,
                                      QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                      QStringList &limitingFactors)
{
    if (!insight)
        return 0.0;
    const double attraction = clampUnit(insight->attractionScore / 100.0);
    // Free amino may enter twice, from the release signals and from the insight. Hydrolysate 0.4,
    // free amino 0.3 and an insight signal of 0.5 give 0.1 + 0.09 + 0.15 = 0.34.
    const double natural = clampUnit(
        0.25 * releaseSignalSum(release, {QLatin1String("peptide_hydrolysate_signal"), QLatin1String("hydrolysate_mass")})
        + 0.3 * releaseSignalSum(release, {QLatin1String("free_amino_signal")}) + 0.3 * insightFreeAmino(insight));
    // Flavour attraction that no natural signal backs counts for at most 0.2.
    const double flavour = clampUnit(std::max(attraction - 2.0 * natural, 0.0));
    // Each unit of natural signal explains two units of attraction. Attraction 0.8 with natural
    // 0.34 leaves 0.12, under the cap, so the score is 0.12 + 0.17 = 0.29. With natural 0.1 the
    // remainder is 0.6 and is cut to 0.2.
    const double capped = std::min(0.2, flavour);
    const double score = clampUnit(capped + 0.5 * natural);

    const QString group = QStringLiteral("natural_attraction");
    appendHookbaitMetricEvidence(evidence, QStringLiteral("natural_attractor"), group,
                                 QStringLiteral("natural_biological_signal"), natural, 50.0 * natural, kSupporting,
                                 kDerived, false, QStringLiteral("natural_bio_attraction"));
    // The value shows the full attraction, while the points and the effect follow the capped
    // remainder, so a high value can stand beside few points.
    appendHookbaitMetricEvidence(evidence, QStringLiteral("flavour_attraction_capped"), group,
                                 QStringLiteral("attractionScore"), attraction, 100.0 * capped,
                                 capped < 0.1 ? kNeutral : kSupporting, kDerived, false,
                                 QStringLiteral("flavour_attraction_capped_contribution"));
    if (score >= 0.5)
        appendCode(strengths, QStringLiteral("strong_natural_attraction"));
    if (natural < 0.06)
        appendCode(limitingFactors, QStringLiteral("low_natural_attractor_density"));
    // 0.9 of the cap, one double above 0.18: a capped value of exactly 0.18 does not count.
    if (capped >= 0.18000000000000002)
        appendCode(limitingFactors, QStringLiteral("flavour_only_signal"));
    return score;
}

// Weighs protein, amino coverage, amino confidence and digestibility. `incompleteAminoEvidence`
// must not be null; it is set on every path and is true when either the amino profile or the
// protein percentage is missing.
double evaluateNutritionalAminoQualityGroup(const RecipeCompositionInsight *insight,
                                            const HookbaitAminoRouteOverride *aminoOverride,
                                            QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                            QStringList &limitingFactors, bool *incompleteAminoEvidence)
{
    // The flag is the only trace of a null insight: no evidence and no limiting code are added.
    if (!insight) {
        *incompleteAminoEvidence = true;
        return 0.0;
    }
    const double proteinPct = finiteOrZero(insight->finishedProteinPct);
    // Protein reaches full score at 80 percent, so 40 percent gives 0.5.
    const double protein = proteinPct > 0.0 ? clampUnit(proteinPct / 80.0) : 0.0;
    double coverage = 0.0;
    double confidence = 0.0;
    bool aminoKnown = false;
    // A present override replaces coverage and confidence together and wins over a valid insight
    // result; the two sources are never mixed. With neither, both stay 0 and the amino entries are
    // marked as missing.
    if (aminoOverride && aminoOverride->present) {
        coverage = clampUnit(aminoOverride->aminoCoverage01);
        confidence = clampUnit(aminoOverride->aminoConfidence01);
        aminoKnown = true;
    } else if (insight->aminoLimiting.valid) {
        coverage = clampUnit(insight->aminoLimiting.coverage);
        confidence = clampUnit(insight->aminoLimiting.avgConfidence);
        aminoKnown = true;
    }
    const double digestibility = clampUnit(insight->digestibilityScore);
    *incompleteAminoEvidence = !aminoKnown || proteinPct <= 0.0;

    const QString group = QStringLiteral("nutritional_amino_quality");
    // The fallback flag covers the group's evidence as a whole, so a missing amino profile marks
    // the protein entry too, even when the protein percentage is known. The basis depends on the
    // protein coverage alone.
    appendHookbaitMetricEvidence(evidence, QStringLiteral("protein_quality"), group,
                                 QStringLiteral("finishedProteinPct"), protein, 35.0 * protein, kSupporting,
                                 insight->finishedProteinCoverage01 > 0.5 ? kSourcePresent : kSourceMissing,
                                 *incompleteAminoEvidence, QStringLiteral("nutritional_protein_quality"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("amino_coverage"), group,
                                 QStringLiteral("aminoLimiting.aminoCoverage01"), coverage, 30.0 * coverage,
                                 kSupporting, aminoKnown ? kSourcePresent : kSourceMissing, !aminoKnown,
                                 QStringLiteral("amino_profile_coverage"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("amino_confidence"), group,
                                 QStringLiteral("aminoLimiting.averageConfidence01"), confidence, 20.0 * confidence,
                                 kNeutral, aminoKnown ? kSourcePresent : kSourceMissing, !aminoKnown,
                                 QStringLiteral("amino_evidence_confidence"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("digestibility_secondary"), group,
                                 QStringLiteral("digestibilityScore"), digestibility, 20.0 * digestibility, kNeutral,
                                 kDerived, false, QStringLiteral("digestibility_secondary_nutritional"));

    // The weights add up to 1.05; the clamp keeps the score within 0..1.
    const double f = 0.30 * coverage + 0.35 * protein + 0.20 * confidence + 0.20 * digestibility;
    // Coverage 0.8, protein 0.5, confidence 0.7 and digestibility 0.6 give 0.24 + 0.175 + 0.14 +
    // 0.12 = 0.675, which earns both strengths. The thresholds are compared with the sum before it
    // is clamped.
    if (100.0 * f >= 60.0)
        appendCode(strengths, QStringLiteral("strong_nutritional_quality"));
    if (100.0 * f >= 50.0 && coverage >= 0.6)
        appendCode(strengths, QStringLiteral("strong_amino_quality"));
    if (*incompleteAminoEvidence)
        appendCode(limitingFactors, QStringLiteral("incomplete_amino_evidence"));
    // Missing protein adds this code on top of incomplete_amino_evidence, even when the amino
    // profile is known.
    if (proteinPct <= 0.0)
        appendCode(limitingFactors, QStringLiteral("incomplete_nutrition_evidence"));
    return clampUnit(f);
}

// Rates how much of the release quality remains once breakdown risk and weak retention are taken
// off. It has no gate and needs no insight.
double evaluateReleaseAvailabilityGroup(const HookbaitReleaseEvidence &release,
                                        QList<HookbaitMetricEvidence> &evidence, QStringList &strengths,
                                        QStringList &limitingFactors)
{
    const double potential = clampUnit(release.solubleReleasePotential01);
    const double quality = clampUnit(release.releaseQuality01);
    const double retention = clampUnit(release.structuralRetentionEvidence01);
    const double risk = clampUnit(release.structuralBreakdownRisk01);
    const QString group = QStringLiteral("release_availability");
    appendHookbaitMetricEvidence(evidence, QStringLiteral("release_quality_bio"), group,
                                 QStringLiteral("releaseQuality01"), quality, 50.0 * quality, kSupporting, kDerived,
                                 false, QStringLiteral("release_quality_availability"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("soluble_potential_bio"), group,
                                 QStringLiteral("solubleReleasePotential01"), potential, 30.0 * potential,
                                 potential > 0.1 ? kSupporting : kNeutral, kDerived, false,
                                 QStringLiteral("soluble_release_potential_availability"));
    appendHookbaitMetricEvidence(evidence, QStringLiteral("retention_avail_support"), group,
                                 QStringLiteral("structuralRetentionEvidence01"), retention, 20.0 * retention,
                                 kSupporting, kDerived, false, QStringLiteral("retention_supports_release_availability"));
    // The factors multiply, so zero quality gives zero whatever the rest, while full risk or zero
    // retention each halve the score. Quality 0.8, risk 0.4 and retention 0.5 give 0.8 × 0.8 ×
    // 0.75 = 0.48. The 50, 30 and 20 points recorded above therefore do not add up to this score,
    // and the potential enters only the evidence and the limiting code.
    const double k = (1.0 - 0.5 * risk) * quality * (0.5 + 0.5 * retention);
    if (100.0 * k >= 40.0)
        appendCode(strengths, QStringLiteral("meaningful_release_availability"));
    if (potential < 0.03)
        appendCode(limitingFactors, QStringLiteral("low_release_availability"));
    return clampUnit(k);
}

// Runs the four biological groups on one shared set of lists, so their order here is the order of
// evidence and codes in the result. A null insight zeroes the attraction and nutrition scores,
// while the two release-based groups still count. A null `aminoOverride` means the insight's own
// amino data is used.
HookbaitBiologicalGroupScores computeHookbaitBiologicalGroups(const HookbaitReleaseEvidence &release,
                                                              const RecipeCompositionInsight *insight,
                                                              const HookbaitAminoRouteOverride *aminoOverride)
{
    HookbaitBiologicalGroupScores scores;
    scores.solubleBiologicalSignal01 = evaluateSolubleBiologicalSignalGroup(
        release, insight, scores.evidence, scores.strengths, scores.limitingFactors, &scores.freeAminoSignal01,
        &scores.hydrolysateSignal01, &scores.yeastNucleotideSignal01, &scores.solubleFoodSignal01);
    scores.naturalAttraction01 =
        evaluateNaturalAttractionGroup(insight, release, scores.evidence, scores.strengths, scores.limitingFactors);
    scores.nutritionalAminoQuality01 = evaluateNutritionalAminoQualityGroup(
        insight, aminoOverride, scores.evidence, scores.strengths, scores.limitingFactors,
        &scores.incompleteAminoEvidence);
    scores.releaseAvailability01 =
        evaluateReleaseAvailabilityGroup(release, scores.evidence, scores.strengths, scores.limitingFactors);
    // Set even when inputs were missing: it says that the groups were run, not that their evidence
    // was complete.
    scores.computed = true;
    return scores;
}
