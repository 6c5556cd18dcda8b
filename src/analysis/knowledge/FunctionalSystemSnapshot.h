#pragma once

#include "analysis/knowledge/FunctionalSystemStates.h"
#include "analysis/knowledge/FunctionalSystemValidation.h"
#include "analysis/knowledge/IngredientRelationship.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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

    /** All eight keys; enumerations as their ids. */
    static QJsonObject toJson(const CrossSystemEffect &effect);
    /** Never fails: missing or mistyped keys give the defaults. */
    static CrossSystemEffect fromJson(const QJsonObject &object);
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

    /** Every key; "provenance" only when not empty. */
    static QJsonObject toJson(const FunctionalSystemEvidence &evidence);
    static FunctionalSystemEvidence fromJson(const QJsonObject &object);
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

    static QJsonObject toJson(const FunctionalSystemBalance &balance);
    static FunctionalSystemBalance fromJson(const QJsonObject &object);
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

    /** The seventeen keys, all written. */
    static QJsonObject toJson(const FunctionalSystemResult &result);
    static FunctionalSystemResult fromJson(const QJsonObject &object);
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

    /** The stored object; "unknownReasons" only when not empty. */
    QJsonObject toJson() const;
    /**
     * Reads any schema version; never fails. Non-object "systems" elements are
     * counted into a "skipped_non_object_system_entry:<n>" reason.
     */
    static FunctionalSystemSnapshot fromJson(const QJsonObject &object);

    /**
     * The checks of a frozen snapshot. Ids unknown to the current registry
     * give non-blocking issues: historical evidence stays usable.
     */
    static FunctionalSystemValidationResult validate(const FunctionalSystemSnapshot &snapshot);
    /** At least one system and a valid validation. */
    static bool isUsable(const FunctionalSystemSnapshot &snapshot);
    /**
     * The multi-line frozen evidence text: summaries, at most eight systems
     * that apply, at most four cross-system effects.
     */
    static QString evidenceText(const FunctionalSystemSnapshot &snapshot, bool withTitle);
    /** "Frozen Functional Systems evidence", translated. */
    static QString frozenTitle();
    /** The text shown for a record without usable evidence, translated. */
    static QString notStoredText();
};

/** What a repair did: `changed` with a code and message, or nothing. */
struct FunctionalSystemsRepair
{
    bool changed = false;
    QString code;
    QString message;
};

/**
 * Reconciles a stored flag with its stored snapshot: a valid snapshot with
 * systems sets the flag; otherwise the flag is cleared and an invalid,
 * non-absent snapshot is emptied (never recomputed). Null arguments change
 * nothing.
 */
FunctionalSystemsRepair repairFunctionalSystemsPayload(bool *hasFunctionalSystems, FunctionalSystemSnapshot *snapshot);
