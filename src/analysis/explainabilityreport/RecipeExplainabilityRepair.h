#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

/**
 * The load repair of a report kept in a production record: the production
 * log's reader and the data health check run it, so it stands beside the
 * report's rules and below every text builder.
 */
namespace RecipeExplainability {

/**
 * Repairs a stored report against its flag, both in place: drops repeated
 * statements (same id, title and body), rebuilds an empty section order,
 * sets or clears the flag to match whether the report is usable, and replaces
 * an invalid report by a default one. Returns the last step's id and message;
 * with a null argument nothing changes and the result is empty.
 */
RecipeExplainabilityRepairResult repairStoredReport(bool *hasReport, RecipeExplainabilityReport *report);

} // namespace RecipeExplainability
