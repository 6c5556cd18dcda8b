#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"

#include <QList>

namespace RecipeMath {

/**
 * The egg source a recipe's contents imply: fresh eggs are present when
 * `eggsPerKg` is finite and above 1e-9 (a non-finite or negative value counts
 * as none); a dry egg is present when a line whose kind is exactly "dry" is a
 * whole-egg replacement. Both give Mixed, one alone FreshEggs or
 * WholeEggPowder, neither None.
 */
EggSourceMode inferEggSourceMode(double eggsPerKg, const QList<RecipeLine> &lines);

} // namespace RecipeMath
