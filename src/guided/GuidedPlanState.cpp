/*
 * Adds up amounts and looks up ingredient classes by selection position, using the run's catalog
 * texts when the selection has a catalog index and testing the ingredient itself otherwise.
 */
#include "guided/GuidedPlanState.h"

#include "guided/GuidedIngredientTests.h"

double GuidedPlanState::sumOf(const QList<int> &positions) const
{
    double sum = 0.0;
    for (int i : positions)
        sum += amounts.at(i);
    return sum;
}

double GuidedPlanState::dryTotal(bool aboveTrace) const
{
    double sum = 0.0;
    for (qsizetype i = 0; i < ingredients.size(); ++i) {
        const Ingredient *ingredient = ingredients.at(i);
        if (!ingredient)
            continue;
        const bool cached = texts && i < catalogIndexes.size() && catalogIndexes[i] >= 0;
        if (cached ? texts->isLiquid(catalogIndexes[i]) : guidedIsLiquidIngredient(*ingredient, searchTexts.at(i)))
            continue;
        // The negated comparison also skips a NaN amount; exactly 0.05 is skipped too.
        if (aboveTrace && !(amounts.at(i) > 0.05))
            continue;
        sum += amounts.at(i);
    }
    return sum;
}


GuidedCatalogTexts::Classes GuidedPlanState::classesOf(int i) const
{
    // Both paths dereference ingredients[i], so `i` must be a position that has an ingredient.
    if (texts && i < catalogIndexes.size() && catalogIndexes[i] >= 0 && catalogIndexes[i] < texts->size())
        return texts->classes(catalogIndexes[i], *ingredients[i]);
    return GuidedCatalogTexts::classify(*ingredients[i], searchTexts[i]);
}
