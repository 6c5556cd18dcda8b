/*
 * Looks up a profile's "hardness" property and casts it as a metric target, first as a range and
 * then, for some properties, as a point. Everything is copied into the returned value, so the
 * profile need not outlive it.
 */
#include "presentation/diagnosis/ReferenceHardnessTarget.h"

#include "core/ReferenceProfile.h"

#include <QCoreApplication>

#include <cmath>

std::optional<MetricTarget> referenceHardnessTargetFromProfile(const ReferenceProfile &profile)
{
    const ReferenceTargetProperty *hardness = nullptr;
    for (const ReferenceTargetProperty &property : profile.targetProperties) {
        if (property.propertyId == QLatin1String("hardness")) {
            hardness = &property;
            break;
        }
    }
    if (!hardness)
        return std::nullopt;

    MetricTarget target;
    target.kind = MetricScaleKind::Range;
    target.scaleMin = 0.0;
    target.scaleMax = 1.0;
    target.lower = hardness->min;
    target.upper = hardness->max;
    target.point = hardness->preferred;
    target.farMarginFraction = hardness->tolerance;
    target.id = profile.profileId;
    target.sourceLabel = QCoreApplication::translate("ReferenceProfile", profile.displayName.toUtf8().constData());
    // A property with both bounds stays a range even in PreferNear mode. The point form needs a
    // preferred value and at least one missing bound.
    if (hardness->comparisonMode == ReferenceComparisonMode::PreferNear && hardness->preferred
        && !(hardness->min && hardness->max)) {
        target.kind = MetricScaleKind::Point;
        // With preferred 0.4 and tolerance 0.5 this gives (0.1 + 0.000001) * 0.5 = 0.0500005. The
        // small addend keeps the width above zero for a preferred value of 0, as long as the
        // property's tolerance is positive.
        target.tolerance = (std::abs(*hardness->preferred) * 0.25 + 0.000001) * hardness->tolerance;
    }
    if (!MetricTarget::isValid(target))
        return std::nullopt;
    return target;
}
