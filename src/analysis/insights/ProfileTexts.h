#pragma once

#include "analysis/insights/CompositionCoreState.h"

/*
 * The character of a full boilie analysis in short phrases: season, style,
 * waters, release, diffusion, energy, protein base, trigger density,
 * structural base and energy density rows, the detected bait style and the
 * nutrition notes.
 */
namespace RecipeInsightsService {

/** Writes the profile rows, the bait style id and the nutrition notes into the insight. */
void writeProfileTexts(CompositionCoreState &state);

} // namespace RecipeInsightsService
