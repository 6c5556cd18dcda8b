// The combined trial of the best single additions, and the weak fallback's last
// chance to replace a weaker or empty best.

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/DominantBaseLine.h"
#include "optimizer/FinishedProblems.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupReduceTargets.h"
#include "optimizer/ProfileObjective.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/MutationSearch.h"

#include <QMap>

#include <algorithm>

namespace {

// Margin by which a score must be higher to count as higher, so that two scores equal but for
// floating-point rounding do not trigger an overwrite.
constexpr double kStrict = 0.000000001;
// Upper bound on the records taken into the trial. It is applied before the realism filter, so
// refusals can only lower the number of additions.
constexpr qsizetype kMaxCombined = 4;

// Grams for one trial: top_g goes in once per accepted record, blocker_g comes off the dominant
// base line of a recipe that is not pop-up-like.
struct CombinedAmounts
{
    double top_g = 25.0;
    double blocker_g = 45.0;
};

// Picks the amounts by recipe kind first and profile second: profile 4 gives 22.5 g per addition
// in a pop-up-like recipe but 30 g otherwise. The pop-up trial takes its reduction from
// popupReduceBudget, so changing a pop-up blocker_g alters the log line and not the recipe.
CombinedAmounts combinedAmounts(bool popupLike, int profile)
{
    if (popupLike) {
        switch (profile) {
        case 1:
        case 2:
        case 7:
            return {22.5, 37.5};
        case 3:
        case 5:
            return {22.5, 30.0};
        case 4:
            return {22.5, 25.0};
        case 0:
        case 6:
            return {26.0, 104.0};
        default:
            return {22.5, 90.0};
        }
    }
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return {30.0, 50.0};
    case 3:
    case 4:
    case 5:
        return {30.0, 60.0};
    default:
        return {25.0, 45.0};
    }
}

// Caps how much the pop-up trial takes away by hand before normalization. For profile 4, one
// addition of 22.5 g stays under the cap and is matched in full, while two make 45 g and the
// reduction stops at 25 g. Profiles without a cap match the whole added amount.
double popupReduceBudget(int profile, double totalAdd)
{
    if (isDisplayOnlyProfile(profile))
        return totalAdd;
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return std::min(totalAdd, 37.5);
    case 3:
    case 5:
        return std::min(totalAdd, 30.0);
    case 4:
        return std::min(totalAdd, 25.0);
    default:
        return totalAdd;
    }
}

// The name stored in the change list; an ingredient without a name appears under its id.
QString displayName(const Ingredient &ingredient)
{
    return ingredient.name.isEmpty() ? ingredient.id : ingredient.name;
}

// Callers must log before they replace bestChanges, otherwise the old count would already be the
// new one.
void logOverwrite(const char *location, qsizetype oldChanges, qsizetype newChanges)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_BEST_OVERWRITE] location=%1").arg(QLatin1String(location))
                                   << "oldChanges=" + QString::number(oldChanges)
                                   << "newChanges=" + QString::number(newChanges);
}

void logSkipped(const char *location)
{
    qCDebug(lcOptimizer).noquote() << QStringLiteral("[OPT_BEST_RECIPE_SKIPPED] location=%1").arg(QLatin1String(location))
                                   << "bestChangesLocked=1";
}

// Reads the state itself, so it has to come after bestScore and bestChanges have been assigned.
void logUpdate(const MutationSearchState &s)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_BEST_UPDATE] score=" + QString::number(s.bestScore)
                                   << "changes=" + QString::number(s.bestChanges.size());
}

/** Scores and offers the combined trial; returns without an overwrite when a guard fails. */
void runCombined(const MutationSearchInputs &in, MutationSearchState &s)
{
    const QList<Ingredient> &catalog = *in.catalog;
    const Recipe &start = in.recipe;
    const CombinedAmounts amounts = combinedAmounts(s.popupLike, s.profile);

    // Highest first; equal scores keep their order, so every run combines alike.
    std::stable_sort(s.singleAddRecords.begin(), s.singleAddRecords.end(),
                     [](const SingleAddRecord &a, const SingleAddRecord &b) { return a.rankScore > b.rankScore; });
    // Limits how often one category may appear. With the cap of 2, records ranked A, A, A, B yield
    // A, A, B; profiles 0 and 6 would take A, B.
    const int categoryCap = (s.profile == 0 || s.profile == 6) ? 1 : 2;
    QMap<QString, int> perCategory;
    // Holds pointers into singleAddRecords, so that list must not be sorted, extended or shortened
    // again until the trial has been built.
    QList<const SingleAddRecord *> taken;
    for (const SingleAddRecord &record : std::as_const(s.singleAddRecords)) {
        if (taken.size() >= kMaxCombined)
            break;
        // Trimming and lower-casing make spellings such as "Milk " and "milk" share one count.
        QString category = record.ingredient.category.trimmed().toLower();
        // Records without a category share one bucket and are capped like a real category.
        if (category.isEmpty())
            category = QStringLiteral("__uncategorized__");
        if (perCategory.value(category) >= categoryCap)
            continue;
        ++perCategory[category];
        taken.append(&record);
    }
    // A refused record keeps its place: the trial goes on with fewer additions.
    QList<const SingleAddRecord *> records;
    for (const SingleAddRecord *record : std::as_const(taken)) {
        if (realismAllowList(record->ingredient, s.profile))
            records.append(record);
        else
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_TRIAL]" << record->ingredient.name;
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][COMBINED] top grams=" << amounts.top_g << " blocker reduction="
                                   << amounts.blocker_g << " popup_preCombined_best="
                                   << (s.popupLike ? s.bestScore : s.baselineTrialScore);
    if (records.isEmpty())
        return;

    // Edits go to a copy. The start recipe must stay as it was, since target choice and
    // normalization below still read it.
    Recipe trial = start;
    QList<OptimizationChange> changes;
    // Keys of the additions, handed to both pop-up target searches below. The id is preferred over
    // the name, and an empty key is left out.
    QSet<QString> protectedKeys;
    for (const SingleAddRecord *record : std::as_const(records)) {
        changes.append(OptimizationChange{QStringLiteral("add"), displayName(record->ingredient), amounts.top_g});
        trial = recipeWithAddedIngredient(trial, record->ingredient, amounts.top_g);
        const QString key = canonicalIngredientKey(record->ingredient.id.isEmpty() ? record->ingredient.name
                                                                                   : record->ingredient.id);
        if (!key.isEmpty())
            protectedKeys.insert(key);
    }

    if (s.popupLike) {
        QStringList targets = popupReduceTargets(start, s.profile, catalog, 5, protectedKeys);
        // When the search finds no target, the dominant base line becomes the single one. If that
        // name is blank too, nothing is reduced here and normalization alone adjusts the trial.
        if (targets.isEmpty()) {
            const QString dominant = dominantBaseLineName(start, in.baseline.baitType).trimmed();
            if (!dominant.isEmpty())
                targets = {dominant};
        }
        // Example: three additions for profile 3 make 67.5 g and the budget is capped at 30 g, so
        // a trial whose targets can give that much is 37.5 g heavier than the start when it
        // reaches normalization.
        const double totalAdd = double(records.size()) * amounts.top_g;
        const double budget = popupReduceBudget(s.profile, totalAdd);
        qCDebug(lcOptimizer).noquote().nospace()
            << "[OPT][COMBINED_MASS] totalAdd=" << totalAdd << " reduceBudget=" << budget;
        if (targets.size() == 1) {
            trial = recipeWithLineDelta(trial, targets.at(0), -budget);
            // Change entries hold positive grams and carry the direction in the action, whereas
            // recipeWithLineDelta takes a signed delta.
            changes.append(OptimizationChange{QStringLiteral("reduce"), targets.at(0), budget});
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][COMBINED_MASS] reduce target 1=" << targets.at(0) << " grams="
                                           << budget;
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][COMBINED_MASS] reduce target 2=" << QString() << " grams=" << 0;
        } else if (targets.size() >= 2) {
            const double half = budget / 2.0;
            // Taking the remainder keeps the two parts adding up to the budget; 37.5 g splits into
            // 18.75 g and 18.75 g.
            const double rest = budget - half;
            trial = recipeWithLineDelta(trial, targets.at(0), -half);
            trial = recipeWithLineDelta(trial, targets.at(1), -rest);
            changes.append(OptimizationChange{QStringLiteral("reduce"), targets.at(0), half});
            changes.append(OptimizationChange{QStringLiteral("reduce"), targets.at(1), rest});
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][COMBINED_MASS] reduce target 1=" << targets.at(0) << " grams="
                                           << half;
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][COMBINED_MASS] reduce target 2=" << targets.at(1) << " grams="
                                           << rest;
        }
        // Normalization gets its own target list with a higher limit, again from the start recipe,
        // and uses popupReduceFallback when the search finds nothing.
        QStringList keys = popupReduceTargets(start, s.profile, catalog, 6, protectedKeys);
        if (keys.isEmpty())
            keys = s.popupReduceFallback;
        // A mix that cannot be normalized is dropped before it is checked or scored; the weak
        // fallback in runCombinedTrial still gets its turn.
        if (!normalizePopupDryMix(trial, start, catalog, keys, 1000.0)) {
            qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_FAIL] normalize";
            return;
        }
    } else if (hasHighBinderOrCerealWeakness(in.baseline)) {
        // A fixed amount comes off whatever the number of additions: for profile 1, four additions
        // bring in 120 g against a reduction of 50 g. Without a dominant line the trial only adds.
        const QString dominant = dominantBaseLineName(start, in.baseline.baitType);
        if (!dominant.isEmpty()) {
            trial = recipeWithLineDelta(trial, dominant, -amounts.blocker_g);
            changes.append(OptimizationChange{QStringLiteral("reduce"), dominant, amounts.blocker_g});
        }
    }

    // The guards run in order and stop at the first refusal, so seenStates is consulted only for
    // trials that passed the change budget and the share guard. Despite its name,
    // skipDuplicateState must return true for the trial to go on. The analysis below is reached
    // only when all four pass.
    if (!withinChangeBudget(in, s, trial) || !passesShareGuard(in, s, trial)
        || !BaseOptimizer::skipDuplicateState(s.seenStates, trial)
        || !BaseOptimizer::checkConstraints(trial, in.baseline, *in.constraints, catalog).ok)
        return;

    const RecipeCompositionInsight insight =
        runTrialAnalysis(in.analyze, trial, start.baitType, in.inventoryRows, s.searchConfig,
                         QStringLiteral("runMutationSearch:combined"));
    // Serves the log here; promotion is decided by value, so a better display score alone does not
    // win.
    const double display = BaseOptimizer::selectDisplayScore(insight, in.baseline.baitType);
    // The quality score is adjusted by comparing the trial's finished-bait problems with those of
    // the baseline for this profile.
    const double value = insight.recipeQualityScore
                         + finishedProblemAdjustment(s.baselineProblems, insight.finishedBaitProblemKeys, s.profile);
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_RAW] stage=combined score=" + QString::number(value)
                                   << "delta=" + QString::number(value - s.baselineTrialScore)
                                   << "changeCount=" + QString::number(changes.size())
                                   << "addCount=" + QString::number(countAddChanges(changes))
                                   << QStringLiteral("popupLike=%1").arg(s.popupLike);
    BaseOptimizer::logBestScores(guardContextOf(in, s), s.best, trial, value);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][COMBINED] candidate_value=" << value << " optimizerBaseline="
                                   << s.baselineTrialScore << " displayBaseline=" << s.baselineDisplayScore
                                   << " displayDelta=" << display - s.baselineDisplayScore << " displayScore="
                                   << display << " adds=" << records.size();
    // The objective is computed for the log and has no part in the promotion test below.
    if (s.popupLike) {
        const ProfileObjective objective =
            BaseOptimizer::profileObjectiveScore(insight, s.profile, s.baselineDisplayScore, in.baseline.baitType);
        if (!isDisplayOnlyProfile(s.profile))
            qCDebug(lcOptimizer).noquote().nospace() << "[OPT][COMBINED] objective=" << objective.objective
                                           << " objectiveDelta=" << objective.objective - s.baselineObjective;
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_CANDIDATE_VALUE] profile=" << s.profile << " objective="
                                       << objective.objective << " display=" << objective.display << " delta="
                                       << objective.delta << " penalty=" << objective.penalty << " value=" << value
                                       << " stage=combined";
    }

    // Two margins must both be cleared. With a baseline of 60 and a best of 60.32 the value has to
    // exceed 60.37; 60.36 clears the baseline margin but not the one over the best. The
    // destructiveness and dry-total guards are asked only after that.
    if (value > s.baselineTrialScore + 0.35 && value > s.bestScore + 0.05
        && !BaseOptimizer::rejectTooDestructive(guardContextOf(in, s), trial) && passesDryTotalGuard(s, trial)) {
        if (s.bestChangesLocked) {
            logSkipped("combined_promotion");
        } else {
            qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_ATTEMPT] location=combined_promotion"
                                           << "bestScoreBefore=" + QString::number(s.bestScore)
                                           << "candidateScore=" + QString::number(value);
            logOverwrite("combined_promotion", s.bestChanges.size(), changes.size());
            // Score, recipe and change list have to be replaced together, or the stored changes
            // would describe a different recipe from the scored one.
            s.bestScore = value;
            qCDebug(lcOptimizer).noquote() << "[OPT_BEST_RECIPE_OVERWRITE] location=combined_promotion";
            s.bestRecipe = trial;
            s.bestChanges = changes;
            logUpdate(s);
        }
        updateWeakFallback(s, value, trial, s.bestChanges);
    }
}

} // namespace

// Runs the combined trial first, so the weak fallback is measured against its result. Both
// fallback checks also run when runCombined returned early.
void runCombinedTrial(const MutationSearchInputs &in, MutationSearchState &s)
{
    runCombined(in, s);

    // Computed after runCombined, which may have updated the weak fallback, and shared by both
    // checks because nothing between them changes the weak recipe.
    const bool weakDryOk = passesDryTotalGuard(s, s.weakRecipe);
    if (s.weakScore > s.bestScore + kStrict && weakDryOk) {
        if (s.bestChangesLocked) {
            logSkipped("weak_fallback_primary");
        } else {
            qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_ATTEMPT] location=weak_fallback_primary"
                                           << "bestScoreBefore=" + QString::number(s.bestScore)
                                           << "weakScore=" + QString::number(s.weakScore);
            logOverwrite("weak_fallback_primary", s.bestChanges.size(), s.weakChanges.size());
            s.bestScore = s.weakScore;
            qCDebug(lcOptimizer).noquote() << "[OPT_BEST_RECIPE_OVERWRITE] location=weak_fallback_primary";
            s.bestRecipe = s.weakRecipe;
            s.bestChanges = s.weakChanges;
            logUpdate(s);
        }
    }
    const double emptyMargin = s.popupLike ? 0.05 : kStrict;
    // Measures against the baseline instead of bestScore, and needs an empty change list. With a
    // baseline of 50, a best of 52 without changes and a weak score of 51, the weak recipe takes
    // over and bestScore drops to 51. After a primary takeover this applies only if weakChanges is
    // empty as well.
    if (s.bestChanges.isEmpty() && s.weakScore > s.baselineTrialScore + emptyMargin && weakDryOk) {
        if (s.bestChangesLocked) {
            logSkipped("weak_fallback_empty_bestChanges");
        } else {
            qCDebug(lcOptimizer).noquote() << "[OPT_AUDIT_OVERWRITE_ATTEMPT] location=weak_fallback_empty_bestChanges"
                                           << "bestWeakScore=" + QString::number(s.weakScore);
            logOverwrite("weak_fallback_empty_bestChanges", s.bestChanges.size(), s.weakChanges.size());
            s.bestChanges = s.weakChanges;
            s.bestScore = s.weakScore;
            qCDebug(lcOptimizer).noquote() << "[OPT_BEST_RECIPE_OVERWRITE] location=weak_fallback_empty_bestChanges";
            s.bestRecipe = s.weakRecipe;
            logUpdate(s);
        }
    }
}
