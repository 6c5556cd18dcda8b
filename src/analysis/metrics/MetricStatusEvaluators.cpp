// The per-metric evaluators of `MetricStatus`; the record and its scales are
// in analysis/MetricStatus.cpp.

#include "analysis/metrics/MetricStatus.h"

#include "analysis/metrics/ScorePresentation.h"

#include <algorithm>
#include <cmath>

namespace {

// Absolute slack for the limit comparisons in evaluateHardness. With a point of 0.5 and tolerance
// 0.05, the value 0.55 gives a distance slightly above 0.05 in binary floating point and would
// miss the target without it.
constexpr double kEps = 1e-12;

// A set flag alone is not enough: the optional is checked before it is dereferenced, and NaN and
// infinities are refused. A NaN would fail each threshold comparison and end up in the lowest
// band.
bool usable(const std::optional<double> &value, bool hasValue)
{
    return hasValue && value && std::isfinite(*value);
}

// Shared by quality, attraction, hardness and leakage; data confidence has its own wording for
// this case.
QString notApplicableText()
{
    return MetricStatus::tr("Not applicable — add ingredients to calculate.");
}

// Each limit belongs to the band above it, so exactly 75 reads "75 to below 90". The limits must
// stay equal to those in the boilie branch of evaluateQualityScore, or the text would contradict
// the band.
QString calibratedRangeText(double f)
{
    if (f >= 90.0)
        return MetricStatus::tr("Current range: 90 to 100 (Elite)");
    if (f >= 75.0)
        return MetricStatus::tr("Current range: 75 to below 90 (Very Good)");
    if (f >= 60.0)
        return MetricStatus::tr("Current range: 60 to below 75 (Good)");
    if (f >= 40.0)
        return MetricStatus::tr("Current range: 40 to below 60 (Average)");
    return MetricStatus::tr("Current range: 0 to below 40 (Problematic)");
}

// Here a limit belongs to the band below it, the reverse of calibratedRangeText: exactly 65 reads
// "greater than 58 to 65 (Good)" and 65.1 reads "greater than 65 to 70 (Very Good)". The raw
// branch of evaluateQualityScore compares the same way.
QString rawRangeText(double score)
{
    if (score > 70.0)
        return MetricStatus::tr("Current range: greater than 70 (Elite)");
    if (score > 65.0)
        return MetricStatus::tr("Current range: greater than 65 to 70 (Very Good)");
    if (score > 58.0)
        return MetricStatus::tr("Current range: greater than 58 to 65 (Good)");
    if (score > 48.0)
        return MetricStatus::tr("Current range: greater than 48 to 58 (Average)");
    return MetricStatus::tr("Current range: 0 to 48 (Problematic)");
}

// Takes a band index rather than a score, so the limits are not compared again here. Index 0 and
// any index outside 1 to 4 give the lowest range.
QString attractionRangeText(int bandIndex)
{
    switch (bandIndex) {
    case 4:
        return MetricStatus::tr("Current range: 90 to 100 (Exceptional)");
    case 3:
        return MetricStatus::tr("Current range: 75 to 90 (Very Strong)");
    case 2:
        return MetricStatus::tr("Current range: 60 to 75 (Strong)");
    case 1:
        return MetricStatus::tr("Current range: 40 to 60 (Moderate)");
    default:
        return MetricStatus::tr("Current range: 0 to 40 (Weak)");
    }
}

/** Band, scale, marker and level label of a 0..1 confidence-like value. */
RecipeConfidenceLevel applyConfidenceScale(MetricStatus &s, double clamped)
{
    // The caller must pass a finite number already limited to 0 to 1, because it becomes the
    // marker position unchanged. Scale kind, title, explanation and showIndicator are left to the
    // caller.
    const RecipeConfidenceLevel level = RecipeConfidence::levelForValue(clamped, true);
    s.value = clamped;
    s.markerPosition = clamped;
    s.hasMarker = true;
    s.displayLabel = RecipeConfidence::levelLabel(level);
    s.band = MetricStatus::bandForConfidenceLevel(level);
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    // Makes statusText show the level's own label instead of the more general band label, for
    // example instead of "Acceptable", which two levels share.
    s.preferDisplayLabel = true;
    s.bands = MetricStatus::confidenceBandScale();
    // Returned so the caller can choose the matching confidenceRangeText without working out the
    // level again.
    return level;
}

} // namespace

// Each case hands over to an evaluator that makes its own checks for missing values. This entry
// has no parameters for a hardness target, a magnitude text or a severity, so callers that have
// those must call the specific evaluator directly.
MetricStatus MetricStatus::evaluate(int metricId, std::optional<double> value, BaitType baitType, bool hasValue,
                                    bool applicable)
{
    // Tested before the cast, so the switch below sees only 0 to 12.
    if (metricId > 12 || metricId < 0)
        return fromBand(metricId, MetricStatusBand::Unknown, tr("Unsupported metric identifier."));
    switch (static_cast<MetricId>(metricId)) {
    case MetricId::QualityScore:
        return evaluateQualityScore(value, baitType, hasValue, applicable);
    case MetricId::DataConfidence:
    case MetricId::AminoConfidence:
        // evaluateDataConfidence has no hasValue parameter, so a value not flagged as present is
        // turned into an empty optional here. The id is passed on because it selects the title.
        return evaluateDataConfidence(metricId, applicable && hasValue ? value : std::nullopt, applicable);
    case MetricId::AminoCoverage:
        return evaluateAminoCoverage(value, hasValue);
    case MetricId::WarningSeverity:
        // A severity is an integer code with its own detail text, which evaluateWarningSeverity
        // takes; the numeric value given here is ignored.
        return fromBand(metricId, MetricStatusBand::Unknown, tr("Warning severity is rated from the recipe's warnings."));
    case MetricId::CarpAttraction:
        return evaluateCarpAttraction(value, hasValue, applicable);
    case MetricId::Hardness:
        // Without a target, an applicable hardness always comes back as an informational magnitude
        // through this path.
        return evaluateHardness(value, hasValue, applicable, std::nullopt, QString());
    case MetricId::Leakage:
        return evaluateLeakage(value, baitType, hasValue, applicable, QString());
    }
    // Ids 8 to 12 pass the range check but match no MetricId enumerator, so they arrive here. The
    // value is kept unclamped because no scale is set for it.
    MetricStatus s;
    s.band = MetricStatusBand::Informational;
    s.bandLabel = bandLabelFor(MetricStatusBand::Informational);
    s.explanation = tr("No quality rating applies to this metric.");
    if (usable(value, hasValue)) {
        s.value = *value;
        s.hasMarker = true;
    }
    return s;
}

// Boilies are judged on the calibrated score and all other baits on the raw score, each with its
// own limits, labels and stretches. Applicability is tested before the value, so a recipe that
// does not qualify reads as not applicable even when the score is missing too.
MetricStatus MetricStatus::evaluateQualityScore(std::optional<double> score, BaitType baitType, bool hasValue,
                                                bool applicable)
{
    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(baitType);
    MetricStatus s;
    s.scaleKind = MetricScaleKind::Score;
    s.title = descriptor.title;
    s.scaleMin = 0.0;
    s.scaleMax = 100.0;
    // This exit and the next keep the title and the scale ends but set no marker, stretches or
    // showIndicator, so hasIndicator returns false for them.
    if (!applicable) {
        s.band = MetricStatusBand::NotApplicable;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = notApplicableText();
        return s;
    }
    if (!usable(score, hasValue)) {
        s.band = MetricStatusBand::Unknown;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = tr("Score unavailable.");
        return s;
    }
    const double raw = *score;
    // f is the score that is shown and placed on the scale. It stays equal to raw except for
    // boilies, where rawValue keeps the uncalibrated number.
    double f = raw;
    if (baitType == BaitType::Boilie) {
        f = ScorePresentation::calibratedQualityScore(raw);
        s.rawValue = raw;
        s.displayLabel = RecipeQualityDisplay::bandLabel(f);
        // Tested from the top down with inclusive limits, so 90.0 is Excellent and 89.9 is Good.
        // The same limits appear in calibratedRangeText and in the explanation text below.
        s.band = f >= 90.0   ? MetricStatusBand::Excellent
                 : f >= 75.0 ? MetricStatusBand::Good
                 : f >= 60.0 ? MetricStatusBand::Acceptable
                 : f >= 40.0 ? MetricStatusBand::Weak
                             : MetricStatusBand::Critical;
        s.bands = calibratedQualityBandScale();
    } else {
        s.displayLabel = RecipeQualityDisplay::bandLabelInsights(raw);
        // Strict comparisons: 70.0 is Good and 70.1 is Excellent. Changing a limit also means
        // changing rawRangeText and qualityBandScale.
        s.band = raw > 70.0   ? MetricStatusBand::Excellent
                 : raw > 65.0 ? MetricStatusBand::Good
                 : raw > 58.0 ? MetricStatusBand::Acceptable
                 : raw > 48.0 ? MetricStatusBand::Weak
                              : MetricStatusBand::Critical;
        s.bands = qualityBandScale();
    }
    s.value = f;
    s.bandLabel = bandLabelFor(s.band);
    s.plainScoreValue = false;
    // The quality label and the band label name the same step differently, and this makes
    // statusText choose the quality label.
    s.preferDisplayLabel = true;
    // The scale runs from 0 to 100 while the stretches are fractions, so a score of 72 puts the
    // marker at 0.72. The clamp holds the marker on the scale if the score lies outside it.
    s.markerPosition = std::clamp(f / 100.0, 0.0, 1.0);
    s.hasMarker = true;
    s.showIndicator = true;
    if (baitType == BaitType::Boilie) {
        // Passing all strings to one arg call replaces the placeholders in a single pass, so a
        // percent sequence inside a title or description is not taken for another placeholder.
        s.explanation = tr("%1: %2 / 100\nBand: %3\n%4\nScore bands: below 40 Problematic · 40–59 Average · 60–74 Good "
                           "· 75–89 Very Good · 90–100 Elite\nAnalytical Quality Index: %5\n%6\nScores near 100 "
                           "represent the upper practical formulation range evaluated by QVN, not a guarantee of "
                           "fishing performance.\nPopup and Wafter recipes use Performance Score.")
                            .arg(descriptor.title, QString::number(f, 'f', 1), s.displayLabel, calibratedRangeText(f),
                                 QString::number(raw, 'f', 1), descriptor.description);
    } else {
        s.explanation = tr("%1: %2\nBand: %3\n%4\n%5\nPopup and Wafter recipes use Performance Score.")
                            .arg(descriptor.title, QString::number(raw, 'f', 1), s.displayLabel, rawRangeText(raw),
                                 descriptor.description);
    }
    return s;
}

// Shared by both confidence metrics. The missing-data case gets InsufficientData rather than a low
// band, because a missing number says nothing about how reliable the data is.
MetricStatus MetricStatus::evaluateDataConfidence(int metricId, std::optional<double> value, bool applicable)
{
    MetricStatus s;
    s.scaleKind = MetricScaleKind::Confidence;
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    // Only the amino id changes the title; any other id is treated as data confidence.
    s.title = metricId == static_cast<int>(MetricId::AminoConfidence) ? tr("Amino confidence") : tr("Data Confidence");
    if (!applicable) {
        s.band = MetricStatusBand::NotApplicable;
        s.bandLabel = bandLabelFor(s.band);
        // The label is shown even though preferDisplayLabel is not set, because statusText favours
        // it on a confidence scale.
        s.displayLabel = RecipeConfidence::levelLabel(RecipeConfidenceLevel::NotApplicable);
        s.explanation = tr("Confidence is not applicable for this recipe context. This describes data reliability, "
                           "not recipe quality.");
        return s;
    }
    // Presence is carried by the optional alone, hence the constant true; the finite test still
    // applies.
    if (!usable(value, true)) {
        s.band = MetricStatusBand::InsufficientData;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = tr("Insufficient data to estimate confidence. This describes data reliability, not recipe "
                           "quality.");
        return s;
    }
    // Limits the number before the level is chosen, so 1.07 is treated as 1.00 and printed as
    // 100%.
    const double b = std::clamp(*value, 0.0, 1.0);
    const RecipeConfidenceLevel level = applyConfidenceScale(s, b);
    s.showIndicator = true;
    s.explanation = tr("%1: %2%\nBand: %3\n%4\nScale bands: 0.00–<0.30 Low · 0.30–<0.55 Limited · 0.55–<0.75 "
                       "Moderate · 0.75–<0.90 High · 0.90–1.00 Very High\nConfidence describes data reliability, not "
                       "recipe quality.")
                        .arg(s.title, QString::number(b * 100.0, 'f', 0), s.displayLabel, confidenceRangeText(level));
    return s;
}

// Uses the confidence scale for a completeness fraction, so coverage gets the same steps and
// labels as confidence. Neither the missing-data exit nor bandForConfidenceLevel can produce a
// Critical band here.
MetricStatus MetricStatus::evaluateAminoCoverage(std::optional<double> value, bool hasValue)
{
    MetricStatus s;
    s.scaleKind = MetricScaleKind::Confidence;
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.title = tr("Amino data coverage");
    if (!usable(value, hasValue)) {
        s.band = MetricStatusBand::InsufficientData;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = tr("Amino coverage unavailable. Insufficient data — not a Critical recipe fault.");
        return s;
    }
    // The clamped number feeds the level, the marker and the printed percentage, which keeps the
    // three consistent.
    const double d = std::clamp(*value, 0.0, 1.0);
    const RecipeConfidenceLevel level = applyConfidenceScale(s, d);
    s.showIndicator = true;
    s.explanation = tr("Amino data coverage: %1%\nBand: %2\n%3\nCoverage describes profile completeness, not bait "
                       "quality.")
                        .arg(QString::number(d * 100.0, 'f', 0), s.displayLabel, confidenceRangeText(level));
    return s;
}

// Severity counts from worst to mildest with its own meanings, so it is mapped case by case.
// Casting the code to a band would go wrong: 2 would become Acceptable, whereas it stands for an
// informational message.
MetricStatus MetricStatus::evaluateWarningSeverity(int severity, const QString &detailText)
{
    MetricStatus s;
    s.scaleKind = MetricScaleKind::Severity;
    s.title = tr("Warning severity");
    switch (severity) {
    case 0:
        s.band = MetricStatusBand::Critical;
        s.displayLabel = tr("Critical");
        break;
    case 1:
        s.band = MetricStatusBand::Weak;
        s.displayLabel = tr("Warning");
        break;
    case 2:
        s.band = MetricStatusBand::Informational;
        s.displayLabel = tr("Info");
        break;
    case 3:
        s.band = MetricStatusBand::Good;
        s.displayLabel = tr("Ok");
        break;
    // The display label stays empty for a code outside 0 to 3, so statusText yields the "Unknown"
    // band label.
    default:
        s.band = MetricStatusBand::Unknown;
        break;
    }
    s.bandLabel = bandLabelFor(s.band);
    s.explanation = detailText.isEmpty() ? s.displayLabel : detailText;
    s.hasMarker = true;
    s.showIndicator = true;
    return s;
}

// Takes a fraction and presents it on a 0 to 100 scale. CarpAttractionDisplay supplies the
// whole-number score, the display score and the band index, so the calibration is not repeated
// here.
MetricStatus MetricStatus::evaluateCarpAttraction(std::optional<double> value, bool hasValue, bool applicable)
{
    MetricStatus s;
    s.scaleKind = MetricScaleKind::Score;
    s.scaleMin = 0.0;
    s.scaleMax = 100.0;
    s.title = tr("Carp Attraction Score");
    // Set ahead of the early exits, where the display label is still empty and statusText
    // therefore falls back to the band label.
    s.preferDisplayLabel = true;
    if (!applicable) {
        s.band = MetricStatusBand::NotApplicable;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = notApplicableText();
        return s;
    }
    if (!usable(value, hasValue)) {
        s.band = MetricStatusBand::Unknown;
        s.bandLabel = bandLabelFor(s.band);
        s.explanation = tr("Carp Attraction Score unavailable. This is an estimated fishing-attraction composite, "
                           "not Recipe Quality.");
        return s;
    }
    const double d = *value;
    const int score = CarpAttractionDisplay::score100(d);
    const double display = CarpAttractionDisplay::displayScore(d);
    s.value = score;
    // The input fraction is scaled without calibration or rounding, so 0.5 is kept as 50 next to
    // the score in value.
    s.rawValue = d * 100.0;
    s.displayLabel = CarpAttractionDisplay::bandLabel(display);
    static constexpr MetricStatusBand kBands[] = {MetricStatusBand::Critical, MetricStatusBand::Weak,
                                                  MetricStatusBand::Acceptable, MetricStatusBand::Good,
                                                  MetricStatusBand::Excellent};
    // The lookup is unchecked: bandIndex must return 0 to 4, in the worst-to-best order of kBands.
    s.band = kBands[CarpAttractionDisplay::bandIndex(display)];
    s.bandLabel = bandLabelFor(s.band);
    // Dividing by 100.0 rather than 100 avoids integer division, which would turn a score of 64
    // into 0.
    s.markerPosition = std::clamp(score / 100.0, 0.0, 1.0);
    s.hasMarker = true;
    s.showIndicator = true;
    s.bands = attractionBandScale();
    s.explanation = tr("Carp Attraction Score: %1 / 100\nRating: %2\n%3\nScale bands: ≤40 Weak · ≤60 Moderate · ≤75 "
                       "Strong · ≤90 Very Strong · >90 Exceptional\nEstimated relative attraction potential based on "
                       "the current recipe model. Not a guaranteed catch rate, not a percentage chance of attracting "
                       "carp, and not Recipe Quality.")
                        .arg(QString::number(score), s.displayLabel,
                             attractionRangeText(CarpAttractionDisplay::bandIndex(score)));
    return s;
}

// Judges hardness by its distance from a point or by its place relative to a range. The exits run
// in the order applicability, target, value, so without a valid target even a missing value gives
// an informational status and not InsufficientData.
MetricStatus MetricStatus::evaluateHardness(std::optional<double> value, bool hasValue, bool applicable,
                                            const std::optional<MetricTarget> &target, const QString &magnitudeText)
{
    const int id = static_cast<int>(MetricId::Hardness);
    if (!applicable) {
        MetricStatus s = fromBand(id, MetricStatusBand::NotApplicable, notApplicableText());
        s.title = tr("Hardness");
        return s;
    }
    // Must precede the dereferences below: isValid guarantees a finite point for a Point target,
    // and finite, ordered bounds for a Range target.
    if (!target || !MetricTarget::isValid(*target)) {
        return informationalMagnitude(id, value, hasValue, tr("Hardness"), magnitudeText,
                                      tr("Hardness is shown as informational magnitude only. No active authoritative "
                                         "target is available. Magnitude adjectives are not quality ratings."));
    }
    const MetricTarget &t = *target;
    if (!usable(value, hasValue)) {
        MetricStatus s = fromBand(id, MetricStatusBand::InsufficientData,
                                  tr("Insufficient data to evaluate hardness against the target."));
        s.title = tr("Hardness");
        s.targetSource = t.sourceLabel;
        return s;
    }
    const double h = *value;
    const double min = t.scaleMin.value_or(0.0);
    const double max = t.scaleMax.value_or(1.0);
    MetricStatus s;
    s.title = tr("Hardness");
    s.scaleKind = t.kind;
    s.value = h;
    // Only the marker is clamped. On a 0 to 1 scale, a hardness of 1.2 draws its marker at 1.0 but
    // is still judged and printed as 1.2.
    s.markerPosition = max > min ? (std::clamp(h, min, max) - min) / (max - min) : 0.0;
    s.hasMarker = true;
    s.showIndicator = true;
    s.scaleMin = min;
    s.scaleMax = max;
    s.targetLower = t.lower;
    s.targetUpper = t.upper;
    s.targetPoint = t.point;
    s.plainFractionValue = true;
    s.magnitudeText = magnitudeText;
    s.targetSource = t.sourceLabel;
    s.bands = targetBandSegments(t);
    s.preferDisplayLabel = true;

    MetricTargetPosition position = MetricTargetPosition::WithinTarget;
    MetricStatusBand band = MetricStatusBand::Good;
    if (t.kind == MetricScaleKind::Point) {
        const double point = *t.point;
        const double d = std::abs(h - point);
        // These defaults repeat those in targetBandSegments. They must change together, or the
        // marker could sit in a stretch that disagrees with the target position.
        const double tol = t.tolerance.value_or(std::max((max - min) * 0.05, 1e-9));
        const double far = t.farMargin.value_or(2.0 * tol);
        // With point 0.5 and the default margins of 0.05 and 0.1, 0.52 is Excellent because it
        // lies within half the tolerance, 0.54 is Good, 0.58 is Acceptable and above target, and
        // 0.65 is Weak and far above target.
        if (d <= tol + kEps) {
            band = d <= tol * 0.5 + kEps ? MetricStatusBand::Excellent : MetricStatusBand::Good;
        } else {
            const bool near = d <= far + kEps;
            band = near ? MetricStatusBand::Acceptable : MetricStatusBand::Weak;
            if (h < point)
                position = near ? MetricTargetPosition::BelowTarget : MetricTargetPosition::FarBelowTarget;
            else
                position = near ? MetricTargetPosition::AboveTarget : MetricTargetPosition::FarAboveTarget;
        }
    } else {
        const double lower = *t.lower;
        const double upper = *t.upper;
        const double w = std::max(upper - lower, 1e-9);
        // For a range of 0.4 to 0.6 with the default fraction, the far margin is 0.02: 0.39 is
        // below target and Acceptable, while 0.35 is far below target and Weak.
        const double farW = std::max(t.farMarginFraction.value_or(0.1), 0.0) * w;
        // The slack makes a value on either bound count as within the range despite rounding.
        if (lower > h + kEps) {
            const bool near = lower - h <= farW + kEps;
            position = near ? MetricTargetPosition::BelowTarget : MetricTargetPosition::FarBelowTarget;
            band = near ? MetricStatusBand::Acceptable : MetricStatusBand::Weak;
        } else if (h - kEps > upper) {
            const bool near = h - upper <= farW + kEps;
            position = near ? MetricTargetPosition::AboveTarget : MetricTargetPosition::FarAboveTarget;
            band = near ? MetricStatusBand::Acceptable : MetricStatusBand::Weak;
        } else {
            bool central = false;
            // A range may also name a preferred point. Excellent then means within 15% of the
            // range width from it, so 0.03 either side for a range of 0.4 to 0.6.
            if (t.point) {
                central = std::abs(h - *t.point) <= 0.15 * w + kEps;
            } else if (upper - lower > kEps) {
                // Without a point, the middle half of the range is Excellent: in 0.4 to 0.6, the
                // value 0.50 gives 0.5 and qualifies, while 0.42 gives 0.1 and is only Good. The
                // width test above protects this division.
                const double rel = (h - lower) / (upper - lower);
                central = rel >= 0.25 && rel <= 0.75;
            }
            band = central ? MetricStatusBand::Excellent : MetricStatusBand::Good;
        }
    }
    s.targetPosition = position;
    s.band = band;
    s.bandLabel = bandLabelFor(band);
    switch (position) {
    case MetricTargetPosition::BelowTarget:
        s.displayLabel = tr("Below target");
        break;
    case MetricTargetPosition::FarBelowTarget:
        s.displayLabel = tr("Far below target");
        break;
    case MetricTargetPosition::AboveTarget:
        s.displayLabel = tr("Above target");
        break;
    case MetricTargetPosition::FarAboveTarget:
        s.displayLabel = tr("Far above target");
        break;
    default:
        s.displayLabel = tr("Within target");
        break;
    }
    QString targetText;
    if (t.kind == MetricScaleKind::Point)
        targetText = tr("Target point: %1").arg(QString::number(*t.point, 'f', 2));
    else if (t.lower && t.upper)
        targetText = tr("Target range: %1–%2").arg(QString::number(*t.lower, 'f', 2), QString::number(*t.upper, 'f', 2));
    // The fallback name is used only in the explanation; targetSource keeps the empty label.
    const QString source = t.sourceLabel.isEmpty() ? tr("Reference profile") : t.sourceLabel;
    s.explanation = tr("Hardness: %1\nStatus: %2\n%3\nTarget source: %4")
                        .arg(QString::number(h, 'f', 2), s.displayLabel, targetText, source);
    if (!magnitudeText.isEmpty())
        s.explanation += tr("\nMagnitude: %1").arg(magnitudeText);
    return s;
}

// Only wafters get a verdict. Other baits are answered before the value is tested, so missing
// leakage data still yields an informational status for them and InsufficientData for wafters.
MetricStatus MetricStatus::evaluateLeakage(std::optional<double> value, BaitType baitType, bool hasValue,
                                           bool applicable, const QString &magnitudeText)
{
    const int id = static_cast<int>(MetricId::Leakage);
    if (!applicable) {
        MetricStatus s = fromBand(id, MetricStatusBand::NotApplicable, notApplicableText());
        s.title = tr("Leakage");
        return s;
    }
    if (baitType != BaitType::Wafter) {
        return informationalMagnitude(id, value, hasValue, tr("Leakage"), magnitudeText,
                                      tr("Leakage is shown as informational magnitude for this recipe type. No "
                                         "approved target-quality policy applies. Higher leakage is not treated as "
                                         "better."));
    }
    if (!usable(value, hasValue)) {
        MetricStatus s =
            fromBand(id, MetricStatusBand::InsufficientData, tr("Leakage data is unavailable for this contribution."));
        s.title = tr("Leakage");
        return s;
    }
    // Clamped first, so the band, the marker and the printed number all come from the same value.
    const double m = std::clamp(*value, 0.0, 1.0);
    MetricStatus s;
    s.title = tr("Leakage");
    s.scaleKind = MetricScaleKind::Point;
    s.value = m;
    s.markerPosition = m;
    s.hasMarker = true;
    s.showIndicator = true;
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.plainFractionValue = true;
    // The point lies midway between the two bounds, 0.095 from each. These numbers are repeated in
    // wafterLeakageBandScale and in the explanation's literals, so a change has to reach all of
    // them.
    s.targetPoint = 0.44;
    s.targetLower = 0.345;
    s.targetUpper = 0.535;
    s.magnitudeText = magnitudeText;
    s.bands = wafterLeakageBandScale();
    s.preferDisplayLabel = true;
    s.targetSource = tr("Wafter balanced-release target (ScorePresentation)");
    // The verdict comes from the ScorePresentation band code and not from the bounds stored above.
    // Code 1 is below and 3 is above; any other code counts as within target.
    switch (ScorePresentation::wafterLeakageBand(m)) {
    case 1:
        s.targetPosition = MetricTargetPosition::BelowTarget;
        s.band = MetricStatusBand::Weak;
        s.displayLabel = tr("Below target");
        break;
    case 3:
        s.targetPosition = MetricTargetPosition::AboveTarget;
        s.band = MetricStatusBand::Weak;
        s.displayLabel = tr("Above target");
        break;
    default:
        s.targetPosition = MetricTargetPosition::WithinTarget;
        s.band = MetricStatusBand::Good;
        s.displayLabel = tr("Within target");
        break;
    }
    s.bandLabel = bandLabelFor(s.band);
    // The target numbers are inserted as literals so that 0.345 and 0.535 keep their third
    // decimal, while the measured value is printed with two.
    s.explanation = tr("Wafter Leakage: %1\nStatus: %2\nTarget point: %3\nRecommended range: %4 – %5\nRecipe type: "
                       "Wafter\nTarget source: %6\n%7")
                        .arg(QString::number(m, 'f', 2), s.displayLabel, QStringLiteral("0.44"),
                             QStringLiteral("0.345"), QStringLiteral("0.535"), s.targetSource,
                             ScorePresentation::wafterLeakageNote(m, 0.0));
    // Added as a separate line so that an absent magnitude leaves no empty caption in the
    // explanation.
    if (!magnitudeText.isEmpty())
        s.explanation += tr("\nMagnitude: %1").arg(magnitudeText);
    return s;
}
