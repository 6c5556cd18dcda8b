#pragma once

#include "analysis/knowledge/IngredientRelationship.h"
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "analysis/knowledge/RelationshipRecipeInput.h"

#include <QList>
#include <QString>

/**
 * Checks the documented relationships against one recipe. Stateless; runs on
 * whatever thread runs the composition analysis.
 */
namespace IngredientRelationshipEvaluator {

/**
 * The amount index of `input`: amounts keyed by trimmed id (blank ids left
 * out). Lines of one ingredient add their grams and their percent, so an
 * ingredient split over several lines counts with its whole amount.
 */
RelationshipAmountIndex buildAmountIndex(const RelationshipRecipeInput &input);

/**
 * Whether `condition` holds for the recipe. Always sets `resultCode`; sets
 * `inputUnknown` when the recipe lacked the data or the condition cannot be read.
 */
bool checkCondition(const RelationshipCondition &condition, const RelationshipAmountIndex &index,
                    const RelationshipRecipeInput &input, QString &resultCode, bool &inputUnknown);

/**
 * The recipe ingredient that fills `participant`: its own id, then its match
 * ids, then the smallest present member of its interaction family (loading
 * the families when they are not loaded); empty when none.
 */
QString resolveParticipant(const RelationshipParticipant &participant, const RelationshipAmountIndex &index);

/** The verdict on one relationship. */
DetectedInteraction detect(const IngredientRelationship &relationship, const RelationshipAmountIndex &index,
                           const RelationshipRecipeInput &input);

/** The evaluation of all `relationships` against the recipe; never fails. */
IngredientRelationshipSnapshot evaluateRecipe(const RelationshipRecipeInput &input,
                                              QList<IngredientRelationship> relationships);

} // namespace IngredientRelationshipEvaluator
