#pragma once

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

/** A piece of evidence a statement rests on. */
struct RecipeExplainabilityEvidenceRef
{
    QString kind;
    QString id;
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
};

/** The composed explanation of a recipe; a blank summary means no usable report. */
struct RecipeExplainabilityReport
{
    QString reportId;
    QString recipeName;
    QString baitType;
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
};
