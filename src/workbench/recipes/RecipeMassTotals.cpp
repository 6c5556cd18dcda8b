/*
 * Adds up line amounts in one pass, dry lines in one total and every other type in the second.
 */
#include "workbench/recipes/RecipeMassTotals.h"

#include "core/RecipeLine.h"

RecipeMassTotals massTotalsOf(const QList<RecipeLine> &lines)
{
    RecipeMassTotals totals;
    for (const RecipeLine &line : lines) {
        if (line.type == RecipeLineType::Dry)
            totals.dry_gPerKg += line.gramsPerKg;
        else
            totals.nonDry_gPerKg += line.gramsPerKg;
    }
    return totals;
}
