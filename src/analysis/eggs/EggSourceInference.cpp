#include "analysis/eggs/EggSourceInference.h"

#include "analysis/eggs/EggIngredientRecognition.h"

#include <cmath>

EggSourceSelection inferEggSourceSelection(double eggsPerKg, bool dryEggPresent)
{
    const bool freshEggs = std::isfinite(eggsPerKg) && eggsPerKg > 1e-9;
    EggSourceSelection selection;
    if (freshEggs && dryEggPresent) {
        selection.mode = EggSourceMode::Mixed;
        selection.reviewRequired = true;
    } else if (freshEggs) {
        selection.mode = EggSourceMode::FreshEggs;
    } else if (dryEggPresent) {
        selection.mode = EggSourceMode::WholeEggPowder;
    }
    return selection;
}

namespace RecipeMath {

EggSourceMode inferEggSourceMode(double eggsPerKg, const QList<RecipeLine> &lines)
{
    bool dryEgg = false;
    for (const RecipeLine &line : lines) {
        if (line.type == RecipeLineType::Dry && lineIsWholeEggReplacement(line)) {
            dryEgg = true;
            break;
        }
    }
    return inferEggSourceSelection(eggsPerKg, dryEgg).mode;
}

} // namespace RecipeMath
