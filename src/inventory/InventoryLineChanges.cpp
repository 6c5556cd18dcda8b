/*
 * Finds the inventory prices that have moved since a recipe was priced. Each line is resolved to
 * its row, and that row's cost is compared with the snapshot entry of the same ingredient index.
 */
#include "inventory/InventoryLineChanges.h"

#include "inventory/RecipeIngredientResolution.h"

#include <QSet>

#include <algorithm>
#include <cmath>

// Multiplies instead of dividing, so a price of 0 needs no special case. NaN fails the comparison
// and counts as changed.
bool sameInventoryPrice(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

QList<InventoryPriceChange> linePriceChanges(const QList<RecipeLine> &lines, const QList<RecipeCostLine> &snapshot,
                                             const QList<InventoryIngredientRow> &rows, InventoryRowLookup &lookup)
{
    QList<InventoryPriceChange> changes;
    QSet<int> seen;
    for (const RecipeLine &line : lines) {
        const InventoryIngredientRow *row = resolveRecipeIngredient(line, rows, lookup);
        if (!row || seen.contains(row->ingredientIndex))
            continue;
        // Marked before the snapshot is searched: the first line that reaches a row settles its
        // entry, including the unit.
        seen.insert(row->ingredientIndex);
        const auto priced = std::find_if(snapshot.cbegin(), snapshot.cend(), [row](const RecipeCostLine &entry) {
            return entry.ingredientIndex == row->ingredientIndex;
        });
        if (priced == snapshot.cend() || sameInventoryPrice(priced->costPerUnit, row->costPerUnit))
            continue;
        changes.append({row->ingredientIndex, row->name, priced->costPerUnit, row->costPerUnit,
                        line.type == RecipeLineType::Dry ? QStringLiteral("g") : QStringLiteral("ml")});
    }
    return changes;
}
