#pragma once

#include "analysis/metrics/MetricStatus.h"

#include <optional>

struct ReferenceProfile;

/**
 * The hardness target of a reference profile on the 0..1 hardness scale: its
 * first "hardness" property (exact id) as a range, or as a point when it only
 * prefers a value. Absent when the profile has no such property or the target
 * would not be valid (for example a minimum not below the maximum); the
 * hardness card then keeps its built-in range.
 */
std::optional<MetricTarget> referenceHardnessTargetFromProfile(const ReferenceProfile &profile);
