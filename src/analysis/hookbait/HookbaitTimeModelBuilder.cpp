/*
 * Projects how a hook bait softens, weakens, releases and keeps its buoyancy over 24 hours, at
 * four fixed checkpoints. The builder checks that the bait kind applies, copies the evidence into
 * clamped inputs, and returns a model without checkpoints when that evidence or its confidence is
 * too thin. Otherwise it runs the trajectory formulas checkpoint by checkpoint, feeding each one
 * the values of the checkpoint before, so that wear cannot undo itself. The numbers then become
 * classes, strength and risk codes and fingerprints. Relative buoyancy comes in a second pass,
 * because it needs the finished first checkpoint as its baseline.
 */
#include "HookbaitTimeModelBuilder.h"

#include "analysis/physics/BaitPhysics.h"
#include "analysis/ClampUnit.h"
#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Together with the floor below, this keeps the confidence of a usable model within 0.42 to 0.55,
// however strong the evidence is. Exactly 0.42 still passes, since the builder rejects only
// smaller values.
constexpr double kConfidenceCeiling = 0.55;
constexpr double kConfidenceFloor = 0.42;
// The softening resistance weight 0.33 as the double the trajectory was tuned with.
constexpr double kSofteningResistance = 0.32999999999999996;

/** The clamped inputs of the trajectory formulas, built once per run. */
struct HookbaitTimeInputs
{
    double solubleRelease01 = 0.0;      // SR
    double releaseQuality01 = 0.0;      // RQ
    double retention01 = 0.0;           // RT
    double breakdownRisk01 = 0.0;       // BR
    double evidenceConfidence01 = 0.0;  // EC
    double leakage01 = 0.0;             // LK
    double solubility01 = 0.0;          // SO
    double waterAbsorption01 = 0.0;     // AB
    double matrixOpenness01 = 0.0;      // OP
    double popupLift01 = 0.0;           // PL
    double popupStability01 = 0.0;      // PS
    double physicsBalance01 = 0.0;      // PB
    double solubleBiological01 = 0.0;   // SB
    double naturalAttraction01 = 0.0;   // NA
    double releaseAvailability01 = 0.0; // RA
    double freeAmino01 = 0.0;           // FA
    double hydrolysate01 = 0.0;         // HY
    double yeastNucleotide01 = 0.0;     // YN
    double solubleFood01 = 0.0;         // SF
    double recipeConfidence01 = 0.0;    // RC
    // These flags tell absent evidence from evidence that really is 0, because both leave the
    // numeric fields at 0. The first is copied from the evidence itself, so release evidence that
    // is present but not evaluated counts as absent.
    bool releaseEvaluated = false;
    bool physicsPresent = false;
    bool biologyPresent = false;
};

// Confidence-limited evidence is good enough to feed the formulas; every other state makes the
// caller look for another source or go without.
bool usableAvailability(HookbaitAvailability availability)
{
    return availability == HookbaitAvailability::Available || availability == HookbaitAvailability::ConfidenceLimited;
}

// Turns optional sources into plain numbers, so that the formulas need no null checks. A missing
// source leaves its fields at 0 and its presence flag false; whether that is acceptable is decided
// by the builder.
HookbaitTimeInputs collectHookbaitTimeInputs(const HookbaitTimeModelInput &input)
{
    HookbaitTimeInputs in;
    if (const HookbaitReleaseEvidence *release = input.releaseEvidence) {
        in.solubleRelease01 = clampUnit(release->solubleReleasePotential01);
        in.releaseQuality01 = clampUnit(release->releaseQuality01);
        in.retention01 = clampUnit(release->structuralRetentionEvidence01);
        in.breakdownRisk01 = clampUnit(release->structuralBreakdownRisk01);
        in.evidenceConfidence01 = clampUnit(release->confidence01);
        in.releaseEvaluated = release->evaluated;
    }
    // The four scores here are clamped as they are, while lift, stability and balance are divided
    // by 100 first. A missing insight does not stop the model, but a pop-up then has lift and
    // stability 0 and therefore a buoyancy baseline of 0.
    if (const RecipeCompositionInsight *insight = input.insight) {
        in.leakage01 = clampUnit(insight->leakageScore);
        in.solubility01 = clampUnit(insight->solubilityScore);
        in.waterAbsorption01 = clampUnit(insight->waterAbsorptionScore);
        in.matrixOpenness01 = clampUnit(insight->porosityScore);
        const double lift = hookbaitPopupLiftScore(*insight, input.baitKind);
        const double stability = hookbaitPopupStabilityScore(*insight);
        // A negative score means there is no value and reads as 0, so it later triggers the same
        // penalties as a really low score.
        in.popupLift01 = lift >= 0.0 ? clampUnit(lift / 100.0) : 0.0;
        in.popupStability01 = stability >= 0.0 ? clampUnit(stability / 100.0) : 0.0;
    }
    if (input.physics) {
        in.physicsBalance01 = clampUnit(input.physics->balanceScore / 100.0);
        in.physicsPresent = true;
    }
    // Without a recipe confidence the model confidence becomes 0, which is below the floor, so in
    // effect this input is required.
    in.recipeConfidence01 = input.recipeConfidence ? clampUnit(*input.recipeConfidence) : 0.0;
    // The snapshot wins when usable because it carries the four separate signals. The fallback
    // below has only group scores, so those four stay 0 and Trajectory takes its biology value
    // from the soluble biological signal instead.
    if (input.biologicalSnapshot && usableAvailability(input.biologicalSnapshot->availability)) {
        const HookbaitBiologicalSnapshot &s = *input.biologicalSnapshot;
        in.solubleBiological01 = clampUnit(s.solubleBiologicalSignal01);
        in.naturalAttraction01 = clampUnit(s.naturalAttraction01);
        in.releaseAvailability01 = clampUnit(s.releaseAvailability01);
        in.freeAmino01 = clampUnit(s.freeAminoSignal01);
        in.hydrolysate01 = clampUnit(s.hydrolysateSignal01);
        in.yeastNucleotide01 = clampUnit(s.yeastNucleotideSignal01);
        in.solubleFood01 = clampUnit(s.solubleFoodSignal01);
        in.biologyPresent = true;
    } else if (input.dualPerformance && usableAvailability(input.dualPerformance->biological.availability)) {
        const std::array<double, 4> &groups = input.dualPerformance->biological.groupScores100;
        in.solubleBiological01 = clampUnit(groups[0] / 100.0);
        in.naturalAttraction01 = clampUnit(groups[1] / 100.0);
        in.releaseAvailability01 = clampUnit(groups[3] / 100.0);
        in.biologyPresent = true;
    }
    return in;
}

// Saturating response: it rises steeply at first and flattens towards 1. A rate of 0 or less gives
// 0 instead of a negative result. For x = 1 and k = 1.4 it is 1 - exp(-1.4), about 0.753.
double sat(double x, double k)
{
    return clampUnit(1.0 - std::exp(-std::max(k, 0.0) * clampUnit(x)));
}

/** Two-phase effect over t (fraction of 24 h): the first half-day reaches at most 55 %. */
double curve(double t, double k1, double k2)
{
    t = clampUnit(t);
    if (t <= 0.5)
        return 0.55 * sat(2.0 * t, k1);
    // The second phase starts at 0 when t is 0.5, so both branches meet at 0.55 * sat(1, k1) and
    // the effect has no jump at 12 hours. With positive rates it only grows with t, and it is 0 at
    // t = 0.
    return clampUnit(0.55 * sat(1.0, k1) + 0.45 * sat(2.0 * (t - 0.5), k2));
}

// The lower limit must not exceed the upper one, or std::clamp has undefined behaviour. The
// formulas use it to keep their rates above 0 and below a maximum.
double bounded(double x, double lo, double hi)
{
    return std::clamp(x, lo, hi);
}

/** The trajectory formulas over one run's inputs. */
class Trajectory
{
public:
    // Works out the biology terms once, since they do not depend on time. The object keeps a
    // reference to the inputs, which therefore have to outlive it.
    Trajectory(const HookbaitTimeInputs &in, BaitType baitKind) : m_in(in), m_popup(baitKind == BaitType::Popup)
    {
        if (in.biologyPresent) {
            // The weights add up to 1, so the mix stays within 0..1. A mix of practically 0 means
            // that none of the four signals is known or present, and the soluble biological signal
            // stands in.
            const double x = 0.35 * in.freeAmino01 + 0.3 * in.hydrolysate01 + 0.2 * in.yeastNucleotide01
                             + 0.15 * in.solubleFood01;
            m_biology = x > 1e-6 ? clampUnit(x) : clampUnit(in.solubleBiological01);
        }
        // This is set outside the biology check, so missing biology also counts as weak and the
        // checkpoints then carry both biological risk codes.
        m_weakBiology = in.freeAmino01 < 0.06 && in.hydrolysate01 < 0.06 && in.yeastNucleotide01 < 0.06
                        && in.solubleFood01 < 0.06 && in.solubleBiological01 < 0.08;
    }

    double biology() const { return m_biology; }
    bool weakBiology() const { return m_weakBiology; }

    // Retention acts twice: its lack raises the drive s, and its presence raises the resistance r.
    // With retention 1 and all other inputs 0, s is 0 and r is 0.33, so the amplitude 0.08 -
    // 0.1155 clamps to 0 and the surface does not soften at all. At t = 0 the result is 0 for any
    // input.
    double softening(double t) const
    {
        const HookbaitTimeInputs &i = m_in;
        const double s = 0.28 * i.solubleRelease01 + 0.12 * i.releaseQuality01 + 0.18 * i.leakage01
                         + 0.12 * i.solubility01 + 0.15 * i.waterAbsorption01 + 0.08 * i.matrixOpenness01
                         + 0.24 * (1.0 - i.retention01);
        const double r = kSofteningResistance * i.retention01;
        const double k1 = bounded(2.2 * s + 0.4 - 1.5 * r, 0.15, 3.5);
        const double amplitude = clampUnit(0.85 * s + 0.08 - 0.35 * r);
        return clampUnit(curve(t, k1, 0.55 * k1) * amplitude);
    }

    // Starts at 1 for any input and falls towards a floor of 0.55 * c, where c rewards retention
    // and low breakdown risk. With retention 1 and all other inputs 0, the rate sits at its
    // minimum of 0.05 and the core is still about 0.99 after 24 hours.
    double core(double t) const
    {
        const HookbaitTimeInputs &i = m_in;
        const double c = 0.45 * (1.0 - i.breakdownRisk01) + 0.55 * i.retention01;
        const double m = 0.2 * i.waterAbsorption01 + 0.45 * i.breakdownRisk01 + 0.1 * i.leakage01;
        const double k2 = bounded(2.0 * m + 0.2 - 0.8 * c, 0.05, 3.0);
        return clampUnit(1.0 - (1.0 - clampUnit(0.55 * c)) * curve(t, k2, 0.7 * k2) * (0.45 * m + 0.55));
    }

    // Expects the core value of the same checkpoint, which caps the result: a core of 0.4 allows
    // at most 0.43. At t = 0 the curve is 0, so an undamaged core leaves just the blend of
    // retention and breakdown risk.
    double retention(double t, double core) const
    {
        const HookbaitTimeInputs &i = m_in;
        const double k3 = bounded(2.0 * i.breakdownRisk01 + 0.25 - 0.6 * i.retention01, 0.08, 3.0);
        const double r = clampUnit((1.0 - (0.45 * i.breakdownRisk01 + 0.4) * curve(t, k3, 0.65 * k3))
                                   * clampUnit(0.7 * i.retention01 + 0.3 * (1.0 - i.breakdownRisk01)));
        return clampUnit(std::min(0.95 * core + 0.05, r));
    }

    // The amount there is to release before any time has passed. The weights add up to 1, and the
    // result is 0 when no biology is present.
    double remainingBase() const
    {
        return clampUnit(0.65 * m_biology + 0.2 * m_in.releaseAvailability01 + 0.15 * m_in.solubleBiological01);
    }

    // Depletes the base faster the stronger the given release is, so the caller has to choose
    // which checkpoint's release to pass. The factor 0.85 leaves at least 15 % of the base, even
    // if the curve were to reach 1.
    double remainingRelease(double t, double release) const
    {
        const HookbaitTimeInputs &i = m_in;
        const double base = remainingBase();
        // With nothing to release there is nothing to deplete; a run without biology ends here at
        // every t.
        if (base < 1e-9)
            return 0.0;
        const double k = bounded(1.2 * release + 0.3 + 0.8 * i.solubleRelease01 + 0.5 * i.breakdownRisk01
                                     - 0.35 * i.retention01,
                                 0.1, 3.0);
        return clampUnit((1.0 - 0.85 * curve(t, k, 0.75 * k)) * base);
    }

    // Multiplies a strength, set by the inputs, by a shape over time. The remaining amount matters
    // only after t = 0.4, because its weight l is 0 until then.
    double releaseIntensity(double t, double remaining, double softening) const
    {
        const HookbaitTimeInputs &i = m_in;
        const double q =
            clampUnit(0.35 * i.releaseQuality01 + 0.4 * i.solubleRelease01 + 0.15 * i.leakage01 + 0.1 * i.solubility01);
        // Good release physics cannot make up for missing content, so the signal is held to 0.12.
        // With q = 1 and no softening, 0.15 is cut to 0.12. This is below the 0.18 that
        // releaseClass needs for anything above LowRemaining.
        if (m_weakBiology && m_biology < 0.08)
            return clampUnit(std::min(0.15 * q + 0.05 * softening, 0.12));
        double f = 0.45 * q + 0.55 * m_biology;
        if (m_weakBiology && i.naturalAttraction01 > 0.1)
            f = std::min(0.2, f);
        // Rich content that can hardly get out is capped: q = 0.5 with biology 0.6 would give
        // 0.555 and becomes 0.25.
        if (i.releaseAvailability01 < 0.05 && m_biology > 0.2)
            f = std::min(0.25, f);
        // l fades the early peak out and brings the remaining amount in, while o is the onset,
        // which is full scale from t = 0.35. At t = 0 the shape is 0.35. At 6 hours o is about
        // 0.79 and the shape about 0.79. At 24 hours l is about 0.75 and the shape is about 0.47
        // plus 0.30 * remaining.
        const double l = sat(std::max(t - 0.4, 0.0) / 0.6, 1.4);
        const double o = sat(t / 0.35, 2.2);
        const double shape = clampUnit(0.55 * o * (1.0 - l) + 0.35 + 0.4 * l * remaining);
        return clampUnit((0.25 * softening + 0.55 + 0.2 * q) * f * shape);
    }

    // Expects core and retention of the same checkpoint. At t = 0 the result is simply the base,
    // which becomes the baseline for relative buoyancy.
    double effectiveBuoyancy(double t, double core, double retention) const
    {
        const HookbaitTimeInputs &i = m_in;
        double d = 0.35 * i.waterAbsorption01 + 0.3 * i.breakdownRisk01 + 0.2 * (1.0 - retention) + 0.1 * i.leakage01;
        double base = 0.0;
        // Each kind has its own base and its own threshold penalties; the penalties speed up the
        // loss and deepen it. For a pop-up d can reach 1.55, which makes the largest loss share
        // 0.97, so the factor below stays positive.
        if (m_popup) {
            if (i.popupStability01 < 0.45)
                d += 0.35;
            if (i.popupLift01 < 0.4)
                d += 0.25;
            base = 0.6 * i.popupStability01 + 0.4 * i.popupLift01;
        } else {
            if (i.physicsBalance01 < 0.3)
                d += 0.25;
            base = 0.7 * i.physicsBalance01 + 0.3 * retention;
        }
        const double k = bounded(2.0 * d + 0.15, 0.05, 3.0);
        const double x = clampUnit((1.0 - curve(t, k, 0.7 * k) * (0.4 * d + 0.35)) * clampUnit(base));
        // A weak core limits buoyancy whatever the base says: a core of 0.4 allows at most 0.49.
        return clampUnit(std::min(0.85 * core + 0.15, x));
    }

private:
    // A reference, not a copy: the inputs must stay alive and unchanged while this object is in
    // use.
    const HookbaitTimeInputs &m_in;
    bool m_popup = false;
    double m_biology = 0.0;
    bool m_weakBiology = false;
};

// The limits belong to the softer class, so exactly 0.4 is already Softened.
HookbaitSurfaceClass surfaceClass(double softening)
{
    if (softening < 0.15)
        return HookbaitSurfaceClass::Firm;
    if (softening < 0.4)
        return HookbaitSurfaceClass::SlightlySoftened;
    if (softening < 0.7)
        return HookbaitSurfaceClass::Softened;
    return HookbaitSurfaceClass::StronglySoftened;
}

// Here the limits belong to the better class, so exactly 0.7 is still Stable.
HookbaitCoreClass coreClass(double core)
{
    if (core >= 0.7)
        return HookbaitCoreClass::Stable;
    if (core >= 0.45)
        return HookbaitCoreClass::ModeratelyWeakened;
    if (core >= 0.25)
        return HookbaitCoreClass::Weak;
    return HookbaitCoreClass::FailureRisk;
}

// The first checkpoint has no predecessor and gets its own class whatever its values are. For the
// others the order of the checks matters: a release of 0.56 is Strong even after a fall from 0.7.
HookbaitReleaseClass releaseClass(bool initial, double release, double remaining, double previousRelease)
{
    if (initial)
        return HookbaitReleaseClass::InitialSignal;
    if (remaining < 0.2 && release < 0.18)
        return HookbaitReleaseClass::LowRemaining;
    if (release >= 0.55)
        return HookbaitReleaseClass::Strong;
    // A drop counts only when it exceeds 0.05. At a release of 0.42, a previous 0.50 gives
    // Declining, while a previous 0.45 gives Sustained.
    if (release >= 0.35)
        return previousRelease > release + 0.05 ? HookbaitReleaseClass::Declining : HookbaitReleaseClass::Sustained;
    if (release >= 0.18)
        return HookbaitReleaseClass::Declining;
    return HookbaitReleaseClass::LowRemaining;
}

// Checks the worst case first, so one bad value is enough. Breakdown risk is fixed for the whole
// run, so a value above 0.65 marks all four checkpoints, including the initial one.
HookbaitStructuralUse structuralUse(double core, double retention, double softening, double breakdownRisk)
{
    if (core < 0.25 || retention < 0.25 || breakdownRisk > 0.65)
        return HookbaitStructuralUse::StructuralFailureRisk;
    if (core < 0.45 || retention < 0.45)
        return HookbaitStructuralUse::ReducedStructuralReliability;
    if (softening >= 0.25)
        return HookbaitStructuralUse::SuitableWithSoftening;
    return HookbaitStructuralUse::StructurallySuitable;
}

// The order, the number of decimals and the leading version texts are all part of the hash, so
// changing one of them changes every fingerprint. Strengths, risks and relative buoyancy are left
// out, and the latter is not yet known when this runs.
QString checkpointFingerprint(const HookbaitTimeCheckpoint &cp, BaitType baitKind)
{
    QStringList parts{QStringLiteral("hookbait_time_model_4.10f.1"), QStringLiteral("standardized_reference_environment"),
                      hookbaitBaitKindName(baitKind), QString::number(cp.checkpoint)};
    for (double value : {cp.surfaceSoftening01, cp.coreIntegrity01, cp.structuralRetention01, cp.releaseIntensity01,
                         cp.remainingRelease01, cp.legacyAlias})
        parts.append(hookbaitFixed(value, 8));
    for (qint32 cls : {cp.surfaceClass, cp.coreClass, cp.releaseClass, cp.structuralUse})
        parts.append(QString::number(cls));
    parts.append(hookbaitFixed(cp.confidence, 6));
    return hookbaitFingerprint(parts.join(QLatin1Char('|')));
}

// These codes go into every model, even one that is not applicable; the builder appends the limits
// specific to a run after them.
const QStringList &timeModelNonClaims()
{
    static const QStringList codes{
        QStringLiteral("time_prediction_uncalibrated"), QStringLiteral("no_empirical_duration_calibration"),
        QStringLiteral("hair_retention_not_modeled"),   QStringLiteral("mass_retention_not_modeled"),
        QStringLiteral("exact_shape_retention_not_modeled"), QStringLiteral("water_temperature_not_modeled"),
        QStringLiteral("water_chemistry_not_modeled"),  QStringLiteral("exact_diffusion_not_modeled"),
        QStringLiteral("flow_not_modeled"),             QStringLiteral("fish_response_not_predicted")};
    return codes;
}

QString relativeText(const HookbaitTimeCheckpoint &cp, int format, int precision)
{
    return cp.relativeBuoyancyAvailable ? QString::number(cp.relativeBuoyancyRetention01, char(format), precision)
                                        : QStringLiteral("unavailable");
}

// The debug level decides whether anything is written, although the lines themselves go out at
// info level. The early return also saves building the texts.
void logTimeModel(const HookbaitTimeModel &model, BaitType baitKind)
{
    if (!lcHookbaitTime().isDebugEnabled())
        return;
    qCInfo(lcHookbaitTime).noquote().nospace()
        << "[QVN_HOOKBAIT_TIME_MODEL_DEBUG] baitType=" << hookbaitBaitKindName(baitKind)
        << " buoyancySemanticBasis=" << hookbaitBuoyancyBasisName(model.buoyancySemanticBasis)
        << " initialBuoyancySuitability01=" << model.initialBuoyancySuitability01
        << " trajectoryFormulaVersion=" << model.trajectoryFormulaVersion
        << " outputSemanticVersion=" << model.outputSemanticVersion
        << " availability=" << hookbaitAvailabilityName(int(model.availability))
        << " confidence=" << model.confidence << " checkpoints=" << model.checkpoints.size()
        << " trajectoryFingerprint=" << model.trajectoryFingerprint
        << " semanticFingerprint=" << model.semanticFingerprint;
    for (const HookbaitTimeCheckpoint &cp : model.checkpoints) {
        // Multiplies the ratio back by the baseline, so the residual should be 0 up to rounding. A
        // larger value would mean that the ratio and the effective value no longer belong
        // together.
        const double residual = cp.relativeBuoyancyAvailable
                                    ? std::abs(cp.relativeBuoyancyRetention01 * model.initialBuoyancySuitability01
                                               - cp.effectiveBuoyancySuitability01)
                                    : 0.0;
        qCInfo(lcHookbaitTime).noquote().nospace()
            << "  " << hookbaitTimeCheckpointName(cp.checkpoint) << " soft=" << cp.surfaceSoftening01
            << " core=" << cp.coreIntegrity01 << " ret=" << cp.structuralRetention01
            << " rel=" << cp.releaseIntensity01 << " rem=" << cp.remainingRelease01
            << " effectiveBuoy=" << cp.effectiveBuoyancySuitability01 << " relativeBuoy=" << relativeText(cp, 'g', 12)
            << " legacyAlias=" << cp.legacyAlias << " decompResidual=" << residual
            << " use=" << hookbaitStructuralUseName(cp.structuralUse);
    }
}

} // namespace

QString hookbaitBaitKindName(BaitType baitKind)
{
    return baitTypeWord(baitKind);
}

// Basis 1 is the pop-up one; any other number gets the balance name.
QString hookbaitBuoyancyBasisName(int basis)
{
    return basis == 1 ? QStringLiteral("popup_lift_suitability") : QStringLiteral("wafter_balance_suitability");
}

QString hookbaitTimeCheckpointName(int checkpoint)
{
    switch (checkpoint) {
    case 1:
        return QStringLiteral("hour6");
    case 2:
        return QStringLiteral("hour12");
    case 3:
        return QStringLiteral("hour24");
    default:
        return QStringLiteral("initial");
    }
}

// The numbers have to match the values of HookbaitStructuralUse, because the checkpoints store
// that enum as a plain integer.
QString hookbaitStructuralUseName(int use)
{
    switch (use) {
    case 0:
        return QStringLiteral("structurally_suitable");
    case 1:
        return QStringLiteral("suitable_with_softening");
    case 2:
        return QStringLiteral("reduced_structural_reliability");
    case 3:
        return QStringLiteral("structural_failure_risk");
    default:
        return QStringLiteral("unavailable");
    }
}

// Builds the whole model and reports problems through availability and limitation codes. The early
// returns leave the checkpoints empty and the fingerprints unset, so a caller must look at
// applicable and availability before reading the first checkpoint.
HookbaitTimeModel buildHookbaitTimeModel(const HookbaitTimeModelInput &input)
{
    HookbaitTimeModel model;
    model.buoyancySemanticBasis = input.baitKind == BaitType::Popup
                                      ? qint32(HookbaitBuoyancyBasis::PopupLiftSuitability)
                                      : qint32(HookbaitBuoyancyBasis::WafterBalanceSuitability);
    model.limitations = timeModelNonClaims();
    if (!isHookbaitModelApplicable(input.baitKind, input.boilieAuditEnabled)) {
        model.applicable = false;
        return model;
    }
    model.applicable = true;
    const HookbaitTimeInputs in = collectHookbaitTimeInputs(input);
    // Release evidence and physics are the two hard requirements. Missing biology or a missing
    // composition insight does not end the run here.
    if (!in.releaseEvaluated || !in.physicsPresent) {
        model.availability = HookbaitAvailability::InsufficientEvidence;
        model.confidence = 0.0;
        model.limitations.append(QStringLiteral("insufficient_physical_or_release_evidence"));
        return model;
    }
    // The weaker of the two confidences counts, but an evidence confidence of 0 is read as not
    // given and leaves the recipe's alone. For example, 0.8 and 0.7 give 0.7, cut to 0.55, while
    // 0.8 and 0.4 give 0.4 and end the run below.
    const double c = in.evidenceConfidence01 > 0.0 ? std::min(in.evidenceConfidence01, in.recipeConfidence01)
                                                   : in.recipeConfidence01;
    model.confidence = std::min(kConfidenceCeiling, c);
    if (model.confidence < kConfidenceFloor) {
        model.availability = HookbaitAvailability::InsufficientEvidence;
        return model;
    }
    // Uncalibrated: a usable trajectory is never better than confidence_limited.
    model.availability = HookbaitAvailability::ConfidenceLimited;
    if (!in.biologyPresent)
        model.limitations.append(QStringLiteral("biological_evidence_limited"));

    const Trajectory trajectory(in, input.baitKind);
    // Fractions of 24 hours: start, 6, 12 and 24 hours. The index is stored as the checkpoint
    // number, so the order has to agree with hookbaitTimeCheckpointName.
    const double times[4] = {0.0, 0.25, 0.5, 1.0};
    for (int index = 0; index < 4; ++index) {
        const double t = times[index];
        const bool initial = index == 0;
        // Fetched anew in each round, because the append at the end of the loop may move the
        // stored checkpoints.
        const HookbaitTimeCheckpoint *previous = initial ? nullptr : &model.checkpoints.last();
        HookbaitTimeCheckpoint cp;
        cp.checkpoint = index;

        const double s = trajectory.softening(t);
        // Softening can only grow, while core, retention, remaining release and buoyancy can only
        // fall. Only the release intensity may move both ways.
        const double softening = initial ? s : clampUnit(std::max(previous->surfaceSoftening01, s));
        const double c = trajectory.core(t);
        const double core = initial ? clampUnit(c) : clampUnit(std::min(previous->coreIntegrity01, c));
        // Takes the already limited core, not the raw c, so that the cap on retention follows the
        // value that is stored.
        const double r = trajectory.retention(t, core);
        const double retention = initial ? r : clampUnit(std::min(previous->structuralRetention01, r));

        double release = 0.0;
        double remaining = 0.0;
        double effective = 0.0;
        if (initial) {
            // At t = 0 nothing is depleted, so the release passed to remainingRelease has no
            // effect there.
            release = trajectory.releaseIntensity(0.0, trajectory.remainingRelease(0.0, 0.0), softening);
            // Without biology the base is 0, so a quarter of the soluble release potential stands
            // in for this first checkpoint.
            remaining = in.biologyPresent ? trajectory.remainingBase() : clampUnit(0.25 * in.solubleRelease01);
            effective = clampUnit(trajectory.effectiveBuoyancy(0.0, core, retention));
        } else {
            // Release and remaining amount depend on each other. The loop breaks the circle by
            // estimating the remaining amount from the previous release, computing the new release
            // from that estimate, and then working out the remaining amount again with the new
            // release.
            const double carried = clampUnit(
                std::min(previous->remainingRelease01, trajectory.remainingRelease(t, previous->releaseIntensity01)));
            release = trajectory.releaseIntensity(t, carried, softening);
            effective = clampUnit(
                std::min(previous->effectiveBuoyancySuitability01, trajectory.effectiveBuoyancy(t, core, retention)));
            remaining = std::min(previous->remainingRelease01, trajectory.remainingRelease(t, release));
        }

        cp.surfaceSoftening01 = softening;
        cp.coreIntegrity01 = core;
        cp.structuralRetention01 = retention;
        cp.releaseIntensity01 = release;
        cp.remainingRelease01 = remaining;
        cp.effectiveBuoyancySuitability01 = effective;
        // Same value as the effective suitability. The checkpoint fingerprint reads this field, so
        // buoyancy enters the hash through it.
        cp.legacyAlias = effective;
        cp.confidence = model.confidence;

        const HookbaitSurfaceClass surface = surfaceClass(softening);
        const HookbaitCoreClass coreCls = coreClass(core);
        const HookbaitReleaseClass releaseCls =
            releaseClass(initial, release, remaining, initial ? 0.0 : previous->releaseIntensity01);
        const HookbaitStructuralUse use = structuralUse(core, retention, softening, in.breakdownRisk01);
        cp.surfaceClass = qint32(surface);
        cp.coreClass = qint32(coreCls);
        cp.releaseClass = qint32(releaseCls);
        cp.structuralUse = qint32(use);

        if (coreCls == HookbaitCoreClass::Stable)
            cp.strengths.append(QStringLiteral("stable_core_integrity"));
        if (surface == HookbaitSurfaceClass::Firm || surface == HookbaitSurfaceClass::SlightlySoftened)
            cp.strengths.append(QStringLiteral("controlled_surface_softening"));
        if (releaseCls == HookbaitReleaseClass::Strong || releaseCls == HookbaitReleaseClass::Sustained)
            cp.strengths.append(QStringLiteral("meaningful_release_intensity"));
        if (use == HookbaitStructuralUse::StructurallySuitable || use == HookbaitStructuralUse::SuitableWithSoftening)
            cp.strengths.append(QStringLiteral("modeled_structural_suitability"));

        if (coreCls == HookbaitCoreClass::FailureRisk)
            cp.risks.append(QStringLiteral("core_failure_risk"));
        if (use == HookbaitStructuralUse::StructuralFailureRisk)
            cp.risks.append(QStringLiteral("structural_failure_risk"));
        if (trajectory.weakBiology())
            cp.risks.append(QStringLiteral("weak_biological_content"));
        if (!in.biologyPresent)
            cp.risks.append(QStringLiteral("biological_evidence_limited"));

        // Has to come after the values, classes and confidence are set, since all of them are
        // hashed.
        cp.fingerprint = checkpointFingerprint(cp, input.baitKind);
        model.checkpoints.append(cp);
    }

    model.initialBuoyancySuitability01 = model.checkpoints.first().effectiveBuoyancySuitability01;
    // Guards the division. With a baseline of 0.8, a later 0.6 gives 0.75, and the first
    // checkpoint gives 1. The ratio cannot exceed 1, as buoyancy never rises between checkpoints.
    if (model.initialBuoyancySuitability01 > 1e-12) {
        for (HookbaitTimeCheckpoint &cp : model.checkpoints) {
            cp.relativeBuoyancyRetention01 =
                clampUnit(cp.effectiveBuoyancySuitability01 / model.initialBuoyancySuitability01);
            cp.relativeBuoyancyAvailable = true;
        }
    } else {
        const QString code = QStringLiteral("relative_buoyancy_retention_unavailable_zero_baseline");
        model.limitations.append(code);
        // These risks are added after the checkpoint fingerprints were taken and do not change
        // them.
        for (HookbaitTimeCheckpoint &cp : model.checkpoints)
            cp.risks.append(code);
    }

    // Chains the checkpoint fingerprints in time order, so a change at one checkpoint also changes
    // the fingerprint of the run.
    QString trajectoryText;
    for (const HookbaitTimeCheckpoint &cp : model.checkpoints)
        trajectoryText += cp.fingerprint + QLatin1Char('|');
    trajectoryText += hookbaitFixed(model.confidence, 6) + QLatin1Char('|') + QString::number(int(model.availability));
    model.trajectoryFingerprint = hookbaitFingerprint(trajectoryText);

    // A second hash, over the meaning of the buoyancy values alone: output version, basis,
    // baseline and both values per checkpoint. Confidence and the other quantities do not enter it
    // directly.
    QString semanticText = model.outputSemanticVersion + QLatin1Char('|')
                           + hookbaitBuoyancyBasisName(model.buoyancySemanticBasis) + QLatin1Char('|')
                           + hookbaitFixed(model.initialBuoyancySuitability01, 12);
    for (const HookbaitTimeCheckpoint &cp : model.checkpoints) {
        semanticText += QLatin1Char('|') + hookbaitTimeCheckpointName(cp.checkpoint) + QLatin1Char(':')
                        + hookbaitFixed(cp.effectiveBuoyancySuitability01, 12) + QLatin1Char(':')
                        + (cp.relativeBuoyancyAvailable ? hookbaitFixed(cp.relativeBuoyancyRetention01, 12)
                                                        : QStringLiteral("unavailable"));
    }
    model.semanticFingerprint = hookbaitFingerprint(semanticText);
    logTimeModel(model, input.baitKind);
    return model;
}
