#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "core/production/ProductionFrozenSnapshot.h"
#include "storage/FlaggedEvidenceRules.h"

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

/** The frozen functional systems; the default snapshot when none is stored. */
FunctionalSystemSnapshot functionalSystems(const ProductionFrozenSnapshot &frozen);

/**
 * Freezes `snapshot` with its flag when it is usable; otherwise the record
 * keeps no functional-system evidence. Returns whether it was stored.
 */
bool setFunctionalSystems(ProductionFrozenSnapshot &frozen, const FunctionalSystemSnapshot &snapshot);

/**
 * The production log's checks of "functionalSystems": the payload repair on
 * load (a payload that fails is kept in the file unchanged by the log), the
 * usability test before writing, the system count and the diagnostic line.
 */
FlaggedEvidenceRules functionalSystemsRules();

/** The frozen explainability report; the default report when none is stored. */
RecipeExplainabilityReport explainabilityReport(const ProductionFrozenSnapshot &frozen);

/**
 * Freezes a copy of `report` (marked frozen) with its flag when it is usable;
 * otherwise the record keeps no report. Returns whether it was stored.
 */
bool setExplainabilityReport(ProductionFrozenSnapshot &frozen, const RecipeExplainabilityReport &report);

/**
 * The production log's checks of "explainabilityReport": the stored-report
 * repair on load (a report it clears stays in the file as read), usability
 * before writing, the copy written marked frozen, the statement count and the
 * explainability diagnostic line.
 */
FlaggedEvidenceRules explainabilityReportRules();

/**
 * Freezes a commit's knowledge evidence: the relationship evaluation always,
 * the functional systems and the explainability report when usable.
 */
void freezeKnowledgeEvidence(const IngredientRelationshipSnapshot &relationships,
                             const FunctionalSystemSnapshot &systems, const RecipeExplainabilityReport &report,
                             ProductionFrozenSnapshot &frozen);

} // namespace ProductionKnowledgeEvidence
