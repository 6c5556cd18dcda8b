/*
 * Fills hook-bait cases by hand and runs one through the hook-bait models. The pop-up and
 * strong-release cases start from the neutral wafter and overwrite some values, so a change to the
 * neutral one can reach both. A case turns itself into model inputs, and the chain builder passes
 * earlier results on to the later models. The release, dual, snapshot and time inputs point into
 * the case, so it must outlive them.
 */
#include "HookbaitFixtures.h"

#include "support/Builders.h"

#include <algorithm>

namespace TestSupport {

HookbaitReleaseEvidenceInput HookbaitCase::releaseInput(bool withConfidence) const
{
    HookbaitReleaseEvidenceInput input;
    input.recipe = &recipe;
    input.insight = &insight;
    input.physics = &physics;
    // A left-out confidence is a null pointer, not a confidence of 0.
    input.recipeConfidence = withConfidence ? &confidence : nullptr;
    input.baitKind = baitKind;
    return input;
}

HookbaitTargetProfileInput HookbaitCase::profileInput(const HookbaitReleaseEvidence &release) const
{
    HookbaitTargetProfileInput input;
    input.baitKind = baitKind;
    input.releaseEvidence = release;
    // Balance and attraction are divided from a 0 to 100 scale down to 0..1: the neutral case's 80
    // and 40 give 0.8 and 0.4. Leakage is already a fraction and passes unchanged. Only balance is
    // clamped, so 120 would give 1.0.
    input.physicsBalance01 = std::clamp(physics.balanceScore, 0.0, 100.0) / 100.0;
    input.leakage01 = insight.leakageScore;
    input.attraction01 = insight.attractionScore / 100.0;
    if (insight.freeAminoSignal.detected)
        input.freeAminoSignal = insight.freeAminoSignal.signal;
    if (baitKind == 2) {
        input.popupLift01 = insight.buoyancyScore / 100.0;
        // A negative class score leaves `popupStability01` at its default instead of passing a
        // negative stability; the pop-up case's 80 gives 0.8.
        if (insight.popupBuoyancyClassScore >= 0.0)
            input.popupStability01 = insight.popupBuoyancyClassScore / 100.0;
    }
    return input;
}

HookbaitCase neutralWafterCase()
{
    HookbaitCase c;
    c.recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 600.0, QStringLiteral("dry"), QStringLiteral("fishmeal")),
                         recipeLine(QStringLiteral("Corn flour"), 400.0, QStringLiteral("dry"),
                                    QStringLiteral("corn_flour"))});
    c.recipe.name = QStringLiteral("Mix");
    c.recipe.baitType = BaitType::Wafter;
    c.insight.solubilityScore = 0.5;
    c.insight.porosityScore = 0.4;
    c.insight.leakageScore = 0.4;
    c.insight.waterAbsorptionScore = 0.5;
    c.insight.hydrationDemand = 0.55;
    c.insight.structureScore = 60.0;
    c.insight.attractionScore = 40.0;
    c.physics.liftScore = 50.0;
    c.physics.densityScore = 50.0;
    c.physics.balanceScore = 80.0;
    c.confidence.overall = 0.7;
    c.baitKind = 1;
    return c;
}

HookbaitCase popupCase()
{
    HookbaitCase c = neutralWafterCase();
    // The recipe's type and `baitKind` are separate fields and must change together:
    // `profileInput` adds the pop-up values only for `baitKind` 2, whatever the recipe says.
    c.recipe.baitType = BaitType::Popup;
    c.baitKind = 2;
    c.insight.buoyancyScore = 70.0;
    c.insight.popupBuoyancyClassScore = 80.0;
    return c;
}

HookbaitCase strongReleaseCase()
{
    HookbaitCase c = neutralWafterCase();
    // Added to the 600 and 400 g already there without rescaling, so the lines sum to 1900 g/kg.
    c.recipe.items << recipeLine(QStringLiteral("Fish hydrolysate"), 300.0, QStringLiteral("dry"),
                                 QStringLiteral("fish_hydrolysate"))
                   << recipeLine(QStringLiteral("Brewers yeast"), 300.0, QStringLiteral("dry"),
                                 QStringLiteral("brewers_yeast"))
                   << recipeLine(QStringLiteral("Liver extract"), 300.0, QStringLiteral("dry"),
                                 QStringLiteral("liver_extract"));
    // Without this flag `profileInput` would leave the signal out, even at 1.0.
    c.insight.freeAminoSignal.detected = true;
    c.insight.freeAminoSignal.signal = 1.0;
    c.insight.freeAminoSignal.freeScore = 1.0;
    c.insight.freeAminoSignal.peptideScore = 1.0;
    c.insight.freeAminoSignal.topContributors = QStringList{QStringLiteral("Fish hydrolysate")};
    c.insight.solubilityScore = 0.7;
    c.insight.porosityScore = 0.5;
    c.insight.leakageScore = 0.6;
    c.insight.structureScore = 100.0;
    c.insight.aminoLimiting.valid = true;
    c.insight.aminoLimiting.coverage = 0.8;
    c.insight.aminoLimiting.avgConfidence = 0.8;
    c.insight.finishedProteinPct = 40.0;
    c.insight.finishedProteinCoverage01 = 0.9;
    c.insight.digestibilityScore = 0.7;
    return c;
}

QString HookbaitChain::fingerprints() const
{
    // The time model gives two fingerprints, so the text has seven parts.
    return QStringList{release.fingerprint, balanced.fingerprint, hnv.fingerprint, dual.fingerprint,
                       snapshot.fingerprint, time.trajectoryFingerprint, time.semanticFingerprint}
        .join(QLatin1Char('|'));
}

// The order matters: the profiles need the release evidence, the dual model points at the release
// and both profiles, and the time model points at the release, dual and snapshot results. Each
// field of `chain` must be filled before a later model reads it.
HookbaitChain buildHookbaitChain(const HookbaitCase &hookbait)
{
    HookbaitChain chain;
    chain.release = buildHookbaitReleaseEvidence(hookbait.releaseInput());
    const HookbaitTargetProfileInput profileInput = hookbait.profileInput(chain.release);
    chain.balanced = evaluateHookbaitTargetProfiles(0, profileInput);
    chain.hnv = evaluateHookbaitTargetProfiles(1, profileInput);
    const double confidence = hookbait.confidence.overall;

    HookbaitDualPerformanceInput dualInput;
    // The enum comes from `baitKind`, not from `recipe.baitType`; the snapshot below takes the
    // plain integer.
    dualInput.baitKind = baitTypeFromInt(hookbait.baitKind);
    dualInput.insight = &hookbait.insight;
    dualInput.physics = &hookbait.physics;
    dualInput.releaseEvidence = &chain.release;
    dualInput.balancedProfile = &chain.balanced;
    dualInput.hnvProfile = &chain.hnv;
    dualInput.recipeConfidence = &confidence;
    dualInput.recipe = &hookbait.recipe;
    chain.dual = buildHookbaitDualPerformance(dualInput);

    HookbaitBiologicalSnapshotInput snapshotInput;
    snapshotInput.baitKind = hookbait.baitKind;
    snapshotInput.insight = &hookbait.insight;
    snapshotInput.releaseEvidence = &chain.release;
    snapshotInput.recipeConfidence = &confidence;
    chain.snapshot = buildHookbaitBiologicalSnapshot(snapshotInput);

    HookbaitTimeModelInput timeInput;
    timeInput.baitKind = baitTypeFromInt(hookbait.baitKind);
    timeInput.insight = &hookbait.insight;
    timeInput.physics = &hookbait.physics;
    timeInput.releaseEvidence = &chain.release;
    timeInput.dualPerformance = &chain.dual;
    timeInput.biologicalSnapshot = &chain.snapshot;
    timeInput.recipeConfidence = &confidence;
    chain.time = buildHookbaitTimeModel(timeInput);
    return chain;
}

} // namespace TestSupport
