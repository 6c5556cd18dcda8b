/*
 * Works out the amounts of a guided recipe, one per selected ingredient, by passing one
 * GuidedPlanState through a fixed chain of stages. guidedPlanStart sorts the selections and sets
 * the starters of functional, shelf and liquid items; wafters and pop-ups then get their base in
 * one step and are done. For a boilie, base and binder items go into six buckets, the grams left
 * beside the fixed dry items are shared over the buckets and then over their items, and caps and
 * usage limits follow. Lists, buckets and caps hold selection positions, not catalog indexes, and
 * later stages read what earlier ones stored.
 */
#include "guided/GuidedStructuredPlan.h"

#include "catalog/IngredientKeywordRules.h"
#include "guided/GuidedFinalCleanup.h"
#include "guided/GuidedItemAmounts.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedStructuredClassifiers.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedTexts.h"
#include "platform/DiagnosticSwitches.h"

#include <algorithm>

namespace {

// Stages with an item loop ask once before it and keep the answer, so the switch is not looked up
// for each item.
bool detailLines()
{
    return diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER");
}

bool has(const QString &text, const char *word)
{
    return guidedTextHasKeyword(text, QLatin1String(word));
}

// Writes the same three tags as a wafter or pop-up run, so a log reader finds them even when
// nothing was planned.
void logZeroPlan(const GuidedPlanRequest &request)
{
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_STRUCTURED_BUCKETS] dryBase=0 dryFunctional=0 dryShelf=0 liquids=0";
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_DRY_TARGET] fixedDry=0 baseBudget=0 dryTotal=0 liquidTotal=0";
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_STRUCTURED_TOTALS] dryTotal=0 liquidTotal=0 eggSystem="
                                          << request.eggSystem;
}

/** Equal parts of `grams` to `positions`, each at most `limit`. */
void splitEqually(GuidedPlanState &state, const QList<int> &positions, double grams, double limit = 1e18)
{
    // Also keeps the division below away from a zero count.
    if (positions.isEmpty())
        return;
    // Grams cut off by the limit are not passed on to the other items: 300 g over two items with a
    // limit of 120 sets 120 each and leaves 60 g unassigned. Amounts are overwritten, not added
    // to.
    const double part = grams / double(positions.size());
    for (int i : positions)
        state.amounts[i] = std::min(part, limit);
}

} // namespace

bool guidedPlanStart(GuidedPlanState &state, const GuidedPlanRequest &request)
{
    const qsizetype count = request.selections.size();
    // Everything from an earlier run is dropped, so a used state may be passed in again. The lists
    // are then sized to the selection count, which keeps one entry per selection even for those
    // skipped below.
    state = GuidedPlanState();
    state.amounts = QList<double>(count, 0.0);
    state.ingredients = QList<const Ingredient *>(count, nullptr);
    state.searchTexts = QStringList(count, QString());
    state.style = request.boilieStyle;
    state.texts = request.catalog.texts;
    state.catalogIndexes = QList<int>(count, -1);
    if (count == 0 || request.catalog.isEmpty()) {
        logZeroPlan(request);
        return false;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const int index = request.selections.at(i);
        // A skipped position keeps a null ingredient, an empty text, catalog index -1 and amount
        // 0, and enters none of the lists. Loops over the lists may therefore dereference the
        // ingredient; a loop over all positions has to test for null first.
        if (index < 0 || index >= request.catalog.size())
            continue;
        // The state only borrows the ingredient, so the request's catalog must outlive every stage
        // that runs on it. An index selected twice gives two positions that are planned
        // separately.
        state.ingredients[i] = &request.catalog.at(index);
        state.searchTexts[i] = request.catalog.searchText(index);
        state.catalogIndexes[i] = index;
        switch (GuidedShelfKind(state.classesOf(int(i)).shelfKind)) {
        case GuidedShelfKind::DryBase:
            state.base << int(i);
            break;
        case GuidedShelfKind::DryFunctional:
            state.functional << int(i);
            break;
        case GuidedShelfKind::DryShelf:
            state.shelf << int(i);
            break;
        case GuidedShelfKind::Liquid:
            state.liquid << int(i);
            break;
        }
    }
    // Shelf additives keep their full starter; no scaling follows here, and their sum later
    // reduces the base budget gram for gram.
    for (int i : std::as_const(state.shelf)) {
        state.amounts[i] = guidedShelfAdditiveStarterAmount(state.searchTexts[i]);
        state.shelfSum += state.amounts[i];
    }
    if (request.type == 0) {
        for (int i : std::as_const(state.functional)) {
            if (GuidedDryFunctionalKind(state.classesOf(i).dryFunctionalKind) == GuidedDryFunctionalKind::Binder) {
                // In a boilie a binder gets no starter. Its amount stays 0 until it is shared out
                // with the base items, and it does not count as fixed dry weight.
                state.binderSplit << i;
            } else {
                state.pureFunctional << i;
                state.amounts[i] = guidedFunctionalStarterAmount(state.searchTexts[i]);
            }
        }
        const double pure = state.sumOf(state.pureFunctional);
        // Functional powders may take 180 g together. The factor comes from the sum taken before
        // the loop, so their ratios hold: starters of 160 and 80 g sum to 240, the factor is 0.75,
        // and they become 120 and 60 g. The small margin stops a rounding error from triggering a
        // rescale.
        if (pure > 180.000001 && !state.pureFunctional.isEmpty()) {
            for (int i : std::as_const(state.pureFunctional))
                state.amounts[i] *= 180.0 / pure;
        }
        state.functionalSum = state.sumOf(state.pureFunctional);
    } else {
        for (int i : std::as_const(state.functional))
            state.amounts[i] = guidedFunctionalStarterAmount(state.searchTexts[i]);
        // Outside boilies binders stay among the functional items with a starter of their own, and
        // the 180 g limit does not apply. binderSplit stays empty, so the dry candidates are then
        // just the base items.
        state.pureFunctional = state.functional;
        state.functionalSum = state.sumOf(state.functional);
    }
    // Liquids are summed apart and take nothing from the dry budget.
    for (int i : std::as_const(state.liquid)) {
        state.amounts[i] = guidedShelfLiquidAmount(*state.ingredients[i], state.searchTexts[i]);
        state.liquidTotal += state.amounts[i];
    }
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_STRUCTURED_BUCKETS] dryBase=" << state.base.size() << " binderSplit=" << state.binderSplit.size()
        << " dryFunctionalPure=" << state.pureFunctional.size() << " dryShelf=" << state.shelf.size()
        << " liquids=" << state.liquid.size();
    // The dry weight settled at this point; the later bucket sharing has to fit into what it
    // leaves of 1000 g.
    state.fixedDry = state.functionalSum + state.shelfSum;
    state.dryCandidates = state.base + state.binderSplit;
    return true;
}

// Each base item gets its amount on its own, without a budget, so the dry total is simply what the
// items add up to and is not brought to 1000 g.
void guidedPlanHookbaitBase(GuidedPlanState &state, const GuidedPlanRequest &request)
{
    static const GuidedKeywordList popupFloat("airball|cork|popup base|pop-up base|buoyancy");
    static const GuidedKeywordList popupMilk("milk protein|casein|whey");
    static const GuidedKeywordList wafterWords("cork|wafter base|buoyancy|density|semolina|cereal|wheat|maize");
    double baseAmounts = 0.0;
    for (int i : std::as_const(state.base)) {
        const QString &text = state.searchTexts[i];
        // A negative value means that no keyword matched, which keeps it apart from a real amount
        // of 0.
        double amount = -1.0;
        if (request.type == 2) {
            // The buoyant words are tested first, so a pop-up item whose text matches both lists
            // gets 250 g and not 40 g.
            if (popupFloat.foundIn(text))
                amount = 250.0;
            else if (popupMilk.foundIn(text))
                amount = 40.0;
        } else if (request.type == 1 && wafterWords.foundIn(text)) {
            amount = 80.0;
        }
        if (amount < 0.0)
            amount = guidedStarterDryAmount(*state.ingredients[i], text, request.primary, request.type);
        // The general starter may be of any size; the clamp holds it to the same 250 g ceiling as
        // the keyword amounts.
        state.amounts[i] = std::clamp(amount, 0.0, 250.0);
        baseAmounts += state.amounts[i];
    }
    const double dryTotal = state.fixedDry + baseAmounts;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_TARGET] fixedDry=" << state.fixedDry
                                          << " baseBudget=0 dryTotal=" << dryTotal
                                          << " liquidTotal=" << state.liquidTotal;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_STRUCTURED_TOTALS] dryTotal=" << dryTotal
                                          << " liquidTotal=" << state.liquidTotal << " eggSystem=" << request.eggSystem;
    if (detailLines()) {
        for (qsizetype i = 0; i < state.ingredients.size(); ++i) {
            if (!state.ingredients[i])
                continue;
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_AMOUNT_ITEM] name=" << state.ingredients[i]->name << " role="
                << guidedShelfKindName(state.classesOf(int(i)).shelfKind)
                << " amount=" << state.amounts[i];
        }
    }
}

void guidedPlanBuckets(GuidedPlanState &state, const GuidedPlanRequest &request)
{
    const bool detail = detailLines();
    for (int i : std::as_const(state.dryCandidates)) {
        const Ingredient &ingredient = *state.ingredients[i];
        int bucket = state.classesOf(i).structuredBucket;
        // Buckets 6 to 8 have no share of their own below, so an item there would get nothing. It
        // is moved to cereal (3) if its guessed role is cereal, else to binder (4), which leaves
        // only buckets 0 to 5 in use.
        if (bucket >= 6) {
            const QString guess = IngredientKeywordRules::guessFunctionalRoleFromName(ingredient).trimmed().toLower();
            bucket = guess == QLatin1String("cereal") ? 3 : 4;
        }
        state.bucketItems[bucket].append(i);
        state.itemBucket.insert(i, bucket);
        if (detail) {
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_BUCKET] name=" << ingredient.name
                                                  << " tab=" << recipeLineTypeWord(ingredient.form)
                                                  << " bucket=" << bucket;
        }
    }

    const GuidedDryTargets targets =
        guidedDryTargetsForStyle(request.boilieStyle, request.baseCategories, request.layers);
    double orphaned = 0.0;
    QList<int> present;
    for (int b = 0; b < 6; ++b) {
        state.shares[b] = targets.of(b);
        if (state.bucketItems.value(b).isEmpty()) {
            // The target of a bucket without items is collected here so that its grams can go to
            // buckets that have some.
            orphaned += state.shares[b];
            state.shares[b] = 0.0;
        } else {
            present << b;
        }
    }
    if (!present.isEmpty() && orphaned > 1e-6) {
        double presentSum = 0.0;
        for (int b : std::as_const(present))
            presentSum += state.shares[b];
        // Grows each share in proportion to itself. With marine 400, cereal 300, binder 200 and an
        // empty birdfood bucket of 100, presentSum is 900 and marine gains 400 / 900 * 100 = 44.4
        // g. presentSum must be complete before this loop, since the loop changes the shares. If
        // the present buckets all have a target of 0, they split the orphaned grams evenly.
        for (int b : std::as_const(present)) {
            if (presentSum > 1e-6)
                state.shares[b] += state.shares[b] / presentSum * orphaned;
            else
                state.shares[b] += orphaned / double(present.size());
        }
    }
    // Fixed dry items of 150 g leave 850 g for the base; at 1000 g or more the budget is 0 and so
    // are all shares after the scaling.
    state.baseBudget = std::max(0.0, 1000.0 - state.fixedDry);
    double shareSum = 0.0;
    for (double share : state.shares)
        shareSum += share;
    // Brings the shares to exactly the base budget, whatever the targets added up to. Without any
    // dry candidate the sum is 0 and the division is skipped.
    if (shareSum > 1e-6) {
        for (double &share : state.shares)
            share *= state.baseBudget / shareSum;
    }

    const QString w = request.boilieStyle.trimmed().toLower();
    // Reads the raw style text and is narrower than styleId below: "marine" alone is not enough,
    // it needs "fishmeal", "heavy" or "modern" beside it. A style "marine light" thus leaves
    // isMarine false while its styleId is marine_fishmeal.
    state.isMarine = w == QLatin1String("marine_fishmeal") || w == QLatin1String("marinefishmeal")
                     || w == QLatin1String("modern_marine") || w == QLatin1String("modernmarine")
                     || (w.contains(QLatin1String("marine"))
                         && (w.contains(QLatin1String("fishmeal")) || w.contains(QLatin1String("heavy"))
                             || w.contains(QLatin1String("modern"))));
    state.isMilk = w == QLatin1String("milk_protein") || w == QLatin1String("milkprotein")
                   || (w.contains(QLatin1String("milk")) && w.contains(QLatin1String("protein")));
    // Compares translated labels, so the request's categories must be in the language that is
    // active during the run.
    state.hasFishmealCategory = request.baseCategories.contains(GuidedText::tr("Fishmeal / marine meal"));
    state.styleId = guidedStyleIdOf(request.boilieStyle);
}

void guidedPlanSplitShares(GuidedPlanState &state)
{
    const QList<int> marine = state.bucketItems.value(0);
    if (!marine.isEmpty()) {
        const double g0 = state.shares[0];
        static const GuidedKeywordList predigestedWords("cpsp|predigested|pre-digested");
        static const GuidedKeywordList fishmealWords("lt94|lt-94|fishmeal|fish meal");
        QList<int> p, f, o;
        for (int i : marine) {
            // Tested before the fishmeal words, because "predigested fishmeal" matches both lists
            // and belongs to the group held at 120 g per item.
            if (predigestedWords.foundIn(state.searchTexts[i]))
                p << i;
            else if (fishmealWords.foundIn(state.searchTexts[i]))
                f << i;
            else
                o << i;
        }
        if (f.isEmpty() && p.isEmpty()) {
            splitEqually(state, o, g0);
        } else if (f.isEmpty()) {
            // Predigested items are served first, up to 120 g each, and other marine items take
            // the rest: of 400 g, two predigested items get 240 g and the others share 160 g.
            // Without others the rest stays unassigned.
            const double part = std::min(double(p.size()) * 120.0, g0);
            splitEqually(state, p, part, 120.0);
            const double rest = std::max(0.0, g0 - part);
            if (!o.isEmpty() && rest > 0.0)
                splitEqually(state, o, rest);
        } else if (p.isEmpty()) {
            splitEqually(state, f + o, g0);
        } else {
            // With 500 g and one item in each group, fishmeal gets 325 g, the predigested item 120
            // g (its 125 g is cut) and the other item 50 g. Without other items their tenth is
            // divided, making the shares 71 and 29 percent.
            double fShare = 0.65;
            double pShare = 0.25;
            const double oShare = o.isEmpty() ? 0.0 : 0.10;
            if (o.isEmpty()) {
                fShare += 0.06;
                pShare += 0.04;
            }
            splitEqually(state, f, fShare * g0);
            splitEqually(state, p, pShare * g0, 120.0);
            splitEqually(state, o, oShare * g0);
        }
    }

    const QList<int> milk = state.bucketItems.value(1);
    if (!milk.isEmpty()) {
        QList<int> x, y;
        for (int i : milk) {
            const QString &text = state.searchTexts[i];
            // Whey and plain milk proteins form one group, caseins and everything else the other.
            // With both present each group gets half however many items it has: of 200 g, one whey
            // gets 100 g and two caseins 50 g each.
            if (has(text, "whey") || (has(text, "milk protein") && !has(text, "casein")))
                x << i;
            else
                y << i;
        }
        if (x.isEmpty() || y.isEmpty()) {
            splitEqually(state, milk, state.shares[1]);
        } else {
            splitEqually(state, x, state.shares[1] / 2.0);
            splitEqually(state, y, state.shares[1] / 2.0);
        }
    }
    splitEqually(state, state.bucketItems.value(2), state.shares[2]);
    splitEqually(state, state.bucketItems.value(5), state.shares[5]);
    const QList<int> cereal = state.bucketItems.value(3);
    // A lone cereal has nobody to share with and takes the whole share; the per-item limit applies
    // only from two cereals on.
    if (cereal.size() == 1)
        state.amounts[cereal.first()] = state.shares[3];
    else
        splitEqually(state, cereal, state.shares[3], state.isMarine ? 180.0 : 250.0);
    const QList<int> binder = state.bucketItems.value(4);
    for (int i : binder) {
        double amount = state.shares[4] / double(binder.size());
        // Only semolina is held back here; what it loses is not handed to the other binders.
        if (state.isMarine && has(state.searchTexts[i], "semolina"))
            amount = std::min(amount, 220.0);
        state.amounts[i] = amount;
    }
}

void guidedPlanStyleCaps(GuidedPlanState &state)
{
    const bool detail = detailLines();
    for (int i : std::as_const(state.dryCandidates)) {
        const int bucket = state.bucketOf(i);
        const double cap = guidedStyleRoleOf(state.searchTexts[i], bucket, state.style);
        // Recorded for every dry candidate, also where nothing is cut, so that later stages can
        // look up the room an item has left.
        state.roleCaps.insert(i, cap);
        if (cap > 0.0 && cap < state.amounts[i]) {
            if (detail) {
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_HARD_CAP] name=" << state.ingredients[i]->name << " bucket=" << bucket
                    << " before=" << state.amounts[i] << " after=" << cap << " cap=" << cap;
            }
            state.amounts[i] = cap;
        }
    }
}

void guidedPlanUsageClamp(GuidedPlanState &state)
{
    const bool detail = detailLines();
    for (int i : std::as_const(state.dryCandidates)) {
        const Ingredient &ingredient = *state.ingredients[i];
        const double minG = guidedUsageMinGrams(ingredient);
        const double maxG = guidedUsageMaxGrams(ingredient);
        // Core base items are exempt from the usage maximum only; the minimum below applies to
        // them too.
        const bool coreBase = guidedIsCoreBaseText(state.searchTexts[i]);
        const double before = state.amounts[i];
        if (maxG > 0.0 && !coreBase && maxG < state.amounts[i])
            state.amounts[i] = maxG;
        // Runs after the maximum and after the style caps, so the minimum wins a conflict: an item
        // capped at 30 g with a minimum of 40 g ends at 40 g. An amount of 0 stays 0, and a bound
        // of 0 counts as not set.
        if (minG > 0.0 && state.amounts[i] > 0.0 && state.amounts[i] < minG)
            state.amounts[i] = minG;
        if (detail) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_USAGE_CLAMP] name=" << ingredient.name
                << " usageMin=" << (ingredient.usageMin.has ? ingredient.usageMin.value : 0.0)
                << " usageMax=" << (ingredient.usageMax.has ? ingredient.usageMax.value : 0.0) << " minG=" << minG
                << " maxG=" << maxG << " coreBase=" << int(coreBase) << " before=" << before
                << " after=" << state.amounts[i];
        }
    }
}

QList<double> guidedStructuredBuckets(const GuidedPlanRequest &request)
{
    GuidedPlanState state;
    if (!guidedPlanStart(state, request))
        return state.amounts;
    if (request.type == 1 || request.type == 2) {
        guidedPlanHookbaitBase(state, request);
        return state.amounts;
    }
    // These four must run in this order: the split needs the shares and bucket lists, the caps
    // need split amounts, and the usage clamp works on capped ones.
    guidedPlanBuckets(state, request);
    guidedPlanSplitShares(state);
    guidedPlanStyleCaps(state);
    guidedPlanUsageClamp(state);

    guidedPlanMarineFloor(state);
    guidedPlanMarineAnchorReserve(state);
    guidedPlanFoundationReserve(state);
    guidedPlanMilkCap(state);
    guidedPlanFillOrTrim(state);
    guidedPlanMarineTemplate(state, request);

    guidedPlanTinyItems(state);
    guidedPlanRescale(state);
    guidedPlanMarineCerealCap(state);
    guidedPlanFinalNonZeroTotal(state);
    // The logged totals are those before the dry guarantee and the final cleanup, so they can
    // differ from the returned amounts.
    guidedPlanLogTotals(state, request);
    guidedPlanDryGuarantee(state);

    const QString fishmealLabel = GuidedText::tr("Fishmeal / marine meal");
    GuidedCleanupFlags flags;
    // The fishmeal category is enough by itself, so a recipe of another style can still be cleaned
    // up with the marine profile.
    flags.marineProfile = state.styleId == QLatin1String("marine_fishmeal")
                          || state.styleId == QLatin1String("modern_marine")
                          || request.baseCategories.contains(fishmealLabel);
    flags.milkCategory = request.baseCategories.contains(GuidedText::tr("Milk protein"))
                         || request.baseCategories.contains(GuidedText::tr("Protein base"));
    flags.milkStyle = state.styleId == QLatin1String("milk_protein");
    guidedFinalCleanup(state, flags);
    return state.amounts;
}
