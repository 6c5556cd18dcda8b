// The reduce pre-stage, the single-add stage (stage A) and the small tests the
// search stages share.

#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/DominantBaseLine.h"
#include "optimizer/FinishedProblems.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/PopupNormalization.h"
#include "optimizer/PopupReduceTargets.h"
#include "optimizer/ProfileCompatibility.h"
#include "optimizer/ProfileObjective.h"
#include "optimizer/MutationSearch.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace {

// Shared by both passes of runReducePreStage. It limits lines tried, not analyses run: a trial
// that a guard refuses before its analysis still uses one of the 20.
constexpr int kPreStageBudget = 20;
// Points above the baseline trial score at which the pre-stage stops looking for more reductions.
constexpr double kGoodEnoughMargin = 8.0;
constexpr double kBinderReduction_g = 15.0;
constexpr double kGeneralReduction_g = 10.0;
constexpr double kPopupDryTarget_g = 1000.0;
// A score has to win by more than this, so a tie or rounding noise keeps the earlier result.
constexpr double kStrict = 0.000000001;

QString num(double value)
{
    return QString::number(value);
}

// Grams for one trial add, by profile. The same figure is also taken off the dominant line when a
// recipe that is not a popup has a binder or cereal weakness, so the add and the cut match.
double seedBase(int profile)
{
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return 40.0;
    case 3:
    case 4:
    case 5:
        return 45.0;
    default:
        return 35.0;
    }
}

// Amounts tried per candidate. Without popupLike there is just the one seed amount, so a candidate
// costs at most one analysis; a popup walks a ladder, for example 15, 25, 35 and 45 g for profile
// 3.
QList<double> seedAmounts(int profile, bool popupLike)
{
    if (!popupLike)
        return {seedBase(profile)};
    switch (profile) {
    case 1:
    case 2:
    case 7:
        return {20.0, 30.0, 40.0, 50.0};
    case 3:
    case 4:
    case 5:
        return {15.0, 25.0, 35.0, 45.0};
    default:
        return {25.0, 35.0, 45.0};
    }
}

// The id stands in for an empty name, because this text goes into the change list and is turned
// into the key of the add records.
QString displayName(const Ingredient &ingredient)
{
    return ingredient.name.isEmpty() ? ingredient.id : ingredient.name;
}

// Plain substring test that respects case, so the words and the text must be in the same case.
// "binder" also matches inside a longer word.
bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

/** One reduction of the pre-stage: guards, one analysis, weak fallback, promotion. */
void tryReduction(const MutationSearchInputs &in, MutationSearchState &s, const QString &name, double grams,
                  const QString &tag)
{
    // The trial starts from the best recipe at the time of the call, so a promoted reduction can
    // be the base for the next one. The duplicate test comes last because it records the state it
    // is given: a trial refused by an earlier guard is never marked as seen, and no analysis is
    // spent on it.
    const Recipe trial = recipeWithLineDelta(s.bestRecipe, name, -grams);
    if (!withinChangeBudget(in, s, trial) || !passesShareGuard(in, s, trial)
        || !BaseOptimizer::checkConstraints(trial, in.baseline, *in.constraints, *in.catalog).ok
        || !BaseOptimizer::skipDuplicateState(s.seenStates, trial))
        return;
    const RecipeCompositionInsight insight =
        runTrialAnalysis(in.analyze, trial, in.recipe.baitType, in.inventoryRows, s.searchConfig, tag);
    const double score = insight.recipeQualityScore;
    // The grams are positive here although the line delta was negative; the action word carries
    // the direction.
    const QList<OptimizationChange> changes{OptimizationChange{QStringLiteral("reduce"), name, grams}};
    // Runs before the destructiveness check, so a trial that changes too much to be promoted can
    // still serve as the weak fallback.
    updateWeakFallback(s, score, trial, changes);
    if (!BaseOptimizer::rejectTooDestructive(guardContextOf(in, s), trial))
        BaseOptimizer::promoteCandidate(in, s, score, trial, changes);
}

} // namespace

// The context holds plain pointers into `in` and `s` and must not outlive either. Rejections
// counted through its tally land in the search state.
GuardContext guardContextOf(const MutationSearchInputs &in, const MutationSearchState &s)
{
    GuardContext guard;
    guard.sourceRecipe = &in.recipe;
    guard.popupLike = s.popupLike;
    guard.profile = s.profile;
    guard.maxNewIngredients = s.maxNewIngredients;
    guard.catalog = in.catalog;
    guard.tally = &s.guardTally;
    return guard;
}

// Reaching the margin exactly is enough: with a baseline trial score of 60, a best score of 68
// stops the pre-stage.
bool isGoodEnough(const MutationSearchState &s)
{
    return s.bestScore >= s.baselineTrialScore + kGoodEnoughMargin;
}

bool withinChangeBudget(const MutationSearchInputs &in, const MutationSearchState &s, const Recipe &trial)
{
    // A percentage of an empty dry mix has no meaning, so no trial passes for such a baseline.
    if (s.baselineDryTotal <= 0.000001)
        return false;
    // Both sides of a swap count. With 1000 g of baseline dry mix, moving 50 g from one ingredient
    // to another is 100 changed grams, or 10 percent. The small tolerance keeps a trial that sits
    // exactly on the limit.
    return changedGramsBetween(in.recipe, trial) / s.baselineDryTotal * 100.0 <= s.maxChangePct + 0.000001;
}

// Ordinary recipes have one flat limit for the largest dry line, while popups get a limit per line
// according to its kind; an empty issue text means that every line fits.
bool passesShareGuard(const MutationSearchInputs &in, const MutationSearchState &s, const Recipe &trial)
{
    if (!s.popupLike)
        return largestDryLineSharePct(trial) <= 45.000001;
    return popupLineShareIssue(*in.catalog, trial).isEmpty();
}

// Popups are exempt. Other trials may exceed the baseline dry total by 1 g at most, so an add has
// to be paid for by less of something else.
bool passesDryTotalGuard(const MutationSearchState &s, const Recipe &trial)
{
    return s.popupLike || RecipeMath::dryGramsOfRecipe(trial) <= s.baselineDryTotal + 1.0 + kStrict;
}

// Returns a copied list, so callers can walk it while the search state replaces its best recipe.
// Names are kept untrimmed and repeats stay in.
QStringList dryLineNames(const Recipe &recipe)
{
    QStringList names;
    for (const RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && !line.name.trimmed().isEmpty())
            names.append(line.name);
    }
    return names;
}

// Keeps the best-scoring trial that respects the dry total, whether or not it is good enough to
// promote. Score, recipe and changes are replaced together so that they always describe the same
// trial; a NaN score fails the comparison and is never stored.
void updateWeakFallback(MutationSearchState &s, double score, const Recipe &trial,
                        const QList<OptimizationChange> &changes)
{
    if (!passesDryTotalGuard(s, trial))
        return;
    if (score > s.weakScore + kStrict) {
        s.weakScore = score;
        s.weakRecipe = trial;
        s.weakChanges = changes;
    }
}

// All three signs must hold: hardly any match confidence, no keyword text, and protein unset or
// practically zero. One usable fact keeps the candidate in the search.
bool isBlankCandidate(const Ingredient &ingredient)
{
    return ingredient.matchConfidence < 0.05 && ingredientKeywordText(ingredient).isEmpty()
           && (!ingredient.protein.isSet() || ingredient.protein.value <= 0.01);
}

// Spreads equal scores by a small amount that depends only on the name, from 0 to 0.0099, so the
// ranking of ties is the same in each run. A hash ending in 37 gives 0.0037. The hash is 64-bit
// FNV-1a, and its unsigned overflow is intended.
double singleAddRecordOffset(const QString &name)
{
    quint64 hash = 14695981039346656037ULL;
    const QByteArray bytes = name.toUtf8();
    for (const char byte : bytes) {
        // Going through quint8 matters for non-ASCII names: where char is signed, a byte of 0x80
        // or more would otherwise be sign-extended and change the hash between platforms.
        hash ^= quint64(quint8(byte));
        hash *= 1099511628211ULL;
    }
    return double(hash % 100ULL) * 0.0001;
}

// Tries reductions before anything is added. A binder or cereal weakness first gets larger cuts on
// matching lines, then every named dry line gets a smaller cut, until the shared budget is spent
// or the score is good enough.
void runReducePreStage(const MutationSearchInputs &in, MutationSearchState &s)
{
    if (isGoodEnough(s))
        return;
    int n = 0;
    if (hasHighBinderOrCerealWeakness(in.baseline)) {
        const QStringList names = dryLineNames(s.bestRecipe);
        for (const QString &name : names) {
            // Tested again before each line, because the previous reduction may have raised the
            // best score.
            if (n >= kPreStageBudget || isGoodEnough(s))
                break;
            const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(*in.catalog, name);
            if (!ingredient
                || !containsAny(ingredientKeywordText(*ingredient),
                                {QLatin1String("cereal"), QLatin1String("binder"), QLatin1String("semolina"),
                                 QLatin1String("birdfood"), QLatin1String("soya"), QLatin1String("albumin")}))
                continue;
            // Lines that are unknown to the catalog or lack the words do not use up the budget.
            ++n;
            tryReduction(in, s, name, kBinderReduction_g, QStringLiteral("runMutationSearch:reducePrior"));
        }
    }
    // Read again rather than reused, since the first pass may have replaced the best recipe. A
    // line cut by 15 g there can be tried here with another 10 g.
    const QStringList names = dryLineNames(s.bestRecipe);
    for (const QString &name : names) {
        if (n >= kPreStageBudget || isGoodEnough(s))
            break;
        ++n;
        tryReduction(in, s, name, kGeneralReduction_g, QStringLiteral("runMutationSearch:reduceAdjust"));
    }
}

// Tests each ranked candidate on its own against the received recipe, not against the best recipe
// so far, so results do not depend on earlier adds. Nothing is promoted here: the outcome is the
// add records, the best-score records and the weak fallback.
void runSingleAddStage(const MutationSearchInputs &in, MutationSearchState &s)
{
    const QList<Ingredient> &catalog = *in.catalog;
    const Recipe &recipe = in.recipe;
    const double margin = s.popupLike ? 0.28 : 0.2;
    const double base = seedBase(s.profile);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][SEED] add grams=" << base << " blocker reduce=" << base;
    const QList<double> amounts = seedAmounts(s.profile, s.popupLike);
    const GuardContext guard = guardContextOf(in, s);
    const bool binderOrCereal = hasHighBinderOrCerealWeakness(in.baseline);
    const QString dominant = dominantBaseLineName(recipe, in.baseline.baitType).trimmed();

    for (const RankedCandidate &ranked : std::as_const(s.rankedCandidates)) {
        const Ingredient &candidate = *ranked.ingredient;
        if (!realismAllowList(candidate, s.profile)) {
            qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_TRIAL]" << candidate.name;
            continue;
        }
        // The joining blank stops a word from forming across the end of one tag text and the start
        // of the other.
        const QString tagText = (candidate.functionalTags + QLatin1Char(' ') + candidate.intelligenceTags).toLower();
        if (tagText.contains(QLatin1String("flavour")) || tagText.contains(QLatin1String("color")))
            continue;
        // An unset or zero maximum means no limit here. A maximum of 3 drops the candidate, one of
        // 5 keeps it.
        if (candidate.usageMax.isSet() && candidate.usageMax.value > 0.0 && candidate.usageMax.value < 5.0)
            continue;
        if (recipeContainsIngredient(recipe, candidate) || isBlankCandidate(candidate)
            || isProfileBlockedIngredient(candidate, s.profile))
            continue;
        // Outside popups, candidates with the same keyword signature are treated as alike and only
        // the first is analysed. An empty signature never counts as a repeat.
        const QString signature = ingredientKeywordSignature(candidate);
        if (!s.popupLike && !signature.isEmpty() && s.testedSignatures.contains(signature))
            continue;

        const QString name = displayName(candidate);
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][TRY] testing ingredient=" << candidate.name;
        // Minus infinity marks that no amount has been accepted yet; the finite check after the
        // loop relies on it.
        double candidateBest = -std::numeric_limits<double>::infinity();
        Recipe candidateBestRecipe = recipe;
        double candidateBestAmount = base;
        const QString candidateKey = optimizerIngredientKey(candidate.id.isEmpty() ? candidate.name : candidate.id);
        const QSet<QString> protectedKeys{candidateKey};

        for (const double g : amounts) {
            // Each amount starts from the received recipe again, so the amounts do not add up.
            Recipe trial = recipeWithAddedIngredient(recipe, candidate, g);
            if (s.popupLike) {
                // A popup pays for the add from its first reduce target, or from the dominant line
                // when there is none: 30 g in means 30 g asked from that line. Normalization then
                // brings the dry mix to its target.
                const QStringList targets = popupReduceTargets(recipe, s.profile, catalog, 5, protectedKeys);
                const QString reduced = targets.isEmpty() ? dominant : targets.constFirst();
                if (!reduced.isEmpty())
                    trial = recipeWithLineDelta(trial, reduced, -g);
                QStringList keys = popupReduceTargets(recipe, s.profile, catalog, 6, protectedKeys);
                if (keys.isEmpty())
                    keys = s.popupReduceFallback;
                const double dryBefore = RecipeMath::dryGramsOfRecipe(trial);
                // A failed normalization drops this amount only. It happens before the duplicate
                // test, so the failed recipe is not recorded as seen.
                if (!normalizePopupDryMix(trial, recipe, catalog, keys, kPopupDryTarget_g)) {
                    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] stage=catalog_add action=normalize_fail"
                                                   << " ingredient=" << name << " add_g=" << g
                                                   << " dry_before=" << dryBefore;
                    qCDebug(lcOptimizer).noquote() << "[OPT][POPUP_FAIL] normalize";
                    continue;
                }
                // These lines cost an analysis of their own and nothing reads them:
                // written only while the optimizer's debug lines are on.
                if (lcOptimizer().isDebugEnabled()) {
                    const RecipeCompositionInsight logged =
                        runTrialAnalysis(in.analyze, trial, recipe.baitType, in.inventoryRows, s.searchConfig,
                                         QStringLiteral("runMutationSearch:catalogPopupTrial"));
                    const ProfileObjective objective = BaseOptimizer::profileObjectiveScore(
                        logged, s.profile, s.baselineDisplayScore, in.baseline.baitType);
                    qCDebug(lcOptimizer).noquote().nospace()
                        << "[POPUP_TRIAL] stage=catalog_add action=score ingredient="
                                                   << name << " add=" << g;
                    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_TRIAL] dry_before=" << dryBefore
                                                   << " dry_after_norm=" << RecipeMath::dryGramsOfRecipe(trial);
                    qCDebug(lcOptimizer).noquote().nospace()
                        << "[POPUP_CANDIDATE_VALUE] profile=" << s.profile << " objective=" << objective.objective
                        << " display=" << objective.display << " delta=" << objective.delta
                        << " penalty=" << objective.penalty << " value=" << objective.value << " stage=catalog_add";
                }
            } else if (binderOrCereal && !dominant.isEmpty()) {
                trial = recipeWithLineDelta(trial, dominant, -base);
            }

            // Asked only once the trial is final, because the signature has to describe the recipe
            // that gets analysed. True means the state is new.
            if (!BaseOptimizer::skipDuplicateState(s.seenStates, trial))
                continue;

            const RecipeCompositionInsight insight =
                runTrialAnalysis(in.analyze, trial, recipe.baitType, in.inventoryRows, s.searchConfig,
                                 QStringLiteral("runMutationSearch:catalogScore"));
            double score = insight.recipeQualityScore
                           + finishedProblemAdjustment(s.baselineProblems, insight.finishedBaitProblemKeys, s.profile);
            if (!s.popupLike)
                score += BaseOptimizer::profileNudge(s.baselineInsight, insight, s.profile);
            if (s.profile == 6) {
                const double weight = attractorKeywordWeight(candidate.name);
                if (weight > 0.0)
                    score += weight;
            }
            const double delta = score - s.baselineTrialScore;
            qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_RAW] stage=catalog_trial heuristics=single_add"
                                           << "score=" + num(score) << "delta=" + num(delta) << "changeCount=1"
                                           << "addCount=1" << QStringLiteral("popupLike=%1").arg(s.popupLike);
            // Gets each scored trial ahead of the margin and dry-total tests below, and applies
            // checks of its own.
            BaseOptimizer::logBestScores(guard, s.best, trial, score);

            // Only the ranking sees the name offset; the delta and the weak fallback use the plain
            // score.
            const double recordScore = s.popupLike ? score : score + singleAddRecordOffset(name);
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT][SCORE] ingredient=" << name << " grams=" << g << " score="
                                           << score;
            const bool dryOk = passesDryTotalGuard(s, trial);
            if (delta > margin && dryOk) {
                const QString key = optimizerIngredientKey(name);
                SingleAddRecord *record = nullptr;
                // One record per ingredient key, so a further amount of the same ingredient can
                // only improve it. Without a key there is nothing to match and a new record is
                // appended.
                if (!key.isEmpty()) {
                    for (SingleAddRecord &existing : s.singleAddRecords) {
                        if (optimizerIngredientKey(displayName(existing.ingredient)) == key) {
                            record = &existing;
                            break;
                        }
                    }
                }
                if (record) {
                    // Rank score and delta change together so that both belong to the same amount.
                    if (recordScore > record->rankScore + kStrict) {
                        record->rankScore = recordScore;
                        record->delta = delta;
                    }
                } else {
                    s.singleAddRecords.append(SingleAddRecord{candidate, recordScore, delta});
                }
            }
            // Ignores the margin: an add too weak for a record can still be the best weak
            // fallback.
            if (score > candidateBest + kStrict && dryOk) {
                candidateBest = score;
                candidateBestRecipe = trial;
                candidateBestAmount = g;
            }
        }

        // Stored even when none of the amounts gave a usable trial, so a lookalike is not tried
        // again outside popups.
        if (!signature.isEmpty())
            s.testedSignatures.insert(signature);
        if (std::isfinite(candidateBest))
            updateWeakFallback(s, candidateBest, candidateBestRecipe,
                               {OptimizationChange{QStringLiteral("add"), name, candidateBestAmount}});
    }
}
