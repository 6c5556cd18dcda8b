/*
 * Answers yes-or-no questions about ingredients and recipe changes by looking for keywords, and
 * builds a comparable signature from an ingredient's keyword text. The ingredient tests read
 * several fields, while the change tests first filter on the action word and then search the
 * ingredient name. Each function works from its arguments alone, so they can be called in any
 * order.
 */
#include "optimizer/IngredientKeywordTests.h"

#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerKeys.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String word) { return text.contains(word); });
}

} // namespace

bool isEmulsifierIngredient(const Ingredient &ingredient)
{
    // All fields are joined and lower-cased once, so a keyword counts wherever it stands.
    const QString text = QStringList{ingredient.name,     ingredient.id,
                                     ingredient.category, recipeLineTypeWord(ingredient.form),
                                     ingredient.functionalTags, ingredient.intelligenceTags}
                             .join(QLatin1Char(' '))
                             .toLower();
    return containsAny(text, {QLatin1String("emulsifier"), QLatin1String("polysorbate"), QLatin1String("tween")});
}

bool isLiquidIngredient(const Ingredient &ingredient)
{
    if (ingredient.isOil)
        return true;
    if (ingredient.category.toLower().contains(QLatin1String("liquid"))
        || ingredient.form == RecipeLineType::Liquid)
        return true;
    const QString name = ingredient.name.toLower();
    // The blanks in "liquid " and " liquid" ask for a neighbouring word: "liquid smoke" and "amino
    // liquid" match, a name starting with "liquidised" does not.
    if (containsAny(name, {QLatin1String("csl"), QLatin1String("syrup"), QLatin1String("molasses"),
                           QLatin1String("liquid "), QLatin1String(" liquid")}))
        return true;
    const QString keywords = ingredientKeywordText(ingredient);
    // A keyword text that merely says "liquid" is not enough; one of the two phrases must appear.
    return keywords.contains(QLatin1String("liquid attractor")) || keywords.contains(QLatin1String("liquid food"));
}

bool changesAddProteinAttractor(const QList<OptimizationChange> &changes)
{
    for (const OptimizationChange &change : changes) {
        const QString action = change.action.trimmed().toLower();
        // The action must equal one of the two words after trimming, so a reduced fishmeal line is
        // skipped and the search goes on with the next change.
        if (action != QLatin1String("add") && action != QLatin1String("increase"))
            continue;
        const QString ingredient = change.ingredient.toLower();
        if (containsAny(ingredient, {QLatin1String("hydrolyzed fish protein"), QLatin1String("fish protein hydrolysate"),
                                     QLatin1String("hydrolysed fishmeal"), QLatin1String("krill meal"),
                                     QLatin1String("brewers yeast"), QLatin1String("liver powder"),
                                     QLatin1String("lt94"), QLatin1String("fishmeal")}))
            return true;
    }
    return false;
}

// The exclusions must stay ahead of the structural words, because a name can hold both: "salted
// wheat flour" contains "salt" and returns false before "wheat" is tried.
bool isStructuralReduceChange(const OptimizationChange &change)
{
    if (change.action.trimmed().toLower() != QLatin1String("reduce"))
        return false;
    const QString name = change.ingredient.toLower();
    if (containsAny(name, {QLatin1String("water"), QLatin1String("glycer"), QLatin1String("propylene"),
                           QLatin1String("glycol")}))
        return false;
    if (containsAny(name, {QLatin1String("salt"), QLatin1String("sorbate"), QLatin1String("benzo")}))
        return false;
    if (containsAny(name, {QLatin1String("wheat"), QLatin1String("semolina"), QLatin1String("maize"),
                           QLatin1String("cornmeal"), QLatin1String("corn meal"), QLatin1String("flour"),
                           QLatin1String("soya"), QLatin1String("soy"), QLatin1String("fishmeal"),
                           QLatin1String("fish meal")}))
        return true;
    // "bone meal" counts through this test and "krill meal" does not. "krill protein" still
    // counts, through the protein test below.
    if (name.contains(QLatin1String("meal")) && !name.contains(QLatin1String("krill")))
        return true;
    return containsAny(name, {QLatin1String("protein"), QLatin1String("albumin"), QLatin1String("casein")});
}

// Sorting makes the result independent of tag order: "yeast, binder" and "binder,yeast" both give
// "binder|yeast". Repeated parts are kept, so "yeast,yeast" differs from "yeast".
QString ingredientKeywordSignature(const Ingredient &ingredient)
{
    QStringList parts;
    const QStringList raw = ingredientKeywordText(ingredient).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : raw) {
        const QString trimmed = part.trimmed();
        // SkipEmptyParts drops only parts of zero length; a part made of blanks becomes empty
        // after trimming and is dropped here.
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    std::sort(parts.begin(), parts.end());
    return parts.join(QLatin1Char('|'));
}

// The text is searched as it comes, so a caller with lower-case keywords has to lower-case it
// first.
bool containsAnyLatin1Keyword(const QString &text, const QList<QLatin1String> &keywords)
{
    return std::any_of(keywords.begin(), keywords.end(),
                       [&text](QLatin1String keyword) { return text.contains(keyword); });
}
