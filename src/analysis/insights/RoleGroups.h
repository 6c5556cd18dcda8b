#pragma once

#include "analysis/insights/RoleGroupRules.h"
#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

struct Recipe;

/*
 * How much of a recipe plays each functional role. Both operations resolve
 * every line the same way (its id, else the id or name of its inventory row,
 * looked up in the intelligence map) and sort it with the rules of
 * RoleGroupRules. They read only their arguments; safe on any thread.
 */
namespace RecipeInsightsService {

/**
 * Grams per kilogram of mix per role group over the dry lines.
 * With `proteinBinderOption` a line tagged protein and binder is split between
 * the two. Empty without lines or dry grams. `intelligence` and
 * `catalogCategories` may be null.
 */
RoleGroupMap roleGroupGrams(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                            const IngredientIntelligenceMap *intelligence,
                            const QHash<QString, QString> *catalogCategories, bool proteinBinderOption);

/**
 * `roleGroupGrams` with the protein-binder option (first) and without it
 * (second), each line resolved once for both.
 */
std::pair<RoleGroupMap, RoleGroupMap> roleGroupGramsBothWays(const Recipe &recipe,
                                                             const QList<InventoryIngredientRow> &inventoryRows,
                                                             const IngredientIntelligenceMap *intelligence,
                                                             const QHash<QString, QString> *catalogCategories);

/**
 * Percentage shares (adding up to 100) of the role groups: dry lines weighted
 * by their share of the dry mix, other lines by small fixed weights when they
 * carry an oil, soluble, category or binder signal. Empty without lines or dry
 * grams.
 */
RoleGroupMap roleGroupShares(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                             const IngredientIntelligenceMap *intelligence,
                             const QHash<QString, QString> *catalogCategories);

/**
 * Ingredient id (trimmed, blank ids skipped) to category text, in catalog
 * order (a later id replaces an earlier one): the category fallback built from
 * a catalog when the options carry no map.
 */
QHash<QString, QString> catalogCategoryMap(const IngredientCatalog &catalog);

} // namespace RecipeInsightsService
