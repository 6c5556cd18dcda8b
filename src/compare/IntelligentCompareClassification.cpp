/*
 * Decides how two recipe values for one property compare: within tolerance, higher on one side, or
 * placed relative to a target. Tolerance comes first, since compareValues reads it from the row it
 * is given and does not look it up, so the caller must put the result of toleranceFor into the row
 * beforehand. With a target, compareValues measures both distances, tests both values against the
 * limits and picks the classification from the first test that matches. The functions share no
 * state; results go into the row or are returned.
 */
#include "compare/IntelligentCompare.h"

#include <cmath>

namespace {

// Differences up to this size count as zero, so rounding noise such as 0.1 + 0.2 - 0.3 does not
// make a delta. It also guards the division by b in compareValues.
constexpr double kZero = 1e-12;

// Fallback used by toleranceFor when no profile target applies. The figures are absolute, in the
// property's own unit, and ids must match exactly, including case. An unknown id gives nullopt,
// which leaves the source at "none".
std::optional<double> builtInTolerance(const QString &id)
{
    if (id == QLatin1String("protein") || id == QLatin1String("fat") || id == QLatin1String("hydration"))
        return 0.5;
    if (id == QLatin1String("oil") || id == QLatin1String("solubility") || id == QLatin1String("leakage")
        || id == QLatin1String("binding") || id == QLatin1String("hardness") || id == QLatin1String("digestibility"))
        return 0.02;
    // Buoyancy and attraction both come on the 0..100 scale, so they share a tolerance of one point.
    if (id == QLatin1String("attraction") || id == QLatin1String("buoyancy"))
        return 1.0;
    if (id == QLatin1String("cost"))
        return 0.01;
    if (id == QLatin1String("shelf_life_days"))
        return 1.0;
    return std::nullopt;
}

// The preferred point stands in as the limit only when both bounds are absent. The bound itself is
// not below: with min 10, 9.9 is below and 10 is not.
bool isBelow(double v, const ReferenceTargetProperty &t)
{
    return (t.min && v < *t.min) || (!t.min && !t.max && t.preferred && v < *t.preferred);
}

bool isAbove(double v, const ReferenceTargetProperty &t)
{
    return (t.max && v > *t.max) || (!t.min && !t.max && t.preferred && v > *t.preferred);
}

} // namespace

IntelligentCompareTolerance IntelligentCompare::toleranceFor(const QString &propertyId,
                                                             const ReferenceProfile *profile,
                                                             const ReferenceTargetProperty *target)
{
    IntelligentCompareTolerance tolerance;
    tolerance.propertyId = propertyId;
    // compareValues tests for this exact text to learn whether a tolerance exists, so the two must
    // change together. The text also enters the report fingerprint.
    tolerance.source = QStringLiteral("none");
    // A target passed in wins over the profile; the lookup only fills the gap.
    if (!target && profile)
        target = findTarget(profile, propertyId);
    if (target) {
        const double fraction = target->tolerance;
        tolerance.relativeTolerance = fraction;
        tolerance.source = QStringLiteral("profile");
        const bool range = target->min && target->max;
        // The fraction becomes an absolute allowance: preferred 40 with fraction 0.05 allows 2.
        // With preferred 0 and a range of -10 to 10, the width 20 gives 1. If there is neither a
        // finite preferred point nor a full range, only the relative tolerance is set.
        if (target->preferred && std::isfinite(*target->preferred)) {
            double absolute = std::abs(*target->preferred) * fraction;
            // A preferred point of 0 would allow nothing; the range gives the scale instead.
            if (absolute < 1e-9 && range)
                absolute = std::abs(*target->max - *target->min) * fraction;
            tolerance.absoluteTolerance = absolute;
        } else if (range) {
            tolerance.absoluteTolerance = std::abs(*target->max - *target->min) * fraction;
        }
        // Returning here keeps the built-in figures from overriding a profile target, even one
        // that yielded no absolute tolerance.
        return tolerance;
    }
    if (const std::optional<double> builtIn = builtInTolerance(propertyId)) {
        tolerance.absoluteTolerance = builtIn;
        tolerance.source = QStringLiteral("analytical");
    }
    return tolerance;
}

// Gives a distance of zero or more in the property's unit, where 0 means nothing left to gain
// under the target's mode. A value that is not finite also gives 0.
double IntelligentCompare::targetDistance(double v, const ReferenceTargetProperty &t)
{
    if (!std::isfinite(v))
        return 0.0;
    switch (t.comparisonMode) {
    case ReferenceComparisonMode::PreferHigher:
        // The minimum is tested before the preferred point. With min 10 and preferred 15, 8 gives
        // 2, 12 gives 3 and 16 gives 0.
        if (t.min && v < *t.min)
            return *t.min - v;
        if (t.preferred && v < *t.preferred)
            return *t.preferred - v;
        return 0.0;
    case ReferenceComparisonMode::PreferLower:
        if (t.max && v > *t.max)
            return v - *t.max;
        if (t.preferred && v > *t.preferred)
            return v - *t.preferred;
        return 0.0;
    case ReferenceComparisonMode::PreferNear:
        // Without a preferred point this mode is measured by the bounds below, like Range.
        if (t.preferred)
            return std::abs(v - *t.preferred);
        break;
    case ReferenceComparisonMode::Range:
        break;
    }
    // A full range is tested before the preferred point, so in Range mode every value between the
    // bounds gives 0, wherever the preferred point lies.
    if (t.min && t.max) {
        if (v < *t.min)
            return *t.min - v;
        if (v > *t.max)
            return v - *t.max;
        return 0.0;
    }
    if (t.preferred)
        return std::abs(v - *t.preferred);
    if (t.min && v < *t.min)
        return *t.min - v;
    if (t.max && v > *t.max)
        return v - *t.max;
    return 0.0;
}

// Both bounds count as inside, and an absent bound does not restrict. A target with no limits at
// all has no inside.
bool IntelligentCompare::isInsideTarget(double v, const ReferenceTargetProperty &t)
{
    if (!t.min && !t.max && !t.preferred)
        return false;
    return !(t.min && v < *t.min) && !(t.max && v > *t.max);
}

void IntelligentCompare::compareValues(IntelligentComparePropertyComparison &row, double a, double b,
                                       const ReferenceTargetProperty *target,
                                       std::optional<ReferenceTargetStatus> statusA,
                                       std::optional<ReferenceTargetStatus> statusB)
{
    IntelligentCompareDifference &difference = row.difference;
    const IntelligentCompareTolerance &tolerance = difference.tolerance;
    const double d = a - b;
    difference.signedDelta = d;
    difference.absoluteDelta = std::abs(d);
    // The relative delta is measured against b, so swapping the recipes changes its size: 10
    // against 8 gives 0.25, 8 against 10 gives -0.2. When b is practically zero it is not written.
    if (std::abs(b) > kZero)
        difference.relativeDelta = d / b;
    bool equivalent = std::abs(d) <= kZero;
    // The absolute tolerance takes precedence; the relative one decides only when no absolute one
    // is set. With 0.5 allowed, 42.3 against 42.0 is equivalent and 43 against 42 is not.
    if (!equivalent && tolerance.absoluteTolerance)
        equivalent = std::abs(d) <= *tolerance.absoluteTolerance;
    else if (!equivalent && tolerance.relativeTolerance && difference.relativeDelta)
        equivalent = std::abs(*difference.relativeDelta) <= *tolerance.relativeTolerance;
    const bool hasTolerance = tolerance.source != QLatin1String("none");
    difference.meaningful = hasTolerance ? !equivalent : std::abs(d) > kZero;

    const auto bySign = [d] {
        if (std::abs(d) <= kZero)
            return IntelligentCompareClassification::Equivalent;
        return d > 0.0 ? IntelligentCompareClassification::RecipeAHigher
                       : IntelligentCompareClassification::RecipeBHigher;
    };
    if (!target) {
        row.classification = equivalent && hasTolerance ? IntelligentCompareClassification::Equivalent : bySign();
        return;
    }

    // The row gets its own copy of the limits, so it does not depend on the target pointer after
    // this call. The two statuses are only stored; the classification below does not use them.
    IntelligentCompareTarget shown;
    shown.available = true;
    shown.min = target->min;
    shown.max = target->max;
    shown.preferred = target->preferred;
    shown.mode = target->comparisonMode;
    shown.importance = target->importance;
    shown.statusA = statusA;
    shown.statusB = statusB;
    IntelligentCompareTargetDistance distance;
    distance.recipeADistance = targetDistance(a, *target);
    distance.recipeBDistance = targetDistance(b, *target);
    distance.preference = std::abs(distance.recipeADistance - distance.recipeBDistance) <= kZero
                              ? IntelligentComparePreference::Equal
                          : distance.recipeADistance < distance.recipeBDistance ? IntelligentComparePreference::RecipeA
                                                                                : IntelligentComparePreference::RecipeB;
    shown.distance = distance;
    row.target = shown;

    const bool insideA = isInsideTarget(a, *target);
    const bool insideB = isInsideTarget(b, *target);
    // Tolerance comes before the inside tests, so a small gap across a bound does not pick a
    // winner. With min 42, preferred 50 and fraction 0.02 the allowance is 1, so 41.8 against 42.3
    // is Equivalent although only the second is inside.
    if (equivalent && hasTolerance) {
        row.classification = insideA && insideB ? IntelligentCompareClassification::BothInsideTarget
                                                : IntelligentCompareClassification::Equivalent;
        return;
    }
    if (insideA && insideB) {
        row.classification = IntelligentCompareClassification::BothInsideTarget;
        return;
    }
    // With PreferHigher, min 10 and preferred 15, 9.9 has distance 0.1 and 12 has distance 3, yet
    // 12 is chosen because it meets the minimum.
    if (insideA != insideB) {
        // The one value inside the target is the closer one, whatever the distance measure says.
        row.classification = insideA ? IntelligentCompareClassification::RecipeACloserToTarget
                                     : IntelligentCompareClassification::RecipeBCloserToTarget;
        return;
    }
    const bool belowA = isBelow(a, *target);
    const bool belowB = isBelow(b, *target);
    const bool aboveA = isAbove(a, *target);
    const bool aboveB = isAbove(b, *target);
    if ((belowA && belowB) || (aboveA && aboveB)) {
        row.classification = IntelligentCompareClassification::BothOutsideTargetSameDirection;
        return;
    }
    // One value misses low and the other high, so they are reported as opposite misses rather than
    // ranked by distance.
    if ((belowA && aboveB) || (aboveA && belowB)) {
        row.classification = IntelligentCompareClassification::BothOutsideTargetOppositeDirections;
        return;
    }
    switch (distance.preference) {
    case IntelligentComparePreference::RecipeA:
        row.classification = IntelligentCompareClassification::RecipeACloserToTarget;
        break;
    case IntelligentComparePreference::RecipeB:
        row.classification = IntelligentCompareClassification::RecipeBCloserToTarget;
        break;
    default:
        row.classification = IntelligentCompareClassification::Equivalent;
        break;
    }
}
