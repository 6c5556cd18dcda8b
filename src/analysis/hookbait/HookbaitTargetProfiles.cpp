/*
 * Grades a hook bait against one of two fixed target profiles, balanced or HNV.
 * evaluateHookbaitTargetProfiles() drives it: each target of the profile gets an availability, a
 * value and a status, and failing mandatory ones are collected in failedGates. For HNV, rules that
 * combine several inputs can add further failures. Readiness is then decided from the evidence,
 * its confidence and failedGates, and the fingerprint is taken last because it covers the
 * readiness and the pass flag. The result object is passed through these steps and filled in
 * place, so their order matters.
 */
#include "HookbaitTargetProfiles.h"

#include "analysis/ClampUnit.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitRecordKind.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for rounding at a target's bounds. It widens an inclusive bound and narrows an exclusive
// one.
constexpr double kTolerance = 1e-9;
// Biological evidence strictly below this counts as weak in the HNV anti-patterns.
constexpr double kWeakBiologicalEvidence = 0.08;

// Derives mandatoryTargetIds from the targets' own flags, in target order, so the two lists cannot
// disagree.
HookbaitTargetProfile makeProfile(HookbaitTargetProfileKind kind, const QString &id,
                                  const QList<HookbaitTargetDefinition> &targets)
{
    HookbaitTargetProfile profile;
    profile.kind = kind;
    profile.id = id;
    profile.targets = targets;
    for (const HookbaitTargetDefinition &target : targets) {
        if (target.mandatory)
            profile.mandatoryTargetIds.append(target.id);
    }
    return profile;
}

bool isPopupTarget(const QString &id)
{
    return id.startsWith(QLatin1String("popup_"));
}

// Popup targets need a popup bait and a non-negative measurement, a negative number meaning there
// is none; they do not ask whether the release evidence was evaluated. The other targets depend on
// exactly that, physics_balance included, although its value comes from the input and not from the
// evidence.
bool isHookbaitTargetAvailable(const HookbaitTargetDefinition &target, const HookbaitTargetProfileInput &input)
{
    if (!input.releaseEvidence)
        return false;
    const bool popup = baitTypeFromInt(input.baitKind) == BaitType::Popup;
    if (target.id == QLatin1String("popup_lift"))
        return popup && input.popupLift01 >= 0.0;
    if (target.id == QLatin1String("popup_stability"))
        return popup && input.popupStability01 >= 0.0;
    return input.releaseEvidence->evaluated;
}

// Dereferences the release evidence unchecked, so isHookbaitTargetAvailable() must have returned
// true first. An id added to a profile needs a branch here as well, or it is graded with the value
// 0.
double hookbaitTargetValue(const QString &id, const HookbaitTargetProfileInput &input)
{
    const HookbaitReleaseEvidence &evidence = *input.releaseEvidence;
    if (id == QLatin1String("physics_balance"))
        return clampUnit(input.physicsBalance01);
    if (id == QLatin1String("soluble_release_potential"))
        return clampUnit(evidence.solubleReleasePotential01);
    if (id == QLatin1String("structural_breakdown_risk"))
        return clampUnit(evidence.structuralBreakdownRisk01);
    if (id == QLatin1String("structural_retention_evidence"))
        return clampUnit(evidence.structuralRetentionEvidence01);
    if (id == QLatin1String("release_quality"))
        return clampUnit(evidence.releaseQuality01);
    if (id == QLatin1String("evidence_confidence"))
        return clampUnit(evidence.confidence01);
    if (id == QLatin1String("popup_lift"))
        return input.popupLift01 >= 0.0 ? clampUnit(input.popupLift01) : -1.0;
    if (id == QLatin1String("popup_stability"))
        return input.popupStability01 >= 0.0 ? clampUnit(input.popupStability01) : -1.0;
    return 0.0;
}

// Each kind looks only at the bounds it uses: Minimum ignores the maximum, Maximum and RiskCeiling
// ignore the minimum. With an inclusive minimum of 0.42 a value of 0.4199999995 still reaches it,
// since the limit tested is 0.42 − 1e-9; with an exclusive one even 0.42 itself is below target.
HookbaitTargetStatus targetStatus(const HookbaitTargetDefinition &target, double v)
{
    const bool reachesMinimum =
        target.minimumInclusive ? v >= target.minimum - kTolerance : v > target.minimum + kTolerance;
    const bool staysUnderMaximum =
        target.maximumInclusive ? v <= target.maximum + kTolerance : v < target.maximum - kTolerance;
    switch (target.kind) {
    case HookbaitTargetKind::Band:
        if (!reachesMinimum)
            return HookbaitTargetStatus::BelowTarget;
        if (!staysUnderMaximum)
            return HookbaitTargetStatus::AboveTarget;
        return HookbaitTargetStatus::WithinTarget;
    case HookbaitTargetKind::Minimum:
        return reachesMinimum ? HookbaitTargetStatus::WithinTarget : HookbaitTargetStatus::BelowTarget;
    case HookbaitTargetKind::Maximum:
    case HookbaitTargetKind::RiskCeiling:
        return staysUnderMaximum ? HookbaitTargetStatus::WithinTarget : HookbaitTargetStatus::AboveTarget;
    }
    return HookbaitTargetStatus::Unavailable;
}

// A band fails on either side, the other kinds only on the side they bound. An Unavailable status
// would fail a band, so the caller checks availability before asking.
bool targetFails(HookbaitTargetKind kind, HookbaitTargetStatus status)
{
    switch (kind) {
    case HookbaitTargetKind::Band:
        return status != HookbaitTargetStatus::WithinTarget;
    case HookbaitTargetKind::Minimum:
        return status == HookbaitTargetStatus::BelowTarget;
    case HookbaitTargetKind::Maximum:
    case HookbaitTargetKind::RiskCeiling:
        return status == HookbaitTargetStatus::AboveTarget;
    }
    return false;
}

// Adds up the five signals that count as biology and ignores the rest of the list. The clamp
// applies to the sum, not to each signal: 0.03 and 0.04 give 0.07, which is still weak against
// 0.08.
double sumHookbaitBiologicalSignals(const HookbaitReleaseEvidence *evidence)
{
    if (!evidence)
        return 0.0;
    double sum = 0.0;
    for (const HookbaitEvidenceContribution &signal : evidence->releaseSignals) {
        if (signal.id == QLatin1String("free_amino_signal") || signal.id == QLatin1String("peptide_hydrolysate_signal")
            || signal.id == QLatin1String("hydrolysate_mass") || signal.id == QLatin1String("yeast_nucleotide")
            || signal.id == QLatin1String("soluble_food"))
            sum += signal.value01;
    }
    return clampUnit(sum);
}

// Records a failure under two names, a gate id and a limitation code, each at most once. The entry
// in failedGates is what lasts: the evaluation later recomputes mandatoryPassed from that list.
void addHookbaitAntiPattern(HookbaitTargetProfileResult &result, const QString &shortId, const QString &code)
{
    if (!result.failedGates.contains(shortId))
        result.failedGates.append(shortId);
    if (!result.limitations.contains(code))
        result.limitations.append(code);
    result.mandatoryPassed = false;
}

void applyHookbaitAntiPatterns(HookbaitTargetProfileResult &result, const HookbaitTargetProfileInput &input)
{
    const HookbaitReleaseEvidence *evidence = input.releaseEvidence ? &*input.releaseEvidence : nullptr;
    // Takes the stronger of the summed signals and the separate free amino signal instead of
    // adding them. Either one reaching 0.08 is enough to lift the bait out of weak biology.
    const double biology = std::max(sumHookbaitBiologicalSignals(evidence),
                                    input.freeAminoSignal ? clampUnit(*input.freeAminoSignal) : 0.0);
    const bool weakBiology = biology < kWeakBiologicalEvidence;
    // Without evidence these three stay 0, so the rules that need a release of 0.2 or more cannot
    // fire. The leakage and attraction rules still can, because they read the input directly.
    const double release = evidence ? evidence->solubleReleasePotential01 : 0.0;
    const double breakdown = evidence ? evidence->structuralBreakdownRisk01 : 0.0;
    const double retention = evidence ? evidence->structuralRetentionEvidence01 : 0.0;
    if (input.leakage01 >= 0.72 && weakBiology)
        addHookbaitAntiPattern(result, QStringLiteral("anti_high_leakage_without_bio"),
                               QStringLiteral("high_leakage_without_soluble_biological_evidence"));
    if (input.attraction01 >= 0.68 && weakBiology)
        addHookbaitAntiPattern(result, QStringLiteral("anti_high_attraction_without_bio"),
                               QStringLiteral("high_attraction_without_amino_hydrolysate_evidence"));
    // The rules are independent and several can apply at once. Release 0.25 with breakdown 0.45
    // and retention 0.40 sets off this one and the next, in addition to the breakdown and
    // retention gates that the same values fail in the HNV profile.
    if (release >= 0.24 && breakdown > 0.42)
        addHookbaitAntiPattern(result, QStringLiteral("anti_high_release_high_breakdown"),
                               QStringLiteral("high_soluble_release_with_excessive_breakdown_risk"));
    if (release >= 0.24 && retention < 0.42)
        addHookbaitAntiPattern(result, QStringLiteral("anti_high_release_weak_retention"),
                               QStringLiteral("high_soluble_release_with_insufficient_retention"));
    if (weakBiology && release >= 0.2)
        addHookbaitAntiPattern(result, QStringLiteral("anti_flavour_only_or_weak_bio"),
                               QStringLiteral("insufficient_natural_biological_signal_for_hnv"));
}

// Gives a pointer into result.targets, valid only while that list is left unchanged. It is null
// for an id the profile lacks or the evaluation skipped.
const HookbaitTargetResult *findTarget(const HookbaitTargetProfileResult &result, QLatin1String id)
{
    for (const HookbaitTargetResult &target : result.targets) {
        if (target.id == id)
            return &target;
    }
    return nullptr;
}

bool hasStatus(const HookbaitTargetResult *target, HookbaitTargetStatus status)
{
    return target && target->available && target->status == status;
}

// Not the negation of hasStatus(): both are false for a missing or unavailable target, so absent
// evidence never lowers the grade through either of them.
bool lacksStatus(const HookbaitTargetResult *target, HookbaitTargetStatus status)
{
    return target && target->available && target->status != status;
}

// The checks run from the weakest ground up: no evidence, then too little confidence, then failed
// gates, then advisory grading. Low confidence therefore gives InsufficientEvidence even when
// gates have failed, though these stay listed in failedGates. Also fills the result's confidence
// fields and limitations on the way.
HookbaitReadiness evaluateHookbaitReadiness(HookbaitTargetProfileResult &result, const HookbaitTargetProfile &profile,
                                            const HookbaitTargetProfileInput &input)
{
    if (!input.releaseEvidence || !input.releaseEvidence->evaluated) {
        result.limitations.append(QStringLiteral("release_evidence_unavailable"));
        return HookbaitReadiness::InsufficientEvidence;
    }
    result.confidence = clampUnit(input.releaseEvidence->confidence01);
    // Both the profile's own threshold and the evidence's own verdict must agree; either alone can
    // hold the result back.
    result.evidenceConfidenceSufficient =
        result.confidence >= profile.minimumEvidenceConfidence && input.releaseEvidence->confidenceSufficient;
    if (!result.evidenceConfidenceSufficient) {
        result.limitations.append(QStringLiteral("evidence_confidence_below_profile_threshold"));
        return HookbaitReadiness::InsufficientEvidence;
    }
    if (!result.failedGates.isEmpty())
        return HookbaitReadiness::DoesNotMeetMandatoryGates;
    // Advisory targets only grade an otherwise passing result.
    const HookbaitTargetResult *release = findTarget(result, QLatin1String("soluble_release_potential"));
    bool partial = false;
    // The profiles treat soluble release differently. HNV wants it inside its band, so 0.04 gives
    // PartiallyAligned; balanced minds only too much of it, so 0.04 can still be Aligned while
    // 0.35 is above its 0.30 limit and gives PartiallyAligned.
    if (profile.kind == HookbaitTargetProfileKind::Hnv) {
        partial = lacksStatus(release, HookbaitTargetStatus::WithinTarget)
                  || hasStatus(findTarget(result, QLatin1String("release_quality")), HookbaitTargetStatus::BelowTarget);
    } else {
        partial = lacksStatus(findTarget(result, QLatin1String("physics_balance")), HookbaitTargetStatus::WithinTarget)
                  || hasStatus(release, HookbaitTargetStatus::AboveTarget);
    }
    return partial ? HookbaitReadiness::PartiallyAligned : HookbaitReadiness::Aligned;
}

void logProfile(const HookbaitTargetProfileResult &result, int baitKind)
{
    // The line is written at info level but only when the category's debug level is on; returning
    // here also spares building the texts.
    if (!lcHookbaitProfile().isDebugEnabled())
        return;
    const QString baitWord = baitTypeWord(baitTypeFromInt(baitKind));
    qCInfo(lcHookbaitProfile).noquote().nospace()
        << "[QVN_HOOKBAIT_PROFILE_DEBUG] profile=" << hookbaitTargetProfileKindName(int(result.kind))
        << " baitType=" << baitWord << " methodology=" << result.methodology
        << " releaseEvidence=" << result.releaseEvidenceMethodology
        << " readiness=" << hookbaitReadinessName(int(result.readiness))
        << " mandatoryPassed=" << (result.mandatoryPassed ? 1 : 0) << " confidence=" << result.confidence
        << " failed=" << result.failedGates.join(QLatin1Char(',')) << " fingerprint=" << result.fingerprint;
}

} // namespace

// Leaves the inclusive flags at the struct's defaults, so a target with an exclusive bound has to
// set them afterwards.
HookbaitTargetDefinition makeHookbaitTargetDefinition(const QString &id, HookbaitTargetKind kind, double minimum,
                                                      double maximum, bool mandatory, const QString &provenance)
{
    HookbaitTargetDefinition target;
    target.id = id;
    target.kind = kind;
    target.minimum = minimum;
    target.maximum = maximum;
    target.mandatory = mandatory;
    target.provenance = provenance;
    return target;
}

// Built once on the first call and shared by reference from then on. The order of the targets is
// the order of the results and enters the fingerprint, so moving one changes the fingerprints. The
// popup targets are skipped for other baits, which leaves five results instead of seven. Only
// soluble release is advisory here.
const HookbaitTargetProfile &balancedHookbaitTargetProfile()
{
    using K = HookbaitTargetKind;
    static const HookbaitTargetProfile profile = [] {
        const QString fixture = QStringLiteral("fixture_derived_provisional");
        const QString popupGate = QStringLiteral("popup_mechanical_gate");
        return makeProfile(
            HookbaitTargetProfileKind::Balanced, QStringLiteral("balanced"),
            {makeHookbaitTargetDefinition(QStringLiteral("physics_balance"), K::Band, 0.42, 0.72, true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("soluble_release_potential"), K::Band, 0.06, 0.30, false,
                                          fixture),
             makeHookbaitTargetDefinition(QStringLiteral("structural_breakdown_risk"), K::RiskCeiling, 0.0, 0.35,
                                          true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("structural_retention_evidence"), K::Minimum, 0.38, 1.0,
                                          true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("release_quality"), K::Minimum, 0.04, 1.0, true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("popup_lift"), K::Minimum, 0.48, 1.0, true, popupGate),
             makeHookbaitTargetDefinition(QStringLiteral("popup_stability"), K::Minimum, 0.55, 1.0, true,
                                          popupGate)});
    }();
    return profile;
}

// Built and shared like the balanced profile, but with a higher release band, a stricter release
// quality and a confidence gate of its own. Physics balance is advisory here: a miss shows in its
// result but changes neither the gates nor the readiness.
const HookbaitTargetProfile &hnvHookbaitTargetProfile()
{
    using K = HookbaitTargetKind;
    static const HookbaitTargetProfile profile = [] {
        const QString fixture = QStringLiteral("fixture_derived_provisional");
        const QString popupGate = QStringLiteral("popup_mechanical_gate");
        return makeProfile(
            HookbaitTargetProfileKind::Hnv, QStringLiteral("hnv"),
            {makeHookbaitTargetDefinition(QStringLiteral("soluble_release_potential"), K::Band, 0.20, 0.48, false,
                                          fixture),
             makeHookbaitTargetDefinition(QStringLiteral("release_quality"), K::Minimum, 0.08, 1.0, true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("structural_retention_evidence"), K::Minimum, 0.42, 1.0,
                                          true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("structural_breakdown_risk"), K::RiskCeiling, 0.0, 0.42,
                                          true, fixture),
             makeHookbaitTargetDefinition(QStringLiteral("evidence_confidence"), K::Minimum, 0.42, 1.0, true,
                                          QStringLiteral("inherited_from_4_10b")),
             makeHookbaitTargetDefinition(QStringLiteral("physics_balance"), K::Band, 0.42, 0.72, false,
                                          QStringLiteral("supporting_mechanical")),
             makeHookbaitTargetDefinition(QStringLiteral("popup_lift"), K::Minimum, 0.48, 1.0, true, popupGate),
             makeHookbaitTargetDefinition(QStringLiteral("popup_stability"), K::Minimum, 0.55, 1.0, true,
                                          popupGate)});
    }();
    return profile;
}

// Every number but 1 reads as balanced, the same rule by which the evaluation picks the profile.
// The word goes into the fingerprint, so changing it changes the fingerprints.
QString hookbaitTargetProfileKindName(int kind)
{
    return kind == 1 ? QStringLiteral("hnv") : QStringLiteral("balanced");
}

QString hookbaitReadinessName(int readiness)
{
    switch (readiness) {
    case 1:
        return QStringLiteral("does_not_meet_mandatory_gates");
    case 2:
        return QStringLiteral("partially_aligned");
    case 3:
        return QStringLiteral("aligned");
    default:
        return QStringLiteral("insufficient_evidence");
    }
}

QString hookbaitTargetStatusName(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("below_target");
    case 1:
        return QStringLiteral("within_target");
    case 2:
        return QStringLiteral("above_target");
    default:
        return QStringLiteral("unavailable");
    }
}

// Hashes kind, methodologies, readiness, pass flag and then "|id=status:value" for each target in
// list order. Confidence, limitations, failedGates and the target bounds are left out, so results
// that differ only there share a fingerprint. Call it once the readiness and the pass flag are
// final.
QString hookbaitTargetProfileFingerprint(const HookbaitTargetProfileResult &result)
{
    QString text = hookbaitTargetProfileKindName(int(result.kind)) + QLatin1Char('|') + result.methodology
                   + QLatin1Char('|') + result.releaseEvidenceMethodology + QLatin1Char('|')
                   + hookbaitReadinessName(int(result.readiness)) + QLatin1Char('|')
                   + (result.mandatoryPassed ? QLatin1Char('1') : QLatin1Char('0'));
    for (const HookbaitTargetResult &target : result.targets) {
        text += QLatin1Char('|') + target.id + QLatin1Char('=') + hookbaitTargetStatusName(int(target.status))
                + QLatin1Char(':') + hookbaitFixed(target.value, 6);
    }
    return hookbaitFingerprint(text);
}

HookbaitTargetProfileResult evaluateHookbaitTargetProfiles(int profileKind, const HookbaitTargetProfileInput &input)
{
    HookbaitTargetProfileResult result;
    result.kind = profileKind == 1 ? HookbaitTargetProfileKind::Hnv : HookbaitTargetProfileKind::Balanced;
    if (input.releaseEvidence)
        result.releaseEvidenceMethodology = input.releaseEvidence->methodology;
    // An inapplicable record returns early with no targets, but still with a reason and a
    // fingerprint, so callers get a complete result.
    if (!isHookbaitRecordApplicable(input.baitKind, input.boilieAuditEnabled)) {
        result.readiness = HookbaitReadiness::InsufficientEvidence;
        result.limitations.append(QStringLiteral("unsupported_bait_type"));
        result.fingerprint = hookbaitTargetProfileFingerprint(result);
        return result;
    }
    const HookbaitTargetProfile &profile = result.kind == HookbaitTargetProfileKind::Hnv
                                               ? hnvHookbaitTargetProfile()
                                               : balancedHookbaitTargetProfile();
    const bool popup = baitTypeFromInt(input.baitKind) == BaitType::Popup;
    // Missing evidence counts as limited too. The flag is copied only to available targets and
    // does not affect their status.
    const bool confidenceLimited = !(input.releaseEvidence && input.releaseEvidence->confidenceSufficient);
    for (const HookbaitTargetDefinition &definition : profile.targets) {
        if (isPopupTarget(definition.id) && !popup)
            continue;
        HookbaitTargetResult target;
        target.id = definition.id;
        target.mandatory = definition.mandatory;
        target.minimum = definition.minimum;
        target.maximum = definition.maximum;
        target.available = isHookbaitTargetAvailable(definition, input);
        if (target.available) {
            target.value = hookbaitTargetValue(definition.id, input);
            target.status = targetStatus(definition, target.value);
            target.confidenceLimited = confidenceLimited;
        }
        result.targets.append(target);
        // An unavailable mandatory target is not a failed gate. Missing or unevaluated release
        // evidence is caught by the readiness check instead.
        if (target.available && target.mandatory && targetFails(definition.kind, target.status))
            result.failedGates.append(target.id);
    }
    // Has to come before the readiness check, which reads the failedGates that these rules may add
    // to.
    if (result.kind == HookbaitTargetProfileKind::Hnv)
        applyHookbaitAntiPatterns(result, input);
    result.readiness = evaluateHookbaitReadiness(result, profile, input);
    // An empty failedGates is not enough: with insufficient evidence nothing may have been tested,
    // so the flag stays false. PartiallyAligned still passes, since advisory targets do not count
    // as gates.
    result.mandatoryPassed = result.failedGates.isEmpty()
                             && result.readiness != HookbaitReadiness::InsufficientEvidence
                             && result.readiness != HookbaitReadiness::DoesNotMeetMandatoryGates;
    result.fingerprint = hookbaitTargetProfileFingerprint(result);
    logProfile(result, input.baitKind);
    return result;
}
