#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QString>
#include <QStringList>

/** The strategy a recipe is explained by. */
enum class RecipeExplainabilityStrategy : qint32 {
    AttractionFocused = 0,
    Nutritional = 1,
    Balanced = 2,
    DigestibilityFocused = 3,
    StructureFocused = 4,
    ShelfStable = 5,
    InstantResponse = 6,
    LongTermFeed = 7,
    HighLeakage = 8,
    HighOil = 9,
    HookbaitTechnical = 10,
    BuoyancyFocused = 11,
    MixedOrUnclear = 12,
};

/** What kind of statement a report line is. */
enum class RecipeExplainabilityStatementType : qint32 {
    Summary = 0,
    Strength = 1,
    Limitation = 2,
    Strategy = 3,
    CrossSystem = 4,
    IngredientRole = 5,
    Interaction = 6,
    ReferenceProfile = 7,
    Recommendation = 8,
    TradeOff = 9,
    Uncertainty = 10,
    Appendix = 11,
};

/** Tone of a statement. */
enum class RecipeExplainabilitySeverity : qint32 {
    Info = 0,
    Positive = 1,
    Caution = 2,
    Warning = 3,
};

/** How strongly a recommendation is put; shown only, never stored. */
enum class RecipeExplainabilityPriority : qint32 {
    Primary = 0,
    Secondary = 1,
    Optional = 2,
    EvidenceNeeded = 3,
    NotRecommended = 4,
};

/** A piece of evidence a statement rests on: its sort ("system", "rule", …) and its id. */
struct RecipeExplainabilityEvidenceRef
{
    QString kind;
    QString id;

    bool operator==(const RecipeExplainabilityEvidenceRef &) const = default;
};

/** One statement of an explainability report. */
struct RecipeExplainabilityStatement
{
    QString statementId;
    RecipeExplainabilityStatementType statementType = RecipeExplainabilityStatementType::Summary;
    QString title;
    QString body;
    RecipeExplainabilitySeverity severity = RecipeExplainabilitySeverity::Info;
    double confidence01 = 0.0;
    QString coverageId;
    QList<RecipeExplainabilityEvidenceRef> evidenceReferences;
    QStringList limitationReferences;
    QStringList relatedIngredientIds;
    QStringList relatedSystemIds;
    QStringList relatedRelationshipIds;
    QStringList relatedRecommendationIds;

    bool operator==(const RecipeExplainabilityStatement &) const = default;
};

/**
 * The composed explanation of a recipe; a blank summary means no usable report.
 * A plain value. `frozen` marks the copy kept in a production record;
 * `schemaVersion` 1 is the only stored form this version accepts.
 */
struct RecipeExplainabilityReport
{
    QString reportId;
    QString recipeName;
    BaitType baitType = BaitType::Boilie;
    QString assignedReferenceProfileId;
    QString executiveSummary;
    RecipeExplainabilityStrategy primaryStrategy = RecipeExplainabilityStrategy::MixedOrUnclear;
    QList<RecipeExplainabilityStrategy> secondaryStrategies;
    QList<RecipeExplainabilityStatement> statements;
    QStringList sectionOrder;
    QStringList omittedSections;
    QStringList omittedReasons;
    QStringList contradictionsSuppressed;
    double overallConfidence01 = 0.0;
    QString overallCoverageId;
    QString generatedAtUtc;
    qint32 schemaVersion = 1;
    bool frozen = false;

    /**
     * A non-blank summary and a report that passes validation. The summary is
     * tested first; a blank one skips validation.
     */
    bool isUsable() const;

    bool operator==(const RecipeExplainabilityReport &) const = default;
};

/** One problem found by validating a report; snake_case code, English message. */
struct RecipeExplainabilityIssue
{
    QString code;
    QString message;
    /** A blocking issue makes the report invalid. */
    bool blocking = true;
    /** The statement concerned; empty for report-level issues. */
    QString statementId;
};

/** The result of validating a report: every issue, in the order found. */
struct RecipeExplainabilityValidation
{
    bool ok = true;
    QList<RecipeExplainabilityIssue> issues;

    /** Appends an issue; a blocking one clears `ok` for good. */
    void addIssue(const QString &code, const QString &message, bool blocking, const QString &statementId);
};

/** What repairing a stored report did: the last step's id and message, or nothing. */
struct RecipeExplainabilityRepairResult
{
    bool changed = false;
    QString repairId;
    QString message;
};

/** One action of the consistency rules: the statement suppressed or rewritten, and why. */
struct RecipeExplainabilityConsistencyEntry
{
    QString ruleId;
    QString statementId;
    QString reason;
};
