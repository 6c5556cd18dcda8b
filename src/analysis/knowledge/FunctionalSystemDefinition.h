#pragma once

#include "platform/OperationStatus.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/knowledge/FunctionalSystemValidation.h"
#include "analysis/knowledge/IngredientRelationship.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/** One functional system as "functional_systems.json" defines it. */
struct FunctionalSystemDefinition
{
    /** Trimmed; the reader does not check it is one of the twelve ids. */
    QString systemId;
    QString displayNameKey;
    QString descriptionKey;
    QStringList evidenceDomains;
    QStringList relevantAnalyticalProperties;
    QStringList relevantIngredientFunctions;
    /** Relationship-domain ids. */
    QStringList relevantRelationshipDomains;
    QStringList supportingSystems;
    QStringList potentiallyRestrictingSystems;
    QStringList applicableBaitTypes;
    RelationshipStatus status = RelationshipStatus::Active;
    qint32 schemaVersion = 1;

    /**
     * Reads one definition object into `out`: fails with "null_out" without
     * `out`, with "empty_system_id" when the trimmed id is empty; `out` is
     * changed only on success.
     */
    [[nodiscard]] static OperationStatus fromJson(const QJsonObject &object, FunctionalSystemDefinition *out);
};

/** One rule of "functional_system_rules.json". */
struct FunctionalSystemRule
{
    QString ruleId;
    QString systemId;
    /** The condition the analysis evaluates for the rule. */
    QString conditionSet;
    FunctionalSystemState resultingState = FunctionalSystemState::NotEvaluable;
    FunctionalExpressionState expressionEffect = FunctionalExpressionState::Unknown;
    qint32 priority = 0;
    qint32 specificity = 0;
    QString evidenceRequirement;
    /** Source texts translated in the context "FunctionalSystem". */
    QString explanationKey;
    QString limitationKey;
    QStringList crossTargetSystemIds;
    CrossSystemEffectType crossEffectType = CrossSystemEffectType::Unknown;
    QualitativeMagnitude magnitude = QualitativeMagnitude::Unknown;
    RelationshipStatus status = RelationshipStatus::Active;
    qint32 schemaVersion = 1;

    /** As `FunctionalSystemDefinition::fromJson`, with "empty_rule_id". */
    [[nodiscard]] static OperationStatus fromJson(const QJsonObject &object, FunctionalSystemRule *out);
};
