#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "core/BaitType.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

/** A physical property metric reported as an intensity on 0..100. */
enum class PropertyMetric : int {
    Hardness = 0,
    Binding = 1,
    Structure = 2,
    Solubility = 3,
    Leakage = 4,
    FatOil = 5,
    Digestibility = 6,
};

/** The bait objective a preferred range is calibrated for. */
enum class PropertyTarget : int {
    Unspecified = 0,
    NormalFoodBoilie = 1,
    DurableHookbait = 2,
    FastRelease = 3,
};

/** A preferred intensity range on the 0..100 scale. */
struct PreferredRange
{
    double lower = 0.0;
    double upper = 100.0;
    QString confidence = QStringLiteral("MEDIUM");
};

/** Where a value sits against its preferred range, or why there is no judgement. */
enum class PreferredRangeStatus : int {
    Below = 0,
    Within = 1,
    Above = 2,
    /** The preferred level depends on the bait objective. */
    Context = 3,
    /** No preferred range. */
    NotApplicable = 4,
    /** Not calibrated for this bait type, or the value is unusable. */
    Insufficient = 5,
};

/** What one intensity means: band word, preferred range, status and texts. */
struct PropertyMetricDescription
{
    PropertyMetric metric = PropertyMetric::Hardness;
    double value = 0.0;
    QString bandWord;
    std::optional<PreferredRange> preferredRange;
    PreferredRangeStatus status = PreferredRangeStatus::NotApplicable;
    BaitType context = BaitType::Boilie;
    PropertyTarget target = PropertyTarget::Unspecified;
    /** The range's confidence, or "INSUFFICIENT", "CONTEXT" or "N/A". */
    QString rangeCode;
    QString statusText;
    QString metricDescription;
    QString targetLabel;
};

/**
 * Band words and preferred ranges of physical property metrics. Intensity and
 * suitability are separate: a high value is not a better one, and only
 * hardness, binding, structure and fat/oil of a boilie aimed at normal food
 * use have a preferred range. Pure functions; texts in context
 * "PropertyMetricSemantics".
 */
struct PropertyMetricSemantics
{
    Q_DECLARE_TR_FUNCTIONS(PropertyMetricSemantics)

public:
    /**
     * The band of `value` on the metric's one scale, lowest 0: structure (0..100) and the
     * fraction metrics (0..100, the five-level labels of the analysis) 0..4, hardness 0..5.
     * Every word that judges a metric's level comes from this band, so a word means the same
     * stretch of the same figure wherever it is shown. A non-finite value is band 0.
     */
    static int bandIndex(PropertyMetric metric, double value);
    /** "hardness", "binding", "structure", "solubility", "leakage", "fat_oil", "digestibility", else "unknown". */
    static QString metricId(PropertyMetric metric);
    /** "unspecified", "normal_food_boilie", "durable_hookbait", "fast_release"; "unspecified" for other values. */
    static QString targetId(PropertyTarget target);
    /** Translated label; empty for unspecified and other values. */
    static QString targetLabel(PropertyTarget target);
    /** The objective the diagnosis rows use: normal food for a boilie, unspecified otherwise. */
    static PropertyTarget targetForBaitType(BaitType type);
    /** The built-in range of the metric, only for a boilie with the normal-food objective. */
    static std::optional<PreferredRange> preferredRange(PropertyMetric metric, BaitType context, PropertyTarget target);
    /** Where `value` (0..100) sits; see `PreferredRangeStatus`. */
    static PreferredRangeStatus rangeStatus(double value, const std::optional<PreferredRange> &range,
                                            PropertyMetric metric, BaitType context);
    /** Short status text, prefixed by the target label when there is one; empty for NotApplicable. */
    static QString rangeStatusText(PreferredRangeStatus status, PropertyTarget target);
    /** The status text with the preferred range appended, for hardness, binding and structure. */
    static QString preferredRangeText(PropertyMetric metric, PreferredRangeStatus status, PropertyTarget target,
                                      const std::optional<PreferredRange> &range);
    /** The metric's explanation sentence with a note chosen by the status. */
    static QString metricDescription(PropertyMetric metric, PreferredRangeStatus status);
    /**
     * The full description of one intensity. A non-blank `bandOverride`
     * (trimmed) replaces the computed band word.
     */
    static PropertyMetricDescription describe(PropertyMetric metric, double value, BaitType context,
                                              PropertyTarget target, const QString &bandOverride);
    /** The preferred range as an indicator target on 0..1; empty without a range. */
    static std::optional<MetricTarget> metricTarget(PropertyMetric metric, BaitType context, PropertyTarget target);
};
