#pragma once

#include "compare/IntelligentCompareReport.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/** The eight orderings of the compared properties. */
enum class IntelligentCompareSortMode : qint32 {
    Recommended = 0,
    ProfileImportance = 1,
    DifferenceMagnitude = 2,
    PropertyName = 3,
    RecipeAValue = 4,
    RecipeBValue = 5,
    TargetCloseness = 6,
    Confidence = 7,
};

/** Which properties the panel model keeps. */
enum class IntelligentCompareSectionFilter : qint32 {
    AllProperties = 0,
    MeaningfulDifferences = 1,
    TargetDifferences = 2,
    Tradeoffs = 3,
    LimitingFactors = 4,
    DataNeeded = 5,
};

/** The evidence of one property for the evidence dialog. */
struct IntelligentCompareEvidenceText
{
    QString title;
    QStringList lines;
};

/** The coverage summary and its seven detail lines. */
struct IntelligentCompareCoverageText
{
    QString summary;
    QStringList details;
    QString accessibleText;
};

/** One pre-formatted property of the panel. */
struct IntelligentComparePresentationRow
{
    QString propertyId;
    QString titleKey;
    QString classificationKey;
    QString summaryText;
    QString valueAText;
    QString valueBText;
    QString differenceText;
    QString targetText;
    QString confidenceKey;
    bool evidenceAvailable = false;
    /** 0 neutral, 1 notable, 3 target, 5 unavailable. */
    qint32 tone = 0;
};

/** The panel model of a report. */
struct IntelligentComparePresentation
{
    QString headerKey;
    QString recipeAName;
    QString recipeBName;
    QString profileHeaderKey;
    QString coverageKey;
    QStringList sectionIds;
    QList<IntelligentComparePresentationRow> rows;
    QStringList tradeoffKeys;
    QStringList warningKeys;
};

/** The two-marker comparison bar of a property, as fractions 0..1 of the scale. */
struct IntelligentCompareBarGeometry
{
    bool available = false;
    bool missingData = false;
    bool notComparable = false;
    double scaleMin = 0.0;
    double scaleMax = 1.0;
    std::optional<double> bandStart;
    std::optional<double> bandEnd;
    std::optional<double> preferredPosition;
    std::optional<double> actualPosition;
    bool actualBelowScale = false;
    bool actualAboveScale = false;
    std::optional<double> markerA;
    std::optional<double> markerB;
    bool aBelowScale = false;
    bool aAboveScale = false;
    bool bBelowScale = false;
    bool bAboveScale = false;
    bool aMissing = false;
    bool bMissing = false;

    /** Both markers present and at most `threshold` apart. */
    bool markersOverlap(double threshold) const;
};

/**
 * The intelligent comparison: its keys, profile resolution, classification,
 * builder, fingerprint and JSON, orderings, panel texts and text report. Pure
 * functions without state; translated texts in the context "IntelligentCompare",
 * message keys and machine texts untranslated. GUI thread.
 */
struct IntelligentCompare
{
    Q_DECLARE_TR_FUNCTIONS(IntelligentCompare)

public:
    // Keys (each with its fallback for values outside the table)
    static QString classificationKey(IntelligentCompareClassification value);
    static QString availabilityKey(IntelligentCompareAvailability value);
    static QString preferenceKey(IntelligentComparePreference value);
    static QString tradeoffReasonKey(IntelligentCompareTradeoffReason value);
    static QString limitingFactorRelationKey(IntelligentCompareLimitingFactorRelation value);
    static QString profileSourceModeKey(IntelligentCompareProfileSourceMode value);

    /**
     * The profile both recipes are compared against: a non-blank explicit
     * choice; else, with equal non-empty recipe ids, that id; different
     * non-empty ids are left unresolved. Ids are trimmed.
     */
    static IntelligentCompareProfileSource resolveProfileSource(const QString &recipeAProfileId,
                                                                const QString &recipeBProfileId,
                                                                const std::optional<QString> &explicitProfileId);

    /** The findings of a category code or naming the property; the dominant is the first of the highest severity. */
    static QList<LimitingFactorFinding> matchLimitingFactors(int categoryCode, const QString &propertyId,
                                                             const QList<LimitingFactorFinding> &findings,
                                                             std::optional<LimitingFactorFinding> *dominant);

    /** Higher importance first, then property id. */
    static void sortTradeoffCandidates(QList<IntelligentCompareTradeoffCandidate> &candidates);
    /** Larger share (or |value| without one) first, then key. */
    static void sortContributionRows(QList<ContributionRow> &rows);

    // Fingerprint and JSON
    /** The "|"-joined text the fingerprint digests. */
    static QString fingerprintCanonicalText(const IntelligentCompareReport &report);
    /** SHA-256 of the canonical text as 64 lower-case hexadecimal characters. */
    static QString reportFingerprint(const IntelligentCompareReport &report);
    /** The compact, key-sorted JSON document of the report. */
    static QString reportToJson(const IntelligentCompareReport &report);
    static QJsonObject recipeValueToJson(const IntelligentCompareRecipeValue &value);
    static QJsonObject confidenceToJson(const IntelligentCompareConfidence &confidence);
    static QJsonObject differenceToJson(const IntelligentCompareDifference &difference);
    static QJsonObject evidenceCoverageToJson(const EvidenceCoverage &coverage);
    /** At most 12 significant digits without trailing zeros ("0.1", "250", "1e-05"). */
    static QString numberText(double value);

    // Classification
    /** The shared target's tolerance, else the built-in one, else none. */
    static IntelligentCompareTolerance toleranceFor(const QString &propertyId, const ReferenceProfile *profile,
                                                    const ReferenceTargetProperty *target);
    /** Fills the difference, target and classification of a row with two present values. */
    static void compareValues(IntelligentComparePropertyComparison &row, double valueA, double valueB,
                              const ReferenceTargetProperty *target, std::optional<ReferenceTargetStatus> statusA,
                              std::optional<ReferenceTargetStatus> statusB);
    static double targetDistance(double value, const ReferenceTargetProperty &target);
    static bool isInsideTarget(double value, const ReferenceTargetProperty &target);

    // Builder
    /**
     * The report of two analysed recipes: aligned properties with tolerance
     * verdicts (against the shared profile's targets where there is one),
     * contributions, limiting factors, coverage, warnings, trade-offs,
     * fingerprint and conclusion evidence. Writes the diagnostic block when
     * QVN_INTELLIGENT_COMPARE_DIAG is 1. Never fails.
     */
    static IntelligentCompareReport buildReport(const IntelligentCompareRecipeIdentity &identityA,
                                                const IntelligentCompareRecipeIdentity &identityB,
                                                const IntelligentCompareProfileSource &profileSource,
                                                const IntelligentCompareInput &input);
    static int limitingFactorCategoryFor(const QString &propertyId);
    static IntelligentCompareRecipeValue recipeValueFrom(const ReferenceProfileActualValue *actualRow,
                                                         const ReferenceProfileEvaluationRow *evaluationRow,
                                                         bool contributionAvailable, bool limitingFactorAvailable);
    static const ReferenceTargetProperty *findTarget(const ReferenceProfile *profile, const QString &propertyId);
    static const PropertyContributionResult *findDecomposition(const QList<PropertyContributionResult> &decompositions,
                                                               const QString &propertyId);
    static QList<ContributionRow> topContributionRows(const PropertyContributionResult *decomposition);
    /** The diagnostic lines of a report (header, identities, profile source, rows, trade-offs). */
    static QStringList diagnosticLines(const IntelligentCompareReport &report,
                                       const IntelligentCompareProfileSource &source);

    // Orderings
    static int recommendedRank(const IntelligentComparePropertyComparison &row);
    static bool propertyComparisonLessThan(IntelligentCompareSortMode mode, const IntelligentComparePropertyComparison &x,
                                           const IntelligentComparePropertyComparison &y);
    static void sortPropertyComparisons(QList<IntelligentComparePropertyComparison> &rows,
                                        IntelligentCompareSortMode mode);
    /** Appends a non-empty text not seen before, keeping first-seen order. */
    static void appendUniqueText(QSet<QString> &seen, QStringList &out, const QString &text);

    // Texts
    static IntelligentCompareEvidenceText evidenceText(const IntelligentComparePropertyComparison &property,
                                                       bool hasSharedProfile);
    static IntelligentCompareCoverageText coverageText(const IntelligentCompareReport &report);
    static IntelligentComparePresentation presentation(const IntelligentCompareReport &report,
                                                       IntelligentCompareSortMode sortMode,
                                                       IntelligentCompareSectionFilter filter);
    static bool passesFilter(const IntelligentCompareReport &report,
                             const IntelligentComparePropertyComparison &property,
                             IntelligentCompareSectionFilter filter);
    static QStringList notices(const IntelligentCompareReport &report,
                               const std::optional<IntelligentCompareProfileSource> &profileSource);
    static IntelligentCompareBarGeometry targetBarGeometry(const IntelligentComparePropertyComparison &property);
    static IntelligentCompareBarGeometry directBarGeometry(const IntelligentComparePropertyComparison &property);
    static QString barAccessibleText(const IntelligentComparePropertyComparison &property,
                                     const IntelligentCompareBarGeometry &geometry, const QString &recipeAName,
                                     const QString &recipeBName);
    static QStringList rowTextParts(const IntelligentComparePropertyComparison &property, const QString &label,
                                    const QString &recipeAName, const QString &recipeBName);
    static QString classificationSentence(IntelligentCompareClassification classification);
    static QString warningNote(const QString &messageKey);
    /** "+" for 0 or more, then two decimals; "—" without a value. */
    static QString signedDeltaText(const std::optional<double> &delta);
    /** Fraction × 100 rounded half away from zero, then "%". */
    static QString percentText(double fraction01);

    /**
     * The panel section of a property: 0 shared strengths (equivalent, both
     * inside), 3 outside target (closer or both outside), 5 data needed
     * (insufficient data, not comparable), else 1 when meaningful, else 0.
     */
    static int sectionOf(const IntelligentComparePropertyComparison &property);
    /** "A" (1), "B" (2), "=" (3), else "—". */
    static QString tradeoffPreferenceLetter(IntelligentComparePreference preference);
    /**
     * "<labelA> prefers Recipe <letter> (<name>); <labelB> prefers Recipe
     * <letter> (<name>). Reason: <reason>." and " Shared profile: <id>." when a
     * profile text is given; each name is the recipe the letter names.
     */
    static QString tradeoffSentence(const IntelligentCompareTradeoff &tradeoff, const QString &recipeAName,
                                    const QString &recipeBName, const QString &sharedProfile);

    // Text report
    static QString reportText(const IntelligentCompareReport &report);
    /** Eight significant digits, or "n/a". */
    static QString reportNumber(const std::optional<double> &value);
    static QString dataQualityWord(int completeCount, const QStringList &partialPropertyIds, int unavailableCount);
};
