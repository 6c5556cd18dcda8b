// The pop-up and wafter strategic trial and the normalization of a final pop-up pick.

#include "optimizer/PopupTrial.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/ProfileObjective.h"

#include <limits>

namespace {

constexpr double kPopupDryTarget_g = 1000.0;
// Serves as slack for grams and percentages alike, so a value that meets a limit exactly is not
// refused over floating-point rounding: a largest line of 45.0000005 % still passes the 45 %
// limit.
constexpr double kLimitSlack = 0.000001;

// Logs a refusal twice and returns NaN as the "no score" result. `tail` reaches only the first log
// line and `failDetail` only the second. NaN compares unequal to everything, itself included, so a
// caller has to detect it with an isnan test and not with `==`.
double refuse(const PopupTrialContext &context, const char *reason, const QString &tail = QString(),
              const QString &failDetail = QString())
{
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] stage=" << context.stage
                                   << ' ' << QStringLiteral("rejected=%1").arg(QLatin1String(reason)) + tail;
    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_FAIL]" << QLatin1String(reason) + failDetail;
    return std::numeric_limits<double>::quiet_NaN();
}

// Measures the change against the source recipe after normalization, so grams moved by
// normalization use up the budget too. With a baseline of 1000 g and a limit of 25 %, 250 changed
// grams pass and 260 (26 %) do not. A baseline of practically zero fails at once, which also keeps
// the division valid.
bool withinBudget(const PopupTrialContext &context, const Recipe &recipe)
{
    if (context.baselineDryTotal <= kLimitSlack)
        return false;
    return changedGramsBetween(*context.guard.sourceRecipe, recipe) / context.baselineDryTotal * 100.0
           <= context.maxChangePct + kLimitSlack;
}

/** The line-share issue of a hook bait, or a marker text for an oversized boilie line; empty when it passes. */
QString shareIssue(const PopupTrialContext &context, const Recipe &recipe)
{
    if (context.guard.popupLike)
        return popupLineShareIssue(*context.guard.catalog, recipe);
    return largestDryLineSharePct(recipe) > 45.0 + kLimitSlack ? QStringLiteral("largest line > 45%") : QString();
}

} // namespace

// Works on a normalized copy and lets the guards refuse it one after another; the analysis runs
// only for a copy that passed them all. A refusal returns NaN and leaves `lastPopupTrialRecipe` as
// it was, so that recipe belongs to the last accepted trial, not necessarily the last call.
double BaseOptimizer::runPopupTrial(PopupTrialContext &context, const Recipe &trial)
{
    const GuardContext &guard = context.guard;
    const double dryBefore = RecipeMath::dryGramsOfRecipe(trial);
    Recipe copy = trial;
    if (!normalizePopupDryMix(copy, *guard.sourceRecipe, *guard.catalog, *context.popupReduceKeys,
                              kPopupDryTarget_g))
        return refuse(context, "normalize", QStringLiteral(" dry_before=%1").arg(dryBefore));

    // Taken after normalization, so two different trials that normalize to the same state count as
    // one.
    const QString signature = recipeStateSignature(copy);
    if (context.seenPopupStates->contains(signature)) {
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_DEDUP] skipped duplicate popup strategic state";
        return refuse(context, "dedup", QStringLiteral(" dry_after_norm=%1").arg(RecipeMath::dryGramsOfRecipe(copy)));
    }
    // Recorded before the remaining guards run, so a state refused below is remembered as well and
    // comes back as "dedup" the next time.
    context.seenPopupStates->insert(signature);

    if (!withinBudget(context, copy))
        return refuse(context, "budget");
    const QString issue = shareIssue(context, copy);
    if (!issue.isEmpty())
        return refuse(context, "share", QString(), guard.popupLike ? QLatin1Char(' ') + issue : QString());
    if (rejectTooDestructive(guard, copy))
        return refuse(context, "destructive");
    // Identity drift is tested only for baits that are not `popupLike`.
    if (!guard.popupLike && rejectIdentityDrift(guard, copy))
        return refuse(context, "drift");
    // Only `ok` decides; the violations and warnings are joined for the log line.
    const BaseMixCheck check = checkConstraints(copy, *context.baseline, *context.constraints, *guard.catalog);
    if (!check.ok)
        return refuse(context, "constraints", QString(),
                      QLatin1Char(' ') + (check.violations + check.warnings).join(QStringLiteral("; ")));

    const RecipeCompositionInsight insight =
        runTrialAnalysis(context.analyze, copy, guard.sourceRecipe->baitType, *context.inventoryRows,
                         *context.insightConfig, QStringLiteral("runMutationSearch:popupStrategic"));
    // The objective feeds the log lines only; the score handed back is the recipe quality from the
    // analysis.
    const ProfileObjective objective =
        profileObjectiveScore(insight, guard.profile, context.baselineDisplayScore, context.baitType);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] stage=" << context.stage << " accepted=1";
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] dry_before=" << dryBefore << " dry_after_norm="
                                   << RecipeMath::dryGramsOfRecipe(copy);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] display=" << objective.display << " objective="
                                   << objective.objective << " candidate_value=" << objective.value;
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_CANDIDATE_VALUE] profile=" << guard.profile << " objective="
                                   << objective.objective << " display=" << objective.display << " delta="
                                   << objective.delta << " penalty=" << objective.penalty << " value="
                                   << objective.value << " stage=" << context.stage;
    *context.lastPopupTrialRecipe = copy;
    qCDebug(lcOptimizer).noquote() << "[OPT_UNIFIED_TRIAL] quality=" + QString::number(insight.recipeQualityScore)
                                   << "stage=" + context.stage;
    return insight.recipeQualityScore;
}

// Repeats the normalization and several of the trial guards without analysis, logging through
// `refuse` or a look at `seenPopupStates`, so a state already tried can still be picked. `out` is
// written only on success; after false it keeps its former content.
bool BaseOptimizer::normalizePopupPick(const PopupTrialContext &context, const Recipe &candidate, Recipe &out)
{
    const GuardContext &guard = context.guard;
    Recipe copy = candidate;
    if (!normalizePopupDryMix(copy, *guard.sourceRecipe, *guard.catalog, *context.popupReduceKeys,
                              kPopupDryTarget_g))
        return false;
    if (!withinBudget(context, copy) || !shareIssue(context, copy).isEmpty() || rejectTooDestructive(guard, copy)
        || !checkConstraints(copy, *context.baseline, *context.constraints, *guard.catalog).ok)
        return false;
    out = copy;
    return true;
}
