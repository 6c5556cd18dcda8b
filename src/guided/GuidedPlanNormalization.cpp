/*
 * Tidies and balances the dry amounts of a plan, moving grams between candidates in the shared
 * `state.amounts` until they fit the base budget. Tiny amounts are dropped or raised first, and
 * proportional scaling then restores the sum, mostly bounded by a style cap per item. Two
 * functions act on the marine fishmeal style alone: one limits the cereal carriers, the other
 * steers the dry total to 1000 g. As capped steps can stop short of the budget,
 * guidedPlanDryGuarantee may finally scale past the caps. guidedPlanLogTotals only reads the
 * state.
 */
#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedCerealKinds.h"
#include "guided/GuidedItemAmounts.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedStructuredClassifiers.h"
#include "guided/GuidedStructuredPlan.h"
#include "platform/DiagnosticSwitches.h"

#include <algorithm>

// The last stages of a boilie's structured plan: tiny items, rescaling, the
// marine carrier cap and dry total, the accounting lines and the guarantee
// that the base budget is reached.

namespace {

bool isMarineFishmealStyle(const GuidedPlanState &state)
{
    return state.styleId == QLatin1String("marine_fishmeal");
}

/** The style cap of `i`: recorded with the role caps, since buckets no longer change; computed when not recorded. */
double styleCapOf(const GuidedPlanState &state, int i)
{
    // A result of 0 or less means "no cap": each user below tests for a value above 0 before
    // limiting an amount.
    const auto found = state.roleCaps.constFind(i);
    if (found != state.roleCaps.constEnd())
        return *found;
    return guidedStyleRoleOf(state.searchTexts[i], state.bucketOf(i), state.style);
}

} // namespace

// Clears up amounts under 15 g, either by removing the item or by raising it to 20 g, and settles
// the difference among the remaining items. `freed` is signed: positive grams are to be handed
// out, negative ones collected.
void guidedPlanTinyItems(GuidedPlanState &state)
{
    double freed = 0.0;
    QSet<int> removed;
    for (int i : std::as_const(state.dryCandidates)) {
        const double amount = state.amounts[i];
        if (!(amount > 0.0 && amount < 15.0))
            continue;
        const double cap = styleCapOf(state, i);
        const int bucket = state.bucketOf(i);
        // An item is dropped if its cap would not allow the 20 g minimum, or if it lies outside
        // buckets 0, 3 and 4. An item at 10 g with a cap of 18 goes in any bucket; in bucket 3
        // without a cap it is raised.
        if ((cap > 0.0 && cap < 20.0) || (bucket != 0 && bucket != 3 && bucket != 4)) {
            freed += amount;
            state.amounts[i] = 0.0;
            removed.insert(i);
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_TINY_DRY_REMOVED] name=" << state.ingredients[i]->name
                                                  << " amount=" << amount << " bucket=" << bucket;
        } else {
            state.amounts[i] = 20.0;
            // Raising uses up grams: removing one item of 12 and raising another from 14 to 20
            // leaves 12 - 6 = 6 to hand out.
            freed -= 20.0 - amount;
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_TINY_DRY_RAISED] name=" << state.ingredients[i]->name
                                                  << " old=" << amount << " new=20 bucket=" << bucket;
        }
    }
    if (std::abs(freed) <= 0.01)
        return;
    // The marine style settles the difference within buckets 0, 3 and 4 and so leaves milk and
    // birdfood buckets alone; other styles draw on buckets 0 to 5.
    const QList<int> order = isMarineFishmealStyle(state) ? QList<int>{0, 3, 4} : QList<int>{3, 4, 0, 1, 2, 5};
    QList<int> recipients;
    for (int bucket : order) {
        for (int i : state.bucketItems.value(bucket)) {
            // Removed items must stay at zero, or the next step would bring tiny amounts back.
            if (removed.contains(i) || !(state.amounts[i] > 0.0))
                continue;
            const double cap = styleCapOf(state, i);
            // An item at its cap can take no more, but it may still give, so it is skipped only
            // when grams are handed out.
            if (cap > 0.0 && state.amounts[i] >= cap - 0.01 && freed > 0.0)
                continue;
            recipients << i;
        }
    }
    const double sum = state.sumOf(recipients);
    if (sum <= 1e-6)
        return;
    for (int i : std::as_const(recipients)) {
        // Each recipient moves in proportion to its amount: with 200 and 100 and 30 g freed they
        // become 220 and 110. The cap then cuts the gain, and the lower bound stops a collection
        // from going below zero.
        double amount = state.amounts[i] + state.amounts[i] / sum * freed;
        const double cap = styleCapOf(state, i);
        if (cap > 0.0)
            amount = std::min(amount, cap);
        state.amounts[i] = std::max(0.0, amount);
    }
}

// Scales the non-zero candidates to the base budget in one pass, leaving differences up to 0.1 g.
// Zeroed items stay out. With a budget of 900 and 600 g present, each amount grows by 1.5 until
// its cap cuts it, so the sum can still end short.
void guidedPlanRescale(GuidedPlanState &state)
{
    const double baseSum = state.baseSum();
    if (!(baseSum > 1e-6) || std::abs(baseSum - state.baseBudget) <= 0.1)
        return;
    QList<int> positive;
    for (int i : std::as_const(state.dryCandidates)) {
        if (state.amounts[i] > 1e-6)
            positive << i;
    }
    const double positiveSum = state.sumOf(positive);
    if (positiveSum <= 1e-6)
        return;
    for (int i : std::as_const(positive)) {
        double amount = state.amounts[i] * state.baseBudget / positiveSum;
        const double cap = styleCapOf(state, i);
        if (cap > 0.0)
            amount = std::min(amount, cap);
        state.amounts[i] = amount;
    }
}

// Holds the carriers of buckets 3 and 4 to 430 g together in the marine fishmeal style and passes
// the excess to other groups within their caps. Carriers at 500 g are multiplied by 0.86 and 70 g
// moves on.
void guidedPlanMarineCerealCap(GuidedPlanState &state)
{
    if (!isMarineFishmealStyle(state))
        return;
    QList<int> carriers, marine, bucket0, milk, birdSeed, others;
    static const GuidedKeywordList plantWords("soya flour|soy flour|pea protein|lupin");
    for (int i : std::as_const(state.dryCandidates)) {
        const int bucket = state.bucketOf(i);
        if (bucket == 3 || bucket == 4) {
            carriers << i;
            continue;
        }
        // Every non-carrier is noted here, including those that fit none of the groups below, so
        // that the last attempt can reach them.
        others << i;
        // The protein kind is checked before the bucket, so a marine protein counts as marine
        // wherever it was sorted.
        if (state.classesOf(i).marineProteinKind != 0)
            marine << i;
        else if (bucket == 0)
            bucket0 << i;
        else if (bucket == 1 || (bucket == 8 && plantWords.foundIn(state.searchTexts[i])))
            milk << i;
        else if (bucket == 2 || bucket == 5)
            birdSeed << i;
    }
    const double before = state.sumOf(carriers);
    if (!(before > 430.001) || carriers.isEmpty())
        return;
    for (int i : std::as_const(carriers))
        state.amounts[i] *= 430.0 / before;
    double left = before - 430.0;
    // Groups are served in turn, each offered only what the earlier ones could not hold. With 70 g
    // to place and 50 g of room in the marine group, the next group is offered 20. `left` has to
    // shrink by the grams really placed, or they would be given twice.
    for (const QList<int> *group : {&marine, &bucket0, &milk, &birdSeed, &marine, &bucket0})
        left -= guidedGiveWithinCaps(state, *group, left);
    // More than half a gram still without a place is offered to all non-carriers. Grams that find
    // no room here do not return to the carriers, so the base sum can drop.
    if (left > 0.5)
        left -= guidedGiveWithinCaps(state, others, left);
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_MARINE_CEREAL_BINDER_CAP] before=" << before
                                          << " after=" << state.sumOf(carriers) << " excessMoved=" << before - 430.0;
}

// Steers the whole dry total, not just the base, to 1000 g for the marine fishmeal style. The
// correction works both ways, and differences up to 0.5 g are left alone.
void guidedPlanFinalNonZeroTotal(GuidedPlanState &state)
{
    if (!isMarineFishmealStyle(state))
        return;
    const double before = state.dryTotal(true);
    const double adjust = 1000.0 - before;
    if (std::abs(adjust) <= 0.5)
        return;
    QList<int> receivers;
    for (int i : std::as_const(state.dryCandidates)) {
        if (!(state.amounts[i] > 0.05))
            continue;
        // Main fishmeal and the semolina, wheat, maize or rice and soy slots absorb the
        // correction, so predigested fishmeal, milk and birdfood keep their amounts while one of
        // these receivers is present.
        const GuidedBaseMixSlot slot = GuidedBaseMixSlot(state.classesOf(i).baseMixSlot);
        if (slot == GuidedBaseMixSlot::MainFishmeal || slot == GuidedBaseMixSlot::Semolina
            || slot == GuidedBaseMixSlot::WheatWholemeal || slot == GuidedBaseMixSlot::MaizeRice
            || slot == GuidedBaseMixSlot::SoyFlour)
            receivers << i;
    }
    // With none of those slots filled, every candidate above 0.05 g shares the correction instead.
    if (receivers.isEmpty()) {
        for (int i : std::as_const(state.dryCandidates)) {
            if (state.amounts[i] > 0.05)
                receivers << i;
        }
    }
    const double sum = state.sumOf(receivers);
    if (sum > 1e-6) {
        for (int i : std::as_const(receivers)) {
            // A total of 970 gives a correction of 30; receivers at 200 and 100 gain 20 and 10.
            // Caps may cut this, so 1000 is a goal and the log records what was reached.
            double amount = state.amounts[i] + state.amounts[i] / sum * adjust;
            const double cap = styleCapOf(state, i);
            if (cap > 0.0)
                amount = std::min(amount, cap);
            state.amounts[i] = std::max(0.0, amount);
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_NONZERO_DRY_TOTAL] dryTotalBefore=" << before
                                          << " dryTotalAfter=" << state.dryTotal(true) << " adjusted=" << adjust;
}

// Adds the dry amounts up in several independent ways and writes them to the debug log without
// changing the plan. The same grams can appear in more than one sum, so the figures are not parts
// of a single total.
void guidedPlanLogTotals(const GuidedPlanState &state, const GuidedPlanRequest &request)
{
    const double baseSum = state.baseSum();
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_DRY_NORMALIZE_FINAL] dryTotal=" << state.fixedDry + baseSum << " fixedDry=" << state.fixedDry
        << " scalableDry=" << baseSum << " targetScalable=" << state.baseBudget << " failed=" << int(state.fillFailed);

    double dryTotal = 0.0, dryShelf = 0.0, dryFunctional = 0.0, dryBase = 0.0;
    double marine = 0.0, milk = 0.0, cerealBinder = 0.0, birdfood = 0.0, functional = 0.0, shelf = 0.0, other = 0.0;
    double mainFishmeal = 0.0, cpsp = 0.0, genericMarine = 0.0, carriers = 0.0;
    for (qsizetype k = 0; k < state.ingredients.size(); ++k) {
        const int i = int(k);
        // Liquids are left out because their amounts would distort sums meant as grams of dry mix.
        if (!state.ingredients[i] || guidedIsLiquidIngredient(*state.ingredients[i], state.searchTexts[i]))
            continue;
        const double amount = state.amounts[i];
        dryTotal += amount;
        const bool isShelf = state.shelf.contains(i);
        const bool isFunctional = state.pureFunctional.contains(i);
        if (isShelf)
            dryShelf += amount;
        if (isFunctional)
            dryFunctional += amount;
        if (state.base.contains(i) || state.binderSplit.contains(i))
            dryBase += amount;
        // The recorded bucket decides first; shelf and then functional membership count only for
        // items without one. The per-item log below resolves its bucket in the same order.
        if (state.itemBucket.contains(i)) {
            switch (state.itemBucket.value(i)) {
            case 0:
                marine += amount;
                break;
            case 1:
                milk += amount;
                break;
            case 2:
                birdfood += amount;
                break;
            case 3:
            case 4:
            case 5:
                cerealBinder += amount;
                break;
            case 6:
                functional += amount;
                break;
            case 7:
                shelf += amount;
                break;
            default:
                other += amount;
                break;
            }
            // Narrower than `cerealBinder`, which also counts bucket 5. The anchor summary prints
            // this sum under the name cerealBinderG, so it can differ from cerealBinder in the dry
            // summary.
            if (state.itemBucket.value(i) == 3 || state.itemBucket.value(i) == 4)
                carriers += amount;
        } else if (isShelf) {
            shelf += amount;
        } else if (state.functional.contains(i)) {
            functional += amount;
        } else {
            other += amount;
        }
        // Counted by protein kind whatever the bucket, so these sums need not match `marine`,
        // which follows bucket 0.
        const int kind = state.classesOf(i).marineProteinKind;
        if (kind == 1 || kind == 2 || kind == 4)
            mainFishmeal += amount;
        else if (kind == 3)
            cpsp += amount;
        else if (kind == 5)
            genericMarine += amount;
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_AMOUNT_BUCKETS] dryBase=" << dryBase
                                          << " dryFunctional=" << dryFunctional << " dryShelf=" << dryShelf
                                          << " liquidMl=" << state.liquidTotal;
    // A low total is reported only when base ingredients exist, since without them there is
    // nothing to fill up with.
    if (dryTotal < 900.0 && !state.base.isEmpty()) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_TARGET_INCOMPLETE] dryTotal=" << dryTotal
                                              << " baseCount=" << state.base.size();
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_TARGET] fixedDry=" << state.fixedDry
                                          << " baseBudget=" << state.baseBudget << " dryTotal=" << dryTotal
                                          << " liquidTotal=" << state.liquidTotal;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_TOTAL_FINAL] dryTotal=" << dryTotal
                                          << " liquidTotal=" << state.liquidTotal << " scalableDry=" << dryBase
                                          << " fixedDry=" << state.fixedDry << " style=" << request.boilieStyle;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_STRUCTURED_TOTALS] dryTotal=" << dryTotal
                                          << " liquidTotal=" << state.liquidTotal << " eggSystem=" << request.eggSystem;
    // Item lines need this switch besides the debug level. Unlike the sums above, the loop
    // includes liquids.
    if (diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER")) {
        for (qsizetype k = 0; k < state.ingredients.size(); ++k) {
            const int i = int(k);
            if (!state.ingredients[i])
                continue;
            const int kind = state.classesOf(i).shelfKind;
            const int bucket = state.itemBucket.contains(i) ? state.itemBucket.value(i)
                               : state.shelf.contains(i)    ? 7
                               : state.functional.contains(i) ? 6
                                                              : 8;
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_AMOUNT_ITEM] name=" << state.ingredients[i]->name
                                                  << " role=" << guidedShelfKindName(kind)
                                                  << " amount=" << state.amounts[i];
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FINAL_AMOUNT] name=" << state.ingredients[i]->name
                                                  << " tab=" << recipeLineTypeWord(state.ingredients[i]->form)
                                                  << " bucket=" << bucket
                                                  << " grams=" << state.amounts[i];
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_RECIPE_DRY_SUMMARY] style=" << state.styleId
                                          << " dryTotal=" << dryTotal << " marine=" << marine << " milk=" << milk
                                          << " cerealBinder=" << cerealBinder << " birdfood=" << birdfood
                                          << " functional=" << functional << " shelf=" << shelf << " other=" << other;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_MARINE_ANCHOR_SUMMARY] style=" << state.styleId
                                          << " mainFishmealG=" << mainFishmeal << " cpspG=" << cpsp
                                          << " genericMarineG=" << genericMarine << " cerealBinderG=" << carriers
                                          << " dryTotal=" << dryTotal;
}

// Closes a remaining gap to the base budget in up to three steps: fill the room under the caps,
// scale all candidates, then top up one by one. Without dry candidates it does nothing, so an
// empty plan stays empty.
void guidedPlanDryGuarantee(GuidedPlanState &state)
{
    if (state.dryCandidates.isEmpty())
        return;
    const double before = state.dryTotal();
    bool usedFallbackScale = false;
    if (state.baseSum() + 0.45 < state.baseBudget) {
        QList<int> order;
        QHash<int, GuidedCerealBaseKind> kindOf;
        // The cereal kind is worked out once per candidate, as the lambda below asks for it on
        // each of its four calls.
        for (int i : std::as_const(state.dryCandidates))
            kindOf.insert(i, guidedCerealBaseKind(state.searchTexts[i]));
        auto addKinds = [&](std::initializer_list<GuidedCerealBaseKind> kinds) {
            for (int i : std::as_const(state.dryCandidates)) {
                const GuidedCerealBaseKind kind = kindOf.value(i);
                // Each candidate may enter the list once only; a second entry would count its room
                // twice and give it a double share.
                if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end() && !order.contains(i))
                    order << i;
            }
        };
        addKinds({GuidedCerealBaseKind::Semolina});
        addKinds({GuidedCerealBaseKind::SoyFlour});
        addKinds({GuidedCerealBaseKind::WheatFlour, GuidedCerealBaseKind::WholemealFlour});
        addKinds({GuidedCerealBaseKind::RiceFlour, GuidedCerealBaseKind::MaizeFlour});
        if (isMarineFishmealStyle(state)) {
            for (int i : std::as_const(state.dryCandidates)) {
                if (state.classesOf(i).marineProteinKind != 0 && !order.contains(i))
                    order << i;
            }
        }
        // Adds everyone not yet listed, so the room measured below covers all candidates and not
        // just cereals and marine proteins.
        for (int i : std::as_const(state.dryCandidates)) {
            if (!order.contains(i))
                order << i;
        }
        for (int round = 0; round < 48 && !order.isEmpty(); ++round) {
            const double gap = state.baseBudget - state.baseSum();
            if (gap <= 0.5)
                break;
            double room = 0.0;
            for (int i : std::as_const(order))
                room += std::max(0.0, state.capOf(i) - state.amounts[i]);
            // All caps are reached, so more rounds cannot help and the scaling below has to supply
            // the rest.
            if (room <= 0.001)
                break;
            // Limiting the gift to the summed room keeps each share within its own cap. With a gap
            // of 60 and rooms of 90 and 30, the items receive 45 and 15.
            const double give = std::min(gap, room);
            for (int i : std::as_const(order)) {
                const double own = std::max(0.0, state.capOf(i) - state.amounts[i]);
                if (own > 1e-6)
                    state.amounts[i] += own / room * give;
            }
        }
    }
    const double baseSum = state.baseSum();
    // Here the budget takes priority over the caps: 800 g against a budget of 880 multiplies every
    // candidate by 1.1, even those at their cap. The same line brings an excess down. A base sum
    // near zero is left out because it cannot be scaled.
    if (baseSum > 1e-6 && std::abs(baseSum - state.baseBudget) > 0.45) {
        for (int i : std::as_const(state.dryCandidates))
            state.amounts[i] *= state.baseBudget / baseSum;
        usedFallbackScale = true;
    }
    if (state.baseSum() + 0.45 < state.baseBudget) {
        for (int i : std::as_const(state.dryCandidates)) {
            // Read again for each item, because the gift before it has changed the base sum;
            // giving ends once 0.5 g or less is missing.
            const double gap = state.baseBudget - state.baseSum();
            if (gap <= 0.5)
                break;
            const double give = std::min(gap, std::max(0.0, state.capOf(i) - state.amounts[i]));
            if (give > 0.001)
                state.amounts[i] += give;
        }
    }
    const double after = state.dryTotal();
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_GUARANTEE] before=" << before << " after=" << after
                                          << " delta=" << after - before
                                          << " usedFallbackScale=" << (usedFallbackScale ? "true" : "false");
}
