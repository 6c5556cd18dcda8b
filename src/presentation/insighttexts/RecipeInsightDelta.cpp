#include "presentation/insighttexts/RecipeInsightDelta.h"

#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/RecipeInsightDeltaRow.h"
#include "core/DisplayNumber.h"

#include <algorithm>

namespace {

QString fixed(double value, int decimals)
{
    // Adding 0.0 turns a negative zero into zero, so no "-0.0" follows the plus sign.
    return displayNumber(value + 0.0, std::max(0, decimals));
}

} // namespace

Recipe RecipeInsightDelta::recipeFromVersion(const RecipeVersion &version, BaitType baitType)
{
    Recipe recipe;
    recipe.name = version.name;
    recipe.eggsPerKg = version.eggsPerKg;
    recipe.mlPerEgg = version.mlPerEgg > 0.0 ? version.mlPerEgg : 55.0;
    recipe.extraWaterMlPerKg = version.extraWaterMlPerKg;
    recipe.items = version.items;
    recipe.baitType = baitType;
    recipe.usagePurpose = version.usagePurpose;
    recipe.referenceProfileSelection = version.referenceProfileSelection;
    recipe.goalProfileId = version.goalProfileId.trimmed();
    return recipe;
}

QString RecipeInsightDelta::formatValue(double value, int decimals, const QString &unitCode)
{
    if (unitCode == QLatin1String("currency") || unitCode == QLatin1String("text"))
        return {};
    if (unitCode == QLatin1String("pp"))
        return fixed(value, decimals) + QLatin1Char('%');
    return fixed(value, decimals);
}

QString RecipeInsightDelta::formatDelta(const RecipeInsightDeltaRow &row, const AppSettings &settings)
{
    // A negative number carries its own minus.
    const QString sign = row.difference >= 0.0 ? QStringLiteral("+") : QString();
    if (row.unitCode == QLatin1String("currency"))
        return sign + formatCurrencyAmount(row.difference, settings.currency, settings.precision);
    if (row.unitCode == QLatin1String("pp"))
        return sign + fixed(row.difference, row.decimals) + QStringLiteral(" pp");
    return sign + fixed(row.difference, row.decimals);
}
