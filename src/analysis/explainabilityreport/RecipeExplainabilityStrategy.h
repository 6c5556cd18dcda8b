#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>

struct RecipeCompositionInsight;

/** What a recipe is explained by: one primary and further strategies, never repeating the primary. */
struct RecipeExplainabilityStrategyAssessment
{
    RecipeExplainabilityStrategy primary = RecipeExplainabilityStrategy::MixedOrUnclear;
    QList<RecipeExplainabilityStrategy> secondary;
};

/**
 * The choices taken over an analysis's evidence before a report is composed:
 * strategy, strongest systems, primary limitation and the interactions worth a
 * statement. Pure functions of their arguments; any thread. Their orders and
 * tie-breaks decide the report's statements, so they are fixed: confidences
 * tie when equal within 1e-12 after adding 1, ids compare by UTF-16 code unit.
 */
namespace RecipeExplainability {

/** The first system whose id equals `systemId` exactly, or null. Points into `snapshot`. */
const FunctionalSystemResult *findSystem(const FunctionalSystemSnapshot &snapshot, const QString &systemId);

/** PartiallyRestricted and StronglyRestricted only. */
bool isExpressionRestricted(FunctionalExpressionState state);

/** The strategy of an analysis: attraction route, structure, nutrition, shelf, oil and hook-bait signals. */
RecipeExplainabilityStrategyAssessment assessStrategy(const RecipeCompositionInsight &insight,
                                                      BaitType baitType);

/**
 * Up to `limit` Strong or Adequate systems, best expressed first, then by
 * state, confidence (descending) and id; equal keys keep snapshot order.
 * Points into `snapshot`.
 */
QList<const FunctionalSystemResult *> topSystems(const FunctionalSystemSnapshot &snapshot, int limit);

/**
 * The single system that limits the recipe most, or null: a Strong system
 * held back in its expression, else such an Adequate one, else a Conflicted
 * or Limited one (Conflicted first). Points into `snapshot`.
 */
const FunctionalSystemResult *primaryLimitation(const FunctionalSystemSnapshot &snapshot);

/**
 * Up to `limit` Active or PartiallyActive detections: established before
 * experimental, Active first, then confidence (descending) and id.
 */
QList<DetectedInteraction> topInteractions(const IngredientRelationshipSnapshot &relationships, int limit);

} // namespace RecipeExplainability
