#pragma once

#include "production/ProductionIntelligenceVocabulary.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct ProductionRecord;

/**
 * The observational analysis of the production log: which records are
 * comparable, how the recorded quantities spread, and what differs between
 * the runs. Every result carries its sample size and confidence; nothing here
 * scores quality or claims a cause.
 */

/** The slice of the production log one analysis looks at. */
struct ProductionIntelligenceQuery
{
    /** Compared trimmed and case-insensitively; empty keeps every recipe. */
    QString recipeFilter;
    /** Kept only under SameRecipeVersion; negative means any version. */
    int recipeVersion = -1;
    ProductionGroupingMode groupingMode = ProductionGroupingMode::SameRecipeVersion;
    QDateTime dateFromUtc;
    QDateTime dateToUtc;
    /** The two dates apply only when this is set; both are inclusive, null is open. */
    bool useDateRange = false;
};

/** What a production record is grouped and compared under. */
struct ProductionRecordIdentity
{
    QString batchId;
    QString productionRecordId;
    QString recipeName;
    int recipeVersion = 0;
    QString versionLabel;
    QString compositionFingerprint;
    QDateTime frozenProducedAtUtc;
    QDateTime producedAtUtc;
    QString source;
    /** 0 complete, 1 no usable version, 4 no batch id or recipe name. */
    int identityCompleteness = 0;
};

/** Values 0 and 1 are taken into an analysis; 2 is unused. */
enum class ProductionRecordEligibility : quint32 {
    FullyComparable = 0,
    PartialIdentity = 1,
    RecipeVersionMismatch = 3,
    MissingIdentity = 4,
    InsufficientFrozenEvidence = 5,
    OutOfScope = 6,
};

struct ProductionRecordEvaluation
{
    QString recordId;
    ProductionRecordEligibility eligibility = ProductionRecordEligibility::MissingIdentity;
    QString reason;
};

struct ProductionConsistencyMetric
{
    QString metricId;
    /** "Observed" or "InsufficientEvidence". */
    QString state;
    int sampleCount = 0;
    int availableCount = 0;
    double min = 0.0;
    double max = 0.0;
    double mean = 0.0;
    double median = 0.0;
    double spread = 0.0;
    QString unit;
    ObservationAvailability availability = ObservationAvailability::Unavailable;
    double confidence01 = 0.0;
    QString interpretation;
};

struct ProductionAnomaly
{
    QString anomalyId;
    ProductionAnomalyType type = ProductionAnomalyType::NotableDifference;
    QStringList recordIds;
    ProductionIntelligenceSeverity severity = ProductionIntelligenceSeverity::Info;
    QString explanation;
    QString limitation;
    QString suggestedCheck;
};

/** A notable process difference. */
struct ProductionProcessFinding
{
    QString key;
    QStringList recordIds;
    QString description;
    /** "Notable" or "Descriptive". */
    QString classification;
    QString note;
};

/**
 * An actual-versus-plan deviation of one ingredient in one run. A long log has
 * one per deviating line, and few are ever read: it keeps its numbers and
 * makes its texts when asked.
 */
struct ProductionPlanDeviation
{
    /** The run's display id (`recordDisplayId`). */
    QString recordId;
    QString ingredientName;
    double actualGrams = 0.0;
    double plannedGrams = 0.0;

    /** "ingredient_amount:" and the ingredient's name. */
    QString key() const;
    /** The translated "%1: actual %2 g versus planned %3 g." with one decimal. */
    QString description() const;
    /** "ActualDeviation". */
    static QString classification();
    /** The plan status text of an actual deviation. */
    static QString note();
};

struct ProductionLotAssociation
{
    QString lotKey;
    QString supplierName;
    QStringList batchIds;
    QString description;
    QString note;
};

enum class ProductionTrendDirection : int { Rising = 0, Falling, Flat, Mixed, InsufficientData };

struct ProductionTrend
{
    QString metricId;
    ProductionTrendDirection direction = ProductionTrendDirection::InsufficientData;
    int sampleCount = 0;
    double confidence01 = 0.0;
    double firstValue = 0.0;
    double latestValue = 0.0;
    QString description;
    QString caveat;
};

struct ProductionIntelligenceReport
{
    QString analysisId;
    QString groupIdentity;
    ProductionGroupingMode groupingMode = ProductionGroupingMode::SameRecipeVersion;
    QStringList includedRecordIds;
    QStringList excludedRecordIds;
    QList<ProductionRecordEvaluation> recordEvaluations;
    int sampleSize = 0;
    ObservationAvailability coverage = ObservationAvailability::Unavailable;
    double confidence01 = 0.0;
    QString confidenceBand;
    QList<ProductionConsistencyMetric> consistencyMetrics;
    QList<ProductionProcessFinding> notableDifferences;
    QList<ProductionPlanDeviation> planDeviations;
    QList<ProductionLotAssociation> lotAssociations;
    QList<ProductionAnomaly> anomalies;
    QList<ProductionTrend> trends;
    QStringList interpretationNotes;
    QStringList recommendations;
    QString generatedAtUtc;
    int schemaVersion = 1;
};

ProductionRecordIdentity productionRecordIdentity(const ProductionRecord &record);

/** The record's eligibility for `query`; `reason` (when given) receives its text. */
ProductionRecordEligibility evaluateProductionRecordScope(const ProductionRecord &record,
                                                          const ProductionIntelligenceQuery &query,
                                                          QString *reason = nullptr);

/** The reason text of an eligibility (the out-of-scope one is the date-range text). */
QString productionRecordEligibilityReason(ProductionRecordEligibility eligibility);

/** The production record id as stored, else the batch id. */
QString recordDisplayId(const ProductionRecord &record);

/** Stable, by production time, earliest first; records without a time come first. */
QList<const ProductionRecord *> chronologicalRecords(QList<const ProductionRecord *> records);

/** "pi." and the first 12 hex digits of SHA-256 over filter, grouping code and version. */
QString productionIntelligenceAnalysisId(const ProductionIntelligenceQuery &query);

/** "All recipes" for a blank filter, else the filter with " v<version>" when one is set. */
QString productionIntelligenceGroupIdentity(const ProductionIntelligenceQuery &query);

/** 0 for an empty list, else the middle value (the mean of the two middle values). */
double productionMetricMedian(QList<double> values);

ProductionConsistencyMetric buildConsistencyMetric(const QString &metricId, const QString &unit,
                                                   const QList<double> &values, int sampleSize);

/** Appends the trend of `values` (chronological) to `report.trends`. */
void describeProductionTrend(ProductionIntelligenceReport &report, const QString &metricId,
                             const QList<double> &values);

/** The analysis; `nowUtc` stamps the report (the current time when null). */
ProductionIntelligenceReport analyzeProductionIntelligence(const QList<ProductionRecord> &records,
                                                           const ProductionIntelligenceQuery &query,
                                                           const QDateTime &nowUtc = QDateTime());
