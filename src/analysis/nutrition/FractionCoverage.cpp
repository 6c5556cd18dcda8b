/*
 * Grades one covered fraction, with hasCoverage01 alone telling a known zero from an unknown
 * fraction.
 */
#include "analysis/nutrition/FractionCoverage.h"

#include <algorithm>
#include <cmath>

NutrientCoverage coverageStateOf(double fraction01)
{
    NutrientCoverage coverage;
    // Must come first: NaN fails both comparisons below and would end as Partial with a NaN
    // fraction.
    if (!std::isfinite(fraction01)) {
        coverage.state = CoverageState::Unavailable;
        coverage.coverage01 = 0.0;
        coverage.hasCoverage01 = false;
        return coverage;
    }
    coverage.hasCoverage01 = true;
    if (fraction01 <= 0.0) {
        coverage.state = CoverageState::Unavailable;
        coverage.coverage01 = 0.0;
        return coverage;
    }
    coverage.coverage01 = std::min(fraction01, 1.0);
    coverage.state = coverage.coverage01 >= 0.999999 ? CoverageState::Complete : CoverageState::Partial;
    return coverage;
}
