#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

/**
 * The one conversion of a number read from a file into an integer. A plain cast of
 * a double outside the integer's range is undefined behaviour, and files carry
 * such numbers (1e38 as a schema version), so every reader goes through here.
 *
 * Returns the value when it is finite, has no fractional part and lies within the
 * range of `Int`; otherwise nothing.
 */
template <typename Int>
std::optional<Int> checkedWholeNumber(double value)
{
    static_assert(std::is_integral_v<Int>, "checkedWholeNumber converts to integer types only");
    if (!std::isfinite(value) || value != std::trunc(value))
        return std::nullopt;
    // 2^digits is one past the largest value and exact as a double, unlike the
    // maximum itself for 64-bit types, which rounds up when converted.
    const double upperExclusive = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double lowest = std::is_signed_v<Int> ? -upperExclusive : 0.0;
    if (value < lowest || value >= upperExclusive)
        return std::nullopt;
    return static_cast<Int>(value);
}
