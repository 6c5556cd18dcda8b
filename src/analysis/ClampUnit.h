#pragma once

#include <cmath>

/** `value` limited to 0..1; a NaN or infinite value gives 0. */
inline double clampUnit(double value)
{
    if (!std::isfinite(value) || value < 0.0)
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}
