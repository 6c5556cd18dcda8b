/*
 * Scores a hook bait from 0 to 100 on two separate dimensions, mechanical and biological, and
 * never merges them into one total. Each dimension first checks its evidence, then weights four
 * group scores into points, applies at most one gate or cap as a recorded adjustment, and ends in
 * `finishScore`. The biological side may take its amino values from a GEN 3.1 run, if a
 * process-wide switch is on and the run passes the route checks. `buildHookbaitDualPerformance`
 * runs both dimensions, adds the target profiles' verdicts and hashes the outcome.
 */
#include "HookbaitDualPerformanceModel.h"

#include "analysis/physics/BaitPhysics.h"
#include "analysis/ClampUnit.h"
#include "analysis/amino/gen31/AminoGen31HybridRun.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Recipe confidence below this gives no score at all; from here up to `kFullConfidence` a score is
// given but marked as confidence-limited.
constexpr double kEvidenceFloor = 0.42;
constexpr double kFullConfidence = 0.55;
// Highest mechanical score once a viability gate has fired, on the 0 to 100 scale.
constexpr double kViabilityCap = 35.0;
// Highest biological score when strong nutrition meets almost no release.
constexpr double kReleaseAvailabilityCap = 50.0;
// These two numbers go into the `kind` of an adjustment and tell a gate from a cap.
constexpr qint32 kViabilityGate = 0;
constexpr qint32 kGlobalCap = 1;

// Shared by the whole process and off at start. Relaxed order is enough, since no other data is
// published through the flag.
std::atomic<bool> gen31AminoRouteEnabled{false};

void appendIssue(HookbaitPerformanceDimension &dimension, const QString &code, const QString &messageKey)
{
    dimension.issues.append({code, 2, messageKey, QString(), {}});
}

// Call this last, as it reads `preAdjustmentScore` and the adjustments. A value that is not finite
// scores 0. The residual is what the recorded steps do not explain: 60 points with a delta of -25
// and a score of 35 leave 0, while 104 points clamped to 100 without an adjustment leave 4.
void finishScore(HookbaitPerformanceDimension &dimension, double v)
{
    dimension.score100 = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 100.0);
    dimension.score01 = dimension.score100 / 100.0;
    double deltas = 0.0;
    for (const HookbaitScoreAdjustment &adjustment : dimension.adjustments)
        deltas += adjustment.delta;
    dimension.residual = std::abs(deltas + dimension.preAdjustmentScore - dimension.score100);
}

double sumPoints(const QList<HookbaitGroupContribution> &contributions)
{
    double sum = 0.0;
    for (const HookbaitGroupContribution &contribution : contributions)
        sum += contribution.contributionPoints;
    return sum;
}

/** The amino route id, with the override filled when the GEN 3.1 result may be used. */
QString chooseAminoRoute(const Recipe *recipe, const IngredientCatalog *catalog, const InsightConfig *config,
                         HookbaitAminoRouteOverride *aminoOverride)
{
    // Tested first, so that with the switch off the hybrid model is not run and missing inputs are
    // not reported.
    if (!gen31AminoRouteEnabled.load(std::memory_order_relaxed))
        return QStringLiteral("BIO_ROUTE_LEGACY_DEFAULT");
    if (!recipe || !catalog || !config)
        return QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_MISSING");
    QString routeId;
    // A local candidate keeps `aminoOverride` unchanged when the route is refused; the route id
    // then carries the reason.
    HookbaitAminoRouteOverride candidate;
    if (selectHookbaitAminoRoute(hookbaitGen31RouteEvidence(*recipe, *catalog, *config), &candidate, &routeId))
        *aminoOverride = candidate;
    return routeId;
}

} // namespace

QString hookbaitAvailabilityName(int availability)
{
    // Any number other than 0 to 2, negative ones included, reads as not applicable.
    switch (availability) {
    case 0:
        return QStringLiteral("available");
    case 1:
        return QStringLiteral("confidence_limited");
    case 2:
        return QStringLiteral("insufficient_evidence");
    default:
        return QStringLiteral("not_applicable");
    }
}

// Appends one group's contribution and returns its points. The points come from the clamped
// `score01`; the effective score and the local cap are stored for display and do not change them,
// so a caller that wants a cap to count must pass the capped value as `score01`.
double appendHookbaitGroupContribution(QList<HookbaitGroupContribution> &contributions, const QString &groupId,
                                       double score01, double effectiveScore01, double localCap01, bool localCapApplied,
                                       double weight)
{
    HookbaitGroupContribution contribution;
    contribution.groupId = groupId;
    contribution.score01 = clampUnit(score01);
    contribution.effectiveScore01 = clampUnit(effectiveScore01);
    contribution.localCap01 = localCap01;
    contribution.localCapApplied = localCapApplied;
    contribution.weight = weight;
    // A score of 0.8 with weight 0.35 gives 28 points.
    contribution.contributionPoints = contribution.score01 * weight * 100.0;
    contributions.append(contribution);
    return contribution.contributionPoints;
}

// Returns `after`, so the caller can assign it straight to its running score and the record cannot
// drift from the value used. Going from 62 to 35 stores a delta of -27.
double appendHookbaitScoreAdjustment(QList<HookbaitScoreAdjustment> &adjustments, const QString &adjustmentId,
                                     qint32 kind, double before, double after, const QString &reasonCode)
{
    adjustments.append({adjustmentId, kind, before, after, after - before, reasonCode});
    return after;
}

// Covers only the values passed in: two results that differ in group scores, evidence or amino
// route but agree in these parts to six decimals get the same fingerprint. Reordering the parts
// changes every fingerprint.
QString hookbaitDualPerformanceFingerprint(const QString &prefix, const QString &methodologyId, double mechanical100,
                                           double biological100, int mechanicalAvailability,
                                           int biologicalAvailability, BaitType baitKind)
{
    const QString text = QStringList{prefix,
                                     methodologyId,
                                     baitTypeWord(baitKind),
                                     hookbaitFixed(mechanical100, 6),
                                     hookbaitFixed(biological100, 6),
                                     QString::number(mechanicalAvailability),
                                     QString::number(biologicalAvailability)}
                             .join(QLatin1Char('|'));
    return hookbaitFingerprint(text);
}

bool isHookbaitGen31AminoRouteEnabled()
{
    return gen31AminoRouteEnabled.load(std::memory_order_relaxed);
}

// Takes effect when a biological dimension next picks its route; results already built keep
// theirs.
void setHookbaitGen31AminoRouteEnabled(bool enabled)
{
    gen31AminoRouteEnabled.store(enabled, std::memory_order_relaxed);
}

// Reduces a hybrid run to the few facts `selectHookbaitAminoRoute` judges, so the choice can be
// made without the model.
HookbaitGen31RouteEvidence hookbaitGen31RouteEvidenceOf(const AminoGen31::HybridResult &run)
{
    HookbaitGen31RouteEvidence evidence;
    evidence.methodologyId = run.methodologyId;
    // Only these two rejections count as bad input. Another rejection still blocks the route,
    // through the status of 1 below.
    evidence.inputError = run.rejected
        && (run.rejectionCode == QLatin1String("non_finite_amino_value")
            || run.rejectionCode == QLatin1String("negative_quantitative_amino_value"));
    // A status of 0 is what the route selection demands, so a rejected run cannot pass whatever
    // its eligibility says.
    evidence.status = run.rejected ? 1 : int(run.eligibility);
    evidence.hasFlaggedResult = !run.limitingGroupIds.isEmpty();
    double coverage = 0.0;
    for (const AminoGen31::GroupResult &group : run.groups) {
        coverage += group.fullCoverage01;
        // A missing ratio is carried as NaN and not as 0, so that it cannot pass for a real, very
        // poor value. It matters only if the group is limiting.
        evidence.essentialGroups.append(
            {group.limiting, group.ratioToReference.value_or(std::numeric_limits<double>::quiet_NaN())});
    }
    // The plain mean over all groups, limiting or not: 1.0, 0.5 and 0.6 give 0.7. The empty case
    // is set to 0 to avoid dividing by zero.
    evidence.coverage01 = run.groups.isEmpty() ? 0.0 : coverage / double(run.groups.size());
    return evidence;
}

HookbaitGen31RouteEvidence hookbaitGen31RouteEvidence(const Recipe &recipe, const IngredientCatalog &catalog,
                                                      const InsightConfig &config)
{
    // The options are copied so that the given catalog can replace the configured one without
    // touching the caller's config. The copy only borrows the catalog, for the length of the run.
    InsightConfig options = config;
    options.catalog = &catalog;
    return hookbaitGen31RouteEvidenceOf(AminoGen31::runHybridModel(recipe, {}, options));
}

// Writes `routeId` on every path but `aminoOverride` only on success. Neither pointer is checked
// for null.
bool selectHookbaitAminoRoute(const HookbaitGen31RouteEvidence &result, HookbaitAminoRouteOverride *aminoOverride,
                              QString *routeId)
{
    const QString invalid = QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_INVALID");
    // The id must match exactly: results of another methodology are turned away as unsupported
    // before their values are looked at.
    if (result.methodologyId != QLatin1String("amino_hybrid_core_gen31_4.12d_shadow_v6")) {
        *routeId = QStringLiteral("BIO_ROUTE_LEGACY_FALLBACK_CANDIDATE_UNSUPPORTED");
        return false;
    }
    // The finiteness test is needed beside the range test, because NaN is neither below 0 nor
    // above 1.
    if (result.inputError || result.status != 0 || !result.hasFlaggedResult || !std::isfinite(result.coverage01)
        || result.coverage01 < 0.0 || result.coverage01 > 1.0) {
        *routeId = invalid;
        return false;
    }
    int flagged = 0;
    double sum = 0.0;
    for (const HookbaitGen31GroupEntry &entry : result.essentialGroups) {
        // Groups that are not flagged are skipped before their value is checked, so a NaN there
        // does no harm.
        if (!entry.flagged)
            continue;
        // One unusable flagged value voids the whole route; averaging the remaining ones would
        // hide the gap.
        if (!std::isfinite(entry.value)) {
            *routeId = invalid;
            return false;
        }
        ++flagged;
        sum += entry.value;
    }
    // `hasFlaggedResult` comes from the run's list of limiting ids and this count from the groups'
    // own flags, so the two can disagree. Stopping here also keeps the mean below from dividing by
    // zero. Flagged values of 0.6 and 0.8 give a mean of 0.7.
    if (flagged == 0) {
        *routeId = invalid;
        return false;
    }
    *aminoOverride = {true, clampUnit(result.coverage01), clampUnit(sum / flagged)};
    *routeId = QStringLiteral("BIO_ROUTE_GEN31_FLAGGED_VALID");
    return true;
}

// Mechanical score from physics, structure, retention and release compatibility. An inapplicable
// kind returns the default dimension; too little evidence returns one with an issue and no group
// scores.
HookbaitPerformanceDimension computeHookbaitMechanicalDimension(BaitType baitKind, const BaitPhysicsEstimate *physics,
                                                                const HookbaitReleaseEvidence &release,
                                                                const RecipeCompositionInsight *insight,
                                                                const double *recipeConfidence,
                                                                bool boilieAuditEnabled)
{
    HookbaitPerformanceDimension dimension;
    if (!isHookbaitModelApplicable(baitKind, boilieAuditEnabled))
        return dimension;
    const double c = recipeConfidence ? *recipeConfidence : 0.0;
    dimension.availability = HookbaitAvailability::InsufficientEvidence;
    // A missing confidence fails here even though `c` reads as 0. 0.42 is already scored but
    // limited, and 0.55 is fully available. Beyond this check `physics` is known not to be null.
    if (physics && release.evaluated && recipeConfidence && c >= kEvidenceFloor)
        dimension.availability =
            c < kFullConfidence ? HookbaitAvailability::ConfidenceLimited : HookbaitAvailability::Available;
    dimension.confidence = c;
    if (dimension.availability == HookbaitAvailability::InsufficientEvidence) {
        appendIssue(dimension, QStringLiteral("mechanical_insufficient_evidence"),
                    QStringLiteral("mechanical_evidence_unavailable"));
        dimension.residual = 0.0;
        return dimension;
    }

    // The gates start closed to effect, false and without a reason, so an evaluator that reports
    // nothing leaves the score alone. All four evaluators share the same evidence, strength and
    // limiting-factor lists, so their call order can show in the order of the entries.
    bool physicsGate = false;
    QString physicsReason;
    bool retentionGate = false;
    QString retentionReason;
    const double physicsScore =
        evaluatePhysicsSuitabilityGroup(baitKind, physics, insight, dimension.evidence, dimension.strengths,
                                        dimension.limitingFactors, &physicsGate, &physicsReason);
    const double matrixScore =
        evaluateStructuralMatrixGroup(insight, dimension.evidence, dimension.strengths, dimension.limitingFactors);
    const double retentionScore =
        evaluateRetentionBreakdownControlGroup(release, dimension.evidence, dimension.strengths,
                                               dimension.limitingFactors, &retentionGate, &retentionReason);
    const double compatibilityScore = evaluateReleaseCompatibilityGroup(release, dimension.evidence,
                                                                        dimension.strengths, dimension.limitingFactors);
    // Scores, weights and ids are matched by index, so a change of order in one array must be made
    // in all three.
    const double scores[4] = {physicsScore, matrixScore, retentionScore, compatibilityScore};
    for (int i = 0; i < 4; ++i)
        dimension.groupScores100[i] = 100.0 * scores[i];

    // A pop-up leans more on physics, the other kinds more on retention and release. Either set of
    // weights sums to 1, which keeps the total within 0 to 100. A pop-up with physics 0.8,
    // retention 0.6 and compatibility 0.7 gets 36 + 18 + 17.5 = 71.5 points.
    const bool popup = baitKind == BaitType::Popup;
    // The structural matrix is shown but carries no weight: retention already reflects it.
    const double weights[4] = {popup ? 0.45 : 0.35, 0.0, popup ? 0.30 : 0.35, popup ? 0.25 : 0.30};
    const QString ids[4] = {QStringLiteral("physics_suitability"), QStringLiteral("structural_matrix"),
                            QStringLiteral("retention_breakdown_control"), QStringLiteral("release_compatibility")};
    // No group is capped locally here, so the effective score equals the score.
    for (int i = 0; i < 4; ++i)
        appendHookbaitGroupContribution(dimension.contributions, ids[i], scores[i], scores[i], 1.0, false, weights[i]);
    dimension.preAdjustmentScore = sumPoints(dimension.contributions);

    double v = dimension.preAdjustmentScore;
    if (physicsGate || retentionGate) {
        // When both gates fire, only the physics reason is recorded.
        const QString reason = physicsGate ? physicsReason : retentionReason;
        const QString id = QStringLiteral("mechanical_viability_gate");
        // A score of 71.5 drops to 35 with a delta of -36.5. A score of exactly 35 or less stays
        // and gets the zero-delta entry below.
        if (v > kViabilityCap)
            v = appendHookbaitScoreAdjustment(dimension.adjustments, id, kViabilityGate, v, kViabilityCap, reason);
        // A fired gate always leaves a trace, also when it did not lower the score.
        if (dimension.adjustments.isEmpty())
            v = appendHookbaitScoreAdjustment(dimension.adjustments, id, kViabilityGate, v, v, reason);
    }
    finishScore(dimension, v);
    return dimension;
}

// Biological score from soluble signals, attraction, amino quality and release. Physics plays no
// part, so this side can be scored while the mechanical one lacks evidence.
HookbaitPerformanceDimension computeHookbaitBiologicalDimension(BaitType baitKind,
                                                                const HookbaitReleaseEvidence &release,
                                                                const RecipeCompositionInsight *insight,
                                                                const double *recipeConfidence, bool boilieAuditEnabled,
                                                                const Recipe *recipe, const IngredientCatalog *catalog,
                                                                const InsightConfig *insightConfig)
{
    HookbaitPerformanceDimension dimension;
    if (!isHookbaitModelApplicable(baitKind, boilieAuditEnabled))
        return dimension;
    const bool hasAmino = insight && insight->aminoLimiting.valid;
    const bool hasProtein = insight && insight->finishedProteinPct > 0.0;
    const double c = recipeConfidence ? *recipeConfidence : 0.0;
    dimension.availability = HookbaitAvailability::InsufficientEvidence;
    // Amino or protein data is enough to be scored, but both are needed for full availability: a
    // confidence of 0.70 with protein only stays limited.
    if (release.evaluated && recipeConfidence && c >= kEvidenceFloor && (hasAmino || hasProtein))
        dimension.availability = c >= kFullConfidence && hasAmino && hasProtein
                                     ? HookbaitAvailability::Available
                                     : HookbaitAvailability::ConfidenceLimited;
    dimension.confidence = c;
    if (dimension.availability == HookbaitAvailability::InsufficientEvidence) {
        appendIssue(dimension, QStringLiteral("biological_insufficient_evidence"),
                    QStringLiteral("biological_evidence_unavailable"));
        dimension.residual = 0.0;
        return dimension;
    }

    // Chosen only after the evidence check, so no hybrid run is spent on a recipe that gets no
    // score.
    HookbaitAminoRouteOverride aminoOverride;
    dimension.aminoRouteId = chooseAminoRoute(recipe, catalog, insightConfig, &aminoOverride);
    HookbaitBiologicalGroupScores groups =
        computeHookbaitBiologicalGroups(release, insight, aminoOverride.present ? &aminoOverride : nullptr);
    // Only the lists are moved out of `groups`; its scores are still read below.
    dimension.evidence = std::move(groups.evidence);
    dimension.strengths = std::move(groups.strengths);
    dimension.limitingFactors = std::move(groups.limitingFactors);
    // The order matters beyond the matching weights and ids: the release cap below reads index 2
    // as the amino quality.
    const double scores[4] = {groups.solubleBiologicalSignal01, groups.naturalAttraction01,
                              groups.nutritionalAminoQuality01, groups.releaseAvailability01};
    for (int i = 0; i < 4; ++i)
        dimension.groupScores100[i] = 100.0 * scores[i];

    // The weights sum to 1. Scores of 0.5, 0.4, 0.9 and 0.1 give 16 + 8.8 + 25.2 + 1.8 = 51.8
    // points.
    const double weights[4] = {0.32, 0.22, 0.28, 0.18};
    const QString ids[4] = {QStringLiteral("soluble_biological_signal"), QStringLiteral("natural_attraction"),
                            QStringLiteral("nutritional_amino_quality"), QStringLiteral("release_availability")};
    for (int i = 0; i < 4; ++i)
        appendHookbaitGroupContribution(dimension.contributions, ids[i], scores[i], scores[i], 1.0, false, weights[i]);
    dimension.preAdjustmentScore = sumPoints(dimension.contributions);

    double v = dimension.preAdjustmentScore;
    // Strong nutrition that the bait cannot release is capped.
    if (release.solubleReleasePotential01 < 0.03 && dimension.groupScores100[2] > 50.0) {
        // Both branches leave an adjustment, and the reason code tells whether it changed
        // anything. With a release potential of 0.02 and an amino score of 90, 51.8 points fall to
        // 50, while 40 points stay 40 with a delta of 0.
        const QString id = QStringLiteral("bio_release_availability_gate");
        if (v > kReleaseAvailabilityCap)
            v = appendHookbaitScoreAdjustment(dimension.adjustments, id, kGlobalCap, v, kReleaseAvailabilityCap,
                                              QStringLiteral("strong_nutrition_no_release_cap"));
        else
            v = appendHookbaitScoreAdjustment(dimension.adjustments, id, kGlobalCap, v, v,
                                              QStringLiteral("strong_nutrition_no_release_cap_no_effect"));
    }
    finishScore(dimension, v);
    return dimension;
}

HookbaitDualPerformance buildHookbaitDualPerformance(const HookbaitDualPerformanceInput &input)
{
    HookbaitDualPerformance result;
    if (!isHookbaitModelApplicable(input.baitKind, input.boilieAuditEnabled))
        return result;
    result.applicable = true;
    // Stands in for missing release evidence, so both dimensions can take a reference. It is
    // declared here because `release` may refer to it until the end of the function.
    const HookbaitReleaseEvidence fallbackRelease;
    const HookbaitReleaseEvidence &release = input.releaseEvidence ? *input.releaseEvidence : fallbackRelease;
    result.mechanical = computeHookbaitMechanicalDimension(input.baitKind, input.physics, release, input.insight,
                                                           input.recipeConfidence, input.boilieAuditEnabled);
    result.biological = computeHookbaitBiologicalDimension(input.baitKind, release, input.insight,
                                                           input.recipeConfidence, input.boilieAuditEnabled,
                                                           input.recipe, input.catalog, input.insightConfig);
    // The profiles' verdicts are only passed on: they change neither score and are not part of the
    // fingerprint. Without a profile the defaults remain.
    if (input.balancedProfile) {
        result.balancedReadiness = qint32(input.balancedProfile->readiness);
        result.balancedMandatoryPassed = input.balancedProfile->mandatoryPassed;
    }
    if (input.hnvProfile) {
        result.hnvReadiness = qint32(input.hnvProfile->readiness);
        result.hnvMandatoryPassed = input.hnvProfile->mandatoryPassed;
    }
    // Has to follow both dimensions, since it hashes their final scores and availabilities.
    result.fingerprint = hookbaitDualPerformanceFingerprint(
        QStringLiteral("dual"), result.methodologyId, result.mechanical.score100, result.biological.score100,
        int(result.mechanical.availability), int(result.biological.availability), input.baitKind);
    // The line is written at info level but only when debug output is on for the category, which
    // also spares the work of composing it otherwise.
    if (lcHookbaitPerformance().isDebugEnabled()) {
        qCInfo(lcHookbaitPerformance).noquote().nospace()
            << "[QVN_HOOKBAIT_PERFORMANCE_DEBUG] baitType=" << baitTypeWord(input.baitKind)
            << " mechScore100=" << result.mechanical.score100 << " bioScore100=" << result.biological.score100
            << " mechPreAdj=" << result.mechanical.preAdjustmentScore
            << " bioPreAdj=" << result.biological.preAdjustmentScore
            << " mechResidual=" << result.mechanical.residual << " bioResidual=" << result.biological.residual
            << " fingerprint=" << result.fingerprint;
    }
    return result;
}
