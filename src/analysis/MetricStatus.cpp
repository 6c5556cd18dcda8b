/*
 * Supplies the texts and default scales with which a metric's status is shown. The functions are
 * static and work on the status or band passed in, so they keep no state. Band labels are
 * translated here, whereas the segment labels of the scales stay untranslated.
 */
#include "MetricStatus.h"

QString MetricStatus::bandLabelFor(MetricStatusBand band)
{
    // Without a default case, Unknown and integers outside the enum both reach the final return.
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
    return tr("Unknown");
}

QString MetricStatus::statusText(const MetricStatus &status)
{
    // An empty display label never wins, even when it is preferred.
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
    if (!status.bands.isEmpty())
        return true;
    // Severity and None have no default scale, so they need bands of their own to be drawn.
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
    return {start, end, static_cast<int>(band), QString::fromLatin1(label)};
}

} // namespace

// Each stretch starts where the one before ends, so the scale has no gaps; moving a limit means
// changing both neighbours.
MetricBandSegments MetricStatus::confidenceBandScale()
{
    return {
        segment(0.0, 0.30, MetricStatusBand::LowConfidence, "Low"),
        segment(0.30, 0.55, MetricStatusBand::Weak, "Limited"),
        segment(0.55, 0.75, MetricStatusBand::Acceptable, "Moderate"),
        segment(0.75, 0.90, MetricStatusBand::Good, "High"),
        segment(0.90, 1.0, MetricStatusBand::Excellent, "Very High"),
    };
}

// The label and the band's name differ: a score of 62 lies at 0.62, in the stretch labelled
// "Good", whose band is Acceptable. The colour follows the band.
MetricBandSegments MetricStatus::qualityBandScale()
{
    return {
        segment(0.0, 0.48, MetricStatusBand::Critical, "Problematic"),
        segment(0.48, 0.58, MetricStatusBand::Weak, "Average"),
        segment(0.58, 0.65, MetricStatusBand::Acceptable, "Good"),
        segment(0.65, 0.70, MetricStatusBand::Good, "Very Good"),
        segment(0.70, 1.0, MetricStatusBand::Excellent, "Elite"),
    };
}
