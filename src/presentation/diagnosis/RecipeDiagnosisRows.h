#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/metrics/MetricEvidence.h"
#include "core/BaitType.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QString>

#include <optional>

struct LastAnalysisDetails;
struct Recipe;
struct RecipeCompositionInsight;

/** How a diagnostic card draws a row's indicator. */
enum class DiagnosisIndicatorMode : int {
    /** The row's status has target segments of its own; shown unchanged. */
    OwnSegments = 0,
    /** An informational marker on the shared profile scale. */
    ProfileScale = 1,
    /** No scale and no marker. */
    Plain = 2,
};

/** What one diagnosis refresh hands to the rows; every pointer may be null. */
struct RecipeDiagnosisInput
{
    /** An analysis is to be shown; false gives the placeholder rows. */
    bool enabled = false;
    /** The recipe has a usable composition; values are shown only then. */
    bool hasComposition = false;
    BaitType baitType = BaitType::Boilie;
    const RecipeCompositionInsight *insight = nullptr;
    /**
     * Side results of the same analysis as `insight`. Passed with it so the
     * evidence never comes from whatever this thread analysed last (after a
     * cache hit that is another recipe).
     */
    const LastAnalysisDetails *analysisDetails = nullptr;
    /** The hardness target of the recipe's reference profile, when it has one. */
    std::optional<MetricTarget> referenceHardnessTarget;
    const Recipe *recipe = nullptr;
    const IngredientCatalog *catalog = nullptr;
    /** The owner's revision of `catalog` (0: unversioned, fingerprinted per call). */
    quint64 catalogRevision = 0;
    /** The language of the names (`InsightConfig::language`); an empty code is the system's. */
    DisplayLanguage language;
};

/** One metric card of the diagnosis panel. */
struct RecipeDiagnosisMetricRow
{
    QString key;
    QString title;
    /** A whole number 0..100, a percent with one decimal, or "Not enough data". */
    QString valueText;
    bool hasValue = false;
    bool usesTargetSegments = false;
    DiagnosisIndicatorMode indicatorMode = DiagnosisIndicatorMode::Plain;
    MetricStatus status;
    QString statusText;
    QString interpretation;
    MetricEvidence evidence;
    QString accessibleDescription;
    QString toolTip;

    /** Takes the row's evidence from `map`; an evaluable record drops "Confidence …" parts of the interpretation. */
    void attachEvidence(const MetricEvidenceMap &map);
};

/** The protein quality card: protein, amino coverage, confidence and the limiting amino acid. */
struct RecipeDiagnosisProteinRow
{
    QString title;
    QString proteinText;
    QString aminoCoverageText;
    QString confidenceText;
    QString limitingText;
    bool hasProtein = false;
    bool hasAminoCoverage = false;
    bool hasConfidence = false;
    bool hasLimiting = false;
    /** Neither the protein percent nor the amino coverage is known. */
    bool confidenceLimited = false;
    MetricEvidence evidence;
    DiagnosisIndicatorMode indicatorMode = DiagnosisIndicatorMode::Plain;
    QString statusText;
    QString accessibleDescription;
    QString toolTip;
    MetricStatus aminoStatus;
};

/** The eight rows of the diagnosis panel. */
struct RecipeDiagnosisMetrics
{
    RecipeDiagnosisProteinRow proteinRow;
    /** structure, binding, solubility, leakage, hardness, digestibility, energy — always seven, in this order. */
    QList<RecipeDiagnosisMetricRow> valueRows;
};

/*
 * The diagnosis rows present estimates, not verdicts: a value outside a
 * preferred range is Informational, never Weak or Critical. Pure functions,
 * GUI thread; texts in context "RecipeDiagnosis".
 */

/** The eight rows of one analysis; a disabled input or no analysis gives the placeholder set. */
RecipeDiagnosisMetrics buildRecipeDiagnosisMetricRows(const RecipeDiagnosisInput &input);

/** The "Not enough data" row. */
RecipeDiagnosisMetricRow notEnoughDataRow(const QString &key, const QString &title);

/** The row of a 0..1 metric (structure 2, binding 1, solubility 3, digestibility 6). */
RecipeDiagnosisMetricRow buildScoreRow(int metricId, const QString &key, const QString &title, double value,
                                       const QString &bandWord, BaitType baitType, bool hasValue);

/** The status of `value` against a preferred range: Acceptable inside, Informational outside. */
MetricStatus targetRangeStatus(const QString &title, double value, const MetricTarget &target,
                               const QString &context, const QString &explanation);

/** The informational form of a status; without a marker to keep it has no indicator. */
MetricStatus informationalStatus(const MetricStatus &status, bool keepMarker);

/** "Predicted hardness is below/within/above target.", else the status's range label. */
QString hardnessVersusTargetText(const MetricStatus &status, bool hasTarget);

/** The evidence of the input's own analysis; none without recipe, analysis or composition. */
std::optional<MetricEvidenceMap> diagnosisEvidenceMap(const RecipeDiagnosisInput &input);

namespace RecipeDiagnosisText {

/** clamp(x, 0, 1) × 100 with no decimals and no percent sign. */
QString percentText(double value);
/** "%1%" with `decimals` decimals. */
QString percentSuffixText(double value, int decimals);
/** Removes the internal "(ScorePresentation)" tag and tidies the spaces. */
QString stripScorePresentationTag(const QString &text);
bool isFiniteNonNegative(double value);

} // namespace RecipeDiagnosisText
