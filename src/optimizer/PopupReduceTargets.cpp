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

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String word) { return text.contains(word); });
}

bool absentOrBelow(const OptionalNumber &value, double limit)
{
    return !value.isSet() || value.value < limit;
}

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
    double score = grams * 0.025;
    if (isAttractionGroup(profile)) {
        if (containsAny(nameLower, {QLatin1String("flour"), QLatin1String("semolina"), QLatin1String("birdfood"),
                                    QLatin1String("cereal"), QLatin1String("maize")}))
            score += 5.5;
        if (containsAny(nameLower, {QLatin1String("fishmeal"), QLatin1String("marine")})
            && (!ingredient
                || (absentOrBelow(ingredient->solubility, 0.28) && absentOrBelow(ingredient->digestibility, 0.48))))
            score += 4.0;
        if (containsAny(keywordText, {QLatin1String("flavour"), QLatin1String("color")}))
            score += 2.5;
        if (ingredient && absentOrBelow(ingredient->solubility, 0.22) && absentOrBelow(ingredient->digestibility, 0.42))
            score += 2.0;
    } else if (isStructuralGroup(profile)) {
        if (containsAny(keywordText, {QLatin1String("flavour"), QLatin1String("color")}))
            score += 5.0;
        if ((keywordText.contains(QLatin1String("amino")) || nameLower.contains(QLatin1String("amino")))
            && !keywordText.contains(QLatin1String("hydrolysate")))
            score += 4.0;
        if (containsAny(nameLower, {QLatin1String("liver"), QLatin1String("scopex")}))
            score += 3.5;
        if (ingredient && ingredient->solubility.isSet() && ingredient->solubility.value > 0.35
            && absentOrBelow(ingredient->bindingRating, 0.18))
            score += 3.0;
        if (containsAny(nameLower, {QLatin1String("flour"), QLatin1String("semolina"), QLatin1String("maize")}))
            score += 2.0;
    } else if (containsAny(nameLower, {QLatin1String("fishmeal"), QLatin1String("flour"), QLatin1String("cereal")})) {
        score += 3.0;
    }
    return score;
}

} // namespace

bool isPopupBaseLine(const Ingredient *ingredient, const QString &lineName)
{
    const QString nameLower = lineName.toLower();
    if (containsAny(nameLower, {QLatin1String("pop-up"), QLatin1String("popup"), QLatin1String("base mix"),
                                QLatin1String("plain base")}))
        return true;
    if (!ingredient)
        return false;
    const QString keywords = ingredientKeywordText(*ingredient);
    const int hits = int(keywords.contains(QLatin1String("cork"))) + int(keywords.contains(QLatin1String("popup")))
        + int(keywords.contains(QLatin1String("base")));
    return hits >= 2;
}

bool isAttrDigProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText)
{
    const auto either = [&](std::initializer_list<QLatin1String> words) {
        return containsAny(keywordText, words) || containsAny(nameLower, words);
    };
    if (either({QLatin1String("hydrolysate")}) || either({QLatin1String("yeast"), QLatin1String("autolys")})
        || either({QLatin1String("nucleotide")}) || either({QLatin1String("betaine")}))
        return true;
    if (containsAny(keywordText, {QLatin1String("casein"), QLatin1String("whey"), QLatin1String("milk")})
        || containsAny(nameLower, {QLatin1String("casein"), QLatin1String("whey")}))
        return true;
    const bool marine = containsAny(keywordText, {QLatin1String("marine"), QLatin1String("fish")})
        || containsAny(nameLower, {QLatin1String("squid"), QLatin1String("oyster"), QLatin1String("worm")});
    // "soluble" at a word start: an insoluble marine meal is no soluble carrier.
    const bool soluble = containsWordStart(keywordText, u"soluble")
        || (ingredient && ingredient->solubility.isSet() && ingredient->solubility.value > 0.32);
    return marine && soluble;
}

bool isStructHardProtectedLine(const Ingredient *ingredient, const QString &nameLower, const QString &keywordText)
{
    if (keywordText.contains(QLatin1String("binder")) && ingredient && ingredient->bindingRating.isSet()
        && ingredient->bindingRating.value > 0.28)
        return true;
    if (containsAny(keywordText, {QLatin1String("casein"), QLatin1String("albumin")})
        || containsAny(nameLower, {QLatin1String("casein"), QLatin1String("caseinate"), QLatin1String("rennet"),
                                   QLatin1String("lactalbumin"), QLatin1String("albumin")}))
        return true;
    return keywordText.contains(QLatin1String("plasma")) || nameLower.contains(QLatin1String("plasma"))
        || keywordText.contains(QLatin1String("gluten")) || nameLower.contains(QLatin1String("gluten"));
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
        const QString type = line.type.trimmed().toLower();
        if (type == QLatin1String("liquid") || type == QLatin1String("flavour"))
            continue;
        if (line.name.trimmed().isEmpty() || line.gramsPerKg < minimumGrams - 1e-9)
            continue;
        if (!protectedKeys.isEmpty()) {
            const QString idKey =
                line.ingredientId.trimmed().isEmpty() ? QString() : canonicalIngredientKey(line.ingredientId);
            const QString nameKey = canonicalIngredientKey(line.name);
            if ((!idKey.isEmpty() && protectedKeys.contains(idKey))
                || (!nameKey.isEmpty() && protectedKeys.contains(nameKey)))
                continue;
        }
        const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(catalog, line.name);
        const QString nameLower = line.name.toLower();
        const QString keywordText = ingredient ? ingredientKeywordText(*ingredient) : QString();
        if (isPopupBaseLine(ingredient, line.name))
            continue;
        if (attraction && isAttrDigProtectedLine(ingredient, nameLower, keywordText)) {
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

    // Stable: of two equal scores the earlier line stays first, the same on every run.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ReduceTargetCandidate &a, const ReduceTargetCandidate &b) { return a.score > b.score; });
    QStringList targets;
    QSet<QString> taken;
    for (const ReduceTargetCandidate &candidate : std::as_const(candidates)) {
        if (targets.size() >= limit)
            break;
        const QString key = canonicalIngredientKey(candidate.name);
        if (key.isEmpty() || taken.contains(key))
            continue;
        taken.insert(key);
        targets.append(candidate.name);
    }
    qCDebug(lcOptimizer).noquote() << "[POPUP_REDUCE_TARGETS] profile =" << profile
                                   << "targets =" << targets.join(QLatin1Char('|'));
    return targets;
}
