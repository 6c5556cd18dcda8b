#pragma once

#include "core/ReferenceProfile.h"

#include <optional>

/** What a target bar shows: one evaluation row's actual value, bounds and status. */
struct ReferenceTargetBarInput
{
    bool hasActual = false;
    std::optional<double> actualValue;
    std::optional<double> targetMin;
    std::optional<double> targetMax;
    std::optional<double> targetPreferred;
    ReferenceTargetStatus status = ReferenceTargetStatus::MissingData;
};

/**
 * A target bar as fractions 0..1 along the strip, so that any widget can paint it at
 * any width. `scaleMin`/`scaleMax` are the values at the two ends.
 */
struct ReferenceTargetBarGeometry
{
    /** The geometry describes a target; a default geometry does not, and a bar shows only a dashed line for it. */
    bool available = false;
    /** No actual value: nothing else is computed. */
    bool missingData = false;
    /** No bound, or no usable scale. */
    bool notComparable = false;
    double scaleMin = 0.0;
    double scaleMax = 1.0;
    std::optional<double> bandStart;
    std::optional<double> bandEnd;
    std::optional<double> preferredPosition;
    /** Clamped to 0..1; the two flags say when it was clamped. */
    std::optional<double> actualPosition;
    bool actualBelowScale = false;
    bool actualAboveScale = false;
};

/**
 * The bar of one target: the target span padded by a quarter on each side, widened
 * to take in an actual value up to half a span farther out; values beyond that sit
 * at an end with their flag set. Lone bounds and preferred values get a span of 2
 * around them. Pure.
 */
ReferenceTargetBarGeometry referenceTargetBarGeometry(const ReferenceTargetBarInput &input);
