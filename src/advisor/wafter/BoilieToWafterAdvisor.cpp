/*
 * Turns one finished candidate analysis of a boilie into advice with two development paths,
 * balanced and HNV. adviseBoilieToWafter runs the gates, builds a single baseline snapshot and
 * passes it, with the advice under construction, through a shared context to
 * buildWafterDevelopmentPath, once per target. A path returns early on thin evidence or an aligned
 * baseline; otherwise it collects ingredients, generates proposals and has them evaluated. Both
 * paths add to the counters of the same advice, and their fingerprints go into the advice
 * fingerprint, so that is computed last.
 */
#include "BoilieToWafterAdvisor.h"

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "advisor/wafter/WafterProposalEvaluation.h"
#include "advisor/wafter/WafterProposals.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

QString kindName(int targetKind)
{
    return hookbaitTargetProfileKindName(targetKind);
}

void logRefusal(const char *reason)
{
    // The message goes out at info level but is tied to the category's debug switch, so refusals
    // stay quiet in normal runs.
    if (lcHookbaitAdvisor().isDebugEnabled()) {
        qCInfo(lcHookbaitAdvisor).noquote().nospace()
            << "[QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG] reason=" << reason << " applicable=0";
    }
}

/** The refused advice; `advice` may already carry what the last gate set. */
BoilieToWafterAdvice refuseBoilieToWafterAdvice(BoilieToWafterAdvice advice, const char *reason)
{
    // Both fields are set again because the availability gate refuses after applicable was already
    // true. The source fingerprint and confidence set by then stay in the refused advice.
    advice.applicable = false;
    advice.availability = int(HookbaitAvailability::NotApplicable);
    // Only the reason enters the hash, for example "na|opt_in_off", so two recipes refused for the
    // same reason share a fingerprint.
    advice.advisorFingerprint = sha1HexOfText(QStringLiteral("na|") + QLatin1String(reason));
    logRefusal(reason);
    return advice;
}

// Stands in for real proposals when the evidence is insufficient: one Review operation without an
// ingredient or amounts, and limitations saying that exact operations are withheld.
WafterDevelopmentRecommendation reviewRecommendation(const WafterCandidateSnapshot &baseline, int targetKind,
                                                     double confidence01)
{
    WafterDevelopmentRecommendation review;
    review.recommendationId = QStringLiteral("review_%1").arg(kindName(targetKind));
    review.targetKind = targetKind;
    review.priority = int(WafterRecommendationPriority::Medium);
    review.goalId = QStringLiteral("goal_review_data");
    review.reasonIds = QStringList{QStringLiteral("reason_insufficient_evidence")};
    review.limitations = QStringList{QStringLiteral("limitation_withhold_exact_ops")};
    WafterFormulationOperation operation;
    operation.kind = int(WafterOperationKind::Review);
    operation.availability = int(WafterCandidateAvailability::NotInInventory);
    review.operations << operation;
    // The same snapshot on both sides makes a before/after comparison come out as no change.
    review.projected = baseline;
    review.baseline = baseline;
    review.liquidBasisPreserved = true;
    review.confidence01 = confidence01;
    // The id holds nothing but the target kind, so this fingerprint is the same for different
    // recipes and confidences.
    review.fingerprint = sha1HexOfText(review.recommendationId);
    return review;
}

} // namespace

// These names must keep the order of the kPathStatus table in the wafter explanations, which is
// indexed by the same number and whose ids end in the same words.
QString wafterDevelopmentPathStatusName(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("already_aligned");
    case 2:
        return QStringLiteral("no_safe_improvement");
    case 3:
        return QStringLiteral("insufficient_evidence");
    case 4:
        return QStringLiteral("no_eligible_ingredient");
    case 5:
        return QStringLiteral("mechanical_blocker");
    default:
        return QStringLiteral("none");
    }
}

QString wafterRecommendationPriorityName(int priority)
{
    switch (priority) {
    case 0:
        return QStringLiteral("critical");
    case 1:
        return QStringLiteral("high");
    case 3:
        return QStringLiteral("low");
    // Priority 2 has no case of its own; it lands here together with unknown values.
    default:
        return QStringLiteral("medium");
    }
}

QString wafterCandidateAvailabilityName(int availability)
{
    switch (availability) {
    case 0:
        return QStringLiteral("in_recipe");
    case 1:
        return QStringLiteral("in_inventory");
    case 3:
        return QStringLiteral("not_in_inventory");
    // Takes value 2 as well as unknown ones.
    default:
        return QStringLiteral("available_in_catalog");
    }
}

QString boilieToWafterAdvisorConfigFingerprint()
{
    // The order and the number format are part of the hash: 0.5 enters as "0.500000". The limits
    // are written out as literals, so changing a limit elsewhere leaves this fingerprint as it is
    // until the list is changed too.
    const QStringList parts{BoilieToWafterAdvice().methodologyId,
                            QString::number(3),
                            QString::number(2),
                            QString::number(24),
                            QString::number(18),
                            QString::number(40.0, 'f', 6),
                            QString::number(20.0, 'f', 6),
                            QString::number(1e-6, 'e', 6),
                            QString::number(0.01, 'f', 6),
                            QString::number(0.5, 'f', 6)};
    return sha1HexOfText(parts.join(QLatin1Char('|')));
}

// Checks run from the recorded gate failures to the raw values, and the first hit decides. A true
// result does not end a path; it is passed on to proposal generation and evaluation.
bool hasMechanicalBlocker(const WafterCandidateSnapshot &snapshot, int targetKind)
{
    // Failed gates outside these four do not block by themselves.
    static const QStringList mechanicalGates{QStringLiteral("physics_balance"),
                                             QStringLiteral("structural_breakdown_risk"),
                                             QStringLiteral("structural_retention_evidence"),
                                             QStringLiteral("release_quality")};
    const QStringList &failed = targetKind == 1 ? snapshot.hnvFailedGates : snapshot.balancedFailedGates;
    for (const QString &gate : failed) {
        if (mechanicalGates.contains(gate))
            return true;
    }
    // The finite check keeps an infinite risk from counting as a high one. The bound is inclusive:
    // 0.85 blocks, 0.84 does not.
    if (std::isfinite(snapshot.structuralBreakdownRisk01) && snapshot.structuralBreakdownRisk01 >= 0.85)
        return true;
    // Zero does not trigger this check, only a positive value below the bound: 0.10 blocks, while
    // 0.0 and 0.25 pass.
    if (snapshot.structuralRetentionEvidence01 > 0.0 && snapshot.structuralRetentionEvidence01 < 0.25)
        return true;
    // Applies to the balanced target alone. A balance of 0.30 blocks that path, but the same value
    // does not block HNV here.
    return targetKind == 0 && snapshot.physicsBalance01 > 0.0 && snapshot.physicsBalance01 < 0.35;
}

// Requires baseline, advice, recipe and request to be set in the context, since they are
// dereferenced without a check. Each exit sets a fingerprint, because the advice fingerprint is
// built from both paths.
WafterDevelopmentPath buildWafterDevelopmentPath(WafterPathContext &context, int targetKind)
{
    const WafterCandidateSnapshot &baseline = *context.baseline;
    BoilieToWafterAdvice &advice = *context.advice;
    WafterDevelopmentPath path;
    path.targetKind = targetKind;
    path.currentReadiness = targetKind == 1 ? baseline.hnvReadiness : baseline.balancedReadiness;
    // The projection starts equal to the current state, so a path that ends without a
    // recommendation reports no change.
    path.projectedReadiness = path.currentReadiness;
    path.gatesCurrentlyPassed = targetKind == 1 ? baseline.hnvMandatoryPassed : baseline.balancedMandatoryPassed;
    path.gatesProjectedPassed = path.gatesCurrentlyPassed;
    path.nonClaims = advice.nonClaims;
    path.status = int(WafterDevelopmentPathStatus::None);

    // Tested before alignment, so a baseline that reads as aligned on insufficient evidence still
    // gets a review item. This exit comes before the counters, so that item is not in
    // displayedCount.
    if (advice.availability == int(HookbaitAvailability::InsufficientEvidence)) {
        path.status = int(WafterDevelopmentPathStatus::InsufficientEvidence);
        path.recommendations << reviewRecommendation(baseline, targetKind, advice.confidence01);
        path.fingerprint = sha1HexOfText(path.recommendations.constFirst().fingerprint);
        return path;
    }
    // Aligned readiness alone is not enough; the mandatory gates of this target must have passed
    // too.
    if (path.currentReadiness == int(HookbaitReadiness::Aligned) && path.gatesCurrentlyPassed) {
        path.status = int(WafterDevelopmentPathStatus::AlreadyAligned);
        path.fingerprint = sha1HexOfText(QStringLiteral("aligned|") + kindName(targetKind));
        return path;
    }
    const bool blocked = hasMechanicalBlocker(baseline, targetKind);
    // A blocker is noted but work goes on, since a proposal may still lead out of it. The
    // limitation stays on the path even if the status is replaced below.
    if (blocked) {
        path.limitations << QStringLiteral("blocker_mechanical_viability");
        path.status = int(WafterDevelopmentPathStatus::MechanicalBlocker);
    }

    const BoilieToWafterAdviceRequest &request = *context.request;
    const WafterCandidateLists lists =
        collectWafterCandidateIngredients(*context.recipe, request.catalog, request.ingredientRows);
    WafterProposalGeneration generation;
    generation.targetKind = targetKind;
    generation.blocked = blocked;
    generation.recipe = context.recipe;
    generateWafterProposals(generation, lists, baseline,
                            advice.availability == int(HookbaitAvailability::ConfidenceLimited), request.catalog,
                            request.ingredientRows);
    advice.proposalCount += int(generation.proposals.size());

    if (generation.proposals.isEmpty()) {
        // Having no buoyancy aid, binder or soluble food outranks a blocker as the status. With at
        // least one of them present, a blocker found above is kept.
        if (lists.buoyancyAids.isEmpty() && lists.binders.isEmpty() && lists.solubleFoods.isEmpty())
            path.status = int(WafterDevelopmentPathStatus::NoEligibleIngredient);
        else if (path.status != int(WafterDevelopmentPathStatus::MechanicalBlocker))
            path.status = int(WafterDevelopmentPathStatus::NoSafeImprovement);
        path.fingerprint = sha1HexOfText(QStringLiteral("empty|") + QString::number(path.status));
        return path;
    }

    path.recommendations = evaluateWafterProposals(context, targetKind, generation.proposals, blocked);
    QString fingerprintText = kindName(targetKind);
    if (!path.recommendations.isEmpty()) {
        // The first recommendation speaks for the whole path, so the order returned by the
        // evaluation decides the projected readiness and gates.
        const WafterDevelopmentRecommendation &first = path.recommendations.constFirst();
        // Clears a MechanicalBlocker status as well: None here means that there are
        // recommendations to show.
        path.status = int(WafterDevelopmentPathStatus::None);
        path.projectedReadiness = targetKind == 1 ? first.projected.hnvReadiness : first.projected.balancedReadiness;
        path.gatesProjectedPassed = first.gatePassed;
    } else {
        // Proposals existed but none survived evaluation. This replaces a blocker status too,
        // while its limitation remains.
        path.status = int(WafterDevelopmentPathStatus::NoSafeImprovement);
    }
    // Fingerprints are joined in list order, so the same recommendations in another order give
    // another path fingerprint.
    for (const WafterDevelopmentRecommendation &recommendation : std::as_const(path.recommendations))
        fingerprintText += recommendation.fingerprint;
    path.fingerprint = sha1HexOfText(fingerprintText);
    advice.displayedCount += int(path.recommendations.size());
    return path;
}

// The order of the gates matters: the pointers are checked before they are dereferenced, and the
// cheap checks come before the recipe is fingerprinted.
BoilieToWafterAdvice adviseBoilieToWafter(const BoilieToWafterAdviceRequest &request)
{
    BoilieToWafterAdvice advice;
    if (!request.optIn)
        return refuseBoilieToWafterAdvice(advice, "opt_in_off");
    if (!request.recipe || !request.candidate || !request.ingredientRows || !request.config)
        return refuseBoilieToWafterAdvice(advice, "missing_input");
    const Recipe &recipe = *request.recipe;
    const BoilieWafterCandidateAnalysis &candidate = *request.candidate;
    if (recipe.baitType != BaitType::Boilie)
        return refuseBoilieToWafterAdvice(advice, "not_boilie");
    if (!candidate.applicable)
        return refuseBoilieToWafterAdvice(advice, "candidate_not_applicable");
    // An analysis without a content fingerprint skips this comparison; one that has it must match
    // the recipe as it is now, or the advice would rest on outdated content.
    if (!candidate.contentFingerprint.isEmpty() && candidate.contentFingerprint != recipeContentFingerprint(recipe))
        return refuseBoilieToWafterAdvice(advice, "candidate_fingerprint_mismatch");

    advice.applicable = true;
    advice.sourceCandidateFingerprint = candidate.fingerprint;
    advice.baselineReused = true;
    // std::clamp would let NaN through, so non-finite confidence becomes 0.0 first. A value of 1.4
    // is cut to 1.0.
    advice.confidence01 = std::isfinite(candidate.confidence) ? std::clamp(candidate.confidence, 0.0, 1.0) : 0.0;
    const int availability = int(candidate.availability);
    // Only 0 to 2 go on. A refusal here goes through the helper, which turns applicable off again.
    if (availability < 0 || availability > 2)
        return refuseBoilieToWafterAdvice(advice, "candidate_availability_na");
    advice.availability = availability;

    // Must be filled before the paths are built, because each path copies this list at its start.
    advice.nonClaims = QStringList{QStringLiteral("analytical_preview_only"), QStringLiteral("no_recipe_changes_applied"),
                                   QStringLiteral("processing_drying_density_affect_real_wafter"),
                                   QStringLiteral("not_fish_response_prediction"),
                                   QStringLiteral("not_measured_buoyancy_guarantee")};
    const WafterCandidateSnapshot baseline = buildWafterCandidateSnapshot(candidate, {});
    // The context points at locals of this function and at the caller's inputs, so it must not
    // outlive this call.
    WafterPathContext context{&baseline, &advice, &recipe, &request, {}};
    // Both paths share one context, so whatever the balanced run leaves in it is seen by the HNV
    // run.
    advice.balancedPath = buildWafterDevelopmentPath(context, 0);
    advice.hnvPath = buildWafterDevelopmentPath(context, 1);
    if (!advice.balancedPath.limitations.isEmpty() || !advice.hnvPath.limitations.isEmpty()) {
        // Balanced limitations come first and HNV adds only new ones, so a blocker on both paths
        // is listed once.
        advice.limitations = advice.balancedPath.limitations;
        for (const QString &id : std::as_const(advice.hnvPath.limitations)) {
            if (!advice.limitations.contains(id))
                advice.limitations << id;
        }
    }
    advice.advisorFingerprint = sha1HexOfText(advice.methodologyId + advice.sourceCandidateFingerprint
                                              + advice.balancedPath.fingerprint + advice.hnvPath.fingerprint);
    if (lcHookbaitAdvisor().isDebugEnabled()) {
        qCInfo(lcHookbaitAdvisor).noquote().nospace()
            << "[QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG] methodology=" << advice.methodologyId
            << " baselineReused=" << (advice.baselineReused ? "true" : "false")
            << " proposals=" << advice.proposalCount << " rejected=" << advice.rejectedCount
            << " dryRuns=" << advice.dryRunCount << " displayed=" << advice.displayedCount
            << " fingerprint=" << advice.advisorFingerprint.left(12);
    }
    return advice;
}
