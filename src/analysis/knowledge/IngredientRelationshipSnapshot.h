#pragma once

#include "analysis/knowledge/IngredientRelationship.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/** The verdict on one documented relationship for one recipe. */
struct DetectedInteraction
{
    QString relationshipId;
    /** Recipe ingredient ids that filled a participant, in the order found. */
    QStringList matchedParticipants;
    /** Stored ids of required participants that nothing filled. */
    QStringList missingParticipants;
    /** Participant amount failures, one code per condition, then markers. */
    QStringList conditionResults;
    RelationshipCoverage coverage = RelationshipCoverage::Unavailable;
    double confidence01 = 0.0;
    RelationshipActivationState activationState = RelationshipActivationState::NotEvaluable;
    QList<RelationshipEvidence> evidence;
    /** Translated and cleaned. */
    QString explanation;
    QStringList affectedDomains;
    RelationshipType relationshipType = RelationshipType::Complementary;
    RelationshipPolarity polarity = RelationshipPolarity::Positive;
    RelationshipStatus status = RelationshipStatus::Active;
    bool experimental = false;
    /** Filled for Active and Experimental verdicts only. */
    QVariantMap snapshotFields;
};

/**
 * The relationship evaluation of one recipe, kept in the composition insight
 * and frozen into production records under "interactionEvidence".
 */
struct IngredientRelationshipSnapshot
{
    /** Ascending by relationship id. */
    QList<DetectedInteraction> detectedInteractions;
    qint32 activeCount = 0;
    qint32 partialCount = 0;
    qint32 conflictCount = 0;
    qint32 experimentalCount = 0;
    qint32 evaluatedRelationshipCount = 0;
    qint32 candidateRelationshipCount = 0;
    QString coverageSummary;
    QString confidenceSummary;
    /** Ids of NotEvaluable detections, in evaluation order. */
    QStringList unknownReasons;
    qint32 schemaVersion = 1;
    /** ISO 8601 UTC with seconds and "Z". */
    QString generatedAtUtc;

    /** The stored object; equal records give equal objects. */
    QJsonObject toJson() const;
    /** Reads any schema version; never fails (unreadable values take their defaults). */
    static IngredientRelationshipSnapshot fromJson(const QJsonObject &object);
};
