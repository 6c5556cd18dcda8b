#pragma once

#include <cmath>

/**
 * An amount as the physical model counts it: negative and non-numeric values
 * (NaN, infinity) count as 0, so a damaged line never adds or removes mass.
 */
inline double nonNegativeAmount(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

/** `value` limited to 0..1; a non-numeric value gives 0. */
inline double clamp01(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0.0;
    return value >= 1.0 ? 1.0 : value;
}
