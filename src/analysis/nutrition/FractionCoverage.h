#pragma once

#include "core/AnalyticalCoverage.h"

/**
 * Coverage of a covered fraction: not finite gives Unavailable without a
 * fraction; 0 or below Unavailable with fraction 0; otherwise Partial below
 * 0.999999 and Complete from there (the fraction capped at 1). Pure.
 */
NutrientCoverage coverageStateOf(double fraction01);
