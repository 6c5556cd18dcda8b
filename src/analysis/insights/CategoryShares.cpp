/*
 * Folds the insight's role-group percentages into five fixed fractions in one pass, matching
 * lower-cased names.
 */
#include "analysis/insights/CategoryShares.h"

#include "analysis/results/RecipeCompositionInsight.h"

CategoryShares CategoryShares::fromInsight(const RecipeCompositionInsight &insight)
{
    CategoryShares shares;
    for (const InsightShare &entry : insight.roleGroupPercentages) {
        // Exact names are tested before the "fiber" substring, so "Plant Fiber" lands in fiber,
        // while "Binders" matches nothing and is dropped.
        const QString name = entry.first.toLower();
        // 25 percent becomes 0.25.
        const double fraction = entry.second / 100.0;
        if (name == QLatin1String("protein"))
            shares.protein = fraction;
        else if (name == QLatin1String("birdfood"))
            shares.birdfood = fraction;
        else if (name == QLatin1String("binder"))
            shares.binder = fraction;
        else if (name == QLatin1String("cereal"))
            shares.cereal = fraction;
        else if (name.contains(QLatin1String("fiber")))
            shares.fiber = fraction;
    }
    return shares;
}
