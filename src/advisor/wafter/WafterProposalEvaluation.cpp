/*
 * Turns development proposals into at most three ranked recommendations by trying each one on a
 * copy of the recipe. A proposal passes a cheap precheck, then a full candidate analysis, then
 * safeguards against the baseline snapshot and a minimum improvement; the first stage that fails
 * records a rejection id in the shared advice and ends that proposal. Survivors become
 * recommendations carrying both snapshots and a rank score, and the ranking sorts, filters and
 * caps them. Throughout, targetKind 1 selects the HNV readiness and gates and other values the
 * balanced ones, while blocked shifts priority towards mechanical goals.
 */
#include "WafterProposalEvaluation.h"
#include "analysis/catalogprep/AnalysisLines.h"

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "advisor/wafter/WafterCandidateSnapshot.h"
#include "advisor/wafter/WafterProposals.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDryRunLimit = 18;
constexpr int kOperationLimit = 2;
constexpr int kRecommendationLimit = 3;
// The tiny excess over 40, as over 20 below, lets a sum that should equal the limit pass despite
// floating-point rounding.
constexpr double kDryDisplacementLimit = 40.000000001;
constexpr double kLiquidDisplacementLimit = 20.000000001;
constexpr double kMassTolerance = 1e-6;

int readinessOf(const WafterCandidateSnapshot &snapshot, int targetKind)
{
    // Readiness is used in arithmetic, so a value outside 0 to 3 counts as 0 and cannot distort
    // the improvement score.
    const int readiness = targetKind == 1 ? snapshot.hnvReadiness : snapshot.balancedReadiness;
    return readiness >= 0 && readiness <= 3 ? readiness : 0;
}

const QStringList &failedGatesOf(const WafterCandidateSnapshot &snapshot, int targetKind)
{
    return targetKind == 1 ? snapshot.hnvFailedGates : snapshot.balancedFailedGates;
}

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    // Matches case-sensitive substrings, so a goal id counts as soon as one of the words appears
    // anywhere in it.
    return std::any_of(words.begin(), words.end(),
                       [&text](const char *word) { return text.contains(QLatin1String(word)); });
}

/** The current candidate's value of a focus metric, from the profile of the path. */
double currentMetricValue(const BoilieWafterCandidateAnalysis &candidate, const QString &metricId, int targetKind)
{
    // Kind 0 prefers the balanced profile but falls back to the HNV one when it is absent. No
    // profile, or no usable target, gives 0.0.
    const HookbaitTargetProfileResult *profile = nullptr;
    if (targetKind == 0 && candidate.balancedProfile)
        profile = &*candidate.balancedProfile;
    else if (candidate.hnvProfile)
        profile = &*candidate.hnvProfile;
    if (!profile)
        return 0.0;
    for (const HookbaitTargetResult &target : profile->targets) {
        if (target.id == metricId && target.available && std::isfinite(target.value))
            return target.value;
    }
    return 0.0;
}

void refuse(BoilieToWafterAdvice &advice, const QString &id)
{
    ++advice.rejectedCount;
    advice.proposalRejectionIds << id;
}

} // namespace

// Returns an empty string when the proposal may be analysed, otherwise the rejection id. The
// output copy is written only on success and may be null; seenKeys must be shared across the
// proposals of one run for duplicates to be found.
QString precheckWafterProposal(const WafterDevelopmentProposal &proposal, const Recipe &recipe,
                               QSet<QString> &seenKeys, Recipe *copy)
{
    const QList<WafterFormulationOperation> &ops = proposal.operations;
    if (ops.size() > kOperationLimit)
        return QStringLiteral("reject_too_many_ops");
    // The emptiness test must come first, as constFirst needs a non-empty list. A proposal led by
    // an operation with liquid equal to 1 is exempt here but still meets the dry mass check on the
    // applied recipe below.
    if (!ops.isEmpty() && !operationsPreserveDryMass(ops) && ops.constFirst().liquid != 1)
        return QStringLiteral("reject_mass_not_preserved");
    // The key joins tokens in operation order, so the same two operations swapped around count as
    // a different proposal.
    QString key;
    for (const WafterFormulationOperation &op : ops)
        key += op.token + QLatin1Char(';');
    if (seenKeys.contains(key))
        return QStringLiteral("reject_duplicate_fingerprint");
    // Recorded before the remaining checks, so repeating a proposal that fails one of them is
    // reported as a duplicate.
    seenKeys.insert(key);

    // Absolute amounts add up, so both sides of a swap count: taking 20 from one dry ingredient
    // and adding 20 to another uses the whole dry limit of 40.
    double dryMoved = 0.0;
    double liquidMoved = 0.0;
    for (const WafterFormulationOperation &op : ops)
        (op.liquid != 0 ? liquidMoved : dryMoved) += std::abs(op.delta);
    if (dryMoved > kDryDisplacementLimit || liquidMoved > kLiquidDisplacementLimit)
        return QStringLiteral("reject_displacement_exceeded");

    // Operations run on a local copy, so a failure halfway leaves both the source recipe and the
    // caller's output untouched.
    Recipe applied = recipe;
    if (!applyWafterOperations(&applied, ops))
        return QStringLiteral("reject_apply_ops_failed");
    if (std::abs(RecipeMath::dryGramsOfRecipe(applied) - RecipeMath::dryGramsOfRecipe(recipe)) > kMassTolerance)
        return QStringLiteral("reject_dry_mass_tolerance");
    if (copy)
        *copy = std::move(applied);
    return {};
}

bool wafterProjectionPassesSafeguards(const WafterCandidateSnapshot &baseline,
                                      const WafterCandidateSnapshot &projected, int targetKind)
{
    // Comes first because NaN makes the threshold comparisons below false, which would let a
    // broken projection through.
    if (!std::isfinite(projected.mechanicalScore100) || !std::isfinite(projected.biologicalScore100)
        || !projected.mechanicalReconciled || !projected.biologicalReconciled)
        return false;
    if (projected.structuralBreakdownRisk01 >= 0.9)
        return false;
    // The floor applies only to positive evidence: 0.15 is refused, while exactly 0 skips this
    // test.
    if (projected.structuralRetentionEvidence01 > 0.0 && projected.structuralRetentionEvidence01 < 0.2)
        return false;
    // Compares gates by name, not by count: clearing two gates does not make up for one that newly
    // fails.
    const QStringList &before = failedGatesOf(baseline, targetKind);
    for (const QString &gate : failedGatesOf(projected, targetKind)) {
        if (!before.contains(gate))
            return false;
    }
    // Refuses a real fall through 0.42, not a small slip: 0.45 to 0.41 is refused, 0.43 to 0.415
    // passes. A baseline already below 0.42 is not tested.
    if (targetKind == 0 && baseline.physicsBalance01 >= 0.42 && projected.physicsBalance01 < 0.42
        && baseline.physicsBalance01 - projected.physicsBalance01 > 0.02)
        return false;
    return true;
}

double wafterImprovementScore(const WafterCandidateSnapshot &baseline, const WafterCandidateSnapshot &projected,
                              int targetKind)
{
    // In each branch the weights sum to 1. Breakdown risk is subtracted the other way round
    // because a lower risk is better, and the biological score is divided by 100 to match the 0 to
    // 1 scale of the other terms.
    double d = 0.0;
    if (targetKind == 1) {
        d = (projected.releaseQuality01 - baseline.releaseQuality01) * 0.25
            + (projected.structuralRetentionEvidence01 - baseline.structuralRetentionEvidence01) * 0.2
            + (baseline.structuralBreakdownRisk01 - projected.structuralBreakdownRisk01) * 0.15
            + (projected.solubleReleasePotential01 - baseline.solubleReleasePotential01) * 0.15
            + ((projected.biologicalScore100 - baseline.biologicalScore100) / 100.0) * 0.25;
    } else {
        d = (projected.physicsBalance01 - baseline.physicsBalance01) * 0.35
            + (baseline.structuralBreakdownRisk01 - projected.structuralBreakdownRisk01) * 0.25
            + (projected.structuralRetentionEvidence01 - baseline.structuralRetentionEvidence01) * 0.25
            + (projected.releaseQuality01 - baseline.releaseQuality01) * 0.15;
    }
    // Discrete progress outweighs small metric shifts: one readiness step and one cleared gate
    // with d at -0.05 give 0.2 + 0.15 - 0.05 = 0.30.
    const int readinessGain = readinessOf(projected, targetKind) - readinessOf(baseline, targetKind);
    const qsizetype gatesCleared = failedGatesOf(baseline, targetKind).size() - failedGatesOf(projected, targetKind).size();
    return readinessGain * 0.2 + double(gatesCleared) * 0.15 + d;
}

QString wafterImprovementRefusal(double improvementScore, int adviceAvailability)
{
    // Written as a negated comparison so that a NaN score is refused too.
    if (!(improvementScore >= 0.01))
        return QStringLiteral("reject_meaningful_improvement");
    // Availability 1 raises the bar: a score of 0.012 passes otherwise but is refused here.
    if (adviceAvailability == 1 && improvementScore < 0.015)
        return QStringLiteral("reject_confidence_limited_benefit");
    return {};
}

double wafterRecommendationRankScore(const WafterDevelopmentRecommendation &r, int targetKind, bool blocked)
{
    // An improved gate outweighs ordinary metric gains: it adds 100, while a mechanical rise of 10
    // points, a delta of 0.1, adds 5. Biological gains weigh about three times as much for kind 1.
    double score = (r.gateImproved ? 100.0 : 0.0) + (r.gatePassed ? 40.0 : 0.0) + r.mechanicalDelta01 * 50.0
                   + r.improvementScore * 35.0 + r.biologicalDelta01 * (targetKind == 1 ? 25.0 : 8.0)
                   + r.confidence01 * 5.0;
    int count = 0;
    double moved = 0.0;
    bool inRecipe = false;
    bool inInventory = false;
    for (const WafterFormulationOperation &op : r.operations) {
        if (op.kind == int(WafterOperationKind::Review))
            continue;
        ++count;
        moved += std::abs(op.delta);
        inRecipe = inRecipe || op.inRecipe;
        inInventory = inInventory || op.inInventory;
    }
    // Favours small interventions: two operations moving 10 each cost 2 * 2 + 0.15 * 20 = 7
    // points. Review operations were skipped above and neither cost nor earn anything. The bonuses
    // below do not add up; an ingredient already in the recipe takes precedence over one in the
    // inventory.
    score -= 2.0 * count + 0.15 * moved;
    if (inRecipe)
        score += 3.0;
    else if (inInventory)
        score += 1.5;
    // The gap of 250 points between the two outcomes puts mechanical goals ahead of others in
    // nearly any mix.
    if (blocked)
        score += containsAny(r.goalId, {"mechanical", "balance", "structure", "retention", "breakdown"}) ? 50.0 : -200.0;
    return score;
}

QList<WafterDevelopmentRecommendation> rankWafterRecommendations(QList<WafterDevelopmentRecommendation> accepted,
                                                                 bool blocked)
{
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const WafterDevelopmentRecommendation &a, const WafterDevelopmentRecommendation &b) {
                         if (a.rankScore != b.rankScore)
                             return a.rankScore > b.rankScore;
                         // Breaking ties by fingerprint keeps the order independent of the order
                         // in which proposals arrived.
                         return a.fingerprint < b.fingerprint;
                     });
    // Filters before the cap so that other goals cannot take one of the three places. The word
    // list is narrower than the one used for scoring, and if nothing matches, the full sorted list
    // is kept.
    if (blocked) {
        QList<WafterDevelopmentRecommendation> mechanical;
        for (const WafterDevelopmentRecommendation &r : std::as_const(accepted)) {
            if (containsAny(r.goalId, {"mechanical", "balance", "structure"}))
                mechanical << r;
        }
        if (!mechanical.isEmpty())
            accepted = mechanical;
    }
    if (accepted.size() > kRecommendationLimit)
        accepted.resize(kRecommendationLimit);
    return accepted;
}

QList<WafterDevelopmentRecommendation> evaluateWafterProposals(WafterPathContext &context, int targetKind,
                                                               const QList<WafterDevelopmentProposal> &proposals,
                                                               bool blocked)
{
    // The four context pointers are dereferenced without a check, as is request.candidate later,
    // so the caller must set them all.
    BoilieToWafterAdvice &advice = *context.advice;
    const BoilieToWafterAdviceRequest &request = *context.request;
    const Recipe &recipe = *context.recipe;
    const WafterCandidateSnapshot &baseline = *context.baseline;
    QSet<QString> seenKeys;
    int dryRuns = 0;
    QList<WafterDevelopmentRecommendation> accepted;

    for (const WafterDevelopmentProposal &proposal : proposals) {
        // Only proposals that pass the precheck use up this budget. Once it is spent, the rest are
        // dropped without a rejection id.
        if (dryRuns >= kDryRunLimit)
            break;
        Recipe copy;
        const QString precheck = precheckWafterProposal(proposal, recipe, seenKeys, &copy);
        if (!precheck.isEmpty()) {
            refuse(advice, precheck);
            continue;
        }
        // The input points at the copy local to this iteration, so nothing kept afterwards may
        // refer to it.
        const BoilieWafterCandidateInput input{&copy, request.ingredientRows, request.config};
        const BoilieWafterCandidateAnalysis dryRun =
            context.dryRun ? context.dryRun(input) : analyzeBoilieAsWafterCandidate(input);
        // The local counter limits this call alone, while the one in the advice keeps adding up
        // over calls that share it.
        ++dryRuns;
        ++advice.dryRunCount;
        if (!dryRun.applicable) {
            refuse(advice, QStringLiteral("reject_projected_not_applicable"));
            continue;
        }
        WafterCandidateSnapshot projected = buildWafterCandidateSnapshot(dryRun, proposal.focusMetricIds);
        // The snapshot builder set before equal to after, both from the projection. The current
        // candidate's value goes in here, with 0.0 standing in when it has none.
        for (WafterMetricDelta &delta : projected.metricDeltas)
            delta.before = currentMetricValue(*request.candidate, delta.metricId, targetKind);
        if (!wafterProjectionPassesSafeguards(baseline, projected, targetKind)) {
            refuse(advice, QStringLiteral("reject_projection_safeguard"));
            continue;
        }
        const double improvement = wafterImprovementScore(baseline, projected, targetKind);
        const QString weak = wafterImprovementRefusal(improvement, advice.availability);
        if (!weak.isEmpty()) {
            refuse(advice, weak);
            continue;
        }

        QString key;
        for (const WafterFormulationOperation &op : proposal.operations)
            key += op.token + QLatin1Char(';');
        WafterDevelopmentRecommendation r;
        // Shortened to 16 hex digits. Hashing the operations with the projected fingerprint gives
        // the same proposal and outcome the same id on every run.
        r.recommendationId = sha1HexOfText(key + QLatin1Char('|') + projected.fingerprint).left(16);
        r.targetKind = targetKind;
        r.priority = blocked ? int(WafterRecommendationPriority::Critical) : proposal.priority;
        r.goalId = proposal.goalId;
        r.operations = proposal.operations;
        r.focusMetricIds = proposal.focusMetricIds;
        r.reasonIds = proposal.reasonIds;
        r.limitations = advice.nonClaims;
        r.projected = projected;
        r.baseline = baseline;
        r.improvementScore = improvement;
        r.mechanicalDelta01 = (projected.mechanicalScore100 - baseline.mechanicalScore100) / 100.0;
        r.biologicalDelta01 = (projected.biologicalScore100 - baseline.biologicalScore100) / 100.0;
        r.gateImproved = failedGatesOf(projected, targetKind).size() < failedGatesOf(baseline, targetKind).size();
        r.gatePassed = targetKind == 1 ? projected.hnvMandatoryPassed : projected.balancedMandatoryPassed;
        r.breakdownBelowLimit = projected.structuralBreakdownRisk01 < 0.9;
        r.dryMassPreserved = operationsPreserveDryMass(proposal.operations);
        // A changed liquid basis does not refuse the proposal; it is passed on as an extra
        // limitation of this recommendation, leaving the advice's own list as it was.
        r.liquidBasisPreserved =
            std::abs(recipeLiquidBasisGrams(copy) - recipeLiquidBasisGrams(recipe)) <= kMassTolerance;
        if (!r.liquidBasisPreserved)
            r.limitations << QStringLiteral("limitation_liquid_basis_changed");
        r.confidence01 = advice.confidence01;
        // Has to follow the assignments above, since the rank score reads the deltas, gate flags,
        // improvement, operations, goal and confidence from r.
        r.rankScore = wafterRecommendationRankScore(r, targetKind, blocked);
        r.fingerprint = sha1HexOfText(r.recommendationId + QLatin1Char('|') + projected.fingerprint);
        accepted << r;
    }
    return rankWafterRecommendations(accepted, blocked);
}
