#pragma once

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

struct Ingredient;
struct InventoryIngredientRow;
struct RecipeLine;

/**
 * Small read-outs the recipes tab's table rebuild and status displays share.
 * Stateless. Amounts are grams per kilogram of dry mix; the line totals of the
 * shown version are the workbench's (`RecipeFigures::shownMassTotals`).
 */
namespace RecipeDisplaySupport {

/** True for a line type that forms the Base Mix: dry and flavour lines (`RecipeAmountEntry`'s rule). */
bool countsTowardBaseMix(RecipeLineType type);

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
