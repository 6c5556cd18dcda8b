// The mutation search from its entry to the finalized result: baseline analysis,
// scoring model, search state, and the assembly of the result from what the
// stages leave behind.

#include "optimizer/MutationSearch.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/GoalProfile.h"
#include "core/DisplayNumber.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/DominantBaseLine.h"
#include "optimizer/FinishedProblems.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupReduceTargets.h"
#include "optimizer/ProfileObjective.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/ShelfStableCorrection.h"
#include "optimizer/Suggestions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/** Why a run offers no candidate: the final check's refusal, then the guards that turned trials away. */
QStringList searchStopReasons(const QString &refusal, const GuardTally &tally)
{
    // The refusal goes first, so the reader sees what stopped the best change before the counts of
    // trials that were turned away. Zero counts add no line, and with an empty refusal and both
    // counts at zero the list stays empty.
    QStringList reasons;
    if (!refusal.isEmpty())
        reasons << refusal;
    if (tally.tooDestructive > 0)
        reasons << BaseOptimizer::tr("%n trial(s) changed too much of the dry mix and were turned away (too "
                                     "destructive).",
                                     nullptr, tally.tooDestructive);
    if (tally.identityDrift > 0)
        reasons << BaseOptimizer::tr("%n trial(s) brought in too many new ingredients and were turned away "
                                     "(identity drift).",
                                     nullptr, tally.identityDrift);
    return reasons;
}

// Dry mixes at or below this weight count as empty. It keeps keptAtDryTotal from dividing by zero
// and makes runMutationSearch return before any analysis.
constexpr double kEmptyDryMix_g = 1e-6;
// The smallest gain that counts, in score points. The candidate decision needs a quality gain
// strictly above it, while the pop-up acceptance takes a gain equal to it within kTolerance, so a
// pop-up with a goal profile has to pass both comparisons.
constexpr double kAcceptGain = 0.01;
// Absorbs floating-point noise in score comparisons, so that a gain of 0.01 that comes out as
// 0.0099999999 still reaches kAcceptGain in the pop-up acceptance.
constexpr double kTolerance = 1e-9;
// The profile number that runMutationSearch hands to runShelfStableCorrection instead of running
// the search stages.
constexpr int kShelfStableProfile = 5;

/**
 * `recipe` with its dry lines scaled to `total_g`, each to the tenth of a gram
 * the editor shows and the rounding left on the heaviest line. The analysis
 * scales every dry mix to a kilogram before it scores it, so a trial that cut
 * or added grams was scored as exactly this recipe: the result keeps the dry
 * total the user gave the optimizer and its scores stay the ones the search
 * found. Other lines are per kilogram of dry mix and stay as they are.
 */
Recipe keptAtDryTotal(Recipe recipe, double total_g)
{
    const double dry = RecipeMath::dryGramsOfRecipe(recipe);
    // The comparisons are written negated so that a NaN total also returns the recipe untouched. A
    // difference under 0.05 g is less than half of the 0.1 g rounding step, so it is left alone
    // and the lines keep the exact grams of the search.
    if (!(dry > kEmptyDryMix_g) || !(total_g > kEmptyDryMix_g) || std::abs(dry - total_g) < 0.05)
        return recipe;
    // Example: three lines of 300 g make 900 g; for a total of 1000 g the factor is 1.1111 and
    // each line becomes 333.3 g, which adds up to 999.9 g. The missing 0.1 g is settled after the
    // loop.
    const double factor = total_g / dry;
    RecipeLine *heaviest = nullptr;
    double rounded = 0.0;
    for (RecipeLine &line : recipe.items) {
        if (line.type != RecipeLineType::Dry)
            continue;
        line.gramsPerKg = std::round(line.gramsPerKg * factor * 10.0) / 10.0;
        rounded += line.gramsPerKg;
        // Compares the rounded grams, and on a tie the earlier line stays. The pointer refers into
        // the items of this function's own copy of the recipe, so it holds only as long as the
        // loop adds or removes no line.
        if (!heaviest || line.gramsPerKg > heaviest->gramsPerKg)
            heaviest = &line;
    }
    // The heaviest line takes the remainder because a few tenths change its share least. In the
    // example above the first line becomes 333.3 + 1000 - 999.9 = 333.4 g. Rounding again removes
    // the noise of the subtraction, so the line stays on a tenth of a gram.
    if (heaviest)
        heaviest->gramsPerKg = std::round((heaviest->gramsPerKg + total_g - rounded) * 10.0) / 10.0;
    return recipe;
}

QString num(double value)
{
    // The default format keeps six significant digits, so 1234567 prints as 1.23457e+06. That is
    // enough for the log lines it serves here, but too coarse for a value that is to be read back.
    return QString::number(value);
}

void logAssign(const char *field, const QString &value, const char *location)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_RESULT_ASSIGN] field=%1").arg(QLatin1String(field))
                                   << "value=" + value
                                   << QStringLiteral("location=%1").arg(QLatin1String(location));
}

void logRewrite(const char *location, qsizetype oldChanges, qsizetype newChanges, qsizetype oldSuggestions,
                qsizetype newSuggestions)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_RESULT_REWRITE] location=%1").arg(QLatin1String(location))
                                   << "oldChanges=" + QString::number(oldChanges)
                                   << "newChanges=" + QString::number(newChanges)
                                   << "oldSuggestions=" + QString::number(oldSuggestions)
                                   << "newSuggestions=" + QString::number(newSuggestions);
}

void logLeaving(const OptimizationResult &result)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] leaving BaseOptimizer::runMutationSearch"
                                   << "canApply=" + logFlag(result.canApply)
                                   << "changes=" + QString::number(result.changes.size())
                                   << "suggestions=" + QString::number(result.suggestions.size());
}

} // namespace

// Turns the state left by the stages into the result. It analyses the final recipe again for the
// figures shown, but takes the gain from the search scores, then fills the changes, the
// suggestions and the ingredient lists in that order because each is built from the one before or
// from the state. The candidate flag is settled here; finalizeResult has the last word on
// applying.
OptimizationResult assembleMutationResult(const MutationSearchInputs &in, const MutationSearchState &s,
                                          OptimizationResult result)
{
    const Recipe &start = in.recipe;
    BaitType baitType = in.baseline.baitType;
    // With a display-only profile the quality gain alone decides: no goal objective is computed,
    // and the separate pop-up acceptance is skipped even for a pop-up.
    const bool displayOnly = isDisplayOnlyProfile(s.profile);
    // A boilie's trials may cut more than they add; pop-ups are held at 1000 g by their own search.
    const Recipe best = s.popupLike ? s.bestRecipe : keptAtDryTotal(s.bestRecipe, s.baselineDryTotal);

    // 1. Final analysis.
    const RecipeCompositionInsight finalInsight =
        runTrialAnalysis(in.analyze, best, start.baitType, in.inventoryRows, s.searchConfig,
                         QStringLiteral("runMutationSearch:finalInsight"));
    const double finalQuality = finalInsight.recipeQualityScore;
    const double finalDisplay = s.popupLike ? finalInsight.performanceScore : finalQuality;
    // Measured on the scaled recipe together with its own analysis, so the figure belongs to the
    // recipe that goes into the result. It has no part in the candidate decision.
    result.carpAttraction = FishingPerformanceEngine::fishingScorePercent(finalInsight, best);
    qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_INSIGHT_FRESH] recipeQuality=" + num(finalQuality)
                                   << "display=" + num(finalDisplay) << "carpAttraction=" + num(result.carpAttraction);
    qCDebug(lcOptimizer).noquote() << "[OPT_UNIFIED_FINAL] quality=" + num(finalQuality);

    // 2. Regression trace (log only).
    const double reference = s.bestChangesLocked ? s.promotedScore : s.bestScore;
    // The adjustment for finished-bait problems is added because the search scores carry it too;
    // the bare quality would not be comparable with them. A shortfall is logged and changes
    // nothing in the result.
    const double recomputed =
        finalQuality + finishedProblemAdjustment(s.baselineProblems, finalInsight.finishedBaitProblemKeys, s.profile);
    if (reference > recomputed + kTolerance)
        qCDebug(lcOptimizer).noquote() << "[OPT_SCORE_REGRESSION_BLOCKED] recomputed=" + num(recomputed)
                                       << (s.bestChangesLocked ? "promoted=" : "best=") + num(reference);
    const int addCount = countAddChanges(s.bestChanges);
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_FINAL] finalInsightQuality=" + num(finalQuality)
                                   << "searchBestScore=" + num(s.bestScore)
                                   << "delta=" + num(s.bestScore - s.baselineTrialScore)
                                   << "changeCount=" + QString::number(s.bestChanges.size())
                                   << "addCount=" + QString::number(addCount)
                                   << "bestChangesLocked=" + logFlag(s.bestChangesLocked)
                                   << "bestScorePromoted=" + num(s.promotedScore);
    qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_FIX] finalInsightQuality=" + num(finalQuality)
                                   << "baseline=" + num(s.baselineTrialScore)
                                   << "delta=" + num(finalQuality - s.baselineTrialScore);

    // 3. Scores.
    const double searchBestScore = s.bestScore;
    // The gain comes from the search score and the baseline trial score, not from finalQuality, so
    // the decision below follows the scale on which the trials were compared. scoreDelta is later
    // set from the same difference.
    const double qualityDelta = searchBestScore - s.baselineTrialScore;
    // The condition matches the one used for s.baselineObjective in runMutationSearch. Keep the
    // two alike: if just one changed, an objective would be compared with a baseline of 0.0.
    const double objectiveDeltaPopup =
        s.popupLike && !displayOnly ? GoalProfile::objectiveScore(finalInsight, s.profile) - s.baselineObjective : 0.0;
    const QString goalId = GoalProfile::goalIdForLegacyProfile(s.profile);
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_PROFILE] popupLike=" + logFlag(s.popupLike)
                                   << "profile=" + QString::number(s.profile) << "goalProfileId=" + goalId
                                   << "qualityDelta=" + num(qualityDelta)
                                   << "objectiveDeltaPopup=" + num(objectiveDeltaPopup);
    qCDebug(lcOptimizer).noquote() << "[OPT_SCORE_COMPARE] recipeQuality=" + num(finalQuality)
                                   << "qualityDelta=" + num(qualityDelta)
                                   << "popupObjectiveDelta=" + num(objectiveDeltaPopup);
    const double bestDryTotal = RecipeMath::dryGramsOfRecipe(best);
    // The slack behind 0.1 lets a total of 999.9 g pass, because the difference to 1000 comes out
    // slightly above 0.1 in floating point. Baits other than pop-ups and wafters pass without a
    // check, as their total was restored by keptAtDryTotal.
    const bool dryTotalOk = !s.popupLike || std::abs(bestDryTotal - 1000.0) <= 0.100000001;
    const bool substantial = !s.popupLike || isSubstantialDiff(s.bestChanges);

    // 4. Pop-up acceptance.
    const bool objectiveSupport =
        (s.profile == 1 || s.profile == 2 || s.profile == 7) ? objectiveDeltaPopup + kTolerance >= kAcceptGain : true;
    // Profiles 1, 2 and 7 also need the goal objective to rise by 0.01; for other profiles the
    // quality gain is enough. Example: a quality gain of 0.5 with an objective gain of 0.005 is
    // refused under profile 1 and accepted under a profile outside the three.
    const bool accept = qualityDelta + kTolerance >= kAcceptGain && objectiveSupport;
    if (s.popupLike && !displayOnly && !s.bestChanges.isEmpty())
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][FINAL] popup unified acceptance profile=" << s.profile
                                       << " qualityDelta=" << qualityDelta << " objectiveDelta=" << objectiveDeltaPopup
                                       << " objectiveSupport=" << objectiveSupport << " accept=" << accept;

    // 5. Rejection lines; the same decision in the user's words goes with a result without candidate.
    QString refusal;
    // The first matching branch supplies the reason, so the order sets which one the user reads:
    // no difference at all comes before size, size before dry total, and the score thresholds come
    // last. The chain sets no flag; the decision is made again in step 7, and refusal is read only
    // when that finds no candidate. A condition changed here therefore has to be changed there as
    // well.
    if (s.bestChanges.isEmpty()) {
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] rejected because no real diff";
        refusal = BaseOptimizer::tr("No trial changed the recipe by 1 g or more of any ingredient (no real "
                                    "difference).");
    } else if (s.popupLike && !substantial) {
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] rejected (popup): diff not substantial";
        refusal = BaseOptimizer::tr("The best change was not substantial: no ingredient moved by 10 g and all "
                                    "changes together stayed under 18 g.");
    } else if (s.popupLike && !dryTotalOk) {
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] rejected (popup): dry total not 1000 g";
        refusal = BaseOptimizer::tr("The best change did not keep the dry mix at 1000 g.");
    } else if (displayOnly && qualityDelta <= kAcceptGain) {
        refusal = BaseOptimizer::tr("The optimizer delta was too small: the best change raised the score by %1, "
                                    "at most 0.01.")
                      .arg(displayNumber(qualityDelta, 3));
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_BLOCK_OPTIMIZER_DELTA] optimizerDelta=" + num(qualityDelta);
        qCDebug(lcOptimizer).noquote() << (s.popupLike
                                               ? "[OPT][FINAL] rejected because optimizer delta too small (Balanced popup):"
                                               : "[OPT][FINAL] rejected because optimizer delta too small:")
                                       << qualityDelta;
    } else if (s.popupLike && !accept) {
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][FINAL] rejected (popup profile): profile=" << s.profile
                                       << " qualityDelta=" << qualityDelta << " objectiveDelta=" << objectiveDeltaPopup;
        refusal = BaseOptimizer::tr("No candidate met both the quality and the goal thresholds (each must rise "
                                    "by at least 0.01).");
    } else if (!s.popupLike && !displayOnly && qualityDelta <= kAcceptGain) {
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] rejected because optimizer metric did not improve enough:"
                                       << qualityDelta;
        refusal = BaseOptimizer::tr("The optimizer metric did not improve enough: the best change raised it by "
                                    "%1, at most 0.01.")
                      .arg(displayNumber(qualityDelta, 3));
    }
    if (s.bestChanges.size() < 2) {
        // Logged only: a single change can still be a candidate.
        qCDebug(lcOptimizer).noquote() << "[OPT_STRUCTURE_BLOCK] rejecting trivial solution changes="
                + QString::number(s.bestChanges.size());
        if (s.bestChanges.size() == 1)
            qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] rejected because structural minimum not met";
    }

    // 6. Result fields.
    result.optimizedDisplayScore = searchBestScore;
    // The search score replaces the baseline display score that runMutationSearch stored at the
    // start. This happens with or without a candidate.
    logAssign("optimizedDisplayScore", num(searchBestScore), "search_best_unified_quality");
    // The recipe is stored even when it is refused, so a reader has to look at hasCandidate and
    // canApply before offering it.
    result.optimizedRecipe = best;
    // Both sizes are taken before the list is cleared, since the rewrite log lines compare the old
    // counts with the new ones.
    const qsizetype oldChanges = result.changes.size();
    const qsizetype oldSuggestions = result.suggestions.size();
    result.changes.clear();
    logAssign("changes", QStringLiteral("0"), "changes_clear");
    // Scaled to keep the dry total, every dry line moved: the list says what Apply will change.
    const bool rescaled = std::abs(RecipeMath::dryGramsOfRecipe(best) - RecipeMath::dryGramsOfRecipe(s.bestRecipe)) >= 0.05;
    // Example: the search cut 50 g from a 1000 g mix and left the other lines alone. Scaled back
    // to 1000 g those lines grew by about 5 %, so a fresh diff against the start recipe is needed
    // to show them. For pop-ups best is the recipe of the search itself, so its own change list is
    // used.
    for (const OptimizationChange &change : rescaled ? classifyRecipeDiff(start, best) : s.bestChanges) {
        result.changes.append(change);
        qCDebug(lcOptimizer).noquote() << "[OPT_APPLY_LINE_TYPE] ingredient=" + change.ingredient
                                       << "type=from_recipe_line" << "grams=" + num(change.grams);
    }
    logAssign("changes", QString::number(result.changes.size()), "changes_populated");
    logRewrite("BaseOptimizer::runMutationSearch:changes_populated", oldChanges, result.changes.size(),
               oldSuggestions, result.suggestions.size());
    // The stages name their changes by the lines' names; the id lets the preview name them in the interface language.
    attachIngredientIds(result.changes, start, best);
    // Taken after attachIngredientIds has run, so the suggestions are built from changes that
    // already carry their ids. Moving this line up would lose them.
    const QList<OptimizationChange> changesCopy = result.changes;
    result.suggestions = BaseOptimizer::buildSuggestions(changesCopy, in.baseline, searchBestScore, s.profile, start,
                                                         &s.baselineInsight);
    logAssign("suggestions", QString::number(result.suggestions.size()), "suggestions_built");
    logRewrite("BaseOptimizer::runMutationSearch:suggestions_built", oldChanges, result.changes.size(),
               oldSuggestions, result.suggestions.size());

    qCDebug(lcOptimizer).noquote() << "[OPT_CANONICAL_RESULT] changes=" + QString::number(result.changes.size())
                                   << "suggestions=" + QString::number(result.suggestions.size())
                                   << "changeAddCount=" + QString::number(countAddChanges(result.changes));
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_CHANGES_RAW] size="
            + QString::number(classifyRecipeDiff(start, best).size());
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_CHANGES_CLEAN] size=" + QString::number(result.changes.size());
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_SUGGESTIONS] size=" + QString::number(result.suggestions.size());
    if (result.changes.size() != result.suggestions.size())
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] change/suggestion mismatch"
                                       << "changes=" + QString::number(result.changes.size())
                                       << "suggestions=" + QString::number(result.suggestions.size());
    for (const OptimizationSuggestion &suggestion : std::as_const(result.suggestions))
        qCDebug(lcOptimizer).noquote() << "[OPT_CANONICAL_SUGGESTION] action=" + suggestion.action
                                       << "ingredient=" + suggestion.ingredientName
                                       << "amount=" + num(suggestion.grams);

    // Built from the suggestions, so it has to come after buildSuggestions. The log lines in
    // between change nothing.
    result.requiredIngredients = buildRequiredIngredients(result.suggestions, in.inventoryRows);
    logAssign("requiredIngredients", QString::number(result.requiredIngredients.size()), "required_built");
    // Reads the changes of the search rather than the list shown to the user, so a line that moved
    // merely through scaling to the dry total is not looked up in the inventory here.
    result.missingIngredients = missingIngredientNames(s.bestChanges, in.inventoryRows);
    logAssign("missingIngredients", QString::number(result.missingIngredients.size()), "missing_built");
    // A shortage is reported but does not enter the candidate decision below.
    result.hasInventoryIssues = !result.missingIngredients.isEmpty();
    logAssign("hasInventoryIssues", logFlag(result.hasInventoryIssues), "inventory_issue_eval");

    // 7. Candidate decision: any non-empty change list may qualify.
    bool hasCandidate = !s.bestChanges.isEmpty() && qualityDelta > kAcceptGain
                        && (!s.popupLike || (dryTotalOk && substantial));
    qCDebug(lcOptimizer).noquote() << "[OPT_HAS_CANDIDATE_FIX] changes=" + QString::number(s.bestChanges.size())
                                   << "hasCandidate=" + logFlag(hasCandidate);
    // The general rule: a non-empty change list, a gain strictly above 0.01 and, for pop-ups and
    // wafters, a dry total of 1000 g and a substantial diff. The field is stored at this point and
    // may still be withdrawn just below.
    result.hasCandidate = hasCandidate;
    logAssign("hasCandidate", logFlag(hasCandidate), "pre_candidate_eval_reset");
    // For a pop-up with a goal profile the acceptance of step 4 is applied on top. The block is
    // entered only with a candidate, so it can turn true into false but never bring back a refused
    // change. The local and the field are set together because later steps read both.
    if (s.popupLike && !displayOnly && hasCandidate) {
        hasCandidate = accept;
        result.hasCandidate = hasCandidate;
        logAssign("hasCandidate", logFlag(hasCandidate), "post_candidate_eval");
    }

    // 8. Closing audit.
    if (hasCandidate && result.changes.size() > 1 && countAddChanges(result.changes) < 2)
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_ERROR] multi-step changes but addCount<2 (check add classification)";
    if (s.bestChangesLocked)
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_USING_LOCKED_WINNER]";
    if (hasCandidate)
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] accepted";
    if (s.popupLike)
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_FINAL] quality_delta=" << qualityDelta
                                       << " objective_delta=" << objectiveDeltaPopup << " dry_total=" << bestDryTotal
                                       << " hasCandidate=" << hasCandidate
                                       << ' ' << (hasCandidate ? "reason=accepted" : "reason=rejected_thresholds");
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT] hasCandidate=" << hasCandidate;

    // 9. Score delta.
    result.scoreDelta = searchBestScore - s.baselineTrialScore;
    qCDebug(lcOptimizer).noquote() << "[OPT_SCORE_DELTA_UNIFIED] popupLike=" + logFlag(s.popupLike)
                                   << "scoreDelta=" + num(result.scoreDelta) << "qualityDelta=" + num(qualityDelta)
                                   << "objectiveDeltaPopup=" + num(objectiveDeltaPopup);

    // 10. Status text.
    result.message =
        mutationResultMessage(hasCandidate, s.popupLike, result.scoreDelta, qualityDelta, finalQuality);
    if (hasCandidate && s.popupLike)
        qCDebug(lcOptimizer).noquote() << "[POPUP_STATUS_UNIFIED] scoreDelta=" + num(result.scoreDelta)
                                       << "qualityDelta=" + num(qualityDelta)
                                       << "objectiveDelta=" + num(objectiveDeltaPopup);
    else if (hasCandidate)
        qCDebug(lcOptimizer).noquote() << (result.scoreDelta < 2.0 ? "[OPT][FINAL] modest improvement accepted delta ="
                                                                   : "[OPT][FINAL] accepted delta =")
                                       << result.scoreDelta;

    // 11. Summary.
    qCDebug(lcOptimizer).noquote() << "[OPT] ===== FINAL RESULT =====";
    qCDebug(lcOptimizer).noquote() << "[OPT][FINAL] recipeQuality=" + num(finalQuality)
                                   << "displayBaseline=" + num(s.baselineDisplayScore)
                                   << "qualityBaseline=" + num(s.baselineTrialScore)
                                   << "qualityDelta=" + num(qualityDelta)
                                   << "objectiveDeltaPopup=" + num(objectiveDeltaPopup)
                                   << "popupLike=" + logFlag(s.popupLike)
                                   << "ingredients=" + QString::number(best.items.size());

    // 12. Explanation lines.
    if (hasCandidate) {
        // The best recipe is analysed once more under its own label, with the same rows and
        // configuration as the baseline, so that the two sets of problem keys can be compared.
        // Refused results skip this cost.
        const RecipeCompositionInsight candidate =
            runTrialAnalysis(in.analyze, best, start.baitType, in.inventoryRows, s.searchConfig,
                             QStringLiteral("runMutationSearch:candidateProblems"));
        result.evidenceNotes = finishedProblemBenefitLines(s.baselineProblems, candidate.finishedBaitProblemKeys,
                                                           start, best);
        qCDebug(lcOptimizerExplain).noquote() << "[OPT_EXPLAIN]" << result.evidenceNotes.join(QStringLiteral(" | "));
    } else {
        // Tells two failures apart. A pop-up that gained 0.5 points but ended at 990 g dry gets
        // the first text, because its quality did rise; a gain of 0.01 or less gets the second.
        result.evidenceNotes = QStringList{qualityDelta > kAcceptGain
                                               ? BaseOptimizer::tr("Recipe quality improved but the candidate did "
                                                                   "not pass all optimizer checks.")
                                               : BaseOptimizer::tr("No meaningful improvement found")};
        // Filled only for a result without candidate. It joins the refusal from step 5 with the
        // guard counts that the stages collected in the state.
        result.stopReasons = searchStopReasons(refusal, s.guardTally);
    }

    // 13. Closing lines.
    qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_FINAL_WINNER] changes=" + QString::number(result.changes.size())
                                   << "recipeQuality=" + num(finalQuality) << "qualityDelta=" + num(qualityDelta)
                                   << "bestChangesLocked=" + logFlag(s.bestChangesLocked);
    // In a run that came through runMutationSearch canApply is still the initial false at this
    // point, since nothing in this function sets it. The finalizer is called after these log
    // lines.
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE][PRE_FINALIZER] hasCandidate=" + logFlag(result.hasCandidate)
                                   << "canApply=" + logFlag(result.canApply)
                                   << "changes=" + QString::number(result.changes.size())
                                   << "suggestions=" + QString::number(result.suggestions.size());
    qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][SUMMARY] strictMode=true suggestions="
            + QString::number(result.suggestions.size());
    logLeaving(result);
    qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_COMPAT_SUMMARY] profile=" + QString::number(s.profile)
                                   << "changes=" + QString::number(result.changes.size())
                                   << "scoreDelta=" + num(result.scoreDelta);
    for (const OptimizationChange &change : std::as_const(result.changes)) {
        if (change.action.trimmed().toLower() == QLatin1String("add"))
            qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_COMPAT_FINAL_ADD] profile=" + QString::number(s.profile)
                                           << "ingredient=" + change.ingredient
                                           << "compatible=" + logFlag(isProfileCompatibleName(change.ingredient, s.profile));
    }

    // 14. The finalizer decides whether the result may be applied.
    return BaseOptimizer::finalizeResult(result, qualityDelta, baitType);
}

// Tells whether a pop-up diff is large enough to offer: one ingredient moved by 10 g, or all
// changes together reached 18 g. The refusal text in assembleMutationResult quotes both limits, so
// they have to change together.
bool isSubstantialDiff(const QList<OptimizationChange> &changes)
{
    if (changes.isEmpty())
        return false;
    double largest = 0.0;
    double sum = 0.0;
    for (const OptimizationChange &change : changes) {
        // Cuts and additions count alike, and their signs do not cancel: moving 6 g from one
        // ingredient to another gives a largest change of 6 and a sum of 12.
        largest = std::max(largest, std::abs(change.grams));
        sum += std::abs(change.grams);
    }
    // Either limit is enough. Changes of -9, +5 and +4 g have a largest move of 9 but a sum of 18,
    // so they pass; -9 and +8 g sum to 17 and fail.
    return largest >= 10.0 || sum >= 18.0;
}

// Picks the status text from the candidate flag first and the size of the gain second. It changes
// no state and decides nothing, so hasCandidate must be final before the call.
QString mutationResultMessage(bool hasCandidate, bool popupLike, double scoreDelta, double qualityDelta,
                              double finalQuality)
{
    const QString points = displayNumber(scoreDelta, 1);
    if (hasCandidate && popupLike) {
        if (scoreDelta >= 5.0)
            return BaseOptimizer::tr("Popup/wafter optimization successful (+%1 points)").arg(points);
        // A pop-up gain of 0.25 or less would look negligible or even read as +0.0 with one
        // decimal, so such a candidate falls through to the text with its recipe quality.
        if (scoreDelta > 0.25)
            return BaseOptimizer::tr("Popup/wafter optimization found an improvement (+%1 points)").arg(points);
        return BaseOptimizer::tr("Recipe quality: %1").arg(displayNumber(finalQuality, 2));
    }
    if (hasCandidate) {
        // The steps for other baits: a gain of 1.2 is modest and shows its points, 3.4 gets the
        // plain success text without a number, and 5.0 or more shows the points again.
        if (scoreDelta < 2.0)
            return BaseOptimizer::tr("Optimization found a modest improvement (+%1 points)").arg(points);
        if (scoreDelta >= 5.0)
            return BaseOptimizer::tr("Optimization successful (+%1 points)").arg(points);
        return BaseOptimizer::tr("Optimization successful");
    }
    // A result the user cannot apply must not read as an improvement.
    if (qualityDelta > kAcceptGain)
        return BaseOptimizer::tr("Recipe quality improved but the candidate did not pass all optimizer checks.");
    if (popupLike)
        return BaseOptimizer::tr(
            "No popup/wafter candidate met quality and profile thresholds — see debug log.");
    return BaseOptimizer::tr("No improvement found");
}

// Runs one optimization from the user's recipe to a finalized result. It measures the baseline,
// fills one state record, lets the stages improve that record in a fixed order and passes it to
// assembleMutationResult. An empty dry mix and the shelf-stable profile leave early and never
// reach the stages.
OptimizationResult BaseOptimizer::runMutationSearch(const Recipe &recipe, const OptimizationBaseline &baseline,
                                                    const OptimizerConstraints &constraints, int profile,
                                                    const QList<Ingredient> &catalog,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    double eggLiquidMlPerEgg, const TrialAnalyzer &analyze)
{
    const QString goalId = GoalProfile::goalIdForLegacyProfile(profile);
    qCDebug(lcOptimizer).noquote() << "[OPT_CALL_CHAIN] entering BaseOptimizer::runMutationSearch"
                                   << "profile=" + QString::number(profile) << "goalProfileId=" + goalId
                                   << "baitType=" + baitTypeWord(baseline.baitType);
    qCDebug(lcOptimizer).noquote() << "[OPT] ===== RUN MUTATION SEARCH =====";
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT] baitType=" << baitTypeWord(baseline.baitType);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT] profile=" << profile << " goalProfileId=" << goalId;

    OptimizationResult result;
    result.baseline = baseline;
    // Together with the zero delta and the false flags below, this makes the result complete
    // before any work is done, so the early return for an empty dry mix hands back the baseline
    // figures.
    result.optimizedDisplayScore = baseline.displayScore;
    logAssign("optimizedDisplayScore", num(result.optimizedDisplayScore), "init_from_baseline");
    result.scoreDelta = 0.0;
    logAssign("scoreDelta", QStringLiteral("0"), "init_zero");
    result.canApply = false;
    logAssign("canApply", QStringLiteral("false"), "init_false");
    qCDebug(lcOptimizer).noquote() << "[OPT_CANAPPLY_FALSE] reason=initial_default_false"
                                   << "hasCandidate=" + logFlag(result.hasCandidate)
                                   << "suggestions=" + QString::number(result.suggestions.size())
                                   << "missing=" + QString::number(result.missingIngredients.size())
                                   << "required=" + QString::number(result.requiredIngredients.size())
                                   << "changes=" + QString::number(result.changes.size());
    result.hasCandidate = false;
    logAssign("hasCandidate", QStringLiteral("false"), "init_false");

    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY] styleId=" + baseline.styleId;
    MutationSearchState s;
    s.profile = profile;
    // Wafters are treated as pop-ups from here on. The flag selects the search branch, the 1000 g
    // rule, the substantial-diff rule and the status texts.
    s.popupLike = isPopupBaitType(baseline.baitType) || isWafterBaitType(baseline.baitType);

    // Kept in the state because assembleMutationResult scales the best recipe back to this total
    // for baits other than pop-ups and wafters.
    s.baselineDryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    // Without dry grams there is nothing to move and no factor to scale by. The finalizer still
    // runs, with a gain of 0.0, so this exit passes through the same last step as a full search.
    if (s.baselineDryTotal <= kEmptyDryMix_g) {
        result.message = tr("No valid improvement found within constraints");
        logLeaving(result);
        return finalizeResult(result, 0.0, baseline.baitType);
    }

    // Every catalog look-up of the run becomes a hash look-up.
    std::optional<PreparedCatalogScope> catalogScope;
    // Prepares the catalog only if no scope for it is active yet, so a caller that already opened
    // one is not made to pay twice. The optional sits at function level on purpose: inside the if
    // block the scope would end before the stages run.
    if (!catalog.isEmpty() && !PreparedCatalogScope::current(catalog))
        catalogScope.emplace(PreparedCatalog::of(catalog, catalogContentRevision(&catalog)));

    // The configuration is completed before the first analysis, and the baseline and the final
    // recipe are both analysed with it. Changing a field between them would make the gain reflect
    // the settings as well as the recipe.
    s.searchConfig.eggLiquidMl = eggLiquidMlPerEgg;
    s.searchConfig.profile = profile;
    // No stage reads the improvement advice, and building it costs dose searches
    // in every one of a run's hundreds of analyses.
    s.searchConfig.omitAdvice = true;
    // Stores the address of the caller's catalog, which therefore has to stay alive and unchanged
    // until the search returns. With an empty catalog the pointer and the revision keep their
    // defaults.
    if (!catalog.isEmpty()) {
        s.searchConfig.catalog = &catalog;
        if (const PreparedCatalog *prepared = PreparedCatalogScope::current(catalog))
            s.searchConfig.catalogRevision = prepared->revision();
    }
    s.baselineInsight = runTrialAnalysis(analyze, recipe, recipe.baitType, inventoryRows, s.searchConfig,
                                         QStringLiteral("runMutationSearch:baseline"));

    const ShelfLifeEstimate estimate = ShelfLifeEstimator::estimate(recipe, inventoryRows, s.searchConfig, 1);
    // The middle of the estimated range: 10 to 20 days gives 15. An invalid estimate is stored as
    // 0.0, so a zero here can mean that no estimate was available.
    s.baselineShelfDays = estimate.valid ? (estimate.minDays + estimate.maxDays) * 0.5 : 0.0;
    s.baselineProblems = s.baselineInsight.finishedBaitProblemKeys;
    s.baselineDisplayScore = baseline.displayScore;
    // Stays 0.0 where no goal objective is compared, that is for display-only profiles and for
    // baits other than pop-ups and wafters.
    s.baselineObjective =
        s.popupLike && !isDisplayOnlyProfile(profile) ? GoalProfile::objectiveScore(s.baselineInsight, profile) : 0.0;
    s.baselineShelfState = ShelfLife::computeShelfState(recipe, &s.baselineInsight, &s.searchConfig, &inventoryRows);
    const double quality = s.baselineInsight.recipeQualityScore;

    if (profile == kShelfStableProfile) {
        // For this profile the baseline is a shelf score that combines quality with the shelf
        // state, not the plain quality that the search branch uses further down. The two must not
        // be compared with each other.
        s.baselineTrialScore = ShelfLife::optimizerShelfScore(quality, s.baselineShelfState);
        qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_BASELINE_FIXED] baselineShelfCombined=" + num(s.baselineTrialScore)
                                       << "recipeQuality=" + num(quality);
        // A pop-up or wafter keeps the performance score of the baseline it was given; for other
        // baits the shelf score takes its place, so that the result shows before and after on one
        // scale.
        if (!s.popupLike) {
            result.baseline.performanceScore = s.baselineTrialScore;
            qCDebug(lcOptimizer).noquote() << "[OPT_SHELF_BASELINE_SCORE] normalQuality=" + num(quality)
                                           << "shelfOpt=" + num(s.baselineTrialScore)
                                           << "freeWater=" + num(s.baselineShelfState.freeWater)
                                           << "awRisk=" + num(s.baselineShelfState.awRisk)
                                           << "preservation=" + num(s.baselineShelfState.preservation);
        }
        // This profile does not search: the preservation-only correction decides the whole result.
        const ShelfCorrectionInputs shelfInputs{recipe,
                                                baseline,
                                                catalog,
                                                inventoryRows,
                                                eggLiquidMlPerEgg,
                                                s.searchConfig,
                                                s.baselineInsight,
                                                s.baselineShelfState,
                                                s.baselineTrialScore,
                                                s.baselineDisplayScore,
                                                analyze};
        // The result is moved in and replaced by the returned one. assembleMutationResult and the
        // finalizer call at its end are bypassed, so whatever the correction returns goes to the
        // caller unchanged.
        result = runShelfStableCorrection(shelfInputs, std::move(result));
        logLeaving(result);
        return result;
    }

    // The zero point of the search: assembleMutationResult subtracts it from the best score to get
    // the gain.
    s.baselineTrialScore = quality;
    qCDebug(lcOptimizer).noquote() << "[OPT_UNIFIED_BASELINE] quality=" + num(quality);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][BASELINE] display=" << s.baselineDisplayScore << " optimizer="
                                   << s.baselineTrialScore;

    // This block writes log lines only. The objective computed here is not kept; the value used
    // for acceptance is s.baselineObjective.
    if (s.popupLike) {
        const ProfileObjective objective =
            profileObjectiveScore(s.baselineInsight, profile, s.baselineDisplayScore, baseline.baitType);
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_SCORE_MODEL] profile=" << profile;
        qCDebug(lcOptimizer).noquote().nospace()
            << "[POPUP_BASELINE] display=" << s.baselineDisplayScore << " objective="
                                       << objective.objective << " candidate_value=" << objective.value
                                       << " dry=" << s.baselineDryTotal;
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_CANDIDATE_VALUE] profile=" << profile << " objective="
                                       << objective.objective << " display=" << objective.display << " delta="
                                       << objective.delta << " penalty=" << objective.penalty << " value="
                                       << objective.value << " (baseline)";
    } else if (!isDisplayOnlyProfile(profile)) {
        qCDebug(lcOptimizer).noquote() << "[OPT][SCORE_MODEL] candidate_score=RecipeInsightsService::"
                                          "recipeQualityScore (+ finished-problem nudge, profile weights not "
                                          "blended here)";
    }

    // A limit below 1 % is raised to 1 %, so a setting of 0 still leaves room for small changes.
    s.maxChangePct = std::max(constraints.maxChangePct, 1.0);
    // Zero and negative settings both become 0.
    s.maxNewIngredients = constraints.maxNewIngredients < 1 ? 0 : constraints.maxNewIngredients;
    // The running bests all start from the unchanged recipe and its score. If no stage finds
    // anything better, the gain comes out as 0 and no candidate is offered, without a special case
    // for a fruitless run.
    s.bestScore = s.baselineTrialScore;
    s.bestRecipe = recipe;
    s.promotedScore = s.baselineTrialScore;
    s.best.bestRawScore = s.baselineTrialScore;
    s.best.bestRawRecipe = recipe;
    s.best.bestPreviewRecipe = recipe;
    s.weakScore = s.baselineTrialScore;
    s.weakRecipe = recipe;

    s.problemGoals = weaknessToGoal(baseline);
    QStringList goals = s.problemGoals.values();
    // The goals come from a container without a dependable order; sorting makes the log lines of
    // two runs comparable. The stages use the unsorted s.problemGoals.
    std::sort(goals.begin(), goals.end());
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT] problems detected=" << goals;
    if (s.popupLike && s.problemGoals.contains(QStringLiteral("buoyancy")))
        qCDebug(lcOptimizer).noquote()
            << QStringLiteral("[POPUP_OPT_TARGET] dominantPenalty=buoyancy_primary mode=targeted_air_content "
                              "actions=raise_popup_base,reduce_dense_binders,increase_buoyancy_support "
                              "limits={maxNew:%1,maxChangePct:%2}")
                   .arg(QString::number(s.maxNewIngredients), QString::number(s.maxChangePct, 'f', 1));

    // Bundles the arguments of this call for the stages. It holds the addresses of the constraints
    // and the catalog, so it must not be kept beyond this function.
    MutationSearchInputs in{recipe, baseline, inventoryRows, analyze};
    in.constraints = &constraints;
    in.catalog = &catalog;

    // From here on the stages pass their findings to each other only through s, so their order is
    // part of the algorithm. Ranking comes first, ahead of the stages that try changes.
    rankCandidates(in, s);
    if (s.popupLike) {
        // The fallback is filled before the reduce stage and the pop-up search run. If no target
        // is found, the dominant base line stands in as the single one; if that name is blank too,
        // the list stays empty.
        s.popupReduceFallback = popupReduceTargets(recipe, profile, catalog, 5, {});
        if (s.popupReduceFallback.isEmpty()) {
            const QString dominant = dominantBaseLineName(recipe, baseline.baitType).trimmed();
            if (!dominant.isEmpty())
                s.popupReduceFallback = {dominant};
        }
    }
    runReducePreStage(in, s);
    runSingleAddStage(in, s);
    // Pop-ups and wafters have one search of their own, which keeps the dry mix at 1000 g. Other
    // baits go through the combination and deep stages, where setUpDeepStages has to stay ahead of
    // the forced two-add and deep stages that follow it.
    if (s.popupLike) {
        runPopupStrategicSearch(in, s);
    } else {
        runLegacyCombinations(in, s);
        setUpDeepStages(in, s);
        runForcedTwoAdd(in, s);
        runDeepStages(in, s);
        runProfileBridge(in, s);
    }
    // These three steps serve both branches. The selection and the checks come last because
    // assembleMutationResult takes the best recipe, its changes and its score from the state as
    // they leave it.
    runCombinedTrial(in, s);
    runFinalSelection(in, s);
    runFinalChecks(in, s);
    return assembleMutationResult(in, s, result);
}
