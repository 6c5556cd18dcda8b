/*
 * Fills the hook-bait results of an insight in a fixed order, since each step reads what earlier
 * ones stored in it. auditHookbaitRelease works out physics and confidence, stores the release
 * evidence and hands over to evaluateHookbaitModels, which adds the target profiles, the dual
 * performance and, for hook baits proper, the time model. Inputs are passed to the builders mostly
 * as pointers to the insight and to locals, so these must stay alive and in place until each
 * builder returns.
 */
#include "analysis/insights/HookbaitReleaseAudit.h"

#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/HookbaitModelSupport.h"
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "analysis/hookbait/HookbaitTimeModelBuilder.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "platform/DiagnosticSwitch.h"

#include <algorithm>

namespace {

// Gives the builders a null pointer for an empty optional. The pointer refers to the value inside
// the optional, so it holds only until that optional is reset or destroyed; do not pass a
// temporary.
template <typename T>
const T *engaged(const std::optional<T> &value)
{
    return value ? &*value : nullptr;
}

bool isHookbait(BaitType baitType)
{
    return isHookbaitType(baitType);
}

} // namespace

namespace RecipeInsightsService {

bool hookbaitReleaseAuditEnabled(BaitType baitType)
{
    // Read at every call: the switch changes results, and tests turn it on and off.
    return baitType == BaitType::Boilie && diagnosticSwitchInt("QVN_HOOKBAIT_RELEASE_AUDIT") != 0;
}

// Only the lift is replaced for a pop-up; the balance score used by the target profiles remains
// that of the estimate. A negative buoyancy score keeps the estimated lift.
BaitPhysicsEstimate hookbaitPhysicsEstimate(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                            BaitType baitType)
{
    BaitPhysicsEstimate physics = BaitPhysics::estimate(recipe, SharedAnalysisDataSnapshot::pinnedPhysicsTable());
    // The pop-up scorer's buoyancy is the better lift figure than the table's.
    if (baitType == BaitType::Popup && insight.buoyancyScore >= 0.0)
        physics.liftScore = insight.buoyancyScore;
    return physics;
}

HookbaitTargetProfileInput hookbaitTargetProfileInput(const RecipeCompositionInsight &insight, BaitType baitType,
                                                      const BaitPhysicsEstimate &physics, bool audit)
{
    HookbaitTargetProfileInput input;
    input.baitKind = int(baitType);
    input.releaseEvidence = insight.hookbaitReleaseEvidence;
    // A balance of 120 becomes 1.0 and one of -5 becomes 0. Leakage below is passed on undivided,
    // so it must already be a fraction, whereas attraction is divided by 100 without a clamp.
    input.physicsBalance01 = std::clamp(physics.balanceScore, 0.0, 100.0) / 100.0;
    input.leakage01 = insight.leakageScore;
    input.attraction01 = insight.attractionScore / 100.0;
    // Without a detected signal the field keeps the default of the input struct, so the models can
    // tell "none detected" from a value set here.
    if (insight.freeAminoSignal.detected)
        input.freeAminoSignal = insight.freeAminoSignal.signal;
    if (baitType == BaitType::Popup) {
        input.popupLift01 = insight.buoyancyScore / 100.0;
        // A negative class score means unknown and leaves the stability at its default; a score of
        // 80 is passed on as 0.8.
        if (insight.popupBuoyancyClassScore >= 0.0)
            input.popupStability01 = insight.popupBuoyancyClassScore / 100.0;
    }
    input.boilieAuditEnabled = audit;
    return input;
}

void auditHookbaitRelease(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config,
                          BaitType baitType)
{
    const bool audit = hookbaitReleaseAuditEnabled(baitType);
    if (!isHookbaitModelApplicable(baitType, audit))
        return;
    const BaitPhysicsEstimate physics = hookbaitPhysicsEstimate(recipe, insight, baitType);
    // Computed once, before the new evidence is stored, and shared by the evidence builder and the
    // model chain so that both work from the same confidence.
    const RecipeConfidence confidence = RecipeConfidence::evaluate(recipe, insight, config, config.catalog);

    HookbaitReleaseEvidenceInput request;
    request.recipe = &recipe;
    request.insight = &insight;
    request.physics = &physics;
    request.recipeConfidence = &confidence;
    request.baitKind = int(baitType);
    request.boilieAsHookbait = audit;
    // Must be stored before the chain is called: evaluateHookbaitModels returns at once without
    // it, and the target profiles take their evidence from this field.
    insight.hookbaitReleaseEvidence = buildHookbaitReleaseEvidence(request);

    evaluateHookbaitModels(insight, baitType, physics, confidence, recipe, config);
}

void evaluateHookbaitModels(RecipeCompositionInsight &insight, BaitType baitType, const BaitPhysicsEstimate &physics,
                            const RecipeConfidence &confidence, const Recipe &recipe, const InsightConfig &config)
{
    const bool audit = hookbaitReleaseAuditEnabled(baitType);
    // Repeats the caller's check because this function can also be called directly. Returning here
    // clears nothing, so profiles or models stored earlier stay in the insight.
    if (!isHookbaitModelApplicable(baitType, audit) || !insight.hookbaitReleaseEvidence)
        return;

    // One input serves both target profiles, so they differ only by the profile index: 0 for
    // balanced, 1 for HNV.
    const HookbaitTargetProfileInput targetInput = hookbaitTargetProfileInput(insight, baitType, physics, audit);
    insight.hookbaitTargetBalanced = evaluateHookbaitTargetProfiles(0, targetInput);
    insight.hookbaitTargetHnv = evaluateHookbaitTargetProfiles(1, targetInput);

    // A named local because the inputs below take the address of the overall figure, unlike the
    // evidence request, which points to the whole RecipeConfidence.
    const double overall = confidence.overall;
    HookbaitDualPerformanceInput dual;
    dual.baitKind = baitType;
    dual.insight = &insight;
    dual.physics = &physics;
    dual.releaseEvidence = engaged(insight.hookbaitReleaseEvidence);
    dual.balancedProfile = engaged(insight.hookbaitTargetBalanced);
    dual.hnvProfile = engaged(insight.hookbaitTargetHnv);
    dual.recipeConfidence = &overall;
    dual.recipe = &recipe;
    dual.catalog = config.catalog;
    dual.insightConfig = &config;
    dual.boilieAuditEnabled = audit;
    // Needs both target profiles in place, as the input points into their fields. The result goes
    // to a separate field, so storing it leaves those pointers valid.
    insight.hookbaitDualPerformance = buildHookbaitDualPerformance(dual);

    // The time model describes a hook bait in water; an audited boilie has none.
    if (!isHookbait(baitType))
        return;
    HookbaitBiologicalSnapshotInput biologicalInput;
    biologicalInput.baitKind = int(baitType);
    biologicalInput.insight = &insight;
    biologicalInput.releaseEvidence = engaged(insight.hookbaitReleaseEvidence);
    biologicalInput.recipeConfidence = &overall;
    // Held only in this local and not stored in the insight; its one use is as input to the time
    // model.
    const HookbaitBiologicalSnapshot biological = buildHookbaitBiologicalSnapshot(biologicalInput);

    HookbaitTimeModelInput timeInput;
    timeInput.baitKind = baitType;
    timeInput.insight = &insight;
    timeInput.physics = &physics;
    timeInput.releaseEvidence = engaged(insight.hookbaitReleaseEvidence);
    // Reads the dual performance stored above, which is why the time model comes last.
    timeInput.dualPerformance = engaged(insight.hookbaitDualPerformance);
    timeInput.biologicalSnapshot = &biological;
    timeInput.recipeConfidence = &overall;
    insight.hookbaitTimeModel = buildHookbaitTimeModel(timeInput);
}

} // namespace RecipeInsightsService
