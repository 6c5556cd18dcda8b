#pragma once

#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "core/ProductionFrozenSnapshot.h"

/**
 * The knowledge evidence of a production record in its own record types. The
 * record keeps each section as the object the log file holds, so that a
 * section written by a newer version is written back unchanged; these
 * functions convert at the edges.
 */
namespace ProductionKnowledgeEvidence {

/** The frozen relationship evaluation; the default snapshot when none is stored. */
IngredientRelationshipSnapshot relationshipSnapshot(const ProductionFrozenSnapshot &frozen);

/** Freezes `snapshot` as the record's relationship evidence and sets its flag. */
void setRelationshipSnapshot(ProductionFrozenSnapshot &frozen, const IngredientRelationshipSnapshot &snapshot);

} // namespace ProductionKnowledgeEvidence
