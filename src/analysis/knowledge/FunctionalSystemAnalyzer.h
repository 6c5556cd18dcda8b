#pragma once

#include "analysis/knowledge/FunctionalSystemDefinition.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "core/BaitType.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * What the composition analysis hands to the functional-system analysis. A
 * number is available when it is finite and not negative; -1 means missing.
 */
struct FunctionalSystemAnalysisInput
{
    /** Fractions 0..1. */
    double bindingScore = -1.0;
    double solubilityScore = -1.0;
    double digestibilityScore = -1.0;
    double oilScore = -1.0;
    double leakageScore = -1.0;
    double porosityScore = -1.0;
    /** Scores 0..100. */
    double structureScore = -1.0;
    double attractionScore = -1.0;
    double airContentScore = -1.0;
    /** Fractions 0..1. */
    double finishedProteinCoverage01 = -1.0;
    double finishedFatCoverage01 = -1.0;
    BaitType baitType = BaitType::Boilie;
    bool hasBaitType = false;
    IngredientRelationshipSnapshot relationships;
    /** Top contributing ingredient names, best first, at most 8. */
    QStringList contributionNames;
    bool shelfLifeEstimate = false;
    bool preservationMetadataLimited = true;
};

/** What the relationship evaluation says about the systems, derived once per run. */
struct RelationshipSignals
{
    bool activeAttractionOrSolubility = false;
    bool experimentalAttractionOrSolubility = false;
    bool activeNegativeBindingOrLeakage = false;
    /** Ids that set the first or the third flag, first occurrence kept. */
    QStringList interactionIds;
};

/** The working results of one analysis, keyed by system id. */
using FunctionalSystemResults = QHash<QString, FunctionalSystemResult>;

/**
 * Turns a recipe's scores, bait type and relationship evaluation into twelve
 * functional systems with rule-driven cross-system effects and a balance.
 * Stateless apart from the time stamp; any thread may call it.
 */
namespace FunctionalSystemAnalyzer {

FunctionalSystemSnapshot analyze(const FunctionalSystemAnalysisInput &input,
                                 const QList<FunctionalSystemDefinition> &activeSystems,
                                 const QList<FunctionalSystemRule> &activeRules);

RelationshipSignals relationshipSignals(const IngredientRelationshipSnapshot &relationships);
/** The available property ids of a system, in table order. */
QStringList availableEvidence(const QString &systemId, const FunctionalSystemAnalysisInput &input);
/** The state from the scores alone. */
FunctionalSystemState baseState(const QString &systemId, const FunctionalSystemAnalysisInput &input);
QString stateExplanation(const FunctionalSystemResult &result);

/** Applies the rules in their order to `results`; returns the effects in the order made. */
QList<CrossSystemEffect> applyRules(const QList<FunctionalSystemRule> &rules, FunctionalSystemResults &results,
                                    const FunctionalSystemAnalysisInput &input, const RelationshipSignals &relationSignals);
bool conditionHolds(const QString &condition, const FunctionalSystemAnalysisInput &input,
                    const FunctionalSystemResults &results, const RelationshipSignals &relationSignals);
/** Replaces `current` when `incoming` ranks at least as high. */
void mergeExpression(FunctionalExpressionState &current, FunctionalExpressionState incoming);
FunctionalSystemBalance buildBalance(const QList<FunctionalSystemResult> &systems,
                                     const QList<CrossSystemEffect> &effects, int completeCount, int partialCount,
                                     int limitedCount, double overallConfidence01);

} // namespace FunctionalSystemAnalyzer
