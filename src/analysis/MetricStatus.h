#pragma once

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
};
