#pragma once

#include "analysis/metrics/RecipeConfidence.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

/**
 * Verdict of a displayed metric. 0 to 4 are verdicts from worst to best; 5 to 9
 * say that no verdict is given. Stored and compared as int, so values outside
 * the list can reach the presentation and must be tolerated there.
 */
enum class MetricStatusBand : int {
    Critical = 0,
    Weak = 1,
    Acceptable = 2,
    Good = 3,
    Excellent = 4,
    Informational = 5,
    LowConfidence = 6,
    InsufficientData = 7,
    Unknown = 8,
    NotApplicable = 9,
};

/** Kind of scale a status is drawn on. 1, 4 and 5 are not used. */
enum class MetricScaleKind : int {
    Score = 0,
    Range = 2,
    Point = 3,
    Confidence = 6,
    Severity = 7,
    None = 8,
};

/** Where a value lies relative to its target. */
enum class MetricTargetPosition : int {
    FarBelowTarget = 0,
    BelowTarget = 1,
    WithinTarget = 2,
    AboveTarget = 3,
    FarAboveTarget = 4,
    None = 5,
};

/** One coloured stretch of a scale; start and end are fractions 0..1 of the scale. */
struct MetricBandSegment
{
    double start = 0.0;
    double end = 0.0;
    /** A `MetricStatusBand` value; selects the stretch's colour. */
    int band = static_cast<int>(MetricStatusBand::Unknown);
    /** Untranslated name of the stretch, e.g. "WithinTarget" or "Elite". */
    QString label;
};

using MetricBandSegments = QList<MetricBandSegment>;

/**
 * A range or point target on a metric scale. Callers hold it as an optional;
 * an empty optional means no target. Absent numbers take the defaults noted.
 */
struct MetricTarget
{
    /** `Range` or `Point`; any other kind is invalid. */
    MetricScaleKind kind = MetricScaleKind::Range;
    /** Absent: 0. */
    std::optional<double> scaleMin;
    /** Absent: 1. */
    std::optional<double> scaleMax;
    std::optional<double> lower;
    std::optional<double> upper;
    std::optional<double> point;
    /** Half-width of the within zone of a point; absent: max(span × 0.05, 1e-9). */
    std::optional<double> tolerance;
    /** Far margin of a range as a fraction of its width; absent: 0.1. */
    std::optional<double> farMarginFraction;
    /** Distance from a point beyond which a value is far; absent: twice the tolerance. */
    std::optional<double> farMargin;
    QString id;
    /** Readable source (a profile or target name). */
    QString sourceLabel;

    /**
     * A finite scale with max > min; a point target needs a finite point and a
     * finite tolerance ≥ 0 when given; a range target finite bounds with
     * upper > lower and a finite far-margin fraction ≥ 0 when given.
     */
    static bool isValid(const MetricTarget &target);
};

/** The metric argument of `MetricStatus::evaluate`. */
enum class MetricId : int {
    QualityScore = 0,
    DataConfidence = 1,
    AminoConfidence = 2,
    AminoCoverage = 3,
    WarningSeverity = 4,
    CarpAttraction = 5,
    Hardness = 6,
    Leakage = 7,
};

/**
 * Status of one displayed metric: its band, the scale it is drawn on with an
 * optional marker, and the texts an indicator shows. A plain value record.
 */
struct MetricStatus
{
    Q_DECLARE_TR_FUNCTIONS(MetricStatus)

public:
    MetricStatusBand band = MetricStatusBand::Unknown;
    MetricScaleKind scaleKind = MetricScaleKind::None;
    MetricTargetPosition targetPosition = MetricTargetPosition::None;
    std::optional<double> value;
    /** Marker position, fraction 0..1 of the scale. */
    std::optional<double> markerPosition;
    std::optional<double> scaleMin;
    std::optional<double> scaleMax;
    std::optional<double> targetLower;
    std::optional<double> targetUpper;
    std::optional<double> targetPoint;
    QString bandLabel;
    QString displayLabel;
    QString explanation;
    QString title;
    QString magnitudeText;
    QString targetSource;
    /** Stretches in ascending order; empty means the default scale of `scaleKind`. */
    MetricBandSegments bands;
    bool preferDisplayLabel = false;
    /** On a 0..1 scale show the plain number with two decimals instead of a percentage. */
    bool plainFractionValue = false;
    /** On a 0..100 scale show the plain number instead of "%1 / 100". */
    bool plainScoreValue = false;
    std::optional<double> rawValue;
    bool hasMarker = false;
    bool showIndicator = false;

    /** Translated label of `band` (context "MetricStatus"); out-of-range values read "Unknown". */
    static QString bandLabelFor(MetricStatusBand band);

    /**
     * The status word an indicator shows: `displayLabel` when it is set and either
     * `preferDisplayLabel` is set or the scale is a confidence scale; otherwise
     * `bandLabel`, or `displayLabel` when `bandLabel` is empty.
     */
    static QString statusText(const MetricStatus &status);

    /**
     * Whether a banded indicator is drawn for the status: only with `showIndicator`,
     * and then when it has its own bands or its kind has a default scale.
     */
    static bool hasIndicator(const MetricStatus &status);

    /** Confidence bands Low, Limited, Moderate, High, Very High over 0..1. */
    static MetricBandSegments confidenceBandScale();

    /** Quality bands of the raw performance score (score / 100), Problematic to Elite. */
    static MetricBandSegments qualityBandScale();

    /** Quality bands of the calibrated display score, from the display band edges. */
    static MetricBandSegments calibratedQualityBandScale();

    /** Attraction bands of the display score, from the display band edges. */
    static MetricBandSegments attractionBandScale();

    /** Wafter leakage: below 0.345, within to 0.535, above. */
    static MetricBandSegments wafterLeakageBandScale();

    /**
     * The coloured stretches of a target's scale, far below to far above, each
     * clipped to the scale and empty ones left out; the last ends at exactly 1.
     * Empty for an invalid target.
     */
    static MetricBandSegments targetBandSegments(const MetricTarget &target);

    /** A status carrying only a band and an explanation; no indicator for `Unknown` or `NotApplicable`. */
    static MetricStatus fromBand(int metricId, MetricStatusBand band, const QString &explanation);

    /**
     * An informational status showing a magnitude only (no verdict, no
     * indicator); a finite value is kept with its marker clamped to 0..1.
     */
    static MetricStatus informationalMagnitude(int metricId, std::optional<double> value, bool hasValue,
                                               const QString &title, const QString &magnitudeText,
                                               const QString &explanation);

    /** Band of a confidence level: very high Excellent, high Good, moderate/limited Acceptable, low LowConfidence. */
    static MetricStatusBand bandForConfidenceLevel(RecipeConfidenceLevel level);

    /** "Current range: …" text of a confidence level; "Current range: unknown" outside 0..5. */
    static QString confidenceRangeText(RecipeConfidenceLevel level);

    // Evaluators: one metric value to its status. A value is used only when
    // `hasValue` is set and it is present and finite; otherwise the status says
    // why no verdict is given. Pure functions.

    /** Dispatches by metric id (see `MetricId`); ids above 12 give an Unknown status. */
    static MetricStatus evaluate(int metricId, std::optional<double> value, BaitType baitType, bool hasValue,
                                 bool applicable);
    /** Boilie: calibrated quality score; wafter and pop-up: the raw performance score. */
    static MetricStatus evaluateQualityScore(std::optional<double> score, BaitType baitType, bool hasValue,
                                             bool applicable);
    /** Data (id 1) or amino (id 2) confidence on the five-step confidence scale. */
    static MetricStatus evaluateDataConfidence(int metricId, std::optional<double> value, bool applicable);
    static MetricStatus evaluateAminoCoverage(std::optional<double> value, bool hasValue);
    /** Severity 0 critical, 1 warning, 2 info, 3 ok; `detailText` becomes the explanation when not empty. */
    static MetricStatus evaluateWarningSeverity(int severity, const QString &detailText);
    /** Raw attraction 0..1 on the calibrated attraction scale. */
    static MetricStatus evaluateCarpAttraction(std::optional<double> value, bool hasValue, bool applicable);
    /** Hardness against a target; without a valid target it is informational only. */
    static MetricStatus evaluateHardness(std::optional<double> value, bool hasValue, bool applicable,
                                         const std::optional<MetricTarget> &target, const QString &magnitudeText);
    /** Leakage 0..1: judged against the balanced-release target for wafters only. */
    static MetricStatus evaluateLeakage(std::optional<double> value, BaitType baitType, bool hasValue,
                                        bool applicable, const QString &magnitudeText);
};
