/*
 * Scores one ingredient as a hookbait candidate for a profile and a set of goal keys. It sorts the
 * ingredient into overlapping word classes from its keyword text and lower-cased name, then adds
 * and subtracts points in stages: profile fit, flavour and colour, profile extras, oil, lift and
 * buoyancy direction. The result leaves by one of two routes: a flavour or colour ingredient under
 * profile 3 or 4 is decided at once with a fixed priority, and everything else carries the summed
 * ladder score. The debug logs only report values and do not change the score.
 */
#include "optimizer/HookbaitLadder.h"

#include "core/Ingredient.h"
#include "optimizer/HookbaitRoles.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/ProfileObjective.h"

#include <algorithm>

namespace {

// Oil content is a 0..1 fraction: 8 % oil is 0.08.
constexpr double kOilyFraction = 0.08;
// Returned as the priority of a decided result, in place of a ladder score.
constexpr double kFlavourPriority = -40.0;

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

// An unset number fails every bar, so callers that negate this treat unknown data as low.
bool atLeast(const OptionalNumber &n, double bar)
{
    return n.isSet() && n.value >= bar;
}

} // namespace

HookbaitLadderResult hookbaitCandidateLadder(const Ingredient &ingredient, const QSet<QString> &goalKeys,
                                             int profile)
{
    HookbaitLadderResult result;
    const QString kw = ingredientKeywordText(ingredient);
    const QString nm = ingredient.name.toLower();
    // weak_lift asks for lift unconditionally, while the general buoyancy goal does so only when
    // no direction problem is present. It is set before the early return below, so a decided
    // result carries it too.
    result.needsLift = goalKeys.contains(QStringLiteral("weak_lift"))
                       || (goalKeys.contains(QStringLiteral("buoyancy")) && !hasBuoyancyDirectionProblem(goalKeys));

    const bool binderLike =
        containsAny(kw, {QLatin1String("binder"), QLatin1String("casein"), QLatin1String("albumin"),
                         QLatin1String("gluten"), QLatin1String("plasma"), QLatin1String("protein")})
        || containsAny(nm, {QLatin1String("casein"), QLatin1String("caseinate"), QLatin1String("albumin"),
                            QLatin1String("lactalbumin"), QLatin1String("plasma"), QLatin1String("rennet"),
                            QLatin1String("blood plasma"), QLatin1String("egg albumin")});
    const bool fillerName = nm.contains(QLatin1String("semolina")) || nm.contains(QLatin1String("maize"))
                            || (nm.contains(QLatin1String("flour")) && !nm.contains(QLatin1String("protein")));
    // Unset protein and binding count as low here, so plain flour with no data is a filler.
    // Protein of 16 or more, binding of 0.24 or more, or a binder keyword lifts it out of this
    // class.
    const bool cerealFiller = fillerName && !kw.contains(QLatin1String("binder"))
                              && !atLeast(ingredient.protein, 16.0) && !atLeast(ingredient.binding, 0.24);
    const bool digestibleWord =
        containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("milk"), QLatin1String("yeast"),
                         QLatin1String("soluble"), QLatin1String("liquid"), QLatin1String("enzyme")})
        || containsAny(nm, {QLatin1String("hydrolysate"), QLatin1String("whey"), QLatin1String("autolys"),
                            QLatin1String("nucleotide")});
    const bool attractantWord =
        containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("amino"),
                         QLatin1String("soluble"), QLatin1String("liquid")})
        || containsAny(nm, {QLatin1String("hydrolysate"), QLatin1String("worm"), QLatin1String("squid"),
                            QLatin1String("oyster"), QLatin1String("betaine"), QLatin1String("nucleotide")});
    const bool liftToken = hasLiftMaterialToken(ingredient);

    double score = 0.0;
    if (profile == 3) {
        // The classes can overlap: semolina with a protein keyword is both binder-like and filler,
        // giving 22 - 32 = -10. An ingredient in neither class gets -38, unless a lift token
        // spares it and leaves 0.
        score = binderLike ? 22.0 : 0.0;
        if (cerealFiller)
            score -= 32.0;
        else if (!binderLike && !liftToken)
            score -= 38.0;
    } else if (profile == 4) {
        if (binderLike)
            score += 24.0;
        if (cerealFiller)
            score -= 36.0;
        else if (!binderLike && !liftToken)
            score -= 42.0;
    }
    // A missing word costs three times what a match earns, so the later extras of these profiles
    // seldom make up for it. A casein keyword without any digestible word ends at -48 + 12 = -36.
    if (profile == 1 || profile == 7)
        score += digestibleWord ? 16.0 : -48.0;
    else if (profile == 2)
        score += attractantWord ? 16.0 : -48.0;

    if (kw.contains(QLatin1String("flavour")) || kw.contains(QLatin1String("color"))) {
        if (profile == 3 || profile == 4) {
            // The points collected so far are dropped, and ladderScore is not filled in on this
            // route.
            result.decided = true;
            result.priority = kFlavourPriority;
            return result;
        }
        if (!isDisplayOnlyProfile(profile) && profile != 2)
            score -= 12.0;
    }

    const auto either = [&kw, &nm](QLatin1String word) { return kw.contains(word) || nm.contains(word); };
    // Extras within a profile stack with each other and with the points above. For profile 2, a
    // name with "liver" and "hydrolysate" gets 16 + 18 = 34.
    if (profile == 2) {
        if (either(QLatin1String("liver")))
            score += 18.0;
        if (either(QLatin1String("betaine")))
            score += 14.0;
        if (either(QLatin1String("autolys")))
            score += 10.0;
        // Unknown solubility counts as 0, so a marine or fish ingredient then needs the soluble
        // keyword to earn the points.
        const double solubility = ingredient.solubility.isSet() ? ingredient.solubility.value : 0.0;
        if ((kw.contains(QLatin1String("marine")) || kw.contains(QLatin1String("fish")))
            && (kw.contains(QLatin1String("soluble")) || solubility > 0.35))
            score += 8.0;
    } else if (profile == 1 || profile == 7) {
        if (containsAny(kw, {QLatin1String("casein"), QLatin1String("whey"), QLatin1String("milk")}))
            score += 12.0;
        if (nm.contains(QLatin1String("predigest")) || kw.contains(QLatin1String("enzyme")))
            score += 10.0;
    } else if (profile == 3) {
        // A gluten keyword reaches 22 + 14 = 36 here. Profile 4 leaves gluten out of its extras,
        // so there it stays at 24.
        if (containsAny(kw, {QLatin1String("albumin"), QLatin1String("casein"), QLatin1String("gluten"),
                             QLatin1String("plasma")})
            || nm.contains(QLatin1String("plasma")))
            score += 14.0;
        if (kw.contains(QLatin1String("semolina")) && !kw.contains(QLatin1String("binder")))
            score -= 8.0;
    } else if (profile == 4) {
        if (containsAny(kw, {QLatin1String("albumin"), QLatin1String("plasma"), QLatin1String("casein")})
            || nm.contains(QLatin1String("plasma")))
            score += 12.0;
    }
    // Unset oil content costs nothing, and ingredients with a popup base token are exempt whatever
    // their oil.
    if (kw.contains(QLatin1String("oil")) && ingredient.oilContent.isSet() && ingredient.oilContent.value > kOilyFraction
        && !hasAnyIngredientToken(ingredient, popupBaseTokens()))
        score -= 10.0;

    if (result.needsLift) {
        const bool explicitBuoyancy = ingredient.buoyancyFactorExplicit;
        // A factor of 0.25 or more makes an ingredient lift-capable only if it was given
        // explicitly; otherwise it can earn the bonus below but does not ward off the penalties.
        const bool liftCapable = liftToken || (explicitBuoyancy && ingredient.buoyancyFactor >= 0.25);
        // Any one of the three values is enough, and unset ones never make an ingredient heavy.
        const bool heavy = atLeast(ingredient.density, 0.7) || atLeast(ingredient.binding, 0.55)
                           || (ingredient.bindingRating.isSet() ? ingredient.bindingRating.value : 0.0) >= 0.55;
        const bool densePenaltyCase = heavy && !liftCapable;
        double bonus = liftToken ? 16.0 : 0.0;
        double fallbackBonus = 0.0;
        double suppressedBonus = 0.0;
        if (!explicitBuoyancy) {
            // Factor and word share a single 9 points. With a lift token and a factor of 0.3 the
            // bonus is 16 + 9 = 25.
            if (ingredient.buoyancyFactor >= 0.25 || hasBuoyantWordToken(ingredient))
                bonus += 9.0;
            fallbackBonus = bonus;
            score += fallbackBonus;
        } else {
            // An explicit buoyancy factor already carries the lift; a word bonus would count it twice.
            if (hasBuoyantWordToken(ingredient))
                bonus += 9.0;
            // Kept for the log line only; the score does not receive it.
            suppressedBonus = bonus;
        }
        // When the bait floats too much, weight is wanted, so a weighting agent is spared both
        // penalties below. For others they add up: a heavy ingredient with a binder keyword and no
        // lift loses 16 + 8 = 24.
        const bool directionHandled = (goalKeys.contains(QStringLiteral("excessive_buoyancy"))
                                       || goalKeys.contains(QStringLiteral("wafter_too_buoyant")))
                                      && isWeightingAgentIngredient(ingredient);
        if (densePenaltyCase && !directionHandled)
            score -= 16.0;
        if (kw.contains(QLatin1String("binder")) && !liftCapable && !directionHandled)
            score -= 8.0;
        // popupProfileBonus prints the running total at this point, before the direction
        // adjustment.
        if (lcOptimizerHookbait().isDebugEnabled() && (explicitBuoyancy || fallbackBonus > 0.0))
            qCDebug(lcOptimizerHookbait).noquote()
                << QStringLiteral("[HOOKBAIT_D3_BONUS_GATE] id=%1 name=%2 explicitBuoyancy=%3 buoyancyFactor=%4 "
                                  "suppressed=%5 fallback=%6 popupProfileBonus=%7")
                       .arg(ingredient.id, ingredient.name, explicitBuoyancy ? QStringLiteral("1") : QStringLiteral("0"),
                            QString::number(ingredient.buoyancyFactor, 'f', 3), QString::number(suppressedBonus),
                            QString::number(fallbackBonus), QString::number(score, 'f', 1));
    }

    // Used for logging only. If several direction keys are set, the first in this order is named.
    QString directionProblem;
    for (const char *key : {"excessive_buoyancy", "wafter_too_buoyant", "wafter_too_heavy", "unstable_buoyancy"}) {
        if (goalKeys.contains(QLatin1String(key))) {
            directionProblem = QLatin1String(key);
            break;
        }
    }
    QString supportReason;
    // Runs whether or not lift is needed, so direction goals count on their own. It also fills
    // supportReason for the log.
    const double adjust = buoyancyIssueReasons(ingredient, goalKeys, supportReason);
    score += adjust;
    // The density printed for an ingredient without one is a 0.6 placeholder; it does not enter
    // the score here.
    if (lcOptimizerBuoyancy().isDebugEnabled() && !directionProblem.isEmpty() && adjust != 0.0)
        qCDebug(lcOptimizerBuoyancy).noquote()
            << QStringLiteral("[BUOYANCY_DIRECTION_RELEVANCE] id=%1 name=%2 problem=%3 bf=%4 density=%5 support=%6 "
                              "adjust=%7 popupProfileBonus=%8")
                   .arg(ingredient.id, ingredient.name, directionProblem,
                        QString::number(ingredient.buoyancyFactor, 'f', 3),
                        QString::number(ingredient.density.isSet() ? ingredient.density.value : 0.6, 'f', 3),
                        supportReason, QString::number(adjust, 'f', 1), QString::number(score, 'f', 1));

    result.ladderScore = score;
    return result;
}
