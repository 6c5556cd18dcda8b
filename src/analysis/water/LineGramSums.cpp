/*
 * Adds up the non-dry lines in one pass; a recipe without such lines gives 0, and negative amounts
 * cannot lower the sum.
 */
#include "analysis/water/LineGramSums.h"

#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"

double RecipeMath::nonDryGramsOfLines(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!isDryLine(line))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}
