#pragma once

#include <algorithm>
#include <cmath>

/**
 * A 0..1 fraction as a whole percentage: × 100, rounded half away from zero,
 * limited to 0..100; a NaN or infinite fraction gives 0.
 */
inline int clampPercent(double fraction01)
{
    if (!std::isfinite(fraction01))
        return 0;
    // Limit before converting: a large fraction would overflow the integer.
    return static_cast<int>(std::round(std::clamp(fraction01 * 100.0, 0.0, 100.0)));
}
