// The shelf-stable profile does not search: it builds one preservation-only
// correction (humectant, salt, sorbate, less plain water) and verifies it.

#include "optimizer/ShelfStableCorrection.h"

#include "analysis/eggs/EggSystem.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/ShelfIdentityRules.h"
#include "optimizer/ShelfWaterRules.h"
#include "optimizer/Suggestions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShelfStableProfile = 5;
// Slack for comparing computed doubles, so rounding alone does not decide a gate. It also stands
// for "no water left" in the removal loop.
constexpr double kTolerance = 1e-9;
// Final days from which an estimate counts as shelf stable, whatever its risk text says.
constexpr double kStableDays = 365.0;
// Baseline limits, both strict: a recipe exactly at 70 water activity risk or 80 free water is not
// yet at risk through that value.
constexpr double kRiskyAw = 70.0;
constexpr double kRiskyFreeWater = 80.0;
// Slightly above 2.8, so a computed value that should be 2.8 still passes the comparison after
// rounding.
constexpr double kStableFreeWater = 2.800000001;
constexpr double kStablePreservation = 15.0;
constexpr double kStableMoisture_pct = 21.0;
// Dry-egg mode needs at least this much egg powder, while fresh eggs must be practically absent
// (at most 0.1 per kg).
constexpr double kDryEggPowder_g = 20.0;
constexpr double kDryEggMaxFreshEggs = 0.1;
// The removal loop stops at this limit but aims for the target below it. The small gap lets a
// value that lands on 2.2 with rounding error end the loop.
constexpr double kLoopFreeWater = 2.2000000010000003;
constexpr double kLoopTarget = 2.2;
// The demand that free water must fall applies only to baselines above this value; drier recipes
// have little left to lose.
constexpr double kWaterReductionFloor = 20.0;
constexpr double kWaterReductionMargin = 0.5;
// Falling short of this gain in normal quality is only logged. The gain that decides acceptance is
// the next constant, and it is measured on the shelf score.
constexpr double kIdealQualityGain = 5.0;
// Five points less a rounding margin, so a computed gain of 5 is not refused.
constexpr double kMinimumGain = 4.999999999;
// Shares of the added water that are tried as humectant.
constexpr double kDryEggRatios[] = {0.2, 0.25, 0.3};

QString num(double value)
{
    return QString::number(value);
}

// Middle of the day range, used to compare two estimates: 300 to 400 days gives 350. An invalid
// estimate gives 0, so callers check validity before they compare.
double middleDays(const ShelfLifeEstimate &estimate)
{
    return estimate.valid ? (estimate.minDays + estimate.maxDays) * 0.5 : 0.0;
}

QString rangeText(const ShelfLifeEstimate &estimate)
{
    return estimate.valid ? QStringLiteral("%1-%2").arg(estimate.minDays).arg(estimate.maxDays)
                          : QStringLiteral("invalid");
}

// The whole risk text must match, in any case; a longer text that merely contains the words does
// not count.
bool saysShelfStable(const ShelfLifeEstimate &estimate)
{
    return estimate.risk.compare(QLatin1String("Shelf stable"), Qt::CaseInsensitive) == 0;
}

// A negative shelf moisture marks the value as not available, and the finished moisture is used in
// its place.
double moistureOf(const RecipeCompositionInsight &insight)
{
    return insight.shelfMoisturePct >= 0.0 ? insight.shelfMoisturePct : insight.finishedMoisturePct;
}

// An invalid estimate is never stable, however good the state looks. A valid one passes by its
// days, by its risk text, or by the state, where free water, preservation and moisture must all
// hold together. Free water 2.5, preservation 16 and moisture 20 pass even with an estimate of 200
// days.
bool isShelfStable(const ShelfLifeEstimate &estimate, const ShelfState &state, const RecipeCompositionInsight &insight)
{
    if (!estimate.valid)
        return false;
    return estimate.finalDays >= kStableDays || saysShelfStable(estimate)
           || (state.freeWater <= kStableFreeWater && state.preservation >= kStablePreservation
               && moistureOf(insight) <= kStableMoisture_pct);
}

/** The physical model of one correction: the test's calls where set, else the real ones. */
class Model
{
public:
    // Keeps references to both arguments, so they must outlive the model. The correction builds it
    // as a local over its own parameters.
    Model(const ShelfCorrectionInputs &in, const ShelfCorrectionModel &hooks)
        : m_in(in)
        , m_hooks(hooks)
    {
    }

    ShelfLifeEstimate estimate(const Recipe &recipe) const
    {
        if (m_hooks.estimate)
            return m_hooks.estimate(recipe);
        return ShelfLifeEstimator::estimate(recipe, m_in.inventoryRows, m_in.searchConfig, 1);
    }

    ShelfState shelfState(const Recipe &recipe, const RecipeCompositionInsight &insight) const
    {
        if (m_hooks.shelfState)
            return m_hooks.shelfState(recipe, insight);
        return ShelfLife::computeShelfState(recipe, &insight, &m_in.searchConfig, &m_in.inventoryRows);
    }

    EggSystemState eggState(const Recipe &recipe) const
    {
        if (m_hooks.eggState)
            return m_hooks.eggState(recipe);
        // The settings are made fresh with only the egg liquid taken from the inputs. A negative
        // amount becomes 0, and an empty catalog is passed as null.
        AppSettings settings;
        settings.eggLiquidMl = std::max(m_in.eggLiquidMlPerEgg, 0.0);
        return RecipeMath::computeEggSystem(recipe, settings, m_in.inventoryRows,
                                            m_in.catalog.isEmpty() ? nullptr : &m_in.catalog);
    }

    ShelfSupportDoses supportDoses(const Recipe &recipe, const RecipeCompositionInsight &insight) const
    {
        if (m_hooks.supportDoses)
            return m_hooks.supportDoses(recipe, insight);
        return ShelfLife::computeTrialShelfState(recipe, &insight);
    }

    RecipeCompositionInsight analyse(const Recipe &recipe, const QString &tag) const
    {
        // The bait type comes from the input recipe, so trials are analysed as the same kind of
        // bait. The tag names the step that asked for the analysis.
        return runTrialAnalysis(m_in.analyze, recipe, m_in.recipe.baitType, m_in.inventoryRows, m_in.searchConfig,
                                tag);
    }

private:
    const ShelfCorrectionInputs &m_in;
    const ShelfCorrectionModel &m_hooks;
};

/** The unchanged recipe, no gain, nothing to apply. */
void proposeNothing(OptimizationResult &result, const ShelfCorrectionInputs &in, double displayScore,
                    const QString &message)
{
    // Leaves the change lists, the notes and the quality figures as they are; a caller that wants
    // the lists gone also calls `clearLists`.
    result.optimizedRecipe = in.recipe;
    result.optimizedDisplayScore = displayScore;
    result.scoreDelta = 0.0;
    result.canApply = false;
    result.hasCandidate = false;
    result.message = message;
}

// Clears the inventory flag together with the lists, as it would otherwise report issues for
// ingredients no longer listed.
void clearLists(OptimizationResult &result)
{
    result.changes.clear();
    result.suggestions.clear();
    result.requiredIngredients.clear();
    result.missingIngredients.clear();
    result.hasInventoryIssues = false;
}

} // namespace

// Leaves early when the recipe is already stable or not at risk. Otherwise it builds a corrected
// copy, either by trying ratios in dry-egg mode or by adding humectant and draining plain water,
// and passes it through a fixed series of gates. The result is filled as a candidate before the
// gates, so a gate that refuses must go through `reject` to take that back. Suggestions and
// inventory needs are worked out only after the last gate.
OptimizationResult runShelfStableCorrection(const ShelfCorrectionInputs &in, OptimizationResult result,
                                            const ShelfCorrectionModel &hooks)
{
    const Model model(in, hooks);
    const Recipe &recipe = in.recipe;
    const ShelfState &baseState = in.baselineShelfState;

    // Early branch.
    const ShelfLifeEstimate estimate = model.estimate(recipe);
    // Uses only the days and the risk text. The third route of `isShelfStable`, by free water,
    // preservation and moisture, is not considered for the unchanged recipe.
    const bool alreadyStable = estimate.valid && (estimate.finalDays >= kStableDays || saysShelfStable(estimate));
    // One sign is enough. Low free water and low water activity risk still lead to a correction
    // when the recipe has no preservation support.
    const bool atRisk = baseState.awRisk > kRiskyAw || baseState.freeWater > kRiskyFreeWater
                        || !baseState.hasPreservationSupport;
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_EARLY_BRANCH] alreadyStable=" + logFlag(alreadyStable)
                                   << "risky=" + logFlag(atRisk) << "freeWater=" + num(baseState.freeWater)
                                   << "awRisk=" + num(baseState.awRisk)
                                   << "preservation=" + num(baseState.preservation)
                                   << "hasPreservation=" + logFlag(baseState.hasPreservationSupport);
    // Checked before the risk, so a recipe that is already stable is left alone even if its free
    // water is high.
    if (alreadyStable) {
        const QString noneNeeded = QStringLiteral("No shelf-stable correction needed.");
        proposeNothing(result, in, in.baselineTrialScore, noneNeeded);
        clearLists(result);
        result.evidenceNotes = QStringList{QStringLiteral("Already shelf stable"),
                                           QStringLiteral("This %1 already reaches 12+ months.")
                                               .arg(baitTypeWord(in.baseline.baitType)),
                                           noneNeeded};
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_ALREADY_STABLE] baitType=" + baitTypeWord(in.baseline.baitType)
                                       << "finalDays=" + num(estimate.finalDays) << "risk=" + estimate.risk
                                       << "action=no_preservation_change_needed";
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_ALREADY_STABLE_RETURN]";
        return result;
    }
    // The lists and notes that came in with the result are kept here; only the candidate fields
    // are reset.
    if (!atRisk) {
        proposeNothing(result, in, in.baselineTrialScore, QStringLiteral("No shelf correction required"));
        return result;
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_FORCE_ONLY_ENTER]";
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_PRESERVATION_ONLY] noStructuralDryReduction=1";

    // Set-up of the forced correction.
    const ShelfSupportDoses doses = model.supportDoses(recipe, in.baselineInsight);
    // The corrections go into this copy. The input recipe stays unchanged, as the diff, the
    // estimates and the replaced water share are measured against it.
    Recipe working = recipe;
    const double extraWaterBefore = recipe.extraWaterMlPerKg;
    // Taken from the recipe before any water is removed. It sets the humectant target below and
    // decides on the high-water note at the end.
    const ShelfHydrationMode hydration = shelfHydrationMode(recipe);
    const EggSystemState eggs = model.eggState(recipe);
    // Requires enough egg powder, next to no fresh eggs and some added water, since that water is
    // what gets replaced. With 25 g powder, no eggs and 100 ml the mode is on; with 0 ml it is off
    // and the general route runs.
    const bool dryEggMode = eggs.effectiveDryEggG >= kDryEggPowder_g && recipe.eggsPerKg <= kDryEggMaxFreshEggs
                            && recipe.extraWaterMlPerKg > 0.0;
    // Egg powder hidden in a base mix without metadata cannot be counted. The run only logs this
    // and goes on.
    if (eggs.unknownBaseMix && eggs.effectiveDryEggG < kDryEggPowder_g) {
        qCDebug(lcOptimizer).noquote() << "[SHELF_DRY_EGG_UNKNOWN_BASEMIX] unknownBaseMix=true dryEggShelfMode=false"
                                       << "reason=metadata_required";
        qCDebug(lcOptimizer).noquote()
            << "[OPT_SHELF_DRY_EGG_METADATA_REQUIRED] message=\"Set dryEggPowderPercent on base mix ingredient for "
               "dry-egg shelf-stable optimization.\"";
    }
    if (dryEggMode)
        qCDebug(lcOptimizer).noquote() << "[SHELF_DRY_EGG_WATER_PHASE_DETECTED] explicitDryEggPowderG="
                + num(eggs.explicitDryEggG)
                                       << "embeddedDryEggPowderG=" + num(eggs.embeddedDryEggG)
                                       << "effectiveDryEggPowderG=" + num(eggs.effectiveDryEggG)
                                       << "freshEggs=" + num(recipe.eggsPerKg)
                                       << "extraWater=" + num(recipe.extraWaterMlPerKg);
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_HYDRATION_MODE] mode=" + QString::number(int(hydration))
                                   << "extraWater=" + num(recipe.extraWaterMlPerKg) << "eggs=" + num(recipe.eggsPerKg);
    // Decides which humectant the preservation system is told to use and which name the note at
    // the end shows. It depends on the catalog, not on what is in stock.
    const bool usePropyleneGlycol = findCatalogIngredientByName(in.catalog, QStringLiteral("propylene")) != nullptr;
    // The doses come from the unchanged recipe, and the same system serves every ratio trial as
    // well as the general route.
    const ShelfPreservationSystem preservation{usePropyleneGlycol, in.catalog, in.inventoryRows, doses};
    double humectantGrams = 0.0;
    double removedPlainWater = 0.0;

    if (dryEggMode) {
        // Part of the added water becomes humectant; the lowest ratio that is stable wins.
        const double water = std::max(recipe.extraWaterMlPerKg, 0.0);
        bool chosen = false;
        double chosenRatio = 0.0;
        double chosenScore = 0.0;
        Recipe chosenRecipe;
        double chosenHumectant = 0.0;
        ShelfLifeEstimate chosenEstimate;
        for (const double ratio : kDryEggRatios) {
            // Each ratio starts again from the input recipe, so the humectant of one trial does
            // not carry over into the next.
            Recipe trial = recipe;
            // With 100 ml of added water, the ratios give 20, 25 and 30 g of humectant and leave
            // 80, 75 and 70 ml, as one gram takes the place of one millilitre.
            const double humectant = std::max(ratio * water, 0.0);
            trial.extraWaterMlPerKg = std::max(water - humectant, 0.0);
            preservation.apply(trial, humectant);
            const RecipeCompositionInsight insight =
                model.analyse(trial, QStringLiteral("runMutationSearch:dryEggRatioTry"));
            const ShelfState state = model.shelfState(trial, insight);
            const ShelfLifeEstimate trialEstimate = model.estimate(trial);
            const bool stable = isShelfStable(trialEstimate, state, insight);
            const QList<OptimizationChange> diff = classifyRecipeDiff(recipe, trial);
            // Being stable is not enough: the diff must hold a preservation change and must not
            // bring in a protein or attractor.
            const bool valid = stable && !diff.isEmpty() && hasPreservationChange(diff)
                               && !changesAddProteinAttractor(diff);
            const double score = ShelfLife::optimizerShelfScore(insight.recipeQualityScore, state);
            qCDebug(lcOptimizer).noquote()
                << "[OPT_SHELF_DRY_EGG_REPLACEMENT_TRY] ratio=" + num(ratio) << "waterBefore=" + num(water)
                << "waterAfter=" + num(trial.extraWaterMlPerKg) << "pgAdded=" + num(humectant)
                << "explicitDryEggPowderG=" + num(eggs.explicitDryEggG)
                << "embeddedDryEggPowderG=" + num(eggs.embeddedDryEggG)
                << "effectiveDryEggPowderG=" + num(eggs.effectiveDryEggG)
                << "finalDays=" + num(trialEstimate.valid ? trialEstimate.finalDays : 0.0)
                << "risk=" + (trialEstimate.valid ? trialEstimate.risk : QStringLiteral("invalid"))
                << "normalQuality=" + num(insight.recipeQualityScore) << "shelfStableScore=" + num(score)
                << "valid=" + logFlag(valid);
            // The lower ratio is preferred over the better score. If 0.25 and 0.3 are both valid,
            // 0.25 stays even when 0.3 scores higher; the score only settles equal ratios.
            const bool better = !chosen || ratio < chosenRatio - kTolerance
                                || (std::abs(ratio - chosenRatio) <= kTolerance && score > chosenScore + kTolerance);
            if (valid && better) {
                chosen = true;
                chosenRatio = ratio;
                chosenScore = score;
                chosenRecipe = trial;
                chosenHumectant = humectant;
                chosenEstimate = trialEstimate;
            }
        }
        // Ends here instead of falling back to the general route. The quality figures are not set
        // yet at this point.
        if (!chosen) {
            qCDebug(lcOptimizer).noquote()
                << "[OPT_SHELF_DRY_EGG_REPLACEMENT_NONE] reason=\"no_ratio_reached_shelf_stable\"";
            proposeNothing(result, in, in.baselineTrialScore, QStringLiteral("No complete shelf-stable correction found"));
            return result;
        }
        working = chosenRecipe;
        humectantGrams = chosenHumectant;
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_DRY_EGG_REPLACEMENT_SELECTED] ratio=" + num(chosenRatio)
                                       << "waterBefore=" + num(water)
                                       << "waterAfter=" + num(working.extraWaterMlPerKg)
                                       << "pgAdded=" + num(humectantGrams)
                                       << "finalDays=" + num(chosenEstimate.finalDays)
                                       << "risk=" + chosenEstimate.risk;
    } else {
        // A humectant target by wetness, then plain water out until the free water is low.
        humectantGrams = hydration == ShelfHydrationMode::LowWaterWithEggs ? 70.0
                         : hydration == ShelfHydrationMode::HighWater      ? 200.0
                                                                           : 120.0;
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_PG_TARGET] targetPg=" + num(humectantGrams);
        // The humectant goes in before free water is first measured, so only the water still free
        // after that is drained.
        preservation.apply(working, humectantGrams);
        const QString loopTag = QStringLiteral("runMutationSearch:shelfWaterLoop");
        double freeWater = model.shelfState(working, model.analyse(working, loopTag)).freeWater;
        // Free water comes from the model and need not fall one for one with the water taken out,
        // so it is measured again after each step. At 12.2 the first step takes 10 ml; if 4.2 is
        // then still free, the next takes 2 ml.
        while (freeWater > kLoopFreeWater) {
            const double removable = plainWaterTotal(working);
            // No plain water is left to take and the recipe is still too wet, so the loop would
            // never reach its limit.
            if (removable <= kTolerance) {
                qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_REMAINING_FREE_WATER] baselineFreeWater="
                        + num(baseState.freeWater)
                                               << "candidateFreeWater=" + num(freeWater)
                                               << "removableWater=" + num(removable);
                proposeNothing(result, in, in.baselineTrialScore,
                               QStringLiteral("No complete shelf-stable correction found (free water remains too high)"));
                return result;
            }
            // Never more than the recipe still holds: an excess of 10 with 6 ml left takes 6.
            const double take = std::min(std::max(freeWater - kLoopTarget, 0.0), removable);
            // A step this small would not move the free water, and the loop could repeat without
            // end.
            if (take <= kTolerance)
                break;
            removePlainWater(working, take);
            // Kept for the verification log; it stays 0 in dry-egg mode, where the water is
            // replaced instead.
            removedPlainWater += take;
            freeWater = model.shelfState(working, model.analyse(working, loopTag)).freeWater;
        }
    }

    // Verification.
    const QList<OptimizationChange> diff = classifyRecipeDiff(recipe, working);
    // The correction must contain a preservation ingredient to count as one, so a diff made up of
    // other changes is refused as well.
    if (diff.isEmpty() || !hasPreservationChange(diff)) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_FORCE_FAILED_EMPTY_DIFF] changes=" + QString::number(diff.size());
        proposeNothing(result, in, in.baselineTrialScore, QStringLiteral("Shelf-stable correction could not be built"));
        return result;
    }
    const RecipeCompositionInsight after = model.analyse(working, QStringLiteral("runMutationSearch:shelfWorking"));
    const double qualityBefore = in.baselineInsight.recipeQualityScore;
    const double qualityAfter = after.recipeQualityScore;
    // Only noted at this point. Whether a drop is acceptable depends on the final stability, which
    // is not known yet.
    const bool dropped = qualityAfter < qualityBefore - kTolerance;
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_NORMAL_QUALITY_GATE] before=" + num(qualityBefore)
                                   << "after=" + num(qualityAfter) << "delta=" + num(qualityAfter - qualityBefore);
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_SUPPORT_SKIPPED] reason=preservation_only_profile";
    if (dropped)
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_NORMAL_QUALITY_DROP_DEFERRED]";
    if (qualityAfter < qualityBefore + kIdealQualityGain - kTolerance)
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_ACCEPT_BELOW_IDEAL_GAIN] before=" + num(qualityBefore)
                                       << "after=" + num(qualityAfter);

    // Set before the gates and not reset by `reject`, so a refused result still shows how normal
    // quality would have moved.
    result.normalQualityBefore = qualityBefore;
    result.normalQualityAfter = qualityAfter;
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_NORMAL_QUALITY_PREVIEW] before=" + num(qualityBefore)
                                   << "after=" + num(qualityAfter);
    // A provisional candidate: each refusal below puts the input recipe back and clears the flag.
    result.optimizedRecipe = working;
    result.hasCandidate = true;
    result.changes = diff;

    // A rejection after the preview: the unchanged recipe; some keep the diff to show why.
    const auto reject = [&](double displayScore, const QString &message, bool clear) {
        // Restores the recipe, score and flags first. The diff stays in the result unless `clear`
        // is set, and the two scores passed in by the callers are different baselines: the
        // displayed one and the trial one.
        proposeNothing(result, in, displayScore, message);
        if (clear)
            clearLists(result);
        return result;
    };

    const ShelfState finalState = model.shelfState(working, after);
    // Dry-egg mode is exempt, because its ratio was accepted by `isShelfStable`, which can pass on
    // days or risk text with free water above this limit.
    if (!dryEggMode && finalState.freeWater > kLoopFreeWater) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_REMAINING_FREE_WATER] baselineFreeWater="
                + num(baseState.freeWater)
                                       << "candidateFreeWater=" + num(finalState.freeWater);
        return reject(in.baselineDisplayScore,
                      QStringLiteral("No complete shelf-stable correction found (free water remains too high)"), true);
    }
    const ShelfLifeEstimate estimateBefore = model.estimate(recipe);
    const ShelfLifeEstimate estimateAfter = model.estimate(working);
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_WATER_REPLACEMENT_VERIFY] freeWaterBefore=" + num(baseState.freeWater)
                                   << "freeWaterAfter=" + num(finalState.freeWater)
                                   << "removedPlainWaterMl=" + num(removedPlainWater)
                                   << "extraWaterBefore=" + num(extraWaterBefore)
                                   << "extraWaterAfter=" + num(working.extraWaterMlPerKg)
                                   << "pgAdded=" + num(humectantGrams) << "before=" + rangeText(estimateBefore)
                                   << "after=" + rangeText(estimateAfter);
    // The result is used twice: it excuses a drop in normal quality, and it is itself required
    // further down.
    const bool stableFinal = isShelfStable(estimateAfter, finalState, after);
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_FINAL_STATE] stable=" + logFlag(stableFinal)
                                   << "freeWater=" + num(finalState.freeWater)
                                   << "preservation=" + num(finalState.preservation)
                                   << "moisture=" + num(moistureOf(after));
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_QUALITY_DROP_DIAG] qualityBefore=" + num(qualityBefore)
                                   << "qualityAfter=" + num(qualityAfter)
                                   << "bindingBefore=" + num(in.baselineInsight.bindingScore)
                                   << "bindingAfter=" + num(after.bindingScore)
                                   << "solubilityBefore=" + num(in.baselineInsight.solubilityScore)
                                   << "solubilityAfter=" + num(after.solubilityScore)
                                   << "digestibilityBefore=" + num(in.baselineInsight.digestibilityScore)
                                   << "digestibilityAfter=" + num(after.digestibilityScore)
                                   << "leakageBefore=" + num(in.baselineInsight.leakageScore)
                                   << "leakageAfter=" + num(after.leakageScore);

    // A drop from 72 to 70 is tolerated when the correction reaches stability, as that is the aim
    // of this profile. Without stability the loss buys nothing.
    if (dropped && !stableFinal) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_NORMAL_QUALITY_DROP] before=" + num(qualityBefore)
                                       << "after=" + num(qualityAfter);
        return reject(in.baselineTrialScore,
                      QStringLiteral("Shelf-stable correction rejected because normal recipe quality would drop."),
                      false);
    }
    // With a baseline of 60, a final value of 59.6 is refused and 59.4 passes. In practice this
    // concerns dry-egg mode, since the general route has already been held to about 2.2.
    if (baseState.freeWater > kWaterReductionFloor
        && finalState.freeWater >= baseState.freeWater - kWaterReductionMargin) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_NO_WATER_REDUCTION] before=" + num(baseState.freeWater)
                                       << "after=" + num(finalState.freeWater);
        return reject(in.baselineDisplayScore,
                      QStringLiteral("Shelf-stable correction rejected (free water was not reduced)."), true);
    }
    // Equal middles are refused too: 200 to 300 days and 240 to 260 days both give 250. If either
    // estimate is invalid there is nothing to compare and the gate is skipped.
    if (estimateBefore.valid && estimateAfter.valid
        && middleDays(estimateBefore) + kTolerance >= middleDays(estimateAfter)) {
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_REJECT_SHELF_LIFE_NOT_IMPROVED] midBefore="
                + num(middleDays(estimateBefore))
                                       << "midAfter=" + num(middleDays(estimateAfter));
        return reject(in.baselineDisplayScore,
                      QStringLiteral("Shelf-stable correction rejected (estimated shelf life did not increase)."),
                      true);
    }

    // Uses the same margin as the gate above but has no lower baseline limit: 3.0 to 2.4 counts as
    // reduced, 3.0 to 2.6 does not.
    result.freeWaterReduced = finalState.freeWater < baseState.freeWater - kWaterReductionMargin;
    // The before and after ranges are only given as a pair, so an invalid estimate on either side
    // leaves the flag untouched.
    if (estimateBefore.valid && estimateAfter.valid) {
        result.hasShelfLifeRange = true;
        result.shelfLifeBeforeMinDays = estimateBefore.minDays;
        result.shelfLifeBeforeMaxDays = estimateBefore.maxDays;
        result.shelfLifeAfterMinDays = estimateAfter.minDays;
        result.shelfLifeAfterMaxDays = estimateAfter.maxDays;
    }
    const double trialShelfScore = ShelfLife::optimizerShelfScore(qualityAfter, finalState);
    // Both sides are shelf scores, not plain recipe quality, so a correction can gain here while
    // normal quality falls.
    result.scoreDelta = trialShelfScore - in.baselineTrialScore;
    result.optimizedDisplayScore = trialShelfScore;
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_DELTA_CHECK] trial=" + num(trialShelfScore)
                                   << "baseline=" + num(in.baselineTrialScore) << "delta=" + num(result.scoreDelta);
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_DISPLAY_OVERRIDE] baselineShelf=" + num(in.baselineTrialScore)
                                   << "newShelf=" + num(trialShelfScore) << "delta=" + num(result.scoreDelta);
    // Checked after the deltas are logged, so the log shows the score even of a correction that is
    // refused. The diff is kept to show what was tried.
    if (!stableFinal)
        return reject(in.baselineTrialScore, BaseOptimizer::tr("No complete shelf-stable correction found"), false);
    // The last gate: a gain of 4.5 is refused and 5 is accepted. The comparison must come before
    // `reject`, which sets the delta back to 0.
    if (result.scoreDelta < kMinimumGain)
        return reject(in.baselineTrialScore,
                      BaseOptimizer::tr("Shelf-stable correction rejected (profile score improvement too small)."),
                      false);

    // Acceptance.
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_ACCEPT_PROFILE_SCORE] normalQualityBefore=" + num(qualityBefore)
                                   << "normalQualityAfter=" + num(qualityAfter)
                                   << "shelfBefore=" + num(in.baselineTrialScore)
                                   << "shelfAfter=" + num(trialShelfScore) << "delta=" + num(result.scoreDelta)
                                   << "finalDays=" + num(middleDays(estimateAfter))
                                   << "reason=shelf_stable_profile_improved";
    result.suggestions = BaseOptimizer::buildSuggestions(result.changes, in.baseline, trialShelfScore,
                                                         kShelfStableProfile, recipe, &after);
    // Built from the suggestions, so it has to follow them; the missing names on the next line
    // come from the changes.
    result.requiredIngredients = buildRequiredIngredients(result.suggestions, in.inventoryRows);
    result.missingIngredients = missingIngredientNames(result.changes, in.inventoryRows);
    // Must run before the apply decision, because it removes forbidden names from the missing list
    // and those would otherwise block it. On false it has already emptied the result and set its
    // message, so nothing more is added.
    if (!applyShelfStableSupportFilter(result))
        return result;
    result.hasInventoryIssues = !result.missingIngredients.isEmpty();
    // Missing ingredients block only the apply step; the candidate and its suggestions remain
    // visible.
    result.canApply = result.missingIngredients.isEmpty();
    // Judged by the wetness of the input recipe, so the note appears even though the corrected
    // recipe passed the gates.
    if (hydration == ShelfHydrationMode::HighWater)
        result.evidenceNotes.append(BaseOptimizer::tr("⚠ High free water detected. For true shelf stability, "
                                                      "significant drying or water replacement is required."));
    if (dryEggMode) {
        // For 25 g of humectant against 100 ml of former added water this gives 25. The lower
        // bound keeps the division away from zero.
        const long replacedPct = std::lround(humectantGrams / std::max(extraWaterBefore, kTolerance) * 100.0);
        result.evidenceNotes.append(QStringLiteral("Dry egg powder water phase: replaced %1% of added water with %2.")
                                        .arg(replacedPct)
                                        .arg(usePropyleneGlycol ? QStringLiteral("Propylene Glycol")
                                                                : QStringLiteral("Glycerine")));
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_FORCE_ONLY_SELECTED] changes=" + QString::number(result.changes.size());
    qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_FINALIZED] canApply=" + logFlag(result.canApply)
                                   << "missing=" + QString::number(result.missingIngredients.size());
    return result;
}
