/*
 * Turns one target's bounds and actual value into fractions along a strip, keeping no state
 * between calls. Missing data or a target without bounds returns early with a flag. Otherwise the
 * bounds give a range, the range a padded scale, and the scale, once widened for a nearby actual
 * value, the linear mapping that places band, preferred mark and actual value.
 */
#include "reference/ReferenceTargetBar.h"

#include "analysis/ClampUnit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMarginShare = 0.25;
constexpr double kWidenShare = 0.5;
constexpr double kSmallestSpan = 1e-9;
constexpr double kLonePreferredHalfBand = 0.05;
constexpr double kDegenerateHalfSpan = 1.0;

} // namespace

ReferenceTargetBarGeometry referenceTargetBarGeometry(const ReferenceTargetBarInput &input)
{
    ReferenceTargetBarGeometry geometry;
    geometry.available = true;
    if (input.status == ReferenceTargetStatus::MissingData || !input.hasActual) {
        geometry.missingData = true;
        return geometry;
    }
    const bool hasBound = input.targetMin || input.targetMax || input.targetPreferred;
    if (input.status == ReferenceTargetStatus::NotComparable || !hasBound) {
        geometry.notComparable = true;
        return geometry;
    }

    double centre = 0.0;
    if (input.targetPreferred)
        centre = *input.targetPreferred;
    else if (input.targetMin && input.targetMax)
        centre = (*input.targetMin + *input.targetMax) / 2.0;
    else
        centre = input.targetMin ? *input.targetMin : *input.targetMax;

    // An absent end falls back to the centre, so a lone minimum of 10 gives lo == hi and takes the
    // fixed window below.
    double lo = input.targetMin.value_or(centre);
    double hi = input.targetMax.value_or(centre);
    // A preferred value outside the bounds stretches the range, so its mark stays on the scale.
    if (input.targetPreferred) {
        lo = std::min(lo, *input.targetPreferred);
        hi = std::max(hi, *input.targetPreferred);
    }
    double span = 0.0;
    if (lo < hi) {
        span = std::max(hi - lo, kSmallestSpan);
    } else {
        // A lone value, equal bounds or an inverted range: show a fixed window around the centre.
        lo = centre - kDegenerateHalfSpan;
        hi = centre + kDegenerateHalfSpan;
        span = hi - lo;
    }

    double scaleLo = lo - kMarginShare * span;
    double scaleHi = hi + kMarginShare * span;
    // The negated comparison also catches NaN, and passing it keeps the divisor in `position`
    // above zero.
    if (!(scaleLo < scaleHi) || !std::isfinite(scaleLo) || !std::isfinite(scaleHi)) {
        geometry.notComparable = true;
        return geometry;
    }
    const bool actualFinite = input.actualValue && std::isfinite(*input.actualValue);
    if (actualFinite) {
        const double actual = *input.actualValue;
        // Bounds 10 and 20 give a scale of 7.5 to 22.5; an actual value of 27 stretches it to 27,
        // while 28 leaves it alone.
        if (actual >= scaleLo - kWidenShare * span && actual <= scaleHi + kWidenShare * span) {
            scaleLo = std::min(scaleLo, actual);
            scaleHi = std::max(scaleHi, actual);
        }
    }
    geometry.scaleMin = scaleLo;
    geometry.scaleMax = scaleHi;
    // Copies the scale ends, so it must come after the widening.
    const auto position = [scaleLo, scaleHi](double value) { return (value - scaleLo) / (scaleHi - scaleLo); };

    if (input.targetMin && input.targetMax) {
        double start = clampUnit(position(*input.targetMin));
        double end = clampUnit(position(*input.targetMax));
        if (end < start)
            std::swap(start, end);
        geometry.bandStart = start;
        geometry.bandEnd = end;
    } else if (input.targetMin) {
        geometry.bandStart = clampUnit(position(*input.targetMin));
        geometry.bandEnd = 1.0;
    } else if (input.targetMax) {
        geometry.bandStart = 0.0;
        geometry.bandEnd = clampUnit(position(*input.targetMax));
    } else {
        const double q = clampUnit(position(*input.targetPreferred));
        // A lone preferred 5 has the scale 3.5 to 6.5, so q is 0.5 and the band 0.45 to 0.55.
        geometry.bandStart = clampUnit(q - kLonePreferredHalfBand);
        geometry.bandEnd = clampUnit(q + kLonePreferredHalfBand);
    }
    if (input.targetPreferred)
        geometry.preferredPosition = clampUnit(position(*input.targetPreferred));

    // A missing or non-finite actual value leaves `actualPosition` unset, while the band is still
    // returned.
    if (actualFinite) {
        const double x = position(*input.actualValue);
        if (x < 0.0) {
            geometry.actualPosition = 0.0;
            geometry.actualBelowScale = true;
        } else if (x > 1.0) {
            geometry.actualPosition = 1.0;
            geometry.actualAboveScale = true;
        } else {
            geometry.actualPosition = x;
        }
    }
    return geometry;
}
