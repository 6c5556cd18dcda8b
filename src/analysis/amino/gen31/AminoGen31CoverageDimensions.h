#pragma once

// The second phase of the hybrid amino run: how much of a recipe's eligible
// nutritional protein takes its amino profile from a comparable reference
// ingredient. A diagnostic: nothing of it feeds a score or is stored.

#include "core/inventory/InventoryIngredientRow.h"

#include <QList>

struct InsightConfig;
struct Recipe;

namespace AminoGen31 {

struct CoverageDimensions
{
    /** Eligible protein mass whose profile is of class comparable_reference, over all eligible protein mass; 0..1. */
    double comparableReferenceShare01 = 0.0;
};

/**
 * The share on `recipe`'s dry lines with the catalog of `config`. Equivalent
 * lines are merged first; merged records that are excluded from protein,
 * qualitative only or carry no more than 1e-9 g/kg of protein are not eligible.
 * Without eligible protein the share is 0. Never fails.
 */
CoverageDimensions computeCoverageDimensions(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                             const InsightConfig &config);

} // namespace AminoGen31
