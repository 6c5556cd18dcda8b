#pragma once

#include "advisor/BackgroundAdviceServices.h"

#include <QString>

struct RecipeImprovementAdvice;

/*
 * Folding the background jobs' results into the advice a tab shows, and the
 * order every stage gives items and notes. The merges run on the GUI thread
 * after the owner's stale test; the sort runs wherever the advisor runs.
 * Texts in the context "RecipeImprovementAdvisor".
 */

/**
 * Replaces the binding rule's notes and items by the job's item or note (a
 * failed job: "SimulationUnavailable"), then sorts, or finalizes once nothing
 * is pending. Nothing for a null advice.
 */
void applyBindingAdviceResult(RecipeImprovementAdvice *advice, const BindingAdviceAsyncResult &result);

/** The same for the hardness and both solubility rules. */
void applySolHardAdviceResult(RecipeImprovementAdvice *advice, const SolHardAdviceAsyncResult &result);

/** 10 "improve.broken_lines" … 170 "improve.shelf_support"; 500 for any other key (exact comparison). */
int adviceRuleBasePriority(const QString &ruleKey);

/** Items stably by goal rank, then base priority; notes stably by base priority. Nothing for null. */
void sortAdviceItems(RecipeImprovementAdvice *advice);
