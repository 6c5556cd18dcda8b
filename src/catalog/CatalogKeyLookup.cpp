/*
 * Finds a row by a linear scan that compares canonical keys.
 */
#include "CatalogKeyLookup.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientNameLocalizer.h"

int findCatalogIndexByKey(const QString &key, const IngredientCatalog &catalog, const DisplayLanguage &language)
{
    const QString wanted = canonicalIngredientKey(key);
    // Without this exit an empty key would match the first row with an empty name key.
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        // The display name is looked up only when id and name both fail.
        if (canonicalIngredientKey(ingredient.id) == wanted || canonicalIngredientKey(ingredient.name) == wanted
            || canonicalIngredientKey(IngredientNameLocalizer::displayName(ingredient, language)) == wanted)
            return i;
    }
    return -1;
}

QString catalogIngredientKey(const Ingredient &ingredient)
{
    return canonicalIngredientKey(ingredient.id.isEmpty() ? ingredient.name : ingredient.id);
}
