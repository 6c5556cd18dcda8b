#pragma once

#include "analysis/metrics/DecisionEvidence.h"
#include "analysis/metrics/PropertyContribution.h"
#include "core/ReferenceProfile.h"
#include "presentation/insighttexts/LimitingFactorFinding.h"
#include "reference/ReferenceProfileActuals.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct ReferenceProfileEvaluationRow;
struct ReferenceProfileSet;

/*
 * The intelligent comparison of two recipes, property by property, optionally
 * against one shared reference profile: model version "3.8.0". Plain value
 * records; enumerations are stored as integers and written as their keys
 * (`IntelligentCompare::…Key`), each with a fallback key for values outside
 * its table.
 */

/** The verdict of one property. */
enum class IntelligentCompareClassification : qint32 {
    Equivalent = 0,
    RecipeAHigher = 1,
    RecipeBHigher = 2,
    RecipeACloserToTarget = 3,
    RecipeBCloserToTarget = 4,
    BothInsideTarget = 5,
    BothOutsideTargetSameDirection = 6,
    BothOutsideTargetOppositeDirections = 7,
    Tradeoff = 8,
    InsufficientData = 9,
    NotComparable = 10,
    NoReferenceTarget = 11,
};

enum class IntelligentCompareAvailability : qint32 {
    Available = 0,
    Missing = 1,
    NotComparable = 2,
    Unsupported = 3,
};

enum class IntelligentComparePreference : qint32 {
    None = 0,
    RecipeA = 1,
    RecipeB = 2,
    Equal = 3,
};

enum class IntelligentCompareTradeoffReason : qint32 {
    OppositePropertyPreference = 0,
    TargetClosenessConflict = 1,
    MeaningfulMagnitudeConflict = 2,
};

enum class IntelligentCompareLimitingFactorRelation : qint32 {
    SameDominant = 0,
    OnlyRecipeA = 1,
    OnlyRecipeB = 2,
    BothDifferent = 3,
    InsufficientEvidence = 4,
    NonePresent = 5,
};

enum class IntelligentCompareProfileSourceMode : qint32 {
    None = 0,
    ExplicitCompare = 1,
    SharedRecipe = 2,
    Diagnostic = 3,
    MismatchUnresolved = 4,
};

/** Confidence of a value, carried over from its source. */
struct IntelligentCompareConfidence
{
    qint32 kind = 0;
    std::optional<double> value01;
    QString levelId;
};

/** One recipe's side of a property row. */
struct IntelligentCompareRecipeValue
{
    IntelligentCompareAvailability availability = IntelligentCompareAvailability::Missing;
    std::optional<double> value;
    /** "percent", "score01", "score100", "ratio01", "days", "currency_per_kg" … */
    QString unitId;
    IntelligentCompareConfidence confidence;
    double dataCoverage01 = 0.0;
    std::optional<ReferenceTargetStatus> referenceStatus;
    bool contributionAvailable = false;
    bool limitingFactorAvailable = false;
};

/** The tolerance a difference was judged under. */
struct IntelligentCompareTolerance
{
    QString propertyId;
    std::optional<double> absoluteTolerance;
    /** A fraction. */
    std::optional<double> relativeTolerance;
    /** "none", "analytical" (built-in) or "profile" (the shared target). */
    QString source;
};

/** The A − B difference of a property. */
struct IntelligentCompareDifference
{
    bool comparable = false;
    bool meaningful = false;
    std::optional<double> signedDelta;
    std::optional<double> absoluteDelta;
    /** signedDelta / B; absent when |B| ≤ 1e-12. */
    std::optional<double> relativeDelta;
    /** "missing_in_a", "missing_in_b" or "both_missing" when not comparable. */
    QString notComparableReasonId;
    IntelligentCompareTolerance tolerance;
};

struct IntelligentCompareTargetDistance
{
    double recipeADistance = 0.0;
    double recipeBDistance = 0.0;
    IntelligentComparePreference preference = IntelligentComparePreference::None;
};

/** The shared profile's target of a property. */
struct IntelligentCompareTarget
{
    bool available = false;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> preferred;
    ReferenceComparisonMode mode = ReferenceComparisonMode::Range;
    ReferenceTargetImportance importance = ReferenceTargetImportance::Medium;
    std::optional<ReferenceTargetStatus> statusA;
    std::optional<ReferenceTargetStatus> statusB;
    std::optional<IntelligentCompareTargetDistance> distance;
};

/** Evidence a row rests on. */
struct IntelligentCompareEvidenceLink
{
    /** "contribution" or "difference". */
    QString kind;
    /** "a", "b" or "shared". */
    QString side;
    QString propertyId;
    /** A decomposition's source system, or the tolerance source. */
    QString reference;
    QVariantMap args;
};

/** Limiting-factor findings of both recipes that concern one property. */
struct IntelligentCompareLimitingFactorComparison
{
    QString propertyId;
    std::optional<LimitingFactorFinding> recipeAFinding;
    std::optional<LimitingFactorFinding> recipeBFinding;
    QList<LimitingFactorFinding> recipeAFindings;
    QList<LimitingFactorFinding> recipeBFindings;
    IntelligentCompareLimitingFactorRelation relation = IntelligentCompareLimitingFactorRelation::NonePresent;
};

/** One aligned property of the two recipes. */
struct IntelligentComparePropertyComparison
{
    QString propertyId;
    IntelligentCompareRecipeValue recipeA;
    IntelligentCompareRecipeValue recipeB;
    IntelligentCompareDifference difference;
    std::optional<IntelligentCompareTarget> target;
    IntelligentCompareClassification classification = IntelligentCompareClassification::InsufficientData;
    QList<IntelligentCompareEvidenceLink> evidenceLinks;
    QString contributionPropertyId;
    /** At most five rows, largest first. */
    QList<ContributionRow> contributionsA;
    QList<ContributionRow> contributionsB;
    double contributionCoverageA01 = 0.0;
    double contributionCoverageB01 = 0.0;
    bool contributionAvailableA = false;
    bool contributionAvailableB = false;
    IntelligentCompareLimitingFactorComparison limitingFactors;
    /** "row:" + propertyId. */
    QString stableRowId;
};

/** Two properties that favour different recipes. */
struct IntelligentCompareTradeoff
{
    QString propertyAId;
    QString propertyBId;
    IntelligentComparePreference preferredForPropertyA = IntelligentComparePreference::None;
    IntelligentComparePreference preferredForPropertyB = IntelligentComparePreference::None;
    IntelligentCompareTradeoffReason reason = IntelligentCompareTradeoffReason::OppositePropertyPreference;
    /** "to:" + propertyAId + "|" + propertyBId. */
    QString stableTradeoffId;
};

struct IntelligentCompareWarning
{
    QString warningId;
    /** Empty for report-wide warnings. */
    QString propertyId;
    /** "intelligent_compare.warning.…", looked up by the texts. */
    QString messageKey;
    QVariantMap args;
};

/** The comparison of two recipes. */
struct IntelligentCompareReport
{
    QString recipeAId;
    QString recipeBId;
    QString recipeAName;
    QString recipeBName;
    QString recipeAFingerprint;
    QString recipeBFingerprint;
    /** The three are set together, or none: no shared profile. */
    std::optional<QString> referenceProfileId;
    std::optional<QString> referenceProfileVersion;
    std::optional<QString> referenceProfileFingerprint;
    /** Ascending property id. */
    QList<IntelligentComparePropertyComparison> properties;
    qint32 comparablePropertyCount = 0;
    qint32 totalAlignedPropertyCount = 0;
    qint32 propertiesMissingInRecipeA = 0;
    qint32 propertiesMissingInRecipeB = 0;
    qint32 propertiesMissingInBoth = 0;
    qint32 lowConfidencePropertyCount = 0;
    double profileTargetCoverage01 = 0.0;
    double contributionCoverage01 = 0.0;
    double limitingFactorCoverage01 = 0.0;
    /** At most 8. */
    QList<IntelligentCompareTradeoff> tradeoffs;
    QList<IntelligentCompareWarning> warnings;
    EvidenceCoverage conclusionEvidence;
    QStringList unevaluatedPropertyIds;
    QStringList fallbackDisclosures;
    QList<DecisionEvidence> decisionEvidence;
    QString schemaVersion = QStringLiteral("3.8.0");
    /** SHA-256 of the covered content; set by the builder. */
    QString reportFingerprint;
};

/** Which reference profile the two recipes are compared against, and why. */
struct IntelligentCompareProfileSource
{
    std::optional<QString> selectedProfileId;
    IntelligentCompareProfileSourceMode mode = IntelligentCompareProfileSourceMode::None;
    bool selectionsDiffer = false;
    QString recipeAProfileId;
    QString recipeBProfileId;
};

/** A property favouring one recipe, while trade-offs are formed. */
struct IntelligentCompareTradeoffCandidate
{
    QString propertyId;
    IntelligentComparePreference preference = IntelligentComparePreference::None;
    qint32 importance = 1;
};

/** A compared recipe: "<name>#<version>", its name and its content fingerprint. */
struct IntelligentCompareRecipeIdentity
{
    QString id;
    QString name;
    QString fingerprint;
};

/** What the builder reads of both recipes. The pointers may be null and must outlive the call. */
struct IntelligentCompareInput
{
    ReferenceProfileActuals actualsA;
    ReferenceProfileActuals actualsB;
    QList<PropertyContributionResult> decompositionsA;
    QList<PropertyContributionResult> decompositionsB;
    QList<LimitingFactorFinding> findingsA;
    QList<LimitingFactorFinding> findingsB;
    const ReferenceProfile *profile = nullptr;
    const ReferenceProfileSet *profileLibrary = nullptr;
};
