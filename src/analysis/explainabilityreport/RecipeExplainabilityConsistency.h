#pragma once

#include "analysis/results/RecipeExplainabilityReport.h"

#include <QList>
#include <QString>

/**
 * The consistency rules that composition runs once over a fresh report: they
 * remove the weaker of two contradicting statements or soften the tone of an
 * experimental interaction, and mark every action in the report's
 * `contradictionsSuppressed` ("<ruleId>:<statementId>"). Touch only the report
 * they are given; any thread.
 */
namespace RecipeExplainability {

/**
 * Runs, in order, "attraction_strong_vs_limited", "expression_well_vs_restricted"
 * and "experimental_as_established" and returns their actions in order. A null
 * report gives an empty list. Section order and omissions are left alone.
 */
QList<RecipeExplainabilityConsistencyEntry> applyConsistencyRules(RecipeExplainabilityReport *report);

/**
 * Removes statement `index` of `report`, recording the action in `entries`
 * and in the report's marks; an index out of range does nothing.
 */
void suppressStatement(RecipeExplainabilityReport &report, QList<RecipeExplainabilityConsistencyEntry> &entries,
                       int index, const QString &ruleId, const QString &reason);

} // namespace RecipeExplainability
