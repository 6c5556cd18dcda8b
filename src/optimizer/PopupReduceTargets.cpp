/*
 * Chooses which dry lines a trial may cut. Each recipe line passes a chain of exclusions, from
 * kind and weight through protected keys and the base mix to the carriers of the profile; what
 * survives is scored. A higher score means a better line to give up. The scored names are then
 * sorted, stripped of duplicates and limited. Tests read the lower-cased line name and the catalog
 * keyword text, which is empty for a line the catalog does not know.
 */
#include "optimizer/PopupReduceTargets.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kSkipLogLimit = 8;

// Plain substring search, case-sensitive: both sides must be lower case, and "flour" also hits
// "cornflour".
bool reduceTextHasAny(const QString &text, std::initializer_list<QStringView> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QStringView word) { return text.contains(word); });
}

// A missing value counts as low, so an ingredient without data is treated like one measured below
// the limit.
bool absentOrBelow(const OptionalNumber &value, double limit)
{
    return !value.isSet() || value.value < limit;
}

// With isStructuralGroup this splits the profiles into disjoint groups; profiles such as 0 and 6
// belong to neither and get the plain scoring.
bool isAttractionGroup(int profile)
{
    return profile == 1 || profile == 2 || profile == 7;
}

bool isStructuralGroup(int profile)
{
    return profile == 3 || profile == 4 || profile == 5;
}

double lineScore(int profile, double grams, const Ingredient *ingredient, const QString &nameLower,
                 const QString &keywordText)
{
    // Weight counts little, 40 g being worth one point, so the keyword bonuses mostly decide. For
    // profile 1, 200 g of "maize flour" scores 5.0 + 5.5 = 10.5 before the solubility rule; the
    // words of one list add their bonus once, however many match.
    double score = grams * 0.025;
    if (isAttractionGroup(profile)) {
        if (reduceTextHasAny(nameLower, {QStringView(u"flour"), QStringView(u"semolina"), QStringView(u"birdfood"),
                                    QStringView(u"cereal"), QStringView(u"maize")}))
            score += 5.5;
        // Without a catalog entry the name alone earns the bonus; with one, both solubility and
        // digestibility must be low or unset.
        if (reduceTextHasAny(nameLower, {QStringView(u"fishmeal"), QStringView(u"marine")})
            && (!ingredient
                || (absentOrBelow(ingredient->solubility, 0.28) && absentOrBelow(ingredient->digestibility, 0.48))))
            score += 4.0;
        if (reduceTextHasAny(keywordText, {QStringView(u"flavour"), QStringView(u"color")}))
            score += 2.5;
        // Needs a catalog entry and adds to the rule above: a known fishmeal with neither value
        // set gets 4.0 + 2.0.
        if (ingredient && absentOrBelow(ingredient->solubility, 0.22) && absentOrBelow(ingredient->digestibility, 0.42))
            score += 2.0;
    } else if (isStructuralGroup(profile)) {
        if (reduceTextHasAny(keywordText, {QStringView(u"flavour"), QStringView(u"color")}))
            score += 5.0;
        // "amino" may stand in the name or the tags, but only a "hydrolysate" in the tags cancels
        // the bonus.
        if ((keywordText.contains(QStringView(u"amino")) || nameLower.contains(QStringView(u"amino")))
            && !keywordText.contains(QStringView(u"hydrolysate")))
            score += 4.0;
        if (reduceTextHasAny(nameLower, {QStringView(u"liver"), QStringView(u"scopex")}))
            score += 3.5;
        // The solubility must really be measured here, while an unset binding rating still counts
        // as weak.
        if (ingredient && ingredient->solubility.isSet() && ingredient->solubility.value > 0.35
            && absentOrBelow(ingredient->bindingRating, 0.18))
            score += 3.0;
        if (reduceTextHasAny(nameLower, {QStringView(u"flour"), QStringView(u"semolina"), QStringView(u"maize")}))
            score += 2.0;
    } else if (reduceTextHasAny(nameLower, {QStringView(u"fishmeal"), QStringView(u"flour"), QStringView(u"cereal")})) {
        score += 3.0;
    }
    return score;
}

} // namespace

bool isPopupBaseLine(const Ingredient *ingredient, const QString &lineName)
{
    const QString nameLower = lineName.toLower();
    // The name is enough, so a base mix missing from the catalog is recognized too.
    if (reduceTextHasAny(nameLower, {QStringView(u"pop-up"), QStringView(u"popup"), QStringView(u"base mix"),
                                QStringView(u"plain base")}))
        return true;
    if (!ingredient)
        return false;
    const QString keywords = ingredientKeywordText(*ingredient);
    // One word alone is too weak: "base" gives 1 hit and is no base mix, "popup base" gives 2 and
    // is.
    const int hits = int(keywords.contains(QStringView(u"cork"))) + int(keywords.contains(QStringView(u"popup")))
        + int(keywords.contains(QStringView(u"base")));
    return hits >= 2;
}

bool isAttrDigProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText)
{
    const auto either = [&](std::initializer_list<QStringView> words) {
        return reduceTextHasAny(keywordText, words) || reduceTextHasAny(nameLower, words);
    };
    // "autolys" is a stem that covers both "autolysate" and "autolysed".
    if (either({QStringView(u"hydrolysate")}) || either({QStringView(u"yeast"), QStringView(u"autolys")})
        || either({QStringView(u"nucleotide")}) || either({QStringView(u"betaine")}))
        return true;
    // "milk" counts only in the keyword text; a name with "milk" in it does not protect the line.
    if (reduceTextHasAny(keywordText, {QStringView(u"casein"), QStringView(u"whey"), QStringView(u"milk")})
        || reduceTextHasAny(nameLower, {QStringView(u"casein"), QStringView(u"whey")}))
        return true;
    const bool marine = reduceTextHasAny(keywordText, {QStringView(u"marine"), QStringView(u"fish")})
        || reduceTextHasAny(nameLower, {QStringView(u"squid"), QStringView(u"oyster"), QStringView(u"worm")});
    // "soluble" at a word start: an insoluble marine meal is no soluble carrier.
    const bool soluble = containsWordStart(keywordText, u"soluble")
        || (ingredient && ingredient->solubility.isSet() && ingredient->solubility.value > 0.32);
    // Both halves are needed: a squid line with solubility 0.40 is protected, one at exactly 0.32
    // without the word "soluble" is not.
    return marine && soluble;
}

bool isStructHardProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText)
{
    // The word "binder" does not suffice: the rating must be set and above 0.28, so a binder
    // without data can still be a target.
    if (keywordText.contains(QStringView(u"binder")) && ingredient && ingredient->bindingRating.isSet()
        && ingredient->bindingRating.value > 0.28)
        return true;
    if (reduceTextHasAny(keywordText, {QStringView(u"casein"), QStringView(u"albumin")})
        || reduceTextHasAny(nameLower, {QStringView(u"casein"), QStringView(u"caseinate"), QStringView(u"rennet"),
                                   QStringView(u"lactalbumin"), QStringView(u"albumin")}))
        return true;
    return keywordText.contains(QStringView(u"plasma")) || nameLower.contains(QStringView(u"plasma"))
        || keywordText.contains(QStringView(u"gluten")) || nameLower.contains(QStringView(u"gluten"));
}

QStringList popupReduceTargets(const Recipe &recipe, int profile, const QList<Ingredient> &catalog, int limit,
                               const QSet<QString> &protectedKeys)
{
    const bool attraction = isAttractionGroup(profile);
    const bool structural = isStructuralGroup(profile);
    const double minimumGrams = attraction ? 12.0 : 15.0;
    int attrDigSkips = 0;
    int structHardSkips = 0;
    QList<ReduceTargetCandidate> candidates;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Liquid || line.type == RecipeLineType::Flavour)
            continue;
        // The small slack keeps a line meant to be exactly 12 or 15 g from dropping out through
        // rounding.
        if (line.name.trimmed().isEmpty() || line.gramsPerKg < minimumGrams - 1e-9)
            continue;
        if (!protectedKeys.isEmpty()) {
            // The protected keys are compared as bare canonical keys, without the "id:" or "n:"
            // that recipeLineKey adds. Either the id or the name is enough to spare the line.
            const QString idKey =
                line.ingredientId.trimmed().isEmpty() ? QString() : canonicalIngredientKey(line.ingredientId);
            const QString nameKey = canonicalIngredientKey(line.name);
            if ((!idKey.isEmpty() && protectedKeys.contains(idKey))
                || (!nameKey.isEmpty() && protectedKeys.contains(nameKey)))
                continue;
        }
        // Null when the catalog has no match; the tests and the scoring below accept that and fall
        // back on the name.
        const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(catalog, line.name);
        const QString nameLower = line.name.toLower();
        const QString keywordText = ingredient ? ingredientKeywordText(*ingredient) : QString();
        if (isPopupBaseLine(ingredient, line.name))
            continue;
        if (attraction && isAttrDigProtectedLine(ingredient, nameLower, keywordText)) {
            // The counter limits only the logging; the line is skipped however many were skipped
            // before.
            if (attrDigSkips++ < kSkipLogLimit)
                qCDebug(lcOptimizer).noquote() << "[POPUP_REDUCE_SKIP] protected=" + line.name << "reason=attr_dig";
            continue;
        }
        if (structural && isStructHardProtectedLine(ingredient, nameLower, keywordText)) {
            if (structHardSkips++ < kSkipLogLimit)
                qCDebug(lcOptimizer).noquote() << "[POPUP_REDUCE_SKIP] protected=" + line.name << "reason=struct_hard";
            continue;
        }
        const double score = lineScore(profile, line.gramsPerKg, ingredient, nameLower, keywordText);
        candidates.append(ReduceTargetCandidate{score, line.name});
    }

    const QStringList targets = bestDistinctReduceTargets(std::move(candidates), limit);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_REDUCE_TARGETS] profile=" << profile
                                             << " targets=" << targets.join(QLatin1Char('|'));
    return targets;
}

QStringList bestDistinctReduceTargets(QList<ReduceTargetCandidate> candidates, int limit)
{
    // Stable: of two equal scores the earlier line stays first, the same on every run.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ReduceTargetCandidate &a, const ReduceTargetCandidate &b) { return a.score > b.score; });
    QStringList targets;
    QSet<QString> taken;
    for (const ReduceTargetCandidate &candidate : std::as_const(candidates)) {
        // Tested before adding, so a limit of 0 or less gives an empty list.
        if (targets.size() >= limit)
            break;
        const QString key = canonicalIngredientKey(candidate.name);
        // Because the list is already sorted, the best-scored line of a repeated ingredient
        // supplies the name and the later ones are dropped.
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        targets.append(candidate.name);
    }
    return targets;
}
