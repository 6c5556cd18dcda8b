#pragma once

#include "core/BaitType.h"

#include <QString>

struct Recipe;
struct RecipeCompositionInsight;
struct RecipePerformanceBreakdown;

/*
 * Start and finish of the performance breakdown of an insight under
 * construction, shared by the boilie, pop-up and wafter scorers. The scorer
 * fills the rows in between through its attribution recorder.
 */
namespace RecipeInsightsService {

/**
 * Resets `breakdown` (null: nothing) to a fresh, valid breakdown for
 * `baitType`, stamped with the current UTC
 * time as ISO 8601 text, schema 2 and confidence 1.
 */
void beginPerformanceBreakdown(RecipePerformanceBreakdown *breakdown, BaitType baitType);

/**
 * Closes the insight's breakdown for the rounded `score`: sets its final
 * score, reconciles the rows with it through one residual row and rebuilds
 * its share notes and ingredient impacts from the insight. A breakdown that
 * was never started is left alone. `recipe` is the analysed recipe, whose
 * shares the insight already carries. Safe to call again.
 */
void finishPerformanceBreakdown(RecipeCompositionInsight &insight, const Recipe &recipe, double score);

} // namespace RecipeInsightsService
