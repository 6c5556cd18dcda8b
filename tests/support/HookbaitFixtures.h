#pragma once

// Hook-bait evidence fixtures: a recipe with the analysis values, physics estimate and
// recipe confidence that the hook-bait models read, set by hand so each test states
// only what it changes.

#include "analysis/physics/BaitPhysics.h"
#include "analysis/hookbait/HookbaitBiologicalSnapshot.h"
#include "analysis/hookbait/HookbaitDualPerformanceModel.h"
#include "analysis/hookbait/HookbaitReleaseEvidenceModel.h"
#include "analysis/hookbait/HookbaitTargetProfiles.h"
#include "analysis/hookbait/HookbaitTimeModelBuilder.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/Recipe.h"

namespace TestSupport {

/** One analysed hook bait as the models see it. */
struct HookbaitCase
{
    Recipe recipe;
    RecipeCompositionInsight insight;
    BaitPhysicsEstimate physics;
    RecipeConfidence confidence;
    int baitKind = 1;

    /** Release evidence input over this case; without the confidence when `withConfidence` is false. */
    HookbaitReleaseEvidenceInput releaseInput(bool withConfidence = true) const;
    /** The target-profile input over this case and `release`. */
    HookbaitTargetProfileInput profileInput(const HookbaitReleaseEvidence &release) const;
};

/**
 * A neutral wafter: 600 g/kg "fishmeal" and 400 g/kg "corn_flour" (dry, no keyword
 * hits), solubility 0.5, porosity 0.4, leakage 0.4, water absorption 0.5, hydration
 * demand 0.55, structure 60, no free-amino signal, physics 50/50/80 without
 * fallbacks, recipe confidence 0.7.
 */
HookbaitCase neutralWafterCase();

/** The neutral case as a pop-up with lift (air content) 70 and 24-hour stability 80. */
HookbaitCase popupCase();

/**
 * A wafter with strong soluble biology: the neutral case plus a free-amino signal of
 * 1 (free and peptide 1), 300 g/kg each of "fish_hydrolysate", "brewers_yeast" and
 * "liver_extract", solubility 0.7, porosity 0.5, leakage 0.6, structure 100, amino
 * coverage and confidence 0.8, protein 40 % (coverage 0.9), digestibility 0.7.
 */
HookbaitCase strongReleaseCase();

/** Every model result of one case, built in the composition analysis's order. */
struct HookbaitChain
{
    HookbaitReleaseEvidence release;
    HookbaitTargetProfileResult balanced;
    HookbaitTargetProfileResult hnv;
    HookbaitDualPerformance dual;
    HookbaitBiologicalSnapshot snapshot;
    HookbaitTimeModel time;

    /** The fingerprints of the six results, joined by "|". */
    QString fingerprints() const;
};

HookbaitChain buildHookbaitChain(const HookbaitCase &hookbait);

} // namespace TestSupport
