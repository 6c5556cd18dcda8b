#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

/** Verdict of one metric of recipe B relative to recipe A. */
enum class MetricComparisonOutcome : int {
    Better = 0,
    Worse = 1,
    Equivalent = 2,
    Mixed = 3,
    Informational = 4,
    LowConfidence = 5,
    InsufficientData = 6,
    NotApplicable = 7,
};

/** Why an outcome was given. */
enum class MetricComparisonReason : int {
    HigherValuePreferred = 0,
    LowerValuePreferred = 1,
    CloserToTarget = 2,
    EnteredTargetRange = 3,
    LeftTargetRange = 4,
    SameTargetDistance = 5,
    HigherDataConfidence = 6,
    LowerCost = 7,
    HigherCost = 8,
    DifferentRecipeTypes = 9,
    DifferentTargetProfiles = 10,
    MissingValue = 11,
    UnsupportedPolicy = 12,
    InformationalMetric = 13,
};

/**
 * One metric of two recipes compared under the metric's policy: attraction
 * and the display score prefer higher, a target metric prefers closer to its
 * target, cost is an economic difference without a verdict, everything else
 * is informational. Explanations speak of B relative to A. A value is usable
 * when its caller flag is set, it is present and it is finite. Pure
 * functions; texts in context "MetricComparison".
 */
struct MetricComparison
{
    Q_DECLARE_TR_FUNCTIONS(MetricComparison)

public:
    MetricComparisonOutcome outcome = MetricComparisonOutcome::Informational;
    MetricComparisonReason reason = MetricComparisonReason::InformationalMetric;
    std::optional<double> valueA;
    std::optional<double> valueB;
    /** valueB − valueA, only when both are present and finite. */
    std::optional<double> delta;
    /** Distances from the target (target comparisons). */
    std::optional<double> distanceA;
    std::optional<double> distanceB;
    MetricStatus statusA;
    MetricStatus statusB;
    /** "carp_attraction", "cost_per_kg", "display_score", "leakage" or the caller's key. */
    QString metricKey;
    /** The label shown for the row; may differ from the outcome's own label. */
    QString outcomeLabel;
    QString explanation;
    /** The two values were judged under a policy. */
    bool comparable = false;

    /** Attraction, raw 0..1 or 0..100 (normalised); higher is better, equal within 1e-6. */
    static MetricComparison compareCarpAttraction(std::optional<double> a, std::optional<double> b, bool hasA,
                                                  bool hasB);
    /** Cost per kilogram: "Lower cost", "Higher cost" or "Equivalent" within 0.005, never a verdict. */
    static MetricComparison compareCostPerKg(std::optional<double> a, std::optional<double> b, bool costComplete);
    /** The selected display score; never judged across bait types; equal within 0.05. */
    static MetricComparison compareDisplayScore(std::optional<double> a, std::optional<double> b, BaitType baitTypeA,
                                                BaitType baitTypeB, bool hasA, bool hasB);
    /** Leakage: judged against the wafter target (0.345..0.535, point 0.44) for two wafters only. */
    static MetricComparison compareLeakage(std::optional<double> a, std::optional<double> b, BaitType baitTypeA,
                                           BaitType baitTypeB, bool hasA, bool hasB);
    /**
     * Closer to `point` is better; with a finite range, entering or leaving it
     * decides first. Statuses are left for the caller.
     */
    static MetricComparison compareTargetMetric(const QString &key, std::optional<double> a, std::optional<double> b,
                                                double point, std::optional<double> lower,
                                                std::optional<double> upper, double epsilon);
    /** A difference shown without a judgement; the explanation defaults to one naming `displayName`. */
    static MetricComparison informational(const QString &key, std::optional<double> a, std::optional<double> b,
                                          const QString &displayName, const QString &explanationText);
    /** One (Insufficient data) or both (Not applicable) values are missing. */
    static MetricComparison missingValues(const QString &key, std::optional<double> a, std::optional<double> b,
                                          bool usableA, bool usableB);
    /** Higher preferred, equal within `tolerance`; works on the record's values. */
    static MetricComparison compareWithinPrecision(MetricComparison comparison, double tolerance,
                                                   const QString &higherText, const QString &lowerText);

    /** The record's `outcomeLabel` when set, else the label of its outcome. */
    static QString outcomeLabelOf(const MetricComparison &comparison);
    /** Translated label of an outcome; other values read "Informational". */
    static QString outcomeText(MetricComparisonOutcome outcome);
    /** Translated label of a reason; other values read "Informational metric". */
    static QString reasonLabel(MetricComparisonReason reason);
    static QString reasonLabelOf(const MetricComparison &comparison);

    /** Sets `delta` when both values are present and finite; leaves it otherwise. */
    static void updateDelta(MetricComparison &comparison);
    /** |x − p|; NaN when either is not finite. */
    static double pointDistance(double x, double p);
    /** Distance of x from [min(b1, b2), max(b1, b2)], 0 inside; NaN when any is not finite. */
    static double rangeDistance(double x, double b1, double b2);
    /** x / 100 clamped to 0..1 when x > 1.5, else x clamped to 0..1. */
    static double normalizeAttraction(double x);
};
