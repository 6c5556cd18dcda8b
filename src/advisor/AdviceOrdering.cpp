/*
 * Orders advice items and notes from a fixed table of rule priorities, where a lower number comes
 * first. For items the goal's rank is compared before the table value; notes have no goal rank and
 * use the table alone.
 */
#include "advisor/AdviceOrdering.h"

#include "analysis/metrics/GoalProfile.h"
#include "core/RecipeImprovementAdvice.h"

#include <algorithm>

int adviceRuleBasePriority(const QString &ruleKey)
{
    static const struct
    {
        const char *key;
        int priority;
    } table[] = {
        {"improve.broken_lines", 10},     {"improve.inventory_stale", 20}, {"improve.egg_high", 30},
        {"improve.water_retention", 40},  {"improve.low_protein", 50},     {"improve.low_binding", 100},
        {"improve.too_hard", 110},        {"improve.low_solubility", 120}, {"improve.high_solubility", 130},
        {"improve.low_leakage", 140},     {"improve.high_oil", 150},       {"improve.amino_limit", 160},
        {"improve.shelf_support", 170},
    };
    for (const auto &row : table) {
        if (ruleKey == QLatin1String(row.key))
            return row.priority;
    }
    // Unlisted rules sort behind all listed ones, whose highest value is 170.
    return 500;
}

void sortAdviceItems(RecipeImprovementAdvice *advice)
{
    if (!advice)
        return;
    const QString goal = advice->goalProfileId;
    // Stable sorting keeps items that tie on both values in their existing order. With equal goal
    // ranks, low protein (50) precedes high oil (150); with goal ranks 2 and 1, the oil item comes
    // first.
    std::stable_sort(advice->items.begin(), advice->items.end(),
                     [&goal](const RecipeImprovementItem &a, const RecipeImprovementItem &b) {
                         const int ga = GoalProfile::diagnosisPriority(goal, a);
                         const int gb = GoalProfile::diagnosisPriority(goal, b);
                         if (ga != gb)
                             return ga < gb;
                         return adviceRuleBasePriority(a.ruleKey) < adviceRuleBasePriority(b.ruleKey);
                     });
    std::stable_sort(advice->evaluationNotes.begin(), advice->evaluationNotes.end(),
                     [](const AdviceEvaluationNote &a, const AdviceEvaluationNote &b) {
                         return adviceRuleBasePriority(a.ruleKey) < adviceRuleBasePriority(b.ruleKey);
                     });
}
