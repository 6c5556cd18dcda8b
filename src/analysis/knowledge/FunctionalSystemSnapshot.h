#pragma once

#include "analysis/knowledge/IngredientRelationship.h"

#include <QList>
#include <QString>
#include <QStringList>

/** The evaluated state of one functional system. */
enum class FunctionalSystemState : qint32 {
    Strong = 0,
    Adequate = 1,
    Developing = 2,
    Limited = 3,
    Imbalanced = 4,
    Conflicted = 5,
    NotEvaluable = 6,
    NotApplicable = 7,
};

/** How freely a system is expressed given the other systems. */
enum class FunctionalExpressionState : qint32 {
    WellExpressed = 0,
    PartiallyRestricted = 1,
    StronglyRestricted = 2,
    SupportedByOtherSystems = 3,
    Unknown = 4,
};

/** The kind of effect one system has on another. */
enum class CrossSystemEffectType : qint32 {
    Supports = 0,
    Restricts = 1,
    Balances = 2,
    CompetesWith = 3,
    DependsOn = 4,
    Unknown = 5,
};

/** One system acting on another. */
struct CrossSystemEffect
{
    QString sourceSystemId;
    QString targetSystemId;
    CrossSystemEffectType effectType = CrossSystemEffectType::Unknown;
    QualitativeMagnitude magnitude = QualitativeMagnitude::Unknown;
    QString evidence;
    double confidence01 = 0.0;
    QString explanation;
    QString ruleId;
};

/** The evidence behind one system's result. */
struct FunctionalSystemEvidence
{
    QString systemId;
    QStringList analyticalEvidence;
    QStringList ingredientContributionEvidence;
    QStringList interactionEvidenceIds;
    QStringList referenceProfileEvidence;
    QStringList decisionEvidence;
    QStringList supportingSystemEvidence;
    QStringList restrictingSystemEvidence;
    RelationshipCoverage coverage = RelationshipCoverage::Unavailable;
    double confidence01 = 0.0;
    QStringList limitations;
    QString provenance;
};

/** How the systems of a recipe balance each other. */
struct FunctionalSystemBalance
{
    QStringList strongestSystemIds;
    QStringList weakestEvaluableSystemIds;
    QStringList restrictedSystemIds;
    QStringList conflictingSystemPairs;
    QStringList wellBalancedPairs;
    QString dominantTradeOff;
    RelationshipCoverage overallCoverage = RelationshipCoverage::Unavailable;
    double overallConfidence01 = 0.0;
    QString summaryExplanation;
};

/** The evaluation of one functional system. */
struct FunctionalSystemResult
{
    QString systemId;
    FunctionalSystemState state = FunctionalSystemState::NotEvaluable;
    FunctionalExpressionState expressionState = FunctionalExpressionState::Unknown;
    double confidence01 = 0.0;
    RelationshipCoverage coverage = RelationshipCoverage::Unavailable;
    QStringList primaryContributors;
    QStringList supportingContributors;
    QStringList detectedInteractionIds;
    QStringList supportingSystems;
    QStringList restrictingSystems;
    QStringList strengths;
    QStringList limitations;
    QString explanation;
    QString confidenceExplanation;
    bool recommendationEligible = true;
    FunctionalSystemEvidence evidence;
    QStringList activatedRuleIds;
};

/** The functional systems of one recipe, as the composition insight keeps them. */
struct FunctionalSystemSnapshot
{
    QList<FunctionalSystemResult> systems;
    QStringList strongestSystems;
    QStringList limitedSystems;
    QStringList conflictedSystems;
    QList<CrossSystemEffect> crossSystemEffects;
    FunctionalSystemBalance balance;
    QString coverageSummary;
    QString confidenceSummary;
    QStringList unknownReasons;
    QString generatedAtUtc;
    qint32 schemaVersion = 1;
};
