#pragma once

#include "core/RecipeLineType.h"

#include <QList>
#include <QString>

#include <functional>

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

/**
 * True when `line`'s amount lies far outside the usage range the usage-range
 * cell shows for it (`RecipeMath::amountFarOutsideUsageRange` over the limits
 * `usageRangeTextForLine` reads): the mark of its cell and the count of the
 * header. False when no limits are found.
 */
bool lineFarOutsideUsageRange(const RecipeLine &line, const InventoryIngredientRow *resolvedRow,
                              const QList<Ingredient> *catalog);

/**
 * The indices of the lines of `lines` that lie far outside their usage range
 * (`lineFarOutsideUsageRange`), each resolved by `resolve` (null: by the catalog alone).
 */
QList<int> linesFarOutsideUsageRange(const QList<RecipeLine> &lines,
                                     const std::function<const InventoryIngredientRow *(const RecipeLine &)> &resolve,
                                     const QList<Ingredient> *catalog);

/** The row at `index`, or null for a negative or too large index. Points into `rows`. */
const InventoryIngredientRow *sourceRowAt(const QList<InventoryIngredientRow> &rows, qsizetype index);

} // namespace RecipeDisplaySupport
