#pragma once

#include <QString>

struct Recipe;
struct RecipeCompositionInsight;

/*
 * The small physical model of a floating bait: the density of the mix (its
 * grams over the volume its lines take up), the gram-weighted buoyancy from the pinned ingredient knowledge, the lift it gives,
 * how much lift survives a soak, and the leakage mapped onto a control scale
 * with an optimal plateau. Pure functions of their arguments and the pinned
 * snapshot; call them with a snapshot pinned.
 */

/** Averages of the lines that have a knowledge record. */
struct PopupMixAverages
{
    /** Grams over the summed volume (grams / density) of the lines, g/ml. */
    double avgDensity = 0.0;
    /** Gram-weighted. */
    double avgBuoyancyFactor = 0.0;
    /** Share of the weighted grams with density ≤ 0.45 or buoyancy factor ≥ 0.3. */
    double airyShare = 0.0;
    /** Share of the weighted grams with density ≥ 0.68 and binding (strength) ≥ 0.45. */
    double denseBinderShare = 0.0;
    /** Lines with grams above 0 but no knowledge record. */
    qint32 fallbackIntelCount = 0;
};

/** The lift of a mix and its parts, 0..100 scale. */
struct PopupLiftComponents
{
    double baseLiftFromDensity = 0.0;
    double baseLiftFromBuoyancyFactor = 0.0;
    double airyContribution = 0.0;
    double binderPenalty = 0.0;
    double liquidPenalty = 0.0;
    double hydrationPenalty = 0.0;
    double clampBefore = 0.0;
    double finalInitialBuoyancy = 0.0;
    double densityComponent = 0.0;
    double densityLift = 0.0;
    double buoyancyFactorComponent = 0.0;
};

/** The lift a preview shows: fresh, after 24 hours, and the decay per hour. */
struct PopupLiftPreview
{
    double finalInitialBuoyancy = 0.0;
    double soakedBuoyancyFinal = 0.0;
    double decayRate = 0.0;
};

namespace RecipeInsightsService {

/** The mix averages of `recipe` against the pinned ingredient intelligence (all 0 without a pin). */
PopupMixAverages popupMixAverages(const Recipe &recipe);

/** The density table: 8 at or below 0.35, 98 at or above 0.85, linear between its points. */
double popupDensityComponent(double avgDensity);

/** The lift components of `averages`. */
PopupLiftComponents popupLiftComponents(const PopupMixAverages &averages);

/** Lift lost per hour of soaking, 0.002..0.08. */
double popupDecayRate(const PopupMixAverages &averages);

/** Fresh and 24-hour lift of `recipe` with its decay rate. */
PopupLiftPreview popupRawLift(const Recipe &recipe);

/** The public entry of `popupRawLift`, used by the liquid-jar preview. */
PopupLiftPreview popupLiftPreview(const Recipe &recipe);

/**
 * How much of `initialBuoyancy` the mix keeps after `hours` of soaking
 * (negative counts as 0), 0..100: the retained share (at least 0.15) damped
 * by the decay.
 */
double popupStability(const Recipe &recipe, double initialBuoyancy, double hours);

/**
 * `popupStability` for the given averages: shares the soak arithmetic with
 * it, so the scorer and its tests need no recipe.
 */
double popupStabilityOf(const PopupMixAverages &averages, double initialBuoyancy, double hours);

/** The leakage score (clamped to 0..1) on the 0..100 control scale: 88 at 0, 100 on 0.36..0.52, 0 at 1. */
double popupControlledLeakage(double leakage);

/** Appends the lift, 24-hour stability and leakage-curve texts to the insight. */
void popupBuoyancySignal(RecipeCompositionInsight &insight, const Recipe &recipe, double airContentScore,
                         double leakage);

} // namespace RecipeInsightsService
