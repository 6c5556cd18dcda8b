/*
 * Shifts grams between the dry ingredients of a plan so that marine, milk and base totals meet
 * their targets. The functions work in place on the shared `state.amounts`, indexed by ingredient
 * position, and find their givers and receivers through the buckets and classes held in the state.
 * Three helpers do the moving: one takes from donors above a floor, two give up to each item's
 * cap. The anchor reserve, foundation reserve and template act on the marine fishmeal style only,
 * and the template overwrites amounts set before it.
 */
#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedStructuredPlan.h"
#include "guided/GuidedTexts.h"

#include <algorithm>

// The style corrections of a boilie's structured plan: marine floor and
// reserves, milk cap, base fill or trim and the marine slot template.

namespace {

bool isMarineFishmealStyle(const GuidedPlanState &state)
{
    return state.styleId == QLatin1String("marine_fishmeal");
}

double milkCapOf(const GuidedPlanState &state)
{
    // The limit is for the milk bucket as a whole, in grams; both the milk cap and the base fill
    // read it here, so they agree.
    return state.isMilk ? 320.0 : 180.0;
}

// Positions come out bucket by bucket in the order asked for; a bucket without items adds nothing.
QList<int> itemsOf(const GuidedPlanState &state, std::initializer_list<int> buckets)
{
    QList<int> out;
    for (int bucket : buckets)
        out += state.bucketItems.value(bucket);
    return out;
}

} // namespace

// Takes up to `wanted` grams, each donor giving in proportion to what it holds above `floor`. With
// donors at 100 and 50, a floor of 25 and 40 wanted, the spares are 75 and 25, so they give 30 and
// 10 and end at 70 and 40. Returns what was really taken, which is less than `wanted` when the
// spares run out.
double guidedTakeFromDonors(GuidedPlanState &state, const QList<int> &donors, double wanted, double floor)
{
    if (wanted <= 1e-6)
        return 0.0;
    double available = 0.0;
    for (int i : donors)
        available += std::max(0.0, state.amounts[i] - floor);
    const double taken = std::min(wanted, available);
    if (taken <= 1e-6)
        return 0.0;
    for (int i : donors) {
        const double spare = std::max(0.0, state.amounts[i] - floor);
        // Dividing by `available` needs no guard of its own, because the return above has ruled
        // out a value near zero. The outer maximum keeps rounding from pushing a donor under the
        // floor, and leaves a donor that started below it unchanged.
        state.amounts[i] = std::max(floor, state.amounts[i] - spare / available * taken);
    }
    return taken;
}

// Puts the grams on the one position with the highest anchor score, up to its cap, and returns
// what fitted. A full best item does not pass the rest to the next best, so callers must count the
// returned grams, not the offered ones.
double guidedGiveToBestMarineMeal(GuidedPlanState &state, const QList<int> &positions, double grams)
{
    if (grams <= 1e-6 || positions.isEmpty())
        return 0.0;
    int best = -1;
    int bestScore = -1;
    for (int i : positions) {
        const int score = state.classesOf(i).anchorScore;
        // The strict comparison keeps the first position on a tie, and starting from -1 lets an
        // item with score 0 be chosen.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0)
        return 0.0;
    const double room = std::max(0.0, state.capOf(best) - state.amounts[best]);
    const double given = std::min(grams, room);
    if (given <= 1e-6)
        return 0.0;
    state.amounts[best] += given;
    return given;
}

// Spreads grams over the positions in proportion to the room under each cap. With rooms of 60 and
// 20 and 40 g to give, they receive 30 and 10. As no more than the summed room is given, no item
// passes its cap; the caller gets back the grams placed.
double guidedGiveWithinCaps(GuidedPlanState &state, const QList<int> &positions, double grams)
{
    if (grams <= 1e-6 || positions.isEmpty())
        return 0.0;
    double room = 0.0;
    for (int i : positions)
        room += std::max(0.0, state.capOf(i) - state.amounts[i]);
    const double given = std::min(grams, room);
    if (given <= 1e-6)
        return 0.0;
    for (int i : positions) {
        const double own = std::max(0.0, state.capOf(i) - state.amounts[i]);
        if (own > 1e-6)
            state.amounts[i] += own / room * given;
    }
    return given;
}

// Raises the main marine proteins toward 300 g for a marine plan, or 220 g when only the fishmeal
// category was chosen, by taking from the carriers in buckets 3 and 4. The carriers keep at least
// 80 g together, so the floor is a goal that may be missed.
void guidedPlanMarineFloor(GuidedPlanState &state)
{
    if (!state.isMarine && !state.hasFishmealCategory)
        return;
    static const GuidedKeywordList mainWords("lt94|lt-94|fishmeal|fish meal|cpsp|pre-digested|predigested|krill meal|"
                                             "shrimp meal|squid meal|mussel meal");
    const QList<int> bucket0 = state.bucketItems.value(0);
    QList<int> marine;
    for (int i : bucket0) {
        if (mainWords.foundIn(state.searchTexts[i]))
            marine << i;
    }
    // With none of the words found, the whole of bucket 0 stands in as the marine group.
    if (marine.isEmpty())
        marine = bucket0;
    const QList<int> carriers = itemsOf(state, {3, 4});
    const double wanted = state.isMarine ? 300.0 : 220.0;
    const double before = state.sumOf(marine);
    double donated = 0.0;
    if (!marine.isEmpty() && before + 1.0 < wanted) {
        const double need = wanted - before;
        double headroom = 0.0;
        for (int i : std::as_const(marine))
            headroom += std::max(0.0, state.capOf(i) - state.amounts[i]);
        const double take = std::min(need, headroom);
        const double carrierTotal = state.sumOf(carriers);
        // Three limits meet here: what is missing, what fits under the caps and what the carriers
        // can spare. With 100 g marine, 300 wanted, ample headroom and 250 g of carriers, the
        // donation is 170, not 200.
        const double donate = std::min(take, std::max(0.0, carrierTotal - 80.0));
        if (donate > 0.5) {
            for (int i : std::as_const(marine)) {
                // From zero there are no proportions to scale, so the donation is split evenly;
                // otherwise existing proportions are kept. Taking 100 g to 270 g multiplies each
                // item by 2.7, before its cap is applied.
                if (before <= 1e-6)
                    state.amounts[i] = std::min(donate / double(marine.size()), state.capOf(i));
                else
                    state.amounts[i] = std::min(state.amounts[i] * (before + donate) / before, state.capOf(i));
            }
            if (carrierTotal > 1e-6) {
                for (int i : carriers)
                    state.amounts[i] *= (carrierTotal - donate) / carrierTotal;
            }
            donated = donate;
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_MARINE_FLOOR] wanted=" << wanted << " before=" << before
                                          << " after=" << state.sumOf(marine) << " donated=" << donated;
}

// Secures minimum amounts of marine anchors: main fishmeal toward 180 g, predigested toward 60 g
// and all three roles together toward 280 g. The combined step comes last because it counts what
// the first two have already added. Attractors, role 4, are left out.
void guidedPlanMarineAnchorReserve(GuidedPlanState &state)
{
    if (!isMarineFishmealStyle(state))
        return;
    QList<int> main, predigested, meal, combined, donors;
    for (int i : std::as_const(state.dryCandidates)) {
        const int role = state.classesOf(i).anchorRole;
        if (role == 1)
            main << i;
        else if (role == 2)
            predigested << i;
        else if (role == 3)
            meal << i;
        if (role >= 1 && role <= 3)
            combined << i;
        const int bucket = state.bucketOf(i);
        // Marine proteins are barred from donating, or one anchor would be filled at the expense
        // of another.
        if (state.classesOf(i).marineProteinKind == 0 && (bucket == 1 || bucket == 3 || bucket == 4))
            donors << i;
    }
    const double mainBefore = state.sumOf(main);
    const double cpspBefore = state.sumOf(predigested);
    const double combinedBefore = state.sumOf(combined);
    double donated = 0.0;
    // A single anchor has to carry the marine share alone, so it gets one goal of 250 g in place
    // of the separate role goals.
    if (combined.size() == 1) {
        const int only = combined.first();
        const double taken = guidedTakeFromDonors(state, donors, std::max(0.0, 250.0 - state.amounts[only]), 25.0);
        state.amounts[only] = std::min(state.amounts[only] + taken, state.capOf(only));
        donated = taken;
    } else {
        if (!main.isEmpty()) {
            const double taken = guidedTakeFromDonors(state, donors, std::max(0.0, 180.0 - state.sumOf(main)), 25.0);
            donated += guidedGiveToBestMarineMeal(state, main, taken);
        }
        if (!predigested.isEmpty()) {
            const double taken =
                guidedTakeFromDonors(state, donors, std::max(0.0, 60.0 - state.sumOf(predigested)), 25.0);
            donated += guidedGiveToBestMarineMeal(state, predigested, taken);
        }
        if (!combined.isEmpty()) {
            const double taken =
                guidedTakeFromDonors(state, donors, std::max(0.0, 280.0 - state.sumOf(combined)), 25.0);
            if (taken > 1e-6) {
                // An absent role has weight 0, so its share goes to the roles present. Without a
                // meal the weights total 80, and 40 g taken is offered as 27.5 to main and 12.5 to
                // predigested.
                const double wMain = main.isEmpty() ? 0.0 : 55.0;
                const double wPre = predigested.isEmpty() ? 0.0 : 25.0;
                const double wMeal = meal.isEmpty() ? 0.0 : 20.0;
                const double total = wMain + wPre + wMeal;
                if (total > 0.0) {
                    donated += guidedGiveToBestMarineMeal(state, main, wMain / total * taken);
                    donated += guidedGiveToBestMarineMeal(state, predigested, wPre / total * taken);
                    donated += guidedGiveToBestMarineMeal(state, meal, wMeal / total * taken);
                }
            }
        }
    }
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_MARINE_ANCHOR_RESERVE] mainBefore=" << mainBefore << " mainAfter=" << state.sumOf(main)
        << " cpspBefore=" << cpspBefore << " cpspAfter=" << state.sumOf(predigested)
        << " combinedBefore=" << combinedBefore << " combinedAfter=" << state.sumOf(combined)
        << " donated=" << donated;
}

// Lifts each candidate in the predigested fishmeal slot toward 58 g, as far as its cap and the
// donors allow. Donors keep 22 g here instead of the 25 of the anchor reserve, so one already
// drawn down to 25 can still give 3.
void guidedPlanFoundationReserve(GuidedPlanState &state)
{
    if (!isMarineFishmealStyle(state))
        return;
    QList<int> donors;
    for (int i : std::as_const(state.dryCandidates)) {
        const int bucket = state.bucketOf(i);
        // Role 2 is excluded so that a predigested fishmeal sitting in a donor bucket cannot feed
        // itself or another of its role.
        if ((bucket == 1 || bucket == 3 || bucket == 4)
            && state.classesOf(i).anchorRole != 2)
            donors << i;
    }
    for (int i : std::as_const(state.dryCandidates)) {
        if (state.classesOf(i).baseMixSlot != int(GuidedBaseMixSlot::PredigestedFishmeal)
            || !(state.amounts[i] < 57.999))
            continue;
        const double before = state.amounts[i];
        // At 40 g with a cap of 100 the request is 18 g. An item already at its cap asks for
        // nothing.
        const double want = std::min(std::max(0.0, state.capOf(i) - before), 58.0 - before);
        const double received = std::min(want, guidedTakeFromDonors(state, donors, want, 22.0));
        state.amounts[i] += received;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_FOUNDATION_RESERVE] kind=CpspMarineFloor before="
                                              << before << " after=" << state.amounts[i]
                                              << " target=58 min=58 donated=" << received;
    }
}

// Scales the milk bucket down to its limit and offers the excess to buckets 0, 3, 2 and 4. At 400
// g against a cap of 180, milk is multiplied by 0.45 and 220 g is offered.
void guidedPlanMilkCap(GuidedPlanState &state)
{
    const double cap = milkCapOf(state);
    const QList<int> milk = state.bucketItems.value(1);
    const double before = state.sumOf(milk);
    double after = before;
    if (before > cap + 0.001) {
        for (int i : milk)
            state.amounts[i] *= cap / before;
        after = cap;
        const double excess = before - cap;
        const QList<int> receivers = itemsOf(state, {0, 3, 2, 4});
        const double sum = state.sumOf(receivers);
        if (sum > 1e-6) {
            for (int i : receivers) {
                // Shares follow present amounts, so receivers at 300 and 100 are offered 165 and
                // 55 of 220 g. What a cap cuts off is not offered again, so the base sum can fall
                // here.
                const double share = state.amounts[i] / sum * excess;
                state.amounts[i] += std::min(share, std::max(0.0, state.capOf(i) - state.amounts[i]));
            }
        } else if (!receivers.isEmpty()) {
            // All receivers stand at zero, which makes proportions meaningless; equal parts are
            // used instead.
            for (int i : receivers)
                state.amounts[i] = std::min(state.amounts[i] + excess / double(receivers.size()), state.capOf(i));
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_MILK_CAP] before=" << before << " after=" << after
                                          << " cap=" << cap;
}

// Brings the base sum to the budget from either side, with 0.1 g of tolerance. Too much is trimmed
// by scaling; too little is filled bucket by bucket within caps, and `fillFailed` is set if that
// is not enough.
void guidedPlanFillOrTrim(GuidedPlanState &state)
{
    const double milkCap = milkCapOf(state);
    double baseSum = state.baseSum();
    if (baseSum > state.baseBudget + 0.1) {
        QList<int> trim;
        for (int i : std::as_const(state.dryCandidates)) {
            if (state.amounts[i] > 5.0)
                trim << i;
        }
        const double trimSum = state.sumOf(trim);
        const double excess = baseSum - state.baseBudget;
        // Items of 5 g or less are spared only if the larger ones can absorb the whole excess
        // above 5 g each. With 200, 100 and 4 and an excess of 30, the first two are scaled by 0.9
        // to 180 and 90 and the 4 stays. Otherwise every candidate is scaled alike.
        if (!trim.isEmpty() && trimSum - 5.0 * double(trim.size()) > excess + 0.001) {
            for (int i : std::as_const(trim))
                state.amounts[i] = std::max(5.0, state.amounts[i] * (trimSum - excess) / trimSum);
        } else if (baseSum > 1e-6) {
            for (int i : std::as_const(state.dryCandidates))
                state.amounts[i] *= state.baseBudget / baseSum;
        }
        return;
    }
    if (baseSum >= state.baseBudget - 0.1)
        return;

    const bool marineFirst = state.isMarine || state.hasFishmealCategory;
    const int orderMarine[] = {0, 3, 4, 2, 1, 5};
    const int orderPlain[] = {3, 4, 2, 1, 0, 5};
    // The order is a priority: one bucket is filled to its caps before the next sees any of the
    // gap. Marine plans fill bucket 0 first; the others begin with the carriers and reach it just
    // before bucket 5.
    const int *order = marineFirst ? orderMarine : orderPlain;
    for (int round = 0; round < 12; ++round) {
        double gap = state.baseBudget - baseSum;
        if (gap <= 0.1)
            break;
        double added = 0.0;
        for (int k = 0; k < 6 && gap > 0.1; ++k) {
            const int bucket = order[k];
            const QList<int> items = state.bucketItems.value(bucket);
            if (items.isEmpty())
                continue;
            if (bucket == 1 && state.sumOf(items) >= milkCap - 0.001)
                continue;
            double room = 0.0;
            for (int i : items)
                room += std::max(0.0, state.capOf(i) - state.amounts[i]);
            if (room > 0.01) {
                const double give = std::min(gap, room);
                for (int i : items) {
                    const double own = std::max(0.0, state.capOf(i) - state.amounts[i]);
                    if (own > 0.01)
                        state.amounts[i] += own / room * give;
                }
                gap -= give;
                added += give;
            }
            // Item caps alone do not hold the group limit. Milk at 170 that receives 30 stands at
            // 200; with a limit of 180 it is scaled by 0.9, and 20 g returns to the gap for later
            // buckets or rounds.
            if (bucket == 1) {
                const double milkSum = state.sumOf(items);
                if (milkSum > milkCap) {
                    for (int i : items)
                        state.amounts[i] *= milkCap / milkSum;
                    const double removed = milkSum - milkCap;
                    added -= removed;
                    gap += removed;
                }
            }
        }
        // A round that places almost nothing means the usable room is gone, so more rounds would
        // not help.
        if (added < 0.05)
            break;
        baseSum = state.baseSum();
    }
    baseSum = state.baseSum();
    if (baseSum < state.baseBudget - 0.1) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_NORMALIZE_FAILED] scalableDry=" << baseSum
                                              << " target=" << state.baseBudget;
        // The last grams go to the carriers in equal parts without looking at their caps. The
        // failure flag is set even when this closes the gap, and guidedPlanLogTotals reports it.
        const QList<int> carriers = itemsOf(state, {3, 4});
        if (!carriers.isEmpty()) {
            const double part = (state.baseBudget - baseSum) / double(carriers.size());
            for (int i : carriers)
                state.amounts[i] += part;
        }
        state.fillFailed = true;
    }
}

// Replaces the computed amounts with fixed nominal grams per base-mix slot, then scales the result
// to the base budget. One candidate holds each slot from 1 to 9; other candidates in that slot go
// to zero.
void guidedPlanMarineTemplate(GuidedPlanState &state, const GuidedPlanRequest &request)
{
    if (!isMarineFishmealStyle(state))
        return;
    // Slots and scores once per candidate: the loops below ask for them per slot.
    QHash<int, int> slotByPosition;
    QHash<int, int> scores;
    for (int i : std::as_const(state.dryCandidates)) {
        slotByPosition.insert(i, state.classesOf(i).baseMixSlot);
        scores.insert(i, state.classesOf(i).baseMixScore);
    }
    auto slotOf = [&slotByPosition](int i) { return slotByPosition.value(i); };
    auto scoreOf = [&scores](int i) { return scores.value(i); };
    int holder[12];
    std::fill(std::begin(holder), std::end(holder), -1);
    for (int slot = 1; slot <= 9; ++slot) {
        int best = -1;
        int bestScore = -1;
        QList<int> inSlot;
        for (int i : std::as_const(state.dryCandidates)) {
            if (slotOf(i) != slot)
                continue;
            inSlot << i;
            // Scores are compared strictly, so the earlier candidate wins a tie.
            if (scoreOf(i) > bestScore) {
                best = i;
                bestScore = scoreOf(i);
            }
        }
        holder[slot] = best;
        for (int i : std::as_const(inSlot)) {
            if (i != best && state.amounts[i] > 1e-6) {
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_REFERENCE_DUPLICATE_REMOVED] slot=" << guidedBaseMixSlotKey(slot)
                    << " name=" << state.ingredients[i]->name << " previousAmount=" << state.amounts[i];
                state.amounts[i] = 0.0;
            }
        }
    }
    // A slot without a holder is passed over, and its nominal grams are made up only through the
    // rescale at the end.
    auto assign = [&](int slot, double grams) {
        const int i = holder[slot];
        if (i < 0 || grams <= 1e-6)
            return;
        state.amounts[i] = grams;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_TEMPLATE_ASSIGN] slot="
                                              << guidedBaseMixSlotKey(slot) << " name=" << state.ingredients[i]->name
                                              << " amount=" << grams;
    };
    // Without a predigested fishmeal the main slot rises from 210 to 230 g; the other 80 g of the
    // nominal 100 is left to the rescale.
    if (holder[2] < 0) {
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_REFERENCE_MISSING_PREDIGESTED] note=redistributeNominalToMainFishmealSlot";
        assign(1, 230.0);
    } else {
        assign(1, 210.0);
        assign(2, 100.0);
    }
    assign(3, 60.0);
    assign(4, 120.0);
    assign(7, 100.0);
    assign(5, 80.0);
    assign(6, 80.0);
    // The categories are compared with translated words, so the request must carry them in the
    // current language. When no category matches, the slot's holder keeps its earlier amount and
    // still takes part in the rescale.
    if (request.baseCategories.contains(GuidedText::tr("Milk protein"))
        || request.baseCategories.contains(GuidedText::tr("Protein base")))
        assign(8, 70.0);
    if (request.baseCategories.contains(GuidedText::tr("Birdfood")))
        assign(9, 70.0);
    const double sum = state.baseSum();
    // Nominal grams act as proportions. Slots 1 to 7 add up to 750; if they were the whole base
    // and the budget were 900, each would grow by 1.2 and main fishmeal would end at 252. Caps are
    // not consulted here.
    if (sum > 1e-6 && std::abs(sum - state.baseBudget) > 0.5) {
        for (int i : std::as_const(state.dryCandidates))
            state.amounts[i] *= state.baseBudget / sum;
    }
    // Runs after the rescale, so the summary shows final grams; the logging macro skips these
    // calls while debug output is off.
    auto slotSum = [&](int slot) {
        double total = 0.0;
        for (int i : std::as_const(state.dryCandidates)) {
            if (slotOf(i) == slot)
                total += state.amounts[i];
        }
        return total;
    };
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_REFERENCE_TEMPLATE_SUMMARY] main=" << slotSum(1) << " predigested=" << slotSum(2)
        << " support=" << slotSum(3) << " semolina=" << slotSum(4) << " soy=" << slotSum(7) << " wheat=" << slotSum(5)
        << " maizeRice=" << slotSum(6) << " milk=" << slotSum(8) << " birdfood=" << slotSum(9)
        << " dryFunctional=" << state.functionalSum << " dryShelf=" << state.shelfSum
        << " dryTotal=" << state.fixedDry + state.baseSum();
}
