/*
 * Turns a trial recipe into a score, or into NaN when a rule refuses it. A trial is normalized if
 * it is a pop-up, remembered as the last trial, checked for duplicates and put through the limits
 * on change, line share, identity and dry weight; only then is it analysed. The score is the
 * recipe quality plus, for baits that are not pop-up-like, a nudge for the profile. TrialContext
 * carries the shared state, so what one trial writes to the seen states and the last recipe is
 * there for the next.
 */
#include "optimizer/TrialScoring.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/HookbaitRoles.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/ShelfIdentityRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Dry total in grams that pop-up trials are normalized to.
constexpr double kPopupDryTarget_g = 1000.0;
constexpr double kBoilieLineShareLimitPct = 45.0;
// Absorbs floating-point rounding, so that a value lying exactly on a percentage limit still
// passes.
constexpr double kLimitSlack = 0.000001;

// NaN cannot be mistaken for a low score, but it also compares false with every number, so callers
// have to test for it explicitly.
double refused()
{
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// An injected analyzer replaces the real analysis completely and receives the same arguments,
// which lets a caller score trials without the real one.
RecipeCompositionInsight runTrialAnalysis(const TrialAnalyzer &analyzer, const Recipe &recipe,
                                          BaitType baitType,
                                          const QList<InventoryIngredientRow> &inventoryRows,
                                          const InsightConfig &config, const QString &callerTag)
{
    if (analyzer)
        return analyzer(recipe, baitType, inventoryRows, config, false, callerTag);
    return analyzeTrialRecipe(recipe, baitType, inventoryRows, config, false, callerTag);
}

Recipe recipeWithAddedIngredient(const Recipe &recipe, const Ingredient &ingredient, double grams)
{
    Recipe copy = recipe;
    RecipeLine line;
    // No catalog position is recorded; the id set below ties the line to its ingredient.
    line.ingredientIndex = -1;
    line.name = ingredient.name.isEmpty() ? ingredient.id : ingredient.name;
    line.type = ingredientLiquidKind(ingredient);
    line.gramsPerKg = std::max(grams, 0.0);
    line.ingredientId = ingredient.id;
    qCDebug(lcOptimizer).noquote() << "[OPT_APPLY_LINE_TYPE] ingredient=" + line.name << "type=" + recipeLineTypeWord(line.type)
                                   << "grams=" + QString::number(line.gramsPerKg);
    copy.items.append(line);
    return copy;
}

// The order of steps matters: each check judges the normalized copy, not the trial as passed in,
// and the analysis comes after the checks so that a refused trial never reaches it. The last-trial
// recipe is written before the duplicate check, so it may hold a trial that was then refused.
double BaseOptimizer::tryScoreTrial(TrialContext &context, const Recipe &trial)
{
    const GuardContext &guard = context.guard;
    const Recipe &source = *guard.sourceRecipe;
    Recipe copy = trial;

    if (guard.popupLike
        && !normalizePopupDryMix(copy, source, *guard.catalog, *context.normalizationKeys, kPopupDryTarget_g)) {
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_FAIL] normalize";
        return refused();
    }
    *context.lastTrialRecipe = copy;

    // The signature is taken after normalization, so two different trials that normalize to the
    // same mix count as one.
    if (!skipDuplicateState(*context.seenStates, copy))
        return refused();

    // The search ends before any trial for a source without dry mix; a direct
    // caller gets a refusal rather than a budget test against a zero total.
    if (context.baselineDryTotal <= 0.000001)
        return refused();
    // Moved grams count on both sides: shifting 40 g between two lines of a 1000 g mix gives 80 g,
    // or 8 %. For pop-ups this includes what normalization itself changed.
    const double changedPct = changedGramsBetween(source, copy) / context.baselineDryTotal * 100.0;
    if (changedPct > context.maxChangePct + kLimitSlack)
        return refused();

    // Pop-ups have a limit per kind of line, other baits one limit for the largest line: 450 g of
    // 1000 g passes at 45 %, 460 g is refused.
    if (guard.popupLike) {
        if (!popupLineShareIssue(*guard.catalog, copy).isEmpty())
            return refused();
    } else if (largestDryLineSharePct(copy) > kBoilieLineShareLimitPct + kLimitSlack) {
        return refused();
    }

    // The drift check is skipped once the first guard refuses, so one trial is not turned away by
    // both.
    if (rejectTooDestructive(guard, copy) || rejectIdentityDrift(guard, copy))
        return refused();

    if (!checkConstraints(copy, *context.baseline, *context.constraints, *guard.catalog).ok)
        return refused();

    // Other baits may end up at most 1 g heavier in dry mix than the source. Pop-ups are exempt
    // because normalization has already set their total.
    if (!guard.popupLike && RecipeMath::dryGramsOfRecipe(copy) > context.baselineDryTotal + 1.0 + 0.000000001)
        return refused();

    const RecipeCompositionInsight insight =
        runTrialAnalysis(context.analyze, copy, source.baitType, *context.inventoryRows, *context.insightConfig,
                         QStringLiteral("runMutationSearch:tryScoreTrial"));
    const double quality = insight.recipeQualityScore;
    const double bonus = guard.popupLike ? 0.0 : profileNudge(*context.baselineInsight, insight, guard.profile);
    const double score = quality + bonus;

    qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_OBJECTIVE] profile=" + QString::number(guard.profile)
                                   << "quality=" + QString::number(quality)
                                   << "profileBonus=" + QString::number(bonus)
                                   << "score=" + QString::number(score)
                                   << "binding=" + QString::number(insight.bindingScore)
                                   << "hardness=" + QString::number(insight.hardnessScore)
                                   << "solubility=" + QString::number(insight.solubilityScore)
                                   << "digestibility=" + QString::number(insight.digestibilityScore)
                                   << "leakage=" + QString::number(insight.leakageScore);
    qCDebug(lcOptimizer).noquote() << "[OPT_UNIFIED_TRIAL] quality=" + QString::number(quality);
    qCDebug(lcOptimizer).noquote() << "[OPT_COMPONENT_CHECK] delta=" + QString::number(score - context.baselineTrialScore)
                                   << "buoy=" + QString::number(insight.buoyancyScore)
                                   << "stability=" + QString::number(insight.popupBuoyancyClassScore)
                                   << "leak=" + QString::number(insight.leakageScore)
                                   << "sol=" + QString::number(insight.solubilityScore);

    // Buoyancy and stability are divided by 100 to compare them with leakage and solubility, which
    // are used as they are. The comparison only decides whether a warning is logged and does not
    // touch the score.
    const double stability = insight.popupBuoyancyClassScore / 100.0;
    const double weakest = std::min({insight.buoyancyScore / 100.0, stability, insight.leakageScore,
                                     insight.solubilityScore});
    if (std::abs(stability - weakest) <= 0.000000001
        && context.baselineInsight->popupBuoyancyClassScore > insight.popupBuoyancyClassScore)
        qCDebug(lcOptimizer).noquote() << "[OPT_WARNING] candidate IGNORES main weakness (stability)";

    // A score that is not finite skips the style check and is returned unchanged. Otherwise the
    // style is broken only when the opposite family is added alone: one milk add refuses a
    // fish-style trial, one milk and one fish add do not.
    if (std::isfinite(score)) {
        const ProfileStyleFlags style = profileStyleKey(context.baseline->styleId);
        const IdentityAddCounts adds = classifyIdentityAdds(source, copy);
        if (style.fishStyle && adds.milkAdds >= 1 && adds.fishAdds == 0) {
            qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] milk breaks fish-style";
            return refused();
        }
        if (style.milkStyle && adds.fishAdds >= 1 && adds.milkAdds == 0) {
            qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] fish breaks milk-style";
            return refused();
        }
    }
    return score;
}
