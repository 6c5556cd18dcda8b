#pragma once

#include "analysis/insights/CompositionCoreState.h"

/*
 * The recipe-level numbers of the boilie core, computed from the sums of the
 * per-ingredient loop: the five base scores with their score trace, labels,
 * oil level, role-group percentages, porosity, and later in the same call the
 * profile scores and the final shares. Every step reads and writes the call
 * state only.
 */
namespace RecipeInsightsService {

/** Binding, dough structure, hardness, digestibility, solubility, porosity and leakage, with the insight fields. */
void computeBaseScores(CompositionCoreState &state);

/** The insight of a structure-only pass: structure score, density index and the full dough structure. */
RecipeCompositionInsight structureOnlyInsight(CompositionCoreState &state);

/** Nutrition, structure (with the full dough structure) and attraction scores. */
void computeNutritionStructureAttraction(CompositionCoreState &state);

/** Shelf stability score (70 without water-activity evidence). */
void computeShelfStability(CompositionCoreState &state);

/** Energy score from the effective fat and the oxidation load. */
void computeEnergy(CompositionCoreState &state);

/** Protein, soluble, birdfood and cereal shares and the fishmeal and marine-protein shares. */
void computeFinalShares(CompositionCoreState &state);

/** Copies binding, hardness and leakage of `trace` into `insight`. */
void applyScoreContext(RecipeCompositionInsight &insight, const CoreScoreTrace &trace);

} // namespace RecipeInsightsService
