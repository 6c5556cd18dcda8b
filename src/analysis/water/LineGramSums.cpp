#include "analysis/water/LineGramSums.h"

#include "analysis/PhysicalAmount.h"
#include "core/Recipe.h"

namespace {

bool isDryKind(const QString &type)
{
    return type == QLatin1String("dry");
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
