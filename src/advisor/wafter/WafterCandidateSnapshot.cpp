/*
 * Flattens one candidate analysis into the plain snapshot that the proposal evaluation compares
 * before and after a change. Optional parts of the analysis are copied one after another, and a
 * part that is absent leaves its snapshot fields at their defaults. The order matters because
 * release evidence overwrites metrics first read from the balanced profile. The fingerprint comes
 * last, since it hashes scores and readiness values filled in earlier.
 */
#include "WafterCandidateSnapshot.h"

#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/RecipeIdentity.h"

#include <cmath>
#include <optional>

namespace {

// An unavailable or non-finite target is skipped and the search goes on, so the first usable match
// wins. The empty optional lets callers tell a missing metric from a measured 0.0.
std::optional<double> profileMetric(const HookbaitTargetProfileResult &profile, const QString &metricId)
{
    for (const HookbaitTargetResult &target : profile.targets) {
        if (target.id == metricId && target.available && std::isfinite(target.value))
            return target.value;
    }
    return std::nullopt;
}

// Checks that the score can be explained by its parts: contributions of 40 and 25 with an
// adjustment of -5 reconcile with a score of 60, but not with 61. A NaN or infinite value on
// either side yields false, because the comparison then fails.
bool isReconciled(const HookbaitPerformanceDimension &dimension)
{
    double sum = 0.0;
    for (const HookbaitGroupContribution &group : dimension.contributions)
        sum += group.contributionPoints;
    for (const HookbaitScoreAdjustment &adjustment : dimension.adjustments)
        sum += adjustment.delta;
    return std::isfinite(sum) && std::abs(sum - dimension.score100) <= 1e-6;
}

} // namespace

WafterCandidateSnapshot buildWafterCandidateSnapshot(const BoilieWafterCandidateAnalysis &candidate,
                                                     const QStringList &focusMetricIds)
{
    WafterCandidateSnapshot snapshot;
    snapshot.candidateFingerprint = candidate.fingerprint;
    if (const auto &balanced = candidate.balancedProfile) {
        snapshot.balancedReadiness = int(balanced->readiness);
        snapshot.balancedFailedGates = balanced->failedGates;
        snapshot.balancedMandatoryPassed = balanced->mandatoryPassed;
        // Writes only when the profile has a usable value, so a missing metric keeps the field's
        // default instead of becoming zero by accident.
        const auto metric = [&balanced](const char *id, double &field) {
            if (const std::optional<double> value = profileMetric(*balanced, QString::fromLatin1(id)))
                field = *value;
        };
        metric("physics_balance", snapshot.physicsBalance01);
        metric("soluble_release_potential", snapshot.solubleReleasePotential01);
        metric("structural_breakdown_risk", snapshot.structuralBreakdownRisk01);
        metric("structural_retention_evidence", snapshot.structuralRetentionEvidence01);
        metric("release_quality", snapshot.releaseQuality01);
    }
    if (const auto &hnv = candidate.hnvProfile) {
        snapshot.hnvReadiness = int(hnv->readiness);
        snapshot.hnvFailedGates = hnv->failedGates;
        snapshot.hnvMandatoryPassed = hnv->mandatoryPassed;
    }
    if (const auto &dual = candidate.dualPerformance) {
        snapshot.mechanicalScore100 = dual->mechanical.score100;
        snapshot.mechanicalAvailability = int(dual->mechanical.availability);
        snapshot.mechanicalConfidence = dual->mechanical.confidence;
        snapshot.mechanicalReconciled = isReconciled(dual->mechanical);
        snapshot.biologicalScore100 = dual->biological.score100;
        snapshot.biologicalAvailability = int(dual->biological.availability);
        snapshot.biologicalConfidence = dual->biological.confidence;
        snapshot.biologicalReconciled = isReconciled(dual->biological);
    }
    // Must stay after the balanced profile block: these four assignments replace the profile's
    // values whenever release evidence exists. The physics balance has no counterpart here and
    // comes from the profile alone.
    if (const auto &release = candidate.releaseEvidence) {
        snapshot.solubleReleasePotential01 = release->solubleReleasePotential01;
        snapshot.structuralBreakdownRisk01 = release->structuralBreakdownRisk01;
        snapshot.structuralRetentionEvidence01 = release->structuralRetentionEvidence01;
        snapshot.releaseQuality01 = release->releaseQuality01;
    }
    if (const auto &time = candidate.timeModel) {
        snapshot.timeTrajectoryFingerprint = time->trajectoryFingerprint;
        snapshot.timeLimitations = time->limitations;
    }
    // Each requested id yields one entry in request order, repeats included. The balanced profile
    // is asked first and the other only if it has no usable value; if neither has one, the entry
    // keeps its defaults beside the id.
    for (const QString &metricId : focusMetricIds) {
        WafterMetricDelta delta;
        delta.metricId = metricId;
        std::optional<double> value;
        if (candidate.balancedProfile)
            value = profileMetric(*candidate.balancedProfile, metricId);
        if (!value && candidate.hnvProfile)
            value = profileMetric(*candidate.hnvProfile, metricId);
        if (value) {
            delta.before = *value;
            delta.after = *value;
            delta.known = true;
        }
        snapshot.metricDeltas << delta;
    }
    // Scores enter as fixed six-decimal text, so differences too small to show there do not alter
    // the hash. Gates and metrics are not hashed directly.
    snapshot.fingerprint = sha1HexOfText(snapshot.candidateFingerprint + QLatin1Char('|')
                                         + hookbaitFixed(snapshot.mechanicalScore100, 6) + QLatin1Char('|')
                                         + hookbaitFixed(snapshot.biologicalScore100, 6) + QLatin1Char('|')
                                         + QString::number(snapshot.balancedReadiness) + QLatin1Char('|')
                                         + QString::number(snapshot.hnvReadiness));
    return snapshot;
}
