/*
 * Decides which ingredients may be paired as primary and support, and condenses a raw list of
 * changes. The profile picks the rule: 3 and 4 have branches of their own in each bridge test,
 * while the other profiles fall through to two helpers shared by boilies and pop-ups, so an edit
 * there moves both bait types. The bridge support tests first rule out the primary itself by
 * canonical key. Nothing is kept between calls.
 */
#include "optimizer/BridgePairing.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "optimizer/IngredientTraits.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Plain case-sensitive substring search: a word also counts inside a longer one, and the
// lower-case words passed here do not match upper-case text.
bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String w) { return text.contains(w); });
}

// The bar itself does not pass: with a bar of 0.32, a value of 0.32 is refused and 0.33 accepted.
bool above(const OptionalNumber &n, double bar)
{
    return n.isSet() && n.value > bar;
}

// The id wins and the name is used only when the id is empty. A caller must pick the primary's
// text by the same rule, or an ingredient may not be recognised as its own primary.
QString ownKey(const Ingredient &ingredient)
{
    return canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
}

bool isSameIngredient(const Ingredient &support, const QString &primaryIdOrName)
{
    const QString primaryKey = canonicalIngredientKey(primaryIdOrName);
    // Without the empty check, a blank primary would equal a support whose own key is blank, and
    // that support would be refused as being the primary.
    return !primaryKey.isEmpty() && primaryKey == ownKey(support);
}

const IngredientTraits *traitsOf(const Ingredient &ingredient, const QList<IngredientTraits> &traitTable)
{
    for (const IngredientTraits &traits : traitTable) {
        // Compares addresses, not ids, so a copy of an ingredient is not found even if its content
        // is equal. The returned pointer leads into the caller's table and must not outlive it.
        if (traits.ingredient == &ingredient)
            return &traits;
    }
    return nullptr;
}

/** The primary rule that the boilie and pop-up tests share (profiles 1, 2 and 7). */
bool isDigestionOrAttractionPrimary(const QString &kw, int profile)
{
    if (profile == 1 || profile == 7)
        return containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("milk"),
                                QLatin1String("enzyme")});
    if (profile == 2)
        return containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("amino"),
                                QLatin1String("soluble")});
    return false;
}

/** The support rule that the boilie and pop-up tests share (profiles 1, 2 and 7). */
bool isDigestionOrAttractionSupport(const Ingredient &support, const QString &kw, int profile)
{
    // Either the word or the number is enough: a text with "soluble" passes even when the
    // solubility is unset.
    if (profile == 1 || profile == 7)
        return kw.contains(QLatin1String("soluble")) || above(support.solubility, 0.32);
    if (profile == 2)
        return above(support.digestibility, 0.35)
               || containsAny(kw, {QLatin1String("binder"), QLatin1String("casein"), QLatin1String("gluten")});
    return false;
}

} // namespace

bool isBridgePrimary(const Ingredient &ingredient, int profile)
{
    const QString kw = ingredientKeywordText(ingredient);
    switch (profile) {
    case 3:
        return containsAny(kw, {QLatin1String("binder"), QLatin1String("casein"), QLatin1String("albumin"),
                                QLatin1String("plasma"), QLatin1String("gluten")});
    case 4:
        return containsAny(kw, {QLatin1String("binder"), QLatin1String("albumin"), QLatin1String("plasma"),
                                QLatin1String("casein")});
    default:
        return isDigestionOrAttractionPrimary(kw, profile);
    }
}

bool isBridgeSupport(const Ingredient &support, const QString &primaryIdOrName, int profile,
                     const QSet<QString> &problemGoals)
{
    if (isSameIngredient(support, primaryIdOrName))
        return false;
    const QString kw = ingredientKeywordText(support);
    // Only the branches for profiles 3 and 4 read this flag; for the others the goals have no
    // influence, so an empty goal set does not block a support.
    const bool attractionOrLeakage =
        problemGoals.contains(QStringLiteral("attraction")) || problemGoals.contains(QStringLiteral("leakage"));
    switch (profile) {
    case 3:
        return attractionOrLeakage
               && containsAny(kw, {QLatin1String("hydrolysate"), QLatin1String("yeast"), QLatin1String("soluble")});
    case 4:
        return attractionOrLeakage
               && (containsAny(kw, {QLatin1String("soluble"), QLatin1String("hydrolysate"), QLatin1String("yeast")})
                   || above(support.solubility, 0.3));
    default:
        return isDigestionOrAttractionSupport(support, kw, profile);
    }
}

bool isPopupBalancedSupport(const Ingredient &ingredient, const QList<IngredientTraits> &traitTable)
{
    // A record in the table is final: if its traits fail, the keywords are not tried. The pop-up
    // base exclusion covers only the binder and albumin pair, so a soluble pop-up base still
    // passes.
    if (const IngredientTraits *t = traitsOf(ingredient, traitTable))
        return t->isSoluble || t->isYeast || t->isHydrolysate || ((t->isBinder || t->isAlbumin) && !t->isPopupBase);
    return containsAny(ingredientKeywordText(ingredient),
                       {QLatin1String("soluble"), QLatin1String("yeast"), QLatin1String("hydrolysate")});
}

bool isPopupBridgePrimary(const Ingredient &ingredient, int profile, const QList<IngredientTraits> &traitTable)
{
    if (profile == 3 || profile == 4) {
        const IngredientTraits *t = traitsOf(ingredient, traitTable);
        // There is no keyword fallback here, unlike in isPopupBalancedSupport, because the rules
        // for these two profiles are written in traits alone.
        if (!t)
            return false;
        if (profile == 3)
            return t->isPopupBase || t->isBinder || t->isCasein || t->isGluten;
        return t->isAlbumin || t->isPlasma || t->isCasein || t->isBinder;
    }
    return isDigestionOrAttractionPrimary(ingredientKeywordText(ingredient), profile);
}

bool isPopupBridgeSupport(const Ingredient &support, const QString &primaryIdOrName, int profile)
{
    if (isSameIngredient(support, primaryIdOrName))
        return false;
    const QString kw = ingredientKeywordText(support);
    // Profiles 3 and 4 ask for structural words here and need no goal, whereas isBridgeSupport
    // asks for soluble ones and a matching goal.
    switch (profile) {
    case 3:
        return containsAny(kw, {QLatin1String("popup"), QLatin1String("base"), QLatin1String("cork"),
                                QLatin1String("binder"), QLatin1String("casein"), QLatin1String("gluten")});
    case 4:
        return containsAny(kw, {QLatin1String("albumin"), QLatin1String("plasma"), QLatin1String("casein"),
                                QLatin1String("binder")});
    default:
        return isDigestionOrAttractionSupport(support, kw, profile);
    }
}

QList<OptimizationChange> canonicalChangeList(QList<OptimizationChange> changes)
{
    QMap<QString, double> addTotals;
    QMap<QString, double> reduceTotals;
    QMap<QString, QString> addNames;
    QMap<QString, QString> reduceNames;
    // The first non-blank name met for a key becomes the displayed one; later spellings of the
    // same key only add their grams.
    const auto record = [](QMap<QString, double> &totals, QMap<QString, QString> &names, const QString &key,
                           double grams, const QString &name) {
        totals[key] += grams;
        if (!names.contains(key) && !name.trimmed().isEmpty())
            names.insert(key, name.trimmed());
    };
    for (const OptimizationChange &change : std::as_const(changes)) {
        // The limit applies to each change before summing, so two additions of 0.6 g to one key
        // both vanish instead of adding up to 1.2 g.
        if (std::abs(change.grams) < 1.0)
            continue;
        const QString key = canonicalIngredientKey(change.ingredient);
        if (key.isEmpty())
            continue;
        const QString action = change.action.trimmed().toLower();
        if (action == QLatin1String("add") || action == QLatin1String("increase")) {
            record(addTotals, addNames, key, change.grams, change.ingredient);
        } else if (action == QLatin1String("reduce") || action == QLatin1String("remove")) {
            // The sign does not matter on this side: a "remove" of −30 g and a "reduce" of 30 g
            // for one key total 60 g.
            record(reduceTotals, reduceNames, key, std::abs(change.grams), change.ingredient);
        } else if (action == QLatin1String("adjust")) {
            // Both comparisons are strict, so an adjustment of exactly 1 g passes the filter above
            // but is recorded on neither side.
            if (change.grams > 1.0)
                record(addTotals, addNames, key, change.grams, change.ingredient);
            else if (change.grams < -1.0)
                record(reduceTotals, reduceNames, key, std::abs(change.grams), change.ingredient);
        }
    }
    QList<OptimizationChange> result;
    // QMap iterates in ascending key order. The stable sort below keeps that order for ties, so a
    // hash container here would let equal amounts change places between runs.
    for (auto it = addTotals.constBegin(); it != addTotals.constEnd(); ++it)
        result.append(OptimizationChange{QStringLiteral("add"), addNames.value(it.key(), it.key()), it.value()});
    for (auto it = reduceTotals.constBegin(); it != reduceTotals.constEnd(); ++it)
        result.append(
            OptimizationChange{QStringLiteral("reduce"), reduceNames.value(it.key(), it.key()), it.value()});
    // An addition of 20 g with reductions of 50 g and 20 g comes out as reduce 50, add 20, reduce
    // 20.
    std::stable_sort(result.begin(), result.end(), [](const OptimizationChange &a, const OptimizationChange &b) {
        return std::abs(a.grams) > std::abs(b.grams);
    });
    return result;
}
