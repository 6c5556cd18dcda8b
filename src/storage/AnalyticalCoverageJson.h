#pragma once

#include "core/AnalyticalCoverage.h"

#include <QString>

/**
 * Key text of a coverage state as the recipe and production files store it:
 * "Complete", "Partial", "LegacyUnknown"; every other value, Unavailable
 * included, gives "Unavailable".
 *
 * The JSON readers and writers of `NutrientCoverage` and `AnalyticalCoverage`
 * are members of those records and are defined in AnalyticalCoverageJson.cpp.
 */
QString coverageStateKey(CoverageState state);
