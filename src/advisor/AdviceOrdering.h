#pragma once

#include <QString>

struct RecipeImprovementAdvice;

/*
 * The order every stage of the advice gives its items and notes: by the goal's
 * rank, then by each rule's base priority. Runs wherever the advisor runs.
 */

/** 10 "improve.broken_lines" … 170 "improve.shelf_support"; 500 for any other key (exact comparison). */
int adviceRuleBasePriority(const QString &ruleKey);

/** Items stably by goal rank, then base priority; notes stably by base priority. Nothing for null. */
void sortAdviceItems(RecipeImprovementAdvice *advice);
