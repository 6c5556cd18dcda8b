/*
 * Runs the regular composition analysis on a copy of a boilie relabelled as a wafter and packs the
 * hook-bait sections of the result with a rating of how far they can be relied on.
 * analyzeBoilieAsWafterCandidate checks the input, turns away other bait types, builds the
 * projection and hands its insight to completeBoilieWafterCandidate. That step copies the
 * sections, rates them, gathers the texts and hashes last, because each part reads what the
 * earlier ones set. The source recipe and config are only read; the changes go into local copies.
 */
#include "BoilieWafterCandidate.h"

#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/HookbaitLog.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/RecipeIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "core/BaitType.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String kCallerTag("Other.BoilieWafterCandidate");

// These ids are hashed into the fingerprint, so renaming, adding or dropping one changes the
// fingerprint of completed analyses. Reordering them does not, as the list is sorted before
// hashing.
const char *const kNonClaims[] = {
    "candidate_analysis_not_physical_conversion",
    "original_recipe_remains_boilie",
    "no_buoyancy_system_added",
    "drying_level_not_explicitly_modeled",
    "finished_density_not_measured",
    "initial_buoyancy_not_measured",
    "post_immersion_buoyancy_not_measured",
    "exact_field_duration_not_guaranteed",
    "hair_security_not_predicted",
    "fish_response_not_predicted",
};

// The first matching test decides. A low release confidence therefore reports ConfidenceLimited
// even when the dual or time model further down has InsufficientEvidence.
HookbaitAvailability candidateAvailability(const BoilieWafterCandidateAnalysis &a)
{
    using A = HookbaitAvailability;
    const auto &release = a.releaseEvidence;
    // Release evidence and both profiles must be present, but one profile with enough evidence is
    // sufficient; only when both lack it does this test fail the candidate.
    if (!release || !release->evaluated || !a.balancedProfile || !a.hnvProfile
        || (a.balancedProfile->readiness == HookbaitReadiness::InsufficientEvidence
            && a.hnvProfile->readiness == HookbaitReadiness::InsufficientEvidence))
        return A::InsufficientEvidence;
    // The finite check is needed because NaN < 0.42 is false and would pass. Exactly 0.42 is
    // enough, provided the evidence also marks its confidence as sufficient.
    if (!std::isfinite(release->confidence01) || release->confidence01 < 0.42 || !release->confidenceSufficient)
        return A::ConfidenceLimited;
    // A missing dual or time model does not lower the rating. Within the dual model
    // InsufficientEvidence is tested first, so a limited mechanical half with an insufficient
    // biological half counts as insufficient.
    if (a.dualPerformance) {
        const A mechanical = a.dualPerformance->mechanical.availability;
        const A biological = a.dualPerformance->biological.availability;
        if (mechanical == A::InsufficientEvidence || biological == A::InsufficientEvidence)
            return A::InsufficientEvidence;
        if (mechanical == A::ConfidenceLimited || biological == A::ConfidenceLimited)
            return A::ConfidenceLimited;
    }
    if (a.timeModel) {
        if (a.timeModel->availability == A::InsufficientEvidence)
            return A::InsufficientEvidence;
        if (a.timeModel->availability == A::ConfidenceLimited)
            return A::ConfidenceLimited;
    }
    return A::Available;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void boilieWafterCandidateNonClaims(QStringList &list)
{
    for (const char *id : kNonClaims) {
        const QString text = QString::fromLatin1(id);
        // The check lets the function run again on a list that already holds the ids, or other
        // entries, without doubling any.
        if (!list.contains(text))
            list << text;
    }
}

// Reads availability, confidence and non-claims, so these must be final before the call. The
// strengths are not part of the hash: two analyses that differ only there share a fingerprint.
QString boilieWafterCandidateFingerprint(const BoilieWafterCandidateAnalysis &a)
{
    // Confidence enters as fixed text with a precision of 6, so smaller differences do not change
    // the hash.
    QString text = a.methodologyId + QLatin1Char('|') + a.contentFingerprint + QStringLiteral("|wafter|")
                   + hookbaitAvailabilityName(int(a.availability)) + QLatin1Char('|')
                   + hookbaitFixed(a.confidence, 6);
    if (a.releaseEvidence)
        text += QLatin1Char('|') + a.releaseEvidence->fingerprint;
    if (a.balancedProfile)
        text += QLatin1Char('|') + a.balancedProfile->fingerprint;
    if (a.hnvProfile)
        text += QLatin1Char('|') + a.hnvProfile->fingerprint;
    if (a.dualPerformance) {
        // The two notes are added beside the model's own fingerprint, so a changed note gives a
        // new hash even if that fingerprint stays the same.
        text += QLatin1Char('|') + a.dualPerformance->fingerprint + QLatin1Char('|')
                + a.dualPerformance->mechanical.note + QLatin1Char('|') + a.dualPerformance->biological.note;
    }
    if (a.timeModel)
        text += QLatin1Char('|') + a.timeModel->trajectoryFingerprint;
    // Sorting a copy makes the hash independent of the order of the entries while the analysis
    // keeps its own order.
    QStringList sorted = a.nonClaims;
    std::sort(sorted.begin(), sorted.end());
    text += QLatin1Char('|') + sorted.join(QLatin1Char(','));
    return sha1HexOfText(text);
}

void completeBoilieWafterCandidate(BoilieWafterCandidateAnalysis &a, const RecipeCompositionInsight &insight)
{
    a.applicable = true;
    a.releaseEvidence = insight.hookbaitReleaseEvidence;
    a.balancedProfile = insight.hookbaitTargetBalanced;
    a.hnvProfile = insight.hookbaitTargetHnv;
    a.dualPerformance = insight.hookbaitDualPerformance;
    a.timeModel = insight.hookbaitTimeModel;

    const double releaseConfidence = a.releaseEvidence ? a.releaseEvidence->confidence01 : 0.0;
    // NaN has to be caught before the clamp, since std::clamp would hand it through. Missing or
    // non-finite evidence gives 0, and 1.3 gives 1.
    a.confidence = std::isfinite(releaseConfidence) ? std::clamp(releaseConfidence, 0.0, 1.0) : 0.0;
    // Reads the sections copied above; called earlier it would find them empty and report
    // InsufficientEvidence.
    a.availability = candidateAvailability(a);

    boilieWafterCandidateNonClaims(a.nonClaims);
    if (a.releaseEvidence) {
        for (const HookbaitEvidenceLimitation &limitation : a.releaseEvidence->limitations) {
            // Empty codes and codes already in the list are skipped, so a limitation that repeats
            // one of the fixed ids appears once.
            if (!limitation.code.isEmpty() && !a.nonClaims.contains(limitation.code))
                a.nonClaims << limitation.code;
        }
        for (const QString &strength : a.releaseEvidence->strengths) {
            if (!strength.isEmpty() && !a.strengths.contains(strength))
                a.strengths << strength;
        }
    }
    a.fingerprint = boilieWafterCandidateFingerprint(a);
}

BoilieWafterCandidateAnalysis analyzeBoilieAsWafterCandidate(const BoilieWafterCandidateInput &input)
{
    BoilieWafterCandidateAnalysis result;
    const bool debug = lcHookbaitCandidate().isDebugEnabled();
    // The result returned here keeps its defaults, including source bait type 0, which also stands
    // for a boilie. A caller has to look at `applicable`, not at the type.
    if (!input.recipe || !input.ingredientRows || !input.config) {
        if (debug) {
            qCInfo(lcHookbaitCandidate).noquote()
                << "[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] reason=missing_input applicable=0";
        }
        return result;
    }
    const Recipe &recipe = *input.recipe;
    // Taken from the source recipe before the projection is made, so the value identifies the
    // recipe the user has and not its wafter copy.
    result.contentFingerprint = recipeContentFingerprint(recipe);
    result.sourceBaitType = int(recipe.baitType);
    const QString sessionId = recipeSessionId(recipe).left(24);
    if (baitTypeFromInt(result.sourceBaitType) != BaitType::Boilie) {
        // A wafter or pop-up is analysed natively, never as a candidate.
        result.availability = HookbaitAvailability::NotApplicable;
        if (debug) {
            qCInfo(lcHookbaitCandidate).noquote().nospace()
                << "[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] sessionId=" << sessionId
                << " sourceBait=" << result.sourceBaitType
                << " candidateBait=wafter applicable=0 availability=not_applicable";
        }
        return result;
    }

    // The usage purpose is held by both the recipe and the config. Both copies are cleared, as
    // leaving either would carry the boilie's purpose into the wafter reading.
    Recipe projection = recipe;
    projection.baitType = BaitType::Wafter;
    projection.usagePurpose.clear();
    InsightConfig config = *input.config;
    config.usagePurpose.clear();
    // An existing tag is kept in front: "X" becomes "X|Other.BoilieWafterCandidate", so the audit
    // still shows who asked.
    config.auditCallerTag =
        config.auditCallerTag.isEmpty() ? QString(kCallerTag) : config.auditCallerTag + QLatin1Char('|') + kCallerTag;
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(projection, *input.ingredientRows, config, false);
    completeBoilieWafterCandidate(result, insight);

    if (debug) {
        qCInfo(lcHookbaitCandidate).noquote().nospace()
            << "[QVN_BOILIE_WAFTER_CANDIDATE_DEBUG] sessionId=" << sessionId
            << " contentFp=" << result.contentFingerprint.left(12)
            << " sourceBait=boilie candidateBait=wafter applicable=1 availability="
            << hookbaitAvailabilityName(int(result.availability)) << " confidence=" << result.confidence
            << " hasRelease=" << boolText(result.releaseEvidence.has_value())
            << " hasBalanced=" << boolText(result.balancedProfile.has_value())
            << " hasHnv=" << boolText(result.hnvProfile.has_value())
            << " hasDual=" << boolText(result.dualPerformance.has_value())
            << " hasTime=" << boolText(result.timeModel.has_value()) << " fp=" << result.fingerprint.left(12);
    }
    return result;
}
