/*
 * Turns the Balanced and HNV target evaluations of a hook bait into rows of keys, numbers and band
 * positions for display. build() makes each profile through buildProfile(), or through a
 * placeholder when its evaluation is absent, then hashes the two profile fingerprints with the
 * bait type. In buildProfile() the status, availability and raw bounds come from the evaluation,
 * while the drawn band comes from the profile definition, matched by metric id. The rows must be
 * finished before the profile fingerprint is taken, since it is computed from them.
 */
#include "presentation/hookbait/HookbaitTargetPresentation.h"

#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The finiteness test must come first: std::clamp passes NaN through, because both its comparisons
// are false for it. NaN and either infinity give 0, 1.3 gives 1 and -0.2 gives 0.
double clamp01(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

// The result points into `profile.targets`, so it is valid only while that profile lives and its
// list is unchanged. Null means that no definition has this id; the caller then gives the row no
// band.
const HookbaitTargetDefinition *definitionFor(const HookbaitTargetProfile &profile, const QString &metricId)
{
    for (const HookbaitTargetDefinition &entry : profile.targets) {
        if (entry.id == metricId)
            return &entry;
    }
    return nullptr;
}

// Leaves the counts at 0, `mandatoryPassed` false and the rows empty, and takes readiness 0, so an
// absent evaluation reads as insufficient evidence rather than as failed gates.
HookbaitTargetProfilePresentation placeholder(bool hnv)
{
    HookbaitTargetProfilePresentation profile;
    profile.kind = hnv ? 1 : 0;
    profile.profileKey = hnv ? QStringLiteral("hnv") : QStringLiteral("balanced");
    profile.titleKey = hnv ? QStringLiteral("profile_hnv") : QStringLiteral("profile_balanced");
    profile.readinessKey = hookbaitTargetReadinessKey(0);
    return profile;
}

// The order of the checks is the priority: missing evidence hides everything else, and a failed
// gate outranks a status within the target. Limited confidence shows only inside the target;
// outside it the row is advisory either way. The row's id, availability, confidence flag and
// result status must be set before the call.
int displayStatusOf(const HookbaitTargetMetricRow &row, const QStringList &failedGates)
{
    if (!row.evidenceAvailable || row.resultStatus == int(HookbaitTargetStatus::Unavailable))
        return int(HookbaitTargetDisplayStatus::Unavailable);
    if (failedGates.contains(row.metricId))
        return int(HookbaitTargetDisplayStatus::MandatoryGateFailure);
    if (row.resultStatus == int(HookbaitTargetStatus::WithinTarget))
        return int(row.confidenceLimited ? HookbaitTargetDisplayStatus::ConfidenceLimited
                                         : HookbaitTargetDisplayStatus::InTarget);
    return int(HookbaitTargetDisplayStatus::AdvisoryOutsideTarget);
}

int bandPositionOf(int resultStatus)
{
    switch (resultStatus) {
    case int(HookbaitTargetStatus::WithinTarget):
        return int(HookbaitTargetBandPosition::WithinTarget);
    case int(HookbaitTargetStatus::BelowTarget):
        return int(HookbaitTargetBandPosition::OutsideLow);
    case int(HookbaitTargetStatus::AboveTarget):
        return int(HookbaitTargetBandPosition::OutsideHigh);
    // An unavailable status and any unlisted number end here, so no side of the band is claimed
    // without a result.
    default:
        return int(HookbaitTargetBandPosition::Unknown);
    }
}

int boundKindOf(HookbaitTargetKind kind)
{
    switch (kind) {
    case HookbaitTargetKind::Band:
        return int(HookbaitTargetBoundKind::Range);
    case HookbaitTargetKind::Minimum:
        return int(HookbaitTargetBoundKind::AtLeast);
    // A risk ceiling is drawn like a maximum: both bound the value from above only.
    case HookbaitTargetKind::Maximum:
    case HookbaitTargetKind::RiskCeiling:
        return int(HookbaitTargetBoundKind::NoMoreThan);
    }
    return int(HookbaitTargetBoundKind::None);
}

void logPresentation(const HookbaitTargetPresentation &p)
{
    if (!lcHookbaitTargetPresentation().isDebugEnabled())
        return;
    qCInfo(lcHookbaitTargetPresentation).noquote().nospace()
        << "[QVN_HOOKBAIT_TARGET_UI_DEBUG]" << " baitType=" << p.baitType << " visible=" << (p.visible ? 1 : 0)
        << " balancedReadiness=" << hookbaitReadinessName(p.balanced.readiness)
        << " hnvReadiness=" << hookbaitReadinessName(p.hnv.readiness) << " balancedFp=" << p.balanced.fingerprint
        << " hnvFp=" << p.hnv.fingerprint << " combinedFp=" << p.combinedFingerprint;
    const auto rows = [](const char *opener, const HookbaitTargetProfilePresentation &profile) {
        for (const HookbaitTargetMetricRow &row : profile.metrics) {
            qCInfo(lcHookbaitTargetPresentation).noquote().nospace()
                << opener << ' ' << row.metricId << " value=" << row.value
                << " status=" << hookbaitTargetStatusName(row.resultStatus)
                << " display=" << hookbaitTargetDisplayStatusKey(row.displayStatus)
                << " mandatory=" << (row.mandatory ? 1 : 0);
        }
    };
    rows("  balanced", p.balanced);
    rows("  hnv", p.hnv);
}

} // namespace

// These keys also enter the profile fingerprint, so renaming one changes the fingerprint of every
// profile that has such a row.
QString hookbaitTargetDisplayStatusKey(int displayStatus)
{
    switch (displayStatus) {
    case int(HookbaitTargetDisplayStatus::InTarget):
        return QStringLiteral("in_target");
    case int(HookbaitTargetDisplayStatus::AdvisoryOutsideTarget):
        return QStringLiteral("advisory_outside_target");
    case int(HookbaitTargetDisplayStatus::MandatoryGateFailure):
        return QStringLiteral("mandatory_gate_failure");
    case int(HookbaitTargetDisplayStatus::ConfidenceLimited):
        return QStringLiteral("confidence_limited");
    default:
        return QStringLiteral("unavailable");
    }
}

QString hookbaitTargetReadinessKey(int readiness)
{
    switch (readiness) {
    case 1:
        return QStringLiteral("readiness_mandatory_not_met");
    case 2:
        return QStringLiteral("readiness_partially_aligned");
    case 3:
        return QStringLiteral("readiness_aligned");
    default:
        return QStringLiteral("readiness_insufficient_evidence");
    }
}

QString hookbaitTargetMetricLabelKey(const HookbaitTargetResult &row)
{
    // Built once, on the first call. A table is needed because the label key is not always the id
    // with a prefix: "soluble_release_potential" becomes "metric_soluble_release".
    static const QHash<QString, QString> keys{
        {QStringLiteral("physics_balance"), QStringLiteral("metric_physics_balance")},
        {QStringLiteral("soluble_release_potential"), QStringLiteral("metric_soluble_release")},
        {QStringLiteral("structural_breakdown_risk"), QStringLiteral("metric_structural_breakdown")},
        {QStringLiteral("structural_retention_evidence"), QStringLiteral("metric_structural_retention")},
        {QStringLiteral("release_quality"), QStringLiteral("metric_release_quality")},
        {QStringLiteral("evidence_confidence"), QStringLiteral("metric_evidence_confidence")},
        {QStringLiteral("popup_lift"), QStringLiteral("metric_popup_lift")},
        {QStringLiteral("popup_stability"), QStringLiteral("metric_popup_stability")},
    };
    return keys.value(row.id, row.id);
}

HookbaitTargetPresentation HookbaitTargetPresentation::build(int baitType,
                                                             const HookbaitTargetProfileResult *balancedEvaluation,
                                                             const HookbaitTargetProfileResult *hnvEvaluation)
{
    HookbaitTargetPresentation p;
    p.baitType = baitType;
    p.applicable = isHookbaitType(baitTypeFromInt(baitType));
    p.visible = p.applicable && balancedEvaluation && hnvEvaluation;
    // Both profiles are filled whatever `visible` says, so a hidden presentation still has its
    // profile, title and readiness keys.
    p.balanced = balancedEvaluation ? buildProfile(*balancedEvaluation, baitType) : placeholder(false);
    p.hnv = hnvEvaluation ? buildProfile(*hnvEvaluation, baitType) : placeholder(true);
    // The profile fingerprints do not cover the bait type, so it is added here: a wafter and a
    // pop-up with identical rows still differ. The '|' keeps the parts apart.
    p.combinedFingerprint = hookbaitFingerprint(p.balanced.fingerprint + QLatin1Char('|') + p.hnv.fingerprint
                                                + QLatin1Char('|') + QString::number(baitType));
    logPresentation(p);
    return p;
}

HookbaitTargetProfilePresentation HookbaitTargetPresentation::buildProfile(const HookbaitTargetProfileResult &evaluation,
                                                                           int baitType)
{
    HookbaitTargetProfilePresentation profile;
    profile.kind = int(evaluation.kind);
    profile.readiness = int(evaluation.readiness);
    profile.mandatoryPassed = evaluation.mandatoryPassed;
    profile.profileKey = hookbaitTargetProfileKindName(profile.kind);
    profile.readinessKey = hookbaitTargetReadinessKey(profile.readiness);
    profile.failedMandatoryCount = int(evaluation.failedGates.size());
    // Kind 1 selects the HNV texts and definition; every other kind takes the Balanced ones.
    const bool hnv = profile.kind == 1;
    profile.titleKey = hnv ? QStringLiteral("profile_hnv") : QStringLiteral("profile_balanced");
    profile.intentKey = hnv ? QStringLiteral("intent_hnv") : QStringLiteral("intent_balanced");
    profile.explanationKey = hnv ? QStringLiteral("explain_hnv") : QStringLiteral("explain_balanced");
    const HookbaitTargetProfile &definition = hnv ? hnvHookbaitTargetProfile() : balancedHookbaitTargetProfile();

    for (const HookbaitTargetResult &target : evaluation.targets) {
        // Runs before anything is counted, so a pop-up metric skipped for a wafter adds neither to
        // `unavailableCount` nor to the fingerprint.
        if (target.id.startsWith(QLatin1String("popup_")) && baitTypeFromInt(baitType) != BaitType::Popup)
            continue;
        HookbaitTargetMetricRow row;
        row.metricId = target.id;
        row.labelKey = hookbaitTargetMetricLabelKey(target);
        row.mandatory = target.mandatory;
        row.evidenceAvailable = target.available;
        row.confidenceLimited = target.confidenceLimited;
        row.value = target.value;
        row.targetMin = target.minimum;
        row.targetMax = target.maximum;
        row.resultStatus = int(target.status);
        row.displayStatus = displayStatusOf(row, evaluation.failedGates);
        row.bandPosition = bandPositionOf(row.resultStatus);
        const HookbaitTargetDefinition *entry = definitionFor(definition, row.metricId);
        // A bound needs both evidence and a definition; lacking either, the row gets kind None and
        // the band fields below are left at their defaults.
        row.boundKind = row.evidenceAvailable && entry ? boundKindOf(entry->kind) : int(HookbaitTargetBoundKind::None);
        row.normalizedValue = clamp01(row.value);
        if (row.evidenceAvailable && entry) {
            // The drawn band comes from the definition; the evaluation's raw bounds stay in targetMin/Max.
            switch (HookbaitTargetBoundKind(row.boundKind)) {
            case HookbaitTargetBoundKind::Range:
                row.bandLow = clamp01(entry->minimum);
                row.bandHigh = clamp01(entry->maximum);
                // Puts reversed bounds in order, so that the band never has a negative width: 0.8
                // and 0.6 are drawn as 0.6 to 0.8.
                if (row.bandLow > row.bandHigh)
                    std::swap(row.bandLow, row.bandHigh);
                row.hasTargetBand = true;
                break;
            case HookbaitTargetBoundKind::AtLeast:
                row.bandLow = clamp01(entry->minimum);
                row.hasTargetBand = true;
                break;
            case HookbaitTargetBoundKind::NoMoreThan:
                row.bandHigh = clamp01(entry->maximum);
                row.hasTargetBand = true;
                break;
            case HookbaitTargetBoundKind::None:
                break;
            }
        }
        if (!row.evidenceAvailable)
            ++profile.unavailableCount;
        profile.metrics.append(row);
    }
    // Comes last because the hash covers the header fields and every appended row.
    profile.fingerprint = profileFingerprint(profile);
    return profile;
}

// Row order and separators count, so the same rows in another order give another fingerprint. The
// drawn band, the label keys and `unavailableCount` are left out, so a change in those alone does
// not show.
QString HookbaitTargetPresentation::profileFingerprint(const HookbaitTargetProfilePresentation &profile)
{
    QString text = profile.profileKey + QLatin1Char('|') + profile.readinessKey + QLatin1Char('|')
                   + QString::number(profile.failedMandatoryCount) + QLatin1Char('|')
                   + (profile.mandatoryPassed ? QLatin1Char('1') : QLatin1Char('0'));
    const QLatin1Char slash('/');
    for (const HookbaitTargetMetricRow &row : profile.metrics) {
        // Fixed decimals keep tiny differences out of the hash: 0.1234561 and 0.1234564 both enter
        // as 0.123456. The raw value is used, not the clamped one, so 1.2 and 1.5 stay distinct
        // although both are drawn at 1.
        text += QLatin1Char('|') + row.metricId + QLatin1Char('=') + hookbaitTargetStatusName(row.resultStatus) + slash
                + hookbaitTargetDisplayStatusKey(row.displayStatus) + slash + hookbaitFixed(row.value, 6) + slash
                + hookbaitFixed(row.targetMin, 6) + slash + hookbaitFixed(row.targetMax, 6) + slash
                + (row.mandatory ? QLatin1Char('1') : QLatin1Char('0')) + slash
                + (row.evidenceAvailable ? QLatin1Char('1') : QLatin1Char('0'));
    }
    return hookbaitFingerprint(text);
}
