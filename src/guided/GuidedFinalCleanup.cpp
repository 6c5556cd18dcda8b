/*
 * Brings the dry lines of a plan to a total of 1000 g after lifting or dropping amounts too small
 * to be useful. Each line is classified once by its search text; the steps then change
 * state.amounts in place, using line numbers that index the amounts, ingredients and search texts
 * alike. Marine groups are lifted first, tiny lines are settled next, and the total is balanced
 * last because both earlier steps shift it. Trimming and raising share a change among the lines of
 * a group in proportion to the space each has left. If the groups run out of space, the total
 * stays off 1000.
 */
#include "guided/GuidedFinalCleanup.h"

#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedStructuredClassifiers.h"
#include "guided/GuidedPlanState.h"
#include "platform/DiagnosticSwitches.h"

#include <algorithm>

namespace {

// Matches parts of words, so "casein" also hits "caseinate". The order of tests in the callers
// matters for that reason.
bool containsAnyCi(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A line without an ingredient counts as not dry. It therefore never becomes adjustable, which is
// what lets later steps dereference the ingredient of an adjustable line.
bool isDryLine(const GuidedPlanState &state, int i)
{
    const Ingredient *ingredient = state.ingredients.at(i);
    return ingredient && !guidedIsLiquidIngredient(*ingredient, state.searchTexts.at(i));
}

/**
 * A dry line the cleanup may change. Shelf additives and the pure functional
 * items keep their starters: a 5 g betaine is a dose, not a tiny base line
 * to remove, and removing it would drop an ingredient the user chose.
 */
bool isAdjustableLine(const GuidedPlanState &state, int i)
{
    return isDryLine(state, i) && !state.shelf.contains(i) && !state.pureFunctional.contains(i);
}


/** The text tests of every line, taken once per cleanup: texts do not change while it runs. */
struct CleanupLines
{
    // Lines the marine and tiny-amount steps may change; the lists below are subsets of it, with
    // one entry per line of the plan.
    QList<bool> adjustable;
    // Adjustable lines that are not flavours, oils, salts or preservatives. Only these take part
    // in balancing the total.
    QList<bool> movable;
    QList<bool> cereal;
    QList<bool> fishmeal;
    QList<bool> predigested;
    QList<bool> milk;
};

CleanupLines cleanupLinesOf(const GuidedPlanState &state);

// Takes up to `needed` grams from the group without pushing a line below `floor`, and returns
// whether more than 0.001 g was taken. Lines of 100 and 60 with a floor of 40 have 60 and 20 to
// spare; for 40 needed they give 30 and 10 and end at 70 and 50.
bool trimGroup(GuidedPlanState &state, const CleanupLines &lines, const QList<bool> &inGroup, double needed,
               double floor)
{
    QList<int> group;
    double excess = 0.0;
    for (qsizetype i = 0; i < state.amounts.size(); ++i) {
        if (!lines.movable[i] || !inGroup[i] || !(state.amounts[i] > floor + 0.001))
            continue;
        group << int(i);
        excess += state.amounts[i] - floor;
    }
    if (group.isEmpty() || excess <= 1e-6)
        return false;
    // When more is needed than the group can spare, its lines all go down to the floor and the
    // caller has to find the rest elsewhere.
    const double taken = std::min(needed, excess);
    for (int i : std::as_const(group)) {
        const double own = state.amounts[i] - floor;
        if (own > 1e-6)
            state.amounts[i] = std::max(floor, state.amounts[i] - own / excess * taken);
    }
    return taken > 0.001;
}

// The counterpart of trimGroup: shares up to `needed` grams by the room each line has below its
// cap. Lines of 140 and 80 with caps of 200 and 100 have 60 and 20 of room; for 40 needed they
// become 170 and 90.
bool raiseGroup(GuidedPlanState &state, const CleanupLines &lines, double needed, bool cereal)
{
    QList<int> group;
    QList<double> caps;
    double room = 0.0;
    const QList<bool> &inGroup = cereal ? lines.cereal : lines.fishmeal;
    for (qsizetype i = 0; i < state.amounts.size(); ++i) {
        if (!lines.movable[i] || !inGroup[i])
            continue;
        const double cap = guidedCleanupLineCap(state, int(i));
        if (!(state.amounts[i] < cap - 0.001))
            continue;
        group << int(i);
        caps << cap;
        // A line without a real cap counts with 1e9 of room, so it takes nearly the whole amount
        // and capped lines beside it hardly move; several uncapped lines share almost evenly.
        room += std::max(0.0, cap - state.amounts[i]);
    }
    if (group.isEmpty() || room <= 1e-6)
        return false;
    const double given = std::min(needed, room);
    for (qsizetype g = 0; g < group.size(); ++g) {
        const int i = group[g];
        const double own = std::max(0.0, caps[g] - state.amounts[i]);
        if (own > 1e-6)
            state.amounts[i] = std::min(caps[g], state.amounts[i] + own / room * given);
    }
    return given > 0.001;
}

} // namespace

bool guidedCleanupIsCerealFlour(const QString &text)
{
    return containsAnyCi(text, {"semolina", "wheat flour", "wholemeal flour", "maize flour", "maize meal", "rice flour",
                                "soya flour", "soy flour", "defatted soya", "full-fat soya", "full fat soya",
                                "buckwheat", "corn flour", "corn meal"});
}

bool guidedCleanupIsPredigestedMarine(const QString &text)
{
    return containsAnyCi(text, {"cpsp", "pre-digested", "predigested", "pre digested", "hydrolysed fishmeal",
                                "hydrolyzed fishmeal", "hydrolysed fish protein", "hydrolyzed fish protein",
                                "fish hydrolysate powder", "fish protein hydrolysate", "krill hydrolysate powder"});
}

// The pre-digested test has to come first: "hydrolysed fishmeal" contains "fishmeal" and would
// otherwise count as core fishmeal as well.
bool guidedCleanupIsFishmeal(const QString &text)
{
    if (guidedCleanupIsPredigestedMarine(text))
        return false;
    return containsAnyCi(text, {"lt94", "low temperature fishmeal", "low temp fishmeal", "fishmeal", "fish meal",
                                "krill meal", "squid meal", "shrimp meal", "salmon meal", "tuna meal", "anchovy meal",
                                "sardine meal", "herring meal", "white fishmeal", "chilean fishmeal",
                                "danish fishmeal", "peruvian fishmeal", "scandinavian fishmeal"});
}

bool guidedCleanupIsMilkProtein(const QString &text)
{
    return containsAnyCi(text, {"acid casein", "casein", "caseinate", "whey", "lactalbumin", "milk protein",
                                "skimmed milk", "milk powder"});
}

bool guidedFlavourOrShelfKind(const QString &text, const Ingredient &ingredient)
{
    if (ingredient.form == RecipeLineType::Flavour || ingredient.isOil)
        return true;
    // A caseinate whose text also mentions a sorbate or sodium chloride stays a milk protein that
    // may be moved. "potassium sorbate" is tested without this exception and wins even then.
    const bool caseinate = text.contains(QLatin1String("caseinate"));
    if (containsAnyCi(text, {"potassium sorbate"}))
        return true;
    if (containsAnyCi(text, {"sorbate"}) && !caseinate)
        return true;
    if (containsAnyCi(text, {"citric acid", "sea salt", "rock salt"}))
        return true;
    if (containsAnyCi(text, {"sodium chloride"}) && !caseinate)
        return true;
    // " pg " keeps its blanks here: the cleanup's own literal test.
    return containsAnyCi(text, {"propylene glycol", "glycerin", "glycerine", "glycerol"})
           || text.contains(QLatin1String(" pg "));
}

// Includes the shelf additives and pure functional items. Their doses are never changed here, but
// they use up part of the 1000 g, so the other lines have to make room for them.
double guidedCleanupDryTotal(const GuidedPlanState &state)
{
    double total = 0.0;
    for (qsizetype i = 0; i < state.amounts.size(); ++i) {
        if (isDryLine(state, int(i)))
            total += state.amounts.at(i);
    }
    return total;
}

// A cap stored for the line wins, whatever its value; otherwise it comes from the style, using the
// recorded bucket or, without one, a fresh classification. Without a stored cap the ingredient
// must not be null.
double guidedCleanupLineCap(const GuidedPlanState &state, int i)
{
    const auto found = state.roleCaps.constFind(i);
    if (found != state.roleCaps.constEnd())
        return *found;
    const Ingredient &ingredient = *state.ingredients.at(i);
    const int bucket = state.itemBucket.contains(i)
                           ? state.itemBucket.value(i)
                           : int(guidedStructuredBucketOf(ingredient, state.searchTexts.at(i)));
    const double cap = guidedStyleRoleOf(state.searchTexts.at(i), bucket, state.style);
    // A cap of zero or less means no limit; 1e9 stands for that so the callers can compute with it
    // like any other cap.
    return cap > 0.0 ? cap : 1e9;
}

namespace {

CleanupLines cleanupLinesOf(const GuidedPlanState &state)
{
    CleanupLines lines;
    const qsizetype count = state.amounts.size();
    for (qsizetype i = 0; i < count; ++i) {
        const bool adjustable = isAdjustableLine(state, int(i));
        const QString &text = state.searchTexts.at(i);
        lines.adjustable << adjustable;
        // The `adjustable` test in front keeps a null ingredient from being dereferenced.
        lines.movable << (adjustable && !guidedFlavourOrShelfKind(text, *state.ingredients.at(i)));
        lines.cereal << (adjustable && guidedCleanupIsCerealFlour(text));
        lines.fishmeal << (adjustable && guidedCleanupIsFishmeal(text));
        lines.predigested << (adjustable && guidedCleanupIsPredigestedMarine(text));
        lines.milk << (adjustable && guidedCleanupIsMilkProtein(text));
    }
    return lines;
}

} // namespace

// `test` chooses the group by search text, but a chosen line is trimmed only if it is also
// movable, so a shelf additive that matches keeps its dose.
bool guidedCleanupTrimGroup(GuidedPlanState &state, double needed, double floor,
                            const std::function<bool(const QString &)> &test)
{
    const CleanupLines lines = cleanupLinesOf(state);
    QList<bool> inGroup;
    for (const QString &text : std::as_const(state.searchTexts))
        inGroup << test(text);
    return trimGroup(state, lines, inGroup, needed, floor);
}

bool guidedCleanupRaiseGroup(GuidedPlanState &state, double needed, bool cereal)
{
    return raiseGroup(state, cleanupLinesOf(state), needed, cereal);
}

void guidedFinalCleanup(GuidedPlanState &state, const GuidedCleanupFlags &flags)
{
    const double dryBefore = guidedCleanupDryTotal(state);
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_START] marineProfile="
                                          << int(flags.marineProfile) << " milkIntentional=" << int(flags.milkCategory)
                                          << " dryBefore=" << dryBefore;
    const qsizetype count = state.amounts.size();
    const CleanupLines lines = cleanupLinesOf(state);
    auto adjustable = [&lines](int i) { return lines.adjustable[i]; };

    // This runs before the tiny-amount step, which would set a fishmeal line under 15 g to zero;
    // lifted here first, such a line can survive.
    if (flags.marineProfile) {
        QList<int> soluble, core;
        for (qsizetype i = 0; i < count; ++i) {
            if (!adjustable(int(i)))
                continue;
            if (lines.predigested[i])
                soluble << int(i);
            else if (lines.fishmeal[i])
                core << int(i);
        }
        const double coreSum = state.sumOf(core);
        // Lifts the fishmeal sum towards 280 by headroom. Lines of 100 and 120 with caps of 200
        // and 150 lack 60 and have 100 and 30 of headroom, so they gain about 46 and 14. With too
        // little headroom the sum stays below 280.
        if (!core.isEmpty() && coreSum + 0.001 < 280.0) {
            const double needed = 280.0 - coreSum;
            double headroom = 0.0;
            for (int i : std::as_const(core))
                headroom += std::max(0.0, guidedCleanupLineCap(state, i) - state.amounts[i]);
            const double added = std::min(headroom, needed);
            if (added > 0.5 && headroom > 1e-6) {
                for (int i : std::as_const(core)) {
                    const double cap = guidedCleanupLineCap(state, i);
                    const double own = std::max(0.0, cap - state.amounts[i]);
                    if (own > 1e-6)
                        state.amounts[i] = std::min(cap, state.amounts[i] + own / headroom * added);
                }
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_FINAL_CLEANUP_MARINE_CORE] phase=coreRaise280 added=" << added;
            }
        }
        const double u = state.sumOf(soluble);
        // Scales the group to 40 in its own proportions: 10 and 10 become 20 and 20. Left at 10,
        // each would be lifted to 40 by the tiny-amount step, 80 in all. A sum near zero is
        // skipped because it cannot be scaled, and a cap may hold a line lower.
        if (!soluble.isEmpty() && 40.0 > u + 0.001 && u > 1e-6) {
            for (int i : std::as_const(soluble))
                state.amounts[i] = std::min(guidedCleanupLineCap(state, i), state.amounts[i] * 40.0 / u);
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_FINAL_CLEANUP_MARINE_SOLUBLE] phase=solubleRaise40 beforeSum=" << u;
        }
    }

    const bool detail = diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER");
    for (qsizetype i = 0; i < count; ++i) {
        const int line = int(i);
        if (!adjustable(line))
            continue;
        const double amount = state.amounts[i];
        // Amounts up to 0.05 count as absent and stay as they are; 15 and more are large enough to
        // keep.
        if (!(amount > 0.05 && amount < 15.0))
            continue;
        const QString &name = state.ingredients[i]->name;
        auto raise = [&](double minimum, const char *reason) {
            // The cap has the last word: a minimum of 40 on a line capped at 25 gives 25.
            state.amounts[i] = std::min(guidedCleanupLineCap(state, line), minimum);
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_RAISE_TINY] name=" << name
                                                  << " before=" << amount << " after=" << state.amounts[i]
                                                  << " reason=" << reason;
        };
        // The first matching kind decides, so a text that names both a milk protein and a cereal
        // follows the milk rule.
        if (lines.milk[i]) {
            if (!flags.milkCategory && !flags.milkStyle) {
                state.amounts[i] = 0.0;
                qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_REMOVE_TINY] name=" << name
                                                      << " amount=" << amount << " reason=milkNotSelected";
                if (detail) {
                    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_REMOVE_TINY] name=" << name
                                                          << " idx=" << line << " amount=0 milk";
                }
            } else {
                raise(40.0, "milkMin40");
            }
        } else if (flags.marineProfile && lines.predigested[i]) {
            raise(40.0, "marineSolubleMin40");
        } else if (lines.cereal[i]) {
            raise(30.0, "cerealMin30");
        } else {
            state.amounts[i] = 0.0;
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_REMOVE_TINY] name=" << name
                                                  << " amount=" << amount << " reason=unclassifiedTiny";
        }
    }

    // Each pass moves one group and then measures the total again. It ends within 0.5 g of 1000 or
    // when nothing can move; the limit of 64 bounds the loop in any case.
    for (int pass = 0; pass < 64; ++pass) {
        const double total = guidedCleanupDryTotal(state);
        if (std::abs(total - 1000.0) <= 0.5)
            break;
        if (total > 1000.5) {
            const double needed = total - 1000.0;
            // The || stops at the first group that gave something, so milk is touched only once
            // cereals are at their floor, and fishmeal last. With 100 too much and 80 to spare in
            // cereals, the first pass takes 80 and the next takes 20 from milk.
            if (trimGroup(state, lines, lines.cereal, needed, 40.0) || trimGroup(state, lines, lines.milk, needed, 40.0)
                || trimGroup(state, lines, lines.fishmeal, needed, 180.0))
                continue;
            break;
        }
        const double needed = 1000.0 - total;
        // Cereals are filled up to their caps before fishmeal gets anything, and milk proteins
        // follow only when neither has room.
        if (raiseGroup(state, lines, needed, true) || raiseGroup(state, lines, needed, false))
            continue;
        bool moved = false;
        for (qsizetype i = 0; i < count && !moved; ++i) {
            const int line = int(i);
            if (!lines.movable[i] || !lines.milk[i])
                continue;
            const double h = std::max(0.0, guidedCleanupLineCap(state, line) - state.amounts[i]);
            if (h <= 0.001)
                continue;
            // Milk is filled one line per pass and to 80 at most. A line of 60 with a cap of 120
            // and 50 needed gets 20; the next pass goes on to another milk line with the remaining
            // 30.
            const double add = std::min({h, std::max(0.0, 80.0 - state.amounts[i]), needed});
            if (add > 0.001) {
                state.amounts[i] += add;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_CLEANUP_TOTAL] before=" << dryBefore
                                          << " after=" << guidedCleanupDryTotal(state);
}
