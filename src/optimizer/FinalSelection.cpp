// Final selection among the best, raw and preview candidates, and the final
// realism and identity checks of the chosen proposal.

#include "core/Ingredient.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/BridgePairing.h"
#include "optimizer/FinishedProblems.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupTrial.h"
#include "optimizer/ProfileObjective.h"
#include "optimizer/RealismRules.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/ShelfIdentityRules.h"

#include <QSet>

namespace {

// Margin within which two values count as equal, so rounding noise picks no winner. The final
// checks also use it as the gram limit up to which the start recipe is taken not to contain an
// ingredient.
constexpr double kStrict = 0.000000001;
// How far the preview score may trail the raw score and still win, for profiles other than 0 and
// 6.
constexpr double kPreviewSlack = 0.35;
// The same allowance for profiles 0 and 6, which also demand at least three changes from the
// preview.
constexpr double kBalancedPreviewSlack = 0.8;
// What a preview must gain over the baseline trial before it replaces a chosen recipe that equals
// the start.
constexpr double kUnchangedSwapGain = 0.05;

void logOverwrite(const char *location)
{
    qCDebug(lcOptimizer).noquote()
        << QStringLiteral("[OPT_BEST_RECIPE_OVERWRITE] location=%1").arg(QLatin1String(location));
}

void logSkipped(const char *location)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_BEST_RECIPE_SKIPPED] location=%1").arg(QLatin1String(location))
                                   << "bestChangesLocked=1";
}

// Tests the log category first, so no list is formatted while debug output is off; a plain
// function call, unlike the qCDebug macro, would run regardless.
void logChanges(const char *prefix, const QList<OptimizationChange> &changes)
{
    if (lcOptimizer().isDebugEnabled())
        logChangeList(QLatin1String(prefix), changes);
}

QList<OptimizationChange> canonicalDiff(const Recipe &from, const Recipe &to)
{
    return canonicalChangeList(classifyRecipeDiff(from, to));
}

// Gathers what normalizePopupPick needs from the inputs and the state. Several members are
// addresses inside `in` and `s`, so the context must not outlive them, and a later change to
// popupReduceFallback would show through it.
PopupTrialContext pickContext(const MutationSearchInputs &in, const MutationSearchState &s)
{
    PopupTrialContext context;
    context.guard = guardContextOf(in, s);
    context.popupReduceKeys = &s.popupReduceFallback;
    context.baitType = in.baseline.baitType;
    context.baselineDryTotal = s.baselineDryTotal;
    context.maxChangePct = s.maxChangePct;
    context.baseline = &in.baseline;
    context.constraints = in.constraints;
    context.inventoryRows = &in.inventoryRows;
    context.insightConfig = &s.searchConfig;
    context.baselineDisplayScore = s.baselineDisplayScore;
    context.analyze = in.analyze;
    return context;
}

// The figures popup candidates are compared by, in this order: value, display, change. Higher wins
// for the first two, fewer changed grams for the last.
struct PickMeasure
{
    RecipeCompositionInsight insight;
    double value = 0.0;
    double display = 0.0;
    double change = 0.0;
};

// Runs one trial analysis and derives the scores from its insight. The value is the recipe quality
// score plus an adjustment that compares the finished-bait problems with those of the baseline, so
// it is not the plain quality score. The change is measured in grams against the start recipe.
PickMeasure measurePick(const MutationSearchInputs &in, const MutationSearchState &s, const Recipe &pick)
{
    PickMeasure m;
    m.insight = runTrialAnalysis(in.analyze, pick, in.recipe.baitType, in.inventoryRows, s.searchConfig,
                                 QStringLiteral("runMutationSearch:popupPick"));
    m.value = m.insight.recipeQualityScore
              + finishedProblemAdjustment(s.baselineProblems, m.insight.finishedBaitProblemKeys, s.profile);
    m.display = BaseOptimizer::selectDisplayScore(m.insight, in.baseline.baitType);
    m.change = changedGramsBetween(in.recipe, pick);
    return m;
}

// The objective is computed for the log alone and takes no part in the choice. It is worked out
// even while debug output is off, because the call stands outside the macro.
void logPick(const MutationSearchInputs &in, const MutationSearchState &s, const char *source,
             const PickMeasure &m)
{
    const ProfileObjective objective =
        BaseOptimizer::profileObjectiveScore(m.insight, s.profile, s.baselineDisplayScore, in.baseline.baitType);
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[POPUP_FINAL_PICK] source=%1").arg(QLatin1String(source))
                                   << "value=" + QString::number(m.value)
                                   << "display=" + QString::number(objective.display)
                                   << "objective=" + QString::number(objective.objective)
                                   << "penalty=" + QString::number(objective.penalty)
                                   << "absChange=" + QString::number(m.change);
}

// Normalizes both candidates and measures the results, so the raw and preview scores stored by the
// search play no part here. A lone usable candidate wins unopposed; with none, the best recipe
// already in the state is normalized instead.
void selectPopupPick(const MutationSearchInputs &in, MutationSearchState &s)
{
    // A locked winner keeps its recipe and score here, though runFinalSelection still normalizes
    // the recipe afterwards.
    if (s.bestChangesLocked) {
        logSkipped("final_select_popup_branch");
        return;
    }
    const PopupTrialContext context = pickContext(in, s);
    Recipe rawPick;
    Recipe previewPick;
    const bool rawOk = BaseOptimizer::normalizePopupPick(context, s.best.bestRawRecipe, rawPick);
    const bool previewOk = s.best.hasPreview && BaseOptimizer::normalizePopupPick(context, s.best.bestPreviewRecipe,
                                                                                  previewPick);
    if (rawOk && previewOk) {
        const PickMeasure raw = measurePick(in, s, rawPick);
        const PickMeasure preview = measurePick(in, s, previewPick);
        // A comparison decides only when the gap exceeds kStrict; otherwise the next one is asked.
        // With both values at 7.2 and displays of 8.1 for raw and 8.3 for preview, the preview
        // wins as "preview_tie_display".
        bool takePreview = false;
        // This label stands when no comparison below decides: raw wins when it changes fewer grams
        // and also on a complete tie.
        const char *label = "raw_tie_change";
        if (preview.value > raw.value + kStrict) {
            takePreview = true;
            label = "preview";
        } else if (raw.value > preview.value + kStrict) {
            label = "raw";
        } else if (preview.display > raw.display + kStrict) {
            takePreview = true;
            label = "preview_tie_display";
        } else if (raw.display > preview.display + kStrict) {
            label = "raw_tie_display";
        } else if (raw.change > preview.change + kStrict) {
            takePreview = true;
            label = "preview_tie_change";
        }
        s.bestRecipe = takePreview ? previewPick : rawPick;
        const PickMeasure chosen = measurePick(in, s, s.bestRecipe);
        s.bestScore = chosen.value;
        logPick(in, s, label, chosen);
    } else if (rawOk || previewOk) {
        s.bestRecipe = rawOk ? rawPick : previewPick;
        const PickMeasure chosen = measurePick(in, s, s.bestRecipe);
        s.bestScore = chosen.value;
        logPick(in, s, rawOk ? "raw_only" : "preview_only", chosen);
        qCDebug(lcOptimizer).noquote() << (rawOk ? "[OPT][FINAL_SELECT] popup normalized raw only"
                                                 : "[OPT][FINAL_SELECT] popup normalized preview only");
    } else {
        // The normalizer works on s.bestRecipe in place, so the score is measured again
        // afterwards. If it fails, the earlier score is kept.
        if (normalizePopupDryMix(s.bestRecipe, in.recipe, *in.catalog, s.popupReduceFallback, 1000.0))
            s.bestScore = measurePick(in, s, s.bestRecipe).value;
        else
            qCDebug(lcOptimizer).noquote() << "[OPT][FINAL_SELECT] popup loop-best normalize failed";
        qCDebug(lcOptimizer).noquote() << "[OPT][FINAL_SELECT] popup fallback loop best + normalize";
    }
}

// Chooses by the scores recorded for the two candidates and runs no analysis of its own. The
// preview is preferred even when it scores somewhat lower, within the slack that applies to the
// profile.
void selectBoiliePick(const MutationSearchInputs &in, MutationSearchState &s)
{
    if (s.bestChangesLocked) {
        logSkipped("final_select_raw_vs_preview");
        return;
    }
    const BestCandidates &best = s.best;
    const bool balanced = s.profile == 0 || s.profile == 6;
    if (!balanced) {
        // With raw at 7.00 the limit is 6.65: a preview of 6.70 is taken, one of 6.60 is not.
        // Without a preview the raw candidate is used.
        if (best.hasPreview && best.bestPreviewScore >= best.bestRawScore - kPreviewSlack) {
            s.bestRecipe = best.bestPreviewRecipe;
            s.bestScore = best.bestPreviewScore;
            logOverwrite("final_select_preview_slack");
            qCDebug(lcOptimizer).noquote().nospace() << "[OPT][FINAL_SELECT] raw-vs-preview slack=" << kPreviewSlack;
            qCDebug(lcOptimizer).noquote().nospace() << "[OPT][FINAL_SELECT] using preview-rich candidate slack="
                                           << kPreviewSlack;
        } else {
            s.bestRecipe = best.bestRawRecipe;
            s.bestScore = best.bestRawScore;
            logOverwrite("final_select_raw_slack");
            qCDebug(lcOptimizer).noquote().nospace() << "[OPT][FINAL_SELECT] raw-vs-preview slack=" << kPreviewSlack;
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][FINAL_SELECT] using raw-best candidate slack=" << kPreviewSlack;
        }
    } else {
        // Counts every kind of change against the start recipe, not just adds. The result matters
        // only if hasPreview holds, which the next condition tests.
        const bool rich = canonicalDiff(in.recipe, best.bestPreviewRecipe).size() >= 3;
        // With raw at 7.00 the limit is 6.20, so a preview of 6.30 with three changes is taken.
        // With two changes it loses here, even if it scores higher than raw.
        if (best.hasPreview && rich && best.bestPreviewScore >= best.bestRawScore - kBalancedPreviewSlack) {
            s.bestRecipe = best.bestPreviewRecipe;
            s.bestScore = best.bestPreviewScore;
            logOverwrite("final_select_balanced_preview");
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][FINAL_SELECT] raw-vs-preview slack=" << kBalancedPreviewSlack
                                           << " (Balanced min-3)";
            qCDebug(lcOptimizer).noquote() << "[OPT][FINAL_SELECT] using preview-rich candidate for Balanced min-3 rule";
        } else {
            s.bestRecipe = best.bestRawRecipe;
            s.bestScore = best.bestRawScore;
            logOverwrite("final_select_balanced_raw");
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][FINAL_SELECT] raw-vs-preview slack=" << kBalancedPreviewSlack
                                           << " (Balanced min-3)";
            qCDebug(lcOptimizer).noquote() << "[OPT][FINAL_SELECT] using raw-best candidate (Balanced)";
        }
    }
    // Keeps the start recipe from being returned unchanged while a better preview exists. This
    // catches a Balanced preview turned away for too few changes: with a baseline trial of 6.00, a
    // two-change preview at 6.10 exceeds 6.05 and replaces the unchanged recipe.
    if (recipeStateSignature(s.bestRecipe) == recipeStateSignature(in.recipe) && best.hasPreview
        && best.bestPreviewScore > s.baselineTrialScore + kUnchangedSwapGain) {
        s.bestRecipe = best.bestPreviewRecipe;
        s.bestScore = best.bestPreviewScore;
        logOverwrite("final_select_unchanged_preview_swap");
        qCDebug(lcOptimizer).noquote()
            << "[OPT][FINAL_SELECT] fallback to preview candidate because raw-best stayed baseline";
    }
}

} // namespace

// Picks the recipe, normalizes it for popups and then settles which change list goes with it. The
// list is recomputed against the start recipe. The old one survives only if it still describes the
// chosen recipe and is either locked or holds two or more adds where the new one holds fewer than
// two.
void runFinalSelection(const MutationSearchInputs &in, MutationSearchState &s)
{
    // Every writer of the change list sets it together with its recipe, so here
    // the list still describes the recipe it was computed from.
    const QString listSource = recipeStateSignature(s.bestRecipe);

    if (s.popupLike)
        selectPopupPick(in, s);
    else
        selectBoiliePick(in, s);

    // Runs on every popup path, the locked one too, so even a locked winner can end up with a
    // different recipe. The signature comparison below detects that.
    if (s.popupLike && !normalizePopupDryMix(s.bestRecipe, in.recipe, *in.catalog, s.popupReduceFallback, 1000.0))
        qCDebug(lcOptimizer).noquote() << "[POPUP_FINAL] reason=normalize_failed_on_bestRecipe";

    const QList<OptimizationChange> previous = s.bestChanges;
    const int previousAddCount = countAddChanges(previous);
    const QList<OptimizationChange> raw = classifyRecipeDiff(in.recipe, s.bestRecipe);
    logChanges("[OPT_DIFF_FINAL_RAW]", raw);
    const QList<OptimizationChange> clean = canonicalChangeList(raw);
    const int finalAddCount = countAddChanges(clean);
    // A kept list must describe the recipe the result carries: a renormalized
    // winner or another candidate's recipe gets the list of its own difference.
    const bool listDescribesBest = recipeStateSignature(s.bestRecipe) == listSource;

    // Two adds recorded earlier against one in the recomputed list, for the same recipe, keep the
    // earlier list. Once the recipe has changed the counts no longer matter, because the old list
    // would describe something else.
    if (previousAddCount >= 2 && finalAddCount < 2 && listDescribesBest) {
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT] multiadd_no_downgrade=1 (preserved locked winner set)";
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_RECOMPUTE_BLOCK] preserving multi-add winner"
                                       << "previousAddCount=" + QString::number(previousAddCount)
                                       << "finalAddCount=" + QString::number(finalAddCount);
        logChanges("[OPT_DIFF_FINAL_CLEAN]", previous);
    } else {
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_RECOMPUTE_OK] previousAddCount=" + QString::number(previousAddCount)
                                       << "finalAddCount=" + QString::number(finalAddCount);
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_ATTEMPT] location=final_recompute"
                                       << "bestScoreSoFar=" + QString::number(s.bestScore);
        qCDebug(lcOptimizer).noquote() << "[OPT_BEST_OVERWRITE] location=final_recompute"
                                       << "oldChanges=" + QString::number(previous.size())
                                       << "newChanges=" + QString::number(clean.size());
        // A lock protects the list only while the recipe is still the one it was made for.
        if (s.bestChangesLocked && listDescribesBest) {
            qCDebug(lcOptimizer).noquote() << "[OPT_OVERWRITE_BLOCKED]";
            qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_BLOCKED] location=final_recompute";
        } else {
            if (s.bestChangesLocked)
                qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_RECOMPUTE_STALE] locked winner recipe changed";
            s.bestChanges = clean;
        }
        logChanges("[OPT_DIFF_FINAL_CLEAN]", s.bestChanges);
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_RECOMPUTE] score=" + QString::number(s.bestScore)
                                   << "delta=" + QString::number(s.bestScore - s.baselineTrialScore)
                                   << "changeCount=" + QString::number(s.bestChanges.size())
                                   << "addCount=" + QString::number(countAddChanges(s.bestChanges));
    qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_CHANGES] count=" + QString::number(s.bestChanges.size());
}

// Checks new adds for realism and for a repeated family, then weighs the adds against the
// baseline's style. An unlocked proposal loses its unrealistic adds or falls back as a whole to
// the start recipe; a locked one keeps its recipe and list, and failures are only logged. On entry
// s.bestChanges must describe s.bestRecipe, because grams are taken out by that list.
void runFinalChecks(const MutationSearchInputs &in, MutationSearchState &s)
{
    const Recipe &start = in.recipe;
    QSet<int> roleFamilies;
    QStringList finalAddedNames;
    QList<int> finalAddedFamilies;
    bool strippedAnyNewAdd = false;
    bool roleValidationFailed = false;
    bool identityBlocked = false;

    // The loop alters s.bestRecipe but not the list, which is rebuilt only afterwards, so the
    // iteration stays valid.
    for (const OptimizationChange &change : std::as_const(s.bestChanges)) {
        if (change.action.trimmed().toLower() != QLatin1String("add"))
            continue;
        const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(*in.catalog, change.ingredient);
        if (lineAmountForKey(start, change.ingredient) > kStrict)
            continue;
        // Catches an ingredient the start recipe already holds although the key lookup found no
        // amount. A null ingredient skips this test and then fails the realism condition, so an
        // add without a catalog row is stripped or, when locked, just logged.
        if (ingredient && recipeContainsIngredient(start, *ingredient))
            continue;
        if (ingredient && realismAllowList(*ingredient, s.profile)) {
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][FINAL_ADD_OK]" << ingredient->name;
            const QString roleName = ingredient->name.isEmpty() ? change.ingredient : ingredient->name;
            const int family = ingredientBaseFamily(roleName);
            // Two new adds may not share a base family. The first repeat ends the loop, since an
            // unlocked proposal is then dropped as a whole.
            if (roleFamilies.contains(family)) {
                qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][ROLE_BLOCK] duplicate role" << roleName;
                roleValidationFailed = true;
                break;
            }
            roleFamilies.insert(family);
            finalAddedNames.append(roleName);
            finalAddedFamilies.append(family);
        } else if (s.bestChangesLocked) {
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM_SKIPPED_FOR_WINNER]" << change.ingredient;
        } else {
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][FINAL_ADD_REJECT]" << change.ingredient;
            // Takes back the grams the change added: an add of 40 g is applied as -40. This branch
            // needs an unlocked state, so strippedAnyNewAdd is never true for a locked winner and
            // the rebuild below cannot replace its list.
            s.bestRecipe = recipeWithLineDelta(s.bestRecipe, change.ingredient, -change.grams);
            strippedAnyNewAdd = true;
        }
    }

    // Recipe and list are reset together, so the empty list is true of the start recipe. Clearing
    // strippedAnyNewAdd keeps the rebuild further down from running.
    const auto fallBack = [&](const char *location) {
        logOverwrite(location);
        s.bestRecipe = start;
        s.bestChanges.clear();
        strippedAnyNewAdd = false;
        finalAddedNames.clear();
        finalAddedFamilies.clear();
    };

    if (roleValidationFailed) {
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_INVALID] roleValidationFailed=1 identityBlocked=0"
                                       << "fallingBackToBaseline=true";
        if (s.bestChangesLocked)
            logSkipped("final_invalid_role");
        else
            fallBack("final_invalid_role_fall_back_baseline");
    }

    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_LOCATION] profile=" + QString::number(s.profile)
                                   << "bestChanges=" + QString::number(s.bestChanges.size())
                                   << QStringLiteral("hasBestRecipeDiff=%1")
                                          .arg(!canonicalDiff(start, s.bestRecipe).isEmpty());
    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_ENTER]";
    if (s.bestChanges.isEmpty())
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_WARNING] bestChanges EMPTY at final stage";
    const ProfileStyleFlags style = profileStyleKey(in.baseline.styleId);
    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_SOURCE] bestChanges.size=" + QString::number(s.bestChanges.size());
    const IdentityAddCounts counts = classifyIdentityAddChanges(s.bestChanges);
    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_SUMMARY] fishAdds=" + QString::number(counts.fishAdds)
                                   << "birdAdds=" + QString::number(counts.birdAdds)
                                   << "milkAdds=" + QString::number(counts.milkAdds)
                                   << "solubleAdds=" + QString::number(counts.solubleAdds)
                                   << "otherAdds=" + QString::number(counts.otherAdds);
    if (!s.bestChanges.isEmpty() && counts.totalAdds == 0)
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_ERROR] adds mismatch with bestChanges!";
    // One fish add is enough to let milk adds pass in a fish style: two milk and one fish go
    // through, one milk and no fish is blocked. The milk style mirrors this.
    if (style.fishStyle && counts.milkAdds >= 1 && counts.fishAdds == 0) {
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] milk breaks fish-style";
        identityBlocked = true;
    } else if (style.milkStyle && counts.fishAdds >= 1 && counts.milkAdds == 0) {
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] fish breaks milk-style";
        identityBlocked = true;
    }

    bool fellBack = false;
    if (identityBlocked) {
        qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_FINAL_INVALID] roleValidationFailed=%1")
                                              .arg(roleValidationFailed ? 1 : 0)
                                       << "identityBlocked=1 fallingBackToBaseline=true";
        if (s.bestChangesLocked) {
            logSkipped("final_invalid_identity");
        } else {
            fallBack("final_invalid_identity_fall_back_baseline");
            fellBack = true;
        }
    }

    if (!fellBack && strippedAnyNewAdd) {
        // Taking lines out changes the popup dry mix, so it is normalized again before the
        // difference is taken; the new list then includes what normalizing altered.
        if (s.popupLike
            && !normalizePopupDryMix(s.bestRecipe, start, *in.catalog, s.popupReduceFallback, 1000.0))
            qCDebug(lcOptimizer).noquote() << "[POPUP_FINAL] reason=normalize_failed_after_realism_strip";
        const QList<OptimizationChange> raw = classifyRecipeDiff(start, s.bestRecipe);
        logChanges("[OPT_DIFF_AFTER_REALISM_RAW]", raw);
        const QList<OptimizationChange> clean = canonicalChangeList(raw);
        qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_ATTEMPT] location=final_recompute_after_realism_strip";
        qCDebug(lcOptimizer).noquote() << "[OPT_BEST_OVERWRITE] location=final_recompute_after_realism_strip"
                                       << "oldChanges=" + QString::number(s.bestChanges.size())
                                       << "newChanges=" + QString::number(clean.size());
        s.bestChanges = clean;
        logChanges("[OPT_DIFF_AFTER_REALISM_CLEAN]", s.bestChanges);
    }

    if (!roleValidationFailed && !identityBlocked) {
        qCDebug(lcOptimizer).noquote() << "[OPT_ROLE_SUMMARY]";
        // Names and families are appended and cleared together, so one index serves both lists.
        for (qsizetype i = 0; i < finalAddedNames.size(); ++i)
            qCDebug(lcOptimizer).noquote() << "   +" << finalAddedNames.at(i)
                                           << "role=" + QString::number(finalAddedFamilies.at(i));
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_POST_IDENTITY_STATE] bestChanges=" + QString::number(s.bestChanges.size())
                                   << "finalAddedNames=" + QString::number(finalAddedNames.size())
                                   << QStringLiteral("strippedAnyNewAdd=%1").arg(strippedAnyNewAdd);

    // Only the score is raised, for a locked winner whose current score lies below the promoted
    // one: 7.40 promoted against 7.10 now gives 7.40. Recipe and list stay as they are.
    if (s.bestChangesLocked && s.promotedScore > s.bestScore + kStrict) {
        qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTION_RESTORED] restoring promoted score"
                                       << "promoted=" + QString::number(s.promotedScore)
                                       << "current=" + QString::number(s.bestScore);
        s.bestScore = s.promotedScore;
    }

    // Logged after the last step that can change the recipe, so these lines show what the state
    // finally carries.
    qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_RECIPE_STATE] items=" + QString::number(s.bestRecipe.items.size());
    for (const RecipeLine &line : std::as_const(s.bestRecipe.items))
        qCDebug(lcOptimizer).noquote() << "[OPT_FINAL_RECIPE_ITEM]" << line.name
                                       << "g=" + QString::number(line.gramsPerKg);
}
