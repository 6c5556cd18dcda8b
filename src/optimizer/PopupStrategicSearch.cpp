// The pop-up and wafter strategic search: additions with reductions, replacements
// and support or bridge pairs from the best raw trial, every trial normalized to
// the 1000 g dry mix by the pop-up trial.

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/BridgePairing.h"
#include "optimizer/DominantBaseLine.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupReduceTargets.h"
#include "optimizer/PopupTrial.h"
#include "optimizer/ProfileCompatibility.h"
#include "optimizer/ProfileObjective.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/MutationSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The budgets of one search: trials overall and per stage, pool sizes, and the gram amounts to
// try. The trial budgets count valid trials only.
struct PopupLimits
{
    int maxEvals;
    // The early exit on a good gain waits for at least this many valid trials, even if an earlier
    // stage already reached that gain.
    int earlyGainEvals;
    double earlyGain;
    int stageBLimit;
    int stageBPerCandidate;
    int replaceLimit;
    int replacePerPair;
    // The share of the pool that the single-addition records may fill; ranked candidates take the
    // places left up to `poolSize`.
    qsizetype poolFromSingleAdds;
    qsizetype poolSize;
    QList<double> addGrams;
    QList<double> replaceGrams;
};

// The values are assigned by position, so they must follow the field order of PopupLimits.
// Balanced profiles get the smaller search: 56 trials instead of 84, a pool of 10 instead of 12,
// and lighter additions.
PopupLimits limitsFor(bool balanced)
{
    if (balanced)
        return {56, 8, 10.0, 24, 6, 18, 4, 6, 10, {25, 35, 45}, {30, 45, 60}};
    return {84, 10, 18.0, 36, 8, 28, 6, 8, 12, {30, 40, 50}, {35, 50, 65}};
}

// `reduce` is negative and goes to recipeWithLineDelta as it is, unlike the equal-weight trials,
// which negate their grams themselves.
struct Shape
{
    double add;
    double reduce;
};

// Shapes that cut more than they add: {40, -55} leaves the mix 15 g short, which normalization
// then gives to the top-up line. Structural profiles cut deepest, and balanced ones use no such
// shapes.
QList<Shape> unevenShapes(bool balanced, int profile)
{
    if (balanced)
        return {};
    if (profile == 3 || profile == 4 || profile == 5)
        return {{30, -40}, {40, -55}, {50, -70}};
    return {{30, -35}, {40, -50}, {50, -65}};
}

// Yields a bare key without the "id:" prefix, the form popupReduceTargets expects in its protected
// keys.
QString keyOf(const Ingredient &ingredient)
{
    return optimizerIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
}

bool realistic(const Ingredient &ingredient, int profile)
{
    if (realismAllowList(ingredient, profile))
        return true;
    qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_TRIAL]" << ingredient.name;
    return false;
}

/** The state of one strategic search. */
struct Strategic
{
    // Held by reference: the inputs and the search state must outlive this object, and promoted
    // results go straight into `s`.
    const MutationSearchInputs &in;
    MutationSearchState &s;
    PopupLimits limits;
    bool balanced = false;
    // The recipe the stages build their trials from. It must be set before the first trial and
    // then stays fixed, so trials do not pile up on one another.
    Recipe base;
    QStringList targets;
    QSet<QString> seenPopupStates;
    // Receives the normalized recipe of the latest trial through the pointer in `context`.
    Recipe lastTrial;
    // Points at `targets`, `seenPopupStates` and `lastTrial` of this same object, so a copied or
    // moved Strategic would still refer to the members of the old one.
    PopupTrialContext context;
    int evals = 0;

    Strategic(const MutationSearchInputs &inputs, MutationSearchState &state)
        : in(inputs)
        , s(state)
    {
        balanced = isDisplayOnlyProfile(s.profile);
        limits = limitsFor(balanced);
        context.guard = guardContextOf(in, s);
        // A pointer rather than a copy, so that when pairTargets replaces the list, the next trial
        // normalizes with the new targets.
        context.popupReduceKeys = &targets;
        context.baitType = in.baseline.baitType;
        context.seenPopupStates = &seenPopupStates;
        context.baselineDryTotal = s.baselineDryTotal;
        context.maxChangePct = s.maxChangePct;
        context.baseline = &in.baseline;
        context.constraints = in.constraints;
        context.inventoryRows = &in.inventoryRows;
        context.insightConfig = &s.searchConfig;
        context.baselineDisplayScore = s.baselineDisplayScore;
        context.lastPopupTrialRecipe = &lastTrial;
        context.analyze = in.analyze;
    }

    // True on an early stop, on a spent budget, or on enough gain after a minimum of trials.
    // Outside the balanced profiles that means 84 trials, or 10 once the best score is 18 above
    // the baseline trial.
    bool stopReached() const
    {
        return s.earlyStop || evals >= limits.maxEvals
               || (evals >= limits.earlyGainEvals && s.bestScore >= s.baselineTrialScore + limits.earlyGain);
    }

    // Tests the early-stop flag alone and logs it; the loops pair it with stopReached, which says
    // nothing in the log.
    bool earlyStopBreak() const
    {
        if (!s.earlyStop)
            return false;
        qCDebug(lcOptimizer).noquote() << "[OPT_EARLY_STOP_BREAK]";
        return true;
    }

    /** One pop-up trial from the strategic base; true when it was valid. */
    bool trial(const Recipe &recipe, const char *stage, int *counter, int *second,
               const std::function<void(double)> &logLine)
    {
        context.stage = QLatin1String(stage);
        // NaN marks a trial that gave no score. It returns before the counters, so rejected trials
        // use up no budget.
        const double score = BaseOptimizer::runPopupTrial(context, recipe);
        if (std::isnan(score))
            return false;
        ++evals;
        if (counter)
            ++*counter;
        if (second)
            ++*second;
        logLine(score);
        // Scores belong to the normalized recipe, not to the one passed in, so the normalized one
        // is recorded and promoted. It is copied because the next trial overwrites `lastTrial`.
        const Recipe normalized = lastTrial;
        BaseOptimizer::logBestScores(context.guard, s.best, normalized, score);
        // Compared with the user's recipe and not with the strategic base, so changes already
        // present in the base are listed as well.
        const QList<OptimizationChange> changes = classifyRecipeDiff(in.recipe, normalized);
        if (lcOptimizer().isDebugEnabled())
            logChangeList(QStringLiteral("[OPT_DIFF_BEFORE_PROMOTE]"), changes);
        BaseOptimizer::promoteCandidate(in, s, score, normalized, changes);
        return true;
    }

    /** The targets for one pair: reduce targets of the base sparing the pair, else its dominant base line. */
    void pairTargets(const QSet<QString> &protectedKeys)
    {
        targets = popupReduceTargets(base, s.profile, *in.catalog, 8, protectedKeys);
        // The fallback does not consult the protected keys. If there is no dominant line either,
        // the list stays empty and the pair's target loop runs no trial.
        if (targets.isEmpty()) {
            const QString dominant = dominantBaseLineName(base, in.baseline.baitType);
            if (!dominant.trimmed().isEmpty())
                targets = {dominant};
        }
    }

    bool passesPoolGates(const Ingredient &ingredient) const
    {
        if (!realistic(ingredient, s.profile))
            return false;
        // An ingredient already in the base is passed over, since these stages bring in new ones.
        return !recipeContainsIngredient(base, ingredient) && !isProfileBlockedIngredient(ingredient, s.profile);
    }
};

} // namespace

// Picks the base, the reduce targets and the ingredient pool, then runs add-and-reduce,
// replacement, and support or bridge pairs in that order on one shared trial budget. The
// single-addition records, ranked candidates and support pool in `s` must be filled beforehand.
// Results reach the caller only through `s`.
void runPopupStrategicSearch(const MutationSearchInputs &in, MutationSearchState &s)
{
    Strategic run(in, s);
    const QList<Ingredient> &catalog = *in.catalog;

    // The best raw trial becomes the base only when it beats the baseline by more than 0.05 and
    // really differs from the input; otherwise the search starts from the original recipe.
    if (s.best.bestRawScore > s.baselineTrialScore + 0.05
        && recipeStateSignature(s.best.bestRawRecipe) != recipeStateSignature(in.recipe)) {
        run.base = s.best.bestRawRecipe;
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_BASE] using bestRawRecipe as popup strategic base";
    } else {
        run.base = in.recipe;
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_BASE] using original recipe as popup strategic base";
    }

    run.targets = popupReduceTargets(run.base, s.profile, catalog, 5, {});
    // These profiles shield many lines as carriers, which can leave few targets. The list is then
    // filled up to three from the original recipe, skipping ingredients whose key is already
    // present.
    if ((s.profile == 1 || s.profile == 2 || s.profile == 7) && run.targets.size() < 3) {
        QSet<QString> present;
        for (const QString &name : std::as_const(run.targets))
            present.insert(optimizerIngredientKey(name));
        for (const QString &name : popupReduceTargets(in.recipe, s.profile, catalog, 6, {})) {
            if (run.targets.size() >= 3)
                break;
            const QString key = optimizerIngredientKey(name);
            if (key.isEmpty() || present.contains(key))
                continue;
            present.insert(key);
            run.targets.append(name);
        }
    }
    // Without a target the stages below would have nothing to cut, so the dominant base line steps
    // in.
    if (run.targets.isEmpty()) {
        const QString dominant = dominantBaseLineName(run.base, in.baseline.baitType);
        if (!dominant.trimmed().isEmpty())
            run.targets = {dominant};
    }
    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_REDUCE_TARGETS]" << run.targets;

    // Highest rank first; ranks within 1e-9 go by their gain. Stable, so every run
    // builds the same pool.
    QList<SingleAddRecord> records = s.singleAddRecords;
    std::stable_sort(records.begin(), records.end(), [](const SingleAddRecord &a, const SingleAddRecord &b) {
        if (std::abs(a.rankScore - b.rankScore) > 0.000000001)
            return a.rankScore > b.rankScore;
        return a.delta > b.delta;
    });
    QList<const Ingredient *> pool;
    QSet<QString> admitted;
    for (const SingleAddRecord &record : std::as_const(records)) {
        // Stopping early leaves room for ranked candidates: 6 of 10 places come from the records
        // in balanced mode, 8 of 12 otherwise.
        if (pool.size() >= run.limits.poolFromSingleAdds)
            break;
        // The records hold copies; the pool refers to the catalog's own entry.
        const Ingredient *entry = BaseOptimizer::findCatalogIngredientByKey(
            catalog, record.ingredient.id.isEmpty() ? record.ingredient.name : record.ingredient.id);
        // For an ingredient the catalog does not find, the pool may point into `records`, so that
        // list must stay alive and unchanged until the stages are done.
        admitPopupPoolIngredient(entry ? *entry : record.ingredient, pool, admitted, s.profile);
    }
    for (const RankedCandidate &ranked : std::as_const(s.rankedCandidates)) {
        if (pool.size() >= run.limits.poolSize)
            break;
        admitPopupPoolIngredient(*ranked.ingredient, pool, admitted, s.profile);
    }
    QStringList poolNames;
    for (const Ingredient *ingredient : std::as_const(pool))
        poolNames.append(ingredient->name);
    const QList<Shape> shapes = unevenShapes(run.balanced, s.profile);
    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_POOL]" << poolNames;
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][POPUP_DEEP] starting popup/wafter strategic search balanced="
                                   << run.balanced << " maxEvals=" << run.limits.maxEvals
                                   << " unevenShapeCount=" << shapes.size();

    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_STAGE_B] add+reduce search";
    int stageB = 0;
    for (const Ingredient *ingredient : std::as_const(pool)) {
        if (run.earlyStopBreak() || run.stopReached() || stageB >= run.limits.stageBLimit)
            break;
        if (!run.passesPoolGates(*ingredient))
            continue;
        int perCandidate = 0;
        // Captures by reference and so sees the current counters at each call. A break leaves only
        // the target loop, but the next amount or shape finds the stage closed as well.
        const auto open = [&] {
            return !run.stopReached() && stageB < run.limits.stageBLimit
                   && perCandidate < run.limits.stageBPerCandidate;
        };
        for (const double g : run.limits.addGrams) {
            // Loops over a copy, independent of the member list that the trial context points to.
            for (const QString &target : QStringList(run.targets)) {
                if (!open())
                    break;
                Recipe trial = recipeWithAddedIngredient(run.base, *ingredient, g);
                // Equal grams keep the total level only if the target holds enough. Adding 50 g
                // against a 20 g target to a 1000 g base gives 1030, and normalization has to find
                // the other 30.
                trial = recipeWithLineDelta(trial, target, -g);
                run.trial(trial, "POPUP_STAGE_B", &stageB, &perCandidate, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_STAGE_B] add" << ingredient->name << "+" << g
                                                   << "reduce" << target << "-" << g << "score" << score;
                });
            }
        }
        // Uneven shapes get what the equal-weight trials leave of the candidate's budget. With a
        // limit of 8 and two targets, six equal trials that all prove valid leave two for this
        // loop.
        for (const Shape &shape : shapes) {
            for (const QString &target : QStringList(run.targets)) {
                if (!open())
                    break;
                Recipe trial = recipeWithAddedIngredient(run.base, *ingredient, shape.add);
                trial = recipeWithLineDelta(trial, target, shape.reduce);
                run.trial(trial, "POPUP_STAGE_B_UNEVEN", &stageB, &perCandidate, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_STAGE_B] uneven add" << ingredient->name << "+"
                                                   << shape.add << "reduce" << target << shape.reduce << "score"
                                                   << score;
                });
            }
        }
    }

    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_REPLACE] replace search";
    int replace = 0;
    // Takes at most the first four targets, which come best first, and copies them so the loop
    // does not depend on the shared list.
    const QStringList replaceTargets = run.targets.mid(0, 4);
    for (const QString &target : replaceTargets) {
        if (run.earlyStopBreak())
            break;
        for (const Ingredient *ingredient : std::as_const(pool)) {
            if (run.stopReached() || replace >= run.limits.replaceLimit)
                break;
            if (!run.passesPoolGates(*ingredient))
                continue;
            // Starts afresh for each target and ingredient pair, while `replace` runs through the
            // whole stage.
            int perPair = 0;
            for (const double g : run.limits.replaceGrams) {
                if (run.stopReached() || replace >= run.limits.replaceLimit || perPair >= run.limits.replacePerPair)
                    break;
                // Cuts first and adds afterwards, with one target as the line to give way. The
                // grams match, so the dry total moves only when the target holds less than `g`.
                Recipe trial = recipeWithLineDelta(run.base, target, -g);
                trial = recipeWithAddedIngredient(trial, *ingredient, g);
                run.trial(trial, "POPUP_REPLACE", &replace, &perPair, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_REPLACE] out" << target << "-" << g << "in"
                                                   << ingredient->name << "+" << g << "score" << score;
                });
            }
        }
    }

    const qsizetype n = s.rankedCandidates.size();
    // The two kinds of pair exclude each other: balanced profiles try support pairs, the others
    // bridge pairs, and these only when there is a support pool.
    if (run.balanced) {
        int support = 0;
        for (qsizetype i = 0; i < std::min<qsizetype>(n, 4); ++i) {
            if (run.stopReached() || run.earlyStopBreak())
                break;
            const Ingredient &primary = *s.rankedCandidates.at(i).ingredient;
            if (!realistic(primary, s.profile) || recipeContainsIngredient(run.base, primary))
                continue;
            for (const Ingredient *partner : std::as_const(s.pools.supportPool)) {
                // The limit of 8 counts valid trials over all primaries together, so strong early
                // pairs can use it up before the fourth candidate.
                if (!partner || support >= 8 || run.stopReached())
                    break;
                if (!isPopupBalancedSupport(*partner, s.traitTable) || !realistic(*partner, s.profile)
                    || recipeContainsIngredient(run.base, *partner))
                    continue;
                const QString primaryKey = keyOf(primary);
                const QString supportKey = keyOf(*partner);
                // Compares keys rather than objects, so two entries for the same ingredient are
                // not paired with each other.
                if (!primaryKey.isEmpty() && primaryKey == supportKey)
                    continue;
                QSet<QString> keys;
                for (const QString &key : {primaryKey, supportKey}) {
                    if (!key.isEmpty())
                        keys.insert(key);
                }
                // Overwrites the shared target list for this pair, sparing both partners. The
                // stages that need the general list must therefore run before this point.
                run.pairTargets(keys);
                if (isPairProfileBlocked(primary, *partner, s.profile))
                    continue;
                for (const QString &target : QStringList(run.targets)) {
                    if (support >= 8 || run.stopReached())
                        break;
                    // 25 g and 15 g come in and 35 g go out, so a 1000 g base reaches 1005 and
                    // normalization removes the last 5.
                    Recipe trial = recipeWithAddedIngredient(run.base, primary, 25.0);
                    trial = recipeWithAddedIngredient(trial, *partner, 15.0);
                    trial = recipeWithLineDelta(trial, target, -35.0);
                    run.trial(trial, "POPUP_BALANCED_SUPPORT", &support, nullptr, [&](double score) {
                        qCDebug(lcOptimizer).noquote().nospace()
                            << "[OPT][POPUP_BALANCED_SUPPORT] primary=" << primary.name
                                                       << " support=" << partner->name << " reduce=" << target
                                                       << " score=" << score;
                    });
                }
            }
        }
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_BRIDGE] skipped (Balanced popup)";
    } else if (!s.pools.supportPool.isEmpty()) {
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_BRIDGE] profile bridge combos";
        const bool structural = s.profile == 3 || s.profile == 4 || s.profile == 5;
        // Both variants cut more than they add and leave the gap to the top-up: 38 + 20 - 68 is 10
        // g short for structural profiles, 32 + 22 - 62 is 8 g short for the others.
        const double primaryGrams = structural ? 38.0 : 32.0;
        const double supportGrams = structural ? 20.0 : 22.0;
        const double reduceGrams = structural ? 68.0 : 62.0;
        int bridge = 0;
        // Looks at the six highest-ranked candidates at most, against four in the balanced branch.
        for (qsizetype i = 0; i < std::min<qsizetype>(n, 6); ++i) {
            if (run.stopReached() || run.earlyStopBreak())
                break;
            const Ingredient &primary = *s.rankedCandidates.at(i).ingredient;
            if (!realistic(primary, s.profile) || !isPopupBridgePrimary(primary, s.profile, s.traitTable)
                || recipeContainsIngredient(run.base, primary))
                continue;
            // The partner test below is made against this primary, so the text has to be fixed
            // before the partner loop; the name stands in for an empty id.
            const QString primaryId = primary.id.isEmpty() ? primary.name : primary.id;
            for (const Ingredient *partner : std::as_const(s.pools.supportPool)) {
                if (!partner || partner == &primary)
                    continue;
                if (!realistic(*partner, s.profile) || !isPopupBridgeSupport(*partner, primaryId, s.profile)
                    || recipeContainsIngredient(run.base, *partner))
                    continue;
                QSet<QString> keys;
                for (const QString &key : {keyOf(primary), keyOf(*partner)}) {
                    if (!key.isEmpty())
                        keys.insert(key);
                }
                // As in the balanced branch, the targets are rebuilt for each pair, so a line
                // carrying either partner's key is not chosen as a reduce target.
                run.pairTargets(keys);
                if (isPairProfileBlocked(primary, *partner, s.profile))
                    continue;
                for (const QString &target : QStringList(run.targets)) {
                    // The 16 trials are shared by all bridge pairs, not granted to each.
                    if (bridge >= 16 || run.stopReached())
                        break;
                    Recipe trial = recipeWithAddedIngredient(run.base, primary, primaryGrams);
                    trial = recipeWithAddedIngredient(trial, *partner, supportGrams);
                    trial = recipeWithLineDelta(trial, target, -reduceGrams);
                    run.trial(trial, "POPUP_BRIDGE", &bridge, nullptr, [&](double score) {
                        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][POPUP_BRIDGE] primary=" << primary.name
                                                       << " support=" << partner->name << " reduce=" << target
                                                       << " score=" << score;
                    });
                }
            }
        }
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] popup bridge trials=" << bridge;
    }

    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] popup trials=" << run.evals;
    // Zero means that no trial returned a score, so this search promoted nothing and the best
    // result in `s` is the one from the earlier stages.
    if (run.evals == 0)
        qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_WARN] no popup strategic trial passed guards";
}
