#include "advisor/AdviceMerging.h"

#include "advisor/RecipeImprovementAdvisor.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

AdviceEvaluationNote makeNote(const QString &ruleKey, const QString &title, const QString &message,
                              const QString &status)
{
    AdviceEvaluationNote note;
    note.ruleKey = ruleKey;
    note.title = title;
    note.message = message;
    note.status = status;
    note.priorityLevel = 2;
    return note;
}

template<typename Pred>
void removeRules(RecipeImprovementAdvice &advice, Pred isMerged)
{
    advice.evaluationNotes.removeIf([&](const AdviceEvaluationNote &n) { return isMerged(n.ruleKey); });
    advice.items.removeIf([&](const RecipeImprovementItem &i) { return isMerged(i.ruleKey); });
}

void finish(RecipeImprovementAdvice &advice)
{
    if (advice.bindingPending || advice.solHardPending)
        sortAdviceItems(&advice);
    else
        RecipeImprovementAdvisor::finalizeAdvice(&advice);
}

} // namespace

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
    return 500;
}

void sortAdviceItems(RecipeImprovementAdvice *advice)
{
    if (!advice)
        return;
    const QString goal = advice->goalProfileId;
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

void applyBindingAdviceResult(RecipeImprovementAdvice *advice, const BindingAdviceAsyncResult &result)
{
    if (!advice)
        return;
    const QString key = QStringLiteral("improve.low_binding");
    advice->bindingPending = false;
    removeRules(*advice, [&key](const QString &k) { return k == key; });
    switch (result.status) {
    case AdviceJobStatus::Cancelled:
        break;
    case AdviceJobStatus::Failed:
        advice->evaluationNotes.append(makeNote(key, Text::tr("Improve Binding"),
                                                Text::tr("Binding improvement options could not be evaluated for this "
                                                         "recipe."),
                                                QStringLiteral("SimulationUnavailable")));
        break;
    case AdviceJobStatus::Completed:
        if (result.hasItem) {
            advice->items.append(result.item);
            advice->valid = true;
        } else if (!result.noteStatus.isEmpty()) {
            advice->evaluationNotes.append(
                makeNote(key, Text::tr("Improve Binding"), result.noteMessage, result.noteStatus));
        }
        break;
    }
    finish(*advice);
}

void applySolHardAdviceResult(RecipeImprovementAdvice *advice, const SolHardAdviceAsyncResult &result)
{
    if (!advice)
        return;
    advice->solHardPending = false;
    removeRules(*advice, [](const QString &k) {
        return k == QLatin1String("improve.too_hard") || k == QLatin1String("improve.low_solubility")
               || k == QLatin1String("improve.high_solubility");
    });
    switch (result.status) {
    case AdviceJobStatus::Cancelled:
        break;
    case AdviceJobStatus::Failed:
        // One note stands for all three rules: the failed pass may have been
        // evaluating any of them, and none of them found "no candidate".
        advice->evaluationNotes.append(
            makeNote(QStringLiteral("improve.low_solubility"), Text::tr("Improve soluble attraction"),
                     Text::tr("Solubility and hardness improvement options could not be evaluated for this recipe."),
                     QStringLiteral("SimulationUnavailable")));
        break;
    case AdviceJobStatus::Completed:
        advice->items.append(result.items);
        advice->evaluationNotes.append(result.evaluationNotes);
        if (!result.items.isEmpty())
            advice->valid = true;
        break;
    }
    finish(*advice);
}
