#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** How a contribution value was obtained. Stored as its integer. */
enum class AttributionKind : qint32 {
    ExactWeightedComponent = 0,
    ExactPipelineStage = 1,
    DerivedDelta = 2,
    Residual = 3,
    Informational = 4,
};

/** Sign class of a contribution (dead band 1e-9). Stored as its integer. */
enum class ContributionPolarity : qint32 {
    Positive = 0,
    Negative = 1,
    Neutral = 2,
};

/** One row of a performance breakdown: points one component or stage adds to the score. */
struct PerformanceContribution
{
    QString contributionId;
    QString stageId;
    QString categoryId;
    /** Display label ("Nutrition", "Final residual"). */
    QString category;
    /** Points this row adds to the score (negative lowers it). */
    double contribution = 0.0;
    AttributionKind attributionKind = AttributionKind::ExactPipelineStage;
    ContributionPolarity polarity = ContributionPolarity::Neutral;
    QString explanationKey;
    QStringList explanationArguments;
    QString explanation;
    double confidence01 = 1.0;
    /** "weighted_component", "bonus", "penalty", "clamp", "normalization", "residual", "delta". */
    QString calculationSource;
    qint32 sequence = 0;
    bool isResidual = false;
    bool isRecipeTypeSpecific = false;
    qint32 schemaVersion = 2;
};

/** Informational share note on one ingredient of a breakdown. */
struct BreakdownIngredientImpact
{
    QString ingredientId;
    QString ingredientName;
    /** "HighShare", "ModerateShare", "MinorShare", "VerySmallShare" or "WarningReferenced". */
    QString role;
    QString explanation;
    /** Share of the ingredient in percent. */
    double sharePct = 0.0;
    QString attributionKind = QStringLiteral("Informational");
};

/**
 * Attribution of a recipe's final score to its components and pipeline
 * stages. The rows add up to `finalScore` once the breakdown is finalized.
 */
struct RecipePerformanceBreakdown
{
    /** Quality score, or the performance score of a pop-up or wafter, two decimals. */
    double finalScore = 0.0;
    /** "Boilie", "Popup" or "Wafter". */
    QString baitType;
    /** ISO 8601 UTC text of the moment the breakdown was opened. */
    QString generatedAtUtc;
    double overallConfidence01 = 1.0;
    QList<PerformanceContribution> contributions;
    QList<BreakdownIngredientImpact> ingredientImpacts;
    QStringList saturationMessages;
    QStringList recipeTypeModifierNotes;
    qint32 schemaVersion = 2;
    /** A frozen copy inside a production record. */
    bool frozen = false;
    /** Opened by a scoring path; may be finalized, shown and frozen. */
    bool valid = false;
};
