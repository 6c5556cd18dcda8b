/*
 * Normalises single ingredient fields: row keys, ids made from names, the form and its stored
 * word, and the egg powder percentage. Reading a form word and writing it back are a pair that
 * share `formWordAsStored`.
 */
#include "core/IngredientFieldRules.h"

#include "core/Ingredient.h"

#include <algorithm>

QString ingredientRowKey(const QString &id)
{
    return id.toLower().trimmed();
}

Ingredient *findCatalogRowByKey(QList<Ingredient> *catalog, const QString &id)
{
    const QString key = ingredientRowKey(id);
    if (!catalog || key.isEmpty())
        return nullptr;
    for (Ingredient &row : *catalog) {
        if (ingredientRowKey(row.id) == key)
            return &row;
    }
    return nullptr;
}

QString ingredientIdFromName(const QString &name)
{
    QString id = name.toLower().trimmed();
    // Separators must become "_" before the filter below, which would otherwise drop them and join
    // the words.
    id.replace(QLatin1Char(' '), QLatin1Char('_'));
    id.replace(QLatin1Char('-'), QLatin1Char('_'));
    QString kept;
    kept.reserve(id.size());
    for (const QChar c : std::as_const(id)) {
        const char16_t u = c.unicode();
        // Accented letters are dropped, not converted: "Käse 2" becomes "kse_2". A name without
        // any kept character gives an empty id.
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_')
            kept.append(c);
    }
    return kept;
}

RecipeLineType ingredientFormFor(const QString &category, const QString &physicalState)
{
    const QString cat = category.toLower();
    // Tested before the physical state, so a liquid flavour counts as a flavour.
    if (cat.contains(QLatin1String("flavour")) || cat.contains(QLatin1String("flavor"))
        || cat.contains(QLatin1String("aroma")))
        return RecipeLineType::Flavour;
    if (physicalState.toLower().contains(QLatin1String("liquid")))
        return RecipeLineType::Liquid;
    return RecipeLineType::Dry;
}

void readIngredientFormWord(Ingredient &ingredient, const QString &word)
{
    ingredient.form = knownRecipeLineType(word);
    ingredient.formWordAsStored.reset();
    if (word != recipeLineTypeWord(ingredient.form))
        ingredient.formWordAsStored = word;
}

QString ingredientFormWord(const Ingredient &ingredient)
{
    // Reading the word again detects a form changed since loading; the outdated word is then
    // ignored without having to be cleared.
    if (ingredient.formWordAsStored && knownRecipeLineType(*ingredient.formWordAsStored) == ingredient.form)
        return *ingredient.formWordAsStored;
    return recipeLineTypeWord(ingredient.form);
}

int clampedDryEggPowderPercent(int percent)
{
    return std::clamp(percent, -1, 100);
}
