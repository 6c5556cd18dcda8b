/*
 * Folds the result of a finished background job into advice that is already on show. Both merges
 * clear their pending flag, remove what their rules left earlier, add the job's outcome and then
 * order the list. The two jobs may finish in either order; the one that leaves no flag set
 * triggers finalizing.
 */
#include "advisor/AdviceMerging.h"

#include "advisor/AdviceOrdering.h"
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

// The status is a fixed key, while title and message are translated text. Priority level 2 matches
// the other evaluation notes.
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

// Removes notes and items alike, so the placeholder note of a pending rule goes away together with
// any older suggestion. Rules outside the predicate are untouched.
template<typename Pred>
void removeRules(RecipeImprovementAdvice &advice, Pred isMerged)
{
    advice.evaluationNotes.removeIf([&](const AdviceEvaluationNote &n) { return isMerged(n.ruleKey); });
    advice.items.removeIf([&](const RecipeImprovementItem &i) { return isMerged(i.ruleKey); });
}

// Reads both pending flags, so a merge must clear its own before calling this. If binding finishes
// while the hardness job is still running, the advice is only sorted; the later merge then
// finalizes it.
void finish(RecipeImprovementAdvice &advice)
{
    if (advice.bindingPending || advice.solHardPending)
        sortAdviceItems(&advice);
    else
        RecipeImprovementAdvisor::finalizeAdvice(&advice);
}

} // namespace

void applyBindingAdviceResult(RecipeImprovementAdvice *advice, const BindingAdviceAsyncResult &result)
{
    if (!advice)
        return;
    const QString key = QStringLiteral("improve.low_binding");
    advice->bindingPending = false;
    // Runs before the status is looked at, so even a cancelled job clears the rule's old entries
    // and puts nothing in their place.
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
        // An item wins over a note. A completed job with neither an item nor a note status adds
        // nothing.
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
    // The three rules are cleared together because one job answers for all of them; a key missing
    // here would leave its old entries beside the new ones.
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
        // Unlike the binding job, this one can deliver several items and notes at once, and both
        // lists are taken over whole. The advice becomes valid only through items; notes alone
        // leave the flag as it was.
        advice->items.append(result.items);
        advice->evaluationNotes.append(result.evaluationNotes);
        if (!result.items.isEmpty())
            advice->valid = true;
        break;
    }
    finish(*advice);
}
