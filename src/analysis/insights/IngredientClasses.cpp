/*
 * Sorts an analysed line into functional classes by looking for fixed words in its name and texts
 * and fixed entries in its tag list, then uses those classes to decide how far its binding and
 * leakage values count. Name tests match substrings, so a word inside a longer one counts; tag
 * tests match whole list entries. The answer of isBinderProtein is passed into bindingEffect, so
 * it has to be worked out first.
 */
#include "analysis/insights/IngredientClasses.h"

#include "analysis/insights/LineSignalClassification.h"
#include "core/Ingredient.h"
#include "core/SharedMemo.h"

#include <algorithm>
#include <cmath>

namespace {

bool hasTag(const QStringList &tags, const char *tag)
{
    return tags.contains(QLatin1String(tag));
}

bool namesPreservation(const QString &joined)
{
    const QString text = normalizeSignalText(joined);
    static const char *const phrases[] = {
        "propylene glycol", "potassium sorbate", "calcium propionate", "citric acid",
        "ascorbic acid",    "ascorbic",          "tocopherol",         "rosemary extract",
        "preservative",     "antioxidant",       "mould inhibitor",    "mold inhibitor",
        "ph control",
    };
    for (const char *phrase : phrases) {
        if (text.contains(QLatin1String(phrase)))
            return true;
    }
    // Finds the two words apart and in either order, as in "glycol, propylene", which the phrase
    // list misses.
    const auto both = [&text](const char *a, const char *b) {
        return text.contains(QLatin1String(a)) && text.contains(QLatin1String(b));
    };
    return both("propylene", "glycol") || both("rosemary", "extract");
}

} // namespace

namespace RecipeInsightsService {

bool preservationClass(const QString &key, const QString &name, const QString &category,
                       const QString &tagsText)
{
    // A pure function of the joined text, asked again for the same lines on
    // every analysis: remembered for every thread.
    const QString joined = key + QLatin1Char(' ') + name + QLatin1Char(' ') + category + QLatin1Char(' ') + tagsText;
    static SharedMemo<bool> memo;
    return memo.get(joined, [&] { return namesPreservation(joined); });
}

bool isSeaSalt(const QString &key, const QString &lowerName)
{
    return normalizeSignalText(key).contains(QLatin1String("sea salt"))
           || lowerName.contains(QLatin1String("sea salt"));
}

bool isHumectant(const QString &lowerName)
{
    const auto has = [&lowerName](const char *w) { return lowerName.contains(QLatin1String(w)); };
    // Must come first: a name with both "polysorbate" and "glycerin" would otherwise match below.
    if (has("polysorbate"))
        return false;
    if (has("propylene") && has("glycol"))
        return true;
    if (has("propylenglykol") || has("glycerin") || has("glycerine") || has("glycerol"))
        return true;
    return has("glycer") && !has("poly");
}

bool isBinderProtein(const QStringList &tags, const Ingredient *catalogRow,
                     const QString &fallbackCategory)
{
    if (hasTag(tags, "binder"))
        return true;
    // The row's category wins even when it is blank; the fallback counts only without a row.
    const QString category = (catalogRow ? catalogRow->category : fallbackCategory).trimmed();
    if (category.compare(QLatin1String("Binder"), Qt::CaseInsensitive) == 0)
        return hasTag(tags, "protein");
    return false;
}

double bindingEffect(double binding, RecipeLineType lineKind, const QStringList &tags,
                     bool binderProtein)
{
    // A NaN would pass through the clamp and on into the sums, so non-finite values become 0.
    const double c = std::isfinite(binding) ? std::clamp(binding, 0.0, 1.0) : 0.0;
    const bool nonBinder = !binderProtein && !hasTag(tags, "binder");
    if (!nonBinder)
        return c;
    if (lineKind == RecipeLineType::Liquid || lineKind == RecipeLineType::Flavour)
        return 0.0;
    // Tested before the extract rule, so a line tagged with both gives 0. An extract alone with
    // binding 0.6 gives 0.12.
    if (hasTag(tags, "hydrolysate"))
        return 0.0;
    if (hasTag(tags, "extract") || hasTag(tags, "attractor"))
        return c * 0.2;
    return c;
}

bool leakageValueUsable(bool knowledgeMissing, const QStringList &tags, double leakage,
                        double solubility)
{
    if (knowledgeMissing)
        return false;
    const bool flavourLike = hasTag(tags, "flavour") || hasTag(tags, "yeast") || hasTag(tags, "extract");
    const bool dataSignal = hasTag(tags, "hydrolysate") || hasTag(tags, "liquid") || hasTag(tags, "oil");
    // For a "yeast" line with solubility 0.85, a leakage of 0.80 is 0.05 away and rejected, while
    // 0.70 is 0.15 away and kept.
    if (flavourLike && !dataSignal && std::abs(leakage - solubility) < 0.08)
        return false;
    return std::isfinite(leakage) && leakage >= 0.0;
}

} // namespace RecipeInsightsService
