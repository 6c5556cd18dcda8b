/*
 * Derives the egg source from the fresh egg count and the recipe's dry lines.
 */
#include "analysis/EggSourceInference.h"

#include "analysis/EggIngredientRecognition.h"

#include <cmath>

namespace RecipeMath {

EggSourceMode inferEggSourceMode(double eggsPerKg, const QList<RecipeLine> &lines)
{
    // A NaN would fail the comparison anyway; the finite check is what keeps an infinite count
    // from reading as fresh eggs.
    const bool freshEggs = std::isfinite(eggsPerKg) && eggsPerKg > 1e-9;
    bool dryEgg = false;
    for (const RecipeLine &line : lines) {
        if (line.type == QLatin1String("dry") && lineIsWholeEggReplacement(line)) {
            dryEgg = true;
            break;
        }
    }
    if (freshEggs && dryEgg)
        return EggSourceMode::Mixed;
    if (freshEggs)
        return EggSourceMode::FreshEggs;
    if (dryEgg)
        return EggSourceMode::WholeEggPowder;
    return EggSourceMode::None;
}

} // namespace RecipeMath
