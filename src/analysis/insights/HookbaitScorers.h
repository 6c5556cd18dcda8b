#pragma once

#include "analysis/physics/BaitPhysics.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

struct Recipe;

/*
 * The pop-up and wafter scorers. Both keep the physical base scores of the
 * structure-only pass and replace the quality score with their own blend:
 * a pop-up is led by its lift and how long it keeps it, a wafter by how well
 * its density and lift balance. The blends are pure functions; the scorers
 * record them in the insight's performance breakdown.
 */

/** Weights of a pop-up's lift, soak stability, leakage control and solubility. */
struct PopupWeights
{
    double buoyancy = 0.62;
    double stability = 0.22;
    double leakage = 0.14;
    double solubility = 0.0;
};

/** A pop-up class: level 0 "Critically Weak" … 4 "Ultra Lift", and its translated label. */
struct PopupClass
{
    int level = 0;
    QString label;
};

/** Every value of one pop-up blend, in the order they are computed. */
struct PopupBlend
{
    double airContentScore = 0.0;
    double stability = 0.0;
    double leakageControl = 0.0;
    double solubility100 = 0.0;
    double midRangeAdjustmentFactor = 1.0;
    double transformedBuoyancy = 0.0;
    double weightedBuoy = 0.0;
    double weightedStability = 0.0;
    double weightedLeak = 0.0;
    double weightedSol = 0.0;
    /** The sum of the four weighted values before its clamp. */
    double blend = 0.0;
    double blendedPopupScore = 0.0;
    double deficit = 0.0;
    double penalty = 0.0;
    double afterPenalty = 0.0;
    double afterNudge = 0.0;
    double afterClamp = 0.0;
    double afterTail = 0.0;
    double finalAdjustedScore = 0.0;
};

/** Every value of one wafter blend. */
struct WafterBlend
{
    double neutralBuoyancy = 0.0;
    double leakBal = 0.0;
    double structMod = 0.0;
    double blended = 0.0;
    double final = 0.0;
};

namespace RecipeInsightsService {

/** The built-in weights, or the weights of profile 0..7 when `useProfileWeights` is set. */
PopupWeights popupWeights(const InsightConfig &config);

/**
 * The class of a pop-up from its lift, 24-hour stability and dense binder;
 * the level drops by one (not below 0) for a penalty of 4 or more or a dense
 * binder share of 0.75 or more.
 */
PopupClass popupClass(double airContentScore, double stability, double denseBinderPenalty, double denseBinderShare);

/**
 * The pop-up blend: the lift transformed around 60, the weighted components,
 * the expectation penalty below a lift of 60, the low-lift nudge below 50 and
 * the tail compression above 80. Non-finite values become 0; the result is
 * within 0..100 (at most 93).
 */
PopupBlend popupBlend(double airContentScore, double stability, double leakageControl, double solubility100,
                      const PopupWeights &weights);

/**
 * Stores the pop-up score of `blend` in `insight`: starts its breakdown for
 * "Popup", records the four weighted rows and seven stages, stores the score
 * rounded to two decimals, finishes the breakdown and sets the quality label.
 */
void applyPopupScore(RecipeCompositionInsight &insight, const Recipe &recipe, const PopupBlend &blend,
                     const PopupWeights &weights);

/**
 * The pop-up insight of `recipe` (an analysis copy on the dry kilogram, with a
 * snapshot pinned); the default insight when it has no dry grams.
 */
RecipeCompositionInsight scorePopup(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                    const InsightConfig &config, bool useCache);

/** Balanced leakage 0..100: 100 at 0.44, falling to 0 at 0.38 away (leakage clamped to 0..1). */
double wafterLeakageBalance(double leakage);

/** Moderate structure 0..100: 100 at 52, 1.12 points off per point away. */
double wafterStructureModeration(double structure);

/** The fixed wafter blend 0.55 neutral buoyancy, 0.28 balanced leakage, 0.17 moderate structure. */
WafterBlend wafterBlend(double agreement, double leakage, double structure);

/**
 * Stores the wafter score of `blend` in `insight`: starts its breakdown for
 * "Wafter", records three weighted rows and the clamp and rounding stages,
 * stores the rounded score, finishes the breakdown and sets the quality label.
 */
void applyWafterScore(RecipeCompositionInsight &insight, const Recipe &recipe, const WafterBlend &blend);

/** The wafter insight of `recipe`, as `scorePopup` for pop-ups. */
RecipeCompositionInsight scoreWafter(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                     const InsightConfig &config, bool useCache);

/**
 * Appends the neutral-buoyancy and 24-hour balance texts of `physics` to
 * `behaviourInsights` and the leakage-curve text to `attractionDetails`.
 */
void neutralBuoyancySignal(RecipeCompositionInsight &insight, const Recipe &recipe,
                           const BaitPhysicsEstimate &physics, double leakage);

} // namespace RecipeInsightsService
