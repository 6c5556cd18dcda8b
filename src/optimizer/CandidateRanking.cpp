// Which catalog ingredients a run tries to add, and in which order: the profile
// bonus of a candidate and the ranking of the primary pool.

#include "core/Ingredient.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/CandidatePriority.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/ProfileCompatibility.h"
#include "optimizer/MutationSearch.h"

#include <algorithm>

namespace {

// Applied after the compatibility penalty, so a candidate whose penalty uses up its whole rank is
// dropped.
constexpr double kRankThreshold = 0.01;
// Lies above the rank threshold, so a filler at 0.5 sorts ahead of a scored candidate that reached
// only 0.2.
constexpr double kBackfillScore = 0.5;
// Backfilling stops at 20 and so never reaches the general cap of 25. Boilies are cut to 12
// afterwards, so their fillers matter only when few candidates score above 0.5.
constexpr qsizetype kBackfillTarget = 20;
constexpr qsizetype kRankCap = 25;
constexpr qsizetype kBoilieRankCap = 12;
// Limits debug lines only; candidates past the twentieth are still ranked.
constexpr int kProfileTargetLines = 20;

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

bool above(const OptionalNumber &n, double bar)
{
    return n.isSet() && n.value > bar;
}

// Inclusive, unlike the strict test above: a protein of exactly 20 meets a bar of 20, but a
// digestibility of 0.35 does not exceed 0.35.
bool atLeast(const OptionalNumber &n, double bar)
{
    return n.isSet() && n.value >= bar;
}

/** Highest first; equal scores keep their order, so every run ranks alike. */
void sortByRank(QList<RankedCandidate> &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const RankedCandidate &a, const RankedCandidate &b) { return a.rankScore > b.rankScore; });
}

} // namespace

// The blocks add up, so one ingredient can gain from several. With attraction and digestibility
// goals under profile 1, a text whose only matching word is "yeast" earns 3.0 + 2.5 = 5.5.
double BaseOptimizer::candidateScore(const Ingredient &ingredient, bool popupLike, int profile,
                                     const QSet<QString> &problemGoals)
{
    // Hookbaits get no bonus here; their keyword preferences already enter through the ladder in
    // candidateIngredientPriority.
    if (popupLike)
        return 0.0;
    const QString K = ingredientKeywordText(ingredient);
    const QString N = ingredient.name.toLower();
    const bool balanced = profile == 0 || profile == 6;
    const double s = balanced ? 0.5 : 1.0;
    const auto goal = [&problemGoals](const char *key) { return problemGoals.contains(QLatin1String(key)); };
    double bonus = 0.0;

    if (goal("attraction") || goal("leakage")) {
        const bool attractor = containsAny(K, {QLatin1String("hydrolysate"), QLatin1String("yeast"),
                                               QLatin1String("liver"), QLatin1String("soluble")});
        // Under profiles 0 and 6 "amino" adds nothing by itself, since it then needs an attractor
        // word that already earns the bonus. The two flags together still pay once.
        const bool amino = K.contains(QLatin1String("amino")) && (!balanced || attractor);
        if (attractor || amino)
            bonus += 3.0 * s;
        // Independent of the bonus above: a text with both "yeast" and "flour" nets 3 − 2 = 1 at
        // full scale.
        if (containsAny(K, {QLatin1String("flour"), QLatin1String("semolina"), QLatin1String("birdfood"),
                            QLatin1String("cereal")}))
            bonus -= 2.0 * s;
    }
    if (goal("digestibility")) {
        if (containsAny(K, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble")}))
            bonus += 2.5 * s;
        if (K.contains(QLatin1String("binder")))
            bonus -= 1.5 * s;
    }
    // Profile 3 opens this block even without the goal, and having both does not pay twice. The
    // hardness block below treats profile 4 in the same way.
    if (goal("structure") || profile == 3) {
        if (containsAny(K, {QLatin1String("binder"), QLatin1String("albumin"), QLatin1String("casein"),
                            QLatin1String("protein")}))
            bonus += 2.5 * s;
    }
    if (goal("hardness") || profile == 4) {
        if (containsAny(K, {QLatin1String("binder"), QLatin1String("albumin"), QLatin1String("casein")}))
            bonus += 2.0 * s;
        if (containsAny(K, {QLatin1String("oil"), QLatin1String("liquid")}))
            bonus -= 2.0 * s;
    }

    if (balanced) {
        const bool caseinLike = K.contains(QLatin1String("casein")) || N.contains(QLatin1String("acid casein"))
                                || N.contains(QLatin1String("acid_casein"));
        const bool proteinLike = K.contains(QLatin1String("protein")) || atLeast(ingredient.protein, 20.0);
        // Aimed at plain amino ingredients: an attractor word, a casein match, the word "protein"
        // or a protein value of 20 or more lifts the penalty.
        const bool aminoPenalty =
            (K.contains(QLatin1String("amino")) || N.contains(QLatin1String("amino acid")))
            && !containsAny(K, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble"),
                                QLatin1String("liver")})
            && !caseinLike && !proteinLike;
        if (aminoPenalty)
            bonus -= 2.5;
        // These bonuses reward pairs of values and are not scaled by s. Digestibility, binding and
        // solubility all at 0.4 collect both, 4.0 in total.
        if (above(ingredient.digestibility, 0.35) && above(ingredient.binding, 0.35))
            bonus += 2.0;
        if (above(ingredient.digestibility, 0.35) && above(ingredient.solubility, 0.35))
            bonus += 2.0;
        // The protein bar is 18 here but 20 for the penalty exemption. An amino ingredient with 19
        // and no exempting word therefore takes the penalty and is kept out of this bonus.
        if (above(ingredient.solubility, 0.3)
            && (K.contains(QLatin1String("protein")) || K.contains(QLatin1String("milk"))
                || atLeast(ingredient.protein, 18.0))
            && !aminoPenalty)
            bonus += 2.0;
        if (K.contains(QLatin1String("hydrolysate")) && K.contains(QLatin1String("yeast")))
            bonus += 2.2;
        if (caseinLike)
            bonus += 2.0;
        if ((K.contains(QLatin1String("hydrolysate")) || K.contains(QLatin1String("yeast"))
             || N.contains(QLatin1String("autolys")))
            && above(ingredient.digestibility, 0.32))
            bonus += 1.8;
        // "hydrolysate" takes precedence, so a text with both words gets 1.2 here, not 2.2; the
        // combination has already been rewarded above.
        if (K.contains(QLatin1String("hydrolysate")))
            bonus += 1.2;
        else if (K.contains(QLatin1String("yeast")))
            bonus += 1.0;
        if (K.contains(QLatin1String("soluble")) && above(ingredient.digestibility, 0.3))
            bonus += 1.3;
    }

    // Comes on top of the structure block, which profile 3 always opens: "casein" earns 2.5 + 3.5
    // = 6.0 without any goal.
    if (profile == 3) {
        if (containsAny(K, {QLatin1String("albumin"), QLatin1String("casein"), QLatin1String("gluten"),
                            QLatin1String("plasma"), QLatin1String("binder")}))
            bonus += 3.5;
        // Compares name with keyword text: the deduction applies only if the name says lactalbumin
        // and the keywords lack "albumin".
        if (N.contains(QLatin1String("lactalbumin")) && !K.contains(QLatin1String("albumin")))
            bonus -= 2.5;
        if ((N.contains(QLatin1String("milk")) || N.contains(QLatin1String("whey")))
            && !containsAny(K, {QLatin1String("casein"), QLatin1String("albumin"), QLatin1String("gluten")}))
            bonus -= 1.5;
    }
    if (profile == 4) {
        if (containsAny(K, {QLatin1String("albumin"), QLatin1String("plasma"), QLatin1String("casein"),
                            QLatin1String("gluten"), QLatin1String("binder")}))
            bonus += 4.0;
        // An acid casein whose keywords contain "casein" reaches 2.0 + 4.0 + 1.5 = 7.5 under this
        // profile when no oil or liquid word counts against it.
        if (N.contains(QLatin1String("acid casein")) || N.contains(QLatin1String("acid_casein")))
            bonus += 1.5;
        if (N.contains(QLatin1String("egg albumin")) || N.contains(QLatin1String("egg white")))
            bonus += 1.5;
        // Unlike under profile 3, the keywords cannot avert this deduction; it cancels the 4.0
        // granted above.
        if (N.contains(QLatin1String("lactalbumin")))
            bonus -= 4.0;
    }
    return bonus;
}

// Replaces the trait table, the pools and the ranking in the state. Profile, goals and the
// popupLike flag are read from that state and must be set beforehand, and the catalog pointer must
// not be null. Ranked entries hold pointers to ingredients, not copies, so those ingredients must
// stay in place while the ranking is used.
void rankCandidates(const MutationSearchInputs &in, MutationSearchState &s)
{
    const QList<Ingredient> &catalog = *in.catalog;
    BaitType baitType = in.baseline.baitType;
    s.traitTable = buildIngredientTraitTable(catalog);
    // The pools are derived from the trait table, so the table has to be rebuilt first.
    s.pools = buildRealismPools(s.traitTable, s.profile, baitType, s.problemGoals);
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT][POOL] primary=" << s.pools.primaryPool.size()
                                   << " support=" << s.pools.supportPool.size();

    QList<RankedCandidate> &ranked = s.rankedCandidates;
    ranked.clear();
    int targetLines = 0;
    for (const Ingredient *ingredient : std::as_const(s.pools.primaryPool)) {
        const double bonus = BaseOptimizer::candidateScore(*ingredient, s.popupLike, s.profile, s.problemGoals);
        double rank = candidateIngredientPriority(*ingredient, s.problemGoals, s.profile, baitType) + bonus;
        // Removes gated candidates before compatibility is looked at: a priority of −50 with a
        // bonus of 6 gives −44 and ends here.
        if (rank < 0.0)
            continue;
        const bool compatible = isProfileCompatibleIngredient(*ingredient, s.profile);
        const double penalty = profileIncompatibilityPenalty(*ingredient, s.profile);
        // Nothing is taken back from this call; the rank changes only through the penalty computed
        // before it.
        profileCompatibility(*ingredient, s.profile, compatible, penalty, QStringLiteral("ranking"));
        rank -= penalty;
        if (rank <= kRankThreshold)
            continue;
        // Affects logging only. The absolute value makes strong deductions show up as well as
        // strong bonuses.
        if (!s.popupLike && std::abs(bonus) >= 2.0 && targetLines < kProfileTargetLines) {
            ++targetLines;
            qCDebug(lcOptimizer).noquote().nospace() << "[OPT][PROFILE_TARGET] profile=" << s.profile
                                           << " ingredient=" << ingredient->name << " bonus=" << bonus;
        }
        ranked.append(RankedCandidate{ingredient, rank});
    }
    qCDebug(lcOptimizer).noquote().nospace() << "[OPT] pool scan done — ranked=" << ranked.size()
                                   << " primaryPool=" << s.pools.primaryPool.size()
                                   << " catalogSize=" << catalog.size();
    sortByRank(ranked);

    // Fills a short list from the primary pool, then the support pool, then the whole trait table.
    // The set starts with the ranked survivors only, so a primary ingredient dropped above can
    // return at the filler score.
    if (ranked.size() < kBackfillTarget) {
        QSet<const Ingredient *> used;
        for (const RankedCandidate &entry : std::as_const(ranked))
            used.insert(entry.ingredient);
        for (const QList<const Ingredient *> *pool : {&s.pools.primaryPool, &s.pools.supportPool}) {
            for (const Ingredient *ingredient : *pool) {
                // Leaves only the inner loop; with the target reached, the next pool stops at its
                // first element for the same reason.
                if (ranked.size() >= kBackfillTarget)
                    break;
                if (used.contains(ingredient))
                    continue;
                // Marked at once, since an ingredient found in both pools or again in the trait
                // table would otherwise be listed twice.
                used.insert(ingredient);
                ranked.append(RankedCandidate{ingredient, kBackfillScore});
            }
        }
        for (const IngredientTraits &traits : std::as_const(s.traitTable)) {
            if (ranked.size() >= kBackfillTarget)
                break;
            if (!traits.ingredient || used.contains(traits.ingredient))
                continue;
            // Only fillers from the trait table pass through this allow-list; pool members are
            // taken without it.
            if (!realismAllowList(*traits.ingredient, s.profile)) {
                qCDebug(lcOptimizer).noquote() << "[OPT_REALISM][REJECT_BACKFILL]" << traits.ingredient->name;
                continue;
            }
            used.insert(traits.ingredient);
            ranked.append(RankedCandidate{traits.ingredient, kBackfillScore});
        }
    }
    // Fillers were appended behind scored candidates that may rank as low as just above 0.01, so
    // the list must be sorted again before it is cut. Among equal fillers the stable sort keeps
    // primary ahead of support and table entries.
    sortByRank(ranked);

    // The size test is needed because resize would otherwise lengthen a short list with default
    // entries.
    if (ranked.size() > kRankCap)
        ranked.resize(kRankCap);
    // With 30 scored candidates, a boilie run goes from 25 to the best 12, while a popupLike run
    // keeps 25.
    if (!s.popupLike) {
        if (ranked.size() > kBoilieRankCap)
            ranked.resize(kBoilieRankCap);
        qCDebug(lcOptimizer).noquote().nospace() << "[OPT][STAGE_A] ranked top candidates=" << ranked.size();
    }
}
