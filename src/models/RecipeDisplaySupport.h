#pragma once

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeLine;
struct RecipeVersion;

/**
 * Small read-outs the recipes tab's display refresh, table rebuild and status
 * displays share. Stateless; the tab's members of the same names forward here
 * with its selected version, current recipe, inventory rows and catalog.
 * Amounts are grams per kilogram of dry mix.
 */
namespace RecipeDisplaySupport {

/** True for a line type that forms the Base Mix: dry and flavour lines (`RecipeAmountEntry`'s rule). */
bool countsTowardBaseMix(RecipeLineType type);

/** Sum of the version's dry lines; 0 without a version. */
double totalDryMass(const RecipeVersion *version);

/** Sum of the recipe's lines that are not dry; 0 without a recipe. */
double totalNonDryMass(const Recipe *recipe);

/**
 * Sum of the version's Base Mix lines (`countsTowardBaseMix`). In mass
 * accounting mode 1 (Base Mix plus Egg System) egg-system dry lines (whole egg
 * powder, yolk, egg compound) are left out, since they belong to the egg
 * system. 0 without a version. `catalog` may be null.
 */
double totalDryPlusFlavourMass(const RecipeVersion *version, const QList<InventoryIngredientRow> &inventoryRows,
                               const QList<Ingredient> *catalog);

/**
 * The usage-range cell of a line: the usage limits (percent of the dry mix) of
 * `resolvedRow` when the caller resolved the line to an inventory row; else of
 * the catalog ingredient whose id matches the line's (trimmed, any case), or,
 * without an id or a match, whose name equals the line's (any case). "8 – 8"
 * for a single bound, "—" for an ingredient without limits, "-" when nothing
 * is found or there is no catalog.
 */
QString usageRangeTextForLine(const RecipeLine &line, const InventoryIngredientRow *resolvedRow,
                              const QList<Ingredient> *catalog);

/** The row at `index`, or null for a negative or too large index. Points into `rows`. */
const InventoryIngredientRow *sourceRowAt(const QList<InventoryIngredientRow> &rows, qsizetype index);

} // namespace RecipeDisplaySupport
