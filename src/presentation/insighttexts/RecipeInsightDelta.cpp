/*
 * Rebuilds a stored recipe version as a full recipe and formats the values and differences of
 * comparison rows. The unit code of a row decides the format, and rounding is settled before the
 * sign is chosen so that the two cannot disagree. Nothing is kept between calls.
 */
#include "presentation/insighttexts/RecipeInsightDelta.h"

#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/RecipeInsightDeltaRow.h"
#include "core/DisplayNumber.h"

#include <algorithm>
#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    // Adding 0.0 turns a negative zero into zero, so no "-0.0" follows the plus sign.
    return displayNumber(value + 0.0, std::max(0, decimals));
}

/** A difference that rounds to nothing at `decimals` is none: it reads "+0", never "-0". */
double shownDifference(double difference, int decimals)
{
    // Scales the difference to units of the last shown digit: at one decimal 0.04 becomes 0.4 and
    // counts as zero, while 0.06 becomes 0.6 and is returned unrounded. Negative decimals are
    // treated as none.
    return std::abs(difference) * std::pow(10.0, std::max(0, decimals)) <= 0.5 ? 0.0 : difference;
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
    const bool currency = row.unitCode == QLatin1String("currency");
    // Has to use the same precision as the printing below, which is the settings' one for money.
    // At two decimals, -0.004 becomes zero and takes the plus sign.
    const double difference = shownDifference(row.difference, currency ? settings.precision : row.decimals);
    // A negative number carries its own minus.
    const QString sign = difference >= 0.0 ? QStringLiteral("+") : QString();
    if (currency)
        return sign + formatCurrencyAmount(difference, settings.currency, settings.precision);
    if (row.unitCode == QLatin1String("pp"))
        return sign + fixed(difference, row.decimals) + QStringLiteral(" pp");
    return sign + fixed(difference, row.decimals);
}
