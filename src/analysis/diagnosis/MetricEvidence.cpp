/*
 * Finds the catalog ingredient behind a recipe line, by id first and by name second, comparing
 * canonical keys. One variant scans the list, the other asks a prepared index; both return a
 * pointer into the caller's catalog, or null.
 */
#include "analysis/diagnosis/MetricEvidence.h"

#include "analysis/PreparedCatalog.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"

const Ingredient *MetricEvidence::findCatalogIngredientForLine(const QList<Ingredient> *catalog, const QString &id,
                                                               const QString &name)
{
    if (!catalog)
        return nullptr;
    const QString idKey = canonicalIngredientKey(id);
    // An empty key is skipped, since it would match the first ingredient whose own key is empty.
    if (!idKey.isEmpty()) {
        for (const Ingredient &ingredient : *catalog) {
            if (canonicalIngredientKey(ingredient.id) == idKey)
                return &ingredient;
        }
    }
    const QString nameKey = canonicalIngredientKey(name);
    if (!nameKey.isEmpty()) {
        for (const Ingredient &ingredient : *catalog) {
            if (canonicalIngredientKey(ingredient.name) == nameKey)
                return &ingredient;
        }
    }
    return nullptr;
}

const Ingredient *MetricEvidence::findCatalogIngredientForLine(const QList<Ingredient> &catalog,
                                                               const PreparedCatalog &prepared, const QString &id,
                                                               const QString &name)
{
    // The index must have been built from this same catalog, because its row numbers are applied
    // to the list directly.
    int row = prepared.firstRowOfIdKey(canonicalIngredientKey(id));
    if (row < 0)
        row = prepared.firstRowOfNameKey(canonicalIngredientKey(name));
    return row >= 0 && row < catalog.size() ? &catalog.at(row) : nullptr;
}
