// The boilie deep search: reduce targets, legacy pair and triple combinations,
// the forced two-add, the add-and-reduce, replace and structural stages and the
// profile bridge. Every trial is scored by the general trial and becomes the
// winner only through promotion.

#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/BridgePairing.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupReduceTargets.h"
#include "optimizer/ProfileCompatibility.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/MutationSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Shared by pairs and triples. If ten candidates all lead combinations, they make 45 pairs and
// leave room for three triples.
constexpr int kLegacyBudget = 48;
constexpr double kLegacyEarlyGain = 12.0;
// Twelve by twelve gives up to 144 pairs, and with five reduce targets up to 720 trials, so the
// attempt cap below is what usually bounds a full search.
constexpr int kForcedPoolHead = 12;
constexpr int kForcedAttempts = 180;
// A line with less than this in the start recipe is passed over as a target of the forced two-add.
constexpr double kForcedMinTarget_g = 45.0;
// Total of scored trials after which searchShouldStop ends the search. Forced two-add trials count
// towards it, although that stage does not test it; legacy combinations do not count.
constexpr int kStrategicEvalCap = 320;
constexpr double kDeepGoodEnough = 15.0;
// This and the three limits below cap scored trials per stage. Trials refused by the general trial
// use up none of them.
constexpr int kComboLimit = 24;
constexpr int kReplaceLimit = 72;
constexpr int kStructuralLimit = 24;
constexpr int kBridgeLimit = 28;

QString nameOf(const Ingredient &ingredient)
{
    return ingredient.name.isEmpty() ? ingredient.id : ingredient.name;
}

// Identity used to tell two ingredients apart; it falls back to the name when there is no id, and
// may still be empty.
QString keyOf(const Ingredient &ingredient)
{
    return optimizerIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
}

// The match is case-sensitive and also finds parts of words, such as "flour" in "cornflour", so
// the text has to be lower-case to match the words used here.
bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

// Same answer as realismAllowList, but a refusal leaves a log line. Code that calls
// realismAllowList directly refuses silently.
bool realistic(const Ingredient &ingredient, int profile)
{
    if (realismAllowList(ingredient, profile))
        return true;
    qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_TRIAL]" << ingredient.name;
    return false;
}

enum class ProfileGroup { Digestion, Structure, Other };

// Profiles 0 and 6 and any unknown number fall into Other. Some stages test profiles 3 and 4 by
// number instead, so profile 5 shares the Structure amounts without sharing those rules.
ProfileGroup groupOf(int profile)
{
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return ProfileGroup::Digestion;
    case 3:
    case 4:
    case 5:
        return ProfileGroup::Structure;
    default:
        return ProfileGroup::Other;
    }
}

// The full sets serve the first six ranked candidates, the core sets the rest. Each core set is
// its full set without the largest step.
struct GramSets
{
    QList<double> addReduceFull;
    QList<double> addReduceCore;
    QList<double> replaceFull;
    QList<double> replaceCore;
};

// Steps are listed in ascending order and tried in that order, so when a stage limit cuts the loop
// short it is the larger steps that are lost.
GramSets gramSets(int profile)
{
    switch (groupOf(profile)) {
    case ProfileGroup::Digestion:
        return {{25, 45, 60, 75, 90}, {25, 45, 60, 75}, {45, 70, 90, 110}, {45, 70, 90}};
    case ProfileGroup::Structure:
        return {{30, 45, 60, 80, 95}, {30, 45, 60, 80}, {45, 75, 95, 115}, {45, 75, 95}};
    default:
        return {{25, 40, 60, 75}, {25, 40, 60}, {40, 65, 85, 100}, {40, 65, 85}};
    }
}

// The reduce value is negative and goes to recipeWithLineDelta as it stands; a positive number
// here would add to the target line.
struct Shape2
{
    double add;
    double reduce;
};

struct Shape3
{
    double first;
    double second;
    double reduce;
};

// Each shape takes out more than it puts in: 35 g in and 50 g out leaves the trial 15 g lighter
// before any further handling.
QList<Shape2> unevenShapes(int profile)
{
    switch (groupOf(profile)) {
    case ProfileGroup::Digestion:
        return {{35, -50}, {50, -70}, {70, -95}};
    case ProfileGroup::Structure:
        return {{35, -50}, {55, -80}, {75, -105}};
    default:
        return {{30, -40}, {45, -65}, {65, -85}};
    }
}

// Two additions against one larger reduction. For profile 1, 45 + 30 - 85 is a net loss of 10 g;
// the shapes lose 5 or 10 g.
QList<Shape3> twoAddShapes(int profile)
{
    switch (groupOf(profile)) {
    case ProfileGroup::Digestion:
        return {{45, 30, -85}, {50, 35, -95}};
    case ProfileGroup::Structure:
        return {{45, 35, -85}, {55, 35, -100}};
    default:
        return {{40, 25, -75}, {45, 30, -85}};
    }
}

/** The run's general trial, built once per stage from the search's own values. */
TrialContext trialContextOf(const MutationSearchInputs &in, MutationSearchState &s)
{
    TrialContext context;
    context.guard = guardContextOf(in, s);
    // The context keeps addresses of fields in the search inputs and state, so it must not outlive
    // either. Through them the stages share one set of seen states.
    context.normalizationKeys = &s.popupReduceFallback;
    context.lastTrialRecipe = &s.lastTrialRecipe;
    context.seenStates = &s.seenStates;
    context.baselineDryTotal = s.baselineDryTotal;
    context.maxChangePct = s.maxChangePct;
    context.baseline = &in.baseline;
    context.constraints = in.constraints;
    context.inventoryRows = &in.inventoryRows;
    context.insightConfig = &s.searchConfig;
    context.baselineInsight = &s.baselineInsight;
    context.baselineTrialScore = s.baselineTrialScore;
    context.analyze = in.analyze;
    return context;
}

/**
 * The common skeleton of a deep trial: score, count, log, offer to promotion.
 * False when the trial was refused (it then counts nowhere).
 */
bool deepTrial(const MutationSearchInputs &in, MutationSearchState &s, TrialContext &context, const Recipe &trial,
               int *stageCounter, const std::function<void(double)> &logLine)
{
    // NaN is the refusal signal. It has to be tested with isnan, since a comparison with NaN is
    // false and would not catch it.
    const double score = BaseOptimizer::tryScoreTrial(context, trial);
    if (std::isnan(score))
        return false;
    ++s.strategicEvals;
    // Stages without a limit of their own pass a null counter; their trials still count towards
    // the strategic total.
    if (stageCounter)
        ++*stageCounter;
    logLine(score);
    BaseOptimizer::logBestScores(context.guard, s.best, trial, score);
    // The change list is derived by comparing the start recipe with the finished trial, so it
    // describes the net result and not the steps that built it.
    const QList<OptimizationChange> changes = classifyRecipeDiff(in.recipe, trial);
    if (lcOptimizer().isDebugEnabled())
        logChangeList(QStringLiteral("[OPT_DIFF_BEFORE_PROMOTE]"), changes);
    // Every scored trial is offered, also a poor one; the decision lies with promoteCandidate.
    BaseOptimizer::promoteCandidate(in, s, score, trial, changes);
    return true;
}

/** Gates r, c and b of a deep-stage candidate. */
bool passesCandidateGates(const MutationSearchInputs &in, const MutationSearchState &s, const Ingredient &candidate)
{
    // Asked first, so an unrealistic candidate is logged even if one of the other gates would have
    // refused it too.
    if (!realistic(candidate, s.profile))
        return false;
    return !recipeContainsIngredient(in.recipe, candidate) && !isProfileBlockedIngredient(candidate, s.profile);
}

} // namespace

// Scores the dry lines worth reducing, heavy cereal-like fillers highest. A 200 g line named
// "Wheat flour" gets 6 for its weight and 2.5 for its name; a catalog entry with the keyword
// "cereal" adds 3, and low or unset solubility and digestibility add 1.5, which makes 13.
QStringList boilieReduceTargets(const QList<Ingredient> &catalog, const Recipe &recipe, int limit)
{
    QList<ReduceTargetCandidate> candidates;
    for (const RecipeLine &line : recipe.items) {
        // Lines under 15 g per kg, lines that are not dry and lines with a blank name are left
        // out; exactly 15 g still qualifies.
        if (!RecipeMath::isDryLine(line) || line.gramsPerKg < 15.0 || line.name.trimmed().isEmpty())
            continue;
        // Weight counts little beside the bonuses: the 2.5 points for a name match equal about 83
        // g per kg. One text with several matching words earns the bonus once.
        double score = line.gramsPerKg * 0.03;
        if (containsAny(line.name.toLower(), {QLatin1String("flour"), QLatin1String("semolina"),
                                              QLatin1String("birdfood"), QLatin1String("cereal")}))
            score += 2.5;
        // A line that is not in the catalog stays a candidate with the score from its weight and
        // name.
        if (const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(catalog, line.name)) {
            if (containsAny(ingredientKeywordText(*ingredient),
                            {QLatin1String("cereal"), QLatin1String("binder"), QLatin1String("semolina"),
                             QLatin1String("birdfood"), QLatin1String("soya"), QLatin1String("albumin")}))
                score += 3.0;
            // An unset value counts as low, but both properties must be low for the bonus:
            // solubility 0.1 with digestibility 0.6 earns nothing.
            const bool lowSolubility = !ingredient->solubility.isSet() || ingredient->solubility.value < 0.25;
            const bool lowDigestibility = !ingredient->digestibility.isSet() || ingredient->digestibility.value < 0.45;
            if (lowSolubility && lowDigestibility)
                score += 1.5;
        }
        candidates.append(ReduceTargetCandidate{score, line.name});
    }
    return bestDistinctReduceTargets(std::move(candidates), limit);
}

// Asked between trials by the deep stages and the bridge, so a trial under way is completed. With
// a baseline of 50, a best of 65 is enough to stop them. Once true through the score or the cap,
// it also ends the stages that follow.
bool searchShouldStop(const MutationSearchState &s)
{
    return s.earlyStop || s.strategicEvals >= kStrategicEvalCap
           || s.bestScore >= s.baselineTrialScore + kDeepGoodEnough;
}

// Tries pairs and then triples of ranked candidates as pure additions, with nothing reduced in
// return. Trials are scored and promoted here directly instead of through deepTrial, which is why
// strategicEvals does not move.
void runLegacyCombinations(const MutationSearchInputs &in, MutationSearchState &s)
{
    TrialContext context = trialContextOf(in, s);
    const QList<RankedCandidate> &ranked = s.rankedCandidates;
    const qsizetype n = ranked.size();
    int evals = 0;
    bool ended = false;

    // Scores a legacy trial; true when the combinations end (budget or early success).
    const auto tryCombination = [&](const QList<const Ingredient *> &parts, const QList<double> &grams) {
        // The two lists run in parallel, so grams must hold an amount for each part. The change
        // list is written from these steps, not from a recipe comparison.
        QList<OptimizationChange> changes;
        Recipe trial = in.recipe;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            changes.append(OptimizationChange{QStringLiteral("add"), nameOf(*parts.at(k)), grams.at(k)});
            trial = recipeWithAddedIngredient(trial, *parts.at(k), grams.at(k));
        }
        // The general trial refuses a state it has seen, so no test of its own here.
        const double score = BaseOptimizer::tryScoreTrial(context, trial);
        // A refused trial does not end the search, but the caller has already charged it to the
        // budget.
        if (std::isnan(score))
            return false;
        BaseOptimizer::logBestScores(context.guard, s.best, trial, score);
        // Worked out once, before any promotion, and used by both tests below.
        const bool destructive = BaseOptimizer::rejectTooDestructive(context.guard, trial);
        // The weak fallback keeps the trial's own list, so it always describes its recipe.
        if (score > s.bestScore && !destructive) {
            BaseOptimizer::promoteCandidate(in, s, score, trial, changes);
            updateWeakFallback(s, score, trial, changes);
        }
        // Compares with the baseline, not the best, so a trial this good ends the search even if
        // it does not lead. With a baseline of 50, 62.1 ends it and 62.0 does not.
        if (score > s.baselineTrialScore + kLegacyEarlyGain && !destructive) {
            BaseOptimizer::promoteCandidate(in, s, score, trial, changes);
            updateWeakFallback(s, score, trial, changes);
            return true;
        }
        return false;
    };
    // The call to realistic stands before the && on purpose of order: the loop asks about every
    // part, so each refused one is logged, not just the first.
    const auto allRealistic = [&s](const QList<const Ingredient *> &parts) {
        bool ok = true;
        for (const Ingredient *part : parts)
            ok = realistic(*part, s.profile) && ok;
        return ok;
    };

    // Filled by the lambda below. Asking it twice about one candidate gives a different answer the
    // second time, unless the signature is empty; an empty signature is not treated as a
    // duplicate.
    QSet<QString> signatures;
    // Of the candidates sharing one keyword signature only the first leads combinations.
    const auto leadsCombinations = [&signatures](const Ingredient &ingredient) {
        const QString sig = ingredientKeywordSignature(ingredient);
        if (sig.isEmpty())
            return true;
        if (signatures.contains(sig))
            return false;
        signatures.insert(sig);
        return true;
    };
    for (qsizetype i = 0; i < n && !ended; ++i) {
        if (!leadsCombinations(*ranked.at(i).ingredient))
            continue;
        // The signature test applies to the leading candidate only; one that may not lead can
        // still join as a later part.
        for (qsizetype j = i + 1; j < n && !ended; ++j) {
            // Counted before the realism and profile tests, so refused pairs use up budget too.
            // The 48th pair is still tried and the 49th ends the search.
            if (++evals > kLegacyBudget) {
                ended = true;
                break;
            }
            const Ingredient &a = *ranked.at(i).ingredient;
            const Ingredient &b = *ranked.at(j).ingredient;
            if (!allRealistic({&a, &b}) || isPairProfileBlocked(a, b, s.profile))
                continue;
            ended = tryCombination({&a, &b}, {15.0, 15.0});
        }
    }

    // Triples are reached only if the pairs neither ran out of budget nor hit the early gain. They
    // go on with the same counter, so after 40 pairs 8 triples remain.
    if (!ended) {
        // Amounts go by rank within the triple: for profiles 1, 2 and 7 the best-ranked part gets
        // 22 g and the other two 18 g each.
        QList<double> amounts{18.0, 18.0, 18.0};
        if (groupOf(s.profile) == ProfileGroup::Digestion)
            amounts = {22.0, 18.0, 18.0};
        else if (groupOf(s.profile) == ProfileGroup::Structure)
            amounts = {20.0, 20.0, 15.0};
        // The pair pass has entered the signature of every candidate. Without this reset only
        // candidates with an empty signature could lead a triple.
        signatures.clear();
        for (qsizetype i = 0; i < n && !ended; ++i) {
            if (!leadsCombinations(*ranked.at(i).ingredient))
                continue;
            for (qsizetype j = i + 1; j < n && !ended; ++j) {
                for (qsizetype k = j + 1; k < n && !ended; ++k) {
                    if (++evals > kLegacyBudget) {
                        ended = true;
                        break;
                    }
                    const Ingredient &a = *ranked.at(i).ingredient;
                    const Ingredient &b = *ranked.at(j).ingredient;
                    const Ingredient &c = *ranked.at(k).ingredient;
                    if (!allRealistic({&a, &b, &c}) || isTripleProfileBlocked(a, b, c, s.profile))
                        continue;
                    ended = tryCombination({&a, &b, &c}, amounts);
                }
            }
        }
    }
    qCDebug(lcOptimizer).noquote().nospace()
        << "[OPT][LIMIT] legacy combo evals=" << std::min(evals, kLegacyBudget + 1);
}

// Has to run before the forced two-add, the deep stages and the bridge: they read reduceTargets
// and add to strategicEvals. Calling it again between them would give the search a fresh
// evaluation budget.
void setUpDeepStages(const MutationSearchInputs &in, MutationSearchState &s)
{
    s.strategicEvals = 0;
    s.reduceTargets = boilieReduceTargets(*in.catalog, in.recipe, 5);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] deep candidates=" << s.rankedCandidates.size();
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] strategic eval cap=" << kStrategicEvalCap;
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] reduce targets=" << s.reduceTargets.size();
}

// Pairs the head of the primary pool with the head of the support pool and offsets both against
// one reduce target. It is bounded by its attempt cap and the earlyStop flag, not by
// searchShouldStop, so a high score alone does not end it unless that flag is set.
void runForcedTwoAdd(const MutationSearchInputs &in, MutationSearchState &s)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_DEBUG_STAGE] enter forced two-add generation";
    TrialContext context = trialContextOf(in, s);
    const QList<const Ingredient *> &primary = s.pools.primaryPool;
    const QList<const Ingredient *> &support = s.pools.supportPool;
    const qsizetype nA = std::min<qsizetype>(kForcedPoolHead, primary.size());
    const qsizetype nB = std::min<qsizetype>(kForcedPoolHead, support.size());
    int attempts = 0;
    int pairAttempts = 0;
    const auto earlyStop = [&s] {
        if (!s.earlyStop)
            return false;
        qCDebug(lcOptimizer).noquote() << "[OPT_EARLY_STOP_BREAK]";
        return true;
    };

    for (qsizetype a = 0; a < nA && attempts < kForcedAttempts && !earlyStop(); ++a) {
        const Ingredient *A = primary.at(a);
        // The first ingredient must pass the realism list. The support ingredient below is held to
        // a looser rule: failing the list is logged, yet the pair goes on.
        if (!A || !realismAllowList(*A, s.profile) || recipeContainsIngredient(in.recipe, *A) || nB == 0)
            continue;
        // Carries a stop seen in the target loop out to the support loop, since break leaves one
        // level only.
        bool stopped = false;
        for (qsizetype b = 0; b < nB && attempts < kForcedAttempts && !stopped; ++b) {
            if (earlyStop())
                break;
            const Ingredient *B = support.at(b);
            if (!B) {
                qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_SKIP] reason=other_filter detail=null_b";
                continue;
            }
            qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_CHECK] A=" + A->name << "B=" + B->name;
            if (!realismAllowList(*B, s.profile))
                qCDebug(lcOptimizer).noquote().nospace() << "[OPT_PAIR_RELAX] allowing non-strict-real B=" << B->name;
            if (recipeContainsIngredient(in.recipe, *B)) {
                qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_SKIP] reason=other_filter detail=b_already_in_recipe";
                continue;
            }
            const QString keyA = keyOf(*A);
            const QString keyB = keyOf(*B);
            qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_KEYS]" << keyA << keyB;
            // Two entries with the same key would count as one ingredient added twice. Empty keys
            // say nothing about identity and are not treated as equal.
            if (!keyA.isEmpty() && keyA == keyB) {
                qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_SKIP] reason=same_key";
                continue;
            }
            qCDebug(lcOptimizer).noquote() << "[OPT_PAIR_ACCEPT]";
            // Counts pairs accepted up to this point, before the compatibility rule; attempts
            // counts the trials built from them, so the two totals differ.
            ++pairAttempts;
            const bool compatA = isProfileCompatibleIngredient(*A, s.profile);
            const bool compatB = isProfileCompatibleIngredient(*B, s.profile);
            profileCompatibility(*A, s.profile, compatA, profileIncompatibilityPenalty(*A, s.profile),
                                 QStringLiteral("forced_two_add_A"));
            profileCompatibility(*B, s.profile, compatB, profileIncompatibilityPenalty(*B, s.profile),
                                 QStringLiteral("forced_two_add_B"));
            // Profiles 3 and 4 need at least one compatible ingredient in the pair; one
            // incompatible partner is tolerated. Other profiles skip this test.
            if ((s.profile == 3 || s.profile == 4) && !compatA && !compatB) {
                qCDebug(lcOptimizer).noquote()
                    << "[OPT_PROFILE_COMPAT_BLOCK] stage=forced_two_add reason=no_compatible_add"
                    << "profile=" + QString::number(s.profile) << "A=" + A->name << "B=" + B->name;
                continue;
            }
            for (const QString &target : std::as_const(s.reduceTargets)) {
                if (earlyStop()) {
                    stopped = true;
                    break;
                }
                if (attempts >= kForcedAttempts)
                    break;
                if (lineAmountForKey(in.recipe, target) < kForcedMinTarget_g)
                    continue;
                // 30 g and 20 g go in and 50 g comes out, so the dry total is kept when the target
                // line can give the full amount.
                Recipe trial = recipeWithAddedIngredient(in.recipe, *A, 30.0);
                trial = recipeWithAddedIngredient(trial, *B, 20.0);
                trial = recipeWithLineDelta(trial, target, -50.0);
                qCDebug(lcOptimizer).noquote() << "[OPT_FORCE_ADD]" << A->name << B->name;
                const QList<OptimizationChange> changes = classifyRecipeDiff(in.recipe, trial);
                int adds = 0;
                for (const OptimizationChange &change : changes)
                    adds += change.action == QLatin1String("add") ? 1 : 0;
                qCDebug(lcOptimizer).noquote() << "[OPT_FORCED_TWO_ADD_TRIAL] A=" + A->name << "B=" + B->name
                                               << "reduce=" + target
                                               << "dryTotal=" + QString::number(RecipeMath::dryGramsOfRecipe(trial));
                // If the comparison shows fewer than two additions, the trial is no two-add. It is
                // dropped before it costs an attempt or a scoring.
                if (adds <= 1) {
                    qCDebug(lcOptimizer).noquote() << "[OPT_TWO_ADD_REJECT] changes=" + QString::number(changes.size())
                                                   << "addCount=" + QString::number(adds);
                    continue;
                }
                // Counted before scoring, so a trial refused there uses up an attempt, while
                // strategicEvals below rises only for scored ones.
                ++attempts;
                qCDebug(lcOptimizer).noquote() << "[OPT_FORCED_TWO_ADD_ENTER]";
                const double score = BaseOptimizer::tryScoreTrial(context, trial);
                if (std::isnan(score))
                    continue;
                ++s.strategicEvals;
                BaseOptimizer::logBestScores(context.guard, s.best, trial, score);
                if (lcOptimizer().isDebugEnabled())
                    logChangeList(QStringLiteral("[OPT_DIFF_BEFORE_PROMOTE]"), changes);
                BaseOptimizer::promoteCandidate(in, s, score, trial, changes);
            }
        }
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_DEBUG_TWO_ADD_LIMIT] attempts=" + QString::number(attempts)
                                   << "pairAttempts=" + QString::number(pairAttempts);
}

// Runs the add-and-reduce, uneven, two-add, split, replace and structural stages in that order.
// Each trial starts from the start recipe, not from the best so far, so gains of earlier stages do
// not add up. The stages share one evaluation budget, and what the early ones use is gone for the
// later ones. Without reduce targets no trial is built.
void runDeepStages(const MutationSearchInputs &in, MutationSearchState &s)
{
    TrialContext context = trialContextOf(in, s);
    const QList<RankedCandidate> &ranked = s.rankedCandidates;
    const qsizetype n = ranked.size();
    const GramSets grams = gramSets(s.profile);
    const QStringList &targets = s.reduceTargets;
    const Recipe &start = in.recipe;
    const auto stop = [&s] { return searchShouldStop(s); };

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_B] add+reduce search";
    int combo = 0;
    // The limit is small beside the loops: for profile 1, five amounts and five targets make 25
    // trials, so the first candidate alone can use up all 24.
    for (qsizetype i = 0; i < n && !stop() && combo < kComboLimit; ++i) {
        const Ingredient &candidate = *ranked.at(i).ingredient;
        if (!passesCandidateGates(in, s, candidate))
            continue;
        for (const double g : i < 6 ? grams.addReduceFull : grams.addReduceCore) {
            for (const QString &target : targets) {
                // Leaves the target loop only. The gram loop goes on, but this test then stops it
                // before another trial is built.
                if (stop() || combo >= kComboLimit)
                    break;
                // The same amount goes in and out, so the swap keeps the dry total if the target
                // can cover it.
                Recipe trial = recipeWithAddedIngredient(start, candidate, g);
                trial = recipeWithLineDelta(trial, target, -g);
                deepTrial(in, s, context, trial, &combo, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][ADD_REDUCE] add" << candidate.name << "+" << g << "reduce"
                                                   << target << "-" << g << "score" << score;
                });
            }
        }
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] combo trials=" << combo;
    qCDebug(lcOptimizer).noquote() << "[OPT][MAGNITUDE] add+reduce full/core sets are profile-tuned";

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_B2] uneven add/reduce";
    // No limit of its own: five candidates, three shapes and five targets allow up to 75 trials,
    // ended early only by searchShouldStop.
    for (qsizetype i = 0; i < std::min<qsizetype>(n, 5) && !stop(); ++i) {
        const Ingredient &candidate = *ranked.at(i).ingredient;
        if (!passesCandidateGates(in, s, candidate))
            continue;
        for (const Shape2 &shape : unevenShapes(s.profile)) {
            for (const QString &target : targets) {
                if (stop())
                    break;
                Recipe trial = recipeWithAddedIngredient(start, candidate, shape.add);
                trial = recipeWithLineDelta(trial, target, shape.reduce);
                deepTrial(in, s, context, trial, nullptr, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][ADD_REDUCE] uneven add" << candidate.name << "+"
                                                   << shape.add << "reduce" << target << shape.reduce << "score"
                                                   << score;
                });
            }
        }
    }

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_B3] two-add one-reduce (uneven)";
    for (qsizetype i = 0; i < std::min<qsizetype>(n, 4) && !stop(); ++i) {
        const Ingredient &first = *ranked.at(i).ingredient;
        if (!realistic(first, s.profile) || recipeContainsIngredient(start, first))
            continue;
        // The first of the pair comes from the top four and the second from the top seven, always
        // ranked below the first. That gives 18 pairs, and with two shapes and five targets up to
        // 180 trials.
        for (qsizetype j = i + 1; j < std::min<qsizetype>(n, 7) && !stop(); ++j) {
            const Ingredient &second = *ranked.at(j).ingredient;
            if (!realistic(second, s.profile) || recipeContainsIngredient(start, second)
                || isPairProfileBlocked(first, second, s.profile))
                continue;
            for (const Shape3 &shape : twoAddShapes(s.profile)) {
                for (const QString &target : targets) {
                    if (stop())
                        break;
                    Recipe trial = recipeWithAddedIngredient(start, first, shape.first);
                    trial = recipeWithAddedIngredient(trial, second, shape.second);
                    trial = recipeWithLineDelta(trial, target, shape.reduce);
                    deepTrial(in, s, context, trial, nullptr, [&](double score) {
                        qCDebug(lcOptimizer).noquote() << "[OPT][ADD_REDUCE] two-add" << first.name << "+"
                                                       << shape.first << second.name << "+" << shape.second
                                                       << "reduce" << target << shape.reduce << "score" << score;
                    });
                }
            }
        }
    }

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_B4] split reduction";
    // Both targets are read by index below, so the stage needs at least two. It puts in 60 g and
    // takes out 40 g and 30 g, 10 g more than it adds.
    if (targets.size() >= 2) {
        for (qsizetype i = 0; i < std::min<qsizetype>(n, 4) && !stop(); ++i) {
            const Ingredient &candidate = *ranked.at(i).ingredient;
            if (!passesCandidateGates(in, s, candidate))
                continue;
            Recipe trial = recipeWithAddedIngredient(start, candidate, 60.0);
            trial = recipeWithLineDelta(trial, targets.at(0), -40.0);
            trial = recipeWithLineDelta(trial, targets.at(1), -30.0);
            deepTrial(in, s, context, trial, nullptr, [&](double score) {
                qCDebug(lcOptimizer).noquote() << "[OPT][ADD_REDUCE] split +60" << candidate.name << " -40"
                                               << targets.at(0) << " -30" << targets.at(1) << "score" << score;
            });
        }
    }

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_C] replace search";
    int replace = 0;
    // Here the target is the outer loop, so the best-placed target is tried with the candidates
    // first. If 22 candidates pass and are scored, six with four amounts and sixteen with three
    // make 72 trials, and the limit is spent on that one target.
    for (qsizetype t = 0; t < std::min<qsizetype>(targets.size(), 5) && !stop(); ++t) {
        const QString &target = targets.at(t);
        for (qsizetype i = 0; i < n && !stop() && replace < kReplaceLimit; ++i) {
            const Ingredient &candidate = *ranked.at(i).ingredient;
            if (!passesCandidateGates(in, s, candidate))
                continue;
            for (const double g : i < 6 ? grams.replaceFull : grams.replaceCore) {
                if (stop() || replace >= kReplaceLimit)
                    break;
                // Builds the same kind of even swap as the first stage, with mostly larger
                // amounts. A swap already scored there can come back as a seen state, which the
                // general trial refuses.
                Recipe trial = recipeWithLineDelta(start, target, -g);
                trial = recipeWithAddedIngredient(trial, candidate, g);
                deepTrial(in, s, context, trial, &replace, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][REPLACE] out" << target << "-" << g << "in"
                                                   << candidate.name << "+" << g << "score" << score;
                });
            }
        }
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] replace trials=" << replace;
    qCDebug(lcOptimizer).noquote() << "[OPT][MAGNITUDE] replace uses profile-tuned full/core swap sets";

    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_D] structural combos";
    int structural = 0;
    // The top five make ten pairs, and with five targets 50 possible trials, about twice the stage
    // limit.
    const qsizetype head = std::min<qsizetype>(n, 5);
    for (qsizetype i = 0; i < head && !targets.isEmpty() && !stop() && structural < kStructuralLimit; ++i) {
        for (qsizetype j = i + 1; j < head && !stop() && structural < kStructuralLimit; ++j) {
            const Ingredient &first = *ranked.at(i).ingredient;
            const Ingredient &second = *ranked.at(j).ingredient;
            // Both are evaluated before the test, so that a refusal of the second is logged even
            // when the first has failed.
            const bool firstOk = realistic(first, s.profile);
            const bool secondOk = realistic(second, s.profile);
            if (!firstOk || !secondOk || isPairProfileBlocked(first, second, s.profile))
                continue;
            for (const QString &target : targets) {
                if (stop() || structural >= kStructuralLimit)
                    break;
                // 35 g and 20 g in against 55 g out: an even exchange, unlike the two-add shapes
                // above.
                Recipe trial = recipeWithAddedIngredient(start, first, 35.0);
                trial = recipeWithAddedIngredient(trial, second, 20.0);
                trial = recipeWithLineDelta(trial, target, -55.0);
                deepTrial(in, s, context, trial, &structural, [&](double score) {
                    qCDebug(lcOptimizer).noquote() << "[OPT][ADD_REDUCE] structural add" << first.name << "+35 add"
                                                   << second.name << "+20 reduce" << target << "-55 score" << score;
                });
            }
        }
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] structural trials=" << structural;
}

// Joins a ranked primary with a support ingredient chosen for it and for the baseline's
// weaknesses. It needs the reduce targets from setUpDeepStages and a filled support pool, does
// nothing for profiles 0 and 6, and shares the evaluation budget with the stages before it.
void runProfileBridge(const MutationSearchInputs &in, MutationSearchState &s)
{
    if (s.profile == 0 || s.profile == 6 || s.reduceTargets.isEmpty())
        return;
    if (s.pools.supportPool.isEmpty()) {
        qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_BRIDGE] skipped (empty support pool)";
        return;
    }
    qCDebug(lcOptimizer).noquote() << "[OPT][STAGE_BRIDGE] profile bridge combos";
    TrialContext context = trialContextOf(in, s);
    // Profiles 3 and 4 put in 45 g and 25 g and take out 80 g, a net loss of 10 g; the others put
    // in 40 g and 28 g against 75 g, a net loss of 7 g. Profile 5 uses the second set.
    const bool structural = s.profile == 3 || s.profile == 4;
    const double primaryGrams = structural ? 45.0 : 40.0;
    const double supportGrams = structural ? 25.0 : 28.0;
    const double reduceGrams = structural ? 80.0 : 75.0;
    // Derived once from the baseline, since the weaknesses do not change with the trials.
    const QSet<QString> goals = weaknessToGoal(in.baseline);
    int bridge = 0;
    const qsizetype head = std::min<qsizetype>(s.rankedCandidates.size(), 8);
    for (qsizetype i = 0; i < head; ++i) {
        if (searchShouldStop(s))
            break;
        if (s.earlyStop) {
            qCDebug(lcOptimizer).noquote() << "[OPT_EARLY_STOP_BREAK]";
            break;
        }
        const Ingredient &primary = *s.rankedCandidates.at(i).ingredient;
        if (!realistic(primary, s.profile) || !isBridgePrimary(primary, s.profile)
            || recipeContainsIngredient(in.recipe, primary))
            continue;
        const QString primaryId = primary.id.isEmpty() ? primary.name : primary.id;
        for (const Ingredient *support : std::as_const(s.pools.supportPool)) {
            // Compares addresses, so it excludes the very same object and not a second entry that
            // happens to have the same name.
            if (!support || support == &primary)
                continue;
            if (!realistic(*support, s.profile) || !isBridgeSupport(*support, primaryId, s.profile, goals)
                || recipeContainsIngredient(in.recipe, *support))
                continue;
            for (const QString &target : std::as_const(s.reduceTargets)) {
                // The bridge limit is tested here only. Once it is reached the outer loops still
                // walk their remaining pairs, but each stops at this point without building a
                // trial.
                if (bridge >= kBridgeLimit || searchShouldStop(s))
                    break;
                if (isPairProfileBlocked(primary, *support, s.profile))
                    continue;
                Recipe trial = recipeWithAddedIngredient(in.recipe, primary, primaryGrams);
                trial = recipeWithAddedIngredient(trial, *support, supportGrams);
                trial = recipeWithLineDelta(trial, target, -reduceGrams);
                deepTrial(in, s, context, trial, &bridge, [&](double score) {
                    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][BRIDGE] primary=" << primary.name << " support="
                                                   << support->name << " reduce=" << target << " score=" << score;
                });
            }
        }
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][LIMIT] bridge trials=" << bridge;
}
