#pragma once

#include "presentation/metricexplanations/AnalysisLedgers.h"

struct RecipeCompositionInsight;

/** The per-ingredient attribution data kept beside one analysis (the formulation ledgers). */
using AnalysisAttributionSnapshot = AnalysisLedgers;

/**
 * The formulation ledgers of the analysis that produced `insight`, read from
 * the score trace it carries. The ledgers come from the boilie core scoring;
 * an insight without one (a wafter, a pop-up, an empty recipe) gives an
 * invalid snapshot, so no explanation quotes terms of another analysis.
 * The digestibility rows are the per-line shares of the Digestibility score,
 * in line order, each in proportion to the line's confidence weight times its
 * own adjusted digestibility: a line without digestibility gets no share.
 * Pure; any thread.
 */
AnalysisAttributionSnapshot captureAnalysisAttributions(const RecipeCompositionInsight &insight);
