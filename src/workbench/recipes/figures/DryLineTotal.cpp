#include "workbench/recipes/figures/DryLineTotal.h"

#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"

#include <cmath>

DryLineTotal dryLineTotalOf(const Recipe &recipe)
{
    DryLineTotal total;
    total.grams = RecipeMath::dryGramsOfRecipe(recipe);
    total.deviatesFromKilogram = RecipeMath::dryTotalDeviatesFromKilogram(total.grams);
    total.farFromKilogram = RecipeMath::dryTotalFarFromKilogram(total.grams);
    if (total.grams > 0.0 && std::isfinite(total.grams))
        // From the total as the figure shows it, so that figure and distance add up to 1,000 g.
        total.offKilogram_g = std::round(total.grams * 10.0) / 10.0 - 1000.0;
    return total;
}
