/*
 * Builds status records, supplies the coloured stretches of their scales, and answers what an
 * indicator should show. A record starts in fromBand or informationalMagnitude, or is filled in by
 * an evaluator, and is later read through statusText and hasIndicator. The scale functions return
 * stretches as fractions of the scale in ascending order, with fixed limits, limits from
 * ScorePresentation, or limits computed from a MetricTarget. MetricTarget::isValid must pass
 * before a target's optional numbers are dereferenced, and targetBandSegments checks that itself.
 * The functions share no mutable state, so their order matters only through the record passed
 * along.
 */
#include "MetricStatus.h"

#include "analysis/metrics/ScorePresentation.h"

#include <algorithm>
#include <cmath>

QString MetricStatus::bandLabelFor(MetricStatusBand band)
{
    switch (band) {
    case MetricStatusBand::Critical:
        return tr("Critical");
    case MetricStatusBand::Weak:
        return tr("Weak");
    case MetricStatusBand::Acceptable:
        return tr("Acceptable");
    case MetricStatusBand::Good:
        return tr("Good");
    case MetricStatusBand::Excellent:
        return tr("Excellent");
    case MetricStatusBand::Informational:
        return tr("Informational");
    case MetricStatusBand::LowConfidence:
        return tr("Low confidence");
    case MetricStatusBand::InsufficientData:
        return tr("Insufficient data");
    case MetricStatusBand::NotApplicable:
        return tr("Not applicable");
    case MetricStatusBand::Unknown:
        break;
    }
    // Reached for Unknown and for an int outside the enumerators. With no default case, compilers
    // that check enum switches can point out a newly added band.
    return tr("Unknown");
}

QString MetricStatus::statusText(const MetricStatus &status)
{
    // The empty check matters for confidence statuses without data: they carry no display label,
    // so the text falls through to the band label, such as "Insufficient data", instead of being
    // blank.
    if (!status.displayLabel.isEmpty()
        && (status.preferDisplayLabel || status.scaleKind == MetricScaleKind::Confidence))
        return status.displayLabel;
    if (!status.bandLabel.isEmpty())
        return status.bandLabel;
    return status.displayLabel;
}

bool MetricStatus::hasIndicator(const MetricStatus &status)
{
    if (!status.showIndicator)
        return false;
    // A status with its own stretches can be drawn whatever its kind. Without them, Severity and
    // None have no default scale and end in the false branch.
    if (!status.bands.isEmpty())
        return true;
    switch (status.scaleKind) {
    case MetricScaleKind::Score:
    case MetricScaleKind::Range:
    case MetricScaleKind::Point:
    case MetricScaleKind::Confidence:
        return true;
    default:
        return false;
    }
}

namespace {

MetricBandSegment segment(double start, double end, MetricStatusBand band, const char *label)
{
    // The label is stored as an untranslated key, unlike bandLabel, which goes through tr.
    return {start, end, static_cast<int>(band), QString::fromLatin1(label)};
}

} // namespace

MetricBandSegments MetricStatus::confidenceBandScale()
{
    // Each stretch starts where the previous one ends. The limits 0.30, 0.55, 0.75 and 0.90 also
    // appear in confidenceRangeText and must change together with it.
    return {
        segment(0.0, 0.30, MetricStatusBand::LowConfidence, "Low"),
        segment(0.30, 0.55, MetricStatusBand::Weak, "Limited"),
        segment(0.55, 0.75, MetricStatusBand::Acceptable, "Moderate"),
        segment(0.75, 0.90, MetricStatusBand::Good, "High"),
        segment(0.90, 1.0, MetricStatusBand::Excellent, "Very High"),
    };
}

MetricBandSegments MetricStatus::qualityBandScale()
{
    // These are the raw score limits 48, 58, 65 and 70 divided by 100, matching the comparisons
    // evaluateQualityScore makes for baits other than boilies.
    return {
        segment(0.0, 0.48, MetricStatusBand::Critical, "Problematic"),
        segment(0.48, 0.58, MetricStatusBand::Weak, "Average"),
        segment(0.58, 0.65, MetricStatusBand::Acceptable, "Good"),
        segment(0.65, 0.70, MetricStatusBand::Good, "Very Good"),
        segment(0.70, 1.0, MetricStatusBand::Excellent, "Elite"),
    };
}

namespace {

/** Segment i runs from edge i to edge i + 1 with band i and the i-th label. */
MetricBandSegments displayEdgeScale(const char *const (&labels)[5])
{
    const QList<double> edges = ScorePresentation::displayBandEdges();
    MetricBandSegments out;
    // Six edges give five stretches. Fewer edges give fewer stretches, and an empty list makes n
    // equal to -1, so the loop is skipped and the scale is empty. The cap of 5 keeps the index
    // inside labels.
    const qsizetype n = std::min<qsizetype>(edges.size() - 1, 5);
    // The cast relies on the verdict bands being numbered 0 to 4 from worst to best.
    for (qsizetype i = 0; i < n; ++i)
        out.append(segment(edges.at(i), edges.at(i + 1), static_cast<MetricStatusBand>(i), labels[i]));
    return out;
}

bool finite(const std::optional<double> &v)
{
    return v && std::isfinite(*v);
}

} // namespace

MetricBandSegments MetricStatus::calibratedQualityBandScale()
{
    static const char *const labels[5] = {"Problematic", "Average", "Good", "Very Good", "Elite"};
    return displayEdgeScale(labels);
}

MetricBandSegments MetricStatus::attractionBandScale()
{
    static const char *const labels[5] = {"Weak", "Moderate", "Strong", "Very Strong", "Exceptional"};
    return displayEdgeScale(labels);
}

MetricBandSegments MetricStatus::wafterLeakageBandScale()
{
    // Both sides of the target are Weak, because too much leakage is judged like too little. The
    // limits are repeated as targetLower and targetUpper in evaluateLeakage.
    return {
        segment(0.0, 0.345, MetricStatusBand::Weak, "BelowTarget"),
        segment(0.345, 0.535, MetricStatusBand::Good, "WithinTarget"),
        segment(0.535, 1.0, MetricStatusBand::Weak, "AboveTarget"),
    };
}

bool MetricTarget::isValid(const MetricTarget &target)
{
    const double min = target.scaleMin.value_or(0.0);
    const double max = target.scaleMax.value_or(1.0);
    // Equal ends are rejected too, since the scale width is used as a divisor later.
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min))
        return false;
    switch (target.kind) {
    case MetricScaleKind::Point:
        if (!finite(target.point))
            return false;
        return !target.tolerance || (std::isfinite(*target.tolerance) && *target.tolerance >= 0.0);
    case MetricScaleKind::Range:
        if (!finite(target.lower) || !finite(target.upper) || !(*target.upper > *target.lower))
            return false;
        return !target.farMarginFraction
               || (std::isfinite(*target.farMarginFraction) && *target.farMarginFraction >= 0.0);
    default:
        return false;
    }
}

MetricBandSegments MetricStatus::targetBandSegments(const MetricTarget &target)
{
    MetricBandSegments out;
    if (!MetricTarget::isValid(target))
        return out;
    const double min = target.scaleMin.value_or(0.0);
    const double max = target.scaleMax.value_or(1.0);
    const double span = max - min;
    double cursor = min;
    // Adds the stretch from the cursor up to x and moves the cursor there. Clamping both ends lets
    // callers pass limits outside the scale, and stretches no wider than 1e-12 are dropped, yet
    // the cursor still advances.
    const auto step = [&](double x, MetricStatusBand band, const char *label) {
        const double s = std::clamp((cursor - min) / span, 0.0, 1.0);
        const double e = std::clamp((x - min) / span, 0.0, 1.0);
        if (e > s + 1e-12)
            out.append(segment(s, e, band, label));
        cursor = x;
    };
    if (target.kind == MetricScaleKind::Point) {
        const double point = *target.point;
        // With a 0 to 1 scale, point 0.5 and no margins given, tol is 0.05 and far is 0.1, so the
        // stretches break at 0.40, 0.45, 0.55 and 0.60.
        const double tol = target.tolerance.value_or(std::max(span * 0.05, 1e-9));
        const double far = target.farMargin.value_or(2.0 * tol);
        step(std::max(point - far, min), MetricStatusBand::Critical, "FarBelowTarget");
        step(std::max(point - tol, min), MetricStatusBand::Weak, "BelowTarget");
        step(std::min(point + tol, max), MetricStatusBand::Good, "WithinTarget");
        step(std::min(point + far, max), MetricStatusBand::Weak, "AboveTarget");
        step(max, MetricStatusBand::Critical, "FarAboveTarget");
    } else {
        const double lower = *target.lower;
        const double upper = *target.upper;
        // For a range of 0.4 to 0.6 with the default fraction, g is 0.02, so the stretches break
        // at 0.38, 0.40, 0.60 and 0.62.
        const double g = std::max(upper - lower, 1e-9) * target.farMarginFraction.value_or(0.1);
        step(std::max(lower - g, min), MetricStatusBand::Critical, "FarBelowTarget");
        step(lower, MetricStatusBand::Weak, "BelowTarget");
        step(upper, MetricStatusBand::Good, "WithinTarget");
        step(std::min(upper + g, max), MetricStatusBand::Weak, "AboveTarget");
        step(max, MetricStatusBand::Critical, "FarAboveTarget");
    }
    // If a sliver at the top was dropped, the last kept stretch would stop just short of 1 and
    // leave a gap.
    if (!out.isEmpty())
        out.last().end = 1.0;
    return out;
}

MetricStatus MetricStatus::fromBand(int, MetricStatusBand band, const QString &explanation)
{
    MetricStatus s;
    s.band = band;
    s.bandLabel = bandLabelFor(band);
    s.explanation = explanation;
    // The scale kind stays None and no stretches are added, so hasIndicator still returns false
    // until a caller supplies them.
    s.showIndicator = band != MetricStatusBand::Unknown && band != MetricStatusBand::NotApplicable;
    return s;
}

MetricStatus MetricStatus::informationalMagnitude(int, std::optional<double> value, bool hasValue,
                                                  const QString &title, const QString &magnitudeText,
                                                  const QString &explanation)
{
    MetricStatus s;
    s.band = MetricStatusBand::Informational;
    s.bandLabel = bandLabelFor(MetricStatusBand::Informational);
    s.displayLabel = magnitudeText;
    s.magnitudeText = magnitudeText;
    s.title = title;
    s.explanation = explanation;
    // With an empty magnitude text, statusText falls back to the "Informational" band label.
    s.preferDisplayLabel = !magnitudeText.isEmpty();
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.plainFractionValue = true;
    if (hasValue && finite(value)) {
        // The value is kept as given while the marker is limited: 1.4 is stored as 1.4 with its
        // marker at 1.0.
        s.value = *value;
        s.markerPosition = std::clamp(*value, 0.0, 1.0);
        s.hasMarker = true;
    }
    return s;
}

MetricStatusBand MetricStatus::bandForConfidenceLevel(RecipeConfidenceLevel level)
{
    switch (level) {
    case RecipeConfidenceLevel::VeryHigh:
        return MetricStatusBand::Excellent;
    case RecipeConfidenceLevel::High:
        return MetricStatusBand::Good;
    case RecipeConfidenceLevel::Moderate:
    case RecipeConfidenceLevel::Limited:
        return MetricStatusBand::Acceptable;
    case RecipeConfidenceLevel::Low:
        return MetricStatusBand::LowConfidence;
    case RecipeConfidenceLevel::NotApplicable:
        return MetricStatusBand::NotApplicable;
    }
    // Kept outside the switch so that a level outside the enumerators still gets a defined band.
    return MetricStatusBand::Unknown;
}

QString MetricStatus::confidenceRangeText(RecipeConfidenceLevel level)
{
    switch (level) {
    case RecipeConfidenceLevel::VeryHigh:
        return tr("Current range: 0.90 to 1.00");
    case RecipeConfidenceLevel::High:
        return tr("Current range: 0.75 to below 0.90");
    case RecipeConfidenceLevel::Moderate:
        return tr("Current range: 0.55 to below 0.75");
    case RecipeConfidenceLevel::Limited:
        return tr("Current range: 0.30 to below 0.55");
    case RecipeConfidenceLevel::Low:
        return tr("Current range: 0.00 to below 0.30");
    case RecipeConfidenceLevel::NotApplicable:
        return tr("Current range: not applicable");
    }
    return tr("Current range: unknown");
}
