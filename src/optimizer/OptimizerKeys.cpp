/*
 * Reduces ingredients and recipe lines to comparable text and looks lines up by it. Comparisons
 * put both sides through canonicalIngredientKey, so stored spelling is never compared directly. An
 * id takes part only when its trimmed text is not empty; lookups stop at the first line that
 * matches.
 */
#include "optimizer/OptimizerKeys.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

QString ingredientKeywordText(const Ingredient &ingredient)
{
    return (ingredient.functionalTags + QLatin1Char(' ') + ingredient.intelligenceTags + QLatin1Char(' ')
            + ingredient.category)
        .trimmed()
        .toLower();
}

QString optimizerIngredientKey(const QString &text)
{
    return canonicalIngredientKey(text);
}

QString recipeLineKey(const RecipeLine &line)
{
    // The prefixes keep the two kinds apart in maps: a line with id "cork" and a line with only
    // the name "cork" get different keys.
    if (!line.ingredientId.trimmed().isEmpty())
        return QStringLiteral("id:") + canonicalIngredientKey(line.ingredientId);
    return QStringLiteral("n:") + canonicalIngredientKey(line.name);
}

double lineAmountForKey(const Recipe &recipe, const QString &key)
{
    const QString wanted = canonicalIngredientKey(key);
    // Without this an empty key would match a line whose name also yields an empty key.
    if (wanted.isEmpty())
        return 0.0;
    for (const RecipeLine &line : recipe.items) {
        const bool byId = !line.ingredientId.trimmed().isEmpty() && canonicalIngredientKey(line.ingredientId) == wanted;
        if (byId || canonicalIngredientKey(line.name) == wanted)
            return line.gramsPerKg > 0.0 ? line.gramsPerKg : 0.0;
    }
    return 0.0;
}

bool recipeContainsIngredient(const Recipe &recipe, const Ingredient &ingredient)
{
    const QString idKey = canonicalIngredientKey(ingredient.id);
    const QString nameKey = canonicalIngredientKey(ingredient.name);
    for (const RecipeLine &line : recipe.items) {
        // An id miss is not final: the name test below still runs for the same line.
        if (!idKey.isEmpty() && !line.ingredientId.trimmed().isEmpty()
            && canonicalIngredientKey(line.ingredientId) == idKey)
            return true;
        if (!nameKey.isEmpty() && canonicalIngredientKey(line.name) == nameKey)
            return true;
    }
    return false;
}
