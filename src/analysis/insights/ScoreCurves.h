#pragma once

/*
 * The small numeric shapes of the boilie scores: saturation, soft caps, the
 * egg structure term and the piecewise-linear hardness and leakage curves.
 * Pure functions.
 */
namespace RecipeInsightsService {

/** 0 when a is not positive or not finite; else a / (a + max(b, 1e-6)) clamped to 0..1. */
double saturation(double a, double b);

/** a up to k, above it k + (a − k) × 0.35. */
double softCap(double a, double k);

/** max(x, 0); above 0.72 only 30 % of the excess counts; clamped to 0..1. */
double digestibilitySoftCap(double x);

/** x clamped to 0..1 (NaN passes through). */
double clampUnit(double x);

/** Structural effect of q effective eggs per kg: min(0.36, 0.055 × q); 0 for none or non-finite. */
double eggStructureContribution(double eggEquivalents);

/** Raw hardness 0..1 to the hardness score through the fixed hardness curve. */
double hardnessCurve(double raw);

/** Raw leakage 0..1 to the leakage score through the fixed leakage curve. */
double leakageCurve(double raw);

} // namespace RecipeInsightsService
