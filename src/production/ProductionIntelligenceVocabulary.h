#pragma once

#include "core/production/ProductionProcessObservations.h"

#include <QString>

/**
 * The words that the process observations and the production analysis share:
 * stored codes, translated texts (context "ProductionIntelligence") and
 * parsers. The availability and source-type codes and parsers live with the
 * value cell (core/production/ProductionProcessObservations.h).
 */

/** The weight of a production anomaly. */
enum class ProductionIntelligenceSeverity : int { Info = 0, Caution = 1, Warning = 2 };

/** The kind of a production anomaly; it has a code but no text of its own. */
enum class ProductionAnomalyType : int {
    MissingCriticalIdentity = 0,
    SnapshotMismatch,
    RecipeVersionMixed,
    LargeActualPlanDeviation,
    UnusualLiquidAdjustment,
    UnusualEggCount,
    UnusualCookingDuration,
    UnusualDryingDuration,
    YieldOutlier,
    WasteOutlier,
    MoistureOutlier,
    DiameterOutlier,
    LotChange,
    UnitMismatch,
    NonFiniteValue,
    ImpossibleTimestampOrder,
    DuplicateProductionRecord,
    NotableDifference,
};

/** How an actual amount relates to the planned one. */
enum class ProductionPlanStatus : int { PlannedOnly = 0, ActualMatchesPlan, ActualDeviation, NotRecorded };

/** Which production records an analysis compares. */
enum class ProductionGroupingMode : int {
    ExactSnapshot = 0,
    SameRecipeVersion = 1,
    SameRecipeAcrossVersions = 2,
    ManualComparisonGroup = 3,
};

/** "Available", "Partial", "Unavailable", "Not applicable", "Legacy unknown"; other values "Unavailable". */
QString observationAvailabilityText(ObservationAvailability availability);

/** The user text of a source; other values "Legacy unknown". */
QString observationSourceTypeText(ObservationSourceType source);
/**
 * Trust rank: Measured 6, UserEntered 5, Imported 4, DerivedFromFrozenSnapshot 3,
 * DeterministicallyReconstructed 2, LegacyUnknown and any other value 1.
 */
int observationSourceRank(ObservationSourceType source);

/** "Info", "Caution", "Warning"; other values "Unknown". */
QString anomalySeverityCode(ProductionIntelligenceSeverity severity);
/** Translated "Info", "Caution", "Warning"; other values "Info". */
QString anomalySeverityText(ProductionIntelligenceSeverity severity);

/** The member name as code; other values "Unknown". */
QString anomalyTypeCode(ProductionAnomalyType type);

/** Translated text; other values "Planned only". */
QString planStatusText(ProductionPlanStatus status);

/** The member name as code; other values "Unknown". */
QString groupingModeCode(ProductionGroupingMode mode);
/** Translated text; other values "Same recipe version". */
QString groupingModeText(ProductionGroupingMode mode);
/** Trimmed, exact case; anything unknown (the empty text too) gives SameRecipeVersion. */
ProductionGroupingMode parseGroupingMode(const QString &code);

/**
 * The confidence band code of a number of included records: ≤0 "none",
 * 1 "observation", 2 "very_limited", 3–4 "limited", 5–9 "moderate", ≥10 "stronger".
 */
QString confidenceBandForSampleSize(int includedRecords);
/** The translated text of a band code compared exactly; anything else comes back unchanged. */
QString confidenceBandText(const QString &code);

/**
 * The translated name of a consistency metric id with its unit ("yield_percent"
 * reads "Yield (%)"); an unknown id is returned as given.
 */
QString productionMetricLabel(const QString &metricId);
