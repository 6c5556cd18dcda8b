#include "analysis/water/LineGramSums.h"

#include "analysis/PhysicalAmount.h"
#include "core/Recipe.h"

namespace {

bool isDryKind(RecipeLineType type)
{
    return type == RecipeLineType::Dry;
}

} // namespace

double RecipeMath::dryGramsOfLines(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (isDryKind(line.type))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}

double RecipeMath::nonDryGramsOfLines(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!isDryKind(line.type))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}
