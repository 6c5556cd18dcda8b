/*
 * Scores one ingredient as an addition by collecting weighted nutrient, goal and profile terms in
 * T and multiplying them by one plus the family sum M. Before that, the usage limit and then
 * either the boilie gate or the hookbait ladder may return a fixed priority and end the
 * calculation. An undecided gate hands on a penalty that is added after the multiplication, while
 * an undecided ladder hands on a score that goes into T and is multiplied with it. Some partial
 * sums are held in their own variables because the lift step near the end takes them out again.
 */
#include "optimizer/CandidatePriority.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "core/Ingredient.h"
#include "optimizer/BaitTypePredicates.h"
#include "optimizer/HookbaitLadder.h"
#include "optimizer/HookbaitRoles.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/PriorityFamilyWeights.h"

#include <algorithm>

namespace {

// Both values replace the whole score. The bonus that rankCandidates adds stays far below 50, so
// such a candidate ends up negative and is dropped there.
constexpr double kUsageGate = -100.0;
constexpr double kGateRefused = -50.0;

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// Carries three outcomes: a default value lets the ingredient through freely, a decided one makes
// the priority final, and an undecided one with a penalty lets it through at a cost.
struct BoilieGate
{
    /** The gate decided the priority on its own. */
    bool decided = false;
    double priority = 0.0;
    double penalty = 0.0;
};

BoilieGate decided(double priority)
{
    return BoilieGate{true, priority, 0.0};
}

BoilieGate boilieGate(const QString &kw, const QSet<QString> &goals, int profile, double S, double D)
{
    const bool attractionOrLeakage =
        goals.contains(QStringLiteral("attraction")) || goals.contains(QStringLiteral("leakage"));
    switch (profile) {
    case 3:
        // Structural words are tested first, so a text with both "casein" and "hydrolysate" passes
        // without the 26-point penalty below.
        if (containsAny(kw, {QLatin1String("binder"), QLatin1String("casein"), QLatin1String("albumin"),
                             QLatin1String("gluten"), QLatin1String("protein")}))
            return {};
        if (attractionOrLeakage
            && containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble")}))
            return BoilieGate{false, 0.0, -26.0};
        return decided(kGateRefused);
    case 4:
        if (!containsAny(kw, {QLatin1String("binder"), QLatin1String("albumin"), QLatin1String("plasma"),
                              QLatin1String("casein")}))
            return decided(kGateRefused);
        // Here the structural word is required first and the soluble words are then held against
        // it: "casein" with "hydrolysate" costs 35 points under an attraction or leakage goal and
        // returns −100 otherwise.
        if (containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("liquid")}))
            return attractionOrLeakage ? BoilieGate{false, 0.0, -35.0} : decided(-100.0);
        return {};
    case 1:
    case 7:
        if (containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("milk"), QLatin1String("enzyme"),
                             QLatin1String("yeast")}))
            return {};
        // Word and number are both needed: an unset solubility reads as 0 and is refused, as is
        // exactly 0.25.
        if (kw.contains(QLatin1String("soluble")) && S > 0.25)
            return BoilieGate{false, 0.0, -30.0};
        return decided(kGateRefused);
    case 2:
        if (containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("amino"),
                             QLatin1String("liquid")}))
            return {};
        // Digestibility alone opens this gate: 0.36 passes with the 28-point penalty even without
        // a structural word.
        if (D > 0.35 || containsAny(kw, {QLatin1String("binder"), QLatin1String("casein"), QLatin1String("gluten")}))
            return BoilieGate{false, 0.0, -28.0};
        return decided(kGateRefused);
    default:
        return {};
    }
}

} // namespace

double candidateIngredientPriority(const Ingredient &ingredient, const QSet<QString> &problemGoals, int profile,
                                   BaitType baitType)
{
    // An unset or zero maximum does not count as a limit here. A maximum of 4.9 is refused, 5.0
    // goes on to be scored.
    if (ingredient.usageMax.isSet() && ingredient.usageMax.value > 0.0 && ingredient.usageMax.value < 5.0)
        return kUsageGate;

    const QString kw = ingredientKeywordText(ingredient);
    const bool hookbait = isPopupBaitType(baitType) || isWafterBaitType(baitType);
    // Absent numbers count as 0 from here on, so missing data lowers a score instead of excluding
    // the ingredient. The bounded copies exist because the raw values are not limited to 0..1.
    const double S = ingredient.solubility.valueOr(0.0);
    const double Sc = clamp01(S);
    const double D = ingredient.digestibility.valueOr(0.0);
    const double B = ingredient.binding.valueOr(0.0);
    const double Bc = clamp01(B);
    const double A = ingredient.attraction.valueOr(0.0);
    // Read whether or not the factor is explicit: an ingredient without one sits at 0.5.
    const double U = clamp01((ingredient.buoyancyFactor + 1.0) * 0.5);
    const double Pr = ingredient.protein.valueOr(0.0);
    const auto goal = [&problemGoals](const char *key) { return problemGoals.contains(QLatin1String(key)); };

    double gatePenalty = 0.0;
    double ladderScore = 0.0;
    bool needsLift = false;
    if (!hookbait) {
        const BoilieGate gate = boilieGate(kw, problemGoals, profile, S, D);
        if (gate.decided)
            return gate.priority;
        gatePenalty = gate.penalty;
    } else {
        const HookbaitLadderResult ladder = hookbaitCandidateLadder(ingredient, problemGoals, profile);
        if (ladder.decided)
            return ladder.priority;
        ladderScore = ladder.ladderScore;
        needsLift = ladder.needsLift;
    }

    // Solubility enters twice, raw and bounded. With D 0.3, S 0.4 and A 0.2 the base is 1.5 × (0.3
    // + 0.4 + 0.2 + 0.4) = 1.95.
    const double nutrientBase = 1.5 * (D + S + A + Sc);
    double T = nutrientBase;
    // Halves the goal terms for boilies under profiles 0 and 6; hookbaits keep the full weight
    // under every profile.
    const double w = (!hookbait && (profile == 0 || profile == 6)) ? 0.5 : 1.0;

    double goalTerms = 0.0;
    if (goal("attraction"))
        goalTerms += (2.0 * A + 2.0 * S) * w;
    if (goal("digestibility"))
        goalTerms += 2.0 * D * w;
    if (goal("leakage"))
        goalTerms += 2.0 * Sc * w;
    T += goalTerms;
    // Added to T directly and not to goalTerms, so the structure term survives the subtraction in
    // the lift step.
    if (goal("structure"))
        T += 2.0 * B * w;
    if (needsLift)
        T += 2.0 * U * w;
    if (Pr < 10.0 && S < 0.2)
        T -= 2.0;

    if (!hookbait) {
        switch (profile) {
        case 4:
            T += 5.0 * B;
            break;
        case 3:
            T += 4.0 * B;
            break;
        case 1:
            T += 5.0 * D;
            break;
        case 7:
            // Protein above 80 earns nothing more, which limits its share to 0.06 × 80 = 4.8.
            T += 0.06 * std::min(80.0, Pr) + 5.5 * D;
            break;
        case 2:
            T += 3.0 * A + 5.0 * S;
            break;
        case 6:
            T += 2.5 * D + 2.5 * S + 1.5 * B;
            break;
        default:
            break;
        }
    }

    double hookGoalTerms = 0.0;
    double profileTerm = 0.0;
    if (hookbait) {
        T += ladderScore;
        // The tokens stand in for a buoyancy factor that was not given explicitly; an ingredient
        // matching both sets gains 4.5.
        if (!ingredient.buoyancyFactorExplicit) {
            if (hasAnyIngredientToken(ingredient, popupBaseTokens()))
                T += 2.0;
            if (hasAnyIngredientToken(ingredient, corkAirFoamTokens()))
                T += 2.5;
        }
        // Comes on top of the earlier lift term. That one has weight 1 for hookbaits, so lift
        // counts 6 × U in total.
        if (needsLift)
            T += 4.0 * U;
        if (goal("structure"))
            T += 2.0 * B;
        if (goal("attraction"))
            hookGoalTerms += 2.5 * A + 2.5 * S;
        if (goal("digestibility"))
            hookGoalTerms += 2.5 * D;
        T += hookGoalTerms;
        // Profiles 4 and 3 add straight to T, while 1, 7, 2 and 6 go through profileTerm. Only the
        // latter group is taken out again in the lift step, so the choice of variable matters when
        // a profile is added.
        switch (profile) {
        case 4:
            T += 1.5 * U + 3.5 * B;
            break;
        case 3:
            T += 3.0 * B + U;
            break;
        case 1:
            profileTerm = 4.0 * D + 1.5 * S;
            break;
        case 7:
            profileTerm = 4.2 * D + 1.2 * S + 0.04 * std::min(80.0, Pr);
            break;
        case 2:
            profileTerm = 2.0 * A + 4.0 * S;
            break;
        case 6:
            profileTerm = 2.2 * D + 2.8 * S + 1.2 * B;
            break;
        default:
            break;
        }
        T += profileTerm;
    }

    if (profile == 2) {
        if (kw.contains(QLatin1String("flavour")))
            T += 1.5;
        if (kw.contains(QLatin1String("sweetener")))
            T += 1.0;
    } else if (profile == 1 || profile == 7) {
        if (kw.contains(QLatin1String("hydrolysate")))
            T += 1.5;
        if (kw.contains(QLatin1String("yeast")))
            T += 1.0;
    }

    const PriorityFamilyWeights fw = priorityFamilyWeights(profile, baitType);
    double M = fw.binding * B + fw.solubility * S + fw.digestibility * D + fw.boundedSolubility * Sc
               + fw.boundedBinding * Bc + fw.buoyancy * U;
    // A candidate that cannot lift a baseline that needs lift keeps only its lift,
    // structure and profile terms; its nutrient value must not rank it.
    if (needsLift && !isPopupBuoyancyIngredient(ingredient)) {
        // Has to run after all these sums have entered T. What remains includes the ladder score,
        // the structure and lift terms and the keyword bonuses.
        T -= goalTerms + nutrientBase + hookGoalTerms + profileTerm;
        // Cuts the digestibility and solubility weights to 40 % but leaves binding and buoyancy
        // whole.
        M = 0.4 * (fw.digestibility * D + fw.solubility * S + fw.boundedSolubility * Sc)
            + fw.boundedBinding * Bc + fw.binding * B + fw.buoyancy * U;
    }
    // The penalty is not scaled by M: with T = 6, M = 0.5 and a penalty of −26 the result is 9 −
    // 26 = −17.
    return (M + 1.0) * T + gatePenalty;
}
